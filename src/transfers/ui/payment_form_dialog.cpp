/*
 * A single window, created once and hidden between uses, chooses which payer record the printout
 * reads and whether it is cash or a transfer from an account. choiceChanged turns the radio
 * buttons into state: it points CurrentTransfer at the company or owner record, sets that record's
 * Kind and loads its payer account into the edit. ButPokazClick writes the edited account back and
 * shows a preview of layoutTransferForm. showFor sets the mode before showing, and showEvent runs
 * choiceChanged again on every show.
 */
#include "transfers/ui/payment_form_dialog.h"

#include "report/ui/print_preview_window.h"
#include "shell/ui/widgets.h"
#include "transfers/transfer_form_printout.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace transfers::ui {

// The QPointer becomes null if the window is destroyed, so the next instance() call builds a new
// one.
QPointer<TFoPrzelew> TFoPrzelew::instance_;

TFoPrzelew* TFoPrzelew::instance(TransferRecords& records)
{
    // The records are bound only when the window is first built; later calls ignore their
    // argument.
    if (!instance_)
        instance_ = new TFoPrzelew(records);
    return instance_;
}

TFoPrzelew* TFoPrzelew::current()
{
    return instance_;
}

TFoPrzelew::TFoPrzelew(TransferRecords& records) : records_(records)
{
    setObjectName(QStringLiteral("FoPrzelew"));
    setWindowTitle(QStringLiteral("Przygotowanie dowodu wpłaty"));

    GroupBox1 = new QGroupBox(QStringLiteral("Wybierz rodzaj dowodu wpłaty"), this);
    auto* company = new QGroupBox(QStringLiteral("Firma jest płatnikiem"), GroupBox1);
    auto* owner = new QGroupBox(QStringLiteral("Właściciel jest płatnikiem"), GroupBox1);
    CompanyCash = new QRadioButton(QStringLiteral("Wpłata gotówkowa"), company);
    CompanyOrder = new QRadioButton(QStringLiteral("Przelew z konta"), company);
    OwnerCash = new QRadioButton(QStringLiteral("Wpłata gotówkowa"), owner);
    OwnerOrder = new QRadioButton(QStringLiteral("Przelew z konta"), owner);
    // One button group makes the four buttons exclusive across both group boxes.
    auto* choices = new QButtonGroup(this);
    for (QRadioButton* choice : {CompanyCash, CompanyOrder, OwnerCash, OwnerOrder})
        choices->addButton(choice);
    auto* companyLayout = new QVBoxLayout(company);
    companyLayout->addWidget(CompanyCash);
    companyLayout->addWidget(CompanyOrder);
    auto* ownerLayout = new QVBoxLayout(owner);
    ownerLayout->addWidget(OwnerCash);
    ownerLayout->addWidget(OwnerOrder);
    auto* groups = new QHBoxLayout(GroupBox1);
    groups->addWidget(company);
    groups->addWidget(owner);

    AccountLabel = new QLabel(QStringLiteral("Podaj konto z którego przelewasz pieniądze"), this);
    Account = shell::ui::upperEdit(this, QStringLiteral("Account"), 40);
    AccountLabel->setBuddy(Account);
    shell::ui::fitDigits(Account, 40);

    ButPokaz = shell::ui::defaultButton(this, QStringLiteral("ButPokaz"), QStringLiteral("&Pokaż"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButPokaz);
    buttons->addWidget(ButAnuluj);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(AccountLabel);
    layout->addWidget(Account);
    layout->addLayout(buttons);

    // Checked before the signal is connected; the explicit choiceChanged at the end sets the
    // initial state.
    CompanyCash->setChecked(true);
    // buttonToggled fires for the button turned off as well as the one turned on; filtering on
    // `on` runs choiceChanged once per change.
    connect(choices, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            choiceChanged();
    });
    connect(ButPokaz, &QPushButton::clicked, this, &TFoPrzelew::ButPokazClick);
    // Esc and "&Anuluj" hide the window; it is kept for the next payment.
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::hide);
    connect(this, &QDialog::rejected, this, &QDialog::hide);
    choiceChanged();
}

void TFoPrzelew::showFor(Mode mode)
{
    mode_ = mode;
    // Every showing starts on the company's cash payment, whatever was chosen last time.
    CompanyCash->setChecked(true);
    choiceChanged();
    show();
    raise();
    activateWindow();
}

void TFoPrzelew::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    choiceChanged();
}

void TFoPrzelew::choiceChanged()
{
    const bool ownerAllowed = mode_ == Mode::CompanyAndOwner;
    OwnerCash->setEnabled(ownerAllowed);
    OwnerOrder->setEnabled(ownerAllowed);
    // This setChecked emits buttonToggled, which runs choiceChanged once more before this call
    // goes on; both runs end in the same state.
    if (!ownerAllowed && (OwnerCash->isChecked() || OwnerOrder->isChecked()))
        CompanyCash->setChecked(true);
    const bool company = CompanyCash->isChecked() || CompanyOrder->isChecked();
    records_.CurrentTransfer = company ? &records_.CompanyTransfer : &records_.OwnerTransfer;
    const bool order = CompanyOrder->isChecked() || OwnerOrder->isChecked();
    AccountLabel->setEnabled(order);
    Account->setEnabled(order);
    records_.CurrentTransfer->Kind = order ? TransferOrderKind : CashPaymentKind;
    // Switching choices reloads the edit from the chosen record, so text typed but not shown with
    // Pokaż is lost.
    Account->setText(records_.CurrentTransfer->PayerAccount);
    // Focus is moved only when the window is visible.
    if (order && isVisible())
        Account->setFocus();
}

void TFoPrzelew::ButPokazClick()
{
    TPrzelew& transfer = *records_.CurrentTransfer;
    // The edit's text is written back even for a cash payment, where the edit is disabled and
    // holds the record's own account.
    transfer.PayerAccount = Account->text();
    report::ui::showPreview(layoutTransferForm(transfer));
}

} // namespace transfers::ui
