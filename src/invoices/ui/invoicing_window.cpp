/*
 * Implements the invoice list window TFoFakt, a non-modal dialog deleted on close and kept as at
 * most one instance. The invoices are shown in a paged grid whose InvoiceGridModel reads through
 * the cursor of an InvoiceListView. Below it, tabs show the current invoice's items, payment
 * terms, totals per VAT rate, payer, buyer and product statistics. The first show opens the view
 * in issue-date order on the last invoice, reads the invoicing parameters and fills the
 * issuing-person list. Each change of the current row goes to showCurrent, which reads that
 * invoice's details again. Searching, adding, changing and deleting all end in reload(), which
 * puts the grid on the affected row. Saving, deleting, choosing a contractor and showing the
 * printout go through function members set in the constructor.
 */
#include "invoices/ui/invoicing_window.h"

#include "invoices/invoice_details.h"
#include "invoices/invoice_numbers.h"
#include "invoices/invoice_posting.h"
#include "invoices/phrases.h"
#include "invoices/products.h"
#include "invoices/ui/contractor_pages.h"
#include "invoices/ui/invoice_editor.h"
#include "invoices/ui/invoice_grid_cells.h"
#include "invoices/ui/invoice_grid_model.h"
#include "invoices/ui/invoice_print_dialog.h"
#include "invoices/ui/invoicing_parameters_dialog.h"
#include "invoices/ui/product_statistics_pages.h"
#include "ledger/ui/ledger_grid_model.h"
#include "ledger/ui/ledger_pickers.h"
#include "shell/amount_format.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace invoices::ui {

using catalogues::ContractorOrder;
using shell::ui::messages;

namespace {

const QString ErrorCaption = QStringLiteral("Błąd");
const QString Caution = QStringLiteral("UWAGA !!!");

// Sizes each column to at least its header caption's hint, so that no caption is cut off.
QTableWidget* detailGrid(QWidget* parent, const QString& name, const QStringList& captions)
{
    auto* grid = new QTableWidget(0, static_cast<int>(captions.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(captions);
    shell::ui::setUpGrid(grid);
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < grid->columnCount(); ++column)
        header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    return grid;
}

// The labels are read-only but selectable. Amount labels are right-aligned and wide enough for the
// largest grouped amount sample, "-99 999 999,99 ".
QLabel* valueLabel(QWidget* parent, const QString& name, bool amount)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (amount) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-99 999 999,99 ")));
    }
    return label;
}

