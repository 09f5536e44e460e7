/*
 * One reused dialog for printing one invoice. open builds it on first use or reuses the live one,
 * and the chosen invoice is then looked up. Each print parameter takes its value from its own
 * source: the invoice, the general invoicing parameters, or what this window last remembered. Each
 * parameter row has source buttons that choose where the value comes from, and save buttons that
 * write the shown value back to the invoice, the parameters or the window's remembered settings.
 * Settings are read from the company folder at start and remembered again on OK and on cancel. OK
 * lays out the invoice and hands the document to showPreview.
 */
#include "invoices/ui/invoice_print_dialog.h"

#include "invoices/invoice_details.h"
#include "invoices/invoice_printout.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace invoices::ui {

namespace {

const QString SourceInvoiceHint = QStringLiteral("Ustaw wg faktury");
const QString SourceParametersHint = QStringLiteral("Ustaw wg parametrów fakturowania");
const QString SourceLastTimeHint = QStringLiteral("Ustaw jak poprzednim razem w tym oknie");
const QString SaveInvoiceHint = QStringLiteral("Zapamiętaj parametr z wybraną fakturą");
const QString SaveParametersHint = QStringLiteral("Zapamiętaj parametr w parametrach ogólnych fakturowania");
const QString SaveRememberHint = QStringLiteral("Zapamietaj tylko stan tego okna");

size_t at(PrintParameter p)
{
    // The parameter's position in the sources_, saves_ and modes_ arrays.
    return static_cast<size_t>(p);
}

QString prefixOf(PrintParameter p)
{
    // Button names come from the parameters-source code with its last six characters removed, so
    // each row's buttons share one prefix.
    return sourceCode(p, PrintSource::Parameters).chopped(6); // "NazCzyPar" → "Naz"
}

QToolButton* smallButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                         bool checkable)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setFocusPolicy(Qt::NoFocus); // the fields are the tab stops; the buttons are for the mouse
    return b;
}

} // namespace

// Holds the single dialog. QPointer turns null when the dialog is destroyed, so open can tell a
// deleted dialog from a live one.
QPointer<TParQRFakt> TParQRFakt::instance_;

