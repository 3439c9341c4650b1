// Single-storey basement side wall (window Form1): a one-way strip one metre wide,
// fixed at the foundation and simply supported at the roof, under at-rest earth
// pressure, ground water and surcharge taken as permanent loads (《全国民用建筑工程设计
// 技术措施》2.6.2); support moment with redistribution, vertical steel by GB 50010-2002
// 7.2.1, crack width of the bars provided by 8.1.2, and for a civil air-defence
// basement the strength under the equivalent static blast load.
#pragma once
#include <string>

#include "calculators/basement/wall_common.h"
#include "core/form.h"
#include "kernel/bending.h"
#include "kernel/concrete.h"
#include "kernel/crack_width.h"

namespace qinglan::basement {

struct WallInput {
  double gamma = 0, gammaBuoyant = 0;  // unit weights of the soil above and below water, kN/m3
  double K = 0;                        // coefficient of earth pressure at rest
  double H1 = 0, H2 = 0, H3 = 0, H4 = 0;  // elevations, m
  double d = 0, c = 0, q = 0;          // wall thickness and cover, mm; surcharge, kN/m2
  std::string gradeText;               // concrete grade as typed
  float grade = 0;                     // the grade number in single precision
  double fy = 0;                       // design strength of the steel, N/mm2
  float k = 0;                         // moment redistribution coefficient, single precision
  bool kFits = true;                   // k lies in the single-precision range
  double qe = 0;                       // equivalent static blast load, kN/m2
  std::string diameterText, spacingText;
  double diameter = 0, spacing = 0;    // bars provided, mm
  bool waterBelowRoof = false;         // Option3: design water level below the roof
  bool airDefence = false;             // Option2: civil air-defence basement
};

struct WallResult {
  double h1 = 0, h2 = 0, h3 = 0;  // depths between the elevations, mm
  double Lo = 0, L = 0;           // span, mm and m
  double h0 = 0;
  double q1 = 0, q2 = 0, q3 = 0, q4 = 0;  // surcharge, earth above and below water, water, kN/m2
  double m1 = 0, m2 = 0, m3 = 0, m4 = 0;  // support moments of the four loads, kN.m
  double M = 0;                   // design moment k x 1.35 x sum
  double xiB = 0, xiBh0 = 0;
  BendingDesign bending;
  double Mk = 0;                  // characteristic moment k x sum
  double AsProvided = 0, rho = 0;
  CrackWidthResult crack;
  bool crackOk = false;
  // civil air defence
  double fcr = 0, fyr = 0, Mr = 0, Mt = 0;
  float steelFactor = 0;
  BendingDesign blast;            // with 0.8 Mt, alpha1 = 1, fcr and fyr
};

// Input checks in the order the compute meets them; the first failing one stops it.
WallRefusal checkBasementWall(const WallInput& in, const ConcreteDesignValues*& row);
WallResult computeBasementWall(const WallInput& in, const ConcreteDesignValues& row);
// A computed value outside the double range (huge typed numbers) stops the compute.
WallRefusal checkBasementWallResult(const WallInput& in, const WallResult& r);
// The 76-line calculation sheet.
std::string basementWallSheet(const WallInput& in, const ConcreteDesignValues& row, const WallResult& r);

const FormDef& basementWallForm();
WallInput readBasementWall(const Form& f);
void runBasementWall(Form& f);  // Command1

// Verdict colours of Text21.
constexpr Color kWallCrackOk{20, 0, 0};
constexpr Color kWallCrackFail{211, 0, 0};

}  // namespace qinglan::basement
