// The font and caption page of LQN2000's detail dialog: form by form, the
// size, alignment and font name of every caption in the page's [Title Text],
// as far as the caption's edit mask allows, and the plug-in-wide font
// options (one common font name, the same settings for every form). Edits
// change working copies; SaveSettings writes them.
//
// A caption's value: "<mask> <largest size> <size> <alignment> <font name>",
// mask 4 the size, 2 the alignment and 1 the font name may be changed;
// alignment 0 "左寄せ", 1 "中央", 2 "右寄せ", 4 "均等割付".
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "lib/controls/ExtGrid2.h"
#include "lib/foundation/ExtStringList.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class TPrfOrigin;
class TUpDown;

// One caption's value, read bounded.
struct TCaptionValue {
  int Mask = 0;
  int MaxSize = 0;
  int Size = 0;
  int Align = 0;
  std::string Font;
  // The mask and the largest size as the value wrote them: the page never
  // changes them, so they are written back as they were read.
  std::string MaskText = "0", MaxSizeText = "0";
};
TCaptionValue ParseCaption(const std::string& value);
std::string WriteCaption(const TCaptionValue& caption);

class TFrmSetFont : public QWidget {
public:
  // Fills owner; the font names are read once.
  explicit TFrmSetFont(QWidget* owner);

  // The name column as wide as n characters (n > 0).
  void SetNameColumnChars(int n);
  // The plug-in options and the captions of the pages; the current page
  // is chosen (else the first).
  void LoadSettings(TPrfOrigin& plugin, const std::vector<int>& pages, int currentPage);
  // The options into the plug-in's FormInfo, every page's captions into its
  // page file.
  void SaveSettings();

  void FillGrid();
  bool CellEditable(int column, int row) const;
  // The choices of a cell: the even sizes from 6 to the row's largest, the
  // four alignments or the font names.
  std::vector<std::string> CellChoices(int column, int row) const;
  // Opens the list over the current cell; none for a cell that is not
  // editable.
  void EditCell();
  // Lays the list over the whole of the current cell.
  void PlaceList();
  // Closes the list: its choice into the cell (an empty list keeps the
  // cell), the row stored, then the current cell moved by the last key,
  // where the list opens again.
  void CloseEdit();
  // Escape in the closed list: the list closes and the cell keeps its text;
  // the focus goes to the grid, where the next Escape reaches the dialog.
  void CancelEdit();
  // The row into the chosen page's captions; with "他様式も同じ設定にする"
  // the edited column goes to the other forms too.
  void StoreRow(int row, int column);
  void CopyColumnToOtherPages(int column);
  void ApplyCommonFont(const std::string& font);
  // The chosen page's index, and choosing another.
  int ChosenPage() const { return chosen_; }
  void ChoosePage(int index);
  // From a load to the first paint after it.
  bool Loading() const { return loading_; }

  QGroupBox* gbxGridFont;
  QCheckBox* chkGridFont;  // "フォント名を一括設定する"
  QComboBox* cbxFontTxt;
  QCheckBox* chkAllFont;
  QWidget* pnlYosiki;
  QComboBox* cbxYosiki;
  TUpDown* UpDown1;  // position -(chosen index), from 1 - number of forms to 0
  QWidget* pnlCli;   // the grid's area
  TExtGrid2* grdTtlSet;  // entering a cell line opens cbxGrid over it
  QComboBox* cbxGrid;  // the list over the current cell
  QCheckBox* chkSame;  // "他様式も同じ設定にする"

  rtl::TStringList FontNames;
  // The common font name: the one stored until another is chosen.
  std::string FontTitleText;
  int LastKey = 0;  // the last key pressed in the list (Qt::Key)

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  struct TCaptionPage {
    int Number = 0;
    std::string Name;
    TExtStringList Lines;  // the page's [Title Text]
  };
  // Moves the current cell one pass over the grid by the key, to an
  // editable cell; false when there is none that way.
  bool MoveByKey(int key);
  bool SelectFirstCell();
  void LayOut();
  // Ends the load: the chosen form shown, the current cell entered as Enter
  // does when the focus is on the page.
  void FormPaint();
  // While loading: the grid as high as whole rows allow in its area.
  void pnlCliResize();
  void FitFontColumn();
  void UpDown1Click();
  void chkGridFontClick();
  // After the common-font controls: the grid takes the focus while the
  // dialog shows, which opens the list over its current cell.
  void FocusGrid();
  void grdTtlSetSetCellAtr(int column, int row, TExtGrid2::TCellAtr& atr) const;

  TPrfOrigin* plugin_ = nullptr;
  std::vector<TCaptionPage> pages_;
  std::vector<TCaptionValue> rows_;  // the grid's rows, from row 1
  int chosen_ = 0;
  bool commonFont_ = false;
  bool loading_ = false;
  bool firstPaintPosted_ = false;
  bool changed_ = false;
  bool closing_ = false;  // the list closing: no second close, no cell line entered
};
