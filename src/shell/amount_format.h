#pragma once
// How amounts are written on screens and printouts: digits grouped by three with blanks, a
// decimal comma, two decimals, a leading minus ("-1 234 567,89").

#include "store/money.h"

#include <QString>

namespace shell {

// "# ### ##0.00": the amount rounded to grosze (halves away from zero), grouped; zero prints
// "0,00". Every amount shown or printed with two decimals is written here.
QString groupedAmount(Money value);

// "# ### ##0": the amount rounded to whole złoty (halves away from zero), grouped; for the
// values of a chart's axis.
QString wholeZlotyAmount(Money value);

// "# ### ##0.00 ;-# ### ##0.00 ;#", the amount of a printed entry row: grouped with a trailing
// blank, and an empty cell for an amount that is zero to the grosz.
QString entryRowAmount(Money value);

} // namespace shell
