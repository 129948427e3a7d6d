// Adaptive curve steppers that flatten a curve into device points: each chord
// stays within 1 degree of the curve's direction and at most 40 units long.
#pragma once

#include <cstdint>
#include <span>

#include "lib/drawing/ExtMath.h"
#include "lib/drawing/Spline.h"

class TCurvePos {
public:
  virtual ~TCurvePos() = default;

  virtual double XAt(double t) const = 0;
  virtual double YAt(double t) const = 0;
  virtual double DXAt(double t) const = 0;
  virtual double DYAt(double t) const = 0;
  // The parameter has reached the last parameter.
  virtual bool AtEnd() const;

  // Moves to the next point; false once the last point has been delivered.
  bool Next();

  int32_t Steps = 1;
  double T = 0;
  double T0 = 0, T1 = 0;
  bool Finished = false;
  bool Analytic = false;
  int32_t MaxChord = 40;
  double MinCos = 0.99984769515639127;  // cos 1 degree
  int32_t X = 0, Y = 0;

protected:
  // Sets the range and the step count, delivers the first point.
  void Begin(double t0, double t1, int32_t steps, bool analytic);

  int32_t Step = 0;  // base steps taken; T follows it exactly

private:
  void Deliver();
  double StepTo(int32_t k) const;
};

// Cubic Bezier curve over 0..1.
class TBezierPos : public TCurvePos {
public:
  void Start(TPoint p0, TPoint p1, TPoint p2, TPoint p3);

  double XAt(double t) const override;
  double YAt(double t) const override;
  double DXAt(double t) const override;
  double DYAt(double t) const override;

private:
  double Ax[4] = {}, Ay[4] = {};  // polynomial coefficients, constant first
};

// Rotated ellipse over a parameter range given by the caller.
class TEllipseRdPos : public TCurvePos {
public:
  void Start(TPoint centre, int32_t rx, double rotation, double t0, double t1, int32_t ry);

  double XAt(double t) const override;
  double YAt(double t) const override;
  double DXAt(double t) const override;
  double DYAt(double t) const override;

private:
  int32_t Cx = 0, Cy = 0, Rx = 0, Ry = 0;
  double SinRot = 0, CosRot = 1;
};

// Parametric spline through device points over 0..1; directions from differences.
class TSplinePos : public TCurvePos {
public:
  void Start(std::span<const TPoint> points);

  double XAt(double t) const override { return Curve.X(t); }
  double YAt(double t) const override { return Curve.Y(t); }
  double DXAt(double) const override { return 0; }
  double DYAt(double) const override { return 0; }

private:
  TSpline2D Curve;
};
