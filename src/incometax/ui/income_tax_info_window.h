#pragma once
// The income-tax information screen "Informacja o podatku dochodowym" (`TInfoDoch`): the owners,
// the PIT-5 figures of the chosen owner for the chosen month, the owner's sources and monthly
// data, the declaration's printout and the payment of the tax. Modeless; it recomputes whenever
// the owner or the month changes. While a computation is shown the months run by one after the
// other with a short pause, and the window keeps answering meanwhile.

#include "incometax/pit5_figures.h"
#include "transfers/transfer_records.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace incometax::ui {

class TSpolkaEdit;

class TInfoDoch : public QDialog {
    Q_OBJECT
public:
    explicit TInfoDoch(shell::Program& program, QWidget* parent = nullptr,
                       transfers::TransferRecords& records = transfers::programTransfers());

    QComboBox* Miesiac; // "Miesiąc rozliczeniowy"
    QPushButton* ButDopisz;
    QPushButton* ButZmien;
    QPushButton* ButUsun;
    QTableWidget* DBGrid1; // the owners
    QTableWidget* Wiersze; // the rows of section C
    std::array<QLabel*, 14> Linie{}; // lines 3 … 16: their amounts
    QLabel* UwagaListopad; // "UWAGA !!! Z podatkiem za listopad wpłać zaliczkę na grudzień"
    QPushButton* ButOK;
    QPushButton* ButZrodla;
    QPushButton* ButDaneMC;
    QPushButton* ButOdswiez;
    QPushButton* ButPIT5;
    QPushButton* ButPrzelew;
    TSpolkaEdit* SpolkaEdit;

    // The pause between two months shown, 100 / settlement month milliseconds unless changed.
    int pauseTotalMs = 100;

    std::optional<int> currentLp() const;
    int settlementMonth() const;
    const Pit5Figures& figures() const { return figures_; }
    // The month whose figures the panel shows now, and whether the months are still running by.
    int shownMonth() const { return shownMonth_; }
    bool running() const { return running_; }

    // ComputePit5 for the current owner and month; the transfer records follow.
    void ComputePit5Now();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButZrodlaClick();
    void ButDaneMCClick();
    void ButPIT5Click();
    void ButPrzelewClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Activated again after a change of the company's or the program's data (in another window
    // or another program), the screen recomputes; otherwise it keeps what it shows, so that its
    // own message boxes do not set off a new computation when they close.
    bool event(QEvent* event) override;

private:
    uint64_t dataGeneration();
    void reload(std::optional<int> lp);
    void activate();
    void showMonth(int month);
    void runMonths(int from, unsigned generation);
    bool runEditor(bool inserting);

    shell::Program& program_;
    transfers::TransferRecords& records_;
    Pit5Figures figures_;
    int shownMonth_ = 0;
    bool running_ = false;
    unsigned generation_ = 0;
    uint64_t computedOn_ = 0; // the data's generation the figures were computed on
};

} // namespace incometax::ui
