// Runs the sketch and structure-drawing readers over one text of drawing
// lines: measuring, and drawing onto a screen surface (both target modes) and
// onto a recording canvas, whose records then go through the record readers.
// Shared by the fuzz target and by the mutation test of the unit tests.
#pragma once

#include <string>
#include <string_view>

#include "lib/drawing/ExCvDrawParts.h"
#include "lib/drawing/Ryakuzu.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "tests/fuzz/RecordExercise.h"
#include "tests/lib/drawing/SketchLines.h"

namespace record_exercise {

// Declared sizes: a tiny one (large scales), the drawing's own, and
// fitting to the contents.
struct TSketchTarget {
  int32_t Width, Height;
  bool Fit;
  int ColorMode;
};
inline constexpr TSketchTarget kSketchTargets[] = {{1, 1, false, 0}, {400, 300, false, 1}, {0, 0, true, 2}};

inline void DrawWith(TRKZ& reader, TExtCanvas& canvas, int mode, const rtl::TStringList& lines,
                     const TSketchTarget& target) {
  reader.SetRecords(lines, target.Width, target.Height);
  reader.SetFitToContents(target.Fit);
  reader.ColorMode = target.ColorMode;
  if (mode == 1)
    reader.SetTarget(canvas, 1, 2, 3, 30, 20);
  else
    reader.SetTarget(canvas, 0, 10, 10, 390, 290);
  reader.MeasureRecords();
  reader.Draw();
}

inline void ExerciseSketchReader(TRKZ& reader, const rtl::TStringList& lines) {
  rtl::gfx::TRecordingDevice screen(rtl::gfx::ScreenCaps(400, 300));
  rtl::gfx::TDeviceContext dc(screen);
  TExtCanvas canvas;
  canvas.BeginDraw(dc);
  rtl::gfx::DeviceCaps paper = rtl::gfx::ScreenCaps(2100, 2970, 254);
  paper.technology = rtl::gfx::Technology::RasterPrinter;
  rtl::gfx::TRecordingDevice printer(paper);
  rtl::gfx::TDeviceContext printerDc(printer);
  TExCvDrawParts recorder;
  recorder.BeginPrint(printerDc);
  recorder.BeginRecord(4, 4, "sketch.PWX", "sketch");
  for (const TSketchTarget& target : kSketchTargets) {
    DrawWith(reader, canvas, 0, lines, target);
    DrawWith(reader, canvas, 1, lines, target);
    DrawWith(reader, recorder, 0, lines, target);
  }
  ExerciseRecords(recorder.RecordWriter.Records.Text());
}

inline void ExerciseSketchLines(std::string_view text) {
  rtl::TStringList lines;
  lines.SetText(text);
  TRKZ sketch;
  TExtStringList colors;
  colors.Add("No.1=$000000ff");
  sketch.SetItemColors(&colors);
  ExerciseSketchReader(sketch, lines);
  TKOZ structure;
  ExerciseSketchReader(structure, lines);
}

// Valid lines of every kind: polylines with further points and arrowheads,
// circles, arcs with arrowheads, texts (one of them an item name).
inline std::string SampleSketchLines() {
  using namespace sketch_lines;
  const std::string plain = Style(1, 0x0000FF, 1, 0, 0x00FF00, 1);
  const std::string filled = Style(2, 0x000000, 2, 1, 0x00FF00, 4);
  std::string text;
  for (const std::string& line : {
           Line(0, 0, 400, 0, 3, plain, Arrows(15, 10, 30, 1)), Point(400, 300), Point(0, 300), Point(0, 0),
           Line(50, 50, 150, 50, 1, filled), Point(100, 120),
           Line(200, 50, 300, 60, 0, Style(1, 0xFF0000, 5, 0, 0, 1), KozArrowsL(12, 1500, 20, 0)),
           Circle(200, 200, 40, filled),
           Arc(250, 250, 350, 250, 300, 200, plain, Arrows(5, 8, 25, 1)),
           Arc(10, 280, 90, 280, 50, 280, plain),
           Text(20, 150, 60, 150, 80, 20, 0x00FF00), std::string("$Face"), std::string("$No.1"),
           Text(250, 100, 250, 60, 60, 15, 0x000000), std::string("$Face"), std::string("$turned"),
       })
    text += line + "\r\n";
  return text;
}

}  // namespace record_exercise
