#include "support/test_folder.h"

#include <QDir>

TestFolder::TestFolder() : dir_(QDir::tempPath() + QStringLiteral("/ksiega-test-XXXXXX")) {}

QString TestFolder::file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

