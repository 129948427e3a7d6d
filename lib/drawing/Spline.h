// Natural cubic splines: y(x) through points with increasing x, and a
// parametric curve over normalised chord length.
#pragma once

#include <span>
#include <vector>

#include "lib/drawing/DblPoint.h"

class TSpline {
public:
  // Copies the points (X strictly increasing) and solves the natural spline.
  void Setup(std::span<const TDblPoint> points);
  // The spline's value at x; outside the points the end cubics are extended.
  double Evaluate(double x) const;

private:
  void Solve();

  std::vector<double> X, Y;
  std::vector<double> Sigma;  // second derivatives divided by 6
};

class TSpline2D {
public:
  // Points closer than 1e-10 to the previously kept point are dropped.
  void Setup(std::span<const TDblPoint> points);
  // The curve at s in 0..1 (cumulative chord length over the total).
  double X(double s) const { return Xs.Evaluate(s); }
  double Y(double s) const { return Ys.Evaluate(s); }

private:
  TSpline Xs, Ys;
};
