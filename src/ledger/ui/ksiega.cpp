/*
 * Builds and runs a non-modal ledger browser: a toolbar with a month choice, a sort choice whose
 * matching search input is the only one shown, a grid on a LedgerGridModel with detail labels
 * underneath, and a second tab showing one entry's fields. The LedgerView is opened on the first
 * show and dropped on a non-spontaneous hide, and the model reads through that view's cursor.
 * Every change of month, sort, search or data ends in reload(), which refreshes the model,
 * reselects a row by rowId and refills every detail label through showCurrent(). Insert and modify
 * pass through the TKsiegaEdit dialog and then LedgerOperations, and store errors and catalogue
 * refusals are turned into message boxes instead of propagating.
 */
#include "ledger/ui/ksiega.h"

#include "ledger/ledger_entry.h"
#include "ledger/ui/ksiega_edit.h"
#include "ledger/ui/ledger_grid_model.h"
#include "ledger/ui/ledger_pickers.h"
#include "shell/program.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace ledger::ui {

using shell::ui::installBrowserKeys;
using shell::ui::messages;
using shell::ui::showRefusal;

namespace {

// Creates a toolbar button that takes no focus and never becomes the default, so clicking it
// leaves keyboard focus where it was and ButOK stays the only default button.
QPushButton* toolButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Pads a caption with dots to about 30 characters, with at least two dots. For example, "RAZEM" (5
// characters) gets a space and 25 dots, while a 40-character caption still gets 2.
QString dots(const QString& caption)
{
    return caption + QLatin1Char(' ') + QString(std::max<qsizetype>(2, 30 - caption.size()), QLatin1Char('.'));
}

} // namespace

// Only builds and wires widgets. No ledger data is read here: view_ stays empty until showEvent,
// and the model is parented to this dialog.
TKsiega::TKsiega(shell::Program& program, QWidget* parent)
    : QDialog(parent), program_(program), operations_(program), model_(new LedgerGridModel(this))
{
    setWindowTitle(LedgerBrowserCaption);
    setModal(false);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    bar->addWidget(ComboBox1);
    bar->addWidget(new QLabel(QStringLiteral("Sortuj"), this));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The sort items follow ledgerSortChoices() in order, so a combo index is also an index into
    // that list, which ComboBox2Change and ButSzukClick depend on.
    for (const LedgerSortChoice& choice : ledgerSortChoices())
        ComboBox2->addItem(choice.item);
    bar->addWidget(ComboBox2);

    DateEdit1 = new QDateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit1->setCalendarPopup(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(20);
    ComboEdit1 = new QLineEdit(this);
    ComboEdit1->setObjectName(QStringLiteral("ComboEdit1"));
    ComboEdit1Button = new QToolButton(this);
    ComboEdit1Button->setText(QStringLiteral("..."));
    ComboEdit2 = new QLineEdit(this);
    ComboEdit2->setObjectName(QStringLiteral("ComboEdit2"));
    ComboEdit2Button = new QToolButton(this);
    ComboEdit2Button->setText(QStringLiteral("..."));
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems(program_.lists().PaymentMethodList);
    // All seven search widgets go into the bar, and ComboBox2Change hides every one except the one
    // the current sort searches by.
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, Edit1, ComboEdit1, ComboEdit1Button, ComboEdit2,
                                                      ComboEdit2Button, ComboBox3})
        bar->addWidget(w);
    ButSzuk = toolButton(this, QStringLiteral("ButSzuk"), QStringLiteral("Szukaj"), QString());
    InsertButton = toolButton(this, QStringLiteral("InsertButton"), QStringLiteral("Dopisz"),
                              QStringLiteral("Dopisanie dokumentu (klawisz INSERT)"));
    ModyfikacjaButton = toolButton(this, QStringLiteral("ModyfikacjaButton"), QStringLiteral("Zmień"),
                                   QStringLiteral("Modyfikacja dokumentu (klawisz SPACE)"));
    DeleteButton = toolButton(this, QStringLiteral("DeleteButton"), QStringLiteral("Usuń"),
                              QStringLiteral("Usunięcie dokumentu (klawisz DELETE)"));
    REJSButton = toolButton(this, QStringLiteral("REJSButton"), QStringLiteral("Sprzedaż"),
                            QStringLiteral("Przejście do rejestru sprzedaży VAT"));
    REJZButton = toolButton(this, QStringLiteral("REJZButton"), QStringLiteral("Zakupy"),
                            QStringLiteral("Przejście do rejestru zakupów VAT"));
    WydrukiButton = toolButton(this, QStringLiteral("WydrukiButton"), QStringLiteral("Wydruki"),
                               QStringLiteral("Zestawienia"));
    for (QPushButton* b : {ButSzuk, InsertButton, ModyfikacjaButton, DeleteButton, REJSButton, REJZButton, WydrukiButton})
        bar->addWidget(b);
    bar->addStretch(1);
    top->addLayout(bar);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* gridPage = new QWidget(PageControl1);
    auto* gridLayout = new QVBoxLayout(gridPage);
    DBGrid1 = new QTableView(gridPage);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    // The grid gets the insert, modify and delete handlers in that order, the same ones the
    // buttons call.
    installBrowserKeys(DBGrid1, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); }, [this] { DeleteButtonClick(); });
    gridLayout->addWidget(DBGrid1, 1);

    PageControl2 = new QTabWidget(gridPage);
    auto* documentPage = new QWidget(PageControl2);
    auto* d = new QGridLayout(documentPage);
    d->addWidget(new QLabel(QStringLiteral("Kontrahent:"), documentPage), 0, 0);
    d->addWidget(new QLabel(QStringLiteral("NIP"), documentPage), 0, 1);
    // Each detail label is registered under "grid:FIELD". showCurrent fills it using the text
    // after the colon, so that text must be a field name of the record.
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:RODB")), 0, 2);
    d->addWidget(new QLabel(QStringLiteral("Symbol"), documentPage), 0, 3);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:SODB")), 0, 4);
    d->addWidget(new QLabel(QStringLiteral("Nazwa kontrahenta"), documentPage), 1, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:NAZWA")), 1, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Adres kontrahenta"), documentPage), 2, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:ADRES")), 2, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Opis zdarzenia"), documentPage), 3, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:KONTO")), 3, 1);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:TRESC")), 3, 2, 1, 3);
    d->addWidget(new QLabel(QStringLiteral("Do kolumny"), documentPage), 4, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:DoKol")), 4, 1);
    PageControl2->addTab(documentPage, QStringLiteral("Opis &dowodu księgowego"));

    auto* amountsPage = new QWidget(PageControl2);
    auto* a = new QHBoxLayout(amountsPage);
    // Builds one group box per amount group, with dotted captions, and registers each value label
    // as "grid:" plus its field.
    auto group = [&](const QString& title, const std::vector<std::pair<QString, QString>>& rows) {
        auto* g = new QGroupBox(title, amountsPage);
        auto* l = new QGridLayout(g);
        int row = 0;
        for (const auto& [caption, field] : rows) {
            l->addWidget(new QLabel(dots(caption), g), row, 0);
            l->addWidget(addDetail(g, QStringLiteral("grid:") + field), row, 1);
            ++row;
        }
        a->addWidget(g);
    };
    group(QStringLiteral("Przychody"), {{QStringLiteral("Sprzedaż"), QStringLiteral("SPRZED_WYR")},
                                        {QStringLiteral("Inne przychody"), QStringLiteral("SPRZED_USL")},
                                        {QStringLiteral("RAZEM"), QStringLiteral("SUMA_PRZYCH")}});
    group(QStringLiteral("Zakupy towarów i materiałów"), {{QStringLiteral("Zakupy"), QStringLiteral("TOWARY")},
                                                          {QStringLiteral("Koszty uboczne"), QStringLiteral("UBOCZNE")},
                                                          {QStringLiteral("RAZEM"), QStringLiteral("SUMA_ZAK")}});
    group(QStringLiteral("Koszty"), {{QStringLiteral("Reprezentacja,reklama"), QStringLiteral("REKLAMA")},
                                     {QStringLiteral("Wynagrodzenia"), QStringLiteral("PLACE")},
                                     {QStringLiteral("Pozostałe wydatki"), QStringLiteral("KOSZTY")},
                                     {QStringLiteral("RAZEM"), QStringLiteral("SUMA_KOSZT")}});
    PageControl2->addTab(amountsPage, QStringLiteral("&Księgowane kwoty"));

    auto* otherPage = new QWidget(PageControl2);
    auto* o = new QGridLayout(otherPage);
    o->addWidget(new QLabel(QStringLiteral("Pusta kolumna"), otherPage), 0, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:PUSTA")), 0, 1);
    o->addWidget(new QLabel(QStringLiteral("Uwagi"), otherPage), 1, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:UWAGI")), 1, 1, 1, 3);
    o->addWidget(new QLabel(QStringLiteral("Źródło dowodu"), otherPage), 2, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:Zrodlo")), 2, 1);
    o->addWidget(new QLabel(QStringLiteral("Reszta płatna"), otherPage), 3, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:ZAPLAT_SPO")), 3, 1);
    o->addWidget(new QLabel(QStringLiteral("do dnia"), otherPage), 3, 2);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:ZAPLAT_TER")), 3, 3);
    o->addWidget(new QLabel(QStringLiteral("Zapłacono"), otherPage), 4, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:ZAPLAT_WAR")), 4, 1);
    PageControl2->addTab(otherPage, QStringLiteral("&Inne informacje"));
    gridLayout->addWidget(PageControl2);
    PageControl1->addTab(gridPage, QStringLiteral("Pokaż księgę jako &tabelę"));

    SinglePage = new QWidget(PageControl1);
    SinglePage->setObjectName(QStringLiteral("SinglePage"));
    SinglePage->setFocusPolicy(Qt::StrongFocus);
    // The single-entry page takes strong focus so that it can receive these keys once focusGrid
    // gives it focus.
    installBrowserKeys(SinglePage, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); }, [this] { DeleteButtonClick(); });
    auto* s = new QGridLayout(SinglePage);
    int row = 0;
    // Each call fills the next grid row, and several fields share that row in successive columns:
    // "Kod i opis zdarzenia" puts KONTO in column 1 and TRESC in column 2. These fields are also
    // on the detail pages, so details_ holds a "grid:" and a "single:" label for each of them.
    auto single = [&](const QString& caption, const QStringList& fields) {
        s->addWidget(new QLabel(caption, SinglePage), row, 0);
        int column = 1;
        for (const QString& field : fields)
            s->addWidget(addDetail(SinglePage, QStringLiteral("single:") + field), row, column++);
        ++row;
    };
    single(QStringLiteral("Nr dowodu"), {QStringLiteral("NUMER_DOK")});
    single(QStringLiteral("Dzień księgowania"), {QStringLiteral("DzienKsieg")});
    single(QStringLiteral("Data dowodu"), {QStringLiteral("DataDok")});
    single(QStringLiteral("NIP"), {QStringLiteral("RODB")});
    single(QStringLiteral("Symbol"), {QStringLiteral("SODB")});
    single(QStringLiteral("Nazwa"), {QStringLiteral("NAZWA")});
    single(QStringLiteral("Adres"), {QStringLiteral("ADRES")});
    single(QStringLiteral("Kod i opis zdarzenia"), {QStringLiteral("KONTO"), QStringLiteral("TRESC")});
    single(dots(QStringLiteral("7. Wartość sprzedanych towarów i usług")), {QStringLiteral("SPRZED_WYR")});
    single(dots(QStringLiteral("8. Pozostałe przychody")), {QStringLiteral("SPRZED_USL"), QStringLiteral("SUMA_PRZYCH")});
    single(dots(QStringLiteral("10. Zakupy towarów handlowych i materiałów")), {QStringLiteral("TOWARY")});
    single(dots(QStringLiteral("11. Koszty uboczne zakupu")), {QStringLiteral("UBOCZNE"), QStringLiteral("SUMA_ZAK")});
    single(dots(QStringLiteral("12. Koszty reprezentacji i reklamy objęte limitem")), {QStringLiteral("REKLAMA")});
    single(dots(QStringLiteral("13. Wynagrodzenia w gotówce i w naturze")), {QStringLiteral("PLACE")});
    single(dots(QStringLiteral("14. Pozostałe wydatki")), {QStringLiteral("KOSZTY"), QStringLiteral("SUMA_KOSZT")});
    single(QStringLiteral("Pusta"), {QStringLiteral("PUSTA")});
    single(QStringLiteral("Uwagi"), {QStringLiteral("UWAGI")});
    single(QStringLiteral("Reszta płatna"), {QStringLiteral("ZAPLAT_SPO")});
    single(QStringLiteral("do"), {QStringLiteral("ZAPLAT_TER")});
    single(QStringLiteral("Zapłacono"), {QStringLiteral("ZAPLAT_WAR")});
    single(QStringLiteral("Do kolumny"), {QStringLiteral("DoKol")});
    // Stretching the empty row after the last one keeps all the rows packed at the top of the
    // page.
    s->setRowStretch(row, 1);
    PageControl1->addTab(SinglePage, QStringLiteral("Pokaż pojedynczy &wpis do księgi"));
    top->addWidget(PageControl1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = new QPushButton(QStringLiteral("OK"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setDefault(true);
    buttons->addWidget(ButOK);
    top->addLayout(buttons);

    // One editor is built here and reused for every insert and modify. ModyfikacjaButtonClick
    // returns it to insert mode after each use.
    KsiegaEdit = new TKsiegaEdit(program_, this);

    connect(ComboBox1, &QComboBox::activated, this, &TKsiega::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TKsiega::ComboBox2Change);
    connect(ButSzuk, &QPushButton::clicked, this, &TKsiega::ButSzukClick);
    connect(InsertButton, &QPushButton::clicked, this, &TKsiega::InsertButtonClick);
    connect(ModyfikacjaButton, &QPushButton::clicked, this, &TKsiega::ModyfikacjaButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TKsiega::DeleteButtonClick);
    connect(REJSButton, &QPushButton::clicked, this, &TKsiega::REJSButtonClick);
    connect(REJZButton, &QPushButton::clicked, this, &TKsiega::REJZButtonClick);
    connect(WydrukiButton, &QPushButton::clicked, this, &TKsiega::WydrukiButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &TKsiega::ButOKClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TKsiega::ModyfikacjaButtonClick);
    // The detail labels follow both a change of the current row and a model reset, so they stay in
    // step with the selection and with each reload.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TKsiega::showCurrent);
    connect(model_, &QAbstractItemModel::modelReset, this, &TKsiega::showCurrent);
    // Switching between the table tab and the single-entry tab refills the labels and moves focus
    // to the grid or to the single page.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        showCurrent();
        focusGrid();
    });
    // These default choosers open the pickers. They are public members, so other code can replace
    // or clear them, which is why the button handlers check them first.
    chooseContractor = [this](catalogues::ContractorOrder order, const QString& text) {
        return pickContractor(program_, this, order, text);
    };
    chooseEvent = [this](const QString& code) { return pickEvent(program_, this, code); };
    connect(ComboEdit1Button, &QToolButton::clicked, this, [this] {
        // The sort index decides both the picker's order and the field copied back: 3 gives NIP, 4
        // gives Symbol, and any other index gives the name. With index 4, for example, the picker
        // opens by symbol with the typed text, and the chosen contractor's symbol replaces that
        // text. Cancelling leaves the text as it was.
        const int choice = ComboBox2->currentIndex();
        const auto order = choice == 3   ? catalogues::ContractorOrder::Nip
                           : choice == 4 ? catalogues::ContractorOrder::Symbol
                                         : catalogues::ContractorOrder::Name;
        if (!chooseContractor)
            return;
        if (const auto chosen = chooseContractor(order, ComboEdit1->text()))
            ComboEdit1->setText(order == catalogues::ContractorOrder::Nip      ? chosen->nip
                                : order == catalogues::ContractorOrder::Symbol ? chosen->symbol
                                                                               : chosen->name);
    });
    connect(ComboEdit2Button, &QToolButton::clicked, this, [this] {
        if (!chooseEvent)
            return;
        if (const auto chosen = chooseEvent(ComboEdit2->text()))
            ComboEdit2->setText(ComboBox2->currentIndex() == 6 ? chosen->code : chosen->description);
    });
}

TKsiega::~TKsiega() = default;

// details_ keeps one label per key, so adding a key again replaces the earlier entry and only the
// newest label gets filled.
QLabel* TKsiega::addDetail(QWidget* page, const QString& key)
{
    auto* label = new QLabel(page);
    label->setObjectName(key);
    label->setFrameShape(QFrame::StyledPanel);
    details_[key] = label;
    return label;
}

// Returns nullptr for a key that was never registered.
QLabel* TKsiega::detail(const QString& key) const
{
    const auto it = details_.find(key);
    return it == details_.end() ? nullptr : it->second;
}

// A combo with no current index reports -1, and this maps it to 0. WydrukiButtonClick treats 0 as
// "no month chosen".
int TKsiega::selectedMonth() const
{
    return std::max(ComboBox1->currentIndex(), 0);
}

// Returns a copy of the record at the grid's current row, or nothing when the model gives no
// record for that row.
std::optional<store::Record> TKsiega::currentEntry() const
{
    const store::Record* entry = model_->entry(DBGrid1->currentIndex().row());
    return entry ? std::optional<store::Record>(*entry) : std::nullopt;
}

void TKsiega::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (view_)
        return; // shown again while open
    // The stored CurrentMonth is used both as the month combo index and as the month of the search
    // date.
    const int month = program_.state().CurrentMonth;
    ComboBox1->clear();
    ComboBox1->addItems(ledgerMonthItems(program_.lists().MonthNameList));
    ComboBox1->setCurrentIndex(month);
    ComboBox2->setCurrentIndex(0);
    // The year is clamped to at least 1 because QDate has no year 0.
    DateEdit1->setDate(QDate(std::max(program_.state().WorkingYear, 1), month, 1));
    // If the view cannot be opened, the window still shows, with an empty grid, and the handlers
    // that need view_ return early.
    try {
        view_ = std::make_unique<LedgerView>(program_, month);
        view_->setSortChoice(0);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
        view_.reset();
    }
    // Brings the visible search widget in line with sort index 0. The view already holds choice 0,
    // so this does not trigger a second reload.
    ComboBox2Change();
    model_->setCursor(view_ ? &view_->cursor() : nullptr);
    // Sizing the page before the first reload makes the first fetch match the grid's visible
    // height.
    fitPageToGrid();
    reload(std::nullopt);
}

void TKsiega::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) { // minimizing keeps the view; closing lets it go
        // The cursor is detached from the model before the view is destroyed, so the model never
        // keeps a pointer into a view that no longer exists.
        model_->setCursor(nullptr);
        view_.reset();
    }
    QDialog::hideEvent(event);
}

void TKsiega::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPageToGrid();
}

