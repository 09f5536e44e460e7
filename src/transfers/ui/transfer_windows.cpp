/*
 * Holds the transfer list window and the modal editor it uses to add and change transfers. There
 * is one non-modal list window per run, held in a QPointer that turns null when the window deletes
 * itself on close. The list shows the rows of a cursor opened in entry or execution order. After
 * an edit, delete, sort or print it reopens that cursor and selects the affected transfer again by
 * its key timestamp. The editor is filled by prepare and writes through a store callback that the
 * list sets only around exec. While the editor is shown it keeps two cursors of earlier payees and
 * payers open.
 */
#include "transfers/ui/transfer_windows.h"

#include "ledger/ui/ledger_grid_model.h"
#include "report/ui/print_preview_window.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/cursor.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "transfers/transfer_form_printout.h"
#include "transfers/transfer_records.h"
#include "transfers/ui/program_user_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace transfers::ui {

using shell::ui::button;

namespace {

const QString ErrorCaption = QStringLiteral("Błąd");

// The value of a side's field `index` (0..5 in the order of partyFields()).
QLineEdit* sideField(const PartyBox& box, int index)
{
    // The array order is what pairs each widget with partyFields(side)[index] in prepare and
    // input. Every caller loops over 0..5 only.
    QLineEdit* const fields[] = {box.Nazwa, box.Ulica, box.Miejsc, box.LK, box.NrBank, box.Konto};
    return fields[index];
}

} // namespace

// ---- the editor --------------------------------------------------------------------------------

TFoPrzelewyEdit::TFoPrzelewyEdit(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("FoPrzelewyEdit"));
    setWindowTitle(QStringLiteral("Przelewy - wprowadzanie"));
    setModal(true);

    // Both lookup models must exist before buildSide runs, because it attaches them to the combo
    // box of each side. They start without a cursor, and openLookups gives them one each time the
    // editor is shown.
    payeeModel_ = new ledger::ui::LedgerGridModel({QString()}, {PartyLookupField}, this);
    payerModel_ = new ledger::ui::LedgerGridModel({QString()}, {PartyLookupField}, this);
    buildSide(Odbiorca, Party::Payee);
    buildSide(Zleceniodawca, Party::Payer);

    Kwota = shell::ui::amountEdit(this, QStringLiteral("Kwota"));
    shell::ui::fitDigits(Kwota, shell::ui::AmountDigits);
    Tytulem = shell::ui::textEdit(this, QStringLiteral("Tytulem"), 40);
    Tytulem->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    // Termin is also used where a QLineEdit is expected below, and the static_cast there compiles
    // only because DateField derives from QLineEdit. Its text changes therefore count as edits
    // too.
    Termin = new shell::ui::DateField(this, QStringLiteral("Termin"), shell::ui::DateField::Kind::Optional);
    auto* payment = new QFormLayout;
    payment->addRow(QStringLiteral("&Kwota"), Kwota);
    payment->addRow(QStringLiteral("T&ytułem"), Tytulem);
    payment->addRow(QStringLiteral("Te&rmin realizacji"), Termin);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(payment);
    buttons->addStretch(1);
    auto* okCancel = new QVBoxLayout;
    okCancel->addStretch(1);
    okCancel->addWidget(ButOK);
    okCancel->addWidget(ButAnuluj);
    buttons->addLayout(okCancel);

    auto* sides = new QHBoxLayout;
    sides->addWidget(Odbiorca.Group);
    sides->addWidget(Zleceniodawca.Group);
    auto* top = new QVBoxLayout(this);
    top->addLayout(sides);
    top->addLayout(buttons);

    // Any edit enables OK. showEvent disables it again after prepare has set the fields, so OK
    // becomes usable only once the user changes something during this showing.
    const auto changed = [this] { ButOK->setEnabled(true); };
    for (PartyBox* side : {&Odbiorca, &Zleceniodawca})
        for (int i = 0; i < 6; ++i)
            connect(sideField(*side, i), &QLineEdit::textChanged, this, changed);
    for (QLineEdit* field : {Kwota, Tytulem, static_cast<QLineEdit*>(Termin)})
        connect(field, &QLineEdit::textChanged, this, changed);
    connect(ButOK, &QPushButton::clicked, this, &TFoPrzelewyEdit::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    // The tab order starts with the amount, which matches the focus that showEvent puts on Kwota.
    // It then runs through the payee side, the payer side and the two buttons.
    shell::ui::chainTabs({Kwota, Tytulem, Termin, Odbiorca.Nazwa, Odbiorca.Ulica, Odbiorca.Miejsc, Odbiorca.LK,
                          Odbiorca.NrBank, Odbiorca.Konto, Odbiorca.Earlier, Odbiorca.ButWpisz, Odbiorca.ButFirma,
                          Odbiorca.ButUzytkownik, Odbiorca.ButCzysc, Zleceniodawca.Nazwa, Zleceniodawca.Ulica,
                          Zleceniodawca.Miejsc, Zleceniodawca.LK, Zleceniodawca.NrBank, Zleceniodawca.Konto,
                          Zleceniodawca.Earlier, Zleceniodawca.ButWpisz, Zleceniodawca.ButFirma,
                          Zleceniodawca.ButUzytkownik, Zleceniodawca.ButCzysc, ButOK, ButAnuluj});
}

