/*
 * Builds and runs the main window of the accounting program: a tool bar with a month selector,
 * four pages of navigation trees, a monthly-sums dashboard, a menu bar and a status bar of seven
 * panels. The window has two states, with and without an open company, and showCompanyState and
 * showNoCompanyState switch the menu set, the company buttons, the pages and the dashboard between
 * them. Both read and write the shared program state, above all CompanyOpen and the 1-based
 * CurrentMonth. AktujEkran recomputes the month figures from the tables, feeds them to the
 * dashboard and then to AktujStatus, which fills the status panels. It runs on month changes,
 * after dialogs that alter data, and whenever the window becomes active. The ledger, register and
 * information windows are created on first use and then reused; every state switch hides them or
 * closes the printout windows first.
 */
#include "mainwindow/main_window.h"

#include "backup/ui/backup_window.h"
#include "backup/ui/reindexing_window.h"
#include "backup/ui/turnover_deletion_window.h"
#include "catalogues/ui/contractor_windows.h"
#include "catalogues/ui/registration_body_windows.h"
#include "catalogues/ui/tax_office_windows.h"
#include "incometax/ui/income_tax_info_window.h"
#include "incometax/ui/owner_windows.h"
#include "incometax/ui/tax_table_windows.h"
#include "invoices/ui/invoice_print_dialog.h"
#include "invoices/ui/invoicing_parameters_dialog.h"
#include "invoices/ui/invoicing_window.h"
#include "invoices/ui/phrase_windows.h"
#include "invoices/ui/product_windows.h"
#include "ledger/ui/business_event_windows.h"
#include "ledger/ui/ledger_print_dialog.h"
#include "ledger/ui/ledger_window.h"
#include "ledger/ui/month_sums_correction_dialog.h"
#include "mainwindow/company_data_window.h"
#include "registers/ui/purchase_register_window.h"
#include "registers/ui/register_catalogue_windows.h"
#include "registers/ui/register_print_dialog.h"
#include "registers/ui/sales_register_window.h"
#include "shell/memory_load.h"
#include "shell/month_sums.h"
#include "shell/program.h"
#include "shell/ui/company_catalogue_window.h"
#include "shell/ui/dashboard_panel.h"
#include "shell/ui/messages.h"
#include "shell/ui/program_parameters_window.h"
#include "store/store_error.h"
#include "transfers/ui/transfer_windows.h"
#include "vat/ui/vat7_print_dialog.h"
#include "vat/ui/vat_info_window.h"
#include "vehicles/ui/mileage_rate_windows.h"
#include "vehicles/ui/route_windows.h"
#include "vehicles/ui/vehicle_record_lists.h"
#include "vehicles/ui/vehicle_statement_dialog.h"
#include "vehicles/ui/vehicle_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace mainwindow {

using shell::MemoryLoad;
using shell::NoCompanyOpenText;
using shell::Program;
using shell::ProgramState;
using shell::ui::messages;
using shell::ui::TDashboardPanel;
using shell::ui::TFoFirma;
using shell::ui::TFoParam;

