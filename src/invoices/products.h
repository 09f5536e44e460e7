#pragma once
// The catalogue of goods and services `asort`: what an invoice item can take from it (description,
// unit, prices, rate, classification code, price mode) and the monthly sales statistics that
// saved invoices add to it. The product with an empty symbol stands for goods and services not
// described in the catalogue and cannot be deleted.

#include "invoices/item_arithmetic.h"
#include "store/record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace shell {
class Program;
}

namespace invoices {

inline const QString ProductTable = QStringLiteral("asort");
inline const QString ProductListCaption = QStringLiteral("Katalog towarów/usług - przeglądanie");
inline const QString ProductInsertCaption = QStringLiteral("Katalog towarów/usług - zakładanie");
inline const QString ProductModifyCaption = QStringLiteral("Katalog towarów/usług - modyfikacja");
inline const QString DuplicateProductMessage =
    QStringLiteral("W katalogu istnieje już towar/usługa o podanym symbolu. Musisz podać inny symbol");
inline const QString ReservedProductMessage = QStringLiteral(
    "Ta pozycja zarezerwowana jest dla innych, nieopisanych w katalogu towarów/usług. Kasowanie niemożliwe !!!");
inline const QString ClearedProductSymbol = QStringLiteral("SYMBOL");
inline const QString ClearedProductDescription = QStringLiteral("OPIS TOWARU/USŁUGI");

inline constexpr int ProductSymbolWidth = 13;
inline constexpr int ProductSearchWidth = 20;

// What the list hands to its caller on OK.
struct SelectedProduct {
    QString BWyr;
    QString BNaz;
    QString BJm;
    Money BCes;
    QString BPodatek;
    Money BCde;
    QString BSww;
    PriceMode BWylicz = PriceMode::GrossFromNet;
};
SelectedProduct productSelection(const store::Record& product);

// The calculated fields: `WartRok`, `BilRok`, `OperRok`, `CenRok` and `Cen01` … `Cen12`, the
// average price of a month (value / quantity to four decimals; 0 for a month without quantity).
void computeProductFields(store::Record& product);
const QStringList& productCalculatedFields();

// The fields the edit dialog sets.
const QStringList& productEditorFields();

// A typed product as the dialog takes it: the symbol in capitals without blanks around it, the
// boxes' widths, a rate from the rate list, prices with two decimals and a price mode "B" or "N";
// then the price its mode computes (the gross price for "B", the net price for "N").
store::Record productInput(const store::Record& typed, const QStringList& rateList);

// The dialog's "Czyszczenie pól": symbol "SYMBOL", description "OPIS TOWARU/USŁUGI", prices 0,
// no SWW, the first unit and rate of the lists, price mode "B".
store::Record clearedProduct(const QStringList& unitList, const QStringList& rateList);
// A new product as the dialog opens it: a copy of the current product (or the cleared fields when
// the catalogue is empty), its price mode "N" when prices are entered gross, "B" otherwise.
store::Record newProductInput(const std::optional<store::Record>& current, bool pricesEnteredGross,
                              const QStringList& unitList, const QStringList& rateList);

class Products {
public:
    explicit Products(shell::Program& program) : program_(program) {}

    void forEach(const std::function<void(const store::Record&)>& visit) const; // in symbol order
    std::optional<store::Record> find(const QString& symbol) const;             // exactly this symbol
    // The first product whose symbol equals or follows the text; the last one when every symbol
    // precedes it; nothing when the catalogue is empty.
    std::optional<store::Record> nearest(const QString& text) const;

    // OK of the dialog. Adding a symbol that exists is refused with the dialog's message (caption
    // "Błąd"); changing keeps the symbol and the statistics. Both return the stored product.
    store::Record add(const store::Record& typed);
    store::Record modify(const QString& symbol, const store::Record& typed);
    // Deletes the product; the empty symbol is refused with its message. Invoices are not consulted.
    void remove(const QString& symbol);

    // Adds an invoice item's figures to the product's month (1 … 12), or takes them away: the value
    // when `addValue`, otherwise subtracts it; the same for the quantity and the count of items.
    // A symbol no product has exactly changes nothing.
    void UpdateProductStatistics(const QString& symbol, int month, bool addValue, Money value, Quantity quantity,
                                 bool addCount, bool addQuantity);

private:
    shell::Program& program_;
};

} // namespace invoices
