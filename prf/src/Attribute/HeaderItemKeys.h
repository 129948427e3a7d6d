// The keys of one header item in one layer's lines ("<item>.<field>=<value>").
// Every read removes the key it read, so the lines left over are the keys
// that no field consumed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/foundation/ExtStringList.h"
#include "lib/foundation/SettingsNumbers.h"

class THeaderItemKeys {
public:
  THeaderItemKeys(TExtStringList& lines, std::string item) : lines_(lines), item_(std::move(item)) {}

  // The item name: the kind word followed by the tag (Text3, LineA).
  const std::string& Item() const { return item_; }
  bool Has(std::string_view field) const;
  // Each read gives def when the key is absent or its value malformed or empty.
  bool Bool(std::string_view field, bool def);
  int Int(std::string_view field, int def);
  // Numbers of a kind, def also outside the kind's range.
  double Number(TNumberKind kind, std::string_view field, double def);
  int Whole(TNumberKind kind, std::string_view field, int def);
  // The stored value without its first character (the "$" of a stored text).
  std::string Text(std::string_view field, std::string_view def);
  // Consumes a key that is accepted and has no effect.
  void Skip(std::string_view field);

private:
  // Removes the key and gives its value; nothing when the key is absent.
  std::optional<std::string> Take(std::string_view field);
  std::string Key(std::string_view field) const { return item_ + "." + std::string(field); }
  TSettingsPlace Place(std::string_view field) const;

  TExtStringList& lines_;
  std::string item_;
};
