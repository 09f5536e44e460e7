// ksiega-cli print invoice: the print values the dialog would open with, the copies and imprint
// given on the command line, each copy its own run of pages, the empty series written "", and
// the refusals.

#include "cli_run.h"
#include "errors.h"
#include "invoices/invoice_print_fixture.h"
#include "invoices/invoice_print_settings.h"
#include "shell/company_catalogue.h"

#include <QFile>
#include <QRegularExpression>

using namespace invoices;

namespace {

// Renames the first company to "FIRMA" so that --company FIRMA finds it. Stores invoice A/12 with
// its own issuer and footer, and invoice 5 in the empty series.
class CliPrintInvoice : public InvoicePrintTest {
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        shell::CompanyCatalogue catalogue(program);
        catalogue.modify(catalogue.list().front().integer(QStringLiteral("NumFir")), QStringLiteral("FIRMA"),
                         QStringLiteral("Opis"));
        InvoiceDraft a = simpleInvoice(QStringLiteral("A"), 12);
        a.header().setText(QStringLiteral("BKTOWYSTAWIA"), QStringLiteral("Zofia Wiśniewska"));
        a.header().setText(QStringLiteral("BSTOPKA"), QStringLiteral("Stopka z faktury"));
        store(a);
        store(simpleInvoice(QString(), 5));
    }

    CliRun print(const QStringList& args)
    {
        // Runs in the fixture's folder and puts the company option and "print invoice" in front of
        // the test's arguments.
        return runIn(folder.path(), QStringList{QStringLiteral("--company"), QStringLiteral("FIRMA"), QStringLiteral("print"),
                                                QStringLiteral("invoice")} + args);
    }

    // Counts the places where the text appears, turned into an int for the comparisons.
    static int count(const QString& text, const QString& what) { return static_cast<int>(text.count(what)); }
};

} // namespace

TEST_F(CliPrintInvoice, PrintsWithTheValuesTheDialogWouldOpenWithAndWritesNothing)
{
    const CliRun run = print({QStringLiteral("A"), QStringLiteral("12"), QStringLiteral("--text")});
    ASSERT_EQ(run.code, cli::ExitSuccess) << run.err.toStdString();
    // The invoicing parameters' defaults: "NadRaz", two copies.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("--- page 1/2 ---\n"))) << run.out.toStdString();
    EXPECT_EQ(count(run.out, QStringLiteral("Oryginał / Kopia")), 2);
    EXPECT_EQ(count(run.out, QStringLiteral("Faktura VAT nr A/12/2026\n")), 2);
    // The name and the footer from the invoice, as the settings' sources say when there are none.
    EXPECT_EQ(count(run.out, QStringLiteral("Wystawił: Zofia Wiśniewska")), 2);
    EXPECT_EQ(count(run.out, QStringLiteral("\nStopka z faktury\n")), 2);
    // Printing doesn't write the print settings file.
    EXPECT_FALSE(QFile::exists(invoicePrintSettingsPath(program.state().CompanyFolder)));
}

