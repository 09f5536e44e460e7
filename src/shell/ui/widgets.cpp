/*
 * Builders that create Qt controls with the settings the windows share: buttons, plain and
 * capitalising fields, amount fields, grids, grid cells, picker buttons and markers. An amount
 * field joins a regular-expression validator with amountIn and showAmount, so leaving the field
 * parses its text and writes it back in the program's amount format. fitDigits and fitPath size a
 * field from its font metrics and let the style add the frame and padding. setUpGrid fixes how a
 * grid selects, edits and sizes its rows, and fitColumnsToContents leaves alone any column widths
 * that window memory has put back.
 */
#include "shell/ui/widgets.h"

#include "shell/amount_format.h"
#include "shell/ui/keyboard_rules.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/window_memory.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidgetItem>

namespace shell::ui {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Without auto-default, the button does not become the dialog's default while it has focus.
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QPushButton* defaultButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setDefault(true);
    return b;
}

QLineEdit* textEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

QLineEdit* upperEdit(QWidget* parent, const QString& name, int maxLength)
{
    QLineEdit* e = textEdit(parent, name, maxLength);
    // The field is the validator's parent, so the validator is deleted with the field and can
    // connect to the field's textEdited signal.
    e->setValidator(new UpperCaseValidator(e));
    return e;
}

QLineEdit* amountEdit(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    // This accepts input such as "-1 234,5678": an optional minus, digits and blanks, then at most
    // four decimals. It also accepts the empty text and a lone "-" while the user is typing.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9 ]*([.,][0-9]{0,4})?")), e));
    fitDigits(e, AmountDigits);
    // What was typed reads as the program writes amounts once the field is left.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] { showAmount(e, amountIn(e)); });
    return e;
}

Money amountIn(const QLineEdit* field)
{
    // Text that Money::parse rejects gives a default-constructed Money.
    return Money::parse(field->text()).value_or(Money());
}

void showAmount(QLineEdit* field, Money value)
{
    // The units are hundredths of a grosz. For example, 1234567 units gives a subGrosz of 67 and
    // grosze of 1234500, which prints as 123.45 złoty in grouped form followed by "67".
    const int64_t subGrosz = value.units() % 100;
    if (subGrosz == 0) {
        field->setText(groupedAmount(value));
        return;
    }
    // The grosze shown by the grouped text, followed by the two further decimals.
    const Money grosze = value - Money::fromUnits(subGrosz);
    // The absolute remainder is padded to two digits, so a remainder of 7 is appended as "07".
    QString text = groupedAmount(grosze) + QStringLiteral("%1").arg(subGrosz < 0 ? -subGrosz : subGrosz, 2, 10, QLatin1Char('0'));
    // With -50 units, C++ % keeps the sign and gives -50, so grosze is zero. The grouped text of
    // zero has no minus, so one is put in front here.
    if (value.units() < 0 && grosze.isZero())
        text.prepend(QLatin1Char('-'));
    field->setText(text);
}

void fitDigits(QLineEdit* field, int characters)
{
    QStyleOptionFrame frame;
    frame.initFrom(field);
    // The text size is the width of `characters` zeros plus 8 pixels. sizeFromContents then adds
    // the frame and padding that the style draws.
    const QSize text(field->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 8,
                     field->fontMetrics().height());
    field->setMinimumWidth(field->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, field).width());
}

void fitPath(QLineEdit* field)
{
    const auto fit = [field] {
        // The room a 1366-pixel screen leaves for a field beside its window's frame, labels and buttons.
        const int widest = 1366 - 320;
        QStyleOptionFrame frame;
        frame.initFrom(field);
        const QSize text(field->fontMetrics().horizontalAdvance(field->text()) + 16, field->fontMetrics().height());
        const int wanted = field->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, field).width();
        // The width is capped so that a long path cannot push the window off the screen. The tool
        // tip still shows the whole path.
        field->setMinimumWidth(std::min(wanted, widest));
        field->setToolTip(field->text());
    };
    // The field is fitted now and again on every text change, including text set from code.
    fit();
    QObject::connect(field, &QLineEdit::textChanged, field, fit);
}

void turnPagesWithKeys(QTabWidget* pages)
{
    QWidget* window = pages->window();
    const auto turn = [pages](int step) {
        const int count = pages->count();
        // Adding count before the modulo keeps the index from going negative. On page 0 of 3 going
        // back, (0 - 1 + 3) % 3 = 2, which is the last page. With no pages, nothing turns.
        if (count > 0)
            pages->setCurrentIndex((pages->currentIndex() + step + count) % count);
    };
    // Each shortcut belongs to the window, so it fires wherever focus is inside it. The tab widget
    // is the connection's context, so the connection ends when the tab widget is destroyed.
    for (const QKeySequence& forward : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        QObject::connect(new QShortcut(forward, window), &QShortcut::activated, pages, [turn] { turn(1); });
    // Shift+Tab can be reported as Key_Backtab, so both forms of the backward combination are
    // bound.
    for (const QKeySequence& back : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        QObject::connect(new QShortcut(back, window), &QShortcut::activated, pages, [turn] { turn(-1); });
}

void chainTabs(const std::vector<QWidget*>& stops)
{
    // Each stop follows the one before it. A list of fewer than two stops sets nothing.
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void setUpGrid(QTableView* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    makeOneTabStop(grid);
    grid->setWordWrap(false);
    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    // Rows are one font line plus 6 pixels high. The Fixed resize mode keeps them from growing to
    // fit their contents.
    rows->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    QHeaderView* columns = grid->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
}

void fitColumnsToContents(QTableView* grid)
{
    // Widths put back by WindowMemory::restore take priority over sizing to contents.
    if (!hasRememberedWidths(grid))
        grid->resizeColumnsToContents();
}

void fitColumnTo(QTableView* grid, int column, const QString& sample)
{
    QHeaderView* header = grid->horizontalHeader();
    // The cell's margins on both sides, as the grid draws them.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 8;
    // The section gets whichever is wider: the heading's size hint, or the sample text plus the
    // focus-frame margin and one pixel on each side and 8 more.
    header->resizeSection(column, std::max(header->sectionSizeHint(column), grid->fontMetrics().horizontalAdvance(sample) + margins));
}

QTableWidgetItem* numberItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QToolButton* pickerButton(QWidget* parent, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    // NoFocus keeps the button out of the Tab chain, so Tab moves from field to field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* markerShape(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedSize(8, 8);
    // A radius of half the 8-pixel side rounds the square into a dot.
    l->setStyleSheet(QStringLiteral("background: red; border-radius: 4px;"));
    return l;
}

} // namespace shell::ui
