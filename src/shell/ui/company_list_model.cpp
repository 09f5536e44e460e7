/*
 * Serves the company grid its rows. setRecords swaps in a whole new list under a model reset. data
 * and headerData both read the column names in Columns, so each cell shows the record field named
 * by its header. numFirAt and rowOf convert between a grid row and the company number `NumFir`,
 * which the window uses to keep its place across reloads.
 */
#include "shell/ui/company_list_model.h"

namespace shell::ui {

namespace {
// Each name is both a header caption and the record field read for that column, so their order is
// the grid's column order.
const QString Columns[] = {QStringLiteral("Symbol"), QStringLiteral("Opis")};
}

void CompanyListModel::setRecords(std::vector<store::Record> records)
{
    // A full reset rather than row inserts, so views drop their current index and re-read every
    // row.
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int CompanyListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int CompanyListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::size(Columns));
}

QVariant CompanyListModel::data(const QModelIndex& index, int role) const
{
    // The tool tip returns the same text as the cell, so a cut-off description can still be read
    // whole.
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return records_[static_cast<size_t>(index.row())].text(Columns[index.column()]);
}

QVariant CompanyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return Columns[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

std::optional<int> CompanyListModel::numFirAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return records_[static_cast<size_t>(row)].integer(QStringLiteral("NumFir"));
}

std::optional<int> CompanyListModel::rowOf(int numFir) const
{
    // Linear search that returns the first row holding that number, or nullopt when no row does.
    for (size_t row = 0; row < records_.size(); ++row)
        if (records_[row].integer(QStringLiteral("NumFir")) == numFir)
            return static_cast<int>(row);
    return std::nullopt;
}

} // namespace shell::ui
