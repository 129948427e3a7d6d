/*
 * Turns a value name into printed text: the name is split on "・" or "#13#10", each piece is looked
 * up among project fields, data titles and item or point values, and the texts found are joined
 * again. The joiner chosen for the name is kept in file-wide state that KmkIndexJoiner hands out,
 * so it holds only until the next GetKmkIndexValueEx call. Tolerance texts pass through
 * KikakuValueTextOf, KikakuMarginTextOf and KikakuMarginAbsTextOf. GetItemPointValue reaches them
 * through a range mode, and the public Kikaku* wrappers reach them with an explicit point range.
 */
#include "prf/src/PrtParts/UnGetData.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/PrtParts/YekDrawTools.h"
#include "prf/src/Tools_YekWin/KojData.h"

namespace {

// Set by every GetKmkIndexValueEx call before its pieces are joined; JoinSeparator and
// KmkIndexJoiner both read it, so they see the joiner of the most recent name.
std::string joiner = "#13#10";

// Half a unit of the tenth decimal: a difference or tolerance whose magnitude is below it is
// treated as zero by the margin texts.
constexpr double kTenDecimals = 0.5e-10;

bool IsBlank(std::string_view text) { return rtl::Trim(text).empty(); }

// The pieces of text between the separators, empty pieces dropped.
std::vector<std::string> SplitName(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // PosFrom gives a 1-based position, 0 when the separator is absent, and from is the 1-based
  // start of the next piece. Example: "A#13#10B" with separator "#13#10" finds it at 2, takes "A",
  // moves from to 8, finds no more and takes "B"; "#13#10A" gives only "A".
  int from = 1;
  while (true) {
    const int at = PosFrom(from, separator, text);
    const size_t end = at > 0 ? static_cast<size_t>(at - 1) : text.size();
    std::string_view piece = text.substr(static_cast<size_t>(from - 1), end - static_cast<size_t>(from - 1));
    if (!piece.empty()) pieces.emplace_back(piece);
    if (at <= 0) break;
    from = at + static_cast<int>(separator.size());
  }
  return pieces;
}

// Appends a piece's text, with the joiner before it when something precedes
// it or the joiner is a visible line break.
void JoinSeparator(std::string& result, bool first, const std::string& text) {
  // The joiner goes only before a non-empty text, so empty pieces leave no gap. A blank joiner ("
  // ") is also skipped while nothing has been written, but "#13#10" is added even then. Example:
  // pieces giving "" and "B" make "B" for a "・" name but "#13#10B" for a "#13#10" name, which
  // keeps the empty first line.
  if (!first && !text.empty() && (!result.empty() || !IsBlank(joiner))) result += joiner;
  result += text;
}

// Modes 1 and 2 ask FormatSignedDifference for a sign before zero; any other mode asks for none.
int32_t ZeroSign(int32_t signMode) { return signMode == 1 || signMode == 2 ? 1 : 0; }

// Passes both the item's display form and its raw form of the value, so the sign follows the
// number itself.
std::string SignedDifferenceOf(TYekData& data, int32_t item, double value, int32_t zeroSign) {
  return FormatSignedDifference(data.FormatDifference(item, value), data.FormatDifferenceRaw(item, value), zeroSign);
}

// Upper over lower on two lines; either alone when the other is empty.
std::string UpperOverLower(const std::string& upper, const std::string& lower) {
  const std::string u = rtl::Trim(upper), l = rtl::Trim(lower);
  return u + (!u.empty() && !l.empty() ? "\r\n" : "") + l;
}

std::string KikakuValueTextOf(TPrfValueSource& source, int32_t item, int32_t kind, const TKikakuTexts& texts,
                              bool plusMinus) {
  // Checked in order: the design-over word, then the item's free tolerance text when it is in use
  // and not empty, then a single "±" text, else upper over lower.
  if (IsSekOvrKikaku(source, texts)) return source.SekOvrMoji();
  if (source.UsesKikakuMoji(item)) {
    std::string freeText = source.Data().GetKikakuMoji(item, kind);
    if (!freeText.empty()) return freeText;
  }
  const std::string lower = FormatSignedDifference(texts.LowerText, texts.LowerRaw, 0);
  const std::string upper = FormatSignedDifference(texts.UpperText, texts.UpperRaw, 0);
  // The "±" form needs both sides present, plusMinus set and IsSymmetricKikaku accepting the
  // trimmed raw sides; it is built from the lower raw value.
  if (!lower.empty() && !upper.empty() && plusMinus &&
      IsSymmetricKikaku(rtl::Trim(texts.LowerRaw), rtl::Trim(texts.UpperRaw)))
    return rtl::Trim(FormatPlusMinusText(texts.LowerRaw, true));
  return UpperOverLower(upper, lower);
}

struct TDifference {
  std::string Text;
  double Value = 0;
};

// The display text is trimmed, and the numeric value is read from the raw form, so the sign tests
// below do not depend on formatting.
TDifference PointDifference(TYekData& data, int32_t item, int32_t point) {
  return {rtl::Trim(data.GetValueText(item, point, YekValueKind::Difference)),
          ValueOfText(data.GetValueRaw(item, point, YekValueKind::Difference))};
}

std::string KikakuMarginTextOf(TPrfValueSource& source, int32_t item, int32_t point, const TKikakuTexts& texts,
                               int32_t signMode, bool plusMinus) {
  TYekData& data = source.Data();
  const TDifference d = PointDifference(data, item, point);
  // Nothing is printed without a difference at the point or without any tolerance text.
  if (d.Text.empty() || (IsBlank(texts.LowerText) && IsBlank(texts.UpperText))) return {};
  const double lower = ValueOfText(texts.LowerRaw), upper = ValueOfText(texts.UpperRaw);
  const int32_t zeroSign = ZeroSign(signMode);
  // A negative difference is measured against the lower limit, or the upper one when the lower raw
  // text is empty; a positive one is measured against the upper limit. The room is limit minus
  // difference. Example: lower -10 and difference -3 give -10 - (-3) = -7; upper 10 and difference
  // 3 give 7.
  if (d.Value < -kTenDecimals) {
    const double limit = texts.LowerRaw.empty() ? upper : lower;
    return SignedDifferenceOf(data, item, limit - d.Value, zeroSign);
  }
  if (d.Value > kTenDecimals) {
    const double limit = texts.UpperRaw.empty() ? lower : upper;
    return SignedDifferenceOf(data, item, limit - d.Value, zeroSign);
  }
  // Zero difference: a pair summing to under kTenDecimals, such as -5 and 5, prints one "±" text
  // when plusMinus is set. Two zero limits print nothing, and otherwise both limits print upper
  // over lower.
  if (plusMinus && std::fabs(upper + lower) < kTenDecimals)
    return rtl::Trim(FormatPlusMinusText(texts.LowerRaw.empty() ? texts.UpperRaw : texts.LowerRaw, true));
  if (std::fabs(upper) < kTenDecimals && std::fabs(lower) < kTenDecimals) return {};
  auto side = [&](const std::string& text, const std::string& raw, double value) {
    // With signMode 2 a zero limit gets no sign, while mode 1 still signs it.
    const bool plainZero = signMode == 2 && std::fabs(value) < kTenDecimals;
    return FormatSignedDifference(text, raw, plainZero ? 0 : zeroSign);
  };
  return UpperOverLower(side(texts.UpperText, texts.UpperRaw, upper), side(texts.LowerText, texts.LowerRaw, lower));
}

std::string KikakuMarginAbsTextOf(TPrfValueSource& source, int32_t item, int32_t point, const TKikakuTexts& texts) {
  TYekData& data = source.Data();
  const TDifference d = PointDifference(data, item, point);
  if (d.Text.empty()) return {};
  // Without both limits the text is just the difference's magnitude. With both, it is the
  // magnitude of the limit on the difference's side less the difference's magnitude. Example:
  // upper 10 and difference 3 give 7; lower -10 and difference -4 give 6. A difference of exactly
  // 0 uses the lower limit.
  double value = std::fabs(d.Value);
  if (BothKikakuGiven(texts.LowerRaw, texts.UpperRaw))
    value = std::fabs(d.Value > 0 ? ValueOfText(texts.UpperRaw) : ValueOfText(texts.LowerRaw)) - std::fabs(d.Value);
  // Only the first "＋" becomes two blanks, so the text keeps its width; a negative result keeps
  // its minus.
  return ReplaceFirst(SignedDifferenceOf(data, item, value, 0), "＋", "  ");
}

// The tolerance texts of the value names: all points, the given one, or none.
TKikakuTexts RangeKikakuTexts(TYekData& data, int32_t item, int32_t point, int32_t rangeMode, int32_t kind) {
  // Any other range mode gives empty texts, so the margin texts are then empty too.
  if (rangeMode == KmkIndexRange::AllPoints) return ReadKikakuTexts(data, item, 1, data.PointCount(), kind);
  if (rangeMode == KmkIndexRange::OnePoint) return ReadKikakuTexts(data, item, point, point, kind);
  return {};
}

struct TNamedKind {
  const char* Name;
  int32_t Kind;
};

// Every table uses non-zero kinds, so 0 means "not in this table" and callers test the result as
// false.
int32_t KindOf(std::string_view name, std::initializer_list<TNamedKind> table) {
  for (const TNamedKind& entry : table)
    if (name == entry.Name) return entry.Kind;
  return 0;
}

std::string DateValue(TYekData& data, std::string_view name, int32_t item, int32_t point) {
  const int32_t style = data.DateStyle();
  // Mask 7 combines the single-part masks 4, 2 and 1 used below and puts "/" between the parts;
  // single parts get no separators. An unknown name gives an empty text.
  if (name == "測点毎の日付") return data.GetPointDate(point, 7, style, "", "/", "/", "");
  if (name == "測定項目毎の日付") return data.GetItemPointDate(item, point, 7, style, "", "/", "/", "");
  const int32_t pointMask = KindOf(name, {{"年(測点名)", 4}, {"月(測点名)", 2}, {"日(測点名)", 1}});
  if (pointMask) return data.GetPointDate(point, pointMask, style, "", "", "", "");
  const int32_t itemMask = KindOf(name, {{"年(測定項目名)", 4}, {"月(測定項目名)", 2}, {"日(測定項目名)", 1}});
  if (itemMask) return data.GetItemPointDate(item, point, itemMask, style, "", "", "", "");
  return {};
}

}  // namespace

