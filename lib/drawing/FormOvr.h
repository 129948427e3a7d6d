// Pre-printed form overlays: a list of text lines, one drawing command per
// line, drawn on a surface in its current user unit. The first four
// characters of a line are the command ("LINE", "BOX ", "CRCL", "CHAR"; any
// other line is a comment); its fields ("S(" x, y, "E(" x, y, "RS(" dx, dy,
// "RT" n, "LK" n, ...) follow anywhere in the line. A "CHAR" line takes its
// text from the next line, between the first and the last double quote.
#pragma once

#include <cstdint>
#include <string>

#include "lib/drawing/DblPoint.h"
#include "platform/rtl/StringList.h"

class TExtCanvas;

class TFormOvr {
public:
  // Start, end and repetition of one overlay line.
  struct TCoords {
    TDblPoint Start, End;
    TDblPoint Step;     // move between repetitions
    int32_t Repeat = 1;
  };

  // Reads the installed double-byte faces for vertical texts.
  TFormOvr();

  // Draws every line; face is the default face ("" for none). False after a
  // message for an empty list or a line without start or end point; the
  // lines before such a line stay drawn. The surface's pen, brush, font and
  // text colours are as before when it returns.
  bool Draw(const rtl::TStringList& lines, TExtCanvas& canvas, const std::string& face);
  bool DrawDefaultFont(const rtl::TStringList& lines, TExtCanvas& canvas) { return Draw(lines, canvas, ""); }

  // Reads "S(", "E(", "RS(" and "RT"; false when "S(" or "E(" is missing.
  static bool ParseCoords(const std::string& line, TCoords& coords);
  // Sets the text font from the line's fields; returns 1 for a vertical text, else 0.
  int SetCharFont(const std::string& line, const std::string& face);
  // Sets pen and brush from the line's fields.
  void SetLineStyle(const std::string& line);

  TExtCanvas* Canvas = nullptr;  // surface of the current Draw; not owned
  int32_t Color = 0;             // overlay colour; 0x1FFFFFFF = none
  rtl::TStringList FontNames;    // installed faces with double-byte names

private:
  // The face itself, or its vertical "@" form when that is installed.
  std::string VerticalFace(const std::string& face) const;
  void DrawFigures(const std::string& command, const std::string& line, TCoords coords);
  void DrawText(const std::string& line, const std::string& text, const std::string& face, TCoords coords);
};
