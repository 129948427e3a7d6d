#include "platform/ui/TabChain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rtl::ui {

namespace {

// The widgets a layout places, in the order it places them: a grid row by
// row, a box in turn, a nested layout where it stands.
void LaidOut(QLayout* layout, std::vector<QWidget*>& widgets) {
  std::vector<int> items(static_cast<size_t>(layout->count()));
  std::iota(items.begin(), items.end(), 0);
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    const auto cell = [grid](int index) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(index, &row, &column, &rows, &columns);
      return std::pair(row, column);
    };
    std::ranges::stable_sort(items, [&](int a, int b) { return cell(a) < cell(b); });
  }
  for (int index : items) {
    QLayoutItem* item = layout->itemAt(index);
    if (QWidget* widget = item->widget())
      widgets.push_back(widget);
    else if (QLayout* inner = item->layout())
      LaidOut(inner, widgets);
  }
}

// A check box laid on a group box's top edge: the group's switch.
bool SwitchOf(const QWidget* box, const QWidget* group) {
  const QRect b = box->geometry(), g = group->geometry();
  return b.top() <= g.top() && g.top() <= b.bottom() && g.left() <= b.left() && b.left() <= g.right();
}

// The widgets of a window in the order of its containers.
class ContainerOrder {
public:
  explicit ContainerOrder(QWidget* window) {
    int position = 0;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) position_[w] = position++;
  }

  // Appends the widgets inside parent (not those of other windows): each
  // child, then the widgets inside it.
  void Append(QWidget* parent, std::vector<QWidget*>& order) {
    for (QWidget* child : Children(parent)) {
      order.push_back(child);
      Append(child, order);
    }
  }

private:
  // The children of parent in the order Tab takes them: where they are in
  // the chain (a container where it was made), a group's switch before the
  // group, the widgets of a layout as it places them, and the child that
  // holds a compound widget's focus proxy first.
  std::vector<QWidget*> Children(QWidget* parent) {
    std::vector<std::tuple<int, int, QWidget*>> placed;  // place, 0 for a group's switch, child
    for (QObject* object : parent->children())
      if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
        placed.emplace_back(First(child), 1, child);
    for (auto& [place, rank, child] : placed)
      if (qobject_cast<QCheckBox*>(child))
        for (const auto& [groupPlace, groupRank, group] : placed)
          if (qobject_cast<QGroupBox*>(group) && groupPlace < place && SwitchOf(child, group)) {
            place = groupPlace;
            rank = 0;
            break;
          }
    std::ranges::stable_sort(placed, [](const auto& a, const auto& b) {
      return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<QWidget*> children;
    for (const auto& entry : placed) children.push_back(std::get<2>(entry));
    if (QLayout* layout = parent->layout()) {
      std::vector<QWidget*> laid;
      LaidOut(layout, laid);
      std::erase_if(laid, [parent](QWidget* w) { return w->parentWidget() != parent || w->isWindow(); });
      auto next = laid.begin();
      for (QWidget*& child : children)
        if (std::ranges::find(laid, child) != laid.end()) child = *next++;
    }
    if (QWidget* proxy = parent->focusProxy(); proxy && parent->isAncestorOf(proxy)) {
      const auto holder =
          std::ranges::find_if(children, [proxy](QWidget* c) { return c == proxy || c->isAncestorOf(proxy); });
      if (holder != children.end()) std::rotate(children.begin(), holder, holder + 1);
    }
    return children;
  }

  // The first place in the chain of the widget or of a widget inside it.
  int First(QWidget* widget) {
    if (const auto known = first_.find(widget); known != first_.end()) return known->second;
    const auto own = position_.find(widget);
    int first = own != position_.end() ? own->second : INT_MAX;
    for (QObject* object : widget->children())
      if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow()) first = std::min(first, First(child));
    first_[widget] = first;
    return first;
  }

  std::unordered_map<const QWidget*, int> position_;
  std::unordered_map<const QWidget*, int> first_;
};

}  // namespace

void OrderTabChain(QWidget* window) {
  std::vector<QWidget*> order;
  ContainerOrder(window).Append(window, order);
  // QWidget::setTabOrder moves only widgets that take the focus, and a
  // compound widget together with what follows its focus proxy: for the
  // moves every widget takes the focus and has no proxy; each gets its own
  // back afterwards (a compound widget then stands before its children).
  std::vector<std::pair<QWidget*, QWidget*>> proxies;
  std::vector<QWidget*> unfocused;
  for (QWidget* w : order)
    if (QWidget* proxy = w->focusProxy()) {
      proxies.emplace_back(w, proxy);
      w->setFocusProxy(nullptr);
    }
  for (QWidget* w : order)
    if (w->focusPolicy() == Qt::NoFocus) {
      unfocused.push_back(w);
      w->setFocusPolicy(Qt::TabFocus);
    }
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  for (QWidget* w : unfocused) w->setFocusPolicy(Qt::NoFocus);
  for (const auto& [w, proxy] : proxies) w->setFocusProxy(proxy);
}

}  // namespace rtl::ui
