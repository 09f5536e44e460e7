/*
 * Edits one owner's monthly income-tax record, a single month at a time, chosen by the tab bar.
 * `load()` reads the month through `OwnerMonthData`. `showRecord()` pushes a record into the
 * widgets with `showing_` raised, so the `changed()` and `recalculate()` handlers ignore updates
 * made by the code. `typedRecord()` gathers the widgets back over a copy of the stored record.
 * `recalculate()` recomputes contributions from what was typed and shows the result without
 * storing it. `save()` writes through `OwnerMonthData` and keeps the record it gets back.
 * `edited_` drives the OK button and the question asked when the month is changed.
 */
#include "incometax/ui/owner_month_data_window.h"

#include "incometax/owner_month_data.h"
#include "incometax/rate_files.h"
#include "shell/amount_format.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace incometax::ui {

namespace {

// Tab index i stands for month i + 1; the constructor and `monthClicked()` depend on that.
const QStringList MonthTabs = {QStringLiteral("I"),   QStringLiteral("II"),   QStringLiteral("III"),
                               QStringLiteral("IV"),  QStringLiteral("V"),    QStringLiteral("VI"),
                               QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX"),
                               QStringLiteral("X"),   QStringLiteral("XI"),   QStringLiteral("XII")};

// An amount field and its caption; the field name becomes the key in `Amounts` and the line edit's
// object name.
struct Item {
    const char* field;
    const char* label;
};

const Item SectionD[] = {
    {"RENTALIM", "1. Dochód zwolniony od podatku na podstawie art.21 ust.1 pkt 63a (z SSE)"},
    {"STRATY", "2. Straty z lat ubiegłych z pozarolniczej działalności gospodarczej, wolnych zawodów, itp"},
    {"STRATY_N", "3. Straty z lat ubiegłych z najmu, podnajmu, dzierżawy i innych umów o podobnym charakterze"},
    {"POWODZ", "4. Straty poniesione w wyniku powodzi z lipca 1997r"}};
const Item SectionE1[] = {
    {"SKLADKIW", "1. Składki na ubezpieczenie społeczne podatnika"},
    {"ORGANY", "2. Składki na rzecz organizacji z obowiązkową przynależnością"},
    {"ZWROT_REN", "3. Zwrot nienależnie pobranych emerytur i rent oraz zasiłków z Ubezpieczenia Społecznego"},
    {"ZWROT_SWI", "4. Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększyły dochód"},
    {"REHAB", "5. Wydatki na cele rehabilitacyjne ponoszone przez podatnika"},
    {"KOPALINY", "6. Kwota wydatków, o którą została obniżona opłata za wydobycie kopalin"},
    {"DAROWIZ", "7. Darowizny"}};
const Item SectionE2to5[] = {
    {"UBIEGWYN", "E.2 1. Wydatki poniesione w latach ubiegłych, które nie znalazły pokrycia w uzyskanych dochodach"},
    {"MIESZK1", "E.2 2. Wydatki poniesione w roku podatkowym na kontynuację inwestycji rozpoczętych przed 2001r."},
    {"UBIEGBUD", "E.3 1. Wydatki poniesione w latach ubiegłych, które nie znalazły pokrycia w uzyskanych dochodach"},
    {"BUDOWA", "E.3 2. Wydatki poniesione w roku podatkowym na kontynuację inwestycji rozpoczętych przed 1997r."},
    {"ULGI_M", "E.4 1. Przysługujące lecz nie zrealizowane ulgi mieszkaniowe"},
    {"MIESZK2", "E.4 2. Wydatki na cele mieszkaniowe, które nie znalazły pokrycia w dochodzie za lata poprzednie"},
    {"INNE", "E.5 Inne odliczenia - kwota"}};
const Item SectionFGI[] = {
    {"UBIEGINW", "F 1. Wydatki inwestycyjne do odliczenia, które nie znalazły pokrycia w dochodzie za lata ubiegłe"},
    {"INWEST11", "F 2. Wydatki inwestycyjne i premia inwestycyjna przysługująca na podstawie art.26a ustawy"},
    {"DOCHZWOL", "G Dochód zwolniony od podatku na podstawie przepisów o specjalnych strefach ekonomicznych"},
    {"G21", "I KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA/ZMNIEJSZAJĄCE STRATĘ"}};
const Item SectionJ[] = {
    {"ZDROWIEW", "J.2 1. Zapłacona składka na powszechne ubiezbieczenie zdrowotne"},
    {"AAA", "J.2 2. Ulgi inwestycyjne przyznane przed dniem 1.01.1992r. i nie wykorzystane w latach ubiegłych"},
    {"BBB", "J.2 3. Ulgi za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu nauki zawodu"},
    {"H385", "J.3 Kwota ograniczenia"},
    {"PIT5104", "J.5 Zryczałtowany podatek od dochodu z remanentu likwidacyjnego - kwota z poz.11 zał.PIT-5/X"},
    {"STODSET", "J.5 Kwota naliczonych odsetek za wytworzenie środka trwałego lub wartości niematerialnych"}};

// Each kind yields a `STAW_` rate, a `WAR_` amount and, except for the funds `WFP` and `WFG`, a
// `WAR5_` amount and an `MC_` month spin box.
const Item ContributionRows[] = {{"WUE", "Emerytalne"}, {"WUR", "Rentowe"}, {"WUC", "Chorobowe"},
                                 {"WUW", "Wypadkowe"},  {"WUZ", "Zdrowotne"}, {"WFP", "Pracy"}, {"WFG", "GŚP"}};

// Formats rates with the default locale and two decimals, for example 19.52 as "19,52" under a
// Polish locale.
QString rateText(double rate)
{
    return QLocale().toString(rate, 'f', 2);
}

} // namespace

