/*
 * Tests TExtRegistry, which builds a key path from a base key, the application name and a section,
 * and reads and writes values under that path. It also saves and restores form geometry. The
 * fixture points the registry at a text file in a temporary folder through LQN_REGISTRY and fixes
 * the application name, then undoes both after each test. SaveFormPos writes geometry under the
 * form's name and a WinPos subkey, and tests read it back through a fresh object or through
 * rtl::TRegistry directly.
 */
#include "lib/foundation/ExtRegistry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace {

using rtl::TFormGeometry;
using rtl::TWindowState;

class ExtRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("LQN_REGISTRY", dir_.Linux("registry.txt").c_str(), 1);
    SetAppNameOverwrite("Host.Main.exe");
  }
  void TearDown() override {
    SetAppNameOverwrite("");
    unsetenv("LQN_REGISTRY");
  }
  // Builds a dialog at 10,20 sized 300 by 200; sizeable decides whether its width and height are
  // saved and restored.
  static TFormGeometry Dialog(bool sizeable) {
    TFormGeometry form;
    form.Name = "DtlDialog";
    form.Left = 10, form.Top = 20, form.Width = 300, form.Height = 200;
    form.Sizeable = sizeable;
    return form;
  }
  // Returns a value as text, or "-" when the key or value is absent, so a test can check that a
  // value was not written.
  static std::string ValueAt(const std::string& key, const std::string& name) {
    rtl::TRegistry reg;
    return reg.OpenKeyReadOnly(key) && reg.ValueExists(name) ? std::to_string(reg.ReadInteger(name)) : "-";
  }

  TempFolder dir_;
};

TEST_F(ExtRegistryTest, AppNameIsCutBeforeTheFirstDot) {
  // Host.Main.exe is cut at its first dot, not its last, which gives Host.
  EXPECT_EQ(TExtRegistry().AppName, "Host");
  SetAppNameOverwrite("");
  // With the override cleared, the name comes from the running executable and is cut the same way.
  EXPECT_EQ(TExtRegistry().AppName, rtl::HostExeName().substr(0, rtl::HostExeName().find('.')));
}

TEST_F(ExtRegistryTest, KeyPathFollowsAppNameAndSection) {
  TFormGeometry owner;
  owner.Name = "Form1";
  struct Case {
    const TFormGeometry* owner;
    const char* section;  // nullptr: as created
    bool useAppName;
    std::string path;
  } cases[] = {
      {nullptr, nullptr, true, "Software\\Varlo\\Host"},
      {&owner, nullptr, true, "Software\\Varlo\\Host\\Form1"},
      {&owner, "", true, "Software\\Varlo\\Host"},
      {&owner, "（なし）", false, "Software\\Varlo"},
      {nullptr, "Host\\Preview", false, "Software\\Varlo\\Host\\Preview"},
  };
  // No owner gives the base plus the app name, and an owner adds its Name. An empty section
  // removes that Name, and with UseAppName off the odd section string adds nothing. An explicit
  // Host\Preview section supplies the app part itself.
  for (const auto& c : cases) {
    TExtRegistry reg(c.owner);
    // A null section leaves the path as the constructor built it.
    if (c.section) reg.SetSection(c.section);
    reg.UseAppName = c.useAppName;
    EXPECT_EQ(reg.KeyPath(), c.path);
  }
}

TEST_F(ExtRegistryTest, ReadsTheHostsChoiceOfPlugIn) {
  rtl::TRegistry host;
  ASSERT_TRUE(host.OpenKey("Software\\Varlo\\Host\\Preview", true));
  host.WriteString("PrfCode", "LQN2100");
  host.WriteInteger("Count", 3);

  TExtRegistry reg;
  reg.UseAppName = false;
  // The case differs from the key written above, yet the reads still find it; ReadBool takes the
  // integer 3 as true.
  reg.SetSection("HOST\\preview");
  EXPECT_EQ(reg.ReadString("PrfCode", ""), "LQN2100");
  EXPECT_EQ(reg.ReadInteger("Count", 0), 3);
  EXPECT_TRUE(reg.ReadBool("Count", false));
  // Missing values and values of another type give the default.
  EXPECT_EQ(reg.ReadString("Count", "def"), "def");
  EXPECT_EQ(reg.ReadInteger("PrfCode", -1), -1);
  EXPECT_EQ(reg.ReadInteger("None", 7), 7);
}

TEST_F(ExtRegistryTest, ReadsNeverCreateKeysAndWritesDo) {
  TExtRegistry reg;
  reg.SetSection("表示");
  EXPECT_EQ(reg.ReadString("x", "d"), "d");
  // The failed read leaves no key behind; only the write creates it, and the later read matches
  // the value name "X" without regard to case.
  EXPECT_FALSE(rtl::TRegistry().KeyExists(reg.KeyPath()));
  reg.WriteString("x", "値");
  EXPECT_EQ(reg.ReadString("X", "d"), "値");
}

