// The income-tax data kept by the program: owners with their twelve month records and the share
// check, income sources, the tax scale, the two rate files, and the monthly data with the
// automatic contributions and their redistribution over the year.

#include "catalogues/tax_offices.h"
#include "incometax/compute_pit5.h"
#include "incometax/income_sources.h"
#include "incometax/owner_month_data.h"
#include "incometax/owners.h"
#include "incometax/rate_files.h"
#include "incometax/tax_scale.h"
#include "ledger/ledger_fixture.h"
#include "shell/company_catalogue.h"
#include "shell/input_rules.h"
#include "store/store_error.h"
#include "support/in_unit.h"

#include <QDir>
#include <QFile>

namespace {

using namespace incometax;

// Owner records and file helpers over CompanyTest's program and its folder.
class IncomeTaxData : public CompanyTest {
protected:
    store::Record owner(const char* surname, double share)
    {
        store::Record r = newOwnerRecord(program);
        r.setText(QStringLiteral("Nazwisko"), QString::fromUtf8(surname));
        for (int m = 1; m <= 12; ++m)
            r.setValue(ownerShareField(m), share);
        return r;
    }

    // Counts an owner's month records through a key range from lp to lp. This shows the records
    // come and go with the owner.
    int monthRecords(int lp)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, MonthDataTable);
        cursor->setRange({lp}, {lp});
        return cursor->recordCount();
    }

    // A failed ASSERT in this void helper ends only the helper, not the test that called it.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

// Adding an owner creates twelve month records numbered MC 1..12 and fills OBYWATEL with POLSKIE.
TEST_F(IncomeTaxData, AnOwnerComesWithTwelveMonthsAndGoesWithThemAndHisSources)
{
    Owners owners(program);
    const store::Record added = owners.add(owner("kowalski", 100));
    const int lp = added.integer(QStringLiteral("Lp"));
    EXPECT_EQ(added.text(QStringLiteral("Nazwisko")), QStringLiteral("KOWALSKI")) << "typed in capitals";
    EXPECT_EQ(added.text(QStringLiteral("OBYWATEL")), QStringLiteral("POLSKIE"));
    EXPECT_EQ(monthRecords(lp), 12);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(OwnerMonthData(program).read(lp, m).integer(QStringLiteral("MC")), m);

    const int other = owners.add(owner("nowak", 0)).integer(QStringLiteral("Lp"));
    IncomeSources sources(program);
    sources.add(lp, newSourceRecord());
    sources.add(lp, newSourceRecord());
    sources.add(other, newSourceRecord());
    // Removing an owner takes its month records and sources with it; the other owner's data stays.
    owners.remove(lp);
    EXPECT_FALSE(owners.find(lp));
    EXPECT_EQ(monthRecords(lp), 0);
    EXPECT_TRUE(sources.list(lp).empty());
    EXPECT_EQ(sources.list(other).size(), 1u) << "another owner's sources stay";
    EXPECT_EQ(monthRecords(other), 12);
}

TEST_F(IncomeTaxData, OwnerInputIsRefusedNamingTheField)
{
    catalogues::TaxOfficeInput office;
    office.town = QStringLiteral("Łódź");
    office.postalCode = QStringLiteral("90-001");
    // The office with postal code 90-001 is what makes SKARB 90-001 acceptable below, while 11-111
    // matches no office.
    catalogues::TaxOffices(program).add(office);

    const struct {
        const char* field;
        QVariant value;
    } refused[] = {{"Nazwisko", QString(26, QLatin1Char('X'))}, {"KOD_POCZT", "90001"}, {"RODZ_DOK", "X"},
                   {"PLEC", "Z"},  {"UDZIAL03", 100.5},  {"SKARB", "11-111"}};
    for (const auto& r : refused) {
        store::Record typed = owner("x", 100);
        typed.setValue(QString::fromLatin1(r.field), r.value);
        try {
            Owners(program).add(typed);
            ADD_FAILURE() << r.field << " was accepted";
        } catch (const shell::InputRefusal& refusal) {
            EXPECT_EQ(refusal.field(), QString::fromLatin1(r.field));
        }
    }
    // None of the refused owners was stored.
    EXPECT_TRUE(Owners(program).list().empty());
    store::Record typed = owner("x", 100);
    typed.setText(QStringLiteral("SKARB"), QStringLiteral("90-001"));
    typed.setText(QStringLiteral("Email"), QStringLiteral("jan@example.pl"));
    const store::Record stored = Owners(program).add(typed);
    EXPECT_EQ(stored.text(QStringLiteral("SKARB")), QStringLiteral("90-001"));
    EXPECT_EQ(stored.text(QStringLiteral("Email")), QStringLiteral("jan@example.pl")) << "e-mail keeps its letters";
}

