#include "prf/src/Draw/UNNewDrawInk2.h"

#include <array>
#include <string>
#include <vector>

#include "lib/drawing/UnDrawText.h"
#include "lib/foundation/ExtString.h"
#include "prf/src/Attribute/InkanAttribute.h"
#include "prf/src/PrfOrigin.h"

namespace {

constexpr int kTitlePass = 0, kBoxPass = 1;
constexpr int32_t kMiddle = 0x20;
// The share of its half of the title row a line of a two-line title may fill.
constexpr double kTitleLineFill = 0.9;

// One title entry: its quoted tokens title line 1, title line 2 and inner
// text, each empty when missing.
struct TSealTitle {
  std::string Line1, Line2, Inner;
};

TSealTitle ParseTitle(const std::string& entry) {
  TKstring tokens;
  tokens.SetText(entry);
  TSealTitle title;
  title.Line1 = tokens.NextQuoted();
  title.Line2 = tokens.NextQuoted();
  title.Inner = tokens.NextQuoted();
  return title;
}

// The pen, the brush and the font in their reset state.
void ResetPenBrushFont(TPrfOrigin& prf) {
  TExtCanvas& canvas = *prf.DrawCanvas;
  canvas.SetPenRec(InitPenRec());
  canvas.SetBrushRec(InitBrushRec());
  prf.ResetCanvas();
}

class TSealGrid {
public:
  TSealGrid(TPrfOrigin& prf, double R, double T, double B, double c, double h, const TInkanAttribute& seal)
      : prf_(prf), canvas_(*prf.DrawCanvas), seal_(seal), keys_(seal.Keys), R_(R), T_(T), B_(B), c_(c), h_(h) {
    for (const std::string& entry : seal.Titles()) titles_.push_back(ParseTitle(entry));
    twoLineTitles_ = (keys_.EdtVisible & 1) != 0;
    innerTexts_ = (keys_.EdtVisible & 2) != 0 && !keys_.EInkOn;
    if (keys_.SizeVisible) {
      B_ += keys_.Size;
      h_ -= keys_.Size / 2.0;
    }
  }

  void Draw() {
    if (!keys_.InkOn) return;
    const double left = R_ - keys_.InkNum * c_;
    canvas_.SetPen(0, keys_.InkFrameWidth, kDashSolid, 4);
    canvas_.SetBrushRec(InitBrushRec());
    canvas_.Rectangle(left, T_, R_, B_);
    canvas_.SetPen(0, keys_.InkInsideLineWidth, kDashSolid, 4);
    canvas_.Line(left, T_ + h_, R_, T_ + h_);
    ResetPenBrushFont(prf_);
    DrawPass(kTitlePass);
    if (!(keys_.ConnectMode && keys_.UpRowMode && !keys_.EInkOn && !innerTexts_)) DrawPass(kBoxPass);
    ResetPenBrushFont(prf_);
  }

private:
  int EntryCount() const { return static_cast<int>(titles_.size()); }

  // Columns from the right: column i shows entry E - 1 - i (none when that
  // is negative) at x = R - (i + 1) c; the span of a text runs from its
  // column to the next column on the right that is not joined.
  void DrawPass(int pass) {
    const TFontCL& font = pass == kTitlePass ? seal_.TitleFont : seal_.InnerFont;
    ApplyFontCLFont(prf_, font);
    const int32_t flags = font.Align + 0x20;
    double spanRight = R_;
    for (int i = 0; i < keys_.InkNum; ++i) {
      const int n = EntryCount() - 1 - i;
      const double x = R_ - (i + 1) * c_;
      if (!Joined(pass, n)) {
        if (i != keys_.InkNum - 1) DrawSeparator(pass, x);
        if (n >= 0) DrawEntry(pass, n, x, spanRight, flags);
        spanRight = x;
      }
      if (pass == kBoxPass && keys_.EInkOn && n >= 0 && n < seal_.EInkanCount() && seal_.EInkan(n).Chosen())
        DrawSealMetafile(prf_, seal_.EInkan(n).Seal(), x, T_ + h_, x + c_, B_);
    }
  }

