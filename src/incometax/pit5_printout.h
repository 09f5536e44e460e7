#pragma once
// The PIT-5 declaration, form "(11)", printed page by page from a computation: four one-page
// reports reproducing the form's sections with every data box filled for the chosen month.

#include "incometax/pit5_figures.h"
#include "report/page_model.h"

#include <QString>

namespace incometax {

// "Deklaracja PIT-5 (11) 1/4" … "4/4".
QString pit5PageTitle(int page);

// Page 1 … 4 of the declaration for month 1 … 12 of the figures.
report::Document layoutPit5Page(const Pit5Figures& figures, int month, int page);

} // namespace incometax
