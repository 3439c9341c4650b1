#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "kernel/bending.h"
#include "kernel/crack_width.h"

namespace qinglan {
namespace {

CrackInput wall(double Mk, double As) {
  // 350 mm wall, h0 = 300, cover 50, bars of 16, C30 (ftk = 2.01)
  CrackInput in;
  in.Mk = Mk;
  in.As = As;
  in.h = 350;
  in.h0 = 300;
  in.c = 50;
  in.deq = 16;
  in.ftk = 2.01;
  return in;
}

const double kAs16at100 = 2010.6176;

TEST(CrackWidth, StepsTable) {
  const struct {
    double Mk, As;
    const char *rhoTe4, *rhoTe2, *sigma0, *psi4, *omega4;
    bool raised, psiRaised, psiLowered, ok;
  } cases[] = {
      // rho_te = 2010.6176/175000 = 0.011489; sigma = 40e6/0.87/300/2010.6176 = 76.22;
      // psi = 1.1 - 0.65 x 2.01 / 0.011489 / 76.22 = -0.392, taken as 0.2 (clause 8.1.2);
      // omega = 2.1 x 0.2 x 76.22 x (95 + 0.08 x 16 / 0.011489) / 2e5 = 0.0330
      {40, kAs16at100, "0.0115", "0.01", "76", "0.2000", "0.0330", false, true, false, true},
      // sigma = 228.67, psi = 0.6027, omega = 2.1 x 0.6027 x 228.67 x (95 + 0.08 x 16 / 0.011489) / 2e5 = 0.2987
      {120, kAs16at100, "0.0115", "0.01", "229", "0.6027", "0.2987", false, false, false, false},
      // As = 1000: rho_te = 0.005714 raised to 0.01; sigma = 229.89, psi = 0.5317, omega = 0.2862
      {60, 1000, "0.0057", "0.01", "230", "0.5317", "0.2862", true, false, false, false},
      // sigma = 1905.6, psi = 1.0403 taken as 1.0: omega = 2.1 x 1905.6 x 206.41 / 2e5 = 4.1300
      {1000, kAs16at100, "0.0115", "0.01", "1,906", "1.0000", "4.1300", false, false, true, false},
      // no moment: no steel stress, psi at its lower bound 0.2, no crack
      {0, kAs16at100, "0.0115", "0.01", "0", "0.2000", "0.0000", false, true, false, true},
  };
  for (const auto& c : cases) {
    const CrackInput in = wall(c.Mk, c.As);
    ASSERT_TRUE(CrackComputable(in));
    const CrackWidthResult r = CrackWidth(in, CrackPrecision::Single);
    EXPECT_EQ(r.Ate, 175000);
    EXPECT_EQ(FormatFixed(r.rhoTeComputed, 4), c.rhoTe4) << c.Mk;
    EXPECT_EQ(FormatFixed(r.rhoTe, 2), c.rhoTe2) << c.Mk;
    EXPECT_EQ(r.rhoTeRaised, c.raised) << c.Mk;
    EXPECT_EQ(r.rhoTeAtFloor(), c.raised) << c.Mk;
    EXPECT_EQ(FormatFixed(r.sigmaSk, 0), c.sigma0) << c.Mk;
    EXPECT_EQ(FormatFixed(r.psi, 4), c.psi4) << c.Mk;
    EXPECT_EQ(r.psiRaised, c.psiRaised) << c.Mk;
    EXPECT_EQ(r.psiLowered, c.psiLowered) << c.Mk;
    EXPECT_EQ(FormatFixed(ToSingle(r.omega), 4), c.omega4) << c.Mk;
    EXPECT_EQ(CrackWithinLimit(r.omega, CrackPrecision::Single, CrackVerdict::ByValue), c.ok) << c.Mk;
  }
}

TEST(CrackWidth, RaisedRhoTeEntersTheWidth) {
  // With rho_te raised, 0.08 deq / rho_te = 0.08 x 16 / 0.01 = 128 (not 224 from 0.005714).
  const CrackWidthResult r = CrackWidth(wall(60, 1000), CrackPrecision::Double);
  const double sigma = 60e6 / 0.87 / 300 / 1000;
  const double psi = 1.1 - 0.65 * 2.01 / 0.01 / sigma;
  EXPECT_DOUBLE_EQ(r.omega, 2.1 * psi * sigma * (1.9 * 50 + 128) / 200000);
}

TEST(CrackWidth, SinglePrecisionHoldsTheWidthAtExactlyTheLimit) {
  // Mk = 98.273525 gives omega = 0.2000000001255 in double, which narrows to the single
  // value nearest 0.2: satisfied when held in single precision, not when held in double.
  const CrackInput in = wall(98.273525, kAs16at100);
  const CrackWidthResult s = CrackWidth(in, CrackPrecision::Single);
  const CrackWidthResult d = CrackWidth(in, CrackPrecision::Double);
  EXPECT_GT(d.omega, 0.2);
  EXPECT_LT(d.omega, 0.2000000002);
  EXPECT_EQ(ToSingle(s.omega), 0.2f);
  EXPECT_EQ(s.omega, static_cast<double>(0.2f));
  EXPECT_TRUE(CrackWithinLimit(s.omega, CrackPrecision::Single, CrackVerdict::ByValue));
  EXPECT_FALSE(CrackWithinLimit(d.omega, CrackPrecision::Double, CrackVerdict::ByValue));
  EXPECT_EQ(FormatFixed(ToSingle(s.omega), 4), "0.2000");
}

TEST(CrackWidth, VerdictRules) {
  const struct {
    double omega;
    CrackPrecision p;
    CrackVerdict v;
    bool ok;
  } cases[] = {
      {0.2, CrackPrecision::Double, CrackVerdict::ByValue, true},
      {0.2000001, CrackPrecision::Double, CrackVerdict::ByValue, false},
      {0.2000001, CrackPrecision::Single, CrackVerdict::ByValue, false},  // beyond half an ulp of 0.2f
      {static_cast<double>(0.2f), CrackPrecision::Single, CrackVerdict::ByValue, true},
      {0.204, CrackPrecision::Double, CrackVerdict::AsPrinted, true},    // printed 0.20
      {0.2049999, CrackPrecision::Double, CrackVerdict::AsPrinted, true},
      {0.205, CrackPrecision::Double, CrackVerdict::AsPrinted, false},   // printed 0.21
      {0.204, CrackPrecision::Double, CrackVerdict::ByValue, false},
      {0.13, CrackPrecision::Double, CrackVerdict::AsPrinted, true},
      {0.82, CrackPrecision::Double, CrackVerdict::AsPrinted, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CrackWithinLimit(c.omega, c.p, c.v), c.ok) << c.omega << " " << static_cast<int>(c.p) << " "
                                                         << static_cast<int>(c.v);
}

TEST(CrackWidth, RhoTeExactlyAtTheFloorPrintsTheNote) {
  // As = 1750 on a 350 wall: rho_te = 0.01 exactly, not raised but at the floor.
  const CrackWidthResult r = CrackWidth(wall(100, 1750), CrackPrecision::Single);
  EXPECT_FALSE(r.rhoTeRaised);
  EXPECT_TRUE(r.rhoTeAtFloor());
}

TEST(CrackWidth, WidthBeyondTheSingleRangeIsInfinite) {
  // Bars of 16 at 1e300 mm: a vanishing steel area and a huge steel stress.
  CrackInput in = wall(40, ProvidedSteel(16, 1e300));
  const CrackWidthResult d = CrackWidth(in, CrackPrecision::Double);
  const CrackWidthResult s = CrackWidth(in, CrackPrecision::Single);
  EXPECT_TRUE(std::isfinite(d.omega));
  EXPECT_GT(d.omega, 3.5e38);
  EXPECT_TRUE(std::isinf(s.omega));
}

TEST(CrackWidth, NothingToComputeWithoutSteelOrDepth) {
  EXPECT_FALSE(CrackComputable(wall(40, 0)));
  CrackInput in = wall(40, kAs16at100);
  in.h0 = 0;
  EXPECT_FALSE(CrackComputable(in));
  EXPECT_TRUE(CrackComputable(wall(0, kAs16at100)));
}

TEST(CrackWidth, TakesTheGivenSteelModulus) {
  // Plain bars (Es = 2.1e5): the width scales with 1/Es; the default stays 2e5.
  CrackInput in = wall(120, kAs16at100);
  EXPECT_EQ(in.Es, 200000);
  const double omega2e5 = CrackWidth(in, CrackPrecision::Double).omega;
  in.Es = 210000;
  EXPECT_DOUBLE_EQ(CrackWidth(in, CrackPrecision::Double).omega, omega2e5 * 200000 / 210000);
}

}  // namespace
}  // namespace qinglan
