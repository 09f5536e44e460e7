#pragma once
// The monthly data of the VAT-7 declaration (`TDaneVAT`, "Dane miesięczne VAT - aktualizacja"):
// month tabs "I" … "XII" over four pages of amounts the registers do not hold. The month's record
// is edited in place; leaving a month that was changed asks whether to save it, "&OK" saves and
// closes, "&Anuluj" drops the change of the month shown (months saved on the way stay saved).

#include "store/record.h"

#include <QDialog>

#include <map>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;

namespace shell {
class Program;
}

namespace vat::ui {

inline const QString SaveOnMonthChangeQuestion =
    QStringLiteral("Zmiana miesiąca spowoduje zapis danych z dotychczasowego miesiąca.\r\nJesteś pewny że chcesz je zapisać ?");

class TDaneVAT : public QDialog {
    Q_OBJECT
public:
    // The dialog on the month of `monthIndex` (0 = January).
    TDaneVAT(shell::Program& program, int monthIndex, QWidget* parent = nullptr);

    QTabBar* MonthTabs;          // "I" … "XII"
    QTabWidget* Pages;           // the four pages C, D.1/D.2, D.4, E
    std::map<QString, QLineEdit*> Amounts; // by field name: `Reman` … `ZwrotNaKonto`
    QButtonGroup* OkresGroup;    // ids 1, 2, 3 stored as "1", "2", "3" in `Okres`
    QPushButton* ButOK;          // "&OK"
    QPushButton* ButAnuluj;      // "&Anuluj"

    int month() const { return month_; }
    // Whether the month shown has changes not saved yet.
    bool isEditing() const { return editing_; }

    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* amountRow(QWidget* page, const char* field, const QString& caption);
    // Leaves the month shown for `month` (1..12): false when the record could not be saved.
    bool changeMonth(int month);
    void showMonth(int month);
    void showPeriod();
    bool saveEditing();
    void edited();

    shell::Program& program_;
    int month_ = 0;
    store::Record record_;
    bool editing_ = false;
    bool showing_ = false; // fields are being filled by the program, not typed
};

} // namespace vat::ui