TFoPrzelewyEdit::~TFoPrzelewyEdit() = default;

// Builds the group box of one side with its fields and shortcut buttons. The same code serves both
// sides: `side` chooses the captions, the object-name prefix, the lookup model and the side the
// buttons write into.
void TFoPrzelewyEdit::buildSide(PartyBox& box, Party side)
{
    const bool payee = side == Party::Payee;
    const QString prefix = payee ? QStringLiteral("Odbiorca") : QStringLiteral("Zleceniodawca");
    box.Group = new QGroupBox(payee ? QStringLiteral("Odbiorca") : QStringLiteral("Zleceniodawca"), this);
    box.Group->setObjectName(prefix);
    box.Nazwa = shell::ui::textEdit(box.Group, prefix + QStringLiteral("Nazwa"), 80);
    box.Ulica = shell::ui::textEdit(box.Group, prefix + QStringLiteral("Ulica"), 40);
    box.Miejsc = shell::ui::textEdit(box.Group, prefix + QStringLiteral("Miejsc"), 28);
    box.LK = shell::ui::upperEdit(box.Group, prefix + QStringLiteral("LK"), 2);
    box.NrBank = shell::ui::upperEdit(box.Group, prefix + QStringLiteral("NrBank"), 8);
    box.Konto = shell::ui::upperEdit(box.Group, prefix + QStringLiteral("Konto"), 35);
    box.Nazwa->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    // The check-digit and bank fields are sized for 3 and 9 digits, and their maximum width is
    // then pinned to that minimum so the layout never stretches them.
    shell::ui::fitDigits(box.LK, 3);
    shell::ui::fitDigits(box.NrBank, 9);
    box.LK->setMaximumWidth(box.LK->minimumWidth());
    box.NrBank->setMaximumWidth(box.NrBank->minimumWidth());
    shell::ui::fitDigits(box.Konto, 35);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nazwa"), box.Nazwa);
    form->addRow(QStringLiteral("Ulica"), box.Ulica);
    form->addRow(QStringLiteral("Miejscowość"), box.Miejsc);
    auto* account = new QHBoxLayout;
    account->addWidget(new QLabel(QStringLiteral("LK"), box.Group));
    account->addWidget(box.LK);
    account->addWidget(new QLabel(QStringLiteral("Nr banku"), box.Group));
    account->addWidget(box.NrBank);
    account->addStretch(1);
    form->addRow(QString(), account);
    form->addRow(QStringLiteral("Nr konta"), box.Konto);

    auto* shortcuts = new QGroupBox(payee ? QStringLiteral("Wpisz do pól odbiorcy")
                                          : QStringLiteral("Wpisz do pól zleceniodawcy"),
                                    box.Group);
    box.Earlier = new QComboBox(shortcuts);
    box.Earlier->setObjectName(prefix + QStringLiteral("Earlier"));
    // The constructor has already built both models at this point. The combo only shows whatever
    // cursor openLookups later gives its model.
    box.Earlier->setModel(payee ? payeeModel_ : payerModel_);
    // While the current index is -1, which openLookups sets, the combo shows this placeholder
    // instead of a row.
    box.Earlier->setPlaceholderText(payee ? QStringLiteral("<odbiorca z innego przelewu>")
                                          : QStringLiteral("<zleceniodawca z innego przelewu>"));
    box.Earlier->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.Earlier->setMinimumContentsLength(30);
    box.ButWpisz = button(shortcuts, prefix + QStringLiteral("ButWpisz"), QStringLiteral("Wpisz"),
                          payee ? QStringLiteral("Wpisz odbiorcę wybranego przelewu")
                                : QStringLiteral("Wpisz zleceniodawcę wybranego przelewu"));
    box.ButFirma = button(shortcuts, prefix + QStringLiteral("ButFirma"), QStringLiteral("Dane firmy"));
    box.ButUzytkownik = button(shortcuts, prefix + QStringLiteral("ButUzytkownik"), QStringLiteral("Dane użytkownika"));
    auto* earlier = new QHBoxLayout;
    earlier->addWidget(box.Earlier, 1);
    earlier->addWidget(box.ButWpisz);
    box.ButUzytkownikZmien = shell::ui::pickerButton(shortcuts, prefix + QStringLiteral("ButUzytkownikZmien"));
    box.ButUzytkownikZmien->setToolTip(QStringLiteral("Dane użytkownika programu"));
    auto* own = new QHBoxLayout;
    own->addWidget(box.ButFirma);
    own->addWidget(box.ButUzytkownik);
    own->addWidget(box.ButUzytkownikZmien);
    own->addStretch(1);
    auto* shortcutLayout = new QVBoxLayout(shortcuts);
    shortcutLayout->addLayout(earlier);
    shortcutLayout->addLayout(own);

    box.ButCzysc = button(box.Group, prefix + QStringLiteral("ButCzysc"), QStringLiteral("Czyszczenie pól"));
    auto* clear = new QHBoxLayout;
    clear->addStretch(1);
    clear->addWidget(box.ButCzysc);

    auto* layout = new QVBoxLayout(box.Group);
    layout->addLayout(form);
    layout->addWidget(shortcuts);
    layout->addLayout(clear);

    // Each lambda captures `side` by value, so the buttons of a group always act on their own
    // side. The picker button only edits the stored program user and fills no field.
    connect(box.ButWpisz, &QPushButton::clicked, this, [this, side] { copyEarlier(side); });
    connect(box.ButFirma, &QPushButton::clicked, this, [this, side] { fillFromCompany(side); });
    connect(box.ButUzytkownik, &QPushButton::clicked, this, [this, side] { fillFromProgramUser(side); });
    connect(box.ButCzysc, &QPushButton::clicked, this, [this, side] { clearSide(side); });
    connect(box.ButUzytkownikZmien, &QToolButton::clicked, this, &TFoPrzelewyEdit::editProgramUser);
}

