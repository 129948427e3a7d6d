// "共通設定" of both plug-in libraries as a host runs it: the library loaded
// over a host folder the host prepares, the sample data set opened, and the
// dialog driven as a person drives it. What OK, cancel and the restore of
// the shipped settings leave in the settings files, what the next opening
// shows and what the next print prints.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/app/DialogRun.h"
#include "lib/controls/StringGrid.h"
#include "tests/support/HostCommand.h"
#include "tests/support/PngArea.h"
#include "tests/support/SamplePrint.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct Library {
  const char* code;
  const char* path;
  int listPage, chartPage;  // the measurement list's and the control chart table's page numbers
};

// The settings of an ini file: section, then key, then value, as written.
using IniKeys = std::map<std::string, std::map<std::string, std::string>>;

IniKeys ReadIni(const std::string& text) {
  IniKeys keys;
  std::string section;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      keys[section];
    } else if (const size_t eq = line.find('='); eq != std::string::npos) {
      keys[section][line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return keys;
}

// "section/key" of every key that differs between two ini files.
std::set<std::string> ChangedKeys(const std::string& before, const std::string& after) {
  const IniKeys a = ReadIni(before), b = ReadIni(after);
  std::set<std::string> changed;
  const auto compare = [&](const IniKeys& one, const IniKeys& other) {
    for (const auto& [section, keys] : one)
      for (const auto& [key, value] : keys) {
        const auto s = other.find(section);
        if (s == other.end() || !s->second.contains(key) || s->second.at(key) != value)
          changed.insert(section + "/" + key);
      }
  };
  compare(a, b);
  compare(b, a);
  return changed;
}

class CommonSettings : public HostCommandTest, public ::testing::WithParamInterface<Library> {
protected:
  std::string Code() const { return GetParam().code; }
  std::string HostFolder() const { return dir_ / "host"; }
  std::string DataSet() const { return std::string(LQN_SAMPLES_DIR) + "/Data/K001/earthwork.json"; }

  // Shows the dialog through the library with the script; whether a file
  // of the host folder changed.
  bool Run(const std::function<void(QWidget*)>& script) {
    host::HostOptions options;
    options.plugin = GetParam().path;
    options.dataSet = DataSet();
    options.hostFolder = HostFolder();
    options.dialog = "common";
#if defined(__SANITIZE_ADDRESS__)
    // The plug-in's process-wide caches go with the library at its unload.
    __lsan::ScopedDisabler caches;
#endif
    return host::RunPluginDialog(options, [&](QWidget* window) {
      ASSERT_EQ(window->windowTitle().toStdString(), Utf8(u8"共通設定"));
      ASSERT_EQ(rig::ActiveModal(), window);
      script(window);
    }).filesChanged;
  }
  static void Ok(QWidget* window) { rig::Click(Child<QAbstractButton>(window, "bbtOk")); }
  static void Cancel(QWidget* window) { rig::Click(Child<QAbstractButton>(window, "bbtCancel")); }

  template <typename T>
  static T* Child(QWidget* window, const char* name) {
    auto* child = window->findChild<QWidget*>(name);
    EXPECT_NE(child, nullptr) << name;
    return static_cast<T*>(child);
  }

  // What a person does: item 3 (法長) no longer printed, item 1 in magenta,
  // item symbols of the sketch no longer coloured.
  static void Edit(QWidget* window) {
    auto* grid = Child<TStringGrid>(window, "grdKmkSel");
    grid->setFocus();
    rig::Key(Qt::Key_Down);
    rig::Key(Qt::Key_Down);
    rig::Key(Qt::Key_Space);
    rig::Key(Qt::Key_Up);
    rig::Key(Qt::Key_Up);
    // Each choice of a colour gives the focus back to the grid.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
      Child<QWidget>(window, "ccbKmkColor")->setFocus();
      rig::Key(key);
    }
    Child<QTabWidget>(window, "pageSetPrint")->setCurrentIndex(2);
    rig::Click(Child<QAbstractButton>(window, "rbtRkzKmkNone"));
  }

  // The user plug-in settings file, every user page file and the data
  // set's settings file, by name.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(HostFolder()) / "Yek/Prf3/Usr"))
      files[entry.path().filename().string()] = TempFolder::ReadFile(entry.path().string());
    files["earthwork.INI"] = TempFolder::ReadFile(HostFolder() + "/Data/K001/earthwork.INI");
    return files;
  }
  std::string PluginFile() const { return Code() + "0.ini"; }
  std::string ShippedPluginFile() const { return TempFolder::ReadFile(HostFolder() + "/Yek/Prf3/Sys/" + PluginFile()); }

  // The host program printing the pages into a PDF or, with dpi, PNG pictures.
  void Print(const std::string& pages, const std::string& out, int dpi = 0) {
    std::vector<std::string> args{"--host-folder", HostFolder(), "--pages", pages};
    if (dpi)
      args.insert(args.end(), {"--png", out, "--dpi", std::to_string(dpi)});
    else
      args.insert(args.end(), {"--output", out});
    args.insert(args.end(), {GetParam().path, DataSet()});
    const HostOutcome r = RunHostProgram(LQN_HOST_PROGRAM, args, dir_ / "print-err.txt");
    ASSERT_EQ(r.status, 0) << r.err;
  }
};

