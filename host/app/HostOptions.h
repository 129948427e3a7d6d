// The command line of the host program.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/app/Installation.h"

namespace host {

// Chosen numbers from 1, kept as ranges: sorted, overlapping and adjacent
// ranges joined, so a range up to the largest integer costs no more than a
// single number.
class NumberRanges {
public:
  using Range = std::pair<int, int>;  // first, last

  // Adds first..last (first <= last).
  void Add(int first, int last);
  bool Empty() const { return ranges_.empty(); }
  bool Contains(int n) const;
  const std::vector<Range>& Ranges() const { return ranges_; }
  friend bool operator==(const NumberRanges&, const NumberRanges&) = default;

private:
  std::vector<Range> ranges_;
};

struct HostOptions {
  std::string plugin;      // the plug-in library (Linux path) or its code
  std::string dataSet;     // the measurement data set to print (Linux path)
  std::string pdfFile;     // one PDF of every sheet, or
  std::string pngFolder;   // one PNG picture per sheet in this folder
  int dpi = 150;           // resolution of the PNG pictures
  NumberRanges pages;      // the pages to print; empty: all
  NumberRanges sheets;     // the sheets of each page to print; empty: all
  std::string settings;    // the plug-in's shipped settings; empty: the default for its code
  std::string hostFolder;  // the host folder to prepare; empty: a temporary one
  std::string dialog;      // "common" or "detail": show that settings dialog instead of printing
  std::string screenshot;  // with dialog: render it offscreen into this PNG file, answer Cancel
  // With dialog: who ends it. Person: a person in a window (Cancel after a
  // screenshot); else the host presses that button offscreen.
  enum class Answer { Person, Ok, Cancel, Restore };
  Answer answer = Answer::Person;
};

// What the command line asks for.
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;
};
using ParsedCommand = std::variant<HostOptions, ShowHelp, ShowVersion, UsageError>;

ParsedCommand ParseCommandLine(int argc, const char* const* argv);

// Adds the numbers of a list of positive numbers and ranges ("1,3,5-7") to
// numbers; false when the text is not such a list.
bool ParseNumberList(const std::string& text, NumberRanges& numbers);

// The help text, which tells where the installation's parts are, and the
// version line.
std::string HelpText(const std::string& program, const Installation& installation);
std::string VersionText();

}  // namespace host
