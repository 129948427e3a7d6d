/*
 * Keeps a form's client size between limits and on a step grid, scales the limits with the font,
 * and reads and writes the window's place in the registry. HandleMessage receives the hooked
 * form's events; Loaded sets running_, after which setters apply limits at once. Resize events are
 * sorted three ways: sizes the program gave, the window system's answer inside the answer_ window,
 * and user drags, which restart userResize_ so EndUserResize snaps only after a quiet spell. Show
 * restores the place and snaps; Hide writes the place.
 */
#include "lib/controls/FormControl.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "lib/controls/EventFiring.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/controls/ExtGrid3.h"
#include "lib/controls/ScrollMetrics.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Application.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowPlace.h"

namespace {

using rtl::TWindowState;

// Cleared before a placement is applied, so geometry is set on the normal window.
constexpr Qt::WindowStates kPlacedStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The classic font height: the characters' pixel height at 96 pixels per inch.
int FontHeight(const QFont& font) {
  // A 10-point font gives qRound(13.33), that is 13.
  return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
}

TWindowState StateOf(const QWidget* form) {
  const Qt::WindowStates state = form->windowState();
  if (state & Qt::WindowMinimized) return TWindowState::wsMinimized;
  // Full screen is kept as maximized.
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

Qt::WindowStates QtState(TWindowState state) {
  switch (state) {
    case TWindowState::wsMinimized:
      return Qt::WindowMinimized;
    case TWindowState::wsMaximized:
      return Qt::WindowMaximized;
    default:
      return Qt::WindowNoState;
  }
}

// A value of another registry type counts as absent.
std::optional<int32_t> ReadInt(const rtl::TRegistry& reg, std::string_view name) {
  if (reg.GetDataType(name) != rtl::TRegDataType::rdInteger) return std::nullopt;
  return reg.ReadInteger(name);
}

// A stored window state; none unless it is one of the three.
std::optional<TWindowState> ReadState(const rtl::TRegistry& reg) {
  const std::optional<int32_t> value = ReadInt(reg, "WindowState");
  // Stored 3 or -1 gives none.
  if (!value || *value < 0 || *value > 2) return std::nullopt;
  return static_cast<TWindowState>(*value);
}

// A stored window size: none unless positive; never more than the work area's.
std::optional<int> ReadSize(const rtl::TRegistry& reg, std::string_view name, int area) {
  const std::optional<int32_t> value = ReadInt(reg, name);
  if (!value || *value <= 0) return std::nullopt;
  // Stored 2000 on a 1280 work area gives 1280; an empty area still allows 1.
  return std::min(*value, std::max(1, area));
}

// A default place along one side of the work area, from its start.
int DefaultPlace(int wanted, int area, int size) {
  // -1 centers: area 1000, size 300 gives 350; wanted 800 gives 700, the farthest place that fits;
  // a size larger than the area gives 0.
  if (wanted == -1) return std::max(0, (area - size) / 2);
  if (wanted >= 0 && wanted <= area - size) return wanted;
  return std::max(0, area - size);
}

// The grids of the form whose editing the placement switches off.
std::vector<QPointer<TStringGrid>> SuspendEditing(QWidget* form) {
  std::vector<QPointer<TStringGrid>> grids;
  for (QWidget* child : form->findChildren<QWidget*>()) {
    auto* grid = dynamic_cast<TStringGrid*>(child);
    // Only grids with editing on are switched off and returned, so only those get it back.
    if (!grid || !grid->Options().Contains(goEditing)) continue;
    grid->SetOptions(grid->Options() - goEditing);
    grids.emplace_back(grid);
  }
  return grids;
}

// The line entry of a multi-line grid announced again.
template <typename TGrid>
bool AnnounceLine(TStringGrid* grid) {
  auto* lines = dynamic_cast<TGrid*>(grid);
  if (!lines) return false;
  FireHandler(lines->OnCRLIn, lines, lines->Col(), lines->Row(), lines->CurLine());
  return true;
}

void ResumeEditing(const std::vector<QPointer<TStringGrid>>& grids, QWidget* form) {
  for (const QPointer<TStringGrid>& grid : grids)
    if (grid) grid->SetOptions(grid->Options() + goEditing);
  QWidget* active = form->focusWidget();
  if (!active) return;
  for (const QPointer<TStringGrid>& grid : grids)
    if (grid && (grid == active || grid->isAncestorOf(active))) {
      // Short-circuits: a TExtGrid3 is tried only when the grid is not a TExtGrid2; only the grid
      // holding focus is announced.
      AnnounceLine<TExtGrid2>(grid) || AnnounceLine<TExtGrid3>(grid);
      return;
    }
}

}  // namespace

// Rounds half away from zero in 64 bits: MulDiv(200,13,12) is 2600/12, 216 rest 8, 16 >= 12, so
// 217; MulDiv(-5,1,2) gives -3. A zero denominator or a result outside int gives -1.
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{number} * numerator;
  int64_t quotient = product / denominator;
  const int64_t remainder = product % denominator;
  if (2 * std::llabs(remainder) >= std::llabs(int64_t{denominator}))
    quotient += (product < 0) != (denominator < 0) ? -1 : 1;
  if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(quotient);
}

