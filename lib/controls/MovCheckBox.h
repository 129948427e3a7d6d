// A check box of the keyboard forms: Enter, Up and Down give the focus to
// the control named for the key and to no other. Left and Right move the
// focus to the previous and next control, as the direction keys do from a
// check box in a dialog.
#pragma once

#include <QCheckBox>
#include <QPointer>

class TMovCheckBox : public QCheckBox {
public:
  // Throws ESettingsError without a QApplication.
  explicit TMovCheckBox(QWidget* parent = nullptr);

  QPointer<QWidget> ExitByEnter, ExitByUp, ExitByDown;

protected:
  // Enter never reaches the dialog's default button; Up and Down never move
  // the focus on their own (Qt's buttons would move it to a neighbour).
  void keyPressEvent(QKeyEvent* event) override;
};
