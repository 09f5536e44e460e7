/*
 * Provides an editor dialog for one income source and a browser of one owner's income sources. The
 * browser lists the owner's sources from IncomeSources, keeping each row's Lp on its first cell,
 * and shows the current source's twelve months in a read-only grid below. Adding and changing both
 * go through `runEditor`: it fills the single editor, runs it until the typed record is stored,
 * resets it, then reloads the list on the stored source. The editor never writes anything itself;
 * it only turns its fields into a record built over the one it was filled from.
 */
#include "incometax/ui/source_windows.h"

#include "incometax/income_sources.h"
#include "shell/amount_format.h"
#include "shell/program.h"
#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/widgets.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace incometax::ui {

namespace {

// Roman numerals label the months in the editor grid and head the browser's month columns; index 0
// is the first month.
const QStringList MonthTabs = {QStringLiteral("I"),   QStringLiteral("II"),   QStringLiteral("III"),
                               QStringLiteral("IV"),  QStringLiteral("V"),    QStringLiteral("VI"),
                               QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX"),
                               QStringLiteral("X"),   QStringLiteral("XI"),   QStringLiteral("XII")};

} // namespace

TZrodlaEdit::TZrodlaEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZrodlaEdit"));
    setWindowTitle(QStringLiteral("Źródła przychodów - wprowadzanie"));
    auto* identity = new QGroupBox(QStringLiteral("Dane identyfikacyjne źródła przychodów"), this);
    auto* id = new QFormLayout(identity);
    Rodzaj = new QComboBox(this);
    Rodzaj->setObjectName(QStringLiteral("Rodzaj"));
    Rodzaj->addItems({QStringLiteral("Pozarolnicza działalność gospodarcza"), QStringLiteral("Najem, podnajem lub dzierżawa")});
    id->addRow(QStringLiteral("Źródło przychodu"), Rodzaj);
    Nazwa = shell::ui::upperEdit(this, QStringLiteral("Nazwa"), 40);
    id->addRow(QStringLiteral("Nazwa/opis źródła"), Nazwa);
    Miejsce = shell::ui::upperEdit(this, QStringLiteral("Miejsce"), 40);
    id->addRow(QStringLiteral("Miejsce prowadzenia"), Miejsce);
    auto* business = new QGroupBox(QStringLiteral("Tylko dla działalności gospodarczej"), this);
    auto* bu = new QFormLayout(business);
    NIP = shell::ui::upperEdit(this, QStringLiteral("NIP"), 13);
    bu->addRow(QStringLiteral("NIP"), NIP);
    REGON = shell::ui::upperEdit(this, QStringLiteral("REGON"), 11);
    bu->addRow(QStringLiteral("REGON"), REGON);

    auto* months = new QGroupBox(QStringLiteral("Informacje miesięczne ze źródła przychodów"), this);
    auto* mo = new QGridLayout(months);
    mo->addWidget(new QLabel(QStringLiteral("Przychód"), this), 1, 0);
    mo->addWidget(new QLabel(QStringLiteral("Koszty"), this), 2, 0);
    mo->addWidget(new QLabel(QStringLiteral("Udział w %"), this), 3, 0);
    // Months are laid out in two bands of six. Months 1–6 use rows 0–3 and months 7–12 use rows
    // 4–7, each band having a label row, then revenue, costs and share. For example, m = 7 (the
    // eighth month) gives row 4 and column 1 + 7 % 6 = 2, so its revenue box sits at row 5, column
    // 2.
    for (int m = 0; m < 12; ++m) {
        const size_t i = static_cast<size_t>(m);
        const int row = m < 6 ? 0 : 4;
        const int column = 1 + m % 6;
        mo->addWidget(new QLabel(MonthTabs[m], this), row, column, Qt::AlignCenter);
        // Field names are built from the 1-based month, so the boxes line up with the record
        // fields that setUp and typedRecord use.
        Przychod[i] = shell::ui::amountEdit(this, sourceRevenueField(m + 1));
        Koszty[i] = shell::ui::amountEdit(this, sourceCostsField(m + 1));
        Udzial[i] = new QDoubleSpinBox(this);
        Udzial[i]->setObjectName(sourceShareField(m + 1));
        // Shares are percentages from 0 to 100 with two decimals; the spin box clamps anything
        // outside that range.
        Udzial[i]->setRange(0, 100);
        Udzial[i]->setDecimals(2);
        Udzial[i]->setAlignment(Qt::AlignRight);
        mo->addWidget(Przychod[i], row + 1, column);
        mo->addWidget(Koszty[i], row + 2, column);
        mo->addWidget(Udzial[i], row + 3, column);
    }
    // Row labels for the second band, whose boxes the loop placed in rows 5 to 7.
    mo->addWidget(new QLabel(QStringLiteral("Przychód"), this), 5, 0);
    mo->addWidget(new QLabel(QStringLiteral("Koszty"), this), 6, 0);
    mo->addWidget(new QLabel(QStringLiteral("Udział w %"), this), 7, 0);

    ButZapisz = shell::ui::defaultButton(this, QStringLiteral("ButZapisz"), QStringLiteral("&Zapisz"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* top = new QHBoxLayout;
    top->addWidget(identity, 2);
    top->addWidget(business, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(months);
    layout->addLayout(shell::ui::closingRow({ButZapisz, ButAnuluj}));

    // Any of these fields, the 36 month boxes included, can enable Zapisz when edited. setUp and
    // showEvent disable it again, so a save needs an edit made after the dialog is filled.
    std::vector<QWidget*> fields = {Rodzaj, Nazwa, Miejsce, NIP, REGON};
    for (size_t i = 0; i < 12; ++i)
        fields.insert(fields.end(), {Przychod[i], Koszty[i], Udzial[i]});
    shell::ui::enableOnEdit(ButZapisz, fields);
    connect(ButZapisz, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TZrodlaEdit::setUp(bool inserting, const std::optional<store::Record>& source)
{
    setWindowTitle(inserting ? QStringLiteral("Źródła przychodów - zakładanie")
                             : QStringLiteral("Źródła przychodów - modyfikacja"));
    // A new source, or a change with no record, starts from newSourceRecord's defaults. base_
    // keeps the record so that typedRecord carries over the fields the dialog does not show.
    base_ = inserting || !source ? newSourceRecord() : *source;
    // Only RentalSource selects the second item. Any other kind, an empty one included, shows as
    // business activity, and saving then writes BusinessSource.
    Rodzaj->setCurrentIndex(base_.text(QStringLiteral("Rodzaj")) == RentalSource ? 1 : 0);
    Nazwa->setText(base_.text(QStringLiteral("Nazwa")));
    Miejsce->setText(base_.text(QStringLiteral("Miejsce")));
    NIP->setText(base_.text(QStringLiteral("NIP")));
    REGON->setText(base_.text(QStringLiteral("REGON")));
    for (int m = 1; m <= 12; ++m) {
        const size_t i = static_cast<size_t>(m - 1);
        shell::ui::showAmount(Przychod[i], base_.money(sourceRevenueField(m)));
        shell::ui::showAmount(Koszty[i], base_.money(sourceCostsField(m)));
        Udzial[i]->setValue(base_.real(sourceShareField(m)));
    }
    // Disabled last, after every field is set, so Zapisz starts off regardless of what filling the
    // fields did.
    ButZapisz->setEnabled(false);
}

store::Record TZrodlaEdit::typedRecord() const
{
    store::Record r = base_;
    // Index 1 maps back to RentalSource and every other index to BusinessSource, matching setUp.
    r.setText(QStringLiteral("Rodzaj"), Rodzaj->currentIndex() == 1 ? RentalSource : BusinessSource);
    r.setText(QStringLiteral("Nazwa"), Nazwa->text());
    r.setText(QStringLiteral("Miejsce"), Miejsce->text());
    r.setText(QStringLiteral("NIP"), NIP->text());
    r.setText(QStringLiteral("REGON"), REGON->text());
    for (int m = 1; m <= 12; ++m) {
        const size_t i = static_cast<size_t>(m - 1);
        r.setMoney(sourceRevenueField(m), shell::ui::amountIn(Przychod[i]));
        r.setMoney(sourceCostsField(m), shell::ui::amountIn(Koszty[i]));
        r.setValue(sourceShareField(m), Udzial[i]->value());
    }
    return r;
}

void TZrodlaEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Rodzaj->setFocus();
    // Disabled on every show as well as in setUp, so a dialog shown again also waits for an edit.
    ButZapisz->setEnabled(false);
}

TZrodla::TZrodla(shell::Program& program, int SourceOwner, QWidget* parent)
    : QDialog(parent), program_(program), owner_(SourceOwner)
{
    setObjectName(QStringLiteral("Zrodla"));
    setWindowTitle(QStringLiteral("Źródła przychodów - przeglądanie"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie źródła przychodów"), QStringLiteral("Zmiana parametrów źródła przychodów"),
        QStringLiteral("Usunięcie źródła przychodów"));
    DBGrid1 = new QTableWidget(0, 5, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Rodzaj"), QStringLiteral("Pełna nazwa firmy/Opis źródła przychodu"),
                                        QStringLiteral("Miejsce prowadzenia/położenia"), QStringLiteral("NIP"),
                                        QStringLiteral("REGON")});
    shell::ui::setUpGrid(DBGrid1);
    // Four rows for each month: revenue, costs, income and share. The grid shows only the current
    // source and cannot be edited.
    Miesiace = new QTableWidget(4, 12, this);
    Miesiace->setObjectName(QStringLiteral("Miesiace"));
    Miesiace->setHorizontalHeaderLabels(MonthTabs);
    Miesiace->setVerticalHeaderLabels({QStringLiteral("Przychód"), QStringLiteral("Rozchód"), QStringLiteral("Dochód"),
                                       QStringLiteral("%")});
    Miesiace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The twelve months side by side and the four rows whole, without scroll bars.
    Miesiace->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Miesiace->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Miesiace->verticalHeader()->setDefaultSectionSize(Miesiace->fontMetrics().height() + 6);
    Miesiace->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Miesiace->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height covers the header, four fixed-size rows and the frame on both sides. The rows are
    // fixed in size so this sum stays exact and no vertical scrolling is needed.
    Miesiace->setFixedHeight(Miesiace->horizontalHeader()->sizeHint().height() +
                             4 * Miesiace->verticalHeader()->defaultSectionSize() + 2 * Miesiace->frameWidth());
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shell::ui::toolRow({ButDopisz, ButZmien, ButUsun}));
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(Miesiace);
    layout->addLayout(shell::ui::closingRow({ButOK, ButAnuluj}));
    resize(960, 520);

    // One editor serves the browser for its whole life; runEditor refills it on each use.
    ZrodlaEdit = new TZrodlaEdit(this);
    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // A double click accepts the browser like OK does; it does not open the editor.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TZrodla::showCurrent);
}

void TZrodla::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reloading on show keeps the row that was current, matched by Lp, so a reopened browser
    // returns to the same source.
    reload(currentLp());
    DBGrid1->setFocus();
}

std::optional<int> TZrodla::currentLp() const
{
    return shell::ui::currentRowKey<int>(DBGrid1);
}

void TZrodla::reload(std::optional<int> lp)
{
    // The list is read afresh on every reload and the rows are rebuilt. Each row's Lp is stored as
    // user data on its first cell, where currentLp reads it.
    const std::vector<store::Record> sources = IncomeSources(program_).list(owner_);
    DBGrid1->setRowCount(static_cast<int>(sources.size()));
    // Defaults to the first row, or to none when the owner has no sources. A requested lp that is
    // no longer listed also falls back to the first row.
    int at = sources.empty() ? -1 : 0;
    for (int row = 0; row < static_cast<int>(sources.size()); ++row) {
        const store::Record& s = sources[static_cast<size_t>(row)];
        int column = 0;
        for (const char* f : {"Rodzaj", "Nazwa", "Miejsce", "NIP", "REGON"})
            DBGrid1->setItem(row, column++, new QTableWidgetItem(s.text(QString::fromLatin1(f))));
        DBGrid1->item(row, 0)->setData(Qt::UserRole, s.integer(QStringLiteral("Lp")));
        if (lp && s.integer(QStringLiteral("Lp")) == *lp)
            at = row;
    }
    if (at >= 0)
        DBGrid1->setCurrentCell(at, 0);
    // Called directly because setCurrentCell signals only when the cell actually changes, and with
    // no rows it is not called at all. Without this call the month grid could keep showing the
    // previous source.
    showCurrent();
}

void TZrodla::showCurrent()
{
    const std::optional<int> lp = currentLp();
    const std::optional<store::Record> source = lp ? IncomeSources(program_).find(*lp) : std::nullopt;
    for (int m = 1; m <= 12; ++m) {
        // With no current source every month cell is blank rather than showing zeros.
        const auto money = [&](const QString& field) {
            return source ? shell::groupedAmount(source->value(field).value<Money>()) : QString();
        };
        Miesiace->setItem(0, m - 1, shell::ui::numberItem(money(sourceRevenueField(m))));
        Miesiace->setItem(1, m - 1, shell::ui::numberItem(money(sourceCostsField(m))));
        // Income has no field helper; its name is "Dochod" followed by the two-digit month, so
        // month 3 reads "Dochod03".
        Miesiace->setItem(2, m - 1, shell::ui::numberItem(money(QStringLiteral("Dochod%1").arg(m, 2, 10, QLatin1Char('0')))));
        // The share is formatted in the user's locale with two decimals, matching the editor's
        // spin box.
        Miesiace->setItem(3, m - 1, shell::ui::numberItem(source ? QLocale().toString(source->real(sourceShareField(m)), 'f', 2)
                                                                 : QString()));
    }
}

void TZrodla::runEditor(bool inserting)
{
    const std::optional<int> lp = currentLp();
    const std::optional<store::Record> source = lp ? IncomeSources(program_).find(*lp) : std::nullopt;
    // Changing needs a current source that still exists; adding works with or without a current
    // row.
    if (!inserting && !source)
        return;
    ZrodlaEdit->setUp(inserting, source);
    // Starts as the current row, so a cancelled edit reloads onto the same source.
    std::optional<int> stored = lp;
    shell::ui::execUntilStored(ZrodlaEdit, [&] {
        const store::Record typed = ZrodlaEdit->typedRecord();
        // add and change return the stored record. Its Lp becomes the row selected after
        // reloading, which for an insert is the new source.
        stored = (inserting ? IncomeSources(program_).add(owner_, typed) : IncomeSources(program_).change(*lp, typed))
                     .integer(QStringLiteral("Lp"));
    });
    // Resets the editor to an empty new source, so it keeps no copy of the last record between
    // uses.
    ZrodlaEdit->setUp(true, std::nullopt);
    reload(stored);
}

void TZrodla::ButDopiszClick()
{
    runEditor(true);
}

void TZrodla::ButZmienClick()
{
    runEditor(false);
}

void TZrodla::ButUsunClick()
{
    const std::optional<int> lp = currentLp();
    // Nothing is deleted when no row is current.
    if (!lp)
        return;
    // Reloads with no lp, so the first remaining row becomes current.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { IncomeSources(program_).remove(*lp); }, [this] { reload(std::nullopt); });
}

} // namespace incometax::ui
