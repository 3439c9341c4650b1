#include "kernel/concrete.h"

namespace qinglan {

namespace {
const ConcreteDesignValues kConcrete[] = {
    {15, 7.2, 10, 0.91, 1.27, 2.2, 1, 0.8, 1, 1.5},
    {20, 9.6, 13.4, 1.1, 1.54, 2.55, 1, 0.8, 1, 1.5},
    {25, 11.9, 16.7, 1.27, 1.78, 2.8, 1, 0.8, 1, 1.5},
    {30, 14.3, 20.1, 1.43, 2.01, 3, 1, 0.8, 1, 1.5},
    {35, 16.7, 23.4, 1.57, 2.2, 3.15, 1, 0.8, 1, 1.5},
    {40, 19.1, 26.8, 1.71, 2.39, 3.25, 1, 0.8, 1, 1.5},
    {45, 21.1, 29.6, 1.8, 2.51, 3.35, 1, 0.8, 1, 1.5},
    {50, 23.1, 32.4, 1.89, 2.64, 3.45, 1, 0.8, 1, 1.5},
    {55, 25.3, 35.5, 1.96, 2.74, 3.55, 0.99, 0.79, 0.9667, 1.5},
    {60, 27.5, 38.5, 2.04, 2.85, 3.6, 0.98, 0.78, 0.9333, 1.4},
    {65, 29.7, 41.5, 2.09, 2.93, 3.65, 0.97, 0.77, 0.9, 1.4},
    {70, 31.8, 44.5, 2.14, 2.99, 3.7, 0.96, 0.76, 0.8667, 1.4},
    {75, 33.8, 47.4, 2.18, 3.05, 3.75, 0.95, 0.75, 0.8333, 1.4},
    {80, 35.9, 50.2, 2.22, 3.11, 3.8, 0.94, 0.74, 0.8, 1.4},
};

const RebarGrade kRebar[] = {
    {"HPB235", 210, 210000, 0.7, 1.5},
    {"HRB335", 300, 200000, 1.0, 1.35},
    {"HRB400", 360, 200000, 1.0, 1.2},
};
}  // namespace

const ConcreteDesignValues* FindConcrete(double grade, int lowest, int highest) {
  for (const auto& row : kConcrete)
    if (grade == row.grade && row.grade >= lowest && row.grade <= highest) return &row;
  return nullptr;
}

const RebarGrade* FindRebar(const std::string& name) {
  for (const auto& r : kRebar)
    if (name == r.name) return &r;
  return nullptr;
}

double BasementBlastSteelFactor(double fy) {
  if (fy == 300) return 1.35;
  if (fy == 360) return 1.2;
  return 0;
}

float BlastSteelFactor(double fy) { return static_cast<float>(BasementBlastSteelFactor(fy)); }

double UltimateStrain(double grade, XiRule rule) {
  if (rule == XiRule::Capped && grade <= 50) return 0.0033;
  return 0.0033 - (grade - 50) * 0.00001;
}

double BalancedDepthRatio(double beta1, double grade, double fy, double Es, XiRule rule) {
  return beta1 / (1 + fy / (Es * UltimateStrain(grade, rule)));
}

double StrengthFactorBetaC(double grade) {
  if (grade <= 50) return 1.0;
  if (grade >= 80) return 0.8;
  return 1.0 - 0.2 * (grade - 50) / 30;
}

double ShearSectionFactor(double hwOverB) {
  if (hwOverB <= 4) return 0.25;
  if (hwOverB >= 6) return 0.2;
  return 0.25 - 0.025 * (hwOverB - 4);
}

}  // namespace qinglan
