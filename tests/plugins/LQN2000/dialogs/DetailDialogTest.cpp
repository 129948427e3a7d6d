// LQN2000's detail dialog run by its plug-in object over a temporary host
// folder: every control's key loaded and saved, the three results of the
// run compared file by file, the rules that enable controls, the checks of
// the free value and the hours, and the cover's work-type selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QStyle>
#include <QStyleOptionSlider>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "lib/controls/Inkanran.h"
#include "lib/controls/MovCheckBox.h"
#include "lib/controls/MovCombo.h"
#include "lib/controls/MovEdit.h"
#include "lib/controls/RadioGroup.h"
#include "lib/controls/StringGrid.h"
#include "platform/rtl/Encoding.h"
#include "platform/ui/Text.h"
#include "plugins/LQN2000/EInkan.h"
#include "plugins/LQN2000/FrmSetFont.h"
#include "plugins/LQN2000/LQN20003.h"
#include "plugins/LQN2000/LQN2000Dlg.h"
#include "tests/plugins/LQN2000/dialogs/DetailDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// C++20 u8 literals are char8_t arrays, so their UTF-8 bytes are reinterpreted as char here to
// compare them with the std::string texts that the dialog and message boxes return.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The groove of a track bar as its style lays it out.
QRect GrooveOf(const QSlider* bar) {
  // The option mirrors the slider's own orientation, range, value and ticks, so the style returns
  // the groove rectangle it actually paints. The track-bar test clicks just inside this groove's
  // ends.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.tickPosition = bar->tickPosition();
  return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, bar);
}

// A key of a store: "F" the plug-in's form information, "P<n>" page n's
// form section, "D" the per-data section, "G" the free value section.
struct StoredKey {
  // store picks where the key lives ("F", "D", "G" or "P" followed by a page number), key is its
  // name, and value is what is written and later expected back.
  std::string store, key, value;
};

class DetailDialog : public DetailDialogHost {
protected:
  // Any store other than "F", "D" or "G" is read as "P<n>", and stoi parses the digits after the
  // letter. For example, "P5" reads page 5's settings. A store with no digits after its first
  // letter makes stoi throw.
  static std::string Value(TPrfDll& plugin, const StoredKey& k) {
    if (k.store == "F") return plugin.FormInfo.GetValue(k.key);
    if (k.store == "D") return plugin.ReadDataSection("").GetValue(k.key);
    if (k.store == "G") return plugin.ReadDataSection("_GrpSetting").GetValue(k.key);
    return plugin.Pages(std::stoi(k.store.substr(1))).PageSettings.GetValue(k.key);
  }
  // Per-data and free-value keys are written as a one-key list through WriteDataSection: "D" goes
  // to the section named "" and "G" to "_GrpSetting". Form and page keys are set directly on the
  // plug-in's lists.
  static void SetValue(TPrfDll& plugin, const StoredKey& k) {
    if (k.store == "F") {
      plugin.FormInfo.SetValue(k.key, k.value);
    } else if (k.store == "D" || k.store == "G") {
      TExtStringList line;
      line.SetValue(k.key, k.value);
      plugin.WriteDataSection(k.store == "D" ? "" : "_GrpSetting", line);
    } else {
      plugin.Pages(std::stoi(k.store.substr(1))).PageSettings.SetValue(k.key, k.value);
    }
  }

  // The settings files a run may change, by name, with their bytes.
  std::map<std::string, std::string> Files() const {
    // The nine files LQN20000.ini to LQN20008.ini are read through ReadUsr, and set.INI is read
    // from the host's Sets folder. Comparing two of these maps compares every file byte for byte.
    std::map<std::string, std::string> files;
    for (int n = 0; n <= 8; ++n) {
      const std::string name = "LQN2000" + std::to_string(n) + ".ini";
      files[name] = ReadUsr(name);
    }
    files["set.INI"] = host_.Read("Sets/set.INI");
    return files;
  }
};

