// The content of a sheet's header, read from "Header Attribute": fixed texts,
// lines, data fields, circled marks and rounded outlines at absolute form
// positions. Every layer may add items or change fields of items that earlier
// layers made; items are drawn in list order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/drawing/DblTypes2.h"
#include "lib/drawing/FontCL.h"
#include "prf/src/Attribute/Custom/CustomPrfAttribute.h"

class THeaderItemKeys;

// Every item starts with Visible and Name, the kind word and the tag (Text3).
struct TTextAttribute {
  bool Visible = false;
  std::string Name;
  TDblBox Box;
  bool VertWriting = false;
  std::string Text;  // "#13#10" or "#$D#$A" inside break the line when drawn
  TFontCL Font;
};

struct TLineAttribute {
  bool Visible = false;
  std::string Name;
  double XStart = 0, YStart = 0, XEnd = 0, YEnd = 0;
  int32_t Color = 0;
  int32_t Width = 1;
};

// A data field: the value named KmkIndexName (also a joined field and the
// number parts of a date).
struct TKmkAttribute {
  bool Visible = false;
  std::string Name;
  TDblBox Box;
  std::string KmkIndexName;
  TFontCL Font;
};

// A circled mark; its box is Width wide and half as high.
struct TMaruInAttribute {
  bool Visible = false;
  std::string Name;
  TDblBox Box{0, 0, 2, 1};
  bool IsMaru = true;
  TFontCL Font{.Name = {}, .Size = 9, .Align = 0x21};
};

struct TEllipseAttribute {
  bool Visible = false;
  std::string Name;
  TDblBox Box;
};

class THeaderAttribute : public TCustomPrfAttribute {
public:
  bool Visible = false;

  // Visible off and every item list emptied.
  void SetDefaults() override;
  void LoadAttribute(TPrfTreeIni* a, TPrfTreeIni* b, TPrfTreeIni* c) override;

  // Each Get gives a copy of item i; index checks throw EAssertionFailed.
  int TextCount() const { return static_cast<int>(texts_.size()); }
  TTextAttribute GetText(int i) const;
  int LineCount() const { return static_cast<int>(lines_.size()); }
  TLineAttribute GetLine(int i) const;
  int KmkCount() const { return static_cast<int>(kmks_.size()); }
  TKmkAttribute GetKmk(int i) const;
  int MaruInCount() const { return static_cast<int>(maruIns_.size()); }
  TMaruInAttribute GetMaruIn(int i) const;
  int EllipseCount() const { return static_cast<int>(ellipses_.size()); }
  TEllipseAttribute GetEllipse(int i) const;

protected:
  // Reads the items of one layer, kind by kind (Text, Line, Box, Kmk, Connect,
  // MaruIn, Date, Ellipse), one item per round in sorted key order. A key of
  // a known kind that no field consumes shows a warning box naming it and
  // raises "使用されていない設定があります。".
  void ApplyKeys(const TExtStringList& list) override;

private:
  // Each reader reads the fields of one item from keys. It returns true when
  // it left keys of the item for the next round on purpose.
  using TItemReader = bool (THeaderAttribute::*)(THeaderItemKeys& keys);

  void ReadItems(TExtStringList& lines, const std::string& word, TItemReader read);
  bool ReadText(THeaderItemKeys& keys);
  bool ReadLine(THeaderItemKeys& keys);
  bool ReadBox(THeaderItemKeys& keys);
  bool ReadKmk(THeaderItemKeys& keys);
  bool ReadConnect(THeaderItemKeys& keys);
  bool ReadMaruIn(THeaderItemKeys& keys);
  bool ReadDate(THeaderItemKeys& keys);
  bool ReadEllipse(THeaderItemKeys& keys);

  std::vector<TTextAttribute> texts_;
  std::vector<TLineAttribute> lines_;
  std::vector<TKmkAttribute> kmks_;
  std::vector<TMaruInAttribute> maruIns_;
  std::vector<TEllipseAttribute> ellipses_;
};
