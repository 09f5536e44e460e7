/*
 * Turns a JSON object into an invoice draft the way the invoice editor takes typed input, for a
 * new invoice and for a stored one alike. typeInvoiceJson types the header over a copy of the
 * draft's header and checks a stored invoice's identity. It then passes the header through
 * invoiceHeaderInput, completes the event and the contractors, and proposes a number. Last, it
 * replaces the items and payment terms when the object has those keys, building items with
 * itemFromJson (which may fill gaps from a product) and terms with termFromJson.
 * invoiceDraftFromJson starts a new draft and hands it to typeInvoiceJson.
 */
#include "invoice_input.h"

#include "errors.h"
#include "catalogues/contractors.h"
#include "invoices/invoice_numbers.h"
#include "invoices/products.h"
#include "ledger/business_events.h"
#include "shell/input_rules.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/program.h"
#include "store/schema.h"

#include <QJsonArray>

#include <cmath>

namespace cli {

namespace {

const QString ItemsKey = QStringLiteral("items");
const QString PaymentsKey = QStringLiteral("payments");

// Keys an item object may name; BIL is taken out and parsed by quantityOf rather than typed as a
// record field.
const QStringList ItemFields = {QStringLiteral("BIDENT"), QStringLiteral("BNAZ"),     QStringLiteral("BJM"),
                                QStringLiteral("BCEs"),   QStringLiteral("BCDE"),     QStringLiteral("BIL"),
                                QStringLiteral("BPODATEK"), QStringLiteral("BSWW"), QStringLiteral("BWYLICZ")};
const QStringList TermFields = {QStringLiteral("BZAPLAT"), QStringLiteral("BWARPLAT"), QStringLiteral("BDNIPLAT"),
                                QStringLiteral("BDATPLAT")};

// Finds a key regardless of letter case and returns the first match in the object's iteration
// order; nullopt means the key is absent, so a key present with null is still told apart from a
// missing one.
std::optional<QJsonValue> valueOf(const QJsonObject& object, const QString& field)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    return std::nullopt;
}

// An absent key or a null value gives an empty array; any other value that is not an array is
// refused.
QJsonArray arrayOf(const QJsonObject& object, const QString& key)
{
    const std::optional<QJsonValue> value = valueOf(object, key);
    if (!value || value->isNull())
        return {};
    if (!value->isArray())
        throw UsageError(QStringLiteral("Pole %1 ma być tablicą obiektów.").arg(key));
    return value->toArray();
}

QJsonObject objectAt(const QJsonArray& array, qsizetype i, const QString& key)
{
    if (!array.at(i).isObject())
        throw UsageError(QStringLiteral("Element %1 tablicy %2 ma być obiektem.").arg(i + 1).arg(key));
    return array.at(i).toObject();
}

// A quantity given as a JSON number or a decimal text.
invoices::Quantity quantityOf(const QJsonValue& value)
{
    QString text;
    // A JSON number is printed with up to 15 significant digits before parsing, so 2.5 becomes
    // "2.5" and 0.1 becomes "0.1"; a string is parsed as typed, and booleans, null, arrays and
    // objects are refused.
    if (value.isDouble())
        text = QString::number(value.toDouble(), 'g', 15);
    else if (value.isString())
        text = value.toString();
    else
        throw UsageError(QStringLiteral("Pole BIL ma być liczbą albo tekstem liczby."));
    return invoices::Quantity::parse(text, QStringLiteral("BIL"), invoices::QuantityTooSmallMessage);
}

// The item editor takes a product whose symbol is typed exactly: its description, unit, prices,
// rate, code and price mode fill what the object leaves out.
void completeFromProduct(const invoices::Products& products, const QJsonObject& object, invoices::InvoiceItem& item)
{
    // An empty symbol after capitalCode, or one Products cannot find, leaves the item as the
    // object gave it.
    const QString symbol = shell::capitalCode(item.BIDENT);
    if (symbol.isEmpty())
        return;
    const std::optional<store::Record> product = products.find(symbol);
    if (!product)
        return;
    const invoices::SelectedProduct p = invoices::productSelection(*product);
    // Copies a product value only into a field the object does not name; the fields it left out
    // hold defaults at this point and are overwritten.
    const auto take = [&](const char* field, auto& target, const auto& value) {
        if (!namesField(object, QString::fromLatin1(field)))
            target = value;
    };
    take("BNAZ", item.BNAZ, p.BNaz);
    take("BJM", item.BJM, p.BJm);
    take("BCEs", item.BCES, p.BCes);
    take("BCDE", item.BCDE, p.BCde);
    take("BPODATEK", item.BPODATEK, p.BPodatek);
    take("BSWW", item.BSWW, p.BSww);
    take("BWYLICZ", item.BWYLICZ, p.BWylicz);
}

invoices::InvoiceItem itemFromJson(const QJsonObject& object, const QStringList& rateList, const invoices::Products& products)
{
    allowOnlyFields(object, ItemFields, QStringLiteral("edytor pozycji faktury"));
    QJsonObject fields = object;
    std::optional<QJsonValue> quantity;
    // Every key equal to BIL in any letter case is erased, so applyJson never sees it; with
    // several variants the last one visited is kept. erase returns the next iterator, so the loop
    // advances only when nothing was erased.
    for (auto it = fields.begin(); it != fields.end();) {
        if (it.key().compare(QStringLiteral("BIL"), Qt::CaseInsensitive) == 0) {
            quantity = it.value();
            it = fields.erase(it);
        } else {
            ++it;
        }
    }
    store::Record r(store::findTable(invoices::InvoiceItemTable));
    applyJson(fields, r);
    invoices::InvoiceItem item;
    item.BIDENT = r.text(QStringLiteral("BIDENT"));
    item.BNAZ = r.text(QStringLiteral("BNAZ"));
    item.BJM = r.text(QStringLiteral("BJM"));
    item.BSWW = r.text(QStringLiteral("BSWW"));
    // An unnamed rate defaults to the first rate of the list, or to an empty text when the list is
    // empty; a product found later can still replace it.
    item.BPODATEK = namesField(object, QStringLiteral("BPODATEK")) ? r.text(QStringLiteral("BPODATEK"))
                                                                  : rateList.value(0);
    item.BCES = r.money(QStringLiteral("BCEs"));
    item.BCDE = r.money(QStringLiteral("BCDE"));
    item.BIL = quantity ? quantityOf(*quantity) : invoices::Quantity::whole(1);
    // The price mode is set only when named and must be a code priceModeFromCode accepts;
    // otherwise the item keeps its default mode or the product's.
    if (namesField(object, QStringLiteral("BWYLICZ"))) {
        const auto mode = invoices::priceModeFromCode(r.text(QStringLiteral("BWYLICZ")));
        if (!mode)
            throw UsageError(QStringLiteral("Pole BWYLICZ przyjmuje B albo N."));
        item.BWYLICZ = *mode;
    }
    completeFromProduct(products, object, item);
    // The price the mode computes is read-only in the item editor.
    const QString computed = item.BWYLICZ == invoices::PriceMode::GrossFromNet ? QStringLiteral("BCDE") : QStringLiteral("BCEs");
    // The check comes after the product completion, so a mode brought by the product counts:
    // GrossFromNet makes BCDE the computed price, any other mode makes BCEs computed, and naming
    // the computed one is refused.
    if (namesField(object, computed))
        throw UsageError(QStringLiteral("Pola %1 nie wpisuje się przy BWYLICZ %2: program je wylicza.")
                             .arg(computed, invoices::priceModeCode(item.BWYLICZ)));
    return item;
}

invoices::PaymentTerm termFromJson(const QJsonObject& object, const invoices::InvoiceDraft& draft, const QDate& today)
{
    allowOnlyFields(object, TermFields, QStringLiteral("edytor sposobu zapłaty"));
    store::Record r(store::findTable(invoices::PaymentTermTable));
    applyJson(object, r);
    // The term starts from what the draft proposes for today; only the fields the object names
    // override it.
    invoices::PaymentTerm term = draft.newTerm(today);
    if (namesField(object, QStringLiteral("BZAPLAT")))
        term.Zaplat = r.text(QStringLiteral("BZAPLAT"));
    if (namesField(object, QStringLiteral("BWARPLAT")))
        term.WarPlat = r.money(QStringLiteral("BWARPLAT"));
    if (namesField(object, QStringLiteral("BDNIPLAT"))) {
        term.DniPlat = r.integer(QStringLiteral("BDNIPLAT"));
        // The due date is counted from today, not from the issue date.
        term.DatPlat = today.addDays(term.DniPlat);
    }
    // A due date picked in the calendar sets the days from today.
    if (namesField(object, QStringLiteral("BDATPLAT"))) {
        // Read after BDNIPLAT, so when both are named the date wins and the days are recomputed
        // from it; a date ten days after today gives DniPlat 10, and an earlier date gives a
        // negative count.
        term.DatPlat = r.date(QStringLiteral("BDATPLAT"));
        if (!term.DatPlat.isValid())
            throw UsageError(QStringLiteral("Pole BDATPLAT musi podawać datę."));
        term.DniPlat = static_cast<int>(today.daysTo(term.DatPlat));
    }
    return term;
}

// A named event code that an event has exactly brings its description and column, as taking the
// event in the editor does; an event of another ledger column than 0, 7 or 8 is refused.
void completeEvent(shell::Program& program, const QJsonObject& object, store::Record& header)
{
    const QString code = shell::capitalCode(header.text(QStringLiteral("BZDARZ")));
    // Nothing happens unless the object names BZDARZ with a non-empty code; an unknown code stays
    // as typed, with no description or column brought in.
    if (!namesField(object, QStringLiteral("BZDARZ")) || code.isEmpty())
        return;
    const std::optional<store::Record> event = ledger::BusinessEvents(program).find(code);
    if (!event)
        return;
    const int column = event->integer(QStringLiteral("DoKol"));
    // Only columns 0, 7 and 8 pass; a column-7 event, for example, writes "7" into BDOKOL unless
    // the object names BDOKOL.
    if (column != 0 && column != 7 && column != 8)
        throw shell::InputRefusal(QStringLiteral("BZDARZ"), ledger::WrongSalesColumnMessage);
    if (!namesField(object, QStringLiteral("BZDARZOPIS")))
        header.setText(QStringLiteral("BZDARZOPIS"), event->text(QStringLiteral("TRESC")));
    if (!namesField(object, QStringLiteral("BDOKOL")))
        header.setText(QStringLiteral("BDOKOL"), QString::number(column));
}

// A named symbol or NIP that one contractor has exactly brings the contractor, as leaving the
// editor's field does: the buyer's NIP, symbol, names, address and flags and, unless the object
// names a payer, the buyer's own payer; the payer's NIP, symbol, names and address and his usual
// payment method and term. Fields the object names keep their values.
struct ContractorFields {
    const char* nip;
    const char* symbol;
    const char* name;
    const char* name2;
    const char* address;
};
const ContractorFields Buyer{"BODBNIP", "BODB", "BODBNAZWA", "BODBNAZWA2", "BODBADRES"};
const ContractorFields Payer{"BPLANIP", "BPLA", "BPLANAZWA", "BPLANAZWA2", "BPLAADRES"};

std::optional<catalogues::SelectedContractor> typedContractor(const catalogues::Contractors& contractors,
                                                              const QJsonObject& object, const store::Record& header,
                                                              const ContractorFields& fields)
{
    // The symbol is tried before the NIP, and only a field the object names with non-empty text
    // counts; when the symbol match is not taken at once, the NIP is still tried.
    for (const auto& [field, order] : {std::pair{fields.symbol, catalogues::ContractorOrder::Symbol},
                                       std::pair{fields.nip, catalogues::ContractorOrder::Nip}}) {
        const QString text = header.text(QString::fromLatin1(field));
        if (!namesField(object, QString::fromLatin1(field)) || text.isEmpty())
            continue;
        const catalogues::ContractorMatch match = contractors.match(order, text);
        if (match.takeAtOnce())
            return catalogues::contractorSelection(*match.nearest);
    }
    return std::nullopt;
}

void putContractor(const QJsonObject& object, store::Record& header, const ContractorFields& fields,
                   const catalogues::SelectedContractor& c)
{
    const std::pair<const char*, QString> values[] = {{fields.nip, c.nip},     {fields.symbol, c.symbol},
                                                      {fields.name, c.name},   {fields.name2, c.secondName},
                                                      {fields.address, c.address}};
    for (const auto& [field, value] : values)
        if (!namesField(object, QString::fromLatin1(field)))
            header.setText(QString::fromLatin1(field), value);
}

void completeContractors(shell::Program& program, const QJsonObject& object, invoices::InvoiceDraft& draft)
{
    const catalogues::Contractors contractors(program);
    store::Record& header = draft.header();
    // The payer is resolved from its own typed fields first, so the buyer can only add a payer
    // through his own payer symbol.
    std::optional<catalogues::SelectedContractor> payer = typedContractor(contractors, object, header, Payer);
    if (const auto buyer = typedContractor(contractors, object, header, Buyer)) {
        putContractor(object, header, Buyer, *buyer);
        if (!namesField(object, QStringLiteral("BFIRMA")))
            header.setBoolean(QStringLiteral("BFIRMA"), buyer->business);
        if (!namesField(object, QStringLiteral("BEXPORT")))
            header.setBoolean(QStringLiteral("BEXPORT"), buyer->exportContractor);
        const bool payerNamed = namesField(object, QLatin1String(Payer.symbol)) || namesField(object, QLatin1String(Payer.nip));
        // The buyer's payer is used only when the object names neither the payer symbol nor the
        // NIP. In that case typedContractor found no payer, so when the buyer's payer symbol is
        // not matched at once, only that symbol goes into BPLA and payer stays empty.
        if (!payerNamed && !buyer->payerSymbol.trimmed().isEmpty()) {
            const catalogues::ContractorMatch match = contractors.match(catalogues::ContractorOrder::Symbol, buyer->payerSymbol);
            if (match.takeAtOnce())
                payer = catalogues::contractorSelection(*match.nearest);
            else
                header.setText(QLatin1String(Payer.symbol), buyer->payerSymbol);
        }
    }
    if (payer) {
        putContractor(object, header, Payer, *payer);
        draft.payerMethod = payer->paymentMethod;
        draft.payerDays = payer->paymentDays;
    }
}

} // namespace

