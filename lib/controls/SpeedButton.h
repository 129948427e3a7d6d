// Named pictures as Qt images, and the speed button that shows them.
#pragma once

#include <string_view>

#include <QImage>
#include <QToolButton>

// The named picture as an image; a null image when no picture has the name.
QImage NamedImage(std::string_view name);

// A button that never takes the focus, showing a glyph of a named
// picture: the picture holds NumGlyphs glyphs side by side, the first shown
// normally, the second while the button is disabled; the colour of each
// glyph's bottom-left pixel is transparent.
class TSpeedButton : public QToolButton {
public:
  // Throws ESettingsError without a QApplication.
  explicit TSpeedButton(QWidget* parent = nullptr);

  void SetGlyph(std::string_view pictureName, int numGlyphs);
};
