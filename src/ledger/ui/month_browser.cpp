/*
 * A non-modal window that browses records month by month. Its toolbar holds the month list, the
 * sort list, one search field per kind of search and the action buttons, over a tab with the grid
 * and its detail tabs and a tab showing one record. The view of the data is opened in showEvent
 * and dropped when the program hides the window; the grid model reads rows through that view's
 * cursor. Derived windows supply the view and the insert, modify and delete steps, which runEdit
 * and DeleteButtonClick call before showing any refusal or store error, rereading and standing the
 * grid on a row id. showCurrent fills every label registered with addDetail whenever the current
 * row or the model changes.
 */
#include "ledger/ui/month_browser.h"

#include "ledger/ledger_operations.h"
#include "ledger/ui/ledger_grid_model.h"
#include "ledger/ui/ledger_pickers.h"
#include "shell/program.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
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

QPushButton* toolButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    // Tool buttons never take focus, so a click leaves the keyboard on the grid or the single
    // page, whose keys run insert, modify and delete.
    QPushButton* b = shell::ui::button(parent, name, caption, hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

MonthBrowser::MonthBrowser(shell::Program& program, const Captions& captions,
                           const std::vector<LedgerSortChoice>& sortChoices, LedgerGridModel* model, QWidget* parent)
    : QDialog(parent), program_(program), sortChoices_(sortChoices), model_(model)
{
    // Reparented so the model is freed with this window. All five search fields go into the
    // toolbar; ComboBox2Change shows just the one the current sort needs.
    model_->setParent(this);
    setWindowTitle(captions.window);
    setModal(false);
    auto* top = new QVBoxLayout(this);

    toolbar_ = new QHBoxLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    toolbar_->addWidget(ComboBox1);
    toolbar_->addWidget(new QLabel(QStringLiteral("Sortuj"), this));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const LedgerSortChoice& choice : sortChoices_)
        ComboBox2->addItem(choice.item);
    toolbar_->addWidget(ComboBox2);

    DateEdit1 = new shell::ui::DateField(this, QStringLiteral("DateEdit1"), shell::ui::DateField::Kind::Required);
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
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, Edit1, ComboEdit1, ComboEdit1Button, ComboEdit2,
                                                      ComboEdit2Button, ComboBox3})
        toolbar_->addWidget(w);
    ButSzuk = toolButton(this, QStringLiteral("ButSzuk"), QStringLiteral("Szukaj"), QString());
    InsertButton = toolButton(this, QStringLiteral("InsertButton"), QStringLiteral("Dopisz"),
                              QStringLiteral("Dopisanie dokumentu (klawisz INSERT)"));
    ModyfikacjaButton = toolButton(this, QStringLiteral("ModyfikacjaButton"), QStringLiteral("Zmień"),
                                   QStringLiteral("Modyfikacja dokumentu (klawisz SPACE)"));
    DeleteButton = toolButton(this, QStringLiteral("DeleteButton"), QStringLiteral("Usuń"),
                              QStringLiteral("Usunięcie dokumentu (klawisz DELETE)"));
    WydrukiButton = toolButton(this, QStringLiteral("WydrukiButton"), QStringLiteral("Wydruki"),
                               QStringLiteral("Zestawienia"));
    for (QPushButton* b : {ButSzuk, InsertButton, ModyfikacjaButton, DeleteButton, WydrukiButton})
        toolbar_->addWidget(b);
    toolbar_->addStretch(1);
    top->addLayout(toolbar_);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* gridPage = new QWidget(PageControl1);
    auto* gridLayout = new QVBoxLayout(gridPage);
    DBGrid1 = new QTableView(gridPage);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    shell::ui::setUpGrid(DBGrid1);
    // Every column at least as wide as its caption, so the headings read whole.
    QHeaderView* header = DBGrid1->horizontalHeader();
    for (int column = 0; column < model_->columnCount(); ++column)
        header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    // A dozen rows at least, whatever the detail pages under it take.
    DBGrid1->setMinimumHeight(DBGrid1->horizontalHeader()->sizeHint().height() +
                              12 * DBGrid1->verticalHeader()->defaultSectionSize() + 2 * DBGrid1->frameWidth());
    gridLayout->addWidget(DBGrid1, 1);
    PageControl2 = new QTabWidget(gridPage);
    gridLayout->addWidget(PageControl2);
    PageControl1->addTab(gridPage, captions.gridPage);

    SinglePage = new QWidget(PageControl1);
    SinglePage->setObjectName(QStringLiteral("SinglePage"));
    SinglePage->setFocusPolicy(Qt::StrongFocus);
    PageControl1->addTab(SinglePage, captions.singlePage);
    top->addWidget(PageControl1, 1);
    for (QWidget* keys : {static_cast<QWidget*>(DBGrid1), SinglePage})
        installBrowserKeys(keys, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); },
                           [this] { DeleteButtonClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("OK"));
    buttons->addWidget(ButOK);
    top->addLayout(buttons);

    // activated fires only on a user's choice, so the setCurrentIndex calls in showEvent run
    // neither slot; showEvent calls ComboBox2Change itself.
    connect(ComboBox1, &QComboBox::activated, this, &MonthBrowser::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &MonthBrowser::ComboBox2Change);
    connect(ButSzuk, &QPushButton::clicked, this, &MonthBrowser::ButSzukClick);
    for (QWidget* field : std::initializer_list<QWidget*>{DateEdit1, Edit1, ComboEdit1, ComboEdit2, ComboBox3})
        shell::ui::onEnter(field, [this] { ButSzukClick(); });
    connect(InsertButton, &QPushButton::clicked, this, &MonthBrowser::InsertButtonClick);
    connect(ModyfikacjaButton, &QPushButton::clicked, this, &MonthBrowser::ModyfikacjaButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &MonthBrowser::DeleteButtonClick);
    connect(WydrukiButton, &QPushButton::clicked, this, &MonthBrowser::WydrukiButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &MonthBrowser::ButOKClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &MonthBrowser::ModyfikacjaButtonClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &MonthBrowser::showCurrent);
    connect(model_, &QAbstractItemModel::modelReset, this, &MonthBrowser::showCurrent);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        showCurrent();
        focusGrid();
    });
    // Default pickers; both buttons check them for null before calling, so they can be replaced or
    // cleared.
    chooseContractor = [this](catalogues::ContractorOrder order, const QString& text) {
        return pickContractor(program_, this, order, text);
    };
    chooseEvent = [this](const QString& code) { return pickEvent(program_, this, code); };
    connect(ComboEdit1Button, &QToolButton::clicked, this, [this] {
        // The sort index picks the contractor order: 3 is NIP, 4 is symbol, any other is name. The
        // contractor's value for that same order is written back, so the search text matches the
        // sort.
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

MonthBrowser::~MonthBrowser() = default;

QPushButton* MonthBrowser::addToolButton(const QString& name, const QString& caption, const QString& hint)
{
    QPushButton* b = toolButton(this, name, caption, hint);
    // Each added button goes just before WydrukiButton, so added buttons follow "Usuń" in the
    // order they were added.
    toolbar_->insertWidget(toolbar_->indexOf(WydrukiButton), b);
    return b;
}

void MonthBrowser::goTo(const std::function<void()>& showWindow)
{
    // The window is hidden before the other one is shown; a hide from the program releases this
    // window's view.
    ButOKClick();
    if (showWindow)
        showWindow();
}

QLabel* MonthBrowser::addDetail(QWidget* page, const QString& key)
{
    auto* label = new QLabel(page);
    label->setObjectName(key);
    label->setFrameShape(QFrame::StyledPanel);
    // A second label under an existing key replaces the first in details_, and the first stays in
    // the layout without ever being filled.
    details_[key] = label;
    return label;
}

QLabel* MonthBrowser::detail(const QString& key) const
{
    const auto it = details_.find(key);
    return it == details_.end() ? nullptr : it->second;
}

int MonthBrowser::selectedMonth() const
{
    // The month list's index, with -1 (an empty list) taken as 0. Index 0 is not a single month,
    // and WydrukiButtonClick refuses it.
    return std::max(ComboBox1->currentIndex(), 0);
}

LedgerSearchField MonthBrowser::searchField(int choice) const
{
    // The choice is used unchecked as an index into sortChoices_. Callers pass ComboBox2's index
    // clamped to 0, or the view's sort choice.
    return sortChoices_[static_cast<size_t>(choice)].search;
}

void MonthBrowser::fillSinglePage(const std::vector<std::pair<QString, QStringList>>& rows)
{
    // A long record is shown in two columns side by side, so the page is no taller than the grid
    // page and the window fits a screen 768 pixels high.
    auto* page = new QHBoxLayout(SinglePage);
    // More than fourteen rows split into two columns, the first taking any odd row: 24 rows give
    // 12 and 12, and 15 give 8 and 7. Fourteen or fewer stay in one column.
    const size_t perColumn = rows.size() > 14 ? (rows.size() + 1) / 2 : rows.size();
    QGridLayout* layout = nullptr;
    int row = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A new grid layout starts every perColumn rows. The one just finished gets a stretch row
        // under its last entry, so its rows stay at the top.
        if (i % std::max<size_t>(perColumn, 1) == 0) {
            if (layout)
                layout->setRowStretch(row, 1);
            layout = new QGridLayout;
            page->addLayout(layout, 1);
            row = 0;
        }
        const auto& [caption, fields] = rows[i];
        layout->addWidget(new QLabel(caption, SinglePage), row, 0);
        int column = 1;
        for (const QString& field : fields)
            layout->addWidget(addDetail(SinglePage, QStringLiteral("single:") + field), row, column++);
        ++row;
    }
    if (layout)
        layout->setRowStretch(row, 1);
}

void MonthBrowser::addOtherInformationPage(const std::vector<std::pair<QString, QString>>& leading)
{
    auto* page = new QWidget(PageControl2);
    auto* o = new QGridLayout(page);
    int row = 0;
    for (const auto& [caption, field] : leading) {
        o->addWidget(new QLabel(caption, page), row, 0);
        o->addWidget(addDetail(page, QStringLiteral("grid:") + field), row, 1);
        ++row;
    }
    o->addWidget(new QLabel(QStringLiteral("Uwagi"), page), row, 0);
    o->addWidget(addDetail(page, QStringLiteral("grid:UWAGI")), row, 1, 1, 3);
    ++row;
    o->addWidget(new QLabel(QStringLiteral("Źródło dowodu"), page), row, 0);
    o->addWidget(addDetail(page, QStringLiteral("grid:Zrodlo")), row, 1);
    ++row;
    o->addWidget(new QLabel(QStringLiteral("Reszta płatna"), page), row, 0);
    o->addWidget(addDetail(page, QStringLiteral("grid:ZAPLAT_SPO")), row, 1);
    o->addWidget(new QLabel(QStringLiteral("do dnia"), page), row, 2);
    o->addWidget(addDetail(page, QStringLiteral("grid:ZAPLAT_TER")), row, 3);
    ++row;
    o->addWidget(new QLabel(QStringLiteral("Zapłacono"), page), row, 0);
    o->addWidget(addDetail(page, QStringLiteral("grid:ZAPLAT_WAR")), row, 1);
    PageControl2->addTab(page, QStringLiteral("&Inne informacje"));
}

std::optional<store::Record> MonthBrowser::currentRecord() const
{
    // Returns a copy of the model's entry at the current row, so it outlives the rereads that
    // follow. It returns nothing when the model gives no entry for that row.
    const store::Record* record = model_->entry(DBGrid1->currentIndex().row());
    return record ? std::optional<store::Record>(*record) : std::nullopt;
}

// By default nothing is refused; DeleteButtonClick calls this before deleteRecord.
void MonthBrowser::checkDeletable(const store::Record&) const {}

void MonthBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A view that still exists means the window was only minimized (see hideEvent), so the month,
    // sort and rows stay as they were.
    if (view_)
        return; // shown again while open
    opening();
    const int month = program_.state().CurrentMonth;
    ComboBox1->clear();
    ComboBox1->addItems(ledgerMonthItems(program_.lists().MonthNameList));
    ComboBox1->setCurrentIndex(month);
    ComboBox2->setCurrentIndex(0);
    // The search date starts on the 1st of the current month of the working year, both clamped to
    // at least 1: month 0 gives January.
    DateEdit1->setDate(QDate(std::max(program_.state().WorkingYear, 1), std::max(month, 1), 1));
    // If the view cannot be opened, the error is shown and view_ stays empty. The window still
    // opens, with an empty grid, and the actions that need a view do nothing.
    try {
        view_ = openView(month);
        view_->setSortChoice(0);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
        view_.reset();
    }
    // Shows the search field for sort 0. The view already has sort 0, so nothing is reread here.
    ComboBox2Change();
    // The page size is set before the model gets its cursor, so its first read fits the grid's
    // height.
    fitPageToGrid();
    // The grid reads its first screen once, at the size it opens with.
    try {
        model_->setCursor(view_ ? &view_->cursor() : nullptr);
        if (model_->rowCount() > 0)
            DBGrid1->setCurrentIndex(model_->index(0, 0));
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    showCurrent();
}

void MonthBrowser::hideEvent(QHideEvent* event)
{
    // The model drops its cursor first, since that cursor belongs to the view freed next.
    if (!event->spontaneous()) { // minimizing keeps the view; closing lets it go
        model_->setCursor(nullptr);
        view_.reset();
    }
    QDialog::hideEvent(event);
}

void MonthBrowser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPageToGrid();
}

