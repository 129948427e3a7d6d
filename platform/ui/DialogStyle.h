// The style the host draws the dialogs with: Qt's own, with the classic
// focus mark on every control that Qt's default style marks faintly or not
// at all. Qt's default style frames the focused button and the default
// button alike, so a focused OK, which is the default button too, would
// look as it does without the focus; it shows no focus on a tab row, only
// a tinted handle outline on a slider, a thin tinted frame on a combo box,
// a tinted ring on a radio button or check box without a caption of its
// own, and nothing on an item view without items. Each of these shows a
// dotted rectangle, drawn as Qt's Windows style draws the classic focus
// rectangle: inside a push button's face, around the label of a tab row's
// current tab, around a slider, around a combo box's field, around a
// caption-less radio button or check box, and inside the frame of an empty
// item view.
#pragma once

#include <memory>

#include <QProxyStyle>

namespace rtl::ui {

class TDialogStyle : public QProxyStyle {
public:
  TDialogStyle();
  ~TDialogStyle() override;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

private:
  // The dotted rectangle along rect when the option's control has the focus.
  void DrawFocusMark(const QStyleOption* option, const QRect& rect, QPainter* painter, const QWidget* widget) const;

  std::unique_ptr<QStyle> classic_;  // draws the dotted focus rectangle
};

}  // namespace rtl::ui
