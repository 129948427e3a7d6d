// The drawing commands of the command lines, one class per command name,
// with their arguments in order. Cells are 0-based column and row numbers of
// the object's grid; items and points 1-based positions in the object's
// lists; templates are expanded for the item and point numbers; fonts are
// keys of the draw-object fonts. A repeating command ("連続" and its kin)
// steps through cells, items and points until one of them passes its end.
#pragma once

#include <string_view>

#include "prf/src/Draw/DrawObject/Command/CommandPrfDrawObject.h"

// Merges the cells between two corners: column1, row1, column2, row2.
class TCommandPrfConnectCells final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "結合"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// Drops every merge.
class TCommandPrfRemoveConnectCells final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "結合解除"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, template, item, point, font size, alignment.
class TCommandPrfDrawDataWithoutFont final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画(Fontなし)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, template, font, item, point.
class TCommandPrfDrawDataWithFont final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画(Fontあり)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, template 1, template 2, font 1, font 2, item, point: two texts stacked in the cell.
class TCommandPrfDrawData2StepsWithFont final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画2行(Fontあり)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, template, font, item, point: the text wrapped onto two lines when it is too long for the cell.
class TCommandPrfDrawData2StepsTurnWithFont final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画2行(Fontあり/折り返し)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, colour; the texts drawn into the cell afterwards stand on
// the fill (NoteFill).
class TCommandPrfDrawFillRect final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "塗り潰し"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, item: the fill in the item's colour.
class TCommandPrfDrawSKmkFillRect final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "塗り潰し(測定項目)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, column step, row step, item step; nothing while the object shows no survey point.
class TCommandPrfDrawContinueSKmkFillRect final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続塗り潰し(測定項目)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, pen width, colour, line style, pen mode: the ellipse inscribed in the cell.
class TCommandPrfDrawEllipse final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "楕円"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, pen width, colour, line style, pen mode, then any number of edge tokens, each drawing its edge.
class TCommandPrfDrawLine final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "ライン"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// template, font, column, row, column step, row step, item step, point step: "データ描画(Fontあり)" cell after cell.
class TCommandPrfDrawContinueDatas final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// as "連続": each text that is not empty between "(" and ")".
class TCommandPrfDrawContinueDatasWithKakko final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(カッコ)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// as "連続" with "データ描画2行(Fontあり/折り返し)".
class TCommandPrfDrawContinueData2StepsTurnWithFont final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(折り返し)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, font, item: the item's design-value unit.
class TCommandPrfDrawSekkeichiUnit final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画(設計値単位)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, font, item: the item's difference unit.
class TCommandPrfDrawSaUnit final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画(差単位)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, font, caption: the caption and the design-value unit all items of the object share.
class TCommandPrfDrawSekkeichiUnitPage final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画(設計値単位/ページ)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// column, row, font, caption: the same with the difference unit.
class TCommandPrfDrawSaUnitPage final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "データ描画(差単位/ページ)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// font, column, row, column step, row step, item step: "データ描画(設計値単位)" cell after cell.
class TCommandPrfDrawContinueSekkeichiUnit final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(設計値単位)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// as above with "データ描画(差単位)".
class TCommandPrfDrawContinueSaUnit final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(差単位)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// template, font, other template, other font, column, row and the four
// steps: the other template where the first is blank.
class TCommandPrfDrawContinueNullDataWithMoji final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(任意文字あり)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// as "連続": a dash line where the text is blank.
class TCommandPrfDrawContinueNullDataWithLine final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(横線あり)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// test template, other template, other font, column, row and the four
// steps: the other template only where the test template is empty.
class TCommandPrfDrawContinueNullDataOnlyMoji final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(任意文字のみ)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// test template, column, row and the four steps: a dash line only where the test template is empty.
class TCommandPrfDrawContinueNullDataOnlyLine final : public TCommandPrfDrawObject {
public:
  bool IsName(std::string_view name) override { return name == "連続(横線のみ)"; }
  void Execute(TCommandHoldPDObjectAttr& holder, TDivideToCell& grid, const rtl::TStringList& arguments) override;
};

// Registers one instance of each command, in the order of this file.
void RegisterCommandPrfDrawObjects(TCommandPrfDrawObjectList& list);