// Shares are summed in single precision: 33.33 + 33.33 + 33.34 counts as 100 %, while three times
// 33.33 is below it. One line is written per month that is off.
TEST_F(IncomeTaxData, ShareCheckSumsInSinglePrecision)
{
    const auto owners = [&](std::initializer_list<double> shares) {
        std::vector<store::Record> list;
        for (double share : shares)
            list.push_back(owner("x", share));
        return list;
    };
    EXPECT_EQ(ownerSharesMessage(owners({50, 50})), QString());
    EXPECT_EQ(ownerSharesMessage(owners({33.33, 33.33, 33.34})), QString());
    const QString thirds = ownerSharesMessage(owners({33.33, 33.33, 33.33}));
    EXPECT_EQ(thirds.count(QStringLiteral("mniejsze")), 12);
    EXPECT_TRUE(thirds.startsWith(QStringLiteral("Udziały w miesiącu 1 są mniejsze od 100%. Popraw udziały !!!\r\n")));
    EXPECT_EQ(ownerSharesMessage(owners({60, 50})).count(QStringLiteral("większe od 100%")), 12);

    // A January-only share leaves months 2 to 12, eleven lines each ending in CRLF.
    store::Record january = owner("x", 0);
    january.setValue(ownerShareField(1), 100.0);
    const QString eleven = ownerSharesMessage({january});
    EXPECT_EQ(eleven.count(QStringLiteral("\r\n")), 11);
    EXPECT_TRUE(eleven.startsWith(QStringLiteral("Udziały w miesiącu 2 ")));
    EXPECT_TRUE(eleven.endsWith(QStringLiteral("Udziały w miesiącu 12 są mniejsze od 100%. Popraw udziały !!!\r\n")));
    EXPECT_EQ(ownerSharesMessage({}).count(QStringLiteral("mniejsze")), 12) << "no owners: every month below 100";
}

TEST_F(IncomeTaxData, CopyingAShareForward)
{
    store::Record r = owner("x", 10);
    r.setValue(ownerShareField(5), 40.0);
    // The share of month 5 is copied to months 6..12, and months before 5 keep theirs.
    copyShareForward(r, 5);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(r.real(ownerShareField(m)), m < 5 ? 10.0 : 40.0) << m;
}

TEST_F(IncomeTaxData, SourcesListBusinessesFirstAndOnlyTheOwners)
{
    const int lp = Owners(program).add(owner("x", 100)).integer(QStringLiteral("Lp"));
    const int other = Owners(program).add(owner("y", 0)).integer(QStringLiteral("Lp"));
    IncomeSources sources(program);
    const auto add = [&](int ownerLp, const char* kind, const char* name) {
        store::Record s = newSourceRecord();
        s.setText(QStringLiteral("Rodzaj"), QString::fromLatin1(kind));
        s.setText(QStringLiteral("Nazwa"), QString::fromLatin1(name));
        return sources.add(ownerLp, s);
    };
    add(lp, "N", "najem 1");
    // A lower-case kind g is accepted as a business. Businesses list first and names come back in
    // capitals.
    add(lp, "g", "sklep");
    add(other, "G", "obcy");
    store::Record costly = add(lp, "N", "najem 2");
    // Changing revenue 200 and costs 500 gives Dochod03 -300, computed on saving.
    costly.setMoney(sourceCostsField(3), Money::fromZloty(500));
    costly.setMoney(sourceRevenueField(3), Money::fromZloty(200));
    sources.change(costly.integer(QStringLiteral("Lp")), costly);

    QStringList names;
    for (const store::Record& s : sources.list(lp))
        names << s.text(QStringLiteral("Nazwa"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("SKLEP"), QStringLiteral("NAJEM 1"), QStringLiteral("NAJEM 2")}));
    EXPECT_EQ(sources.list(lp).back().value(QStringLiteral("Dochod03")).value<Money>(), -Money::fromZloty(300));

    store::Record wrong = newSourceRecord();
    wrong.setText(QStringLiteral("Rodzaj"), QStringLiteral("X"));
    EXPECT_THROW(sources.add(lp, wrong), shell::InputRefusal);
    // Kind X is an input refusal, while an owner number with no owner fails in the store.
    EXPECT_THROW(sources.add(999, newSourceRecord()), store::StoreError);
}

