// Every table and index of the catalogue exists in a new company database; completing an older
// database adds what it lacks and keeps what it holds.

#include "store_fixture.h"

#include "store/schema.h"
#include "store/store_error.h"
#include "store/table_store.h"
#include "store/template_folder.h"
#include "store/unit_of_work.h"
#include "support/in_unit.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

using store::Cursor;

namespace {

// Lists the name of every schema object of one type, lowercased so that checks do not depend on
// the letter case the catalogue uses. The type is pasted into the SQL text, so callers pass only
// fixed words such as "table" or "index".
QStringList sqlNames(store::Database& db, const char* type)
{
    QStringList names;
    sqlite3_stmt* stmt = db.statement(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = '%1'").arg(QLatin1String(type)));
    store::StatementScope scope(stmt);
    // The loop stops at the first result that is not a row, so a failing step ends the list just
    // as SQLITE_DONE does.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toLower();
    return names;
}

QStringList indexColumns(store::Database& db, const QString& index)
{
    QStringList columns;
    sqlite3_stmt* stmt = db.statement(QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?1) WHERE key = 1"));
    store::StatementScope scope(stmt);
    const QByteArray name = index.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text when it is bound.
    sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        columns << QStringLiteral("%1/%2").arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                                              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))));
    return columns;
}

class SchemaTest : public ::testing::Test, public StoreFixture {};

} // namespace

// Checks the company tables by name, then every index of the catalogue under its SQL name, and
// then the collation of each key column: BINARY for a field that is not text, PL_CI for a text
// field in a case-insensitive index, and PL_CS for any other text field.
TEST_F(SchemaTest, EveryCompanyTableAndIndexExists)
{
    const QStringList tables = sqlNames(*db, "table");
    const QStringList indexes = sqlNames(*db, "index");
    // These names are all lowercase because sqlNames lowercases what it reads.
    const QStringList companyTables{"asort", "dane_mc", "danevat", "fadok", "fapla", "fapoz", "firma", "formulki",
                                    "kat_rej", "kontrah", "oper", "pojazdy", "pojazdydok", "przejazdy", "przelewy",
                                    "rejs", "rejz", "spolka", "suma_mc", "trasy", "zdarzenia", "zrodla"};
    for (const QString& t : companyTables)
        EXPECT_TRUE(tables.contains(t)) << t.toStdString();
    for (const store::TableDef* table : store::tablesOf(store::Scope::Company)) {
        for (const store::IndexDef& index : table->indexes) {
            const QString name = store::Database::sqlIndexName(*table, index);
            // ASSERT ends the test at the first missing index, because reading the columns of an
            // index that is not there would only add confusing follow-on failures.
            ASSERT_TRUE(indexes.contains(name.toLower())) << name.toStdString();
            const QStringList columns = indexColumns(*db, name);
            // The counts are compared first, so the loop below can index both lists with the same
            // i.
            ASSERT_EQ(columns.size(), index.fieldList().size()) << name.toStdString();
            for (int i = 0; i < columns.size(); ++i) {
                const store::FieldDef& field = table->field(index.fieldList()[i]);
                // A Memo field counts as text here, just as a String does, so it takes a Polish
                // collation.
                const bool text = field.type == store::FieldType::String || field.type == store::FieldType::Memo;
                EXPECT_EQ(columns[i], field.name + QLatin1Char('/')
                                          + (!text ? "BINARY" : index.isCaseInsensitive() ? "PL_CI" : "PL_CS"))
                    << name.toStdString();
            }
        }
    }
    // Spot checks of the catalogue itself.
    const store::TableDef* oper = store::findTable(QStringLiteral("oper"));
    ASSERT_NE(oper, nullptr);
    // The count is taken from the catalogue's own field list for oper, so this pins its shape as
    // well as the database's.
    EXPECT_EQ(oper->fields.size(), 27u);
    EXPECT_EQ(oper->fields[1].name, QStringLiteral("LP"));
    // Position 1 is the second field; LP is the entry number that the unit-of-work test expects to
    // start at 1.
    EXPECT_EQ(oper->fields[1].type, store::FieldType::AutoInc);
    EXPECT_EQ(oper->index(QStringLiteral("ixZrodlo"))->fields, QStringLiteral("Zrodlo;DataKsieg;ZrodloLp"));
    // findTable also finds urzedy, which is not among the company tables listed above.
    EXPECT_TRUE(store::findTable(QStringLiteral("urzedy"))->index(QStringLiteral("ixKodPoczty"))->isUnique());
}

