// The screen of the desktop: the forms shown, the active form, the current
// cursor and a table of cursors added by name. With a QApplication the
// hourglass and the beep reach the person through Qt; without one they are
// only recorded.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rtl::desktop {

enum : int { crDefault = 0, crHourGlass = -11 };

// A top-level window as the application and the screen see it.
struct FormWindow {
  virtual ~FormWindow() = default;
  int Handle = 0;
  bool HasMainMenu = false;
};

class Screen {
public:
  static Screen& Instance();

  int Cursor() const { return cursor_; }
  // The hourglass (crHourGlass) shows over every window of the application.
  void SetCursor(int cursor);

  // Registers a named cursor under a free index.
  void AddCursor(int index, const std::string& name) { cursors_[index] = name; }
  const std::map<int, std::string>& Cursors() const { return cursors_; }

  // Audible signal; counted, and sounded through Qt.
  void Beep();
  int Beeps() const { return beeps_; }

  // The forms being shown; a form removes itself when it goes.
  std::vector<FormWindow*> Forms;
  FormWindow* ActiveForm() const { return activeForm_; }
  // Makes the form active and runs OnActiveFormChange.
  void SetActiveForm(FormWindow* form);
  std::function<void()> OnActiveFormChange;

private:
  int cursor_ = crDefault;
  int beeps_ = 0;
  std::map<int, std::string> cursors_;
  FormWindow* activeForm_ = nullptr;
};

}  // namespace rtl::desktop
