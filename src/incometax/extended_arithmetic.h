#pragma once
// The income-tax computations keep their intermediates in extended precision (long double,
// 80 bits here) and store each result to the nearest ten-thousandth of a złoty. These are the two
// conversions between amounts and that precision.

#include "store/money.h"

#include <cmath>

namespace incometax {

inline long double extended(Money amount)
{
    return static_cast<long double>(amount.units()) / 10000.0L;
}

// The value to the nearest 0.0001 (halves away from zero).
inline Money storedAmount(long double value)
{
    return Money::fromUnits(static_cast<int64_t>(std::llroundl(value * 10000.0L)));
}

} // namespace incometax
