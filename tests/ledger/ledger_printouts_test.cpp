// The ledger's month printouts read through their text form: the page header, the running entry
// number, the page sums and their carry from page to page, stock-taking entries printed but left
// out of every sum, the short form's marks and sums, the monthly sums, and the PDF file.

#include "ledger/ledger_entry.h"
#include "ledger/ledger_printout_common.h"
#include "ledger/ledger_printouts.h"
#include "ledger/ledger_refusal.h"
#include "ledger_fixture.h"
#include "report/painting.h"
#include "report/text_form.h"
#include "shell/amount_format.h"
#include "shell/company_data.h"
#include "shell/month_sums.h"
#include "support/gui_application.h"
#include "support/in_unit.h"

#include <QProcess>

#include <array>

namespace {

using namespace ledger;

// Each test writes entries into the company's ledger table through `entry`, lays out one of the
// five ledger printouts for a month with `print`, and reads the result through `report::textForm`.
// In that form each page opens with a "--- page" line and each printed line joins its texts with "
// | ". `pagesOf` splits the form into pages, `lineAfter` finds a line by its first text, and
// `readSums` and `printed` carry sums between money and the grouped text the printouts use, so
// expectations compare as printed strings. The month-sums test books its sums straight through
// `shell::UpdateMonthSums` instead of through entries.
QString amount(const char* text) { return shell::groupedAmount(zl(text)); }
QString amount(Money m) { return shell::groupedAmount(m); }

// The pages of a text form, each as its lines (the "--- page" line left out).
std::vector<QStringList> pagesOf(const report::Document& doc)
{
    // The page marker itself is dropped, so page[0] of each list is the first printed line of that
    // page (the company line).
    std::vector<QStringList> pages;
    for (const QString& line : report::textForm(doc).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("--- page ")))
            pages.emplace_back();
        else
            pages.back() << line;
    }
    return pages;
}

// The texts of the first line of a page that begins with `label`, the label left out.
QStringList lineAfter(const QStringList& page, const QString& label)
{
    // The first text must equal the label exactly, so "Razem" does not match "RAZEM:" or "RAZEM
    // (bez kolumny 16 i remanentów)".
    for (const QString& line : page) {
        QStringList parts = line.split(QStringLiteral(" | "));
        if (parts.first() == label) {
            parts.removeFirst();
            return parts;
        }
    }
    // A missing line yields a one-element list naming the label, so the comparison that follows
    // fails with a readable message.
    return {QStringLiteral("<no line %1>").arg(label)};
}

// Amounts of a sums line read back.
PrintedColumns readSums(const QStringList& texts)
{
    // The count check reports a sums line of the wrong width; the loop stops at the shorter of the
    // two, and an unreadable amount becomes -999 999 zł so it cannot pass as a real sum.
    PrintedColumns sums{};
    EXPECT_EQ(texts.size(), PrintedColumnCount) << texts.join(QStringLiteral(" | ")).toStdString();
    for (qsizetype i = 0; i < texts.size() && i < PrintedColumnCount; ++i)
        sums[static_cast<size_t>(i)] = Money::parse(texts[i]).value_or(Money::fromZloty(-999999));
    return sums;
}

// Every column is formatted, zeros included, so an expected list has the same width and spelling
// as a printed sums line.
QStringList printed(const PrintedColumns& sums)
{
    QStringList texts;
    for (Money m : sums)
        texts << amount(m);
    return texts;
}

class LedgerPrintoutsTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // Every test starts from a full company address and a first entry number of 1.
        setCompany(1);
    }

    // Rewrites the company header and `LpKsiegi`, the number the month's entry count is added to;
    // tests call it again mid-test, and the next print reads the new value.
    void setCompany(int firstNumber)
    {
        store::Record company = shell::readCompanyData(program);
        company.setText(QStringLiteral("Nazwa"), QStringLiteral("Zakład Stolarski Żuraw"));
        company.setText(QStringLiteral("Kod"), QStringLiteral("90-001"));
        company.setText(QStringLiteral("Miejsce"), QStringLiteral("Łódź"));
        company.setText(QStringLiteral("Ulica"), QStringLiteral("Piotrkowska"));
        company.setText(QStringLiteral("Dom"), QStringLiteral("12"));
        company.setText(QStringLiteral("Lokal"), QStringLiteral("3"));
        company.setInteger(QStringLiteral("LpKsiegi"), firstNumber);
        shell::saveCompanyData(program, company);
    }

    // An entry as the ledger (or, with an origin, the registers' posting) writes it.
    void entry(QDate booked, const QString& document, const LedgerAmounts& amounts, const QString& code = QString(),
               const QString& origin = QString())
    {
        // Each call opens the ledger table anew, appends one row and posts it inside a unit.
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
        cursor->append();
        LedgerEntryValues v;
        v.DataKsieg = booked;
        v.DataDok = booked;
        // Name and description carry the document number so each row can be picked out of the
        // printout.
        v.NAZWA = QStringLiteral("KONTRAHENT %1").arg(document);
        v.ADRES = QStringLiteral("ŁÓDŹ, DŁUGA 1");
        v.KONTO = code;
        v.TRESC = QStringLiteral("Zdarzenie %1").arg(document);
        v.amounts = amounts;
        v.Zrodlo = origin;
        // An entry without an origin is written as the ledger's own ("KSIEGA"); with one, as the
        // registers' posting ("REJZ"), which the short form sums apart.
        FillLedgerEntry(origin.isEmpty() ? QStringLiteral("KSIEGA") : QStringLiteral("REJZ"), document, QString(), v,
                        cursor->buffer());
        inUnit(*cursor, [&] { cursor->post(); });
    }

    // Only column 7 (value of goods and services sold) is filled.
    static LedgerAmounts sale(const char* value)
    {
        LedgerAmounts a;
        a.SPRZED_WYR = zl(value);
        return a;
    }

    // Month 3 is March of the working year; every other printout setting comes from the company
    // record and the entries.
    report::Document print(LedgerPrintout which, int month = 3) { return layoutLedgerPrintout(program, which, month); }
};

