// The drawing surface that can record. Outside a recording it draws like any
// TExtCanvas; between BeginRecord and EndRecord it draws nothing and turns
// what it is given into drawing records in 0.1 mm of the output paper, which
// EndRecord writes as a page drawing file (".PWX").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/drawing/ExtCanvas.h"
#include "lib/drawing/ExtDrawParts.h"
#include "lib/foundation/ExtStringList.h"

class TRKZ;

// The record lines of a page drawing file (Windows-form path): the count
// given in its fourth line, at most the lines that follow; false when the
// file cannot be read or has no count line.
bool ReadPageDrawing(const std::string& fileName, rtl::TStringList& records);
// The same of the bytes of a page drawing file; false when they have no count line.
bool PageDrawingRecords(const std::string& bytes, rtl::TStringList& records);

class TExCvDrawParts : public TExtCanvas {
public:
  TExCvDrawParts() = default;

  void UpdateScales() override;
  void SetUnit(int32_t unit) override;
  void TextOut(std::span<const double> values, const std::string& text, TDblPoint& size) override;
  void SetPen(int32_t color, int32_t width, int32_t dashMask, uint8_t penMode) override;
  void SetBrush(int32_t color, uint8_t style) override;
  void Circle(double x, double y, double radius) override;
  void CircleByDiameter(double x1, double y1, double x2, double y2) override;
  void Arc(double x, double y, double radius, double startAngle, double endAngle) override;
  void ArcSweep(double x, double y, double radius, double startAngle, double sweep) override;
  void Polygon(std::span<const TDblPoint> points) override;
  void Rectangle(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void LineTo(double x, double y) override;
  void LineRel(double dx, double dy) override;
  void MoveTo(double x, double y) override;
  void MoveRel(double dx, double dy) override;
  void SelectMarker(int32_t markerNo, int32_t color0, double sizeFactor, double haloWidth, int32_t color1,
                    int32_t color2) override;
  void DrawMarker(double x, double y) override;
  void SetOrigin(TDblPoint& oldOrigin, double x, double y) override;
  void PolyBezier(std::span<const TDblPoint> points) override;
  void Ellipse(double x, double y, double rx, double ry, double rotation) override;
  void EllipseArc(double x, double y, double rx, double ry, double startAngle, double endAngle,
                  double rotation) override;
  void Spline(std::span<const TDblPoint> points) override;

  // Starts recording the page drawing of one sheet drawn for formPaper onto outPaper.
  void BeginRecord(int32_t formPaper, int32_t outPaper, const std::string& fileName,
                   const std::string& title);
  // Writes the page drawing file and returns to drawing.
  void EndRecord();
  // Places a page drawing, a sketch, a structure drawing or a picture file
  // into the box (user units).
  void RecordFigure(const std::string& fileName, double x1, double y1, double x2, double y2);

  double RecX(double x) const { return x * RecordScaleX + RecordOffsetX; }
  double RecY(double y) const { return y * RecordScaleY + RecordOffsetY; }

  bool Recording = false;
  TExtDrawParts RecordWriter;
  TDrawFont TextFont;
  double RecordUnitX = 1, RecordUnitY = 1;
  double PaperZoom = 1;
  double RecordScaleX = 1, RecordScaleY = 1;
  double RecordOffsetX = 0, RecordOffsetY = 0;
  double HaloWidth = 0;  // marker halo in record units
  std::string OutputFile;
  rtl::TStringList PageLines;
  bool DiskFull = false;
  std::string PictureFolder;
  // Every picture copied during the recording, so a failed save removes them all.
  std::vector<std::string> CopiedPictures;
  // Settings for sketches and structure drawings placed with RecordFigure.
  bool FigureFitToContents = false;
  int32_t FigureColorMode = 0;
  const TExtStringList* FigureItemColors = nullptr;  // "<item name>=$%8.8x" lines, not owned

private:
  int32_t FillOfBrush() const;
  // A polyline record of user points.
  void RecordPolyline(std::span<const TDblPoint> points);
  // A two-point line record; the current point moves to its end.
  void RecordLine(double x1, double y1, double x2, double y2);
  void RecordPicture(const std::string& fileName, double x1, double y1, double x2, double y2);
  // Copies a picture into the picture folder of the recording; a failure marks the disk full.
  void CopyPicture(const std::string& fileName);
  // The pictures that exist of a placed page drawing's picture records, which
  // lie in the folder of its name without extension, go with its records.
  void CopyPagePictures(const std::string& pageFile, const rtl::TStringList& records);
  void RecordPageDrawing(const std::string& fileName, double x1, double y1, double x2, double y2);
  // Lets the reader draw the file pair named by fileName without its
  // extension into the box, so that its figures become records.
  void RecordSketch(TRKZ& reader, const std::string& fileName, double x1, double y1, double x2, double y2);
  // Removes the copied pictures and their folder and tells the user the disk is full.
  void DiscardPictures();
};
