#pragma once
// An amount of money in Polish words, as printed on invoices, transfer forms and tax forms.

#include "store/money.h"

#include <QString>

namespace shell {

// The amount (rounded half away from zero to whole grosze) in words, with a trailing space:
// 1 234,56 → "jeden tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy ".
// Without grosze words the grosze are "groszy jak wyżej". Zero is "zero". Negative amounts are
// preceded by "minus "; amounts up to the largest Money go on with "bilion" groups.
QString AmountInWords(bool groszeInWords, Money amount);

// Words for one group of three characters (hundreds, tens, units; each a digit or a space),
// each word followed by a space: "215" → "dwieście piętnaście ", "  0" → "".
QString GroupInWords(const QString& group);

} // namespace shell
