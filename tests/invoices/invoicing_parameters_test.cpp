// "ParamFakt.par" and "ParamWystawia.par": reading, the dialog's view of the lines, saving, and a
// damaged file that gives its message and the defaults without being rewritten.

#include "invoices/invoicing_parameters.h"
#include "shell/code_page_1250.h"
#include "shell/input_rules.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace invoices;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file never equals Defaults.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The ten lines of a fresh file, each ended by '\n'; they match a default-constructed
// InvoicingParameters.
const QByteArray Defaults = "NETTO\n\n\nZapNie\nDruNie\n\nVATTak\nNadRaz\n2\n0\n";

} // namespace

class InvoicingParametersTest : public ::testing::Test {
protected:
    // Each test gets its own folder, so no file carries over from one test to the next.
    TestFolder folder;
    QString path() const { return invoicingParametersPath(folder.path()); }
};

TEST_F(InvoicingParametersTest, TheDialogCreatesAMissingFileWithTheDefaults)
{
    QString error;
    const InvoicingParametersReading reading = prepareInvoicingParameters(folder.path(), &error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(reading.problem.isEmpty());
    EXPECT_EQ(fileBytes(path()), Defaults);
    EXPECT_EQ(reading.parameters, InvoicingParameters());
}

TEST_F(InvoicingParametersTest, LinesReadInCodePage1250AndTheDialogShowsThemAsItsPartSays)
{
    writeFile(path(), shell::toCodePage1250(QStringLiteral("BRUTTO\r\nJan Łęcki\r\nŁódź\r\n\r\nDruNie\r\nDziękujemy\r\n\r\n"
                                                           "NadBez\r\n3\r\n0\r\n")));
    const InvoicingParametersReading reading = readInvoicingParameters(folder.path());
    ASSERT_TRUE(reading.problem.isEmpty()) << reading.problem.toStdString();
    EXPECT_EQ(reading.parameters.Wystawia, QStringLiteral("Jan Łęcki"));
    EXPECT_EQ(reading.parameters.Miejsce, QStringLiteral("Łódź"));
    EXPECT_TRUE(reading.parameters.pricesEnteredGross());

    const InvoicingParameterChoices c = choicesFrom(reading.parameters);
    EXPECT_TRUE(c.pricesGross);
    EXPECT_TRUE(c.fillPaid);       // an empty line 4 is not "ZapNie"
    EXPECT_FALSE(c.printEvent);
    EXPECT_FALSE(c.notToRegister); // an empty line 7 is not "VATNie"
    EXPECT_EQ(c.imprint, QStringLiteral("NadBez"));
    EXPECT_EQ(c.copies, 3);
    // The editor reads the same lines its own way: an empty line 4 is not "ZapTak".
    EXPECT_FALSE(reading.parameters.fillPaidAmount());

    // Writing the dialog's choices back turns the empty lines into explicit ZapTak and VATTak.
    EXPECT_EQ(parametersFrom(c).lines(),
              (QStringList{"BRUTTO", "Jan Łęcki", "Łódź", "ZapTak", "DruNie", "Dziękujemy", "VATTak", "NadBez", "3", "0"}));
}

TEST_F(InvoicingParametersTest, ADamagedFileGivesItsMessageAndTheDefaultsAndIsKeptUntilSaved)
{
    // Nine of ten lines, with "dwa" where the copy count belongs.
    const QByteArray damaged = "BRUTTO\nAnna\nKrak\xF3w\nZapTak\nDruTak\n\nVATNie\nNadRaz\ndwa\n";
    writeFile(path(), damaged);
    QString error;
    const InvoicingParametersReading reading = prepareInvoicingParameters(folder.path(), &error);
    EXPECT_TRUE(reading.problem.contains(QStringLiteral("ma 9 z 10 wierszy"))) << reading.problem.toStdString();
    EXPECT_TRUE(reading.problem.contains(QStringLiteral("wierszu 9"))) << reading.problem.toStdString();
    EXPECT_EQ(reading.parameters.Miejsce, QStringLiteral("Kraków")); // what reads is kept
    EXPECT_EQ(reading.parameters.Ile1, QStringLiteral("2"));         // what does not takes its default
    // Reading leaves the damaged bytes untouched.
    EXPECT_EQ(fileBytes(path()), damaged);

    InvoicingParameters wanted = reading.parameters;
    wanted.Ile1 = QStringLiteral("4");
    // Saving against what was read rewrites the file whole: the changed count 4 replaces "dwa" and
    // the missing tenth line gets its default 0.
    EXPECT_TRUE(saveInvoicingParameters(folder.path(), reading.parameters, wanted).isEmpty());
    EXPECT_EQ(fileBytes(path()), QByteArray("BRUTTO\nAnna\nKrak\xF3w\nZapTak\nDruTak\n\nVATNie\nNadRaz\n4\n0\n"));

    writeFile(path(), QByteArray(70 * 1024, 'x'));
    const InvoicingParametersReading tooLarge = readInvoicingParameters(folder.path());
    EXPECT_FALSE(tooLarge.problem.isEmpty());
    // An oversized file gives a problem and all the defaults.
    EXPECT_EQ(tooLarge.parameters, InvoicingParameters());
}

TEST_F(InvoicingParametersTest, ASaveKeepsALineAnotherProgramChangedMeanwhile)
{
    ASSERT_TRUE(writeInvoicingParameters(folder.path(), InvoicingParameters()).isEmpty());
    const InvoicingParameters base = readInvoicingParameters(folder.path()).parameters;
    InvoicingParameters other = base;
    other.Stopka = QStringLiteral("Stopka innego programu");
    ASSERT_TRUE(writeInvoicingParameters(folder.path(), other).isEmpty());

    InvoicingParameters wanted = base;
    wanted.Nadruk = QStringLiteral("NadBez");
    wanted.Ile1 = QStringLiteral("3");
    // The save merges: lines this dialog did not change keep what the file holds now, so the other
    // program's footer survives and is also copied into wanted.
    ASSERT_TRUE(saveInvoicingParameters(folder.path(), base, wanted).isEmpty());
    EXPECT_EQ(wanted.Stopka, QStringLiteral("Stopka innego programu"));
    EXPECT_EQ(fileBytes(path()), QByteArray("NETTO\n\n\nZapNie\nDruNie\nStopka innego programu\nVATTak\nNadBez\n3\n0\n"));
}

TEST_F(InvoicingParametersTest, OnlyValuesTheDialogWritesAreTaken)
{
    const InvoicingParameters stored;
    const std::pair<const char*, const char*> refused[] = {
        {"Ceny", "netto"}, {"Zaplata", "tak"}, {"Druk", ""}, {"VAT", "VAT"}, {"Nadruk", "NadOdz"},
        {"Ile1", "0"},     {"Ile1", "x"},      {"Ile2", "1"}, {"Wystawia", nullptr}, {"Stopka", "a\nb"}};
    for (const auto& [key, value] : refused) {
        InvoicingParameters p = stored;
        *p.line(QString::fromLatin1(key)) = value ? QString::fromLatin1(value) : QString(41, QLatin1Char('x'));
        EXPECT_THROW(checkInvoicingParameters(p, stored), shell::InputRefusal) << key;
    }
    InvoicingParameters separate = stored;
    separate.Nadruk = QStringLiteral("NadOdz");
    separate.Ile2 = QStringLiteral("1");
    // NadOdz and Ile2 set to 1 are refused as new values but pass when the stored parameters
    // already hold them.
    EXPECT_NO_THROW(checkInvoicingParameters(separate, separate)); // kept when the file holds it
}

TEST_F(InvoicingParametersTest, IssuerListSkipsBlankLinesAndRemovesEveryEqualName)
{
    writeFile(issuerListPath(folder.path()), shell::toCodePage1250(QStringLiteral("Jan Łęcki\n   \nAnna\n")));
    QStringList issuers = readIssuerList(folder.path());
    EXPECT_EQ(issuers, (QStringList{"Jan Łęcki", "Anna"}));
    // withIssuer appends even a name already in the list.
    issuers = withIssuer(issuers, QStringLiteral("Anna"));
    EXPECT_EQ(issuers, (QStringList{"Jan Łęcki", "Anna", "Anna"}));
    // The name given with surrounding spaces still removes both "Anna" entries.
    issuers = withoutIssuer(issuers, QStringLiteral(" Anna "));
    ASSERT_TRUE(writeIssuerList(folder.path(), issuers).isEmpty());
    EXPECT_EQ(readIssuerList(folder.path()), QStringList{"Jan Łęcki"});
    // The file is written in code page 1250, one name per line, the last one also ended by '\n'.
    EXPECT_EQ(fileBytes(issuerListPath(folder.path())), shell::toCodePage1250(QStringLiteral("Jan Łęcki\n")));
}
