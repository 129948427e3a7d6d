// LQN2000's font and caption page over the plug-in's pages: what each
// caption's mask lets a person change, the copy to same-named captions of
// the other forms, the common font name and the form choice.
#include "plugins/LQN2000/FrmSetFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

#include "lib/controls/StringGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/plugins/LQN2000/PluginObjectHost.h"
#include "tests/support/UiRig.h"

namespace {

class FontPage : public PluginObjectHost {
protected:
  void SetUp() override {
    PluginObjectHost::SetUp();
    auto* layout = new QVBoxLayout(&form_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder_);
    form_.resize(360, 300);
  }

  // The plug-in with page n's [Title Text] made of its lines and the
  // plug-in's [Form Information] of formInfo.
  std::unique_ptr<TPrfDll> Plugin(const std::vector<std::pair<int, std::string>>& pages,
                                  const std::string& formInfo = "") {
    auto plugin = OpenPlugin(formInfo, WriteDataSet(R"({"items": [], "points": []})"));
    for (const auto& [n, lines] : pages) {
      TExtStringList list;
      list.SetText(lines);
      plugin->Pages(n).EraseSection("Title Text");
      plugin->Pages(n).WriteSectionValues("Title Text", list);
    }
    return plugin;
  }
  TFrmSetFont& Load(TPrfDll& plugin, const std::vector<int>& pages, int current) {
    page_ = std::make_unique<TFrmSetFont>(holder_);
    page_->LoadSettings(plugin, pages, current);
    page_->show();
    form_.show();
    QApplication::setActiveWindow(&form_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    return *page_;
  }
  static std::string Caption(TPrfDll& plugin, int n, const std::string& name) {
    return plugin.Pages(n).ReadString("Title Text", name, "");
  }
  // Opens the list over the cell, picks the item and leaves with Enter.
  static void Choose(TFrmSetFont& page, int column, int row, const std::string& item) {
    page.grdTtlSet->MoveColRow(column, row, true, true);
    page.EditCell();
    ASSERT_TRUE(page.cbxGrid->isVisible());
    page.cbxGrid->setCurrentIndex(page.cbxGrid->findText(rtl::ui::ToQString(item)));
    rig::Key(Qt::Key_Return);
  }

  rtl::ui::TForm form_;
  QWidget* holder_ = new QWidget(&form_);
  std::unique_ptr<TFrmSetFont> page_;
};

TEST_F(FontPage, TheMaskDecidesWhatACaptionOffers) {
  auto plugin = Plugin({{4, "A=4 10 8 1 ＭＳ 明朝\r\nB=7 5 5 0 ＭＳ 明朝\r\nC=7 20 12 3 ＭＳ ゴシック\r\n"}});
  TFrmSetFont& page = Load(*plugin, {4}, 4);
  EXPECT_EQ(page.CellChoices(1, 1), (std::vector<std::string>{"6", "8", "10"}));
  EXPECT_TRUE(page.CellEditable(1, 1));
  EXPECT_FALSE(page.CellEditable(2, 1));
  EXPECT_FALSE(page.CellEditable(3, 1));
  EXPECT_EQ(page.grdTtlSet->Col(), 1);
  EXPECT_EQ(page.grdTtlSet->Row(), 1);
  rig::Grab(&form_, "lqn2000-font-page-masks");
  page.grdTtlSet->setFocus();
  rig::Key(Qt::Key_Right);
  EXPECT_EQ(page.grdTtlSet->Col(), 1) << "the closed cells of the row are skipped";
  EXPECT_EQ(page.grdTtlSet->Row(), 2);

  EXPECT_TRUE(page.CellChoices(1, 2).empty()) << "a largest size below 6";
  Choose(page, 1, 2, "");
  EXPECT_EQ(page.grdTtlSet->Cells(1, 2), "5");

  EXPECT_EQ(page.grdTtlSet->Cells(2, 3), "") << "alignment 3";
  Choose(page, 1, 3, "14");
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "C"), "7 20 14 0 ＭＳ ゴシック");
  EXPECT_EQ(Caption(*plugin, 4, "B"), "7 5 5 0 ＭＳ 明朝");
}

TEST_F(FontPage, TheSameSettingsReachSameNamedCaptionsAsTheirMasksAllow) {
  auto plugin = Plugin({{4, "T=7 20 10 1 明朝\r\n"}, {5, "T=7 11 10 1 明朝\r\n"}, {6, "T=3 20 10 1 明朝\r\n"}},
                       "SameText=True\r\n");
  TFrmSetFont& page = Load(*plugin, {4, 5, 6}, 4);
  EXPECT_TRUE(page.chkSame->isChecked());
  Choose(page, 1, 1, "12");
  Choose(page, 2, 1, "右寄せ");
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "T"), "7 20 12 2 明朝");
  EXPECT_EQ(Caption(*plugin, 5, "T"), "7 11 11 2 明朝");
  EXPECT_EQ(Caption(*plugin, 6, "T"), "3 20 10 2 明朝");
}

TEST_F(FontPage, TheCommonFontRewritesEveryCaption) {
  auto plugin = Plugin({{4, "A=4 10 8 1 明朝\r\n"}, {5, "B=7 10 8 1 ゴシック\r\n"}},
                       "GridFontVisible=True\r\nFontTitleText=共通\r\n");
  TFrmSetFont& page = Load(*plugin, {4, 5}, 5);
  EXPECT_TRUE(page.CellEditable(3, 1));
  rig::Click(page.chkGridFont);
  EXPECT_FALSE(page.CellEditable(3, 1));
  rig::Grab(&form_, "lqn2000-font-page-common-font");
  page.SaveSettings();
  EXPECT_EQ(Caption(*plugin, 4, "A"), "4 10 8 1 共通");
  EXPECT_EQ(Caption(*plugin, 5, "B"), "7 10 8 1 共通");
  EXPECT_EQ(plugin->FormInfo.GetValue("SetGridFont"), "True");
  EXPECT_EQ(plugin->FormInfo.GetValue("FontTitleText"), "共通");
}

TEST_F(FontPage, OneFormHidesTheChoiceAndAFormWithoutEditableCellsOpens) {
  auto plugin = Plugin({{3, "Z=0 10 8 0 明朝\r\nY=1 10 8 0 明朝\r\n"}});
  TFrmSetFont& page = Load(*plugin, {3}, 3);
  EXPECT_FALSE(page.pnlYosiki->isVisible());
  EXPECT_FALSE(page.chkSame->isVisible());
  page.grdTtlSet->setFocus();
  rig::Key(Qt::Key_Return);
  EXPECT_FALSE(page.cbxGrid->isVisible());
  Load(*plugin, {3, 4}, 1);
  EXPECT_TRUE(page_->pnlYosiki->isVisible());
  EXPECT_EQ(page_->ChosenPage(), 0);
}

}  // namespace
