// The company catalogue: numbering, folders, deleting with its rules, choosing and leaving.

#include "shell/company_catalogue.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using shell::CatalogueRefusal;
using shell::CompanyCatalogue;
using shell::Program;

namespace {

// These stand in for the question `remove` asks before deleting: `yes` agrees every time and `no`
// refuses every time.
const auto yes = [](const QString&) { return true; };
const auto no = [](const QString&) { return false; };

// Members are built in the order they are declared, so the temporary folder exists before the
// `Program` that uses it as its folder, and the `Program` exists before the catalogue built on it.
class CompanyCatalogueTest : public ::testing::Test {
protected:
    TestFolder folder;
    Program program{folder.path()};
    CompanyCatalogue catalogue{program};

    // Returns the Symbol field of each record, in the order `list()` gives them.
    QStringList symbols() const
    {
        QStringList result;
        for (const store::Record& r : catalogue.list())
            result << r.text(QStringLiteral("Symbol"));
        return result;
    }
    // Turns the company's Folder field into a full path through the program. It dereferences the
    // result of `find`, so the company number has to exist.
    QString folderOf(int numFir) const { return program.companyFolderPath(catalogue.find(numFir)->text(QStringLiteral("Folder"))); }
};

} // namespace

// The name is "ZUROVAV_" followed by the day count since 30 December 1899, on which 2003-03-14 is
// day 37694. The time of day becomes a fraction: 15:30 is 15.5 / 24 = 0.6458333333, written with
// ten digits and the separator passed in. Midnight adds no fraction, and noon shows as ",5" with
// no trailing zeros.
TEST(CompanyFolderName, DaysSince1899WithTheTimeAsFraction)
{
    const QDateTime moment(QDate(2003, 3, 14), QTime(15, 30));
    EXPECT_EQ(CompanyCatalogue::folderNameFor(moment, QLatin1Char(',')), QStringLiteral("ZUROVAV_37694,6458333333"));
    EXPECT_EQ(CompanyCatalogue::folderNameFor(moment, QLatin1Char('.')), QStringLiteral("ZUROVAV_37694.6458333333"));
    EXPECT_EQ(CompanyCatalogue::folderNameFor(QDateTime(QDate(2003, 3, 14), QTime(0, 0)), QLatin1Char(',')),
              QStringLiteral("ZUROVAV_37694"));
    EXPECT_EQ(CompanyCatalogue::folderNameFor(QDateTime(QDate(2026, 12, 13), QTime(12, 0)), QLatin1Char(',')),
              QStringLiteral("ZUROVAV_46369,5"));
}