TEST_F(ExtRegistryTest, AStoredPositionIsRestoredOncePerObject) {
  TFormGeometry saved = Dialog(true);
  saved.Left = 40, saved.Top = 50, saved.Width = 640, saved.Height = 480;
  TExtRegistry().SaveFormPos(saved);

  TExtRegistry reg;
  TFormGeometry form = Dialog(true);
  form.WindowState = TWindowState::wsMaximized;
  // The saved state was normal, so the maximised form is put back to normal with the saved bounds.
  EXPECT_TRUE(reg.RestoreFormPos(form));
  EXPECT_EQ(std::vector<int>({form.Left, form.Top, form.Width, form.Height}), std::vector<int>({40, 50, 640, 480}));
  EXPECT_EQ(form.WindowState, TWindowState::wsNormal);
  form.Left = 0;
  // A second load on the same object returns true but no longer moves the form.
  EXPECT_TRUE(reg.LoadFormPos(form));
  EXPECT_EQ(form.Left, 0);
}

TEST_F(ExtRegistryTest, ANonSizeableDialogOnlyMoves) {
  TFormGeometry saved = Dialog(true);
  saved.Left = 40, saved.Width = 999;
  TExtRegistry().SaveFormPos(saved);
  TFormGeometry form = Dialog(false);
  EXPECT_TRUE(TExtRegistry().LoadFormPos(form));
  // The dialog is not sizeable, so only the position is taken and the saved width of 999 is
  // ignored.
  EXPECT_EQ(form.Left, 40);
  EXPECT_EQ(form.Width, 300);
}

TEST_F(ExtRegistryTest, SavesWhatTheStateAllows) {
  const std::string key = "Software\\Varlo\\Host\\DtlDialog\\WinPos";
  struct Case {
    TWindowState state;
    bool sizeable;
    std::string state_, left, width;
  } cases[] = {
      {TWindowState::wsNormal, true, "0", "10", "300"},
      {TWindowState::wsNormal, false, "0", "10", "-"},
      {TWindowState::wsMaximized, true, "2", "-", "-"},
  };
  for (const auto& c : cases) {
    // Deleting the key first keeps values from an earlier case from showing up. A maximised form
    // saves only its state, 2, with no bounds, and a non-sizeable one saves no width.
    rtl::TRegistry().DeleteKey(key);
    TFormGeometry form = Dialog(c.sizeable);
    form.WindowState = c.state;
    TExtRegistry().SaveFormPos(form);
    EXPECT_EQ(ValueAt(key, "WindowState"), c.state_);
    EXPECT_EQ(ValueAt(key, "Left"), c.left);
    EXPECT_EQ(ValueAt(key, "Width"), c.width);
  }
}

TEST_F(ExtRegistryTest, AMaximisedFormComesBackMaximisedAndAMinimisedOneNormal) {
  TFormGeometry form = Dialog(true);
  form.WindowState = TWindowState::wsMaximized;
  TExtRegistry().SaveFormPos(form);
  TFormGeometry loaded = Dialog(true);
  EXPECT_TRUE(TExtRegistry().LoadFormPos(loaded));
  EXPECT_EQ(loaded.WindowState, TWindowState::wsMaximized);

  form.WindowState = TWindowState::wsMinimized;
  TExtRegistry().SaveFormPos(form);
  loaded.WindowState = TWindowState::wsMaximized;
  EXPECT_TRUE(TExtRegistry().LoadFormPos(loaded));
  EXPECT_EQ(loaded.WindowState, TWindowState::wsNormal);
}

// On the work area of its screen: the whole screen at the origin, or one
// below a panel of 30 pixels on a second screen at the right.
TEST_F(ExtRegistryTest, WithoutStoredPositionTheFormIsCentred) {
  struct Case {
    int screenLeft, screenTop, width, height, left, top;
  } cases[] = {{0, 0, 300, 200, 362, 284},    {0, 0, 301, 201, 361, 283},       {0, 0, 2000, 1000, 0, 0},
               {1024, 30, 300, 200, 1386, 314}, {1024, 30, 2000, 1000, 1024, 30}};
  for (const auto& c : cases) {
    TExtRegistry reg;
    TFormGeometry form = Dialog(true);
    form.ScreenLeft = c.screenLeft, form.ScreenTop = c.screenTop;
    form.Width = c.width, form.Height = c.height;
    // The expected values fit a 1024 by 768 work area: (1024-300)/2 = 362 and (768-200)/2 = 284.
    // The 301 by 201 form rounds its half pixels down to 361 and 283, and a form larger than the
    // area goes to the area's top-left corner.
    EXPECT_FALSE(reg.RestoreFormPos(form));
    EXPECT_EQ(form.Left, c.left);
    EXPECT_EQ(form.Top, c.top);
  }
}

TEST_F(ExtRegistryTest, ADamagedRegistryIsReported) {
  std::ofstream(dir_.Linux("registry.txt")) << "garbage\n";
  TExtRegistry reg;
  // A file not in the expected format makes the read throw EInOutError instead of giving the
  // default.
  EXPECT_THROW(reg.ReadString("x", ""), rtl::EInOutError);
}

}  // namespace
