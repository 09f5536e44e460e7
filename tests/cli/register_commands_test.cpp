// ksiega-cli on the VAT registers, end to end: adding, listing, changing and deleting documents of
// both registers, what the commands complete as the editors would, and what they keep in step
// (the ledger, the event statistics, the monthly sums).

#include "cli_company_test.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Before each test the fixture creates two events through "events add": USL, which books to column
// 8, and TOW, which books to column 10. Documents below name them through KONTO.
class CliRegisters : public CliCompanyTest {
protected:
    void SetUp() override
    {
        CliCompanyTest::SetUp();
        // An ASSERT failing in the base SetUp only returns from it, so the events are not added to
        // a company that failed to open.
        if (HasFatalFailure())
            return;
        ok({QStringLiteral("events"), QStringLiteral("add")},
           QStringLiteral(R"({"Konto": "USL", "TRESC": "Usługi", "DoKol": 8})"));
        ok({QStringLiteral("events"), QStringLiteral("add")},
           QStringLiteral(R"({"Konto": "TOW", "TRESC": "Zakup towaru", "DoKol": 10})"));
    }
    // ok runs a command that must exit 0 and returns whatever it printed, array or object. A
    // failure is non-fatal, so the caller still gets a value.
    QJsonValue ok(const QStringList& args, const QString& input = {})
    {
        const CliRun r = run(args, input);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.json().isArray() ? QJsonValue(r.json().array()) : QJsonValue(r.json().object());
    }
    // monthSums takes one row from the twelve printed by "sums" at index month − 1; month 3 is row
    // 2.
    QJsonObject monthSums(int month) { return ok({QStringLiteral("sums")}).toArray().at(month - 1).toObject(); }
    QJsonArray ledger() { return ok({QStringLiteral("ledger"), QStringLiteral("list")}).toArray(); }
    QJsonObject event(const char* code)
    {
        // event prints one event by code, including per-month fields such as Wart03 (value) and
        // Il05 (count).
        return ok({QStringLiteral("events"), QStringLiteral("show"), QString::fromLatin1(code)}).toObject();
    }
};

} // namespace

