// Small value types the classic controls share: the horizontal alignment of
// a text and a font with its colour.
#pragma once

#include "platform/gfx/Types.h"
#include "platform/ui/Color.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The drawing layer's placement of an alignment.
constexpr rtl::gfx::HAlign HAlignOf(TAlignment alignment) {
  return alignment == TAlignment::taCenter        ? rtl::gfx::HAlign::Center
         : alignment == TAlignment::taRightJustify ? rtl::gfx::HAlign::Right
                                                   : rtl::gfx::HAlign::Left;
}

// A font of the classic controls: the drawing layer's font (in pixels) and
// the colour its text is drawn in.
struct TFont : rtl::gfx::Font {
  rtl::ui::TColor Color = rtl::ui::clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};