// Must run before the dialog is shown, because these setText calls fire textChanged and enable OK,
// and only showEvent disables it again. Without a transfer, every side field and the title are
// blank, the amount shows a default-constructed Money and the date a null QDate.
void TFoPrzelewyEdit::prepare(const std::optional<store::Record>& transfer, bool isNew)
{
    setWindowTitle(isNew ? QStringLiteral("Przelewy - dopisanie") : QStringLiteral("Przelewy - modyfikacja"));
    for (Party side : {Party::Payee, Party::Payer}) {
        const QStringList& fields = partyFields(side);
        for (int i = 0; i < 6; ++i)
            sideField(box(side), i)->setText(transfer ? transfer->text(fields[i]) : QString());
    }
    shell::ui::showAmount(Kwota, transfer ? transfer->money(QStringLiteral("KWOTA")) : Money());
    Tytulem->setText(transfer ? transfer->text(QStringLiteral("TRESC")) : QString());
    Termin->setDate(transfer ? transfer->date(QStringLiteral("DATA")) : QDate());
}

store::Record TFoPrzelewyEdit::input() const
{
    // Builds a fresh record of the transfer table and sets only fifteen fields: six per side, plus
    // the amount, the title and the date. Every other column is left as the fresh record has it.
    store::Record r(store::findTable(TransferTable));
    for (Party side : {Party::Payee, Party::Payer}) {
        const QStringList& fields = partyFields(side);
        const PartyBox& b = side == Party::Payee ? Odbiorca : Zleceniodawca;
        for (int i = 0; i < 6; ++i)
            r.setText(fields[i], sideField(b, i)->text());
    }
    r.setMoney(QStringLiteral("KWOTA"), shell::ui::amountIn(Kwota));
    r.setText(QStringLiteral("TRESC"), Tytulem->text());
    r.setDate(QStringLiteral("DATA"), Termin->date());
    return r;
}