// `month` is clamped into 1…12, so 0 opens January and 13 opens December.
TDaneMC::TDaneMC(shell::Program& program, int ownerLp, int month, QWidget* parent)
    : QDialog(parent), program_(program), owner_(ownerLp)
{
    setObjectName(QStringLiteral("DaneMC"));
    setWindowTitle(QStringLiteral("Dane miesięczne dla podatku dochodowego - aktualizacja"));
    Miesiace = new QTabBar(this);
    Miesiace->setObjectName(QStringLiteral("Miesiace"));
    for (const QString& tab : MonthTabs)
        Miesiace->addTab(tab);
    Strony = new QTabWidget(this);
    Strony->setElideMode(Qt::ElideNone);
    Strony->setUsesScrollButtons(false);

    // `textEdited` fires only for typing, which marks the month changed. `editingFinished`
    // recomputes when the field is left.
    const auto amount = [&](const QString& field) {
        QLineEdit* edit = shell::ui::amountEdit(this, field);
        Amounts[field] = edit;
        connect(edit, &QLineEdit::textEdited, this, &TDaneMC::changed);
        connect(edit, &QLineEdit::editingFinished, this, &TDaneMC::recalculate);
        return edit;
    };
    // The computed sums are read-only labels stored in `Computed`. `showRecord()` fills them by
    // key, so every key it uses must be created here.
    const auto computed = [&](const QString& field) {
        auto* label = new QLabel(this);
        label->setObjectName(field);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(110);
        Computed[field] = label;
        return label;
    };

    // "ZUS"
    auto* zus = new QWidget(this);
    auto* zl = new QGridLayout(zus);
    zl->addWidget(new QLabel(QStringLiteral("Naliczenie składki ZUS na poszczególne ubezpieczenia i fundusze"), zus), 0, 0, 1, 5);
    zl->addWidget(new QLabel(QStringLiteral("Podstawa wyliczenia składek"), zus), 1, 0);
    zl->addWidget(amount(QStringLiteral("PODSTAWA")), 1, 1);
    const QStringList titles = {QStringLiteral("SKŁADKI"), QStringLiteral("% stawki"), QStringLiteral("do ZUS"),
                                QStringLiteral("do PIT-5 za m-c")};
    for (int c = 0; c < 4; ++c)
        zl->addWidget(new QLabel(titles[c], zus), 2, c == 3 ? 3 : c);
    int row = 3;
    for (const Item& item : ContributionRows) {
        const QString kind = QString::fromLatin1(item.field);
        // The first four kinds get a "Razem" row right after them. Trace: header row 2,
        // `WUE`…`WUW` in rows 3–6, sum row 7, `WUZ` row 8, "FUNDUSZE" row 9, `WFP` row 10, `WFG`
        // row 11, and the funds' sum row 12.
        if (kind == QLatin1String("WUZ")) {
            zl->addWidget(new QLabel(QStringLiteral("Razem"), zus), row, 0);
            zl->addWidget(computed(QStringLiteral("STAW_WSUM")), row, 1);
            zl->addWidget(computed(QStringLiteral("WAR_WSUM")), row, 2);
            zl->addWidget(computed(QStringLiteral("WAR5_WSUM")), row, 3);
            ++row;
        }
        if (kind == QLatin1String("WFP")) {
            zl->addWidget(new QLabel(QStringLiteral("FUNDUSZE"), zus), row++, 0);
        }
        zl->addWidget(new QLabel(QString::fromUtf8(item.label), zus), row, 0);
        auto* rate = new QDoubleSpinBox(zus);
        rate->setObjectName(QStringLiteral("STAW_") + kind);
        rate->setRange(0, 100);
        rate->setDecimals(2);
        rate->setAlignment(Qt::AlignRight);
        Rates[QStringLiteral("STAW_") + kind] = rate;
        // A rate change both marks the month changed and recomputes; while `showRecord()` runs,
        // both calls return at once.
        connect(rate, &QDoubleSpinBox::valueChanged, this, [this] {
            changed();
            recalculate();
        });
        zl->addWidget(rate, row, 1);
        zl->addWidget(amount(QStringLiteral("WAR_") + kind), row, 2);
        // The funds have no `WAR5_` or `MC_` widgets, so `typedRecord()` keeps their stored values
        // from `record_`.
        if (kind != QLatin1String("WFP") && kind != QLatin1String("WFG")) {
            zl->addWidget(amount(QStringLiteral("WAR5_") + kind), row, 3);
            auto* target = new QSpinBox(zus);
            target->setObjectName(QStringLiteral("MC_") + kind);
            target->setRange(0, 12);
            Targets[QStringLiteral("MC_") + kind] = target;
            connect(target, &QSpinBox::valueChanged, this, &TDaneMC::changed);
            zl->addWidget(target, row, 4);
        }
        ++row;
    }
    zl->addWidget(new QLabel(QStringLiteral("Razem"), zus), row, 0);
    zl->addWidget(computed(QStringLiteral("STAW_WFSUM")), row, 1);
    zl->addWidget(computed(QStringLiteral("WAR_WFSUM")), row, 2);
    ++row;
    Automat = new QCheckBox(QStringLiteral("Automatyczne przeliczanie (podstawa * %stawki)"), zus);
    Automat->setObjectName(QStringLiteral("Automat"));
    connect(Automat, &QCheckBox::toggled, this, [this] {
        changed();
        recalculate();
    });
    zl->addWidget(Automat, row++, 0, 1, 5);
    ButPoprzedni = shell::ui::button(zus, QStringLiteral("ButPoprzedni"), QStringLiteral("Wypełnij analogicznie do poprzedniego miesiąca"));
    ButParametry = shell::ui::button(zus, QStringLiteral("ButParametry"), QStringLiteral("Wpisz podstawę i stawki z parametrów ogólnych"));
    zl->addWidget(ButPoprzedni, row, 0, 1, 2);
    zl->addWidget(ButParametry, row, 2, 1, 3);
    Strony->addTab(zus, QStringLiteral("ZUS"));

    // Returns the page's form so that callers can add rows that are not amounts below the listed
    // items.
    const auto page = [&](const QString& caption, const QString& heading, const auto& items) {
        auto* widget = new QWidget(this);
        auto* form = new QFormLayout(widget);
        form->addRow(new QLabel(QStringLiteral("<b>%1</b>").arg(heading), widget));
        for (const Item& item : items) {
            auto* label = new QLabel(QString::fromUtf8(item.label), widget);
            label->setWordWrap(true);
            label->setMinimumWidth(420);
            form->addRow(label, amount(QString::fromLatin1(item.field)));
        }
        Strony->addTab(widget, caption);
        return form;
    };
    page(QStringLiteral("D. Odliczenia dochodu zwolnionego i strat"), QStringLiteral("D ODLICZENIA DOCHODU ZWOLNIONEGO I STRAT"), SectionD);
    QFormLayout* e1 = page(QStringLiteral("Odliczenia od dochodu (E.1)"),
                           QStringLiteral("E.1 ODLICZENIA OD DOCHODU - na podstawie art.26 ust.1 pkt 2-7 i 9-10 ustawy"), SectionE1);
    e1->addRow(QStringLiteral("Składki wyliczone (SKLADKI)"), computed(QStringLiteral("SKLADKI")));
    QFormLayout* e25 = page(QStringLiteral("Odliczenia od dochodu (E.2 - E.5)"), QStringLiteral("E.2 - E.5"), SectionE2to5);
    ODLICZ1 = shell::ui::textEdit(this, QStringLiteral("ODLICZ1"), 30);
    connect(ODLICZ1, &QLineEdit::textEdited, this, &TDaneMC::changed);
    e25->addRow(QStringLiteral("Inne odliczenia - jakie ?"), ODLICZ1);
    page(QStringLiteral("Sekcje F,G i I"), QStringLiteral("F, G, I"), SectionFGI);
    QFormLayout* j = page(QStringLiteral("J. Obliczenie należnego podatku"), QStringLiteral("J OBLICZENIE NALEŻNEGO PODATKU"), SectionJ);
    j->addRow(QStringLiteral("Składka zdrowotna wyliczona (ZDROWIE)"), computed(QStringLiteral("ZDROWIE")));
    H384 = shell::ui::textEdit(this, QStringLiteral("H384"), 20);
    connect(H384, &QLineEdit::textEdited, this, &TDaneMC::changed);
    j->addRow(QStringLiteral("J.3 Numer decyzji"), H384);
    H386 = new shell::ui::DateField(this, QStringLiteral("H386"), shell::ui::DateField::Kind::Optional);
    connect(H386, &shell::ui::DateField::dateChanged, this, &TDaneMC::changed);
    j->addRow(QStringLiteral("J.3 Data decyzji"), H386);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Miesiace);
    layout->addWidget(Strony);
    layout->addLayout(buttons);
    // Elision and scroll buttons are off, so the window is kept wide enough to show every page tab
    // whole.
    setMinimumWidth(Strony->tabBar()->sizeHint().width() + 40);

    connect(Miesiace, &QTabBar::currentChanged, this, &TDaneMC::monthClicked);
    connect(ButOK, &QPushButton::clicked, this, &TDaneMC::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // January has no previous month, so the button does nothing there. Otherwise the stored record
    // of the previous month, not any unsaved edits to it, fills the typed one. A refusal is shown
    // and leaves the widgets as they were.
    connect(ButPoprzedni, &QPushButton::clicked, this, [this] {
        if (month_ <= 1)
            return;
        store::Record current = typedRecord();
        try {
            fillAsPreviousMonth(current, OwnerMonthData(program_).read(owner_, month_ - 1));
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal);
            return;
        }
        showRecord(current);
        changed();
    });
    // Does nothing when the settings file is missing. Otherwise the base and rates from the
    // general settings replace the typed ones, which then count as an edit.
    connect(ButParametry, &QPushButton::clicked, this, [this] {
        const ContributionReading reading = readContributionSettings(program_.ProgramFolder());
        if (!reading.fileFound)
            return;
        store::Record current = typedRecord();
        takeContributionSettings(current, reading.settings);
        showRecord(current);
        changed();
    });

    {
        // The blocker keeps setting the first tab from calling `monthClicked()`, which would load
        // a month and might ask to save before the dialog is ready. The month is then loaded
        // explicitly.
        const QSignalBlocker quiet(Miesiace);
        Miesiace->setCurrentIndex(std::clamp(month, 1, 12) - 1);
    }
    load(std::clamp(month, 1, 12));
}

