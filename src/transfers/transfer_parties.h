#pragma once
// The editor's shortcuts that fill one side of a transfer (payee or payer) at once: from the
// company's data, from the program user's own data, or from the same side of an earlier transfer.

#include "store/record.h"
#include "transfers/transfer_list.h"

#include <QString>

#include <optional>

namespace shell {
class Program;
}

namespace transfers {

// What a shortcut puts into a side's six fields (in the order of partyFields()). The program
// user's data have no account: then `withAccount` is false and the last three fields are kept.
struct PartyValues {
    QString name, street, town, check, bank, account;
    bool withAccount = true;
};

// The same side of an earlier transfer, each value trimmed.
PartyValues partyFromTransfer(const store::Record& transfer, Party side);

// The company (its `firma` record): name trimmed, street "Ulica Dom/Lokal" (so a company without a
// flat number gets "MARSZAŁKOWSKA 10/"), town "Kod Miejsce", check digits, bank number and account.
PartyValues partyFromCompany(const store::Record& company);

// The program user's data (table `tab`): name, street "UU UD" and town "UK UM"; nothing when none
// has been entered.
std::optional<PartyValues> programUserParty(shell::Program& program);
// "Dane użytkownika" without the program user's data.
inline const QString NoProgramUserMessage =
    QStringLiteral("Nie wpisano danych użytkownika programu (nazwa, ulica, numer domu, kod i miejscowość).");

// Puts the values into the side's fields of a transfer.
void putParty(store::Record& transfer, Party side, const PartyValues& values);

// The program user's data as kept: the first record of `tab` (an empty record of the table when
// there is none), and its save (refused, shell::InputRefusal, for a text longer than its field).
store::Record readProgramUser(shell::Program& program);
store::Record saveProgramUser(shell::Program& program, const store::Record& input);
// The fields of the program user's data: "UZ", "UU", "UD", "UK", "UM".
const QStringList& programUserFields();

} // namespace transfers
