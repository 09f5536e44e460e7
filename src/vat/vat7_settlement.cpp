/*
 * Computes every figure of the VAT-7 declaration for one month of the working year. ComputeVat7
 * runs a fixed order of steps. It fills the header and the payment order from the company record,
 * or from the first owner for a natural person. It sums that month's sales and purchase register
 * rows in Vat7RegisterSums and cuts the sums into the boxes in whole złoty. It adds the hand-typed
 * monthly amounts through takeMonthData, and settleBoxes then derives the totals, deductions and
 * the liability or refund from all of these. Register field positions are looked up by name once
 * and kept in statics. vat7Transfer builds the payment order from box 63.
 */
#include "vat/vat7_settlement.h"

#include "catalogues/tax_offices.h"
#include "ledger/ledger_operations.h"
#include "ledger/ledger_refusal.h"
#include "registers/register_document.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "transfers/transfer_record.h"
#include "vat/vat_month_data.h"

#include <stdexcept>

namespace vat {

namespace {

// Rows read from the database at a time while a register month is summed.
constexpr int ReadPageRows = 512;

// Field positions of a table, looked up once by name.
template <size_t N>
std::array<int, N> positions(const QString& table, const std::array<const char*, N>& names)
{
    // A missing table is reported the same way as a missing field. The error names the first field
    // that cannot be found.
    const store::TableDef* def = store::findTable(table);
    std::array<int, N> at{};
    for (size_t i = 0; i < N; ++i) {
        at[i] = def ? def->fieldIndex(QString::fromLatin1(names[i])) : -1;
        if (at[i] < 0)
            throw store::StoreError(QStringLiteral("Tabela %1 nie ma pola %2.").arg(table, QString::fromLatin1(names[i])));
    }
    return at;
}

Money moneyAt(const store::Record& record, int field)
{
    const QVariant& v = record.value(field);
    // A null amount counts as zero.
    return v.isNull() ? Money() : v.value<Money>();
}

bool flagAt(const store::Record& record, int field) { return record.value(field).toBool(); }

// The sales fields summed, and the box each goes to.
enum SaleField { SZW, S00, SExport, S01, SV01, S02, SV02, S07, SV07, S22, SV22, SZC, SVZC, SaleFieldCount };
const std::array<int, SaleFieldCount>& saleFields()
{
    // Filled on the first call. If the lookup throws, the static is not initialised, so the next
    // call tries again.
    static const auto at = positions<SaleFieldCount>(
        registers::SalesTable, {"WARTZW", "WART00", "EXPORT", "WART01", "VAT01", "WART02", "VAT02", "WART07", "VAT07",
                                "WART22", "VAT22", "WARTZC", "VATZC"});
    return at;
}

// A purchase row with VAT: its net, VAT and the three flags.
struct PurchaseRowFields {
    int net, vat, fixedAsset, taxed, exempt;
};
struct PurchaseFields {
    std::array<PurchaseRowFields, 5> rows; // 22%, 7%, A, B, ZC
    int net00, fixedAsset00;
};
const PurchaseFields& purchaseFields()
{
    // The 27 names come in groups of five, in the same order as the PurchaseRowFields members. Row
    // r takes positions r×5 to r×5+4; row 2, for example, takes WART01, VAT01, ST01, OP01 and
    // ZW01. The last two positions are the 0% net and its fixed-asset flag.
    static const PurchaseFields fields = [] {
        const auto at = positions<27>(
            registers::PurchaseTable,
            {"WART22", "VAT22", "ST22", "OP22", "ZW22", "WART07", "VAT07", "ST07", "OP07", "ZW07", "WART01", "VAT01",
             "ST01", "OP01", "ZW01", "WART02", "VAT02", "ST02", "OP02", "ZW02", "WARTZC", "VATZC", "STZC", "OPZC",
             "ZWZC", "WART00", "ST00"});
        PurchaseFields f{};
        for (size_t r = 0; r < 5; ++r)
            f.rows[r] = {at[r * 5], at[r * 5 + 1], at[r * 5 + 2], at[r * 5 + 3], at[r * 5 + 4]};
        f.net00 = at[25];
        f.fixedAsset00 = at[26];
        return f;
    }();
    return fields;
}

// The boxes that addSale fills (19–35, without 21, 23, 24 and 27) and the ones addPurchase fills
// (49–56).
constexpr int SalesBoxes[] = {19, 20, 22, 25, 26, 28, 29, 30, 31, 32, 33, 34, 35};
constexpr int PurchaseBoxes[] = {49, 50, 51, 52, 53, 54, 55, 56};

// (value × numerator / denominator) cut to whole złoty, worked exactly.
Money cutShare(Money value, Money numerator, Money denominator)
{
    // The raw units of numerator and denominator go in, so their unit cancels out. For example,
    // 1000 zł × 300 / 400 gives 750 zł, and any remainder is cut toward zero.
    return cutToZloty(value.scaled(numerator.units(), denominator.units(), Rounding::TowardZero));
}

// Texts joined by a separator, leaving out the empty ones with their separators.
QString joined(const QStringList& parts, const QString& separator)
{
    // Empty parts never leave a doubled separator. For example, {"12", ""} joined with "/" gives
    // "12", and {"12", "3"} gives "12/3".
    QStringList present;
    for (const QString& p : parts)
        if (!p.isEmpty())
            present << p;
    return present.join(separator);
}

QString trimmedField(const store::Record& record, const char* name)
{
    // An invalid record gives empty text for every field.
    return record.isValid() ? record.text(QString::fromLatin1(name)).trimmed() : QString();
}

// A postal code never typed is kept as the empty mask.
QString postalCode(const store::Record& record, const char* name)
{
    const QString code = trimmedField(record, name);
    // Both sides are trimmed, so a mask that was never filled in prints as empty.
    return code == shell::EmptyPostalCode.trimmed() ? QString() : code;
}

// Steps of the header: the company, its tax office and the taxpayer.
void fillHeader(shell::Program& program, const store::Record& company, Vat7Figures& f)
{
    Vat7Header& h = f.header;
    h.NIP = trimmedField(company, "NIP");
    h.month = QString::number(f.month);
    h.year = QString::number(program.state().WorkingYear);

    // The tax office is found by the company's postal code field. When none matches, the office
    // text stays empty and the transfer gets no payee.
    const std::optional<store::Record> office =
        catalogues::TaxOffices(program).findByPostalCode(company.text(QStringLiteral("USkodProw")));
    if (office) {
        h.taxOffice = transfers::taxOfficeText(*office);
        transfers::fillPayeeFromTaxOffice(f.transfer, *office, transfers::TaxAccount::Vat);
    }

    // A set Spolka flag gives kind 1, and the address is then taken from the company. Otherwise
    // the taxpayer is a natural person (kind 2).
    h.taxpayerKind = company.boolean(QStringLiteral("Spolka")) ? 1 : 2;
    if (h.taxpayerKind == 1) {
        h.name = trimmedField(company, "Nazwa");
        h.voivodeship = trimmedField(company, "Wojewod");
        h.district = trimmedField(company, "Powiat");
        h.commune = trimmedField(company, "Gmina");
        h.street = trimmedField(company, "Ulica");
        h.house = trimmedField(company, "Dom");
        h.flat = trimmedField(company, "Lokal");
        h.town = trimmedField(company, "Miejsce");
        h.postalCode = postalCode(company, "Kod");
        h.postOffice = trimmedField(company, "Poczta");
    } else {
        // The first owner in the owners' order speaks for a natural person.
        auto owners = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("spolka"));
        // Only the first record is read, so one row per page is enough.
        owners->setPageSize(1);
        owners->first();
        if (!owners->eof()) {
            const store::Record& owner = owners->record();
            const QDate born = owner.date(QStringLiteral("DATA_UR"));
            h.name = trimmedField(owner, "Nazwisko") + QLatin1Char(' ') + trimmedField(owner, "Imie1") + QLatin1Char(' ')
                     + shell::DateText(born);
            h.voivodeship = trimmedField(owner, "WOJEWOD");
            h.district = trimmedField(owner, "POWIAT");
            h.commune = trimmedField(owner, "GMINA");
            h.street = trimmedField(owner, "ULICA");
            h.house = trimmedField(owner, "NR_DOMU");
            h.flat = trimmedField(owner, "NR_MIESZK");
            h.town = trimmedField(owner, "MIEJSC_ZAM");
            h.postalCode = postalCode(owner, "KOD_POCZT");
            h.postOffice = trimmedField(owner, "POCZTA");
        } else {
            // With no owner record the address fields stay empty and the name is two spaces.
            h.name = QStringLiteral("  ");
        }
    }

