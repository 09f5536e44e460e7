/*
 * Lists the VAT register symbols of one side, sales or purchase, in a table read from
 * RegisterCatalogue, and edits them through a reused TKatRejEdit dialog. The tab bar and the side
 * list are kept in step, and a file-level variable keeps the last side shown so later windows open
 * there. Insert and modify go through runEditor, which lends the editor duplicate-check and store
 * callbacks bound to the side, runs it modally and reloads on the stored symbol. OK or a
 * double-click copies the catalogue's record into selected_, cancelling clears it, and
 * chooseRegisterSymbol packages the whole picking sequence.
 */
#include "registers/ui/register_catalogue_windows.h"

#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace registers::ui {

using shell::ui::installBrowserKeys;
using shell::ui::messages;
using shell::ui::showRefusal;

namespace {

using shell::ui::button;
using shell::ui::upperEdit;

const QString ErrorCaption = QStringLiteral("Błąd");

// Shared by every TKatRej in this run. setSide and each side change update it, and the constructor
// reads it so a new window opens on the last side.
RegisterSide lastSide = RegisterSide::Sales;

// Maps a side to the position used by both the tab bar and the side list, which are filled from
// the same registerSideNames() list. side() maps back by testing for position 1.
int indexOf(RegisterSide side)
{
    return side == RegisterSide::Purchase ? 1 : 0;
}

} // namespace

// ---- the edit dialog -------------------------------------------------------------------------

TKatRejEdit::TKatRejEdit(QWidget* parent) : QDialog(parent)
{
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The symbol box takes capitals up to RegisterSymbolWidth, and typing in the description box
    // is capped at RegisterDescriptionTyped characters.
    Edit1 = upperEdit(this, QStringLiteral("Edit1"), RegisterSymbolWidth);
    form->addRow(QStringLiteral("Symbol rejestru"), Edit1);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(RegisterDescriptionTyped);
    form->addRow(QStringLiteral("Opis rejestru"), Edit2);
    top->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Zapisz"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    connect(ButOK, &QPushButton::clicked, this, &TKatRejEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TKatRejEdit::prepare(const RegisterSymbol& symbol, bool isNew)
{
    // The caption is the only difference between inserting and modifying; the boxes simply take
    // the record's values.
    setWindowTitle(isNew ? RegisterInsertCaption : RegisterModifyCaption);
    Edit1->setText(symbol.symbol);
    Edit2->setText(symbol.description);
    Edit1->setFocus();
}

void TKatRejEdit::ButOKClick()
{
    const QString symbol = Edit1->text();
    // The duplicate check runs only when the list has installed isTaken. A taken symbol keeps the
    // dialog open with focus on the symbol box.
    if (isTaken && isTaken(symbol)) {
        messages().error(this, ErrorCaption, DuplicateRegisterMessage);
        Edit1->setFocus();
        return;
    }
    // storeFromEditor runs the store callback and reports whether it succeeded, returning focus to
    // the symbol box when it did not. The dialog closes as Accepted only on success.
    const bool stored = shell::ui::storeFromEditor(
        this, [this, &symbol] { if (store) store(symbol, Edit2->text()); }, [this] { Edit1->setFocus(); });
    if (stored)
        accept();
}

// ---- the list --------------------------------------------------------------------------------

TKatRej::TKatRej(shell::Program& program, QWidget* parent) : QDialog(parent), catalogue_(program)
{
    setWindowTitle(RegisterCatalogueCaption);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    Strona = new QComboBox(this);
    Strona->setObjectName(QStringLiteral("Strona"));
    Strona->addItems(registerSideNames());
    bar->addWidget(Strona);
    bar->addWidget(new QLabel(QStringLiteral(" Szukaj"), this));
    Edit1 = upperEdit(this, QStringLiteral("Edit1"), 20);
    bar->addWidget(Edit1);
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"));
    InsertButton = button(this, QStringLiteral("InsertButton"), QStringLiteral("Dopisz"));
    InsertButton->setToolTip(QStringLiteral("Dopisanie symbolu rejestru VAT"));
    ModyfikacjaButton = button(this, QStringLiteral("ModyfikacjaButton"), QStringLiteral("Zmień"));
    ModyfikacjaButton->setToolTip(QStringLiteral("Zmiana opisu symbolu rejestru VAT"));
    DeleteButton = button(this, QStringLiteral("DeleteButton"), QStringLiteral("Usuń"));
    DeleteButton->setToolTip(QStringLiteral("Usunięcie symbolu rejestru VAT"));
    for (QPushButton* b : {ButSzukaj, InsertButton, ModyfikacjaButton, DeleteButton})
        bar->addWidget(b);
    top->addLayout(bar);

    TabSet = new QTabBar(this);
    TabSet->setObjectName(QStringLiteral("TabSet"));
    for (const QString& name : registerSideNames())
        TabSet->addTab(name);
    top->addWidget(TabSet);

    // Two columns, symbol then description; currentSymbol reads column 0.
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Symbol rejestru"), QStringLiteral("Opis rejestru")});
    shell::ui::setUpGrid(DBGrid1);
    // The grid's browser keys run the same handlers as the insert, modify and delete buttons.
    installBrowserKeys(DBGrid1, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); },
                       [this] { DeleteButtonClick(); });
    top->addWidget(DBGrid1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    // One editor is created per list and reused by every insert and modify.
    KatRejEdit = new TKatRejEdit(this);

    // The tabs and the side list stand for one and the same side: moving either moves the other
    // and shows that side's symbols.
    auto sideChosen = [this](int index) {
        // A negative index, as sent when a widget has no current item, is ignored.
        if (index < 0)
            return;
        // Setting the index a widget already has emits no signal, so the nested call made when the
        // other widget follows finds both in step and stops there.
        TabSet->setCurrentIndex(index);
        Strona->setCurrentIndex(index);
        lastSide = side();
        // Nothing is loaded before the window is shown; showEvent does the first load.
        if (isVisible())
            reload(std::nullopt);
    };
    connect(TabSet, &QTabBar::currentChanged, this, sideChosen);
    connect(Strona, &QComboBox::currentIndexChanged, this, sideChosen);
    // Runs after the connections, so both widgets move to the last side; the handler fires but
    // does not reload while the window is hidden.
    setSide(lastSide);

    connect(ButSzukaj, &QPushButton::clicked, this, &TKatRej::ButSzukajClick);
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    connect(InsertButton, &QPushButton::clicked, this, &TKatRej::InsertButtonClick);
    connect(ModyfikacjaButton, &QPushButton::clicked, this, &TKatRej::ModyfikacjaButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TKatRej::DeleteButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &TKatRej::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &TKatRej::reject);
    // A double-click chooses the row just as OK does.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TKatRej::ButOKClick);
}

