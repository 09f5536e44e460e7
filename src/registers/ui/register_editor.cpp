/*
 * Builds the form shared by the sales and purchase document editors: a heading grid, seven VAT
 * rows of net, VAT and gross, the three totals, an area beside the rows for the register's ledger
 * columns and the part not booked, then the payment fields and OK/Cancel. Typing a net first
 * proposes that row's VAT from the program's rates and then recomputes. `recomputeAmounts` sets
 * `loading_` while it fills the gross labels and totals and hands over to the register's
 * `recomputeDocument`, so the fields it sets do not start a recompute again. The register symbol
 * is looked up in the catalogue when its field is left, and the chooser opens when the symbol is
 * not found.
 */
#include "registers/ui/register_editor.h"

#include "ledger/ledger_entry.h"
#include "ledger/ledger_entry_input.h" // lastDayOfMonth
#include "ledger/ledger_refusal.h"
#include "registers/register_document.h"
#include "registers/purchase_document_input.h"
#include "registers/register_event.h"
#include "registers/sales_document_input.h"
#include "registers/ui/register_catalogue_windows.h"
#include "shell/dashboard.h"
#include "shell/program.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace registers::ui {

using shell::ui::messages;

namespace {

// Right-aligned, framed read-only label that shows an amount: each row's gross and the three
// totals.
QLabel* totalLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    // Wide enough for the largest amount a document may show, so no figure is ever cut.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("99 999 999,99 zł")) +
                       2 * l->frameWidth() + 8);
    return l;
}

// Labels carry the currency suffix; amount fields get the same formatting without it (see
// `setAmount`).
QString totalText(Money value)
{
    return shell::dashboardAmount(value) + QStringLiteral(" zł");
}

// Any mode other than Modify gets the insert caption.
QString editorCaption(RegisterKind kind, ledger::ui::EntryEditor::Mode mode)
{
    const bool modify = mode == ledger::ui::EntryEditor::Mode::Modify;
    if (kind == RegisterKind::Sales)
        return modify ? SalesEditorModifyCaption : SalesEditorInsertCaption;
    return modify ? PurchaseEditorModifyCaption : PurchaseEditorInsertCaption;
}

// Applied by `setKolNie` while the part not booked is not zero; `isKolNieHighlighted` tests only
// whether some style sheet is set.
const QString KolNieHighlight = QStringLiteral("QLineEdit { background: #ff8080; }");

} // namespace

Money RegisterEditor::amountOf(const QLineEdit* field)
{
    return shell::ui::amountIn(field);
}

// Compares values, not text: a field showing "1000,5" for 1000.50 is left alone, so the cursor
// stays put and no textChanged (and no VAT proposal or recompute) fires. Text that does not parse
// is always replaced.
void RegisterEditor::setAmount(QLineEdit* field, Money value)
{
    const std::optional<Money> shown = Money::parse(field->text());
    if (shown && *shown == value)
        return;
    field->setText(shell::dashboardAmount(value));
}

// The validator accepts an optional minus, digits and spaces, and at most two decimals after
// either a dot or a comma, so "1 234,5" and "-12.05" pass and "1,234" does not.
QLineEdit* RegisterEditor::amountField(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    shell::ui::fitDigits(e, shell::ui::AmountDigits);
    // At most two decimals: what is put into an amount field is in grosze.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9 ]*([.,][0-9]{0,2})?")), e));
    // On leaving the field, the amount is passed through `registerAmount`. If that leaves the
    // value as it was, only the look changes, with signals blocked. Otherwise the new value goes
    // in through `setAmount`, whose textChanged proposes the row's VAT again and recomputes.
    connect(e, &QLineEdit::editingFinished, e, [e] {
        const Money value = registerAmount(amountOf(e));
        if (value == amountOf(e)) { // only the look changes: nothing to propose or recompute
            const QSignalBlocker quiet(e);
            e->setText(shell::dashboardAmount(value));
        } else {
            setAmount(e, value);
        }
    });
    return e;
}