TEST_P(CommonSettings, OkChangesTheEditedKeysAndCancelNothing) {
  EXPECT_FALSE(Run(Cancel));
  const auto before = Files();
  EXPECT_FALSE(Run([](QWidget* window) {
    Edit(window);
    Cancel(window);
  }));
  EXPECT_EQ(Files(), before) << "cancel writes nothing";

  EXPECT_TRUE(Run([](QWidget* window) {
    Edit(window);
    Ok(window);
  }));
  const auto after = Files();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, text] : after) {
    std::set<std::string> expected;
    if (name == PluginFile()) expected = {"Common Setting/KC 1", "Common Setting/RK"};
    if (name == "earthwork.INI") expected = {"Common Setting/KmkSel"};
    EXPECT_EQ(ChangedKeys(before.at(name), text), expected) << name;
  }
  EXPECT_EQ(ReadIni(after.at(PluginFile()))["Common Setting"]["KC 1"], "$00FF00FF");
  EXPECT_EQ(ReadIni(after.at("earthwork.INI"))["Common Setting"]["KmkSel"], "11011");

  // The next opening shows the item still unselected.
  EXPECT_FALSE(Run([](QWidget* window) {
    auto* grid = Child<TStringGrid>(window, "grdKmkSel");
    EXPECT_EQ(grid->Cells(0, 4), "×");
    EXPECT_EQ(grid->Cells(1, 4), "法長");
    Cancel(window);
  }));
}

TEST_P(CommonSettings, RestoreGivesBackTheShippedCommonSettingsAndSelectsEverything) {
  EXPECT_TRUE(Run([](QWidget* window) {
    Edit(window);
    Ok(window);
  }));
  const auto before = Files();
  std::unique_ptr<rig::MessageBoxAnswer> done;
  std::string question;
  EXPECT_TRUE(Run([&](QWidget* window) {
    Edit(window);
    {
      rig::MessageBoxAnswer yes(QStringLiteral("はい"));
      rig::Click(Child<QAbstractButton>(window, "bbtDefault"));
      question = yes.Text();
    }
    done = std::make_unique<rig::MessageBoxAnswer>("OK");
  }));
  EXPECT_EQ(question, Utf8(u8"この共通設定全体を、初期状態に戻します。"));
  ASSERT_TRUE(done->Answered());
  EXPECT_EQ(done->Text(), Utf8(u8"共通設定のプロパティを、システムの初期状態に戻しました。"));
  EXPECT_EQ(done->Title(), Utf8(u8"共通設定")) << "titled as the dialog that has just closed";

  const auto after = Files();
  IniKeys user = ReadIni(after.at(PluginFile())), userBefore = ReadIni(before.at(PluginFile()));
  EXPECT_EQ(user["Common Setting"], ReadIni(ShippedPluginFile())["Common Setting"]);
  user.erase("Common Setting");
  userBefore.erase("Common Setting");
  EXPECT_EQ(user, userBefore) << "the other sections stay";
  const IniKeys data = ReadIni(after.at("earthwork.INI"));
  EXPECT_EQ(data.at("Common Setting").at("KmkSel"), "11111");
  std::string points;
  for (int k = 0; data.at("Common Setting").contains("SktSel" + std::to_string(k)); ++k)
    points += data.at("Common Setting").at("SktSel" + std::to_string(k));
  if (data.at("Common Setting").contains("SktSel")) points += data.at("Common Setting").at("SktSel");
  EXPECT_EQ(points, std::string(30, '1'));
  for (const auto& [name, text] : after)
    if (name != PluginFile() && name != "earthwork.INI") {
      EXPECT_EQ(text, before.at(name)) << name;
    }
}

