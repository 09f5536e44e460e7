/*
 * Builds the main window and switches it between two states, no company open and a company open,
 * by putting one of two prepared menu lists on the menu bar and enabling or disabling the month
 * box. FileOpen runs the company catalogue and moves to the company state when it is accepted.
 * FileClose asks the program to close the company; the companyClosed callback, set in the
 * constructor and cleared in the destructor, then moves the window back to the no-company state.
 * The month box writes the one-based CurrentMonth into the program state and refreshes the status,
 * which is also refreshed each time the window becomes active again.
 */
#include "shell/ui/main_form.h"

#include "shell/program.h"
#include "shell/ui/fo_firma.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace shell::ui {

namespace {

// Creates an action owned by parent, so it is deleted with the window; the hint becomes the
// tooltip that menus and the speed bar show.
QAction* action(const QString& text, const QString& hint, QObject* parent)
{
    auto* a = new QAction(text, parent);
    a->setToolTip(hint);
    return a;
}

// Adds existing actions without copying them, so one action can sit in several menus and its
// single triggered connection serves every place it appears.
QMenu* menu(const QString& title, const QList<QAction*>& items, QWidget* parent)
{
    auto* m = new QMenu(title, parent);
    m->setToolTipsVisible(true); // menu items show their hints
    for (QAction* item : items)
        m->addAction(item);
    return m;
}

} // namespace

