/*
 * Holds the owners' edit dialog and their browser. `TSpolkaEdit` shows one owner record in form
 * widgets: `setUp()` fills the widgets, and `typedRecord()` reads them back over a copy of the
 * starting record. `edit()` opens the dialog and stores through `Owners`, setting the caller's Lp.
 * `TSpolka` lists the owners in `DBGrid1`; for the current row it fills the `OwnerDetailPages`
 * labels and the sources grid. After each add, change or delete it reloads the list and reports
 * the message from `Owners::sharesMessage()`. OK and Escape go through that message too, and
 * leaving is blocked while it is not empty.
 */
#include "incometax/ui/owner_windows.h"

#include "catalogues/tax_offices.h"
#include "catalogues/ui/tax_office_windows.h"
#include "incometax/income_sources.h"
#include "incometax/owners.h"
#include "incometax/ui/owner_detail_pages.h"
#include "incometax/ui/source_windows.h"
#include "shell/amount_format.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace incometax::ui {

namespace {

const QStringList MonthTabs = {QStringLiteral("I"),   QStringLiteral("II"),   QStringLiteral("III"),
                               QStringLiteral("IV"),  QStringLiteral("V"),    QStringLiteral("VI"),
                               QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX"),
                               QStringLiteral("X"),   QStringLiteral("XI"),   QStringLiteral("XII")};

// One text field of the edit dialog; `capitals` chooses an upper-case edit, and `length` is passed
// on as its size limit.
struct TextBox {
    const char* field;
    const char* label;
    int length;
    bool capitals;
};

// The form follows this order. `DATA_UR` is put in right after `NIP`, and the document kind right
// after `IMIE_M`.
constexpr TextBox IdentityBoxes[] = {
    {"Nazwisko", "Nazwisko", 25, true},        {"Imie1", "Imię 1", 15, true},
    {"Imie2", "Imię 2", 15, true},             {"PESEL", "PESEL", 11, true},
    {"NIP", "NIP", 13, true},                  {"MIEJSC_UR", "Miejsce urodzenia", 20, true},
    {"NAZWA_RODU", "Nazwisko rodowe", 30, true}, {"IMIE_O", "Imię ojca", 15, true},
    {"IMIE_M", "Imię matki", 15, true},        {"NUMER_DOK", "Numer dokumentu", 9, true},
    {"OBYWATEL", "Obywatelstwo", 22, true},
};
// Entries 0–3 are placed by hand by their position (town, street, house and flat numbers) and the
// loop starts at 4, so reordering the first four would misplace them.
constexpr TextBox AddressBoxes[] = {
    {"MIEJSC_ZAM", "Miejscowość", 20, true}, {"ULICA", "Ulica", 20, true},    {"NR_DOMU", "nr", 10, true},
    {"NR_MIESZK", " / ", 10, true},          {"POCZTA", "Poczta", 20, true},  {"GMINA", "Gmina", 20, true},
    {"POWIAT", "Powiat", 20, true},          {"TELEFON", "Telefon", 20, false}, {"Email", "E-mail", 40, false},
};
constexpr TextBox BankBoxes[] = {{"BankLK", "LK", 2, true}, {"BankNr", "Nr banku", 8, true},
                                 {"BankNrKonta", "Nr konta", 35, true}};

const QString DeleteQuestion = QStringLiteral("Usunąć wybrany zapis");
const QString Warning = QStringLiteral("UWAGA !!!");

} // namespace

// ---- the owner edit dialog -------------------------------------------------------------------

