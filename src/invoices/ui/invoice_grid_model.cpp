/*
 * Keeps a window of invoice header records read through a store cursor, centred on one invoice.
 * reloadAt places the cursor, reads up to a page backwards and a page forwards, and notes whether
 * more rows may lie past either end. fetchMore and fetchBefore then grow the window at the bottom
 * or the top. Each of them first moves the cursor by bookmark to the edge row, so no call relies
 * on where the cursor was left by another. The generation taken at reload lets isStale tell
 * whether the data changed since. The captions and fields lists run in parallel: column i shows
 * fields()[i] under captions()[i].
 */
#include "invoices/ui/invoice_grid_model.h"

#include "ledger/ui/ledger_grid_model.h"
#include "store/cursor.h"
#include "store/database.h"
#include "store/store_error.h"

#include <algorithm>

namespace invoices::ui {

InvoiceGridModel::InvoiceGridModel(QObject* parent) : QAbstractTableModel(parent) {}

const QStringList& InvoiceGridModel::captions()
{
    // Must match fields() in count and order, because columnCount comes from fields() and
    // headerData from captions().
    static const QStringList list{QStringLiteral("ID"),         QStringLiteral("NrFakt"),
                                  QStringLiteral("Data wyst."), QStringLiteral("Data sprz."),
                                  QStringLiteral("Odbiorca"),   QStringLiteral("Płatnik"),
                                  QStringLiteral("NIP płatnika"), QStringLiteral("Netto"),
                                  QStringLiteral("VAT"),        QStringLiteral("Brutto")};
    return list;
}

const QStringList& InvoiceGridModel::fields()
{
    static const QStringList list{QStringLiteral("BID"),      QStringLiteral("BNRFAK"),  QStringLiteral("BDATA"),
                                  QStringLiteral("BDATAS"),   QStringLiteral("BODB"),    QStringLiteral("BPLA"),
                                  QStringLiteral("BPLANIP"),  QStringLiteral("BWARTnet"), QStringLiteral("BWARTvat"),
                                  QStringLiteral("BWARTbrut")};
    return list;
}

void InvoiceGridModel::setCursor(store::Cursor* cursor)
{
    beginResetModel();
    cursor_ = cursor;
    rows_.clear();
    moreBefore_ = moreAfter_ = false;
    // The cursor's page size is kept at pageRows_ + 1, both here and in setPageRows, so it stays
    // in step whichever of the two changes last.
    if (cursor_)
        cursor_->setPageSize(pageRows_ + 1);
    endResetModel();
}

void InvoiceGridModel::setPageRows(int rows)
{
    // A count of 0 or less becomes 1. With 0 the "full page" tests below would always find a full
    // page and report more rows forever.
    pageRows_ = std::max(rows, 1);
    if (cursor_)
        cursor_->setPageSize(pageRows_ + 1);
}

// Up to a page of the rows before `from`, nearest first.
std::vector<store::Record> InvoiceGridModel::readBefore(const store::Record& from)
{
    std::vector<store::Record> before;
    // The walk starts on `from` itself and steps back before each read, so `from` is never
    // included. bof ends the walk at the table's start.
    cursor_->gotoBookmark(store::Bookmark{from.rowId()});
    while (static_cast<int>(before.size()) < pageRows_) {
        cursor_->prior();
        if (cursor_->bof())
            break;
        before.push_back(cursor_->record());
    }
    return before;
}

int InvoiceGridModel::reloadAt(std::optional<int64_t> rowId, Fallback fallback)
{
    // The whole reload is one begin/end reset pair. The catch below closes the reset before
    // rethrowing, so a store error does not leave attached views inside an open reset.
    beginResetModel();
    rows_.clear();
    moreBefore_ = moreAfter_ = false;
    int at = -1;
    try {
        if (cursor_) {
            // Others' changes are noted before the generation is taken, so the value stored here
            // compares like for like with what isStale reads later.
            cursor_->database().noteChangesByOthers();
            readGeneration_ = cursor_->database().generation();
            bool placed = false;
            // A record id whose bookmark is no longer valid, such as a deleted invoice, falls back
            // to the first or last row, just as when no id is given.
            if (rowId && cursor_->bookmarkValid(store::Bookmark{*rowId})) {
                cursor_->gotoBookmark(store::Bookmark{*rowId});
                placed = true;
            }
            if (!placed) {
                if (fallback == Fallback::Last)
                    cursor_->last();
                else
                    cursor_->first();
            }
            // An empty cursor leaves rows_ empty, and the method returns -1.
            if (cursor_->hasRecord()) {
                const store::Record anchor = cursor_->record();
                std::vector<store::Record> before = readBefore(anchor);
                // A full page read backwards means more rows may come before it, and a short page
                // means the start was reached. For example, with pageRows_ 16 and 5 earlier
                // invoices, moreBefore_ is false and the anchor lands at row 5.
                moreBefore_ = static_cast<int>(before.size()) == pageRows_;
                // readBefore returns rows nearest first, so they are reversed here to put them in
                // table order ahead of the anchor.
                rows_.assign(std::make_move_iterator(before.rbegin()), std::make_move_iterator(before.rend()));
                at = static_cast<int>(rows_.size());
                rows_.push_back(anchor);
                // readBefore left the cursor behind the anchor, so it goes back to the anchor
                // before reading on. A count equal to a full page is taken to mean more rows may
                // follow.
                cursor_->gotoBookmark(store::Bookmark{anchor.rowId()});
                moreAfter_ = cursor_->readOn(pageRows_, rows_) == pageRows_;
            }
        }
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
    return at;
}

bool InvoiceGridModel::isStale()
{
    // With no cursor, the model is never stale.
    if (!cursor_)
        return false;
    cursor_->database().noteChangesByOthers();
    // Any difference in generation counts as stale, whether the change came from this program or
    // from another one.
    return cursor_->database().generation() != readGeneration_;
}

const store::Record* InvoiceGridModel::entry(int row) const
{
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(row)] : nullptr;
}

// The search runs only over the rows already read. An invoice outside the window gives -1 even if
// it exists in the table.
int InvoiceGridModel::rowOf(int64_t rowId) const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].rowId() == rowId)
            return static_cast<int>(i);
    return -1;
}