const char* const kBadKmkIndexNameMessage = "KmkIndexNameが正しく設定されていません。";

const std::string& KmkIndexJoiner() { return joiner; }

std::string GetKmkIndexValueEx(TPrfValueSource& source, std::string_view name, int32_t item, int32_t point,
                               int32_t rangeMode, int32_t signMode, bool plusMinus) {
  // The separator is chosen once for the whole name: any "・" makes every piece split on "・" and
  // joined by " ".
  const bool dotted = PosFrom(1, "・", name) > 0;
  joiner = dotted ? " " : "#13#10";
  const std::vector<std::string> pieces = SplitName(name, dotted ? "・" : "#13#10");
  // An empty name, or one made only of separators, has no pieces.
  if (pieces.empty()) throw rtl::ESettingsError(kBadKmkIndexNameMessage);
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string text;
    // With IsKmkInfo, each piece prints the whole name with the item and point instead of the
    // piece's value.
    if (source.IsKmkInfo())
      text = "*" + std::string(name) + "(" + rtl::IntToStr(item) + "-" + rtl::IntToStr(point) + ")*";
    else
      text = GetKojiFieldValue(source, pieces[i]) + GetDataTitleValue(source.Data(), pieces[i]) +
             GetItemPointValue(source, pieces[i], item, point, rangeMode, signMode, plusMinus);
    JoinSeparator(result, i == 0, text);
  }
  return result;
}