    // The company pays, named at the taxpayer's address.
    const QString house = joined({h.house, h.flat}, QStringLiteral("/"));
    f.transfer.Payer = joined({trimmedField(company, "Nazwa"), joined({h.street, house}, QStringLiteral(" ")),
                               joined({h.postalCode, h.town}, QStringLiteral(" "))},
                              QStringLiteral(", "));
    f.transfer.PayerAccount = transfers::joinedAccount(trimmedField(company, "LK"), company.text(QStringLiteral("NrBank")),
                                                       company.text(QStringLiteral("NrKonta")));
}

} // namespace

const std::vector<int>& settledBoxes()
{
    // Every box from FirstBox to LastBox, except 21, 23, 24 and 27, which the form prints as fixed
    // zeros or as rates.
    static const std::vector<int> boxes = [] {
        std::vector<int> all;
        for (int box = FirstBox; box <= LastBox; ++box)
            if (box != 21 && box != 23 && box != 24 && box != 27)
                all.push_back(box);
        return all;
    }();
    return boxes;
}

Money Vat7Boxes::sum(std::initializer_list<int> boxes) const
{
    Money total;
    for (int box : boxes)
        total += (*this)[box];
    return total;
}

Money cutToZloty(Money value)
{
    // Cuts toward zero on both sides of zero: 12.99 becomes 12, and −12.99 becomes −12.
    return value.roundedTo(Money::UnitsPerZloty, Rounding::TowardZero);
}

