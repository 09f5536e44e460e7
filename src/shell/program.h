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
    // Fixes the folders on the given program folder, creates or completes the program-wide
    // databases and the template, points the aliases, builds the lists and reads the program
    // parameters ("Param.par"; written back at once when it was missing or read cleanly).
    explicit Program(const QString& programFolder);

    const QString& ProgramFolder() const { return programFolder_; }
    const QString& TemplateFolder() const { return templateFolder_; }
    const QString& ArchiveFolder() const { return archiveFolder_; }
    QString companyFolderPath(const QString& folderName) const;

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
    // Writes the current parameters to "Param.par" (the password hashed). Returns an error text,
    // empty on success.
    QString saveParameters();

    // Points the company alias at a folder (an empty path leaves it unconnected).
    void pointCompanyAlias(const QString& folder);

    // Makes the company with this catalogue record the open one: state, folder completed from the
    // template, alias, company data, January. Throws StoreError when the folder cannot be used.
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
    QString parametersProblem_;
    store::Record companyRecord_;
};

} // namespace shell
