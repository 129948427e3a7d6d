// One table over the keys the detail dialogs of both plug-in libraries
// write: each dialog runs through its loaded library as a host runs it, and
// every print reader of the key reads it afterwards from the settings files
// (or, where the print asks the plug-in object, from the loaded object).
// A change made in the dialog is read by every reader as the choice it was;
// with the key missing, the dialog shows what every reader reads, and an
// OK without a change leaves every reader's reading as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/app/SheetSelection.h"
#include "host/data/HostFunctions.h"
#include "lib/controls/StringGrid.h"
#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/Path.h"
#include "platform/rtl/Format.h"
#include "plugins/LQN2000/ChartLines.h"
#include "plugins/LQN2000/LQN20000.h"
#include "plugins/LQN2000/ValueTexts.h"
#include "prf/src/Attribute/Custom/NiniAttribute.h"
#include "prf/src/Attribute/Data/SKmkAttribute.h"
#include "prf/src/Attribute/DataHanrei/VerticalDataHanreiAttribute.h"
#include "prf/src/PrtParts/UNDrawLine.h"
#include "tests/plugins/LQN2100/dialogs/KokudoDialogHost.h"
#include "tests/support/PluginLibrary.h"
#include "tests/support/UiRig.h"

namespace {

namespace fs = std::filesystem;
using Dialog = KokudoDialogHost;

constexpr const char* kDataSet = "pavement.json";
constexpr const char* kDataSettings = "pavement.INI";  // the data set's settings, beside it

enum class Library { LQN2100, LQN2000 };

// Where a key is stored: a settings file of "Yek\Prf3" (the user copy,
// made from the shipped one of the same name) or the data set's settings.
struct Place {
  std::string File;
  std::string Section;
};

class DialogKeys;

// A print reader of the key: its name and the choice it reads.
struct Reader {
  std::string Name;
  std::function<std::string(DialogKeys&)> Read;
};

struct Key {
  std::string Label;
  Library Plugin;
  std::string Name;
  std::vector<Place> Places;
  const char* Tab;
  std::function<std::string(QWidget& dialog)> Shown;  // the choice the dialog shows
  std::vector<Reader> Readers;
  // A change a person makes, with the value stored and the choice it is;
  // none for a key whose control the dialog keeps hidden.
  std::function<void(QWidget& dialog)> Change;
  std::string Stored;
  std::string Chosen;
};

void PrintTo(const Key& key, std::ostream* out) { *out << key.Label; }

std::string OnOff(bool on) { return on ? "on" : "off"; }

// The plug-in settings file the attribute-driven print reads its switches
// from; nothing else of the plug-in object is asked.
class SettingsSource : public TPrfValueSource {
public:
  explicit SettingsSource(std::string file) : ini_(std::move(file)) {}
  TYekData& Data() override { throw std::logic_error("no data"); }
  const TQDVKojDat& KojDat() const override { throw std::logic_error("no project"); }
  TExtIniFile& PluginSettings() override { return ini_; }
  bool IsKmkInfo() const override { return false; }
  bool SekOvrOn() const override { return false; }
  std::string SekOvrMoji() override { return {}; }
  bool UsesSekOvrText(int32_t) const override { return false; }
  bool UsesKikakuMoji(int32_t) const override { return false; }
  bool IsKikakuPercent() const override { return false; }
  void SetKikakuPercent(bool) override {}

private:
  TExtIniFile ini_;
};

class DialogKeys : public PluginLibraryHost, public testing::WithParamInterface<Key> {
public:
  DialogKeys()
      : PluginLibraryHost(GetParam().Plugin == Library::LQN2100 ? LQN2100_LIBRARY : LQN2000_LIBRARY,
                          GetParam().Plugin == Library::LQN2100 ? LQN2100_SETTINGS : LQN2000_SETTINGS) {}

  void SetUp() override {
    PluginLibraryHost::SetUp();
    InstallShippedSettings();
    ChoosePlugin(Code());
  }