RegisterEditor::RegisterEditor(shell::Program& program, RegisterKind kind, RegisterColumnRules columnRules,
                               QWidget* parent)
    : EntryEditor(program, parent), kind_(kind), columnRules_(columnRules)
{
    const bool sales = kind == RegisterKind::Sales;
    pickMovesToEvent_ = true;
    setWindowTitle(editorCaption(kind_, Mode::Insert));
    auto* top = new QVBoxLayout(this);

    auto* head = head_ = new QGridLayout;
    // 31 is only a first range; `prepareShow` and `fillCommon` narrow it to the month's last day.
    buildDayFields(31);
    ComboEdit4 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit4"), RegisterSymbolWidth);
    ComboEdit4Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit4Button"));
    buildDocumentFields();
    head->addWidget(new QLabel(sales ? QStringLiteral("Dzień wystawienia") : QStringLiteral("Dzień wpływu"), this), 0, 0);
    head->addWidget(RxSpinEdit2, 0, 1);
    head->addWidget(Label6, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Symbol rejestru"), this), 0, 3);
    head->addLayout(withButton(ComboEdit4, ComboEdit4Button), 0, 4);
    head->addWidget(new QLabel(QStringLiteral("Nr dowodu"), this), 1, 0);
    head->addWidget(Edit2, 1, 1, 1, 2);
    head->addWidget(new QLabel(sales ? QStringLiteral("Data sprzedaży") : QStringLiteral("Data wystawienia"), this), 1, 3);
    head->addWidget(DateEdit2, 1, 4);

    buildContractorFields();
    head->addWidget(new QLabel(QStringLiteral("NIP"), this), 2, 0);
    head->addLayout(withButton(ComboEdit1, ComboEdit1Button), 2, 1, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("Symbol"), this), 2, 3);
    head->addLayout(withButton(ComboEdit2, ComboEdit2Button), 2, 4);
    head->addWidget(new QLabel(QStringLiteral("Nazwa"), this), 3, 0);
    head->addWidget(Edit4, 3, 1, 1, 4);
    head->addWidget(new QLabel(QStringLiteral("Adres"), this), 4, 0);
    head->addWidget(Edit1, 4, 1, 1, 4);
    Firma = new QCheckBox(QStringLiteral("&Firma"), this);
    Firma->setObjectName(QStringLiteral("Firma"));
    Eksport = new QCheckBox(QStringLiteral("&Eksport"), this);
    Eksport->setObjectName(QStringLiteral("Eksport"));
    // Only the sales editor gives Korekta an Alt shortcut.
    Korekta = new QCheckBox(sales ? QStringLiteral("&Korekta") : QStringLiteral("Korekta"), this);
    Korekta->setObjectName(QStringLiteral("Korekta"));
    auto* flags = new QHBoxLayout;
    flags->addWidget(Firma);
    flags->addWidget(Eksport);
    flags->addWidget(Korekta);
    flags->addStretch(1);
    head->addLayout(flags, 5, 1, 1, 4);
    buildEventFields();
    head->addWidget(new QLabel(QStringLiteral("Kod,opis zdarzenia"), this), 6, 0);
    head->addLayout(withButton(ComboEdit3, ComboEdit3Button), 6, 1);
    head->addWidget(Edit16, 6, 2, 1, 3);
    top->addLayout(head);

    rows_ = new QGridLayout;
    rows_->addWidget(new QLabel(QStringLiteral("NETTO"), this), 0, 1);
    rows_->addWidget(new QLabel(QStringLiteral("VAT"), this), 0, 2);
    rows_->addWidget(new QLabel(QStringLiteral("BRUTTO"), this), 0, 3);
    // The suffixes follow the row order 22%, 7%, 0%, ZW, A, B, ZC and make the object names, e.g.
    // row 0 gives N22, V22, B22t.
    const char* suffixes[VatRowCount] = {"22", "07", "00", "ZW", "01", "02", "ZC"};
    const QStringList buttonCaptions{QStringLiteral("&22 %"), QStringLiteral("&7 %"), QStringLiteral("&0 %"),
                                     QStringLiteral("&ZW"),   QStringLiteral("Dod.&A"), QStringLiteral("Dod.&B"),
                                     QStringLiteral("Zaniech.część")};
    for (int row = 0; row < VatRowCount; ++row) {
        const QString suffix = QString::fromLatin1(suffixes[row]);
        const size_t r = size_t(row);
        rowButtons[r] = shell::ui::button(this, QStringLiteral("RowButton") + suffix, buttonCaptions[row]);
        rowButtons[r]->setFocusPolicy(Qt::NoFocus); // answers its Alt+letter; Tab goes from field to field
        nets[r] = amountField(this, QStringLiteral("N") + suffix);
        // Rows without VAT get no VAT field. Every later use of `vats` checks for nullptr, and the
        // Tab order and layout skip the empty cell.
        vats[r] = rowHasVat(row) ? amountField(this, QStringLiteral("V") + suffix) : nullptr;
        grosses[r] = totalLabel(this, QStringLiteral("B") + suffix + QStringLiteral("t"));
        rows_->addWidget(rowButtons[r], row + 1, 0);
        rows_->addWidget(nets[r], row + 1, 1);
        if (vats[r])
            rows_->addWidget(vats[r], row + 1, 2);
        rows_->addWidget(grosses[r], row + 1, 3);
        QLineEdit* net = nets[r];
        // The row button does not take focus itself; clicking it or pressing its Alt letter puts
        // the cursor in the row's net.
        connect(rowButtons[r], &QPushButton::clicked, net, [net] { net->setFocus(); });
    }
    // The named members alias the array entries; there is no V00 or VZW because those rows have no
    // VAT field.
    N22 = nets[Row22], N07 = nets[Row07], N00 = nets[Row00], NZW = nets[RowZW];
    N01 = nets[RowA], N02 = nets[RowB], NZC = nets[RowZC];
    V22 = vats[Row22], V07 = vats[Row07], V01 = vats[RowA], V02 = vats[RowB], VZC = vats[RowZC];
    B22t = grosses[Row22], B07t = grosses[Row07], B00t = grosses[Row00], BZWt = grosses[RowZW];
    B01t = grosses[RowA], B02t = grosses[RowB], BZCt = grosses[RowZC];
    SumaNett = totalLabel(this, QStringLiteral("SumaNett"));
    SumaVATt = totalLabel(this, QStringLiteral("SumaVATt"));
    SumaBrutt = totalLabel(this, QStringLiteral("SumaBrutt"));
    rows_->addWidget(new QLabel(QStringLiteral("RAZEM"), this), VatRowCount + 1, 0);
    rows_->addWidget(SumaNett, VatRowCount + 1, 1);
    rows_->addWidget(SumaVATt, VatRowCount + 1, 2);
    rows_->addWidget(SumaBrutt, VatRowCount + 1, 3);
    // The ledger columns stand beside the VAT rows, so the editor fits a screen 768 pixels high.
    auto* amounts = new QHBoxLayout;
    amounts->addLayout(rows_);
    amounts->addSpacing(16);
    columns_ = new QGridLayout;
    KolNie = amountField(this, QStringLiteral("KolNie"));
    buildColumnList();
    auto* columnsColumn = new QVBoxLayout;
    columnsColumn->addLayout(columns_);
    columnsColumn->addStretch(1);
    amounts->addLayout(columnsColumn);
    amounts->addStretch(1);
    top->addLayout(amounts);

    top->addLayout(buildPaymentFields(amountField, sales ? 2 : 3));
    top->addLayout(buildOkCancel());

    // A net change proposes the VAT before `Recompute`, so the totals already see the new VAT. A
    // change typed into a VAT field only recomputes, so it keeps its value until its net is
    // changed again.
    for (int row = 0; row < VatRowCount; ++row) {
        connect(nets[size_t(row)], &QLineEdit::textChanged, this, [this, row] {
            proposeVat(row);
            Recompute();
        });
        if (vats[size_t(row)])
            connect(vats[size_t(row)], &QLineEdit::textChanged, this, &RegisterEditor::Recompute);
    }
    // The register symbol, the part not booked, the three flags and the day also recompute,
    // because the register's own split is recomputed from the whole form.
    for (QLineEdit* e : {ComboEdit4, KolNie})
        connect(e, &QLineEdit::textChanged, this, &RegisterEditor::Recompute);
    for (QCheckBox* c : {Firma, Eksport, Korekta})
        connect(c, &QCheckBox::toggled, this, &RegisterEditor::Recompute);
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, &RegisterEditor::Recompute);
    connect(ComboEdit4Button, &QToolButton::clicked, this, &RegisterEditor::ComboEdit4ButtonClick);
    wireSharedFields(eventContext(kind_));
    // The default chooser opens the register catalogue on the side matching the editor's kind,
    // starting from the typed text.
    chooseRegister = [this](const QString& typed) {
        return chooseRegisterSymbol(program_, kind_ == RegisterKind::Sales ? RegisterSide::Sales : RegisterSide::Purchase,
                                    typed, this);
    };
    // Lets leaving the symbol field reach `otherFieldLeft`, which runs `ComboEdit4Exit`.
    ComboEdit4->installEventFilter(this);
}

