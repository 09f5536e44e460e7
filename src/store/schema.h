#pragma once
// The schema catalogue: every table of the program with its fields in stored order and every
// index with its options. Tables, indexes, the template database and re-indexing all come from it.

#include <QString>
#include <QStringList>

#include <vector>

namespace store {

enum class FieldType {
    String,   // text of at most `width` characters
    Date,     // ISO "YYYY-MM-DD", NULL when empty
    DateTime, // ISO "YYYY-MM-DDTHH:MM:SS.zzz", NULL when empty
    Time,     // "HH:MM:SS.zzz", NULL when empty
    Money,    // integer ten-thousandths of a złoty
    Integer,  // 32-bit signed
    SmallInt, // 16-bit signed
    AutoInc,  // assigned by the store on insert, never reused, read-only
    Boolean,
    Float,    // double
    Memo,     // text without a width
    Blob,     // bytes
};

// Which database a table lives in.
enum class Scope {
    Program, // alias RORODIRO: the program-wide tables in ProgramFolder
    Company, // alias RORODIROFIRMA: the tables of one company (and the template)
    Tab,     // alias BAZYTAB: table `tab` in its own file
    Archive, // alias BAZYARCH: the backup table in ArchiveFolder
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int width = 0;    // characters, for String only
    int decimals = 0; // the most decimals a typed value may have: amounts 2, fractions 4
};

// The decimals a field of a type takes when typed, unless its table says otherwise: an amount to
// the grosz, a fraction (a quantity, a share, a rate) to four places, whole numbers none.
int defaultDecimals(FieldType type);

enum IndexOption : unsigned {
    Primary = 1,         // P: primary and unique
    Unique = 2,          // U
    CaseInsensitive = 4, // C: Polish-aware, case-insensitive order
};

struct IndexDef {
    QString name;   // empty for the primary index
    QString fields; // field names separated by ";"
    unsigned options = 0;

    bool isPrimary() const { return options & Primary; }
    bool isUnique() const { return options & (Primary | Unique); }
    bool isCaseInsensitive() const { return options & CaseInsensitive; }
    QStringList fieldList() const;
};

// Rows a new (template) table starts with, as field name → text value.
struct SeedRows {
    QStringList fields;
    std::vector<QStringList> rows;
};

struct TableDef {
    QString name;
    int id = -1; // the table's position in schemaCatalogue()
    Scope scope = Scope::Company;
    std::vector<FieldDef> fields;
    // Values an operation computes for each record it reads and never stores, in a fixed order;
    // a record keeps them by position beside its stored fields.
    std::vector<FieldDef> calculated;
    std::vector<IndexDef> indexes; // the primary index first, then the named ones in catalogue order
    SeedRows seed;                 // rows of a freshly created table

    // Field position by name, ignoring letter case; -1 when the table has no such field.
    int fieldIndex(const QString& fieldName) const;
    int calculatedIndex(const QString& fieldName) const; // the same among the calculated fields
    QStringList calculatedNames() const;
    const FieldDef& field(const QString& fieldName) const; // throws StoreError when missing
    const IndexDef* primaryIndex() const;
    const IndexDef* index(const QString& indexName) const; // by name, ignoring case
    int autoIncField() const;                              // -1 when none
};

// The whole catalogue, built once.
const std::vector<TableDef>& schemaCatalogue();

// A table by name, ignoring letter case and a trailing ".db"; nullptr when unknown.
const TableDef* findTable(const QString& name);

// The tables of one database, in catalogue order.
std::vector<const TableDef*> tablesOf(Scope scope);

// Indexes the store keeps beyond the catalogue for its own lookups: the record number (the
// auto-increment field) of a table whose catalogue indexes do not lead with it, so that finding a
// record by its number and the highest number are index seeks. They are no order a window offers;
// a schema upgrade creates them.
std::vector<IndexDef> lookupIndexes(const TableDef& table);

// Incremented whenever the catalogue changes in a way that existing databases must follow;
// each step is an upgrade in schema_upgrades.cpp.
int schemaVersion();

} // namespace store