namespace {

// Makes an action owned by parent; an empty hint leaves both tips unset, and a helpContext of 0
// stores no data, so only actions given a number carry one in data().
QAction* action(const QString& text, const QString& hint, QObject* parent, int helpContext = 0)
{
    auto* a = new QAction(text, parent);
    if (!hint.isEmpty()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    if (helpContext)
        a->setData(helpContext);
    return a;
}

// Shorthand for an action with no hint; the text is read as UTF-8 so Polish letters in a plain
// literal come through intact.
QAction* action(const char* text, QObject* parent, int helpContext = 0)
{
    return action(QString::fromUtf8(text), QString(), parent, helpContext);
}

// A nullptr in items stands for a separator, so {a, nullptr, b} gives a, a separator line, then b.
QMenu* menu(const QString& title, const QList<QAction*>& items, QWidget* parent)
{
    auto* m = new QMenu(title, parent);
    m->setToolTipsVisible(true); // menu items show their hints
    for (QAction* item : items) {
        if (item)
            m->addAction(item);
        else
            m->addSeparator();
    }
    return m;
}

// One entry of the navigation trees: its page, its depth under the page's entries before it, its
// caption, and what choosing it does (nothing for a heading).
struct TreeEntry {
    // Index into Trees and PageControl, 0 to 3.
    int page;
    // 0 puts the entry at the top level of its tree; n puts it under the latest entry of depth n-1
    // before it on the same page.
    int depth;
    const char* caption;
    // An empty function marks a heading; double-clicking it still emits nodeChosen.
    std::function<void()> action;
};

} // namespace

// Every build step must finish before the state switch at the end, which touches the combo box,
// the trees, the dashboard, the menu lists and the status panels.
TMainForm::TMainForm(Program& program, QWidget* parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kalvox-Księga"));
    resize(1100, 720);

    // Order matters: buildTrees creates PageControl, which the layout below needs, and buildMenus
    // creates DashboardItem, which the connection after it needs, so the dashboard must exist
    // before that connection.
    buildSpeedBar();
    buildTrees();
    Dashboard = new TDashboardPanel(this);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(PageControl, 1);
    layout->addWidget(Dashboard);
    setCentralWidget(central);
    buildMenus();
    buildStatusBar();

    // Closing the dashboard from its own panel only unchecks the menu item; the toggled handler
    // below then does the hiding, so the item and the panel never disagree.
    connect(Dashboard, &TDashboardPanel::hideRequested, this, [this] { DashboardItem->setChecked(false); });
    connect(DashboardItem, &QAction::toggled, this, [this](bool on) {
        // A checked item alone is not enough: without an open company the dashboard stays hidden.
        Dashboard->setVisible(on && program_.state().CompanyOpen);
    });

    // Deleting a company in the catalogue closes the open one; the window follows.
    program_.companyClosed = [this] { showNoCompanyState(); };
    // Month sums changed elsewhere are recomputed and shown at once.
    program_.monthSumsChanged = [this] { AktujEkran(); };

    if (program_.state().CompanyOpen)
        showCompanyState();
    else
        showNoCompanyState();
}

// The program keeps these callbacks beyond this window's life, so they are cleared here to stop
// them calling into a destroyed window.
TMainForm::~TMainForm()
{
    program_.companyClosed = nullptr;
    program_.monthSumsChanged = nullptr;
}

void TMainForm::buildSpeedBar()
{
    SymbolFir = action(QStringLiteral("&Wybierz firmę"), QStringLiteral("Wybór firmy z katalogu"), this);
    SpeedButton1 = action(QStringLiteral("Firma"), QStringLiteral("Parametry firmy"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The combo box index is the 0-based month, so CurrentMonth 3 shows at index 2; this -1/+1
    // pairing holds throughout the file.
    ComboBox1->addItems(program_.lists().MonthNameList);
    ComboBox1->setMaxVisibleItems(12);
    ComboBox1->setCurrentIndex(program_.state().CurrentMonth - 1);
    SpeedButton5 = action(QStringLiteral("Miesiąc"), QStringLiteral("Ustaw miesiąc bieżący wg zaksięgowanych dokumentów"), this);
    SpeedItem1 = action(QStringLiteral("&Księga"), QStringLiteral("Księgowanie do księgi"), this);
    SpeedItem2 = action(QStringLiteral("&Sprzedaż"), QStringLiteral("Księgowanie do\nrejestru sprzedaży VAT"), this);
    SpeedItem3 = action(QStringLiteral("&Zakupy"), QStringLiteral("Księgowanie do\nrejestru zakupów VAT"), this);
    SpeedItem4 = action(QStringLiteral("&Faktury"), QStringLiteral("Fakturowanie"), this);
    SpeedItem12 = action(QStringLiteral("Przelew&y"), QStringLiteral("Sporządzanie przelewów"), this);
    SpeedItem8 = action(QStringLiteral("Kontra&henci"), QStringLiteral("Katalog kontrahentów"), this);
    SpeedItem13 = action(QStringLiteral("Info o PI&T"), QStringLiteral("Informacja o podatku dochodowym"), this);
    SpeedItem14 = action(QStringLiteral("Info o &VAT"), QStringLiteral("Informacja o podatku VAT"), this);
    SpeedItem11 = action(QStringLiteral("Zakończ"), QStringLiteral("Zakończenie pracy programu"), this);
    // These buttons are enabled only while a company is open; the company selector, the month box,
    // the month button and "Zakończ" are handled separately.
    companyButtons_ = {SpeedButton1, SpeedItem1, SpeedItem2, SpeedItem3, SpeedItem4,
                       SpeedItem12,  SpeedItem8, SpeedItem13, SpeedItem14};

    SpeedBar = new QToolBar(this);
    SpeedBar->setObjectName(QStringLiteral("SpeedBar"));
    SpeedBar->setMovable(false);
    SpeedBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Zero spacing is part of what keeps the whole bar inside 1366 pixels.
    SpeedBar->layout()->setSpacing(0); // the buttons' own margins part them; the whole bar fits 1366 pixels
    SpeedBar->addAction(SymbolFir);
    SpeedBar->addAction(SpeedButton1);
    SpeedBar->addWidget(ComboBox1);
    SpeedBar->addAction(SpeedButton5);
    // A section's caption stands in two short lines before its buttons, so the whole bar fits a
    // window 1366 pixels wide.
    const auto section = [this](const char* caption, const QList<QAction*>& buttons) {
        SpeedBar->addSeparator();
        QString text = QString::fromUtf8(caption);
        // Only the first space breaks, so "Informacja o podatkach" becomes "Informacja" over "o
        // podatkach", and a one-word caption such as "Sprzedaż" (index -1) stays on one line.
        if (const qsizetype space = text.indexOf(QLatin1Char(' ')); space > 0)
            text[space] = QLatin1Char('\n');
        auto* label = new QLabel(text, SpeedBar);
        QFont small = label->font();
        small.setBold(true);
        // Three quarters of the label's default point size, bold, for the smaller section
        // captions.
        small.setPointSizeF(small.pointSizeF() * 0.75);
        label->setFont(small);
        label->setAlignment(Qt::AlignCenter);
        label->setContentsMargins(1, 0, 1, 0);
        SpeedBar->addWidget(label);
        SpeedBar->addActions(buttons);
    };
    section("Ewidencje Podstawowe", {SpeedItem1, SpeedItem2, SpeedItem3});
    section("Sprzedaż", {SpeedItem4});
    section("Ewidencje Dodatkowe", {SpeedItem12});
    section("Katalogi firmy", {SpeedItem8});
    section("Informacja o podatkach", {SpeedItem13, SpeedItem14});
    section("Zamknij program", {SpeedItem11});
    addToolBar(SpeedBar);

    connect(SymbolFir, &QAction::triggered, this, &TMainForm::FileOpen);
    connect(SpeedButton5, &QAction::triggered, this, &TMainForm::SpeedButton5Click);
    // "Zakończ" ends the program at once, without the closing steps of the window.
    connect(SpeedItem11, &QAction::triggered, qApp, &QCoreApplication::quit);
    // Every index change, whether by the user or by setCurrentIndex elsewhere, goes through
    // ComboBox1Change unless signals are blocked.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::ComboBox1Change);
}

void TMainForm::buildTrees()
{
    // Read when an entry is chosen, not when the trees are built, so a tree entry always uses the
    // month selected at that moment.
    const auto month = [this] { return program_.state().CurrentMonth - 1; };
    // Returns the closure for one printout kind, so each tree entry needs only its kind; printouts
    // take a 0-based month index.
    const auto ledgerPrintout = [this, month](ledger::LedgerPrintout printout) {
        return [this, month, printout] { showLedgerPrintouts(printout, month()); };
    };
    const auto purchasePrintouts = [this, month](std::optional<registers::ui::PurchaseLayout> layout) {
        return [this, month, layout] { showPurchasePrintouts(layout, month()); };
    };
    // The trees as they show fully expanded, page by page.
    const TreeEntry entries[] = {
        {0, 0, "Księgowanie dokumentów", [this] { showLedger(); }},
        {0, 0, "Drukowanie", {}},
        {0, 1, "Księga tradycyjna (strony lewe)", ledgerPrintout(ledger::LedgerPrintout::LeftPages)},
        {0, 1, "Księga tradycyjna (strony prawe)", ledgerPrintout(ledger::LedgerPrintout::RightPages)},
        {0, 1, "Księga dwuwierszowo", ledgerPrintout(ledger::LedgerPrintout::TwoLine)},
        {0, 1, "Księga skrócona ", ledgerPrintout(ledger::LedgerPrintout::Short)},
        {0, 1, "Sumy miesięczne", ledgerPrintout(ledger::LedgerPrintout::MonthSums)},

        {1, 0, "Księgowanie dokumentów", {}},
        {1, 1, "Sprzedaż", [this] { showSalesRegister(); }},
        {1, 1, "Zakupy", [this] { showPurchaseRegister(); }},
        {1, 0, "Drukowanie", {}},
        {1, 1, "Rejestr sprzedaży", [this, month] { showSalesPrintouts(month()); }},
        {1, 1, "Rejestr zakupów", purchasePrintouts(std::nullopt)}, // the layout chosen last
        {1, 2, "Według VAT-7", purchasePrintouts(registers::ui::PurchaseLayout::Vat7)},
        {1, 2, "Według stawek", purchasePrintouts(registers::ui::PurchaseLayout::ByRates)},

        {2, 0, "Podatek dochodowy", [this] { showIncomeTaxInformation(); }},
        {2, 0, "Podatek VAT", [this] { showVatInformation(); }},

        {3, 0, "Przelewy", [this] { TransfersItem->trigger(); }},
        {3, 0, "Pojazdy", {}},
        {3, 1, "Przebiegi pojazdów", [this] { TripsItem->trigger(); }},
        {3, 1, "Wydatki do rozliczenia", [this] { VehicleCostsItem->trigger(); }},
        {3, 1, "Rozliczenie pojazdów", [this] { VehicleSettlementItem->trigger(); }},
        {3, 0, "Faktury", [this] { showInvoices(); }},
    };

    // One action table is shared by all four trees' handlers and must outlive this method, hence
    // the shared pointer captured by each lambda.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto actions = std::make_shared<QHash<QTreeWidgetItem*, std::function<void()>>>();
    for (int page = 0; page < 4; ++page) {
        Trees[page] = new QTreeWidget(PageControl);
        Trees[page]->setHeaderHidden(true);
        // A double-click chooses an entry rather than collapsing it; pages are always shown fully
        // expanded.
        Trees[page]->setExpandsOnDoubleClick(false);
        connect(Trees[page], &QTreeWidget::itemDoubleClicked, this, [this, page, actions](QTreeWidgetItem* item) {
            // For a heading the stored function is empty and the test fails, so nothing runs.
            if (const std::function<void()> chosen = actions->value(item))
                chosen();
            // Emitted for every double-click, headings included, with the page and the entry's
            // position in that page's tree.
            emit nodeChosen(page, nodePosition(item));
        });
    }
    // Each entry goes under the entry before it on its page that is one level up.
    std::array<std::vector<QTreeWidgetItem*>, 4> levels;
    for (const TreeEntry& entry : entries) {
        std::vector<QTreeWidgetItem*>& above = levels[static_cast<size_t>(entry.page)];
        // Drops the deeper entries left from earlier rows. On page 1, after "Rejestr zakupów" the
        // stack is [Drukowanie, Rejestr zakupów]; "Według VAT-7" at depth 2 keeps both and goes
        // under "Rejestr zakupów", and "Według stawek" then cuts the stack back to the same two
        // and joins it there.
        above.resize(static_cast<size_t>(entry.depth));
        const QStringList caption{QString::fromUtf8(entry.caption)};
        auto* item = above.empty() ? new QTreeWidgetItem(Trees[entry.page], caption)
                                   : new QTreeWidgetItem(above.back(), caption);
        above.push_back(item);
        actions->insert(item, entry.action);
    }

    const QStringList pages{QStringLiteral("Ksiega"), QStringLiteral("Rejestry VAT"), QStringLiteral("Informacje"),
                            QStringLiteral("Ewidencje dodatkowe")};
    for (int page = 0; page < 4; ++page)
        PageControl->addTab(Trees[page], pages[page]);
    // A page shows its tree fully expanded.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        // currentChanged gives -1 when no tab is current; that index must not reach Trees.
        if (page >= 0)
            Trees[page]->expandAll();
    });
    // The first page becomes current during addTab, before the connection above exists, so it is
    // expanded here by hand.
    Trees[0]->expandAll();
}

// Counts items in pre-order over the whole tree, matching the order of the entries table: on page
// 1 "Rejestr sprzedaży" is 4 and "Według VAT-7" is 6. An item not in a tree gives -1.
int TMainForm::nodePosition(QTreeWidgetItem* item)
{
    if (!item || !item->treeWidget())
        return -1;
    int position = 0;
    for (QTreeWidgetItemIterator it(item->treeWidget()); *it; ++it, ++position)
        if (*it == item)
            return position;
    return -1;
}

void TMainForm::buildMenus()
{
    FileOpenItem = action(QStringLiteral("&Otwarcie firmy..."), QStringLiteral("Otwarcie firmy istniejącej lub założenie nowej"), this);
    FileCloseItem = action(QStringLiteral("&Zamknięcie firmy"), QStringLiteral("Zamknięcie otwartej firmy"), this);
    // The numbers given to action are stored in each action's data and are not used elsewhere in
    // this file.
    ParametersItem = action("&Parametry programu", this, 50100);
    BackupsItem = action("&Kopie bezpieczeństwa", this);
    IndexProgramItem = action("&Indeksowanie", this);
    IndexCompanyItem = action("&Indeksowanie zbiorów", this);
    DeleteYearItem = action("&Kasowanie obrotów roku", this);
    FileExitItem = action(QStringLiteral("&Wyjście"), QStringLiteral("Zakończenie pracy aplikacji"), this);

    TaxOfficesItem = action(QStringLiteral("&Urzędy skarbowe"), QStringLiteral("Lista urzędów skarbowych"), this, 50700);
    RegistrationItem = action(QStringLiteral("&Organy rejestrowe"), QStringLiteral("Lista organów rejestrowych"), this, 50200);
    QAction* incomeTaxTable = action("Tabela podatku &dochodowego", this, 50600);
    QAction* insuranceRates = action("Stawki składek na u&bezpieczenia społeczne", this, 50400);
    QAction* mileageRates = action(QStringLiteral("&Stawki za 1km przebiegu"), QStringLiteral("Cena 1km przebiegu samochodu"), this, 50500);
    LumpSumTableItem = action("Tabela podatku &zryczałtowanego", this);
    // Hidden in both catalogue menus, since the same action object sits in each, but still wired
    // below.
    LumpSumTableItem->setVisible(false);
    connect(incomeTaxTable, &QAction::triggered, this, [this] { incometax::ui::TTabDoch(program_, this).exec(); });
    connect(insuranceRates, &QAction::triggered, this, [this] { incometax::ui::TTabZUS(program_, this).exec(); });
    connect(LumpSumTableItem, &QAction::triggered, this, [this] { incometax::ui::TTabRycz(program_, this).exec(); });

    HelpItem = action("Pomoc", this);
    QuestionsItem = action("Pytania i odpowiedzi", this, 60000);
    MailItem = action("&Wyślij e-mail do producenta", this);
    NewsItem = action("&Nowości (WWW)", this);
    QAction* userData = action("&Dane o użytkowniku programu", this, 50800);

    // The no-company and company menus share FileOpenItem, ParametersItem and FileExitItem, so
    // enabling or hiding one affects both menus.
    PlikiMenu = menu(QStringLiteral("&Pliki"), {FileOpenItem, ParametersItem, BackupsItem, IndexProgramItem, nullptr, FileExitItem}, this);
    QMenu* maintenance = menu(QStringLiteral("Porządkowanie z&biorów"), {IndexCompanyItem, DeleteYearItem}, this);
    maintenance->menuAction()->setToolTip(QStringLiteral("Operacje techniczne na bazach danych"));
    maintenance->menuAction()->setStatusTip(QStringLiteral("Operacje techniczne na bazach danych"));
    PlikiFirmaMenu = menu(QStringLiteral("&Pliki"), {FileOpenItem, FileCloseItem, ParametersItem}, this);
    PlikiFirmaMenu->addMenu(maintenance);
    PlikiFirmaMenu->addSeparator();
    PlikiFirmaMenu->addAction(FileExitItem);

    const QList<QAction*> catalogueItems{TaxOfficesItem, RegistrationItem, incomeTaxTable, LumpSumTableItem,
                                         insuranceRates, mileageRates};
    QMenu* catalogues = menu(QStringLiteral("&Katalogi ogólne"), catalogueItems, this);
    // Same items as the previous menu under a different accelerator letter; the two never show
    // together.
    QMenu* cataloguesFirma = menu(QStringLiteral("Katalogi &ogólne"), catalogueItems, this);
    QMenu* help = menu(QStringLiteral("Pomo&c"), {HelpItem, QuestionsItem, nullptr, MailItem, NewsItem, nullptr, userData}, this);

    // Checked from the start, so the dashboard shows whenever a company is open until the user
    // turns it off.
    DashboardItem = action("&Tabela sum miesięcznych", this);
    DashboardItem->setCheckable(true);
    DashboardItem->setChecked(true);
    CompanyDataItem = action("Informacje o &firmie", this);
    ContractorsItem = action("Katalog &kontrahentów", this, 51000);
    EventsItem = action("Katalog &zdarzeń gospodarczych", this);
    RegisterCatalogueItem = action("Katalog rejestrów &VAT", this);
    QAction* ownersItem = action("Informacje o &właścicielach", this);
    connect(ownersItem, &QAction::triggered, this, [this] { incometax::ui::TSpolka(program_, this).exec(); });
    ProductsItem = action("Katalog towarów/&usług", this, 70200);
    PhrasesItem = action("For&mułki do faktur", this, 70100);
    InvoicingParametersItem = action("Parametry fakturowania", this, 70500);
    VehiclesItem = action("Ewidencja &pojazdów", this);
    RoutesItem = action("T&rasy przejazdów", this);
    QMenu* company = menu(QStringLiteral("Dane fi&rmy"),
                          {ContractorsItem, EventsItem,
                           RegisterCatalogueItem, nullptr, DashboardItem, nullptr, CompanyDataItem,
                           ownersItem, nullptr, VehiclesItem, RoutesItem, nullptr, ProductsItem, PhrasesItem,
                           InvoicingParametersItem},
                          this);
    LedgerItem = action("Księgowanie do &Księgi PiR", this);
    SalesRegisterItem = action("Księgowanie do rejestru &sprzedaży VAT", this);
    PurchaseRegisterItem = action("Księgowanie do rejestru &zakupów VAT", this);
    // The order here must follow ledger::LedgerPrintout values 0 to 4, since the loop below casts
    // each index to that enum.
    LedgerPrintoutItems = {action("Zestawienie tradycyjne (strony lewe)", this),
                           action("Zestawienie tradycyjne (strony prawe)", this), action("Zestawienie dwuwierszowe", this),
                           action("Zestawienie skrócone", this), action("Zestawienie sum miesięcznych", this)};
    SalesPrintoutItem = action("Zestawienie dokumentów", this);
    PurchaseVat7PrintoutItem = action("Zestawienie dokumentów wg VAT-7", this);
    PurchaseRatesPrintoutItem = action("Zestawienie dokumentów wg stawek", this);
    QMenu* basic = menu(QStringLiteral("&Ewidencje podstawowe"),
                        {LedgerItem, LedgerPrintoutItems[0], LedgerPrintoutItems[1], LedgerPrintoutItems[2],
                         LedgerPrintoutItems[3], LedgerPrintoutItems[4], nullptr,
                         SalesRegisterItem, SalesPrintoutItem,
                         nullptr, PurchaseRegisterItem,
                         PurchaseVat7PrintoutItem, PurchaseRatesPrintoutItem},
                        this);
    TripsItem = action("Przebiegi pojazdów", this);
    VehicleCostsItem = action("Wydatki do rozliczenia", this);
    VehicleSettlementItem = action("Rozliczenie pojazdów", this);
    QMenu* vehicles = menu(QStringLiteral("Poja&zdy"), {TripsItem, VehicleCostsItem, VehicleSettlementItem}, this);
    TransfersItem = action("Prze&lewy", this);
    QMenu* additional = menu(QStringLiteral("Ewidencje &dodatkowe"), {TransfersItem}, this);
    // The submenu's own action carries a number in data like the actions made by action().
    additional->menuAction()->setData(70000);
    additional->addMenu(vehicles);
    InvoicesItem = action("&Faktury", this, 70400);
    additional->addAction(InvoicesItem);
    QAction* incomeTaxInformation = action("O podatku &dochodowym", this);
    connect(incomeTaxInformation, &QAction::triggered, this, &TMainForm::showIncomeTaxInformation);
    VatInformationItem = action("O podatku &VAT", this);
    QMenu* information = menu(QStringLiteral("&Informacje"),
                              {incomeTaxInformation, VatInformationItem}, this);

    // The monthly-sum correction is reached only from the main window: its shortcut is the
    // window's own and works while this window is the active one.
    CorrectionItem = action("Korekta sum miesiecznych", this);
    // Ctrl+Shift+F12; the action has to be added to the window itself for the shortcut to work,
    // because a menu that is not on the bar gives no shortcut.
    CorrectionItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    CorrectionItem->setShortcutContext(Qt::WindowShortcut);
    addAction(CorrectionItem);
    SerwisMenu = menu(QStringLiteral("Serwis"), {CorrectionItem}, this);
    connect(CorrectionItem, &QAction::triggered, this, &TMainForm::correctMonthSums);

    // The menus stay owned by this window, so showMenuBar can take them off the bar and put the
    // same objects back later; help belongs to both sets.
    noCompanyMenus_ = {PlikiMenu, catalogues, help};
    companyMenus_ = {PlikiFirmaMenu, cataloguesFirma, company, basic, additional, information, help};

    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpen);
    connect(FileCloseItem, &QAction::triggered, this, &TMainForm::FileClose);
    // Goes through closeEvent and its table disconnects, unlike the tool bar's "Zakończ".
    connect(FileExitItem, &QAction::triggered, this, &TMainForm::close);
    connect(ParametersItem, &QAction::triggered, this, [this] {
        TFoParam parameters(program_, this);
        parameters.exec();
        AktujEkran(); // the working year and the VAT threshold may have changed
    });
    connect(TaxOfficesItem, &QAction::triggered, this, [this] {
        catalogues::ui::TUrzedy offices(program_, this);
        offices.exec();
    });
    connect(RegistrationItem, &QAction::triggered, this, [this] {
        catalogues::ui::TOrgany bodies(program_, this);
        bodies.exec();
    });
    connect(CompanyDataItem, &QAction::triggered, this, &TMainForm::showCompanyData);
    connect(LedgerItem, &QAction::triggered, this, &TMainForm::showLedger);
    connect(SpeedItem1, &QAction::triggered, this, &TMainForm::showLedger);
    connect(SalesRegisterItem, &QAction::triggered, this, &TMainForm::showSalesRegister);
    connect(SpeedItem2, &QAction::triggered, this, &TMainForm::showSalesRegister);
    connect(PurchaseRegisterItem, &QAction::triggered, this, &TMainForm::showPurchaseRegister);
    connect(SpeedItem3, &QAction::triggered, this, &TMainForm::showPurchaseRegister);
    connect(VehiclesItem, &QAction::triggered, this, [this] {
        vehicles::ui::TFoPojazdy list(program_, this);
        list.exec();
    });
    connect(RoutesItem, &QAction::triggered, this, [this] {
        vehicles::ui::TFoTrasy list(program_, this);
        list.exec();
    });
    connect(mileageRates, &QAction::triggered, this, [this] {
        vehicles::ui::TTabPoj rates(program_, this);
        rates.exec();
    });
    connect(TransfersItem, &QAction::triggered, this, [this] {
        // Tree entries and the tool bar trigger this same action, so this one check guards all
        // three paths.
        if (program_.state().CompanyOpen)
            transfers::ui::TFoPrzelewy::open(program_, this);
    });
    connect(SpeedItem12, &QAction::triggered, TransfersItem, &QAction::trigger);
    connect(TripsItem, &QAction::triggered, this, [this] {
        if (program_.state().CompanyOpen)
            vehicles::ui::TFoPrzejazdy::open(program_, this);
    });
    connect(VehicleCostsItem, &QAction::triggered, this, [this] {
        if (program_.state().CompanyOpen)
            vehicles::ui::TFoPojazdyDok::open(program_, this);
    });
    connect(VehicleSettlementItem, &QAction::triggered, this, [this] {
        if (program_.state().CompanyOpen)
            vehicles::ui::TParQRPojazdy::open(program_, std::nullopt, vehicles::VehicleStatement::Settlement,
                                              program_.state().CurrentMonth - 1, this);
    });
    connect(SalesPrintoutItem, &QAction::triggered, this,
            [this] { showSalesPrintouts(program_.state().CurrentMonth - 1); });
    connect(PurchaseVat7PrintoutItem, &QAction::triggered, this, [this] {
        showPurchasePrintouts(registers::ui::PurchaseLayout::Vat7, program_.state().CurrentMonth - 1);
    });
    connect(PurchaseRatesPrintoutItem, &QAction::triggered, this, [this] {
        showPurchasePrintouts(registers::ui::PurchaseLayout::ByRates, program_.state().CurrentMonth - 1);
    });
    connect(VatInformationItem, &QAction::triggered, this, &TMainForm::showVatInformation);
    connect(InvoicesItem, &QAction::triggered, this, &TMainForm::showInvoices);
    connect(SpeedItem4, &QAction::triggered, this, &TMainForm::showInvoices);
    connect(SpeedItem14, &QAction::triggered, this, &TMainForm::showVatInformation);
    connect(SpeedItem13, &QAction::triggered, this, &TMainForm::showIncomeTaxInformation);
    // choice is captured by value, so each of the five items keeps its own printout kind.
    for (int choice = 0; choice < 5; ++choice)
        connect(LedgerPrintoutItems[choice], &QAction::triggered, this, [this, choice] {
            showLedgerPrintouts(static_cast<ledger::LedgerPrintout>(choice), program_.state().CurrentMonth - 1);
        });
    connect(SpeedButton1, &QAction::triggered, this, &TMainForm::showCompanyData);
    connect(HelpItem, &QAction::triggered, this, &TMainForm::showHelp);
    connect(QuestionsItem, &QAction::triggered, this, [this] { showHelpTopic(60000); });
    auto* contextHelp = new QAction(this);
    // The platform's help key (F1 on most systems) opens a fixed topic page, falling back to the
    // help index when that page is missing.
    contextHelp->setShortcut(QKeySequence::HelpContents);
    addAction(contextHelp);
    connect(contextHelp, &QAction::triggered, this, [this] { showHelpTopic(10120); });

