/*
 * A canvas that, while Recording is set, turns drawing calls into page-drawing records in
 * RecordWriter instead of painting; when not recording each override passes the call to
 * TExtCanvas. BeginRecord sets the paper zoom, unit and writer and writes three header lines.
 * Drawing calls map coordinates through RecX, RecY and the record scales. EndRecord adds the
 * record count, the records and an index, then writes the file. Embedded figures are drawn, fitted
 * or referenced by kind; copying a picture into the folder named after the output file sets
 * DiskFull on failure, and EndRecord then discards the copies instead of writing.
 */
#include "lib/drawing/ExCvDrawParts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "lib/drawing/DrawPartsTools.h"
#include "lib/drawing/ExtMath.h"
#include "lib/drawing/LumbraMgr.h"
#include "lib/drawing/MarkerDef.h"
#include "lib/drawing/Ryakuzu.h"
#include "lib/drawing/Spline.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"

namespace {

using rtl::gfx::PenStyle;

constexpr double kPi = std::numbers::pi;
// Segments of a full turn when a curve without a record kind becomes a polyline.
constexpr int kCurveSteps = 72;

// Only these exact masks are matched; any other mask records as Dot.
PenStyle StyleOfMask(int32_t mask) {
  switch (static_cast<uint32_t>(mask)) {
    case 0xFFFFFFFF: return PenStyle::Solid;
    case 0xFF00FF00: return PenStyle::Dash;
    case 0xFE38FE38: return PenStyle::DashDot;
    case 0xF888F888: return PenStyle::DashDotDot;
    case 0: return PenStyle::Null;
    default: return PenStyle::Dot;
  }
}

// Only the file-name part is checked, so a dot in a folder name does not count; a name ending in a
// dot has no extension.
bool HasExtension(const std::string& fileName) {
  std::string name = rtl::ExtractFileName(fileName);
  size_t dot = name.rfind('.');
  return dot != std::string::npos && dot + 1 < name.size();
}

}  // namespace

bool ReadPageDrawing(const std::string& fileName, rtl::TStringList& records) {
  records.Clear();
  // A failed or over-long read leaves records empty and returns false.
  const std::optional<std::string> bytes = rtl::ReadWholeFile(rtl::ToLinuxPath(fileName), rtl::kSketchFileBound);
  return bytes && PageDrawingRecords(*bytes, records);
}

bool PageDrawingRecords(const std::string& bytes, rtl::TStringList& records) {
  records.Clear();
  rtl::TStringList lines;
  lines.SetText(bytes);
  if (lines.Count() < 4) return false;
  const int count = std::atoi(lines[3].c_str());
  for (int i = 4; i < lines.Count() && i < 4 + count; ++i) records.Add(lines[i]);
  return true;
}

void TExCvDrawParts::UpdateScales() {
  TExtCanvas::UpdateScales();
  // Unit, paper zoom and zoom all enter the record scale, so this must run after any of them
  // changes.
  RecordScaleX = RecordUnitX * PaperZoom * Zoom;
  RecordScaleY = RecordUnitY * PaperZoom * Zoom;
}

void TExCvDrawParts::SetUnit(int32_t unit) {
  switch (unit) {
    // Per unit, record units per canvas unit; the default derives from the device resolution, e.g.
    // 96 dpi gives 254/96, about 2.65, and an unknown resolution gives 1.
    case 1: RecordUnitX = 25.4; RecordUnitY = 254.0 / 6; break;
    case 2: RecordUnitX = RecordUnitY = 254.0 / 1440; break;
    case 3: RecordUnitX = RecordUnitY = 10; break;
    case 4: RecordUnitX = RecordUnitY = 1; break;
    case 5: RecordUnitX = RecordUnitY = 0.25; break;
    default: RecordUnitX = RecordUnitY = DeviceDpi > 0 ? 254.0 / DeviceDpi : 1; break;
  }
  TExtCanvas::SetUnit(unit);
}