// Row buttons are not tab stops (NoFocus). A row without a VAT field goes straight from its net to
// its `rowExtras`. For example, the 0% row contributes N00 and then its extras.
void RegisterEditor::orderTabs(const std::array<std::vector<QWidget*>, VatRowCount>& rowExtras,
                               const std::vector<QWidget*>& columnFields)
{
    std::vector<QWidget*> stops{RxSpinEdit2, ComboEdit4, Edit2,   DateEdit2, ComboEdit1, ComboEdit2, Edit4,
                                Edit1,       Firma,      Eksport, Korekta,   ComboEdit3, Edit16};
    for (int row = 0; row < VatRowCount; ++row) {
        stops.push_back(nets[size_t(row)]);
        if (vats[size_t(row)])
            stops.push_back(vats[size_t(row)]);
        for (QWidget* w : rowExtras[size_t(row)])
            stops.push_back(w);
    }
    stops.push_back(ComboBox2);
    for (QWidget* w : columnFields)
        stops.push_back(w);
    stops.push_back(KolNie);
    for (QWidget* w : paymentTabStops())
        stops.push_back(w);
    shell::ui::chainTabs(stops);
}

int RegisterEditor::dayValue() const
{
    return RxSpinEdit2->value();
}

// Text that is not a whole number, such as an empty list, gives 0; surrounding spaces are ignored,
// so " 14 " gives 14.
int RegisterEditor::columnNumber() const
{
    bool ok = false;
    const int column = ComboBox2->currentText().trimmed().toInt(&ok);
    return ok ? column : 0;
}

