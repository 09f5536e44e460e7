// The parts the catalogue lists and their editors share: the add, change and delete buttons and
// keys reaching the right action, the key of the row a grid stands on, an editor run that stores,
// OK waiting for a change, and a refused store opening the dialog again.

#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/company_catalogue.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using namespace shell::ui;

// catalogueButtons returns the add, change and delete buttons with fixed object names and
// captions, using the three given texts as tool tips. connectCatalogueActions ties both the
// buttons and the grid's keys to the three callbacks.
TEST(CatalogueListParts, ButtonsAndGridKeysRunTheirOwnAction)
{
    QDialog window;
    auto* grid = new QTableWidget(0, 1, &window);
    CatalogueButtons buttons{};
    // std::tie unpacks the returned three buttons into the struct's members.
    std::tie(buttons.add, buttons.change, buttons.remove) =
        catalogueButtons(&window, QStringLiteral("Dopisanie"), QStringLiteral("Zmiana"), QStringLiteral("Usunięcie"));
    QStringList ran;
    connectCatalogueActions(buttons, grid, [&] { ran << QStringLiteral("add"); }, [&] { ran << QStringLiteral("change"); },
                            [&] { ran << QStringLiteral("remove"); });

    const struct {
        QPushButton* button;
        const char* name;
        const char* caption;
        const char* hint;
    } expected[] = {{buttons.add, "ButDopisz", "Dopisz", "Dopisanie"},
                    {buttons.change, "ButZmien", "Zmień", "Zmiana"},
                    {buttons.remove, "ButUsun", "Usuń", "Usunięcie"}};
    for (const auto& e : expected) {
        EXPECT_EQ(e.button->objectName(), QString::fromUtf8(e.name));
        EXPECT_EQ(e.button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(e.button->toolTip(), QString::fromUtf8(e.hint));
        // Clicking add, change and delete in turn must record the actions in the same order, so no
        // button is wired to a neighbour's action.
        e.button->click();
    }
    EXPECT_EQ(ran, (QStringList{QStringLiteral("add"), QStringLiteral("change"), QStringLiteral("remove")}));

    ran.clear();
    // Delete deletes, Space changes and Insert adds; the A key must run nothing.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Space, Qt::Key_Insert, Qt::Key_A})
        pressKey(grid, key);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("remove"), QStringLiteral("change"), QStringLiteral("add")}))
        << "each key its own action, other keys none";
}

// currentRowKey reads Qt::UserRole from column 0 of the current row. With no current row it gives
// no value.
TEST(CatalogueListParts, TheCurrentRowKeyIsNothingWithoutARow)
{
    QTableWidget grid(0, 2);
    EXPECT_FALSE(currentRowKey<int>(&grid).has_value());
    grid.setRowCount(2);
    for (int row = 0; row < 2; ++row) {
        auto* first = new QTableWidgetItem(QStringLiteral("row %1").arg(row));
        // Row keys 10 and 20 differ from the row numbers, so the check proves the stored data is
        // read and not the index.
        first->setData(Qt::UserRole, 10 * (row + 1));
        grid.setItem(row, 0, first);
    }
    grid.setCurrentCell(1, 1);
    EXPECT_EQ(currentRowKey<int>(&grid), 20) << "the key stands in the first cell, whatever the column";
    EXPECT_EQ(currentFirstCell(&grid)->text(), QStringLiteral("row 1"));
    // A row of -1 clears the current cell, leaving the grid with no current row.
    grid.setCurrentCell(-1, 0);
    EXPECT_FALSE(currentRowKey<int>(&grid).has_value());
}

// An editor standing in for a dialog: exec() runs its store with what was "typed" when OK is
// pressed.
struct FakeEditor {
    // runStoringEditor fills this before exec and clears it afterwards, as the test checks.
    std::function<void(const QString&)> store;
    std::optional<QString> typedOnOk;
    bool storeSetDuringRun = false;
    int exec()
    {
        // Records whether the store was set while the dialog ran, since it is already cleared when
        // exec returns.
        storeSetDuringRun = static_cast<bool>(store);
        if (typedOnOk && store)
            store(*typedOnOk);
        // Any typed text counts as OK; without one the run is cancelled.
        return typedOnOk ? QDialog::Accepted : QDialog::Rejected;
    }
};

