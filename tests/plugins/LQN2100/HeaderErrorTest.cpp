// The host program printing the sample with a data-table page whose header
// has a data field without a value name: a visible one ends the job with
// that one message, exit status 1 and no output; a hidden one lets it print.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/plugins/LQN2100/ShippedPageRun.h"

namespace {

class HeaderError : public ShippedPageRun {
protected:
  // The shipped page with the measurer's field named by nothing, shown or hidden.
  std::string PageWithoutMeasurerName(bool visible) const {
    std::string page = shippedPage_;
    Replace(page, "Kmk測定者名.KmkIndexName=$測定者名", "Kmk測定者名.KmkIndexName=$");
    if (!visible) Replace(page, "Kmk測定者名.Visible=True", "Kmk測定者名.Visible=False");
    return page;
  }

private:
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
};

TEST_F(HeaderError, AVisibleDataFieldWithoutAValueNameEndsTheJobWithItsMessage) {
  std::string err;
  EXPECT_EQ(Print(PageWithoutMeasurerName(true), err), 1);
  EXPECT_EQ(err, Utf8(u8"lqnhost: KmkIndexNameが正しく設定されていません。\n"));
  EXPECT_FALSE(Printed());
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "tmp"));
}

TEST_F(HeaderError, AHiddenDataFieldWithoutAValueNameLetsTheJobPrint) {
  std::string err;
  EXPECT_EQ(Print(PageWithoutMeasurerName(false), err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_TRUE(Printed());
}

}  // namespace
