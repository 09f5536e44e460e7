// The invoice print dialog worked as a user works it: it opens on the list's invoice with the
// values of the sources the settings file names (and creates the file), the source buttons take
// other values, the save buttons put them into the invoicing parameters, the invoice or the
// settings file, "&Pokaż" previews what the dialog shows, "Znajdź" moves to the nearest invoice,
// and a damaged settings file gives a message and the defaults.

#include "invoices/invoice_details.h"
#include "invoices/invoice_print_fixture.h"
#include "invoices/invoice_printout.h"
#include "invoices/ui/invoice_print_dialog.h"
#include "report/text_form.h"
#include "shell/code_page_1250.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

using namespace invoices;
using invoices::ui::TParQRFakt;

namespace {

// Each test starts with two stored invoices and an invoicing parameters file. A/12 has its header
// print fields filled, and B/3 has only an issuer. The parameters' values differ from both
// invoices, so every text the dialog shows tells which source it came from.
class InvoicePrintDialog : public InvoicePrintTest {
protected:
    // Tests read its shown list for the messages the dialog put up, and check that there were none
    // or exactly one.
    MessageRecorder recorder;
    // Filled by the showPreview hook set in openOn, one document per preview, so a test can read
    // what "&Pokaż" would have shown.
    std::vector<report::Document> previews;

    void SetUp() override
    {
        // The base setup runs first, since the stores below and folder() go through its program.
        InvoicePrintTest::SetUp();
        // Invoice A/12's header gets its own issuer, place, footer and event description, all
        // unlike the parameters' values. The opening test can then tell the invoice source from
        // the parameters source.
        InvoiceDraft a = simpleInvoice(QStringLiteral("A"), 12);
        store::Record& h = a.header();
        h.setText(QStringLiteral("BKTOWYSTAWIA"), QStringLiteral("Zofia Wiśniewska"));
        h.setText(QStringLiteral("BMIEJSCEWYST"), QStringLiteral("Radom"));
        h.setText(QStringLiteral("BSTOPKA"), QStringLiteral("Stopka z faktury"));
        h.setText(QStringLiteral("BODB"), QStringLiteral("KOWAL"));
        h.setText(QStringLiteral("BZDARZOPIS"), QStringLiteral("Sprzedaż mebli"));
        // With this set, ParamDru starts checked when the dialog opens on A/12.
        h.setBoolean(QStringLiteral("BZDARZOPISDRUK"), true);
        store(a);
        // B/3 lets the find test ask for the missing B/1 and land on B/3. Its issuer differs from
        // A's, which shows that the fields follow the chosen invoice.
        InvoiceDraft b = simpleInvoice(QStringLiteral("B"), 3);
        b.header().setText(QStringLiteral("BKTOWYSTAWIA"), QStringLiteral("Marek Wiśniewski"));
        store(b);
        InvoicingParameters p;
        p.Wystawia = QStringLiteral("Osoba z parametrów");
        p.Miejsce = QStringLiteral("Kozienice");
        p.Stopka = QStringLiteral("Stopka z parametrów");
        // The imprint's default source is these parameters: ImprintNone with Ile1 "3" opens the
        // dialog with ParamNadBez checked and ParamNadBezIle at 3.
        p.Nadruk = ImprintNone;
        p.Ile1 = QStringLiteral("3");
        // An empty result counts as no error; the ASSERT ends the setup, and so the test, if
        // writing failed.
        ASSERT_TRUE(writeInvoicingParameters(folder(), p).isEmpty());
    }

    void TearDown() override
    {
        // TParQRFakt::open hands back the same dialog when called again, as the find test shows,
        // so it is closed here to keep one test's dialog out of the next. processEvents lets the
        // events queued by the close run first.
        TParQRFakt::closeCurrent();
        QApplication::processEvents();
    }

    QString folder() { return program.state().CompanyFolder; }

    // Reads a settings file as code page 1250 text and splits it into lines. An unreadable or
    // missing file gives an empty list, so comparing it against expected lines fails.
    QStringList fileLines(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = shell::fromCodePage1250(f.readAll()).split(QLatin1Char('\n'));
        // Each line, the last included, ends with '\n', so the split leaves one empty element at
        // the end; dropping it makes a twelve-line file give twelve entries.
        lines.removeLast();
        return lines;
    }

    TParQRFakt* openOn(const InvoiceNumber& number)
    {
        // The third argument is the name written first into a newly created settings file, and it
        // is what the LastTime source gives the issuer.
        TParQRFakt* dialog = TParQRFakt::open(program, number, QStringLiteral("Jan Wystawca"), nullptr);
        dialog->showPreview = [this](const report::Document& d) { previews.push_back(d); };
        return dialog;
    }

