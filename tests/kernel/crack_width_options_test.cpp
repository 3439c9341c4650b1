#include <gtest/gtest.h>

#include "core/number_text.h"
#include "kernel/crack_width.h"

namespace qinglan {
namespace {

// The tank's slab at its defaults: Mk = 15, As = 785, h = 160, h0 = 135, c = 15,
// deq = 10, ftk = 1.78 (C25), HPB235 bars (Es = 210000).
CrackInput TankSlab() {
  CrackInput in;
  in.Mk = 15;
  in.As = 785;
  in.h = 160;
  in.h0 = 135;
  in.c = 15;
  in.deq = 10;
  in.ftk = 1.78;
  return in;
}

TEST(CrackWidthOptions, WholeStressAndTheModulusOfTheBars) {
  CrackInput in = TankSlab();
  // sigma = 15e6 / (0.87 x 135 x 785) = 162.69289...; by default it stays as computed
  const CrackWidthResult plain = CrackWidth(in, CrackPrecision::Double);
  EXPECT_NEAR(plain.sigmaSk, 162.69289, 1e-5);
  // omega = 2.1 psi sigma (1.9 x 15 + 0.08 x 10 / 0.01) / 200000
  EXPECT_NEAR(plain.omega, 2.1 * plain.psi * plain.sigmaSk * 108.5 / 200000, 1e-12);

  in.wholeStress = true;
  in.Es = 210000;
  const CrackWidthResult r = CrackWidth(in, CrackPrecision::Double);
  EXPECT_EQ(r.sigmaSk, 163);
  // psi = 1.1 - 0.65 x 1.78 / 0.01 / 163 = 0.390184...
  EXPECT_EQ(FormatFixed(r.psi, 4), "0.3902");
  // omega = 2.1 x 0.390184 x 163 x 108.5 / 210000 = 0.06901
  EXPECT_NEAR(r.omega, 2.1 * (1.1 - 0.65 * 1.78 / 0.01 / 163) * 163 * 108.5 / 210000, 1e-12);
  EXPECT_EQ(FormatFixed(r.omega, 3), "0.069");
}

}  // namespace
}  // namespace qinglan
