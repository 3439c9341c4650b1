// Three-storey basement side wall (window Form3): a three-span continuous strip one
// metre wide, hinged at the roof (D), continuous over the two intermediate floors (C, B)
// and fixed at the foundation (A), under at-rest earth pressure, ground water and
// surcharge taken as permanent loads (《全国民用建筑工程设计技术措施》2.6.2), load
// factor 1.2. Fixed-end moments for the water table in one of the three storeys, a
// moment distribution of three rounds, redistributed support moments, the steel at C,
// B and A by GB 50010-2002 7.2.1, the crack width of the bars of each storey by 8.1.2
// and, for a civil air-defence storey, its strength under the equivalent static blast
// load.
#pragma once
#include <string>

#include "calculators/basement/wall_common.h"
#include "core/form.h"
#include "kernel/bending.h"
#include "kernel/concrete.h"
#include "kernel/crack_width.h"

namespace qinglan::basement {

struct ThreeStoreyInput {
  double gamma = 0, gammaBuoyant = 0;  // unit weights of the soil above and below water, kN/m3
  double Ko = 0;                       // coefficient of earth pressure at rest
  double Lo = 0;                       // soil cover above the roof, mm
  double L1 = 0, L2 = 0, L3 = 0;       // storey heights, mm
  double d1 = 0, d2 = 0, d3 = 0;       // wall thicknesses, mm
  double H1 = 0;                       // depth of the design water level below the ground, mm
  double p = 0;                        // surface surcharge, kN/m2
  std::string gradeText;               // concrete grade as typed
  double fy = 0;                       // design strength of the steel, N/mm2
  float k = 0;                         // moment redistribution coefficient, single precision
  bool kFits = true;                   // k lies in the single-precision range
  std::string dia1Text, spacing1Text, dia2Text, spacing2Text, dia3Text, spacing3Text;
  double dia1 = 0, spacing1 = 0, dia2 = 0, spacing2 = 0, spacing3 = 0;  // bars provided, mm
  float dia3 = 0;                      // the storey-3 diameter in single precision
  bool dia3Fits = true;
  bool airDefence = false;             // Option1: a civil air-defence storey
  std::string storeyText;              // the air-defence storey as typed
  double storey = 0;
  double qe = 0;                       // equivalent static blast load, kN/m2
};

// The three rounds of the moment distribution at C and B, each entry as the sheet
// prints it (a positive magnitude; the sheet gives the sign).
struct DistributionRounds {
  double first[4];    // muCD d1, muCB d1 (at C); muBC d2, muBA d2 (at B)
  double carry1[3];   // muBC d2 / 2 (to C), muCB d1 / 2 (to B), muBA d2 / 2 (to A)
  double second[4];   // muBC muBC d2 / 2, muCB muBC d2 / 2; muBC muCB d1 / 2, muBA muCB d1 / 2
  double carry2[3];   // muBC muCB d1 / 4, muCB muBC d2 / 4, muBA muCB d1 / 4
  double third[4];    // muCD muBC muCB d1 / 4, muCB muBC muCB d1 / 4; muBC muCB muBC d2 / 4, muBA muCB muBC d2 / 4
  double carry3[3];   // muBC muCB muBC d2 / 8, muCB muBC muCB d1 / 8, muBA muCB muBC d2 / 8
};

struct ThreeStoreyResult {
  double grade = 0;
  double H2 = 0;                               // submerged height Lo + L1 + L2 + L3 - H1, mm
  int waterCase = 1;                           // the water table in storey 1, 2 or 3
  double q1 = 0, q2 = 0, q3 = 0, q4 = 0;       // surcharge, earth above and below water, water
  double qD = 0, qC = 0, qB = 0, qA = 0;       // pressures at the roof, the floors and the base
  double Mcd = 0, Mcb = 0, Mbc = 0, Mba = 0, Mab = 0;  // fixed-end moments, kN.m
  double i1 = 0, i2 = 0, i3 = 0;               // line stiffnesses
  float muCD = 0, muCB = 0, muBC = 0, muBA = 0;  // distribution factors
  double delta1 = 0, delta2 = 0;               // unbalanced moments at C and B
  DistributionRounds rounds{};
  double sumCD = 0, Mc = 0, sumBC = 0, Mb = 0, sumA = 0, Ma = 0;  // support moments
  double kMc = 0, kMb = 0, kMa = 0;            // after redistribution
  double xiB = 0;
  BendingDesign atC, atB, atA;                 // x at A held in single precision
  double AsProvided1 = 0, AsProvided2 = 0, AsProvided3 = 0;
  double rho1 = 0, rho2 = 0, rho3 = 0;
  StoreyCrack crack1, crack2, crack3;          // storey 3 held in single precision
  // civil air defence
  double fcr = 0, steelFactor = 0, fyr = 0;
  double blastSpan = 0, blastThickness = 0, blastH0 = 0;  // mm
  double Mr = 0, Mr1 = 0, Mr2 = 0, MkUpper = 0, MkLower = 0;
  BendingDesign blastTop, blastBottom;         // x at the bottom held in single precision
  double blastRatioTop = 0, blastRatioBottom = 0;
  double blastAsProvided = 0;
};

// The minimum reinforcement ratio shown for the grade (empty outside C30..C60).
std::string MinimumRatioText(const std::string& gradeText);

// Input checks in the order the compute meets them; the first failing one stops it.
WallRefusal checkThreeStoreyWall(const ThreeStoreyInput& in, const ConcreteDesignValues*& row);
ThreeStoreyResult computeThreeStoreyWall(const ThreeStoreyInput& in, const ConcreteDesignValues& row);
// A section too thin for its moment, or a computed value outside the double range.
WallRefusal checkThreeStoreyWallResult(const ThreeStoreyInput& in, const ThreeStoreyResult& r);
// The 98-line calculation sheet.
std::string threeStoreyWallSheet(const ThreeStoreyInput& in, const ConcreteDesignValues& row,
                                 const ThreeStoreyResult& r);

const FormDef& threeStoreyWallForm();
ThreeStoreyInput readThreeStoreyWall(const Form& f);
void runThreeStoreyWall(Form& f);  // Command1

}  // namespace qinglan::basement