std::string GetKmkIndexValue(TPrfValueSource& source, std::string_view name, int32_t item, int32_t point,
                             int32_t rangeMode, int32_t signMode, bool plusMinus) {
  return GetKmkIndexValueEx(source, name, item, point, rangeMode, signMode, plusMinus);
}

std::string GetKmkIndexText(TPrfValueSource& source, std::string_view name) {
  // Uses item 1, point 1, range mode 0 (all points), no zero sign and no "±" form.
  return GetKmkIndexValueEx(source, name, 1, 1, 0, 0, false);
}

std::string GetKojiFieldValue(TPrfValueSource& source, std::string_view name) {
  // The position of a name is the TKojField passed to KojFieldTag, so the order must follow that
  // enumeration.
  static constexpr const char* kFieldNames[kKojFieldCount] = {
      "工事番号", "工事名１", "工事名２",   "施工箇所",   "請負者名", "監督官",
      "出張所",   "主任技術者", "現場代理人", "路線河川名", "事務所名"};
  for (int f = 0; f < kKojFieldCount; ++f)
    if (name == kFieldNames[f]) return source.KojDat().GetValue(KojFieldTag(static_cast<TKojField>(f)));
  if (name == "年(工期（開始）)") return PeriodYearText(source.Data(), false);
  if (name == "年(工期（終了）)") return PeriodYearText(source.Data(), true);
  // PeriodTexts holds the start year, month and day at 0 to 2 and the end ones at 3 to 5; the
  // years go through PeriodYearText instead.
  const int32_t part = KindOf(name, {{"月(工期（開始）)", 1}, {"日(工期（開始）)", 2},
                                     {"月(工期（終了）)", 4}, {"日(工期（終了）)", 5}});
  return part ? KojData2().PeriodTexts[part] : std::string();
}

