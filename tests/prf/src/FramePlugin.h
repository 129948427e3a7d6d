// A host folder with a chosen plug-in object "LQN2100" of the frame alone:
// its settings templates, data sets made to measure, pages whose sheets run
// what a test gives them, and a log of the host's delete requests.
#pragma once

#include <gtest/gtest.h>
#include <utime.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/data/HostFunctions.h"
#include "lib/foundation/ExtIniFiles.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/Path.h"
#include "platform/registry/Registry.h"
#include "prf/src/PrfOrigin.h"
#include "tests/support/HostProject.h"

// A page whose sheet runs OnDraw.
class TFramePage : public TFrmOrigin {
public:
  using TFrmOrigin::TFrmOrigin;
  void DrawSheet(int32_t) override {
    if (OnDraw) OnDraw();
  }
  std::function<void()> OnDraw;
};

// The frame's plug-in object with the sheet drawing of a concrete plug-in.
class TFramePlugin : public TPrfOrigin {
public:
  explicit TFramePlugin(const TDtlOriginClass& detailDialogClass = {}, const TComOriginClass& commonDialogClass = {},
                        TPrfFrame frame = TPrfFrame::AttributeDriven)
      : TPrfOrigin("LQN2100", detailDialogClass, commonDialogClass, frame) {}

  int32_t SheetCount(int32_t) override { return 1; }
  void DrawPage(int32_t page, int32_t sheet) override {
    TPrfOrigin::DrawPage(page, sheet);
    if (TFrmOrigin* form = FindPage(page)) form->DrawSheet(sheet);
  }
  TFramePage& AddPage() { return static_cast<TFramePage&>(*AddFormPage(MakeFormPage<TFramePage>)); }
  TFramePage& Page(int32_t n) { return static_cast<TFramePage&>(Pages(n)); }
};

// The host's delete requests in the order they came: "point <n>" or "item <n>".
inline std::vector<std::string>& DeleteLog() {
  static std::vector<std::string> log;
  return log;
}

inline int32_t LoggingHostData(TYekDll* request) {
  if (request->Code == YekCode::DeletePoint) DeleteLog().push_back("point " + std::to_string(request->FirstPoint));
  if (request->Code == YekCode::DeleteItem) DeleteLog().push_back("item " + std::to_string(request->Item));
  return host::HostData(request);
}

class FrameHost : public HostProject {
protected:
  void SetUp() override {
    HostProject::SetUp();
    rtl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Varlo\\" + rtl::HostExeName() + "\\Preview", true));
    registry.WriteString("PrfCode", "LQN2100");
    WriteSys("LQN21000.ini",
             "[Pref Information]\r\nName=試験帳票\r\n"
             "[Form Information]\r\nPaperAdjust 4=100 0 0\r\n"
             "[Common Setting]\r\nKF=1\r\n");
    WriteSys("LQN21001.ini", "[Form Information]\r\nPaperSize=4\r\nVisible=True\r\n[Form 4]\r\nTitle=一\r\n");
    rtl::desktop::MessageService::Instance().Reset();
    DeleteLog().clear();
  }
  void TearDown() override {
    rtl::desktop::MessageService::Instance().Reset();
    HostProject::TearDown();
  }

  // The plug-in object with one page, connected to the host as a host does.
  std::unique_ptr<TFramePlugin> MakePlugin(const TDtlOriginClass& detail = {}, const TComOriginClass& common = {},
                                          TPrfFrame frame = TPrfFrame::AttributeDriven) {
    auto plugin = std::make_unique<TFramePlugin>(detail, common, frame);
    plugin->AddPage();
    plugin->SetHostCallbacks(host::HostVersion, LoggingHostData, host::HostKshData);
    return plugin;
  }

  // Shipped files bear an old time, so that user copies written by a test
  // count as newer and are kept.
  void WriteSys(const std::string& name, const std::string& text) const {
    host_.Write("Yek/Prf3/Sys/" + name, text);
    const utimbuf old{1000000000, 1000000000};
    utime(host_.Linux("Yek/Prf3/Sys/" + name).c_str(), &old);
  }
  void WriteUsr(const std::string& name, const std::string& text) const { host_.Write("Yek/Prf3/Usr/" + name, text); }
  std::string ReadUsr(const std::string& name) const { return host_.Read("Yek/Prf3/Usr/" + name); }

  // A data set "Sets/<name>" of items "I1" ... with symbols "S1" ... and
  // survey points "P1" ...; returns its Windows-form path.
  std::string WriteDataSet(const std::string& name, int items, int points) const {
    std::string json = R"({"workType":"w","category":"c","items":[)";
    for (int i = 1; i <= items; ++i)
      json += std::string(i > 1 ? "," : "") + R"({"id":"i)" + std::to_string(i) + R"(","name":"I)" +
              std::to_string(i) + R"(","symbol":"S)" + std::to_string(i) + R"("})";
    json += R"(],"points":[)";
    for (int p = 1; p <= points; ++p)
      json += std::string(p > 1 ? "," : "") + R"({"name":"P)" + std::to_string(p) + R"("})";
    json += "]}";
    host_.Write("Sets/" + name, json);
    return host_.Win() + "Sets\\" + name;
  }
  // The data set "Sets/set.json" with its settings file, opened and applied.
  void OpenAndApply(TFramePlugin& plugin, int items, int points, const std::string& settings) const {
    const std::string path = WriteDataSet("set.json", items, points);
    WriteSetFile("set.INI", "[Common Setting]\r\n" + settings);
    plugin.OpenData(path);
    plugin.SaveDataSettings();
  }
  // The per-data settings file of "Sets/set.json"; a user settings file.
  TExtIniFile SetIni() const { return TExtIniFile(host_.Win() + "Sets\\set.INI"); }
  TExtIniFile UsrIni(const std::string& name) const { return TExtIniFile(host_.Win() + "Yek\\Prf3\\Usr\\" + name); }
  // The per-data settings file of a data set "Sets/<name>", by its Linux name.
  std::string ReadSetFile(const std::string& name) const { return host_.Read("Sets/" + name); }
  void WriteSetFile(const std::string& name, const std::string& text) const { host_.Write("Sets/" + name, text); }

  static const std::vector<rtl::desktop::MessageBoxRecord>& Shown() {
    return rtl::desktop::MessageService::Instance().Shown();
  }
};

inline std::vector<std::string> ListLines(const rtl::TStringList& list) { return {list.begin(), list.end()}; }