// The cursor's rows must come in month order: month is counted up with each row and compared with
// MC, so the first row must be 1 and the last 12. SPRZED_WYR must be seeded with a value rather
// than left null.
TEST_F(SchemaTest, NewCompanyStartsWithTwelveZeroMonths)
{
    Cursor sums(db, QStringLiteral("suma_mc"));
    int month = 0;
    for (; !sums.eof(); sums.next()) {
        ++month;
        EXPECT_EQ(sums.record().integer(QStringLiteral("MC")), month);
        EXPECT_FALSE(sums.record().isNull(QStringLiteral("SPRZED_WYR")));
        EXPECT_TRUE(sums.record().money(QStringLiteral("KOSZTY")).isZero());
        EXPECT_EQ(sums.record().integer(QStringLiteral("POZYCJE")), 0);
    }
    EXPECT_EQ(month, 12);
    // The name is given as daneVAT while the table list above has danevat, so this open relies on
    // matching that ignores letter case.
    EXPECT_EQ(Cursor(db, QStringLiteral("daneVAT")).recordCount(), 12);
}

// A row is written first, so that after the schema is damaged and completed the test can show the
// data survived.
TEST_F(SchemaTest, CompletionAddsMissingTablesAndFieldsAndKeepsData)
{
    {
        Cursor oper(db, QStringLiteral("oper"));
        oper.append();
        oper.buffer().setDate(QStringLiteral("DataKsieg"), QDate(2003, 1, 1));
        oper.buffer().setText(QStringLiteral("NUMER_DOK"), QStringLiteral("kept"));
        inUnit(oper, [&] { oper.post(); });
    }
    // As if written by an older program: a table and a field missing.
    db->exec(QStringLiteral("DROP TABLE trasy"));
    // Dropping a column and an index stands for a file made before they were added to the
    // catalogue.
    db->exec(QStringLiteral("ALTER TABLE kontrah DROP COLUMN Email"));
    db->exec(QStringLiteral("DROP INDEX oper_ixOpis"));
    // Completion runs on the same open connection. The appended kontrah row then proves that the
    // Email column exists again.
    db->ensureSchema(store::Scope::Company);
    EXPECT_TRUE(db->hasTable(QStringLiteral("trasy")));
    EXPECT_TRUE(sqlNames(*db, "index").contains(QStringLiteral("oper_ixopis")));
    Cursor kontrah(db, QStringLiteral("kontrah"));
    kontrah.append();
    kontrah.buffer().setText(QStringLiteral("Email"), QStringLiteral("a@b.pl"));
    inUnit(kontrah, [&] { kontrah.post(); });
    EXPECT_EQ(kontrah.record().text(QStringLiteral("Email")), QStringLiteral("a@b.pl"));
    Cursor oper(db, QStringLiteral("oper"));
    // A fresh cursor is positioned on the only oper row, which is the one written before the
    // damage.
    EXPECT_EQ(oper.record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("kept"));
    // The months are not seeded a second time.
    EXPECT_EQ(Cursor(db, QStringLiteral("suma_mc")).recordCount(), 12);
}

