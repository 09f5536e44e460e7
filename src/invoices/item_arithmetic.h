#pragma once
// The arithmetic of one invoice item: its VAT rate read from the rate text, the price the item's
// price mode computes from the other one, and its net, VAT and gross values. Prices hold whole
// grosze; values keep four decimals and are only shown with two. Quantities are held exactly, in
// ten-thousandths.

#include "store/money.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace invoices {

// Which unit price of an item follows from the other: "B" the gross price is computed from the
// net price, "N" the net price from the gross price.
enum class PriceMode { GrossFromNet, NetFromGross };
QString priceModeCode(PriceMode mode); // "B" / "N"
// "B" or "N" (blanks around ignored); anything else is no price mode.
std::optional<PriceMode> priceModeFromCode(const QString& code);

// A rate text read as a whole number of per cent; a text that is no whole number ("ZW", an
// empty text, "8,5") counts as 0.
int rateFromText(const QString& rateText);

// The gross price of a net price at a rate (net × rate / 100 + net) and the net price of a gross
// price (gross / (rate + 100) × 100), each rounded to the grosz, halves away from zero. A rate of
// -100 has no net price: refused with a message.
Money grossPriceFromNet(Money netPrice, int rate);
Money netPriceFromGross(Money grossPrice, int rate);

// An item's quantity, exact to 0.0001: 1.5 is 15000.
class Quantity {
public:
    static constexpr int64_t UnitsPerOne = 10000;
    static constexpr int64_t Lowest = 100;                        // 0.01
    static constexpr int64_t Highest = 9'999'999 * UnitsPerOne;   // 9 999 999

    constexpr Quantity() = default;
    static constexpr Quantity fromUnits(int64_t units) { return Quantity(units); }
    static constexpr Quantity whole(int64_t n) { return Quantity(n * UnitsPerOne); }
    // The stored float of `BIL`, to the nearest ten-thousandth.
    static Quantity fromStored(double value);

    // A typed quantity: digits with "," or "." and at most four decimals. Refused (InputRefusal
    // naming the field) when it is no number, has more decimals, or lies outside 0.01 … 9 999 999;
    // a quantity below 0.01 with `belowLowestMessage`.
    static Quantity parse(const QString& text, const QString& field, const QString& belowLowestMessage);

    constexpr int64_t units() const { return units_; }
    double toStored() const { return static_cast<double>(units_) / UnitsPerOne; }
    QString toDecimalString() const; // "1.5", "3", "0.0125"
    constexpr auto operator<=>(const Quantity&) const = default;

private:
    constexpr explicit Quantity(int64_t units) : units_(units) {}
    int64_t units_ = UnitsPerOne;
};

// What the item editor shows and OK refuses.
inline const QString QuantityLeftTooSmallMessage = QStringLiteral("Ilość musi być równa lub większa od 0,01 !!!");
inline const QString QuantityTooSmallMessage = QStringLiteral("Ilość musi być większa od 0,01 !!!");

// Refuses (InputRefusal with the item editor's OK message) a quantity below 0.01.
void checkItemQuantity(Quantity quantity);

// A typed unit price: an amount with at most two decimals within the input limit; refused with a
// message naming the field otherwise.
Money priceInput(Money price, const QString& field);

struct ItemValues {
    Money net;   // price × quantity, to 0.0001 (a half to the even digit)
    Money vat;   // rate / 100 × net, rounded the same way
    Money gross; // net + VAT
};
ItemValues itemValues(Money netPrice, Quantity quantity, int rate);

} // namespace invoices
