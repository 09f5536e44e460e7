#pragma once
// The monthly VAT-7 settlement: the month's sales and purchase registers summed by rate and by
// kind of purchase, the typed monthly data added, and from them the output tax, the deductible
// input tax, the tax to pay or the excess to carry forward. Every box holds whole złoty, cut
// toward zero. The VAT information screen, the declaration printout and `ksiega-cli vat7` all take
// their figures from ComputeVat7.

#include "store/money.h"
#include "store/record.h"
#include "transfers/transfer_records.h"

#include <QString>

#include <array>
#include <vector>

namespace shell {
class Program;
}

namespace vat {

// The boxes of the declaration, by the numbers of the printed form.
inline constexpr int FirstBox = 19;
inline constexpr int LastBox = 68;

// The boxes the settlement fills, in order: 19 … 68 without 21, 23, 24 and 27, which the form
// prints as fixed texts or rates.
const std::vector<int>& settledBoxes();

class Vat7Boxes {
public:
    Money& operator[](int box) { return values_.at(static_cast<size_t>(box)); }
    Money operator[](int box) const { return values_.at(static_cast<size_t>(box)); }
    // The sum of the named boxes.
    Money sum(std::initializer_list<int> boxes) const;
    bool operator==(const Vat7Boxes&) const = default;

private:
    std::array<Money, LastBox + 1> values_{};
};

// An amount cut toward zero to whole złoty (-10.60 becomes -10).
Money cutToZloty(Money value);

inline const QString NoSalesMessage =
    QStringLiteral(" UWAGA !!! Brak sprzedaży. W następnym miesiącu wpisz zakupy do sekcji D.2 ");
// Shown when the month's sales total (box 37) is zero while its taxed sales are not (a correction
// that cancels the exempt sales): the proportion (37 − 19) / 37 has no value, so the input tax of
// mixed purchases that needs it is not deducted this month.
inline const QString NoProportionMessage = QStringLiteral(
    " UWAGA !!! Sprzedaż razem (poz.37) wynosi 0 zł, więc proporcji sprzedaży opodatkowanej nie można "
    "wyliczyć. Podatek od zakupów mieszanych nie został odliczony; w następnym miesiącu wpisz te zakupy "
    "do sekcji D.2 ");

// What the settlement takes from the month's typed data besides the boxes it fills directly.
struct Vat7MonthTerms {
    Money cashRegisterLimit; // `ZakupyKasy`, cut
    Money sixMonthTaxed;     // `STSprzedOpod`, as stored
    Money sixMonthTotal;     // `STSprzedOgol`, as stored
    QString period;          // `Okres`, trimmed: "1", "2", "3" or blank
};

// The header of the declaration: the taxpayer and the tax office.
struct Vat7Header {
    QString NIP;
    QString month; // "1" … "12"
    QString year;  // the working year
    QString taxOffice;
    int taxpayerKind = 2; // 1 = not a natural person (the company is a partnership), 2 = natural person
    QString name;
    QString voivodeship, district, commune, street, house, flat, town, postalCode, postOffice;
};

struct Vat7Figures {
    int month = 0;
    Vat7Header header;
    Money rateA, rateB;        // the additional rates as the program parameters hold them
    int rateAWhole = 0;        // their whole-number parts, as the declaration prints them
    int rateBWhole = 0;
    Vat7Boxes boxes;
    QString message;           // NoSalesMessage, NoProportionMessage or empty
    // The payee (the tax office's VAT account) and the payer (the company's name at the
    // taxpayer's address, the company's account) of the tax transfer; no amount yet.
    transfers::TPrzelew transfer;
};

// The sums of the month's documents, before they are cut: sales into 19 … 35, purchases into
// 49 … 56 by the flags of each VAT row.
class Vat7RegisterSums {
public:
    void addSale(const store::Record& document);
    void addPurchase(const store::Record& document);
    // The thirteen sales boxes and the eight purchase boxes, each cut to whole złoty.
    void cutInto(Vat7Boxes& boxes) const;

private:
    Vat7Boxes sums_;
};

// The typed monthly data into boxes 36, 39 … 48, 62, 65 and 67 (each cut), and the rest of what
// the settlement takes from it.
Vat7MonthTerms takeMonthData(const store::Record& monthData, Vat7Boxes& boxes);

// Totals 37 and 38, the deductible input tax 57 … 59, and the liability or excess 60 … 68, from
// boxes 19 … 56, 62, 65 and 67. Returns the message to show with the settlement (empty when none).
// The proportional deductions are worked exactly and cut.
QString settleBoxes(Vat7Boxes& boxes, const Vat7MonthTerms& terms);

// The whole settlement of `month` (1..12) of the working year for the open company. Throws
// std::invalid_argument for a month outside 1..12 and refuses (ledger::LedgerRefusal) while the
// working year is blank.
Vat7Figures ComputeVat7(shell::Program& program, int month);

inline const QString NothingToPayMessage =
    QStringLiteral("Za ten miesiąc nie ma podatku VAT do wpłaty (poz.63 jest mniejsza od zera).");

// The tax transfer of a settlement: its payee and payer, box 63 as the amount ("# ### ##0.00 zł")
// with its words (grosze in words) and the title "Podatek VAT za m-c " + month + "." + year +
// "; NIP podatnika: " + NIP. Refuses (store::StoreError, NothingToPayMessage) a negative box 63.
transfers::TPrzelew vat7Transfer(const Vat7Figures& figures);

// "Przelew podatku": the company's transfer record becomes the tax transfer and the current one.
// The owner's record is left alone (it belongs to the income tax).
void prepareVat7Transfer(transfers::TransferRecords& records, const Vat7Figures& figures);

} // namespace vat
