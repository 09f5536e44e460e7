/*
 * Looks up, formats and checks the per-kilometre rates and builds the catalogue that edits them.
 * MileageRateOn moves a cursor from the nearest key to the rate in force on a date. MileageRates
 * runs checkRateInput as its normalising step and refuses a second rate for a first day already
 * taken.
 */
#include "vehicles/mileage_rates.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "store/schema_fields.h"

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
    // The rate times 10000 must lie within 1e-6 of a whole number: 0.8358 gives 8358 and passes,
    // while 0.83585 gives 8358.5 and is refused. A NaN fails the isfinite test.
    const double tenThousandths = rate * 10000;
    if (!std::isfinite(rate) || rate < 0 || rate > HighestRate
        || std::fabs(tenThousandths - std::round(tenThousandths)) > 1e-6)
        throw shell::InputRefusal(field, QStringLiteral("Pole %1 przyjmuje stawkę od 0.0000 do 9999.9999 z najwyżej "
                                                        "czterema miejscami po kropce, podano %2.")
                                             .arg(field)
                                             .arg(rate, 0, 'g', 17));
}

} // namespace

double MileageRateOn(shell::Program& program, const QDate& date, int capacity)
{
    auto cursor = openRates(program);
    if (cursor->isEmpty())
        return 0;
    // With rates from 1 Jan and 1 Jul, 15 Mar lands on 1 Jul, which is later, so the cursor steps
    // back to 1 Jan. 1 Dec hits eof and takes the last record. A date before 1 Jan steps back onto
    // bof and returns to the first record.
    cursor->findNearest({date});
    if (cursor->eof())
        cursor->last();
    else if (cursor->record().get(db::tab_poj::ODDNIA) > date) {
        cursor->prior();
        if (cursor->bof())
            cursor->first();
    }
    const store::Record& rate = cursor->record();
    // The comparison is strict: 900 cm3 takes POJ_900 and 901 cm3 takes POJ_901.
    return rate.get(capacity > SmallEngineCapacity ? db::tab_poj::POJ_901 : db::tab_poj::POJ_900);
}

QString rateText(double rate)
{
    // Always four decimals, with a Polish decimal comma.
    return QString::number(rate, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString noRateMessage(const QDate& firstDay)
{
    return QStringLiteral("W tabeli nie ma stawki z dnia %1.").arg(shell::DateText(firstDay));
}

const QStringList& rateEditorFields()
{
    using namespace db;
    static const QStringList fields{tab_poj::ODDNIA.qname(), tab_poj::POJ_900.qname(), tab_poj::POJ_901.qname()};
    return fields;
}

void checkRateInput(const store::Record& input)
{
    using namespace db;
    const QDate firstDay = input.get(tab_poj::ODDNIA);
    if (!firstDay.isValid())
        throw shell::InputRefusal(tab_poj::ODDNIA.qname(), QStringLiteral("Podaj datę zmiany stawki (pole ODDNIA)."));
    // A non-empty text from DateRangeRefusal becomes the refusal message.
    if (const QString refusal = shell::DateRangeRefusal(firstDay); !refusal.isEmpty())
        throw shell::InputRefusal(tab_poj::ODDNIA.qname(), refusal);
    for (const store::FloatField& rate : {tab_poj::POJ_900, tab_poj::POJ_901})
        checkRate(input.get(rate), rate.qname());
}

MileageRates::MileageRates(shell::Program& program)
    : shell::KeyedCatalogue(program, {.alias = store::Alias::RORODIRO,
                                      .table = db::tab_poj::table,
                                      .keyFields = {db::tab_poj::ODDNIA},
                                      .editorFields = {db::tab_poj::ODDNIA, db::tab_poj::POJ_900, db::tab_poj::POJ_901},
                                      .missingMessage = [](const Key& key) { return noRateMessage(key.value(0).toDate()); }})
{
}

// Only checks; the input comes back unchanged.
store::Record MileageRates::normalized(const store::Record& input) const
{
    checkRateInput(input);
    return input;
}

void MileageRates::checkStored(const store::Record& input, const std::optional<Key>& own) const
{
    // `own` is handed to isKeyTaken along with the new first day. A taken day raises an Error-kind
    // CatalogueRefusal, so nothing is stored.
    if (isKeyTaken({input.get(db::tab_poj::ODDNIA)}, own))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, shell::CatalogueRefusal::errorCaption(),
                                      DuplicateRateMessage);
}

} // namespace vehicles
