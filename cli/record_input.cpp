/*
 * Case-insensitive checks of the keys of a JSON input object against field names.
 */
#include "record_input.h"

#include "errors.h"

namespace cli {

bool namesField(const QJsonObject& object, const QString& field)
{
    // A linear scan, because a QJsonObject key lookup matches letter case exactly.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void allowOnlyFields(const QJsonObject& object, const QStringList& allowed, const QString& what)
{
    // The first key not allowed raises the error, naming it with every allowed field.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!allowed.contains(it.key(), Qt::CaseInsensitive))
            throw UsageError(QStringLiteral("Pola %1 nie ustawia %2; możliwe pola: %3.")
                                 .arg(it.key(), what, allowed.join(QStringLiteral(", "))));
}

} // namespace cli
