// ksiega-cli sums: the open company's twelve monthly sums.

#include "cli_run.h"
#include "errors.h"
#include "shell/company_catalogue.h"
#include "shell/month_sums.h"
#include "shell/program.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(CliSums, PrintsTheTwelveMonthRowsOfTheCompany)
{
    TestFolder tmp;
    {
        // Program and catalogue live in this block, so they are destroyed before runIn reads the
        // folder.
        shell::Program program(tmp.path());
        shell::CompanyCatalogue catalogue(program);
        // add returns the new company's number. modify then gives it the symbol ALFA, and its
        // Folder entry opens the company.
        const int numFir = catalogue.add();
        catalogue.modify(numFir, QStringLiteral("ALFA"), QStringLiteral("Alfa"));
        program.openCompany(QStringLiteral("ALFA"), QStringLiteral("Alfa"), catalogue.find(numFir)->text(QStringLiteral("Folder")));
        shell::LedgerColumnAmounts entry;
        entry.KOSZTY = Money::parse(QStringLiteral("100.25")).value();
        // One ledger amount, KOSZTY 100.25, is added to the sums of month 3 inside a company unit.
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, entry); });
    }

    const CliRun run = runIn(tmp.path(), {QStringLiteral("--company"), QStringLiteral("ALFA"), QStringLiteral("sums")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonArray rows = run.json().array();
    ASSERT_EQ(rows.size(), 12) << run.out.toStdString();
    // There is one row per month, with MC running 1 to 12 in order, so row i is month i + 1.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(rows[i].toObject().value(QStringLiteral("MC")).toInt(), i + 1);
    const QJsonObject march = rows[2].toObject();
    EXPECT_EQ(march.value(QStringLiteral("POZYCJE")).toInt(), 1);
    // Only March carries the amount. The printed form is checked only by its start, so the number
    // of decimals does not matter.
    EXPECT_NE(march.value(QStringLiteral("KOSZTY")), rows[1].toObject().value(QStringLiteral("KOSZTY")));
    EXPECT_TRUE(march.value(QStringLiteral("KOSZTY")).toVariant().toString().startsWith(QStringLiteral("100.25")))
        << march.value(QStringLiteral("KOSZTY")).toVariant().toString().toStdString();

    // Without a company there is nothing to read.
    const CliRun bare = runIn(tmp.path(), {QStringLiteral("sums")});
    EXPECT_NE(bare.code, 0);
    EXPECT_FALSE(bare.err.isEmpty());
}
