// The three ends of the detail dialog through the loaded plug-in, compared
// file by file over the user plug-in settings file, every user page file
// and the data set's settings file: OK, Cancel and the restore of the
// shipped settings; an error of the run; and every tab as it is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTimer>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/UiRig.h"

namespace {

// Eleven form names, all passed to UsePages by SetUp before Open, so each test starts with every
// one of these forms.
const std::vector<std::string> kAllForms = {"Hyoushi",      "SoukatsuHyo",  "IchiranHyo",    "KanrizuHyo",
                                            "KouteiNouryokuzu", "DosuHyo", "KakuninNegai", "TachiaiNegai",
                                            "TachiaiNegai2", "Hyoushi2",    "HyoushiMie"};

// An ini file's values by "[section] key".
std::map<std::string, std::string> Values(const std::string& text) {
  // Keys take the form "[section] key" with one space. For example, "[Kikaku Attribute]" followed
  // by "KikakuValue=1" gives "[Kikaku Attribute] KikakuValue" mapped to "1". A key that comes
  // before any header is stored under "[] key".
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return, so CRLF and LF files give the same keys and values, and no
    // value ends in a stray '\r'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[') {
      // The name runs from after '[' to the first ']', so "[Page Attribute 0]" gives "Page
      // Attribute 0". A line that is only "[" fails the size test and falls through to the '='
      // check.
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    // Splits at the first '=', so a value may itself contain '='. Lines without '=' are ignored,
    // and a repeated key keeps its last value.
    const size_t equals = line.find('=');
    if (equals != std::string::npos) values["[" + section + "] " + line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

// The "[section] key" entries that differ between two texts of a file.
std::set<std::string> ChangedKeys(const std::string& before, const std::string& after) {
  // A missing file reaches this as an empty text and parses to an empty map, so every key on the
  // other side is reported.
  const auto a = Values(before), b = Values(after);
  std::set<std::string> changed;
  // This loop catches removed and altered keys; the loop below adds keys that exist only after.
  // The set holds each key once.
  for (const auto& [key, value] : a)
    if (!b.count(key) || b.at(key) != value) changed.insert(key);
  for (const auto& [key, value] : b)
    if (!a.count(key)) changed.insert(key);
  return changed;
}

// Whether a key of a page file belongs to the table, chart and histogram
// tabs' layout choices.
bool ChartTabsOwnPageKey(const std::string& entry) {
  // Prefixes ending in "] " match one section exactly. Open prefixes such as "[GraphFrame
  // Attribute " match every numbered section, e.g. "[GraphFrame Attribute 0 0] Width".
  static const std::vector<std::pair<std::string, std::set<std::string>>> owned = {
      {"[Page Attribute 0] ", {"SKmk.Count", "Skt.Count"}},
      {"[Page Attribute 1] ", {"Skt.Count"}},
      {"[Prf Attribute] ", {"PriorityItemFrame"}},
      {"[Soukatsu Attribute] ", {"IsHalfDraw", "ダミー0", "ダミー1", "ダミー2", "ダミー3", "ダミー4"}},
      {"[Ryakuzu Attribute] ", {"Visible"}},
      {"[HorizonGraph Attribute] ",
       {"Grid.BikoWithSkt", "Grp.SclMojiFlg", "Grp.KKJChange", "Grp.AveLineFlg", "Grp.InputValueFlg",
        "Grp.InputValue", "Grp.InputValueText"}},
      {"[HorizonHistogram Attribute] ", {"AveLine", "VDosu"}},
      {"[VerticalDataHanrei Attribute] ", {"IsBrushSKmk", "IsDrawKikaku"}},
      {"[Header Attribute] ",
       {"Boxグラフ.Width", "Text工事名.Visible", "Text工種1.Visible", "Text種別1.Visible", "Line工事名.Visible",
        "Line工種1.Visible", "Line種別1.Visible", "Connect工事名.Visible", "Kmk工種1.Visible", "Kmk種別名1.Visible",
        "Text工種.Visible", "Text種別.Visible", "Line工種.Visible", "Line種別.Visible", "Kmk工種.Visible",
        "Kmk種別名.Visible"}},
      {"[SoukatsuDataFrame Attribute 0 ", {"Visible", "Top", "Height"}},
      {"[GraphFrame Attribute ", {"Width"}},
      {"[DataFrame Attribute ", {"Visible"}},
  };
  // The key is cut after the first "] " rather than after the prefix, so open prefixes work. A
  // section match without a key match moves on to later entries and finally to false.
  for (const auto& [section, keys] : owned)
    if (entry.starts_with(section) && keys.count(entry.substr(entry.find("] ") + 2))) return true;
  return false;
}

// Whether a key of a page file belongs to the tabs of this dialog.
bool TabsOwnPageKey(const std::string& entry) {
  // Checked first because the list below answers at its first prefix match. Without this,
  // "[Soukatsu Attribute] IsHalfDraw" or "[VerticalDataHanrei Attribute] IsBrushSKmk" would be
  // rejected by sections listed there with other keys.
  if (ChartTabsOwnPageKey(entry)) return true;
  static const std::vector<std::pair<std::string, std::set<std::string>>> owned = {
      {"[SKmk Attribute] ", {"CalcKikakuMode", "IsDrawKikakuInColumn", "IsAbs", "IsKaraOnlyOne", "KikakuNullMode"}},
      {"[VerticalDataHanrei Attribute] ",
       {"CalcKikakuMode", "IsAbs", "IsKaraOnlyOne", "KikakuUpZeroFugo", "KikakuDownZeroFugo"}},
      {"[SKmkGrid Attribute] ", {"IsJoken", "KikakuUpZeroFugo", "KikakuDownZeroFugo"}},
      {"[Soukatsu Attribute] ", {"Is設計値強制表示", "Is絶対値", "CalMethod"}},
      {"[Form Information] ", {"Visible"}},
  };
  // Every prefix here is closed, so the key starts at section.size(). The first matching section
  // decides the result; for example, a "[Form Information] " key other than Visible gives false.
  for (const auto& [section, keys] : owned)
    if (entry.starts_with(section)) return keys.count(entry.substr(section.size())) > 0;
  // Column sections are numbered per column, as in "[Column Attribute SKmk 3]", so the key is cut
  // after "] ".
  if (entry.starts_with("[Column Attribute SKmk ")) {
    const std::string key = entry.substr(entry.find("] ") + 2);
    return std::set<std::string>{"Visible", "NullMoji", "Name", "Sa2Priority", "SaZeroPlusMinus", "NullMode",
                                 "TateLineWidth", "TitleTateLineWidth"}
        .count(key);
  }
  // The Visible key of any numbered seal frame, e.g. "[EInkanFrame Attribute 0] Visible".
  if (entry.starts_with("[EInkanFrame Attribute ")) return entry.ends_with("] Visible");
  // The request and cover tabs.
  static const std::set<std::string> requestAndCover = {
      "[Header Attribute] Textタイトル.Text", "[Header Attribute] Textタイトル.Visible",
      "[Header Attribute] Connect工種.Visible", "[Header Attribute] Text立会項目.Text",
      "[OneKmk Attribute] Text2.手入力住所.Text"};
  if (requestAndCover.count(entry)) return true;
  // Substring tests, so the Text, Line, MaruIn and Kmk keys of the 測定者 and 主任技術者 columns all
  // count, including their "2" variants.
  if (entry.starts_with("[Header Attribute] "))
    return entry == "[Header Attribute] Text様式.Text" || entry.find("測定者") != std::string::npos ||
           entry.find("主任技術者") != std::string::npos;
  return false;
}

// With the page-selection tab's switch and the font tab's keys, which every
// OK writes.
bool TabsOwnPluginKey(const std::string& entry) {
  // Only these five "[Form Information] " keys of the plug-in file may change on OK; any other key
  // in that section must stay as it was.
  static const std::set<std::string> formInformation = {"Selection", "SetGridFont", "FontTitleText", "SetAllFont",
                                                        "SameText"};
  const std::string section = "[Form Information] ";
  // These panels own their whole sections, whatever the key.
  for (const char* panel : {"[Nini Attribute] ", "[Kikaku Fukidashi Attribute] ", "[Nini Fukidashi Attribute] "})
    if (entry.starts_with(panel)) return true;
  // "[EInkan Attribute " is an open prefix, so every seal column section counts, e.g. "[EInkan
  // Attribute 印鑑欄 0] Name".
  return entry.starts_with("[Kikaku Attribute] ") || entry.starts_with("[Inkan Attribute] ") ||
         entry.starts_with("[EInkan Attribute ") ||
         (entry.starts_with(section) && formInformation.count(entry.substr(section.size())));
}

bool TabsOwnDataKey(const std::string& entry) {
  // The request forms' texts of the data set, and the switch of the host's place.
  const bool request = (entry.starts_with("[LQN21007 Header Attribute] Text") ||
                        entry.starts_with("[LQN21008 Header Attribute] Text")) &&
                       entry.ends_with(".Text");
  // Substring and suffix tests ignore the section, so "[LQN21004 Header Attribute]
  // Textサブタイトル1.Visible" counts.
  return entry.find("サブタイトル") != std::string::npos || entry.find("取り消し図") != std::string::npos || request ||
         entry.ends_with("] Kmk場所.Visible");
}

// Show runs the given steps on the open dialog in order. The tests read its bool as whether
// settings changed: true after OK, false after an unchanged Cancel.
class Results : public KokudoDialogHost {
protected:
  // The base SetUp runs first, and UsePages is called before Open.
  void SetUp() override {
    KokudoDialogHost::SetUp();
    UsePages(kAllForms);
    Open();
  }

  // The seal column panel's switch "印鑑欄を印刷する".
  static QCheckBox* PrintSealColumn(QWidget& dialog) {
    // Found by its label among all check boxes under the FrmSetInk panel; the first match is
    // returned.
    for (QCheckBox* box : Find<QWidget>(dialog, "FrmSetInk")->findChildren<QCheckBox*>())
      if (box->text() == QStringLiteral("印鑑欄を印刷する")) return box;
    // Records a non-fatal failure and returns null.
    ADD_FAILURE() << "no seal column switch";
    return nullptr;
  }

  // One edit on each tab of this dialog.
  static void EditEveryTab(QWidget& dialog) {
    // Each edit is preceded by its ShowTab. The edits are picked so the OK test finds, for each
    // tab, one of the changed keys it lists.
    ShowTab(dialog, "tbsKikaku");
    ChooseItem(dialog, "rgrKikakuValue", 1);
    ShowTab(dialog, "tbsKikaku2");
    Tick(Find<QCheckBox>(dialog, "chkAbs"));
    ChooseItem(dialog, "rgrUpFugo", 3);
    ShowTab(dialog, "tbsAll");
    // Typing goes to the focused widget, so focus is set first. "No.7" comes back as "$No.7" in
    // Text様式.Text.
    Find<QComboBox>(dialog, "cmbSoukatsuHyo")->setFocus();
    rig::Type(QStringLiteral("No.7"));
    ChooseItem(dialog, "rgrDH", 1);
    ShowTab(dialog, "tbsAll2");
    Tick(Find<QCheckBox>(dialog, "chkSa"));
    // rbtNull2 is chosen before typing into edtNull. With the stored rbtNull0, the Cancel test
    // expects edtNull disabled.
    Tick(Find<QAbstractButton>(dialog, "rbtNull2"));
    Find<QLineEdit>(dialog, "edtNull")->setFocus();
    rig::Type(QStringLiteral("-"));
    ShowTab(dialog, "tbsInkan");
    Tick(PrintSealColumn(dialog));
    ShowTab(dialog, "tbsInkan2");
    Tick(Find<QCheckBox>(dialog, "chkStsIn"));
    ShowTab(dialog, "tbsKakunin");
    Find<QLineEdit>(dialog, "edtKiji")->setFocus();
    rig::Type(QStringLiteral("k"));
    ShowTab(dialog, "tbsTachiai2");
    Find<QLineEdit>(dialog, "edtKou")->setFocus();
    rig::Type(QStringLiteral("t"));
    ShowTab(dialog, "tbsHyoushi");
    Find<QLineEdit>(dialog, "edtTitle")->setFocus();
    rig::Type(QStringLiteral("h"));
    // The chart tabs come last and can also be edited on their own.
    EditChartTabs(dialog);
  }

  // One edit on each of the table, chart and histogram tabs.
  static void EditChartTabs(QWidget& dialog) {
    ShowTab(dialog, "tbsSoukatsuHyo");
    // The value is set directly; no drag is simulated.
    Find<QSlider>(dialog, "tbrSoukatsuFrameCount")->setValue(2);
    ShowTab(dialog, "tbsIchiranHyo");
    Tick(Find<QCheckBox>(dialog, "chkKojOn"));
    ShowTab(dialog, "tbsKanrizuHyo");
    Tick(Find<QCheckBox>(dialog, "chkKanrizuhyouRkz"));
    ShowTab(dialog, "tbsGraphHist");
    Tick(Find<QCheckBox>(dialog, "chkKKJChange"));
    ShowTab(dialog, "tbsNini");
    Tick(Find<QCheckBox>(dialog, "chkNin"));
    ShowTab(dialog, "tbsFukidashi");
    Tick(Find<QCheckBox>(dialog, "chkLCmt"));
  }
};

TEST_F(Results, OkAfterEditsChangesOnlyTheKeysTheTabsOwn) {
  const auto before = Files();
  EXPECT_TRUE(Show({EditEveryTab, Press("bbtOk")}));
  const auto after = Files();
  std::set<std::string> changed;
  // A file that exists only after OK is compared with an empty text, so every one of its keys
  // counts as changed and each must be owned by a tab.
  for (const auto& [file, text] : after) {
    const std::string was = before.count(file) ? before.at(file) : std::string();
    for (const std::string& entry : ChangedKeys(was, text)) {
      // pavement.INI is the data set's file, LQN21000.ini the plug-in file, and any other file is
      // a page file.
      const bool owned = file == "pavement.INI"   ? TabsOwnDataKey(entry)
                         : file == "LQN21000.ini" ? TabsOwnPluginKey(entry)
                                                  : TabsOwnPageKey(entry);
      EXPECT_TRUE(owned) << file << " " << entry;
      // Stored as "file entry", so the list below can name its file, e.g. "LQN21000.ini [Kikaku
      // Attribute] KikakuValue".
      changed.insert(file + " " + entry);
    }
  }
  for (const char* edited :
       {"LQN21000.ini [Kikaku Attribute] KikakuValue", "LQN21002.ini [SKmk Attribute] IsAbs",
        "LQN21005.ini [VerticalDataHanrei Attribute] KikakuUpZeroFugo", "LQN21002.ini [Header Attribute] Text様式.Text",
        "pavement.INI [LQN21004 Header Attribute] Textサブタイトル1.Visible",
        "LQN21003.ini [Column Attribute SKmk 3] SaZeroPlusMinus", "LQN21004.ini [Column Attribute SKmk 1] NullMode",
        "LQN21004.ini [Column Attribute SKmk 1] NullMoji", "LQN21000.ini [Inkan Attribute] InkOn",
        "LQN21006.ini [Header Attribute] MaruIn測定者.Visible",
        "LQN21002.ini [SoukatsuDataFrame Attribute 0 2] Visible", "LQN21003.ini [Header Attribute] Text工種.Visible",
        "LQN21004.ini [Ryakuzu Attribute] Visible", "LQN21004.ini [GraphFrame Attribute 0 0] Width",
        "LQN21005.ini [HorizonGraph Attribute] Grp.KKJChange", "LQN21004.ini [HorizonGraph Attribute] Grp.InputValueFlg",
        "LQN21000.ini [Kikaku Fukidashi Attribute] Visible",
        "pavement.INI [LQN21007 Header Attribute] Text記事.Text", "LQN21009.ini [Header Attribute] Text立会項目.Text",
        "LQN21001.ini [Header Attribute] Textタイトル.Text"})
    EXPECT_TRUE(changed.count(edited)) << edited;
  EXPECT_EQ(Value("LQN21002.ini", "Header Attribute", "Text様式.Text"), "$No.7");
}

TEST_F(Results, OkTwiceWithoutChangesWritesTheSameBytes) {
  // Compared with the first OK's output rather than the files from SetUp, so only the dialog's own
  // writing has to be repeatable.
  EXPECT_TRUE(Show({Press("bbtOk")}));
  const auto first = Files();
  EXPECT_TRUE(Show({Press("bbtOk")}));
  EXPECT_EQ(Files(), first);
}

TEST_F(Results, CancelAfterEditsWritesNothingAndTheNextRunShowsTheStoredValues) {
  const auto before = Files();
  // Cancel reports no change even after edits on every tab, and every file must match byte for
  // byte.
  EXPECT_FALSE(Show({EditEveryTab, Press("bbtCancel")}));
  EXPECT_EQ(Files(), before);
  // A second run must show the stored values, not the cancelled edits. It ends with Cancel, so the
  // files still match.
  Show({[](QWidget& dialog) {
    EXPECT_EQ(ItemOf(dialog, "rgrKikakuValue"), 0);
    EXPECT_EQ(ItemOf(dialog, "rgrUpFugo"), 0);
    EXPECT_EQ(ItemOf(dialog, "rgrDH"), 0);
    // chkAbs, the seal switch and chkStsIn are all stored checked, so the edits above had turned
    // them off.
    EXPECT_TRUE(Find<QCheckBox>(dialog, "chkAbs")->isChecked());
    EXPECT_EQ(Find<QComboBox>(dialog, "cmbSoukatsuHyo")->currentText(), QString());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "chkSa")->isChecked());
    EXPECT_TRUE(Find<QAbstractButton>(dialog, "rbtNull0")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(dialog, "edtNull")->isEnabled());
    EXPECT_TRUE(PrintSealColumn(dialog)->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(dialog, "chkStsIn")->isChecked());
    for (const char* edit : {"edtKiji", "edtKou", "edtTitle"})
      EXPECT_EQ(Find<QLineEdit>(dialog, edit)->text(), QString()) << edit;
    rig::Click(Find<QPushButton>(dialog, "bbtCancel"));
  }});
  EXPECT_EQ(Files(), before);
}

// Restoring keeps each page's [Form Information] but "Visible", takes the
// shipped sections back and removes the data set's page sections.
TEST_F(Results, RestoreGivesTheShippedSettings) {
  // The OK run first makes the user files differ from the shipped ones, giving the restore
  // something to undo.
  EXPECT_TRUE(Show({EditEveryTab, Press("bbtOk")}));
  // Written outside the dialog. The restore must keep this Name but set Visible back to "True".
  SetValue("LQN21002.ini", "Form Information", "Name", "$私の総括表");
  SetValue("LQN21002.ini", "Form Information", "Visible", "False");
  // Precondition: the data set's file holds a page section, which the restore must remove (checked
  // at the end).
  ASSERT_NE(TempFolder::ReadFile(host_.path() / "Data/K001/pavement.INI").find("[LQN21004 Header Attribute]"),
            std::string::npos);
  // The notice of the restore shows after the dialog has closed, within the
  // same call: it is the script's second window.
  bool changed = false;
  std::string notice, title;
  rig::RunModal([&] { changed = plugin_->ShowDetailSettings(); },
                {[&] {
                   // Created before the click so that it answers the confirmation the click opens;
                   // its text is checked afterwards.
                   rig::MessageBoxAnswer yes(QStringLiteral("はい"));
                   rig::Click(Find<QPushButton>(*rig::ActiveModal(), "bbtDefault"));
                   EXPECT_EQ(yes.Text(), Utf8(u8"この詳細設定全体を、初期状態に戻します。"));
                 },
                 [&] {
                   auto* box = qobject_cast<QMessageBox*>(rig::ActiveModal());
                   ASSERT_NE(box, nullptr);
                   notice = box->text().toStdString();
                   title = box->windowTitle().toStdString();
                   // The notice must have exactly one button, which closes it.
                   ASSERT_EQ(box->buttons().size(), 1);
                   rig::Click(box->buttons().at(0));
                 }});
  EXPECT_TRUE(changed);
  EXPECT_EQ(notice, Utf8(u8"詳細設定のプロパティを、システムの初期状態に戻しました。"));
  EXPECT_EQ(title, Utf8(u8"詳細設定")) << "titled as the dialog that has just closed";
  EXPECT_EQ(Value("LQN21002.ini", "Form Information", "Name"), "$私の総括表");
  EXPECT_EQ(Value("LQN21002.ini", "Form Information", "Visible"), "True");
  for (const char* file : {"LQN21002.ini", "LQN21003.ini", "LQN21005.ini"}) {
    const auto shipped = Values(host_.Read(Sys(file))), user = Values(ReadUsr(file));
    for (const auto& [key, value] : shipped)
      if (!key.starts_with("[Form Information]")) {
        EXPECT_EQ(user.count(key) ? user.at(key) : "<none>", value) << file << " " << key;
      }
  }
  EXPECT_EQ(Value("LQN21000.ini", "Kikaku Attribute", "KikakuValue"), "<none>");
  // No section whose name starts with "[LQN2100" is left in the data set's file.
  EXPECT_EQ(TempFolder::ReadFile(host_.path() / "Data/K001/pavement.INI").find("[LQN2100"), std::string::npos);
}

// An error while the dialog runs is shown and never reaches the host.
TEST_F(Results, AnErrorOfTheRunIsShownAndNotPassedOn) {
  // Removing page 3's user file makes the run fail, and the expected failure is a critical box.
  std::filesystem::remove(host_.path() / Usr(PageFile(3)));
  rig::MessageBoxAnswer box(QStringLiteral("OK"));
  // Starts true, so the false expected below proves the call returned instead of throwing past the
  // assignment.
  bool changed = true;
  const LibraryCaches exempt;  // the library's first run
  EXPECT_NO_THROW(changed = plugin_->ShowDetailSettings());
  EXPECT_FALSE(changed);
  EXPECT_TRUE(box.Answered());
  EXPECT_EQ(box.Text(), Utf8(u8"ファイルが存在しない"));
  EXPECT_EQ(box.Icon(), QMessageBox::Critical);
}

// A page file that goes while the dialog is open is written anew, from its
// shipped file, by OK: every save is done, the page keeps its layout with
// the dialog's values, and no error shows.
TEST_F(Results, APageFileThatGoesWhileTheDialogIsOpenIsWrittenAnew) {
  // Page 2's user file is removed inside the dialog's first step, while the dialog is already
  // open.
  const std::filesystem::path page = host_.path() / Usr(PageFile(2));
  std::vector<std::string> boxes;  // the texts of message boxes that opened, each answered
  // Every 5 ms, a visible modal message box has its text recorded and its first button clicked, so
  // no box can block the run; the test then requires that none opened.
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxes.push_back(box->text().toStdString());
    box->buttons().at(0)->click();
  });
  poll.start();
  // Taken before the removal, so page 2's entry holds its original text.
  const auto before = Files();
  EXPECT_TRUE(Show({[&](QWidget& dialog) {
                      std::filesystem::remove(page);
                      EditEveryTab(dialog);
                    },
                    Press("bbtOk")}));
  poll.stop();
  // The message is built only when the expectation fails, that is, when boxes has an entry.
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  ASSERT_TRUE(std::filesystem::exists(page));
  // The new file holds the dialog's edits and the shipped FormID, so it was built from the shipped
  // file with the edits applied.
  EXPECT_EQ(Value(PageFile(2), "Header Attribute", "Text様式.Text"), "$No.7");
  EXPECT_EQ(Value(PageFile(2), "SoukatsuDataFrame Attribute 0 2", "Visible"), "False");
  EXPECT_EQ(Value(PageFile(2), "Form Information", "FormID"), "$SoukatsuHyo");
  const auto after = Files();
  // Other page files still receive their edits, so saving went on past page 2.
  EXPECT_TRUE(ChangedKeys(before.at("LQN21003.ini"), after.at("LQN21003.ini")).count("[Header Attribute] Text工種.Visible"));
  EXPECT_TRUE(ChangedKeys(before.at("LQN21004.ini"), after.at("LQN21004.ini")).count("[Ryakuzu Attribute] Visible"));
}

