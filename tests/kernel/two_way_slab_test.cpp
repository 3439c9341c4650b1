#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/two_way_slab.h"

namespace qinglan {
namespace {

TEST(TwoWaySlab, SnapRatioTakesTheRowOfItsInterval) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // ratio, expected row value (-1: no row)
  const struct { double r, row; } cases[] = {
      {0.5, 0.50},  {0.51, 0.50}, {0.53, 0.50},  {0.5301, 0.55}, {0.55, 0.55}, {0.58, 0.55}, {0.5801, 0.60},
      {0.6, 0.60},  {0.63, 0.60}, {0.65, 0.65},  {0.68, 0.65},   {0.7, 0.70},  {0.73, 0.70}, {0.75, 0.75},
      {0.78, 0.75}, {0.8, 0.80},  {0.83, 0.80},  {0.85, 0.85},   {0.88, 0.85}, {0.8801, 0.90}, {0.9, 0.90},
      {0.93, 0.90}, {0.9301, 1.00}, {0.95, 1.00}, {0.99, 1.00},  {1.0, 1.00},
      // ratios of typed sides
      {2120.0 / 4000, 0.50}, {3720.0 / 4000, 0.90}, {3600.0 / 4000, 0.90}, {3520.0 / 4000, 0.85},
      {3000.0 / 4000, 0.75}, {2000.0 / 4000, 0.50},
      // no row
      {0.4999, -1}, {0.43, -1}, {0, -1}, {-0.75, -1}, {1.0001, -1}, {4.0 / 3, -1}, {inf, -1}, {nan, -1},
  };
  for (const auto& c : cases) {
    const int row = SnapRatioRow(c.r);
    if (c.row < 0) {
      EXPECT_EQ(row, -1) << c.r;
      if (!std::isnan(c.r)) {
        EXPECT_EQ(SnapRatio(c.r), c.r) << "a ratio without a row keeps its value";
      }
    } else {
      ASSERT_GE(row, 0) << c.r;
      EXPECT_DOUBLE_EQ(SlabRatioRow(row), c.row) << c.r;
      EXPECT_DOUBLE_EQ(SnapRatio(c.r), c.row) << c.r;
    }
  }
  EXPECT_TRUE(std::isnan(SnapRatio(nan)));
}

TEST(TwoWaySlab, EveryRatioFromHalfToOneFindsNonZeroCoefficients) {
  const SlabSupport supports[] = {SlabSupport::AllFixed, SlabSupport::LongEdgeHinged, SlabSupport::ShortEdgeHinged,
                                  SlabSupport::AdjacentEdgesHinged};
  for (int i = 0; i <= 5000; ++i) {
    const double r = 0.5 + i * 0.0001;
    for (SlabSupport s : supports) {
      const auto k = TwoWaySlabCoefficients(s, SnapRatio(r));
      ASSERT_TRUE(k.has_value()) << r;
      EXPECT_GT(k->mx, 0);
      EXPECT_GT(k->mx0, 0);
      EXPECT_GT(k->my, 0);
      EXPECT_GT(k->my0, 0);
    }
  }
}

TEST(TwoWaySlab, CoefficientRowsOfTheFourSupports) {
  // mx, mx0, my, my0 as the handbook prints them (x: the short span).
  const struct { SlabSupport s; double ratio, mx, mx0, my, my0; } cases[] = {
      {SlabSupport::AllFixed, 0.50, 0.0400, 0.0829, 0.0038, 0.0570},
      {SlabSupport::AllFixed, 0.75, 0.0296, 0.0701, 0.0130, 0.0565},
      {SlabSupport::AllFixed, 0.90, 0.0221, 0.0588, 0.0165, 0.0541},
      {SlabSupport::AllFixed, 0.95, 0.0198, 0.0550, 0.0172, 0.0528},
      {SlabSupport::AllFixed, 1.00, 0.0176, 0.0513, 0.0176, 0.0513},
      {SlabSupport::LongEdgeHinged, 0.50, 0.0103, 0.0784, 0.0588, 0.1146},
      {SlabSupport::LongEdgeHinged, 0.75, 0.0214, 0.0729, 0.0354, 0.0837},
      {SlabSupport::LongEdgeHinged, 1.00, 0.0231, 0.0600, 0.0180, 0.0550},
      {SlabSupport::ShortEdgeHinged, 0.50, 0.0089, 0.0569, 0.0409, 0.0836},
      {SlabSupport::ShortEdgeHinged, 0.90, 0.0163, 0.0563, 0.0273, 0.0663},
      {SlabSupport::ShortEdgeHinged, 1.00, 0.0180, 0.0550, 0.0231, 0.0600},
      {SlabSupport::AdjacentEdgesHinged, 0.50, 0.0562, 0.1179, 0.0135, 0.0786},
      {SlabSupport::AdjacentEdgesHinged, 0.65, 0.0465, 0.1045, 0.0183, 0.0777},
      {SlabSupport::AdjacentEdgesHinged, 1.00, 0.0240, 0.0677, 0.0249, 0.0677},
  };
  for (const auto& c : cases) {
    const auto k = TwoWaySlabCoefficients(c.s, c.ratio);
    ASSERT_TRUE(k.has_value()) << c.ratio;
    EXPECT_EQ(k->mx, c.mx) << c.ratio;
    EXPECT_EQ(k->mx0, c.mx0) << c.ratio;
    EXPECT_EQ(k->my, c.my) << c.ratio;
    EXPECT_EQ(k->my0, c.my0) << c.ratio;
  }
  // Only row values find a row.
  for (double r : {0.52, 0.43, 1.2, 0.0})
    EXPECT_FALSE(TwoWaySlabCoefficients(SlabSupport::AllFixed, r).has_value()) << r;
}

}  // namespace
}  // namespace qinglan
