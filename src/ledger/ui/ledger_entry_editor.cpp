/*
 * Builds the ledger entry dialog on an EntryEditor base. The constructor calls the base's builders
 * for the day, document, contractor, event, column-list, payment and OK/Cancel parts, adds the
 * ledger's amount columns with their group totals, and sets one tab order over all fields. Fields
 * come in through fillForInsert or fillFrom, both under loading_, and leave through input(). The
 * remaining methods supply the ledger's parts: group totals and the proposed paid amount,
 * exact-code event lookup, showing an event's column, moving to a column's amount field, checking
 * the column and the whole entry, and focusing a refused field.
 */
#include "ledger/ui/ledger_entry_editor.h"

#include "ledger/ledger_columns.h"
#include "shell/dashboard.h"
#include "shell/ui/date_field.h"
#include "shell/ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ledger::ui {

namespace {

using shell::ui::button;

QString totalText(Money value)
{
    return shell::dashboardAmount(value) + QStringLiteral(" zł");
}

// A caption followed by leader dots.
QLabel* dottedLabel(QWidget* parent, const QString& caption)
{
    // The dot count is 56 less the caption length, but never below 2: a 40-character caption gets
    // 16 dots.
    return new QLabel(caption + QStringLiteral(" ") + QString(std::max<qsizetype>(2, 56 - caption.size()), QLatin1Char('.')),
                      parent);
}

} // namespace

