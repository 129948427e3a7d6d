// The selection column's painting: the recording of every mark in both
// marker types, with and without editing, in the unlimited and single
// modes, with row numbers and a cursor row, on the fixed-metric test face
// and a fixed palette, against the recording kept in the test data; and
// dialog-like forms grabbed to pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "lib/controls/CellSizeControl.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/controls/SelGrid.h"
#include "lib/controls/SpeedButton.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;
namespace gfx = rtl::gfx;

class PaintedGrid : public TStringGrid {
public:
  using TStringGrid::PaintArea;
  using TStringGrid::TStringGrid;
};

gfx::Font TestFace() {
  gfx::Font font;
  font.face = gfx::kTestFixedFace;
  font.height = -12;
  return font;
}

// The classic system colours while it lives, whatever Qt's style says.
class ClassicPalette {
public:
  ClassicPalette() : saved_(QApplication::palette()) {
    QPalette p = saved_;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Highlight, QColor(0, 0, 0x80));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Midlight, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Light, Qt::white);
    QApplication::setPalette(p);
  }
  ~ClassicPalette() { QApplication::setPalette(saved_); }

private:
  QPalette saved_;
};

std::string Reference() {
  const char* data = std::getenv("LQN_TEST_DATA");
  return std::string(data ? data : "tests/data") + "/lib/controls/SelGridPainting.txt";
}

}  // namespace

TEST(SelGridPaint, EveryMarkIsAStableRecording) {
  ClassicPalette palette;
  const struct {
    const char* name;
    TMarkerType type;
    bool editing;
    TSelectionMode mode;
    bool autoNumber;
  } variants[] = {
      {"graphic", TMarkerType::mtGraphic, false, TSelectionMode::smUnLimited, true},
      {"graphic editing", TMarkerType::mtGraphic, true, TSelectionMode::smUnLimited, true},
      {"graphic single", TMarkerType::mtGraphic, false, TSelectionMode::smSingle, true},
      {"graphic single editing", TMarkerType::mtGraphic, true, TSelectionMode::smSingle, true},
      {"check box", TMarkerType::mtCheckBox, false, TSelectionMode::smUnLimited, true},
      {"check box editing", TMarkerType::mtCheckBox, true, TSelectionMode::smUnLimited, true},
      {"radio button single", TMarkerType::mtCheckBox, false, TSelectionMode::smSingle, true},
      {"radio button single editing", TMarkerType::mtCheckBox, true, TSelectionMode::smSingle, true},
      {"graphic without numbers", TMarkerType::mtGraphic, false, TSelectionMode::smUnLimited, false},
  };
  std::ostringstream recording;
  for (const auto& v : variants) {
    TForm form;
    auto* grid = new PaintedGrid(&form);
    grid->setGeometry(0, 0, 200, 220);
    grid->SetFont(TestFace());
    grid->SetFontColor(clBlack);
    grid->SetColor(clWhite);
    grid->SetFixedColor(0xC0C0C0);
    grid->SetColCount(2);
    grid->SetRowCount(8);
    grid->SetColWidths(0, 40);
    grid->SetColWidths(1, 60);
    grid->SetCells(1, 0, "名前");
    const std::string cells[] = {std::string(1, '\0'), "\x01", "\x02", "\x03", "\x02" "承認", "", "\x02" "1"};
    for (int r = 1; r <= 7; ++r) grid->SetCells(0, r, cells[r - 1]);
    TSelGrid sel;
    sel.SetStringGrid(grid);
    sel.SetMarkerType(v.type);
    sel.SetAutoNumber(v.autoNumber);
    sel.SetAllowEdit(v.editing);
    sel.SetSelectionMode(v.mode);
    sel.IgnoreDisabled = false;
    form.show();
    // The cursor on row 3 (single mode draws it without the focus); the
    // mode's own selection undone.
    grid->SetSelection({1, 3, 1, 3});
    for (int r = 1; r <= 7; ++r) grid->SetCells(0, r, cells[r - 1]);
    recording << "# " << v.name << "\n";
    for (int r = 0; r <= 7; ++r)
      for (int c = 0; c < 2; ++c) {
        gfx::TRecordingDevice device(gfx::ScreenCaps(200, 220));
        gfx::TDeviceContext dc(device);
        const gfx::Rect cell = grid->CellRect(c, r);
        grid->PaintArea(dc, QRect(cell.left, cell.top, cell.Width(), cell.Height()));
        recording << "cell " << c << "," << r << "\n";
        for (const gfx::Record& record : device.Records()) recording << record.ToString() << "\n";
      }
  }
  std::ifstream in(Reference(), std::ios::binary);
  std::stringstream reference;
  reference << in.rdbuf();
  if (recording.str() != reference.str()) {
    std::ofstream(std::string(LQN_SCREENSHOT_DIR) + "/SelGridPainting.txt", std::ios::binary) << recording.str();
    FAIL() << "the recording differs from " << Reference() << "; it is in " << LQN_SCREENSHOT_DIR;
  }
}

