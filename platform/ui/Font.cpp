/*
 * Classic face names and point sizes become QFonts, sized in pixels at 96 pixels per inch.
 */
#include "platform/ui/Font.h"

#include <cmath>

#include "platform/gfx/FontFace.h"

namespace rtl::ui {

QString QtFamily(std::string_view face) { return QString::fromStdString(gfx::FamilyOf(face)); }

QFont ClassicFont(std::string_view face, int points, bool bold, bool italic) {
  QFont font(QtFamily(face));
  // 9 points give lround(12.0) = 12 pixels; tiny sizes still get at least 1 pixel.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont FormFont() { return ClassicFont("ＭＳ Ｐゴシック", 9); }

}  // namespace rtl::ui
