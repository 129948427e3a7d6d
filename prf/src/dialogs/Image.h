// The picture control of the seal forms: a widget that shows what was drawn
// on it through our device context, kept until it is cleared and drawn
// again whenever Qt repaints it. Blank, it shows what lies below it; a
// transparent image also shows that where its picture is white.
#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "lib/drawing/Graphics.h"
#include "platform/gfx/Types.h"
#include "platform/ui/OwnerDraw.h"

class TImage : public QWidget {
public:
  // Throws ESettingsError without a QApplication.
  explicit TImage(QWidget* parent = nullptr);

  // Adds a drawing on top of what the picture holds. Coordinates are the
  // image's pixels; the picture starts white.
  void Draw(rtl::ui::TDrawRoutine draw);
  // Forgets every drawing: the picture is blank.
  void Clear();
  bool Blank() const { return draws_.empty(); }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::vector<rtl::ui::TDrawRoutine> draws_;
  bool transparent_ = false;
};

// Forgets what the image holds and fills it white: a white pen in copy mode
// and a white solid brush over its client rectangle.
void FillWhite(TImage& image);
// Draws picture stretched into rect of the image, over what it holds.
void DrawPictureIn(TImage& image, std::shared_ptr<TGraphic> picture, const rtl::gfx::Rect& rect);
