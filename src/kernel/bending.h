// Bending design of a singly reinforced rectangular section one metre wide under a
// moment per metre (walls, slabs, tank walls), GB 50010-2002 7.2.1, and the area and
// ratio of the bars provided. The calling window builds its own sheet lines from the
// values returned here.
#pragma once

namespace qinglan {

// Width of the design strip, mm.
constexpr double kStripWidth = 1000;
// pi as the wall and slab calculators take it for bar areas.
constexpr double kBarPi = 3.14159;

// h0 = h - a: the one- and three-storey basement walls take a = 50 mm whatever cover
// the window holds; the two-storey wall takes its cover C.
inline double EffectiveDepth(double h, double toBarCentre = 50) { return h - toBarCentre; }

struct BendingDesign {
  double D = 0;          // h0^2 - 2 M / (alpha1 fc b), mm^2
  double x = 0;          // depth of the compression zone, mm (0 when the section is too thin)
  double As = 0;         // required tension steel, mm^2 per metre
  bool tooThin = false;  // D < 0: no compression zone carries the moment
};

// Formula 7.2.1-1 solved for x and formula 7.2.1-2 for As, with M in kN.m per metre,
// h0 in mm and stresses in N/mm2:
//   D = h0^2 - 2 M 10^6 / alpha1 / fc / 1000,  x = h0 - sqrt(D),  As = alpha1 fc 1000 x / fy.
// A negative D leaves x = 0 and As = 0; the caller reports the thin section.
BendingDesign DesignBending(double M, double h0, double alpha1, double fc, double fy);

// Area of bars of diameter d at spacing s per metre: d^2 pi 1000 / 4 / s (pi = 3.14159).
double ProvidedSteel(double barDiameter, double spacing);

// Ratio of the provided steel to b h0, in per cent: As 0.1 / h0.
double ProvidedRatio(double AsProvided, double h0);

// Beams and other sections of any width b: formula 7.2.1-1 with the moment M in N.mm,
//   D = 2 M / (alpha1 fc b),  x = h0 - sqrt(h0^2 - D).
// The root exists when h0^2 - D is positive, or zero as well with zeroRootCounts (x = h0,
// the compression zone just reaching the effective depth); otherwise x = 0 and the
// caller reports the section as too small.
struct CompressionZone {
  double D = 0;
  double x = 0;
  bool solvable = false;
};
CompressionZone SolveCompressionZone(double M, double h0, double alpha1, double fc, double b, bool zeroRootCounts);

// Formula 7.2.1-2 for a rectangular compression zone of width b: As = alpha1 fc b x / fy.
// fy = 0 gives an undefined area (not a division by zero) for the window to refuse.
double TensionSteel(double alpha1, double fc, double b, double x, double fy);

// The compression zone stays within the balanced depth: x <= xi_b h0.
inline bool WithinBalancedDepth(double x, double xiBh0) { return x <= xiBh0; }

}  // namespace qinglan
