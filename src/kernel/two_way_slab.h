// Moment coefficients of rectangular two-way slabs under a uniform load, from the
// elastic-plate tables of the static-calculation handbook (建筑结构静力计算手册), Poisson
// ratio 0, for four support conditions, and the rule that replaces a slab's side ratio
// by a row of the tables.
//
// The side ratio is short side / long side (0.5 to 1). A moment is the coefficient
// times q times the short side squared. Following the handbook's notation, x is the
// direction of the short span: mx and mx0 are the midspan and support moments of the
// strip spanning the short side, my and my0 those of the strip spanning the long side.
#pragma once
#include <optional>

namespace qinglan {

enum class SlabSupport {
  AllFixed,             // 四边固定
  LongEdgeHinged,       // 单边长向简支: one long edge simply supported
  ShortEdgeHinged,      // 单边短向简支: one short edge simply supported
  AdjacentEdgesHinged,  // 相邻边简支: two adjacent edges simply supported
};

struct TwoWayCoefficients {
  double mx = 0, mx0 = 0;  // short span: midspan, support
  double my = 0, my0 = 0;  // long span: midspan, support
};

// The eleven rows of the tables: 0.50, 0.55, ..., 1.00.
constexpr int kSlabRatioRows = 11;
double SlabRatioRow(int row);

// The row a side ratio takes, -1 for none. Each row covers the ratios above the
// previous bound up to and including its own upper bound:
//   0.50: 0.50 <= r <= 0.53   0.55: (0.53, 0.58]   0.60: (0.58, 0.63]   0.65: (0.63, 0.68]
//   0.70: (0.68, 0.73]        0.75: (0.73, 0.78]   0.80: (0.78, 0.83]   0.85: (0.83, 0.88]
//   0.90: (0.88, 0.93]        1.00: (0.93, 1]
// A ratio on a bound takes the row below it (the larger short-span moments), so that
// no ratio between 0.5 and 1 is left without coefficients. The 0.95 row is not reached
// by a snapped ratio; it stays in the tables as the handbook prints it.
int SnapRatioRow(double r);

// The ratio as the tables are entered: the row value, or r itself when it has no row
// (below 0.5, above 1, not a number).
double SnapRatio(double r);

// The coefficients of the row whose value equals `ratio` exactly (a value returned by
// SnapRatio), none for any other ratio.
std::optional<TwoWayCoefficients> TwoWaySlabCoefficients(SlabSupport support, double ratio);

}  // namespace qinglan
