/*
 * Builds a radio group on Qt widgets. The constructor creates a button group and a grid layout
 * owned by the box, and turns each button that becomes checked into one OnClick call. SetItems
 * deletes the old buttons and makes one per caption, using its index as its id; Arrange then
 * places them down the columns. SetColumns rearranges the same buttons, and ItemIndex and
 * SetItemIndex go through the group's checked id.
 */
#include "lib/controls/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include "platform/ui/Application.h"
#include "platform/ui/Text.h"

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(rtl::ui::CheckedParent(parent)), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  // Narrow top and bottom margins: the dialogs give a group the height of
  // its rows of items, and an item shorter than its mark cuts the mark.
  layout_->setContentsMargins(9, 3, 9, 3);
  layout_->setVerticalSpacing(2);
  // Only the button that turns on fires, so switching between buttons gives one OnClick. The
  // handler is copied so that the call still runs if it replaces OnClick.
  connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked || !OnClick) return;
    const rtl::ui::TNotifyEvent handler = OnClick;
    rtl::ui::RunHandler([&] { handler(this); });
  });
}

std::string TRadioGroup::Caption() const { return rtl::ui::ToCp932(title()); }

void TRadioGroup::SetCaption(std::string_view caption) { setTitle(rtl::ui::ToQString(caption)); }

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
  for (QAbstractButton* button : group_->buttons()) {
    group_->removeButton(button);
    delete button;
  }
  items_ = items;
  for (size_t i = 0; i < items_.size(); ++i)
    group_->addButton(new QRadioButton(rtl::ui::ToQString(items_[i]), this), static_cast<int>(i));
  Arrange();
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = std::max(columns, 1);
  Arrange();
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = group_->button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group keeps its checked button checked; let it go for once.
  QAbstractButton* checked = group_->checkedButton();
  if (!checked) return;
  group_->setExclusive(false);
  checked->setChecked(false);
  group_->setExclusive(true);
}

QRadioButton* TRadioGroup::Button(int index) const { return static_cast<QRadioButton*>(group_->button(index)); }

void TRadioGroup::Arrange() {
  const int count = static_cast<int>(items_.size());
  // Rows are rounded up so every column but the last is full. For example, 5 items in 2 columns
  // give 3 rows, and item 3 goes to row 0, column 1.
  const int rows = std::max((count + columns_ - 1) / columns_, 1);
  for (int i = 0; i < count; ++i) {
    QWidget* button = group_->button(i);
    layout_->removeWidget(button);
    layout_->addWidget(button, i % rows, i / rows);
  }
}