// Min and max both start at the form's size, so it is fixed until set otherwise.
TFormControl::TFormControl(QWidget* form)
    : TCustomHookMessage(form),
      form_(form),
      minWidth_(form->width()),
      maxWidth_(form->width()),
      minHeight_(form->height()),
      maxHeight_(form->height()),
      hScrollHeight_(GetScrollBarHeight(form)),
      vScrollWidth_(GetScrollBarWidth(form)),
      appName_(TExtRegistry().AppName),
      fontHeight_(FontHeight(form->font())) {
  WorkArea = [this](const QPoint& at) { return rtl::ui::WorkArea(*form_, at); };
  userResize_.setSingleShot(true);
  userResize_.setInterval(kResizeQuietMs);
  answer_.setSingleShot(true);
  answer_.setInterval(kAnswerMs);
  // The quiet timer ends a user resize through RunHandler.
  QObject::connect(&userResize_, &QTimer::timeout, this, [this] { rtl::ui::RunHandler([this] { EndUserResize(); }); });
  SetHookedControl(form);
}

TFormControl::~TFormControl() = default;

void TFormControl::SetMinClientWidth(int Value) {
  minWidth_ = Value;
  // Before Loaded the value is only stored.
  if (running_) ApplySizeLimits();
}

void TFormControl::SetMaxClientWidth(int Value) {
  maxWidth_ = Value;
  if (running_) ApplySizeLimits();
}

void TFormControl::SetMinClientHeight(int Value) {
  minHeight_ = Value;
  if (running_) ApplySizeLimits();
}

void TFormControl::SetMaxClientHeight(int Value) {
  maxHeight_ = Value;
  if (running_) ApplySizeLimits();
}

// Anything below -1 becomes -1, which centers.
void TFormControl::SetDefaultLeft(int Value) { defaultLeft_ = std::max(-1, Value); }

void TFormControl::SetDefaultTop(int Value) { defaultTop_ = std::max(-1, Value); }

void TFormControl::SetStepV(int Value) {
  // At least 1, so the snap divisions never divide by zero.
  stepV_ = std::max(1, Value);
  if (!running_) return;
  SnapClientHeight();
  ApplySizeLimits();
}

void TFormControl::SetStepH(int Value) {
  stepH_ = std::max(1, Value);
  if (!running_) return;
  SnapClientWidth();
  ApplySizeLimits();
}

TStringGrid* TFormControl::StringGrid() const { return grid_; }

void TFormControl::SetStringGrid(TStringGrid* Value) { grid_ = Value; }

