// Two-storey basement side wall (window Form2): a two-span continuous strip one metre
// wide, hinged at the roof (C), continuous over the intermediate floor (B) and fixed at
// the foundation (A), under at-rest earth pressure, ground water and surcharge taken as
// permanent loads (《全国民用建筑工程设计技术措施》2.6.2). Fixed-end moments, one cycle
// of moment distribution at B, redistributed support moments, vertical steel of each
// storey by GB 50010-2002 7.2.1, crack width of the bars provided by 8.1.2 and, for a
// civil air-defence storey, the strength under the equivalent static blast load.
#pragma once
#include <string>

#include "calculators/basement/wall_common.h"
#include "core/form.h"
#include "kernel/bending.h"
#include "kernel/concrete.h"
#include "kernel/crack_width.h"

namespace qinglan::basement {

// Where the design water level lies: in the first or the second basement storey.
enum class WaterStorey { First, Second, Unknown };

struct TwoStoreyInput {
  double gamma = 0, gammaBuoyant = 0;  // unit weights of the soil above and below water, kN/m3
  double Ko = 0;                       // coefficient of earth pressure at rest
  double H1 = 0, H2 = 0, H3 = 0, H4 = 0, H5 = 0;  // ground level and depths below it, m
  std::string waterLevelText;          // the depth of the water level as typed (H3 or H4)
  double d1 = 0, d2 = 0;               // wall thickness of the first and second storey, mm
  double C = 0;                        // cover, mm
  double p = 0;                        // surface surcharge, kN/m2
  double grade = 0;                    // concrete grade number
  double fy = 0;                       // design strength of the steel, N/mm2
  float k = 0;                         // moment redistribution coefficient, single precision
  bool kFits = true;                   // k lies in the single-precision range
  std::string dia1Text, spacing1Text, dia2Text, spacing2Text;
  double dia1 = 0, spacing1 = 0, dia2 = 0, spacing2 = 0;  // bars provided per storey, mm
  WaterStorey water = WaterStorey::First;
  bool airDefence = false;             // Option1: a civil air-defence storey
  std::string storeyText;              // the air-defence storey as typed
  double storey = 0;
  double qe = 0;                       // equivalent static blast load, kN/m2
};

struct TwoStoreyResult {
  double h1 = 0, h2 = 0, h3 = 0, h4 = 0;  // soil above the roof and the depth differences, m
  double L1 = 0, L2 = 0;                  // spans of the first and second storey, m
  double h01 = 0;
  float h02 = 0;
  double q1 = 0, q2 = 0, q3 = 0, q4 = 0;  // surcharge, earth above and below water, water, kN/m2
  double qC = 0, qB = 0, qA = 0;          // pressures at the roof, the floor and the foundation
  double Mbc = 0, Mba = 0, Mab = 0;       // fixed-end moments with the load factor 1.35, kN.m
  double i1 = 0, i2 = 0, mu1 = 0;         // line stiffnesses and distribution factors
  float mu2 = 0;
  double U = 0;                           // unbalanced moment at B
  double MB = 0, MBba = 0, MA = 0;        // support moments after distribution
  double mb = 0, ma = 0;                  // after redistribution
  double xiB = 0;
  BendingDesign storey1, storey2;         // at B with d1, at A with d2
  double Mk1 = 0, Mk2 = 0;                // characteristic moments
  double AsProvided1 = 0;
  float AsProvided2 = 0;
  double rho1 = 0, rho2 = 0;
  StoreyCrack crack1, crack2;
  // civil air defence
  double fcr = 0, fyr = 0;
  float steelFactor = 0;
  double h0r = 0, Mr = 0, Mr1 = 0, Mr2 = 0;
  BendingDesign blast;
  float Asr = 0;
  double blastRatio = 0;
  // The air-defence storey's span (m) and provided steel.
  double blastSpan = 0, blastAsProvided = 0;
};

// Input checks in the order the compute meets them; the first failing one stops it.
WallRefusal checkTwoStoreyWall(const TwoStoreyInput& in, const ConcreteDesignValues*& row);
TwoStoreyResult computeTwoStoreyWall(const TwoStoreyInput& in, const ConcreteDesignValues& row);
// A section too thin for its moment, or a computed value outside the double range.
WallRefusal checkTwoStoreyWallResult(const TwoStoreyInput& in, const TwoStoreyResult& r);
// The 96-line calculation sheet.
std::string twoStoreyWallSheet(const TwoStoreyInput& in, const ConcreteDesignValues& row, const TwoStoreyResult& r);

const FormDef& twoStoreyWallForm();
TwoStoreyInput readTwoStoreyWall(const Form& f);
void runTwoStoreyWall(Form& f);  // Command1

}  // namespace qinglan::basement
