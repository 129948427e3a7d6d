/*
 * The seal list form: a grid of the registered seals' names, a preview box, a PIN edit with a
 * mismatch warning, and the seal's height. list_ holds three lines per seal, and grid row r shows
 * seal r - 1. RefreshGrid fills the grid and selects its first row. LoadSelected opens the
 * selected seal's picture with a PIN and shows its stored height. Preview then draws that picture
 * into the box, which stays white when there is no picture.
 */
#include "prf/src/dialogs/SealListForm.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "lib/controls/CellSizeControl.h"
#include "lib/controls/ExtGrid2.h"
#include "lib/controls/SelGrid.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/files/Path.h"
#include "platform/image/Picture.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "lib/controls/FormControl.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/SealPin.h"
#include "prf/src/dialogs/SealPreview.h"
#include "prf/src/dialogs/SealRegister.h"

using rtl::ui::ToQString;

namespace {

// The lines of seal i are list_[3i] (its name), list_[3i + 1] (its file line) and list_[3i + 2]
// (its height).
constexpr int kLinesPerSeal = 3;
constexpr uint8_t kDisabledMark = 0;
// Any mark other than this one is set explicitly on the row after it becomes current.
constexpr uint8_t kSelectedMark = 2;

void SetUpNameGrid(TExtGrid2& grid) {
  grid.SetColCount(2);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  grid.SetRowCount(2);
  // With editing removed, the names are read-only.
  grid.SetOptions(grid.Options() - TGridOptions{goEditing, goAlwaysShowEditor});
  grid.SetScrollBars(ssVertical);
}

}  // namespace

TSealListForm::TSealListForm(const TDAT& dat, QWidget* parent)
    : rtl::ui::TForm(parent),
      pnlPrv(new QFrame(this)),
      ImgEInkanPrv(new TImage(pnlPrv)),
      lblSCode(new QLabel(ToQString("暗証番号"), this)),
      edtSCode(new TPinEdit(this)),
      lblPinMismatch(new QLabel(ToQString("暗証番号が違います。"), this)),
      gbxSize(new QGroupBox(this)),
      lblSize(new QLabel(ToQString("高さ"), gbxSize)),
      updSize(new TUpDownEdit(gbxSize)),
      lblSizeUnit(new QLabel(ToQString("×0.1mm"), gbxSize)),
      grdName(new TExtGrid2(this)),
      SLG(new TSelGrid(this)),
      CSC(new TCellSizeControl(this)),
      dat_(dat) {
  resize(332, 336);
  FormControl = new TFormControl(this);

  pnlPrv->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnlPrv->setGeometry(8, 8, 144, 144);
  ImgEInkanPrv->setGeometry(2, 2, 140, 140);

  lblSCode->setGeometry(160, 8, 164, 18);
  edtSCode->setGeometry(160, 26, 100, 22);
  lblSCode->setBuddy(edtSCode);
  lblPinMismatch->setObjectName("lblPinMismatch");
  lblPinMismatch->setGeometry(8, 153, 160, 18);
  QPalette warning = lblPinMismatch->palette();
  warning.setColor(QPalette::WindowText, rtl::ui::ToQColor(rtl::ui::clRed));
  lblPinMismatch->setPalette(warning);
  lblPinMismatch->hide();
  // A PIN being typed has not been tried yet.
  QObject::connect(edtSCode, &QLineEdit::textChanged, lblPinMismatch, &QWidget::hide);

  gbxSize->setGeometry(160, 58, 164, 50);
  lblSize->setGeometry(10, 22, 30, 18);
  updSize->setGeometry(40, 20, 65, 22);
  // Whole numbers from 1 to 1000 in units of 0.1 mm, that is 0.1 to 100 mm.
  updSize->SetDecimal(0);
  updSize->SetMin(1);
  updSize->SetMax(1000);
  updSize->SetStep(1);
  updSize->SetPosition(kInitialSealHeight);
  lblSizeUnit->setGeometry(110, 22, 50, 18);

  grdName->setGeometry(8, 172, 316, 124);
  SetUpNameGrid(*grdName);
  CSC->SetStringGrid(grdName);
  CSC->SetEachColChars({"6", "20"});
  CSC->SetFixedColStrings({"NO.", "氏　　　名"});
  CSC->Loaded();
  SLG->SetStringGrid(grdName);
  SLG->SetMarkerType(TMarkerType::mtGraphic);
  SLG->SetSelectionMode(TSelectionMode::smSingle);
  SLG->SetAutoNumber(true);
  SLG->SetLineSpacing(2);
  SLG->IgnoreDisabled = true;
  SLG->SetAllowEdit(false);
  SLG->OnDrawCell = [this](QWidget*, int, int ARow, const rtl::gfx::Rect&, TGridDrawState) {
    if (ARow == 0) SLG->HAlign = 1;  // the header centred
  };
  SLG->Loaded();
  SLG->OnChange = [this](QObject*) { rtl::ui::RunHandler([this] { SLGChange(); }); };
  FormControl->Loaded();
}