    // One lambda serves both the tool bar button and the menu item.
    const auto showContractors = [this] {
        catalogues::ui::TKontrah contractors(program_, this);
        contractors.exec();
    };
    connect(SpeedItem8, &QAction::triggered, this, showContractors);
    connect(ContractorsItem, &QAction::triggered, this, showContractors);
    connect(EventsItem, &QAction::triggered, this, [this] {
        ledger::ui::TZdarzenia events(program_, this);
        // Tells the events catalogue it was opened from the ledger side.
        events.setCallerContext(ledger::LedgerContext);
        events.exec();
    });
    connect(ProductsItem, &QAction::triggered, this, [this] {
        invoices::ui::TFoAsort products(program_, this);
        products.exec();
    });
    connect(PhrasesItem, &QAction::triggered, this, [this] {
        invoices::ui::TFoFormulki phrases(program_, this);
        phrases.exec();
    });
    connect(InvoicingParametersItem, &QAction::triggered, this, [this] {
        // Takes only the company folder, not the whole program object.
        invoices::ui::TFoParamFakt parameters(program_.state().CompanyFolder, this);
        parameters.exec();
    });
    // The menu reopens the catalogue on the side it showed last.
    connect(RegisterCatalogueItem, &QAction::triggered, this, [this] {
        registers::ui::TKatRej catalogue(program_, this);
        catalogue.exec();
    });
    // Backups and the maintenance of the tables.
    connect(BackupsItem, &QAction::triggered, this, [this] {
        backup::ui::TFoArch backups(program_, this);
        backups.exec();
    });
    connect(IndexProgramItem, &QAction::triggered, this, [this] {
        backup::ui::TIndeks indexing(program_, backup::ReindexMode::ProgramTables, this);
        indexing.exec();
    });
    connect(IndexCompanyItem, &QAction::triggered, this, [this] {
        backup::ui::TIndeks indexing(program_, backup::ReindexMode::CompanyTables, this);
        indexing.exec();
    });
    connect(DeleteYearItem, &QAction::triggered, this, [this] {
        backup::ui::TFoKasujObroty turnover(program_, this);
        turnover.exec();
        AktujEkran(); // the dashboard of the emptied year
    });
}

