// Section change and reinforcement (window Form19): bending tools for rectangular
// sections, GB 50010-2002 clause 7.2.1, without a calculation sheet.
//   - "配筋变化": the moment M that an existing section carries with its tension steel As1,
//     and the steel for the same M in a changed section (Command1), in a T-section made by
//     adding flanges (Command2, clause 7.2.2) or with compression steel added (Command3).
//   - "人防弯矩配筋": tension steel for a moment, with or without the strengths raised for
//     blast loading (GB 50038) (Command4).
//   - "弯矩计算": tension steel of a slab strip from its cover (Command5).
#pragma once
#include <optional>
#include <string>

#include "core/form.h"

namespace qinglan::tools {

// ξb as the design tables give it: β1/(1 + fy/(Es·εcu)) with εcu capped at 0.0033
// (clause 7.1.4), rounded to three decimals; 0 for a grade without a row (20..80) or a
// steel that is not "HPB235", "HRB335" or "HRB400".
float TabulatedXiB(double grade, const std::string& steel);

// Materials of a section: the grade's row and the steel's, or a refusal.
struct BendingMaterials {
  double fc = 0, alpha1 = 0, gammaC = 0;  // concrete, and its factor for blast loading
  double fy = 0, gammaS = 0;              // steel, and its factor for blast loading
  float xiB = 0;
};

struct SectionRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// A grade without a row, a steel without a strength, a width or an effective depth of
// zero or less cannot be designed.
SectionRefusal checkSection(double grade, const std::string& steel, double b, double h0);
BendingMaterials materialsOf(double grade, const std::string& steel);

// Depth of the compression zone for a moment (N·mm) on a width b: x = h0 - sqrt(h0² - D),
// D = 2·M/(α1·fc·b). No value when h0² <= D: the section cannot carry the moment.
std::optional<double> CompressionDepth(double Mnmm, double h0, double alpha1fc, double b);

// The existing section: x = As1·fy/(α1·fc·b), at most h0; M = α1·fc·b·x·(h0 - x/2)/10⁶.
struct ExistingSection {
  double h0 = 0, x = 0, M = 0;
  bool allSteel = false;  // x reached h0
};
ExistingSection existingMoment(double b, double h, double as, double As1, const BendingMaterials& m);

const FormDef& sectionChangeForm();
void runSectionChange(Form& f);    // Command1
void runTSection(Form& f);         // Command2
void runCompressionSteel(Form& f); // Command3
void runBlastMoment(Form& f);      // Command4
void runSlabStrip(Form& f);        // Command5

}  // namespace qinglan::tools
