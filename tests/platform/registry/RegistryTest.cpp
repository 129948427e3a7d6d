/*
 * Checks TRegistry, a registry kept in a text file, against a file in a temporary folder named
 * through LQN_REGISTRY. The fixture sets that variable before each test, then clears it and the
 * private values afterwards. Reload points the variable at another file so that the next call
 * reads file_ afresh, as another process would. The cases cover typed values, case-insensitive
 * names, sorting, roots, moving and deleting keys, concurrent writers, damaged or non-regular
 * files, the depth limit, and private values held only in memory.
 */
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/registry/PrivateValues.h"
#include "tests/support/TempFolder.h"

namespace {

// Holds every byte value once, 0 to 255, including NUL, CR, LF, quote and backslash.
std::string AllBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override { Use(file_); }
  void TearDown() override {
    // Private values live in process memory, so they are dropped here to keep one test's values
    // out of the next.
    rtl::ForgetPrivateRegistryValues();
    unsetenv("LQN_REGISTRY");
  }

  // The call overwrites any earlier value, so both a test and Reload can point the registry at
  // another file.
  static void Use(const std::string& file) { setenv("LQN_REGISTRY", file.c_str(), 1); }
  // Makes the next operation read the file afresh, as a new process would.
  void Reload() {
    // A throwaway KeyExists on another file makes the registry let go of file_, so its next use
    // loads file_ again.
    Use(dir_.Linux("other.txt"));
    rtl::TRegistry().KeyExists("x");
    Use(file_);
  }
  std::string FileText() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void WriteFileText(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }

  TempFolder dir_;
  std::string file_ = dir_.Linux("lqn/registry.txt");
};

TEST_F(RegistryTest, TypedValuesSurviveAReloadByteForByte) {
  // The name mixes a double-byte character with backslash, '=', quote, '%', brackets, CR and LF.
  const std::string name = "表\\=\"%[]" + std::string("\r\n", 2);
  {
    rtl::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Varlo\\表示", true));
    reg.WriteString(name, AllBytes());
    reg.WriteString("Empty", "");
    reg.WriteInteger("Min", INT_MIN);
    reg.WriteInteger("Minus", -1);
    reg.WriteBool("Flag", true);
    reg.WriteBinaryData("Bin", AllBytes());
    reg.WriteBinaryData("NoBytes", "");
  }
  // Reload drops what this process holds, so the checks below see what the file stored.
  Reload();
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Varlo\\表示", false));
  EXPECT_EQ(reg.ReadString(name), AllBytes());
  EXPECT_EQ(reg.GetDataType("Empty"), rtl::TRegDataType::rdString);
  EXPECT_EQ(reg.ReadString("Empty"), "");
  EXPECT_EQ(reg.ReadInteger("Min"), INT_MIN);
  EXPECT_EQ(reg.ReadInteger("Minus"), -1);
  EXPECT_TRUE(reg.ReadBool("Flag"));
  EXPECT_EQ(reg.ReadBinaryData("Bin"), AllBytes());
  EXPECT_EQ(reg.GetDataType("NoBytes"), rtl::TRegDataType::rdBinary);
  // An integer takes four bytes; a missing value reports a size of -1.
  EXPECT_EQ(reg.GetDataSize("Min"), 4);
  EXPECT_EQ(reg.GetDataSize("Missing"), -1);
}

TEST_F(RegistryTest, KeysMatchWithoutRegardToCaseAndKeepTheirCase) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Varlo\\Host", true));
  reg.WriteString("DataDir", "C:\\Data");
  reg.CloseKey();
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\varlo\\HOST", true));
  EXPECT_EQ(reg.ReadString("DATADIR"), "C:\\Data");
  // Writing under another case replaces the value but keeps the first spelling, DataDir.
  reg.WriteString("datadir", "D:\\");
  EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"DataDir"});
  // A leading backslash opens the key from the root rather than from the current key.
  ASSERT_TRUE(reg.OpenKey("\\software", false));
  EXPECT_EQ(reg.GetKeyNames(), std::vector<std::string>{"Varlo"});
  ASSERT_TRUE(reg.OpenKey("VARLO\\host", false));
  EXPECT_EQ(reg.ReadString("DataDir"), "D:\\");
}

