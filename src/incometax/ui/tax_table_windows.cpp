/*
 * Dialogs for the program-wide tax tables. The bracket browser rebuilds its two-column grid from
 * TaxScale on every reload. Its add and change buttons reuse one owned TTabDochEdit, which stores
 * through TaxScale before closing. After an accepted edit the browser reloads and selects the
 * bracket by the bound that was typed. The flat-rate and contribution dialogs hold rates in spin
 * boxes, read their file from the program folder each time they are shown, and write the typed
 * values on Zapisz. A percentage p is held as Money of p × 10000 units in both directions, as
 * rateOf, rateValue and TTabRycz::typed show.
 */
#include "incometax/ui/tax_table_windows.h"

#include "incometax/tax_scale.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace incometax::ui {

namespace {

// A label of several lines, as high as its lines need.
QLabel* lines(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true); // its lines are broken where the text breaks them
    // The minimum size is fixed to the wrapped text's size hint, so a layout cannot squeeze the
    // label below the height of its lines.
    label->setMinimumSize(label->sizeHint());
    return label;
}

// Rounds the box to hundredths of a percent and scales by 100. For example, 9.76 becomes 976 and
// then 97600 units, and rateValue turns 97600 back into 9.76.
Money rateOf(const QDoubleSpinBox* box)
{
    // llround keeps a product such as 975.9999… from truncating to 975 when cast.
    return Money::fromUnits(static_cast<int64_t>(std::llround(box->value() * 100)) * 100);
}

// Inverse of rateOf and of TTabRycz's tenths: units divided by 10000 give the percentage shown in
// a box.
double rateValue(Money rate)
{
    return static_cast<double>(rate.units()) / 10000.0;
}

} // namespace

// ---- the tax scale ------------------------------------------------------------------------------