  void DrawSeparator(int pass, double x) {
    if (pass == kBoxPass)
      canvas_.Line(x, T_ + h_, x, B_);
    else
      canvas_.Line(x, T_, x, keys_.ConnectMode && keys_.UpRowMode && !innerTexts_ ? B_ : T_ + h_);
  }

  // The slash and the texts of entry n in the column at x whose span ends at spanRight.
  void DrawEntry(int pass, int n, double x, double spanRight, int32_t flags) {
    const TSealTitle& title = titles_[n];
    if (pass == kBoxPass) {
      if (seal_.Slash(n % 4)) canvas_.Line(x + c_, T_ + h_, x, B_);
      if (innerTexts_) DrawText(title.Inner, x, (T_ + h_ + B_) / 2, spanRight, flags);
      return;
    }
    if (twoLineTitles_ && !title.Line2.empty() && !title.Line1.empty()) {
      DrawTwoLineTitle(title, x, spanRight, flags);
    } else if (twoLineTitles_ && !title.Line2.empty()) {
      DrawText(title.Line2, x, T_ + h_ / 2, spanRight, flags);
    } else {
      DrawText(title.Line1, x, T_ + h_ / 2, spanRight, flags);
    }
  }

  // Each line of a two-line title centred in its half of the title row, no
  // taller than most of the half, so that neither reaches a rule.
  void DrawTwoLineTitle(const TSealTitle& title, double x, double spanRight, int32_t flags) {
    const double size = seal_.TitleFont.Size;
    const int32_t middle = (flags & ~kTextVerticalMask) | kMiddle;
    canvas_.SetFontSize(ClampPtToLines(kTitleLineFill * h_ / 2, size));
    DrawText(title.Line1, x, T_ + h_ / 4, spanRight, middle);
    DrawText(title.Line2, x, T_ + 3 * h_ / 4, spanRight, middle);
    canvas_.SetFontSize(size);
  }

  void DrawText(const std::string& text, double x, double y, double spanRight, int32_t flags) {
    if (text.empty()) return;
    const std::array<double, 4> values{x + 0.25, y, spanRight - x - 0.5, double(flags)};
    TDblPoint size;
    canvas_.TextOut(values, text, size);
  }

  // Whether the column of entry n is joined to the entry on its left. A
  // column is never joined to an entry that is not drawn, so the leftmost
  // column always shows its texts.
  bool Joined(int pass, int n) const {
    if (!keys_.ConnectMode || n <= 0 || n - 1 < EntryCount() - keys_.InkNum) return false;
    const TSealTitle& a = titles_[n];
    const TSealTitle& b = titles_[n - 1];
    if (pass == kTitlePass && twoLineTitles_)
      return a.Line1 == b.Line1 && a.Line2 == b.Line2 &&
             (keys_.BlankMode || !(a.Line1 + a.Line2 + b.Line1 + b.Line2).empty());
    if (pass == kTitlePass) return a.Line1 == b.Line1 && (keys_.BlankMode || !(a.Line1 + b.Line1).empty());
    if (innerTexts_) return a.Inner == b.Inner && (keys_.BlankMode || !(a.Inner + b.Inner).empty());
    return keys_.UpRowMode;
  }

  TPrfOrigin& prf_;
  TExtCanvas& canvas_;
  const TInkanAttribute& seal_;
  const TInkanKeys& keys_;
  double R_, T_, B_, c_, h_;
  std::vector<TSealTitle> titles_;
  bool twoLineTitles_ = false;
  bool innerTexts_ = false;
};

}  // namespace

void DrawSealGrid(TPrfOrigin& prf, double R, double T, double B, double c, double h, const TInkanAttribute& seal) {
  TSealGrid(prf, R, T, B, c, h, seal).Draw();
}