// Signals are blocked so filling the list does not act as if the user had picked a column. The
// edit text is set whether or not the number is one of the list's items.
void RegisterEditor::setColumnText(int column)
{
    const QSignalBlocker quiet(ComboBox2);
    const int item = ComboBox2->findText(QString::number(column));
    if (item >= 0)
        ComboBox2->setCurrentIndex(item);
    ComboBox2->setEditText(QString::number(column));
}

// The highlight follows the value passed here, not later typing in the field.
void RegisterEditor::setKolNie(Money value)
{
    setAmount(KolNie, value);
    KolNie->setStyleSheet(value.isZero() ? QString() : KolNieHighlight);
}

// Reflects only the last `setKolNie`: typing a zero into a highlighted field leaves this true
// until the next recompute or fill.
bool RegisterEditor::isKolNieHighlighted() const
{
    return !KolNie->styleSheet().isEmpty();
}

// The description is cleared because it belonged to the previous symbol. `QLineEdit::setText` also
// resets the modified flag, so a filled symbol is not looked up when the field is left.
void RegisterEditor::setRegisterSymbolText(const QString& symbol)
{
    ComboEdit4->setText(symbol);
    if (QLabel* description = registerDescription())
        description->clear();
}

void RegisterEditor::setChecks(bool firma, bool eksport, bool korekta)
{
    Firma->setChecked(firma);
    Eksport->setChecked(eksport);
    Korekta->setChecked(korekta);
}

