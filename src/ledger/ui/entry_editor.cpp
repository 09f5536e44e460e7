/*
 * Builds the fields the ledger and register editors share, wires them and runs their common
 * behaviour, leaving the amounts, the event lookup and the checks to each editor's overrides. The
 * build methods create the widgets, and wireSharedFields then links every change to Recompute and
 * makes the dialog the event filter of the fields whose leaving does work. eventFilter turns a
 * focus-out into the matching Exit handler. showEvent fills the window under loading_, which
 * silences Recompute, ComboBox2Change and the exits, then recomputes once. OK runs the date
 * checks, then checkInput, then confirmAccept.
 */
#include "ledger/ui/entry_editor.h"

#include "ledger/ledger_entry_input.h"
#include "ledger/ledger_refusal.h"
#include "ledger/ui/ledger_pickers.h"
#include "shell/program.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace ledger::ui {

using shell::ui::messages;
using shell::ui::showRefusal;

namespace {

// An editable list whose typed text is never added as a new item; `maxLength` limits only what can
// be typed.
QComboBox* editableList(QWidget* parent, const QString& name, int maxLength)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(maxLength);
    return c;
}

} // namespace

EntryEditor::EntryEditor(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    // Gives whichever line, spin or list field has focus its own background, so the cursor is easy
    // to find.
    setStyleSheet(QStringLiteral("QLineEdit:focus, QSpinBox:focus, QComboBox:focus "
                                 "{ background: #ffffc0; }"));
}

void EntryEditor::buildDayFields(int highestDay)
{
    RxSpinEdit2 = new QSpinBox(this);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    // The day can go only from 1 to the highest day the editor passes in.
    RxSpinEdit2->setRange(1, highestDay);
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
}

void EntryEditor::buildDocumentFields()
{
    Edit2 = shell::ui::upperEdit(this, QStringLiteral("Edit2"), 20);
    DateEdit2 = new shell::ui::DateField(this, QStringLiteral("DateEdit2"), shell::ui::DateField::Kind::Optional);
}

void EntryEditor::buildContractorFields()
{
    ComboEdit1 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit1"), 25);
    ComboEdit1Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit1Button"));
    ComboEdit2 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit2"), 10);
    ComboEdit2Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit2Button"));
    Edit4 = shell::ui::textEdit(this, QStringLiteral("Edit4"), 60);
    Edit1 = shell::ui::textEdit(this, QStringLiteral("Edit1"), 40);
}

void EntryEditor::buildEventFields()
{
    ComboEdit3 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit3"), 10);
    ComboEdit3Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit3Button"));
    Edit16 = shell::ui::textEdit(this, QStringLiteral("Edit16"), 40);
}

void EntryEditor::buildColumnList()
{
    ComboBox2 = editableList(this, QStringLiteral("ComboBox2"), 2);
    ComboBox2->setMinimumContentsLength(3); // a column number reads whole beside the arrow
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

QGridLayout* EntryEditor::buildPaymentFields(AmountFieldMaker paidField, int markerCount)
{
    Edit5 = shell::ui::textEdit(this, QStringLiteral("Edit5"), 40);
    ComboBox1 = editableList(this, QStringLiteral("ComboBox1"), 10);
    ComboBox1->addItems(program_.lists().PaymentMethodList);
    ComboBox1->setMinimumContentsLength(10); // the longest method reads whole beside the arrow
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    RxSpinEdit1 = new QSpinBox(this);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    // Days to pay run from 0 to 999; 0 leaves the due date on the document date when
    // RxSpinEdit1Exit runs.
    RxSpinEdit1->setRange(0, 999);
    DateEdit3 = new shell::ui::DateField(this, QStringLiteral("DateEdit3"), shell::ui::DateField::Kind::Optional);
    RxCalcEdit1 = paidField(this, QStringLiteral("RxCalcEdit1"));
    SpeedButton1 = shell::ui::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("<"));
    // Tab skips the copy button, and paymentTabStops leaves it out too.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    // The markers are named Shape1 up to Shape<markerCount>; a count of 3 gives Shape1, Shape2 and
    // Shape3.
    for (int i = 1; i <= markerCount; ++i)
        markers.push_back(shell::ui::markerShape(this, QStringLiteral("Shape") + QString::number(i)));

    auto* payment = new QGridLayout;
    payment->addWidget(new QLabel(QStringLiteral("Uwagi"), this), 0, 0);
    // The remarks span columns 1 to 6, the width of the method, days and due-date row under them.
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
    for (QLabel* m : markers)
        paid->addWidget(m);
    paid->addStretch(1);
    payment->addLayout(paid, 2, 0, 1, 7);
    payment->setColumnStretch(6, 1); // the fields keep their widths; what is left stays empty
    return payment;
}