int InvoiceGridModel::fetchBefore()
{
    // The guards mean nothing happens until reloadAt has placed at least one row.
    if (!moreBefore_ || rows_.empty() || !cursor_)
        return 0;
    std::vector<store::Record> before;
    try {
        before = readBefore(rows_.front());
    } catch (const store::StoreError&) {
        moreBefore_ = false; // the first row read is gone: the grid shows what it has until reloaded
        return 0;
    }
    // A short page stops any further fetching backwards.
    moreBefore_ = static_cast<int>(before.size()) == pageRows_;
    if (before.empty())
        return 0;
    const int added = static_cast<int>(before.size());
    // The rows are announced as inserted at the top. The caller gets `added` back so it can shift
    // any row numbers it keeps.
    beginInsertRows({}, 0, added - 1);
    rows_.insert(rows_.begin(), std::make_move_iterator(before.rbegin()), std::make_move_iterator(before.rend()));
    endInsertRows();
    return added;
}

int InvoiceGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int InvoiceGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fields().size());
}

QVariant InvoiceGridModel::data(const QModelIndex& index, int role) const
{
    const store::Record* r = entry(index.row());
    if (!r || index.column() < 0 || index.column() >= fields().size())
        return {};
    const QString& field = fields()[index.column()];
    const QVariant value = r->value(field);
    // Money values are right-aligned, and so is the invoice number column, which is named because
    // its value is not Money.
    const bool rightAligned = value.metaType() == QMetaType::fromType<Money>() || field == QLatin1String("BNRFAK");
    if (role == Qt::TextAlignmentRole)
        return rightAligned ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    // Only TextAlignmentRole and DisplayRole are answered; every other role gets an empty
    // QVariant.
    if (role != Qt::DisplayRole)
        return {};
    return ledger::ui::recordFieldText(*r, field);
}

QVariant InvoiceGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions().size())
        return captions()[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool InvoiceGridModel::canFetchMore(const QModelIndex& parent) const
{
    // Views call this as they scroll towards the end. It only reports the flag left by the last
    // read.
    return !parent.isValid() && moreAfter_;
}

void InvoiceGridModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !moreAfter_ || rows_.empty() || !cursor_)
        return;
    std::vector<store::Record> after;
    try {
        // Reading resumes from the last row held. A store error, for example when that row is
        // gone, stops further fetching instead of throwing into the view.
        cursor_->gotoBookmark(store::Bookmark{rows_.back().rowId()});
        moreAfter_ = cursor_->readOn(pageRows_, after) == pageRows_;
    } catch (const store::StoreError&) {
        moreAfter_ = false;
    }
    if (after.empty())
        return;
    const int before = static_cast<int>(rows_.size());
    // The new rows are announced from the old count onward. With 32 rows held and 16 read, that is
    // rows 32 to 47.
    beginInsertRows({}, before, before + static_cast<int>(after.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(after.begin()), std::make_move_iterator(after.end()));
    endInsertRows();
}

} // namespace invoices::ui
