// Text with raised and lowered characters: "m^2" shows a small raised 2,
// "H_2O" a small lowered 2.
#pragma once

#include <string_view>

#include "platform/gfx/DeviceContext.h"

// Draws text clipped to rect with a transparent background, in the selected
// font of canvas. A "^" raises and a "_" lowers the one character after it,
// drawn at four fifths of the font height; hPos and vPos place the text
// without its marks in rect: 0 at the start, 1 centred, 2 at the end.
// The context's state is as it was afterwards.
void DrawSupSubText(rtl::gfx::TDeviceContext& canvas, const rtl::gfx::Rect& rect, int hPos, int vPos,
                    std::string_view text);
