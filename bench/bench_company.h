/*
 * Sets up a busy benchmark company in two stages. First, `runCommand` drives the command-line
 * program inside this process, with strings in place of its input, output and error streams, to
 * make the folder, set the working year, add the company and add its event. Then `BenchCompany`
 * opens a `shell::Program` on that finished folder and writes the rows straight through store
 * cursors. The commands must all finish before the `Program` is made, so that it opens the folder
 * as they left it.
 */
#pragma once
// A program folder made the way ksiega-cli makes one (init, working year 2026, company "FIRMA"
// with the event "SPR") whose company holds a busy year: ledger entries, sales and purchase
// documents spread evenly over the twelve months, written straight through the store in one unit
// of work. Used by the benchmarks of the windows' and commands' paths.

#include "cli.h"
#include "company_lookup.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/table_store.h"
#include "store/unit_of_work.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <stdexcept>

namespace bench {

// ksiega-cli run in this process; throws when the command fails.
inline QString runCommand(const QString& folder, QStringList args, const QString& input = {})
{
    // The folder option is put first, so every command works on `folder`; the error text collected
    // from the command goes into the exception.
    args = QStringList{QStringLiteral("--program-folder"), folder} + args;
    QString inText = input, outText, errText;
    QTextStream in(&inText), out(&outText), err(&errText);
    if (cli::runCli(args, in, out, err) != 0)
        throw std::runtime_error((args.join(QLatin1Char(' ')) + QStringLiteral(": ") + errText).toStdString());
    return outText;
}

// Spreads `i` of `count` evenly over 2026, using 64-bit arithmetic so that `i * 365` cannot
// overflow. For example, i = 6 and count = 12 give 182 days, which is 2 July. Since i < count, the
// result stays between 1 January and 31 December; the fill loops never call it when count is 0.
inline QDate dayOfYear(int i, int count) { return QDate(2026, 1, 1).addDays(static_cast<int>(int64_t(i) * 365 / count)); }

struct BenchCompany {
    // Declared before `folder_`, so the temporary directory exists when `folder_` takes its path.
    // It is still made when `into` is given, but is not used then.
    QTemporaryDir dir;
    QString folder_;
    // Held by pointer so that the `Program` can be made only after the commands have built the
    // folder, and dropped early by a caller that opens the company itself.
    std::unique_ptr<shell::Program> program;

    // In a temporary folder, or in `folder` (created when missing) which is then kept.
    BenchCompany(int entries, int documents, const QString& into = {})
        : folder_(into.isEmpty() ? dir.path() : into)
    {
        // The `init` command runs in this folder, so a missing `into` folder is made first.
        QDir().mkpath(folder_);
        const QString folder = folder_;
        runCommand(folder, {QStringLiteral("init")});
        runCommand(folder, {QStringLiteral("params"), QStringLiteral("set"), QStringLiteral("ParamRok"), QStringLiteral("2026")});
        runCommand(folder, {QStringLiteral("company"), QStringLiteral("add"), QStringLiteral("FIRMA")});
        runCommand(folder, {QStringLiteral("--company"), QStringLiteral("FIRMA"), QStringLiteral("events"), QStringLiteral("add")},
                   QStringLiteral(R"({"Konto": "SPR", "TRESC": "Sprzedaż towarów", "DoKol": 7})"));
        // Made only now, after the commands, so it reads the parameters and the company list they
        // wrote.
        program = std::make_unique<shell::Program>(folder);
        open();
        fill(entries, documents);
    }

    void open()
    {
        shell::CompanyCatalogue catalogue(*program);
        const store::Record company = cli::companyBySymbol(catalogue, QStringLiteral("FIRMA"));
        program->openCompany(company.text(QStringLiteral("Symbol")), company.text(QStringLiteral("Opis")),
                             company.text(QStringLiteral("Folder")));
        // The working year is set after the opening, so the benchmarks work in 2026.
        program->state().WorkingYear = 2026;
    }