QHBoxLayout* EntryEditor::buildOkCancel()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    return buttons;
}

std::vector<QWidget*> EntryEditor::paymentTabStops() const
{
    // Neither the copy button nor the markers are listed, because they never take focus.
    return {Edit5, ComboBox1, RxSpinEdit1, DateEdit3, RxCalcEdit1, ButOK, ButAN};
}

QHBoxLayout* EntryEditor::withButton(QLineEdit* field, QToolButton* button)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->addWidget(field, 1);
    line->addWidget(button);
    return line;
}

void EntryEditor::wireSharedFields(const QString& eventContext)
{
    // Any text change recomputes; Recompute itself returns at once while loading_ is set.
    for (QLineEdit* e : {Edit2, ComboEdit1, ComboEdit2, Edit4, Edit1, ComboEdit3, Edit16, Edit5})
        connect(e, &QLineEdit::textChanged, this, &EntryEditor::Recompute);
    // textEdited fires only on typing, not on setText, so keepPaid_ holds only for the user's own
    // input. It is reset right after, so a change in any other field lets insert mode propose
    // "Zapłacono" again.
    connect(RxCalcEdit1, &QLineEdit::textEdited, this, [this] {
        keepPaid_ = true; // what the user types into "Zapłacono" stays
        Recompute();
        keepPaid_ = false;
    });
    connect(DateEdit2, &shell::ui::DateField::dateChanged, this, &EntryEditor::Recompute);
    connect(DateEdit3, &shell::ui::DateField::dateChanged, this, &EntryEditor::Recompute);
    // The flag lets RxSpinEdit1Exit move the due date only when the days really changed.
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, [this] {
        daysChanged_ = true;
        Recompute();
    });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &EntryEditor::Recompute);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &EntryEditor::ComboBox2Change);
    connect(SpeedButton1, &QPushButton::clicked, this, &EntryEditor::SpeedButton1Click);
    connect(ComboEdit1Button, &QToolButton::clicked, this, &EntryEditor::ComboEdit1ButtonClick);
    connect(ComboEdit2Button, &QToolButton::clicked, this, &EntryEditor::ComboEdit2ButtonClick);
    connect(ComboEdit3Button, &QToolButton::clicked, this, &EntryEditor::ComboEdit3ButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &EntryEditor::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);

    // The default choosers open the real catalogues; an editor or a test may replace them.
    chooseContractor = [this](catalogues::ContractorOrder order, const QString& text) {
        return pickContractor(program_, this, order, text);
    };
    chooseEvent = [this, eventContext](const QString& code) { return pickEvent(program_, this, code, eventContext); };
    // Leaving any of these fields runs its Exit handler through eventFilter; other fields reach
    // otherFieldLeft only if the editor installs the filter on them.
    for (QWidget* w : std::initializer_list<QWidget*>{RxSpinEdit2, DateEdit2, RxSpinEdit1, ComboEdit1, ComboEdit2,
                                                      ComboEdit3, ComboBox2})
        w->installEventFilter(this);
}

QLineEdit* EntryEditor::columnAmountField(int column) const
{
    // Looks only among direct children, by name: column 7 finds "Kol7". A column without such a
    // field gives nullptr.
    return findChild<QLineEdit*>(QStringLiteral("Kol") + QString::number(column), Qt::FindDirectChildrenOnly);
}

QDate EntryEditor::dateOf(const shell::ui::DateField* field)
{
    return field->date();
}

