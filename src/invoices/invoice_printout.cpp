/*
 * Lays out an invoice as a report document. readInvoicePrintData gathers the header, items,
 * payment terms, phrase, company data and any catalogued payer and buyer into one
 * InvoicePrintData. layoutInvoice then builds one InvoiceReport for each imprint text that
 * copyImprints gives and appends the pages of each to a single document. InvoiceReport fills all
 * bands of its Report in its constructor, and its detail band walks the items through a counting
 * data source whose fill callback sets each item's texts and height. The party bands prefer the
 * contractor catalogue when the invoice's symbol is set and found there, and otherwise use the
 * name and address texts stored in the invoice header.
 */
#include "invoices/invoice_printout.h"

#include "catalogues/contractors.h"
#include "invoices/invoice_content.h"
#include "invoices/invoice_details.h"
#include "invoices/item_arithmetic.h"
#include "invoices/phrases.h"
#include "report/report.h"
#include "report/text_fit.h"
#include "shell/amount_format.h"
#include "shell/amount_in_words.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "store/store_error.h"

namespace invoices {

namespace {

using namespace report;

constexpr double Width = 190; // between the side margins of A4 portrait
constexpr TextStyle Small{7, false};
constexpr TextStyle Plain{8, false};
constexpr TextStyle Bold{8, true};
constexpr TextStyle Party{9, false};
constexpr TextStyle PartyBold{9, true};
constexpr TextStyle TitleStyle{14, true};
constexpr TextStyle ImprintStyle{10, true};

// The columns of the items, from the left: L.p., Symbol, SWW/PKWiU, Ilość, JM, Cena netto,
// Wartość netto, VAT %, VAT wartość, Wartość brutto.
constexpr double ColumnWidths[] = {8, 26, 22, 18, 10, 22, 24, 10, 24, 26};
// Must equal the number of entries in ColumnWidths; those ten widths add up to 190, so the item
// table spans exactly Width.
constexpr int ColumnCount = 10;
// An item takes two rows of this height: codes and amounts on the first, the description and gross
// price on the second. The second row grows when the description wraps.
constexpr double DetailRow = 4;

// Sums the widths to the left of `column`; for example NetValue (index 6) starts at
// 8+26+22+18+10+22 = 106 mm.
double columnLeft(int column)
{
    double x = 0;
    for (int c = 0; c < column; ++c)
        x += ColumnWidths[c];
    return x;
}

// The rectangle spans `span` columns from `c`, and the span stops at the last column. For example
// column(Symbol, y, h, 4) starts at 8 and is 26+22+18+10 = 76 mm wide, which is the width of the
// "Opis" cell.
QRectF column(int c, double y, double height, int span = 1)
{
    double w = 0;
    for (int i = c; i < c + span && i < ColumnCount; ++i)
        w += ColumnWidths[i];
    return QRectF(columnLeft(c), y, w, height);
}

// Enumerators index ColumnWidths. An enumerator called Quantity would hide the Quantity type that
// quantityText uses, so this one is Quantity_.
enum Col { Lp, Symbol, Sww, Quantity_, Unit, NetPrice, NetValue, Rate, VatValue, GrossValue };

// Height of a text from its explicit line breaks alone, one line height per line. "a\nb" takes two
// lines and an empty text still takes one, so callers must wrap long text first.
double lines(const QString& text, const TextStyle& style)
{
    return (text.count(QLatin1Char('\n')) + 1) * lineHeightMm(style);
}

// The text broken between words into lines that fit the cell at its size, its own line breaks
// kept, so that a long text wraps rather than being set smaller.
QString wrapped(const QString& text, double cellWidth, const TextStyle& style)
{
    // Greedy fill: a word goes onto the current line unless that would make the line wider than
    // the cell less its padding on both sides. A single word wider than the cell still stands
    // alone on its line. Runs of spaces collapse, and an empty paragraph stays as an empty line.
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && estimatedTextWidthMm(longer, style) > cellWidth - 2 * CellPaddingMm) {
                out << line;
                line = word;
            } else {
                line = longer;
            }
        }
        out << line;
    }
    return out.join(QLatin1Char('\n'));
}

QString trimmed(const store::Record& r, const char* field)
{
    return r.text(QString::fromLatin1(field)).trimmed();
}

