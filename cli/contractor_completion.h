#pragma once
// What the document editors complete from the contractor catalogue when the NIP or the symbol
// typed matches exactly one contractor: the contractor's NIP, symbol, name and address and, in the
// VAT registers, its "Firma" and "Eksport" flags. Fields the input object names keep their values.

#include <QJsonObject>

namespace shell {
class Program;
}
namespace store {
class Record;
}

namespace cli {

enum class ContractorFlags { Leave, Take };

void completeContractor(shell::Program& program, const QJsonObject& object, store::Record& document,
                        ContractorFlags flags);

} // namespace cli
