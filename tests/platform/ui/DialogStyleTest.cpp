// The dialogs' style: a push button with the focus shows a mark inside its
// face, the default button as any other, and its frame stays as it was; a
// tab row with the focus shows one around its current tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <string>

#include "platform/ui/DialogStyle.h"
#include "platform/ui/Form.h"
#include "tests/support/UiRig.h"

namespace {

// The pixels of a picture that differ from another's: inside the rectangle
// and outside it.
struct Changed {
  int inside = 0, outside = 0;
};

Changed Compare(const QImage& a, const QImage& b, const QRect& inside) {
  Changed changed;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++(inside.contains(x, y) ? changed.inside : changed.outside);
  return changed;
}

TEST(DialogStyle, AFocusedPushButtonShowsAMarkInsideItsFace) {
  rtl::ui::TDialogStyle style;
  rtl::ui::TForm form;
  form.resize(260, 80);
  auto* edit = new QLineEdit(&form);
  edit->setGeometry(10, 10, 160, 22);
  auto* ok = new QPushButton("OK", &form);
  ok->setGeometry(10, 45, 75, 25);
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", &form);
  cancel->setGeometry(95, 45, 75, 25);
  for (QPushButton* button : {ok, cancel}) button->setStyle(&style);
  rig::RunModal([&] { form.ShowModal(); }, {[&] {
                  for (QPushButton* button : {ok, cancel}) {
                    SCOPED_TRACE(button->text().toStdString());
                    edit->setFocus(Qt::TabFocusReason);
                    const QImage without = button->grab().toImage();
                    button->setFocus(Qt::TabFocusReason);
                    const QImage with = button->grab().toImage();
                    const Changed changed = Compare(without, with, with.rect().adjusted(3, 3, -3, -3));
                    EXPECT_GT(changed.inside, 20) << "a mark inside the face";
                    // OK is the default button with the focus and without.
                    if (button == ok) {
                      EXPECT_EQ(changed.outside, 0) << "the frame changed";
                    }
                    rig::Grab(button, "dialog-style-" + button->text().toLower().toStdString() + "-focused");
                  }
                  form.SetModalResult(2);
                }});
}

TEST(DialogStyle, AFocusedTabRowShowsAMarkAroundItsCurrentTab) {
  rtl::ui::TDialogStyle style;
  rtl::ui::TForm form;
  form.resize(260, 120);
  auto* tabs = new QTabWidget(&form);
  tabs->setGeometry(10, 10, 240, 100);
  auto* edit = new QLineEdit;
  tabs->addTab(edit, QString::fromUtf8(u8"表紙"));
  tabs->addTab(new QLineEdit, QString::fromUtf8(u8"総括表"));
  QTabBar* row = tabs->tabBar();
  row->setStyle(&style);
  rig::RunModal([&] { form.ShowModal(); }, {[&] {
                  edit->setFocus(Qt::TabFocusReason);
                  const QImage without = row->grab().toImage();
                  row->setFocus(Qt::TabFocusReason);
                  const QImage with = row->grab().toImage();
                  // Qt's own style only tints the current tab pale: the mark
                  // is what turns dark.
                  const QRect current = row->tabRect(row->currentIndex());
                  int darkened = 0;
                  for (int y = current.top(); y <= current.bottom(); ++y)
                    for (int x = current.left(); x <= current.right(); ++x)
                      if (qGray(with.pixel(x, y)) < 128 && qGray(without.pixel(x, y)) >= 128) ++darkened;
                  EXPECT_GT(darkened, 20) << "a mark on the current tab";
                  EXPECT_EQ(Compare(without, with, current).outside, 0) << "the other tabs changed";
                  rig::Grab(row, "dialog-style-tab-row-focused");
                  form.SetModalResult(2);
                }});
}

}  // namespace
