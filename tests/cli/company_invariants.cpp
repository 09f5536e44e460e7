/*
 * Recomputes a company's stored totals and cross-links from its own records and returns one
 * readable fault line for each mismatch. It returns an empty list when everything agrees. It first
 * picks the company by symbol. It then reads the ledger once, collecting each month's expected
 * column sums and item counts, the per-code event figures, and the RS and RZ entries. The sales
 * and purchase registers add to the same maps, and later passes read them: the month sums table,
 * the event catalogue and the invoices. The ledger and register passes must therefore come first.
 * Owners, vehicle records, transfers, VAT data, products and the SQLite integrity check are
 * independent checks appended afterwards.
 */
#include "company_invariants.h"

#include "invoices/invoice_records.h"
#include "invoices/invoice_sales_record.h"
#include "invoices/item_arithmetic.h"
#include "invoices/products.h"
#include "ledger/ledger_columns.h"
#include "ledger/ledger_entry.h"
#include "registers/purchase_document_input.h"
#include "registers/register_document.h"
#include "registers/register_table.h"
#include "registers/sales_document_input.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/database.h"
#include "store/table_store.h"

#include <QMap>
#include <QSet>

#include <algorithm>

#include <sqlite3.h>

#include <array>

namespace {

// Field holding an entry's or document's business event code; it keys the event statistics in
// every pass.
const QString Konto = QStringLiteral("KONTO");
// Ledger column numbers whose monthly totals the suma_mc table must hold; MonthFigures::columns
// and the sums check both index by position in this list, so the two must stay in step.
const int SumColumns[] = {7, 8, 10, 11, 12, 13, 14, 16};

// What the suma_mc row of one month should contain, built from the ledger entries and the register
// documents.
struct MonthFigures {
    std::array<Money, 8> columns{}; // in the order of SumColumns
    int items = 0;
};

// Running net value and count of one event code in one month; sales add to the value and purchases
// subtract from it.
struct EventFigures {
    Money value;
    int count = 0;
};

// Formats an amount for fault messages using Money's own decimal text, so both sides of a mismatch
// print alike.
QString money(Money m)
{
    return m.toDecimalString();
}

} // namespace

