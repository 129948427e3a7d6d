// The tabs "印鑑欄①" and "印鑑欄②": the tables' seal column, and the two
// name columns of the tables' header: the measurer (「測定者」) and, where
// the plug-in settings allow it ([Form Information]
// "現場代理人・主任技術者.Visible"), the site agent or chief engineer, each
// with a printed "印" and an electronic seal.
//
// Keys, in "Header Attribute" unless a section is named (I IchiranHyo,
// K KanrizuHyo, C KouteiNouryokuzu, D DosuHyo, S SoukatsuHyo):
//   the seal column   plug-in file [Inkan Attribute] and its seal choices
//   chkSts            "Kmk測定者.Visible" (D: "Kmk測定者名.Visible"),
//                     "Line測定者.Visible", "Text測定者.Visible" of I, K, C, D
//                     bound; written to S
//   chkStsIn          "MaruIn測定者.Visible"   likewise
//   chkStsEInk        [EInkanFrame Attribute 0] "Visible"   likewise
//   the chief column  read from the highest of the five tables; written to
//                     position 1 (the keys "…主任技術者…", [EInkanFrame
//                     Attribute 1]) while the measurer prints, else to
//                     position 2 ("…主任技術者2…", [EInkanFrame Attribute 2])
//   the two pickers   plug-in file [EInkan Attribute 測定者] and
//                     [EInkan Attribute 主任技術者]
#include <cmath>

#include <QCheckBox>
#include <QGroupBox>

#include "lib/controls/RadioGroup.h"
#include "platform/ui/Events.h"
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/KokudoControls.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/dialogs/FrmSetEInk.h"
#include "prf/src/dialogs/FrmSetInk.h"

using namespace kokudo;

namespace {

constexpr const char* kSystem = "system";
constexpr const char* kHeader = "Header Attribute";
constexpr const char* kChief = "主任技術者";
constexpr const char* kMeasurerSuffix = " 測定者";
constexpr const char* kChiefSuffix = " 主任技術者";

std::string SealFrame(int n) { return "EInkanFrame Attribute " + std::to_string(n); }

// Places the group of one name column: its switch, "印", the electronic
// seal and the seal's picker panel.
void PlaceNameColumn(QWidget* base, QGroupBox*& group, QCheckBox*& on, QCheckBox*& mark, QCheckBox*& seal,
                     QWidget*& picker, const char* names[5], const char* caption) {
  group = GroupBox(base, names[0], "", {0, 0, base->width(), base->height()});
  on = CheckBox(group, names[1], caption, {12, 14, base->width() - 20, 20});
  mark = CheckBox(group, names[2], "“印”を印刷する", {32, 40, base->width() - 40, 20});
  seal = CheckBox(group, names[3], "電子印鑑を印刷する ", {32, 66, base->width() - 40, 20});
  picker = Panel(group, names[4], {52, 94, 115, 68});
}

}  // namespace

void TFrmKokudo::CreateInkanTabs() {
  pnlSetInk = Panel(tbsInkan, "pnlSetInk", {8, 8, 536, 400});

  rgrShunin = RadioGroup(tbsInkan2, "rgrShunin", " 現場代理人(主任技術者)欄に印刷するデータ ",
                         {ChiefEngineerTexts[0], ChiefEngineerTexts[1]}, 2, {8, 8, 536, 48});
  pnlBaseShunin = Panel(tbsInkan2, "pnlBaseShunin", {8, 64, 264, 176});
  const char* chief[5] = {"gbxShunin", "chkShunin", "chkShuninIn", "chkShuninEInk", "pnlSetShuninEInk"};
  PlaceNameColumn(pnlBaseShunin, gbxShunin, chkShunin, chkShuninIn, chkShuninEInk, pnlSetShuninEInk, chief,
                  "現場代理人(主任技術者)欄を印刷する");
  pnlBaseSts = Panel(tbsInkan2, "pnlBaseSts", {280, 64, 264, 176});
  const char* measurer[5] = {"gbxSts", "chkSts", "chkStsIn", "chkStsEInk", "pnlSetStsEInk"};
  PlaceNameColumn(pnlBaseSts, gbxSts, chkSts, chkStsIn, chkStsEInk, pnlSetStsEInk, measurer, "「測定者」欄を印刷する");

  for (QCheckBox* box : {chkSts, chkStsEInk, chkShunin, chkShuninEInk})
    rtl::ui::Events(box).OnClick = [this](QWidget*) { UpdateSealControls(); };
  rtl::ui::Events(tbsInkan2).OnEnter = [this](QWidget*) { tbsInkan2Enter(); };
  tbsInkan2->OnResize = [this] { PlaceSealGroups(); };
}

void TFrmKokudo::LoadInkan() { FrmSetInk->LoadSettings(*Prf, kSystem, "0"); }

void TFrmKokudo::SaveInkan() { FrmSetInk->SaveSettings(kSystem, "0"); }

