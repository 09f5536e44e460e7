#pragma once
// The payment-term dialog "Sposób/termin zapłaty" (`TFoFaktPlaEdit`): the method, the amount, the
// term in days and the due date in a calendar, beside the invoice's gross total and the sum of
// its terms.

#include "invoices/invoice_content.h"

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace invoices::ui {

inline const QString TermInsertCaption = QStringLiteral("Sposób/termin zapłaty - wprowadzanie");
inline const QString TermModifyCaption = QStringLiteral("Sposób/termin zapłaty - modyfikacja");

class TFoFaktPlaEdit : public QDialog {
    Q_OBJECT
public:
    TFoFaktPlaEdit(const QStringList& paymentMethods, QWidget* parent = nullptr);

    QComboBox* ComboBox1;             // "Sposób zapłaty"
    QLineEdit* Kwota;                 // "Kwota do zapłaty"
    QSpinBox* Termin;                 // "Termin (w dniach)"
    QCalendarWidget* MonthCalendar1;  // "Dzień zapłaty"
    QLabel* StaticText1;              // "Wartość brutto faktury"
    QLabel* StaticText4;              // "Suma sposobów zapłaty"
    QToolButton* ZaplatyButtonFresh;  // "Wpisz całą wartość brutto"
    QPushButton* ButOK;
    QPushButton* ButAN;

    // A new term (the button "Wpisz całą wartość brutto" disabled) or a change of one; the
    // calendar stands on today + days.
    void prepare(const PaymentTerm& term, bool isNew, Money grossTotal, Money sumOfTerms, const QDate& today);
    PaymentTerm typed() const;

private:
    void terminChanged(int days);
    void dateClicked(const QDate& date);
    QDate today_;
    Money gross_;
    bool filling_ = false;
};

} // namespace invoices::ui
