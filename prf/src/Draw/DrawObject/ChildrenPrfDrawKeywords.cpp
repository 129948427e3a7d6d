/*
 * Defines the keyword providers that fill a form's data fields, and registers each provider class
 * in a list. Every provider pairs a name with the numbers it needs and a text function. The
 * factory functions here build those text functions from the plug-in object's survey data, its
 * project data or the form page being drawn. Differences and averages pass through SignedText,
 * which adds the sign and can blank the text according to the sign form. The two prefixed
 * providers read the page's free texts by the rest of the name.
 */
#include "prf/src/Draw/DrawObject/ChildrenPrfDrawKeywords.h"

#include <string>
#include <string_view>

#include "lib/foundation/ExtString.h"
#include "platform/rtl/StrUtils.h"
#include "prf/src/Draw/DrawObject/ChildrenPrfDOFunction.h"
#include "prf/src/Draw/DrawObject/UnGetChildrenKikakuValue.h"
#include "prf/src/PrfFrmOrigin.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/PrtParts/YekDrawTools.h"

namespace {

// How a signed value (a difference or an average of differences) is shown:
// always, with "±" before a zero, or only when it is above, below or exactly 0.
enum class TSignForm { Signed, PlusMinus, Plus, Minus, Zero };

using enum TKeywordNeeds;
using enum TSignForm;
// The difference kinds and the tolerance kinds of the keywords.
constexpr int32_t kSa = YekValueKind::Difference, kSa2 = YekValueKind::Difference2, kSa3 = YekValueKind::Difference3;
// Each tolerance kind is shared by four keywords: a title, a Space, a Cr and a per-point Cr
// keyword.
constexpr int32_t kKikaku = YekKikakuKind::Standard, kKanri = YekKikakuKind::Control, kShanai = YekKikakuKind::InHouse;

// The display text with "＋" or "－" for the sign of the raw text, trimmed;
// empty when the form asks for a sign the raw value (0 when it holds no
// number) does not have.
std::string SignedText(const std::string& display, const std::string& raw, TSignForm form) {
  // The negated comparisons also reject a NaN. For example, raw "-0.5" gives an empty text under
  // Plus and Zero, and a text under Minus and Signed.
  const double value = TKstring::StrToFloatEx(raw);
  if ((form == TSignForm::Plus && !(value > 0)) || (form == TSignForm::Minus && !(value < 0)) ||
      (form == TSignForm::Zero && value != 0))
    return {};
  // PlusMinus and Zero pass 1 as the last argument to FormatSignedDifference and the other forms
  // pass 0, so a zero shown under Zero is formatted the same way as under PlusMinus.
  const bool zeroSign = form == TSignForm::PlusMinus || form == TSignForm::Zero;
  // The formatted text is trimmed, so a field gets no surrounding spaces from it.
  return rtl::Trim(FormatSignedDifference(display, raw, zeroSign ? 1 : 0));
}

// The text ignores the item and the point, so the providers built on it declare Nothing and are
// never blanked by the number check.
TKeywordText DataName(std::string (TYekData::*name)()) {
  return [name](TPrfOrigin& plugin, int32_t, int32_t) { return (plugin.Data().*name)(); };
}

TKeywordText KikakuTitle(int32_t kind) {
  return [kind](TPrfOrigin& plugin, int32_t, int32_t) { return plugin.Data().GetKikakuTitle(kind); };
}

// KojFieldTag gives the tag that KojDat is asked for; the item and the point play no part.
TKeywordText ProjectField(TKojField field) {
  return [field](TPrfOrigin& plugin, int32_t, int32_t) { return plugin.KojDat().GetValue(KojFieldTag(field)); };
}

// Items(item) is reached only through providers that declare Item, so GetValue returns an empty
// text before a negative item can get here.
TKeywordText ItemText(std::string (TKmkDatCls::*text)() const) {
  return [text](TPrfOrigin& plugin, int32_t item, int32_t) { return (plugin.Data().Items(item).*text)(); };
}

// Reads the unit through a member that returns a TTanStr reference and takes its text; the same
// item check as ItemText applies.
TKeywordText Unit(TTanStr& (TKmkDatCls::*unit)()) {
  return [unit](TPrfOrigin& plugin, int32_t item, int32_t) { return (plugin.Data().Items(item).*unit)().GetText(); };
}

// PointText is used only with Point, so a negative point never reaches Points(point).
TKeywordText PointText(std::string (TDInpSkt::*text)() const) {
  return [text](TPrfOrigin& plugin, int32_t, int32_t point) { return (plugin.Data().Points(point).*text)(); };
}

// Unlike Difference, this does no sign handling: the display text is formatted and trimmed as it
// is.
TKeywordText Value(int32_t kind) {
  return [kind](TPrfOrigin& plugin, int32_t item, int32_t point) {
    return rtl::Trim(FormatValueText(plugin.Data().GetValueText(item, point, kind)));
  };
}

TKeywordText Difference(int32_t kind, TSignForm form) {
  return [kind, form](TPrfOrigin& plugin, int32_t item, int32_t point) {
    TYekData& data = plugin.Data();
    // The display text and the raw text come from the same item, point and kind, so the sign test
    // and the shown text agree.
    return SignedText(data.GetValueText(item, point, kind), data.GetValueRaw(item, point, kind), form);
  };
}

// The average over all survey points, asked without decimals.
TKeywordText Average(int32_t kind, TSignForm form) {
  return [kind, form](TPrfOrigin& plugin, int32_t item, int32_t) {
    TYekData& data = plugin.Data();
    // With a PointCount of 8, this asks GetAverageText(item, 1, 8, 0, kind). The point argument is
    // never used, so the average keywords need only Item.
    const int32_t last = data.PointCount();
    return SignedText(data.GetAverageText(item, 1, last, 0, kind), data.GetAverageRaw(item, 1, last, 0, kind), form);
  };
}

// The Space and Cr factories differ only in the helper they call, and all three trim its result.
TKeywordText KikakuSpace(int32_t kind) {
  return [kind](TPrfOrigin& plugin, int32_t item, int32_t) {
    return rtl::Trim(GetChildrenKikakuValueSpace(plugin, item, kind));
  };
}

TKeywordText KikakuCr(int32_t kind) {
  return [kind](TPrfOrigin& plugin, int32_t item, int32_t) {
    return rtl::Trim(GetChildrenKikakuValueCr(plugin, item, kind));
  };
}

TKeywordText KikakuCrPoint(int32_t kind) {
  return [kind](TPrfOrigin& plugin, int32_t item, int32_t point) {
    // The per-point variant also passes the point, which is why its keywords need ItemAndPoint.
    return rtl::Trim(GetChildrenKikakuValueCrPoint(plugin, item, point, kind));
  };
}

// The form page being drawn: the page whose number was last given to DrawPage.
const TFrmOrigin* CurrentFormPage(const TPrfOrigin& plugin) { return plugin.FindPage(plugin.CurrentPage); }

// The sheet the page is drawing, from 1.
std::string PageNumber(TPrfOrigin& plugin, int32_t, int32_t) {
  // A current page that is not a TPrfFrmOrigin, or no current page at all, gives an empty text.
  // CurrentSheet counts from 0, so sheet 0 shows "1".
  const auto* page = dynamic_cast<const TPrfFrmOrigin*>(CurrentFormPage(plugin));
  return page ? std::to_string(page->CurrentSheet + 1) : std::string();
}

// The page's free text of a key, as stored; empty when the key is absent.
std::string PageFreeText(const TPrfOrigin& plugin, std::string_view key) {
  const TFrmOrigin* page = CurrentFormPage(plugin);
  // Without a current page the text is empty rather than an error.
  return page ? page->FreeText.Texts().GetValue(key) : std::string();
}

// The survey-wide names are read from TYekData and need no item or point.
class TChildrenPrfDrawKoushu final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKoushu() : TChildrenPrfDrawKeyword("工種名", Nothing, DataName(&TYekData::GetKoushuName)) {}
};