void TMainForm::buildStatusBar()
{
    // Minimum widths in pixels; panel 0 also gets stretch 1 below and takes whatever width is
    // left.
    const int widths[7] = {220, 70, 70, 60, 160, 130, 50};
    for (int i = 0; i < 7; ++i) {
        StatusPanels[i] = new QLabel(this);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusPanels[i]->setAutoFillBackground(true);
        statusBar()->addWidget(StatusPanels[i], i == 0 ? 1 : 0);
    }
    // A named alias for the first panel.
    StatusPanel0 = StatusPanels[0];
}

QList<QMenu*> TMainForm::shownMenus() const
{
    QList<QMenu*> menus;
    // Only entries with a submenu count, so the result lists the menus in the order the bar shows
    // them.
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            menus << a->menu();
    return menus;
}

void TMainForm::showMenuBar(const QList<QMenu*>& menus)
{
    // Empties the bar; the menus survive because the window owns them.
    menuBar()->clear();
    for (QMenu* m : menus)
        menuBar()->addMenu(m);
}

void TMainForm::FileOpen()
{
    TFoFirma catalogue(program_, this); // shows its own errors
    // Cancelling the catalogue leaves the window in whatever state it was in.
    if (catalogue.exec() != QDialog::Accepted)
        return;
    showCompanyState();
}

