/*
 * Edits the invoicing parameters of one company folder in a modal dialog. Each time the dialog is
 * shown, showEvent reads the parameters again into read_, fills the controls through setControls
 * and disables the save button. Later edits enable it again through changed, while the filling_
 * flag keeps setControls' own signals from counting as edits. Controls and parameters pass through
 * InvoicingParameterChoices both ways: choicesFrom unpacks the parameters for setControls, and
 * shown() packs the controls and turns them back with parametersFrom. Saving writes shown() over
 * read_, and the dialog closes only when the save reports no error.
 */
#include "invoices/ui/fo_param_fakt.h"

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
#include <QSpinBox>
#include <QVBoxLayout>

namespace invoices::ui {

namespace {

// Puts the quote marks around the quoted words in the captions below, such as the "Zapłacono" of
// ParamZap and the imprint modes.
const QString Quote = QStringLiteral("\"");

// A copy-count spin box limited to lowest … MostCopies; only the separate copies' box takes 0 as
// its lowest, every other count takes 1.
QSpinBox* countField(QWidget* parent, const QString& name, int lowest)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(lowest, MostCopies);
    return spin;
}

// A check box carrying an object name, like every control in the dialog, so it can be found by
// name.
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
    // Widens the issuer field to about 42 average characters of the dialog's font, whatever width
    // textEdit gave it.
    ParamNaz->setMinimumWidth(fontMetrics().averageCharWidth() * 42);
    printLayout->addWidget(new QLabel(QStringLiteral("Nazwisko i imię wystawiającego"), printGroup), 0, 0);
    printLayout->addWidget(ParamNaz, 0, 1);
    printLayout->addWidget(new QLabel(QStringLiteral("Miejsce wystawiania"), printGroup), 1, 0);
    printLayout->addWidget(ParamMie, 1, 1);
    printLayout->addWidget(ParamDru, 2, 0, 1, 2);
    printLayout->addWidget(new QLabel(QStringLiteral("Treść stopki faktury"), printGroup), 3, 0);
    printLayout->addWidget(ParamSto, 3, 1);

    auto* imprintGroup = new QGroupBox(QStringLiteral("Nadruk na fakturze"), printGroup);
    auto* imprint = new QGridLayout(imprintGroup);
    ParamNadRaz = new QRadioButton(QStringLiteral("Do wykreślenia ") + Quote + QStringLiteral("oryginał/kopia") + Quote, imprintGroup);
    ParamNadRaz->setObjectName(QStringLiteral("ParamNadRaz"));
    ParamNadRazIle = countField(imprintGroup, QStringLiteral("ParamNadRazIle"), 1);
    ParamNadBez = new QRadioButton(QStringLiteral("Bez nadruku"), imprintGroup);
    ParamNadBez->setObjectName(QStringLiteral("ParamNadBez"));
    ParamNadBezIle = countField(imprintGroup, QStringLiteral("ParamNadBezIle"), 1);
    ParamNadOdz = new QRadioButton(QStringLiteral("Oddzielnie ") + Quote + QStringLiteral("oryginał") + Quote + QStringLiteral(" i ")
                                       + Quote + QStringLiteral("kopia") + Quote,
                                   imprintGroup);
    ParamNadOdz->setObjectName(QStringLiteral("ParamNadOdz"));
    ParamNadOdzIleO = countField(imprintGroup, QStringLiteral("ParamNadOdzIleO"), 1);
    ParamNadOdzIleK = countField(imprintGroup, QStringLiteral("ParamNadOdzIleK"), 0);
    // Shows the sum of the separate originals and copies, kept up to date by modeChosen.
    ParamNadOdzIleSum = new QLabel(imprintGroup);
    ParamNadOdzIleSum->setObjectName(QStringLiteral("ParamNadOdzIleSum"));
    imprint->addWidget(ParamNadRaz, 0, 0);
    // The two count captions are members so modeChosen can hide them together with their spin
    // boxes.
    razLabel_ = new QLabel(QStringLiteral("Ile egzemplarzy"), imprintGroup);
    bezLabel_ = new QLabel(QStringLiteral("Ile egzemplarzy"), imprintGroup);
    imprint->addWidget(razLabel_, 0, 1);
    imprint->addWidget(ParamNadRazIle, 0, 2);
    imprint->addWidget(ParamNadBez, 1, 0);
    imprint->addWidget(bezLabel_, 1, 1);
    imprint->addWidget(ParamNadBezIle, 1, 2);
    imprint->addWidget(ParamNadOdz, 2, 0);
    auto* separate = new QHBoxLayout;
    separate->addWidget(new QLabel(QStringLiteral("Ile oryginałów"), imprintGroup));
    separate->addWidget(ParamNadOdzIleO);
    separate->addWidget(new QLabel(QStringLiteral("Ile kopii"), imprintGroup));
    separate->addWidget(ParamNadOdzIleK);
    separate->addWidget(new QLabel(QStringLiteral(" = "), imprintGroup));
    separate->addWidget(ParamNadOdzIleSum);
    imprint->addLayout(separate, 2, 1, 1, 2);
    // The separate original and copy cannot be chosen: the option and its counts stay hidden.
    ParamNadOdz->setEnabled(false);
    // Only the widgets in the separate row's horizontal layout are hidden by this loop; the radio
    // button sits in the grid, so it is hidden on its own below.
    for (int i = 0; i < separate->count(); ++i)
        if (QWidget* w = separate->itemAt(i)->widget())
            w->setVisible(false);
    ParamNadOdz->setVisible(false);
    // The imprint group takes row 4 of the print grid and spans both of its columns.
    printLayout->addWidget(imprintGroup, 4, 0, 1, 2);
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

