// What the shipped settings open in the dialogs reaches the sheets: a chart
// line's colour and line kind from the font tab, an item's mark from
// 共通設定, the cover's struck seal box from its tab. Each case runs its
// dialog through the loaded plug-in as a host does, presses OK and compares
// the sheets drawn before and after on a recording device; the sheets after
// are kept as pictures, as the host prints them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/controls/Inkanran.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/gfx/CairoDevice.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/FrmSetFCL2.h"
#include "prf/src/dialogs/SetMarkDlg.h"
#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

namespace fs = std::filesystem;
namespace gfx = rtl::gfx;
using Records = std::vector<gfx::Record>;

constexpr int kCover = 1, kControlChart = 4, kCapabilityChart = 5, kHistogram = 6;
constexpr gfx::Color kShippedKikakuColor = 0x0000FF;
constexpr gfx::Color kChosenColor = 0x808000;  // "$00808000" of the colour list

bool IsLine(const gfx::Record& r) {
  return r.kind == gfx::RecordKind::Polyline || r.kind == gfx::RecordKind::DashedPolyline;
}

int CountIf(const Records& records, const std::function<bool(const gfx::Record&)>& test) {
  return static_cast<int>(std::count_if(records.begin(), records.end(), test));
}

int LinesIn(const Records& records, gfx::Color color) {
  return CountIf(records, [&](const gfx::Record& r) { return IsLine(r) && r.state.pen.color == color; });
}

int Count(const Records& records, gfx::RecordKind kind) {
  return CountIf(records, [&](const gfx::Record& r) { return r.kind == kind; });
}

// A dash and a dot, repeated: a long dash, a gap, a short dash, the same gap,
// the dashes 7 and 3 long.
bool IsDashDot(const gfx::DashPattern& dashes) {
  const std::vector<double>& s = dashes.segments;
  return s.size() >= 4 && s.size() % 4 == 0 && s[1] < 0 && std::fabs(s[1] - s[3]) < 1e-9 &&
         std::fabs(s[2] + s[1]) < 1e-9 && std::fabs(s[0] / s[2] - 7.0 / 3) < 0.01;
}

// The diagonal lines of the records, as a person sees a slash.
Records Diagonals(const Records& records) {
  Records lines;
  for (const gfx::Record& r : records)
    if (r.kind == gfx::RecordKind::Polyline && r.points.size() == 2 && r.points[0].x != r.points[1].x &&
        r.points[0].y != r.points[1].y)
      lines.push_back(r);
  return lines;
}

// Chooses the item of a list as a person does: the list opened with F4,
// the item picked, Enter.
void ChooseItem(QComboBox* list, const QString& item) {
  list->setFocus();
  rig::Key(Qt::Key_F4);
  QApplication::processEvents();
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list->view()->setCurrentIndex(list->view()->model()->index(index, 0));
  QTest::keyClick(list->view(), Qt::Key_Return);
  QApplication::processEvents();
}

class ChartLinesFromDialogs;

struct TCase {
  const char* Label;
  std::function<void(ChartLinesFromDialogs&)> Edit;  // runs a dialog and presses OK
  std::vector<int> Pages;                            // drawn before and after, first sheets
  std::function<void(const Records& before, const Records& after)> Check;
};

void PrintTo(const TCase& c, std::ostream* out) { *out << c.Label; }

class ChartLinesFromDialogs : public KokudoDialogHost, public testing::WithParamInterface<TCase> {
public:
  using KokudoDialogHost::DialogStep;
  using KokudoDialogHost::Press;
  using KokudoDialogHost::Show;

  // A printer's A3 page at 96 pixels an inch.
  static gfx::DeviceCaps A3Caps() {
    gfx::DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 96;
    caps.horzRes = caps.physicalWidth = 1587;
    caps.vertRes = caps.physicalHeight = 1123;
    caps.technology = gfx::Technology::RasterPrinter;
    return caps;
  }
  // The first sheet of the page, recorded.
  Records Sheet(int page) {
    gfx::TRecordingDevice device(A3Caps());
    gfx::TDeviceContext dc(device);
    const LibraryCaches exempt;
    plugin_->BeginPage(&dc, page, 0);
    plugin_->DrawPage(page, 0);
    plugin_->EndPage();
    return device.Records();
  }

  // 共通設定 with the steps run on it, one after another.
  bool ShowCommon(std::vector<DialogStep> steps) {
    std::vector<rig::Step> script;
    for (DialogStep& step : steps)
      script.push_back([step = std::move(step)] { step(*rig::ActiveModal()); });
    bool changed = false;
    std::optional<LibraryCaches> exempt;
    if (!cachesFilled_) exempt.emplace();
    cachesFilled_ = true;
    rig::RunModal([&] { changed = plugin_->ShowCommonSettings(); }, std::move(script));
    return changed;
  }

