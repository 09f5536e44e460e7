#pragma once
// The plain-text form of a laid-out report: "--- page N/M ---" before each page, then one line
// per printed line of the page, its texts from left to right joined by " | ". Texts whose tops
// lie within half a millimetre of each other make one line; empty texts are left out.

#include "report/page_model.h"

#include <QString>

namespace report {

QString textForm(const Document& document);

} // namespace report
