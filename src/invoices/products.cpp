/*
 * Implements the product catalogue: reading products with their yearly and monthly calculated
 * figures, checking and completing a typed product, the dialog's blank and new-product records,
 * and the monthly statistics that invoices change. Each Products call opens its own cursor on the
 * product table. Reads install computeProductFields so the records they return carry the
 * calculated fields, and writes run in a UnitOfWork committed after post. add and modify store a
 * typed product only as productInput returns it.
 */
#include "invoices/products.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace invoices {

namespace {

const QString BWyr = QStringLiteral("BWyr");
const QString BCes = QStringLiteral("BCes");
const QString BCde = QStringLiteral("BCde");
const QString BPodatek = QStringLiteral("BPodatek");
const QString BWylicz = QStringLiteral("BWylicz");

QString monthField(const char* prefix, int month)
{
    // Month 3 with prefix "Bil" gives "Bil03", since months are padded to two digits.
    return QString::fromLatin1(prefix) + QString::number(month).rightJustified(2, QLatin1Char('0'));
}

std::unique_ptr<store::Cursor> openProducts(shell::Program& program)
{
    return program.tables().open(store::Alias::RORODIROFIRMA, ProductTable);
}

Money averagePrice(Money value, Quantity quantity)
{
    // A month with no quantity has no average, so the default Money is returned instead of
    // dividing by zero.
    if (quantity.units() == 0)
        return Money();
    // The average is value × 10000 / quantity units. A value of 30.00 over a quantity of 1.5
    // (15000) gives 30.00 × 10000 / 15000 = 20.00.
    return value.scaled(Quantity::UnitsPerOne, quantity.units(), Rounding::HalfToEven);
}

void checkWidth(const store::Record& r, const QString& field)
{
    // The limit is the field's width in the table definition, not a fixed constant.
    shell::checkTypedLength(r.text(field), r.table().field(field).width, field);
}

} // namespace

SelectedProduct productSelection(const store::Record& p)
{
    SelectedProduct s;
    s.BWyr = p.text(BWyr);
    s.BNaz = p.text(QStringLiteral("BNaz"));
    s.BJm = p.text(QStringLiteral("BJm"));
    s.BCes = p.money(BCes);
    s.BPodatek = p.text(BPodatek);
    s.BCde = p.money(BCde);
    s.BSww = p.text(QStringLiteral("BSww"));
    // A stored code that is neither "B" nor "N" is read as GrossFromNet.
    s.BWylicz = priceModeFromCode(p.text(BWylicz)).value_or(PriceMode::GrossFromNet);
    return s;
}

void computeProductFields(store::Record& p)
{
    Money yearValue;
    // fromUnits(0) is needed because a default Quantity holds UnitsPerOne, one whole unit, which
    // would add 1 to the year.
    Quantity yearQuantity = Quantity::fromUnits(0);
    int yearCount = 0;
    for (int month = 1; month <= 12; ++month) {
        const Money value = p.money(monthField("BWart", month));
        const Quantity quantity = Quantity::fromStored(p.real(monthField("Bil", month)));
        yearValue += value;
        // Quantities are summed in ten-thousandths rather than doubles, so the twelve rounded
        // monthly quantities add up exactly.
        yearQuantity = Quantity::fromUnits(yearQuantity.units() + quantity.units());
        yearCount += p.integer(monthField("Bilop", month));
        p.setCalculated(monthField("Cen", month), QVariant::fromValue(averagePrice(value, quantity)));
    }
    p.setCalculated(QStringLiteral("WartRok"), QVariant::fromValue(yearValue));
    p.setCalculated(QStringLiteral("BilRok"), yearQuantity.toStored());
    p.setCalculated(QStringLiteral("OperRok"), yearCount);
    p.setCalculated(QStringLiteral("CenRok"), QVariant::fromValue(averagePrice(yearValue, yearQuantity)));
}

