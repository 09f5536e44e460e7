// The transfer list: transfers entered, changed and deleted by their moment of entry, the print
// mark and its column, the two orders, the search in names, the input rules, the shortcuts that
// fill a side, and the form printed from a stored transfer.

#include "ledger/ledger_fixture.h"
#include "shell/input_rules.h"
#include "store/cursor.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "support/golden_text.h"
#include "transfers/transfer_form_printout.h"
#include "transfers/transfer_list.h"
#include "transfers/transfer_parties.h"

#include "shell/typed_date.h"

#include <QDateTime>

#include <set>

namespace {

using namespace transfers;

// Builds an unsaved transfer record with both sides filled. Only the names, amount and execution
// date vary between calls. The fixed NRLK, bank and account numbers make Kon_WIE 11-12341234-999
// and Kon_PLA 22-43214321-888. The default day is a null QDate, which the tests use for a transfer
// without an execution date, whose DataReal comes back empty.
store::Record transferInput(const QString& payee, const QString& payer, const char* amount = "100.00",
                            const QDate& day = {})
{
    store::Record r(store::findTable(TransferTable));
    r.setText(QStringLiteral("NAZWA_WIE"), payee);
    r.setText(QStringLiteral("ULICA_WIE"), QStringLiteral("POLNA 1"));
    r.setText(QStringLiteral("MIEJSC_WIE"), QStringLiteral("00-950 WARSZAWA"));
    r.setText(QStringLiteral("NRLK_WIE"), QStringLiteral("11"));
    r.setText(QStringLiteral("NRBANK_WIE"), QStringLiteral("12341234"));
    r.setText(QStringLiteral("KONTO_WIE"), QStringLiteral("999"));
    r.setText(QStringLiteral("NAZWA_PLA"), payer);
    r.setText(QStringLiteral("ULICA_PLA"), QStringLiteral("LEŚNA 2"));
    r.setText(QStringLiteral("MIEJSC_PLA"), QStringLiteral("90-001 ŁÓDŹ"));
    r.setText(QStringLiteral("NRLK_PLA"), QStringLiteral("22"));
    r.setText(QStringLiteral("NRBANK_PLA"), QStringLiteral("43214321"));
    r.setText(QStringLiteral("KONTO_PLA"), QStringLiteral("888"));
    r.setMoney(QStringLiteral("KWOTA"), zl(amount));
    r.setDate(QStringLiteral("DATA"), day);
    r.setText(QStringLiteral("TRESC"), QStringLiteral("FV 12/2026"));
    return r;
}

// Returns the message of a shell::CatalogueRefusal thrown by the action, or an empty string when
// it throws nothing. Any other exception passes on to the test.
template <typename Action>
QString refusalOf(Action action)
{
    try {
        action();
    } catch (const shell::CatalogueRefusal& e) {
        return e.message();
    }
    return QString();
}

// Builds on CompanyTest, whose program, count and zl the tests use; list is a Transfers over that
// program, made anew with each test's fixture.
class TransferListTest : public CompanyTest {
protected:
    Transfers list{program};

