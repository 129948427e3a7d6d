// The engine's statistics on the sample project against a calculation made
// here from the raw values of the JSON files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "host/data/DataEngine.h"

namespace {

using nlohmann::json;

struct RawItem {
  std::string id;
  double factor;
  bool designMinusMeasured;
  int differenceDecimals;
};

// The values of the kind over points first..last (from 1), as the JSON holds them.
std::vector<double> RawValues(const json& doc, const RawItem& item, int kind, int first, int last) {
  // A point adds nothing when the item has no cell there or when the design or measured value it
  // needs is missing or null, so the result can be shorter than the range or empty.
  std::vector<double> values;
  const json& points = doc["points"];
  for (int p = first; p <= last; ++p) {
    // Points are numbered from 1, so point p is element p - 1.
    const json& values_ = points[static_cast<size_t>(p - 1)]["values"];
    if (!values_.contains(item.id)) continue;
    const json& cell = values_[item.id];
    bool hasDesign = cell.contains("design") && !cell["design"].is_null();
    if (kind == 1) {
      if (hasDesign) values.push_back(cell["design"].get<double>());
      continue;
    }
    // Kinds 2 and 3 read series 0, kinds 4 and 5 series 1, kinds 6 and 7 series 2; even kinds take
    // the measured value, odd ones its difference from the design.
    size_t series = static_cast<size_t>(kind / 2 - 1);
    if (!cell.contains("measured") || cell["measured"].size() <= series || cell["measured"][series].is_null()) continue;
    double m = cell["measured"][series].get<double>();
    if (kind % 2 == 0) {
      values.push_back(m);
    } else if (hasDesign) {
      double d = cell["design"].get<double>();
      // Example: design 10.25, measured 10.20, design minus measured, factor 1000 and 0 decimals
      // give 0.05 × 1000, which rounds to 50.
      double scale = std::pow(10.0, item.differenceDecimals);
      double diff = (item.designMinusMeasured ? d - m : m - d) * item.factor;
      values.push_back(std::round(diff * scale) / scale);
    }
  }
  return values;
}

double Parse(const char* text) { return std::strtod(text, nullptr); }

class StatisticsAgreement : public testing::TestWithParam<const char*> {};

TEST_P(StatisticsAgreement, AveragesDeviationsSumsAndExtremes) {
  std::string path = std::string(LQN_SAMPLE_DATA_DIR) + "/" + GetParam();
  json doc = json::parse(std::ifstream(path));
  host::DataEngine engine;
  engine.Open(path);
  int points = static_cast<int>(doc["points"].size());
  for (size_t i = 0; i < doc["items"].size(); ++i) {
    const json& j = doc["items"][i];
    std::string format = j.value("differenceFormat", "%.0f");
    // The rounding digits are the character after the first '.' of the format, so "%.2f" gives 2
    // and the default "%.0f" gives 0.
    RawItem item{j["id"], j.value("differenceFactor", 1.0), j.value("designMinusMeasured", false),
                 format[format.find('.') + 1] - '0'};
    // Every item and kind is checked over all points and over points 5 to 17.
    for (auto [first, last] : {std::pair{1, points}, {5, 17}}) {
      for (int kind = 1; kind <= 7; ++kind) {
        std::vector<double> values = RawValues(doc, item, kind, first, last);
        // Fills one request for this item (numbered from 1), range and kind, lets the engine
        // answer it, and returns the answered record.
        auto ask = [&](int code, int option, int kikakuKind, int option2) {
          TYekDll r;
          InitYekDll(r);
          r.Code = code;
          r.Item = static_cast<int>(i + 1);
          r.FirstPoint = first;
          r.LastPoint = last;
          r.ValueKind = kind;
          r.Option = option;
          r.KikakuKind = kikakuKind;
          r.Option2 = option2;
          engine.Answer(r);
          return r;
        };
        std::string where = std::string(j["id"]) + " kind " + std::to_string(kind) + " points " +
                            std::to_string(first) + "-" + std::to_string(last);
        // With no values, code 107 must answer with empty text, and nothing else is asked.
        if (values.empty()) {
          EXPECT_STREQ(ask(107, 6, 0, 0).Text0, "") << where;
          continue;
        }
        double n = static_cast<double>(values.size());
        double sum = 0;
        for (double v : values) sum += v;
        double mean = sum / n;
        double squares = 0;
        for (double v : values) squares += (v - mean) * (v - mean);

        EXPECT_NEAR(Parse(ask(107, 6, 0, 0).Text0), mean, 0.5e-6) << where;
        EXPECT_NEAR(Parse(ask(108, 1, 0, 0).Text0), sum, 1e-6) << where;
        // Option2 1 is compared with the deviation over n and option2 2 with the one over n - 1,
        // the latter only for two values or more, since n - 1 is zero for one.
        EXPECT_NEAR(Parse(ask(156, 0, 6, 1).Text0), std::sqrt(squares / n), 0.5e-6) << where;
        if (values.size() > 1) {
          EXPECT_NEAR(Parse(ask(156, 0, 6, 2).Text0), std::sqrt(squares / (n - 1)), 0.5e-6) << where;
        }
        // The map orders values ascending and max_element keeps the first largest count, so ties
        // go to the smallest value: {3, 1, 3, 1, 2} gives 1.
        std::map<double, int> counts;
        for (double v : values) ++counts[v];
        auto mode = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_NEAR(Parse(ask(155, 0, 0, 0).Text0), mode->first, 1e-9) << where;
        // Code 105 answers the least and greatest value in ResultValue and ResultValue2; code 106
        // answers the count, with the greatest value in Text0 and the least in Text1.
        TYekDll bounds = ask(105, 0, 0, 0);
        EXPECT_EQ(bounds.ResultInt, 0) << where;
        EXPECT_NEAR(bounds.ResultValue, *std::min_element(values.begin(), values.end()), 1e-9) << where;
        EXPECT_NEAR(bounds.ResultValue2, *std::max_element(values.begin(), values.end()), 1e-9) << where;
        TYekDll extremes = ask(106, 0, 0, 0);
        EXPECT_EQ(extremes.ResultInt, static_cast<int>(values.size())) << where;
        EXPECT_NEAR(Parse(extremes.Text0), *std::max_element(values.begin(), values.end()), 1e-9) << where;
        EXPECT_NEAR(Parse(extremes.Text1), *std::min_element(values.begin(), values.end()), 1e-9) << where;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, StatisticsAgreement,
                         testing::Values("earthwork.json", "pavement.json", "surface.json"));

}  // namespace
