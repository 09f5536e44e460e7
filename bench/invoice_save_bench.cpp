// Saving invoices of 20 items through the invoice save (header, items, payment term, product
// statistics, the register document, its "RS" ledger entry, event statistics and monthly sums: one
// durable commit each), against one raw durable single-row commit written directly with SQLite on
// a database file of the same schema, journal mode and synchronous=FULL.

#include "bench_support.h"

#include "invoices/invoice_draft.h"
#include "invoices/invoice_posting.h"
#include "invoices/products.h"
#include "store/schema.h"

#include <cstdio>
#include <vector>

namespace {

// KSIEGA_BENCH_DOCUMENTS overrides the number of invoices for a quick look.
const int InvoiceCount = qEnvironmentVariableIsSet("KSIEGA_BENCH_DOCUMENTS")
                             ? qEnvironmentVariableIntValue("KSIEGA_BENCH_DOCUMENTS")
                             : 600;
constexpr int ItemsPerInvoice = 20;

double saveSeconds = 0, rawSeconds = 0;

// A company with the event "SPR" and two products.
struct Company : bench::SmallCompany {
    Company()
    {
        invoices::Products products(program);
        for (const char* symbol : {"TOWAR1", "TOWAR2"}) {
            store::Record p(store::findTable(invoices::ProductTable));
            p.setText(QStringLiteral("BWyr"), QString::fromLatin1(symbol));
            p.setText(QStringLiteral("BNaz"), QStringLiteral("Towar"));
            p.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
            p.setText(QStringLiteral("BPodatek"), QStringLiteral("22"));
            products.add(p);
        }
    }
};

// Invoice `n` as the editor closes with it: 20 items, half of them catalogue products, two rates,
// one term of the whole gross.
invoices::InvoiceDraft invoiceNumber(shell::Program& program, int n)
{
    const QDate issued = QDate(2026, 1 + n % 12, 1 + n % 28);
    invoices::InvoiceDraft d = invoices::InvoiceDraft::newInvoice(invoices::InvoicingParameters(), n + 1, issued,
                                                                  program.lists().InvoiceVatRateList);
    store::Record& h = d.header();
    h.setText(QStringLiteral("BZDARZ"), QStringLiteral("SPR"));
    h.setText(QStringLiteral("BZDARZOPIS"), QStringLiteral("Sprzedaż towarów"));
    h.setText(QStringLiteral("BPLA"), QStringLiteral("K%1").arg(n % 300));
    h.setText(QStringLiteral("BPLANIP"), QStringLiteral("123-456-78-%1").arg(n % 100, 2, 10, QLatin1Char('0')));
    h.setText(QStringLiteral("BPLANAZWA"), QStringLiteral("Przedsiębiorstwo Handlowe Nr %1").arg(n % 977));
    h.setText(QStringLiteral("BPLAADRES"), QStringLiteral("00-950 Łódź, Długa %1").arg(n % 113));
    const QDateTime moment(issued, QTime(9, 0));
    for (int i = 0; i < ItemsPerInvoice; ++i) {
        invoices::InvoiceItem item;
        item.BIDENT = i % 2 == 0 ? QStringLiteral("TOWAR%1").arg(1 + i % 4 / 2) : QString();
        item.BNAZ = QStringLiteral("Pozycja %1 faktury %2").arg(i).arg(n);
        item.BJM = QStringLiteral("szt");
        item.BCES = Money::fromGrosze(1'000 + 37 * i + n % 100);
        item.BIL = invoices::Quantity::whole(1 + i % 5);
        item.BPODATEK = i % 3 == 0 ? QStringLiteral("7") : QStringLiteral("22");
        d.addItem(item, moment, issued);
    }
    invoices::PaymentTerm term;
    term.Zaplat = QStringLiteral("przelew");
    term.DniPlat = 14;
    term.DatPlat = issued.addDays(14);
    term.WarPlat = d.grossTotal();
    d.addTerm(term, moment);
    return d;
}

// One invoice header row per durable commit, written straight into a company database of its own.
class RawCommit {
public:
    RawCommit() : raw_(company_.closedDatabase()) {}

    void insert(int n, const invoices::InvoiceDraft& d)
    {
        const QByteArray date = d.header().date(QStringLiteral("BDATA")).toString(Qt::ISODate).toUtf8();
        const QByteArray payer = d.header().text(QStringLiteral("BPLA")).toUtf8();
        const QByteArray name = d.header().text(QStringLiteral("BPLANAZWA")).toUtf8();
        raw_.step(begin_);
        sqlite3_bind_int(insert_, 1, n + 1);
        sqlite3_bind_text(insert_, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 3, payer.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 4, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert_, 5, d.header().money(QStringLiteral("BWARTnet")).units());
        raw_.step(insert_);
        raw_.step(commit_);
    }

private:
    Company company_;
    bench::RawConnection raw_;
    sqlite3_stmt* begin_ = raw_.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* insert_ = raw_.prepare("INSERT INTO fadok (BROK, BRACH, BID, BNRFAK, BDATA, BPLA, BPLANAZWA, BWARTnet) "
                                         "VALUES (0, '', '', ?1, ?2, ?3, ?4, ?5)");
    sqlite3_stmt* commit_ = raw_.prepare("COMMIT");
};

// The two run in alternating blocks of invoices. The editor's work (the drafts) is done before
// either clock runs.
void BM_InvoiceSaveAgainstOneRawCommit(benchmark::State& state)
{
    for (auto _ : state) {
        Company company;
        RawCommit raw;
        std::vector<invoices::InvoiceDraft> drafts;
        const bench::AlternatingTimes times = bench::timeInAlternatingBlocks(
            InvoiceCount, 50,
            [&](int from, int to) {
                drafts.clear();
                for (int n = from; n < to; ++n)
                    drafts.push_back(invoiceNumber(company.program, n));
            },
            [&](int, int) {
                for (const invoices::InvoiceDraft& d : drafts)
                    invoices::saveInvoice(company.program, d, invoices::EditorMode::Insert);
            },
            [&](int from, int to) {
                for (int n = from; n < to; ++n)
                    raw.insert(n, drafts[static_cast<size_t>(n - from)]);
            });
        saveSeconds = times.oursSeconds();
        rawSeconds = times.floorSeconds();
    }
    state.counters["save_us_per_invoice"] = saveSeconds * 1e6 / InvoiceCount;
    state.counters["raw_us_per_commit"] = rawSeconds * 1e6 / InvoiceCount;
    state.counters["ratio"] = saveSeconds / rawSeconds;
}

} // namespace

BENCHMARK(BM_InvoiceSaveAgainstOneRawCommit)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] {
        if (saveSeconds > 0 && rawSeconds > 0)
            std::printf("%d invoices of %d items: save %.3f s, one raw commit each %.3f s, ratio %.2f (goal at most 2.00)\n",
                        InvoiceCount, ItemsPerInvoice, saveSeconds, rawSeconds, saveSeconds / rawSeconds);
    });
}
