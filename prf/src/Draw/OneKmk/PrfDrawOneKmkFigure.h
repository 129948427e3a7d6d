// The one-item types that draw figures and fixed texts: texts, lines, rows
// of evenly spaced lines, boxes, oblongs, seal marks and boxes filled in an
// item's colour.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"
#include "prf/src/Draw/OneKmk/PrfDrawObjectForOneKmk.h"

// "Text": a text in the box narrowed by "Margin". Without "KmkIndexName" the
// font is read from "Font.Color", "Font.Size", "Font.Name" and "Align";
// with it, it is the layout's font of that name.
class TPrfDrawText : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "Text"; }

private:
  bool visible_ = false;
  TDblBox box_;
  std::string text_;
  TFontCL font_;
};

// "Text2": the type the cover sheet's address is stored as, drawn as "Text".
class TPrfDrawText2 : public TPrfDrawText {
public:
  bool IsType(std::string_view typeKey) const override { return typeKey == "Text2"; }
};

// "Line": from ("XStart", "YStart") to ("XEnd", "YEnd") with "Color",
// "LineWidth", "LineStyle" (a dash mask) and "LineMode" (a pen-mode name).
class TPrfDrawLine : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "Line"; }

private:
  bool visible_ = false;
  double xStart_ = 0, yStart_ = 0, xEnd_ = 0, yEnd_ = 0;
  int32_t color_ = 0, width_ = 1, style_ = -1, mode_ = 4;
};

// "DivideCount" lines across the box from one edge to the opposite one,
// evenly spaced: vertical ones from left to right (Horizon) or horizontal
// ones from top to bottom. 1 is an assertion; more than kMaxDivideCount a
// settings error; 0 or less draws nothing.
class TPrfDrawRepeatDivideLine : public TPrfDrawObjectForOneKmk {
public:
  static constexpr int32_t kMaxDivideCount = 1000;

  explicit TPrfDrawRepeatDivideLine(bool horizon) : horizon_(horizon) {}
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;

private:
  bool horizon_;
  std::vector<std::unique_ptr<TPrfDrawLine>> lines_;
};

class TPrfDrawRepeatDivideHorizonLine : public TPrfDrawRepeatDivideLine {
public:
  TPrfDrawRepeatDivideHorizonLine() : TPrfDrawRepeatDivideLine(true) {}
  bool IsType(std::string_view typeKey) const override { return typeKey == "RepeatDivideHorizonLine"; }
};

class TPrfDrawRepeatDivideVerticalLine : public TPrfDrawRepeatDivideLine {
public:
  TPrfDrawRepeatDivideVerticalLine() : TPrfDrawRepeatDivideLine(false) {}
  bool IsType(std::string_view typeKey) const override { return typeKey == "RepeatDivideVerticalLine"; }
};

// "Box": the four edges, left, top, right, bottom, in "Color" and "LineWidth".
class TPrfDrawBox : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "Box"; }

private:
  std::array<TPrfDrawLine, 4> edges_;
};

// "Ellipse": an oblong in the box, thin, black and solid.
class TPrfDrawEllipse : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "Ellipse"; }

private:
  bool visible_ = false;
  TDblBox box_;
};

// "MaruIn": the seal character "印" in an oblong of the same box. Its
// "Text" is written into the object's properties.
class TPrfDrawMaruIn : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "MaruIn"; }

private:
  TPrfDrawText text_;
  TPrfDrawEllipse oblong_;
};

// "FillRect": the box, inset as a filled cell is, in the colour of item
// "SKmkNumber"; nothing for an item without colour. The texts drawn into
// the box afterwards stand on the fill (NoteFill).
class TPrfDrawFillRect : public TPrfDrawObjectForOneKmk {
public:
  void Load(const TOneKmkAttribute& attribute, TExtStringList& properties) override;
  void Draw(TPrfOrigin& plugin, const TDataListItem& pageItem) override;
  bool IsType(std::string_view typeKey) const override { return typeKey == "FillRect"; }

private:
  bool visible_ = false;
  TDblBox box_;
  int32_t item_ = 0;
};