void Vat7RegisterSums::addSale(const store::Record& d)
{
    const auto& f = saleFields();
    sums_[19] += moneyAt(d, f[SZW]);
    // The EXPORT flag decides whether a 0% sale goes to export box 20 or to domestic box 22.
    sums_[flagAt(d, f[SExport]) ? 20 : 22] += moneyAt(d, f[S00]);
    sums_[25] += moneyAt(d, f[S01]);
    sums_[26] += moneyAt(d, f[SV01]);
    sums_[28] += moneyAt(d, f[S02]);
    sums_[29] += moneyAt(d, f[SV02]);
    sums_[30] += moneyAt(d, f[S07]);
    sums_[31] += moneyAt(d, f[SV07]);
    sums_[32] += moneyAt(d, f[S22]);
    sums_[33] += moneyAt(d, f[SV22]);
    sums_[34] += moneyAt(d, f[SZC]);
    sums_[35] += moneyAt(d, f[SVZC]);
}

void Vat7RegisterSums::addPurchase(const store::Record& d)
{
    const PurchaseFields& f = purchaseFields();
    for (const PurchaseRowFields& row : f.rows) {
        // A row that serves no taxed sales gives no input tax to deduct.
        if (!flagAt(d, row.taxed))
            continue;
        const bool fixedAsset = flagAt(d, row.fixedAsset);
        const bool mixed = flagAt(d, row.exempt);
        // The two flags choose among four box pairs: fixed asset only-taxed 49/50, fixed asset
        // mixed 51/52, other only-taxed 53/54, other mixed 55/56. The VAT always goes to the box
        // after the net.
        const int netBox = fixedAsset ? (mixed ? 51 : 49) : (mixed ? 55 : 53);
        sums_[netBox] += moneyAt(d, row.net);
        sums_[netBox + 1] += moneyAt(d, row.vat);
    }
    // The 0% net has no VAT. It goes to 49 or 53 by its own fixed-asset flag, whatever the taxed
    // flag of the other rows says.
    sums_[flagAt(d, f.fixedAsset00) ? 49 : 53] += moneyAt(d, f.net00);
}

