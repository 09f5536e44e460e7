/*
 * Builds the window shared by the sales and purchase VAT registers on top of MonthBrowser: the
 * grid columns, the document and amounts detail pages, the single-document page and the two
 * navigation buttons. The constructor sets kind_ first, so every builder and handler after it can
 * branch on sales versus purchase. Grid columns come from parallel caption and field lists, and
 * addDetail binds each detail widget to a grid field through a "grid:" key. The amounts page keeps
 * the labels of the two additional-rate rows, which opening() fills with the program's rates, and
 * openView() gives each month a RegisterView of the same kind.
 */
#include "registers/ui/register_browser_window.h"

#include "ledger/ui/ledger_grid_model.h"
#include "registers/register_amounts.h"
#include "registers/register_document.h"
#include "shell/program.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace registers::ui {

using ledger::ui::LedgerGridModel;

namespace {

// The grid columns that both registers show, from the document number to the VAT of row ZC.
QStringList middleCaptions()
{
    return {QStringLiteral("Symbol rejestru"), QStringLiteral("Numer dowodu"), QStringLiteral("Nazwa kontrahenta"),
            QStringLiteral("NIP"), QStringLiteral("Symbol kontr."), QStringLiteral("Adres kontrahenta"),
            QStringLiteral("Opis zdarzenia gospodarczego"), QStringLiteral("Kod/konto"), QStringLiteral("Netto 22%"),
            QStringLiteral("VAT 22%"), QStringLiteral("Netto 7%"), QStringLiteral("VAT 7%"), QStringLiteral("Netto 0%"),
            QStringLiteral("Netto ZW"), QStringLiteral("Netto (A)"), QStringLiteral("VAT (A)"), QStringLiteral("Netto (B)"),
            QStringLiteral("VAT (B)"), QStringLiteral("Netto z ZC"), QStringLiteral("VAT z ZC")};
}
// Field names in the same order and number as middleCaptions (20 each). gridCaptions and
// gridFields splice both lists in at the same position, so they stay aligned entry for entry.
QStringList middleFields()
{
    return {QStringLiteral("SYMB_REJ"), QStringLiteral("NUMER_DOK"), QStringLiteral("NAZWA"), QStringLiteral("RODB"),
            QStringLiteral("SODB"),     QStringLiteral("ADRES"),     QStringLiteral("TRESC"), QStringLiteral("KONTO"),
            QStringLiteral("WART22"),   QStringLiteral("VAT22"),     QStringLiteral("WART07"), QStringLiteral("VAT07"),
            QStringLiteral("WART00"),   QStringLiteral("WARTZW"),    QStringLiteral("WART01"), QStringLiteral("VAT01"),
            QStringLiteral("WART02"),   QStringLiteral("VAT02"),     QStringLiteral("WARTZC"), QStringLiteral("VATZC")};
}
// The trailing columns of both registers. TailFields below must keep the same seven entries in the
// same order.
const QStringList TailCaptions{QStringLiteral("Sposób zapłaty"), QStringLiteral("Termin zapłaty"),
                               QStringLiteral("Zapłacono"),      QStringLiteral("Export ?"),
                               QStringLiteral("Firma"),          QStringLiteral("Korekta ?"),
                               QStringLiteral("Uwagi")};
const QStringList TailFields{QStringLiteral("ZAPLAT_SPO"), QStringLiteral("ZAPLAT_TER"), QStringLiteral("ZAPLAT_WAR"),
                             QStringLiteral("EXPORT"),     QStringLiteral("Firma"),      QStringLiteral("KOREKTA"),
                             QStringLiteral("UWAGI")};

// Grid captions, assembled exactly as gridFields assembles the field names so the two lists have
// the same length. Sales gives 2 + 20 + 2 + 7 = 31 columns and purchase gives 2 + 20 + 7 = 29.
QStringList gridCaptions(RegisterKind kind)
{
    // Sales starts with the issue and sale dates and puts its two booked-revenue columns between
    // the shared block and the tail.
    if (kind == RegisterKind::Sales)
        return QStringList{QStringLiteral("Data wystawienia"), QStringLiteral("Data sprzedaży")} + middleCaptions() +
               QStringList{QStringLiteral("Sprzedaż"), QStringLiteral("Inne przychody")} + TailCaptions;
    // Purchase starts with the receipt date, then the issue date, and has no revenue columns.
    return QStringList{QStringLiteral("Data wpływu"), QStringLiteral("Data wystawienia")} + middleCaptions() + TailCaptions;
}

// Field names for the grid. Any column added to gridCaptions needs its field at the same index
// here.
QStringList gridFields(RegisterKind kind)
{
    if (kind == RegisterKind::Sales)
        return QStringList{QStringLiteral("DataWyst"), QStringLiteral("DataSprzed")} + middleFields() +
               QStringList{QStringLiteral("SPRZED_WYR"), QStringLiteral("SPRZED_USL")} + TailFields;
    // Purchase leads with DataKsieg under the receipt-date caption, while sales leads with
    // DataWyst under the issue-date caption.
    return QStringList{QStringLiteral("DataKsieg"), QStringLiteral("DataWyst")} + middleFields() + TailFields;
}

} // namespace