class TChildrenPrfDrawShubetsu final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawShubetsu() : TChildrenPrfDrawKeyword("種別名", Nothing, DataName(&TYekData::GetShubetsuName)) {}
};

class TChildrenPrfDrawSokuteisha final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSokuteisha() : TChildrenPrfDrawKeyword("測定者名", Nothing, DataName(&TYekData::GetSokuteishaName)) {}
};

class TChildrenPrfDrawSekkeichi final : public TChildrenPrfDrawKeyword {
public:
  // The value keywords need both numbers because GetValueText is asked per item and point.
  TChildrenPrfDrawSekkeichi() : TChildrenPrfDrawKeyword("設計値", ItemAndPoint, Value(YekValueKind::Design)) {}
};

class TChildrenPrfDrawJissokuchi final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawJissokuchi() : TChildrenPrfDrawKeyword("実測値", ItemAndPoint, Value(YekValueKind::Measured)) {}
};

// The three measured-value keywords differ only in the value kind they ask for.
class TChildrenPrfDrawJissokuchi2 final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawJissokuchi2() : TChildrenPrfDrawKeyword("実測値２", ItemAndPoint, Value(YekValueKind::Measured2)) {}
};

class TChildrenPrfDrawJissokuchi3 final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawJissokuchi3() : TChildrenPrfDrawKeyword("実測値３", ItemAndPoint, Value(YekValueKind::Measured3)) {}
};

