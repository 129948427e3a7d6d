// The page control of the dialogs: a QTabWidget whose tabs may stand on
// several rows (MultiLine), as a classic multi-line tab control shows them.
//
// On several rows every shown tab is in view, the tabs in their order from
// the first row on, each row as wide as the control; the row that holds the
// current tab stands next to the pages, and choosing a tab on another row
// brings that row down to them, the rows keeping their round order. Each
// row is a tab bar of its own: the one next to the pages takes the focus
// (the control's focus goes to it) and shows it; Left and Right on it go on
// to the next or previous tab across the rows, the focus going with the row.
// The pages, their indexes and the QTabWidget calls that address them are
// those of any tab widget; its own tab bar is hidden while the tabs stand
// on rows. The rows are laid out when the tabs, the current tab or the size
// change; a tab is shown, hidden, renamed or enabled through this class's
// calls, which hide those of QTabWidget.
#pragma once

#include <QTabWidget>

#include <vector>

class QTabBar;

namespace rtl::ui {

class TPageControl : public QTabWidget {
public:
  explicit TPageControl(QWidget* parent = nullptr);
  ~TPageControl() override;

  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine);

  // The height the rows of tabs take beyond a single row when the control
  // is the given width: what the control must grow by for its pages to keep
  // the room one row leaves them. 0 on one line.
  int ExtraRowsHeight(int width) const;

  // The row that holds the tab with the index: the tab bar a person sees it
  // on (on one line, the tab widget's own); its tab there has the index as
  // its data. Null for a hidden tab, and on rows before the control shows.
  QTabBar* RowOf(int index) const;

  // QTabWidget's, with the rows following at once.
  void setTabText(int index, const QString& text);
  void setTabVisible(int index, bool visible);
  void setTabEnabled(int index, bool enabled);

protected:
  void initStyleOption(QStyleOptionTabWidgetFrame* option) const override;
  void tabInserted(int index) override;
  void tabRemoved(int index) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  class TTabRow;

  // The indexes of the shown tabs on each row at the width.
  std::vector<std::vector<int>> RowsAt(int width) const;
  int RowHeight() const;
  // Fills the rows with the tabs and stands them, the current one next to
  // the pages; the focus on a row goes to that one. Only while the control
  // shows: it shows at the width it is laid out for.
  void LayOutRows();
  void Fill(TTabRow* row, const std::vector<int>& tabs);
  TTabRow* MakeRow();
  // Makes the next (direction 1) or previous (-1) shown and enabled tab
  // current; past the first or the last nothing changes.
  void Step(int direction);

  TTabRow* bar_;  // the tab widget's own: it measures the tabs
  QWidget* rowArea_;
  std::vector<TTabRow*> rows_;
  std::vector<std::vector<int>> shown_;  // the tabs the rows hold
  Qt::FocusPolicy rowFocus_;             // the focus policy of a tab row
  QMetaObject::Connection current_;      // the current tab's change
  bool multiLine_ = false;
  bool laying_ = false;
};

}  // namespace rtl::ui
