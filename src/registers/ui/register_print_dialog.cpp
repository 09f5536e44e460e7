/*
 * Gathers the parameters for printing a VAT register, namely the month, an optional register
 * symbol, documents and/or corrections, and a second group of options that the sales and purchase
 * subclasses each fill, and previews the resulting report. "Pokaż" builds a `RegisterPrintChoice`,
 * passes it to the subclass's `layoutChosen` to lay out the report and previews it; refusals and
 * other exceptions are shown instead of a preview. Each subclass keeps at most one live dialog in
 * a static `QPointer`: `open` reuses it unless it is gone or asked to close, and `present` refills
 * the month list only when the dialog is not already visible. The purchase dialog also chooses
 * between the by-rates and VAT-7 layouts.
 */
#include "registers/ui/register_print_dialog.h"

#include "ledger/ledger_refusal.h"
#include "registers/purchase_register_vat7.h"
#include "registers/register_catalogue.h"
#include "registers/register_printouts.h"
#include "registers/ui/register_catalogue_windows.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace registers::ui {

namespace {

// The boxes start checked, so by default every kind of document and every buyer is printed.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    return box;
}

} // namespace

TParQRRej::TParQRRej(shell::Program& program, bool sales, QWidget* parent)
    : shell::ui::PrintParametersDialog(parent), program_(program), sales_(sales)
{
    Label1 = new QLabel(sales ? QStringLiteral("Rejestr Sprzedaży VAT") : QStringLiteral("Rejestr Zakupów VAT"), this);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMaxVisibleItems(13);
    ParSymb_Rej = shell::ui::upperEdit(this, QStringLiteral("ParSymb_Rej"), 4);
    SymbolButton = shell::ui::pickerButton(this, QStringLiteral("SymbolButton"));

    auto* kinds = new QGroupBox(QStringLiteral("Jakiego rodzaju dokumenty drukować"), this);
    ParDok = checkBox(kinds, "ParDok", sales ? QStringLiteral("Dokumenty sprzedaży") : QStringLiteral("Dokumenty zakupów"));
    ParDok_Kor = checkBox(kinds, "ParDok_Kor",
                          sales ? QStringLiteral("Korekty dokumentów sprzedaży")
                                : QStringLiteral("Korekty dokumentów zakupów"));
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->addWidget(ParDok);
    kindsLayout->addWidget(ParDok_Kor);
    // Left empty and untitled here; each subclass gives it a title and its own options.
    secondGroup_ = new QGroupBox(this);

    ButPokaz = shell::ui::button(this, QStringLiteral("ButPokaz"), QStringLiteral("&Pokaż"));
    ButPokaz->setDefault(true);
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog frame
    layout->addWidget(Label1);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Za okres"), this), 0, 0);
    fields->addWidget(ComboBox1, 0, 1, 1, 2);
    auto* symbolLabel = new QLabel(QStringLiteral("Drukować tylko dokumenty\nz rejestru o podanym symbolu"), this);
    symbolLabel->setBuddy(ParSymb_Rej);
    symbolLabel->setWordWrap(true); // two lines, broken where the caption breaks
    fields->addWidget(symbolLabel, 1, 0);
    fields->addWidget(ParSymb_Rej, 1, 1);
    fields->addWidget(SymbolButton, 1, 2, Qt::AlignLeft);
    fields->setColumnStretch(2, 1);
    layout->addLayout(fields);
    layout->addWidget(kinds);
    layout->addWidget(secondGroup_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButPokaz);
    buttons->addWidget(ButAnuluj);
    layout->addLayout(buttons);

    connect(ButPokaz, &QPushButton::clicked, this, &TParQRRej::ButPokazClick);
    // Anuluj only closes the dialog; nothing is printed and no result is set.
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::close);
    connect(SymbolButton, &QToolButton::clicked, this, &TParQRRej::SymbolButtonClick);
}