// Opens the program in programFolder, chooses the company whose Symbol matches, and runs every
// check against that company's tables.
QStringList companyInvariantFaults(const QString& programFolder, const QString& companySymbol)
{
    QStringList faults;
    shell::Program program(programFolder);
    shell::CompanyCatalogue catalogue(program);
    // Choosing the company is what makes the RORODIROFIRMA alias below refer to its tables; when
    // no symbol matches, a single fault is returned and nothing else is checked.
    bool found = false;
    for (const store::Record& company : catalogue.list())
        if (company.text(QStringLiteral("Symbol")) == companySymbol) {
            catalogue.choose(company.integer(QStringLiteral("NumFir")));
            found = true;
            break;
        }
    if (!found)
        return {QStringLiteral("no company %1").arg(companySymbol)};

    // Indexed directly by month 1 to 12; slot 0 takes anything whose date gives month 0, which
    // QDate reports for an invalid date, and is never compared.
    std::array<MonthFigures, 13> expected{};
    QMap<QPair<QString, int>, EventFigures> events;
    // Only one RS entry may exist per month; a second one is reported and replaces the first in
    // the map.
    QMap<int, store::Record> salesEntries;     // the "RS" entry of each month
    QMap<int, store::Record> purchaseEntries;  // "RZ" entries by their document's number
    QSet<int> numbers;

    // Every ledger entry is checked for a unique LP and added to its month's column totals, unless
    // its code marks stock taking.
    auto ledgerCursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("oper"));
    for (ledgerCursor->first(); !ledgerCursor->eof(); ledgerCursor->next()) {
        const store::Record& e = ledgerCursor->record();
        const int lp = e.integer(QStringLiteral("LP"));
        if (numbers.contains(lp))
            faults << QStringLiteral("ledger number %1 twice").arg(lp);
        numbers.insert(lp);
        const int month = e.date(QStringLiteral("DataKsieg")).month();
        const ledger::LedgerAmounts a = ledger::ledgerAmountsOf(e);
        const QString code = e.text(Konto);
        if (!ledger::isStockTakingCode(code)) {
            for (size_t i = 0; i < std::size(SumColumns); ++i)
                expected[month].columns[i] += *a.column(SumColumns[i]);
        }
        const QString origin = e.text(QStringLiteral("Zrodlo"));
        // Entries with no origin are typed directly, so they count as items and feed their code's
        // event figures; RS and RZ entries are instead checked against the registers below.
        if (origin.isEmpty()) {
            if (!ledger::isStockTakingCode(code))
                ++expected[month].items;
            EventFigures& f = events[{code, month}];
            f.value += a.netValue();
            ++f.count;
        } else if (origin == QLatin1String("RS")) {
            if (salesEntries.contains(month))
                faults << QStringLiteral("two RS entries in month %1").arg(month);
            salesEntries.insert(month, e);
        } else if (origin == QLatin1String("RZ")) {
            // An RZ entry is keyed by ZrodloLP, the LP of the purchase document it came from, so
            // it can be matched when the purchase register is read.
            const int document = e.integer(QStringLiteral("ZrodloLP"));
            if (purchaseEntries.contains(document))
                faults << QStringLiteral("two RZ entries of purchase %1").arg(document);
            purchaseEntries.insert(document, e);
        }
    }

    // Sales: each month's documents against its "RS" entry.
    std::array<Money, 13> sold7{}, sold8{};
    std::array<int, 13> salesCount{};
    // The LP set is reused so that sales numbers are checked for uniqueness only among sales
    // documents.
    numbers.clear();
    // Keyed the same way as invoice headers further down (issue date plus BLP), so each invoice
    // can find and remove its document.
    QMap<QPair<QDate, int>, store::Record> invoiceDocuments; // by issue date and the invoice's BLP
    auto sales = registers::openSalesRegister(program);
    for (sales->first(); !sales->eof(); sales->next()) {
        const store::Record& d = sales->record();
        const int lp = d.integer(QStringLiteral("LP"));
        if (d.text(QStringLiteral("Zrodlo")) == registers::OriginInvoice) {
            const QPair<QDate, int> key{d.date(QStringLiteral("DataWyst")), d.integer(QStringLiteral("ZrodloLp"))};
            if (invoiceDocuments.contains(key))
                faults << QStringLiteral("two FA documents of invoice %1").arg(key.second);
            invoiceDocuments.insert(key, d);
        }
        if (numbers.contains(lp))
            faults << QStringLiteral("sales number %1 twice").arg(lp);
        numbers.insert(lp);
        const int month = d.date(QStringLiteral("DataWyst")).month();
        sold7[month] += d.money(QStringLiteral("SPRZED_WYR"));
        sold8[month] += d.money(QStringLiteral("SPRZED_USL"));
        ++salesCount[month];
        // Every sales document counts as one item of its month, whatever its origin, and its event
        // amount is added under its code.
        ++expected[month].items;
        EventFigures& f = events[{d.text(Konto), month}];
        f.value += registers::salesEventAmount(d);
        ++f.count;
    }
    for (int month = 1; month <= 12; ++month) {
        const bool hasEntry = salesEntries.contains(month);
        // A month with sales documents must have an RS entry; a month without one is skipped after
        // the report, since there is nothing to compare.
        if (salesCount[month] > 0 && !hasEntry)
            faults << QStringLiteral("month %1 has sales documents but no RS entry").arg(month);
        if (!hasEntry)
            continue;
        const store::Record& rs = salesEntries[month];
        if (rs.money(QStringLiteral("SPRZED_WYR")) != sold7[month] || rs.money(QStringLiteral("SPRZED_USL")) != sold8[month])
            faults << QStringLiteral("RS entry of month %1 holds %2/%3, its documents %4/%5")
                          .arg(month)
                          .arg(money(rs.money(QStringLiteral("SPRZED_WYR"))), money(rs.money(QStringLiteral("SPRZED_USL"))),
                               money(sold7[month]), money(sold8[month]));
    }

    // Purchases: each document with ledger amounts has its own "RZ" entry with the same columns.
    numbers.clear();
    auto purchases = registers::openPurchaseRegister(program);
    for (purchases->first(); !purchases->eof(); purchases->next()) {
        const store::Record& d = purchases->record();
        const int lp = d.integer(QStringLiteral("LP"));
        if (numbers.contains(lp))
            faults << QStringLiteral("purchase number %1 twice").arg(lp);
        numbers.insert(lp);
        const int month = d.date(QStringLiteral("DataKsieg")).month();
        // A purchase lowers its code's event value, so the event statistics hold net figures for
        // the month.
        EventFigures& f = events[{d.text(Konto), month}];
        f.value -= registers::purchaseEventAmount(d);
        ++f.count;
        // Only purchases carrying ledger amounts count as items and must own an RZ entry; a
        // mismatch either way is reported and the column comparison is skipped.
        const bool booked = registers::hasLedgerAmounts(d);
        if (booked)
            ++expected[month].items;
        const bool hasEntry = purchaseEntries.contains(lp);
        if (booked != hasEntry) {
            faults << QStringLiteral("purchase %1 %2 ledger amounts but %3 RZ entry")
                          .arg(lp)
                          .arg(booked ? QStringLiteral("has") : QStringLiteral("has no"),
                               hasEntry ? QStringLiteral("an") : QStringLiteral("no"));
            continue;
        }
        if (!hasEntry)
            continue;
        // take() removes the matched entry, so anything left in purchaseEntries after the loop
        // points to a purchase that does not exist.
        const store::Record rz = purchaseEntries.take(lp);
        // Columns 7 and 8 are sales columns, so a purchase is compared only on the remaining
        // ledger columns.
        for (int column : {10, 11, 12, 13, 14, 16}) {
            const QString field = ledger::ledgerColumnField(column);
            if (rz.money(field) != d.money(field))
                faults << QStringLiteral("RZ entry of purchase %1 column %2: %3, document %4")
                              .arg(lp)
                              .arg(column)
                              .arg(money(rz.money(field)), money(d.money(field)));
        }
    }
    for (auto it = purchaseEntries.cbegin(); it != purchaseEntries.cend(); ++it)
        faults << QStringLiteral("RZ entry %1 of purchase %2 that does not exist")
                      .arg(it.value().integer(QStringLiteral("LP")))
                      .arg(it.key());

    // The month's sums against the ledger and the documents.
    auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
    for (sums->first(); !sums->eof(); sums->next()) {
        const store::Record& row = sums->record();
        const int month = row.integer(QStringLiteral("MC"));
        // Rows with MC outside 1 to 12 are not monthly rows and are not checked.
        if (month < 1 || month > 12)
            continue;
        for (size_t i = 0; i < std::size(SumColumns); ++i) {
            const QString field = ledger::ledgerColumnField(SumColumns[i]);
            if (row.money(field) != expected[month].columns[i])
                faults << QStringLiteral("sums of month %1 column %2: %3, ledger %4")
                              .arg(month)
                              .arg(SumColumns[i])
                              .arg(money(row.money(field)), money(expected[month].columns[i]));
        }
        // Example: a month with two typed entries, three sales documents and one booked purchase
        // must show POZYCJE 6.
        if (row.integer(QStringLiteral("POZYCJE")) != expected[month].items)
            faults << QStringLiteral("sums of month %1 count %2 items, documents %3")
                          .arg(month)
                          .arg(row.integer(QStringLiteral("POZYCJE")))
                          .arg(expected[month].items);
    }

    // The events' statistics against the entries and documents with their codes.
    auto catalogueOfEvents = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("zdarzenia"));
    for (catalogueOfEvents->first(); !catalogueOfEvents->eof(); catalogueOfEvents->next()) {
        const store::Record& ev = catalogueOfEvents->record();
        const QString code = ev.text(Konto);
        for (int month = 1; month <= 12; ++month) {
            // Month 3 gives suffix 03, so the fields read are Wart03 and Il03.
            const QString suffix = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            // value() gives a zero figure for a code and month with no entries, so a catalogue
            // event that was never used must hold 0 and 0.
            const EventFigures f = events.value({code, month});
            const Money value = ev.money(QStringLiteral("Wart") + suffix);
            const int count = ev.integer(QStringLiteral("Il") + suffix);
            if (value != f.value || count != f.count)
                faults << QStringLiteral("event %1 month %2: %3 in %4, documents %5 in %6")
                              .arg(code)
                              .arg(month)
                              .arg(money(value))
                              .arg(count)
                              .arg(money(f.value))
                              .arg(f.count);
        }
    }

    // Owners: each has his twelve month records, months 1 … 12; no month record or income source
    // belongs to an owner who is gone.
    QSet<int> owners;
    auto ownerCursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("spolka"));
    for (ownerCursor->first(); !ownerCursor->eof(); ownerCursor->next())
        owners.insert(ownerCursor->record().integer(QStringLiteral("Lp")));
    QMap<int, QSet<int>> ownerMonths;
    auto monthCursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("dane_mc"));
    for (monthCursor->first(); !monthCursor->eof(); monthCursor->next())
        ownerMonths[monthCursor->record().integer(QStringLiteral("LpSpolki"))].insert(
            monthCursor->record().integer(QStringLiteral("MC")));
    // A set of exactly 12 months with minimum 1 and maximum 12 can only be months 1 to 12. When
    // the size check fails, || stops evaluation, so min_element never runs on an empty set.
    for (int owner : owners)
        if (ownerMonths.value(owner).size() != 12 || *std::min_element(ownerMonths[owner].begin(), ownerMonths[owner].end()) != 1
            || *std::max_element(ownerMonths[owner].begin(), ownerMonths[owner].end()) != 12)
            faults << QStringLiteral("owner %1 has %2 month records").arg(owner).arg(ownerMonths.value(owner).size());
    // Month records whose LpSpolki is not a current owner are left over from a deleted owner.
    for (auto it = ownerMonths.begin(); it != ownerMonths.end(); ++it)
        if (!owners.contains(it.key()))
            faults << QStringLiteral("month records of owner %1, who is gone").arg(it.key());
    auto sourceCursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("zrodla"));
    for (sourceCursor->first(); !sourceCursor->eof(); sourceCursor->next())
        if (!owners.contains(sourceCursor->record().integer(QStringLiteral("LpSpolki"))))
            faults << QStringLiteral("income source %1 of owner %2, who is gone")
                          .arg(sourceCursor->record().integer(QStringLiteral("Lp")))
                          .arg(sourceCursor->record().integer(QStringLiteral("LpSpolki")));
    // The vehicle records: each in a month of the year on a day of it, each with a creation moment
    // of its own, and each cost document's gross its net plus VAT.
    const int year = program.state().WorkingYear;
    // The three tables share the check for unique creation moments; trasy gets only that check,
    // and the other two are also checked for their month and day.
    for (const QString& table : {QStringLiteral("przejazdy"), QStringLiteral("pojazdydok"), QStringLiteral("trasy")}) {
        QSet<QString> moments;
        auto records = program.tables().open(store::Alias::RORODIROFIRMA, table);
        for (records->first(); !records->eof(); records->next()) {
            const store::Record& r = records->record();
            const QString moment = r.dateTime(QStringLiteral("DataZal")).toString(Qt::ISODateWithMs);
            if (moments.contains(moment))
                faults << QStringLiteral("%1: two records entered at %2").arg(table, moment);
            moments.insert(moment);
            if (table == QLatin1String("trasy"))
                continue;
            const int month = r.integer(QStringLiteral("MC"));
            const int day = r.integer(QStringLiteral("DZIEN"));
            // Short-circuiting means QDate is built only for a month in range. Example: year 2026,
            // month 2 gives 28 days, so day 29 is reported.
            if (month < 1 || month > 12 || day < 1 || (year > 0 && day > QDate(year, month, 1).daysInMonth()))
                faults << QStringLiteral("%1 entered at %2: day %3 of month %4").arg(table, moment).arg(day).arg(month);
            if (table == QLatin1String("pojazdydok")
                && r.money(QStringLiteral("Brutto")) != r.money(QStringLiteral("Netto")) + r.money(QStringLiteral("VAT")))
                faults << QStringLiteral("cost document entered at %1: gross %2 is not net plus VAT").arg(moment,
                                                                                                         money(r.money(QStringLiteral("Brutto"))));
        }
    }
    // The transfers: each with a moment of entry of its own, a print mark the list's buttons set,
    // and an amount to the grosz.
    {
        QSet<QString> moments;
        auto transfers = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("przelewy"));
        for (transfers->first(); !transfers->eof(); transfers->next()) {
            const store::Record& t = transfers->record();
            const QString moment = t.dateTime(QStringLiteral("Chronol")).toString(Qt::ISODateWithMs);
            // An invalid Chronol formats as an empty string, so a missing moment and a repeated
            // one are reported through the same message.
            if (moment.isEmpty() || moments.contains(moment))
                faults << QStringLiteral("przelewy: a transfer entered at \"%1\" shares or lacks its moment").arg(moment);
            moments.insert(moment);
            const QString mark = t.text(QStringLiteral("DOKUMENT"));
            // The print mark must be empty, "1" or "2"; any other text is reported.
            if (!QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}.contains(mark))
                faults << QStringLiteral("transfer entered at %1 marked %2").arg(moment, mark);
            const Money amount = t.money(QStringLiteral("KWOTA"));
            // The amount must not change when rounded to the grosz.
            if (amount != amount.roundedTo(100, Rounding::HalfAwayFromZero))
                faults << QStringLiteral("transfer entered at %1: amount %2 not to the grosz").arg(moment, money(amount));
        }
    }
    // The VAT monthly data: one record for each month, each period one the dialog can choose.
    auto vatData = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("daneVAT"));
    // Months are collected in table order, so the later join also checks their order and catches
    // duplicates and gaps.
    QStringList vatMonths;
    for (vatData->first(); !vatData->eof(); vatData->next()) {
        const store::Record& data = vatData->record();
        vatMonths << QString::number(data.integer(QStringLiteral("MC")));
        // Trimmed before comparison, so a space-padded period is compared by its content alone.
        const QString period = data.text(QStringLiteral("Okres")).trimmed();
        if (!QStringList{QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}.contains(period))
            faults << QStringLiteral("VAT data of month %1 with period %2").arg(vatMonths.last(), period);
    }
    if (vatMonths.join(QLatin1Char(',')) != QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"))
        faults << QStringLiteral("VAT data months %1").arg(vatMonths.join(QLatin1Char(',')));
    // The products' statistics against the items of the invoices issued in each month; an item
    // whose symbol no product has exactly counts nowhere.
    struct ProductFigures {
        Money value;
        // Quantities are summed as integer units from Quantity, so repeated additions do not drift
        // the way stored reals would.
        int64_t quantity = 0; // ten-thousandths
        int count = 0;
    };
    QMap<QPair<QString, int>, ProductFigures> sold;
    // Maps each invoice's series and number to its issue month, so items can be assigned to the
    // month their invoice was issued.
    QMap<QPair<QString, int>, int> issueMonths; // by series and number
    auto headers = program.tables().open(store::Alias::RORODIROFIRMA, invoices::InvoiceTable);
    for (headers->first(); !headers->eof(); headers->next()) {
        const store::Record& h = headers->record();
        const invoices::InvoiceNumber n = invoices::invoiceKeyOf(h);
        issueMonths.insert({n.series, n.number}, h.date(QStringLiteral("BDATA")).month());
        // Each invoice has its one register document, which agrees with it (texts as far as the
        // register's fields hold them).
        const QPair<QDate, int> key{h.date(QStringLiteral("BDATA")), h.integer(QStringLiteral("BLP"))};
        if (!invoiceDocuments.contains(key)) {
            faults << QStringLiteral("invoice %1/%2 has no FA document").arg(n.series).arg(n.number);
            continue;
        }
        // take() removes the matched document, so anything left in invoiceDocuments after the loop
        // has no invoice.
        const store::Record stored = invoiceDocuments.take(key);
        // A fresh record on the register document's own table, filled the way the program fills it
        // from an invoice, gives the expected value of every field.
        store::Record fromInvoice(&stored.table());
        invoices::FillSalesRecordFromInvoice(h, year, fromInvoice);
        for (size_t f = 0; f < fromInvoice.table().fields.size(); ++f) {
            const int field = static_cast<int>(f);
            const store::FieldDef& def = fromInvoice.table().fields[f];
            // A null value means the invoice does not set that field, so the stored value is not
            // compared.
            if (fromInvoice.value(field).isNull())
                continue; // a field the invoice does not set
            // Money is compared as decimal text; strings are cut to the field's width, because the
            // stored text can be no longer than that; other types compare as their string form.
            const QString want = def.type == store::FieldType::Money ? fromInvoice.money(field).toDecimalString()
                                 : def.type == store::FieldType::String
                                     ? fromInvoice.value(field).toString().left(def.width)
                                     : fromInvoice.value(field).toString();
            const QString have = def.type == store::FieldType::Money ? stored.money(field).toDecimalString()
                                                                     : stored.value(field).toString();
            if (want != have)
                faults << QStringLiteral("FA document of invoice %1/%2: %3 is %4, the invoice gives %5")
                              .arg(n.series)
                              .arg(n.number)
                              .arg(def.name, have, want);
        }
    }
    for (auto it = invoiceDocuments.cbegin(); it != invoiceDocuments.cend(); ++it)
        faults << QStringLiteral("FA document %1 of an invoice that does not exist").arg(it.value().integer(QStringLiteral("LP")));
    auto items = program.tables().open(store::Alias::RORODIROFIRMA, invoices::InvoiceItemTable);
    for (items->first(); !items->eof(); items->next()) {
        const store::Record& item = items->record();
        const invoices::InvoiceNumber n = invoices::invoiceKeyOf(item);
        if (!issueMonths.contains({n.series, n.number})) {
            faults << QStringLiteral("an item of invoice %1/%2, which does not exist").arg(n.series).arg(n.number);
            continue;
        }
        // Keyed by the item's product symbol and its invoice's issue month; a symbol that matches
        // no BWyr exactly is summed here but never read.
        ProductFigures& f = sold[{item.text(QStringLiteral("BIDENT")), issueMonths.value({n.series, n.number})}];
        f.value += item.money(QStringLiteral("BWARTP"));
        f.quantity += invoices::Quantity::fromStored(item.real(QStringLiteral("BIL"))).units();
        ++f.count;
    }
    auto products = program.tables().open(store::Alias::RORODIROFIRMA, invoices::ProductTable);
    for (products->first(); !products->eof(); products->next()) {
        const store::Record& p = products->record();
        const QString symbol = p.text(QStringLiteral("BWyr"));
        for (int month = 1; month <= 12; ++month) {
            const QString suffix = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            const ProductFigures f = sold.value({symbol, month});
            const Money value = p.money(QStringLiteral("BWart") + suffix);
            // The stored monthly quantity goes through the same conversion as the items, so both
            // sides are in the same units.
            const int64_t quantity = invoices::Quantity::fromStored(p.real(QStringLiteral("Bil") + suffix)).units();
            const int count = p.integer(QStringLiteral("Bilop") + suffix);
            if (value != f.value || quantity != f.quantity || count != f.count)
                faults << QStringLiteral("product %1 month %2: %3, %4 units in %5 items; invoices %6, %7 in %8")
                              .arg(symbol)
                              .arg(month)
                              .arg(money(value))
                              .arg(quantity)
                              .arg(count)
                              .arg(money(f.value))
                              .arg(f.quantity)
                              .arg(f.count);
        }
    }

    // The file itself.
    const std::shared_ptr<store::Database> db = program.tables().database(store::Alias::RORODIROFIRMA);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db->handle(), "PRAGMA integrity_check", -1, &check, nullptr);
    while (sqlite3_step(check) == SQLITE_ROW) {
        const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        if (line != QLatin1String("ok"))
            faults << QStringLiteral("integrity: %1").arg(line);
    }
    // The statement is finalized before program, and with it the database handle, is destroyed at
    // the end of the function.
    sqlite3_finalize(check);
    return faults;
}
