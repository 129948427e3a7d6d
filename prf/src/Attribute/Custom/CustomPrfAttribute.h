// The base of every object of the form layout model: an attribute that fills
// its fields from three settings layers, the per-data file (A), the plug-in
// file (B) and the page file (C), through a fixed cascade of sections.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lib/drawing/FontCL.h"
#include "lib/foundation/ExtStringList.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/Attribute/Custom/KikakuAttribute.h"
#include "prf/src/Attribute/Custom/KikakuFukidashiAttribute.h"
#include "prf/src/Attribute/Custom/NiniAttribute.h"
#include "prf/src/Attribute/Custom/NiniFukidashiAttribute.h"

class TPrfTreeIni;

class TCustomPrfAttribute {
public:
  TCustomPrfAttribute() = default;
  virtual ~TCustomPrfAttribute() = default;
  TCustomPrfAttribute(const TCustomPrfAttribute&) = delete;
  TCustomPrfAttribute& operator=(const TCustomPrfAttribute&) = delete;

  // Resets the class's own fields to their start values.
  virtual void SetDefaults() {}
  // The lines of list whose name begins with "<section>." (exact letter
  // case), each without that prefix; nullptr for a missing or empty list.
  static std::unique_ptr<TExtStringList> ExtractPrefixed(const TExtStringList* list, std::string_view section);
  // The base load: the layer check, the font lists of C, then the tolerance
  // and free-line switches and callouts.
  virtual void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c);

  int KikakuCount() const { return kikaku_.Count(); }
  bool KikakuVisible(int i) const { return kikaku_.Switch(i); }
  int KikakuVisibleCount() const { return kikaku_.VisibleCount(); }
  TKikakuValue KikakuValueMode() const { return kikaku_.KikakuValue(); }
  int NiniKikakuCount() const { return KikakuCount(); }
  bool NiniKikaku(int i) const { return nini_.NiniKikaku(i); }
  uint16_t NiniFlags(int i) const { return nini_.Flags(i); }
  const TKikakuAttribute& Kikaku() const { return kikaku_; }
  const TNiniAttribute& Nini() const { return nini_; }
  const TKikakuFukidashiAttribute& KikakuFukidashi() const { return kikakuFukidashi_; }
  const TNiniFukidashiAttribute& NiniFukidashi() const { return niniFukidashi_; }

  // The font of key from the page's "Font Attribute" lines;
  // "設定ファイルがありません。" when the page has none.
  void GetFont(const std::string& key, TFontCL& font) const;
  bool HasFont(std::string_view key) const { return fonts_.FindName(key) >= 0; }
  const TExtStringList& Fonts() const { return fonts_; }
  const TExtStringList& DrawObjectFonts() const { return drawObjectFonts_; }

protected:
  // Reads the keys of one non-empty section list into the fields; each key
  // keeps the field's current value when absent.
  virtual void ApplyKeys(const TExtStringList& list);

  // The start of every descendant's load: the base load, the layer check
  // again and SetDefaults.
  void BeginLoad(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c);
  // The six steps of section, each non-empty list handed to ApplyKeys:
  // the "<section>." lines of "Ksh Default Attribute" of B, then of C, then
  // A's "<code>0 <section>", A's "<page name> <section>", B's section and C's
  // section.
  void Cascade(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c, std::string_view section);

private:
  TExtStringList fonts_;
  TExtStringList drawObjectFonts_;
  TKikakuAttribute kikaku_;
  TNiniAttribute nini_;
  TKikakuFukidashiAttribute kikakuFukidashi_;
  TNiniFukidashiAttribute niniFukidashi_;
};

// The name of the page file of layer c without folder and extension (LQN21003).
std::string PageNameOf(const TPrfTreeIni& c);
// The plug-in code: the first 7 characters of the page name (LQN2100).
std::string PrfCodeOf(const TPrfTreeIni& c);
// Two characters right-aligned: " 0", " 9", "10"; the page and frame suffixes.
std::string SectionNumber(int n);