TEST_F(CliPrintInvoice, CopiesAndImprintFromTheCommandLineEachCopyItsOwnRunOfPages)
{
    // pages is the number of pages expected, both is the count of "Oryginał / Kopia", and original
    // and copy count the lines ending in "Oryginał" or "Kopia" alone. The option=value form is
    // also taken.
    const struct {
        QStringList options;
        int pages;
        int both, original, copy;
    } cases[] = {
        {{QStringLiteral("--copies"), QStringLiteral("2"), QStringLiteral("--imprint"), QStringLiteral("NadRaz")}, 2, 2, 0, 0},
        {{QStringLiteral("--copies=3"), QStringLiteral("--imprint=NadBez")}, 3, 0, 0, 0},
        {{QStringLiteral("--imprint"), QStringLiteral("NadOdz"), QStringLiteral("--copies"), QStringLiteral("2")}, 3, 0, 2, 1},
        {{QStringLiteral("--copies"), QStringLiteral("1")}, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        // An empty first argument prints the invoice of the empty series.
        const CliRun run = print(QStringList{QString(), QStringLiteral("5"), QStringLiteral("--text")} + c.options);
        ASSERT_EQ(run.code, cli::ExitSuccess) << run.err.toStdString();
        EXPECT_EQ(count(run.out, QStringLiteral("--- page ")), c.pages);
        // The page marker's total equals the number of pages in the whole output.
        EXPECT_TRUE(run.out.contains(QStringLiteral("--- page %1/%1 ---").arg(c.pages)));
        EXPECT_EQ(count(run.out, QStringLiteral("Faktura VAT nr 5/2026\n")), c.pages) << "the empty series has no series part";
        // Each page carries "str. 1", so every copy starts its page numbers again.
        EXPECT_EQ(count(run.out, QStringLiteral("| str. 1\n")), c.pages) << "each copy numbers its pages anew";
        EXPECT_EQ(count(run.out, QStringLiteral("Koniec faktury")), c.pages);
        EXPECT_EQ(count(run.out, QStringLiteral("Oryginał / Kopia")), c.both);
        // The pattern needs "| " just before the word and a line end just after it, so "Oryginał /
        // Kopia" doesn't count here.
        EXPECT_EQ(run.out.count(QRegularExpression(QStringLiteral("\\| Oryginał\\n"))), c.original);
        EXPECT_EQ(run.out.count(QRegularExpression(QStringLiteral("\\| Kopia\\n"))), c.copy);
    }
}

TEST_F(CliPrintInvoice, RefusesWhatCannotBePrinted)
{
    // Cases include an invoice that isn't there (exit 1), zero copies (refused, naming
    // ParamNadRazIle), an unknown imprint (usage), a NUMBER that isn't a number (usage), a series
    // that is too wide (refused, naming BID), and a missing --text (usage).
    const struct {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{QStringLiteral("A"), QStringLiteral("13"), QStringLiteral("--text")}, cli::ExitRefused,
         "Nie ma faktury serii \"A\" o numerze 13."},
        {{QStringLiteral("A"), QStringLiteral("12"), QStringLiteral("--copies"), QStringLiteral("0"), QStringLiteral("--text")},
         cli::ExitRefused, "ParamNadRazIle"},
        {{QStringLiteral("A"), QStringLiteral("12"), QStringLiteral("--imprint"), QStringLiteral("Oryginal"),
          QStringLiteral("--text")},
         cli::ExitUsage, "--imprint"},
        {{QStringLiteral("A"), QStringLiteral("dwanaście"), QStringLiteral("--text")}, cli::ExitUsage, "NUMBER"},
        {{QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("--text")}, cli::ExitRefused, "BID"},
        {{QStringLiteral("A"), QStringLiteral("12")}, cli::ExitUsage, "--text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = print(c.args);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        // A refusal prints nothing to standard output.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(CliPrintInvoice, PrintsAnInvoiceSavedByInvoicesAdd)
{
    // Payer and buyer are both HURT, a contractor that comes from the fixture.
    const CliRun added = runIn(folder.path(), {QStringLiteral("--company"), QStringLiteral("FIRMA"), QStringLiteral("invoices"),
                                               QStringLiteral("add")},
                               QStringLiteral(R"({"BID": "K", "BDATA": "2026-03-10", "BPLA": "HURT", "BODB": "HURT",
                                   "BZAPLAT": "100", "items": [{"BNAZ": "Szafa", "BCEs": "1000", "BIL": "1", "BPODATEK": "22"}]})"));
    ASSERT_EQ(added.code, cli::ExitSuccess) << added.err.toStdString();
    const CliRun run = print({QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("--copies"), QStringLiteral("1"),
                              QStringLiteral("--text")});
    ASSERT_EQ(run.code, cli::ExitSuccess) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Faktura VAT nr K/1/2026\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Nabywca: | Hurtownia Meblowa Sp. z o.o.\n")));
    // No recipient line is printed, because the buyer is also the payer.
    EXPECT_FALSE(run.out.contains(QStringLiteral("Odbiorca:"))) << "the buyer is the payer";
    // 1000 at 22% gives 1220 gross, written out in words.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Słownie: jeden tysiąc dwieście dwadzieścia złotych")))
        << run.out.toStdString();
    // The amount due is 100 less than the gross written in words.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Do zapłaty : | 1 120,00")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Bank sprzedawcy: ")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Odebrał: Piotr Nowak")));
}
