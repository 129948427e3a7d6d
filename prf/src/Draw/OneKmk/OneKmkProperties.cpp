/*
 * Reads box-shaped objects from their property lists, splits value names into their fields, and
 * writes or removes property entries.
 */
#include "prf/src/Draw/OneKmk/OneKmkProperties.h"

#include <charconv>

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrtParts/UnGetData.h"

TOneKmkBox ReadOneKmkBox(const TExtStringList& properties) {
  return {properties.ReadBool("Visible", false),
          DblBox(ReadLength({properties, "Left"}, 0), ReadLength({properties, "Top"}, 0),
                 ReadSize({properties, "Width"}, 0), ReadSize({properties, "Height"}, 0))};
}

TOneKmkBox ReadOneKmkTextBox(const TExtStringList& properties) {
  TOneKmkBox box = ReadOneKmkBox(properties);
  const double margin = ReadRatio({properties, "Margin"}, 0);
  TDblBox& b = box.Box;
  // E.g. width 100 and margin 0.1 move the left edge by 10 and leave a width of 80.
  b = DblBox(b.X + b.Width * margin, b.Y, b.Width * (1 - 2 * margin), b.Height);
  return box;
}

std::vector<std::string> FieldNames(const std::string& kmkIndexName, const std::string& separator) {
  std::vector<std::string> fields;
  SplitText(kmkIndexName, separator, fields);
  // The assertion fires when no field is left after splitting.
  rtl::Assert(!fields.empty(), kBadKmkIndexNameMessage);
  return fields;
}

void WriteNumber(TExtStringList& properties, std::string_view key, double value) {
  char text[32];
  // to_chars without a format writes the shortest text that reads back as the same double.
  const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value);
  // The length is the end pointer minus the start; no terminating null is written or needed.
  properties.SetValue(key, std::string_view(text, static_cast<size_t>(written.ptr - text)));
}

void DeleteKey(TExtStringList& properties, std::string_view key) {
  // FindName returns a negative index for a missing key, and then nothing is deleted.
  const int i = properties.FindName(key);
  if (i >= 0) properties.Delete(i);
}