void TMainForm::FileClose()
{
    // The switch happens through the callback set in the constructor, so a company deleted in the
    // catalogue and a close from the menu take the same path.
    program_.closeCompany(); // tells companyClosed, which switches the window
}

void TMainForm::showCompanyState()
{
    // Done on every switch, including from one company to another, so no window keeps working on
    // the previous company's tables.
    hideCompanyWindows();
    ComboBox1->setEnabled(true);
    showMenuBar(companyMenus_);
    for (QAction* button : companyButtons_)
        button->setEnabled(true);
    PageControl->setVisible(true);
    PageControl->setEnabled(true);
    Dashboard->setVisible(DashboardItem->isChecked());
    try {
        // Without the blocker the index change would run ComboBox1Change, and AktujEkran would run
        // twice; CurrentMonth is therefore set by hand on the next line.
        const QSignalBlocker quiet(ComboBox1); // the screen is recomputed once, below
        // AktujMiescur gives a 1-based month taken from the booked documents, e.g. 5 selects index
        // 4. If it throws, the index and CurrentMonth stay as they were.
        ComboBox1->setCurrentIndex(AktujMiescur() - 1);
        program_.state().CurrentMonth = ComboBox1->currentIndex() + 1;
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), QString::fromUtf8(e.what()));
    }
    AktujEkran();
    update();
}

