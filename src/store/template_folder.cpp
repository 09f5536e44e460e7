/*
 * Creates or completes the program's databases, the company template, and company folders copied
 * from it. Each database is opened with its scope and completed by `ensureSchema`; the template is
 * rebuilt aside and renamed into place when it is older than the program's schema. Company folders
 * are filled or completed by copying the template's files, so `ensureTemplate` has to run before
 * either copying function.
 */
#include "store/template_folder.h"

#include "store/database.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/table_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace store {

namespace {

void ensureDatabase(const QString& path, Scope scope)
{
    // The database pointer is not kept; only the file and its completed schema are wanted.
    Database::open(path, Database::Mode::CreateIfMissing)->ensureSchema(scope);
}

// Files of the template that belong in a company folder: not the store's lock and journal files.
QStringList templateFiles(const QString& templateFolder)
{
    QStringList files;
    // Only plain files are taken; names such as "dane.db.lck", "dane.db-journal" or a half-built
    // "dane.db.4321.new" are skipped.
    for (const QString& name : QDir(templateFolder).entryList(QDir::Files))
        if (!name.endsWith(QLatin1String(".lck")) && !name.endsWith(QLatin1String("-journal"))
            && !name.endsWith(QLatin1String(".new")))
            files << name;
    return files;
}

} // namespace

void ensureAliasDatabase(Alias alias, const QString& folder)
{
    // The company and template aliases both fall through to the company scope.
    const Scope scope = alias == Alias::RORODIRO ? Scope::Program
                        : alias == Alias::BAZYTAB ? Scope::Tab
                        : alias == Alias::BAZYARCH ? Scope::Archive
                                                   : Scope::Company;
    // The folder is made before opening, since creating the database file needs it to exist.
    QDir().mkpath(folder);
    ensureDatabase(QDir(folder).filePath(databaseFileName(alias)), scope);
}

void ensureProgramDatabases(const QString& programFolder, const QString& archiveFolder)
{
    ensureAliasDatabase(Alias::RORODIRO, programFolder);
    ensureAliasDatabase(Alias::BAZYTAB, programFolder);
    ensureAliasDatabase(Alias::BAZYARCH, archiveFolder);
}

void ensureTemplate(const QString& templateFolder)
{
    if (!QDir().mkpath(templateFolder))
        throw StoreError(QStringLiteral("Nie można założyć folderu wzorcowego %1.").arg(templateFolder));
    const QString path = QDir(templateFolder).filePath(databaseFileName(Alias::RORODIROPUSTE));
    if (QFile::exists(path)) {
        const std::shared_ptr<Database> current = Database::open(path, Database::Mode::OpenExisting);
        // A template of the current or a newer version is completed in place; an older one is
        // replaced by a fresh empty build, keeping nothing of it.
        if (current->storedSchemaVersion() >= schemaVersion()) {
            current->ensureSchema(Scope::Company); // writes nothing when it is complete
            return;
        }
    }
    // Built aside under a name of this process's own and moved into place in one step, so the
    // template is never seen half made, also by another program starting at the same moment.
    const QString fresh = path + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid());
    // A leftover from an earlier run that had the same process id is removed, so the build starts
    // from an empty file.
    QFile::remove(fresh);
    ensureDatabase(fresh, Scope::Company);
    // `rename` replaces an existing template in one step; on failure the half-made file is removed
    // and the old template stays.
    if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(fresh);
        throw StoreError(QStringLiteral("Nie można zapisać wzorca firmy %1.").arg(path));
    }
}

void fillCompanyFolder(const QString& templateFolder, const QString& companyFolder)
{
    for (const QString& name : templateFiles(templateFolder)) {
        const QString target = QDir(companyFolder).filePath(name);
        // The target is removed first because `QFile::copy` does not overwrite an existing file.
        QFile::remove(target);
        QFile::copy(QDir(templateFolder).filePath(name), target);
    }
}

void completeCompanyFolder(const QString& templateFolder, const QString& companyFolder)
{
    for (const QString& name : templateFiles(templateFolder)) {
        const QString target = QDir(companyFolder).filePath(name);
        if (!QFile::exists(target))
            QFile::copy(QDir(templateFolder).filePath(name), target);
    }
    const QString db = QDir(companyFolder).filePath(databaseFileName(Alias::RORODIROFIRMA));
    // The schema is completed only when a company database exists after copying, so a folder whose
    // copy failed is not given a new file here.
    if (QFile::exists(db))
        Database::open(db, Database::Mode::OpenExisting)->ensureSchema(Scope::Company);
}

} // namespace store
