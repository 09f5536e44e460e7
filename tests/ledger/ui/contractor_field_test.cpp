// Leaving an editor's contractor NIP or symbol field, as the ledger and invoice editors share it:
// an empty field does nothing, an unchanged one only moves on, a typed key is taken at once when
// it names one contractor and otherwise opens the catalogue on it.

#include "catalogues/contractors.h"
#include "ledger/ledger_fixture.h"
#include "ledger/ui/ledger_pickers.h"
#include "support/window_driving.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

using catalogues::ContractorOrder;

TEST_F(CompanyTest, LeavingAContractorFieldTakesTheTypedKeyOrAsksTheCatalogue)
{
    catalogues::Contractors contractors(program);
    for (const char* symbol : {"ALFA", "BETA", "BETA"}) {
        store::Record r = catalogues::newContractorInput(QStringLiteral("%1-111").arg(contractors.list().size()));
        r.setText(QStringLiteral("SODB"), QString::fromLatin1(symbol));
        contractors.add(r);
    }

    QWidget editor;
    auto* layout = new QVBoxLayout(&editor);
    auto* field = new QLineEdit(&editor);
    auto* next = new QLineEdit(&editor);
    layout->addWidget(field);
    layout->addWidget(next);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return editor.isActiveWindow(); }));

    const struct {
        const char* text;
        bool typed;
        ContractorOrder order;
        const char* taken; // the symbol handed back, "" for nothing
        bool catalogueAsked;
        bool movesOn; // the focus went to the next field without a contractor
    } cases[] = {
        {"  ", true, ContractorOrder::Symbol, "", false, false},
        {"ALFA", false, ContractorOrder::Symbol, "", false, true},
        {"ALFA", true, ContractorOrder::Symbol, "ALFA", false, false},
        {"1-111", true, ContractorOrder::Nip, "BETA", false, false},
        {"BETA", true, ContractorOrder::Symbol, "WYBRANY", true, false}, // two share it
        {"NIKT", true, ContractorOrder::Symbol, "WYBRANY", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<ContractorOrder, QString>> asked;
        const ledger::ui::ContractorChooser choose = [&](ContractorOrder order, const QString& text) {
            asked.emplace_back(order, text);
            catalogues::SelectedContractor picked;
            picked.symbol = QStringLiteral("WYBRANY");
            return std::optional(picked);
        };
        field->setFocus();
        field->setText(QString::fromLatin1(c.text));
        field->setModified(c.typed);
        const std::optional<catalogues::SelectedContractor> taken =
            ledger::ui::leaveContractorField(program, &editor, field, c.order, choose, next);
        EXPECT_EQ(taken ? taken->symbol.toStdString() : std::string(), c.taken);
        EXPECT_EQ(asked.size(), c.catalogueAsked ? 1u : 0u);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].first, c.order);
            EXPECT_EQ(asked[0].second, QString::fromLatin1(c.text));
        }
        EXPECT_EQ(next->hasFocus(), c.movesOn);
        EXPECT_FALSE(field->isModified() && !QString::fromLatin1(c.text).trimmed().isEmpty())
            << "a looked-up key is not looked up again on the next exit";
    }
}
