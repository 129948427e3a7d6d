/*
 * Builds the free-line panel: an optional row of tolerance-kind switches above a group of three
 * free lines, each with lower and upper switches and spinners from 1 to 100 percent, plus a
 * display mode and two options. The section, the kind keys and the style of the indexed key names
 * come from the TFreeLineKeys passed in; the default constructor uses [Nini Attribute] with
 * "NiniKikaku0" to "NiniKikaku2". LoadSettings reads the section whole into section_, shows or
 * hides the kind row by "KKJVisible" and fills the controls. SaveSettings writes the panel's keys
 * into that copy and writes the section back whole. UpdateEnabling runs after each load and each
 * click.
 */
#include "prf/src/dialogs/FrmSetLine.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "lib/controls/MovCheckBox.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/UpDownEdit.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "prf/src/dialogs/SettingPanel.h"

using rtl::ui::ToQString;

namespace {

TMovCheckBox* Box(const char* name, const char* caption, QWidget* parent) {
  auto* box = new TMovCheckBox(parent);
  box->setObjectName(name);
  box->setText(ToQString(caption));
  return box;
}

// A switch of the section as the charts read it; def when the key is missing.
bool Switch(const TExtStringList& section, const std::string& key, bool def) {
  // FindName tells a missing key from a present one, and a present value is judged by
  // FreeLineSwitchOn rather than ReadBool, so the switches read as the charts read them.
  const int i = section.FindName(key);
  return i < 0 ? def : FreeLineSwitchOn(section.ValueFromIndex(i));
}

TUpDownEdit* Percentage(const std::string& name, int position, QWidget* parent) {
  auto* edit = new TUpDownEdit(parent);
  edit->setObjectName(QString::fromStdString(name));
  // Spinners take whole percentages from 1 to 100, starting at the position given.
  edit->SetMin(1);
  edit->SetMax(100);
  edit->SetPosition(position);
  edit->setFixedSize(50, 20);
  return edit;
}

}  // namespace

TFrmSetLine::TFrmSetLine(QWidget* parent)
    : TFrmSetLine(parent, {"Nini Attribute", {"NiniKikaku0", "NiniKikaku1", "NiniKikaku2"}, false}) {}