    // Signals are connected only after the first setControls, so filling in the defaults runs no
    // slot; later fills rely on filling_ instead.
    for (QCheckBox* box : {ParamZap, ParamVAT, ParamDru})
        connect(box, &QCheckBox::toggled, this, &TFoParamFakt::changed);
    for (QLineEdit* edit : {ParamNaz, ParamMie, ParamSto})
        connect(edit, &QLineEdit::textEdited, this, &TFoParamFakt::changed);
    // Mode buttons and counts go to modeChosen rather than straight to changed, so visibility and
    // the sum follow them before OK is enabled.
    for (QRadioButton* mode : {ParamNadRaz, ParamNadBez, ParamNadOdz})
        connect(mode, &QRadioButton::toggled, this, &TFoParamFakt::modeChosen);
    for (QSpinBox* count : {ParamNadRazIle, ParamNadBezIle, ParamNadOdzIleO, ParamNadOdzIleK})
        connect(count, &QSpinBox::valueChanged, this, &TFoParamFakt::modeChosen);
    for (QRadioButton* price : {Netto, Brutto})
        connect(price, &QRadioButton::toggled, this, &TFoParamFakt::changed);
    connect(ButOK, &QPushButton::clicked, this, &TFoParamFakt::ButOKClick);
    // Anuluj closes without calling the save, so read_ and the file stay as they were.
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoParamFakt::setControls(const InvoicingParameters& parameters)
{
    // While filling_ is set, every toggled or valueChanged signal these setters raise reaches
    // changed and stops there, so loading never counts as an edit.
    filling_ = true;
    const InvoicingParameterChoices c = choicesFrom(parameters);
    (c.pricesGross ? Brutto : Netto)->setChecked(true);
    ParamNaz->setText(c.issuer);
    ParamMie->setText(c.place);
    ParamZap->setChecked(c.fillPaid);
    ParamDru->setChecked(c.printEvent);
    ParamSto->setText(c.footer);
    ParamVAT->setChecked(c.notToRegister);
    // Any imprint text other than NadOdz and NadBez, an empty one included, falls to NadRaz; only
    // the chosen mode's counts are loaded, and the other boxes keep what they hold.
    if (c.imprint == QLatin1String("NadOdz")) {
        ParamNadOdz->setChecked(true);
        ParamNadOdzIleO->setValue(c.originals);
        ParamNadOdzIleK->setValue(c.separateCopies);
    } else if (c.imprint == QLatin1String("NadBez")) {
        ParamNadBez->setChecked(true);
        ParamNadBezIle->setValue(c.copies);
    } else {
        ParamNadRaz->setChecked(true);
        ParamNadRazIle->setValue(c.copies);
    }
    filling_ = false;
    // Runs once after filling_ is cleared so visibility and the sum match the loaded mode; its
    // call to changed then enables OK, which is why showEvent disables OK after setControls.
    modeChosen();
}

InvoicingParameters TFoParamFakt::shown() const
{
    InvoicingParameterChoices c;
    // Brutto alone decides the price entry: when it is not checked, prices count as net.
    c.pricesGross = Brutto->isChecked();
    c.issuer = ParamNaz->text();
    c.place = ParamMie->text();
    c.fillPaid = ParamZap->isChecked();
    c.printEvent = ParamDru->isChecked();
    c.footer = ParamSto->text();
    c.notToRegister = ParamVAT->isChecked();
    c.imprint = ParamNadOdz->isChecked()   ? QStringLiteral("NadOdz")
                : ParamNadBez->isChecked() ? QStringLiteral("NadBez")
                                           : QStringLiteral("NadRaz");
    // With NadOdz chosen, copies still take the NadRaz count; originals and separate copies are
    // always written from their boxes, whatever the mode.
    c.copies = ParamNadBez->isChecked() ? ParamNadBezIle->value() : ParamNadRazIle->value();
    c.originals = ParamNadOdzIleO->value();
    c.separateCopies = ParamNadOdzIleK->value();
    return parametersFrom(c);
}

void TFoParamFakt::modeChosen()
{
    // Only the counts of the chosen mode are shown; the separate mode's stay hidden with it.
    for (QWidget* w : {static_cast<QWidget*>(ParamNadRazIle), static_cast<QWidget*>(razLabel_)})
        w->setVisible(ParamNadRaz->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(ParamNadBezIle), static_cast<QWidget*>(bezLabel_)})
        w->setVisible(ParamNadBez->isChecked());
    // For example, 1 original and 1 copy show "2".
    ParamNadOdzIleSum->setText(QString::number(ParamNadOdzIleO->value() + ParamNadOdzIleK->value()));
    changed();
}

