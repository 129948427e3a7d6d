// Every number of the plug-ins' shipped settings files, whole values and the
// number fields of list values alike, changed to one hostile value at a
// time: each job through the built host ends within a minute and below
// 1 GiB, and either prints every sheet (exit 0) or fails with one message
// (exit 1), without a sanitizer report.
//
// The tests run a fixed sample of the cases; with LQN_ALL_SETTINGS_CASES=1
// they run every case (scripts/settings-cases.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "tests/support/BoundedRun.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeconds = 60;
constexpr long kMaxKiB = 1024 * 1024;
// One case in this many runs in the sample.
constexpr size_t kSampleStride = 499;

struct Plugin {
  const char* code;
  const char* library;
  const char* settings;
};
const Plugin kPlugins[] = {{"LQN2100", LQN2100_LIBRARY, LQN2100_SETTINGS},
                           {"LQN2000", LQN2000_LIBRARY, LQN2000_SETTINGS}};

struct Value {
  const char* name;
  const char* text;
};
const Value kValues[] = {{"Zero", "0"},
                         {"MinusOne", "-1"},
                         {"IntMax", "2147483647"},
                         {"IntMin", "-2147483648"},
                         {"Overflow", "1E400"},
                         {"Tiny", "1e-300"},
                         {"Large", "99999999"},
                         {"Empty", ""},
                         {"Text", "text"}};

// One number of a shipped settings file and the value it is changed to.
struct Case {
  const Plugin* plugin;
  std::string file;   // "LQN21004.ini"
  size_t at, length;  // the number's bytes in the file
  std::string where;  // "[section] key", UTF-8 for the report
  const Value* value;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of a decimal number ("-12", "3.5", "1e-3") at the start of s; 0 when none.
size_t NumberLength(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  const size_t digits = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && IsDigit(s[i]);) ++i;
  if (i == digits || (i == digits + 1 && s[digits] == '.')) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t e = i + 1;
    if (e < s.size() && (s[e] == '-' || s[e] == '+')) ++e;
    if (e < s.size() && IsDigit(s[e])) {
      while (e < s.size() && IsDigit(s[e])) ++e;
      i = e;
    }
  }
  return i;
}

// The places of the numbers of a value: the whole value when it is one,
// else every number standing alone between separators of a list (blanks,
// commas, quotes, brackets); offsets from the value's start.
std::vector<std::pair<size_t, size_t>> NumbersOf(std::string_view value) {
  const auto separator = [](char c) { return c == ' ' || c == ',' || c == '\'' || c == '"' || c == '(' || c == ')'; };
  size_t first = value.find_first_not_of(' '), last = value.find_last_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::string_view trimmed = value.substr(first, last - first + 1);
  if (NumberLength(trimmed) == trimmed.size()) return {{first, trimmed.size()}};
  std::vector<std::pair<size_t, size_t>> places;
  for (size_t i = 0; i < value.size();) {
    const size_t n = (i == 0 || separator(value[i - 1])) ? NumberLength(value.substr(i)) : 0;
    if (n > 0 && (i + n == value.size() || separator(value[i + n]))) {
      places.emplace_back(i, n);
      i += n;
    } else {
      // Steps by characters: a trail byte is never a digit, but a lead byte
      // must not make its trail byte look like a separator.
      const unsigned char c = static_cast<unsigned char>(value[i]);
      i += ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
    }
  }
  return places;
}

// Every case, in a fixed order: plug-in, file, line, number, value.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Plugin& plugin : kPlugins) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(plugin.settings) / "Yek/Prf3/Sys"))
      if (entry.path().extension() == ".ini") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::string text = TempFolder::ReadFile(file);
      std::string section;
      for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t lead = line.find_first_not_of(' ');
        const size_t eq = line.find('=');
        if (lead != std::string_view::npos && line[lead] == '[') {
          section = std::string(line.substr(lead));
        } else if (lead != std::string_view::npos && line[lead] != ';' && eq != std::string_view::npos && eq > lead) {
          const std::string where = section + " " + std::string(line.substr(lead, eq - lead));
          for (const auto& [offset, length] : NumbersOf(line.substr(eq + 1)))
            for (const Value& value : kValues)
              if (line.substr(eq + 1 + offset, length) != value.text)
                cases.push_back({&plugin, file.filename().string(), start + eq + 1 + offset, length, where, &value});
        }
        start = end + 1;
      }
    }
  }
  return cases;
}

