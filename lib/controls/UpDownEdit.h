// The number field with arrow buttons of the settings and seal forms: a
// value between a minimum and a maximum with a fixed number of decimals,
// shown right-aligned in a moving edit, stepped by the arrows and the Up
// and Down keys, clamped to the range or refused outside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QFrame>

#include "lib/controls/FocusMoves.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/UpDownValue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Events.h"

class QToolButton;

// The arrow buttons: two halves, the upper one stepping up; a press steps
// and steps again while held. They never take the focus. A position between
// Min and Max (0 and 0 until set) moves one step with each press, the upper
// button adding, and stays at the ends.
class TUpDown : public QWidget {
public:
  explicit TUpDown(QWidget* parent);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  // A max below min is taken as min; the position is kept within.
  void SetRange(int min, int max);
  void SetPosition(int position);

  // Each step a button asks for, after the position moved; up tells which.
  std::function<void(bool up)> OnStep;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void Step(bool up);

  QToolButton* up_;
  QToolButton* down_;
  int min_ = 0, max_ = 0, position_ = 0;
};

enum class TBorderStyle { bsNone, bsSingle };

using TInpPosOverEvent = std::function<void(QWidget* Sender, double dInpPos)>;
using TUDChangingEvent = std::function<void(QWidget* Sender, bool& AllowChange)>;

class TUpDownEdit : public QFrame, public TExitTargets {
public:
  // 65 x 20 pixels, white. Throws ESettingsError without a QApplication.
  explicit TUpDownEdit(QWidget* parent = nullptr);

  int Decimal() const { return value_.Decimal(); }
  void SetDecimal(int decimal);
  double Max() const { return value_.Max(); }
  void SetMax(double value);
  double Min() const { return value_.Min(); }
  void SetMin(double value);
  double Step() const { return value_.Step(); }
  void SetStep(double value) { value_.SetStep(value); }
  int OverPosMode() const { return value_.OverPosMode(); }
  void SetOverPosMode(int mode) { value_.SetOverPosMode(mode); }

  // The value of the text (Min when it is blank), range-checked; the text
  // stays as it is.
  double Position();
  // Range-checks x and shows the position.
  void SetPosition(double x);
  int IntPos();

  // The range check of the value rules, at Decimal places.
  void RangeCheck(double x) { value_.RangeCheck(x); }
  std::string FormatValue(double x) const { return value_.FormatValue(x); }

  // Up and Down step the value; Ctrl+Up and Ctrl+Down then move the focus.
  bool KeyPosChange = true;
  bool DefaultMove = false;

  int UpDownHeight() const { return height(); }
  void SetUpDownHeight(int height);
  int UpDownWidth() const { return upDownWidth_; }
  void SetUpDownWidth(int width);
  int EditTop() const;
  void SetEditTop(int top);
  int EditHeight() const;
  void SetEditHeight(int height);
  TAlignment Alignment() const { return edit_->Alignment(); }
  void SetAlignment(TAlignment alignment) { edit_->SetAlignment(alignment); }
  TBorderStyle BorderStyle() const;
  void SetBorderStyle(TBorderStyle style);
  rtl::ui::TColor Color() const { return color_; }
  void SetColor(rtl::ui::TColor color);
  // The panel, the edit and the arrows.
  void SetEnabled(bool enabled);
  bool TabStop() const;
  void SetTabStop(bool tabStop);

  TMovEdit* Edit() const { return edit_; }
  TUpDown* UpDown() const { return upDown_; }

  TInpPosOverEvent OnInpPosOver;
  // The inner edit's events, with this control as Sender.
  rtl::ui::TNotifyEvent OnEditChange;
  rtl::ui::TKeyEvent OnEditKeyDown, OnEditKeyUp;
  rtl::ui::TKeyPressEvent OnEditKeyPress;
  // The arrows': a press (after the edit took the focus), a release, and
  // before and after each step.
  rtl::ui::TMouseEvent OnUpDownMouseDown, OnUpDownMouseUp;
  TUDChangingEvent OnUpDownChanging;
  rtl::ui::TNotifyEvent OnUpDownChange;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The keys of the inner edit, before OnEditKeyDown.
  void EditKeyDown(uint16_t& key, rtl::ui::TShiftState shift);
  // One step of the arrows or the keys; applied when apply is set.
  void StepValue(bool up, bool apply);
  // After a change of Min, Max or Decimal, which the value rules have
  // range-checked the position for: enabling, length limit and text follow.
  void UpdateRange();
  void ShowPosition();
  void Enter();
  void Leave();
  // The edit at the left, the arrows at the right, both the control's height.
  void Layout();

  TUpDownValue value_;
  TMovEdit* edit_;
  TUpDown* upDown_;
  int upDownWidth_ = 15;
  rtl::ui::TColor color_ = rtl::ui::clWhite;
  bool inside_ = false;  // the focus is in the control
};
