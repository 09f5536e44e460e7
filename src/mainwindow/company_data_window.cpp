/*
 * Edits the open company's data record on six tab pages. Each text field is made through addEdit,
 * which files it in edits_ under its lower-cased record field name; Load and storeControls walk
 * that map, so adding a field needs only an addEdit call. The voivodeship boxes, dates, check
 * boxes, the numbering spin box and the registration body and tax office codes chosen from the
 * catalogues (kept in members) are read and written one by one. Every user change calls changed,
 * which enables "Zapisz" unless loading_ is set. Saving overlays the controls on a copy of the
 * loaded record; cancelling reloads first, and done emits closed.
 */
#include "mainwindow/company_data_window.h"

#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "catalogues/ui/registration_body_windows.h"
#include "catalogues/ui/tax_office_windows.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "shell/ui/upper_case_validator.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mainwindow {

using shell::Program;
using shell::ProgramState;
using shell::ui::checkDateFields;
using shell::ui::DateField;
using shell::ui::defaultButton;
using shell::ui::fitDigits;
using shell::ui::messages;
using shell::ui::turnPagesWithKeys;

namespace {

const QString ChooseTaxOfficeText = QStringLiteral("Kliknij tutaj aby wybrać lub dopisać urząd skarbowy");
const QString ChooseBodyText = QStringLiteral("Kliknij tutaj aby wybrać lub dopisać organ rejestracyjny firmy");
// A Qt input mask of five digits with a fixed dash, blank positions shown as underscores;
// postalCodeOf turns those into spaces when storing.
const QString PostalMask = QStringLiteral("00-000;_");

// The ten address fields of the registered seat and, in the same order, of the place of business.
const QStringList SeatAddress = {QStringLiteral("Wojewod"), QStringLiteral("Powiat"), QStringLiteral("Gmina"),
                                 QStringLiteral("Miejsce"), QStringLiteral("Kod"),    QStringLiteral("Ulica"),
                                 QStringLiteral("Dom"),     QStringLiteral("Lokal"),  QStringLiteral("Poczta"),
                                 QStringLiteral("Skrytka")};

QString postalCodeOf(const QLineEdit* edit)
{
    // The mask's blanks are kept as spaces, the dash is stored.
    QString text = edit->displayText();
    // Example: typing 1, 2, 3 shows "12-3__", which is stored as "12-3" followed by two spaces.
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

} // namespace

TFoFirmaParam::TFoFirmaParam(Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setWindowTitle(QStringLiteral("Parametry firmy"));
    // The two catalogue lists live as long as this window and are shown each time a button asks.
    auto* offices = new catalogues::ui::TUrzedy(program_, this);
    auto* bodies = new catalogues::ui::TOrgany(program_, this);
    // The office list is set to search by postal code and given the code already stored, so the
    // search starts from the current office; a cancelled list gives nothing.
    chooseTaxOffice = [offices](QWidget*, const QString& postalCode) {
        offices->WyborIndeksu->setCurrentText(QStringLiteral("Kod pocztowy"));
        offices->Edit1->setText(postalCode);
        return offices->exec() == QDialog::Accepted ? offices->selected() : std::nullopt;
    };
    chooseRegistrationBody = [bodies](QWidget*) {
        return bodies->exec() == QDialog::Accepted ? bodies->selected() : std::nullopt;
    };
    // build ends by calling Load, so the dialog holds the stored data as soon as it is
    // constructed.
    build();
}

TFoFirmaParam::~TFoFirmaParam() = default;

QLineEdit* TFoFirmaParam::edit(const QString& fieldName) const
{
    // Lower-casing the name makes "NrKonta" and "nrkonta" reach the same field; a name no addEdit
    // call registered gives a null pointer.
    return edits_.value(fieldName.toLower());
}

QLineEdit* TFoFirmaParam::addEdit(const QString& field, const QString& control)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(control);
    // Both postal code fields get the mask instead of a length limit and validator; the other
    // fields take their length from companyTypedLength and are forced to capitals when
    // isCapitalsCompanyField says so.
    if (field == QStringLiteral("Kod") || field == QStringLiteral("KodProw")) {
        e->setInputMask(PostalMask);
    } else {
        e->setMaxLength(shell::companyTypedLength(field));
        if (shell::isCapitalsCompanyField(field))
            e->setValidator(new shell::ui::UpperCaseValidator(e));
    }
    // textEdited is emitted only for the user's typing, not for setText, so Load filling the
    // fields does not mark the dialog as changed.
    connect(e, &QLineEdit::textEdited, this, &TFoFirmaParam::changed);
    // The lower-cased key is also the name Load reads and storeControls writes in the record.
    edits_.insert(field.toLower(), e);
    return e;
}

