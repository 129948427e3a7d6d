// The text of a profile (ini) file, read and edited the way the Windows
// profile functions do it. An edit changes only the lines it must; every other
// line (comments, blank lines, indentation, order) stays byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rtl {

// A header line: its first and last characters that are not blanks (codes
// below 33) are "[" and "]". The name is the text between them; column is the
// 1-based byte column of the "[". Indented headers ("  [x]") count.
struct TProfileHeader {
  std::string Name;
  int Column = 0;
};
std::optional<TProfileHeader> ParseProfileHeader(std::string_view line);
// Whether line is a header line, without copying its name.
bool IsProfileHeader(std::string_view line);

// Section and key names match without regard to the case of ASCII letters
// (keys also without regard to blanks around them);
// bytes 0x80-0xFF pass unchanged. When a section name occurs more than once,
// the first occurrence is the one read and edited. The sections are indexed
// by name, so a lookup costs no more than the section it finds.
class TProfileText {
public:
  using Entry = std::pair<std::string, std::string>;

  TProfileText() = default;
  // Lines end with CR LF or LF.
  explicit TProfileText(std::string_view bytes);

  // Every line followed by CR LF.
  std::string Bytes() const;

  std::vector<std::string> SectionNames() const;
  bool SectionExists(std::string_view section) const;
  // The keys of a section with their values, in file order. A key line is
  // "key=value" not starting with ";"; key and value are trimmed of blanks
  // and a value enclosed in a pair of ' or " loses them.
  std::vector<Entry> Entries(std::string_view section) const;
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Replaces the value of an existing key (keeping its indentation and
  // spelling), or adds the key after the section's last non-blank line, or
  // appends the section at the end.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  void DeleteKey(std::string_view section, std::string_view key);
  // Removes the header and every line up to the next header.
  void DeleteSection(std::string_view section);

private:
  struct Range {
    size_t header;  // index of the header line
    size_t end;     // one past the section's last line
  };
  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<size_t> FindKey(const Range& range, std::string_view key) const;
  // Rebuilds the index of the header lines after the lines changed.
  void IndexSections();

  std::vector<std::string> lines_;
  std::vector<size_t> headers_;                        // the header lines, in file order
  std::unordered_map<std::string, size_t> sections_;  // upper-cased name: its first entry of headers_
};

}  // namespace rtl