TKsiegaEdit::TKsiegaEdit(shell::Program& program, QWidget* parent) : EntryEditor(program, parent)
{
    setWindowTitle(EditorInsertCaption);
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    buildDayFields(99); // two digits; a day past the month's end becomes its last day
    buildDocumentFields();
    head->addWidget(new QLabel(QStringLiteral("Dzień księgowania"), this), 0, 0);
    head->addWidget(RxSpinEdit2, 0, 1);
    head->addWidget(Label6, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Nr dowodu"), this), 0, 3);
    head->addWidget(Edit2, 0, 4);
    head->addWidget(new QLabel(QStringLiteral("Data dowodu"), this), 0, 5);
    head->addWidget(DateEdit2, 0, 6);

    buildContractorFields();
    head->addWidget(new QLabel(QStringLiteral("Kontrahent:"), this), 1, 0);
    head->addWidget(new QLabel(QStringLiteral("NIP"), this), 1, 1);
    head->addLayout(withButton(ComboEdit1, ComboEdit1Button), 1, 2);
    head->addWidget(new QLabel(QStringLiteral("Symbol"), this), 1, 3);
    head->addLayout(withButton(ComboEdit2, ComboEdit2Button), 1, 4);
    head->addWidget(new QLabel(QStringLiteral("Nazwa"), this), 2, 1);
    head->addWidget(Edit4, 2, 2, 1, 5);
    head->addWidget(new QLabel(QStringLiteral("Adres"), this), 3, 1);
    head->addWidget(Edit1, 3, 2, 1, 5);

    buildEventFields();
    buildColumnList();
    // The column list is filled with the ledger's column numbers after buildColumnList.
    for (int column : LedgerColumnNumbers)
        ComboBox2->addItem(QString::number(column));
    head->addWidget(new QLabel(QStringLiteral("Kod,opis zdarzenia"), this), 4, 0, 1, 2);
    head->addLayout(withButton(ComboEdit3, ComboEdit3Button), 4, 2);
    head->addWidget(Edit16, 4, 3, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("Do kolum."), this), 4, 5);
    head->addWidget(ComboBox2, 4, 6);
    top->addLayout(head);

    auto* columns = new QGridLayout;
    Kol7 = shell::ui::amountEdit(this, QStringLiteral("Kol7"));
    Kol8 = shell::ui::amountEdit(this, QStringLiteral("Kol8"));
    Kol10 = shell::ui::amountEdit(this, QStringLiteral("Kol10"));
    Kol11 = shell::ui::amountEdit(this, QStringLiteral("Kol11"));
    Kol12 = shell::ui::amountEdit(this, QStringLiteral("Kol12"));
    Kol13 = shell::ui::amountEdit(this, QStringLiteral("Kol13"));
    Kol14 = shell::ui::amountEdit(this, QStringLiteral("Kol14"));
    Kol16 = shell::ui::amountEdit(this, QStringLiteral("Kol16"));
    SumaPrzyt = new QLabel(this);
    SumaZakt = new QLabel(this);
    SumaRozt = new QLabel(this);
    SumaPrzyt->setObjectName(QStringLiteral("SumaPrzyt"));
    SumaZakt->setObjectName(QStringLiteral("SumaZakt"));
    SumaRozt->setObjectName(QStringLiteral("SumaRozt"));
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("&Przychody"));
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("&Zakupy"));
    BitBtn3 = button(this, QStringLiteral("BitBtn3"), QStringLiteral("&Rozchody"));
    BitBtn4 = button(this, QStringLiteral("BitBtn4"), QStringLiteral("P&usta"));
    int row = 0;
    // Totals are right-aligned in a frame and wide enough for "99 999 999,99 zł" plus both frame
    // edges and 8 pixels, so the layout does not shift as totals grow up to that size.
    for (QLabel* total : {SumaPrzyt, SumaZakt, SumaRozt}) {
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setFrameShape(QFrame::StyledPanel);
        total->setMinimumWidth(total->fontMetrics().horizontalAdvance(QStringLiteral("99 999 999,99 zł")) +
                               2 * total->frameWidth() + 8);
    }
    // row is captured by reference and advanced once per call. A group's last line adds its
    // caption in grid column 3 and its total in column 4; lines without a total ignore
    // totalCaption.
    auto amountRow = [&](QWidget* lead, const QString& caption, QLineEdit* field, const QString& totalCaption,
                         QLabel* total) {
        if (lead)
            columns->addWidget(lead, row, 0);
        columns->addWidget(dottedLabel(this, caption), row, 1);
        columns->addWidget(field, row, 2);
        if (total) {
            // The running total of the group, under its own caption, after the group's last column.
            columns->addWidget(new QLabel(totalCaption, this), row, 3, Qt::AlignRight);
            columns->addWidget(total, row, 4);
        }
        ++row;
    };
    amountRow(BitBtn1, QStringLiteral("7. Wartość sprzedanych towarów i usług"), Kol7, {}, nullptr);
    amountRow(nullptr, QStringLiteral("8. Pozostałe przychody"), Kol8, QStringLiteral("Razem przychody"), SumaPrzyt);
    amountRow(BitBtn2, QStringLiteral("10. Zakupy towarów handlowych i materiałów"), Kol10, {}, nullptr);
    amountRow(nullptr, QStringLiteral("11. Koszty uboczne zakupu"), Kol11, QStringLiteral("Razem zakupy"), SumaZakt);
    amountRow(BitBtn3, QStringLiteral("12. Koszty reprezentacji i reklamy objęte limitem"), Kol12, {}, nullptr);
    amountRow(nullptr, QStringLiteral("13. Wynagrodzenia w gotówce i w naturze"), Kol13, {}, nullptr);
    amountRow(nullptr, QStringLiteral("14. Pozostałe wydatki"), Kol14, QStringLiteral("Razem wydatki"), SumaRozt);
    // Column 16 has no caption; only the P&usta button leads its row.
    columns->addWidget(BitBtn4, row, 0);
    columns->addWidget(Kol16, row, 2);
    top->addLayout(columns);

    // Shape1 to Shape3 are read from markers, so this call must come before them.
    top->addLayout(buildPaymentFields(shell::ui::amountEdit, 3));
    Shape1 = markers[0];
    Shape2 = markers[1];
    Shape3 = markers[2];
    top->addLayout(buildOkCancel());

    // Typing in any amount runs Recompute, so the totals follow each keystroke.
    for (QLineEdit* e : {Kol7, Kol8, Kol10, Kol11, Kol12, Kol13, Kol14, Kol16})
        connect(e, &QLineEdit::textChanged, this, &TKsiegaEdit::Recompute);
    // A day past the month's end is pulled back to the last day, and the re-emitted signal then
    // recomputes. Example: April has 30 days, so 31 becomes 30.
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, [this](int day) {
        if (day > lastDay()) {
            RxSpinEdit2->setValue(lastDay());
            return;
        }
        Recompute();
    });
    // The column buttons answer their Alt+letter; Tab goes from field to field.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        b->setFocusPolicy(Qt::NoFocus);
    // One tab chain covers the head fields, then the amounts in column order, then the payment
    // part's own stops.
    std::vector<QWidget*> stops{RxSpinEdit2, Edit2,      DateEdit2, ComboEdit1, ComboEdit2, Edit4, Edit1,
                                ComboEdit3,  Edit16,     ComboBox2, Kol7,       Kol8,       Kol10, Kol11,
                                Kol12,       Kol13,      Kol14,     Kol16};
    for (QWidget* w : paymentTabStops())
        stops.push_back(w);
    shell::ui::chainTabs(stops);
    connect(BitBtn1, &QPushButton::clicked, Kol7, [this] { Kol7->setFocus(); });
    connect(BitBtn2, &QPushButton::clicked, Kol10, [this] { Kol10->setFocus(); });
    connect(BitBtn3, &QPushButton::clicked, Kol12, [this] { Kol12->setFocus(); });
    connect(BitBtn4, &QPushButton::clicked, Kol16, [this] { Kol16->setFocus(); });
    // Called after every field and marker above is in place.
    wireSharedFields(LedgerContext);
}

