#include "registers/register_event.h"

#include "ledger/business_events.h"
#include "ledger/ledger_entry.h"

namespace registers {

void checkRegisterEventCode(const QString& code)
{
    if (ledger::isStockTakingCode(code))
        throw ledger::LedgerRefusal(shell::CatalogueRefusal::Kind::Error, ledger::ErrorCaption,
                                    ledger::StockTakingInRegisterMessage, QStringLiteral("KONTO"));
}

void checkRegisterEvent(shell::Program& program, const QString& code, const QString& callerContext)
{
    checkRegisterEventCode(code);
    if (code.isEmpty())
        return;
    if (const std::optional<store::Record> event = ledger::BusinessEvents(program).find(code))
        ledger::chooseEvent(*event, callerContext);
}

} // namespace registers
