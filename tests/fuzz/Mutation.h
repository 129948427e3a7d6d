// Deterministic damage to a text: byte changes, cuts, inserted bytes and line
// breaks, packed fields set to extreme values. Shared by the mutation tests
// of the record and sketch readers.
#pragma once

#include <algorithm>
#include <random>
#include <string>

namespace record_exercise {

inline std::string Mutate(std::string text, std::mt19937& random) {
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const int edits = 1 + static_cast<int>(pick(4));
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const size_t at = pick(text.size());
    switch (pick(6)) {
      case 0:  // one byte changed
        text[at] = static_cast<char>(pick(256));
        break;
      case 1:  // a run of bytes removed, often cutting a line short
        text.erase(at, 1 + pick(40));
        break;
      case 2:  // random bytes put in
        for (size_t k = pick(8) + 1; k > 0; --k) text.insert(text.begin() + at, static_cast<char>(pick(256)));
        break;
      case 3:  // a line break put in
        text.insert(at, "\n");
        break;
      case 4:  // a packed field set to an extreme value
        text.replace(at, std::min<size_t>(5, text.size() - at), pick(2) ? "\x8F\xFF\xFF\xFF\xFF" : "\x87\xFF\xFF\xFF\xFF");
        break;
      default:  // everything after a point dropped
        text.resize(at);
        break;
    }
  }
  return text;
}

}  // namespace record_exercise
