// The host program printing the sample with a page whose draw objects name a
// type that no class draws: the job ends with that one message, exit status
// 1 and no output, and prints when the objects are not drawn.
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

}  // namespace
