#include "prf/src/FrmOrigin.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/PrfTreeIni.h"
#include "lib/foundation/Tools.h"
#include "prf/src/PrfOrigin.h"

namespace {

constexpr const char* kFormInformation = "Form Information";
constexpr const char* kDefaultAdjust = "100 0 0";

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

TPrintAdjust ParsePrintAdjust(std::string_view text) {
  int pos = 1;
  TPrintAdjust adjust;
  adjust.Ratio = TKstring::ParseFloatAt(text, pos) / 100;
  adjust.X = TKstring::ParseFloatAt(text, pos) / 25.4 * 10;
  adjust.Y = TKstring::ParseFloatAt(text, pos) / 25.4 * 6 - 1;
  return adjust;
}

TFrmOrigin::TFrmOrigin(const std::string& name)
    : TExtIniFile(ResolveUserIni(ExeFolder(), "Yek\\Prf3\\Sys\\", "Yek\\Prf3\\Usr\\", name)),
      PageNumber(HexDigitValue(name)) {}

void TFrmOrigin::LoadPageSettings() {
  PageSettings.Clear();
  ReadSectionValues(FormSection(), PageSettings);
  const int32_t key = ReadInteger(kFormInformation, "PaperSize", 0) & 15;
  const std::string adjust =
      Plugin && Plugin->PluginIni
          ? Plugin->PluginIni->ReadString(kFormInformation, "PaperAdjust " + std::to_string(key), kDefaultAdjust)
          : kDefaultAdjust;
  Adjust = ParsePrintAdjust(adjust);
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
  const int32_t origin = ReadInteger(kFormInformation, "PaperOrgn", 0);
  return origin != 0 ? origin : ReadInteger(kFormInformation, "PaperSize", 0);
}

double TFrmOrigin::Magnify() const { return ReadFloatVal(kFormInformation, "Magnify", 1); }
double TFrmOrigin::HorzOfs() const { return ReadFloatVal(kFormInformation, "HorzOfs", 0); }
double TFrmOrigin::VertOfs() const { return ReadFloatVal(kFormInformation, "VertOfs", 0); }

void TNewFrmOrigin::SetCommonAttribute(TCommonPrfAttribute&) {}
