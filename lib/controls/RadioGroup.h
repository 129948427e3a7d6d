// The classic radio group: a QGroupBox holding one QRadioButton per item in
// a QButtonGroup, laid out in columns. A button's id in the group is its item
// index, so ItemIndex is the group's checked id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QGroupBox>

#include "platform/ui/Events.h"

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
public:
  // Throws ESettingsError without a QApplication.
  explicit TRadioGroup(QWidget* parent = nullptr);

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // The captions of the buttons (CP932). Setting them makes the buttons
  // anew, none checked.
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(const std::vector<std::string>& items);

  // The buttons run down the columns, filling them alike (at least 1).
  int Columns() const { return columns_; }
  void SetColumns(int columns);

  // The index of the checked button; -1 when none is. Setting an index that
  // names no button unchecks every button.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // The button of an item; null outside the items.
  QRadioButton* Button(int index) const;
  QButtonGroup* Group() const { return group_; }

  // A button became checked, by a person or by code.
  rtl::ui::TNotifyEvent OnClick;

private:
  void Arrange();

  QButtonGroup* group_;
  QGridLayout* layout_;
  std::vector<std::string> items_;
  int columns_ = 1;
};
