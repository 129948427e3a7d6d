/*
 * Checks the host's command-line parsing: `ParseCommandLine` turns an argument vector into one
 * alternative of a variant: `HostOptions`, `ShowHelp`, `ShowVersion` or `UsageError`. Each test
 * checks which alternative came back and, for `HostOptions`, its fields. Page and sheet lists go
 * through `ParseNumberList` into `NumberRanges`, which keeps its ranges sorted and merged and
 * answers `Contains` and `Empty`.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "host/app/HostOptions.h"

namespace {

using host::HostOptions;
using host::NumberRanges;

// Adds each pair through `Add` in the given order, so a test states ranges as plain pairs and gets
// whatever merging `Add` does.
NumberRanges Ranges(std::vector<NumberRanges::Range> ranges) {
  NumberRanges numbers;
  for (const auto& [first, last] : ranges) numbers.Add(first, last);
  return numbers;
}

// Puts a program name in front because `ParseCommandLine` takes `argc` and `argv` with `argv[0]`
// as the program. The pointers in `args` stay valid only for this call.
host::ParsedCommand Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "lqnhost");
  return host::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(HostOptions, ReadsLongShortAndAttachedValues) {
  // A value may be attached to a short option (`-oout.pdf`), follow `=` on a long one, or be the
  // next argument. `--pages=1,3` yields the single-number ranges `{1,1}` and `{3,3}`.
  auto parsed = Parse({"-oout.pdf", "--pages=1,3", "--sheets", "2-4", "--settings", "set", "--host-folder=hf",
                       "P.so", "d.json"});
  ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed));
  const auto& o = std::get<HostOptions>(parsed);
  EXPECT_EQ(o.plugin, "P.so");
  EXPECT_EQ(o.dataSet, "d.json");
  EXPECT_EQ(o.pdfFile, "out.pdf");
  EXPECT_EQ(o.pages.Ranges(), (std::vector<NumberRanges::Range>{{1, 1}, {3, 3}}));
  EXPECT_EQ(o.sheets.Ranges(), (std::vector<NumberRanges::Range>{{2, 4}}));
  EXPECT_EQ(o.settings, "set");
  EXPECT_EQ(o.hostFolder, "hf");

  // After `--`, `-P.so` is taken as the plug-in and not as an option.
  auto png = std::get<HostOptions>(Parse({"--png", "pics", "--dpi=72", "--", "-P.so", "d.json"}));
  EXPECT_EQ(png.pngFolder, "pics");
  EXPECT_EQ(png.dpi, 72);
  EXPECT_EQ(png.plugin, "-P.so");
  EXPECT_TRUE(png.pdfFile.empty());
}

TEST(HostOptions, ADialogNeedsAHostFolderAndMayBeRenderedOffscreen) {
  // A dialog needs no output, unlike a print job. Without `--answer` the answer stays `Person`.
  auto parsed = Parse({"--dialog", "detail", "--host-folder=hf", "--screenshot=d.png", "P.so", "d.json"});
  ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed));
  const auto& o = std::get<HostOptions>(parsed);
  EXPECT_EQ(o.dialog, "detail");
  EXPECT_EQ(o.hostFolder, "hf");
  EXPECT_EQ(o.screenshot, "d.png");
  EXPECT_EQ(o.answer, HostOptions::Answer::Person);
  EXPECT_TRUE(o.pdfFile.empty() && o.pngFolder.empty());
}

TEST(HostOptions, ADialogMayBeAnsweredWithoutAPerson) {
  // Each word after `--answer=` maps to its own `Answer` value; the streamed value names a failing
  // case.
  const std::pair<const char*, HostOptions::Answer> cases[] = {
      {"ok", HostOptions::Answer::Ok}, {"cancel", HostOptions::Answer::Cancel}, {"restore", HostOptions::Answer::Restore}};
  for (const auto& [value, answer] : cases) {
    const std::string option = std::string("--answer=") + value;
    auto parsed = Parse({"--dialog=common", "--host-folder=hf", option.c_str(), "P.so", "d.json"});
    ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed)) << value;
    EXPECT_EQ(std::get<HostOptions>(parsed).answer, answer) << value;
  }
}

// A dialog run may print after its OK: into a PDF file or pictures, with
// the print's own choices.
TEST(HostOptions, ADialogMayPrintAfterItsOk) {
  auto pdf = Parse({"--dialog=detail", "--host-folder=hf", "--answer=ok", "-o", "x.pdf", "P.so", "d.json"});
  ASSERT_TRUE(std::holds_alternative<HostOptions>(pdf));
  EXPECT_EQ(std::get<HostOptions>(pdf).pdfFile, "x.pdf");
  auto png = Parse({"--dialog=common", "--host-folder=hf", "--png=d", "--dpi=40", "--pages=2", "P.so", "d.json"});
  ASSERT_TRUE(std::holds_alternative<HostOptions>(png));
  const auto& o = std::get<HostOptions>(png);
  EXPECT_EQ(o.pngFolder, "d");
  EXPECT_EQ(o.dpi, 40);
  EXPECT_TRUE(o.pages.Contains(2));
  EXPECT_EQ(o.answer, HostOptions::Answer::Person);
}

TEST(HostOptions, HelpAndVersionNeedNoOtherArguments) {
  // Help and version are returned even when the plug-in or data set is missing, or when an extra
  // argument follows `-V`.
  EXPECT_TRUE(std::holds_alternative<host::ShowHelp>(Parse({"P.so", "-h"})));
  EXPECT_TRUE(std::holds_alternative<host::ShowVersion>(Parse({"--version"})));
  EXPECT_TRUE(std::holds_alternative<host::ShowVersion>(Parse({"-V", "x"})));
}

// One refused command line and the exact `UsageError` message it must give.
struct BadLine {
  std::vector<const char*> args;
  const char* message;
};

TEST(HostOptions, RefusesBadCommandLines) {
  // A trailing `-o` and an empty `-o ""` both count as a value missing. `--dpi` must be a whole
  // number from 1 to 2400, so `0`, `2401` and `9x` are each refused. Page and sheet numbers start
  // at 1, so `--sheets=0` is refused.
  const BadLine cases[] = {
      {{}, "expected a plug-in library and a data set"},
      {{"-o", "x.pdf", "P.so"}, "expected a plug-in library and a data set"},
      {{"-o", "x.pdf", "P.so", "d.json", "extra"}, "expected a plug-in library and a data set"},
      {{"P.so", "d.json"}, "give exactly one of --output and --png"},
      {{"-o", "x.pdf", "--png", "d", "P.so", "d.json"}, "give exactly one of --output and --png"},
      {{"--frobnicate", "P.so", "d.json"}, "unknown option '--frobnicate'"},
      {{"-x", "P.so", "d.json"}, "unknown option '-x'"},
      {{"P.so", "d.json", "-o"}, "--output needs a value"},
      {{"-o", "", "P.so", "d.json"}, "--output needs a value"},
      {{"-o", "x.pdf", "--pages=1,,2", "P.so", "d.json"}, "--pages takes numbers and ranges such as 1,3,5-7, not '1,,2'"},
      {{"-o", "x.pdf", "--sheets=0", "P.so", "d.json"}, "--sheets takes numbers and ranges such as 1,3,5-7, not '0'"},
      {{"--png=d", "--dpi=0", "P.so", "d.json"}, "--dpi takes a resolution from 1 to 2400, not '0'"},
      {{"--png=d", "--dpi=2401", "P.so", "d.json"}, "--dpi takes a resolution from 1 to 2400, not '2401'"},
      {{"--png=d", "--dpi=9x", "P.so", "d.json"}, "--dpi takes a resolution from 1 to 2400, not '9x'"},
      {{"-o", "x.pdf", "--dpi=300", "P.so", "d.json"}, "--dpi applies to --png pictures only"},
      {{"--dialog=both", "--host-folder=hf", "P.so", "d.json"}, "--dialog takes common or detail, not 'both'"},
      {{"--dialog=common", "P.so", "d.json"}, "--dialog needs --host-folder: the settings made are kept there"},
      {{"--dialog=common", "--host-folder=hf", "-o", "x.pdf", "--png=d", "P.so", "d.json"},
       "give at most one of --output and --png"},
      {{"--dialog=detail", "--host-folder=hf", "--pages=1", "P.so", "d.json"},
       "--pages and --sheets choose what prints after the dialog: give --output or --png"},
      {{"--dialog=detail", "--host-folder=hf", "--sheets=1", "P.so", "d.json"},
       "--pages and --sheets choose what prints after the dialog: give --output or --png"},
      {{"--dialog=common", "--host-folder=hf", "--dpi=72", "P.so", "d.json"}, "--dpi applies to --png pictures only"},
      {{"-o", "x.pdf", "--screenshot=s.png", "P.so", "d.json"}, "--screenshot applies to --dialog only"},
      {{"-o", "x.pdf", "--answer=ok", "P.so", "d.json"}, "--answer applies to --dialog only"},
      {{"--dialog=common", "--host-folder=hf", "--answer=yes", "P.so", "d.json"},
       "--answer takes ok, cancel or restore, not 'yes'"},
  };
  // The message must match in full, not just in part.
  for (const BadLine& c : cases) {
    auto parsed = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<host::UsageError>(parsed)) << c.message;
    EXPECT_EQ(std::get<host::UsageError>(parsed).message, c.message);
  }
}

TEST(HostOptions, NumberListsTakeNumbersAndRanges) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<NumberRanges::Range> ranges;
  };
  // Ranges come back sorted and merged. `"5,1-2,2"` gives `{1,2},{5,5}` because 2 lies inside 1-2.
  // In `"7-9,1-3,4,2-5"`, 1-3 and 2-5 overlap into 1-5, which already holds 4, while 7-9 stays
  // apart because 6 is missing. `"2147483647,1-2147483646"` merges adjacent ranges up to
  // `INT_MAX`. `"1-2147483648"` overflows `int` and is refused, as are a blank, a reversed range
  // and a second dash.
  const Case cases[] = {
      {"3", true, {{3, 3}}},
      {"1,3", true, {{1, 1}, {3, 3}}},
      {"2-4", true, {{2, 4}}},
      {"5,1-2,2", true, {{1, 2}, {5, 5}}},
      {"4-4", true, {{4, 4}}},
      {"7-9,1-3,4,2-5", true, {{1, 5}, {7, 9}}},
      {"1-2147483647", true, {{1, INT_MAX}}},
      {"2147483647,1-2147483646", true, {{1, INT_MAX}}},
      {"2000000000-2147483647,1", true, {{1, 1}, {2000000000, INT_MAX}}},
      {"", false, {}},
      {"4-2", false, {}},
      {"1,", false, {}},
      {"-2", false, {}},
      {"1-", false, {}},
      {"a", false, {}},
      {"0", false, {}},
      {"1 ,2", false, {}},
      {"2-3-4", false, {}},
      {"1-2147483648", false, {}},
  };
  for (const Case& c : cases) {
    NumberRanges numbers;
    // On failure only the return value is checked; the contents of `numbers` are not compared.
    EXPECT_EQ(host::ParseNumberList(c.text, numbers), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(numbers.Ranges(), c.ranges) << c.text;
    }
  }
}

TEST(HostOptions, NumberRangesTellWhatTheyHold) {
  const NumberRanges numbers = Ranges({{3, 5}, {9, INT_MAX}});
  // `Contains` is probed at both ends of each range, including `INT_MAX`, and at values below,
  // between and around them, including `INT_MIN` and 0.
  for (int n : {3, 4, 5, 9, 10, INT_MAX}) EXPECT_TRUE(numbers.Contains(n)) << n;
  for (int n : {INT_MIN, 0, 1, 2, 6, 8}) EXPECT_FALSE(numbers.Contains(n)) << n;
  // A default-constructed `NumberRanges` holds no range.
  EXPECT_TRUE(NumberRanges().Empty());
}

}  // namespace
