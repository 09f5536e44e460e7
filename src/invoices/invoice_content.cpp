/*
 * Invoice arithmetic. It completes an item's prices and values, groups item values into per-rate
 * rows plus a total row, and copies those rows into header fields by position. It also sums
 * payment terms and compares them with the gross total at grosz precision, and yields strictly
 * increasing row timestamps.
 */
#include "invoices/invoice_content.h"

namespace invoices {

void ComputeItemValues(InvoiceItem& item)
{
    const int rate = rateFromText(item.BPODATEK);
    // With GrossFromNet the net price is the input; in every other mode the gross price is, and
    // the net price is derived from it. The values are then always computed from the net price and
    // the quantity.
    if (item.BWYLICZ == PriceMode::GrossFromNet)
        item.BCDE = grossPriceFromNet(item.BCES, rate);
    else
        item.BCES = netPriceFromGross(item.BCDE, rate);
    const ItemValues v = itemValues(item.BCES, item.BIL, rate);
    item.BWARTP = v.net;
    item.BWARTPVAT = v.vat;
    item.BWARTPBRUT = v.gross;
}

// Builds RateRows rows captioned with the trimmed rateList entries, using an empty caption where
// the list is shorter. Each item is added to the first row whose caption equals its trimmed rate.
// An item matching no row counts neither in a row nor in the total, and an item with empty rate
// text matches the first empty-caption row.
std::vector<RateTotal> RecalculateRateTotals(const std::vector<InvoiceItem>& items, const QStringList& rateList)
{
    std::vector<RateTotal> rows;
    for (int i = 0; i < RateRows; ++i)
        rows.push_back(RateTotal{i < rateList.size() ? rateList.at(i).trimmed() : QString(), {}, {}, {}});
    RateTotal total{TotalRowCaption, {}, {}, {}};
    for (const InvoiceItem& item : items) {
        const QString rate = item.BPODATEK.trimmed();
        for (RateTotal& row : rows) {
            if (row.Bstaw != rate)
                continue;
            row.Bnetto += item.BWARTP;
            row.Bvat += item.BWARTPVAT;
            row.Bbrutto += item.BWARTPBRUT;
            total.Bnetto += item.BWARTP;
            total.Bvat += item.BWARTPVAT;
            total.Bbrutto += item.BWARTPBRUT;
            break;
        }
    }
    rows.push_back(total);
    return rows;
}

void applyRateTotals(store::Record& h, const std::vector<RateTotal>& t)
{
    // Rows are read by position 0 to 6, so t must hold at least seven entries. Rows 2 and 3 supply
    // only their net amount.
    const auto set = [&](const char* field, Money value) { h.setMoney(QString::fromLatin1(field), value); };
    set("Bnet22", t[0].Bnetto);
    set("Bvat22", t[0].Bvat);
    set("Bnet7", t[1].Bnetto);
    set("Bvat7", t[1].Bvat);
    set("Bnet0", t[2].Bnetto);
    set("BnetZW", t[3].Bnetto);
    set("BnetA", t[4].Bnetto);
    set("BvatA", t[4].Bvat);
    set("BnetB", t[5].Bnetto);
    set("BvatB", t[5].Bvat);
    set("BWARTnet", t[6].Bnetto);
    set("BWARTvat", t[6].Bvat);
    set("BWARTbrut", t[6].Bbrutto);
}

Money sumOfPaymentTerms(const std::vector<PaymentTerm>& terms)
{
    Money sum;
    for (const PaymentTerm& term : terms)
        sum += term.WarPlat;
    return sum;
}

Money UnassignedAmount(Money grossTotal, Money sumOfTerms)
{
    return grossTotal - sumOfTerms;
}

QString paymentCheckText(Money amount)
{
    // One grosz is 100 units here. For example, 1234550 units round half away from zero to 12346
    // grosze, giving "0000123.46". The zloty part is padded to seven digits and the sign is placed
    // in front.
    const int64_t grosze = divideRounded(amount.units(), 100, Rounding::HalfAwayFromZero);
    const int64_t magnitude = grosze < 0 ? -grosze : grosze;
    return (grosze < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100).rightJustified(7, QLatin1Char('0'))
           + QLatin1Char('.') + QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
}

bool paymentTermsMatch(Money grossTotal, Money sumOfTerms)
{
    // Amounts match when they round to the same grosz, even if their units differ.
    return paymentCheckText(grossTotal) == paymentCheckText(sumOfTerms);
}

QDateTime nextRowMoment(const QDateTime& now, const QDateTime& latest)
{
    // When the clock has not passed the latest moment, one millisecond after it is returned, so
    // successive moments always increase. An invalid latest gives now.
    if (latest.isValid() && now <= latest)
        return latest.addMSecs(1);
    return now;
}

} // namespace invoices
