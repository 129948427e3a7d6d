// The bases of the keyword providers: the provider that remembers the name it
// was last asked for and shows it in the info mode, the provider of one
// keyword and the provider of the names that begin with a prefix.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "prf/src/Draw/DrawObject/ChildrenPrfDrawObject.h"

class TChildrenPrfDOFunction : public TChildrenPrfDrawObject {
public:
  // Remembers the name as the last asked one and answers false; a provider
  // calls it first and then tests the name, so the provider the registry
  // finds holds the name of the field it fills.
  bool IsName(std::string_view name) override;
  // The info text of the last asked name, else the value.
  std::string GetText(TPrfOrigin& plugin, int32_t item, int32_t point) override;
  // "*<name>(<item>-<point>)*" while the plug-in object is in its info mode,
  // else empty.
  static std::string InfoText(const TPrfOrigin& plugin, std::string_view name, int32_t item, int32_t point);

protected:
  const std::string& LastName() const { return lastName_; }

private:
  std::string lastName_ = "キー名なし";
};

// What a keyword's text is of: a provider gives an empty text when a number
// it needs is negative (past the object's lists, or a point that is none).
enum class TKeywordNeeds { Nothing, Item, Point, ItemAndPoint };

// The text of a keyword for the plug-in object, an item and a survey point.
using TKeywordText = std::function<std::string(TPrfOrigin& plugin, int32_t item, int32_t point)>;

// The provider of one keyword, compared byte for byte.
class TChildrenPrfDrawKeyword : public TChildrenPrfDOFunction {
public:
  bool IsName(std::string_view name) override;
  std::string GetValue(TPrfOrigin& plugin, int32_t item, int32_t point) override;

protected:
  TChildrenPrfDrawKeyword(std::string keyword, TKeywordNeeds needs, TKeywordText text)
      : keyword_(std::move(keyword)), needs_(needs), text_(std::move(text)) {}

private:
  std::string keyword_;
  TKeywordNeeds needs_;
  TKeywordText text_;
};

// The text of a prefixed name: the plug-in object, the rest of the name
// after the prefix, an item and a survey point.
using TPrefixedText = std::function<std::string(TPrfOrigin& plugin, std::string_view key, int32_t item, int32_t point)>;

// The provider of every name that begins with a prefix.
class TChildrenPrfDrawPrefixed : public TChildrenPrfDOFunction {
public:
  bool IsName(std::string_view name) override;
  std::string GetValue(TPrfOrigin& plugin, int32_t item, int32_t point) override;

protected:
  TChildrenPrfDrawPrefixed(std::string prefix, TPrefixedText text)
      : prefix_(std::move(prefix)), text_(std::move(text)) {}

private:
  std::string prefix_;
  TPrefixedText text_;
};
