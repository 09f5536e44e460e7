#pragma once
// "Parametry wydruku" of the PIT-5 declaration: which of the four pages to preview. Modeless,
// one at a time; it stays open after "Pokaż", so pages can be printed one after another, and is
// freed when closed. It prints the figures its screen computed last.

#include "incometax/pit5_figures.h"
#include "shell/ui/print_parameters_dialog.h"

#include <QPointer>

#include <functional>

class QButtonGroup;
class QPushButton;

namespace incometax::ui {

class TParQRPIT511 final : public shell::ui::PrintParametersDialog {
    Q_OBJECT
public:
    // The dialog, created when there is none; `figures` gives the screen's last computation and
    // the month chosen there.
    static TParQRPIT511* request(std::function<std::pair<const Pit5Figures*, int>()> figures, QWidget* parent = nullptr);
    static TParQRPIT511* current(); // the open dialog, or null

    QButtonGroup* WyborStrony; // "Strona 1" … "Strona 4"
    QPushButton* ButPokaz;
    QPushButton* ButAnuluj;

    int chosenPage() const;
    void ButPokazClick();

private:
    TParQRPIT511(std::function<std::pair<const Pit5Figures*, int>()> figures, QWidget* parent);

    static QPointer<TParQRPIT511> instance_;
    std::function<std::pair<const Pit5Figures*, int>()> figures_;
};

} // namespace incometax::ui