void TFoParamFakt::changed()
{
    // Only ever enables: outside the constructor, showEvent is the only place that disables OK
    // again.
    if (!filling_)
        ButOK->setEnabled(true);
}

void TFoParamFakt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Preparing may report two things: a problem, shown as a warning, and an error, shown as an
    // error message; in both cases the controls are still filled from reading.parameters.
    QString error;
    const InvoicingParametersReading reading = prepareInvoicingParameters(folder_, &error);
    read_ = reading.parameters;
    setControls(read_);
    // Must follow setControls, whose closing modeChosen enables OK; a freshly shown dialog starts
    // with nothing to save.
    ButOK->setEnabled(false);
    if (!reading.problem.isEmpty())
        shell::ui::messages().warning(this, InvoicingParametersCaption, reading.problem);
    if (!error.isEmpty())
        shell::ui::messages().error(this, InvoicingParametersCaption, error);
}

void TFoParamFakt::ButOKClick()
{
    InvoicingParameters wanted = shown();
    // On an error the dialog stays open with the user's values, and read_ is left unchanged, so
    // Zapisz can be tried again.
    const QString error = saveInvoicingParameters(folder_, read_, wanted);
    if (!error.isEmpty()) {
        shell::ui::messages().error(this, InvoicingParametersCaption, error);
        return;
    }
    accept();
}

} // namespace invoices::ui
