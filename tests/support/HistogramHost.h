// Host data for histogram tests: data sets of whole-unit differences, and a
// host data function that answers with a test's class width and raw
// differences and keeps the class-width requests of the fixed-layout
// plug-in.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "prf/src/Tools_YekWin/YekDll.h"

namespace histogram_test {

// Host answers a test puts in place of the data set's: the class width and
// the raw difference texts by survey point; and the fixed-layout plug-in's
// class-width requests with their first items.
struct THostAnswers {
  std::optional<double> ClassWidth;
  std::map<int32_t, std::string> Differences;
  std::vector<TYekDll> StepRequests;
  std::vector<int32_t> StepItems;
};
inline THostAnswers& Answers() {
  static THostAnswers answers;
  return answers;
}

inline int32_t AnsweringHostData(TYekDll* r) {
  const int32_t result = host::HostData(r);
  THostAnswers& answers = Answers();
  if (r->Code == YekCode::HistogramStep) {
    answers.StepRequests.push_back(*r);
    answers.StepItems.push_back(r->Items && r->IntParam >= 0 ? r->Items[0] : 0);
  }
  if ((r->Code == YekCode::HistogramScale || r->Code == YekCode::HistogramStep) && answers.ClassWidth)
    r->ResultValue = *answers.ClassWidth;
  if (r->Code == YekCode::Value && r->ValueKind == YekValueKind::Difference && r->DisplayFlag == 0) {
    const auto it = answers.Differences.find(r->FirstPoint);
    if (it != answers.Differences.end()) {
      std::memset(r->Text0, 0, sizeof(r->Text0));
      std::memcpy(r->Text0, it->second.data(), std::min(it->second.size(), sizeof(r->Text0) - 1));
    }
  }
  return result;
}

// An item of a data set: its id and its tolerances ±t of the kinds 1 to 3.
struct TItem {
  std::string Id;
  std::array<int, 3> Tolerances;
};

// A data set of the items with whole-unit differences by point, item by
// item (design 0); an item may leave a point out.
inline std::string DataSet(const std::vector<TItem>& items,
                           const std::vector<std::vector<std::optional<double>>>& differences) {
  std::string json = R"({"items": [)";
  for (size_t i = 0; i < items.size(); ++i) {
    std::string tolerances;
    for (const int t : items[i].Tolerances)
      tolerances += (tolerances.empty() ? "[" : ",[") + std::to_string(-t) + "," + std::to_string(t) + "]";
    json += (i ? "," : "") + std::string(R"({"id": ")") + items[i].Id + R"(", "name": ")" + items[i].Id +
            R"(", "unit": "mm", "valueFormat": "%.0f", "differenceFormat": "%.0f", "conditions": [{"tolerances": [)" +
            tolerances + "]}]}";
  }
  json += R"(], "points": [)";
  const size_t points = differences.empty() ? 0 : differences[0].size();
  for (size_t p = 0; p < points; ++p) {
    json += (p ? "," : "") + std::string(R"({"name": "P)") + std::to_string(p + 1) + R"(", "values": {)";
    bool first = true;
    for (size_t i = 0; i < items.size(); ++i) {
      if (!differences[i][p]) continue;
      json += (first ? "" : ",") + std::string("\"") + items[i].Id + R"(": {"design": 0, "measured": [)" +
              std::to_string(*differences[i][p]) + "]}";
      first = false;
    }
    json += "}}";
  }
  return json + "]}";
}

}  // namespace histogram_test
