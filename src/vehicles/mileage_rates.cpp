#include "vehicles/mileage_rates.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <cmath>

namespace vehicles {

namespace {

std::unique_ptr<store::Cursor> openRates(shell::Program& program)
{
    return program.tables().open(store::Alias::RORODIRO, MileageRateTable);
}

constexpr double HighestRate = 9999.9999;

void checkRate(double rate, const QString& field)
{
    const double tenThousandths = rate * 10000;
    if (!std::isfinite(rate) || rate < 0 || rate > HighestRate
        || std::fabs(tenThousandths - std::round(tenThousandths)) > 1e-6)
        throw shell::InputRefusal(field, QStringLiteral("Pole %1 przyjmuje stawkę od 0.0000 do 9999.9999 z najwyżej "
                                                        "czterema miejscami po kropce, podano %2.")
                                             .arg(field)
                                             .arg(rate, 0, 'g', 17));
}

[[noreturn]] void duplicateRate()
{
    throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"), DuplicateRateMessage);
}

void setRateFields(store::Cursor& cursor, const store::Record& input)
{
    for (const QString& field : rateEditorFields())
        cursor.buffer().setValue(field, input.value(field));
}

} // namespace

double MileageRateOn(shell::Program& program, const QDate& date, int capacity)
{
    auto cursor = openRates(program);
    if (cursor->isEmpty())
        return 0;
    cursor->findNearest({date});
    if (cursor->eof())
        cursor->last();
    else if (cursor->record().date(QStringLiteral("ODDNIA")) > date) {
        cursor->prior();
        if (cursor->bof())
            cursor->first();
    }
    const store::Record& rate = cursor->record();
    return capacity > SmallEngineCapacity ? rate.real(QStringLiteral("POJ_901")) : rate.real(QStringLiteral("POJ_900"));
}

QString rateText(double rate)
{
    return QString::number(rate, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

const QStringList& rateEditorFields()
{
    static const QStringList fields{QStringLiteral("ODDNIA"), QStringLiteral("POJ_900"), QStringLiteral("POJ_901")};
    return fields;
}

void checkRateInput(const store::Record& input)
{
    const QDate firstDay = input.date(QStringLiteral("ODDNIA"));
    if (!firstDay.isValid())
        throw shell::InputRefusal(QStringLiteral("ODDNIA"), QStringLiteral("Podaj datę zmiany stawki (pole ODDNIA)."));
    if (const QString refusal = shell::DateRangeRefusal(firstDay); !refusal.isEmpty())
        throw shell::InputRefusal(QStringLiteral("ODDNIA"), refusal);
    checkRate(input.real(QStringLiteral("POJ_900")), QStringLiteral("POJ_900"));
    checkRate(input.real(QStringLiteral("POJ_901")), QStringLiteral("POJ_901"));
}

MileageRates::MileageRates(shell::Program& program) : program_(program) {}

void MileageRates::forEach(const std::function<void(const store::Record&)>& visit) const
{
    auto cursor = openRates(program_);
    for (; !cursor->eof(); cursor->next())
        visit(cursor->record());
}

std::optional<store::Record> MileageRates::find(const QDate& firstDay) const
{
    auto cursor = openRates(program_);
    if (!cursor->findKey({firstDay}))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> MileageRates::nearest(const QDate& date) const
{
    auto cursor = openRates(program_);
    if (cursor->isEmpty())
        return std::nullopt;
    cursor->findNearest({date});
    if (cursor->eof())
        cursor->last();
    return cursor->record();
}

store::Record MileageRates::add(const store::Record& input)
{
    checkRateInput(input);
    auto cursor = openRates(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (cursor->findKey({input.date(QStringLiteral("ODDNIA"))}))
        duplicateRate();
    cursor->append();
    setRateFields(*cursor, input);
    cursor->post();
    work.commit();
    return cursor->record();
}

store::Record MileageRates::modify(const QDate& firstDay, const store::Record& input)
{
    checkRateInput(input);
    auto cursor = openRates(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (!cursor->findKey({firstDay}))
        throw store::StoreError(QStringLiteral("W tabeli nie ma stawki z dnia %1.").arg(shell::DateText(firstDay)));
    const int64_t changed = cursor->record().rowId();
    auto others = openRates(program_);
    if (others->findKey({input.date(QStringLiteral("ODDNIA"))}) && others->record().rowId() != changed)
        duplicateRate();
    cursor->edit();
    setRateFields(*cursor, input);
    cursor->post();
    work.commit();
    return cursor->record();
}

bool MileageRates::remove(const QDate& firstDay)
{
    auto cursor = openRates(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (!cursor->findKey({firstDay}))
        return false;
    cursor->remove();
    work.commit();
    return true;
}

} // namespace vehicles
