// Composite floor slab on profiled steel deck (window Form23), one-way, per metre of
// width: the construction stage (the deck alone under wet concrete and construction load:
// bending stress and deflection) and the service stage (bending of the composite section
// by the plastic neutral axis, JGJ 99-98 formula (7.3.4-1), and vertical shear, formula
// (7.3.6)), per YBJ 216-88 and JGJ 99-98. A catalogue of 27 deck profiles fills the deck data.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/form.h"

namespace qinglan::steel {

// One profile of the deck catalogue.
struct DeckProfile {
  const char* name;    // "YX 75-230-690(I)"
  int B;               // developed width of one sheet, mm
  int rib;             // rib height, mm
  int pitch;           // rib pitch, mm (187 for the 187.5 mm profile)
  int ribs;            // ribs within the effective width
  int cover;           // cover (effective) width, mm
  const char* picture; // "Picture3"
  // Is and Ws (cm4/m, cm3/m) as texts for the plate thicknesses 0.6, 0.8, 1.0 and 1.2 mm;
  // a text without data ("无此板厚", "无此类型", "欠此类型") stands in both.
  const char* Is[4];
  const char* Ws[4];
};

const std::vector<DeckProfile>& DeckCatalogue();
const DeckProfile* FindDeckProfile(const std::string& name);
// The cross-section of a profile drawn from its rib height, pitch and cover width.
std::shared_ptr<const Drawing> deckSketch(const DeckProfile& p);

enum class DeckSupport { Hinged, HingedFixed, Unknown };

struct DeckInput {
  double g = 0, q1 = 0, q2 = 0;  // dead, live and construction load, kN/m2
  double d = 0;                  // plate thickness, mm
  double f = 0;                  // design strength of the deck steel, N/mm2
  double h1 = 0, S = 0, B = 0;   // rib height, pitch, developed width, mm
  double n = 0;                  // ribs within the effective width
  double Is = 0, Ws = 0;         // cm4/m, cm3/m
  double h = 0, L = 0;           // slab thickness, span, mm
  double grade = 0;              // concrete grade number
  DeckSupport support = DeckSupport::Hinged;
};

struct DeckResult {
  double fc = 0, ft = 0;
  // construction stage
  double qc = 0, qk = 0, Mc = 0, Mc1 = 0, sigma = 0, sigma1 = 0;
  bool stageOk = false;
  double w = 0;  // deflection, mm
  // service stage
  double q = 0, M = 0, M1 = 0;
  double Ap = 0, hc = 0, ho = 0;
  double fAp = 0, fchcS = 0;
  bool neutralAxisAbove = false;  // f Ap <= fc hc S: formula (7.3.4-1)
  double x = 0, Mu = 0;
  bool bendingOk = false;
  double V = 0, Vin = 0;  // kN, N
  bool shearOk = false;
};

struct DeckRefusal {
  std::string text, title;
  bool keepSheet = false;  // the listed refusals leave the sheet as it was
  explicit operator bool() const { return !text.empty(); }
};

DeckRefusal checkDeck(const DeckInput& in);
DeckResult computeDeck(const DeckInput& in);  // after the check passed
// The 81-slot calculation sheet.
std::string deckSheet(const DeckInput& in, const DeckResult& r);

const FormDef& steelDeckForm();
DeckInput readDeck(const Form& f);
void runDeck(Form& f);          // Command1
void copyDeckData(Form& f);     // Command2
void chooseDeckProfile(Form& f);    // Combo1
void chooseDeckThickness(Form& f);  // Combo2

}  // namespace qinglan::steel
