// Civil air-defence side wall (window Form17): an exterior basement wall spanning from
// the base slab to the roof slab, checked at its foot per metre for the crack width of
// the bars provided under the peacetime standard combination (GB 50010-2002 8.1.2) and
// for bending strength under the wartime combination of GB 50038-2005 4.10.2-1 with the
// material strengths raised by the adjustment coefficient gamma_d.
#pragma once
#include <string>

#include "core/form.h"
#include "kernel/crack_width.h"
#include "kernel/material_adjustment.h"

namespace qinglan::airdefence {

enum class WaterLevel { AboveRoof, BetweenSlabs, BelowBase };

struct SideWallInput {
  double Lo = 0, L = 0, c = 0, d = 0;  // soil cover, storey height, cover, thickness, mm
  double gamma = 0;                    // unit weight of soil, kN/m3
  float gamma1 = 0;                    // buoyant unit weight, kN/m3 (single)
  double Lw = 0;                       // design water level above the wall's foot, mm
  double grade = 0;                    // concrete grade number
  double q1 = 0, qr = 0;               // surcharge, equivalent static blast load, kN/m2
  float K = 0, mu = 0;                 // earth pressure at rest, redistribution (single)
  bool singlesFit = true;              // K, mu and gamma1 lie in the single range
  double phi = 0, s = 0;               // bars provided, mm
  std::string waterText, rebarText;    // the two lists as shown
  WaterLevel water = WaterLevel::BetweenSlabs;
  bool hinged = false;                 // Option2: roof slab hinged to the wall
};

struct SideWallResult {
  double qd = 0, qt1 = 0, qt2 = 0, qt3 = 0, qw = 0, qEarth = 0;  // kN/m
  double Md = 0, Mt = 0, Mw = 0, Mr = 0;                          // kN.m per metre
  double Mq = 0, Mk = 0;       // wartime and peacetime combinations
  double M = 0;                // mu Mk, the crack moment
  double As = 0;               // bars provided, mm2 per metre
  float h0 = 0;
  double rho = 0;              // per cent
  CrackWidthResult crack;      // width held in single precision
  bool crackOk = false;
  double fcr = 0;
  float fyr = 0, xiB = 0;
  double x = 0, xi = 0;
  bool withinBalanced = false;  // xi <= xi_b
  double Mu = 0;
  float Mstrength = 0;          // mu Mq in single precision
  double muMq = 0;              // mu Mq in double precision, as the sheet prints it
  bool strengthOk = false;
  bool waterWarning = false;    // hinged, water between the slabs and Lw > L
};

// Why a compute cannot go on; empty when it can.
struct SideWallRefusal {
  std::string text, title;
  bool blankSheet = true;
  explicit operator bool() const { return !text.empty(); }
};

SideWallInput readSideWall(const Form& f);
// Inputs that leave a material or the load case undefined, or a quotient without a
// value; a grade outside C20..C80 is refused as the window's own grade check does.
SideWallRefusal checkSideWall(const SideWallInput& in, MaterialAdjustment& mat);
SideWallResult computeSideWall(const SideWallInput& in, const MaterialAdjustment& mat);
bool isFinite(const SideWallResult& r);
// The 76-line calculation sheet.
std::string sideWallSheet(const SideWallInput& in, const MaterialAdjustment& mat, const SideWallResult& r);
// The checks that run after the sheet is written; the first failing one.
SideWallRefusal finalSideWallCheck(const SideWallInput& in);

const FormDef& sideWallForm();
void runSideWall(Form& f);  // Command1

// Verdict colours of Text18 and Text19.
constexpr Color kVerdictOkFg{0, 0, 255}, kVerdictOkBg{0, 255, 0};
constexpr Color kVerdictFailFg{211, 0, 0}, kVerdictFailBg{255, 255, 128};

}  // namespace qinglan::airdefence
