#include "store/collation.h"

#include "store/store_error.h"

#include <sqlite3.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <memory>

namespace store {

const char* const PolishCollationName = "PL_CI";

namespace {

// One collator for the process: the program runs its table work in one thread.
icu::Collator& polishCollator()
{
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("pl", "PL"), status));
        if (U_FAILURE(status) || !c)
            throw StoreError(QStringLiteral("Nie można przygotować polskiego porządku alfabetycznego (ICU)."));
        c->setStrength(icu::Collator::SECONDARY); // letter case is ignored, diacritics are not
        return c;
    }();
    return *collator;
}

int compareUtf8(void*, int lenA, const void* a, int lenB, const void* b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = polishCollator().compareUTF8(
        icu::StringPiece(static_cast<const char*>(a), lenA),
        icu::StringPiece(static_cast<const char*>(b), lenB), status);
    if (U_FAILURE(status)) {
        // Fall back to byte order so the index stays consistent.
        const int n = lenA < lenB ? lenA : lenB;
        const int c = memcmp(a, b, static_cast<size_t>(n));
        return c != 0 ? c : lenA - lenB;
    }
    return r;
}

} // namespace

void registerPolishCollation(sqlite3* db)
{
    polishCollator();
    sqlite3_create_collation_v2(db, PolishCollationName, SQLITE_UTF8, nullptr, compareUtf8, nullptr);
}

int polishCompare(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return compareUtf8(nullptr, static_cast<int>(ua.size()), ua.constData(),
                       static_cast<int>(ub.size()), ub.constData());
}

} // namespace store
