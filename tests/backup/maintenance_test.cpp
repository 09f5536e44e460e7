// Re-indexing and the deletion of a year's turnover on a company made through ksiega-cli.

#include "backup/reindexing.h"
#include "backup/year_turnover.h"
#include "cli/cli_run.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/database.h"
#include "store/store_error.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }
// Gives the two-digit month suffix used in field names: 3 gives "03", so m(3) builds "BWart03".
QString m(int month) { return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')); }

QSet<QString> storedIndexes(store::Database& db, const QString& table)
{
    // "sql IS NOT NULL" leaves out the indexes SQLite makes by itself for UNIQUE and PRIMARY KEY
    // constraints, so only created indexes are compared.
    sqlite3_stmt* stmt = db.statement(s("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?1 AND sql IS NOT NULL"));
    store::StatementScope scope(stmt);
    const QByteArray name = table.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the name, because the QByteArray holding it is local to
    // this function.
    sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
    QSet<QString> names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    return names;
}

QSet<QString> catalogueIndexes(const store::TableDef& table)
{
    // The expected set is the table's declared indexes plus its lookup indexes, named through
    // sqlIndexName, which makes them comparable with the stored names.
    QSet<QString> names;
    for (const store::IndexDef& index : table.indexes)
        names.insert(store::Database::sqlIndexName(table, index));
    for (const store::IndexDef& index : store::lookupIndexes(table))
        names.insert(store::Database::sqlIndexName(table, index));
    return names;
}

int rows(store::Database& db, const QString& table)
{
    // The table name is put into the SQL in double quotes; the result of the single step is read
    // without being checked.
    sqlite3_stmt* stmt = db.statement(s("SELECT count(*) FROM \"%1\"").arg(table));
    store::StatementScope scope(stmt);
    sqlite3_step(stmt);
    return sqlite3_column_int(stmt, 0);
}

// A program folder with company ABC open in a program of the test.
class Maintenance : public ::testing::Test {
protected:
    TestFolder tmp;
    std::unique_ptr<shell::Program> program;

    // Each setup step is a separate command-line run. The Program is built after them, so it sees
    // the new company, and it then chooses ABC by its NumFir; findBySymbol is dereferenced and
    // relies on ABC existing.
    void SetUp() override
    {
        ASSERT_EQ(runIn(tmp.path(), {s("init")}).code, 0);
        ASSERT_EQ(runIn(tmp.path(), {s("params"), s("set"), s("ParamRok"), s("2026")}).code, 0);
        ASSERT_EQ(runIn(tmp.path(), {s("company"), s("add"), s("ABC")}).code, 0);
        program = std::make_unique<shell::Program>(tmp.path());
        shell::CompanyCatalogue catalogue(*program);
        catalogue.choose(catalogue.findBySymbol(s("ABC"))->integer(s("NumFir")));
    }

    store::Database& company() { return *program->tables().database(store::Alias::RORODIROFIRMA); }
    std::unique_ptr<store::Cursor> open(const char* table) { return program->tables().open(store::Alias::RORODIROFIRMA, s(table)); }

    // Appends a record with the given fields.
    void add(const char* table, const std::vector<std::pair<QString, QVariant>>& fields)
    {
        auto cursor = open(table);
        cursor->append();
        for (const auto& [name, value] : fields)
            cursor->buffer().setValue(name, value);
        // The post runs inside inUnit, so each added record is committed before add returns.
        inUnit(*cursor, [&] { cursor->post(); });
    }
};

} // namespace

TEST_F(Maintenance, ReindexingAFreshCompanyLeavesItsTablesAsTheyWereWithExactlyTheCatalogueIndexes)
{
    // The row counts taken before re-indexing are compared table by table afterwards.
    std::map<QString, int> before;
    for (const store::TableDef* table : store::tablesOf(store::Scope::Company))
        before[table->name] = rows(company(), table->name);
    // an index lost to damage comes back
    company().exec(s("DROP INDEX \"oper_ixNrDok\""));

    QStringList started, done;
    QString header;
    // header gets the section title, started gets each table as it begins, and done gets each
    // table as it ends.
    backup::reindex(*program, backup::ReindexMode::CompanyTables,
                    {.header = [&](const QString& h) { header = h; },
                     .started = [&](const QString& t) { started << t; },
                     .done = [&](const QString& t) { done << t; }});
    EXPECT_EQ(header, s("*** Tabele firmy ***"));
    EXPECT_EQ(done, (QStringList{s("ASORT"), s("DANE_MC"), s("DANEVAT"), s("FADOK"), s("FAPOZ"), s("FAPLA"), s("FORMULKI"),
                                 s("KAT_REJ"), s("KONTRAH"), s("OPER"), s("POJAZDY"), s("POJAZDYDOK"), s("PRZEJAZDY"),
                                 s("PRZELEWY"), s("REJS"), s("REJZ"), s("SPOLKA"), s("SUMA_MC"), s("TRASY"), s("ZDARZENIA"),
                                 s("ZRODLA")}));
    // Equal lists mean that every table started was also finished, in the same order.
    EXPECT_EQ(started, done);
    for (const store::TableDef* table : store::tablesOf(store::Scope::Company)) {
        // Stored indexes must equal the catalogue's exactly: none extra and none missing, so the
        // dropped "oper_ixNrDok" has to be back.
        EXPECT_EQ(storedIndexes(company(), table->name), catalogueIndexes(*table)) << table->name.toStdString();
        EXPECT_EQ(rows(company(), table->name), before[table->name]) << table->name.toStdString();
    }
}

