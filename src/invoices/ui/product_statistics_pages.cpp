/*
 * Builds a tab widget of thirteen pages, one for the year and one for each month. Each page shows
 * a product record's quantity, average price, value and item count in framed, right-aligned
 * labels. The constructor creates the labels and keeps pointers to them in values_, indexed by
 * page. showProduct fills or clears every page at once from a store::Record. Page 0 reads the year
 * fields, and pages 1 to 12 read month fields whose names end in a two-digit month number.
 */
#include "invoices/ui/product_statistics_pages.h"

#include "invoices/item_arithmetic.h"
#include "shell/amount_format.h"

#include <QGridLayout>
#include <QLabel>

namespace invoices::ui {

namespace {

// Headings and Tabs are indexed by page, so each needs 13 entries in the same order as values_.
const QStringList Headings = {
    QStringLiteral("Sumy z roku"),     QStringLiteral("Sumy stycznia"),   QStringLiteral("Sumy lutego"),
    QStringLiteral("Sumy marca"),      QStringLiteral("Sumy kwietnia"),   QStringLiteral("Sumy maja"),
    QStringLiteral("Sumy czerwca"),    QStringLiteral("Sumy lipca"),      QStringLiteral("Sumy sierpnia"),
    QStringLiteral("Sumy września"),   QStringLiteral("Sumy października"), QStringLiteral("Sumy listopada"),
    QStringLiteral("Sumy grudnia")};
const QStringList Tabs = {QStringLiteral("Sumy"), QStringLiteral("I"),   QStringLiteral("II"),  QStringLiteral("III"),
                          QStringLiteral("IV"),   QStringLiteral("V"),   QStringLiteral("VI"),  QStringLiteral("VII"),
                          QStringLiteral("VIII"), QStringLiteral("IX"),  QStringLiteral("X"),   QStringLiteral("XI"),
                          QStringLiteral("XII")};

// Builds a month field name, for example ("Bil", 3) gives "Bil03" and ("Cen", 12) gives "Cen12".
QString monthField(const char* prefix, int month)
{
    return QString::fromLatin1(prefix) + QString::number(month).rightJustified(2, QLatin1Char('0'));
}

QString quantityText(double stored)
{
    // The stored quantity is shown with a comma as the decimal separator, and zero is shown too.
    return Quantity::fromStored(stored).toDecimalString().replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

ProductStatisticsPages::ProductStatisticsPages(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("Asortyment"));
    for (int page = 0; page < 13; ++page) {
        auto* w = new QWidget(this);
        auto* grid = new QGridLayout(w);
        auto* heading = new QLabel(Headings[page], w);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, 0, 1, 2);
        // A reference into values_, so the labels created below are stored in place through
        // targets.
        Values& v = values_[static_cast<size_t>(page)];
        // Pointers to the four label slots, in the same order as captions and names.
        QLabel** targets[] = {&v.quantity, &v.averagePrice, &v.value, &v.items};
        const QStringList captions = {QStringLiteral("Ilość:"), QStringLiteral("Cena średnia:"),
                                      QStringLiteral("Wartość:"), QStringLiteral("Ilość pozycji:")};
        const QStringList names = {QStringLiteral("Ilosc"), QStringLiteral("Cena"), QStringLiteral("Wartosc"),
                                   QStringLiteral("Pozycje")};
        for (int row = 0; row < 4; ++row) {
            grid->addWidget(new QLabel(captions[row], w), row + 1, 0);
            auto* label = new QLabel(w);
            // Object names such as "Ilosc0" for the year quantity or "Cena12" for December's
            // price.
            label->setObjectName(names[row] + QString::number(page));
            label->setFrameShape(QFrame::StyledPanel);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setMinimumWidth(fontMetrics().averageCharWidth() * 18);
            grid->addWidget(label, row + 1, 1);
            *targets[row] = label;
        }
        // The extra column and row take the spare space, so the fields stay packed at the top
        // left.
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(5, 1);
        addTab(w, Tabs[page]);
    }
}

void ProductStatisticsPages::showProduct(const std::optional<store::Record>& product)
{
    for (int page = 0; page < 13; ++page) {
        const Values& v = values_[static_cast<size_t>(page)];
        if (!product) {
            // With no product, every label on every page is emptied.
            for (QLabel* l : {v.quantity, v.averagePrice, v.value, v.items})
                l->clear();
            continue;
        }
        const store::Record& p = *product;
        const bool year = page == 0;
        // The page number doubles as the month number, so page 3 reads "Bil03", "Cen03", "BWart03"
        // and "Bilop03".
        v.quantity->setText(quantityText(year ? p.real(QStringLiteral("BilRok")) : p.real(monthField("Bil", page))));
        v.averagePrice->setText(
            shell::groupedAmount(year ? p.money(QStringLiteral("CenRok")) : p.money(monthField("Cen", page))));
        v.value->setText(shell::groupedAmount(year ? p.money(QStringLiteral("WartRok")) : p.money(monthField("BWart", page))));
        v.items->setText(QString::number(year ? p.integer(QStringLiteral("OperRok")) : p.integer(monthField("Bilop", page))));
    }
}

} // namespace invoices::ui
