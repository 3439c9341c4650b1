// One cross-section of a reinforced-concrete beam, rectangular or T-shaped (window
// Form18): tension steel for bending (GB 50010-2002 7.2.1, 7.2.2), the shear-section
// limit of 7.5.1 and the stirrups by 7.5.4 and by the seismic formula 11.3.4-1, the
// minimum reinforcement of the seismic grade (ordinary and transfer beams) and, with
// torsion, the plastic torsion modulus and the checks of 7.6.1, 7.6.2 and 7.6.11.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::members {

struct BeamInput {
  bool tee = false;       // T-section ("T型") instead of a rectangle
  bool torsion = false;   // torsion checks switched on
  bool transfer = false;  // transfer beam (框支梁)
  std::string seismicGrade;  // "一" .. "四" as typed into the list
  double b = 0, h = 0, as = 0;  // mm
  double bf = 0, hwTyped = 0;   // flange width and web height of a T-section, mm
  double grade = 0;             // concrete grade number
  double fy = 0, fyv = 0;       // N/mm2
  double s = 0;                 // stirrup spacing, mm
  double M = 0;                 // kN.m
  double V = 0;                 // N (the typed kN times 1000)
  double T = 0;                 // kN.m
  float N = 0;                  // kN, single precision
};

// The minimums of one seismic grade (ratios of the table, η of the transfer beam).
struct SeismicMinimums {
  double stirrupFactor = 0;       // ρsv,min = factor · ft / fyv
  double supportCoeff = 0, supportFloor = 0;  // ρmin,support = max(coeff · ft / fy, floor) %
  double spanCoeff = 0, spanFloor = 0;
  double transferRatio = 0;       // longitudinal ratio of a transfer beam (of b h)
  float transferFactor = 0;       // η: ρsv = η ft / fyv
};
// nullptr for a text that is none of "一", "二", "三", "四".
const SeismicMinimums* FindSeismicGrade(const std::string& text);

enum class ShearRange { Low, Between, High };  // hw/b ≤ 4, 4 < hw/b < 6, hw/b ≥ 6
enum class TeeCase { Web, Flange };             // compression zone in the web or within the flange

struct BeamResult {
  double fc = 0, ft = 0, alpha1 = 0, beta1 = 0, betaC = 0;
  double h0 = 0, hw = 0, hf = 0;
  bool hwWarning = false;  // hw ≥ h
  // shear-section limits, clause 7.5.1
  double ratio = 0;  // hw / b
  ShearRange range = ShearRange::Low;
  double V4 = 0, V6 = 0, Vk = 0;
  float kappa = 0;
  bool shearOk = false;
  double Asv1 = 0;  // stirrups by formula 7.5.4-1 within one spacing (0 when the section fails)
  double Asv2 = 0;  // seismic formula 11.3.4-1
  // minimums
  double rhoSvMin = 0;
  float rhoSvT = 0;
  float eta = 0;
  double rhoSupport = 0, rhoSpan = 0;  // per cent
  double AsSupport = 0, AsSpan = 0, AsvMin = 0;
  double AsvGoverning = 0;
  // bending
  double xib = 0;
  float xb = 0;
  TeeCase teeCase = TeeCase::Web;
  double Mf = 0;  // moment of the overhanging flanges, N.mm
  double D = 0;
  bool solvable = false;
  double x = 0, As = 0;
  bool overReinforced = false;  // x > ξb h0
  // torsion
  double Wtw = 0, Wtf = 0, Wt = 0;
  double rT = 0;  // section check of 7.6.1 (≤ 0 passes)
  bool NCapped = false;
  double NCap = 0;   // 0.3 fc b h0, N
  float NUsed = 0;   // kN after the cap
  double tau = 0;
  float lambda = 0;
};

struct BeamRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// b < 100, h < 100 or αs > 100: the input is suspicious but is computed.
bool beamSuspicious(const BeamInput& in);
// The grade must match a row of C20..C80, the seismic grade one of the four items; b, h,
// h0, fy, fyv and (with torsion) Wt must not be zero.
BeamRefusal checkBeam(const BeamInput& in);
// Needs an input that checkBeam accepts.
BeamResult computeBeam(const BeamInput& in);
bool isFinite(const BeamInput& in, const BeamResult& r);
// The 47-line calculation sheet.
std::string beamSheet(const BeamInput& in, const BeamResult& r);

const FormDef& beamForm();
BeamInput readBeam(const Form& f);
void runBeam(Form& f);  // Command1

}  // namespace qinglan::members