QLineEdit* TKsiegaEdit::columnField(int column) const
{
    return columnAmountField(column);
}

// Column 0 is skipped: it is in the column list but has no amount field of its own.
LedgerAmounts TKsiegaEdit::amounts() const
{
    LedgerAmounts a;
    for (int column : LedgerColumnNumbers)
        if (column != 0)
            *a.column(column) = shell::ui::amountIn(columnField(column));
    return a;
}

Money TKsiegaEdit::paidAmount() const
{
    return shell::ui::amountIn(RxCalcEdit1);
}

void TKsiegaEdit::setMoney(QLineEdit* field, Money value)
{
    // Parts of a grosz stored with an entry show whole, so that saving does not round them away.
    shell::ui::showAmount(field, value);
}

void TKsiegaEdit::fillForInsert()
{
    // loading_ keeps the field signals from running Recompute and the column jump one by one while
    // filling.
    loading_ = true;
    // The day field keeps the day of the previous use (also of a change); today's on first use.
    RxSpinEdit2->setValue(insertDay());
    for (QLineEdit* e : {Edit2, ComboEdit1, ComboEdit2, Edit4, Edit1, ComboEdit3, Edit16, Edit5})
        e->clear();
    setDate(DateEdit2, QDate());
    setDate(DateEdit3, QDate());
    // Both calls are needed because the list is editable, so its edit text can differ from the
    // selected item.
    ComboBox2->setCurrentIndex(0);
    ComboBox2->setEditText(ComboBox2->itemText(0));
    for (int column : LedgerColumnNumbers)
        if (column != 0)
            setMoney(columnField(column), Money());
    setMoney(RxCalcEdit1, Money());
    RxSpinEdit1->setValue(0);
    ComboBox1->setEditText(DefaultPaymentMethod);
    loading_ = false;
}

void TKsiegaEdit::fillFrom(const LedgerEntryInput& in)
{
    loading_ = true;
    RxSpinEdit2->setValue(in.day);
    Edit2->setText(in.NUMER_DOK);
    setDate(DateEdit2, in.DataDok);
    ComboEdit1->setText(in.RODB);
    ComboEdit2->setText(in.SODB);
    Edit4->setText(in.NAZWA);
    Edit1->setText(in.ADRES);
    ComboEdit3->setText(in.KONTO);
    Edit16->setText(in.TRESC);
    ComboBox2->setEditText(QString::number(in.DoKol));
    for (int column : LedgerColumnNumbers)
        if (column != 0)
            setMoney(columnField(column), *in.amounts.column(column));
    Edit5->setText(in.UWAGI);
    setMoney(RxCalcEdit1, in.ZAPLAT_WAR);
    ComboBox1->setEditText(in.ZAPLAT_SPO);
    // Days to pay are the due date less the document date: 10 March to 24 March gives 14. With
    // either date empty the value is 0; a negative difference is clamped by the spin box range.
    RxSpinEdit1->setValue(in.DataDok.isValid() && in.ZAPLAT_TER.isValid() ? int(in.DataDok.daysTo(in.ZAPLAT_TER)) : 0);
    setDate(DateEdit3, in.ZAPLAT_TER);
    loading_ = false;
}

