#pragma once
// The register windows' tests: a company with a working year, an event for each register, and
// reading the registers, the ledger and the monthly sums back.

#include "ledger/business_events.h"
#include "ledger/ledger_fixture.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/in_unit.h"

#include <QLineEdit>

#include <optional>

class RegisterWindowTest : public CompanyTest {
protected:
    MessageRecorder recorder;

    void SetUp() override
    {
        CompanyTest::SetUp();
        program.state().CurrentMonth = 3;
        ledger::BusinessEvents events(program);
        events.add({QStringLiteral("SPRZ"), QStringLiteral("Sprzedaż towarów"), 7});
        events.add({QStringLiteral("KOSZ"), QStringLiteral("Koszty biurowe"), 14});
    }

    // Every record of a table, in its primary order.
    std::vector<store::Record> records(const QString& table)
    {
        auto t = program.tables().open(store::Alias::RORODIROFIRMA, table);
        std::vector<store::Record> all;
        for (t->first(); !t->eof(); t->next())
            all.push_back(t->record());
        return all;
    }
    // The ledger entry of an origin ("RS", "RZ"); nothing when there is none.
    std::optional<store::Record> ledgerEntry(const QString& origin)
    {
        for (const store::Record& entry : records(QStringLiteral("oper")))
            if (entry.text(QStringLiteral("Zrodlo")) == origin)
                return entry;
        return std::nullopt;
    }
    // A register document written straight into its table.
    void addDocument(const QString& table, const QDate& date, const char* number, const char* symbol = "",
                     const char* origin = "")
    {
        auto t = program.tables().open(store::Alias::RORODIROFIRMA, table);
        t->append();
        t->buffer().setDate(table == QLatin1String("rejs") ? QStringLiteral("DataWyst") : QStringLiteral("DataKsieg"), date);
        t->buffer().setText(QStringLiteral("NUMER_DOK"), QString::fromLatin1(number));
        t->buffer().setText(QStringLiteral("SYMB_REJ"), QString::fromLatin1(symbol));
        t->buffer().setText(QStringLiteral("Zrodlo"), QString::fromLatin1(origin));
        t->buffer().setMoney(QStringLiteral("WART22"), zl("10"));
        inUnit(*t, [&] { t->post(); });
    }

    static Money amount(const QLineEdit* field) { return Money::parse(field->text()).value_or(Money::fromZloty(-999999)); }
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        retype(field, text);
    }
    static void waitActive(QWidget& w) { ASSERT_TRUE(waitUntil([&] { return w.isActiveWindow(); })); }
};
