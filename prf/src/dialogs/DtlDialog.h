// The base of every detail-settings dialog: a dialog form that runs
// TDtlOrigin::Execute for the plug-in object and gives what all detail
// dialogs share: the page-selection tab "印刷切替" that chooses which form
// pages print, the button row OK / "ｷｬﾝｾﾙ" / "ﾍﾙﾌﾟ" / "初期設定", the help
// file, the single-tab layout and the modal results 1 (save), 2 (cancel)
// and 4 (restore the shipped defaults).
//
// Deriving: add tab pages to PageControl in the constructor, extend Execute
// by calling TDtlDialog::Execute between your own loading and saving, and
// override the virtual handlers (bbtDefaultClick to act on a restore).
// Positions and sizes are the classic pixels; the button panel spans the
// bottom of the form and PageControl (or, in the single-tab layout, the
// tab sheet placed on the form) fills the rest.
//
// The single-tab layout: when PageControl has exactly one page, or two of
// which TabSheet0 is hidden (a plug-in with one page), the last page is
// shown on the form itself without a tab bar while the dialog runs; the
// form takes that page's size above the button panel.
#pragma once

#include <string>

#include <QSize>
#include <QString>

#include "lib/controls/Grids.h"
#include "lib/foundation/ExtRegistry.h"
#include "platform/gfx/Types.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "prf/src/PrfOrigin.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class TStringGrid;

class TDtlDialog : public rtl::ui::TForm, public TDtlOrigin {
public:
  // The form "DtlDialog" with its components; reads the installed edition.
  explicit TDtlDialog(QWidget* parent = nullptr);

  // Runs the dialog modally for the plug-in object: 1 after OK (the page
  // marks are then written to the page files and "Selection" is in the
  // plug-in's FormInfo), 2 after cancel, 4 after the restore was confirmed.
  int Execute(TPrfOrigin& plugin) override;
  void ClearActiveControl() override { rtl::ui::TForm::ClearActiveControl(); }

  // The form's name is the form's own; TDtlOrigin::Name, which the plug-in
  // object sets to its code, becomes the form's name when a run starts.
  using rtl::ui::TForm::Name;

  rtl::ui::TPageControl* PageControl;
  QWidget* TabSheet0;      // "印刷切替"
  QGroupBox* gbxSefFrm;
  TStringGrid* grdFrmSel;  // the page marks and names
  QPushButton* bbtFrmAll;  // select all / release all
  QPushButton* bbtFrmSelect;
  QCheckBox* chkSelection;
  QWidget* pnlButton;
  QPushButton* bbtOk;       // modal result 1
  QPushButton* bbtCancel;   // 2
  QPushButton* bbtHelp;     // shown when the help file exists in edition 0
  QPushButton* bbtDefault;  // 4
  TExtRegistry ExRg;        // the window position

protected:
  // Once per run: fits the form to its rows of tabs, restores the window
  // position, fills the page grid from the page files and chkSelection
  // from "Selection", sets up the single-tab layout and shows a caption
  // equal to the form's name as "詳細設定".
  virtual void FormShow();
  // Keeps the window position and puts a tab sheet shown on the form back.
  virtual void FormHide();
  // Makes the form a fixed-size dialog at its present size.
  virtual void FormPaint();
  // Places the visible buttons from the right of the button panel:
  // bbtDefault ends 16 pixels inside the form, then bbtCancel and bbtOk, 8
  // pixels apart; bbtHelp stays where it is.
  virtual void FormResize();
  // Refuses to end with no page marked "○"; otherwise writes "Selection"
  // into FormInfo and every page's "Visible" into its page file, a page
  // file that has gone being made again from the shipped one first.
  virtual void bbtOkClick();
  // Asks before the restore of the defaults; No keeps the dialog open.
  virtual void bbtDefaultClick();

  void bbtFrmSelectClick();
  void bbtFrmAllClick();
  void grdFrmSelDrawCell(int column, int row, const rtl::gfx::Rect& rect, TGridDrawState state);
  void grdFrmSelKeyPress(std::string& key);
  void bbtHelpClick();
  void grdFrmSelEnter();

  // Resizes the form's client area, lifting the fixed size first. The
  // size is the one the pages are laid out for under one row of tabs: the
  // form is taller by the rows of tabs beyond the first.
  void SetClientSize(int width, int height);

  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  TPrfOrigin* Plugin = nullptr;  // the plug-in object of the run
  std::string HelpFile;          // "<help folder><code>.pdf"
  int Edition = 0;               // the installed edition (0 shows help)

private:
  // The button panel along the bottom, the page control or the moved tab
  // sheet above it.
  void AlignPanels();
  // The client size of SetClientSize, for the rows of tabs shown now.
  void FitClientSize();

  bool shown_ = false;            // FormShow ran in this run
  QSize clientSize_;              // the client size under one row of tabs
  QWidget* movedSheet_ = nullptr; // the tab sheet shown on the form
  int movedIndex_ = -1;
  QString movedCaption_;
};
