/*
 * Manages an owner's income sources in the zrodla table and gives the PIT-5 computation fast
 * access to their monthly share, revenue and cost fields. The twelve monthly field names are built
 * once per stem and their positions looked up once. Records of that table definition are read by
 * position and any other record by name. Every cursor opened here computes the monthly income
 * fields. add and change first check and normalise the typed record with sourceInput, then copy it
 * into the cursor inside a unit of work and return the record read back after commit.
 */
#include "incometax/income_sources.h"

#include "incometax/owners.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <array>

namespace incometax {

namespace {

// list orders by this index, and ComputePit5 receives the sources in this order.
const QString SourceIndex = QStringLiteral("ixRodzajLP");

std::unique_ptr<store::Cursor> openSources(shell::Program& program)
{
    // Each cursor computes the monthly income fields through computeSourceFields.
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, SourcesTable);
    cursor->setCalcFields(computeSourceFields);
    return cursor;
}

bool locateSource(store::Cursor& sources, int lp)
{
    // Numbers below 1 are never looked up and count as not found.
    if (lp <= 0)
        return false;
    sources.setIndexFields(QStringLiteral("Lp"));
    return sources.findKey({lp});
}

// The twelve names of a monthly field ("Przychod01" … "Przychod12"), built once: they are read for
// every source in every computation.
class MonthFields {
public:
    // The stem gets a two-digit month: "Koszty" gives Koszty01 to Koszty12.
    explicit MonthFields(const char* stem)
    {
        for (int month = 1; month <= 12; ++month)
            names_[static_cast<size_t>(month - 1)] =
                QString::fromLatin1(stem) + QString::number(month).rightJustified(2, QLatin1Char('0'));
    }
    const QString& operator()(int month) const { return names_.at(static_cast<size_t>(month - 1)); }

private:
    std::array<QString, 12> names_;
};

// The positions of the monthly fields in `zrodla`.
struct MonthPositions {
    std::array<int, 12> share{}, revenue{}, costs{};
    // The table definition is kept so that records can be recognised by the address of their
    // definition.
    const store::TableDef* table = store::findTable(SourcesTable);

    MonthPositions()
    {
        for (int month = 1; month <= 12; ++month) {
            const auto m = static_cast<size_t>(month - 1);
            share[m] = table->fieldIndex(sourceShareField(month));
            revenue[m] = table->fieldIndex(sourceRevenueField(month));
            costs[m] = table->fieldIndex(sourceCostsField(month));
        }
    }
};

const MonthPositions& positions()
{
    static const MonthPositions instance;
    return instance;
}

// The browser's calculated fields, set by position.
const store::CalculatedFields& incomeFields()
{
    // Names Dochod01 to Dochod12; setCalculated indexes this list by month minus 1.
    static const store::CalculatedFields names = [] {
        const MonthFields income("Dochod");
        QStringList list;
        for (int month = 1; month <= 12; ++month)
            list << income(month);
        return store::CalculatedFields(list);
    }();
    return names;
}

// Copies field by field by position, so input and target must share one table layout. The
// auto-increment key and LpSpolki keep the target's values, so a change never moves a source to
// another owner.
void writeInto(store::Record& target, const store::Record& input)
{
    for (int field = 0; field < static_cast<int>(input.table().fields.size()); ++field) {
        const store::FieldDef& def = input.table().fields[static_cast<size_t>(field)];
        if (def.type != store::FieldType::AutoInc && def.name != QLatin1String("LpSpolki"))
            target.setValue(field, input.value(field));
    }
}

} // namespace

const QString& sourceShareField(int month)
{
    static const MonthFields names("Udzial");
    return names(month);
}

const QString& sourceRevenueField(int month)
{
    static const MonthFields names("Przychod");
    return names(month);
}

const QString& sourceCostsField(int month)
{
    static const MonthFields names("Koszty");
    return names(month);
}

// Compares the record's table definition by address: a zrodla record is read by position and any
// other by field name. The share is narrowed to float.
float sourceShare(const store::Record& source, int month)
{
    const MonthPositions& at = positions();
    if (&source.table() != at.table)
        return static_cast<float>(source.real(sourceShareField(month)));
    return static_cast<float>(source.value(at.share.at(static_cast<size_t>(month - 1))).toDouble());
}

Money sourceRevenue(const store::Record& source, int month)
{
    const MonthPositions& at = positions();
    return &source.table() == at.table ? source.money(at.revenue.at(static_cast<size_t>(month - 1)))
                                       : source.money(sourceRevenueField(month));
}

Money sourceCosts(const store::Record& source, int month)
{
    const MonthPositions& at = positions();
    return &source.table() == at.table ? source.money(at.costs.at(static_cast<size_t>(month - 1)))
                                       : source.money(sourceCostsField(month));
}

// The monthly income is revenue minus costs with no clamping, so a loss shows as a negative
// amount.
void computeSourceFields(store::Record& source)
{
    for (int month = 1; month <= 12; ++month)
        source.setCalculated(incomeFields(), month - 1,
                             QVariant::fromValue(sourceRevenue(source, month) - sourceCosts(source, month)));
}