void TMainForm::showNoCompanyState()
{
    hideCompanyWindows();
    AktujStatus();
    showMenuBar(noCompanyMenus_);
    ComboBox1->setEnabled(false);
    // Not re-enabled on opening a company: AktujEkran decides it by comparing months.
    SpeedButton5->setEnabled(false);
    for (QAction* button : companyButtons_)
        button->setEnabled(false);
    PageControl->setVisible(false);
    PageControl->setEnabled(false);
    Dashboard->setVisible(false);
    update();
}

void TMainForm::ComboBox1Change(int index)
{
    // -1 comes when the combo box is cleared and has no month to store.
    if (index < 0)
        return;
    program_.state().CurrentMonth = index + 1;
    AktujEkran();
}

void TMainForm::SpeedButton5Click()
{
    try {
        // setCurrentIndex signals only when the index actually changes, so the AktujEkran below is
        // needed when the month was already right; when it changes, the screen is recomputed
        // twice.
        ComboBox1->setCurrentIndex(AktujMiescur() - 1); // a change recomputes the screen
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), QString::fromUtf8(e.what()));
    }
    AktujEkran();
}

int TMainForm::AktujMiescur()
{
    // Computed from the tables of the open company for the working year; may throw
    // store::StoreError, which every caller catches.
    return shell::AktujMiescur(program_.tables(), program_.state().WorkingYear);
}

