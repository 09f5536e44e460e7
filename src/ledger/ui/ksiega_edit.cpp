/*
 * Builds and runs the ledger entry dialog. The constructor lays out the day, document, contractor,
 * event, column, amount and payment fields, then wires them so that typing recomputes the three
 * group totals and the proposed paid amount. Data comes in through fillForInsert or fillFrom and
 * leaves through input(); both fill methods run under loading_, which silences Recompute and the
 * column jump. showEvent then applies the mode and month, recomputes once and disables OK until
 * the user changes something. eventFilter turns focus loss on seven widgets into their Exit
 * handlers (contractor and event lookups, date filling, the column check), and ButOKClick accepts
 * only when its checks throw no refusal.
 */
#include "ledger/ui/ksiega_edit.h"

#include "ledger/ledger_columns.h"
#include "ledger/ui/ledger_pickers.h"
#include "shell/dashboard.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace ledger::ui {

using shell::ui::showRefusal;

namespace {

using shell::ui::button;

using shell::ui::markerShape;
using shell::ui::pickerButton;

// Thin wrappers over the shared optional-date helpers; an empty date field reads and is written as
// a null QDate, as fillForInsert relies on.
QDate dateOf(const QDateEdit* field)
{
    return shell::ui::optionalDateIn(field);
}

void setDate(QDateEdit* field, const QDate& date)
{
    shell::ui::showOptionalDate(field, date);
}

// Makes a named line edit limited to maxLength characters. With capitals, an UpperCaseValidator is
// parented to the field, so the field owns it and deletes it.
QLineEdit* textField(QWidget* parent, const QString& name, int maxLength, bool capitals)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    if (capitals)
        e->setValidator(new shell::ui::UpperCaseValidator(e));
    return e;
}

QString amountText(Money value)
{
    return shell::dashboardAmount(value);
}

// Totals carry the currency suffix; amounts written into editable fields by amountText do not.
QString totalText(Money value)
{
    return shell::dashboardAmount(value) + QStringLiteral(" zł");
}

// A caption followed by leader dots.
QLabel* dottedLabel(QWidget* parent, const QString& caption)
{
    // The dot count is 56 less the caption length, but never below 2. A 40-character caption gets
    // 16 dots and a 60-character one gets 2, so shorter captions get longer leaders.
    return new QLabel(caption + QStringLiteral(" ") + QString(std::max<qsizetype>(2, 56 - caption.size()), QLatin1Char('.')),
                      parent);
}

} // namespace