// The buttons take no focus, so clicking one leaves the keyboard focus in the grid. The tooltip
// falls back to the caption when no hint is given.
QPushButton* barButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint = {})
{
    QPushButton* b = shell::ui::button(parent, name, caption, hint.isEmpty() ? caption : hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The issuing persons as the drop-down lists them: sorted, letter case and Polish letters in
// their dictionary order.
QStringList sortedIssuers(QStringList issuers)
{
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps names that the collator holds equal, such as "ab" and "AB", in the order
    // in which they came.
    std::stable_sort(issuers.begin(), issuers.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return issuers;
}

} // namespace

// The QPointer becomes null once the deleted-on-close window is destroyed, so the next open()
// builds a new one.
QPointer<TFoFakt> TFoFakt::instance_;

TFoFakt::TFoFakt(shell::Program& program, QWidget* parent)
    : QDialog(parent), program_(program), model_(new InvoiceGridModel(this))
{
    setObjectName(QStringLiteral("TFoFakt"));
    setWindowTitle(InvoiceListCaption);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);

    // The speed bar: the search, then the issuing person, then the actions.
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Szukaj"), this));
    WyborIndeksu = new QComboBox(this);
    WyborIndeksu->setObjectName(QStringLiteral("WyborIndeksu"));
    for (const InvoiceOrder& order : invoiceOrders())
        WyborIndeksu->addItem(order.item);
    search->addWidget(WyborIndeksu);
    SzukajID = shell::ui::upperEdit(this, QStringLiteral("SzukajID"), SeriesWidth);
    SzukajID->setToolTip(QStringLiteral("ID"));
    // Fits three wide letters plus a margin, enough for the series.
    SzukajID->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    SzukajNr = shell::ui::textEdit(this, QStringLiteral("SzukajNr"), 7);
    SzukajNr->setToolTip(QStringLiteral("Nr"));
    // Accepts only whole numbers from 0 to NumberCeiling.
    SzukajNr->setValidator(new QIntValidator(0, NumberCeiling, SzukajNr));
    shell::ui::fitDigits(SzukajNr, 8);
    SzukajData = new shell::ui::DateField(this, QStringLiteral("SzukajData"), shell::ui::DateField::Kind::Required);
    SzukajSymbol = shell::ui::upperEdit(this, QStringLiteral("SzukajSymbol"), SymbolWidth);
    SzukajSymbolButton = shell::ui::pickerButton(this, QStringLiteral("SzukajSymbolButton"));
    ButSzukaj = shell::ui::button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"), QStringLiteral("Szukaj"));
    for (QWidget* w : std::initializer_list<QWidget*>{SzukajID, SzukajNr, SzukajData, SzukajSymbol,
                                                      SzukajSymbolButton, ButSzukaj})
        search->addWidget(w);
    search->addStretch(1);
    search->addWidget(new QLabel(QStringLiteral("Wystawia:"), this));
    Wystawia = new QComboBox(this);
    Wystawia->setObjectName(QStringLiteral("Wystawia"));
    Wystawia->setEditable(true);
    // With NoInsert a name typed and confirmed with Enter is not added to the drop-down list. The
    // list changes only through the remember and forget buttons.
    Wystawia->setInsertPolicy(QComboBox::NoInsert);
    Wystawia->lineEdit()->setMaxLength(IssuerWidth);
    Wystawia->setMinimumWidth(fontMetrics().averageCharWidth() * (IssuerWidth + 6));
    search->addWidget(Wystawia);
    ButZapamietaj = barButton(this, QStringLiteral("ButZapamietaj"), QStringLiteral("Zapamiętaj na liście osób wystawiających"));
    ButZapomnij = barButton(this, QStringLiteral("ButZapomnij"), QStringLiteral("Usuń z listy osób wystawiających"));
    top->addLayout(search);

    auto* actions = new QHBoxLayout;
    ButDopisz = barButton(this, QStringLiteral("ButDopisz"), QStringLiteral("Dopisanie faktury"),
                          QStringLiteral("Dopisanie faktury (klawisz INSERT)"));
    ButZmien = barButton(this, QStringLiteral("ButZmien"), QStringLiteral("Zmiana faktury"),
                         QStringLiteral("Zmiana faktury (klawisz SPACE)"));
    ButUsun = barButton(this, QStringLiteral("ButUsun"), QStringLiteral("Usunięcie faktury"),
                        QStringLiteral("Usunięcie faktury (klawisz DELETE)"));
    ButParam = barButton(this, QStringLiteral("ButParam"), InvoicingParametersCaption);
    ButWydruk = barButton(this, QStringLiteral("ButWydruk"), QStringLiteral("Pokaż wydruk faktury"));
    for (QPushButton* b : {ButDopisz, ButZmien, ButUsun, ButParam, ButWydruk})
        actions->addWidget(b);
    actions->addStretch(1);
    // The issuing persons' buttons stand under "Wystawia:".
    actions->addWidget(ButZapamietaj);
    actions->addWidget(ButZapomnij);
    top->addLayout(actions);

    top->addWidget(new QLabel(QStringLiteral("Faktury"), this));
    DBFaktury = new QTableView(this);
    DBFaktury->setObjectName(QStringLiteral("DBFaktury"));
    DBFaktury->setModel(model_);
    shell::ui::setUpGrid(DBFaktury);
    QHeaderView* header = DBFaktury->horizontalHeader();
    for (int column = 0; column < model_->columnCount(); ++column)
        header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    // The payer and buyer columns get 16 average characters each.
    for (const char* wide : {"BODB", "BPLA", "BPLANIP"})
        header->resizeSection(static_cast<int>(InvoiceGridModel::fields().indexOf(QString::fromLatin1(wide))),
                              fontMetrics().averageCharWidth() * 16);
    // Keeps at least seven rows of invoices visible, plus the header and the frame.
    DBFaktury->setMinimumHeight(header->sizeHint().height() + 7 * DBFaktury->verticalHeader()->defaultSectionSize() +
                                2 * DBFaktury->frameWidth());
    // The invoice grid takes 3 parts of the extra height and the tabs take 2.
    top->addWidget(DBFaktury, 3);

    Strony = new QTabWidget(this);
    Strony->setObjectName(QStringLiteral("Strony"));
    Strony->addTab(buildItemsPage(), QStringLiteral("Pozycje i płatności"));
    Strony->addTab(buildInvoicePage(), QStringLiteral("Więcej o fakturze"));
    // Only the payer page gets a notice for a missing contractor; the buyer page gets an empty
    // one.
    Platnik = new ContractorPages(QStringLiteral("Platnik"), MissingPayerNotice, Strony);
    Strony->addTab(Platnik, QStringLiteral("Więcej o płatniku"));
    Odbiorca = new ContractorPages(QStringLiteral("Odbiorca"), QString(), Strony);
    Strony->addTab(Odbiorca, QStringLiteral("Więcej o odbiorcy"));
    Asortyment = new ProductStatisticsPages(Strony);
    Strony->addTab(Asortyment, QStringLiteral("Więcej o asortymencie z pozycji"));
    shell::ui::turnPagesWithKeys(Strony);
    top->addWidget(Strony, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButPokaz = shell::ui::button(this, QStringLiteral("ButPokaz"), QStringLiteral("&Pokaż fakturę"));
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    buttons->addWidget(ButPokaz);
    buttons->addWidget(ButOK);
    top->addLayout(buttons);
    resize(1300, 690);

    // Insert, Space and Delete in each of the three grids add, change or delete an invoice, as the
    // action buttons' hints say.
    for (QWidget* grid : std::initializer_list<QWidget*>{DBFaktury, DBPozycje, DBPlatnosci})
        shell::ui::installBrowserKeys(grid, [this] { ButDopiszClick(); }, [this] { ButZmienClick(); },
                                      [this] { ButUsunClick(); });
    connect(DBFaktury, &QTableView::doubleClicked, this, &TFoFakt::ButZmienClick);
    connect(DBPozycje, &QTableWidget::cellDoubleClicked, this, &TFoFakt::ButZmienClick);
    connect(DBPlatnosci, &QTableWidget::cellDoubleClicked, this, &TFoFakt::ButZmienClick);
    // Moving onto row 0 with the keys does not change a scroll bar that is already at its minimum,
    // so the earlier page is fetched here directly. The details are shown after that.
    connect(DBFaktury->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
        if (now.row() == 0 && model_->canFetchBefore())
            scrolled(DBFaktury->verticalScrollBar()->minimum());
        showCurrent();
    });
    // A reset may leave the current row number unchanged, which raises no currentRowChanged, so
    // the details are shown again here.
    connect(model_, &QAbstractItemModel::modelReset, this, &TFoFakt::showCurrent);
    connect(DBFaktury->verticalScrollBar(), &QScrollBar::valueChanged, this, &TFoFakt::scrolled);
    connect(DBPozycje, &QTableWidget::currentCellChanged, this, &TFoFakt::showCurrentItem);

    connect(WyborIndeksu, &QComboBox::activated, this, &TFoFakt::WyborIndeksuChange);
    connect(ButSzukaj, &QPushButton::clicked, this, &TFoFakt::ButSzukajClick);
    for (QWidget* field : std::initializer_list<QWidget*>{SzukajID, SzukajNr, SzukajData})
        shell::ui::onEnter(field, [this] { ButSzukajClick(); });
    shell::ui::onEnter(SzukajSymbol, [this] {
        SzukajSymbolExit();
        ButSzukajClick();
    });
    SzukajSymbol->installEventFilter(this);
    // Enter after typing the issuing person goes back to the grid rather than closing the list.
    shell::ui::onEnter(Wystawia->lineEdit(), [this] { focusGrid(); });
    connect(SzukajSymbolButton, &QToolButton::clicked, this, &TFoFakt::SzukajSymbolButtonClick);
    connect(ButZapamietaj, &QPushButton::clicked, this, &TFoFakt::ButZapamietajClick);
    connect(ButZapomnij, &QPushButton::clicked, this, &TFoFakt::ButZapomnijClick);
    connect(ButDopisz, &QPushButton::clicked, this, &TFoFakt::ButDopiszClick);
    connect(ButZmien, &QPushButton::clicked, this, &TFoFakt::ButZmienClick);
    connect(ButUsun, &QPushButton::clicked, this, &TFoFakt::ButUsunClick);
    connect(ButParam, &QPushButton::clicked, this, &TFoFakt::ButParamClick);
    connect(ButWydruk, &QPushButton::clicked, this, &TFoFakt::ButWydrukClick);
    connect(ButPokaz, &QPushButton::clicked, this, &TFoFakt::ButWydrukClick);
    connect(ButOK, &QPushButton::clicked, this, &TFoFakt::ButOKClick);

    // By default the contractor picker of the ledger is used, with this window as the parent.
    chooseContractor = [this](ContractorOrder order, const QString& text) {
        return ledger::ui::pickContractor(program_, this, order, text);
    };
    saveInvoice = [this](const InvoiceDraft& draft, EditorMode mode) {
        // The issue details are made from the invoicing parameters and from the "Wystawia:" text
        // at the moment of saving, not at the moment the editor opened.
        invoices::saveInvoice(program_, draft, mode, issueDetails(parameters_, Wystawia->currentText()));
    };
    deleteInvoice = [this](const InvoiceNumber& number) { invoices::deleteInvoice(program_, number); };
    // The print dialog outlives the list: it belongs to the window the list belongs to.
    showPrintout = [this](const InvoiceNumber& number) {
        // The print dialog gets the current "Wystawia:" text as its issuer box.
        TParQRFakt::open(program_, number, Wystawia->currentText(), parentWidget() ? parentWidget() : this);
    };
}

TFoFakt::~TFoFakt()
{
    // The model is a child object and is deleted only by the QObject destructor, after view_ and
    // its cursor are already gone. For this reason it is detached from the cursor first.
    model_->setCursor(nullptr);
}

// Builds the window only when none exists, so the parent counts only then. In every case the
// window is shown, raised and activated.
TFoFakt* TFoFakt::open(shell::Program& program, QWidget* parent)
{
    if (!instance_)
        instance_ = new TFoFakt(program, parent);
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
    return instance_.data();
}

// Closing also deletes the window, because of WA_DeleteOnClose.
void TFoFakt::closeCurrent()
{
    if (instance_)
        instance_->close();
}

QWidget* TFoFakt::buildItemsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);

    auto* itemsSide = new QVBoxLayout;
    itemsSide->addWidget(new QLabel(QStringLiteral("Pozycje"), page));
    DBPozycje = detailGrid(page, QStringLiteral("DBPozycje"),
                           {QStringLiteral("Symbol"), QStringLiteral("J.m."), QStringLiteral("Ilość"),
                            QStringLiteral("Cena netto"), QStringLiteral("Wartość netto"), QStringLiteral("% VAT"),
                            QStringLiteral("Wartość VAT"), QStringLiteral("Cena brutto"), QStringLiteral("Wartość brutto"),
                            QStringLiteral("SWW/PKWiU"), QStringLiteral("Wylicz cenę ?")});
    // Every column wide enough for what it shows, so that the eleven fit without scrolling.
    const int digit = fontMetrics().averageCharWidth();
    // Holds the minimum widths in average characters, one per caption in the same order. A new
    // column needs its own entry here, since the array is indexed by column.
    const int widths[] = {14, 4, 8, 11, 12, 5, 11, 11, 12, 14, 4};
    for (int column = 0; column < DBPozycje->columnCount(); ++column)
        DBPozycje->horizontalHeader()->resizeSection(
            column, std::max(DBPozycje->horizontalHeader()->sectionSizeHint(column), widths[column] * digit));
    // Keeps at least four item rows visible.
    DBPozycje->setMinimumHeight(DBPozycje->horizontalHeader()->sizeHint().height() +
                                4 * DBPozycje->verticalHeader()->defaultSectionSize() + 2 * DBPozycje->frameWidth());
    itemsSide->addWidget(DBPozycje, 1);
    PozycjaOpis = new QPlainTextEdit(page);
    PozycjaOpis->setObjectName(QStringLiteral("PozycjaOpis"));
    PozycjaOpis->setReadOnly(true);
    PozycjaOpis->setTabChangesFocus(true);
    // Sized for two lines of the item's description.
    PozycjaOpis->setFixedHeight(fontMetrics().lineSpacing() * 2 + 12);
    itemsSide->addWidget(PozycjaOpis);
    layout->addLayout(itemsSide, 3);

    auto* termsSide = new QVBoxLayout;
    termsSide->addWidget(new QLabel(QStringLiteral("Warunki płatności faktury"), page));
    DBPlatnosci = detailGrid(page, QStringLiteral("DBPlatnosci"),
                             {QStringLiteral("Do dnia"), QStringLiteral("Sposób"), QStringLiteral("Wartość")});
    // Fits the date and amount columns to sample texts of the widest values.
    shell::ui::fitColumnTo(DBPlatnosci, 0, QStringLiteral("88.88.8888"));
    shell::ui::fitColumnTo(DBPlatnosci, 2, QStringLiteral("9 999 999,99"));
    termsSide->addWidget(DBPlatnosci, 1);
    auto* totals = new QGridLayout;
    // Pairs each caption with the member that receives its label. The object names are taken from
    // a list by the same row index, so the two orders must match.
    const std::pair<QString, QLabel**> rows[] = {{QStringLiteral("Wartość faktury:"), &WartoscFaktury},
                                                 {QStringLiteral("Zapłacono:"), &Zaplacono},
                                                 {QStringLiteral("Pozostało do zapłaty:"), &Pozostalo}};
    int row = 0;
    for (const auto& [caption, target] : rows) {
        totals->addWidget(new QLabel(caption, page), row, 0);
        *target = valueLabel(page, QStringList{QStringLiteral("WartoscFaktury"), QStringLiteral("Zaplacono"),
                                               QStringLiteral("Pozostalo")}[row],
                             true);
        totals->addWidget(*target, row, 1);
        ++row;
    }
    termsSide->addLayout(totals);
    layout->addLayout(termsSide, 1);
    return page;
}

