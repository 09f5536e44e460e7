// Writes the typed schema: for every table of the schema catalogue a namespace `db::<table>` with
// the table (`table`), a constant for each stored field in stored order and, in `calculated`, one
// for each calculated field. The build runs it whenever the catalogue changes, so the constants
// never disagree with the catalogue.
//
//   schema_fields_gen OUTPUT.h

#include "store/schema.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

const char* typeName(store::FieldType type)
{
    using store::FieldType;
    switch (type) {
    case FieldType::String: return "String";
    case FieldType::Date: return "Date";
    case FieldType::DateTime: return "DateTime";
    case FieldType::Time: return "Time";
    case FieldType::Money: return "Money";
    case FieldType::Integer: return "Integer";
    case FieldType::SmallInt: return "SmallInt";
    case FieldType::AutoInc: return "AutoInc";
    case FieldType::Boolean: return "Boolean";
    case FieldType::Float: return "Float";
    case FieldType::Memo: return "Memo";
    case FieldType::Blob: return "Blob";
    }
    return "String";
}

void writeField(QTextStream& out, const store::TableDef& table, const store::FieldDef& field, int position,
                bool calculated, const char* indent)
{
    out << indent << "inline constexpr store::" << (calculated ? "CalculatedField" : "Field")
        << "<store::FieldType::" << typeName(field.type) << "> " << field.name << "{{" << table.id << ", "
        << position << ", store::FieldType::" << typeName(field.type) << ", " << field.width << ", "
        << field.decimals << ", " << (calculated ? "true" : "false") << ", \"" << field.name << "\"}};\n";
}

QByteArray generate()
{
    QString text;
    QTextStream out(&text);
    out << "#pragma once\n"
           "// The typed schema, written by tools/schema_fields_gen from the schema catalogue "
           "(src/store/schema_catalogue.cpp).\n"
           "// Do not edit: change the catalogue.\n\n"
           "#include \"store/field.h\"\n\n"
           "namespace db {\n";
    for (const store::TableDef& table : store::schemaCatalogue()) {
        out << "\nnamespace " << table.name << " {\n";
        out << "inline constexpr store::TableRef table{" << table.id << ", \"" << table.name << "\"};\n";
        for (size_t i = 0; i < table.fields.size(); ++i)
            writeField(out, table, table.fields[i], static_cast<int>(i), false, "");
        if (!table.calculated.empty()) {
            out << "namespace calculated {\n";
            for (size_t i = 0; i < table.calculated.size(); ++i)
                writeField(out, table, table.calculated[i], static_cast<int>(i), true, "");
            out << "} // namespace calculated\n";
        }
        out << "} // namespace " << table.name << "\n";
    }
    out << "\n} // namespace db\n";
    out.flush();
    return text.toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: schema_fields_gen OUTPUT.h\n");
        return 2;
    }
    const QByteArray content = generate();
    const QString path = QString::fromLocal8Bit(argv[1]);
    // An unchanged file keeps its time, so nothing that includes it is compiled again.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return 0;
    existing.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        std::fprintf(stderr, "schema_fields_gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
