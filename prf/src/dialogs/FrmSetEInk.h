// The e-seal picker panel "FrmSetEInk" (115 x 68): one seal choice shown in
// a small framed picture; a click on it opens the seal chooser through the
// electronic-seal service. A panel of its dialog: it fills its owner
// widget and has no window of its own.
#pragma once

#include <string>
#include <string_view>

#include <QWidget>

#include "prf/src/Attribute/SealService.h"

class TEInkan;
class TImage;
class TPrfOrigin;

namespace rtl::ui {
class TPaintBox;
}

class TFrmSetEInk : public QWidget {
public:
  // Fills owner. Throws ESettingsError without a QApplication.
  explicit TFrmSetEInk(QWidget* owner);

  // The dialog's service; none until the owner sets it.
  TEInkan* EInkan = nullptr;
  TEInkanInformation Seal;
  bool Framed = true;     // a black frame 2 pixels wide along the inside
  bool Choosable = true;  // a click opens the seal chooser
  int Margin = 2;         // between the picture and the edges

  rtl::ui::TPaintBox* pbxEInk;
  TImage* imgEInk;

  // Reads the choice under suffix from the store and page and shows it.
  void LoadSeal(TPrfOrigin& plugin, std::string_view store, const std::string& suffix, std::string_view page);
  void SaveSeal(std::string_view store, std::string_view page, const std::string& suffix);
  // Shows the choice again.
  void RefreshImage();

  // 115 x 68.
  QSize sizeHint() const override;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The paint box over the whole panel, the picture Margin inside it.
  void PlaceImage();

private:
  void imgEInkClick();
};
