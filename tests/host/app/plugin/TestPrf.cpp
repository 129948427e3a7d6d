// A print-form plug-in for the host program's tests. Like a real plug-in it
// is chosen by the registry value PrfCode ("TestPrf") and takes its settings
// from the host folder: "Yek\Prf3\Sys\TestPrf0.ini" (required) and one page
// per "Yek\Prf3\Sys\TestPrf<n>.ini" for n = 1, 2, ... whose [Form
// Information] gives "PaperSize", "PaperOrgn", "Sheets", "Fail" (1:
// drawing a sheet of the page raises a settings error; 2: it runs out of
// memory) and "TextHeight" (the
// text's height in device pixels, a sixth of an inch when 0). Each sheet is
// a frame inside the printable area and the text "TestPrf page <p> sheet <s>
// items <item count of the open data>" (s counted from 1, while the host
// passes it counted from 0). Any operation called out of the host
// calling order raises an error.
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "lib/foundation/ExtIniFiles.h"
#include "lib/foundation/ExtRegistry.h"
#include "lib/foundation/Tools.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrfExports.h"

namespace {

constexpr const char* kCode = "TestPrf";

std::string ChosenCode() {
  std::string program = rtl::HostExeName();
  program = program.substr(0, program.rfind('.'));
  TExtRegistry choice;
  choice.UseAppName = false;
  choice.SetSection(program + "\\Preview");
  return choice.ReadString("PrfCode", "");
}

std::string SysFile(int n) { return ExeFolder() + "Yek\\Prf3\\Sys\\" + kCode + std::to_string(n) + ".ini"; }

std::unique_ptr<TExtIniFile> UserIni(int n) {
  return std::make_unique<TExtIniFile>(
      ResolveUserIni(ExeFolder(), "Yek\\Prf3\\Sys\\", "Yek\\Prf3\\Usr\\", kCode + std::to_string(n)));
}

class TTestPrf : public TPrfExports {
public:
  TTestPrf() {
    if (ChosenCode() != kCode) return;
    settings_ = UserIni(0);
    for (int n = 1; rtl::FileExists(rtl::ToLinuxPath(SysFile(n))); ++n) pages_.push_back(UserIni(n));
  }

  void SetHostCallbacks(TGetYekDllVersion versionFn, TGetYekDllData dataFn, TGetYekDllKshData relatedFn) override {
    SetHostFunctions(versionFn, dataFn, relatedFn);
    Step(kCreated, kCallbacks);
  }
  void OpenData(const std::string& fileName) override {
    Step(kCallbacks, kDataOpen);
    OpenDataFile(fileName);
  }
  void SaveDataSettings() override { Step(kDataOpen, kSelected); }
  void LoadSettings() override {
    Step(kSelected, kLoaded);
    items_ = ItemCount();
  }
  bool ShowCommonSettings() override { return false; }
  bool ShowDetailSettings() override { return false; }
  void BeginPage(rtl::gfx::TDeviceContext* dc, int32_t page, double magnification) override {
    Step(kLoaded, kBound);
    rtl::Assert(magnification == 0 && (page & 0xFF) >= 1 && (page & 0xFF) <= PageCount(), "TestPrf: bad BeginPage");
    dc_ = dc;
  }
  void DrawPage(int32_t page, int32_t sheet) override {
    rtl::Assert(state_ == kBound && sheet >= 0 && sheet < SheetCount(page), "TestPrf: bad DrawPage");
    if (FormInfo(page, "Fail") == 2) throw std::bad_alloc();
    if (FormInfo(page, "Fail") != 0) throw rtl::ESettingsError("描画できません。");
    const rtl::gfx::DeviceCaps caps = dc_->Caps();
    const int margin = caps.logPixelsX / 4;
    dc_->Rectangle({margin, margin, caps.horzRes - margin, caps.vertRes - margin});
    rtl::gfx::Font font;
    font.height = FormInfo(page, "TextHeight") != 0 ? FormInfo(page, "TextHeight") : caps.logPixelsY / 6;
    dc_->SelectFont(font);
    dc_->TextOut({2 * margin, 2 * margin}, std::string(kCode) + " page " + std::to_string(page) + " sheet " +
                                               std::to_string(sheet + 1) + " items " + std::to_string(items_));
  }
  void EndPage() override {
    Step(kBound, kLoaded);
    dc_ = nullptr;
  }
  bool IsPrinting() override { return dc_ != nullptr; }
  int32_t PageCount() override { return static_cast<int32_t>(pages_.size()); }
  TExtIniFile* GetPageIni(int32_t n) override {
    return n == 0 ? settings_.get() : n <= PageCount() ? pages_[n - 1].get() : nullptr;
  }
  int32_t GetPaperCode(int32_t n) override {
    int32_t orgn = FormInfo(n, "PaperOrgn");
    return orgn != 0 ? orgn : FormInfo(n, "PaperSize");
  }
  int32_t SheetCount(int32_t n) override { return FormInfo(n, "Sheets"); }
  bool ReturnTrue() override { return true; }
  int32_t ForwardToObject(TPrfForwardTarget* obj) override { return obj->Forwarded(); }
  void ClearText(int32_t, std::string& s) override { s.clear(); }
  void DrawPageInto(int32_t, int32_t, const std::string&, const std::string&) override {}

private:
  enum TState { kCreated, kCallbacks, kDataOpen, kSelected, kLoaded, kBound };

  void Step(TState from, TState to) {
    rtl::Assert(state_ == from, "TestPrf: operation out of the host calling order");
    state_ = to;
  }
  int32_t FormInfo(int32_t n, const char* key) {
    rtl::Assert(state_ >= kLoaded, "TestPrf: page asked for before LoadSettings");
    return n >= 1 && n <= PageCount() ? pages_[n - 1]->ReadInteger("Form Information", key, 0) : 0;
  }

  std::unique_ptr<TExtIniFile> settings_;
  std::vector<std::unique_ptr<TExtIniFile>> pages_;
  TState state_ = kCreated;
  int32_t items_ = 0;
  rtl::gfx::TDeviceContext* dc_ = nullptr;
};

std::unique_ptr<TTestPrf> Create() {
  try {
    return std::make_unique<TTestPrf>();
  } catch (...) {
    return nullptr;
  }
}

const std::unique_ptr<TTestPrf> thePrf = Create();

}  // namespace

extern "C" TPrfExports* CreatePrf() { return thePrf.get(); }
