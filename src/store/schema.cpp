/*
 * Answers name lookups over the catalogue: a table finds its fields, calculated fields and
 * indexes, and free functions find tables by name or by database. Each lookup scans in catalogue
 * order and reports absence as -1 or nullptr, except TableDef::field, which throws StoreError.
 * lookupIndexes builds the extra record-number index from a table's auto-increment field and its
 * catalogue indexes.
 */
#include "store/schema.h"

#include "store/store_error.h"

namespace store {

QStringList IndexDef::fieldList() const
{
    // SkipEmptyParts drops the empty pieces that a doubled or trailing ";" would give, so "A;;B;"
    // yields two names.
    return fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

int TableDef::fieldIndex(const QString& fieldName) const
{
    // Callers mostly spell names as the catalogue does: try that first, it is much quicker.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName)
            return static_cast<int>(i);
    // Letter case is folded character by character, so names of different lengths never match.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.size() == fieldName.size() && fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int TableDef::calculatedIndex(const QString& fieldName) const
{
    // Unlike fieldIndex there is no exact-match pass. The first calculated field whose name
    // matches, ignoring case, wins.
    for (size_t i = 0; i < calculated.size(); ++i)
        if (calculated[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QStringList TableDef::calculatedNames() const
{
    QStringList names;
    for (const FieldDef& f : calculated)
        names << f.name;
    return names;
}

int defaultDecimals(FieldType type)
{
    switch (type) {
    case FieldType::Money:
        return 2;
    case FieldType::Float:
        return 4;
    default:
        return 0;
    }
}

const FieldDef& TableDef::field(const QString& fieldName) const
{
    const int i = fieldIndex(fieldName);
    // A missing name becomes an exception that names both the table and the field, so callers need
    // no -1 check.
    if (i < 0)
        throw StoreError(QStringLiteral("Tabela %1 nie ma pola %2.").arg(name, fieldName));
    return fields[static_cast<size_t>(i)];
}

const IndexDef* TableDef::primaryIndex() const
{
    for (const IndexDef& ix : indexes)
        if (ix.isPrimary())
            return &ix;
    return nullptr;
}

const IndexDef* TableDef::index(const QString& indexName) const
{
    for (const IndexDef& ix : indexes)
        if (!ix.isPrimary() && ix.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &ix;
    return nullptr;
}

int TableDef::autoIncField() const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].type == FieldType::AutoInc)
            return static_cast<int>(i);
    return -1;
}

std::vector<IndexDef> lookupIndexes(const TableDef& table)
{
    const int number = table.autoIncField();
    if (number < 0)
        return {};
    const QString field = table.fields[static_cast<size_t>(number)].name;
    for (const IndexDef& index : table.indexes) {
        const QStringList fields = index.fieldList();
        // Only the leading field counts. oper's primary index "DataKsieg;Lp" does not lead with
        // LP, so oper gets "_numer" on LP. kontrah, whose primary index is "LP", gets none.
        if (!fields.isEmpty() && fields.front().compare(field, Qt::CaseInsensitive) == 0)
            return {};
    }
    return {IndexDef{QStringLiteral("_numer"), field, 0}};
}

const TableDef* findTable(const QString& name)
{
    QString plain = name.trimmed();
    // Trimmed first, so " Oper.DB " becomes "Oper" and then matches "oper" ignoring case.
    if (plain.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        plain.chop(3);
    for (const TableDef& t : schemaCatalogue())
        if (t.name.compare(plain, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

std::vector<const TableDef*> tablesOf(Scope scope)
{
    std::vector<const TableDef*> result;
    for (const TableDef& t : schemaCatalogue())
        if (t.scope == scope)
            result.push_back(&t);
    return result;
}

} // namespace store
