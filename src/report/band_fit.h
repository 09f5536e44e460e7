#pragma once
// A band as it prints: every text fitted to its cell (text_fit.h), the lines a text gains added
// under it, and whatever lies below a grown text (texts, rules, frames, the band's foot) moved
// down by what it gained; a frame or rule that spans a grown text stretches with it.

#include "report/band.h"
#include "report/page_model.h"

#include <vector>

namespace report {

struct FittedBand {
    double height = 0;
    std::vector<PlacedText> texts; // in band coordinates, one per printed line
    std::vector<PlacedLine> lines;
    std::vector<PlacedFrame> frames; // item frames and framed texts alike
};

FittedBand fitBand(const Band& band);

} // namespace report
