// The form placement component on dialogs shown headless: placements read
// from and written to the registry, client sizes snapped to steps and kept
// within limits that follow the font, a person's resize told from the
// program's, and the hook that lets the component see the form's events.
#include "lib/controls/FormControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowPlace.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

namespace {

using rtl::TWindowState;
using rtl::ui::TForm;

constexpr const char* kKey = "Software\\Varlo\\Place\\WinPos\\frmPlace";

struct Stored {
  std::optional<int> left, top, width, height, state;
};

class FormControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("LQN_REGISTRY", dir_.Linux("registry.txt").c_str(), 1);
    SetAppNameOverwrite("Place.exe");
    rtl::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("control panel\\desktop\\windowmetrics", true));
    reg.WriteString("ScrollWidth", "-300");  // 20 pixels
    reg.WriteString("ScrollHeight", "-300");
  }
  void TearDown() override {
    SetAppNameOverwrite("");
    unsetenv("LQN_REGISTRY");
  }

  // A form of the given client size with its component on a work area of
  // 1024 x 768 at the origin, or the one given.
  TFormControl* Placed(TForm& form, int width, int height, QRect area = {0, 0, 1024, 768}) {
    form.SetName("frmPlace");
    form.resize(width, height);
    auto* control = new TFormControl(&form);
    control->WorkArea = [area](const QPoint&) { return area; };
    return control;
  }

  static void Store(const Stored& s) {
    rtl::TRegistry reg;
    reg.DeleteKey(kKey);
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    const std::pair<const char*, std::optional<int>> values[] = {
        {"Left", s.left}, {"Top", s.top}, {"Width", s.width}, {"Height", s.height}, {"WindowState", s.state}};
    for (const auto& [name, value] : values)
      if (value) reg.WriteInteger(name, *value);
  }
  static Stored Read() {
    rtl::TRegistry reg;
    Stored s;
    if (!reg.OpenKeyReadOnly(kKey)) return s;
    const auto read = [&](const char* name) -> std::optional<int> {
      if (!reg.ValueExists(name)) return std::nullopt;
      return reg.ReadInteger(name);
    };
    return {read("Left"), read("Top"), read("Width"), read("Height"), read("WindowState")};
  }

  TempFolder dir_;
};

