#pragma once
// Fitting a text to the width of its cell on a printed page, so that nothing printed is cut. A
// text wider than its cell is set smaller, down to a legible minimum, and what still does not fit
// is broken into lines: between words, after a "/" or "-", and only inside a word that is longer
// than the whole cell. An amount (Fit::Shrink) is never broken: it is set as small as its frame
// needs.
//
// The printed font (DejaVu Sans) is measured by a fixed table of letter widths rather than by the
// font itself, so that a layout needs no font database and comes out the same everywhere; the
// table errs on the wide side.

#include "report/band.h"

#include <QString>
#include <QStringList>

namespace report {

// Texts are not set smaller than this to fit (a text already smaller keeps its size).
inline constexpr double MinimumLegiblePoints = 5.0;

// What painting leaves free at each side of a text's rectangle.
inline constexpr double CellPaddingMm = 0.5;

// The estimated printed width of a one-line text in that style, in millimetres.
double estimatedTextWidthMm(const QString& text, const TextStyle& style);

// A text as it will be printed: its size and its lines.
struct FittedText {
    TextStyle style;
    QStringList lines;
};

// Fits `text` (its own line breaks kept) to a cell `cellWidthMm` wide, the cell's side padding
// left free. Every character of the text is kept, except the blanks where a line breaks.
FittedText fitText(const QString& text, double cellWidthMm, const TextStyle& style, Fit fit);

} // namespace report
