/*
 * Builds the two business-event dialogs. TZdarzenia lists events in a grid with a search field and
 * shows the current event's monthly and yearly value and count statistics. It lets the user add,
 * change, delete or choose an event. TZdarzeniaEdit edits one event's code, description and ledger
 * column. For each edit the catalogue hands the editor a store callback, and the editor accepts
 * only when that callback returns without a refusal or store error; the grid is then reloaded on
 * the stored or previous code. OK runs chooseEvent with context_ and keeps the result in
 * selected_, which showEvent and reject clear.
 */
#include "ledger/ui/business_event_windows.h"

#include "ledger/ledger_operations.h"
#include "shell/dashboard.h"
#include "shell/program.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ledger::ui {

using shell::ui::installBrowserKeys;
using shell::ui::messages;
using shell::ui::showRefusal;

namespace {

using shell::ui::button;
using shell::ui::upperEdit;

const QString Konto = QStringLiteral("Konto");


QString monthField(const char* prefix, int month)
{
    // The month is zero-padded to two digits: monthField("Wart", 3) gives "Wart03".
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

// "### ##0.00zł" for the months (a zero left blank) and "# ### ##0.00zł" for the year.
QString valueText(Money value, bool blankZero)
{
    // Only the month cells blank a zero; the year's total shows it.
    if (blankZero && value.isZero())
        return {};
    return shell::dashboardAmount(value) + QStringLiteral("zł");
}

// "# ###" for the months (a zero left blank) and "# ##0" for the year.
QString countText(int count, bool blankZero)
{
    if (blankZero && count == 0)
        return {};
    // Groups the magnitude's digits in threes from the right, then restores the sign. For
    // −1234567: "1234567" gets a space at 4, then at 1, giving "−1 234 567".
    QString digits = QString::number(count < 0 ? -count : count);
    for (int pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, QLatin1Char(' '));
    return count < 0 ? QStringLiteral("-") + digits : digits;
}

// The option groups of the editor and the columns in each.
struct OptionGroup {
    const char* caption; // nullptr: the option stands outside the groups
    std::vector<int> columns;
};
// Each column listed here must match a column from eventColumnOptions, because its radio button is
// looked up by that number.
const std::vector<OptionGroup>& optionGroups()
{
    static const std::vector<OptionGroup> groups{
        {nullptr, {0}},
        {"Przychody", {7, 8}},
        {"Zakupy towarów i materiał.", {10, 11}},
        {"Koszty", {12, 13, 14, 16}},
    };
    return groups;
}

} // namespace

// ---- the editor ------------------------------------------------------------------------------

TZdarzeniaEdit::TZdarzeniaEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(EventEditorInsertCaption);
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    Edit1 = upperEdit(this, QStringLiteral("Edit1"), 10);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(40);
    fields->addRow(QStringLiteral("Kod/Konto"), Edit1);
    fields->addRow(QStringLiteral("Opis zdarzenia"), Edit2);
    top->addLayout(fields);

