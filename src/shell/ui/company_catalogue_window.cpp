/*
 * TFoFirma is the modal window that lists companies and lets the user search for, add, rename,
 * delete and choose one; it also creates a company on activation when the catalogue is empty. The
 * grid reads catalogue_ through a CompanyListModel that reloadGrid refills. A company's symbol and
 * description are edited in a panel below the grid, and modifiedNumFir_ holds that company while
 * the panel is open. Every action first calls postPending, which stores the panel and closes it,
 * or stops the action if the store is refused. attempt turns refusals and store errors into
 * messages and reports whether its step succeeded.
 */
#include "shell/ui/company_catalogue_window.h"

#include "shell/program.h"
#include "shell/ui/company_list_model.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace shell::ui {

namespace {

const QString Caution = QStringLiteral("UWAGA !!!");

QPushButton* button(const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    b->setAutoDefault(false); // Enter in the edit fields must not press a button
    return b;
}


} // namespace

TFoFirma::TFoFirma(Program& program, QWidget* parent)
    : QDialog(parent), program_(program), catalogue_(program), model_(new CompanyListModel(this))
{
    setObjectName(QStringLiteral("FoFirma"));
    setWindowTitle(QStringLiteral("Katalog firm - przeglądanie"));
    setModal(true);

    LabelSzukaj = new QLabel(QStringLiteral("Szukaj firmę"), this);
    EditSzukaj = new QLineEdit(this);
    EditSzukaj->setToolTip(QStringLiteral("Wpisz szukaną firmę"));
    EditSzukaj->setMaxLength(20);
    LabelSzukaj->setBuddy(EditSzukaj);
    ButSzukaj = button(QStringLiteral("Szukaj"), QString(), this);
    ButDopisz = button(QStringLiteral("Dopisanie firmy"), QStringLiteral("Dopisanie firmy"), this);
    ButModyfikuj = button(QStringLiteral("Modyfikacja symbolu i opisu firmy"),
                          QStringLiteral("Modyfikacja symbolu i opisu firmy"), this);
    ButUsun = button(QStringLiteral("Usunięcie firmy"), QStringLiteral("Usunięcie firmy"), this);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    shell::ui::setUpGrid(DBGrid1);
    DBGrid1->setColumnWidth(0, 140);
    // The grid's keys call the same handlers as the buttons, so they too store an open edit first.
    installBrowserKeys(DBGrid1, [this] { ButDopiszClick(); }, [this] { ButModyfikujClick(); }, [this] { ButUsunClick(); });

    PanelEdycji = new QWidget(this);
    DBEditSymbol = new QLineEdit(PanelEdycji);
    DBEditSymbol->setMaxLength(15);
    DBEditSymbol->setValidator(new UpperCaseValidator(DBEditSymbol));
    DBEditOpis = new QLineEdit(PanelEdycji);
    DBEditOpis->setMaxLength(40);
    ButZapamietaj = button(QStringLiteral("Zapamiętaj"), QString(), PanelEdycji);
    ButPozostaw = button(QStringLiteral("Pozostaw bez zmian"), QString(), PanelEdycji);
    auto* editRow = new QHBoxLayout(PanelEdycji);
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->addWidget(DBEditSymbol, 3);
    editRow->addWidget(DBEditOpis, 8);
    editRow->addWidget(ButZapamietaj);
    editRow->addWidget(ButPozostaw);
    // The panel stays hidden until ButModyfikujClick shows it.
    PanelEdycji->hide();

    ButWybierz = button(QStringLiteral("&Wybierz"), QStringLiteral("Wybór wskazanej firmy do pracy"), this);
    ButNieWybieraj = button(QStringLiteral("&Nie wybieraj"), QStringLiteral("Rezygnacja z wyboru firmy"), this);

    auto* toolBar = new QHBoxLayout;
    toolBar->addWidget(LabelSzukaj);
    toolBar->addWidget(EditSzukaj, 1);
    toolBar->addWidget(ButSzukaj);
    toolBar->addSpacing(16);
    toolBar->addWidget(ButDopisz);
    toolBar->addWidget(ButModyfikuj);
    toolBar->addWidget(ButUsun);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ButWybierz);
    bottom->addWidget(ButNieWybieraj);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolBar);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(PanelEdycji);
    layout->addLayout(bottom);
    resize(720, 420);

    connect(ButSzukaj, &QPushButton::clicked, this, &TFoFirma::ButSzukajClick);
    onEnter(EditSzukaj, [this] { ButSzukajClick(); });
    // Enter on the grid chooses the current company, but only when there is one; a double click
    // below does the same.
    onEnter(DBGrid1, [this] {
        if (DBGrid1->currentIndex().isValid())
            ButWybierzClick();
    });
    connect(ButDopisz, &QPushButton::clicked, this, [this] { ButDopiszClick(); });
    connect(ButModyfikuj, &QPushButton::clicked, this, &TFoFirma::ButModyfikujClick);
    connect(ButUsun, &QPushButton::clicked, this, &TFoFirma::ButUsunClick);
    connect(ButZapamietaj, &QPushButton::clicked, this, &TFoFirma::ButZapamietajClick);
    // Return in either edit field stores the panel just as "Zapamiętaj" does.
    connect(DBEditSymbol, &QLineEdit::returnPressed, this, &TFoFirma::ButZapamietajClick);
    connect(DBEditOpis, &QLineEdit::returnPressed, this, &TFoFirma::ButZapamietajClick);
    connect(ButPozostaw, &QPushButton::clicked, this, &TFoFirma::ButPozostawClick);
    connect(ButWybierz, &QPushButton::clicked, this, &TFoFirma::ButWybierzClick);
    connect(ButNieWybieraj, &QPushButton::clicked, this, &TFoFirma::reject);
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            ButWybierzClick();
    });
    // Watching the current row lets DBGrid1RowChanged store an edit, or hold the selection on the
    // edited company, when the user moves away from it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { DBGrid1RowChanged(current); });

    // A failed first read is shown as a message and the window still opens.
    attempt([this] { reloadGrid(std::nullopt); });
    DBGrid1->setFocus();
}