// Passes MonthBrowser the caption for this kind, the texts of its two view choices, the kind's
// sort choices and a grid model built from the matching caption and field lists. Members are
// initialised in declaration order, so KsiegaButton is added before the other-register button. A
// sales window gets the button to purchases (REJZButton) and a purchase window gets the one to
// sales (REJSButton).
RegisterBrowser::RegisterBrowser(shell::Program& program, RegisterKind kind, QWidget* parent)
    : MonthBrowser(program,
                   {kind == RegisterKind::Sales ? SalesBrowserCaption : PurchaseBrowserCaption,
                    QStringLiteral("Pokaż rejestr jako &tabelę"), QStringLiteral("Pokaż pojedynczy &wpis do rejestru")},
                   registerSortChoices(kind), new LedgerGridModel(gridCaptions(kind), gridFields(kind)), parent),
      KsiegaButton(addToolButton(QStringLiteral("KsiegaButton"), QStringLiteral("Księga"),
                                 QStringLiteral("Przejście do księgi"))),
      kind_(kind),
      otherRegister_(kind == RegisterKind::Sales
                         ? addToolButton(QStringLiteral("REJZButton"), QStringLiteral("Zakupy"),
                                         QStringLiteral("Przejście do rejestru zakupów VAT"))
                         : addToolButton(QStringLiteral("REJSButton"), QStringLiteral("Sprzedaż"),
                                         QStringLiteral("Przejście do rejestru sprzedaży VAT")))
{
    // Runs after kind_ is set in the initialiser list, because both builders branch on it.
    // buildDetailPages also stores the rate labels that opening() writes to.
    buildDetailPages();
    buildSinglePage();
    // Both buttons only hand a callback to goTo; nothing is shown from here.
    connect(KsiegaButton, &QPushButton::clicked, this, &RegisterBrowser::KsiegaButtonClick);
    connect(otherRegister_, &QPushButton::clicked, this, &RegisterBrowser::otherRegisterButtonClick);
}