    auto* columns = new QGroupBox(QStringLiteral("Do której kolumny księgi księgować"), this);
    auto* c = new QVBoxLayout(columns);
    RadioGroup1 = new QButtonGroup(this);
    RadioGroup1->setExclusive(true);
    // 17 slots, so column numbers 0..16 index the vector directly.
    std::vector<QRadioButton*> byColumn(17, nullptr);
    for (const EventColumnOption& option : eventColumnOptions()) {
        auto* radio = new QRadioButton(option.caption, this);
        radio->setObjectName(QStringLiteral("Kolumna%1").arg(option.column));
        // The button id is the column, so checkedId gives the chosen column back.
        RadioGroup1->addButton(radio, option.column);
        Options.push_back(radio);
        byColumn[static_cast<size_t>(option.column)] = radio;
    }
    for (const OptionGroup& group : optionGroups()) {
        QLayout* into = c;
        if (group.caption) {
            auto* box = new QGroupBox(QString::fromUtf8(group.caption), columns);
            into = new QVBoxLayout(box);
            c->addWidget(box);
        }
        for (int column : group.columns)
            into->addWidget(byColumn[static_cast<size_t>(column)]);
    }
    top->addWidget(columns);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Zapisz"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    connect(ButOK, &QPushButton::clicked, this, &TZdarzeniaEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TZdarzeniaEdit::prepare(const EventInput& in, bool isNew)
{
    setWindowTitle(isNew ? EventEditorInsertCaption : EventEditorModifyCaption);
    Edit1->setText(in.code);
    Edit2->setText(in.description);
    // A column with no option leaves the previous check as it stands.
    if (QAbstractButton* option = RadioGroup1->button(in.column))
        option->setChecked(true);
    Edit1->setFocus();
}

EventInput TZdarzeniaEdit::input() const
{
    EventInput in;
    in.code = Edit1->text();
    in.description = Edit2->text();
    // With no option checked, checkedId is −1 and the column becomes 0.
    in.column = std::max(RadioGroup1->checkedId(), 0);
    return in;
}

void TZdarzeniaEdit::ButOKClick()
{
    try {
        // The catalogue sets store only while it runs the editor. Without it, OK simply accepts.
        if (store)
            store(input());
    } catch (const LedgerRefusal& refusal) {
        showRefusal(this, refusal);
        // Only a refusal naming Konto moves the focus. Either way the dialog stays open.
        if (refusal.focusField() == Konto)
            Edit1->setFocus();
        return;
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
        return;
    }
    accept();
}

// ---- the catalogue ---------------------------------------------------------------------------

TZdarzenia::TZdarzenia(shell::Program& program, QWidget* parent) : QDialog(parent), events_(program)
{
    setWindowTitle(EventCatalogueCaption);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Szukaj"), this));
    Edit1 = upperEdit(this, QStringLiteral("Edit1"), 20);
    Edit1->setMinimumWidth(160);
    bar->addWidget(Edit1);
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"));
    InsertButton = button(this, QStringLiteral("InsertButton"), QStringLiteral("Dopisz"),
                          QStringLiteral("Dopisanie zdarzenia gospodarczego"));
    ModyfikacjaButton = button(this, QStringLiteral("ModyfikacjaButton"), QStringLiteral("Zmień"),
                               QStringLiteral("Zmiana parametrów zdarzenia gospodarczego"));
    DeleteButton = button(this, QStringLiteral("DeleteButton"), QStringLiteral("Usuń"),
                          QStringLiteral("Usunięcie zdarzenia gospodarczego"));
    for (QPushButton* b : {ButSzukaj, InsertButton, ModyfikacjaButton, DeleteButton})
        bar->addWidget(b);
    bar->addStretch(1);
    top->addLayout(bar);

    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Kod/Konto"), QStringLiteral("Opis zdarzenia gospodarczego"), QStringLiteral("Do kol.")});
    shell::ui::setUpGrid(DBGrid1);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The grid's browser keys start adding, changing and deleting, just as the three buttons do.
    installBrowserKeys(DBGrid1, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); }, [this] { DeleteButtonClick(); });
    top->addWidget(DBGrid1, 1);

    // The statistics of the current event: January to June on the left, July to December on the
    // right, the year below.
    auto* statistics = new QGroupBox(this);
    auto* s = new QGridLayout(statistics);
    for (int half = 0; half < 2; ++half) {
        s->addWidget(new QLabel(QStringLiteral("Wartościowo"), this), 0, half * 3 + 1, Qt::AlignRight);
        s->addWidget(new QLabel(QStringLiteral("Ilościowo"), this), 0, half * 3 + 2, Qt::AlignRight);
    }
    for (int m = 0; m < 12; ++m) {
        // Months 0..5 fill rows 1..6 on the left and months 6..11 the same rows on the right.
        // Index 7 goes to row 2, column 3.
        const int row = 1 + m % 6;
        const int col = (m / 6) * 3;
        const QString name = m < program.lists().MonthNameList.size() ? program.lists().MonthNameList[m] : QString();
        // Name and a space, padded with dots to 18 characters.
        MonthLabels[static_cast<size_t>(m)] = new QLabel((name + QLatin1Char(' ')).leftJustified(18, QLatin1Char('.')), this);
        Wart[static_cast<size_t>(m)] = new QLabel(this);
        Wart[static_cast<size_t>(m)]->setObjectName(QStringLiteral("Wart%1").arg(m + 1, 2, 10, QLatin1Char('0')));
        Il[static_cast<size_t>(m)] = new QLabel(this);
        Il[static_cast<size_t>(m)]->setObjectName(QStringLiteral("Il%1").arg(m + 1, 2, 10, QLatin1Char('0')));
        s->addWidget(MonthLabels[static_cast<size_t>(m)], row, col);
        s->addWidget(Wart[static_cast<size_t>(m)], row, col + 1, Qt::AlignRight);
        s->addWidget(Il[static_cast<size_t>(m)], row, col + 2, Qt::AlignRight);
    }
    WartRok = new QLabel(this);
    WartRok->setObjectName(QStringLiteral("WartRok"));
    IlRok = new QLabel(this);
    IlRok->setObjectName(QStringLiteral("IlRok"));
    // The year's totals go in row 7, under the right half's value and count columns.
    s->addWidget(new QLabel(QStringLiteral("RAZEM"), this), 7, 3);
    s->addWidget(WartRok, 7, 4, Qt::AlignRight);
    s->addWidget(IlRok, 7, 5, Qt::AlignRight);
    top->addWidget(statistics);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    // One editor is created here and reused by every insert and change.
    ZdarzeniaEdit = new TZdarzeniaEdit(this);

    connect(ButSzukaj, &QPushButton::clicked, this, &TZdarzenia::ButSzukajClick);
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    connect(InsertButton, &QPushButton::clicked, this, &TZdarzenia::InsertButtonClick);
    connect(ModyfikacjaButton, &QPushButton::clicked, this, &TZdarzenia::ModyfikacjaButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TZdarzenia::DeleteButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &TZdarzenia::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &TZdarzenia::reject);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TZdarzenia::ButOKClick);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TZdarzenia::showStatistics);
}

