/*
 * Builds the single VAT-7 print parameters dialog and previews the chosen page of the declaration.
 * open() reuses the live instance held in the guarded pointer unless it is gone or closing, so at
 * most one is shown. The dialog holds no figures of its own: each "Pokaż" calls the figures
 * callback, so the preview uses whatever the callback returns at that moment rather than figures
 * taken when the dialog was made.
 */
#include "vat/ui/vat7_print_dialog.h"

#include "shell/ui/widgets.h"
#include "vat/vat7_declaration.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vat::ui {

// Guarded pointer: it becomes null when the dialog is destroyed, which lets open() and current()
// tell that a new one is needed.
QPointer<TParQRVAT76> TParQRVAT76::instance_;

TParQRVAT76::TParQRVAT76(std::function<const Vat7Figures&()> figures, QWidget* parent)
    : shell::ui::PrintParametersDialog(parent), figures_(std::move(figures))
{
    setObjectName(QStringLiteral("ParQRVAT76"));
    Label1 = new QLabel(QStringLiteral("Deklaracja VAT-7 (6)"), this);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* pages = new QGroupBox(QStringLiteral("Wybierz stronę formularza"), this);
    RadioGroup1 = new QButtonGroup(this);
    Strona1 = new QRadioButton(QStringLiteral("Strona 1"), pages);
    Strona2 = new QRadioButton(QStringLiteral("Strona 2"), pages);
    // The ids 1 and 2 are the page numbers chosenPage() hands to the layout.
    RadioGroup1->addButton(Strona1, 1);
    RadioGroup1->addButton(Strona2, 2);
    Strona1->setChecked(true);
    auto* pagesLayout = new QVBoxLayout(pages);
    pagesLayout->addWidget(Strona1);
    pagesLayout->addWidget(Strona2);

    ButPokaz = shell::ui::button(this, QStringLiteral("ButPokaz"), QStringLiteral("Pokaż"));
    ButPokaz->setDefault(true);
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(pages);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButPokaz);
    buttons->addWidget(ButAnuluj);
    layout->addLayout(buttons);

    connect(ButPokaz, &QPushButton::clicked, this, &TParQRVAT76::ButPokazClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::close);
}

TParQRVAT76* TParQRVAT76::open(std::function<const Vat7Figures&()> figures, QWidget* parent)
{
    // An existing dialog keeps the callback it was made with; the `figures` passed here is used
    // only when a new dialog is created, including when the old one is already closing.
    if (!instance_ || instance_->closeRequested())
        instance_ = new TParQRVAT76(std::move(figures), parent);
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
    return instance_.data();
}

TParQRVAT76* TParQRVAT76::current()
{
    return instance_ && !instance_->closeRequested() ? instance_.data() : nullptr;
}

void TParQRVAT76::closeCurrent()
{
    if (TParQRVAT76* dialog = current())
        dialog->close();
}

int TParQRVAT76::chosenPage() const
{
    // Any id but 2 gives page 1, including -1 when no button is checked.
    return RadioGroup1->checkedId() == 2 ? 2 : 1;
}

void TParQRVAT76::ButPokazClick()
{
    // The figures are fetched at click time, so a settlement recomputed after the dialog opened is
    // the one printed.
    preview(layoutVat7Declaration(figures_(), chosenPage()));
}

} // namespace vat::ui
