// Out-of-plane stability of a shear-wall limb (window Form21): the design load q on the
// top of the limb must not exceed the critical load Ec t³ / (10 Lo²), with the
// effective height Lo = β h by the support of the limb (a single limb, the flange of a
// T- or I-shaped wall, the web of a T-shaped or of an I-shaped wall).
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::members {

enum class WallLimb { Single, Flange, TeeWeb, IWeb };

// The limb of a list text; false for any other text.
bool FindWallLimb(const std::string& text, WallLimb* limb);

struct WallStabilityInput {
  std::string limbText;  // the list text as shown
  double q = 0;          // kN/m
  double h = 0, t = 0;   // storey height and thickness, mm
  double grade = 0;      // concrete grade number
  double bf = 0, bw = 0;  // flange width, web width, mm
};

struct WallStabilityResult {
  WallLimb limb = WallLimb::Single;
  double Ec = 0;         // N/mm2
  double betaRaw = 0;    // 1 / [1 + (h / k b)²]
  double beta = 1;       // rounded to two decimals, then held at its lower bound
  bool atBound = false;  // the lower bound applied
  double Lo = 0;         // mm
  double qcr = 0;        // kN/m; a whole number for the single limb
  bool ok = false;       // qcr ≥ q
};

struct WallStabilityRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// The grade must match a row of C20..C80, the list one of its four items, h and the
// width of the limb's support must not be zero, and qcr must be finite.
WallStabilityRefusal checkWallStability(const WallStabilityInput& in);
// Needs an input that checkWallStability accepts.
WallStabilityResult computeWallStability(const WallStabilityInput& in);
// The 5-line calculation sheet.
std::string wallStabilitySheet(const WallStabilityInput& in, const WallStabilityResult& r);

const FormDef& wallStabilityForm();
WallStabilityInput readWallStability(const Form& f);
void chooseWallLimb(Form& f);  // Combo1
void runWallStability(Form& f);  // Command1

}  // namespace qinglan::members
