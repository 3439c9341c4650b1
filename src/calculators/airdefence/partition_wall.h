// Civil air-defence partition wall (window Form15): the vertical reinforcement of an
// interior wall per metre, as a member in combined compression and bending with
// symmetric reinforcement (GB 50010-2002 7.3.4, 7.3.10), under an axial force N and
// the equivalent static blast load q (M = q L^2 / 12), with the material strengths
// raised by the adjustment coefficient gamma_d of GB 50038-2005.
#pragma once
#include <string>

#include "core/form.h"
#include "kernel/material_adjustment.h"

namespace qinglan::airdefence {

struct PartitionWallInput {
  double d = 0, L = 0, c = 0;  // thickness, storey height, cover, mm
  double grade = 0;            // concrete grade number
  float N = 0;                 // axial force per metre, kN (single)
  bool nFits = true;           // N and N x 1000 lie in the single range
  double q = 0;                // equivalent static blast load, kN/m2
  std::string rebarText;       // Combo1 as shown
};

struct PartitionWallResult {
  double a = 0;          // face to bar centre c + 5, mm
  double M = 0;          // kN.m per metre
  double fcr = 0;
  float fyr = 0, h0 = 0;
  double chi = 0, xi = 0, xiB = 0;
  bool large = false;    // large eccentricity (xi <= xi_b)
  double zeta1Raw = 0, zeta1 = 0;
  double Lo = 0, LoOverD = 0, zeta2Raw = 0, zeta2 = 0;
  double ea = 0, e0 = 0, ei = 0;
  double etaRaw = 0, i = 0, LoOverI = 0, eta = 0;
  double e = 0;
  bool chiBelow2a = false;  // large eccentricity with chi < 2a (formula 7.2.5)
  double es = 0;            // es' of formula 7.2.5
  double xiSmall = 0;       // xi recomputed for small eccentricity
  double As = 0;            // per face, signed
  float rho = 0;            // per cent
};

struct PartitionWallRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

PartitionWallInput readPartitionWall(const Form& f);
// Inputs that leave a material undefined or a quotient without a value (a grade outside
// C20..C80 is left to the window's own checks).
PartitionWallRefusal checkPartitionWall(const PartitionWallInput& in, MaterialAdjustment& mat);
PartitionWallResult computePartitionWall(const PartitionWallInput& in, const MaterialAdjustment& mat);
bool isFinite(const PartitionWallResult& r);
// The 76-line calculation sheet.
std::string partitionWallSheet(const PartitionWallInput& in, const MaterialAdjustment& mat,
                               const PartitionWallResult& r);

const FormDef& partitionWallForm();
void runPartitionWall(Form& f);  // Command1

}  // namespace qinglan::airdefence