void TFoFirmaParam::build()
{
    auto* top = new QVBoxLayout(this);
    auto* info = new QHBoxLayout;
    LabelSymbol = new QLabel(this);
    LabelFolder = new QLabel(this);
    LabelOpis = new QLabel(this);
    info->addWidget(new QLabel(QStringLiteral("Symbol:"), this));
    info->addWidget(LabelSymbol);
    info->addWidget(new QLabel(QStringLiteral("Folder:"), this));
    info->addWidget(LabelFolder);
    info->addWidget(new QLabel(QStringLiteral("Opis:"), this));
    info->addWidget(LabelOpis, 1);
    top->addLayout(info);

    Strony = new QTabWidget(this);
    Strony->setUsesScrollButtons(false); // all six page tabs stay in sight: the window widens for them
    top->addWidget(Strony);
    // Each page gets a vertical layout that group and form append to, so the order of the calls
    // below is the order on the page.
    auto page = [&](const QString& title) {
        auto* w = new QWidget(Strony);
        new QVBoxLayout(w);
        Strony->addTab(w, title);
        return w;
    };
    auto group = [&](QWidget* on, const QString& title) {
        auto* box = new QGroupBox(title, on);
        auto* form = new QFormLayout(box);
        on->layout()->addWidget(box);
        return form;
    };
    auto form = [&](QWidget* on) {
        auto* box = new QWidget(on);
        auto* f = new QFormLayout(box);
        on->layout()->addWidget(box);
        return f;
    };
    // The box offers the program's voivodeship list but never adds what is typed to it (NoInsert);
    // typed text is length-limited and upper-cased, and both typing and picking an item count as a
    // change.
    auto voivodeships = [&](const QString& name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(shell::companyTypedLength(QStringLiteral("Wojewod")));
        box->lineEdit()->setValidator(new shell::ui::UpperCaseValidator(box));
        connect(box->lineEdit(), &QLineEdit::textEdited, this, &TFoFirmaParam::changed);
        connect(box, &QComboBox::activated, this, &TFoFirmaParam::changed);
        return box;
    };
    // Only whether the suffix is empty matters: empty builds the seat fields, anything else
    // appends "Prow" to every field and control name, e.g. "Powiat" and "ParPow" become
    // "PowiatProw" and "ParPowProw".
    auto address = [&](QFormLayout* f, const QString& suffix, QComboBox* voivodeship) {
        const QString p = suffix.isEmpty() ? QString() : QStringLiteral("Prow");
        f->addRow(QStringLiteral("Województwo"), voivodeship);
        f->addRow(QStringLiteral("Powiat"), addEdit(QStringLiteral("Powiat") + p, QStringLiteral("ParPow") + p));
        f->addRow(QStringLiteral("Gmina"), addEdit(QStringLiteral("Gmina") + p, QStringLiteral("ParGmina") + p));
        f->addRow(QStringLiteral("Kod"), addEdit(QStringLiteral("Kod") + p, QStringLiteral("ParKod") + p));
        f->addRow(QStringLiteral("Miejscowość"), addEdit(QStringLiteral("Miejsce") + p, QStringLiteral("ParMiej") + p));
        f->addRow(QStringLiteral("Ulica"), addEdit(QStringLiteral("Ulica") + p, QStringLiteral("ParUl") + p));
        f->addRow(QStringLiteral("Nr domu"), addEdit(QStringLiteral("Dom") + p, QStringLiteral("ParDom") + p));
        f->addRow(QStringLiteral("Nr lokalu"), addEdit(QStringLiteral("Lokal") + p, QStringLiteral("ParLokal") + p));
        f->addRow(QStringLiteral("Poczta"), addEdit(QStringLiteral("Poczta") + p, QStringLiteral("ParPoczt") + p));
        f->addRow(QStringLiteral("Skrytka"), addEdit(QStringLiteral("Skrytka") + p, QStringLiteral("ParBox") + p));
    };
    // Not auto-default, so pressing Enter while one of these buttons has focus still goes to the
    // default "Zapisz" button rather than to the focused one.
    auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };

    // "Dane adresowe"
    StronaAdresowa = page(QStringLiteral("Dane adresowe"));
    form(StronaAdresowa)->addRow(QStringLiteral("Nazwa pełna"), addEdit(QStringLiteral("Nazwa"), QStringLiteral("ParNazPel")));
    ParWojProw = voivodeships(QStringLiteral("ParWojProw"));
    address(group(StronaAdresowa, QStringLiteral("Adres miejsca prowadzenia działalności")), QStringLiteral("Prow"), ParWojProw);
    QFormLayout* contacts = group(StronaAdresowa, QStringLiteral("Kontakty"));
    contacts->addRow(QStringLiteral("Telefon"), addEdit(QStringLiteral("Telefon"), QStringLiteral("ParTel")));
    contacts->addRow(QStringLiteral("Telefax"), addEdit(QStringLiteral("Fax"), QStringLiteral("ParFax")));
    contacts->addRow(QStringLiteral("Telex"), addEdit(QStringLiteral("Telex"), QStringLiteral("ParTelex")));
    contacts->addRow(QStringLiteral("E-mail"), addEdit(QStringLiteral("Email"), QStringLiteral("ParEmail")));

    // "Dane rejestracyjne firmy"
    StronaRejestracja = page(QStringLiteral("Dane rejestracyjne firmy"));
    ParUM = button(QStringLiteral("ParUM"), ChooseBodyText);
    StronaRejestracja->layout()->addWidget(ParUM);
    QFormLayout* registration = form(StronaRejestracja);
    registration->addRow(QStringLiteral("Numer w rejestrze"), addEdit(QStringLiteral("NumRej"), QStringLiteral("ParNumRej")));
    auto date = [&](const QString& name) {
        // An empty date stays empty when the record is saved again.
        auto* d = new DateField(this, name, DateField::Kind::Optional);
        connect(d, &DateField::dateChanged, this, &TFoFirmaParam::changed);
        return d;
    };
    ParDataRej = date(QStringLiteral("ParDataRej"));
    ParDataRozp = date(QStringLiteral("ParDataRozp"));
    registration->addRow(QStringLiteral("Data rejestracji"), ParDataRej);
    registration->addRow(QStringLiteral("Data rozpoczęcia działalności"), ParDataRozp);
    ParWoj = voivodeships(QStringLiteral("ParWoj"));
    address(group(StronaRejestracja, QStringLiteral("Adres siedziby firmy - rejestracji")), QString(), ParWoj);
    ButPrzepisz = button(QStringLiteral("ButPrzepisz"), QStringLiteral("Przepisz adres prowadzenia działalności"));
    StronaRejestracja->layout()->addWidget(ButPrzepisz);

    // "Urząd Skarbowy"
    StronaUrzad = page(QStringLiteral("Urząd Skarbowy"));
    QFormLayout* office = form(StronaUrzad);
    office->addRow(QStringLiteral("Nazwa skrócona"), addEdit(QStringLiteral("NazwaSkrot"), QStringLiteral("ParSkrot")));
    office->addRow(QStringLiteral("Pełnomocnik"), addEdit(QStringLiteral("Pelnomocnik"), QStringLiteral("ParPelno")));
    office->addRow(QStringLiteral("NIP"), addEdit(QStringLiteral("NIP"), QStringLiteral("ParNip")));
    ParUS = button(QStringLiteral("ParUS"), ChooseTaxOfficeText);
    ParUSProw = button(QStringLiteral("ParUSProw"), ChooseTaxOfficeText);
    group(StronaUrzad, QStringLiteral("Urząd skarbowy właściwy dla siedziby firmy"))->addRow(ParUS);
    group(StronaUrzad, QStringLiteral("Urząd skarbowy właściwy dla miejsca prowadzenia działalności"))->addRow(ParUSProw);

    // "Urząd Statystyczny"
    StronaStatystyka = page(QStringLiteral("Urząd Statystyczny"));
    QFormLayout* statistics = form(StronaStatystyka);
    statistics->addRow(QStringLiteral("Rodzaj działalności"), addEdit(QStringLiteral("RodzDzial"), QStringLiteral("ParRodzDzia")));
    statistics->addRow(QStringLiteral("REGON"), addEdit(QStringLiteral("REGON"), QStringLiteral("ParREGON")));
    statistics->addRow(QStringLiteral("KGN"), addEdit(QStringLiteral("KGN"), QStringLiteral("ParKGN")));
    statistics->addRow(QStringLiteral("EKD"), addEdit(QStringLiteral("EKD"), QStringLiteral("ParEKD")));

    // "Bank"
    StronaBank = page(QStringLiteral("Bank"));
    QFormLayout* bank = form(StronaBank);
    bank->addRow(QStringLiteral("Nazwa banku"), addEdit(QStringLiteral("Bank"), QStringLiteral("ParBANK")));
    bank->addRow(QStringLiteral("LK"), addEdit(QStringLiteral("LK"), QStringLiteral("ParLK")));
    bank->addRow(QStringLiteral("Nr banku"), addEdit(QStringLiteral("NrBank"), QStringLiteral("ParNrBank")));
    bank->addRow(QStringLiteral("Nr konta"), addEdit(QStringLiteral("NrKonta"), QStringLiteral("ParNrKonta")));
    fitDigits(edit(QStringLiteral("NrKonta")), 35); // an account number shows whole

    // "Inne dane"
    StronaInne = page(QStringLiteral("Inne dane"));
    auto check = [&](const QString& name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        StronaInne->layout()->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &TFoFirmaParam::changed);
        return c;
    };
    ParVAT = check(QStringLiteral("ParVAT"), QStringLiteral("Firma jest płatnikiem podatku VAT"));
    ParSpolka = check(QStringLiteral("ParSpolka"), QStringLiteral("Firma jest spółką"));
    ParRyczalt = check(QStringLiteral("ParRyczalt"), QStringLiteral("Ewidencja uproszczona dla (tzw.ryczałt)"));
    // The user cannot change this box; Load sets it from the record and storeControls writes it
    // back unchanged.
    ParRyczalt->setEnabled(false);
    ParNajem = check(QStringLiteral("ParNajem"),
                     QStringLiteral("Firma zajmuje się najmem, podnajmem, dzierżawą itp (wg.PIT-5)"));
    auto* numbering = new QGroupBox(QStringLiteral("Numeracja"), StronaInne);
    auto* numberingForm = new QFormLayout(numbering);
    ParLp = new QSpinBox(this);
    ParLp->setObjectName(QStringLiteral("ParLp"));
    // Numbers from 0 to 999999 can be entered.
    ParLp->setRange(0, 999999);
    connect(ParLp, &QSpinBox::valueChanged, this, &TFoFirmaParam::changed);
    numberingForm->addRow(QStringLiteral("Podaj numer początkowy (Lp) dla\ndokumentów księgowanych do księgi"), ParLp);
    StronaInne->layout()->addWidget(numbering);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButZapisz = defaultButton(this, QStringLiteral("ButZapisz"), QStringLiteral("&Zapisz"));
    ButAnuluj = button(QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButZapisz);
    buttons->addWidget(ButAnuluj);
    top->addLayout(buttons);

    connect(ButZapisz, &QPushButton::clicked, this, &TFoFirmaParam::ButZapiszClick);
    // "Anuluj" goes to the overridden reject, which reloads the stored data before closing.
    connect(ButAnuluj, &QPushButton::clicked, this, &TFoFirmaParam::reject);
    connect(ButPrzepisz, &QPushButton::clicked, this, &TFoFirmaParam::ButPrzepiszClick);
    connect(ParUM, &QPushButton::clicked, this, &TFoFirmaParam::ParUMClick);
    connect(ParUS, &QPushButton::clicked, this, &TFoFirmaParam::ParUSClick);
    connect(ParUSProw, &QPushButton::clicked, this, &TFoFirmaParam::ParUSProwClick);
    // Turning to a page puts the cursor in that page's first field.
    connect(Strony, &QTabWidget::currentChanged, this, &TFoFirmaParam::focusPage);
    turnPagesWithKeys(Strony);

    Load();
}

