// Isolated footing (window Form8): base pressure against the bearing stratum and the
// pressure on a soft underlying stratum, GB 50007-2002 5.2.2 and 5.2.7.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::foundations {

struct FootingInput {
  double Mk = 0, Fk = 0, Vk = 0;  // standard values at the top of the footing
  double h1 = 0, h2 = 0, z = 0;   // mm
  double b = 0, L = 0;            // mm, b in the plane of the moment
  double Es1 = 0, Es2 = 0;        // MPa
  double f1 = 0, f2 = 0;          // kPa
  double Gk = 0;                  // kN
  float gamma = 0;                // kN/m3, held in single precision
  bool gammaFits = true;          // the typed unit weight lies within the single range
};

struct FootingResult {
  double h = 0, F = 0, A = 0, M = 0, pk = 0, e = 0;
  double n = 0, r = 0, W = 0, pkmax = 0, pc = 0, pcz = 0, theta = 0, pz = 0;
  float a = 0;                    // mm from the resultant to the edge of maximum pressure
  bool aFits = true;              // a lies within the single-precision range
  bool smallEccentricity = false; // e <= b/6: formula (5.2.2-2)
  bool resultantOutside = false;  // e >= b/2
  bool bearingOk = false, edgeOk = false, softOk = false;
};

// Why an input cannot be computed; empty when it can.
struct FootingRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// Table 5.2.7: pressure-diffusion angle in degrees for n = Es1/Es2 and r = z/b.
double DiffusionAngle(double n, double r);

FootingRefusal checkFooting(const FootingInput& in);
FootingResult computeFooting(const FootingInput& in);
// The 76-line calculation sheet.
std::string footingSheet(const FootingInput& in, const FootingResult& r);

const FormDef& footingForm();
FootingInput readFooting(const Form& f);
void runFooting(Form& f);  // Command1

}  // namespace qinglan::foundations
