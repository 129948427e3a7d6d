/*
 * TProfileText holds a profile as its lines, kept byte for byte apart from line ends, and indexes
 * the header lines. headers_ lists their line numbers in order, and sections_ maps each
 * upper-cased name to its place in headers_. A section runs from its header to the next header or
 * the end. Lookups by section or key are case-insensitive, and edits only insert, rewrite or erase
 * lines, re-indexing whenever line positions move. Bytes writes every line back ending in CRLF.
 */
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
  // Quotes are removed only when both ends hold the same one: 'a' gives a, while "a' stays as it
  // is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Key and raw value of a key line; nullopt for blank, comment and other lines.
std::optional<std::pair<std::string, std::string_view>> SplitKeyLine(std::string_view line) {
  std::string_view body = line.substr(Indentation(line).size());
  // A line starting with ; after its indentation is a comment.
  if (body.empty() || body.front() == ';') return std::nullopt;
  size_t eq = body.find('=');  // "=" (0x3D) is never a trail byte
  if (eq == std::string_view::npos) return std::nullopt;
  std::string key = Trim(body.substr(0, eq));
  if (key.empty()) return std::nullopt;
  // The value is the untrimmed rest of the line after the first =.
  return std::make_pair(std::move(key), body.substr(eq + 1));
}

}  // namespace

namespace {

// The position of "]" closing the header that opens at open; npos when the
// line is no header. Blanks (below 33) are never second bytes, so the last
// non-blank byte is found from the end.
size_t HeaderClose(std::string_view line, size_t open) {
  size_t last = line.size();
  while (last > open && IsBlank(line[last - 1])) --last;
  // Nothing after [ means no header; "[]" still is one, with an empty name.
  if (last <= open + 1) return std::string_view::npos;
  --last;
  // ] must be the last non-blank byte and not the second byte of a double-byte character.
  return line[last] == ']' && !IsTrailByteAt(line, last) ? last : std::string_view::npos;
}

}  // namespace

std::optional<TProfileHeader> ParseProfileHeader(std::string_view line) {
  size_t open = Indentation(line).size();
  if (open >= line.size() || line[open] != '[') return std::nullopt;
  const size_t close = HeaderClose(line, open);
  if (close == std::string_view::npos) return std::nullopt;
  // The second value is the one-based position of [: two blanks of indentation give 3.
  return TProfileHeader{std::string(line.substr(open + 1, close - open - 1)), static_cast<int>(open) + 1};
}

bool IsProfileHeader(std::string_view line) {
  size_t open = Indentation(line).size();
  return open < line.size() && line[open] == '[' && HeaderClose(line, open) != std::string_view::npos;
}

TProfileText::TProfileText(std::string_view bytes) {
  size_t start = 0;
  // Lines may end in LF or CRLF, and the last line end adds no empty line, since the loop stops
  // once start reaches the end.
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    size_t stop = lf == std::string_view::npos ? bytes.size() : lf;
    std::string_view line = bytes.substr(start, stop - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    start = stop + 1;
  }
  IndexSections();
}

void TProfileText::IndexSections() {
  headers_.clear();
  sections_.clear();
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (!IsProfileHeader(lines_[i])) continue;
    // try_emplace keeps the first of duplicate names; a later duplicate's header still ends the
    // section before it.
    sections_.try_emplace(UpperCase(ParseProfileHeader(lines_[i])->Name), headers_.size());
    headers_.push_back(i);
  }
}

std::string TProfileText::Bytes() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    // Every line, the last included, ends in CRLF, whatever line ends the file had when it was
    // read.
    out += "\r\n";
  }
  return out;
}

std::vector<std::string> TProfileText::SectionNames() const {
  std::vector<std::string> names;
  for (size_t at : headers_) names.push_back(ParseProfileHeader(lines_[at])->Name);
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
    // A new section is set off by a blank line unless the text already ends in one.
    if (!lines_.empty() && !IsBlankLine(lines_.back())) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(Trim(key) + "=" + std::string(value));
    IndexSections();
    return;
  }
  if (auto at = FindKey(*range, key)) {
    std::string& line = lines_[*at];
    // The line keeps its indentation and key spelling and only the value changes; no line moves,
    // so no re-index is needed.
    line = std::string(Indentation(line)) + SplitKeyLine(line)->first + "=" + std::string(value);
    return;
  }
  // The new key goes after the section's last non-blank line, so blank lines before the next
  // header stay between the sections.
  size_t at = range->end;
  while (at > range->header + 1 && IsBlankLine(lines_[at - 1])) --at;
  // A new key takes the header's indentation, as tree-ini sections are written.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                std::string(Indentation(lines_[range->header])) + Trim(key) + "=" + std::string(value));
  IndexSections();
}

void TProfileText::DeleteKey(std::string_view section, std::string_view key) {
  auto range = FindSection(section);
  if (!range) return;
  if (auto at = FindKey(*range, key)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
    IndexSections();
  }
}

void TProfileText::DeleteSection(std::string_view section) {
  if (auto range = FindSection(section)) {
    // Erases the header and every line up to the next header, blank and comment lines included.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    IndexSections();
  }
}

std::optional<TProfileText::Range> TProfileText::FindSection(std::string_view section) const {
  const auto it = sections_.find(UpperCase(section));
  if (it == sections_.end()) return std::nullopt;
  const size_t k = it->second;
  return Range{headers_[k], k + 1 < headers_.size() ? headers_[k + 1] : lines_.size()};
}

std::optional<size_t> TProfileText::FindKey(const Range& range, std::string_view key) const {
  std::string trimmed = Trim(key);
  for (size_t i = range.header + 1; i < range.end; ++i) {
    auto kv = SplitKeyLine(lines_[i]);
    // The first key matching the trimmed name under SameText wins, so Value, SetValue and
    // DeleteKey act on the first of duplicate keys.
    if (kv && SameText(kv->first, trimmed)) return i;
  }
  return std::nullopt;
}

}  // namespace rtl