TParQRFakt::TParQRFakt(shell::Program& program, QWidget* parent)
    : shell::ui::PrintParametersDialog(parent), program_(program), folder_(program.state().CompanyFolder)
{
    setObjectName(QStringLiteral("TParQRFakt"));
    // The default preview; it can be replaced like the dialog's other hooks.
    showPreview = [this](const report::Document& document) { preview(document); };

    auto* heading = new QLabel(QStringLiteral("Drukowanie faktury"), this);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ID = shell::ui::upperEdit(this, QStringLiteral("ID"), SeriesWidth);
    NrFa = shell::ui::textEdit(this, QStringLiteral("NrFa"), 7);
    // The number field accepts 0 up to NumberCeiling.
    NrFa->setValidator(new QIntValidator(0, NumberCeiling, NrFa));
    shell::ui::fitDigits(NrFa, 8);
    ID->setMaximumWidth(fontMetrics().averageCharWidth() * 6);
    BitBtn1 = shell::ui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("Znajdź"));
    ParamOdb = shell::ui::textEdit(this, QStringLiteral("ParamOdb"), ReceiverWidth);

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Wybierz fakturę:"), this));
    choice->addWidget(new QLabel(QStringLiteral("ID"), this));
    choice->addWidget(ID);
    choice->addWidget(new QLabel(QStringLiteral("Numer"), this));
    choice->addWidget(NrFa);
    choice->addWidget(BitBtn1);
    choice->addStretch(1);

    auto* printGroup = new QGroupBox(QStringLiteral("Parametry druku faktury"), this);
    auto* grid = new QGridLayout(printGroup);
    ParamNaz = shell::ui::textEdit(printGroup, QStringLiteral("ParamNaz"), IssuerWidth);
    ParamMie = shell::ui::textEdit(printGroup, QStringLiteral("ParamMie"), PlaceWidth);
    ParamDru = new QCheckBox(QStringLiteral("Drukować opis zdarzenia gospodarczego"), printGroup);
    ParamDru->setObjectName(QStringLiteral("ParamDru"));
    ParamSto = shell::ui::textEdit(printGroup, QStringLiteral("ParamSto"), FooterWidth);
    ParamNaz->setMinimumWidth(fontMetrics().averageCharWidth() * 42);

    // Headings over the two groups of buttons.
    grid->addWidget(new QLabel(QStringLiteral("Ustaw wg"), printGroup), 0, 2, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Zapamiętaj"), printGroup), 0, 6, 1, 3, Qt::AlignCenter);
    grid->setColumnMinimumWidth(5, 8);

    const auto addButtons = [&](PrintParameter p, int row, QWidget* owner) {
        const QString prefix = prefixOf(p);
        // The imprint gets neither an invoice source nor an invoice save. Its row has only the
        // parameter and window buttons, and its invoice slots stay null.
        const bool fromInvoice = p != PrintParameter::Imprint;
        if (fromInvoice)
            sources_[at(p)][static_cast<size_t>(PrintSource::Invoice)] =
                smallButton(owner, prefix + QStringLiteral("CzyFak"), QStringLiteral("Fakt."), SourceInvoiceHint, true);
        sources_[at(p)][static_cast<size_t>(PrintSource::Parameters)] =
            smallButton(owner, prefix + QStringLiteral("CzyPar"), QStringLiteral("Param."), SourceParametersHint, true);
        sources_[at(p)][static_cast<size_t>(PrintSource::LastTime)] =
            smallButton(owner, prefix + QStringLiteral("CzyNie"), QStringLiteral("Okno"), SourceLastTimeHint, true);
        if (fromInvoice)
            saves_[at(p)][static_cast<size_t>(SaveMode::Invoice)] =
                smallButton(owner, prefix + QStringLiteral("ZapFak"), QStringLiteral("Fakt."), SaveInvoiceHint, false);
        saves_[at(p)][static_cast<size_t>(SaveMode::Parameters)] =
            smallButton(owner, prefix + QStringLiteral("ZapPar"), QStringLiteral("Param."), SaveParametersHint, false);
        saves_[at(p)][static_cast<size_t>(SaveMode::Remember)] =
            smallButton(owner, prefix + QStringLiteral("ZapNie"), QStringLiteral("Okno"), SaveRememberHint, false);
        const PrintSource sourceOrder[] = {PrintSource::Invoice, PrintSource::Parameters, PrintSource::LastTime};
        const SaveMode saveOrder[] = {SaveMode::Invoice, SaveMode::Parameters, SaveMode::Remember};
        // Source buttons go in columns 2 to 4 and save buttons in columns 6 to 8, in the same
        // order on every row, with column 5 as a spacer. A null slot leaves its cell empty, so the
        // imprint row's buttons start one column in.
        for (int i = 0; i < 3; ++i) {
            if (QToolButton* b = sources_[at(p)][static_cast<size_t>(sourceOrder[i])]) {
                grid->addWidget(b, row, 2 + i);
                connect(b, &QToolButton::clicked, this, [this, p, s = sourceOrder[i]] { sourceClicked(p, s); });
            }
            if (QToolButton* b = saves_[at(p)][static_cast<size_t>(saveOrder[i])]) {
                grid->addWidget(b, row, 6 + i);
                connect(b, &QToolButton::clicked, this, [this, p, m = saveOrder[i]] { saveClicked(p, m); });
            }
        }
    };
    grid->addWidget(new QLabel(QStringLiteral("Nazwisko i imię wystawiającego"), printGroup), 1, 0);
    grid->addWidget(ParamNaz, 1, 1);
    addButtons(PrintParameter::Issuer, 1, printGroup);
    grid->addWidget(new QLabel(QStringLiteral("Miejsce wystawiania"), printGroup), 2, 0);
    grid->addWidget(ParamMie, 2, 1);
    addButtons(PrintParameter::Place, 2, printGroup);
    grid->addWidget(ParamDru, 3, 0, 1, 2);
    addButtons(PrintParameter::Description, 3, printGroup);
    grid->addWidget(new QLabel(QStringLiteral("Treść stopki faktury"), printGroup), 4, 0);
    grid->addWidget(ParamSto, 4, 1);
    addButtons(PrintParameter::Footer, 4, printGroup);

    imprint_ = new ImprintGroup(printGroup);
    ImprintControls::operator=(*imprint_); // the group's controls under the dialog's own names
    grid->addWidget(imprint_, 5, 0, 3, 2);
    addButtons(PrintParameter::Imprint, 5, printGroup);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Pokaż"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(heading);
    layout->addLayout(choice);
    auto* receiver = new QHBoxLayout;
    receiver->addWidget(new QLabel(QStringLiteral("Nazwisko i imię odbierającego"), this));
    receiver->addWidget(ParamOdb, 1);
    layout->addLayout(receiver);
    layout->addWidget(printGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TParQRFakt::BitBtn1Click);
    connect(NrFa, &QLineEdit::editingFinished, this, [this] {
        // Leaving the number looks the invoice up, unless it is the one chosen already.
        if (!chosen_ || chosen_->series != ID->text() || chosen_->number != NrFa->text().toInt())
            BitBtn1Click();
    });
    connect(ButOK, &QPushButton::clicked, this, &TParQRFakt::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &TParQRFakt::ButANClick);
}