void TFoFirmaParam::Load()
{
    // Date, check box and spin box signals also fire on programmatic changes; loading_ keeps
    // changed from enabling "Zapisz" while the controls are being filled.
    loading_ = true;
    const ProgramState& state = program_.state();
    LabelSymbol->setText(state.CompanySymbol);
    LabelFolder->setText(state.CompanyFolder);
    LabelOpis->setText(state.CompanyDescription);
    for (QComboBox* box : {ParWoj, ParWojProw}) {
        // Clearing first keeps the list from growing by one copy of itself on each load.
        box->clear();
        box->addItems(program_.lists().VoivodeshipList);
    }
    try {
        loaded_ = shell::readCompanyData(program_);
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
        // A failed read leaves an invalid record: every control below is emptied or unchecked, and
        // ButZapiszClick refuses to save it.
        loaded_ = store::Record();
    }
    const store::Record& r = loaded_;
    const bool valid = r.isValid();
    auto text = [&](const QString& name) { return valid ? r.text(name) : QString(); };
    // Each key is a lower-cased record field name registered by addEdit.
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        const QString& field = it.key();
        (*it)->setText(text(field));
        if (!(*it)->inputMask().isEmpty())
            (*it)->setCursorPosition(0); // typing a code starts at its first digit
    }
    ParWoj->setEditText(text(QStringLiteral("Wojewod")));
    ParWojProw->setEditText(text(QStringLiteral("WojewodProw")));
    ParDataRej->setDate(valid ? r.date(QStringLiteral("DataRej")) : QDate());
    ParDataRozp->setDate(valid ? r.date(QStringLiteral("DataRozp")) : QDate());
    ParVAT->setChecked(valid && r.boolean(QStringLiteral("VAT")));
    ParSpolka->setChecked(valid && r.boolean(QStringLiteral("Spolka")));
    ParRyczalt->setChecked(valid && r.boolean(QStringLiteral("Ryczalt")));
    ParNajem->setChecked(valid && r.boolean(QStringLiteral("Najem")));
    ParLp->setValue(valid ? r.integer(QStringLiteral("LpKsiegi")) : 0);
    organ_ = text(QStringLiteral("Organ"));
    register_ = text(QStringLiteral("Rejestr"));
    // The button shows "organ - register", or the prompt when both are empty.
    ParUM->setText(organ_.isEmpty() && register_.isEmpty() ? ChooseBodyText
                                                           : organ_ + QStringLiteral(" - ") + register_);
    taxOfficeCode_ = text(QStringLiteral("USkod"));
    taxOfficeCodeProw_ = text(QStringLiteral("USkodProw"));
    showTaxOffice(ParUS, taxOfficeCode_);
    showTaxOffice(ParUSProw, taxOfficeCodeProw_);
    // Disabled after each load, because nothing has been changed yet.
    ButZapisz->setEnabled(false);
    Strony->setCurrentWidget(StronaAdresowa);
    // loading_ is cleared before focusPage so later edits enable saving again.
    loading_ = false;
    focusPage();
}

