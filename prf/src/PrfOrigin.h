// The plug-in object's frame: the host operations implemented over the
// host-data access, the settings files of the plug-in, its form pages and
// drawing canvases, and the bases of the two settings dialogs it runs.
//
// A plug-in object is chosen or empty. It is chosen when the host's registry
// value "<host exe name>\Preview" PrfCode equals the plug-in code exactly;
// otherwise it has no code, opens no settings file, has no canvases, no
// dialogs and no pages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lib/drawing/ExCvDrawParts.h"
#include "lib/drawing/FormOvr.h"
#include "lib/drawing/Mark.h"
#include "lib/drawing/RkzDatEx.h"
#include "lib/drawing/UnFontCL.h"
#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/desktop/Screen.h"
#include "platform/rtl/StringList.h"
#include "prf/src/FrmOrigin.h"
#include "prf/src/PrfExports.h"
#include "prf/src/PrtParts/PrfValueSource.h"
#include "prf/src/Tools_YekWin/KshList.h"

class TPrfOrigin;

// The lists the common-settings dialog edits. Per-item lists hold one entry
// per item of the open data; the nine printed-item lists one entry per
// printed item after an empty entry 0.
struct TComLists {
  TExtStringList CommonSettings;    // [Common Setting] of the plug-in settings file
  rtl::TStringList DataTemplate;    // the data-section template the dialog fills
  rtl::TStringList ItemSelection;   // "○" selected, "×" not
  rtl::TStringList PointSelection;  // "○" / "×" per survey point
  rtl::TStringList GrpSclMode, HistSclHMode;  // "0", "1" or "2"
  rtl::TStringList GrpSclBtmDat, GrpSclUpDat, GrpSclInt;
  rtl::TStringList HistSclHBtmDat, HistSclHUpDat, HistSclHDiv, HistSclHInt;
  rtl::TStringList SekkeiOverSelection;  // "SekkeiOverKmkSel": "○" / "×"
  rtl::TStringList SekOvrSelection;      // "SekOvrKmkSel": "○" / "×"
  rtl::TStringList PrintedGrpSclMode, PrintedGrpSclBtmDat, PrintedGrpSclUpDat, PrintedGrpSclInt;
  rtl::TStringList PrintedHistSclHMode, PrintedHistSclHBtmDat, PrintedHistSclHUpDat, PrintedHistSclHDiv,
      PrintedHistSclHInt;
  bool SelectionChanged = false;  // set by the dialog when the item or point selection changed
};

// The base of the common-settings dialog.
class TComOrigin : public rtl::desktop::FormWindow, public TComLists {
public:
  // Takes the data-section list expanded with the host values and fills the
  // selection grids from it; keeps nothing of it.
  virtual void SetDataLists(const rtl::TStringList& list) = 0;
  // 1 after OK, 2 after cancel, 4 after restoring the shipped settings.
  virtual int ShowModal() = 0;
  virtual void ClearActiveControl() = 0;
  // The window the dialog shows in, which stands for the application while
  // it runs: the dialog itself unless it makes a window of its own.
  virtual rtl::desktop::FormWindow* Window() { return this; }

  TPrfOrigin* Plugin = nullptr;  // the plug-in object that owns the dialog
};

// The base of the detail-settings dialog.
class TDtlOrigin : public virtual rtl::desktop::FormWindow {
public:
  // Runs the dialog for the plug-in object: 1 after OK (the edits are then in
  // its FormInfo and in each page's PageSettings), 2 after cancel, 4 after
  // restoring the defaults.
  virtual int Execute(TPrfOrigin& plugin) = 0;
  virtual void ClearActiveControl() = 0;
  // The window the dialog shows in, which stands for the application while
  // it runs: the dialog itself unless it makes a window of its own.
  virtual rtl::desktop::FormWindow* Window() { return this; }

  std::string Name;  // the component name: the plug-in code
};

// The dialog classes a plug-in object is created with; empty, or making
// none, for none.
using TComOriginClass = std::function<std::unique_ptr<TComOrigin>()>;
using TDtlOriginClass = std::function<std::unique_ptr<TDtlOrigin>()>;

// Scale values kept per item: the plug-in level value of each key.
struct TItemScales {
  std::string GrpSclBtmDat = "-50";
  std::string GrpSclUpDat = "+50";
  std::string GrpSclInt = "10";
  std::string HistSclHBtmDat = "-50";
  std::string HistSclHUpDat = "+50";
  std::string HistSclHDiv = "10";
  std::string HistSclHInt = "1";
};

// Scale values that hold for the whole data.
struct TDataScales {
  int32_t GrpSclDiv = 11;
  int32_t GrpSclMode2 = 0;
  std::string GrpSclBtmDat2 = "-50";
  std::string GrpSclUpDat2 = "+50";
  std::string GrpSclInt2 = "10";
  int32_t GrpSclDiv2 = 11;
  int32_t HistSclHDivAuto = 13;
  int32_t HistSclHIntAuto = 1;
  int32_t HistSclVMode = 1;
  int32_t HistSclVDiv = 13;
  int32_t HistSclVInt = 1;
  int32_t HistSclH2Mode = 0;
  std::string HistSclH2BtmDat = "-50";
  std::string HistSclH2UpDat = "+50";
  int32_t HistSclH2Div = 13;
  int32_t HistSclH2Int = 1;
};