TFoFirma::~TFoFirma() = default;

std::optional<int> TFoFirma::currentNumFir() const
{
    return model_->numFirAt(DBGrid1->currentIndex().row());
}

bool TFoFirma::attempt(const std::function<void()>& step)
{
    // Exceptions other than refusals and store errors pass on to the caller.
    try {
        step();
        return true;
    } catch (const CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
    } catch (const store::StoreError& error) {
        messages().error(this, QStringLiteral("Błąd"), error.message());
    }
    return false;
}

void TFoFirma::reloadGrid(std::optional<int> numFir, int rowWithout)
{
    // reloading_ makes DBGrid1RowChanged ignore the row changes that come from resetting the model
    // and setting the selection again.
    reloading_ = true;
    model_->setRecords(catalogue_.list());
    int row = -1;
    if (numFir)
        row = model_->rowOf(*numFir).value_or(-1);
    // When the wanted company is absent, rowWithout is clamped into range: after deleting index 3
    // of four rows, the three left give row 2.
    if (row < 0 && model_->rowCount() > 0)
        row = std::clamp(rowWithout, 0, model_->rowCount() - 1);
    if (row >= 0)
        DBGrid1->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    reloading_ = false;
}

void TFoFirma::selectNumFir(int numFir)
{
    // A number not in the model leaves the selection as it is.
    if (const std::optional<int> row = model_->rowOf(numFir))
        DBGrid1->selectionModel()->setCurrentIndex(model_->index(*row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFoFirma::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes both on gaining and on losing activation; only gaining runs
    // FormActivate, so it runs again each time the window becomes active, for instance after a
    // message box closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// The first start of the program creates its first company here.
void TFoFirma::FormActivate()
{
    // Once an automatic add has failed, it is not tried again; otherwise each reactivation,
    // including the one after its error message closes, would try it anew.
    if (automaticAddFailed_)
        return;
    bool empty = false;
    if (!attempt([&] { empty = catalogue_.isEmpty(); }))
        return;
    // ButDopiszClick also fails when an open edit cannot be stored.
    if (empty && !ButDopiszClick())
        automaticAddFailed_ = true;
}

void TFoFirma::DBGrid1RowChanged(const QModelIndex& current)
{
    // Nothing is done during a reload or while no company is being edited.
    if (reloading_ || !modifiedNumFir_)
        return;
    const std::optional<int> target = model_->numFirAt(current.row());
    if (!target || *target == *modifiedNumFir_)
        return;
    // Moving to another company keeps what was typed for the one being modified.
    if (postPending())
        selectNumFir(*target);
    else
        selectNumFir(*modifiedNumFir_);
}

void TFoFirma::ButSzukajClick()
{
    std::optional<int> found;
    // The typed text is looked up in the RORODIRO table's "ksiegi" index, with the nearest record
    // taken when it is not found exactly. If nothing is found, the selection is left as it was.
    attempt([&] {
        auto cursor = program_.tables().open(store::Alias::RORODIRO, QStringLiteral("ksiegi"));
        if (!cursor->findKey({EditSzukaj->text()}))
            cursor->gotoNearest();
        if (cursor->hasRecord())
            found = cursor->record().integer(QStringLiteral("NumFir"));
    });
    if (found)
        selectNumFir(*found);
    DBGrid1->setFocus();
}

bool TFoFirma::ButDopiszClick()
{
    // An open edit is stored first; if that is refused, no company is added.
    if (!postPending())
        return false;
    int numFir = 0;
    // When the add fails, nothing was added and the cursor goes back to the grid.
    if (!attempt([&] { numFir = catalogue_.add(); })) {
        DBGrid1->setFocus();
        return false;
    }
    attempt([&] { reloadGrid(numFir); });
    // The reload has selected the new company, so its symbol and description open for editing at
    // once.
    ButModyfikujClick();
    return true;
}

void TFoFirma::ButModyfikujClick()
{
    if (!postPending())
        return;
    // An empty grid has no current company, so the panel does not open.
    const std::optional<int> numFir = currentNumFir();
    if (!numFir)
        return;
    const int row = DBGrid1->currentIndex().row();
    modifiedNumFir_ = numFir;
    // The panel starts from the grid's columns 0 and 1, which hold the symbol and the description.
    DBEditSymbol->setText(model_->index(row, 0).data().toString());
    DBEditOpis->setText(model_->index(row, 1).data().toString());
    PanelEdycji->show();
    DBEditSymbol->setFocus();
    DBEditSymbol->selectAll();
}

bool TFoFirma::postPending()
{
    // With no edit open there is nothing to store and the caller goes on.
    if (!modifiedNumFir_)
        return true;
    const int numFir = *modifiedNumFir_;
    // On a refusal the panel stays open with its text, and the caller's action is dropped.
    if (!attempt([&] { catalogue_.modify(numFir, DBEditSymbol->text(), DBEditOpis->text()); }))
        return false;
    // The edit is closed before the reload, so DBGrid1RowChanged sees nothing pending. The reload
    // then finds the company again by its number, not by its row.
    endModifying();
    attempt([&] { reloadGrid(numFir); });
    return true;
}

void TFoFirma::endModifying()
{
    modifiedNumFir_.reset();
    PanelEdycji->hide();
    DBGrid1->setFocus();
}

void TFoFirma::ButZapamietajClick()
{
    postPending();
}

void TFoFirma::ButPozostawClick()
{
    // The panel's text is thrown away without being written; the grid keeps the stored values.
    endModifying();
}

void TFoFirma::ButUsunClick()
{
    if (!postPending())
        return;
    const std::optional<int> numFir = currentNumFir();
    if (!numFir)
        return;
    // The row is kept so that the selection after the reload stays near where the deleted company
    // stood.
    const int row = DBGrid1->currentIndex().row();
    bool removed = false;
    attempt([&] {
        // remove asks its questions through this callback, each one a yes/no message with the
        // "UWAGA !!!" caption, and uses the answers to decide whether to delete.
        removed = catalogue_.remove(*numFir, [this](const QString& question) {
            return messages().askYesNo(this, Caution, question);
        });
    });
    // The grid is read again even when the removal failed or was declined.
    attempt([&] { reloadGrid(std::nullopt, row); });
    bool empty = false;
    // When the deleted company was the last one, a new company is added and opened for editing at
    // once.
    if (removed && attempt([&] { empty = catalogue_.isEmpty(); }) && empty)
        ButDopiszClick();
}

void TFoFirma::ButWybierzClick()
{
    if (!postPending())
        return;
    const std::optional<int> numFir = currentNumFir();
    if (!numFir)
        return;
    // The window closes with OK only when choosing succeeds; otherwise the message is shown and
    // the window stays open.
    if (attempt([&] { catalogue_.choose(*numFir); }))
        accept();
}

void TFoFirma::reject()
{
    // An open edit is dropped, not stored, when the window is cancelled.
    if (modifiedNumFir_)
        endModifying();
    // The window closes even when leaving without a choice fails with a message.
    attempt([this] { catalogue_.leaveWithoutChoosing(); });
    QDialog::reject();
}

} // namespace shell::ui
