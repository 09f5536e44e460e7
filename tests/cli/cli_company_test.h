#pragma once
// A program folder with the working year 2026 and one company "ABC", and ksiega-cli run on that
// company.

#include "cli_run.h"
#include "support/test_folder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

class CliCompanyTest : public ::testing::Test {
protected:
    TestFolder tmp;

    void SetUp() override
    {
        ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("init")}).code, 0);
        ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("params"), QStringLiteral("set"), QStringLiteral("ParamRok"),
                                     QStringLiteral("2026")}).code, 0);
        ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("add"), QStringLiteral("ABC")}).code, 0);
    }

    CliRun run(const QStringList& args, const QString& input = {})
    {
        return runIn(tmp.path(), QStringList{QStringLiteral("--company"), QStringLiteral("ABC")} + args, input);
    }

    // A command that must succeed (an add or a list), and the JSON it prints.
    QJsonObject added(const QStringList& command, const QString& json)
    {
        const CliRun r = run(command, json);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.json().object();
    }
    QJsonArray listed(const QStringList& command)
    {
        const CliRun r = run(command);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.json().array();
    }
};

// A text field of a JSON record.
inline QString str(const QJsonObject& o, const char* key)
{
    return o.value(QString::fromLatin1(key)).toString();
}
