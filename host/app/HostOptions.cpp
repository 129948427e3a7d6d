/*
 * Turns the command line into HostOptions, or into a request for help, the version or a usage
 * error, and builds the help and version texts. ParseCommandLine walks the arguments once. The
 * first two non-options become the plug-in and the data set. Each option that takes a value is
 * found in kValueOptions by its long or short name and passed to Apply, which checks and stores
 * it. CheckComplete then checks how the options combine. Page and sheet lists go through
 * ParseNumberList into NumberRanges, which keeps its ranges sorted and merged so that Contains can
 * use a binary search.
 */
#include "host/app/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "platform/rtl/Encoding.h"

namespace host {

namespace {

constexpr int kMaxDpi = 2400;

// True only when the whole text is a decimal number above zero. "12" gives 12; "", "0", "-3",
// "12a" and a number beyond int all give false.
bool ParseNumber(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

// The options that take a value, by long name, with their short forms.
struct ValueOption {
  std::string_view longName;
  // 0 means the option has no short form. FindShort is only ever given a character of the
  // argument, so it never matches these.
  char shortName;
};
constexpr ValueOption kValueOptions[] = {
    {"output", 'o'}, {"png", 0},      {"dpi", 0},         {"pages", 0},      {"sheets", 0},
    {"settings", 0}, {"host-folder", 0}, {"dialog", 0}, {"screenshot", 0}, {"answer", 0},
};

// Stores the value of one option; an error message or empty.
std::string Apply(HostOptions& o, std::string_view name, const std::string& value) {
  // An empty value, as in "--output=", is refused for every option before its name is looked at.
  if (value.empty()) return "--" + std::string(name) + " needs a value";
  if (name == "output") o.pdfFile = value;
  else if (name == "png") o.pngFolder = value;
  else if (name == "settings") o.settings = value;
  else if (name == "host-folder") o.hostFolder = value;
  else if (name == "screenshot") o.screenshot = value;
  else if (name == "answer") {
    // The answer words are matched exactly, letter case included.
    if (value == "ok") o.answer = HostOptions::Answer::Ok;
    else if (value == "cancel") o.answer = HostOptions::Answer::Cancel;
    else if (value == "restore") o.answer = HostOptions::Answer::Restore;
    else return "--answer takes ok, cancel or restore, not '" + value + "'";
  }
  else if (name == "dialog") {
    if (value != "common" && value != "detail") return "--dialog takes common or detail, not '" + value + "'";
    o.dialog = value;
  }
  else if (name == "dpi") {
    // ParseNumber writes straight into o.dpi. A refused value ends parsing with UsageError, so it
    // never reaches a job. For example, "3000" parses but is above kMaxDpi.
    if (!ParseNumber(value, o.dpi) || o.dpi > kMaxDpi)
      return "--dpi takes a resolution from 1 to " + std::to_string(kMaxDpi) + ", not '" + value + "'";
  } else if (!ParseNumberList(value, name == "pages" ? o.pages : o.sheets)) {
    // Only pages and sheets reach this branch. ParseNumberList adds to the ranges already held, so
    // "--pages=1 --pages=3" chooses both pages.
    return "--" + std::string(name) + " takes numbers and ranges such as 1,3,5-7, not '" + value + "'";
  }
  return {};
}

// Returns nullptr for an unknown name, which ParseCommandLine reports as an unknown option.
const ValueOption* FindLong(std::string_view name) {
  for (const ValueOption& v : kValueOptions)
    if (v.longName == name) return &v;
  return nullptr;
}

const ValueOption* FindShort(char c) {
  for (const ValueOption& v : kValueOptions)
    if (v.shortName == c) return &v;
  return nullptr;
}

// A dialog's edits are kept only in a host folder that stays; it prints,
// after an OK, only when an output is given.
std::string CheckDialog(const HostOptions& o) {
  if (o.hostFolder.empty()) return "--dialog needs --host-folder: the settings made are kept there";
  if (!o.pdfFile.empty() && !o.pngFolder.empty()) return "give at most one of --output and --png";
  // Without an output nothing prints after the dialog, so a page or sheet choice would have no
  // effect and is refused.
  if (o.pdfFile.empty() && o.pngFolder.empty() && (!o.pages.Empty() || !o.sheets.Empty()))
    return "--pages and --sheets choose what prints after the dialog: give --output or --png";
  return {};
}

// The paths one below the other in the help's second column.
std::string Join(const std::vector<std::string>& paths) {
  std::string joined;
  // Each path after the first starts on a new line, indented to the column where the first one
  // starts.
  for (const std::string& path : paths) joined += (joined.empty() ? "" : "\n                          ") + path;
  return joined;
}

std::string CheckComplete(const HostOptions& o, int positionals) {
  if (positionals != 2) return "expected a plug-in library and a data set";
  // With --dialog, CheckDialog alone decides, so no output at all is allowed there. Otherwise
  // --screenshot and --answer are refused, and exactly one output is required.
  if (!o.dialog.empty()) return CheckDialog(o);
  if (!o.screenshot.empty()) return "--screenshot applies to --dialog only";
  if (o.answer != HostOptions::Answer::Person) return "--answer applies to --dialog only";
  // The two emptinesses are equal when neither output is given and when both are.
  if (o.pdfFile.empty() == o.pngFolder.empty()) return "give exactly one of --output and --png";
  return {};
}

}  // namespace

// lower_bound on the pairs keeps the ranges sorted by their first number. For example, with {1,3}
// and {7,9}, Add(4,6) first inserts {4,6} between them. Since 3+1 >= 4, it joins {1,3} to make
// {1,6}. Since 6+1 >= 7, it then swallows {7,9}, leaving only {1,9}.
void NumberRanges::Add(int first, int last) {
  auto at = std::lower_bound(ranges_.begin(), ranges_.end(), Range{first, last});
  at = ranges_.insert(at, {first, last});
  // Join with the range before, then swallow the ranges that follow; the
  // comparisons in 64 bits, as a range may end at the largest integer.
  if (at != ranges_.begin() && int64_t{std::prev(at)->second} + 1 >= first) {
    at = std::prev(at);
    at->second = std::max(at->second, last);
    ranges_.erase(std::next(at));
  }
  auto next = std::next(at);
  while (next != ranges_.end() && int64_t{at->second} + 1 >= next->first) {
    at->second = std::max(at->second, next->second);
    next = ranges_.erase(next);
  }
}

// The range just before the first one starting above n is the only one that can hold n. With {1,3}
// and {7,9}, n=5 lands on {1,3} and fails, because 5 > 3.
bool NumberRanges::Contains(int n) const {
  auto after = std::upper_bound(ranges_.begin(), ranges_.end(), n,
                                [](int value, const Range& r) { return value < r.first; });
  return after != ranges_.begin() && n <= std::prev(after)->second;
}

// Each comma-separated part is either a number or "first-last". An empty part, as in "1,,2" or a
// trailing comma, fails ParseNumber. Parts before a bad one have already been added when false is
// returned.
bool ParseNumberList(const std::string& text, NumberRanges& numbers) {
  std::string_view rest = text;
  if (rest.empty()) return false;
  while (true) {
    size_t comma = rest.find(',');
    std::string_view part = rest.substr(0, comma);
    // Only the first dash splits a part. "-3" leaves an empty first number, and "1-2-3" leaves
    // "2-3" as the last; both are refused.
    size_t dash = part.find('-');
    int first = 0, last = 0;
    if (dash == std::string_view::npos) {
      if (!ParseNumber(part, first)) return false;
      last = first;
    } else if (!ParseNumber(part.substr(0, dash), first) || !ParseNumber(part.substr(dash + 1), last) ||
               last < first) {
      return false;
    }
    numbers.Add(first, last);
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

// Help and version are returned as soon as they are met. "--help --bogus" shows the help, while
// "--bogus --help" is a usage error.
ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  HostOptions o;
  bool dpiGiven = false;
  int positionals = 0;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // "-" alone and every argument after "--" count as positionals. A third positional overwrites
    // dataSet, and CheckComplete then refuses the count.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      (positionals == 0 ? o.plugin : o.dataSet) = arg;
      ++positionals;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") return ShowHelp{};
    if (arg == "--version" || arg == "-V") return ShowVersion{};
    const ValueOption* option = nullptr;
    std::string value;
    bool hasValue = false;
    if (arg.starts_with("--")) {
      std::string_view name = arg.substr(2);
      size_t eq = name.find('=');
      if (eq != std::string_view::npos) {
        value = name.substr(eq + 1);
        hasValue = true;
        name = name.substr(0, eq);
      }
      option = FindLong(name);
    } else {
      // A short option takes the rest of its argument as its value, so "-ofile.pdf" gives
      // "file.pdf". "-help" looks up 'h', which is not in the table, and so is refused as unknown.
      option = FindShort(arg[1]);
      if (arg.size() > 2) {
        value = arg.substr(2);
        hasValue = true;
      }
    }
    if (!option) return UsageError{"unknown option '" + std::string(arg) + "'"};
    if (!hasValue) {
      // The message names the long form even when the short one was typed.
      if (i + 1 >= argc) return UsageError{"--" + std::string(option->longName) + " needs a value"};
      // The next argument is taken as the value even when it starts with "-". "--output --png"
      // makes "--png" the PDF file.
      value = argv[++i];
    }
    if (std::string error = Apply(o, option->longName, value); !error.empty()) return UsageError{error};
    // Records whether --dpi was given at all, since o.dpi already holds the default 150 and cannot
    // tell.
    dpiGiven = dpiGiven || option->longName == "dpi";
  }
  if (std::string error = CheckComplete(o, positionals); !error.empty()) return UsageError{error};
  // This is checked after CheckComplete, so it also refuses --dpi in a dialog run without --png.
  if (dpiGiven && o.pngFolder.empty()) return UsageError{"--dpi applies to --png pictures only"};
  return o;
}

// The installation's paths are spliced into the text. The two Japanese names are taken as code
// page 932 and turned into UTF-8 for the terminal.
std::string HelpText(const std::string& program, const Installation& installation) {
  return "Usage: " + program + R"( [OPTION]... PLUGIN DATASET
       )" + program + R"( --dialog=common|detail --host-folder=DIR [--screenshot=FILE.png]
           [--answer=ok|cancel|restore] [--output=FILE|--png=DIR ...] PLUGIN DATASET
Print the form pages of a print-form plug-in for a measurement data set, or
show one of its settings dialogs and, after its OK, print.

PLUGIN is a plug-in code (such as LQN2100), which names the installed plug-in
of that code, or the path of a plug-in library (such as ./LQN2100.so), whose
file name without extension is the plug-in code; an argument with anything
but letters, digits, "_" and "-" is a path. DATASET is a measurement data set
(JSON) of a project: its folder is the project's data sub-folder, the project
data file is that folder's name with ".KOJ" beside it, and the project's item
definitions (KOJ/Def/KOJSET.SET) lie in the nearest folder above that has them.
The sketch the data set names is looked up, when named without a folder, in
the folder ")" + rtl::Cp932ToUtf8("略図") + R"(" of the data set's folder, else of the folder above; a
relative name with a folder is taken against the data set's folder. A sketch
that cannot be found or drawn is said, and the pages print without it.

Output (exactly one; with --dialog at most one):
  -o, --output=FILE       write every printed sheet to one PDF file
      --png=DIR           write one PNG picture per sheet into DIR,
                          named <code>-p<page>-s<sheet>.png
      --dpi=N             resolution of the PNG pictures (default 150)

Selection:
      --pages=LIST        print only these pages, e.g. 1,3 or 2-4, also those
                          the plug-in's form selection leaves out; without
                          it the pages the form selection keeps print
      --sheets=LIST       print only these sheets of each page

Set-up:
      --settings=DIR      the plug-in's shipped settings (a folder laid out
                          like the host folder: Yek/Prf3/Sys, ...); default
                          the installed settings of the plug-in's code
      --host-folder=DIR   prepare and keep the host folder in DIR (settings
                          made there are kept for the next run); default a
                          temporary folder removed at the end. DIR may not
                          be, lie inside or hold a folder the job reads
                          (the data set's, the project's, the settings)

Settings dialogs:
      --dialog=WHICH      show the plug-in's common or detail settings
                          dialog for the data set in a window (needs a
                          display), then say how it ended ("result: OK",
                          "Cancel", "restore" or "none") and whether a file
                          of the host folder changed ("files: changed" or
                          "unchanged"); the edits stay in the --host-folder,
                          which it needs. With --output or --png the same
                          run then prints after OK, with what the dialog
                          left and before the plug-in unloads: the form
                          selection reaches this print even without
                          ")" + rtl::Cp932ToUtf8("次回の印刷でも、現在の選択を有効にする") + R"(",
                          after which the next print has every form
                          again. Cancel (or restore) prints nothing
      --screenshot=FILE   render the dialog offscreen into a PNG file instead
                          and answer Cancel (no display needed)
      --answer=BUTTON     answer the dialog offscreen without a person (no
                          display needed): press its OK (ok), its Cancel
                          (cancel) or its button that restores the shipped
                          settings (restore); a message box that follows is
                          answered Yes or OK

  -h, --help              show this help and exit
  -V, --version           show the version and exit

Exit status: 0 printed (or the dialog ended), 1 failure, 2 usage error.

Where this program finds its parts ("<code>" stands for a plug-in code):
  plug-ins                )" + installation.pluginFiles + R"(
  shipped settings        )" + installation.settingsFolders + R"(
  outside libraries       )" + Join(installation.outsideLibraries) + R"(
                          (copied into each host folder's Common Files/Bin)
  sample project          )" + installation.samples + "\n";
}

// LQN_VERSION must expand to a string literal, since it is joined to the others at compile time.
std::string VersionText() { return "lqnhost " LQN_VERSION "\n"; }

}  // namespace host
