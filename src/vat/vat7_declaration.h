#pragma once
// The VAT-7 declaration, form version "(6)", printed as two separate one-page reports filled from
// the figures of a settlement: page 1 with the taxpayer, the tax office and the output tax
// (section C) and the carried input tax (D.1); page 2 with the purchases (D.2, D.3), the
// deductible input tax (D.4), the liability or refund (E) and the parts filled by hand.

#include "report/page_model.h"
#include "vat/vat7_settlement.h"

namespace vat {

inline const QString Vat7PageOneTitle = QStringLiteral("Deklaracja VAT-7 (6) 1/2");
inline const QString Vat7PageTwoTitle = QStringLiteral("Deklaracja VAT-7 (6) 2/2");

// Page 1 or 2 of the declaration, laid out. Throws std::invalid_argument for another page.
report::Document layoutVat7Declaration(const Vat7Figures& figures, int page);

// A box as the form prints it: whole złoty grouped by three ("12 345"), zero as "0".
QString declarationAmount(Money value);

} // namespace vat