TSpolkaEdit::TSpolkaEdit(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("SpolkaEdit"));
    setWindowTitle(QStringLiteral("Właściciele - wprowadzanie"));
    // Each text box is recorded in `Texts` by its field name; `setUp()` and `typedRecord()` walk
    // that map.
    const auto box = [&](const TextBox& b) {
        QLineEdit* edit = b.capitals ? shell::ui::upperEdit(this, QString::fromLatin1(b.field), b.length)
                                     : shell::ui::textEdit(this, QString::fromLatin1(b.field), b.length);
        Texts[QString::fromLatin1(b.field)] = edit;
        connect(edit, &QLineEdit::textEdited, this, &TSpolkaEdit::changed);
        return edit;
    };

    auto* identity = new QGroupBox(QStringLiteral("Dane identyfikacyjne"), this);
    auto* id = new QFormLayout(identity);
    for (const TextBox& b : IdentityBoxes) {
        id->addRow(QString::fromUtf8(b.label), box(b));
        if (QByteArray(b.field) == "NIP") {
            DataUr = new shell::ui::DateField(this, QStringLiteral("DATA_UR"), shell::ui::DateField::Kind::Optional);
            connect(DataUr, &shell::ui::DateField::dateChanged, this, &TSpolkaEdit::changed);
            id->addRow(QStringLiteral("Data urodzenia"), DataUr);
        }
        if (QByteArray(b.field) == "IMIE_M") {
            Dokument = new QComboBox(this);
            Dokument->setObjectName(QStringLiteral("RODZ_DOK"));
            Dokument->addItems({QStringLiteral("DOWÓD OSOBISTY"), QStringLiteral("PASZPORT")});
            connect(Dokument, &QComboBox::activated, this, &TSpolkaEdit::changed);
            id->addRow(QStringLiteral("Dokument"), Dokument);
        }
    }
    Plec = new QComboBox(this);
    Plec->setObjectName(QStringLiteral("PLEC"));
    Plec->addItems({QStringLiteral("MĘŻCZYZNA"), QStringLiteral("KOBIETA")});
    // `activated` fires only when the user picks an entry. For a new owner, choosing the first sex
    // copies the surname typed so far into the birth surname; choosing the second puts a single
    // space there.
    connect(Plec, &QComboBox::activated, this, [this] {
        changed();
        // A new owner's surname at birth follows the sex chosen.
        if (inserting_)
            Texts[QStringLiteral("NAZWA_RODU")]->setText(Plec->currentIndex() == 0 ? Texts[QStringLiteral("Nazwisko")]->text()
                                                                                    : QStringLiteral(" "));
    });
    id->addRow(QStringLiteral("Płeć"), Plec);

    auto* address = new QGroupBox(QStringLiteral("Dane adresowe"), this);
    auto* ad = new QFormLayout(address);
    KodPoczt = new QLineEdit(this);
    KodPoczt->setObjectName(QStringLiteral("KOD_POCZT"));
    // The mask shows an empty code as "-". `typedRecord()` stores an empty code in that case.
    KodPoczt->setInputMask(QStringLiteral("99-999;_"));
    connect(KodPoczt, &QLineEdit::textEdited, this, &TSpolkaEdit::changed);
    auto* town = new QHBoxLayout;
    town->addWidget(KodPoczt);
    town->addWidget(box(AddressBoxes[0]), 1);
    ad->addRow(QStringLiteral("Kod i miejsce"), town);
    KodPoczt->setMaximumWidth(70);
    auto* street = new QHBoxLayout;
    street->addWidget(box(AddressBoxes[1]), 1);
    street->addWidget(new QLabel(QStringLiteral("nr"), this));
    street->addWidget(box(AddressBoxes[2]));
    street->addWidget(new QLabel(QStringLiteral(" / "), this));
    street->addWidget(box(AddressBoxes[3]));
    ad->addRow(QStringLiteral("Ulica"), street);
    for (const char* shortBox : {"NR_DOMU", "NR_MIESZK"})
        Texts[QString::fromLatin1(shortBox)]->setMaximumWidth(70);
    for (size_t i = 4; i < std::size(AddressBoxes); ++i) {
        ad->addRow(QString::fromUtf8(AddressBoxes[i].label), box(AddressBoxes[i]));
        // The voivodeship follows `POWIAT`. Its list is editable, so any text typed there is
        // stored as it stands.
        if (QByteArray(AddressBoxes[i].field) == "POWIAT") {
            Wojewod = new QComboBox(this);
            Wojewod->setObjectName(QStringLiteral("WOJEWOD"));
            Wojewod->setEditable(true);
            Wojewod->addItems(program_.lists().VoivodeshipList);
            connect(Wojewod, &QComboBox::currentTextChanged, this, &TSpolkaEdit::changed);
            ad->addRow(QStringLiteral("Wojew."), Wojewod);
        }
    }

    auto* other = new QGroupBox(QStringLiteral("Inne informacje"), this);
    auto* ot = new QGridLayout(other);
    ButUrzad = shell::ui::button(this, QStringLiteral("ButUrzad"), QStringLiteral("Urząd Skarb."));
    LabelUrzadKod = new QLabel(this);
    LabelUrzadNazwa = new QLabel(this);
    ot->addWidget(ButUrzad, 0, 0);
    ot->addWidget(LabelUrzadKod, 0, 1);
    ot->addWidget(LabelUrzadNazwa, 1, 1);
    KwotaWolna = shell::ui::amountEdit(this, QStringLiteral("Kwota_Wolna"));
    connect(KwotaWolna, &QLineEdit::textEdited, this, &TSpolkaEdit::changed);
    ot->addWidget(new QLabel(QStringLiteral("Podatek od kwoty wolnej od podatku"), this), 2, 0);
    ot->addWidget(KwotaWolna, 2, 1);
    ButZrodla = shell::ui::button(this, QStringLiteral("ButZrodla"), QStringLiteral("Dodatkowe źródła przychodów"));
    ot->addWidget(ButZrodla, 3, 0, 1, 2);

    auto* shares = new QGroupBox(QStringLiteral("Udziały w firmie %"), this);
    auto* sh = new QGridLayout(shares);
    // The twelve shares fill 6 rows by 2 groups of three columns (month, share, copy button); for
    // example month VIII (m = 7) sits in row 1, columns 3–5.
    for (int m = 0; m < 12; ++m) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setObjectName(ownerShareField(m + 1));
        spin->setRange(0, 100);
        spin->setDecimals(2);
        spin->setAlignment(Qt::AlignRight);
        spin->setToolTip(QStringLiteral("Wpisz udział procentowy właściciela w firmie w poszczególnych miesiącach"));
        connect(spin, &QDoubleSpinBox::valueChanged, this, &TSpolkaEdit::changed);
        Udzial[static_cast<size_t>(m)] = spin;
        sh->addWidget(new QLabel(MonthTabs[m], this), m % 6, (m / 6) * 3);
        sh->addWidget(spin, m % 6, (m / 6) * 3 + 1);
        // December has no later month, so it gets no copy button; the buttons are named
        // "Rep01"…"Rep11".
        if (m < 11) {
            auto* rep = new QToolButton(this);
            rep->setObjectName(QStringLiteral("Rep%1").arg(m + 1, 2, 10, QLatin1Char('0')));
            rep->setText(QStringLiteral(">"));
            rep->setToolTip(QStringLiteral("Przepisanie udziału do następnych miesięcy"));
            // Copies this month's share into every later month. Each `setValue` that changes a
            // value emits `valueChanged`, which enables OK.
            connect(rep, &QToolButton::clicked, this, [this, m] {
                for (int later = m + 1; later < 12; ++later)
                    Udzial[static_cast<size_t>(later)]->setValue(Udzial[static_cast<size_t>(m)]->value());
            });
            Rep[static_cast<size_t>(m)] = rep;
            sh->addWidget(rep, m % 6, (m / 6) * 3 + 2);
        }
    }

    auto* bank = new QGroupBox(QStringLiteral("Nr konta osobistego"), this);
    auto* bk = new QFormLayout(bank);
    for (const TextBox& b : BankBoxes)
        bk->addRow(QString::fromUtf8(b.label), box(b));

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));

    auto* left = new QVBoxLayout;
    left->addWidget(identity);
    left->addWidget(bank);
    auto* right = new QVBoxLayout;
    right->addWidget(address);
    right->addWidget(other);
    right->addWidget(shares);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(shell::ui::closingRow({ButOK, ButAnuluj}));

    // A replaceable picker. By default it opens the offices list ordered by postal code with the
    // current code filled in, and returns the chosen office's `KOD_POCZT`; a cancel or no
    // selection gives nullopt.
    pickOffice = [this](const QString& code) -> std::optional<QString> {
        catalogues::ui::TUrzedy list(program_, this);
        list.WyborIndeksu->setCurrentText(QStringLiteral("Kod pocztowy"));
        list.Edit1->setText(code);
        if (list.exec() != QDialog::Accepted || !list.selected())
            return std::nullopt;
        return list.selected()->KOD_POCZT;
    };
    // Picking an office changes no text field, so OK is enabled here directly.
    connect(ButUrzad, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> code = pickOffice(office_)) {
            showOffice(*code);
            ButOK->setEnabled(true);
        }
    });
    // The button does nothing unless the owner of the dialog has set `openSources`.
    connect(ButZrodla, &QPushButton::clicked, this, [this] {
        if (openSources)
            openSources();
    });
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// `caller` is not used. A new owner, or a missing record, starts from `newOwnerRecord`; otherwise
// the stored owner is the base.
void TSpolkaEdit::setUp(bool inserting, const std::optional<store::Record>& owner, const QString& caller,
                        const QString& currentOffice)
{
    Q_UNUSED(caller);
    inserting_ = inserting;
    setWindowTitle(inserting ? QStringLiteral("Właściciele - zakładanie") : QStringLiteral("Właściciele - modyfikacja"));
    base_ = inserting || !owner ? newOwnerRecord(program_, currentOffice) : *owner;
    for (auto& [field, edit] : Texts)
        edit->setText(base_.text(field));
    KodPoczt->setText(base_.text(QStringLiteral("KOD_POCZT")));
    DataUr->setDate(base_.date(QStringLiteral("DATA_UR")));
    // Any kind other than "P" shows as the first entry, and any sex other than "K" does likewise.
    Dokument->setCurrentIndex(base_.text(QStringLiteral("RODZ_DOK")) == QLatin1String("P") ? 1 : 0);
    Plec->setCurrentIndex(base_.text(QStringLiteral("PLEC")) == QLatin1String("K") ? 1 : 0);
    Wojewod->setCurrentText(base_.text(QStringLiteral("WOJEWOD")));
    shell::ui::showAmount(KwotaWolna, base_.money(QStringLiteral("Kwota_Wolna")));
    for (int m = 0; m < 12; ++m)
        Udzial[static_cast<size_t>(m)]->setValue(base_.real(ownerShareField(m + 1)));
    // A new owner shows `currentOffice`; an existing one shows its own `SKARB`.
    showOffice(inserting ? currentOffice : base_.text(QStringLiteral("SKARB")));
    // A new owner has no Lp yet, so its sources cannot be opened.
    ButZrodla->setEnabled(!inserting);
    showSourcesPicture(ButZrodla, !inserting && owner && IncomeSources(program_).hasAny(owner->integer(QStringLiteral("Lp"))));
    // Setting the spin boxes and the voivodeship above emits change signals that enable OK, so OK
    // is disabled last.
    ButOK->setEnabled(false);
}

