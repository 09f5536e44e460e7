#pragma once
// The business-event catalogue "Katalog zdarzeń gospodarczych - przeglądanie" (`TZdarzenia`) with
// the statistics of the current event, and its editor (`TZdarzeniaEdit`). The same window keeps the
// catalogue and lets the ledger and the registers choose an event: the caller sets its context
// (setCallerContext: "" for the ledger, "RS" and "RZ" for the registers) and the code typed so far
// (`Edit1`), runs it with exec() and on Accepted takes selected().

#include "ledger/business_events.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace ledger::ui {

class TZdarzeniaEdit : public QDialog {
    Q_OBJECT
public:
    explicit TZdarzeniaEdit(QWidget* parent = nullptr);

    QLineEdit* Edit1;            // "Kod/Konto", capitals
    QLineEdit* Edit2;            // "Opis zdarzenia"
    QButtonGroup* RadioGroup1;   // "Do której kolumny księgi księgować"; each option's id is its column
    std::vector<QRadioButton*> Options; // in the order of eventColumnOptions()
    QPushButton* ButOK;          // "&Zapisz"
    QPushButton* ButAN;          // "&Anuluj"

    // Fills the boxes and the caption: a new event ("zakładanie") or a change ("modyfikacja"). A
    // column that is none of the options leaves the options as they were.
    void prepare(const EventInput& input, bool isNew);
    EventInput input() const;

    // Writes the event (set by the catalogue); throws LedgerRefusal when it is refused.
    std::function<void(const EventInput&)> store;

    void ButOKClick();
};

class TZdarzenia : public QDialog {
    Q_OBJECT
public:
    explicit TZdarzenia(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* Edit1;                 // the search text, capitals
    QPushButton* ButSzukaj;
    QPushButton* InsertButton;        // "Dopisanie zdarzenia gospodarczego"
    QPushButton* ModyfikacjaButton;   // "Zmiana parametrów zdarzenia gospodarczego"
    QPushButton* DeleteButton;        // "Usunięcie zdarzenia gospodarczego"
    QTableWidget* DBGrid1;            // "Kod/Konto", "Opis zdarzenia gospodarczego", "Do kol."
    std::array<QLabel*, 12> MonthLabels; // "Styczeń ....." … "Grudzień ....."
    std::array<QLabel*, 12> Wart;     // `Wart01` … `Wart12`
    std::array<QLabel*, 12> Il;       // `Il01` … `Il12`
    QLabel* WartRok;
    QLabel* IlRok;
    QPushButton* ButOK;               // "&OK"
    QPushButton* ButAN;               // "&Anuluj"
    TZdarzeniaEdit* ZdarzeniaEdit;

    // Who opens the catalogue to choose: LedgerContext, SalesRegisterContext or
    // PurchaseRegisterContext. Set before every opening.
    void setCallerContext(const QString& context) { context_ = context; }
    const QString& callerContext() const { return context_; }

    // Opens the catalogue without showing it, standing on the nearest code to `Edit1`.
    void position();
    // The code of the event the catalogue stands on.
    std::optional<QString> currentCode() const;
    // The event chosen with OK; nothing after "&Anuluj".
    const std::optional<SelectedEvent>& selected() const { return selected_; }

    void ButSzukajClick();
    void InsertButtonClick();
    void ModyfikacjaButtonClick();
    void DeleteButtonClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(const std::optional<QString>& code);
    void showStatistics();
    void runEditor(const QString& ownCode, const EventInput& input);
    void closeTables();

    BusinessEvents events_;
    QString context_;
    std::optional<SelectedEvent> selected_;
};

} // namespace ledger::ui