// Only the short form is portrait. The company line is upper-cased, its parts joined by "; " and
// house and flat by "/", with the page number in its own cell; the title line adds the period and,
// on the two halves of the traditional ledger, which half it is.
TEST_F(LedgerPrintoutsTest, PageHeaderNamesCompanyTitlePeriodAndPage)
{
    entry(QDate(2026, 3, 5), QStringLiteral("FV/1"), sale("10"));
    struct Case {
        LedgerPrintout which;
        const char* title;
        const char* mark;
    };
    const Case cases[] = {
        {LedgerPrintout::LeftPages, "Księga Przychodów i Rozchodów za okres", "Strony lewe"},
        {LedgerPrintout::RightPages, "Księga Przychodów i Rozchodów za okres", "Strony prawe"},
        {LedgerPrintout::TwoLine, "Księga Przychodów i Rozchodów za okres", nullptr},
        {LedgerPrintout::Short, "Zestawienie pomocnicze (skrócona księga) za okres", nullptr},
        {LedgerPrintout::MonthSums, "Zestawienie sum miesięcznych do miesiąca", nullptr},
    };
    for (const Case& c : cases) {
        const report::Document doc = print(c.which);
        EXPECT_EQ(doc.orientation, c.which == LedgerPrintout::Short ? report::Orientation::Portrait
                                                                    : report::Orientation::Landscape);
        const QStringList page = pagesOf(doc).front();
        ASSERT_GE(page.size(), 2);
        EXPECT_EQ(page[0], QStringLiteral("ZAKŁAD STOLARSKI ŻURAW; 90-001 ŁÓDŹ; PIOTRKOWSKA 12/3 | str. 1"));
        QString titleLine = QString::fromUtf8(c.title) + QStringLiteral(" | Marzec.2026");
        if (c.mark)
            titleLine += QStringLiteral(" | ") + QString::fromUtf8(c.mark);
        EXPECT_EQ(page[1], titleLine) << c.title;
    }
}

// Each empty part is dropped with its separator: only a house number gives "ZAKŁAD; 7". The last
// case stays saved, so the short printout at the end must show it too.
TEST_F(LedgerPrintoutsTest, TheCompanyLineLeavesOutWhatIsEmpty)
{
    struct Case {
        const char* kod;
        const char* miejsce;
        const char* ulica;
        const char* dom;
        const char* lokal;
        const char* line;
    };
    const Case cases[] = {
        {"90-001", "Łódź", "Piotrkowska", "12", "3", "ZAKŁAD; 90-001 ŁÓDŹ; PIOTRKOWSKA 12/3"},
        {"", "", "", "", "", "ZAKŁAD"},
        {"90-001", "Łódź", "Piotrkowska", "12", "", "ZAKŁAD; 90-001 ŁÓDŹ; PIOTRKOWSKA 12"},
        {"", "Łódź", "", "", "", "ZAKŁAD; ŁÓDŹ"},
        {"", "", "", "7", "", "ZAKŁAD; 7"},
    };
    for (const Case& c : cases) {
        store::Record company = shell::readCompanyData(program);
        company.setText(QStringLiteral("Nazwa"), QStringLiteral("Zakład"));
        company.setText(QStringLiteral("Kod"), QString::fromUtf8(c.kod));
        company.setText(QStringLiteral("Miejsce"), QString::fromUtf8(c.miejsce));
        company.setText(QStringLiteral("Ulica"), QString::fromUtf8(c.ulica));
        company.setText(QStringLiteral("Dom"), QString::fromUtf8(c.dom));
        company.setText(QStringLiteral("Lokal"), QString::fromUtf8(c.lokal));
        shell::saveCompanyData(program, company);
        EXPECT_EQ(companyLine(shell::readCompanyData(program)), QString::fromUtf8(c.line)) << c.line;
    }
    EXPECT_EQ(pagesOf(print(LedgerPrintout::Short)).front().first(), QStringLiteral("ZAKŁAD; 7 | str. 1"));
}

