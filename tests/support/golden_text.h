#pragma once
// A laid-out printout compared, as its text form, with a file kept beside the test (in the
// test's folder golden/). KSIEGA_UPDATE_GOLDEN=1 writes the file anew instead (read the difference
// before committing it); KSIEGA_SCREENSHOTS=folder also writes the pages there as a PDF file.

#include "report/page_model.h"
#include "report/painting.h"
#include "report/text_form.h"
#include "support/gui_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The folder of a test's source file. __FILE__ is relative to the folder the test was compiled in,
// which is the test program's own folder; the current folder may have moved (opening a company
// makes its program folder the current one).
inline QDir testSourceFolder(const char* testFile)
{
    const QString file = QString::fromUtf8(testFile);
    if (QFileInfo(file).isAbsolute())
        return QFileInfo(file).dir();
    const QDir programFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).dir();
    return QFileInfo(programFolder.filePath(file)).dir();
}

// `testFile` is the test's __FILE__; `name` the file's name in golden/ ("sales.txt").
inline void expectGoldenText(const char* testFile, const char* name, const report::Document& document)
{
    const QString text = report::textForm(document);
    const QDir folder = testSourceFolder(testFile);
    const QString pictures = qEnvironmentVariable("KSIEGA_SCREENSHOTS");
    if (!pictures.isEmpty()) {
        ensureGuiApplication();
        report::writePdf(document, QDir(pictures).filePath(QString::fromLatin1(name).replace(QStringLiteral(".txt"),
                                                                                             QStringLiteral(".pdf"))));
    }
    QFile golden(folder.filePath(QStringLiteral("golden/") + QString::fromLatin1(name)));
    if (qEnvironmentVariableIntValue("KSIEGA_UPDATE_GOLDEN") == 1) {
        folder.mkpath(QStringLiteral("golden"));
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate)) << golden.fileName().toStdString();
        golden.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(text, QString::fromUtf8(golden.readAll())) << name;
}
