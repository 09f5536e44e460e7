/*
 * Implements the phrase catalogue window and its edit dialog. TFoFormulki keeps a copy of all
 * phrases in rows_ and fills its one-column grid of symbols from it. It shows the text of the
 * current row read-only in Tresc. Showing the window clears any earlier pick, positions on the
 * phrase nearest the search text and reloads. Adding and changing run TFoFormulkiEdit through
 * shell::ui::runStoringEditor with a lambda that adds to or modifies phrases_, and the list then
 * reloads on the symbol that call returns. OK or a double click copies the current phrase into
 * selected_ and accepts; cancelling clears it.
 */
#include "invoices/ui/phrase_windows.h"

#include "shell/company_catalogue.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace invoices::ui {

using shell::ui::messages;

TFoFormulkiEdit::TFoFormulkiEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFoFormulkiEdit"));
    setWindowTitle(PhraseInsertCaption);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Symbol formułki"), this));
    Edit1 = shell::ui::upperEdit(this, QStringLiteral("Edit1"), PhraseSymbolWidth);
    // The visible width is held to about 12 average characters, whatever width the symbol field
    // itself allows.
    Edit1->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
    top->addWidget(Edit1);
    top->addWidget(new QLabel(QStringLiteral("Treść formułki"), this));
    Edit2 = new QPlainTextEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // Tab moves focus out of the text box instead of inserting a tab character.
    Edit2->setTabChangesFocus(true);
    top->addWidget(Edit2, 1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    top->addLayout(shell::ui::closingRow({ButOK, ButAN}));
    resize(460, 260);

    // OK starts disabled after prepare() and is enabled by the first edit of either field.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { ButOK->setEnabled(true); });
    connect(Edit2, &QPlainTextEdit::textChanged, this, [this] {
        // The box takes at most 255 characters.
        const QString text = Edit2->toPlainText();
        // setPlainText fires textChanged again. The second pass finds the text within the limit,
        // so it stops there. The cursor is moved to the end because setPlainText resets it.
        if (text.size() > PhraseWidth) {
            Edit2->setPlainText(text.left(PhraseWidth));
            Edit2->moveCursor(QTextCursor::End);
        }
        ButOK->setEnabled(true);
    });
    connect(ButOK, &QPushButton::clicked, this, &TFoFormulkiEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoFormulkiEdit::prepare(const Phrase& phrase, bool isNew)
{
    setWindowTitle(isNew ? PhraseInsertCaption : PhraseModifyCaption);
    Edit1->setText(phrase.symbol);
    Edit2->setPlainText(phrase.text);
    // Disabling comes after the fill because setPlainText above fires textChanged, which enables
    // OK.
    ButOK->setEnabled(false);
}

Phrase TFoFormulkiEdit::typed() const
{
    return Phrase{Edit1->text(), Edit2->toPlainText()};
}

// Focus goes to the symbol on every show, after the base class has shown the dialog.
void TFoFormulkiEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus();
}

void TFoFormulkiEdit::ButOKClick()
{
    // The step handed to shell::ui::storeAndClose calls store only when the list has set it.
    shell::ui::storeAndClose(this, [this] { if (store) store(typed()); }, Edit1);
}

// phrases_ is built from the program and is the only source that rows_ is read from.
TFoFormulki::TFoFormulki(shell::Program& program, QWidget* parent) : QDialog(parent), phrases_(program)
{
    setObjectName(QStringLiteral("TFoFormulki"));
    setWindowTitle(PhraseListCaption);
    auto* top = new QVBoxLayout(this);
    auto* searchLabel = new QLabel(QStringLiteral("Szukaj"), this);
    Edit1 = shell::ui::upperEdit(this, QStringLiteral("Edit1"), PhraseSearchWidth);
    ButSzukaj = shell::ui::button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"), QStringLiteral("Szukaj"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie formułki"), QStringLiteral("Zmiana formułki"), QStringLiteral("Usunięcie formułki"));
    top->addLayout(shell::ui::toolRow({searchLabel, Edit1, ButSzukaj, ButDopisz, ButZmien, ButUsun}));

    auto* body = new QHBoxLayout;
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(new QLabel(QStringLiteral("Symbol"), this));
    // The grid holds symbols only; the text of the current row goes to Tresc.
    DBGrid1 = new QTableWidget(0, 1, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Symbol")});
    shell::ui::setUpGrid(DBGrid1);
    DBGrid1->setMaximumWidth(fontMetrics().averageCharWidth() * 18);
    gridColumn->addWidget(DBGrid1, 1);
    body->addLayout(gridColumn);
    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(new QLabel(QStringLiteral("Treść"), this));
    Tresc = new QPlainTextEdit(this);
    Tresc->setObjectName(QStringLiteral("Tresc"));
    Tresc->setReadOnly(true);
    Tresc->setTabChangesFocus(true);
    textColumn->addWidget(Tresc, 1);
    body->addLayout(textColumn, 1);
    top->addLayout(body, 1);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    top->addLayout(shell::ui::closingRow({ButOK, ButAN}));
    resize(560, 380);

    // One edit dialog is created as a child and reused for every add and change.
    FormulkiEdit = new TFoFormulkiEdit(this);

    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    connect(ButSzukaj, &QPushButton::clicked, this, &TFoFormulki::ButSzukajClick);
    connect(ButOK, &QPushButton::clicked, this, &TFoFormulki::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &TFoFormulki::reject);
    // A double click on a row picks it just as OK does.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TFoFormulki::ButOKClick);
    // This signal is blocked while reload rebuilds the grid, so reload calls showCurrent itself at
    // the end.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TFoFormulki::showCurrent);
}

