/*
 * Natural cubic splines. TSpline::Setup copies the points and, from three points on, Solve fills
 * Sigma with zero ends so that Evaluate can build each segment's cubic; with one or two points
 * Sigma stays zero, giving a constant or a line. TSpline2D fits one TSpline for x and one for y
 * over normalised chord length.
 */
#include "lib/drawing/Spline.h"

#include <cmath>

void TSpline::Setup(std::span<const TDblPoint> points) {
  X.clear();
  Y.clear();
  for (const TDblPoint& p : points) {
    X.push_back(p.X);
    Y.push_back(p.Y);
  }
  Sigma.assign(X.size(), 0.0);
  if (X.size() > 2) Solve();
}

// Thomas algorithm on the tridiagonal system of the natural spline, in terms
// of sigma = y''/6 with sigma zero at both ends.
void TSpline::Solve() {
  size_t n = X.size();
  std::vector<double> diag(n), rhs(n);
  for (size_t i = 1; i + 1 < n; ++i) {
    double h0 = X[i] - X[i - 1], h1 = X[i + 1] - X[i];
    diag[i] = 2 * (h0 + h1);
    rhs[i] = (Y[i + 1] - Y[i]) / h1 - (Y[i] - Y[i - 1]) / h0;
  }
  // Forward elimination. The matrix is symmetric, so the sub-diagonal of row i equals the
  // super-diagonal of row i-1; both are X[i] - X[i-1].
  for (size_t i = 2; i + 1 < n; ++i) {
    double sub = X[i] - X[i - 1];
    double m = sub / diag[i - 1];
    diag[i] -= m * sub;
    rhs[i] -= m * rhs[i - 1];
  }
  // Back substitution starts beside Sigma[n-1], which is still zero, and so keeps the natural end.
  // The loop stops once i reaches 0; n > 2 keeps n - 2 >= 1.
  for (size_t i = n - 2; i >= 1; --i) {
    double sup = X[i + 1] - X[i];
    Sigma[i] = (rhs[i] - sup * Sigma[i + 1]) / diag[i];
  }
}

double TSpline::Evaluate(double x) const {
  size_t n = X.size();
  if (n == 0) return 0;
  if (n == 1) return Y[0];
  size_t lo = 0, hi = n - 1;
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (x <= X[mid])
      hi = mid;
    else
      lo = mid + 1;
  }
  // lo is the first point with x <= X[lo], or n - 1 past the end. So x before X[0] extends the
  // first cubic and x past the last point extends the last one.
  size_t i = lo == 0 ? 0 : lo - 1;
  double h = X[i + 1] - X[i];
  double d = x - X[i];
  return Y[i] + d * (d * (d * (Sigma[i + 1] - Sigma[i]) / h + 3 * Sigma[i]) +
                     (Y[i + 1] - Y[i]) / h - h * (Sigma[i + 1] + 2 * Sigma[i]));
}

void TSpline2D::Setup(std::span<const TDblPoint> points) {
  std::vector<TDblPoint> kept;
  for (const TDblPoint& p : points)
    if (kept.empty() || std::hypot(p.X - kept.back().X, p.Y - kept.back().Y) >= 1e-10)
      kept.push_back(p);
  std::vector<double> s(kept.size(), 0.0);
  for (size_t k = 1; k < kept.size(); ++k)
    s[k] = s[k - 1] + std::hypot(kept[k].X - kept[k - 1].X, kept[k].Y - kept[k - 1].Y);
  std::vector<TDblPoint> xs, ys;
  for (size_t k = 0; k < kept.size(); ++k) {
    // For example, (0,0),(3,4),(6,8) give s = 0, 5, 10 and t = 0, 0.5, 1. The dropped duplicates
    // keep t strictly increasing, and with one kept point s.back() is never divided by.
    double t = k == 0 ? 0 : s[k] / s.back();
    xs.push_back({t, kept[k].X});
    ys.push_back({t, kept[k].Y});
  }
  Xs.Setup(xs);
  Ys.Setup(ys);
}
