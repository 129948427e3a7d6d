// The style the host draws the dialogs with: Qt's own, with the classic
// focus mark on push buttons and on the tab row. Qt's default style frames
// the focused button and the default button alike, so a focused OK, which
// is the default button too, would look as it does without the focus, and
// it shows no focus on a tab row at all; a focused push button shows a
// dotted rectangle inside its face, and a focused tab row one around its
// current tab's label, drawn as Qt's Windows style draws the classic focus
// rectangle.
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

private:
  std::unique_ptr<QStyle> classic_;  // draws the dotted focus rectangle
};

}  // namespace rtl::ui
