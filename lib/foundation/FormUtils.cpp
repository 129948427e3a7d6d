/*
 * Keeps process-wide cursor and busy counters, and a TApplicationEx that lets a library's form
 * stand in for the host application's window. HookForm takes over at once when the form is already
 * active. Otherwise it chains a handler onto the screen's active-form change; that handler takes
 * over once the form becomes active and then puts the previous handler back. UnhookForm reverses
 * whatever of this happened, using tookOver_ and handlerChained_ to know which steps to undo.
 */
#include "lib/foundation/FormUtils.h"

#include <algorithm>
#include <string>

#include "platform/desktop/Application.h"

using rtl::desktop::Application;
using rtl::desktop::Screen;
using rtl::desktop::WindowCommand;

namespace {

// Cursor numbers handed out by AddCursor start at 256 and only grow.
int nextCursor = 256;
int busyCount = 0;

}  // namespace

bool FormExists(const FormWindow* form) {
  const auto& forms = Screen::Instance().Forms;
  return form && std::find(forms.begin(), forms.end(), form) != forms.end();
}

int AddCursor(std::string_view resourceName) {
  int index = nextCursor++;
  Screen::Instance().AddCursor(index, std::string(resourceName));
  return index;
}

void BeginBusy() {
  ++busyCount;
  Screen::Instance().SetCursor(rtl::desktop::crHourGlass);
}

void EndBusy() {
  // Extra EndBusy calls never push the count below zero. The default cursor returns when the count
  // reaches zero or was already zero.
  if (busyCount > 0 && --busyCount > 0) return;
  Screen::Instance().SetCursor(rtl::desktop::crDefault);
}

void TApplicationEx::BeginChildWait() {
  if (ChildWaiting) return;
  ChildWaiting = true;
  Application& app = Application::Instance();
  app.Minimize();
  // The hook returns true for every command it is given until EndChildWait removes it.
  app.MainWindowHook = [](WindowCommand) { return true; };
}

void TApplicationEx::EndChildWait() {
  Application& app = Application::Instance();
  app.MainWindowHook = nullptr;
  app.Restore();
  app.BringToFront();
  ChildWaiting = false;
}

void TApplicationEx::TakeOver(FormWindow* form) {
  Application& app = Application::Instance();
  // The old handle is saved so that UnhookForm can give the window role back.
  SavedAppHandle = app.Handle;
  app.Handle = form->Handle;
  tookOver_ = true;
  if (!form->HasMainMenu) {
    form->HasMainMenu = true;
    CreatedMenu = true;
  }
}

void TApplicationEx::HookForm(FormWindow* form) {
  if (!Application::Instance().InsideLibrary || !form) return;
  HookedForm = form;
  Screen& screen = Screen::Instance();
  if (screen.ActiveForm() == form) {
    TakeOver(form);
    return;
  }
  SavedActiveFormChange = screen.OnActiveFormChange;
  handlerChained_ = true;
  screen.OnActiveFormChange = [this, form] {
    // Restoring the previous handler destroys this closure: only locals are
    // used after it.
    TApplicationEx* self = this;
    FormWindow* target = form;
    std::function<void()> previous = SavedActiveFormChange;
    if (Screen::Instance().ActiveForm() == target) {
      self->handlerChained_ = false;
      Screen::Instance().OnActiveFormChange = previous;
      self->TakeOver(target);
    }
    // The previous handler still runs for this change, whether or not the form took over.
    if (previous) previous();
  };
}

void TApplicationEx::UnhookForm() {
  if (!HookedForm) return;
  if (tookOver_) Application::Instance().Handle = SavedAppHandle;
  if (handlerChained_) Screen::Instance().OnActiveFormChange = SavedActiveFormChange;
  // The menu is removed only when this code added it and the form still exists.
  if (CreatedMenu && FormExists(HookedForm)) HookedForm->HasMainMenu = false;
  HookedForm = nullptr;
  CreatedMenu = false;
  SavedAppHandle = 0;
  SavedActiveFormChange = nullptr;
  handlerChained_ = false;
  tookOver_ = false;
}

TApplicationEx& ApplicationEx() {
  static TApplicationEx application;
  return application;
}
