#pragma once
// What the running program holds from start to end and many windows read: the open company,
// the working year and month, the password typed at start and the program's version.

#include <QString>
#include <QStringList>

namespace shell {

inline const QString NoCompanyOpenText = QStringLiteral("Żadna firma nie jest otwarta");

struct ProgramState {
    bool CompanyOpen = false;
    QString CompanySymbol = NoCompanyOpenText;
    QString CompanyDescription = NoCompanyOpenText;
    QString CompanyFolder;
    QString LedgerKindText, VatStatusText, OwnerKindText, ActivityKindText;
    QStringList SessionCompanyFolders; // every company folder opened since start, repeats kept
    bool InternetAvailable = false;    // there is no message window to the maker
    QString EnteredPassword;
    QString ProgramVersion = QStringLiteral("2.01.1g");
    int WorkingYear = 0;  // the program parameter of the working year; 0 while it is blank
    int CurrentMonth = 1; // 1..12
};

} // namespace shell