QWidget* TFoFakt::buildInvoicePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* fields = new QGridLayout;
    // Registers each label under its field name. showCurrent fills each one from the invoice field
    // of that name, except "Formulka", which gets the phrase text.
    const auto detail = [&](const QString& field) {
        QLabel* label = valueLabel(page, QStringLiteral("invoice:") + field, false);
        invoiceDetails_[field] = label;
        return label;
    };
    int row = 0;
    fields->addWidget(new QLabel(QStringLiteral("Kod, opis zdarzenia:"), page), row, 0);
    auto* event = new QHBoxLayout;
    QLabel* code = detail(QStringLiteral("BZDARZ"));
    code->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    event->addWidget(code);
    event->addWidget(detail(QStringLiteral("BZDARZOPIS")), 1);
    fields->addLayout(event, row++, 1);
    DrukowacOpis = new QCheckBox(QStringLiteral("Drukować na fakturze ?"), page);
    DrukowacOpis->setObjectName(QStringLiteral("DrukowacOpis"));
    // The check box only shows the invoice's flag and cannot be changed here.
    DrukowacOpis->setEnabled(false);
    fields->addWidget(DrukowacOpis, row++, 1);
    fields->addWidget(new QLabel(QStringLiteral("Sposób dostawy:"), page), row, 0);
    fields->addWidget(detail(QStringLiteral("BTRANS")), row++, 1);
    fields->addWidget(new QLabel(QStringLiteral("Formułka:"), page), row, 0);
    auto* phrase = new QHBoxLayout;
    QLabel* phraseSymbol = detail(QStringLiteral("BFORM"));
    phraseSymbol->setMinimumWidth(fontMetrics().averageCharWidth() * 8);
    phrase->addWidget(phraseSymbol);
    QLabel* phraseText = detail(QStringLiteral("Formulka"));
    phraseText->setWordWrap(true);
    phrase->addWidget(phraseText, 1);
    fields->addLayout(phrase, row++, 1);
    fields->addWidget(new QLabel(QStringLiteral("Zamówienie:"), page), row, 0);
    QLabel* order = detail(QStringLiteral("BZAM"));
    order->setWordWrap(true);
    fields->addWidget(order, row++, 1);
    fields->addWidget(new QLabel(QStringLiteral("Ksiegowano do kol.:"), page), row, 0);
    QLabel* column = detail(QStringLiteral("BDOKOL"));
    column->setFixedWidth(fontMetrics().averageCharWidth() * 6);
    fields->addWidget(column, row++, 1, Qt::AlignLeft);
    fields->setRowStretch(row, 1);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields, 3);

    SumyStawek = detailGrid(page, QStringLiteral("SumyStawek"),
                            {QStringLiteral("% VAT"), QStringLiteral("Suma netto"), QStringLiteral("Suma VAT")});
    // Gives one row per rate and one more for the totals row.
    SumyStawek->setRowCount(RateRows + 1);
    SumyStawek->setFocusPolicy(Qt::NoFocus);
    SumyStawek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SumyStawek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int amountWidth = fontMetrics().horizontalAdvance(QStringLiteral("-99 999 999,99 ")) + 8;
    SumyStawek->horizontalHeader()->resizeSection(1, amountWidth);
    SumyStawek->horizontalHeader()->resizeSection(2, amountWidth);
    // The height holds exactly the header and every row, so that with the scroll bars off nothing
    // is hidden.
    SumyStawek->setFixedHeight(SumyStawek->horizontalHeader()->sizeHint().height() +
                               (RateRows + 1) * SumyStawek->verticalHeader()->defaultSectionSize() +
                               2 * SumyStawek->frameWidth());
    SumyStawek->setMinimumWidth(SumyStawek->horizontalHeader()->length() + 2 * SumyStawek->frameWidth());
    layout->addWidget(SumyStawek, 0, Qt::AlignTop);
    return page;
}

