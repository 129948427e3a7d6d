// The drawing surface of every printed and previewed element. Callers give
// coordinates as doubles in a chosen user unit; the surface multiplies them by
// the unit factor and the zoom and draws on a bound device context. Pens carry
// a 32-bit dash mask whose bits are reference pixels; dashes keep their phase
// across joined segments, and thick or dashed outlines are filled per dash.
//
// The pen and brush live in the surface; each figure selects what it needs
// into the bound context and restores the context's own pen and brush after.
// Device points of a figure go to a buffer of the surface, so a figure may
// have any number of points and surfaces do not share state.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lib/drawing/DblPoint.h"
#include "platform/gfx/DeviceContext.h"

// Colour value meaning "no colour": clear pen, clear brush, no text background.
inline constexpr int32_t kNoColor = 0x1FFFFFFF;

// TextOut flag word.
inline constexpr int32_t kTextAnchorMask = 0x3;      // 0 left, 1 centre, 2 right, 3 one and a half widths
inline constexpr int32_t kTextDistributeMask = 0xC;  // 1 justify, 2 half end gaps, 3 whole end gaps
inline constexpr int32_t kTextVerticalMask = 0x70;   // 0 bottom, 1 baseline, 2 centre, 3-7 top
inline constexpr int32_t kTextFourFields = 0x80;     // letters full size, digits raised at half height
inline constexpr int32_t kTextKeepFont = 0x100;      // keep the width ratio and angle the call set
inline constexpr int32_t kTextMeasureOnly = 0x200;
inline constexpr int32_t kTextValidFlags = 0x7FF;

// Standard dash masks, read from the most significant bit.
inline constexpr int32_t kDashSolid = -1;                               // 0xFFFFFFFF
inline constexpr int32_t kDashDash = static_cast<int32_t>(0xFF00FF00);  // 8 on, 8 off
inline constexpr int32_t kDashDot = static_cast<int32_t>(0xF0F0F0F0);   // 4 on, 4 off
inline constexpr int32_t kDashDashDot = static_cast<int32_t>(0xFE38FE38);
inline constexpr int32_t kDashDashDotDot = static_cast<int32_t>(0xF888F888);
inline constexpr int32_t kDashNone = 0;
inline constexpr int32_t kStandardDashMasks[6] = {kDashSolid, kDashDash, kDashDot,
                                                   kDashDashDot, kDashDashDotDot, kDashNone};

// Pen settings handed to the surface in one call.
struct TPenRec {
  int32_t Color = 0;
  int32_t Width = 1;        // reference pixels
  int32_t DashMask = kDashSolid;
  uint8_t Mode = 4;         // raster operation, 4 = copy
};

// Fill settings handed to the surface in one call.
struct TBrushRec {
  int32_t Color = 0xFFFFFF;
  uint8_t Style = 0;        // 0 solid, 1 clear, 2-7 hatches
};

// Width and height of a paper code in tenths of a millimetre. Bits 6 and 7
// are orientation bits (exactly one of them set: landscape); without them
// 0-4 are A0-A4 and 9-13 B1-B5, any other value a free size with the width
// in millimetres in bits 8-19 and the height in bits 20-31.
rtl::gfx::Size PaperSizeOf(int32_t code);
// The zoom that fits paper a onto paper b. Throws ESettingsError when either
// paper has no size.
double PaperFitZoom(int32_t paperA, int32_t paperB);
// Moves each channel toward white (amount > 0; 1 goes half-way) or toward
// black (amount < 0). Values above 0xFFFFFF, such as kNoColor, pass unchanged.
int32_t TintColor(int32_t color, double amount);

class TExtCanvas {
public:
  TExtCanvas();
  TExtCanvas(const TExtCanvas&) = delete;
  TExtCanvas& operator=(const TExtCanvas&) = delete;

