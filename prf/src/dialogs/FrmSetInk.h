// The seal-column panel "FrmSetInk" (452 x 338): whether the seal column
// prints, how many columns (1 to 4), their size, the three title lines of
// each column, and whether and which electronic seal each column prints. A
// panel of its dialog: it fills its owner widget and has no window of its
// own. The settings keys come from a table, so that a plug-in keeping its
// seal column under other names reuses the panel.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <QWidget>

#include "lib/foundation/ExtStringList.h"
#include "prf/src/Attribute/SealService.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TEInkan;
class TImage;
class TMovCheckBox;
class TMovEdit;
class TPrfOrigin;
class TRadioGroup;

namespace rtl::gfx {
class TDeviceContext;
}
namespace rtl::ui {
class TPaintBox;
}

// The names of the seal-column settings.
struct TInkanKeyNames {
  std::string Section;
  std::string InkOnVisible, InkOn, InkNum, EdtVisible, MaxLength, SizeVisible, Size, Title, EInkVisible, EInkOn;
  // Empty: the panel has no note on merged titles.
  std::string ConnectMode;
};
// The section "Inkan Attribute" of a form page's settings.
const TInkanKeyNames& InkanAttributeKeys();

class TFrmSetInk : public QWidget {
public:
  static constexpr int kColumns = 4;
  static constexpr int kLines = 3;

  // Fills owner. Throws ESettingsError without a QApplication.
  explicit TFrmSetInk(QWidget* owner, const TInkanKeyNames& keys = InkanAttributeKeys());

  // Reads the settings section of the store and page and shows it.
  void LoadSettings(TPrfOrigin& plugin, std::string_view store, std::string_view page);
  // Writes the whole section back with the panel's values, then the four
  // seal choices. Showing the data layer, the plug-in file's section is
  // written back instead, with those of the panel's values that it held or
  // that differ from what the panel showed, so that a value the per-data
  // layer gives keeps coming from there.
  void SaveSettings(std::string_view store, std::string_view page);
  // Shows Settings, step by step.
  void ApplySettings();
  void UpdateControls();
  void UpdateFocusLinks();

  // The dialog's service; none until the owner sets it.
  TEInkan* EInkan = nullptr;
  std::array<TEInkanInformation, kColumns> Seals;
  // The section as read; written back whole.
  TExtStringList Settings;
  // The section of the plug-in settings file is shown as the attribute-driven
  // print reads it, over the per-data file's plug-in-wide layer
  // (ReadPrintedIniSection).
  bool ShowsDataLayer = false;

  QCheckBox* chkPrnInk;  // "印鑑欄を印刷する", on the group's border
  QGroupBox* gbxInkan;
  QWidget* pnlEInkan;
  TMovCheckBox* chkEInkan;  // "電子印鑑を印刷する"
  QPushButton* btnEInkan;   // "印鑑登録"
  QWidget* pnlInkan;
  QLabel* lblInkTtl;
  QLabel* lblEInkTtl;
  QLabel* lblInk2Ttl;
  QGroupBox* gbxInkNum;
  QSlider* tbrInkCnt;  // 1 to 4
  TRadioGroup* rgrInkSiz;
  std::array<QWidget*, kColumns> pnlInk;
  std::array<rtl::ui::TPaintBox*, kColumns> pbx;
  std::array<TImage*, kColumns> imgEInk;
  std::array<TMovEdit*, kColumns * kLines> edtInk;  // index 3 x column + line

protected:
  // Settings (and the stored section) read afresh from the store and page.
  virtual void ReadSettings();
  // The seal choice of column n read from and written to the settings.
  virtual void LoadSealOf(int n);
  virtual void SaveSealOf(int n);
  // The column's suffix of its seal choice: " 印鑑欄 " and n.
  static std::string SealSuffix(int n);

  TPrfOrigin* plugin_ = nullptr;
  std::string store_, page_;

private:
  void BindControls();
  void LayOut();
  // The box of column n: white, framed, the line across and the title
  // edits' sunken frames.
  void pbx0Paint(int n, rtl::gfx::TDeviceContext& dc);
  void chkEInkanClick();
  void btnEInkanClick();
  void ImageEInkClick(int n);
  // Every seal shown again (white while electronic seals are off).
  void ShowSeals();
  TMovEdit* Edit(int column, int line) const { return edtInk[static_cast<size_t>(kLines * column + line)]; }
  bool LineShown(int column, int line) const;
  // The keys the panel writes with the values it shows.
  TExtStringList PanelValues() const;

  const TInkanKeyNames& keys_;
  TExtStringList stored_;  // the section as the store holds it
  TExtStringList shown_;   // PanelValues once loaded
  int thirdLineBits_ = 0;
  bool eSeal_ = false;
  bool connectMode_ = false;
  bool applying_ = false;
};