// Every widget is parented to the dialog, which owns it. All member pointers are set before any
// signal is connected, and the picker callbacks and event filters are installed last.
TKsiegaEdit::TKsiegaEdit(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setWindowTitle(EditorInsertCaption);
    // The focused editor gets a pale yellow background, so the current field stands out.
    setStyleSheet(QStringLiteral("QLineEdit:focus, QSpinBox:focus, QDateEdit:focus, QComboBox:focus "
                                 "{ background: #ffffc0; }"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    RxSpinEdit2 = new QSpinBox(this);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    RxSpinEdit2->setRange(1, 99); // two digits; a day past the month's end becomes its last day
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Edit2 = textField(this, QStringLiteral("Edit2"), 20, true);
    DateEdit2 = shell::ui::optionalDateEdit(this, QStringLiteral("DateEdit2"));
    head->addWidget(new QLabel(QStringLiteral("Dzień księgowania"), this), 0, 0);
    head->addWidget(RxSpinEdit2, 0, 1);
    head->addWidget(Label6, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Nr dowodu"), this), 0, 3);
    head->addWidget(Edit2, 0, 4);
    head->addWidget(new QLabel(QStringLiteral("Data dowodu"), this), 0, 5);
    head->addWidget(DateEdit2, 0, 6);

    // Puts a field and its picker button side by side with no gap, the field taking all the spare
    // width.
    auto withButton = [&](QLineEdit* field, QToolButton* b) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(field, 1);
        line->addWidget(b);
        return line;
    };
    // NIP, symbol and event code are upper-cased as typed; name, address, description and remarks
    // keep their case.
    ComboEdit1 = textField(this, QStringLiteral("ComboEdit1"), 25, true);
    ComboEdit1Button = pickerButton(this, QStringLiteral("ComboEdit1Button"));
    ComboEdit2 = textField(this, QStringLiteral("ComboEdit2"), 10, true);
    ComboEdit2Button = pickerButton(this, QStringLiteral("ComboEdit2Button"));
    Edit4 = textField(this, QStringLiteral("Edit4"), 60, false);
    Edit1 = textField(this, QStringLiteral("Edit1"), 40, false);
    head->addWidget(new QLabel(QStringLiteral("Kontrahent:"), this), 1, 0);
    head->addWidget(new QLabel(QStringLiteral("NIP"), this), 1, 1);
    head->addLayout(withButton(ComboEdit1, ComboEdit1Button), 1, 2);
    head->addWidget(new QLabel(QStringLiteral("Symbol"), this), 1, 3);
    head->addLayout(withButton(ComboEdit2, ComboEdit2Button), 1, 4);
    head->addWidget(new QLabel(QStringLiteral("Nazwa"), this), 2, 1);
    head->addWidget(Edit4, 2, 2, 1, 5);
    head->addWidget(new QLabel(QStringLiteral("Adres"), this), 3, 1);
    head->addWidget(Edit1, 3, 2, 1, 5);

    ComboEdit3 = textField(this, QStringLiteral("ComboEdit3"), 10, true);
    ComboEdit3Button = pickerButton(this, QStringLiteral("ComboEdit3Button"));
    Edit16 = textField(this, QStringLiteral("Edit16"), 40, false);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Editable so that a column number can be typed. NoInsert keeps typed text out of the list,
    // and the two-character limit fits two-digit columns such as 16.
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    for (int column : LedgerColumnNumbers)
        ComboBox2->addItem(QString::number(column));
    ComboBox2->lineEdit()->setMaxLength(2);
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
    // row is captured by reference and advanced after each line, so the calls below fill
    // consecutive grid rows and BitBtn4 with Kol16 lands on the row after column 14.
    int row = 0;
    // One amount line: an optional group button in grid column 0, the dotted caption, the field,
    // and the group total in column 3 when given.
    auto amountRow = [&](QWidget* lead, const QString& caption, QLineEdit* field, QLabel* total) {
        if (lead)
            columns->addWidget(lead, row, 0);
        columns->addWidget(dottedLabel(this, caption), row, 1);
        columns->addWidget(field, row, 2);
        if (total)
            columns->addWidget(total, row, 3);
        ++row;
    };
    // Totals sit beside 8, 11 and 14, the last lines of the income, purchases and costs groups
    // that SumaPrzyt, SumaZakt and SumaRozt add up.
    amountRow(BitBtn1, QStringLiteral("7. Wartość sprzedanych towarów i usług"), Kol7, nullptr);
    amountRow(nullptr, QStringLiteral("8. Pozostałe przychody"), Kol8, SumaPrzyt);
    amountRow(BitBtn2, QStringLiteral("10. Zakupy towarów handlowych i materiałów"), Kol10, nullptr);
    amountRow(nullptr, QStringLiteral("11. Koszty uboczne zakupu"), Kol11, SumaZakt);
    amountRow(BitBtn3, QStringLiteral("12. Koszty reprezentacji i reklamy objęte limitem"), Kol12, nullptr);
    amountRow(nullptr, QStringLiteral("13. Wynagrodzenia w gotówce i w naturze"), Kol13, nullptr);
    amountRow(nullptr, QStringLiteral("14. Pozostałe wydatki"), Kol14, SumaRozt);
    columns->addWidget(BitBtn4, row, 0);
    // Column 16 has no caption; only the P&usta button leads its row.
    columns->addWidget(Kol16, row, 2);
    top->addLayout(columns);

    auto* payment = new QGridLayout;
    Edit5 = textField(this, QStringLiteral("Edit5"), 40, false);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Payment methods come from the program's lists. Because inserting is off, typed text of up to
    // 10 characters is kept as edit text and never added to the list.
    ComboBox1->addItems(program_.lists().PaymentMethodList);
    ComboBox1->lineEdit()->setMaxLength(10);
    RxSpinEdit1 = new QSpinBox(this);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    // Days to pay. A negative difference set by fillFrom is clamped to 0 by the spin box range.
    RxSpinEdit1->setRange(0, 999);
    DateEdit3 = shell::ui::optionalDateEdit(this, QStringLiteral("DateEdit3"));
    RxCalcEdit1 = shell::ui::amountEdit(this, QStringLiteral("RxCalcEdit1"));
    SpeedButton1 = button(this, QStringLiteral("SpeedButton1"), QStringLiteral("<"));
    // Clicking this button leaves focus where it is, so no field loses focus and no Exit handler
    // runs on the click.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    // The three markers show together while the paid amount differs from the proposed one (see
    // Recompute).
    Shape1 = markerShape(this, QStringLiteral("Shape1"));
    Shape2 = markerShape(this, QStringLiteral("Shape2"));
    Shape3 = markerShape(this, QStringLiteral("Shape3"));
    payment->addWidget(new QLabel(QStringLiteral("Uwagi"), this), 0, 0);
    payment->addWidget(Edit5, 0, 1, 1, 6);
    payment->addWidget(new QLabel(QStringLiteral("Reszta płatna"), this), 1, 0);
    payment->addWidget(ComboBox1, 1, 1);
    payment->addWidget(new QLabel(QStringLiteral("w ciągu"), this), 1, 2);
    payment->addWidget(RxSpinEdit1, 1, 3);
    payment->addWidget(new QLabel(QStringLiteral("dni - do"), this), 1, 4);
    payment->addWidget(DateEdit3, 1, 5);
    auto* paid = new QHBoxLayout;
    paid->addWidget(new QLabel(QStringLiteral("Zapłacono"), this));
    paid->addWidget(RxCalcEdit1);
    paid->addWidget(SpeedButton1);
    paid->addWidget(Shape1);
    paid->addWidget(Shape2);
    paid->addWidget(Shape3);
    payment->addLayout(paid, 2, 0, 1, 6);
    top->addLayout(payment);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = new QPushButton(QStringLiteral("OK"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    // As the default button, OK is pressed by Enter in a field, which runs ButOKClick.
    ButOK->setDefault(true);
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    // Any text change runs Recompute. That enables OK and, for a new entry, puts the proposed paid
    // amount back into RxCalcEdit1; RxCalcEdit1 itself is left out of this list.
    for (QLineEdit* e : {Edit2, ComboEdit1, ComboEdit2, Edit4, Edit1, ComboEdit3, Edit16, Kol7, Kol8, Kol10, Kol11, Kol12,
                         Kol13, Kol14, Kol16, Edit5})
        connect(e, &QLineEdit::textChanged, this, &TKsiegaEdit::Recompute);
    // On leaving an amount field, its text is read as an amount and written back in the dashboard
    // format.
    for (QLineEdit* e : {Kol7, Kol8, Kol10, Kol11, Kol12, Kol13, Kol14, Kol16, RxCalcEdit1})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(amountText(shell::ui::amountIn(e))); });
    connect(RxCalcEdit1, &QLineEdit::textEdited, this, [this] {
        // What the user types into "Zapłacono" stays until an amount or another field changes.
        const Mode mode = mode_;
        // textEdited fires only on the user's own typing, never on setText. Acting as Modify for
        // this one call keeps Recompute from writing the proposal over the typed value, while the
        // markers and SpeedButton1 still follow the comparison; the saved mode is then restored.
        mode_ = Mode::Modify;
        Recompute();
        mode_ = mode;
    });
    connect(DateEdit2, &QDateEdit::dateChanged, this, &TKsiegaEdit::Recompute);
    connect(DateEdit3, &QDateEdit::dateChanged, this, &TKsiegaEdit::Recompute);
    // A day past the month's end is pulled back to the last day. setValue re-emits valueChanged
    // with the valid day, and that second call runs Recompute. Example: April has 30 days, so
    // typing 31 sets 30. This clamp also runs while filling.
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, [this](int day) {
        if (day > lastDay()) {
            RxSpinEdit2->setValue(lastDay());
            return;
        }
        Recompute();
    });
    // daysChanged_ tells RxSpinEdit1Exit to recompute the due date when the field is left. Filling
    // sets it too, which is why showEvent clears it.
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, [this] {
        daysChanged_ = true;
        Recompute();
    });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TKsiegaEdit::Recompute);
    // Choosing or typing a column moves the cursor to that column's amount field.
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &TKsiegaEdit::ComboBox2Change);
    connect(SpeedButton1, &QPushButton::clicked, this, &TKsiegaEdit::SpeedButton1Click);
    connect(ComboEdit1Button, &QToolButton::clicked, this, &TKsiegaEdit::ComboEdit1ButtonClick);
    connect(ComboEdit2Button, &QToolButton::clicked, this, &TKsiegaEdit::ComboEdit2ButtonClick);
    connect(ComboEdit3Button, &QToolButton::clicked, this, &TKsiegaEdit::ComboEdit3ButtonClick);
    // Each group button moves focus to the first amount field of its group.
    connect(BitBtn1, &QPushButton::clicked, Kol7, [this] { Kol7->setFocus(); });
    connect(BitBtn2, &QPushButton::clicked, Kol10, [this] { Kol10->setFocus(); });
    connect(BitBtn3, &QPushButton::clicked, Kol12, [this] { Kol12->setFocus(); });
    connect(BitBtn4, &QPushButton::clicked, Kol16, [this] { Kol16->setFocus(); });
    connect(ButOK, &QPushButton::clicked, this, &TKsiegaEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);

    // Default pickers open over this dialog. Either std::function may be replaced before showing,
    // and an empty one makes its button and fallback do nothing.
    chooseContractor = [this](catalogues::ContractorOrder order, const QString& text) {
        return pickContractor(program_, this, order, text);
    };
    chooseEvent = [this](const QString& code) { return pickEvent(program_, this, code); };
    // Only these seven widgets have Exit handlers; eventFilter maps their focus loss to them.
    for (QWidget* w : std::initializer_list<QWidget*>{RxSpinEdit2, DateEdit2, RxSpinEdit1, ComboEdit1, ComboEdit2,
                                                      ComboEdit3, ComboBox2})
        w->installEventFilter(this);
}

