// Reading a marker definition: a three-column shape count followed by one
// twelve-column group per shape.
#pragma once

#include <optional>
#include <string>

namespace drawing_detail {

// The three-column, right-aligned decimal field at pos; -1 when it is not one.
int MarkerField(const std::string& def, size_t pos);

// One shape of a definition: four three-column fields.
struct MarkerShape {
  int kind, size, penIndex, brushIndex;
};

// Shape k (from 1) of the definition; none when a field is missing or not a number.
std::optional<MarkerShape> ShapeAt(const std::string& def, int k);

}  // namespace drawing_detail
