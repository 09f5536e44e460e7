/*
 * Edits one month's VAT monthly data record. The month tab bar chooses the month; showMonth reads
 * its record, fills every amount field and the period choice, and clears the edit state. Typing in
 * any amount or clicking a period sets editing_ and enables OK. saveEditing copies all fields into
 * record_ and stores it. Leaving a month with unsaved edits first asks whether to save, and a
 * failed save keeps the month shown. OK saves and closes; Anuluj drops the edits.
 */
#include "vat/ui/vat_month_data_window.h"

#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"
#include "vat/vat_month_data.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vat::ui {

namespace {

const QString Caption = QStringLiteral("Dane miesięczne VAT - aktualizacja");
const QStringList MonthTabNames{QStringLiteral("I"),   QStringLiteral("II"), QStringLiteral("III"),
                                QStringLiteral("IV"),  QStringLiteral("V"),  QStringLiteral("VI"),
                                QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX"),
                                QStringLiteral("X"),   QStringLiteral("XI"), QStringLiteral("XII")};

// The form section number is shown bold in front of the wrapped heading.
QLabel* heading(QWidget* parent, const QString& number, const QString& text)
{
    auto* label = new QLabel(QStringLiteral("<b>%1</b> %2").arg(number, text), parent);
    label->setWordWrap(true);
    return label;
}

// A caption that ends in a dotted leader up to its field.
QLabel* leader(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text + QStringLiteral(" ......"), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// monthIndex counts from 0 and is clamped into 0..11, so month_ is always 1..12: -1 gives month 1,
// 15 gives month 12.
TDaneVAT::TDaneVAT(shell::Program& program, int monthIndex, QWidget* parent)
    : QDialog(parent), program_(program), month_(std::clamp(monthIndex, 0, 11) + 1)
{
    setObjectName(QStringLiteral("DaneVAT"));
    setWindowTitle(Caption);
    // The field with the focus stands out.
    setStyleSheet(QStringLiteral("QLineEdit:focus { background-color: #ffffc0; }"));

    // The month tabs are separate from the pages; switching month reloads the same fields instead
    // of changing page.
    MonthTabs = new QTabBar(this);
    MonthTabs->setObjectName(QStringLiteral("MonthTabs"));
    for (const QString& name : MonthTabNames)
        MonthTabs->addTab(name);
    MonthTabs->setExpanding(false);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // The four captions are shown whole: the window is as wide as they need.
    Pages->tabBar()->setElideMode(Qt::ElideNone);
    Pages->tabBar()->setUsesScrollButtons(false);
    shell::ui::turnPagesWithKeys(Pages);

    // C: the output tax.
    auto* pageC = new QWidget(Pages);
    auto* c = new QVBoxLayout(pageC);
    c->addWidget(heading(pageC, QStringLiteral("C."),
                         QStringLiteral("ROZLICZENIE SPRZEDAŻY TOWARÓW I USŁUG ORAZ PODATKU NALEŻNEGO")));
    // Every amount field is named after its record field, and amountRow registers it in Amounts
    // under that name.
    c->addWidget(amountRow(pageC, "Reman",
                           QStringLiteral("Podatek należny od towarów objętych spisem z natury, o którym mowa w art6a ustawy")));
    c->addStretch();
    Pages->addTab(pageC, QStringLiteral("Rozliczenie podatku należnego (C)"));

    // D.1 and D.2: the input tax carried and the purchases of earlier months.
    auto* pageD = new QWidget(Pages);
    auto* d = new QVBoxLayout(pageD);
    d->addWidget(heading(pageD, QStringLiteral("D.1."), QStringLiteral("ROZLICZENIE PODATKU NALICZONEGO - PRZENIESIENIA")));
    d->addWidget(amountRow(pageD, "NaliczNadwyzka", QStringLiteral("1. Kwota nadwyżki z poprzedniej deklaracji")));
    d->addWidget(amountRow(pageD, "NaliczZFaktur",
                           QStringLiteral("2. Podatek naliczony wynikający z faktur i rachunków upr.o których mowa w "
                                          "art.14 ust.3")));
    d->addWidget(heading(pageD, QStringLiteral("D.2."),
                         QStringLiteral("ZAKUPY TOWARÓW I USŁUG, NIE ROZLICZONE W POPRZEDNICH MIESIĄCACH")));
    // Adds a net/VAT grid for taxed and mixed purchases; the four names are record field names.
    const auto block = [&](const QString& title, const char* taxedNet, const char* taxedVat, const char* mixedNet,
                           const char* mixedVat) {
        auto* box = new QGroupBox(title, pageD);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("NETTO"), box), 0, 1, Qt::AlignCenter);
        grid->addWidget(new QLabel(QStringLiteral("VAT"), box), 0, 2, Qt::AlignCenter);
        const auto row = [&](int at, const QString& caption, const char* net, const char* vat) {
            grid->addWidget(leader(box, caption), at, 0);
            for (const auto& [column, field] : {std::pair{1, net}, std::pair{2, vat}}) {
                QLineEdit* edit = shell::ui::amountEdit(box, QString::fromLatin1(field));
                // Grid fields go into the same Amounts map as amountRow fields, so load, save and
                // edit tracking cover them alike.
                Amounts[QString::fromLatin1(field)] = edit;
                grid->addWidget(edit, at, column);
            }
        };
        row(1, QStringLiteral("Opodatkowane"), taxedNet, taxedVat);
        row(2, QStringLiteral("Mieszane"), mixedNet, mixedVat);
        d->addWidget(box);
    };
    block(QStringLiteral("ZAKUPY ŚRODKÓW TRWAŁYCH"), "STopodNET", "STopodVAT", "STmieszNET", "STmieszVAT");
    block(QStringLiteral("POZOSTAŁE ZAKUPY"), "POopodNET", "POopodVAT", "POmieszNET", "POmieszVAT");
    d->addStretch();
    Pages->addTab(pageD, QStringLiteral("Rozliczenie podatku naliczonego (D.1, D.2)"));