TParQRFakt* TParQRFakt::open(shell::Program& program, const InvoiceNumber& invoice, const QString& issuerBox,
                             QWidget* parent)
{
    // A dialog with a close pending counts as gone, so a new one is built and started from the
    // files. A live one only takes the new issuer text and invoice, and keeps its settings and the
    // receiver already typed.
    if (!instance_ || instance_->closeRequested()) {
        instance_ = new TParQRFakt(program, parent);
        instance_->start(invoice, issuerBox);
        instance_->adjustSize();
        // Only a newly built dialog is centred on the primary screen; a reused one stays where the
        // user left it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            instance_->move(screen->availableGeometry().center() - instance_->rect().center());
    } else {
        instance_->issuerBox_ = issuerBox;
        instance_->choose(invoice);
    }
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
    // The receiver field gets focus on every open, because it is usually the one field to fill
    // before printing.
    instance_->ParamOdb->setFocus();
    return instance_.data();
}

TParQRFakt* TParQRFakt::current()
{
    // Returns nothing while a close is pending, so callers do not act on a dialog that is going
    // away.
    return instance_ && !instance_->closeRequested() ? instance_.data() : nullptr;
}

void TParQRFakt::closeCurrent()
{
    if (TParQRFakt* dialog = current())
        dialog->close();
}

QToolButton* TParQRFakt::sourceButton(PrintParameter parameter, PrintSource source) const
{
    return sources_[at(parameter)][static_cast<size_t>(source)];
}

QToolButton* TParQRFakt::saveButton(PrintParameter parameter, SaveMode mode) const
{
    return saves_[at(parameter)][static_cast<size_t>(mode)];
}

void TParQRFakt::start(const InvoiceNumber& invoice, const QString& issuerBox)
{
    issuerBox_ = issuerBox;
    // The parameters are read first, because the print settings are prepared from them. A read
    // problem is only a warning, and the dialog goes on with what was read.
    const InvoicingParametersReading parameters = readInvoicingParameters(folder_);
    parameters_ = parameters.parameters;
    if (!parameters.problem.isEmpty())
        shell::ui::messages().warning(this, InvoicePrintCaption, parameters.problem);
    QString writeError;
    const InvoicePrintSettingsReading reading = prepareInvoicePrintSettings(folder_, parameters_, issuerBox_, &writeError);
    settings_ = reading.settings;
    // settingsBase_ keeps the settings as they were read, so rememberSave can compare the window's
    // changes against them.
    settingsBase_ = settings_;
    if (!writeError.isEmpty())
        shell::ui::messages().error(this, InvoicePrintCaption, writeError);
    // A write error and a read problem are reported separately, and neither one stops the dialog
    // from opening.
    if (!reading.problem.isEmpty())
        shell::ui::messages().warning(this, InvoicePrintCaption, reading.problem);
    if (const std::optional<store::Record> header = readInvoiceHeader(program_, invoice))
        ParamOdb->setText(initialReceiver(program_, *header));
    // The buttons are pressed from settings_ before the lookup. The lookup's applySources then
    // fills the fields from those same settings.
    pressSourceButtons();
    ID->setText(invoice.series);
    NrFa->setText(QString::number(invoice.number));
    BitBtn1Click();
}

void TParQRFakt::choose(const InvoiceNumber& invoice)
{
    ID->setText(invoice.series);
    NrFa->setText(QString::number(invoice.number));
    BitBtn1Click();
}

void TParQRFakt::BitBtn1Click()
{
    // A number field that is not digits reads as 0.
    const InvoiceNumber typed{ID->text(), NrFa->text().toInt()};
    InvoiceSearch search;
    try {
        search = findInvoiceOrNearest(program_, typed);
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, InvoicePrintCaption, e.message());
        return;
    }
    // When the exact invoice is missing, the user is told, and the nearest invoice found is shown
    // in the fields instead. With none found, chosen_ is cleared, and both OK and saving to the
    // invoice will refuse.
    if (!search.exact)
        shell::ui::messages().information(this, InvoicePrintCaption, InvoiceNotFoundMessage);
    chosenHeader_ = search.header;
    if (search.header) {
        chosen_ = invoiceKeyOf(*search.header);
        ID->setText(chosen_->series);
        NrFa->setText(QString::number(chosen_->number));
    } else {
        chosen_.reset();
    }
    // Applied again on every lookup, so values sourced from the invoice follow the invoice just
    // chosen.
    applySources();
}

void TParQRFakt::pressSourceButtons()
{
    // Makes the buttons mirror settings_. For each parameter only the button of its source is
    // down, and all of them are up when the source has no button, such as None.
    for (PrintParameter p : AllPrintParameters)
        for (PrintSource s : {PrintSource::Invoice, PrintSource::Parameters, PrintSource::LastTime})
            if (QToolButton* b = sourceButton(p, s))
                b->setChecked(settings_.source(p) == s);
}

