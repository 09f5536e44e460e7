// "Param.par": created at first start, read and written in code page 1250 with the locale's
// decimal separator, the password kept as a salted hash, a damaged file reported and left alone.

#include "shell/code_page_1250.h"
#include "shell/parameter_file.h"
#include "shell/program.h"
#include "shell/program_parameters.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Sets the Polish default locale before each test and restores it afterwards. saved_ is
// constructed with the fixture, before SetUp changes the default, so it holds the earlier locale.
class PolishLocale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(saved_); }

    static QByteArray readBytes(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Decodes the file from code page 1250 and splits it into lines. The empty last piece proves a
    // trailing line break and is dropped, leaving one entry per line.
    static QStringList fileLines(const QString& path)
    {
        QStringList lines = shell::fromCodePage1250(readBytes(path)).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last(), QString()); // every line ends with a line break
        lines.removeLast();
        return lines;
    }

    TestFolder folder;

private:
    QLocale saved_;
};

using ProgramParametersFile = PolishLocale;

// A first start with no file writes seven lines: an empty password, a year of four blanks, the
// default voivodeship and four zero amounts. The blank year gives working year 0, and the two zero
// additional rates are appended to the invoice rates.
TEST_F(ProgramParametersFile, FirstStartCreatesTheFileWithDefaults)
{
    shell::Program program(folder.path());
    EXPECT_TRUE(program.parametersProblem().isEmpty());
    EXPECT_EQ(fileLines(folder.file("Param.par")),
              (QStringList{"", "    ", "Dolnośląskie", "0", "0", "0", "0"}));
    EXPECT_EQ(program.state().WorkingYear, 0);
    EXPECT_EQ(program.lists().InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW", "0", "0"}));
    EXPECT_FALSE(program.parameters().passwordIsSet());
}

// The lines are, in order, the password, year and voivodeship, then ParamKwo, ParamVAT, ParamVAT1
// and ParamVAT2 in shortest form with a comma. So 200000 has no decimals, and -0.05 is written
// -0,05.
TEST_F(ProgramParametersFile, RoundTripKeepsPolishDecimalsAndCodePage)
{
    const QString path = folder.file("Param.par");
    shell::ProgramParameters p;
    p.ParamRok = "2026";
    p.ParamWoj = "Łódzkie";
    p.ParamKwo = *Money::parse("1112,39");
    p.ParamVAT = Money::fromZloty(200000);
    p.ParamVAT1 = *Money::parse("8,5");
    p.ParamVAT2 = -*Money::parse("0,05");
    // An empty text means the write succeeded.
    ASSERT_EQ(shell::writeProgramParameters(path, p), QString());
    EXPECT_EQ(fileLines(path), (QStringList{"", "2026", "Łódzkie", "1112,39", "200000", "8,5", "-0,05"}));
    // "Ł" is one byte (0xA3) in code page 1250.
    EXPECT_TRUE(readBytes(path).contains(QByteArray("\n\xA3\xF3" "dzkie\n")));

    const shell::ParametersReading back = shell::readProgramParameters(path);
    EXPECT_TRUE(back.fileFound);
    EXPECT_EQ(back.problem, QString());
    EXPECT_EQ(back.parameters.ParamRok, "2026");
    EXPECT_EQ(back.parameters.ParamWoj, "Łódzkie");
    EXPECT_EQ(back.parameters.ParamKwo, p.ParamKwo);
    EXPECT_EQ(back.parameters.ParamVAT, p.ParamVAT);
    EXPECT_EQ(back.parameters.ParamVAT1, p.ParamVAT1);
    EXPECT_EQ(back.parameters.ParamVAT2, p.ParamVAT2);

    // At start the working year and the invoice rates follow the file.
    shell::Program program(folder.path());
    EXPECT_EQ(program.state().WorkingYear, 2026);
    EXPECT_EQ(program.lists().InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW", "8,5", "-0,05"}));
}

// The file holds a plain password with a trailing blank, and the start replaces it with an
// argon2id hash at once. Blanks around the typed password do not matter. A shorter word, an empty
// entry or different letter case does not match.
TEST_F(ProgramParametersFile, PlainPasswordIsAcceptedThenKeptAsASlowHash)
{
    const QString path = folder.file("Param.par");
    writeBytes(path, shell::toCodePage1250("tajne \n2025\nMazowieckie\n0\n0\n0\n0\n"));
    shell::Program program(folder.path()); // a plain password is hashed at once
    EXPECT_TRUE(program.parameters().passwordIsSet());
    EXPECT_TRUE(program.parameters().passwordMatches(" tajne"));
    EXPECT_FALSE(program.parameters().passwordMatches("tajn"));

    const QString line1 = fileLines(path).first();
    EXPECT_TRUE(line1.startsWith("$argon2id$")) << line1.toStdString();
    EXPECT_FALSE(line1.contains("tajne"));
    const shell::ParametersReading again = shell::readProgramParameters(path);
    EXPECT_TRUE(again.parameters.passwordIsHashed());
    EXPECT_TRUE(again.parameters.passwordMatches("tajne"));
    EXPECT_FALSE(again.parameters.passwordMatches(""));
    EXPECT_FALSE(again.parameters.passwordMatches("TAJNE"));
    // Two hashes of one password differ by their salt.
    EXPECT_NE(shell::hashPassword("tajne"), shell::hashPassword("tajne"));
}

// The older format holds a salt in hex and the SHA-256 of the salt bytes followed by the password.
// Starting leaves that line unchanged; only a correct start password replaces it with argon2id,
// and the other lines, such as the year, are kept.
TEST_F(ProgramParametersFile, AnOlderQuickHashOpensAndIsReplacedByTheSlowOne)
{
    const QString path = folder.file("Param.par");
    // "sha256$<salt>$<sha256(salt + password)>" as an older program kept it: salt "0102", "tajne".
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::fromHex("0102"));
    hash.addData(QByteArray("tajne"));
    const QByteArray quick = "sha256$0102$" + hash.result().toHex();
    writeBytes(path, quick + "\n2025\nMazowieckie\n0\n0\n0\n0\n");
    shell::Program program(folder.path());
    EXPECT_EQ(fileLines(path).first().toLatin1(), quick); // nothing written at start
    // A wrong password is rejected and writes nothing.
    EXPECT_FALSE(program.acceptStartPassword("inne"));
    EXPECT_EQ(fileLines(path).first().toLatin1(), quick);
    EXPECT_TRUE(program.acceptStartPassword("tajne"));
    const QString line1 = fileLines(path).first();
    EXPECT_TRUE(line1.startsWith("$argon2id$")) << line1.toStdString();
    EXPECT_TRUE(shell::readProgramParameters(path).parameters.passwordMatches("tajne"));
    EXPECT_EQ(fileLines(path).at(1), "2025");
}

// The file is made read-only, and the test waits 20 ms so that any write would change the
// modification time. Both the start and a save of unchanged parameters must leave bytes and time
// untouched and report no problem.
TEST_F(ProgramParametersFile, StartingWritesNothingWhenTheFileIsThere)
{
    const QString path = folder.file("Param.par");
    const QByteArray bytes = shell::toCodePage1250("\n2026\nŚląskie\n1112,39\n200000\n8,5\n0\n");
    writeBytes(path, bytes);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    shell::Program program(folder.path());
    EXPECT_TRUE(program.parametersProblem().isEmpty()) << program.parametersProblem().toStdString();
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    // Saving what did not change writes nothing either.
    EXPECT_EQ(program.saveParameters(), QString());
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
}

// A save writes the values this program changed onto the file's current content. The first program
// writes ParamVAT1 5,5, the second changes only ParamKwo, and the file ends with both. After
// saving, the second program has ParamVAT1 from the file.
TEST_F(ProgramParametersFile, ASaveKeepsWhatAnotherProgramSavedMeanwhile)
{
    const QString path = folder.file("Param.par");
    shell::Program first(folder.path());
    shell::Program second(folder.path());
    shell::ProgramParameters a = first.parameters();
    a.ParamVAT1 = *Money::parse("5.5");
    first.setParameters(a);
    ASSERT_EQ(first.saveParameters(), QString());
    // The second program never saw 5,5; it changes another value only.
    shell::ProgramParameters b = second.parameters();
    b.ParamKwo = *Money::parse("1112.39");
    second.setParameters(b);
    ASSERT_EQ(second.saveParameters(), QString());
    EXPECT_EQ(fileLines(path), (QStringList{"", "    ", "Dolnośląskie", "1112,39", "0", "5,5", "0"}));
    EXPECT_EQ(second.parameters().ParamVAT1, *Money::parse("5.5")); // it follows the file now
    // A third program starting now changes nothing in the file.
    shell::Program third(folder.path());
    EXPECT_EQ(fileLines(path), (QStringList{"", "    ", "Dolnośląskie", "1112,39", "0", "5,5", "0"}));
}

// A password of blanks counts as none. It is not set, it matches an empty entry, it is written as
// an empty line, and setPassword stores an empty text.
TEST_F(ProgramParametersFile, PasswordOfSpacesCountsAsNone)
{
    shell::ProgramParameters p;
    p.ParamHas = "   ";
    EXPECT_FALSE(p.passwordIsSet());
    EXPECT_TRUE(p.passwordMatches(""));
    ASSERT_EQ(shell::writeProgramParameters(folder.file("Param.par"), p), QString());
    EXPECT_EQ(fileLines(folder.file("Param.par")).first(), QString());
    p.setPassword("  ");
    EXPECT_EQ(p.ParamHas, QString());
}

// At start a damaged file is reported with its name and the fault: too few of the 7 lines, or the
// line number and text of an amount that does not parse. Lines that read are kept and the rest
// take defaults; the four-line file keeps 2025 and Mazowieckie. A year that is not a number falls
// back to four blanks, while the next line still reads. A save then writes a file that reads
// without problem.
TEST_F(ProgramParametersFile, ADamagedFileKeepsTheLinesThatReadAndIsLeftAloneUntilSaved)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* messagePart;
        const char* year;
        const char* voivodeship;
        const char* kwo;
    };
    const Case cases[] = {
        {"missing lines", "haslo\n2025\nMazowieckie\n0\n", "ma 4 z 7 wierszy", "2025", "Mazowieckie", "0"},
        {"two good lines", "\n2024\n", "ma 2 z 7 wierszy", "2024", "Dolnośląskie", "0"},
        {"empty file", "", "ma 0 z 7 wierszy", "    ", "Dolnośląskie", "0"},
        {"a number that does not read", "\n2025\nMazowieckie\nabc\n0\n0\n0\n", "w wierszu 4 \"abc\" nie jest liczbą",
         "2025", "Mazowieckie", "0"},
        {"an empty number", "\n2025\nMazowieckie\n7\n0\n0\n\n", "w wierszu 7 \"\" nie jest liczbą", "2025",
         "Mazowieckie", "7"},
        {"a year that is not one", "\n20x5\nMazowieckie\n0\n0\n0\n0\n", "rok \"20x5\"", "    ", "Mazowieckie", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file("Param.par");
        writeBytes(path, c.bytes);
        shell::Program program(folder.path());
        EXPECT_TRUE(program.parametersProblem().contains(QString::fromUtf8(c.messagePart)))
            << program.parametersProblem().toStdString();
        EXPECT_TRUE(program.parametersProblem().contains("Param.par"));
        EXPECT_EQ(program.parameters().ParamRok, QString::fromUtf8(c.year));
        EXPECT_EQ(program.parameters().ParamWoj, QString::fromUtf8(c.voivodeship));
        EXPECT_EQ(program.parameters().ParamKwo, *Money::parse(QString::fromUtf8(c.kwo)));
        EXPECT_EQ(readBytes(path), c.bytes);
        // Saving is what replaces it, with the lines that read.
        EXPECT_EQ(program.saveParameters(), QString());
        const shell::ParametersReading saved = shell::readProgramParameters(path);
        EXPECT_EQ(saved.problem, QString());
        EXPECT_EQ(saved.parameters.ParamRok, QString::fromUtf8(c.year));
        EXPECT_EQ(saved.parameters.ParamWoj, QString::fromUtf8(c.voivodeship));
    }
    // The password line of the first case was kept too (and hashed when saved).
    writeBytes(folder.file("Param.par"), "haslo\n2025\n");
    shell::Program program(folder.path());
    EXPECT_TRUE(program.parameters().passwordMatches("haslo"));
    ASSERT_EQ(program.saveParameters(), QString());
    EXPECT_TRUE(shell::readProgramParameters(folder.file("Param.par")).parameters.passwordMatches("haslo"));
}

