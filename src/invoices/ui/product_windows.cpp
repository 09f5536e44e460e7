/*
 * Implements the product catalogue window (TFoAsort), its edit dialog (TFoAsortEdit) and the
 * price-field helpers the dialog uses. TFoAsort keeps every product record in rows_ and lists them
 * in a seven-column grid. For the current row it shows the full description and a year of sales
 * figures, twelve months plus a total, in a group of labels. Showing the window reads the
 * invoicing parameters, positions on the product nearest the search text and reloads. Adding and
 * changing run TFoAsortEdit through shell::ui::runStoringEditor. The dialog links its net and
 * gross prices through the VAT rate in the one direction chosen by its radio buttons. OK or a
 * double click stores productSelection() of the current row in selected_.
 */
#include "invoices/ui/product_windows.h"

#include "invoices/ui/invoicing_parameters_dialog.h"
#include "shell/amount_format.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace invoices::ui {

using shell::ui::messages;

namespace {

// "####0.00zł;####0.00zł;#": no groups, an empty text for zero.
QString priceText(Money value)
{
    // A value that rounds to zero under roundedTo(100, HalfAwayFromZero) gives empty text.
    // Otherwise the grouped amount loses its group spaces, so "12 345" turns into "12345" before
    // "zł" is added.
    if (value.roundedTo(100, Rounding::HalfAwayFromZero).isZero())
        return {};
    return shell::groupedAmount(value).remove(QLatin1Char(' ')) + QStringLiteral("zł");
}

// "# ### ##0.00zł;# ### ##0.00zł;#".
QString valueText(Money value)
{
    // Uses the same zero rule as priceText, but keeps the group spaces.
    if (value.roundedTo(100, Rounding::HalfAwayFromZero).isZero())
        return {};
    return shell::groupedAmount(value) + QStringLiteral("zł");
}

QString quantityText(double stored)
{
    const Quantity q = Quantity::fromStored(stored);
    // Zero units give empty text, unlike the statistics pages, where zero is shown. Otherwise a
    // comma replaces the decimal point.
    return q.units() == 0 ? QString() : q.toDecimalString().replace(QLatin1Char('.'), QLatin1Char(','));
}

QString monthField(const char* prefix, int month)
{
    return QString::fromLatin1(prefix) + QString::number(month).rightJustified(2, QLatin1Char('0'));
}

// Indexed 0 to 11, while the record's month fields are numbered 1 to 12 through monthField.
const QStringList MonthLabels = {QStringLiteral("Styczeń"),  QStringLiteral("Luty"),     QStringLiteral("Marzec"),
                                 QStringLiteral("Kwiecień"), QStringLiteral("Maj"),      QStringLiteral("Czerwiec"),
                                 QStringLiteral("Lipiec"),   QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
                                 QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};

} // namespace

// The validator allows an optional minus, up to 13 digits or spaces, and an optional '.' or ','
// with at most two digits after it. For example, "-1 234,5" is accepted, but typing a third
// decimal digit is refused.
QLineEdit* priceEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^-?[0-9 ]{0,13}([.,][0-9]{0,2})?$")), edit));
    shell::ui::fitDigits(edit, shell::ui::AmountDigits);
    return edit;
}

// Text that Money::parse cannot read gives a default-constructed Money instead of failing.
Money priceIn(const QLineEdit* field)
{
    return Money::parse(field->text()).value_or(Money());
}

void showPrice(QLineEdit* field, Money price)
{
    field->setText(shell::groupedAmount(price));
}