void TExCvDrawParts::TextOut(std::span<const double> values, const std::string& text, TDblPoint& size) {
  // The measure-only flag is honoured only with three or more values; measuring, not recording, or
  // fewer than two values all go to the base painter.
  bool measureOnly = values.size() >= 3 && (static_cast<int32_t>(values.back()) & kTextMeasureOnly);
  if (!Recording || measureOnly || values.size() < 2) {
    TExtCanvas::TextOut(values, text, size);
    return;
  }
  std::vector<double> rec(values.begin(), values.end());
  rec[0] = RecX(rec[0]);
  rec[1] = RecY(rec[1]);
  // The third value is scaled as a width only when more values follow it.
  if (rec.size() > 3) rec[2] *= RecordScaleX;
  TextFont.Color = TextColor;
  TextFont.Name = LogFont.face;
  // The height in record units, whatever the resolution of the bound device.
  double height = ScaleY > 0 ? FontHeight / ScaleY * RecordScaleY : 0;
  TextFont.Height = -static_cast<int32_t>(std::clamp(std::floor(height + 1e-6), 0.0, double(INT32_MAX)));
  TextFont.Size = 0;
  RecordWriter.LiterMode = LiterDraw;
  // Angle is in tenths of a degree: 900 becomes pi/2.
  RecordWriter.TextAngle = Angle * kPi / 1800;
  RecordWriter.AssignFont(&TextFont);
  RecordWriter.AddText(rec, text);
}

void TExCvDrawParts::SetPen(int32_t color, int32_t width, int32_t dashMask, uint8_t penMode) {
  TExtCanvas::SetPen(color, width, dashMask, penMode);
  if (!Recording) return;
  RecordWriter.Pen.Color = color;
  // The recorded width is one less than the canvas width, never below 0: width 1 records as 0.
  RecordWriter.Pen.Width = width > 0 ? width - 1 : 0;
  RecordWriter.Pen.Style = StyleOfMask(dashMask);
  RecordWriter.Pen.Mode = penMode;
}

void TExCvDrawParts::SetBrush(int32_t color, uint8_t style) {
  TExtCanvas::SetBrush(color, style);
  if (!Recording) return;
  RecordWriter.Brush.Color = color;
  RecordWriter.Brush.Style = static_cast<rtl::gfx::BrushStyle>(style);
}

int32_t TExCvDrawParts::FillOfBrush() const {
  // Any brush style except Clear records as filled.
  return RecordWriter.Brush.Style != rtl::gfx::BrushStyle::Clear ? 1 : 0;
}

void TExCvDrawParts::Circle(double x, double y, double radius) {
  if (!Recording) return TExtCanvas::Circle(x, y, radius);
  // A circle is recorded as its centre and the point on it to the right.
  RecordWriter.AddCircle(FillOfBrush(), RecX(x), RecY(y), RecX(x + radius), RecY(y));
}

void TExCvDrawParts::CircleByDiameter(double x1, double y1, double x2, double y2) {
  if (!Recording) return TExtCanvas::CircleByDiameter(x1, y1, x2, y2);
  // The centre is the diameter's midpoint; its first end is the point on the circle.
  RecordWriter.AddCircle(FillOfBrush(), RecX((x1 + x2) / 2), RecY((y1 + y2) / 2), RecX(x1), RecY(y1));
}

void TExCvDrawParts::Arc(double x, double y, double radius, double startAngle, double endAngle) {
  if (!Recording) return TExtCanvas::Arc(x, y, radius, startAngle, endAngle);
  // The radius uses the x scale only, and y subtracts the sine because record y grows downward.
  double cx = RecX(x), cy = RecY(y), r = radius * RecordScaleX;
  double middle = (startAngle + endAngle) / 2;
  // When the arc wraps past 0 the plain average lies opposite the arc, so it is turned half a
  // turn: start 7pi/4, end pi/4 gives pi, moved to 2pi.
  if (startAngle > endAngle) middle += middle > kPi ? -kPi : kPi;
  RecordWriter.AddArc(FillOfBrush(), cx + r * std::cos(startAngle), cy - r * std::sin(startAngle),
                      cx + r * std::cos(endAngle), cy - r * std::sin(endAngle),
                      cx + r * std::cos(middle), cy - r * std::sin(middle));
}

void TExCvDrawParts::ArcSweep(double x, double y, double radius, double startAngle, double sweep) {
  if (!Recording) return TExtCanvas::ArcSweep(x, y, radius, startAngle, sweep);
  EllipseArc(x, y, radius, radius, startAngle, startAngle + sweep, 0);
}

void TExCvDrawParts::RecordPolyline(std::span<const TDblPoint> points) {
  // The fill is set before the polyline begins.
  RecordWriter.PendingFill = FillOfBrush();
  RecordWriter.BeginPolyline();
  for (const TDblPoint& p : points) RecordWriter.AddPoint(RecX(p.X), RecY(p.Y));
  RecordWriter.EndPolyline();
}