void TMainForm::AktujEkran()
{
    ProgramState& state = program_.state();
    // Without an open company no figures are computed; only the status panels are refreshed.
    if (state.CompanyOpen) {
        SpeedItem4->setEnabled(true);
        SpeedItem12->setEnabled(true);
        try {
            // The month button lights up only when the selected month differs from the one the
            // documents point to; if AktujMiescur throws, the button keeps its old state and the
            // figures are skipped.
            SpeedButton5->setEnabled(AktujMiescur() != state.CurrentMonth);
            figures_ = shell::AktujTabela(program_.tables());
            Dashboard->AktujTabela(figures_, state.CurrentMonth);
            // Clearing the remembered text lets the same error show again once it recurs after a
            // success; two failures in a row with the same text show one message.
            lastError_.clear();
        } catch (const store::StoreError& e) {
            figures_ = {}; // nothing of another company's figures stays on the screen
            Dashboard->AktujTabela(figures_, state.CurrentMonth);
            // Shown once: the window recomputes on every activation, also after the message.
            const QString text = QString::fromUtf8(e.what());
            if (text != lastError_) {
                lastError_ = text;
                messages().error(this, QStringLiteral("Błąd"), text);
            }
        }
    }
    AktujStatus();
}

void TMainForm::setPanel(int panel, const QString& text, const QString& background)
{
    // panel must be 0 to 6, the indices of StatusPanels.
    QLabel* label = StatusPanels[panel];
    label->setText(text);
    label->setStyleSheet(background.isEmpty() ? QString()
                                              : QStringLiteral("QLabel { background-color: %1; color: black; }").arg(background));
}

void TMainForm::AktujStatus()
{
    ProgramState& state = program_.state();
    if (state.CompanyOpen) {
        // Fills the state's status texts from the figures last computed by AktujEkran, so calling
        // this alone does not reread the tables.
        fillCompanyStatusTexts(program_, figures_);
        setPanel(0, state.CompanySymbol);
    } else {
        // All texts are reset so nothing of the closed company stays in the panels.
        state.CompanyDescription = NoCompanyOpenText;
        state.LedgerKindText.clear();
        state.VatStatusText.clear();
        state.OwnerKindText.clear();
        state.ActivityKindText.clear();
        setPanel(0, state.CompanyDescription);
    }
    setPanel(1, state.LedgerKindText);
    // Red only for the exact text "płać VAT"; any other VAT status has the default background.
    setPanel(2, state.VatStatusText, state.VatStatusText == QStringLiteral("płać VAT") ? QStringLiteral("red") : QString());
    setPanel(3, state.OwnerKindText);
    setPanel(4, state.ActivityKindText);
    if (state.InternetAvailable)
        setPanel(5, QString());
    else
        setPanel(5, QStringLiteral("Internet nieaktywny"), QStringLiteral("yellow"));
    // Shows 100 minus what MemoryLoad returns, so 37 is shown as "63%".
    setPanel(6, QStringLiteral("%1%").arg(100 - MemoryLoad()));
}

void TMainForm::showCompanyData()
{
    TFoFirmaParam companyData(program_, this);
    // AktujStatus, not AktujEkran: the dialog's changes reach the panels without the figures being
    // recomputed.
    connect(&companyData, &TFoFirmaParam::closed, this, &TMainForm::AktujStatus);
    companyData.exec();
}

QString TMainForm::helpFilePath() const
{
    return program_.ProgramFolder() + QStringLiteral("/pomoc/index.html");
}

