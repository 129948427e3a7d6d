#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/prf/src/Draw/FormRecords.h"

namespace {

// Items with the difference units given, one survey point.
std::string DataSet(const std::vector<std::string>& units) {
  std::string items;
  for (size_t i = 0; i < units.size(); ++i)
    items += std::string(i ? ", " : "") + R"({"id": "i)" + std::to_string(i) + R"(", "name": "N)" + std::to_string(i) +
             R"(", "differenceUnit": ")" + units[i] + R"("})";
  return R"({"items": [)" + items + R"(], "points": [{"name": "P1"}]})";
}

// A unit label from x 10 to 30, from y 10 to 12, on sheets of two items.
std::string UnitPage(const std::string& unitKeys, const std::string& fonts = FontLine("差単位", 10, 0x21)) {
  return "[Page Attribute 0]\r\nSKmk.Count=2\r\nSkt.Count=1\r\n"
         "[UnitFrame Attribute 0 0]\r\nVisible=True\r\nLeft=10\r\nTop=10\r\nWidth=20\r\nHeight=2\r\n"
         "[Unit Attribute]\r\n" +
         unitKeys + "[Font Attribute]\r\n" + fonts;
}

constexpr const char* kLabel = "Visible=True\r\nKmkIndexName=$差単位\r\n";

class DrawUnit : public SheetFixture {
protected:
  // The texts of sheet n with the four fields of a unit text joined back.
  std::vector<TFormText> Texts(int32_t n) { return FormTexts(DrawSheet(n)); }
};

TEST_F(DrawUnit, TheLabelPrintsTheDifferenceUnitTheItemsOfTheSheetShare) {
  const struct {
    std::vector<std::string> Units;
    const char* Keys;
    bool Printed;
  } cases[] = {
      {{"mm", "mm"}, kLabel, true},
      {{"mm", "cm"}, kLabel, false},
      {{"", ""}, kLabel, false},
      {{"mm", "mm"}, "Visible=False\r\nKmkIndexName=$差単位\r\n", false},
      {{"mm", "mm"}, "Visible=True\r\nKmkIndexName=$単位\r\n", false},
  };
  for (const auto& c : cases) {
    LoadPage(UnitPage(c.Keys), DataSet(c.Units));
    const std::vector<TFormText> texts = Texts(0);
    EXPECT_EQ(!texts.empty(), c.Printed) << c.Units[0] << c.Units[1] << c.Keys;
    if (!texts.empty()) {
      EXPECT_EQ(texts[0].Text.substr(0, 2), "mm");
    }
  }
  // Only the items of each sheet count.
  LoadPage(UnitPage(kLabel), DataSet({"mm", "cm", "cm", "cm"}));
  EXPECT_TRUE(Texts(0).empty());
  EXPECT_FALSE(Texts(1).empty());
}

TEST_F(DrawUnit, WithATitleTheTitleTakesTheLeftSixtyPercentAndTheUnitTheRest) {
  LoadPage(UnitPage(std::string(kLabel) + "IsTitle=True\r\nUnitTitle=$単位：\r\n"), DataSet({"mm"}));
  const std::vector<TFormText> texts = Texts(0);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "単位：");
  // Alignment 2: right-aligned at the title's right edge, x 22.
  EXPECT_NEAR(texts[0].Right, 22, 0.05);
  // The unit centred in the rest, from x 22 to 30.
  EXPECT_NEAR(texts[1].Centre(), 26, 0.05);
}

TEST_F(DrawUnit, TheUnitFontFallsBackToTheUnitFontWhenTheLabelsHasNoFace) {
  LoadPage(UnitPage(kLabel, FontLine("単位", 10, 0x22)), DataSet({"mm"}));
  const std::vector<TFormText> texts = Texts(0);
  ASSERT_FALSE(texts.empty());
  EXPECT_NEAR(texts[0].Right, 30, 0.05);
}

}  // namespace
