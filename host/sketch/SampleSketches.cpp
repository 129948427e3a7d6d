/*
 * Writes four sample drawings, three sketches and one structure drawing, with TSketchWriter. Each
 * function makes a writer with a kind, a title and a width and height, then adds lines, arcs,
 * circles and texts in the drawing's units, and saves under a name in the folder. The styles, the
 * arrowheads and the text face below are shared by all four drawings. Dimension draws a dimension
 * line with both heads and places its label from the line's ends.
 */
#include "host/sketch/SampleSketches.h"

#include <filesystem>
#include <string>

#include "host/sketch/SketchWriter.h"

namespace {

using TKind = TSketchWriter::TKind;

constexpr const char* kFace = "ＭＳ ゴシック";
constexpr int32_t kBlack = 0x000000, kBlue = 0xFF0000, kRed = 0x0000FF, kBrown = 0x336699, kGrey = 0xC0C0C0;

const TSketchStyle kOutline{};
const TSketchStyle kThin{1, kBlack, 1, 0, 0xFFFFFF, 1};
const TSketchStyle kDimension{1, kBlue, 1, 0, 0xFFFFFF, 1};
const TSketchStyle kGround{2, kBrown, 1, 0, 0xFFFFFF, 1};
const TSketchStyle kCentre{1, kRed, 4, 0, 0xFFFFFF, 1};
// Both heads of a dimension line, filled.
const TSketchArrows kBothHeads{15, 30, 20, 1};

// A dimension line with both heads and its label centred above it.
void Dimension(TSketchWriter& w, TSketchPoint from, TSketchPoint to, const std::string& label, int32_t labelWidth) {
  const TSketchPoint line[] = {from, to};
  w.Line(line, kDimension, kBothHeads);
  // Equal Y means a level line, and every other line is treated as upright. W of the earthwork,
  // from 700 to 1300 at 300 with width 40, starts its label at (980, 285).
  const bool across = from.Y == to.Y;
  TSketchPoint start = across ? TSketchPoint{(from.X + to.X - labelWidth) / 2, from.Y - 15}
                              : TSketchPoint{from.X + 20, (from.Y + to.Y) / 2 + 25};
  w.Text(start, {start.X + 100, start.Y}, labelWidth, 50, kBlue, kFace, label);
}

void Earthwork(const std::string& folder) {
  TSketchWriter w(TKind::Sketch, "盛土工 横断図", 2000, 1000);
  const TSketchPoint ground[] = {{0, 800}, {2000, 800}};
  w.Line(ground, kGround);
  // Repeating the first point at the end closes the outline.
  const TSketchPoint fill[] = {{300, 800}, {700, 400}, {1300, 400}, {1700, 800}, {300, 800}};
  w.Line(fill, {2, kBlack, 1, 1, 0x99CCFF, 2});
  Dimension(w, {700, 300}, {1300, 300}, "W", 40);
  w.Text({970, 390}, {1070, 390}, 60, 60, kBlack, kFace, "▽");
  w.Text({1530, 600}, {1630, 600}, 40, 50, kBlack, kFace, "L");
  w.Text({360, 560}, {460, 560}, 120, 50, kBlack, kFace, "1:n");
  // The slope angle at the left toe.
  w.Arc({450, 800}, {406, 694}, {439, 743}, kThin);
  // The arc above runs from its start to its end through a third point, all about 150 from the toe
  // (300, 800). (450, 800) lies on the ground, (406, 694) lies 106 across and 106 up on the 45
  // degree slope, and (439, 743) lies about halfway round.
  w.Text({465, 770}, {565, 770}, 40, 50, kBlack, kFace, "θ");
  w.Save(folder + "/earthwork");
}

void Pavement(const std::string& folder) {
  TSketchWriter w(TKind::Sketch, "舗装工 断面図", 2000, 800);
  const TSketchPoint surface[] = {{200, 300}, {1800, 300}, {1800, 360}, {200, 360}, {200, 300}};
  w.Line(surface, {1, kBlack, 1, 1, kGrey, 1});
  const TSketchPoint base[] = {{200, 360}, {1800, 360}, {1800, 560}, {200, 560}, {200, 360}};
  w.Line(base, {1, kBlack, 1, 1, 0x80C0E0, 4});
  const TSketchPoint subgrade[] = {{100, 560}, {1900, 560}};
  w.Line(subgrade, kGround);
  Dimension(w, {200, 200}, {1800, 200}, "W", 40);
  Dimension(w, {1880, 300}, {1880, 360}, "t", 30);
  Dimension(w, {1880, 360}, {1880, 560}, "t", 30);
  w.Text({970, 290}, {1070, 290}, 60, 60, kBlack, kFace, "▽");
  w.Text({800, 460}, {900, 460}, 300, 50, kBlack, kFace, "下層路盤");
  w.Text({840, 650}, {940, 650}, 200, 50, kBlack, kFace, "路床");
  w.Save(folder + "/pavement");
}

void Site(const std::string& folder) {
  TSketchWriter w(TKind::Sketch, "国道１２３号 東山地区 平面図", 3000, 1400);
  // The road's edges and centre line: straight, then a curve to the right.
  for (int32_t offset : {-120, 0, 120}) {
    const TSketchPoint straight[] = {{100, 700 + offset}, {1700, 700 + offset}};
    w.Line(straight, offset == 0 ? kCentre : kOutline);
    // This radius puts the curve's top point (1700, 1500 - r) at the straight's end, so the two
    // join. The offset 120 gives r 680 and y 820. 866/1000 and 500/1000 stand for cos and sin of
    // 30 degrees in integers with truncation: r 920 gives 796. The third point, at 60 degrees,
    // lies halfway along the arc.
    const int32_t r = 800 - offset;
    // The curve round (1700, 1500), from its top point to 30 degrees.
    w.Arc({1700, 1500 - r}, {1700 + r * 866 / 1000, 1500 - r / 2},
          {1700 + r * 500 / 1000, 1500 - r * 866 / 1000}, offset == 0 ? kCentre : kOutline);
  }
  // Survey points with their names.
  const char* labels[] = {"No.0", "No.5", "No.10", "No.14+10"};
  const int32_t xs[] = {150, 650, 1150, 1600};
  for (int i = 0; i < 4; ++i) {
    w.Circle({xs[i], 700}, 12, {1, kRed, 1, 1, kRed, 1});
    // The label is 40 wide for each byte of its text: "No.14+10" gives 320. It starts 40 left of
    // its point and 60 above it.
    w.Text({xs[i] - 40, 640}, {xs[i] + 60, 640}, 40 * static_cast<int32_t>(std::string(labels[i]).size()), 40,
           kBlack, kFace, labels[i]);
  }
  // North arrow.
  const TSketchPoint north[] = {{2800, 400}, {2800, 150}};
  w.Line(north, kThin, {12, 60, 25, 1});
  w.Text({2780, 120}, {2880, 120}, 40, 50, kBlack, kFace, "N");
  w.Text({200, 1300}, {300, 1300}, 600, 60, kBlack, kFace, "国道１２３号");
  w.Save(folder + "/site");
}

void Wall(const std::string& folder) {
  TSketchWriter w(TKind::Structure, "擁壁 標準断面図", 1000, 900);
  w.TemplateName = "標準図枠";
  const TSketchPoint wall[] = {{400, 100}, {520, 100}, {600, 700}, {900, 700}, {900, 820},
                               {150, 820}, {150, 700}, {400, 700}, {400, 100}};
  w.Line(wall, {2, kBlack, 1, 1, kGrey, 5});
  const TSketchPoint backfill[] = {{520, 100}, {980, 100}};
  w.Line(backfill, kGround);
  const TSketchPoint height[] = {{300, 100}, {300, 820}};
  // This line is drawn without Dimension so that H can stand left of it at (230, 480). H's second
  // point lies 100 above the first rather than 100 to the right.
  w.Line(height, kDimension, {15, 25, 20, 1});
  w.Text({230, 480}, {230, 380}, 100, 50, kBlue, kFace, "H");
  w.Text({430, 90}, {530, 90}, 60, 60, kBlack, kFace, "▽");
  // The angle between the base slab and the wall's back face.
  w.Arc({700, 700}, {587, 601}, {666, 625}, kThin, {12, 20, 25, 1});
  // The arc above has radius about 100 about (600, 700), where the back face from (520, 100) meets
  // the slab. (700, 700) lies on the slab, (587, 601) lies on the face, and (666, 625) lies
  // between them.
  w.Text({615, 685}, {715, 685}, 40, 50, kBlack, kFace, "θ");
  w.Save(folder + "/wall");
}

}  // namespace

void WriteSampleSketches(const std::string& folder) {
  // The folder is made first because every Save writes into it. The four drawings go there as
  // earthwork, pavement, site and wall.
  std::filesystem::create_directories(folder);
  Earthwork(folder);
  Pavement(folder);
  Site(folder);
  Wall(folder);
}
