#include "prf/src/FrmOrigin.h"

#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtString.h"
#include "lib/foundation/PrfTreeIni.h"
#include "lib/foundation/SettingsNumbers.h"
#include "lib/foundation/Tools.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/SettingsFiles.h"

namespace {

constexpr const char* kFormInformation = "Form Information";
constexpr const char* kDefaultAdjust = "100 0 0";

// The paper code of key when it names a paper with both sides; 0 otherwise.
int32_t PaperCodeOf(const TExtIniFile& ini, const char* key) {
  const int32_t code = ini.ReadInteger(kFormInformation, key, 0);
  const rtl::gfx::Size size = PaperSizeOf(code);
  return size.cx > 0 && size.cy > 0 ? code : 0;
}

// A print adjustment value: its three numbers each bounded, the ratio as a
// zoom and the offsets as print offsets in millimetres; one outside is that
// of the default "100 0 0".
TPrintAdjust BoundedPrintAdjust(std::string_view text, const TSettingsNumber& number) {
  int pos = 1;
  TPrintAdjust adjust;
  adjust.Ratio = Bounded(TNumberKind::Scale, TKstring::ParseFloatAt(text, pos) / 100, number, 1);
  adjust.X = Bounded(TNumberKind::Offset, TKstring::ParseFloatAt(text, pos), number, 0) / 25.4 * 10;
  adjust.Y = Bounded(TNumberKind::Offset, TKstring::ParseFloatAt(text, pos), number, 0) / 25.4 * 6 - 1;
  return adjust;
}

// The last character of a page name as a hexadecimal digit; 0 when it is none.
int32_t HexDigitValue(std::string_view name) {
  if (name.empty()) return 0;
  const char c = name.back();
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

TPrintAdjust ParsePrintAdjust(std::string_view text) { return BoundedPrintAdjust(text, {std::string(text), {}}); }

TFrmOrigin::TFrmOrigin(const std::string& name)
    : TExtIniFile(ResolveUserIni(ExeFolder(), prf_files::kSysFolder, prf_files::kUsrFolder, name)),
      PageNumber(HexDigitValue(name)) {}

void TFrmOrigin::RestoreUserCopy() {
  if (rtl::FileExists(FileName())) return;
  const std::string name = rtl::ChangeFileExt(rtl::ExtractFileName(FileName()), "");
  for (const prf_files::SettingsFile* shipped : {&prf_files::kShippedPageTin, &prf_files::kShippedPage})
    if (rtl::FileExists(prf_files::PathOf(*shipped, ExeFolder(), name))) {
      ResolveUserIni(ExeFolder(), prf_files::kSysFolder, prf_files::kUsrFolder, name);
      return;
    }
}

void TFrmOrigin::LoadPageSettings() {
  PageSettings.Clear();
  // A fixed layout lies wholly in the section of its paper: without it every
  // sheet would come out blank.
  if (Plugin && Plugin->IsFixedLayout() && !SectionExists(FormSection()))
    throw rtl::ESettingsError("用紙の設定がありません。" + rtl::ExtractFileName(FileName()) + " [" + FormSection() +
                              "]");
  ReadSectionValues(FormSection(), PageSettings);
  const std::string key = "PaperAdjust " + std::to_string(PrintPaperCode() & 15);
  if (Plugin && Plugin->PluginIni) {
    const TSettingsNumber adjust(*Plugin->PluginIni, kFormInformation, key);
    Adjust = BoundedPrintAdjust(adjust.Text.empty() ? kDefaultAdjust : adjust.Text, adjust);
  } else {
    Adjust = ParsePrintAdjust(kDefaultAdjust);
  }
  DefaultAdjust = ParsePrintAdjust(kDefaultAdjust);
  if (!Plugin || !Plugin->IsFixedLayout()) LoadFreeText();
}

// From the per-data settings file, the plug-in settings file and the page
// file, in this order; a settings file the plug-in has not opened yet holds
// nothing.
void TFrmOrigin::LoadFreeText() {
  const auto fileOf = [](const std::unique_ptr<TExtIniFile>& ini) { return ini ? ini->FileName() : std::string(); };
  TPrfTreeIni data(Plugin ? fileOf(Plugin->DataIni) : std::string());
  TPrfTreeIni plugin(Plugin ? fileOf(Plugin->PluginIni) : std::string());
  TPrfTreeIni page(FileName());
  FreeText.LoadAttribute(&data, &plugin, &page);
}

void TFrmOrigin::DrawOverlaySection(const std::string& suffix) {
  const std::string header = "[" + FormSection() + (suffix.empty() ? "" : "_" + suffix) + "]";
  const int start = OverlayLines.IndexOf(header);
  if (start < 0) return;
  rtl::TStringList lines;
  for (int i = start + 1; i < OverlayLines.Count(); ++i) {
    const std::string& line = OverlayLines[i];
    if (!line.empty() && line[0] == '[') break;
    if (!line.empty()) lines.Add(line);
  }
  if (Plugin) Plugin->DrawFormOverlay(lines);
}

std::string TFrmOrigin::FormSection() const { return "Form " + std::to_string(PaperCode()); }

int32_t TFrmOrigin::PaperCode() const {
  const int32_t origin = PaperCodeOf(*this, "PaperOrgn");
  return origin != 0 ? origin : PrintPaperCode();
}

int32_t TFrmOrigin::PrintPaperCode() const { return PaperCodeOf(*this, "PaperSize"); }

double TFrmOrigin::Magnify() const { return ReadScale({*this, kFormInformation, "Magnify"}, 1); }
double TFrmOrigin::HorzOfs() const { return ReadOffset({*this, kFormInformation, "HorzOfs"}, 0); }
double TFrmOrigin::VertOfs() const { return ReadOffset({*this, kFormInformation, "VertOfs"}, 0); }

void TNewFrmOrigin::SetCommonAttribute(TCommonPrfAttribute&) {}