std::optional<QString> TZdarzenia::currentCode() const
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !DBGrid1->item(row, 0))
        return std::nullopt;
    // The code is read from the item's UserRole data, which reload sets equal to the displayed
    // code.
    return DBGrid1->item(row, 0)->data(Qt::UserRole).toString();
}

void TZdarzenia::reload(const std::optional<QString>& code)
{
    std::vector<store::Record> rows;
    try {
        rows = events_.list();
    } catch (const store::StoreError& e) {
        // After a store error, rows stays empty and the grid is cleared.
        messages().error(this, ErrorCaption, e.message());
    }
    // Blocks currentCellChanged while rows are rebuilt. showStatistics then runs once at the end.
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    // The first row is current unless a row carries the requested code. With no rows the current
    // row is −1.
    int current = rows.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const store::Record& r = rows[static_cast<size_t>(i)];
        auto* codeItem = new QTableWidgetItem(r.text(Konto));
        codeItem->setData(Qt::UserRole, r.text(Konto));
        DBGrid1->setItem(i, 0, codeItem);
        DBGrid1->setItem(i, 1, new QTableWidgetItem(r.text(QStringLiteral("TRESC"))));
        auto* column = new QTableWidgetItem(r.isNull(QStringLiteral("DoKol")) ? QString()
                                                                              : QString::number(r.integer(QStringLiteral("DoKol"))));
        column->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(i, 2, column);
        if (code && r.text(Konto) == *code)
            current = i;
    }
    DBGrid1->setCurrentCell(current, 0);
    showStatistics();
}