void typeInvoiceJson(shell::Program& program, const QJsonObject& object, invoices::InvoiceDraft& draft,
                     const QDate& today, const QDateTime& now)
{
    const bool isNew = draft.mode() == invoices::EditorMode::Insert;
    allowOnlyFields(object, invoices::editorHeaderFields() + QStringList{ItemsKey, PaymentsKey},
                    QStringLiteral("edytor faktury"));
    // The header is typed over a copy, so the identity check below can still compare it with the
    // draft's unchanged header.
    QJsonObject headerObject = object;
    headerObject.remove(ItemsKey);
    headerObject.remove(PaymentsKey);
    store::Record typed = draft.header();
    applyJson(headerObject, typed);
    if (!isNew) {
        // A stored invoice keeps its series, number and issue date.
        const store::Record& stored = draft.header();
        const QString series = QStringLiteral("BID");
        // Only the typed series goes through capitalCode before the comparison; the number and the
        // issue date must equal the stored values exactly.
        if (shell::capitalCode(typed.text(series)) != stored.text(series))
            throw shell::InputRefusal(series, invoices::IdentityChangedMessage);
        for (const QString& field : {QStringLiteral("BNRFAK"), QStringLiteral("BDATA")})
            if (typed.value(field) != stored.value(field))
                throw shell::InputRefusal(field, invoices::IdentityChangedMessage);
    }
    // Leaving the issue date copies it into the sale date.
    if (isNew && namesField(object, QStringLiteral("BDATA")) && !namesField(object, QStringLiteral("BDATAS")))
        typed.setDate(QStringLiteral("BDATAS"), typed.date(QStringLiteral("BDATA")));
    // The normalized header replaces the draft's before event and contractor completion, which
    // both write into the draft header directly.
    draft.header() = invoices::invoiceHeaderInput(typed);
    completeEvent(program, object, draft.header());
    completeContractors(program, object, draft);
    // Entering the series proposes its number.
    if (isNew && namesField(object, QStringLiteral("BID")) && !namesField(object, QStringLiteral("BNRFAK")))
        draft.header().setInteger(QStringLiteral("BNRFAK"),
                                  invoices::InvoiceNumbering(program).NextInvoiceNumber(draft.number().series));
    if (namesField(object, QStringLiteral("BZAPLAT")))
        draft.setPaidFollowsGross(false);

    const QStringList& rateList = draft.rateList();
    const invoices::Products products(program);
    // Presence is tested with valueOf, so a key given as null or as an empty array still clears
    // the list, while an absent key leaves a stored invoice's items untouched. Items are removed
    // from the end one at a time.
    if (valueOf(object, ItemsKey)) {
        while (!draft.items().empty())
            draft.removeItem(draft.items().size() - 1);
        const QJsonArray items = arrayOf(object, ItemsKey);
        for (qsizetype i = 0; i < items.size(); ++i)
            draft.addItem(itemFromJson(objectAt(items, i, ItemsKey), rateList, products), now, today);
    }
    // Terms follow the same rule and are built last, after the contractors and the items, each
    // from draft.newTerm inside termFromJson.
    if (valueOf(object, PaymentsKey)) {
        while (!draft.terms().empty())
            draft.removeTerm(draft.terms().size() - 1);
        const QJsonArray terms = arrayOf(object, PaymentsKey);
        for (qsizetype i = 0; i < terms.size(); ++i)
            draft.addTerm(termFromJson(objectAt(terms, i, PaymentsKey), draft, today), now);
    }
}

invoices::InvoiceDraft invoiceDraftFromJson(shell::Program& program, const QJsonObject& object, const QDate& today,
                                            const QDateTime& now)
{
    const invoices::InvoicingParameters parameters =
        invoices::readInvoicingParameters(program.state().CompanyFolder).parameters;
    // The new draft gets the next number of the empty series; a series typed in the object then
    // gets its own proposal in typeInvoiceJson, unless BNRFAK is named too.
    invoices::InvoiceDraft draft = invoices::InvoiceDraft::newInvoice(
        parameters, invoices::InvoiceNumbering(program).NextInvoiceNumber(QString()), today,
        program.lists().InvoiceVatRateList);
    typeInvoiceJson(program, object, draft, today, now);
    return draft;
}

} // namespace cli