void TFoFirmaParam::showTaxOffice(QPushButton* button, const QString& postalCode)
{
    std::optional<store::Record> office;
    try {
        // The office is kept only by its postal code; the button text is looked up again on every
        // load.
        office = catalogues::TaxOffices(program_).findByPostalCode(postalCode);
    } catch (const store::StoreError&) {
        // A lookup error is treated like an unknown code: the button shows the prompt, while the
        // stored code stays in the member and is saved unchanged.
        office.reset();
    }
    button->setText(office ? office->text(QStringLiteral("MIEJSC_US")) + QStringLiteral(" - ")
                                 + office->text(QStringLiteral("URZAD"))
                           : ChooseTaxOfficeText);
}

void TFoFirmaParam::changed()
{
    if (!loading_)
        ButZapisz->setEnabled(true);
}

// Puts the cursor on the first field of the page shown; a page with no entry here leaves focus
// where it is.
void TFoFirmaParam::focusPage()
{
    QWidget* target = nullptr;
    QWidget* current = Strony->currentWidget();
    if (current == StronaRejestracja)
        target = ParDataRej;
    else if (current == StronaAdresowa)
        target = edit(QStringLiteral("Nazwa"));
    else if (current == StronaBank)
        target = edit(QStringLiteral("Bank"));
    else if (current == StronaStatystyka)
        target = edit(QStringLiteral("RodzDzial"));
    else if (current == StronaUrzad)
        target = edit(QStringLiteral("NIP"));
    else if (current == StronaInne)
        target = ParVAT; // the cursor stays on the page, so the keys go on turning the pages
    if (target)
        target->setFocus();
}

