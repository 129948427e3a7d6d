#include "host/data/DataSet.h"

namespace host {

void DataSet::DeleteItem(size_t index) {
  if (index < Items.size()) Items.erase(Items.begin() + static_cast<long>(index));
}

void DataSet::DeletePoint(size_t index) {
  if (index >= Points.size()) return;
  Points.erase(Points.begin() + static_cast<long>(index));
  for (Item& item : Items) {
    if (index < item.Cells.size()) item.Cells.erase(item.Cells.begin() + static_cast<long>(index));
  }
}

}  // namespace host