int TKsiegaEdit::workingYear() const
{
    return program_.state().WorkingYear;
}

// Example: with month_ 2, this gives 28 in working year 2023 and 29 when no working year is set.
int TKsiegaEdit::lastDay() const
{
    // Without a working year the month is taken in a leap year, so no day is lost.
    return lastDayOfMonth(workingYear() > 0 ? workingYear() : 2000, month_);
}

// Combines the working year, month_ and the day field. The day spin box handler keeps the day
// within the month.
QDate TKsiegaEdit::bookingDate() const
{
    return QDate(workingYear(), month_, RxSpinEdit2->value());
}

QLineEdit* TKsiegaEdit::columnField(int column) const
{
    switch (column) {
    case 7: return Kol7;
    case 8: return Kol8;
    case 10: return Kol10;
    case 11: return Kol11;
    case 12: return Kol12;
    case 13: return Kol13;
    case 14: return Kol14;
    case 16: return Kol16;
    default: return nullptr;
    }
}

// Column 0 is skipped: it is a choice in the column list but has no amount field of its own.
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
    field->setText(amountText(value));
}

void TKsiegaEdit::fillForInsert()
{
    // loading_ stops the many textChanged and currentTextChanged signals from running Recompute
    // and ComboBox2Change one by one; showEvent does the single recompute afterwards.
    loading_ = true;
    // The day field keeps the day of the previous use (also of a change); today's on first use.
    const int day = firstUse_ ? QDate::currentDate().day() : RxSpinEdit2->value();
    firstUse_ = false;
    // Clamped to the month: a day 31 kept from a previous month becomes 30 in a 30-day month.
    RxSpinEdit2->setValue(std::min(day, lastDay()));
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
    // The stored day is taken as is; the day spin box handler still pulls a day past the month's
    // end back to the last day.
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
    // Days to pay are the due date less the document date: a document of 10 March due on 24 March
    // gives 14. With either date empty the value is 0, and a due date before the document date is
    // clamped to 0 by the range.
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
    // Text that is not a column number reads as 0 here. ButOKClick reads the column with
    // columnFromText before accepting.
    in.DoKol = parseColumnText(ComboBox2->currentText()).value_or(0);
    in.amounts = amounts();
    in.UWAGI = Edit5->text();
    in.ZAPLAT_WAR = paidAmount();
    in.ZAPLAT_SPO = ComboBox1->currentText();
    in.ZAPLAT_TER = dateOf(DateEdit3);
    return in;
}