std::string PeriodYearText(TYekData& data, bool end) {
  TKojData2& koj = KojData2();
  const int first = end ? 3 : 0;
  // Date style 0 returns the stored year text. Other styles rebuild the era date from the era name
  // and the PeriodParts at the same offsets, then convert it with WarekiToSeireki; a failed
  // conversion gives empty text.
  if (data.DateStyle() == 0) return koj.PeriodTexts[first];
  TEraDate date{};
  // The era name is cut at a character boundary to fit EraName; the rest of the value-initialized
  // field stays zero.
  const std::string_view era = CutAtCharBoundary(koj.EraNames[end ? 1 : 0], sizeof date.EraName);
  std::memcpy(date.EraName, era.data(), era.size());
  date.Year = koj.PeriodParts[first];
  date.Month = koj.PeriodParts[first + 1];
  date.Day = koj.PeriodParts[first + 2];
  int32_t year = 0;
  return koj.WarekiToSeireki(date, year) ? rtl::IntToStr(year) : std::string();
}

std::string GetDataTitleValue(TYekData& data, std::string_view name) {
  if (name == "工種名") return data.GetKoushuName();
  if (name == "種別名") return data.GetShubetsuName();
  if (name == "測定者名") return data.GetSokuteishaName();
  const int32_t kind = KindOf(name, {{"規格値タイトル", 1}, {"管理基準値タイトル", 2}, {"社内規格値タイトル", 3}});
  return kind ? data.GetKikakuTitle(kind) : std::string();
}

