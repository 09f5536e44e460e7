#pragma once
// An owner's data of each month (`dane_mc`, twelve records per owner): the contributions worked
// out from a base and rates, the losses, exempt income and deductions of the declaration, and the
// limitation of advances. `SKLADKI` and `ZDROWIE` are never typed: saving a month rebuilds them
// for the whole year from the amounts each month sends to the PIT-5 of a target month.

#include "incometax/rate_files.h"
#include "store/record.h"

#include <QString>
#include <QStringList>

namespace shell {
class Program;
}

namespace incometax {

// The seven contribution kinds: pension, disability, sickness, accident, health, labour fund,
// guaranteed-benefits fund.
inline const QStringList ContributionKinds = {QStringLiteral("WUE"), QStringLiteral("WUR"), QStringLiteral("WUC"),
                                              QStringLiteral("WUW"), QStringLiteral("WUZ"), QStringLiteral("WFP"),
                                              QStringLiteral("WFG")};

// The fields the dialog computes and never lets the user type.
inline const QStringList ComputedMonthFields = {QStringLiteral("SKLADKI"), QStringLiteral("ZDROWIE")};

// The dialog's calculated `STAW_WFSUM`, `WAR_WFSUM` and `WAR5_WSUM`.
void computeMonthDataFields(store::Record& month);

// With `Automat` ticked: each kind's "do ZUS" amount (and for the four social kinds and health
// the "do PIT-5" amount) := RoundToStep(0.01, base × rate / 100), and the sums. Without it only
// the sums follow the typed amounts.
void computeContributions(store::Record& month);
// Only the sums: `STAW_WSUM` and `WAR_WSUM` of the four social kinds.
void computeContributionSums(store::Record& month);

// "Wypełnij analogicznie do poprzedniego miesiąca": base, rates, amounts and `Automat` of the
// previous month, each target month one later. Refuses (shell::InputRefusal) a target month that
// would pass December.
void fillAsPreviousMonth(store::Record& month, const store::Record& previous);

// "Wpisz podstawę i stawki z parametrów ogólnych": the base and, for each social kind, the
// insured person's and the payer's rates added; then the automatic calculation.
void takeContributionSettings(store::Record& month, const ContributionSettings& settings);

// Refuses (shell::InputRefusal naming the field) a rate outside 0 … 100, a target month outside
// 0 … 12, an amount beyond the input limit and a text longer than its box.
void checkMonthDataInput(const store::Record& month);

class OwnerMonthData {
public:
    explicit OwnerMonthData(shell::Program& program);

    // The owner's record of the month (1 … 12), with the calculated fields; a month without a
    // record gives an empty record of that owner and month.
    store::Record read(int ownerLp, int month) const;
    // The dialog's save: the month's typed fields written (the record is created when missing),
    // then the contributions redistributed over the owner's year, in one unit of work. Returns
    // the stored month.
    store::Record save(int ownerLp, int month, const store::Record& typed);

private:
    shell::Program& program_;
};

// `SKLADKI` of month m := the "do PIT-5" social amounts of every month whose target month is m;
// `ZDROWIE` likewise from the health amounts. A target of 0 or a month without a record adds
// nothing. Runs inside the caller's unit of work.
void RedistributeContributions(shell::Program& program, int ownerLp);

} // namespace incometax