  // The grid row of a font line of the page: its place in the page's list.
  int FontRow(int page, const char* key) const {
    rtl::TStringList keys;
    TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\" + PageFile(page)).ReadSection("Font Attribute", keys);
    for (int i = 0; i < keys.Count(); ++i)
      if (keys[i] == key) return i + 1;
    ADD_FAILURE() << "no font line " << key;
    return 0;
  }

  // The sheet kept as a picture, to be looked at.
  static void Keep(const Records& records, const std::string& name) {
    const std::unique_ptr<gfx::TCairoDevice> image = gfx::TCairoDevice::Image(A3Caps());
    gfx::Replay(records, *image);
    fs::create_directories(LQN_SCREENSHOT_DIR);
    image->WritePng((fs::path(LQN_SCREENSHOT_DIR) / ("chart-lines-" + name + ".png")).string());
  }
};

// The font tab, as a person uses it: "他様式も同じ設定にする" ticked, the
// control chart table's fonts chosen, and on the row of 規格値ライン a new
// colour and the line kind 42 (a dash and a dot, width 2).
void ChangeKikakuLine(QWidget& dialog, int row) {
  KokudoDialogHost::ShowTab(dialog, "tbsFontCL");
  auto* panel = dynamic_cast<TFrmSetFCL2*>(KokudoDialogHost::Find<QWidget>(dialog, "FrmSetAllFont"));
  ASSERT_NE(panel, nullptr);
  // The panel's first paint ends its load.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  KokudoDialogHost::Tick(panel->chkSame);
  ASSERT_TRUE(panel->chkSame->isChecked());
  ChooseItem(panel->cbxYosiki, rtl::ui::ToQString("出来形管理図表"));
  TExtGrid2& grid = *panel->grdFCLSet;
  ASSERT_LT(row, grid.RowCount());
  grid.SetTopRow(row);
  const auto choose = [&](int col, QComboBox* list, const char* item) {
    const gfx::Rect cell = grid.CellRect(col, row);
    const QPoint origin = grid.viewport()->geometry().topLeft() - grid.contentsRect().topLeft();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left + cell.Width() / 2, cell.top + cell.Height() / 2) - origin);
    QApplication::processEvents();
    ASSERT_TRUE(list->isVisible()) << "column " << col << " cannot be entered";
    ChooseItem(list, QString::fromLatin1(item));
  };
  choose(4, panel->cbxCol->ColorItems(), "$00808000");
  choose(5, panel->cbxLin, "42");
  EXPECT_TRUE(panel->chkSame->isChecked());
  rig::Grab(&dialog, "chart-lines-font-tab");
}

// The line takes the chosen colour and the dash and dot; the shipped colour
// is gone from the lines.
void CheckKikakuLine(const Records& before, const Records& after) {
  EXPECT_GT(LinesIn(before, kShippedKikakuColor), 0) << "no 規格値 line before";
  EXPECT_EQ(LinesIn(before, kChosenColor), 0);
  EXPECT_EQ(LinesIn(after, kShippedKikakuColor), 0);
  int dashed = 0;
  for (const gfx::Record& r : after) {
    if (r.kind != gfx::RecordKind::DashedPolyline || r.state.pen.color != kChosenColor) continue;
    ++dashed;
    EXPECT_TRUE(IsDashDot(r.dashes)) << r.ToString();
  }
  EXPECT_GT(dashed, 0) << "no dashed line in the chosen colour";
}