// Signed differences are shown whatever their sign; the "(±)" variants below differ only in the
// zero argument passed to FormatSignedDifference.
class TChildrenPrfDrawSa final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa() : TChildrenPrfDrawKeyword("差", ItemAndPoint, Difference(kSa, Signed)) {}
};

class TChildrenPrfDrawSa2 final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2() : TChildrenPrfDrawKeyword("差２", ItemAndPoint, Difference(kSa2, Signed)) {}
};

class TChildrenPrfDrawSa3 final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3() : TChildrenPrfDrawKeyword("差３", ItemAndPoint, Difference(kSa3, Signed)) {}
};

// A difference of exactly 0 is formatted here just as under the "ゼロ（±）" keywords, but no sign is
// filtered out.
class TChildrenPrfDrawSaPlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSaPlusMinus() : TChildrenPrfDrawKeyword("差(±)", ItemAndPoint, Difference(kSa, PlusMinus)) {}
};

class TChildrenPrfDrawSa2PlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2PlusMinus() : TChildrenPrfDrawKeyword("差２(±)", ItemAndPoint, Difference(kSa2, PlusMinus)) {}
};

class TChildrenPrfDrawSa3PlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3PlusMinus() : TChildrenPrfDrawKeyword("差３(±)", ItemAndPoint, Difference(kSa3, PlusMinus)) {}
};

// Item-only keywords: a field with a valid item and a negative point still gets its text.
class TChildrenPrfDrawSKoumoku final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSKoumoku() : TChildrenPrfDrawKeyword("測定項目名", Item, ItemText(&TKmkDatCls::GetName)) {}
};

class TChildrenPrfDrawKigo final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKigo() : TChildrenPrfDrawKeyword("記号", Item, ItemText(&TKmkDatCls::GetKigo)) {}
};

// Only the point is checked, so a negative item does not blank the point name.
class TChildrenPrfDrawSokuten final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSokuten() : TChildrenPrfDrawKeyword("測点名", Point, PointText(&TDInpSkt::GetName)) {}
};

// The units of design values and of differences are read per item and need no point.
class TChildrenPrfDrawSekkeichiUnit final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSekkeichiUnit() : TChildrenPrfDrawKeyword("設計値単位", Item, Unit(&TKmkDatCls::SekkeichiUnit)) {}
};

class TChildrenPrfDrawSaUnit final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSaUnit() : TChildrenPrfDrawKeyword("差単位", Item, Unit(&TKmkDatCls::DifferenceUnit)) {}
};