    // Collects NAZWA_WIE from every record forEach visits in the given order, so a test compares a
    // whole order as one list.
    QStringList payeesInOrder(TransferOrder order)
    {
        QStringList names;
        list.forEach(order, [&](const store::Record& r) { names << r.text(QStringLiteral("NAZWA_WIE")); });
        return names;
    }
};

TEST_F(TransferListTest, ATransferKeepsItsMomentOfEntryAndPrintMarkWhenChanged)
{
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    const store::Record added = list.add(transferInput(QStringLiteral("HURTOWNIA"), QStringLiteral("ŻURAW")));
    // The moment of entry read from TransferKeyField is the key that markPrinted, find, modify and
    // remove take below.
    const QDateTime created = added.dateTime(TransferKeyField);
    EXPECT_GE(created, before);
    EXPECT_EQ(added.text(QStringLiteral("DOKUMENT")), QString());
    EXPECT_EQ(added.value(QStringLiteral("Dowod")).toString(), QStringLiteral("???")) << "never printed";
    EXPECT_EQ(added.value(QStringLiteral("DataReal")).toString(), QString()) << "no execution date";
    EXPECT_EQ(added.value(QStringLiteral("Kon_WIE")).toString(), QStringLiteral("11-12341234-999"));
    EXPECT_EQ(added.value(QStringLiteral("Kon_PLA")).toString(), QStringLiteral("22-43214321-888"));

    // Marking as Cash returns the TPrzelew to print, of CashPaymentKind, and stores the mark:
    // Dowod reads Wpłata, and DOKUMENT reads 2 after the modify below.
    const TPrzelew cash = list.markPrinted(created, TransferDocument::Cash);
    EXPECT_EQ(cash.Kind, CashPaymentKind);
    EXPECT_EQ(list.find(created)->value(QStringLiteral("Dowod")).toString(), QStringLiteral("Wpłata"));

    // modify gets a whole new record but keeps the key, so the moment stays as created. The new
    // amount and date show in KWOTA and DataReal (05.03.2026), while the DOKUMENT set by the Cash
    // mark survives because transferInput does not set it.
    store::Record changed = transferInput(QStringLiteral("INNY ODBIORCA"), QStringLiteral("ŻURAW"), "250.50",
                                          QDate(2026, 3, 5));
    const store::Record stored = list.modify(created, changed);
    EXPECT_EQ(stored.dateTime(TransferKeyField), created);
    EXPECT_EQ(stored.text(QStringLiteral("NAZWA_WIE")), QStringLiteral("INNY ODBIORCA"));
    EXPECT_EQ(stored.money(QStringLiteral("KWOTA")), zl("250.50"));
    EXPECT_EQ(stored.value(QStringLiteral("DataReal")).toString(), QStringLiteral("05.03.2026"));
    EXPECT_EQ(stored.text(QStringLiteral("DOKUMENT")), QStringLiteral("2")) << "the editor does not touch the mark";

    // Marking as Order builds the print from the record as now stored. The payee line joins name,
    // street and place with blanks, and 250.50 is written with a decimal comma and zł, as 250,50
    // zł.
    const TPrzelew order = list.markPrinted(created, TransferDocument::Order);
    EXPECT_EQ(order.Kind, TransferOrderKind);
    EXPECT_EQ(order.Payee, QStringLiteral("INNY ODBIORCA POLNA 1 00-950 WARSZAWA"));
    EXPECT_EQ(order.AmountText, QStringLiteral("250,50 zł"));
    EXPECT_EQ(list.find(created)->value(QStringLiteral("Dowod")).toString(), QStringLiteral("Przelew"));

    // remove reports whether a record went. After it, find gives nothing, a second remove gives
    // false, and markPrinted and modify on the gone key throw StoreError rather than returning
    // empty.
    EXPECT_TRUE(list.remove(created));
    EXPECT_FALSE(list.find(created));
    EXPECT_FALSE(list.remove(created));
    EXPECT_THROW(list.markPrinted(created, TransferDocument::Order), store::StoreError);
    EXPECT_THROW(list.modify(created, changed), store::StoreError);
}

// Five identical transfers added one after another must still get five distinct moments, and the
// table must hold five rows.
TEST_F(TransferListTest, TransfersToOnePayeeEnteredAtOnceGetMomentsOfTheirOwn)
{
    std::set<QDateTime> moments;
    for (int i = 0; i < 5; ++i)
        moments.insert(list.add(transferInput(QStringLiteral("ZUS"), QStringLiteral("FIRMA"))).dateTime(TransferKeyField));
    EXPECT_EQ(moments.size(), 5u);
    EXPECT_EQ(count(TransferTable), 5);
}

// Entered as C, A, B. ByEntry keeps that order. ByExecution puts the transfer without a date
// first, then 15 January, then 1 March, so a missing date sorts before any date.
TEST_F(TransferListTest, TheListReadsInTheOrderOfEntryOrOfExecutionDates)
{
    list.add(transferInput(QStringLiteral("C-MARZEC"), QStringLiteral("X"), "1", QDate(2026, 3, 1)));
    list.add(transferInput(QStringLiteral("A-BEZ DATY"), QStringLiteral("X"), "1"));
    list.add(transferInput(QStringLiteral("B-STYCZEŃ"), QStringLiteral("X"), "1", QDate(2026, 1, 15)));
    EXPECT_EQ(payeesInOrder(TransferOrder::ByEntry),
              (QStringList{QStringLiteral("C-MARZEC"), QStringLiteral("A-BEZ DATY"), QStringLiteral("B-STYCZEŃ")}));
    EXPECT_EQ(payeesInOrder(TransferOrder::ByExecution),
              (QStringList{QStringLiteral("A-BEZ DATY"), QStringLiteral("B-STYCZEŃ"), QStringLiteral("C-MARZEC")}));
}

TEST_F(TransferListTest, SearchFindsTheNextNameContainingTheTextWithoutGoingRound)
{
    // In the order of entry: 0 HURTOWNIA ŁÓDŹ / FIRMA, 1 ZUS / FIRMA, 2 URZĄD / Łódzka spółka,
    // 3 HURTOWNIA KRAKÓW / FIRMA.
    std::vector<store::Record> t;
    t.push_back(list.add(transferInput(QStringLiteral("HURTOWNIA ŁÓDŹ"), QStringLiteral("FIRMA"))));
    t.push_back(list.add(transferInput(QStringLiteral("ZUS"), QStringLiteral("FIRMA"))));
    t.push_back(list.add(transferInput(QStringLiteral("URZĄD"), QStringLiteral("Łódzka spółka"))));
    t.push_back(list.add(transferInput(QStringLiteral("HURTOWNIA KRAKÓW"), QStringLiteral("FIRMA"))));

    // from and found are indexes into t. The search starts after t[from] and must land on
    // t[found].
    struct Case {
        int from;
        const char* text;
        int found; // -1: "Nie znaleziono"
    };
    const Case cases[] = {
        {0, "HURTOWNIA", 3},  // the current record is passed over
        {0, "  łódz ", 2},    // trimmed, in capitals with Polish letters; found in the payer's name
        {1, "ŁÓDŹ", -1},      // only the record before the current one has it: no going round
        {3, "HURTOWNIA", -1}, // the last record
        {2, "FIRMA", 3},
        {0, "", -1},          // nothing to look for
        {0, "NIE MA", -1},
    };
    // Each case searches by entry order; SCOPED_TRACE names the case in any failure reported below
    // it.
    for (const Case& c : cases) {
        const std::optional<store::Record> found =
            list.searchAfter(t[static_cast<size_t>(c.from)], QString::fromUtf8(c.text), TransferOrder::ByEntry);
        SCOPED_TRACE(QStringLiteral("from %1, \"%2\"").arg(c.from).arg(QString::fromUtf8(c.text)).toStdString());
        if (c.found < 0) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            // A record found is compared by its moment of entry, the key that tells one transfer
            // from another.
            EXPECT_EQ(found->dateTime(TransferKeyField), t[static_cast<size_t>(c.found)].dateTime(TransferKeyField));
        }
    }

