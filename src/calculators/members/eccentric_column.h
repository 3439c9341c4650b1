// Rectangular column under eccentric compression (window Form7): symmetric longitudinal
// reinforcement for large and small eccentricity with the slenderness amplification η,
// and the stirrups for shear with axial compression. GB 50010-2002 7.1.4, 7.3.4, 7.3.10,
// 7.5.12 and 7.5.13.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::members {

struct EccentricColumnInput {
  double M = 0, N = 0;  // kN.m, kN
  float V = 0;          // kN, held in single precision
  double b = 0, h = 0;  // mm, h in the plane of bending
  double Lo = 0;        // effective length, mm
  double grade = 0;     // concrete grade number (fcu,k)
  double fy = 0, fyv = 0;
  double s = 0;      // stirrup spacing, mm
  double cover = 0;  // mm
  // The texts as typed, quoted by the sheet.
  std::string gradeText, bText, hText;
};

struct EccentricColumnResult {
  double fc = 0, fck = 0, ft = 0;
  float beta1 = 0;       // held in single precision
  double as = 0, h0 = 0;  // distance of the bars from the face; effective depth
  double chi = 0, xi = 0, xib = 0;
  bool large = false;  // ξ ≤ ξb (clause 7.3.4)
  double zeta1Raw = 0, zeta1 = 0, zeta2Raw = 0, zeta2 = 0, LoOverH = 0;
  double ea = 0, e0 = 0, ei = 0, etaRaw = 0;
  double i = 0, LoOverI = 0;  // radius of gyration and slenderness
  double eta = 0;             // after the slenderness test
  double e = 0;
  bool belowTwoAs = false;  // large eccentricity with x < 2as' (clause 7.3.4)
  double ePrime = 0;        // e' = eta ei - h/2 + as', to the compression steel
  double xiSmall = 0;  // ξ recomputed by formula 7.3.4-8 (small eccentricity)
  double As = 0;       // one side, signed
  double lambdaRaw = 0, lambda = 0;
  double NShear = 0;  // the axial force taken in the shear formula (capped at 0.3 fc A)
  double Asv = 0;     // within one spacing, signed
  // Section limit of clause 7.5.1: factor (0.25 ... 0.2 by h0/b) x beta_c x fc b h0, kN.
  double betaC = 0, sectionFactor = 0, Vlimit = 0;
  bool sectionTooSmall = false;  // V above the limit
};

// Why an input cannot be computed; empty when it can.
struct EccentricColumnRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// The grade must match a row of C15..C80; N, b, h, V, fy and fyv must not be zero.
EccentricColumnRefusal checkEccentricColumn(const EccentricColumnInput& in);
// Needs an input that checkEccentricColumn accepts.
EccentricColumnResult computeEccentricColumn(const EccentricColumnInput& in);
// False when a quantity of the design overflowed or is undefined.
bool isFinite(const EccentricColumnResult& r);
// The 44-line calculation sheet.
std::string eccentricColumnSheet(const EccentricColumnInput& in, const EccentricColumnResult& r);

const FormDef& eccentricColumnForm();
EccentricColumnInput readEccentricColumn(const Form& f);
void runEccentricColumn(Form& f);  // Command1

}  // namespace qinglan::members