TEST_F(Results, EveryTabAsItIsDrawn) {
  // Written into the plug-in file and loaded by LoadSettings before Show, so the captures include
  // these choices.
  SetValue("LQN21000.ini", "Form Information", "現場代理人・主任技術者.Visible", "True");
  SetValue("LQN21000.ini", "Form Information", "rgrCalMethod", "True");
  SetValue("LQN21000.ini", "Inkan Attribute", "EInkVisible", "True");
  SetValue("LQN21000.ini", "Inkan Attribute", "EInkOn", "True");
  SetValue("LQN21000.ini", "EInkan Attribute 印鑑欄 0", "Name", "$承認");
  SetValue("LQN21000.ini", "EInkan Attribute 印鑑欄 0", "FileName", "$EInkan\\SHONIN.INB");
  plugin_->LoadSettings();
  Show({[](QWidget& dialog) {
          // Taken before any ShowTab, so it shows the tab the dialog opens on.
          rig::Grab(&dialog, "detail-page-selection");
          for (const char* tab : {"tbsKikaku", "tbsKikaku2", "tbsAll", "tbsAll2", "tbsInkan", "tbsInkan2"}) {
            ShowTab(dialog, tab);
            rig::Grab(&dialog, std::string("detail-") + tab);
          }
        },
        Press("bbtCancel")});
}

}  // namespace