TEST_F(FormControlTest, MulDivRoundsHalfAwayFromZero) {
  const struct {
    int number, numerator, denominator, result;
  } cases[] = {
      {320, 15, 12, 400}, {5, 1, 2, 3},         {-5, 1, 2, -3},          {7, 1, -2, -4},
      {100, 0, 12, 0},    {320, 15, 0, -1},     {0x7FFFFFFF, 2, 1, -1},  {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
        << c.number << " " << c.numerator << " " << c.denominator;
}

// What the form shows with: where its client area lies, its state, and
// where OnWinPosReading said the placement came from; on a work area at the
// origin, below a panel 30 pixels high, and on a second screen at the right.
// The offscreen platform draws a frame of 2 pixels around every window: the
// places fitted and the default ones are those of the frame.
TEST_F(FormControlTest, PlacementReadWhenTheFormShows) {
  const QRect screen(0, 0, 1024, 768), belowPanel(0, 30, 1024, 738), second(1024, 0, 1280, 1024);
  const struct {
    const char* what;
    std::optional<Stored> stored;
    QRect area;
    bool sizeable;
    int defaultLeft, defaultTop;
    QRect placed;
    TWindowState state;
    TReadState from;
  } cases[] = {
      {"beyond the right edge", Stored{2000, 100, 300, 200, 0}, screen, true, -1, -1, {722, 100, 300, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"stored size of a sizeable form", Stored{10, 20, 400, 250, 0}, screen, true, -1, -1, {10, 20, 400, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"stored size of a fixed form", Stored{10, 20, 400, 250, 0}, screen, false, -1, -1, {10, 20, 300, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"no height: centred with the stored state", Stored{10, 20, 400, std::nullopt, 2}, screen, true, -1, -1,
       {362, 284, 300, 200}, TWindowState::wsMaximized, TReadState::rsDefault},
      {"no key: the defaults", std::nullopt, screen, true, 50, 900, {52, 566, 300, 200}, TWindowState::wsNormal,
       TReadState::rsDefault},
      {"above and left of the screen", Stored{-290, -30, 300, 200, 0}, screen, true, -1, -1, {2, 2, 300, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"below the bottom edge", Stored{100, 740, 300, 200, 0}, screen, true, -1, -1, {100, 566, 300, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"a huge width: the screen's", Stored{10, 10, 0x7FFFFFFF, 200, 0}, screen, true, -1, -1, {10, 10, 1024, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"no width: the default", Stored{0, 0, -5, 200, 0}, screen, true, 7, 8, {9, 10, 300, 200},
       TWindowState::wsNormal, TReadState::rsDefault},
      {"an unknown state: the form's", Stored{10, 20, 300, 200, 9}, screen, true, -1, -1, {362, 284, 300, 200},
       TWindowState::wsNormal, TReadState::rsDefault},
      {"under a panel", Stored{10, 5, 300, 200, 0}, belowPanel, true, -1, -1, {10, 32, 300, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"centred below a panel", std::nullopt, belowPanel, true, -1, -1, {362, 299, 300, 200},
       TWindowState::wsNormal, TReadState::rsDefault},
      {"on the second screen", Stored{1100, 40, 300, 200, 0}, second, true, -1, -1, {1100, 40, 300, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"beyond the second screen", Stored{2300, 40, 300, 200, 0}, second, true, -1, -1, {2002, 40, 300, 200},
       TWindowState::wsNormal, TReadState::rsRegistry},
      {"left of the second screen's work area", Stored{700, 40, 300, 200, 0}, second, true, -1, -1,
       {1026, 40, 300, 200}, TWindowState::wsNormal, TReadState::rsRegistry},
      {"the defaults on the second screen", std::nullopt, second, true, 50, -1, {1076, 412, 300, 200},
       TWindowState::wsNormal, TReadState::rsDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored) Store(*c.stored);
    else rtl::TRegistry().DeleteKey(kKey);
    TForm form;
    TFormControl* control = Placed(form, 300, 200, c.area);
    if (c.sizeable) control->SetMaxClientWidth(0);  // the height stays fixed
    control->SetDefaultLeft(c.defaultLeft);
    control->SetDefaultTop(c.defaultTop);
    std::optional<TReadState> from;
    control->OnWinPosReading = [&](QWidget* sender, TBounds&, TWindowState&, TReadState readState) {
      EXPECT_EQ(sender, &form);
      from = readState;
    };
    control->Loaded();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(rtl::ui::FrameMargins(form), QMargins(2, 2, 2, 2));
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(control->Sizeable(), c.sizeable);
    EXPECT_EQ(form.isMaximized(), c.state == TWindowState::wsMaximized);
    EXPECT_EQ(c.state == TWindowState::wsNormal ? form.geometry() : form.normalGeometry(), c.placed);
  }
}

TEST_F(FormControlTest, OnWinPosReadingMayChangeThePlacementBeforeItIsFitted) {
  TForm form;
  TFormControl* control = Placed(form, 300, 200);
  control->OnWinPosReading = [](QWidget*, TBounds& bounds, TWindowState&, TReadState) {
    bounds.Left = 5000;
    bounds.Top = 30;
  };
  control->Loaded();
  form.show();
  EXPECT_EQ(form.geometry().topLeft(), QPoint(722, 30));
}

// Each hide writes the placement: the state always, the place of a normal
// form, its size when sizeable; a maximised form keeps its last normal place.
TEST_F(FormControlTest, PlacementWrittenWhenTheFormHides) {
  TForm form;
  TFormControl* control = Placed(form, 300, 200);
  control->SetMaxClientWidth(0);
  control->SetMaxClientHeight(0);
  control->Loaded();
  form.show();
  form.setGeometry(40, 50, 320, 240);
  form.hide();
  const Stored normal = Read();
  EXPECT_EQ(normal.left, 40);
  EXPECT_EQ(normal.top, 50);
  EXPECT_EQ(normal.width, 320);
  EXPECT_EQ(normal.height, 240);
  EXPECT_EQ(normal.state, 0);

  form.show();
  form.setWindowState(Qt::WindowMaximized);
  QTRY_VERIFY(form.isMaximized());
  form.hide();
  const Stored maximised = Read();
  EXPECT_EQ(maximised.state, 2);
  EXPECT_EQ(maximised.left, 40);
  EXPECT_EQ(maximised.top, 50);
  EXPECT_EQ(maximised.width, 320);
  EXPECT_EQ(maximised.height, 240);

  form.show();
  EXPECT_TRUE(form.isMaximized());
  form.setWindowState(Qt::WindowNoState);
  QTRY_COMPARE(form.geometry(), QRect(40, 50, 320, 240));

  control->RegistWinPos = false;
  rtl::TRegistry().DeleteKey(kKey);
  form.hide();
  EXPECT_FALSE(Read().state);
}

TEST_F(FormControlTest, ClientSizeSnapsToStepsFromTheMinimum) {
  const struct {
    int minimum, step, height, snapped;
  } cases[] = {
      {100, 16, 130, 132}, {100, 16, 123, 116}, {100, 16, 100, 100}, {100, 16, 107, 100},
      {100, 16, 108, 116}, {100, 0, 131, 131},  {100, -4, 131, 131},
  };
  for (const auto& c : cases) {
    TForm form;
    TFormControl* control = Placed(form, 300, c.height);
    control->SetMinClientHeight(c.minimum);
    control->SetMinClientWidth(300);
    control->SetStepV(c.step);
    control->SnapClientSize();
    EXPECT_EQ(form.height(), c.snapped) << c.height << " by " << c.step;
    EXPECT_EQ(control->StepV(), std::max(1, c.step));
    EXPECT_EQ(form.width(), 300);
  }
}

// A grid with more columns than it shows has a horizontal scroll bar: the
// height allows for it; one with more rows, a vertical one, and the width.
TEST_F(FormControlTest, GridScrollBarsAddToTheSnappedSize) {
  const struct {
    int cols, rows;
    TScrollStyle bars;
    QSize snapped;
  } cases[] = {
      {3, 3, ssBoth, {232, 132}},       // all cells shown: no bars
      {20, 3, ssBoth, {232, 136}},      // columns hidden: the bar's 20 pixels
      {20, 3, ssVertical, {232, 132}},  // no horizontal bar allowed
      {3, 20, ssBoth, {236, 132}},      // rows hidden
  };
  for (const auto& c : cases) {
    TForm form;
    auto* grid = new TStringGrid(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    grid->SetColCount(c.cols);
    grid->SetRowCount(c.rows);
    grid->SetDefaultColWidth(40);
    grid->SetDefaultRowHeight(20);
    grid->SetScrollBars(c.bars);
    TFormControl* control = Placed(form, 230, 135);
    control->SetMinClientHeight(100);
    control->SetMinClientWidth(200);
    control->SetMaxClientHeight(0);
    control->SetMaxClientWidth(0);
    control->SetStepV(16);
    control->SetStepH(16);
    control->SetStringGrid(grid);
    control->Loaded();
    control->RegistWinPos = false;
    form.show();
    EXPECT_EQ(form.size(), c.snapped) << c.cols << " x " << c.rows;
  }
}

// A form font of 15 pixels in place of 12 turns the limits by 15/12 and
// clamps the client size to them; a window that takes them hands the
// window system the steps as well.
TEST_F(FormControlTest, LimitsFollowTheFont) {
  TForm form;
  TFormControl* control = Placed(form, 320, 200);
  control->SetMinClientWidth(320);
  control->SetMaxClientWidth(480);
  control->SetMinClientHeight(160);
  control->SetMaxClientHeight(0);
  control->SetStepV(4);
  control->RegistWinPos = false;
  control->Loaded();
  form.show();
  EXPECT_EQ(form.minimumSize(), QSize(320, 160));
  EXPECT_EQ(form.maximumSize(), QSize(480, QWIDGETSIZE_MAX));
  EXPECT_EQ(form.sizeIncrement(), QSize(1, 4));
  EXPECT_EQ(form.baseSize(), QSize(320, 160));

  QFont font = form.font();
  font.setPixelSize(15);
  form.setFont(font);
  EXPECT_EQ(control->MinClientWidth(), 400);
  EXPECT_EQ(control->MaxClientWidth(), 600);
  EXPECT_EQ(control->MinClientHeight(), 200);
  EXPECT_EQ(control->MaxClientHeight(), 0);
  EXPECT_EQ(form.size(), QSize(400, 200));
  EXPECT_EQ(form.minimumSize(), QSize(400, 200));
  EXPECT_EQ(form.maximumSize(), QSize(600, QWIDGETSIZE_MAX));
}

TEST_F(FormControlTest, OnFormResizingComesBeforeTheWindowTakesTheLimits) {
  TForm form;
  TFormControl* control = Placed(form, 300, 200);
  int resizing = 0;
  control->OnFormResizing = [&](QWidget* sender) {
    EXPECT_EQ(sender, &form);
    ++resizing;
    control->SetMaxClientWidth(500);  // taken by this very call
  };
  control->RegistWinPos = false;
  control->Loaded();
  form.show();
  EXPECT_EQ(resizing, 1);
  EXPECT_EQ(form.maximumWidth(), 500);
  EXPECT_EQ(control->MaxClientWidth(), 500);
}

// A resize through the window (the window system's) to a size the program
// did not give snaps once it has been quiet and fires OnFormResize; one by
// the program does neither, nor does the window system's restoring the
// normal size after the form was maximised.
TEST_F(FormControlTest, APersonsResizeSnapsAndIsReported) {
  const struct {
    const char* what;
    std::function<void(TForm&)> act;
    bool persons;
    int height;
  } cases[] = {
      {"through the window", [](TForm& form) { form.windowHandle()->resize(300, 130); }, true, 132},
      {"by the program", [](TForm& form) { form.resize(300, 130); }, false, 130},
      {"maximised and restored",
       [](TForm& form) {
         form.setWindowState(Qt::WindowMaximized);
         ASSERT_TRUE(QTest::qWaitFor([&] { return form.height() > 100; }));
         form.setWindowState(Qt::WindowNoState);
         ASSERT_TRUE(QTest::qWaitFor([&] { return form.height() == 100; }));
       },
       false, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TForm form;
    TFormControl* control = Placed(form, 300, 100);
    control->SetMinClientHeight(100);
    control->SetMaxClientHeight(0);
    control->SetStepV(16);
    control->RegistWinPos = false;
    int resized = 0;
    control->OnFormResize = [&](QWidget* sender) {
      EXPECT_EQ(sender, &form);
      ++resized;
    };
    control->Loaded();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    c.act(form);
    QApplication::processEvents();
    EXPECT_EQ(control->UserSizing(), c.persons);
    if (c.persons) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return resized == 1; }));
    }
    EXPECT_FALSE(control->UserSizing());
    EXPECT_EQ(form.height(), c.height);
    EXPECT_EQ(resized, c.persons ? 1 : 0);
  }
}

// Reading a stored placement switches editing off on the form's grids and
// on again, then announces the line of the active extended grid.
TEST_F(FormControlTest, GridsEditAgainAndTheActiveGridAnnouncesItsLine) {
  for (const bool stored : {true, false}) {
    if (stored) Store({10, 20, 300, 200, 0});
    else rtl::TRegistry().DeleteKey(kKey);
    TForm form;
    auto* grid = new TExtGrid2(&form);
    grid->setGeometry(0, 0, 300, 200);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetCol(2);
    grid->SetRow(1);
    std::vector<std::string> log;
    TFormControl* control = Placed(form, 300, 200);
    control->Loaded();
    form.SetActiveControl(grid);
    grid->OnCRLIn = [&](QWidget* sender, int col, int row, int line) {
      EXPECT_EQ(sender, grid);
      EXPECT_TRUE(grid->Options().Contains(goEditing)) << "announced while editing is off";
      log.push_back(std::to_string(col) + "," + std::to_string(row) + "," + std::to_string(line));
    };
    const bool editing = grid->Options().Contains(goEditing);
    control->LoadWinPos();
    EXPECT_EQ(grid->Options().Contains(goEditing), editing);
    EXPECT_EQ(log, stored ? std::vector<std::string>{"2,1,0"} : std::vector<std::string>{}) << stored;
  }
}

// The hook goes with the component or with the hooked widget, whichever
// goes first.
TEST_F(FormControlTest, HookEndsWithTheComponentOrTheWidget) {
  {
    TForm form;
    QPointer<TFormControl> control = Placed(form, 300, 200);
    control->Loaded();
    delete control;
    form.show();
    form.hide();
    EXPECT_FALSE(Read().state) << "a placement written after the component went";
  }
  {
    QObject owner;
    auto* form = new TForm;
    form->SetName("frmPlace");
    auto* control = new TFormControl(form);
    control->setParent(&owner);
    delete form;
    EXPECT_EQ(control->HookedControl(), nullptr);
  }
}

// A sizeable grid form with the component, to look at: resized by the
// window system, it snaps to whole columns and rows of its grid.
TEST_F(FormControlTest, Picture) {
  rtl::TRegistry().DeleteKey(kKey);
  rtl::TRegistry().DeleteKey("control panel\\desktop\\windowmetrics");  // the style's bars
  TForm form;
  form.SetCaption("刻みに合わせた大きさ");
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new TStringGrid(&form);
  grid->SetColCount(8);
  grid->SetRowCount(12);
  grid->SetDefaultColWidth(56);
  grid->SetDefaultRowHeight(20);
  for (int c = 0; c < 8; ++c) grid->SetCells(c, 0, "列" + std::to_string(c));
  for (int r = 1; r < 12; ++r) grid->SetCells(0, r, "行" + std::to_string(r));
  layout->addWidget(grid);
  const int frame = 2 * grid->frameWidth();
  TFormControl* control = Placed(form, frame + 4 * 57, frame + 6 * 21);
  control->SetMaxClientWidth(0);
  control->SetMaxClientHeight(0);
  control->SetStepV(21);
  control->SetStepH(57);
  control->SetStringGrid(grid);
  control->Loaded();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.windowHandle()->resize(400, 250);
  QApplication::processEvents();
  ASSERT_TRUE(control->UserSizing());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !control->UserSizing(); }));
  rig::Grab(&form, "form-control-grid");
}

}  // namespace
