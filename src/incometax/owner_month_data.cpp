/*
 * Keeps an owner's monthly contribution data: it works out amounts from a base and rates, sums the
 * social kinds, fills a month from the previous one or from the general settings, checks typed
 * input and stores month records. Every cursor comes from openMonths, so it is limited to one
 * owner and every record read has its calculated sums. save checks the month and the typed record,
 * then works inside one unit of work: it confirms the owner, writes the month and calls
 * RedistributeContributions before committing. That way SKLADKI and ZDROWIE for the whole year
 * follow the amounts just posted.
 */
#include "incometax/owner_month_data.h"

#include "incometax/extended_arithmetic.h"
#include "incometax/owners.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "shell/round_to_step.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <map>

namespace incometax {

namespace {

// These are the four social kinds. Their rates and amounts make STAW_WSUM, WAR_WSUM and WAR5_WSUM,
// and their "do PIT-5" amounts feed SKLADKI; WUZ is kept apart because it feeds ZDROWIE.
const QStringList SocialKinds = {QStringLiteral("WUE"), QStringLiteral("WUR"), QStringLiteral("WUC"),
                                 QStringLiteral("WUW")};
// The kinds with a target month, in the order the redistribution adds them.
const QStringList TargetKinds = {QStringLiteral("WUE"), QStringLiteral("WUR"), QStringLiteral("WUC"),
                                 QStringLiteral("WUW"), QStringLiteral("WUZ")};

// Field names are built by plain concatenation: f("WAR5_", "WUZ") gives "WAR5_WUZ".
QString f(const char* stem, const QString& kind) { return QString::fromLatin1(stem) + kind; }

// A rate field as a percentage in extended precision.
long double rateOf(const store::Record& month, const QString& kind)
{
    return static_cast<long double>(month.real(f("STAW_", kind)));
}

Money contribution(const store::Record& month, const QString& kind)
{
    return storedAmount(shell::RoundToStepExtended(
        0.01L, extended(month.money(QStringLiteral("PODSTAWA"))) * (rateOf(month, kind) / 100.0L)));
}

} // namespace

// Only the four social kinds count here; health and the two funds stay out of these sums.
void computeContributionSums(store::Record& month)
{
    double rates = 0;
    Money amounts;
    for (const QString& kind : SocialKinds) {
        rates += month.real(f("STAW_", kind));
        amounts += month.money(f("WAR_", kind));
    }
    month.setValue(QStringLiteral("STAW_WSUM"), rates);
    month.setMoney(QStringLiteral("WAR_WSUM"), amounts);
}

namespace {

// The range and the findKey keys both lead with the owner's number, so the cursor sees only that
// owner's months and finds a month by (owner, month).
std::unique_ptr<store::Cursor> openMonths(shell::Program& program, int ownerLp)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, MonthDataTable);
    cursor->setRange({ownerLp}, {ownerLp});
    cursor->setCalcFields(computeMonthDataFields);
    return cursor;
}

} // namespace

void computeMonthDataFields(store::Record& month)
{
    month.setCalculated(QStringLiteral("STAW_WFSUM"), month.real(QStringLiteral("STAW_WFP")) + month.real(QStringLiteral("STAW_WFG")));
    month.setCalculated(QStringLiteral("WAR_WFSUM"),
                        QVariant::fromValue(month.money(QStringLiteral("WAR_WFP")) + month.money(QStringLiteral("WAR_WFG"))));
    Money war5;
    for (const QString& kind : SocialKinds)
        war5 += month.money(f("WAR5_", kind));
    month.setCalculated(QStringLiteral("WAR5_WSUM"), QVariant::fromValue(war5));
}

void computeContributions(store::Record& month)
{
    if (month.boolean(QStringLiteral("Automat"))) {
        // Each of the five target kinds gets the same rounded amount as both "do ZUS" and "do
        // PIT-5"; the two funds below get only a WAR_ amount, and no WAR5_ is written for them.
        for (const QString& kind : TargetKinds) {
            const Money amount = contribution(month, kind);
            month.setMoney(f("WAR_", kind), amount);
            month.setMoney(f("WAR5_", kind), amount);
        }
        for (const QString& fund : {QStringLiteral("WFP"), QStringLiteral("WFG")})
            month.setMoney(f("WAR_", fund), contribution(month, fund));
    }
    computeContributionSums(month);
}

