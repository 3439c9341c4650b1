// Concrete slab under a concentrated force on a rectangular loaded area a x b (window
// Form13): local compression under the loaded area (GB 50010-2002 7.8.1) and punching
// shear of the slab around it (7.7.1). No reinforcement enters either check.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::slabs {

struct LocalLoadInput {
  double a = 0, b = 0;  // sides of the loaded area, a the longer, mm
  double ho = 0;        // effective depth of the slab, mm
  double grade = 0;     // concrete grade number
  float F = 0;          // kN, single precision
};

struct LocalLoadResult {
  bool gradeFound = false;  // without a row fc, ft and βc are unset: printed as nothing, counted as 0
  double fc = 0, ft = 0, betaC = 0;
  // local compression, formulas 7.8.1-1 and 7.8.1-2
  double Ab = 0, AL = 0, betaL = 0;
  double Nl = 0;   // capacity, N, truncated to a whole number
  float Fn = 0;    // the force in N, single precision
  bool localOk = false;
  // punching shear, formulas 7.7.1-1 and 7.7.1-2
  double ratio = 0;         // a / b
  double betaS = 0;         // after its limits 2 ≤ βs ≤ 4
  bool betaSCapped = false; // a / b > 4: warned
  double Um = 0;            // perimeter at ho/2 from the loaded area, mm
  double eta1 = 0, eta2 = 0, eta = 0;
  double h = 0, betaH = 0;
  double NpExact = 0;  // capacity, N, before it is held in single precision
  float Np = 0;       // capacity, N, single precision
  bool punchOk = false;
};

struct LocalLoadRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// a and b must be positive: they divide βs = a/b and Ab/AL.
LocalLoadRefusal checkLocalLoad(const LocalLoadInput& in);
// Needs an input that checkLocalLoad accepts.
LocalLoadResult computeLocalLoad(const LocalLoadInput& in);
bool isFinite(const LocalLoadResult& r);
// The 76-line calculation sheet.
std::string localLoadSheet(const LocalLoadInput& in, const LocalLoadResult& r);

const FormDef& localLoadForm();
LocalLoadInput readLocalLoad(const Form& f);
void runLocalLoad(Form& f);  // Command1

}  // namespace qinglan::slabs
