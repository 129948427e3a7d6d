// The font, colour and line panel of the detail dialogs: for every form
// page with a [Font Attribute] section, one grid row per print item with its
// size, alignment, font name, colour and line kind. The cells a row's flags
// allow are edited through five overlays laid over the grid (a list each of
// sizes, alignments, font names, colours and line kinds); a change is
// written into that page's font list at once and, with "他様式も同じ設定に
// する", into the same-named lines of the other pages. The lists reach the
// page files only on SaveSettings.
//
// Flags of a line: 4 size, 2 alignment, 1 font name, 8 colour, 16 line kind
// may be edited. Alignment 0 "左寄せ", 1 "中央", 2 "右寄せ", 4 "均等割付"; its
// bits 0x30 survive every edit. Line code: tens digit 1 to 5 the dash kind,
// units digit 1 to 3 the width; 10 or less draws no line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QWidget>

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Keys.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"

class QCheckBox;
class QLabel;
class QVBoxLayout;
class TCellSizeControl;
class TColorCombo;
class TExtGrid2;
class TGhostControl;
class TPrfOrigin;
class TUpDown;

namespace extgrid2 {
struct TCellAtr;
}

// A drop-down list that tells when its list is about to open.
class TDropDownList : public QComboBox {
public:
  using QComboBox::QComboBox;
  std::function<void(QWidget* Sender)> OnDropDown;

protected:
  void showPopup() override;
};