// Runs on every showing, after the mode and month have been set and the fields filled.
void TKsiegaEdit::showEvent(QShowEvent* event)
{
    loading_ = true;
    setWindowTitle(mode_ == Mode::Modify ? EditorModifyCaption : EditorInsertCaption);
    RxSpinEdit2->setReadOnly(mode_ == Mode::Modify);
    const QStringList& months = program_.lists().MonthNameList;
    // month_ picks its name from MonthNameList. A month outside the list leaves only " - " and the
    // year.
    Label6->setText((month_ >= 1 && month_ <= months.size() ? months[month_ - 1] : QString()) + QStringLiteral(" - ") +
                    QString::number(workingYear()));
    // Cleared because filling the days-to-pay field sets the flag.
    daysChanged_ = false;
    // With the flags clear, the contractor and event lookups run only for text the user types
    // during this showing.
    for (QLineEdit* e : {ComboEdit1, ComboEdit2, ComboEdit3})
        e->setModified(false);
    loading_ = false;
    QDialog::showEvent(event);
    RxSpinEdit2->setFocus();
    // Recompute fills the totals (and, for a new entry, the proposed paid amount) but also enables
    // OK. OK is therefore disabled right after, and the first change the user makes enables it
    // again.
    Recompute();
    ButOK->setEnabled(false);
}