TMainForm::TMainForm(Program& program, QWidget* parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kalvox-Księga"));
    setCentralWidget(new QWidget(this));
    resize(900, 600);

    // SymbolFir and FileOpenItem are separate actions, and both are connected to FileOpen below.
    SymbolFir = action(QStringLiteral("&Wybierz firmę"), QStringLiteral("Wybór firmy z katalogu"), this);
    SpeedItem11 = action(QStringLiteral("Zakończ"), QStringLiteral("Zakończenie pracy programu"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems(program_.lists().MonthNameList);
    ComboBox1->setMaxVisibleItems(12);
    // CurrentMonth is one-based and the box index zero-based, so month 3 selects index 2; this
    // does not call ComboBox1Change because the signal is connected only further down.
    ComboBox1->setCurrentIndex(program_.state().CurrentMonth - 1);

    SpeedBar = new QToolBar(this);
    SpeedBar->setObjectName(QStringLiteral("SpeedBar"));
    SpeedBar->setMovable(false);
    SpeedBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedBar->addAction(SymbolFir);
    SpeedBar->addWidget(ComboBox1);
    SpeedBar->addSeparator();
    SpeedBar->addAction(SpeedItem11);
    addToolBar(SpeedBar);

    FileOpenItem = action(QStringLiteral("&Otwarcie firmy..."),
                          QStringLiteral("Otwarcie firmy istniejącej lub założenie nowej"), this);
    FileCloseItem = action(QStringLiteral("&Zamknięcie firmy"), QStringLiteral("Zamknięcie otwartej firmy"), this);
    FileExitItem = action(QStringLiteral("&Wyjście"), QStringLiteral("Zakończenie pracy aplikacji"), this);
    PlikiMenu = menu(QStringLiteral("&Pliki"), {FileOpenItem, FileExitItem}, this);
    PlikiFirmaMenu = menu(QStringLiteral("&Pliki"), {FileOpenItem, FileCloseItem, FileExitItem}, this);
    // insertSeparator puts a separator before the given action in this menu only, so each menu
    // needs its own call.
    PlikiFirmaMenu->insertSeparator(FileExitItem);
    PlikiMenu->insertSeparator(FileExitItem);
    // Each state keeps its own list of menus; showMenuBar puts a list on the bar, and shownMenus
    // reads the bar back.
    noCompanyMenus_ = {PlikiMenu};
    companyMenus_ = {PlikiFirmaMenu};

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusPanel0->setMinimumWidth(220);
    statusBar()->addWidget(StatusPanel0);

    connect(SymbolFir, &QAction::triggered, this, &TMainForm::FileOpen);
    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpen);
    connect(FileCloseItem, &QAction::triggered, this, &TMainForm::FileClose);
    connect(FileExitItem, &QAction::triggered, this, &TMainForm::close);
    // "Zakończ" ends the program at once, without the closing steps of the window.
    connect(SpeedItem11, &QAction::triggered, qApp, &QCoreApplication::quit);
    // Connected only after the initial index is set, so building the window neither writes
    // CurrentMonth nor refreshes the screen through this slot.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::ComboBox1Change);

    // Deleting a company in the catalogue closes the open one; the window follows.
    program_.companyClosed = [this] { showNoCompanyState(); };

    // Until this call the menu bar is empty and the status panel has no text; the chosen state
    // fills both.
    if (program_.state().CompanyOpen)
        showCompanyState();
    else
        showNoCompanyState();
}

TMainForm::~TMainForm()
{
    // Clearing the callback keeps a later company close from calling into a destroyed window.
    program_.companyClosed = nullptr;
}

QList<QMenu*> TMainForm::shownMenus() const
{
    QList<QMenu*> menus;
    // Only bar actions that carry a menu are counted, so a separator or a plain action on the bar
    // would be skipped.
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            menus << a->menu();
    return menus;
}

void TMainForm::showMenuBar(const QList<QMenu*>& menus)
{
    // The menus have the window as parent, so they can be put back on the bar when the state
    // changes again.
    menuBar()->clear();
    for (QMenu* m : menus)
        menuBar()->addMenu(m);
}

void TMainForm::FileOpen()
{
    // Runs modally; a cancelled catalogue leaves the window in the state it was in.
    TFoFirma catalogue(program_, this); // shows its own errors
    if (catalogue.exec() != QDialog::Accepted)
        return;
    showCompanyState();
}

void TMainForm::FileClose()
{
    program_.closeCompany(); // tells companyClosed, which switches the window
}

void TMainForm::showCompanyState()
{
    // setCurrentIndex below emits currentIndexChanged only when the index really changes, and
    // ComboBox1Change then refreshes once before the AktujEkran call here.
    ComboBox1->setEnabled(true);
    showMenuBar(companyMenus_);
    // The catalogue has set the month to January; the month suggested by the company's
    // documents replaces it once the ledger and the registers are kept.
    ComboBox1->setCurrentIndex(program_.state().CurrentMonth - 1);
    AktujEkran();
    update();
}

void TMainForm::showNoCompanyState()
{
    // With CompanyOpen false, AktujStatus takes its no-company branch and resets the company texts
    // of the state before the menus change.
    AktujStatus();
    showMenuBar(noCompanyMenus_);
    ComboBox1->setEnabled(false);
    update();
}

void TMainForm::ComboBox1Change(int index)
{
    // A negative index comes when the box has no current item; CurrentMonth then keeps its value.
    // Index 0 becomes month 1, and index 11 becomes month 12.
    if (index < 0)
        return;
    program_.state().CurrentMonth = index + 1;
    AktujEkran();
}

// Recomputes what depends on the open company and the month; the dashboard's monthly table and
// chart join the status bar here when they exist.
void TMainForm::AktujEkran()
{
    AktujStatus();
}

void TMainForm::AktujStatus()
{
    ProgramState& state = program_.state();
    // With a company open the panel shows only its symbol. Otherwise the description and the four
    // kind and status texts are reset, so nothing from a closed company is left in the state.
    if (state.CompanyOpen) {
        StatusPanel0->setText(state.CompanySymbol);
    } else {
        state.CompanyDescription = NoCompanyOpenText;
        state.LedgerKindText.clear();
        state.VatStatusText.clear();
        state.OwnerKindText.clear();
        state.ActivityKindText.clear();
        StatusPanel0->setText(state.CompanyDescription);
    }
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives both when the window gains focus and when it loses it;
    // isActiveWindow limits the refresh to becoming active, for example when a dialog it opened
    // closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        AktujEkran();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; the three aliases are disconnected whether or not a company is
    // open.
    program_.tables().disconnect(store::Alias::RORODIROFIRMA);
    program_.tables().disconnect(store::Alias::RORODIRO);
    program_.tables().disconnect(store::Alias::RORODIROPUSTE);
    event->accept();
}

} // namespace shell::ui
