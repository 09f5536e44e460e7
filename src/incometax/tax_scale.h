#pragma once
// The income tax scale (`tab_doch`, program-wide): brackets by their lower bound in whole złoty,
// each with its rate, and the tax of a base worked out from them.

#include "store/money.h"

#include <QString>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace incometax {

inline const QString TaxScaleTable = QStringLiteral("tab_doch");
inline const QString DuplicateBracketMessage =
    QStringLiteral("W bazie istnieje już próg podatkowy o podanej wartości");

struct TaxBracket {
    int PODSTAWA = 0; // lower bound, whole złoty
    int PROCENT = 0;  // 0 … 99
    bool operator==(const TaxBracket&) const = default;
};

// The tax of a base (whole złoty), walking the brackets from the highest lower bound down: each
// bracket taxes the part of the base above its bound and below the bound before it. The brackets
// come in ascending order of their bounds. Worked in extended precision, to the nearest 0.0001.
Money taxFromScale(const std::vector<TaxBracket>& brackets, Money base);

class TaxScale {
public:
    explicit TaxScale(shell::Program& program);

    std::vector<TaxBracket> list() const; // ascending lower bounds

    // The bracket dialog's "&Zapisz": refuses a lower bound another bracket has (for a change, one
    // other than the bracket changed) with DuplicateBracketMessage, a rate outside 0 … 99 and a
    // bound outside 0 … 2 147 483 647.
    void add(const TaxBracket& bracket);
    void change(int podstawa, const TaxBracket& bracket);
    void remove(int podstawa);

private:
    void store(std::optional<int> podstawa, const TaxBracket& bracket);
    shell::Program& program_;
};

} // namespace incometax