void TParQRRej::present(int monthIndex)
{
    // A dialog already open is only brought to the front and keeps its month; one being shown
    // has its month list filled anew and set to the caller's month.
    if (!isVisible()) {
        ComboBox1->clear();
        ComboBox1->addItems(program_.lists().MonthNameList);
        // An index outside the list, such as -1, falls back to the first month.
        ComboBox1->setCurrentIndex(monthIndex >= 0 && monthIndex < ComboBox1->count() ? monthIndex : 0);
        adjustSize();
        // The dialog is centred on the primary screen's free area; with no primary screen it keeps
        // its position.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

RegisterPrintChoice TParQRRej::choice() const
{
    RegisterPrintChoice c;
    // The list holds months in order, so index 0 gives month 1.
    c.month = ComboBox1->currentIndex() + 1;
    c.symbol = ParSymb_Rej->text();
    c.documents = ParDok->isChecked();
    c.corrections = ParDok_Kor->isChecked();
    return c;
}

void TParQRRej::SymbolButtonClick()
{
    const std::optional<RegisterSymbol> chosen = chooseRegisterSymbol(
        program_, sales_ ? RegisterSide::Sales : RegisterSide::Purchase, ParSymb_Rej->text(), this);
    // A cancelled chooser leaves the typed symbol as it was.
    if (chosen)
        ParSymb_Rej->setText(chosen->symbol);
}

void TParQRRej::ButPokazClick()
{
    // Without an open company, the button does nothing.
    if (!program_.state().CompanyOpen)
        return;
    report::Document document;
    try {
        document = layoutChosen(choice());
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        return;
    } catch (const std::exception& e) {
        shell::ui::messages().error(this, ledger::ErrorCaption, QString::fromUtf8(e.what()));
        return;
    }
    preview(document);
}

// ---- sales ----------------------------------------------------------------------------------

QPointer<TParQRRejs> TParQRRejs::instance_;

TParQRRejs::TParQRRejs(shell::Program& program, QWidget* parent) : TParQRRej(program, true, parent)
{
    setObjectName(QStringLiteral("ParQRRejs"));
    secondGroup_->setTitle(QStringLiteral("Których odbiorców drukować"));
    ParFir = checkBox(secondGroup_, "ParFir", QStringLiteral("Sprzedaż firmom, itp"));
    ParFir_Nie = checkBox(secondGroup_, "ParFir_Nie", QStringLiteral("Sprzedaż osobom prywatnym"));
    auto* buyers = new QVBoxLayout(secondGroup_);
    buyers->addWidget(ParFir);
    buyers->addWidget(ParFir_Nie);
}

// A new dialog replaces one that is gone (the `QPointer` is then null) or that has been asked to
// close; otherwise the open one is brought forward.
TParQRRejs* TParQRRejs::open(shell::Program& program, int monthIndex, QWidget* parent)
{
    if (!instance_ || instance_->closeRequested())
        instance_ = new TParQRRejs(program, parent);
    instance_->present(monthIndex);
    return instance_.data();
}

TParQRRejs* TParQRRejs::current()
{
    // A dialog asked to close counts as no dialog.
    return instance_ && !instance_->closeRequested() ? instance_.data() : nullptr;
}

void TParQRRejs::closeCurrent()
{
    if (TParQRRejs* dialog = current())
        dialog->close();
}

report::Document TParQRRejs::layoutChosen(const RegisterPrintChoice& c)
{
    // The caller's choice is copied and completed with the buyer flags only this dialog has.
    RegisterPrintChoice withBuyers = c;
    withBuyers.companies = ParFir->isChecked();
    withBuyers.privatePersons = ParFir_Nie->isChecked();
    return layoutSalesRegister(program_, withBuyers);
}

// ---- purchases ------------------------------------------------------------------------------

QPointer<TParQRRejz> TParQRRejz::instance_;

TParQRRejz::TParQRRejz(shell::Program& program, QWidget* parent) : TParQRRej(program, false, parent)
{
    setObjectName(QStringLiteral("ParQRRejz"));
    secondGroup_->setTitle(QStringLiteral("W jakim układzie drukować dokumenty"));
    ParZesStaw = new QRadioButton(QStringLiteral("Układ wg stawek VAT"), secondGroup_);
    ParZesStaw->setObjectName(QStringLiteral("ParZesStaw"));
    ParZesVAT7 = new QRadioButton(QStringLiteral("Układ wg deklaracji VAT-7"), secondGroup_);
    ParZesVAT7->setObjectName(QStringLiteral("ParZesVAT7"));
    // The VAT-7 layout is the starting choice.
    ParZesVAT7->setChecked(true);
    auto* layouts = new QVBoxLayout(secondGroup_);
    layouts->addWidget(ParZesStaw);
    layouts->addWidget(ParZesVAT7);
}

TParQRRejz* TParQRRejz::open(shell::Program& program, int monthIndex, std::optional<PurchaseLayout> layout,
                             QWidget* parent)
{
    if (!instance_ || instance_->closeRequested())
        instance_ = new TParQRRejz(program, parent);
    // A given layout is applied even to a dialog already open, before it is brought forward.
    if (layout)
        instance_->chooseLayout(*layout);
    instance_->present(monthIndex);
    return instance_.data();
}

TParQRRejz* TParQRRejz::current()
{
    return instance_ && !instance_->closeRequested() ? instance_.data() : nullptr;
}

void TParQRRejz::closeCurrent()
{
    if (TParQRRejz* dialog = current())
        dialog->close();
}

PurchaseLayout TParQRRejz::chosenLayout() const
{
    // Any state other than "by rates" counts as VAT-7.
    return ParZesStaw->isChecked() ? PurchaseLayout::ByRates : PurchaseLayout::Vat7;
}

void TParQRRejz::chooseLayout(PurchaseLayout layout)
{
    (layout == PurchaseLayout::ByRates ? ParZesStaw : ParZesVAT7)->setChecked(true);
}

report::Document TParQRRejz::layoutChosen(const RegisterPrintChoice& c)
{
    // The two layouts use separate report builders on the same choice.
    if (chosenLayout() == PurchaseLayout::ByRates)
        return layoutPurchaseRegister(program_, c);
    return layoutPurchaseRegisterVat7(program_, c);
}

} // namespace registers::ui