TEST_F(CliRegisters, SalesAddListModifyDeleteRoundTrip)
{
    const QJsonObject doc = ok({QStringLiteral("sales"), QStringLiteral("add")},
                               QStringLiteral(R"({"DataWyst": "2026-03-12", "NUMER_DOK": "fv/7", "KONTO": "usl",
                                                  "WART22": "1000"})")).toObject();
    // The number is upper-cased, and TRESC and DoKol come from event USL, named in lower case as
    // "usl".
    EXPECT_EQ(str(doc, "NUMER_DOK"), QStringLiteral("FV/7"));
    EXPECT_EQ(str(doc, "TRESC"), QStringLiteral("Usługi"));
    EXPECT_EQ(doc.value(QStringLiteral("DoKol")).toInt(), 8); // the event's column
    // A net of 1000 at 22% gives VAT22 220 and a gross of 1220. The gross also fills ZAPLAT_WAR
    // and Sum_Brut. The whole net goes to column 8 (SPRZED_USL), payment defaults to "gotówka",
    // and DataSprzed defaults to DataWyst.
    EXPECT_EQ(str(doc, "VAT22"), QStringLiteral("220.0000"));
    EXPECT_EQ(str(doc, "SPRZED_USL"), QStringLiteral("1000.0000"));
    EXPECT_EQ(str(doc, "SPRZED_WYR"), QStringLiteral("0.0000"));
    EXPECT_EQ(str(doc, "ZAPLAT_WAR"), QStringLiteral("1220.0000"));
    EXPECT_EQ(str(doc, "ZAPLAT_SPO"), QStringLiteral("gotówka"));
    EXPECT_EQ(str(doc, "DataSprzed"), QStringLiteral("2026-03-12"));
    EXPECT_EQ(str(doc, "Sum_Brut"), QStringLiteral("1220.0000"));
    EXPECT_EQ(str(doc, "NieKsieg"), QStringLiteral("0.0000"));
    EXPECT_TRUE(doc.value(QStringLiteral("Firma")).toBool());
    // LP is the document's number in the register; modify and delete use it.
    const QString lp = QString::number(doc.value(QStringLiteral("LP")).toInt());

    EXPECT_EQ(ok({QStringLiteral("sales"), QStringLiteral("list"), QStringLiteral("--month"), QStringLiteral("3")})
                  .toArray().size(), 1);
    EXPECT_TRUE(ok({QStringLiteral("sales"), QStringLiteral("list"), QStringLiteral("--month"), QStringLiteral("4")})
                    .toArray().isEmpty());
    // The one sale keeps three other places in step: a ledger entry with the net in SPRZED_USL,
    // the March sums, and event USL's March value.
    ASSERT_EQ(ledger().size(), 1);
    EXPECT_EQ(str(ledger().at(0).toObject(), "SPRZED_USL"), QStringLiteral("1000.0000"));
    EXPECT_EQ(str(monthSums(3), "SPRZED_USL"), QStringLiteral("1000.0000"));
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 1);
    EXPECT_EQ(str(event("USL"), "Wart03"), QStringLiteral("1000.0000"));

    // A smaller net with the other column given: the chosen column 8 takes the rest.
    const QJsonObject changed = ok({QStringLiteral("sales"), QStringLiteral("modify"), lp},
                                   QStringLiteral(R"({"DataWyst": "2026-03-20", "WART22": "500", "SPRZED_WYR": "100"})"))
                                    .toObject();
    EXPECT_EQ(str(changed, "DataWyst"), QStringLiteral("2026-03-20"));
    // A net of 500 gives VAT 110. SPRZED_WYR is given as 100, so SPRZED_USL gets 500 − 100 = 400.
    EXPECT_EQ(str(changed, "VAT22"), QStringLiteral("110.0000"));
    EXPECT_EQ(str(changed, "SPRZED_USL"), QStringLiteral("400.0000"));
    EXPECT_EQ(str(changed, "ZAPLAT_WAR"), QStringLiteral("1220.0000")); // kept in a change
    // The existing ledger entry is changed in place rather than added to, so the March sums move
    // from 1000 to 400 and POZYCJE stays at 1.
    EXPECT_EQ(str(ledger().at(0).toObject(), "SPRZED_WYR"), QStringLiteral("100.0000"));
    EXPECT_EQ(str(ledger().at(0).toObject(), "SPRZED_USL"), QStringLiteral("400.0000"));
    EXPECT_EQ(str(monthSums(3), "SPRZED_USL"), QStringLiteral("400.0000"));
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 1);

    // The month cannot change, and a wrong column is refused with the editor's message.
    CliRun moved = run({QStringLiteral("sales"), QStringLiteral("modify"), lp}, QStringLiteral(R"({"DataWyst": "2026-04-01"})"));
    // Moving the date from March to April is refused with exit 1, not the usage code 2.
    EXPECT_EQ(moved.code, 1);
    CliRun badColumn = run({QStringLiteral("sales"), QStringLiteral("modify"), lp}, QStringLiteral(R"({"DoKol": 14})"));
    EXPECT_EQ(badColumn.code, 1);
    EXPECT_TRUE(badColumn.err.contains(QStringLiteral("Podałeś nieistniejący numer kolumny"))) << badColumn.err.toStdString();

    EXPECT_EQ(run({QStringLiteral("sales"), QStringLiteral("delete"), lp}).code, 0);
    EXPECT_TRUE(ok({QStringLiteral("sales"), QStringLiteral("list")}).toArray().isEmpty());
    ASSERT_EQ(ledger().size(), 1); // the RS entry stays, at zero
    EXPECT_EQ(str(ledger().at(0).toObject(), "SPRZED_USL"), QStringLiteral("0.0000"));
    EXPECT_EQ(str(monthSums(3), "SPRZED_USL"), QStringLiteral("0.0000"));
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 0);
    EXPECT_EQ(str(event("USL"), "Wart03"), QStringLiteral("0.0000"));
    // A second delete of the same LP finds no document and fails with exit 1.
    EXPECT_EQ(run({QStringLiteral("sales"), QStringLiteral("delete"), lp}).code, 1);
}