// Every control's key, none at its shipped value, and the rules of the
// enabling satisfied (a checked "AllJkn" asks for "CalKKJ" 1).
const std::vector<StoredKey>& EveryKey() {
  // The static local is built once and then shared by every test that calls this function, so the
  // returned reference stays valid.
  static const std::vector<StoredKey> keys = [] {
    std::vector<StoredKey> k{
        {"F", "Sts", "True"},          {"F", "StsIn", "False"},        {"F", "StsEInk", "True"},
        {"F", "Kensa", "True"},        {"F", "KensaTtl", "$検査"},     {"F", "Sa2On", "True"},
        {"F", "Sa2Ttl", "$差の二"},    {"F", "SaFlg", "False"},        {"F", "SaZero", "True"},
        {"F", "Soukatsu", "True"},     {"F", "Blank", "2"},            {"F", "BlankTxt", "$＊"},
        {"F", "KikKij", "2"},          {"F", "KikTitle", "$規格"},     {"F", "KijTitle", "$基準"},
        {"F", "CalKKJ", "1"},          {"F", "AllJkn", "True"},        {"F", "SktKKJ", "True"},
        {"F", "KKJAbs", "False"},      {"F", "KKJKara", "True"},       {"F", "UpFugo", "1"},
        {"F", "DwFugo", "2"},          {"F", "UDFugo", "3"},           {"F", "KKJBlank", "1"},
        {"F", "KKJBlankTxt", "$－"},   {"F", "KTInk", "True"},         {"F", "KojOn", "False"},
        {"F", "KmkColOn", "False"},    {"F", "SktBiko", "True"},       {"F", "AveLine", "False"},
        {"F", "HstKKJ", "False"},      {"F", "KKJOOn", "True"},        {"P3", "TtlTxt", "$表題"},
        {"P3", "Syumoku", "1"},        {"P3", "SKSyut", "True"},       {"P3", "SKKan", "True"},
        {"P3", "Inkan", "False"},      {"P3", "InkLin 0", "True"},     {"P3", "InkLin 2", "True"},
        {"P5", "KmkWid", "3"},         {"P5", "GyoHei", "1"},          {"P7", "KmkKKJ", "True"},
        {"P8", "Hist.VDosu", "True"},  {"D", "DHTitle", "1"},          {"D", "NNGH", "$2"},
        {"D", "MNGH", "$2"},           {"D", "DNGH", "$29"},           {"D", "Place", "$場所の一"},
        {"D", "Place2", "$場所の二"},  {"D", "Siryou", "$資料一"},     {"D", "Siryou2", "$資料二"},
        {"D", "MKibou", "$3"},         {"D", "DKibou", "$4"},          {"D", "TKibou", "$9"},
        {"D", "Kakunin", "$立会者"},   {"D", "MJissi", "$5"},          {"D", "DJissi", "$6"},
        {"D", "TJissi", "$10"},        {"D", "Kiji", "$記事一"},       {"D", "Kiji2", "$記事二"},
        {"D", "SyuninK", "True"},      {"D", "Kantoku", "False"},      {"D", "Genba", "True"},
        {"D", "Gijutu", "True"},       {"D", "SyuninG", "False"},      {"G", "NinOn", "True"},
        {"G", "Nin", "1.5"},           {"G", "NinMj", "$＋1.500"}};
    // Indexed keys carry their number after a space: "HyoTtl 0" to "HyoTtl 9", "KKJOTtl 1" to
    // "KKJOTtl 10", and one "YosiNo" on each of pages 1 to 8.
    for (int i = 0; i < 10; ++i) k.push_back({"F", "HyoTtl " + std::to_string(i), "$題" + std::to_string(i)});
    for (int i = 1; i <= 10; ++i) k.push_back({"F", "KKJOTtl " + std::to_string(i), "$吹" + std::to_string(i)});
    for (int n = 1; n <= 8; ++n) k.push_back({"P" + std::to_string(n), "YosiNo", "$様式" + std::to_string(n)});
    return k;
  }();
  return keys;
}

// None of the values is a shipped one, so a control that failed to load its key would save its
// shipped value on OK and fail the comparison.
TEST_F(DetailDialog, EveryControlKeyComesBackAsItWasStored) {
  auto plugin = OpenPlugin();
  for (const StoredKey& k : EveryKey()) SetValue(*plugin, k);
  // Ok opens the dialog through ShowDetailSettings, clicks OK and returns whether the run reported
  // a change.
  EXPECT_TRUE(Ok(*plugin));
  for (const StoredKey& k : EveryKey()) EXPECT_EQ(Value(*plugin, k), k.value) << k.store << " " << k.key;
}

TEST_F(DetailDialog, EditsChangeTheirKeysAlone) {
  auto plugin = OpenPlugin();
  // The first OK writes each file the way the dialog writes it. The second OK can then be compared
  // byte for byte against the dialog's own output rather than the shipped files.
  EXPECT_TRUE(Ok(*plugin));
  const std::map<std::string, std::string> before = Files();
  EXPECT_TRUE(Ok(*plugin));
  EXPECT_EQ(Files(), before) << "OK without changes writes the same bytes";

  // There is one edit in each of three stores: page 5, the form information and the per-data
  // section. The edits type no "$", but the stored text values carry it, so typing "検" is expected
  // back as "$検".
  const std::vector<StoredKey> edited{{"P5", "KmkWid", "3"}, {"F", "KensaTtl", "$検"}, {"D", "Kakunin", "$山田"}};
  EXPECT_TRUE(Ok(*plugin, [](TLQN2000& d) {
    d.tbrKmkWid->setValue(3);
    d.edtKensa->SetText("検");
    d.edtKakunin->SetText("山田");
  }));
  for (const StoredKey& k : edited) EXPECT_EQ(Value(*plugin, k), k.value) << k.key;
  const std::map<std::string, std::string> after = Files();
  for (const auto& [name, bytes] : before) {
    // Only the files holding the three edited keys may differ; every other file must keep its
    // bytes exactly.
    const bool touched = name == "LQN20000.ini" || name == "LQN20005.ini" || name == "set.INI";
    EXPECT_EQ(after.at(name) != bytes, touched) << name;
  }
  // The lambda splits on '\n' only, so each line keeps its '\r' and text after the last newline is
  // dropped. For example, "a\r\nb" gives {"a\r"}.
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      out.push_back(text.substr(at, end - at));
    return out;
  };
  for (const std::string& name : {std::string("LQN20000.ini"), std::string("LQN20005.ini"), std::string("set.INI")}) {
    const std::vector<std::string> a = lines(before.at(name)), b = lines(after.at(name));
    // An equal line count means each edit replaced a line rather than adding one; the loop then
    // checks that exactly one line differs.
    ASSERT_EQ(a.size(), b.size()) << name;
    int changed = 0;
    for (size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i];
    EXPECT_EQ(changed, 1) << name;
  }
}

