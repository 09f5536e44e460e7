#pragma once
// The company's contractor catalogue `kontrah`: its customers and suppliers. The list window is
// also the picker through which the ledger, the registers and invoicing choose a contractor, so
// the lookups the editors make (nearest by NIP or by symbol, the exact NIP, the symbols shared by
// several contractors) are here too. A symbol need not be unique; a NIP is unique when not empty.

#include "store/record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace catalogues {

inline const QString ContractorTable = QStringLiteral("kontrah");
inline const QString DuplicateNipMessage = QStringLiteral("W bazie istnieje już kontrahent z podanym NIPem. Zmień NIP");
inline const QString DuplicateSymbolLabel = QStringLiteral("DUBLET !!!");
inline const QString ContractorListCaption = QStringLiteral("Kontrahenci - przeglądanie");
inline const QString ContractorInsertCaption = QStringLiteral("Kontrahenci - zakładanie");
inline const QString ContractorModifyCaption = QStringLiteral("Kontrahenci - modyfikacja");

// The orders of the list's order box: "Symbol", "NIP", "Nazwa".
enum class ContractorOrder { Symbol, Nip, Name };
QStringList contractorOrderItems();           // the order box's items, in this order
QString contractorOrderIndex(ContractorOrder order); // "ixSymbol", "ixNIP", "ixNazwa"
QString contractorOrderField(ContractorOrder order); // "SODB", "RODB", "NAZOD"

// The one-line address: trimmed postal code, " ", trimmed town, ", ", trimmed street, " ",
// trimmed house number. The separators stay when parts are empty.
QString ContractorAddress(const store::Record& contractor);

// What the list hands to its caller on OK.
struct SelectedContractor {
    QString symbol;        // SODB
    QString nip;           // RODB
    QString name;          // NAZOD
    QString secondName;    // KOMORKA
    QString address;       // ContractorAddress
    QString payerSymbol;   // SPLA
    bool exportContractor = false; // EXPORT
    bool business = false;         // Firma
    QString paymentMethod; // ZAPLAT
    int paymentDays = 0;   // DNIPLAT
    int lp = 0;            // LP, the record chosen
};
SelectedContractor contractorSelection(const store::Record& contractor);

// The fields the editor sets (every field but the number and the reserved ones).
const QStringList& contractorEditorFields();

// The longest payment term in days the editor takes.
inline constexpr int LongestPaymentTerm = 999;

// The editor's fields as they are checked and stored: NIP, symbol and payer without blanks around
// them and in capitals, bank, account and contract in capitals, the postal code as the mask
// "99-999" takes it (empty when none is typed). Refuses (shell::InputRefusal, naming the field) a
// text longer than its box takes, a postal code the mask does not let through and a payment term
// outside 0..999.
store::Record contractorInput(const store::Record& input);

// A new contractor's editor: every text empty, payment method "gotówka", term 0, "Eksport" off,
// "Firma" on, and the NIP given (the list's search text when its order is "NIP").
store::Record newContractorInput(const QString& nip = {});

// The symbol the editor proposes for a new contractor when its symbol field is entered empty: the
// NIP without its "-" characters ("123-456-78-90" → "1234567890").
QString proposedSymbol(const QString& nip);

// How a caller's typed symbol or NIP meets the catalogue.
struct ContractorMatch {
    std::optional<store::Record> nearest; // where the list stands: the first key equal or after
    bool exact = false;     // the nearest record's key equals the text exactly
    bool ambiguous = false; // exact, but the next record in that order has the same key too
    // Take the nearest record at once only when exact and not ambiguous; otherwise open the list
    // positioned on `nearest` so the user chooses.
    bool takeAtOnce() const { return exact && !ambiguous; }
};

class Contractors {
public:
    explicit Contractors(shell::Program& program);

    // Every contractor in the order given, with ties in record-number order.
    std::vector<store::Record> list(ContractorOrder order = ContractorOrder::Symbol) const;
    std::optional<store::Record> find(int lp) const;
    // The list's search: the first contractor whose key in this order equals or follows the text
    // (letter case ignored); the last one when every key precedes it; nothing when the catalogue
    // is empty.
    std::optional<store::Record> nearest(ContractorOrder order, const QString& text) const;
    // The editors' lookup of a typed NIP or symbol (see ContractorMatch). Two contractors sharing a
    // symbol make an exact symbol ambiguous: `nearest` is then the first of them by record number.
    ContractorMatch match(ContractorOrder order, const QString& text) const;
    // Every contractor with exactly this symbol, by record number.
    std::vector<store::Record> withSymbol(const QString& symbol) const;

    // Whether another contractor (any for `lp` 0) has this NIP; an empty NIP (trimmed) is never
    // taken. Letter case is ignored, as on the NIP index.
    bool isNipTaken(const QString& nip, int lp = 0) const;
    // Whether another contractor has exactly this symbol: the editor then shows "DUBLET !!!". A
    // duplicate symbol is allowed.
    bool isSymbolShared(const QString& symbol, int lp = 0) const;

    // OK of the editor: every editor field is set from `contractorInput(input)`. Refused with "W bazie istnieje już kontrahent
    // z podanym NIPem. Zmień NIP" (caption "Błąd"; the editor puts the cursor back on the NIP) when another contractor has the
    // NIP; nothing is written then. Both return the stored record.
    store::Record add(const store::Record& input);
    store::Record modify(int lp, const store::Record& input);
    // Deletes the contractor; documents naming it keep their own copies. Unknown numbers do nothing.
    void remove(int lp);

private:
    store::Record store(int lp, const store::Record& input);
    shell::Program& program_;
};

} // namespace catalogues
