/*
 * Builds the invoicing parameters dialog from three groups of controls (the invoice check boxes,
 * the print parameters with the imprint group, and the net or gross price entry of the catalogue)
 * above a save and cancel row. Each time the dialog is shown it reads the parameters again through
 * prepareInvoicingParameters, fills the controls from them and disables "&Zapisz". Any later edit
 * enables it again. setControls and shown convert in opposite directions through
 * InvoicingParameterChoices. "&Zapisz" saves what the controls hold over the values read at show
 * time and closes the dialog only when the save reports no error.
 */
#include "invoices/ui/invoicing_parameters_dialog.h"

#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace invoices::ui {

namespace {

const QString Quote = QStringLiteral("\"");

// Gives each check box its field's name as its object name, as the line edits and buttons get
// theirs.
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TFoParamFakt::TFoParamFakt(const QString& companyFolder, QWidget* parent) : QDialog(parent), folder_(companyFolder)
{
    setObjectName(QStringLiteral("TFoParamFakt"));
    setWindowTitle(InvoicingParametersCaption);
    auto* top = new QVBoxLayout(this);

    auto* invoiceGroup = new QGroupBox(QStringLiteral("Parametry faktury"), this);
    auto* invoiceLayout = new QVBoxLayout(invoiceGroup);
    ParamZap = checkBox(invoiceGroup, QStringLiteral("ParamZap"), QStringLiteral("Automatycznie wypełniac pole ") + Quote
                                                                       + QStringLiteral("Zapłacono") + Quote);
    ParamVAT = checkBox(invoiceGroup, QStringLiteral("ParamVAT"), QStringLiteral("Domyślnie nie księgować do rejestru sprzedaży"));
    invoiceLayout->addWidget(ParamZap);
    invoiceLayout->addWidget(ParamVAT);
    top->addWidget(invoiceGroup);

    auto* printGroup = new QGroupBox(QStringLiteral("Parametry druku faktury"), this);
    auto* printLayout = new QGridLayout(printGroup);
    ParamNaz = shell::ui::textEdit(printGroup, QStringLiteral("ParamNaz"), IssuerWidth);
    ParamMie = shell::ui::textEdit(printGroup, QStringLiteral("ParamMie"), PlaceWidth);
    ParamDru = checkBox(printGroup, QStringLiteral("ParamDru"), QStringLiteral("Drukować opis zdarzenia gospodarczego"));
    ParamSto = shell::ui::textEdit(printGroup, QStringLiteral("ParamSto"), FooterWidth);
    // Makes the issuer field about 42 average characters wide, whatever IssuerWidth limits its
    // length to.
    ParamNaz->setMinimumWidth(fontMetrics().averageCharWidth() * 42);
    printLayout->addWidget(new QLabel(QStringLiteral("Nazwisko i imię wystawiającego"), printGroup), 0, 0);
    printLayout->addWidget(ParamNaz, 0, 1);
    printLayout->addWidget(new QLabel(QStringLiteral("Miejsce wystawiania"), printGroup), 1, 0);
    printLayout->addWidget(ParamMie, 1, 1);
    printLayout->addWidget(ParamDru, 2, 0, 1, 2);
    printLayout->addWidget(new QLabel(QStringLiteral("Treść stopki faktury"), printGroup), 3, 0);
    printLayout->addWidget(ParamSto, 3, 1);

    imprint_ = new ImprintGroup(printGroup);
    // This must follow the creation of the group, because the dialog's imprint names are filled
    // from it.
    ImprintControls::operator=(*imprint_); // the group's controls under the dialog's own names
    printLayout->addWidget(imprint_, 4, 0, 1, 2);
    top->addWidget(printGroup);

    auto* catalogueGroup = new QGroupBox(QStringLiteral("Parametry katalogu towarów/usług"), this);
    auto* catalogueLayout = new QVBoxLayout(catalogueGroup);
    Netto = new QRadioButton(QStringLiteral("wprowadzanie w cenach netto"), catalogueGroup);
    Netto->setObjectName(QStringLiteral("Netto"));
    Brutto = new QRadioButton(QStringLiteral("wprowadzanie w cenach brutto"), catalogueGroup);
    Brutto->setObjectName(QStringLiteral("Brutto"));
    catalogueLayout->addWidget(Netto);
    catalogueLayout->addWidget(Brutto);
    top->addWidget(catalogueGroup);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Zapisz"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    // The values at creation: "NadRaz" with 2 copies, "NadOdz" 1 and 1, prices entered net.
    setControls(parametersFrom(InvoicingParameterChoices()));

    // The connections are made after the first fill. Only the check boxes and radio buttons fire
    // here when filled by code, since textEdited fires only on typing; filling_ covers those.
    for (QCheckBox* box : {ParamZap, ParamVAT, ParamDru})
        connect(box, &QCheckBox::toggled, this, &TFoParamFakt::changed);
    for (QLineEdit* edit : {ParamNaz, ParamMie, ParamSto})
        connect(edit, &QLineEdit::textEdited, this, &TFoParamFakt::changed);
    connect(imprint_, &ImprintGroup::edited, this, &TFoParamFakt::changed);
    for (QRadioButton* price : {Netto, Brutto})
        connect(price, &QRadioButton::toggled, this, &TFoParamFakt::changed);
    connect(ButOK, &QPushButton::clicked, this, &TFoParamFakt::ButOKClick);
    // Cancelling closes the dialog without writing anything.
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets filling_ while it fills, so that the toggled signals caused by setChecked do not enable
// "&Zapisz" through changed().
void TFoParamFakt::setControls(const InvoicingParameters& parameters)
{
    filling_ = true;
    const InvoicingParameterChoices c = choicesFrom(parameters);
    (c.pricesGross ? Brutto : Netto)->setChecked(true);
    ParamNaz->setText(c.issuer);
    ParamMie->setText(c.place);
    ParamZap->setChecked(c.fillPaid);
    ParamDru->setChecked(c.printEvent);
    ParamSto->setText(c.footer);
    ParamVAT->setChecked(c.notToRegister);
    imprint_->setChoice({c.imprint, c.copies, c.originals, c.separateCopies});
    filling_ = false;
}

// Gives the prices as gross only when "Brutto" is checked, so with neither checked they count as
// net.
InvoicingParameters TFoParamFakt::shown() const
{
    InvoicingParameterChoices c;
    c.pricesGross = Brutto->isChecked();
    c.issuer = ParamNaz->text();
    c.place = ParamMie->text();
    c.fillPaid = ParamZap->isChecked();
    c.printEvent = ParamDru->isChecked();
    c.footer = ParamSto->text();
    c.notToRegister = ParamVAT->isChecked();
    const ImprintChoice imprint = imprint_->choice();
    c.imprint = imprint.mode;
    c.copies = imprint.copies;
    c.originals = imprint.originals;
    c.separateCopies = imprint.separateCopies;
    return parametersFrom(c);
}

void TFoParamFakt::changed()
{
    if (!filling_)
        ButOK->setEnabled(true);
}

// Runs on every show, so a dialog shown again starts from the file rather than from its last
// edits.
void TFoParamFakt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QString error;
    const InvoicingParametersReading reading = prepareInvoicingParameters(folder_, &error);
    // Kept as the base that ButOKClick passes to the save together with the wanted values.
    read_ = reading.parameters;
    setControls(read_);
    // Disabled after the fill, because nothing is changed yet; the first user edit enables it.
    ButOK->setEnabled(false);
    // A reading problem is only a warning and the error is separate, so both messages may appear
    // one after the other.
    if (!reading.problem.isEmpty())
        shell::ui::messages().warning(this, InvoicingParametersCaption, reading.problem);
    if (!error.isEmpty())
        shell::ui::messages().error(this, InvoicingParametersCaption, error);
}

// On a failed save the dialog stays open with the user's values, so the user can try again or
// cancel.
void TFoParamFakt::ButOKClick()
{
    InvoicingParameters wanted = shown();
    // Passes both the values read when the dialog was shown and the ones it shows; the save puts
    // the changes over the former.
    const QString error = saveInvoicingParameters(folder_, read_, wanted);
    if (!error.isEmpty()) {
        shell::ui::messages().error(this, InvoicingParametersCaption, error);
        return;
    }
    accept();
}

} // namespace invoices::ui