TEST_F(DetailDialog, CancelLeavesEveryFileAsItWas) {
  auto plugin = OpenPlugin();
  const std::map<std::string, std::string> before = Files();
  TLQN2000& dialog = Dialog(*plugin);
  // The steps make edits of four kinds (a track bar, a text edit, a check box and a grid cell)
  // before Cancel, and none of them may reach a file.
  const bool changed = Show(*plugin, {[&] {
    dialog.tbrKmkWid->setValue(2);
    dialog.edtKakunin->SetText("山田");
    rig::Click(dialog.chkNin);
    dialog.grdKshSel->SetCells(0, 2, "×");
    rig::Click(dialog.bbtCancel);
  }});
  EXPECT_FALSE(changed);
  EXPECT_EQ(Files(), before);
  // Once SealRegisterChanged is set, even a Cancel makes ShowDetailSettings report a change.
  plugin->SealRegisterChanged = true;  // a PIN changed in the register meanwhile
  EXPECT_TRUE(Show(*plugin, {[&] { rig::Click(dialog.bbtCancel); }}));
}

// The seal boxes are as wide and low as the printed column's. With their
// switch off they are grey: a click strikes none out, neither on screen nor
// in the stored keys.
TEST_F(DetailDialog, GreySealBoxesTakeNoClick) {
  auto plugin = OpenPlugin();
  // With both seal switches off, the five per-data boxes must measure 59×29 and the Inkanran
  // array's boxes 59×30.
  EXPECT_TRUE(Ok(*plugin, [](TLQN2000& d) {
    d.chkDInk->setChecked(false);
    d.chkHyoInkOn->setChecked(false);
    const std::pair<std::vector<TInkanran*>, QSize> sizes[] = {
        {{d.iknSyuninK, d.iknKantoku, d.iknGenba, d.iknGijutu, d.iknSyuninG}, QSize(59, 29)},
        {{d.Inkanran.begin(), d.Inkanran.end()}, QSize(59, 30)}};
    for (const auto& [boxes, size] : sizes)
      for (TInkanran* box : boxes) EXPECT_EQ(box->size(), size) << box->objectName().toStdString();
    // Each grey box is clicked, and neither its checked state nor its painted image may change.
    for (TInkanran* box : {d.iknGijutu, d.Inkanran[0], d.Inkanran[1], d.Inkanran[2]}) {
      EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
      const QImage before = box->grab().toImage();
      rig::Click(box);
      EXPECT_FALSE(box->Checked()) << box->objectName().toStdString();
      EXPECT_EQ(box->grab().toImage(), before) << box->objectName().toStdString();
    }
  }));
  // Inkanran[1] is covered here as well, through "InkLin 1", which EveryKey never sets.
  for (const StoredKey& k : {StoredKey{"D", "Gijutu", "False"}, StoredKey{"P3", "InkLin 0", "False"},
                             StoredKey{"P3", "InkLin 1", "False"}, StoredKey{"P3", "InkLin 2", "False"}})
    EXPECT_EQ(Value(*plugin, k), k.value) << k.key;
}