void TSpolkaEdit::showOffice(const QString& code)
{
    // An unknown code still shows as typed in the first label, while the office name stays empty.
    office_ = code.trimmed();
    const std::optional<store::Record> office =
        office_.isEmpty() ? std::nullopt : catalogues::TaxOffices(program_).findByPostalCode(office_);
    LabelUrzadKod->setText(office ? office->text(QStringLiteral("KOD_POCZT")) + QLatin1Char(' ') + office->text(QStringLiteral("MIEJSC_US"))
                                  : office_);
    LabelUrzadNazwa->setText(office ? office->text(QStringLiteral("URZAD")) : QString());
}

store::Record TSpolkaEdit::typedRecord() const
{
    // Starting from `base_` keeps every field with no widget, such as `Lp`, in the record that is
    // stored.
    store::Record r = base_;
    for (const auto& [field, edit] : Texts)
        r.setText(field, edit->text());
    const QString code = KodPoczt->text();
    r.setText(QStringLiteral("KOD_POCZT"), code.trimmed() == QLatin1String("-") ? QString() : code);
    r.setDate(QStringLiteral("DATA_UR"), DataUr->date());
    r.setText(QStringLiteral("RODZ_DOK"), Dokument->currentIndex() == 1 ? QStringLiteral("P") : QStringLiteral("D"));
    r.setText(QStringLiteral("PLEC"), Plec->currentIndex() == 1 ? QStringLiteral("K") : QStringLiteral("M"));
    r.setText(QStringLiteral("WOJEWOD"), Wojewod->currentText());
    r.setMoney(QStringLiteral("Kwota_Wolna"), shell::ui::amountIn(KwotaWolna));
    for (int m = 0; m < 12; ++m)
        r.setValue(ownerShareField(m + 1), Udzial[static_cast<size_t>(m)]->value());
    r.setText(QStringLiteral("SKARB"), office_);
    return r;
}

void TSpolkaEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Texts[QStringLiteral("Nazwisko")]->setFocus();
    // Each showing starts with OK disabled until something is changed.
    ButOK->setEnabled(false);
}

void TSpolkaEdit::changed()
{
    ButOK->setEnabled(true);
}

// ---- the owners browser ----------------------------------------------------------------------

void showSourcesPicture(QPushButton* button, bool hasSources)
{
    // The icon tells whether the owner has sources, and the `hasSources` property records the same
    // state for reading back.
    button->setIcon(button->style()->standardIcon(hasSources ? QStyle::SP_FileDialogContentsView : QStyle::SP_FileIcon));
    button->setProperty("hasSources", hasSources);
}

// There are 5 text columns followed by revenue, costs and share for each month: 5 + 12 × 3 = 41
// columns. An Lp of 0 or less keeps the headers but gives no rows.
void fillSourcesGrid(QTableWidget* grid, shell::Program& program, int ownerLp)
{
    QStringList headers = {QStringLiteral("Rodzaj"), QStringLiteral("Opis źródła przychodu"),
                           QStringLiteral("Miejsce źródła przychodu"), QStringLiteral("NIP"), QStringLiteral("REGON")};
    for (int m = 1; m <= 12; ++m)
        headers << sourceRevenueField(m) << sourceCostsField(m) << sourceShareField(m);
    grid->setColumnCount(static_cast<int>(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    const std::vector<store::Record> sources = ownerLp > 0 ? IncomeSources(program).list(ownerLp) : std::vector<store::Record>{};
    grid->setRowCount(static_cast<int>(sources.size()));
    for (int row = 0; row < static_cast<int>(sources.size()); ++row) {
        const store::Record& s = sources[static_cast<size_t>(row)];
        int column = 0;
        for (const char* f : {"Rodzaj", "Nazwa", "Miejsce", "NIP", "REGON"})
            grid->setItem(row, column++, new QTableWidgetItem(s.text(QString::fromLatin1(f))));
        for (int m = 1; m <= 12; ++m) {
            grid->setItem(row, column++, shell::ui::numberItem(shell::groupedAmount(s.money(sourceRevenueField(m)))));
            grid->setItem(row, column++, shell::ui::numberItem(shell::groupedAmount(s.money(sourceCostsField(m)))));
            grid->setItem(row, column++, shell::ui::numberItem(QLocale().toString(s.real(sourceShareField(m)), 'f', 2)));
        }
    }
    // The long headings ("Opis źródła przychodu") are shown whole.
    grid->resizeColumnsToContents();
}

TSpolka::TSpolka(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("Spolka"));
    setWindowTitle(QStringLiteral("Właściciele - przeglądanie"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie właściciela/wspólnika"), QStringLiteral("Zmiana danych właściciela/wspólnika"),
        QStringLiteral("Usunięcie właściciela/wspólnika"));
    ButZrodla = shell::ui::button(this, QStringLiteral("ButZrodla"), QStringLiteral("Źródła"),
                                  QStringLiteral("Dodatkowe źródła przychodów właściciela/wspólnika"));

    // The 25 columns match the 25 cells that `reload()` writes for each owner, in the same order.
    DBGrid1 = new QTableWidget(0, 25, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Nazwisko"), QStringLiteral("Imie1"), QStringLiteral("Imie2"), QStringLiteral("PESEL"),
         QStringLiteral("NIP"), QStringLiteral("Dokument-rodzaj"), QStringLiteral("Dokument-numer"),
         QStringLiteral("Płeć"), QStringLiteral("Imię ojca"), QStringLiteral("Imię matki"),
         QStringLiteral("Nazwisko rodowe"), QStringLiteral("Data urodzenia"), QStringLiteral("Miejsce urodzenia"),
         QStringLiteral("Ulica"), QStringLiteral("Nr domu"), QStringLiteral("Nr lokalu"), QStringLiteral("Miejscowość"),
         QStringLiteral("Kod pocztowy"), QStringLiteral("Poczta"), QStringLiteral("Gmina"), QStringLiteral("Powiat"),
         QStringLiteral("Województwo"), QStringLiteral("Telefon"), QStringLiteral("E-mail"),
         QStringLiteral("Obywatelstwo")});
    shell::ui::setUpGrid(DBGrid1);

    Pages = new QTabWidget(this);
    // The detail pages are added first, so the sources grid is the fifth tab.
    Details = std::make_unique<OwnerDetailPages>(program_, Pages);
    ZrodlaGrid = new QTableWidget(0, 0, this);
    ZrodlaGrid->setObjectName(QStringLiteral("ZrodlaGrid"));
    shell::ui::setUpGrid(ZrodlaGrid);
    Pages->addTab(ZrodlaGrid, QStringLiteral("Źródła przychodów"));

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shell::ui::toolRow({ButDopisz, ButZmien, ButUsun, ButZrodla}));
    layout->addWidget(DBGrid1, 2);
    layout->addWidget(Pages, 1);
    layout->addLayout(shell::ui::closingRow({ButOK}));
    resize(900, 600);

    // One edit dialog is kept and set up again for every add or change. Its sources button opens
    // the sources of the browser's current row.
    SpolkaEdit = new TSpolkaEdit(program_, this);
    SpolkaEdit->openSources = [this] {
        ButZrodlaClick();
    };
    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    // The sources page answers the keys as the owners' grid does.
    shell::ui::installBrowserKeys(ZrodlaGrid, [this] { ButDopiszClick(); }, [this] { ButZmienClick(); },
                                  [this] { ButUsunClick(); });
    connect(ButZrodla, &QPushButton::clicked, this, &TSpolka::ButZrodlaClick);
    connect(ButOK, &QPushButton::clicked, this, &TSpolka::ButOKClick);
    // A double click acts as OK, including the shares check.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TSpolka::ButOKClick);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TSpolka::showCurrent);
}