void EntryEditor::setDate(shell::ui::DateField* field, const QDate& date)
{
    field->setDate(date);
}

int EntryEditor::workingYear() const
{
    return program_.state().WorkingYear;
}

int EntryEditor::lastDay() const
{
    // Without a working year the month is taken in a leap year, so no day is lost.
    return lastDayOfMonth(workingYear() > 0 ? workingYear() : 2000, month_);
}

QDate EntryEditor::placedDate() const
{
    return QDate(workingYear(), month_, RxSpinEdit2->value());
}

int EntryEditor::insertDay()
{
    // The first call takes today's day of the month, later calls take the spin's current value,
    // and both are capped by lastDay: today the 31st with month_ 4 gives 30.
    const int day = firstUse_ ? QDate::currentDate().day() : RxSpinEdit2->value();
    firstUse_ = false;
    return std::min(day, lastDay());
}

void EntryEditor::showEvent(QShowEvent* event)
{
    // While loading_ is set, what prepareShow fills does not recompute, propose or move the
    // cursor.
    loading_ = true;
    prepareShow();
    const QStringList& months = program_.lists().MonthNameList;
    // A month outside 1..size of MonthNameList gives an empty name, so the label shows only " - "
    // and the year.
    Label6->setText((month_ >= 1 && month_ <= months.size() ? months[month_ - 1] : QString()) + QStringLiteral(" - ") +
                    QString::number(workingYear()));
    daysChanged_ = false;
    // Cleared so filled text does not count as typed; ComboEdit3Exit looks up only a code the user
    // has modified.
    for (QLineEdit* e : {ComboEdit1, ComboEdit2, ComboEdit3})
        e->setModified(false);
    loading_ = false;
    QDialog::showEvent(event);
    RxSpinEdit2->setFocus();
    // Recompute enables OK, so OK is disabled after it: a freshly shown editor keeps OK off until
    // something changes.
    Recompute();
    ButOK->setEnabled(false);
}

void EntryEditor::Recompute()
{
    if (loading_)
        return;
    // A proposed "Zapłacono" is written only in insert mode, and never over an amount just typed.
    const bool differs = recomputeAmounts(mode_ == Mode::Insert && !keepPaid_);
    for (QLabel* m : markers)
        m->setVisible(differs);
    SpeedButton1->setEnabled(differs);
    ButOK->setEnabled(true);
}

void EntryEditor::SpeedButton1Click()
{
    // Recompute after the copy hides the markers and disables this button again, since the amounts
    // now agree.
    copyProposedPaid();
    Recompute();
}

void EntryEditor::RxSpinEdit2Exit()
{
    // In modify mode the stored dates are kept when the day is left.
    if (mode_ != Mode::Insert)
        return;
    // Leaving the day sets both the document date and the due date to that day of the working
    // month.
    setDate(DateEdit2, placedDate());
    setDate(DateEdit3, placedDate());
}

void EntryEditor::DateEdit2Exit()
{
    // Only a document date that has no refusal is copied into the due date.
    if (mode_ == Mode::Insert && DateEdit2->refusal().isEmpty())
        setDate(DateEdit3, dateOf(DateEdit2));
}

void EntryEditor::RxSpinEdit1Exit()
{
    // The flag is cleared even when the document date is invalid; a valid date plus days moves the
    // due date, e.g. the 10th plus 14 gives the 24th.
    if (!daysChanged_)
        return;
    daysChanged_ = false;
    const QDate from = dateOf(DateEdit2);
    if (from.isValid())
        setDate(DateEdit3, from.addDays(RxSpinEdit1->value()));
}

void EntryEditor::takeContractor(const catalogues::SelectedContractor& contractor)
{
    ComboEdit1->setText(contractor.nip);
    ComboEdit2->setText(contractor.symbol);
    Edit4->setText(contractor.name);
    Edit1->setText(contractor.address);
    contractorTaken(contractor);
}

void EntryEditor::contractorExit(QLineEdit* field, catalogues::ContractorOrder order)
{
    const std::optional<catalogues::SelectedContractor> chosen =
        leaveContractorField(program_, this, field, order, chooseContractor, ComboEdit3);
    // When nothing is chosen the contractor fields stay as typed; otherwise the cursor goes on to
    // the event code.
    if (!chosen)
        return;
    takeContractor(*chosen);
    ComboEdit3->setFocus();
}