void TZdarzenia::showStatistics()
{
    std::optional<store::Record> event;
    if (const std::optional<QString> code = currentCode()) {
        try {
            event = events_.find(*code);
        } catch (const store::StoreError&) {
        }
    }
    for (int m = 1; m <= 12; ++m) {
        Wart[static_cast<size_t>(m - 1)]->setText(event ? valueText(event->money(monthField("Wart", m)), true) : QString());
        Il[static_cast<size_t>(m - 1)]->setText(event ? countText(event->integer(monthField("Il", m)), true) : QString());
    }
    WartRok->setText(event ? valueText(event->value(QStringLiteral("WartRok")).value<Money>(), false) : QString());
    IlRok->setText(event ? countText(event->integer(QStringLiteral("IlRok")), false) : QString());
}

void TZdarzenia::position()
{
    std::optional<QString> code;
    try {
        // Looks for the event nearest to the search text. With no hit, reload falls back to the
        // first row.
        if (const std::optional<store::Record> hit = events_.nearest(Edit1->text()))
            code = hit->text(Konto);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(code);
}

void TZdarzenia::ButSzukajClick()
{
    position();
    DBGrid1->setFocus();
}

void TZdarzenia::showEvent(QShowEvent* event)
{
    // Clears any earlier choice so that a cancelled reopening reports none.
    selected_.reset();
    QDialog::showEvent(event);
    position();
    DBGrid1->setFocus();
}

void TZdarzenia::runEditor(const QString& ownCode, const EventInput& input)
{
    ZdarzeniaEdit->prepare(input, ownCode.isEmpty());
    std::optional<QString> stored;
    // The callback refers to the locals ownCode and stored, so it is valid only during exec. That
    // is why it is cleared right after.
    ZdarzeniaEdit->store = [this, &ownCode, &stored](const EventInput& in) {
        // An empty ownCode means a new event; otherwise the event with that code is modified.
        const store::Record r = ownCode.isEmpty() ? events_.add(in) : events_.modify(ownCode, in);
        stored = r.text(Konto);
    };
    ZdarzeniaEdit->exec();
    ZdarzeniaEdit->store = nullptr;
    // After a successful store the stored code becomes current; after a cancel, the row that was
    // current stays.
    reload(stored ? stored : currentCode());
}

void TZdarzenia::InsertButtonClick()
{
    runEditor({}, EventInput{});
}

void TZdarzenia::ModyfikacjaButtonClick()
{
    const std::optional<QString> code = currentCode();
    std::optional<store::Record> event;
    try {
        if (code)
            event = events_.find(*code);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    // When the current event can no longer be read, no editor opens.
    if (!event)
        return;
    runEditor(*code, EventInput{event->text(Konto), event->text(QStringLiteral("TRESC")),
                                event->integer(QStringLiteral("DoKol"))});
}

void TZdarzenia::DeleteButtonClick()
{
    const std::optional<QString> code = currentCode();
    if (!code)
        return;
    // The removal runs through deleteCurrentRow, which is handed a reload that puts the first row
    // current.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { events_.remove(*code); }, [this] { reload(std::nullopt); });
}

void TZdarzenia::closeTables()
{
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->setRowCount(0);
    showStatistics();
}

void TZdarzenia::ButOKClick()
{
    const std::optional<QString> code = currentCode();
    std::optional<store::Record> event;
    try {
        if (code)
            event = events_.find(*code);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    if (!event)
        return;
    try {
        selected_ = chooseEvent(*event, context_);
    } catch (const LedgerRefusal& refusal) {
        showRefusal(this, refusal); // the window stays open
        return;
    }
    // The grid and statistics are emptied before accepting.
    closeTables();
    accept();
}

void TZdarzenia::reject()
{
    // A cancelled window reports no choice.
    selected_.reset();
    closeTables();
    QDialog::reject();
}

} // namespace ledger::ui
