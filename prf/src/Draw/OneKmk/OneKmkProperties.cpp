#include "prf/src/Draw/OneKmk/OneKmkProperties.h"

#include <charconv>

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrtParts/UnGetData.h"

TOneKmkBox ReadOneKmkBox(const TExtStringList& properties) {
  return {properties.ReadBool("Visible", false),
          DblBox(properties.ReadFloat("Left", 0), properties.ReadFloat("Top", 0), properties.ReadFloat("Width", 0),
                 properties.ReadFloat("Height", 0))};
}

TOneKmkBox ReadOneKmkTextBox(const TExtStringList& properties) {
  TOneKmkBox box = ReadOneKmkBox(properties);
  const double margin = properties.ReadFloat("Margin", 0);
  TDblBox& b = box.Box;
  b = DblBox(b.X + b.Width * margin, b.Y, b.Width * (1 - 2 * margin), b.Height);
  return box;
}

std::vector<std::string> FieldNames(const std::string& kmkIndexName, const std::string& separator) {
  std::vector<std::string> fields;
  SplitText(kmkIndexName, separator, fields);
  rtl::Assert(!fields.empty(), kBadKmkIndexNameMessage);
  return fields;
}

void WriteNumber(TExtStringList& properties, std::string_view key, double value) {
  char text[32];
  const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value);
  properties.SetValue(key, std::string_view(text, static_cast<size_t>(written.ptr - text)));
}

void DeleteKey(TExtStringList& properties, std::string_view key) {
  const int i = properties.FindName(key);
  if (i >= 0) properties.Delete(i);
}