TSpolka::~TSpolka() = default;

void TSpolka::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reloading keeps the row of the owner that was current before, when that owner still exists.
    reload(currentLp());
    shell::ui::fitColumnsToContents(DBGrid1);
    DBGrid1->setFocus();
}

std::optional<int> TSpolka::currentLp() const
{
    return shell::ui::currentRowKey<int>(DBGrid1);
}

// Selects the row of `lp`, otherwise the first row, or no row when there are no owners.
// `showCurrent()` is called directly because `setCurrentCell` emits no signal when the current
// cell stays the same.
void TSpolka::reload(std::optional<int> lp)
{
    const std::vector<store::Record> owners = Owners(program_).list();
    DBGrid1->setRowCount(static_cast<int>(owners.size()));
    int at = owners.empty() ? -1 : 0;
    for (int row = 0; row < static_cast<int>(owners.size()); ++row) {
        const store::Record& o = owners[static_cast<size_t>(row)];
        const auto t = [&](const char* f) { return o.text(QString::fromLatin1(f)); };
        const QDate born = o.date(QStringLiteral("DATA_UR"));
        const QStringList cells = {t("Nazwisko"), t("Imie1"), t("Imie2"), t("PESEL"), t("NIP"), t("RODZ_DOK"),
                                   t("NUMER_DOK"), t("PLEC"), t("IMIE_O"), t("IMIE_M"), t("NAZWA_RODU"),
                                   born.isValid() ? shell::DateText(born) : QString(), t("MIEJSC_UR"), t("ULICA"),
                                   t("NR_DOMU"), t("NR_MIESZK"), t("MIEJSC_ZAM"), t("KOD_POCZT"), t("POCZTA"),
                                   t("GMINA"), t("POWIAT"), t("WOJEWOD"), t("TELEFON"), t("Email"), t("OBYWATEL")};
        for (int column = 0; column < static_cast<int>(cells.size()); ++column)
            DBGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
        // Each row's Lp is kept in column 0 under `Qt::UserRole`; rows are not matched by name.
        DBGrid1->item(row, 0)->setData(Qt::UserRole, o.integer(QStringLiteral("Lp")));
        if (lp && o.integer(QStringLiteral("Lp")) == *lp)
            at = row;
    }
    if (at >= 0)
        DBGrid1->setCurrentCell(at, 0);
    ButZrodla->setEnabled(!owners.empty());
    showCurrent();
}