void TFormControl::Loaded() {
  running_ = true;
  normalSize_ = answeredSize_ = form_->size();
  ScaleToFont(false);
}

void TFormControl::ScaleToFont(bool Apply) {
  const int height = FontHeight(form_->font());
  // Font height 12 to 16 turns a 300 minimum into 400; a max of 0 stays 0, no limit.
  if (height == fontHeight_) return;
  minWidth_ = MulDiv(minWidth_, height, fontHeight_);
  maxWidth_ = MulDiv(maxWidth_, height, fontHeight_);
  minHeight_ = MulDiv(minHeight_, height, fontHeight_);
  maxHeight_ = MulDiv(maxHeight_, height, fontHeight_);
  fontHeight_ = height;
  if (Apply) ClampClientSize();
}

int TFormControl::GridScrollHeight() const {
  if (!grid_ || (grid_->ScrollBars() != ssHorizontal && grid_->ScrollBars() != ssBoth)) return 0;
  // Space is kept only when the grid may show the bar and not every scrollable column is visible.
  return grid_->VisibleColCount() < grid_->ColCount() - grid_->FixedCols() ? hScrollHeight_ : 0;
}

int TFormControl::GridScrollWidth() const {
  if (!grid_ || (grid_->ScrollBars() != ssVertical && grid_->ScrollBars() != ssBoth)) return 0;
  return grid_->VisibleRowCount() < grid_->RowCount() - grid_->FixedRows() ? vScrollWidth_ : 0;
}

void TFormControl::SetClientSize(int width, int height) { form_->resize(width, height); }

void TFormControl::SnapClientHeight() {
  const int scroll = GridScrollHeight();
  const int height = form_->height();
  // Rounds to the nearest step above min: min 100, step 20, no scroll bar, height 155 gives 65/20
  // = 3 steps, so 160.
  const int steps = (height + stepV_ / 2 - minHeight_ - scroll) / stepV_;
  const int snapped = steps * stepV_ + scroll + minHeight_;
  if (snapped != height) SetClientSize(form_->width(), snapped);
}

void TFormControl::SnapClientWidth() {
  const int scroll = GridScrollWidth();
  const int width = form_->width();
  const int steps = (width + stepH_ / 2 - minWidth_ - scroll) / stepH_;
  const int snapped = steps * stepH_ + scroll + minWidth_;
  if (snapped != width) SetClientSize(snapped, form_->height());
}

void TFormControl::SnapClientSize() {
  SnapClientHeight();
  SnapClientWidth();
  // Snapping one side changes the visible rows or columns and with them the other side's
  // scroll-bar space, so each side is snapped again.
  SnapClientHeight();
  SnapClientWidth();
}

void TFormControl::ClampClientSize() {
  // A max of 0 or less is no limit, and min wins over max.
  const auto clamp = [](int size, int min, int max) { return size < min ? min : max > 0 && size > max ? max : size; };
  const int width = clamp(form_->width(), minWidth_, maxWidth_);
  const int height = clamp(form_->height(), minHeight_, maxHeight_);
  if (width != form_->width() || height != form_->height()) SetClientSize(width, height);
}

bool TFormControl::Sizeable() const {
  // False only when both sides have a positive max at or below min; then size is neither read nor
  // written.
  return maxWidth_ <= 0 || maxWidth_ > minWidth_ || maxHeight_ <= 0 || maxHeight_ > minHeight_;
}

std::string TFormControl::WinPosKey() const { return KeyOf(form_); }

std::string TFormControl::KeyOf(const QWidget* Form) const {
  return std::string(RegRoot) + "\\" + appName_ + "\\WinPos\\" + rtl::ui::ToCp932(Form->objectName());
}

TBounds TFormControl::Bounds(QWidget* Form) const {
  const QRect client = Form->geometry();
  return {client.x(), client.y(), client.width(), client.height()};
}