void TParQRFakt::sourceClicked(PrintParameter parameter, PrintSource source)
{
    QToolButton* clicked = sourceButton(parameter, source);
    // The name's buttons may all be up; of the others one is always down.
    PrintSource chosen = source;
    // A click on the button already down unchecks it. The issuer may then be left with no source;
    // any other parameter has its button pressed back and keeps that source.
    if (!clicked->isChecked()) {
        if (parameter == PrintParameter::Issuer)
            chosen = PrintSource::None;
        else
            clicked->setChecked(true);
    }
    settings_.setSource(parameter, chosen);
    pressSourceButtons();
    applySources();
}

void TParQRFakt::applySources()
{
    // The values on screen are the starting point. applyPrintSources may replace each of them
    // according to its source, the chosen header and the issuer box.
    InvoicePrintValues values = shown();
    applyPrintSources(values, settings_, parameters_, chosenHeader_, issuerBox_);
    setValues(values);
}

void TParQRFakt::setValues(const InvoicePrintValues& v)
{
    ParamNaz->setText(v.issuer);
    ParamMie->setText(v.place);
    ParamDru->setChecked(v.description);
    ParamSto->setText(v.footer);
    imprint_->setChoice(v.imprint);
}

InvoicePrintValues TParQRFakt::shown() const
{
    InvoicePrintValues v;
    v.issuer = ParamNaz->text();
    v.place = ParamMie->text();
    v.description = ParamDru->isChecked();
    v.footer = ParamSto->text();
    v.imprint = imprint_->choice();
    return v;
}

void TParQRFakt::saveClicked(PrintParameter parameter, SaveMode mode)
{
    // The mode is recorded before saving and stays recorded even when the save fails. Every save
    // receives all of modes_, not just this parameter's.
    modes_[at(parameter)] = mode;
    const InvoicePrintValues values = shown();
    try {
        switch (mode) {
        case SaveMode::Remember:
            rememberSave();
            break;
        case SaveMode::Parameters: {
            const QString error = savePrintValuesToParameters(folder_, values, modes_, parameters_);
            if (!error.isEmpty()) {
                shell::ui::messages().error(this, InvoicePrintCaption, error);
                return;
            }
            // Only a save without error is announced; an error returns before the signal.
            emit invoicingParametersSaved();
            break;
        }
        case SaveMode::Invoice: {
            if (!chosen_) {
                shell::ui::messages().error(this, InvoicePrintCaption,
                                            missingInvoiceMessage({ID->text(), NrFa->text().toInt()}));
                return;
            }
            savePrintValuesToInvoice(program_, *chosen_, values, modes_);
            // The header is read again so that later invoice sources see what was just saved.
            chosenHeader_ = readInvoiceHeader(program_, *chosen_);
            emit invoiceChanged(*chosen_);
            break;
        }
        // NotChosen saves nothing.
        case SaveMode::NotChosen: break;
        }
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, InvoicePrintCaption, e.message());
    }
}

bool TParQRFakt::rememberSave()
{
    const QString before = issuerBox_;
    const QString error = rememberPrintValues(folder_, shown(), modes_, settingsBase_, settings_, issuerBox_);
    // rememberPrintValues may change the issuer box. The change is announced to the opener even
    // when an error is also reported below.
    if (issuerBox_ != before)
        emit issuerRemembered(issuerBox_);
    if (!error.isEmpty()) {
        shell::ui::messages().error(this, InvoicePrintCaption, error);
        return false;
    }
    return true;
}

void TParQRFakt::ButOKClick()
{
    // The window's state is remembered first, so it is kept even if printing is then refused. A
    // failure is shown but does not stop the preview.
    rememberSave();
    if (!chosen_) {
        shell::ui::messages().error(this, InvoicePrintCaption, missingInvoiceMessage({ID->text(), NrFa->text().toInt()}));
        return;
    }
    report::Document document;
    try {
        const InvoicePrintValues values = shown();
        // Any failure in checking or laying out stops the preview with a message. The catches go
        // from the store and catalogue errors to any std::exception.
        checkInvoicePrintValues(values);
        document = layoutInvoice(program_, *chosen_, values, ParamOdb->text());
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        return;
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, InvoicePrintCaption, e.message());
        return;
    } catch (const std::exception& e) {
        shell::ui::messages().error(this, InvoicePrintCaption, QString::fromUtf8(e.what()));
        return;
    }
    showPreview(document);
}

void TParQRFakt::ButANClick()
{
    reject();
}

void TParQRFakt::reject()
{
    // Cancel, through the button or Escape, also remembers the window's state before the dialog
    // closes.
    rememberSave();
    PrintParametersDialog::reject();
}

} // namespace invoices::ui
