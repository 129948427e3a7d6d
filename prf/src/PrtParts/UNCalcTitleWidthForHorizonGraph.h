// The width of the title column left of a horizontal control chart, its
// value rows and its notes strip.
#pragma once

#include <cstdint>

// Without graph paper the title width of the settings. With graph paper the
// rest of the width once the point columns take whole centimetres each, as
// many as fit with some width left over (none when the width is too narrow
// for one centimetre a point). A number of points below 1 counts as 1.
double TitleColumnWidth(int32_t points, bool graphPaper, double titleWidth, double width);
