#pragma once
// The databases of the program folder, the template folder "puste" with an empty company
// database, and company folders filled and completed from the template.

#include "store/table_store.h"

#include <QString>

namespace store {

// Creates or completes the database of a program-wide alias in its folder (both created when
// missing; nothing is written when the database is complete).
void ensureAliasDatabase(Alias alias, const QString& folder);

// Creates or completes the program-wide databases: the catalogues in ProgramFolder, table `tab`
// in its own file there, and the backup table in ArchiveFolder (created when missing).
void ensureProgramDatabases(const QString& programFolder, const QString& archiveFolder);

// Creates the template folder and its empty company database when either is missing or the
// database was made by an older program; otherwise completes it.
void ensureTemplate(const QString& templateFolder);

// Copies every file of the template into the company folder, replacing files of the same name.
void fillCompanyFolder(const QString& templateFolder, const QString& companyFolder);

// Copies the template files the company folder lacks (never replacing one), then adds to the
// company database the tables, fields and indexes it lacks.
void completeCompanyFolder(const QString& templateFolder, const QString& companyFolder);

} // namespace store
