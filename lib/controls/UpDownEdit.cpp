/*
 * TUpDownEdit joins a TMovEdit, a TUpDown and a TUpDownValue that holds the numeric rules. The
 * edit's text is the formatted value_.Position. Arrow presses and the Up and Down keys go through
 * StepValue. StepValue parses the current text, adds Step, and SetPosition then range-checks and
 * rewrites the text. The event filter tracks the focus entering and leaving the edit; leaving
 * reformats the text. The filter also reports mouse presses on the arrow buttons. The edit's own
 * events are forwarded to the On* handlers with this control as Sender.
 */
#include "lib/controls/UpDownEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

#include "lib/controls/EventFiring.h"
#include "lib/drawing/ExtMath.h"
#include "lib/foundation/ExtString.h"
#include "platform/ui/Application.h"
#include "platform/ui/Events.h"
#include "platform/ui/Font.h"

using rtl::ui::TShiftState;

namespace {

// Masking out every other flag lets Ctrl alone be tested, whatever mouse buttons are down.
constexpr TShiftState kModifierStates = rtl::ui::ssShift | rtl::ui::ssAlt | rtl::ui::ssCtrl;

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // With auto-repeat, the pressed signal comes again while the button is held, so each repeat is a
  // step.
  button->setAutoRepeat(true);
  // The arrows take no focus, so the caret stays in the edit while stepping.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

TShiftState MouseShift(const QMouseEvent& e) { return rtl::ui::ShiftState(e.modifiers(), e.buttons()); }

// Any other button, including extra ones, is reported as left.
rtl::ui::TMouseButton MouseButton(const QMouseEvent& e) {
  if (e.button() == Qt::RightButton) return rtl::ui::TMouseButton::mbRight;
  if (e.button() == Qt::MiddleButton) return rtl::ui::TMouseButton::mbMiddle;
  return rtl::ui::TMouseButton::mbLeft;
}

}  // namespace

// --- TUpDown ---------------------------------------------------------------

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(this, Qt::UpArrow)), down_(ArrowButton(this, Qt::DownArrow)) {
  // Step clamps the arrows' own integer position, which is separate from the edit's value; the
  // value itself changes through OnStep.
  connect(up_, &QToolButton::pressed, this, [this] { Step(true); });
  connect(down_, &QToolButton::pressed, this, [this] { Step(false); });
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  // The old position is clamped again into the new range.
  SetPosition(position_);
}

// std::clamp needs min_ <= max_, which SetRange keeps.
void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void TUpDown::Step(bool up) {
  SetPosition(position_ + (up ? 1 : -1));
  if (OnStep) OnStep(up);
}

void TUpDown::resizeEvent(QResizeEvent*) {
  // With an odd height such as 21, the upper half gets 10 pixels and the lower half 11.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

// --- TUpDownEdit -----------------------------------------------------------

TUpDownEdit::TUpDownEdit(QWidget* parent)
    : QFrame(rtl::ui::CheckedParent(parent)), edit_(new TMovEdit(this)), upDown_(new TUpDown(this)) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // Focusing the frame passes the focus to the edit, which gets every key.
  setFocusProxy(edit_);
  setAutoFillBackground(true);
  edit_->KeyMask = TKeyMask::mkExtNumeric;
  edit_->SetAlignment(TAlignment::taRightJustify);
  edit_->setFont(rtl::ui::ClassicFont("ＭＳ ゴシック", 9));
  edit_->installEventFilter(this);

  rtl::ui::TControlEvents& events = rtl::ui::Events(edit_);
  events.OnChange = [this](QWidget*) { FireHandler(OnEditChange, this); };
  // Steps and focus moves run before the user's handler, which gets the key by reference and may
  // change it.
  events.OnKeyDown = [this](QWidget*, uint16_t& key, TShiftState shift) {
    EditKeyDown(key, shift);
    FireHandler(OnEditKeyDown, this, key, shift);
  };
  events.OnKeyUp = [this](QWidget*, uint16_t& key, TShiftState shift) { FireHandler(OnEditKeyUp, this, key, shift); };
  events.OnKeyPress = [this](QWidget*, std::string& key) { FireHandler(OnEditKeyPress, this, key); };
  // The edit's focus events come after this filter's: the text is formatted
  // before a handler of the control's OnExit reads it.
  edit_->removeEventFilter(this);
  // In Qt the filter installed last runs first. Installing it again puts this filter ahead of any
  // installed on the edit before this point.
  edit_->installEventFilter(this);

  // Arrow presses always apply the step; keys apply it only when KeyPosChange is set.
  upDown_->OnStep = [this](bool up) { StepValue(up, true); };
  for (QToolButton* button : {upDown_->UpButton(), upDown_->DownButton()}) button->installEventFilter(this);

  // Out-of-range values are reported with this control as Sender.
  value_.OnInpPosOver = [this](double x) { FireHandler(OnInpPosOver, this, x); };
  SetColor(rtl::ui::clWhite);
  resize(65, 20);
  // Layout needs the size just set. UpdateRange then sets enabling, a length of 3 ("100" against
  // "0") and the text "0".
  Layout();
  UpdateRange();
}