TEST_F(DetailDialog, RestoreBringsTheShippedSettingsBack) {
  // A stored free value of 2 must be gone after the restore; the edits below change a page key, a
  // seal box and the work-type grid, so there is something to restore.
  auto plugin = OpenPlugin(3, "[LQN2000_GrpSetting]\r\nNin=2\r\n");
  EXPECT_TRUE(Ok(*plugin, [](TLQN2000& d) {
    d.tbrKmkWid->setValue(3);
    d.Inkanran[1]->SetChecked(true);
    d.grdKshSel->SetCells(0, 2, "×");
  }));
  TLQN2000& dialog = Dialog(*plugin);
  bool changed = false;
  // Restore answers "はい" to the question and then clicks OK on the closing note; changed reports
  // the run's result.
  const std::string said = Restore(*plugin, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(said, U8(u8"詳細設定のプロパティを、システムの初期状態に戻しました。"));
  EXPECT_EQ(Value(*plugin, {"P5", "KmkWid", ""}), "5");
  EXPECT_EQ(Value(*plugin, {"P3", "InkLin 1", ""}), "False");
  EXPECT_EQ(Value(*plugin, {"G", "Nin", ""}), "");
  // The selection holds one mark per related data set. With three sets, "***" means that none is
  // left out.
  EXPECT_EQ(dialog.KshSelection, "***");
  // All three related pairs are back on the cover after the restore.
  EXPECT_EQ(static_cast<TLQN20003&>(plugin->Pages(3)).Pairs.size(), 3u);
}

TEST_F(DetailDialog, AMissingSectionShowsTheDefaults) {
  // The form-information section exists but is empty, and the per-data lines hold only an
  // unrelated section, so every control falls back to its default.
  WriteUsr("LQN20000.ini", "[Form Information]\r\n");
  auto plugin = OpenPlugin(3, "[Other]\r\nX=1\r\n");
  TLQN2000& dialog = Dialog(*plugin);
  Show(*plugin, {[&] {
    EXPECT_EQ(dialog.edtKakunin->Text(), "");
    EXPECT_FALSE(dialog.iknGenba->Checked());
    EXPECT_EQ(dialog.rgrDH->ItemIndex(), 0);
    EXPECT_FALSE(dialog.chkNin->isChecked());
    EXPECT_EQ(dialog.edtNin->Text(), "0.000");
    EXPECT_TRUE(dialog.rbtKik->isChecked()) << "a missing KikKij";
    EXPECT_EQ(rtl::ui::ToCp932(dialog.rbtKik->text()), "規  格  値");
    // The place edit's text is compared with the start of the "(SEKOU)" value, cut to the edit's
    // own length.
    EXPECT_EQ(dialog.edtPlace->Text(), plugin->KojDat().GetValue("(SEKOU)").substr(0, dialog.edtPlace->Text().size()));
    rig::Click(dialog.bbtOk);
  }});
  // The default radio button writes KikKij as "1" on OK, even though the key was missing before.
  EXPECT_EQ(plugin->FormInfo.GetValue("KikKij"), "1");
}

// The free value loads as stored, "%8.3f" trimmed, and an OK that touches
// nothing stores its text back as it was, digits the edit rounds away and
// what is no number (shown as 0) included. With the free line on, OK
// refuses a stored value outside the range with the range message and stays
// open on the edit, which shows the value signed and selected whole; Escape
// then keeps it.
TEST_F(DetailDialog, AStoredFreeValueShowsAsStoredAndOkRefusesOneOutOfRange) {
  // stored is the Nin text written before the dialog opens, and shown is what the edit must
  // display.
  struct Case {
    const char* stored;
    const char* shown;
    const char* refused;  // with the line on, the edit after OK refused it; null: accepted
  };
  // The stored text "12.3456" shows as "12.346" yet is stored back unchanged. "-1000" and "1234.5"
  // lie outside ±999.999, and after a refusal the positive value shows a "+" sign. "nan" and "x"
  // show as "0.000".
  const Case cases[] = {{"1.5", "1.500", nullptr},        {"-2", "-2.000", nullptr},
                        {"999.999", "999.999", nullptr},  {"12.3456", "12.346", nullptr},
                        {"5", "5.000", nullptr},          {"-0.5", "-0.500", nullptr},
                        {"+3.00", "3.000", nullptr},      {"-1000", "-1000.000", "-1000.000"},
                        {"1234.5", "1234.500", "+1234.500"}, {"nan", "0.000", nullptr},
                        {"x", "0.000", nullptr}};
  for (const Case& c : cases)
    for (const bool on : {false, true}) {
      SCOPED_TRACE(std::string(c.stored) + (on ? " on" : " off"));
      auto plugin = OpenPlugin(3, std::string("[LQN2000_GrpSetting]\r\nNinOn=") + (on ? "True" : "False") +
                                      "\r\nNin=" + c.stored + "\r\n");
      TLQN2000& d = Dialog(*plugin);
      // A refusal happens only when the free line is on and the case has a refused text. With the
      // line off, every stored value is accepted.
      const bool refused = on && c.refused;
      std::unique_ptr<rig::MessageBoxAnswer> box;
      std::vector<rig::Step> steps{[&] {
        EXPECT_EQ(d.edtNin->Text(), c.shown);
        // The answerer is set up before the click, so the box that OK raises is answered with OK.
        if (refused) box = std::make_unique<rig::MessageBoxAnswer>(QStringLiteral("OK"));
        rig::Click(d.bbtOk);
      }};
      // This step runs only after the refusal; it checks that the dialog stayed open on the line
      // tab with the whole value selected.
      if (refused)
        steps.push_back([&] {
          ASSERT_TRUE(box->Answered());
          EXPECT_EQ(box->Text(), U8(u8"任意値は「-999.999 ～ +999.999」\rの範囲内の数値を入力して下さい"));
          EXPECT_TRUE(d.isVisible());
          EXPECT_EQ(d.PageControl->currentWidget(), d.tbsSetLine);
          rig::ActiveModal();  // active again once the box has gone, as a window manager makes it
          EXPECT_TRUE(d.edtNin->hasFocus());
          EXPECT_EQ(d.edtNin->Text(), c.refused);
          EXPECT_EQ(d.edtNin->selectedText(), d.edtNin->text());
          rig::Grab(&d, std::string("lqn2000-free-value-refused-") + c.stored);
          rig::Key(Qt::Key_Escape);  // a click elsewhere would leave the edit, which refuses the value again
        });
      Show(*plugin, std::move(steps));
      // Whether OK accepted the value or Escape left the dialog after a refusal, the stored text
      // comes back exactly as it was written.
      EXPECT_EQ(Value(*plugin, {"G", "Nin", ""}), c.stored);
    }
}

TEST_F(DetailDialog, FormNumberListsFollowTheItemCount) {
  auto plugin = OpenPlugin();
  TLQN2000& dialog = Dialog(*plugin);
  // A count of "2" with two items gives three entries, the last one empty. A count of "0" still
  // gives one item, with a doubled quote read as a single one. A missing count or "2147483647"
  // gives an empty list.
  const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
      {"2", R"($"第１号", "第２号")", {"第１号", "第２号", ""}},
      {"0", R"($'様式''一''')", {"様式'一'"}},
      {"", R"($"a")", {}},
      {"2147483647", R"($"a")", {}},
  };
  for (const auto& [count, items, expected] : cases) {
    TExtStringList& p4 = plugin->Pages(4).PageSettings;
    if (count.empty()) {
      // FindName returns a negative index when the key is absent; the key is deleted only when it
      // is present.
      if (const int i = p4.FindName("YosiItemCnt"); i >= 0) p4.Delete(i);
    } else {
      p4.SetValue("YosiItemCnt", count);
    }
    p4.SetValue("YosiItem", items);
    p4.SetValue("YosiNo", "$様式");
    // Each case reopens the dialog and cancels it, so the page-4 keys set just before are what the
    // combo loads. The combo's text comes from YosiNo in every case.
    Show(*plugin, {[&] {
      std::vector<std::string> shown;
      for (int i = 0; i < dialog.cmbSokatsu->count(); ++i) shown.push_back(dialog.cmbSokatsu->Item(i));
      EXPECT_EQ(shown, expected) << count;
      EXPECT_EQ(dialog.cmbSokatsu->Text(), "様式");
      rig::Click(dialog.bbtCancel);
    }});
  }
}