TEST_F(RegistryTest, SubKeysAreListedInSortedOrder) {
  rtl::TRegistry reg;
  // "a" matches "A", so seven creates make six keys.
  for (auto name : {"b", "表", "A", "c", "a", "ソ", "B1"}) ASSERT_TRUE(reg.CreateKey(std::string("K\\") + name));
  ASSERT_TRUE(reg.OpenKey("K", false));
  // Names sort without regard to case, with the non-ASCII names after the ASCII ones, and the
  // order holds after a reload.
  std::vector<std::string> expected = {"A", "b", "B1", "c", "ソ", "表"};
  EXPECT_EQ(reg.GetKeyNames(), expected);
  Reload();
  EXPECT_EQ(reg.GetKeyNames(), expected);
}

TEST_F(RegistryTest, OpeningWithoutCreateLeavesTheStoreAlone) {
  rtl::TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("Software\\Varlo", false));
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software"));
  EXPECT_FALSE(reg.KeyExists("Software"));
  // With no key open, ReadString gives an empty string rather than raising.
  EXPECT_EQ(reg.ReadString("x"), "");
  // Failed opens and reads create no file.
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(RegistryTest, RootsAreSeparate) {
  // The default root is kept apart from HKEY_LOCAL_MACHINE: the same path holds N = 1 in one and N
  // = 2 in the other.
  rtl::TRegistry cu, lm(rtl::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(cu.OpenKey("Software\\Varlo", true));
  cu.WriteInteger("N", 1);
  EXPECT_FALSE(lm.KeyExists("Software\\Varlo"));
  ASSERT_TRUE(lm.OpenKey("Software\\Varlo", true));
  lm.WriteInteger("N", 2);
  Reload();
  EXPECT_EQ(cu.ReadInteger("N"), 1);
  EXPECT_EQ(lm.ReadInteger("N"), 2);
}

TEST_F(RegistryTest, RelativeAndAbsoluteKeyNames) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("A\\B", true));
  ASSERT_TRUE(reg.OpenKey("C", true));
  // A relative name opens below the current key.
  EXPECT_EQ(reg.CurrentPath(), "A\\B\\C");
  EXPECT_TRUE(reg.KeyExists("\\A\\B\\C"));
  ASSERT_TRUE(reg.OpenKey("\\A", false));
  EXPECT_EQ(reg.CurrentPath(), "A");
}

TEST_F(RegistryTest, DeletesKeysWithTheirContentAndValues) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("A\\B\\C", true));
  reg.WriteString("v", "1");
  reg.CloseKey();
  ASSERT_TRUE(reg.OpenKey("A", false));
  reg.WriteString("x", "2");
  EXPECT_TRUE(reg.DeleteValue("X"));
  EXPECT_FALSE(reg.DeleteValue("X"));
  EXPECT_FALSE(reg.ValueExists("x"));
  // DeleteKey takes a name relative to the current key, matched without regard to case, and it
  // removes C below B as well.
  EXPECT_TRUE(reg.DeleteKey("b"));
  EXPECT_FALSE(reg.DeleteKey("b"));
  Reload();
  EXPECT_FALSE(reg.KeyExists("\\A\\B\\C"));
  EXPECT_TRUE(reg.KeyExists("\\A"));
}

