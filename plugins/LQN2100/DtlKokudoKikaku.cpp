// The tabs "許容範囲①" and "許容範囲②": which tolerance kinds print and how
// tolerance ranges are printed in the tables and the capability chart.
//
// Keys (S SoukatsuHyo, I IchiranHyo, K KanrizuHyo, C KouteiNouryokuzu; the
// capability chart keeps its tolerance keys in "VerticalDataHanrei
// Attribute"):
//   the kind boxes      plug-in file [Kikaku Attribute] Kikaku0-2   bound
//   rgrCalKKJ           "CalcKikakuMode" of C, else of the highest of S, I, K
//                       ([SKmk Attribute]); written to C and to S, I, K
//   rgrKikakuValue      plug-in file [Kikaku Attribute] "KikakuValue"
//   chkAllJkn           [SKmkGrid Attribute] "IsJoken" of S, I, K   bound
//   chkKikPrint         [SKmk Attribute] "IsDrawKikakuInColumn" of I, K   bound
//   chkAbs, chkKara     "IsAbs", "IsKaraOnlyOne" of S, I, K, C   bound
//   rgrUpFugo, rgrDownFugo  "KikakuUpZeroFugo", "KikakuDownZeroFugo" of C,
//                       else of the highest of S, I, K ([SKmkGrid
//                       Attribute]); written to C and to S, I, K
//   rbtKKJNull0/1       [SKmk Attribute] "KikakuNullMode" of the highest of
//                       S, I, K; written to each
// A stored name that is none of its enumeration shows the last item
// (rgrKikakuValue: the first; the radio buttons: neither), which OK writes.
// rgrKikakuValue shows kvNormal (the tables' reading of an absent key) as
// its first item and keeps it until a person changes the choice, which is
// then written, whichever item it ends on.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "lib/controls/RadioGroup.h"
#include "platform/ui/Events.h"
#include "plugins/LQN2100/DtlKokudo.h"
#include "plugins/LQN2100/KokudoControls.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/dialogs/FrmSetKKJ.h"

using namespace kokudo;

namespace {

constexpr const char* kSystem = "system";
constexpr const char* kSKmk = "SKmk Attribute";
constexpr const char* kSKmkGrid = "SKmkGrid Attribute";
constexpr const char* kVerticalDataHanrei = "VerticalDataHanrei Attribute";
constexpr const char* kKikaku = "Kikaku Attribute";

// The item of a stored ordinal; an unknown name (-1) shows the last item.
int ItemOrLast(int ordinal, int items) { return ordinal < 0 ? items - 1 : ordinal; }

}  // namespace

void TFrmKokudo::CreateKikakuTabs() {
  pnlSetKKJ = Panel(tbsKikaku, "pnlSetKKJ", {8, 8, 536, 60});
  rgrCalKKJ = RadioGroup(tbsKikaku, "rgrCalKKJ", " 設計値から計算される許容範囲の印刷 ",
                         {"計算された値を印刷", "比率（％）を印刷"}, 2, {8, 76, 536, 50});
  rgrKikakuValue = RadioGroup(tbsKikaku, "rgrKikakuValue", " 印刷する許容範囲の種類 ",
                              {"全測点中の許容範囲の最多値", "全測点中で一番範囲の広い許容範囲"}, 1, {8, 134, 536, 70});
  rgrKikakuValue->OnClick = [this](QWidget*) { kikakuValueChosen_ = true; };
  gbxAllJkn = GroupBox(tbsKikaku, "gbxAllJkn", "", {8, 212, 536, 74});
  chkAllJkn = CheckBox(gbxAllJkn, "chkAllJkn", "全ての条件の許容範囲を印刷する", {16, 16, 500, 20});
  chkKikPrint = CheckBox(gbxAllJkn, "chkKikPrint", "条件の異なった許容範囲の括弧印刷", {16, 44, 500, 20});
  rtl::ui::Events(chkAllJkn).OnClick = [this](QWidget*) { UpdateToleranceControls(); };

  gbxAbs = GroupBox(tbsKikaku2, "gbxAbs", "", {8, 8, 536, 74});
  chkAbs = CheckBox(gbxAbs, "chkAbs", "上･下限の絶対値が同じ値の時“±＊＊＊”と印刷する", {16, 16, 500, 20});
  chkKara = CheckBox(gbxAbs, "chkKara", "上･下限のどちらかが入力されている時“～”を印刷する", {16, 44, 500, 20});
  const std::vector<std::string> signs{"符号なし", "－", "＋", "±"};
  rgrUpFugo = RadioGroup(tbsKikaku2, "rgrUpFugo", " 上限値がゼロの時の符号 ", signs, 4, {8, 90, 536, 50});
  rgrDownFugo = RadioGroup(tbsKikaku2, "rgrDownFugo", " 下限値がゼロの時の符号 ", signs, 4, {8, 148, 536, 50});
  gbxKKJNull = GroupBox(tbsKikaku2, "gbxKKJNull", " 許容範囲が空欄の時の印刷 ", {8, 206, 536, 74});
  rbtKKJNull0 = RadioButton(gbxKKJNull, "rbtKKJNull0", "なし", {16, 20, 120, 20});
  rbtKKJNull1 = RadioButton(gbxKKJNull, "rbtKKJNull1", "横線", {144, 20, 120, 20});
  lblKKJNull = Label(gbxKKJNull, "lblKKJNull", "※「横線」の設定はデータ枠のみ反映します。", {16, 48, 500, 16});
}

