/*
 * Builds seven amount fields in three titled groups and, each time the program shows the dialog,
 * loads the month's totals into them through readMonthSumCorrection. A store error while loading
 * leaves the fields editable but disables saving. A month with no row is handled by
 * refuseMissingMonth, which disables the fields and saving. "Zapisz" collects the fields through
 * typedTotals and writes them; a false result from the write means the row is missing and is
 * handled the same way, while success closes the dialog with accept.
 */
#include "ledger/ui/month_sums_correction_dialog.h"

#include "ledger/ledger_refusal.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ledger::ui {

using shell::ui::messages;

namespace {

// Adds one form row per label and field pair; the form layout reparents each field into the box,
// so the caller passes fields it created on the dialog.
QGroupBox* group(QWidget* parent, const QString& title, const QList<std::pair<QString, QLineEdit*>>& fields)
{
    auto* box = new QGroupBox(title, parent);
    auto* form = new QFormLayout(box);
    for (const auto& [label, field] : fields)
        form->addRow(label, field);
    return box;
}

} // namespace

TFoKorektaSumMC::TFoKorektaSumMC(shell::Program& program, int month, QWidget* parent)
    : QDialog(parent), program_(program), month_(month)
{
    setObjectName(QStringLiteral("FoKorektaSumMC"));
    setModal(true);

    using shell::ui::amountEdit;
    SumSprz = amountEdit(this, QStringLiteral("SumSprz"));
    SumInne = amountEdit(this, QStringLiteral("SumInne"));
    SumZak = amountEdit(this, QStringLiteral("SumZak"));
    SumUbo = amountEdit(this, QStringLiteral("SumUbo"));
    SumRekl = amountEdit(this, QStringLiteral("SumRekl"));
    SumWyna = amountEdit(this, QStringLiteral("SumWyna"));
    SumPozo = amountEdit(this, QStringLiteral("SumPozo"));
    ButSumZapisz = shell::ui::button(this, QStringLiteral("ButSumZapisz"), QStringLiteral("Zapisz"));
    ButSumZapisz->setDefault(true);
    ButSumAnuluj = shell::ui::button(this, QStringLiteral("ButSumAnuluj"), QStringLiteral("Anuluj"));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Sumy za miesiąc"), this);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(heading);
    layout->addWidget(group(this, QStringLiteral("Przychody"),
                            {{QStringLiteral("Sprzedaż"), SumSprz}, {QStringLiteral("Inne przychody"), SumInne}}));
    layout->addWidget(group(this, QStringLiteral("Zakupy towarów"),
                            {{QStringLiteral("Towary"), SumZak}, {QStringLiteral("Koszty uboczne"), SumUbo}}));
    layout->addWidget(group(this, QStringLiteral("Koszty"),
                            {{QStringLiteral("Reklama, itp"), SumRekl},
                             {QStringLiteral("Wynagrodzenia"), SumWyna},
                             {QStringLiteral("Pozostałe koszty"), SumPozo}}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButSumZapisz);
    buttons->addWidget(ButSumAnuluj);
    layout->addLayout(buttons);

    connect(ButSumZapisz, &QPushButton::clicked, this, &TFoKorektaSumMC::ButSumZapiszClick);
    connect(ButSumAnuluj, &QPushButton::clicked, this, &TFoKorektaSumMC::ButSumAnulujClick);
}

void TFoKorektaSumMC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; reloading only on the program's own show keeps figures already typed from being
    // overwritten.
    if (!event->spontaneous())
        FormShow();
}

void TFoKorektaSumMC::FormShow()
{
    SumSprz->setFocus();
    setWindowTitle(QStringLiteral("Sumy za miesiąc ") + QString::number(month_));
    // Stays empty when the month has no row of sums, which is told apart from a store error that
    // throws.
    std::optional<shell::MonthSumCorrection> totals;
    try {
        totals = shell::readMonthSumCorrection(program_.tables(), month_);
    } catch (const store::StoreError& e) {
        // The fields keep their state, but with saving disabled only "Anuluj" still has an effect.
        messages().error(this, ErrorCaption, QString::fromUtf8(e.what()));
        ButSumZapisz->setEnabled(false);
        return;
    }
    if (!totals) {
        refuseMissingMonth();
        return;
    }
    // These pairings of field and total must match the order typedTotals writes back, or a save
    // would move figures between columns.
    shell::ui::showAmount(SumSprz, totals->SPRZED_WYR);
    shell::ui::showAmount(SumInne, totals->SPRZED_USL);
    shell::ui::showAmount(SumZak, totals->TOWARY);
    shell::ui::showAmount(SumUbo, totals->UBOCZNE);
    shell::ui::showAmount(SumRekl, totals->REKLAMA);
    shell::ui::showAmount(SumWyna, totals->PLACE);
    shell::ui::showAmount(SumPozo, totals->KOSZTY);
    SumSprz->selectAll();
}

shell::MonthSumCorrection TFoKorektaSumMC::typedTotals() const
{
    using shell::ui::amountIn;
    // Braced initialisation fills MonthSumCorrection's members in their declaration order, so
    // reordering these fields changes which total each figure is stored as.
    return {amountIn(SumSprz), amountIn(SumInne), amountIn(SumZak), amountIn(SumUbo),
            amountIn(SumRekl), amountIn(SumWyna), amountIn(SumPozo)};
}

// Without a row there is nothing to correct: the figures cannot be stored, only the dialog left.
void TFoKorektaSumMC::refuseMissingMonth()
{
    messages().information(this, InformationCaption, shell::monthSumsMissingMessage(month_));
    for (QLineEdit* field : {SumSprz, SumInne, SumZak, SumUbo, SumRekl, SumWyna, SumPozo})
        field->setEnabled(false);
    ButSumZapisz->setEnabled(false);
    // Focus goes to "Anuluj" because every other control the user could act on is now disabled.
    ButSumAnuluj->setFocus();
}

void TFoKorektaSumMC::ButSumZapiszClick()
{
    // The method is public and can be called directly, so this check keeps a disabled save (after
    // a load error or a missing month) from writing anyway.
    if (!ButSumZapisz->isEnabled())
        return;
    try {
        // A false result means the month's row disappeared after loading; the dialog then locks
        // itself just as it does when the row is missing on show.
        if (!shell::writeMonthSumCorrection(program_.tables(), month_, typedTotals())) {
            refuseMissingMonth();
            return;
        }
    } catch (const store::StoreError& e) {
        // The figures typed stay in the dialog, so the user may try again or cancel.
        messages().error(this, ErrorCaption, QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

void TFoKorektaSumMC::ButSumAnulujClick()
{
    reject();
}

} // namespace ledger::ui
