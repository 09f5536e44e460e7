// Amounts in words, rounding to a step, date helpers, the pause and splitting/joining files.

#include "shell/amount_in_words.h"
#include "shell/date_helpers.h"
#include "shell/file_split.h"
#include "shell/pause.h"
#include "shell/round_to_step.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Parses a comma-decimal amount and dereferences the result unchecked, so every literal passed
// here must be one Money::parse accepts.
Money amount(const char* text) { return *Money::parse(QString::fromUtf8(text)); }

// Each row pairs an amount with its expected words. Amounts that round to no grosze give plain
// "zero" with no currency. Amounts under one złoty begin directly with "złotych". Every other
// result ends in a trailing space.
TEST(AmountInWords, WorkedResults)
{
    // When grosze is false, the grosze part is not spelled out; the "100,00" row shows "groszy jak
    // wyżej" in its place.
    struct Case {
        const char* amount;
        bool grosze;
        const char* words;
    };
    const Case cases[] = {
        {"0", true, "zero"},
        {"0,004", true, "zero"}, // rounds to no grosze
        {"1,00", true, "jeden złoty zero groszy "},
        {"2,50", true, "dwa złote pięćdziesiąt groszy "},
        {"1234,56", true, "jeden tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy "},
        {"0,50", true, "złotych pięćdziesiąt groszy "},
        {"1000,00", true, "jeden tysiąc złotych zero groszy "},
        {"15,01", true, "piętnaście złotych jeden grosz "},
        {"100,00", false, "sto złotych groszy jak wyżej "},
        {"21,00", true, "dwadzieścia jeden złotych zero groszy "},
        {"1001,00", true, "jeden tysiąc jeden złotych zero groszy "},
        {"521000,00", true, "pięćset dwadzieścia jeden tysięcy złotych zero groszy "},
        {"1001000,00", true, "jeden milion jeden tysiąc złotych zero groszy "},
        {"1000500,00", true, "jeden milion pięćset złotych zero groszy "},
        {"1000000,00", true, "jeden milion złotych zero groszy "},
        {"2000000000,00", true, "dwa miliardy złotych zero groszy "},
        {"5000000,00", true, "pięć milionów złotych zero groszy "},
        {"10,10", true, "dziesięć złotych dziesięć groszy "},
        {"12,12", true, "dwanaście złotych dwanaście groszy "},
        {"22,22", true, "dwadzieścia dwa złote dwadzieścia dwa grosze "},
        {"0,005", true, "złotych jeden grosz "}, // half a grosz rounds away from zero
        {"999999999999,99", true,
         "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
         "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych "
         "dziewięćdziesiąt dziewięć groszy "},
        // Groups ending in one that are more than one take the plural.
        {"21000,21", true, "dwadzieścia jeden tysięcy złotych dwadzieścia jeden groszy "},
        {"101000000,00", true, "sto jeden milionów złotych zero groszy "},
        {"431000000000,00", true, "czterysta trzydzieści jeden miliardów złotych zero groszy "},
        {"511000,00", true, "pięćset jedenaście tysięcy złotych zero groszy "},
        {"12000,00", true, "dwanaście tysięcy złotych zero groszy "},
        {"3000,00", true, "trzy tysiące złotych zero groszy "},
        {"-2,50", true, "minus dwa złote pięćdziesiąt groszy "},
        {"2000000000000,00", true, "dwa biliony złotych zero groszy "},
    };
    // The amount text is streamed into the failure message, so a failing row names itself.
    for (const Case& c : cases)
        EXPECT_EQ(shell::AmountInWords(c.grosze, amount(c.amount)), QString::fromUtf8(c.words)) << c.amount;
}

// A group is three characters. A blank-padded zero or "000" gives an empty string, so empty groups
// add nothing when joined. Non-empty groups end in a space, ready to be concatenated with the next
// word.
TEST(GroupInWords, Groups)
{
    EXPECT_EQ(shell::GroupInWords("  0"), QString());
    EXPECT_EQ(shell::GroupInWords("000"), QString());
    EXPECT_EQ(shell::GroupInWords("010"), "dziesięć ");
    EXPECT_EQ(shell::GroupInWords("919"), "dziewięćset dziewiętnaście ");
    EXPECT_EQ(shell::GroupInWords("705"), "siedemset pięć ");
}

