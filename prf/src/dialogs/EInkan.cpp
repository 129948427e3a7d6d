#include "prf/src/dialogs/EInkan.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/Errors.h"
#include "prf/src/PrtParts/UNReadWriteIniData.h"
#include "prf/src/Tools_YekWin/YekHost.h"

namespace {

constexpr size_t kMaxNameBytes = 255;

std::string SectionOf(const std::string& suffix) { return "EInkan Attribute" + suffix; }

}  // namespace

void TEInkan::LoadSeal(TPrfOrigin& plugin, std::string_view store, TEInkanInformation& seal,
                       const std::string& suffix, std::string_view page) {
  plugin_ = &plugin;
  TExtStringList list;
  ReadIniSection(plugin, store, page, list, SectionOf(suffix));
  seal.Name = std::string(CutAtCharBoundary(TKstring::MidFrom(list.GetValue("Name"), 2), kMaxNameBytes));
  seal.FileName = list.GetValue("FileName");
  seal.PassCode = DecodePassCode(list.GetValue("PassCode"));
  seal.Suffix = suffix;
}

void TEInkan::SaveSeal(std::string_view store, std::string_view page, const TEInkanInformation& seal,
                       const std::string& suffix) const {
  rtl::Assert(plugin_ != nullptr, "A seal choice is saved only after one was loaded");
  rtl::TStringList list;
  list.Add("Name=$" + seal.Name);
  list.Add("FileName=" + seal.FileName);
  list.Add("PassCode=" + TKstring::EncodeInt5(seal.PassCode));
  WriteIniSection(*plugin_, store, page, list, SectionOf(suffix));
}
