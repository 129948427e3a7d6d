// Sheet set-up, drawing services and settings operations of the plug-in
// object: not in place yet; each operation does nothing and gives the
// neutral answer.
#include "prf/src/DGPrfInfoMessage.h"
#include "prf/src/PrfOrigin.h"

// Does nothing: no data file is opened, no per-data settings file is made and no selection list is
// read.
void TPrfOrigin::OpenData(const std::string&) {}
void TPrfOrigin::SaveDataSettings() {}
void TPrfOrigin::LoadSettings() {}
// Neither dialog is shown, and false tells the caller that no setting changed, so nothing needs
// reloading.
bool TPrfOrigin::ShowCommonSettings() { return false; }
bool TPrfOrigin::ShowDetailSettings() { return false; }
void TPrfOrigin::ResetDetailToDefaults() {}

// No canvas is bound to the device, so IsPrinting stays false and DrawPageInto writes no page
// drawing file.
void TPrfOrigin::BeginPage(rtl::gfx::TDeviceContext*, int32_t, double) {}
void TPrfOrigin::DrawPage(int32_t, int32_t) {}
void TPrfOrigin::EndPage() {}
bool TPrfOrigin::IsPrinting() { return false; }
void TPrfOrigin::DrawPageInto(int32_t, int32_t, const std::string&, const std::string&) {}
bool TPrfOrigin::DrawFormOverlay(const rtl::TStringList&) { return false; }
void TPrfOrigin::DrawSketch(double, double, double, double) {}

// The colour queries answer kNoColor, the same answer the working versions give on a monochrome
// sheet.
int32_t TPrfOrigin::ItemColor(int32_t) { return kNoColor; }
int32_t TPrfOrigin::KikakuColor(int32_t) { return kNoColor; }
void TPrfOrigin::SetItemMark(int32_t) {}
void TPrfOrigin::AddSketchColor(int32_t) {}
void TPrfOrigin::ResetCanvas() {}

// The same text the settings-based version falls back to when "SekOvrMoji" is missing.
std::string TPrfOrigin::SekOvrMoji() { return "設計値以上"; }
bool TPrfOrigin::UsesSekOvrText(int32_t) const { return false; }
bool TPrfOrigin::UsesKikakuMoji(int32_t) const { return false; }
bool TPrfOrigin::IsDrawMarginLimitedBox() const { return false; }
bool TPrfOrigin::IsKmkInfo() const { return false; }

// No message is shown.
void ShowPrfInfoMessage(TPrfOrigin&) {}
