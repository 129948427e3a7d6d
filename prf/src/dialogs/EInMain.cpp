/*
 * Runs the seal register dialog over the list list_ kept by TSealListForm, which holds three
 * entries per seal with the size third. Selecting a row or pressing Enter in the PIN edit goes
 * through ShowSelected, which loads and previews the seal; CheckPin then opens the PIN change,
 * delete and size controls only for a matching PIN. Adding a seal, changing a PIN and deleting a
 * seal change the seal files at once and refresh the grid. The register is written back from
 * hideEvent.
 */
#include "prf/src/dialogs/EInMain.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/desktop/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/AddEInkan.h"
#include "prf/src/dialogs/CodeChange.h"
#include "prf/src/dialogs/SealImage.h"
#include "prf/src/dialogs/SealPin.h"
#include "prf/src/dialogs/SealRegister.h"

using rtl::ui::ToQString;

namespace {

// Row marks passed to SelectRow: kDisabledMark when the grid has no seals left, kSelectedMark
// otherwise.
constexpr uint8_t kDisabledMark = 0;
constexpr uint8_t kSelectedMark = 2;

QPushButton* Button(const char* caption, QWidget* parent, QRect place) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setGeometry(place);
  return button;
}

}  // namespace

TfrmEInMain::TfrmEInMain(const TDAT& dat, QWidget* parent)
    : TSealListForm(dat, parent),
      btnAdd(Button("新 規 登 録", this, {8, 304, 100, 26})),
      btnCodeChange(Button("暗証番号変更", this, {160, 110, 164, 26})),
      btnDelete(Button("削　　 　除", this, {160, 140, 164, 26})),
      btnClose(Button("閉じる", this, {224, 304, 100, 26})) {
  SetName("frmEInMain");
  SetCaption("印鑑管理");
  gbxSize->setTitle(ToQString("初期サイズ"));
  rtl::ui::SetModalResult(btnClose, 2);
  // No button takes Enter as default, which leaves Enter to the PIN edit's key handler.
  for (QPushButton* button : {btnAdd, btnCodeChange, btnDelete, btnClose}) button->setAutoDefault(false);

  rtl::ui::Events(edtSCode).OnKeyPress = [this](QWidget*, std::string& key) { edtSCodeKeyPress(key); };
  rtl::ui::Events(btnAdd).OnClick = [this](QWidget*) { btnAddClick(); };
  rtl::ui::Events(btnCodeChange).OnClick = [this](QWidget*) { btnCodeChangeClick(); };
  rtl::ui::Events(btnDelete).OnClick = [this](QWidget*) { btnDeleteClick(); };
  rtl::ui::Events(updSize).OnExit = [this](QWidget*) { updSizeExit(); };

  LoadRegister(dat_, list_);
  RefreshGrid();
}

std::string TfrmEInMain::SealPathOf(const std::string& line) const { return SealFileOf(dat_, line); }

void TfrmEInMain::RefreshGrid() { TSealListForm::RefreshGrid("（印鑑がありません）"); }

void TfrmEInMain::SLGChange() {
  edtSCode->clear();
  // PinOf reads the edit just emptied, so a new selection starts closed until its PIN is typed.
  ShowSelected(PinOf(edtSCode->Text()));
  FocusPin();
}

void TfrmEInMain::edtSCodeKeyPress(std::string& key) {
  if (key != "\r") return;
  // Emptying the key swallows Enter once it has been acted on.
  key.clear();
  ShowSelected(PinOf(edtSCode->Text()));
}

void TfrmEInMain::ShowSelected(int32_t pin) {
  try {
    LoadSelected(pin);
  } catch (...) {
    Preview();
    CheckPin();
    throw;
  }
  Preview();
  CheckPin();
}

void TfrmEInMain::CheckPin() {
  const int seal = SelectedSeal();
  // The PIN label and edit stay usable while any seal is shown, even when none is selected.
  lblSCode->setEnabled(SealCountShown() > 0);
  edtSCode->setEnabled(SealCountShown() > 0);
  // Closed when nothing is selected; otherwise the stored code of the selected seal's file must
  // match the typed PIN.
  const bool open = seal >= 0 && IsSealCode(StoredSealCode(dat_, SealFileLine(list_, seal)), PinOf(edtSCode->Text()));
  for (QWidget* control : {static_cast<QWidget*>(lblSize), static_cast<QWidget*>(lblSizeUnit),
                           static_cast<QWidget*>(btnCodeChange), static_cast<QWidget*>(btnDelete)})
    control->setEnabled(open);
  updSize->SetEnabled(open);
  QPalette palette = gbxSize->palette();
  palette.setColor(QPalette::WindowText, rtl::ui::ToQColor(open ? rtl::ui::clBlack : rtl::ui::TColor{0x808080}));
  gbxSize->setPalette(palette);
}

void TfrmEInMain::btnAddClick() {
  TfrmAddEInkan form(dat_, list_, this);
  form.gbxSize->hide();
  if (form.ShowModal() != 1) return;
  TSealBitmap bitmap;
  bitmap.LoadFromFile(form.BitmapPath);
  AddSeal(dat_, list_, form.Name, form.FileName, form.PIN, form.Size, bitmap);
  RefreshGrid();
  // Selects the last seal: with three entries per seal, a list of 6 entries gives (6 + 2) / 3 =
  // row 2.
  SelectRow((list_.Count() + 2) / 3, kSelectedMark);
}

void TfrmEInMain::btnCodeChangeClick() {
  const int seal = SelectedSeal();
  if (seal < 0) return;
  TfrmCodeChange form(this);
  if (form.ShowModal() != 1) return;
  ChangeSealPin(dat_, list_, seal, form.NewCode);
  // The edit is emptied so the seal shows as closed again until its new PIN is typed.
  edtSCode->clear();
  ShowSelected(PinOf(edtSCode->Text()));
}

void TfrmEInMain::btnDeleteClick() {
  const int seal = SelectedSeal();
  if (seal < 0) return;
  if (rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Confirmation, "",
                                   "選択されている印鑑を削除します。\n\rよろしいですか?",
                                   rtl::desktop::mbOK | rtl::desktop::mbCancel) != rtl::desktop::mrOk)
    return;
  DeleteSeal(dat_, list_, seal);
  RefreshGrid();
  // Row 1 holds seal 0, so deleting seal 2 selects row 2, the seal before it, and deleting seal 0
  // selects row 1.
  SelectRow(std::max(1, seal), SealCountShown() == 0 ? kDisabledMark : kSelectedMark);
  CheckPin();
}

void TfrmEInMain::updSizeExit() {
  const int seal = SelectedSeal();
  // The size is the third entry of a seal's group: seal 1 writes entry 5.
  if (seal >= 0) list_.Put(seal * 3 + 2, std::to_string(updSize->IntPos()));
}

void TfrmEInMain::FormHide() { SaveRegister(dat_, list_); }

void TfrmEInMain::hideEvent(QHideEvent* event) {
  TSealListForm::hideEvent(event);
  rtl::ui::RunHandler([this] { FormHide(); });
}
