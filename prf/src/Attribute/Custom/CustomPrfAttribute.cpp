/*
 * The attribute base loads its fonts and its tolerance and free-line parts from the page layer,
 * then lets descendants fill their own fields. A descendant's load starts with BeginLoad and then
 * calls Cascade for each section, with ApplyKeys reading the keys. Layers are applied from the
 * most general to the most specific, so a later one overrides an earlier one.
 */
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

#include "lib/foundation/ExtString.h"
#include "lib/foundation/PrfTreeIni.h"
#include "platform/rtl/Format.h"
#include "prf/src/Attribute/Custom/AttributeValues.h"
#include "prf/src/Attribute/Custom/FontAttribute.h"

namespace {

// The "name=value" lines of a section of layer c; empty when c has no such section.
void ReadSectionValues(const TPrfTreeIni& c, std::string_view section, TExtStringList& list) {
  // Cleared first, so a missing section leaves an empty list rather than the previous contents.
  list.Clear();
  const TExtStringList* lines = c.FindSection(section);
  if (!lines) return;
  list.Source = lines->Source;
  for (const std::string& line : *lines) {
    size_t eq = line.find('=');
    // Only lines with a name before "=" are kept; "=x" and lines without "=" are dropped.
    if (eq != std::string::npos && eq >= 1) list.Add(line);
  }
}

}  // namespace

std::unique_ptr<TExtStringList> TCustomPrfAttribute::ExtractPrefixed(const TExtStringList* list,
                                                                     std::string_view section) {
  // A missing or empty list gives nullptr, which Cascade's apply skips.
  if (!list || list->Count() == 0) return nullptr;
  auto result = std::make_unique<TExtStringList>();
  const std::string prefix = std::string(section) + ".";
  result->Source = list->Source;
  // The stripped prefix is appended to the source's KeyPrefix, so the source still records the
  // full key.
  result->Source.KeyPrefix += prefix;
  for (const std::string& line : *list) {
    const size_t eq = line.find('=');
    // With section "Grid", "Grid.Color=1" becomes "Color=1", while "GridX.Color=1" and a line
    // whose "=" falls inside the prefix are skipped.
    if (line.compare(0, prefix.size(), prefix) == 0 && (eq == std::string::npos || eq >= prefix.size()))
      result->Add(line.substr(prefix.size()));
  }
  return result;
}

void TCustomPrfAttribute::LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  CheckSettingsLayers(a, b, c);
  ReadSectionValues(*c, "Font Attribute", fonts_);
  ReadSectionValues(*c, "DrawObject Font Attribute", drawObjectFonts_);
  // Kikaku loads first because the free-line and callout parts take its count; the free-line
  // callouts need nini_'s line count, so nini_ comes before them.
  kikaku_.Load(a, b, c);
  nini_.Load(a, b, kikaku_.Count(), c);
  kikakuFukidashi_.Load(a, b, kikaku_.Count(), c);
  niniFukidashi_.Load(a, b, nini_.LineCount(), c);
}

void TCustomPrfAttribute::GetFont(const std::string& key, TFontCL& font) const { ReadFontCL(fonts_, font, key); }

void TCustomPrfAttribute::ApplyKeys(const TExtStringList&) {}

void TCustomPrfAttribute::BeginLoad(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) {
  // The qualified call runs the base load even when a descendant overrides LoadAttribute;
  // SetDefaults runs after it, before Cascade applies any keys.
  TCustomPrfAttribute::LoadAttribute(a, b, c);
  CheckSettingsLayers(a, b, c);
  SetDefaults();
}

void TCustomPrfAttribute::Cascade(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c, std::string_view section) {
  auto apply = [this](const TExtStringList* list) {
    if (list && list->Count() > 0) ApplyKeys(*list);
  };
  // The defaults of B come before those of C, and each later ApplyKeys overwrites the keys it
  // sets.
  for (TPrfTreeIni* layer : {b, c}) {
    std::unique_ptr<TExtStringList> defaults = ExtractPrefixed(layer->FindSection("Ksh Default Attribute"), section);
    apply(defaults.get());
  }
  const std::string x(section);
  // For page file LQN21003 this reads "LQN21000 <section>" and then "LQN21003 <section>" from A.
  apply(a->FindSection(PrfCodeOf(*c) + "0 " + x));
  apply(a->FindSection(PageNameOf(*c) + " " + x));
  apply(b->FindSection(x));
  apply(c->FindSection(x));
}

std::string PageNameOf(const TPrfTreeIni& c) { return TKstring::FileBaseName(c.FileName); }

// Takes the first 7 characters of the page name.
std::string PrfCodeOf(const TPrfTreeIni& c) { return TKstring::LeftStr(PageNameOf(c), 7); }

// "%2d" pads to a width of two; numbers of three digits or more give longer text.
std::string SectionNumber(int n) { return rtl::Format("%2d", {n}); }
