// The message boxes a plug-in raises in a print, which nobody sees there
// (no window opens and each takes its default answer): said on the terminal.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace host {

// While it lives, says on err each message box shown in the process, by the
// host or a plug-in it loaded: one line "<program>: <text>", the text as
// OneLine gives it; a text said once is not said again.
class SayMessageBoxes {
public:
  SayMessageBoxes(std::FILE* err, const char* program);
  SayMessageBoxes(const SayMessageBoxes&) = delete;
  SayMessageBoxes& operator=(const SayMessageBoxes&) = delete;
  ~SayMessageBoxes();

private:
  std::set<std::string> said_;
};

// A box's text (CP932) as one line of UTF-8: each run of line breaks (CR,
// LF) a blank, none at either end.
std::string OneLine(std::string_view cp932);

}  // namespace host