  // The virtual operations in their fixed order; the destructor comes last.
  virtual void UpdateScales();
  virtual void SetUnit(int32_t unit);
  virtual void SetZoom(double zoom);
  virtual void SetPaperZoom(int32_t formPaper, int32_t outputPaper);
  // Values (x, y), (x, y, flags), (x, y, width, flags) or (x, y, width,
  // angle, flags) in user units, degrees and the flag word (kText* below);
  // size receives the text's width and height in user units, (0, 0) when
  // nothing was measured. A text wider than its box is squeezed.
  virtual void TextOut(std::span<const double> values, const std::string& text, TDblPoint& size);
  virtual void TextOutLine(const TDblRect& box, const std::string& text, double flags, double line,
                           double lineCount);
  virtual void SetPen(int32_t color, int32_t width, int32_t dashMask, uint8_t penMode);
  virtual void SetBrush(int32_t color, uint8_t style);
  virtual void Circle(double x, double y, double radius);
  virtual void CircleByDiameter(double x1, double y1, double x2, double y2);
  virtual void Arc(double x, double y, double radius, double startAngle, double endAngle);
  virtual void ArcSweep(double x, double y, double radius, double startAngle, double sweep);
  virtual void Polygon(std::span<const TDblPoint> points);
  virtual void Rectangle(double x1, double y1, double x2, double y2);
  virtual void Line(double x1, double y1, double x2, double y2);
  virtual void LineTo(double x, double y);
  virtual void LineRel(double dx, double dy);
  virtual void MoveTo(double x, double y);
  virtual void MoveRel(double dx, double dy);
  virtual void SelectMarker(int32_t markerNo, int32_t color0, double sizeFactor, double haloWidth,
                            int32_t color1, int32_t color2);
  virtual void DrawMarker(double x, double y);
  virtual void GetOrigin(TDblPoint& origin);
  virtual void GetPageOrigin(TDblPoint& origin);
  virtual void SetOrigin(TDblPoint& oldOrigin, double x, double y);
  virtual void PolyBezier(std::span<const TDblPoint> points);
  virtual void Ellipse(double x, double y, double rx, double ry, double rotation);
  virtual void EllipseArc(double x, double y, double rx, double ry, double startAngle,
                          double endAngle, double rotation);
  virtual void Spline(std::span<const TDblPoint> points);
  virtual ~TExtCanvas() = default;

  // Binds a screen or bitmap context, or a printer after BeginPrint. The
  // unit is reset to 0; the caller sets unit, zoom and font afterwards.
  void BeginDraw(rtl::gfx::TDeviceContext& canvas);
  void BeginPrint(rtl::gfx::TDeviceContext& canvas);
  // Undoes what BeginDraw changed on the context and detaches.
  void EndDraw();
  bool IsPrinting() const { return BindState > 1; }

  // How far the selected marker reaches from its centre, halo and pen
  // included: across (X) and down (Y), in user units.
  TDblPoint MarkerReach() const;
  // Replaces the marker list by the lines of the file (a Windows-form path)
  // when it exists; otherwise the list stays as it was.
  void LoadMarkerFile(const std::string& fileName);

  void SetPenRec(const TPenRec& pen) { SetPen(pen.Color, pen.Width, pen.DashMask, pen.Mode); }
  void SetBrushRec(const TBrushRec& brush) { SetBrush(brush.Color, brush.Style); }
  // A closed Bezier outline filled with the fill brush.
  void FillBezier(std::span<const TDblPoint> points);

  rtl::gfx::Point DevicePoint(double x, double y) const;
  rtl::gfx::Rect DeviceRect(double x1, double y1, double x2, double y2) const;
  // Device width of the current pen: at least one pixel.
  int32_t DevicePenWidth() const;

  // Text state. The device font follows lazily: setters mark it dirty and
  // the next text realises it.
  void ResetFont();
  // Longer faces than the font record holds are cut at a character boundary.
  void SetFontName(const std::string& face);
  void SetFontSize(double points);
  void SetFontSizeUnits(double height);
  void SetFontHeightRatio(double ratio);
  void SetFontWidthRatio(double ratio);
  void SetFontWeight(int32_t weight);
  void SetFontAngle(double degrees);
  void SetFontAngleRad(double radians);
  void SetTextColor(int32_t color, int32_t background);
  void UpdateFontHeight();
  void RealizeFont();
  // Natural advances of text at the current height and width ratio into
  // Advances (Advances[i]: end of byte i); returns the natural width.
  double MeasureText(const std::string& text);
  // Litre signs in place of each "l" of the text just drawn.
  void DrawLiterMarks(const std::string& text);

  // Dash state: segment lengths in device units, positive drawn, negative gaps.
  double DashSegments[32] = {};
  int32_t DashLast = 0;
  int32_t DashIndex = 0;         // segment in which the next line continues
  double DashPhase = 0;          // length of that segment already used
  int32_t DashLongestRun = 32;   // in mask bits
  int32_t DashMaskBuilt = kDashSolid;
  double DashUnit = 1;           // device units per mask bit
  bool ContinueLine = false;     // the figure starts where the previous one ended

  rtl::gfx::TDeviceContext* Canvas = nullptr;  // not owned
  int32_t DashMask = kDashSolid;
  int32_t PenColor = 0;
  int32_t PenWidth = 1;          // reference pixels
  uint8_t PenMode = 4;
  rtl::gfx::Point CurrentDevice;
  double CurrentX = 0, CurrentY = 0;
  int32_t BrushColor = 0xFFFFFF;
  uint8_t BrushStyle = 0;