QString amount(Money m)
{
    return shell::groupedAmount(m);
}

// "######0.00": no grouping.
QString plainAmount(Money m)
{
    // The grouped form with its grouping spaces removed, so a sum in the thousands prints as one
    // unbroken figure in the payment terms.
    return shell::groupedAmount(m).remove(QLatin1Char(' '));
}

QString quantityText(const store::Record& item)
{
    // The stored quantity is printed with a decimal comma instead of a point.
    return Quantity::fromStored(item.real(QStringLiteral("BIL"))).toDecimalString().replace(QLatin1Char('.'),
                                                                                            QLatin1Char(','));
}

// "Tel: …   Fax: …   E-mail: …", each part only when its value is there.
QString contactLine(const QString& phone, const QString& fax, const QString& email)
{
    QString line;
    if (!phone.trimmed().isEmpty())
        line += QStringLiteral("Tel: ") + phone.trimmed() + QStringLiteral("   ");
    if (!fax.trimmed().isEmpty())
        line += QStringLiteral("Fax: ") + fax.trimmed() + QStringLiteral("   ");
    if (!email.trimmed().isEmpty())
        line += QStringLiteral("E-mail: ") + email.trimmed() + QStringLiteral("   ");
    // Drops the trailing separator after the last part, so the result is empty when all three
    // values are blank.
    return line.trimmed();
}

// A catalogued contractor's address: street, house number, postal code and town.
QString contractorAddress(const store::Record& c)
{
    return c.text(QStringLiteral("Ulica")) + QLatin1Char(' ') + trimmed(c, "Nr_domu") + QStringLiteral(", ")
           + c.text(QStringLiteral("Kod_poczt")) + QLatin1Char(' ') + trimmed(c, "Miejsce");
}

// The lines of a party band: name, second line, address, contact line, and (for the seller and
// the payer) the identification line.
struct PartyLines {
    QString name, second, address, contact, identification;
};

PartyLines sellerLines(const store::Record& f)
{
    PartyLines p;
    p.name = f.text(QStringLiteral("Nazwa"));
    const QString flat = trimmed(f, "Lokal");
    // The flat number follows the house number after a slash, and the street part is separated
    // from the postal code by ", " whether or not there is a flat.
    p.address = f.text(QStringLiteral("Ulica")) + QLatin1Char(' ') + trimmed(f, "Dom")
                + (flat.isEmpty() ? QStringLiteral(", ") : QLatin1Char('/') + flat + QStringLiteral(", "))
                + f.text(QStringLiteral("Kod")) + QLatin1Char(' ') + trimmed(f, "Miejsce");
    p.contact = contactLine(f.text(QStringLiteral("Telefon")), f.text(QStringLiteral("Fax")), f.text(QStringLiteral("Email")));
    // The identification falls back in order: NIP as it stands, then "REGON: " with the REGON,
    // then "BRAK" when both are blank.
    QString id;
    if (!trimmed(f, "NIP").isEmpty())
        id = trimmed(f, "NIP");
    else if (!trimmed(f, "REGON").isEmpty())
        id = QStringLiteral("REGON: ") + trimmed(f, "REGON");
    else
        id = QStringLiteral("BRAK");
    p.identification = QStringLiteral("Nr identyfikacyjny: ") + id;
    return p;
}

PartyLines catalogueLines(const store::Record& c)
{
    PartyLines p;
    p.name = c.text(QStringLiteral("NAZOD"));
    p.second = c.text(QStringLiteral("KOMORKA"));
    p.address = contractorAddress(c);
    p.contact = contactLine(c.text(QStringLiteral("TEL1")), c.text(QStringLiteral("FAX")), c.text(QStringLiteral("Email")));
    p.identification = QStringLiteral("Nr identyfikacyjny: ") + trimmed(c, "RODB");
    return p;
}

PartyLines payerLines(const InvoicePrintData& d)
{
    // Catalogue data is used only when BPLA is set and readInvoicePrintData found that contractor.
    // Otherwise the header's payer texts are used, and they give no contact line.
    if (!trimmed(d.header, "BPLA").isEmpty() && d.payer)
        return catalogueLines(*d.payer);
    PartyLines p;
    p.name = d.header.text(QStringLiteral("BPLANAZWA"));
    p.second = d.header.text(QStringLiteral("BPLANAZWA2"));
    p.address = d.header.text(QStringLiteral("BPLAADRES"));
    p.identification = QStringLiteral("Nr identyfikacyjny: ") + trimmed(d.header, "BPLANIP");
    return p;
}

