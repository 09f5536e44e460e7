#pragma once
// Changed amounts of a stored document typed without its editor (ksiega-cli's modify). The editor
// keeps the document's part not booked (`NieKsieg`) and lets the chosen ledger column take what
// the net leaves, so a smaller net can leave that column with the opposite sign of the document's
// base; the window shows that before OK, a command cannot, so the change is refused instead.

#include "store/money.h"

#include <QString>

namespace registers {

// Refuses (error, focusing the column) a re-split chosen column `columnField` whose amount has the
// opposite sign of the document's ledger base (its net for a sale), naming the amount, the base,
// the part not booked `NieKsieg` and the columns as the way to settle it.
void checkResplitColumn(const QString& columnField, Money column, Money base, Money notBooked);

} // namespace registers
