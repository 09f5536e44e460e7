/*
 * Gives each derived test a program over a fresh test folder, with one company added to the
 * company catalogue and opened before the test body runs. Derived fixtures that override SetUp
 * must call CompanyTest::SetUp first, because the tables they use belong to that company. sumsRow
 * and count read the open company's tables through RORODIROFIRMA. zl and PrintTo let tests write
 * Money amounts as text and show them as text in failures.
 */
#pragma once
// A program with one open company whose working year is 2026, for the ledger's tests, and
// readable amounts in failure messages.

#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/money.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toDecimalString().toStdString(); }

inline Money zl(const char* text) { return Money::parse(QString::fromLatin1(text)).value(); }

class CompanyTest : public ::testing::Test {
protected:
    TestFolder folder;
    // Declared after folder, so folder.path() exists when the program is built.
    shell::Program program{folder.path()};

    void SetUp() override
    {
        shell::CompanyCatalogue catalogue(program);
        // Adds an entry to the company catalogue, then opens the company in the folder that entry
        // names.
        const QString folderName = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folderName);
        program.state().WorkingYear = 2026;
    }

    // Reads the monthly sums row keyed by month number, and adds a failure if that row is not
    // found.
    store::Record sumsRow(int month)
    {
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        EXPECT_TRUE(sums->findKey({month}));
        return sums->record();
    }

    int count(const QString& table)
    {
        return program.tables().open(store::Alias::RORODIROFIRMA, table)->recordCount();
    }
};