// The "Odbiorca:" band's lines, or nothing when the buyer is the payer.
std::optional<PartyLines> buyerLines(const InvoicePrintData& d)
{
    const store::Record& h = d.header;
    // A catalogued buyer with the same symbol as the payer prints no "Odbiorca:" band. Its
    // identification is cleared, so the buyer band never shows the identification line.
    if (!trimmed(h, "BODB").isEmpty() && d.buyer) {
        if (h.text(QStringLiteral("BODB")) == h.text(QStringLiteral("BPLA")))
            return std::nullopt;
        PartyLines p = catalogueLines(*d.buyer);
        p.identification.clear();
        return p;
    }
    const auto same = [&](const char* a, const char* b) {
        return h.text(QString::fromLatin1(a)) == h.text(QString::fromLatin1(b));
    };
    // Without a catalogued buyer, the band is left out only when the symbol, both name lines and
    // the address all equal the payer's; any difference prints the header's buyer texts.
    if (same("BODB", "BPLA") && same("BPLANAZWA", "BODBNAZWA") && same("BPLANAZWA2", "BODBNAZWA2")
        && same("BPLAADRES", "BODBADRES"))
        return std::nullopt;
    PartyLines p;
    p.name = h.text(QStringLiteral("BODBNAZWA"));
    p.second = h.text(QStringLiteral("BODBNAZWA2"));
    p.address = h.text(QStringLiteral("BODBADRES"));
    return p;
}

constexpr double PartyLabelWidth = 24;
constexpr double PartyLine = 4.2;

// A party band's lines from `y`, the caption on the first; gives the height they take.
double addParty(Band& band, double y, const QString& caption, const PartyLines& p, const QString& prefix)
{
    // The caption sits in the left 24 mm, level with the first line; the party's lines sit to its
    // right.
    band.addText(QString(), QRectF(0, y, PartyLabelWidth, PartyLine), caption, Align::Left, PartyBold);
    const double x = PartyLabelWidth;
    const double w = Width - PartyLabelWidth;
    double at = y;
    // An empty second or contact line takes no room.
    const auto line = [&](const QString& name, const QString& text, const TextStyle& style) {
        // The name line is always placed, even when empty, so a band always takes at least one
        // line height and the caption has a line to stand beside.
        if (text.trimmed().isEmpty() && name != QLatin1String("Name"))
            return;
        band.addText(prefix + name, QRectF(x, at, w, PartyLine), text, Align::Left, style);
        at += PartyLine;
    };
    line(QStringLiteral("Name"), p.name, PartyBold);
    line(QStringLiteral("Name2"), p.second, Party);
    line(QStringLiteral("Address"), p.address, Party);
    line(QStringLiteral("Contact"), p.contact, Party);
    if (!p.identification.isEmpty())
        line(QStringLiteral("Id"), p.identification, Party);
    // The height used is the number of lines placed times 4.2; for example name, address and
    // identification give 12.6 mm.
    return at - y;
}

void addDashedLine(Band& band, double y)
{
    // Dashes 1.5 mm long start every 3 mm, and the last one is cut off at Width.
    for (double x = 0; x < Width; x += 3)
        band.addLine(QPointF(x, y), QPointF(std::min(x + 1.5, Width), y), 0.2);
}

// Holds references to the print data, the header and the values, so these must outlive the object;
// layoutInvoice lays each one out right after building it.
class InvoiceReport {
public:
    InvoiceReport(const InvoicePrintData& data, const InvoicePrintValues& values, const QString& receiver,
                  const QString& imprint)
        : d_(data), h_(data.header), values_(values), receiver_(receiver)
    {
        // The title must be set before buildPageHeader, which copies r_.title into the page
        // header's "title" text.
        r_.title = invoiceTitle(invoiceKeyOf(h_), h_.date(QStringLiteral("BDATA")));
        r_.orientation = Orientation::Portrait;
        buildPageHeader(imprint);
        buildTitle();
        buildColumnHeader();
        buildDetail();
        buildSummary();
        buildPageFooter();
    }

