/*
 * Two dialogs over the contractor catalogue: TKontrah lists contractors in a grid with read-only
 * detail tabs, searches, adds, changes and deletes them and hands back a selection on OK, while
 * TKontrahEdit edits one contractor record. The list owns a single editor for its lifetime and,
 * before each exec, calls prepare and binds the editor's isNipTaken, isSymbolShared and store
 * callbacks to its contractors_ catalogue. The editor turns its boxes into a record with input()
 * and passes it to store, while the list learns the stored contractor's LP and reloads the grid to
 * stand on it. Each grid row keeps its contractor's LP in column 0, and every read of the current
 * contractor goes back to the store by that LP.
 */
#include "catalogues/ui/contractor_windows.h"

#include "catalogues/tax_offices.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace catalogues::ui {

using shell::ui::installBrowserKeys;
using shell::ui::messages;
using shell::ui::showRefusal;

namespace {

using shell::ui::button;

// Name of the record-number field. reload stores it as Qt::UserRole data of each row's first cell,
// and currentLp and runEditor read it back.
const QString LP = QStringLiteral("LP");
// QPlainTextEdit has no maximum length of its own, so Memo1's textChanged handler enforces this
// limit.
const int UwagiLength = 255;

// The editor's text boxes. The validator is parented to the box, so it is deleted along with the
// box.
QLineEdit* edit(QWidget* parent, const QString& name, int maxLength, bool upperCase = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    if (upperCase)
        e->setValidator(new shell::ui::UpperCaseValidator(e));
    return e;
}

// Read-only boxes for the list's detail tabs. Only showCurrent fills them.
QLineEdit* shownField(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// The returned layout has no parent until addRow or addLayout takes it over.
QHBoxLayout* line(std::initializer_list<QWidget*> widgets)
{
    auto* l = new QHBoxLayout;
    for (QWidget* w : widgets)
        l->addWidget(w);
    return l;
}


// Focus that comes and goes with a message box or another window is no entering or leaving.
bool userMovedFocus(QEvent* event)
{
    // The cast is valid only because the event filter calls this for FocusIn and FocusOut events
    // alone. For example, when the duplicate-NIP message box closes, focus returns with
    // ActiveWindowFocusReason, and this keeps checkNip from running a second time.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

// ---- the edit dialog -------------------------------------------------------------------------

TKontrahEdit::TKontrahEdit(const QStringList& paymentMethods, QWidget* parent) : QDialog(parent)
{
    // The widgets are created once. prepare refills the same boxes for every add and every change.
    setWindowTitle(ContractorInsertCaption);
    resize(800, 540);
    auto* top = new QVBoxLayout(this);

    // The NIP, the symbol and a red warning label. The label stays hidden until checkSymbol finds
    // the symbol on another contractor.
    auto* head = new QGridLayout;
    Edit1 = edit(this, QStringLiteral("Edit1"), 25, true);
    Edit2 = edit(this, QStringLiteral("Edit2"), 10, true);
    LabelDublet = new QLabel(DuplicateSymbolLabel, this);
    LabelDublet->setObjectName(QStringLiteral("LabelDublet"));
    LabelDublet->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    head->addWidget(new QLabel(QStringLiteral("NIP"), this), 0, 0);
    head->addWidget(Edit1, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Symbol"), this), 0, 2);
    head->addWidget(Edit2, 0, 3);
    head->addWidget(LabelDublet, 0, 4);
    top->addLayout(head);

    auto* address = new QGroupBox(QStringLiteral("Dane adresowe"), this);
    auto* a = new QFormLayout(address);
    Edit4 = edit(this, QStringLiteral("Edit4"), 60);
    Edit5 = edit(this, QStringLiteral("Edit5"), 60);
    Edit7 = edit(this, QStringLiteral("Edit7"), 20);
    Edit8 = edit(this, QStringLiteral("Edit8"), 8);
    // With the mask, blanks show as '_'. input() reads displayText and turns them into spaces.
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setInputMask(QStringLiteral("99-999;_"));
    Edit6 = edit(this, QStringLiteral("Edit6"), 20);
    MaskEdit1->setMaximumWidth(70);
    Edit8->setMaximumWidth(70);
    a->addRow(QStringLiteral("Nazwa"), Edit4);
    a->addRow(QStringLiteral("Nazwa2"), Edit5);
    a->addRow(QStringLiteral("Ulica"), line({Edit7, Edit8}));
    a->addRow(QStringLiteral("Miejscowość"), line({MaskEdit1, Edit6}));
    // Two columns: address and contact on the left, bank and other information on the right.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    top->addLayout(columns);
    left->addWidget(address);

    auto* contact = new QGroupBox(QStringLiteral("Kontakt"), this);
    auto* c = new QFormLayout(contact);
    Edit9 = edit(this, QStringLiteral("Edit9"), 40);
    Edit10 = edit(this, QStringLiteral("Edit10"), 20);
    Edit12 = edit(this, QStringLiteral("Edit12"), 20);
    Edit11 = edit(this, QStringLiteral("Edit11"), 40);
    Edit13 = edit(this, QStringLiteral("Edit13"), 20);
    c->addRow(QStringLiteral("Osoba"), Edit9);
    c->addRow(QStringLiteral("Tel1"), Edit10);
    c->addRow(QStringLiteral("Tel2"), Edit12);
    c->addRow(QStringLiteral("E-mail"), Edit11);
    c->addRow(QStringLiteral("Fax"), Edit13);
    left->addWidget(contact);
    left->addStretch(1);

    auto* bank = new QGroupBox(QStringLiteral("Informacja o banku i płatnościach"), this);
    auto* b = new QFormLayout(bank);
    Edit14 = edit(this, QStringLiteral("Edit14"), 30, true);
    Edit15 = edit(this, QStringLiteral("Edit15"), 35, true);
    shell::ui::fitDigits(Edit15, 35); // an account number shows whole
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The editable combo takes any typed payment method. NoInsert keeps typed text out of the item
    // list, and the maximum length of 10 applies to what is typed.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(paymentMethods);
    ComboBox1->lineEdit()->setMaxLength(10);
    RxSpinEdit1 = new QSpinBox(this);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    // The payment term in days runs from 0 up to LongestPaymentTerm.
    RxSpinEdit1->setRange(0, LongestPaymentTerm);
    b->addRow(QStringLiteral("Bank"), Edit14);
    b->addRow(QStringLiteral("Konto"), Edit15);
    b->addRow(QStringLiteral("Typowy sposób zapłaty"), ComboBox1);
    b->addRow(QStringLiteral("Typowy termin zapłaty (dni)"), RxSpinEdit1);
    right->addWidget(bank);

    auto* other = new QGroupBox(QStringLiteral("Inne informacje"), this);
    auto* o = new QFormLayout(other);
    Edit18 = edit(this, QStringLiteral("Edit18"), 15, true);
    Edit17 = edit(this, QStringLiteral("Edit17"), 25);
    Edit3 = edit(this, QStringLiteral("Edit3"), 10, true);
    CheckBox1 = new QCheckBox(QStringLiteral("Eksport"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Firma"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    o->addRow(QStringLiteral("Umowa"), Edit18);
    o->addRow(QStringLiteral("Odbiera"), Edit17);
    o->addRow(QStringLiteral("Płatnik"), Edit3);
    o->addRow(line({CheckBox1, CheckBox2}));
    right->addWidget(other);
    right->addStretch(1);

    auto* remarks = new QGroupBox(QStringLiteral("Uwagi"), this);
    auto* r = new QVBoxLayout(remarks);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves to the next box instead of being typed into the remarks.
    Memo1->setTabChangesFocus(true);
    Memo1->setMaximumHeight(80);
    r->addWidget(Memo1);
    top->addWidget(remarks);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    connect(ButOK, &QPushButton::clicked, this, &TKontrahEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);

    // Any change enables OK.
    const auto changed = [this] { ButOK->setEnabled(true); };
    // OK is disabled by prepare and by showEvent, and an edit in any of these widgets enables it
    // again.
    for (QLineEdit* e : {Edit1, Edit2, Edit4, Edit5, Edit7, Edit8, MaskEdit1, Edit6, Edit9, Edit10, Edit12, Edit11,
                         Edit13, Edit14, Edit15, Edit18, Edit17, Edit3})
        connect(e, &QLineEdit::textChanged, this, changed);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, changed);
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, changed);
    connect(CheckBox1, &QCheckBox::toggled, this, changed);
    connect(CheckBox2, &QCheckBox::toggled, this, changed);
    // setPlainText fires textChanged again, but the text is then exactly 255 characters, so the
    // nested call stops after one round. The cursor is kept but capped. For example, typing one
    // character at position 100 of 255 leaves 256 characters, cuts the last one and puts the
    // cursor back at 101. Pasting at the end puts the cursor at 255.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this, changed] {
        // The remarks hold at most 255 characters.
        const QString text = Memo1->toPlainText();
        if (text.size() > UwagiLength) {
            QTextCursor cursor = Memo1->textCursor();
            const int at = std::min(cursor.position(), UwagiLength);
            Memo1->setPlainText(text.left(UwagiLength));
            cursor = Memo1->textCursor();
            cursor.setPosition(at);
            Memo1->setTextCursor(cursor);
        }
        changed();
    });

    // Only these three boxes act on entering or leaving. The rest need no filter.
    for (QLineEdit* e : {Edit1, Edit2, Edit4})
        e->installEventFilter(this);
}

// An lp of 0 means a new contractor, and any other value is the LP of the contractor being
// changed. The setText calls below fire textChanged, which enables OK, so OK has to be disabled
// last.
void TKontrahEdit::prepare(const store::Record& r, int lp)
{
    lp_ = lp;
    setWindowTitle(lp == 0 ? ContractorInsertCaption : ContractorModifyCaption);
    Edit1->setText(r.text(QStringLiteral("RODB")));
    Edit2->setText(r.text(QStringLiteral("SODB")));
    Edit4->setText(r.text(QStringLiteral("NAZOD")));
    Edit5->setText(r.text(QStringLiteral("KOMORKA")));
    Edit7->setText(r.text(QStringLiteral("Ulica")));
    Edit8->setText(r.text(QStringLiteral("Nr_domu")));
    MaskEdit1->setText(r.text(QStringLiteral("Kod_poczt")));
    Edit6->setText(r.text(QStringLiteral("Miejsce")));
    Edit9->setText(r.text(QStringLiteral("NAZWISKO")));
    Edit10->setText(r.text(QStringLiteral("TEL1")));
    Edit12->setText(r.text(QStringLiteral("Tel2")));
    Edit11->setText(r.text(QStringLiteral("Email")));
    Edit13->setText(r.text(QStringLiteral("FAX")));
    Edit14->setText(r.text(QStringLiteral("BANk")));
    Edit15->setText(r.text(QStringLiteral("KONTo")));
    ComboBox1->setCurrentText(r.text(QStringLiteral("ZAPLAT")));
    RxSpinEdit1->setValue(r.integer(QStringLiteral("DNIPLAT")));
    Edit18->setText(r.text(QStringLiteral("UMOWA")));
    Edit17->setText(r.text(QStringLiteral("ODBIera")));
    Edit3->setText(r.text(QStringLiteral("SPLA")));
    CheckBox1->setChecked(r.boolean(QStringLiteral("EXPORT")));
    CheckBox2->setChecked(r.boolean(QStringLiteral("Firma")));
    Memo1->setPlainText(r.text(QStringLiteral("Uwagi")));
    nipOnEntry_ = Edit1->text();
    LabelDublet->hide();
    ButOK->setEnabled(false);
}

// Builds a record of the contractor table from the boxes as they stand. Nothing is checked or
// trimmed here; the store callback decides what is accepted.
store::Record TKontrahEdit::input() const
{
    store::Record r(store::findTable(ContractorTable));
    r.setText(QStringLiteral("RODB"), Edit1->text());
    r.setText(QStringLiteral("SODB"), Edit2->text());
    r.setText(QStringLiteral("NAZOD"), Edit4->text());
    r.setText(QStringLiteral("KOMORKA"), Edit5->text());
    r.setText(QStringLiteral("Ulica"), Edit7->text());
    r.setText(QStringLiteral("Nr_domu"), Edit8->text());
    // The mask's blanks are kept as spaces; the catalogue stores a code with no digit as none.
    r.setText(QStringLiteral("Kod_poczt"), MaskEdit1->displayText().replace(QLatin1Char('_'), QLatin1Char(' ')));
    r.setText(QStringLiteral("Miejsce"), Edit6->text());
    r.setText(QStringLiteral("NAZWISKO"), Edit9->text());
    r.setText(QStringLiteral("TEL1"), Edit10->text());
    r.setText(QStringLiteral("Tel2"), Edit12->text());
    r.setText(QStringLiteral("Email"), Edit11->text());
    r.setText(QStringLiteral("FAX"), Edit13->text());
    r.setText(QStringLiteral("BANk"), Edit14->text());
    r.setText(QStringLiteral("KONTo"), Edit15->text());
    r.setText(QStringLiteral("ZAPLAT"), ComboBox1->currentText());
    r.setInteger(QStringLiteral("DNIPLAT"), RxSpinEdit1->value());
    r.setText(QStringLiteral("UMOWA"), Edit18->text());
    r.setText(QStringLiteral("ODBIera"), Edit17->text());
    r.setText(QStringLiteral("SPLA"), Edit3->text());
    r.setBoolean(QStringLiteral("EXPORT"), CheckBox1->isChecked());
    r.setBoolean(QStringLiteral("Firma"), CheckBox2->isChecked());
    r.setText(QStringLiteral("Uwagi"), Memo1->toPlainText());
    return r;
}

// The warning label, OK and the NIP to restore are reset on each opening, whatever happened
// between prepare and show.
void TKontrahEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus(); // first, so that leaving a field of the last use checks nothing afterwards
    LabelDublet->hide();
    ButOK->setEnabled(false);
    nipOnEntry_ = Edit1->text();
}

// Entering the NIP remembers its text for checkNip. Entering the symbol may propose one, and
// entering the name may fill in the payer. Leaving the NIP or the symbol runs its check. The
// isVisible test skips these checks while the dialog is closing. The event is always passed on, so
// focus handling itself is never stopped.
bool TKontrahEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && userMovedFocus(event)) {
        if (watched == Edit1)
            nipOnEntry_ = Edit1->text();
        else if (watched == Edit2)
            symbolEntered();
        else if (watched == Edit4)
            nameEntered();
    } else if (event->type() == QEvent::FocusOut && userMovedFocus(event) && isVisible()) {
        if (watched == Edit1)
            checkNip();
        else if (watched == Edit2)
            checkSymbol();
    }
    return QDialog::eventFilter(watched, event);
}

