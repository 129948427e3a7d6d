// The style the host draws the dialogs with: Qt's own, with the classic
// focus mark on push buttons. Qt's default style frames the focused button
// and the default button alike, so a focused OK, which is the default
// button too, would look as it does without the focus; a focused push
// button also shows a dotted rectangle inside its face, drawn as Qt's
// Windows style draws the classic focus rectangle.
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