// Refreshes the three group totals and compares the paid amount with what proposedPaidAmount
// derives from the amounts. For a new entry, the proposal is written into the paid field with its
// signals blocked; when modifying, the stored paid amount stays. When the two differ, the markers
// show and SpeedButton1 can copy the proposal across.
void TKsiegaEdit::Recompute()
{
    // While filling, every field change lands here; the real recompute waits for showEvent.
    if (loading_)
        return;
    const LedgerAmounts a = amounts();
    SumaPrzyt->setText(totalText(a.income()));
    SumaZakt->setText(totalText(a.purchases()));
    SumaRozt->setText(totalText(a.costs()));
    const Money proposed = proposedPaidAmount(a);
    if (mode_ == Mode::Insert) {
        const QSignalBlocker quiet(RxCalcEdit1);
        setMoney(RxCalcEdit1, proposed);
    }
    // For a new entry this is true only after the user's own typing in the paid field, which runs
    // Recompute as Modify.
    const bool differs = paidAmount() != proposed;
    for (QLabel* m : {Shape1, Shape2, Shape3})
        m->setVisible(differs);
    SpeedButton1->setEnabled(differs);
    // Every recompute counts as a change and enables OK; showEvent disables it again after its own
    // call.
    ButOK->setEnabled(true);
}

// RxCalcEdit1's textChanged is not connected to Recompute, so the explicit call after the copy is
// what hides the markers and disables the button.
void TKsiegaEdit::SpeedButton1Click()
{
    setMoney(RxCalcEdit1, proposedPaidAmount(amounts()));
    Recompute();
}