    // In the order of execution dates the search walks that order.
    list.modify(t[3].dateTime(TransferKeyField),
                transferInput(QStringLiteral("HURTOWNIA KRAKÓW"), QStringLiteral("FIRMA"), "1", QDate(2026, 1, 1)));
    // With HURTOWNIA KRAKÓW dated 1 January and HURTOWNIA ŁÓDŹ 1 February, the undated ZUS and
    // URZĄD come first in ByExecution. KRAKÓW, last by entry, is now followed by ŁÓDŹ, which the
    // search from it must find.
    list.modify(t[0].dateTime(TransferKeyField),
                transferInput(QStringLiteral("HURTOWNIA ŁÓDŹ"), QStringLiteral("FIRMA"), "1", QDate(2026, 2, 1)));
    const std::optional<store::Record> byDate =
        list.searchAfter(*list.find(t[3].dateTime(TransferKeyField)), QStringLiteral("HURTOWNIA"), TransferOrder::ByExecution);
    ASSERT_TRUE(byDate);
    EXPECT_EQ(byDate->text(QStringLiteral("NAZWA_WIE")), QStringLiteral("HURTOWNIA ŁÓDŹ"));
}

// In the order of execution dates two transfers to one payee on one day tie on the whole index;
// the search still goes from the one to the other and no further.
TEST_F(TransferListTest, SearchGoesOnPastTransfersThatTieInTheOrder)
{
    // The three transfers differ only in amount and share one payee, payer and day, so ByExecution
    // cannot tell them apart by its fields. The cursor gives the first of them, and each search
    // must step to the next in order of entry.
    const QDate day(2026, 5, 4);
    const store::Record first = list.add(transferInput(QStringLiteral("ZUS"), QStringLiteral("FIRMA"), "1", day));
    const store::Record second = list.add(transferInput(QStringLiteral("ZUS"), QStringLiteral("FIRMA"), "2", day));
    const store::Record third = list.add(transferInput(QStringLiteral("ZUS"), QStringLiteral("FIRMA"), "3", day));
    std::vector<QDateTime> walked;
    auto cursor = list.openList(TransferOrder::ByExecution);
    std::optional<store::Record> found = cursor->record();
    while (found) {
        walked.push_back(found->dateTime(TransferKeyField));
        // The lower-case zus still matches ZUS; the loop ends when the search after the third
        // finds nothing.
        found = list.searchAfter(*found, QStringLiteral("zus"), TransferOrder::ByExecution);
    }
    EXPECT_EQ(walked, (std::vector<QDateTime>{first.dateTime(TransferKeyField), second.dateTime(TransferKeyField),
                                              third.dateTime(TransferKeyField)}));
}

