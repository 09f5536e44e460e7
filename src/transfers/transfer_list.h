#pragma once
// The company's list of bank transfer orders and cash payment slips (`przelewy`): who receives,
// who pays, the amount, the title and the day of execution. Each transfer is named by the moment
// it was entered (`Chronol`), kept unique to the millisecond; the list reads in the order of entry
// or of execution, searches the two names, and marks how a transfer was last printed.

#include "store/record.h"
#include "transfers/transfer_record.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace shell {
class Program;
}
namespace store {
class Cursor;
}

namespace transfers {

inline const QString TransferTable = QStringLiteral("przelewy");
inline const QString TransferKeyField = QStringLiteral("Chronol");
inline const QString TransferNotFoundMessage = QStringLiteral("Nie znaleziono");

// The two sides of a transfer: the payee (fields ending "_WIE") and the payer ("_PLA").
enum class Party { Payee, Payer };

// The list's two orders: "Data wpisu" (the primary index) and "Data realizacji" (`ixDataReal`).
enum class TransferOrder { ByEntry, ByExecution };

// How a transfer is printed: "&Przelew" (`DOKUMENT` "1", kind "PRZ") or "&Wpłata" ("2", "GOT").
enum class TransferDocument { Order, Cash };

// The six fields of a side typed in the editor: name, street, town, check digits, bank number,
// account ("NAZWA_WIE", "ULICA_WIE", "MIEJSC_WIE", "NRLK_WIE", "NRBANK_WIE", "KONTO_WIE").
const QStringList& partyFields(Party party);
// Every field the editor types: the six of each side, "KWOTA", "DATA" and "TRESC".
const QStringList& transferEditorFields();

// The moment of entry as the list shows it: "05.03.2026 10:15:30".
QString entryMomentText(const QDateTime& moment);

// The calculated fields of a read transfer: `Wpis` (the moment of entry as shown), `Kon_WIE` and `Kon_PLA` (check digits, bank number
// and account joined by "-"), `DataReal` (the execution date "dd.mm.rrrr", empty without one) and
// `Dowod` ("Przelew" for "1", "Wpłata" for another mark, "???" when never printed).
void computeTransferFields(store::Record& transfer);
inline const QStringList& transferCalculatedFields()
{
    static const QStringList fields{QStringLiteral("Wpis"), QStringLiteral("Kon_WIE"), QStringLiteral("Kon_PLA"), QStringLiteral("DataReal"),
                                    QStringLiteral("Dowod")};
    return fields;
}

// The lookup lists of the editor show one text per transfer: for payees name, street, town, bank
// number, account and the moment of entry; for payers name, street and town; joined by ";".
inline const QString PartyLookupField = QStringLiteral("Lookup");

// "W wykazie nie ma przelewu wprowadzonego …" with the moment.
QString noTransferMessage(const QDateTime& created);

// The editor's fields as they are stored: every text within the width its box takes (refused,
// shell::InputRefusal, naming the field), the check digits, bank numbers and accounts in capitals,
// the amount within the input limit and to the grosz, the execution date within the dates the
// program takes.
store::Record checkedTransferInput(const store::Record& input);

class Transfers {
public:
    explicit Transfers(shell::Program& program);

    // A cursor over every transfer in the order, with the calculated fields, on the first one.
    std::unique_ptr<store::Cursor> openList(TransferOrder order) const;
    void forEach(TransferOrder order, const std::function<void(const store::Record&)>& visit) const;
    std::optional<store::Record> find(const QDateTime& created) const;

    // The search of the list: the first transfer after `current` in the order whose payee or payer
    // name, in capitals, contains the trimmed text in capitals; it does not go round to the start.
    // Nothing when none does ("Nie znaleziono") or the text is empty.
    std::optional<store::Record> searchAfter(const store::Record& current, const QString& searchText,
                                             TransferOrder order) const;

    // The editor's lookup of earlier payees (in the order of `ixWierzyciel`) or payers
    // (`ixPlatnik`), each with its `Lookup` text.
    std::unique_ptr<store::Cursor> openPartyLookup(Party party) const;

    // OK of the editor: a new transfer entered now, or the transfer's typed fields changed (its
    // moment of entry and its print mark stay). Both return the stored transfer.
    store::Record add(const store::Record& input);
    store::Record modify(const QDateTime& created, const store::Record& input);
    bool remove(const QDateTime& created);

    // "&Przelew" / "&Wpłata": marks how the transfer is printed (`DOKUMENT`) and gives the form's
    // texts with its kind. Refused (store::StoreError) when the transfer is gone.
    TPrzelew markPrinted(const QDateTime& created, TransferDocument document);

private:
    shell::Program& program_;
};

} // namespace transfers
