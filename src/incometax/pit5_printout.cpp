/*
 * Lays out the four pages of the PIT-5 form as report documents. Each page function builds a
 * FormPage, which stacks captions, framed boxes and notes from the top down by advancing a running
 * y position in millimetres, then adds the page footer and hands the band to a Report for layout.
 * Boxes that carry data are named "box<N>" after the form's numbering, and every figure comes from
 * the one month chosen. layoutPit5Page picks the page function, and any page number other than 1,
 * 2 or 3 gives page 4.
 */
#include "incometax/pit5_printout.h"

#include "report/report.h"
#include "report/text_fit.h"
#include "shell/amount_format.h"
#include "shell/typed_date.h"

namespace incometax {

namespace {

using namespace report;

// All positions are millimetres: the content is 190 wide, and the band is 277 tall with the footer
// at 270.
constexpr double Width = 190;
// Text styles as {size, bold}: captions 6, values 8, headings 7 bold and the title 14 bold.
constexpr TextStyle Caption{6, false};
constexpr TextStyle Value{8, false};
constexpr TextStyle Heading{7, true};
constexpr TextStyle Title{14, true};
// The default row height: the caption takes the top 3.3 and the value sits in the bottom 4.5.
constexpr double BoxHeight = 8;

QString amount(Money value)
{
    return shell::groupedAmount(value);
}

// The source cells are only 30 to 40 wide, so the grouping spaces are dropped and the digits run
// together.
QString sourceAmount(Money value)
{
    return shell::groupedAmount(value).remove(QLatin1Char(' '));
}

// Rounds the share to hundredths with llround(share × 100) and rescales that count by 100 units,
// so only two decimals of the share survive: 33.333 gives 3333, then 333300 units.
QString shareText(float share)
{
    return shell::groupedAmount(Money::fromUnits(static_cast<int64_t>(std::llround(static_cast<double>(share) * 100)) * 100));
}

// One page of the form laid out from the top down.
class FormPage {
public:
    // Every page starts with the POLTAX mark in its top left corner, and its content begins at y
    // 7.
    FormPage(int page) : page_(page)
    {
        band_ = Band(277);
        band_.addText(QStringLiteral("poltax"), QRectF(0, 0, 30, 5), QStringLiteral("POLTAX"), Align::Left, Heading);
        y_ = 7;
    }

    void title(const QString& text, const QString& subtitle)
    {
        // The title line is 7 tall and the subtitle 5 below it; advancing 14 leaves a gap of 2.
        band_.addText(QString(), QRectF(0, y_, Width, 7), text, Align::Center, Title);
        band_.addText(QString(), QRectF(0, y_ + 7, Width, 5), subtitle, Align::Center, Heading);
        y_ += 14;
    }

    void heading(const QString& text)
    {
        // The strip is 4.5 tall but y advances 5, leaving half a millimetre before the next item.
        band_.addText(QString(), QRectF(0, y_, Width, 4.5), text, Align::Left, Heading, true);
        y_ += 5;
    }

    // The height a note takes in a cell that wide: as many lines as it is broken into.
    static double noteHeight(const QString& text, double width)
    {
        const FittedText fitted = fitText(text, width, Caption, Fit::Wrap);
        // One millimetre of spacing follows the last line: three lines of line height h take 3h +
        // 1.
        return static_cast<double>(fitted.lines.size()) * lineHeightMm(fitted.style) + 1;
    }

    // One of the form's notes across the page.
    void note(const QString& text)
    {
        const double height = noteHeight(text, Width);
        band_.addText(QString(), QRectF(0, y_, Width, height), text, Align::Left, Caption);
        y_ += height;
    }

