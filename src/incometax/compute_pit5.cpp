/*
 * Works out one owner's PIT-5 advance. readPit5Input gathers every row the computation needs
 * inside one read unit per file, and ComputePit5 then works only on that Pit5Input and writes
 * nothing. The company's monthly sums, less the stock-taking differences, and the owner's other
 * income sources are spread over a business kind and a rental kind, each with three bins of twelve
 * month slots. Monthly data fields are summed from January, so every declaration line reads a
 * year-to-date value. Section C is filled for all twelve months, but the declaration lines and the
 * payment only up to the settlement month, each month building on the previous month's advances.
 */
#include "incometax/compute_pit5.h"

#include "catalogues/tax_offices.h"
#include "incometax/extended_arithmetic.h"
#include "incometax/income_sources.h"
#include "incometax/owners.h"
#include "ledger/ledger_entry.h"
#include "shell/amount_format.h"
#include "shell/amount_in_words.h"
#include "shell/program.h"
#include "shell/round_to_step.h"
#include "shell/typed_date.h"
#include "store/read_unit.h"
#include "store/store_error.h"
#include "transfers/transfer_record.h"

#include <algorithm>
#include <unordered_map>

namespace incometax {

namespace {

// Clamps a negative amount to zero; income and loss are both derived with it, so at most one of
// the pair is nonzero.
Money maxZero(Money value)
{
    return std::max(value, Money());
}

// RoundToStep(step, share / 100 × amount) in extended precision.
Money sharePart(float share, Money amount)
{
    // The share is a percentage: a 25 % share of 1000.00 gives 250.00. The product is rounded with
    // step 0.01 before being stored to 0.0001.
    return storedAmount(shell::RoundToStepExtended(0.01L, static_cast<long double>(share) / 100.0L * extended(amount)));
}

// One month of an income slot.
struct SlotMonth {
    float share = 0;
    // Income and loss are set by settle and are never both positive.
    Money revenue, costs, income, loss;
};

struct Slot {
    std::array<SlotMonth, 12> months{};
    bool filled = false;
    // Identity fields are set only in the first two bins; the summing bin leaves them blank.
    QString NIP, REGON, name, place;

    // Must be called after a month's revenue or costs change, since its income and loss are not
    // updated otherwise.
    void settle(SlotMonth& m)
    {
        m.income = maxZero(m.revenue - m.costs);
        m.loss = maxZero(m.costs - m.revenue);
    }
};

// The three bins of a kind: two sources of their own, and the sum of every further one.
struct Kind {
    std::array<Slot, 3> bins{};
    // Counts the sources added so far, including the company when ComputePit5 presets it to 1; it
    // picks the bin for the next source.
    int next = 0;