// The averages of each difference kind over all points, shown whatever their sign.
class TChildrenPrfDrawSa_Average final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa_Average() : TChildrenPrfDrawKeyword("差.平均値", Item, Average(kSa, Signed)) {}
};

class TChildrenPrfDrawSa2_Average final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2_Average() : TChildrenPrfDrawKeyword("差２.平均値", Item, Average(kSa2, Signed)) {}
};

class TChildrenPrfDrawSa3_Average final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3_Average() : TChildrenPrfDrawKeyword("差３.平均値", Item, Average(kSa3, Signed)) {}
};

// With an average of −0.3, the Plus keyword gives an empty text, the Minus keyword the signed text
// and the Zero keyword an empty text; only an average of exactly 0 fills the Zero keyword.
class TChildrenPrfDrawSa_AveragePlus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa_AveragePlus() : TChildrenPrfDrawKeyword("差.平均値プラス", Item, Average(kSa, Plus)) {}
};

class TChildrenPrfDrawSa_AverageMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa_AverageMinus() : TChildrenPrfDrawKeyword("差.平均値マイナス", Item, Average(kSa, Minus)) {}
};

class TChildrenPrfDrawSa_AverageZeroPlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa_AverageZeroPlusMinus() : TChildrenPrfDrawKeyword("差.平均値ゼロ（±）", Item, Average(kSa, Zero)) {}
};

class TChildrenPrfDrawSa2_AveragePlus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2_AveragePlus() : TChildrenPrfDrawKeyword("差２.平均値プラス", Item, Average(kSa2, Plus)) {}
};

class TChildrenPrfDrawSa2_AverageMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2_AverageMinus() : TChildrenPrfDrawKeyword("差２.平均値マイナス", Item, Average(kSa2, Minus)) {}
};

class TChildrenPrfDrawSa2_AverageZeroPlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2_AverageZeroPlusMinus()
      : TChildrenPrfDrawKeyword("差２.平均値ゼロ（±）", Item, Average(kSa2, Zero)) {}
};

class TChildrenPrfDrawSa3_AveragePlus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3_AveragePlus() : TChildrenPrfDrawKeyword("差３.平均値プラス", Item, Average(kSa3, Plus)) {}
};

class TChildrenPrfDrawSa3_AverageMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3_AverageMinus() : TChildrenPrfDrawKeyword("差３.平均値マイナス", Item, Average(kSa3, Minus)) {}
};

class TChildrenPrfDrawSa3_AverageZeroPlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3_AverageZeroPlusMinus()
      : TChildrenPrfDrawKeyword("差３.平均値ゼロ（±）", Item, Average(kSa3, Zero)) {}
};

// The tolerance values of the three kinds, read per item through the Space helper.
class TChildrenPrfDrawKikakuchiSpace final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKikakuchiSpace() : TChildrenPrfDrawKeyword("規格値(スペース)", Item, KikakuSpace(kKikaku)) {}
};

class TChildrenPrfDrawKanrikijunchiSpace final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKanrikijunchiSpace() : TChildrenPrfDrawKeyword("管理基準値(スペース)", Item, KikakuSpace(kKanri)) {}
};

class TChildrenPrfDrawShanaikikakuchiSpace final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawShanaikikakuchiSpace()
      : TChildrenPrfDrawKeyword("社内規格値(スペース)", Item, KikakuSpace(kShanai)) {}
};

// These pass the point as well, so they are blanked when the point is negative, unlike the plain
// Cr keywords below.
class TChildrenPrfDrawKikakuchiCrSokuten final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKikakuchiCrSokuten()
      : TChildrenPrfDrawKeyword("規格値(改行.測点毎)", ItemAndPoint, KikakuCrPoint(kKikaku)) {}
};

class TChildrenPrfDrawKanrikijunchiCrSokuten final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKanrikijunchiCrSokuten()
      : TChildrenPrfDrawKeyword("管理基準値(改行.測点毎)", ItemAndPoint, KikakuCrPoint(kKanri)) {}
};

