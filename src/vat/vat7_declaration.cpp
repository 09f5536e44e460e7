/*
 * Lays out one page of the VAT-7 declaration as a printable report. layoutVat7Declaration checks
 * the page number, sets up a portrait report and hands its detail band to a FormPage, which
 * buildPageOne or buildPageTwo fill from the top down. FormPage keeps one running height, y.
 * Headings, notes, amount rows, column titles and foot marks draw at y and then move it down,
 * while text and box leave it alone, so rows of side-by-side boxes are followed by an explicit y
 * step. Amounts are taken from the figures' boxes by number and printed through declarationAmount,
 * and the final y becomes the height of the band.
 */
#include "vat/vat7_declaration.h"

#include "report/report.h"
#include "shell/amount_format.h"

#include <stdexcept>

namespace vat {

namespace {

using namespace report;

// The width of every full-width row. Every x, width and height in this file is in the same unit as
// lineHeightMm, and the two amount columns end exactly at this edge (110 + 40 + 40 = 190).
constexpr double Width = 190;
const TextStyle CaptionStyle{5.5, false};
const TextStyle NoteStyle{5.5, false};
const TextStyle ValueStyle{9, false};
const TextStyle HeadingStyle{7.5, true};

// A page of the form built from the top down: section headings, rows of a caption and its boxes,
// notes. Every box is a frame with its number and caption at the top and its value under them.
class FormPage {
public:
    explicit FormPage(Band& band) : b_(band) {}

    // Top of the next element. It starts at 0, and the builders set it directly whenever a box row
    // or an overlay needs a position of its own.
    double y = 0;

    void text(const QRectF& rect, const QString& text, Align align, TextStyle style)
    {
        // Draws only; y is not moved, so callers place free text at p.y or at an offset from it.
        b_.addText(QString(), rect, text, align, style);
    }

    // A framed box at the current height; the caption in small type, the value under it.
    void box(double x, double w, double h, const QString& caption, const QString& value, Align align = Align::Left)
    {
        // The frame spans the full height h. The caption sits 0.2 below the top edge and the value
        // is pinned 0.3 above the bottom edge, so tall boxes keep their value on the bottom line.
        // Right-aligned values, meaning amounts, shrink to stay on one line instead of wrapping. y
        // is not moved.
        b_.addFrame(QRectF(x, y, w, h), 0.2);
        b_.addText(QString(), QRectF(x, y + 0.2, w, lineHeightMm(CaptionStyle)), caption, Align::Left, CaptionStyle);
        const double valueHeight = lineHeightMm(ValueStyle);
        b_.addText(QString(), QRectF(x, y + h - valueHeight - 0.3, w, valueHeight), value, align, ValueStyle).fit =
            align == Align::Right ? Fit::Shrink : Fit::Wrap;
    }

    void heading(const QString& text, double height = 5)
    {
        // A framed full-width band with the text 0.5 below its top. y then moves down by the
        // band's height: 5 by default, 4.5 for the subsections, 7 for the two-line D.3 title.
        b_.addFrame(QRectF(0, y, Width, height), 0.3);
        b_.addText(QString(), QRectF(0, y + 0.5, Width, height - 0.5), text, Align::Left, HeadingStyle);
        y += height;
    }

    void note(const QString& text, double height = 3.5)
    {
        // Unframed full-width text. y moves by the given height, which callers raise to 4 or 7 for
        // notes that wrap.
        b_.addText(QString(), QRectF(0, y, Width, height), text, Align::Left, NoteStyle);
        y += height;
    }

    // A declaration row: its caption on the left, then one or two amount boxes (number, value); a
    // box of number 0 is left out, keeping its place.
    struct AmountBox {
        QString number;
        QString value;
    };
    void amountRow(const QString& caption, const AmountBox& net, const AmountBox& tax, double height = 7)
    {
        // The whole row is framed and the caption takes the left 110. The net box covers 110–150
        // and the tax box 150–190. A box whose number is empty is skipped, but its column stays
        // blank, so the tax column keeps its place in rows that have no net amount.
        b_.addFrame(QRectF(0, y, Width, height), 0.2);
        text(QRectF(0, y + 0.3, CaptionWidth, height - 0.3), caption, Align::Left, CaptionStyle);
        if (!net.number.isEmpty())
            box(CaptionWidth, AmountWidth, height, net.number + QLatin1Char('.'), net.value, Align::Right);
        if (!tax.number.isEmpty())
            box(CaptionWidth + AmountWidth, AmountWidth, height, tax.number + QLatin1Char('.'), tax.value, Align::Right);
        y += height;
    }