void fillAsPreviousMonth(store::Record& month, const store::Record& previous)
{
    month.setMoney(QStringLiteral("PODSTAWA"), previous.money(QStringLiteral("PODSTAWA")));
    for (const QString& kind : ContributionKinds) {
        month.setValue(f("STAW_", kind), previous.value(f("STAW_", kind)));
        month.setValue(f("WAR_", kind), previous.value(f("WAR_", kind)));
        month.setValue(f("WAR5_", kind), previous.value(f("WAR5_", kind)));
    }
    month.setValue(QStringLiteral("STAW_WSUM"), previous.value(QStringLiteral("STAW_WSUM")));
    month.setValue(QStringLiteral("WAR_WSUM"), previous.value(QStringLiteral("WAR_WSUM")));
    month.setValue(QStringLiteral("Automat"), previous.value(QStringLiteral("Automat")));
    for (const QString& kind : {QStringLiteral("WUE"), QStringLiteral("WUR"), QStringLiteral("WUC"),
                                QStringLiteral("WUZ"), QStringLiteral("WUW")}) {
        // Each target month moves one later: a previous target of 3 becomes 4, 0 becomes 1, and 12
        // gives 13, which checkRange refuses.
        const QString field = f("MC_", kind);
        const int target = previous.integer(field) + 1;
        shell::checkRange(target, 0, 12, field);
        month.setInteger(field, target);
    }
}

void takeContributionSettings(store::Record& month, const ContributionSettings& s)
{
    using K = ContributionKey;
    // Percentages arrive as Money, and their units are divided by 10000 to give the rate as a
    // double, so 97600 units become 9.76.
    const auto rate = [](Money percent) { return static_cast<double>(percent.units()) / 10000.0; };
    month.setMoney(QStringLiteral("PODSTAWA"), s[K::Podstawa]);
    // Each social kind's rate is the insured person's P… part plus the payer's F… part; health
    // takes only PUZ and the funds only their F… rates.
    month.setValue(QStringLiteral("STAW_WUE"), rate(s[K::PUE] + s[K::FUE]));
    month.setValue(QStringLiteral("STAW_WUR"), rate(s[K::PUR] + s[K::FUR]));
    month.setValue(QStringLiteral("STAW_WUC"), rate(s[K::PUC] + s[K::FUC]));
    month.setValue(QStringLiteral("STAW_WUW"), rate(s[K::PUW] + s[K::FUW]));
    month.setValue(QStringLiteral("STAW_WUZ"), rate(s[K::PUZ]));
    month.setValue(QStringLiteral("STAW_WFP"), rate(s[K::FFP]));
    month.setValue(QStringLiteral("STAW_WFG"), rate(s[K::FFG]));
    computeContributions(month);
}

void checkMonthDataInput(const store::Record& month)
{
    for (const store::FieldDef& field : month.table().fields) {
        switch (field.type) {
        case store::FieldType::Money:
            month.money(field.name).checkInputLimit(field.name);
            break;
        case store::FieldType::Float:
            // Every rate field starting "STAW_W" is checked except STAW_WSUM; the negated test
            // also refuses a NaN, which fails both comparisons.
            if (field.name.startsWith(QLatin1String("STAW_W")) && field.name != QLatin1String("STAW_WSUM")) {
                const double rate = month.real(field.name);
                if (!(rate >= 0 && rate <= 100))
                    throw shell::InputRefusal(field.name, QStringLiteral("Pole %1 przyjmuje stawkę od 0 do 100 %, podano %2.")
                                                              .arg(field.name)
                                                              .arg(rate));
            }
            break;
        // The key field "MC" lacks the underscore, so only the target-month fields are held to 0 …
        // 12.
        case store::FieldType::SmallInt:
            if (field.name.startsWith(QLatin1String("MC_")))
                shell::checkRange(month.integer(field.name), 0, 12, field.name);
            break;
        case store::FieldType::String:
            shell::checkTypedLength(month.text(field.name), field.width, field.name);
            break;
        default:
            break;
        }
    }
}