// In byte order Ł and Ś sort after every ASCII capital, because each is stored as two bytes that
// start above them. So the old index would put ŁÓD and ŚWI after ZAM, while the Polish order puts
// Ł after L and Ś after S.
TEST_F(SchemaTest, CompletionRebuildsAnIndexOfTextKeysMadeInByteOrder)
{
    for (const char* symbol : {"ZAM", "MAL", "ŁÓD", "LUB", "ŚWI", "SOP"}) {
        Cursor registers(db, QStringLiteral("kat_rej"));
        registers.append();
        registers.buffer().setText(QStringLiteral("Strona"), QStringLiteral("S"));
        registers.buffer().setText(QStringLiteral("SYMB_REJ"), QString::fromUtf8(symbol));
        inUnit(registers, [&] { registers.post(); });
    }
    // As an older program made the primary index: in the bytes' order.
    db->exec(QStringLiteral("DROP INDEX kat_rej_pk"));
    db->exec(QStringLiteral("CREATE UNIQUE INDEX kat_rej_pk ON kat_rej (\"Strona\", \"SYMB_REJ\")"));
    // A user_version below the current one presents the file as written by an older program, and
    // the test expects the stored version to be raised afterwards.
    db->exec(QStringLiteral("PRAGMA user_version = 1"));
    // ASSERT first confirms that the setup really produced BINARY columns, so the later check
    // shows a rebuild and not an index that was never replaced.
    ASSERT_EQ(indexColumns(*db, QStringLiteral("kat_rej_pk")), QStringList({"Strona/BINARY", "SYMB_REJ/BINARY"}));

    db->ensureSchema(store::Scope::Company);
    EXPECT_EQ(indexColumns(*db, QStringLiteral("kat_rej_pk")), QStringList({"Strona/PL_CS", "SYMB_REJ/PL_CS"}));
    EXPECT_EQ(db->storedSchemaVersion(), store::schemaVersion());
    QStringList symbols;
    // Every row has Strona "S", so the order read back depends only on SYMB_REJ and must follow
    // the rebuilt PL_CS index.
    for (Cursor registers(db, QStringLiteral("kat_rej")); !registers.eof(); registers.next())
        symbols << registers.record().text(QStringLiteral("SYMB_REJ"));
    EXPECT_EQ(symbols, QStringList({"LUB", "ŁÓD", "MAL", "SOP", "ŚWI", "ZAM"}));
}

// A user_version one above what this program knows must be refused rather than completed.
TEST_F(SchemaTest, DatabaseOfANewerProgramIsRefused)
{
    db->exec(QStringLiteral("PRAGMA user_version = %1").arg(store::schemaVersion() + 1));
    EXPECT_THROW(db->ensureSchema(store::Scope::Company), store::StoreError);
}

// The template is created, a company folder is filled from it, and the company gets one entry. A
// file added to the template must then reach the company, while the company's own dane.db, holding
// one row, must not be replaced by the template's empty one.
TEST(TemplateFolder, IsMadeWhenMissingOrOlderAndCompletesCompaniesWithoutReplacing)
{
    TestFolder folder;
    const QString templ = folder.file(QStringLiteral("puste"));
    const QString company = folder.file(QStringLiteral("ZUROVAV_1"));
    store::ensureTemplate(templ);
    ASSERT_TRUE(QFile::exists(templ + QStringLiteral("/dane.db")));
    QDir().mkpath(company);
    store::fillCompanyFolder(templ, company);
    {
        // The connection is opened inside a block so that its pointer is dropped before the folder
        // is completed.
        auto db = store::Database::open(company + QStringLiteral("/dane.db"), store::Database::Mode::OpenExisting);
        Cursor oper(db, QStringLiteral("oper"));
        oper.append();
        oper.buffer().setDate(QStringLiteral("DataKsieg"), QDate(2003, 2, 2));
        inUnit(oper, [&] { oper.post(); });
    }
    // A file that a newer program version adds to the template reaches the company; a changed
    // file does not replace the company's own.
    QFile added(templ + QStringLiteral("/ParamFakt.par"));
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.write("new");
    added.close();
    store::completeCompanyFolder(templ, company);
    EXPECT_TRUE(QFile::exists(company + QStringLiteral("/ParamFakt.par")));
    auto db = store::Database::open(company + QStringLiteral("/dane.db"), store::Database::Mode::OpenExisting);
    // A count of 1 shows that the company's dane.db was kept, since the template's copy has no
    // oper rows.
    EXPECT_EQ(Cursor(db, QStringLiteral("oper")).recordCount(), 1);

    // A template of an older program is made again.
    {
        auto old = store::Database::open(templ + QStringLiteral("/dane.db"), store::Database::Mode::OpenExisting);
        // Version 0 and a missing asort table together stand for a template made by an older
        // program, which ensureTemplate must make again.
        old->exec(QStringLiteral("PRAGMA user_version = 0"));
        old->exec(QStringLiteral("DROP TABLE asort"));
    }
    store::ensureTemplate(templ);
    auto fresh = store::Database::open(templ + QStringLiteral("/dane.db"), store::Database::Mode::OpenExisting);
    EXPECT_TRUE(fresh->hasTable(QStringLiteral("asort")));
    EXPECT_EQ(fresh->storedSchemaVersion(), store::schemaVersion());
}

