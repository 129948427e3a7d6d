/*
 * Fills the keyword fields of a template: SplitTemplate cuts the text into literal and field
 * tokens, and Expand appends each literal and, for each field, the text of the provider the shared
 * registry finds for its name.
 */
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"

namespace {

constexpr char kFieldMark = '$';

}  // namespace

std::string TChildrenPrfDrawObjectList::Expand(std::string_view text, TPrfOrigin& plugin, int32_t item,
                                               int32_t point) const {
  std::string result;
  // Every token SplitTemplate yields has at least one byte, so front() always has a character to
  // test; "A$x$B" gives "A", "$x" and "B".
  for (const std::string& token : SplitTemplate(text)) {
    if (token.front() != kFieldMark) {
      result += token;
      continue;
    }
    result += Get(std::string_view(token).substr(1)).GetText(plugin, item, point);
  }
  return result;
}

// A "$" byte is never the second byte of a double-byte character, so the
// marks are found byte by byte.
std::vector<std::string> TChildrenPrfDrawObjectList::SplitTemplate(std::string_view text) {
  std::vector<std::string> tokens;
  while (!text.empty()) {
    const size_t mark = text.find(kFieldMark);
    if (mark == std::string_view::npos) {
      tokens.emplace_back(text);
      break;
    }
    if (mark > 0) {
      tokens.emplace_back(text.substr(0, mark));
      text.remove_prefix(mark);
      continue;
    }
    const size_t close = text.find(kFieldMark, 1);
    if (close == std::string_view::npos) {
      tokens.emplace_back(1, kFieldMark);
      text.remove_prefix(1);
      continue;
    }
    // The field keeps its opening "$" and remove_prefix(close + 1) drops the closing one; "$$"
    // gives "$", the same token as an unclosed mark.
    tokens.emplace_back(text.substr(0, close));
    text.remove_prefix(close + 1);
  }
  return tokens;
}

TChildrenPrfDrawObjectList& GetChildrenPrfDrawObjectList() {
  static TChildrenPrfDrawObjectList list;
  return list;
}