LedgerEntryInput TKsiegaEdit::input() const
{
    LedgerEntryInput in;
    in.day = RxSpinEdit2->value();
    in.NUMER_DOK = Edit2->text();
    in.DataDok = dateOf(DateEdit2);
    in.RODB = ComboEdit1->text();
    in.SODB = ComboEdit2->text();
    in.NAZWA = Edit4->text();
    in.ADRES = Edit1->text();
    in.KONTO = ComboEdit3->text();
    in.TRESC = Edit16->text();
    // Text that is not a column number reads as 0 here; checkInput reads it strictly.
    in.DoKol = parseColumnText(ComboBox2->currentText()).value_or(0);
    in.amounts = amounts();
    in.UWAGI = Edit5->text();
    in.ZAPLAT_WAR = paidAmount();
    in.ZAPLAT_SPO = ComboBox1->currentText();
    in.ZAPLAT_TER = dateOf(DateEdit3);
    return in;
}

void TKsiegaEdit::prepareShow()
{
    setWindowTitle(mode_ == Mode::Modify ? EditorModifyCaption : EditorInsertCaption);
    // When modifying, the day cannot be changed.
    RxSpinEdit2->setReadOnly(mode_ == Mode::Modify);
}

// Refreshes the three group totals and returns whether the paid amount differs from the proposal
// derived from the amounts. With insertMode, the proposal is first written into the paid field
// with its signals blocked.
bool TKsiegaEdit::recomputeAmounts(bool insertMode)
{
    const LedgerAmounts a = amounts();
    SumaPrzyt->setText(totalText(a.income()));
    SumaZakt->setText(totalText(a.purchases()));
    SumaRozt->setText(totalText(a.costs()));
    const Money proposed = proposedPaidAmount(a);
    if (insertMode) {
        const QSignalBlocker quiet(RxCalcEdit1);
        setMoney(RxCalcEdit1, proposed);
    }
    return paidAmount() != proposed;
}

// Writes the proposal without blocking signals and does not itself refresh the totals or the
// markers.
void TKsiegaEdit::copyProposedPaid()
{
    setMoney(RxCalcEdit1, proposedPaidAmount(amounts()));
}

// An event is taken at once only when the nearest stored code equals the typed one exactly;
// otherwise the result is nullopt and nothing here opens the catalogue. Errors from the lookup or
// from ledger::chooseEvent are not caught here.
std::optional<SelectedEvent> TKsiegaEdit::eventTakenAtOnce(const QString& code)
{
    const std::optional<store::Record> nearest = BusinessEvents(program_).nearest(code);
    if (nearest && nearest->text(QStringLiteral("Konto")) == code)
        return ledger::chooseEvent(*nearest, LedgerContext);
    return std::nullopt;
}

// Columns that isLedgerColumn rejects leave the list as it is. Signals are blocked so that setting
// the text runs no currentTextChanged handler.
void TKsiegaEdit::showEventColumn(int eventColumn)
{
    if (isLedgerColumn(eventColumn)) {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setEditText(QString::number(eventColumn));
    }
}

// Column 0 goes to column 7. Unparsable text and numbers with no field leave focus where it is,
// and selectAll lets typing replace the amount.
void TKsiegaEdit::moveToColumn()
{
    const std::optional<int> column = parseColumnText(ComboBox2->currentText());
    if (!column)
        return;
    if (QLineEdit* field = columnField(*column == 0 ? 7 : *column)) {
        field->setFocus();
        field->selectAll();
    }
}

// Called only for what it throws; the parsed column is discarded.
void TKsiegaEdit::checkColumnText() const
{
    columnFromText(ComboBox2->currentText());
}

// Checks the entry with the column parsed by columnFromText, so invalid column text throws rather
// than passing as the 0 that input() would give.
void TKsiegaEdit::checkInput() const
{
    LedgerEntryInput in = input();
    in.DoKol = columnFromText(ComboBox2->currentText());
    checkLedgerEntryInput(in);
}

// Only field names that map to a ledger column with an amount field move the focus; any other name
// leaves it where it is.
void TKsiegaEdit::focusRefusedField(const QString& fieldName)
{
    if (const std::optional<int> column = ledgerColumnOfField(fieldName))
        if (QLineEdit* field = columnField(*column))
            field->setFocus();
}

} // namespace ledger::ui
