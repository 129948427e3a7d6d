/*
 * Splits one layer's section lines into per-object holders keyed by class and object name.
 * ObjectPrefix takes the "<class>.<object>." prefix of the first remaining line, FindOrAddHold
 * reuses or appends its holder, and every line with that prefix moves into it before the next
 * prefix is taken. Holders outlive the call, so calling once per layer lets a later layer
 * overwrite keys.
 */
#include "prf/src/Attribute/Custom/ReadAttributeFromIni.h"

#include <string_view>

#include "lib/foundation/ExtString.h"

namespace {

// The "<class>.<object>." prefix of a line; empty when the line's name has no such form.
std::string ObjectPrefix(const std::string& line) {
  // Only the name before "=" is searched, so dots in the value do not count: "Box.A.Left=1.5"
  // gives "Box.A.".
  const std::string_view name = std::string_view(line).substr(0, line.find('='));
  const size_t first = name.find('.');
  if (first == std::string_view::npos || first == 0) return std::string();
  const size_t second = name.find('.', first + 1);
  // Two dots with text before each are needed: "Box.A" and "Box..Left" give no prefix.
  if (second == std::string_view::npos || second == first + 1) return std::string();
  return std::string(name.substr(0, second + 1));
}

TAttributeHold& FindOrAddHold(TAttributeHoldList& holds, const std::string& className, const std::string& objectName) {
  for (auto& hold : holds)
    if (hold->ClassName == className && hold->ObjectName == objectName) return *hold;
  holds.push_back(std::make_unique<TAttributeHold>());
  TAttributeHold& hold = *holds.back();
  hold.ClassName = className;
  hold.ObjectName = objectName;
  return hold;
}

}  // namespace

void ReadAttributeHolds(TAttributeHoldList& holds, const rtl::TStringList& lines,
                        const TExtStringList::TSource& source) {
  rtl::TStringList rest;
  rest.Assign(lines);
  // Each pass removes the first line, either as skipped or inside its prefix group, so the loop
  // ends.
  while (rest.Count() > 0) {
    const std::string prefix = ObjectPrefix(rest[0]);
    if (prefix.empty()) {
      rest.Delete(0);
      continue;
    }
    const size_t dot = prefix.find('.');
    // The object name lies between the two dots: prefix "Box.A." has its dot at 3 and size 6, so
    // substr(4, 1) gives "A".
    TAttributeHold& hold = FindOrAddHold(holds, prefix.substr(0, dot), prefix.substr(dot + 1, prefix.size() - dot - 2));
    hold.DrawPriority = -1;
    hold.Values.Source = {source.File, source.Section, source.KeyPrefix + prefix};
    for (int i = 0; i < rest.Count();) {
      const std::string& line = rest[i];
      // The trailing dot of the prefix keeps object "A" from taking the lines of object "AB".
      if (line.compare(0, prefix.size(), prefix) != 0) {
        ++i;
        continue;
      }
      const size_t eq = line.find('=', prefix.size());
      const std::string key =
          line.substr(prefix.size(), eq == std::string::npos ? std::string::npos : eq - prefix.size());
      // A line without "=" gives its whole rest as key and an empty value.
      const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
      if (key == "DrawPriority")
        hold.DrawPriority = TKstring::StrToIntEx(value);
      else
        hold.Values.SetValue(key, value);
      // i is not advanced, since the next line has moved into slot i.
      rest.Delete(i);
    }
  }
}
