#pragma once
// The sales register browser "Dokumenty zaksięgowane w rejestrze sprzedaży VAT - przeglądanie"
// (`TRejs`). Insert, modify and delete run the sales register's operations after the document
// editor has closed with OK; an operation that refuses the document shows why and opens the
// editor again with what was typed.

#include "registers/ui/register_browser_window.h"

namespace registers::ui {

class TRejsEdit;

class TRejs : public RegisterBrowser {
    Q_OBJECT
public:
    explicit TRejs(shell::Program& program, QWidget* parent = nullptr);

    QPushButton* REJZButton; // "Przejście do rejestru zakupów VAT"
    TRejsEdit* RejsEdit;

protected:
    std::optional<int64_t> insertRecord(int month) override;
    std::optional<int64_t> modifyRecord(const store::Record& document) override;
    void deleteRecord(const store::Record& document) override;
};

} // namespace registers::ui