  // Units and scales.
  int32_t ReferenceDpi = 0;      // 300 on a printer, the screen's dpi on a screen
  int32_t DeviceDpi = 0;         // logical units per inch of the bound context
  double DpiRatio = 1;
  double FontUnitFactor = 1;
  double UnitFactorX = 1, UnitFactorY = 1;
  double PenScale = 1;           // device pixels per reference pixel
  double FontUnitScale = 1;
  double ScaleX = 1, ScaleY = 1; // device units per user unit
  double Zoom = 1;
  int32_t UnitKind = 0;
  rtl::gfx::Size SavedWindowExt, SavedViewportExt;
  rtl::gfx::Point SavedViewportOrg;
  int32_t BindState = 0;         // 0 detached, 1 screen or bitmap, 2 printer

  // Text state.
  rtl::gfx::Font LogFont;
  bool FontDirty = true;         // LogFont changed since it was last realised
  double WidthRatio = 0;         // of half the font height; 0 = the face's natural width
  double FontSize = 0;           // device units at zoom 1
  double SpacingFactor = 1;      // a box never widens a text beyond this times its natural width
  int32_t Angle = 0;             // tenths of a degree, 0..3599
  double HeightRatio = 1;
  rtl::gfx::TextAlign SavedTextAlign;
  int32_t TextColor = 0;
  int32_t TextBackColor = kNoColor;
  double FontHeight = 0;         // device units
  double LastTextX = 0, LastTextY = 0;  // device reference point of the last text
  int32_t LastTextAngle = 0;
  int32_t LastTextVertical = -1;
  // Advances[i]: device offset of the end of byte i from the start of the
  // measured text; after a TextOut Advances[0] holds the text's width.
  std::vector<double> Advances;

  // Marker state.
  std::vector<std::string> MarkerList;  // marker definitions, one per line
  int32_t MarkerColors[3] = {0, 0, 0};
  std::string MarkerDef;
  double MarkerSizeFactor = 0;
  double MarkerHalo = 0;         // device units

  bool LiterBlank = false;
  bool LiterDraw = false;
  // Origins count from the corner of the paper rather than of the printable area.
  bool PageOriginMode = false;

protected:
  // Resets the dash phase unless the figure continues with the same mask,
  // and builds the segment table of DashMask.
  void PrepareDash(bool continueLine);
  // Draws one device segment with the current pen, continuing the dash phase.
  void DashSegment(rtl::gfx::Point p1, rtl::gfx::Point p2);
  // Draws the device segments from each point to the next as DashSegment
  // would one by one; a dashed or wide pen reaches the context in one call.
  void DashPolyline(std::span<const rtl::gfx::Point> points);
  // Fills (unless the brush is clear) and outlines the device points.
  void FillPolygon(std::span<const rtl::gfx::Point> points, bool closed);
  // Circle or circular arc in user units; angles in radians counter-clockwise.
  void DrawArc(double x, double y, double radius, double start, double sweep);

  // Device points of the figure being drawn.
  std::vector<rtl::gfx::Point> Points;

private:
  // The angle in tenths of a degree, brought into 0..3599.
  void SetAngleTenths(int32_t tenths);
  // Runs a gap over the measured advances (once per character when it
  // widens, at every byte when it squeezes) and returns the per-byte
  // integer advances; Advances[0] becomes the text's width.
  std::vector<int> SpreadAdvances(const std::string& text, double gap);
  // Draws the four-field half-height rows below and above the full-size row at (x, y).
  void DrawHalfRows(double x, double y, int32_t vertical, const std::string& lower,
                    const std::string& upper, std::span<const int> advances);
  void DrawRun(double x, double y, const std::string& text, std::span<const int> advances);
  void DrawBackedRun(double x, double y, double angle, const std::string& text, std::span<const int> advances);

  rtl::gfx::Point ToDevice(const TDblPoint& p) const { return DevicePoint(p.X, p.Y); }
  void ToDevice(std::span<const TDblPoint> points);
  // Sets the current point and its device point.
  void SetCurrent(double x, double y);
  void FlattenEllipse(double x, double y, double rx, double ry, double t0, double t1, double rotation);
  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawDashedArc(double cx, double cy, double r, double start, double sweep, bool full);
  // The dash table and position.
  rtl::gfx::DashPattern CurrentDashes() const;
  void SkipDashes(double length);
  // The logical box of the device's page grown by a page's size on every
  // side; false when the device has no size.
  bool PageArea(double lo[2], double hi[2]) const;
  // The parts of an arc (a ring from inner to outer round (cx, cy), from
  // start along direction for length radians) that may come near the page
  // area, as offsets along the sweep in order; returns their count (0 to 3).
  int VisibleArcSpans(double cx, double cy, double inner, double outer, double start, double direction,
                      double length, double spans[3][2]) const;
  rtl::gfx::Point PhysicalOffset() const;
  rtl::gfx::Pen DevicePen(int32_t color, int width) const;
  rtl::gfx::Brush FillBrush() const;
};
