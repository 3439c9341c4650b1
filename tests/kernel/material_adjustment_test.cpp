#include <gtest/gtest.h>

#include "core/number_text.h"
#include "kernel/material_adjustment.h"

namespace qinglan {
namespace {

TEST(MaterialAdjustment, ConcreteRowsAndBlastFactors) {
  const struct {
    double grade;
    double fc, ft, ftk, alpha1, beta1, gammaD;
    const char* fcr;  // gamma_d x fc as printed by FormatGeneral
  } cases[] = {
      {20, 9.6, 1.1, 1.54, 1, 0.8, 1.5, "14.4"},
      {30, 14.3, 1.43, 2.01, 1, 0.8, 1.5, "21.45"},
      {55, 25.3, 1.96, 2.74, 0.99, 0.79, 1.5, "37.95"},
      {60, 27.5, 2.04, 2.85, 0.98, 0.78, 1.4, "38.5"},
      {80, 35.9, 2.22, 3.11, 0.94, 0.74, 1.4, "50.26"},
  };
  for (const auto& c : cases) {
    MaterialAdjustment m{};
    ASSERT_TRUE(FindMaterialAdjustment(c.grade, "HRB335", m)) << c.grade;
    EXPECT_EQ(m.concrete->fc, c.fc) << c.grade;
    EXPECT_EQ(m.concrete->ft, c.ft) << c.grade;
    EXPECT_EQ(m.concrete->ftk, c.ftk) << c.grade;
    EXPECT_EQ(m.concrete->alpha1, c.alpha1) << c.grade;
    EXPECT_EQ(m.concrete->beta1, c.beta1) << c.grade;
    EXPECT_EQ(m.gammaDConcrete(), c.gammaD) << c.grade;
    EXPECT_EQ(FormatGeneral(m.fcr()), c.fcr) << c.grade;
  }
}

TEST(MaterialAdjustment, SteelRowsWithSingleAndDoubleFyr) {
  const struct {
    const char* name;
    double fy, gammaD;
    float Es, fyr;
    const char* fyrDouble;
  } cases[] = {
      {"HPB235", 210, 1.5, 210000.0f, 315.0f, "315"},
      {"HRB335", 300, 1.35, 200000.0f, 405.0f, "405"},
      {"HRB400", 360, 1.2, 200000.0f, 432.0f, "432"},
  };
  for (const auto& c : cases) {
    MaterialAdjustment m{};
    ASSERT_TRUE(FindMaterialAdjustment(30, c.name, m)) << c.name;
    EXPECT_EQ(m.rebar->fy, c.fy) << c.name;
    EXPECT_EQ(m.gammaDSteel(), c.gammaD) << c.name;
    EXPECT_EQ(m.gammaDSteelSingle(), static_cast<float>(c.gammaD)) << c.name;
    EXPECT_EQ(m.Es(), c.Es) << c.name;
    EXPECT_EQ(m.fyr(), c.fyr) << c.name;
    EXPECT_EQ(FormatGeneral(m.fyrDouble()), c.fyrDouble) << c.name;
  }
}

TEST(MaterialAdjustment, OnlyTheThirteenGradesAndTheThreeNames) {
  MaterialAdjustment m{};
  for (double grade : {15.0, 17.0, 32.0, 30.5, 85.0, 0.0, -30.0, 1e300})
    EXPECT_FALSE(FindMaterialAdjustment(grade, "HRB335", m)) << grade;
  for (const char* name : {"", "HRB500", "hrb335", "HRB335 "})
    EXPECT_FALSE(FindMaterialAdjustment(30, name, m)) << name;
  int found = 0;
  for (int grade = 0; grade <= 100; ++grade)
    if (FindAirDefenceConcrete(grade)) ++found;
  EXPECT_EQ(found, 13);
  // A failed look-up leaves the record as it was.
  ASSERT_TRUE(FindMaterialAdjustment(40, "HRB400", m));
  EXPECT_FALSE(FindMaterialAdjustment(42, "HRB335", m));
  EXPECT_EQ(m.concrete->grade, 40);
  EXPECT_EQ(m.rebar->fy, 360);
}

}  // namespace
}  // namespace qinglan
