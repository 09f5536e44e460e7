/*
 * Checks the company editor's tax office codes and registration body against the program-wide
 * catalogues before the company data is stored. Each field is compared with its stored value
 * first, so only a changed value is looked up. Tax offices are found by postal code on their
 * index. Registration bodies are found by scanning the whole list.
 */
#include "catalogues/company_catalogue_picks.h"

#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "shell/input_rules.h"

namespace catalogues {

namespace {

// Both sides are trimmed, so "00-950 " against "00-950" is no change. An emptied field also counts
// as unchanged: stored "00-950", typed "" gives false.
bool changed(const store::Record& stored, const store::Record& typed, const QString& field)
{
    return typed.text(field).trimmed() != stored.text(field).trimmed() && !typed.text(field).trimmed().isEmpty();
}

} // namespace

void checkCompanyCataloguePicks(shell::Program& program, const store::Record& stored, const store::Record& typed)
{
    const TaxOffices offices(program);
    for (const QString& field : {QStringLiteral("USkod"), QStringLiteral("USkodProw")})
        if (changed(stored, typed, field) && !offices.findByPostalCode(typed.text(field).trimmed()))
            throw shell::InputRefusal(field, QStringLiteral("Pole %1: w katalogu urzędów skarbowych nie ma urzędu o kodzie "
                                                            "pocztowym „%2”.")
                                                 .arg(field, typed.text(field)));
    const QString organ = QStringLiteral("Organ"), rejestr = QStringLiteral("Rejestr");
    // A change in either field makes both be checked together as one pair.
    if (!changed(stored, typed, organ) && !changed(stored, typed, rejestr))
        return;
    // As the catalogue holds them (in capitals): the window takes the pair from there.
    const QString body = typed.text(organ), registerName = typed.text(rejestr);
    // The comparison is exact and case-sensitive, and the texts are not trimmed, so a typed "Sąd"
    // does not match a stored "SĄD".
    for (const store::Record& known : RegistrationBodies(program).list())
        if (known.text(QStringLiteral("Nazwa_Org")) == body && known.text(QStringLiteral("Nazwa_Rej")) == registerName)
            return;
    // The refusal always names Organ, even when only Rejestr changed, so the editor returns the
    // cursor to the body field.
    throw shell::InputRefusal(organ, QStringLiteral("Pola Organ i Rejestr: w katalogu organów rejestrowych nie ma "
                                                    "organu „%1” z rejestrem „%2”.")
                                         .arg(typed.text(organ), typed.text(rejestr)));
}

} // namespace catalogues