void TFormControl::ReadWinPos(QWidget* Form) {
  // Starts from the screen the form is on; a stored position moves it to that position's screen.
  QRect area = WorkArea(Form->geometry().center());
  rtl::TRegistry reg;
  const bool stored = reg.OpenKeyReadOnly(KeyOf(Form));
  std::vector<QPointer<TStringGrid>> suspended;
  TWindowState state = StateOf(Form);
  TReadState from = TReadState::rsDefault;
  TBounds bounds;
  if (stored) {
    // Grid editing stays off while the form is placed and comes back at the end.
    suspended = SuspendEditing(Form);
    Form->setWindowState(Form->windowState() & ~kPlacedStates);
    state = TWindowState::wsNormal;
    const TBounds current = Bounds(Form);
    const std::optional<int32_t> top = ReadInt(reg, "Top"), left = ReadInt(reg, "Left");
    if (top && left) area = WorkArea(QPoint(*left, *top));
    // A form that cannot be sized keeps its size.
    const std::optional<int> width = Sizeable() ? ReadSize(reg, "Width", area.width()) : current.Width;
    const std::optional<int> height = Sizeable() ? ReadSize(reg, "Height", area.height()) : current.Height;
    const std::optional<TWindowState> readState = ReadState(reg);
    // All five values are needed to use the stored place; otherwise the default place is used, yet
    // a valid stored state still applies.
    if (top && left && width && height && readState) {
      bounds = {*left, *top, *width, *height};
      from = TReadState::rsRegistry;
    }
    if (readState) state = *readState;
    reg.CloseKey();
  }
  if (from == TReadState::rsDefault) {
    // The default places are the window's, its frame included.
    area = WorkArea(Form->geometry().center());
    const QMargins frame = rtl::ui::FrameMargins(*Form);
    bounds = Bounds(Form);
    // Area 1920 wide from 0, window 800 with 8-pixel frames: (1920 - 816) / 2 = 552, so left is 0
    // + 8 + 552 = 560.
    bounds.Left = area.left() + frame.left() +
                  DefaultPlace(defaultLeft_, area.width(), bounds.Width + frame.left() + frame.right());
    bounds.Top = area.top() + frame.top() +
                 DefaultPlace(defaultTop_, area.height(), bounds.Height + frame.top() + frame.bottom());
  }
  // The handler may change bounds, state or source before the fit.
  FireHandler(OnWinPosReading, Form, bounds, state, from);
  FitToScreen(bounds);
  ApplyPlacement(Form, bounds, state);
  if (stored) ResumeEditing(suspended, Form);
}

void TFormControl::ApplyPlacement(QWidget* Form, const TBounds& bounds, TWindowState state) {
  Form->setGeometry(bounds.Left, bounds.Top, std::max(0, bounds.Width), std::max(0, bounds.Height));
  // Other state flags are kept; only the placed ones are replaced.
  Form->setWindowState((Form->windowState() & ~kPlacedStates) | QtState(state));
}

// The window with its frame, where the frame is known.
void TFormControl::FitToScreen(TBounds& WinBounds) {
  const QPoint client(WinBounds.Left, WinBounds.Top);
  // Only the position moves; the size is left as it is.
  const QPoint at = rtl::ui::FitToWorkArea(client, QSize(WinBounds.Width, WinBounds.Height),
                                           rtl::ui::FrameMargins(*form_), WorkArea(client), kScreenMargin);
  WinBounds.Left = at.x();
  WinBounds.Top = at.y();
}

void TFormControl::WriteWinPos(QWidget* Form) {
  rtl::TRegistry reg;
  reg.OpenKey(KeyOf(Form), true);
  const TWindowState state = StateOf(Form);
  reg.WriteInteger("WindowState", static_cast<int32_t>(state));
  // A minimized or maximized form keeps the normal place written last.
  if (state != TWindowState::wsNormal) return;
  const TBounds bounds = Bounds(Form);
  reg.WriteInteger("Top", bounds.Top);
  reg.WriteInteger("Left", bounds.Left);
  if (!Sizeable()) return;
  const QSize size = KeptSize(Form);
  reg.WriteInteger("Width", size.width());
  reg.WriteInteger("Height", size.height());
}