TFrmSetLine::TFrmSetLine(QWidget* parent, TFreeLineKeys keys)
    : QWidget(parent),
      pnlTop(new QWidget(this)),
      gbxKKJ(new QGroupBox(pnlTop)),
      chkKik(Box("chkKik", "規格値", gbxKKJ)),
      chkKij(Box("chkKij", "管理基準値", gbxKKJ)),
      chkSnk(Box("chkSnk", "社内規格値", gbxKKJ)),
      pnlCliTop(new QWidget(this)),
      gbxLine(new QGroupBox(ToQString(" 任意線(許容範囲の50％80％線)の描画 "), this)),
      rgrCalMode(new TRadioGroup(gbxLine)),
      chkHugou(Box("chkHugou", "符号を付ける", gbxLine)),
      chkKasou(Box("chkKasou", "下限(上限)のみの時、仮想の任意線を描画", gbxLine)),
      pnlCliBtm(new QWidget(this)),
      keys_(std::move(keys)) {
  setObjectName("FrmSetLine");
  pnlTop->setObjectName("pnlTop");
  gbxKKJ->setObjectName("gbxKKJ");
  pnlCliTop->setObjectName("pnlCliTop");
  pnlCliBtm->setObjectName("pnlCliBtm");
  gbxLine->setObjectName("gbxLine");
  rgrCalMode->setObjectName("rgrCalMode");
  rgrCalMode->SetItems({"％を表示", "計算値を表示"});
  rgrCalMode->SetColumns(2);
  rgrCalMode->SetItemIndex(0);

  auto* kinds = new QHBoxLayout(gbxKKJ);
  for (TMovCheckBox* box : {chkKik, chkKij, chkSnk}) kinds->addWidget(box);
  kinds->addStretch();
  auto* top = new QHBoxLayout(pnlTop);
  top->setContentsMargins(0, 0, 0, 4);
  top->addWidget(gbxKKJ);

  auto* rows = new QGridLayout(gbxLine);
  rows->setHorizontalSpacing(6);
  rows->addWidget(new QLabel(ToQString("下限"), gbxLine), 0, 1, 1, 3, Qt::AlignCenter);
  rows->addWidget(new QLabel(ToQString("上限"), gbxLine), 0, 5, 1, 3, Qt::AlignCenter);
  static const char* const kRowCaptions[3] = {"任意線１", "任意線２", "任意線３"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    chkDnLine[i] = Box(("chkDnLine" + n).c_str(), "", gbxLine);
    chkUpLine[i] = Box(("chkUpLine" + n).c_str(), "", gbxLine);
    // A new spinner starts at the same per-line default that LoadSettings uses when the key is
    // missing.
    udeDnLine[i] = Percentage("udeDnLine" + n, FreeLinePercentWhenMissing(i), gbxLine);
    udeUpLine[i] = Percentage("udeUpLine" + n, FreeLinePercentWhenMissing(i), gbxLine);
    const int row = i + 1;
    rows->addWidget(new QLabel(ToQString(kRowCaptions[i]), gbxLine), row, 0);
    rows->addWidget(chkDnLine[i], row, 1);
    rows->addWidget(udeDnLine[i], row, 2);
    rows->addWidget(new QLabel(ToQString("％"), gbxLine), row, 3);
    rows->addWidget(chkUpLine[i], row, 5);
    rows->addWidget(udeUpLine[i], row, 6);
    rows->addWidget(new QLabel(ToQString("％"), gbxLine), row, 7);
  }
  rows->setColumnMinimumWidth(4, 16);
  rows->setColumnStretch(8, 1);
  auto* mode = new QHBoxLayout;
  mode->addWidget(rgrCalMode);
  mode->addWidget(chkHugou);
  mode->addStretch();
  rows->addLayout(mode, 4, 0, 1, 9);
  rows->addWidget(chkKasou, 5, 0, 1, 9);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(0);
  column->addWidget(pnlTop);
  column->addWidget(pnlCliTop);
  column->addWidget(gbxLine);
  column->addWidget(pnlCliBtm);
  column->addStretch();
  // Zero-height spacers above and below the line group; ApplyKKJVisible gives them height when the
  // kind row is hidden.
  pnlCliTop->setFixedHeight(0);
  pnlCliBtm->setFixedHeight(0);

  const auto lineClick = [this](QWidget*) { UpdateEnabling(); };
  for (TMovCheckBox* box : {chkKik, chkKij, chkSnk}) rtl::ui::Events(box).OnClick = lineClick;
  for (int i = 0; i < 3; ++i) {
    rtl::ui::Events(chkDnLine[i]).OnClick = lineClick;
    rtl::ui::Events(chkUpLine[i]).OnClick = lineClick;
  }
  rgrCalMode->OnClick = lineClick;
  // The third kind box appears only when the keys name at least three kinds; KindBoxes trims the
  // same way.
  chkSnk->setVisible(keys_.KindKeys.size() > 2);

  FillParent(this);
  show();
}

std::vector<TMovCheckBox*> TFrmSetLine::KindBoxes() const {
  std::vector<TMovCheckBox*> boxes{chkKik, chkKij, chkSnk};
  // With two kind keys this yields only chkKik and chkKij, so loops over the result never index
  // past KindKeys.
  boxes.resize(std::min(boxes.size(), keys_.KindKeys.size()));
  return boxes;
}

std::string TFrmSetLine::LineKey(const char* name, int index) const {
  // With plain names, LineKey("UpData", 2) gives "UpData2"; otherwise IndexedName builds the name.
  return keys_.IndexedKeys ? TExtStringList::IndexedName(name, index) : name + std::to_string(index);
}

void TFrmSetLine::LoadSettings(TPrfOrigin& plugin) {
  ClearDialogActiveControl(this);
  plugin_ = &plugin;
  section_.Clear();
  plugin.PluginIni->ReadSectionValues(keys_.Section, section_);
  ApplyKKJVisible();
  const std::vector<TMovCheckBox*> kinds = KindBoxes();
  for (size_t i = 0; i < kinds.size(); ++i)
    kinds[i]->setChecked(Switch(section_, keys_.KindKeys[i], kNiniKikakuWhenMissing));
  for (int i = 0; i < 3; ++i) {
    chkDnLine[i]->setChecked(Switch(section_, LineKey("DnFlg", i), false));
    chkUpLine[i]->setChecked(Switch(section_, LineKey("UpFlg", i), false));
    udeDnLine[i]->SetPosition(section_.ReadInteger(LineKey("DnData", i), FreeLinePercentWhenMissing(i)));
    udeUpLine[i]->SetPosition(section_.ReadInteger(LineKey("UpData", i), FreeLinePercentWhenMissing(i)));
  }
  // The "CalMode" switch on selects item 1, "計算値を表示"; off or missing selects "％を表示".
  rgrCalMode->SetItemIndex(Switch(section_, "CalMode", false) ? 1 : 0);
  chkHugou->setChecked(Switch(section_, "HugouOn", false));
  chkKasou->setChecked(Switch(section_, "KasouOn", false));
  UpdateEnabling();
}