void TExCvDrawParts::Polygon(std::span<const TDblPoint> points) {
  if (!Recording) return TExtCanvas::Polygon(points);
  RecordPolyline(points);
}

void TExCvDrawParts::Rectangle(double x1, double y1, double x2, double y2) {
  if (!Recording) return TExtCanvas::Rectangle(x1, y1, x2, y2);
  RecordWriter.AddRectangle(FillOfBrush(), RecX(x1), RecY(y1), RecX(x2), RecY(y2));
}

void TExCvDrawParts::RecordLine(double x1, double y1, double x2, double y2) {
  RecordWriter.AddLine(RecX(x1), RecY(y1), RecX(x2), RecY(y2));
  // The pen position stays in canvas units so LineTo and LineRel continue from the end of this
  // line.
  CurrentX = x2;
  CurrentY = y2;
}

void TExCvDrawParts::Line(double x1, double y1, double x2, double y2) {
  if (!Recording) return TExtCanvas::Line(x1, y1, x2, y2);
  RecordLine(x1, y1, x2, y2);
}

void TExCvDrawParts::LineTo(double x, double y) {
  if (!Recording) return TExtCanvas::LineTo(x, y);
  RecordLine(CurrentX, CurrentY, x, y);
}

void TExCvDrawParts::LineRel(double dx, double dy) {
  if (!Recording) return TExtCanvas::LineRel(dx, dy);
  RecordLine(CurrentX, CurrentY, CurrentX + dx, CurrentY + dy);
}

void TExCvDrawParts::MoveTo(double x, double y) {
  if (!Recording) return TExtCanvas::MoveTo(x, y);
  // While recording only the pen position moves; nothing is written.
  CurrentX = x;
  CurrentY = y;
}

void TExCvDrawParts::MoveRel(double dx, double dy) {
  if (!Recording) return TExtCanvas::MoveRel(dx, dy);
  CurrentX += dx;
  CurrentY += dy;
}

void TExCvDrawParts::SelectMarker(int32_t markerNo, int32_t color0, double sizeFactor, double haloWidth,
                                  int32_t color1, int32_t color2) {
  TExtCanvas::SelectMarker(markerNo, color0, sizeFactor, haloWidth, color1, color2);
  // When recording, the halo width is replaced by the paper zoom.
  if (Recording) HaloWidth = PaperZoom;
}

void TExCvDrawParts::DrawMarker(double x, double y) {
  if (!Recording) return TExtCanvas::DrawMarker(x, y);
  if (MarkerDef.empty() || MarkerSizeFactor == 0) return;
  // Pen and brush are saved here and restored at the end so marker colours do not carry into later
  // records.
  const TDrawPen savedPen = RecordWriter.Pen;
  const TDrawBrush savedBrush = RecordWriter.Brush;
  RecordWriter.Pen.Style = rtl::gfx::PenStyle::Solid;
  RecordWriter.Pen.Width = 0;
  // Indices up to 2 pick a marker colour; higher ones mean no colour.
  auto colorAt = [&](int index) { return index <= 2 ? MarkerColors[index] : kNoColor; };
  const double px = RecX(x), py = RecY(y);
  int shapes = std::max(0, drawing_detail::MarkerField(MarkerDef, 0));
  // Pass 0 is the halo: shape 1 grown by the halo width, in colour 2.
  for (int pass = MarkerColors[2] == kNoColor ? 1 : 0; pass <= shapes; ++pass) {
    std::optional<drawing_detail::MarkerShape> shape = drawing_detail::ShapeAt(MarkerDef, std::max(pass, 1));
    if (!shape) continue;
    const int halo = pass == 0 ? 1 : 0;
    int32_t penColor = halo ? MarkerColors[2] : colorAt(shape->penIndex);
    int32_t brushColor = halo ? MarkerColors[2] : colorAt(shape->brushIndex);
    RecordWriter.Pen.Color = penColor;
    RecordWriter.Pen.Style = penColor == kNoColor ? rtl::gfx::PenStyle::Null : rtl::gfx::PenStyle::Solid;
    RecordWriter.Brush.Color = brushColor;
    RecordWriter.Brush.Style = brushColor == kNoColor ? rtl::gfx::BrushStyle::Clear : rtl::gfx::BrushStyle::Solid;
    const int32_t fill = FillOfBrush();
    // E.g. size 50, factor 1, RecordScaleX 2 gives 2, plus HaloWidth on the halo pass, rounded to
    // one digit.
    double w = RoundToDigits(1, shape->size * MarkerSizeFactor * RecordScaleX / 50 + halo * HaloWidth);
    switch (shape->kind) {
      case 1:
        RecordWriter.AddCircle(fill, px, py, px + w, py);
        break;
      case 2:
        RecordWriter.AddRectangle(fill, px - w, py - w, px + w, py + w);
        break;
      case 3: {
        w += RoundToDigits(1, halo * MarkerHalo / 2);
        // s = 2w/sqrt(3) is the circumradius of an equilateral triangle with half-base w, so the
        // apex at -s and base at +s/2 centre it on the marker point; the fourth point closes it.
        double s = RoundToDigits(1, std::sqrt(3.0) / 3 * w * 2);
        RecordWriter.PendingFill = fill;
        RecordWriter.BeginPolyline();
        for (TDblPoint p : {TDblPoint{px, py - s}, TDblPoint{px + w, py + s / 2}, TDblPoint{px - w, py + s / 2},
                            TDblPoint{px, py - s}})
          RecordWriter.AddPoint(p.X, p.Y);
        RecordWriter.EndPolyline();
        break;
      }
      case 4: {
        // A plus sign of two bars with half-thickness 0.5 x HaloWidth, or 2 x HaloWidth on the
        // halo pass, and half-length w.
        double t = RoundToDigits(1, (halo * 1.5 + 0.5) * HaloWidth);
        RecordWriter.AddRectangle(fill, px - t, py - w, px + t, py + w);
        RecordWriter.AddRectangle(fill, px - w, py - t, px + w, py + t);
        break;
      }
      // An unknown shape kind draws nothing for that pass.
      default:
        break;
    }
  }
  RecordWriter.Pen = savedPen;
  RecordWriter.Brush = savedBrush;
}

