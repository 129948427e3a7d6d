/*
 * Implements TStringList over its vector lines_. Every access by index goes through the header's
 * bounds check. Name=value access scans the lines in order for the part before each line's first
 * "=", compared with SameText (ASCII case ignored), so Values, SetValues and IndexOfName all see
 * only the first line with a given name. SetText replaces the whole list and Text joins it again.
 */
#include "platform/rtl/StringList.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"

namespace rtl {
namespace {

// "a=b=c" has the name "a". A line without "=" and a line starting with "=" both give an empty
// name, so callers that must tell them apart check for "=" themselves.
std::string_view NameOf(std::string_view line) {
  size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

}  // namespace

const std::string& TStringList::Get(int index) const {
  AssertIndex(index >= 0 && index < Count(), index);
  return lines_[index];
}

void TStringList::Put(int index, std::string s) {
  AssertIndex(index >= 0 && index < Count(), index);
  lines_[index] = std::move(s);
}

int TStringList::Add(std::string s) {
  lines_.push_back(std::move(s));
  return Count() - 1;
}

void TStringList::Insert(int index, std::string s) {
  AssertIndex(index >= 0 && index <= Count(), index);
  lines_.insert(lines_.begin() + index, std::move(s));
}

void TStringList::Delete(int index) {
  AssertIndex(index >= 0 && index < Count(), index);
  lines_.erase(lines_.begin() + index);
}

void TStringList::AddStrings(const TStringList& other) {
  lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
}

int TStringList::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(lines_[i], s)) return i;
  return -1;
}

int TStringList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = lines_[i];
    // The "=" test keeps lines without one from matching an empty name: IndexOfName("") finds only
    // a line that starts with "=".
    if (line.find('=') != std::string::npos && SameText(NameOf(line), name)) return i;
  }
  return -1;
}

std::string TStringList::Names(int index) const { return std::string(NameOf(Get(index))); }

std::string TStringList::ValueFromIndex(int index) const {
  const std::string& line = Get(index);
  size_t eq = line.find('=');
  // Everything after the first "=": "a=b=c" gives "b=c".
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::string TStringList::Values(std::string_view name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

// Works on the first matching line only, so a later line with the same name stays and becomes the
// one Values returns.
void TStringList::SetValues(std::string_view name, std::string_view value) {
  int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  // The name is written as passed, so setting "key" to "2" on the line "KEY=1" leaves "key=2".
  std::string line = std::string(name) + "=" + std::string(value);
  if (i >= 0)
    lines_[i] = std::move(line);
  else
    lines_.push_back(std::move(line));
}

std::string TStringList::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TStringList::SetText(std::string_view text) {
  lines_.clear();
  // Line breaks are found with memchr, each kind searched again only once
  // passed: a long line costs no more than its copy.
  const char* const end = text.data() + text.size();
  const auto next = [end](const char* from, char c) {
    const void* at = std::memchr(from, c, static_cast<size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
  };
  const char* start = text.data();
  const char* cr = next(start, '\r');
  const char* lf = next(start, '\n');
  // Trace of "a\r\nb\n": cr=1 and lf=2 give "a"; the CR LF pair moves start to 3, lf is searched
  // again and found at 4, giving "b"; start then reaches the end. That is two lines, with no empty
  // last line. Empty text gives no lines.
  while (start < end) {
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
    const char* stop = std::min(cr, lf);
    lines_.emplace_back(start, stop);
    // A last line with no line end.
    if (stop == end) break;
    start = stop + 1;
    // CR LF counts as one break, but LF CR is two, so "a\n\rb" yields "a", "" and "b".
    if (*stop == '\r' && start < end && *start == '\n') ++start;
  }
}

}  // namespace rtl
