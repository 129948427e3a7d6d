/*
 * Lays out the tabs of a QTabWidget on several rows, each row being a tab bar of its own. The
 * widget's own bar, also a TTabRow, measures the tabs and is the one shown on one line. LayOutRows
 * is the hub: RowsAt splits the visible tabs by width, MakeRow adds bars to rowArea_ as they are
 * needed, and Fill copies each tab's text, enabled state and index into its row. It then stacks
 * the rows so that the row holding the current tab is lowest. A click or a current change on a row
 * maps back to a tab index through the tab's data; setCurrentIndex then emits currentChanged,
 * which lays the rows out again, and laying_ stops the re-entry.
 */
#include "platform/ui/PageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace rtl::ui {

// A row of tabs. A row away from the pages shows none of its tabs as the
// current one.
class TPageControl::TTabRow : public QTabBar {
public:
  TTabRow(TPageControl* control, QWidget* parent) : QTabBar(parent), control_(control) {}

  QSize Size(int index) const { return tabSizeHint(index); }

  bool front = true;  // next to the pages

protected:
  // On a row away from the pages, the selected and focus states are cleared so that no tab there
  // looks current.
  void initStyleOption(QStyleOptionTab* option, int index) const override {
    QTabBar::initStyleOption(option, index);
    if (front) return;
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    option->selectedPosition = QStyleOptionTab::NotAdjacent;
  }

  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right;
    // The default handling applies on one line, for keys other than Left and Right, and for any
    // modifier other than the keypad one.
    if (!control_->multiLine_ || !arrow || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      QTabBar::keyPressEvent(event);
      return;
    }
    // Onward means Right in a left-to-right layout and Left in a right-to-left one; Step crosses
    // the rows, not just this row.
    const bool onward = (key == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight);
    control_->Step(onward ? 1 : -1);
  }

private:
  TPageControl* control_;
};

TPageControl::TPageControl(QWidget* parent)
    : QTabWidget(parent), bar_(new TTabRow(this, this)), rowArea_(new QWidget(this)) {
  setTabBar(bar_);
  // The bar's default policy is kept so that LayOutRows can give it to whichever row is in front.
  rowFocus_ = bar_->focusPolicy();
  rowArea_->hide();
  current_ = connect(this, &QTabWidget::currentChanged, this, [this] { LayOutRows(); });
}

TPageControl::~TPageControl() {
  // Without this, deleting the pages after this destructor body would run LayOutRows on an object
  // being destroyed.
  disconnect(current_);
  // The rows go before the pages, whose going changes the current tab.
  delete rowArea_;
}

void TPageControl::SetMultiLine(bool multiLine) {
  if (multiLine_ == multiLine) return;
  multiLine_ = multiLine;
  bar_->setVisible(!multiLine);
  rowArea_->setVisible(multiLine);
  // On rows, LayOutRows sets the focus proxy to the front row instead.
  if (!multiLine) setFocusProxy(bar_);
  LayOutRows();
}

int TPageControl::ExtraRowsHeight(int width) const {
  const size_t rows = RowsAt(width).size();
  // Three rows of 24-pixel tabs give 2 * 24 = 48.
  return rows > 1 ? static_cast<int>(rows - 1) * RowHeight() : 0;
}

QTabBar* TPageControl::RowOf(int index) const {
  if (!multiLine_) return isTabVisible(index) ? bar_ : nullptr;
  // shown_ holds what the last LayOutRows laid out, so it is empty before the control has shown on
  // rows.
  for (size_t r = 0; r < shown_.size(); ++r)
    if (std::ranges::find(shown_[r], index) != shown_[r].end()) return rows_[r];
  return nullptr;
}

void TPageControl::setTabText(int index, const QString& text) {
  QTabWidget::setTabText(index, text);
  LayOutRows();
}

void TPageControl::setTabVisible(int index, bool visible) {
  QTabWidget::setTabVisible(index, visible);
  LayOutRows();
}

void TPageControl::setTabEnabled(int index, bool enabled) {
  QTabWidget::setTabEnabled(index, enabled);
  LayOutRows();
}

std::vector<std::vector<int>> TPageControl::RowsAt(int width) const {
  std::vector<std::vector<int>> rows;
  if (!multiLine_) return rows;
  int used = 0;
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;
    const int tab = bar_->Size(i).width();
    // A new row starts with the first tab, or when the tab would pass the width and the row
    // already has a tab. At width 200, tabs of 80, 80 and 80 give [0,1] and [2]; a tab wider than
    // the width still gets a row.
    if (rows.empty() || (used + tab > width && !rows.back().empty())) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(i);
    used += tab;
  }
  return rows;
}

int TPageControl::RowHeight() const {
  int height = 0;
  for (int i = 0; i < count(); ++i)
    if (isTabVisible(i)) height = std::max(height, bar_->Size(i).height());
  return height;
}

void TPageControl::initStyleOption(QStyleOptionTabWidgetFrame* option) const {
  QTabWidget::initStyleOption(option);
  const size_t rows = RowsAt(option->rect.width()).size();
  // Telling the style that the tab area is the full width and rows * RowHeight tall makes both
  // SE_TabWidgetTabBar and the page frame leave room for every row.
  if (rows > 0) option->tabBarSize = QSize(option->rect.width(), static_cast<int>(rows) * RowHeight());
}

