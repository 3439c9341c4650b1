#include "kernel/crack_width.h"

#include <cmath>

#include "core/number_text.h"

namespace qinglan {

bool CrackComputable(const CrackInput& in) { return in.As > 0 && in.h0 != 0; }

CrackWidthResult CrackWidth(const CrackInput& in, CrackPrecision precision) {
  CrackWidthResult r;
  r.Ate = 0.5 * 1000 * in.h;
  r.rhoTeComputed = in.As / r.Ate;
  r.rhoTe = r.rhoTeComputed;
  if (r.rhoTe < kRhoTeFloor) {
    r.rhoTe = kRhoTeFloor;
    r.rhoTeRaised = true;
  }
  r.sigmaSk = in.Mk * 1000000 / 0.87 / in.h0 / in.As;
  if (in.wholeStress) r.sigmaSk = RoundHalfEven(r.sigmaSk);
  // Clause 8.1.2: psi below 0.2 is taken as 0.2 and above 1.0 as 1.0. A zero steel
  // stress sends the formula to minus infinity: the lower bound applies.
  const double psi = r.sigmaSk == 0 ? -HUGE_VAL : 1.1 - 0.65 * in.ftk / r.rhoTe / r.sigmaSk;
  r.psi = psi;
  if (!(psi >= kPsiLow)) {
    r.psi = kPsiLow;
    r.psiRaised = true;
  } else if (psi > kPsiHigh) {
    r.psi = kPsiHigh;
    r.psiLowered = true;
  }
  r.omega = kCrackAlphaCr * r.psi * r.sigmaSk * (1.9 * in.c + 0.08 * in.deq / r.rhoTe) / in.Es;
  if (precision == CrackPrecision::Single) {
    // A width beyond the single range becomes infinite, as the narrowing does in
    // hardware; the caller refuses non-finite results.
    r.omega = FitsSingle(r.omega) ? static_cast<double>(ToSingle(r.omega)) : HUGE_VAL;
  }
  return r;
}

bool CrackWithinLimit(double omega, CrackPrecision precision, CrackVerdict verdict) {
  const bool single = precision == CrackPrecision::Single;
  if (verdict == CrackVerdict::AsPrinted) return RoundAsPrinted(omega, 2, single) <= kCrackLimit;
  if (single) return ToSingle(omega) <= static_cast<float>(kCrackLimit);
  return omega <= kCrackLimit;
}

}  // namespace qinglan
