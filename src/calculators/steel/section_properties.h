// Section properties of welded steel members (window Form22): a welded H-section, a
// rectangular hollow section and a circular tube, with the width-to-thickness checks of
// the plates (JGJ 99-98 for high-rise buildings), the design strengths of the H-section
// by plate thickness (GB 50017) and its moment and shear capacities; and a beam tool that
// takes the properties of one of the three sections to give the mid-span deflection and
// the bending stress of a simply supported or fixed-ended beam.
#pragma once
#include <memory>
#include <string>

#include "core/form.h"

namespace qinglan::steel {

// Steel grade of the lists "Q235" ... "Q420"; Unknown for any other text.
enum class SteelGrade { Q235, Q345, Q390, Q420, Unknown };
SteelGrade SteelGradeOf(const std::string& text);

// Width-to-thickness limits: base value x sqrt(235/fy); 0 for an unknown grade.
enum class Plate { HFlange, HWeb, BoxWall };
double WidthThicknessLimit(Plate plate, SteelGrade grade, bool highRise);

// Design strength in bending f and in shear fv (N/mm2) of a plate of thickness t (mm);
// both 0 for an unknown grade.
struct DesignStrength {
  double f = 0, fv = 0;
};
DesignStrength SteelStrength(SteelGrade grade, double t);

// Why a frame's input cannot be computed; empty when it can.
struct SectionRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// --- welded H-section ---------------------------------------------------------------
struct HSectionInput {
  double b = 0, h = 0;    // flange width, overall height, mm
  double d1 = 0, d2 = 0;  // web and flange thickness, mm
  bool highRise = true;
  SteelGrade grade = SteelGrade::Q235;
};

struct HSectionResult {
  double A = 0;       // mm2
  float G = 0;        // kg/m, held in single precision
  double Ix = 0, Iy = 0;  // cm4
  double Wx = 0, Wy = 0;  // cm3
  double Sx = 0, Sy = 0;  // mm3
  double flangeRatio = 0, flangeLimit = 0;
  double webRatio = 0, webLimit = 0;  // clear web height (h - 2 d2) / d1
  bool flangeOk = false, webOk = false;
  DesignStrength flange, web;  // f of the flange (bending), fv of the web (shear)
  double M = 0;  // [M], kN.m
  double V = 0;  // [V], kN
};

SectionRefusal checkHSection(const HSectionInput& in);
HSectionResult computeHSection(const HSectionInput& in);

// --- rectangular hollow section -------------------------------------------------------
struct BoxSectionInput {
  double b = 0, h = 0;
  double d1 = 0;  // the two walls parallel to h
  double d2 = 0;  // the two walls parallel to b
  bool highRise = true;
  SteelGrade grade = SteelGrade::Q235;
};

struct BoxSectionResult {
  double A = 0;
  float G = 0;
  double Ix = 0, Iy = 0, Wx = 0, Wy = 0, Sx = 0, Sy = 0;
  double wallRatio = 0, wallLimit = 0;
  bool wallOk = false;
};

SectionRefusal checkBoxSection(const BoxSectionInput& in);
BoxSectionResult computeBoxSection(const BoxSectionInput& in);

// --- circular tube (pi = 3.1415926) ---------------------------------------------------
struct TubeInput {
  double D = 0;  // outer diameter, mm
  double t = 0;  // wall thickness, mm
};

struct TubeResult {
  double d = 0, A = 0;
  float G = 0;
  double I = 0, W = 0;  // cm4, cm3
  double ybar = 0;      // centroid of the half ring from the axis, mm
  double S = 0;         // mm3
};

SectionRefusal checkTube(const TubeInput& in);
TubeResult computeTube(const TubeInput& in);

// --- strength and deflection of a beam --------------------------------------------------
enum class BeamSupport { Simple, Fixed, Unknown };
enum class BeamLoad { Point, Uniform, Unknown };

struct BeamInput {
  BeamSupport support = BeamSupport::Simple;
  BeamLoad load = BeamLoad::Uniform;
  double L = 0;      // span, mm
  double gamma = 0;  // load factor
  double q = 0;      // kN/m
  double P = 0;      // kN
  double a = 0;      // point load from the left support, mm
  double I = 0;      // cm4
  double gammaW = 0; // plastic adaptation factor x section modulus, cm3
};

struct BeamResult {
  double a = 0, b = 0;  // segments of a point load, a >= b
  double f = 0;         // mid-span (maximum) deflection, mm
  double M = 0;         // governing moment, N.mm
  double sigma = 0;     // N/mm2
};

SectionRefusal checkBeam(const BeamInput& in);
BeamResult computeBeam(const BeamInput& in);

// --- the window --------------------------------------------------------------------------
const FormDef& sectionPropertiesForm();
HSectionInput readHSection(const Form& f);
BoxSectionInput readBoxSection(const Form& f);
TubeInput readTube(const Form& f);
BeamInput readBeam(const Form& f);
void runHSection(Form& f);    // Command2
void runBoxSection(Form& f);  // Command1
void runTube(Form& f);        // Command3
void runBeam(Form& f);        // Command4
void chooseBeamLoad(Form& f); // Combo3

// Sketches of the three sections.
std::shared_ptr<const Drawing> hSectionSketch();
std::shared_ptr<const Drawing> boxSectionSketch();
std::shared_ptr<const Drawing> tubeSketch();

}  // namespace qinglan::steel
