#include "lib/drawing/CurvePos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool TCurvePos::AtEnd() const { return T1 - T <= 1e-300; }

void TCurvePos::Begin(double t0, double t1, int32_t steps, bool analytic) {
  T0 = t0;
  T1 = t1;
  Steps = std::max(steps, 1);
  Analytic = analytic;
  Step = 0;
  T = T0;
  Finished = false;
  Deliver();
}

// The parameter after k base steps; counting steps instead of adding the step
// to T lands exactly on T1.
double TCurvePos::StepTo(int32_t k) const {
  return k >= Steps ? T1 : T0 + (T1 - T0) * k / Steps;
}

void TCurvePos::Deliver() {
  X = static_cast<int32_t>(RoundHalfEven(XAt(T)));
  Y = static_cast<int32_t>(RoundHalfEven(YAt(T)));
}

bool TCurvePos::Next() {
  if (Finished) return false;
  double e = XAt(T), f = YAt(T);
  double l, h;
  if (Analytic) {
    l = DXAt(T);
    h = DYAt(T);
  } else {
    double ahead = StepTo(Step + 1);
    l = XAt(ahead) - e;
    h = YAt(ahead) - f;
  }
  double dirLen = std::hypot(l, h);
  // Merge base steps while the chord to the step after T stays close to the
  // starting direction and short enough.
  for (;;) {
    T = StepTo(++Step);
    if (AtEnd()) break;
    double ahead = StepTo(Step + 1);
    double dx = XAt(ahead) - e, dy = YAt(ahead) - f;
    double r = std::hypot(dx, dy);
    double c = (dirLen < 1e-300 || r < 1e-300) ? 0 : (dx * l + dy * h) / (dirLen * r);
    if (c < MinCos || r > MaxChord) break;
  }
  if (AtEnd()) {
    T = T1;
    Finished = true;
  }
  Deliver();
  return true;
}

namespace {

// Base steps for a curve: at most ten million, so that a curve far larger
// than any page still ends in bounded time.
int32_t StepCount(double steps) { return static_cast<int32_t>(RoundHalfEven(std::min(steps, 1e7))); }

double Dist(TPoint a, TPoint b) { return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y); }

// Coefficients of the cubic through Bezier control values v0..v3, constant first.
void BezierCoefficients(double v0, double v1, double v2, double v3, double a[4]) {
  a[0] = v0;
  a[1] = 3 * (v1 - v0);
  a[2] = 3 * v0 - 6 * v1 + 3 * v2;
  a[3] = -v0 + 3 * v1 - 3 * v2 + v3;
}

double Cubic(const double a[4], double t) { return a[0] + t * (a[1] + t * (a[2] + t * a[3])); }
double CubicSlope(const double a[4], double t) { return a[1] + t * (2 * a[2] + t * 3 * a[3]); }

}  // namespace

void TBezierPos::Start(TPoint p0, TPoint p1, TPoint p2, TPoint p3) {
  BezierCoefficients(p0.X, p1.X, p2.X, p3.X, Ax);
  BezierCoefficients(p0.Y, p1.Y, p2.Y, p3.Y, Ay);
  double length = Dist(p0, p1) + Dist(p1, p2) + 2 * Dist(p2, p3);
  Begin(0, 1, StepCount(length), true);
  // A straight curve at even speed needs no point between its ends.
  if (Ax[2] == 0 && Ax[3] == 0 && Ay[2] == 0 && Ay[3] == 0) {
    Step = Steps;
    T = T1;
  }
}

double TBezierPos::XAt(double t) const { return Cubic(Ax, t); }
double TBezierPos::YAt(double t) const { return Cubic(Ay, t); }
double TBezierPos::DXAt(double t) const { return CubicSlope(Ax, t); }
double TBezierPos::DYAt(double t) const { return CubicSlope(Ay, t); }

void TEllipseRdPos::Start(TPoint centre, int32_t rx, double rotation, double t0, double t1,
                          int32_t ry) {
  Cx = centre.X;
  Cy = centre.Y;
  Rx = rx;
  Ry = ry;
  SinRot = std::sin(rotation);
  CosRot = std::cos(rotation);
  double radius = std::max(std::fabs(double(rx)), std::fabs(double(ry)));
  Begin(t0, t1, StepCount(radius * 2 * std::numbers::pi * 1.5), true);
}

double TEllipseRdPos::XAt(double t) const {
  return Cx + Rx * std::cos(t) * CosRot - Ry * std::sin(t) * SinRot;
}
double TEllipseRdPos::YAt(double t) const {
  return Cy + Rx * std::cos(t) * SinRot + Ry * std::sin(t) * CosRot;
}
double TEllipseRdPos::DXAt(double t) const {
  return -Rx * std::sin(t) * CosRot - Ry * std::cos(t) * SinRot;
}
double TEllipseRdPos::DYAt(double t) const {
  return -Rx * std::sin(t) * SinRot + Ry * std::cos(t) * CosRot;
}

void TSplinePos::Start(std::span<const TPoint> points) {
  std::vector<TDblPoint> pts;
  double length = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    pts.push_back({double(points[i].X), double(points[i].Y)});
    if (i > 0) length += Dist(points[i - 1], points[i]);
  }
  Curve.Setup(pts);
  Begin(0, 1, StepCount(1.5 * length), false);
}
