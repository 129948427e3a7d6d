// The plug-in library loaded with dlopen into a process with a
// QApplication: the windows it opens are the process's own, found and
// answered as a person would.
#include <gtest/gtest.h>

#include "tests/support/PluginLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

// LQN2000, whose detail settings are a message only.
class PluginWindows : public PluginLibraryHost {
protected:
  PluginWindows() : PluginLibraryHost(LQN2000_LIBRARY, LQN2000_SETTINGS) {}
};

TEST_F(PluginWindows, AMessageBoxFromInsideTheLibraryIsAnsweredByTheTest) {
  InstallShippedSettings();
  ChoosePlugin("LQN2000");
  TPrfExports* plugin = Load();
  ASSERT_NE(plugin, nullptr);
  rig::MessageBoxAnswer box("OK");
  EXPECT_FALSE(plugin->ShowDetailSettings());
  ASSERT_TRUE(box.Answered());
  EXPECT_EQ(box.Text(), Utf8(u8"「出来形管理図表」には、詳細設定項目はありません。"));
  EXPECT_EQ(box.Icon(), QMessageBox::Information);
}

}  // namespace