    Document layout() { return r_.layout(); }

private:
    void buildPageHeader(const QString& imprint)
    {
        Band& b = r_.pageHeader;
        b.height = 24;
        b.addText(QString(), QRectF(0, 0, 80, 3.5), QStringLiteral("Miejsce i data wystawienia"), Align::Left, Small);
        b.addText(QStringLiteral("placeAndDate"), QRectF(0, 3.5, 100, 4.5),
                  values_.place + QStringLiteral(", ") + shell::DateText(h_.date(QStringLiteral("BDATA"))), Align::Left,
                  Party);
        b.addText(QStringLiteral("imprint"), QRectF(120, 0, 70, 5), imprint, Align::Right, ImprintStyle);
        b.addText(QStringLiteral("title"), QRectF(0, 9.5, Width, 7), r_.title, Align::Center, TitleStyle);
        b.addText(QStringLiteral("dates"), QRectF(30, 17, 130, 4.5),
                  QStringLiteral("data wystawienia: ") + shell::DateText(h_.date(QStringLiteral("BDATA")))
                      + QStringLiteral("   data sprzedaży: ") + shell::DateText(h_.date(QStringLiteral("BDATAS"))),
                  Align::Center, Party);
        b.addText(QStringLiteral("page"), QRectF(165, 17, 25, 4.5), QString(), Align::Right, Plain);
        b.addRule(23, 0, Width, 0.3);
        // The page number is only known when the page prints, so the "page" text is set here from
        // the print state on each page.
        b.beforePrint = [](Band& band, const PrintState& state) {
            band.text(QStringLiteral("page")).text = QStringLiteral("str. ") + QString::number(state.pageNumber);
        };
    }

    void buildTitle()
    {
        Band& b = r_.titleBand;
        double y = 1;
        y += addParty(b, y, QStringLiteral("Sprzedawca:"), sellerLines(d_.company), QStringLiteral("seller"));
        y += 1;
        addDashedLine(b, y);
        y += 1.5;
        y += addParty(b, y, QStringLiteral("Nabywca:"), payerLines(d_), QStringLiteral("payer"));
        const QString order = h_.text(QStringLiteral("BZAM"));
        const QString orderText = order.trimmed().isEmpty() ? QString() : QStringLiteral("Zamówienie: ") + order;
        const QString eventText = values_.description
                                      ? QStringLiteral("Opis zdarzenia: ") + h_.text(QStringLiteral("BZDARZOPIS"))
                                      : QString();
        if (!orderText.isEmpty() || !eventText.isEmpty()) {
            y += 0.5;
            // The order text grows by its own lines, but the event description is given one line
            // height beside it.
            const double h = std::max(lines(orderText, Party), PartyLine);
            b.addText(QStringLiteral("order"), QRectF(0, y, 94, h), orderText, Align::Left, Party);
            b.addText(QStringLiteral("event"), QRectF(96, y, Width - 96, PartyLine), eventText, Align::Left, Party);
            y += h;
        }
        if (const std::optional<PartyLines> buyer = buyerLines(d_)) {
            y += 1;
            addDashedLine(b, y);
            y += 1.5;
            y += addParty(b, y, QStringLiteral("Odbiorca:"), *buyer, QStringLiteral("buyer"));
        }
        // The band is as tall as everything placed in it plus a 2 mm margin, so leaving out the
        // order line or the buyer band shortens it.
        b.height = y + 2;
    }

    void buildColumnHeader()
    {
        Band& b = r_.columnHeader;
        const double row = 4;
        // Two header rows of 4 mm plus 1 mm; the frame below covers 8.5 mm of that.
        b.height = 2 * row + 1;
        const auto head = [&](int c, double y, const QString& text, int span = 1) {
            b.addText(QString(), column(c, y, row, span), text, Align::Center, Bold);
        };
        head(Lp, 0, QStringLiteral("L.p."));
        head(Symbol, 0, QStringLiteral("Symbol"));
        head(Sww, 0, QStringLiteral("SWW/PKWiU"));
        head(Quantity_, 0, QStringLiteral("Ilość"));
        head(Unit, 0, QStringLiteral("JM"));
        head(NetPrice, 0, QStringLiteral("Cena netto"));
        head(NetValue, 0, QStringLiteral("Wartość netto"));
        // "V A T" spans the Rate and VatValue columns; the second row splits them into "%" and
        // "wartość".
        head(Rate, 0, QStringLiteral("V A T"), 2);
        head(GrossValue, 0, QStringLiteral("Wartość brutto"));
        head(Symbol, row, QStringLiteral("Opis"), 4);
        head(NetPrice, row, QStringLiteral("Cena brutto"));
        head(Rate, row, QStringLiteral("%"));
        head(VatValue, row, QStringLiteral("wartość"));
        b.addFrame(QRectF(0, 0, Width, 2 * row + 0.5));
    }