std::string GetItemPointValue(TPrfValueSource& source, std::string_view name, int32_t item, int32_t point,
                              int32_t rangeMode, int32_t signMode, bool plusMinus) {
  TYekData& data = source.Data();
  if (name == "測定項目名") return data.Items(item).GetName();
  if (name == "記号") return data.Items(item).GetKigo();
  if (name == "測点名") return data.Points(point).GetName();
  if (name == "測点毎の備考") return data.Points(point).GetRemark();
  if (name == "測定項目毎の備考") return data.GetItemPointRemark(item, point);
  // The era name is given only for date style 0; any other style gives empty text.
  if (name == "元号") return data.DateStyle() != 0 ? std::string() : KojData2().EraNames[0];
  if (name == "連番") return rtl::IntToStr(point);
  if (name == "(" || name == ")") return std::string(name);
  // The table pairs each value name with its kind: 1 design, 2 measured, 4 measured 2, and below 3
  // and 5 for the two differences. The differences are signed by ZeroSign(signMode).
  if (const int32_t kind = KindOf(name, {{"設計値", 1}, {"実測値", 2}, {"実測値２", 4}}))
    return rtl::Trim(FormatValueText(data.GetValueText(item, point, kind)));
  if (const int32_t kind = KindOf(name, {{"差", 3}, {"差２", 5}}))
    return rtl::Trim(FormatSignedDifference(data.GetValueText(item, point, kind),
                                            data.GetValueRaw(item, point, kind), ZeroSign(signMode)));
  // Tolerance kinds 1 to 3 follow the three tolerance names; their texts come from
  // RangeKikakuTexts according to rangeMode.
  if (const int32_t kind = KindOf(name, {{"規格値", 1}, {"管理基準値", 2}, {"社内規格値", 3}}))
    return KikakuValueTextOf(source, item, kind, RangeKikakuTexts(data, item, point, rangeMode, kind), plusMinus);
  if (const int32_t kind = KindOf(name, {{"規格値との差", 1}, {"管理基準値との差", 2}, {"社内規格値との差", 3}}))
    return rtl::Trim(KikakuMarginTextOf(source, item, point, RangeKikakuTexts(data, item, point, rangeMode, kind),
                                        signMode, plusMinus));
  if (const int32_t kind = KindOf(name, {{"規格値との差(絶対値)", 1},
                                         {"管理基準値との差(絶対値)", 2},
                                         {"社内規格値との差(絶対値)", 3}}))
    return rtl::Trim(
        KikakuMarginAbsTextOf(source, item, point, RangeKikakuTexts(data, item, point, rangeMode, kind)));
  // Anything not matched above is tried as a date name, and gives an empty text when none matches.
  return DateValue(data, name, item, point);
}

// Takes an explicit range from first to last instead of a range mode.
std::string KikakuValueText(TPrfValueSource& source, int32_t item, int32_t first, int32_t last, int32_t kind,
                            bool plusMinus) {
  return KikakuValueTextOf(source, item, kind, ReadKikakuTexts(source.Data(), item, first, last, kind), plusMinus);
}

std::string KikakuMarginText(TPrfValueSource& source, int32_t item, int32_t point, int32_t first, int32_t last,
                             int32_t kind, int32_t signMode, bool plusMinus) {
  return KikakuMarginTextOf(source, item, point, ReadKikakuTexts(source.Data(), item, first, last, kind), signMode,
                            plusMinus);
}

std::string KikakuMarginAbsText(TPrfValueSource& source, int32_t item, int32_t point, int32_t first, int32_t last,
                                int32_t kind) {
  return KikakuMarginAbsTextOf(source, item, point, ReadKikakuTexts(source.Data(), item, first, last, kind));
}

std::string GetStatText(TYekData& data, std::string_view name, int32_t item, int32_t signMode, bool blankSigns,
                        int32_t statistic, int32_t first, int32_t decimals, int32_t last) {
  const int32_t kind = KindOf(name, {{"設計値", 1}, {"実測値", 2}, {"差", 3}, {"実測値２", 4}, {"差２", 5}});
  // Only statistic 7 (the sum, at 0 decimals) and 8 (the average, at the given decimals) are
  // produced; any other statistic and any unknown name give empty text.
  if (kind == 0 || (statistic != 7 && statistic != 8)) return {};
  const bool sum = statistic == 7;
  const std::string text = sum ? data.GetSumText(item, first, last, 0, kind)
                               : data.GetAverageText(item, first, last, decimals, kind);
  const std::string raw = sum ? data.GetSumRaw(item, first, last, 0, kind)
                              : data.GetAverageRaw(item, first, last, decimals, kind);
  const bool difference = kind == YekValueKind::Difference || kind == YekValueKind::Difference2;
  // Differences are signed only when a raw value exists; other kinds and an empty raw value go
  // through FormatValueText.
  std::string result = difference && !raw.empty() ? FormatSignedDifference(text, raw, ZeroSign(signMode))
                                                  : FormatValueText(text);
  if (blankSigns)
    for (const char* sign : {"＋", "－", "±"}) result = ReplaceAll(result, sign, "  ");
  return result;
}
