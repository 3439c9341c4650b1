// Rectangular beam section whose compression bars are already given (window Form20):
// the moment left for the concrete and the tension steel, the compression-zone depth
// and the required tension steel. GB 50010-2002 7.1.4 and 7.2.1.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::members {

struct DoublyReinforcedInput {
  double b = 0, h = 0;      // mm
  double as = 0;            // tension face to the tension-bar centroid, mm
  double asc = 0;           // compression face to the compression-bar centroid (αs′), mm
  double grade = 0;         // concrete grade number
  double fy = 0;            // N/mm2, both bar layers
  double M = 0;             // kN.m
  double n = 0;             // number of compression bars
  float d = 0;              // their diameter, mm, held in single precision
};

enum class DoublyCase { None, A, B };  // A: x < 2αs′ (moment about the compression bars); B: 2αs′ ≤ x ≤ xb

struct DoublyReinforcedResult {
  double fc = 0, ft = 0, alpha1 = 0, beta1 = 0;
  double h0 = 0;
  double As1 = 0;  // compression steel, mm2
  double M2 = 0;   // moment left for the concrete and the tension steel, N.mm
  double xib = 0;
  float xb = 0;    // ξb h0 in single precision
  double D = 0;    // 2 M2 / (α1 fc b)
  bool solvable = false;  // h0² ≥ D
  double xRoot = 0;       // x from formula 7.2.1-1 (0 without a root)
  double x = 0;           // after case A takes 2αs′
  DoublyCase kind = DoublyCase::None;
  double As21 = 0, As22 = 0, As2 = 0;
  float rho = 0;  // per cent, single precision
};

// A refusal: the message shown before the compute stops; empty when it may go on.
struct DoublyReinforcedRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// The grade must match a row of C20..C80; b, h0, fy and h0 - αs′ must not be zero.
DoublyReinforcedRefusal checkDoublyReinforced(const DoublyReinforcedInput& in);
// b < 100, h < 100 or αs > 100: the input is suspicious but is computed.
bool doublyReinforcedSuspicious(const DoublyReinforcedInput& in);
// Needs an input that checkDoublyReinforced accepts.
DoublyReinforcedResult computeDoublyReinforced(const DoublyReinforcedInput& in);
bool isFinite(const DoublyReinforcedResult& r);
// The checks after the sheet (d > 40, no root, x > xb, ρ > 2.5 %): the first that holds.
DoublyReinforcedRefusal finalCheckDoublyReinforced(const DoublyReinforcedInput& in, const DoublyReinforcedResult& r);
// The 26-line calculation sheet.
std::string doublyReinforcedSheet(const DoublyReinforcedInput& in, const DoublyReinforcedResult& r);

const FormDef& doublyReinforcedForm();
DoublyReinforcedInput readDoublyReinforced(const Form& f);
void runDoublyReinforced(Form& f);  // Command1

}  // namespace qinglan::members
