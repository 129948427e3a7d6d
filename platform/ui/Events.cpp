/*
 * Turns Qt's events and signals into the classic handlers of a control. A TControlEvents object, a
 * child of its control, filters the control's events (and a scroll area's viewport events) and
 * hooks its signals. Each handler runs through Fire. Entering and leaving controls is tracked per
 * window by one TWindowFocus, a child of the window. It is driven by the control's own FocusIn and
 * FocusOut events and, for containers, by QApplication::focusChanged. Key and input-method events
 * that a handler changed are rebuilt and sent again past the filter. TPressGuard eats the press
 * whose focus move an exit handler turned away.
 */
#include "platform/ui/Events.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <vector>

#include "platform/desktop/Screen.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"

namespace rtl::ui {

namespace {

// A handler of a control, run the classic way.
template <typename THandler, typename... TArgs>
void Fire(const THandler& handler, TArgs&&... args) {
  // An unset std::function is skipped, so a control with events but no handler for this one fires
  // nothing.
  if (!handler) return;
  // The copy is what runs, so a handler that assigns or clears its own member does not destroy the
  // callable while it is executing.
  const THandler copy = handler;  // the handler may replace itself
  RunHandler([&] { copy(std::forward<TArgs>(args)...); });
}

// The member pointer picks the handler. A control without a TControlEvents fires nothing, and none
// is made here.
void FireNotify(QWidget* control, TNotifyEvent TControlEvents::*which) {
  if (TControlEvents* events = FindEvents(control)) Fire(events->*which, control);
}

// The controls with events from the window down to the focus widget,
// outermost first.
std::vector<QWidget*> ControlsAround(QWidget* focus) {
  // The walk stops below the window, so the window itself is never in the chain. For window >
  // panel (with events) > edit (with events), the chain is [panel, edit].
  std::vector<QWidget*> chain;
  for (QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget())
    if (FindEvents(w)) chain.insert(chain.begin(), w);
  return chain;
}

// Eats the mouse press that is on its way to a widget, until the event
// loop next runs: the press whose focus move an exit handler refused.
class TPressGuard : public QObject {
public:
  using QObject::QObject;