// Only for a new entry, since the day is read-only when modifying. Leaving the day fills both the
// document date and the due date with the booking date, replacing what they held.
void TKsiegaEdit::RxSpinEdit2Exit()
{
    if (mode_ != Mode::Insert)
        return;
    setDate(DateEdit2, bookingDate());
    setDate(DateEdit3, bookingDate());
}

// For a new entry, the due date takes the document date when that field is left; days to pay are
// not added here.
void TKsiegaEdit::DateEdit2Exit()
{
    if (mode_ == Mode::Insert)
        setDate(DateEdit3, dateOf(DateEdit2));
}

// Runs only if the days to pay changed since the flag was last cleared, and clears it so the next
// exit does not set the due date again. Example: a document date of 10 March and 14 days give 24
// March. With no document date, the due date is left as it is.
void TKsiegaEdit::RxSpinEdit1Exit()
{
    if (!daysChanged_)
        return;
    daysChanged_ = false;
    const QDate document = dateOf(DateEdit2);
    if (document.isValid())
        setDate(DateEdit3, document.addDays(RxSpinEdit1->value()));
}

void TKsiegaEdit::takeContractor(const catalogues::SelectedContractor& contractor)
{
    ComboEdit1->setText(contractor.nip);
    ComboEdit2->setText(contractor.symbol);
    Edit4->setText(contractor.name);
    Edit1->setText(contractor.address);
}

// Shared by the NIP and symbol fields. Empty text does nothing. Unchanged text means the
// contractor already stands, so the cursor skips name and address and goes to the event code.
// Changed text goes to typedContractor in the given order, with chooseContractor as its chooser; a
// contractor found fills all four fields and the cursor again goes to the event code.
void TKsiegaEdit::contractorExit(QLineEdit* field, catalogues::ContractorOrder order)
{
    const QString text = field->text();
    if (text.trimmed().isEmpty())
        return;
    if (!field->isModified()) {
        ComboEdit3->setFocus();
        return;
    }
    // The flag is cleared before the lookup, so a failed or cancelled lookup is not repeated when
    // the field is left again without editing.
    field->setModified(false);
    std::optional<catalogues::SelectedContractor> chosen;
    try {
        chosen = typedContractor(program_, order, text, chooseContractor);
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, ErrorCaption, e.message());
        return;
    }
    if (!chosen)
        return;
    takeContractor(*chosen);
    ComboEdit3->setFocus();
}

void TKsiegaEdit::ComboEdit1Exit()
{
    contractorExit(ComboEdit1, catalogues::ContractorOrder::Nip);
}

void TKsiegaEdit::ComboEdit2Exit()
{
    contractorExit(ComboEdit2, catalogues::ContractorOrder::Symbol);
}

// Unlike leaving the field, the picker opens here even for empty text.
void TKsiegaEdit::ComboEdit1ButtonClick()
{
    if (!chooseContractor)
        return;
    if (const auto chosen = chooseContractor(catalogues::ContractorOrder::Nip, ComboEdit1->text()))
        takeContractor(*chosen);
}

void TKsiegaEdit::ComboEdit2ButtonClick()
{
    if (!chooseContractor)
        return;
    if (const auto chosen = chooseContractor(catalogues::ContractorOrder::Symbol, ComboEdit2->text()))
        takeContractor(*chosen);
}

// Fills the event code and description. The modified flag is cleared so that leaving the code
// field does not look the code up again. The event's column is shown only when isLedgerColumn
// accepts it; the list's signals are blocked so that ComboBox2Change runs once, through the
// explicit call, and moves the cursor to that column's amount.
void TKsiegaEdit::takeEvent(const SelectedEvent& event)
{
    ComboEdit3->setText(event.code);
    ComboEdit3->setModified(false);
    Edit16->setText(event.description);
    if (isLedgerColumn(event.column)) {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setEditText(QString::number(event.column));
    }
    ComboBox2Change();
}