void RegisterBrowser::buildDetailPages()
{
    const bool sales = kind_ == RegisterKind::Sales;
    // First detail page: the contractor, the description and the document's identity fields, each
    // bound to its grid column through a "grid:" key.
    auto* documentPage = new QWidget(PageControl2);
    auto* d = new QGridLayout(documentPage);
    d->addWidget(new QLabel(QStringLiteral("Opis zdarzenia"), documentPage), 0, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:KONTO")), 0, 1);
    // The description spans three columns and the contractor name and address span four, so the
    // long texts fill the width beside the label column.
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:TRESC")), 0, 2, 1, 3);
    d->addWidget(new QLabel(QStringLiteral("Kontrahent:"), documentPage), 1, 0);
    d->addWidget(new QLabel(QStringLiteral("NIP"), documentPage), 1, 1);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:RODB")), 1, 2);
    d->addWidget(new QLabel(QStringLiteral("Symbol"), documentPage), 1, 3);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:SODB")), 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Nazwa kontrahenta"), documentPage), 2, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:NAZWA")), 2, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Adres kontrahenta"), documentPage), 3, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:ADRES")), 3, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Numer dowodu"), documentPage), 4, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:NUMER_DOK")), 4, 1);
    d->addWidget(new QLabel(QStringLiteral("Symbol rejestru"), documentPage), 4, 2);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:SYMB_REJ")), 4, 3);
    d->addWidget(new QLabel(QStringLiteral("Firma"), documentPage), 5, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:Firma")), 5, 1);
    d->addWidget(new QLabel(QStringLiteral("Eksport"), documentPage), 5, 2);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:EXPORT")), 5, 3);
    PageControl2->addTab(documentPage, QStringLiteral("Opis &dowodu księgowego"));

    // The rows against net, VAT and gross; the purchase register adds its three flags per row.
    auto* amountsPage = new QWidget(PageControl2);
    auto* amounts = new QHBoxLayout(amountsPage);
    // Column 0 holds the rate captions and columns 1 to 3 hold net, VAT and gross. Purchase adds
    // columns 4 to 6 for ST, OP and ZW.
    auto* table = new QGridLayout;
    const QStringList heads = sales ? QStringList{QStringLiteral("NETTO"), QStringLiteral("VAT"), QStringLiteral("BRUTTO")}
                                    : QStringList{QStringLiteral("NETTO"), QStringLiteral("VAT"), QStringLiteral("BRUTTO"),
                                                  QStringLiteral("ST"), QStringLiteral("OP"), QStringLiteral("ZW")};
    for (int c = 0; c < heads.size(); ++c)
        table->addWidget(new QLabel(heads[c], amountsPage), 0, c + 1);
    // The additional rates are labelled when the window opens, with the program's rates then.
    const QStringList rowCaptions{QStringLiteral("22%"), QStringLiteral("7%"), QStringLiteral("0%"), QStringLiteral("ZW"),
                                  QString(), QString(), QStringLiteral("Zaniech.część")};
    // rowCaptions and fixedAsset are indexed by a row's position in vatRows(), so both need an
    // entry for every VAT row, in that order.
    const QStringList fixedAsset{QStringLiteral("ST22"), QStringLiteral("ST07"), QStringLiteral("ST00"),
                                 QStringLiteral("STZW"), QStringLiteral("ST01"), QStringLiteral("ST02"),
                                 QStringLiteral("STZC")};
    // Grid row 0 holds the heads, so VAT row i lands on grid row i + 1, and row ends one past the
    // last VAT row for the totals. For example, with seven VAT rows RAZEM goes on row 8.
    int row = 1;
    for (size_t i = 0; i < vatRows().size(); ++i, ++row) {
        const VatRow& vat = vatRows()[i];
        auto* caption = new QLabel(rowCaptions[int(i)], amountsPage);
        // The labels of the RowA and RowB rows are kept for opening(). These pointers are set only
        // here, so they stay null unless vatRows() reaches those positions.
        if (i == size_t(RowA))
            rateALabel_ = caption;
        else if (i == size_t(RowB))
            rateBLabel_ = caption;
        table->addWidget(caption, row, 0);
        table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.net), row, 1);
        // Rows with a VAT field get VAT and gross details. A row without one gets only a second
        // detail in the gross column, keyed on its net field with "#2" appended, and its VAT
        // column stays empty.
        if (!vat.vat.isEmpty()) {
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.vat), row, 2);
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.gross), row, 3);
        } else {
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.net + QStringLiteral("#2")), row, 3);
        }
        // Purchase rows also show their fixed-asset field in column 4. Rows that name a taxedFlag
        // show it and the exemptFlag in columns 5 and 6.
        if (!sales) {
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + fixedAsset[int(i)]), row, 4);
            if (!vat.taxedFlag.isEmpty()) {
                table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.taxedFlag), row, 5);
                table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.exemptFlag), row, 6);
            }
        }
    }
    // Totals row below the last VAT row; it has no fixed-asset or flag cells, even in the purchase
    // register.
    table->addWidget(new QLabel(QStringLiteral("RAZEM"), amountsPage), row, 0);
    table->addWidget(addDetail(amountsPage, QStringLiteral("grid:Sum_Net")), row, 1);
    table->addWidget(addDetail(amountsPage, QStringLiteral("grid:Sum_VAT")), row, 2);
    table->addWidget(addDetail(amountsPage, QStringLiteral("grid:Sum_Brut")), row, 3);
    amounts->addLayout(table);

    // Second block beside the amounts: a title spanning both columns, then one line for each book
    // column the document is booked to.
    auto* booked = new QGridLayout;
    booked->addWidget(new QLabel(sales ? QStringLiteral("ZAKSIĘGOWANO DO KOLUMN KSIĘGI:")
                                       : QStringLiteral("ZAKSIĘGOWANO DO KSIĘGI:"),
                                 amountsPage),
                      0, 0, 1, 2);
    // Caption and field pairs. Sales books to columns 7 and 8, purchase to columns 10 to 14 and
    // 16, and both end with the not-booked field.
    const std::vector<std::pair<QString, QString>> columns =
        sales ? std::vector<std::pair<QString, QString>>{{QStringLiteral("7. Sprzedaż towarów i usług"), QStringLiteral("SPRZED_WYR")},
                                                         {QStringLiteral("8. Pozostałe przychody"), QStringLiteral("SPRZED_USL")},
                                                         {QStringLiteral("Nie księgowano"), QStringLiteral("NieKsieg")}}
              : std::vector<std::pair<QString, QString>>{{QStringLiteral("10. Towary"), QStringLiteral("TOWARY")},
                                                         {QStringLiteral("11. Uboczne"), QStringLiteral("UBOCZNE")},
                                                         {QStringLiteral("12. Reklama"), QStringLiteral("REKLAMA")},
                                                         {QStringLiteral("13. Płace"), QStringLiteral("PLACE")},
                                                         {QStringLiteral("14. Koszty"), QStringLiteral("KOSZTY")},
                                                         {QStringLiteral("16. Pusta"), QStringLiteral("PUSTA")},
                                                         {QStringLiteral("Nie księgowano"), QStringLiteral("NieKsieg")}};
    int line = 1;
    for (const auto& [caption, field] : columns) {
        booked->addWidget(new QLabel(caption, amountsPage), line, 0);
        booked->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + field), line, 1);
        ++line;
    }
    booked->addWidget(new QLabel(QStringLiteral("Korekta"), amountsPage), line, 0);
    booked->addWidget(addDetail(amountsPage, QStringLiteral("grid:KOREKTA")), line, 1);
    amounts->addLayout(booked);
    PageControl2->addTab(amountsPage, QStringLiteral("&Księgowane kwoty"));

    // The third page, with no extra fields from this register.
    addOtherInformationPage({});
}

