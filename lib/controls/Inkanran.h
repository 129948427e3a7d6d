// One box of a seal column as the forms print it, on the detail dialogs: a
// click strikes the box out with a diagonal line, or takes the line away.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/OwnerDraw.h"

class TInkanran : public rtl::ui::TPaintBox {
public:
  // 65 x 60 pixels. Throws ESettingsError without a QApplication.
  explicit TInkanran(QWidget* parent = nullptr);

  bool Checked() const { return checked_; }
  // Repaints; fires no OnClick.
  void SetChecked(bool checked);

  // The frame's colour.
  rtl::ui::TColor Color() const { return color_; }
  void SetColor(rtl::ui::TColor color);
  rtl::ui::TColor LineColor() const { return lineColor_; }
  void SetLineColor(rtl::ui::TColor color);
  rtl::ui::TColor BackColor() const { return backColor_; }
  void SetBackColor(rtl::ui::TColor color);

  // The box as printed: frame, fill and diagonal (in the fill colour when
  // not struck out), then OnPaint.
  void Paint(rtl::gfx::TDeviceContext& dc);

protected:
  void paintEvent(QPaintEvent* event) override;
  // A click toggles Checked and repaints before the box's OnClick.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool checked_ = false;
  bool pressed_ = false;
  rtl::ui::TColor color_ = rtl::ui::clWhite;
  rtl::ui::TColor lineColor_ = rtl::ui::clBlack;
  rtl::ui::TColor backColor_ = rtl::ui::clWhite;
};
