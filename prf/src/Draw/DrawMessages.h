// Messages of the drawing layer's own faults: a drawer or a registered class
// that is not there, or a splitter asked without its sheet.
#pragma once

// No drawer for the form's page, or no registered class for a type name.
inline constexpr char kNoDrawObject[] = "描画オブジェクトがありません。";
// The splitter was given no sheet or no frame data to fill.
inline constexpr char kNoPageCalculation[] = "ページ計算クラスが作成されていません。";
// A draw-object drawer without its page or its attribute (an assertion).
inline constexpr char kNoObject[] = "オブジェクトがありません。";
// A graph or histogram frame drawer without its frame attribute.
inline constexpr char kNoGraphDrawObject[] = "グラフ描画オブジェクトがありません。";
// A header frame drawer without its frame attribute, or a header content
// drawer without its content.
inline constexpr char kNoHeaderDrawObject[] = "表題描画オブジェクトがありません。";