TEST_F(Maintenance, ContractorsWithTheSameSymbolInAnotherCaseAreBothKept)
{
    add("kontrah", {{s("SODB"), s("abc")}, {s("NAZOD"), s("Pierwszy")}});
    add("kontrah", {{s("SODB"), s("ABC")}, {s("NAZOD"), s("Drugi")}});
    backup::reindex(*program, backup::ReindexMode::CompanyTables);
    // Both rows survive, so rebuilding does not merge symbols that differ only in letter case.
    EXPECT_EQ(rows(company(), s("kontrah")), 2);
}

TEST_F(Maintenance, ReindexingStopsAtATableAWindowHolds)
{
    // The open cursor stands for a window holding the ledger table "oper".
    auto browser = open("oper");
    QStringList done;
    try {
        backup::reindex(*program, backup::ReindexMode::CompanyTables, {.done = [&](const QString& t) { done << t; }});
        ADD_FAILURE() << "re-indexing ran while a window held the ledger";
    } catch (const store::StoreError& e) {
        EXPECT_TRUE(e.message().contains(s("otwarta w innym oknie programu"))) << e.message().toStdString();
    }
    // ASORT to KONTRAH are the nine tables before OPER in the re-indexing order; they stay done
    // and the run stops at OPER.
    EXPECT_EQ(done.size(), 9); // the tables before the ledger
    EXPECT_EQ(done.last(), s("KONTRAH"));
}

