/*
 * Checks the business event code carried by a register document and decides which typed code an
 * editor takes without opening the catalogue. checkRegisterEvent runs the stock-taking refusal
 * before anything else, so even an empty code passes through it. The catalogue lookups then decide
 * by the event's exact code and its `DoKol` column.
 */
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

// An empty code stops after the stock-taking check. A code that find does not return is accepted
// with no further test. A code it does return goes to ledger::chooseEvent with the caller context,
// which may still refuse it.
void checkRegisterEvent(shell::Program& program, const QString& code, const QString& callerContext)
{
    checkRegisterEventCode(code);
    if (code.isEmpty())
        return;
    if (const std::optional<store::Record> event = ledger::BusinessEvents(program).find(code))
        ledger::chooseEvent(*event, callerContext);
}


QString eventContext(RegisterKind kind)
{
    return kind == RegisterKind::Sales ? ledger::SalesRegisterContext : ledger::PurchaseRegisterContext;
}

QString wrongEventColumnMessage(RegisterKind kind)
{
    return kind == RegisterKind::Sales ? ledger::WrongSalesColumnMessage : ledger::WrongPurchaseColumnMessage;
}

// A purchase takes column 0 and every column from 10 up, so 11 passes and 7 does not. A sale takes
// only 7 or 8.
bool registerTakesEventColumn(RegisterKind kind, int column)
{
    if (kind == RegisterKind::Sales)
        return column == 7 || column == 8;
    return column == 0 || column >= 10;
}

std::optional<ledger::SelectedEvent> eventTakenAtOnce(shell::Program& program, RegisterKind kind,
                                                      const QString& typedCode)
{
    const std::optional<store::Record> nearest = ledger::BusinessEvents(program).nearest(typedCode);
    // nearest may return a neighbouring code, so only an exact match of its `Konto` with the typed
    // text counts. A partial code yields nothing.
    if (!nearest || nearest->text(QStringLiteral("Konto")) != typedCode)
        return std::nullopt;
    const int column = nearest->integer(QStringLiteral("DoKol"));
    if (!registerTakesEventColumn(kind, column))
        return std::nullopt;
    return ledger::SelectedEvent{typedCode, nearest->text(QStringLiteral("TRESC")), column};
}

} // namespace registers