    void columnTitles(const QString& net, const QString& tax)
    {
        // Titles are 4 high and centred over the amount columns. An empty net title is left out,
        // as in D.1, where only the tax column is titled.
        const double h = 4;
        if (!net.isEmpty())
            text(QRectF(CaptionWidth, y, AmountWidth, h), net, Align::Center, CaptionStyle);
        text(QRectF(CaptionWidth + AmountWidth, y, AmountWidth, h), tax, Align::Center, CaptionStyle);
        y += h;
    }

    void footMark(const QString& page)
    {
        // The form mark, its version "(6)" and the page as "n/2", drawn 2 below the current
        // height; y then moves on by 7.
        text(QRectF(0, y + 2, 30, 5), QStringLiteral("VAT-7"), Align::Left, {8, true});
        text(QRectF(30, y + 2, 12, 5), QStringLiteral("(6)"), Align::Left, {8, false});
        text(QRectF(Width - 20, y + 2, 10, 5), page, Align::Right, {8, true});
        text(QRectF(Width - 10, y + 2, 10, 5), QStringLiteral("/2"), Align::Left, {8, false});
        y += 7;
    }

    // CaptionWidth + 2 × AmountWidth equals Width, so the tax box of every amount row ends at the
    // right edge of the form.
    static constexpr double CaptionWidth = 110;
    static constexpr double AmountWidth = 40;

private:
    Band& b_;
};

// The box number as text and the box's value in whole złoty. For example, amount(f, 25) gives "25"
// and the formatted value of box 25, and amountRow adds the dot after the number.
FormPage::AmountBox amount(const Vat7Figures& f, int number)
{
    return {QString::number(number), declarationAmount(f.boxes[number])};
}
// A box the settlement does not compute, printed with the given number and value as written. For
// example, fixed("21", "0") prints "21." with 0.
FormPage::AmountBox fixed(const char* number, const char* value)
{
    return {QString::fromLatin1(number), QString::fromLatin1(value)};
}
// An empty number, which makes amountRow leave that column without a box.
const FormPage::AmountBox None{};

void topOfForm(FormPage& p, const Vat7Figures& f)
{
    // The mark is drawn at the very top; the first box row then starts at 5.
    p.text(QRectF(0, 0, 30, 4), QStringLiteral("POLTAX"), Align::Left, {7, true});
    p.y = 5;
    p.box(0, 80, 9, QStringLiteral("1. Numer Identyfikacji Podatkowej"), f.header.NIP);
    p.box(80, 60, 9, QStringLiteral("2. Nr dokumentu"), QString());
    p.box(140, 50, 9, QStringLiteral("3. Status"), QString());
    // The row of boxes is 9 high, and 1 more leaves a gap before the title.
    p.y += 10;
}

void buildPageOne(FormPage& p, const Vat7Figures& f)
{
    // Only page one carries the NIP, document number and status boxes. Boxes 2 and 3 are printed
    // empty.
    topOfForm(p, f);
    p.text(QRectF(0, p.y, Width, 7), QStringLiteral("VAT-7"), Align::Center, {14, true});
    p.y += 7;
    p.text(QRectF(0, p.y, Width, 5), QStringLiteral("DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"), Align::Center,
           {10, true});
    p.y += 6;
    p.text(QRectF(60, p.y, 12, 8), QStringLiteral("za"), Align::Right, {9, false});
    p.box(74, 28, 8, QStringLiteral("4. Miesiąc"), f.header.month, Align::Center);
    p.box(102, 28, 8, QStringLiteral("5. Rok"), f.header.year, Align::Center);
    p.y += 9;
    p.note(QStringLiteral("Podstawa prawna: Art. 10 ustawy z dnia 8 stycznia 1993 r. o podatku od towarów i usług "
                          "oraz o podatku akcyzowym (Dz. U. Nr 11, poz. 50, z późn. zm.)."),
           4);
    p.note(QStringLiteral("Składający: Podatnicy podatku od towarów i usług. Termin składania: do 25 dnia miesiąca "
                          "następującego po miesiącu, za który deklaracja jest składana."),
           4);

    p.heading(QStringLiteral("A. MIEJSCE SKŁADANIA DEKLARACJI"));
    p.box(0, Width, 9, QStringLiteral("6. Urząd skarbowy, do którego adresowana jest deklaracja"), f.header.taxOffice);
    p.y += 9;

    p.heading(QStringLiteral("B. DANE PODATNIKA"));
    p.note(QStringLiteral("* - dotyczy podatników nie będących osobami fizycznymi"));
    p.note(QStringLiteral("** - dotyczy podmiotów będących osobami fizycznymi"));
    p.heading(QStringLiteral("B.1. DANE IDENTYFIKACYJNE * / DANE PERSONALNE **"), 4.5);
    p.text(QRectF(0, p.y + 0.3, Width, 3), QStringLiteral("7. Rodzaj podatnika (zaznaczyć właściwy kwadrat)"),
           Align::Left, CaptionStyle);
    // A 6×6 box, crossed with "X" when the taxpayer kind matches, with its caption 7 to the right.
    // Both boxes are drawn at the same y, and the single y step after them covers the pair.
    const auto kindBox = [&](double x, const QString& caption, bool crossed) {
        p.box(x, 6, 6, QString(), crossed ? QStringLiteral("X") : QString(), Align::Center);
        p.text(QRectF(x + 7, p.y + 1.5, 70, 4), caption, Align::Left, {7, false});
    };
    // Moves below the caption of field 7, which was drawn at p.y + 0.3 without moving y.
    p.y += 3.5;
    kindBox(10, QStringLiteral("1.podatnik nie będący osobą fizyczną"), f.header.taxpayerKind == 1);
    kindBox(100, QStringLiteral("2. osoba fizyczna"), f.header.taxpayerKind == 2);
    p.y += 7;
    p.box(0, Width, 9, QStringLiteral("8. Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **"), f.header.name);
    p.y += 9;
    p.heading(QStringLiteral("B.2. ADRES SIEDZIBY * / ADRES MIEJSCA ZAMIESZKANIA **"), 4.5);
    p.box(0, 50, 9, QStringLiteral("9. Kraj"), QStringLiteral("POLSKA"));
    p.box(50, 70, 9, QStringLiteral("10. Województwo"), f.header.voivodeship);
    p.box(120, 70, 9, QStringLiteral("11. Powiat"), f.header.district);
    p.y += 9;
    p.box(0, 60, 9, QStringLiteral("12. Gmina"), f.header.commune);
    p.box(60, 90, 9, QStringLiteral("13. Ulica"), f.header.street);
    p.box(150, 20, 9, QStringLiteral("14. Nr domu"), f.header.house);
    p.box(170, 20, 9, QStringLiteral("15. Numer lokalu"), f.header.flat);
    p.y += 9;
    p.box(0, 80, 9, QStringLiteral("16. Miejscowość"), f.header.town);
    p.box(80, 30, 9, QStringLiteral("17. Kod pocztowy"), f.header.postalCode);
    p.box(110, 80, 9, QStringLiteral("18. Poczta"), f.header.postOffice);
    p.y += 10;

    p.heading(QStringLiteral("C. ROZLICZENIE SPRZEDAŻY TOWARÓW I USŁUG ORAZ PODATKU NALEŻNEGO"));
    p.columnTitles(QStringLiteral("Wartość sprzedaży netto w zł."), QStringLiteral("Podatek należny w zł."));
    p.amountRow(QStringLiteral("1. Sprzedaż zwolniona od podatku oraz sprzedaż objęta w całości zaniechaniem ustalenia "
                               "zobowiązań podatkowych i poboru podatków"),
                amount(f, 19), None);
    // Boxes 21, 23, 20a and 21a are not computed, so they are printed as fixed zeros.
    p.amountRow(QStringLiteral("2. Sprzedaż traktowana jako export, opodatkowana stawką 0%"), amount(f, 20),
                fixed("21", "0"));
    p.amountRow(QStringLiteral("2. W tym sprzedaż, o której mowa w art.21d ustawy"), fixed("20a", "0"),
                fixed("21a", "0"));
    p.amountRow(QStringLiteral("3. Sprzedaż w kraju opodatkowana stawką 0%"), amount(f, 22), fixed("23", "0"));
    // Line 4 has two rates, each in a box of its own before its amounts.
    const auto rateRow = [&](const char* rateBox, int rate, int netBox, int taxBox, const QString& caption) {
        // amountRow moves y past the row, but the rate box has to sit inside that same row. So the
        // row's top is kept, y is rewound for the overlay and then put back. The rate box spans
        // 80–108 and stays inside the 110-wide caption area.
        const double top = p.y;
        p.amountRow(caption, amount(f, netBox), amount(f, taxBox));
        const double keep = p.y;
        p.y = top;
        p.box(FormPage::CaptionWidth - 30, 28, 7, QString::fromLatin1(rateBox) + QStringLiteral(". Stawka"),
              QString::number(rate) + QLatin1Char('%'), Align::Right);
        p.y = keep;
    };
    rateRow("24", f.rateAWhole, 25, 26, QStringLiteral("4. Sprzedaż opodatkowana"));
    rateRow("27", f.rateBWhole, 28, 29, QString());
    p.amountRow(QStringLiteral("5. Sprzedaż opodatkowana stawką 7%"), amount(f, 30), amount(f, 31));
    p.amountRow(QStringLiteral("6. Sprzedaż opodatkowana stawką 22%"), amount(f, 32), amount(f, 33));
    p.amountRow(QStringLiteral("7. Sprzedaż opodatkowana objęta częściowym zaniechaniem ustalania zobowiązań "
                               "podatkowych i poboru podatku"),
                amount(f, 34), amount(f, 35));
    p.amountRow(QStringLiteral("8. Podatek należny od towarów objętych spisem z natury, o których mowa w art.6a ustawy"),
                None, amount(f, 36));
    // Boxes 37 and 38 are the totals worked out by settleBoxes, not sums made here.
    p.amountRow(QStringLiteral("RAZEM\nSuma kwot z wierszy od 1 do 8"), amount(f, 37), amount(f, 38));
    p.y += 1;

    p.heading(QStringLiteral("D. ROZLICZENIE PODATKU NALICZONEGO"));
    p.heading(QStringLiteral("D.1. PRZENIESIENIA"), 4.5);
    p.columnTitles(QString(), QStringLiteral("Podatek do odliczenia w zł."));
    p.amountRow(QStringLiteral("Kwota nadwyżki z poprzedniej deklaracji\nKwota z poz.68 z poprzedniej deklaracji lub "
                               "wynikająca z decyzji"),
                None, amount(f, 39));
    // The long caption needs a row 10 high instead of the default 7.
    p.amountRow(QStringLiteral("Podatek naliczony wynikający z faktur i rachunków uproszczonych, o których mowa w art.14 "
                               "ust.3 ustawy oraz w art.2 ustawy z dnia 20.XI.1999r. o zmianie ustawy o podatku od "
                               "towarów i usług"),
                None, amount(f, 40), 10);
    p.footMark(QStringLiteral("1"));
}

// Four rows of a net box with its tax box right after it. Starting at 41 they give 41/42, 43/44,
// 45/46 and 47/48; starting at 49 they give 49/50 up to 55/56. The row order follows the boxes
// addPurchase fills: fixed assets for taxed sales only, then fixed assets for mixed sales, then
// other purchases in the same two kinds.
void purchaseRows(FormPage& p, const Vat7Figures& f, int firstBox)
{
    const QString rows[] = {
        QStringLiteral("Opodatkowane zakupy towarów i usług zaliczanych do środków trwałych, związane wyłącznie ze "
                       "sprzedażą opodatkowaną"),
        QStringLiteral("Opodatkowane zakupy towarów i usług zaliczanych do środków trwałych, związane ze sprzedażą "
                       "zwolnioną od podatku od towarów i usług oraz opodatkowaną"),
        QStringLiteral("Opodatkowane zakupy towarów pozostałych, związane wyłącznie ze sprzedażą opodatkowaną"),
        QStringLiteral("Opodatkowane zakupy towarów pozostałych, związane ze sprzedażą zwolnioną od podatku od towarów "
                       "i usług oraz opodatkowaną"),
    };
    int box = firstBox;
    for (const QString& caption : rows) {
        p.amountRow(caption, amount(f, box), amount(f, box + 1));
        box += 2;
    }
}

void buildPageTwo(FormPage& p, const Vat7Figures& f)
{
    // Page two repeats only the mark and starts at the same height as page one; the NIP boxes are
    // not drawn again.
    p.text(QRectF(0, 0, 30, 4), QStringLiteral("POLTAX"), Align::Left, {7, true});
    p.y = 5;
    p.heading(QStringLiteral("D.2. ZAKUPY TOWARÓW I USŁUG, NIE ROZLICZONE W POPRZEDNICH MIESIĄCACH"));
    p.note(QStringLiteral("Dotyczy przypadku określonego w art.19 ust.4 ustawy."));
    p.columnTitles(QStringLiteral("Wartość zakupu netto w zł."), QStringLiteral("Podatek naliczony w zł."));
    purchaseRows(p, f, 41);
    p.heading(QStringLiteral("D.3. ZAKUPY TOWARÓW I USŁUG (Z UWZGLĘDNIENIEM KOREKT), PODLEGAJĄCE ROZLICZENIU W "
                             "MIESIĄCU, KTOREGO DOTYCZY DEKLARACJA"),
              7);
    p.columnTitles(QStringLiteral("Wartość zakupu netto w zł."), QStringLiteral("Podatek naliczony w zł."));
    purchaseRows(p, f, 49);

    p.heading(QStringLiteral("D.4. PODATEK NALICZONY - DO ODLICZENIA (w zł)"));
    p.note(QStringLiteral("Przed wypełnieniem należy zapoznać się ze szczegółowymi objaśnieniami."));
    // These rows are taller (12, 11, 9) so that the multi-line formula captions fit in the caption
    // column.
    p.amountRow(QStringLiteral("Podatek do odliczenia od zakupów środków trwałych związanych ze sprzedażą zwolnioną i "
                               "opodatkowaną\nKwota (poz.44 + poz.52) x\nsprzedaż opodatkowana netto z ostatnich 6 "
                               "miesięcy\nsprzedaż ogółem netto z ostatnich 6 miesięcy"),
                None, amount(f, 57), 12);
    p.amountRow(QStringLiteral("Podatek do odliczenia od zakupów pozostałych, związanych ze sprzedażą zwolnioną i "
                               "opodatkowaną\nJeżeli kwota z poz.19 jest mniejsza od 0, wówczas poz.58 = poz.48 + "
                               "poz.56;\nw przeciwnym wypadku poz.58 = (poz.48 + poz.56) x (poz.37 - poz.19) / poz.37"),
                None, amount(f, 58), 11);
    p.amountRow(QStringLiteral("Kwota podatku naliczonego do odliczenia\nSuma kwot z poz.39,40,42,46,50,54,57 i 58; z "
                               "zastrzeżeniem przypadków, o których mowa w art.6a ust.9 oraz art.19 ust.4 ustawy."),
                None, amount(f, 59), 9);

    p.heading(QStringLiteral("E. OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU (w zł)"));
    p.amountRow(QStringLiteral("Nadwyżka podatku należnego nad naliczonym\nJeżeli kwota z poz.38 jest większa od kwoty "
                               "z poz.59, od kwoty z poz.38 należy odjąć kwotę z poz.59;\nw przeciwnym wypadku należy "
                               "wpisać 0"),
                None, amount(f, 60), 9);
    p.amountRow(QStringLiteral("Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym miesiącu, do "
                               "wysokości kwoty wykazanej w poz.60"),
                None, amount(f, 61));
    p.amountRow(QStringLiteral("Kwota podatku objęta zaniechaniem poboru"), None, amount(f, 62));
    p.amountRow(QStringLiteral("Kwota podatku podlegającego wpłacie do urzędu skarbowego ***)\nOd kwoty z poz.60 należy "
                               "odjąć kwoty z poz.61 i 62"),
                None, amount(f, 63));
    p.amountRow(QStringLiteral("Nadwyżka podatku naliczonego nad należnym\nJeżeli kwota z poz.59 jest większa od kwoty z "
                               "poz.38, od kwoty z poz.59 należy odjąć kwotę z poz.38;\nw przeciwnym wypadku należy "
                               "wpisać 0"),
                None, amount(f, 64), 9);
    p.amountRow(QStringLiteral("Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym miesiącu"),
                None, amount(f, 65));
    p.amountRow(QStringLiteral("Razem nadwyżka podatku naliczonego nad należnym\nSuma kwot z poz.64 i 65"), None,
                amount(f, 66));
    p.amountRow(QStringLiteral("w tym:\nKwota do zwrotu na rachunek bankowy wskazany przez podatnika"), None,
                amount(f, 67));
    p.amountRow(QStringLiteral("Kwota do przeniesienia na następny miesiąc\nOd kwoty z poz.66 należy odjąć kwotę z "
                               "poz.67."),
                None, amount(f, 68));

    p.heading(QStringLiteral("F. INFORMACJA O ZAŁĄCZNIKU"));
    p.text(QRectF(0, p.y + 0.5, 120, 6),
           QStringLiteral("69. Do niniejszej deklaracji dołączono wniosek o zwrot podatku (zaznaczyć właściwy kwadrat)"),
           Align::Left, CaptionStyle);
    // The two choice boxes of field 69 have no value in the figures and are drawn empty.
    p.box(125, 5, 5, QString(), QString());
    p.text(QRectF(131, p.y + 0.5, 20, 4), QStringLiteral("1. tak"), Align::Left, {7, false});
    p.box(155, 5, 5, QString(), QString());
    p.text(QRectF(161, p.y + 0.5, 20, 4), QStringLiteral("2. nie"), Align::Left, {7, false});
    p.y += 7;

    p.heading(QStringLiteral("G. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"));
    p.note(QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
                          "danych niezgodnych z rzeczywistością."),
           4);
    // Sections G and H are to be filled in by hand, so their boxes are drawn empty.
    p.box(0, 60, 8, QStringLiteral("70. Imię"), QString());
    p.box(60, 70, 8, QStringLiteral("71. Nazwisko"), QString());
    p.box(130, 60, 8, QStringLiteral("72. Data wypełnienia (dzień-miesiąc-rok)"), QString());
    p.y += 8;
    p.box(0, Width, 10, QStringLiteral("73. Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika"), QString());
    p.y += 10;

