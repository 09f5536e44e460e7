#pragma once
// The table store of the running program: the five database aliases, each pointing at a folder,
// and the three sessions that hold the passwords of protected tables. Tables are opened by alias
// and name.

#include "store/cursor.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace store {

enum class Alias {
    RORODIRO,      // program-wide tables in ProgramFolder
    RORODIROFIRMA, // the open company's tables in its folder
    RORODIROPUSTE, // the template tables in TemplateFolder
    BAZYTAB,       // table `tab` in ProgramFolder
    BAZYARCH,      // the backup table in ArchiveFolder
};

enum class Session { Ksiega, Tab, Arch };

// The database file of an alias inside its folder.
QString databaseFileName(Alias alias);
QString aliasName(Alias alias);
Session sessionOf(Alias alias);

class TableStore {
public:
    // Points the alias at a folder; open cursors keep the database they were opened on.
    void setAliasPath(Alias alias, const QString& folder);
    QString aliasPath(Alias alias) const;
    QString databasePath(Alias alias) const;
    bool isConnected(Alias alias) const;
    void disconnect(Alias alias);

    // The alias's database, connected on first use. Throws StoreError when the alias has no
    // folder or the folder has no database.
    std::shared_ptr<Database> database(Alias alias);

    // Run once before an alias's database is first connected (to create or complete it), so that
    // a run uses, and checks, only the databases it needs.
    void setPreparation(Alias alias, std::function<void()> prepare);

    // Opens a table of an alias. Protected tables need their password registered with the
    // alias's session first.
    std::unique_ptr<Cursor> open(Alias alias, const QString& table,
                                 Cursor::Access access = Cursor::Access::Shared);

    void addPassword(Session session, const QString& password);
    void removePassword(Session session, const QString& password);

    // The password a protected table asks for, from the settings file "ksiega.ini" of the
    // program folder; empty for an unprotected table.
    QString requiredPassword(const QString& table) const;

private:
    struct AliasState {
        QString folder;
        std::shared_ptr<Database> db;
        std::function<void()> prepare;
    };
    std::array<AliasState, 5> aliases_;
    std::array<QSet<QString>, 3> passwords_;
};

} // namespace store
