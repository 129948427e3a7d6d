// The screen cursor of a headless desktop: a current cursor index and a table
// of cursors added by name. Recorded so that tests can see busy states.
#pragma once

#include <map>
#include <string>

namespace rtl::desktop {

enum : int { crDefault = 0, crHourGlass = -11 };

class Screen {
public:
  static Screen& Instance();

  int Cursor() const { return cursor_; }
  void SetCursor(int cursor) { cursor_ = cursor; }

  // Registers a named cursor under a free index.
  void AddCursor(int index, const std::string& name) { cursors_[index] = name; }
  const std::map<int, std::string>& Cursors() const { return cursors_; }

  // Audible signal; counted instead of sounded.
  void Beep() { ++beeps_; }
  int Beeps() const { return beeps_; }

private:
  int cursor_ = crDefault;
  int beeps_ = 0;
  std::map<int, std::string> cursors_;
};

}  // namespace rtl::desktop
