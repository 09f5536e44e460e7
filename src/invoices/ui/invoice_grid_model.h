#pragma once
// The invoices grid of the invoice list: a table model over the header cursor that reads the rows
// around one invoice (a page before it and a page after it) and further pages in either direction
// as the grid scrolls, so that the list can open on its last invoice without reading the table
// from its start.

#include "store/record.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace store {
class Cursor;
}

namespace invoices::ui {

class InvoiceGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit InvoiceGridModel(QObject* parent = nullptr);

    // The columns: their captions and the fields of `fadok` they show.
    static const QStringList& captions();
    static const QStringList& fields();

    // The cursor to read (nullptr: no rows); nothing is read until reloadAt.
    void setCursor(store::Cursor* cursor);
    // How many rows a page holds: what the grid shows.
    void setPageRows(int rows);

    enum class Fallback { First, Last };
    // Reads the rows around the invoice with this record id, or, when there is none (or it is
    // gone), around the first or last invoice. Returns the row it stands on; -1 when the cursor
    // shows nothing.
    int reloadAt(std::optional<int64_t> rowId, Fallback fallback);
    // Whether the company's data has changed (here or in another program) since the last reload.
    bool isStale();

    const store::Record* entry(int row) const;
    int rowOf(int64_t rowId) const; // among the rows read; -1 when not read

    // Rows before the first one read: whether there may be any, and reading a page of them
    // (announced as inserted at the top). Returns how many were added.
    bool canFetchBefore() const { return moreBefore_; }
    int fetchBefore();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    std::vector<store::Record> readBefore(const store::Record& from);
    std::vector<store::Record> rows_;
    store::Cursor* cursor_ = nullptr;
    bool moreBefore_ = false;
    bool moreAfter_ = false;
    int pageRows_ = 16;
    uint64_t readGeneration_ = 0;
};

} // namespace invoices::ui