void RegisterEditor::readChecks(bool& firma, bool& eksport, bool& korekta) const
{
    firma = Firma->isChecked();
    eksport = Eksport->isChecked();
    korekta = Korekta->isChecked();
}

// The paid amount goes through `setAmount`, so the same value already shown is not rewritten.
void RegisterEditor::setPayment(const QString& method, Money paid, int days, const QDate& due)
{
    ComboBox1->setEditText(method);
    setAmount(RxCalcEdit1, paid);
    RxSpinEdit1->setValue(days);
    setDate(DateEdit3, due);
}

void RegisterEditor::readPayment(QString& method, Money& paid, int& days, QDate& due) const
{
    method = ComboBox1->currentText();
    paid = amountOf(RxCalcEdit1);
    days = RxSpinEdit1->value();
    due = dateOf(DateEdit3);
}

// For the 0% and ZW rows, `vat` keeps the value `VatAmounts` starts with.
VatAmounts RegisterEditor::vatAmounts() const
{
    VatAmounts a;
    for (int row = 0; row < VatRowCount; ++row) {
        a.net[size_t(row)] = amountOf(nets[size_t(row)]);
        if (vats[size_t(row)])
            a.vat[size_t(row)] = amountOf(vats[size_t(row)]);
    }
    return a;
}

// Does nothing while `loading_` is set, so filling a stored document or recomputing never
// overwrites a stored VAT. The VAT field's signals are blocked because the caller runs `Recompute`
// right after.
void RegisterEditor::proposeVat(int row)
{
    if (loading_)
        return;
    const shell::ProgramParameters& parameters = program_.parameters();
    // Rows A and B take their rates from `ParamVAT1` and `ParamVAT2`, read at the time of typing.
    const std::optional<Money> rate = rowVatRate(row, parameters.ParamVAT1, parameters.ParamVAT2);
    if (!rate)
        return; // 0%, ZW and the waived part propose nothing
    const QSignalBlocker quiet(vats[size_t(row)]);
    setAmount(vats[size_t(row)], proposedVat(amountOf(nets[size_t(row)]), *rate));
}

// The gross labels and totals come from the fields as they stand, before the register's split. The
// return value is `recomputeDocument`'s: whether "Zapłacono" differs from its proposal.
bool RegisterEditor::recomputeAmounts(bool insertMode)
{
    loading_ = true; // the fields set below do not recompute again
    const VatAmounts a = vatAmounts();
    for (int row = 0; row < VatRowCount; ++row)
        grosses[size_t(row)]->setText(totalText(a.gross(row)));
    const DocumentTotals totals = documentTotals(a);
    SumaNett->setText(totalText(totals.net));
    SumaVATt->setText(totalText(totals.vat));
    SumaBrutt->setText(totalText(totals.gross));
    const bool differs = recomputeDocument(insertMode);
    loading_ = false;
    return differs;
}

// The proposal for "Zapłacono" is the document's gross total, taken from the current rows.
void RegisterEditor::copyProposedPaid()
{
    setAmount(RxCalcEdit1, documentTotals(vatAmounts()).gross);
}

// Runs before each showing. The A and B captions are rebuilt because the rates come from the
// program parameters. The symbol's modified flag is cleared so leaving it unchanged does not start
// a lookup.
void RegisterEditor::prepareShow()
{
    setWindowTitle(editorCaption(kind_, mode_));
    RxSpinEdit2->setRange(1, lastDay());
    const shell::ProgramParameters& parameters = program_.parameters();
    rowButtons[RowA]->setText(QStringLiteral("Dod.&A (") + ratePercentText(parameters.ParamVAT1) + QStringLiteral("%)"));
    rowButtons[RowB]->setText(QStringLiteral("Dod.&B (") + ratePercentText(parameters.ParamVAT2) + QStringLiteral("%)"));
    ComboEdit4->setModified(false);
}

// Each flag that changes fires toggled and so recomputes.
void RegisterEditor::contractorTaken(const catalogues::SelectedContractor& contractor)
{
    Firma->setChecked(contractor.business);
    Eksport->setChecked(contractor.exportContractor);
}

