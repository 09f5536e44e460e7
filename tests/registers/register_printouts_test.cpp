// The register printouts by VAT rate: which documents are printed, what each cell of a document's
// lines holds, page sums carried over pages, the purchase structure with its balancing, an empty
// month, and the whole printouts as golden texts.

#include "registers/register_printouts.h"
#include "registers/written_documents.h"
#include "report/text_form.h"
#include "shell/company_data.h"
#include "support/golden_text.h"

#include <QRegularExpression>

namespace {

using namespace registers;

// Documents are added through the inherited addSale and addPurchase helpers, and the printouts are
// read as plain text.
class RegisterPrintoutTest : public WrittenDocumentsTest {
protected:
    // The first amount after a footer label on each page ("Suma folio:" …), parsed.
    static std::vector<Money> footerFirstAmounts(const QString& text, const QString& label)
    {
        // Each line that starts with the label and a " | " separator contributes the cell after
        // that separator. value() requires that cell to parse as money.
        std::vector<Money> amounts;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.startsWith(label + QStringLiteral(" | ")))
                amounts.push_back(Money::parse(line.section(QStringLiteral(" | "), 1, 1)).value());
        return amounts;
    }
    // Whether a document of that number is printed (its first line holds the number as a cell).
    static bool printsNumber(const QString& text, const char* number)
    {
        // The number has to be a whole cell: it is followed by " |" or by the end of a line, so
        // "S-F" does not match inside "S-FA". MultilineOption lets $ match at each line end.
        return text.contains(QRegularExpression(QStringLiteral(" \\| %1( \\||$)").arg(QString::fromLatin1(number)),
                                                QRegularExpression::MultilineOption));
    }
    QString salesText(const RegisterPrintChoice& choice) { return report::textForm(layoutSalesRegister(program, choice)); }
    QString purchaseText(const RegisterPrintChoice& choice)
    {
        return report::textForm(layoutPurchaseRegister(program, choice));
    }
    store::Record document(const QString& table, const char* dateField, Fields fields)
    {
        // Every document is dated 1 March 2026 in the given date field. Money fields are converted
        // from their text through zl, and any other field is set to the value as given.
        store::Record r(store::findTable(table));
        r.setDate(QString::fromLatin1(dateField), QDate(2026, 3, 1));
        for (const auto& [name, value] : fields) {
            const QString field = QString::fromLatin1(name);
            if (r.table().field(field).type == store::FieldType::Money)
                r.setMoney(field, zl(value.toString().toLatin1().constData()));
            else
                r.setValue(field, value);
        }
        return r;
    }
};

TEST_F(RegisterPrintoutTest, ZeroRateSalesGoUnderHomeOrExport)
{
    // A 0% sale falls into the "na eksport" cell (index 8) when EXPORT is set, and into "na kraj"
    // (index 7) otherwise. The net and gross cells both show the 500, since there is no VAT.
    const ListingRow exported = salesListingRow(document(SalesTable, "DataWyst", {{"WART00", "500"}, {"EXPORT", true}}));
    const ListingRow home = salesListingRow(document(SalesTable, "DataWyst", {{"WART00", "500"}}));
    // Line 2: net, VAT, gross, 22% net and VAT, 7% net and VAT, "na kraj", "na eksport", the ledger.
    EXPECT_EQ(exported.second[7], zl("0"));
    EXPECT_EQ(exported.second[8], zl("500"));
    EXPECT_EQ(home.second[7], zl("500"));
    EXPECT_EQ(home.second[8], zl("0"));
    EXPECT_EQ(home.second[0], zl("500"));
    EXPECT_EQ(home.second[2], zl("500"));
}

