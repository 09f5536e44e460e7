#pragma once
// The phrase list "Formułki do faktur - przeglądanie" (`TFoFormulki`), used for maintenance and,
// by the invoice editor, as a picker, with its edit dialog (`TFoFormulkiEdit`). A caller puts
// the typed symbol into `Edit1`, then either runs the list with exec() and on Accepted takes
// selected(), or calls position() without showing it, compares current() with the text and
// takes it with ButOKClick().

#include "invoices/phrases.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace invoices::ui {

class TFoFormulkiEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFoFormulkiEdit(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // "Symbol formułki"
    QPlainTextEdit* Edit2; // "Treść formułki"
    QPushButton* ButOK;
    QPushButton* ButAN;

    void prepare(const Phrase& phrase, bool isNew);
    Phrase typed() const;
    // Set by the list: writes the phrase; throws shell::CatalogueRefusal for a symbol taken.
    std::function<void(const Phrase&)> store;
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

class TFoFormulki : public QDialog {
    Q_OBJECT
public:
    explicit TFoFormulki(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* Edit1; // the search text
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz;
    QPushButton* ButZmien;
    QPushButton* ButUsun;
    QTableWidget* DBGrid1;  // "Symbol"
    QPlainTextEdit* Tresc;  // "Treść" of the current phrase, shown read-only
    QPushButton* ButOK;
    QPushButton* ButAN;
    TFoFormulkiEdit* FormulkiEdit;

    // Reads the phrases and stands on the nearest symbol to `Edit1`, without showing the list.
    void position();
    std::optional<Phrase> current() const;
    const std::optional<SelectedPhrase>& selected() const { return selected_; }

    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(const std::optional<QString>& symbol);
    void showCurrent();
    void runEditor(const std::optional<QString>& symbol, const Phrase& opening);

    Phrases phrases_;
    std::vector<Phrase> rows_;
    std::optional<SelectedPhrase> selected_;
};

} // namespace invoices::ui