void TUpDownEdit::SetDecimal(int decimal) {
  value_.SetDecimal(decimal);
  UpdateRange();
}

void TUpDownEdit::SetMax(double value) {
  value_.SetMax(value);
  UpdateRange();
}

void TUpDownEdit::SetMin(double value) {
  value_.SetMin(value);
  UpdateRange();
}

void TUpDownEdit::UpdateRange() {
  // If Min and Max format alike, the control is disabled; for example, 0 and 0.4 at 0 decimals
  // both give "0".
  SetEnabled(value_.HasRange());
  edit_->SetMaxLength(value_.TextLimit());
  ShowPosition();
}

double TUpDownEdit::Position() {
  // Parses the current text and range-checks it. In mode 1 a refused value leaves the earlier
  // position, so the result may differ from the text.
  value_.RangeCheck(value_.TextValue(edit_->Text()));
  return value_.Position();
}

void TUpDownEdit::SetPosition(double x) {
  value_.RangeCheck(x);
  ShowPosition();
}

void TUpDownEdit::ShowPosition() { edit_->SetText(value_.FormatValue(value_.Position())); }

// Ties go to even: 2.5 gives 2, 3.5 gives 4.
int TUpDownEdit::IntPos() { return static_cast<int>(RoundHalfEven(Position())); }

void TUpDownEdit::StepValue(bool up, bool apply) {
  bool allow = true;
  FireHandler(OnUpDownChanging, this, allow);
  // Stepping starts from the text, not the stored position, so text typed but not yet confirmed is
  // stepped. Step is negative when Max < Min, so "up" then lowers the value. For example, "12.3"
  // with Step 0.1 becomes 12.4.
  if (apply) SetPosition(TKstring::StrToFloatEx(edit_->Text()) + (up ? Step() : -Step()));
  // This fires even when apply is false and the value stayed.
  FireHandler(OnUpDownChange, this);
}

void TUpDownEdit::EditKeyDown(uint16_t& key, TShiftState shift) {
  // Ctrl together with Shift or Alt does not count, so those keys fall through to the plain cases
  // below.
  const bool ctrlOnly = (shift & kModifierStates) == rtl::ui::ssCtrl;
  if (ctrlOnly && key == rtl::ui::VK_LEFT) {
    if (AtTextStart(*edit_)) MoveFocusTo(ExitByLeft, kMoveBackward, DefaultMove);
  } else if (ctrlOnly && key == rtl::ui::VK_RIGHT) {
    if (AtTextEnd(*edit_)) MoveFocusTo(ExitByRight, kMoveForward, DefaultMove);
  } else if (ctrlOnly && key == rtl::ui::VK_UP) {
    // With KeyPosChange off, Ctrl+Up is taken by this branch and does nothing.
    if (KeyPosChange) MoveFocusTo(ExitByUp, kMoveBackward, DefaultMove);
  } else if (ctrlOnly && key == rtl::ui::VK_DOWN) {
    if (KeyPosChange) MoveFocusTo(ExitByDown, kMoveForward, DefaultMove);
  } else if (key == rtl::ui::VK_RETURN) {
    // Enter moves the focus forward with any modifiers.
    MoveFocusTo(ExitByEnter, kMoveForward, DefaultMove);
  } else if (key == rtl::ui::VK_UP || key == rtl::ui::VK_DOWN) {
    // With KeyPosChange off, the handlers still fire but the value is not changed.
    StepValue(key == rtl::ui::VK_UP, KeyPosChange);
  }
}

