// The one-item types of the tolerance legends: the host's title of a
// tolerance kind, a line in the pen of the kind's font, and a legend entry
// of title, gap and line sample. "KmkIndexName" names the kind (規格値,
// 管理基準値 or 社内規格値).
#pragma once

#include <array>
#include <string>

#include "lib/foundation/ExtStringList.h"
#include "prf/src/Draw/OneKmk/PrfDrawOneKmkFigure.h"

// "許容範囲タイトル": the kind's title printed as "Text" prints its text,
// with the object's own box, margin and font keys.
class TPrfDrawKikakuTitle : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "許容範囲タイトル"; }

private:
  std::string kmkIndexName_;
  TExtStringList text_;  // the properties without "KmkIndexName"
  TPrfDrawText title_;
};

// "許容範囲線": a "Line" whose colour, width, dash and pen mode are those of
// the kind's font.
class TPrfDrawKikakuLine : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "許容範囲線"; }

private:
  TPrfDrawLine line_;
};

// "許容範囲線凡例": the box divided by the three numbers of "Ratio" into
// the title, a gap and the line sample. The line lies at the height of the
// text as "Align" places it: near the bottom, in the middle or near the top.
class TPrfDrawKikakuLineHanrei : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "許容範囲線凡例"; }

private:
  TPrfDrawKikakuTitle title_;
  TPrfDrawKikakuLine line_;
};
