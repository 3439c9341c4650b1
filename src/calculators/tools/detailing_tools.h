// Detailing and interpolation tools (window Form9): five small independent tools, each
// in its own frame with its own compute button and no calculation sheet:
//   - longitudinal bars in one layer across a beam (top and bottom) and along a column side;
//   - capacity of the additional transverse reinforcement (extra stirrups and hanger bars)
//     under a concentrated load on a beam, GB 50010-2002 clause 10.2.13;
//   - the level of a beam on a ramp;
//   - straight-line interpolation between two points.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/drawing.h"
#include "core/form.h"

namespace qinglan::tools {

// --- bars in one layer ---------------------------------------------------------------

struct BeamBarsResult {
  double s1 = 0, s2 = 0;  // clear spacing of the top and the bottom layer, mm
  double n1 = 0;          // bars in one top layer
  float n2 = 0;           // bars in one bottom layer (quotient held in single precision)
};
// Top layer: clear spacing 1.5d, at least 30 mm; bottom layer: d, at least 25 mm
// (the clear spacings of beam bars in GB 50010-2002). No value when the count has no meaning: a spacing plus
// bar of zero or less, covers wider than the beam (a negative count), or a count beyond
// the range of the fields.
std::optional<BeamBarsResult> computeBeamBars(double b, double c, double d);

// Bars along one column side at the clear spacing of 50 mm of column bars, the count held
// in single precision; no value on the same conditions as the beam.
std::optional<float> computeColumnBars(double b, double c, double d);

// --- additional transverse reinforcement ---------------------------------------------

struct HangerInput {
  double ns = 0;  // extra stirrups on each side of the load
  double ds = 0;  // stirrup diameter, mm
  double m = 0;   // legs of a stirrup
  double nh = 0;  // hanger bars
  double dh = 0;  // hanger diameter, mm
  double alpha = 0;  // angle of the hangers to the beam axis, degrees
  std::string stirrupGrade, hangerGrade;  // list texts " I", "II", "III"
};

struct HangerResult {
  double fyv = 0, fy = 0;  // N/mm2
  double Asv = 0, Ash = 0;  // mm2
  double F = 0;             // kN
};

// Strength of a grade chosen from the lists: " I" (or "I") 210, "II" 300, "III" 360;
// `otherwise` for any other text.
double GradeStrength(const std::string& grade, double otherwise);
// F = [fyv·Asv + fy·Ash·sin α] / 1000, clause 10.2.13, π = 3.1415926.
HangerResult computeHanger(const HangerInput& in);

// --- ramp beam and interpolation -----------------------------------------------------

// Hx = H1 + (H2 - H1)·X/L in single precision, when H2 > H1, L > 0 and X > 0 and the
// level lies within the range of the field; no value otherwise.
std::optional<float> computeRampLevel(double H1, double H2, double L, double X);

// YC = Y1 + (Y2 - Y1)·(XC - X1)/(X2 - X1) in single precision; no value when X1 = X2 or
// the value lies beyond the range of the field.
std::optional<float> interpolate(double X1, double Y1, double X2, double Y2, double XC);

// --- the window ----------------------------------------------------------------------

const FormDef& detailingToolsForm();
void runBeamBars(Form& f);    // Command3
void runColumnBars(Form& f);  // Command4
void runHanger(Form& f);      // Command1
void runRampLevel(Form& f);   // Command6
void runInterpolation(Form& f);  // Command2

// Sketches of the four illustrated frames.
std::shared_ptr<const Drawing> beamBarsSketch();
std::shared_ptr<const Drawing> columnBarsSketch();
std::shared_ptr<const Drawing> hangerSketch();
std::shared_ptr<const Drawing> rampSketch();

}  // namespace qinglan::tools