void TFoPrzelewyEdit::openLookups()
{
    // A local Transfers is enough here, because only the two cursors it opens are kept, in payees_
    // and payers_.
    Transfers list(program_);
    // Each model drops its cursor before the member holding that cursor is reassigned, so the
    // model never points at a released cursor. If an open throws, the models stay without a cursor
    // and the combos stay empty.
    payeeModel_->setCursor(nullptr);
    payerModel_->setCursor(nullptr);
    payees_ = list.openPartyLookup(Party::Payee);
    payers_ = list.openPartyLookup(Party::Payer);
    payeeModel_->setCursor(payees_.get());
    payerModel_->setCursor(payers_.get());
    // Index -1 clears any choice left from the last showing, so the placeholder text appears.
    Odbiorca.Earlier->setCurrentIndex(-1);
    Zleceniodawca.Earlier->setCurrentIndex(-1);
}

void TFoPrzelewyEdit::closeLookups()
{
    // The models are detached first, so neither keeps pointing at a cursor that reset() releases.
    payeeModel_->setCursor(nullptr);
    payerModel_->setCursor(nullptr);
    payees_.reset();
    payers_.reset();
}

// A failed lookup is reported but does not stop the window. The editor still opens, with the
// earlier-party combos empty.
void TFoPrzelewyEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    try {
        openLookups();
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, ErrorCaption, e.message());
    }
    // This runs after prepare has filled the fields, so it undoes the enabling caused by their
    // textChanged signals, and OK waits for a real edit.
    ButOK->setEnabled(false);
    Kwota->setFocus();
    Kwota->selectAll();
}

// Accept, reject and closing the dialog all end here. The lookup cursors are therefore released
// however the editor is left, and they are reopened on the next show.
void TFoPrzelewyEdit::done(int result)
{
    closeLookups();
    QDialog::done(result);
}

// Name, street and town are always written. The check digits, bank number and account are written
// only when the values carry an account; otherwise the side keeps what is already typed there.
void TFoPrzelewyEdit::putValues(Party side, const PartyValues& values)
{
    PartyBox& b = box(side);
    b.Nazwa->setText(values.name);
    b.Ulica->setText(values.street);
    b.Miejsc->setText(values.town);
    if (!values.withAccount)
        return;
    b.LK->setText(values.check);
    b.NrBank->setText(values.bank);
    b.Konto->setText(values.account);
}

void TFoPrzelewyEdit::copyEarlier(Party side)
{
    // The combo index picks a row of the model for the same side. When entry returns no record,
    // the side is left unchanged.
    const auto* model = side == Party::Payee ? payeeModel_ : payerModel_;
    if (const store::Record* chosen = model->entry(box(side).Earlier->currentIndex()))
        putValues(side, partyFromTransfer(*chosen, side));
}

void TFoPrzelewyEdit::fillFromCompany(Party side)
{
    try {
        // A read failure is reported and leaves the side untouched.
        putValues(side, partyFromCompany(shell::readCompanyData(program_)));
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, ErrorCaption, e.message());
    }
}

void TFoPrzelewyEdit::fillFromProgramUser(Party side)
{
    try {
        std::optional<PartyValues> user = programUserParty(program_);
        if (!user) {
            // Asked for once, then kept for every later transfer.
            if (!shell::ui::messages().askYesNo(this, QStringLiteral("Informacja"),
                                                NoProgramUserMessage + QStringLiteral(" Wpisać je teraz?"),
                                                shell::ui::MessageIcon::Question, QMessageBox::Yes))
                return;
            // If the user declines, or cancels the data dialog, nothing is filled. After a save,
            // the data are read again, because editProgramUser only reports whether the dialog was
            // accepted.
            if (!editProgramUser())
                return;
            user = programUserParty(program_);
        }
        // The second read can still come back empty, and then the side is left as it was.
        if (user)
            putValues(side, *user);
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, ErrorCaption, e.message());
    }
}

bool TFoPrzelewyEdit::editProgramUser()
{
    // A stack dialog parented to the editor. exec blocks until it closes, and the result only
    // tells whether it was accepted. The picker button connected in buildSide ignores this result.
    TFoUzytkownik userData(program_, this);
    return userData.exec() == QDialog::Accepted;
}