TTabDochEdit::TTabDochEdit(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("TabDochEdit"));
    setWindowTitle(QStringLiteral("Tabela podatku dochodowego - wprowadzanie"));
    OdDochodu = shell::ui::amountEdit(this, QStringLiteral("OdDochodu"));
    Stawka = new QSpinBox(this);
    Stawka->setObjectName(QStringLiteral("Stawka"));
    // Whole percentages only, because the value goes straight into the int rate of a TaxBracket.
    Stawka->setRange(0, 99);
    Stawka->setAlignment(Qt::AlignRight);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Od dochodu"), OdDochodu);
    form->addRow(QStringLiteral("Stawka %"), Stawka);
    ButZapisz = shell::ui::defaultButton(this, QStringLiteral("ButZapisz"), QStringLiteral("&Zapisz"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(shell::ui::closingRow({ButZapisz, ButAnuluj}));
    // Zapisz stores before closing through ButZapiszClick, while Anuluj rejects without storing
    // anything.
    connect(ButZapisz, &QPushButton::clicked, this, &TTabDochEdit::ButZapiszClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TTabDochEdit::setUp(std::optional<int> modified, int podstawa, int procent)
{
    // Holds the bracket's bound from before editing, which change() uses to find it. An empty
    // value means the dialog inserts.
    modified_ = modified;
    setWindowTitle(modified ? QStringLiteral("Modyfikacja") : QStringLiteral("Zakładanie"));
    OdDochodu->setText(QLocale().toString(podstawa));
    Stawka->setValue(procent);
}

// The same dialog object serves every add and change, so focus returns to the amount on each show.
void TTabDochEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    OdDochodu->setFocus();
}

void TTabDochEdit::ButZapiszClick()
{
    const Money typed = shell::ui::amountIn(OdDochodu);
    // Integer division keeps whole zlotys and drops any fraction toward zero. TTabDoch converts
    // the typed amount the same way, so its reload finds the stored bound.
    const TaxBracket bracket{static_cast<int>(typed.units() / Money::UnitsPerZloty), Stawka->value()};
    shell::ui::storeAndClose(
        this,
        [&] {
            // A fresh TaxScale is built for each store from program_, so no scale state is kept
            // between saves. Change looks the bracket up by its old bound, which lets the bound
            // itself be edited.
            TaxScale scale(program_);
            if (modified_)
                scale.change(*modified_, bracket);
            else
                scale.add(bracket);
        },
        OdDochodu);
}

TTabDoch::TTabDoch(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("TabDoch"));
    setWindowTitle(QStringLiteral("Tabela podatku dochodowego"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie progu podatkowego"), QStringLiteral("Zmiana progu podatkowego"),
        QStringLiteral("Usunięcie progu podatkowego"));
    // The grid starts with no rows; reload sizes and fills it.
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Podstawa opodatkowania"), QStringLiteral("Procent")});
    shell::ui::setUpGrid(DBGrid1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("OK"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shell::ui::toolRow({ButDopisz, ButZmien, ButUsun}));
    layout->addWidget(DBGrid1);
    layout->addLayout(shell::ui::closingRow({ButOK}));
    // A single child editor is reused for every add and change. Its mode comes from setUp before
    // each exec.
    TabDochEdit = new TTabDochEdit(program_, this);
    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    // A double click closes the browser as accepted rather than opening the editor.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    reload(std::nullopt);
}

std::optional<int> TTabDoch::currentBound() const
{
    return shell::ui::currentRowKey<int>(DBGrid1);
}

// Rebuilds the whole grid from the current tax scale. It selects the row whose bound equals
// podstawa, otherwise the first row, and selects nothing when the scale is empty. For example,
// with bounds 0 and 85528, reload(85528) selects row 1, while reload(500) selects row 0.
void TTabDoch::reload(std::optional<int> podstawa)
{
    const std::vector<TaxBracket> brackets = TaxScale(program_).list();
    DBGrid1->setRowCount(static_cast<int>(brackets.size()));
    int at = brackets.empty() ? -1 : 0;
    for (int row = 0; row < static_cast<int>(brackets.size()); ++row) {
        const TaxBracket& b = brackets[static_cast<size_t>(row)];
        auto* bound = new QTableWidgetItem(QLocale().toString(b.PODSTAWA));
        // The bound is kept as a plain int beside the locale-formatted text shown in the cell.
        bound->setData(Qt::UserRole, b.PODSTAWA);
        bound->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(row, 0, bound);
        DBGrid1->setItem(row, 1, shell::ui::numberItem(QString::number(b.PROCENT)));
        if (podstawa && b.PODSTAWA == *podstawa)
            at = row;
    }
    if (at >= 0)
        DBGrid1->setCurrentCell(at, 0);
}

void TTabDoch::ButDopiszClick()
{
    // Clears the editor to insert mode with zeros, because a change may have left values in it.
    TabDochEdit->setUp(std::nullopt, 0, 0);
    if (TabDochEdit->exec() == QDialog::Accepted)
        reload(static_cast<int>(shell::ui::amountIn(TabDochEdit->OdDochodu).units() / Money::UnitsPerZloty));
}

void TTabDoch::ButZmienClick()
{
    const std::optional<int> bound = currentBound();
    if (!bound)
        return;
    // The old bound serves as both the key and the starting value. The percent is parsed from the
    // grid's second column.
    TabDochEdit->setUp(bound, *bound, DBGrid1->item(DBGrid1->currentRow(), 1)->text().toInt());
    if (TabDochEdit->exec() == QDialog::Accepted)
        reload(static_cast<int>(shell::ui::amountIn(TabDochEdit->OdDochodu).units() / Money::UnitsPerZloty));
    // Runs whether the edit was accepted or cancelled, leaving the editor in insert mode with no
    // remembered bound.
    TabDochEdit->setUp(std::nullopt, 0, 0);
}

void TTabDoch::ButUsunClick()
{
    const std::optional<int> bound = currentBound();
    if (!bound)
        return;
    // The bracket is removed by its bound. The reload that follows asks for no particular row, so
    // the first row becomes current.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { TaxScale(program_).remove(*bound); }, [this] { reload(std::nullopt); });
}

// ---- the flat-rate percentages ------------------------------------------------------------------

TTabRycz::TTabRycz(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("TabRycz"));
    setWindowTitle(QStringLiteral("Tabela podatku zryczałtowanego"));
    auto* grid = new QGridLayout;
    grid->addWidget(lines(QStringLiteral("Tabela podatku\nzryczałtowanego"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Stawka %"), this), 0, 1);
    const QStringList rows = {QStringLiteral("Handel"), QStringLiteral("Produkcja"), QStringLiteral("Usługi")};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(rows[i]);
        // Each rate is limited to 2–10 percent in steps of one tenth. Any value set later is
        // clamped and rounded to this range and precision.
        box->setRange(2.0, 10.0);
        box->setAlignment(Qt::AlignRight);
        box->setSingleStep(0.1);
        box->setDecimals(1);
        Stawki[static_cast<size_t>(i)] = box;
        grid->addWidget(new QLabel(rows[i], this), i + 1, 0);
        grid->addWidget(box, i + 1, 1);
    }
    ButZapisz = shell::ui::defaultButton(this, QStringLiteral("ButZapisz"), QStringLiteral("&Zapisz"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(shell::ui::closingRow({ButZapisz, ButAnuluj}));
    // Default-constructed FlatRates fill the boxes until showEvent loads the file.
    const FlatRates defaults;
    Stawki[0]->setValue(rateValue(defaults.trade));
    Stawki[1]->setValue(rateValue(defaults.production));
    Stawki[2]->setValue(rateValue(defaults.services));
    shell::ui::enableOnEdit(ButZapisz, std::vector<QWidget*>(Stawki.begin(), Stawki.end()));
    connect(ButZapisz, &QPushButton::clicked, this, &TTabRycz::ButZapiszClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

FlatRates TTabRycz::typed() const
{
    // Rounds to tenths of a percent and scales by 1000, which gives the same
    // 10000-units-per-percent scale as rateOf. For example, 8.5 becomes 85 and then 85000 units.
    const auto tenths = [](const QDoubleSpinBox* box) {
        return Money::fromUnits(static_cast<int64_t>(std::llround(box->value() * 10)) * 1000);
    };
    return {tenths(Stawki[0]), tenths(Stawki[1]), tenths(Stawki[2])};
}

void TTabRycz::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The file is read again on every show, so values edited elsewhere appear each time. A
    // reported problem is only a warning and does not stop loading.
    const FlatRatesReading reading = readFlatRates(program_.ProgramFolder());
    if (!reading.problem.isEmpty())
        shell::ui::messages().warning(this, QStringLiteral("UWAGA !!!"), reading.problem);
    if (reading.fileFound) {
        Stawki[0]->setValue(rateValue(reading.rates.trade));
        Stawki[1]->setValue(rateValue(reading.rates.production));
        Stawki[2]->setValue(rateValue(reading.rates.services));
    }
    // A missing file is written with what the boxes show.
    const QString error = writeFlatRates(program_.ProgramFolder(), typed());
    if (!error.isEmpty())
        shell::ui::messages().error(this, QStringLiteral("Błąd"), error);
    // Disabled after the loaded values are in place, so Zapisz starts off on each show until
    // something is edited.
    ButZapisz->setEnabled(false);
    Stawki[0]->setFocus();
}

// A returned error or a CatalogueRefusal is shown and keeps the dialog open. Only a write that
// returns no error accepts.
void TTabRycz::ButZapiszClick()
{
    try {
        const QString error = writeFlatRates(program_.ProgramFolder(), typed());
        if (!error.isEmpty()) {
            shell::ui::messages().error(this, QStringLiteral("Błąd"), error);
            return;
        }
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        return;
    }
    accept();
}

// ---- the contribution rates ---------------------------------------------------------------------

TTabZUS::TTabZUS(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    using K = ContributionKey;
    setObjectName(QStringLiteral("TabZUS"));
    setWindowTitle(QStringLiteral("Tabela stawek składek ubezpieczeń społecznych"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Podstawa wyliczenia składek......"), this), 0, 0);
    Podstawa = shell::ui::amountEdit(this, QStringLiteral("Podstawa"));
    grid->addWidget(Podstawa, 0, 1, 1, 2);
    grid->addWidget(lines(QStringLiteral("Na ubezpieczenia\nspołeczne:"), this), 1, 0);
    const QStringList columns = {QStringLiteral("emerytalne"), QStringLiteral("rentowe"), QStringLiteral("chorobowe"),
                                 QStringLiteral("wypadkowe"), QStringLiteral("RAZEM %")};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(columns[c], this), 1, c + 1);
    // Creates one rate box with a range of 0–100 and two decimals, registers it in Stawki under
    // its key and names it after the key. Every value change recomputes the sums and enables
    // Zapisz.
    const auto rate = [&](K key, double step) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(contributionKeyName(key));
        box->setRange(0, 100);
        box->setAlignment(Qt::AlignRight);
        box->setDecimals(2);
        box->setSingleStep(step);
        Stawki[key] = box;
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            showSums();
            ButZapisz->setEnabled(true);
        });
        return box;
    };
    const auto sum = [&](const QString& name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    grid->addWidget(lines(QStringLiteral("Opłaca\nubezpieczony"), this), 2, 0);
    grid->addWidget(lines(QStringLiteral("Opłaca\npłatnik"), this), 3, 0);
    grid->addWidget(lines(QStringLiteral("RAZEM\npłacą"), this), 4, 0);
    const K insured[] = {K::PUE, K::PUR, K::PUC, K::PUW};
    const K payer[] = {K::FUE, K::FUR, K::FUC, K::FUW};
    // Columns 1–4 carry the insured rate in row 2, the payer rate in row 3 and their column sum in
    // row 4. The labels are named SumaKolumny1 to SumaKolumny4.
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(rate(insured[c], 0.01), 2, c + 1);
        grid->addWidget(rate(payer[c], 0.01), 3, c + 1);
        SumyKolumn[static_cast<size_t>(c)] = sum(QStringLiteral("SumaKolumny%1").arg(c + 1));
        grid->addWidget(SumyKolumn[static_cast<size_t>(c)], 4, c + 1);
    }
    SumaUbezpieczony = sum(QStringLiteral("SumaUbezpieczony"));
    SumaPlatnik = sum(QStringLiteral("SumaPlatnik"));
    SumaRazem = sum(QStringLiteral("SumaRazem"));
    grid->addWidget(SumaUbezpieczony, 2, 5);
    grid->addWidget(SumaPlatnik, 3, 5);
    grid->addWidget(SumaRazem, 4, 5);
    grid->addWidget(lines(QStringLiteral("Na ubezpieczenie\nzdrowotne:"), this), 5, 0);
    // Health and third-pillar rates step by 0.1 instead of 0.01.
    grid->addWidget(rate(K::PUZ, 0.1), 5, 1);
    grid->addWidget(lines(QStringLiteral("Na ubezpieczenie\nemerytalne w\nIII filarze:"), this), 6, 0);
    grid->addWidget(rate(K::PF3, 0.1), 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Na fundusze:"), this), 7, 0);
    grid->addWidget(new QLabel(QStringLiteral("pracy"), this), 7, 1);
    grid->addWidget(new QLabel(QStringLiteral("GŚP"), this), 7, 2);
    grid->addWidget(new QLabel(QStringLiteral("RAZEM %"), this), 7, 3);
    grid->addWidget(rate(K::FFP, 0.01), 8, 1);
    grid->addWidget(rate(K::FFG, 0.01), 8, 2);
    SumaFundusze = sum(QStringLiteral("SumaFundusze"));
    grid->addWidget(SumaFundusze, 8, 3);

    ButZapisz = shell::ui::defaultButton(this, QStringLiteral("ButZapisz"), QStringLiteral("&Zapisz"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(shell::ui::closingRow({ButZapisz, ButAnuluj}));
    // Only Podstawa is registered here, because each rate box enables Zapisz through its own
    // valueChanged handler.
    shell::ui::enableOnEdit(ButZapisz, {Podstawa});
    connect(ButZapisz, &QPushButton::clicked, this, &TTabZUS::ButZapiszClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    // Defaults are applied only after ButZapisz and every sum label exist, because each setValue
    // can fire the handler that calls showSums and ButZapisz->setEnabled.
    const ContributionSettings defaults;
    shell::ui::showAmount(Podstawa, defaults[K::Podstawa]);
    for (auto& [key, box] : Stawki)
        box->setValue(rateValue(defaults[key]));
}

// Builds the settings from what the widgets show, so each rate carries the box's two-decimal
// rounding.
ContributionSettings TTabZUS::typed() const
{
    ContributionSettings s;
    s[ContributionKey::Podstawa] = shell::ui::amountIn(Podstawa);
    for (const auto& [key, box] : Stawki)
        s[key] = rateOf(box);
    return s;
}

// The sums come from typed(), so they match the rounded values on screen. Each column adds the
// insured and payer rates for its key, and the four totals come from the ContributionSettings
// methods.
void TTabZUS::showSums()
{
    using K = ContributionKey;
    const ContributionSettings s = typed();
    const K insured[] = {K::PUE, K::PUR, K::PUC, K::PUW};
    const K payer[] = {K::FUE, K::FUR, K::FUC, K::FUW};
    for (size_t c = 0; c < 4; ++c)
        SumyKolumn[c]->setText(percentSumText(s[insured[c]] + s[payer[c]]));
    SumaUbezpieczony->setText(percentSumText(s.insuredTotal()));
    SumaPlatnik->setText(percentSumText(s.payerTotal()));
    SumaRazem->setText(percentSumText(s.grandTotal()));
    SumaFundusze->setText(percentSumText(s.fundsTotal()));
}

void TTabZUS::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const ContributionReading reading = readContributionSettings(program_.ProgramFolder());
    if (!reading.problem.isEmpty())
        shell::ui::messages().warning(this, QStringLiteral("UWAGA !!!"), reading.problem);
    // Unlike TTabRycz, the file is written only when it was not found, and a found file is left
    // untouched.
    if (reading.fileFound) {
        shell::ui::showAmount(Podstawa, reading.settings[ContributionKey::Podstawa]);
        for (auto& [key, box] : Stawki)
            box->setValue(rateValue(reading.settings[key]));
    } else {
        const QString error = writeContributionSettings(program_.ProgramFolder(), typed());
        if (!error.isEmpty())
            shell::ui::messages().error(this, QStringLiteral("Błąd"), error);
    }
    // Refreshes the labels from the values just loaded, since those values may not have differed
    // from the previous ones.
    showSums();
    Podstawa->setFocus();
    // Must come last, because loading the boxes fires the change handler, which enables Zapisz.
    ButZapisz->setEnabled(false);
}

// Same outcome rules as TTabRycz::ButZapiszClick: errors and refusals keep the dialog open.
void TTabZUS::ButZapiszClick()
{
    try {
        const QString error = writeContributionSettings(program_.ProgramFolder(), typed());
        if (!error.isEmpty()) {
            shell::ui::messages().error(this, QStringLiteral("Błąd"), error);
            return;
        }
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        return;
    }
    accept();
}

} // namespace incometax::ui
