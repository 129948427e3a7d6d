/*
 * A dialog for registering a new entry from a BMP file. The folder tree picks a folder, and
 * ShowFolder lists its *.bmp files. Choosing one runs FLBChange, which loads and previews the
 * bitmap, fills the file-name edit and enables the entry fields. OK is enabled only by UpdateOK,
 * and btnOKClick copies the entries into the public result fields. FormCloseQuery then refuses to
 * close on an OK when the name or file name is already in the register list passed to the
 * constructor.
 */
#include "prf/src/dialogs/AddEInkan.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "lib/controls/MovEdit.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/FileSystem.h"
#include "platform/rtl/Encoding.h"
#include "platform/rtl/StrUtils.h"
#include "lib/controls/FolderViewLT.h"
#include "lib/controls/FormControl.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "prf/src/dialogs/SealPreview.h"
#include "prf/src/dialogs/SealRegister.h"

using rtl::ui::ToQString;

namespace {

// Besides these characters, IsFileNameChar also refuses control bytes and DEL.
constexpr std::string_view kFileNameRefused = "\\/:,;*?\"<>|";
constexpr int kMaxNameBytes = 20;
// Each register entry takes three lines: the name first, then the file name with ".inb".
constexpr int kLinesPerSeal = 3;
// This is the left edge of the right-hand column; the tree fills the space left of it.
constexpr int kRight = 194;

bool IsFileNameChar(std::string_view ch) {
  // A multi-byte character is always accepted; only single bytes are checked.
  if (ch.size() != 1) return true;
  const auto c = static_cast<unsigned char>(ch[0]);
  return c >= 0x20 && c != 0x7F && kFileNameRefused.find(ch[0]) == std::string_view::npos;
}

QLabel* Label(const char* caption, QWidget* parent, int top) {
  auto* label = new QLabel(ToQString(caption), parent);
  // Three pixels below the row top, so the 18-pixel label lines up with the 22-pixel edit of the
  // same row.
  label->setGeometry(kRight, top + 3, 88, 18);
  return label;
}

void CursorToEnd(QLineEdit& edit) { edit.setCursorPosition(static_cast<int>(edit.text().size())); }

}  // namespace

// Each whole character is followed by a space, trailing one included; for example, "ab" gives "a b
// ".
std::string SpaceOutChars(std::string_view chars) {
  std::string spaced;
  for (size_t i = 0; i < chars.size();) {
    const size_t length = rtl::CharLenAt(chars, i);
    spaced.append(chars.substr(i, length)).push_back(' ');
    i += length;
  }
  return spaced;
}

// The name is walked character by character, and true is returned only when something was dropped;
// for example, "a*b" becomes "ab". The message is shown only in that case.
bool CheckFileNameChar(std::string& name) {
  std::string kept;
  for (size_t i = 0; i < name.size();) {
    const std::string_view ch = std::string_view(name).substr(i, rtl::CharLenAt(name, i));
    if (IsFileNameChar(ch)) kept.append(ch);
    i += ch.size();
  }
  if (kept.size() == name.size()) return false;
  name = kept;
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "",
                               "ファイル名には次の文字は使えません。\r\n\r\n" + SpaceOutChars(kFileNameRefused),
                               rtl::desktop::mbOK);
  return true;
}

TRegisterClash FindRegisterClash(const rtl::TStringList& list, const std::string& name, const std::string& fileName) {
  TRegisterClash clash;
  // The i + 1 bound skips a last entry that lacks its file line.
  for (int i = 0; i + 1 < list.Count(); i += kLinesPerSeal) {
    clash.Name = clash.Name || list[i] == name;
    // The stored file line carries ".inb", while the entered file name does not.
    clash.File = clash.File || rtl::SameText(list[i + 1], fileName + ".inb");
  }
  return clash;
}

