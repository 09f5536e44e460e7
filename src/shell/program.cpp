#include "shell/program.h"

#include "shell/company_data.h"
#include "store/template_folder.h"

#include "store/store_error.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

bool databaseIn(const QString& folder, store::Alias alias)
{
    return QFileInfo::exists(QDir(folder).filePath(store::databaseFileName(alias)));
}

QString missingDatabaseText(const QString& path)
{
    return QStringLiteral("Brak pliku danych %1. Program nie zakłada go od nowa pustego, bo dane zniknęłyby bez "
                          "ostrzeżenia. Przywróć dane z kopii bezpieczeństwa (ksiega-cli backup restore), a gdy "
                          "folder ma zacząć od nowa bez danych, załóż plik poleceniem ksiega-cli init.")
        .arg(path);
}

} // namespace

Program::Program(const QString& programFolder)
    : programFolder_(QDir(programFolder).absolutePath()),
      templateFolder_(QDir(programFolder_).filePath(QStringLiteral("puste"))),
      archiveFolder_(QDir(programFolder_).filePath(QStringLiteral("archiwum"))),
      lists_(ProgramLists::build())
{
    store_.setAliasPath(store::Alias::RORODIROPUSTE, templateFolder_);
    store_.setAliasPath(store::Alias::RORODIRO, programFolder_);
    store_.setAliasPath(store::Alias::BAZYTAB, programFolder_);
    store_.setAliasPath(store::Alias::BAZYARCH, archiveFolder_);
    // Each database is created or completed when it is first used, so a run that needs only the
    // company catalogue opens and checks only that.
    store_.setPreparation(store::Alias::RORODIROPUSTE, [this] { store::ensureTemplate(templateFolder_); });
    // The catalogues' database is made only in a folder that has none of the program's databases
    // yet, or by "init": one missing beside the others has been lost, and an empty one in its
    // place would show a program without companies.
    store_.setPreparation(store::Alias::RORODIRO, [this] {
        if (!creatingMissing_ && !databaseIn(programFolder_, store::Alias::RORODIRO) && isProgramFolder())
            throw store::StoreError(missingDatabaseText(
                QDir(programFolder_).filePath(store::databaseFileName(store::Alias::RORODIRO))));
        store::ensureAliasDatabase(store::Alias::RORODIRO, programFolder_);
    });
    for (store::Alias alias : {store::Alias::BAZYTAB, store::Alias::BAZYARCH})
        store_.setPreparation(alias, [this, alias] { store::ensureAliasDatabase(alias, store_.aliasPath(alias)); });

    const ParametersReading reading = readProgramParameters(parametersFilePath(programFolder_));
    setParameters(reading.parameters);
    savedParameters_ = reading.parameters;
    parametersProblem_ = reading.problem;
    // The file is written at start only when it is missing, or when it holds a password in plain
    // text; a damaged file is kept as it is until the user saves the parameters.
    if (!reading.fileFound || (reading.problem.isEmpty() && reading.parameters.passwordInPlainText())) {
        const QString error = saveParameters();
        if (!error.isEmpty())
            parametersProblem_ = error;
    }
}

bool Program::acceptStartPassword(const QString& typed)
{
    if (!parameters_.passwordIsSet())
        return true;
    if (!parameters_.passwordMatches(typed))
        return false;
    // A password kept in an older, quicker form is kept in the slow form from now on.
    if (!parameters_.passwordIsHashed()) {
        ProgramParameters stronger = parameters_;
        stronger.setPassword(typed);
        setParameters(stronger);
        saveParameters(); // a folder that cannot be written keeps the older form
    }
    return true;
}

bool Program::isProgramFolder() const
{
    return databaseIn(programFolder_, store::Alias::RORODIRO) || databaseIn(programFolder_, store::Alias::BAZYTAB)
           || databaseIn(archiveFolder_, store::Alias::BAZYARCH)
           || databaseIn(templateFolder_, store::Alias::RORODIROPUSTE);
}

void Program::prepareProgramFolder(bool creatingMissing)
{
    creatingMissing_ = creatingMissing;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{creatingMissing_};
    for (store::Alias alias : {store::Alias::RORODIRO, store::Alias::BAZYTAB, store::Alias::BAZYARCH,
                               store::Alias::RORODIROPUSTE})
        store_.database(alias);
}

const QString& Program::readyTemplateFolder()
{
    store_.database(store::Alias::RORODIROPUSTE);
    return templateFolder_;
}

void Program::setParameters(const ProgramParameters& parameters)
{
    parameters_ = parameters;
    state_.WorkingYear = parameters_.workingYear();
    lists_.rebuildInvoiceVatRates(parameters_.ParamVAT1, parameters_.ParamVAT2);
}

QString Program::saveParameters()
{
    ProgramParameters saved = parameters_;
    const QString error = saveProgramParameters(parametersFilePath(programFolder_), savedParameters_, saved);
    if (!error.isEmpty())
        return error;
    savedParameters_ = saved;
    setParameters(saved);
    return {};
}

QString Program::companyFolderPath(const QString& folderName) const
{
    return QDir(programFolder_).filePath(folderName);
}

QString Program::confinedCompanyFolder(const QString& folderName, bool forDeleting) const
{
    const auto refuse = [&](const QString& why) {
        throw store::StoreError(QStringLiteral("Folder firmy „%1” zapisany w katalogu firm %2. Nic nie zostało "
                                               "otwarte, zapisane ani usunięte.")
                                    .arg(folderName, why));
    };
    if (folderName.trimmed().isEmpty() || folderName == QLatin1String(".") || folderName == QLatin1String("..")
        || folderName.contains(QLatin1Char('/')) || folderName.contains(QLatin1Char('\\'))
        || QDir::isAbsolutePath(folderName) || folderName.contains(QChar(0)))
        refuse(QStringLiteral("nie jest nazwą folderu wewnątrz folderu programu"));
    const QString path = companyFolderPath(folderName);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        if (forDeleting)
            refuse(QStringLiteral("jest dowiązaniem do innego folderu; program nie usuwa plików przez dowiązania"));
        const QString target = info.canonicalFilePath();
        const QString root = QFileInfo(programFolder_).canonicalFilePath();
        if (target.isEmpty() || QFileInfo(target).path() != root)
            refuse(QStringLiteral("prowadzi poza folder programu"));
    }
    return path;
}

void Program::pointCompanyAlias(const QString& folder)
{
    store_.setAliasPath(store::Alias::RORODIROFIRMA, folder);
}

void Program::openCompany(const QString& symbol, const QString& description, const QString& folderName)
{
    // The folder is made usable first, so a failure leaves the state as it was.
    const QString folder = confinedCompanyFolder(folderName);
    const QString database = QDir(folder).filePath(store::databaseFileName(store::Alias::RORODIROFIRMA));
    if (!QFileInfo::exists(database))
        throw store::StoreError(QStringLiteral("Brak pliku danych firmy %1 (%2). Program nie zakłada go od nowa "
                                               "pustego, bo dane firmy zniknęłyby bez ostrzeżenia. Przywróć dane "
                                               "firmy z kopii bezpieczeństwa (ksiega-cli backup restore).")
                                    .arg(symbol, database));
    store::completeCompanyFolder(readyTemplateFolder(), folder);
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
