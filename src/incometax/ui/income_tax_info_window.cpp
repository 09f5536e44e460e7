/*
 * A dialog that shows the PIT-5 computation for the owner selected in the grid and the month
 * selected in the combo. reload refills the owner grid and calls ComputePit5Now. That reads the
 * input, computes figures_, fills the transfer records and shows messages, then steps the month
 * table through months 1 to the settlement month on timers via runMonths and showMonth.
 * generation_ lets a newer computation stop an older timer chain. computedOn_ records the data
 * generation of the last computation, so activation recomputes only after the data has changed.
 * The buttons open the owner, source and month-data editors and recompute afterwards; PIT-5 and
 * Przelew hand figures_ and the records to other windows.
 */
#include "incometax/ui/income_tax_info_window.h"

#include "incometax/compute_pit5.h"
#include "incometax/income_sources.h"
#include "incometax/owners.h"
#include "incometax/pit5_transfers.h"
#include "incometax/ui/owner_month_data_window.h"
#include "incometax/ui/owner_windows.h"
#include "incometax/ui/pit5_print_dialog.h"
#include "incometax/ui/source_windows.h"
#include "shell/amount_format.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/database.h"
#include "store/store_error.h"
#include "store/table_store.h"
#include "transfers/transfer_record.h"
#include "transfers/ui/payment_form_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace incometax::ui {

namespace {

// Must stay in the same order as the values array in showMonth. Label i pairs with value label
// "Linia(i+3)".
const char* const LineLabels[14] = {
    "  3. Dochód po odliczeniu dochodu zwolnionego i strat (D:33)",
    "  4. Odliczenia od dochodu (E:34+35+36+37+38+39+40+41+43)",
    "  5. Dochód po odliczeniu ulg i zwolnień (H:47)",
    "  6. Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę (I:48)",
    "  7. Podstawa obliczenia podatku (I:49)",
    "  8. Podatek od podstawy (J:50)",
    "  9. Odliczenia od podatku (J:51+52+53)",
    "10. Ograniczenie wysokości zaliczek/Zaniechanie poboru podatku (J:55)",
    "11. Podatek po uwzględnieniu odliczeń i zaniechań od początku roku (J:57)",
    "12. Suma należnych zaliczek za poprzednie miesiące (J:58)",
    "13. Należna zaliczka za miesiąc (J:59)",
    "14. Należny zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego (J:61)",
    "15. Podatek do zapłaty (J:62)",
    "16. Kwota odsetek naliczonych za nabycie lub wytworzenie środków trwałych (J:63)",
};

QString shown(Money value)
{
    return shell::groupedAmount(value) + QStringLiteral(" zł");
}

} // namespace