// The unit and rate lists are kept so that BitBtn7Click can build a cleared product from them
// later.
TFoAsortEdit::TFoAsortEdit(const QStringList& unitList, const QStringList& rateList, QWidget* parent)
    : QDialog(parent), units_(unitList), rates_(rateList)
{
    setObjectName(QStringLiteral("TFoAsortEdit"));
    setWindowTitle(ProductInsertCaption);
    auto* top = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    Wyr = shell::ui::upperEdit(this, QStringLiteral("Wyr"), ProductSymbolWidth);
    Naz = new QPlainTextEdit(this);
    Naz->setObjectName(QStringLiteral("Naz"));
    Naz->setTabChangesFocus(true);
    Naz->setFixedHeight(fontMetrics().lineSpacing() * 4);
    JM = new QComboBox(this);
    JM->setObjectName(QStringLiteral("JM"));
    JM->setEditable(true);
    JM->addItems(units_);
    // A unit typed by hand is cut at 3 characters.
    JM->lineEdit()->setMaxLength(3);
    Ces = priceEdit(this, QStringLiteral("Ces"));
    Stawka = new QComboBox(this);
    Stawka->setObjectName(QStringLiteral("Stawka"));
    // Rates are listed trimmed, and prepare trims the stored rate before findText, so padded
    // entries still match.
    for (const QString& rate : rates_)
        Stawka->addItem(rate.trimmed());
    Cde = priceEdit(this, QStringLiteral("Cde"));
    Sww = shell::ui::textEdit(this, QStringLiteral("Sww"), 14);
    Wyliczbrutto = new QRadioButton(QStringLiteral("Wylicz cenę brutto"), this);
    Wyliczbrutto->setObjectName(QStringLiteral("Wyliczbrutto"));
    Wylicznetto = new QRadioButton(QStringLiteral("Wylicz cenę netto"), this);
    Wylicznetto->setObjectName(QStringLiteral("Wylicznetto"));
    int row = 0;
    // Each call takes the next grid row, so the radio-button row below lands under the last field.
    const auto addRow = [&](const QString& label, QWidget* field) {
        form->addWidget(new QLabel(label, this), row, 0);
        form->addWidget(field, row++, 1);
    };
    addRow(QStringLiteral("Symbol"), Wyr);
    addRow(QStringLiteral("Opis"), Naz);
    addRow(QStringLiteral("J.m."), JM);
    addRow(QStringLiteral("Cena netto sprzedaży"), Ces);
    addRow(QStringLiteral("Stawka VAT"), Stawka);
    addRow(QStringLiteral("Cena brutto sprzedaży"), Cde);
    addRow(QStringLiteral("SWW/PKWiU"), Sww);
    auto* modes = new QHBoxLayout;
    modes->addWidget(Wyliczbrutto);
    modes->addWidget(Wylicznetto);
    form->addLayout(modes, row++, 1);
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    BitBtn7 = shell::ui::button(this, QStringLiteral("BitBtn7"), QStringLiteral("Czyszczenie pól"));
    buttons->addWidget(BitBtn7);
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);
    resize(520, sizeHint().height());

    connect(Wyr, &QLineEdit::textEdited, this, &TFoAsortEdit::changed);
    // The description is capped at 255 characters by the same rewrite-and-stop scheme as the
    // phrase dialog, and every change marks the dialog as edited.
    connect(Naz, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = Naz->toPlainText();
        if (text.size() > 255) {
            Naz->setPlainText(text.left(255));
            Naz->moveCursor(QTextCursor::End);
        }
        changed();
    });
    connect(JM, &QComboBox::currentTextChanged, this, &TFoAsortEdit::changed);
    connect(Sww, &QLineEdit::textEdited, this, &TFoAsortEdit::changed);
    // textEdited fires only for user edits, not for showPrice's setText, so writing the computed
    // price does not trigger another computation.
    connect(Ces, &QLineEdit::textEdited, this, &TFoAsortEdit::computePrices);
    connect(Cde, &QLineEdit::textEdited, this, &TFoAsortEdit::computePrices);
    // This can also fire when prepare() sets the index. Because filling_ is raised then, changed()
    // leaves OK off.
    connect(Stawka, &QComboBox::currentIndexChanged, this, &TFoAsortEdit::computePrices);
    connect(Wyliczbrutto, &QRadioButton::clicked, this, &TFoAsortEdit::modeSwitched);
    connect(Wylicznetto, &QRadioButton::clicked, this, &TFoAsortEdit::modeSwitched);
    connect(BitBtn7, &QPushButton::clicked, this, &TFoAsortEdit::BitBtn7Click);
    connect(ButOK, &QPushButton::clicked, this, &TFoAsortEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoAsortEdit::prepare(const store::Record& p, bool isNew)
{
    // Raised for the whole fill, so signals from the setters below do not enable OK.
    filling_ = true;
    isNew_ = isNew;
    setWindowTitle(isNew ? ProductInsertCaption : ProductModifyCaption);
    Wyr->setText(p.text(QStringLiteral("BWyr")));
    Naz->setPlainText(p.text(QStringLiteral("BNaz")));
    JM->setCurrentText(p.text(QStringLiteral("BJm")));
    showPrice(Ces, p.money(QStringLiteral("BCes")));
    // A stored rate that is not in the list falls back to the first entry.
    const int rate = Stawka->findText(p.text(QStringLiteral("BPodatek")).trimmed());
    Stawka->setCurrentIndex(rate >= 0 ? rate : 0);
    showPrice(Cde, p.money(QStringLiteral("BCde")));
    Sww->setText(p.text(QStringLiteral("BSww")));
    // Any code for which priceModeFromCode does not give NetFromGross checks Wyliczbrutto; typed()
    // writes back "N" or "B".
    const bool net = priceModeFromCode(p.text(QStringLiteral("BWylicz"))) == PriceMode::NetFromGross;
    (net ? Wylicznetto : Wyliczbrutto)->setChecked(true);
    // The symbol can be changed, and the fields cleared, only for a new product.
    Wyr->setEnabled(isNew);
    BitBtn7->setEnabled(isNew);
    ButOK->setEnabled(false);
    filling_ = false;
}

store::Record TFoAsortEdit::typed() const
{
    // A fresh record of ProductTable into which only the fields this dialog edits are written.
    store::Record r(store::findTable(ProductTable));
    r.setText(QStringLiteral("BWyr"), Wyr->text());
    r.setText(QStringLiteral("BNaz"), Naz->toPlainText());
    r.setText(QStringLiteral("BJm"), JM->currentText());
    r.setMoney(QStringLiteral("BCes"), priceIn(Ces));
    r.setText(QStringLiteral("BPodatek"), Stawka->currentText());
    r.setMoney(QStringLiteral("BCde"), priceIn(Cde));
    r.setText(QStringLiteral("BSww"), Sww->text());
    r.setText(QStringLiteral("BWylicz"), Wylicznetto->isChecked() ? QStringLiteral("N") : QStringLiteral("B"));
    return r;
}

void TFoAsortEdit::computePrices()
{
    // The mode decides which price is typed and which is computed and made read-only. With
    // Wyliczbrutto checked, Cde becomes grossPriceFromNet of Ces at the current rate; with
    // Wylicznetto, Ces is computed from Cde.
    const bool grossFromNet = !Wylicznetto->isChecked();
    Ces->setReadOnly(!grossFromNet);
    Cde->setReadOnly(grossFromNet);
    const int rate = rateFromText(Stawka->currentText());
    try {
        if (grossFromNet)
            showPrice(Cde, grossPriceFromNet(priceIn(Ces), rate));
        else
            showPrice(Ces, netPriceFromGross(priceIn(Cde), rate));
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    // Called after every computation, so OK is enabled unless filling_ is raised.
    changed();
}

// Recomputes in the new direction and puts focus on the price that stays editable.
void TFoAsortEdit::modeSwitched()
{
    computePrices();
    (Wylicznetto->isChecked() ? Cde : Ces)->setFocus();
}

void TFoAsortEdit::changed()
{
    if (!filling_)
        ButOK->setEnabled(true);
}

void TFoAsortEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    computePrices(); // the computation on show enables OK
    // A new product starts on the clearing button. An existing one starts on the description,
    // because its symbol is disabled.
    if (isNew_)
        BitBtn7->setFocus();
    else
        Naz->setFocus();
}

void TFoAsortEdit::BitBtn7Click()
{
    // Refills the dialog as a new product cleared from the kept lists. computePrices then runs
    // with filling_ lowered, which enables OK.
    prepare(clearedProduct(units_, rates_), true);
    computePrices();
    Wyr->setFocus();
}

void TFoAsortEdit::ButOKClick()
{
    // The step calls store only when the list has set it; Wyr is handed to
    // shell::ui::storeAndClose along with it.
    shell::ui::storeAndClose(this, [this] { if (store) store(typed()); }, Wyr);
}

TFoAsort::TFoAsort(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program), products_(program)
{
    setObjectName(QStringLiteral("TFoAsort"));
    setWindowTitle(ProductListCaption);
    auto* top = new QVBoxLayout(this);
    auto* searchLabel = new QLabel(QStringLiteral("Szukaj"), this);
    Edit1 = shell::ui::upperEdit(this, QStringLiteral("Edit1"), ProductSearchWidth);
    ButSzukaj = shell::ui::button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"), QStringLiteral("Szukaj"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie towaru/usługi"), QStringLiteral("Zmiana towaru/usługi"),
        QStringLiteral("Usunięcie towaru/usługi"));
    ButParam = shell::ui::button(this, QStringLiteral("ButParam"), InvoicingParametersCaption, InvoicingParametersCaption);
    top->addLayout(shell::ui::toolRow({searchLabel, Edit1, ButSzukaj, ButDopisz, ButZmien, ButUsun, ButParam}));

    auto* body = new QHBoxLayout;
    // The columns follow the order of the cells built in reload; 3 and 5 are the net and gross
    // prices.
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Symbol"), QStringLiteral("Opis"), QStringLiteral("J.m."),
                                        QStringLiteral("Cena netto"), QStringLiteral("VAT"), QStringLiteral("Cena brutto"),
                                        QStringLiteral("SWW/PKWiU")});
    shell::ui::setUpGrid(DBGrid1);
    // The grid takes three parts of the width and the description box one.
    body->addWidget(DBGrid1, 3);
    Opis = new QPlainTextEdit(this);
    Opis->setObjectName(QStringLiteral("Opis"));
    Opis->setReadOnly(true);
    Opis->setTabChangesFocus(true);
    body->addWidget(Opis, 1);
    top->addLayout(body, 1);

    auto* stats = new QGroupBox(QStringLiteral("Sprzedaż towaru/usługi"), this);
    auto* grid = new QGridLayout(stats);
    const QStringList headings = {QStringLiteral("Wartościowo"), QStringLiteral("Ilościowo"), QStringLiteral("Średnia cena"),
                                  QStringLiteral("Ilość operacji")};
    const auto valueLabel = [&](const QString& name) {
        auto* l = new QLabel(stats);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(fontMetrics().averageCharWidth() * 14);
        return l;
    };
    // The months run in two halves side by side. Months 0 to 5 use columns 0 to 4, and months 6 to
    // 11 use columns 5 to 9, under a heading row. For example, month index 7 (half 1, m 1) goes to
    // row 2, with its label in column 5, its values in columns 6 to 9 and object names ending in
    // "8".
    for (int half = 0; half < 2; ++half) {
        const int column = half * 5;
        for (int h = 0; h < 4; ++h)
            grid->addWidget(new QLabel(headings[h], stats), 0, column + 1 + h, Qt::AlignRight);
        for (int m = 0; m < 6; ++m) {
            const int month = half * 6 + m;
            grid->addWidget(new QLabel(MonthLabels[month] + QStringLiteral(" ........"), stats), 1 + m, column);
            const QString n = QString::number(month + 1);
            grid->addWidget(Wartosc[size_t(month)] = valueLabel(QStringLiteral("Wartosc") + n), 1 + m, column + 1);
            grid->addWidget(Ilosc[size_t(month)] = valueLabel(QStringLiteral("Ilosc") + n), 1 + m, column + 2);
            grid->addWidget(Cena[size_t(month)] = valueLabel(QStringLiteral("Cena") + n), 1 + m, column + 3);
            grid->addWidget(Operacje[size_t(month)] = valueLabel(QStringLiteral("Operacje") + n), 1 + m, column + 4);
        }
    }
    // Index 12 of each label array holds the year totals, on row 7 under the left half.
    grid->addWidget(new QLabel(QStringLiteral("RAZEM"), stats), 7, 0);
    grid->addWidget(Wartosc[12] = valueLabel(QStringLiteral("WartoscRok")), 7, 1);
    grid->addWidget(Ilosc[12] = valueLabel(QStringLiteral("IloscRok")), 7, 2);
    grid->addWidget(Cena[12] = valueLabel(QStringLiteral("CenaRok")), 7, 3);
    grid->addWidget(Operacje[12] = valueLabel(QStringLiteral("OperacjeRok")), 7, 4);
    top->addWidget(stats);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    top->addLayout(shell::ui::closingRow({ButOK, ButAN}));
    resize(1180, 640);

    // The unit and VAT rate lists are taken from the program once, here.
    AsortEdit = new TFoAsortEdit(program_.lists().UnitList, program_.lists().InvoiceVatRateList, this);

    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    connect(ButSzukaj, &QPushButton::clicked, this, &TFoAsort::ButSzukajClick);
    connect(ButParam, &QPushButton::clicked, this, &TFoAsort::ButParamClick);
    connect(ButOK, &QPushButton::clicked, this, &TFoAsort::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &TFoAsort::reject);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TFoAsort::ButOKClick);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TFoAsort::showCurrent);
}

