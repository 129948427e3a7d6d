/*
 * Runs Ctrl+Tab cycling through an application-wide event filter parented to the tab widget, so
 * the filter is deleted along with the tab widget. The filter takes both the shortcut override and
 * the key press of Ctrl+Tab for any widget in the tab widget's window. It then steps the current
 * index and moves the focus when it was on the page being left.
 */
#include "prf/src/dialogs/TabCycle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/ui/Form.h"

namespace {

class TTabCycler : public QObject {
public:
  // Filtering at the application sees the keys before the focused control, whichever control that
  // is.
  explicit TTabCycler(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || !(key->modifiers() & Qt::ControlModifier)) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for other windows, or arriving while the tab widget is hidden, pass on untouched.
    if (!widget || widget->window() != tabs_->window() || !tabs_->isVisible()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
      // Claimed here, so that no shortcut takes it; the key press follows.
      event->accept();
      return true;
    }
    // Qt may report Shift+Tab as Key_Backtab or as Tab with Shift held; both count as going back.
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    Step(back ? -1 : 1);
    return true;
  }

private:
  void Step(int direction) {
    const int count = tabs_->count();
    int index = tabs_->currentIndex();
    // Takes at most count steps, wrapping around; for example, with 4 tabs, going back from 0
    // lands on 3. Hidden or disabled tabs are skipped, and if none qualifies, index ends at its
    // start.
    for (int pass = 0; pass < count; ++pass) {
      index = (index + direction + count) % count;
      if (tabs_->isTabVisible(index) && tabs_->isTabEnabled(index)) break;
    }
    QWidget* left = tabs_->currentWidget();
    QWidget* focus = QApplication::focusWidget();
    // Read before switching pages: the focus stays put only when it was outside the page being
    // left and is still visible.
    const bool onPage = left && focus && left->isAncestorOf(focus);
    tabs_->setCurrentIndex(index);
    if (onPage || !focus || !focus->isVisible()) FocusFirstOf(tabs_->currentWidget());
  }

  void FocusFirstOf(QWidget* page) {
    rtl::ui::SetRadioTabStops(tabs_->window());
    if (page)
      for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
          w->setFocus(Qt::TabFocusReason);
          return;
        }
    tabs_->setFocus(Qt::TabFocusReason);  // its tab row
  }

  QTabWidget* tabs_;
};

}  // namespace

void CycleTabsByCtrlTab(QTabWidget* tabs) { new TTabCycler(tabs); }

void KeepTabArrowsOutOfTabOrder(QTabWidget* tabs) {
  for (QToolButton* arrow : tabs->tabBar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
    arrow->setFocusPolicy(Qt::NoFocus);
}
