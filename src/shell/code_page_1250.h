#pragma once
// Text in code page 1250 (Central European Windows), the encoding of the program's ".par" files.

#include <QByteArray>
#include <QString>

namespace shell {

// Characters the code page lacks become "?".
QByteArray toCodePage1250(const QString& text);
QString fromCodePage1250(const QByteArray& bytes);

} // namespace shell