void TFoFirmaParam::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Runs whenever the dialog becomes the active window again, for example after a catalogue list
    // opened from it closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        focusPage();
}

// Copies the place-of-business address into the seat address, each seat field taking the field
// whose name has "Prow" appended.
void TFoFirmaParam::ButPrzepiszClick()
{
    for (const QString& field : SeatAddress) {
        // The voivodeship is a combo box with no entry in edits_, so it is copied separately;
        // edit("Wojewod") would be null.
        if (field == QStringLiteral("Wojewod"))
            ParWoj->setEditText(ParWojProw->currentText());
        else
            edit(field)->setText(edit(field + QStringLiteral("Prow"))->displayText());
    }
    // setText and setEditText do not emit textEdited, so the copy marks the dialog changed itself.
    changed();
}

void TFoFirmaParam::ParUMClick()
{
    if (!chooseRegistrationBody)
        return;
    // A cancelled list, or no callback, leaves the registration body and the button text as they
    // were.
    const std::optional<catalogues::SelectedRegistrationBody> chosen = chooseRegistrationBody(this);
    if (!chosen)
        return;
    organ_ = chosen->Nazwa_Org;
    register_ = chosen->Nazwa_Rej;
    ParUM->setText(organ_ + QStringLiteral(" - ") + register_);
    changed();
}

