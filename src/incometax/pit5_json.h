#pragma once
// A PIT-5 computation as one JSON object: "months" keyed "1" … "12", each with the declaration's
// boxes by their names (amounts as decimal strings with four decimals, the texts E42 and J54, the
// date J56, the source sections K64 … M127, the month-only values of section C with "_month",
// and "tax"); then "payment", "paymentText", "paymentWords" and "messages".

#include "incometax/pit5_figures.h"

#include <QJsonObject>

namespace incometax {

QJsonObject pit5ToJson(const Pit5Figures& figures);

} // namespace incometax
