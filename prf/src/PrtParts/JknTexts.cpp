/*
 * Signs, combines and right-aligns the tolerance texts that both condition lists build. SignedSide
 * and the zero-sign table sign each side, and FillConditionKind picks the one text that stands for
 * both sides. AlignBounds and AlignSides pad the texts of an item's entries to one common width.
 */
#include "prf/src/PrtParts/JknTexts.h"

#include <algorithm>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

constexpr const char* kZeroSigns[] = {"", "－", "＋", "±"};

// Right-aligns the texts to the longest of them.
void AlignRight(const std::vector<std::string*>& texts) {
  // Width is counted by size(), in bytes, and padding is in bytes too: "1.5" and "10.25" give "
  // 1.5" and "10.25".
  size_t width = 0;
  for (const std::string* text : texts) width = std::max(width, text->size());
  for (std::string* text : texts) *text = rtl::Format("%*s", {static_cast<int>(width), *text});
}

}  // namespace

TJknBuildOptions TJknBuildOptions::ForDataTable(int32_t kikakuUpZeroFugo, int32_t kikakuDownZeroFugo) {
  // The upper setting comes first among the arguments; SymmetricZeroSign 3 picks the "±" entry.
  return {.Flags = JknFlags::Percent | JknFlags::PerCondition,
          .PlusMinus = 1,
          .LowerZeroSign = kikakuDownZeroFugo,
          .UpperZeroSign = kikakuUpZeroFugo,
          .SymmetricZeroSign = 3};
}

const char* ZeroSign(int32_t index) {
  rtl::Assert(index >= 0 && index < 4, "Zero sign out of range (" + std::to_string(index) + ")");
  return kZeroSigns[index];
}

// Maps any code outside 0 to 3 to 0, the empty sign, so a stored setting passes ZeroSign's check.
int32_t ZeroSignCode(int32_t code) { return code >= 0 && code < 4 ? code : 0; }

int32_t SideZeroSign(const TJknBuildOptions& options, int side) {
  return side == 0 ? options.LowerZeroSign : options.UpperZeroSign;
}

std::string SignedSide(const std::string& text, const std::string& raw, const char* zeroSign) {
  // A nonzero value, or an empty text, is signed by FormatSignedDifference; only a zero value with
  // a text gets the zero sign, so "0.00" with sign index 3 becomes "±0.00".
  if (text.empty() || ValueOfText(raw) != 0) return rtl::Trim(FormatSignedDifference(text, raw, 0));
  return zeroSign + rtl::Trim(text);
}

bool IsExactlySymmetric(const std::string& lowerRaw, const std::string& upperRaw) {
  // Compared exactly after ValueOfText: "-0.05" and "0.05" match, and so do two zeros.
  return ValueOfText(lowerRaw) == -ValueOfText(upperRaw);
}

std::string WithoutFirstChar(const std::string& text) {
  // Cuts as many bytes as the first character spans.
  return text.empty() ? text : text.substr(rtl::CharLenAt(text, 0));
}

void FillConditionBounds(TYekData& data, int32_t item, int32_t condition, const std::string& unit,
                         std::array<std::string, 2>& bounds, std::array<std::string, 2>& conditionTexts) {
  for (int j = 0; j < 2; ++j) {
    bounds[j] = rtl::Trim(FormatValueText(data.GetConditionBoundText(item, condition, j + 1)));
    // An empty bound gets no unit, so it stays empty and alignment pads it with blanks.
    if (!bounds[j].empty()) bounds[j] += unit;
    conditionTexts[j] = rtl::Format("%-2s", {data.Items(item).GetConditionText(condition, j + 1)});
  }
}

void FillConditionKind(TPrfValueSource& source, int32_t item, int32_t condition, int32_t conditionCount,
                       int32_t kind, const TJknBuildOptions& options, bool percent, const char* percentPrefix,
                       TMaxMin& out) {
  TYekData& data = source.Data();
  TKikakuTexts texts;
  std::string* text[2] = {&texts.LowerText, &texts.UpperText};
  std::string* raw[2] = {&texts.LowerRaw, &texts.UpperRaw};
  // Set first; the design-over and free-text cases below clear them again.
  if (percent) {
    out.Prefix = percentPrefix;
    out.Mark = kPercentMark;
  }
  for (int j = 0; j < 2; ++j) {
    *text[j] = rtl::Trim(data.GetConditionKikakuText(item, condition, kind, j + 1));
    *raw[j] = rtl::Trim(data.GetConditionKikakuRaw(item, condition, kind, j + 1));
    out.Sides[j] = SignedSide(*text[j], *raw[j], ZeroSign(SideZeroSign(options, j)));
  }
  std::string freeText;
  // The one-text forms are tried in order (design-over word, then free text, then the ± form), and
  // the first that applies wins.
  if (IsSekOvrKikaku(source, texts)) {
    out.Combined = source.SekOvrMoji();
    out.Prefix.clear();
    out.Mark.clear();
  } else if (conditionCount == 1 && source.UsesKikakuMoji(item) && !(freeText = data.GetKikakuMoji(item, kind)).empty()) {
    out.Combined = freeText;
    out.Prefix.clear();
    out.Mark.clear();
  } else if (!texts.LowerText.empty() && !texts.UpperText.empty() &&
             IsExactlySymmetric(texts.LowerRaw, texts.UpperRaw)) {
    // The ± form is the signed lower side with its first character replaced by "±"; a zero pair
    // puts the symmetric zero sign before the trimmed lower text.
    out.Combined = ValueOfText(texts.LowerRaw) != 0 ? "±" + WithoutFirstChar(out.Sides[0])
                                                    : ZeroSign(options.SymmetricZeroSign) + texts.LowerText;
  }
}

void AlignBounds(const std::vector<std::array<std::string, 2>*>& bounds) {
  // Each side aligns on its own: lower bounds with lower bounds, upper bounds with upper bounds.
  for (size_t j = 0; j < 2; ++j) {
    std::vector<std::string*> side;
    for (std::array<std::string, 2>* entry : bounds) side.push_back(&(*entry)[j]);
    AlignRight(side);
  }
}

void AlignSides(const std::vector<TMaxMin*>& kinds) {
  std::vector<std::string*> sides;
  // Both sides of every kind go into one list, so lower and upper share one width.
  for (TMaxMin* kind : kinds)
    for (std::string& side : kind->Sides) sides.push_back(&side);
  AlignRight(sides);
}
