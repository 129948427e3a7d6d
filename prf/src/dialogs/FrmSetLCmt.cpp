/*
 * Builds the callout-text panel: a switch above a group that holds twelve labelled edits in a
 * two-block grid, tolerance kinds on the left and free lines on the right, six rows each.
 * LoadSettings keeps the plug-in object, reads both sections whole into sections_, and shows the
 * switch and the texts. SaveSettings writes the same switch value into both sections, adds each
 * section's six texts, and writes each section back whole, so keys the panel does not show are
 * kept. The kind labels take the host's titles on each show.
 */
#include "prf/src/dialogs/FrmSetLCmt.h"

#include <string>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "lib/controls/FocusMoves.h"
#include "lib/controls/MovEdit.h"
#include "lib/foundation/ExtString.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/dialogs/SettingPanel.h"

using rtl::ui::ToQString;

namespace {

constexpr const char* kSections[2] = {"Kikaku Fukidashi Attribute", "Nini Fukidashi Attribute"};
constexpr int kTextBytes = 16;
// The cap applied to the text read back from the store, which is larger than the 16-byte limit on
// typed input.
constexpr int kMaxStoredBytes = 255;
constexpr const char* kSides[2] = {"下限", "上限"};
const char* const kDesignKinds[3] = {"規格値", "管理基準値", "社内規格値"};
const char* const kFreeLines[3] = {"任意線１", "任意線２", "任意線３"};

}  // namespace

TFrmSetLCmt::TFrmSetLCmt(QWidget* parent)
    : QWidget(parent),
      chkLCmt(new QCheckBox(ToQString("許容範囲線・任意線の吹き出し"), this)),
      gbxLCmt(new QGroupBox(this)),
      pnlLCmt(new QWidget(gbxLCmt)) {
  setObjectName("FrmSetLCmt");
  chkLCmt->setObjectName("chkLCmt");
  gbxLCmt->setObjectName("gbxLCmt");
  pnlLCmt->setObjectName("pnlLCmt");
  auto* grid = new QGridLayout(pnlLCmt);
  grid->setHorizontalSpacing(8);
  for (int n = 0; n < 12; ++n) {
    // Edits 0 to 5 pair with a kind title and 6 to 11 with a free line, two per name: n = 3 gives
    // "管理基準値" plus kSides[1] "上限", and n = 7 gives "任意線１上限".
    const std::string caption = n < 6 ? std::string(kDesignKinds[n / 2]) : std::string(kFreeLines[(n - 6) / 2]);
    lblLCmt[n] = new QLabel(ToQString(caption + kSides[n % 2]), pnlLCmt);
    lblLCmt[n]->setObjectName(QString("lblLCmt%1").arg(n));
    edtLCmt[n] = new TMovEdit(pnlLCmt);
    edtLCmt[n]->setObjectName(QString("edtLCmt%1").arg(n));
    edtLCmt[n]->SetMaxLength(kTextBytes);
    edtLCmt[n]->DefaultMove = true;
    edtLCmt[n]->setFixedWidth(130);
    lblLCmt[n]->setBuddy(edtLCmt[n]);
    // The row is n % 6, with label and edit in grid columns 0–1 or 3–4, so n = 8 lands in row 2 at
    // columns 3 and 4; column 2 stays empty as a 16-pixel gap.
    const int row = n % 6, column = n < 6 ? 0 : 3;
    grid->addWidget(lblLCmt[n], row, column);
    grid->addWidget(edtLCmt[n], row, column + 1);
  }
  grid->setColumnMinimumWidth(2, 16);
  grid->setColumnStretch(5, 1);
  auto* group = new QVBoxLayout(gbxLCmt);
  group->addWidget(pnlLCmt);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->addWidget(chkLCmt);
  column->addWidget(gbxLCmt);
  column->addStretch();
  rtl::ui::Events(chkLCmt).OnClick = [this](QWidget*) { UpdateEnabling(); };
  FillParent(this);
  show();
}

void TFrmSetLCmt::LoadSettings(TPrfOrigin& plugin) {
  ClearDialogActiveControl(this);
  plugin_ = &plugin;
  for (int s = 0; s < 2; ++s) {
    sections_[s].Clear();
    plugin.PluginIni->ReadSectionValues(kSections[s], sections_[s]);
  }
  chkLCmt->setChecked(sections_[0].ReadBool("Visible", false));
  for (int n = 0; n < 12; ++n) {
    // n / 6 picks the section and n % 6 the key, so edit 9 shows "Text3" of [Nini Fukidashi
    // Attribute].
    const std::string stored = sections_[n / 6].ReadString("Text" + std::to_string(n % 6), "");
    // The text is taken from position 2 on, past the "$" that SaveSettings puts in front, and then
    // cut to 255 bytes.
    edtLCmt[n]->SetText(TKstring::LeftStr(TKstring::MidFrom(stored, 2), kMaxStoredBytes));
  }
  UpdateEnabling();
}

void TFrmSetLCmt::SaveSettings() {
  if (!plugin_) return;
  for (int s = 0; s < 2; ++s) {
    // One switch drives both sections, so each section gets the same "Visible", although
    // LoadSettings reads it only from the first.
    sections_[s].WriteBool("Visible", chkLCmt->isChecked());
    for (int n = 0; n < 6; ++n) sections_[s].WriteString("Text" + std::to_string(n), "$" + edtLCmt[6 * s + n]->Text());
    plugin_->PluginIni->WriteSectionValues(kSections[s], sections_[s]);
  }
}

void TFrmSetLCmt::UpdateEnabling() {
  // The edits become usable only when the switch is both enabled and checked; a disabled switch
  // disables them even if it is checked.
  pnlLCmt->setEnabled(chkLCmt->isEnabled() && chkLCmt->isChecked());
  CopyEnabledToChildren(pnlLCmt);
}

void TFrmSetLCmt::SetCaptions() {
  const std::array<std::string, 3> titles = HostKikakuTitles();
  // Only labels 0 to 5 are renamed; the free-line labels keep their fixed captions.
  for (int n = 0; n < 6; ++n) lblLCmt[n]->setText(ToQString(titles[n / 2] + kSides[n % 2]));
}

void TFrmSetLCmt::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  SetCaptions();
}
