#pragma once
// An owner's income sources besides the company (`zrodla`): other businesses ("G") and rentals
// ("N"), each with its revenue, costs and the owner's share month by month. Every view lists an
// owner's sources in the order of `ixRodzajLP`: businesses first, each kind in order of entry.

#include "store/record.h"

#include <QString>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace incometax {

inline const QString BusinessSource = QStringLiteral("G");
inline const QString RentalSource = QStringLiteral("N");

const QString& sourceShareField(int month);   // "Udzial01" … "Udzial12"
const QString& sourceRevenueField(int month); // "Przychod01" …
const QString& sourceCostsField(int month);   // "Koszty01" …

// A source's share (in single precision, as the computation takes it), revenue and costs of a
// month (1 … 12); the fields are found by position, as they are read for every month.
float sourceShare(const store::Record& source, int month);
Money sourceRevenue(const store::Record& source, int month);
Money sourceCosts(const store::Record& source, int month);

// The browser's calculated `Dochod01` … `Dochod12`: revenue less costs of the month (may be
// negative).
void computeSourceFields(store::Record& source);

// A new source as the dialog starts: a business, empty texts, every amount and share 0.
store::Record newSourceRecord();

// The record as stored: texts in capitals, the kind "G" unless it is "N". Refuses
// (shell::InputRefusal naming the field) a text longer than its box, a kind other than "G" or
// "N", a share outside 0 … 100 and an amount beyond the input limit.
store::Record sourceInput(const store::Record& typed);

class IncomeSources {
public:
    explicit IncomeSources(shell::Program& program);

    // The owner's sources in `ixRodzajLP` order, with the calculated fields.
    std::vector<store::Record> list(int ownerLp) const;
    std::optional<store::Record> find(int lp) const;
    bool hasAny(int ownerLp) const;

    // Stores a new source of the owner (who must exist) and returns it with its number.
    store::Record add(int ownerLp, const store::Record& typed);
    // Writes the typed fields over the source; it stays with its owner.
    store::Record change(int lp, const store::Record& typed);
    void remove(int lp);

private:
    shell::Program& program_;
};

} // namespace incometax