void TPageControl::LayOutRows() {
  // laying_ blocks re-entry from the signals that Fill and setCurrentIndex emit; a hidden control
  // is laid out when it shows, at its real width.
  if (!multiLine_ || laying_ || !isVisible()) return;
  laying_ = true;
  shown_ = RowsAt(width());
  while (rows_.size() < shown_.size()) rows_.push_back(MakeRow());
  const size_t count = shown_.size();
  size_t front = 0;  // the row of the current tab
  for (size_t r = 0; r < count; ++r)
    if (std::ranges::find(shown_[r], currentIndex()) != shown_[r].end()) front = r;
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  const QRect area = style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this);
  rowArea_->setGeometry(area);
  // This is read before the rows move, so that focus held on any row can pass to the new front
  // row.
  const bool focused = std::ranges::find(rows_, QApplication::focusWidget()) != rows_.end();
  const int height = RowHeight();
  for (size_t r = 0; r < rows_.size(); ++r) {
    TTabRow* row = rows_[r];
    row->front = r == front;
    // Only the front row can take the focus.
    row->setFocusPolicy(row->front && r < count ? rowFocus_ : Qt::NoFocus);
    row->setVisible(r < count);
    if (r >= count) continue;
    Fill(row, shown_[r]);
    // Counted from the pages up, the rows keep their round order.
    const int above = static_cast<int>((r + count - front) % count);
    row->setGeometry(0, (static_cast<int>(count) - 1 - above) * height, area.width(), height);
    if (row->front)
      row->setCurrentIndex(static_cast<int>(std::ranges::find(shown_[r], currentIndex()) - shown_[r].begin()));
    row->update();
  }
  if (count > 0) {
    // With the front row as focus proxy, focusing the control lands on that row.
    setFocusProxy(rows_[front]);
    if (focused && !rows_[front]->hasFocus()) rows_[front]->setFocus(Qt::OtherFocusReason);
  }
  laying_ = false;
}

void TPageControl::Fill(TTabRow* row, const std::vector<int>& tabs) {
  const int count = static_cast<int>(tabs.size());
  while (row->count() > count) row->removeTab(row->count() - 1);
  while (row->count() < count) row->addTab(QString());
  for (int k = 0; k < count; ++k) {
    const int index = tabs[static_cast<size_t>(k)];
    row->setTabText(k, tabText(index));
    row->setTabEnabled(k, isTabEnabled(index));
    // The tab widget index kept here is what choose and RowOf read.
    row->setTabData(k, index);
  }
}

TPageControl::TTabRow* TPageControl::MakeRow() {
  auto* row = new TTabRow(this, rowArea_);
  row->setDrawBase(false);
  row->setExpanding(true);
  row->setElideMode(Qt::ElideNone);
  row->setUsesScrollButtons(false);
  const auto choose = [this, row](int tab) {
    // Signals with no tab (-1), signals for a disabled tab, and signals raised during layout
    // change nothing.
    if (!laying_ && tab >= 0 && row->isTabEnabled(tab)) setCurrentIndex(row->tabData(tab).toInt());
  };
  // A row away from the pages has a current tab of its own, which a click
  // does not change: a left click on any tab chooses it.
  connect(row, &QTabBar::tabBarClicked, this, [choose](int tab) {
    // tabBarClicked fires for any mouse button; only the left one chooses.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) choose(tab);
  });
  connect(row, &QTabBar::currentChanged, this, choose);
  // The rows stand together in the focus chain, in their order, wherever
  // Tab reaches the tab row.
  if (!rows_.empty()) {
    // setTabOrder links only widgets that take the focus, so both rows are given TabFocus for the
    // call; LayOutRows later sets every row's real policy.
    rows_.back()->setFocusPolicy(Qt::TabFocus);
    row->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(rows_.back(), row);
  }
  row->setFocusPolicy(Qt::NoFocus);
  return row;
}

void TPageControl::Step(int direction) {
  // Hidden and disabled tabs are skipped, and the loop stops at either end without wrapping.
  for (int i = currentIndex() + direction; i >= 0 && i < count(); i += direction)
    if (isTabVisible(i) && isTabEnabled(i)) {
      setCurrentIndex(i);
      return;
    }
}

void TPageControl::tabInserted(int index) {
  QTabWidget::tabInserted(index);
  LayOutRows();
}

void TPageControl::tabRemoved(int index) {
  QTabWidget::tabRemoved(index);
  LayOutRows();
}

void TPageControl::showEvent(QShowEvent* event) {
  // LayOutRows does nothing while the control is hidden, so on rows the first layout happens here.
  QTabWidget::showEvent(event);
  LayOutRows();
}

void TPageControl::resizeEvent(QResizeEvent* event) {
  QTabWidget::resizeEvent(event);
  LayOutRows();
}

void TPageControl::changeEvent(QEvent* event) {
  QTabWidget::changeEvent(event);
  // A font or style change alters tab sizes, and so how the tabs split into rows.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOutRows();
}

}  // namespace rtl::ui
