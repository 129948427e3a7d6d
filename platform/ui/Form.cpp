/*
 * Classic forms are built on QDialog. ShowModal runs a nested QEventLoop until a non-zero modal
 * result arrives, whether set by a button carrying one, by done or reject, or by Close, and
 * OnCloseQuery and OnClose then agree to close. A form is listed in Screen's Forms while shown and
 * made the active form when it shows or becomes the active window. It is unlisted on hide and on
 * destruction. Showing sets the radio buttons' tab stops, orders the tab chain and moves the focus
 * to the first control when none usable has it.
 */
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Events.h"
#include "platform/ui/Font.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/Text.h"

namespace rtl::ui {

namespace {

using desktop::Screen;

constexpr const char* kModalResultProperty = "lqnModalResult";

// Each form gets the next number, starting at 1.
int nextHandle = 1;

void Unlist(desktop::FormWindow* form) {
  Screen& screen = Screen::Instance();
  std::erase(screen.Forms, form);
  if (screen.ActiveForm() == form) screen.SetActiveForm(nullptr);
}

}  // namespace

TForm::TForm(QWidget* parent) : QDialog(CheckedParent(parent)) {
  Handle = nextHandle++;
  setFont(FormFont());
}

TForm::~TForm() { Unlist(this); }

int TForm::ShowModal() {
  RequireApplication();
  // Clears a result left from an earlier showing, so the loop below starts.
  SetModalResult(0);
  setWindowModality(Qt::ApplicationModal);
  OfferOnlyWhatTheSizeAllows();
  show();
  QEventLoop loop;
  loop_ = &loop;
  while (true) {
    // A result set before the loop runs, for example by OnShow, skips the loop and goes straight
    // to CloseModal.
    if (modalResult_ == 0 && loop.exec(QEventLoop::DialogExec) != 0) {
      modalResult_ = 2;  // the application is quitting
      break;
    }
    // When OnCloseQuery or OnClose refuses, the result is cleared and the loop runs again.
    if (modalResult_ != 0 && CloseModal()) break;
    SetModalResult(0);
  }
  loop_ = nullptr;
  hide();
  emit finished(modalResult_);
  return modalResult_;
}

void TForm::OfferOnlyWhatTheSizeAllows() {
  // Equal minimum and maximum sizes mean the form cannot be resized, so it keeps only a title,
  // system menu and close button.
  const bool fixed = minimumSize() == maximumSize();
  const Qt::WindowFlags frame = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint;
  const Qt::WindowFlags flags = windowFlags();
  const Qt::WindowFlags wanted = fixed ? (flags & ~Qt::WindowMinMaxButtonsHint) | frame : flags;
  if (wanted == flags) return;
  // New flags make the window anew, which would take its place for the
  // frame's: the client area stays where it was placed.
  const QRect client = geometry();
  setWindowFlags(wanted);
  setGeometry(client);
}

void TForm::SetModalResult(int result) {
  modalResult_ = result;
  setResult(result);
  // exit(0) makes the loop's exec return 0 to ShowModal, which then asks the close handlers.
  if (result != 0 && loop_) loop_->exit(0);
}

void TForm::Close() {
  // Inside ShowModal, the loop runs the close handlers. Outside it, they run here and the form
  // hides only when they agree.
  if (loop_) SetModalResult(2);
  else if (CloseModal()) hide();
}

bool TForm::CloseModal() {
  bool canClose = true;
  // Both default to closing. Only canClose set to false, or an action of caNone, keeps the form
  // open.
  if (OnCloseQuery) RunHandler([&] { OnCloseQuery(this, canClose); });
  if (!canClose) return false;
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) RunHandler([&] { OnClose(this, action); });
  return action != TCloseAction::caNone;
}

std::string TForm::Caption() const { return ToCp932(windowTitle()); }

void TForm::SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

std::string TForm::Name() const { return ToCp932(objectName()); }