RegisterSide TKatRej::side() const
{
    // Reads only the tab bar, relying on sideChosen and setSide to keep the side list on the same
    // index.
    return TabSet->currentIndex() == 1 ? RegisterSide::Purchase : RegisterSide::Sales;
}

void TKatRej::setSide(RegisterSide side)
{
    TabSet->setCurrentIndex(indexOf(side));
    Strona->setCurrentIndex(indexOf(side));
    lastSide = side;
}

RegisterSide TKatRej::lastShownSide()
{
    return lastSide;
}

std::optional<QString> TKatRej::currentSymbol() const
{
    const int row = DBGrid1->currentRow();
    // Gives no symbol when the grid has no current row or that row's symbol cell is missing.
    if (row < 0 || !DBGrid1->item(row, 0))
        return std::nullopt;
    return DBGrid1->item(row, 0)->text();
}

void TKatRej::reload(const std::optional<QString>& symbol)
{
    std::vector<RegisterSymbol> rows;
    // On a store error the message is shown and the grid is emptied, because rows stays empty.
    try {
        rows = catalogue_.list(side());
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    // The grid stands on the row whose symbol equals the requested one, otherwise on the first
    // row, or on none when the list is empty. For rows A, B and C with "B" requested, it stands on
    // row 1.
    int current = rows.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const RegisterSymbol& r = rows[static_cast<size_t>(i)];
        DBGrid1->setItem(i, 0, new QTableWidgetItem(r.symbol));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(r.description));
        if (symbol && r.symbol == *symbol)
            current = i;
    }
    DBGrid1->setCurrentCell(current, 0);
}

