#pragma once
// The check list the maintenance windows fill as they work: one line per table, ticked when the
// table is done; the user cannot change the ticks.

#include <QListWidget>

namespace backup::ui {

class ProgressList : public QListWidget {
public:
    explicit ProgressList(QWidget* parent, const QString& name);

    // Adds an unticked line and shows it.
    void addLine(const QString& text);
    // Ticks the last line with this text.
    void tick(const QString& text);
    bool isTicked(int row) const;
};

} // namespace backup::ui