    void buildDetail()
    {
        Band& b = r_.detail;
        const double row = DetailRow;
        // This is the height of a one-line item; fill recomputes the height for every item.
        b.height = 2 * row + 0.5;
        const auto cell = [&](int c, double y, const char* name, Align align, int span = 1) {
            TextItem& t = b.addText(QString::fromLatin1(name), column(c, y, row, span), QString(), align, Plain);
            // Right-aligned cells hold amounts and numbers, and they shrink to fit rather than
            // overflow their column.
            if (align == Align::Right)
                t.fit = Fit::Shrink;
        };
        cell(Lp, 0, "lp", Align::Right);
        cell(Symbol, 0, "BIDENT", Align::Left);
        cell(Sww, 0, "BSWW", Align::Left);
        cell(Quantity_, 0, "BIL", Align::Right);
        cell(Unit, 0, "BJM", Align::Center);
        cell(NetPrice, 0, "BCEs", Align::Right);
        cell(NetValue, 0, "BWARTP", Align::Right);
        cell(Rate, 0, "BPODATEK", Align::Center);
        cell(VatValue, 0, "BWartpVAT", Align::Right);
        cell(GrossValue, 0, "BWARTPbrut", Align::Right);
        cell(Symbol, row, "BNAZ", Align::Left, 4);
        cell(NetPrice, row, "BCDE", Align::Right);
        b.addRule(2 * row + 0.25, 0, Width, 0.1);

        // The counter is incremented before the test, so with two items the data source answers
        // true, true, false, and fill reads item detailSource_ - 1. The reset lets the data source
        // start again from the first item.
        detailSource_ = 0;
        r_.dataSource = DataSource{[this] { return ++detailSource_ <= d_.items.size(); }, {}};
        b.fill = [this](Band& band, const PrintState& state) {
            const store::Record& item = d_.items.at(detailSource_ - 1);
            const auto set = [&](const char* name, const QString& text) { band.text(QString::fromLatin1(name)).text = text; };
            set("lp", QString::number(state.recordNumber));
            set("BIDENT", item.text(QStringLiteral("BIDENT")));
            set("BSWW", item.text(QStringLiteral("BSWW")));
            set("BIL", quantityText(item));
            set("BJM", item.text(QStringLiteral("BJM")));
            set("BCEs", amount(item.money(QStringLiteral("BCEs"))));
            set("BWARTP", amount(item.money(QStringLiteral("BWARTP"))));
            set("BPODATEK", item.text(QStringLiteral("BPODATEK")));
            set("BWartpVAT", amount(item.money(QStringLiteral("BWartpVAT"))));
            set("BWARTPbrut", amount(item.money(QStringLiteral("BWARTPbrut"))));
            // Wrapped to the 76 mm of the four columns under "Opis", at the same style it prints
            // in.
            const QString name = wrapped(item.text(QStringLiteral("BNAZ")), column(Symbol, 0, 0, 4).width(), Plain);
            TextItem& description = band.text(QStringLiteral("BNAZ"));
            description.text = name;
            // A description of several lines makes the item as high as they need.
            const double nameHeight = std::max(DetailRow, lines(name, Plain));
            description.rect.setHeight(nameHeight);
            band.height = DetailRow + nameHeight + 0.5;
            // front() is the separating rule added in buildDetail, the band's only line, which is
            // moved to stay 0.25 mm above the band's new bottom.
            band.lines.front().from.setY(band.height - 0.25);
            band.lines.front().to.setY(band.height - 0.25);
            set("BCDE", amount(item.money(QStringLiteral("BCDE"))));
        };
    }