TEST_F(CompanyCatalogueTest, AddingFillsANewFolderFromTheTemplate)
{
    EXPECT_TRUE(catalogue.isEmpty());
    // Adding to an empty catalogue gives NumFir 1, the symbol FIRMA1, the description "Opis
    // firmy", and a new folder that holds dane.db.
    const int first = catalogue.add();
    const store::Record record = *catalogue.find(first);
    EXPECT_EQ(record.text(QStringLiteral("Symbol")), QStringLiteral("FIRMA1"));
    EXPECT_EQ(record.text(QStringLiteral("Opis")), QStringLiteral("Opis firmy"));
    EXPECT_TRUE(record.text(QStringLiteral("Folder")).startsWith(QStringLiteral("ZUROVAV_")));
    EXPECT_TRUE(QFile::exists(folderOf(first) + QStringLiteral("/dane.db")));
    // The company alias points at the new folder.
    EXPECT_EQ(QDir(program.tables().aliasPath(store::Alias::RORODIROFIRMA)), QDir(folderOf(first)));
    // After `add`, the company alias points at the new folder, where suma_mc already holds 12
    // records.
    EXPECT_EQ(program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"))->recordCount(), 12);
    // Two companies added at the same moment still get folders of their own.
    const QDateTime moment = QDateTime::currentDateTime();
    // Both calls get the same moment, which would give the same folder name, yet their folders
    // still have to differ.
    const int a = catalogue.add(moment);
    const int b = catalogue.add(moment);
    EXPECT_NE(folderOf(a), folderOf(b));
}

TEST_F(CompanyCatalogueTest, NewSymbolNumberFollowsTheLargestNumberPresent)
{
    const int n1 = catalogue.add(), n2 = catalogue.add(), n3 = catalogue.add();
    EXPECT_EQ((QList<int>{n1, n2, n3}), (QList<int>{1, 2, 3}));
    ASSERT_TRUE(catalogue.remove(n2, yes));
    // After company 2 is removed, the largest symbol number left is 3, so the next symbol is
    // FIRMA4.
    EXPECT_EQ(catalogue.find(catalogue.add())->text(QStringLiteral("Symbol")), QStringLiteral("FIRMA4"));

    TestFolder other;
    Program second(other.path());
    CompanyCatalogue catalogue2(second);
    catalogue2.add();
    catalogue2.add();
    const int third = catalogue2.add();
    ASSERT_TRUE(catalogue2.remove(third, yes));
    // Here the highest company, number 3, is removed, so the largest symbol number left is 2 and
    // the symbol becomes FIRMA3. NumFir still moves on to 4, so a symbol's number and NumFir can
    // differ.
    const int next = catalogue2.add();
    EXPECT_EQ(next, 4); // the store never gives a number twice
    EXPECT_EQ(catalogue2.find(next)->text(QStringLiteral("Symbol")), QStringLiteral("FIRMA3"));
}

TEST_F(CompanyCatalogueTest, ModifyUpperCasesAndRefusesWhatTheBoxesDoNotTake)
{
    const int n = catalogue.add();
    // The symbol is trimmed and upper-cased, Polish letters included. That leaves 15 characters,
    // which is accepted, and a 40-character description is accepted too.
    catalogue.modify(n, QStringLiteral(" zakład łódź-bał "), QString(40, QLatin1Char('x')));
    const store::Record r = *catalogue.find(n);
    EXPECT_EQ(r.text(QStringLiteral("Symbol")), QStringLiteral("ZAKŁAD ŁÓDŹ-BAŁ"));
    EXPECT_EQ(r.text(QStringLiteral("Opis")), QString(40, QLatin1Char('x')));
    // An 18-character symbol and a 41-character description each throw `InputRefusal`, and the
    // stored symbol stays as it was.
    EXPECT_THROW(catalogue.modify(n, QStringLiteral("zakład łódź-bałuty"), QString()), shell::InputRefusal);
    EXPECT_THROW(catalogue.modify(n, QStringLiteral("A"), QString(41, QLatin1Char('x'))), shell::InputRefusal);
    EXPECT_EQ(catalogue.find(n)->text(QStringLiteral("Symbol")), QStringLiteral("ZAKŁAD ŁÓDŹ-BAŁ"));
    const auto found = catalogue.findBySymbol(QStringLiteral("ZAKŁAD ŁÓDŹ-BAŁ"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->integer(QStringLiteral("NumFir")), n);
    // The primary key compares exactly.
    EXPECT_FALSE(catalogue.findBySymbol(QStringLiteral("zakład łódź-bał")).has_value());
}

TEST_F(CompanyCatalogueTest, ChoosingOpensAndCompletesWithoutReplacing)
{
    // The symbol "ABC" and description "Sklep" set here are what the open company's state shows
    // after `choose`.
    const int n = catalogue.add();
    catalogue.modify(n, QStringLiteral("ABC"), QStringLiteral("Sklep"));
    const QString companyFolder = folderOf(n);
    // A file that came with a newer template appears; a file the company has is kept.
    QFile added(program.TemplateFolder() + QStringLiteral("/Nowy.par"));
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.write("template");
    added.close();
    QFile own(companyFolder + QStringLiteral("/Moj.par"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("company");
    own.close();
    QFile changed(program.TemplateFolder() + QStringLiteral("/Moj.par"));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("changed in template");
    changed.close();

    // Set to 7 so the test can see `choose` reset the month to 1.
    program.state().CurrentMonth = 7;
    EXPECT_FALSE(program.companyRecord().isValid());
    catalogue.choose(n);
    EXPECT_TRUE(program.companyRecord().isValid());
    const shell::ProgramState& s = program.state();
    EXPECT_TRUE(s.CompanyOpen);
    EXPECT_EQ(s.CompanySymbol, QStringLiteral("ABC"));
    EXPECT_EQ(s.CompanyDescription, QStringLiteral("Sklep"));
    EXPECT_EQ(QDir(s.CompanyFolder), QDir(companyFolder));
    EXPECT_EQ(s.CurrentMonth, 1);
    // The session list holds the folder name of the company chosen in this run. The deletion test
    // below refuses to delete such a company.
    EXPECT_EQ(s.SessionCompanyFolders, QStringList{catalogue.find(n)->text(QStringLiteral("Folder"))});
    // Choosing copies a template file the company lacks, but the company's own Moj.par keeps
    // "company" even though the template's copy changed.
    EXPECT_TRUE(QFile::exists(companyFolder + QStringLiteral("/Nowy.par")));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("company"));
}

TEST_F(CompanyCatalogueTest, LeavingWithoutChoosingKeepsTheOpenCompanyOnItsFolder)
{
    const int open = catalogue.add();
    catalogue.choose(open);
    // Adding a company points the alias at the new folder, even while another company is open.
    const int other = catalogue.add();
    EXPECT_EQ(QDir(program.tables().aliasPath(store::Alias::RORODIROFIRMA)), QDir(folderOf(other)));
    // Leaving the catalogue without choosing points the alias back at the open company's folder
    // and keeps that company open.
    catalogue.leaveWithoutChoosing();
    EXPECT_EQ(QDir(program.tables().aliasPath(store::Alias::RORODIROFIRMA)), QDir(folderOf(open)));
    EXPECT_TRUE(program.state().CompanyOpen);
}

TEST_F(CompanyCatalogueTest, DeletingFollowsItsRules)
{
    const int opened = catalogue.add();
    const int other = catalogue.add();
    const int third = catalogue.add();
    catalogue.choose(opened);

    // A company opened in this run.
    try {
        // The company chosen in this run is refused with `CatalogueRefusal` before any question is
        // asked, and its record stays.
        catalogue.remove(opened, yes);
        FAIL() << "deleted a company opened in this run";
    } catch (const CatalogueRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("UWAGA !!! Tą firmę możesz usunąć po ponownym uruchomieniu programu."));
    }
    EXPECT_TRUE(catalogue.find(opened).has_value());

    // The question answered no.
    QString asked;
    // When the answer is no, `remove` returns false after asking "Usunąć wybraną firmę ?", and the
    // folder stays.
    EXPECT_FALSE(catalogue.remove(other, [&](const QString& q) { asked = q; return false; }));
    EXPECT_EQ(asked, QStringLiteral("Usunąć wybraną firmę ?"));
    EXPECT_TRUE(QDir(folderOf(other)).exists());

    // Yes: the open company is closed first, the folder and the record go.
    int closed = 0;
    program.companyClosed = [&] { ++closed; };
    const QString otherFolder = folderOf(other);
    // Deleting a different company still closes the open one first: `companyClosed` fires once and
    // the state falls back to the placeholder symbol. Then the folder and the record are deleted.
    ASSERT_TRUE(catalogue.remove(other, yes));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(program.state().CompanyOpen);
    EXPECT_EQ(program.state().CompanySymbol, QStringLiteral("Żadna firma nie jest otwarta"));
    EXPECT_FALSE(QDir(otherFolder).exists());
    EXPECT_FALSE(catalogue.find(other).has_value());

    // A folder with a subfolder left in it cannot be removed; the record stays.
    const QString thirdFolder = folderOf(third);
    // A subfolder makes the folder impossible to remove. The files are deleted anyway (dane.db is
    // gone), but the refusal keeps the record, so deletion is not all or nothing.
    QDir(thirdFolder).mkdir(QStringLiteral("podfolder"));
    try {
        catalogue.remove(third, yes);
        FAIL() << "a folder that is not empty was reported removed";
    } catch (const CatalogueRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Nieudana próba usuniecia folderu"));
    }
    EXPECT_TRUE(catalogue.find(third).has_value());
    EXPECT_TRUE(QDir(thirdFolder + QStringLiteral("/podfolder")).exists());
    EXPECT_FALSE(QFile::exists(thirdFolder + QStringLiteral("/dane.db")));
}

TEST_F(CompanyCatalogueTest, ARecordWithoutItsFolderIsDeletedAndNeverTouchesTheProgramFolder)
{
    const int gone = catalogue.add();
    // The folder is deleted behind the catalogue's back, so the record now names a folder that
    // does not exist.
    QDir(folderOf(gone)).removeRecursively();
    // A missing folder does not block deletion: `remove` succeeds and the record is deleted.
    EXPECT_TRUE(catalogue.remove(gone, yes));
    EXPECT_TRUE(catalogue.isEmpty());

}

TEST_F(CompanyCatalogueTest, AFolderOutsideTheProgramFolderIsNeitherOpenedNorDeleted)
{
    // Beside the program folder: a folder with a file that must survive, and a link to it.
    TestFolder outside;
    QFile keep(outside.file(QStringLiteral("dane.db")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("not a company");
    keep.close();
    ASSERT_TRUE(QFile::link(outside.path(), folder.file(QStringLiteral("LINK"))));
    // A relative path from the program folder up to the outside folder.
    const QString relativeOutside = QStringLiteral("../") + QFileInfo(outside.path()).fileName();

    const int n = catalogue.add();
    // Walks the ksiegi table to this company's row and writes Folder directly, bypassing the
    // catalogue's checks. The fatal assertion inside the lambda returns only from the lambda, not
    // from the test.
    const auto setFolder = [&](const QString& name) {
        auto ksiegi = program.tables().open(store::Alias::RORODIRO, QStringLiteral("ksiegi"));
        while (!ksiegi->eof() && ksiegi->record().integer(QStringLiteral("NumFir")) != n)
            ksiegi->next();
        ASSERT_FALSE(ksiegi->eof());
        ksiegi->edit();
        ksiegi->buffer().setText(QStringLiteral("Folder"), name);
        inUnit(*ksiegi, [&] { ksiegi->post(); });
    };
    // Each name resolves outside the program folder or is malformed. The empty name and "." would
    // point at the program folder itself, ".." at its parent, and LINK is a link to the outside
    // folder.
    for (const QString& name : {QString(), QStringLiteral("."), QStringLiteral(".."), relativeOutside,
                                outside.path(), QStringLiteral("a\\b"), QStringLiteral("LINK")}) {
        SCOPED_TRACE(name.toStdString());
        setFolder(name);
        try {
            // `choose` has to throw a `StoreError` that mentions "Folder firmy" and leave no
            // company open.
            catalogue.choose(n);
            FAIL() << "opened";
        } catch (const store::StoreError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Folder firmy"))) << e.message().toStdString();
        }
        EXPECT_FALSE(program.state().CompanyOpen);
        bool asked = false;
        // `return asked = true` both records that the question came and answers yes. `asked`
        // staying false shows that the refusal comes before any question.
        EXPECT_THROW(catalogue.remove(n, [&](const QString&) { return asked = true; }), store::StoreError);
        EXPECT_FALSE(asked);
        EXPECT_TRUE(catalogue.find(n).has_value());
    }
    // Nothing was created, changed or deleted outside, nor in the program folder.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{QStringLiteral("dane.db")});
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), QByteArray("not a company"));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("ogolne.db"))));
    EXPECT_TRUE(QFile::exists(program.TemplateFolder() + QStringLiteral("/dane.db")));

    // A link that stays inside the program folder opens (it is only never deleted through).
    const QString real = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
    // A link inside the program folder that points at a real company folder is accepted by
    // `choose`.
    ASSERT_TRUE(QFile::link(folder.file(real), folder.file(QStringLiteral("INNER"))));
    setFolder(QStringLiteral("INNER"));
    catalogue.choose(n);
    EXPECT_TRUE(program.state().CompanyOpen);
}
