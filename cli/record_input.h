#pragma once
// Input objects of the catalogue and ledger commands: which fields an object names, and a refusal
// of fields that the window the command stands for does not let the user set.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace cli {

// Whether the object names the field (letter case ignored).
bool namesField(const QJsonObject& object, const QString& field);

// Throws UsageError for a key that is none of `allowed` (letter case ignored).
void allowOnlyFields(const QJsonObject& object, const QStringList& allowed, const QString& what);

} // namespace cli