    void buildSummary()
    {
        Band& b = r_.summary;
        const double row = 4.5;
        const double leftWidth = 82;
        const double labelLeft = 84;
        // Labels end where the NetValue column begins: 106 − 84 = 22 mm wide.
        const double labelWidth = columnLeft(NetValue) - labelLeft;
        const auto money = [&](const char* field) { return h_.money(QString::fromLatin1(field)); };
        double y = 2;

        // Right side: the totals, then the six rates.
        const auto rateRow = [&](double at, const QString& label, const QString& rate, const QString& net,
                                 const QString& vat, const QString& gross, const TextStyle& style) {
            if (!label.isEmpty())
                b.addText(QString(), QRectF(labelLeft, at, labelWidth, row), label, Align::Right, style);
            b.addText(QString(), column(Rate, at, row), rate, Align::Center, style);
            for (const auto& [c, text] : {std::pair{int(NetValue), net}, std::pair{int(VatValue), vat},
                                          std::pair{int(GrossValue), gross}}) {
                // The trailing true is passed for each amount cell and not for the label or rate
                // cells.
                TextItem& t = b.addText(QString(), column(c, at, row), text, Align::Right, style, true);
                t.fit = Fit::Shrink;
            }
        };
        rateRow(y, QStringLiteral("RAZEM:"), QString(), amount(money("BWARTnet")), amount(money("BWARTvat")),
                amount(money("BWARTbrut")), Bold);
        // The rate labels come from the program's invoice VAT rate list; a row past the end of the
        // list prints no label.
        const auto label = [&](int i) { return i < d_.rateList.size() ? d_.rateList.at(i) : QString(); };
        // Each row names the header fields for net, VAT and gross. The zero rate uses Bnet0 as
        // both net and gross with Bzero as its VAT, and the exempt row has no VAT field, so its
        // VAT cell stays empty.
        const struct {
            const char* net;
            const char* vat;
            const char* gross;
        } rates[] = {{"Bnet22", "Bvat22", "Bbrut22"}, {"Bnet7", "Bvat7", "Bbrut7"}, {"Bnet0", "Bzero", "Bnet0"},
                     {"BnetZW", nullptr, "BnetZW"},   {"BnetA", "BvatA", "BbrutA"}, {"BnetB", "BvatB", "BbrutB"}};
        // The rate rows start 0.5 mm below the totals row, and each row is 4.5 mm tall.
        double at = y + row + 0.5;
        for (int i = 0; i < RateRows; ++i) {
            rateRow(at, i == 0 ? QStringLiteral("w tym:") : QString(), label(i), amount(money(rates[i].net)),
                    rates[i].vat ? amount(money(rates[i].vat)) : QString(), amount(money(rates[i].gross)), Plain);
            at += row;
        }
        // Kept so the payment block starts below whichever side, left or right, ends lower.
        const double rightBottom = at;

        // Left side: delivery, the gross total in figures and words, what was paid and what is due.
        const auto leftLine = [&](const QString& name, const QString& caption, const QString& value, const TextStyle& style) {
            b.addText(QString(), QRectF(0, y, 38, row), caption, Align::Left, style);
            TextItem& t = b.addText(name, QRectF(38, y, 30, row), value, Align::Right, style);
            t.fit = Fit::Shrink;
            y += row;
        };
        const QString delivery = trimmed(h_, "BTRANS");
        b.addText(QStringLiteral("delivery"), QRectF(0, y, leftWidth, row),
                  delivery.isEmpty() ? QString() : QStringLiteral("Sposób dostawy: ") + delivery, Align::Left, Plain);
        y += row;
        leftLine(QStringLiteral("gross"), QStringLiteral("Wartość brutto faktury :"), amount(money("BWARTbrut")), Bold);
        // The amount in words is wrapped to the left column's 82 mm, so a long amount makes the
        // words box taller and moves the lines below it down.
        const QString words =
            wrapped(QStringLiteral("Słownie: ") + shell::AmountInWords(true, money("BWARTbrut")).trimmed(), leftWidth, Plain);
        b.addText(QStringLiteral("words"), QRectF(0, y, leftWidth, std::max(row, lines(words, Plain))), words, Align::Left,
                  Plain);
        y += std::max(row, lines(words, Plain));
        leftLine(QStringLiteral("paid"), QStringLiteral("Z tego zapłacono :"), amount(money("BZAPLAT")), Plain);
        leftLine(QStringLiteral("due"), QStringLiteral("Do zapłaty :"), amount(money("BDoZap")), Bold);
        // The bank and account lines are printed only when something is due, but their rows take
        // space either way, so the block height does not change.
        const bool due = somethingDue(money("BDoZap"));
        const store::Record& f = d_.company;
        b.addText(QStringLiteral("bank"), QRectF(0, y, leftWidth, row),
                  due ? QStringLiteral("Bank sprzedawcy: ") + trimmed(f, "Bank") : QString(), Align::Left, Plain);
        y += row;
        b.addText(QStringLiteral("account"), QRectF(0, y, leftWidth, row),
                  due ? QStringLiteral("Konto sprzedawcy: ") + f.text(QStringLiteral("LK")) + QLatin1Char('-')
                            + f.text(QStringLiteral("NrBank")) + QLatin1Char('-') + trimmed(f, "NrKonta")
                      : QString(),
                  Align::Left, Plain);
        y += row;
        // For example, if the left side ends at 40 and the rates end at 38.5, the payment
        // conditions start at 42.
        y = std::max(y, rightBottom) + 2;

        // Payment conditions: the terms on the left, the phrase beside them.
        b.addRule(y, 0, Width, 0.2);
        y += 1;
        b.addText(QString(), QRectF(0, y, Width, row), QStringLiteral("Warunki płatności:"), Align::Left, Bold);
        y += row;
        QStringList terms;
        for (const store::Record& t : d_.terms)
            terms << QStringLiteral("Termin: ") + shell::DateText(t.date(QStringLiteral("BDATPLAT")))
                         + QStringLiteral(" Kwota: ") + plainAmount(t.money(QStringLiteral("BWARPLAT")))
                         + QStringLiteral(" zł") + QStringLiteral(" Sposób: ") + t.text(QStringLiteral("BZAPLAT"));
        const QString termText = terms.join(QLatin1Char('\n'));
        // The phrase is wrapped to the right-hand 94 mm (190 − 96); a missing phrase prints
        // nothing.
        const QString phrase = wrapped(d_.phrase.value_or(QString()), Width - 96, Plain);
        b.addText(QStringLiteral("terms"), QRectF(0, y, 94, std::max(row, lines(termText, Plain))), termText,
                  Align::Left, Plain);
        b.addText(QStringLiteral("phrase"), QRectF(96, y, Width - 96, std::max(row, lines(phrase, Plain))), phrase,
                  Align::Left, Plain);
        // The payment block ends at whichever is taller: one row, the terms or the phrase.
        y += std::max({row, lines(termText, Plain), lines(phrase, Plain)}) + 1;
        // Whatever grew above, the signatures start under all of it.
        b.addText(QString(), QRectF(0, y, Width, 1), QString(), Align::Left, Plain).printed = false;
        y += 2;

        // Signatures.
        b.addRule(y, 0, Width, 0.2);
        y += 2;
        b.addText(QStringLiteral("issuer"), QRectF(0, y, 90, row), QStringLiteral("Wystawił: ") + values_.issuer,
                  Align::Left, Party);
        b.addText(QStringLiteral("receiver"), QRectF(100, y, 90, row), QStringLiteral("Odebrał: ") + receiver_,
                  Align::Left, Party);
        y += row + 1;
        const double boxHeight = 18;
        b.addFrame(QRectF(0, y, 90, boxHeight));
        b.addFrame(QRectF(100, y, 90, boxHeight));
        y += boxHeight;
        b.addText(QString(), QRectF(0, y, 90, 3.5),
                  QStringLiteral("Nazwisko, imię i podpis osoby upoważnionej do wystawienia faktury"), Align::Center, Small);
        b.addText(QString(), QRectF(100, y, 90, 3.5),
                  QStringLiteral("Nazwisko, imię i podpis osoby upoważnionej do odbioru faktury"), Align::Center, Small);
        y += 6;
        b.addText(QStringLiteral("end"), QRectF(0, y, Width, row), QStringLiteral("Koniec faktury"), Align::Center, Bold);
        y += row;
        // The summary's height is wherever its last text ends, so it grows with the words, the
        // terms and the phrase.
        b.height = y;
    }

