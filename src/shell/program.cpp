#include "shell/program.h"

#include "store/template_folder.h"

#include <QDate>
#include <QDir>

namespace shell {

Program::Program(const QString& programFolder)
    : programFolder_(QDir(programFolder).absolutePath()),
      templateFolder_(QDir(programFolder_).filePath(QStringLiteral("puste"))),
      archiveFolder_(QDir(programFolder_).filePath(QStringLiteral("archiwum"))),
      lists_(ProgramLists::build())
{
    store::ensureTemplate(templateFolder_);
    store::ensureProgramDatabases(programFolder_, archiveFolder_);
    store_.setAliasPath(store::Alias::RORODIROPUSTE, templateFolder_);
    store_.setAliasPath(store::Alias::RORODIRO, programFolder_);
    store_.setAliasPath(store::Alias::BAZYTAB, programFolder_);
    store_.setAliasPath(store::Alias::BAZYARCH, archiveFolder_);
    state_.WorkingYear = QDate::currentDate().year();
}

QString Program::companyFolderPath(const QString& folderName) const
{
    return QDir(programFolder_).filePath(folderName);
}

void Program::pointCompanyAlias(const QString& folder)
{
    store_.setAliasPath(store::Alias::RORODIROFIRMA, folder);
}

void Program::openCompany(const QString& symbol, const QString& description, const QString& folderName)
{
    // The folder is made usable first, so a failure leaves the state as it was.
    const QString folder = companyFolderPath(folderName);
    store::completeCompanyFolder(templateFolder_, folder);
    pointCompanyAlias(folder);
    state_.CompanySymbol = symbol;
    state_.CompanyDescription = description;
    state_.CompanyFolder = folder;
    state_.SessionCompanyFolders << folderName;
    state_.CompanyOpen = true;
    if (loadCompanyData)
        loadCompanyData(*this);
    state_.CurrentMonth = 1;
}

void Program::closeCompany()
{
    state_.LedgerKindText.clear();
    state_.VatStatusText.clear();
    state_.OwnerKindText.clear();
    state_.ActivityKindText.clear();
    state_.CompanyOpen = false;
    state_.CompanySymbol = NoCompanyOpenText;
    state_.CompanyDescription = NoCompanyOpenText;
    state_.CompanyFolder.clear();
    companyRecord_ = store::Record();
    if (companyClosed)
        companyClosed();
}

} // namespace shell