// Runs only for typed, non-empty text. An event whose code equals the text exactly is taken at
// once through ledger::chooseEvent; otherwise the chooseEvent member opens the catalogue with the
// typed text. A refusal or store error is shown and ends the exit with nothing taken.
void TKsiegaEdit::ComboEdit3Exit()
{
    const QString text = ComboEdit3->text();
    if (text.trimmed().isEmpty() || !ComboEdit3->isModified())
        return;
    ComboEdit3->setModified(false);
    std::optional<SelectedEvent> chosen;
    try {
        const std::optional<store::Record> nearest = BusinessEvents(program_).nearest(text);
        // nearest may return a different code; only an exact match is taken without asking.
        if (nearest && nearest->text(QStringLiteral("Konto")) == text)
            chosen = ledger::chooseEvent(*nearest, LedgerContext);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, ErrorCaption, e.message());
        return;
    }
    if (!chosen && this->chooseEvent)
        chosen = this->chooseEvent(text);
    if (chosen)
        takeEvent(*chosen);
}

void TKsiegaEdit::ComboEdit3ButtonClick()
{
    if (!chooseEvent)
        return;
    if (const auto chosen = chooseEvent(ComboEdit3->text()))
        takeEvent(*chosen);
}

// Skipped while filling, so setting the column text does not move the cursor. Otherwise it moves
// the cursor to the amount field of the chosen column and selects its text, so typing replaces it.
// Column 0 goes to column 7, and a number with no field leaves the cursor where it is. Text that
// is not a column number only enables OK.
void TKsiegaEdit::ComboBox2Change()
{
    if (loading_)
        return;
    ButOK->setEnabled(true);
    const std::optional<int> column = parseColumnText(ComboBox2->currentText());
    if (!column)
        return;
    if (QLineEdit* field = columnField(*column == 0 ? 7 : *column)) {
        field->setFocus();
        field->selectAll();
    }
}

// Refused column text is reported and focus returns to the list. The result tells whether the text
// passed; eventFilter does not use it.
bool TKsiegaEdit::ComboBox2Exit()
{
    try {
        columnFromText(ComboBox2->currentText());
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        ComboBox2->setFocus();
        return false;
    }
    return true;
}

// Maps a refusal's field name to a widget: "DoKol" in any letter case goes to the column list, and
// a column field name goes through ledgerColumnOfField to its amount field. Any other name leaves
// focus where it is.
void TKsiegaEdit::focusField(const QString& fieldName)
{
    if (fieldName.compare(QStringLiteral("DoKol"), Qt::CaseInsensitive) == 0) {
        ComboBox2->setFocus();
        return;
    }
    if (const std::optional<int> column = ledgerColumnOfField(fieldName))
        if (QLineEdit* field = columnField(*column))
            field->setFocus();
}

// The column is read with columnFromText rather than the value_or(0) of input(), so text that is
// not a column throws instead of passing as 0. A LedgerRefusal is shown, focuses its field and
// keeps the dialog open; otherwise accept() closes it with Accepted.
void TKsiegaEdit::ButOKClick()
{
    try {
        LedgerEntryInput in = input();
        in.DoKol = columnFromText(ComboBox2->currentText());
        checkLedgerEntryInput(in);
    } catch (const LedgerRefusal& refusal) {
        showRefusal(this, refusal);
        focusField(refusal.focusField());
        return;
    }
    accept();
}

// Filling and a hidden dialog are skipped. Focus lost to a popup or to another window, such as a
// picker or message box opened by a handler, does not count, so that handler is not run again from
// inside its own window. The event is always passed on to QDialog.
bool TKsiegaEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !loading_ && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == RxSpinEdit2)
                RxSpinEdit2Exit();
            else if (watched == DateEdit2)
                DateEdit2Exit();
            else if (watched == RxSpinEdit1)
                RxSpinEdit1Exit();
            else if (watched == ComboEdit1)
                ComboEdit1Exit();
            else if (watched == ComboEdit2)
                ComboEdit2Exit();
            else if (watched == ComboEdit3)
                ComboEdit3Exit();
            else if (watched == ComboBox2)
                ComboBox2Exit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger::ui
