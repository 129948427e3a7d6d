// The common-settings dialog "共通設定": what all form pages of a plug-in
// share. Which measured items and survey points print, each item's colour
// and chart line-and-mark code, the colours of the tolerance bands and the
// graph paper, the graph width, the sketch options, the items whose
// tolerance column prints a free text, and monochrome printing.
//
// The plug-in object makes the dialog when it is created, hands it the
// host's data lists whenever a data set opens and runs it modally from
// ShowCommonSettings: 1 after OK, 2 after cancel, 4 after the restore of
// the shipped settings was confirmed. The dialog writes no file: it edits
// the lists of TComOrigin (the [Common Setting] list and the selections),
// which the plug-in object stores.
//
// The dialog object is cheap: it keeps the data lists and makes its window
// and controls the first time it is shown (or its window is asked for),
// which needs a QApplication. Every show loads the controls from the lists
// again; after OK the settings whose controls were changed are written back
// into the [Common Setting] list, in the order of the keys below, and the
// selections hold one entry per item (and survey point) of the open data.
//
// Keys of [Common Setting] (read, control; * written when changed):
//   MM       graph mode: 0 no graph settings; above 0 items carry line-and-
//            mark codes; above 1 the graph paper's interval and line width
//            show; the bit of value 2 selects graph-paper colouring
//   KC <n>*  item colour of item row n (1 to 40), "$%8.8x"
//   MK <n>*  line-and-mark code of item row n, with MM above 0
//   KF*      item colouring: 1 "標準", 2 "淡色", else "なし"
//   MC* MS*  band (or graph-paper) colour and its shade; with KKJOpt and
//            no graph-paper colouring, the band panel's keys follow MS
//   MF* MW*  graph-paper interval and line width, with graph-paper colouring
//   KKJOpt   the band panel replaces the single band colour
//   GW*      graph width (radio index + 1)
//   RM* RW* RC* RK*  sketch magnified and its step, colour mode, symbols coloured
//   SekOvr* SekOvrMoji*  the design-over word and whether it prints
//   SetGraph KikakuMoji RkzVisible  tabs and groups shown
//   MT*      monochrome
// The fixed-layout plug-in's dialog has eight data sections, narrower item
// grids, no free-text column or memos, the value-colour grid (TNm, TX <n>,
// TC* <n>, LW* <n>, LS* <n>) on its second tab and the tab "その他"; its
// SekOvr only shows that tab.
#pragma once

#include <array>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "lib/controls/Grids.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/Mark.h"
#include "lib/foundation/ExtRegistry.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/gfx/Types.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Color.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/dialogs/SetMeshGrp.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QWidget;
class TBitmapCombo;
class TColorCombo;
class TMovComboBox;
class TRadioGroup;
class TStringGrid;

namespace rtl::ui {
class TForm;
class TPaintBox;
}  // namespace rtl::ui

// The number of item rows of the item grids and of the item keys.
inline constexpr int kComItemRows = 40;

class TComDialog : public TComOrigin {
public:
  // The dialog of a plug-in of the frame; the band panel reads the free
  // lines with freeLines. Enters the data-section names; makes no widget.
  explicit TComDialog(TPrfFrame frame = TPrfFrame::AttributeDriven, TFreeLineReader freeLines = ReadNiniFreeLines);
  ~TComDialog() override;

  // The host values of the data-section names: a run of blocks of a
  // section-name line, a count line and that many value lines. Kept for the
  // grids, which show them from the next show on.
  void SetDataLists(const rtl::TStringList& list) override;
  // Shows the dialog modally (making it first): 1, 2 or 4.
  int ShowModal() override;
  void ClearActiveControl() override;
  // The dialog's window, made on first use.
  rtl::desktop::FormWindow* Window() override;

  // The window; null until it is made.
  rtl::ui::TForm* Form() const { return form_.get(); }
  bool IsFixedLayout() const { return frame_ == TPrfFrame::FixedLayout; }
  // The item count of the open data ([Kmk_NameList]).
  int ItemCount() const { return itemCount_; }
  // The item colours "KC 1" to "KC 40" as the dialog holds them.
  const rtl::TStringList& ItemColors() const { return itemColors_; }