TEST(ReindexProgramTables, TheCataloguesAndTheArchiveThroughTheCommandLine)
{
    TestFolder tmp;
    ASSERT_EQ(runIn(tmp.path(), {s("init")}).code, 0);
    const CliRun run = runIn(tmp.path(), {s("reindex"), s("program")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.json().array(), (QJsonArray{s("KSIEGI"), s("ORGANY"), s("TAB_DOCH"), s("TAB_POJ"), s("URZEDY"), s("ARCHIWUM")}));
    // Without --company, the company mode of reindex ends with exit code 2.
    EXPECT_EQ(runIn(tmp.path(), {s("reindex"), s("company")}).code, 2);
}

class YearTurnover : public Maintenance {
protected:
    // The data cover a chart entry "SPR", two ledger entries posted to it in months 3 and 7, a
    // product with month-03 values, and two owners with shares only in months 01, 11 and 12 and a
    // free amount of 100. They also cover a source for owner 1 with shares in 01 and 12 and
    // month-05 income and costs, a month-3 record for owner 1, a vehicle and a contractor.
    void SetUp() override
    {
        Maintenance::SetUp();
        ASSERT_EQ(runIn(tmp.path(), {s("--company"), s("ABC"), s("events"), s("add")},
                        s(R"({"KONTO": "SPR", "TRESC": "Sprzedaż", "DoKol": 7})")).code, 0);
        for (const char* date : {"2026-03-01", "2026-07-15"})
            ASSERT_EQ(runIn(tmp.path(), {s("--company"), s("ABC"), s("ledger"), s("add")},
                            s(R"({"DataKsieg": "%1", "NUMER_DOK": "FV", "KONTO": "SPR", "SPRZED_WYR": "100"})").arg(s(date))).code, 0);
        add("asort", {{s("BWyr"), s("T1")}, {s("BNaz"), s("Towar")}, {s("BWart03"), QVariant::fromValue(Money::fromZloty(5))},
                      {s("Bil03"), 2.5}, {s("Bilop03"), 4}, {s("BCew"), QVariant::fromValue(Money::fromZloty(9))}});
        for (const char* name : {"Nowak", "Kowalski"}) {
            add("spolka", {{s("Nazwisko"), s(name)}, {s("UDZIAL01"), 30.0}, {s("UDZIAL11"), 40.0}, {s("UDZIAL12"), 50.0},
                           {s("Kwota_Wolna"), QVariant::fromValue(Money::fromZloty(100))}});
        }
        add("zrodla", {{s("LpSpolki"), 1}, {s("Nazwa"), s("Etat")}, {s("Udzial01"), 10.0}, {s("Udzial12"), 75.0},
                       {s("Przychod05"), QVariant::fromValue(Money::fromZloty(3000))},
                       {s("Koszty05"), QVariant::fromValue(Money::fromZloty(100))}});
        add("dane_mc", {{s("LpSpolki"), 1}, {s("MC"), 3}, {s("SKLADKI"), QVariant::fromValue(Money::fromZloty(500))}});
        add("pojazdy", {{s("NrRej"), s("WA12345")}});
        add("kontrah", {{s("SODB"), s("K1")}, {s("NAZOD"), s("Kontrahent")}});
        ASSERT_EQ(rows(company(), s("oper")), 2);
    }

    std::vector<store::Record> all(const char* table)
    {
        std::vector<store::Record> records;
        auto cursor = open(table);
        // Records come in the cursor's own order, so the tests below can rely on index positions.
        for (cursor->first(); !cursor->eof(); cursor->next())
            records.push_back(cursor->record());
        return records;
    }
};

TEST_F(YearTurnover, LeavesExactlyTheCataloguesWithTheirMonthValuesCleared)
{
    QStringList done;
    // The amount given, 46, becomes every owner's "Kwota_Wolna".
    backup::deleteYearTurnover(*program, Money::fromZloty(46), {.done = [&](const QString& t) { done << t; }});
    EXPECT_EQ(done, (QStringList{s("ASORT"), s("FADOK"), s("FAPOZ"), s("FAPLA"), s("OPER"), s("REJS"), s("REJZ"), s("POJAZDYDOK"),
                                 s("PRZEJAZDY"), s("SPOLKA"), s("DANE_MC"), s("DANEVAT"), s("SUMA_MC"), s("ZDARZENIA"), s("ZRODLA")}));

    // These eight tables lose every row, while the contractors, the vehicles and the single
    // "firma" row are kept.
    for (const char* emptied : {"fadok", "fapoz", "fapla", "oper", "rejs", "rejz", "pojazdydok", "przejazdy"})
        EXPECT_EQ(rows(company(), s(emptied)), 0) << emptied;
    EXPECT_EQ(rows(company(), s("kontrah")), 1);
    EXPECT_EQ(rows(company(), s("pojazdy")), 1);
    EXPECT_EQ(rows(company(), s("firma")), 1);

    const store::Record product = all("asort").at(0);
    // The price "BCew" survives while every month value is cleared.
    EXPECT_EQ(product.money(s("BCew")), Money::fromZloty(9));
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(product.money(s("BWart") + m(month)), Money());
        EXPECT_EQ(product.real(s("Bil") + m(month)), 0.0);
        EXPECT_EQ(product.integer(s("Bilop") + m(month)), 0);
    }

    const std::vector<store::Record> owners = all("spolka");
    ASSERT_EQ(owners.size(), 2u);
    std::vector<int> ownerNumbers;
    for (const store::Record& owner : owners) {
        ownerNumbers.push_back(owner.integer(s("Lp")));
        EXPECT_EQ(owner.money(s("Kwota_Wolna")), Money::fromZloty(46));
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(owner.real(s("UDZIAL") + m(month)), 50.0) << month;
    }

    // twelve empty months for every owner (read in the month table's own order, by owner number)
    std::sort(ownerNumbers.begin(), ownerNumbers.end());
    const std::vector<store::Record> months = all("dane_mc");
    // 24 means 2 owners times 12 months; the one old month-3 record, with its "SKLADKI", is
    // replaced by fresh empty ones.
    ASSERT_EQ(months.size(), 24u);
    for (size_t i = 0; i < months.size(); ++i) {
        // i / 12 picks the owner and i % 12 + 1 the month: i = 13 is the second owner's month 2.
        EXPECT_EQ(months[i].integer(s("LpSpolki")), ownerNumbers[i / 12]);
        EXPECT_EQ(months[i].integer(s("MC")), int(i % 12) + 1);
        EXPECT_TRUE(months[i].isNull(s("SKLADKI")));
    }
    const std::vector<store::Record> vat = all("daneVAT");
    // VAT and sum tables hold one record per month, in month order, with the sums zeroed.
    ASSERT_EQ(vat.size(), 12u);
    const std::vector<store::Record> sums = all("suma_mc");
    ASSERT_EQ(sums.size(), 12u);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(vat[month - 1].integer(s("MC")), month);
        EXPECT_EQ(sums[month - 1].integer(s("MC")), month);
        EXPECT_EQ(sums[month - 1].money(s("SPRZED_WYR")), Money());
        EXPECT_EQ(sums[month - 1].integer(s("POZYCJE")), 0);
    }

    const store::Record event = all("zdarzenia").at(0);
    EXPECT_EQ(event.text(s("TRESC")), s("Sprzedaż"));
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(event.money(s("Wart") + m(month)), Money());
        EXPECT_EQ(event.integer(s("Il") + m(month)), 0);
    }

    const store::Record source = all("zrodla").at(0);
    EXPECT_EQ(source.text(s("Nazwa")), s("Etat"));
    for (int month = 1; month <= 12; ++month) {
        // The source's December share of 75 fills all twelve months, and its income and costs are
        // cleared.
        EXPECT_EQ(source.real(s("Udzial") + m(month)), 75.0);
        EXPECT_EQ(source.money(s("Przychod") + m(month)), Money());
        EXPECT_EQ(source.money(s("Koszty") + m(month)), Money());
    }
}

