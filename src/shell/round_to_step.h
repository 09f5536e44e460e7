#pragma once
// Rounding a value to a multiple of a step: positive halves go up, negative values are cut
// toward zero (-2.3456 to 0.01 gives -2.34).

#include "store/money.h"

namespace shell {

// The quotient value ÷ step is taken in extended precision (long double), so a value that lies
// just below a half in double precision is decided by the wider division.
double RoundToStep(double step, double value);
// The same on extended-precision values throughout, for computations that keep their
// intermediates in extended precision: RoundToStepExtended(0.1L, 0.65L) is 0.6, not 0.7.
long double RoundToStepExtended(long double step, long double value);

// The same rule on amounts, exactly: RoundToStep(0,01 zł, 2,3456 zł) = 2,35 zł. A step of zero
// leaves the amount as it is.
Money RoundToStep(Money step, Money value);

} // namespace shell