  std::string Code() const { return GetParam().Plugin == Library::LQN2100 ? "LQN2100" : "LQN2000"; }
  std::string UsrFile(const std::string& name) const { return host_.Win() + "Yek\\Prf3\\Usr\\" + name; }
  std::string DataSettings() const { return DataFolder() + kDataSettings; }
  std::string FileOf(const Place& place) const {
    return place.File == kDataSettings ? DataSettings() : UsrFile(place.File);
  }

  // The loaded library with the data set open and the settings loaded.
  void Open() {
    plugin_ = Load();
    ASSERT_NE(plugin_, nullptr);
    {
      const LibraryCaches exempt;
      plugin_->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
      plugin_->OpenData(DataFolder() + kDataSet);
      plugin_->SaveDataSettings();
    }
    plugin_->LoadSettings();
  }
  // The detail dialog with the step run on it, then OK.
  void Show(const std::function<void(QWidget&)>& step) {
    const LibraryCaches exempt;
    rig::RunModal([&] { plugin_->ShowDetailSettings(); }, {[&] {
                    QWidget* dialog = rig::ActiveModal();
                    ASSERT_NE(dialog, nullptr);
                    Dialog::ShowTab(*dialog, GetParam().Tab);
                    step(*dialog);
                    rig::Click(Dialog::Find<QAbstractButton>(*dialog, "bbtOk"));
                  }});
  }
  // Every reader's choice, by the reader's name.
  std::vector<std::pair<std::string, std::string>> Readings() {
    std::vector<std::pair<std::string, std::string>> readings;
    for (const Reader& reader : GetParam().Readers) readings.emplace_back(reader.Name, reader.Read(*this));
    return readings;
  }

