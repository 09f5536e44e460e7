#include "support/test_folder.h"

#include <QDir>
#include <QtGlobal>

namespace {

// Every test process, and every ksiega-cli it starts (they inherit the environment), refuses a
// write made outside a unit of work, so an operation that forgets its unit fails its test.
const bool strictUnits = [] {
    qputenv("KSIEGA_STRICT_UNITS", "1");
    return true;
}();

} // namespace

TestFolder::TestFolder() : dir_(QDir::tempPath() + QStringLiteral("/ksiega-test-XXXXXX")) {}

QString TestFolder::file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