void TExCvDrawParts::SetOrigin(TDblPoint& oldOrigin, double x, double y) {
  TExtCanvas::SetOrigin(oldOrigin, x, y);
  // The offset follows the origin in record units.
  RecordOffsetX = x * RecordScaleX;
  RecordOffsetY = y * RecordScaleY;
}

void TExCvDrawParts::PolyBezier(std::span<const TDblPoint> points) {
  if (!Recording) return TExtCanvas::PolyBezier(points);
  if (points.empty()) return;
  constexpr int kSteps = 16;
  std::vector<TDblPoint> flat{points[0]};
  // Each cubic shares its end point with the next; points left over after the last full segment
  // are ignored. Seven points give two segments and 33 recorded points.
  for (size_t i = 0; i + 3 < points.size(); i += 3) {
    const TDblPoint &p0 = points[i], &p1 = points[i + 1], &p2 = points[i + 2], &p3 = points[i + 3];
    for (int k = 1; k <= kSteps; ++k) {
      double t = double(k) / kSteps, u = 1 - t;
      double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      flat.push_back({a * p0.X + b * p1.X + c * p2.X + d * p3.X, a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y});
    }
  }
  RecordPolyline(flat);
}

void TExCvDrawParts::Ellipse(double x, double y, double rx, double ry, double rotation) {
  if (!Recording) return TExtCanvas::Ellipse(x, y, rx, ry, rotation);
  EllipseArc(x, y, rx, ry, 0, 2 * kPi, rotation);
}

void TExCvDrawParts::EllipseArc(double x, double y, double rx, double ry, double startAngle,
                                double endAngle, double rotation) {
  if (!Recording) return TExtCanvas::EllipseArc(x, y, rx, ry, startAngle, endAngle, rotation);
  // Angles counter-clockwise with y down on the page.
  int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(endAngle - startAngle) / (2 * kPi) * kCurveSteps)));
  double c = std::cos(rotation), s = std::sin(rotation);
  std::vector<TDblPoint> flat;
  for (int k = 0; k <= steps; ++k) {
    double t = startAngle + (endAngle - startAngle) * k / steps;
    double ex = rx * std::cos(t), ey = ry * std::sin(t);
    flat.push_back({x + ex * c - ey * s, y - (ex * s + ey * c)});
  }
  RecordPolyline(flat);
}