void TMainForm::showHelp()
{
    // The index page must exist; otherwise the user is told its expected path and nothing is
    // opened.
    if (!QFileInfo::exists(helpFilePath())) {
        messages().information(this, QStringLiteral("Pomoc"),
                               QStringLiteral("Pomoc programu nie jest zainstalowana (brak pliku %1).").arg(helpFilePath()));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(helpFilePath()));
}

void TMainForm::showHelpTopic(int topic)
{
    // Topic 60000 gives "<program folder>/pomoc/60000.html"; a missing page falls back to the
    // index page.
    const QString page = program_.ProgramFolder() + QStringLiteral("/pomoc/%1.html").arg(topic);
    if (QFileInfo::exists(page))
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    else
        showHelp();
}

void TMainForm::hideCompanyWindows()
{
    // Their views of the tables belong to the company that was open.
    for (QWidget* w : std::initializer_list<QWidget*>{Ksiega, Rejs, Rejz, InfoDoch, InfoVat})
        if (w)
            w->hide();
    // Unlike the windows above, which are only hidden and kept for reuse, these close their
    // current instance, if any.
    ledger::ui::TParQRKsiega::closeCurrent();
    registers::ui::TParQRRejs::closeCurrent();
    registers::ui::TParQRRejz::closeCurrent();
    vat::ui::TParQRVAT76::closeCurrent();
    vehicles::ui::TFoPrzejazdy::closeCurrent();
    vehicles::ui::TFoPojazdyDok::closeCurrent();
    vehicles::ui::TParQRPojazdy::closeCurrent();
    invoices::ui::TFoFakt::closeCurrent();
    invoices::ui::TParQRFakt::closeCurrent();
    transfers::ui::TFoPrzelewy::closeCurrent();
}

namespace {

// Showing alone would leave an already open window behind others; raising and activating brings it
// to the front.
void bringUp(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void TMainForm::showIncomeTaxInformation()
{
    if (!program_.state().CompanyOpen)
        return;
    // Created on first use and parented to this window; later calls reuse the same object.
    if (!InfoDoch)
        InfoDoch = new incometax::ui::TInfoDoch(program_, this);
    bringUp(InfoDoch);
}

void TMainForm::showLedger()
{
    if (!program_.state().CompanyOpen)
        return;
    // The navigation callbacks are set only once, when the window is made, and let the ledger jump
    // to either register or open its printouts.
    if (!Ksiega) {
        Ksiega = new ledger::ui::TKsiega(program_, this);
        Ksiega->showSalesRegister = [this] { showSalesRegister(); };
        Ksiega->showPurchaseRegister = [this] { showPurchaseRegister(); };
        // nullopt passes no printout kind; the month comes from the ledger window.
        Ksiega->showPrintouts = [this](int month) { showLedgerPrintouts(std::nullopt, month); };
    }
    bringUp(Ksiega);
}

void TMainForm::showSalesRegister()
{
    if (!program_.state().CompanyOpen)
        return;
    if (!Rejs) {
        Rejs = new registers::ui::TRejs(program_, this);
        Rejs->showLedger = [this] { showLedger(); };
        // From the sales register the other register is purchases; TRejz wires the reverse.
        Rejs->showOtherRegister = [this] { showPurchaseRegister(); };
        Rejs->showPrintouts = [this](int month) { showSalesPrintouts(month); };
    }
    bringUp(Rejs);
}

void TMainForm::showPurchaseRegister()
{
    if (!program_.state().CompanyOpen)
        return;
    if (!Rejz) {
        Rejz = new registers::ui::TRejz(program_, this);
        Rejz->showLedger = [this] { showLedger(); };
        Rejz->showOtherRegister = [this] { showSalesRegister(); };
        Rejz->showPrintouts = [this](int month) { showPurchasePrintouts(std::nullopt, month); };
    }
    bringUp(Rejz);
}

void TMainForm::showLedgerPrintouts(std::optional<ledger::LedgerPrintout> printout, int monthIndex)
{
    if (!program_.state().CompanyOpen)
        return;
    ledger::ui::TParQRKsiega::open(program_, monthIndex, printout, this);
}

void TMainForm::showSalesPrintouts(int monthIndex)
{
    if (!program_.state().CompanyOpen)
        return;
    registers::ui::TParQRRejs::open(program_, monthIndex, this);
}

void TMainForm::showPurchasePrintouts(std::optional<registers::ui::PurchaseLayout> layout, int monthIndex)
{
    if (!program_.state().CompanyOpen)
        return;
    registers::ui::TParQRRejz::open(program_, monthIndex, layout, this);
}

void TMainForm::showVatInformation()
{
    if (!program_.state().CompanyOpen)
        return;
    if (!InfoVat)
        InfoVat = new vat::ui::TInfoVAT(program_, this);
    // The VAT window is brought up by its own present() rather than bringUp.
    InfoVat->present();
}

void TMainForm::showInvoices()
{
    if (!program_.state().CompanyOpen)
        return;
    invoices::ui::TFoFakt::open(program_, this);
}

void TMainForm::correctMonthSums()
{
    // The window shortcut can fire while a dialog of this window is active, so the window must be
    // the active one, and a company must be open.
    if (!isActiveWindow() || !program_.state().CompanyOpen)
        return;
    // Takes the 1-based CurrentMonth, while the printout dialogs take the 0-based index.
    ledger::ui::TFoKorektaSumMC correction(program_, program_.state().CurrentMonth, this);
    correction.exec();
    AktujEkran();
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Every return to this window recomputes the screen, so changes made in other windows show at
    // once; this is why AktujEkran shows a repeated error only once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        AktujEkran();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Disconnects three table aliases before the window closes; "Zakończ" on the tool bar quits
    // without passing through here.
    program_.tables().disconnect(store::Alias::RORODIROFIRMA);
    program_.tables().disconnect(store::Alias::RORODIRO);
    program_.tables().disconnect(store::Alias::RORODIROPUSTE);
    event->accept();
}

} // namespace mainwindow