TEST_F(CliRegisters, PurchasesAddListModifyDeleteRoundTrip)
{
    const QJsonObject doc = ok({QStringLiteral("purchases"), QStringLiteral("add")},
                               QStringLiteral(R"({"DataKsieg": "2026-05-05", "DataWyst": "2026-05-02", "NUMER_DOK": "F/12",
                                                  "KONTO": "TOW", "WART22": "100", "TOWARY": "80"})")).toObject();
    // A net of 100 gives VAT22 22. TOWARY takes the 80 given, and the remaining 20 of the net goes
    // to NieKsieg, leaving KOSZTY at 0.
    EXPECT_EQ(str(doc, "VAT22"), QStringLiteral("22.0000"));
    EXPECT_EQ(str(doc, "TOWARY"), QStringLiteral("80.0000"));
    EXPECT_EQ(str(doc, "KOSZTY"), QStringLiteral("0.0000"));
    EXPECT_EQ(str(doc, "NieKsieg"), QStringLiteral("20.0000")); // column 10 given, the event's column chosen
    // OP22 is set although it was not given. DoKol stays null on the document, while its ledger
    // entry gets the event's column 10.
    EXPECT_TRUE(doc.value(QStringLiteral("OP22")).toBool());
    EXPECT_TRUE(doc.value(QStringLiteral("DoKol")).isNull());
    const QString lp = QString::number(doc.value(QStringLiteral("LP")).toInt());

    ASSERT_EQ(ledger().size(), 1);
    QJsonObject rz = ledger().at(0).toObject();
    // The ledger entry's number is the document number prefixed with "RZ-", and its date is
    // DataKsieg, not DataWyst.
    EXPECT_EQ(str(rz, "NUMER_DOK"), QStringLiteral("RZ-F/12"));
    EXPECT_EQ(str(rz, "DataKsieg"), QStringLiteral("2026-05-05"));
    EXPECT_EQ(rz.value(QStringLiteral("DoKol")).toInt(), 10);
    EXPECT_EQ(str(monthSums(5), "TOWARY"), QStringLiteral("80.0000"));
    // In the TOW event a purchase counts as negative: a net of 100 is booked as -100.0000 for May.
    EXPECT_EQ(str(event("TOW"), "Wart05"), QStringLiteral("-100.0000"));

    // Exempt-only: the chosen column 14 takes what the gross leaves.
    const QJsonObject changed =
        ok({QStringLiteral("purchases"), QStringLiteral("modify"), lp},
           QStringLiteral(R"({"DataKsieg": "2026-05-06", "OP22": false, "ZW22": true, "DoKol": 14, "TOWARY": "0"})"))
            .toObject();
    EXPECT_EQ(str(changed, "KOSZTY"), QStringLiteral("102.0000")); // 122 less the 20 set aside
    ASSERT_EQ(ledger().size(), 1);
    rz = ledger().at(0).toObject();
    // The changed DataKsieg moves the ledger entry's date, and the May sums move the amount from
    // TOWARY to KOSZTY.
    EXPECT_EQ(str(rz, "DataKsieg"), QStringLiteral("2026-05-06"));
    EXPECT_EQ(str(rz, "KOSZTY"), QStringLiteral("102.0000"));
    EXPECT_EQ(str(monthSums(5), "TOWARY"), QStringLiteral("0.0000"));
    EXPECT_EQ(str(monthSums(5), "KOSZTY"), QStringLiteral("102.0000"));
    EXPECT_EQ(ok({QStringLiteral("purchases"), QStringLiteral("list"), QStringLiteral("--month"), QStringLiteral("5")})
                  .toArray().size(), 1);

    // Event USL books to column 8, which a purchase may not use, so the document is refused with
    // exit 1 and the editor's message.
    CliRun refused = run({QStringLiteral("purchases"), QStringLiteral("add")},
                         QStringLiteral(R"({"DataKsieg": "2026-05-05", "KONTO": "USL", "WART00": "1"})"));
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru zakupów")))
        << refused.err.toStdString();
    // With no DataKsieg the input is a usage error, exit 2, before any booking is tried.
    EXPECT_EQ(run({QStringLiteral("purchases"), QStringLiteral("add")}, QStringLiteral(R"({"WART00": "1"})")).code, 2);

    EXPECT_EQ(run({QStringLiteral("purchases"), QStringLiteral("delete"), lp}).code, 0);
    // Deleting a purchase removes its ledger entry entirely, unlike the sale above, whose entry
    // stays at zero. Event TOW's May value and count both return to 0.
    EXPECT_TRUE(ledger().isEmpty());
    EXPECT_EQ(str(monthSums(5), "KOSZTY"), QStringLiteral("0.0000"));
    EXPECT_EQ(monthSums(5).value(QStringLiteral("POZYCJE")).toInt(), 0);
    EXPECT_EQ(str(event("TOW"), "Wart05"), QStringLiteral("0.0000"));
    EXPECT_EQ(event("TOW").value(QStringLiteral("Il05")).toInt(), 0);
}