TEST_F(RegistryTest, MovesKeysRecursively) {
  rtl::TRegistry reg(rtl::HKEY_LOCAL_MACHINE);
  const std::string from = "Software\\Uninstall\\Old", to = "Software\\Varlo\\Uninstall\\0_Old";
  ASSERT_TRUE(reg.OpenKey(from + "\\Sub", true));
  reg.WriteInteger("n", 7);
  ASSERT_TRUE(reg.OpenKey("\\" + from, false));
  reg.WriteString("DisplayName", "表示");
  reg.CloseKey();

  // With true, the source is removed after the copy, but its parent, Software\Uninstall, stays.
  reg.MoveKey(from, to, true);
  Reload();
  EXPECT_FALSE(reg.KeyExists(from));
  EXPECT_TRUE(reg.KeyExists("Software\\Uninstall"));
  ASSERT_TRUE(reg.OpenKey(to, false));
  EXPECT_EQ(reg.ReadString("DisplayName"), "表示");
  ASSERT_TRUE(reg.OpenKey("SUB", false));
  EXPECT_EQ(reg.ReadInteger("n"), 7);

  reg.CloseKey();
  // With false, the source stays and the copy takes the subkeys too.
  reg.MoveKey(to, "Copy", false);
  EXPECT_TRUE(reg.KeyExists(to + "\\Sub"));
  EXPECT_TRUE(reg.KeyExists("Copy\\Sub"));
  // Moving a key under itself, named in another case, raises.
  EXPECT_THROW(reg.MoveKey("Copy", "COPY\\Inner", true), rtl::ERegistryException);
  // A missing source raises nothing and creates nothing at the target.
  reg.MoveKey("Missing", "Elsewhere", true);
  EXPECT_FALSE(reg.KeyExists("Elsewhere"));
}

TEST_F(RegistryTest, WrongTypesAndReadOnlyKeysRaise) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("K", true));
  reg.WriteString("s", "1");
  reg.WriteInteger("i", 1);
  EXPECT_THROW(reg.ReadInteger("s"), rtl::ERegistryException);
  // A missing value raises for ReadInteger, unlike ReadString with no key open.
  EXPECT_THROW(reg.ReadInteger("missing"), rtl::ERegistryException);
  EXPECT_THROW(reg.ReadString("i"), rtl::ERegistryException);
  EXPECT_THROW(reg.ReadBinaryData("s"), rtl::ERegistryException);
  // The read-only open refuses writes but still allows reads.
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\K"));
  EXPECT_THROW(reg.WriteString("s", "2"), rtl::ERegistryException);
  EXPECT_EQ(reg.ReadString("s"), "1");
}

TEST_F(RegistryTest, PicksUpChangesOfOtherProcesses) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("K", true));
  reg.WriteString("a", "1");
  std::string text = FileText();
  ASSERT_NE(text.find("\"a\"=string:\"1\""), std::string::npos) << text;
  // The appended line falls under K, the file's only key, and as dword hex 0000000C is 12.
  WriteFileText(text + "\"b\"=dword:0000000C\n");
  // The next read sees the outside change without a reload.
  EXPECT_EQ(reg.ReadInteger("b"), 12);
  reg.WriteString("c", "3");
  Reload();
  // Writing c must keep b rather than save over the file from an older copy.
  EXPECT_EQ(reg.ReadInteger("b"), 12);
  EXPECT_EQ(reg.ReadString("c"), "3");
}

// Two processes that write at once lose none of each other's values.
TEST_F(RegistryTest, ConcurrentWritersKeepEveryValue) {
  constexpr int kEach = 40;
  auto writeAll = [](const char* prefix) {
    rtl::TRegistry reg;
    reg.OpenKey("K", true);
    for (int i = 0; i < kEach; ++i) reg.WriteInteger(prefix + std::to_string(i), i);
  };
  // Parent and child write at the same time. _exit ends the child without running exit handlers or
  // the test's teardown.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    try {
      writeAll("child");
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  writeAll("parent");
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("K", false));
  // That is 40 values from each writer, 80 in all.
  EXPECT_EQ(reg.GetValueNames().size(), 2u * kEach);
}

TEST_F(RegistryTest, ADamagedFileIsReportedAndLeftUntouched) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("K", true));
  reg.WriteString("a", "1");
  const std::string damaged = FileText() + "\"b\"=string:unclosed\n";
  WriteFileText(damaged);
  try {
    reg.ReadString("a");
    FAIL() << "no error";
  } catch (const rtl::EInOutError& e) {
    EXPECT_NE(e.Message.find(file_), std::string::npos) << e.Message;
    EXPECT_NE(e.Message.find("line 4"), std::string::npos) << e.Message;
  }
  // Once the file is damaged, writes and deletes raise too, and its bytes stay as they were.
  EXPECT_THROW(reg.WriteString("a", "2"), rtl::EInOutError);
  EXPECT_THROW(reg.DeleteKey("\\K"), rtl::EInOutError);
  EXPECT_EQ(FileText(), damaged);
}