TEST_F(YearTurnover, WithoutAnAmountTheOwnersKeepTheirsWhileTheSourcesTakeTheDecemberShare)
{
    backup::deleteYearTurnover(*program, std::nullopt);
    for (const store::Record& owner : all("spolka")) {
        // With no amount, the owners keep both their free amount and their own month shares, but
        // the source still takes its December share of 75 in month 01.
        EXPECT_EQ(owner.money(s("Kwota_Wolna")), Money::fromZloty(100));
        EXPECT_EQ(owner.real(s("UDZIAL01")), 30.0);
        EXPECT_EQ(owner.real(s("UDZIAL11")), 40.0);
    }
    EXPECT_EQ(all("zrodla").at(0).real(s("Udzial01")), 75.0);
}

TEST_F(YearTurnover, ATableAWindowHoldsChangesNothingAtAll)
{
    auto browser = open("zdarzenia"); // processed after the ledger and the registers
    // Tables earlier in the order, such as ASORT and OPER, are left unchanged as well, so a
    // refused deletion changes nothing.
    EXPECT_THROW(backup::deleteYearTurnover(*program, Money::fromZloty(1)), store::StoreError);
    // The cursor is released before the checks read the tables again.
    browser.reset();
    EXPECT_EQ(rows(company(), s("oper")), 2);
    EXPECT_EQ(rows(company(), s("dane_mc")), 1);
    EXPECT_EQ(all("asort").at(0).money(s("BWart03")), Money::fromZloty(5));
    EXPECT_EQ(all("spolka").at(0).money(s("Kwota_Wolna")), Money::fromZloty(100));
}

TEST_F(YearTurnover, TheCommandLineCanMakeABackupFirst)
{
    // The test's Program is released, so it holds no tables while the command runs as a program of
    // its own.
    program.reset(); // the command is another program
    const CliRun run = runIn(tmp.path(), {s("--company"), s("ABC"), s("year-turnover-delete"), s("--amount"), s("12.50"), s("--backup")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject result = run.json().object();
    // "Tabele" lists the 15 tables processed, the same as the done list in the test above.
    EXPECT_EQ(result.value(s("Tabele")).toArray().size(), 15);
    const QJsonArray backups = runIn(tmp.path(), {s("backup"), s("list")}).json().array();
    ASSERT_EQ(backups.size(), 1);
    // The backup made first has type "F", and its time is the one reported under "Kopia".
    EXPECT_EQ(backups.at(0).toObject().value(s("Czas")), result.value(s("Kopia")));
    EXPECT_EQ(backups.at(0).toObject().value(s("Typ")).toString(), s("F"));
    EXPECT_EQ(runIn(tmp.path(), {s("--company"), s("ABC"), s("ledger"), s("list")}).json().array().size(), 0);

    // the backup still holds the year
    ASSERT_EQ(runIn(tmp.path(), {s("backup"), s("restore"), s("--archive"), result.value(s("Kopia")).toString()}).code, 0);
    // Restoring that backup brings back both ledger entries that the deletion removed.
    EXPECT_EQ(runIn(tmp.path(), {s("--company"), s("ABC"), s("ledger"), s("list")}).json().array().size(), 2);
}
