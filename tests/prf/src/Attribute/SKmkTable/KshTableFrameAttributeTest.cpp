/*
 * Tests the work-type table frame and its table settings. It checks how ColCount, RowCount and
 * KshCount resolve across the three layers, and the thousand-cell limit shared with the item table
 * frame. It also checks the order in which the owned table is announced and loaded, and where the
 * table's fonts come from. Each case feeds text layers through TAttributeLayers and loads with the
 * suffix " 0 0".
 */
#include "prf/src/Attribute/SKmkTable/KshTableFrameAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Attribute/SKmkTable/SKmkTableFrameAttribute.h"
#include "tests/prf/src/Attribute/AttributeLayers.h"

namespace {

TEST(KshTableFrameAttribute, EntriesFollowTheGridUnlessALayerGivesThem) {
  struct Case {
    std::string plugin, page;
    int cols, rows, entries;
  } cases[] = {
      {"", "ColCount=2\nRowCount=3", 2, 3, 6},
      {"ColCount=2\nRowCount=3", "ColCount=3", 3, 3, 9},
      {"ColCount=2\nRowCount=3\nKshCount=4", "Visible=True", 2, 3, 6},
      {"ColCount=2\nRowCount=3", "KshCount=4", 2, 3, 4},
      {"", "", 1, 1, 1},
      {"ColCount=100000\nRowCount=100000", "ColCount=1000\nRowCount=1000", 1000, 1000, 1000000},
  };
  // KshCount is the grid's product unless the page layer gives it. In the third case the plugin's
  // KshCount=4 is not kept once the page section, present but without KshCount, is read, giving
  // 2×3=6. The last case shows the limits apply to the final values: the plugin's 100000 columns
  // and rows are replaced by the page's 1000, giving 1000×1000=1000000 with no error.
  for (const Case& c : cases) {
    TAttributeLayers layers("", "[KshTableFrame Attribute 0 0]\n" + c.plugin + "\n",
                            "[KshTableFrame Attribute 0 0]\n" + c.page + "\n");
    TKshTableFrameAttribute frame;
    frame.Load(layers.A(), layers.B(), " 0 0", layers.C());
    EXPECT_EQ(frame.Keys.ColCount, c.cols) << c.plugin << " / " << c.page;
    EXPECT_EQ(frame.Keys.RowCount, c.rows) << c.plugin << " / " << c.page;
    EXPECT_EQ(frame.Keys.KshCount, c.entries) << c.plugin << " / " << c.page;
  }
}

// The work-type and item tables lay out one share per column: more than a
// thousand columns or rows is a settings error naming the key.
TEST(ListTableFrames, MoreThanAThousandCellsAcrossOrDownIsASettingsError) {
  const struct {
    const char *Page, *Message;
  } cases[] = {
      {"ColCount=300000000", "ColCountは1000以下で設定して下さい。"},
      {"RowCount=1001", "RowCountは1000以下で設定して下さい。"},
  };
  for (const auto& c : cases) {
    for (const char* section : {"KshTableFrame", "SKmkTableFrame"}) {
      TAttributeLayers layers("", "", std::string("[") + section + " Attribute 0 0]\n" + c.Page + "\n");
      // message stays empty when Load does not throw, so the check below fails for a limit that is
      // not enforced.
      std::string message;
      try {
        // The first letter tells the two section names apart and so picks which frame type to
        // load.
        if (section[0] == 'K')
          TKshTableFrameAttribute().Load(layers.A(), layers.B(), " 0 0", layers.C());
        else
          TSKmkTableFrameAttribute().Load(layers.A(), layers.B(), " 0 0", layers.C());
      } catch (const rtl::ESettingsError& e) {
        message = e.Message;
      }
      EXPECT_EQ(message, c.Message) << section << " " << c.Page;
    }
  }
}

TEST(KshTableFrameAttribute, AnnouncesItsTableBeforeItLoadsOnEveryLoad) {
  TAttributeLayers layers("[LQN21000 KshTableFrame Attribute 0 0]\nLeft=4\nVisible=True\n",
                          "[KshTableFrame Attribute 0 0]\nTop=5\n",
                          "[KshTableFrame Attribute 0 0]\nWidth=6\nHeight=7\n[KshTable Attribute]\nVisible=True\n");
  TKshTableFrameAttribute frame;
  std::vector<bool> loadedWhenAnnounced;
  std::vector<const TKshTableAttribute*> tables;
  frame.AddOnCreateKshTable([&](TKshTableAttribute& table) {
    loadedWhenAnnounced.push_back(table.Keys.Visible);
    tables.push_back(&table);
  });
  // Two loads of the same frame announce twice but reuse one table object, as the pointer check
  // below shows.
  frame.Load(layers.A(), layers.B(), " 0 0", layers.C());
  frame.Load(layers.A(), layers.B(), " 0 0", layers.C());
  EXPECT_TRUE(frame.Keys.Visible);
  EXPECT_EQ(frame.Keys.Left, 4);
  EXPECT_EQ(frame.Keys.Top, 5);
  EXPECT_EQ(frame.Keys.Width, 6);
  EXPECT_EQ(frame.Keys.Height, 7);
  // The second announcement comes before the reload, so the table still holds the first load's values.
  EXPECT_EQ(loadedWhenAnnounced, (std::vector<bool>{false, true}));
  EXPECT_EQ(tables, (std::vector<const TKshTableAttribute*>{frame.KshTable(), frame.KshTable()}));
  EXPECT_TRUE(frame.KshTable()->Keys.Visible);
}

TEST(KshTableAttribute, KeysCascadeAndFontsComeFromThePage) {
  TAttributeLayers layers("[LQN21003 KshTable Attribute]\nLineWidth=3\n",
                          "[Ksh Default Attribute]\nKshTable Attribute.Direction=1\n"
                          "[KshTable Attribute]\nSbt.Visible=False\nLayout=1\n",
                          "[Font Attribute]\n工種名=$'t','7','20','12','36','ＭＳ 明朝','$000000FF','21'\n"
                          "[KshTable Attribute]\nLayout=0\nDrawUnderLine=False\n");
  TKshTableAttribute table;
  table.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_FALSE(table.Keys.Visible);
  EXPECT_EQ(table.Keys.Direction, 1);
  EXPECT_EQ(table.Keys.Layout, 0);
  EXPECT_TRUE(table.Keys.KshVisible);
  EXPECT_FALSE(table.Keys.SbtVisible);
  EXPECT_FALSE(table.Keys.DrawUnderLine);
  EXPECT_EQ(table.Keys.LineWidth, 3);
  EXPECT_EQ(table.KshFont.Size, 12);
  EXPECT_EQ(table.KshFont.Align, 36);
  EXPECT_EQ(table.KshFont.Name, "ＭＳ 明朝");
  EXPECT_EQ(table.KshFont.DashMask, static_cast<int32_t>(0xFF00FF00u));
  // No entry names the sub font, so it keeps its reset size 10 and empty face.
  EXPECT_EQ(table.SbtFont.Size, 10);
  EXPECT_EQ(table.SbtFont.Name, "");
}

TEST(KshTableAttribute, APageWithoutFontsKeepsTheResetFonts) {
  TAttributeLayers layers("", "", "[KshTable Attribute]\nVisible=True\n");
  TKshTableAttribute table;
  table.LoadAttribute(layers.A(), layers.B(), layers.C());
  EXPECT_TRUE(table.Keys.Visible);
  EXPECT_EQ(table.KshFont.Size, 10);
  EXPECT_EQ(table.SbtFont.LineWidth, 1);
}

TEST(KshTableFrameAttribute, EveryLayerIsNeeded) {
  TAttributeLayers layers("", "", "");
  TKshTableFrameAttribute frame;
  // A null page layer is a settings error.
  EXPECT_THROW(frame.Load(layers.A(), layers.B(), " 0 0", nullptr), rtl::ESettingsError);
}

}  // namespace