// Each header line must appear somewhere on the first page; a narrow cell breaks even a word, as
// "Dzi" and "eń" on the traditional halves.
TEST_F(LedgerPrintoutsTest, ColumnHeadersOfEachLayout)
{
    entry(QDate(2026, 3, 5), QStringLiteral("FV/1"), sale("10"));
    struct Case {
        LedgerPrintout which;
        std::vector<const char*> lines; // header lines as the text form gives them
    };
    const Case cases[] = {
        // "Razem przychody" takes two lines of its narrow cell.
        {LedgerPrintout::TwoLine,
         {"L.p. | Dzień | Nr dowodu księgow. | Kontrahent | Opis zdarzenia gospodarczego | PRZYCHODY | Wydatki (koszty) | (16) | UWAGI",
          "(1) | (2) | (3) | (6) | (17)",
          "Imię i nazwisko (firma)          (4) | Wartość | Pozostałe | Razem | Zakup towar. | Koszty uboczne | "
          "Reprezentacja | Wynagrodzen. | Pozostałe | Razem",
          "Adres          (5) | sprzedanych | przychody | przychody | handlowych i materiałów | zakupu | i reklama | "
          "w gotówce | wydatki | wydatki",
          "towar.i usług | (8) | (7+8) | wg cen zak. | (11) | objęta limitem | i w naturze | (14) | (12+13+14)",
          "(7) | (9) | (10) | (12) | (13) | (15)"}},
        {LedgerPrintout::LeftPages,
         {"L.p. | Dzi | Nr dowodu | Kontrahent | Opis zdarzenia gospodarczego", "(1) | eń | księgowego | (6)",
          "Imię i nazwisko (firma) | Adres", "(2) | (3)", "(4) | (5)"}},
        {LedgerPrintout::RightPages,
         {"L.p. | Dzi | Nr dowodu | PRZYCHODY | Wydatki (koszty) | (16) | UWAGI", "(1) | eń | księgowego | (17)"}},
        {LedgerPrintout::Short,
         {"L.p. | Dzień | Nr dowodu księgow. | Kontrahent | Kod/Konto | PRZYCHODY | ROZCHODY"}},
        {LedgerPrintout::MonthSums, {"W miesiącu | PRZYCHODY | Wydatki (koszty) | (16)"}},
    };
    for (const Case& c : cases) {
        const QStringList page = pagesOf(print(c.which)).front();
        for (const char* line : c.lines)
            EXPECT_TRUE(page.contains(QString::fromUtf8(line)))
                << line << "\n" << page.join(QLatin1Char('\n')).toStdString();
    }
}

// Sixty two-line rows and eighty right-page rows each need exactly three pages.
TEST_F(LedgerPrintoutsTest, PageSumsCarryFromPageToPage)
{
    // Enough entries for three pages of each layout; every entry differs, so that a sum taken
    // from the wrong page shows.
    struct Case {
        LedgerPrintout which;
        int entries;
        int month;
    };
    // Two layouts in different months keep the second case's entries out of the first case's
    // printout.
    for (const Case c : {Case{LedgerPrintout::TwoLine, 60, 3}, Case{LedgerPrintout::RightPages, 80, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.which));
        PrintedColumns monthTotal{};
        for (int i = 1; i <= c.entries; ++i) {
            LedgerAmounts a;
            // Each entry differs from the rest: entry 2 sells 2.01 zł and buys 4 zł of goods, and
            // every fifth, seventh and third entry adds wages, a negative column 16 or other
            // income.
            a.SPRZED_WYR = Money::fromGrosze(100 * i + 1);
            a.SPRZED_USL = i % 3 == 0 ? Money::fromZloty(7) : Money();
            a.TOWARY = Money::fromZloty(2 * i);
            a.KOSZTY = Money::fromGrosze(i);
            a.PLACE = i % 5 == 0 ? Money::fromZloty(1000) : Money();
            a.PUSTA = i % 7 == 0 ? Money::fromZloty(-3) : Money();
            entry(QDate(2026, c.month, 1 + i % 28), QStringLiteral("D/%1").arg(i), a);
            // The month total is built from the entries, apart from the printout, and checked
            // against the last page.
            addColumns(monthTotal, printedColumns(a));
        }
        const std::vector<QStringList> pages = pagesOf(print(c.which, c.month));
        ASSERT_EQ(pages.size(), 3u);
        // On each page the carry-over must be the sum of the earlier pages' folio sums (zero on
        // page 1), and RAZEM the carry-over plus this page's sum.
        PrintedColumns carried{};
        for (const QStringList& page : pages) {
            const PrintedColumns pageSum = readSums(lineAfter(page, QStringLiteral("Suma folio:")));
            EXPECT_EQ(lineAfter(page, QStringLiteral("Przeniesienie z folio:")), printed(carried));
            addColumns(carried, pageSum);
            EXPECT_EQ(lineAfter(page, QStringLiteral("RAZEM:")), printed(carried));
        }
        EXPECT_EQ(lineAfter(pages[2], QStringLiteral("RAZEM:")), printed(monthTotal));
        // An all-zero folio sum would let every carry check pass; this rules it out.
        EXPECT_NE(lineAfter(pages[0], QStringLiteral("Suma folio:")), printed(PrintedColumns{}));
        EXPECT_TRUE(pages[2].contains(QStringLiteral("KONIEC ZESTAWIENIA")));
        EXPECT_FALSE(pages[1].contains(QStringLiteral("KONIEC ZESTAWIENIA")));
    }
}

