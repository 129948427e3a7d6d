// The detail dialog of the loaded plug-in, as a host shows it: a host folder
// with the shipped settings, the sample seals and a data set open, the form
// pages chosen by their form identifiers, and ShowDetailSettings run with a
// script that finds the dialog's controls by their names.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/ui/Text.h"
#include "prf/src/PrfExports.h"
#include "prf/src/dialogs/EInkanPrp.h"
#include "prf/src/dialogs/SealPin.h"
#include "tests/support/PluginLibrary.h"
#include "tests/support/UiRig.h"

class KokudoDialogHost : public PluginLibraryHost {
protected:
  KokudoDialogHost() : PluginLibraryHost(LQN2100_LIBRARY, LQN2100_SETTINGS) {}

  void SetUp() override {
    PluginLibraryHost::SetUp();
    InstallShippedSettings();
    std::filesystem::copy(std::filesystem::path(LQN_SAMPLES_DIR) / "EInkan", host_.path() / "EInkan");
    ChoosePlugin("LQN2100");
  }

  // The shipped page file of a form identifier.
  static std::string ShippedPage(const std::string& formId) {
    static const std::map<std::string, std::string> pages = {
        {"Hyoushi", "LQN21001.ini"},      {"SoukatsuHyo", "LQN21002.ini"},   {"IchiranHyo", "LQN21003.ini"},
        {"KanrizuHyo", "LQN21004.ini"},   {"KouteiNouryokuzu", "LQN21005.ini"}, {"DosuHyo", "LQN21006.ini"},
        {"KakuninNegai", "LQN21007.ini"}, {"TachiaiNegai", "LQN21008.ini"},  {"TachiaiNegai2", "LQN21009.ini"},
        {"Hyoushi2", "LQN2100A.ini"},     {"HyoushiMie", "LQN2100B.ini"}};
    return pages.at(formId);
  }
  // The page file of page n (from 1).
  static std::string PageFile(int n) { return std::string("LQN2100") + "0123456789ABCDEF"[n] + ".ini"; }

  // The plug-in's pages are the shipped forms of the identifiers, in order
  // (the user copies of earlier pages go).
  void UsePages(const std::vector<std::string>& formIds) {
    namespace fs = std::filesystem;
    std::vector<std::string> texts;
    for (const std::string& id : formIds)
      texts.push_back(TempFolder::ReadFile(fs::path(LQN2100_SETTINGS) / "Yek/Prf3/Sys" / ShippedPage(id)));
    for (int n = 1; n <= 15; ++n)
      for (const std::string& file : {Sys(PageFile(n)), Usr(PageFile(n))}) fs::remove(host_.path() / file);
    for (size_t n = 1; n <= texts.size(); ++n) WriteSys(PageFile(static_cast<int>(n)), texts[n - 1]);
  }

  // Loads the library with the data set open and the settings loaded.
  TPrfExports& Open(const std::string& dataSet = "pavement.json") {
    TPrfExports* plugin = Load();
    EXPECT_NE(plugin, nullptr);
    {
      const LibraryCaches exempt;
      plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
      plugin->OpenData(DataFolder() + dataSet);
      plugin->SaveDataSettings();
    }
    plugin->LoadSettings();
    plugin_ = plugin;
    cachesFilled_ = false;
    return *plugin;
  }