TfrmAddEInkan::TfrmAddEInkan(const TDAT& dat, const rtl::TStringList& list, QWidget* parent)
    : rtl::ui::TForm(parent),
      FVLT(new TFolderViewLT(this)),
      pnlPrv(new QFrame(this)),
      imgPreview(new TImage(pnlPrv)),
      FLB(new QListWidget(this)),
      lblNoFile(new QLabel(ToQString("(ファイルがありません)"), this)),
      lblName(Label("氏名", this, 308)),
      edtName(new TMovEdit(this)),
      lblFileName(Label("ファイル名", this, 336)),
      edtFileName(new TMovEdit(this)),
      lblSCode1(Label("暗証番号", this, 364)),
      edtSCode1(new TPinEdit(this)),
      lblSCode2(Label("暗証番号確認用", this, 392)),
      edtSCode2(new TPinEdit(this)),
      gbxSize(new QGroupBox(ToQString("初期サイズ"), this)),
      lblSize(new QLabel(ToQString("高さ"), gbxSize)),
      updSize(new TUpDownEdit(gbxSize)),
      lblSizeUnit(new QLabel(ToQString("×0.1mm"), gbxSize)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(ToQString("ｷｬﾝｾﾙ"), this)),
      list_(list) {
  SetName("frmAddEInkan");
  SetCaption("新規登録");
  resize(386, 526);
  FormControl = new TFormControl(this);

  FVLT->setGeometry(8, 8, kRight - 16, 510);
  pnlPrv->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnlPrv->setGeometry(kRight + 20, 8, 144, 144);
  imgPreview->setGeometry(2, 2, 140, 140);
  FLB->setGeometry(kRight, 160, 184, 140);
  lblNoFile->setGeometry(FLB->geometry());
  lblNoFile->setAlignment(Qt::AlignCenter);
  lblNoFile->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The rows start at 308 and step by 28, matching the tops given to Label in the initializer
  // list.
  int top = 308;
  for (QLineEdit* edit : std::initializer_list<QLineEdit*>{edtName, edtFileName, edtSCode1, edtSCode2}) {
    edit->setGeometry(kRight + 88, top, 96, 22);
    top += 28;
  }
  edtName->SetMaxLength(kMaxNameBytes);
  edtName->SetImeMode(rtl::ui::TImeMode::imOpen);

  gbxSize->setGeometry(kRight, 420, 184, 50);
  lblSize->setGeometry(10, 22, 30, 18);
  updSize->setGeometry(40, 20, 65, 22);
  updSize->SetDecimal(0);
  updSize->SetMin(1);
  updSize->SetMax(1000);
  updSize->SetStep(1);
  updSize->SetPosition(kInitialSealHeight);
  lblSizeUnit->setGeometry(110, 22, 60, 18);

  btnOK->setGeometry(222, 490, 75, 26);
  btnCancel->setGeometry(303, 490, 75, 26);
  // Results 1 and 2 mark OK and Cancel; FormCloseQuery checks only for 1.
  rtl::ui::SetModalResult(btnOK, 1);
  rtl::ui::SetModalResult(btnCancel, 2);
  btnOK->setDefault(true);

  QObject::connect(FLB, &QListWidget::itemSelectionChanged, this, [this] { rtl::ui::RunHandler([this] { FLBChange(); }); });
  rtl::ui::Events(edtName).OnChange = [this](QWidget*) { edtNameChange(); };
  rtl::ui::Events(edtFileName).OnChange = [this](QWidget*) { edtFileNameChange(); };
  rtl::ui::Events(edtSCode1).OnChange = [this](QWidget*) { edtSCode1Change(); };
  rtl::ui::Events(edtSCode2).OnChange = [this](QWidget*) { UpdateOK(); };
  rtl::ui::Events(btnOK).OnClick = [this](QWidget*) { btnOKClick(); };
  OnCloseQuery = [this](QWidget*, bool& canClose) { FormCloseQuery(canClose); };

  ShowFolder(dat.HostFolder);
  FVLT->SetPath(dat.HostFolder);
  // The handler is assigned after the initial SetPath, so that call cannot reach FVLTChangePath.
  FVLT->OnChangePath = [this](QWidget*, const std::string& path) { FVLTChangePath(path); };
  // With nothing selected yet, this clears the entries and disables them.
  FLBChange();
  FormControl->Loaded();
}

// The folder is joined directly with the pattern and with file names, so it is expected to end
// with a separator.
void TfrmAddEInkan::ShowFolder(const std::string& folder) {
  folder_ = folder;
  // Clearing fires no selection handler; callers run FLBChange themselves.
  const QSignalBlocker blocker(FLB);
  FLB->clear();
  rtl::TSearchRec rec;
  for (int found = rtl::FindFirst(folder + "*.bmp", rtl::faReadOnly | rtl::faArchive, rec); found == rtl::kNoError;
       found = rtl::FindNext(rec)) {
    auto* item = new QListWidgetItem(ToQString(rec.Name), FLB);
    // The raw name bytes are stored so that ChosenFile returns them without a round trip through
    // QString.
    item->setData(Qt::UserRole, QByteArray::fromStdString(rec.Name));
  }
  rtl::FindClose(rec);
  lblNoFile->setVisible(FLB->count() == 0);
}

void TfrmAddEInkan::FVLTChangePath(const std::string& path) {
  // A selection that is not a folder puts the tree back on the listed folder and leaves the list
  // as it is.
  if (FVLT->IsNonFolderSelection()) {
    FVLT->SetPath(folder_);
    return;
  }
  ShowFolder(path);
  FLBChange();
}

std::string TfrmAddEInkan::ChosenFile() const {
  const QList<QListWidgetItem*> chosen = FLB->selectedItems();
  return chosen.isEmpty() ? std::string() : chosen.front()->data(Qt::UserRole).toByteArray().toStdString();
}