TEST_F(IncomeTaxData, TaxScaleRefusesADuplicateBoundButNotTheBracketItself)
{
    TaxScale scale(program);
    scale.add({0, 19});
    scale.add({40000, 30});
    try {
        // A second bracket at an existing bound is refused with the catalogue message.
        scale.add({40000, 40});
        ADD_FAILURE() << "a second bracket at 40000 was accepted";
    } catch (const shell::CatalogueRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("W bazie istnieje już próg podatkowy o podanej wartości"));
    }
    // Changing the bracket at 40000 keeps its bound, which is allowed. Moving it onto the bound 0
    // that already exists is refused, and a rate of 100 fails the input rules.
    EXPECT_NO_THROW(scale.change(40000, {40000, 32}));
    EXPECT_THROW(scale.change(40000, {0, 32}), shell::CatalogueRefusal);
    EXPECT_THROW(scale.add({1000, 100}), shell::InputRefusal);
    EXPECT_EQ(scale.list(), (std::vector<TaxBracket>{{0, 19}, {40000, 32}}));
    EXPECT_EQ(taxFromScale({{0, 19}, {40000, 30}}, Money::fromZloty(50000)), Money::fromZloty(10600));
    EXPECT_EQ(taxFromScale({}, Money::fromZloty(50000)), Money());
}

TEST_F(IncomeTaxData, FlatRatesFileWithDefaultsAndDamage)
{
    // A missing file gives the defaults and fileFound false.
    EXPECT_FALSE(readFlatRates(folder.path()).fileFound);
    EXPECT_EQ(readFlatRates(folder.path()).rates, FlatRates{});
    FlatRates rates;
    rates.services = Money::fromGrosze(850);
    ASSERT_EQ(writeFlatRates(folder.path(), rates), QString());
    EXPECT_EQ(readFlatRates(folder.path()).rates, rates);
    // Rates must be in steps of 0.1 (3.05 fails), and 11 fails as well.
    rates.trade = Money::fromGrosze(305);
    EXPECT_THROW(writeFlatRates(folder.path(), rates), shell::InputRefusal) << "steps of 0.1";
    rates.trade = Money::fromZloty(11);
    EXPECT_THROW(writeFlatRates(folder.path(), rates), shell::InputRefusal);

    // The lines are read in order as trade, production and services. Production's unreadable line
    // and the missing services line keep their defaults of 6 and 9, and the problem names
    // Produkcja.
    writeFile(FlatRatesFileName, "4.50\nabc\n");
    const FlatRatesReading damaged = readFlatRates(folder.path());
    EXPECT_EQ(damaged.rates.trade, Money::fromGrosze(450));
    EXPECT_EQ(damaged.rates.production, Money::fromZloty(6)) << "a line that does not read keeps its default";
    EXPECT_EQ(damaged.rates.services, Money::fromZloty(9));
    EXPECT_TRUE(damaged.problem.contains(QStringLiteral("Produkcja"))) << damaged.problem.toStdString();
}

TEST_F(IncomeTaxData, ContributionFileMissingDamagedAndWritten)
{
    const ContributionReading missing = readContributionSettings(folder.path());
    EXPECT_FALSE(missing.fileFound);
    // Default rates are held as money: 976 grosze stands for 9.76. The insured total is 9.76 +
    // 6.50 + 2.45, and the grand total adds 9.76 + 6.50 + 1.62.
    EXPECT_EQ(missing.settings[ContributionKey::PUE], Money::fromGrosze(976));
    EXPECT_EQ(missing.settings[ContributionKey::FFG], Money::fromGrosze(8));
    EXPECT_EQ(missing.settings.insuredTotal(), Money::fromGrosze(976 + 650 + 245));
    EXPECT_EQ(missing.settings.grandTotal(), Money::fromGrosze(976 + 650 + 245 + 976 + 650 + 162));
    EXPECT_EQ(percentSumText(missing.settings.fundsTotal()), QStringLiteral("2,53 % "));

    // Damage in one value keeps only that value's default, while a key missing from a file that
    // exists reads as 0.
    writeFile(ContributionsFileName, "[Podstawa]\nPodstawa=2000\n[Stawki]\nPUE=abc\nPUR=7\n\x01\x02garbage\n");
    const ContributionReading damaged = readContributionSettings(folder.path());
    EXPECT_TRUE(damaged.fileFound);
    EXPECT_EQ(damaged.settings[ContributionKey::Podstawa], Money::fromZloty(2000));
    EXPECT_EQ(damaged.settings[ContributionKey::PUE], Money::fromGrosze(976)) << "a value that does not read keeps its default";
    EXPECT_EQ(damaged.settings[ContributionKey::PUR], Money::fromZloty(7));
    EXPECT_EQ(damaged.settings[ContributionKey::FUE], Money()) << "a missing key reads as 0";
    EXPECT_TRUE(damaged.problem.contains(QStringLiteral("PUE"))) << damaged.problem.toStdString();

    // A 70 KiB file is not read at all: a problem is reported and every setting stays at its
    // default.
    writeFile(ContributionsFileName, QByteArray(70 * 1024, 'x'));
    EXPECT_FALSE(readContributionSettings(folder.path()).problem.isEmpty());
    EXPECT_EQ(readContributionSettings(folder.path()).settings, ContributionSettings{});

    ContributionSettings settings;
    settings[ContributionKey::Podstawa] = Money::fromGrosze(123456);
    ASSERT_EQ(writeContributionSettings(folder.path(), settings), QString());
    const ContributionReading back = readContributionSettings(folder.path());
    EXPECT_EQ(back.problem, QString());
    EXPECT_EQ(back.settings, settings);
    // A rate of 101 is refused on writing.
    settings[ContributionKey::PUZ] = Money::fromZloty(101);
    EXPECT_THROW(writeContributionSettings(folder.path(), settings), shell::InputRefusal);
}

