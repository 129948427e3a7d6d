// A combo box of the keyboard forms: while its list is closed, Enter and
// the arrow keys move the focus instead of choosing, and Space on a
// drop-down list steps to the next item.
#pragma once

#include <string>
#include <string_view>

#include <QComboBox>

#include "lib/controls/FocusMoves.h"

namespace rtl::ui {
class TEdit;
}

// csDropDown: an edit part and a list; csDropDownList: a list only.
enum class TComboBoxStyle { csDropDown, csDropDownList };

class TMovComboBox : public QComboBox, public TExitTargets {
public:
  // A drop-down list. Throws ESettingsError without a QApplication.
  explicit TMovComboBox(QWidget* parent = nullptr);

  TComboBoxStyle Style() const { return isEditable() ? TComboBoxStyle::csDropDown : TComboBoxStyle::csDropDownList; }
  void SetStyle(TComboBoxStyle style);

  // Without a named control, Enter moves to the next control in tab order.
  bool DefaultMove = false;
  // Tab without Ctrl reaches the box's key events and does not move the focus.
  bool KillTab() const { return killTab_; }
  void SetKillTab(bool killTab);
  // The edit part's length limit in CP932 bytes (0: none).
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int bytes);

  // The items and the text, in CP932.
  void AddItem(std::string_view text);
  std::string Item(int index) const;
  std::string Text() const;
  void SetText(std::string_view text);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  // The next item after a person's Space, wrapping; OnClick, then OnChange.
  void SelectNextItem();
  rtl::ui::TEdit* Edit() const;

  bool killTab_ = false;
  int maxLength_ = 0;
};
