// The JSON every ksiega-cli group prints for a small company, compared with files kept beside the
// test (golden/*.json), as the printouts' texts are. The company is filled through the command line
// itself with fixed dates and amounts; what only the clock decides is masked: the company's folder
// (named after the moment it was added), the creation moments of routes, trips, vehicle costs,
// transfers (and the transfer list's entry time shown from it), invoice items and payment terms, the
// day an invoice item was entered, and a backup's time and the size of its archive.
//
// After an intended change of the output, write the files anew and read the difference:
//   KSIEGA_UPDATE_GOLDEN=1 build/tests/engine_tests --gtest_filter='CliJsonGolden.*'

#include "cli_company_test.h"
#include "support/golden_text.h"

#include <QRegularExpression>

namespace {

// The values that come from the clock, each replaced by "<masked>" wherever it appears: a company's
// folder ("ZUROVAV_" and the moment it was added) and the fields below.
QString masked(QString json)
{
    static const QRegularExpression moments(QStringLiteral(
        R"re(("(?:DataZal|Chronol|Wpis|BTIME|BDATAP|Czas|RozmiarPliku)": )(?:"[^"]*"|[0-9]+))re"));
    static const QRegularExpression folders(QStringLiteral(R"re(("Folder": )"ZUROVAV_[^"]*")re"));
    return json.replace(moments, QStringLiteral(R"(\1"<masked>")")).replace(folders, QStringLiteral(R"(\1"<masked>")"));
}

class CliJsonGolden : public CliCompanyTest {
protected:
    void SetUp() override
    {
        CliCompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        const struct {
            const char* command;
            const char* input;
        } fill[] = {
            {"company set", R"({"Nazwa": "Sklep Łódź", "Ulica": "Piotrkowska", "Miejsce": "Łódź", "NIP": "725-000-11-22", "VAT": true})"},
            {"offices add", R"({"MIEJSC_US": "Łódź", "URZAD": "US Łódź-Widzew", "KOD_POCZT": "90-001"})"},
            {"bodies add", R"({"Nazwa_Org": "Sąd Rejonowy", "Nazwa_Rej": "KRS"})"},
            {"contractors add", R"({"SODB": "HURT", "RODB": "111-222-33-44", "NAZOD": "Hurtownia Żuraw", "Kod_poczt": "90-002", "DNIPLAT": 14})"},
            {"events add", R"({"Konto": "SPR", "TRESC": "Sprzedaż towaru", "DoKol": 7})"},
            {"events add", R"({"Konto": "USL", "TRESC": "Usługi", "DoKol": 8})"},
            {"events add", R"({"Konto": "TOW", "TRESC": "Zakup towaru", "DoKol": 10})"},
            {"registers add", R"({"Strona": "S", "SYMB_REJ": "A1", "OPIS": "Sprzedaż sklepu"})"},
            {"ledger add", R"({"DataKsieg": "2026-03-05", "NUMER_DOK": "K/1", "KONTO": "SPR", "SPRZED_WYR": "100.50", "KOSZTY": "1.25"})"},
            {"sales add", R"({"DataWyst": "2026-03-12", "NUMER_DOK": "S/1", "KONTO": "USL", "WART22": "1000", "WART07": "3"})"},
            {"purchases add", R"({"DataKsieg": "2026-03-14", "NUMER_DOK": "Z/1", "KONTO": "TOW", "WART22": "500"})"},
            {"products add", R"({"BWyr": "P1", "BNaz": "Śruba", "BCes": "10.00", "BPodatek": "22"})"},
            {"phrases add", R"({"Symbol": "P14", "Formulka": "Przelew\n14 dni"})"},
            {"invoices add", R"({"BDATA": "2026-03-16", "BZDARZ": "SPR", "items": [{"BIDENT": "P1", "BIL": 3},
                                 {"BNAZ": "Usługa", "BCEs": "12.50", "BPODATEK": "7"}]})"},
            {"vatdata set --month 3", R"({"Reman": "12.34", "Okres": "2"})"},
            {"owners add", R"({"Nazwisko": "Kowalski", "Imie1": "Jan", "NIP": "123-456-78-90", "UDZIAL01": 100, "UDZIAL02": 100,
                               "UDZIAL03": 100, "UDZIAL04": 100, "UDZIAL05": 100, "UDZIAL06": 100, "UDZIAL07": 100,
                               "UDZIAL08": 100, "UDZIAL09": 100, "UDZIAL10": 100, "UDZIAL11": 100, "UDZIAL12": 100})"},
            {"sources add --owner 1", R"({"Rodzaj": "G", "Nazwa": "Warsztat", "NIP": "999-888-77-66", "Udzial03": 50, "Przychod03": "800"})"},
            {"ownerdata set --owner 1 --month 3", R"({"MC_WUE": 2, "WAR5_WUE": "100"})"},
            {"taxscale add", R"({"PODSTAWA": 0, "PROCENT": 19})"},
            {"vehicles add", R"({"NRREJ": "EL 12345", "MARKA": "Opel", "POJEMNOSC": 1200})"},
            {"mileage-rates add", R"({"ODDNIA": "2026-01-01", "POJ_900": 0.5214, "POJ_901": 0.8358})"},
            {"routes add", R"({"Start": "Łódź", "Stop": "Warszawa", "KM": 135})"},
            {"trips add", R"({"MC": 3, "DZIEN": 5, "NRREJ": "EL 12345", "KM": 135})"},
            {"vehicle-costs add", R"({"MC": 3, "DZIEN": 6, "NRREJ": "EL 12345", "Netto": "200", "VAT": "46"})"},
            {"transfers add", R"({"NAZWA_WIE": "Hurtownia", "KONTO_WIE": "pl 12", "KWOTA": "1234.5", "DATA": "2026-03-31", "TRESC": "FV 1"})"},
            {"program-user set", R"({"UZ": "Biuro Rachunkowe", "UU": "Kościuszki", "UD": "3", "UK": "90-003", "UM": "Łódź"})"},
            {"backup create --type F --comment marzec", nullptr},
        };
        for (const auto& f : fill) {
            const CliRun r = run(QString::fromUtf8(f.command).split(QLatin1Char(' ')),
                                 f.input ? QString::fromUtf8(f.input) : QString());
            EXPECT_EQ(r.code, 0) << f.command << ": " << r.err.toStdString();
        }
    }
};

TEST_F(CliJsonGolden, EachGroupPrintsItsRecordsAsItsGoldenFile)
{
    const struct {
        const char* golden;
        const char* command;
    } groups[] = {
        {"company_list", "company list"},
        {"company_show", "company show"},
        {"offices", "offices list"},
        {"bodies", "bodies list"},
        {"contractors", "contractors list"},
        {"events", "events list"},
        {"event", "events show SPR"},
        {"registers", "registers list"},
        {"ledger", "ledger list"},
        {"sums", "sums"},
        {"sales", "sales list"},
        {"purchases", "purchases list"},
        {"products", "products list"},
        {"phrases", "phrases list"},
        {"invoice_params", "invoice-params show"},
        {"invoices", "invoices list"},
        {"vatdata", "vatdata show --month 3"},
        {"vat7", "vat7 --month 3"},
        {"owners", "owners list"},
        {"sources", "sources list --owner 1"},
        {"ownerdata", "ownerdata show --owner 1 --month 3"},
        {"taxscale", "taxscale list"},
        {"flatrates", "flatrates show"},
        {"contributions", "contributions show"},
        {"pit5", "pit5 --owner 1 --month 3"},
        {"vehicles", "vehicles list"},
        {"mileage_rates", "mileage-rates list"},
        {"routes", "routes list"},
        {"trips", "trips list"},
        {"vehicle_costs", "vehicle-costs list"},
        {"transfers", "transfers list"},
        {"program_user", "program-user show"},
        {"backups", "backup list"},
        {"params", "params show"},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.command);
        const CliRun r = run(QString::fromUtf8(g.command).split(QLatin1Char(' ')));
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        expectGoldenFile(__FILE__, QString::fromUtf8(g.golden) + QStringLiteral(".json"), masked(r.out));
    }
}

} // namespace