  // The components, null until the window is made.
  QTabWidget* pageSetPrint = nullptr;
  QWidget* tabSetKmk = nullptr;
  QWidget* tabSetData = nullptr;
  QWidget* tabSetGraph = nullptr;
  QWidget* tbsSekOvr = nullptr;
  QCheckBox* chkMonoTone = nullptr;
  QPushButton* bbtOk = nullptr;
  QPushButton* bbtCancel = nullptr;
  QPushButton* bbtHelp = nullptr;
  QPushButton* bbtDefault = nullptr;
  // Items.
  TStringGrid* grdKmkSel = nullptr;
  QPushButton* bbtKmkSelect = nullptr;
  QPushButton* bbtKmkAll = nullptr;
  TColorCombo* ccbKmkColor = nullptr;
  QPushButton* bbtSetMark = nullptr;
  QGroupBox* gbxKmkColor = nullptr;  // "項目の色分け"
  QRadioButton* rbtKmkNormal = nullptr;
  QRadioButton* rbtKmkPastel = nullptr;
  QRadioButton* rbtKmkNone = nullptr;
  QLabel* lblKmkNormal = nullptr;
  QLabel* lblKmkPastel = nullptr;
  QLabel* lblKmkNone = nullptr;
  // Survey points (and the fixed-layout plug-in's value colours).
  TStringGrid* grdSktSel = nullptr;
  QPushButton* bbtSktSelect = nullptr;
  QPushButton* bbtSktAll = nullptr;
  TStringGrid* grdDatColor = nullptr;
  TColorCombo* ccbDatColor = nullptr;
  TBitmapCombo* bcbLineWidth = nullptr;
  TBitmapCombo* bcbLineStyle = nullptr;
  // Graph and sketch.
  QGroupBox* gbxGraphSetting = nullptr;
  TRadioGroup* rgrGraphWidth = nullptr;
  QWidget* pnlGraphWidth = nullptr;  // the graph-width pictures
  rtl::ui::TPaintBox* imgGWNormal = nullptr;
  rtl::ui::TPaintBox* imgGWNarrow = nullptr;
  QGroupBox* gbxMeshColor = nullptr;
  TColorCombo* ccbMeshColor = nullptr;
  QSlider* tbrMeshColor = nullptr;
  QGroupBox* gbxMeshFreq = nullptr;
  QSlider* tbrMeshFreq = nullptr;
  TRadioGroup* rgrMeshWidth = nullptr;
  QWidget* pnlBaseMesh = nullptr;
  TFrmSetMeshGrp* FrmSetMeshGrp = nullptr;
  QGroupBox* gbxRkzColor = nullptr;
  QRadioButton* rbtRkzColor = nullptr;
  QRadioButton* rbtRkzGray = nullptr;
  QRadioButton* rbtRkzMono = nullptr;
  rtl::ui::TPaintBox* imgRkzColor = nullptr;
  rtl::ui::TPaintBox* imgRkzGray = nullptr;
  rtl::ui::TPaintBox* imgRkzMono = nullptr;
  QGroupBox* gbxRkzKmkFill = nullptr;
  QRadioButton* rbtRkzKmkFill = nullptr;
  QRadioButton* rbtRkzKmkNone = nullptr;
  rtl::ui::TPaintBox* imgRkzKmkFill = nullptr;
  rtl::ui::TPaintBox* imgRkzKmkNone = nullptr;
  QGroupBox* gbxRkzSize = nullptr;
  QRadioButton* rbtRkzNrml = nullptr;
  QRadioButton* rbtRkzWide = nullptr;
  QSlider* tbrRkzWide = nullptr;
  rtl::ui::TPaintBox* imgRkzReduction = nullptr;
  rtl::ui::TPaintBox* imgRkzMagnify = nullptr;
  QLabel* lblRkzReduction = nullptr;  // "縮小"
  QLabel* lblRkzMagnify = nullptr;    // "拡大"
  // Texts in the tolerance column.
  TStringGrid* grdSekOvr = nullptr;
  QPushButton* bbtSekOvrSel = nullptr;
  QPushButton* bbtSekOvrAll = nullptr;
  QPlainTextEdit* memKikaku = nullptr;
  QPlainTextEdit* memKijun = nullptr;
  QPlainTextEdit* memShanai = nullptr;
  QCheckBox* chkSekkeiOverOn = nullptr;
  TMovComboBox* cbxSekkeiOverOn = nullptr;
  QComboBox* cbxSekOvrMoj = nullptr;  // the fixed-layout plug-in's "任意文字："
  TExtRegistry ExRg;                  // the window position

protected:
  // Makes the window and every control, the drawing canvas with the marker
  // file and the band panel.
  void FormCreate();
  // Fills the grids, loads the controls, empties the unused item rows,
  // applies the sketch options and restores the window position.
  void FormShow();
  // Keeps the window position; after OK, SaveControls.
  void FormHide(int result);

