#include "registers/ui/register_editor.h"

#include "ledger/ledger_entry.h"
#include "ledger/ledger_entry_input.h" // lastDayOfMonth
#include "ledger/ledger_refusal.h"
#include "ledger/ui/ledger_pickers.h"
#include "registers/register_document.h"
#include "registers/register_event_choice.h"
#include "registers/sales_document_input.h"
#include "registers/ui/register_catalogue_windows.h"
#include "shell/dashboard.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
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
using shell::ui::showRefusal;

namespace {

QLineEdit* textField(QWidget* parent, const QString& name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

QLabel* totalLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

QString totalText(Money value)
{
    return shell::dashboardAmount(value) + QStringLiteral(" zł");
}

const QString KolNieHighlight = QStringLiteral("QLineEdit { background: #ff8080; }");

} // namespace

Money RegisterEditor::amountOf(const QLineEdit* field)
{
    return shell::ui::amountIn(field);
}

void RegisterEditor::setAmount(QLineEdit* field, Money value)
{
    const std::optional<Money> shown = Money::parse(field->text());
    if (shown && *shown == value)
        return;
    field->setText(shell::dashboardAmount(value));
}

QDate RegisterEditor::dateOf(const QDateEdit* field)
{
    return shell::ui::optionalDateIn(field);
}

void RegisterEditor::setDate(QDateEdit* field, const QDate& date)
{
    shell::ui::showOptionalDate(field, date);
}

QLineEdit* RegisterEditor::amountField(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    // At most two decimals: what is put into an amount field is in grosze.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9 ]*([.,][0-9]{0,2})?")), e));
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

RegisterEditor::RegisterEditor(shell::Program& program, RegisterKind kind, QWidget* parent)
    : QDialog(parent), program_(program), kind_(kind)
{
    const bool sales = kind == RegisterKind::Sales;
    setStyleSheet(QStringLiteral("QLineEdit:focus, QSpinBox:focus, QDateEdit:focus, QComboBox:focus "
                                 "{ background: #ffffc0; }"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    RxSpinEdit2 = new QSpinBox(this);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    RxSpinEdit2->setRange(1, 31);
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    ComboEdit4 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit4"), RegisterSymbolWidth);
    ComboEdit4Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit4Button"));
    Edit2 = shell::ui::upperEdit(this, QStringLiteral("Edit2"), 20);
    DateEdit2 = shell::ui::optionalDateEdit(this, QStringLiteral("DateEdit2"));
    auto withButton = [&](QLineEdit* field, QToolButton* b) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(field, 1);
        line->addWidget(b);
        return line;
    };
    head->addWidget(new QLabel(sales ? QStringLiteral("Dzień wystawienia") : QStringLiteral("Dzień wpływu"), this), 0, 0);
    head->addWidget(RxSpinEdit2, 0, 1);
    head->addWidget(Label6, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Symbol rejestru"), this), 0, 3);
    head->addLayout(withButton(ComboEdit4, ComboEdit4Button), 0, 4);
    head->addWidget(new QLabel(QStringLiteral("Nr dowodu"), this), 1, 0);
    head->addWidget(Edit2, 1, 1, 1, 2);
    head->addWidget(new QLabel(sales ? QStringLiteral("Data sprzedaży") : QStringLiteral("Data wystawienia"), this), 1, 3);
    head->addWidget(DateEdit2, 1, 4);

    ComboEdit1 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit1"), 25);
    ComboEdit1Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit1Button"));
    ComboEdit2 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit2"), 10);
    ComboEdit2Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit2Button"));
    Edit4 = textField(this, QStringLiteral("Edit4"), 60);
    Edit1 = textField(this, QStringLiteral("Edit1"), 40);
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
    Korekta = new QCheckBox(sales ? QStringLiteral("&Korekta") : QStringLiteral("Korekta"), this);
    Korekta->setObjectName(QStringLiteral("Korekta"));
    auto* flags = new QHBoxLayout;
    flags->addWidget(Firma);
    flags->addWidget(Eksport);
    flags->addWidget(Korekta);
    flags->addStretch(1);
    head->addLayout(flags, 5, 1, 1, 4);
    ComboEdit3 = shell::ui::upperEdit(this, QStringLiteral("ComboEdit3"), 10);
    ComboEdit3Button = shell::ui::pickerButton(this, QStringLiteral("ComboEdit3Button"));
    Edit16 = textField(this, QStringLiteral("Edit16"), 40);
    head->addWidget(new QLabel(QStringLiteral("Kod,opis zdarzenia"), this), 6, 0);
    head->addLayout(withButton(ComboEdit3, ComboEdit3Button), 6, 1);
    head->addWidget(Edit16, 6, 2, 1, 3);
    top->addLayout(head);

    rows_ = new QGridLayout;
    rows_->addWidget(new QLabel(QStringLiteral("NETTO"), this), 0, 1);
    rows_->addWidget(new QLabel(QStringLiteral("VAT"), this), 0, 2);
    rows_->addWidget(new QLabel(QStringLiteral("BRUTTO"), this), 0, 3);
    const char* suffixes[VatRowCount] = {"22", "07", "00", "ZW", "01", "02", "ZC"};
    const QStringList buttonCaptions{QStringLiteral("&22 %"), QStringLiteral("&7 %"), QStringLiteral("&0 %"),
                                     QStringLiteral("&ZW"),   QStringLiteral("Dod.&A"), QStringLiteral("Dod.&B"),
                                     QStringLiteral("Zaniech.część")};
    for (int row = 0; row < VatRowCount; ++row) {
        const QString suffix = QString::fromLatin1(suffixes[row]);
        const size_t r = size_t(row);
        rowButtons[r] = shell::ui::button(this, QStringLiteral("RowButton") + suffix, buttonCaptions[row]);
        nets[r] = amountField(this, QStringLiteral("N") + suffix);
        vats[r] = rowHasVat(row) ? amountField(this, QStringLiteral("V") + suffix) : nullptr;
        grosses[r] = totalLabel(this, QStringLiteral("B") + suffix + QStringLiteral("t"));
        rows_->addWidget(rowButtons[r], row + 1, 0);
        rows_->addWidget(nets[r], row + 1, 1);
        if (vats[r])
            rows_->addWidget(vats[r], row + 1, 2);
        rows_->addWidget(grosses[r], row + 1, 3);
        QLineEdit* net = nets[r];
        connect(rowButtons[r], &QPushButton::clicked, net, [net] { net->setFocus(); });
    }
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
    top->addLayout(rows_);

    columns_ = new QGridLayout;
    KolNie = amountField(this, QStringLiteral("KolNie"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->lineEdit()->setMaxLength(2);
    top->addLayout(columns_);

    auto* payment = new QGridLayout;
    Edit5 = textField(this, QStringLiteral("Edit5"), 40);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(program_.lists().PaymentMethodList);
    ComboBox1->lineEdit()->setMaxLength(10);
    RxSpinEdit1 = new QSpinBox(this);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setRange(0, 999);
    DateEdit3 = shell::ui::optionalDateEdit(this, QStringLiteral("DateEdit3"));
    RxCalcEdit1 = amountField(this, QStringLiteral("RxCalcEdit1"));
    SpeedButton1 = shell::ui::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("<"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    markers.push_back(shell::ui::markerShape(this, QStringLiteral("Shape1")));
    markers.push_back(shell::ui::markerShape(this, QStringLiteral("Shape2")));
    if (!sales)
        markers.push_back(shell::ui::markerShape(this, QStringLiteral("Shape3")));
    payment->addWidget(new QLabel(QStringLiteral("Uwagi"), this), 0, 0);
    payment->addWidget(Edit5, 0, 1, 1, 5);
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
    payment->addLayout(paid, 2, 0, 1, 6);
    top->addLayout(payment);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = new QPushButton(QStringLiteral("OK"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setDefault(true);
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    for (int row = 0; row < VatRowCount; ++row) {
        connect(nets[size_t(row)], &QLineEdit::textChanged, this, [this, row] {
            proposeVat(row);
            Recompute();
        });
        if (vats[size_t(row)])
            connect(vats[size_t(row)], &QLineEdit::textChanged, this, &RegisterEditor::Recompute);
    }
    for (QLineEdit* e : {ComboEdit4, Edit2, ComboEdit1, ComboEdit2, Edit4, Edit1, ComboEdit3, Edit16, KolNie, Edit5})
        connect(e, &QLineEdit::textChanged, this, &RegisterEditor::Recompute);
    for (QCheckBox* c : {Firma, Eksport, Korekta})
        connect(c, &QCheckBox::toggled, this, &RegisterEditor::Recompute);
    connect(RxCalcEdit1, &QLineEdit::textEdited, this, [this] {
        keepPaid_ = true; // what the user types into "Zapłacono" stays
        Recompute();
        keepPaid_ = false;
    });
    connect(DateEdit2, &QDateEdit::dateChanged, this, &RegisterEditor::Recompute);
    connect(DateEdit3, &QDateEdit::dateChanged, this, &RegisterEditor::Recompute);
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, &RegisterEditor::Recompute);
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, [this] {
        daysChanged_ = true;
        Recompute();
    });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &RegisterEditor::Recompute);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &RegisterEditor::ComboBox2Change);
    connect(SpeedButton1, &QPushButton::clicked, this, &RegisterEditor::SpeedButton1Click);
    connect(ComboEdit1Button, &QToolButton::clicked, this, &RegisterEditor::ComboEdit1ButtonClick);
    connect(ComboEdit2Button, &QToolButton::clicked, this, &RegisterEditor::ComboEdit2ButtonClick);
    connect(ComboEdit3Button, &QToolButton::clicked, this, &RegisterEditor::ComboEdit3ButtonClick);
    connect(ComboEdit4Button, &QToolButton::clicked, this, &RegisterEditor::ComboEdit4ButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &RegisterEditor::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);

    chooseContractor = [this](catalogues::ContractorOrder order, const QString& text) {
        return ledger::ui::pickContractor(program_, this, order, text);
    };
    chooseEvent = [this](const QString& code) {
        return ledger::ui::pickEvent(program_, this, code, eventContext(kind_));
    };
    chooseRegister = [this](const QString& typed) {
        return chooseRegisterSymbol(program_, kind_ == RegisterKind::Sales ? RegisterSide::Sales : RegisterSide::Purchase,
                                    typed, this);
    };
    for (QWidget* w : std::initializer_list<QWidget*>{RxSpinEdit2, DateEdit2, RxSpinEdit1, ComboEdit1, ComboEdit2,
                                                      ComboEdit3, ComboEdit4, ComboBox2})
        w->installEventFilter(this);
}

int RegisterEditor::lastDay() const
{
    const int year = program_.state().WorkingYear;
    // Without a working year the month is taken in a leap year, so no day is lost.
    return ledger::lastDayOfMonth(year > 0 ? year : 2000, month_);
}

QDate RegisterEditor::registerDate() const
{
    return QDate(program_.state().WorkingYear, month_, RxSpinEdit2->value());
}

int RegisterEditor::dayValue() const
{
    return RxSpinEdit2->value();
}

int RegisterEditor::insertDay()
{
    const int day = firstUse_ ? QDate::currentDate().day() : RxSpinEdit2->value();
    firstUse_ = false;
    return std::min(day, lastDay());
}

int RegisterEditor::columnNumber() const
{
    bool ok = false;
    const int column = ComboBox2->currentText().trimmed().toInt(&ok);
    return ok ? column : 0;
}

void RegisterEditor::setColumnText(int column)
{
    const QSignalBlocker quiet(ComboBox2);
    const int item = ComboBox2->findText(QString::number(column));
    if (item >= 0)
        ComboBox2->setCurrentIndex(item);
    ComboBox2->setEditText(QString::number(column));
}

void RegisterEditor::setKolNie(Money value)
{
    setAmount(KolNie, value);
    KolNie->setStyleSheet(value.isZero() ? QString() : KolNieHighlight);
}

bool RegisterEditor::isKolNieHighlighted() const
{
    return !KolNie->styleSheet().isEmpty();
}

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

void RegisterEditor::proposeVat(int row)
{
    if (loading_)
        return;
    const shell::ProgramParameters& parameters = program_.parameters();
    const std::optional<Money> rate = rowVatRate(row, parameters.ParamVAT1, parameters.ParamVAT2);
    if (!rate)
        return; // 0%, ZW and the waived part propose nothing
    const QSignalBlocker quiet(vats[size_t(row)]);
    setAmount(vats[size_t(row)], proposedVat(amountOf(nets[size_t(row)]), *rate));
}

void RegisterEditor::Recompute()
{
    if (loading_)
        return;
    loading_ = true; // the fields set below do not recompute again
    const VatAmounts a = vatAmounts();
    for (int row = 0; row < VatRowCount; ++row)
        grosses[size_t(row)]->setText(totalText(a.gross(row)));
    const DocumentTotals totals = documentTotals(a);
    SumaNett->setText(totalText(totals.net));
    SumaVATt->setText(totalText(totals.vat));
    SumaBrutt->setText(totalText(totals.gross));
    const bool differs = recomputeDocument(mode_ == Mode::Insert && !keepPaid_);
    for (QLabel* m : markers)
        m->setVisible(differs);
    SpeedButton1->setEnabled(differs);
    loading_ = false;
    ButOK->setEnabled(true);
}

void RegisterEditor::SpeedButton1Click()
{
    setAmount(RxCalcEdit1, documentTotals(vatAmounts()).gross);
    Recompute();
}

void RegisterEditor::showEvent(QShowEvent* event)
{
    loading_ = true;
    RxSpinEdit2->setRange(1, lastDay());
    const QStringList& months = program_.lists().MonthNameList;
    Label6->setText((month_ >= 1 && month_ <= months.size() ? months[month_ - 1] : QString()) + QStringLiteral(" - ") +
                    QString::number(program_.state().WorkingYear));
    const shell::ProgramParameters& parameters = program_.parameters();
    rowButtons[RowA]->setText(QStringLiteral("Dod.&A (") + ratePercentText(parameters.ParamVAT1) + QStringLiteral("%)"));
    rowButtons[RowB]->setText(QStringLiteral("Dod.&B (") + ratePercentText(parameters.ParamVAT2) + QStringLiteral("%)"));
    daysChanged_ = false;
    for (QLineEdit* e : {ComboEdit1, ComboEdit2, ComboEdit3, ComboEdit4})
        e->setModified(false);
    loading_ = false;
    QDialog::showEvent(event);
    RxSpinEdit2->setFocus();
    Recompute();
    ButOK->setEnabled(false);
}

void RegisterEditor::RxSpinEdit2Exit()
{
    if (mode_ != Mode::Insert)
        return;
    setDate(DateEdit2, registerDate());
    setDate(DateEdit3, registerDate());
}

void RegisterEditor::DateEdit2Exit()
{
    if (mode_ == Mode::Insert)
        setDate(DateEdit3, dateOf(DateEdit2));
}

void RegisterEditor::RxSpinEdit1Exit()
{
    if (!daysChanged_)
        return;
    daysChanged_ = false;
    const QDate from = dateOf(DateEdit2);
    if (from.isValid())
        setDate(DateEdit3, from.addDays(RxSpinEdit1->value()));
}

void RegisterEditor::takeContractor(const catalogues::SelectedContractor& contractor)
{
    ComboEdit1->setText(contractor.nip);
    ComboEdit2->setText(contractor.symbol);
    Edit4->setText(contractor.name);
    Edit1->setText(contractor.address);
    Firma->setChecked(contractor.business);
    Eksport->setChecked(contractor.exportContractor);
    ComboEdit1->setModified(false);
    ComboEdit2->setModified(false);
}

void RegisterEditor::contractorExit(QLineEdit* field, catalogues::ContractorOrder order)
{
    const QString text = field->text();
    if (text.trimmed().isEmpty())
        return;
    if (!field->isModified()) {
        ComboEdit3->setFocus();
        return;
    }
    field->setModified(false);
    std::optional<catalogues::SelectedContractor> chosen;
    try {
        chosen = ledger::ui::typedContractor(program_, order, text, chooseContractor);
    } catch (const store::StoreError& e) {
        messages().error(this, ledger::ErrorCaption, e.message());
        return;
    }
    if (!chosen)
        return;
    takeContractor(*chosen);
    ComboEdit3->setFocus();
}

void RegisterEditor::ComboEdit1Exit()
{
    contractorExit(ComboEdit1, catalogues::ContractorOrder::Nip);
}

void RegisterEditor::ComboEdit2Exit()
{
    contractorExit(ComboEdit2, catalogues::ContractorOrder::Symbol);
}

void RegisterEditor::ComboEdit1ButtonClick()
{
    if (!chooseContractor)
        return;
    if (const auto chosen = chooseContractor(catalogues::ContractorOrder::Nip, ComboEdit1->text())) {
        takeContractor(*chosen);
        ComboEdit3->setFocus();
    }
}

void RegisterEditor::ComboEdit2ButtonClick()
{
    if (!chooseContractor)
        return;
    if (const auto chosen = chooseContractor(catalogues::ContractorOrder::Symbol, ComboEdit2->text())) {
        takeContractor(*chosen);
        ComboEdit3->setFocus();
    }
}

void RegisterEditor::takeEvent(const ledger::SelectedEvent& event)
{
    ComboEdit3->setText(event.code);
    ComboEdit3->setModified(false);
    Edit16->setText(event.description);
    setColumnText(columnForEvent(event.column));
    ComboBox2Change();
}

void RegisterEditor::ComboEdit3Exit()
{
    const QString text = ComboEdit3->text();
    if (ledger::isStockTakingCode(text)) {
        messages().error(this, ledger::ErrorCaption, ledger::StockTakingInRegisterMessage);
        ComboEdit3->setFocus();
        return;
    }
    if (text.trimmed().isEmpty() || !ComboEdit3->isModified())
        return;
    ComboEdit3->setModified(false);
    std::optional<ledger::SelectedEvent> chosen;
    try {
        chosen = eventTakenAtOnce(program_, kind_, text);
    } catch (const store::StoreError& e) {
        messages().error(this, ledger::ErrorCaption, e.message());
        return;
    }
    if (!chosen) {
        messages().warning(this, ledger::WarningCaption, wrongEventColumnMessage(kind_));
        if (chooseEvent)
            chosen = chooseEvent(text);
    }
    if (chosen)
        takeEvent(*chosen);
}

void RegisterEditor::ComboEdit3ButtonClick()
{
    if (!chooseEvent)
        return;
    if (const auto chosen = chooseEvent(ComboEdit3->text()))
        takeEvent(*chosen);
}

void RegisterEditor::takeRegister(const RegisterSymbol& symbol)
{
    ComboEdit4->setText(symbol.symbol);
    ComboEdit4->setModified(false);
    if (QLabel* description = registerDescription())
        description->setText(symbol.description);
}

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
    if (!found && chooseRegister)
        found = chooseRegister(text);
    if (found)
        takeRegister(*found);
}

void RegisterEditor::ComboEdit4ButtonClick()
{
    if (!chooseRegister)
        return;
    if (const auto chosen = chooseRegister(ComboEdit4->text()))
        takeRegister(*chosen);
}

void RegisterEditor::ComboBox2Change()
{
    if (loading_)
        return;
    ButOK->setEnabled(true);
    // A number of the list moves on at once; a number being typed ("1" of "14") does not.
    if (ComboBox2->findText(ComboBox2->currentText().trimmed()) < 0)
        return;
    N22->setFocus();
    N22->selectAll();
}

bool RegisterEditor::ComboBox2Exit()
{
    try {
        checkColumnText();
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        ComboBox2->setFocus();
        return false;
    }
    return true;
}

void RegisterEditor::ButOKClick()
{
    try {
        checkInput();
    } catch (const ledger::LedgerRefusal& refusal) {
        showRefusal(this, refusal);
        if (refusal.focusField().compare(QStringLiteral("DoKol"), Qt::CaseInsensitive) == 0)
            ComboBox2->setFocus();
        else if (refusal.focusField().compare(QStringLiteral("KONTO"), Qt::CaseInsensitive) == 0)
            ComboEdit3->setFocus();
        return;
    }
    if (documentTotals(vatAmounts()).gross.isZero() &&
        messages().askYesNo(this, ledger::WarningCaption, ZeroGrossQuestion, shell::ui::MessageIcon::Question,
                            QMessageBox::Yes))
        return; // "Yes": the user corrects the document
    accept();
}

bool RegisterEditor::eventFilter(QObject* watched, QEvent* event)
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
            else if (watched == ComboEdit4)
                ComboEdit4Exit();
            else if (watched == ComboBox2)
                ComboBox2Exit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace registers::ui
