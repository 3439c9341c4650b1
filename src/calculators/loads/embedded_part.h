// Embedded steel plate with straight anchor bars (window Form24) under a moment, a normal
// tension and a shear, GB 50010-2002 clause 10.9.1, formulas (10.9.1-1) and (10.9.1-2):
// the required anchor-bar area is the larger of the two; with the number of bars of the
// chosen diameter and the detailing distances of clause 10.9.6.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::loads {

struct EmbeddedPartInput {
  double M = 0;      // moment on the plate, kN.m
  double N = 0;      // normal tension, kN
  double V = 0;      // shear, kN
  double z = 0;      // distance between the outermost rows of anchor bars, mm
  double d = 0;      // anchor-bar diameter, mm
  double t = 0;      // plate thickness, mm
  double grade = 0;  // concrete grade number fcu,k
  std::string bar;   // "HPB235", "HRB335", "HRB400"
  std::string rows;  // rows of bars in the direction of the shear: "2层", "3层", "4层"
};

struct EmbeddedPartResult {
  double fc = 0, fy = 0;
  double alphaR = 0;         // row coefficient αr
  double alphaB = 0;         // bending deformation coefficient of the plate αb
  double alphaVFormula = 0;  // (4 - 0.08d)·(fc/fy)^0.5
  double alphaV = 0;         // shear coefficient αv, at most 0.7
  // Formula (10.9.1-1): terms rounded to whole mm2, half to even; their sum As1.
  double AsM = 0, AsN = 0, AsV = 0, As1 = 0;
  // Formula (10.9.1-2): the moment term rounded likewise; As2 = AsM2 + AsN.
  double AsM2 = 0, As2 = 0;
  double As = 0;             // the larger of As1 and As2
  double barArea = 0;        // one bar, π = 3.1415926
  double bars = 0;           // 1 + As / barArea
  double a = 0;              // bar centre to plate edge, minimum, mm
  double b = 0;              // spacings b, b1 and edge distances c, c1, minimum, mm
  bool thinPlate = false;    // t/d <= 0.6
};

struct EmbeddedPartRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// Row coefficient by the list text; 0 for a text that is not an item.
double RowCoefficient(const std::string& rows);

EmbeddedPartRefusal checkEmbeddedPart(const EmbeddedPartInput& in);
// t/d <= 0.6: the plate is thin for its bars (a warning; no warning without a diameter).
bool ThinPlate(const EmbeddedPartInput& in);
EmbeddedPartResult computeEmbeddedPart(const EmbeddedPartInput& in);  // after the check passed
// A result that cannot be shown: a quotient out of range, or a rounded term outside the
// 16-bit whole numbers the area fields hold. Empty when the result can be shown.
EmbeddedPartRefusal checkEmbeddedPartResult(const EmbeddedPartResult& r);

const FormDef& embeddedPartForm();
EmbeddedPartInput readEmbeddedPart(const Form& f);
void runEmbeddedPart(Form& f);  // Command1

}  // namespace qinglan::loads