// A seal-register-like form (an extended grid of numbers and names with a
// selection column in single mode) and a list with check boxes and the
// select-all button, in the states a person brings them to.
TEST(SelGridPaint, DialogLikeForms) {
  TForm form;
  form.resize(470, 250);
  auto* seals = new TExtGrid2(&form);
  seals->setGeometry(10, 10, 220, 180);
  seals->SetColCount(2);
  seals->SetRowCount(6);
  const char* names[] = {"承認", "検査", "照査", "担当", "（予備）"};
  for (int r = 1; r <= 5; ++r) seals->SetCells(1, r, names[r - 1]);
  for (int r = 1; r <= 5; ++r) seals->SetCells(0, r, r == 5 ? std::string(1, '\0') : "\x01");
  TCellSizeControl sealSizes;
  sealSizes.SetEachColChars(rtl::TStringList{"6", "20"});
  sealSizes.SetFixedColStrings(rtl::TStringList{"NO.", "氏　　　名"});
  sealSizes.SetStringGrid(seals);
  TSelGrid sealSel;
  sealSel.SetStringGrid(seals);
  sealSel.SetSelectionMode(TSelectionMode::smSingle);
  sealSel.Loaded();

  auto* items = new TStringGrid(&form);
  items->setGeometry(240, 10, 220, 180);
  items->SetColCount(2);
  items->SetRowCount(6);
  items->SetColWidths(0, 44);
  items->SetColWidths(1, 150);
  items->SetCells(0, 0, "印 刷");
  items->SetCells(1, 0, "測    点    名");
  const char* points[] = {"No.0", "No.1", "No.2", "No.2+10.0", "No.3"};
  for (int r = 1; r <= 5; ++r) items->SetCells(0, r, r == 2 ? "\x03" : "\x01");
  for (int r = 1; r <= 5; ++r) items->SetCells(1, r, points[r - 1]);
  auto* button = new TSpeedButton(&form);
  button->setGeometry(240, 200, 100, 26);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setText(ToQString("全選択"));
  TSelGrid itemSel;
  itemSel.SetStringGrid(items);
  itemSel.SetSpeedButton(button);
  itemSel.SetMarkerType(TMarkerType::mtCheckBox);
  itemSel.Loaded();

  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  rig::Grab(&form, "SelGridForms-1-loaded");
  const auto cellPoint = [](TStringGrid* grid, int c, int r) {
    const gfx::Rect box = grid->CellRect(c, r);
    return QPoint(box.left + 20, box.top + 5) - (grid->viewport()->geometry().topLeft() - grid->contentsRect().topLeft());
  };
  rig::Click(seals->viewport(), cellPoint(seals, 1, 3));
  items->setFocus();
  items->SetSelection({1, 3, 1, 4});
  rig::Key(Qt::Key_Space);
  EXPECT_EQ(sealSel.GetRowMark(3), 2);
  EXPECT_EQ(itemSel.GetRowMark(4), 2);
  EXPECT_EQ(ToCp932(button->text()), "全解除");
  rig::Grab(&form, "SelGridForms-2-chosen");
  itemSel.SetAllowEdit(true);
  QApplication::processEvents();
  rig::Grab(&form, "SelGridForms-3-editing");
}

// What an OnDrawCell handler asks through the four fields: the parts drawn
// (DrawMode), digits raised, the text's alignment.
TEST(SelGridPaint, TheHandlersFields) {
  ClassicPalette palette;
  struct Case {
    const char* name;
    std::function<void(TSelGrid&)> set;
    std::vector<std::string> records;  // kind and place of each record after the grid's own
  } cases[] = {
      {"everything", [](TSelGrid&) {}, {"Rectangle [0,25,100,49]", "Polyline (100,25) (100,49)", "Text (2,40.6) \"No.12\""}},
      {"background only", [](TSelGrid& s) { s.DrawMode = 1; }, {"Rectangle [0,25,100,49]", "Polyline (100,25) (100,49)"}},
      {"content only", [](TSelGrid& s) { s.DrawMode = 2; }, {"Text (2,40.6) \"No.12\""}},
      {"nothing", [](TSelGrid& s) { s.DrawMode = 3; }, {}},
      // Without the background W is still the whole cell.
      {"centred at the top", [](TSelGrid& s) { s.DrawMode = 2; s.HAlign = 1; s.VAlign = 0; },
       {"Text (37,34.6) \"No.12\""}},
      {"digits raised", [](TSelGrid& s) { s.DrawMode = 2; s.RaiseDigits = true; },
       {"Text (2,40.6) \"No.  \"", "Text (20,37) \"1\"", "Text (26,37) \"2\""}},
  };
  for (const Case& c : cases) {
    TForm form;
    auto* grid = new PaintedGrid(&form);
    grid->setGeometry(0, 0, 200, 120);
    grid->SetFont(TestFace());
    grid->SetFontColor(clBlack);
    grid->SetColor(clWhite);
    grid->SetFixedCols(0);  // no marker column: the cell is a plain data cell
    grid->SetColCount(1);
    grid->SetRowCount(3);
    grid->SetColWidths(0, 100);
    grid->SetCells(0, 1, "No.12");
    TSelGrid sel;
    sel.SetStringGrid(grid);
    sel.OnDrawCell = [&](QWidget*, int, int, const gfx::Rect&, TGridDrawState) { c.set(sel); };
    form.show();
    gfx::TRecordingDevice device(gfx::ScreenCaps(200, 120));
    gfx::TDeviceContext dc(device);
    const gfx::Rect cell = grid->CellRect(0, 1);
    grid->PaintArea(dc, QRect(cell.left, cell.top, cell.Width(), cell.Height()));
    std::vector<std::string> records;
    const auto& all = device.Records();
    // The grid's background and its lines right of and below the cell come first.
    for (size_t i = 3; i < all.size(); ++i) {
      const std::string s = all[i].ToString();
      records.push_back(s.substr(0, s.find(s.find(" font=") != std::string::npos ? " font=" : " pen=")));
    }
    EXPECT_EQ(records, c.records) << c.name;
  }
}