void MonthBrowser::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && view_) {
        // Other windows (the registers' posting, invoicing) or another program may have changed
        // the company's data meanwhile; the rows are read again only then.
        bool stale = true;
        // If staleness cannot be checked, the rows are taken as stale and reread, and the reread
        // shows any store error. The grid keeps its record by row id.
        try {
            stale = model_->isStale();
        } catch (const store::StoreError&) {
        }
        if (stale) {
            const std::optional<store::Record> record = currentRecord();
            reload(record ? std::optional<int64_t>(record->rowId()) : std::nullopt);
        }
        focusGrid();
    }
}

void MonthBrowser::fitPageToGrid()
{
    const int rowHeight = std::max(DBGrid1->verticalHeader()->defaultSectionSize(), 1);
    // A page is the visible rows plus one for a partly shown row: a 300-pixel viewport with
    // 25-pixel rows gives 13. The max keeps the divisor above zero.
    model_->setPageRows(DBGrid1->viewport()->height() / rowHeight + 1);
}

void MonthBrowser::focusGrid()
{
    if (PageControl1->currentWidget() == SinglePage)
        SinglePage->setFocus();
    else
        DBGrid1->setFocus();
}

// Rereads the rows and stands on the row holding rowId. With no rowId, or a negative row, it takes
// the first row. Errors are shown, and the labels are refreshed either way.
void MonthBrowser::reload(std::optional<int64_t> rowId)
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