// On cancel the run returns the current key, "KR 1", unchanged. On OK it returns what the store
// callback wrote, so "wa 2" becomes "WA 2" through write.
TEST(CatalogueListParts, AnEditorRunGivesTheKeyStoredOrKeepsTheCurrentOne)
{
    const auto write = [](const QString& typed) { return typed.toUpper(); };
    FakeEditor editor;
    EXPECT_EQ(runStoringEditor(&editor, QStringLiteral("KR 1"), write), QStringLiteral("KR 1")) << "cancelled";
    EXPECT_TRUE(editor.storeSetDuringRun);
    EXPECT_FALSE(editor.store) << "the store is cleared after the run";

    editor.typedOnOk = QStringLiteral("wa 2");
    EXPECT_EQ(runStoringEditor(&editor, QStringLiteral("KR 1"), write), QStringLiteral("WA 2"));
    EXPECT_FALSE(editor.store);
}

// OK starts disabled and is enabled by a user edit. For the line edit and combo box, this means
// typing and activated. Text set by code and setCurrentIndex leave it disabled. For the spin
// boxes, setValue from code already counts.
TEST(CatalogueListParts, AnEditorsOkWaitsForTheUserToChangeAField)
{
    QDialog editor;
    auto* ok = new QPushButton(&editor);
    auto* text = new QLineEdit(&editor);
    auto* whole = new QSpinBox(&editor);
    auto* real = new QDoubleSpinBox(&editor);
    auto* choice = new QComboBox(&editor);
    choice->addItems({QStringLiteral("A"), QStringLiteral("B")});
    enableOnEdit(ok, {text, whole, real, choice});

    const struct {
        const char* field;
        std::function<void()> edit;
    } cases[] = {
        {"typing", [&] { typeText(text, QStringLiteral("x")); }},
        {"a whole number", [&] { whole->setValue(3); }},
        {"a number with decimals", [&] { real->setValue(2.5); }},
        {"a choice", [&] { choice->activated(1); }},
    };
    for (const auto& c : cases) {
        // OK is disabled again before each edit, so each case proves on its own that its field
        // enables it.
        ok->setEnabled(false);
        c.edit();
        EXPECT_TRUE(ok->isEnabled()) << c.field;
    }
    ok->setEnabled(false);
    text->setText(QStringLiteral("filled in by the program"));
    choice->setCurrentIndex(0);
    EXPECT_FALSE(ok->isEnabled()) << "what the program puts into a field is no change of the user's";
}

// A dialog whose runs end as the test scripts them, without being shown.
class ScriptedDialog : public QDialog {
public:
    // Each exec takes the next scripted result, so a test must queue at least as many results as
    // the runs it causes.
    std::deque<int> results;
    int runs = 0;
    int exec() override
    {
        ++runs;
        const int result = results.front();
        results.pop_front();
        return result;
    }
};

// execUntilStored runs the dialog and stores on Accepted. A thrown CatalogueRefusal is shown as a
// message and the dialog is run again; Rejected ends without storing. Here the first store throws
// and the second succeeds, giving two runs, one message and one record stored.
TEST(CatalogueListParts, ARefusedStoreOpensTheDialogAgainUntilStoredOrCancelled)
{
    MessageRecorder recorder;
    ScriptedDialog dialog;
    int attempts = 0;
    int stored = 0;
    const auto store = [&] {
        ++attempts;
        if (attempts == 1)
            throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"),
                                          QStringLiteral("Taki zapis już istnieje"));
        ++stored;
    };

    dialog.results = {QDialog::Accepted, QDialog::Accepted};
    execUntilStored(&dialog, store);
    EXPECT_EQ(dialog.runs, 2) << "opened again after the refusal";
    EXPECT_EQ(stored, 1);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown.front().text, QStringLiteral("Taki zapis już istnieje"));

    // attempts is already 2, so a store would now succeed. Rejected must end the loop before the
    // store is called.
    dialog.runs = 0;
    dialog.results = {QDialog::Rejected};
    execUntilStored(&dialog, store);
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_EQ(stored, 1) << "nothing stored when cancelled";
}

} // namespace
