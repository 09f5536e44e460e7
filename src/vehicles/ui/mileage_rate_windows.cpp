/*
 * Two dialogs for the rate table. TTabPoj lists every rate in a grid with a date search, add,
 * modify and delete; TTabPojEdit is the editor it creates once and reuses. Changes go through the
 * MileageRates catalogue, and after each one reload rebuilds the whole grid and puts the cursor on
 * a given first day. The editor hands its input to its `store` callback.
 */
#include "vehicles/ui/mileage_rate_windows.h"

#include "shell/program.h"
#include "shell/typed_date.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/schema.h"
#include "store/store_error.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vehicles::ui {

using shell::ui::button;

namespace {

// Same range and four decimals as checkRate, which still runs on saving. The Polish locale makes
// the comma the decimal separator, as rateText writes it.
QDoubleSpinBox* rateField(QWidget* parent, const QString& name)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(name);
    field->setDecimals(4);
    field->setRange(0, 9999.9999);
    field->setSingleStep(0.01);
    field->setAlignment(Qt::AlignRight);
    field->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    return field;
}

} // namespace

TTabPojEdit::TTabPojEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabPojEdit"));
    OdDnia = new shell::ui::DateField(this, QStringLiteral("OdDnia"), shell::ui::DateField::Kind::Required);
    Poj_900 = rateField(this, QStringLiteral("Poj_900"));
    Poj_901 = rateField(this, QStringLiteral("Poj_901"));
    auto* date = new QFormLayout;
    date->addRow(QStringLiteral("Data zmiany stawki"), OdDnia);
    auto* group = new QGroupBox(QStringLiteral("Stawki dla pojazdów o pojemności silnika"), this);
    auto* rates = new QFormLayout(group);
    rates->addRow(QStringLiteral("do 900cm3"), Poj_900);
    rates->addRow(QStringLiteral("od 901cm3"), Poj_901);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Zapisz"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    auto* top = new QVBoxLayout(this);
    top->addLayout(date);
    top->addWidget(group);
    top->addLayout(shell::ui::closingRow({ButOK, ButAN}));

    // Zapisz starts disabled and is enabled by an edit to any of the three fields. showEvent
    // disables it again on each showing.
    shell::ui::enableOnEdit(ButOK, {OdDnia, Poj_900, Poj_901});
    connect(ButOK, &QPushButton::clicked, this, &TTabPojEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TTabPojEdit::prepare(const store::Record& rate, bool isNew)
{
    setWindowTitle(isNew ? QStringLiteral("Zakładanie - tabela stawek") : QStringLiteral("Modyfikacja - tabela stawek"));
    OdDnia->setDate(rate.date(QStringLiteral("ODDNIA")));
    // Loading the values is not meant to count as an edit. The blockers silence the spin boxes'
    // change signals until the method returns.
    const QSignalBlocker quiet900(Poj_900);
    const QSignalBlocker quiet901(Poj_901);
    Poj_900->setValue(rate.real(QStringLiteral("POJ_900")));
    Poj_901->setValue(rate.real(QStringLiteral("POJ_901")));
}

store::Record TTabPojEdit::input() const
{
    // A new record built from the three fields only, not the record that was loaded.
    store::Record r(store::findTable(MileageRateTable));
    r.setDate(QStringLiteral("ODDNIA"), OdDnia->date());
    r.setValue(QStringLiteral("POJ_900"), Poj_900->value());
    r.setValue(QStringLiteral("POJ_901"), Poj_901->value());
    return r;
}

void TTabPojEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ButOK->setEnabled(false);
    OdDnia->setFocus();
}

void TTabPojEdit::ButOKClick()
{
    // Nothing is stored while Zapisz is disabled or a date field fails its check.
    if (!ButOK->isEnabled() || !shell::ui::checkDateFields(this))
        return;
    // With no `store` callback set, the lambda stores nothing.
    shell::ui::storeAndClose(this, [this] { if (store) store(input()); }, OdDnia);
}