void TForm::SetName(const std::string& name) {
  // The caption follows the name only while it still equals the current name.
  if (Caption() == Name()) SetCaption(name);
  setObjectName(ToQString(name));
}

void TForm::SetActiveControl(QWidget* control) {
  if (control) control->setFocus(Qt::OtherFocusReason);
}

void TForm::ClearActiveControl() {
  if (QWidget* control = focusWidget()) control->clearFocus();
}

bool TForm::focusNextPrevChild(bool next) {
  // The Tab stops are refreshed first, so Tab lands only on the checked radio button of each
  // group.
  SetRadioTabStops(window());
  return QDialog::focusNextPrevChild(next);
}

void TForm::showEvent(QShowEvent* event) {
  SetRadioTabStops(this);
  // The focused control is drawn as focused from the start, not only once
  // Tab has been pressed: the forms are filled from the keyboard.
  setAttribute(Qt::WA_KeyboardFocusChange);
  QDialog::showEvent(event);
  Screen& screen = Screen::Instance();
  if (std::find(screen.Forms.begin(), screen.Forms.end(), this) == screen.Forms.end()) screen.Forms.push_back(this);
  if (OnShow) RunHandler([&] { OnShow(this); });
  // The chain is ordered after OnShow, so controls that handler adds or changes are included.
  OrderTabChain(this);
  const QWidget* focus = focusWidget();
  // A tab bar never keeps the first focus, and neither does a focused control that is hidden or
  // disabled.
  if (!focus || !focus->isVisibleTo(this) || !focus->isEnabled() || qobject_cast<const QTabBar*>(focus))
    if (QWidget* first = FirstControl()) first->setFocus(Qt::TabFocusReason);
  screen.SetActiveForm(this);
}

QWidget* TForm::FirstControl() const {
  QWidget* first = nullptr;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w) || w->window() != this || !w->isVisibleTo(this) || !w->isEnabled() ||
        !(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QTabBar*>(w))
      continue;
    // A table view anywhere in the chain is preferred over every earlier control.
    if (qobject_cast<QTableView*>(w)) return w;
    if (!first) first = w;
  }
  return first;
}

void TForm::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  Unlist(this);
}

void TForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && Screen::Instance().ActiveForm() != this)
    Screen::Instance().SetActiveForm(this);
}

void TForm::closeEvent(QCloseEvent* event) {
  // Qt's close is ignored, so the close handlers decide through Close.
  event->ignore();
  Close();
}

// Rejected becomes 2; accept passes 1 through.
void TForm::done(int result) { SetModalResult(result == QDialog::Rejected ? 2 : result); }

void TForm::reject() { SetModalResult(2); }

void SetRadioTabStops(QWidget* window) {
  std::map<const QObject*, std::vector<QRadioButton*>> sets;
  for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
    const QButtonGroup* group = button->group();
    // Buttons of a non-exclusive group, and ungrouped buttons without auto-exclusivity, belong to
    // no set and keep their policy.
    if (group && group->exclusive()) sets[group].push_back(button);
    else if (!group && button->autoExclusive()) sets[button->parentWidget()].push_back(button);
  }
  for (const auto& [owner, buttons] : sets) {
    const auto checked = std::ranges::find_if(buttons, [](QRadioButton* b) { return b->isChecked(); });
    // The checked button, else the first found, is the set's only Tab stop.
    const QRadioButton* stop = checked != buttons.end() ? *checked : buttons.front();
    for (QRadioButton* button : buttons) {
      const Qt::FocusPolicy policy = button->focusPolicy();
      button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                            : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
  }
}

void SetModalResult(QAbstractButton* button, int result) {
  button->setProperty(kModalResultProperty, result);
  // Creating the events hooks the button's clicked signal, which hands the result to its form.
  Events(button);
}

// Without the property, toInt gives 0, which means no result.
int ModalResultOf(const QAbstractButton* button) { return button->property(kModalResultProperty).toInt(); }

}  // namespace rtl::ui