// A symbol is proposed only for a new contractor whose symbol box is empty. Selecting it all means
// the next keystroke replaces the proposal.
void TKontrahEdit::symbolEntered()
{
    if (isInsert() && Edit2->text().isEmpty())
        Edit2->setText(proposedSymbol(Edit1->text()));
    Edit2->selectAll();
}

void TKontrahEdit::nameEntered()
{
    // A new contractor pays for itself unless told otherwise.
    if (isInsert() && Edit3->text().isEmpty())
        Edit3->setText(Edit2->text());
}

// A shared symbol only shows the warning and does not stop saving. Without an isSymbolShared
// callback, the label stays hidden.
void TKontrahEdit::checkSymbol()
{
    LabelDublet->setVisible(isSymbolShared && isSymbolShared(Edit2->text(), lp_));
}

// Returns true when the NIP is empty, when there is no isNipTaken callback, or when no other
// contractor has it. Otherwise it restores the NIP, reports the duplicate and returns false. It
// runs both on leaving the NIP box and on OK.
bool TKontrahEdit::checkNip()
{
    if (Edit1->text().trimmed().isEmpty() || !isNipTaken || !isNipTaken(Edit1->text(), lp_))
        return true;
    // The taken NIP goes back to what the field held before this edit.
    Edit1->setText(nipOnEntry_);
    messages().error(this, ErrorCaption, DuplicateNipMessage);
    Edit1->setFocus();
    Edit1->selectAll();
    return false;
}