TInfoDoch::TInfoDoch(shell::Program& program, QWidget* parent, transfers::TransferRecords& records)
    : QDialog(parent), program_(program), records_(records)
{
    setObjectName(QStringLiteral("InfoDoch"));
    setWindowTitle(QStringLiteral("Informacja o podatku dochodowym"));
    setWindowFlag(Qt::Window);

    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("Miesiąc rozliczeniowy"), this));
    Miesiac = new QComboBox(this);
    Miesiac->setObjectName(QStringLiteral("Miesiac"));
    Miesiac->addItems(program_.lists().MonthNameList);
    Miesiac->setMaxVisibleItems(12);
    tools->addWidget(Miesiac);
    ButDopisz = shell::ui::button(this, QStringLiteral("ButDopisz"), QStringLiteral("Dopisz"),
                                  QStringLiteral("Dopisanie właściciela/wspólnika"));
    ButZmien = shell::ui::button(this, QStringLiteral("ButZmien"), QStringLiteral("Zmień"),
                                 QStringLiteral("Zmiana danych o właścicielu/wspólniku"));
    ButUsun = shell::ui::button(this, QStringLiteral("ButUsun"), QStringLiteral("Usuń"),
                                QStringLiteral("Usunięcie właściciela/wspólnika"));
    for (QPushButton* b : {ButDopisz, ButZmien, ButUsun})
        tools->addWidget(b);
    tools->addStretch();

    // The 23 columns follow the order of the cells list in reload.
    DBGrid1 = new QTableWidget(0, 23, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Nazwisko i imiona właściciela"), QStringLiteral("Telefon"), QStringLiteral("PESEL"),
         QStringLiteral("NIP"), QStringLiteral("Dokument-rodzaj"), QStringLiteral("Dokument-numer"), QStringLiteral("Płeć"),
         QStringLiteral("Imię ojca"), QStringLiteral("Imię matki"), QStringLiteral("Nazwisko rodowe"),
         QStringLiteral("Data urodzenia"), QStringLiteral("Miejsce urodzenia"), QStringLiteral("Ulica"),
         QStringLiteral("Nr domu"), QStringLiteral("Nr lokalu"), QStringLiteral("Miejscowość"),
         QStringLiteral("Kod pocztowy"), QStringLiteral("Poczta"), QStringLiteral("Gmina"), QStringLiteral("Powiat"),
         QStringLiteral("Województwo"), QStringLiteral("E-mail"), QStringLiteral("Obywatelstwo")});
    shell::ui::setUpGrid(DBGrid1);
    DBGrid1->setMaximumHeight(140);

    Wiersze = new QTableWidget(3, 5, this);
    Wiersze->setObjectName(QStringLiteral("Wiersze"));
    Wiersze->setHorizontalHeaderLabels({QStringLiteral("Przychody"), QStringLiteral("Rozchody"),
                                        QStringLiteral("Za miesiąc"), QStringLiteral("Narastająco"),
                                        QStringLiteral("Straty")});
    Wiersze->setVerticalHeaderLabels({QStringLiteral("  1. Działalność gospodarcza"),
                                      QStringLiteral("  2. Najem, podnajem, dzierżawa, itp"), QStringLiteral("      RAZEM")});
    Wiersze->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Wiersze->setFocusPolicy(Qt::NoFocus);
    Wiersze->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Wiersze->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Wiersze->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Wiersze->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Sized for the header, exactly three rows and the frame, so with scroll bars off all three
    // rows stay visible.
    Wiersze->setFixedHeight(Wiersze->horizontalHeader()->sizeHint().height()
                            + 3 * Wiersze->verticalHeader()->defaultSectionSize() + 2 * Wiersze->frameWidth() + 2);

    auto* lines = new QGridLayout;
    for (int i = 0; i < 14; ++i) {
        lines->addWidget(new QLabel(QString::fromUtf8(LineLabels[i]), this), i, 0);
        Linie[static_cast<size_t>(i)] = new QLabel(this);
        Linie[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Linia%1").arg(i + 3));
        Linie[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Linie[static_cast<size_t>(i)]->setMinimumWidth(140);
        lines->addWidget(Linie[static_cast<size_t>(i)], i, 1);
    }
    lines->setVerticalSpacing(1);
    UwagaListopad = new QLabel(QStringLiteral("UWAGA !!! Z podatkiem za listopad wpłać zaliczkę na grudzień"), this);
    UwagaListopad->setObjectName(QStringLiteral("UwagaListopad"));
    UwagaListopad->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButZrodla = shell::ui::button(this, QStringLiteral("ButZrodla"), QStringLiteral("Źródła"));
    ButDaneMC = shell::ui::button(this, QStringLiteral("ButDaneMC"), QStringLiteral("Dane MC"));
    ButOdswiez = shell::ui::button(this, QStringLiteral("ButOdswiez"), QStringLiteral("Odśwież"));
    ButPIT5 = shell::ui::button(this, QStringLiteral("ButPIT5"), QStringLiteral("PIT-5"));
    ButPrzelew = shell::ui::button(this, QStringLiteral("ButPrzelew"), QStringLiteral("Przelew"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ButZrodla, ButDaneMC, ButOdswiez, ButPIT5, ButPrzelew})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ButOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(DBGrid1);
    layout->addWidget(Wiersze);
    layout->addLayout(lines);
    layout->addWidget(UwagaListopad);
    layout->addLayout(buttons);

    SpolkaEdit = new TSpolkaEdit(program_, this);
    // The editor's request to open sources goes through ButZrodlaClick, which recomputes
    // afterwards.
    SpolkaEdit->openSources = [this] { ButZrodlaClick(); };
    shell::ui::installBrowserKeys(DBGrid1, [this] { ButDopiszClick(); }, [this] { ButZmienClick(); },
                                  [this] { ButUsunClick(); });
    resize(960, 640);
    // showEvent blocks this signal while setting the starting month, so activate does the only
    // computation.
    connect(Miesiac, &QComboBox::currentIndexChanged, this, [this] { ComputePit5Now(); });
    // Moving between columns of the same row does not recompute.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            ComputePit5Now();
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TInfoDoch::ButZmienClick);
    connect(ButDopisz, &QPushButton::clicked, this, &TInfoDoch::ButDopiszClick);
    connect(ButZmien, &QPushButton::clicked, this, &TInfoDoch::ButZmienClick);
    connect(ButUsun, &QPushButton::clicked, this, &TInfoDoch::ButUsunClick);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButZrodla, &QPushButton::clicked, this, &TInfoDoch::ButZrodlaClick);
    connect(ButDaneMC, &QPushButton::clicked, this, &TInfoDoch::ButDaneMCClick);
    connect(ButOdswiez, &QPushButton::clicked, this, &TInfoDoch::ComputePit5Now);
    connect(ButPIT5, &QPushButton::clicked, this, &TInfoDoch::ButPIT5Click);
    connect(ButPrzelew, &QPushButton::clicked, this, &TInfoDoch::ButPrzelewClick);
}

