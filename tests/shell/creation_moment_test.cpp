// The creation moment that keys routes, trip and expense documents and transfers: a new record
// takes the next free millisecond, is found again by its moment, and the moment's text reads back.

#include "shell/company_catalogue.h"
#include "shell/creation_moment.h"
#include "shell/program.h"
#include "store/unit_of_work.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

namespace {

// Table name given both to the helpers and to the lookups, so the inserts and the searches work on
// the same table.
const QString Routes = QStringLiteral("trasy");

class CreationMomentTest : public ::testing::Test {
protected:
    TestFolder folder;
    shell::Program program{folder.path()};
    // The millisecond part is 250, not zero, so the text check shows three-digit milliseconds and
    // each addMSecs step lands on a distinct moment within the same second.
    const QDateTime now{QDate(2026, 3, 5), QTime(10, 15, 30, 250)};

    void SetUp() override
    {
        shell::CompanyCatalogue catalogue(program);
        const QString folderName = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folderName);
    }

    // Appends one row with the given moment and start text. The unit of work is opened before the
    // append and committed after the post, so the row is stored before the next lookup runs.
    void addRoute(const QDateTime& created, const QString& start)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, Routes);
        store::UnitOfWork work(cursor->databasePtr());
        cursor->append();
        cursor->buffer().setValue(shell::CreationMomentField, created);
        cursor->buffer().setText(QStringLiteral("Start"), start);
        cursor->post();
        work.commit();
    }
};

TEST_F(CreationMomentTest, ANewRecordTakesTheNextFreeMillisecond)
{
    // With the table still empty, the requested moment itself comes back.
    EXPECT_EQ(shell::freeCreationMoment(program, Routes, shell::CreationMomentField, now), now);
    addRoute(now, QStringLiteral("Kraków"));
    addRoute(now.addMSecs(1), QStringLiteral("Łódź"));
    // The rows at .250 and .251 are taken, so the search steps past both and returns 10:15:30.252.
    EXPECT_EQ(shell::freeCreationMoment(program, Routes, shell::CreationMomentField, now), now.addMSecs(2));
    // A moment no record has is free as it is.
    EXPECT_EQ(shell::freeCreationMoment(program, Routes, shell::CreationMomentField, now.addMSecs(3)), now.addMSecs(3));
}

TEST_F(CreationMomentTest, ARecordIsFoundByItsMomentAndOnlyByIt)
{
    addRoute(now, QStringLiteral("Kraków"));
    addRoute(now.addMSecs(1), QStringLiteral("Łódź"));
    const auto found = shell::openAtCreationMoment(program, Routes, now.addMSecs(1));
    ASSERT_NE(found, nullptr);
    // The start text is trimmed before comparing, so padding in the stored field does not affect
    // the check.
    EXPECT_EQ(found->record().text(QStringLiteral("Start")).trimmed(), QStringLiteral("Łódź"));
    // No record has .252, so the lookup gives a null cursor rather than the nearest record.
    EXPECT_EQ(shell::openAtCreationMoment(program, Routes, now.addMSecs(2)), nullptr);
}

TEST_F(CreationMomentTest, TheMomentsTextReadsBackAndAnythingElseIsNoMoment)
{
    // An ISO date and time joined by T, with three-digit milliseconds and no zone.
    EXPECT_EQ(shell::creationMomentText(now), QStringLiteral("2026-03-05T10:15:30.250"));
    // Blanks around the text are ignored when reading.
    EXPECT_EQ(shell::readCreationMoment(QStringLiteral(" 2026-03-05T10:15:30.250 ")), now);
    // An empty text, a date that does not exist and a plain word each read as no moment.
    for (const char* text : {"", "2026-02-30T10:15:30.250", "jutro"})
        EXPECT_EQ(shell::readCreationMoment(QString::fromLatin1(text)), std::nullopt) << text;
}

} // namespace
