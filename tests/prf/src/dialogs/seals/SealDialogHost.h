// A host folder with the sample seal folder (seals 測定, 確認 and 承認 of
// PINs 1, 96 and 58132134), the frame's plug-in object and the seal picture
// format, for driving the seal dialogs headless; message boxes answered
// from a queue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "platform/desktop/MessageBox.h"
#include "platform/image/Bmp.h"
#include "platform/rtl/Encoding.h"
#include "prf/src/dialogs/GraphicINB.h"
#include "prf/src/dialogs/SealFolders.h"
#include "tests/prf/src/FramePlugin.h"

inline constexpr int32_t kMeasurePin = 1;      // 測定.INB
inline constexpr int32_t kConfirmPin = 96;     // KAKUNIN.INB
inline constexpr int32_t kApprovePin = 58132134;  // SHONIN.INB

// A white bitmap of 24 bits with a red frame 3 pixels wide and a red
// diagonal, so that a preview shows where and how it is drawn.
inline std::string FramedBmp(int width, int height) {
  rtl::image::Dib dib;
  dib.width = width;
  dib.height = height;
  dib.rows.assign(dib.Stride() * static_cast<size_t>(height), '\xFF');
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (x < 3 || y < 3 || x >= width - 3 || y >= height - 3 || x * height / width == y) {
        char* pixel = &dib.rows[dib.Stride() * static_cast<size_t>(y) + 3 * static_cast<size_t>(x)];
        pixel[0] = pixel[1] = '\0';  // blue and green off: red
      }
  return rtl::image::WriteBmp(dib);
}

class SealDialogHost : public FrameHost {
protected:
  void SetUp() override {
    FrameHost::SetUp();
    std::filesystem::copy(std::filesystem::path(LQN_SAMPLES_DIR) / "EInkan", host_.path() / "EInkan");
    TGraphicINB::Register();
  }
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    FrameHost::TearDown();
  }

  TDAT Dat() const { return TDAT(); }
  // The bytes of a file of the seal folder (its UTF-8 name).
  std::string SealFile(const std::string& name) const { return host_.Read("EInkan/" + name); }
  std::string Register() const { return SealFile("EInkan.EIL"); }
  // The full path the dialogs give a seal file of the seal folder.
  std::string SealPath(const std::string& utf8Name) const { return Dat().SealFolder + rtl::Utf8ToCp932(utf8Name); }

  // Answers the next message box with result (1 OK, 2 Cancel) without showing it.
  static void Answer(int result) { rtl::desktop::MessageService::Instance().PushAnswer(result); }
  // The text of the last box (CP932); empty when none was shown.
  static std::string LastBox() { return Shown().empty() ? std::string() : Shown().back().text; }
};

// The number of colours a widget shows as it is drawn: 1 for a white image,
// a few for a seal, many for the noise of a seal opened with a wrong PIN.
inline int ColoursShown(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}
inline bool ShowsNoise(QWidget* widget) { return ColoursShown(widget) > 64; }
inline bool ShowsSeal(QWidget* widget) {
  const int colours = ColoursShown(widget);
  return colours > 1 && colours <= 16;
}
