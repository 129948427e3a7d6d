/*
 * Turns a named picture into a QImage and sets strips of it on a tool button as icons. NamedImage
 * copies the picture's pixels into an opaque RGB32 image. SetGlyph cuts that image into numGlyphs
 * equal strips, using the first as the normal icon and the second, when present, as the disabled
 * one. Glyph makes every pixel of a strip that matches its bottom-left colour transparent.
 */
#include "lib/controls/SpeedButton.h"

#include <QBitmap>
#include <QIcon>
#include <QPixmap>

#include "lib/controls/NamedPictures.h"
#include "platform/ui/Application.h"

namespace {

// Glyph k of the picture, its bottom-left colour transparent.
QPixmap Glyph(const QImage& picture, int k, int count) {
  // Integer division: a 50-pixel-wide picture with 3 glyphs gives 16-pixel strips, and the last 2
  // columns are never shown.
  const int w = picture.width() / count;
  const QImage glyph = picture.copy(k * w, 0, w, picture.height());
  QPixmap pixmap = QPixmap::fromImage(glyph);
  // MaskInColor marks the pixels equal to the bottom-left pixel as transparent, so that colour,
  // wherever it appears in the strip, drops out.
  pixmap.setMask(QBitmap::fromImage(glyph.createMaskFromColor(glyph.pixel(0, glyph.height() - 1), Qt::MaskInColor)));
  return pixmap;
}

}  // namespace

QImage NamedImage(std::string_view name) {
  const rtl::gfx::Bitmap* bitmap = NamedPicture(name);
  if (!bitmap) return {};
  QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
  for (int y = 0; y < bitmap->height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The alpha byte is forced to 0xFF so every pixel starts opaque; transparency comes only from
    // the mask Glyph builds.
    for (int x = 0; x < bitmap->width; ++x) line[x] = 0xFF000000 | bitmap->At(x, y);
  }
  return image;
}

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(rtl::ui::CheckedParent(parent)) {
  setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetGlyph(std::string_view pictureName, int numGlyphs) {
  const QImage picture = NamedImage(pictureName);
  // A missing picture or a glyph count below 1 clears the icon, which also keeps Glyph from
  // dividing by zero.
  if (picture.isNull() || numGlyphs < 1) {
    setIcon({});
    return;
  }
  QIcon icon;
  icon.addPixmap(Glyph(picture, 0, numGlyphs), QIcon::Normal);
  if (numGlyphs > 1) icon.addPixmap(Glyph(picture, 1, numGlyphs), QIcon::Disabled);
  setIcon(icon);
  // The icon size is one strip, so Qt draws the glyph unscaled.
  setIconSize(QSize(picture.width() / numGlyphs, picture.height()));
}
