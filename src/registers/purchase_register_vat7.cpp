/*
 * Prints the purchase register in the VAT-7 layout. layoutPurchaseRegisterVat7 checks the period
 * and fills a ListingLayout with headers, column groups and tier masks. It then hands that layout
 * to a RegisterListing along with the month's documents, a filter built from the print choice, and
 * vat7Row. vat7Row turns each chosen document into one listing row. purchaseGroupsOf splits the
 * document's per-rate net and VAT into the twelve declaration groups that vat7Row places in the
 * second and third tiers.
 */
#include "registers/purchase_register_vat7.h"

#include "ledger/ledger_printout_common.h"
#include "registers/register_amounts.h"
#include "registers/register_document.h"
#include "registers/register_printouts.h"
#include "shell/program.h"
#include "shell/typed_date.h"

namespace registers {

namespace {

// Builds one row. The second tier holds the document totals, then the other-purchase groups as O,
// M and Z pairs, then the ledger amount. The third tier holds the fixed-asset groups in the same
// order plus one empty cell.
ListingRow vat7Row(const store::Record& d)
{
    ListingRow row;
    const auto text = [&](const char* field) { return d.text(QString::fromLatin1(field)).trimmed(); };
    row.firstDate = shell::DateText(d.date(QStringLiteral("DataKsieg")));
    row.secondDate = shell::DateText(d.date(QStringLiteral("DataWyst")));
    row.number = text("NUMER_DOK");
    // Trimming after the join drops the joining space when the address is blank, so name "ABC"
    // with no address gives "ABC".
    row.contractor = (text("NAZWA") + QLatin1Char(' ') + text("ADRES")).trimmed();
    row.nip = text("RODB");
    row.description = text("TRESC");
    row.correction = d.boolean(QStringLiteral("KOREKTA")) ? QStringLiteral("korekta") : QString();
    row.symbol = text("SYMB_REJ");
    row.mark = purchaseColumnMark(d);
    // Totals add the nets of all seven rows but only the VAT of the rows that carry it.
    const DocumentTotals totals = documentTotals(vatAmountsOf(d));
    const PurchaseGroups g = purchaseGroupsOf(d);
    row.second = {totals.net, totals.vat, totals.gross, g.OPN, g.OPV, g.MPN, g.MPV, g.ZPN, g.ZPV,
                  purchaseLedgerAmount(d)};
    // The trailing empty Money matches the last third-tier cell, which the layout switches off.
    row.third = {g.OSN, g.OSV, g.MSN, g.MSV, g.ZSN, g.ZSV, Money()};
    // thirdLine ends up true only when at least one fixed-asset group is non-zero.
    row.thirdLine = false;
    for (const Money& m : row.third)
        row.thirdLine = row.thirdLine || !m.isZero();
    return row;
}

} // namespace

// Each VAT-bearing row is placed by its flags. OP without ZW goes to the O groups, OP with ZW to
// the M groups, and ZW alone to the Z groups; ST then picks the fixed-asset (S) half over the
// other-purchase (P) half. For example, WART22 of 100 and VAT22 of 22, with OP22 and ZW22 set and
// ST22 clear, add 100 to MPN and 22 to MPV. Amounts are summed with +=, so several rows can land
// in one group.
PurchaseGroups purchaseGroupsOf(const store::Record& d)
{
    PurchaseGroups g;
    const auto flag = [&](const char* prefix, const char* row) {
        return d.boolean(QString::fromLatin1(prefix) + QString::fromLatin1(row));
    };
    for (const char* row : {"22", "07", "01", "02", "ZC"}) {
        const bool fixedAsset = flag("ST", row);
        const bool taxed = flag("OP", row);
        const bool exempt = flag("ZW", row);
        Money* net = nullptr;
        Money* vat = nullptr;
        if (taxed && !exempt) {
            net = fixedAsset ? &g.OSN : &g.OPN;
            vat = fixedAsset ? &g.OSV : &g.OPV;
        } else if (taxed) {
            net = fixedAsset ? &g.MSN : &g.MPN;
            vat = fixedAsset ? &g.MSV : &g.MPV;
        } else if (exempt) {
            net = fixedAsset ? &g.ZSN : &g.ZPN;
            vat = fixedAsset ? &g.ZSV : &g.ZPV;
        } else {
            continue;
        }
        *net += d.money(QStringLiteral("WART") + QString::fromLatin1(row));
        *vat += d.money(QStringLiteral("VAT") + QString::fromLatin1(row));
    }
    (d.boolean(QStringLiteral("ST00")) ? g.OSN : g.OPN) += d.money(QStringLiteral("WART00"));
    (d.boolean(QStringLiteral("STZW")) ? g.ZSN : g.ZPN) += d.money(QStringLiteral("WARTZW"));
    return g;
}

report::Document layoutPurchaseRegisterVat7(shell::Program& program, const RegisterPrintChoice& choice,
                                            const report::PageReady& pageReady)
{
    // The period is checked before any table is opened, so a refused period reads no documents.
    checkPrintPeriod(program, choice.month, 0);
    const int year = program.state().WorkingYear;
    const QString net = QStringLiteral("Netto");
    const QString vat = QStringLiteral("VAT");

    ListingLayout l;
    l.title = PurchaseRegisterTitle;
    l.period = registerPeriodText(program.lists().MonthNameList, choice.month, year);
    l.company = ledger::companyLine(program.companyRecord());
    l.firstDateHeader = QStringLiteral("Data wpływ.");
    l.secondDateHeader = QStringLiteral("Data wyst.");
    // The headers run in the same order as the cells vat7Row fills: the O, M and Z net/VAT pairs,
    // then the ledger value.
    l.upper = {{0, QStringLiteral("Zakupy opodatkowane do sprzedaży opodatkowanej"), {net, vat}},
               {2, QStringLiteral("Zakupy opodatkowane do sprzedaży zwol.i opodatko."), {net, vat}},
               {4, QStringLiteral("Zakupy za które nie przysługuje odliczenie podat."), {net, vat}},
               {6, QStringLiteral("DO KSIĘGI"), {QStringLiteral("Wartość")}}};
    l.lineLabels = {QStringLiteral("Pozostałe -->"), QStringLiteral("Środki trwałe -->")};
    l.secondAmounts.fill(true);
    l.thirdAmounts.fill(true);
    // The third tier prints every cell except the last, which vat7Row leaves empty.
    l.thirdAmounts[TierCells - 1] = false;

    // The filter lambda copies the choice, so it does not depend on the caller's object outliving
    // the listing.
    RegisterListing listing(
        l, openRegisterMonth(program, false, year, choice.month),
        [choice](const store::Record& d) { return documentChosen(d, choice, false); }, vat7Row);
    return listing.layout(pageReady);
}

} // namespace registers
