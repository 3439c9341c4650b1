// Civil air-defence door-frame wall (window Form11): the tension bars of the wall strip
// beside a blast door, or of the beam above it, under the line force passed on by the
// door leaf (coefficient gamma_b or gamma_a of GB 50038-2005 by door type and the ratio
// of the door's width to its height) and the equivalent static load acting directly on
// the wall, designed with the adjusted strengths fcr and fyr (GB 50010-2002 7.2.1).
#pragma once
#include <string>

#include "core/form.h"
#include "kernel/material_adjustment.h"

namespace qinglan::airdefence {

struct DoorFrameInput {
  double grade = 0;              // concrete grade number
  double c = 0, L = 0, d = 0;    // cover, length and thickness of the wall, mm
  double a = 0, b = 0;           // door width and height, mm
  double qe = 0;                 // equivalent static load, kPa
  std::string checkText, rebarText;  // Combo1, Combo2 as shown
  bool beam = false;             // the beam above the door (gamma_a) instead of the side walls
  bool singleLeaf = false;       // Option1
};

// The load coefficients of one row of the table: gamma_a (beam) and gamma_b (walls).
struct DoorCoefficients {
  double gammaA = 0, gammaB = 0;
};
// The row for the ratio r = a / b; a ratio exactly on the bound between two rows takes
// the row of the smaller ratios (the larger coefficients).
DoorCoefficients DoorLoadCoefficients(double r, bool singleLeaf);

struct DoorFrameResult {
  double h0 = 0;
  double xiB = 0, xiBh0 = 0;
  double r = 0, g = 0;   // a / b and the coefficient taken
  double Pe = 0;         // kN/m
  double M1 = 0, M2 = 0, M = 0;  // rounded to whole kN.m (16-bit integers)
  double fcr = 0, fyr = 0;
  double t = 0;          // 2 M 10^6 / (alpha1 fcr L)
  bool solvable = false;  // h0^2 - t >= 0
  double x = 0;          // whole millimetres
  double As = 0;         // rounded, mm2
  bool overReinforced = false;  // no solution, or x > xi_b h0
};

struct DoorFrameRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

DoorFrameInput readDoorFrame(const Form& f);
// Inputs that leave a material undefined, divide by zero or overflow a rounded whole
// quantity (a grade outside C20..C80 is the window's own first check).
DoorFrameRefusal checkDoorFrame(const DoorFrameInput& in, MaterialAdjustment& mat);
DoorFrameResult computeDoorFrame(const DoorFrameInput& in, const MaterialAdjustment& mat);
// The quantities that are held as 16-bit integers fit, and every value is finite.
DoorFrameRefusal checkDoorFrameResult(const DoorFrameResult& r);
// The 82-line calculation sheet.
std::string doorFrameSheet(const DoorFrameInput& in, const MaterialAdjustment& mat, const DoorFrameResult& r);

const FormDef& doorFrameForm();
void runDoorFrame(Form& f);  // Command1

}  // namespace qinglan::airdefence
