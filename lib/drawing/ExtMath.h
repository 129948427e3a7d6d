// Numerics of the drawing library: rounding of printed values and device
// coordinates, comparison to a number of decimals, small geometry helpers.
#pragma once

#include <cstdint>

// A point in device units.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// x rounded to 13 significant digits (ties to even): removes the binary noise
// of decimal values before they are rounded to a number of places.
double RoundSignificant(double x);
// -1, 0 or 1.
int DblSign(double x);
// Rotates (x, y) by angle radians: (x cos a - y sin a, x sin a + y cos a).
void RotatePoint(double& x, double& y, double angle);
double DblHypot(double a, double b);
double DblMax(double a, double b);
double DblMin(double a, double b);
// The circle through P1, P2 and P3. False when P2 lies within half a unit of
// the line P1-P3 or P1 and P3 coincide. When P2 lies on the negative side of
// P1->P3, P1 and P3 are exchanged so that P1->P2->P3 runs the same way round.
bool CircleFrom3Points(double& x1, double& y1, double& x3, double& y3, double x2, double y2,
                       double& cx, double& cy, double& r);
// Grows the integer box [minCorner, maxCorner] to include p.
void ExtendBounds(TPoint& minCorner, TPoint& maxCorner, TPoint p);
// Device rounding: half away from zero with a bias of 0.5000004.
int32_t RoundOff(double x);
// x rounded half away from zero to n decimals.
double RoundToDigits(int n, double x);
// x cut toward zero to n decimals.
double TruncToDigits(int n, double x);
// 0 when a and b differ by less than 10^-(n+1), else the sign of a - b.
int CompareDigits(int n, double a, double b);
double Power10(int n);
void SwapPoints(TPoint& p, TPoint& q);
// Nearest integer, ties to even, whatever the floating-point rounding mode.
double RoundHalfEven(double x);