void TfrmAddEInkan::FLBChange() {
  const std::string file = ChosenFile();
  bitmap_ = TSealBitmap();
  FillWhite(*imgPreview);
  if (!file.empty()) {
    // When loading fails, the selection is cleared and FLBChange runs again, so the entries return
    // to the empty state before the error goes on to the caller.
    try {
      bitmap_.LoadFromFile(folder_ + file);
    } catch (...) {
      const QSignalBlocker blocker(FLB);
      FLB->clearSelection();
      FLBChange();
      throw;
    }
    Preview();
  }
  // This is read again because Preview may have cleared the selection for an oversized bitmap.
  const std::string chosen = ChosenFile();
  // Every change of file clears both PIN edits, so the PIN must be entered again.
  edtSCode1->clear();
  edtSCode2->clear();
  EnableEntries(!chosen.empty());
  // The last four bytes, ".bmp", are removed; for example, "abc.bmp" gives "abc".
  edtFileName->SetText(chosen.empty() ? std::string() : chosen.substr(0, chosen.size() - 4));
  UpdateOK();
}

void TfrmAddEInkan::Preview() {
  // An oversized bitmap is discarded and the selection is cleared with signals blocked, so
  // FLBChange goes on as if nothing were chosen.
  if (bitmap_.Width() > kMaxSealSide || bitmap_.Height() > kMaxSealSide) {
    rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "",
                                 "印鑑として登録できるBMPのサイズは縦横500ピクセルまでです。", rtl::desktop::mbOK);
    bitmap_ = TSealBitmap();
    const QSignalBlocker blocker(FLB);
    FLB->clearSelection();
    FillWhite(*imgPreview);
    return;
  }
  auto picture = std::make_shared<TBitmap>();
  picture->Pixels = bitmap_.Pixels();
  FillWhite(*imgPreview);
  const rtl::gfx::Size image{imgPreview->width(), imgPreview->height()};
  // The drawing rectangle comes from PreviewRect, given the preview's size and the bitmap's size.
  DrawPictureIn(*imgPreview, picture, PreviewRect(image, {bitmap_.Width(), bitmap_.Height()}));
}

void TfrmAddEInkan::EnableEntries(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{lblName, edtName, lblFileName, edtFileName, lblSCode1,
                                                          edtSCode1, lblSCode2, edtSCode2, lblSize, lblSizeUnit})
    control->setEnabled(enabled);
  updSize->SetEnabled(enabled);
  // The group box itself stays enabled; only its caption colour switches between black and grey to
  // match its children.
  QPalette palette = gbxSize->palette();
  palette.setColor(QPalette::WindowText, rtl::ui::ToQColor(enabled ? rtl::ui::clBlack : rtl::ui::TColor{0x808080}));
  gbxSize->setPalette(palette);
}

// A display name is one register line: line breaks a paste brings are dropped.
void TfrmAddEInkan::edtNameChange() {
  std::string name = edtName->Text();
  if (name.find_first_of("\r\n") != std::string::npos) {
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
    edtName->SetText(name);
    CursorToEnd(*edtName);
  }
  UpdateOK();
}

void TfrmAddEInkan::edtFileNameChange() {
  std::string name = edtFileName->Text();
  // If rewriting the text fires this handler again, the cleaned name passes through unchanged.
  if (CheckFileNameChar(name)) {
    edtFileName->SetText(name);
    CursorToEnd(*edtFileName);
  }
  UpdateOK();
}

void TfrmAddEInkan::edtSCode1Change() {
  // Changing the first PIN empties the confirmation, so the two must be typed to match again.
  edtSCode2->clear();
  UpdateOK();
}

void TfrmAddEInkan::UpdateOK() {
  const std::string pin = edtSCode1->Text();
  // OK needs a non-empty PIN equal to its confirmation, a name and a file name.
  btnOK->setEnabled(!pin.empty() && pin == edtSCode2->Text() && !edtName->Text().empty() &&
                    !edtFileName->Text().empty());
}

void TfrmAddEInkan::btnOKClick() {
  // The height spinner counts only while its group is visible; otherwise the initial height is
  // used.
  Size = gbxSize->isVisibleTo(this) ? updSize->IntPos() : kInitialSealHeight;
  PIN = PinOf(edtSCode1->Text());
  Name = edtName->Text();
  FileName = edtFileName->Text();
  // FormCloseQuery checks the Name and FileName stored here against the register list.
  BitmapPath = folder_ + ChosenFile();
}

void TfrmAddEInkan::FormCloseQuery(bool& canClose) {
  // Only closing through OK is checked, so Cancel always closes.
  if (ModalResult() != 1) return;
  const TRegisterClash clash = FindRegisterClash(list_, Name, FileName);
  if (!clash.Name && !clash.File) return;
  canClose = false;
  std::string text;
  if (clash.Name) text += "同一の氏名で既に登録されています。\n\r";
  if (clash.File) text += "同一のファイル名で既に登録されています。\n\r";
  text += "該当項目を変更して登録してください。";
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "", text, rtl::desktop::mbOK);
  if (clash.File) edtFileName->setFocus();
  // The name edit takes focus last, so it wins when both clash.
  if (clash.Name) edtName->setFocus();
}
