// The focus mark of the dialogs' style on the controls where Qt's own
// style shows the focus faintly or not at all: the sliders, the colour box,
// the line-width and line-style boxes and the radio buttons captioned by a
// label of their own in the common-settings dialog of the fixed-layout
// plug-in, and the picture list of the add dialog while it shows that the
// folder has no pictures. Each shows a dotted rectangle around it when it
// has the focus, as a push button does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

#include <string>

#include "lib/controls/ExtCombobox.h"
#include "platform/ui/DialogStyle.h"
#include "prf/src/dialogs/AddEInkan.h"
#include "tests/prf/src/dialogs/qt/CommonDialogHost.h"
#include "tests/support/FocusMark.h"

namespace {

// The control as its window shows it, what lies over it included.
QImage Seen(QWidget* control) { return control->parentWidget()->grab(control->geometry()).toImage(); }

// Grabs the control without the focus (on other) and with it; the mark
// must lie around the control, the box at most inset by the given pixels.
void ExpectMark(QWidget* control, QWidget* other, QMargins inset, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(control->isVisible());
  ASSERT_TRUE(control->isEnabled());
  other->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  const QImage without = Seen(control);
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(control->hasFocus());
  const QImage with = Seen(control);
  rig::Grab(control->window(), "focus-mark-" + name);
  const FocusMark mark = MarkOf(without, with);
  const std::string box = BoxText(mark.box) + " of " + BoxText(with.rect());
  EXPECT_TRUE(mark.dotted) << "a dotted mark: " << box;
  EXPECT_TRUE(mark.box.contains(without.rect() - inset)) << "around the control: " << box;
}

// The application's style is the dialogs' style while a test runs.
class FocusMarkTest : public CommonDialogHost {
protected:
  void SetUp() override {
    CommonDialogHost::SetUp();
    base_ = QApplication::style()->name();
    QApplication::setStyle(new rtl::ui::TDialogStyle);
  }
  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(base_));
    CommonDialogHost::TearDown();
  }

private:
  QString base_;
};

TEST_F(FocusMarkTest, TheCommonDialogsControlsShowTheirFocus) {
  // Items coloured and a value colour with a line, so that the boxes show
  // a colour and line pictures in their fields.
  const std::string common = "MM=0\r\nKF=1\r\nKC 1=$0000FF\r\nKC 2=$00A000\r\nKC 3=$FF0000\r\n"
                             "TNm=1\r\nTX 1=設計値\r\nTC 1=$0000FF\r\nLW 1=3\r\nLS 1=1\r\n";
  auto plugin = MakeCommonPlugin(common, WriteData(Items(3), 4), TPrfFrame::FixedLayout);
  TComDialog& dialog = DialogOf(*plugin);
  Show(*plugin, {[&] {
    struct Case {
      const char* name;
      QWidget* tab;
      QWidget* control;
      QMargins inset;  // how far inside the control the mark may lie
    };
    const Case cases[] = {
        {"sketch-size-slider", dialog.tabSetGraph, dialog.tbrRkzWide, {0, 0, 0, 0}},
        {"item-colour-box", dialog.tabSetKmk, dialog.ccbKmkColor->ColorItems(), {4, 2, 22, 2}},
        {"line-width-box", dialog.tabSetData, dialog.bcbLineWidth, {4, 2, 22, 2}},
        {"line-style-box", dialog.tabSetData, dialog.bcbLineStyle, {4, 2, 22, 2}},
        {"item-colouring-radio", dialog.tabSetKmk, dialog.rbtKmkNormal, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
      dialog.pageSetPrint->setCurrentWidget(c.tab);
      if (c.control == dialog.tbrRkzWide) rig::Click(dialog.rbtRkzWide);
      ExpectMark(c.control, dialog.bbtCancel, c.inset, c.name);
    }
    rig::Click(dialog.bbtCancel);
  }});
}

TEST_F(FocusMarkTest, AnEmptyPictureListShowsItsFocus) {
  host_.MakeDir("empty");
  const rtl::TStringList list;
  TfrmAddEInkan form(TDAT(host_.Win() + "empty\\"), list);
  rig::RunModal([&] { form.ShowModal(); }, {[&] {
                  ASSERT_EQ(form.FLB->count(), 0);
                  ASSERT_TRUE(form.lblNoFile->isVisible());
                  ExpectMark(form.FLB, form.btnCancel, {1, 1, 1, 1}, "empty-picture-list");
                  form.SetModalResult(2);
                }});
}

}  // namespace