void RegisterBrowser::buildSinglePage()
{
    const bool sales = kind_ == RegisterKind::Sales;
    // Describes the single-document view as ordered rows of a caption and a field list, then hands
    // them all to fillSinglePage once. A row may list several fields, such as a rate's net, VAT
    // and gross.
    std::vector<std::pair<QString, QStringList>> rows;
    auto single = [&rows](const QString& caption, const QStringList& fields) { rows.emplace_back(caption, fields); };
    // Both registers read the first row from DzienKsieg; only its caption differs by kind.
    single(sales ? QStringLiteral("Dzień wystawienia") : QStringLiteral("Dzień wpływu"), {QStringLiteral("DzienKsieg")});
    single(QStringLiteral("Symbol rejestru"), {QStringLiteral("SYMB_REJ")});
    single(QStringLiteral("Nr dowodu"), {QStringLiteral("NUMER_DOK")});
    // The second date differs: the sale date for sales and the issue date for purchase.
    if (sales)
        single(QStringLiteral("Data sprzedaży"), {QStringLiteral("DataSprzed")});
    else
        single(QStringLiteral("Data wystawienia"), {QStringLiteral("DataWyst")});
    single(QStringLiteral("NIP"), {QStringLiteral("RODB")});
    single(QStringLiteral("Symbol"), {QStringLiteral("SODB")});
    single(QStringLiteral("Nazwa"), {QStringLiteral("NAZWA")});
    single(QStringLiteral("Adres"), {QStringLiteral("ADRES")});
    single(QStringLiteral("Firma / Eksport / Korekta"),
           {QStringLiteral("Firma"), QStringLiteral("EXPORT"), QStringLiteral("KOREKTA")});
    single(QStringLiteral("Kod,opis zdarzenia"), {QStringLiteral("KONTO"), QStringLiteral("TRESC")});
    single(QStringLiteral("22 %"), {QStringLiteral("WART22"), QStringLiteral("VAT22"), QStringLiteral("Brut22")});
    single(QStringLiteral("7 %"), {QStringLiteral("WART07"), QStringLiteral("VAT07"), QStringLiteral("Brut07")});
    single(QStringLiteral("0 %"), {QStringLiteral("WART00")});
    single(QStringLiteral("ZW"), {QStringLiteral("WARTZW")});
    single(QStringLiteral("Dod.A"), {QStringLiteral("WART01"), QStringLiteral("VAT01"), QStringLiteral("Brut01")});
    single(QStringLiteral("Dod.B"), {QStringLiteral("WART02"), QStringLiteral("VAT02"), QStringLiteral("Brut02")});
    single(QStringLiteral("Zaniech.część"), {QStringLiteral("WARTZC"), QStringLiteral("VATZC"), QStringLiteral("BrutZC")});
    single(QStringLiteral("RAZEM"), {QStringLiteral("Sum_Net"), QStringLiteral("Sum_VAT"), QStringLiteral("Sum_Brut")});
    // The book columns follow the totals and match those on the amounts page.
    if (sales) {
        single(QStringLiteral("7. Sprzedaż"), {QStringLiteral("SPRZED_WYR")});
        single(QStringLiteral("8. Pozostałe"), {QStringLiteral("SPRZED_USL")});
    } else {
        single(QStringLiteral("10. Towary"), {QStringLiteral("TOWARY")});
        single(QStringLiteral("11. Uboczne"), {QStringLiteral("UBOCZNE")});
        single(QStringLiteral("12. Reklama"), {QStringLiteral("REKLAMA")});
        single(QStringLiteral("13. Płace"), {QStringLiteral("PLACE")});
        single(QStringLiteral("14. Koszty"), {QStringLiteral("KOSZTY")});
        single(QStringLiteral("16. Pusta"), {QStringLiteral("PUSTA")});
    }
    single(QStringLiteral("Nie księgować"), {QStringLiteral("NieKsieg")});
    single(QStringLiteral("Uwagi"), {QStringLiteral("UWAGI")});
    single(QStringLiteral("Reszta płatna"), {QStringLiteral("ZAPLAT_SPO")});
    single(QStringLiteral("dni - do"), {QStringLiteral("ZAPLAT_TER")});
    single(QStringLiteral("Zapłacono"), {QStringLiteral("ZAPLAT_WAR")});
    fillSinglePage(rows);
}

