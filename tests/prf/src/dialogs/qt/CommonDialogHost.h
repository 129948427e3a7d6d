// A chosen plug-in object of the frame with the common-settings dialog, its
// [Common Setting] and [Nini Attribute] as a test gives them, on a data set
// of items with tolerances and free tolerance texts made to measure, opened
// as a host opens it.
#pragma once

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "prf/src/dialogs/ComDialog.h"
#include "tests/prf/src/FramePlugin.h"
#include "tests/support/UiRig.h"

class CommonDialogHost : public FrameHost {
protected:
  // An item of a data set: its free tolerance texts of kinds 1 to 3.
  struct TItem {
    std::string name, symbol;
    std::vector<std::string> kikakuMoji{"", "", ""};
  };

  // The data set "Sets/set.json": the items, points "P1" ..., the sketch
  // named (none when empty), and its settings file; returns its path.
  std::string WriteData(const std::vector<TItem>& items, int points, const std::string& sketch = "",
                        const std::string& settings = "") const {
    std::string json = R"({"workType":"w","category":"c","sketch":")" + sketch + R"(","items":[)";
    for (size_t i = 0; i < items.size(); ++i) {
      const TItem& item = items[i];
      json += std::string(i ? "," : "") + R"({"id":"i)" + std::to_string(i + 1) + R"(","name":")" + item.name +
              R"(","symbol":")" + item.symbol + R"(","differenceUnit":"mm",)" +
              R"("conditions":[{"tolerances":[[-50,50],[-40,40],[-35,35]]}],"kikakuMoji":[")" +
              item.kikakuMoji[0] + R"(",")" + item.kikakuMoji[1] + R"(",")" + item.kikakuMoji[2] + R"("]})";
    }
    json += R"(],"points":[)";
    for (int p = 1; p <= points; ++p) json += std::string(p > 1 ? "," : "") + R"({"name":"P)" + std::to_string(p) + R"("})";
    json += "]}";
    host_.Write("Sets/set.json", json);
    if (!settings.empty()) host_.Write("Sets/set.INI", settings);
    return host_.Win() + "Sets\\set.json";
  }
  // Items "I1" ... with symbols "S1" ....
  static std::vector<TItem> Items(int count) {
    std::vector<TItem> items;
    for (int i = 1; i <= count; ++i) items.push_back({"I" + std::to_string(i), "S" + std::to_string(i)});
    return items;
  }

  // The plug-in object with the common dialog, whose plug-in settings file
  // holds the lines of [Common Setting] and then the further sections
  // given, opened on the data set and loaded as a host does.
  std::unique_ptr<TFramePlugin> MakeCommonPlugin(const std::string& common, const std::string& path,
                                                 TPrfFrame frame = TPrfFrame::AttributeDriven,
                                                 const std::string& sections = "",
                                                 TFreeLineReader freeLines = ReadNiniFreeLines) {
    std::filesystem::remove(host_ / "Yek/Prf3/Usr/LQN21000.ini");
    WriteSys("LQN21000.ini", "[Pref Information]\r\nName=試験帳票\r\n[Form Information]\r\nPaperAdjust 4=100 0 0\r\n"
                             "[Common Setting]\r\n" + common + sections);
    auto plugin = MakePlugin({}, [frame, freeLines] { return std::make_unique<TComDialog>(frame, freeLines); }, frame);
    plugin->OpenData(path);
    plugin->SaveDataSettings();
    plugin->LoadSettings();
    return plugin;
  }

  static TComDialog& DialogOf(TPrfOrigin& plugin) { return dynamic_cast<TComDialog&>(*plugin.CommonDialog); }

  // ShowCommonSettings with the steps run in the dialog; its result.
  static bool Show(TPrfOrigin& plugin, std::vector<rig::Step> steps) {
    bool changed = false;
    rig::RunModal([&] { changed = plugin.ShowCommonSettings(); }, std::move(steps));
    return changed;
  }
};