    void click(QToolButton* button)
    {
        // A missing button fails the test and skips the click. An ASSERT returns only from this
        // helper, so the calling test carries on.
        ASSERT_NE(button, nullptr);
        button->click();
    }
};

} // namespace

TEST_F(InvoicePrintDialog, OpensOnTheInvoiceWithTheDefaultSourcesAndCreatesTheSettingsFile)
{
    // No settings file exists yet, so opening creates one.
    TParQRFakt* dialog = openOn({QStringLiteral("A"), 12});
    checkOpeningSize(dialog, QStringLiteral("invoice_print_parameters"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parametry wydruku"));
    // A clean open puts up no message.
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_EQ(dialog->ID->text(), QStringLiteral("A"));
    EXPECT_EQ(dialog->NrFa->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog->ParamOdb->text(), QStringLiteral("Jan Kowalski")) << "the catalogued buyer's receiving person";
    // The first four from the invoice, the imprint from the invoicing parameters.
    EXPECT_EQ(dialog->ParamNaz->text(), QStringLiteral("Zofia Wiśniewska"));
    EXPECT_EQ(dialog->ParamMie->text(), QStringLiteral("Radom"));
    EXPECT_TRUE(dialog->ParamDru->isChecked());
    EXPECT_EQ(dialog->ParamSto->text(), QStringLiteral("Stopka z faktury"));
    EXPECT_TRUE(dialog->ParamNadBez->isChecked());
    EXPECT_EQ(dialog->ParamNadBezIle->value(), 3);
    EXPECT_FALSE(dialog->ParamNadOdz->isVisible());
    EXPECT_TRUE(dialog->sourceButton(PrintParameter::Issuer, PrintSource::Invoice)->isChecked());
    EXPECT_TRUE(dialog->sourceButton(PrintParameter::Imprint, PrintSource::Parameters)->isChecked());
    // The imprint has no invoice source, so asking for that button gives null.
    EXPECT_EQ(dialog->sourceButton(PrintParameter::Imprint, PrintSource::Invoice), nullptr);
    EXPECT_EQ(dialog->sourceButton(PrintParameter::Footer, PrintSource::LastTime)->toolTip(),
              QStringLiteral("Ustaw jak poprzednim razem w tym oknie"));
    // The created file holds twelve lines. The first is the name passed to open, the place and
    // footer lines hold the parameters' values rather than the invoice's, and "NadBez" and "3"
    // match the imprint shown.
    EXPECT_EQ(fileLines(invoicePrintSettingsPath(folder())),
              (QStringList{"Jan Wystawca", "NazCzyFak", "Kozienice", "MieCzyFak", "DruNie", "DruCzyFak",
                           "Stopka z parametrów", "StoCzyFak", "NadBez", "3", "0", "NadCzyPar"}));
    // The focus starts in ParamOdb.
    EXPECT_EQ(QApplication::focusWidget(), dialog->ParamOdb);
}

TEST_F(InvoicePrintDialog, SourceButtonsTakeTheirValuesAndTheNamesButtonsMayAllBeUp)
{
    TParQRFakt* dialog = openOn({QStringLiteral("A"), 12});
    // The Parameters source puts "Kozienice" into the place and raises the invoice button, so the
    // place's sources exclude each other.
    click(dialog->sourceButton(PrintParameter::Place, PrintSource::Parameters));
    EXPECT_EQ(dialog->ParamMie->text(), QStringLiteral("Kozienice"));
    EXPECT_FALSE(dialog->sourceButton(PrintParameter::Place, PrintSource::Invoice)->isChecked());
    // Clicking the button that is down leaves it down, so the place always keeps one source.
    click(dialog->sourceButton(PrintParameter::Place, PrintSource::Parameters));
    EXPECT_TRUE(dialog->sourceButton(PrintParameter::Place, PrintSource::Parameters)->isChecked())
        << "one of the place's sources stays down";
    click(dialog->sourceButton(PrintParameter::Issuer, PrintSource::LastTime));
    EXPECT_EQ(dialog->ParamNaz->text(), QStringLiteral("Jan Wystawca"));
    // Unlike the place, a second click raises the issuer's LastTime button and leaves no issuer
    // source down.
    click(dialog->sourceButton(PrintParameter::Issuer, PrintSource::LastTime));
    for (PrintSource s : {PrintSource::Invoice, PrintSource::Parameters, PrintSource::LastTime})
        EXPECT_FALSE(dialog->sourceButton(PrintParameter::Issuer, s)->isChecked());
    retype(dialog->ParamNaz, QStringLiteral("Ktokolwiek"));
    // BitBtn1Click reloads the sources, as the find test shows, yet a name with no source keeps
    // the typed text.
    dialog->BitBtn1Click();
    EXPECT_EQ(dialog->ParamNaz->text(), QStringLiteral("Ktokolwiek")) << "a name without a source stays as typed";

    // ButANClick still writes the settings file, with the same twelve lines.
    dialog->ButANClick();
    const QStringList lines = fileLines(invoicePrintSettingsPath(folder()));
    ASSERT_EQ(lines.size(), 12);
    // The name's source line is written empty when no source is down.
    EXPECT_EQ(lines[1], QString()) << "no source for the name";
    EXPECT_EQ(lines[3], QStringLiteral("MieCzyPar"));
}

TEST_F(InvoicePrintDialog, SaveButtonsPutTheValuesWhereTheySayAndPokazPreviewsWhatTheDialogShows)
{
    TParQRFakt* dialog = openOn({QStringLiteral("A"), 12});
    QString remembered;
    bool parametersSaved = false;
    // Both signals are caught so the test can see which saves and previews emitted them.
    QObject::connect(dialog, &TParQRFakt::issuerRemembered, [&](const QString& name) { remembered = name; });
    QObject::connect(dialog, &TParQRFakt::invoicingParametersSaved, [&] { parametersSaved = true; });

    // The footer into the invoicing parameters: the next new invoice takes it.
    retype(dialog->ParamSto, QStringLiteral("Nowa stopka"));
    // Saving the footer to the parameters emits invoicingParametersSaved and changes only Stopka
    // in the parameters file.
    click(dialog->saveButton(PrintParameter::Footer, SaveMode::Parameters));
    EXPECT_TRUE(parametersSaved);
    const InvoicingParameters saved = readInvoicingParameters(folder()).parameters;
    EXPECT_EQ(saved.Stopka, QStringLiteral("Nowa stopka"));
    EXPECT_EQ(saved.Miejsce, QStringLiteral("Kozienice")) << "only the footer was saved there";

    // The place with the invoice.
    retype(dialog->ParamMie, QStringLiteral("Warszawa"));
    // Saving the place with the invoice writes BMIEJSCEWYST into A/12's header and leaves BSTOPKA
    // as it was.
    click(dialog->saveButton(PrintParameter::Place, SaveMode::Invoice));
    const std::optional<store::Record> header = readInvoiceHeader(program, {QStringLiteral("A"), 12});
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->text(QStringLiteral("BMIEJSCEWYST")), QStringLiteral("Warszawa"));
    EXPECT_EQ(header->text(QStringLiteral("BSTOPKA")), QStringLiteral("Stopka z faktury"));

    // Two copies with "Oryginał / Kopia", the event description off, then "&Pokaż".
    dialog->ParamNadRaz->click();
    dialog->ParamNadRazIle->setValue(2);
    dialog->ParamDru->setChecked(false);
    retype(dialog->ParamNaz, QStringLiteral("Zofia W."));
    retype(dialog->ParamOdb, QStringLiteral("Jan K."));
    // ButOK previews through the hook, and each copy repeats the place line, the names and the
    // footer.
    dialog->ButOK->click();
    ASSERT_EQ(previews.size(), 1u);
    const report::Document& printed = previews.front();
    EXPECT_EQ(printed.title, QStringLiteral("Faktura VAT nr A/12/2026"));
    EXPECT_EQ(printed.pageCount(), 2);
    const QString text = report::textForm(printed);
    EXPECT_EQ(text.count(QStringLiteral("Oryginał / Kopia")), 2);
    // The preview prints the place the dialog shows, "Warszawa", not the header's original
    // "Radom".
    EXPECT_EQ(text.count(QStringLiteral("Radom, 05.03.2026")), 0);
    EXPECT_EQ(text.count(QStringLiteral("Warszawa, 05.03.2026")), 2);
    EXPECT_EQ(text.count(QStringLiteral("Wystawił: Zofia W. | Odebrał: Jan K.")), 2);
    EXPECT_EQ(text.count(QStringLiteral("\nNowa stopka\n")), 2);
    // ParamDru was unchecked, so the event description is left out even though the header asks for
    // it.
    EXPECT_FALSE(text.contains(QStringLiteral("Opis zdarzenia")));

    // Every save left the modes on remember, so "&Pokaż" kept all five for next time.
    EXPECT_EQ(remembered, QStringLiteral("Zofia W."));
    // The file now holds what the dialog showed: the typed issuer and place, the new footer, and
    // "NadRaz" with 2.
    EXPECT_EQ(fileLines(invoicePrintSettingsPath(folder())),
              (QStringList{"Zofia W.", "NazCzyFak", "Warszawa", "MieCzyFak", "DruNie", "DruCzyFak", "Nowa stopka",
                           "StoCzyFak", "NadRaz", "2", "0", "NadCzyPar"}));
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open after the preview";
}

TEST_F(InvoicePrintDialog, FindingAMissingNumberMovesToTheNearestInvoice)
{
    TParQRFakt* dialog = openOn({QStringLiteral("A"), 12});
    // B/1 does not exist, and B/3 is the next stored number in series B.
    retype(dialog->ID, QStringLiteral("B"));
    retype(dialog->NrFa, QStringLiteral("1"));
    dialog->BitBtn1Click();
    // One message reports the miss, and the fields move to B/3 with that invoice's sources.
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Nie znaleziono faktury o podanym numerze !!! Ustawiam się na następnej najbliższej"));
    EXPECT_EQ(dialog->ID->text(), QStringLiteral("B"));
    EXPECT_EQ(dialog->NrFa->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->ParamNaz->text(), QStringLiteral("Marek Wiśniewski")) << "the sources follow the chosen invoice";
    dialog->ButOK->click();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews.front().title, QStringLiteral("Faktura VAT nr B/3/2026"));

    // The list opens it again on another invoice: the same dialog, on that invoice.
    EXPECT_EQ(TParQRFakt::open(program, {QStringLiteral("A"), 12}, QStringLiteral("Jan Wystawca"), nullptr), dialog);
    EXPECT_EQ(dialog->ID->text(), QStringLiteral("A"));
    EXPECT_EQ(dialog->NrFa->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog->ParamNaz->text(), QStringLiteral("Zofia Wiśniewska"));
}

