#include "platform/profile/ProfileText.h"

#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"

namespace rtl {
namespace {

// Blanks are single bytes below 33; a trail byte is never below 0x40.
bool IsBlank(char c) { return static_cast<unsigned char>(c) < 33; }

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

std::string_view Indentation(std::string_view line) {
  size_t n = 0;
  while (n < line.size() && IsBlank(line[n])) ++n;
  return line.substr(0, n);
}

std::string Unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Key and raw value of a key line; nullopt for blank, comment and other lines.
std::optional<std::pair<std::string, std::string_view>> SplitKeyLine(std::string_view line) {
  std::string_view body = line.substr(Indentation(line).size());
  if (body.empty() || body.front() == ';') return std::nullopt;
  size_t eq = body.find('=');  // "=" (0x3D) is never a trail byte
  if (eq == std::string_view::npos) return std::nullopt;
  std::string key = Trim(body.substr(0, eq));
  if (key.empty()) return std::nullopt;
  return std::make_pair(std::move(key), body.substr(eq + 1));
}

}  // namespace

std::optional<TProfileHeader> ParseProfileHeader(std::string_view line) {
  size_t open = Indentation(line).size();
  if (open >= line.size() || line[open] != '[') return std::nullopt;
  // The last non-blank character, found by stepping whole characters so that
  // a trail byte 0x5D is not taken for "]".
  size_t last = open;
  for (size_t i = open; i < line.size();) {
    size_t len = CharLenAt(line, i);
    if (len == 2 || !IsBlank(line[i])) last = i;
    i += len;
  }
  if (last == open || line[last] != ']' || CharLenAt(line, last) != 1) return std::nullopt;
  return TProfileHeader{std::string(line.substr(open + 1, last - open - 1)), static_cast<int>(open) + 1};
}

TProfileText::TProfileText(std::string_view bytes) {
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    size_t stop = lf == std::string_view::npos ? bytes.size() : lf;
    std::string_view line = bytes.substr(start, stop - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    start = stop + 1;
  }
}

std::string TProfileText::Bytes() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::vector<std::string> TProfileText::SectionNames() const {
  std::vector<std::string> names;
  for (const std::string& line : lines_)
    if (auto header = ParseProfileHeader(line)) names.push_back(std::move(header->Name));
  return names;
}

bool TProfileText::SectionExists(std::string_view section) const { return FindSection(section).has_value(); }

std::vector<TProfileText::Entry> TProfileText::Entries(std::string_view section) const {
  std::vector<Entry> entries;
  if (auto range = FindSection(section))
    for (size_t i = range->header + 1; i < range->end; ++i)
      if (auto kv = SplitKeyLine(lines_[i])) entries.emplace_back(std::move(kv->first), Unquote(Trim(kv->second)));
  return entries;
}

std::optional<std::string> TProfileText::Value(std::string_view section, std::string_view key) const {
  auto range = FindSection(section);
  if (!range) return std::nullopt;
  auto at = FindKey(*range, key);
  if (!at) return std::nullopt;
  return Unquote(Trim(SplitKeyLine(lines_[*at])->second));
}

void TProfileText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  auto range = FindSection(section);
  if (!range) {
    if (!lines_.empty() && !IsBlankLine(lines_.back())) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(Trim(key) + "=" + std::string(value));
    return;
  }
  if (auto at = FindKey(*range, key)) {
    std::string& line = lines_[*at];
    line = std::string(Indentation(line)) + SplitKeyLine(line)->first + "=" + std::string(value);
    return;
  }
  size_t at = range->end;
  while (at > range->header + 1 && IsBlankLine(lines_[at - 1])) --at;
  // A new key takes the header's indentation, as tree-ini sections are written.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                std::string(Indentation(lines_[range->header])) + Trim(key) + "=" + std::string(value));
}

void TProfileText::DeleteKey(std::string_view section, std::string_view key) {
  auto range = FindSection(section);
  if (!range) return;
  if (auto at = FindKey(*range, key)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
}

void TProfileText::DeleteSection(std::string_view section) {
  if (auto range = FindSection(section))
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}

std::optional<TProfileText::Range> TProfileText::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    auto header = ParseProfileHeader(lines_[i]);
    if (!header || !SameText(header->Name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !ParseProfileHeader(lines_[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> TProfileText::FindKey(const Range& range, std::string_view key) const {
  std::string trimmed = Trim(key);
  for (size_t i = range.header + 1; i < range.end; ++i) {
    auto kv = SplitKeyLine(lines_[i]);
    if (kv && SameText(kv->first, trimmed)) return i;
  }
  return std::nullopt;
}

}  // namespace rtl
