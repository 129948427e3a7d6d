#include "prf/src/Attribute/EInkanAttribute.h"

#include "platform/rtl/Errors.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/SealPaths.h"

void TEInkanAttribute::Load(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& suffix, TPrfTreeIni* c) {
  BeginLoad(a, b, c);
  identifier_ = rtl::Trim(suffix);
  chosen_ = false;
  CheckSealIdentifier(identifier_);
  named_.clear();
  Cascade(a, b, c, "EInkan Attribute" + suffix);
  if (!named_.empty() && seal_.FileName.empty()) SaySealNotFound(seal_.Name, identifier_, named_);
}

void TEInkanAttribute::ApplyKeys(const TExtStringList& list) {
  seal_.Name = ReadStoredText(list, "Name", "");
  named_ = list.GetValue("FileName");
  seal_.FileName = FindSealFile(named_);
  seal_.PassCode = DecodePassCode(list.GetValue("PassCode"));
  seal_.Suffix = identifier_;
  chosen_ = true;
  try {
    MakeSealMetafile(seal_);
  } catch (const rtl::Exception&) {
    // A seal that cannot be prepared now (a name the settings make unfit for
    // its metafile, a temporary folder that cannot be made) fails the page
    // that draws the seal, which prepares it again, and not the loading of
    // the settings: the settings dialogs still open, to choose the seal
    // again or restore the shipped settings.
  }
}
