/*
 * Edits and lists tax offices. `TUrzedyEdit` gathers its address and bank fields into a
 * `TaxOfficeInput` and writes them through a `store` callback. The list sets that callback for
 * each run, together with `isPostalCodeTaken`. The postal code is checked against other offices
 * both when its field is left and again on save. `TUrzedy` orders the grid by town or by postal
 * code according to the order box and keeps each office's `Lp` in the first cell. A details panel
 * below re-reads the current office by `Lp` whenever the current cell moves. Showing the list runs
 * a search on `Edit1`, so it opens on the nearest key.
 */
#include "catalogues/ui/tax_office_windows.h"

#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace catalogues::ui {

using shell::ui::installBrowserKeys;
using shell::ui::messages;
using shell::ui::showRefusal;

namespace {

using shell::ui::button;
using shell::ui::upperEdit;

// `byPostalCode()` compares the order box's text with this item; any other text, including empty,
// gives town order.
const QString ByTown = QStringLiteral("Miejscowość");
const QString ByPostalCode = QStringLiteral("Kod pocztowy");


} // namespace

// ---- the edit dialog -------------------------------------------------------------------------

TUrzedyEdit::TUrzedyEdit(QWidget* parent) : QDialog(parent)
{
    auto* top = new QVBoxLayout(this);
    auto* address = new QGroupBox(QStringLiteral("Dane adresowe"), this);
    auto* a = new QFormLayout(address);
    MaskEdit3 = new QLineEdit(this);
    MaskEdit3->setObjectName(QStringLiteral("MaskEdit3"));
    // The mask accepts digits around a fixed dash and shows unfilled positions as '_'; `input()`
    // turns those into spaces.
    MaskEdit3->setInputMask(QStringLiteral("00-000;_"));
    Edit1 = upperEdit(this, QStringLiteral("Edit1"), 20);
    auto* townLine = new QHBoxLayout;
    townLine->addWidget(MaskEdit3);
    townLine->addWidget(Edit1, 1);
    a->addRow(QStringLiteral("Miejscowość"), townLine);
    Edit2 = upperEdit(this, QStringLiteral("Edit2"), 25);
    a->addRow(QStringLiteral("Nazwa"), Edit2);
    Edit4 = upperEdit(this, QStringLiteral("Edit4"), 20);
    a->addRow(QStringLiteral("Ulica"), Edit4);
    Edit5 = upperEdit(this, QStringLiteral("Edit5"), 5);
    a->addRow(QStringLiteral("Nr"), Edit5);
    top->addWidget(address);

    auto* bank = new QGroupBox(QStringLiteral("Informacja o banku"), this);
    auto* b = new QFormLayout(bank);
    Edit6 = upperEdit(this, QStringLiteral("Edit6"), 28);
    b->addRow(QStringLiteral("Nazwa banku"), Edit6);
    ParNrBank = upperEdit(this, QStringLiteral("ParNrBank"), 8);
    b->addRow(QStringLiteral("Nr banku"), ParNrBank);
    b->addRow(new QLabel(QStringLiteral("Numery kont"), this));
    ParLK = upperEdit(this, QStringLiteral("ParLK"), 2);
    Edit7 = upperEdit(this, QStringLiteral("Edit7"), 35);
    auto* incomeLine = new QHBoxLayout;
    incomeLine->addWidget(new QLabel(QStringLiteral("LK"), this));
    incomeLine->addWidget(ParLK);
    incomeLine->addWidget(Edit7, 1);
    b->addRow(QStringLiteral("dla podatku doch."), incomeLine);
    ParLKVAT = upperEdit(this, QStringLiteral("ParLKVAT"), 2);
    Edit8 = upperEdit(this, QStringLiteral("Edit8"), 35);
    shell::ui::fitDigits(Edit7, 35); // account numbers show whole
    shell::ui::fitDigits(Edit8, 35);
    auto* vatLine = new QHBoxLayout;
    vatLine->addWidget(new QLabel(QStringLiteral("LK"), this));
    vatLine->addWidget(ParLKVAT);
    vatLine->addWidget(Edit8, 1);
    b->addRow(QStringLiteral("dla podatku VAT"), vatLine);
    top->addWidget(bank);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Zapisz"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);
    connect(ButOK, &QPushButton::clicked, this, &TUrzedyEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
    // `editingFinished` can also fire when the dialog is hidden, so the duplicate check runs only
    // while the dialog is shown.
    connect(MaskEdit3, &QLineEdit::editingFinished, this, [this] {
        if (isVisible())
            checkPostalCode();
    });
}

void TUrzedyEdit::prepare(const TaxOfficeInput& in, bool isNew)
{
    setWindowTitle(isNew ? QStringLiteral("Urzędy Skarbowe - zakładanie") : QStringLiteral("Urzędy Skarbowe - modyfikacja"));
    MaskEdit3->setText(in.postalCode);
    // Cursor at the start, so typing fills the mask from its first digit.
    MaskEdit3->setCursorPosition(0);
    Edit1->setText(in.town);
    Edit2->setText(in.name);
    Edit4->setText(in.street);
    Edit5->setText(in.houseNumber);
    // Only the bank name is trimmed on the way in.
    Edit6->setText(in.bankName.trimmed());
    ParLK->setText(in.incomeCheckDigits);
    ParNrBank->setText(in.bankNumber);
    Edit7->setText(in.incomeAccount);
    ParLKVAT->setText(in.vatCheckDigits);
    Edit8->setText(in.vatAccount);
    MaskEdit3->setFocus();
}

TaxOfficeInput TUrzedyEdit::input() const
{
    TaxOfficeInput in;
    // `displayText()` keeps the dash and the blanks, where `text()` would drop unfilled positions.
    // Example: typing "12" gives "12-___", which is stored as "12-   ".
    in.postalCode = MaskEdit3->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    in.town = Edit1->text();
    in.name = Edit2->text();
    in.street = Edit4->text();
    in.houseNumber = Edit5->text();
    in.bankName = Edit6->text();
    in.incomeCheckDigits = ParLK->text();
    in.bankNumber = ParNrBank->text();
    in.incomeAccount = Edit7->text();
    in.vatCheckDigits = ParLKVAT->text();
    in.vatAccount = Edit8->text();
    return in;
}

bool TUrzedyEdit::checkPostalCode()
{
    // With no callback set, or when no other office has the code, the check passes silently.
    if (!isPostalCodeTaken || !isPostalCodeTaken(input().postalCode))
        return true;
    messages().error(this, ErrorCaption, DuplicatePostalCodeMessage);
    MaskEdit3->setFocus();
    return false;
}

void TUrzedyEdit::ButOKClick()
{
    // The code is checked again on save, so a duplicate stops the write even when the field's own
    // check did not run.
    if (!checkPostalCode())
        return;
    const bool stored =
        shell::ui::storeFromEditor(this, [this] { if (store) store(input()); }, [this] { MaskEdit3->setFocus(); });
    if (stored)
        accept();
}

// ---- the list --------------------------------------------------------------------------------

TUrzedy::TUrzedy(shell::Program& program, QWidget* parent) : QDialog(parent), offices_(program)
{
    setWindowTitle(QStringLiteral("Urzędy Skarbowe - przeglądanie"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Sortuj"), this));
    WyborIndeksu = new QComboBox(this);
    WyborIndeksu->setObjectName(QStringLiteral("WyborIndeksu"));
    // The box is editable but `NoInsert` keeps typed text out of the item list, so only the two
    // items ever choose an order.
    WyborIndeksu->setEditable(true);
    WyborIndeksu->setInsertPolicy(QComboBox::NoInsert);
    WyborIndeksu->addItems({ByTown, ByPostalCode});
    // With no item chosen, the text is empty, so the list starts in town order.
    WyborIndeksu->setCurrentIndex(-1);
    bar->addWidget(WyborIndeksu);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(20);
    Edit1->setMinimumWidth(160);
    bar->addWidget(Edit1);
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"));
    ButDopisz = button(this, QStringLiteral("ButDopisz"), QStringLiteral("Dopisz"));
    ButDopisz->setToolTip(QStringLiteral("Dopisanie urzędu skarbowego"));
    ButZmien = button(this, QStringLiteral("ButZmien"), QStringLiteral("Zmień"));
    ButZmien->setToolTip(QStringLiteral("Zmiana parametrów urzędu skarbowego"));
    ButUsun = button(this, QStringLiteral("ButUsun"), QStringLiteral("Usuń"));
    ButUsun->setToolTip(QStringLiteral("Usunięcie urzędu skarbowego"));
    for (QPushButton* b : {ButSzukaj, ButDopisz, ButZmien, ButUsun})
        bar->addWidget(b);
    top->addLayout(bar);

    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Miejscowość"), QStringLiteral("Kod"), QStringLiteral("Nazwa")});
    shell::ui::setUpGrid(DBGrid1);
    installBrowserKeys(DBGrid1, [this] { ButDopiszClick(); }, [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    top->addWidget(DBGrid1, 1);

    auto* panel = new QFormLayout;
    // Each call makes an empty label that the panel rows then own.
    auto label = [&] {
        auto* l = new QLabel(this);
        return l;
    };
    PanelMiejscowosc = label();
    PanelNazwa = label();
    PanelUlica = label();
    PanelBank = label();
    PanelKontoDoch = label();
    PanelNrBank = label();
    PanelKontoVat = label();
    panel->addRow(QStringLiteral("Miejscowość"), PanelMiejscowosc);
    panel->addRow(QStringLiteral("Nazwa"), PanelNazwa);
    panel->addRow(QStringLiteral("Ulica"), PanelUlica);
    panel->addRow(QStringLiteral("Bank"), PanelBank);
    panel->addRow(QStringLiteral("Konto doch."), PanelKontoDoch);
    panel->addRow(QStringLiteral("Nr banku"), PanelNrBank);
    panel->addRow(QStringLiteral("Konto VAT"), PanelKontoVat);
    top->addLayout(panel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = new QPushButton(QStringLiteral("&OK"), this);
    ButOK->setDefault(true);
    ButAnuluj = button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAnuluj);
    top->addLayout(buttons);

    UrzedyEdit = new TUrzedyEdit(this);

    connect(ButSzukaj, &QPushButton::clicked, this, &TUrzedy::ButSzukajClick);
    // Enter in the search field searches, just as the button does.
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    connect(ButDopisz, &QPushButton::clicked, this, &TUrzedy::ButDopiszClick);
    connect(ButZmien, &QPushButton::clicked, this, &TUrzedy::ButZmienClick);
    connect(ButUsun, &QPushButton::clicked, this, &TUrzedy::ButUsunClick);
    connect(ButOK, &QPushButton::clicked, this, &TUrzedy::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TUrzedy::reject);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TUrzedy::ButOKClick);
    // The details panel follows every move of the current cell.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TUrzedy::showCurrent);
}

bool TUrzedy::byPostalCode() const
{
    // Free text typed into the order box is ignored: only the two items choose an order.
    return WyborIndeksu->currentText() == ByPostalCode;
}

std::optional<int> TUrzedy::currentLp() const
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !DBGrid1->item(row, 0))
        return std::nullopt;
    // The office's `Lp`, stored by `reload()` in the first cell.
    return DBGrid1->item(row, 0)->data(Qt::UserRole).toInt();
}

void TUrzedy::reload(std::optional<int> lp)
{
    std::vector<store::Record> rows;
    try {
        // The order is read at each reload, so changing the box takes effect on the next search.
        rows = byPostalCode() ? offices_.listByPostalCode() : offices_.list();
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    // The first row is the default; a row whose `Lp` equals `lp` replaces it, and an empty list
    // leaves no current cell.
    int current = rows.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const store::Record& r = rows[static_cast<size_t>(i)];
        const int rowLp = r.integer(QStringLiteral("Lp"));
        auto* town = new QTableWidgetItem(r.text(QStringLiteral("MIEJSC_US")));
        town->setData(Qt::UserRole, rowLp);
        DBGrid1->setItem(i, 0, town);
        DBGrid1->setItem(i, 1, new QTableWidgetItem(r.text(QStringLiteral("KOD_POCZT"))));
        DBGrid1->setItem(i, 2, new QTableWidgetItem(r.text(QStringLiteral("URZAD"))));
        if (lp && rowLp == *lp)
            current = i;
    }
    DBGrid1->setCurrentCell(current, 0);
    // The current cell may keep the same position across a reload, in which case no
    // `currentCellChanged` arrives, so the panel is refreshed here explicitly.
    showCurrent();
}

void TUrzedy::showCurrent()
{
    const std::optional<int> lp = currentLp();
    // The panel reads the record afresh by `Lp` instead of using the grid texts; if no office is
    // found, every label is cleared.
    const std::optional<store::Record> office = lp ? offices_.find(*lp) : std::nullopt;
    if (!office) {
        for (QLabel* l : {PanelMiejscowosc, PanelNazwa, PanelUlica, PanelBank, PanelKontoDoch, PanelNrBank, PanelKontoVat})
            l->clear();
        return;
    }
    const store::Record& r = *office;
    PanelMiejscowosc->setText(r.text(QStringLiteral("KOD_POCZT")) + QLatin1Char(' ') + r.text(QStringLiteral("MIEJSC_US")));
    PanelNazwa->setText(r.text(QStringLiteral("URZAD")));
    PanelUlica->setText(r.text(QStringLiteral("ULICA")) + QLatin1Char(' ') + r.text(QStringLiteral("NR_DOMU")));
    PanelBank->setText(r.value(QStringLiteral("Bank28")).toString());
    PanelKontoDoch->setText(incomeTaxAccount(r));
    PanelNrBank->setText(r.text(QStringLiteral("NrBank")));
    PanelKontoVat->setText(vatAccount(r));
}

void TUrzedy::ButSzukajClick()
{
    std::optional<int> lp;
    try {
        // `nearest()` gives the `Lp` of the closest key in the chosen order. On an error `lp`
        // stays empty and the reload lands on the first row.
        lp = offices_.nearest(byPostalCode(), Edit1->text());
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(lp);
    DBGrid1->setFocus();
}

void TUrzedy::showEvent(QShowEvent* event)
{
    selected_.reset();
    QDialog::showEvent(event);
    // Showing searches with the current text and order, after clearing any previous pick.
    ButSzukajClick();
}

bool TUrzedy::runEditor(int lp, const TaxOfficeInput& input)
{
    UrzedyEdit->prepare(input, lp == 0);
    // Passing `lp` leaves the edited office out of the duplicate check; a new office is passed as
    // 0.
    UrzedyEdit->isPostalCodeTaken = [this, lp](const QString& code) { return offices_.isPostalCodeTaken(code, lp); };
    int stored = lp;
    // `stored` is held by reference, and `store` is cleared right after `exec()`, before it goes
    // out of scope. Both `add()` and `change()` return the written record, from which the new `Lp`
    // is read.
    UrzedyEdit->store = [this, lp, &stored](const TaxOfficeInput& in) {
        stored = (lp == 0 ? offices_.add(in) : offices_.change(lp, in)).integer(QStringLiteral("Lp"));
    };
    const bool ok = UrzedyEdit->exec() == QDialog::Accepted;
    UrzedyEdit->store = nullptr;
    // A nonzero `stored` puts the list on the written office; a cancelled add leaves it on the
    // current row.
    reload(stored ? std::optional<int>(stored) : currentLp());
    return ok;
}

void TUrzedy::ButDopiszClick()
{
    // A new office starts from the defaults that `newTaxOfficeInput()` gives.
    runEditor(0, newTaxOfficeInput());
}

void TUrzedy::ButZmienClick()
{
    const std::optional<int> lp = currentLp();
    const std::optional<store::Record> office = lp ? offices_.find(*lp) : std::nullopt;
    // The editor is filled from the record as stored, not from the grid's three columns.
    if (office)
        runEditor(*lp, taxOfficeInputFrom(*office));
}

void TUrzedy::ButUsunClick()
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return;
    // The first step removes the office and the second reloads onto the first row.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { offices_.remove(*lp); }, [this] { reload(std::nullopt); });
}

void TUrzedy::ButOKClick()
{
    const std::optional<int> lp = currentLp();
    const std::optional<store::Record> office = lp ? offices_.find(*lp) : std::nullopt;
    if (!office)
        return;
    // The selection is built from the freshly read record, so it reflects the store rather than
    // the displayed row.
    selected_ = taxOfficeSelection(*office);
    accept();
}

void TUrzedy::reject()
{
    // Any cancel, including Escape, leaves `selected()` empty.
    selected_.reset();
    QDialog::reject();
}

} // namespace catalogues::ui