// Returns nullptr for a field that has no label.
QLabel* TFoFakt::invoiceDetail(const QString& field) const
{
    const auto it = invoiceDetails_.find(field);
    return it == invoiceDetails_.end() ? nullptr : it->second;
}

// ---- opening ------------------------------------------------------------------------------------

void TFoFakt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The setup runs only for the first show event of this window; later show events skip it.
    if (opened_)
        return;
    opened_ = true;
    // The rows of totals are labelled with the rate list, then "RAZEM".
    const QStringList rates = program_.lists().InvoiceVatRateList;
    // value() gives an empty caption when the rate list has fewer entries than RateRows.
    for (int r = 0; r < RateRows; ++r)
        SumyStawek->setItem(r, 0, gridCell(rates.value(r).trimmed()));
    SumyStawek->setItem(RateRows, 0, gridCell(TotalRowCaption));
    // When the view cannot be opened, view_ stays empty and the window still shows. Searching,
    // adding and reacting to activation then do nothing.
    try {
        view_ = std::make_unique<InvoiceListView>(program_);
        model_->setCursor(&view_->cursor());
    } catch (const store::StoreError& e) {
        showError(e.message());
        view_.reset();
    }
    // setCurrentIndex does not emit activated, so WyborIndeksuChange is called explicitly further
    // down.
    WyborIndeksu->setCurrentIndex(IssueDateOrder);
    SzukajData->setDate(QDate::currentDate());
    // The page size is set before the first reload, so the first page fills the grid.
    fitPageToGrid();
    try {
        if (view_)
            view_->setOrder(IssueDateOrder);
    } catch (const store::StoreError& e) {
        showError(e.message());
    }
    WyborIndeksuChange(); // the order's search field
    // No row given means the model's fallback, the last invoice.
    reload(std::nullopt); // the last invoice

    // When the parameters file is missing, this shows the modal parameters dialog before the list
    // is usable.
    readParameters();
    Wystawia->setEditText(parameters_.Wystawia);
    const QString folder = program_.state().CompanyFolder;
    // A missing issuer list is created holding only the issuer from the parameters. If the write
    // fails, the list is still read, and it may then be empty.
    if (!QFile::exists(issuerListPath(folder))) {
        const QString failed = writeIssuerList(folder, {Wystawia->currentText()});
        if (!failed.isEmpty())
            showError(failed);
    }
    fillIssuers(readIssuerList(folder));
    shell::ui::fitColumnsToContents(DBFaktury);
    focusGrid();
}

