// The drawer of a header's content. Its passes run in a fixed order, each
// painting over the ones before: fixed texts, lines and box edges, data
// fields, circled seal marks, rounded outlines; within a pass the items keep
// their list order.
#pragma once

#include <cstdint>

class THeaderAttribute;
class TPrfFrmOrigin;
class TPrfOrigin;
struct TKmkAttribute;

class TDrawHeader {
public:
  explicit TDrawHeader(const THeaderAttribute* header) : header_(header) {}

  // Draws the visible items on the canvas of the page's plug-in object, the
  // data fields with the texts of the item and the survey point.
  // "表題描画オブジェクトがありません。" without content or plug-in object;
  // nothing when the content is not Visible. A visible data field without a
  // value name raises "KmkIndexNameが正しく設定されていません。" and ends
  // the drawing there.
  void Draw(TPrfFrmOrigin& page, int32_t item, int32_t point) const;

  const THeaderAttribute* Header() const { return header_; }

private:
  void DrawTexts(TPrfOrigin& plugin) const;
  void DrawLines(TPrfOrigin& plugin) const;
  void DrawKmks(TPrfOrigin& plugin, int32_t item, int32_t point) const;
  void DrawKmk(TPrfOrigin& plugin, const TKmkAttribute& kmk, int32_t item, int32_t point) const;
  void DrawMaruIns(TPrfOrigin& plugin) const;
  void DrawEllipses(TPrfOrigin& plugin) const;

  const THeaderAttribute* header_;
};
