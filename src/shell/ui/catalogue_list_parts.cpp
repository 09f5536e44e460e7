/*
 * Builds the pieces that catalogue list windows share. These are the three action buttons and
 * their wiring together with the grid's keys, the tool row and the closing row, and the grid's
 * current first cell. From that cell the header template reads a row's key.
 */
#include "shell/ui/catalogue_list_parts.h"

#include "shell/ui/browser_keys.h"
#include "shell/ui/widgets.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace shell::ui {

std::tuple<QPushButton*, QPushButton*, QPushButton*> catalogueButtons(QWidget* parent, const QString& addHint,
                                                                      const QString& changeHint,
                                                                      const QString& removeHint)
{
    // The buttons come back in the order of the CatalogueButtons fields (add, change, remove), so
    // the tuple can fill that struct directly.
    return {button(parent, QStringLiteral("ButDopisz"), QStringLiteral("Dopisz"), addHint),
            button(parent, QStringLiteral("ButZmien"), QStringLiteral("Zmień"), changeHint),
            button(parent, QStringLiteral("ButUsun"), QStringLiteral("Usuń"), removeHint)};
}

void connectCatalogueActions(const CatalogueButtons& buttons, QWidget* grid, const std::function<void()>& add,
                             const std::function<void()>& change, const std::function<void()>& remove)
{
    installBrowserKeys(grid, add, change, remove);
    // The list opens with the cursor in its grid, where the three keys work, unless the window
    // puts it elsewhere.
    grid->setFocus();
    // Each lambda holds its own copy of the action, so the std::function passed in need not
    // outlive this call; the button is the context, so the connection ends with it.
    QObject::connect(buttons.add, &QPushButton::clicked, buttons.add, [add] { add(); });
    QObject::connect(buttons.change, &QPushButton::clicked, buttons.change, [change] { change(); });
    QObject::connect(buttons.remove, &QPushButton::clicked, buttons.remove, [remove] { remove(); });
}

QHBoxLayout* toolRow(const std::vector<QWidget*>& widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    // The stretch after the widgets pushes them to the left; closingRow puts its stretch first to
    // push its buttons to the right.
    row->addStretch(1);
    return row;
}

QHBoxLayout* closingRow(const std::vector<QWidget*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

QTableWidgetItem* currentFirstCell(const QTableWidget* grid)
{
    const int row = grid->currentRow();
    // With no current row the grid gives -1, and a row whose first cell was never set gives null
    // as well, so callers must check the result.
    return row >= 0 ? grid->item(row, 0) : nullptr;
}

} // namespace shell::ui