// Returns true for a stock-taking code after showing the error and putting the cursor back in the
// event code; any other code is left to the base editor.
bool RegisterEditor::eventCodeRefused(const QString& code)
{
    if (!ledger::isStockTakingCode(code))
        return false;
    messages().error(this, ledger::ErrorCaption, ledger::StockTakingInRegisterMessage);
    ComboEdit3->setFocus();
    return true;
}

std::optional<ledger::SelectedEvent> RegisterEditor::eventTakenAtOnce(const QString& code)
{
    return registers::eventTakenAtOnce(program_, kind_, code);
}

void RegisterEditor::eventNotTakenAtOnce()
{
    messages().warning(this, ledger::WarningCaption, wrongEventColumnMessage(kind_));
}

// The register's rules map the event's column to a number of its own column list.
void RegisterEditor::showEventColumn(int eventColumn)
{
    setColumnText(columnRules_.forEvent(eventColumn));
}

// `fromText`'s number is not kept; it is called only for the refusal it gives when the text is not
// one of the list's numbers.
void RegisterEditor::checkColumnText() const
{
    columnRules_.fromText(ComboBox2->currentText());
}

void RegisterEditor::moveToColumn()
{
    // A number of the list moves on at once; a number being typed ("1" of "14") does not.
    if (ComboBox2->findText(ComboBox2->currentText().trimmed()) < 0)
        return;
    // Typing in the 22% net then replaces its whole amount.
    N22->setFocus();
    N22->selectAll();
}

// Only a refusal naming KONTO, in any letter case, moves the cursor; for any other field the focus
// stays where it is.
void RegisterEditor::focusRefusedField(const QString& fieldName)
{
    if (fieldName.compare(QStringLiteral("KONTO"), Qt::CaseInsensitive) == 0)
        ComboEdit3->setFocus();
}

// A non-zero gross is accepted without asking. With a zero gross, the document is accepted only if
// the user answers No. Yes is the default button.
bool RegisterEditor::confirmAccept()
{
    // "Yes": the user corrects the document
    return !(documentTotals(vatAmounts()).gross.isZero() &&
             messages().askYesNo(this, ledger::WarningCaption, ZeroGrossQuestion, shell::ui::MessageIcon::Question,
                                 QMessageBox::Yes));
}

void RegisterEditor::otherFieldLeft(QObject* watched)
{
    if (watched == ComboEdit4)
        ComboEdit4Exit();
}

// Clearing the modified flag keeps the symbol just taken from being looked up again when the field
// is left.
void RegisterEditor::takeRegister(const RegisterSymbol& symbol)
{
    ComboEdit4->setText(symbol.symbol);
    ComboEdit4->setModified(false);
    if (QLabel* description = registerDescription())
        description->setText(symbol.description);
}

// A blank or unchanged symbol is not looked up. The flag is cleared before the lookup, so a second
// exit while the chooser is open finds nothing to do.
void RegisterEditor::ComboEdit4Exit()
{
    const QString text = ComboEdit4->text();
    if (text.trimmed().isEmpty() || !ComboEdit4->isModified())
        return;
    ComboEdit4->setModified(false);
    std::optional<RegisterSymbol> found;
    try {
        found = RegisterCatalogue(program_).find(
            kind_ == RegisterKind::Sales ? RegisterSide::Sales : RegisterSide::Purchase, text);
    } catch (const store::StoreError& e) {
        messages().error(this, ledger::ErrorCaption, e.message());
        return;
    }
    // When the symbol is not in the catalogue, the chooser opens on the typed text; cancelling it
    // leaves the text as typed.
    if (!found && chooseRegister)
        found = chooseRegister(text);
    if (found)
        takeRegister(*found);
}

// Opens the chooser whether or not the field is modified, starting from its current text.
void RegisterEditor::ComboEdit4ButtonClick()
{
    if (!chooseRegister)
        return;
    if (const auto chosen = chooseRegister(ComboEdit4->text()))
        takeRegister(*chosen);
}

} // namespace registers::ui