TEST_F(CliRegisters, DocumentsTakeTheContractorAndItsFlagsFromTheCatalogue)
{
    // The catalogue contractor EXP has a NIP, Firma false and EXPORT true. The documents below are
    // checked against these flags.
    ok({QStringLiteral("contractors"), QStringLiteral("add")},
       QStringLiteral(R"({"RODB": "PL5260001111", "SODB": "EXP", "NAZOD": "Exporter GmbH", "Miejsce": "Berlin",
                          "Firma": false, "EXPORT": true})"));

    // Typed by symbol: name, address, NIP and both flags come from the contractor.
    const QJsonObject sale = ok({QStringLiteral("sales"), QStringLiteral("add")},
                                QStringLiteral(R"({"DataWyst": "2026-03-12", "SODB": "exp", "WART00": "500"})")).toObject();
    // The symbol is matched without regard to case: "exp" finds EXP.
    EXPECT_EQ(str(sale, "RODB"), QStringLiteral("PL5260001111"));
    EXPECT_EQ(str(sale, "NAZWA"), QStringLiteral("Exporter GmbH"));
    EXPECT_TRUE(str(sale, "ADRES").contains(QStringLiteral("Berlin")));
    EXPECT_FALSE(sale.value(QStringLiteral("Firma")).toBool());
    EXPECT_TRUE(sale.value(QStringLiteral("EXPORT")).toBool());

    // What the object names stands, also against the catalogue.
    const QJsonObject purchase =
        ok({QStringLiteral("purchases"), QStringLiteral("add")},
           QStringLiteral(R"({"DataKsieg": "2026-03-14", "RODB": "PL5260001111", "NAZWA": "Inna nazwa", "Firma": true,
                              "WART22": "100"})")).toObject();
    // Found by RODB, the symbol and EXPORT come from the catalogue, while the NAZWA and Firma
    // given in the object are kept over the catalogue's values.
    EXPECT_EQ(str(purchase, "SODB"), QStringLiteral("EXP"));
    EXPECT_EQ(str(purchase, "NAZWA"), QStringLiteral("Inna nazwa"));
    EXPECT_TRUE(purchase.value(QStringLiteral("Firma")).toBool());
    EXPECT_TRUE(purchase.value(QStringLiteral("EXPORT")).toBool());

    // A change that does not type the contractor anew keeps the stored one, even when the
    // catalogue would say otherwise.
    const int lp = purchase.value(QStringLiteral("LP")).toInt();
    const QJsonObject changed = ok({QStringLiteral("purchases"), QStringLiteral("modify"), QString::number(lp)},
                                   QStringLiteral(R"({"UWAGI": "bez zmian kontrahenta"})")).toObject();
    // Only UWAGI changed, so the stored "Inna nazwa" and Firma true stay, although the catalogue
    // has Firma false.
    EXPECT_EQ(str(changed, "NAZWA"), QStringLiteral("Inna nazwa"));
    EXPECT_TRUE(changed.value(QStringLiteral("Firma")).toBool());
}