// The double overload rounds positive halves up but moves negatives toward zero. For example,
// -2.3456 at a step of 0.01 gives -2.34, not the nearer -2.35.
TEST(RoundToStep, HalvesGoUpNegativesAreCut)
{
    EXPECT_DOUBLE_EQ(shell::RoundToStep(0.01, 2.3456), 2.35);
    EXPECT_DOUBLE_EQ(shell::RoundToStep(0.01, -2.3456), -2.34);
    EXPECT_DOUBLE_EQ(shell::RoundToStep(0.5, 1.25), 1.5);
    EXPECT_DOUBLE_EQ(shell::RoundToStep(1, 2.49), 2);
    // -15 at a step of 10 gives -10, where halves away from zero would give -20.
    EXPECT_DOUBLE_EQ(shell::RoundToStep(10, -15), -10);

    // The Money overload follows the same rules with a step of one grosz.
    const Money grosz = Money::fromGrosze(1);
    EXPECT_EQ(shell::RoundToStep(grosz, amount("2,3456")), amount("2,35"));
    EXPECT_EQ(shell::RoundToStep(grosz, amount("2,345")), amount("2,35")); // an exact half goes up
    EXPECT_EQ(shell::RoundToStep(grosz, amount("2,3449")), amount("2,34"));
    EXPECT_EQ(shell::RoundToStep(grosz, amount("-2,3456")), amount("-2,34"));
    // An exact negative half, -2,345, also goes toward zero, giving -2,34.
    EXPECT_EQ(shell::RoundToStep(grosz, amount("-2,345")), amount("-2,34"));
    // A step of one złoty turns 7,50 into 8 złotych.
    EXPECT_EQ(shell::RoundToStep(Money::fromZloty(1), amount("7,5")), Money::fromZloty(8));
    // A default-constructed Money as the step leaves the amount as it was.
    EXPECT_EQ(shell::RoundToStep(Money(), amount("7,5")), amount("7,5"));
}

// LastDayOfMonth keeps the year and month and follows leap years: February 2024 ends on the 29th
// and February 2023 on the 28th. A date already on the last day comes back unchanged.
TEST(DateHelpers, PartsAndLastDayOfMonth)
{
    const QDate d(2024, 2, 10);
    EXPECT_EQ(shell::YearOf(d), 2024);
    EXPECT_EQ(shell::MonthOf(d), 2);
    EXPECT_EQ(shell::DayOf(d), 10);
    EXPECT_EQ(shell::LastDayOfMonth(d), QDate(2024, 2, 29));
    EXPECT_EQ(shell::LastDayOfMonth(QDate(2023, 2, 1)), QDate(2023, 2, 28));
    EXPECT_EQ(shell::LastDayOfMonth(QDate(2023, 12, 5)), QDate(2023, 12, 31));
    EXPECT_EQ(shell::LastDayOfMonth(QDate(2023, 4, 30)), QDate(2023, 4, 30));
    EXPECT_EQ(shell::ChooseValue(true, QString("a"), QString("b")), "a");
    EXPECT_EQ(shell::ChooseValue(false, 1, 2), 2);
}

// pauseTarget takes a start time, seconds and milliseconds, and carries each overflow upward. For
// example, 10:59:59.900 plus 200 ms gives 11:00:00.100. A target past midnight comes back as an
// invalid QTime instead of wrapping to the next day.
TEST(PauseFor, TargetCarriesAndEndsAtMidnight)
{
    EXPECT_EQ(shell::pauseTarget(QTime(10, 59, 59, 900), 0, 200), QTime(11, 0, 0, 100));
    EXPECT_EQ(shell::pauseTarget(QTime(22, 59, 30), 45, 0), QTime(23, 0, 15));
    EXPECT_FALSE(shell::pauseTarget(QTime(23, 59, 59, 500), 1, 0).isValid());

    // PauseFor is run for real and timed with a monotonic timer, so the check measures the actual
    // wait.
    QElapsedTimer timer;
    timer.start();
    shell::PauseFor(0, 50);
    EXPECT_GE(timer.elapsed(), 45); // may end a little early only across midnight
}

