// The add dialog "新規登録": a bitmap file chosen in a folder, and the
// display name, file name and PIN (typed twice) of the new seal. OK closes
// only when neither the name nor the file name is registered already.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/StringList.h"
#include "platform/ui/Form.h"
#include "prf/src/dialogs/SealFolders.h"
#include "prf/src/dialogs/SealImage.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TFolderViewLT;
class TFormControl;
class TImage;
class TMovEdit;
class TPinEdit;
class TUpDownEdit;

// The characters a file name may not hold, each followed by a blank.
std::string SpaceOutChars(std::string_view chars);
// Removes from name, character by character (code page 932), each of the
// eleven characters \ / : , ; * ? " < > | and every control character, and
// says once which characters a file name may not hold when it removed any.
// Returns whether it did.
bool CheckFileNameChar(std::string& name);

// What of a new seal the register holds already: the display name (exactly)
// and the file name with ".inb" (without regard to case).
struct TRegisterClash {
  bool Name = false;
  bool File = false;
};
TRegisterClash FindRegisterClash(const rtl::TStringList& list, const std::string& name, const std::string& fileName);

class TfrmAddEInkan : public rtl::ui::TForm {
public:
  // For one modal run over the register's lines (read for the clash
  // check), the folder tree and the file list at the host folder of dat.
  TfrmAddEInkan(const TDAT& dat, const rtl::TStringList& list, QWidget* parent = nullptr);

  // Set by OK: the display name, the file name without extension, the PIN,
  // the height in 0.1 mm and the chosen bitmap file (full path).
  std::string Name;
  std::string FileName;
  int32_t PIN = 0;
  int Size = 0;
  std::string BitmapPath;

  // Keeps the client size fixed and the window position in the registry.
  TFormControl* FormControl = nullptr;
  TFolderViewLT* FVLT;  // starts at the host folder
  QFrame* pnlPrv;
  TImage* imgPreview;
  QListWidget* FLB;  // the folder's bitmap files
  QLabel* lblNoFile;  // "(ファイルがありません)" over an empty list
  QLabel* lblName;
  TMovEdit* edtName;
  QLabel* lblFileName;
  TMovEdit* edtFileName;
  QLabel* lblSCode1;
  TPinEdit* edtSCode1;
  QLabel* lblSCode2;
  TPinEdit* edtSCode2;
  QGroupBox* gbxSize;  // "初期サイズ"
  QLabel* lblSize;
  TUpDownEdit* updSize;
  QLabel* lblSizeUnit;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  // The folder the file list shows (Windows form, trailing "\").
  const std::string& Folder() const { return folder_; }
  // The file list shows the folder's bitmap files, none selected.
  void ShowFolder(const std::string& folder);

private:
  // A choice that is no folder goes back to the file list's folder.
  void FVLTChangePath(const std::string& path);
  void FLBChange();
  // The chosen bitmap in the preview; one larger than a seal is refused.
  void Preview();
  void edtNameChange();
  void edtFileNameChange();
  void edtSCode1Change();
  void UpdateOK();
  void btnOKClick();
  void FormCloseQuery(bool& canClose);
  // The entry fields open or closed together.
  void EnableEntries(bool enabled);
  std::string ChosenFile() const;

  const rtl::TStringList& list_;
  std::string folder_;
  TSealBitmap bitmap_;
};