void TSealListForm::RefreshGrid(const std::string& placeholder) {
  const int count = SealCountShown();
  // There is always one data row. With no seals the count is 2, row 1 shows the placeholder, and
  // the grid is disabled. With 2 seals the count is 3.
  grdName->SetRowCount(1 + std::max(1, count));
  for (int row = 1; row < grdName->RowCount(); ++row) grdName->SetCells(0, row, "");
  // With seals present, the first name overwrites the placeholder.
  grdName->SetCells(1, 1, placeholder);
  for (int i = 0; i < count; ++i) grdName->SetCells(1, i + 1, list_[i * kLinesPerSeal]);
  grdName->setEnabled(count > 0);
  // With no seals, the row gets the disabled mark.
  SelectRow(1, count == 0 ? kDisabledMark : kSelectedMark);
}

// Every data row gets a mark, so that each shows its number.
void TSealListForm::SelectRow(int row, uint8_t mark) {
  grdName->SetRow(row);
  SLG->BeginUpdate();
  SLG->SelectCurrentOnly();
  if (mark != kSelectedMark) SLG->SetRowMark(row, mark);
  SLG->EndUpdate();
}

int TSealListForm::SealCountShown() const { return list_.Count() / kLinesPerSeal; }

int TSealListForm::SelectedSeal() const {
  const int seal = grdName->Row() - 1;
  // The header row and a placeholder row both give -1.
  return seal >= 0 && seal < SealCountShown() ? seal : -1;
}

void TSealListForm::LoadSelected(int32_t pin) {
  const int seal = SelectedSeal();
  // The old picture is dropped first, so a failing open leaves no picture of an earlier seal.
  picture_.reset();
  if (seal < 0) return;
  const std::string& line = list_[seal * kLinesPerSeal + 1];
  const std::string path = SealPathOf(line);
  // An unusable line is reported with the path it would have below the seal folder.
  if (path.empty()) rtl::image::PictureError("Cannot open the picture", rtl::ToLinuxPath(dat_.SealFolder + line));
  std::shared_ptr<TGraphic> picture = OpenSealPicture(pin, path);
  // The height and the picture are set only after the open has succeeded.
  updSize->SetPosition(rtl::StrToInt(list_[seal * kLinesPerSeal + 2]));
  picture_ = std::move(picture);
}

void TSealListForm::Preview() {
  FillWhite(*ImgEInkanPrv);
  // The warning shows only when a seal and a picture exist, a PIN has been typed, and
  // SealPictureOpens reports false.
  lblPinMismatch->setVisible(SealCountShown() > 0 && picture_ && !edtSCode->text().isEmpty() &&
                             !SealPictureOpens(*picture_));
  // With no seal or no picture, the box stays white.
  if (SealCountShown() == 0 || !picture_) return;
  const rtl::gfx::Size image{ImgEInkanPrv->width(), ImgEInkanPrv->height()};
  // PreviewRect places the picture's size within the box's size.
  DrawPictureIn(*ImgEInkanPrv, picture_, PreviewRect(image, SealPictureSize(*picture_)));
}

void TSealListForm::FocusPin() {
  // The focus is not moved while the grid reports KeyActing.
  if (grdName->KeyActing()) return;
  // isVisibleTo(this) lets the edit take the focus before the form itself is shown.
  if (edtSCode->isEnabled() && edtSCode->isVisibleTo(this)) edtSCode->setFocus();
}
