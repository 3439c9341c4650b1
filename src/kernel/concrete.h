// Design values of concrete and reinforcement, GB 50010-2002 Tables 4.1.3-4.1.5 and
// 4.2.3, with the strength factors for blast loading of GB 50038, and the balanced
// relative depth xi_b of formula 7.1.4.
#pragma once
#include <string>

namespace qinglan {

struct ConcreteDesignValues {
  int grade;  // fcu,k: 15, 20, ..., 80
  double fc, fck, ft, ftk;
  double Ec;  // in units of 1e4 N/mm2
  double alpha1, beta1, betaC;
  double gammaD;  // blast strength factor of concrete
};

// The row whose grade equals `grade` exactly and lies in lowest..highest (a window
// holds only the grades it needs); nullptr for any other value (32, 30.5, 85 ...).
const ConcreteDesignValues* FindConcrete(double grade, int lowest = 15, int highest = 80);

struct RebarGrade {
  const char* name;  // "HPB235", "HRB335", "HRB400"
  double fy;         // fy = fy'
  double Es;
  double nu;      // relative bond characteristic
  double gammaD;  // blast strength factor of steel
};

const RebarGrade* FindRebar(const std::string& name);

// Basement windows give the steel by its typed strength: the blast factor is 1.35 for
// fy = 300 and 1.2 for fy = 360; 0 for any other strength (no factor known).
double BasementBlastSteelFactor(double fy);
// The same factor held in single precision (the single-storey wall holds it so).
float BlastSteelFactor(double fy);

// Rule 1: the formula for every grade (eps_cu above 0.0033 below C50).
// Rule 2: eps_cu capped at 0.0033 up to C50.
enum class XiRule { Formula = 1, Capped = 2 };

double UltimateStrain(double grade, XiRule rule);
// xi_b = beta1 / (1 + fy / (Es * eps_cu))
double BalancedDepthRatio(double beta1, double grade, double fy, double Es, XiRule rule);

// Clause 7.5.1: the concrete strength factor beta_c, 1.0 up to C50 and 0.8 at C80,
// linear between.
double StrengthFactorBetaC(double grade);
// Clause 7.5.1: the factor of beta_c fc b h0 that limits the shear of a section by its
// ratio hw/b: 0.25 up to 4, 0.2 from 6, linear between.
double ShearSectionFactor(double hwOverB);

}  // namespace qinglan