class TChildrenPrfDrawShanaiKikakuchiCrSokuten final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawShanaiKikakuchiCrSokuten()
      : TChildrenPrfDrawKeyword("社内規格値(改行.測点毎)", ItemAndPoint, KikakuCrPoint(kShanai)) {}
};

// These give the Cr text without the point, so a negative point does not blank them.
class TChildrenPrfDrawKikakuchiCr final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKikakuchiCr() : TChildrenPrfDrawKeyword("規格値(改行)", Item, KikakuCr(kKikaku)) {}
};

class TChildrenPrfDrawKanrikijunchiCr final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKanrikijunchiCr() : TChildrenPrfDrawKeyword("管理基準値(改行)", Item, KikakuCr(kKanri)) {}
};

class TChildrenPrfDrawShanaiKikakuchiCr final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawShanaiKikakuchiCr() : TChildrenPrfDrawKeyword("社内規格値(改行)", Item, KikakuCr(kShanai)) {}
};

// The project fields come from KojDat by each field's tag and ignore the item and the point.
class TChildrenPrfDrawKoujiNo final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKoujiNo() : TChildrenPrfDrawKeyword("工事番号", Nothing, ProjectField(kfKojiBangou)) {}
};

class TChildrenPrfDrawKoujimei1 final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKoujimei1() : TChildrenPrfDrawKeyword("工事名１", Nothing, ProjectField(kfKojiName1)) {}
};

class TChildrenPrfDrawKoujimei2 final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKoujimei2() : TChildrenPrfDrawKeyword("工事名２", Nothing, ProjectField(kfKojiName2)) {}
};

class TChildrenPrfDrawSekoukasho final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSekoukasho() : TChildrenPrfDrawKeyword("施工箇所", Nothing, ProjectField(kfSekouPoint)) {}
};

class TChildrenPrfDrawUkeoishamei final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawUkeoishamei() : TChildrenPrfDrawKeyword("請負者名", Nothing, ProjectField(kfUkeoiName)) {}
};

class TChildrenPrfDrawGenbadairinin final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawGenbadairinin() : TChildrenPrfDrawKeyword("現場代理人", Nothing, ProjectField(kfGenbadairi)) {}
};

class TChildrenPrfDrawRosenKasenmei final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawRosenKasenmei() : TChildrenPrfDrawKeyword("路線河川名", Nothing, ProjectField(kfRosenName)) {}
};

class TChildrenPrfDrawJimushomei final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawJimushomei() : TChildrenPrfDrawKeyword("事務所名", Nothing, ProjectField(kfJimusyo)) {}
};

// "FreeText.Memo" looks up the key "Memo" in the current page's free texts. Prefixed providers
// have no number check, so they answer for any item and point.
class TChildrenPrfDrawFreeText final : public TChildrenPrfDrawPrefixed {
public:
  TChildrenPrfDrawFreeText()
      : TChildrenPrfDrawPrefixed("FreeText.", [](TPrfOrigin& plugin, std::string_view key, int32_t, int32_t) {
          return PageFreeText(plugin, key);
        }) {}
};

// The free text of the key with the item and the point: "<key>.K<item>.S<point>".
class TChildrenPrfDrawContinueFreeText final : public TChildrenPrfDrawPrefixed {
public:
  TChildrenPrfDrawContinueFreeText()
      : TChildrenPrfDrawPrefixed("連続.FreeText.", [](TPrfOrigin& plugin, std::string_view key, int32_t item,
                                                      int32_t point) {
          // For "連続.FreeText.Memo" with item 3 and point 7 the key is "Memo.K3.S7". With no number
          // check, an item of −1 gives "Memo.K-1.S7".
          return PageFreeText(plugin, std::string(key) + ".K" + std::to_string(item) + ".S" + std::to_string(point));
        }) {}
};

