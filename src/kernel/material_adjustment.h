// Design values of the civil air-defence members (GB 50038-2005, 4.2.3): the rows of
// the concrete and reinforcement tables with the material adjustment coefficient gamma_d
// of the wartime check, fcr = gamma_d x fc and fyr = gamma_d x fy.
#pragma once
#include <string>

#include "kernel/concrete.h"

namespace qinglan {

struct MaterialAdjustment {
  const ConcreteDesignValues* concrete;  // grades 20..80
  const RebarGrade* rebar;               // "HPB235", "HRB335", "HRB400"

  // Concrete: fc, ft, ftk, alpha1, beta1 and gamma_d (1.5 up to C55, 1.4 from C60).
  double gammaDConcrete() const { return concrete->gammaD; }
  double fcr() const { return concrete->gammaD * concrete->fc; }

  // Reinforcement: Es is held in single precision; gamma_d 1.5, 1.35, 1.2.
  float Es() const { return static_cast<float>(rebar->Es); }
  double gammaDSteel() const { return rebar->gammaD; }
  float gammaDSteelSingle() const { return static_cast<float>(rebar->gammaD); }
  // fyr = gamma_d x fy, as most air-defence windows hold it (single precision) ...
  float fyr() const { return static_cast<float>(rebar->gammaD * rebar->fy); }
  // ... and in double precision where a window keeps it so.
  double fyrDouble() const { return rebar->gammaD * rebar->fy; }
};

// The air-defence grades: 20, 25, ..., 80 and nothing else (no C15, no C32).
const ConcreteDesignValues* FindAirDefenceConcrete(double grade);

// Both rows, or false when the grade or the reinforcement name has no row; `out` is
// then left as it was.
bool FindMaterialAdjustment(double grade, const std::string& rebarName, MaterialAdjustment& out);

}  // namespace qinglan
