#include "print_output.h"

#include "errors.h"
#include "report/painting.h"
#include "report/text_form.h"

#include <QDir>
#include <QGuiApplication>

namespace cli {

PrintTarget takePrintTarget(CommandContext& context)
{
    PrintTarget target;
    target.pdf = context.args.takeOption(QStringLiteral("--pdf"));
    target.text = context.args.takeFlag(QStringLiteral("--text"));
    if (target.pdf.has_value() == target.text)
        throw UsageError(QStringLiteral("Podaj jedno z dwóch: --pdf PLIK albo --text."));
    if (target.pdf && target.pdf->isEmpty())
        throw UsageError(QStringLiteral("--pdf wymaga nazwy pliku."));
    return target;
}

int writeDocument(CommandContext& context, const PrintTarget& target, const report::Document& document)
{
    if (target.text) {
        context.out << report::textForm(document);
        return ExitSuccess;
    }
    const QString path = QDir(context.options.callerDirectory).absoluteFilePath(*target.pdf);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Refusal(QStringLiteral("Zapis do pliku PDF nie jest możliwy w tym uruchomieniu programu."));
    if (!report::writePdf(document, path))
        throw Refusal(QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    return ExitSuccess;
}

} // namespace cli