void MonthBrowser::showCurrent()
{
    const std::optional<store::Record> record = currentRecord();
    for (const auto& [key, label] : details_) {
        // The field is the part of the key after ':' and before any '#'. "grid:SPRZED_WYR" and
        // "single:SPRZED_WYR" both read SPRZED_WYR, and "grid:UWAGI#2" would read UWAGI. With no
        // record, every label is cleared.
        const QString field = key.section(QLatin1Char(':'), 1).section(QLatin1Char('#'), 0, 0);
        label->setText(record ? recordFieldText(*record, field) : QString());
        // Amounts stand to the right, as in the grid.
        const bool amount = record && record->value(field).metaType() == QMetaType::fromType<Money>();
        label->setAlignment((amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

void MonthBrowser::ComboBox1Change()
{
    // Without a view, a month change only moves focus. A new month rereads the rows and stands on
    // the first row.
    if (view_) {
        view_->setMonth(selectedMonth());
        reload(std::nullopt);
    }
    focusGrid();
}

void MonthBrowser::ComboBox2Change()
{
    const int choice = std::max(ComboBox2->currentIndex(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, Edit1, ComboEdit1, ComboEdit1Button, ComboEdit2,
                                                      ComboEdit2Button, ComboBox3})
        w->hide();
    switch (searchField(choice)) {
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
    // The view is re-sorted and reread only when the choice really differs, so showEvent's call
    // does not read a second time.
    if (view_ && view_->sortChoice() != choice) {
        view_->setSortChoice(choice);
        reload(std::nullopt);
    }
}

void MonthBrowser::ButSzukClick()
{
    // Nothing is searched without a view, or while a date field in the window fails
    // checkDateFields.
    if (!view_ || !shell::ui::checkDateFields(this))
        return;
    QVariant value;
    switch (searchField(view_->sortChoice())) {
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
    // A found record becomes the current row. If nothing is found, or an error occurs, the grid
    // stands on the first row.
    reload(found ? std::optional<int64_t>(found->rowId()) : std::nullopt);
    focusGrid();
}

void MonthBrowser::InsertButtonClick()
{
    if (!view_)
        return;
    const int month = selectedMonth();
    try {
        // Called only for its check; the date itself is discarded. A CatalogueRefusal it throws is
        // shown, and no editor opens.
        bookingDate(program_.state().WorkingYear, month, 1); // a month and a working year are needed
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    }
    runEdit(std::nullopt, [this, month] { return insertRecord(month); });
}

void MonthBrowser::ModyfikacjaButtonClick()
{
    const std::optional<store::Record> record = currentRecord();
    if (!record)
        return;
    try {
        checkModifiable(*record);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    }
    // record is captured by reference; runEdit calls edit before this function returns, so the
    // reference stays valid.
    runEdit(record->rowId(), [this, &record] { return modifyRecord(*record); });
}

void MonthBrowser::runEdit(std::optional<int64_t> standOn, const std::function<std::optional<int64_t>()>& edit)
{
    try {
        // A cancel returns without rereading. A stored record becomes the row to stand on. After a
        // refusal or store error, the grid is reread and stands on standOn: the edited record for
        // a modify, the first row for an insert.
        const std::optional<int64_t> stored = edit();
        if (!stored)
            return; // cancelled: the grid stays
        standOn = stored;
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(standOn);
    focusGrid();
}

void MonthBrowser::DeleteButtonClick()
{
    const std::optional<store::Record> record = currentRecord();
    if (!record)
        return;
    // The row index is kept so the grid can stand at the same place once the record is gone.
    const int row = DBGrid1->currentIndex().row();
    try {
        checkDeletable(*record);
        deleteRecord(*record);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    // A store error still rereads, but a refusal does not. Rows are then fetched until the old
    // index is loaded or none remain, and that index is clamped to the last row. Deleting row 4 of
    // 10 stands on the next record, now row 4; deleting row 9, the last, stands on row 8.
    reload(std::nullopt);
    if (model_->rowCount() > 0) {
        while (row >= model_->rowCount() && model_->canFetchMore({}))
            model_->fetchMore({});
        DBGrid1->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    }
    focusGrid();
}

void MonthBrowser::WydrukiButtonClick()
{
    const int month = selectedMonth();
    if (month == 0) {
        messages().information(this, InformationCaption, PrintoutsNeedAMonthMessage);
        return;
    }
    // Printouts count months from 0, so list index 3 passes 2. They are shown only when
    // showPrintouts has been set.
    if (showPrintouts)
        showPrintouts(month - 1);
}

void MonthBrowser::ButOKClick()
{
    // A hide from the program, so hideEvent releases the view and the model's cursor.
    hide();
}

} // namespace ledger::ui
