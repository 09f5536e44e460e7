// JSON written straight as text reads byte for byte as what Qt's JSON classes write for the same
// values: strings over every character, stored texts that are not plain UTF-8, and whole records,
// both as the database gives them and as values set in memory.

#include "json_io.h"
#include "json_records.h"
#include "json_text.h"
#include "ledger/ledger_entry.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/database.h"
#include "store/table_store.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// What QJsonDocument writes for a string.
QByteArray qtString(const QString& text)
{
    // Compact output of a one-element array is the JSON string wrapped in '[' and ']'. Qt writes
    // no standalone JSON string, hence the array.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Drops the first and last byte, the brackets, leaving only the quoted string. For example,
    // ["ab"] gives "ab" with its quotes.
    return array.mid(1, array.size() - 2);
}

QByteArray ourString(QStringView text)
{
    std::string out;
    // appendJsonString appends to a std::string, quotes included. The result is compared byte for
    // byte with Qt's.
    cli::appendJsonString(out, text);
    return QByteArray::fromStdString(out);
}

TEST(JsonText, StringsEscapeAsQtWritesThem)
{
    // Every character of the basic plane one by one (lone surrogates among them), then characters
    // beyond it, a pair in the wrong order and a text mixing escapes with plain runs.
    for (char32_t c = 0; c <= 0xffff; ++c) {
        const QString text = QStringLiteral("a") + QChar(static_cast<char16_t>(c)) + QStringLiteral("b");
        // ASSERT rather than EXPECT stops the test at the first mismatch, so one bad rule cannot
        // flood the output with thousands of failures. The message gives the code unit in hex.
        ASSERT_EQ(ourString(text), qtString(text)) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // fromUcs4 turns each character above U+FFFF into a surrogate pair. The pair must be written
    // the same way Qt writes it.
    const QString beyond = QString::fromUcs4(U"\U0001F600 \U00010000\U0010FFFF");
    EXPECT_EQ(ourString(beyond), qtString(beyond));
    QString reversed;
    // A low surrogate followed by two high surrogates: no valid pair forms, so each unit is
    // handled on its own.
    reversed.append(QChar(0xdc00)).append(QChar(0xd800)).append(QChar(0xd800));
    EXPECT_EQ(ourString(reversed), qtString(reversed));
    const QString mixed = QStringLiteral("Faktura \"FV/1\\2\"\n\tŁódź\x01\x1f koniec");
    EXPECT_EQ(ourString(mixed), qtString(mixed));
    // An empty QString must give exactly two quote characters.
    EXPECT_EQ(ourString(QString()), QByteArray("\"\""));
}

TEST(JsonText, StoredTextIsWrittenAsTheStringReadFromIt)
{
    // Byte strings as a stored text cell may hold them, each passed unchanged as raw bytes. The
    // expected output is what Qt writes after QString::fromUtf8 decodes the same bytes, so every
    // case must decode exactly as fromUtf8 does.
    const QByteArray cases[] = {
        "", "zwykly tekst", "Zak\xc5\x82\x61\x64 \xc5\x81\xc3\xb3\x64\xc5\xba", "cudzys\"\\\x01\n\x7f",
        "\xef\xbb\xbf" "z BOM na poczatku", "BOM \xef\xbb\xbf w srodku",
        "\xff bajt nie z UTF-8", "uciete \xc5", "uciete \xe2\x82", "za dlugie \xc0\x80", "\xe0\x80\xaf",
        "surogat \xed\xa0\x80", "za duzy \xf4\x90\x80\x80", "\xf0\x9f\x98\x80 czterobajtowy",
        "\xe2\x80\xa8 separator wierszy", "\xef\xbf\xbe nieznak",
    };
    for (const QByteArray& utf8 : cases) {
        std::string out;
        cli::appendJsonUtf8String(out, utf8);
        // On a mismatch the failing input is printed in hex, since many cases are not printable.
        EXPECT_EQ(QByteArray::fromStdString(out), qtString(QString::fromUtf8(utf8))) << utf8.toHex().constData();
    }
}

// The old way: each object through QJsonObject and the whole array through QJsonDocument.
QString qtArray(const std::vector<store::Record>& records, const QStringList& calculated)
{
    QString text;
    QTextStream out(&text);
    // Builds every record as a QJsonObject inside a QJsonArray, then writes the whole array at
    // once. This is the reference the direct writer must match.
    cli::writeJson(out, cli::recordsToJson(records, calculated));
    return text;
}

QString directArray(const std::vector<store::Record>& records, const QStringList& calculated)
{
    QString text;
    QTextStream out(&text);
    // Writes records straight to the stream one at a time, with no QJsonObject built in between.
    cli::JsonArrayWriter writer(out);
    for (const store::Record& record : records)
        writer.add(record, calculated);
    writer.finish();
    return text;
}

TEST(JsonText, LedgerEntriesReadFromTheStoreComeOutAsBefore)
{
    TestFolder tmp;
    shell::Program program(tmp.path());
    shell::CompanyCatalogue catalogue(program);
    catalogue.choose(catalogue.add());
    // computeLedgerFields is set as the cursor's calculated-field routine, so each record read
    // back carries the values LedgerCalculatedFields names.
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
    cursor->setCalcFields(ledger::computeLedgerFields);
    const struct {
        const char* date;
        const char* text;
        qint64 units;
    } entries[] = {
        {"2026-03-05", "Sprzedaż \"hurtowa\" \\ Łódź", 12345000},
        {"2026-12-31", "", -100},
        {nullptr, "Tab\tw opisie", 0},
    };
    for (const auto& e : entries) {
        cursor->append();
        store::Record& r = cursor->buffer();
        // The third entry has a null date pointer, so DataKsieg is left unset on it.
        if (e.date)
            r.setDate(QStringLiteral("DataKsieg"), QDate::fromString(QString::fromLatin1(e.date), Qt::ISODate));
        r.setText(QStringLiteral("TRESC"), QString::fromUtf8(e.text));
        r.setMoney(QStringLiteral("SPRZED_WYR"), Money::fromUnits(e.units));
        // ZAPIS is true only for a positive amount. Of the three entries only the first has one
        // (12345000 units).
        r.setBoolean(QStringLiteral("ZAPIS"), e.units > 0);
        inUnit(*cursor, [&] { cursor->post(); });
    }
    // What no window writes but a file may hold: dates that are no dates or not in the stored form,
    // text that is not UTF-8 or starts with a byte-order mark, a number in a text field.
    store::Database& db = cursor->database();
    // Direct SQL writes values into oper that the field setters never produce: an impossible date
    // (30 February), a date without leading zeros, and others below.
    db.exec(QStringLiteral("UPDATE oper SET DataDok = '2026-02-30', ZAPLAT_TER = '2026-3-5' WHERE LP = 1"));
    db.exec(QStringLiteral("UPDATE oper SET NAZWA = CAST(X'41FF42' AS TEXT), ADRES = CAST(X'EFBBBF41' AS TEXT),"
                           " UWAGI = 17 WHERE LP = 2"));
    db.exec(QStringLiteral("UPDATE oper SET DataDok = '0000-01-01', PUSTA = NULL WHERE LP = 3"));
    // Called after the direct SQL and before the cursor is walked from the first record.
    db.changed();

    std::vector<store::Record> fromStore;
    for (cursor->first(); !cursor->eof(); cursor->next())
        fromStore.push_back(cursor->record());
    // The three appended entries must all come back. If they did not, the index-based checks below
    // would be meaningless, so the test stops here.
    ASSERT_EQ(fromStore.size(), 3u);
    // Each record is written before anything turned its cells into values, then again after.
    const QString direct = directArray(fromStore, ledger::LedgerCalculatedFields);
    EXPECT_EQ(direct, qtArray(fromStore, ledger::LedgerCalculatedFields));
    // The direct writer is run again after qtArray has read the values. The output must not depend
    // on whether cells were already turned into values.
    EXPECT_EQ(directArray(fromStore, ledger::LedgerCalculatedFields), direct);
    // The quotes and the backslash in TRESC are escaped in the output.
    EXPECT_TRUE(direct.contains(QStringLiteral("\"TRESC\": \"Sprzedaż \\\"hurtowa\\\" \\\\ Łódź\""))) << direct.toStdString();
    // Entry 2 holds -100 units, which SUMA_PRZYCH writes as "-0.0100" through
    // LedgerCalculatedFields.
    EXPECT_TRUE(direct.contains(QStringLiteral("\"SUMA_PRZYCH\": \"-0.0100\""))) << direct.toStdString();
    // At least one record writes DataDok as null.
    EXPECT_TRUE(direct.contains(QStringLiteral("\"DataDok\": null"))) << direct.toStdString();
}

TEST(JsonText, RecordsHeldInMemoryComeOutAsBefore)
{
    store::TableDef table;
    table.name = QStringLiteral("wszystko");
    using store::FieldDef;
    using store::FieldType;
    // The same field set as everyType(), plus a lower-case name and a name starting with a
    // non-ASCII letter. Key text for such names must come out as Qt writes it.
    table.fields = {FieldDef{QStringLiteral("Tekst"), FieldType::String, 5},
                    FieldDef{QStringLiteral("Notatka"), FieldType::Memo, 0},
                    FieldDef{QStringLiteral("Kwota"), FieldType::Money, 0},
                    FieldDef{QStringLiteral("Data"), FieldType::Date, 0},
                    FieldDef{QStringLiteral("Czas"), FieldType::DateTime, 0},
                    FieldDef{QStringLiteral("Godzina"), FieldType::Time, 0},
                    FieldDef{QStringLiteral("Liczba"), FieldType::Integer, 0},
                    FieldDef{QStringLiteral("Mala"), FieldType::SmallInt, 0},
                    FieldDef{QStringLiteral("Numer"), FieldType::AutoInc, 0},
                    FieldDef{QStringLiteral("Znacznik"), FieldType::Boolean, 0},
                    FieldDef{QStringLiteral("Ulamek"), FieldType::Float, 0},
                    FieldDef{QStringLiteral("Dane"), FieldType::Blob, 0},
                    FieldDef{QStringLiteral("zPolskim"), FieldType::String, 5},
                    FieldDef{QStringLiteral("Ącki"), FieldType::String, 5}};
    store::Record full(&table);
    full.setText(QStringLiteral("Tekst"), QStringLiteral("Łódź"));
    full.setText(QStringLiteral("Notatka"), QStringLiteral("dwa\nwiersze"));
    full.setMoney(QStringLiteral("Kwota"), Money::fromUnits(-12345));
    full.setDate(QStringLiteral("Data"), QDate(2003, 3, 31));
    // 5 milliseconds, so the millisecond part is zero-padded in the output.
    full.setValue(QStringLiteral("Czas"), QDateTime(QDate(2003, 3, 14), QTime(15, 30, 0, 5)));
    full.setValue(QStringLiteral("Godzina"), QTime(15, 30, 5, 250));
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so
    // -2147483648 would have type long or long long. This keeps the smallest 32-bit int an int.
    full.setInteger(QStringLiteral("Liczba"), -2147483647 - 1);
    full.setInteger(QStringLiteral("Mala"), 12);
    full.setBoolean(QStringLiteral("Znacznik"), false);
    // 0.1 has no exact binary form, so both writers must print the double with the same digits.
    full.setValue(QStringLiteral("Ulamek"), 0.1);
    full.setValue(QStringLiteral("Dane"), QByteArray("\x00\x01\xff", 3));
    // Calculated values of every kind, one of them named as a stored field.
    full.setCalculated(QStringLiteral("Suma"), QVariant::fromValue(Money::fromUnits(5)));
    full.setCalculated(QStringLiteral("Dzien"), 31);
    // 2^60 is above 2^53, where a double stops holding every integer exactly. The output must
    // match what Qt does with a qlonglong this large.
    full.setCalculated(QStringLiteral("Dlugi"), QVariant(qlonglong(1) << 60));
    full.setCalculated(QStringLiteral("Odsetek"), 1e20);
    // Year 10000 has five digits, outside the four-digit ISO form. It is used both as a calculated
    // value here and as a stored date in farDate.
    full.setCalculated(QStringLiteral("Termin"), QDate(10000, 1, 1));
    full.setCalculated(QStringLiteral("Opis"), QStringLiteral("z \"cudzysłowem\""));
    full.setCalculated(QStringLiteral("Flaga"), true);
    store::Record empty(&table);
    store::Record farDate(&table);
    farDate.setDate(QStringLiteral("Data"), QDate(10000, 1, 1));
    const QStringList calculated = {QStringLiteral("Suma"), QStringLiteral("Dzien"), QStringLiteral("Dlugi"),
                                    QStringLiteral("Odsetek"), QStringLiteral("Termin"), QStringLiteral("Opis"),
                                    QStringLiteral("Flaga"), QStringLiteral("Kwota")};
    EXPECT_EQ(directArray({full}, calculated), qtArray({full}, calculated));
    const std::vector<store::Record> records{full, empty, farDate};
    // Records with every field set, none set, and a five-digit year go through one array with no
    // calculated values.
    EXPECT_EQ(directArray(records, {}), qtArray(records, {}));
    // No records at all: both writers must produce the same empty array.
    EXPECT_EQ(directArray({}, {}), qtArray({}, {}));
    store::TableDef noFields;
    // A record whose table has no fields gives an empty object in the array.
    const std::vector<store::Record> bare{store::Record(&noFields)};
    EXPECT_EQ(directArray(bare, {}), qtArray(bare, {}));
}

} // namespace
