// The transfer record: filled from a tax office, the company, an owner and a stored transfer of
// the list; and the printed form's lines, cut where the bank form cuts them, in two copies.

#include "store/schema.h"
#include "support/golden_text.h"
#include "transfers/transfer_form_printout.h"
#include "transfers/transfer_record.h"

#include <gtest/gtest.h>

namespace {

using namespace transfers;

// Builds a record with the named table's schema and sets only the listed fields, so every other
// field keeps whatever empty value the schema gives it.
store::Record recordOf(const char* table, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    store::Record record(store::findTable(QString::fromLatin1(table)));
    for (const auto& [field, value] : values)
        record.setValue(QString::fromLatin1(field), value);
    return record;
}

// The office name has a trailing space and the income tax account has spaces around it; the payee
// tests expect both trimmed.
store::Record office()
{
    return recordOf("urzedy", {{"MIEJSC_US", "WARSZAWA"},
                               {"URZAD", "URZĄD SKARBOWY MOKOTÓW "},
                               {"ULICA", "ALEJA NIEPODLEGŁOŚCI"},
                               {"NR_DOMU", "12"},
                               {"KOD_POCZT", "02-001"},
                               // the bank's name in 28 characters, then the VAT account's check digits
                               {"BANK", QStringLiteral("NBP").leftJustified(28) + QStringLiteral("77")},
                               {"KONTODOCH", " 1122223333 "},
                               {"KONTOVAT", "4455556666"},
                               {"BankLK", "31"},
                               {"NrBank", "10101010"}});
}

// Income tax takes its check digits from BankLK ("31") and its account from KONTODOCH trimmed to
// "1122223333". VAT takes "77", the two characters after the 28-character bank name in BANK, and
// the KONTOVAT account. The payee text is the same for both: "Urząd Skarbowy ", the office name
// without its trailing space, then "street number, code city".
TEST(TransferRecord, PayeeIsTheTaxOfficeWithItsIncomeTaxOrVatAccount)
{
    TPrzelew income;
    fillPayeeFromTaxOffice(income, office(), TaxAccount::IncomeTax);
    EXPECT_EQ(income.Payee, QStringLiteral("Urząd Skarbowy URZĄD SKARBOWY MOKOTÓW, ALEJA NIEPODLEGŁOŚCI 12, 02-001 WARSZAWA"));
    EXPECT_EQ(income.PayeeCheck, QStringLiteral("31"));
    EXPECT_EQ(income.PayeeBank, QStringLiteral("10101010"));
    EXPECT_EQ(income.PayeeAccount, QStringLiteral("1122223333"));

    TPrzelew vat;
    fillPayeeFromTaxOffice(vat, office(), TaxAccount::Vat);
    EXPECT_EQ(vat.Payee, income.Payee);
    EXPECT_EQ(vat.PayeeCheck, QStringLiteral("77"));
    EXPECT_EQ(vat.PayeeAccount, QStringLiteral("4455556666"));
}

// The company's house number "10" has no flat number, yet the slash is still written ("10/"). Its
// account joins LK, NrBank and NrKonta with dashes: "12-20202020-555".
TEST(TransferRecord, PayerIsTheCompanyOrAnOwnerWithAnAccountWhoseBlankCheckDigitsAreLeftOut)
{
    TPrzelew company;
    fillPayerFromCompany(company, recordOf("firma", {{"Nazwa", "ŻURAW SP. J."},
                                                     {"Ulica", "MARSZAŁKOWSKA"},
                                                     {"Dom", "10"},
                                                     {"Kod", "00-001"},
                                                     {"Miejsce", "WARSZAWA"},
                                                     {"LK", "12"},
                                                     {"NrBank", "20202020"},
                                                     {"NrKonta", "555"}}));
    EXPECT_EQ(company.Payer, QStringLiteral("ŻURAW SP. J., MARSZAŁKOWSKA 10/, 00-001 WARSZAWA"));
    EXPECT_EQ(company.PayerAccount, QStringLiteral("12-20202020-555"));

    // The owner's surname "KOWALSKI " is trimmed before the first name is added, and house and
    // flat give "3/7". No account field is set, and the payer account comes out as a single dash.
    TPrzelew owner;
    fillPayerFromOwner(owner, recordOf("spolka", {{"Nazwisko", "KOWALSKI "},
                                                  {"Imie1", "JAN"},
                                                  {"ULICA", "LIPOWA"},
                                                  {"NR_DOMU", "3"},
                                                  {"NR_MIESZK", "7"},
                                                  {"KOD_POCZT", "90-001"},
                                                  {"MIEJSC_ZAM", "ŁÓDŹ"}}));
    EXPECT_EQ(owner.Payer, QStringLiteral("KOWALSKI JAN, LIPOWA 3/7, 90-001 ŁÓDŹ"));
    EXPECT_EQ(owner.PayerAccount, QStringLiteral("-")) << "an owner without a personal account";

    // Blank check digits ("  ") are dropped together with their dash, leaving bank-account
    // "1010-123". Compare the stored transfer below, where the empty check digits keep a leading
    // dash.
    EXPECT_EQ(joinedAccount(QStringLiteral("  "), QStringLiteral("1010"), QStringLiteral("123")), QStringLiteral("1010-123"));
}

// 123456 grosze is 1234,56 zł. The text groups thousands with a space and uses a decimal comma.
// The words spell out both the złote and the grosze and end with a space.
TEST(TransferRecord, TaxAmountIsGroupedWithGroszeInWords)
{
    TPrzelew transfer;
    setTaxAmount(transfer, Money::fromGrosze(123456), true);
    EXPECT_EQ(transfer.AmountText, QStringLiteral("1 234,56 zł"));
    EXPECT_EQ(transfer.AmountWords,
              QStringLiteral("jeden tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy "));
}

// A stored transfer joins name, street and place with single spaces and no commas. 1100 zł is
// shown ungrouped as "1100,00 zł", not "1 100,00 zł". The words replace the grosze with "groszy
// jak wyżej". No NRLK_PLA is set, so the payer account "-43214321-888" keeps the dash of the empty
// check digits.
TEST(TransferRecord, AStoredTransferOfTheListIsPrintedWithItsAmountUngroupedAndGroszeAsAbove)
{
    const store::Record stored = recordOf("przelewy", {{"NAZWA_WIE", "HURTOWNIA"},
                                                       {"ULICA_WIE", "POLNA 1"},
                                                       {"MIEJSC_WIE", "00-950 WARSZAWA"},
                                                       {"NRLK_WIE", "11"},
                                                       {"NRBANK_WIE", "12341234"},
                                                       {"KONTO_WIE", "999"},
                                                       {"NAZWA_PLA", "ŻURAW"},
                                                       {"ULICA_PLA", "LEŚNA 2"},
                                                       {"MIEJSC_PLA", "90-001 ŁÓDŹ"},
                                                       {"NRBANK_PLA", "43214321"},
                                                       {"KONTO_PLA", "888"},
                                                       {"KWOTA", QVariant::fromValue(Money::fromZloty(1100))},
                                                       {"TRESC", "FV 12/2026"}});
    const TPrzelew t = transferFromListRecord(stored);
    EXPECT_EQ(t.Payee, QStringLiteral("HURTOWNIA POLNA 1 00-950 WARSZAWA"));
    EXPECT_EQ(t.PayeeCheck, QStringLiteral("11"));
    EXPECT_EQ(t.AmountText, QStringLiteral("1100,00 zł"));
    EXPECT_EQ(t.AmountWords, QStringLiteral("jeden tysiąc sto złotych groszy jak wyżej "));
    EXPECT_EQ(t.Payer, QStringLiteral("ŻURAW LEŚNA 2 90-001 ŁÓDŹ"));
    EXPECT_EQ(t.PayerAccount, QStringLiteral("-43214321-888"));
    EXPECT_EQ(t.Title, QStringLiteral("FV 12/2026"));
}

// Each stub line holds 22 characters. Without check digits the first line is "10101010-" (9) plus
// 13 account characters, and the second line takes the next 22. The 127-character payee is cut
// into two lines of 60, and "cut off" is lost. The 54-character account is shown as 35 + 15
// characters, so its last 4 ("KLMN") are not printed.
TEST(TransferForm, LinesAreCutWhereTheFormCutsThem)
{
    TPrzelew t;
    t.Kind = TransferOrderKind;
    t.PayeeBank = QStringLiteral("10101010");
    t.PayeeAccount = QStringLiteral("0123456789012345678901234567890123456789ABCDEFGHIJKLMN");
    t.Payee = QString(60, QLatin1Char('a')) + QString(60, QLatin1Char('b')) + QStringLiteral("cut off");
    t.PayerAccount = QStringLiteral("12-3456");
    t.AmountWords = QStringLiteral("sto złotych groszy jak wyżej ");
    const TransferFormTexts order = transferFormTexts(t);
    EXPECT_EQ(order.stubAccountLine1, QStringLiteral("10101010-0123456789012")) << "no check digits: bank, dash, account";
    EXPECT_EQ(order.stubAccountLine2, QStringLiteral("3456789012345678901234"));
    EXPECT_EQ(order.payeeLine1, QString(60, QLatin1Char('a')));
    EXPECT_EQ(order.payeeLine2, QString(60, QLatin1Char('b')));
    EXPECT_EQ(order.accountLine1, t.PayeeAccount.left(35));
    EXPECT_EQ(order.accountLine2, t.PayeeAccount.mid(35, 15));
    EXPECT_EQ(order.payerAccountOrWords, QStringLiteral("12-3456"));

    // A cash payment shows the amount words, without their trailing space, where an order shows
    // the payer account. Check digits "31-" now open the stub line, which leaves room for only 10
    // account characters within the 22.
    t.Kind = CashPaymentKind;
    t.PayeeCheck = QStringLiteral("31");
    EXPECT_EQ(transferFormTexts(t).payerAccountOrWords, QStringLiteral("sto złotych groszy jak wyżej"));
    EXPECT_EQ(transferFormTexts(t).stubAccountLine1, QStringLiteral("31-10101010-0123456789"));
}

// Each of the two copies on the page has a stub and a form. The amount and its words therefore
// appear 4 times, while each fixed label appears twice. The whole text is also compared with a
// stored golden file.
TEST(TransferForm, TwoCopiesOnOneA4PageWithTheCashAmountInWords)
{
    TPrzelew t;
    t.Kind = CashPaymentKind;
    fillPayeeFromTaxOffice(t, office(), TaxAccount::IncomeTax);
    t.AmountText = plainTransferAmount(Money::fromZloty(100));
    t.AmountWords = QStringLiteral("sto złotych groszy jak wyżej ");
    t.Payer = QStringLiteral("KOWALSKI JAN, LIPOWA 3/7, 90-001 ŁÓDŹ");
    t.PayerAccount = QStringLiteral("-");
    t.Title = QStringLiteral("Podatek z PIT-5 za m-c 3.2026; NIP podatnika: 123-456-78-90");
    const report::Document form = layoutTransferForm(t);
    ASSERT_EQ(form.pageCount(), 1);
    EXPECT_EQ(form.orientation, report::Orientation::Portrait);
    EXPECT_EQ(form.title, QStringLiteral("Przelew / Dowód wpłaty"));
    const QString text = report::textForm(form);
    EXPECT_EQ(text.count(QStringLiteral("100,00 zł")), 4) << "stub and form of both copies";
    EXPECT_EQ(text.count(QStringLiteral("sto złotych groszy jak wyżej")), 4);
    EXPECT_EQ(text.count(QStringLiteral("nazwa odbiorcy c.d.")), 2);
    for (const QString& fixed : {QStringLiteral("stempel dzienny"), QStringLiteral("opłata:"), QStringLiteral("Opłata:"),
                                 QStringLiteral("pieczęć, data i podpis(y) zleceniodawcy"), QStringLiteral("tytułem c.d.")})
        EXPECT_EQ(text.count(fixed), 2) << fixed.toStdString();
    expectGoldenText(__FILE__, QStringLiteral("cash_payment.txt"), form);
}

} // namespace
