/*
 * Maps each alias to its database file name and session, and keeps per alias a folder, a database
 * connected on first use and a preparation run once before that. `database()` connects lazily,
 * running the preparation first. `open()` checks a protected table's password against the alias's
 * session before handing the shared database to a new cursor. Changing an alias's folder drops the
 * store's connection, so the next use connects in the new folder.
 */
#include "store/table_store.h"

#include "store/store_error.h"

#include <QDir>
#include <QSettings>

namespace store {

QString databaseFileName(Alias alias)
{
    switch (alias) {
    // The company and template aliases share the file name "dane.db" and differ only by folder.
    case Alias::RORODIRO:
        return QStringLiteral("ogolne.db");
    case Alias::RORODIROFIRMA:
    case Alias::RORODIROPUSTE:
        return QStringLiteral("dane.db");
    case Alias::BAZYTAB:
        return QStringLiteral("tab.db");
    case Alias::BAZYARCH:
        return QStringLiteral("archiwum.db");
    }
    // Reached only for a value outside the enumerators; the caller gets an empty name.
    return {};
}

QString aliasName(Alias alias)
{
    switch (alias) {
    case Alias::RORODIRO: return QStringLiteral("RORODIRO");
    case Alias::RORODIROFIRMA: return QStringLiteral("RORODIROFIRMA");
    case Alias::RORODIROPUSTE: return QStringLiteral("RORODIROPUSTE");
    case Alias::BAZYTAB: return QStringLiteral("BAZYTAB");
    case Alias::BAZYARCH: return QStringLiteral("BAZYARCH");
    }
    return {};
}

Session sessionOf(Alias alias)
{
    // Every alias other than BAZYTAB and BAZYARCH shares the Ksiega session and its passwords.
    switch (alias) {
    case Alias::BAZYTAB: return Session::Tab;
    case Alias::BAZYARCH: return Session::Arch;
    default: return Session::Ksiega;
    }
}

void TableStore::setAliasPath(Alias alias, const QString& folder)
{
    AliasState& state = aliases_[static_cast<size_t>(alias)];
    // Only the store's reference is dropped; a cursor still holding its own shared pointer keeps
    // using the old database.
    state.db.reset();
    state.folder = folder;
}

QString TableStore::aliasPath(Alias alias) const { return aliases_[static_cast<size_t>(alias)].folder; }

QString TableStore::databasePath(Alias alias) const
{
    const QString folder = aliasPath(alias);
    // An unset folder gives an empty path rather than a bare file name resolved against the
    // current folder.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(databaseFileName(alias));
}

bool TableStore::isConnected(Alias alias) const { return aliases_[static_cast<size_t>(alias)].db != nullptr; }

void TableStore::disconnect(Alias alias) { aliases_[static_cast<size_t>(alias)].db.reset(); }

std::shared_ptr<Database> TableStore::database(Alias alias)
{
    AliasState& state = aliases_[static_cast<size_t>(alias)];
    if (!state.db) {
        if (state.folder.isEmpty())
            throw StoreError(QStringLiteral("Alias %1 nie wskazuje żadnego folderu.").arg(aliasName(alias)));
        // The preparation is cleared only after it returns, so one that throws runs again on the
        // next call.
        if (state.prepare) {
            state.prepare(); // a failure leaves it to be tried again
            state.prepare = nullptr;
        }
        // OpenExisting does not create the file; a folder without its database makes this throw.
        state.db = Database::open(databasePath(alias), Database::Mode::OpenExisting);
    }
    return state.db;
}

void TableStore::setPreparation(Alias alias, std::function<void()> prepare)
{
    aliases_[static_cast<size_t>(alias)].prepare = std::move(prepare);
}

std::unique_ptr<Cursor> TableStore::open(Alias alias, const QString& table, Cursor::Access access)
{
    const QString password = requiredPassword(table);
    // The password is looked up in the session of the alias, so one registered for Tab does not
    // open a table through a Ksiega alias.
    if (!password.isEmpty() && !passwords_[static_cast<size_t>(sessionOf(alias))].contains(password))
        throw StoreError(QStringLiteral("Tabela %1 jest chroniona hasłem.").arg(table));
    return std::make_unique<Cursor>(database(alias), table, access);
}

void TableStore::addPassword(Session session, const QString& password)
{
    passwords_[static_cast<size_t>(session)].insert(password);
}

void TableStore::removePassword(Session session, const QString& password)
{
    passwords_[static_cast<size_t>(session)].remove(password);
}

QString TableStore::requiredPassword(const QString& table) const
{
    const TableDef* def = findTable(table);
    // Only the table whose schema name is "archiwum" is protected, matched case-insensitively; an
    // unknown table needs no password.
    if (!def || def->name.compare(QLatin1String("archiwum"), Qt::CaseInsensitive) != 0)
        return {};
    const QString folder = aliasPath(Alias::RORODIRO);
    // The settings file is read on every call, from the RORODIRO folder, or the current folder
    // while that alias has none.
    QSettings settings(QDir(folder.isEmpty() ? QDir::currentPath() : folder).filePath(QStringLiteral("ksiega.ini")),
                       QSettings::IniFormat);
    // A built-in default applies when the key is absent from the file.
    return settings.value(QStringLiteral("tabele/haslo_archiwum"), QStringLiteral("tresk")).toString();
}

} // namespace store