// Program databases are created under the folder and its archive subfolder, and three aliases are
// pointed at them. oper is a company table and is not opened through RORODIRO. RORODIROFIRMA is
// given no path here, and both opens are expected to throw.
TEST(TableStoreAliases, ProgramTablesAndProtectedArchive)
{
    TestFolder folder;
    store::ensureProgramDatabases(folder.path(), folder.file(QStringLiteral("archiwum")));
    store::TableStore tables;
    tables.setAliasPath(store::Alias::RORODIRO, folder.path());
    tables.setAliasPath(store::Alias::BAZYARCH, folder.file(QStringLiteral("archiwum")));
    tables.setAliasPath(store::Alias::BAZYTAB, folder.path());
    for (const char* name : {"ksiegi", "organy", "urzedy", "tab_doch", "tab_poj"})
        EXPECT_NO_THROW(tables.open(store::Alias::RORODIRO, QString::fromLatin1(name))) << name;
    EXPECT_NO_THROW(tables.open(store::Alias::BAZYTAB, QStringLiteral("tab")));
    EXPECT_THROW(tables.open(store::Alias::RORODIRO, QStringLiteral("oper")), store::StoreError);
    EXPECT_THROW(tables.open(store::Alias::RORODIROFIRMA, QStringLiteral("oper")), store::StoreError);

    EXPECT_THROW(tables.open(store::Alias::BAZYARCH, QStringLiteral("archiwum")), store::StoreError);
    // The archive opens only while the password it requires is registered for the Arch session,
    // and removing the password makes it refuse again.
    tables.addPassword(store::Session::Arch, tables.requiredPassword(QStringLiteral("archiwum")));
    EXPECT_NO_THROW(tables.open(store::Alias::BAZYARCH, QStringLiteral("archiwum")));
    tables.removePassword(store::Session::Arch, tables.requiredPassword(QStringLiteral("archiwum")));
    EXPECT_THROW(tables.open(store::Alias::BAZYARCH, QStringLiteral("archiwum")), store::StoreError);
}

// A second connection holds an open unit of work on each of the four files. Starting up again must
// still succeed, which shows that current files are only read and never wait for the write lock.
TEST(TemplateFolder, ACurrentFolderIsCheckedWithoutWritingSoAnotherProgramsWriteDoesNotStopIt)
{
    TestFolder folder;
    const QString templ = folder.file(QStringLiteral("puste"));
    store::ensureProgramDatabases(folder.path(), folder.file(QStringLiteral("archiwum")));
    store::ensureTemplate(templ);
    const QStringList files = {folder.file(QStringLiteral("ogolne.db")), folder.file(QStringLiteral("tab.db")),
                               folder.file(QStringLiteral("archiwum/archiwum.db")), templ + QStringLiteral("/dane.db")};
    // Another program holds the write lock of every file while this one starts.
    std::vector<std::shared_ptr<store::Database>> others;
    // writing is declared after others, so the units, which take their database by reference, are
    // destroyed before the connections even at the end of the test.
    std::vector<std::unique_ptr<store::UnitOfWork>> writing;
    for (const QString& file : files) {
        others.push_back(store::Database::open(file, store::Database::Mode::OpenExisting));
        // The vector holds shared pointers, so when it grows the Database objects stay where they
        // are and each unit's reference remains valid.
        writing.push_back(std::make_unique<store::UnitOfWork>(*others.back()));
    }
    EXPECT_NO_THROW(store::ensureProgramDatabases(folder.path(), folder.file(QStringLiteral("archiwum"))));
    EXPECT_NO_THROW(store::ensureTemplate(templ));
    // The units end without commit, as in the inner-failure test, and this releases the write
    // locks before the completion below needs one.
    writing.clear();

    // A file that lacks an index is completed (under the write lock, since it writes).
    auto db = store::Database::open(templ + QStringLiteral("/dane.db"), store::Database::Mode::OpenExisting);
    // The check passes on the untouched template, then fails once an index is dropped, and passes
    // again after ensureSchema writes the missing index.
    EXPECT_TRUE(db->schemaIsCurrent(store::Scope::Company));
    db->exec(QStringLiteral("DROP INDEX oper_ixNrDok"));
    EXPECT_FALSE(db->schemaIsCurrent(store::Scope::Company));
    db->ensureSchema(store::Scope::Company);
    EXPECT_TRUE(db->schemaIsCurrent(store::Scope::Company));
}
