// Drilled cast-in-place pile of one diameter (window Form28): the longitudinal bars and
// the concrete volume, and the capacity from the soil layers (JGJ 94-2008 5.3.6).
#pragma once
#include "calculators/foundations/pile_capacity.h"
#include "core/form.h"

namespace qinglan::foundations {

struct DrilledDetailingInput {
  double D = 0;                      // mm
  double length = 0;                 // H, m
  double bars = 0, barDiameter = 0;  // n bars of d mm
};

struct DrilledDetailingResult {
  double ratio = 0, barSpacing = 0, volume = 0;  // %, mm, m3
};

PileRefusal checkDrilledDetailing(const DrilledDetailingInput& in);
DrilledDetailingResult computeDrilledDetailing(const DrilledDetailingInput& in);

const FormDef& drilledPileForm();
DrilledDetailingInput readDrilledDetailing(const Form& f);
PileCapacityInput readDrilledCapacity(const Form& f);
void runDrilledDetailing(Form& f);  // Command1 "构造规定"
void runDrilledCapacity(Form& f);   // Command2 "承载力计算"

}  // namespace qinglan::foundations