// The February entry must not reach the March sums, and a single page carries nothing in.
TEST_F(LedgerPrintoutsTest, OnePageMonthCarriesNothing)
{
    LedgerAmounts cost;
    cost.REKLAMA = zl("20.5");
    cost.KOSZTY = zl("100");
    entry(QDate(2026, 3, 2), QStringLiteral("FV/1"), sale("1234.56"));
    entry(QDate(2026, 3, 3), QStringLiteral("R/1"), cost);
    entry(QDate(2026, 2, 3), QStringLiteral("LUTY"), sale("999")); // another month
    const std::vector<QStringList> pages = pagesOf(print(LedgerPrintout::TwoLine));
    ASSERT_EQ(pages.size(), 1u);
    // Columns in order: sales, other income, total income, goods, side costs, advertising, wages,
    // other expenses, total expenses, column 16. Advertising 20.5 and other 100 give a total of
    // 120.5.
    const QStringList expected{amount("1234.56"), amount("0"),    amount("1234.56"), amount("0"),     amount("0"),
                               amount("20.5"),    amount("0"),    amount("100"),     amount("120.5"), amount("0")};
    EXPECT_EQ(lineAfter(pages[0], QStringLiteral("Suma folio:")), expected);
    EXPECT_EQ(lineAfter(pages[0], QStringLiteral("Przeniesienie z folio:")), printed(PrintedColumns{}));
    EXPECT_EQ(lineAfter(pages[0], QStringLiteral("RAZEM:")), expected);
}

// Sales of 1000 and 234.5 print with a total of 1 234,50 and column 16 as -12,00; each non-zero
// amount ends in a blank, and zero columns print nothing in the row.
TEST_F(LedgerPrintoutsTest, EntryRowsOfTheTwoLineLedger)
{
    LedgerAmounts a;
    a.SPRZED_WYR = zl("1000");
    a.SPRZED_USL = zl("234.5");
    a.PUSTA = zl("-12");
    entry(QDate(2026, 3, 9), QStringLiteral("FV/9"), a);
    const report::Document doc = print(LedgerPrintout::TwoLine);
    const QStringList page = pagesOf(doc).front();
    // Number, day, document, name, description and the non-zero amounts with their trailing blank;
    // the address and the rest of a long description under them.
    EXPECT_TRUE(page.contains(QStringLiteral("1 | 9 | FV/9 | KONTRAHENT FV/9 | Zdarzenie FV/9 | 1 000,00  | 234,50  | "
                                             "1 234,50  | -12,00 ")))
        << page.join(QLatin1Char('\n')).toStdString();
    // The address goes on the line under the row.
    EXPECT_TRUE(page.contains(QStringLiteral("ŁÓDŹ, DŁUGA 1")));

    // A description longer than its cell goes on under it, broken between words.
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
    // The only entry is found by its booking date.
    cursor->findKey({QDate(2026, 3, 9)});
    cursor->edit();
    cursor->buffer().setText(QStringLiteral("TRESC"), QStringLiteral("Sprzedaż towarów i usług według faktury VAT"));
    inUnit(*cursor, [&] { cursor->post(); });
    const QStringList wrapped = pagesOf(print(LedgerPrintout::TwoLine)).front();
    const QString all = wrapped.join(QLatin1Char('\n'));
    // The longer description keeps its first words on the row line and moves "według faktury"
    // under it, beside the address.
    EXPECT_TRUE(all.contains(QStringLiteral("\n1 | 9 | FV/9 | KONTRAHENT FV/9 | Sprzedaż towarów i usług | 1 000,00 ")))
        << all.toStdString();
    EXPECT_TRUE(wrapped.contains(QStringLiteral("ŁÓDŹ, DŁUGA 1 | według faktury"))) << all.toStdString();
    // Only the cells of the row's amounts that are not zero are framed.
    int framedAmounts = 0;
    for (const report::PlacedText& t : doc.pages[0].texts)
        for (const report::PlacedFrame& f : doc.pages[0].frames)
            if (f.rect == t.rect && t.text.endsWith(QLatin1Char(' ')))
                ++framedAmounts;
    EXPECT_EQ(framedAmounts, 4);
}

