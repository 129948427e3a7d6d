/*
 * Runs the seal chooser "簡易電子認証". It preloads the register with the file entries turned into full
 * seal paths and adds the caller's choice when the register does not hold it. On OK it hands back
 * Name, FileName and PassCode only when the typed PIN matches the chosen seal's stored code.
 * FormShow fills the grid and selects a row, SLGChange and Enter in the PIN edit preview a seal,
 * and btnOKClick checks the PIN.
 */
#include "prf/src/dialogs/EInkanPrp.h"

#include <QGroupBox>
#include <QPushButton>

#include "lib/controls/ExtGrid2.h"
#include "lib/foundation/FileUtils.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/Path.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/SealPin.h"
#include "prf/src/dialogs/SealRegister.h"

using rtl::ui::ToQString;

namespace {

constexpr int kLinesPerSeal = 3;
constexpr uint8_t kSelectedMark = 2;

QPushButton* Button(const char* caption, QWidget* parent, int left) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setGeometry(left, 304, 78, 26);
  return button;
}

// The stored code of the seal file at path, read through the register's
// reader when path is the file a register line names.
std::optional<std::string> StoredCodeOf(const TDAT& dat, const std::string& path) {
  const std::string name = rtl::ExtractFileName(path);
  // An empty path, or a path other than the register's path for its own file name, has no stored
  // code.
  if (path.empty() || SealFileOf(dat, name) != path) return std::nullopt;
  return StoredSealCode(dat, name);
}

}  // namespace

TfrmEInkanPrp::TfrmEInkanPrp(const TDAT& dat, QWidget* parent)
    : TSealListForm(dat, parent),
      btnOK(Button("OK", this, 164)),
      btnCancel(Button("ｷｬﾝｾﾙ", this, 246)),
      btnClear(Button("クリア", this, 8)) {
  SetName("frmEInkanPrp");
  SetCaption("簡易電子認証");
  gbxSize->setTitle(ToQString("サイズ"));
  rtl::ui::SetModalResult(btnOK, 1);
  rtl::ui::SetModalResult(btnCancel, 2);
  rtl::ui::SetModalResult(btnClear, 4);
  // None of the three buttons becomes default on focus, so Enter reaches the PIN edit's handler.
  for (QPushButton* button : {btnOK, btnCancel, btnClear}) button->setAutoDefault(false);

  LoadRegister(dat_, list_);
  // List entries 1, 4, 7 and so on hold file names; each becomes the full seal path that FormShow
  // and btnOKClick compare against.
  for (int i = 1; i < list_.Count(); i += kLinesPerSeal) list_.Put(i, SealFileOf(dat_, list_[i]));

  rtl::ui::Events(edtSCode).OnKeyPress = [this](QWidget*, std::string& key) { edtSCodeKeyPress(key); };
  rtl::ui::Events(btnOK).OnClick = [this](QWidget*) { btnOKClick(); };
  OnShow = [this](QWidget*) { FormShow(); };
}

void TfrmEInkanPrp::RefreshGrid() { TSealListForm::RefreshGrid("印鑑がありません。"); }

// Names compare without regard to case; only name lines are looked at.
void TfrmEInkanPrp::FormShow() {
  // Cleared during the fill so that SLGChange does not empty the PIN edit that receives the
  // caller's PassCode.
  shown_ = false;
  int index = -1;
  for (int i = 0; i + 1 < list_.Count() && index < 0; i += kLinesPerSeal)
    if (rtl::SameText(list_[i], Name)) index = i;
  // A name match counts only when its seal file has the same contents as the caller's file.
  bool same = index >= 0 && SameFileContents(list_[index + 1], FileName, false);
  // A caller's file that the register does not match is appended as a new seal with the initial
  // height, and index becomes its name entry.
  if (!FileName.empty() && !same) {
    index = list_.Count();
    list_.Add(Name);
    list_.Add(FileName);
    list_.Add(std::to_string(kInitialSealHeight));
    same = SameFileContents(FileName, FileName, false);
  }
  // A PassCode of 0 shows as an empty edit.
  edtSCode->SetText(PassCode == 0 ? std::string() : std::to_string(PassCode));
  RefreshGrid();
  // index is a name entry, so (index + 3) / 3 gives the 1-based row: entry 6 is row 3; without a
  // match, row 1 is selected.
  if (SealCountShown() > 0) SelectRow(same ? (index + 3) / 3 : 1, kSelectedMark);
  // OK needs at least one seal to choose.
  btnOK->setEnabled(SealCountShown() > 0);
  shown_ = true;
}

void TfrmEInkanPrp::SLGChange() {
  if (shown_) edtSCode->clear();
  ShowSelected(PinOf(edtSCode->Text()));
  FocusPin();
}

void TfrmEInkanPrp::edtSCodeKeyPress(std::string& key) {
  if (key != "\r") return;
  key.clear();
  ShowSelected(PinOf(edtSCode->Text()));
}

void TfrmEInkanPrp::ShowSelected(int32_t pin) {
  try {
    LoadSelected(pin);
  } catch (...) {
    Preview();
    throw;
  }
  Preview();
}

// A PIN that does not open the chosen seal's file would print that seal as
// an error: it is refused, and the dialog stays.
void TfrmEInkanPrp::btnOKClick() {
  const int seal = SelectedSeal();
  if (seal < 0) return;
  const int32_t pin = PinOf(edtSCode->Text());
  const std::string& path = list_[seal * kLinesPerSeal + 1];
  if (!IsSealCode(StoredCodeOf(dat_, path), pin)) {
    // Resets OK's result 1 so the dialog stays open.
    SetModalResult(0);
    rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "", "暗証番号が違います。", rtl::desktop::mbOK);
    FocusPin();
    return;
  }
  // Only a matching PIN gets this far, so the chooser's outputs change only on a successful OK.
  Name = list_[seal * kLinesPerSeal];
  FileName = path;
  PassCode = pin;
}
