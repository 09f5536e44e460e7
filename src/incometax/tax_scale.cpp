/*
 * Works out the tax on a base from the brackets and keeps the brackets in the program-wide
 * tab_doch table. add and change both go through store, which checks the ranges and the duplicate
 * bound, then writes inside one unit of work that is committed at the end. remove finds and
 * deletes a row the same way. list returns the rows in cursor order.
 */
#include "incometax/tax_scale.h"

#include "incometax/extended_arithmetic.h"
#include "shell/company_catalogue.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <algorithm>
#include <limits>

namespace incometax {

// Worked example with brackets {0, 10} and {1000, 20} and a base of 1500. The top bracket taxes
// 20% of 500, giving 100, and upper becomes 1000. The lower bracket taxes 10% of 1000, giving 100.
// The total is 200. A base below a bound adds nothing for that bracket, and an empty list gives
// zero.
Money taxFromScale(const std::vector<TaxBracket>& brackets, Money base)
{
    const long double amount = extended(base);
    long double upper = amount;
    long double tax = 0;
    for (auto it = brackets.rbegin(); it != brackets.rend(); ++it) {
        const long double x = std::min(upper, amount);
        const long double bound = it->PODSTAWA;
        // Dividing in long double keeps the rate's fraction exact enough before storedAmount
        // rounds.
        tax += it->PROCENT / 100.0L * std::max(x - bound, 0.0L);
        upper = bound;
    }
    return storedAmount(tax);
}

TaxScale::TaxScale(shell::Program& program) : program_(program) {}

std::vector<TaxBracket> TaxScale::list() const
{
    auto cursor = program_.tables().open(store::Alias::RORODIRO, TaxScaleTable);
    std::vector<TaxBracket> brackets;
    for (const store::Record& r : cursor->readAll())
        brackets.push_back({r.integer(QStringLiteral("PODSTAWA")), r.integer(QStringLiteral("PROCENT"))});
    return brackets;
}

void TaxScale::add(const TaxBracket& bracket)
{
    store(std::nullopt, bracket);
}

void TaxScale::change(int podstawa, const TaxBracket& bracket)
{
    store(podstawa, bracket);
}

void TaxScale::store(std::optional<int> podstawa, const TaxBracket& bracket)
{
    shell::checkRange(bracket.PROCENT, 0, 99, QStringLiteral("PROCENT"));
    shell::checkRange(bracket.PODSTAWA, 0, std::numeric_limits<int>::max(), QStringLiteral("PODSTAWA"));
    auto cursor = program_.tables().open(store::Alias::RORODIRO, TaxScaleTable);
    store::UnitOfWork work(cursor->databasePtr());
    // A bound that already exists is refused unless this is a change that keeps the bracket's own
    // bound.
    if (cursor->findKey({bracket.PODSTAWA}) && (!podstawa || *podstawa != bracket.PODSTAWA))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"),
                                      DuplicateBracketMessage);
    if (podstawa) {
        // The duplicate lookup may have moved the cursor to another row, so the old row is found
        // again before edit.
        if (!cursor->findKey({*podstawa}))
            throw store::StoreError(QStringLiteral("Nie ma progu podatkowego %1.").arg(*podstawa));
        cursor->edit();
    } else {
        cursor->append();
    }
    cursor->buffer().setInteger(QStringLiteral("PODSTAWA"), bracket.PODSTAWA);
    cursor->buffer().setInteger(QStringLiteral("PROCENT"), bracket.PROCENT);
    cursor->post();
    // commit is reached only when every earlier step succeeded without throwing.
    work.commit();
}

void TaxScale::remove(int podstawa)
{
    auto cursor = program_.tables().open(store::Alias::RORODIRO, TaxScaleTable);
    store::UnitOfWork work(cursor->databasePtr());
    if (!cursor->findKey({podstawa}))
        throw store::StoreError(QStringLiteral("Nie ma progu podatkowego %1.").arg(podstawa));
    cursor->remove();
    work.commit();
}

} // namespace incometax
