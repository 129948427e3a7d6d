// One line of a grid cell drawn into a box on our device context, as the
// classic grids drew it: on one line placed left, centred or right, or
// broken into lines that fit the box's width, the way a multi-line edit
// shows its text.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gfx/DeviceContext.h"

// The pieces of text that fit width (logical units of dc's selected font):
// a piece ends before a run of blanks (which the break swallows) or before
// or after a double-byte character, never inside one; a word wider than
// width is cut before the first character that does not fit. Every piece
// holds at least one character.
std::vector<std::string_view> WrapCellText(const rtl::gfx::TDeviceContext& dc, std::string_view text, int width);

// Draws text in dc's font and text colour from the box's top, clipped to
// the box: on one line at the box's left, centre or right, or, with wrap,
// broken by WrapCellText from the left, one text height a line, leaving out
// a later line that does not fit the box whole.
void DrawCellText(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& box, std::string_view text,
                  rtl::gfx::HAlign align, bool wrap);
