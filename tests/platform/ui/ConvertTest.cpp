// Conversions at the edge to Qt: text, colours, faces and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

#include <optional>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Text.h"

namespace {

using namespace rtl::ui;

TEST(Convert, TextHasACp932FormOrNone) {
  struct Case {
    QString text;
    std::optional<std::string> cp932;
  };
  // ExactCp932 gives a string only when every character has a CP932 form; the emoji and the micro
  // sign have none, so the whole text gives none.
  const Case cases[] = {
      {QStringLiteral("設計値 A-1"), "設計値 A-1"},
      {QStringLiteral("〜−‖"), "～－∥"},  // the forms an input method gives for CP932's characters
      {QStringLiteral("①髙"), "①髙"},
      {QStringLiteral("😀"), std::nullopt},
      {QStringLiteral("µs"), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExactCp932(c.text), c.cp932) << c.text.toStdString();
    if (c.cp932) {
      // Cp932Length counts bytes, not characters: "設計値 A-1" is three double-byte characters and
      // four single bytes, 10 in all, the size of its CP932 form.
      EXPECT_EQ(Cp932Length(c.text), static_cast<int>(c.cp932->size()));
    }
  }
  // A lead byte with no trail becomes the replacement character, and ToCp932, unlike ExactCp932,
  // writes '?' for a character without a CP932 form and keeps the rest.
  EXPECT_EQ(ToQString("承認\x81"), QStringLiteral("承認\uFFFD"));
  EXPECT_EQ(ToCp932(QStringLiteral("承😀")), "承?");
}

TEST(Convert, ColoursAreBgrAndSystemColoursComeFromThePalette) {
  const QPalette palette = QGuiApplication::palette();
  struct Case {
    TColor color;
    QColor qt;
  };
  const Case cases[] = {
      {clRed, QColor(255, 0, 0)},
      {0x00336699, QColor(0x99, 0x66, 0x33)},
      {clBtnFace, palette.color(QPalette::Active, QPalette::Button)},
      {clWindow, palette.color(QPalette::Active, QPalette::Base)},
      {clWindowText, palette.color(QPalette::Active, QPalette::Text)},
      {clHighlight, palette.color(QPalette::Active, QPalette::Highlight)},
      {clGrayText, palette.color(QPalette::Disabled, QPalette::Text)},
      {clNone, QColor(Qt::transparent)},
  };
  for (const Case& c : cases) EXPECT_EQ(ToQColor(c.color), c.qt) << std::hex << c.color;
  EXPECT_EQ(ToTColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
  // ColorToRGB resolves a system colour to its palette colour and leaves an ordinary colour as it
  // is.
  EXPECT_EQ(ColorToRGB(clBtnFace), ToTColor(palette.color(QPalette::Button)));
  EXPECT_EQ(ColorToRGB(clRed), clRed);
}

TEST(Convert, WindowsFacesTakeTheIpaFamiliesOfPrinting) {
  // A leading '@' is dropped before the lookup, and a face with no entry falls back to IPAMincho.
  const std::pair<const char*, QString> cases[] = {
      {"ＭＳ 明朝", "IPAMincho"},   {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"@ＭＳ ゴシック", "IPAGothic"}, {"No Such Face", "IPAMincho"},
  };
  for (const auto& [face, family] : cases) EXPECT_EQ(QtFamily(face), family) << face;
  const QFont form = FormFont();
  EXPECT_EQ(form.family(), "IPAPGothic");
  EXPECT_EQ(form.pixelSize(), 12);
}

TEST(Convert, KeysTakeTheirClassicCodes) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    uint16_t vk;
  };
  // The code depends on key and modifiers together: Key_7 gives '7' alone but the numeric pad code
  // with KeypadModifier, Key_Exclam with Shift gives '1', and an unknown key gives 0.
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, VK_RETURN},   {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
      {Qt::Key_Tab, Qt::NoModifier, VK_TAB},         {Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
      {Qt::Key_Up, Qt::NoModifier, VK_UP},           {Qt::Key_PageDown, Qt::NoModifier, VK_NEXT},
      {Qt::Key_A, Qt::ControlModifier, 'A'},         {Qt::Key_7, Qt::NoModifier, '7'},
      {Qt::Key_7, Qt::KeypadModifier, VK_NUMPAD0 + 7}, {Qt::Key_Minus, Qt::KeypadModifier, VK_SUBTRACT},
      {Qt::Key_Minus, Qt::NoModifier, VK_OEM_MINUS}, {Qt::Key_F5, Qt::NoModifier, VK_F5},
      {Qt::Key_Exclam, Qt::ShiftModifier, '1'},      {Qt::Key_Henkan, Qt::NoModifier, VK_CONVERT},
      {Qt::Key_unknown, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(VirtualKey(event), c.vk) << c.key;
  }
  EXPECT_EQ(QtKey(VK_TAB), Qt::Key_Tab);
  EXPECT_EQ(QtKey('Q'), Qt::Key_Q);
  // ShiftState merges the keyboard modifiers and the mouse buttons into one set.
  EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton), ssShift | ssCtrl | ssLeft);
}

}  // namespace
