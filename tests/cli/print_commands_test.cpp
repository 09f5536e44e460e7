// ksiega-cli print ledger: the month's printout as text or as a PDF file, and how wrong command
// lines are refused.

#include "cli_company_test.h"
#include "errors.h"
#include "pdf_output.h"
#include "report/painting.h"
#include "support/gui_application.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Before each test the fixture books three ledger entries through "ledger add": a sale of 1500 on
// 15 March in column 7, a purchase of 300.25 on 2 March in column 10, and 1 on 2 February in
// column 10.
class CliPrint : public CliCompanyTest {
protected:
    void SetUp() override
    {
        CliCompanyTest::SetUp();
        // An ASSERT failing inside the base SetUp only returns from that function, so the fatal
        // failure is checked here before any entry is added.
        if (HasFatalFailure())
            return;
        for (const char* entry : {R"({"DataKsieg": "2026-03-15", "NUMER_DOK": "fv/1", "NAZWA": "Łąka sp. z o.o.",
                                     "SPRZED_WYR": "1500", "DoKol": 7})",
                                  R"({"DataKsieg": "2026-03-02", "NUMER_DOK": "fz/1", "TOWARY": "300.25", "DoKol": 10})",
                                  R"({"DataKsieg": "2026-02-02", "NUMER_DOK": "fz/0", "TOWARY": "1", "DoKol": 10})"}) {
            // Each entry is sent as JSON on standard input, and any refusal stops SetUp.
            const CliRun added = run({QStringLiteral("ledger"), QStringLiteral("add")}, QString::fromUtf8(entry));
            ASSERT_EQ(added.code, 0) << added.err.toStdString();
        }
    }
    // print puts "print ledger" in front of the given options.
    static QStringList print(const QStringList& args) { return QStringList{QStringLiteral("print"), QStringLiteral("ledger")} + args; }
};

} // namespace

TEST_F(CliPrint, TextFormOfTheChosenLayout)
{
    // Here options are given as separate words; the sums run below uses the --option=value form,
    // so both spellings are tested.
    const CliRun twoLine = run(print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"),
                                      QStringLiteral("dwuwierszowa"), QStringLiteral("--text")}));
    ASSERT_EQ(twoLine.code, cli::ExitSuccess) << twoLine.err.toStdString();
    // The text form opens with a page marker, and the three entries fit on one page.
    EXPECT_TRUE(twoLine.out.startsWith(QStringLiteral("--- page 1/1 ---\n"))) << twoLine.out.toStdString();
    EXPECT_TRUE(twoLine.out.contains(QStringLiteral("Księga Przychodów i Rozchodów za okres | Marzec.2026\n")));
    // Numbering runs on after February's entry; the earlier booking date comes first.
    EXPECT_TRUE(twoLine.out.contains(QStringLiteral("\n2 | 2 | FZ/1 | ")));
    // The document number is upper-cased (fv/1 gives FV/1), and amounts use a space between
    // thousands and a decimal comma, so 1500 prints as "1 500,00".
    EXPECT_TRUE(twoLine.out.contains(QStringLiteral("\n3 | 15 | FV/1 | Łąka sp. z o.o. | 1 500,00  | 1 500,00 \n")))
        << twoLine.out.toStdString();
    // The RAZEM row adds up March only: 1 500,00 of sales and 300,25 of goods. February's 1 is not
    // part of it.
    EXPECT_TRUE(twoLine.out.contains(QStringLiteral("RAZEM: | 1 500,00 | 0,00 | 1 500,00 | 300,25 | ")));

    const CliRun sums = run(print({QStringLiteral("--layout=sumy"), QStringLiteral("--month=2"), QStringLiteral("--text")}));
    ASSERT_EQ(sums.code, cli::ExitSuccess) << sums.err.toStdString();
    // The sums layout prints a row named by the month. With --month=2 only February's 1 appears,
    // as 1,00, and no March row is printed.
    EXPECT_TRUE(sums.out.contains(QStringLiteral("\nLuty | 0,00 | 0,00 | 0,00 | 1,00 | ")));
    EXPECT_FALSE(sums.out.contains(QStringLiteral("Marzec |")));
}

