// Wind load on the main structure at one height (window Form6), GB 50009-2001:
// wk = βz·μz·μs·ωo (7.1.1-1), μz from Table 7.2.1, and the along-wind vibration
// coefficient βz = 1 + ξ·ν·ψz/μz (7.4.2) unless clause 7.4.1 exempts the building.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::loads {

// Terrain-roughness categories A (sea, lake shores) to D (dense city with tall buildings).
enum class Terrain { A = 0, B = 1, C = 2, D = 3 };

struct WindLoadInput {
  double w0 = 0;   // basic wind pressure ωo, kN/m2
  double mus = 0;  // shape coefficient μs
  double H = 0;    // total height of the structure, m
  double B = 0;    // total width of the structure, m
  double z = 0;    // height of the point considered, m
  std::string terrain;      // the category as typed: "A" .. "D"
  bool frame = true;        // frame / frame-shear wall (E.2.1.3), else shear wall (E.2.1.4)
};

struct WindLoadResult {
  Terrain terrain = Terrain::A;
  double muz = 0;            // wind-pressure height coefficient
  double T1 = 0;             // fundamental period, s
  double w0T1sq = 0;         // ωo·T1²
  double x = 0;              // ωo·T1² corrected for the terrain, the argument of Table 7.4.3
  double xi = 0;             // pulsation amplification factor
  double HB = 0, zH = 0;     // H/B and z/H
  float nu = 0;              // pulsation influence factor, held in single precision
  double psi = 0;            // first-mode shape coefficient
  bool exempt = false;       // clause 7.4.1: H <= 30 m and H/B <= 1.5
  bool aboveTop = false;     // z > H: the height warning
  double betaz = 1;
  double wk = 0;             // standard value of the wind load, kN/m2
};

struct WindLoadRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// "A" .. "D" exactly; false for any other text (empty, lower case, several letters).
bool ParseTerrain(const std::string& text, Terrain* out);

// Table 7.2.1: the row 5 m up to 5 m, the row 400 m from 400 m, linear between two rows
// and rounded to two decimals as printed.
double HeightCoefficient(Terrain t, double z);
// The factor by which ωo·T1² is corrected for the terrain before Table 7.4.3.
double TerrainFactor(Terrain t);
// Table 7.4.3 (concrete and masonry), linear in (xi, xi+1]; 0 outside (0.01, 30].
double PulsationAmplification(double x);
// Table 7.4.4-3 by the H/B band and the smallest tabulated height not below H; 0 beyond
// H/B = 8 or H = 350 m.
float PulsationInfluence(double HB, double H, Terrain t);
// Table F.1.2, linear in (ri, ri+1]; 0 outside (0.1, 1].
double ModeShape(double r);

WindLoadRefusal checkWindLoad(const WindLoadInput& in);
WindLoadResult computeWindLoad(const WindLoadInput& in);  // after checkWindLoad passed
// Every quantity that reaches a field or the sheet is a finite number.
bool IsFinite(const WindLoadResult& r);
// The 76-line calculation sheet.
std::string windLoadSheet(const WindLoadInput& in, const WindLoadResult& r);

const FormDef& windLoadForm();
WindLoadInput readWindLoad(const Form& f);
void runWindLoad(Form& f);  // Command1

}  // namespace qinglan::loads
