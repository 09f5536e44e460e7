#pragma once
// The main window "Kalvox-Księga": the speed bar with the company choice, the month box and the
// buttons of the records, the four navigation trees, the monthly dashboard, the menu bar of the
// current state (no company open, or a company open) and the seven-panel status bar.

#include "ledger/ledger_printouts.h"
#include "shell/dashboard.h"

#include <QList>
#include <QMainWindow>

#include <array>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {
class Program;
}

namespace shell::ui {
class TDashboardPanel;
}

namespace ledger::ui {
class TKsiega;
}

namespace registers::ui {
class TRejs;
class TRejz;
enum class PurchaseLayout;
}

namespace vat::ui {
class TInfoVAT;
}

namespace incometax::ui {
class TInfoDoch;
}

namespace mainwindow {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(shell::Program& program, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The speed bar.
    QToolBar* SpeedBar;
    QAction* SymbolFir;    // "&Wybierz firmę"
    QAction* SpeedButton1; // the company's data
    QComboBox* ComboBox1;  // the month box
    QAction* SpeedButton5; // the month the documents suggest
    QAction* SpeedItem1;   // "&Księga"
    QAction* SpeedItem2;   // "&Sprzedaż"
    QAction* SpeedItem3;   // "&Zakupy"
    QAction* SpeedItem4;   // "&Faktury"
    QAction* SpeedItem12;  // "Przelew&y"
    QAction* SpeedItem8;   // "Kontra&henci"
    QAction* SpeedItem13;  // "Info o PI&T"
    QAction* SpeedItem14;  // "Info o &VAT"
    QAction* SpeedItem11;  // "Zakończ"

    // The navigation pages "Ksiega", "Rejestry VAT", "Informacje", "Ewidencje dodatkowe".
    QTabWidget* PageControl;
    std::array<QTreeWidget*, 4> Trees{};

    shell::ui::TDashboardPanel* Dashboard;

    // Menu items; an item that appears in both menu bars is one action.
    QAction* FileOpenItem;      // "&Otwarcie firmy..."
    QAction* FileCloseItem;     // "&Zamknięcie firmy", company bar only
    QAction* ParametersItem;    // "&Parametry programu"
    QAction* BackupsItem;       // "&Kopie bezpieczeństwa"
    QAction* IndexProgramItem;  // "&Indeksowanie"
    QAction* IndexCompanyItem;  // "&Indeksowanie zbiorów"
    QAction* DeleteYearItem;    // "&Kasowanie obrotów roku"
    QAction* FileExitItem;      // "&Wyjście"
    QAction* TaxOfficesItem;    // "&Urzędy skarbowe"
    QAction* RegistrationItem;  // "&Organy rejestrowe"
    QAction* LumpSumTableItem;  // "Tabela podatku &zryczałtowanego", hidden
    QAction* DashboardItem;     // "&Tabela sum miesięcznych", a check item
    QAction* CompanyDataItem;   // "Informacje o &firmie"
    QAction* ContractorsItem;   // "Katalog &kontrahentów"
    QAction* EventsItem;        // "Katalog &zdarzeń gospodarczych"
    QAction* RegisterCatalogueItem; // "Katalog rejestrów &VAT"
    QAction* ProductsItem;      // "Katalog towarów/&usług"
    QAction* PhrasesItem;       // "For&mułki do faktur"
    QAction* InvoicingParametersItem; // "Parametry fakturowania"
    QAction* HelpItem;          // "Pomoc"
    QAction* QuestionsItem;     // "Pytania i odpowiedzi"
    QAction* MailItem;          // "&Wyślij e-mail do producenta"
    QAction* NewsItem;          // "&Nowości (WWW)"
    QAction* CorrectionItem;    // "Korekta sum miesiecznych", Ctrl+Shift+F12, main window only
    QAction* TransfersItem;     // "Prze&lewy"
    QAction* LedgerItem;        // "Księgowanie do &Księgi PiR"
    QAction* SalesRegisterItem;    // "Księgowanie do rejestru &sprzedaży VAT"
    QAction* PurchaseRegisterItem; // "Księgowanie do rejestru &zakupów VAT"
    // "Zestawienie tradycyjne (strony lewe)", "… (strony prawe)", "Zestawienie dwuwierszowe",
    // "Zestawienie skrócone", "Zestawienie sum miesięcznych": the ledger printouts in their order.
    std::array<QAction*, 5> LedgerPrintoutItems{};
    QAction* SalesPrintoutItem;         // "Zestawienie dokumentów" (sales register)
    QAction* PurchaseVat7PrintoutItem;  // "Zestawienie dokumentów wg VAT-7"
    QAction* PurchaseRatesPrintoutItem; // "Zestawienie dokumentów wg stawek"
    QAction* VatInformationItem;        // "O podatku &VAT"
    QAction* InvoicesItem;              // "&Faktury" of "Ewidencje dodatkowe"
    QAction* VehiclesItem;          // "Ewidencja &pojazdów"
    QAction* RoutesItem;            // "T&rasy przejazdów"
    QAction* TripsItem;             // "Przebiegi pojazdów"
    QAction* VehicleCostsItem;      // "Wydatki do rozliczenia"
    QAction* VehicleSettlementItem; // "Rozliczenie pojazdów"
    // The menus of the two menu bars.
    QMenu* PlikiMenu;      // "&Pliki" while no company is open
    QMenu* PlikiFirmaMenu; // "&Pliki" while a company is open
    QMenu* SerwisMenu;     // "Serwis", never on the menu bar

    // The status bar.
    std::array<QLabel*, 7> StatusPanels{};
    QLabel* StatusPanel0; // the open company's symbol, or that none is open

    // The menus of the bar being shown.
    QList<QMenu*> shownMenus() const;
    // A tree node's position in its fully expanded tree, counting from 0.
    static int nodePosition(QTreeWidgetItem* item);

    void FileOpen();  // the company catalogue; on OK the chosen company is worked on
    void FileClose(); // "&Zamknięcie firmy"
    int AktujMiescur();
    void AktujEkran();
    void AktujStatus();

    // The help file of the program folder, shown in the system's browser.
    QString helpFilePath() const;
    void showHelp();
    // "Parametry firmy" of the open company; the status bar follows when it closes.
    void showCompanyData();
    // A help topic ("pomoc/<topic>.html"), or the contents when the topic has no page.
    void showHelpTopic(int topic);
    // The ledger browser on the current month: one window, shown again when asked again.
    void showLedger();
    ledger::ui::TKsiega* Ksiega = nullptr; // created on first use, then kept
    // The sales and purchase register browsers on the current month, likewise.
    void showSalesRegister();
    void showPurchaseRegister();
    registers::ui::TRejs* Rejs = nullptr;
    registers::ui::TRejz* Rejz = nullptr;
    // The income-tax information screen: one window, shown without blocking.
    void showIncomeTaxInformation();
    incometax::ui::TInfoDoch* InfoDoch = nullptr;
    // The ledger's print parameters on the month `monthIndex` (0 = January), with the printout
    // chosen when one is given; one dialog, shown without blocking.
    void showLedgerPrintouts(std::optional<ledger::LedgerPrintout> printout, int monthIndex);
    // The registers' print parameters on the month `monthIndex`, the purchase layout chosen when
    // one is given; one dialog of each, shown without blocking.
    void showSalesPrintouts(int monthIndex);
    void showPurchasePrintouts(std::optional<registers::ui::PurchaseLayout> layout, int monthIndex);
    // The VAT information screen on the current month: one window, kept for the whole run.
    void showVatInformation();
    // The invoice list, made when none is open.
    void showInvoices();
    vat::ui::TInfoVAT* InfoVat = nullptr;
    // "Korekta sum miesiecznych": the sums of the current month corrected by hand, then the
    // screen recomputed; only while this window is the active one and a company is open.
    void correctMonthSums();

signals:
    // A tree node was double-clicked: its page and position in the fully expanded tree.
    void nodeChosen(int page, int position);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void hideCompanyWindows();
    void buildSpeedBar();
    void buildTrees();
    void buildMenus();
    void buildStatusBar();
    void ComboBox1Change(int index);
    void SpeedButton5Click();
    void showCompanyState();
    void showNoCompanyState();
    void showMenuBar(const QList<QMenu*>& menus);
    void setPanel(int panel, const QString& text, const QString& background = QString());

    shell::Program& program_;
    QList<QMenu*> noCompanyMenus_, companyMenus_;
    QList<QAction*> companyButtons_; // enabled only while a company is open
    shell::DashboardFigures figures_;       // of the open company, as last computed
    QString lastError_;              // the last failure shown, so activation does not repeat it
};

} // namespace mainwindow
