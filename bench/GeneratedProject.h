// A generated project in the sample project's format, for the benchmarks and
// for timing the host program on large data sets.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace bench {

// Writes a project below folder: the sample's project files (samples the
// sample project's folder) and one data set "Data/K001/big.json" of the items
// and points, every value present. Returns the data set's path.
inline std::string WriteProject(const std::filesystem::path& samples, const std::filesystem::path& folder, int items,
                                int points) {
  namespace fs = std::filesystem;
  fs::remove_all(folder);
  fs::create_directories(folder / "Data" / "K001");
  fs::copy(samples / "KOJ", folder / "KOJ", fs::copy_options::recursive);
  fs::copy_file(samples / "Data" / "K001.KOJ", folder / "Data" / "K001.KOJ");
  const fs::path set = folder / "Data" / "K001" / "big.json";
  std::FILE* out = std::fopen(set.c_str(), "w");
  // The file is UTF-8: its Japanese texts are written as u8 literals.
  std::fputs(reinterpret_cast<const char*>(u8R"({"workType": "道路土工", "category": "盛土工", "related": ["big.json"], "items": [)"),
             out);
  for (int i = 0; i < items; ++i)
    std::fprintf(out,
                 R"(%s{"id": "i%d", "name": "%s%d", "symbol": "S%d", "unit": "m", "differenceUnit": "mm", )"
                 R"("valueFormat": "%%.3f", "differenceFormat": "%%.0f", "differenceFactor": 1000, )"
                 R"("conditions": [{"tolerances": [[-50, 50], [-40, 40], [-35, 35]]}]})",
                 i ? ", " : "", i, reinterpret_cast<const char*>(u8"項目"), i, i);
  std::fprintf(out, R"(], "points": [)");
  for (int p = 0; p < points; ++p) {
    std::fprintf(out, R"(%s{"name": "No.%d", "date": "2026-05-11", "values": {)", p ? ", " : "", p);
    const double design = 10 + (p % 7) * 0.1;
    for (int i = 0; i < items; ++i)
      std::fprintf(out, R"(%s"i%d": {"design": %.1f, "measured": [%.3f]})", i ? ", " : "", i, design,
                   design + ((p * 7 + i) % 11 - 5) / 1000.0);
    std::fprintf(out, "}}");
  }
  std::fprintf(out, "]}\n");
  std::fclose(out);
  return set.string();
}

}  // namespace bench
