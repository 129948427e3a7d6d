// A column of selection markers for a string grid. TSelGrid is no widget:
// it takes over the grid's drawing, key, mouse, click and cell-selection
// events (chaining to the handlers the form had put there, which it gives
// back when detached) and draws the grid's first columns as fixed cells
// that carry each row's mark as a triangle, cross, check box or radio
// button, with an optional row number. A person toggles marks with Space,
// "A", the mouse or a select-all/release-all speed button, under one of
// three selection modes.
//
// The mark of a row is the first byte of its column-0 cell when that byte
// is below 4: 0 disabled, 1 unselected, 2 selected, 3 selected and locked
// (counted as selected, never toggled by a person). Any other cell has no
// mark (255). Cells are byte strings: a mark 0 is a NUL byte.
//
// Set-up: the form creates the component, sets its grid, button and
// properties, then calls Loaded.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "lib/controls/Grids.h"
#include "lib/controls/SpeedButton.h"
#include "lib/controls/StringGrid.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Color.h"
#include "platform/ui/Events.h"

enum class TMarkerType { mtGraphic, mtCheckBox };
enum class TSelectionMode { smUnLimited, smLimited, smSingle };

class TSelGrid : public QObject {
public:
  // (Sender: the component).
  using TNotifyEvent = std::function<void(QObject* Sender)>;

  explicit TSelGrid(QObject* owner = nullptr);
  // Gives the grid and the button their handlers back.
  ~TSelGrid() override;

  // --- Grid and button ----------------------------------------------------

  TStringGrid* StringGrid() const { return grid_; }
  // The former grid gets back its handlers, FixedCols, DefaultDrawing and
  // goRowSelect; the new one's are saved and replaced: its fixed columns
  // become the marker columns, drawn as fixed by the component (FixedCols
  // 0), whole rows are selected and the grid's own drawing is off.
  void SetStringGrid(TStringGrid* Value);
  TSpeedButton* SpeedButton() const { return button_; }
  // Its OnClick is saved and replaced (given back to a former button).
  void SetSpeedButton(TSpeedButton* Value);

  // The end of the form's set-up: SelectionMode applied again, keys count
  // from now on.
  void Loaded();

  // --- Properties ---------------------------------------------------------

  TMarkerType MarkerType() const { return markerType_; }
  void SetMarkerType(TMarkerType Value);
  TSelectionMode SelectionMode() const { return selectionMode_; }
  // goRangeSelect except in single mode, AllowEdit applied again, the
  // button brought up to date.
  void SetSelectionMode(TSelectionMode Value);
  // The most rows selected in limited mode; setting it unselects rows from
  // the last one up until no more are selected.
  int LimitedRows() const { return limitedRows_; }
  void SetLimitedRows(int Value);
  // The grid's data cells can be edited; off, whole rows are selected.
  bool AllowEdit() const { return allowEdit_; }
  void SetAllowEdit(bool Value);
  // The marker cell shows the row number (from 1 at the first data row).
  bool AutoNumber() const { return autoNumber_; }
  void SetAutoNumber(bool Value);
  // Pixels between the text lines of a cell.
  int LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(int Value);
  // Marks can be toggled while the grid edits.
  bool SelectInEditing() const { return selectInEditing_; }
  void SetSelectInEditing(bool Value);
  // Single mode overwrites disabled marks too.
  bool IgnoreDisabled = true;
  // Brush, font and pen colours of the cursor row and of selected rows.
  rtl::ui::TColor CsrColorB = rtl::ui::clHighlight;
  rtl::ui::TColor CsrColorF = rtl::ui::clHighlightText;
  rtl::ui::TColor CsrColorP = rtl::ui::clWindow;
  rtl::ui::TColor SelColorB = rtl::ui::clWindow;
  rtl::ui::TColor SelColorF = rtl::ui::clWindowText;
  rtl::ui::TColor SelColorP = 0xC0C0C0;

  // For the cell being drawn, reset before each cell; an OnDrawCell handler
  // may change them. RaiseDigits: digits drawn small and raised. DrawMode:
  // 0 background and content, 1 background, 2 content, 3 nothing. HAlign:
  // 0 left, 1 centred (1 in the marker columns). VAlign: 1 centred
  // vertically, 0 from the top.
  bool RaiseDigits = false;
  int DrawMode = 0;
  int HAlign = 0;
  int VAlign = 1;

  // --- Marks --------------------------------------------------------------

