/*
 * A list widget used as a read-only check list. addLine appends an unticked line, tick marks a
 * line done, and isTicked reads a row's state. Both addLine and tick process pending events other
 * than user input, so the list repaints while long work runs on the GUI thread.
 */
#include "backup/ui/progress_list.h"

#include <QCoreApplication>

namespace backup::ui {

ProgressList::ProgressList(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
}

void ProgressList::addLine(const QString& text)
{
    auto* line = new QListWidgetItem(text, this);
    line->setFlags(Qt::ItemIsEnabled); // shown with its tick, never changed by the user
    line->setCheckState(Qt::Unchecked);
    scrollToItem(line);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressList::tick(const QString& text)
{
    // Searches from the bottom, so when the same text appears twice the later line is ticked. If
    // no line matches, nothing changes.
    for (int row = count() - 1; row >= 0; --row)
        if (item(row)->text() == text) {
            item(row)->setCheckState(Qt::Checked);
            break;
        }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A row outside the list has no item, so the result is false.
bool ProgressList::isTicked(int row) const { return item(row) && item(row)->checkState() == Qt::Checked; }

} // namespace backup::ui
