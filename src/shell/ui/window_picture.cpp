/*
 * Helps look at windows without a screen. saveWindowPicture lays a window out and grabs it into a
 * PNG. cutTexts walks the visible labels, buttons, line edits, group boxes, tab bars and grid
 * cells of the window and compares each text's width in font metrics with the room it is given.
 * Every text that does not fit becomes a "kind: text" entry, and so does the caption when the
 * window is narrower than captionWidth. Layouts are activated first, so the widths match the
 * window's present size.
 */
#include "shell/ui/window_picture.h"

#include "shell/ui/window_rules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace shell::ui {

namespace {

// Whether the widget is on show in its window (itself and every parent up to the window visible).
bool onShow(const QWidget* w, const QWidget* window)
{
    // A widget of zero width shows nothing, so it is treated as not on show.
    return w->isVisibleTo(window) && w->width() > 0;
}

QString plain(QString text)
{
    // "&" marks the Alt key's letter and takes no room.
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

} // namespace

bool saveWindowPicture(QWidget* window, const QString& pngPath)
{
    // Activating the layout and then processing pending events applies geometry and deferred
    // updates before grab paints the window.
    if (QLayout* layout = window->layout())
        layout->activate();
    QApplication::processEvents();
    return window->grab().save(pngPath, "PNG");
}

QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    if (QLayout* layout = window->layout())
        layout->activate();
    if (window->width() < captionWidth(window))
        cut << QStringLiteral("caption: ") + window->windowTitle();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Word-wrapped labels, empty labels and picture labels are skipped, because their text is
        // not measured as one line.
        if (!onShow(label, window) || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // The needed width is the plain text plus the frame and the margin on both sides, plus the
        // indent only when it is positive.
        const int needed = label->fontMetrics().horizontalAdvance(plain(label->text())) + 2 * label->frameWidth() +
                           2 * label->margin() + (label->indent() > 0 ? label->indent() : 0);
        if (label->contentsRect().width() + 2 * label->frameWidth() < needed)
            cut << QStringLiteral("label: ") + label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Tool buttons are not checked.
        if (!onShow(button, window) || button->text().isEmpty() || qobject_cast<QToolButton*>(button))
            continue;
        // A push button counts as cut only when it is narrower than its minimum size hint. Check
        // boxes and radio buttons also count as cut when they are narrower than their full size
        // hint.
        if (button->width() < button->minimumSizeHint().width() ||
            (!qobject_cast<QPushButton*>(button) && button->width() < button->sizeHint().width()))
            cut << QStringLiteral("button: ") + button->text();
    }
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // Fields that are blank or that do not echo their text as typed are skipped.
        if (!onShow(field, window) || field->displayText().trimmed().isEmpty() || field->echoMode() != QLineEdit::Normal)
            continue;
        // Inside the frame and the text margins, besides the room an action's button takes.
        const QRect room = field->contentsRect().marginsRemoved(field->textMargins());
        int actionRoom = 0;
        for (QAction* action : field->actions())
            if (action->isVisible())
                actionRoom += room.height();
        // The text must fit with 8 pixels to spare beside the room taken by actions.
        if (room.width() - actionRoom - 8 < field->fontMetrics().horizontalAdvance(field->displayText()))
            cut << QStringLiteral("field: ") + field->displayText();
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (!onShow(group, window) || group->title().isEmpty())
            continue;
        if (group->width() < group->fontMetrics().horizontalAdvance(plain(group->title())) + 16)
            cut << QStringLiteral("group: ") + group->title();
    }
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!onShow(tabs, window))
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabRect(i).width() < tabs->fontMetrics().horizontalAdvance(plain(tabs->tabText(i))) + 8 ||
                tabs->tabRect(i).right() > tabs->width())
                cut << QStringLiteral("tab: ") + tabs->tabText(i);
    }
    for (QTableView* grid : window->findChildren<QTableView*>()) {
        if (!onShow(grid, window))
            continue;
        QHeaderView* header = grid->horizontalHeader();
        if (header->isHidden() || !grid->model())
            continue;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString text = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            if (header->sectionSize(column) < header->fontMetrics().horizontalAdvance(text) + 8)
                cut << QStringLiteral("heading: ") + text;
        }
        // The values of the rows on show, inside the margins the grid draws them with.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        // The rows on show run from the row at the viewport's top to the row at its bottom. When
        // the bottom lies below the last row, rowAt gives -1 and the model's last row is used.
        // With 3 rows in a tall view this gives 0 to 2. An empty model gives last = -1, so no row
        // is checked.
        const int first = std::max(grid->rowAt(0), 0);
        const int last = grid->rowAt(grid->viewport()->height() - 1) < 0 ? grid->model()->rowCount() - 1
                                                                           : grid->rowAt(grid->viewport()->height() - 1);
        for (int row = first; row <= last && row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column) || grid->isRowHidden(row))
                    continue;
                const QModelIndex at = grid->model()->index(row, column);
                const QString text = at.data(Qt::DisplayRole).toString();
                // Multi-line values are skipped, because measuring them as one line would give the
                // wrong width.
                if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                    continue;
                if (grid->columnWidth(column) < grid->fontMetrics().horizontalAdvance(text) + margins)
                    cut << QStringLiteral("value: ") + text;
            }
    }
    return cut;
}

} // namespace shell::ui
