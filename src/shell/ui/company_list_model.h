#pragma once
// The rows of the company catalogue grid: the columns `Symbol` and `Opis` of every company in
// the catalogue's own order, read again after each change.

#include "store/record.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace shell::ui {

class CompanyListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(std::vector<store::Record> records);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The company number `NumFir` of a row, and the row of a company number.
    std::optional<int> numFirAt(int row) const;
    std::optional<int> rowOf(int numFir) const;

private:
    std::vector<store::Record> records_;
};

} // namespace shell::ui