void TFoPrzelewyEdit::clearSide(Party side)
{
    for (int i = 0; i < 6; ++i)
        sideField(box(side), i)->clear();
}

void TFoPrzelewyEdit::ButOKClick()
{
    // Nothing is stored while OK is disabled, that is, before any edit in this showing, or when
    // checkDateFields returns false. In both cases the dialog stays open.
    if (!ButOK->isEnabled() || !shell::ui::checkDateFields(this))
        return;
    // The write goes through the store callback that TFoPrzelewy::runEditor sets only around exec,
    // and with no callback set nothing is written. The dialog is accepted only when
    // storeFromEditor returns true. The last lambda puts focus back on the amount.
    if (shell::ui::storeFromEditor(this, [this] { if (store) store(input()); }, [this] { Kwota->setFocus(); }))
        accept();
}

// ---- the list ----------------------------------------------------------------------------------

QPointer<TFoPrzelewy> TFoPrzelewy::instance_;

// Creates the window only when none exists, so `parent` is used only on that first creation. Each
// later call just shows, raises and activates the existing window. Because the window deletes
// itself on close, instance_ turns null at that point and the next call builds a new window.
TFoPrzelewy* TFoPrzelewy::open(shell::Program& program, QWidget* parent)
{
    if (!instance_)
        instance_ = new TFoPrzelewy(program, parent);
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
    return instance_.data();
}

TFoPrzelewy* TFoPrzelewy::current()
{
    return instance_;
}

void TFoPrzelewy::closeCurrent()
{
    // close() on this WA_DeleteOnClose window deletes it, which also clears instance_.
    if (instance_)
        instance_->close();
}