    QString path() const { return folder_; }
    QString companyDatabase() const { return program->tables().databasePath(store::Alias::RORODIROFIRMA); }

private:
    void fill(int entries, int documents)
    {
        // All rows go through one unit of work, so the whole fill is a single commit at the end.
        auto db = program->tables().database(store::Alias::RORODIROFIRMA);
        store::UnitOfWork work(*db);
        {
            // This cursor lives in its own braces, so it is gone before the register cursors open
            // on the same database.
            store::Cursor oper(db, QStringLiteral("oper"));
            for (int i = 0; i < entries; ++i) {
                oper.append();
                store::Record& r = oper.buffer();
                const QDate day = dayOfYear(i, entries);
                r.setDate(QStringLiteral("DataKsieg"), day);
                r.setDate(QStringLiteral("DataDok"), day);
                r.setText(QStringLiteral("NUMER_DOK"), QStringLiteral("FV/%1/2026").arg(i));
                // The number is padded to two digits: i = 7 gives "123-456-78-07", so there are
                // 100 different values.
                r.setText(QStringLiteral("RODB"), QStringLiteral("123-456-78-%1").arg(i % 100, 2, 10, QLatin1Char('0')));
                r.setText(QStringLiteral("SODB"), QStringLiteral("K%1").arg(i % 300));
                r.setText(QStringLiteral("NAZWA"), QStringLiteral("Przedsiębiorstwo Handlowe Nr %1").arg(i % 977));
                r.setText(QStringLiteral("ADRES"), QStringLiteral("00-950 Łódź, Długa %1").arg(i % 113));
                r.setText(QStringLiteral("KONTO"), QStringLiteral("SPR"));
                r.setText(QStringLiteral("TRESC"), QStringLiteral("Sprzedaż towarów"));
                r.setInteger(QStringLiteral("DoKol"), 7);
                // 10,000 + i % 5000 grosze, which keeps every amount between 100.00 and 149.99.
                r.setMoney(QStringLiteral("SPRZED_WYR"), Money::fromGrosze(10'000 + i % 5000));
                r.setMoney(QStringLiteral("ZAPLAT_WAR"), Money::fromGrosze(10'000 + i % 5000));
                r.setText(QStringLiteral("ZAPLAT_SPO"), QStringLiteral("przelew"));
                r.setDate(QStringLiteral("ZAPLAT_TER"), day);
                oper.post();
            }
        }
        // Each register gets the same `documents` rows. A sales document has a sale date, while a
        // purchase document has a booking date instead.
        for (const char* table : {"rejs", "rejz"}) {
            store::Cursor documentsTable(db, QString::fromLatin1(table));
            const bool sales = QByteArray(table) == "rejs";
            for (int i = 0; i < documents; ++i) {
                documentsTable.append();
                store::Record& r = documentsTable.buffer();
                const QDate day = dayOfYear(i, documents);
                r.setDate(QStringLiteral("DataWyst"), day);
                r.setDate(sales ? QStringLiteral("DataSprzed") : QStringLiteral("DataKsieg"), day);
                // For example, the sales document with i = 3 becomes "FV/3/2026", and the purchase
                // one becomes "FZ/3/2026".
                r.setText(QStringLiteral("NUMER_DOK"), QStringLiteral("%1/%2/2026").arg(sales ? "FV" : "FZ").arg(i));
                r.setText(QStringLiteral("RODB"), QStringLiteral("123-456-78-%1").arg(i % 100, 2, 10, QLatin1Char('0')));
                r.setText(QStringLiteral("NAZWA"), QStringLiteral("Przedsiębiorstwo Handlowe Nr %1").arg(i % 977));
                r.setText(QStringLiteral("ADRES"), QStringLiteral("00-950 Łódź, Długa %1").arg(i % 113));
                r.setText(QStringLiteral("SYMB_REJ"), QStringLiteral("A"));
                r.setMoney(QStringLiteral("WART22"), Money::fromGrosze(10'000 + i % 5000));
                r.setMoney(QStringLiteral("VAT22"), Money::fromGrosze(2'200 + i % 1100));
                r.setText(QStringLiteral("ZAPLAT_SPO"), QStringLiteral("przelew"));
                documentsTable.post();
            }
        }
        // Nothing is written durably until this line, so an exception thrown earlier leaves the
        // company's tables empty.
        work.commit();
    }
};

} // namespace bench