TEST_F(DetailDialog, TheWorkTypeSelectionReachesTheCover) {
  auto plugin = OpenPlugin(3);
  TLQN2000& dialog = Dialog(*plugin);
  // The "-" marks the second related set as left out. The grid must show "×" in that row, and the
  // cover's pairs must skip 工種2.
  dialog.KshSelection = "*-*";
  EXPECT_TRUE(Ok(*plugin, [](TLQN2000& d) {
    EXPECT_EQ(d.grdKshSel->Cells(0, 2), "×");
    EXPECT_EQ(d.grdKshSel->Cells(1, 2), "工種2");
  }));
  const TWorkTypePairs expected{{"工種1", "種別1"}, {"工種3", "種別3"}};
  EXPECT_EQ(static_cast<TLQN20003&>(plugin->Pages(3)).Pairs, expected);

  // Another project with five related data sets: the old marks do not apply.
  host_.Write("Sets/five.json", R"({"items": [], "points": [], )" + Related(Pairs(5)) + "}");
  // This path is built in Windows form from host_.Win(). The grid must have a header row plus one
  // row per related set, 6 rows in all, with every row marked "○".
  Open(*plugin, host_.Win() + "Sets\\five.json");
  Show(*plugin, {[&] {
    EXPECT_EQ(dialog.grdKshSel->RowCount(), 6);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(dialog.grdKshSel->Cells(0, row), "○") << row;
    rig::Click(dialog.bbtCancel);
  }});
}

