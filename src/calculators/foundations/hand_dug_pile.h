// Hand-dug cast-in-place pile with an enlarged base and a lined shaft (window Form25):
// the detailing of the bell, the embedment and the longitudinal bars with the concrete
// volume, and the capacity from the soil layers (JGJ 94-2008 5.3.6) and of the pile
// body from its concrete.
#pragma once
#include <optional>
#include <string>

#include "calculators/foundations/pile_capacity.h"
#include "core/form.h"

namespace qinglan::foundations {

struct HandDugDetailingInput {
  double D = 0, Do = 0;        // shaft and base diameters, mm
  double length = 0;           // pile length H, m
  double bars = 0, barDiameter = 0;  // n longitudinal bars of diameter d (mm)
  std::string stratum;         // bearing stratum (Combo2)
  std::string quality;         // soil quality (Combo1)
};

struct HandDugDetailingResult {
  double b = 0;                // widening on each side, mm
  double spacing = 0;          // minimum centre spacing of piles, m
  double h1 = 0, h2 = 0, h = 0;  // cylinder, cone and whole height of the bell, mm
  std::optional<double> H1;    // embedment into the bearing stratum, mm (none for another text)
  double ratio = 0;            // longitudinal ratio, %
  double barSpacing = 0;       // along the perimeter, mm (shown rounded half to even)
  double volume = 0;           // concrete, m3
};

PileRefusal checkHandDugDetailing(const HandDugDetailingInput& in);
HandDugDetailingResult computeHandDugDetailing(const HandDugDetailingInput& in);

const FormDef& handDugPileForm();
HandDugDetailingInput readHandDugDetailing(const Form& f);
PileCapacityInput readHandDugCapacity(const Form& f);
void runHandDugDetailing(Form& f);  // Command1 "构造规定"
void runHandDugCapacity(Form& f);   // Command2 "承载力计算"

}  // namespace qinglan::foundations