// Needs nothing, because the sheet number comes from the current form page and not from the item
// or point.
class TChildrenPrfDrawPageNo final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawPageNo() : TChildrenPrfDrawKeyword("ページ番号", Nothing, PageNumber) {}
};

// The remark of each survey point is checked on the point only, like the point name.
class TChildrenPrfDrawSokutenBikou final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSokutenBikou() : TChildrenPrfDrawKeyword("測点毎の備考", Point, PointText(&TDInpSkt::GetRemark)) {}
};

// These filter the per-point differences: a difference of exactly 0 gives an empty text under Plus
// and Minus and a text under Zero.
class TChildrenPrfDrawSaPlus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSaPlus() : TChildrenPrfDrawKeyword("差プラス", ItemAndPoint, Difference(kSa, Plus)) {}
};

class TChildrenPrfDrawSaMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSaMinus() : TChildrenPrfDrawKeyword("差マイナス", ItemAndPoint, Difference(kSa, Minus)) {}
};

class TChildrenPrfDrawSaZeroPlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSaZeroPlusMinus() : TChildrenPrfDrawKeyword("差ゼロ（±）", ItemAndPoint, Difference(kSa, Zero)) {}
};

// The same three filters as above, for the second and third differences.
class TChildrenPrfDrawSa2Plus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2Plus() : TChildrenPrfDrawKeyword("差２プラス", ItemAndPoint, Difference(kSa2, Plus)) {}
};

class TChildrenPrfDrawSa2Minus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2Minus() : TChildrenPrfDrawKeyword("差２マイナス", ItemAndPoint, Difference(kSa2, Minus)) {}
};

class TChildrenPrfDrawSa2ZeroPlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa2ZeroPlusMinus() : TChildrenPrfDrawKeyword("差２ゼロ（±）", ItemAndPoint, Difference(kSa2, Zero)) {}
};

class TChildrenPrfDrawSa3Plus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3Plus() : TChildrenPrfDrawKeyword("差３プラス", ItemAndPoint, Difference(kSa3, Plus)) {}
};

class TChildrenPrfDrawSa3Minus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3Minus() : TChildrenPrfDrawKeyword("差３マイナス", ItemAndPoint, Difference(kSa3, Minus)) {}
};

class TChildrenPrfDrawSa3ZeroPlusMinus final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawSa3ZeroPlusMinus() : TChildrenPrfDrawKeyword("差３ゼロ（±）", ItemAndPoint, Difference(kSa3, Zero)) {}
};

// The title of each tolerance kind, from TYekData, independent of the item and the point.
class TChildrenPrfDrawKikakuchiTitle final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKikakuchiTitle() : TChildrenPrfDrawKeyword("規格値タイトル", Nothing, KikakuTitle(kKikaku)) {}
};

class TChildrenPrfDrawKanriKijunchiTitle final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawKanriKijunchiTitle() : TChildrenPrfDrawKeyword("管理基準値タイトル", Nothing, KikakuTitle(kKanri)) {}
};

class TChildrenPrfDrawShanaiKikakuchiTitle final : public TChildrenPrfDrawKeyword {
public:
  TChildrenPrfDrawShanaiKikakuchiTitle()
      : TChildrenPrfDrawKeyword("社内規格値タイトル", Nothing, KikakuTitle(kShanai)) {}
};
}  // namespace