TEST_F(RegisterPrintoutTest, LedgerColumnMarks)
{
    const struct {
        Fields fields;
        bool sales;
        const char* mark;
    } cases[] = {
        {{{"SPRZED_WYR", "1"}, {"SPRZED_USL", "2"}}, true, "78"},
        {{{"SPRZED_USL", "2"}}, true, "8"},
        {{{"SPRZED_WYR", "-1"}}, true, "7"},
        {{}, true, ""},
        {{{"TOWARY", "1"}, {"KOSZTY", "3"}}, false, "1014"},
        {{{"UBOCZNE", "1"}, {"REKLAMA", "1"}, {"PLACE", "1"}, {"PUSTA", "1"}}, false, "11121316"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        if (c.sales)
            EXPECT_EQ(salesListingRow(document(SalesTable, "DataWyst", c.fields)).mark, QString::fromLatin1(c.mark));
        else
            EXPECT_EQ(purchaseListingRow(document(PurchaseTable, "DataKsieg", c.fields)).mark, QString::fromLatin1(c.mark));
    }
}

TEST_F(RegisterPrintoutTest, AThirdLineOnlyForRatesABZcOrExempt)
{
    // The 22% and 0% rows fit on two lines, so no third line is printed for them.
    EXPECT_FALSE(salesListingRow(document(SalesTable, "DataWyst", {{"WART22", "100"}, {"VAT22", "22"}, {"WART00", "5"}}))
                     .thirdLine);
    const ListingRow exempt = salesListingRow(document(SalesTable, "DataWyst", {{"WARTZW", "0.01"}}));
    EXPECT_TRUE(exempt.thirdLine);
    // An exempt amount as small as 0.01 is enough to bring in the third line, where it sits at
    // index 6.
    EXPECT_EQ(exempt.third[6], zl("0.01"));
    const ListingRow purchase = purchaseListingRow(
        document(PurchaseTable, "DataKsieg", {{"WART01", "10"}, {"VAT01", "0.3"}, {"WARTZC", "4"}, {"VATZC", "1"}}));
    EXPECT_TRUE(purchase.thirdLine);
    EXPECT_EQ(purchase.third[0], zl("10"));
    EXPECT_EQ(purchase.third[1], zl("0.3"));
    EXPECT_EQ(purchase.third[4], zl("4"));
    EXPECT_EQ(purchase.second[1], zl("1.3"));
}

TEST_F(RegisterPrintoutTest, DocumentsAreChosenBySymbolPrefixKindAndBuyer)
{
    const QDate march(2026, 3, 2);
    addSale(march, {{"NUMER_DOK", "S-F"}, {"SYMB_REJ", "F"}, {"Firma", true}});
    addSale(march, {{"NUMER_DOK", "S-FA"}, {"SYMB_REJ", "FA"}, {"Firma", true}});
    addSale(march, {{"NUMER_DOK", "S-AF"}, {"SYMB_REJ", "AF"}, {"Firma", true}});
    addSale(march, {{"NUMER_DOK", "S-PRYW"}, {"Firma", false}});
    addSale(march, {{"NUMER_DOK", "S-KOR"}, {"KOREKTA", true}, {"Firma", true}});
    addSale(QDate(2026, 4, 1), {{"NUMER_DOK", "S-KWIECIEN"}});

    // The numbers are gathered in the test's own list order, not in print order, so the expected
    // strings depend only on which documents are printed.
    const auto printed = [&](const RegisterPrintChoice& choice) {
        const QString text = salesText(choice);
        QStringList numbers;
        for (const char* n : {"S-F", "S-FA", "S-AF", "S-PRYW", "S-KOR", "S-KWIECIEN"})
            if (printsNumber(text, n))
                numbers << QString::fromLatin1(n);
        return numbers.join(QLatin1Char(' '));
    };
    RegisterPrintChoice choice;
    choice.month = 3;
    // The default choice prints every March document, whatever its symbol, kind or buyer, and
    // leaves out the April one.
    EXPECT_EQ(printed(choice), QStringLiteral("S-F S-FA S-AF S-PRYW S-KOR"));
    // The symbol is trimmed and matched as the start of SYMB_REJ, so it matches F and FA but not
    // AF.
    choice.symbol = QStringLiteral(" F ");
    EXPECT_EQ(printed(choice), QStringLiteral("S-F S-FA"));
    choice.symbol = QStringLiteral("f"); // letter case counts
    EXPECT_EQ(printed(choice), QString());
    choice.symbol.clear();
    // Without ordinary documents only the correction is printed, and with corrections turned off
    // as well nothing is printed.
    choice.documents = false;
    EXPECT_EQ(printed(choice), QStringLiteral("S-KOR"));
    choice.corrections = false;
    EXPECT_EQ(printed(choice), QString());
    choice = RegisterPrintChoice{};
    choice.month = 3;
    // The correction belongs to a company, so it falls under companies rather than private
    // persons.
    choice.privatePersons = false;
    EXPECT_EQ(printed(choice), QStringLiteral("S-F S-FA S-AF S-KOR"));
    choice.privatePersons = true;
    choice.companies = false;
    EXPECT_EQ(printed(choice), QStringLiteral("S-PRYW"));

    // The purchase register makes no choice of buyers.
    addPurchase(march, {{"NUMER_DOK", "Z-PRYW"}, {"Firma", false}, {"SYMB_REJ", "ZA"}});
    addPurchase(march, {{"NUMER_DOK", "Z-KOR"}, {"KOREKTA", true}, {"SYMB_REJ", "Z"}});
    RegisterPrintChoice purchases;
    purchases.month = 3;
    purchases.symbol = QStringLiteral("ZA");
    // Turning off companies still prints the private document. The symbol ZA leaves out the
    // correction, whose symbol is Z.
    purchases.companies = false;
    const QString text = purchaseText(purchases);
    EXPECT_TRUE(printsNumber(text, "Z-PRYW"));
    EXPECT_FALSE(printsNumber(text, "Z-KOR"));
}

TEST_F(RegisterPrintoutTest, SumsAreCarriedOverThreePages)
{
    Money total;
    for (int i = 1; i <= 55; ++i) {
        // The nets run from 101.01 (i = 1) to 155.55 (i = 55). The dates spread over days 1 to 28
        // of March.
        const QString net = QStringLiteral("%1.%2").arg(100 + i).arg(i % 100, 2, 10, QLatin1Char('0'));
        addSale(QDate(2026, 3, 1 + i % 28), {{"NUMER_DOK", QStringLiteral("FV/%1").arg(i)}, {"WART22", net}, {"VAT22", "1"}});
        total += zl(net.toLatin1().constData());
    }
    RegisterPrintChoice choice;
    choice.month = 3;
    const report::Document doc = layoutSalesRegister(program, choice);
    // Fifty-five documents fill exactly three pages of this layout.
    ASSERT_EQ(doc.pageCount(), 3);
    const QString text = report::textForm(doc);
    const std::vector<Money> page = footerFirstAmounts(text, QStringLiteral("Suma folio:"));
    const std::vector<Money> carried = footerFirstAmounts(text, QStringLiteral("Przeniesienie z folio:"));
    const std::vector<Money> running = footerFirstAmounts(text, QStringLiteral("RAZEM:"));
    ASSERT_EQ(page.size(), 3u);
    ASSERT_EQ(carried.size(), 3u);
    ASSERT_EQ(running.size(), 3u);
    // Each page carries over the sum of the pages before it. RAZEM adds the page's own sum to
    // that, so on the last page it equals the total of all 55 nets.
    EXPECT_EQ(carried[0], zl("0"));
    EXPECT_EQ(carried[1], page[0]);
    EXPECT_EQ(carried[2], page[0] + page[1]);
    EXPECT_EQ(running[1], page[0] + page[1]);
    EXPECT_EQ(running[2], total);
    EXPECT_FALSE(page[2].isZero());
    EXPECT_TRUE(text.contains(QStringLiteral("--- page 3/3 ---")));
    EXPECT_EQ(text.count(QStringLiteral("KONIEC ZESTAWIENIA")), 1);
    // The running number goes on over the pages.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n55 \\| "))));
}

TEST_F(RegisterPrintoutTest, PurchaseStructureIsBalancedToAHundred)
{
    // The shares are in hundredths of a percent, so 3334 means 33.34%. The order of the seven
    // columns is given in the comment below.
    const auto shares = [](std::array<const char*, 7> columns) {
        std::array<Money, 7> amounts{};
        Money total;
        for (size_t i = 0; i < 7; ++i) {
            amounts[i] = zl(columns[i]);
            total += amounts[i];
        }
        return purchaseShares(amounts, total);
    };
    // 22%, 7%, A, B, 0%, ZC, ZW
    EXPECT_EQ(shares({"1", "1", "0", "0", "0", "0", "1"}), (PurchaseShares{3334, 3333, 0, 0, 0, 0, 3333}));
    // 1000/1501 gives 6662, 500/1501 gives 3331 and 1/1501 gives 7. Their sum is already 10000, so
    // nothing is added.
    EXPECT_EQ(shares({"1000", "500", "0", "0", "0", "0", "1"}), (PurchaseShares{6662, 3331, 0, 0, 0, 0, 7}));
    // The difference goes to the first share that is not zero.
    EXPECT_EQ(shares({"0", "1", "0", "0", "1", "0", "1"}), (PurchaseShares{0, 3334, 0, 0, 3333, 0, 3333}));
    // A zero total gives all zero shares rather than a division by zero.
    EXPECT_EQ(shares({"0", "0", "0", "0", "0", "0", "0"}), PurchaseShares{});
    EXPECT_EQ(purchaseShares({}, zl("0")), PurchaseShares{});
}

TEST_F(RegisterPrintoutTest, AnEmptyMonthPrintsHeadersZerosAndAZeroStructure)
{
    RegisterPrintChoice choice;
    choice.month = 7;
    const QString text = purchaseText(choice);
    // An empty month still produces one page, with the heading, the closing line and a structure
    // of seven zero shares.
    EXPECT_TRUE(text.startsWith(QStringLiteral("--- page 1/1 ---\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rejestr Zakupów VAT za okres | Lipiec.2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("KONIEC ZESTAWIENIA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Struktura zakupów wyliczona z")));
    EXPECT_TRUE(text.contains(QStringLiteral("netto | 0,00% | 0,00% | 0,00% | 0,00% | 0,00% | 0,00% | 0,00%")));
    // RAZEM appears once and shows zero.
    EXPECT_EQ(footerFirstAmounts(text, QStringLiteral("RAZEM:")), std::vector<Money>{zl("0")});
    // The sales printout has no purchase structure.
    EXPECT_FALSE(salesText(choice).contains(QStringLiteral("Struktura")));
}

TEST_F(RegisterPrintoutTest, ABlankWorkingYearIsRefused)
{
    // A working year of 0 is refused with CatalogueRefusal. A month of 0 is rejected with
    // std::invalid_argument instead.
    program.state().WorkingYear = 0;
    RegisterPrintChoice choice;
    EXPECT_THROW(layoutSalesRegister(program, choice), shell::CatalogueRefusal);
    program.state().WorkingYear = 2026;
    choice.month = 0;
    EXPECT_THROW(layoutPurchaseRegister(program, choice), std::invalid_argument);
}

class RegisterPrintoutGoldenTest : public RegisterPrintoutTest {
protected:
    void SetUp() override
    {
        RegisterPrintoutTest::SetUp();
        // The company data and the parameters are set so that the header of each golden printout
        // is fixed.
        store::Record company = shell::readCompanyData(program);
        company.setText(QStringLiteral("Nazwa"), QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Grzegorz Brzęczyszczykiewicz"));
        company.setText(QStringLiteral("Kod"), QStringLiteral("90-001"));
        company.setText(QStringLiteral("Miejsce"), QStringLiteral("Łódź"));
        company.setText(QStringLiteral("Ulica"), QStringLiteral("Piotrkowska"));
        company.setText(QStringLiteral("Dom"), QStringLiteral("120"));
        shell::saveCompanyData(program, company);
        shell::ProgramParameters parameters = program.parameters();
        parameters.ParamRok = QStringLiteral("2026");
        parameters.ParamVAT1 = zl("3");
        parameters.ParamVAT2 = zl("12");
        program.setParameters(parameters);
    }
};

TEST_F(RegisterPrintoutGoldenTest, SalesRegister)
{
    // The first sale carries nine-digit amounts and a long name and address. The golden text fixes
    // how all of these are laid out.
    addSale(QDate(2026, 3, 4), {{"DataSprzed", QDate(2026, 3, 3)}, {"NUMER_DOK", "FV/2026/03/0001"},
                                {"NAZWA", "Hurtownia Zieliński Spółka Jawna Materiały Budowlane i Opał"},
                                {"ADRES", "Żeromskiego 115/117, 95-200 Pabianice"}, {"RODB", "731-100-20-30"},
                                {"TRESC", "Sprzedaż towarów"}, {"WART22", "99999999.99"}, {"VAT22", "21999999.99"},
                                {"WART07", "100"}, {"VAT07", "7"}, {"SPRZED_WYR", "100000099.99"}, {"Firma", true},
                                {"SYMB_REJ", "FA"}});
    addSale(QDate(2026, 3, 9), {{"NUMER_DOK", "EXP/1"}, {"NAZWA", "Müller GmbH"}, {"WART00", "500"}, {"EXPORT", true},
                                {"SPRZED_USL", "500"}, {"Firma", true}});
    addSale(QDate(2026, 3, 31), {{"NUMER_DOK", "KOR/1"}, {"NAZWA", "Jan Kowalski"}, {"KOREKTA", true},
                                 {"WART01", "-10"}, {"VAT01", "-0.30"}, {"WART02", "20"}, {"VAT02", "2.40"},
                                 {"WARTZC", "1"}, {"VATZC", "0.22"}, {"WARTZW", "0.01"}, {"SPRZED_WYR", "11.01"}});
    RegisterPrintChoice choice;
    choice.month = 3;
    // The layout is compared with sales_register.txt, found through this source file's path.
    expectGoldenText(__FILE__, "sales_register.txt", layoutSalesRegister(program, choice));
}

TEST_F(RegisterPrintoutGoldenTest, PurchaseRegisterByRate)
{
    addPurchase(QDate(2026, 3, 5), {{"DataWyst", QDate(2026, 3, 1)}, {"NUMER_DOK", "RZ-F/2026/03/4411"},
                                    {"NAZWA", "Hurtownia Zieliński Spółka Jawna"}, {"ADRES", "Pabianice"},
                                    {"TRESC", "Zakup towaru"}, {"WART22", "1000"}, {"VAT22", "220"}, {"OP22", true},
                                    {"WART07", "500"}, {"VAT07", "35"}, {"OP07", true}, {"TOWARY", "1500"},
                                    {"SYMB_REJ", "Z"}});
    // The second purchase holds 1 + 3.33 + 2 = 6.33 net and 0.06 VAT, which is the 6.39 in KOSZTY.
    addPurchase(QDate(2026, 3, 20), {{"NUMER_DOK", "R/7"}, {"NAZWA", "Kiosk"}, {"WARTZW", "1"}, {"WART00", "3.33"},
                                     {"WART01", "2"}, {"VAT01", "0.06"}, {"KOSZTY", "6.39"}});
    RegisterPrintChoice choice;
    choice.month = 3;
    const report::Document doc = layoutPurchaseRegister(program, choice);
    expectGoldenText(__FILE__, "purchase_register.txt", doc);
    // 1506.33 net in all: the shares sum to 100.00 as they are.
    EXPECT_TRUE(report::textForm(doc).contains(QStringLiteral("netto | 66,39% | 33,19% | 0,13% | 0,00% | 0,22% | 0,00% | 0,07%")))
        << report::textForm(doc).toStdString();
}

} // namespace
