/*
 * Keeps at most one live ledger print-parameters window. open reuses the one in instance_ unless
 * it was asked to close, presets the month and printout, and brings it to the front. The radio
 * buttons' ids are their positions in ledgerPrintoutCaptions and are cast to and from
 * LedgerPrintout. Pokaż lays out the chosen printout for the selected month and previews it; a
 * failed layout is shown as an error box instead.
 */
#include "ledger/ui/ledger_print_dialog.h"

#include "ledger/ledger_refusal.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace ledger::ui {

// A QPointer becomes null once the dialog is destroyed, so open then builds a new one.
QPointer<TParQRKsiega> TParQRKsiega::instance_;

TParQRKsiega::TParQRKsiega(shell::Program& program, QWidget* parent)
    : shell::ui::PrintParametersDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("ParQRKsiega"));

    Label1 = new QLabel(QStringLiteral("Księga Przychodów i Rozchodów"), this);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(program_.lists().MonthNameList);
    ComboBox1->setMaxVisibleItems(12);

    auto* choices = new QGroupBox(QStringLiteral("Wybierz zestawienie"), this);
    auto* choiceLayout = new QVBoxLayout(choices);
    RadioGroup1 = new QButtonGroup(this);
    const QStringList& captions = ledgerPrintoutCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions[i], choices);
        // A button's id is its caption's index, which chosenPrintout casts straight back to
        // LedgerPrintout.
        RadioGroup1->addButton(radio, i);
        RadioButtons << radio;
        choiceLayout->addWidget(radio);
    }
    // The two-line printout is checked by default.
    choosePrintout(LedgerPrintout::TwoLine);

    ButPokaz = shell::ui::button(this, QStringLiteral("ButPokaz"), QStringLiteral("Pokaż"));
    ButPokaz->setDefault(true);
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto* period = new QFormLayout;
    period->addRow(QStringLiteral("Za okres"), ComboBox1);
    layout->addLayout(period);
    layout->addWidget(choices);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButPokaz);
    buttons->addWidget(ButAnuluj);
    layout->addLayout(buttons);

    connect(ButPokaz, &QPushButton::clicked, this, &TParQRKsiega::ButPokazClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TParQRKsiega::ButAnulujClick);
}

TParQRKsiega* TParQRKsiega::open(shell::Program& program, int monthIndex, std::optional<LedgerPrintout> printout,
                                 QWidget* parent)
{
    // A dialog that was asked to close but still exists is replaced rather than shown again.
    if (!instance_ || instance_->closeRequested())
        instance_ = new TParQRKsiega(program, parent);
    TParQRKsiega* dialog = instance_.data();
    // A month index outside the combo's range leaves the current month selected.
    if (monthIndex >= 0 && monthIndex < dialog->ComboBox1->count())
        dialog->ComboBox1->setCurrentIndex(monthIndex);
    if (printout)
        dialog->choosePrintout(*printout);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

TParQRKsiega* TParQRKsiega::current()
{
    return instance_ && !instance_->closeRequested() ? instance_.data() : nullptr;
}

void TParQRKsiega::closeCurrent()
{
    if (TParQRKsiega* dialog = current())
        dialog->close();
}

LedgerPrintout TParQRKsiega::chosenPrintout() const
{
    return static_cast<LedgerPrintout>(RadioGroup1->checkedId());
}

void TParQRKsiega::choosePrintout(LedgerPrintout printout)
{
    // A printout with no matching button leaves the selection unchanged.
    if (QAbstractButton* radio = RadioGroup1->button(static_cast<int>(printout)))
        radio->setChecked(true);
}

void TParQRKsiega::ButPokazClick()
{
    // Without an open company the click does nothing and shows no message.
    if (!program_.state().CompanyOpen)
        return;
    report::Document document;
    try {
        // The combo index is zero-based while the layout takes a month number, so index 0 gives
        // month 1.
        document = layoutLedgerPrintout(program_, chosenPrintout(), ComboBox1->currentIndex() + 1);
    } catch (const std::exception& e) {
        shell::ui::messages().error(this, ErrorCaption, QString::fromUtf8(e.what()));
        return;
    }
    preview(document);
}

void TParQRKsiega::ButAnulujClick()
{
    close();
}

} // namespace ledger::ui
