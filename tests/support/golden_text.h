#pragma once
// Comparing a text (a printout's text form, a command's output) with a file kept beside the test
// (golden/). With KSIEGA_UPDATE_GOLDEN=1 the file is written anew instead; with KSIEGA_SCREENSHOTS
// naming a folder a printout is also written there as a PDF file to look at.

#include "report/page_model.h"
#include "report/painting.h"
#include "report/text_form.h"
#include "support/gui_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// A test's __FILE__ is absolute, or (when a compiler cache shortens the paths it is given) relative
// to the folder the test was compiled in, which is the folder its test program is built into. Either
// way it does not depend on the folder the tests run in, which opening a company changes.
inline QString testSourcePath(const char* testFile)
{
    const QString file = QString::fromUtf8(testFile);
    if (QFileInfo(file).isAbsolute())
        return file;
    return QDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()).filePath(file);
}

// `testFile` is the test's __FILE__; the golden file `name` lies in golden/ beside it. With
// KSIEGA_UPDATE_GOLDEN=1 the file is written anew instead of compared.
inline void expectGoldenFile(const char* testFile, const QString& name, const QString& text)
{
    const QDir beside = QFileInfo(testSourcePath(testFile)).dir();
    QFile golden(beside.filePath(QStringLiteral("golden/") + name));
    if (qEnvironmentVariableIntValue("KSIEGA_UPDATE_GOLDEN") == 1) {
        beside.mkpath(QStringLiteral("golden"));
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(text.toStdString(), golden.readAll().toStdString());
}

// A laid-out report's text form compared with its golden file.
inline void expectGoldenText(const char* testFile, const QString& name, const report::Document& document)
{
    const QString pictures = qEnvironmentVariable("KSIEGA_SCREENSHOTS");
    if (!pictures.isEmpty()) {
        ensureGuiApplication();
        report::writePdf(document, QDir(pictures).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".pdf")));
    }
    expectGoldenFile(testFile, name, report::textForm(document));
}
