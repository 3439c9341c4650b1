#include "kernel/bending.h"

#include <cmath>

#include "core/number_text.h"

namespace qinglan {

BendingDesign DesignBending(double M, double h0, double alpha1, double fc, double fy) {
  BendingDesign r;
  // The moment in N.mm, divided by alpha1, fc and b in this order.
  r.D = h0 * h0 - 2 * M * 1000000 / alpha1 / fc / 1000;
  r.tooThin = r.D < 0;
  r.x = r.tooThin ? 0 : h0 - std::sqrt(r.D);
  r.As = alpha1 * fc * 1000 * r.x / fy;
  return r;
}

CompressionZone SolveCompressionZone(double M, double h0, double alpha1, double fc, double b, bool zeroRootCounts) {
  CompressionZone z;
  // A zero width or strength leaves D and x undefined (NaN, without dividing by zero):
  // the caller refuses the non-finite results.
  z.D = Quotient(2 * M, alpha1 * fc * b);
  if (std::isnan(z.D)) {
    z.x = z.D;
    return z;
  }
  const double rest = h0 * h0 - z.D;
  z.solvable = zeroRootCounts ? rest >= 0 : rest > 0;
  if (z.solvable) z.x = h0 - std::sqrt(rest);
  return z;
}

double TensionSteel(double alpha1, double fc, double b, double x, double fy) {
  return Quotient(alpha1 * fc * b * x, fy);
}

double ProvidedSteel(double barDiameter, double spacing) {
  return barDiameter * barDiameter * kBarPi * 1000 / 4 / spacing;
}

double ProvidedRatio(double AsProvided, double h0) { return AsProvided * 0.1 / h0; }

}  // namespace qinglan
