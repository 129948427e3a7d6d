// The command line of the host program.
#pragma once

#include <set>
#include <string>
#include <variant>

namespace host {

struct HostOptions {
  std::string plugin;      // the plug-in library (Linux path)
  std::string dataSet;     // the measurement data set to print (Linux path)
  std::string pdfFile;     // one PDF of every sheet, or
  std::string pngFolder;   // one PNG picture per sheet in this folder
  int dpi = 150;           // resolution of the PNG pictures
  std::set<int> pages;     // the pages to print; empty: all
  std::set<int> sheets;    // the sheets of each page to print; empty: all
  std::string settings;    // the plug-in's shipped settings; empty: the default for its code
  std::string hostFolder;  // the host folder to prepare; empty: a temporary one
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
bool ParseNumberList(const std::string& text, std::set<int>& numbers);

// The help text and the version line.
std::string HelpText(const std::string& program);
std::string VersionText();

}  // namespace host