TEST_F(InvoicePrintDialog, ADamagedSettingsFileGivesAMessageAndTheDefaults)
{
    {
        // The bytes are written raw, with no code page conversion.
        QFile f(invoicePrintSettingsPath(folder()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A place source that is no source, and the imprint lines missing.
        f.write("Jan Wystawca\nNazCzyPar\nOstrowiec\nMieCzyCos\nDruTak\nDruCzyNie\nStopka\nStoCzyNie\n");
    }
    TParQRFakt* dialog = openOn({QStringLiteral("A"), 12});
    // One message names the file and its fourth line, which holds the place source "MieCzyCos".
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_TRUE(recorder.shown.back().text.contains(QStringLiteral("ParamFaktDruk.par")));
    EXPECT_TRUE(recorder.shown.back().text.contains(QStringLiteral("wiersz 4")));
    // What read stays: the name from the parameters, the description and footer as last time.
    EXPECT_EQ(dialog->ParamNaz->text(), QStringLiteral("Osoba z parametrów"));
    EXPECT_TRUE(dialog->ParamDru->isChecked());
    EXPECT_EQ(dialog->ParamSto->text(), QStringLiteral("Stopka"));
    // The place's source and the imprint take the defaults: the invoice, and the parameters.
    EXPECT_EQ(dialog->ParamMie->text(), QStringLiteral("Radom"));
    EXPECT_TRUE(dialog->ParamNadBez->isChecked());
    EXPECT_EQ(dialog->ParamNadBezIle->value(), 3);
}

TEST_F(InvoicePrintDialog, TheImprintGroupIsWalkedWithTabAndShowsTheCountOfItsMode)
{
    TParQRFakt* dialog = openOn({QStringLiteral("A"), 12});
    // Focus and Tab only act in the active window, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return dialog->isActiveWindow(); }));
    dialog->ParamSto->setFocus();
    // From the footer, Tab passes the imprint group at ParamNadRaz, then the visible count
    // ParamNadBezIle, then ButOK. The hidden ParamNadRazIle is skipped.
    EXPECT_EQ(tabWalk(4).join(QLatin1Char(' ')).toStdString(), "ParamSto ParamNadRaz ParamNadBezIle ButOK");
    EXPECT_FALSE(dialog->ParamNadRazIle->isVisible());

    // The other mode shows its own count, as it was when the dialog was made.
    dialog->ParamNadRaz->click();
    EXPECT_TRUE(dialog->ParamNadRazIle->isVisible());
    EXPECT_FALSE(dialog->ParamNadBezIle->isVisible());
    // After the switch, the imprint reads ImprintBoth with 2 copies. Both counts after it stay at
    // 1, the values they had at creation.
    EXPECT_EQ(dialog->shown().imprint, (ImprintChoice{ImprintBoth, 2, 1, 1}));
}
