// The desktop program. It works on the current directory as its program folder and takes no
// command-line options.

#include "backup/restore_journal.h"
#include "mainwindow/main_window.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/ui/messages.h"
#include "shell/ui/password_dialog.h"
#include "shell/ui/splash_window.h"
#include "shell/ui/window_memory.h"
#include "shell/ui/window_rules.h"
#include "store/store_error.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvox-Księga"));
    // Every window opens again where and as large as the user left it.
    shell::ui::rememberWindows();
    shell::ui::keepWindowRules();

    // Qt's own dialogs and message boxes in Polish ("Tak", "Nie", "Anuluj").
    QTranslator qtTranslations;
    if (qtTranslations.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    auto splash = std::make_unique<shell::ui::TWinieta>(shell::ProgramState().ProgramVersion, QDir::currentPath());
    splash->showAtOnce();

    std::unique_ptr<shell::Program> program;
    try {
        // A restore stopped by force is finished or undone, and working files of programs that
        // no longer run are removed, before anything may open (or make) a database of the folder.
        backup::settleProgramFolder(QDir::currentPath());
        program = std::make_unique<shell::Program>(QDir::currentPath());
        program->prepareProgramFolder();
    } catch (const store::StoreError& error) {
        splash.reset();
        shell::ui::messages().error(nullptr, QStringLiteral("Błąd"), error.message());
        return 1;
    }

    mainwindow::TMainForm mainForm(*program);

    splash.reset();
    // A damaged "Param.par" was replaced by the defaults for this run; the file stays as it was.
    if (!program->parametersProblem().isEmpty())
        shell::ui::messages().warning(nullptr, QStringLiteral("Parametry ogólne"), program->parametersProblem());
    // A wrong or cancelled start password ends the program without a word.
    if (!shell::ui::checkStartPassword(*program))
        return 0;
    const shell::ProgramParameters& parameters = program->parameters();
    program->lists().rebuildInvoiceVatRates(parameters.ParamVAT1, parameters.ParamVAT2);
    mainForm.show();
    return QApplication::exec();
}