TEST_F(CliPrint, PdfFileNamedFromTheCallersDirectory)
{
    // This test process links the painting itself: it installs the writer the module would.
    ensureGuiApplication();
    cli::setPdfWriter(report::writePdf);
    TestFolder caller;
    // The current directory is switched so that the relative "prawe.pdf" is resolved from the
    // caller's folder. It is restored before the ASSERT, so a failed run does not leave the
    // process in the temporary folder.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(caller.path());
    const CliRun written = run(print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"),
                                      QStringLiteral("prawe"), QStringLiteral("--pdf"), QStringLiteral("prawe.pdf")}));
    QDir::setCurrent(saved);
    ASSERT_EQ(written.code, cli::ExitSuccess) << written.err.toStdString();
    // When --pdf is given, nothing is written to stdout.
    EXPECT_TRUE(written.out.isEmpty());
    const QString path = caller.file(QStringLiteral("prawe.pdf"));
    ASSERT_TRUE(QFileInfo::exists(path));
    QProcess pdftotext;
    // pdftotext writes the PDF's text to stdout when the output name is "-". If it cannot start or
    // does not finish within 30 s, waitForFinished returns false and the ASSERT fails.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Strony prawe"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 500,00"))) << text.toStdString();

    // The command line is valid, but the file sits in a folder that does not exist. This is
    // refused with ExitRefused rather than ExitUsage, and the message begins with the file-saving
    // error.
    const CliRun unwritable = run(print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"),
                                         QStringLiteral("lewe"), QStringLiteral("--pdf"),
                                         caller.file(QStringLiteral("no/such/dir.pdf"))}));
    EXPECT_EQ(unwritable.code, cli::ExitRefused);
    EXPECT_TRUE(unwritable.err.startsWith(QStringLiteral("Nie można zapisać pliku "))) << unwritable.err.toStdString();
}

TEST_F(CliPrint, WrongCommandLinesAreUsageErrors)
{
    // Each of these must be a usage error with empty stdout: month 13, a month given by name, no
    // month, an unknown layout, no layout, no output form, both --text and --pdf, and an extra
    // word.
    const QStringList wrong[] = {
        print({QStringLiteral("--month"), QStringLiteral("13"), QStringLiteral("--layout"), QStringLiteral("lewe"), QStringLiteral("--text")}),
        print({QStringLiteral("--month"), QStringLiteral("marzec"), QStringLiteral("--layout"), QStringLiteral("lewe"), QStringLiteral("--text")}),
        print({QStringLiteral("--layout"), QStringLiteral("lewe"), QStringLiteral("--text")}),
        print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"), QStringLiteral("srodkowe"), QStringLiteral("--text")}),
        print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--text")}),
        print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"), QStringLiteral("lewe")}),
        print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"), QStringLiteral("lewe"), QStringLiteral("--text"),
               QStringLiteral("--pdf"), QStringLiteral("x.pdf")}),
        print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"), QStringLiteral("lewe"), QStringLiteral("--text"),
               QStringLiteral("extra")}),
    };
    for (const QStringList& args : wrong) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, cli::ExitUsage) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // runIn is given only the folder and no --company. print ledger is refused as a usage error,
    // and the message asks for a company symbol.
    const CliRun noCompany = runIn(tmp.path(), print({QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--layout"),
                                                      QStringLiteral("lewe"), QStringLiteral("--text")}));
    EXPECT_EQ(noCompany.code, cli::ExitUsage);
    EXPECT_TRUE(noCompany.err.startsWith(QStringLiteral("Polecenie print ledger działa na otwartej firmie: podaj --company SYMBOL.\n")))
        << noCompany.err.toStdString();
}

TEST_F(CliPrint, ThePdfFromTheProgramItself)
{
    // ksiega-cli as a process has no display: writing the PDF must not need one.
    const QString path = tmp.file(QStringLiteral("dwuwierszowa.pdf"));
    // This runs the built binary as a child process, unlike run(), which calls the CLI inside the
    // test process.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With QT_QPA_PLATFORM and DISPLAY removed, the child has no platform setting and no X
    // display, so writing the PDF must work headless.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(KSIEGA_CLI_BINARY),
              {QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("--company"), QStringLiteral("ABC"),
               QStringLiteral("print"), QStringLiteral("ledger"), QStringLiteral("--month=3"),
               QStringLiteral("--layout=dwuwierszowa"), QStringLiteral("--pdf=") + path});
    // If the child does not finish in 60 s, the ASSERT fails. A nonzero exit reports the child's
    // stderr.
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), cli::ExitSuccess) << cli.readAllStandardError().toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // The contractor name of the March sale, with its Polish letters, must come through into the
    // PDF text.
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("Łąka sp. z o.o.")));
}

TEST(CliProgram, LoadsTheGuiLibrariesOnlyToWriteAPdf)
{
    // Neither the program nor a library it loads at start needs Qt Gui: commands that write no PDF
    // start without it (the PDF module beside the program brings it, as the test above shows).
    QProcess ldd;
    // ldd lists every shared library loaded when the binary starts, including those pulled in by
    // its own libraries. So one check covers the whole start-up chain.
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(KSIEGA_CLI_BINARY)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(loaded.contains(QStringLiteral("libQt6Core"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QStringLiteral("libQt6Gui"))) << loaded.toStdString();

    // The PDF module is looked for in the binary's own folder under the name ksiega-cli-pdf.so. It
    // must exist there and link Qt Gui itself.
    QFileInfo module(QFileInfo(QStringLiteral(KSIEGA_CLI_BINARY)).absolutePath() + QStringLiteral("/ksiega-cli-pdf.so"));
    ASSERT_TRUE(module.exists());
    ldd.start(QStringLiteral("ldd"), {module.absoluteFilePath()});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    EXPECT_TRUE(QString::fromLocal8Bit(ldd.readAllStandardOutput()).contains(QStringLiteral("libQt6Gui")));
}
