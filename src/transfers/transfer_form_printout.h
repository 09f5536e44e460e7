#pragma once
// The printout "Przelew / Dowód wpłaty": the Polish bank form of a transfer order or a cash
// payment, twice on one A4 page (copy A above the dotted cut line, copy B below it), each copy a
// narrow stub on the left and the form on the right.

#include "report/page_model.h"
#include "transfers/transfer_record.h"

#include <QString>

namespace transfers {

inline const QString TransferFormTitle = QStringLiteral("Przelew / Dowód wpłaty");

// The values each copy prints, cut to their lines as the form has them (every value trimmed).
struct TransferFormTexts {
    QString stubAccountLine1, stubAccountLine2; // characters 1-22 and 23-44 of LK-bank-account
    QString payerAccountOrWords; // the payer account for a transfer, the amount in words for cash
    QString payeeLine1, payeeLine2; // characters 1-60 and 61-120
    QString accountLine1, accountLine2; // characters 1-35 and 36-50 of the payee account
    QString payerLine1, payerLine2;
    QString titleLine1, titleLine2;
};
TransferFormTexts transferFormTexts(const TPrzelew& transfer);

report::Document layoutTransferForm(const TPrzelew& transfer);

} // namespace transfers