// When the parameters file is missing, the parameters dialog runs first; showing it creates the
// file. The file is read afterwards whether the user saved or cancelled.
void TFoFakt::readParameters()
{
    const QString folder = program_.state().CompanyFolder;
    if (!QFile::exists(invoicingParametersPath(folder))) {
        TFoParamFakt dialog(folder, this); // creates the file
        dialog.exec();
    }
    parameters_ = readInvoicingParameters(folder).parameters;
}

// clear() would also empty the edit text of the editable combo, so the typed issuer is saved and
// put back.
void TFoFakt::fillIssuers(const QStringList& issuers)
{
    const QString text = Wystawia->currentText();
    Wystawia->clear();
    Wystawia->addItems(sortedIssuers(issuers));
    Wystawia->setEditText(text);
}

// ---- the grid -----------------------------------------------------------------------------------

void TFoFakt::fitPageToGrid()
{
    // The max with 1 guards against dividing by zero. For example, a 200-pixel viewport with
    // 25-pixel rows gives 200/25+1 = 9 rows per page. Any result below 8 is raised to 8.
    const int rowHeight = std::max(DBFaktury->verticalHeader()->defaultSectionSize(), 1);
    model_->setPageRows(std::max(DBFaktury->viewport()->height() / rowHeight + 1, 8));
}

void TFoFakt::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPageToGrid();
}

// If reading fails, row stays -1, and standOn then only shows the details of whatever row is
// current.
void TFoFakt::reload(std::optional<int64_t> rowId)
{
    int row = -1;
    try {
        row = model_->reloadAt(rowId, InvoiceGridModel::Fallback::Last);
    } catch (const store::StoreError& e) {
        showError(e.message());
    }
    standOn(row);
}

void TFoFakt::standOn(int row)
{
    // No usable row, or the same row, raises no currentRowChanged, so the details are shown
    // directly.
    if (row < 0 || DBFaktury->currentIndex().row() == row) {
        showCurrent();
        return;
    }
    DBFaktury->setCurrentIndex(model_->index(row, 0)); // the details follow the new row
    DBFaktury->scrollTo(model_->index(row, 0));
}