void TFrmSetLine::ApplyKKJVisible() {
  const bool visible = section_.ReadBool("KKJVisible", false);
  pnlTop->setVisible(visible);
  // With the row hidden, half of its hinted height goes to each spacer, for example a hint of 40
  // gives 20 above and 20 below, so the line group sits centred in the space the row took.
  const int spacer = visible ? 0 : pnlTop->sizeHint().height() / 2;
  pnlCliTop->setFixedHeight(spacer);
  pnlCliBtm->setFixedHeight(spacer);
}

void TFrmSetLine::SetKikakuCaptions() {
  const std::array<std::string, 3> titles = HostKikakuTitles();
  chkKik->setText(ToQString(titles[0]));
  chkKij->setText(ToQString(titles[1]));
  chkSnk->setText(ToQString(titles[2]));
}

void TFrmSetLine::UpdateEnabling() {
  bool kind = false;
  // Line switches are usable only while at least one kind is checked.
  for (TMovCheckBox* box : KindBoxes()) kind = kind || box->isChecked();
  bool line = false;
  // line is true if any of the six lower or upper switches is on.
  for (int i = 0; i < 3; ++i) line = line || chkDnLine[i]->isChecked() || chkUpLine[i]->isChecked();
  for (int i = 0; i < 3; ++i) {
    chkDnLine[i]->setEnabled(kind);
    chkUpLine[i]->setEnabled(kind);
    udeDnLine[i]->SetEnabled(kind && chkDnLine[i]->isChecked());
    udeUpLine[i]->SetEnabled(kind && chkUpLine[i]->isChecked());
  }
  rgrCalMode->setEnabled(kind && line);
  chkKasou->setEnabled(kind && line);
  // The sign option applies only to percent display, item 0, so it is disabled in calculated-value
  // mode.
  chkHugou->setEnabled(kind && line && rgrCalMode->ItemIndex() == 0);
}

void TFrmSetLine::SaveSettings() {
  if (!plugin_) return;
  const std::vector<TMovCheckBox*> kinds = KindBoxes();
  for (size_t i = 0; i < kinds.size(); ++i) section_.WriteBool(keys_.KindKeys[i], kinds[i]->isChecked());
  // A fractional position is truncated toward zero, so 50.9 would be stored as 50.
  const auto percent = [](TUpDownEdit* edit) { return static_cast<int>(std::trunc(edit->Position())); };
  for (int i = 0; i < 3; ++i) section_.WriteInteger(LineKey("DnData", i), percent(udeDnLine[i]));
  for (int i = 0; i < 3; ++i) section_.WriteInteger(LineKey("UpData", i), percent(udeUpLine[i]));
  for (int i = 0; i < 3; ++i) section_.WriteBool(LineKey("DnFlg", i), chkDnLine[i]->isChecked());
  for (int i = 0; i < 3; ++i) section_.WriteBool(LineKey("UpFlg", i), chkUpLine[i]->isChecked());
  // An index of -1, meaning nothing selected, is stored as 0, the percent mode.
  section_.WriteInteger("CalMode", std::max(rgrCalMode->ItemIndex(), 0));
  section_.WriteBool("HugouOn", chkHugou->isChecked());
  section_.WriteBool("KasouOn", chkKasou->isChecked());
  // The section is written whole, so keys the panel does not edit, such as "KKJVisible", are kept
  // as read.
  plugin_->PluginIni->WriteSectionValues(keys_.Section, section_);
}

void TFrmSetLine::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Captions are refreshed on every show after the base handler, so the host's current kind titles
  // always appear.
  SetKikakuCaptions();
}
