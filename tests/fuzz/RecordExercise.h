// Runs every reader of drawing records over one list of lines: attribute
// parsing, measuring, moving, scaling and drawing onto a recording device.
// Shared by the fuzz target and by the mutation test of the unit tests.
#pragma once

#include <string>
#include <string_view>

#include "lib/drawing/DrawParts.h"
#include "lib/drawing/ExtDrawParts.h"
#include "lib/foundation/ExtString.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"

namespace record_exercise {

// The steps run in a fixed order: ParseAttributes on each line, then MeasureRecords, whose min
// becomes the base point of ScaleRecords, then ShiftRecords and ScaleRecords rewrite the records
// in place, so Draw reads the moved and scaled text.
inline void ExerciseRecords(std::string_view text) {
  rtl::gfx::TRecordingDevice device(rtl::gfx::ScreenCaps(400, 300));
  rtl::gfx::TDeviceContext dc(device);
  TDrawParts parts;
  // The rectangle bound here is the whole 400 by 300 surface that the recording device was given.
  parts.Bind(dc, 0, {0, 0, 400, 300});
  parts.Records.SetText(text);
  // Every line goes through the attribute parser on its own, including the lines that follow a
  // record.
  for (const std::string& line : parts.Records) parts.ParseAttributes(line);
  TDblPoint min, max;
  parts.MeasureRecords(min, max);
  ShiftRecords(parts.Records, {12.5, -7});
  // The scale of 0.5 is taken about the min that MeasureRecords found before the shift.
  ScaleRecords(parts.Records, min, true, 0.5);
  parts.Draw();
}

// Valid records of every kind, one drawing.
inline std::string SampleRecords() {
  // p writes an integer as EncodeInt5 gives it, and pt writes a point as two RecNumField numbers,
  // x then y.
  const auto p = [](int32_t n) { return TKstring::EncodeInt5(n); };
  const auto pt = [](double x, double y) { return RecNumField(x) + RecNumField(y); };
  TExtDrawParts w;
  w.Pen.Color = 0xFFFFFF;
  w.AddLine(0, 0, 2100, 2970);
  w.Pen = {0x0000FF, 3, rtl::gfx::PenStyle::Dash, 4};
  w.Brush = {0x00FF00, rtl::gfx::BrushStyle::Cross};
  w.Arrow.SetSwitch(true);
  w.Arrow.SetStyle(3);
  w.Arrow.SetLength(20);
  w.Arrow.SetAngle(0.4);
  w.AddLine(100, 100, 400, 300);
  w.AddRectangle(1, 200, 200, 600, 500);
  w.AddCircle(0, 800, 800, 850, 800);
  w.AddArc(1, 100, 900, 300, 900, 200, 800);
  w.PendingFill = 1;
  w.BeginPolyline();
  // Six points zigzag: x runs from 1000 to 1250 in steps of 50, and y is 1200 for even k and 1280
  // for odd k.
  for (int k = 0; k < 6; ++k) w.AddPoint(1000 + 50 * k, 1200 + (k % 2) * 80);
  w.EndPolyline();
  w.Font.Name = "LQN Test Fixed";
  w.Font.Height = 40;
  // AddText takes arrays of three or five numbers, as plain, boxed and litre show.
  const double plain[] = {500, 1500, 0x41};
  w.AddText(plain, "寸法 12.5");
  const double boxed[] = {500, 1700, 300, 30, 0x35};
  w.AddText(boxed, "幅員");
  const double litre[] = {500, 1900, 0x80};
  w.AddText(litre, "12lL");
  std::string text;
  // Each record built through w ends in "\r\n", the same ending as the hand-written lines below.
  for (const std::string& line : w.Records) text += line + "\r\n";
  // shape is one block of fields that is put after the kind letter of each hand-written record.
  const std::string shape = std::string(" 0") + p(0) + "1 1" + p(0xFF) + "2" + "0" + p(0) + p(0) + " 0";
  // Lines that start with "$" come right after the record they go with. The arc angles are 30 *
  // 360000 = 10800000 and 300 * 360000 = 108000000, which both fit in int32_t, and the two "a"
  // records differ only in their last letter.
  for (const std::string& line : {
           "B" + shape + pt(10, 10) + pt(20, 20),
           "S" + shape + pt(30, 10) + pt(40, 20) + pt(50, 10),
           "E" + shape + pt(1500, 300) + RecNumField(100) + RecNumField(50) + p(5236),
           "c" + shape + pt(1600, 600) + RecNumField(10),
           "x" + shape + pt(1650, 600) + RecNumField(10),
           "m" + shape + pt(1700, 600) + RecNumField(10) + p(3),
           "a" + shape + pt(1800, 900) + RecNumField(60) + p(30 * 360000) + p(300 * 360000) + "L",
           "a" + shape + pt(1800, 900) + RecNumField(60) + p(30 * 360000) + p(300 * 360000) + "R",
           "t" + p(0) + "00" + p(-30) + p(0) + pt(1500, 2000), std::string("$LQN Test Fixed"), std::string("$t"),
           "N" + p(-30) + p(0) + " 1" + p(0) + "1 0" + p(0) + "1" + pt(1500, 2200),
           std::string("$LQN Test Fixed"), std::string("$①"),
           "P" + pt(100, 2500) + pt(600, 2900), std::string("$a.bmp"),
           "F" + p(1) + p(2) + pt(700, 2500) + pt(900, 2900),
           std::string("$note"),
       })
    text += line + "\r\n";
  return text;
}

}  // namespace record_exercise