void Vat7RegisterSums::cutInto(Vat7Boxes& boxes) const
{
    // Each box is cut once, after all rows are summed, so fractions of a złoty from many documents
    // add up before the cut.
    for (int box : SalesBoxes)
        boxes[box] = cutToZloty(sums_[box]);
    for (int box : PurchaseBoxes)
        boxes[box] = cutToZloty(sums_[box]);
}

Vat7MonthTerms takeMonthData(const store::Record& data, Vat7Boxes& boxes)
{
    // Every typed amount that lands in a box is cut to whole złoty. The six-month sales stay exact
    // because they only form a ratio.
    const auto cut = [&](const char* field) { return cutToZloty(data.money(QString::fromLatin1(field))); };
    boxes[36] = cut("Reman");
    boxes[39] = cut("NaliczNadwyzka");
    boxes[40] = cut("NaliczZFaktur");
    // Boxes 41–48 are net and VAT in turn, in the row order of D.2.
    int box = 41;
    for (const char* field : {"STopodNET", "STopodVAT", "STmieszNET", "STmieszVAT", "POopodNET", "POopodVAT",
                              "POmieszNET", "POmieszVAT"})
        boxes[box++] = cut(field);
    boxes[62] = cut("Zaniechane");
    boxes[65] = cut("ZwrotZaKasy");
    boxes[67] = cut("ZwrotNaKonto");
    Vat7MonthTerms terms;
    terms.cashRegisterLimit = cut("ZakupyKasy");
    terms.sixMonthTaxed = data.money(QStringLiteral("STSprzedOpod"));
    terms.sixMonthTotal = data.money(QStringLiteral("STSprzedOgol"));
    terms.period = data.text(QStringLiteral("Okres")).trimmed();
    return terms;
}

QString settleBoxes(Vat7Boxes& b, const Vat7MonthTerms& terms)
{
    QString message;
    b[37] = b.sum({19, 20, 22, 25, 28, 30, 32, 34});
    b[38] = b.sum({26, 29, 31, 33, 35, 36});

    // Every net sales box except the exempt box 19.
    const Money taxedSales = b.sum({20, 22, 25, 28, 30, 32, 34});
    if (!taxedSales.isZero()) {
        // The share of taxed sales in this month's sales, (37 − 19) / 37. It has no value when
        // the sales total is zero; then the purchases that need it deduct nothing this month.
        const bool shareDefined = !b[37].isZero();
        const auto monthShare = [&](Money tax) {
            if (!shareDefined) {
                message = NoProportionMessage;
                return Money();
            }
            return cutShare(tax, b[37] - b[19], b[37]);
        };
        const Money fixedAssetTax = b[44] + b[52];
        // An empty period or PeriodUpToFive uses this month's share. Otherwise the six-month share
        // is used, and a zero six-month total deducts the whole tax. For example, 44+52 = 1000
        // with 60000 taxed out of 80000 gives 750.
        if (terms.period.isEmpty() || terms.period == PeriodUpToFive)
            b[57] = monthShare(fixedAssetTax);
        else if (terms.sixMonthTotal.isZero())
            b[57] = cutToZloty(fixedAssetTax);
        else
            b[57] = cutShare(fixedAssetTax, terms.sixMonthTaxed, terms.sixMonthTotal);
        const Money otherTax = b[48] + b[56];
        // When box 19 is negative, the whole tax is deducted. For example, with 37 = 10000, 19 =
        // 2000 and 48+56 = 500, box 58 = 500 × 8000 / 10000 = 400.
        b[58] = b[19] >= Money() ? monthShare(otherTax) : otherTax;
        b[59] = b.sum({39, 40, 42, 46, 50, 54, 57, 58});
    } else {
        b[57] = Money();
        b[58] = Money();
        // With no taxed sales, only the carried surplus and the invoice tax are deducted; boxes
        // 42, 46, 50 and 54 are left out too.
        b[59] = b[39] + b[40];
        message = NoSalesMessage;
    }

    // Only one of 60 and 64 can be above zero; when 38 equals 59, both are zero.
    b[60] = b[38] > b[59] ? b[38] - b[59] : Money();
    // The cash-register deduction is capped by the liability. For example, 60 = 1200 with a limit
    // of 500 gives 61 = 500 and, with 62 = 0, 63 = 700.
    b[61] = std::min(b[60], terms.cashRegisterLimit);
    b[63] = b[60] - (b[61] + b[62]);
    b[64] = b[59] > b[38] ? b[59] - b[38] : Money();
    b[66] = b[64] + b[65];
    b[68] = b[66] - b[67];
    return message;
}