// Scrolled to the top of what is read: the page before it is read, and the grid keeps showing
// the rows it showed.
void TFoFakt::scrolled(int value)
{
    // Fetches only at the very top and only while there are rows before the ones already read.
    if (value != DBFaktury->verticalScrollBar()->minimum() || !model_->canFetchBefore())
        return;
    const int added = model_->fetchBefore();
    // The new rows are inserted above the current ones. For example, 20 added rows move the value
    // from 0 to 20, which keeps the same invoices in view.
    if (added > 0)
        DBFaktury->verticalScrollBar()->setValue(DBFaktury->verticalScrollBar()->value() + added);
}

std::optional<store::Record> TFoFakt::currentInvoice() const
{
    // Copies the record, so it stays valid after the model reloads. There is no record when no row
    // is current.
    const store::Record* r = model_->entry(DBFaktury->currentIndex().row());
    return r ? std::optional<store::Record>(*r) : std::nullopt;
}

// Reads the items, the payment terms, both contractors and the phrase for the current invoice. On
// a store error it shows what was read before the failure and leaves the rest empty. shownRowId_
// becomes 0 when no invoice is current.
void TFoFakt::showCurrent()
{
    const std::optional<store::Record> invoice = currentInvoice();
    const int64_t rowId = invoice ? invoice->rowId() : 0;
    items_.clear();
    std::vector<store::Record> terms;
    std::optional<store::Record> payer, buyer;
    QString phrase;
    if (invoice) {
        try {
            const InvoiceNumber number = invoiceKeyOf(*invoice);
            items_ = readInvoiceItems(program_, number);
            terms = readPaymentTerms(program_, number);
            payer = invoiceContractor(program_, invoice->text(QStringLiteral("BPLA")));
            buyer = invoiceContractor(program_, invoice->text(QStringLiteral("BODB")));
            if (const std::optional<Phrase> p = Phrases(program_).find(invoice->text(QStringLiteral("BFORM"))))
                phrase = p->text;
        } catch (const store::StoreError& e) {
            showError(e.message());
        }
    }
    shownRowId_ = rowId;

    {
        // Blocks the grid's signals while it is refilled, so showCurrentItem runs once, after the
        // block, rather than once for each cell change.
        const QSignalBlocker block(DBPozycje);
        std::vector<InvoiceItem> items;
        for (const store::Record& r : items_)
            items.push_back(itemFromRecord(r));
        showInvoiceItems(DBPozycje, items);
        // Row -1 leaves no item current when the invoice has no items.
        DBPozycje->setCurrentCell(items_.empty() ? -1 : 0, 0);
    }
    showCurrentItem();

    DBPlatnosci->setRowCount(static_cast<int>(terms.size()));
    for (int r = 0; r < static_cast<int>(terms.size()); ++r) {
        const PaymentTerm t = termFromRecord(terms[size_t(r)]);
        DBPlatnosci->setItem(r, 0, gridCell(shell::DateText(t.DatPlat)));
        DBPlatnosci->setItem(r, 1, gridCell(t.Zaplat));
        DBPlatnosci->setItem(r, 2, gridCell(shell::groupedAmount(t.WarPlat), true));
    }
    DBPlatnosci->setCurrentCell(terms.empty() ? -1 : 0, 0);

    // Amounts are empty when no invoice is current, so every total and rate cell is cleared.
    const auto amount = [&](const char* field) {
        return invoice ? shell::groupedAmount(invoice->money(QString::fromLatin1(field))) : QString();
    };
    WartoscFaktury->setText(amount("BWARTbrut"));
    Zaplacono->setText(amount("BZAPLAT"));
    Pozostalo->setText(amount("BDoZap"));

    for (const auto& [field, label] : invoiceDetails_)
        label->setText(!invoice                                   ? QString()
                       : field == QLatin1String("Formulka")        ? phrase
                                                                  : invoice->text(field));
    DrukowacOpis->setChecked(invoice && invoice->boolean(QStringLiteral("BZDARZOPISDRUK")));
    // Gives the net and VAT field of each totals row, in the order of the rate captions set in
    // showEvent. The last pair holds the invoice totals for the "RAZEM" row.
    const char* rateFields[RateRows + 1][2] = {{"Bnet22", "Bvat22"}, {"Bnet7", "Bvat7"}, {"Bnet0", "Bzero"},
                                               {"BnetZW", "Bzero"},  {"BnetA", "BvatA"}, {"BnetB", "BvatB"},
                                               {"BWARTnet", "BWARTvat"}};
    for (int r = 0; r <= RateRows; ++r) {
        SumyStawek->setItem(r, 1, gridCell(amount(rateFields[r][0]), true));
        SumyStawek->setItem(r, 2, gridCell(amount(rateFields[r][1]), true));
    }

    // Without an invoice, the contractor pages are cleared and not filled.
    if (!invoice) {
        Platnik->clearAll();
        Odbiorca->clearAll();
        return;
    }
    // The invoice's own copy of the contractor's data is built from fields named by prefix plus
    // suffix; for example, "BPLA" reads "BPLA", "BPLANIP", "BPLANAZWA", "BPLANAZWA2" and
    // "BPLAADRES".
    const auto own = [&](const char* prefix) {
        const QString p = QString::fromLatin1(prefix);
        return ContractorPages::OwnData{invoice->text(p), invoice->text(p + QStringLiteral("NIP")),
                                        invoice->text(p + QStringLiteral("NAZWA")),
                                        invoice->text(p + QStringLiteral("NAZWA2")),
                                        invoice->text(p + QStringLiteral("ADRES"))};
    };
    Platnik->showContractor(payer, own("BPLA"));
    Odbiorca->showContractor(buyer, own("BODB"));
}