// Each test gets its own TestFolder, and the helpers address files in it by bare name.
class FileSplitting : public ::testing::Test {
protected:
    // Returns the full path, which the tests pass on as SplitFile's source. A failed open marks
    // the test failed but still returns the name.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(folder.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // A file that cannot be opened reads as "<missing>", so a comparison with expected bytes fails
    // visibly instead of matching an empty array.
    QByteArray read(const QString& name)
    {
        QFile f(folder.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Sorting by name gives x01, x02, … before the z-part, which is the order JoinFiles is later
    // handed.
    QStringList parts()
    {
        return QDir(folder.path()).entryList({"kopiaaks.*"}, QDir::Files, QDir::Name);
    }
    TestFolder folder;
};

// 2500 bytes cut at 1000 make two full x-parts and a final z-part of 500 bytes. Only the last
// part's modification time is checked against the source's.
TEST_F(FileSplitting, SplitAndJoinRoundTrip)
{
    QByteArray data;
    // i*7 wrapped into a char gives bytes that vary across the file, so parts joined in the wrong
    // order would not match.
    for (int i = 0; i < 2500; ++i)
        data.append(char(i * 7));
    const QString source = write("zrodlo.zip", data);
    // A fixed timestamp is set on the source so the last part's time can be compared exactly.
    const QDateTime stamp(QDate(2020, 5, 6), QTime(7, 8, 9));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    // An empty string means success; failures come back as the message text.
    EXPECT_EQ(shell::SplitFile(source, folder.path(), "kopiaaks.zip", 1000), QString());
    EXPECT_EQ(parts(), (QStringList{"kopiaaks.x01", "kopiaaks.x02", "kopiaaks.z03"}));
    EXPECT_EQ(read("kopiaaks.x02").size(), 1000);
    EXPECT_EQ(read("kopiaaks.z03").size(), 500);
    EXPECT_EQ(QFileInfo(folder.file("kopiaaks.z03")).lastModified(), stamp);

    // Part names are passed relative to the folder argument, and the joined result must equal the
    // original bytes.
    EXPECT_EQ(shell::JoinFiles(parts(), folder.path(), "razem.zip"), QString());
    EXPECT_EQ(read("razem.zip"), data);
}

// A size that is an exact multiple makes no empty trailing part, since 2000 bytes give x01 and
// z02. A source smaller than one part gives z01 alone, and an empty source gives no parts. A base
// name without an extension still gets the numbered suffixes.
TEST_F(FileSplitting, ExactMultipleEmptySourceAndSinglePart)
{
    const QString even = write("a.bin", QByteArray(2000, 'a'));
    EXPECT_EQ(shell::SplitFile(even, folder.path(), "kopiaaks", 1000), QString());
    EXPECT_EQ(parts(), (QStringList{"kopiaaks.x01", "kopiaaks.z02"}));
    EXPECT_EQ(read("kopiaaks.z02").size(), 1000);

    // The earlier parts are removed so that parts() lists only what the next split writes.
    QDir(folder.path()).remove("kopiaaks.x01");
    QDir(folder.path()).remove("kopiaaks.z02");
    EXPECT_EQ(shell::SplitFile(write("b.bin", "xyz"), folder.path(), "kopiaaks", 1000), QString());
    EXPECT_EQ(parts(), QStringList{"kopiaaks.z01"});

    QDir(folder.path()).remove("kopiaaks.z01");
    EXPECT_EQ(shell::SplitFile(write("c.bin", ""), folder.path(), "kopiaaks", 1000), QString());
    EXPECT_TRUE(parts().isEmpty());
}

// A missing source gives "Błąd odczytu pliku" and the path on a new line. A first part that cannot
// be created gives "Błąd tworzenia" and its path on the same line. Every path is shown in native
// separators.
TEST_F(FileSplitting, Messages)
{
    const QString missing = folder.file("brak.zip");
    EXPECT_EQ(shell::SplitFile(missing, folder.path(), "kopiaaks", 10),
              "Błąd odczytu pliku\n" + QDir::toNativeSeparators(missing));
    const QString source = write("s.bin", "0123456789");
    // This subfolder is never created, so nothing can be written under it.
    const QString noFolder = folder.file("nie/ma");
    EXPECT_EQ(shell::SplitFile(source, noFolder, "kopiaaks", 4),
              "Błąd tworzenia " + QDir::toNativeSeparators(noFolder + "/kopiaaks.x01"));

    // When the output cannot be opened, the message names the output file, not a part.
    EXPECT_EQ(shell::JoinFiles({"s.bin"}, noFolder, "razem"),
              "Błąd otwarcia pliku\n" + QDir::toNativeSeparators(noFolder + "/razem"));
    // A missing part stops the joining; what came before it is kept.
    EXPECT_EQ(shell::JoinFiles({"s.bin", "brak.x02", "s.bin"}, folder.path(), "razem"),
              "Błąd otwarcia pliku\n" + QDir::toNativeSeparators(folder.file("brak.x02")));
    // Only the first part's ten bytes reached the output before the missing part stopped the join.
    EXPECT_EQ(read("razem"), "0123456789");
}

} // namespace