void TSpolka::showCurrent()
{
    const std::optional<int> lp = currentLp();
    const std::optional<store::Record> owner = lp ? Owners(program_).find(*lp) : std::nullopt;
    Details->show(owner);
    // With no current owner, 0 is passed, which empties the sources grid but keeps its headers.
    fillSourcesGrid(ZrodlaGrid, program_, lp.value_or(0));
    showSourcesPicture(ButZrodla, lp && IncomeSources(program_).hasAny(*lp));
}

void TSpolka::warnAboutShares()
{
    const QString message = Owners(program_).sharesMessage();
    if (!message.isEmpty())
        shell::ui::messages().information(this, QString(), message);
}

// Returns false only when changing an owner that cannot be found. `lp` is set only by the storing
// step: to the new Lp after an add, or to the changed owner's Lp after a change.
bool TSpolkaEdit::edit(bool inserting, std::optional<int>& lp, const QString& caller)
{
    const std::optional<store::Record> owner = lp ? Owners(program_).find(*lp) : std::nullopt;
    if (!inserting && !owner)
        return false;
    setUp(inserting, owner, caller, owner ? owner->text(QStringLiteral("SKARB")) : QString());
    shell::ui::execUntilStored(this, [&] {
        const store::Record typed = typedRecord();
        lp = (inserting ? Owners(program_).add(typed) : Owners(program_).change(*lp, typed)).integer(QStringLiteral("Lp"));
    });
    return true;
}