void TInfoDoch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    {
        const QSignalBlocker quiet(Miesiac);
        // CurrentMonth counts from 1 and the combo index from 0.
        Miesiac->setCurrentIndex(program_.state().CurrentMonth - 1);
    }
    activate();
}

bool TInfoDoch::event(QEvent* e)
{
    // Recomputes on activation only when the dialog is visible, a company is open and the data
    // generation differs from the one last computed.
    if (e->type() == QEvent::WindowActivate && isVisible() && program_.state().CompanyOpen
        && dataGeneration() != computedOn_)
        activate();
    return QDialog::event(e);
}

uint64_t TInfoDoch::dataGeneration()
{
    uint64_t generation = 0;
    try {
        // Adds the generations of the company and the program-wide databases, after
        // noteChangesByOthers on each.
        for (store::Alias alias : {store::Alias::RORODIROFIRMA, store::Alias::RORODIRO}) {
            const std::shared_ptr<store::Database> db = program_.tables().database(alias);
            db->noteChangesByOthers();
            generation += db->generation();
        }
    } catch (const store::StoreError&) {
        // computedOn_ + 1 always differs from computedOn_, so a store failure forces a recompute.
        return computedOn_ + 1; // unknown: compute again, which shows the failure
    }
    return generation;
}

void TInfoDoch::activate()
{
    // Passes the current Lp so reload selects the same owner again if it is still listed.
    reload(currentLp());
    DBGrid1->setFocus();
}

std::optional<int> TInfoDoch::currentLp() const
{
    const int row = DBGrid1->currentRow();
    // The Lp sits in the first cell's UserRole. No row or no item gives nullopt.
    if (row < 0 || !DBGrid1->item(row, 0))
        return std::nullopt;
    return DBGrid1->item(row, 0)->data(Qt::UserRole).toInt();
}

int TInfoDoch::settlementMonth() const
{
    return Miesiac->currentIndex() + 1;
}

