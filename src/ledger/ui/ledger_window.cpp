/*
 * Builds the ledger browser on top of MonthBrowser. It adds the two register buttons and lays out
 * the detail labels of the grid page and of the single-entry page. It also fills the base class's
 * record hooks: insert and modify run the shared TKsiegaEdit modally and, only on OK, pass its
 * input to LedgerOperations, returning the stored row id so the base class can stand the grid on
 * it. A cancel returns nothing, and the grid stays as it was.
 */
#include "ledger/ui/ledger_window.h"

#include "ledger/ledger_entry.h"
#include "ledger/ui/ledger_entry_editor.h"
#include "ledger/ui/ledger_grid_model.h"
#include "shell/ui/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace ledger::ui {

namespace {

// Pads a caption with a space and dots to 31 characters, so the dots of captions of different
// lengths end in one column, and always keeps at least two dots. For "Sprzedaż" (8 characters) it
// adds 22 dots; a 40-character caption gets just 2.
QString dots(const QString& caption)
{
    return caption + QLatin1Char(' ') + QString(std::max<qsizetype>(2, 30 - caption.size()), QLatin1Char('.'));
}

} // namespace

// The model is handed over raw; MonthBrowser reparents it to itself. addToolButton puts each
// button just before "Wydruki", so the toolbar reads Sprzedaż, Zakupy, Wydruki.
TKsiega::TKsiega(shell::Program& program, QWidget* parent)
    : MonthBrowser(program,
                   {LedgerBrowserCaption, QStringLiteral("Pokaż księgę jako &tabelę"),
                    QStringLiteral("Pokaż pojedynczy &wpis do księgi")},
                   ledgerSortChoices(), new LedgerGridModel, parent),
      REJSButton(addToolButton(QStringLiteral("REJSButton"), QStringLiteral("Sprzedaż"),
                               QStringLiteral("Przejście do rejestru sprzedaży VAT"))),
      REJZButton(addToolButton(QStringLiteral("REJZButton"), QStringLiteral("Zakupy"),
                               QStringLiteral("Przejście do rejestru zakupów VAT"))),
      KsiegaEdit(new TKsiegaEdit(program, this)),
      operations_(program)
{
    buildDetailPages();
    buildSinglePage();
    connect(REJSButton, &QPushButton::clicked, this, &TKsiega::REJSButtonClick);
    connect(REJZButton, &QPushButton::clicked, this, &TKsiega::REJZButtonClick);
}

// Each detail is keyed "grid:" plus its field, which MonthBrowser::showCurrent reads back, so a
// label here can show the same field as one on the single page without clashing.
void TKsiega::buildDetailPages()
{
    auto* documentPage = new QWidget(PageControl2);
    auto* d = new QGridLayout(documentPage);
    d->addWidget(new QLabel(QStringLiteral("Kontrahent:"), documentPage), 0, 0);
    d->addWidget(new QLabel(QStringLiteral("NIP"), documentPage), 0, 1);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:RODB")), 0, 2);
    d->addWidget(new QLabel(QStringLiteral("Symbol"), documentPage), 0, 3);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:SODB")), 0, 4);
    d->addWidget(new QLabel(QStringLiteral("Nazwa kontrahenta"), documentPage), 1, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:NAZWA")), 1, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Adres kontrahenta"), documentPage), 2, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:ADRES")), 2, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Opis zdarzenia"), documentPage), 3, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:KONTO")), 3, 1);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:TRESC")), 3, 2, 1, 3);
    d->addWidget(new QLabel(QStringLiteral("Do kolumny"), documentPage), 4, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:DoKol")), 4, 1);
    PageControl2->addTab(documentPage, QStringLiteral("Opis &dowodu księgowego"));

    auto* amountsPage = new QWidget(PageControl2);
    auto* a = new QHBoxLayout(amountsPage);
    // Makes one group box with a dotted caption and a detail label for each (caption, field) pair,
    // in the order given, and lines the groups up side by side.
    auto group = [&](const QString& title, const std::vector<std::pair<QString, QString>>& rows) {
        auto* g = new QGroupBox(title, amountsPage);
        auto* l = new QGridLayout(g);
        int row = 0;
        for (const auto& [caption, field] : rows) {
            l->addWidget(new QLabel(dots(caption), g), row, 0);
            l->addWidget(addDetail(g, QStringLiteral("grid:") + field), row, 1);
            ++row;
        }
        a->addWidget(g);
    };
    group(QStringLiteral("Przychody"), {{QStringLiteral("Sprzedaż"), QStringLiteral("SPRZED_WYR")},
                                        {QStringLiteral("Inne przychody"), QStringLiteral("SPRZED_USL")},
                                        {QStringLiteral("RAZEM"), QStringLiteral("SUMA_PRZYCH")}});
    group(QStringLiteral("Zakupy towarów i materiałów"), {{QStringLiteral("Zakupy"), QStringLiteral("TOWARY")},
                                                          {QStringLiteral("Koszty uboczne"), QStringLiteral("UBOCZNE")},
                                                          {QStringLiteral("RAZEM"), QStringLiteral("SUMA_ZAK")}});
    group(QStringLiteral("Koszty"), {{QStringLiteral("Reprezentacja,reklama"), QStringLiteral("REKLAMA")},
                                     {QStringLiteral("Wynagrodzenia"), QStringLiteral("PLACE")},
                                     {QStringLiteral("Pozostałe wydatki"), QStringLiteral("KOSZTY")},
                                     {QStringLiteral("RAZEM"), QStringLiteral("SUMA_KOSZT")}});
    PageControl2->addTab(amountsPage, QStringLiteral("&Księgowane kwoty"));

    addOtherInformationPage({{QStringLiteral("Pusta kolumna"), QStringLiteral("PUSTA")}});
}