  // The loaded plug-in object, as the host asks it.
  TPrfExports& Loaded() { return *plugin_; }
  // LQN2000's plug-in object made in this process over the host folder as
  // the files stand, the data set open, as the next print makes it.
  std::unique_ptr<TPrfDll> Lqn2000() {
    auto plugin = std::make_unique<TPrfDll>("LQN2000", TDtlOriginClass(), TComOriginClass());
    plugin->SetHostCallbacks(host::HostVersion, host::HostData, host::HostKshData);
    plugin->OpenData(DataFolder() + kDataSet);
    plugin->SaveDataSettings();
    plugin->LoadSettings();
    return plugin;
  }
  // The three settings layers of a page as the attributes read them.
  struct Layers {
    TPrfTreeIni A, B, C;
  };
  std::unique_ptr<Layers> LayersOf(const std::string& pageFile) const {
    return std::unique_ptr<Layers>(new Layers{TPrfTreeIni(DataSettings()), TPrfTreeIni(UsrFile("LQN21000.ini")),
                                              TPrfTreeIni(UsrFile(pageFile))});
  }

private:
  TPrfExports* plugin_ = nullptr;
};

// ---- the dialogs' controls

QAbstractButton* Button(QWidget& dialog, const std::string& name) {
  return Dialog::Find<QAbstractButton>(dialog, name.c_str());
}
std::string Checked(QWidget& dialog, const std::string& name) { return OnOff(Button(dialog, name)->isChecked()); }
void Tick(QWidget& dialog, const std::string& name) { Dialog::Tick(Button(dialog, name)); }

// The free-line panel's edit of a line's percentage ("udeDnLine1" ...).
QLineEdit* PercentEdit(QWidget& dialog, const std::string& name) {
  auto* edit = Dialog::Find<QWidget>(dialog, name.c_str())->findChild<QLineEdit*>();
  EXPECT_NE(edit, nullptr) << name;
  return edit;
}
// Types the text into the edit, replacing it, and leaves the edit for the
// next control.
void TypeInto(QLineEdit* edit, QWidget* next, const char* text) {
  edit->setFocus();
  edit->selectAll();
  rig::Type(QString::fromLatin1(text));
  next->setFocus();
  QApplication::processEvents();
}

// ---- readers

std::string Number(double value) { return rtl::FloatToStr(value); }

Reader NiniSwitch(const std::string& name, std::function<bool(TPrfValueSource&)> read) {
  return {name, [read](DialogKeys& host) {
            SettingsSource source(host.UsrFile("LQN21000.ini"));
            return OnOff(read(source));
          }};
}
Reader NiniAttribute(const std::string& name, std::function<bool(const TNiniAttribute&)> read) {
  return {name, [read](DialogKeys& host) {
            const auto layers = host.LayersOf("LQN21004.ini");
            TNiniAttribute nini;
            nini.Load(&layers->A, &layers->B, 3, &layers->C);
            return OnOff(read(nini));
          }};
}
Reader GrpLine(const std::string& name, std::function<std::string(TPrfDll&)> read) {
  return {name, [read](DialogKeys& host) { return read(*host.Lqn2000()); }};
}
Reader Selected(int page) {
  return {"the print's page choice",
          [page](DialogKeys& host) { return OnOff(host::SelectedForPrint(host.Loaded(), page)); }};
}
std::string CalcKikakuChoice(TCalcKikakuMode mode) { return mode == ckPercent ? "percent" : "number"; }
Reader SKmkCalcKikaku(const std::string& pageFile) {
  return {"the table of " + pageFile, [pageFile](DialogKeys& host) {
            const auto layers = host.LayersOf(pageFile);
            TSKmkAttribute block;
            block.LoadAttribute(&layers->A, &layers->B, &layers->C);
            return CalcKikakuChoice(block.Keys.CalcKikakuMode);
          }};
}
Reader LegendCalcKikaku(const std::string& pageFile) {
  return {"the legend of " + pageFile, [pageFile](DialogKeys& host) {
            const auto layers = host.LayersOf(pageFile);
            TVerticalDataHanreiAttribute legend;
            legend.LoadAttribute(&layers->A, &layers->B, &layers->C);
            return CalcKikakuChoice(legend.Keys.CalcKikakuMode);
          }};
}

// ---- the table

struct Panel {
  Library Plugin;
  const char* Tab;
  bool Indexed;  // "DnFlg 0" rather than "DnFlg0"
  std::string File;
  std::string Section;
};

const Panel kPanels[] = {{Library::LQN2100, "tbsNini", false, "LQN21000.ini", "Nini Attribute"},
                         {Library::LQN2000, "tbsSetLine", true, "LQN20000.ini", "Grp Line"}};

std::string Prefix(const Panel& panel) { return panel.Plugin == Library::LQN2100 ? "LQN2100_" : "LQN2000_"; }

// The free-line panel's keys of both plug-ins.
void AddFreeLineKeys(std::vector<Key>& keys) {
  for (const Panel& p : kPanels) {
    const bool attribute = p.Plugin == Library::LQN2100;
    const auto key = [&](const char* label, const std::string& name) {
      Key k;
      k.Label = Prefix(p) + label;
      k.Plugin = p.Plugin;
      k.Name = name;
      k.Places = {{p.File, p.Section}};
      k.Tab = p.Tab;
      return k;
    };
    // A switch whose control needs a line on: the line box ticked first.
    const auto option = [&](const char* label, const char* name, const char* box, Reader nini,
                            std::function<bool(TPrfOrigin&)> grpLine) {
      Key k = key(label, name);
      k.Shown = [box](QWidget& d) { return Checked(d, box); };
      k.Readers = {attribute ? std::move(nini)
                             : GrpLine(name, [grpLine](TPrfDll& plugin) { return OnOff(grpLine(plugin)); })};
      k.Change = [box](QWidget& d) {
        Tick(d, "chkDnLine1");
        Tick(d, box);
      };
      k.Stored = "True";
      k.Chosen = "on";
      keys.push_back(k);
    };
    {
      Key k = key("CalMode", "CalMode");
      k.Shown = [](QWidget& d) { return OnOff(Dialog::ItemOf(d, "rgrCalMode") == 1); };
      k.Readers = {attribute ? NiniSwitch("the labels", TUNDrawLine::NiniCalMode)
                             : GrpLine("the labels", [](TPrfDll& plugin) { return OnOff(GrpLineCalMode(plugin)); })};
      k.Change = [](QWidget& d) {
        Tick(d, "chkDnLine1");
        Dialog::ChooseItem(d, "rgrCalMode", 1);
      };
      k.Stored = "1";
      k.Chosen = "on";
      keys.push_back(k);
    }
    option("HugouOn", "HugouOn", "chkHugou", NiniSwitch("the labels", TUNDrawLine::NiniHugouOn), GrpLineHugouOn);
    option("KasouOn", "KasouOn", "chkKasou", NiniSwitch("the lines", TUNDrawLine::NiniKasouOn), GrpLineKasouOn);
    for (int n = 0; n < 3; ++n)
      for (const bool upper : {false, true}) {
        const std::string side = upper ? "Up" : "Dn";
        const std::string box = "chk" + side + "Line" + std::to_string(n + 1);
        const std::string edit = "ude" + side + "Line" + std::to_string(n + 1);
        const auto indexed = [&](const std::string& name) {
          return p.Indexed ? name + " " + std::to_string(n) : name + std::to_string(n);
        };
        Key flag = key((side + "Flg" + std::to_string(n)).c_str(), indexed(side + "Flg"));
        flag.Shown = [box](QWidget& d) { return Checked(d, box); };
        if (attribute)
          flag.Readers = {NiniSwitch("the chart lines",
                                     [=](TPrfValueSource& s) {
                                       int32_t percent = 0;
                                       return TUNDrawLine::ReadNiniLine(s, upper, percent, n);
                                     }),
                          NiniSwitch("the band colours",
                                     [=](TPrfValueSource& s) { return TUNDrawLine::NiniLineOn(s, upper, n); }),
                          NiniAttribute("the chart attribute", [=](const TNiniAttribute& a) {
                            return upper ? a.UpFlg(n) : a.DnFlg(n);
                          })};
        else
          // The chart pages' choice of narrow label columns also asks for a
          // fourth free line that is never stored, on when missing: their
          // columns stay narrow whatever the switches; it is no reader of
          // the choice.
          flag.Readers = {GrpLine("the chart lines", [=](TPrfDll& plugin) {
            int32_t percent = 0;
            return OnOff(ReadFreeLine(plugin, upper, n, percent));
          })};
        flag.Change = [box](QWidget& d) { Tick(d, box); };
        flag.Stored = "True";
        flag.Chosen = "on";
        keys.push_back(flag);

        Key data = key((side + "Data" + std::to_string(n)).c_str(), indexed(side + "Data"));
        data.Shown = [edit](QWidget& d) { return PercentEdit(d, edit)->text().toStdString(); };
        if (attribute)
          data.Readers = {
              {"the chart lines",
               [=](DialogKeys& host) {
                 SettingsSource source(host.UsrFile("LQN21000.ini"));
                 int32_t percent = 0;
                 TUNDrawLine::ReadNiniLine(source, upper, percent, n);
                 return std::to_string(percent);
               }},
              {"the legend", [=](DialogKeys& host) {
                 SettingsSource source(host.UsrFile("LQN21000.ini"));
                 return std::to_string(TUNDrawLine::NiniLinePercent(source, upper, n));
               }}};
        else
          data.Readers = {GrpLine("the chart lines", [=](TPrfDll& plugin) {
            int32_t percent = 0;
            ReadFreeLine(plugin, upper, n, percent);
            return std::to_string(percent);
          })};
        data.Change = [box, edit](QWidget& d) {
          Tick(d, box);
          TypeInto(PercentEdit(d, edit), Button(d, box), "30");
        };
        data.Stored = "30";
        data.Chosen = "30";
        keys.push_back(data);
      }
  }
  // The kind boxes: LQN2100 keeps them hidden (its shipped settings show
  // none), LQN2000 shows its two.
  for (int i = 0; i < 3; ++i) {
    Key k;
    k.Label = "LQN2100_NiniKikaku" + std::to_string(i);
    k.Plugin = Library::LQN2100;
    k.Name = "NiniKikaku" + std::to_string(i);
    k.Places = {{"LQN21000.ini", "Nini Attribute"}};
    k.Tab = "tbsNini";
    const std::string box = i == 0 ? "chkKik" : i == 1 ? "chkKij" : "chkSnk";
    k.Shown = [box](QWidget& d) { return Checked(d, box); };
    k.Readers = {NiniSwitch("the chart lines", [i](TPrfValueSource& s) { return TUNDrawLine::NiniKikakuOn(s, i + 1); }),
                 NiniAttribute("the chart attribute", [i](const TNiniAttribute& a) { return a.NiniKikaku(i); })};
    keys.push_back(k);
  }
  for (const auto& [name, kind] : {std::pair{"KikOn", 1}, std::pair{"KijOn", 2}}) {
    Key k;
    k.Label = std::string("LQN2000_") + name;
    k.Plugin = Library::LQN2000;
    k.Name = name;
    k.Places = {{"LQN20000.ini", "Grp Line"}};
    k.Tab = "tbsSetLine";
    const std::string box = kind == 1 ? "chkKik" : "chkKij";
    k.Shown = [box](QWidget& d) { return Checked(d, box); };
    k.Readers = {GrpLine("the tolerance lines",
                         [kind = kind](TPrfDll& plugin) { return OnOff(KikakuLineOn(plugin, kind)); })};
    k.Change = [box](QWidget& d) { Tick(d, box); };
    k.Stored = "False";
    k.Chosen = "off";
    keys.push_back(k);
  }
}

void AddOtherKeys(std::vector<Key>& keys) {
  {
    Key k;
    k.Label = "LQN2100_CalcKikakuMode";
    k.Plugin = Library::LQN2100;
    k.Name = "CalcKikakuMode";
    k.Places = {{"LQN21002.ini", "SKmk Attribute"},
                {"LQN21003.ini", "SKmk Attribute"},
                {"LQN21004.ini", "SKmk Attribute"},
                {"LQN21005.ini", "VerticalDataHanrei Attribute"}};
    k.Tab = "tbsKikaku";
    k.Shown = [](QWidget& d) { return Dialog::ItemOf(d, "rgrCalKKJ") == 1 ? "percent" : "number"; };
    k.Readers = {SKmkCalcKikaku("LQN21002.ini"), SKmkCalcKikaku("LQN21003.ini"), SKmkCalcKikaku("LQN21004.ini"),
                 LegendCalcKikaku("LQN21005.ini")};
    k.Change = [](QWidget& d) { Dialog::ChooseItem(d, "rgrCalKKJ", 0); };
    k.Stored = "ckNumber";
    k.Chosen = "number";
    keys.push_back(k);
  }
  for (const Library plugin : {Library::LQN2100, Library::LQN2000}) {
    Key k;
    k.Label = std::string(plugin == Library::LQN2100 ? "LQN2100" : "LQN2000") + "_Visible";
    k.Plugin = plugin;
    k.Name = "Visible";
    k.Places = {{plugin == Library::LQN2100 ? "LQN21001.ini" : "LQN20001.ini", "Form Information"}};
    k.Tab = "TabSheet0";
    // The grid's first row is the first page.
    k.Shown = [](QWidget& d) {
      auto* grid = dynamic_cast<TStringGrid*>(Dialog::Find<QWidget>(d, "grdFrmSel"));
      EXPECT_NE(grid, nullptr);
      return OnOff(grid && grid->Cells(0, 1) == "○");
    };
    k.Readers = {Selected(1)};
    k.Change = [](QWidget& d) {
      Dialog::Find<QWidget>(d, "grdFrmSel")->setFocus();
      rig::Key(Qt::Key_Space);
    };
    k.Stored = "False";
    k.Chosen = "off";
    keys.push_back(k);
  }
  {
    Key k;
    k.Label = "LQN2000_NinOn";
    k.Plugin = Library::LQN2000;
    k.Name = "NinOn";
    k.Places = {{kDataSettings, "LQN2000_GrpSetting"}};
    k.Tab = "tbsSetLine";
    k.Shown = [](QWidget& d) { return Checked(d, "chkNin"); };
    k.Readers = {GrpLine("the free value line", [](TPrfDll& plugin) {
      lqn2000::LoadFreeValueLine(plugin);
      return OnOff(plugin.Charts.FreeValue.On);
    })};
    k.Change = [](QWidget& d) { Tick(d, "chkNin"); };
    k.Stored = "True";
    k.Chosen = "on";
    keys.push_back(k);
  }
  {
    Key k;
    k.Label = "LQN2000_Nin";
    k.Plugin = Library::LQN2000;
    k.Name = "Nin";
    k.Places = {{kDataSettings, "LQN2000_GrpSetting"}};
    k.Tab = "tbsSetLine";
    k.Shown = [](QWidget& d) {
      double value = 0;
      rtl::TryStrToFloat(Dialog::Find<QLineEdit>(d, "edtNin")->text().toStdString(), value);
      return Number(value);
    };
    k.Readers = {GrpLine("the free value line", [](TPrfDll& plugin) {
      lqn2000::LoadFreeValueLine(plugin);
      return Number(plugin.Charts.FreeValue.Value);
    })};
    k.Change = [](QWidget& d) {
      Tick(d, "chkNin");
      TypeInto(Dialog::Find<QLineEdit>(d, "edtNin"), Dialog::Find<QWidget>(d, "edtNinMj"), "-2.25");
    };
    k.Stored = "-2.25";
    k.Chosen = "-2.25";
    keys.push_back(k);
  }
}

std::vector<Key> AllKeys() {
  std::vector<Key> keys;
  AddFreeLineKeys(keys);
  AddOtherKeys(keys);
  return keys;
}

std::vector<Key> ChangeableKeys() {
  std::vector<Key> keys;
  for (const Key& key : AllKeys())
    if (key.Change) keys.push_back(key);
  return keys;
}

std::string Name(const testing::TestParamInfo<Key>& info) { return info.param.Label; }

class ChangedKey : public DialogKeys {};
class MissingKey : public DialogKeys {};

TEST_P(ChangedKey, EveryReaderReadsTheChoiceMade) {
  const Key& key = GetParam();
  Open();
  Show([&](QWidget& dialog) {
    key.Change(dialog);
    EXPECT_EQ(key.Shown(dialog), key.Chosen) << "the dialog before OK";
  });
  for (const Place& place : key.Places)
    EXPECT_EQ(TExtIniFile(FileOf(place)).ReadString(place.Section, key.Name, "<none>"), key.Stored) << place.File;
  for (const auto& [reader, choice] : Readings()) EXPECT_EQ(choice, key.Chosen) << reader;
}

TEST_P(MissingKey, TheDialogShowsWhatThePrintReadsAndOkKeepsIt) {
  const Key& key = GetParam();
  for (const Place& place : key.Places) {
    const bool data = place.File == kDataSettings;
    const fs::path file = host_.path() / (data ? "Data/K001/" + place.File : Sys(place.File));
    if (fs::exists(file)) TExtIniFile(rtl::FromLinuxPath(file.string())).DeleteKey(place.Section, key.Name);
  }
  Open();
  for (const Place& place : key.Places)
    ASSERT_FALSE(TExtIniFile(FileOf(place)).ValueExists(place.Section, key.Name)) << place.File;
  const auto before = Readings();
  std::string shown;
  Show([&](QWidget& dialog) { shown = key.Shown(dialog); });
  for (const auto& [reader, choice] : before) EXPECT_EQ(choice, shown) << reader << " before the dialog";
  for (const auto& [reader, choice] : Readings()) EXPECT_EQ(choice, shown) << reader << " after OK";
}

INSTANTIATE_TEST_SUITE_P(Keys, ChangedKey, testing::ValuesIn(ChangeableKeys()), Name);
INSTANTIATE_TEST_SUITE_P(Keys, MissingKey, testing::ValuesIn(AllKeys()), Name);

}  // namespace
