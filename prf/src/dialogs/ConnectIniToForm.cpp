/*
 * Moves values between settings sections and the dialog controls bound to them. Load reads each
 * binding's section into a working list and lets every Apply method try its own control kind by
 * dynamic_cast, so only the one matching the control's class acts. Save gives each binding a fresh
 * list holding just its key and writes it back only when a method put a line into it. On reads,
 * THandlerOut detaches the control's click or change handler around the value change, so filling
 * the dialog triggers no dialog code.
 */
#include "prf/src/dialogs/ConnectIniToForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "lib/controls/RadioGroup.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

// Byte limit for an edit's loaded text.
constexpr size_t kMaxTextBytes = 255;

// Takes a handler out of its place for the life of the guard and gives it
// back after, so a value set meanwhile runs nothing.
class THandlerOut {
public:
  // The handler is swapped out for nullptr; a null place, for a control without events, makes the
  // guard do nothing.
  explicit THandlerOut(rtl::ui::TNotifyEvent* place) : place_(place) {
    if (place_) saved_ = std::exchange(*place_, nullptr);
  }
  // Puts the handler back when the scope ends, even if setting the value threw.
  ~THandlerOut() {
    if (place_) *place_ = std::move(saved_);
  }
  // Not copyable, so the saved handler is put back exactly once.
  THandlerOut(const THandlerOut&) = delete;
  THandlerOut& operator=(const THandlerOut&) = delete;

private:
  rtl::ui::TNotifyEvent* place_;
  rtl::ui::TNotifyEvent saved_;
};

// FindEvents may find no events for a control; the null result then disables the guard.
rtl::ui::TNotifyEvent* OnClickOf(QWidget* control) {
  rtl::ui::TControlEvents* events = rtl::ui::FindEvents(control);
  return events ? &events->OnClick : nullptr;
}

rtl::ui::TNotifyEvent* OnChangeOf(QWidget* control) {
  rtl::ui::TControlEvents* events = rtl::ui::FindEvents(control);
  return events ? &events->OnChange : nullptr;
}

// Checks or unchecks a box or radio button. A radio button is unchecked
// even when it is its group's checked one.
void SetChecked(QAbstractButton* button, bool checked) {
  // Checking, or unchecking a button that is already unchecked, needs nothing special. Qt refuses
  // to uncheck the checked button of an exclusive set, so exclusivity is switched off for the
  // change and then restored.
  if (checked || !button->isChecked()) {
    button->setChecked(checked);
    return;
  }
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  const bool autoExclusive = button->autoExclusive();
  if (group) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(autoExclusive);
  if (group) group->setExclusive(exclusive);
}

// A box bound to the key: read "True" as checked, write "True" or "False".
template <typename TBox>
void ApplyBox(QWidget* control, bool read, const std::string& key, TExtStringList& work) {
  auto* box = dynamic_cast<TBox*>(control);
  if (!box) return;
  if (read) {
    THandlerOut out(OnClickOf(box));
    // Only the exact text "True" checks the box; "true" or "1" uncheck it.
    SetChecked(box, work.GetValue(key) == "True");
  } else {
    work.WriteBool(key, box->isChecked());
  }
}

}  // namespace

void TConnectIniToForm::Add(std::string_view store, std::string_view page, std::string_view section,
                            std::string_view key, QWidget* control) {
  int32_t n = -1;
  // The page must parse as an integer from 0 to 15: "16", "-1" or "x" are dropped silently. Store,
  // section and key are not checked.
  if (!rtl::TryStrToInt(page, n) || n < 0 || n > 15) return;
  bindings_.push_back({std::string(store), std::string(page), std::string(section), std::string(key), control});
}

void TConnectIniToForm::Clear() { bindings_.clear(); }

// at() throws std::out_of_range when n is outside the list.
TRWAttribute TConnectIniToForm::GetBinding(int n) const { return bindings_.at(static_cast<size_t>(n)); }

