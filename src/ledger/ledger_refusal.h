#pragma once
// A refusal of a ledger operation: the message box the window shows for it and, where the editor
// puts the cursor back on one of its fields, the name of that field (`DoKol`, `SPRZED_USL`, …).
// It is a catalogue refusal with a field added, so everything that shows or reports those (the
// windows, ksiega-cli) handles it as it stands.

#include "shell/company_catalogue.h"

#include <QString>

namespace ledger {

// Captions of the message boxes whose caption the windows leave to the kind of box.
inline const QString InformationCaption = QStringLiteral("Informacja");
inline const QString WarningCaption = QStringLiteral("Ostrzeżenie");
inline const QString ErrorCaption = QStringLiteral("Błąd");

class LedgerRefusal : public shell::CatalogueRefusal {
public:
    LedgerRefusal(Kind kind, const QString& caption, const QString& message, const QString& focusField = {})
        : shell::CatalogueRefusal(kind, caption, message, focusField) {}
    // The field of `oper` the editor focuses; empty when the refusal names none.
    const QString& focusField() const { return field(); }
};

} // namespace ledger