void TExCvDrawParts::Spline(std::span<const TDblPoint> points) {
  if (!Recording) return TExtCanvas::Spline(points);
  // Fewer than two points are recorded as they are.
  if (points.size() < 2) return RecordPolyline(points);
  TSpline2D curve;
  curve.Setup(points);
  // 16 steps per span between given points, with t running 0 to 1 over the whole curve.
  const int steps = 16 * static_cast<int>(points.size() - 1);
  std::vector<TDblPoint> flat;
  for (int k = 0; k <= steps; ++k) {
    double t = double(k) / steps;
    flat.push_back({curve.X(t), curve.Y(t)});
  }
  RecordPolyline(flat);
}

void TExCvDrawParts::BeginRecord(int32_t formPaper, int32_t outPaper, const std::string& fileName,
                                 const std::string& title) {
  DiskFull = false;
  OutputFile = fileName;
  PageLines.Clear();
  CopiedPictures.clear();
  PaperZoom = PaperFitZoom(formPaper, outPaper);
  // Zoom and unit are set before binding so the paper corner is taken in the new device scale.
  TExtCanvas::SetUnit(4);
  rtl::gfx::Size paper = PaperSizeOf(outPaper);
  rtl::gfx::Point corner = DevicePoint(paper.cx, paper.cy);
  RecordWriter.BindExtCanvas(*this, 0, 0, 0, corner.x, corner.y);
  PageLines.Add(title);
  PageLines.Add(std::to_string(outPaper));
  PageLines.Add(RecNumField(paper.cx) + RecNumField(paper.cy));
  Recording = true;
  TDblPoint origin;
  GetOrigin(origin);
  RecordOffsetX = origin.X * RecordScaleX;
  RecordOffsetY = origin.Y * RecordScaleY;
}

void TExCvDrawParts::EndRecord() {
  const rtl::TStringList& records = RecordWriter.Records;
  PageLines.Add(std::to_string(records.Count()));
  PageLines.AddStrings(records);
  rtl::TStringList index;
  // The index lists the 1-based positions, as four hex digits, of records that are not "$" lines:
  // P, $name, L gives 0001 and 0003.
  for (int i = 0; i < records.Count(); ++i)
    if (records[i].empty() || records[i][0] != '$') {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(i + 1));
      index.Add(hex);
    }
  PageLines.Add(std::to_string(index.Count()));
  PageLines.AddStrings(index);
  Recording = false;
  // Recording stops and the records are dropped before the write, so a failure leaves no recording
  // open.
  RecordWriter.Records.Clear();
  if (DiskFull) {
    DiscardPictures();
  } else {
    try {
      // A failed write deletes the output file and discards the copied pictures with a message.
      rtl::WriteFileAtomic(rtl::ToLinuxPath(OutputFile), PageLines.Text());
    } catch (const std::exception&) {
      rtl::DeleteFile(OutputFile);
      DiscardPictures();
    }
  }
  PageLines.Clear();
  CopiedPictures.clear();
}

void TExCvDrawParts::DiscardPictures() {
  for (const std::string& picture : CopiedPictures) rtl::DeleteFile(picture);
  // The picture folder is named like the output file without its extension.
  rtl::RemoveDir(rtl::ChangeFileExt(OutputFile, ""));
  rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Information, "",
                               "ドライブの空き領域が不足しているため保存できませんでした。",
                               rtl::desktop::mbOK);
}

void TExCvDrawParts::RecordFigure(const std::string& fileName, double x1, double y1, double x2, double y2) {
  if (!rtl::FileExists(fileName)) return;
  // The zoom and unit in force are restored after the figure, whatever its kind.
  double zoom = Zoom;
  int32_t unit = UnitKind;
  // Kinds: 0 sketch, 1 structure drawing, 2 page drawing, others pictures.
  int kind = !HasExtension(fileName) ? 4 : LumbraViewerKind(fileName);
  if (kind == 0) {
    TRKZ sketch;
    sketch.SetItemColors(FigureItemColors);
    RecordSketch(sketch, fileName, x1, y1, x2, y2);
  } else if (kind == 1) {
    TKOZ structure;
    RecordSketch(structure, fileName, x1, y1, x2, y2);
  } else if (kind == 2) {
    RecordPageDrawing(fileName, x1, y1, x2, y2);
  } else {
    RecordPicture(fileName, x1, y1, x2, y2);
  }
  SetZoom(zoom);
  SetUnit(unit);
}

