/*
 * Fills a document's contractor fields from the catalogue when the typed NIP, or failing that the
 * symbol, finds a contractor to take at once; fields the input object names are never overwritten.
 */
#include "contractor_completion.h"

#include "catalogues/contractors.h"
#include "record_input.h"
#include "store/record.h"

namespace cli {

void completeContractor(shell::Program& program, const QJsonObject& object, store::Record& document,
                        ContractorFlags flags)
{
    catalogues::Contractors contractors(program);
    const QString nip = document.text(QStringLiteral("RODB")).toUpper();
    const QString symbol = document.text(QStringLiteral("SODB")).toUpper();
    catalogues::ContractorMatch match;
    // The NIP is tried first and the symbol only when the NIP is blank; both are upper-cased
    // before matching.
    if (!nip.trimmed().isEmpty())
        match = contractors.match(catalogues::ContractorOrder::Nip, nip);
    else if (!symbol.trimmed().isEmpty())
        match = contractors.match(catalogues::ContractorOrder::Symbol, symbol);
    if (!match.takeAtOnce())
        return;
    const catalogues::SelectedContractor chosen = catalogues::contractorSelection(*match.nearest);
    const std::pair<const char*, QString> texts[] = {
        {"RODB", chosen.nip}, {"SODB", chosen.symbol}, {"NAZWA", chosen.name}, {"ADRES", chosen.address}};
    // A field the caller gave explicitly keeps that value even when it differs from the chosen
    // contractor's.
    for (const auto& [field, value] : texts)
        if (!namesField(object, QString::fromLatin1(field)))
            document.setText(QString::fromLatin1(field), value);
    // With Leave only the four texts are set; the Firma and EXPORT flags are taken only with Take.
    if (flags == ContractorFlags::Leave)
        return;
    const std::pair<const char*, bool> marks[] = {{"Firma", chosen.business}, {"EXPORT", chosen.exportContractor}};
    for (const auto& [field, value] : marks)
        if (!namesField(object, QString::fromLatin1(field)))
            document.setBoolean(QString::fromLatin1(field), value);
}

} // namespace cli