// When the parameters file is missing, the parameters dialog is run before reading, and the read
// happens either way.
void TFoAsort::readParameters()
{
    const QString folder = program_.state().CompanyFolder;
    if (!QFile::exists(invoicingParametersPath(folder))) {
        TFoParamFakt dialog(folder, this);
        dialog.exec();
    }
    parameters_ = readInvoicingParameters(folder).parameters;
}

void TFoAsort::reload(const std::optional<QString>& symbol)
{
    // Rows are cleared first. Records that forEach delivered before a store error stay listed.
    rows_.clear();
    try {
        products_.forEach([&](const store::Record& r) { rows_.push_back(r); });
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    const QSignalBlocker block(DBGrid1);
    DBGrid1->setRowCount(static_cast<int>(rows_.size()));
    int current = rows_.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const store::Record& r = rows_[size_t(i)];
        // The grid shows only the first line of the description; Opis shows all of it.
        const QStringList cells = {r.text(QStringLiteral("BWyr")),
                                   r.text(QStringLiteral("BNaz")).section(QLatin1Char('\n'), 0, 0),
                                   r.text(QStringLiteral("BJm")),
                                   priceText(r.money(QStringLiteral("BCes"))),
                                   r.text(QStringLiteral("BPodatek")),
                                   priceText(r.money(QStringLiteral("BCde"))),
                                   r.text(QStringLiteral("BSww"))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 3 || c == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(i, c, item);
        }
        if (symbol && r.text(QStringLiteral("BWyr")) == *symbol)
            current = i;
    }
    // As in the phrase list, the wanted symbol is chosen, otherwise the first row, and showCurrent
    // makes up for the blocked signal.
    DBGrid1->setCurrentCell(current, 0);
    showCurrent();
}

