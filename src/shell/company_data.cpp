#include "shell/company_data.h"

#include "shell/program.h"
#include "store/unit_of_work.h"

#include <QSet>

namespace shell {

namespace {

const QString Firma = QStringLiteral("firma");

const QSet<QString>& capitalsFields()
{
    static const QSet<QString> fields = [] {
        QSet<QString> set;
        for (const char* name : {"Nazwa", "Wojewod", "Powiat", "Gmina", "Miejsce", "Ulica", "Dom", "Lokal",
                                 "Poczta", "Skrytka", "Kod", "WojewodProw", "PowiatProw", "GminaProw",
                                 "KodProw", "MiejsceProw", "UlicaProw", "DomProw", "LokalProw", "PocztaProw",
                                 "SkrytkaProw", "NazwaSkrot", "Bank", "LK", "NrBank", "NrKonta"})
            set.insert(QString::fromLatin1(name).toLower());
        return set;
    }();
    return fields;
}

} // namespace

bool isCapitalsCompanyField(const QString& fieldName)
{
    return capitalsFields().contains(fieldName.toLower());
}

store::Record normalizedCompanyRecord(const store::Record& record)
{
    store::Record result = record;
    const auto& fields = record.table().fields;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const store::FieldDef& field = fields[static_cast<size_t>(i)];
        if (field.type != store::FieldType::String)
            continue;
        const QVariant value = record.value(i);
        if (value.isNull())
            continue;
        QString text = value.toString();
        if (isCapitalsCompanyField(field.name))
            text = text.toUpper();
        result.setValue(i, text);
    }
    for (const char* name : {"Kod", "KodProw"})
        if (result.text(QString::fromLatin1(name)).isEmpty())
            result.setText(QString::fromLatin1(name), EmptyPostalCode);
    return result;
}

store::Record readCompanyData(Program& program)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, Firma);
    if (cursor->isEmpty())
        return store::Record(&cursor->table());
    return cursor->record();
}

store::Record loadCompanyData(Program& program)
{
    store::Record record = readCompanyData(program);
    program.setCompanyRecord(record);
    return record;
}

store::Record saveCompanyData(Program& program, const store::Record& record)
{
    const store::Record values = normalizedCompanyRecord(record);
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, Firma);
    store::UnitOfWork work(cursor->databasePtr());
    if (cursor->isEmpty())
        cursor->append();
    else
        cursor->edit();
    const auto count = static_cast<int>(values.table().fields.size());
    for (int i = 0; i < count; ++i)
        cursor->buffer().setValue(i, values.value(i));
    cursor->post();
    work.commit();
    const store::Record stored = cursor->record();
    program.setCompanyRecord(stored);
    return stored;
}

} // namespace shell
