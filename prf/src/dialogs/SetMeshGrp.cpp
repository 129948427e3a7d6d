/*
 * Builds the band-colour panel at fixed coordinates, with one check box and one colour combo per
 * band, and reads and writes their keys. Bands() is the single list that loading, saving, enabling
 * and the click handler all walk, so the in-house band takes part only when chkSnk was made.
 * LoadSettings reads the keys, takes the free lines from the reader given at construction, and
 * recaptions the boxes from them. UpdateEnabling works from the free-line state that LoadSettings
 * stored.
 */
#include "prf/src/dialogs/SetMeshGrp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <string>

#include "lib/controls/ExtCombobox.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Events.h"
#include "platform/ui/Text.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/UNDrawLine.h"

using rtl::ui::ToQString;

namespace {

constexpr int32_t kDefaultBandColor = 0x00FF00;
// The tail of a caption whose band has no end (or no start).
constexpr const char* kOpenEnd = "   ";

// Rows are 23 pixels apart starting at y 20; for example, row 3 sits at 20 + 69 = 89.
constexpr int kRowTop = 20;
constexpr int kRowPitch = 23;

QCheckBox* BandBox(const char* caption, const char* name, QWidget* parent, int row) {
  auto* box = new QCheckBox(ToQString(caption), parent);
  box->setObjectName(name);
  box->setGeometry(10, kRowTop + kRowPitch * row, 178, 20);
  return box;
}

TColorCombo* BandColor(const char* name, QWidget* parent, int row) {
  auto* combo = new TColorCombo(parent);
  combo->setObjectName(name);
  combo->FillDefaultColors();
  combo->move(190, kRowTop + kRowPitch * row);
  return combo;
}

QLabel* Label(const char* caption, QWidget* parent, int x, int y) {
  auto* label = new QLabel(ToQString(caption), parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

TFreeLineState ReadNiniFreeLines(TPrfOrigin& plugin) {
  TFreeLineState state;
  for (int i = 0; i < 3; ++i) {
    // A free line counts as on when NiniLineOn is true for either value of its flag argument. Its
    // percentage is read only with false.
    state.On[i] = TUNDrawLine::NiniLineOn(plugin, false, i) || TUNDrawLine::NiniLineOn(plugin, true, i);
    TUNDrawLine::ReadNiniLine(plugin, false, state.Percent[i], i);
  }
  // BandsExist becomes true if any of kinds 1 to 3 reports on; short-circuiting skips the reads
  // after the first hit.
  for (int kind = 1; kind <= 3; ++kind) state.BandsExist = state.BandsExist || TUNDrawLine::NiniKikakuOn(plugin, kind);
  return state;
}

TFrmSetMeshGrp::TFrmSetMeshGrp(QWidget* parent, TBandSet bands, TFreeLineReader freeLines)
    : QWidget(parent),
      pnlBase(new QWidget(this)),
      gbxKKJOpt(new QGroupBox(ToQString(" 許容範囲・50％80％での塗り潰し色・色合い "), pnlBase)),
      pnlColorBase(new QWidget(gbxKKJOpt)),
      bands_(bands),
      freeLines_(std::move(freeLines)) {
  setObjectName("FrmSetMeshGrp");
  // Takes the parent's size once, here; resizeEvent then keeps pnlBase at this widget's size.
  setGeometry(parent->rect());
  pnlBase->setObjectName("pnlBase");
  gbxKKJOpt->setObjectName("gbxKKJOpt");
  gbxKKJOpt->setGeometry(0, 0, 428, 206);
  pnlColorBase->setObjectName("pnlColorBase");
  pnlColorBase->setGeometry(2, 0, 424, 204);

  // Without the in-house band, chkSnk and ccbSnkColor stay null and every row below moves up one,
  // so the free-line rows start at row 2 instead of 3.
  const bool inHouse = bands == TBandSet::WithInHouse;
  int row = 0;
  // These captions are placeholders; UpdateCaptions replaces them after loading.
  chkKik = BandBox("規格値 ～   ", "chkKik", pnlColorBase, row);
  ccbKikColor = BandColor("ccbKikColor", pnlColorBase, row++);
  chkkij = BandBox("基準値 ～   ", "chkkij", pnlColorBase, row);
  ccbKijColor = BandColor("ccbKijColor", pnlColorBase, row++);
  chkSnk = inHouse ? BandBox("社内規格値 ～   ", "chkSnk", pnlColorBase, row) : nullptr;
  ccbSnkColor = inHouse ? BandColor("ccbSnkColor", pnlColorBase, row++) : nullptr;
  chkOpt1 = BandBox("任意線１ (100% ～ 100%)", "chkOpt1", pnlColorBase, row);
  ccbOpt1Color = BandColor("ccbOpt1Color", pnlColorBase, row++);
  chkOpt2 = BandBox("任意線２ (100% ～ 100%)", "chkOpt2", pnlColorBase, row);
  ccbOpt2Color = BandColor("ccbOpt2Color", pnlColorBase, row++);
  chkOpt3 = BandBox("任意線３ (20% ～ ***)", "chkOpt3", pnlColorBase, row);
  ccbOpt3Color = BandColor("ccbOpt3Color", pnlColorBase, row++);

  tbrMeshColor2 = new QSlider(Qt::Horizontal, pnlColorBase);
  tbrMeshColor2->setObjectName("tbrMeshColor2");
  tbrMeshColor2->setRange(0, 4);
  tbrMeshColor2->setPageStep(1);
  tbrMeshColor2->setTickPosition(QSlider::TicksBelow);
  tbrMeshColor2->setToolTip(ToQString("指定色の濃さの変更"));
  tbrMeshColor2->setGeometry(302, kRowTop, 116, 28);
  Label("標準", pnlColorBase, 298, kRowTop + 30);
  Label("← →", pnlColorBase, 332, kRowTop + 30);
  Label("淡色", pnlColorBase, 370, kRowTop + 44);
  Label("なし", pnlColorBase, 398, kRowTop + 30);

  // The note sits below the last band row: 20 + 23 x 6 + 4 = 162 with six rows, or 139 with five.
  const int cautionTop = kRowTop + kRowPitch * row + 4;
  Label("※詳細設定の任意線設定で上・下限", pnlColorBase, 10, cautionTop);
  Label("どちらか一方にチェックが付いている", pnlColorBase, 22, cautionTop + 14);
  Label("任意線は設定が有効となります。", pnlColorBase, 22, cautionTop + 28);

  // Every band box, tolerance or free line, uses this one handler, which reruns the enabling with
  // monochrome off.
  for (const TBand& band : Bands()) rtl::ui::Events(band.box).OnClick = [this](QWidget*) { chkKikClick(); };
}

std::vector<TFrmSetMeshGrp::TBand> TFrmSetMeshGrp::Bands() const {
  std::vector<TBand> bands{{"MCKik", chkKik, ccbKikColor}, {"MCKij", chkkij, ccbKijColor}};
  if (chkSnk) bands.push_back({"MCSnk", chkSnk, ccbSnkColor});
  bands.push_back({"MCOpt1", chkOpt1, ccbOpt1Color});
  bands.push_back({"MCOpt2", chkOpt2, ccbOpt2Color});
  bands.push_back({"MCOpt3", chkOpt3, ccbOpt3Color});
  return bands;
}

void TFrmSetMeshGrp::LoadSettings(TPrfOrigin& plugin) {
  const TExtStringList& settings = plugin.CommonSettings();
  tbrMeshColor2->setValue(settings.IntValue0("MS"));
  for (const TBand& band : Bands()) {
    band.color->SetColor(static_cast<rtl::ui::TColor>(settings.ReadColor(band.key, kDefaultBandColor)));
    band.box->setChecked(settings.ReadBool(std::string(band.key) + "Flg", kBandFlagWhenMissing));
  }
  // A null reader is allowed and leaves a default-constructed state.
  lines_ = freeLines_ ? freeLines_(plugin) : TFreeLineState();
  UpdateCaptions();
}

void TFrmSetMeshGrp::UpdateCaptions() {
  std::array<std::string, 3> start, end;
  for (int i = 0; i < 3; ++i) {
    // Each start and end defaults to three spaces, the caption tail for a missing bound.
    start[i] = end[i] = kOpenEnd;
    if (!lines_.On[i]) continue;
    start[i] = std::to_string(lines_.Percent[i]) + "%";
    for (int k = i + 1; k < 3; ++k)
      if (lines_.On[k]) {
        end[i] = std::to_string(lines_.Percent[k]) + "%";
        break;
      }
  }
  // The lowest free line that is on; line 3 when none is.
  const int first = lines_.On[0] ? 0 : lines_.On[1] ? 1 : 2;
  // All tolerance boxes end at the lowest free line that is on. With none on, first is 2 and
  // start[2] is the open tail, giving for example 規格値 ～ followed by blanks.
  const std::string tolerance = " ～ " + start[first];
  chkKik->setText(ToQString("規格値" + tolerance));
  chkkij->setText(ToQString("基準値" + tolerance));
  if (chkSnk) chkSnk->setText(ToQString("社内規格値" + tolerance));
  chkOpt1->setText(ToQString("任意線１ (" + start[0] + " ～ " + end[0] + ")"));
  chkOpt2->setText(ToQString("任意線２ (" + start[1] + " ～ " + end[1] + ")"));
  chkOpt3->setText(ToQString("任意線３ (" + start[2] + " ～ " + std::string(kOpenEnd) + ")"));
}

bool TFrmSetMeshGrp::ToleranceBandChosen() const {
  return chkKik->isChecked() || chkkij->isChecked() || (chkSnk && chkSnk->isChecked());
}

void TFrmSetMeshGrp::UpdateEnabling(bool monochrome) {
  // With no free-line bands, no tolerance band checked, or monochrome on, all three free-line
  // boxes are disabled.
  const bool free = lines_.BandsExist && ToleranceBandChosen() && !monochrome;
  QCheckBox* const lines[] = {chkOpt1, chkOpt2, chkOpt3};
  for (int i = 0; i < 3; ++i) lines[i]->setEnabled(free && lines_.On[i]);
  // isEnabledTo(this) also sees a box disabled through a parent. A checked but disabled free-line
  // box therefore greys its colour combo too.
  for (const TBand& band : Bands()) band.color->setEnabled(band.box->isChecked() && band.box->isEnabledTo(this));
}

void TFrmSetMeshGrp::SaveSettings(TExtStringList& settings) const {
  settings.WriteInteger("MS", tbrMeshColor2->value());
  const std::vector<TBand> bands = Bands();
  // All colours are written before all flags, each in Bands() order.
  for (const TBand& band : bands) settings.WriteHex(band.key, static_cast<int>(band.color->Color()));
  for (const TBand& band : bands) settings.WriteBool(std::string(band.key) + "Flg", band.box->isChecked());
  if (bands_ == TBandSet::WithoutInHouse) return;
  // MC takes the colour of the first checked tolerance band, in the order Kik, Kij, Snk. With none
  // checked, MC is not written.
  for (const TBand& band : bands)
    if (band.box == chkKik || band.box == chkkij || band.box == chkSnk)
      if (band.box->isChecked()) {
        settings.WriteHex("MC", static_cast<int>(band.color->Color()));
        return;
      }
}

void TFrmSetMeshGrp::chkKikClick() { UpdateEnabling(false); }

void TFrmSetMeshGrp::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The group box inside keeps its fixed geometry; only pnlBase follows the size.
  pnlBase->setGeometry(rect());
}