void TKsiega::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && view_) {
        // Other windows (the registers' posting) may have changed the ledger meanwhile.
        const std::optional<store::Record> entry = currentEntry();
        // If the kept entry has disappeared, reload falls back to the first row.
        reload(entry ? std::optional<int64_t>(entry->rowId()) : std::nullopt);
        focusGrid();
    }
}

void TKsiega::fitPageToGrid()
{
    // Rows per page equal the viewport height divided by the row height, plus one. The max with 1
    // rules out a division by zero. For example, a 300-pixel viewport with 30-pixel rows gives 11.
    const int rowHeight = std::max(DBGrid1->verticalHeader()->defaultSectionSize(), 1);
    model_->setPageRows(DBGrid1->viewport()->height() / rowHeight + 1);
}

void TKsiega::focusGrid()
{
    if (PageControl1->currentWidget() == SinglePage)
        SinglePage->setFocus();
    else
        DBGrid1->setFocus();
}

// Keeps the entry with the given rowId selected when it is still present. An absent or unfound
// rowId gives -1, which max() turns into row 0, and an empty model leaves no current row.
// showCurrent runs even after a store error, so the labels show whatever the model still holds.
void TKsiega::reload(std::optional<int64_t> rowId)
{
    try {
        model_->reload();
        const int row = rowId ? model_->rowOf(*rowId) : -1;
        if (model_->rowCount() > 0)
            DBGrid1->setCurrentIndex(model_->index(std::max(row, 0), 0));
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    showCurrent();
}

void TKsiega::showCurrent()
{
    const std::optional<store::Record> entry = currentEntry();
    for (const auto& [key, label] : details_) {
        // section() returns the text after the first colon, so "single:KONTO" becomes "KONTO".
        // With no current entry, every label is cleared.
        const QString field = key.section(QLatin1Char(':'), 1);
        label->setText(entry ? recordFieldText(*entry, field) : QString());
    }
}

void TKsiega::ComboBox1Change()
{
    if (view_) {
        // The new month is applied and the grid reloads only when a view is open. Focus goes back
        // to the grid either way.
        view_->setMonth(selectedMonth());
        reload(std::nullopt);
    }
    focusGrid();
}

void TKsiega::ComboBox2Change()
{
    // Clamps an index of -1 to 0 before it is used to index ledgerSortChoices().
    const int choice = std::max(ComboBox2->currentIndex(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, Edit1, ComboEdit1, ComboEdit1Button, ComboEdit2,
                                                      ComboEdit2Button, ComboBox3})
        w->hide();
    switch (ledgerSortChoices()[static_cast<size_t>(choice)].search) {
    case LedgerSearchField::Date: DateEdit1->show(); break;
    case LedgerSearchField::Text: Edit1->show(); break;
    case LedgerSearchField::Contractor:
        ComboEdit1->show();
        ComboEdit1Button->show();
        break;
    case LedgerSearchField::Event:
        ComboEdit2->show();
        ComboEdit2Button->show();
        break;
    case LedgerSearchField::PaymentMethod: ComboBox3->show(); break;
    }
    // The combo's activated signal also fires when the user picks the same item again, so the view
    // is re-sorted and reloaded only when the choice actually changed.
    if (view_ && view_->sortChoice() != choice) {
        view_->setSortChoice(choice);
        reload(std::nullopt);
    }
}

void TKsiega::ButSzukClick()
{
    if (!view_)
        return;
    QVariant value;
    // The search kind comes from the view's sort choice, which matches the combo after
    // ComboBox2Change. The value is a QDate for date searches and a string for all the others.
    switch (ledgerSortChoices()[static_cast<size_t>(view_->sortChoice())].search) {
    case LedgerSearchField::Date: value = DateEdit1->date(); break;
    case LedgerSearchField::Text: value = Edit1->text(); break;
    case LedgerSearchField::Contractor: value = ComboEdit1->text(); break;
    case LedgerSearchField::Event: value = ComboEdit2->text(); break;
    case LedgerSearchField::PaymentMethod: value = ComboBox3->currentText(); break;
    }
    std::optional<store::Record> found;
    try {
        found = view_->search(value);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    // If nothing is found or the search fails, reload gets no rowId and lands on the first row.
    reload(found ? std::optional<int64_t>(found->rowId()) : std::nullopt);
    focusGrid();
}

void TKsiega::InsertButtonClick()
{
    if (!view_)
        return;
    const int month = selectedMonth();
    try {
        // The result is discarded; the call only checks the month and year. A refusal stops the
        // insert before the editor opens.
        bookingDate(program_.state().WorkingYear, month, 1); // a month and a working year are needed
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    }
    KsiegaEdit->setMode(TKsiegaEdit::Mode::Insert);
    KsiegaEdit->setMonth(month);
    KsiegaEdit->fillForInsert();
    // Cancelling the editor leaves both the ledger and the grid untouched.
    if (KsiegaEdit->exec() != QDialog::Accepted)
        return;
    std::optional<int64_t> stored;
    try {
        // After a refusal or a store error, stored stays empty, so the reload lands on the first
        // row.
        stored = operations_.insert(month, KsiegaEdit->input()).rowId();
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(stored);
    focusGrid();
}

void TKsiega::ModyfikacjaButtonClick()
{
    const std::optional<store::Record> entry = currentEntry();
    if (!entry)
        return;
    try {
        // An entry that may not be modified is refused before the editor opens.
        checkModifiable(*entry);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    }
    // Lp is read before the editor runs, and it identifies the entry that operations_.modify
    // changes.
    const int lp = entry->integer(QStringLiteral("Lp"));
    KsiegaEdit->setMode(TKsiegaEdit::Mode::Modify);
    // The editor's month comes from the entry's own DataKsieg, not from the month combo.
    KsiegaEdit->setMonth(entry->date(QStringLiteral("DataKsieg")).month());
    KsiegaEdit->fillFrom(ledgerEntryInputOf(*entry));
    const bool accepted = KsiegaEdit->exec() == QDialog::Accepted;
    // Insert mode is restored right after exec(), before the result is checked, so the editor is
    // back in insert mode however it was closed.
    KsiegaEdit->setMode(TKsiegaEdit::Mode::Insert);
    if (!accepted)
        return;
    // stored starts as the entry's rowId, so a failed modify still reselects the same entry.
    std::optional<int64_t> stored = entry->rowId();
    try {
        stored = operations_.modify(lp, KsiegaEdit->input()).rowId();
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(stored);
    focusGrid();
}

void TKsiega::DeleteButtonClick()
{
    const std::optional<store::Record> entry = currentEntry();
    if (!entry)
        return;
    // The grid row is kept so that the selection can stay at the same position after the entry is
    // gone.
    const int row = DBGrid1->currentIndex().row();
    try {
        // operations_.remove asks its questions through this callback, and each one becomes a
        // yes/no box.
        operations_.remove(entry->integer(QStringLiteral("Lp")), [this](const QString& question) {
            return messages().askYesNo(this, DeleteEntryCaption, question);
        });
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        // A refusal returns without a reload, but a store error still reloads so the grid shows
        // the stored state.
        return;
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(std::nullopt);
    if (model_->rowCount() > 0) {
        // After a reload the model may hold only its first page, so more rows are fetched until
        // the old row index exists or nothing is left. The old row, or the last row, is then
        // selected. For example, deleting the last of 41 entries (row 40) selects the new last
        // row, 39.
        while (row >= model_->rowCount() && model_->canFetchMore({}))
            model_->fetchMore({});
        DBGrid1->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    }
    focusGrid();
}

void TKsiega::REJSButtonClick()
{
    // This window is hidden first, which drops its view, and only then is the register shown, if a
    // callback has been set.
    ButOKClick();
    if (showSalesRegister)
        showSalesRegister();
}

void TKsiega::REJZButtonClick()
{
    ButOKClick();
    if (showPurchaseRegister)
        showPurchaseRegister();
}

void TKsiega::WydrukiButtonClick()
{
    const int month = selectedMonth();
    // Index 0 gets a message instead of printouts. Any other index n is passed on as n - 1, so
    // index 1 gives 0.
    if (month == 0) {
        messages().information(this, InformationCaption, PrintoutsNeedAMonthMessage);
        return;
    }
    if (showPrintouts)
        showPrintouts(month - 1);
}

void TKsiega::ButOKClick()
{
    // hide() produces a non-spontaneous hide event, so hideEvent releases the view, and the next
    // showEvent opens a fresh one.
    hide();
}

} // namespace ledger::ui
