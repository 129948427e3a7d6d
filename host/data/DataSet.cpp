/*
 * Holds the out-of-line parts of OptionalNumber and OptionalText and the two deletions of a data
 * set.
 */
#include "host/data/DataSet.h"

#include <bit>
#include <limits>

namespace host {

OptionalNumber::OptionalNumber(double value) : bits_(std::bit_cast<uint64_t>(value)) {
  // A given number whose bits equal the none marker would read as none, so it is stored as the
  // quiet NaN.
  if (bits_ == kNone) bits_ = std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN());
}

double OptionalNumber::operator*() const { return std::bit_cast<double>(bits_); }

OptionalText::OptionalText(std::string text) {
  if (!text.empty()) text_ = std::make_unique<std::string>(std::move(text));
}

OptionalText::OptionalText(const OptionalText& other) : OptionalText(std::string(other.View())) {}

OptionalText& OptionalText::operator=(const OptionalText& other) {
  // Builds a copy, then move-assigns it; self-assignment is skipped.
  if (this != &other) *this = OptionalText(other);
  return *this;
}

void DataSet::DeleteItem(size_t index) {
  if (index < Items.size()) Items.erase(Items.begin() + static_cast<long>(index));
}

void DataSet::DeletePoint(size_t index) {
  if (index >= Points.size()) return;
  Points.erase(Points.begin() + static_cast<long>(index));
  // Each item loses its cell at the same index, so cells stay aligned with points.
  for (Item& item : Items) {
    if (index < item.Cells.size()) item.Cells.erase(item.Cells.begin() + static_cast<long>(index));
  }
}

}  // namespace host
