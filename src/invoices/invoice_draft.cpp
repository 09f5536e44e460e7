/*
 * Holds the editor's rules for one invoice. The input functions check or normalise what is typed
 * and throw shell::InputRefusal naming the field. The record converters move items and terms
 * between the structs and the detail tables' records. InvoiceDraft starts from newInvoice or
 * storedInvoice and keeps the header's per-rate columns, totals and, optionally, the paid amount
 * in step after every item change. checkInvoiceOk gathers what OK must report. Every validation
 * runs before the draft is touched, so a refused input leaves it as it was.
 */
#include "invoices/invoice_draft.h"

#include "invoices/invoice_numbers.h"
#include "ledger/business_events.h"
#include "shell/input_rules.h"
#include "shell/typed_date.h"
#include "store/schema.h"
#include "store/schema_fields.h"

namespace invoices {

namespace {

// One header box: the field name, the longest text it takes, and whether it is treated as a code.
struct BoxRule {
    const char* field;
    int width;
    bool capitals; // a code: capitals, no blanks around it
};

// The header's text boxes as the editor has them.
const BoxRule HeaderBoxes[] = {
    {"BID", SeriesWidth, true},
    {"BODBNIP", NipWidth, true},        {"BODB", SymbolWidth, true},
    {"BODBNAZWA", NameWidth, false},    {"BODBNAZWA2", NameWidth, false},
    {"BODBADRES", NameWidth, false}, // a contractor's address may be longer than the 40 typed
    {"BPLANIP", NipWidth, true},        {"BPLA", SymbolWidth, true},
    {"BPLANAZWA", NameWidth, false},    {"BPLANAZWA2", NameWidth, false},
    {"BPLAADRES", NameWidth, false},
    {"BZDARZ", EventCodeWidth, true},   {"BZDARZOPIS", EventDescriptionWidth, false},
    {"BZAM", OrderWidth, false},        {"BTRANS", DeliveryWidth, false},
    {"BFORM", PhraseSymbolWidth, true},
};

const QString BDOKOL = QStringLiteral("BDOKOL");
const QString BZAPLAT = QStringLiteral("BZAPLAT");

// An invalid date, such as an empty field, passes unchecked; a valid one outside the program's
// range is refused with the field named in the message.
void checkDate(const store::Record& r, const QString& field)
{
    const QDate d = r.date(field);
    if (!d.isValid())
        return;
    const QString refusal = shell::DateRangeRefusal(d);
    if (!refusal.isEmpty())
        throw shell::InputRefusal(field, QStringLiteral("Pole %1: %2").arg(field, refusal));
}

} // namespace

const QStringList& editorHeaderFields()
{
    static const QStringList fields = {
        QStringLiteral("BID"),        QStringLiteral("BNRFAK"),     QStringLiteral("BDATA"),
        QStringLiteral("BDATAS"),     QStringLiteral("BODBNIP"),    QStringLiteral("BODB"),
        QStringLiteral("BODBNAZWA"),  QStringLiteral("BODBNAZWA2"), QStringLiteral("BODBADRES"),
        QStringLiteral("BPLANIP"),    QStringLiteral("BPLA"),       QStringLiteral("BPLANAZWA"),
        QStringLiteral("BPLANAZWA2"), QStringLiteral("BPLAADRES"),  QStringLiteral("BFIRMA"),
        QStringLiteral("BEXPORT"),    QStringLiteral("BZAM"),       QStringLiteral("BTRANS"),
        QStringLiteral("BZDARZ"),     QStringLiteral("BZDARZOPIS"), QStringLiteral("BZDARZOPISDRUK"),
        QStringLiteral("BFORM"),      QStringLiteral("BZAPLAT"),    QStringLiteral("BDOKOL"),
        QStringLiteral("BKSIEGVAT"),
    };
    return fields;
}

store::Record invoiceHeaderInput(const store::Record& typed)
{
    // Starts from a copy, so fields outside HeaderBoxes (dates, flags, paid amount) pass through
    // as typed.
    store::Record r = typed;
    for (const BoxRule& box : HeaderBoxes) {
        const QString field = QString::fromLatin1(box.field);
        QString text = typed.text(field);
        // Capitalised before the length check, so the length measured is that of the text stored.
        if (box.capitals)
            text = shell::capitalCode(text);
        shell::checkTypedLength(text, box.width, field);
        r.setText(field, text);
    }
    const QString code = r.text(QStringLiteral("BZDARZ"));
    // Read from the normalised record, so a code typed in small letters is refused as well.
    if (code == QLatin1String("REM-P") || code == QLatin1String("REM-K"))
        throw shell::InputRefusal(QStringLiteral("BZDARZ"), ledger::StockTakingInRegisterMessage);
    // Trimmed before the check, so a column typed with blanks around it passes and is stored bare.
    const QString column = typed.text(BDOKOL).trimmed();
    if (!InvoiceColumns.contains(column))
        throw shell::InputRefusal(BDOKOL, WrongColumnMessage);
    r.setText(BDOKOL, column);
    checkDate(r, QStringLiteral("BDATA"));
    checkDate(r, QStringLiteral("BDATAS"));
    r.money(BZAPLAT).checkInputLimit(BZAPLAT);
    return r;
}

InvoiceItem invoiceItemInput(InvoiceItem item, const QStringList& rateList)
{
    item.BIDENT = shell::capitalCode(item.BIDENT);
    shell::checkTypedLength(item.BIDENT, db::fapoz::BIDENT);
    shell::checkTypedLength(item.BNAZ, db::fapoz::BNAZ);
    shell::checkTypedLength(item.BJM, db::fapoz::BJM);
    shell::checkTypedLength(item.BSWW, db::fapoz::BSWW);
    // Both sides are trimmed, so a list entry with trailing blanks still matches the typed rate;
    // the trimmed text is what the item keeps.
    bool listed = false;
    for (const QString& rate : rateList)
        listed = listed || rate.trimmed() == item.BPODATEK.trimmed();
    if (!listed)
        throw shell::InputRefusal(QStringLiteral("BPODATEK"),
                                  QStringLiteral("Stawki VAT „%1” nie ma na liście stawek (%2).")
                                      .arg(item.BPODATEK, rateList.join(QStringLiteral(", "))));
    item.BPODATEK = item.BPODATEK.trimmed();
    // The names given to priceInput are the stored column names, mixed case included.
    item.BCES = priceInput(item.BCES, QStringLiteral("BCEs"));
    item.BCDE = priceInput(item.BCDE, QStringLiteral("BCDE"));
    checkItemQuantity(item.BIL);
    // checkItemQuantity covers the lower end; a quantity above Quantity::Highest is refused with
    // the full allowed range in the message.
    if (item.BIL.units() > Quantity::Highest)
        throw shell::InputRefusal(QStringLiteral("BIL"), QStringLiteral("Pole BIL przyjmuje liczbę od 0,01 do 9 999 999."));
    return item;
}

// Only checks: the term comes back unchanged, unlike an item, whose texts are normalised.
PaymentTerm paymentTermInput(const PaymentTerm& term)
{
    shell::checkTypedLength(term.Zaplat, db::fapla::BZAPLAT);
    shell::checkRange(term.DniPlat, -9999, 9999, QStringLiteral("BDNIPLAT"));
    term.WarPlat.checkInputLimit(QStringLiteral("BWARPLAT"));
    if (term.DatPlat.isValid()) {
        const QString refusal = shell::DateRangeRefusal(term.DatPlat);
        if (!refusal.isEmpty())
            throw shell::InputRefusal(QStringLiteral("BDATPLAT"), QStringLiteral("Pole BDATPLAT: %1").arg(refusal));
    }
    return term;
}

InvoiceItem itemFromRecord(const store::Record& r)
{
    InvoiceItem item;
    item.BTIME = r.dateTime(QStringLiteral("BTIME"));
    item.BDATAP = r.date(QStringLiteral("BDATAP"));
    item.BGRUPA = r.text(QStringLiteral("BGRUPA"));
    item.BIDENT = r.text(QStringLiteral("BIDENT"));
    item.BNAZ = r.text(QStringLiteral("BNAZ"));
    item.BJM = r.text(QStringLiteral("BJM"));
    item.BCES = r.money(QStringLiteral("BCEs"));
    item.BCDE = r.money(QStringLiteral("BCDE"));
    // BIL is stored as a real number and converted to a Quantity here and back in itemRecord.
    item.BIL = Quantity::fromStored(r.real(QStringLiteral("BIL")));
    item.BWARTP = r.money(QStringLiteral("BWARTP"));
    item.BPODATEK = r.text(QStringLiteral("BPODATEK"));
    item.BWARTPVAT = r.money(QStringLiteral("BWartpVAT"));
    item.BWARTPBRUT = r.money(QStringLiteral("BWARTPbrut"));
    item.BSWW = r.text(QStringLiteral("BSWW"));
    // An unknown or empty BWYLICZ code falls back to GrossFromNet, the struct's default.
    item.BWYLICZ = priceModeFromCode(r.text(QStringLiteral("BWYLICZ"))).value_or(PriceMode::GrossFromNet);
    return item;
}

store::Record itemRecord(const InvoiceItem& item, const InvoiceNumber& number)
{
    store::Record r(store::findTable(InvoiceItemTable));
    setInvoiceKey(r, number);
    // An item without a moment leaves BTIME unset in the record rather than writing an invalid
    // value; terms do the same.
    if (item.BTIME.isValid())
        r.setValue(QStringLiteral("BTIME"), item.BTIME);
    r.setDate(QStringLiteral("BDATAP"), item.BDATAP);
    r.setText(QStringLiteral("BIDENT"), item.BIDENT);
    r.setText(QStringLiteral("BNAZ"), item.BNAZ);
    r.setText(QStringLiteral("BJM"), item.BJM);
    r.setMoney(QStringLiteral("BCEs"), item.BCES);
    r.setMoney(QStringLiteral("BCDE"), item.BCDE);
    r.setValue(QStringLiteral("BIL"), item.BIL.toStored());
    r.setMoney(QStringLiteral("BWARTP"), item.BWARTP);
    r.setText(QStringLiteral("BPODATEK"), item.BPODATEK);
    r.setMoney(QStringLiteral("BWartpVAT"), item.BWARTPVAT);
    r.setMoney(QStringLiteral("BWARTPbrut"), item.BWARTPBRUT);
    r.setText(QStringLiteral("BSWW"), item.BSWW);
    r.setText(QStringLiteral("BWYLICZ"), priceModeCode(item.BWYLICZ));
    return r;
}

PaymentTerm termFromRecord(const store::Record& r)
{
    PaymentTerm t;
    t.BTime = r.dateTime(QStringLiteral("BTIME"));
    t.Zaplat = r.text(QStringLiteral("BZAPLAT"));
    t.WarPlat = r.money(QStringLiteral("BWARPLAT"));
    t.DniPlat = r.integer(QStringLiteral("BDNIPLAT"));
    t.DatPlat = r.date(QStringLiteral("BDATPLAT"));
    return t;
}

store::Record termRecord(const PaymentTerm& term, const InvoiceNumber& number)
{
    store::Record r(store::findTable(PaymentTermTable));
    setInvoiceKey(r, number);
    if (term.BTime.isValid())
        r.setValue(QStringLiteral("BTIME"), term.BTime);
    r.setText(QStringLiteral("BZAPLAT"), term.Zaplat);
    r.setMoney(QStringLiteral("BWARPLAT"), term.WarPlat);
    r.setInteger(QStringLiteral("BDNIPLAT"), term.DniPlat);
    r.setDate(QStringLiteral("BDATPLAT"), term.DatPlat);
    return r;
}

InvoiceDraft InvoiceDraft::newInvoice(const InvoicingParameters& parameters, int number, const QDate& today,
                                      const QStringList& rateList)
{
    InvoiceDraft d;
    d.mode_ = EditorMode::Insert;
    d.rateList_ = rateList;
    // A fresh `fadok` record keyed with an empty series and the given number.
    d.header_ = store::Record(store::findTable(InvoiceTable));
    setInvoiceKey(d.header_, InvoiceNumber{QString(), number});
    d.header_.setDate(QStringLiteral("BDATA"), today);
    d.header_.setDate(QStringLiteral("BDATAS"), today);
    for (const char* flag : {"BFIRMA", "BEXPORT"})
        d.header_.setBoolean(QString::fromLatin1(flag), false);
    d.header_.setMoney(BZAPLAT, Money());
    d.header_.setBoolean(QStringLiteral("BZDARZOPISDRUK"), parameters.printEventDescription());
    d.header_.setText(BDOKOL, QStringLiteral("7"));
    d.header_.setBoolean(QStringLiteral("BKSIEGVAT"), parameters.bookVatToRegister());
    d.paidFollowsGross_ = parameters.fillPaidAmount();
    // Run last so the seven rate rows exist for grossTotal, which reads the last row, and the
    // header's per-rate columns start at zero.
    d.RecalculateRateTotals();
    return d;
}

InvoiceDraft InvoiceDraft::storedInvoice(const store::Record& header, const std::vector<store::Record>& items,
                                         const std::vector<store::Record>& terms,
                                         const InvoicingParameters& parameters, const QStringList& rateList)
{
    InvoiceDraft d;
    d.mode_ = EditorMode::Modify;
    d.rateList_ = rateList;
    d.header_ = header;
    for (const store::Record& item : items)
        d.items_.push_back(itemFromRecord(item));
    for (const store::Record& term : terms)
        d.terms_.push_back(termFromRecord(term));
    d.paidFollowsGross_ = parameters.fillPaidAmount();
    // The key and issue date as opened, for identityChanged to compare later.
    d.openedNumber_ = invoiceKeyOf(header);
    d.openedIssueDate_ = header.date(QStringLiteral("BDATA"));
    // Overwrites the stored per-rate columns and totals with those derived from the items, and
    // BZAPLAT too when the paid amount follows the gross total.
    d.RecalculateRateTotals();
    return d;
}

// A new invoice never counts. A stored one counts when its series, number or issue date differs
// from what it was opened with, for example only the date moved.
bool InvoiceDraft::identityChanged() const
{
    const InvoiceNumber now = number();
    return mode_ == EditorMode::Modify
           && (now.series != openedNumber_.series || now.number != openedNumber_.number
               || header_.date(QStringLiteral("BDATA")) != openedIssueDate_);
}

void InvoiceDraft::setPaidFollowsGross(bool on)
{
    paidFollowsGross_ = on;
    // Turning it off leaves BZAPLAT at its last value.
    if (on)
        header_.setMoney(BZAPLAT, grossTotal());
}

void InvoiceDraft::RecalculateRateTotals()
{
    // Each call rebuilds the seven rows; the header columns and the paid amount follow from them.
    rateTotals_ = invoices::RecalculateRateTotals(items_, rateList_);
    applyRateTotals(header_, rateTotals_);
    if (paidFollowsGross_)
        header_.setMoney(BZAPLAT, grossTotal());
}

void InvoiceDraft::addItem(const InvoiceItem& typed, const QDateTime& now, const QDate& today)
{
    // Validated first, so a refusal leaves the items and totals unchanged.
    InvoiceItem item = invoiceItemInput(typed, rateList_);
    QDateTime latest;
    // With no items, `latest` stays invalid when passed to nextRowMoment.
    for (const InvoiceItem& i : items_)
        if (!latest.isValid() || i.BTIME > latest)
            latest = i.BTIME;
    item.BTIME = nextRowMoment(now, latest);
    item.BDATAP = today;
    ComputeItemValues(item);
    items_.push_back(item);
    RecalculateRateTotals();
}

void InvoiceDraft::changeItem(size_t row, const InvoiceItem& typed, const QDate& today)
{
    InvoiceItem item = invoiceItemInput(typed, rateList_);
    // The row keeps its moment and group, so its stored key stays; `at` throws std::out_of_range
    // for a row past the end before anything changes.
    item.BTIME = items_.at(row).BTIME;
    item.BGRUPA = items_.at(row).BGRUPA;
    item.BDATAP = today;
    ComputeItemValues(item);
    items_.at(row) = item;
    RecalculateRateTotals();
}

void InvoiceDraft::removeItem(size_t row)
{
    // `row` must be below the item count.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(row));
    RecalculateRateTotals();
}

// With a gross total of 1230.00 and terms summing to 1000.00, the new term opens with 230.00; with
// payerDays 14, DniPlat is 14 and the due date today plus 14 days.
PaymentTerm InvoiceDraft::newTerm(const QDate& today) const
{
    PaymentTerm t;
    t.Zaplat = payerMethod;
    t.WarPlat = unassigned();
    t.DniPlat = payerDays;
    t.DatPlat = today.addDays(payerDays);
    return t;
}

void InvoiceDraft::addTerm(const PaymentTerm& typed, const QDateTime& now)
{
    PaymentTerm term = paymentTermInput(typed);
    QDateTime latest;
    for (const PaymentTerm& t : terms_)
        if (!latest.isValid() || t.BTime > latest)
            latest = t.BTime;
    term.BTime = nextRowMoment(now, latest);
    // Terms do not enter the rate totals, so nothing is recalculated.
    terms_.push_back(term);
}

void InvoiceDraft::changeTerm(size_t row, const PaymentTerm& typed)
{
    PaymentTerm term = paymentTermInput(typed);
    // Keeps the row's moment, so its stored key stays.
    term.BTime = terms_.at(row).BTime;
    terms_.at(row) = term;
}

void InvoiceDraft::removeTerm(size_t row)
{
    terms_.erase(terms_.begin() + static_cast<std::ptrdiff_t>(row));
}

QStringList InvoiceOkCheck::messages() const
{
    QStringList all;
    if (!numberMessage.isEmpty())
        all << numberMessage;
    if (termsDiffer)
        all << PaymentsDifferMessage;
    return all;
}

InvoiceOkCheck checkInvoiceOk(const InvoiceDraft& draft, const InvoiceNumbering& numbering)
{
    InvoiceOkCheck check;
    // A new invoice is checked against the numbering; a stored one reports only a change of
    // identity. The terms are checked in both modes, so both messages can appear.
    if (draft.mode() == EditorMode::Insert)
        check.numberMessage = InvoiceNumbering::messageOf(numbering.check(draft.number()));
    else if (draft.identityChanged())
        check.numberMessage = IdentityChangedMessage;
    check.termsDiffer = !paymentTermsMatch(draft.grossTotal(), draft.sumOfTerms());
    return check;
}

} // namespace invoices
