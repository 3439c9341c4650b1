// Maximum crack width of a flexural member one metre wide under the characteristic
// moment, GB 50010-2002 8.1.2 (ribbed bars, nu = 1.0; alpha_cr = 2.1 for flexure;
// Es = 2 x 10^5 N/mm2; limit 0.2 mm). The windows differ only in how they hold and
// judge the width: the single-storey wall narrows it to single precision and compares
// that value; the multi-storey walls keep a double and compare it as printed with two
// decimals. The calling window builds its own sheet lines.
#pragma once

namespace qinglan {

constexpr double kCrackAlphaCr = 2.1;
constexpr double kCrackEs = 2 * 1e5;
constexpr double kCrackLimit = 0.2;  // mm
constexpr double kRhoTeFloor = 0.01;
constexpr double kPsiLow = 0.2, kPsiHigh = 1.0;  // bounds of psi, clause 8.1.2

// How the width is held: as computed, or narrowed to single precision.
enum class CrackPrecision { Double, Single };
// How it is judged against 0.2 mm: by its value (in single precision when it is held
// so), or as printed with two decimals.
enum class CrackVerdict { ByValue, AsPrinted };

struct CrackInput {
  double Mk = 0;   // characteristic moment, kN.m per metre
  double As = 0;   // provided tension steel, mm^2 per metre
  double h = 0;    // thickness, mm
  double h0 = 0;   // effective depth, mm
  double c = 0;    // cover of the tension steel, mm
  double deq = 0;  // equivalent bar diameter, mm
  double ftk = 0;  // characteristic tensile strength of the concrete, N/mm2
  double Es = kCrackEs;  // modulus of the steel, N/mm2 (plain HPB235 bars: 2.1 x 10^5)
  // The steel stress taken on as the whole number a sheet prints (rounded half to
  // even), as the tank calculator does.
  bool wholeStress = false;
};

struct CrackWidthResult {
  double Ate = 0;             // effective tension area 0.5 b h, mm^2
  double rhoTeComputed = 0;   // As / Ate before the floor
  double rhoTe = 0;           // after the floor of 0.01
  bool rhoTeRaised = false;   // As / Ate was below 0.01
  double sigmaSk = 0;         // steel stress, N/mm2
  double psi = 0;             // strain non-uniformity, bounded to 0.2 ... 1.0
  bool psiRaised = false;     // 1.1 - 0.65 ftk / rhoTe / sigmaSk was below 0.2
  bool psiLowered = false;    // ... or above 1.0
  double omega = 0;           // maximum crack width, mm (the single value widened when held so;
                              // infinite when it lies beyond the single range)
  // The note "rho_te < 0.01, take 0.01" belongs on the sheet when rho_te is at its floor.
  bool rhoTeAtFloor() const { return rhoTe == kRhoTeFloor; }
};

// False when no width can be computed: no provided steel (As <= 0) or no effective
// depth (h0 == 0) would divide by zero in the steel stress.
bool CrackComputable(const CrackInput& in);

// Steps of 8.1.2:
//   Ate = 0.5 x 1000 x h; rho_te = As / Ate, raised to 0.01;
//   sigma_sk = Mk 10^6 / 0.87 / h0 / As;
//   psi = 1.1 - 0.65 ftk / rho_te / sigma_sk, taken as 0.2 below 0.2 (a zero stress
//         included) and as 1.0 above 1.0;
//   omega = 2.1 psi sigma_sk (1.9 c + 0.08 deq / rho_te) / Es.
// Call only when CrackComputable(in).
CrackWidthResult CrackWidth(const CrackInput& in, CrackPrecision precision);

// omega <= 0.2 mm under the window's rule.
bool CrackWithinLimit(double omega, CrackPrecision precision, CrackVerdict verdict);

}  // namespace qinglan