const QStringList& productCalculatedFields()
{
    // The list is built once, on the first call: the four yearly fields, then Cen01 to Cen12.
    static const QStringList fields = [] {
        QStringList f{QStringLiteral("WartRok"), QStringLiteral("BilRok"), QStringLiteral("OperRok"), QStringLiteral("CenRok")};
        for (int month = 1; month <= 12; ++month)
            f << monthField("Cen", month);
        return f;
    }();
    return fields;
}

const QStringList& productEditorFields()
{
    static const QStringList fields = {BWyr, QStringLiteral("BNaz"), QStringLiteral("BJm"), BCes, BPodatek, BCde,
                                       QStringLiteral("BSww"), BWylicz};
    return fields;
}

store::Record productInput(const store::Record& typed, const QStringList& rateList)
{
    store::Record r = typed;
    r.setText(BWyr, shell::capitalCode(typed.text(BWyr)));
    for (const char* field : {"BWyr", "BNaz", "BJm", "BSww"})
        checkWidth(r, QString::fromLatin1(field));
    const QString rate = typed.text(BPodatek).trimmed();
    bool listed = false;
    // Both the typed rate and each list entry are compared trimmed, and an empty list refuses
    // every rate.
    for (const QString& entry : rateList)
        listed = listed || entry.trimmed() == rate;
    if (!listed)
        throw shell::InputRefusal(BPodatek, QStringLiteral("Stawki VAT „%1” nie ma na liście stawek (%2).")
                                                .arg(rate, rateList.join(QStringLiteral(", "))));
    r.setText(BPodatek, rate);
    const std::optional<PriceMode> mode = priceModeFromCode(typed.text(BWylicz));
    if (!mode)
        throw shell::InputRefusal(BWylicz, QStringLiteral("Pole BWylicz przyjmuje B albo N."));
    r.setText(BWylicz, priceModeCode(*mode));
    // Both prices are checked whatever the mode, though the branch below keeps only one typed
    // price and replaces the other with the computed one.
    const Money net = priceInput(typed.money(BCes), BCes);
    const Money gross = priceInput(typed.money(BCde), BCde);
    // A rate text that is not a whole number, such as "ZW", counts as 0, so the computed price
    // then equals the typed one.
    const int rateValue = rateFromText(rate);
    if (*mode == PriceMode::GrossFromNet) {
        r.setMoney(BCes, net);
        // For example, mode "B" with a net of 10.00 and rate "23" stores a gross of 12.30.
        r.setMoney(BCde, grossPriceFromNet(net, rateValue));
    } else {
        r.setMoney(BCde, gross);
        r.setMoney(BCes, netPriceFromGross(gross, rateValue));
    }
    return r;
}

store::Record clearedProduct(const QStringList& unitList, const QStringList& rateList)
{
    store::Record r(store::findTable(ProductTable));
    r.setText(BWyr, ClearedProductSymbol);
    r.setText(QStringLiteral("BNaz"), ClearedProductDescription);
    // QStringList::value gives an empty string for an empty list, so an empty unit or rate list
    // leaves the field blank.
    r.setText(QStringLiteral("BJm"), unitList.value(0));
    r.setMoney(BCes, Money());
    r.setMoney(BCde, Money());
    r.setText(BPodatek, rateList.value(0).trimmed());
    r.setText(QStringLiteral("BSww"), QString());
    r.setText(BWylicz, QStringLiteral("B"));
    return r;
}

store::Record newProductInput(const std::optional<store::Record>& current, bool pricesEnteredGross,
                              const QStringList& unitList, const QStringList& rateList)
{
    store::Record r = clearedProduct(unitList, rateList);
    if (current)
        for (const QString& field : productEditorFields())
            r.setValue(field, current->value(field));
    // The price mode is set after the copy, so the current product's own mode never carries over.
    r.setText(BWylicz, pricesEnteredGross ? QStringLiteral("N") : QStringLiteral("B"));
    return r;
}