TFoPrzelewy::TFoPrzelewy(shell::Program& program, QWidget* parent)
    : QDialog(parent), program_(program), transfers_(program)
{
    setObjectName(QStringLiteral("FoPrzelewy"));
    setWindowTitle(QStringLiteral("Przelewy - przeglądanie"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* bar = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("Szukaj w nazwach"), this);
    Edit1 = shell::ui::upperEdit(this, QStringLiteral("Edit1"), 20);
    Edit1->setToolTip(QStringLiteral("Wpisz fragment przelewu"));
    searchLabel->setBuddy(Edit1);
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"));
    auto* sortLabel = new QLabel(QStringLiteral("Sortuj"), this);
    Sortuj = new QComboBox(this);
    Sortuj->setObjectName(QStringLiteral("Sortuj"));
    Sortuj->addItems({QStringLiteral("Data wpisu"), QStringLiteral("Data realizacji")});
    sortLabel->setBuddy(Sortuj);
    ButDopisz = button(this, QStringLiteral("ButDopisz"), QStringLiteral("Dopisanie dowodu"));
    ButZmien = button(this, QStringLiteral("ButZmien"), QStringLiteral("Modyfikacja dowodu"));
    ButUsun = button(this, QStringLiteral("ButUsun"), QStringLiteral("Usunięcie dowodu"));
    for (QWidget* w : std::initializer_list<QWidget*>{searchLabel, Edit1, ButSzukaj, sortLabel, Sortuj, ButDopisz,
                                                      ButZmien, ButUsun})
        bar->addWidget(w);
    bar->addStretch(1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Headers and field names are paired by position, thirteen of each. The order also fixes
    // columns 0 (entry date) and 1 (execution date), which the header-click handler and the Sortuj
    // indexes rely on.
    model_ = new ledger::ui::LedgerGridModel(
        {QStringLiteral("Data wpisu"), QStringLiteral("Data realizacji"), QStringLiteral("Kwota"),
         QStringLiteral("Tytuł wpłaty"), QStringLiteral("Dowód"), QStringLiteral("Odbiorca - nazwa"),
         QStringLiteral("Odbiorca - ulica i numer"), QStringLiteral("Odbiorca - kod i miejscowość"),
         QStringLiteral("Odbiorca - nr konta"), QStringLiteral("Zleceniodawca - nazwa"),
         QStringLiteral("Zleceniodawca - ulica i numer"), QStringLiteral("Zleceniodawca - kod i miejscowość"),
         QStringLiteral("Zleceniodawca - numer konta")},
        {QStringLiteral("Wpis"), QStringLiteral("DataReal"), QStringLiteral("KWOTA"), QStringLiteral("TRESC"),
         QStringLiteral("Dowod"), QStringLiteral("NAZWA_WIE"), QStringLiteral("ULICA_WIE"), QStringLiteral("MIEJSC_WIE"),
         QStringLiteral("Kon_WIE"), QStringLiteral("NAZWA_PLA"), QStringLiteral("ULICA_PLA"),
         QStringLiteral("MIEJSC_PLA"), QStringLiteral("Kon_PLA")},
        this);
    DBGrid1->setModel(model_);
    shell::ui::setUpGrid(DBGrid1);
    // Column 0 shows the entry timestamp, so it is made wide enough for a full date and time plus
    // 16 pixels of margin.
    DBGrid1->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + 16);
    // The grid keys call the same handlers as the add, change and delete buttons.
    shell::ui::installBrowserKeys(DBGrid1, [this] { ButDopiszClick(); }, [this] { ButZmienClick(); },
                                  [this] { ButUsunClick(); });

    auto paneOf = [this](const QString& caption, QPlainTextEdit*& pane, const QString& name) {
        auto* group = new QGroupBox(caption, this);
        pane = new QPlainTextEdit(group);
        pane->setObjectName(name);
        pane->setReadOnly(true);
        pane->setFocusPolicy(Qt::NoFocus);
        // Four text lines plus 12 pixels fit what showCurrent writes: name, street, town and
        // account.
        pane->setFixedHeight(fontMetrics().lineSpacing() * 4 + 12);
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(pane);
        return group;
    };
    auto* panes = new QHBoxLayout;
    panes->addWidget(paneOf(QStringLiteral("Odbiorca"), PaneOdbiorca, QStringLiteral("PaneOdbiorca")));
    panes->addWidget(paneOf(QStringLiteral("Zleceniodawca"), PaneZleceniodawca, QStringLiteral("PaneZleceniodawca")));

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButPrzelew = button(this, QStringLiteral("ButPrzelew"), QStringLiteral("&Przelew"),
                        QStringLiteral("Drukuj polecenie przelewu"));
    ButWplata = button(this, QStringLiteral("ButWplata"), QStringLiteral("&Wpłata"),
                       QStringLiteral("Drukuj dowód wpłaty gotówkowej"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButPrzelew);
    buttons->addWidget(ButWplata);
    buttons->addStretch(1);
    buttons->addWidget(ButOK);

    auto* top = new QVBoxLayout(this);
    top->addLayout(bar);
    top->addWidget(DBGrid1, 1);
    top->addLayout(panes);
    top->addLayout(buttons);
    resize(900, 560);

    // One editor, parented to the list, is built once here and reused by runEditor for every add
    // and change.
    Editor = new TFoPrzelewyEdit(program_, this);

    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    // Enter on the grid, a double click and OK all accept the dialog, and the finished connection
    // below turns that into a close.
    shell::ui::onEnter(DBGrid1, [this] { accept(); });
    connect(ButSzukaj, &QPushButton::clicked, this, &TFoPrzelewy::ButSzukajClick);
    connect(Sortuj, &QComboBox::activated, this, &TFoPrzelewy::SortujChange);
    connect(ButDopisz, &QPushButton::clicked, this, &TFoPrzelewy::ButDopiszClick);
    connect(ButZmien, &QPushButton::clicked, this, &TFoPrzelewy::ButZmienClick);
    connect(ButUsun, &QPushButton::clicked, this, &TFoPrzelewy::ButUsunClick);
    connect(ButPrzelew, &QPushButton::clicked, this, &TFoPrzelewy::ButPrzelewClick);
    connect(ButWplata, &QPushButton::clicked, this, &TFoPrzelewy::ButWplataClick);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(DBGrid1, &QTableView::doubleClicked, this, &QDialog::accept);
    // Accept and reject only hide a dialog. Closing it on finished makes WA_DeleteOnClose delete
    // the window, which clears instance_.
    connect(this, &QDialog::finished, this, &QWidget::close);
    // Clicking the title of one of the two date columns sorts by it.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Only the two date columns sort the list. Their column numbers equal the Sortuj item
        // indexes, so the column number serves directly as the index.
        if (column == 0 || column == 1) {
            Sortuj->setCurrentIndex(column);
            SortujChange();
        }
    });
    // selectionModel() exists only after setModel above. Each move of the current row refreshes
    // the two panes.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFoPrzelewy::showCurrent);
    // Opens the list in the default entry order and stands on its first row.
    reload(std::nullopt);
}

