// Water tank (window Form4): a rectangular concrete tank checked per metre of width
// for the reinforcement the designer has chosen.
//   Base slab: a two-way slab fixed on four edges under the water and its own weight,
//   moments by the elastic-plate coefficients of the static-calculation handbook, the
//   midspan moments corrected for a Poisson ratio of 0.2 (GB 50010-2002 4.1.8), the
//   capacity of the four bar layouts against 1.35 times the moments, and the crack
//   width (8.1.2) at the support of the short span.
//   Side wall: a vertical strip fixed at the foot and simply supported at the top under
//   triangular water pressure (qL^2/15), capacity against 1.35 times the moment, and
//   its crack width. The crack widths are reported, not judged.
#pragma once
#include <string>

#include "core/form.h"
#include "kernel/concrete.h"
#include "kernel/crack_width.h"

namespace qinglan::slabs {

// The four bar layouts of the base slab, in the order of the sheet.
enum TankBars { kXTop, kXBottom, kYTop, kYBottom, kTankBarCount };

struct TankInput {
  double barDiameter[kTankBarCount] = {}, barSpacing[kTankBarCount] = {};  // mm
  double Ly = 0;  // long side of the base slab (X direction), mm
  double Lx = 0;  // short side (Y direction), mm
  double t = 0;   // wall thickness, mm
  double Hs = 0;  // depth of water over the base slab, mm
  double h = 0;   // base-slab thickness, mm
  double Hw = 0;  // height of the wall, mm
  double wallDiameter = 0, wallSpacing = 0;  // vertical wall bars, mm
  double C = 0;   // concrete grade number
  std::string slabSteel, wallSteel;  // texts of Combo1 and Combo2
};

struct TankResult {
  double ratio = 0;     // Lx / Ly as the table is entered
  bool hasRow = false;  // the ratio found a row of the coefficient table
  double kxt = 0, kxd = 0, kyt = 0, kyd = 0;
  double q = 0;  // kN/m2
  // Moments, kN.m per metre, each a whole number: supports and midspans, then the
  // midspans for a Poisson ratio of 0.2.
  double Mxt = 0, Mxd = 0, Myt = 0, Myd = 0, Mx = 0, My = 0;
  double As[kTankBarCount] = {};        // mm2 per metre, whole numbers
  double X[kTankBarCount] = {};         // mm, two decimals
  double Mu[kTankBarCount] = {};        // kN.m, whole numbers as printed
  double required[kTankBarCount] = {};  // 1.35 x the design moment, whole numbers
  double h0 = 0, h0w = 0;               // mm
  CrackWidthResult slabCrack, wallCrack;
  double qw = 0, m = 0, Asw = 0, Xw = 0, Muw = 0, requiredW = 0;
  bool fits = true;  // every rounded quantity fits a 16-bit integer, every value finite
};

struct TankRefusal {
  std::string text, title;
  bool blankSlabWidth = false;  // the slab was not computed from a table row
  explicit operator bool() const { return !text.empty(); }
};

// Inputs that cannot be computed (checked before the compute): no concrete row,
// unknown steel, bars without area, no effective depth, negative water.
TankRefusal checkTankInput(const TankInput& in);
// Call only when checkTankInput passed.
TankResult computeTank(const TankInput& in);
// The checks after the compute, in order; the first failing one refuses the input.
TankRefusal checkTankResult(const TankInput& in, const TankResult& r);
// The 76-line calculation sheet.
std::string tankSheet(const TankInput& in, const TankResult& r);

const FormDef& tankForm();
TankInput readTank(const Form& f);
void runTank(Form& f);  // Command1

}  // namespace qinglan::slabs