void TFrmKokudo::LoadKikaku() {
  FrmSetKKJ->BindControlsTo(Binder(), kSystem, "0");
  const bool chart = Page(fmKouteiNouryokuzu) != "-1";
  const int mode =
      chart ? ReadIniCalcKikakuMode(*Prf, kSystem, Page(fmKouteiNouryokuzu), kCalcKikakuModeWhenMissing,
                                    "CalcKikakuMode", kVerticalDataHanrei)
            : ReadIniCalcKikakuMode(*Prf, kSystem, Max({fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo}),
                                    kCalcKikakuModeWhenMissing,
                                    "CalcKikakuMode", kSKmk);
  rgrCalKKJ->SetItemIndex(ItemOrLast(mode, 2));
  kikakuValueRead_ = ReadIniKikakuValue(*Prf, kSystem, "0", kvNormal, "KikakuValue", kKikaku);
  rgrKikakuValue->SetItemIndex(kikakuValueRead_ == kvMaxMin ? 1 : 0);
  kikakuValueChosen_ = false;
  Bind(chkAllJkn, {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo}, kSKmkGrid, "IsJoken");
  Bind(chkKikPrint, {fmIchiranHyo, fmKanrizuHyo}, kSKmk, "IsDrawKikakuInColumn");
}

void TFrmKokudo::SaveKikaku() {
  const int mode = rgrCalKKJ->ItemIndex();
  WriteIniCalcKikakuMode(*Prf, kSystem, Page(fmKouteiNouryokuzu), mode, "CalcKikakuMode", kVerticalDataHanrei);
  for (TKokudoForm form : {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo})
    WriteIniCalcKikakuMode(*Prf, kSystem, Page(form), mode, "CalcKikakuMode", kSKmk);
  if (kikakuValueRead_ != kvNormal || kikakuValueChosen_)
    WriteIniKikakuValue(*Prf, kSystem, "0", rgrKikakuValue->ItemIndex() == 1 ? kvMaxMin : kvMost, "KikakuValue",
                        kKikaku);
}

void TFrmKokudo::LoadKikaku2() {
  for (auto [box, key] : {std::pair{chkAbs, "IsAbs"}, std::pair{chkKara, "IsKaraOnlyOne"}}) {
    Bind(box, {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo}, kSKmk, key);
    Bind(box, {fmKouteiNouryokuzu}, kVerticalDataHanrei, key);
  }
  const bool chart = Page(fmKouteiNouryokuzu) != "-1";
  const std::string tables = Max({fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo});
  for (auto [group, key] : {std::pair{rgrUpFugo, "KikakuUpZeroFugo"}, std::pair{rgrDownFugo, "KikakuDownZeroFugo"}}) {
    const int sign = chart ? ReadIniKikakuZeroFugo(*Prf, kSystem, Page(fmKouteiNouryokuzu), 0, key, kVerticalDataHanrei)
                           : ReadIniKikakuZeroFugo(*Prf, kSystem, tables, 0, key, kSKmkGrid);
    group->SetItemIndex(ItemOrLast(sign, 4));
  }
  const int null = ReadIniNullMode(*Prf, kSystem, tables, nmNone, "KikakuNullMode", kSKmk);
  SetRadioChecked(rbtKKJNull0, null == nmNone);
  SetRadioChecked(rbtKKJNull1, null == nmLine);
}

void TFrmKokudo::SaveKikaku2() {
  for (auto [group, key] : {std::pair{rgrUpFugo, "KikakuUpZeroFugo"}, std::pair{rgrDownFugo, "KikakuDownZeroFugo"}}) {
    WriteIniKikakuZeroFugo(*Prf, kSystem, Page(fmKouteiNouryokuzu), group->ItemIndex(), key, kVerticalDataHanrei);
    for (TKokudoForm form : {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo})
      WriteIniKikakuZeroFugo(*Prf, kSystem, Page(form), group->ItemIndex(), key, kSKmkGrid);
  }
  const int null = rbtKKJNull1->isChecked() ? nmLine : nmNone;
  for (TKokudoForm form : {fmSoukatsuHyo, fmIchiranHyo, fmKanrizuHyo})
    WriteIniNullMode(*Prf, kSystem, Page(form), null, "KikakuNullMode", kSKmk);
}

void TFrmKokudo::UpdateToleranceControls() {
  rgrCalKKJ->setEnabled(!chkAllJkn->isChecked());
  if (!rgrCalKKJ->isEnabled()) rgrCalKKJ->SetItemIndex(ckPercent);
  if (!chkKikPrint->isEnabled()) chkKikPrint->setChecked(false);
}

void TFrmKokudo::ChangeChkEnabled(int count) {
  chkKikPrint->setEnabled(count == 1);
  if (!chkKikPrint->isEnabled()) chkKikPrint->setChecked(false);
}
