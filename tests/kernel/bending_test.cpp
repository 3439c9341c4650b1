#include <gtest/gtest.h>

#include "core/number_text.h"
#include "kernel/bending.h"

namespace qinglan {
namespace {

TEST(Bending, EffectiveDepthTakesFiftyOrTheGivenCover) {
  EXPECT_EQ(EffectiveDepth(350), 300);
  EXPECT_EQ(EffectiveDepth(300, 35), 265);
  EXPECT_EQ(EffectiveDepth(50), 0);
}

TEST(Bending, DesignTable) {
  // M kN.m, h0 mm, alpha1, fc, fy; expected D, x and As (as printed), too thin.
  const struct {
    double M, h0, alpha1, fc, fy;
    double D;
    const char *x2, *As2, *As0;
    bool thin;
  } cases[] = {
      // 62500 - 2*50e6/14.3/1000 = 55506.993006993; x = 250 - sqrt(D) = 14.4008; As = 14300 x / 300
      {50, 250, 1, 14.3, 300, 55506.993006993, "14.40", "686.44", "686", false},
      {0, 250, 1, 14.3, 300, 62500, "0.00", "0.00", "0", false},
      // the default basement wall: M = 38.3625005716458 (k = 0.8 in single precision)
      {38.3625005716458, 300, 1, 14.3, 300, 84634.6153046649, "9.08", "432.80", "433", false},
      // h = 120 (h0 = 70), 200 kN.m: 4900 - 27972.03 < 0, the section is too thin
      {200, 70, 1, 14.3, 300, -23072.027972028, "0.00", "0.00", "0", true},
      // C60: alpha1 = 0.98, fc = 27.5: D = 90000 - 2e8/0.98/27.5/1000 = 82578.8497217069
      {100, 300, 0.98, 27.5, 360, 82578.8497217069, "12.63", "945.84", "946", false},
  };
  for (const auto& c : cases) {
    const BendingDesign r = DesignBending(c.M, c.h0, c.alpha1, c.fc, c.fy);
    EXPECT_NEAR(r.D, c.D, 1e-7) << c.M;
    EXPECT_EQ(FormatFixed(r.x, 2), c.x2) << c.M;
    EXPECT_EQ(FormatFixed(r.As, 2), c.As2) << c.M;
    EXPECT_EQ(FormatFixed(r.As, 0), c.As0) << c.M;
    EXPECT_EQ(r.tooThin, c.thin) << c.M;
    if (c.thin) {
      EXPECT_EQ(r.x, 0);
      EXPECT_EQ(r.As, 0);
    }
  }
}

TEST(Bending, ProvidedSteelTakesPiAsFiveDigits) {
  // 16^2 x 3.14159 x 1000 / 4 / 100 = 2010.6176
  EXPECT_EQ(FormatGeneral(ProvidedSteel(16, 100)), "2010.6176");
  EXPECT_EQ(FormatFixed(ProvidedRatio(ProvidedSteel(16, 100), 300), 2), "0.67");
  // 12 at 200: 144 x 3.14159 x 250 / 200 = 565.4862
  EXPECT_EQ(FormatGeneral(ProvidedSteel(12, 200)), "565.4862");
  EXPECT_NE(ProvidedSteel(16, 100), 16 * 16 * 3.14159265358979 * 1000 / 4 / 100);
}

TEST(Bending, CompressionZoneOfAnyWidth) {
  // Published worked example: b = 250, h = 600, as = 40 (h0 = 560), C30 (fc = 14.3), fy = 360,
  // M = 39.55 kN.m: D = 2 x 39.55e6 / (14.3 x 250) = 22125.874, x = 560 - sqrt(313600 - D) = 20.117,
  // As = 14.3 x 250 x 20.117 / 360 = 199.77, about 199.8 mm2.
  const CompressionZone z = SolveCompressionZone(39.55e6, 560, 1, 14.3, 250, false);
  EXPECT_TRUE(z.solvable);
  EXPECT_NEAR(z.D, 22125.874125874, 1e-6);
  EXPECT_EQ(FormatFixed(z.x, 3), "20.117");
  EXPECT_EQ(FormatFixed(TensionSteel(1, 14.3, 250, z.x, 360), 1), "199.8");

  // h0^2 equal to D (h0 = 100, D = 2 x 48e6 / (1 x 9.6 x 1000) = 10000): a root only when
  // the zero root counts, and then x = h0.
  const CompressionZone strict = SolveCompressionZone(48e6, 100, 1, 9.6, 1000, false);
  EXPECT_FALSE(strict.solvable);
  EXPECT_EQ(strict.x, 0);
  const CompressionZone closed = SolveCompressionZone(48e6, 100, 1, 9.6, 1000, true);
  EXPECT_TRUE(closed.solvable);
  EXPECT_EQ(closed.x, 100);
  // A negative remainder has no root either way.
  EXPECT_FALSE(SolveCompressionZone(49e6, 100, 1, 9.6, 1000, true).solvable);
}

TEST(Bending, BalancedDepthRelation) {
  EXPECT_TRUE(WithinBalancedDepth(9.08, 168));
  EXPECT_TRUE(WithinBalancedDepth(168, 168));
  EXPECT_FALSE(WithinBalancedDepth(168.0001, 168));
}

}  // namespace
}  // namespace qinglan
