/*
 * Serves the browsers' grids from a store cursor without reading the whole table. reload rewinds
 * the cursor, keeps its first record and reads one page after it; fetchMore, which the view calls
 * as it scrolls, appends further pages until a short read marks the cursor exhausted. rows_ holds
 * every record read so far, and readPage puts the cursor back on the last kept row when something
 * else has moved it. The database generation noted at reload is what isStale compares against, so
 * the browser can tell when to reload. data formats each cell through recordFieldText.
 */
#include "ledger/ui/ledger_grid_model.h"

#include "shell/dashboard.h"
#include "shell/typed_date.h"
#include "store/cursor.h"
#include "store/database.h"
#include "store/store_error.h"

namespace ledger::ui {

QString ledgerAmountText(Money value)
{
    // Zero gives an empty cell rather than a zero amount; any other value gets the dashboard's
    // grouped text with "zł" appended without a space.
    return value.isZero() ? QString() : shell::dashboardAmount(value) + QStringLiteral("zł");
}

QString recordFieldText(const store::Record& record, const QString& field)
{
    // The stored value's type chooses the format, checked in order Money, QDate, bool. Only after
    // those is DoKol matched by name, case-insensitively, showing blank for 0. Anything else is
    // shown as its plain string.
    const QVariant value = record.value(field);
    if (value.metaType() == QMetaType::fromType<Money>())
        return ledgerAmountText(value.value<Money>());
    if (value.metaType() == QMetaType::fromType<QDate>())
        return shell::DateText(value.toDate());
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("Tak") : QString();
    if (field.compare(QLatin1String("DoKol"), Qt::CaseInsensitive) == 0)
        return record.integer(field) == 0 ? QString() : QString::number(record.integer(field));
    return value.toString();
}

// Uses the static ledger lists, 25 captions and 25 fields. Caption i heads the column showing
// field i, so both lists must keep the same order.
LedgerGridModel::LedgerGridModel(QObject* parent) : LedgerGridModel(captions(), fields(), parent) {}

LedgerGridModel::LedgerGridModel(const QStringList& captions, const QStringList& fields, QObject* parent)
    : QAbstractTableModel(parent), captions_(captions), fields_(fields)
{
}

const QStringList& LedgerGridModel::captions()
{
    // Built once on first call. The entries pair by position with fields(), so an insertion here
    // without one there shifts every later header.
    static const QStringList list{
        QStringLiteral("Data księgowania"), QStringLiteral("Data dowodu"), QStringLiteral("Numer dowodu"),
        QStringLiteral("Nazwa kontrahenta"), QStringLiteral("NIP"), QStringLiteral("Symbol kontr."),
        QStringLiteral("Adres kontrahenta"), QStringLiteral("Opis zdarzenia gospodarczego"), QStringLiteral("Kod/konto"),
        QStringLiteral("Sprzedaż"), QStringLiteral("Inne przychody"), QStringLiteral("RAZEM przychody"),
        QStringLiteral("Zakup towarów"), QStringLiteral("Koszty uboczne zakupu"), QStringLiteral("RAZEM zakupy"),
        QStringLiteral("Koszty reklamy"), QStringLiteral("Wynagrodzenia"), QStringLiteral("Pozostałe koszty"),
        QStringLiteral("RAZEM koszty"), QStringLiteral("Pusta"), QStringLiteral("Uwagi"), QStringLiteral("Sposób zapłaty"),
        QStringLiteral("Termin zapłaty"), QStringLiteral("Zapłacono"), QStringLiteral("Źródło")};
    return list;
}

const QStringList& LedgerGridModel::fields()
{
    static const QStringList list{
        QStringLiteral("DataKsieg"),  QStringLiteral("DataDok"),    QStringLiteral("NUMER_DOK"),
        QStringLiteral("NAZWA"),      QStringLiteral("RODB"),       QStringLiteral("SODB"),
        QStringLiteral("ADRES"),      QStringLiteral("TRESC"),      QStringLiteral("KONTO"),
        QStringLiteral("SPRZED_WYR"), QStringLiteral("SPRZED_USL"), QStringLiteral("SUMA_PRZYCH"),
        QStringLiteral("TOWARY"),     QStringLiteral("UBOCZNE"),    QStringLiteral("SUMA_ZAK"),
        QStringLiteral("REKLAMA"),    QStringLiteral("PLACE"),      QStringLiteral("KOSZTY"),
        QStringLiteral("SUMA_KOSZT"), QStringLiteral("PUSTA"),      QStringLiteral("UWAGI"),
        QStringLiteral("ZAPLAT_SPO"), QStringLiteral("ZAPLAT_TER"), QStringLiteral("ZAPLAT_WAR"),
        QStringLiteral("Zrodlo")};
    return list;
}

void LedgerGridModel::setCursor(store::Cursor* cursor)
{
    cursor_ = cursor;
    // Pages one row larger than pageRows_ let reload take the first row and the page after it in
    // one read.
    if (cursor_)
        cursor_->setPageSize(pageRows_ + 1);
    // Setting a cursor, or nullptr, always resets the grid.
    reload();
}

void LedgerGridModel::setPageRows(int rows)
{
    // Values below 1 become 1, so readPage always asks for at least one row. Unlike setCursor this
    // does not reload; the new size takes effect from the next read.
    pageRows_ = std::max(rows, 1);
    // A reload reads the first row and a page after it: one read of the cursor.
    if (cursor_)
        cursor_->setPageSize(pageRows_ + 1);
}

void LedgerGridModel::reload()
{
    beginResetModel();
    rows_.clear();
    // With no cursor the model counts as exhausted, so canFetchMore is false and the grid stays
    // empty.
    exhausted_ = cursor_ == nullptr;
    if (cursor_) {
        // Changes made by other programs are noted before the generation is stored, so isStale
        // compares against a generation that already includes them.
        cursor_->database().noteChangesByOthers();
        readGeneration_ = cursor_->database().generation();
        cursor_->first();
        // An empty cursor leaves rows_ empty and exhausted_ true.
        exhausted_ = cursor_->eof();
        if (!exhausted_) {
            rows_.push_back(cursor_->record());
            readPage();
        }
    }
    endResetModel();
}

bool LedgerGridModel::isStale()
{
    if (!cursor_)
        return false;
    cursor_->database().noteChangesByOthers();
    // Example: a reload at generation 5, then a write anywhere raises it to 6; this returns true
    // until the next reload stores 6.
    return cursor_->database().generation() != readGeneration_;
}

// Reads up to a page of entries after the last one read. The cursor stands on the last row read
// unless someone else moved it; then it is put back there first.
void LedgerGridModel::readPage()
{
    // With no row read there is no bookmark to resume from.
    if (rows_.empty() || exhausted_)
        return;
    if (!cursor_->hasRecord() || cursor_->record().rowId() != rows_.back().rowId())
        cursor_->gotoBookmark(store::Bookmark{rows_.back().rowId()});
    // readOn appends to rows_; fewer rows than asked means the end was reached. With pageRows_ 32
    // and 10 rows returned, the model becomes exhausted.
    if (cursor_->readOn(pageRows_, rows_) < pageRows_)
        exhausted_ = true;
}

int LedgerGridModel::rowOf(int64_t rowId)
{
    // Scans the kept rows linearly, fetching a page each time it runs past the end. It stops when
    // the id is found, when the cursor is exhausted, or when a fetch adds nothing, for instance
    // after a store error.
    for (size_t i = 0;; ++i) {
        if (i == rows_.size()) {
            if (exhausted_)
                return -1;
            // Goes through fetchMore rather than readPage, so attached views are told about the
            // appended rows.
            fetchMore({});
            if (i == rows_.size())
                return -1;
        }
        if (rows_[i].rowId() == rowId)
            return static_cast<int>(i);
    }
}

const store::Record* LedgerGridModel::entry(int row) const
{
    // The pointer points into rows_ and becomes invalid after a reload or a fetch that grows the
    // vector.
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(row)] : nullptr;
}

int LedgerGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LedgerGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant LedgerGridModel::data(const QModelIndex& index, int role) const
{
    const store::Record* r = entry(index.row());
    if (!r || index.column() < 0 || index.column() >= fields_.size())
        return {};
    const QVariant value = r->value(fields_[index.column()]);
    // Money cells are right-aligned; other types keep the view's default alignment.
    if (role == Qt::TextAlignmentRole)
        return value.metaType() == QMetaType::fromType<Money>() ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                                                : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    return recordFieldText(*r, fields_[index.column()]);
}

QVariant LedgerGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
        return captions_[section];
    // Only horizontal display captions are overridden; row headers and other roles fall back to
    // the base model.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool LedgerGridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !exhausted_;
}

void LedgerGridModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || exhausted_)
        return;
    const int before = static_cast<int>(rows_.size());
    try {
        readPage();
    } catch (const store::StoreError&) {
        // A store error ends fetching instead of propagating out of the view's scroll handling.
        exhausted_ = true; // the last row read is gone: the grid shows what it has until reloaded
    }
    const int after = static_cast<int>(rows_.size());
    if (after > before) {
        // The rows are already read; they are announced as if inserted now.
        std::vector<store::Record> kept(std::make_move_iterator(rows_.begin() + before),
                                        std::make_move_iterator(rows_.end()));
        rows_.resize(static_cast<size_t>(before));
        beginInsertRows({}, before, after - 1);
        rows_.insert(rows_.end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
        endInsertRows();
    }
}

} // namespace ledger::ui