  uint8_t GetRowMark(int ARow) const;
  // A mark 0 to 3 replaces the row's mark byte or goes in front of its
  // text; a higher value removes the mark byte. Then Changed.
  void SetRowMark(int ARow, uint8_t Mark);
  // SetRowMark and RedrawRow when the mark differs.
  void SetRowMarkRedraw(int ARow, uint8_t Mark);
  // Repaints the row's data cells at once, when the row is in view.
  void RedrawRow(int ARow);
  // Single mode: SelectCurrentOnly, 1. Otherwise the number of selected
  // rows (mark 2), after limited mode has unselected rows from the last one
  // up to keep it at most LimitedRows.
  int CheckSelection();
  void BeginUpdate() { ++lock_; }
  // Unlocks and runs Changed.
  void EndUpdate();
  // Unless locked: the button follows whether any row is selected, and
  // OnChange fires.
  void Changed();
  // Over the grid's selected rows: unselected rows become selected and
  // selected ones unselected.
  void ToggleRange();
  // ToggleRange, leaving the range's lowest rows unselected as far as
  // needed to stay within LimitedRows.
  void ToggleRangeLimited();
  // Nothing selected: every unselected row is selected; otherwise every
  // selected row is unselected.
  void ToggleAll();
  // The current row selected, every other data row unselected.
  void SelectCurrentOnly();
  // The button's state: hidden in single mode, enabled in unlimited mode
  // and, in limited mode, while something is selected; its glyph and
  // caption say select-all or release-all.
  void UpdateButton(bool NothingSelected);

  // Every cell after its colours are set, before the component paints it.
  TDrawCellEvent OnDrawCell;
  // The marks changed.
  TNotifyEvent OnChange;

private:
  // The grid handlers a component replaces.
  struct TGridHandlers {
    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    rtl::ui::TNotifyEvent OnClick;
    rtl::ui::TKeyEvent OnKeyDown, OnKeyUp;
    rtl::ui::TKeyPressEvent OnKeyPress;
    rtl::ui::TMouseEvent OnMouseDown, OnMouseUp;
  };
  // A canvas's pen, font and brush.
  struct TCanvasSet {
    rtl::gfx::Pen pen;
    rtl::gfx::Font font;
    rtl::gfx::Color textColor;
    rtl::gfx::Brush brush;
  };

  void AttachGrid(TStringGrid* grid);
  void DetachGrid();
  void DetachButton();
  void RepaintGrid();
  // Some data row has mark 2.
  bool AnySelected() const;
  // Runs work under the change lock; Changed follows.
  template <typename TWork>
  void Locked(TWork work);
  // The grid has goEditing.
  bool Editing() const;
  // Marker symbols are drawn in their editing look.
  bool EditingLook() const;
  // The nothing-selected flag recomputed; the button follows a change.
  void UpdateNothingSelected();

  // The replacement handlers.
  void GridKeyPress(bool fromSelf, QWidget* Sender, std::string& Key);
  void ActOnKey(const std::string& Key);
  void GridKeyDown(QWidget* Sender, uint16_t& Key, rtl::ui::TShiftState Shift);
  void GridKeyUp(QWidget* Sender, uint16_t& Key, rtl::ui::TShiftState Shift);
  void GridClick(QWidget* Sender);
  void GridMouseDown(QWidget* Sender, rtl::ui::TMouseButton Button, rtl::ui::TShiftState Shift, int X, int Y);
  void GridMouseUp(QWidget* Sender, rtl::ui::TMouseButton Button, rtl::ui::TShiftState Shift, int X, int Y);
  void GridSelectCell(QWidget* Sender, int ACol, int ARow, bool& CanSelect);
  void ButtonClick(QWidget* Sender);
  // A key press of the component's own: Space or "A".
  void PressKey(const char* Key);
  // A left press posted to the grid just inside the row's first data cell.
  void PostPressOnRow(int ARow);

  // Drawing (SelGridPaint.cpp).
  void DrawCell(QWidget* Sender, int ACol, int ARow, const rtl::gfx::Rect& Rect, TGridDrawState State);
  void PaintRowFocus(rtl::gfx::TDeviceContext& dc, int ACol, const rtl::gfx::Rect& R);
  void PaintCell(rtl::gfx::TDeviceContext& dc, int ACol, int ARow, const rtl::gfx::Rect& R, TGridDrawState State,
                 bool Cursor);
  void PaintMarker(rtl::gfx::TDeviceContext& dc, int X, int Y, uint8_t Mark);
  void PaintText(rtl::gfx::TDeviceContext& dc, int ARow, const rtl::gfx::Rect& R, rtl::gfx::Rect W,
                 const std::string& Text, bool Fixed, bool Disabled);
  static TCanvasSet SaveSet(const rtl::gfx::TDeviceContext& dc);
  static void RestoreSet(rtl::gfx::TDeviceContext& dc, const TCanvasSet& set);

  QPointer<TStringGrid> grid_;
  QPointer<TSpeedButton> button_;
  TGridHandlers saved_;
  rtl::ui::TNotifyEvent savedButtonClick_;
  bool formerDefaultDrawing_ = true;
  bool formerRowSelect_ = false;

  TMarkerType markerType_ = TMarkerType::mtGraphic;
  TSelectionMode selectionMode_ = TSelectionMode::smUnLimited;
  int limitedRows_ = 0;
  bool allowEdit_ = false;
  bool autoNumber_ = true;
  int lineSpacing_ = 2;
  bool selectInEditing_ = false;

  int markerCols_ = 1;
  int rememberedCol_ = 0;  // the grid's column while editing is off
  int lock_ = 0;
  bool nothingSelected_ = true;
  bool keyHeld_ = true;        // until Loaded; then between key down and up
  bool editSuspended_ = false;  // by a click on a marker cell while editing
  std::string lastKey_;  // the character typed last, as it came
};
