/*
 * Manages the company catalogue table opened under the RORODIRO alias together with each company's
 * folder. Each operation opens its own cursor; lookups by number scan for NumFir, while
 * findBySymbol uses the cursor's key. add makes a uniquely named folder, appends the record in a
 * unit of work, then fills the folder from the template and points the company alias at it. remove
 * deletes the folder's files and the folder before deleting the record, and choose hands the
 * record's symbol, description and folder to Program::openCompany.
 */
#include "shell/company_catalogue.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "shell/program_lists.h"
#include "store/store_error.h"
#include "store/template_folder.h"
#include "store/unit_of_work.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QThread>

namespace shell {

using store::Alias;

namespace {

const QString FolderPrefix = QStringLiteral("ZUROVAV_");

// A linear scan; on success the cursor is left on the matching record, which callers then read,
// edit or remove.
bool locateNumber(store::Cursor& cursor, int numFir)
{
    for (cursor.first(); !cursor.eof(); cursor.next())
        if (cursor.record().integer(QStringLiteral("NumFir")) == numFir)
            return true;
    return false;
}

} // namespace

CompanyCatalogue::CompanyCatalogue(Program& program) : program_(program) {}

std::vector<store::Record> CompanyCatalogue::list() const
{
    auto cursor = program_.tables().open(Alias::RORODIRO, QStringLiteral("ksiegi"));
    std::vector<store::Record> records;
    for (; !cursor->eof(); cursor->next())
        records.push_back(cursor->record());
    return records;
}

std::optional<store::Record> CompanyCatalogue::find(int numFir) const
{
    auto cursor = program_.tables().open(Alias::RORODIRO, QStringLiteral("ksiegi"));
    if (!locateNumber(*cursor, numFir))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> CompanyCatalogue::findBySymbol(const QString& symbol) const
{
    auto cursor = program_.tables().open(Alias::RORODIRO, QStringLiteral("ksiegi"));
    if (!cursor->findKey({symbol}))
        return std::nullopt;
    return cursor->record();
}

store::Record CompanyCatalogue::require(int numFir) const
{
    std::optional<store::Record> record = find(numFir);
    if (!record)
        throw store::StoreError(QStringLiteral("W katalogu nie ma firmy numer %1.").arg(numFir));
    return *record;
}

bool CompanyCatalogue::isEmpty() const
{
    return program_.tables().open(Alias::RORODIRO, QStringLiteral("ksiegi"))->isEmpty();
}

QString CompanyCatalogue::folderNameFor(const QDateTime& moment, QChar decimalPoint)
{
    // Days counted from 30 December 1899: 1 January 1900 at 12:00 is 2.5 days, giving
    // "ZUROVAV_2.5" when the decimal point is '.'.
    static const QDate epoch(1899, 12, 30);
    const double days = static_cast<double>(epoch.daysTo(moment.date()))
                        + static_cast<double>(moment.time().msecsSinceStartOfDay()) / 86400000.0;
    return FolderPrefix + shortestDecimalText(days, decimalPoint);
}

int CompanyCatalogue::add(const QDateTime& now)
{
    // Two companies never share a folder: a name already taken waits for the next moment.
    QDateTime moment = now;
    // The decimal point comes from the current locale, so it becomes part of the folder name.
    QString folderName = folderNameFor(moment, QLocale().decimalPoint().at(0));
    // Each retry moves the moment one millisecond on, which changes the fraction and so the name,
    // until nothing of that name exists.
    while (QFileInfo::exists(program_.companyFolderPath(folderName))) {
        QThread::msleep(1);
        moment = moment.addMSecs(1);
        folderName = folderNameFor(moment, QLocale().decimalPoint().at(0));
    }
    const QString folder = program_.companyFolderPath(folderName);
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw CatalogueRefusal(CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"),
                               QStringLiteral("Nie moge zalożyc folderu dla podanej firmy. Spróbuj jeszcze raz."));

    auto cursor = program_.tables().open(Alias::RORODIRO, QStringLiteral("ksiegi"));
    // The largest number is read inside the unit, so two programs never propose the same symbol.
    store::UnitOfWork work(cursor->databasePtr());
    int largest = 0;
    for (cursor->first(); !cursor->eof(); cursor->next())
        largest = std::max(largest, cursor->record().integer(QStringLiteral("NumFir")));
    cursor->append();
    // With numbers 1, 2 and 5 in the catalogue, the new symbol is "FIRMA6".
    cursor->buffer().setText(QStringLiteral("Symbol"), QStringLiteral("FIRMA") + QString::number(largest + 1));
    cursor->buffer().setText(QStringLiteral("Opis"), QStringLiteral("Opis firmy"));
    cursor->buffer().setText(QStringLiteral("Folder"), folderName);
    cursor->post();
    work.commit();
    // Read after post, since the store assigns the number.
    const int numFir = cursor->record().integer(QStringLiteral("NumFir"));

    // Filling and repointing run after the commit, so the record is already stored while the
    // folder is filled.
    store::fillCompanyFolder(program_.readyTemplateFolder(), folder);
    program_.pointCompanyAlias(folder);
    return numFir;
}

void CompanyCatalogue::modify(int numFir, const QString& symbol, const QString& description)
{
    const QString code = capitalCode(symbol);
    checkTypedLength(code, CompanySymbolWidth, QStringLiteral("Symbol"));
    checkTypedLength(description, CompanyDescriptionWidth, QStringLiteral("Opis"));
    auto cursor = program_.tables().open(Alias::RORODIRO, QStringLiteral("ksiegi"));
    store::UnitOfWork work(cursor->databasePtr());
    if (!locateNumber(*cursor, numFir))
        throw store::StoreError(QStringLiteral("W katalogu nie ma firmy numer %1.").arg(numFir));
    cursor->edit();
    cursor->buffer().setText(QStringLiteral("Symbol"), code);
    cursor->buffer().setText(QStringLiteral("Opis"), description);
    cursor->post();
    work.commit();
}

bool CompanyCatalogue::remove(int numFir, const std::function<bool(const QString&)>& confirm)
{
    // Throws StoreError when the number is not in the catalogue.
    const store::Record record = require(numFir);
    const QString folderName = record.text(QStringLiteral("Folder"));
    // A company opened during this session is refused before any question or deletion.
    if (program_.state().SessionCompanyFolders.contains(folderName))
        throw CatalogueRefusal(CatalogueRefusal::Kind::Information, QStringLiteral("UWAGA !!!"),
                               QStringLiteral("UWAGA !!! Tą firmę możesz usunąć po ponownym uruchomieniu programu."));
    // A record whose folder name is empty, leads elsewhere or is a link is refused before the
    // question: deleting must never reach the program folder or anything outside it.
    const QString folder = program_.confinedCompanyFolder(folderName, true);
    if (!confirm(DeleteCompanyQuestion))
        return false;

    // When the folder no longer exists, only the record is deleted.
    if (QFileInfo(folder).isDir()) {
        // The open company and any alias on this folder are released before its files are removed.
        if (program_.state().CompanyOpen)
            program_.closeCompany();
        if (QDir(program_.tables().aliasPath(Alias::RORODIROFIRMA)) == QDir(folder))
            program_.tables().disconnect(Alias::RORODIROFIRMA);
        QDir dir(folder);
        // Only files are removed; a subfolder left inside makes the rmdir below fail with a
        // warning, and the record stays in place.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(name);
        // Moving the current folder to the program folder means the company folder is not current
        // when it is removed.
        if (!QDir::setCurrent(program_.ProgramFolder()))
            throw CatalogueRefusal(CatalogueRefusal::Kind::Warning, QStringLiteral("UWAGA !!!"),
                                   QStringLiteral("Nieudana próba zmiany bieżącego folderu"));
        if (!QDir(program_.ProgramFolder()).rmdir(folderName))
            throw CatalogueRefusal(CatalogueRefusal::Kind::Warning, QStringLiteral("UWAGA !!!"),
                                   QStringLiteral("Nieudana próba usuniecia folderu"));
    }
    auto cursor = program_.tables().open(Alias::RORODIRO, QStringLiteral("ksiegi"));
    store::UnitOfWork work(cursor->databasePtr());
    // The record is looked up again inside the unit; if it is already gone, nothing is removed and
    // the call still returns true.
    if (locateNumber(*cursor, numFir))
        cursor->remove();
    work.commit();
    return true;
}

void CompanyCatalogue::choose(int numFir)
{
    const store::Record record = require(numFir);
    program_.openCompany(record.text(QStringLiteral("Symbol")), record.text(QStringLiteral("Opis")),
                         record.text(QStringLiteral("Folder")));
}

void CompanyCatalogue::leaveWithoutChoosing()
{
    // Points the company alias back at the open company's folder, which add may have moved to a
    // new folder.
    if (program_.state().CompanyOpen)
        program_.pointCompanyAlias(program_.state().CompanyFolder);
}

} // namespace shell