// A drop-down list whose items OnDrawItem draws, closed and open alike.
class TOwnerDrawList : public TDropDownList {
public:
  explicit TOwnerDrawList(QWidget* parent = nullptr);
  // (Sender, the context, the item's area, the item's index).
  std::function<void(QWidget* Sender, rtl::gfx::TDeviceContext& Canvas, const rtl::gfx::Rect& Rect, int Index)>
      OnDrawItem;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class TFrmSetFCL2 : public QWidget {
public:
  // Fills parent; the overlays' lists are filled, the font names from the
  // installed double-byte, fixed-pitch faces without the vertical ones.
  explicit TFrmSetFCL2(QWidget* parent);

  // Column 1 to 5 of row 1 to the last row may be edited: the row's flag of
  // that column.
  virtual bool CanEditCell(int ACol, int ARow) const;
  // Keeps the plug-in object, lists the pages that have fonts, shows the
  // page last drawn (else the first listed) and "SameText".
  virtual void LoadSettings(TPrfOrigin& plugin);
  // "SameText" into the plug-in's [Form Information] list, every listed
  // page's font list into its page file.
  virtual void SaveSettings(TPrfOrigin& plugin);

  // The name column as wide as chars characters; 0 leaves it.
  void SetNameColumnChars(int chars);
  // The name column pixels wide, kept through every fit of the font column.
  void SetNameColumnWidth(int pixels);
  void SetLineColumnVisible(bool visible);
  void SetPageSelectorVisible(bool visible);

  QWidget* pnlTop;
  QLabel* lblYosiki;
  QComboBox* cbxYosiki;
  TUpDown* UpDown1;
  QWidget* pnlCli;
  TExtGrid2* grdFCLSet;
  TCellSizeControl* cscTtlSet;
  QComboBox* cbxSiz;
  QComboBox* cbxAli;
  TDropDownList* cbxFon;
  TColorCombo* cbxCol;
  TOwnerDrawList* cbxLin;
  TGhostControl* gscSiz;
  TGhostControl* gscAli;
  TGhostControl* gscFon;
  TGhostControl* gscCol;
  TGhostControl* gscLin;
  QWidget* pnlBtm;
  QCheckBox* chkSame;

protected:
  // One grid row: a line of the chosen page's font list.
  struct TFontRow {
    std::string Key;    // the line's name
    std::string Title;  // as stored
    std::string Shown;  // the title with the host's kind titles
    int Flags = 0;
    int MaxSize = 0;
    int Align = 0;
    int32_t Color = 0;
    int LineCode = 0;
  };
  // A page with fonts: its font list and its number.
  struct TFontPage {
    TExtStringList Fonts;
    int32_t Number = 0;
  };

  // The grid from the chosen page's font list; "フォント情報の読み込みを行って
  // ください。" before a load.
  void FillGrid();
  // The current row into the chosen page's font list, and to the other
  // pages with "他様式も同じ設定にする".
  void StoreRow();
  // Column ACol of every row into the same-named lines of the other pages,
  // as far as their flags allow.
  void CopyToOtherPages(int ACol);
  // The fields of line index of a font list.
  static TFontAttribute FontOfLine(const TExtStringList& list, int index);
  // Line index of the list rewritten with the font's fields.
  static void WriteFontLine(TExtStringList& list, int index, const TFontAttribute& font);
  // The overlays' keys: Enter to the next editable cell (on to the next
  // row), the arrows to the nearest editable cell that way, the page keys a
  // page of rows up or down. Those keys are consumed.
  void MoveByKey(uint16_t& Key, rtl::ui::TShiftState Shift);
  // A line of the code's width and dash kind in the colour across the area
  // cleared in the window colour; none for a code of 10 or less.
  void DrawLineSample(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect, int lineCode, int32_t color);
  void DrawColorCell(rtl::gfx::TDeviceContext& dc, const rtl::gfx::Rect& rect, int32_t color);
  // A cell that cannot be entered is drawn grey while the grid shows, so
  // that it does not look as if it could: every column but the name and
  // the colour, which shows the row's colour always.
  bool Shaded(int ACol, int ARow) const;
  TGhostControl* GhostOfColumn(int ACol) const;
  TExtStringList& PageFonts(int index) { return pages_[static_cast<size_t>(index)].Fonts; }
  void ClearPages() { pages_.clear(); }
  int ListedPages() const { return static_cast<int>(pages_.size()); }
  // Row r (from 1) of the grid shows entry r - 1.
  int RowsShown() const { return static_cast<int>(rows_.size()); }
  // The dialog holding the panel shows.
  bool InDialogShowing() const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  QVBoxLayout* column_;  // the panels from top to bottom
  TPrfOrigin* plugin_ = nullptr;
  int page_ = -1;            // the chosen page's index in the list
  int col_ = -1, row_ = -1;  // the cell the overlay edits

private:
  void FormPaint();
  void pnlCliResize();
  void cbxYosikiClick();
  void UpDown1Click(bool up);
  void chkSameClick();
  void grdFCLSetSetCellAtr(int ACol, int ARow, extgrid2::TCellAtr& Atr);
  void grdFCLSetTopLeftChanged();
  bool grdFCLSetSelectCell(int ACol, int ARow);
  void grdFCLSetCRLIn(int ACol, int ARow, int ALine);
  void grdFCLSetDrawCell(int ACol, int ARow, const rtl::gfx::Rect& Rect);
  void gscGCGetWC(QWidget*& WC);
  void gscSizGCSetText();
  void gscAliGCSetText();
  void gscFonGCSetText();
  void gscColGCSetText();
  void gscLinGCSetText();
  // A person's choice in the overlay of column ACol.
  void OverlayChange(int ACol);
  // Escape in an overlay whose list is closed: the cell, its row and the
  // font lists as they were when the overlay showed over the cell; the
  // overlay closes and the grid takes the focus without showing it again,
  // so that the next Escape reaches the dialog.
  void CancelOverlay();
  void cbxLinDrawItem(rtl::gfx::TDeviceContext& Canvas, const rtl::gfx::Rect& Rect, int Index);
  // The events an overlay shares: entering takes the grid out of the tab
  // order, leaving puts it back and hides the overlay; its keys move.
  void WireOverlay(QWidget* control, TGhostControl* ghost, int ACol);
  void ChoosePage(int index);
  // Column 3 takes the width the other columns leave, beside the vertical
  // scroll bar when the rows need it; the line, colour and alignment
  // columns give way while that is too little for a font name.
  void FitFontColumn();
  // What the font column needs: its title and every font name the list
  // offers, with the cell's margins; at most 16 characters.
  int FontNamesWidth();
  // The page combo as wide as its names want, as far as pnlTop holds it.
  void FitPageCombo();
  // From (ACol, ARow) on by (dc, dr), the first editable cell; false when none.
  bool NearestEditable(int& ACol, int& ARow, int dc, int dr) const;
  // The grid's cursor to an editable cell, which is clicked.
  void GoToCell(int ACol, int ARow);
  // What a click on a cell does.
  void ClickGridCell(int ACol, int ARow);

  std::vector<TFontPage> pages_;
  std::vector<TFontRow> rows_;
  // What the font lists, the rows and the row's cells were when an overlay
  // last showed over the cell (Col, Row) of the page Page.
  struct TOverlayStart {
    int Page = -1, Col = -1, Row = -1;
    std::vector<TFontPage> Pages;
    std::vector<TFontRow> Rows;
    std::vector<std::string> Cells;
  };
  TOverlayStart overlayStart_;
  bool overlayCancelled_ = false;  // the grid entering the cell again shows no overlay
  TExtCanvas canvas_;     // draws the line samples
  bool loading_ = false;  // from a load to the first paint after it
  int nameColumnWidth_ = 0;  // pixels; 0 for the column's width of characters
  bool firstPaintPosted_ = false;
  bool filling_ = false;  // an overlay is being filled: its changes are no edits
  bool sameText_ = false;
  int pageComboWidth_ = 0;
  int upDownPosition_ = 0, upDownMin_ = 0;
};
