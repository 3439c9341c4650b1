// Reinforcement ratios of a column section (window Form5). First half: the longitudinal
// ratio and the volumetric hoop ratio of a rectangular, L-, T-, Z- or cross-shaped
// section, with and without the overlap of the inner ties. Second half: the seismic
// detailing minimums of a frame column, GB 50010-2002 11.4.12 (longitudinal ratio) and
// 11.4.17 (hoop characteristic value λv and volumetric hoop ratio).
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::members {

enum class ColumnShape5 { Rectangle, L, T, Z, Cross };

// The shape of a list text ("矩型柱" ...); false for any other text.
bool FindColumnShape(const std::string& text, ColumnShape5* shape);

struct ColumnRatioInput {
  std::string shapeText;  // the list text as shown
  double b = 0, h = 0, b1 = 0, h1 = 0, b2 = 0, h2 = 0;  // mm
  double n[6] = {0, 0, 0, 0, 0, 0};                     // inner tie legs n1 .. n6
  float c = 0;                                          // cover to the hoops, mm
  double na = 0, da = 0, nb = 0, db = 0;                // two bar groups: count and diameter
  float d = 0, s = 0;                                   // hoop diameter and spacing, mm
};

struct ColumnRatioResult {
  ColumnShape5 shape = ColumnShape5::Rectangle;
  double As = 0, S = 0, S1 = 0, L1 = 0;
  float L2 = 0;
  double k = 0;   // crossings of the inner ties with the hoops
  double L3 = 0;  // L2 less one hoop diameter per crossing
  double rho = 0, rhoV1 = 0;
  float rhoV2 = 0;
};

struct ColumnRatioRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// The shape must be one of the five, S, S1 and s must not be zero, and every quantity
// must be finite; otherwise the reason.
ColumnRatioRefusal checkColumnRatio(const ColumnRatioInput& in);
// Needs a shape that FindColumnShape knows.
ColumnRatioResult computeColumnRatio(const ColumnRatioInput& in);
// The 24-line calculation sheet of the first half.
std::string columnRatioSheet(const ColumnRatioInput& in, const ColumnRatioResult& r);

// Second half: the detailing minimums of a seismic frame column.
struct ColumnDetailingInput {
  std::string position;  // "中、边柱", "角柱", "框支柱", "短柱"
  std::string seismicGrade;  // "一级" .. "四级"
  std::string steel;     // hoop steel "HPB235", "HRB335", "HRB400"
  double grade = 0;      // concrete grade number
  bool spiral = false;   // spiral hoops instead of composite hoops
  std::string axialText;  // axial-compression ratio as shown in its list
};

struct ColumnDetailingResult {
  bool gradeWarning = false;  // no concrete row for the grade
  bool axialWarning = false;  // axial-compression ratio above 1.05
  bool gradeOneWarning = false;  // grade 一 with a ratio above 0.9
  bool axialUnknown = false;  // a typed ratio up to 1.05 that is none of the list's items
  bool hasRhoMin = false;     // a minimum longitudinal ratio exists for the position
  double rhoMin = 0;          // %
  double lambdaV = 0;         // λv, with the 0.02 of a transfer column
  double fc = 0, fcUsed = 0;  // fc' = fc, at least that of C35
  float fyv = 0;
  float rhoVMin = 0;          // minimum volumetric hoop ratio (a ratio, not %)
};

ColumnDetailingResult computeColumnDetailing(const ColumnDetailingInput& in);

const FormDef& columnRatioForm();
ColumnRatioInput readColumnRatio(const Form& f);
ColumnDetailingInput readColumnDetailing(const Form& f);
void chooseColumnShape(Form& f);  // Combo1
void runColumnRatio(Form& f);     // Command1: both halves

}  // namespace qinglan::members
