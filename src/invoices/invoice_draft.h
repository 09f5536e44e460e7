#pragma once
// One invoice as the editor holds it while it is written or changed: the header fields (a record
// of `fadok`), the items, the payment terms and the totals per rate, with the editor's rules for
// what a new invoice starts with, what each typed value may be, how items and terms are added,
// changed and removed, and the checks of its OK. Nothing here writes to the tables.

#include "invoices/invoice_content.h"
#include "invoices/invoice_records.h"
#include "invoices/invoicing_parameters.h"
#include "invoices/phrases.h"
#include "store/record.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <vector>

namespace invoices {

class InvoiceNumbering;

enum class EditorMode { Insert, Modify };

inline const QString InvoiceEditorCaption = QStringLiteral("Fakturowanie - wprowadzanie");
inline const QString WrongColumnMessage =
    QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej.");
inline const QStringList InvoiceColumns = {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("8")};

// The boxes of the editor.
inline constexpr int NipWidth = 25;
inline constexpr int SymbolWidth = 10;
inline constexpr int NameWidth = 60;
inline constexpr int AddressWidth = 40; // typed; a contractor's address taken may fill the field's 60
inline constexpr int EventCodeWidth = 10;
inline constexpr int EventDescriptionWidth = 40;
inline constexpr int OrderWidth = 50;
inline constexpr int DeliveryWidth = 40;

// The header fields the editor sets, in the order the list window copies them.
const QStringList& editorHeaderFields();

// A typed header as the editor takes it: codes, symbols and NIPs in capitals without blanks
// around them. Refuses (shell::InputRefusal naming the field) a text longer than its box, a
// column other than "0", "7" or "8", a stock-taking event code ("REM-P", "REM-K"), a date outside
// the program's range and a paid amount beyond the input limit.
store::Record invoiceHeaderInput(const store::Record& typed);

// A typed item before its values are computed: the symbol in capitals, the boxes' widths, a rate
// from the rate list, prices with at most two decimals, a quantity of at least 0.01.
InvoiceItem invoiceItemInput(InvoiceItem item, const QStringList& rateList);
// A typed payment term: the method's width, a term of -9999 … 9999 days, an amount within the
// input limit.
PaymentTerm paymentTermInput(const PaymentTerm& term);

// Records of the detail tables and back.
InvoiceItem itemFromRecord(const store::Record& item);
store::Record itemRecord(const InvoiceItem& item, const InvoiceNumber& number);
PaymentTerm termFromRecord(const store::Record& term);
store::Record termRecord(const PaymentTerm& term, const InvoiceNumber& number);

class InvoiceDraft {
public:
    // A new invoice: empty series with the number given, both dates today, empty buyer, payer,
    // event, order, delivery and phrase, "Firma" and "Eksport" off, nothing paid, column "7", the
    // event's description printed for "DruTak", booked to the register unless "VATNie", and the
    // paid amount following the gross total for "ZapTak".
    static InvoiceDraft newInvoice(const InvoicingParameters& parameters, int number, const QDate& today,
                                   const QStringList& rateList);
    // A stored invoice with its items and terms in key order.
    static InvoiceDraft storedInvoice(const store::Record& header, const std::vector<store::Record>& items,
                                      const std::vector<store::Record>& terms, const InvoicingParameters& parameters,
                                      const QStringList& rateList);

    EditorMode mode() const { return mode_; }
    store::Record& header() { return header_; }
    const store::Record& header() const { return header_; }
    InvoiceNumber number() const { return invoiceKeyOf(header_); }
    const std::vector<InvoiceItem>& items() const { return items_; }
    const std::vector<PaymentTerm>& terms() const { return terms_; }
    const std::vector<RateTotal>& rateTotals() const { return rateTotals_; }
    const QStringList& rateList() const { return rateList_; }

    // "Zapłacono" kept equal to the gross total (the toggle beside it).
    bool paidFollowsGross() const { return paidFollowsGross_; }
    void setPaidFollowsGross(bool on);

    // The payer's usual payment method and term, from the last payer chosen from the catalogue.
    QString payerMethod;
    int payerDays = 0;

    Money grossTotal() const { return rateTotals_.back().Bbrutto; }
    Money sumOfTerms() const { return sumOfPaymentTerms(terms_); }
    Money unassigned() const { return UnassignedAmount(grossTotal(), sumOfTerms()); }

    // An item typed in the item editor (see invoiceItemInput), its values computed, its day set
    // to today; a new one also gets its moment. The totals follow.
    void addItem(const InvoiceItem& typed, const QDateTime& now, const QDate& today);
    void changeItem(size_t row, const InvoiceItem& typed, const QDate& today);
    void removeItem(size_t row);

    // A new term's opening values: the payer's usual method and term, the unassigned amount, the
    // due date today + days.
    PaymentTerm newTerm(const QDate& today) const;
    void addTerm(const PaymentTerm& typed, const QDateTime& now);
    void changeTerm(size_t row, const PaymentTerm& typed);
    void removeTerm(size_t row);

    // The totals per rate from the items (and "Zapłacono" when it follows the gross total); the
    // header's per-rate columns and totals follow.
    void RecalculateRateTotals();

private:
    EditorMode mode_ = EditorMode::Insert;
    store::Record header_;
    std::vector<InvoiceItem> items_;
    std::vector<PaymentTerm> terms_;
    std::vector<RateTotal> rateTotals_;
    QStringList rateList_;
    bool paidFollowsGross_ = false;
};

// What OK of the editor finds, in the order it shows it: a taken or invalid number of a new
// invoice, then terms that do not add up to the gross total. The editor closes only when nothing
// is found; otherwise the focus goes to the payments grid when the terms differ, else to the number.
struct InvoiceOkCheck {
    QString numberMessage;   // empty when the number is free (or the invoice is not new)
    bool termsDiffer = false;
    bool accepted() const { return numberMessage.isEmpty() && !termsDiffer; }
    QStringList messages() const;
};
InvoiceOkCheck checkInvoiceOk(const InvoiceDraft& draft, const InvoiceNumbering& numbering);

} // namespace invoices
