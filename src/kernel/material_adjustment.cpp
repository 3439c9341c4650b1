#include "kernel/material_adjustment.h"

namespace qinglan {

const ConcreteDesignValues* FindAirDefenceConcrete(double grade) {
  return FindConcrete(grade, 20, 80);
}

bool FindMaterialAdjustment(double grade, const std::string& rebarName, MaterialAdjustment& out) {
  const ConcreteDesignValues* concrete = FindAirDefenceConcrete(grade);
  const RebarGrade* rebar = FindRebar(rebarName);
  if (!concrete || !rebar) return false;
  out = MaterialAdjustment{concrete, rebar};
  return true;
}

}  // namespace qinglan
