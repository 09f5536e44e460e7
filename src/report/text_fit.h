#pragma once
// Cutting a text to the width of its cell on a printed page. The printed font (DejaVu Sans) is
// measured by a fixed table of letter widths rather than by the font itself, so that a layout
// needs no font database and comes out the same everywhere; the table errs on the wide side.

#include "report/band.h"

#include <QString>

namespace report {

// The estimated printed width of a text in that style, in millimetres.
double estimatedTextWidthMm(const QString& text, const TextStyle& style);

// The longest beginning of `text` (trailing blanks dropped) that fits a cell `cellWidthMm` wide,
// the cell's side padding left free.
QString cutToWidth(const QString& text, double cellWidthMm, const TextStyle& style);

} // namespace report
