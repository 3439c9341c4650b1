// Quantity take-off of one stepped isolated footing (window Form27): concrete of the
// four steps, the blinding layer under it, the bottom mesh and the cost.
#pragma once
#include <string>

#include "core/form.h"

namespace qinglan::quantities {

// Lengths in metres (the window's millimetres divided by 1000). The footing is four
// blocks: 2a0 × 2b0 × h4 on top, widened by the steps a3/b3 (h3), a2/b2 (h2) and a1/b1
// (h1, the bottom).
struct FootingQuantityInput {
  double a0 = 0, b0 = 0, h0 = 0;  // h0 is shown and read, used by no quantity
  double a1 = 0, b1 = 0, h1 = 0;
  double a2 = 0, b2 = 0, h2 = 0;
  double a3 = 0, b3 = 0, h3 = 0;
  double h4 = 0;
  double dy = 0, Sy = 0;  // longitudinal bars
  double dx = 0, Sx = 0;  // transverse bars
  double concretePrice = 0, blindingPrice = 0, steelPrice = 0, labourPrice = 0;
};

struct FootingQuantityResult {
  double V1 = 0;           // footing concrete, m3, as printed to two decimals
  double a = 0, b = 0;     // overall plan, m
  double V2 = 0;           // blinding, m3, as printed to two decimals
  bool shortX = false, shortY = false;  // bars cut to 0.9 of a width above 2.5 m
  double Lx = 0, Ly = 0;   // bar lengths, m
  double wy = 0, wx = 0;   // kg per metre of the two bars
  double G = 0;            // kg, as printed to two decimals
  double cost = 0;         // yuan, rounded half to even
};

struct FootingQuantityRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

FootingQuantityRefusal checkFootingQuantities(const FootingQuantityInput& in);
FootingQuantityResult computeFootingQuantities(const FootingQuantityInput& in);
std::string footingQuantitySheet(const FootingQuantityInput& in, const FootingQuantityResult& r);

const FormDef& footingQuantityForm();
FootingQuantityInput readFootingQuantities(const Form& f);
void runFootingQuantities(Form& f);  // Command1

}  // namespace qinglan::quantities