    // Boxes side by side on one line: each a caption over its value.
    struct Box {
        QString name;
        QString caption;
        QString value;
        double width;
        Align align = Align::Left;
    };
    void row(const std::vector<Box>& boxes, double height = BoxHeight)
    {
        double x = 0;
        for (const Box& b : boxes) {
            // The frame spans the full cell; both texts are inset 0.5 on each side so they stay
            // inside it.
            band_.addFrame(QRectF(x, y_, b.width, height));
            band_.addText(QString(), QRectF(x + 0.5, y_ + 0.3, b.width - 1, 3), b.caption, Align::Left, Caption);
            // Only the value text carries the box's name. With height 8 the caption runs from 0.3
            // to 3.3 and the value from 3.5 to 7.5 below the row's top.
            band_.addText(b.name, QRectF(x + 0.5, y_ + height - 4.5, b.width - 1, 4), b.value, b.align, Value);
            // Cells run left to right from x 0, each starting where the previous one ended.
            x += b.width;
        }
        y_ += height;
    }

    // An amount box: its caption on the left, "NN." and the amount in a frame on the right.
    void amountRow(int number, const QString& caption, Money value)
    {
        // The caption column is 130 wide; the frame takes the rest of the page, from 132 to 190.
        band_.addText(QString(), QRectF(0, y_ + 1, 130, 4.5), caption, Align::Left, Caption);
        band_.addFrame(QRectF(132, y_, Width - 132, 6));
        band_.addText(QString(), QRectF(132.5, y_ + 1, 8, 4.5), QStringLiteral("%1.").arg(number), Align::Left, Caption);
        // The amount is right-aligned between 140 and 189, to the right of the "NN." label, and it
        // is named "box<N>" like the row cells.
        band_.addText(QStringLiteral("box%1").arg(number), QRectF(140, y_ + 1, Width - 141, 4.5), amount(value),
                      Align::Right, Value);
        // The frame is 6 tall and y advances 6.5, leaving half a millimetre under it.
        y_ += 6.5;
    }

    // The form's explanation under a box, set in from the left like the box's caption.
    void boxNote(const QString& text)
    {
        // Placed 0.5 up so it reclaims the half millimetre left by amountRow, and 126 wide from x
        // 4 so it ends at 130, where the caption column ends.
        const double height = noteHeight(text, 126);
        band_.addText(QString(), QRectF(4, y_ - 0.5, 126, height), text, Align::Left, Caption);
        y_ += height - 0.5;
    }

    // One of the form's notes at its head: its label in bold, then the text.
    void formNote(const QString& label, const QString& text)
    {
        const double height = noteHeight(text, Width - 28);
        // The label takes one caption line in a 28-wide column; the text wraps in the remaining
        // 162, and y advances by the text's height only.
        band_.addText(QString(), QRectF(0, y_, 28, lineHeightMm(Caption) + 1), label, Align::Left, TextStyle{6, true});
        band_.addText(QString(), QRectF(28, y_, Width - 28, height), text, Align::Left, Caption);
        y_ += height;
    }

    void gap(double mm) { y_ += mm; }

    Document layout()
    {
        // The footer is placed at a fixed y of 270 whatever y_ has reached: the form name, "(11)"
        // and "page/4".
        band_.addText(QString(), QRectF(0, 270, 20, 5), QStringLiteral("PIT-5"), Align::Left, Heading);
        band_.addText(QString(), QRectF(20, 270, 15, 5), QStringLiteral("(11)"), Align::Left, Caption);
        band_.addText(QString(), QRectF(Width - 20, 270, 20, 5), QStringLiteral("%1/4").arg(page_), Align::Right,
                      Heading);
        Report r;
        // The report title matches pit5PageTitle, and the whole band becomes the report's detail
        // section.
        r.title = pit5PageTitle(page_);
        r.detail = band_;
        return r.layout();
    }

