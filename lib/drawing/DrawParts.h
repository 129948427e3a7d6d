// The drawing-record holder: the records of one drawing, the attributes the
// last record set, and the canvas the records are measured and drawn with.
//
// Record kinds (first character): L, B, S polylines; C circle (centre and a
// point on it); A arc (start, end, a point between); E ellipse; c, x, m
// point figures; a arc by angles; T, U, t texts and N circled texts (each
// followed by a "$"+face and a "$"+text line); P picture box (followed by a
// "$"+file line); F figure box; "$" notes. Page drawing records are in
// 0.1 mm of the output paper, x to the right and y down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/drawing/DblPoint.h"
#include "lib/drawing/DrawPartsTools.h"
#include "platform/gfx/Types.h"
#include "platform/rtl/StringList.h"

class TExtCanvas;
namespace rtl::gfx {
class TDeviceContext;
}

struct TDrawPen {
  int32_t Color = 0;
  int32_t Width = 1;
  rtl::gfx::PenStyle Style = rtl::gfx::PenStyle::Solid;
  uint8_t Mode = 4;  // copy
};

struct TDrawBrush {
  int32_t Color = 0xFFFFFF;
  rtl::gfx::BrushStyle Style = rtl::gfx::BrushStyle::Solid;
};

struct TDrawFont {
  std::string Name = "ＭＳ 明朝";
  int32_t Height = 0;  // character height in record units; the sign is ignored
  double Size = 0;     // a point size; when positive it gives the height
  int32_t Color = 0;
};

class TDrawParts {
public:
  TDrawParts();
  TDrawParts(const TDrawParts&) = delete;
  TDrawParts& operator=(const TDrawParts&) = delete;
  virtual ~TDrawParts();

  // Keeps canvas and the box (device units) and sets the canvas to device
  // units. Only mode 0 is used.
  void BindExtCanvas(TExtCanvas& canvas, int mode, int left, int top, int right, int bottom);
  // The same through a surface of the holder's own, drawing on dc.
  void Bind(rtl::gfx::TDeviceContext& dc, int mode, const rtl::gfx::Rect& box);

  // Reads the attribute block of a record into the current attributes and
  // onto the bound canvas. False, and nothing changed, for a line too short
  // for its block or with a damaged field.
  bool ParseAttributes(std::string_view line);
  // Appends the attribute block for the line's kind letter.
  void AppendAttributes(std::string& line) const;
  // Copies the records with their continuation lines into target.
  void ExpandFigures(rtl::TStringList& target) const;
  // The extent of the records; min and max stay as they are when there is
  // nothing to measure. Texts are measured only with a bound canvas.
  void MeasureRecords(TDblPoint& min, TDblPoint& max);
  void AssignFont(const TDrawFont* font);
  // Draws the records fitted into the bound box with equal scales, centred.
  // Pictures go to OnPicture; arrowheads and the kinds this system does not
  // write (B, S, E, c, x, m, a, t, N, F) are not drawn.
  void Draw();
  // Called by Draw for each picture record, in its place among the records,
  // with the picture's file name (as its "$" line gives it) and its box in
  // device units of the bound canvas. Without it pictures are not drawn.
  std::function<void(const std::string& name, const rtl::gfx::Rect& box)> OnPicture;

  rtl::TStringList Records;
  rtl::TStringList Expanded;

  TDrawPen Pen;
  TDrawBrush Brush;
  int32_t FillFlag = 0;
  TDrawFont Font;
  double TextAngle = 0;  // radians, counter-clockwise on the page
  int32_t TextFlags = 0;
  int32_t FigureNo[2] = {0, 0};
  TArrow Arrow;
  TMeasureLine MeasureLine;

  TExtCanvas* Canvas = nullptr;  // not owned unless it is ownCanvas_
  rtl::gfx::Rect BoundBox;

private:
  void ApplyPenAndBrush(int32_t penWidth, int32_t penColor, int lineType, int32_t fillFlag,
                        int32_t brushColor, int fillType);
  // Sets face, height and angle on the canvas and measures text in user units.
  TDblPoint MeasureText(const std::string& face, int32_t height, double angle, int32_t flags,
                        const std::string& text);
  // Adds the points by which the expanded record at index widens the extent.
  void RecordPoints(int index, std::vector<TDblPoint>& points);
  void DrawRecord(int index, TDblPoint min, TDblPoint at, double scale);

  std::unique_ptr<TExtCanvas> ownCanvas_;
};
