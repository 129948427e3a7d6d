#include "prf/src/Attribute/EInkanAttribute.h"

#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/SealPaths.h"

namespace {

constexpr size_t kPackedLength = 5;

// A five-byte packed code; 0 for a value too short to hold one.
int32_t ReadPassCode(const TExtStringList& list) {
  const std::string value = list.GetValue("PassCode");
  return value.size() < kPackedLength ? 0 : TKstring::DecodeInt5(value);
}

}  // namespace

void TEInkanAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  identifier_ = rtl::Trim(suffix);
  CheckSealIdentifier(identifier_);
  Cascade(a, b, c, "EInkan Attribute" + suffix);
}

void TEInkanAttribute::ApplyKeys(const TExtStringList& list) {
  seal_.Name = ReadStoredText(list, "Name", "");
  seal_.FileName = SealFileInRegister(list.GetValue("FileName"));
  seal_.PassCode = ReadPassCode(list);
  seal_.SectionID = identifier_;
  MakeSealMetafile(seal_);
}