    Band band_;
    // The top of the next item, grown by each call in turn, so the calls' order is the order on
    // the page.
    double y_ = 0;
    int page_;
};

using Box = FormPage::Box;

// One line of section C: a 62-wide label and four 32-wide amount cells numbered first … first + 3,
// e.g. first 19 gives box19 … box22 captioned "19." … "22.".
void cRow(FormPage& p, const QString& label, int first, Money revenue, Money costs, Money income, Money loss)
{
    const auto cell = [&](int offset, Money value) {
        return Box{QStringLiteral("box%1").arg(first + offset), QStringLiteral("%1.").arg(first + offset), amount(value),
                   32, Align::Right};
    };
    p.row({Box{QString(), QString(), label, 62}, cell(0, revenue), cell(1, costs), cell(2, income), cell(3, loss)});
}

// Boxes 1 … 33 for the chosen month: the header, then the year-to-date figures of section C and
// section D. Boxes 2 and 3 are left empty.
Document page1(const Pit5Figures& f, int month)
{
    const Pit5Month& m = f.month(month);
    const Pit5Header& h = f.header;
    FormPage p(1);
    p.row({{QStringLiteral("box1"), QStringLiteral("1. Numer Identyfikacji Podatkowej"), h.NIP, 70},
           {QStringLiteral("box2"), QStringLiteral("2. Nr dokumentu"), QString(), 60},
           {QStringLiteral("box3"), QStringLiteral("3. Status"), QString(), 60}});
    p.title(QStringLiteral("PIT-5"), QStringLiteral("DEKLARACJA NA ZALICZKĘ MIESIĘCZNĄ NA PODATEK DOCHODOWY"));
    p.row({{QString(), QString(), QStringLiteral("za"), 20, Align::Right},
           {QStringLiteral("box4"), QStringLiteral("4. Miesiąc - Rok"), h.period, 40}});
    p.note(QStringLiteral("Formularz przeznaczony jest dla podatników osiągających dochody z pozarolniczej działalności "
                          "gospodarczej oraz z najmu, podnajmu, dzierżawy i innych umów o podobnym charakterze."));
    p.formNote(QStringLiteral("Podstawa prawna:"),
               QStringLiteral("Art.44 ust.3 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
                              "(Dz.U. z 2000 r. Nr 14, poz.176, z późn. zm.), zwanej dalej „ustawą”."));
    p.formNote(QStringLiteral("Składający:"),
               QStringLiteral("Podatnicy osiągający dochody z pozarolniczej działalności gospodarczej, w tym prowadzonej "
                              "na terenie specjalnej strefy ekonomicznej, oraz z najmu, podnajmu, dzierżawy i innych umów "
                              "o podobnym charakterze, wpłacający zaliczki na podatek dochodowy na zasadach określonych w "
                              "art.44 ust.1 i 3 ustawy, z wyjątkiem podatników wpłacających zaliczki w formie uproszczonej."));
    p.formNote(QStringLiteral("Termin składania:"),
               QStringLiteral("Do 20 dnia każdego miesiąca za miesiąc poprzedni, z tym że zaliczkę za grudzień, w wysokości "
                              "zaliczki należnej za listopad, wpłaca się w terminie do dnia 20 grudnia roku podatkowego."));
    p.formNote(QStringLiteral("Miejsce składania:"),
               QStringLiteral("Urząd skarbowy właściwy według miejsca zamieszkania podatnika."));
    p.gap(1);
    p.heading(QStringLiteral("A. MIEJSCE SKŁADANIA DEKLARACJI"));
    p.row({{QStringLiteral("box5"), QStringLiteral("5. Urząd skarbowy, do którego adresowana jest deklaracja"),
            h.taxOffice, Width}});
    p.heading(QStringLiteral("B. DANE PODATNIKA"));
    p.heading(QStringLiteral("B.1. DANE IDENTYFIKACYJNE"));
    p.row({{QStringLiteral("box6"), QStringLiteral("6. Nazwisko"), h.surname, 80},
           {QStringLiteral("box7"), QStringLiteral("7. Pierwsze imię"), h.firstName, 60},
           {QStringLiteral("box8"), QStringLiteral("8. Data urodzenia"), h.birthDate, 50}});
    p.heading(QStringLiteral("B.2. ADRES ZAMIESZKANIA"));
    p.row({{QStringLiteral("box9"), QStringLiteral("9. Kraj"), QStringLiteral("POLSKA"), 50},
           {QStringLiteral("box10"), QStringLiteral("10. Województwo"), h.province, 70},
           {QStringLiteral("box11"), QStringLiteral("11. Powiat"), h.district, 70}});
    p.row({{QStringLiteral("box12"), QStringLiteral("12. Gmina"), h.commune, 60},
           {QStringLiteral("box13"), QStringLiteral("13. Ulica"), h.street, 80},
           {QStringLiteral("box14"), QStringLiteral("14. Nr domu"), h.house, 25},
           {QStringLiteral("box15"), QStringLiteral("15. Numer lokalu"), h.flat, 25}});
    p.row({{QStringLiteral("box16"), QStringLiteral("16. Miejscowość"), h.town, 80},
           {QStringLiteral("box17"), QStringLiteral("17. Kod pocztowy"), h.postalCode, 40},
           {QStringLiteral("box18"), QStringLiteral("18. Poczta"), h.postOffice, 70}});
    p.heading(QStringLiteral("C. USTALENIE DOCHODU / STRATY"));
    p.row({{QString(), QStringLiteral("a"), QStringLiteral("Źródło przychodów"), 62},
           {QString(), QStringLiteral("b"), QStringLiteral("Przychód 1)"), 32},
           {QString(), QStringLiteral("c"), QStringLiteral("Koszty uzyskania przychodu"), 32},
           {QString(), QStringLiteral("d"), QStringLiteral("Dochód 2) (b - c)"), 32},
           {QString(), QStringLiteral("e"), QStringLiteral("Strata (c - b)"), 32}});
    // The three lines start at 19, 23 and 27, four boxes apart, matching C19 … C30.
    cRow(p, QStringLiteral("1. Pozarolnicza działalność gospodarcza"), 19, m.C19, m.C20, m.C21, m.C22);
    cRow(p, QStringLiteral("2. Najem, podnajem lub dzierżawa oraz inne podobne umowy"), 23, m.C23, m.C24, m.C25, m.C26);
    cRow(p, QStringLiteral("RAZEM (Suma kwot z wierszy od 1 i 2)"), 27, m.C27, m.C28, m.C29, m.C30);
    p.heading(QStringLiteral("D. DOCHÓD PO ODLICZENIU DOCHODU ZWOLNIONEGO I STRAT"));
    p.note(QStringLiteral("Suma kwot z poz.31 i 32 nie może przekroczyć kwoty z poz.29."));
    p.amountRow(31, QStringLiteral("Dochód zwolniony od podatku na podstawie art.21 ust.1 pkt 63a ustawy"), m.D31);
    p.amountRow(32, QStringLiteral("Straty z lat ubiegłych"), m.D32);
    p.amountRow(33, QStringLiteral("Dochód po odliczeniu dochodu zwolnionego i strat"), m.D33);
    p.note(QStringLiteral("Od kwoty z poz.29 należy odjąć kwoty z poz.31 i 32."));
    p.gap(2);
    p.note(QStringLiteral("1) Przychodem z pozarolniczej działalności gospodarczej jest przychód ustalony zgodnie z art.14 "
                          "ustawy, a z najmu, podnajmu, dzierżawy i innych umów o podobnym charakterze – przychód, o "
                          "którym mowa w art.11 ustawy; w obu przypadkach osiągnięty od początku roku podatkowego."));
    p.note(QStringLiteral("2) Dochodem ze źródła przychodów jest nadwyżka sumy przychodów z tego źródła nad kosztami ich "
                          "uzyskania, osiągnięta od początku roku podatkowego; jeżeli koszty uzyskania przychodów "
                          "przekraczają sumę przychodów, różnica jest stratą ze źródła przychodów (art.9 ust.2 ustawy)."));
    return p.layout();
}

// Sections E to H, boxes 34 … 47. Box 42 is the text E42 in a full-width row rather than an
// amount.
Document page2(const Pit5Figures& f, int month)
{
    const Pit5Month& m = f.month(month);
    FormPage p(2);
    p.heading(QStringLiteral("E. ODLICZENIA OD DOCHODU"));
    p.note(QStringLiteral("Odliczeń dokonuje się od dochodu osiągniętego od początku roku podatkowego. Kwot, które zostały "
                          "zaliczone do kosztów uzyskania przychodów, nie odlicza się od dochodu."));
    p.heading(QStringLiteral("E.1. ODLICZENIA OD DOCHODU"));
    p.amountRow(34, QStringLiteral("Składki na ubezpieczenie społeczne"), m.E34);
    p.boxNote(QStringLiteral("Składki na ubezpieczenia społeczne zapłacone od początku roku, o których mowa w art.26 ust.1 "
                             "pkt 2 ustawy."));
    p.amountRow(35, QStringLiteral("Inne odliczenia na podstawie art.26 ustawy"), m.E35);
    p.boxNote(QStringLiteral("Wydatki i kwoty, o których mowa w art.26 ust.1 ustawy, z wyjątkiem wykazanych w poz.34 i w "
                             "częściach od E.2 do E.5."));
    p.heading(QStringLiteral("E.2. ODLICZENIA OD DOCHODU WYDATKÓW NA BUDOWNICTWO WIELORODZINNE NA WYNAJEM"));
    p.note(QStringLiteral("Wydatki na budowę budynku mieszkalnego wielorodzinnego, w którym lokale mieszkalne będą "
                          "wynajmowane, poniesione w roku podatkowym lub w latach ubiegłych i dotychczas nie odliczone."));
    p.amountRow(36, QStringLiteral("Wydatki poniesione w latach ubiegłych"), m.E36);
    p.amountRow(37, QStringLiteral("Wydatki poniesione w roku podatkowym"), m.E37);
    p.heading(QStringLiteral("E.3. ODLICZENIA OD DOCHODÓW WYDATKÓW MIESZKANIOWYCH"));
    p.note(QStringLiteral("Wydatki na cele mieszkaniowe, do których odliczenia podatnik ma prawo na podstawie ustawy, w "
                          "wysokości nie przekraczającej kwoty dochodu pozostałej po odliczeniach z części E.1 i E.2."));
    p.amountRow(38, QStringLiteral("Wydatki poniesione w latach ubiegłych"), m.E38);
    p.amountRow(39, QStringLiteral("Wydatki poniesione w roku podatkowym"), m.E39);
    p.heading(QStringLiteral("E.4. ODLICZENIA OD DOCHODU WYDATKÓW MIESZKANIOWYCH, DO KTÓRYCH PODATNIK NABYŁ PRAWO W "
                             "LATACH UBIEGŁYCH"));
    p.amountRow(40, QStringLiteral("Przysługujące lecz nie zrealizowane ulgi mieszkaniowe"), m.E40);
    p.amountRow(41, QStringLiteral("Wydatki na cele mieszkaniowe nie pokryte dochodem lat poprzednich"), m.E41);
    p.heading(QStringLiteral("E.5. INNE ODLICZENIA, NIE WYMIENIONE W CZĘŚCIACH OD E.1 DO E.4"));
    p.row({{QStringLiteral("box42"), QStringLiteral("42. Inne odliczenia"), m.E42, Width}});
    // Keeps the 42 frame and the 43 frame from touching, since the row ends exactly at its bottom
    // edge.
    p.gap(0.5);
    p.amountRow(43, QStringLiteral("Kwota innych odliczeń"), m.E43);
    p.boxNote(QStringLiteral("Kwota odliczeń opisanych w poz.42, przysługujących na podstawie przepisów ustawy."));
    p.heading(QStringLiteral("F. ODLICZENIA Z TYTUŁU WYDATKÓW INWESTYCYJNYCH"));
    p.amountRow(44, QStringLiteral("Wydatki inwestycyjne nie pokryte dochodem lat ubiegłych"), m.F44);
    p.amountRow(45, QStringLiteral("Wydatki inwestycyjne i premia inwestycyjna (art.26a ustawy)"), m.F45);
    p.boxNote(QStringLiteral("Odliczenia przysługują podatnikom, którzy uzyskali prawo do ulgi inwestycyjnej przed "
                             "dniem jej zniesienia, w wysokości i na zasadach określonych w ustawie."));
    p.heading(QStringLiteral("G. DOCHÓD ZWOLNIONY OD PODATKU"));
    p.amountRow(46, QStringLiteral("Dochód zwolniony od podatku"), m.G46);
    p.boxNote(QStringLiteral("Dochód zwolniony od podatku na podstawie art.21 ustawy, nie wykazany w poz.31."));
    p.note(QStringLiteral("Suma kwot z części od E.1 do E.5 oraz F i G nie może przekroczyć kwoty z poz.33."));
    p.heading(QStringLiteral("H. DOCHÓD PO ODLICZENIACH"));
    p.amountRow(47, QStringLiteral("Dochód po odliczeniach ulg i zwolnień"), m.H47);
    p.note(QStringLiteral("Od kwoty z poz.33 należy odjąć kwoty z poz. od 34 do 46 (bez poz.42)"));
    return p.layout();
}

// Nine boxes, first … first + 8, over three rows: identification, place, then share and amounts.
// First 64 gives 64 … 72, and 73 gives 73 … 81, the same numbers the JSON K keys use.
void businessSource(FormPage& p, const Pit5Source& s, int first)
{
    const auto n = [&](int offset) { return first + offset; };
    const auto name = [&](int offset) { return QStringLiteral("box%1").arg(n(offset)); };
    const auto caption = [&](int offset, const char* text) {
        return QStringLiteral("%1. %2").arg(n(offset)).arg(QString::fromUtf8(text));
    };
    p.row({{name(0), caption(0, "Numer identyfikacji podatkowej"), s.NIP, 70},
           {name(1), caption(1, "Identyfikator REGON"), s.REGON, 50},
           {name(2), caption(2, "Nazwa pełna"), s.name, 70}});
    p.row({{name(3), caption(3, "Miejsce prowadzenia działalności"), s.place, Width}});
    p.row({{name(4), caption(4, "Udział %"), shareText(s.share), 30, Align::Right},
           {name(5), caption(5, "Przychód"), sourceAmount(s.revenue), 40, Align::Right},
           {name(6), caption(6, "Koszty"), sourceAmount(s.costs), 40, Align::Right},
           {name(7), caption(7, "Dochód"), sourceAmount(s.income), 40, Align::Right},
           {name(8), caption(8, "Strata"), sourceAmount(s.loss), 40, Align::Right}});
}

Document page3(const Pit5Figures& f, int month)
{
    const Pit5Month& m = f.month(month);
    FormPage p(3);
    p.heading(QStringLiteral("I. USTALENIE PODSTAWY OBLICZENIA PODATKU"));
    p.amountRow(48, QStringLiteral("Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"), m.I48);
    p.boxNote(QStringLiteral("Kwoty uprzednio odliczonych ulg i wydatków, które zgodnie z ustawą doliczają się do dochodu."));
    p.amountRow(49, QStringLiteral("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"), m.I49);
    p.boxNote(QStringLiteral("Suma kwot z poz.47 i 48."));
    p.heading(QStringLiteral("J. OBLICZENIE NALEŻNEGO PODATKU"));
    p.heading(QStringLiteral("J.1. OBLICZENIE PODATKU"));
    p.amountRow(50, QStringLiteral("Podatek według skali określonej w art.27 ustawy"), m.J50);
    p.boxNote(QStringLiteral("Podatek od kwoty z poz.49 obliczony według skali, pomniejszony o kwotę zmniejszającą podatek."));
    p.heading(QStringLiteral("J.2. ODLICZENIA OD PODATKU"));
    p.amountRow(51, QStringLiteral("Składki na powszechne ubezpieczenie zdrowotne"), m.J51);
    p.boxNote(QStringLiteral("Składki zapłacone od początku roku, o których mowa w art.27b ustawy, w wysokości nie "
                             "przekraczającej kwoty z poz.50."));
    p.amountRow(52, QStringLiteral("Ulgi inwestycyjne przyznane przed dniem 1.01.1992r."), m.J52);
    p.amountRow(53, QStringLiteral("Ulgi za wyszkolenie uczniów"), m.J53);
    p.heading(QStringLiteral("J.3. OGRANICZENIE WYSOKOŚCI ZALICZEK"));
    p.note(QStringLiteral("Wypełniają podatnicy, wobec których urząd skarbowy wydał decyzję o ograniczeniu wysokości "
                          "zaliczek."));
    // Boxes 54 and 56 share one row ahead of box 55. A date that was never set leaves box 56
    // empty.
    p.row({{QStringLiteral("box54"), QStringLiteral("54. Numer decyzji"), m.J54, 95},
           {QStringLiteral("box56"), QStringLiteral("56. Data decyzji (dzień-miesiąc-rok)"),
            m.J56.isValid() ? shell::DateText(m.J56) : QString(), 95}});
    p.gap(0.5);
    p.amountRow(55, QStringLiteral("Kwota ograniczenia"), m.J55);
    p.heading(QStringLiteral("J.4. OBLICZENIE NALEŻNEJ ZALICZKI"));
    p.amountRow(57, QStringLiteral("Podatek po odliczeniach od początku roku"), m.J57);
    p.boxNote(QStringLiteral("Od kwoty z poz.50 należy odjąć kwoty z poz. od 51 do 53 oraz z poz.55. Jeżeli różnica jest "
                             "liczbą ujemną, należy wpisać 0."));
    p.amountRow(58, QStringLiteral("Suma należnych zaliczek za poprzednie miesiące"), m.J58);
    p.boxNote(QStringLiteral("Suma kwot z poz.59 deklaracji za poprzednie miesiące roku podatkowego."));
    p.amountRow(59, QStringLiteral("Należna zaliczka za miesiąc (po zaokrągleniu do pełnych dziesiątek groszy)"), m.J59);
    p.boxNote(QStringLiteral("Od kwoty z poz.57 należy odjąć kwotę z poz.58. Jeżeli różnica jest liczbą ujemną, należy "
                             "wpisać 0."));
    p.amountRow(60, QStringLiteral("Suma należnych zaliczek od początku roku"), m.J60);
    p.boxNote(QStringLiteral("Suma kwot z poz.58 i 59."));
    p.heading(QStringLiteral("J.5. OBLICZENIE ZOBOWIĄZANIA PRZYPADAJĄCEGO DO ZAPŁATY"));
    p.amountRow(61, QStringLiteral("Zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego"), m.J61);
    p.boxNote(QStringLiteral("Podatek od dochodu z remanentu likwidacyjnego, wykazywany w deklaracji za miesiąc, w którym "
                             "zaprzestano działalności."));
    p.amountRow(62, QStringLiteral("Kwota do zapłaty *)"), m.J62);
    p.boxNote(QStringLiteral("Suma kwot z poz.59 i 61"));
    p.amountRow(63, QStringLiteral("Kwota odsetek naliczonych za nabycie lub wytworzenie środków trwałych (art.22e ustawy)"),
                m.J63);
    p.heading(QStringLiteral("K. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"));
    p.note(QStringLiteral("Należy podać dane każdej prowadzonej działalności; przy działalności prowadzonej w formie spółki "
                          "niemającej osobowości prawnej – udział podatnika w spółce oraz przypadające na niego przychody, "
                          "koszty, dochód lub stratę od początku roku."));
    businessSource(p, m.business1, 64);
    p.gap(1);
    businessSource(p, m.business2, 73);
    return p.layout();
}

// Seven boxes, first … first + 6, over two rows: 114 gives 114 … 120 and 121 gives 121 … 127.
void rentalSource(FormPage& p, const Pit5Source& s, int first)
{
    const auto name = [&](int offset) { return QStringLiteral("box%1").arg(first + offset); };
    const auto caption = [&](int offset, const char* text) {
        return QStringLiteral("%1. %2").arg(first + offset).arg(QString::fromUtf8(text));
    };
    p.row({{name(0), caption(0, "Źródło przychodu"), s.name, 95},
           {name(1), caption(1, "Miejsce położenia źródła przychodu"), s.place, 95}});
    p.row({{name(2), caption(2, "Udział w %"), shareText(s.share), 30, Align::Right},
           {name(3), caption(3, "Przychód"), sourceAmount(s.revenue), 40, Align::Right},
           {name(4), caption(4, "Koszty"), sourceAmount(s.costs), 40, Align::Right},
           {name(5), caption(5, "Dochód"), sourceAmount(s.income), 40, Align::Right},
           {name(6), caption(6, "Strata"), sourceAmount(s.loss), 40, Align::Right}});
}

Document page4(const Pit5Figures& f, int month)
{
    const Pit5Month& m = f.month(month);
    FormPage p(4);
    p.heading(QStringLiteral("L. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA PROWADZONA NA TERENIE SPECJALNEJ STREFY "
                             "EKONOMICZNEJ"));
    // First takes 82, 86 … 110, giving eight rows of four empty cells captioned 82 … 113, each
    // Width / 4 = 47.5 wide and 7 tall; section L is printed blank.
    for (int first = 82; first <= 112; first += 4) {
        std::vector<Box> boxes;
        for (int n = first; n < first + 4 && n <= 113; ++n)
            boxes.push_back({QString(), QStringLiteral("%1.").arg(n), QString(), Width / 4});
        p.row(boxes, 7);
    }
    p.note(QStringLiteral("90. Zezwolenie: własne / nabyte      106. Zezwolenie: własne / nabyte"));
    p.heading(QStringLiteral("M. NAJEM, PODNAJEM, DZIERŻAWA ORAZ INNE UMOWY O PODOBNYM CHARAKTERZE"));
    p.note(QStringLiteral("Wypełniają podatnicy osiągający przychody z najmu, podnajmu, dzierżawy i innych umów o podobnym "
                          "charakterze, z wyjątkiem umów zawieranych w ramach prowadzonej działalności gospodarczej."));
    rentalSource(p, m.rental1, 114);
    p.gap(1);
    rentalSource(p, m.rental2, 121);
    p.heading(QStringLiteral("N. INFORMACJA O ZAŁĄCZNIKACH"));
    // Sections N to P are blank cells for the attachments, the signatures and the office's notes;
    // the signature rows are 12 tall.
    p.row({{QString(), QStringLiteral("128."), QString(), Width / 3}, {QString(), QStringLiteral("129."), QString(), Width / 3},
           {QString(), QStringLiteral("130."), QString(), Width / 3}});
    p.heading(QStringLiteral("O. OŚWIADCZENIE I PODPIS PODATNIKA"));
    p.note(QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
                          "nieprawdy lub zatajenie prawdy."));
    p.row({{QString(), QStringLiteral("131. Data wypełnienia deklaracji"), QString(), 95},
           {QString(), QStringLiteral("132. Podpis podatnika"), QString(), 95}}, 12);
    p.heading(QStringLiteral("P. ADNOTACJE URZĘDU SKARBOWEGO"));
    p.row({{QString(), QStringLiteral("133. Uwagi urzędu skarbowego"), QString(), Width}}, 12);
    p.row({{QString(), QStringLiteral("134. Identyfikator przyjmującego formularz"), QString(), 95},
           {QString(), QStringLiteral("135. Podpis przyjmującego formularz"), QString(), 95}});
    p.gap(2);
    p.note(QStringLiteral("*) POUCZENIE: W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.62 lub 63 albo "
                          "wpłacenia jej w niepełnej wysokości, niniejsza deklaracja stanowi podstawę do wystawienia "
                          "tytułu wykonawczego, zgodnie z przepisami ustawy o postępowaniu egzekucyjnym w administracji."));
    return p.layout();
}

} // namespace

// The same string is used as each page report's title.
QString pit5PageTitle(int page)
{
    return QStringLiteral("Deklaracja PIT-5 (11) %1/4").arg(page);
}

// Month must be 1 … 12, since Pit5Figures::month indexes months[month - 1].
Document layoutPit5Page(const Pit5Figures& figures, int month, int page)
{
    switch (page) {
    case 1:
        return page1(figures, month);
    case 2:
        return page2(figures, month);
    case 3:
        return page3(figures, month);
    // Any page number other than 1, 2 or 3, including 0 or 5, gives page 4.
    default:
        return page4(figures, month);
    }
}

} // namespace incometax
