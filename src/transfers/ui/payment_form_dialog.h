#pragma once
// The payment-form window "Przygotowanie dowodu wpłaty": who pays (the company or an owner) and
// how (cash at the counter or a transfer from an account) before the form is previewed. The tax
// screens fill the company's and the owner's transfer records, set the window's mode and show it
// without blocking; there is one such window.

#include "transfers/transfer_records.h"

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace transfers::ui {

class TFoPrzelew : public QDialog {
    Q_OBJECT
public:
    enum class Mode {
        CompanyOnly,     // the owner choices are disabled (the VAT payment)
        CompanyAndOwner, // the income-tax payment
    };

    // The window of the run, created on first use.
    static TFoPrzelew* instance(TransferRecords& records = programTransfers());
    // The window when it exists, otherwise null.
    static TFoPrzelew* current();

    // Sets the mode and shows the window without blocking, company cash chosen.
    void showFor(Mode mode);
    Mode mode() const { return mode_; }

    QGroupBox* GroupBox1;       // "Wybierz rodzaj dowodu wpłaty"
    QRadioButton* CompanyCash;  // "Firma jest płatnikiem" - "Wpłata gotówkowa"
    QRadioButton* CompanyOrder; // "Firma jest płatnikiem" - "Przelew z konta"
    QRadioButton* OwnerCash;    // "Właściciel jest płatnikiem" - "Wpłata gotówkowa"
    QRadioButton* OwnerOrder;   // "Właściciel jest płatnikiem" - "Przelew z konta"
    QLabel* AccountLabel;       // "Podaj konto z którego przelewasz pieniądze"
    QLineEdit* Account;
    QPushButton* ButPokaz;
    QPushButton* ButAnuluj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit TFoPrzelew(TransferRecords& records);
    void choiceChanged();
    void ButPokazClick();

    static QPointer<TFoPrzelew> instance_;
    TransferRecords& records_;
    Mode mode_ = Mode::CompanyOnly;
};

} // namespace transfers::ui
