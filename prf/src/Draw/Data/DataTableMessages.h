// Messages of the data-table drawers: missing drawers and the layout faults
// of their settings, which end the drawing of the sheet.
#pragma once

// A frame drawer without its frame, its left block or its item block.
inline constexpr char kNoDataFrameBlocks[] = "横データ枠、測点、または測定項目描画オブジェクトがありません。";
// A column drawer without its page or its column.
inline constexpr char kNoColumnDrawObject[] = "列描画オブジェクトがありません。";

// The height ratios of a block.
inline constexpr char kBadSKmkTitleRatio[] = "測定項目名欄の高さの比率は0以上に設定して下さい。";
inline constexpr char kBadKikakuRatio[] = "許容範囲欄の高さの比率は0以上に設定して下さい。";
inline constexpr char kBadDataTitleRatio[] = "データ枠タイトル欄の高さの比率は0以上に設定して下さい。";
inline constexpr char kBadFrameHeight[] = "データ枠の高さは0より大きな値に設定して下さい。";
inline constexpr char kBadTitleRatioSum[] = "タイトル枠の比率は0より大きな値にしてください。";
inline constexpr char kBadRatioUnit[] = "比率の高さは0より大きな値を設定して下さい。";
inline constexpr char kNegativeRatioUnit[] = "比率の高さは0以上に設定して下さい。";
inline constexpr char kBadTitlePartHeight[] = "タイトル部分の高さが0以下はありえません";

// A column index outside the weights of a block.
inline constexpr char kBadColumnIndex[] = "列数が正しくありません。";
// Condition rows asked of a block without rows.
inline constexpr char kBadRowCount[] = "指定された行数が正しくありません。";
// Survey-point rows asked without rows or without sub-rows.
inline constexpr char kBadPointCount[] = "測点数が正しくありません。";
// Statistics in a column whose value they cannot be taken from.
inline constexpr char kUnknownStatColumn[] = "統計データ　未対応の項目名です。";
// Per-sheet maxima, minima, modes and deviations.
inline constexpr char kUnsupportedStat[] = "統計データ　このデータには描画部が対応していません。";