void Products::forEach(const std::function<void(const store::Record&)>& visit) const
{
    auto cursor = openProducts(program_);
    // The calculation is installed before the cursor moves, so each record visited carries the
    // calculated fields.
    cursor->setCalcFields(computeProductFields);
    for (cursor->first(); !cursor->eof(); cursor->next())
        visit(cursor->record());
}

std::optional<store::Record> Products::find(const QString& symbol) const
{
    auto cursor = openProducts(program_);
    cursor->setCalcFields(computeProductFields);
    if (!cursor->findKey({symbol}))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> Products::nearest(const QString& text) const
{
    auto cursor = openProducts(program_);
    cursor->setCalcFields(computeProductFields);
    cursor->findNearest({text});
    if (!cursor->hasRecord())
        return std::nullopt;
    return cursor->record();
}

store::Record Products::add(const store::Record& typed)
{
    const store::Record input = productInput(typed, program_.lists().InvoiceVatRateList);
    auto cursor = openProducts(program_);
    cursor->setCalcFields(computeProductFields);
    store::UnitOfWork work(cursor->databasePtr());
    // The symbol looked up is the normalised one from productInput, so a duplicate typed in lower
    // case is still found.
    if (cursor->findKey({input.text(BWyr)}))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"), DuplicateProductMessage);
    cursor->append();
    for (const QString& field : productEditorFields())
        cursor->buffer().setValue(field, input.value(field));
    cursor->post();
    work.commit();
    return cursor->record();
}

store::Record Products::modify(const QString& symbol, const store::Record& typed)
{
    store::Record fixed = typed;
    fixed.setText(BWyr, symbol); // the symbol field is disabled when a product is changed
    const store::Record input = productInput(fixed, program_.lists().InvoiceVatRateList);
    auto cursor = openProducts(program_);
    cursor->setCalcFields(computeProductFields);
    store::UnitOfWork work(cursor->databasePtr());
    if (!cursor->findKey({symbol}))
        throw store::StoreError(QStringLiteral("W katalogu nie ma towaru/usługi o symbolu „%1”.").arg(symbol));
    cursor->edit();
    // Only the editor fields are written, so the monthly statistics fields stay as stored.
    for (const QString& field : productEditorFields())
        cursor->buffer().setValue(field, input.value(field));
    cursor->post();
    work.commit();
    return cursor->record();
}

void Products::remove(const QString& symbol)
{
    // This is checked before any cursor is opened, and a symbol of blanks counts as empty.
    if (symbol.trimmed().isEmpty())
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"), ReservedProductMessage);
    auto cursor = openProducts(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (!cursor->findKey({symbol}))
        return;
    cursor->remove();
    work.commit();
}

void Products::UpdateProductStatistics(const QString& symbol, int month, bool addValue, Money value, Quantity quantity,
                                       bool addCount, bool addQuantity)
{
    if (month < 1 || month > 12)
        return;
    auto cursor = openProducts(program_);
    store::UnitOfWork work(cursor->databasePtr());
    // Besides the key search, the stored symbol must equal the argument exactly; otherwise nothing
    // is edited or committed.
    if (!cursor->findKey({symbol}) || cursor->record().text(BWyr) != symbol)
        return;
    cursor->edit();
    store::Record& r = cursor->buffer();
    const QString valueField = monthField("BWart", month);
    const QString quantityField = monthField("Bil", month);
    const QString countField = monthField("Bilop", month);
    r.setMoney(valueField, addValue ? r.money(valueField) + value : r.money(valueField) - value);
    // The stored double is turned into units, changed and stored back, so each update lands on a
    // whole ten-thousandth.
    const int64_t held = Quantity::fromStored(r.real(quantityField)).units();
    const int64_t moved = addQuantity ? held + quantity.units() : held - quantity.units();
    r.setValue(quantityField, Quantity::fromUnits(moved).toStored());
    // The count moves by one per call in either direction, whatever the item's quantity.
    r.setInteger(countField, r.integer(countField) + (addCount ? 1 : -1));
    cursor->post();
    work.commit();
}

} // namespace invoices