TEST_F(IncomeTaxData, AutomaticContributionsFromBaseAndRates)
{
    store::Record month = OwnerMonthData(program).read(1, 1);
    month.setBoolean(QStringLiteral("Automat"), true);
    month.setMoney(QStringLiteral("PODSTAWA"), Money::fromZloty(2000));
    // With Automat set, 19.52 % of 2000 gives 390.40 and 2.45 % gives 49.00. Only the first goes
    // to WAR5 and to the WAR_WSUM total.
    month.setValue(QStringLiteral("STAW_WUE"), 19.52);
    month.setValue(QStringLiteral("STAW_WFP"), 2.45);
    computeContributions(month);
    EXPECT_EQ(month.money(QStringLiteral("WAR_WUE")), Money::fromGrosze(39040));
    EXPECT_EQ(month.money(QStringLiteral("WAR5_WUE")), Money::fromGrosze(39040));
    EXPECT_EQ(month.money(QStringLiteral("WAR_WFP")), Money::fromGrosze(4900));
    EXPECT_EQ(month.money(QStringLiteral("WAR5_WFP")), Money()) << "the funds send nothing to the PIT-5";
    EXPECT_EQ(month.money(QStringLiteral("WAR_WSUM")), Money::fromGrosze(39040));

    ContributionSettings settings;
    settings[ContributionKey::Podstawa] = Money::fromZloty(1000);
    // The settings bring a base of 1000 and the default rates: STAW_WUE 19.52 is 9.76 + 9.76, and
    // the amounts are recomputed on the new base.
    takeContributionSettings(month, settings);
    EXPECT_DOUBLE_EQ(month.real(QStringLiteral("STAW_WUE")), 19.52);
    EXPECT_DOUBLE_EQ(month.real(QStringLiteral("STAW_WUZ")), 7.5);
    EXPECT_EQ(month.money(QStringLiteral("WAR_WUR")), Money::fromZloty(130)) << "6.5 % + 6.5 % of 1000";
}

TEST_F(IncomeTaxData, FillingAsThePreviousMonthMovesTheTargetMonthsOn)
{
    store::Record previous = OwnerMonthData(program).read(1, 1);
    previous.setMoney(QStringLiteral("PODSTAWA"), Money::fromZloty(100));
    previous.setMoney(QStringLiteral("WAR5_WUZ"), Money::fromZloty(7));
    // Every target month of the previous month is 2; the copy moves each of them on to 3.
    for (const char* target : {"MC_WUE", "MC_WUR", "MC_WUC", "MC_WUW", "MC_WUZ"})
        previous.setInteger(QString::fromLatin1(target), 2);
    store::Record month = OwnerMonthData(program).read(1, 2);
    fillAsPreviousMonth(month, previous);
    EXPECT_EQ(month.money(QStringLiteral("PODSTAWA")), Money::fromZloty(100));
    EXPECT_EQ(month.money(QStringLiteral("WAR5_WUZ")), Money::fromZloty(7));
    EXPECT_EQ(month.integer(QStringLiteral("MC_WUZ")), 3);
    EXPECT_EQ(month.integer(QStringLiteral("MC_WUE")), 3);
    // A target of 12 would move on past December, so the copy is refused.
    previous.setInteger(QStringLiteral("MC_WUE"), 12);
    EXPECT_THROW(fillAsPreviousMonth(month, previous), shell::InputRefusal);
}