// The grid reads the related data sets through the cover's own host data:
// the open data set's twelve items still fill three cover sheets after it.
TEST_F(DetailDialog, TheWorkTypeGridLeavesTheOpenDataSet) {
  auto plugin = OpenPlugin();
  std::string items;
  // Twelve items are built here; the page-3 sheet count asserted below must be 3.
  for (int i = 1; i <= 12; ++i)
    items += (i > 1 ? ", " : "") + std::string(R"({"id": "i)") + std::to_string(i) + R"(", "name": "item)" +
             std::to_string(i) + R"(", "symbol": "k)" + std::to_string(i) + R"("})";
  Open(*plugin, WriteDataSet(R"({"items": [)" + items + R"(], "points": [], )" + Related(Pairs(3)) + "}"));
  TFrmOrigin& cover = plugin->Pages(3);
  // The cover's key is written to its form section and reloaded, so SheetCount(3) reflects Syumoku
  // "1" before the dialog opens.
  cover.PageSettings.SetValue("Syumoku", "1");
  cover.WriteSectionValues(cover.FormSection(), cover.PageSettings);
  plugin->LoadSettings();
  ASSERT_EQ(plugin->SheetCount(3), 3);
  TLQN2000& dialog = Dialog(*plugin);
  Show(*plugin, {[&] {
    EXPECT_EQ(dialog.grdKshSel->Cells(1, 3), "工種3");
    rig::Click(dialog.bbtCancel);
  }});
  // A second reload must still give 3 sheets, so opening the grid did not replace the open data
  // set with a related one.
  plugin->LoadSettings();
  EXPECT_EQ(plugin->SheetCount(3), 3);
}

TEST_F(DetailDialog, NoDataSetMeansNoPerDataKey) {
  // No data set is opened here, so there is no per-data section; OK after editing a per-data
  // control must not create set.INI.
  auto plugin = std::make_unique<TPrfDll>("LQN2000", [] { return std::make_unique<TLQN2000>(); },
                                          TComOriginClass());
  plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
  plugin->LoadSettings();
  EXPECT_TRUE(Ok(*plugin, [](TLQN2000& d) { d.edtKakunin->SetText("山田"); }));
  EXPECT_FALSE(std::filesystem::exists(host_ / "Sets/set.INI"));
}

class DetailDialogRules : public DetailDialog {
protected:
  // Runs the dialog directly through the steps, then cancels it.
  static void Run(TPrfDll& plugin, std::vector<rig::Step> steps) {
    TLQN2000& dialog = Dialog(plugin);
    steps.push_back([&] { rig::Click(dialog.bbtCancel); });
    rig::RunModal([&] { dialog.Execute(plugin); }, std::move(steps));
  }
  // Inside DetailDialogRules this Show hides DetailDialogHost's Show overloads, so these tests
  // open the dialog only through Run.
  static void Show(TLQN2000& dialog, QWidget* tab) { dialog.PageControl->setCurrentWidget(tab); }
};

TEST_F(DetailDialogRules, TheFreeValueIsCheckedWhenItsEditIsLeft) {
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  std::unique_ptr<rig::MessageBoxAnswer> box;
  Run(*plugin, {[&] {
                  Show(d, d.tbsSetLine);
                  rig::Click(d.chkNin);
                  // The caption is emptied so that leaving the value edit fills it. After typing
                  // 1.5, the caption must read "＋1.500" and the value "+1.500".
                  d.edtNinMj->SetText("");
                  d.edtNin->setFocus();
                  d.edtNin->selectAll();
                  rig::Type("1.5");
                  d.edtNinMj->setFocus();
                },
                [&] {
                  EXPECT_EQ(d.edtNin->Text(), "+1.500");
                  EXPECT_EQ(d.edtNinMj->Text(), "＋1.500");
                  d.edtNinMj->SetText("文字");
                  d.edtNin->setFocus();
                  d.edtNin->selectAll();
                  rig::Type("-2");
                  d.edtNinMj->setFocus();
                },
                [&] {
                  // A caption that is already present is not overwritten when the value changes to
                  // -2.
                  EXPECT_EQ(d.edtNinMj->Text(), "文字") << "a caption present stays";
                  d.edtNin->setFocus();
                  d.edtNin->selectAll();
                  // 1000 is out of range. The answerer is armed before the focus change that
                  // triggers the check, and the edit must fall back to the last accepted value,
                  // "-2.000".
                  rig::Type("1000");
                  box = std::make_unique<rig::MessageBoxAnswer>(QStringLiteral("OK"));
                  d.edtNinMj->setFocus();
                },
                [&] {
                  ASSERT_TRUE(box->Answered());
                  EXPECT_EQ(box->Text(),
                            U8(u8"任意値は「-999.999 ～ +999.999」\rの範囲内の数値を入力して下さい"));
                  EXPECT_EQ(box->Icon(), QMessageBox::Information);
                  EXPECT_EQ(d.edtNin->Text(), "-2.000");
                  rig::ActiveModal();  // active again once the box has gone, as a window manager makes it
                  EXPECT_TRUE(d.edtNin->hasFocus());
                  EXPECT_EQ(d.edtNin->selectedText(), d.edtNin->text()) << "typing replaces the refused value";
                  rig::Type("999.999");
                  d.edtNinMj->setFocus();
                },
                [&] { EXPECT_EQ(d.edtNin->Text(), "+999.999"); }});
}