TTabPoj::TTabPoj(shell::Program& program, QWidget* parent) : QDialog(parent), rates_(program)
{
    setObjectName(QStringLiteral("TabPoj"));
    setWindowTitle(QStringLiteral("Tabela stawek za 1km przebiegu pojazdu"));
    auto* searchLabel = new QLabel(QStringLiteral("Szukaj:"), this);
    DateEdit1 = new shell::ui::DateField(this, QStringLiteral("DateEdit1"), shell::ui::DateField::Kind::Optional);
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"), QStringLiteral("Szukaj stawki"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie stawki"), QStringLiteral("Modyfikacja stawki"), QStringLiteral("Usunięcie stawki"));

    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Data zmiany stawki"), QStringLiteral("do 900cm3"), QStringLiteral("od 901cm3")});
    shell::ui::setUpGrid(DBGrid1);

    // "OK" is both the default and the cancel button: it closes the window.
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("OK"));
    auto* top = new QVBoxLayout(this);
    top->addLayout(shell::ui::toolRow({searchLabel, DateEdit1, ButSzukaj, ButDopisz, ButZmien, ButUsun}));
    top->addWidget(DBGrid1, 1);
    top->addLayout(shell::ui::closingRow({ButOK}));
    resize(520, 360);

    // A child of the list window, prepared afresh for each add or modify.
    TabPojEdit = new TTabPojEdit(this);

    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    shell::ui::onEnter(DateEdit1, [this] { ButSzukajClick(); });
    connect(ButSzukaj, &QPushButton::clicked, this, &TTabPoj::ButSzukajClick);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    // A double click closes the window like OK; it does not open the editor.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
}

std::optional<QDate> TTabPoj::currentKey() const
{
    return shell::ui::currentRowKey<QDate>(DBGrid1);
}

void TTabPoj::reload(const std::optional<QDate>& standOn)
{
    // `current` stays 0 unless a row matches `standOn`, so a day not found puts the cursor on the
    // first row. An empty grid gets -1, meaning no current cell. A StoreError stops the filling
    // but keeps the rows added so far.
    DBGrid1->setRowCount(0);
    int current = 0;
    try {
        rates_.forEach([&](const store::Record& r) {
            const int row = DBGrid1->rowCount();
            DBGrid1->insertRow(row);
            const QDate day = r.date(QStringLiteral("ODDNIA"));
            auto* date = new QTableWidgetItem(shell::DateText(day));
            // The date itself is kept under UserRole, beside its display text.
            date->setData(Qt::UserRole, day);
            DBGrid1->setItem(row, 0, date);
            for (int column : {1, 2}) {
                auto* rate = new QTableWidgetItem(
                    rateText(r.real(column == 1 ? QStringLiteral("POJ_900") : QStringLiteral("POJ_901"))));
                rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                DBGrid1->setItem(row, column, rate);
            }
            if (standOn && day == *standOn)
                current = row;
        });
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    DBGrid1->setCurrentCell(DBGrid1->rowCount() > 0 ? current : -1, 0);
}

void TTabPoj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reloads on every showing and keeps the row that was current.
    reload(currentKey());
    DBGrid1->setFocus();
}

void TTabPoj::ButSzukajClick()
{
    if (!DateEdit1->date().isValid())
        return;
    // With no nearest record, the grid is left as it is.
    if (const std::optional<store::Record> nearest = rates_.nearest({DateEdit1->date()}))
        reload(nearest->date(QStringLiteral("ODDNIA")));
    DBGrid1->setFocus();
}

void TTabPoj::runEditor(const std::optional<QDate>& firstDay, const store::Record& rate)
{
    // An absent `firstDay` means a new rate; modify passes the old first day, so the date may
    // change.
    TabPojEdit->prepare(rate, !firstDay);
    reload(shell::ui::runStoringEditor(TabPojEdit, currentKey(), [&](const store::Record& input) {
        // Returns the stored rate's first day, which reload then stands on.
        return (firstDay ? rates_.modify({*firstDay}, input) : rates_.add(input)).date(QStringLiteral("ODDNIA"));
    }));
    DBGrid1->setFocus();
}

void TTabPoj::ButDopiszClick()
{
    store::Record fresh(store::findTable(MileageRateTable));
    // A new rate starts on today's date with both rates 0.
    fresh.setDate(QStringLiteral("ODDNIA"), QDate::currentDate());
    fresh.setValue(QStringLiteral("POJ_900"), 0.0);
    fresh.setValue(QStringLiteral("POJ_901"), 0.0);
    runEditor(std::nullopt, fresh);
}

void TTabPoj::ButZmienClick()
{
    // Does nothing without a current row or when that rate is no longer in the table.
    if (const std::optional<QDate> key = currentKey())
        if (const std::optional<store::Record> rate = rates_.find({*key}))
            runEditor(key, *rate);
}

void TTabPoj::ButUsunClick()
{
    const std::optional<QDate> key = currentKey();
    if (!key)
        return;
    // After deleting, reload gets no day to stand on, so the first row becomes current.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { rates_.remove({*key}); }, [this] { reload(std::nullopt); });
}

} // namespace vehicles::ui