bool TSpolka::runEditor(bool inserting)
{
    // The current row's Lp is passed in and comes back as the stored owner's Lp, so the reload
    // selects that owner.
    std::optional<int> stored = currentLp();
    if (!SpolkaEdit->edit(inserting, stored, QStringLiteral("S")))
        return false;
    reload(stored);
    warnAboutShares();
    return true;
}

void TSpolka::ButDopiszClick()
{
    runEditor(true);
}

void TSpolka::ButZmienClick()
{
    runEditor(false);
}

void TSpolka::ButUsunClick()
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return;
    // After a delete the list reloads with no remembered Lp, so the first remaining owner becomes
    // current.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { Owners(program_).remove(*lp); }, [this] { reload(std::nullopt); });
    warnAboutShares();
}

void TSpolka::ButZrodlaClick()
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return;
    TZrodla sources(program_, *lp, this);
    sources.exec();
    // The sources may have changed in that dialog, so the grid and the button icon are refreshed
    // afterwards.
    showCurrent();
}

void TSpolka::ButOKClick()
{
    // While the shares give a message, it is shown and the window stays open.
    const QString message = Owners(program_).sharesMessage();
    if (!message.isEmpty()) {
        shell::ui::messages().information(this, QString(), message);
        return;
    }
    accept();
}

void TSpolka::reject()
{
    // Escape goes through the same shares check as OK.
    ButOKClick();
}

void TSpolka::closeEvent(QCloseEvent* event)
{
    // The window's close button ends the dialog directly with `done`, so it is not stopped by the
    // shares check.
    done(QDialog::Rejected);
    event->accept();
}

} // namespace incometax::ui