    void addSource(const store::Record& source)
    {
        // With next at 0 or 1 the source gets its own bin, and every later source lands in
        // bins[2]. For example, a company plus three sources of one kind fill bins 0, 1, 2 and 2.
        const int slot = std::min(next, 2);
        Slot& s = bins[static_cast<size_t>(slot)];
        for (int m = 1; m <= 12; ++m) {
            const float share = sourceShare(source, m);
            const Money revenue = sharePart(share, sourceRevenue(source, m));
            const Money costs = sharePart(share, sourceCosts(source, m));
            SlotMonth& month = s.months[static_cast<size_t>(m - 1)];
            // Only an own bin keeps the month's share; the summing bin adds amounts already scaled
            // by each source's share, so its share stays 0.
            if (slot < 2) {
                month.share = share;
                month.revenue = revenue;
                month.costs = costs;
            } else {
                month.revenue += revenue;
                month.costs += costs;
            }
            // Income and loss are recomputed from the summed revenue and costs, so in the summing
            // bin one source's loss offsets another's income.
            s.settle(month);
        }
        if (slot < 2) {
            s.NIP = source.text(QStringLiteral("NIP")).trimmed();
            s.REGON = source.text(QStringLiteral("REGON")).trimmed();
            s.name = source.text(QStringLiteral("Nazwa")).trimmed();
            s.place = source.text(QStringLiteral("Miejsce")).trimmed();
        }
        s.filled = true;
        ++next;
    }
};

// Year-to-date revenue, costs, income and loss of a slot at month m.
struct YearToDate {
    Money revenue, costs, income, loss;
};

// Income and loss come from the year's sums, not from the monthly incomes. January with revenue
// 100 and costs 150, then February with revenue 200 and costs 50, give revenue 300, costs 200,
// income 100 and loss 0.
YearToDate yearToDate(const Slot& slot, int month)
{
    YearToDate y;
    for (int m = 0; m < month; ++m) {
        y.revenue += slot.months[static_cast<size_t>(m)].revenue;
        y.costs += slot.months[static_cast<size_t>(m)].costs;
    }
    y.income = maxZero(y.revenue - y.costs);
    y.loss = maxZero(y.costs - y.revenue);
    return y;
}

Pit5Source sourceSection(const Slot& slot, int month)
{
    Pit5Source s;
    s.NIP = slot.NIP;
    s.REGON = slot.REGON;
    s.name = slot.name;
    s.place = slot.place;
    // The share is that month's alone, while the amounts are year-to-date through the month.
    s.share = slot.months[static_cast<size_t>(month - 1)].share;
    const YearToDate y = yearToDate(slot, month);
    s.revenue = y.revenue;
    s.costs = y.costs;
    s.income = y.income;
    s.loss = y.loss;
    return s;
}

// The items are limited, in their order, to what `limit` covers: the first item that overflows
// gets what is left, every later one 0.
void limitInOrder(const std::vector<Money*>& items, Money limit)
{
    // Example: a limit of 100 and items 30, 50, 40, 10 become 30, 50, 20, 0.
    Money before;
    bool overflowed = false;
    for (Money* item : items) {
        if (overflowed) {
            *item = Money();
            continue;
        }
        if (limit < before + *item) {
            *item = limit - before;
            overflowed = true;
            continue;
        }
        before += *item;
    }
}

// Builds the warning for a closing stock that disagrees with the next month's opening stock;
// change names the entry to correct and changedMonth its month.
QString stockMessage(int closingMonth, int openingMonth, const char* change, int changedMonth)
{
    return QStringLiteral("Niezgodność Remanentu Końcowego (kod REM-K) z m-ca %1\r\n"
                          "z Remanentem Początkowym (kod REM-P) z m-ca %2\r\n"
                          "Zmień wartość %3 z m-ca %4 na właściwą\r\n"
                          "Teraz zostanie przyjęta prawidłowa wartość")
        .arg(closingMonth)
        .arg(openingMonth)
        .arg(QString::fromUtf8(change))
        .arg(changedMonth);
}

// The company's place of business: town, street and house, "/" and the flat when there is one.
QString placeOfBusiness(const store::Record& company)
{
    // Reads the trimmed text of a company field. The result has no space after the comma: a town,
    // a street, house 5 and flat 3 give "Town,Street 5/3".
    const auto t = [&](const char* field) { return company.text(QString::fromLatin1(field)).trimmed(); };
    QString place = t("MiejsceProw") + QLatin1Char(',') + t("UlicaProw") + QLatin1Char(' ') + t("DomProw");
    if (!t("LokalProw").isEmpty())
        place += QLatin1Char('/') + t("LokalProw");
    return place;
}

// Copies the owner's trimmed identity and address into the declaration header; with no tax office,
// its text stays empty.
Pit5Header headerOf(const Pit5Input& input, int settlementMonth)
{
    const auto t = [&](const char* field) { return input.owner.text(QString::fromLatin1(field)).trimmed(); };
    Pit5Header h;
    h.NIP = t("NIP");
    // The month is not zero-padded, so month 3 gives "3." followed by the working year;
    // pit5TransferTitle matches on this form.
    h.period = QStringLiteral("%1.%2").arg(settlementMonth).arg(input.workingYear);
    if (input.office)
        h.taxOffice = transfers::taxOfficeText(*input.office);
    h.surname = t("Nazwisko");
    h.firstName = t("Imie1");
    const QDate born = input.owner.date(QStringLiteral("DATA_UR"));
    // An invalid or empty birth date leaves the text blank instead of being formatted.
    h.birthDate = born.isValid() ? shell::DateText(born) : QString();
    h.province = t("WOJEWOD");
    h.district = t("POWIAT");
    h.commune = t("GMINA");
    h.street = t("ULICA");
    h.house = t("NR_DOMU");
    h.flat = t("NR_MIESZK");
    h.town = t("MIEJSC_ZAM");
    h.postalCode = t("KOD_POCZT");
    h.postOffice = t("POCZTA");
    return h;
}

} // namespace

std::array<Money, 12> stockDifferences(const std::vector<StockEntry>& closingEntries,
                                       const std::vector<StockEntry>& openingEntries, QStringList& messages)
{
    // Index 0 is unused, so months index the arrays directly. A month with no entry stays empty,
    // which keeps it apart from one entered as zero.
    std::array<std::optional<Money>, 13> closing{}, opening{}; // by month 1 … 12
    for (const StockEntry& e : closingEntries)
        if (e.month >= 1 && e.month <= 12)
            closing[static_cast<size_t>(e.month)] = e.TOWARY; // the last of a month wins
    for (const StockEntry& e : openingEntries)
        if (e.month >= 1 && e.month <= 12)
            opening[static_cast<size_t>(e.month)] = e.TOWARY;

    // Each closing stock is the next month's opening stock. December's closing stock has no
    // following month in the year, so it stands as entered.
    for (size_t m = 1; m <= 11; ++m) {
        // Pass one: an entered closing stock overwrites the next month's opening stock, after a
        // message when both were entered and differ.
        if (!closing[m])
            continue;
        if (opening[m + 1] && *opening[m + 1] != *closing[m])
            messages << stockMessage(int(m), int(m + 1), "Remanentu Początkowego (kod REM-P)", int(m + 1));
        opening[m + 1] = closing[m];
    }
    // Pass two: each opening stock overwrites the previous month's closing stock. After pass one,
    // a mismatch here arises only where that closing was filled from its own month's opening. For
    // example, February opening 500 with no closing, then March opening 600: the message names
    // February, and February's closing becomes 600.
    for (size_t m = 1; m <= 12; ++m) {
        if (!opening[m])
            continue;
        if (m >= 2) {
            if (closing[m - 1] && *closing[m - 1] != *opening[m])
                messages << stockMessage(int(m - 1), int(m), "Remanentu Końcowego (kod REM-K)", int(m - 1));
            closing[m - 1] = opening[m];
        }
        // A month with an opening stock but no closing stock closes at its opening value, which
        // gives a zero difference.
        if (!closing[m])
            closing[m] = opening[m];
    }
    std::array<Money, 12> differences{};
    Money prevClosing, prevOpening;
    // A month still without a value takes the previous month's, or zero before the first. Example:
    // January opening 1000 and closing 800 give a difference of 200 in January's costs. Pass one
    // sets February's opening to 800 and pass two its closing to 800, so February's difference is
    // 0.
    for (size_t m = 1; m <= 12; ++m) {
        const Money c = closing[m].value_or(prevClosing);
        const Money o = opening[m].value_or(prevOpening);
        differences[m - 1] = o - c;
        prevClosing = c;
        prevOpening = o;
    }
    return differences;
}

Pit5Input readPit5Input(shell::Program& program, int ownerLp)
{
    // Everything is read in one state of each file: a ledger entry another program saves meanwhile
    // lands wholly before or after, never with its monthly sums but without its stock entry.
    store::ReadUnit companyFile(program.tables().database(store::Alias::RORODIROFIRMA));
    store::ReadUnit programFile(program.tables().database(store::Alias::RORODIRO));
    Pit5Input input;
    input.workingYear = program.state().WorkingYear;
    // The full owner list is kept for the share check and is searched for the owner instead of
    // doing a separate lookup.
    input.allOwners = Owners(program).list();
    const auto owner = std::find_if(input.allOwners.begin(), input.allOwners.end(), [&](const store::Record& o) {
        return o.integer(QStringLiteral("Lp")) == ownerLp;
    });
    if (owner == input.allOwners.end())
        throw store::StoreError(QStringLiteral("Nie ma właściciela numer %1.").arg(ownerLp));
    input.owner = *owner;
    const QString office = owner->text(QStringLiteral("SKARB")).trimmed();
    // The owner's SKARB field holds the office's postal code; a blank field leaves no office.
    if (!office.isEmpty())
        input.office = catalogues::TaxOffices(program).findByPostalCode(office);
    input.company = program.companyRecord();
    // When the program has no valid company record, a fresh record of the firma table is used, so
    // the field reads below still have a table.
    if (!input.company.isValid())
        input.company = store::Record(store::findTable(QStringLiteral("firma")));
    input.sources = IncomeSources(program).list(ownerLp);

    auto months = program.tables().open(store::Alias::RORODIROFIRMA, MonthDataTable);
    // Only this owner's month rows are read. A later row of the same month replaces an earlier
    // one, and rows outside months 1 to 12 are dropped.
    months->setRange({ownerLp}, {ownerLp});
    for (store::Record& r : months->readAll()) {
        const int m = r.integer(QStringLiteral("MC"));
        if (m >= 1 && m <= 12)
            input.monthData[static_cast<size_t>(m - 1)] = std::move(r);
    }

    auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
    // The monthly sums are read for the whole company with no range; the owner's share scales them
    // later.
    for (const store::Record& r : sums->readAll()) {
        const int m = r.integer(QStringLiteral("MC"));
        if (m < 1 || m > 12)
            continue;
        LedgerMonthSums s;
        s.SPRZED_WYR = r.money(QStringLiteral("SPRZED_WYR"));
        s.SPRZED_USL = r.money(QStringLiteral("SPRZED_USL"));
        s.TOWARY = r.money(QStringLiteral("TOWARY"));
        s.UBOCZNE = r.money(QStringLiteral("UBOCZNE"));
        s.REKLAMA = r.money(QStringLiteral("REKLAMA"));
        s.PLACE = r.money(QStringLiteral("PLACE"));
        s.KOSZTY = r.money(QStringLiteral("KOSZTY"));
        input.sums[static_cast<size_t>(m - 1)] = s;
    }

    auto ledger = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("oper"));
    ledger->setIndex(QStringLiteral("ixKonto"));
    for (const auto& [code, target] : {std::pair{ledger::ClosingStockCode, &input.closingStock},
                                       std::pair{ledger::OpeningStockCode, &input.openingStock}}) {
        ledger->setRange({code}, {code});
        for (const store::Record& r : ledger->readAll()) {
            // Keeps only records whose KONTO equals the code exactly, whatever else the range
            // yields; the entry's month comes from its booking date.
            if (r.text(QStringLiteral("KONTO")) != code)
                continue;
            target->push_back({r.date(QStringLiteral("DataKsieg")).month(), r.money(QStringLiteral("TOWARY"))});
        }
    }
    input.scale = TaxScale(program).list();
    return input;
}

