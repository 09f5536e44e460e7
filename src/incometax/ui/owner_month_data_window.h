#pragma once
// "Dane miesięczne dla podatku dochodowego - aktualizacja" (`TDaneMC`): an owner's monthly data
// with month tabs "I" … "XII". Leaving a changed month asks whether to save it; saving (and
// "&OK") redistributes the contributions over the owner's year.

#include "store/record.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTabWidget;

namespace shell {
class Program;
namespace ui {
class DateField;
}
} // namespace shell

namespace incometax::ui {

class TDaneMC : public QDialog {
    Q_OBJECT
public:
    TDaneMC(shell::Program& program, int ownerLp, int month, QWidget* parent = nullptr);

    QTabBar* Miesiace; // "I" … "XII"
    QTabWidget* Strony;
    std::map<QString, QLineEdit*> Amounts;     // Money fields
    std::map<QString, QDoubleSpinBox*> Rates;  // STAW_ fields
    std::map<QString, QSpinBox*> Targets;      // MC_ fields
    std::map<QString, QLabel*> Computed;       // SKLADKI, ZDROWIE and the sums
    QLineEdit* H384;
    QLineEdit* ODLICZ1;
    shell::ui::DateField* H386;
    QCheckBox* Automat;
    QPushButton* ButPoprzedni; // "Wypełnij analogicznie do poprzedniego miesiąca"
    QPushButton* ButParametry; // "Wpisz podstawę i stawki z parametrów ogólnych"
    QPushButton* ButOK;
    QPushButton* ButAnuluj;

    int month() const { return month_; }
    bool edited() const { return edited_; }
    // The month's record as the dialog holds it now.
    store::Record typedRecord() const;

    void ButOKClick();

private:
    void load(int month);
    void showRecord(const store::Record& record);
    void monthClicked(int index);
    bool save();
    void changed();
    void recalculate();

    shell::Program& program_;
    int owner_;
    int month_ = 1;
    store::Record record_;
    bool edited_ = false;
    bool showing_ = false;
};

} // namespace incometax::ui
