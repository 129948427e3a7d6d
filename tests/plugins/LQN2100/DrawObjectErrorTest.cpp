// The host program printing the sample with a page whose draw objects name a
// type that no class draws: the job ends with that one message, exit status
// 1 and no output, and prints when the objects are not drawn.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/HostJobFolder.h"

namespace {

namespace fs = std::filesystem;

class DrawObjectError : public HostJobFolder {
protected:
  void SetUp() override {
    HostJobFolder::SetUp();
    dir_.MakeDir("out");
    fs::copy(LQN2100_SETTINGS, dir_ / "settings", fs::copy_options::recursive);
    shippedPage_ = dir_.Read(kPage);
  }

  // Prints the sample with the shipped settings, the data-table page file
  // followed by sections (CP932); the exit status, its standard error in err.
  int Print(const std::string& sections, std::string& err) {
    dir_.Write(kPage, shippedPage_ + sections);
    fs::remove(dir_ / "out/sample.pdf");
    // The host unloads the plug-in before it exits; the plug-in's process-wide
    // caches would count as leaks of a sanitizer build.
    const std::string command = "LSAN_OPTIONS=detect_leaks=0 '" + std::string(LQN_HOST_PROGRAM) + "' --output '" +
                                (dir_ / "out/sample.pdf") + "' --settings '" + (dir_ / "settings") + "' '" +
                                LQN2100_LIBRARY + "' '" + LQN_SAMPLES_DIR + "/Data/K001/earthwork.json' 2>'" +
                                (dir_ / "stderr.txt") + "'";
    const int status = std::system(command.c_str());
    err = dir_.Read("stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Printed() const { return fs::exists(dir_ / "out/sample.pdf"); }

  static constexpr const char* kPage = "settings/Yek/Prf3/Sys/LQN21002.ini";
  std::string shippedPage_;
};

TEST_F(DrawObjectError, AVisibleObjectOfAnUnknownTypeEndsTheJobWithItsMessage) {
  const char* cases[] = {
      "[OneKmk Attribute]\r\nVisible=True\r\nUnknownType.a.Left=1\r\n",
      "[PDObject Attribute 0]\r\nVisible=True\r\nUnknownType.a.Visible=True\r\n",
  };
  for (const char* sections : cases) {
    std::string err;
    EXPECT_EQ(Print(sections, err), 1) << sections;
    EXPECT_EQ(err, Utf8(u8"lqnhost: 描画オブジェクトがありません。\n")) << sections;
    EXPECT_FALSE(Printed()) << sections;
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << sections;
  }
}

TEST_F(DrawObjectError, ObjectsThatAreNotDrawnLetTheJobPrint) {
  const char* cases[] = {
      "[OneKmk Attribute]\r\nVisible=False\r\nUnknownType.a.Left=1\r\n",
      "[PDObject Attribute 0]\r\nVisible=True\r\nUnknownType.a.Left=1\r\n",
  };
  for (const char* sections : cases) {
    std::string err;
    EXPECT_EQ(Print(sections, err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_TRUE(Printed()) << sections;
  }
}

}  // namespace