// Forty entries fall in January and February, so March numbering starts at 41; the December entry
// of the earlier year does not count.
TEST_F(LedgerPrintoutsTest, NumberingRunsOnFromTheEarlierMonthsOfTheYear)
{
    for (int i = 0; i < 40; ++i)
        entry(QDate(2026, 1 + i % 2, 1 + i % 28), QStringLiteral("E/%1").arg(i), sale("1"));
    entry(QDate(2025, 12, 31), QStringLiteral("OLD"), sale("1")); // another year
    entry(QDate(2026, 3, 20), QStringLiteral("M/2"), sale("2"));
    // M/1 is appended after M/2 but booked earlier, so it is numbered 41 and M/2 42 in every
    // layout with rows.
    entry(QDate(2026, 3, 4), QStringLiteral("M/1"), sale("1"));
    for (LedgerPrintout which : {LedgerPrintout::LeftPages, LedgerPrintout::RightPages, LedgerPrintout::TwoLine,
                                 LedgerPrintout::Short}) {
        const QStringList page = pagesOf(print(which)).front();
        const QString all = page.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QStringLiteral("\n41 | 4 | M/1"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("\n42 | 20 | M/2"))) << all.toStdString();
    }
    // The company's own starting number moves the count; a starting number never set counts as 1.
    setCompany(100);
    EXPECT_TRUE(pagesOf(print(LedgerPrintout::TwoLine)).front().join(QLatin1Char('\n')).contains(QStringLiteral("\n140 | 4 | M/1")));
    setCompany(0);
    EXPECT_TRUE(pagesOf(print(LedgerPrintout::TwoLine)).front().join(QLatin1Char('\n')).contains(QStringLiteral("\n41 | 4 | M/1")));
    // E/0 is booked on January 1 and is numbered 1 in January.
    const QString january = pagesOf(print(LedgerPrintout::TwoLine, 1)).front().join(QLatin1Char('\n'));
    EXPECT_TRUE(january.contains(QStringLiteral("\n1 | 1 | E/0"))) << january.toStdString();
}

// The code "rem-k " marks the stock-taking entry; its row and its 5 000,00 print, but RAZEM keeps
// only the sale of 1000 and the 200 of goods.
TEST_F(LedgerPrintoutsTest, StockTakingIsPrintedButStaysOutOfEverySum)
{
    LedgerAmounts stock;
    stock.TOWARY = zl("5000");
    LedgerAmounts goods;
    goods.TOWARY = zl("200");
    entry(QDate(2026, 3, 1), QStringLiteral("FV/1"), sale("1000"));
    entry(QDate(2026, 3, 31), QStringLiteral("REM/1"), stock, QStringLiteral("rem-k "));
    entry(QDate(2026, 3, 10), QStringLiteral("FZ/1"), goods);

    for (LedgerPrintout which : {LedgerPrintout::TwoLine, LedgerPrintout::RightPages}) {
        const QStringList page = pagesOf(print(which)).front();
        const QString all = page.join(QLatin1Char('\n'));
        // Booked on the 31st, the stock-taking row comes third in date order.
        EXPECT_TRUE(all.contains(QStringLiteral("3 | 31 | REM/1"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("5 000,00 "))) << all.toStdString();
        const QStringList sums = lineAfter(page, QStringLiteral("RAZEM:"));
        ASSERT_EQ(sums.size(), PrintedColumnCount);
        EXPECT_EQ(sums[0], amount("1000"));
        EXPECT_EQ(sums[3], amount("200"));
    }

    const QStringList page = pagesOf(print(LedgerPrintout::Short)).front();
    // In the short form the stock-taking row carries the mark "z" and stays out of the ledger,
    // register and final sums.
    EXPECT_TRUE(page.join(QLatin1Char('\n')).contains(QStringLiteral("5 000,00  | z"))) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lineAfter(page, QStringLiteral("Z księgi")),
              QStringList({amount("1000"), amount("0"), amount("1000"), amount("200"), amount("0"), amount("0"),
                           amount("0"), amount("0"), amount("200"), amount("0")}));
    EXPECT_EQ(lineAfter(page, QStringLiteral("Z rejestru")).value(0), amount("0"));
    EXPECT_EQ(lineAfter(page, QStringLiteral("RAZEM (bez kolumny 16 i remanentów)")),
              QStringList({amount("1000"), amount("200")}));
}

