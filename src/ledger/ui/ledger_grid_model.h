#pragma once
// The grid of the ledger and register browsers: a table model over a cursor that reads the records
// page by page as the grid scrolls, so that opening a large table reads only what the grid shows.
// Amounts show as "1 234,56zł" with zero blank, flags as "Tak" or blank.

#include "store/money.h"
#include "store/record.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace store {
class Cursor;
}

namespace ledger::ui {

// An amount as the ledger browser shows it: grouped thousands, two decimals and "zł"; blank for 0.
QString ledgerAmountText(Money value);
// A field of a record as the browsers' grids and detail pages show it: amounts as above, dates as
// "05.03.2026", flags as "Tak" or blank, the ledger column `DoKol` blank for 0.
QString recordFieldText(const store::Record& record, const QString& field);

class LedgerGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The ledger's grid.
    explicit LedgerGridModel(QObject* parent = nullptr);
    // A grid of other columns: their captions and the fields (or calculated fields) they show.
    LedgerGridModel(const QStringList& captions, const QStringList& fields, QObject* parent = nullptr);

    // The ledger grid's columns: captions and the fields of `oper` (or calculated fields) they show.
    static const QStringList& captions();
    static const QStringList& fields();
    const QStringList& columnFields() const { return fields_; }

    // The cursor to read (nullptr: no rows). The model reads `pageRows` entries at a time.
    void setCursor(store::Cursor* cursor);
    void setPageRows(int rows);
    // Reads the entries anew from the cursor's first one.
    void reload();
    // Whether the company's data has changed (here or in another program) since the last reload.
    bool isStale();
    // The row of the entry with this record id, reading further pages until it is found; -1 when
    // the cursor does not show it.
    int rowOf(int64_t rowId);
    const store::Record* entry(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void readPage();
    QStringList captions_;
    QStringList fields_;
    store::Cursor* cursor_ = nullptr;
    std::vector<store::Record> rows_;
    bool exhausted_ = true;
    int pageRows_ = 32;
    uint64_t readGeneration_ = 0;
};

} // namespace ledger::ui