OwnerMonthData::OwnerMonthData(shell::Program& program) : program_(program) {}

store::Record OwnerMonthData::read(int ownerLp, int month) const
{
    auto cursor = openMonths(program_, ownerLp);
    if (cursor->findKey({ownerLp, month}))
        return cursor->record();
    store::Record empty(&cursor->table());
    empty.setInteger(QStringLiteral("LpSpolki"), ownerLp);
    empty.setInteger(QStringLiteral("MC"), month);
    computeMonthDataFields(empty);
    return empty;
}

store::Record OwnerMonthData::save(int ownerLp, int month, const store::Record& typed)
{
    // The month and the typed values are checked before any table is opened, so a refusal writes
    // nothing.
    shell::checkRange(month, 1, 12, QStringLiteral("MC"));
    checkMonthDataInput(typed);
    auto cursor = openMonths(program_, ownerLp);
    // The owner is found inside the unit, so another program cannot delete it in between.
    store::UnitOfWork work(cursor->databasePtr());
    if (!Owners(program_).find(ownerLp))
        throw store::StoreError(QStringLiteral("Nie ma właściciela numer %1.").arg(ownerLp));
    if (cursor->findKey({ownerLp, month})) {
        cursor->edit();
    } else {
        cursor->append();
        cursor->buffer().setInteger(QStringLiteral("LpSpolki"), ownerLp);
        cursor->buffer().setInteger(QStringLiteral("MC"), month);
    }
    // Keys and SKLADKI/ZDROWIE are skipped: the keys are already right, and the two sums are
    // written only by RedistributeContributions.
    for (const store::FieldDef& field : typed.table().fields)
        if (field.name != QLatin1String("LpSpolki") && field.name != QLatin1String("MC")
            && !ComputedMonthFields.contains(field.name))
            cursor->buffer().setValue(field.name, typed.value(field.name));
    cursor->post();
    // Runs after post so the month's new WAR5_ amounts and MC_ targets are among those read, and
    // before commit so both writes share one unit.
    RedistributeContributions(program_, ownerLp);
    work.commit();
    return read(ownerLp, month);
}

void RedistributeContributions(shell::Program& program, int ownerLp)
{
    auto cursor = openMonths(program, ownerLp);
    store::UnitOfWork work(cursor->databasePtr());
    // What each month sends, read before any sum is cleared.
    std::map<int, Money> social, health;
    std::vector<int> months;
    // The first pass sums by target month: January sending 100.00 of WAR5_WUE with MC_WUE 2, plus
    // February sending 50.00 of WAR5_WUR with MC_WUR 2, gives February an SKLADKI of 150.00.
    for (; !cursor->eof(); cursor->next()) {
        const store::Record& r = cursor->record();
        months.push_back(r.integer(QStringLiteral("MC")));
        for (const QString& kind : SocialKinds)
            social[r.integer(f("MC_", kind))] += r.money(f("WAR5_", kind));
        health[r.integer(QStringLiteral("MC_WUZ"))] += r.money(QStringLiteral("WAR5_WUZ"));
    }
    // The first pass left the cursor at its end, so each month is found again by key; a month not
    // found is skipped.
    for (int month : months) {
        if (!cursor->findKey({ownerLp, month}))
            continue;
        cursor->edit();
        // A month that no one targets gets a zero amount, which clears any earlier sum; a target
        // of 0 collects under key 0 and reaches only a month record numbered 0.
        cursor->buffer().setMoney(QStringLiteral("SKLADKI"), social.count(month) ? social[month] : Money());
        cursor->buffer().setMoney(QStringLiteral("ZDROWIE"), health.count(month) ? health[month] : Money());
        cursor->post();
    }
    work.commit();
}

} // namespace incometax
