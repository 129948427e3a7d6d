/*
 * Reads the fields of one header item by their full key "<item>.<field>". Each read deletes the
 * line it used, so the lines that remain show which keys nothing consumed. The typed reads turn an
 * absent value into empty text and then into the caller's default.
 */
#include "prf/src/Attribute/HeaderItemKeys.h"

#include "platform/rtl/Format.h"

bool THeaderItemKeys::Has(std::string_view field) const { return lines_.FindName(Key(field)) >= 0; }

std::optional<std::string> THeaderItemKeys::Take(std::string_view field) {
  const int i = lines_.FindName(Key(field));
  if (i < 0) return std::nullopt;
  std::string value = lines_.ValueFromIndex(i);
  lines_.Delete(i);
  return value;
}

bool THeaderItemKeys::Bool(std::string_view field, bool def) {
  // Only the exact text "True" counts as true. Any other non-empty value, such as "true" or "1",
  // gives false, not def.
  const std::string value = Take(field).value_or("");
  return value.empty() ? def : value == "True";
}

int THeaderItemKeys::Int(std::string_view field, int def) {
  int32_t value = 0;
  return rtl::TryStrToInt(Take(field).value_or(""), value) ? value : def;
}

double THeaderItemKeys::Number(TNumberKind kind, std::string_view field, double def) {
  return ReadNumber(kind, {Take(field).value_or(""), Place(field)}, def);
}

int THeaderItemKeys::Whole(TNumberKind kind, std::string_view field, int def) {
  return ReadWhole(kind, {Take(field).value_or(""), Place(field)}, def);
}

TSettingsPlace THeaderItemKeys::Place(std::string_view field) const {
  // Names where the key came from: the file, the section and the key with the source's prefix, as
  // passed to the number readers.
  return {lines_.Source.File, lines_.Source.Section, lines_.Source.KeyPrefix + Key(field)};
}

std::string THeaderItemKeys::Text(std::string_view field, std::string_view def) {
  const std::optional<std::string> value = Take(field);
  if (!value) return std::string(def);
  // A value that is present but empty stays empty instead of becoming def. Otherwise the first
  // character is dropped, so "$abc" gives "abc".
  return value->empty() ? *value : value->substr(1);
}

void THeaderItemKeys::Skip(std::string_view field) { Take(field); }
