#include <gtest/gtest.h>

#include "kernel/concrete.h"

namespace qinglan {
namespace {

TEST(Concrete, BalancedDepthTakesTheUltimateStrainAtMostPointZeroZeroThreeThree) {
  // Clause 7.1.2: eps_cu = 0.0033 - (fcu,k - 50) x 1e-5, not above 0.0033.
  const struct { double grade, beta1, fy, capped, formula; } cases[] = {
      {30, 0.8, 300, 0.8 / (1 + 300 / 660.0), 0.8 / (1 + 300 / 700.0)},  // 0.5500 (0.5600 uncapped)
      {50, 0.8, 360, 0.8 / (1 + 360 / 660.0), 0.8 / (1 + 360 / 660.0)},
      {60, 0.78, 300, 0.78 / (1 + 300 / 640.0), 0.78 / (1 + 300 / 640.0)},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(BalancedDepthRatio(c.beta1, c.grade, c.fy, 2e5, XiRule::Capped), c.capped) << c.grade;
    EXPECT_DOUBLE_EQ(BalancedDepthRatio(c.beta1, c.grade, c.fy, 2e5, XiRule::Formula), c.formula) << c.grade;
  }
}

TEST(Concrete, ShearSectionLimitFactors) {
  // Clause 7.5.1: beta_c 1.0 up to C50, 0.8 at C80, linear between.
  const struct { double grade, betaC; } grades[] = {{15, 1}, {50, 1}, {55, 1 - 0.2 / 6}, {65, 0.9}, {80, 0.8}};
  for (const auto& g : grades) EXPECT_DOUBLE_EQ(StrengthFactorBetaC(g.grade), g.betaC) << g.grade;
  // 0.25 for hw/b up to 4, 0.2 from 6, linear between.
  const struct { double ratio, factor; } ratios[] = {{0.5, 0.25}, {4, 0.25}, {5, 0.225}, {5.5, 0.2125}, {6, 0.2}, {9, 0.2}};
  for (const auto& r : ratios) EXPECT_DOUBLE_EQ(ShearSectionFactor(r.ratio), r.factor) << r.ratio;
}

}  // namespace
}  // namespace qinglan