    p.heading(QStringLiteral("H. ADNOTACJE URZĘDU SKARBOWEGO"));
    p.box(0, Width, 8, QStringLiteral("74. Uwagi urzędu skarbowego"), QString());
    p.y += 8;
    p.box(0, 95, 8, QStringLiteral("75. Identyfikator przyjmującego formularz"), QString());
    p.box(95, 95, 8, QStringLiteral("76. Podpis przyjmującego formularz"), QString());
    p.y += 9;
    p.note(QStringLiteral("***) POUCZENIE:"));
    p.note(QStringLiteral("W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.63 lub wpłacenia jej w niepełnej "
                          "wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z "
                          "przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji."),
           7);
    p.footMark(QStringLiteral("2"));
}

} // namespace

QString declarationAmount(Money value)
{
    // Every amount on both pages goes through here, by way of amount().
    return shell::wholeZlotyAmount(value);
}

report::Document layoutVat7Declaration(const Vat7Figures& figures, int page)
{
    // Any other page number is refused before a report is created.
    if (page != 1 && page != 2)
        throw std::invalid_argument("the declaration has pages 1 and 2");
    Report r;
    r.title = page == 1 ? Vat7PageOneTitle : Vat7PageTwoTitle;
    r.orientation = Orientation::Portrait;
    // The four margin values are the same for both pages.
    r.margins = Margins{10, 8, 10, 8};
    FormPage form(r.detail);
    if (page == 1)
        buildPageOne(form, figures);
    else
        buildPageTwo(form, figures);
    // The band is exactly as tall as what was laid out, so the whole form goes into the layout.
    r.detail.height = form.y;
    return r.layout();
}

} // namespace vat