// The free value takes no input method, as a number field; a full-width
// number pasted into it is read in its single-byte form, never dropped.
TEST_F(DetailDialogRules, TheFreeValueTakesNoInputMethodAndReadsAPastedFullWidthNumber) {
  // Full-width digits are read in single-byte form. A full-width minus or "ー" is read as a minus
  // sign, and "．" or "。" as the decimal point, so "ー８。５" shows as "-8.500".
  const std::pair<const char8_t*, const char*> cases[] = {
      {u8"１２．５", "+12.500"}, {u8"ー８。５", "-8.500"}, {u8"－３", "-3.000"}};
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  std::vector<rig::Step> steps = {[&] {
    Show(d, d.tbsSetLine);
    rig::Click(d.chkNin);
    d.edtNin->setFocus();
    EXPECT_FALSE(rig::TakesInputMethod(d.edtNin));
  }};
  for (auto [pasted, shown] : cases) {
    // The steps run after this loop has ended, so each lambda copies its case's pointer instead of
    // referring to the per-iteration binding.
    steps.push_back([&d, pasted = pasted] {
      d.edtNin->setFocus();
      d.edtNin->selectAll();
      QGuiApplication::clipboard()->setText(QString::fromUtf8(U8(pasted)));
      rig::Key(Qt::Key_V, Qt::ControlModifier);
      d.edtNinMj->setFocus();
    });
    steps.push_back([&d, shown = shown] { EXPECT_EQ(d.edtNin->Text(), shown); });
  }
  Run(*plugin, std::move(steps));
}

TEST_F(DetailDialogRules, HoursRunFromOneToTwentyFour) {
  // The stored hour "$ 9" carries a leading space. The edit shows " 9" until it gets focus, then
  // "9".
  auto plugin = OpenPlugin(3, "[LQN2000]\r\nTKibou=$ 9\r\n");
  TLQN2000& d = Dialog(*plugin);
  std::unique_ptr<rig::MessageBoxAnswer> box;
  Run(*plugin, {[&] {
                  Show(d, d.tbsKakunin);
                  EXPECT_EQ(d.edtKibHour->Text(), " 9");
                  d.edtKibHour->setFocus();
                },
                [&] {
                  EXPECT_EQ(d.edtKibHour->Text(), "9");
                  d.edtKibHour->selectAll();
                  rig::Type("25");
                  box = std::make_unique<rig::MessageBoxAnswer>(QStringLiteral("OK"));
                  // Leaving the hour edit with 25 raises the date error. The edit must go back to
                  // "9" and keep focus.
                  d.edtKakunin->setFocus();
                },
                [&] {
                  ASSERT_TRUE(box->Answered());
                  EXPECT_EQ(box->Text(), U8(u8"日時の入力に誤りがあります。"));
                  EXPECT_EQ(d.edtKibHour->Text(), "9");
                  EXPECT_EQ(d.ActiveControl(), d.edtKibHour);
                }});
}

// Reiwa 2 is 2020, a leap year, so 2/29 must be accepted. The focus moves on to the place edit and
// no message is shown.
TEST_F(DetailDialogRules, TheLeapDayOfReiwaTwoIsADate) {
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  Run(*plugin, {[&] {
                  Show(d, d.tbsKakunin);
                  d.edtYear->setFocus();
                  d.edtYear->SetText("2");
                  d.edtMonth->setFocus();
                  d.edtMonth->SetText("2");
                  d.edtDay->setFocus();
                  d.edtDay->SetText("29");
                  d.edtPlace->setFocus();
                },
                [&] {
                  EXPECT_EQ(d.ActiveControl(), d.edtPlace);
                  EXPECT_EQ(d.edtDay->Text(), "29");
                }});
  EXPECT_TRUE(rtl::desktop::MessageService::Instance().Shown().empty());
}