    void buildPageFooter()
    {
        Band& b = r_.pageFooter;
        b.height = 8;
        b.addRule(0.5, 0, Width, 0.1);
        // The footer box holds two lines of plain text.
        b.addText(QStringLiteral("footer"), QRectF(0, 1, Width, 2 * lineHeightMm(Plain)), values_.footer, Align::Center,
                  Plain);
    }

    const InvoicePrintData& d_;
    const store::Record& h_;
    const InvoicePrintValues& values_;
    QString receiver_;
    Report r_;
    size_t detailSource_ = 0;
};

} // namespace

// Gives one imprint text for each printout. "NadOdz" with 2 originals and 1 copy gives original,
// original, copy. "NadBez" with copies = 2 gives two empty texts, which means two printouts
// without an imprint. Zero counts give an empty list.
QStringList copyImprints(const ImprintChoice& imprint)
{
    QStringList texts;
    if (imprint.mode == ImprintSeparate) {
        for (int i = 0; i < imprint.originals; ++i)
            texts << ImprintOriginalText;
        for (int i = 0; i < imprint.separateCopies; ++i)
            texts << ImprintCopyText;
        return texts;
    }
    // Any mode other than "NadOdz" and "NadBez" prints the combined text for striking out.
    const QString text = imprint.mode == ImprintNone ? QString() : ImprintBothText;
    for (int i = 0; i < imprint.copies; ++i)
        texts << text;
    return texts;
}

