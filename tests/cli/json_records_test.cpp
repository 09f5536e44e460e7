// The converter between records and JSON objects, over every field type, and through a stored
// table for what the store does on post.

#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/table_store.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using store::FieldDef;
using store::FieldType;

// A table with a field of every type.
const store::TableDef& everyType()
{
    // The definition is built once, on the first call, and every test below shares it. Each Record
    // keeps a pointer to it, so it has to outlive them all. Only Tekst has a width (5); the other
    // fields pass 0.
    static const store::TableDef table = [] {
        store::TableDef def;
        def.name = QStringLiteral("wszystko");
        def.fields = {FieldDef{QStringLiteral("Tekst"), FieldType::String, 5},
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
                      FieldDef{QStringLiteral("Dane"), FieldType::Blob, 0}};
        return def;
    }();
    return table;
}

QJsonObject parse(const char* json)
{
    // Text that does not parse, or parses to something other than an object, gives an empty
    // object, because the result of QJsonDocument::object() is taken as it is.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(JsonRecords, EveryFieldTypeGoesInAndComesBack)
{
    // Keys are matched to field names without regard to case: "tekst" and "NOTATKA" fill Tekst and
    // Notatka. Numer, the AutoInc field, is left out of the input.
    store::Record record(&everyType());
    cli::applyJson(parse(R"({"tekst": "Łódź", "NOTATKA": "dowolnie długi tekst", "Kwota": "1234.5",
                              "Data": "2003-03-31", "Czas": "2003-03-14T15:30:00.000", "Godzina": "15:30:05.250",
                              "Liczba": -7, "Mala": 12, "Znacznik": true, "Ulamek": 0.5, "Dane": "AAEC/w=="})"),
                   record);
    // Amounts are held in units of a ten-thousandth, so "1234.5" becomes 1234.5 × 10000 = 12345000
    // units.
    EXPECT_EQ(record.money(QStringLiteral("Kwota")), Money::fromUnits(12345000));
    EXPECT_EQ(record.date(QStringLiteral("Data")), QDate(2003, 3, 31));
    // The base64 text in "Dane" is decoded to raw bytes, a zero byte among them. That is why the
    // expected QByteArray is given an explicit length of 4.
    EXPECT_EQ(record.blob(QStringLiteral("Dane")), QByteArray("\x00\x01\x02\xff", 4));

    // The output keys are the field names as the table defines them ("Tekst", not "tekst"),
    // whatever case the input used.
    const QJsonObject out = cli::recordToJson(record);
    EXPECT_EQ(out.value(QStringLiteral("Tekst")), QJsonValue(QStringLiteral("Łódź")));
    EXPECT_EQ(out.value(QStringLiteral("Notatka")), QJsonValue(QStringLiteral("dowolnie długi tekst")));
    // Money always comes out as a string with four decimals, never as a JSON number. This is what
    // lets it return without floating-point loss.
    EXPECT_EQ(out.value(QStringLiteral("Kwota")), QJsonValue(QStringLiteral("1234.5000")));
    EXPECT_EQ(out.value(QStringLiteral("Data")), QJsonValue(QStringLiteral("2003-03-31")));
    EXPECT_EQ(out.value(QStringLiteral("Czas")), QJsonValue(QStringLiteral("2003-03-14T15:30:00.000")));
    EXPECT_EQ(out.value(QStringLiteral("Godzina")), QJsonValue(QStringLiteral("15:30:05.250")));
    // Integer, SmallInt and Boolean fields come out as JSON numbers and booleans. Dates, times and
    // amounts come out as strings.
    EXPECT_EQ(out.value(QStringLiteral("Liczba")), QJsonValue(-7));
    EXPECT_EQ(out.value(QStringLiteral("Mala")), QJsonValue(12));
    // Numer was never set, so it comes out as JSON null rather than 0.
    EXPECT_EQ(out.value(QStringLiteral("Numer")), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(out.value(QStringLiteral("Znacznik")), QJsonValue(true));
    EXPECT_EQ(out.value(QStringLiteral("Ulamek")), QJsonValue(0.5));
    EXPECT_EQ(out.value(QStringLiteral("Dane")), QJsonValue(QStringLiteral("AAEC/w==")));
    // Each field of the table appears in the output exactly once, set or not, so the key count
    // equals the field count (12).
    EXPECT_EQ(out.size(), static_cast<qsizetype>(everyType().fields.size()));

    // What comes out goes back in unchanged.
    store::Record again(&everyType());
    cli::applyJson(out, again);
    // Applying the output to a fresh record and converting again must give an equal object. Every
    // value written must therefore be a form applyJson accepts.
    EXPECT_EQ(cli::recordToJson(again), out);
}

TEST(JsonRecords, NullsAndEmptyValues)
{
    store::Record record(&everyType());
    // Both fields are set beforehand, so the test can see that null clears a value and that false
    // overwrites true.
    record.setDate(QStringLiteral("Data"), QDate(2003, 1, 1));
    record.setBoolean(QStringLiteral("Znacznik"), true);
    // An empty string for an amount is taken as "no value", the same as null. It is not refused as
    // unparsable.
    cli::applyJson(parse(R"({"Data": null, "Znacznik": false, "Kwota": "", "Liczba": null})"), record);
    const QJsonObject out = cli::recordToJson(record);
    EXPECT_EQ(out.value(QStringLiteral("Data")), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(out.value(QStringLiteral("Znacznik")), QJsonValue(false));
    EXPECT_EQ(out.value(QStringLiteral("Kwota")), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(out.value(QStringLiteral("Liczba")), QJsonValue(QJsonValue::Null));
    // Tekst was never given, yet it comes out as an empty string where other field types come out
    // as null.
    EXPECT_EQ(out.value(QStringLiteral("Tekst")), QJsonValue(QString())); // text is never null
}

TEST(JsonRecords, OnlyTheFieldsGivenChangeAndTheStoreNumbersRecordsItself)
{
    store::Record record(&everyType());
    record.setText(QStringLiteral("Tekst"), QStringLiteral("stary"));
    record.setInteger(QStringLiteral("Numer"), 5);
    // "numer" names the AutoInc field. It is accepted without error but ignored, so the value set
    // before (5) survives. Fields the object does not name, such as Tekst, are left as they were.
    cli::applyJson(parse(R"({"Mala": 3, "numer": 99})"), record);
    EXPECT_EQ(record.text(QStringLiteral("Tekst")), QStringLiteral("stary"));
    EXPECT_EQ(record.integer(QStringLiteral("Mala")), 3);
    EXPECT_EQ(record.integer(QStringLiteral("Numer")), 5);
}

TEST(JsonRecords, AmountsAlwaysHaveFourDecimals)
{
    store::Record record(&everyType());
    // Each pair is an input string and the text expected back. A decimal comma is accepted ("0,5"
    // gives "0.5000"). A fifth decimal is rounded, so 1.23456 gives 1.2346. A negative amount
    // keeps its sign and pads its decimals.
    for (const auto& [in, out] : {std::pair{"1234.5", "1234.5000"}, std::pair{"-0.01", "-0.0100"},
                                  std::pair{"7", "7.0000"}, std::pair{"0,5", "0.5000"},
                                  std::pair{"1.23456", "1.2346"}}) {
        // The same record is reused across iterations. Each pass overwrites only Kwota, so earlier
        // passes cannot affect the result.
        cli::applyJson(QJsonObject{{QStringLiteral("Kwota"), QString::fromLatin1(in)}}, record);
        EXPECT_EQ(cli::recordToJson(record).value(QStringLiteral("Kwota")).toString(), QString::fromLatin1(out)) << in;
    }
}

TEST(JsonRecords, CalculatedValuesComeOutByName)
{
    store::Record record(&everyType());
    // 150 grosze is written with four decimals as "1.5000", the same form a stored Money field
    // uses.
    record.setCalculated(QStringLiteral("Razem"), QVariant::fromValue(Money::fromGrosze(150)));
    record.setCalculated(QStringLiteral("Dzien"), QDate(2003, 3, 31));
    // Calculated values appear only when listed by name in the second argument. A Money calculated
    // value is formatted like a stored amount, and a date like a stored Date.
    const QJsonObject out = cli::recordToJson(record, {QStringLiteral("Razem"), QStringLiteral("Dzien")});
    EXPECT_EQ(out.value(QStringLiteral("Razem")), QJsonValue(QStringLiteral("1.5000")));
    EXPECT_EQ(out.value(QStringLiteral("Dzien")), QJsonValue(QStringLiteral("2003-03-31")));
}

// Applies the object to a record whose Tekst is "przed". The call must throw cli::UsageError with
// a message naming the field. Every case puts a valid "Tekst": "nowy" next to the bad key, so the
// final check proves the whole object is rejected before any field is written.
void expectRefused(const char* json, const char* fieldInMessage)
{
    store::Record record(&everyType());
    record.setText(QStringLiteral("Tekst"), QStringLiteral("przed"));
    try {
        cli::applyJson(parse(json), record);
        // Reached only if applyJson returned normally, which counts as a failure.
        ADD_FAILURE() << "accepted " << json;
    } catch (const cli::UsageError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(fieldInMessage))) << e.message().toStdString();
    }
    // A refused object changes nothing.
    EXPECT_EQ(record.text(QStringLiteral("Tekst")), QStringLiteral("przed")) << json;
}

TEST(JsonRecords, RefusesUnknownKeysAndValuesThatDoNotConvert)
{
    expectRefused(R"({"Tekst": "nowy", "Nieznane": 1})", "Nieznane");
    // Two keys that differ only in case name the same field. Applying both is refused instead of
    // letting one silently win.
    expectRefused(R"({"Tekst": "nowy", "TEKST": "drugi"})", "Tekst");
    // Dates are taken only in ISO form (yyyy-MM-dd). Both a dotted date and a bare number are
    // refused.
    expectRefused(R"({"Tekst": "nowy", "Data": "31.03.2003"})", "Data");
    expectRefused(R"({"Tekst": "nowy", "Data": 20030331})", "Data");
    // An amount must be a string. A JSON number such as 12.5 is refused, as is a string with a
    // currency suffix.
    expectRefused(R"({"Tekst": "nowy", "Kwota": 12.5})", "Kwota");
    expectRefused(R"({"Tekst": "nowy", "Kwota": "12 zł"})", "Kwota");
    // Integer fields take only JSON integers, so neither a fraction nor a numeric string is
    // accepted.
    expectRefused(R"({"Tekst": "nowy", "Liczba": 1.5})", "Liczba");
    expectRefused(R"({"Tekst": "nowy", "Liczba": "7"})", "Liczba");
    // 40000 is beyond the signed 16-bit range (at most 32767), so it does not fit the SmallInt
    // field.
    expectRefused(R"({"Tekst": "nowy", "Mala": 40000})", "Mala");
    expectRefused(R"({"Tekst": "nowy", "Znacznik": "yes"})", "Znacznik");
    // A Float field wants a JSON number; the string "0.5" is refused even though it parses.
    expectRefused(R"({"Tekst": "nowy", "Ulamek": "0.5"})", "Ulamek");
    expectRefused(R"({"Tekst": "nowy", "Czas": "wczoraj"})", "Czas");
    // A blob must be valid base64; "!!" is not.
    expectRefused(R"({"Tekst": "nowy", "Dane": "!!"})", "Dane");
    // A String field takes only a JSON string; the number 5 is not converted.
    expectRefused(R"({"Tekst": 5})", "Tekst");
}

TEST(JsonRecords, ThroughAStoredTableTextIsCutToItsWidth)
{
    // Each run gets its own temporary folder for the program data. A company is added and chosen
    // before any company table can be opened.
    TestFolder tmp;
    shell::Program program(tmp.path());
    shell::CompanyCatalogue catalogue(program);
    catalogue.choose(catalogue.add());

    // The opened table's field definitions come from the store, not from everyType(). The input
    // keys below use differing case ("dataksieg", "Zaplat_Ter") to show case-insensitive matching
    // against the stored names.
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("oper"));
    // append() starts a new record in the cursor's buffer. applyJson fills that buffer, and post()
    // stores it.
    cursor->append();
    const QString longText = QStringLiteral("Zakup towarów handlowych według faktury nr 12/03/2003");
    cli::applyJson(QJsonObject{{QStringLiteral("dataksieg"), QStringLiteral("2003-03-31")},
                               {QStringLiteral("tresc"), longText},
                               {QStringLiteral("SPRZED_WYR"), QStringLiteral("1234.5")},
                               {QStringLiteral("Zaplat_Ter"), QJsonValue::Null},
                               {QStringLiteral("ZAPIS"), 1}},
                   cursor->buffer());
    // The post runs through inUnit, with the cursor passed to it.
    inUnit(*cursor, [&] { cursor->post(); });

    const QJsonObject out = cli::recordToJson(cursor->record());
    // applyJson accepts the long text, but what comes back after the post is cut to the first 40
    // characters.
    EXPECT_EQ(out.value(QStringLiteral("TRESC")).toString(), longText.left(40));
    EXPECT_EQ(out.value(QStringLiteral("DataKsieg")), QJsonValue(QStringLiteral("2003-03-31")));
    EXPECT_EQ(out.value(QStringLiteral("SPRZED_WYR")), QJsonValue(QStringLiteral("1234.5000")));
    // A null given for a date stays null after the post.
    EXPECT_EQ(out.value(QStringLiteral("ZAPLAT_TER")), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(out.value(QStringLiteral("ZAPIS")), QJsonValue(1));
    // LP was never given. The store numbers the record on post, and the first record of this new
    // company gets 1.
    EXPECT_EQ(out.value(QStringLiteral("LP")), QJsonValue(1));
    // Every stored field of the oper table appears once in the output, as with the in-memory table
    // above.
    EXPECT_EQ(out.size(), static_cast<qsizetype>(cursor->table().fields.size()));
}

TEST(JsonIo, InputMustBeOneJsonObject)
{
    // Each of these inputs must throw UsageError: nothing, blanks only, an array, a cut-off
    // object, and a bare number. Only a single object is accepted.
    for (const char* input : {"", "   ", "[1, 2]", "{\"a\": ", "42"}) {
        QString text = QString::fromUtf8(input);
        QTextStream in(&text);
        EXPECT_THROW(cli::readJsonObject(in), cli::UsageError) << input;
    }
    // A trailing newline after the object is accepted, and non-ASCII text reads back intact
    // through the QTextStream.
    QString text = QStringLiteral("{\"Opis\": \"Zakład Łódź\"}\n");
    QTextStream in(&text);
    EXPECT_EQ(cli::readJsonObject(in).value(QStringLiteral("Opis")).toString(), QStringLiteral("Zakład Łódź"));
}

} // namespace