void TConnectIniToForm::Load(TPrfOrigin& plugin) {
  TExtStringList work;
  for (int n = 0; n < static_cast<int>(bindings_.size()); ++n) {
    const TRWAttribute binding = GetBinding(n);
    ReadIniSection(plugin, binding.Store, binding.Page, work, binding.Section);
    // The four other kinds are set only when the key exists, so a missing key leaves them as they
    // were.
    if (work.FindName(binding.Key) >= 0) {
      ApplyCheckBox(TAccess::Read, n, work);
      ApplyRadioButton(TAccess::Read, n, work);
      ApplyRadioGroup(TAccess::Read, n, work);
      ApplyTrackBar(TAccess::Read, n, work);
    }
    // An edit is set even without its key: the empty default cut from its second character on
    // gives an empty text.
    ApplyEdit(TAccess::Read, n, work);
  }
}

void TConnectIniToForm::Save(TPrfOrigin& plugin) {
  TExtStringList work;
  for (int n = 0; n < static_cast<int>(bindings_.size()); ++n) {
    const TRWAttribute binding = GetBinding(n);
    // Cleared for each binding, so every write carries only that binding's key.
    work.Clear();
    ApplyCheckBox(TAccess::Write, n, work);
    ApplyRadioButton(TAccess::Write, n, work);
    ApplyRadioGroup(TAccess::Write, n, work);
    ApplyTrackBar(TAccess::Write, n, work);
    ApplyEdit(TAccess::Write, n, work);
    // A control of no known kind leaves the list empty, and nothing is written for it.
    if (work.Count() > 0) WriteIniSection(plugin, binding.Store, binding.Page, work, binding.Section);
  }
}

void TConnectIniToForm::ApplyCheckBox(TAccess access, int n, TExtStringList& work) {
  const TRWAttribute& binding = bindings_.at(static_cast<size_t>(n));
  ApplyBox<QCheckBox>(binding.Control, access == TAccess::Read, binding.Key, work);
}

void TConnectIniToForm::ApplyRadioButton(TAccess access, int n, TExtStringList& work) {
  const TRWAttribute& binding = bindings_.at(static_cast<size_t>(n));
  ApplyBox<QRadioButton>(binding.Control, access == TAccess::Read, binding.Key, work);
}

void TConnectIniToForm::ApplyRadioGroup(TAccess access, int n, TExtStringList& work) {
  const TRWAttribute& binding = bindings_.at(static_cast<size_t>(n));
  auto* group = dynamic_cast<TRadioGroup*>(binding.Control);
  if (!group) return;
  if (access == TAccess::Read) {
    THandlerOut out(&group->OnClick);
    // Falls back to 0 when the value reads as no integer.
    group->SetItemIndex(work.ReadInteger(binding.Key, 0));
  } else {
    work.WriteInteger(binding.Key, group->ItemIndex());
  }
}

void TConnectIniToForm::ApplyTrackBar(TAccess access, int n, TExtStringList& work) {
  const TRWAttribute& binding = bindings_.at(static_cast<size_t>(n));
  auto* bar = dynamic_cast<QSlider*>(binding.Control);
  if (!bar) return;
  if (access == TAccess::Read) {
    THandlerOut out(OnChangeOf(bar));
    bar->setValue(work.ReadInteger(binding.Key, 0));
  } else {
    work.WriteInteger(binding.Key, bar->value());
  }
}

void TConnectIniToForm::ApplyEdit(TAccess access, int n, TExtStringList& work) {
  const TRWAttribute& binding = bindings_.at(static_cast<size_t>(n));
  auto* edit = dynamic_cast<QLineEdit*>(binding.Control);
  if (!edit) return;
  if (access == TAccess::Read) {
    // Keeps the value from its second character on, dropping the "$" that Save writes ("$abc"
    // gives "abc"), then cuts it to at most 255 bytes at a character boundary.
    const std::string text(CutAtCharBoundary(TKstring::MidFrom(work.ReadString(binding.Key, ""), 2), kMaxTextBytes));
    THandlerOut out(OnChangeOf(edit));
    edit->setText(rtl::ui::ToQString(text));
  } else {
    // The "$" prefix is what the read side strips off; the text is stored as converted by ToCp932.
    work.WriteString(binding.Key, "$" + rtl::ui::ToCp932(edit->text()));
  }
}
