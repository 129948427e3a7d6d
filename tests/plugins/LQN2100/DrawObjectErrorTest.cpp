// The host program printing the sample with a page whose draw objects name a
// type that no class draws, or whose scripted object has a bad command line:
// the job ends with that one message, exit status 1 and no output, and prints
// when the objects are not drawn or their commands are sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/plugins/LQN2100/ShippedPageRun.h"

namespace {

namespace fs = std::filesystem;

// The shipped data-table page followed by sections.
class DrawObjectError : public ShippedPageRun {};

TEST_F(DrawObjectError, AVisibleObjectOfAnUnknownTypeEndsTheJobWithItsMessage) {
  const char* cases[] = {
      "[OneKmk Attribute]\r\nVisible=True\r\nUnknownType.a.Left=1\r\n",
      "[PDObject Attribute 0]\r\nVisible=True\r\nUnknownType.a.Visible=True\r\n",
  };
  for (const char* sections : cases) {
    std::string err;
    EXPECT_EQ(Print(shippedPage_ + sections, err), 1) << sections;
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
    EXPECT_EQ(Print(shippedPage_ + sections, err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_TRUE(Printed()) << sections;
  }
}

// Sections of a scripted object of one command line, for the data-table page.
std::string ObjectWithCommand(const std::string& command) {
  return "[DrawObject Font Attribute]\r\nF=$'10','0','','$00000000','11'\r\n"
         "[PDObject Attribute 0]\r\nVisible=True\r\n描画コマンド.a.Visible=True\r\n"
         "描画コマンド.a.Left=6\r\n描画コマンド.a.Top=44\r\n描画コマンド.a.Width=40\r\n描画コマンド.a.Height=2\r\n"
         "描画コマンド.a.Col比率=1,1,1,1\r\n描画コマンド.a.コマンド0=True,," +
         command + "\r\n";
}

TEST_F(DrawObjectError, ABadCommandLineEndsTheJobWithItsMessage) {
  const struct {
    const char* Command;
    const char8_t* Message;
  } cases[] = {
      {"未知のコマンド,,0,,0", u8"lqnhost: 描画オブジェクトがありません。\n"},
      {"データ描画(Fontあり),,0,,0,,測点 $未知の名前$,,F,,1,,1", u8"lqnhost: 描画オブジェクトがありません。\n"},
      {"結合,,0,,,,1,,0", u8"lqnhost: コマンドの引数が間違っています\n"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(Print(shippedPage_ + ObjectWithCommand(c.Command), err), 1) << c.Command;
    EXPECT_EQ(err, Utf8(c.Message)) << c.Command;
    EXPECT_FALSE(Printed()) << c.Command;
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << c.Command;
  }
}

// Steps of 0, and steps that lead the cell out of the grid on its left.
TEST_F(DrawObjectError, ARepeatingCommandThatNeverStepsOrStepsBackEndsAndTheJobPrints) {
  for (const char* command : {"連続,,$測点名$,,F,,0,,0,,0,,0,,0,,0", "連続(横線のみ),,$測点名$,,3,,0,,-1,,0,,0,,0",
                              "連続(任意文字のみ),,$測点名$,,x,,F,,3,,0,,-1,,0,,0,,0"}) {
    std::string err;
    EXPECT_EQ(Print(shippedPage_ + ObjectWithCommand(command), err), 0) << command << err;
    EXPECT_EQ(err, "") << command;
    EXPECT_TRUE(Printed()) << command;
  }
}

}  // namespace