void TFoFirmaParam::ParUSClick()
{
    if (!chooseTaxOffice)
        return;
    // The stored code is passed so the list opens searching for it; only the chosen office's
    // postal code is kept, and the button shows its place and name.
    if (const auto chosen = chooseTaxOffice(this, taxOfficeCode_)) {
        taxOfficeCode_ = chosen->KOD_POCZT;
        ParUS->setText(chosen->MIEJSC_US + QStringLiteral(" - ") + chosen->URZAD);
        changed();
    }
}

void TFoFirmaParam::ParUSProwClick()
{
    if (!chooseTaxOffice)
        return;
    // Same as ParUSClick, for the place-of-business office and its own code.
    if (const auto chosen = chooseTaxOffice(this, taxOfficeCodeProw_)) {
        taxOfficeCodeProw_ = chosen->KOD_POCZT;
        ParUSProw->setText(chosen->MIEJSC_US + QStringLiteral(" - ") + chosen->URZAD);
        changed();
    }
}

void TFoFirmaParam::storeControls(store::Record& record) const
{
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        const QLineEdit* e = *it;
        // Masked postal code fields are stored through postalCodeOf so blank positions become
        // spaces; all other fields store their text as typed.
        record.setText(it.key(), e->inputMask().isEmpty() ? e->text() : postalCodeOf(e));
    }
    record.setText(QStringLiteral("Wojewod"), ParWoj->currentText());
    record.setText(QStringLiteral("WojewodProw"), ParWojProw->currentText());
    record.setDate(QStringLiteral("DataRej"), ParDataRej->date());
    record.setDate(QStringLiteral("DataRozp"), ParDataRozp->date());
    record.setBoolean(QStringLiteral("VAT"), ParVAT->isChecked());
    record.setBoolean(QStringLiteral("Spolka"), ParSpolka->isChecked());
    record.setBoolean(QStringLiteral("Ryczalt"), ParRyczalt->isChecked());
    record.setBoolean(QStringLiteral("Najem"), ParNajem->isChecked());
    record.setInteger(QStringLiteral("LpKsiegi"), ParLp->value());
    record.setText(QStringLiteral("Organ"), organ_);
    record.setText(QStringLiteral("Rejestr"), register_);
    record.setText(QStringLiteral("USkod"), taxOfficeCode_);
    record.setText(QStringLiteral("USkodProw"), taxOfficeCodeProw_);
}

void TFoFirmaParam::ButZapiszClick()
{
    // Nothing is saved, and the dialog stays open, when the load failed or a date field does not
    // pass checkDateFields.
    if (!loaded_.isValid() || !checkDateFields(this))
        return;
    // Fields without a control here (the current invoice number, the company password) are
    // written back as they were loaded.
    store::Record record = loaded_;
    storeControls(record);
    try {
        // loaded_ becomes the record saveCompanyData returns, so a later save starts from what was
        // stored.
        loaded_ = shell::saveCompanyData(program_, record);
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
        // The dialog stays open with the edits, so the user can try again or cancel.
        return;
    }
    accept();
}

void TFoFirmaParam::reject()
{
    // Reloading before closing means the next time the dialog is shown it holds the stored data,
    // not the abandoned edits.
    Load();
    QDialog::reject();
}

void TFoFirmaParam::done(int result)
{
    // accept and reject both end here, so closed is emitted after every way of closing, once the
    // base class has finished closing the dialog.
    QDialog::done(result);
    emit closed();
}

} // namespace mainwindow