    // D.4: what the proportion of fixed-asset deductions comes from.
    auto* pageD4 = new QWidget(Pages);
    auto* d4 = new QVBoxLayout(pageD4);
    d4->addWidget(heading(pageD4, QStringLiteral("D.4"), QStringLiteral("DANE DO ODLICZENIA ZAKUPÓW ŚRODKÓW TRWAŁYCH")));
    auto* period = new QGroupBox(QStringLiteral("Wybierz ilość miesięcy kalendarzowych jakie upłynęły od dnia wykonania "
                                                "pierwszej czynności opodatkowanej"),
                                 pageD4);
    period->setObjectName(QStringLiteral("Okres"));
    auto* periodLayout = new QHBoxLayout(period);
    // The ids 1 to 3 are what a click writes into the record's "Okres" field.
    OkresGroup = new QButtonGroup(this);
    const QString periods[] = {QStringLiteral("Nie więcej niż 5 miesięcy"), QStringLiteral("6 miesięcy"),
                               QStringLiteral("Ponad 6 miesięcy")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(periods[i], period);
        OkresGroup->addButton(radio, i + 1);
        periodLayout->addWidget(radio);
    }
    d4->addWidget(period);
    auto* sales = new QGroupBox(QStringLiteral("Sprzedaż netto z ostatnich 6 miesięcy"), pageD4);
    auto* salesLayout = new QVBoxLayout(sales);
    salesLayout->addWidget(amountRow(sales, "STSprzedOpod", QStringLiteral("opodatkowana")));
    salesLayout->addWidget(amountRow(sales, "STSprzedOgol", QStringLiteral("ogółem")));
    d4->addWidget(sales);
    d4->addStretch();
    Pages->addTab(pageD4, QStringLiteral("Dane do rozliczenia zakupów środków trwałych (D.4)"));

    // E: the liability or the refund.
    auto* pageE = new QWidget(Pages);
    auto* e = new QVBoxLayout(pageE);
    e->addWidget(heading(pageE, QStringLiteral("E"),
                         QStringLiteral("OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU")));
    e->addWidget(amountRow(pageE, "ZakupyKasy",
                           QStringLiteral("Kwota wydatkowana na zakup kas fiskalnych do odliczenia w danym miesiącu")));
    e->addWidget(amountRow(pageE, "Zaniechane", QStringLiteral("Kwota objeta zaniechaniem poboru (zwolnieniem od wplat)")));
    auto* excess = new QGroupBox(QStringLiteral("Gdy nadwyżka podatku naliczonego nad należnym"), pageE);
    auto* excessLayout = new QVBoxLayout(excess);
    excessLayout->addWidget(amountRow(
        excess, "ZwrotZaKasy",
        QStringLiteral("Kwota wydatkowana na zakup kas fiskalnych przyslugująca do zwrotu w danym miesiącu")));
    excessLayout->addWidget(
        amountRow(excess, "ZwrotNaKonto", QStringLiteral("Kwota do zwrotu na rachunek bankowy wskazany przez podatnika")));
    e->addWidget(excess);
    e->addStretch();
    Pages->addTab(pageE, QStringLiteral("Obliczenie wysokości kwoty zobowiązania lub zwrotu (E)"));

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MonthTabs);
    layout->addWidget(Pages);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAnuluj);
    layout->addLayout(buttons);

    // Connected only after all pages are built, so every field in Amounts is watched for edits.
    for (const auto& [field, edit] : Amounts)
        connect(edit, &QLineEdit::textEdited, this, &TDaneVAT::edited);
    // The period choice goes straight into record_, unlike the amounts, which are copied only when
    // saving.
    connect(OkresGroup, &QButtonGroup::idClicked, this, [this](int id) {
        record_.setText(QStringLiteral("Okres"), QString::number(id));
        edited();
    });
    // Page 2 is D.4; its radio buttons are set again from record_ whenever that page is shown.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 2)
            showPeriod();
    });
    connect(MonthTabs, &QTabBar::currentChanged, this, [this](int index) {
        // The tab chosen stays only when the month shown could be left.
        if (index >= 0 && index + 1 != month_ && !changeMonth(index + 1)) {
            // Putting the tab back must not emit currentChanged again, or it would try to change
            // month a second time.
            const QSignalBlocker quiet(MonthTabs);
            MonthTabs->setCurrentIndex(month_ - 1);
        }
    });
    connect(ButOK, &QPushButton::clicked, this, &TDaneVAT::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TDaneVAT::reject);

    {
        // The first month is set without signals, because the handler would call changeMonth;
        // showMonth loads it directly.
        const QSignalBlocker quiet(MonthTabs);
        MonthTabs->setCurrentIndex(month_ - 1);
    }
    showMonth(month_);
}