store::Record newSourceRecord()
{
    store::Record source(store::findTable(SourcesTable));
    source.setText(QStringLiteral("Rodzaj"), BusinessSource);
    for (int month = 1; month <= 12; ++month) {
        source.setValue(sourceShareField(month), 0.0);
        source.setMoney(sourceRevenueField(month), Money());
        source.setMoney(sourceCostsField(month), Money());
    }
    return source;
}

store::Record sourceInput(const store::Record& typed)
{
    // Starts from a copy of the typed record, so the amounts pass through unchanged once they are
    // within the input limit.
    store::Record source = typed;
    // The kind is trimmed and upper-cased before the check, so a lower-case entry is accepted.
    const QString kind = typed.text(QStringLiteral("Rodzaj")).trimmed().toUpper();
    if (kind != BusinessSource && kind != RentalSource)
        throw shell::InputRefusal(QStringLiteral("Rodzaj"),
                                  QStringLiteral("Pole Rodzaj przyjmuje \"G\" (pozarolnicza działalność gospodarcza) "
                                                 "albo \"N\" (najem, podnajem lub dzierżawa)."));
    source.setText(QStringLiteral("Rodzaj"), kind);
    for (const auto& [name, length] : {std::pair{"Nazwa", 40}, {"Miejsce", 40}, {"NIP", 13}, {"REGON", 11}}) {
        const QString field = QString::fromLatin1(name);
        const QString text = typed.text(field).toUpper();
        shell::checkTypedLength(text, length, field);
        // All four texts are upper-cased; NIP and REGON, shorter than 40, also pass through
        // trimmedCode.
        source.setText(field, length < 40 ? shell::trimmedCode(text) : text);
    }
    for (int month = 1; month <= 12; ++month) {
        const QString share = sourceShareField(month);
        const double value = typed.real(share);
        // The negated test also refuses a NaN share, which fails both comparisons.
        if (!(value >= 0 && value <= 100))
            throw shell::InputRefusal(share, QStringLiteral("Pole %1 przyjmuje udział od 0 do 100 %, podano %2.")
                                                 .arg(share)
                                                 .arg(value));
        source.setValue(share, value);
        for (const QString& amount : {sourceRevenueField(month), sourceCostsField(month)})
            typed.money(amount).checkInputLimit(amount);
    }
    return source;
}

IncomeSources::IncomeSources(shell::Program& program) : program_(program) {}

std::vector<store::Record> IncomeSources::list(int ownerLp) const
{
    auto cursor = openSources(program_);
    cursor->setIndex(SourceIndex);
    cursor->setRange({ownerLp}, {ownerLp});
    return cursor->readAll();
}

std::optional<store::Record> IncomeSources::find(int lp) const
{
    auto cursor = openSources(program_);
    if (!locateSource(*cursor, lp))
        return std::nullopt;
    return cursor->record();
}

bool IncomeSources::hasAny(int ownerLp) const
{
    auto cursor = openSources(program_);
    cursor->setRange({ownerLp}, {ownerLp});
    return !cursor->isEmpty();
}

store::Record IncomeSources::add(int ownerLp, const store::Record& typed)
{
    // The typed record is checked before any unit of work is opened.
    const store::Record input = sourceInput(typed);
    auto cursor = openSources(program_);
    // The owner is found inside the unit, so another program cannot delete it in between.
    store::UnitOfWork work(cursor->databasePtr());
    if (!Owners(program_).find(ownerLp))
        throw store::StoreError(QStringLiteral("Nie ma właściciela numer %1.").arg(ownerLp));
    cursor->append();
    writeInto(cursor->buffer(), input);
    cursor->buffer().setInteger(QStringLiteral("LpSpolki"), ownerLp);
    cursor->post();
    // The new Lp is read back after post; after commit, the source is re-read through find on a
    // cursor with the calculated fields set.
    const int lp = cursor->record().integer(QStringLiteral("Lp"));
    work.commit();
    return *find(lp);
}

store::Record IncomeSources::change(int lp, const store::Record& typed)
{
    const store::Record input = sourceInput(typed);
    auto cursor = openSources(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (!locateSource(*cursor, lp))
        throw store::StoreError(QStringLiteral("Nie ma źródła przychodów numer %1.").arg(lp));
    cursor->edit();
    writeInto(cursor->buffer(), input);
    cursor->post();
    work.commit();
    return *find(lp);
}

void IncomeSources::remove(int lp)
{
    auto cursor = openSources(program_);
    store::UnitOfWork work(cursor->databasePtr());
    // A missing source throws before anything is removed.
    if (!locateSource(*cursor, lp))
        throw store::StoreError(QStringLiteral("Nie ma źródła przychodów numer %1.").arg(lp));
    cursor->remove();
    work.commit();
}

} // namespace incometax
