// A dialog-like form with each control, grabbed to pictures to look at
// (the build tree's folder "screenshots").
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <string>

#include "lib/controls/ExtCombobox.h"
#include "lib/controls/Inkanran.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/SupSubText.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Form.h"
#include "platform/ui/Text.h"
#include "tests/support/UiRig.h"

namespace {

using namespace rtl::ui;

// Creates a label owned by parent at (x, y) with no size set, so the form deletes it along with
// its other children.
QLabel* Label(QWidget* parent, const char* text, int x, int y) {
  auto* label = new QLabel(ToQString(text), parent);
  label->move(x, y);
  return label;
}

}  // namespace

// Builds one of each control on a single form and shows the form modally. From inside that modal
// run, it grabs the whole form, then each bitmap combo's open list, as pictures.
TEST(FormPicture, EachControl) {
  TForm form;
  form.SetCaption("コントロール");
  form.resize(330, 260);

  Label(&form, "数値", 10, 14);
  auto* number = new TMovEdit(&form);
  number->setGeometry(90, 10, 100, 22);
  number->SetAlignment(TAlignment::taRightJustify);
  number->SetText("123.45");
  // This second edit is given the focus just before the form is grabbed, so the picture shows both
  // a focused edit and an unfocused one.
  auto* focused = new TMovEdit(&form);
  focused->setGeometry(200, 10, 100, 22);
  focused->SetAlignment(TAlignment::taRightJustify);
  focused->SetText("678.9");

  Label(&form, "使用不可", 10, 42);
  auto* disabled = new TMovEdit(&form);
  disabled->setGeometry(90, 38, 100, 22);
  disabled->SetText("変更できません");
  disabled->setEnabled(false);

  Label(&form, "印影の高さ", 10, 70);
  auto* height = new TUpDownEdit(&form);
  height->move(90, 66);
  height->SetMin(1);
  height->SetMax(1000);
  height->SetPosition(100);

  auto* check = new TMovCheckBox(&form);
  check->setText(ToQString("印刷する"));
  check->setChecked(true);
  check->setGeometry(200, 66, 100, 22);

  Label(&form, "色", 10, 98);
  auto* color = new TColorCombo(&form);
  color->move(90, 94);
  color->FillDefaultColors();
  color->SetColor(clBlue);

  auto* list = new TMovComboBox(&form);
  list->setGeometry(200, 94, 100, 22);
  list->AddItem("規格値");
  list->AddItem("管理基準値");
  list->setCurrentIndex(1);

  Label(&form, "線種", 10, 126);
  TBitmapCombo* sets[4];
  const TBitmapStyle styles[4] = {TBitmapStyle::bsMarkType, TBitmapStyle::bsLineStyle, TBitmapStyle::bsLineWidth,
                                  TBitmapStyle::bsBrushStyle};
  // The four combos fill a two-by-two block: for k = 3, the position is (90 + 100, 122 + 30) =
  // (190, 152).
  for (int k = 0; k < 4; ++k) {
    sets[k] = new TBitmapCombo(&form);
    sets[k]->SetBitmapStyle(styles[k]);
    sets[k]->move(90 + (k % 2) * 100, 122 + (k / 2) * 30);
    sets[k]->setCurrentIndex(1);
  }

  // Two seal boxes sit side by side, one checked and one not, so the picture shows both states.
  auto* seal = new TInkanran(&form);
  seal->setGeometry(10, 190, 59, 30);
  seal->SetColor(clBlack);
  seal->SetChecked(true);
  auto* open = new TInkanran(&form);
  open->setGeometry(68, 190, 59, 30);
  open->SetColor(clBlack);

  auto* units = new TPaintBox(&form);
  units->setGeometry(140, 190, 160, 30);
  // The lambda captures units and reads its size when it paints. The left half gets "m^3" and the
  // right half gets "H_2O".
  units->OnPaint = [units](QWidget*, rtl::gfx::TDeviceContext& dc) {
    rtl::gfx::Font font;
    font.face = "ＭＳ ゴシック";
    font.height = -16;
    dc.SelectFont(font);
    DrawSupSubText(dc, {0, 0, units->width() / 2, units->height()}, 1, 1, "m^3");
    DrawSupSubText(dc, {units->width() / 2, 0, units->width(), units->height()}, 1, 1, "H_2O");
  };

  // ShowModal blocks while the step runs, so the step must end by setting a modal result.
  // Otherwise the form never closes and the test never returns.
  rig::RunModal([&] { form.ShowModal(); },
                {[&] {
                   focused->setFocus();
                   rig::Grab(&form, "controls-form");
                   const char* names[4] = {"controls-list-marks", "controls-list-dashes", "controls-list-widths",
                                           "controls-list-hatches"};
                   for (int k = 0; k < 4; ++k) {
                     sets[k]->showPopup();
                     ASSERT_TRUE(sets[k]->view()->isVisible());
                     // Grab returns the picture's path, which is checked on disk. The list view's
                     // window is grabbed rather than the view, so the picture holds the whole
                     // popup.
                     EXPECT_TRUE(std::filesystem::exists(rig::Grab(sets[k]->view()->window(), names[k])));
                     // Each list is closed before the next one opens, so every picture shows only
                     // one popup.
                     sets[k]->hidePopup();
                   }
                   form.SetModalResult(2);
                 }});
}