TFoPrzelewy::~TFoPrzelewy()
{
    // cursor_ is a member, so it is destroyed before the QObject base deletes the child model. The
    // model is detached first so that it never holds a freed cursor.
    model_->setCursor(nullptr);
}

TransferOrder TFoPrzelewy::order() const
{
    // Index 1 is "Data realizacji"; every other index, -1 included, sorts by entry.
    return Sortuj->currentIndex() == 1 ? TransferOrder::ByExecution : TransferOrder::ByEntry;
}

std::optional<store::Record> TFoPrzelewy::currentTransfer() const
{
    // A row the model has no record for gives nullopt. Otherwise the record is returned as its own
    // copy, which the callers use after reload has reopened the cursor.
    const store::Record* row = model_->entry(DBGrid1->currentIndex().row());
    return row ? std::optional<store::Record>(*row) : std::nullopt;
}

// Reopens the list cursor in the current order and stands on the transfer whose key timestamp is
// standOn. For example, if find no longer sees that transfer, or rowOf returns -1, the first row
// is chosen instead. An empty list leaves no row current. If openList throws, the model stays
// without a cursor, and showCurrent still runs so the panes match.
void TFoPrzelewy::reload(const std::optional<QDateTime>& standOn)
{
    try {
        // The model is detached before cursor_ is reassigned, so it never reads the cursor being
        // replaced.
        model_->setCursor(nullptr);
        cursor_ = transfers_.openList(order());
        model_->setCursor(cursor_.get());
        int row = 0;
        if (standOn)
            if (const std::optional<store::Record> transfer = transfers_.find(*standOn))
                row = std::max(0, model_->rowOf(transfer->rowId()));
        // Row -1 is passed when the list is empty, so no row is made current.
        DBGrid1->setCurrentIndex(model_->index(model_->rowCount() > 0 ? row : -1, 0));
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, ErrorCaption, e.message());
    }
    showCurrent();
}

// Each pane shows name, street and town from the side's columns on three lines, then the account
// column on a fourth. A column name is a stem plus a suffix, for example NAZWA and _WIE give
// NAZWA_WIE. With no current row, both panes are emptied.
void TFoPrzelewy::showCurrent()
{
    const std::optional<store::Record> t = currentTransfer();
    const auto pane = [&](const char* suffix, const char* account) {
        if (!t)
            return QString();
        const auto f = [&](const char* stem) { return t->text(QString::fromLatin1(stem) + QString::fromLatin1(suffix)); };
        return QStringList{f("NAZWA"), f("ULICA"), f("MIEJSC"), t->value(QString::fromLatin1(account)).toString()}.join(
            QLatin1Char('\n'));
    };
    PaneOdbiorca->setPlainText(pane("_WIE", "Kon_WIE"));
    PaneZleceniodawca->setPlainText(pane("_PLA", "Kon_PLA"));
}

void TFoPrzelewy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DBGrid1->setFocus();
}

void TFoPrzelewy::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // What another program changed meanwhile is shown when the list is turned to again.
    if (model_->isStale()) {
        // The reload keeps the list on the current transfer by its key timestamp, even if its row
        // number has changed.
        const std::optional<store::Record> t = currentTransfer();
        reload(t ? std::optional<QDateTime>(t->dateTime(TransferKeyField)) : std::nullopt);
    }
    DBGrid1->setFocus();
}

void TFoPrzelewy::SortujChange()
{
    // The current transfer is taken before the cursor is reopened in the new order, so the list
    // stays on the same transfer although its row number changes.
    const std::optional<store::Record> t = currentTransfer();
    reload(t ? std::optional<QDateTime>(t->dateTime(TransferKeyField)) : std::nullopt);
}