// Marks follow the amounts: goods with side costs "u" (120), sales only "s", sales and other
// income "i" (15), column 16 only "p"; the purchase register's entry prints 30 + 3 + 1 = 34 and is
// marked "p" too.
TEST_F(LedgerPrintoutsTest, ShortFormMarksAndItsSumsFromLedgerAndRegister)
{
    LedgerAmounts goods;
    goods.TOWARY = zl("100");
    goods.UBOCZNE = zl("20");
    LedgerAmounts both;
    both.SPRZED_WYR = zl("10");
    both.SPRZED_USL = zl("5");
    LedgerAmounts free;
    free.PUSTA = zl("7");
    LedgerAmounts purchase;
    purchase.TOWARY = zl("30");
    purchase.KOSZTY = zl("3");
    purchase.PUSTA = zl("1");
    entry(QDate(2026, 3, 1), QStringLiteral("FZ/1"), goods);
    entry(QDate(2026, 3, 2), QStringLiteral("FV/1"), sale("50"));
    entry(QDate(2026, 3, 3), QStringLiteral("FV/2"), both);
    entry(QDate(2026, 3, 4), QStringLiteral("P/1"), free);
    entry(QDate(2026, 3, 5), QStringLiteral("RZ-1"), purchase, QString(), OriginPurchases);

    const std::vector<QStringList> pages = pagesOf(print(LedgerPrintout::Short));
    ASSERT_EQ(pages.size(), 1u);
    const QStringList& page = pages[0];
    const QString all = page.join(QLatin1Char('\n'));
    for (const char* row : {"1 | 1 | FZ/1 | KONTRAHENT FZ/1 ŁÓDŹ, DŁUGA 1 | 120,00  | u",
                            "2 | 2 | FV/1 | KONTRAHENT FV/1 ŁÓDŹ, DŁUGA 1 | 50,00  | s",
                            "3 | 3 | FV/2 | KONTRAHENT FV/2 ŁÓDŹ, DŁUGA 1 | 15,00  | i",
                            "4 | 4 | P/1 | KONTRAHENT P/1 ŁÓDŹ, DŁUGA 1 | 7,00  | p",
                            "5 | 5 | RZ-1 | KONTRAHENT RZ-1 ŁÓDŹ, DŁUGA 1 | 34,00  | p"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(row))) << row << "\n" << all.toStdString();
    // "Z księgi" sums only entries without an origin: sales 50 + 10 = 60, other income 5, total
    // 65, goods 100, side costs 20, expenses 120, column 16 seven.
    EXPECT_EQ(lineAfter(page, QStringLiteral("Z księgi")),
              QStringList({amount("60"), amount("5"), amount("65"), amount("100"), amount("20"), amount("0"),
                           amount("0"), amount("0"), amount("120"), amount("7")}));
    // "Z rejestru" has only the seven expense columns and column 16, from the register's entry:
    // goods 30, other 3, total 33, column 16 one.
    EXPECT_EQ(lineAfter(page, QStringLiteral("Z rejestru")),
              QStringList({amount("30"), amount("0"), amount("0"), amount("0"), amount("3"), amount("33"), amount("1")}));
    // "Razem" adds the two expense lines column by column: goods 100 + 30 = 130, total 120 + 33 =
    // 153, column 16 7 + 1 = 8.
    EXPECT_EQ(lineAfter(page, QStringLiteral("Razem")),
              QStringList({amount("130"), amount("20"), amount("0"), amount("0"), amount("3"), amount("153"), amount("8")}));
    // Income from the ledger; expenses from both, without column 16.
    EXPECT_EQ(lineAfter(page, QStringLiteral("RAZEM (bez kolumny 16 i remanentów)")),
              QStringList({amount("65"), amount("153")}));
    for (const char* text : {"w tym", "s - sprzedaż towarów i usług (kol.7)", "p - pusta (kol.16)", "KONIEC ZESTAWIENIA"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;
}

// The contractor cell joins the trimmed name and address with one blank and keeps 40 characters:
// the 28-character name, a blank and "0123456789A".
TEST_F(LedgerPrintoutsTest, ShortFormCutsTheContractorToFortyCharacters)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
    cursor->append();
    LedgerEntryValues v;
    v.DataKsieg = QDate(2026, 3, 1);
    v.NAZWA = QStringLiteral("  ABCDEFGHIJ KLMNOPQRST UVWXYZ ");
    v.ADRES = QStringLiteral(" 0123456789ABCDEF");
    v.amounts.KOSZTY = zl("1");
    FillLedgerEntry(QStringLiteral("KSIEGA"), QStringLiteral("X"), QString(), v, cursor->buffer());
    inUnit(*cursor, [&] { cursor->post(); });
    const QStringList page = pagesOf(print(LedgerPrintout::Short)).front();
    // An entry with only other costs is marked "k".
    EXPECT_TRUE(page.contains(QStringLiteral("1 | 1 | X | ABCDEFGHIJ KLMNOPQRST UVWXYZ 0123456789A | 1,00  | k")))
        << page.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LedgerPrintoutsTest, MonthlySumsUpToTheChosenMonth)
{
    // Sums are booked straight into the month sums; column SPRZED_TOW is set to 999 to show that
    // it reaches no printed column.
    const auto book = [&](int month, const char* sales, const char* other, const char* goods, const char* wages) {
        shell::LedgerColumnAmounts a;
        a.SPRZED_WYR = zl(sales);
        a.SPRZED_USL = zl(other);
        a.SPRZED_TOW = zl("999"); // not a printed column
        a.TOWARY = zl(goods);
        a.PLACE = zl(wages);
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, month, true, a); });
    };
    // April is booked but the March printout stops at March.
    book(1, "1000", "0", "200", "300");
    book(2, "0", "50", "0", "0");
    book(3, "2500.5", "10", "100", "300");
    book(4, "7777", "0", "0", "0");
    const std::vector<QStringList> pages = pagesOf(print(LedgerPrintout::MonthSums));
    ASSERT_EQ(pages.size(), 1u);
    const QStringList& page = pages[0];
    EXPECT_EQ(lineAfter(page, QStringLiteral("Styczeń")),
              QStringList({amount("1000"), amount("0"), amount("1000"), amount("200"), amount("0"), amount("0"),
                           amount("300"), amount("0"), amount("300"), amount("0")}));
    EXPECT_EQ(lineAfter(page, QStringLiteral("Luty")).value(2), amount("50"));
    EXPECT_EQ(lineAfter(page, QStringLiteral("Marzec")).value(0), amount("2500.5"));
    EXPECT_FALSE(page.join(QLatin1Char('\n')).contains(QStringLiteral("Kwiecień")));
    // The year line adds January to March: sales 1000 + 2500.5 = 3500.5, other income 50 + 10 =
    // 60, goods 200 + 100 = 300, wages 300 + 300 = 600.
    EXPECT_EQ(lineAfter(page, QStringLiteral("RAZEM za rok:")),
              QStringList({amount("3500.5"), amount("60"), amount("3560.5"), amount("300"), amount("0"), amount("0"),
                           amount("600"), amount("0"), amount("600"), amount("0")}));
}