// Replaces whatever was typed for the previous month without asking, so any caller must save first
// when it wants the edits kept.
void TDaneMC::load(int month)
{
    month_ = month;
    setWindowTitle(QStringLiteral("Dane miesięczne - aktualizacja miesiąca: ") + program_.lists().MonthNameList.value(month - 1));
    record_ = OwnerMonthData(program_).read(owner_, month);
    showRecord(record_);
    edited_ = false;
    ButOK->setEnabled(false);
}

// The setters below emit their change signals. `showing_` keeps `changed()` and `recalculate()`
// from treating those signals as user edits or from recursing.
void TDaneMC::showRecord(const store::Record& r)
{
    showing_ = true;
    for (auto& [field, edit] : Amounts)
        shell::ui::showAmount(edit, r.money(field));
    for (auto& [field, spin] : Rates)
        spin->setValue(r.real(field));
    for (auto& [field, spin] : Targets)
        spin->setValue(r.integer(field));
    H384->setText(r.text(QStringLiteral("H384")));
    ODLICZ1->setText(r.text(QStringLiteral("ODLICZ1")));
    H386->setDate(r.date(QStringLiteral("H386")));
    Automat->setChecked(r.boolean(QStringLiteral("Automat")));
    // Three of the sums shown are not kept in `r`; they are computed on a copy, so `r` itself
    // stays as given.
    store::Record sums = r;
    computeMonthDataFields(sums);
    Computed[QStringLiteral("SKLADKI")]->setText(shell::groupedAmount(r.money(QStringLiteral("SKLADKI"))));
    Computed[QStringLiteral("ZDROWIE")]->setText(shell::groupedAmount(r.money(QStringLiteral("ZDROWIE"))));
    Computed[QStringLiteral("STAW_WSUM")]->setText(rateText(r.real(QStringLiteral("STAW_WSUM"))));
    Computed[QStringLiteral("WAR_WSUM")]->setText(shell::groupedAmount(r.money(QStringLiteral("WAR_WSUM"))));
    Computed[QStringLiteral("WAR5_WSUM")]->setText(shell::groupedAmount(sums.value(QStringLiteral("WAR5_WSUM")).value<Money>()));
    Computed[QStringLiteral("STAW_WFSUM")]->setText(rateText(sums.value(QStringLiteral("STAW_WFSUM")).toDouble()));
    Computed[QStringLiteral("WAR_WFSUM")]->setText(shell::groupedAmount(sums.value(QStringLiteral("WAR_WFSUM")).value<Money>()));
    showing_ = false;
}