// An 81-character payee name gets a CatalogueRefusal, an amount above the limit a StoreError
// naming KWOTA, and a 9-character bank number an InputRefusal naming NRBANK_PLA. The row count
// shows that none of them stored a row.
TEST_F(TransferListTest, InputIsRefusedNamingTheFieldOrStoredAsTheEditorTypesIt)
{
    store::Record longName = transferInput(QString(81, QLatin1Char('N')), QStringLiteral("FIRMA"));
    EXPECT_NE(refusalOf([&] { list.add(longName); }), QString());
    try {
        list.add(transferInput(QStringLiteral("A"), QStringLiteral("B"), "10000000000.00"));
        ADD_FAILURE() << "an amount above the limit was taken";
    } catch (const store::StoreError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("KWOTA"))) << e.message().toStdString();
    }
    store::Record longAccount = transferInput(QStringLiteral("A"), QStringLiteral("B"));
    longAccount.setText(QStringLiteral("NRBANK_PLA"), QStringLiteral("123456789"));
    try {
        list.add(longAccount);
        ADD_FAILURE() << "a bank number of 9 characters was taken";
    } catch (const shell::InputRefusal& e) {
        EXPECT_EQ(e.field(), QStringLiteral("NRBANK_PLA"));
    }
    EXPECT_EQ(count(TransferTable), 0);

    // Accepted input is stored as the editor types it: KONTO_WIE pl61 abc becomes PL61 ABC and
    // NRLK_PLA ab becomes AB.
    store::Record typed = transferInput(QStringLiteral("Hurtownia"), QStringLiteral("b"), "12.345");
    typed.setText(QStringLiteral("KONTO_WIE"), QStringLiteral("pl61 abc"));
    typed.setText(QStringLiteral("NRLK_PLA"), QStringLiteral("ab"));
    const store::Record stored = list.add(typed);
    EXPECT_EQ(stored.text(QStringLiteral("NAZWA_WIE")), QStringLiteral("Hurtownia")) << "names keep their case";
    EXPECT_EQ(stored.text(QStringLiteral("KONTO_WIE")), QStringLiteral("PL61 ABC"));
    EXPECT_EQ(stored.text(QStringLiteral("NRLK_PLA")), QStringLiteral("AB"));
    EXPECT_EQ(stored.money(QStringLiteral("KWOTA")), zl("12.35")) << "to the grosz, halves away from zero";
}