  // The filter sits on the application, so it sees the press whichever object it is sent to.
  void Arm(QWidget* target) {
    target_ = target;
    qApp->installEventFilter(this);
    // The zero-delay timer disarms on the next pass of the event loop, so a press that has not
    // arrived by then is left alone.
    QTimer::singleShot(0, this, [this] { Disarm(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only presses and double clicks aimed at the target or one of its descendants are eaten.
    // Releases and moves pass.
    if (!target_ || !widget || (widget != target_ && !target_->isAncestorOf(widget))) return false;
    // Disarming before eating means exactly one press is swallowed.
    Disarm();
    return true;
  }

private:
  void Disarm() {
    qApp->removeEventFilter(this);
    target_ = nullptr;
  }

  // A QPointer reads null once the target is deleted, and then nothing is eaten.
  QPointer<QWidget> target_;
};

// Which controls of one window are entered, kept in line with the focus.
class TWindowFocus : public QObject {
public:
  // There is at most one per window, found among the window's children and owned by the window
  // once made.
  static TWindowFocus& Of(QWidget* window) {
    for (QObject* child : window->children())
      if (auto* state = dynamic_cast<TWindowFocus*>(child)) return *state;
    return *new TWindowFocus(window);
  }

  // Exits the entered controls the focus has left and enters those it is
  // in now; reason is how the focus moved. The focus is the window's own
  // (the widget that has it, or gets it when the window is active again),
  // so a message box taking the focus for a while moves nothing here.
  void Follow(Qt::FocusReason reason) {
    // Handlers that move the focus cause nested FocusIn/FocusOut and focusChanged calls. Those
    // return here, and the running loop picks up the new focus on its next step instead.
    if (busy_) return;
    busy_ = true;
    // The widget the move was headed for, kept to see afterwards whether an exit handler sent the
    // focus elsewhere.
    const QPointer<QWidget> target = window_->focusWidget();
    // Handlers that keep moving the focus end after a bounded number of steps.
    for (int step = 0; step < 64; ++step) {
      // Controls deleted since the last step drop out without firing OnExit.
      std::erase_if(entered_, [](const QPointer<QWidget>& w) { return w.isNull(); });
      QWidget* focus = window_->focusWidget();
      if (!focus) break;
      const std::vector<QWidget*> around = ControlsAround(focus);
      // The shared outer part stays entered. With entered [panel, editA] and around [panel,
      // editB], common is 1. One step exits editA, the next enters editB.
      size_t common = 0;
      while (common < entered_.size() && common < around.size() && entered_[common] == around[common]) ++common;
      if (common < entered_.size()) {
        // Only the innermost entered control exits per step, so exits run innermost first.
        const QPointer<QWidget> leaving = entered_.back();
        FireNotify(leaving, &TControlEvents::OnExit);
        QWidget* now = window_->focusWidget();
        // The press that moved the focus does not act when an exit handler
        // sent the focus elsewhere.
        if (reason == Qt::MouseFocusReason && target && now && target != now) guard_.Arm(target);
        // The exit handler kept the focus in or under the leaving control. The move ends with it
        // still entered and nothing new entered.
        if (leaving && now && (now == leaving || leaving->isAncestorOf(now))) break;
        // Checked before popping because the window's Hide filter may have emptied the list while
        // the handler ran.
        if (!entered_.empty() && entered_.back() == leaving) entered_.pop_back();
        continue;
      }
      // Everything around the focus is entered, so the window is in line with the focus.
      if (common == around.size()) break;
      // Recorded before OnEnter fires, so a focus move made by that handler is seen on the next
      // step as leaving this control.
      entered_.emplace_back(around[common]);
      FireNotify(around[common], &TControlEvents::OnEnter);
    }
    busy_ = false;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Forgetting all entered controls on hide makes a window shown again enter its focused control
    // again. The filter never eats the event.
    if (watched == window_ && event->type() == QEvent::Hide) entered_.clear();
    return false;
  }

private:
  // guard_ is a child of this object, and the Hide filter is installed on the window.
  explicit TWindowFocus(QWidget* window) : QObject(window), window_(window), guard_(this) {
    window->installEventFilter(this);
  }

  QWidget* window_;
  // Outermost first; always a prefix of ControlsAround of the last followed focus.
  std::vector<QPointer<QWidget>> entered_;
  bool busy_ = false;
  TPressGuard guard_;
};

void FollowFocus(QWidget* widget, Qt::FocusReason reason) {
  // A null widget is ignored. The state is that of the widget's top-level window.
  if (widget) TWindowFocus::Of(widget->window()).Follow(reason);
}

bool IsFocusTab(const QKeyEvent& e) {
  // Shift+Tab arrives as Key_Backtab. Ctrl or Alt with Tab is a key for the control, not a focus
  // move.
  return (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) &&
         !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool HasPrintable(const QString& text) {
  for (QChar c : text)
    if (c.isPrint()) return true;
  return false;
}

TMouseButton ButtonOf(Qt::MouseButton button) {
  // Any other button counts as the left one.
  if (button == Qt::RightButton) return TMouseButton::mbRight;
  if (button == Qt::MiddleButton) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

}  // namespace

TControlEvents::TControlEvents(QWidget* control) : QObject(control) {
  control->installEventFilter(this);
  // The viewport receives a scroll area's mouse events, so it is filtered too, giving positions in
  // its pixels.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) area->viewport()->installEventFilter(this);
  ConnectSignals(control);
  // A container gets no FocusIn or FocusOut when a widget inside it takes or loses the focus, so
  // it follows focusChanged. A call with the window already in line with the focus fires nothing.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // A container follows the focus of the widgets inside it.
    QWidget* control = Control();
    if (old && control->isAncestorOf(old)) FollowFocus(old, Qt::OtherFocusReason);
    if (now && control->isAncestorOf(now)) FollowFocus(now, Qt::OtherFocusReason);
  });
}

// The parent is always the control given to the constructor.
QWidget* TControlEvents::Control() const { return static_cast<QWidget*>(parent()); }

void TControlEvents::ConnectSignals(QWidget* control) {
  const auto notify = [this](TNotifyEvent TControlEvents::*which) {
    return [this, which] { Fire(this->*which, Control()); };
  };
  // QRadioButton and QCheckBox are QAbstractButtons, so they are tested before the general button
  // branch.
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    connect(edit, &QLineEdit::textChanged, this, notify(&TControlEvents::OnChange));
  } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    connect(radio, &QRadioButton::toggled, this, [this](bool on) {
      // Only the button becoming checked fires, not the one of its group that becomes unchecked.
      if (on) Fire(OnClick, Control());
    });
  } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
    // toggled fires both ways, so every change of the checked state clicks.
    connect(check, &QCheckBox::toggled, this, notify(&TControlEvents::OnClick));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    connect(button, &QAbstractButton::clicked, this, [this, button] {
      // A result of 0 means the button carries none. The form's result is set before OnClick runs,
      // and the handler still runs before the modal loop returns.
      if (const int result = ModalResultOf(button))
        if (auto* form = dynamic_cast<TForm*>(button->window())) form->SetModalResult(result);
      Fire(OnClick, Control());
    });
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    connect(combo, &QComboBox::activated, this, [this] {
      Fire(OnClick, Control());
      Fire(OnChange, Control());
    });
    connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
      // isModified is set only by a person's typing, so text set from code fires nothing. A choice
      // from the list comes through activated.
      if (combo->lineEdit() && combo->lineEdit()->isModified()) Fire(OnChange, Control());
    });
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
    connect(slider, &QAbstractSlider::valueChanged, this, notify(&TControlEvents::OnChange));
  }
}