void TFrmKokudo::LoadInkan2() {
  const std::initializer_list<TKokudoForm> columns{fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu};
  for (TKokudoForm form : columns)
    for (const char* key : {"Kmk測定者.Visible", "Line測定者.Visible", "Text測定者.Visible"})
      Bind(chkSts, {form}, kHeader, key);
  for (const char* key : {"Kmk測定者名.Visible", "Line測定者.Visible", "Text測定者.Visible"})
    Bind(chkSts, {fmDosuHyo}, kHeader, key);
  const std::initializer_list<TKokudoForm> measured{fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo};
  Bind(chkStsIn, measured, kHeader, "MaruIn測定者.Visible");
  Bind(chkStsEInk, measured, SealFrame(0), "Visible");

  ChiefColumnOn = ReadIniBool(*Prf, kSystem, "0", false, "現場代理人・主任技術者.Visible", "Form Information");
  ShowChiefEngineerColumn(ChiefColumnOn);
  if (ChiefColumnOn) {
    const std::string r = Max({fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo});
    const auto either = [&](const std::string& section1, const char* key1, const std::string& section2,
                            const char* key2) {
      return ReadIniBool(*Prf, kSystem, r, false, key1, section1) || ReadIniBool(*Prf, kSystem, r, false, key2, section2);
    };
    rgrShunin->SetItemIndex(ReadIniString(*Prf, kSystem, r, kChief, "Text主任技術者.Text", kHeader) == kChief ? 1 : 0);
    chkShunin->setChecked(either(kHeader, "Kmk主任技術者.Visible", kHeader, "Kmk主任技術者2.Visible"));
    chkShuninIn->setChecked(either(kHeader, "MaruIn主任技術者.Visible", kHeader, "MaruIn主任技術者2.Visible"));
    chkShuninEInk->setChecked(either(SealFrame(1), "Visible", SealFrame(2), "Visible"));
  }
  FrmSetStsEInk->LoadSeal(*Prf, kSystem, kMeasurerSuffix, "0");
  FrmSetShuninEInk->LoadSeal(*Prf, kSystem, kChiefSuffix, "0");
}

void TFrmKokudo::SaveInkan2() {
  if (ChiefColumnOn) {
    const std::string text = ChiefEngineerTexts[rgrShunin->ItemIndex() == 0 ? 0 : 1];
    const bool measurer = chkSts->isChecked();
    const bool column = chkShunin->isChecked(), mark = chkShuninIn->isChecked(), seal = chkShuninEInk->isChecked();
    for (TKokudoForm form : {fmIchiranHyo, fmKanrizuHyo, fmKouteiNouryokuzu, fmDosuHyo, fmSoukatsuHyo}) {
      const std::string& page = Page(form);
      for (auto [suffix, at] : {std::pair{"", measurer}, std::pair{"2", !measurer}}) {
        const std::string chief = std::string(kChief) + suffix;
        WriteIniString(*Prf, kSystem, page, text, "Text" + chief + ".Text", kHeader);
        WriteIniBool(*Prf, kSystem, page, at && column, "Text" + chief + ".Visible", kHeader);
        WriteIniBool(*Prf, kSystem, page, at && column, "Line" + chief + ".Visible", kHeader);
        WriteIniBool(*Prf, kSystem, page, at && column, "Kmk" + chief + ".Visible", kHeader);
        WriteIniString(*Prf, kSystem, page, text, "Kmk" + chief + ".KmkIndexName", kHeader);
        WriteIniBool(*Prf, kSystem, page, at && mark, "MaruIn" + chief + ".Visible", kHeader);
        WriteIniBool(*Prf, kSystem, page, at && seal, "Visible", SealFrame(*suffix ? 2 : 1));
      }
    }
    const std::string& summary = Page(fmSoukatsuHyo);
    for (const char* key : {"Kmk測定者.Visible", "Line測定者.Visible", "Text測定者.Visible"})
      WriteIniBool(*Prf, kSystem, summary, measurer, key, kHeader);
    WriteIniBool(*Prf, kSystem, summary, chkStsIn->isChecked(), "MaruIn測定者.Visible", kHeader);
    WriteIniBool(*Prf, kSystem, summary, chkStsEInk->isChecked(), "Visible", SealFrame(0));
  }
  FrmSetStsEInk->SaveSeal(kSystem, "0", kMeasurerSuffix);
  FrmSetShuninEInk->SaveSeal(kSystem, "0", kChiefSuffix);
}

void TFrmKokudo::ShowChiefEngineerColumn(bool visible) {
  rgrShunin->setVisible(visible);
  pnlBaseShunin->setVisible(visible);
  PlaceSealGroups();
}

void TFrmKokudo::PlaceSealGroups() {
  if (!pnlBaseShunin->isHidden()) {
    pnlBaseSts->move(280, 64);
    return;
  }
  pnlBaseSts->move(static_cast<int>(std::lround(tbsInkan2->width() / 2.0 - pnlBaseSts->width() / 2.0)),
                   static_cast<int>(std::lround(tbsInkan2->height() / 2.0 - pnlBaseSts->height() / 2.0)));
}

void TFrmKokudo::UpdateSealControls() {
  const auto update = [](QCheckBox* on, QCheckBox* mark, QCheckBox* seal, TFrmSetEInk* picker) {
    const bool printed = on->isChecked();
    mark->setEnabled(printed);
    seal->setEnabled(printed);
    picker->Choosable = printed && seal->isChecked();
    if (!printed) {
      mark->setChecked(false);
      seal->setChecked(false);
    }
  };
  update(chkSts, chkStsIn, chkStsEInk, FrmSetStsEInk);
  update(chkShunin, chkShuninIn, chkShuninEInk, FrmSetShuninEInk);
}

void TFrmKokudo::tbsInkan2Enter() { FrmSetStsEInk->RefreshImage(); }
