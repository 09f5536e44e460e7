#pragma once
// The company's catalogue of business events (`zdarzenia`): each event's code, description and the
// ledger column it books to, and per month of the working year the net value and the number of the
// ledger entries and register documents booked with its code.

#include "ledger/ledger_refusal.h"
#include "store/money.h"
#include "store/record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace ledger {

inline const QString EventTable = QStringLiteral("zdarzenia");

// Who opened the catalogue to choose an event: the ledger or the main window (empty), the sales
// register ("RS") or the purchase register ("RZ"). The caller sets it before every opening.
inline const QString LedgerContext = QString();
inline const QString SalesRegisterContext = QStringLiteral("RS");
inline const QString PurchaseRegisterContext = QStringLiteral("RZ");

inline const QString WrongSalesColumnMessage =
    QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży");
inline const QString WrongPurchaseColumnMessage =
    QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru zakupów");
inline const QString StockTakingInRegisterMessage =
    QStringLiteral("Remanent powinien być wprowadzony bezpośrednio do księgi");
inline const QString DuplicateEventMessage =
    QStringLiteral("W bazie istnieje już zdarzenie o podanym kodzie. Musisz podać inny");
inline const QString EventCatalogueCaption = QStringLiteral("Katalog zdarzeń gospodarczych - przeglądanie");
inline const QString EventEditorInsertCaption = QStringLiteral("Katalog zdarzeń gospodarczych - zakładanie");
inline const QString EventEditorModifyCaption = QStringLiteral("Katalog zdarzeń gospodarczych - modyfikacja");

// The editor's column options in order, with their column numbers.
struct EventColumnOption {
    QString caption;
    int column;
};
const std::vector<EventColumnOption>& eventColumnOptions();

// What a caller takes from the catalogue on OK.
struct SelectedEvent {
    QString code;        // `Konto`
    QString description; // `TRESC`
    int column = 0;      // `DoKol`, 0 when empty
};

// The boxes of the event editor take as many characters as the fields hold.
inline constexpr int EventCodeWidth = 10;
inline constexpr int EventDescriptionWidth = 40;

// The boxes of the event editor.
struct EventInput {
    QString code;        // stored without blanks around it, in capitals
    QString description;
    int column = 0;      // one of the options' columns
};

// The calculated fields `WartRok` (Money, the twelve month values) and `IlRok` (the twelve counts).
void computeEventFields(store::Record& event);
inline const QStringList EventCalculatedFields = {QStringLiteral("WartRok"), QStringLiteral("IlRok")};

// OK of the catalogue in choosing mode: the chosen event for a caller context. Refused (the
// window stays open) for the sales register when the event books to columns 10..14 and for the
// purchase register when it books to 7 or 8, with the two "Niewłaściwa kolumna …" messages, and
// for either register when the code is "REM-P" or "REM-K". The ledger may choose any event.
SelectedEvent chooseEvent(const store::Record& event, const QString& callerContext);

// Adds to or subtracts from the statistics of the event with exactly this code: the value of
// `month` moves by `amount` (added when `add`, subtracted otherwise) and its count by one (up when
// `count`, down otherwise). A month outside 1..12 changes nothing. A code that no event has (also
// an empty one) changes nothing and is not reported. A step of the caller's operation: it runs
// inside the caller's unit of work.
//
// Callers: a ledger entry or sales document added passes (add, count); removed or about to be
// rewritten, (subtract, uncount). A purchase document counts negative: (subtract, count) when
// added, (add, uncount) when removed.
void UpdateEventStatistics(shell::Program& program, const QString& code, int month, bool add, bool count,
                           Money amount);

class BusinessEvents {
public:
    explicit BusinessEvents(shell::Program& program);

    // Every event in code order, with the calculated fields.
    std::vector<store::Record> list() const;
    // The event with exactly this code (blanks around it do not count).
    std::optional<store::Record> find(const QString& code) const;
    // Where the catalogue stands when opened or searched with this text: the first event whose code
    // equals or follows it, the last event when every code precedes it, nothing in an empty catalogue.
    std::optional<store::Record> nearest(const QString& searchText) const;

    // Whether the code is taken: for a new event (`ownCode` empty) by any event, for a change by an
    // event other than the one with `ownCode`.
    bool isCodeTaken(const QString& code, const QString& ownCode = {}) const;

    // "&Zapisz" of the editor. Adding refuses a code already taken, changing refuses the code of
    // another event (both with "W bazie istnieje już zdarzenie o podanym kodzie. Musisz podać inny",
    // caption "Błąd"), and both refuse a column that is none of the options and a code or
    // description longer than its box (shell::InputRefusal); nothing is written
    // then. A new event starts with empty statistics; a changed one keeps them. Changing a code
    // leaves the ledger entries and documents that carry the old one as they are. Both return the
    // stored record.
    store::Record add(const EventInput& input);
    store::Record modify(const QString& code, const EventInput& input);
    // Deletes the event (whether the code is in use is not checked); an unknown code does nothing.
    void remove(const QString& code);

private:
    store::Record store(const QString& ownCode, const EventInput& input);
    shell::Program& program_;
};

} // namespace ledger