void TInfoDoch::reload(std::optional<int> lp)
{
    std::vector<store::Record> owners;
    try {
        // On a store error the message is shown and the grid is emptied.
        owners = Owners(program_).list();
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), QString::fromUtf8(e.what()));
    }
    {
        // Blocked so that setting rows and the current cell does not recompute once per row. The
        // single ComputePit5Now call comes at the end.
        const QSignalBlocker quiet(DBGrid1);
        DBGrid1->setRowCount(static_cast<int>(owners.size()));
        // Selects the first row, or none (-1) when empty. The row with the requested Lp replaces
        // it if found.
        int at = owners.empty() ? -1 : 0;
        for (int row = 0; row < static_cast<int>(owners.size()); ++row) {
            const store::Record& o = owners[static_cast<size_t>(row)];
            const auto t = [&](const char* f) { return o.text(QString::fromLatin1(f)); };
            const QDate born = o.date(QStringLiteral("DATA_UR"));
            const QStringList cells = {o.value(QStringLiteral("NazwiskoImie12")).toString(), t("TELEFON"), t("PESEL"),
                                       t("NIP"), t("RODZ_DOK"), t("NUMER_DOK"), t("PLEC"), t("IMIE_O"), t("IMIE_M"),
                                       t("NAZWA_RODU"), born.isValid() ? shell::DateText(born) : QString(),
                                       t("MIEJSC_UR"), t("ULICA"), t("NR_DOMU"), t("NR_MIESZK"), t("MIEJSC_ZAM"),
                                       t("KOD_POCZT"), t("POCZTA"), t("GMINA"), t("POWIAT"), t("WOJEWOD"), t("Email"),
                                       t("OBYWATEL")};
            for (int column = 0; column < static_cast<int>(cells.size()); ++column)
                DBGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
            DBGrid1->item(row, 0)->setData(Qt::UserRole, o.integer(QStringLiteral("Lp")));
            if (lp && o.integer(QStringLiteral("Lp")) == *lp)
                at = row;
        }
        DBGrid1->setCurrentCell(at, 0);
    }
    const bool any = !owners.empty();
    ButZrodla->setEnabled(any);
    ButDaneMC->setEnabled(any);
    Miesiac->setEnabled(any);
    // With no owners these two buttons are hidden, not just disabled.
    ButPIT5->setVisible(any);
    ButPrzelew->setVisible(any);
    ComputePit5Now();
}

void TInfoDoch::ComputePit5Now()
{
    const std::optional<int> lp = currentLp();
    const int month = settlementMonth();
    // Bumping generation_ makes any earlier runMonths chain stop at its next step.
    const unsigned generation = ++generation_;
    Wiersze->horizontalHeaderItem(2)->setText(QStringLiteral("za: ") + program_.lists().MonthNameList.value(month - 1));
    UwagaListopad->setVisible(month == 11);
    // Reset so that when there is no owner or a failure, the table shows a fresh Pit5Figures for
    // this month.
    figures_ = Pit5Figures{};
    figures_.settlementMonth = month;
    // Taken before the data is read, so a change made during the computation still triggers a
    // recompute on the next activation.
    computedOn_ = dataGeneration();
    QStringList messages;
    try {
        if (lp) {
            const Pit5Input input = readPit5Input(program_, *lp);
            figures_ = ComputePit5(input, month);
            // The transfer records are refilled on every computation, so Przelew always uses the
            // owner and month shown.
            preparePit5Transfers(records_, figures_, input.owner, input.office, input.company);
            messages = figures_.messages;
        } else {
            // No owner is selected, so ownerSharesMessage is called with an empty list.
            messages << ownerSharesMessage({});
        }
    } catch (const store::StoreError& e) {
        messages << QString::fromUtf8(e.what());
    }
    for (const QString& message : messages)
        shell::ui::messages().information(this, QString(), message);
    try {
        // A store error only leaves the button's picture unchanged.
        showSourcesPicture(ButZrodla, lp && IncomeSources(program_).hasAny(*lp));
    } catch (const store::StoreError&) {
    }
    running_ = true;
    runMonths(1, generation);
}