bool somethingDue(Money due)
{
    // An amount whose check text reads the same as that of zero counts as nothing due.
    return paymentCheckText(due) != paymentCheckText(Money());
}

InvoicePrintData readInvoicePrintData(shell::Program& program, const InvoiceNumber& number)
{
    InvoicePrintData d;
    std::optional<store::Record> header = readInvoiceHeader(program, number);
    // A missing invoice is refused with the same message the print dialog shows for it.
    if (!header)
        throw store::StoreError(missingInvoiceMessage(number));
    d.header = std::move(*header);
    d.items = readInvoiceItems(program, number);
    d.terms = readPaymentTerms(program, number);
    // The phrase is looked up by the invoice's BFORM code; when there is no such phrase, d.phrase
    // stays empty.
    if (const std::optional<Phrase> phrase = Phrases(program).find(d.header.text(QStringLiteral("BFORM"))))
        d.phrase = phrase->text;
    d.company = shell::readCompanyData(program);
    catalogues::Contractors contractors(program);
    // Takes the first catalogue entry with the header's symbol. A blank symbol or no entry gives
    // nothing, which makes payerLines and buyerLines use the header's stored texts.
    const auto catalogued = [&](const char* field) -> std::optional<store::Record> {
        const QString symbol = d.header.text(QString::fromLatin1(field));
        if (symbol.trimmed().isEmpty())
            return std::nullopt;
        std::vector<store::Record> found = contractors.withSymbol(symbol);
        if (found.empty())
            return std::nullopt;
        return std::move(found.front());
    };
    d.payer = catalogued("BPLA");
    d.buyer = catalogued("BODB");
    d.rateList = program.lists().InvoiceVatRateList;
    return d;
}

report::Document layoutInvoice(const InvoicePrintData& data, const InvoicePrintValues& values, const QString& receiver)
{
    report::Document all;
    // Each imprint text gets a whole report of its own, so every copy carries all the bands and
    // starts on a new page.
    for (const QString& imprint : copyImprints(values.imprint)) {
        report::Document copy = InvoiceReport(data, values, receiver, imprint).layout();
        // Title and orientation come from the first copy that yields pages.
        if (all.pages.empty()) {
            all.title = copy.title;
            all.orientation = copy.orientation;
        }
        for (report::Page& page : copy.pages)
            all.pages.push_back(std::move(page));
    }
    // When no copies are asked for, the document has no pages but still carries the invoice title.
    if (all.title.isEmpty())
        all.title = invoiceTitle(invoiceKeyOf(data.header), data.header.date(QStringLiteral("BDATA")));
    return all;
}

report::Document layoutInvoice(shell::Program& program, const InvoiceNumber& number, const InvoicePrintValues& values,
                               const QString& receiver)
{
    // Reads the invoice first, so a missing invoice throws store::StoreError before any layout is
    // done.
    return layoutInvoice(readInvoicePrintData(program, number), values, receiver);
}

} // namespace invoices