// The seven valid lines are followed by ParameterFileSizeLimit more bytes, so the file exceeds the
// limit. It is reported as too large and not read, so the year stays four blanks, and it is not
// rewritten, so its size is unchanged.
TEST_F(ProgramParametersFile, AFileFarTooLargeIsNotRead)
{
    const QString path = folder.file("Param.par");
    QByteArray bytes = "\n2025\nMazowieckie\n0\n0\n0\n0\n";
    bytes.append(QByteArray(shell::ParameterFileSizeLimit, 'x'));
    writeBytes(path, bytes);
    shell::Program program(folder.path());
    EXPECT_TRUE(program.parametersProblem().contains("jest za duży")) << program.parametersProblem().toStdString();
    EXPECT_EQ(program.parameters().ParamRok, "    ");
    EXPECT_EQ(QFileInfo(path).size(), bytes.size());
}

// Trailing zeros are dropped, so -12.30 becomes -12,3, and four decimals survive as 0,0001. The
// separator follows the default locale: a comma for Polish, a point for US English.
TEST(ShortestDecimalText, ShortestFormWithLocaleSeparator)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(shell::shortestDecimalText(Money()), "0");
    EXPECT_EQ(shell::shortestDecimalText(*Money::parse("8.5")), "8,5");
    EXPECT_EQ(shell::shortestDecimalText(*Money::parse("0.0001")), "0,0001");
    EXPECT_EQ(shell::shortestDecimalText(*Money::parse("-12.30")), "-12,3");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(shell::shortestDecimalText(*Money::parse("8.5")), "8.5");
    QLocale::setDefault(saved);
}

} // namespace
