/*
 * Extends TFrmSetFCL2 with a top panel: the switch chkGridFont and a group holding a font combo
 * filled from the font overlay's list, inserted above the inherited rows. Turning the switch on,
 * or changing the font, rewrites the FontName of every line of every listed page through
 * FontOfLine and WriteFontLine, then refills the grid. While the switch is on, CanEditCell refuses
 * column 3, so FillGrid gives the font overlay no rows. LoadSettings runs the inherited load
 * first, because ApplyFontToAll and FillGrid work on the pages that load reads.
 */
#include "prf/src/dialogs/FrmSetAllFont.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QVBoxLayout>

#include "lib/controls/ExtGrid2.h"
#include "lib/controls/FocusMoves.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovCombo.h"
#include "prf/src/PrfOrigin.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"

using rtl::ui::ToQString;

namespace {

constexpr const char* kDefaultFont = "ＭＳ 明朝";
constexpr int kGroupTop = 24;
constexpr int kGroupHeight = 48;
constexpr int kAllFontHeight = 20;

}  // namespace

TFrmSetAllFont::TFrmSetAllFont(QWidget* parent)
    : TFrmSetFCL2(parent),
      pnlFTop(new QWidget(this)),
      chkGridFont(new TMovCheckBox(pnlFTop)),
      gbxAllFont(new QGroupBox(pnlFTop)),
      pnlAllFont(new QWidget(gbxAllFont)),
      cbxFontTxt(new TMovComboBox(pnlAllFont)),
      chkAllFont(new TMovCheckBox(pnlAllFont)) {
  setObjectName("FrmSetAllFont");
  pnlFTop->setObjectName("pnlFTop");
  chkGridFont->setObjectName("chkGridFont");
  chkGridFont->setText(ToQString("フォント名を一括設定する"));
  gbxAllFont->setObjectName("gbxAllFont");
  pnlAllFont->setObjectName("pnlAllFont");
  cbxFontTxt->setObjectName("cbxFontTxt");
  chkAllFont->setObjectName("chkAllFont");
  chkAllFont->setText(ToQString("以下の項目（名称）以外のフォント名も一括して設定する"));
  // cbxFon was filled with the font names by the base constructor, which runs first, so both lists
  // hold the same names in the same order.
  for (int i = 0; i < cbxFon->count(); ++i) cbxFontTxt->addItem(cbxFon->itemText(i));
  // No font is chosen until the settings or a person choose one.
  cbxFontTxt->setCurrentIndex(-1);
  cbxFontTxt->setFixedHeight(20);
  chkGridFont->setGeometry(8, 4, 300, 18);
  // The base panel's column layout holds pnlTop, pnlCli and pnlBtm; index 0 puts this panel above
  // the page selector.
  column_->insertWidget(0, pnlFTop);
  // The group stays disabled until chkGridFont is checked, as chkGridFontClick also does.
  pnlAllFont->setEnabled(false);
  CopyEnabledToChildren(pnlAllFont);

  rtl::ui::Events(chkGridFont).OnClick = [this](QWidget*) { chkGridFontClick(); };
  rtl::ui::Events(cbxFontTxt).OnChange = [this](QWidget*) { cbxFontTxtChange(); };
  rtl::ui::Events(chkAllFont).OnClick = [this](QWidget*) { chkAllFontClick(); };
  // The font overlay's drop-down list is widened to this combo's width before it opens.
  cbxFon->OnDropDown = [this](QWidget*) { cbxFonDropDown(); };
  // Resizes of pnlFTop come back through eventFilter to ArrangeTop.
  pnlFTop->installEventFilter(this);
  ArrangeTop();
}

bool TFrmSetAllFont::eventFilter(QObject* watched, QEvent* event) {
  // The event still goes on to the base filter, which handles resizes of pnlCli and pnlTop.
  if (watched == pnlFTop && event->type() == QEvent::Resize) ArrangeTop();
  return TFrmSetFCL2::eventFilter(watched, event);
}

bool TFrmSetAllFont::CanEditCell(int ACol, int ARow) const {
  // Column 3 is refused whatever the row's flags allow.
  if (ACol == 3 && chkGridFont->isChecked()) return false;
  return TFrmSetFCL2::CanEditCell(ACol, ARow);
}