Pit5Figures ComputePit5(const Pit5Input& input, int settlementMonth)
{
    Pit5Figures result;
    result.ownerLp = input.owner.integer(QStringLiteral("Lp"));
    result.settlementMonth = settlementMonth;
    result.header = headerOf(input, settlementMonth);

    // Step 1: stock-taking.
    const std::array<Money, 12> stockDiff = stockDifferences(input.closingStock, input.openingStock, result.messages);

    // Step 2: the company's own figures for the owner.
    Kind business, rental;
    // A company marked as rental puts its own figures in the rental kind, otherwise in the
    // business kind.
    const bool rentalCompany = input.company.boolean(QStringLiteral("Najem"));
    Kind& own = rentalCompany ? rental : business;
    Slot& company = own.bins[0];
    // Months without a monthly-sums row keep zero amounts and a zero share.
    for (int m = 1; m <= 12; ++m) {
        const std::optional<LedgerMonthSums>& s = input.sums[static_cast<size_t>(m - 1)];
        if (!s)
            continue;
        const Money revenue = s->SPRZED_WYR + s->SPRZED_USL;
        // The stock difference (opening minus closing) raises costs when stock fell during the
        // month.
        const Money costs = stockDiff[static_cast<size_t>(m - 1)] + s->TOWARY + s->UBOCZNE + s->REKLAMA + s->PLACE + s->KOSZTY;
        SlotMonth& month = company.months[static_cast<size_t>(m - 1)];
        // The share is read month by month, so a share change during the year affects only that
        // month's amounts and later ones.
        month.share = ownerShare(input.owner, m);
        month.revenue = sharePart(month.share, revenue);
        month.costs = sharePart(month.share, costs);
        company.settle(month);
    }
    company.filled = true;
    if (!rentalCompany) {
        company.NIP = input.company.text(QStringLiteral("NIP")).trimmed();
        company.REGON = input.company.text(QStringLiteral("REGON")).trimmed();
    }
    company.name = input.company.text(QStringLiteral("Nazwa")).trimmed();
    company.place = placeOfBusiness(input.company);
    // Reserves bin 0 for the company, so the owner's first source of the same kind goes to bin 1.
    own.next = 1;

    // Step 3: the owner's other sources, businesses first.
    for (const store::Record& source : input.sources)
        (source.text(QStringLiteral("Rodzaj")).trimmed().toUpper() == RentalSource ? rental : business).addSource(source);

    // Step 4: the monthly data, each Money field summed from January.
    const store::TableDef* monthTable = store::findTable(MonthDataTable);
    // Collects the positions of every Money field of the monthly-data table; only these fields are
    // summed.
    std::vector<int> moneyFields;
    for (int i = 0; i < static_cast<int>(monthTable->fields.size()); ++i)
        if (monthTable->fields[static_cast<size_t>(i)].type == store::FieldType::Money)
            moneyFields.push_back(i);
    std::array<std::vector<Money>, 12> toDate;
    std::vector<Money> running(monthTable->fields.size());
    for (int m = 1; m <= 12; ++m) {
        if (const auto& data = input.monthData[static_cast<size_t>(m - 1)])
            for (int field : moneyFields)
                running[static_cast<size_t>(field)] += data->money(field);
        // Each month stores a full copy of the running totals, so a month without data repeats the
        // previous month's totals.
        toDate[static_cast<size_t>(m - 1)] = running;
    }
    // The positions of the fields read below, looked up once for each name written there.
    static std::unordered_map<const char*, int> positions;
    // Returns the named field summed over months 1 to m; the field's position is looked up on
    // first use and kept across calls.
    const auto ytd = [&](int m, const char* name) {
        auto at = positions.find(name);
        if (at == positions.end())
            at = positions.emplace(name, monthTable->fieldIndex(QString::fromLatin1(name))).first;
        return toDate[static_cast<size_t>(m - 1)][static_cast<size_t>(at->second)];
    };
    // Text fields are not summed: only month m's own value is used, blank when that month has no
    // data.
    const auto monthText = [&](int m, const char* name) {
        const auto& data = input.monthData[static_cast<size_t>(m - 1)];
        return data ? data->text(QString::fromLatin1(name)).trimmed() : QString();
    };

    // Step 5: the income rows.
    for (int m = 1; m <= 12; ++m) {
        // Section C is filled for all twelve months, whatever the settlement month.
        Pit5Month& p = result.months[static_cast<size_t>(m - 1)];
        // For one kind, adds the month's own amounts and the year-to-date amounts over all three
        // bins, then derives income and loss from those totals. A loss in one source thus offsets
        // income in another: bin 0 with revenue 1000 and costs 400, plus bin 1 with revenue 100
        // and costs 300, give income 400 and loss 0.
        const auto row = [&](const Kind& kind, Money& revenue, Money& costs, Money& income, Money& loss, Money& mRevenue,
                             Money& mCosts, Money& mIncome, Money& mLoss) {
            for (const Slot& slot : kind.bins) {
                const SlotMonth& sm = slot.months[static_cast<size_t>(m - 1)];
                mRevenue += sm.revenue;
                mCosts += sm.costs;
                const YearToDate y = yearToDate(slot, m);
                revenue += y.revenue;
                costs += y.costs;
            }
            mIncome = maxZero(mRevenue - mCosts);
            mLoss = maxZero(mCosts - mRevenue);
            income = maxZero(revenue - costs);
            loss = maxZero(costs - revenue);
        };
        row(business, p.C19, p.C20, p.C21, p.C22, p.C19_month, p.C20_month, p.C21_month, p.C22_month);
        row(rental, p.C23, p.C24, p.C25, p.C26, p.C23_month, p.C24_month, p.C25_month, p.C26_month);
        // The totals of section C belong to the income rows, shown for every month.
        p.C27 = p.C19 + p.C23;
        p.C28 = p.C20 + p.C24;
        p.C29 = p.C21 + p.C25;
        p.C30 = p.C22 + p.C26;
        p.C27_month = p.C19_month + p.C23_month;
        p.C28_month = p.C20_month + p.C24_month;
        p.C29_month = p.C21_month + p.C25_month;
        p.C30_month = p.C22_month + p.C26_month;
    }

    // Step 6: the declaration, month by month up to the settlement month.
    const Money reduction = input.owner.money(QStringLiteral("Kwota_Wolna"));
    // Set only in November and carried into December's payment.
    Money novemberAdvance;
    Money payment;
    // Months must run in order, because each month's J58 reads the previous month's J60.
    for (int m = 1; m <= settlementMonth; ++m) {
        Pit5Month& p = result.months[static_cast<size_t>(m - 1)];
        p.D31 = ytd(m, "RENTALIM");
        p.D32 = ytd(m, "STRATY") + ytd(m, "STRATY_N") + ytd(m, "POWODZ");
        const Money income = p.C21 + p.C25;
        // RENTALIM is taken first and the losses second, both limited to the income: income 1000
        // with D31 300 and D32 900 leaves D32 at 700 and D33 at 0.
        if (p.D31 > income) {
            p.D31 = income;
            p.D32 = Money();
        } else if (p.D31 + p.D32 > income) {
            p.D32 = income - p.D31;
        }
        p.D33 = maxZero(income - (p.D31 + p.D32));
        p.E34 = ytd(m, "SKLADKI") + ytd(m, "SKLADKIW");
        p.E35 = ytd(m, "ORGANY") + ytd(m, "ZWROT_REN") + ytd(m, "ZWROT_SWI") + ytd(m, "REHAB") + ytd(m, "KOPALINY")
                + ytd(m, "DAROWIZ");
        p.E36 = ytd(m, "UBIEGWYN");
        p.E37 = ytd(m, "MIESZK1");
        p.E38 = ytd(m, "UBIEGBUD");
        p.E39 = ytd(m, "BUDOWA");
        p.E40 = ytd(m, "ULGI_M");
        p.E41 = ytd(m, "MIESZK2");
        p.E42 = monthText(m, "ODLICZ1");
        p.E43 = ytd(m, "INNE");
        p.F44 = ytd(m, "UBIEGINW");
        p.F45 = ytd(m, "INWEST11");
        // G46 is zero whenever D31 is positive.
        p.G46 = p.D31 > Money() ? Money() : ytd(m, "DOCHZWOL");
        // The list order is the order of priority: earlier items are deducted in full before later
        // ones. E42 is text and is not deducted.
        const std::vector<Money*> deductions = {&p.E34, &p.E35, &p.E36, &p.E37, &p.E38, &p.E39,
                                                &p.E40, &p.E41, &p.E43, &p.F44, &p.F45, &p.G46};
        limitInOrder(deductions, p.D33);
        Money deducted;
        for (const Money* item : deductions)
            deducted += *item;
        p.H47 = maxZero(p.D33 - deducted);
        p.I48 = ytd(m, "G21");
        // With positive business income, I48 is added in full. With no business income, only the
        // part of I48 above the loss C22 is added: C22 of 500 and I48 of 800 add 300. Otherwise
        // I48 is left out.
        Money base = p.H47;
        if (p.C21 > Money())
            base = p.H47 + p.I48;
        else if (p.C21.isZero() && p.I48 > p.C22)
            base = p.H47 + p.I48 - p.C22;
        // The base is rounded with step 1 before the scale is applied.
        p.I49 = storedAmount(shell::RoundToStepExtended(1.0L, extended(base)));
        p.tax = taxFromScale(input.scale, p.I49);
        // The owner's tax reduction comes off the scale tax, not below zero.
        p.J50 = maxZero(p.tax - reduction);
        p.J51 = ytd(m, "ZDROWIE") + ytd(m, "ZDROWIEW");
        p.J52 = ytd(m, "AAA");
        p.J53 = ytd(m, "BBB");
        // J51 to J53 are limited, in that order, to the tax left in J50.
        limitInOrder({&p.J51, &p.J52, &p.J53}, p.J50);
        p.J54 = monthText(m, "H384");
        p.J55 = ytd(m, "H385");
        // J56 keeps its default when the month has no data.
        if (const auto& data = input.monthData[static_cast<size_t>(m - 1)])
            p.J56 = data->date(QStringLiteral("H386"));
        p.J57 = maxZero(p.J50 - (p.J51 + p.J52 + p.J53 + p.J55));
        // J58 holds the advances of the earlier months (the previous month's J60), or 0 for
        // January.
        p.J58 = m == 1 ? Money() : result.months[static_cast<size_t>(m - 2)].J60;
        // The month's advance is the year's tax less earlier advances, never negative, rounded
        // with step 0.1; J60 then carries the running total forward.
        p.J59 = storedAmount(shell::RoundToStepExtended(0.1L, extended(maxZero(p.J57 - p.J58))));
        p.J60 = p.J58 + p.J59;
        p.J61 = ytd(m, "PIT5104");
        p.J62 = p.J59 + p.J61;
        p.J63 = ytd(m, "STODSET");
        // With November's tax the December advance is paid too (as much again as November's);
        // December's payment is then reduced by it.
        if (m == 11)
            novemberAdvance = settlementMonth >= 11 ? p.J59 : Money();
        // payment is overwritten each month, so after the loop it holds the settlement month's
        // payment. Example: with November J59 and J62 at 400 and J61 and J63 at 0, November pays
        // 800; a December J62 of 450 then pays 50.
        if (m <= 10)
            payment = p.J62 + p.J63;
        else if (m == 11)
            payment = p.J62 + p.J63 + novemberAdvance;
        else
            payment = maxZero(p.J62 + p.J63 - novemberAdvance);
        // Only the first two bins of each kind appear as sources; the summing bin counts in the
        // rows but not in these sections.
        p.business1 = sourceSection(business.bins[0], m);
        p.business2 = sourceSection(business.bins[1], m);
        p.rental1 = sourceSection(rental.bins[0], m);
        p.rental2 = sourceSection(rental.bins[1], m);
    }
    result.payment = payment;
    result.paymentText = transfers::groupedTransferAmount(payment);
    result.paymentWords = shell::AmountInWords(true, payment);

    // The share check over all owners adds its message only when it reports something.
    const QString shares = ownerSharesMessage(input.allOwners);
    if (!shares.isEmpty())
        result.messages << shares;
    return result;
}

// Reads and computes in one call, and throws store::StoreError, as readPit5Input does, when the
// owner is missing.
Pit5Figures ComputePit5(shell::Program& program, int ownerLp, int settlementMonth)
{
    return ComputePit5(readPit5Input(program, ownerLp), settlementMonth);
}

QString pit5TransferTitle(const Pit5Figures& figures)
{
    const QString& period = figures.header.period;
    QString suffix = QStringLiteral("; NIP podatnika: ");
    // The suffix depends on whether the period contains "11." or "12.": November's payment carries
    // the December advance, and December's is reduced by it.
    if (period.contains(QStringLiteral("11.")))
        suffix = QStringLiteral("+zaliczka na Grudzień; NIP podatnika: ");
    else if (period.contains(QStringLiteral("12.")))
        suffix = QStringLiteral("-zaliczka wpłacona z Listopadem; NIP podatnika: ");
    return QStringLiteral("Podatek z PIT-5 za m-c ") + period + suffix + figures.header.NIP;
}

} // namespace incometax
