/*
 * Implements the provider bases. IsName stores every name it is asked about before testing it, so
 * a later GetText or GetValue works on that name. GetText prefers the info-mode text and falls
 * back to GetValue.
 */
#include "prf/src/Draw/DrawObject/ChildrenPrfDOFunction.h"

#include "prf/src/PrfOrigin.h"

bool TChildrenPrfDOFunction::IsName(std::string_view name) {
  lastName_ = name;
  return false;
}

std::string TChildrenPrfDOFunction::GetText(TPrfOrigin& plugin, int32_t item, int32_t point) {
  std::string text = InfoText(plugin, lastName_, item, point);
  return text.empty() ? GetValue(plugin, item, point) : text;
}

std::string TChildrenPrfDOFunction::InfoText(const TPrfOrigin& plugin, std::string_view name, int32_t item,
                                             int32_t point) {
  if (!plugin.IsKmkInfo()) return {};
  // The name "差" with item 2 and point 5 gives "*差(2-5)*".
  return "*" + std::string(name) + "(" + std::to_string(item) + "-" + std::to_string(point) + ")*";
}

bool TChildrenPrfDrawKeyword::IsName(std::string_view name) {
  TChildrenPrfDOFunction::IsName(name);
  return name == keyword_;
}

std::string TChildrenPrfDrawKeyword::GetValue(TPrfOrigin& plugin, int32_t item, int32_t point) {
  const bool needsItem = needs_ == TKeywordNeeds::Item || needs_ == TKeywordNeeds::ItemAndPoint;
  const bool needsPoint = needs_ == TKeywordNeeds::Point || needs_ == TKeywordNeeds::ItemAndPoint;
  // A provider that needs Point gets an empty text when the point is −1, whatever the item; a
  // provider that needs Nothing is never blocked here.
  if ((needsItem && item < 0) || (needsPoint && point < 0)) return {};
  return text_(plugin, item, point);
}

bool TChildrenPrfDrawPrefixed::IsName(std::string_view name) {
  TChildrenPrfDOFunction::IsName(name);
  // substr clamps to the name's length, so a name shorter than the prefix simply fails to match.
  return name.substr(0, prefix_.size()) == prefix_;
}

std::string TChildrenPrfDrawPrefixed::GetValue(TPrfOrigin& plugin, int32_t item, int32_t point) {
  return text_(plugin, std::string_view(LastName()).substr(prefix_.size()), item, point);
}