// The text routines' view of the plug-in object, whose drawing canvas is
// its field DrawCanvas: the object gives the canvas as TextCanvas.
class TPrfTextContext : public TDrawTextContext {
public:
  TExtCanvas& DrawCanvas() final { return TextCanvas(); }

protected:
  virtual TExtCanvas& TextCanvas() = 0;
};

// The frame a plug-in object runs on. The fixed-layout plug-in's is the
// older one: it binds the host data library's version, data and related-data
// functions only, expands no in-house standard value keywords, runs no
// migration script, lists no related data sets, keeps no scales, free
// tolerance texts or measured-value series, and its pages read no free
// texts; its sheet set-up reads no page magnification or offsets.
enum class TPrfFrame { AttributeDriven, FixedLayout };

// The drawers reach the text-in-box routines and the value names through the
// plug-in object, as their text context and value source.
class TPrfOrigin : public TPrfExports, public TPrfTextContext, public TPrfValueSource {
public:
  TPrfOrigin(const std::string& code, const TDtlOriginClass& detailDialogClass,
             const TComOriginClass& commonDialogClass, TPrfFrame frame = TPrfFrame::AttributeDriven);
  // Writes each page's "Visible" (see the destructor's body) and frees the pages.
  ~TPrfOrigin() override;

  // Host operations.
  void SetHostCallbacks(TGetYekDllVersion versionFn, TGetYekDllData dataFn,
                        TGetYekDllKshData relatedFn) override;
  void OpenData(const std::string& fileName) override;
  void SaveDataSettings() override;
  void LoadSettings() override;
  bool ShowCommonSettings() override;
  bool ShowDetailSettings() override;
  void BeginPage(rtl::gfx::TDeviceContext* dc, int32_t page, double magnification) override;
  // The sheet set-up of the page on DrawCanvas; at the page's first sheet,
  // says when its overlay file was missing or not a regular file.
  void DrawPage(int32_t page, int32_t sheet) override;
  void EndPage() override;
  bool IsPrinting() override;
  int32_t PageCount() override;
  // PluginIni for 0, page n for 1 to PageCount; nullptr otherwise.
  TExtIniFile* GetPageIni(int32_t n) override;
  // 0 for a page that does not exist.
  int32_t GetPaperCode(int32_t n) override;
  bool ReturnTrue() override;
  int32_t ForwardToObject(TPrfForwardTarget* obj) override;
  void ClearText(int32_t n, std::string& s) override;
  void DrawPageInto(int32_t page, int32_t sheet, const std::string& title, const std::string& fileName) override;

  // Services of the object, in their fixed order after the host operations.
  virtual bool DrawFormOverlay(const rtl::TStringList& lines);
  // The data's sketch in the box, scaled about its centre by the size step
  // "RW" when "RM" fits it to its contents (a step outside 0 to 5 is a
  // settings error), through DrawLoadedSketch.
  virtual void DrawSketch(double left, double top, double right, double bottom);
  virtual void ResetDetailToDefaults();
  // True unless the code begins with "U" and the host executable is older
  // than version 3.7.x (x > 0).
  virtual bool HostIsNewEnough();
  // The file the sketch reference has loaded drawn into the box as it
  // stands, with the sketch options of [Common Setting] but for the size
  // step, which only DrawSketch applies to the data's sketch: a seal drawn
  // through the sketch reference keeps its size. The canvas's zoom, font
  // and unit and the sketch's item colours are put back however it ends.
  virtual void DrawLoadedSketch(double left, double top, double right, double bottom);

  // Adds page PageCount() + 1 named Code + the page number as one
  // hexadecimal digit, with the lines of its overlay file when that is a
  // regular file; nullptr (nothing added) in an empty object.
  TFrmOrigin* AddFormPage(const TFrmOriginClass& pageClass);
  // Page n, from 1; EAssertionFailed outside 1 to PageCount.
  TFrmOrigin& Pages(int32_t n) const;
  // Page n, from 1; nullptr outside 1 to PageCount.
  TFrmOrigin* FindPage(int32_t n) const;
  bool IsEmpty() const { return Code.empty(); }
  bool IsFixedLayout() const { return Frame == TPrfFrame::FixedLayout; }

  // Related data sets: some page shows a related-data table; the list is
  // refilled from the host; the enabled sets and the enabled set i (from 0).
  bool HasKshTable() const;
  void LoadKshList();
  int KshCount() const;
  const TKshData* KshEntry(int i) const;