// For any name, at most one provider's IsName returns true. Keywords are compared whole, no
// keyword begins with either prefix, and neither prefix begins the other, so the order below does
// not decide which provider matches.
void RegisterChildrenPrfDrawObjects(TChildrenPrfDrawObjectList& list) {
  list.Register<TChildrenPrfDrawKoushu>();
  list.Register<TChildrenPrfDrawShubetsu>();
  list.Register<TChildrenPrfDrawSokuteisha>();
  list.Register<TChildrenPrfDrawSekkeichi>();
  list.Register<TChildrenPrfDrawJissokuchi>();
  list.Register<TChildrenPrfDrawJissokuchi2>();
  list.Register<TChildrenPrfDrawJissokuchi3>();
  list.Register<TChildrenPrfDrawSa>();
  list.Register<TChildrenPrfDrawSa2>();
  list.Register<TChildrenPrfDrawSa3>();
  list.Register<TChildrenPrfDrawSaPlusMinus>();
  list.Register<TChildrenPrfDrawSa2PlusMinus>();
  list.Register<TChildrenPrfDrawSa3PlusMinus>();
  list.Register<TChildrenPrfDrawSKoumoku>();
  list.Register<TChildrenPrfDrawKigo>();
  list.Register<TChildrenPrfDrawSokuten>();
  list.Register<TChildrenPrfDrawSekkeichiUnit>();
  list.Register<TChildrenPrfDrawSaUnit>();
  list.Register<TChildrenPrfDrawSa_Average>();
  list.Register<TChildrenPrfDrawSa2_Average>();
  list.Register<TChildrenPrfDrawSa3_Average>();
  list.Register<TChildrenPrfDrawSa_AveragePlus>();
  list.Register<TChildrenPrfDrawSa_AverageMinus>();
  list.Register<TChildrenPrfDrawSa_AverageZeroPlusMinus>();
  list.Register<TChildrenPrfDrawSa2_AveragePlus>();
  list.Register<TChildrenPrfDrawSa2_AverageMinus>();
  list.Register<TChildrenPrfDrawSa2_AverageZeroPlusMinus>();
  list.Register<TChildrenPrfDrawSa3_AveragePlus>();
  list.Register<TChildrenPrfDrawSa3_AverageMinus>();
  list.Register<TChildrenPrfDrawSa3_AverageZeroPlusMinus>();
  list.Register<TChildrenPrfDrawKikakuchiSpace>();
  list.Register<TChildrenPrfDrawKanrikijunchiSpace>();
  list.Register<TChildrenPrfDrawShanaikikakuchiSpace>();
  list.Register<TChildrenPrfDrawKikakuchiCrSokuten>();
  list.Register<TChildrenPrfDrawKanrikijunchiCrSokuten>();
  list.Register<TChildrenPrfDrawShanaiKikakuchiCrSokuten>();
  list.Register<TChildrenPrfDrawKikakuchiCr>();
  list.Register<TChildrenPrfDrawKanrikijunchiCr>();
  list.Register<TChildrenPrfDrawShanaiKikakuchiCr>();
  list.Register<TChildrenPrfDrawKoujiNo>();
  list.Register<TChildrenPrfDrawKoujimei1>();
  list.Register<TChildrenPrfDrawKoujimei2>();
  list.Register<TChildrenPrfDrawSekoukasho>();
  list.Register<TChildrenPrfDrawUkeoishamei>();
  list.Register<TChildrenPrfDrawGenbadairinin>();
  list.Register<TChildrenPrfDrawRosenKasenmei>();
  list.Register<TChildrenPrfDrawJimushomei>();
  list.Register<TChildrenPrfDrawFreeText>();
  list.Register<TChildrenPrfDrawContinueFreeText>();
  list.Register<TChildrenPrfDrawPageNo>();
  list.Register<TChildrenPrfDrawSokutenBikou>();
  list.Register<TChildrenPrfDrawSaPlus>();
  list.Register<TChildrenPrfDrawSaMinus>();
  list.Register<TChildrenPrfDrawSaZeroPlusMinus>();
  list.Register<TChildrenPrfDrawSa2Plus>();
  list.Register<TChildrenPrfDrawSa2Minus>();
  list.Register<TChildrenPrfDrawSa2ZeroPlusMinus>();
  list.Register<TChildrenPrfDrawSa3Plus>();
  list.Register<TChildrenPrfDrawSa3Minus>();
  list.Register<TChildrenPrfDrawSa3ZeroPlusMinus>();
  list.Register<TChildrenPrfDrawKikakuchiTitle>();
  list.Register<TChildrenPrfDrawKanriKijunchiTitle>();
  list.Register<TChildrenPrfDrawShanaiKikakuchiTitle>();
}