void TExCvDrawParts::RecordSketch(TRKZ& reader, const std::string& fileName, double x1, double y1, double x2,
                                  double y2) {
  reader.SetFitToContents(FigureFitToContents);
  reader.ColorMode = FigureColorMode;
  reader.DrawFile(*this, fileName, DeviceRect(x1, y1, x2, y2));
}

void TExCvDrawParts::RecordPageDrawing(const std::string& fileName, double x1, double y1, double x2,
                                       double y2) {
  TDrawParts holder;
  if (!ReadPageDrawing(fileName, holder.Records)) return;
  // Box size in record units.
  const double bw = (x2 - x1) * RecordScaleX, bh = (y2 - y1) * RecordScaleY;
  const double boxLeft = RecX(x1), boxTop = RecY(y1);
  // Texts are measured on a surface of the holder's own on the same device,
  // so this canvas keeps its unit, font, pen and brush, and the records it
  // writes next keep the caller's attributes.
  if (Canvas) holder.Bind(*Canvas, 0, {});
  TDblPoint min{0, 0}, max{0, 0};
  holder.MeasureRecords(min, max);
  double ew = max.X - min.X, eh = max.Y - min.Y;
  // Rejects a zero or negative box height, empty content and NaN alike.
  if (!(bh * eh > 0)) return;
  // Fits by the tighter side: content 200x100 in a 100x100 box gives 2 > 1, scale 0.5, height 50,
  // top inset 25.
  double scale = ew / eh > bw / bh ? bw / ew : bh / eh;
  double left = boxLeft + (bw - ew * scale) / 2, top = boxTop + (bh - eh * scale) / 2;
  // Scaling about min leaves min in place, so the shift afterwards moves it exactly to the centred
  // corner.
  ScaleRecords(holder.Records, min, true, scale);
  ShiftRecords(holder.Records, {left - min.X, top - min.Y});
  RecordWriter.Records.AddStrings(holder.Records);
  // Pictures the page drawing names are copied from the folder beside the page file.
  CopyPagePictures(fileName, holder.Records);
}

void TExCvDrawParts::RecordPicture(const std::string& fileName, double x1, double y1, double x2, double y2) {
  int32_t size[2] = {0, 0};
  LumbraPictureSize(fileName, size);
  if (size[0] >= 1 && size[1] >= 1) {
    // Narrow the box to the picture's proportions, centred.
    double ratio = (size[1] / RecordScaleY) / (size[0] / RecordScaleX);
    double bw = x2 - x1, bh = y2 - y1;
    if (ratio > bh / bw) {
      double inset = (bw - bh / ratio) / 2;
      x1 += inset;
      x2 -= inset;
    } else {
      double inset = (bh - bw * ratio) / 2;
      y1 += inset;
      y2 -= inset;
    }
  }
  // A P record holds the two corners; the "$" line after it holds the bare file name.
  RecordWriter.Records.Add("P" + RecNumField(RecX(x1)) + RecNumField(RecY(y1)) + RecNumField(RecX(x2)) +
                           RecNumField(RecY(y2)));
  RecordWriter.Records.Add("$" + rtl::ExtractFileName(fileName));
  CopyPicture(fileName);
}

void TExCvDrawParts::CopyPicture(const std::string& fileName) {
  std::string folder = rtl::ChangeFileExt(OutputFile, "");
  // A folder that cannot be made sets DiskFull, yet the copy is still tried.
  if (!rtl::DirectoryExists(folder) && !rtl::ForceDirectories(folder)) DiskFull = true;
  std::string copy = rtl::IncludeTrailingBackslash(folder) + rtl::ExtractFileName(fileName);
  if (rtl::CopyFile(fileName, copy, false))
    CopiedPictures.push_back(copy);
  else
    DiskFull = true;
  // PictureFolder is set even when the copy failed.
  PictureFolder = folder;
}

void TExCvDrawParts::CopyPagePictures(const std::string& pageFile, const rtl::TStringList& records) {
  const std::string folder = rtl::IncludeTrailingBackslash(rtl::ChangeFileExt(pageFile, ""));
  for (int i = 0; i < records.Count(); ++i) {
    // Only P records with exactly one continuation are used; line i+1 is then the "$" line, and a
    // named picture that is missing is skipped.
    if (records[i].empty() || records[i][0] != 'P' || ContinuationCount(records, i) != 1) continue;
    const std::string picture = folder + records[i + 1].substr(1);
    if (rtl::FileExists(picture)) CopyPicture(picture);
  }
}