std::vector<Case> ChosenCases() {
  std::vector<Case> all = AllCases();
  const char* every = std::getenv("LQN_ALL_SETTINGS_CASES");
  if (every && std::string(every) == "1") return all;
  std::vector<Case> sample;
  for (size_t i = 0; i < all.size(); i += kSampleStride) sample.push_back(all[i]);
  return sample;
}

// The page of a page settings file ("LQN2100A.ini": 10); 0 for the plug-in's own file.
int PageOf(const std::string& file) {
  const char digit = file[7];
  return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.file << " " << rtl::Cp932ToUtf8(c.where) << " = \"" << c.value->text << "\"";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  return c.file.substr(0, 8) + "_at" + std::to_string(c.at) + "_" + c.value->name;
}

// The sanitizers' reports begin with these words.
bool HasSanitizerReport(const std::string& err) {
  return err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos;
}

// Every page of the PDF carries text: no sheet was left blank.
void ExpectEverySheetDrawn(const std::string& pdf) {
  const std::string text = Command("pdftotext '" + pdf + "' - 2>/dev/null");
  std::vector<std::string> pages;
  for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(text.substr(start, end - start));
  ASSERT_FALSE(pages.empty()) << "no page printed";
  for (size_t i = 0; i < pages.size(); ++i)
    EXPECT_NE(pages[i].find_first_not_of(" \n"), std::string::npos) << "page " << i + 1 << " of the PDF is blank";
}

class ShippedSettings : public ::testing::TestWithParam<Case> {};

TEST_P(ShippedSettings, OneChangedNumberEndsInTimeAndEitherPrintsOrFails) {
  const Case& c = GetParam();
  TempFolder dir;
  dir.MakeDir("tmp");
  fs::copy(c.plugin->settings, dir / "settings", fs::copy_options::recursive);
  const std::string file = "settings/Yek/Prf3/Sys/" + c.file;
  std::string text = dir.Read(file);
  const std::string original = text.substr(c.at, c.length);
  text.replace(c.at, c.length, c.value->text);
  dir.Write(file, text);
  SCOPED_TRACE(c.file + " " + rtl::Cp932ToUtf8(c.where) + ": " + original + " -> \"" + c.value->text + "\"");

  std::vector<std::string> args{"--output", dir / "out.pdf", "--settings", dir / "settings"};
  if (const int page = PageOf(c.file); page > 0) args.insert(args.end(), {"--pages", std::to_string(page)});
  args.insert(args.end(), {c.plugin->library, std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"});
  const BoundedOutcome r =
      RunBounded(LQN_HOST_PROGRAM, args, {"LQN_REGISTRY=" + (dir / "registry.txt"), "TMPDIR=" + (dir / "tmp")},
                 dir / "stdout.txt", dir / "stderr.txt", kSeconds, kMaxKiB);
  const std::string err = dir.Read("stderr.txt");
  ASSERT_FALSE(r.timedOut) << "the job ran longer than " << kSeconds << " s";
  ASSERT_FALSE(r.tooLarge) << "the job held " << r.peakKiB / 1024 << " MiB";
  ASSERT_FALSE(HasSanitizerReport(err)) << err;
  if (r.status == 0) {
    ExpectEverySheetDrawn(dir / "out.pdf");
  } else {
    EXPECT_EQ(r.status, 1) << err;
    EXPECT_TRUE(err.starts_with("lqnhost: ") && err.find('\n') == err.size() - 1) << "not one message: " << err;
    EXPECT_FALSE(fs::exists(dir / "out.pdf"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShippedSettings, ::testing::ValuesIn(ChosenCases()), CaseName);

}  // namespace
