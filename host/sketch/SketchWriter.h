// Sketch files and structure drawings as the host keeps them: a header file
// ("<name>.Rk0" / "<name>.Kz0") with the title and the declared size, and a
// file of drawing lines ("<name>.Rk1" / "<name>.Kz1"), one element a line
// (kind letter first, fixed-position fields), code page 932, CRLF.
//
// Coordinates are whole drawing units, x to the right and y down; numbers are
// packed integers of the value times 100.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TSketchPoint {
  int32_t X = 0, Y = 0;
};

// Pen and fill of a figure: line-type digit 1 solid, 2 dash, 3 dot, 4
// dash-dot, 5 dash-dot-dot; a figure is filled when Fill is 1, with the
// fill-type digit 1 solid, 2 to 7 hatches.
struct TSketchStyle {
  int32_t PenWidth = 1;
  int32_t PenColor = 0;
  int LineType = 1;
  int32_t Fill = 0;
  int32_t BrushColor = 0xFFFFFF;
  int FillType = 1;
};

// Arrowheads of a polyline or an arc: flag bits 1 and 2 the two wings at the
// start, 4 and 8 those at the end; length in drawing units, angle in
// degrees; paint 1 fills the heads.
struct TSketchArrows {
  int Flags = 0;
  int32_t Length = 0;
  int32_t Angle = 0;
  int32_t Paint = 0;
};

class TSketchWriter {
public:
  enum class TKind { Sketch, Structure };

  TSketchWriter(TKind kind, std::string title, int32_t width, int32_t height);

  // A polyline of two or more points.
  void Line(std::span<const TSketchPoint> points, const TSketchStyle& style, const TSketchArrows& arrows = {});
  void Circle(TSketchPoint centre, int32_t radius, const TSketchStyle& style);
  // The arc from start to end through a point between them.
  void Arc(TSketchPoint start, TSketchPoint end, TSketchPoint between, const TSketchStyle& style,
           const TSketchArrows& arrows = {});
  // A text on the base line from start towards toward, in a box of width x
  // height (the character height).
  void Text(TSketchPoint start, TSketchPoint toward, int32_t width, int32_t height, int32_t color,
            const std::string& face, const std::string& text);

  // Structure drawings: the paper code and the frame template's name.
  int32_t PaperCode = 4;
  std::string TemplateName;

  std::vector<std::string> HeaderLines() const;
  const std::vector<std::string>& DrawingLines() const { return lines_; }
  // Writes "<base>" + header and drawing extensions; base is a Linux path
  // without extension.
  void Save(const std::string& base) const;

private:
  std::string Style(const TSketchStyle& style) const;
  std::string Arrows(const TSketchArrows& arrows, char kind) const;

  TKind kind_;
  std::string title_;
  int32_t width_, height_;
  std::vector<std::string> lines_;
};
