#include "lib/drawing/ExtMath.h"

#include <cmath>
#include <utility>

#include "platform/gfx/Dashes.h"

namespace {

long double RoundHalfEvenL(long double x) {
  long double r = std::round(x);  // half away from zero
  if (std::fabs(r - x) == 0.5L && std::fmod(r, 2.0L) != 0) r -= std::copysign(1.0L, x);
  return r;
}

}  // namespace

double RoundHalfEven(double x) { return static_cast<double>(RoundHalfEvenL(x)); }

double RoundSignificant(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  double lg = std::log10(std::fabs(x));
  int places = lg <= -10 ? 23 : 13 - static_cast<int>(std::trunc(lg));
  // Extended precision keeps the scaling exact for every power up to 10^23.
  if (places >= 0) {
    long double f = std::pow(10.0L, places);
    return static_cast<double>(RoundHalfEvenL(x * f) / f);
  }
  long double f = std::pow(10.0L, -places);
  return static_cast<double>(RoundHalfEvenL(x / f) * f);
}

int DblSign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

void RotatePoint(double& x, double& y, double angle) {
  if (angle == 0) return;
  double c = std::cos(angle), s = std::sin(angle);
  double nx = x * c - y * s;
  y = x * s + y * c;
  x = nx;
}

double DblHypot(double a, double b) { return std::sqrt(a * a + b * b); }
double DblMax(double a, double b) { return a > b ? a : b; }
double DblMin(double a, double b) { return a < b ? a : b; }

bool CircleFrom3Points(double& x1, double& y1, double& x3, double& y3, double x2, double y2,
                       double& cx, double& cy, double& r) {
  // Turn the frame so that P1 is the origin and P3 lies on the positive x axis.
  double theta = std::atan2(y3 - y1, x3 - x1);
  double ux = x2 - x1, uy = y2 - y1;
  double dx = x3 - x1, dy = y3 - y1;
  RotatePoint(ux, uy, -theta);
  RotatePoint(dx, dy, -theta);
  if (std::fabs(dx) < 1e-300 && std::fabs(dy) < 1e-300) return false;
  if (RoundHalfEven(uy) == 0) return false;
  // Intersection of the perpendicular bisectors of P1P2 and P3P2; P1 and P3
  // both lie on the x axis, so the centre lies above their midpoint.
  double px = dx / 2;
  double py = ((ux * ux + uy * uy) / 2 - px * ux) / uy;
  r = DblHypot(px, py);
  RotatePoint(px, py, theta);
  cx = px + x1;
  cy = py + y1;
  if (uy < 0) {
    std::swap(x1, x3);
    std::swap(y1, y3);
  }
  return true;
}

void ExtendBounds(TPoint& minCorner, TPoint& maxCorner, TPoint p) {
  if (p.X < minCorner.X) minCorner.X = p.X;
  if (p.Y < minCorner.Y) minCorner.Y = p.Y;
  if (p.X > maxCorner.X) maxCorner.X = p.X;
  if (p.Y > maxCorner.Y) maxCorner.Y = p.Y;
}

// Shared with the devices, which cut dashes as the drawing surface does.
int32_t RoundOff(double x) { return rtl::gfx::RoundOff(x); }

double RoundToDigits(int n, double x) {
  double f = Power10(n);
  double d = RoundSignificant(x);
  double half = d >= 0 ? 0.5 : -0.5;
  return RoundSignificant(std::trunc(RoundSignificant(d * f + half)) / f);
}

double TruncToDigits(int n, double x) {
  double f = Power10(n);
  return RoundSignificant(std::trunc(RoundSignificant(RoundSignificant(x) * f)) / f);
}

int CompareDigits(int n, double a, double b) {
  if (n < 0) n = 0;
  if (std::fabs(a - b) < Power10(-(n + 1))) return 0;
  return a > b ? 1 : -1;
}

double Power10(int n) { return std::pow(10.0, n); }

void SwapPoints(TPoint& p, TPoint& q) { std::swap(p, q); }