// A list written object by object reads exactly as the whole array written at once.
TEST(JsonArrayWriter, WritesWhatTheWholeArrayWouldBe)
{
    // The values cover what the streamed form must escape or nest: a newline and quotes in a
    // string, an array holding a null, and an empty object.
    const QJsonObject first{{QStringLiteral("Opis"), QStringLiteral("Łódź\n\"cytat\"")},
                            {QStringLiteral("Kwota"), QStringLiteral("1.0000")},
                            {QStringLiteral("Daty"), QJsonArray{1, QJsonValue()}}};
    const QJsonObject second{{QStringLiteral("Lp"), 2}, {QStringLiteral("Puste"), QJsonObject()}};
    // Three lists are tried: empty, one object, and three objects with one repeated. The empty
    // case checks that finish() alone produces the same text as writing an empty array.
    for (const QJsonArray& array : {QJsonArray{}, QJsonArray{first}, QJsonArray{first, second, first}}) {
        QString whole, streamed;
        {
            // Each QTextStream lives in its own block. Its destructor flushes into the QString
            // before the two strings are compared; without the block the text could still be
            // buffered.
            QTextStream out(&whole);
            cli::writeJson(out, array);
        }
        {
            QTextStream out(&streamed);
            cli::JsonArrayWriter writer(out);
            for (const QJsonValue& v : array)
                writer.add(v.toObject());
            // finish() closes the array and must be called after the last add(), or the streamed
            // text is incomplete.
            writer.finish();
        }
        EXPECT_EQ(streamed, whole);
    }
}