store::Record TDaneMC::typedRecord() const
{
    // Starting from `record_` keeps every field with no widget, such as the funds' month targets,
    // at its stored value.
    store::Record r = record_;
    for (const auto& [field, edit] : Amounts)
        r.setMoney(field, shell::ui::amountIn(edit));
    for (const auto& [field, spin] : Rates)
        r.setValue(field, spin->value());
    for (const auto& [field, spin] : Targets)
        r.setInteger(field, spin->value());
    r.setText(QStringLiteral("H384"), H384->text());
    r.setText(QStringLiteral("ODLICZ1"), ODLICZ1->text());
    r.setDate(QStringLiteral("H386"), H386->date());
    r.setBoolean(QStringLiteral("Automat"), Automat->isChecked());
    computeContributionSums(r);
    return r;
}

void TDaneMC::changed()
{
    if (showing_)
        return;
    edited_ = true;
    ButOK->setEnabled(true);
}

// Computes from the typed values and shows the result without writing it. Being an internal
// redisplay, it leaves `edited_` as it was, so recomputing alone never enables OK.
void TDaneMC::recalculate()
{
    if (showing_)
        return;
    store::Record current = typedRecord();
    computeContributions(current);
    const bool wasEdited = edited_;
    showRecord(current);
    edited_ = wasEdited;
}