TEST_P(CommonSettings, OkTwiceWithoutChangesWritesTheSameBytes) {
  Run(Ok);
  const auto once = Files();
  EXPECT_FALSE(Run(Ok)) << "the host sees no file changed";
  EXPECT_EQ(Files(), once);
}

// The next print after the edits: the measurement list without 法長, and the
// control chart table's first item drawn in magenta, which it was not before.
TEST_P(CommonSettings, TheNextPrintLeavesTheItemOutAndDrawsTheNewColour) {
  const std::string list = std::to_string(GetParam().listPage);
  const std::string chart = std::to_string(GetParam().chartPage);
  const auto magenta = [](int r, int g, int b) { return r > 200 && b > 200 && g < 160; };
  Print(chart, dir_ / "before", 50);
  const std::string first = "/" + Code() + "-p" + chart + "-s1.png";
  ASSERT_TRUE(fs::exists(dir_ / ("before" + first))) << first;
  EXPECT_EQ(PixelsIn(dir_ / ("before" + first), 0, 0, 100, 100, 50, magenta), 0);

  EXPECT_TRUE(Run([](QWidget* window) {
    Edit(window);
    Ok(window);
  }));
  Print(list, dir_ / "list.pdf");
  const std::string text = PdfPageText(dir_ / "list.pdf", 1);
  EXPECT_NE(text.find(Utf8(u8"測定結果一覧表")), std::string::npos) << text;
  EXPECT_NE(text.find(Utf8(u8"基準高")), std::string::npos);
  EXPECT_EQ(text.find(Utf8(u8"法長")), std::string::npos);
  Print(chart, dir_ / "after", 50);
  EXPECT_GT(PixelsIn(dir_ / ("after" + first), 0, 0, 100, 100, 50, magenta), 20);
  fs::create_directories(LQN_SCREENSHOT_DIR);
  fs::copy_file(dir_ / ("after" + first), fs::path(LQN_SCREENSHOT_DIR) / ("com-print-" + Code() + ".png"),
                fs::copy_options::overwrite_existing);
}

TEST_P(CommonSettings, EveryTabIsGrabbedWithTheHostsTitlesAndTexts) {
  EXPECT_FALSE(Run([&](QWidget* window) {
    auto* tabs = Child<QTabWidget>(window, "pageSetPrint");
    for (int tab = 0; tab < tabs->count(); ++tab) {
      if (!tabs->isTabVisible(tab)) continue;
      tabs->setCurrentIndex(tab);
      rig::Grab(window, "com-plugin-" + Code() + "-" + std::to_string(tab + 1));
    }
    auto* text = Child<TStringGrid>(window, "grdSekOvr");
    if (Code() == "LQN2100") {
      // The free tolerance text of the fifth item, 擁壁天端角度.
      EXPECT_EQ(text->Cells(3, 2), "なし");
      EXPECT_EQ(text->Cells(3, 6), "あり");
      auto* memo = Child<QPlainTextEdit>(window, "memKikaku");
      text->SetRow(6);
      EXPECT_EQ(memo->toPlainText().toStdString(), Utf8(u8"±5分以内"));
      text->SetRow(2);
      EXPECT_EQ(memo->toPlainText().toStdString(), "");
    }
    Cancel(window);
  }));
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, CommonSettings,
                         ::testing::Values(Library{"LQN2100", LQN2100_LIBRARY, 3, 4},
                                           Library{"LQN2000", LQN2000_LIBRARY, 5, 6}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
