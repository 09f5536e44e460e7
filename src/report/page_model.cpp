/*
 * A4 in millimetres, with width and height swapped for landscape.
 */
#include "report/page_model.h"

namespace report {

QSizeF a4SizeMm(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
}

} // namespace report
