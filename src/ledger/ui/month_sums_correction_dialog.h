#pragma once
// The correction of one month's sums (`TFoKorektaSumMC`): a service dialog that shows the seven
// column totals of the month as the monthly sums hold them and, on "Zapisz", stores the figures
// typed exactly as they stand. Modal, made anew for each use.

#include "shell/month_sum_correction.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {
class Program;
}

namespace ledger::ui {

class TFoKorektaSumMC : public QDialog {
    Q_OBJECT
public:
    // The dialog for `month` (1..12) of the open company.
    TFoKorektaSumMC(shell::Program& program, int month, QWidget* parent = nullptr);

    QLineEdit* SumSprz; // "Sprzedaż"
    QLineEdit* SumInne; // "Inne przychody"
    QLineEdit* SumZak;  // "Towary"
    QLineEdit* SumUbo;  // "Koszty uboczne"
    QLineEdit* SumRekl; // "Reklama, itp"
    QLineEdit* SumWyna; // "Wynagrodzenia"
    QLineEdit* SumPozo; // "Pozostałe koszty"
    QPushButton* ButSumZapisz;
    QPushButton* ButSumAnuluj;

    void ButSumZapiszClick();
    void ButSumAnulujClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    shell::MonthSumCorrection typedTotals() const;
    void refuseMissingMonth();

    shell::Program& program_;
    int month_;
};

} // namespace ledger::ui