// A taken NIP stops saving before anything is written. storeFromEditor gets the store step and a
// step that puts the focus back on the NIP, and the dialog closes only when it returns true.
void TKontrahEdit::ButOKClick()
{
    if (!checkNip())
        return;
    const bool stored = shell::ui::storeFromEditor(
        this, [this] { if (store) store(input()); },
        [this] {
            Edit1->setFocus();
            Edit1->selectAll();
        });
    if (stored)
        accept();
}

// ---- the list --------------------------------------------------------------------------------

TKontrah::TKontrah(shell::Program& program, QWidget* parent)
    : QDialog(parent), contractors_(program)
{
    // Builds the search bar, the grid, the detail tabs and the one editor. The grid stays empty
    // until showEvent fills it.
    setWindowTitle(ContractorListCaption);
    resize(700, 560);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Szukaj"), this));
    WyborIndeksu = new QComboBox(this);
    WyborIndeksu->setObjectName(QStringLiteral("WyborIndeksu"));
    // The order is read from this box's position by order(), and headingClicked sets it by grid
    // column.
    WyborIndeksu->addItems(contractorOrderItems());
    WyborIndeksu->setCurrentIndex(0);
    bar->addWidget(WyborIndeksu);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(20);
    Edit1->setToolTip(QStringLiteral("Wpisz symbol szukanego kontrahenta"));
    Edit1->setMinimumWidth(160);
    bar->addWidget(Edit1);
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"));
    ButDopisz = button(this, QStringLiteral("ButDopisz"), QStringLiteral("Dopisz"), QStringLiteral("Dopisanie kontrahenta"));
    ButZmien = button(this, QStringLiteral("ButZmien"), QStringLiteral("Zmień"), QStringLiteral("Zmiana danych kontrahenta"));
    ButUsun = button(this, QStringLiteral("ButUsun"), QStringLiteral("Usuń"), QStringLiteral("Usunięcie kontrahenta"));
    for (QPushButton* b : {ButSzukaj, ButDopisz, ButZmien, ButUsun})
        bar->addWidget(b);
    top->addLayout(bar);

    // The columns are symbol, NIP and name, in the same positions as the order box's first three
    // items. headingClicked relies on that match.
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Symbol"), QStringLiteral("Numer identyfikacyjny (NIP)"), QStringLiteral("Nazwa")});
    shell::ui::setUpGrid(DBGrid1);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->setColumnWidth(0, 110);
    DBGrid1->setColumnWidth(1, 200);
    // Add, change and delete are also reachable from the grid's keys, through the same handlers as
    // the buttons.
    installBrowserKeys(DBGrid1, [this] { ButDopiszClick(); }, [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    top->addWidget(DBGrid1, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto page = [this](const QString& caption) {
        auto* w = new QWidget(PageControl1);
        PageControl1->addTab(w, caption);
        return new QFormLayout(w);
    };

    QFormLayout* p = page(QStringLiteral("Dane adresowe"));
    DBSymbol = shownField(this, QStringLiteral("DBSymbol"));
    DBNip = shownField(this, QStringLiteral("DBNip"));
    DBNazwa = shownField(this, QStringLiteral("DBNazwa"));
    DBNazwa2 = shownField(this, QStringLiteral("DBNazwa2"));
    DBKodPoczt = shownField(this, QStringLiteral("DBKodPoczt"));
    DBMiejsce = shownField(this, QStringLiteral("DBMiejsce"));
    DBUlica = shownField(this, QStringLiteral("DBUlica"));
    DBNrDomu = shownField(this, QStringLiteral("DBNrDomu"));
    p->addRow(QStringLiteral("Symbol"), DBSymbol);
    p->addRow(QStringLiteral("NIP"), DBNip);
    p->addRow(QStringLiteral("Nazwa"), DBNazwa);
    p->addRow(QStringLiteral("Nazwa2"), DBNazwa2);
    p->addRow(QStringLiteral("Miejscowość"), line({DBKodPoczt, DBMiejsce}));
    p->addRow(QStringLiteral("Ulica"), line({DBUlica, DBNrDomu}));

    p = page(QStringLiteral("Dostępne kontakty"));
    DBOsoba = shownField(this, QStringLiteral("DBOsoba"));
    DBTel1 = shownField(this, QStringLiteral("DBTel1"));
    DBTel2 = shownField(this, QStringLiteral("DBTel2"));
    DBFax = shownField(this, QStringLiteral("DBFax"));
    DBEmail = shownField(this, QStringLiteral("DBEmail"));
    p->addRow(QStringLiteral("Osoba"), DBOsoba);
    p->addRow(QStringLiteral("Tel1"), DBTel1);
    p->addRow(QStringLiteral("Tel2"), DBTel2);
    p->addRow(QStringLiteral("Fax"), DBFax);
    p->addRow(QStringLiteral("E-mail"), DBEmail);

    p = page(QStringLiteral("Bank i warunki płatności"));
    DBBank = shownField(this, QStringLiteral("DBBank"));
    DBKonto = shownField(this, QStringLiteral("DBKonto"));
    DBPlatnosc = shownField(this, QStringLiteral("DBPlatnosc"));
    DBDniPlat = shownField(this, QStringLiteral("DBDniPlat"));
    p->addRow(QStringLiteral("Bank"), DBBank);
    p->addRow(QStringLiteral("Konto"), DBKonto);
    auto* terms = line({DBPlatnosc, new QLabel(QStringLiteral("w terminie"), this), DBDniPlat,
                        new QLabel(QStringLiteral("dni"), this)});
    p->addRow(QStringLiteral("Płatność"), terms);

    p = page(QStringLiteral("Inne informacje"));
    DBOdbiera = shownField(this, QStringLiteral("DBOdbiera"));
    DBPlatnik = shownField(this, QStringLiteral("DBPlatnik"));
    DBUmowa = shownField(this, QStringLiteral("DBUmowa"));
    DBFirma = new QCheckBox(QStringLiteral("Firma"), this);
    DBFirma->setObjectName(QStringLiteral("DBFirma"));
    DBEksport = new QCheckBox(QStringLiteral("Eksport"), this);
    DBEksport->setObjectName(QStringLiteral("DBEksport"));
    for (QCheckBox* box : {DBFirma, DBEksport}) {
        // Shown, not changed: the box ignores the mouse and the keyboard.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
    p->addRow(QStringLiteral("Kto odbiera"), DBOdbiera);
    p->addRow(QStringLiteral("Płatnik"), DBPlatnik);
    p->addRow(QStringLiteral("Umowa"), DBUmowa);
    p->addRow(line({DBFirma, DBEksport}));

    auto* remarksPage = new QWidget(PageControl1);
    auto* remarks = new QVBoxLayout(remarksPage);
    DBUwagi = new QPlainTextEdit(remarksPage);
    DBUwagi->setObjectName(QStringLiteral("DBUwagi"));
    DBUwagi->setReadOnly(true);
    remarks->addWidget(DBUwagi);
    PageControl1->addTab(remarksPage, QStringLiteral("Uwagi"));
    top->addWidget(PageControl1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAnuluj);
    top->addLayout(buttons);

    // The editor is reused for every add and change. Its payment-method combo is filled once from
    // the program's list.
    KontrahEdit = new TKontrahEdit(program.lists().PaymentMethodList, this);

    connect(ButSzukaj, &QPushButton::clicked, this, &TKontrah::ButSzukajClick);
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    connect(ButDopisz, &QPushButton::clicked, this, &TKontrah::ButDopiszClick);
    connect(ButZmien, &QPushButton::clicked, this, &TKontrah::ButZmienClick);
    connect(ButUsun, &QPushButton::clicked, this, &TKontrah::ButUsunClick);
    connect(ButOK, &QPushButton::clicked, this, &TKontrah::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TKontrah::reject);
    // A double-click selects like OK.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TKontrah::ButOKClick);
    // showCurrent ignores the cell coordinates and reads the current row itself.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TKontrah::showCurrent);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TKontrah::headingClicked);
    connect(WyborIndeksu, &QComboBox::currentIndexChanged, this, &TKontrah::orderChosen);
}

// Maps the chosen item by its text's position in contractorOrderItems: 1 is NIP and 2 is name. Any
// other position, including -1 for text not found, gives Symbol.
ContractorOrder TKontrah::order() const
{
    switch (contractorOrderItems().indexOf(WyborIndeksu->currentText())) {
    case 1: return ContractorOrder::Nip;
    case 2: return ContractorOrder::Name;
    default: return ContractorOrder::Symbol;
    }
}

// Gives no value when the grid has no current row or its first cell is missing, as after
// closeTables empties the grid.
std::optional<int> TKontrah::currentLp() const
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !DBGrid1->item(row, 0))
        return std::nullopt;
    return DBGrid1->item(row, 0)->data(Qt::UserRole).toInt();
}

// Rereads the record from the store on every call, so the details show stored data rather than the
// grid's text. A store error is treated like no current contractor.
std::optional<store::Record> TKontrah::current() const
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return std::nullopt;
    try {
        return contractors_.find(*lp);
    } catch (const store::StoreError&) {
        return std::nullopt;
    }
}

// After a failed read, the message is shown and the grid is emptied. The signal blocker stops
// currentCellChanged from firing for each rebuilt row, and showCurrent runs once at the end. The
// current row is the row whose LP equals lp, otherwise the first row, or -1 (no current row) when
// the list is empty.
void TKontrah::reload(std::optional<int> lp)
{
    std::vector<store::Record> rows;
    try {
        rows = contractors_.list(order());
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    int current = rows.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const store::Record& r = rows[static_cast<size_t>(i)];
        const int rowLp = r.integer(LP);
        auto* symbol = new QTableWidgetItem(r.text(QStringLiteral("SODB")));
        symbol->setData(Qt::UserRole, rowLp);
        DBGrid1->setItem(i, 0, symbol);
        DBGrid1->setItem(i, 1, new QTableWidgetItem(r.text(QStringLiteral("RODB"))));
        DBGrid1->setItem(i, 2, new QTableWidgetItem(r.text(QStringLiteral("NAZOD"))));
        if (lp && rowLp == *lp)
            current = i;
    }
    DBGrid1->setCurrentCell(current, 0);
    showCurrent();
}

void TKontrah::showCurrent()
{
    const std::optional<store::Record> found = current();
    // An empty contractor record clears every detail box when nothing is current.
    const store::Record r = found ? *found : store::Record(store::findTable(ContractorTable));
    DBSymbol->setText(r.text(QStringLiteral("SODB")));
    DBNip->setText(r.text(QStringLiteral("RODB")));
    DBNazwa->setText(r.text(QStringLiteral("NAZOD")));
    DBNazwa2->setText(r.text(QStringLiteral("KOMORKA")));
    DBKodPoczt->setText(r.text(QStringLiteral("Kod_poczt")));
    DBMiejsce->setText(r.text(QStringLiteral("Miejsce")));
    DBUlica->setText(r.text(QStringLiteral("Ulica")));
    DBNrDomu->setText(r.text(QStringLiteral("Nr_domu")));
    DBOsoba->setText(r.text(QStringLiteral("NAZWISKO")));
    DBTel1->setText(r.text(QStringLiteral("TEL1")));
    DBTel2->setText(r.text(QStringLiteral("Tel2")));
    DBFax->setText(r.text(QStringLiteral("FAX")));
    DBEmail->setText(r.text(QStringLiteral("Email")));
    DBBank->setText(r.text(QStringLiteral("BANk")));
    DBKonto->setText(r.text(QStringLiteral("KONTo")));
    DBPlatnosc->setText(r.text(QStringLiteral("ZAPLAT")));
    // The days are shown only for a found contractor, so an empty record shows a blank rather than
    // "0".
    DBDniPlat->setText(found ? QString::number(r.integer(QStringLiteral("DNIPLAT"))) : QString());
    DBOdbiera->setText(r.text(QStringLiteral("ODBIera")));
    DBPlatnik->setText(r.text(QStringLiteral("SPLA")));
    DBUmowa->setText(r.text(QStringLiteral("UMOWA")));
    DBFirma->setChecked(r.boolean(QStringLiteral("Firma")));
    DBEksport->setChecked(r.boolean(QStringLiteral("EXPORT")));
    DBUwagi->setPlainText(r.text(QStringLiteral("Uwagi")));
}

// Looks up the contractor nearest the search text in the chosen order. With no hit or a store
// error, lp stays empty and reload stands on the first row.
void TKontrah::position()
{
    std::optional<int> lp;
    try {
        const std::optional<store::Record> hit = contractors_.nearest(order(), Edit1->text());
        if (hit)
            lp = hit->integer(LP);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(lp);
}

void TKontrah::ButSzukajClick()
{
    position();
    DBGrid1->setFocus();
}

void TKontrah::orderChosen()
{
    // Another order keeps the contractor the list stands on.
    reload(currentLp());
}

// The column number is used directly as the order box's index. Setting it fires
// currentIndexChanged, and so orderChosen, only when the index actually changes. Columns beyond
// the box's items are ignored.
void TKontrah::headingClicked(int column)
{
    if (column >= 0 && column < WyborIndeksu->count())
        WyborIndeksu->setCurrentIndex(column); // the order box follows and reorders the grid
}

// A selection from an earlier opening is cleared first. The list then opens positioned by whatever
// search text is left in Edit1.
void TKontrah::showEvent(QShowEvent* event)
{
    selected_.reset();
    QDialog::showEvent(event);
    position();
    DBGrid1->setFocus();
}

// The callbacks are bound anew on each run. store captures the local stored by reference, so it is
// cleared once exec returns. stored starts as lp: after an add it takes the new contractor's LP
// (say 57, and reload stands on that row), while a cancelled add leaves 0 and the list keeps its
// current row.
void TKontrah::runEditor(int lp, const store::Record& contractor)
{
    KontrahEdit->prepare(contractor, lp);
    KontrahEdit->isNipTaken = [this](const QString& nip, int own) { return contractors_.isNipTaken(nip, own); };
    KontrahEdit->isSymbolShared = [this](const QString& symbol, int own) {
        return contractors_.isSymbolShared(symbol, own);
    };
    int stored = lp;
    KontrahEdit->store = [this, lp, &stored](const store::Record& in) {
        stored = (lp == 0 ? contractors_.add(in) : contractors_.modify(lp, in)).integer(LP);
    };
    KontrahEdit->exec();
    KontrahEdit->store = nullptr;
    reload(stored ? std::optional<int>(stored) : currentLp());
}

void TKontrah::ButDopiszClick()
{
    // With the order "NIP" the search text is the new contractor's NIP.
    runEditor(0, newContractorInput(order() == ContractorOrder::Nip ? Edit1->text() : QString()));
}

void TKontrah::ButZmienClick()
{
    const std::optional<store::Record> contractor = current();
    if (contractor)
        runEditor(contractor->integer(LP), *contractor);
}

// Nothing happens without a current row. After deleting, the list reloads and stands on the first
// row.
void TKontrah::ButUsunClick()
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return;
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { contractors_.remove(*lp); }, [this] { reload(std::nullopt); });
}

// Empties the grid with its signals blocked. Callers then run showCurrent, which finds no current
// row and clears the details.
void TKontrah::closeTables()
{
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->setRowCount(0);
}

// The selection is taken before closeTables, because emptying the grid leaves current() with
// nothing to return.
void TKontrah::ButOKClick()
{
    const std::optional<store::Record> contractor = current();
    if (!contractor)
        return;
    selected_ = contractorSelection(*contractor);
    closeTables();
    showCurrent();
    accept();
}

// Clears the selection so a caller sees nothing chosen after cancelling. This runs both for Anuluj
// and for any other path to QDialog's reject.
void TKontrah::reject()
{
    selected_.reset();
    closeTables();
    showCurrent();
    QDialog::reject();
}

} // namespace catalogues::ui