void TFoPrzelewy::ButSzukajClick()
{
    // The search starts from the current row. With no current transfer, searchAfter is not called
    // and the not-found message is shown.
    const std::optional<store::Record> t = currentTransfer();
    std::optional<store::Record> found;
    try {
        if (t)
            found = transfers_.searchAfter(*t, Edit1->text(), order());
    } catch (const store::StoreError& e) {
        // A store error is reported and the selection is left alone, without the not-found
        // message.
        shell::ui::messages().error(this, ErrorCaption, e.message());
        return;
    }
    if (!found) {
        shell::ui::messages().information(this, QStringLiteral("Informacja"), TransferNotFoundMessage);
        DBGrid1->setFocus();
        return;
    }
    // The current column is kept, or column 0 when there is none. A negative rowOf leaves the
    // selection where it was.
    const int row = model_->rowOf(found->rowId());
    if (row >= 0)
        DBGrid1->setCurrentIndex(model_->index(row, DBGrid1->currentIndex().column() < 0 ? 0 : DBGrid1->currentIndex().column()));
    DBGrid1->setFocus();
}

// `created` is the key of the transfer being changed and is nullopt for a new one. It also chooses
// the window title and whether modify or add is called. `stored` starts as the key of the transfer
// handed to the editor, so a cancelled edit or add returns the list to the row it left. A
// successful store replaces it with the key that add or modify returns.
void TFoPrzelewy::runEditor(const std::optional<QDateTime>& created, const std::optional<store::Record>& transfer)
{
    Editor->prepare(transfer, !created);
    std::optional<QDateTime> stored = transfer ? std::optional<QDateTime>(transfer->dateTime(TransferKeyField)) : std::nullopt;
    // The callback captures `stored` by reference, which stays valid only inside this call. exec
    // blocks here and store is cleared right after, so the callback cannot run later.
    Editor->store = [this, created, &stored](const store::Record& input) {
        stored = (created ? transfers_.modify(*created, input) : transfers_.add(input)).dateTime(TransferKeyField);
    };
    Editor->exec();
    Editor->store = nullptr;
    reload(stored);
    DBGrid1->setFocus();
}

void TFoPrzelewy::ButDopiszClick()
{
    // A new transfer starts as a copy of the one the list stands on.
    runEditor(std::nullopt, currentTransfer());
}

void TFoPrzelewy::ButZmienClick()
{
    // With no current row, nothing happens. Otherwise the transfer's key timestamp is passed as
    // `created`, so the editor modifies this transfer.
    if (const std::optional<store::Record> t = currentTransfer())
        runEditor(t->dateTime(TransferKeyField), t);
}

void TFoPrzelewy::ButUsunClick()
{
    const std::optional<store::Record> t = currentTransfer();
    if (!t)
        return;
    if (!shell::ui::messages().askYesNo(this, QStringLiteral("UWAGA !!!"), QStringLiteral("Usunąć wybrany zapis")))
        return;
    // The row number is kept because the deleted transfer cannot be found again by its key after
    // the reload.
    const int row = DBGrid1->currentIndex().row();
    try {
        transfers_.remove(t->dateTime(TransferKeyField));
    } catch (const store::StoreError& e) {
        // A failed removal is reported, and the list is still reloaded and repositioned as below.
        shell::ui::messages().error(this, ErrorCaption, e.message());
    }
    // reload stands on the first row. Rows are then fetched until the model holds more than `row`
    // rows or has none left to fetch. For example, deleting row 5 of 10 leaves 9 rows and selects
    // row 5, the former row 6. Deleting the last row, row 9, selects min(9, 8) = 8.
    reload(std::nullopt);
    while (model_->rowCount() <= row && model_->canFetchMore({}))
        model_->fetchMore({});
    if (model_->rowCount() > 0)
        DBGrid1->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    DBGrid1->setFocus();
}

// Marks the current transfer as printed as `document` and opens a preview of the form built from
// the returned record. That record is kept in programTransfers().ListTransfer rather than in a
// local variable. On a store error, the list is reloaded onto its first row and no preview opens.
void TFoPrzelewy::print(TransferDocument document)
{
    const std::optional<store::Record> t = currentTransfer();
    if (!t)
        return;
    const QDateTime created = t->dateTime(TransferKeyField);
    TPrzelew& transfer = programTransfers().ListTransfer;
    try {
        transfer = transfers_.markPrinted(created, document);
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, ErrorCaption, e.message());
        reload(std::nullopt);
        return;
    }
    // The reload shows the changed row and stands on it again by its key before the preview opens.
    reload(created);
    report::ui::showPreview(layoutTransferForm(transfer));
}

void TFoPrzelewy::ButPrzelewClick()
{
    print(TransferDocument::Order);
}

void TFoPrzelewy::ButWplataClick()
{
    print(TransferDocument::Cash);
}

} // namespace transfers::ui