QWidget* TDaneVAT::amountRow(QWidget* page, const char* field, const QString& caption)
{
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(leader(row, caption), 1);
    QLineEdit* edit = shell::ui::amountEdit(row, QString::fromLatin1(field));
    // Later fields with the same name would replace the earlier entry in Amounts.
    Amounts[QString::fromLatin1(field)] = edit;
    layout->addWidget(edit);
    return row;
}

void TDaneVAT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each time the dialog appears it starts on page C with the focus in the inventory tax field.
    Pages->setCurrentIndex(0);
    Amounts.at(QStringLiteral("Reman"))->setFocus();
}

void TDaneVAT::edited()
{
    // Fields filled by showMonth do not count as edits.
    if (showing_)
        return;
    editing_ = true;
    ButOK->setEnabled(true);
}

void TDaneVAT::showMonth(int month)
{
    month_ = month;
    // The record is read again, so any unsaved changes to record_ are lost here; callers save or
    // discard first.
    record_ = readVatMonthData(program_, month);
    showing_ = true;
    for (const auto& [field, edit] : Amounts)
        shell::ui::showAmount(edit, record_.money(field));
    showPeriod();
    showing_ = false;
    editing_ = false;
    // OK stays disabled until something is typed or a period is clicked.
    ButOK->setEnabled(false);
    setWindowTitle(QStringLiteral("Dane miesięczne VAT - aktualizacja miesiąca: ")
                   + program_.lists().MonthNameList.value(month - 1));
}

void TDaneVAT::showPeriod()
{
    // "1" and "2" choose their items; anything else, blank included, the third.
    const QString period = record_.text(QStringLiteral("Okres")).trimmed();
    // The stored period is compared as text after trimming surrounding spaces.
    const int id = period == PeriodUpToFive ? 1 : period == PeriodSix ? 2 : 3;
    OkresGroup->button(id)->setChecked(true);
}

bool TDaneVAT::saveEditing()
{
    // With nothing edited there is nothing to store and the caller may go on.
    if (!editing_)
        return true;
    // All fields are copied, not only the edited ones, so the saved record matches the screen.
    for (const auto& [field, edit] : Amounts)
        record_.setMoney(field, shell::ui::amountIn(edit));
    try {
        // The record is replaced by what the save returns.
        record_ = saveVatMonthData(program_, month_, record_);
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        // A refusal or store error keeps editing_ set, so OK stays enabled and the dialog stays on
        // this month.
        return false;
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
        return false;
    }
    editing_ = false;
    return true;
}

bool TDaneVAT::changeMonth(int month)
{
    if (editing_) {
        // Yes is the default answer; No discards the edits, since editing_ is cleared and
        // showMonth reloads the month.
        const bool save = shell::ui::messages().askYesNo(this, QStringLiteral("Ostrzeżenie"), SaveOnMonthChangeQuestion,
                                                         shell::ui::MessageIcon::Warning, QMessageBox::Yes);
        if (save && !saveEditing())
            return false;
        editing_ = false;
    }
    showMonth(month);
    return true;
}

void TDaneVAT::ButOKClick()
{
    // The dialog closes only after a successful save, or when nothing was edited.
    if (saveEditing())
        accept();
}

void TDaneVAT::reject()
{
    // Cancelling clears the edit state before the dialog closes, discarding the edits without
    // asking.
    editing_ = false;
    QDialog::reject();
}

} // namespace vat::ui
