#pragma once
// The main window "Kalvox-Księga": the speed bar with the company choice and the month box, the
// menu bar of the current state (no company open, or a company open) and the status bar.

#include <QList>
#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;

namespace shell {
class Program;
}

namespace shell::ui {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Program& program, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The speed bar.
    QToolBar* SpeedBar;
    QAction* SymbolFir;    // "&Wybierz firmę"
    QComboBox* ComboBox1;  // the month box
    QAction* SpeedItem11;  // "Zakończ"

    // Menu items; an item that appears in both menu bars is one action.
    QAction* FileOpenItem;  // "&Otwarcie firmy..."
    QAction* FileCloseItem; // "&Zamknięcie firmy", company bar only
    QAction* FileExitItem;  // "&Wyjście"
    // The menus of the two menu bars.
    QMenu* PlikiMenu;      // "&Pliki" while no company is open
    QMenu* PlikiFirmaMenu; // "&Pliki" while a company is open

    // The status bar.
    QLabel* StatusPanel0; // the open company's symbol, or that none is open

    // The menus of the bar being shown.
    QList<QMenu*> shownMenus() const;

    void FileOpen();  // the company catalogue; on OK the chosen company is worked on
    void FileClose(); // "&Zamknięcie firmy"
    void AktujEkran();
    void AktujStatus();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ComboBox1Change(int index);
    void showCompanyState();
    void showNoCompanyState();
    void showMenuBar(const QList<QMenu*>& menus);

    Program& program_;
    QList<QMenu*> noCompanyMenus_, companyMenus_;
};

} // namespace shell::ui