// Accepts only a row inside items_. The product is looked up by the item's "BIDENT". When there is
// no item or the lookup fails, the statistics page is given no product.
void TFoFakt::showCurrentItem()
{
    const int row = DBPozycje->currentRow();
    const store::Record* item = row >= 0 && row < static_cast<int>(items_.size()) ? &items_[size_t(row)] : nullptr;
    PozycjaOpis->setPlainText(item ? item->text(QStringLiteral("BNAZ")) : QString());
    std::optional<store::Record> product;
    if (item) {
        try {
            product = Products(program_).find(item->text(QStringLiteral("BIDENT")));
        } catch (const store::StoreError& e) {
            showError(e.message());
        }
    }
    Asortyment->showProduct(product);
}

void TFoFakt::showError(const QString& text)
{
    messages().error(this, ErrorCaption, text);
}

void TFoFakt::focusGrid()
{
    DBFaktury->setFocus();
}

// Reacts only when this window becomes active and a view is open.
void TFoFakt::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && view_) {
        // Another window (the registers) or another program may have changed the invoices.
        bool stale = true;
        try {
            // If the staleness check itself fails, stale stays true and the grid is reloaded
            // anyway.
            stale = model_->isStale();
        } catch (const store::StoreError&) {
        }
        if (stale) {
            const std::optional<store::Record> invoice = currentInvoice();
            // The reload keeps the grid on the same invoice, found by its row id.
            reload(invoice ? std::optional<int64_t>(invoice->rowId()) : std::nullopt);
        }
    }
}

// ---- searching ----------------------------------------------------------------------------------

void TFoFakt::WyborIndeksuChange()
{
    // Treats an empty combo index of -1 as the first order.
    const int choice = std::max(WyborIndeksu->currentIndex(), 0);
    // Hides all search fields first, then shows only those that the chosen order searches by.
    for (QWidget* w : std::initializer_list<QWidget*>{SzukajID, SzukajNr, SzukajData, SzukajSymbol, SzukajSymbolButton})
        w->hide();
    switch (invoiceOrders()[static_cast<size_t>(choice)].search) {
    case InvoiceSearchField::Number:
        SzukajID->show();
        SzukajNr->show();
        break;
    case InvoiceSearchField::Date: SzukajData->show(); break;
    case InvoiceSearchField::Symbol:
        SzukajSymbol->show();
        SzukajSymbolButton->show();
        break;
    }
    // Without a view, or when the order is unchanged, only the search fields are switched.
    if (!view_ || view_->order() == choice)
        return;
    // The grid stays on the invoice it stood on, now in the new order.
    const std::optional<store::Record> invoice = currentInvoice();
    try {
        view_->setOrder(choice);
    } catch (const store::StoreError& e) {
        showError(e.message());
    }
    reload(invoice ? std::optional<int64_t>(invoice->rowId()) : std::nullopt);
}

// Searches by the view's own search field, which follows the order it actually has. An empty
// number field gives 0 through toInt. A failed search reloads with no row, which puts the grid on
// the last invoice.
void TFoFakt::ButSzukajClick()
{
    if (!view_)
        return;
    std::optional<store::Record> found;
    try {
        switch (view_->searchField()) {
        case InvoiceSearchField::Number:
            found = view_->searchNumber({SzukajID->text().trimmed(), SzukajNr->text().toInt()});
            break;
        case InvoiceSearchField::Date:
            // Stops here, with no reload, when a date field holds an invalid date.
            if (!shell::ui::checkDateFields(this))
                return;
            found = view_->searchDate(SzukajData->date());
            break;
        case InvoiceSearchField::Symbol: found = view_->searchSymbol(SzukajSymbol->text().trimmed()); break;
        }
    } catch (const store::StoreError& e) {
        showError(e.message());
    }
    reload(found ? std::optional<int64_t>(found->rowId()) : std::nullopt);
    focusGrid();
}

// Does nothing for an empty symbol. A changed symbol is resolved to a contractor, and the picker
// opens for it when needed.
void TFoFakt::SzukajSymbolExit()
{
    const QString text = SzukajSymbol->text();
    if (text.trimmed().isEmpty())
        return;
    if (SzukajSymbol->isModified()) {
        // Cleared before the lookup, so a focus change during the picker cannot resolve the same
        // text a second time.
        SzukajSymbol->setModified(false);
        std::optional<catalogues::SelectedContractor> chosen;
        try {
            chosen = ledger::ui::typedContractor(program_, ContractorOrder::Symbol, text, chooseContractor);
        } catch (const store::StoreError& e) {
            showError(e.message());
            return;
        }
        // When no contractor is chosen, the typed text stays as it is.
        if (chosen)
            SzukajSymbol->setText(chosen->symbol);
    }
    ButSzukaj->setFocus();
}

// Clears the modified flag after a choice, so the focus-out that follows does not look the
// contractor up again.
void TFoFakt::SzukajSymbolButtonClick()
{
    if (!chooseContractor)
        return;
    if (const std::optional<catalogues::SelectedContractor> chosen =
            chooseContractor(ContractorOrder::Symbol, SzukajSymbol->text())) {
        SzukajSymbol->setText(chosen->symbol);
        SzukajSymbol->setModified(false);
    }
    ButSzukaj->setFocus();
}

// Focus lost to a popup or to another window does not count as leaving the field, which keeps the
// picker and window switching from resolving the symbol. Hidden windows are ignored.
bool TFoFakt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SzukajSymbol && event->type() == QEvent::FocusOut && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            SzukajSymbolExit();
    }
    return QDialog::eventFilter(watched, event);
}

