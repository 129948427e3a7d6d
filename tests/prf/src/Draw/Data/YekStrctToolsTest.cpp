#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "prf/src/Draw/Data/YekStrctTools.h"
#include "tests/support/HostProject.h"

namespace {

// Items by the ids the cases name: "p" plain (m and mm), "r" the same with
// the difference as design minus measured, "z" with a difference factor of
// 0, "big" with thousands separators, "deg" an angle in seconds, "grad" a
// gradient.
const std::string kItems = Utf8(
    u8R"({"items": [
  {"id": "p", "name": "基準高", "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 1000},
  {"id": "r", "name": "幅", "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 1000,
   "designMinusMeasured": true},
  {"id": "z", "name": "零", "valueFormat": "%.3f", "differenceFormat": "%.0f", "differenceFactor": 0},
  {"id": "big", "name": "延長", "valueFormat": "%.1F", "differenceFormat": "%.1F", "differenceFactor": 1},
  {"id": "deg", "name": "角度", "valueFormat": "%.0f", "differenceFormat": "%.0f", "valueType": 1},
  {"id": "grad", "name": "法勾配", "valueFormat": "%.1f", "differenceFormat": "%.1f", "valueType": 3}],
  "points": [{"name": "No.1", "values": {"grad": {"design": 12.5}}}]})");

class YekStrctTools : public HostProject {
protected:
  void SetUp() override {
    HostProject::SetUp();
    host_.Write("Data/K001/tools.json", kItems);
    data_.OpenDataFile(DataFolder() + "tools.json");
  }
  static int32_t Item(const std::string& id) {
    const std::string ids[] = {"p", "r", "z", "big", "deg", "grad"};
    return static_cast<int32_t>(std::find(std::begin(ids), std::end(ids), id) - std::begin(ids)) + 1;
  }

  TYekData data_;
};

TEST_F(YekStrctTools, TheMeasuredValueFromTheDesignValueAndTheDifference) {
  struct Case {
    const char* item;
    const char* design;
    const char* difference;
    const char* text;   // MeasuredFromDifferenceText
    const char* plain;  // MeasuredFromDifferencePlain
  };
  const Case cases[] = {
      {"p", "10.000", "5", "10.005", "10.005"},
      {"p", "10.000", "-12", "9.988", "9.988"},
      {"r", "10.000", "5", "9.995", "9.995"},
      {"p", "", "5", "", ""},
      {"p", "10.000", "  ", "", ""},
      // A factor of 0 has no measured value.
      {"z", "10.000", "5", "", ""},
      // Plain texts of 12 bytes and more are left empty; 11 bytes print.
      {"p", "1234567.000", "5", "1234567.005", "1234567.005"},
      {"p", "12345678.000", "5", "", ""},
      {"big", "1234567", "0.5", "1,234,567.5", "1,234,567.5"},
      {"big", "12345678", "0.5", "", ""},
      // Angles in degrees, minutes and seconds, up to 13 bytes.
      {"deg", "3600", "61", "1ﾟ01'01\"", "3661"},
      // Gradients after "1:", aligned to the design values ("1:12.5").
      {"grad", "2.5", "0.5", "1: 3.0", "3.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeasuredFromDifferenceText(data_, Item(c.item), c.design, c.difference), c.text)
        << c.item << " " << c.design << " " << c.difference;
    EXPECT_EQ(MeasuredFromDifferencePlain(data_, Item(c.item), c.design, c.difference), c.plain)
        << c.item << " " << c.design << " " << c.difference;
  }
}

TEST_F(YekStrctTools, TheDifferenceFromTheDesignValueAndTheMeasuredValue) {
  struct Case {
    const char* item;
    const char* design;
    const char* measured;
    const char* text;
  };
  const Case cases[] = {
      {"p", "10.000", "10.005", "5"},
      {"p", "10.000", "9.9884", "-12"},
      {"r", "10.000", "10.005", "-5"},
      {"z", "10.000", "10.005", "0"},
      {"p", "", "10.005", ""},
      {"p", "10.000", " ", ""},
      // Up to 9 bytes.
      {"p", "0", "999999.999", "999999999"},
      {"p", "0", "1000000", ""},
      // An angle in seconds, signed, in minutes and seconds below 60.
      {"deg", "3600", "3661", "+1'01\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DifferenceFromValuesText(data_, Item(c.item), c.design, c.measured), c.text)
        << c.item << " " << c.design << " " << c.measured;
}

}  // namespace