  // Drawing services for the drawers (n: a printed-item index from 1).
  int32_t ItemColor(int32_t n);
  int32_t KikakuColor(int32_t kind);
  void SetItemMark(int32_t n);
  void AddSketchColor(int32_t n);
  void ResetCanvas() override;
  // The colour "TC <n>" of the title text listed as "TX <n>"; 0 for a text
  // not listed and in monochrome (none when the key is missing).
  int32_t TitleColor(const std::string& text);
  // The pen of a title text: its colour, width "LW <n>" and dash "LS <n>";
  // width 1 and solid when the width is not above 0.
  void SetTitlePen(const std::string& text);
  // A box filled with the colour on the sheet being drawn, which the texts
  // other drawers write into it afterwards stand on (a cell a command fills,
  // a fill object's box). The sheet set-up and EndPage forget them.
  void NoteFill(const TDblBox& box, int32_t color);
  // The colour of the last fill noted whose box holds the middle of box.
  int32_t FillUnder(const TDblBox& box) const override;

  // The text context: the drawing canvas, the title font, the monochrome flag.
  std::string DefaultFontName() const override { return TitleFontName; }
  bool IsBlackAndWhite() const override { return Monochrome; }

  // The value source: the object itself as the host data, its project file
  // and its plug-in settings file.
  TYekData& Data() override { return *this; }
  const TQDVKojDat& KojDat() const override { return TPrtStruct::KojDat(); }
  TExtIniFile& PluginSettings() override { return *PluginIni; }

  // Settings accessors for the drawers.
  bool SekOvrOn() const override { return SekOvr; }
  std::string SekOvrMoji() override;
  bool UsesSekOvrText(int32_t n) const override;
  bool UsesKikakuMoji(int32_t n) const override;
  bool IsKikakuPercent() const override { return KikakuPercent == 1; }
  void SetSekOvrMoji(const std::string& text);
  void SetKikakuPercent(bool on) override { KikakuPercent = on ? 1 : 0; }
  bool IsDrawMarginLimitedBox() const;
  bool IsKmkInfo() const override;
  TExtStringList& CommonSettings() { return ComLists().CommonSettings; }
  // The common dialog's lists; the object's own while it has no common dialog.
  TComLists& ComLists();

  rtl::gfx::TDeviceContext* ScreenCanvas = nullptr;  // the host's device context between BeginPage and EndPage
  TExtStringList SketchColors;  // "<item symbol>=$%8.8x" lines for the sketch drawer
  double Magnification = 1;
  bool SekOvr = false, KikakuMoji = false;
  uint8_t KikakuPercent = 0;  // 0 tolerance values as numbers, 1 as percentages
  TItemScales ItemScaleDefaults;
  TDataScales DataScaleDefaults;
  int32_t MeasuredSeriesCount = 1;
  std::string FormFolder;  // exe folder + "Yek\Prf3\"
  std::string FrmFolder;   // exe folder + "Yek\Prf3\Frm\"
  std::string DataFileName;
  std::unique_ptr<TComOrigin> CommonDialog;
  std::unique_ptr<TDtlOrigin> DetailDialog;
  TKshList RelatedDataSets;
  std::string SysFolder, UsrFolder;  // exe folder + "Yek\Prf3\Sys\", + "Yek\Prf3\Usr\"
  std::unique_ptr<TRkzDat> SketchRef;
  std::string Code;  // empty in an empty object
  std::string DisplayName;
  bool Monochrome = false;
  std::unique_ptr<TExCvDrawParts> DrawCanvas;
  std::unique_ptr<TFormOvr> Overlay;
  std::unique_ptr<TMarkInfo> MarkStyle;
  std::unique_ptr<TExtIniFile> PluginIni;  // "Yek\Prf3\Usr\<code>0.ini"
  std::unique_ptr<TExtIniFile> DataIni;    // the per-data settings file, from OpenData on
  bool DataOpened = false;                 // the host opened DataFileName: its settings may be saved
  TExtStringList FormInfo;                 // [Form Information] of the plug-in settings file
  rtl::TStringList PrintedItems;           // item numbers (from 1) of the printed items
  rtl::TStringList SekkeiOverItems, SekOvrItems;  // printed-item indices (from 1)
  rtl::TStringList TitleTexts;
  int32_t CurrentPage = 1;
  std::string HelpFolder;  // exe folder + "Yek\Prf3\Hlp\"
  rtl::TStringList ItemNames, ItemSymbols, PointNames;
  bool AllFontMode = false;
  std::string TitleFontName = "ＭＳ 明朝";
  bool SealRegisterChanged = false;
  TDataScales DataScales;  // the current data's values
  const TPrfFrame Frame;

protected:
  TExtCanvas& TextCanvas() override { return *DrawCanvas; }

  std::vector<std::unique_ptr<TFrmOrigin>> pages_;

private:
  void CreateChosen(const TDtlOriginClass& detailDialogClass, const TComOriginClass& commonDialogClass);
  void WritePageVisibility(bool selection);
  // "KikakuMoji", [Kikaku Attribute] "ValueKikaku" and the measured-value
  // series of [Data Info].
  void LoadToleranceSettings();
  // The shipped [Form Information], each page's form section, "Visible"
  // and [Title Text]; the first part of restoring the detail settings.
  void RestoreShippedForms();

  TComLists ownLists_;
  std::vector<std::pair<TDblBox, int32_t>> sheetFills_;  // NoteFill's boxes and colours, in drawing order
};

// The registry value PrfCode of "<host exe name>\Preview": the plug-in the
// host has chosen; empty when missing.
std::string ChosenPluginCode();
