/*
 * Rounds a value to the nearest multiple of a step in double, extended or exact-amount form, and
 * the double form works through the extended one.
 */
#include "shell/round_to_step.h"

#include <cmath>

namespace shell {

double RoundToStep(double step, double value)
{
    return static_cast<double>(RoundToStepExtended(static_cast<long double>(step), static_cast<long double>(value)));
}

long double RoundToStepExtended(long double step, long double value)
{
    const long double q = value / step;
    const long double r = std::trunc(q);
    // Only a non-negative fraction can reach 0.5, so a quotient of 234.56 becomes 235 but -234.56
    // keeps its truncation, -234.
    const long double multiple = q - r >= 0.5L ? r + 1 : r;
    return step * multiple;
}

Money RoundToStep(Money step, Money value)
{
    if (step.isZero())
        return value;
    // The sign of the step is dropped, so a negative step rounds like its positive one; the
    // remainder is positive only for a positive amount.
    const int64_t s = step.units() < 0 ? -step.units() : step.units();
    const int64_t v = value.units();
    int64_t multiple = v / s; // truncated toward zero
    const int64_t remainder = v % s;
    if (remainder > 0 && remainder * 2 >= s)
        ++multiple;
    return Money::fromUnits(multiple * s);
}

} // namespace shell
