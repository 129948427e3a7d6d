// Sheets of legend frames: the host data library in the host folder, so
// that the kinds of tolerance have the host's titles, items with their
// tolerances, and the fonts the legends read.
#pragma once

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/prf/src/Draw/FormRecords.h"

// An item of the data set: name, symbol, difference unit and the three
// kinds' tolerances as JSON pairs, e.g. "[-50, 50]".
struct THanreiItem {
  std::string Name, Symbol, Unit;
  std::string Kikaku[3] = {"[-50, 50]", "[-40, 40]", "[-35, 35]"};
  std::string Condition;  // further members of the condition, e.g. R"("percent": true, )"
};

inline std::string HanreiDataSet(const std::vector<THanreiItem>& items) {
  std::string json = R"({"items": [)";
  for (size_t i = 0; i < items.size(); ++i) {
    const THanreiItem& item = items[i];
    json += std::string(i ? ", " : "") + R"({"id": "i)" + std::to_string(i) + R"(", "name": ")" + item.Name +
            R"(", "symbol": ")" + item.Symbol + R"(", "differenceUnit": ")" + item.Unit +
            R"(", "differenceFormat": "%.0f", "conditions": [{)" + item.Condition + R"("tolerances": [)" +
            item.Kikaku[0] + ", " + item.Kikaku[1] + ", " + item.Kikaku[2] + "]}]}";
  }
  return json + R"(], "points": [{"name": "P1"}]})";
}

// Items "A" to the count's letter, symbols "a", ..., unit "mm".
inline std::vector<THanreiItem> Letters(int count) {
  std::vector<THanreiItem> items;
  for (int i = 0; i < count; ++i) {
    THanreiItem item;
    item.Name = std::string(1, char('A' + i));
    item.Symbol = std::string(1, char('a' + i));
    item.Unit = "mm";
    items.push_back(item);
  }
  return items;
}

// The fonts of every legend, each of size 10 with the alignment given; the
// lines of the graph legend solid and 1 wide, in red, green and blue for the
// tolerance kinds.
inline std::string HanreiFonts(int align = 0x21) {
  std::string fonts = "[Font Attribute]\r\n";
  for (const char* key : {"規格値", "管理基準値", "社内規格値", "測定項目名", "記号", "設計値単位", "規格値単位",
                          "管理基準値単位", "社内規格値単位"})
    fonts += FontLine(key, 10, align);
  fonts += FontLine("規格値ライン", 10, 0, "0000FF") + FontLine("管理基準値ライン", 10, 0, "00FF00") +
           FontLine("社内規格値ライン", 10, 0, "FF0000") + FontLine("任意線１", 10, 0) + FontLine("任意線２", 10, 0) +
           FontLine("任意線３", 10, 0);
  return fonts;
}

// The host data library the plug-in binds answers the kinds' titles from the
// data set it has open, as a host's own data library does: LoadHanreiPage
// opens the sheet's data set in it too.
class HanreiSheet : public SheetFixture {
protected:
  void SetUp() override {
    SheetFixture::SetUp();
    namespace fs = std::filesystem;
    fs::create_directories(host_ / "Common Files/Bin");
    fs::create_symlink(LQN_YEKDLL_PATH, host_ / kLibrary);
  }

  void LoadHanreiPage(const std::string& pageSettings, const std::vector<THanreiItem>& items) {
    LoadPage(pageSettings, HanreiDataSet(items));
    void* library = dlopen((host_ / kLibrary).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the plug-in has not bound the host data library";
    auto data = reinterpret_cast<TGetYekDllData>(dlsym(library, kYekDllDataName));
    TYekDll open = NewYekRequest(YekCode::OpenData);
    std::strncpy(open.Text0, (DataFolder() + "sheet.json").c_str(), sizeof open.Text0 - 1);
    data(&open);
    dlclose(library);
  }

private:
  static constexpr const char* kLibrary = "Common Files/Bin/YekDll.so";
};
