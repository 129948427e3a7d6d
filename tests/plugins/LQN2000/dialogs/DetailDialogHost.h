// A host folder with LQN2000's shipped settings and a plug-in object made
// with its detail dialog, on a data set with related data sets.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "plugins/LQN2000/LQN2000Dlg.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/UiRig.h"

class DetailDialogHost : public PluginObjectHost {
protected:
  // Writes a data set of each pair's work type and category beside the open
  // data set; the "related" member that names them.
  std::string Related(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    std::string names;
    for (size_t i = 0; i < pairs.size(); ++i) {
      const std::string file = "r" + std::to_string(i + 1) + ".json";
      host_.Write("Sets/" + file, R"({"workType": ")" + rtl::Cp932ToUtf8(pairs[i].first) + R"(", "category": ")" +
                                      rtl::Cp932ToUtf8(pairs[i].second) + R"(", "items": [], "points": []})");
      names += (i > 0 ? ", \"" : "\"") + file + "\"";
    }
    return R"("related": [)" + names + "]";
  }
  static std::vector<std::pair<std::string, std::string>> Pairs(int n) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 1; i <= n; ++i) pairs.emplace_back("工種" + std::to_string(i), "種別" + std::to_string(i));
    return pairs;
  }

  // The plug-in object with its detail dialog, on a data set of n related
  // data sets and the per-data lines.
  std::unique_ptr<TPrfDll> OpenPlugin(int related = 3, const std::string& dataLines = "") {
    auto plugin = std::make_unique<TPrfDll>("LQN2000", [] { return std::make_unique<TLQN2000>(); },
                                            TComOriginClass());
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    Open(*plugin, WriteDataSet(R"({"items": [], "points": [], )" + Related(Pairs(related)) + "}", dataLines));
    return plugin;
  }
  static TLQN2000& Dialog(TPrfDll& plugin) { return dynamic_cast<TLQN2000&>(*plugin.DetailDialog); }

  // Runs ShowDetailSettings through the steps.
  static bool Show(TPrfDll& plugin, std::vector<rig::Step> steps) {
    bool changed = false;
    rig::RunModal([&] { changed = plugin.ShowDetailSettings(); }, std::move(steps));
    return changed;
  }
  static bool Ok(TPrfDll& plugin, const std::function<void(TLQN2000&)>& edit = {}) {
    TLQN2000& dialog = Dialog(plugin);
    return Show(plugin, {[&] {
                  if (edit) edit(dialog);
                  rig::Click(dialog.bbtOk);
                }});
  }

  // Restores the shipped settings through the dialog and answers the
  // question and the closing note; the note's text (UTF-8).
  static std::string Restore(TPrfDll& plugin, bool& changed) {
    TLQN2000& dialog = Dialog(plugin);
    std::string said;
    changed = Show(plugin, {[&] {
                              rig::MessageBoxAnswer yes(QStringLiteral("はい"));
                              rig::Click(dialog.bbtDefault);
                              EXPECT_TRUE(yes.Answered());
                            },
                            [&] {
                              auto* box = qobject_cast<QMessageBox*>(rig::ActiveModal());
                              ASSERT_NE(box, nullptr);
                              said = box->text().toStdString();
                              box->button(QMessageBox::Ok)->click();
                            }});
    return said;
  }
};