// ---- issuing persons ----------------------------------------------------------------------------

void TFoFakt::ButZapamietajClick()
{
    // Writes the names listed in the combo together with the current text, then reads the file
    // back, so the list shows what was actually stored.
    const QString folder = program_.state().CompanyFolder;
    QStringList listed;
    for (int i = 0; i < Wystawia->count(); ++i)
        listed << Wystawia->itemText(i);
    const QString failed = writeIssuerList(folder, withIssuer(listed, Wystawia->currentText()));
    if (!failed.isEmpty())
        showError(failed);
    fillIssuers(readIssuerList(folder));
}

// Starts from the file rather than from the combo. The combo is refilled before writing, so it
// drops the name even when the write fails.
void TFoFakt::ButZapomnijClick()
{
    const QString folder = program_.state().CompanyFolder;
    const QStringList remaining = withoutIssuer(readIssuerList(folder), Wystawia->currentText());
    fillIssuers(remaining);
    const QString failed = writeIssuerList(folder, remaining);
    if (!failed.isEmpty())
        showError(failed);
}

// ---- writing, changing, deleting ----------------------------------------------------------------

void TFoFakt::runEditor(InvoiceDraft draft)
{
    // Read before the draft is moved into the editor.
    const EditorMode mode = draft.mode();
    std::optional<InvoiceNumber> saved;
    {
        // The editor lives only in this scope, so it is destroyed before the grid reloads.
        TFoFaktEdit editor(program_, std::move(draft), this);
        if (editor.exec() != QDialog::Accepted) {
            focusGrid();
            return; // a cancelled editor leaves no trace
        }
        const InvoiceDraft& accepted = editor.draft();
        try {
            saveInvoice(accepted, mode);
            // Set only when the save did not throw, so a refused or failed save falls back to the
            // current row.
            saved = accepted.number();
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal);
        } catch (const store::StoreError& e) {
            showError(e.message());
        }
    }
    // For a saved invoice, its row id is read from its header again, which also covers a newly
    // added invoice that is not in the grid yet.
    std::optional<int64_t> at;
    if (saved) {
        try {
            if (const std::optional<store::Record> header = readInvoiceHeader(program_, *saved))
                at = header->rowId();
        } catch (const store::StoreError& e) {
            showError(e.message());
        }
    } else if (const std::optional<store::Record> invoice = currentInvoice()) {
        at = invoice->rowId();
    }
    reload(at); // the statistics of the current item's product are read anew too
    focusGrid();
}

void TFoFakt::ButDopiszClick()
{
    if (!view_)
        return;
    try {
        // Asks for the next number with an empty series. The new draft starts dated today and uses
        // the invoicing parameters and the VAT rate list.
        const int number = InvoiceNumbering(program_).NextInvoiceNumber(QString());
        runEditor(InvoiceDraft::newInvoice(parameters_, number, QDate::currentDate(),
                                           program_.lists().InvoiceVatRateList));
    } catch (const store::StoreError& e) {
        showError(e.message());
    }
}

void TFoFakt::ButZmienClick()
{
    const std::optional<store::Record> invoice = currentInvoice();
    if (!invoice)
        return;
    std::optional<InvoiceDraft> draft;
    try {
        // Builds a draft from the stored invoice. It comes back empty when the invoice no longer
        // exists.
        draft = storedInvoiceDraft(program_, invoiceKeyOf(*invoice), parameters_);
    } catch (const store::StoreError& e) {
        showError(e.message());
        return;
    }
    if (!draft) { // deleted meanwhile (by another program)
        reload(std::nullopt);
        return;
    }
    runEditor(std::move(*draft));
}

void TFoFakt::ButUsunClick()
{
    const std::optional<store::Record> invoice = currentInvoice();
    if (!invoice)
        return;
    if (!messages().askYesNo(this, Caution, DeleteInvoiceQuestion))
        return;
    // The neighbour's row id is taken before the delete. For example, deleting row 3 puts the grid
    // on row 4's invoice, or on row 2's when row 3 was the last row.
    const int row = DBFaktury->currentIndex().row();
    // The grid then stands on the invoice after the deleted one (or before it, at the end).
    std::optional<int64_t> next;
    if (const store::Record* after = model_->entry(row + 1))
        next = after->rowId();
    else if (const store::Record* before = model_->entry(row - 1))
        next = before->rowId();
    try {
        deleteInvoice(invoiceKeyOf(*invoice));
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        // When the delete is refused or fails, the grid stays on the same invoice.
        next = invoice->rowId();
    } catch (const store::StoreError& e) {
        showError(e.message());
        next = invoice->rowId();
    }
    reload(next);
    focusGrid();
}

// Runs the parameters dialog modally, then reads the parameters again whether the user saved or
// cancelled.
void TFoFakt::ButParamClick()
{
    TFoParamFakt dialog(program_.state().CompanyFolder, this);
    dialog.exec();
    parameters_ = readInvoicingParameters(program_.state().CompanyFolder).parameters;
}

// Both "Pokaż wydruk faktury" and "&Pokaż fakturę" lead here. Nothing happens when no invoice is
// current.
void TFoFakt::ButWydrukClick()
{
    const std::optional<store::Record> invoice = currentInvoice();
    if (invoice && showPrintout)
        showPrintout(invoiceKeyOf(*invoice));
}

// Closing also deletes the window, because of WA_DeleteOnClose.
void TFoFakt::ButOKClick()
{
    close();
}

} // namespace invoices::ui