  void LoadControls();
  // Puts the marks into the selection lists and writes the settings whose
  // controls changed since the show into the [Common Setting] list.
  void SaveControls();
  // Every key the controls stand for, in the keys' order, as they would be
  // written now.
  void CollectSettings(TExtStringList& out) const;
  // The item and point grids on their first data row, the first tab shown.
  void ResetGridPositions();
  void UpdateSketchOptions();
  void ApplyRkzVisible();
  void ShowKikakuMoji(int row);
  void LeaveMemo(QPlainTextEdit* memo);
  void CheckIfEnabled(QRadioButton* button);
  // The selection grid of the tab shown, and its select-all button.
  TStringGrid* ActiveGrid() const;
  QPushButton* ActiveAllButton() const;

  // Handlers.
  void bbtDefaultClick();
  void chkMonoToneClick();
  void grdSelDrawCell(TStringGrid* grid, int column, int row, const rtl::gfx::Rect& rect, TGridDrawState state);
  void grdSelKeyPress(std::string& key);
  void bbtSelectClick();
  void bbtAllClick();
  void rbtKmkClick();
  void grdKmkSelSelectCell(int row);
  void ccbKmkColorChange();
  void bbtSetMarkClick();
  void grdSelEnter(TStringGrid* grid);
  void rbtRkzNWClick(int tag);
  void grdDatColorDrawCell(int column, int row, const rtl::gfx::Rect& rect, TGridDrawState state);
  void grdDatColorSelectCell(int row);
  void ccbDatColorChange();
  void bcbLineChange(QWidget* sender);

private:
  // The grids' texts from the data lists, the point grid's rows.
  void FillGrids();
  void FillValueColours();
  // The grid as high as the whole rows of its row height that fit in the
  // room it was made with (its maximum height): no half row at its foot.
  static void FitToWholeRows(TStringGrid* grid);
  void SaveValueColours(TExtStringList& out) const;
  // Where the graph group's controls stand for the graph mode.
  void LayoutGraphGroup();
  // The colour an item row's item colour text names; clNone for none.
  rtl::ui::TColor ItemColorOf(int row) const;
  // The colour item row's series are drawn in: none with "なし", tinted
  // with "淡色".
  rtl::ui::TColor SeriesColorOf(int row) const;
  // The column captions of a grid: a panel with a title over both fixed
  // rows of each column, the titles in order of the columns before and
  // after the tolerance columns, and a panel with the kind's title over the
  // first fixed row of each tolerance kind's two columns, from
  // firstKindColumn on.
  void MakeTitlePanels(TStringGrid* grid, const std::vector<const char*>& titles, int firstKindColumn);
  // Puts the panels over the columns as wide as they are now.
  void PlaceTitlePanels();
  int KindCount() const { return IsFixedLayout() ? 2 : 3; }
  bool BandPanelShown() const;
  bool MeshGroupLoaded() const;

  const TPrfFrame frame_;
  const TFreeLineReader freeLines_;
  std::unique_ptr<rtl::ui::TForm> form_;
  std::unique_ptr<TExtCanvas> canvas_;  // the cells' line-and-mark samples
  TMarkInfo markInfo_;

  // The data: the values of each data section, the point names; the free
  // tolerance texts of every item, by kind.
  std::vector<std::vector<std::string>> sections_;
  int itemCount_ = 0;
  std::array<rtl::TStringList, 3> kikakuMoji_;
  bool resetPositions_ = true;

  // What the controls show.
  rtl::TStringList itemColors_;  // "KC 1" ... "KC 40" as read
  int graphMode_ = 0;            // MM
  bool bandOption_ = false;      // KKJOpt
  bool updating_ = false;        // a row is being selected: colour changes are not stored
  TExtStringList loaded_;        // the settings as CollectSettings gave them after the show
  struct TTitlePanel {
    TStringGrid* grid;
    int first, last;  // the columns it covers
    bool bothRows;    // over both fixed rows, else over the first
    QLabel* label;
  };
  std::vector<TTitlePanel> panels_;
  // The kind titles: over the item grids' tolerance columns and above the
  // memos, each with its kind (1 to 3).
  std::vector<std::pair<QLabel*, int>> kindTitles_;
};