// Returns nullptr for any row other than RowA and RowB.
QLabel* RegisterBrowser::rateLabel(int row) const
{
    return row == RowA ? rateALabel_ : row == RowB ? rateBLabel_ : nullptr;
}

std::unique_ptr<ledger::MonthView> RegisterBrowser::openView(int month)
{
    // Each opened month gets a RegisterView of this window's kind on the same program.
    return std::make_unique<RegisterView>(program_, kind_, month);
}

void RegisterBrowser::opening()
{
    // Reads ParamVAT1 and ParamVAT2 each time the window opens, so a rate changed in the program's
    // parameters shows at the next opening. It writes through rateALabel_ and rateBLabel_, which
    // buildDetailPages must have set.
    const shell::ProgramParameters& parameters = program_.parameters();
    rateALabel_->setText(QStringLiteral("Dod.A (") + ratePercentText(parameters.ParamVAT1) + QStringLiteral("%)"));
    rateBLabel_->setText(QStringLiteral("Dod.B (") + ratePercentText(parameters.ParamVAT2) + QStringLiteral("%)"));
}

// Delegates to checkDocumentModifiable and adds no condition of its own; checkDeletable below does
// the same for deletion.
void RegisterBrowser::checkModifiable(const store::Record& document) const
{
    checkDocumentModifiable(document);
}

void RegisterBrowser::checkDeletable(const store::Record& document) const
{
    checkDocumentDeletable(document);
}

void RegisterBrowser::KsiegaButtonClick()
{
    // showLedger is read when the button is clicked, so a callback assigned after construction
    // still reaches goTo.
    goTo(showLedger);
}

void RegisterBrowser::otherRegisterButtonClick()
{
    // Same pattern for the other register's callback, reached through the button built for this
    // kind.
    goTo(showOtherRegister);
}

} // namespace registers::ui