void TKsiega::buildSinglePage()
{
    // Twenty-four rows is more than fillSinglePage keeps in one column, so they split twelve and
    // twelve, and the second column starts at "11. Koszty uboczne zakupu".
    fillSinglePage({
        {QStringLiteral("Nr dowodu"), {QStringLiteral("NUMER_DOK")}},
        {QStringLiteral("Dzień księgowania"), {QStringLiteral("DzienKsieg")}},
        {QStringLiteral("Data dowodu"), {QStringLiteral("DataDok")}},
        {QStringLiteral("NIP"), {QStringLiteral("RODB")}},
        {QStringLiteral("Symbol"), {QStringLiteral("SODB")}},
        {QStringLiteral("Nazwa"), {QStringLiteral("NAZWA")}},
        {QStringLiteral("Adres"), {QStringLiteral("ADRES")}},
        {QStringLiteral("Kod i opis zdarzenia"), {QStringLiteral("KONTO"), QStringLiteral("TRESC")}},
        {dots(QStringLiteral("7. Wartość sprzedanych towarów i usług")), {QStringLiteral("SPRZED_WYR")}},
        {dots(QStringLiteral("8. Pozostałe przychody")), {QStringLiteral("SPRZED_USL")}},
        {dots(QStringLiteral("9. Razem przychód (7+8)")), {QStringLiteral("SUMA_PRZYCH")}},
        {dots(QStringLiteral("10. Zakupy towarów handlowych i materiałów")), {QStringLiteral("TOWARY")}},
        {dots(QStringLiteral("11. Koszty uboczne zakupu")), {QStringLiteral("UBOCZNE")}},
        {dots(QStringLiteral("Razem zakupy (10+11)")), {QStringLiteral("SUMA_ZAK")}},
        {dots(QStringLiteral("12. Koszty reprezentacji i reklamy objęte limitem")), {QStringLiteral("REKLAMA")}},
        {dots(QStringLiteral("13. Wynagrodzenia w gotówce i w naturze")), {QStringLiteral("PLACE")}},
        {dots(QStringLiteral("14. Pozostałe wydatki")), {QStringLiteral("KOSZTY")}},
        {dots(QStringLiteral("15. Razem wydatki (12+13+14)")), {QStringLiteral("SUMA_KOSZT")}},
        {QStringLiteral("Pusta"), {QStringLiteral("PUSTA")}},
        {QStringLiteral("Uwagi"), {QStringLiteral("UWAGI")}},
        {QStringLiteral("Reszta płatna"), {QStringLiteral("ZAPLAT_SPO")}},
        {QStringLiteral("do"), {QStringLiteral("ZAPLAT_TER")}},
        {QStringLiteral("Zapłacono"), {QStringLiteral("ZAPLAT_WAR")}},
        {QStringLiteral("Do kolumny"), {QStringLiteral("DoKol")}},
    });
}

std::unique_ptr<MonthView> TKsiega::openView(int month)
{
    return std::make_unique<LedgerView>(program_, month);
}

std::optional<int64_t> TKsiega::insertRecord(int month)
{
    // The editor is shared with modifyRecord, so its mode and month are set on every call. A
    // non-OK close returns nothing, which runEdit takes as a cancel.
    KsiegaEdit->setMode(TKsiegaEdit::Mode::Insert);
    KsiegaEdit->setMonth(month);
    KsiegaEdit->fillForInsert();
    if (KsiegaEdit->exec() != QDialog::Accepted)
        return std::nullopt;
    return operations_.insert(month, KsiegaEdit->input()).rowId();
}

void TKsiega::checkModifiable(const store::Record& entry) const
{
    // A shell::CatalogueRefusal thrown here reaches ModyfikacjaButtonClick, which shows it and
    // opens no editor.
    ledger::checkModifiable(entry);
}

std::optional<int64_t> TKsiega::modifyRecord(const store::Record& entry)
{
    // LedgerOperations::modify finds the entry by its Lp, read before the editor opens. The
    // editor's month comes from the booking date DataKsieg, not from the month list.
    const int lp = entry.integer(QStringLiteral("Lp"));
    KsiegaEdit->setMode(TKsiegaEdit::Mode::Modify);
    KsiegaEdit->setMonth(entry.date(QStringLiteral("DataKsieg")).month());
    KsiegaEdit->fillFrom(ledgerEntryInputOf(entry));
    const bool accepted = KsiegaEdit->exec() == QDialog::Accepted;
    // Put back in Insert mode whatever the outcome, the mode insertRecord also sets.
    KsiegaEdit->setMode(TKsiegaEdit::Mode::Insert);
    if (!accepted)
        return std::nullopt;
    return operations_.modify(lp, KsiegaEdit->input()).rowId();
}

void TKsiega::deleteRecord(const store::Record& entry)
{
    // The question comes from LedgerOperations::remove. This callback asks it as a yes/no message
    // under DeleteEntryCaption and hands the answer back to remove.
    operations_.remove(entry.integer(QStringLiteral("Lp")), [this](const QString& question) {
        return shell::ui::messages().askYesNo(this, DeleteEntryCaption, question);
    });
}

void TKsiega::REJSButtonClick()
{
    // goTo hides this window first, which releases its view of the ledger, then shows the sales
    // register if showSalesRegister has been set.
    goTo(showSalesRegister);
}

void TKsiega::REJZButtonClick()
{
    goTo(showPurchaseRegister);
}

} // namespace ledger::ui