void TFoAsort::position()
{
    // The parameters are reread on every show, so ButDopiszClick uses the current
    // pricesEnteredGross.
    readParameters();
    std::optional<QString> at;
    try {
        if (const std::optional<store::Record> nearest = products_.nearest(Edit1->text()))
            at = nearest->text(QStringLiteral("BWyr"));
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    reload(at);
}

std::optional<store::Record> TFoAsort::current() const
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return std::nullopt;
    return rows_[size_t(row)];
}

void TFoAsort::showCurrent()
{
    const std::optional<store::Record> p = current();
    Opis->setPlainText(p ? p->text(QStringLiteral("BNaz")) : QString());
    // Index 12 is the year total. The other indexes read month fields numbered month + 1, so index
    // 0 reads "BWart01", "Bil01", "Cen01" and "Bilop01".
    for (int month = 0; month < 13; ++month) {
        const size_t i = size_t(month);
        if (!p) {
            for (QLabel* l : {Wartosc[i], Ilosc[i], Cena[i], Operacje[i]})
                l->clear();
            continue;
        }
        const bool year = month == 12;
        Wartosc[i]->setText(valueText(year ? p->money(QStringLiteral("WartRok")) : p->money(monthField("BWart", month + 1))));
        Ilosc[i]->setText(quantityText(year ? p->real(QStringLiteral("BilRok")) : p->real(monthField("Bil", month + 1))));
        Cena[i]->setText(priceText(year ? p->money(QStringLiteral("CenRok")) : p->money(monthField("Cen", month + 1))));
        const int count = year ? p->integer(QStringLiteral("OperRok")) : p->integer(monthField("Bilop", month + 1));
        // The operation count is shown even when zero, whereas value, quantity and price show
        // empty text for zero.
        Operacje[i]->setText(QString::number(count));
    }
}

