// What every block of a data table shares: the block-wide keys of
// "SKmkGrid Attribute", the tolerance, item-name and symbol fonts, and the
// block's own list of columns with its announcements.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/drawing/FontCL.h"
#include "prf/src/Attribute/Custom/AttributeTypes.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"
#include "prf/src/Attribute/Custom/EventList.h"
#include "prf/src/Attribute/Data/ColumnAttribute.h"

// How item name and symbol share the item title.
enum TSKmkKigoMode { noSet, stNormal, stTogether, st2Steps, st2Lines };
inline constexpr std::array<std::string_view, 5> kSKmkKigoModeNames{"noSet", "stNormal", "stTogether", "st2Steps",
                                                                    "st2Lines"};

struct TSKmkGridKeys {
  bool Visible = false;
  bool IsJoken = false;
  bool IsSKmkTitle = false;
  bool IsDrawData = false;
  bool IsDrawKikaku = false;
  bool IsDrawKikakuInTitle = false;
  bool IsDrawKikakuTitle = false;
  bool IsDrawKikakuKakko = false;
  bool IsDrawUnitInKikaku = false;
  int KikDirection = 0;  // 0 standard, control, in-house; 1 the reverse
  double SKmkTitleHeightRatio = 0;
  double KikakuHeightRatio = 0;
  double DataTitleHeightRatio = 0;
  double EntireTitleRatio = 0;  // EntireRatio, first word
  double EntireDataRatio = 0;   // EntireRatio, second word
  TKikakuZeroFugo KikakuUpZeroFugo = kzNone;
  TKikakuZeroFugo KikakuDownZeroFugo = kzNone;
  TSKmkKigoMode SKmkKigoMode = noSet;
};

// The block fonts; every one empty (no face, size 0) until the page names it.
struct TSKmkGridFonts {
  TSKmkGridFonts();
  std::array<TFontCL, 3> Kikaku;  // "規格値", "管理基準値", "社内規格値"
  TFontCL SKmk;                   // "測定項目名"
  TFontCL Kigo;                   // "記号"
};

class TSKmkGridAttribute : public TCustomPrfAttribute {
public:
  // Block-wide values; a load carries them on from the previous one.
  TSKmkGridKeys GridKeys;
  TSKmkGridFonts GridFonts;

  // The base load and the block-wide section "SKmkGrid Attribute".
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  void AddOnCreateColumn(TAttributeCreateEvent<TColumnAttribute> handler) { onCreateColumn_.Add(std::move(handler)); }
  void AddOnClearColumns(TClearEvent handler) { onClearColumns_.Add(std::move(handler)); }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // Index checks throw EAssertionFailed.
  TColumnAttribute& Column(int i) const;

protected:
  // The block's own keys of one section list.
  virtual void ApplyBlockKeys(const TExtStringList& list) = 0;
  // After the block-wide load: the block's own section, then its columns
  // "Column Attribute <grid> <m>".
  void LoadOwnSection(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& grid, const std::string& section,
                      TPrfTreeIni* c);

private:
  void ApplyKeys(const TExtStringList& list) final;
  void ApplyGridKeys(const TExtStringList& list);
  void ApplyHeightRatios(const TExtStringList& list);
  void ReadEntireRatio(const TExtStringList& list);
  void ReadGridFonts();
  void LoadColumns(TPrfTreeIni* a, TPrfTreeIni* b, const std::string& grid, TPrfTreeIni* c);
  void TakeDataTitleHeightRatio();

  bool readingGrid_ = false;  // the cascade under way is that of "SKmkGrid Attribute"
  std::vector<std::unique_ptr<TColumnAttribute>> columns_;
  TEventList<TColumnAttribute&> onCreateColumn_;
  TEventList<> onClearColumns_;
};
