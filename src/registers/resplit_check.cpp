/*
 * Refuses a re-split column only when its sign is strictly opposite to the base's; a zero base or
 * a zero column always passes.
 */
#include "registers/resplit_check.h"

#include "ledger/ledger_refusal.h"

namespace registers {

void checkResplitColumn(const QString& columnField, Money column, Money base, Money notBooked)
{
    const Money zero;
    // For example, a base of 100 with a column of -20 is refused, while a base of 100 with a
    // column of 0 passes.
    const bool opposite = (base > zero && column < zero) || (base < zero && column > zero);
    if (!opposite)
        return;
    throw ledger::LedgerRefusal(
        shell::CatalogueRefusal::Kind::Error, ledger::ErrorCaption,
        QStringLiteral("Po zmianie kwot kolumna %1 wyniosłaby %2, przeciwnie do podstawy dokumentu %3, bo część "
                       "nie księgowana (NieKsieg) pozostaje %4. Podaj NieKsieg albo kwoty kolumn.")
            .arg(columnField, column.toDecimalString(), base.toDecimalString(), notBooked.toDecimalString()),
        columnField);
}

} // namespace registers
