/*
 * Builds two ICU collators for the pl_PL locale and offers them to SQLite as the collations PL_CI
 * and PL_CS, with the function PL_UPPER, and to C++ code as polishCompare and polishExactCompare.
 * Both routes call the same comparison callbacks, so C++ code sorts exactly as SQL indexes do.
 * Each collator is created once, on first use, in a function-local static. When ICU cannot compare
 * two texts, plain byte order decides instead.
 */
#include "store/collation.h"

#include "store/store_error.h"

#include <sqlite3.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <cstring>
#include <memory>

namespace store {

const char* const PolishCollationName = "PL_CI";
const char* const PolishExactCollationName = "PL_CS";

namespace {

// The process's collators, one per strength: the program runs its table work in one thread.
std::unique_ptr<icu::Collator> makeCollator(icu::Collator::ECollationStrength strength)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("pl", "PL"), status));
    if (U_FAILURE(status) || !c)
        throw StoreError(QStringLiteral("Nie można przygotować polskiego porządku alfabetycznego (ICU)."));
    // SECONDARY ignores letter case but keeps diacritics, so "łódź" equals "ŁÓDŹ". TERTIARY also
    // orders by case.
    c->setStrength(strength);
    return c;
}

icu::Collator& caseInsensitiveCollator()
{
    // Letter case is ignored, diacritics are not.
    static const std::unique_ptr<icu::Collator> collator = makeCollator(icu::Collator::SECONDARY);
    return *collator;
}

icu::Collator& caseSensitiveCollator()
{
    static const std::unique_ptr<icu::Collator> collator = makeCollator(icu::Collator::TERTIARY);
    return *collator;
}

// Compares the shorter common length with memcmp, and on a tie the length decides. For "ab" and
// "abc", memcmp returns 0 and the result is 2 - 3 = -1, so a prefix sorts first.
int byteOrder(int lenA, const void* a, int lenB, const void* b)
{
    const int n = lenA < lenB ? lenA : lenB;
    const int c = std::memcmp(a, b, static_cast<size_t>(n));
    return c != 0 ? c : lenA - lenB;
}

int collate(icu::Collator& collator, int lenA, const void* a, int lenB, const void* b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = collator.compareUTF8(icu::StringPiece(static_cast<const char*>(a), lenA),
                                                    icu::StringPiece(static_cast<const char*>(b), lenB), status);
    // On a failure byte order keeps the index consistent.
    return U_FAILURE(status) ? byteOrder(lenA, a, lenB, b) : r;
}

int compareCaseInsensitive(void*, int lenA, const void* a, int lenB, const void* b)
{
    return collate(caseInsensitiveCollator(), lenA, a, lenB, b);
}

int compareExact(void*, int lenA, const void* a, int lenB, const void* b)
{
    // Texts the collator holds equal (it ignores a few invisible characters) are told apart by
    // their bytes, so that only the same text is equal.
    const int r = collate(caseSensitiveCollator(), lenA, a, lenB, b);
    // Breaking a collator tie by bytes means only byte-identical texts compare 0. This keeps
    // unique PL_CS keys exact.
    return r != 0 ? r : byteOrder(lenA, a, lenB, b);
}

// Converts both strings to UTF-8, the same bytes SQLite hands the callbacks under SQLITE_UTF8.
// This is what keeps C++ results and index order in agreement.
int compareQStrings(int (*compare)(void*, int, const void*, int, const void*), const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return compare(nullptr, static_cast<int>(ua.size()), ua.constData(), static_cast<int>(ub.size()), ub.constData());
}

void upperText(sqlite3_context* context, int, sqlite3_value** argv)
{
    // A NULL argument gives a NULL result rather than an empty text.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray upper = QString::fromUtf8(bytes, sqlite3_value_bytes(argv[0])).toUpper().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because `upper` is destroyed when the function
    // returns.
    sqlite3_result_text(context, upper.constData(), static_cast<int>(upper.size()), SQLITE_TRANSIENT);
}

} // namespace

const char* const PolishUpperFunctionName = "PL_UPPER";

const char* polishCollationFor(bool caseInsensitive)
{
    return caseInsensitive ? PolishCollationName : PolishExactCollationName;
}

void registerPolishCollation(sqlite3* db)
{
    // Creating both collators here means an ICU failure throws StoreError at registration, not
    // later inside a comparison callback called by SQLite.
    caseInsensitiveCollator();
    caseSensitiveCollator();
    sqlite3_create_collation_v2(db, PolishCollationName, SQLITE_UTF8, nullptr, compareCaseInsensitive, nullptr);
    sqlite3_create_collation_v2(db, PolishExactCollationName, SQLITE_UTF8, nullptr, compareExact, nullptr);
    sqlite3_create_function_v2(db, PolishUpperFunctionName, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               upperText, nullptr, nullptr, nullptr);
}

int polishCompare(const QString& a, const QString& b)
{
    return compareQStrings(compareCaseInsensitive, a, b);
}

int polishExactCompare(const QString& a, const QString& b)
{
    return compareQStrings(compareExact, a, b);
}

} // namespace store
