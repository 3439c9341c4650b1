// Civil air-defence roof slab (window Form16): the bending reinforcement of a
// rectangular two-way slab per metre of width, either from loads or for a given
// moment. From loads the design load combines the dead load with the equivalent static
// blast load (GB 50038-2005 4.10.2-1) or, for an ordinary slab, with the live load by
// the two combinations of GB 50009-2001 3.2.3; the moments come from the elastic-plate
// coefficients of one of four support conditions, are redistributed between supports
// and midspan by mu and corrected for a Poisson ratio of 1/6; each moment is designed
// by GB 50010-2002 7.2.1 with the minimum ratio of GB 50038-2005 4.11.7 (air-defence
// slab, with the adjusted strengths fcr and fyr) or of GB 50010-2002 9.5.1.
#pragma once
#include <string>

#include "core/form.h"
#include "kernel/bending.h"
#include "kernel/material_adjustment.h"
#include "kernel/two_way_slab.h"

namespace qinglan::airdefence {

struct RoofSlabInput {
  bool airDefence = true;  // Option1; Option2 is the ordinary slab
  bool fromLoads = true;   // Combo1: "已知荷载求配筋" or "已知弯矩求配筋"
  std::string modeText, supportText, rebarText;
  double Lx = 0, Ly = 0;  // long and short side, mm
  double h = 0, c = 0;    // thickness and cover, mm
  double grade = 0;
  double g = 0, q = 0;    // dead and live load, kN/m2
  float qe = 0;           // equivalent static blast load, kN/m2 (single)
  double M = 0;           // given moment, kN.m per metre
  float mu = 0;           // redistribution coefficient (single)
  bool singlesFit = true; // qe and mu lie in the single range
};

// The design of one moment: x, As and rho, or no solution.
struct SlabMomentDesign {
  double M = 0;
  bool solved = false;
  double x = 0, As = 0, rho = 0;  // mm, mm2 per metre, per cent
};

struct RoofSlabResult {
  double fd = 0, fyd = 0;  // design strengths: fcr and fyr, or fc and fy
  float h0 = 0;
  double xiB = 0, xiBh0 = 0;
  double rhoMin = 0, AsMin = 0;  // per cent, mm2 per metre
  // from loads
  double q = 0, q1 = 0, q2 = 0;  // design load; the two ordinary combinations
  double ratio = 0;              // Ly / Lx as the table is entered
  bool hasRow = false;
  double kMx = 0, kMx0 = 0, kMy = 0;
  float kMy0 = 0, invMu = 0, muKMy0 = 0;
  double Mx = 0, Mx0 = 0, My = 0, My0 = 0, Mx1 = 0, My1 = 0;
  // the designed moments: Mx1, Mx', My1, My' from loads; M alone for a given moment
  SlabMomentDesign rows[4];
  int rowCount = 0;
};

struct RoofSlabRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// Inputs that cannot be computed, in the order met. `gradeMissing` is set when the
// grade has no row, whose message is the first check's.
RoofSlabRefusal checkRoofSlabInput(const RoofSlabInput& in, MaterialAdjustment& mat, bool& gradeMissing);
RoofSlabResult computeRoofSlab(const RoofSlabInput& in, const MaterialAdjustment& mat);
// A value beyond the double range stops the compute.
RoofSlabRefusal checkRoofSlabResult(const RoofSlabResult& r);
// The first list of checks of the mode (grade, sides, mu, ratio, compression depth).
RoofSlabRefusal firstRoofSlabCheck(const RoofSlabInput& in, const RoofSlabResult& r);
// 75 lines from loads, 76 for a given moment.
std::string roofSlabSheet(const RoofSlabInput& in, const MaterialAdjustment& mat, const RoofSlabResult& r);

SlabSupport SupportOf(const std::string& text);  // the four items of Combo3
const FormDef& roofSlabForm();
RoofSlabInput readRoofSlab(const Form& f);
void runRoofSlab(Form& f);  // Command1

}  // namespace qinglan::airdefence