TEST_F(RegistryTest, KeysDeeperThan512LevelsAreRefused) {
  auto path = [](int depth) {
    std::string p = "K";
    for (int i = 1; i < depth; ++i) p += "\\K";
    return p;
  };
  rtl::TRegistry reg;
  // path(n) is K repeated n times, so path(512) is exactly 512 levels deep.
  ASSERT_TRUE(reg.CreateKey(path(512)));
  EXPECT_THROW(reg.CreateKey(path(513)), rtl::ERegistryException);
  // A path far too deep is refused, not built.
  EXPECT_THROW(reg.OpenKey(path(100000), true), rtl::ERegistryException);
  ASSERT_TRUE(reg.CreateKey("A\\B"));
  reg.MoveKey("A", path(511), false);  // B lands at level 512
  // Here B would land at level 513.
  EXPECT_THROW(reg.MoveKey("A", path(512), false), rtl::ERegistryException);
  Reload();
  EXPECT_TRUE(reg.KeyExists(path(511) + "\\B"));

  // A file with a key 100,000 levels deep is damaged, and stays as it is.
  const std::string damaged = "[HKEY_CURRENT_USER\\" + path(100000) + "]\n";
  WriteFileText(damaged);
  try {
    reg.KeyExists("K");
    FAIL() << "no error";
  } catch (const rtl::EInOutError& e) {
    EXPECT_NE(e.Message.find("is damaged at line 1"), std::string::npos) << e.Message;
  }
  EXPECT_EQ(FileText(), damaged);
}

TEST_F(RegistryTest, SavingLeavesNoTemporaryFiles) {
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("K", true));
  reg.WriteString("a", "1");
  // Saving must leave no file with .tmp in its name beside the registry.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Linux("lqn")))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// A private value reads as kept and takes writes and deletes in memory; the