  using DialogStep = std::function<void(QWidget& dialog)>;
  // ShowDetailSettings with the steps run one after another on the dialog.
  bool Show(std::vector<DialogStep> steps) {
    bool changed = false;
    std::vector<rig::Step> script;
    for (DialogStep& step : steps)
      script.push_back([step = std::move(step)] {
        QWidget* dialog = rig::ActiveModal();
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
      });
    // The first run of a loaded library fills its drawing caches.
    std::optional<LibraryCaches> exempt;
    if (!cachesFilled_) exempt.emplace();
    cachesFilled_ = true;
    rig::RunModal([&] { changed = plugin_->ShowDetailSettings(); }, std::move(script));
    return changed;
  }
  static DialogStep Press(const char* button) {
    return [button](QWidget& dialog) { rig::Click(Find<QPushButton>(dialog, button)); };
  }

public:
  template <typename T>
  static T* Find(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // The checked item of a radio group, -1 for none; a click on an item.
  static int ItemOf(QWidget& dialog, const char* group) {
    const QList<QRadioButton*> buttons = Find<QWidget>(dialog, group)->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
      if (buttons[i]->isChecked()) return i;
    return -1;
  }
  static void ChooseItem(QWidget& dialog, const char* group, int item) {
    Tick(Find<QWidget>(dialog, group)->findChildren<QRadioButton*>().at(item));
  }
  // A click on the mark of a check box or radio button: a button wider than
  // its caption takes no click beyond it.
  static void Tick(QAbstractButton* button) { rig::Click(button, QPoint(6, button->height() / 2)); }
  static QTabWidget* Tabs(QWidget& dialog) { return Find<QTabWidget>(dialog, "PageControl"); }
  // Makes the tab of the sheet current.
  static void ShowTab(QWidget& dialog, const char* sheet) {
    Tabs(dialog)->setCurrentWidget(Find<QWidget>(dialog, sheet));
  }
  // The captions of the visible tabs, in order (UTF-8).
  static std::vector<std::string> VisibleTabs(QWidget& dialog) {
    std::vector<std::string> captions;
    QTabWidget* tabs = Tabs(dialog);
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabVisible(i)) captions.push_back(tabs->tabText(i).toStdString());
    return captions;
  }

protected:
  // A value of a user settings file as stored (CP932), "<none>" when missing.
  std::string Value(const std::string& file, const std::string& section, const std::string& key) const {
    return TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\" + file).ReadString(section, key, "<none>");
  }
  void SetValue(const std::string& file, const std::string& section, const std::string& key,
                const std::string& value) const {
    TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\" + file).WriteString(section, key, value);
  }
  // The per-data settings file of the pavement data set.
  std::string DataSettings() const { return DataFolder() + "pavement.INI"; }

  // Every user settings file and the data set's settings file, by name.
  std::map<std::string, std::string> Files() const {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(host_.path() / "Yek/Prf3/Usr"))
      files[entry.path().filename().string()] = TempFolder::ReadFile(entry.path());
    const fs::path data = host_.path() / "Data/K001/pavement.INI";
    if (fs::exists(data)) files["pavement.INI"] = TempFolder::ReadFile(data);
    return files;
  }

  TPrfExports* plugin_ = nullptr;
  bool cachesFilled_ = false;
};

// In the seal chooser the picture opens: 承認, the last seal, with its PIN,
// then OK. The way to the last row goes through the first: the chooser
// shown again keeps its table's current row from before.
inline void ChooseApproval(QWidget* picture) {
  rig::RunModal([&] { rig::Click(picture); },
                {[] {
                   auto* chooser = dynamic_cast<TfrmEInkanPrp*>(rig::ActiveModal());
                   ASSERT_NE(chooser, nullptr);
                   EXPECT_EQ(chooser->windowTitle().toStdString(), Utf8(u8"簡易電子認証"));
                   for (Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
                     chooser->grdName->setFocus();
                     rig::Key(key, Qt::ControlModifier);
                   }
                 },
                 [] {
                   auto* chooser = dynamic_cast<TfrmEInkanPrp*>(rig::ActiveModal());
                   if (chooser->grdName->Cells(1, chooser->grdName->Row()) != "承認") {
                     ADD_FAILURE() << "the chooser is not on 承認";
                     rig::Click(chooser->btnCancel);
                     return;
                   }
                   chooser->edtSCode->setFocus();
                   rig::Type(QStringLiteral("58132134"));
                   rig::Click(chooser->btnOK);
                 }});
}