// 共通設定: on the first item's row "線・マーク", the triangle, OK.
void ChooseTriangleForItem1(ChartLinesFromDialogs& host) {
  EXPECT_TRUE(host.ShowCommon({[](QWidget& dialog) {
    auto* grid = dynamic_cast<TStringGrid*>(KokudoDialogHost::Find<QWidget>(dialog, "grdKmkSel"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Cells(3, 2), "10002012") << "the item's code is shown";
    QWidget* button = KokudoDialogHost::Find<QWidget>(dialog, "bbtSetMark");
    ASSERT_TRUE(button->isEnabled());
    rig::Grab(&dialog, "chart-lines-common");
    rig::RunModal([&] { rig::Click(button); },
                  {[] {
                    auto* marks = dynamic_cast<TSetMarkDlg*>(rig::ActiveModal());
                    ASSERT_NE(marks, nullptr);
                    marks->bcmbMarkType->setFocus();
                    rig::Key(Qt::Key_Down);
                    rig::Grab(marks, "chart-lines-mark");
                    rig::Click(marks->OKBtn);
                  }});
    EXPECT_EQ(grid->Cells(3, 2), "10012012");
    rig::Click(KokudoDialogHost::Find<QWidget>(dialog, "bbtOk"));
  }}));
}

// The circles of the item's points become triangles.
void CheckTriangles(const Records& before, const Records& after) {
  const int circles = Count(before, gfx::RecordKind::Ellipse) - Count(after, gfx::RecordKind::Ellipse);
  const int triangles = Count(after, gfx::RecordKind::Polygon) - Count(before, gfx::RecordKind::Polygon);
  EXPECT_GE(circles, 10);
  EXPECT_GE(triangles, circles);
}

// The cover's tab: seal box n struck, OK.
void StrikeCoverBox(ChartLinesFromDialogs& host, int n) {
  EXPECT_TRUE(host.Show({[n](QWidget& dialog) {
    KokudoDialogHost::ShowTab(dialog, "tbsHyoushi");
    auto* box = dynamic_cast<TInkanran*>(
        KokudoDialogHost::Find<QWidget>(dialog, ("Inkanran" + std::to_string(n)).c_str()));
    ASSERT_NE(box, nullptr);
    rig::Click(box);
    ASSERT_TRUE(box->Checked());
    rig::Grab(&dialog, "chart-lines-cover-box" + std::to_string(n));
    rig::Click(KokudoDialogHost::Find<QWidget>(dialog, "bbtOk"));
  }}));
}

// One slash more, in box n of the seal grid: between the grid's n-th and
// (n + 1)-th upright line from the left, the lines that end where it ends.
void CheckStruckBox(const Records& before, const Records& after, int n) {
  const Records was = Diagonals(before), now = Diagonals(after);
  Records added;
  for (const gfx::Record& r : now)
    if (std::find(was.begin(), was.end(), r) == was.end()) added.push_back(r);
  ASSERT_EQ(added.size(), 1u);
  const gfx::Point a = added[0].points[0], b = added[0].points[1];
  const int left = std::min(a.x, b.x), right = std::max(a.x, b.x), width = right - left;
  const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  std::vector<int> uprights;
  for (const gfx::Record& r : after) {
    if (r.kind != gfx::RecordKind::Polyline || r.points.size() != 2 || r.points[0].x != r.points[1].x) continue;
    const int x = r.points[0].x;
    // The separators run down the boxes, the sides down the title row too.
    const int from = std::min(r.points[0].y, r.points[1].y), to = std::max(r.points[0].y, r.points[1].y);
    const bool beside = std::abs(to - bottom) <= 1 && from <= top + 1 && from >= top - (bottom - top) - 1;
    if (beside && x >= left - 2 * width - 2 && x <= right + 2 * width + 2 &&
        std::none_of(uprights.begin(), uprights.end(), [&](int u) { return std::abs(u - x) <= 1; }))
      uprights.push_back(x);
  }
  std::sort(uprights.begin(), uprights.end());
  ASSERT_EQ(uprights.size(), 4u) << "the grid's sides and separators";
  EXPECT_NEAR(left, uprights[static_cast<size_t>(n) - 1], 1);
  EXPECT_NEAR(right, uprights[static_cast<size_t>(n)], 1);
}

TCase CoverBox(const char* label, int n) {
  return {label, [n](ChartLinesFromDialogs& host) { StrikeCoverBox(host, n); }, {kCover},
          [n](const Records& before, const Records& after) { CheckStruckBox(before, after, n); }};
}

TEST_P(ChartLinesFromDialogs, WhatTheDialogSetsIsWhatThePagesDraw) {
  Open();
  std::vector<Records> before;
  for (const int page : GetParam().Pages) before.push_back(Sheet(page));
  GetParam().Edit(*this);
  ASSERT_FALSE(HasFailure());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(GetParam().Pages[i]));
    const Records after = Sheet(GetParam().Pages[i]);
    GetParam().Check(before[i], after);
    Keep(after, std::string(GetParam().Label) + "-p" + std::to_string(GetParam().Pages[i]));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartLinesFromDialogs,
    testing::Values(TCase{"KikakuLine",
                          [](ChartLinesFromDialogs& host) {
                            const int row = host.FontRow(kControlChart, "規格値ライン");
                            EXPECT_TRUE(host.Show({[row](QWidget& dialog) { ChangeKikakuLine(dialog, row); },
                                                   ChartLinesFromDialogs::Press("bbtOk")}));
                          },
                          {kControlChart, kCapabilityChart, kHistogram}, CheckKikakuLine},
                    TCase{"ItemMark", ChooseTriangleForItem1, {kControlChart}, CheckTriangles},
                    CoverBox("CoverBox1", 1), CoverBox("CoverBox2", 2), CoverBox("CoverBox3", 3)),
    [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Label); });

}  // namespace
