/*
 * Runs the PIT-5 print parameters dialog as a single modeless window. `request` reuses the open
 * dialog unless it has been asked to close, and otherwise makes a new one. The dialog offers four
 * page choices, with the first one checked. On "Pokaż" it asks the stored callback for the
 * screen's figures and month, then previews the laid-out page. When there are no figures, or the
 * month is outside 1 to 12, the click does nothing.
 */
#include "incometax/ui/pit5_print_dialog.h"

#include "incometax/pit5_printout.h"
#include "shell/ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace incometax::ui {

// QPointer turns null once the dialog is destroyed, so a freed dialog is never shown again.
QPointer<TParQRPIT511> TParQRPIT511::instance_;

TParQRPIT511* TParQRPIT511::request(std::function<std::pair<const Pit5Figures*, int>()> figures, QWidget* parent)
{
    // A dialog that has asked to close is replaced by a new one built with the given callback. A
    // dialog that is reused keeps the callback it was created with.
    if (!instance_ || instance_->closeRequested())
        instance_ = new TParQRPIT511(std::move(figures), parent);
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
    return instance_;
}

TParQRPIT511* TParQRPIT511::current()
{
    return instance_ && !instance_->closeRequested() ? instance_.data() : nullptr;
}

TParQRPIT511::TParQRPIT511(std::function<std::pair<const Pit5Figures*, int>()> figures, QWidget* parent)
    : shell::ui::PrintParametersDialog(parent), figures_(std::move(figures))
{
    setObjectName(QStringLiteral("ParQRPIT511"));
    auto* label = new QLabel(QStringLiteral("Deklaracja PIT-5 (11)"), this);
    auto* group = new QGroupBox(QStringLiteral("Wybierz stronę formularza"), this);
    auto* pages = new QVBoxLayout(group);
    WyborStrony = new QButtonGroup(this);
    for (int page = 1; page <= 4; ++page) {
        auto* choice = new QRadioButton(QStringLiteral("Strona %1").arg(page), group);
        choice->setChecked(page == 1);
        // The button id is the page number, so `checkedId` gives 1 to 4 without any mapping.
        WyborStrony->addButton(choice, page);
        pages->addWidget(choice);
    }
    ButPokaz = shell::ui::defaultButton(this, QStringLiteral("ButPokaz"), QStringLiteral("Pokaż"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButPokaz);
    buttons->addWidget(ButAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(group);
    layout->addLayout(buttons);
    connect(ButPokaz, &QPushButton::clicked, this, &TParQRPIT511::ButPokazClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::close);
}

int TParQRPIT511::chosenPage() const
{
    return WyborStrony->checkedId();
}

void TParQRPIT511::ButPokazClick()
{
    // The callback is asked at click time, so each preview uses the screen's latest computation,
    // not the one made when the dialog opened.
    const auto [figures, month] = figures_();
    if (!figures || month < 1 || month > 12)
        return;
    preview(layoutPit5Page(*figures, month, chosenPage()));
}

} // namespace incometax::ui