Vat7Figures ComputeVat7(shell::Program& program, int month)
{
    // The arguments are checked before anything is read.
    if (month < 1 || month > 12)
        throw std::invalid_argument("month outside 1..12");
    const int year = program.state().WorkingYear;
    if (year == 0)
        throw ledger::LedgerRefusal(ledger::LedgerRefusal::Kind::Error, ledger::ErrorCaption, ledger::NoWorkingYearMessage);

    Vat7Figures f;
    f.month = month;
    fillHeader(program, shell::readCompanyData(program), f);

    Vat7RegisterSums sums;
    {
        auto sales = program.tables().open(store::Alias::RORODIROFIRMA, registers::SalesTable);
        sales->setPageSize(ReadPageRows);
        // Sales are selected by issue date, and purchases by booking date.
        sales->restrictToMonth(QStringLiteral("DataWyst"), year, month);
        for (sales->first(); !sales->eof(); sales->next())
            sums.addSale(sales->record());
        auto purchases = program.tables().open(store::Alias::RORODIROFIRMA, registers::PurchaseTable);
        purchases->setPageSize(ReadPageRows);
        purchases->restrictToMonth(QStringLiteral("DataKsieg"), year, month);
        for (purchases->first(); !purchases->eof(); purchases->next())
            sums.addPurchase(purchases->record());
    }
    sums.cutInto(f.boxes);

    const shell::ProgramParameters& parameters = program.parameters();
    f.rateA = parameters.ParamVAT1;
    f.rateB = parameters.ParamVAT2;
    // The rates are kept as Money. Cutting a rate and dividing by the units per złoty gives whole
    // percent, so 22.00 becomes 22.
    f.rateAWhole = static_cast<int>(cutToZloty(f.rateA).units() / Money::UnitsPerZloty);
    f.rateBWhole = static_cast<int>(cutToZloty(f.rateB).units() / Money::UnitsPerZloty);

    // The typed monthly data fill other boxes than the registers do. settleBoxes has to come last
    // because it reads both.
    const Vat7MonthTerms terms = takeMonthData(readVatMonthData(program, month), f.boxes);
    f.message = settleBoxes(f.boxes, terms);
    return f;
}

transfers::TPrzelew vat7Transfer(const Vat7Figures& figures)
{
    const Money amount = figures.boxes[63];
    // A negative box 63 is refused; zero still gives a transfer.
    if (amount < Money())
        throw store::StoreError(NothingToPayMessage);
    transfers::TPrzelew transfer = figures.transfer;
    transfers::setTaxAmount(transfer, amount, true);
    transfer.Title = QStringLiteral("Podatek VAT za m-c ") + figures.header.month + QLatin1Char('.') + figures.header.year
                     + QStringLiteral("; NIP podatnika: ") + figures.header.NIP;
    return transfer;
}

void prepareVat7Transfer(transfers::TransferRecords& records, const Vat7Figures& figures)
{
    records.CompanyTransfer = vat7Transfer(figures);
    // CurrentTransfer points at the member of this same records object.
    records.CurrentTransfer = &records.CompanyTransfer;
}

} // namespace vat