void EntryEditor::contractorButton(QLineEdit* field, catalogues::ContractorOrder order)
{
    if (!chooseContractor)
        return;
    if (const auto chosen = chooseContractor(order, field->text())) {
        takeContractor(*chosen);
        // Whether a button choice moves to the event code depends on the editor's
        // pickMovesToEvent_.
        if (pickMovesToEvent_)
            ComboEdit3->setFocus();
    }
}

void EntryEditor::ComboEdit1Exit()
{
    contractorExit(ComboEdit1, catalogues::ContractorOrder::Nip);
}

void EntryEditor::ComboEdit2Exit()
{
    contractorExit(ComboEdit2, catalogues::ContractorOrder::Symbol);
}

void EntryEditor::ComboEdit1ButtonClick()
{
    contractorButton(ComboEdit1, catalogues::ContractorOrder::Nip);
}

void EntryEditor::ComboEdit2ButtonClick()
{
    contractorButton(ComboEdit2, catalogues::ContractorOrder::Symbol);
}

void EntryEditor::takeEvent(const SelectedEvent& event)
{
    ComboEdit3->setText(event.code);
    // Marked unmodified so leaving the code field does not look the same code up again.
    ComboEdit3->setModified(false);
    Edit16->setText(event.description);
    showEventColumn(event.column);
    // showEventColumn does not fire the list's change handler, so it is run here to enable OK and
    // move the cursor to the column's amount.
    ComboBox2Change();
}

void EntryEditor::ComboEdit3Exit()
{
    const QString text = ComboEdit3->text();
    if (eventCodeRefused(text))
        return;
    if (text.trimmed().isEmpty() || !ComboEdit3->isModified())
        return;
    // Cleared before the lookup, so after a refusal or a store error leaving the field again does
    // nothing until the code is edited.
    ComboEdit3->setModified(false);
    std::optional<SelectedEvent> chosen;
    try {
        chosen = eventTakenAtOnce(text);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
        return;
    }
    // With no immediate match the catalogue opens on the typed code; cancelling it leaves the
    // description and column as they were.
    if (!chosen) {
        eventNotTakenAtOnce();
        if (chooseEvent)
            chosen = chooseEvent(text);
    }
    if (chosen)
        takeEvent(*chosen);
}

void EntryEditor::ComboEdit3ButtonClick()
{
    if (!chooseEvent)
        return;
    if (const auto chosen = chooseEvent(ComboEdit3->text()))
        takeEvent(*chosen);
}

void EntryEditor::ComboBox2Change()
{
    if (loading_)
        return;
    ButOK->setEnabled(true);
    moveToColumn();
}

bool EntryEditor::ComboBox2Exit()
{
    try {
        checkColumnText();
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        // A refused column keeps the cursor in the list, and false tells the caller the check
        // failed.
        ComboBox2->setFocus();
        return false;
    }
    return true;
}

void EntryEditor::ButOKClick()
{
    // Date fields are checked first; a bad date stops OK before the editor's own checks run.
    if (!shell::ui::checkDateFields(this))
        return;
    try {
        checkInput();
    } catch (const LedgerRefusal& refusal) {
        showRefusal(this, refusal);
        // A refusal naming "DoKol", in any letter case, points at the column list; any other field
        // name goes to the editor's focusRefusedField.
        if (refusal.focusField().compare(QStringLiteral("DoKol"), Qt::CaseInsensitive) == 0)
            ComboBox2->setFocus();
        else
            focusRefusedField(refusal.focusField());
        return;
    }
    if (confirmAccept())
        accept();
}

bool EntryEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus-outs count, and none while filling or while hidden.
    if (event->type() == QEvent::FocusOut && !loading_ && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a drop-down or switching to another window, such as a catalogue, does not count
        // as leaving the field.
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
            else
                otherFieldLeft(watched);
        }
    }
    // The event is passed on, never consumed, so the field still loses focus normally.
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger::ui