// July has no entries, yet every layout prints one page with its period; the end marker is missing
// only from the month sums, and the RAZEM lines are all zeros.
TEST_F(LedgerPrintoutsTest, AnEmptyMonthStillPrintsOnePage)
{
    for (LedgerPrintout which : {LedgerPrintout::LeftPages, LedgerPrintout::RightPages, LedgerPrintout::TwoLine,
                                 LedgerPrintout::Short, LedgerPrintout::MonthSums}) {
        const std::vector<QStringList> pages = pagesOf(print(which, 7));
        ASSERT_EQ(pages.size(), 1u);
        const QString all = pages[0].join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QStringLiteral("Lipiec.2026")));
        EXPECT_EQ(all.contains(QStringLiteral("KONIEC ZESTAWIENIA")), which != LedgerPrintout::MonthSums) << all.toStdString();
        if (which == LedgerPrintout::TwoLine || which == LedgerPrintout::RightPages) {
            EXPECT_EQ(lineAfter(pages[0], QStringLiteral("RAZEM:")), printed(PrintedColumns{}));
        }
    }
}

// Seventy-five entries fill more than one page on each half.
TEST_F(LedgerPrintoutsTest, LeftAndRightPagesHoldTheSameEntries)
{
    for (int i = 1; i <= 75; ++i)
        entry(QDate(2026, 3, 1 + i % 28), QStringLiteral("D/%1").arg(i), sale("1"));
    // Rows that grow on one half only: a name of the widest letters on the left, long remarks on
    // the right.
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
    int row = 0;
    for (cursor->first(); !cursor->eof(); cursor->next(), ++row) {
        // Every seventh row from the fourth gets a name that wraps on the left half, and every
        // fifth from the second gets remarks that wrap on the right, so each half has rows the
        // other does not need to grow.
        if (row % 7 != 3 && row % 5 != 1)
            continue;
        cursor->edit();
        if (row % 7 == 3)
            cursor->buffer().setText(QStringLiteral("NAZWA"), QStringLiteral("WWWWWWWWW ").repeated(6));
        if (row % 5 == 1)
            cursor->buffer().setText(QStringLiteral("UWAGI"), QStringLiteral("ZAPŁACONO GOTÓWKĄ W KASIE, DOWÓD KP/7"));
        inUnit(*cursor, [&] { cursor->post(); });
    }
    const report::Document leftDoc = print(LedgerPrintout::LeftPages);
    const report::Document rightDoc = print(LedgerPrintout::RightPages);
    // Every row stands at the same height on both halves.
    ASSERT_EQ(leftDoc.pageCount(), rightDoc.pageCount());
    for (int p = 0; p < leftDoc.pageCount(); ++p) {
        // The top of each document-number text marks a row; equal lists mean both halves take each
        // row's height from the taller of the two.
        const auto rowTops = [](const report::Page& page) {
            std::vector<double> tops;
            for (const report::PlacedText& t : page.texts)
                if (t.text.startsWith(QStringLiteral("D/")))
                    tops.push_back(t.rect.top());
            return tops;
        };
        EXPECT_EQ(rowTops(leftDoc.pages[static_cast<size_t>(p)]), rowTops(rightDoc.pages[static_cast<size_t>(p)]))
            << "page " << p + 1;
    }
    // The name prints only on the left, the remarks only on the right.
    EXPECT_TRUE(report::textForm(leftDoc).contains(QStringLiteral("\nWWWWWWWWW")));
    EXPECT_FALSE(report::textForm(rightDoc).contains(QStringLiteral("WWWWWWWWW")));
    EXPECT_TRUE(report::textForm(rightDoc).contains(QStringLiteral("KP/7")));
    EXPECT_FALSE(report::textForm(leftDoc).contains(QStringLiteral("KP/7")));
    const std::vector<QStringList> left = pagesOf(leftDoc);
    const std::vector<QStringList> right = pagesOf(rightDoc);
    ASSERT_EQ(left.size(), right.size());
    ASSERT_GT(left.size(), 1u);
    // Number, day and document, the first three texts of a row, must agree page by page.
    const auto numbers = [](const QStringList& page) {
        QStringList rows;
        for (const QString& line : page)
            if (line.contains(QStringLiteral(" | D/")))
                rows << line.section(QStringLiteral(" | "), 0, 2);
        return rows;
    };
    for (size_t p = 0; p < left.size(); ++p)
        EXPECT_EQ(numbers(left[p]), numbers(right[p])) << "page " << p + 1;
    // The left pages print no folio sums.
    EXPECT_FALSE(left[0].join(QLatin1Char('\n')).contains(QStringLiteral("Suma folio:")));
}

