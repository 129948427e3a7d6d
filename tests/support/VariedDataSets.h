// Data sets a user brings, made from the sample project's: a copy of the
// sample project whose data sets are changed as a site engineer's data
// differs from the sample (few survey points, values far outside or on the
// limits, tolerance conditions changing along the points, ordinary station
// names), for print tests that look at what a reader sees.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace varied {

using nlohmann::json;

// One way the data of a sample data set is changed.
struct Variation {
  const char* name;
  std::function<void(json&)> change;
};

// The design value of an item's cell at a survey point.
inline double Design(const json& point, const std::string& item) { return point["values"][item]["design"].get<double>(); }

// Sets the first measured value of each item at every survey point so that
// its difference is difference(item, point index), in the item's own
// difference units; the other series are dropped.
inline void SetDifferences(json& set, const std::function<double(const json& item, size_t point)>& difference) {
  for (size_t p = 0; p < set["points"].size(); ++p) {
    json& point = set["points"][p];
    for (const json& item : set["items"]) {
      const std::string id = item["id"];
      if (!point["values"].contains(id) || !point["values"][id].contains("design")) continue;
      const double factor = item.value("differenceFactor", 1.0);
      const double sign = item.value("designMinusMeasured", false) ? -1 : 1;
      point["values"][id]["measured"] = json::array({Design(point, id) + sign * difference(item, p) / factor});
    }
  }
}

// The limit of the first tolerance kind of an item's first condition on one
// side (0 lower, 1 upper), or its other side's negative where it has none;
// 10 where the item has no tolerance.
inline double FirstLimit(const json& item, int side) {
  const json& conditions = item.value("conditions", json::array());
  if (conditions.empty()) return side ? 10 : -10;
  const json& pair = conditions[0]["tolerances"][0];
  if (!pair[side].is_null()) return pair[side].get<double>();
  return pair[1 - side].is_null() ? (side ? 10 : -10) : -pair[1 - side].get<double>();
}

// The first n survey points only.
inline void KeepPoints(json& set, size_t n) {
  if (set["points"].size() > n) set["points"].erase(set["points"].begin() + static_cast<std::ptrdiff_t>(n), set["points"].end());
}

// The variations print tests walk through.
inline const std::vector<Variation>& Variations() {
  static const std::vector<Variation> variations{
      {"one_point", [](json& set) { KeepPoints(set, 1); }},
      {"two_points", [](json& set) { KeepPoints(set, 2); }},
      // Every fifth point ten times beyond its item's upper limit.
      {"far_values",
       [](json& set) {
         SetDifferences(set, [](const json& item, size_t p) {
           const double up = FirstLimit(item, 1), down = FirstLimit(item, 0);
           return p % 5 == 2 ? 10 * up : (p % 2 ? 0.3 * up : 0.3 * down);
         });
       }},
      // The differences alternate between the lower and the upper limit.
      {"on_the_limits",
       [](json& set) { SetDifferences(set, [](const json& item, size_t p) { return FirstLimit(item, p % 2); }); }},
      // The first item's tolerances change halfway along the points.
      {"changing_conditions",
       [](json& set) {
         json& item = set["items"][0];
         const json& points = set["points"];
         const double middle = Design(points[points.size() / 2], item["id"]);
         item["conditions"] = json::array({{{"to", middle}, {"tolerances", {{-50, 50}, {-40, 40}, {-35, 35}}}},
                                           {{"from", middle}, {"tolerances", {{-30, 30}, {-24, 24}, {-21, 21}}}}});
         for (size_t p = 0; p < points.size(); ++p)
           set["points"][p]["values"][item["id"].get<std::string>()]["design"] = 12.0 + 0.01 * static_cast<double>(p);
       }},
      // The first item's design 7.250 at every point, its differences 3, 12
      // and 8 in turn: averages that rounded to one decimal lose what the
      // measured values' three decimals print.
      {"one_design",
       [](json& set) {
         const json& item = set["items"][0];
         const std::string id = item["id"];
         const double factor = item.value("differenceFactor", 1.0);
         const double sign = item.value("designMinusMeasured", false) ? -1 : 1;
         const double differences[] = {3, 12, 8};
         for (size_t p = 0; p < set["points"].size(); ++p) {
           json& cell = set["points"][p]["values"][id];
           cell["design"] = 7.25;
           cell["measured"] = json::array({7.25 + sign * differences[p % 3] / factor});
         }
       }},
      // Station names as a site gives them: chainage with pluses and decimals.
      {"station_names",
       [](json& set) {
         for (size_t p = 0; p < set["points"].size(); ++p)
           set["points"][p]["name"] = "No." + std::to_string(120 + p) + "+" + std::to_string(10 + p % 7) + "." +
                                      std::to_string(10 + 15 * (p % 6));
       }},
  };
  return variations;
}

// The variation of that name.
inline const Variation& Named(const std::string& name) {
  for (const Variation& v : Variations())
    if (v.name == name) return v;
  throw std::invalid_argument("no variation " + name);
}

// Copies the sample project (project files, data sets with their settings,
// sketches and seals) into folder and changes each of its data sets by the
// variation; the folder of the copied data sets.
inline std::string VariedProject(const std::filesystem::path& folder, const Variation& variation) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  for (const char* part : {"KOJ", "Data", "EInkan"})
    fs::copy(fs::path(LQN_SAMPLES_DIR) / part, folder / part, fs::copy_options::recursive);
  const fs::path data = folder / "Data" / "K001";
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    if (entry.path().extension() != ".json") continue;
    json set = json::parse(std::ifstream(entry.path()));
    variation.change(set);
    std::ofstream(entry.path()) << set.dump(1);
  }
  return data.string();
}

}  // namespace varied
