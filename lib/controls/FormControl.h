// The form placement component: kept on a form, it holds the form's client
// area between a minimum and a maximum and on a grid of steps (so that a
// string grid shows whole rows and columns), rescales those limits when the
// form's font changes, and keeps the form's place, size and window state in
// the registry: read when the form shows, written when it hides.
//
// Registry key: RegRoot\<application>\WinPos\<form name> of
// HKEY_CURRENT_USER, integers "WindowState" (0 normal, 1 minimised, 2
// maximised), "Left" and "Top" (normal forms), "Width" and "Height"
// (normal sizeable forms). Place and size are those of the client area,
// written and read alike: the frame is the window system's and may not be
// known yet when the form shows, so a frame's place would not read back
// where it was written. Placements are fitted to the work area of their
// screen (WindowPlace.h), the frame kept inside where it is known.
//
// On Qt: the component filters the form's events. Show and Hide (those of
// the program, not the window system's) read and write the placement; the
// limits become the form's minimum and maximum size and the steps its size
// increment and base size, so the window system sizes the frame in steps
// while a person drags it. A person's resize is one the window system makes
// to a size neither the program gave the form last nor the window system
// gave in answer: the sizes it reports before the form shows on the screen
// (mapping it) and the first one within kAnswerMs after the program asked
// one are its answer, whatever they are, and it gives that back by itself
// when it restores the form from maximised. A
// person's resize is snapped once it has been quiet for kResizeQuietMs,
// then OnFormResize fires. The size stored is the one the program or a
// person gave, never one the window system chose by itself. A font change
// rescales the limits. The form calls Loaded once its set-up is done.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "lib/controls/HookMessage.h"
#include "platform/ui/Events.h"
#include "platform/ui/FormGeometry.h"

class TStringGrid;

// Where a placement comes from.
enum class TReadState { rsDefault = 0, rsRegistry = 1 };

// A window's place and client size.
struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TBounds&, const TBounds&) = default;
};

// (Sender, the bounds and the window state about to be applied, in and
// out; where they come from).
using TWinPosEvent =
    std::function<void(QWidget* Sender, TBounds& WinBounds, rtl::TWindowState& WindowState, TReadState ReadState)>;

class TFormControl : public TCustomHookMessage {
public:
  // Hooks the form; reads the scroll-bar sizes and the application name;
  // all four limits become the form's client size, and the form's font
  // height is recorded.
  explicit TFormControl(QWidget* form);
  ~TFormControl() override;

  QWidget* Form() const { return form_; }

  // Limits of the client area; a maximum of 0 (or less) means none. At run
  // time the setters store them; the form's window takes them at once.
  int MinClientWidth() const { return minWidth_; }
  int MaxClientWidth() const { return maxWidth_; }
  int MinClientHeight() const { return minHeight_; }
  int MaxClientHeight() const { return maxHeight_; }
  virtual void SetMinClientWidth(int Value);
  virtual void SetMaxClientWidth(int Value);
  virtual void SetMinClientHeight(int Value);
  virtual void SetMaxClientHeight(int Value);
  // The place when none is stored; -1 centres on the screen; below -1 is -1.
  int DefaultLeft() const { return defaultLeft_; }
  int DefaultTop() const { return defaultTop_; }
  virtual void SetDefaultLeft(int Value);
  virtual void SetDefaultTop(int Value);
  // The client height (width) grows in these steps from the minimum; 1 and
  // more. Setting one snaps at once once the form is loaded.
  int StepV() const { return stepV_; }
  int StepH() const { return stepH_; }
  virtual void SetStepV(int Value);
  virtual void SetStepH(int Value);
  // The grid whose scroll bars the steps allow for.
  TStringGrid* StringGrid() const;
  virtual void SetStringGrid(TStringGrid* Value);
  // Keep the placement in the registry.
  bool RegistWinPos = true;

  // The window takes its size limits (Sender the form).
  rtl::ui::TNotifyEvent OnFormResizing;
  // A person's resize ended (Sender the form).
  rtl::ui::TNotifyEvent OnFormResize;
  // The placement about to be applied.
  TWinPosEvent OnWinPosReading;

  // The end of the form's set-up: the component running, the limits scaled
  // to the form's font.
  virtual void Loaded();
  // The limits scaled from the recorded font height to the form's (rounded;
  // a recorded height of 0 makes them -1); with Apply the client size is
  // then clamped to them.
  virtual void ScaleToFont(bool Apply);
  // The client height (width) on the grid of steps from the minimum, plus
  // the grid's horizontal (vertical) scroll bar when it shows one.
  virtual void SnapClientHeight();
  virtual void SnapClientWidth();
  void SnapClientSize();
  // The client size within the limits.
  void ClampClientSize();
  // The placement of Form read from the registry (or the default), fitted
  // to the screen and applied.
  virtual void ReadWinPos(QWidget* Form);
  // The placement of Form written to the registry.
  virtual void WriteWinPos(QWidget* Form);
  // Bounds moved onto the work area of their screen, within a margin of 40
  // pixels.
  virtual void FitToScreen(TBounds& WinBounds);
  void LoadWinPos() { ReadWinPos(form_); }
  void SaveWinPos() { WriteWinPos(form_); }

  // The registry key of the form's placement.
  std::string WinPosKey() const;
  // Whether the limits leave the client size free: a sizeable form.
  bool Sizeable() const;
  // The work area of the screen that holds a point (rtl::ui::WorkArea unless
  // set; tests set it).
  std::function<QRect(const QPoint& At)> WorkArea;
  // A person's resize has begun and not yet been snapped.
  bool UserSizing() const { return userResize_.isActive(); }

  static constexpr int kScreenMargin = 40;
  static constexpr int kResizeQuietMs = 200;
  static constexpr int kAnswerMs = 1000;

protected:
  void HandleMessage(QEvent* Message, bool& Handled) override;

private:
  // OnFormResizing, then the limits and steps handed to the window.
  void ApplySizeLimits();
  // The grid's scroll bar that the height (width) allows for; 0 when none shows.
  int GridScrollHeight() const;
  int GridScrollWidth() const;
  void SetClientSize(int width, int height);
  TBounds Bounds(QWidget* Form) const;
  std::string KeyOf(const QWidget* Form) const;
  void ApplyPlacement(QWidget* Form, const TBounds& bounds, rtl::TWindowState state);
  // A person's resize that has been quiet long enough.
  void EndUserResize();
  // The program gave the normal form a size: the window system's answer is awaited.
  void SizeGiven(const QSize& size);
  // The form shows on the screen: the window system has mapped it.
  bool Exposed() const;
  // The size to store: the one the program or a person gave the form.
  QSize KeptSize(QWidget* Form) const;

  QWidget* form_;
  int minWidth_, maxWidth_, minHeight_, maxHeight_;
  int stepV_ = 1, stepH_ = 1;
  int defaultLeft_ = -1, defaultTop_ = -1;
  QPointer<TStringGrid> grid_;
  int hScrollHeight_ = 0, vScrollWidth_ = 0;
  std::string appName_;
  bool running_ = false;
  bool applying_ = false;
  int fontHeight_;
  QTimer userResize_;
  // Running while the window system's answer to a size the program gave is awaited.
  QTimer answer_;
  // The client size of the normal form as the program or a person gave it
  // last, and as the window system gave it in answer.
  QSize normalSize_, answeredSize_;
};

// MulDiv as the classic routine: number * numerator / denominator rounded
// half away from zero; -1 when the denominator is 0 or the result does not
// fit.
int MulDiv(int number, int numerator, int denominator);
