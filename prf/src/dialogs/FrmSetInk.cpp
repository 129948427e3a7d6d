/*
 * Edits one seal-column section of a page's settings: LoadSettings reads the section into
 * Settings, ApplySettings sets the controls from it, and SaveSettings writes PanelValues back. The
 * panel has a print switch, a slider for the column count, a size choice, the title edits of each
 * column and an electronic-seal part. LayOut places everything from the title length and the lines
 * shown, so ApplySettings and UpdateControls call it again after each change of those. The
 * applying_ flag keeps the controls' handlers quiet while ApplySettings sets them. The plug-in,
 * store and page kept by LoadSettings are needed by SaveSettings, which asserts that a load came
 * first.
 */
#include "prf/src/dialogs/FrmSetInk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "lib/controls/FocusMoves.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/RadioGroup.h"
#include "lib/foundation/ExtString.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Events.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Text.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/dialogs/EInkan.h"
#include "prf/src/dialogs/Image.h"
#include "prf/src/dialogs/PanelTools.h"

namespace gfx = rtl::gfx;
using rtl::ui::ToQString;

namespace {

// Sizes of the form as designed, and as set when the second title line is hidden.
constexpr int kColumnHeight = 125, kShortColumnHeight = 80;
constexpr int kThirdLineTop = 80, kShortThirdLineTop = 50;
constexpr int kImageTop = 57, kShortImageTop = 35;
constexpr int kImageHeight = 68, kShortImageHeight = 45;
// Tops of the first two title lines; the third line's top depends on whether the columns are
// short.
constexpr int kLineTops[] = {8, 30};
constexpr int kEditHeight = 18;
constexpr int kDefaultMaxLength = 14;
// Title lines longer than this are no seal column's: the default is taken.
constexpr int kMaxTitleLength = 40;
constexpr int kGroupTop = 8, kGroupLeft = 5;
constexpr int kCaptionHeight = 16;
constexpr int kEInkanHeight = 55;
constexpr int kColumnsTop = 62;
constexpr int kCountWidth = 200, kChoiceHeight = 56;

// A title value: "$" and the three lines, each in double quotes with inner
// double quotes doubled, joined by ", ".
std::string Quoted(const std::string& line) {
  // For example, the line a"b becomes "a""b".
  std::string quoted = "\"";
  for (char c : line) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Reverses the format PanelValues writes: NextQuoted gives the three quoted lines in order, and a
// line that is missing is whatever NextQuoted returns then.
std::array<std::string, 3> ReadTitle(const std::string& value) {
  TKstring tokens;
  tokens.SetText(TKstring::MidFrom(value, 2));
  std::array<std::string, 3> lines;
  for (std::string& line : lines) line = tokens.NextQuoted();
  return lines;
}

// The label is sized to its text here; LayOut places it later.
QLabel* Note(const char* text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->adjustSize();
  return label;
}

}  // namespace

// Built once on the first call and shared by every caller that takes the default key names.
const TInkanKeyNames& InkanAttributeKeys() {
  static const TInkanKeyNames keys{"Inkan Attribute", "InkOnVisible", "InkOn", "InkNum", "EdtVisible", "MaxLength",
                               "SizeVisible",     "Size",         "InkanTitle", "EInkVisible", "EInkOn", "ConnectMode"};
  return keys;
}

TFrmSetInk::TFrmSetInk(QWidget* owner, const TInkanKeyNames& keys)
    : QWidget(rtl::ui::CheckedParent(owner)),
      chkPrnInk(new QCheckBox(ToQString("印鑑欄を印刷する"), this)),
      gbxInkan(new QGroupBox(ToQString("   "), this)),
      pnlEInkan(new QWidget(gbxInkan)),
      chkEInkan(new TMovCheckBox(pnlEInkan)),
      btnEInkan(new QPushButton(ToQString("印鑑登録"), pnlEInkan)),
      pnlInkan(new QWidget(gbxInkan)),
      lblInkTtl(Note("※印鑑欄に印刷する文字を設定します。", pnlInkan)),
      lblEInkTtl(Note("※印鑑枠を左クリックすると印鑑が設定できます。", pnlInkan)),
      lblInk2Ttl(Note("※隣合う表題の文字が同じ場合は１つの枠になります。", pnlInkan)),
      gbxInkNum(new QGroupBox(ToQString(" 印鑑欄の数 "), pnlInkan)),
      tbrInkCnt(new QSlider(Qt::Horizontal, gbxInkNum)),
      rgrInkSiz(new TRadioGroup(pnlInkan)),
      keys_(keys) {
  setObjectName(QStringLiteral("FrmSetInk"));
  resize(452, 338);
  FillOwner(*this);
  BindControls();
  // LayOut needs the edits that BindControls creates. Before ApplySettings no maximum length is
  // set, so LayOut falls back to kDefaultMaxLength.
  LayOut();
}

void TFrmSetInk::BindControls() {
  chkPrnInk->setAutoFillBackground(true);
  chkEInkan->setObjectName(QStringLiteral("chkEInkan"));
  btnEInkan->setObjectName(QStringLiteral("btnEInkan"));
  chkEInkan->setText(ToQString("電子印鑑を印刷する"));
  chkEInkan->adjustSize();
  chkEInkan->move(10, 18);
  btnEInkan->setAutoDefault(false);

  // One page step is one column, so a click beside the handle moves the count by exactly one.
  tbrInkCnt->setRange(1, kColumns);
  tbrInkCnt->setPageStep(1);
  tbrInkCnt->setTickPosition(QSlider::TicksBelow);
  tbrInkCnt->setTickInterval(1);
  tbrInkCnt->setGeometry(12, 16, kCountWidth - 24, 22);
  // Each tick label is centred under its tick. The handle's centre for value n is its position
  // over the groove, which is the slider width less the handle length, plus half the handle.
  for (int n = 1; n <= kColumns; ++n) {
    QStyleOptionSlider option;
    option.initFrom(tbrInkCnt);
    option.minimum = 1;
    option.maximum = kColumns;
    const int handle = tbrInkCnt->style()->pixelMetric(QStyle::PM_SliderLength, &option, tbrInkCnt);
    const int x = QStyle::sliderPositionFromValue(1, kColumns, n, tbrInkCnt->width() - handle) + handle / 2;
    auto* mark = new QLabel(ToQString(std::string("１２３４").substr(2 * (n - 1), 2)), gbxInkNum);
    mark->adjustSize();
    mark->move(tbrInkCnt->x() + x - mark->width() / 2, 38);
  }
  rgrInkSiz->SetCaption(" 印鑑欄の大きさ ");
  rgrInkSiz->SetItems({"標準", "大きい"});
  rgrInkSiz->SetColumns(2);

  // edtInk holds column n's lines at kLines*n onward, so the index i - 1 is the line above and i +
  // kLines is the same line of the next column.
  for (int n = 0; n < kColumns; ++n) {
    QWidget* column = pnlInk[n] = new QWidget(pnlInkan);
    pbx[n] = new rtl::ui::TPaintBox(column);
    pbx[n]->OnPaint = [this, n](QWidget*, gfx::TDeviceContext& dc) { pbx0Paint(n, dc); };
    imgEInk[n] = new TImage(column);
    imgEInk[n]->setObjectName(QStringLiteral("imgEInk%1").arg(n));
    imgEInk[n]->SetTransparent(true);
    rtl::ui::Events(imgEInk[n]).OnClick = [this, n](QWidget*) { ImageEInkClick(n); };
    for (int line = 0; line < kLines; ++line) {
      auto* edit = new TMovEdit(column);
      edit->setFrame(false);
      edit->SetAlignment(TAlignment::taCenter);
      edtInk[static_cast<size_t>(kLines * n + line)] = edit;
    }
  }
  // Enter goes to the next line, after a column's last to the next column's
  // first; Up to the line above; Ctrl+Right to the same line of the next column.
  for (int i = 0; i < kColumns * kLines; ++i) {
    // These links are only defaults. UpdateFocusLinks later resets Left, Down and the last
    // column's Enter links to skip hidden lines and columns; the Right links stay as set here.
    if (i + 1 < kColumns * kLines) edtInk[i]->ExitByEnter = edtInk[i + 1];
    if (i % kLines > 0) edtInk[i]->ExitByUp = edtInk[i - 1];
    if (i + kLines < kColumns * kLines) edtInk[i]->ExitByRight = edtInk[i + kLines];
  }

  // While applying_ is set, ApplySettings' own setChecked and setValue calls run no handler;
  // ApplySettings calls UpdateControls once at its end.
  rtl::ui::Events(chkPrnInk).OnClick = [this](QWidget*) {
    if (!applying_) UpdateControls();
  };
  rtl::ui::Events(tbrInkCnt).OnChange = [this](QWidget*) {
    if (!applying_) UpdateControls();
  };
  rtl::ui::Events(chkEInkan).OnClick = [this](QWidget*) {
    if (!applying_) chkEInkanClick();
  };
  rtl::ui::Events(btnEInkan).OnClick = [this](QWidget*) { btnEInkanClick(); };
}

// Places the controls for the title length, the column height and the parts
// shown; ApplySettings sets those first.
void TFrmSetInk::LayOut() {
  // Each character takes 6 pixels. With 14 characters the edit is 87 wide and the column 107;
  // columns overlap by 2, so panels sit at 8, 113, 218 and 323.
  const int maxLength = Edit(0, 0)->MaxLength() > 0 ? Edit(0, 0)->MaxLength() : kDefaultMaxLength;
  // Columns are short when the second title line is hidden.
  const bool shortColumns = Edit(0, 1)->isHidden();
  const int editWidth = 6 * maxLength + 3;
  const int columnWidth = editWidth + 20;
  const int columnHeight = shortColumns ? kShortColumnHeight : kColumnHeight;
  const bool eInkan = !pnlEInkan->isHidden();

  int left = 10;
  for (int n = 0; n < kColumns; ++n) {
    pnlInk[n]->setGeometry(left - 2, kColumnsTop, columnWidth, columnHeight);
    left += columnWidth - 2;
    pbx[n]->setGeometry(0, 0, columnWidth, columnHeight);
    imgEInk[n]->setGeometry(0, shortColumns ? kShortImageTop : kImageTop, columnWidth,
                            shortColumns ? kShortImageHeight : kImageHeight);
    for (int line = 0; line < kLines; ++line) {
      const int top = line < 2 ? kLineTops[line] : shortColumns ? kShortThirdLineTop : kThirdLineTop;
      Edit(n, line)->setGeometry(10, top, editWidth, kEditHeight);
    }
  }
  // Measured from the fourth column's panel. In the 14-character example that is 323 + 2 + 107 +
  // 10 = 442.
  const int groupWidth = pnlInk[3]->x() + 2 + columnWidth + 10;
  // 135 pixels hold the choices above the columns and the notes below them. With full columns and
  // no electronic-seal part the height is 125 + 135 = 260.
  int groupHeight = columnHeight + (eInkan ? kEInkanHeight : 0) + 135;
  if (connectMode_) groupHeight += 15;
  gbxInkan->setGeometry(kGroupLeft, kGroupTop, groupWidth, groupHeight);
  setMinimumSize(groupWidth + 10, kGroupTop + groupHeight + 8);
  chkPrnInk->adjustSize();
  // Centres the print switch on the group box's top border and raises it over the border. The
  // three-space title keeps the border's text gap for it.
  chkPrnInk->move(kGroupLeft + 8, kGroupTop - chkPrnInk->height() / 2 + 1);
  chkPrnInk->raise();

  pnlEInkan->setGeometry(2, kCaptionHeight, groupWidth - 4, kEInkanHeight);
  btnEInkan->setGeometry(groupWidth - 4 - 10 - 96, 12, 96, 28);
  // The seal panel starts under the caption, and also under the electronic-seal part when that
  // part is shown.
  const int inkanTop = kCaptionHeight + (eInkan ? kEInkanHeight : 0);
  pnlInkan->setGeometry(2, inkanTop, groupWidth - 4, groupHeight - inkanTop - 2);

  // When the size choice shows, the count box stands left and the choice fills the rest. Otherwise
  // the count box is centred alone.
  if (!rgrInkSiz->isHidden()) {
    gbxInkNum->setGeometry(8, 0, kCountWidth, kChoiceHeight);
    rgrInkSiz->setGeometry(8 + kCountWidth + 14, 0, groupWidth - kCountWidth - 34, kChoiceHeight);
  } else {
    gbxInkNum->setGeometry((groupWidth - 4 - kCountWidth) / 2, 0, kCountWidth, kChoiceHeight);
  }
  const int columnsBottom = kColumnsTop + columnHeight;
  lblInkTtl->move(10, columnsBottom + 11);
  lblEInkTtl->move(10, columnsBottom + 26);
  // When eSeal_ is set, the connect note moves 15 pixels lower.
  lblInk2Ttl->move(10, columnsBottom + 26 + (eSeal_ ? 15 : 0));
}

void TFrmSetInk::LoadSettings(TPrfOrigin& plugin, std::string_view store, std::string_view page) {
  ClearDialogFocus(*this);
  plugin_ = &plugin;
  store_ = store;
  page_ = page;
  ReadSettings();
  ApplySettings();
  // A snapshot of the values as first shown, which SaveSettings compares against to find what was
  // changed.
  shown_ = PanelValues();
}

// stored_ always holds the section as stored. With ShowsDataLayer, Settings is read through
// ReadPrintedIniSection; otherwise Settings is a copy of stored_.
void TFrmSetInk::ReadSettings() {
  Settings.Clear();
  ReadIniSection(*plugin_, store_, page_, stored_, keys_.Section);
  if (ShowsDataLayer)
    ReadPrintedIniSection(*plugin_, store_, page_, Settings, keys_.Section);
  else
    Settings.Assign(stored_);
}

void TFrmSetInk::ApplySettings() {
  // The guard clears applying_ on every exit, an exception included.
  applying_ = true;
  const struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{applying_};

  const bool printSwitch = Settings.ReadBool(keys_.InkOnVisible, true);
  chkPrnInk->setVisible(printSwitch);
  gbxInkan->setTitle(printSwitch ? QStringLiteral("   ") : QString());
  chkPrnInk->setChecked(Settings.ReadBool(keys_.InkOn, true));
  tbrInkCnt->setValue(Settings.ReadInteger(keys_.InkNum, 3));

  // EdtVisible bit 1 shows the second line and bit 2 the third. A missing key leaves both reads
  // true, but thirdLineBits_ is then 0. For example, a value of 1 shows only the second line.
  const bool secondLine = (Settings.ReadInteger(keys_.EdtVisible, 1) & 1) != 0;
  const bool thirdLine = (Settings.ReadInteger(keys_.EdtVisible, 2) & 2) != 0;
  thirdLineBits_ = Settings.ReadInteger(keys_.EdtVisible, 0);
  for (int n = 0; n < kColumns; ++n) {
    Edit(n, 1)->setVisible(secondLine);
    Edit(n, 2)->setVisible(thirdLine);
  }

  int maxLength = Settings.ReadInteger(keys_.MaxLength, kDefaultMaxLength);
  // A value outside 1 to 40, such as 0 or 50, becomes 14.
  if (maxLength < 1 || maxLength > kMaxTitleLength) maxLength = kDefaultMaxLength;
  for (TMovEdit* edit : edtInk) edit->SetMaxLength(maxLength);

  const bool sizeChoice = Settings.ReadBool(keys_.SizeVisible, false);
  rgrInkSiz->setVisible(sizeChoice);
  if (sizeChoice) {
    // At 10 characters or fewer the columns are narrow. A 10-character edit is 63 wide, so the
    // size choice stacks its items and takes the short caption.
    const bool narrow = maxLength <= 10;
    rgrInkSiz->SetColumns(narrow ? 1 : 2);
    rgrInkSiz->SetCaption(narrow ? " 大きさ " : " 印鑑欄の大きさ ");
  }
  const int size = Settings.ReadInteger(keys_.Size, 0);
  // Any stored size but 1 selects the first item.
  rgrInkSiz->SetItemIndex(size == 1 ? 1 : 0);

  for (int n = 0; n < kColumns; ++n) {
    // The key is the title name plus the column index, such as InkanTitle0.
    const std::array<std::string, 3> lines = ReadTitle(Settings.GetValue(keys_.Title + std::to_string(n)));
    for (int line = 0; line < kLines; ++line) Edit(n, line)->SetText(lines[static_cast<size_t>(line)]);
  }

  const bool eInkan = Settings.ReadBool(keys_.EInkVisible, false);
  pnlEInkan->setVisible(eInkan);
  lblEInkTtl->setVisible(eInkan);

  eSeal_ = Settings.ReadBool(keys_.EInkOn, false);
  chkEInkan->setChecked(eSeal_);

  // Without EInkan no seal is loaded. A loaded seal is shown only while the electronic seal is on.
  if (EInkan) {
    for (int n = 0; n < kColumns; ++n) {
      LoadSealOf(n);
      if (eSeal_) EInkan->ShowSeal(*imgEInk[n], Seals[n]);
    }
  }

  // Connect mode is read only when a key name for it is given.
  connectMode_ = !keys_.ConnectMode.empty() && Settings.ReadBool(keys_.ConnectMode, false);
  lblInk2Ttl->setVisible(connectMode_);
  LayOut();
  UpdateControls();
}

void TFrmSetInk::UpdateControls() {
  const bool print = chkPrnInk->isChecked();
  pnlInkan->setEnabled(print);
  CopyEnabledToChildren(pnlInkan);
  const int count = tbrInkCnt->value();
  // The shown columns are the last count of them. With four columns and a count of 2, columns 2
  // and 3 show.
  for (int n = 0; n < kColumns; ++n) pnlInk[n]->setVisible(n >= kColumns - count);
  pnlEInkan->setEnabled(print);
  CopyEnabledToChildren(pnlEInkan);

  const bool eInkan = chkEInkan->isChecked();
  for (int n = 0; n < kColumns; ++n) {
    imgEInk[n]->setEnabled(eInkan);
    // While the electronic seal is checked, the third line hides and the seal image takes its
    // place.
    Edit(n, 2)->setVisible((thirdLineBits_ & 2) != 0 && !eInkan);
  }
  // eSeal_ is set only when the box is checked and the first column's third line is hidden.
  eSeal_ = eInkan && Edit(0, 2)->isHidden();
  lblEInkTtl->setEnabled(print && eInkan);
  LayOut();
  for (rtl::ui::TPaintBox* box : pbx) box->update();
  UpdateFocusLinks();
}

bool TFrmSetInk::LineShown(int column, int line) const {
  return !pnlInk[column]->isHidden() && !Edit(column, line)->isHidden();
}

// A Left link goes only to a shown line of the previous column. Down skips a hidden second line,
// and hidden columns keep no Down links. The last column's Enter stops at its last shown line
// instead of leaving the column.
void TFrmSetInk::UpdateFocusLinks() {
  for (int n = 0; n < kColumns; ++n) {
    for (int line = 0; line < kLines; ++line) {
      TMovEdit* edit = Edit(n, line);
      edit->ExitByLeft = n >= 1 && LineShown(n - 1, line) ? Edit(n - 1, line) : nullptr;
      edit->ExitByDown = nullptr;
    }
    if (pnlInk[n]->isHidden()) continue;
    const bool second = LineShown(n, 1), third = LineShown(n, 2);
    Edit(n, 0)->ExitByDown = second ? Edit(n, 1) : third ? Edit(n, 2) : nullptr;
    Edit(n, 1)->ExitByDown = third ? Edit(n, 2) : nullptr;
  }
  const int last = kColumns - 1;
  const bool third = LineShown(last, 2);
  if (LineShown(last, 1)) {
    Edit(last, 0)->ExitByEnter = Edit(last, 1);
    Edit(last, 1)->ExitByEnter = third ? Edit(last, 2) : nullptr;
  } else {
    Edit(last, 0)->ExitByEnter = third ? Edit(last, 2) : nullptr;
  }
}

void TFrmSetInk::pbx0Paint(int n, gfx::TDeviceContext& dc) {
  const int width = pbx[n]->width(), height = pbx[n]->height();
  // Each column is drawn as a white box with a black rule 5 pixels above its middle. Each shown
  // edit gets a sunken frame drawn 2 pixels out to the left and top: grey above and left, light
  // grey below and right.
  PaintWhiteBox(dc, {0, 0, width, height}, true);
  dc.SelectPen({gfx::kBlack, 0, gfx::PenStyle::Solid, gfx::RasterOp::Copy});
  dc.MoveTo({0, height / 2 - 5});
  dc.LineTo({width, height / 2 - 5});
  for (int line = 0; line < kLines; ++line) {
    const TMovEdit* edit = Edit(n, line);
    if (edit->isHidden()) continue;
    const QRect r = edit->geometry();
    const int left = r.left() - 2, top = r.top() - 2, right = r.left() + r.width(), bottom = r.top() + r.height();
    dc.SelectPen({0x808080, 0, gfx::PenStyle::Solid, gfx::RasterOp::Copy});
    dc.MoveTo({left, bottom});
    dc.LineTo({left, top});
    dc.LineTo({right, top});
    dc.SelectPen({0xC0C0C0, 0, gfx::PenStyle::Solid, gfx::RasterOp::Copy});
    dc.LineTo({right, bottom});
    dc.LineTo({left, bottom});
  }
}

void TFrmSetInk::ShowSeals() {
  // Callers check EInkan first, because ShowSeal is used whenever eSeal_ is set.
  for (int n = kColumns - 1; n >= 0; --n) {
    pbx[n]->update();
    if (eSeal_)
      EInkan->ShowSeal(*imgEInk[n], Seals[n]);
    else
      TEInkan::ClearImage(*imgEInk[n]);
  }
}

void TFrmSetInk::chkEInkanClick() {
  UpdateControls();
  if (EInkan) ShowSeals();
}

void TFrmSetInk::btnEInkanClick() {
  if (!EInkan) return;
  // Registration can change the seals, so they are shown again afterwards.
  EInkan->ShowRegister();
  if (eSeal_) ShowSeals();
}

void TFrmSetInk::ImageEInkClick(int n) {
  if (eSeal_ && EInkan) EInkan->ChooseSeal(*imgEInk[n], Seals[n]);
}

void TFrmSetInk::SaveSettings(std::string_view store, std::string_view page) {
  rtl::Assert(plugin_ != nullptr, "A seal-column panel is saved only after it was loaded");
  store_ = store;
  page_ = page;
  // With ShowsDataLayer, only keys already in stored_ or changed since the load are written into
  // stored_. For example, an unchanged key missing from stored_ stays missing. Without
  // ShowsDataLayer, every value goes into Settings.
  TExtStringList& written = ShowsDataLayer ? stored_ : Settings;
  const TExtStringList values = PanelValues();
  for (int i = 0; i < values.Count(); ++i) {
    const std::string key = values.Names(i), value = values.ValueFromIndex(i);
    if (!ShowsDataLayer || stored_.FindName(key) >= 0 || shown_.GetValue(key) != value) written.SetValue(key, value);
  }
  WriteIniSection(*plugin_, store, page, written, keys_.Section);
  // Seals are saved after the section, one per column.
  if (EInkan)
    for (int n = 0; n < kColumns; ++n) SaveSealOf(n);
}

// Holds only what the panel edits. Visibility, length and mode keys are never written from here.
TExtStringList TFrmSetInk::PanelValues() const {
  TExtStringList values;
  values.WriteBool(keys_.InkOn, chkPrnInk->isChecked());
  values.WriteInteger(keys_.InkNum, tbrInkCnt->value());
  values.WriteInteger(keys_.Size, rgrInkSiz->ItemIndex() == 1 ? 1 : 0);
  for (int n = 0; n < kColumns; ++n)
    values.WriteString(keys_.Title + std::to_string(n), "$" + Quoted(Edit(n, 0)->Text()) + ", " +
                                                            Quoted(Edit(n, 1)->Text()) + ", " +
                                                            Quoted(Edit(n, 2)->Text()));
  values.WriteBool(keys_.EInkOn, chkEInkan->isChecked());
  return values;
}

// For example, column 2 gives " 印鑑欄 2", which tells apart the seals of one page.
std::string TFrmSetInk::SealSuffix(int n) { return " 印鑑欄 " + std::to_string(n); }

// Needs EInkan to be set, as every caller checks.
void TFrmSetInk::LoadSealOf(int n) { EInkan->LoadSeal(*plugin_, store_, Seals[n], SealSuffix(n), page_); }

void TFrmSetInk::SaveSealOf(int n) { EInkan->SaveSeal(store_, page_, Seals[n], SealSuffix(n)); }