void TKatRej::showEvent(QShowEvent* event)
{
    // Clears any earlier choice so that reopening this window does not hand back the previous
    // selection.
    selected_.reset();
    QDialog::showEvent(event);
    // Opening stands on the record equal to the search text, if there is one.
    reload(normalizedRegisterSymbol(Edit1->text()));
    DBGrid1->setFocus();
}

void TKatRej::ButSzukajClick()
{
    std::optional<QString> symbol;
    try {
        // The grid moves to the symbol nearest the search text. Without a match, or on a store
        // error, it stands on the first row.
        if (const auto found = catalogue_.nearest(side(), Edit1->text()))
            symbol = found->symbol;
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(symbol);
    DBGrid1->setFocus();
}

bool TKatRej::runEditor(const std::optional<QString>& oldSymbol, const RegisterSymbol& shown)
{
    // The side is fixed when the editor opens, so the callbacks check and write the side that was
    // shown.
    const RegisterSide editedSide = side();
    KatRejEdit->prepare(shown, !oldSymbol);
    KatRejEdit->isTaken = [this, editedSide, oldSymbol](const QString& symbol) {
        return catalogue_.isTaken(editedSide, symbol, oldSymbol);
    };
    // Starts as the old symbol so that a cancelled change stays on the same record. store replaces
    // it with the symbol the catalogue returns from modify or add.
    std::optional<QString> stored = oldSymbol;
    KatRejEdit->store = [this, editedSide, oldSymbol, &stored](const QString& symbol, const QString& description) {
        stored = (oldSymbol ? catalogue_.modify(editedSide, *oldSymbol, symbol, description)
                            : catalogue_.add(editedSide, symbol, description))
                     .symbol;
    };
    const bool ok = KatRejEdit->exec() == QDialog::Accepted;
    // The callbacks capture the local stored by reference, so they are cleared before this frame
    // ends.
    KatRejEdit->isTaken = nullptr;
    KatRejEdit->store = nullptr;
    // After a cancelled insert stored is empty, so the grid stays on the row that was current.
    reload(stored ? stored : currentSymbol());
    return ok;
}

void TKatRej::InsertButtonClick()
{
    runEditor(std::nullopt, RegisterSymbol{});
}

void TKatRej::ModyfikacjaButtonClick()
{
    const std::optional<QString> symbol = currentSymbol();
    // Reads the record afresh from the catalogue; if the grid's symbol is no longer found, no
    // editor opens.
    const std::optional<RegisterSymbol> record = symbol ? catalogue_.find(side(), *symbol) : std::nullopt;
    if (record)
        runEditor(record->symbol, *record);
}

void TKatRej::DeleteButtonClick()
{
    const std::optional<QString> symbol = currentSymbol();
    if (!symbol)
        return;
    // The removal runs through deleteCurrentRow, which is given a reload that afterwards stands on
    // the first row.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { catalogue_.remove(side(), *symbol); }, [this] { reload(std::nullopt); });
}

void TKatRej::ButOKClick()
{
    const std::optional<QString> symbol = currentSymbol();
    // selected_ takes the catalogue's record rather than the grid's text, and nothing happens when
    // the symbol is not found.
    const std::optional<RegisterSymbol> record = symbol ? catalogue_.find(side(), *symbol) : std::nullopt;
    if (!record)
        return;
    selected_ = record;
    accept();
}

void TKatRej::reject()
{
    // Cancelling clears the choice, so selected() yields nothing after Anuluj.
    selected_.reset();
    QDialog::reject();
}

std::optional<RegisterSymbol> chooseRegisterSymbol(shell::Program& program, RegisterSide side, const QString& typed,
                                                   QWidget* parent)
{
    // The window lives in this stack frame, and the chosen record is copied into the return value
    // before it is destroyed. setSide also records the side as the last one shown.
    TKatRej window(program, parent);
    window.setSide(side);
    // The typed text is set before exec, so showEvent's reload stands on that symbol when it
    // exists.
    window.Edit1->setText(typed);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.selected();
}

} // namespace registers::ui