TEST_F(IncomeTaxData, SavingAMonthRedistributesTheContributionsOverTheYear)
{
    const int lp = Owners(program).add(owner("x", 100)).integer(QStringLiteral("Lp"));
    OwnerMonthData data(program);
    const auto save = [&](int month, const char* social, int socialTarget, const char* health, int healthTarget) {
        store::Record r = data.read(lp, month);
        r.setMoney(QStringLiteral("WAR5_WUE"), Money::parse(QString::fromLatin1(social)).value());
        r.setInteger(QStringLiteral("MC_WUE"), socialTarget);
        r.setMoney(QStringLiteral("WAR5_WUZ"), Money::parse(QString::fromLatin1(health)).value());
        r.setInteger(QStringLiteral("MC_WUZ"), healthTarget);
        // SKLADKI is set to a value no save should leave, to show that saving rebuilds it from the
        // other months.
        r.setMoney(QStringLiteral("SKLADKI"), Money::fromZloty(99999)); // never typed: rebuilt on saving
        data.save(lp, month, r);
    };
    // Social amounts go to their target months: 100 from January to February, and 120 from
    // February plus 50 from April to March (170). May's 70 goes nowhere. Health amounts 10 and 5
    // both land in March as 15.
    save(1, "100", 2, "10", 3);
    save(2, "120", 3, "5", 3);
    save(4, "50", 3, "0", 0);
    save(5, "70", 0, "0", 0);
    const auto skladki = [&](int m) { return data.read(lp, m).money(QStringLiteral("SKLADKI")); };
    EXPECT_EQ(skladki(1), Money());
    EXPECT_EQ(skladki(2), Money::fromZloty(100));
    EXPECT_EQ(skladki(3), Money::fromZloty(170)) << "two months aiming at March add up";
    EXPECT_EQ(skladki(5), Money()) << "a target month 0 sends the amount nowhere";
    EXPECT_EQ(data.read(lp, 3).money(QStringLiteral("ZDROWIE")), Money::fromZloty(15));

    store::Record badRate = data.read(lp, 6);
    // A rate of 120 % is refused on saving.
    badRate.setValue(QStringLiteral("STAW_WUC"), 120.0);
    EXPECT_THROW(data.save(lp, 6, badRate), shell::InputRefusal);
}

TEST_F(IncomeTaxData, TheComputationReadsTheCompanysTables)
{
    const int lp = Owners(program).add(owner("x", 100)).integer(QStringLiteral("Lp"));
    TaxScale(program).add({0, 19});
    {
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        // Month 1 of suma_mc must already exist; it is edited, not appended.
        ASSERT_TRUE(sums->findKey({1}));
        sums->edit();
        sums->buffer().setMoney(QStringLiteral("SPRZED_WYR"), Money::fromZloty(10000));
        sums->buffer().setMoney(QStringLiteral("KOSZTY"), Money::fromZloty(4000));
        inUnit(*sums, [&] { sums->post(); });
        auto ledger = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("oper"));
        // Opening stock 500, then two closing stocks on the 30th and 31st. Only the later 800 is
        // taken, so costs are 4000 + 500 - 800 = 3700.
        for (const auto& [code, day, amount] : {std::tuple{"REM-P", 2, 500}, {"REM-K", 30, 700}, {"REM-K", 31, 800}}) {
            ledger->append();
            ledger->buffer().setText(QStringLiteral("KONTO"), QString::fromLatin1(code));
            ledger->buffer().setDate(QStringLiteral("DataKsieg"), QDate(2026, 1, day));
            ledger->buffer().setMoney(QStringLiteral("TOWARY"), Money::fromZloty(amount));
            // Each post runs inside its own unit of work through inUnit.
            inUnit(*ledger, [&] { ledger->post(); });
        }
    }
    store::Record january = OwnerMonthData(program).read(lp, 1);
    january.setMoney(QStringLiteral("SKLADKIW"), Money::fromZloty(300));
    OwnerMonthData(program).save(lp, 1, january);

    // Income 10000 - 3700 = 6300, less the 300 contributions, gives 6000; 19 % of that is 1140.
    const Pit5Figures f = ComputePit5(program, lp, 1);
    EXPECT_EQ(f.month(1).C20, Money::fromZloty(3700)) << "the latest closing stock of January counts";
    EXPECT_EQ(f.month(1).E34, Money::fromZloty(300));
    EXPECT_EQ(f.month(1).I49, Money::fromZloty(6000));
    EXPECT_EQ(f.payment, Money::fromZloty(1140));
    EXPECT_EQ(f.header.period, QStringLiteral("1.2026"));
    EXPECT_TRUE(f.messages.isEmpty());
}

} // namespace
