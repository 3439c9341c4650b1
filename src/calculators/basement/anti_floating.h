// Basement anti-floating check (window Form14): the buoyancy per square metre of the
// base slab against the resisting weights per square metre (slabs, soil cover, soil on
// the projecting toe, retaining walls, beams and columns, optional screed), with the
// required ratio 1.05 of the Guangdong provincial foundation code 5.2.1.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::basement {

struct AntiFloatingInput {
  double H1 = 0, H2 = 0, H3 = 0, Hw = 0;  // ground, top of roof, bottom of base slab, water level, m
  double d1 = 0, d2 = 0, h = 0;           // roof and base slab thickness, storey height, mm
  double A = 0, B = 0, L = 0;             // plan length and width, projection of the base slab, mm
  double d3 = 0;                          // retaining wall thickness, mm
  float V = 0;                            // volume of beams and columns without the slabs, m3
  bool VFits = true;                      // V lies in the single-precision range
  double gamma = 0, gamma1 = 0;           // soil cover, buoyant soil on the toe, kN/m3
  bool screed = false;                    // Check1
  double d4 = 0, gammaScreed = 0;         // screed thickness mm, unit weight kN/m3
};

struct AntiFloatingResult {
  double cover = 0;        // do = |H1 - H2|, m
  bool uplift = false;     // the water level stands above the bottom of the base slab
  double Fw = 0;           // buoyancy 10 (Hw - H3), kN/m2 (0 without uplift)
  double G1 = 0, G2 = 0, Go = 0, G3 = 0, G5 = 0, G4 = 0;
  double G6 = 0;           // held in single precision (infinite beyond its range)
  double W = 0;            // resistance, kN/m2
  double ratio = 0;        // W / Fw (with uplift)
  bool ok = false;         // no uplift, or W / Fw >= 1.05
};

struct AntiFloatingRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

constexpr double kRequiredRatio = 1.05;

AntiFloatingRefusal checkAntiFloating(const AntiFloatingInput& in);
AntiFloatingResult computeAntiFloating(const AntiFloatingInput& in);
// A computed value outside the number range (huge typed numbers) stops the compute.
AntiFloatingRefusal checkAntiFloatingResult(const AntiFloatingResult& r);
// Ground above the roof and the roof above the base: otherwise the elevations are wrong.
bool elevationsValid(const AntiFloatingInput& in);
// The 100-line calculation sheet.
std::string antiFloatingSheet(const AntiFloatingInput& in, const AntiFloatingResult& r);

const FormDef& antiFloatingForm();
AntiFloatingInput readAntiFloating(const Form& f);
void runAntiFloating(Form& f);  // Command1

// The verdict field: white on blue when satisfied, white on red when not, 20 pt.
constexpr Color kFloatOkBg{0, 0, 255};
constexpr Color kFloatFailBg{255, 0, 0};
// The sheet box after refused elevations: "大笨蛋" in red at 50 pt.
constexpr Color kFloatScoldFg{255, 0, 0};

}  // namespace qinglan::basement