TEST_F(TransferListTest, ShortcutsFillASideFromTheCompanyTheProgramUserOrAnEarlierTransfer)
{
    // The company record has blanks around its name and after its street. partyFromCompany trims
    // them and joins street and house number with a slash, so MARSZAŁKOWSKA and 10 give
    // MARSZAŁKOWSKA 10/. It puts Kod before Miejsce to make the place.
    store::Record company(store::findTable(QStringLiteral("firma")));
    company.setText(QStringLiteral("Nazwa"), QStringLiteral(" ŻURAW SP. J. "));
    company.setText(QStringLiteral("Ulica"), QStringLiteral("MARSZAŁKOWSKA "));
    company.setText(QStringLiteral("Dom"), QStringLiteral("10"));
    company.setText(QStringLiteral("Kod"), QStringLiteral("00-001"));
    company.setText(QStringLiteral("Miejsce"), QStringLiteral("WARSZAWA"));
    company.setText(QStringLiteral("LK"), QStringLiteral("12"));
    company.setText(QStringLiteral("NrBank"), QStringLiteral("20202020"));
    company.setText(QStringLiteral("NrKonta"), QStringLiteral("555"));
    store::Record transfer(store::findTable(TransferTable));
    // putParty writes only the fields of the side it is given.
    putParty(transfer, Party::Payer, partyFromCompany(company));
    EXPECT_EQ(transfer.text(QStringLiteral("NAZWA_PLA")), QStringLiteral("ŻURAW SP. J."));
    EXPECT_EQ(transfer.text(QStringLiteral("ULICA_PLA")), QStringLiteral("MARSZAŁKOWSKA 10/")) << "no flat number";
    EXPECT_EQ(transfer.text(QStringLiteral("MIEJSC_PLA")), QStringLiteral("00-001 WARSZAWA"));
    EXPECT_EQ(transfer.text(QStringLiteral("NRLK_PLA")), QStringLiteral("12"));
    EXPECT_EQ(transfer.text(QStringLiteral("NRBANK_PLA")), QStringLiteral("20202020"));
    EXPECT_EQ(transfer.text(QStringLiteral("KONTO_PLA")), QStringLiteral("555"));
    EXPECT_EQ(transfer.text(QStringLiteral("NAZWA_WIE")), QString()) << "the other side is untouched";

    // programUserParty gives nothing until a program user is saved. It then takes the name, UU and
    // UD joined by a blank (Lipowa 3/7), and UK before UM. Putting it leaves KONTO_PLA at the
    // company's 555.
    EXPECT_FALSE(programUserParty(program)) << "no program user's data entered yet";
    store::Record user = readProgramUser(program);
    user.setText(QStringLiteral("UZ"), QStringLiteral("Jan Nowak"));
    user.setText(QStringLiteral("UU"), QStringLiteral("Lipowa"));
    user.setText(QStringLiteral("UD"), QStringLiteral("3/7"));
    user.setText(QStringLiteral("UK"), QStringLiteral("90-001"));
    user.setText(QStringLiteral("UM"), QStringLiteral("Łódź"));
    saveProgramUser(program, user);
    user.setText(QStringLiteral("UM"), QStringLiteral("Łódź Bałuty"));
    saveProgramUser(program, user); // the one record is changed, not a second one added
    const std::optional<PartyValues> fromUser = programUserParty(program);
    ASSERT_TRUE(fromUser);
    putParty(transfer, Party::Payer, *fromUser);
    EXPECT_EQ(transfer.text(QStringLiteral("NAZWA_PLA")), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(transfer.text(QStringLiteral("ULICA_PLA")), QStringLiteral("Lipowa 3/7"));
    EXPECT_EQ(transfer.text(QStringLiteral("MIEJSC_PLA")), QStringLiteral("90-001 Łódź Bałuty"));
    EXPECT_EQ(transfer.text(QStringLiteral("KONTO_PLA")), QStringLiteral("555")) << "the account is left as it was";
    store::Record tooLong = user;
    // A postal code of seven characters is refused when the program user is saved.
    tooLong.setText(QStringLiteral("UK"), QStringLiteral("1234567"));
    EXPECT_NE(refusalOf([&] { saveProgramUser(program, tooLong); }), QString());

    // partyFromTransfer copies one side of an earlier transfer and trims its name, so HURTOWNIA
    // with its blanks becomes HURTOWNIA, with account 999.
    store::Record earlier = transferInput(QStringLiteral(" HURTOWNIA "), QStringLiteral("FIRMA"));
    putParty(transfer, Party::Payee, partyFromTransfer(earlier, Party::Payee));
    EXPECT_EQ(transfer.text(QStringLiteral("NAZWA_WIE")), QStringLiteral("HURTOWNIA")) << "trimmed";
    EXPECT_EQ(transfer.text(QStringLiteral("KONTO_WIE")), QStringLiteral("999"));
}

// openPartyLookup walks earlier transfers in the index of one side, so ALFA comes before BANK
// although BANK was added first. For payees, PartyLookupField joins name, street, place, bank
// number, account and the moment of entry (date, blank, HH:mm:ss) with semicolons. For payers it
// holds only name, street and place, and adam comes before ZYGMUNT.
TEST_F(TransferListTest, EarlierPayeesAndPayersAreListedInTheirIndexOrderWithTheirLookupText)
{
    const store::Record b = list.add(transferInput(QStringLiteral("BANK"), QStringLiteral("ZYGMUNT")));
    list.add(transferInput(QStringLiteral("ALFA"), QStringLiteral("adam")));
    auto payees = list.openPartyLookup(Party::Payee);
    ASSERT_FALSE(payees->eof());
    const QDateTime alfa = payees->record().dateTime(TransferKeyField);
    EXPECT_EQ(payees->record().value(PartyLookupField).toString(),
              QStringLiteral("ALFA;POLNA 1;00-950 WARSZAWA;12341234;999;") + shell::DateText(alfa.date())
                  + QLatin1Char(' ') + alfa.toString(QStringLiteral("HH:mm:ss")));
    payees->next();
    EXPECT_EQ(payees->record().dateTime(TransferKeyField), b.dateTime(TransferKeyField));
    auto payers = list.openPartyLookup(Party::Payer);
    EXPECT_EQ(payers->record().value(PartyLookupField).toString(), QStringLiteral("adam;LEŚNA 2;90-001 ŁÓDŹ"))
        << "payers compare without regard to letter case";
}

// A long payee name with quotes and an empty NRLK_WIE goes through markPrinted, whose TPrzelew
// layoutTransferForm lays out. The result must match the golden text stored_transfer_order.txt.
TEST_F(TransferListTest, TheFormOfAStoredTransferPrintsAsATransferOrder)
{
    store::Record input = transferInput(QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE \"HURTOWNIA MATERIAŁÓW\" SP. Z O.O."),
                                        QStringLiteral("ŻURAW SP. J."), "1234.56", QDate(2026, 3, 31));
    input.setText(QStringLiteral("NRLK_WIE"), QString());
    const store::Record stored = list.add(input);
    const TPrzelew transfer = list.markPrinted(stored.dateTime(TransferKeyField), TransferDocument::Order);
    expectGoldenText(__FILE__, QStringLiteral("stored_transfer_order.txt"), layoutTransferForm(transfer));
}

} // namespace