TEST_F(LedgerPrintoutsTest, RefusedWithoutAWorkingYearOrAMonth)
{
    // Without a working year the printout is refused with a message for the user, not an exception
    // of the standard library.
    program.state().WorkingYear = 0;
    try {
        print(LedgerPrintout::TwoLine);
        FAIL() << "printed without a working year";
    } catch (const LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Rok ewidencyjny nie jest ustawiony w parametrach programu"));
    }
    // With the year set back, month numbers outside 1..12 are rejected as invalid arguments.
    program.state().WorkingYear = 2026;
    EXPECT_THROW(print(LedgerPrintout::TwoLine, 13), std::invalid_argument);
    EXPECT_THROW(print(LedgerPrintout::TwoLine, 0), std::invalid_argument);
}

TEST(LedgerPrintoutChoice, CaptionsAndKeysInTheOrderOfTheChoice)
{
    // Captions follow the order of the enum values; the fit test looks a caption up by the
    // printout's value.
    EXPECT_EQ(ledgerPrintoutCaptions(),
              QStringList({QStringLiteral("Księga tradycyjna (strony lewe)"), QStringLiteral("Księga tradycyjna (strony prawe)"),
                           QStringLiteral("Księga dwuwierszowa"), QStringLiteral("Księga w postaci skróconej"),
                           QStringLiteral("Sumy miesięczne z księgi")}));
    const std::pair<const char*, LedgerPrintout> keys[] = {{"lewe", LedgerPrintout::LeftPages},
                                                           {"prawe", LedgerPrintout::RightPages},
                                                           {"dwuwierszowa", LedgerPrintout::TwoLine},
                                                           {"skrocona", LedgerPrintout::Short},
                                                           {"sumy", LedgerPrintout::MonthSums}};
    for (const auto& [key, which] : keys)
        EXPECT_EQ(ledgerPrintoutFromKey(QString::fromLatin1(key)), which) << key;
    // Keys match exactly: empty, upper-case, accented and shortened keys give no printout.
    for (const char* wrong : {"", "LEWE", "skrócona", "dwu"})
        EXPECT_FALSE(ledgerPrintoutFromKey(QString::fromUtf8(wrong))) << wrong;
}

TEST_F(LedgerPrintoutsTest, PdfHoldsThePolishTexts)
{
    // A GUI application exists before the PDF is painted.
    ensureGuiApplication();
    entry(QDate(2026, 3, 5), QStringLiteral("FV/ŻÓŁĆ"), sale("1234.56"));
    const report::Document doc = print(LedgerPrintout::TwoLine);
    const QString path = folder.file(QStringLiteral("ksiega.pdf"));
    ASSERT_TRUE(report::writePdf(doc, path));
    QProcess pdftotext;
    // `pdftotext` from the system path turns the PDF back into text; the check waits up to thirty
    // seconds.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The title, company, document number with Polish letters, address, carry line, grouped amount
    // and period must all come back as text.
    for (const char* expected : {"Księga Przychodów i Rozchodów za okres", "ZAKŁAD STOLARSKI ŻURAW", "FV/ŻÓŁĆ",
                                 "ŁÓDŹ, DŁUGA 1", "Przeniesienie z folio:", "1 234,56", "Marzec.2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

} // namespace