void TFoAsort::showEvent(QShowEvent* event)
{
    selected_.reset();
    QDialog::showEvent(event);
    position();
    DBGrid1->setFocus();
}

// Searches and reloads without rereading the parameters, unlike position().
void TFoAsort::ButSzukajClick()
{
    std::optional<QString> at;
    if (const std::optional<store::Record> nearest = products_.nearest(Edit1->text()))
        at = nearest->text(QStringLiteral("BWyr"));
    reload(at);
    DBGrid1->setFocus();
}

void TFoAsort::runEditor(const store::Record& opening, bool isNew)
{
    AsortEdit->prepare(opening, isNew);
    // The symbol is read before editing and used as the key for modify; prepare() disables the
    // symbol field when the product is not new.
    const QString symbol = opening.text(QStringLiteral("BWyr"));
    const std::optional<store::Record> now = current();
    reload(shell::ui::runStoringEditor(
        AsortEdit, now ? std::optional<QString>(now->text(QStringLiteral("BWyr"))) : std::nullopt,
        [&](const store::Record& typed) {
            return (isNew ? products_.add(typed) : products_.modify(symbol, typed)).text(QStringLiteral("BWyr"));
        }));
    DBGrid1->setFocus();
}

void TFoAsort::ButDopiszClick()
{
    // The opening record is built from the current row, the parameters' pricesEnteredGross and the
    // program's unit and VAT rate lists.
    runEditor(newProductInput(current(), parameters_.pricesEnteredGross(), program_.lists().UnitList,
                              program_.lists().InvoiceVatRateList),
              true);
}