// `record_` becomes the record returned by the store. On a refusal or a store error a message is
// shown, `edited_` stays set, and false is returned.
bool TDaneMC::save()
{
    try {
        record_ = OwnerMonthData(program_).save(owner_, month_, typedRecord());
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        return false;
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), QString::fromUtf8(e.what()));
        return false;
    }
    edited_ = false;
    return true;
}

// A negative index (no tab) or the month already shown is ignored. Example: editing III and
// clicking V saves III and then loads V if the answer is Yes. If the answer is No, the edits to
// III are dropped and V is loaded.
void TDaneMC::monthClicked(int index)
{
    if (index < 0 || index + 1 == month_)
        return;
    if (edited_) {
        const bool yes = shell::ui::messages().askYesNo(
            this, QStringLiteral("UWAGA !!!"),
            QStringLiteral("Zmiana miesiąca spowoduje zapis danych z dotychczasowego miesiąca.\r\nJesteś pewny że chcesz je zapisać ?"),
            shell::ui::MessageIcon::Warning, QMessageBox::Yes);
        // When saving fails, the tab goes back to the edited month without a new signal, and that
        // month's edits stay on screen.
        if (yes && !save()) {
            const QSignalBlocker quiet(Miesiace);
            Miesiace->setCurrentIndex(month_ - 1);
            return;
        }
    }
    load(index + 1);
}

void TDaneMC::ButOKClick()
{
    // The dialog is accepted only after a successful save, so a failed save leaves it open with
    // the edits.
    if (!save())
        return;
    accept();
}

} // namespace incometax::ui