void TInfoDoch::runMonths(int from, unsigned generation)
{
    // A chain started by an earlier computation ends here without drawing.
    if (generation != generation_)
        return; // a newer computation has taken over
    const int last = figures_.settlementMonth;
    showMonth(from);
    if (from >= last) {
        running_ = false;
        return;
    }
    QPointer<TInfoDoch> self(this);
    // Each wait is pauseTotalMs divided by the settlement month. For example, a total of 1200 ms
    // with month 4 gives 300 ms before each of months 2, 3 and 4. The QPointer skips the step if
    // the dialog has been deleted.
    QTimer::singleShot(pauseTotalMs / last, this, [self, from, generation] {
        if (self)
            self->runMonths(from + 1, generation);
    });
}

void TInfoDoch::showMonth(int month)
{
    shownMonth_ = month;
    const Pit5Month& p = figures_.month(month);
    // Rows follow Wiersze's headers (business, rental, total). The third column is the month's
    // figure and the fourth the running total.
    const Money rows[3][5] = {{p.C19, p.C20, p.C21_month, p.C21, p.C22},
                              {p.C23, p.C24, p.C25_month, p.C25, p.C26},
                              {p.C27, p.C28, p.C29_month, p.C29, p.C30}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(shown(rows[r][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Wiersze->setItem(r, c, item);
        }
    const Money values[14] = {p.D33,
                              p.E34 + p.E35 + p.E36 + p.E37 + p.E38 + p.E39 + p.E40 + p.E41 + p.E43,
                              p.H47, p.I48, p.I49, p.J50, p.J51 + p.J52 + p.J53, p.J55, p.J57, p.J58, p.J59, p.J61,
                              p.J62, p.J63};
    for (size_t i = 0; i < 14; ++i)
        Linie[i]->setText(shown(values[i]));
}

bool TInfoDoch::runEditor(bool inserting)
{
    std::optional<int> stored = currentLp();
    // Passes the current Lp so that reload reselects that row after a successful edit. A cancelled
    // edit leaves the window unchanged.
    if (!SpolkaEdit->edit(inserting, stored, QStringLiteral("I")))
        return false;
    reload(stored); // recomputes, and the share check warns
    return true;
}

void TInfoDoch::ButDopiszClick()
{
    runEditor(true);
}

void TInfoDoch::ButZmienClick()
{
    runEditor(false);
}

void TInfoDoch::ButUsunClick()
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return;
    // After deleting, reload(std::nullopt) selects the first remaining owner.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { Owners(program_).remove(*lp); }, [this] { reload(std::nullopt); });
}

void TInfoDoch::ButZrodlaClick()
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return;
    TZrodla sources(program_, *lp, this);
    // Modal. The computation is redone whatever the dialog did.
    sources.exec();
    ComputePit5Now();
}

void TInfoDoch::ButDaneMCClick()
{
    const std::optional<int> lp = currentLp();
    if (!lp)
        return;
    TDaneMC monthData(program_, *lp, settlementMonth(), this);
    monthData.exec();
    ComputePit5Now();
}

void TInfoDoch::ButPIT5Click()
{
    // Passes a callable, so figures_ and the month are read whenever the print dialog calls it,
    // not at this click.
    TParQRPIT511::request([this] { return std::pair<const Pit5Figures*, int>(&figures_, settlementMonth()); }, this);
}

void TInfoDoch::ButPrzelewClick()
{
    // Makes the company transfer current again before showing the shared payment form for both
    // records.
    records_.CurrentTransfer = &records_.CompanyTransfer;
    transfers::ui::TFoPrzelew::instance(records_)->showFor(transfers::ui::TFoPrzelew::Mode::CompanyAndOwner);
}

} // namespace incometax::ui