void TFoAsort::ButZmienClick()
{
    if (const std::optional<store::Record> p = current())
        runEditor(*p, false);
}

void TFoAsort::ButUsunClick()
{
    const std::optional<store::Record> p = current();
    if (!p)
        return;
    shell::ui::deleteCurrentRow(
        this, DBGrid1,
        [&] {
            // A CatalogueRefusal from remove is shown to the user here and goes no further.
            try {
                products_.remove(p->text(QStringLiteral("BWyr")));
            } catch (const shell::CatalogueRefusal& refusal) {
                shell::ui::showRefusal(this, refusal);
            }
        },
        [this] { reload(std::nullopt); });
    showCurrent();
}

void TFoAsort::ButParamClick()
{
    TFoParamFakt dialog(program_.state().CompanyFolder, this);
    dialog.exec();
    // The parameters are reread after the dialog closes, whether it was accepted or not.
    parameters_ = readInvoicingParameters(program_.state().CompanyFolder).parameters;
}

void TFoAsort::ButOKClick()
{
    const std::optional<store::Record> p = current();
    if (!p)
        return;
    // Only a current row can be picked; productSelection builds the value that selected() returns.
    selected_ = productSelection(*p);
    accept();
}

void TFoAsort::reject()
{
    // QDialog routes Escape through reject(), so a cancelled run always leaves selected() empty.
    selected_.reset();
    QDialog::reject();
}

} // namespace invoices::ui
