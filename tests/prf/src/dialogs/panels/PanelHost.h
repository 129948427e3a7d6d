// A host folder with a copy of LQN2100's shipped settings, the host data
// library and a data set open in it whose tolerance kinds have titles of
// their own, and a dialog form holding one setting panel.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/Form.h"
#include "prf/src/Tools_YekWin/YekHost.h"
#include "tests/prf/src/FramePlugin.h"
#include "tests/support/PluginHost.h"
#include "tests/support/UiRig.h"

// The kind titles of the data set the host data library has open.
inline const char* const kHostTitles[3] = {"規格値Ａ", "管理値Ｂ", "社内値Ｃ"};

class PanelHost : public PluginHost {
protected:
  void SetUp() override {
    PluginHost::SetUp();
    namespace fs = std::filesystem;
    fs::copy(LQN2100_SETTINGS, host_.path(), fs::copy_options::recursive);
    ChoosePlugin("LQN2100");
    fs::create_directories(host_ / "Common Files/Bin");
    fs::create_symlink(LQN_YEKDLL_PATH, host_ / "Common Files/Bin/YekDll.so");
    OpenTitles(u8R"(["規格値Ａ", "管理値Ｂ", "社内値Ｃ"])");
  }

  // Opens, in the host data library, a data set with the kind titles of a
  // JSON array; the host's own functions serve the plug-in's other requests.
  void OpenTitles(const char8_t* titles) const {
    host_.Write("Data/K001/titles.json", Utf8(u8R"({"workType":"w","category":"c","kikakuTitles":)") + Utf8(titles) +
                                             R"(,"items":[],"points":[]})");
    ResetYekHostFunctions();
    TYekData library;
    library.SetDataFolder(DataFolder());
    ASSERT_TRUE(library.OpenDataFile("titles.json"));
    TYekData::SetHostFunctions(host::HostVersion, host::HostData, host::HostKshData);
  }

  // The plug-in object with the shipped pages 1 to pages, connected to the host.
  static std::unique_ptr<TFramePlugin> MakePlugin(int pages = 0) {
    auto plugin = std::make_unique<TFramePlugin>();
    for (int n = 1; n <= pages; ++n) plugin->AddPage();
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    return plugin;
  }

  // A line of the plug-in settings file's section, "" when it has none.
  std::string UsrValue(const std::string& file, const std::string& section, const std::string& key) const {
    return TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\" + file).ReadString(section, key, "");
  }
};

// A person's click on a check box's square.
inline void ClickBox(QWidget* box) { rig::Click(box, QPoint(7, box->height() / 2)); }

// A dialog form whose client area is a panel holder; shown and active.
struct PanelForm {
  rtl::ui::TForm form;
  QWidget* holder = new QWidget(&form);

  PanelForm(int width, int height) {
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder);
    form.resize(width, height);
  }

  void Show() {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QApplication::processEvents();
  }
};
