// Sketch and structure-drawing readers: a header file with the declared size
// and a file of drawing lines (kind letter first, fixed-position fields,
// 1-based), drawn fitted into a box on a TExtCanvas.
//
// TRKZ reads sketches (".Rk0" / ".Rk1"); TKOZ reads structure drawings
// (".Kz0" / ".Kz1"), which differ in number rounding, arrow field positions,
// pen scaling, brushes and fitting. A line too short for the fields its kind
// needs, or with a damaged field, is passed over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/drawing/DblPoint.h"
#include "lib/drawing/ExtCanvas.h"
#include "lib/foundation/ExtStringList.h"
#include "platform/rtl/StringList.h"

class TRecordFields;

class TRKZ {
public:
  TRKZ() = default;
  TRKZ(const TRKZ&) = delete;
  TRKZ& operator=(const TRKZ&) = delete;
  virtual ~TRKZ() = default;

  // Empties list; when "<name>.Rk0" exists reads width and height from its
  // lines 2 and 3 and fills list with the lines of "<name>.Rk1" (a missing
  // ".Rk1" throws rtl::EInOutError).
  virtual void LoadFiles(const std::string& name, rtl::TStringList& list, int32_t& width, int32_t& height);
  // Mode 1: a box in character-grid units, drawn in twips; any other mode a
  // box in device units drawn in device units.
  void SetTarget(TExtCanvas& canvas, int mode, double left, double top, double right, double bottom);
  void SetRecords(const rtl::TStringList& list, int32_t width, int32_t height);
  void SetBaseZoom(double zoom) { baseZoom_ = zoom; }
  void SetFitToContents(bool on) { fitToContents_ = on; }
  bool FitToContents() const { return fitToContents_; }
  // Lines "<item name>=$<8 hex digits>"; nullptr empties the list.
  void SetItemColors(const TExtStringList* list);

  virtual void Draw();
  // Draws a placed figure: reads the file pair named by fileName without its
  // extension and draws it into box, device units of canvas, with the fit
  // switch and colour mode as set. A missing header draws nothing; a missing
  // lines file throws rtl::EInOutError.
  void DrawFile(TExtCanvas& canvas, const std::string& fileName, const rtl::gfx::Rect& box);
  // The drawn extent into MinPoint, Width and Height.
  void MeasureRecords();
  // Sets the offset and the canvas zoom so that the drawing is centred in the
  // box with equal scales; false when there is nothing to draw.
  virtual bool FitToBox();
  void DrawRecord(int n);
  // The number at pos of line in whole units; 0 when the field is missing.
  int32_t RecField(std::string_view line, int pos) const;
  // What a drawing needs to draw anything: a header that declares a width
  // and a height above 0, and a line of drawing lines that draws something
  // (HasFigure takes the lines as the current records).
  bool DeclaresSize(const rtl::TStringList& header);
  bool HasFigure(const rtl::TStringList& lines);
  // Whether DrawRecord draws something for line n: an L, C or A figure
  // whose fields read, or a T text whose fields read followed by its two
  // "$" lines, the face and a text that is not empty. An l line only
  // continues the L line above it; any other line draws nothing.
  bool DrawsSomething(int n) const;

  int32_t ColorMode = 0;  // 0 colour, 1 grey, 2 black and white
  bool DrawTexts = true;
  TBrushRec OLBrush{0xFFFFFF, 0};  // filled figures in black and white

  TDblPoint MinPoint;
  double Width = 0, Height = 0;
  TDblPoint Offset;

protected:
  // Arrow fields of an L or A line: flags, length, angle, paint positions;
  // the length is a two-digit number, or a packed integer when lengthPacked.
  struct TArrowFields {
    int Flags, Length, Angle, Paint;
    bool LengthPacked;
  };
  virtual int32_t Number(int32_t packed) const;
  virtual TArrowFields ArrowFields(char kind) const;
  virtual void SetScaledPen(int32_t width, int32_t color, int lineType);
  // Sets a brush through the colour mode; arrow for an arrowhead brush.
  virtual void SetModeBrush(int32_t color, uint8_t style, bool arrow);
  // Reads the header lines; width and height from lines 2 and 3.
  virtual void ReadHeader(const rtl::TStringList& header, int32_t& width, int32_t& height);
  virtual std::string HeaderExt() const { return ".Rk0"; }
  virtual std::string LinesExt() const { return ".Rk1"; }

  // The box's width and height in the target unit.
  TDblPoint BoxSize() const;
  // Offset and canvas zoom for the scale s, centring the extent in the box.
  void PlaceScaled(double s);
  // Sets canvas pen and brush from the pen and fill fields at pos.
  void SetPenAndBrush(TRecordFields& f, int pos);
  int32_t Read(TRecordFields& f, int pos) const;
  TDblPoint ReadPoint(TRecordFields& f, int pos) const;
  void DrawArrowsOf(TRecordFields& f, char kind, int32_t penColor, TDblPoint tip0, TDblPoint from0,
                    TDblPoint tip1, TDblPoint from1);
  void DrawArrows(int32_t flags, double angleDegrees, double length, TDblPoint tip0, TDblPoint from0,
                  TDblPoint tip1, TDblPoint from1);
  void DrawTextBox(const std::vector<TDblPoint>& points);
  TDblPoint At(TDblPoint p) const { return {p.X + Offset.X, p.Y + Offset.Y}; }
  // The points of line n that widen the extent.
  void RecordPoints(int n, std::vector<TDblPoint>& points) const;

  TExtCanvas* canvas_ = nullptr;
  int mode_ = 0;
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  double twipsLeft_ = 0, twipsTop_ = 0;
  rtl::TStringList lines_;
  int32_t declaredWidth_ = 0, declaredHeight_ = 0;
  double baseZoom_ = 1;
  bool fitToContents_ = false;
  TExtStringList itemColors_;
};

// Grey of a colour: (largest + smallest channel) div 2 in all three channels.
// Values above 0xFFFFFF (no colour) pass unchanged.
int32_t GreyColor(int32_t color);

class TKOZ : public TRKZ {
public:
  void Draw() override;
  // Nothing to draw when the width or the height is not above 0.
  bool FitToBox() override;

  int32_t PaperCode = 0;
  std::string TemplateName;

protected:
  int32_t Number(int32_t packed) const override;
  TArrowFields ArrowFields(char kind) const override;
  void SetScaledPen(int32_t width, int32_t color, int lineType) override;
  void SetModeBrush(int32_t color, uint8_t style, bool arrow) override;
  void ReadHeader(const rtl::TStringList& header, int32_t& width, int32_t& height) override;
  std::string HeaderExt() const override { return ".Kz0"; }
  std::string LinesExt() const override { return ".Kz1"; }
};
