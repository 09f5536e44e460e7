// "Param.par": created at first start, read and written in code page 1250 with the locale's
// decimal separator, the password kept as a salted hash, a damaged file reported and left alone.

#include "shell/code_page_1250.h"
#include "shell/program.h"
#include "shell/program_parameters.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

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

TEST_F(ProgramParametersFile, PlainPasswordIsAcceptedThenHashedOnSave)
{
    const QString path = folder.file("Param.par");
    writeBytes(path, shell::toCodePage1250("tajne \n2025\nMazowieckie\n0\n0\n0\n0\n"));
    shell::Program program(folder.path()); // reads cleanly, so writes back at once
    EXPECT_TRUE(program.parameters().passwordIsSet());
    EXPECT_TRUE(program.parameters().passwordMatches(" tajne"));
    EXPECT_FALSE(program.parameters().passwordMatches("tajn"));

    const QString line1 = fileLines(path).first();
    EXPECT_TRUE(line1.startsWith("sha256$")) << line1.toStdString();
    EXPECT_FALSE(line1.contains("tajne"));
    const shell::ParametersReading again = shell::readProgramParameters(path);
    EXPECT_TRUE(again.parameters.passwordMatches("tajne"));
    EXPECT_FALSE(again.parameters.passwordMatches(""));
    EXPECT_FALSE(again.parameters.passwordMatches("TAJNE"));
    // Two hashes of one password differ by their salt.
    EXPECT_NE(shell::hashPassword("tajne"), shell::hashPassword("tajne"));
}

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

TEST_F(ProgramParametersFile, DamagedFileGivesMessageAndDefaultsAndIsLeftAlone)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* messagePart;
    };
    const Case cases[] = {
        {"missing lines", "haslo\n2025\nMazowieckie\n0\n", "ma 4 z 7 wierszy"},
        {"empty file", "", "ma 0 z 7 wierszy"},
        {"a number that does not read", "\n2025\nMazowieckie\nabc\n0\n0\n0\n", "w wierszu 4 \"abc\" nie jest liczbą"},
        {"an empty number", "\n2025\nMazowieckie\n0\n0\n0\n\n", "w wierszu 7 \"\" nie jest liczbą"},
        {"a year that is not one", "\n20x5\nMazowieckie\n0\n0\n0\n0\n", "rok \"20x5\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file("Param.par");
        writeBytes(path, c.bytes);
        shell::Program program(folder.path());
        EXPECT_TRUE(program.parametersProblem().contains(QString::fromUtf8(c.messagePart)))
            << program.parametersProblem().toStdString();
        EXPECT_TRUE(program.parametersProblem().contains("Param.par"));
        EXPECT_EQ(program.parameters().ParamWoj, "Dolnośląskie");
        EXPECT_FALSE(program.parameters().passwordIsSet());
        EXPECT_EQ(program.state().WorkingYear, 0);
        EXPECT_EQ(program.lists().InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW", "0", "0"}));
        EXPECT_EQ(readBytes(path), c.bytes);
        // Saving is what replaces it.
        EXPECT_EQ(program.saveParameters(), QString());
        EXPECT_EQ(shell::readProgramParameters(path).problem, QString());
    }
}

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