QSize TFormControl::KeptSize(QWidget* Form) const {
  // Once running, the controlled form saves its last normal size, not whatever size it has now.
  return Form == form_ && running_ ? normalSize_ : Form->size();
}

void TFormControl::ApplySizeLimits() {
  // Guards against a setter called from OnFormResizing re-entering; the outer call then applies
  // the updated values.
  if (applying_) return;
  applying_ = true;
  FireHandler(OnFormResizing, form_);
  applying_ = false;
  const QSize minimum(std::max(0, minWidth_), std::max(0, minHeight_));
  // Max never falls below min; 0 or less means unlimited.
  const QSize maximum(maxWidth_ > 0 ? std::max(maxWidth_, minimum.width()) : QWIDGETSIZE_MAX,
                      maxHeight_ > 0 ? std::max(maxHeight_, minimum.height()) : QWIDGETSIZE_MAX);
  const QSize increment(stepH_, stepV_);
  // The base includes scroll-bar space, so steps count from the same origin as the snap.
  const QSize base(std::max(0, minWidth_ + GridScrollWidth()), std::max(0, minHeight_ + GridScrollHeight()));
  // Each change is handed to the window system at once: only changes.
  if (form_->minimumSize() != minimum) form_->setMinimumSize(minimum);
  if (form_->maximumSize() != maximum) form_->setMaximumSize(maximum);
  if (form_->sizeIncrement() != increment) form_->setSizeIncrement(increment);
  if (form_->baseSize() != base) form_->setBaseSize(base);
}

void TFormControl::EndUserResize() {
  // Only a visible form in normal state is snapped.
  if (!form_->isVisible() || StateOf(form_) != TWindowState::wsNormal) return;
  SnapClientSize();
  normalSize_ = answeredSize_ = form_->size();
  FireHandler(OnFormResize, form_);
}

void TFormControl::SizeGiven(const QSize& size) {
  normalSize_ = answeredSize_ = size;
  // Starts the window in which the window system's reply to this size is taken as an answer, not a
  // drag.
  if (Exposed()) answer_.start();
}

bool TFormControl::Exposed() const {
  const QWindow* window = form_->windowHandle();
  return form_->isVisible() && window && window->isExposed();
}

void TFormControl::HandleMessage(QEvent* Message, bool& Handled) {
  Handled = false;
  switch (Message->type()) {
    case QEvent::Resize: {
      // Ignored before Loaded and outside normal state.
      if (!running_ || StateOf(form_) != TWindowState::wsNormal) return;
      const QSize size = static_cast<QResizeEvent*>(Message)->size();
      if (!Message->spontaneous()) {
        SizeGiven(size);
      } else if (answer_.isActive() || !Exposed()) {
        answer_.stop();
        answeredSize_ = size;
      } else if (form_->isVisible() && size != normalSize_ && size != answeredSize_) {
        userResize_.start();
      }
      return;
    }
    case QEvent::FontChange:
      if (!running_) return;
      // Limits are rescaled and the size clamped, then handed to the window.
      ScaleToFont(true);
      ApplySizeLimits();
      return;
    case QEvent::Show:
      // A spontaneous show, such as a restore, is not placed again.
      if (Message->spontaneous()) return;
      if (running_) ApplySizeLimits();
      if (RegistWinPos) ReadWinPos(form_);
      SnapClientSize();
      SizeGiven(form_->size());
      return;
    case QEvent::Hide:
      // Only a hide by the program writes the place.
      if (!Message->spontaneous() && RegistWinPos) WriteWinPos(form_);
      return;
    default:
      return;
  }
}