TEST_F(DetailDialogRules, ControlsFollowTheirSwitches) {
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  Run(*plugin, {[&] {
    // After the KKJ button is chosen, the two check boxes set under the Kik button must be both
    // cleared and disabled, and the calculation group enabled.
    Show(d, d.tbsKKJ1);
    d.rbtKik->click();
    d.chkAllJkn->setChecked(true);
    d.chkKikPrint->setChecked(true);
    EXPECT_FALSE(d.rgrCalKKJ->isEnabled());
    d.rbtKKJ->click();
    EXPECT_FALSE(d.chkAllJkn->isChecked() || d.chkAllJkn->isEnabled());
    EXPECT_FALSE(d.chkKikPrint->isChecked() || d.chkKikPrint->isEnabled());
    EXPECT_TRUE(d.rgrCalKKJ->isEnabled());

    Show(d, d.tbsSetInk2);
    d.chkSts->setChecked(false);
    EXPECT_FALSE(d.chkStsIn->isEnabled());
    // The measurer's seal frame can be chosen only while both chkSts and chkStsEInk are checked.
    EXPECT_FALSE(d.FrmSetEInk->Choosable) << "the measurer's seal takes no click";
    d.chkSts->setChecked(true);
    d.chkStsEInk->setChecked(true);
    EXPECT_TRUE(d.FrmSetEInk->Choosable);

    Show(d, d.tbsHyosi);
    // Item 1 of rgrSmk disables the title edit and the work-type grid; item 0 enables the grid
    // again.
    d.rgrSmk->SetItemIndex(1);
    EXPECT_FALSE(d.edtTitle->isEnabled());
    EXPECT_FALSE(d.grdKshSel->isEnabled());
    d.rgrSmk->SetItemIndex(0);
    EXPECT_TRUE(d.grdKshSel->isEnabled());

    Show(d, d.tbsAll2);
    d.chkKensa->setChecked(false);
    EXPECT_FALSE(d.edtKensa->isEnabled());
    EXPECT_FALSE(d.chkSa2->isEnabled());
  }});
}

// A click in a track bar's groove beside its handle moves the bar one step
// towards the click.
TEST_F(DetailDialogRules, AClickInATrackBarsGrooveStepsByOne) {
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  struct Case {
    QSlider* bar;
    int from;
    bool right;
    int to;
  };
  Run(*plugin, {[&] {
    Show(d, d.tbsIchiran);
    // Each case starts the bar away from the end it moves towards. For example, tbrKmkWid at 3
    // clicked near the right goes to 4.
    for (const Case& c : {Case{d.tbrKmkWid, 3, true, 4}, Case{d.tbrKmkWid, 6, false, 5},
                          Case{d.tbrGyoHei, 1, true, 2}, Case{d.tbrGyoHei, 3, false, 2}}) {
      c.bar->setValue(c.from);
      const QRect groove = GrooveOf(c.bar);
      // The click lands 2 pixels inside the groove's end on its middle line, so it misses the
      // handle and hits the groove.
      const QPoint at(c.right ? groove.right() - 2 : groove.left() + 2, groove.center().y());
      QTest::mouseClick(c.bar, Qt::LeftButton, Qt::NoModifier, at);
      EXPECT_EQ(c.bar->value(), c.to) << c.bar->objectName().toStdString() << " from " << c.from;
    }
    rig::Grab(&d, "lqn2000-detail-list-track-bars");
  }});
}

TEST_F(DetailDialogRules, TheFontTabOpensItsListAndEnterStaysInTheDialog) {
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  TFrmSetFont& page = *d.FrmSetFont;
  int column = 0, row = 0;
  Run(*plugin, {[&] { Show(d, d.tbsFont); },
                [&] {
                  // The list opens only after the tab is shown, so the step waits for it. Return
                  // must then move to another cell and reopen the list there.
                  ASSERT_TRUE(QTest::qWaitFor([&] { return page.cbxGrid->isVisible(); }));
                  EXPECT_TRUE(page.cbxGrid->hasFocus());
                  rig::Grab(&d, "lqn2000-detail-font-list");
                  column = page.grdTtlSet->Col();
                  row = page.grdTtlSet->Row();
                  rig::Key(Qt::Key_Return);
                },
                [&] {
                  EXPECT_NE(std::make_pair(page.grdTtlSet->Col(), page.grdTtlSet->Row()), std::make_pair(column, row));
                  EXPECT_TRUE(page.cbxGrid->isVisible()) << "the next cell opens the list again";
                  EXPECT_TRUE(page.cbxGrid->hasFocus());
                }});
}

TEST_F(DetailDialogRules, CancelActsAtOnceWhileTheFontListIsOpen) {
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  Run(*plugin, {[&] { Show(d, d.tbsFont); },
                [&] { ASSERT_TRUE(QTest::qWaitFor([&] { return d.FrmSetFont->cbxGrid->hasFocus(); })); }});
}

TEST_F(DetailDialogRules, EveryTabIsGrabbed) {
  auto plugin = OpenPlugin();
  TLQN2000& d = Dialog(*plugin);
  Run(*plugin, {[&] {
    for (int i = 0; i < d.PageControl->count(); ++i) {
      d.PageControl->setCurrentIndex(i);
      // Events are processed before each grab so the newly chosen tab is painted. Afterwards, each
      // Ctrl+Tab from tab 0 must advance exactly one tab.
      QApplication::processEvents();
      rig::Grab(&d, "lqn2000-detail-tab-" + std::to_string(i));
    }
    d.PageControl->setCurrentIndex(0);
    d.PageControl->setFocus();
    for (int i = 1; i < d.PageControl->count(); ++i) {
      rig::Key(Qt::Key_Tab, Qt::ControlModifier);
      EXPECT_EQ(d.PageControl->currentIndex(), i);
    }
  }});
}

}  // namespace