void TUpDownEdit::Enter() {
  inside_ = true;
  // The IME is off while the focus is inside, so typed digits go straight in.
  edit_->SetImeMode(rtl::ui::TImeMode::imDisable);
}

void TUpDownEdit::Leave() {
  inside_ = false;
  // Parses, checks and rewrites the text. For example, "7.25" at 1 decimal is stored as 7.25 but
  // shown as "7.2", because the text is cut toward zero.
  SetPosition(Position());
  edit_->SetImeMode(rtl::ui::TImeMode::imDontCare);
}

bool TUpDownEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    // The inside_ flag keeps Enter from running again on repeated FocusIn.
    if (event->type() == QEvent::FocusIn && !inside_) Enter();
    if (event->type() == QEvent::FocusOut && inside_) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      QWidget* now = QApplication::focusWidget();
      // Losing the active window or a popup does not count as leaving, nor does the focus moving
      // to a child of this control.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !(now && isAncestorOf(now)))
        Leave();
    }
    // Returning false lets the edit still handle its own focus events.
    return false;
  }
  // The arrow buttons, which take no press while disabled.
  if (rtl::ui::RefusedInput(watched, event)) return false;
  auto* button = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const auto* e = static_cast<QMouseEvent*>(event);
    // The press reaches the button after this filter returns, so the edit gains the focus, and
    // Enter runs, before the step.
    edit_->setFocus(Qt::MouseFocusReason);
    // Positions are in the TUpDown's coordinates, so the lower button's points lie below its half
    // height.
    const QPoint at = button->mapTo(upDown_, e->position().toPoint());
    FireHandler(OnUpDownMouseDown, this, MouseButton(*e), MouseShift(*e), at.x(), at.y());
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const auto* e = static_cast<QMouseEvent*>(event);
    const QPoint at = button->mapTo(upDown_, e->position().toPoint());
    FireHandler(OnUpDownMouseUp, this, MouseButton(*e), MouseShift(*e), at.x(), at.y());
  }
  return false;
}

void TUpDownEdit::resizeEvent(QResizeEvent*) { Layout(); }

void TUpDownEdit::Layout() {
  // The arrows are never wider than the control; the edit gets the rest, which is 0 when the
  // control is narrower.
  const int w = std::min(upDownWidth_, width());
  upDown_->setGeometry(width() - w, 0, w, height());
  edit_->setGeometry(0, 0, width() - w, height());
}

void TUpDownEdit::SetUpDownHeight(int height) { resize(width(), height); }

void TUpDownEdit::SetUpDownWidth(int width) {
  // A negative width is stored as 0.
  upDownWidth_ = std::max(0, width);
  Layout();
}

int TUpDownEdit::EditTop() const { return edit_->y(); }

// The next Layout puts the edit back at the top with the full height.
void TUpDownEdit::SetEditTop(int top) { edit_->move(edit_->x(), top); }

int TUpDownEdit::EditHeight() const { return edit_->height(); }

void TUpDownEdit::SetEditHeight(int height) { edit_->resize(edit_->width(), height); }

TBorderStyle TUpDownEdit::BorderStyle() const {
  return edit_->hasFrame() ? TBorderStyle::bsSingle : TBorderStyle::bsNone;
}

void TUpDownEdit::SetBorderStyle(TBorderStyle style) { edit_->setFrame(style == TBorderStyle::bsSingle); }

void TUpDownEdit::SetColor(rtl::ui::TColor color) {
  color_ = color;
  // Base colours the edit's field and Window the frame, which fills its own background.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(edit_)}) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, rtl::ui::ToQColor(color));
    palette.setColor(QPalette::Window, rtl::ui::ToQColor(color));
    w->setPalette(palette);
  }
}

void TUpDownEdit::SetEnabled(bool enabled) {
  setEnabled(enabled);
  edit_->setEnabled(enabled);
  upDown_->setEnabled(enabled);
}

bool TUpDownEdit::TabStop() const { return edit_->focusPolicy() == Qt::StrongFocus; }

// Without a tab stop, ClickFocus still lets the mouse focus the edit.
void TUpDownEdit::SetTabStop(bool tabStop) { edit_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }
