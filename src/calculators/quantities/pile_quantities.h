// Quantity take-off of one hand-dug pile with its cap, shaft, enlarged base and concrete
// lining (window Form26): concrete volumes, excavation, reinforcement weights and cost.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::quantities {

// Lengths in metres (the window's millimetres divided by 1000), prices per m3 or tonne.
struct PileQuantityInput {
  double H = 0;       // pile length
  double H1 = 0;      // cap height, as printed to two decimals
  double c = 0;       // cap projection beyond the shaft on each side
  double h1 = 0, h2 = 0, h3 = 0;  // base: cylinder, cone, cylinder
  double D = 0, D0 = 0;           // shaft and base diameters
  double n = 0, dm = 0;           // longitudinal bars: count and diameter
  double dc = 0, S = 0;           // cap bars: diameter and spacing
  double ds = 0, s1 = 0, s2 = 0;  // stirrups: diameter, spacing in and outside the close zone
  double L = 0;                   // length of the close stirrup zone
  double pilePrice = 0, liningPrice = 0, steelPrice = 0, labourPrice = 0;
};

struct PileQuantityResult {
  double k1 = 0, k2 = 0, k4 = 0;  // bar counts of the cap (two ways) and of the lining
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;  // bar lengths, m
  double w1 = 0, w2 = 0, w3 = 0;  // kg per metre of cap bar, longitudinal bar, stirrup
  double G1 = 0, G2 = 0, G3 = 0, G4 = 0, G = 0;  // kg
  double V1 = 0, V2 = 0, V3 = 0, V = 0, V4 = 0;  // m3
  double cost = 0;  // yuan, rounded half to even
};

struct PileQuantityRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

PileQuantityRefusal checkPileQuantities(const PileQuantityInput& in);
PileQuantityResult computePileQuantities(const PileQuantityInput& in);
std::string pileQuantitySheet(const PileQuantityInput& in, const PileQuantityResult& r);

const FormDef& pileQuantityForm();
PileQuantityInput readPileQuantities(const Form& f);
void runPileQuantities(Form& f);  // Command1

}  // namespace qinglan::quantities
