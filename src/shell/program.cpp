#include "shell/program.h"

#include "shell/company_data.h"
#include "store/template_folder.h"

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

    const ParametersReading reading = readProgramParameters(parametersFilePath(programFolder_));
    setParameters(reading.parameters);
    parametersProblem_ = reading.problem;
    // A damaged file is kept as it is until the user saves the parameters.
    if (reading.problem.isEmpty()) {
        const QString error = saveParameters();
        if (!error.isEmpty())
            parametersProblem_ = error;
    }
}

void Program::setParameters(const ProgramParameters& parameters)
{
    parameters_ = parameters;
    state_.WorkingYear = parameters_.workingYear();
    lists_.rebuildInvoiceVatRates(parameters_.ParamVAT1, parameters_.ParamVAT2);
}

QString Program::saveParameters()
{
    return writeProgramParameters(parametersFilePath(programFolder_), parameters_);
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
