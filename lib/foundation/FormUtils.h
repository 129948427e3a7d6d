// Application-level routines for forms shown from inside a library: the
// application object's stand-in, cursors and the busy state.
#pragma once

#include <functional>
#include <string_view>

#include "platform/desktop/Screen.h"

using rtl::desktop::FormWindow;

// The form is among the screen's forms.
bool FormExists(const FormWindow* form);

// Registers the named cursor under the next cursor number (256, 257, ...) and
// returns that number.
int AddCursor(std::string_view resourceName);

// The hourglass while at least one BeginBusy is not yet ended.
void BeginBusy();
void EndBusy();

// Lets a form shown from inside a library act as the application's main
// window, and keeps the host quiet while a started program runs.
class TApplicationEx {
public:
  // Minimises the application; its main window swallows close, query-open
  // and restore commands until EndChildWait. Only the first call counts.
  void BeginChildWait();
  void EndChildWait();

  // Makes the form the application's window once it is (or becomes) the
  // screen's active form, with a main menu when it has none.
  void HookForm(FormWindow* form);
  // Undoes HookForm.
  void UnhookForm();

  bool ChildWaiting = false;
  FormWindow* HookedForm = nullptr;
  bool CreatedMenu = false;
  int SavedAppHandle = 0;
  std::function<void()> SavedActiveFormChange;

private:
  void TakeOver(FormWindow* form);
  bool handlerChained_ = false;
  bool tookOver_ = false;
};

// The process-wide TApplicationEx, created on first use.
TApplicationEx& ApplicationEx();