// file keeps its own value there and gets no key made only for a private
// value, while every other value still goes to the file. Forgetting the
// private values shows the file's again.
TEST_F(RegistryTest, PrivateValuesStayOutOfTheFile) {
  {
    rtl::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Varlo", true));
    reg.WriteString("DataDir", "C:\\user\\");
    reg.WriteString("Other", "o");
  }
  const std::string found = FileText();
  // DataDir gets a private value over the file's own, PrfCode lives in a key the file lacks, and
  // NetDir is made private without a value.
  rtl::KeepRegistryValuePrivate(rtl::HKEY_CURRENT_USER, "Software\\Varlo", "DataDir", "C:\\job\\");
  rtl::KeepRegistryValuePrivate(rtl::HKEY_CURRENT_USER, "Software\\Varlo\\app\\Preview", "PrfCode", "A");
  rtl::KeepRegistryValuePrivate(rtl::HKEY_CURRENT_USER, "Software\\Varlo\\app\\Paradox", "NetDir");
  rtl::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Varlo", false));
  EXPECT_EQ(reg.ReadString("DataDir"), "C:\\job\\");
  // DataDir is listed once, beside the file's Other.
  EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"DataDir", "Other"}));
  ASSERT_TRUE(reg.OpenKey("\\Software\\Varlo\\app\\Preview", false));
  EXPECT_EQ(reg.ReadString("PrfCode"), "A");
  // Making values private writes nothing to the file.
  EXPECT_EQ(FileText(), found);

  // Writes to private values stay in memory; others reach the file.
  ASSERT_TRUE(reg.OpenKey("\\Software\\Varlo\\app\\Paradox", true));
  reg.WriteString("NetDir", "C:\\job\\");
  EXPECT_EQ(reg.ReadString("NetDir"), "C:\\job\\");
  EXPECT_EQ(FileText(), found);
  ASSERT_TRUE(reg.OpenKey("\\Software\\Varlo", false));
  reg.WriteString("DataDir", "C:\\job2\\");
  EXPECT_TRUE(reg.DeleteValue("Other"));
  ASSERT_TRUE(reg.OpenKey("\\Software\\Varlo\\app\\Preview", false));
  reg.WriteString("Kept", "k");
  ASSERT_TRUE(reg.OpenKey("\\Software\\Varlo", false));
  EXPECT_EQ(reg.ReadString("DataDir"), "C:\\job2\\");
  const std::string text = FileText();
  EXPECT_NE(text.find("C:%5Cuser%5C"), std::string::npos) << text;
  EXPECT_EQ(text.find("job"), std::string::npos) << text;
  EXPECT_EQ(text.find("Other"), std::string::npos) << text;
  // Kept, a plain value, reaches the file and makes the Preview key there, while PrfCode and the
  // Paradox key, known only as private, do not.
  EXPECT_NE(text.find("\"Kept\"=string:\"k\""), std::string::npos) << text;
  EXPECT_EQ(text.find("PrfCode"), std::string::npos) << text;
  EXPECT_EQ(text.find("Paradox"), std::string::npos) << text;

  // Another program reads the file's values.
  Reload();
  // With the private values forgotten, only the file's values remain visible.
  rtl::ForgetPrivateRegistryValues();
  rtl::TRegistry after;
  ASSERT_TRUE(after.OpenKey("Software\\Varlo", false));
  EXPECT_EQ(after.ReadString("DataDir"), "C:\\user\\");
  EXPECT_FALSE(after.KeyExists("\\Software\\Varlo\\app\\Paradox"));
  ASSERT_TRUE(after.OpenKey("\\Software\\Varlo\\app\\Preview", false));
  EXPECT_FALSE(after.ValueExists("PrfCode"));
  EXPECT_EQ(after.ReadString("Kept"), "k");
}

// A registry file that is not a regular file is refused: nothing is read
// from it, written over it or made beside it.
TEST_F(RegistryTest, ARegistryFileThatIsNotARegularFileIsRefused) {
  std::filesystem::create_directories(dir_.Linux("lqn"));
  // A FIFO at the registry path is a file that exists but is not a regular one.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  rtl::TRegistry reg;
  EXPECT_THROW(reg.KeyExists("K"), rtl::EInOutError);
  EXPECT_THROW(reg.OpenKey("K", true), rtl::EInOutError);
  EXPECT_TRUE(std::filesystem::is_fifo(file_));
  // No lock file is made beside it either.
  EXPECT_FALSE(std::filesystem::exists(file_ + ".lock"));
}

TEST(RegistryFileName, FollowsTheEnvironment) {
  // Records each variable's value and whether it was set, so the end of the test can restore it or
  // unset it.
  auto saved = [](const char* name) {
    const char* v = std::getenv(name);
    return std::pair<std::string, bool>(v ? v : "", v != nullptr);
  };
  auto home = saved("HOME"), xdg = saved("XDG_CONFIG_HOME");
  unsetenv("LQN_REGISTRY");
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  // Without LQN_REGISTRY, the path falls under XDG_CONFIG_HOME, and without that, under
  // HOME/.config.
  EXPECT_EQ(rtl::RegistryFileName(), "/cfg/lqn/registry.txt");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(rtl::RegistryFileName(), "/home/u/.config/lqn/registry.txt");
  // LQN_REGISTRY is used as given, ahead of the HOME fallback.
  setenv("LQN_REGISTRY", "/r.txt", 1);
  EXPECT_EQ(rtl::RegistryFileName(), "/r.txt");
  unsetenv("LQN_REGISTRY");
  // EXPECT_EQ does not return on failure, so this restore runs even after a failed check.
  for (auto [name, value] : {std::pair{"HOME", home}, std::pair{"XDG_CONFIG_HOME", xdg}})
    value.second ? setenv(name, value.first.c_str(), 1) : unsetenv(name);
}

}  // namespace
