#pragma once
// A company with a few business events for the register operations' tests, and readers of what
// those operations write besides the document: the ledger entries, the event statistics and the
// monthly sums.

#include "ledger/business_events.h"
#include "ledger/ledger_entry.h"
#include "ledger/ledger_fixture.h"

#include <optional>
#include <vector>

class RegisterTest : public CompanyTest {
protected:
    ledger::BusinessEvents events{program};

    void SetUp() override
    {
        CompanyTest::SetUp();
        events.add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż towarów"), 7});
        events.add({QStringLiteral("USL"), QStringLiteral("Inne przychody"), 8});
        events.add({QStringLiteral("TOW"), QStringLiteral("Zakup towaru"), 10});
        events.add({QStringLiteral("KOSZT"), QStringLiteral("Koszty"), 14});
        events.add({QStringLiteral("PUSTA"), QStringLiteral("Wolna kolumna"), 16});
        events.add({QStringLiteral("REM-K"), QStringLiteral("Remanent końcowy"), 10});
    }

    // An event's value and count for a month.
    Money eventValue(const char* code, int month)
    {
        return events.find(QString::fromLatin1(code))->money(QStringLiteral("Wart%1").arg(month, 2, 10, QLatin1Char('0')));
    }
    int eventCount(const char* code, int month)
    {
        return events.find(QString::fromLatin1(code))->integer(QStringLiteral("Il%1").arg(month, 2, 10, QLatin1Char('0')));
    }

    std::vector<store::Record> ledgerEntries()
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
        std::vector<store::Record> all;
        for (cursor->first(); !cursor->eof(); cursor->next())
            all.push_back(cursor->record());
        return all;
    }

    // The ledger entry of an origin on a booking date.
    std::optional<store::Record> ledgerEntry(const QString& origin, const QDate& booked)
    {
        for (const store::Record& e : ledgerEntries())
            if (e.text(QStringLiteral("Zrodlo")) == origin && e.date(QStringLiteral("DataKsieg")) == booked)
                return e;
        return std::nullopt;
    }

    Money sum(int month, const char* column) { return sumsRow(month).money(QString::fromLatin1(column)); }
    int counted(int month) { return sumsRow(month).integer(QStringLiteral("POZYCJE")); }

    // A month's row of the sums as text, every column and the count, to compare two states.
    QStringList sumsOf(int month)
    {
        const store::Record row = sumsRow(month);
        QStringList all;
        for (const char* field : {"SPRZED_WYR", "SPRZED_TOW", "SPRZED_USL", "TOWARY", "UBOCZNE", "REKLAMA", "PLACE",
                                  "KOSZTY", "PUSTA"})
            all << row.money(QString::fromLatin1(field)).toDecimalString();
        all << QString::number(row.integer(QStringLiteral("POZYCJE")));
        return all;
    }
};

inline const auto Yes = [](const QString&) { return true; };