// After a store error the list is left empty rather than stale, so current() and the grid still
// agree.
void TFoFormulki::reload(const std::optional<QString>& symbol)
{
    try {
        rows_ = phrases_.list();
    } catch (const store::StoreError& e) {
        rows_.clear();
        messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    // Blocks currentCellChanged while rows are replaced, because showCurrent could otherwise read
    // a row index that rows_ does not match yet.
    const QSignalBlocker block(DBGrid1);
    DBGrid1->setRowCount(static_cast<int>(rows_.size()));
    // Starts on the first row, or -1 for an empty list, which leaves no current cell. A symbol
    // that is not found also lands on row 0. With rows A, B, C, the symbol "B" gives row 1 and "Z"
    // gives row 0.
    int current = rows_.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(rows_[size_t(i)].symbol));
        if (symbol && rows_[size_t(i)].symbol == *symbol)
            current = i;
    }
    DBGrid1->setCurrentCell(current, 0);
    showCurrent();
}

// When no phrase is near the search text, or the lookup fails, at stays empty and reload stands on
// the first row.
void TFoFormulki::position()
{
    std::optional<QString> at;
    try {
        if (const std::optional<Phrase> nearest = phrases_.nearest(Edit1->text()))
            at = nearest->symbol;
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    reload(at);
}

std::optional<Phrase> TFoFormulki::current() const
{
    // A row of -1 (empty grid) or outside rows_ yields nothing; otherwise a copy of the row's
    // phrase is returned.
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return std::nullopt;
    return rows_[size_t(row)];
}

void TFoFormulki::showCurrent()
{
    const std::optional<Phrase> p = current();
    Tresc->setPlainText(p ? p->text : QString());
}

void TFoFormulki::showEvent(QShowEvent* event)
{
    // Cleared before showing, so a pick from an earlier run is not reported again if this run is
    // left without OK.
    selected_.reset();
    QDialog::showEvent(event);
    position();
    DBGrid1->setFocus();
}

void TFoFormulki::ButSzukajClick()
{
    position();
    DBGrid1->setFocus();
}

void TFoFormulki::runEditor(const std::optional<QString>& symbol, const Phrase& opening)
{
    // No symbol means a new phrase; a symbol means the phrase stored under it is modified, with
    // the typed phrase possibly under another symbol. The current row's symbol is passed along
    // with the storing lambda, and reload stands on whatever symbol runStoringEditor returns.
    FormulkiEdit->prepare(opening, !symbol);
    const std::optional<Phrase> now = current();
    reload(shell::ui::runStoringEditor(FormulkiEdit, now ? std::optional<QString>(now->symbol) : std::nullopt,
                                       [&](const Phrase& typed) {
                                           return (symbol ? phrases_.modify(*symbol, typed) : phrases_.add(typed)).symbol;
                                       }));
    DBGrid1->setFocus();
}

void TFoFormulki::ButDopiszClick()
{
    runEditor(std::nullopt, Phrase{});
}

void TFoFormulki::ButZmienClick()
{
    // Nothing happens when there is no current row.
    if (const std::optional<Phrase> p = current())
        runEditor(p->symbol, *p);
}

void TFoFormulki::ButUsunClick()
{
    const std::optional<Phrase> p = current();
    if (!p)
        return;
    // The removal and the reload go to shell::ui::deleteCurrentRow as callbacks; showCurrent
    // afterwards refreshes the text for whichever row is now current.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { phrases_.remove(p->symbol); }, [this] { reload(std::nullopt); });
    showCurrent();
}

void TFoFormulki::ButOKClick()
{
    const std::optional<Phrase> p = current();
    if (!p)
        return;
    // The symbol and the text are copied, so selected() stays valid after the list reloads.
    selected_ = SelectedPhrase{p->symbol, p->text};
    accept();
}

void TFoFormulki::reject()
{
    // QDialog routes Escape through reject(), so clearing here covers Escape as well as Anuluj.
    selected_.reset();
    QDialog::reject();
}

} // namespace invoices::ui