bool TControlEvents::eventFilter(QObject* watched, QEvent* event) {
  // An event being resent goes straight through. An event Qt refuses on a disabled widget fires
  // nothing.
  if (resending_ || RefusedInput(watched, event)) return false;
  QWidget* control = Control();
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // Focus events of the viewport are ignored; only the control's own move the window's focus
      // state.
      if (watched == control) FollowFocus(control, static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::KeyPress:
      // Key events that Qt propagates up from a focused child reach this filter too. They are not
      // handled as the container's keys.
      return control->hasFocus() && KeyPress(control, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return control->hasFocus() && KeyRelease(control, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
      return InputMethod(control, static_cast<QInputMethodEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return Mouse(control, watched, static_cast<QMouseEvent*>(event));
    default:
      return false;
  }
}

QString TControlEvents::FilterCharacters(QWidget* control, const QString& text) {
  QString kept;
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate pair is taken as one character; an unpaired surrogate goes alone.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    i += length;
    std::optional<std::string> key = ExactCp932(character);
    // A character with no CP932 form is dropped with a beep, and OnKeyPress never sees it.
    if (!key) {
      desktop::Screen::Instance().Beep();
      continue;
    }
    Fire(OnKeyPress, control, *key);
    // A handler swallows the character by leaving it empty or as the single byte 0. Otherwise its
    // possibly changed CP932 form is kept.
    if (!key->empty() && *key != std::string(1, '\0')) kept += ToQString(*key);
  }
  return kept;
}

void TControlEvents::Resend(QWidget* control, QEvent& event) {
  // sendEvent delivers synchronously, so the flag covers exactly this delivery and is cleared once
  // it returns.
  resending_ = true;
  QCoreApplication::sendEvent(control, &event);
  resending_ = false;
}

bool TControlEvents::KeyPress(QWidget* control, QKeyEvent* e) {
  const bool tab = IsFocusTab(*e);
  // Without WantTabs, Tab is left to Qt, which moves the focus along its chain.
  if (tab && !WantTabs) return false;
  // A handler may delete the control, so each later step checks whether it still exists.
  const QPointer<QWidget> alive = control;
  const uint16_t original = VirtualKey(*e);
  uint16_t key = original;
  if (key) Fire(OnKeyDown, control, key, ShiftState(e->modifiers()));
  QString text = e->text();
  if (alive && OnKeyPress && !text.isEmpty()) text = FilterCharacters(control, text);
  if (!alive) return true;
  // Nothing changed: the original event goes on to the control untouched.
  if (key == original && text == e->text() && !tab) return false;
  // Accepted so the key is not propagated to the parent widgets.
  e->accept();
  // Tab with WantTabs ends here after the handlers, so Qt never moves the focus with it.
  if (tab) return true;
  if (key == 0) {
    // The key does nothing; a printable character of it still goes in.
    if (!HasPrintable(text)) return true;
    // Key_unknown carries the printable text in with no key action. For example, a swallowed Enter
    // with text "\r" sends nothing, and a swallowed "a" still types "a".
    QKeyEvent typed(e->type(), Qt::Key_unknown, e->modifiers(), text, e->isAutoRepeat(), e->count());
    Resend(control, typed);
    return true;
  }
  // A key the handler replaced is sent as its Qt key (QtKey), with the filtered text.
  QKeyEvent changed(e->type(), key == original ? e->key() : QtKey(key), e->modifiers(), text, e->isAutoRepeat(),
                    e->count());
  Resend(control, changed);
  return true;
}

bool TControlEvents::KeyRelease(QWidget* control, QKeyEvent* e) {
  if (IsFocusTab(*e) && !WantTabs) return false;
  uint16_t key = VirtualKey(*e);
  if (!key || !OnKeyUp) return false;
  Fire(OnKeyUp, control, key, ShiftState(e->modifiers()));
  // Reached only with a non-zero key, so this is true only when OnKeyUp set the key to 0 and
  // swallowed the release.
  return key == 0;
}

bool TControlEvents::InputMethod(QWidget* control, QInputMethodEvent* e) {
  if (!OnKeyPress || e->commitString().isEmpty()) return false;
  const QPointer<QWidget> alive = control;
  const QString commit = FilterCharacters(control, e->commitString());
  if (!alive) return true;
  // Every committed character survived unchanged, so the original event goes through.
  if (commit == e->commitString()) return false;
  // The preedit, its attributes and the replacement range are kept, and only the commit text is
  // replaced.
  QInputMethodEvent changed(e->preeditString(), e->attributes());
  changed.setCommitString(commit, e->replacementStart(), e->replacementLength());
  Resend(control, changed);
  e->accept();
  return true;
}

bool TControlEvents::Mouse(QWidget* control, QObject* receiver, QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  const bool left = e->button() == Qt::LeftButton;
  const TMouseButton button = ButtonOf(e->button());
  TShiftState shift = ShiftState(e->modifiers(), e->buttons());
  switch (e->type()) {
    case QEvent::MouseMove:
      Fire(OnMouseMove, control, shift, at.x(), at.y());
      break;
    case QEvent::MouseButtonDblClick:
      shift |= ssDouble;
      if (left) Fire(OnDblClick, control);
      Fire(OnMouseDown, control, button, shift, at.x(), at.y());
      break;
    case QEvent::MouseButtonPress:
      // Remembered for the release, which clicks only when the press was on this control.
      if (left) pressed_ = true;
      Fire(OnMouseDown, control, button, shift, at.x(), at.y());
      break;
    default: {
      // Buttons and combo boxes click through their signals.
      const bool click = left && pressed_ && !qobject_cast<QAbstractButton*>(control) &&
                         !qobject_cast<QComboBox*>(control) && static_cast<QWidget*>(receiver)->rect().contains(at);
      if (left) pressed_ = false;
      const QPointer<QWidget> alive = control;
      // OnClick may delete the control, in which case OnMouseUp is skipped.
      if (click) Fire(OnClick, control);
      if (alive) Fire(OnMouseUp, control, button, shift, at.x(), at.y());
    }
  }
  // Mouse events are never eaten, so the widget still handles them after the handlers.
  return false;
}

TControlEvents& Events(QWidget* control) {
  if (TControlEvents* events = FindEvents(control)) return *events;
  // Checked before creating, so a missing QApplication fails here and leaves no half-made object
  // behind.
  RequireApplication();
  return *new TControlEvents(control);
}

TControlEvents* FindEvents(const QWidget* control) {
  if (!control) return nullptr;
  // The first TControlEvents among the control's children; Events makes at most one per control.
  for (QObject* child : control->children())
    if (auto* events = dynamic_cast<TControlEvents*>(child)) return events;
  return nullptr;
}

bool RefusedInput(const QObject* receiver, const QEvent* event) {
  // Enabled widgets and objects that are not widgets are never refused.
  if (!receiver || !receiver->isWidgetType() || static_cast<const QWidget*>(receiver)->isEnabled()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
  }
}

QWidget* SelectNext(QWidget* current, bool forward, bool checkTabStop) {
  if (!current) return nullptr;
  QWidget* window = current->window();
  // StrongFocus contains both the TabFocus and ClickFocus bits. A widget with ClickFocus alone is
  // skipped with checkTabStop and taken without it.
  const Qt::FocusPolicy wanted = checkTabStop ? Qt::TabFocus : Qt::ClickFocus;
  // The chain is circular; coming back to current means no widget qualified.
  for (QWidget* w = forward ? current->nextInFocusChain() : current->previousInFocusChain(); w && w != current;
       w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
    // Widgets of other windows, the window itself and widgets that pass their focus to a proxy are
    // skipped.
    if (w->window() != window || w == window || w->focusProxy()) continue;
    if ((w->focusPolicy() & wanted) != wanted || !w->isVisibleTo(window) || !w->isEnabled()) continue;
    w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return w;
  }
  return nullptr;
}

}  // namespace rtl::ui
