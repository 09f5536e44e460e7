// "ParamFaktDruk.par" and the print values: what a damaged file keeps and what takes the defaults,
// the values each source gives, and the three saves (the settings file over what another program
// saved meanwhile, the invoicing parameters, the invoice's own print values).

#include "invoice_print_fixture.h"
#include "invoices/invoice_details.h"
#include "invoices/invoice_print_settings.h"
#include "shell/code_page_1250.h"
#include "store/store_error.h"

#include <QFile>

using namespace invoices;

namespace {

// Invoicing parameters whose values differ from every line of CleanLines, so each expectation
// shows whether a value came from the file, from these parameters or from the window's name:
// Kozienice, the footer text and the count 3 turn up only where the defaults fill in.
InvoicingParameters parameters()
{
    InvoicingParameters p;
    p.Wystawia = QStringLiteral("Osoba z parametrów");
    p.Miejsce = QStringLiteral("Kozienice");
    p.Druk = QStringLiteral("DruTak");
    p.Stopka = QStringLiteral("Stopka z parametrów");
    p.Nadruk = ImprintNone;
    p.Ile1 = QStringLiteral("3");
    return p;
}

// Twelve lines that read without any problem; the cases below treat them as pairs of a value and
// its source code for the issuer, place, description and footer (positions 0 to 7), then the
// imprint's three values and its source (positions 8 to 11).
const QStringList CleanLines{"Jan Wystawca", "NazCzyNie", "Ostrowiec", "MieCzyNie", "DruNie", "DruCzyPar",
                             "Stopka okna", "StoCzyNie", "NadOdz", "2", "1", "NadCzyNie"};

} // namespace

class InvoicePrintSettingsTest : public InvoicePrintTest {
protected:
    QString folder() { return program.state().CompanyFolder; }

    // Truncate matters because the cases write files of different lengths into the same path, and
    // a longer earlier file must leave no tail behind the new lines.
    void writeFile(const QByteArray& bytes)
    {
        QFile f(invoicePrintSettingsPath(folder()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Every line ends with '\n', the last one too, and the text is encoded in code page 1250 as
    // the program's own files are.
    void writeLines(const QStringList& lines) { writeFile(shell::toCodePage1250(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'))); }

    // Returns an empty list when the file cannot be opened. Because writeLines ends the text with
    // '\n', split leaves a trailing empty element, and removeLast drops it, so
    // fileLines(writeLines(x)) gives back x.
    QStringList fileLines()
    {
        QFile f(invoicePrintSettingsPath(folder()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = shell::fromCodePage1250(f.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }
};

TEST_F(InvoicePrintSettingsTest, ACleanFileReadsWholeAndADamagedOneKeepsWhatReads)
{
    // Defaults built from parameters() plus the window's issuer name, so a value that falls back
    // can be told from one read from the file.
    const InvoicePrintSettings defaults = defaultPrintSettings(parameters(), QStringLiteral("Z okna"));
    writeLines(CleanLines);
    const InvoicePrintSettingsReading clean = readInvoicePrintSettings(folder(), defaults);
    EXPECT_TRUE(clean.problem.isEmpty()) << clean.problem.toStdString();
    // A clean file comes back unchanged: lines() rebuilds exactly the twelve lines that were read.
    EXPECT_EQ(clean.settings.lines(), CleanLines);

    // Each case gives the damaged lines, the settings reading settles for and the line or count
    // the problem names. For example, "dwa" at position 9 makes positions 8 to 10 ("wiersze 9-11")
    // fall back together to NadBez, 3, 0, so the imprint group is never half-read.
    const struct {
        const char* name;
        QStringList lines;
        QStringList expected; // the settings as read
        const char* named;    // what the message names
    } cases[] = {
        {"a count that is no number", CleanLines.mid(0, 9) + QStringList{"dwa", "1", "NadCzyNie"},
         CleanLines.mid(0, 8) + QStringList{"NadBez", "3", "0", "NadCzyNie"}, "wiersze 9-11"},
        {"an unknown source", QStringList(CleanLines).replaceInStrings("StoCzyNie", "StoCzyXyz"),
         QStringList(CleanLines).replaceInStrings("StoCzyNie", "StoCzyFak"), "wiersz 8"},
        {"the imprint from the invoice", QStringList(CleanLines).replaceInStrings("NadCzyNie", "NadCzyFak"),
         QStringList(CleanLines).replaceInStrings("NadCzyNie", "NadCzyPar"), "wiersz 12"},
        {"a place longer than its box", QStringList(CleanLines).replaceInStrings("Ostrowiec", QString(41, QLatin1Char('x'))),
         QStringList(CleanLines).replaceInStrings("Ostrowiec", "Kozienice"), "wiersz 3"},
        {"lines missing", CleanLines.mid(0, 5),
         CleanLines.mid(0, 5) + QStringList{"DruCzyFak", "Stopka z parametrów", "StoCzyFak", "NadBez", "3", "0", "NadCzyPar"},
         "ma 5 z 12 wierszy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLines(c.lines);
        // Only the damaged part takes a default: in the imprint case the invoice source is refused
        // and becomes NadCzyPar, and the overlong place becomes the parameters' Kozienice.
        const InvoicePrintSettingsReading damaged = readInvoicePrintSettings(folder(), defaults);
        EXPECT_EQ(damaged.settings.lines(), c.expected);
        EXPECT_TRUE(damaged.problem.contains(QStringLiteral("ParamFaktDruk.par"))) << damaged.problem.toStdString();
        EXPECT_TRUE(damaged.problem.contains(QString::fromUtf8(c.named))) << damaged.problem.toStdString();
        // Reading reports the damage but leaves the file as written, so nothing is lost until a
        // save.
        EXPECT_EQ(fileLines(), c.lines) << "reading changes nothing";
    }

    // A 70 KiB file of one repeated byte gives no usable line, so every value comes from the
    // defaults.
    writeFile(QByteArray(70 * 1024, 'x'));
    const InvoicePrintSettingsReading huge = readInvoicePrintSettings(folder(), defaults);
    EXPECT_EQ(huge.settings, defaults);
    EXPECT_FALSE(huge.problem.isEmpty());
}

TEST_F(InvoicePrintSettingsTest, EachSourceGivesItsValue)
{
    InvoiceDraft d = simpleInvoice(QStringLiteral("A"), 1);
    d.header().setText(QStringLiteral("BKTOWYSTAWIA"), QStringLiteral("Z faktury"));
    d.header().setText(QStringLiteral("BMIEJSCEWYST"), QStringLiteral("Radom"));
    d.header().setText(QStringLiteral("BSTOPKA"), QStringLiteral("Stopka z faktury"));
    d.header().setBoolean(QStringLiteral("BZDARZOPISDRUK"), true);
    store(d);
    // The header is read back from the table so the invoice source sees exactly what store()
    // wrote.
    const std::optional<store::Record> invoice = readInvoiceHeader(program, d.number());
    // What the window saved last time. The issuer is left unset because with the LastTime source
    // the issuer comes from the window's name passed to applyPrintSources.
    InvoicePrintSettings last;
    last.place = QStringLiteral("Ostrowiec");
    last.description = false;
    last.footer = QStringLiteral("Stopka okna");
    last.imprint = {ImprintSeparate, 2, 2, 1};

    // Values as typed in the dialog; any value with a source is replaced, so none of these should
    // remain except the imprint in the invoice case.
    InvoicePrintValues typed;
    typed.issuer = QStringLiteral("Wpisany");
    typed.place = QStringLiteral("Wpisane");
    typed.footer = QStringLiteral("Wpisana");
    typed.imprint = {ImprintBoth, 5, 1, 1};

    // Expected per source. Invoice takes the header's issuer, place, description flag and footer;
    // Parameters takes Wystawia, Miejsce, Druk, Stopka and the imprint with Ile1 copies; LastTime
    // takes the window's name and last's values.
    const struct {
        PrintSource source;
        InvoicePrintValues expected;
    } cases[] = {
        {PrintSource::Invoice, {"Z faktury", "Radom", true, "Stopka z faktury", {ImprintBoth, 5, 1, 1}}},
        {PrintSource::Parameters, {"Osoba z parametrów", "Kozienice", true, "Stopka z parametrów", {ImprintNone, 3, 1, 1}}},
        {PrintSource::LastTime, {"Z okna", "Ostrowiec", false, "Stopka okna", {ImprintSeparate, 2, 2, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        InvoicePrintSettings s = last;
        for (PrintParameter p : AllPrintParameters)
            s.setSource(p, c.source); // the imprint takes no source from the invoice and keeps its own
        // With the invoice source the imprint is given no source at all, so the typed
        // {ImprintBoth, 5, 1, 1} must survive.
        if (c.source == PrintSource::Invoice)
            s.imprintSource = PrintSource::None;
        InvoicePrintValues values = typed;
        applyPrintSources(values, s, parameters(), invoice, QStringLiteral("Z okna"));
        EXPECT_EQ(values, c.expected);
    }

    // No invoice, no source for the name: those values stay as typed.
    InvoicePrintSettings s = last;
    s.issuerSource = PrintSource::None;
    InvoicePrintValues values = typed;
    applyPrintSources(values, s, parameters(), std::nullopt, QStringLiteral("Z okna"));
    EXPECT_EQ(values.issuer, QStringLiteral("Wpisany"));
    EXPECT_EQ(values.place, QStringLiteral("Wpisane"));
    // A parameter with no source writes an empty source code.
    EXPECT_EQ(sourceCode(PrintParameter::Issuer, PrintSource::None), QString());
}

TEST_F(InvoicePrintSettingsTest, TheRememberSaveKeepsWhatAnotherProgramSavedMeanwhile)
{
    QString writeError;
    // After preparing, the settings file exists, since its lines are read back and edited below;
    // writeError is empty when nothing failed.
    InvoicePrintSettings settings =
        prepareInvoicePrintSettings(folder(), parameters(), QStringLiteral("Z okna"), &writeError).settings;
    ASSERT_TRUE(writeError.isEmpty());
    // The settings as this dialog read them; the save compares against this base to tell this
    // dialog's changes from another program's.
    InvoicePrintSettings base = settings;
    // Another program changes the footer and the imprint.
    QStringList other = fileLines();
    // Positions 6, 8 and 9 hold the footer, the imprint mode and its copy count.
    other[6] = QStringLiteral("Stopka innego programu");
    other[8] = ImprintBoth;
    other[9] = QStringLiteral("4");
    writeLines(other);

    // This dialog remembers only the place, with a name source it chose.
    InvoicePrintValues values;
    values.place = QStringLiteral("Radom");
    values.footer = QStringLiteral("Stopka tego okna (nie zapamiętana)");
    // Value-initialised modes; only the place is marked to be remembered, so the typed footer must
    // not reach the file.
    SaveModes modes{};
    modes[static_cast<size_t>(PrintParameter::Place)] = SaveMode::Remember;
    settings.issuerSource = PrintSource::LastTime;
    QString issuerBox = QStringLiteral("Z okna");
    ASSERT_TRUE(rememberPrintValues(folder(), values, modes, base, settings, issuerBox).isEmpty());
    // The result merges both: the window's name and the new place from this dialog, the footer and
    // imprint from the other program, and the remaining lines as they stood.
    EXPECT_EQ(fileLines(), (QStringList{"Z okna", "NazCzyNie", "Radom", "MieCzyFak", "DruTak", "DruCzyFak",
                                       "Stopka innego programu", "StoCzyFak", "NadRaz", "4", "0", "NadCzyPar"}));
    // settings and base are both updated to what was written, so a later save starts from the
    // file's present state.
    EXPECT_EQ(settings.lines(), fileLines());
    EXPECT_EQ(base, settings);
    for (SaveMode m : modes)
        EXPECT_EQ(m, SaveMode::Remember);
}

TEST_F(InvoicePrintSettingsTest, SavesIntoTheParametersAndTheInvoiceTakeOnlyTheChosenValues)
{
    // The parameters file must exist before the save, which merges into what it reads.
    ASSERT_TRUE(writeInvoicingParameters(folder(), parameters()).isEmpty());
    const InvoiceDraft d = simpleInvoice(QStringLiteral("A"), 1);
    store(d);
    InvoicePrintValues values{"Nowy wystawca", "Nowe miejsce", false, "Nowa stopka", {ImprintBoth, 7, 1, 1}};

    SaveModes modes{};
    modes[static_cast<size_t>(PrintParameter::Footer)] = SaveMode::Parameters;
    modes[static_cast<size_t>(PrintParameter::Imprint)] = SaveMode::Parameters;
    modes[static_cast<size_t>(PrintParameter::Place)] = SaveMode::Invoice;
    InvoicingParameters held = parameters();
    // held is updated in place to the values written, and the file is read back to confirm them.
    ASSERT_TRUE(savePrintValuesToParameters(folder(), values, modes, held).isEmpty());
    // Only the footer and imprint (mode and copy count Ile1) go to the parameters; the place,
    // marked for the invoice, does not.
    InvoicingParameters expected = parameters();
    expected.Stopka = QStringLiteral("Nowa stopka");
    expected.Nadruk = ImprintBoth;
    expected.Ile1 = QStringLiteral("7");
    EXPECT_EQ(readInvoicingParameters(folder()).parameters, expected);
    EXPECT_EQ(held, expected);
    EXPECT_EQ(modes[static_cast<size_t>(PrintParameter::Place)], SaveMode::Remember) << "every mode becomes remember";

    modes[static_cast<size_t>(PrintParameter::Place)] = SaveMode::Invoice;
    modes[static_cast<size_t>(PrintParameter::Description)] = SaveMode::Invoice;
    modes[static_cast<size_t>(PrintParameter::Issuer)] = SaveMode::NotChosen;
    modes[static_cast<size_t>(PrintParameter::Imprint)] = SaveMode::Parameters;
    // Only the place and description are marked for the invoice now; the footer was reset to
    // Remember by the parameters save, and the issuer is marked NotChosen.
    savePrintValuesToInvoice(program, d.number(), values, modes);
    const std::optional<store::Record> h = readInvoiceHeader(program, d.number());
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->text(QStringLiteral("BMIEJSCEWYST")), QStringLiteral("Nowe miejsce"));
    // The header's print flag takes values.description, which is false.
    EXPECT_FALSE(h->boolean(QStringLiteral("BZDARZOPISDRUK")));
    EXPECT_EQ(h->text(QStringLiteral("BKTOWYSTAWIA")), QString()) << "the name was not chosen for the invoice";
    EXPECT_EQ(h->text(QStringLiteral("BSTOPKA")), QString());
    EXPECT_EQ(h->money(QStringLiteral("BWARTbrut")), zl("122")) << "nothing else of the invoice changes";
    // The four that can go with an invoice are remembered from now on; the imprint keeps its mode.
    EXPECT_EQ(modes, (SaveModes{SaveMode::Remember, SaveMode::Remember, SaveMode::Remember, SaveMode::Remember,
                                SaveMode::Parameters}));

    modes[static_cast<size_t>(PrintParameter::Footer)] = SaveMode::Invoice;
    // Saving to A/2, which was never stored, throws rather than creating a header.
    EXPECT_THROW(savePrintValuesToInvoice(program, {QStringLiteral("A"), 2}, values, modes), store::StoreError);
}
