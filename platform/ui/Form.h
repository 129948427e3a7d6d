// The dialog base: a QDialog with the classic form contract, and a
// FormWindow of the desktop (TApplicationEx::HookForm works on it).
//
// ShowModal shows the form modally and returns its modal result (the
// classic numbers: 1 OK or save, 2 cancel, 3 abort, 4 retry or restore the
// defaults, 5 ignore, 6 yes, 7 no). Setting ModalResult to a value other
// than 0 while it runs ends it once the event being handled is done, so a
// click handler may set it back to 0; ending asks OnCloseQuery, which may
// refuse, then OnClose, which may keep the form with caNone. A button given
// a modal result sets the form's before its own click handlers run. Escape
// and the window's close button give 2. QDialog's result() is the modal
// result, and finished() tells it when ShowModal ends, so code that knows
// the form only as a QDialog sees how it ended.
//
// The focused control is always drawn as focused. A form that shows orders
// its Tab order by its containers (OrderTabChain): Tab goes through each
// tab page, panel and group before it leaves it.
//
// Sizes and positions are the classic pixels at 96 pixels per inch (Qt's
// device-independent pixels, scaled on dense screens); the form's font is
// FormFont().
#pragma once

#include <functional>
#include <string>

#include <QDialog>

#include "platform/desktop/Screen.h"

class QAbstractButton;
class QEventLoop;

namespace rtl::ui {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(QWidget* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(QWidget* Sender, bool& CanClose)>;

class TForm : public QDialog, public virtual desktop::FormWindow {
public:
  // Throws ESettingsError without a QApplication.
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  // Throws ESettingsError without a QApplication; never waits without one.
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  // Ends the form: modal, with ModalResult 2.
  void Close();

  // The caption (CP932); it follows the name while the two are the same.
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  std::string Name() const;
  void SetName(const std::string& name);

  // The control that has (or gets, when the form shows) the focus. A form
  // that shows without one that can take it gives the focus to its first
  // grid in the Tab order, else to its first control other than a tab row.
  QWidget* ActiveControl() const { return focusWidget(); }
  void SetActiveControl(QWidget* control);
  void ClearActiveControl();

  std::function<void(QWidget* Sender)> OnShow;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;
  void reject() override;
  // Tab and Shift+Tab, with the radio buttons' Tab stops set first.
  bool focusNextPrevChild(bool next) override;

private:
  // OnCloseQuery and OnClose: whether the form may end.
  bool CloseModal();
  // The control a form that shows gives the focus to (see ActiveControl);
  // null when none takes it.
  QWidget* FirstControl() const;
  // A form of fixed size offers no maximise (or minimise) button: its frame
  // has only the title, the system menu and the close button. Set before
  // the form shows, as the window manager reads it when the form maps.
  void OfferOnlyWhatTheSizeAllows();

  int modalResult_ = 0;
  QEventLoop* loop_ = nullptr;
};

// Radio buttons that uncheck one another (auto-exclusive ones of one parent,
// or an exclusive button group) are one Tab stop in window: the checked
// button, or the first when none is. Tab never lands on a button that one
// Space would switch. Qt gives the stop to whichever button last had the
// focus, so the dialogs set them before the focus moves by Tab.
void SetRadioTabStops(QWidget* window);

// Gives a button a modal result: a click sets its form's ModalResult.
void SetModalResult(QAbstractButton* button, int result);
int ModalResultOf(const QAbstractButton* button);

}  // namespace rtl::ui
