#pragma once
// What must hold in a company whatever was done to it and however it was interrupted, recomputed
// from its documents: every month's sums from the ledger, each sales month's "RS" entry from its
// documents, each purchase document's own "RZ" entry, the business events' statistics from the
// entries and documents that carry their codes, the products' statistics from the invoice items,
// each invoice's one register document agreeing with it,
// unique numbers, and an undamaged database file.
// Returns a list of what does not hold (empty when everything does).

#include <QString>
#include <QStringList>

QStringList companyInvariantFaults(const QString& programFolder, const QString& companySymbol);
