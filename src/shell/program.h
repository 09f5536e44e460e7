#pragma once
// The running program without its windows: its folders, the table store with its aliases, the
// program-wide lists and the process-wide state. The desktop program and the command line both
// start one.

#include "shell/program_lists.h"
#include "shell/program_parameters.h"
#include "shell/program_state.h"
#include "store/table_store.h"

#include <QString>

#include <functional>

namespace shell {

class Program {
public:
    // Fixes the folders on the given program folder, points the aliases (each database is
    // created or completed when it is first used), builds the lists and reads the program
    // parameters ("Param.par"; written at once only when it is missing or holds a plain password).
    explicit Program(const QString& programFolder);

    // Creates or completes every program-wide database and the template now. A database of the
    // program folder that has gone missing while its other databases are there is made anew
    // (empty) only `creatingMissing` ("init"); otherwise the first use refuses with a message
    // naming the file and how to restore it.
    void prepareProgramFolder(bool creatingMissing = false);
    // Whether the folder is a program folder: it holds the catalogues' database, or has lost it
    // while keeping the program's other databases (a restore can then bring it back).
    bool isProgramFolder() const;
    // The template folder, created or completed first.
    const QString& readyTemplateFolder();

    const QString& ProgramFolder() const { return programFolder_; }
    const QString& TemplateFolder() const { return templateFolder_; }
    const QString& ArchiveFolder() const { return archiveFolder_; }
    QString companyFolderPath(const QString& folderName) const;
    // The path of a company's folder named in the catalogue, refused (store::StoreError with a
    // message) unless it names a folder directly inside the program folder: not empty, ".", "..",
    // absolute or with a path separator, and not a link that leads out of the program folder.
    // With `forDeleting`, any link is refused: deleting never follows one.
    QString confinedCompanyFolder(const QString& folderName, bool forDeleting = false) const;

    store::TableStore& tables() { return store_; }
    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }
    ProgramLists& lists() { return lists_; }
    // The open company's data (its one `firma` record), as last loaded or saved; empty (not
    // valid) while no company is open or before its data has been loaded.
    const store::Record& companyRecord() const { return companyRecord_; }
    void setCompanyRecord(const store::Record& record) { companyRecord_ = record; }
    ProgramParameters& parameters() { return parameters_; }
    const ProgramParameters& parameters() const { return parameters_; }
    // What was wrong with "Param.par" at start (empty when nothing was): the caller shows it.
    const QString& parametersProblem() const { return parametersProblem_; }
    // Makes these the current parameters for the run: the working year and the invoice VAT rates
    // follow them. Nothing is written.
    void setParameters(const ProgramParameters& parameters);
    // Saves the parameters changed since "Param.par" was read or last saved over what the file
    // holds now (the password hashed); values another program saved meanwhile stay, and become
    // the current ones. Returns an error text, empty on success.
    QString saveParameters();
    // Whether the typed text is the start password (always, when none is set). A password kept
    // in an older form is then kept in the current slow form.
    bool acceptStartPassword(const QString& typed);

    // Points the company alias at a folder (an empty path leaves it unconnected).
    void pointCompanyAlias(const QString& folder);

    // Makes the company with this catalogue record the open one: state, folder completed from the
    // template, alias, company data, January. Throws StoreError when the folder cannot be used,
    // and when the company's database is missing: it is never made anew empty here, which would
    // show a company without its data.
    void openCompany(const QString& symbol, const QString& description, const QString& folderName);
    // Closing a company: the state goes back to "no company"; the alias stays where it was.
    void closeCompany();

    // Told after a company has been closed (by the menu or by deleting it).
    std::function<void()> companyClosed;
    // Told after the open company's monthly sums have changed, so the screen can follow.
    std::function<void()> monthSumsChanged;

private:
    QString programFolder_, templateFolder_, archiveFolder_;
    store::TableStore store_;
    ProgramState state_;
    ProgramLists lists_;
    ProgramParameters parameters_;
    ProgramParameters savedParameters_; // as "Param.par" held them when last read or written
    QString parametersProblem_;
    store::Record companyRecord_;
    bool creatingMissing_ = false;
};

} // namespace shell