void TFrmSetAllFont::LoadSettings(TPrfOrigin& plugin) {
  TFrmSetFCL2::LoadSettings(plugin);
  const TExtStringList& info = plugin.FormInfo;
  pnlFTop->setVisible(info.ReadBool("GridFontVisible", true));
  // Before the switch, whose click applies the chosen font: a name that is
  // not in the list chooses none, and then nothing is applied.
  fontTitleText_ = info.ReadString("FontTitleText", kDefaultFont);
  cbxFontTxt->setCurrentIndex(cbxFontTxt->findText(ToQString(fontTitleText_)));
  chkGridFont->setChecked(info.ReadBool("SetGridFont", false));
  chkAllFont->setVisible(info.ReadBool("AllFontVisible", true));
  chkAllFont->setChecked(info.ReadBool("SetAllFont", false));
  ArrangeTop();
  // The inherited load has already filled the grid. Applying the font changes the page lists, so
  // FillGrid below shows the new names.
  if (chkGridFont->isChecked()) ApplyFontToAll();
  FillGrid();
}

void TFrmSetAllFont::SaveSettings(TPrfOrigin& plugin) {
  TFrmSetFCL2::SaveSettings(plugin);
  plugin.FormInfo.WriteBool("SetGridFont", chkGridFont->isChecked());
  // While no item is chosen, the name read at load is written back unchanged, so a font missing
  // from this machine's list survives a save.
  plugin.FormInfo.WriteString("FontTitleText", cbxFontTxt->currentIndex() >= 0 ? cbxFontTxt->Text() : fontTitleText_);
  plugin.FormInfo.WriteBool("SetAllFont", chkAllFont->isChecked());
}

// The group spans the panel, as the grid below it does.
void TFrmSetAllFont::ArrangeTop() {
  // isVisibleTo asks about chkAllFont relative to its parent, so the answer holds before the
  // dialog shows. Example: the group is 48 pixels high with chkAllFont and 28 without, making
  // pnlFTop 76 or 56 pixels high.
  const int groupHeight = chkAllFont->isVisibleTo(pnlAllFont) ? kGroupHeight : kGroupHeight - kAllFontHeight;
  const int width = pnlFTop->width();
  gbxAllFont->setGeometry(0, kGroupTop, width, groupHeight);
  pnlAllFont->setGeometry(2, 4, width - 4, groupHeight - 6);
  int fontWidth = grdFCLSet->ColWidths(3);
  const QFontMetrics metrics(cbxFontTxt->font());
  for (int i = 0; i < cbxFontTxt->count(); ++i)
    fontWidth = std::max(fontWidth, metrics.horizontalAdvance(cbxFontTxt->itemText(i)) + 26);
  cbxFontTxt->setGeometry(8, 6, fontWidth, 20);
  chkAllFont->setGeometry(8, 26, width - 20, 18);
  pnlFTop->setFixedHeight(kGroupTop + groupHeight + 4);
}

void TFrmSetAllFont::ApplyFontToAll() {
  const std::string font = cbxFontTxt->Text();
  // An empty text means no font is chosen.
  if (font.empty()) return;
  for (int p = 0; p < ListedPages(); ++p) {
    TExtStringList& fonts = PageFonts(p);
    for (int i = 0; i < fonts.Count(); ++i) {
      // Only FontName changes; every other field is read from the line and written back as it was.
      TFontAttribute attribute = FontOfLine(fonts, i);
      attribute.FontName = font;
      WriteFontLine(fonts, i, attribute);
    }
  }
}

void TFrmSetAllFont::chkGridFontClick() {
  pnlAllFont->setEnabled(chkGridFont->isChecked());
  CopyEnabledToChildren(pnlAllFont);
  if (chkGridFont->isChecked()) ApplyFontToAll();
  // plugin_ is null before the first LoadSettings, and FillGrid throws without it.
  if (plugin_) FillGrid();
  grdFCLSet->viewport()->update();
  // The focus goes back to the grid only while the dialog window is visible.
  if (InDialogShowing() && grdFCLSet->isVisible()) grdFCLSet->setFocus();
}

void TFrmSetAllFont::cbxFontTxtChange() {
  ApplyFontToAll();
  // The same guard as in chkGridFontClick: no refill before a plug-in is loaded.
  if (plugin_) FillGrid();
}

void TFrmSetAllFont::chkAllFontClick() {
  if (InDialogShowing() && grdFCLSet->isVisible()) grdFCLSet->setFocus();
}

void TFrmSetAllFont::cbxFonDropDown() { cbxFon->view()->setMinimumWidth(cbxFontTxt->width()); }

// The factory in the form TFontPanelClass expects.
std::unique_ptr<TFontPanel> MakeFrmSetAllFont(QWidget* tab) { return std::make_unique<TFrmSetAllFont>(tab); }
