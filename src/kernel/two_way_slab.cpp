#include "kernel/two_way_slab.h"

namespace qinglan {

namespace {

const double kRows[kSlabRatioRows] = {0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00};

// Upper bound of each row's interval; the 0.95 row has none of its own (0.93 < r
// belongs to 1.00).
struct Interval {
  double upper;
  int row;
};
const Interval kIntervals[] = {{0.53, 0}, {0.58, 1}, {0.63, 2}, {0.68, 3}, {0.73, 4},
                               {0.78, 5}, {0.83, 6}, {0.88, 7}, {0.93, 8}, {1.00, 10}};

// Rows in the order of kRows, columns mx, mx0, my, my0.
const TwoWayCoefficients kAllFixed[kSlabRatioRows] = {
    {0.0400, 0.0829, 0.0038, 0.0570}, {0.0385, 0.0814, 0.0056, 0.0571}, {0.0367, 0.0793, 0.0076, 0.0571},
    {0.0345, 0.0766, 0.0095, 0.0571}, {0.0321, 0.0735, 0.0113, 0.0569}, {0.0296, 0.0701, 0.0130, 0.0565},
    {0.0271, 0.0664, 0.0144, 0.0559}, {0.0246, 0.0626, 0.0156, 0.0551}, {0.0221, 0.0588, 0.0165, 0.0541},
    {0.0198, 0.0550, 0.0172, 0.0528}, {0.0176, 0.0513, 0.0176, 0.0513},
};
const TwoWayCoefficients kLongEdgeHinged[kSlabRatioRows] = {
    {0.0103, 0.0784, 0.0588, 0.1146}, {0.0133, 0.0780, 0.0541, 0.1093}, {0.0160, 0.0773, 0.0493, 0.1033},
    {0.0182, 0.0762, 0.0446, 0.0970}, {0.0200, 0.0748, 0.0400, 0.0903}, {0.0214, 0.0729, 0.0354, 0.0837},
    {0.0224, 0.0707, 0.0311, 0.0772}, {0.0231, 0.0683, 0.0273, 0.0711}, {0.0234, 0.0656, 0.0238, 0.0653},
    {0.0234, 0.0629, 0.0207, 0.0599}, {0.0231, 0.0600, 0.0180, 0.0550},
};
const TwoWayCoefficients kShortEdgeHinged[kSlabRatioRows] = {
    {0.0089, 0.0569, 0.0409, 0.0836}, {0.0093, 0.0570, 0.0399, 0.0827}, {0.0105, 0.0571, 0.0386, 0.0814},
    {0.0116, 0.0572, 0.0371, 0.0796}, {0.0127, 0.0572, 0.0354, 0.0774}, {0.0137, 0.0572, 0.0335, 0.0750},
    {0.0147, 0.0570, 0.0314, 0.0722}, {0.0155, 0.0567, 0.0293, 0.0693}, {0.0163, 0.0563, 0.0273, 0.0663},
    {0.0172, 0.0558, 0.0252, 0.0631}, {0.0180, 0.0550, 0.0231, 0.0600},
};
const TwoWayCoefficients kAdjacentEdgesHinged[kSlabRatioRows] = {
    {0.0562, 0.1179, 0.0135, 0.0786}, {0.0530, 0.1140, 0.0153, 0.0785}, {0.0498, 0.1095, 0.0169, 0.0782},
    {0.0465, 0.1045, 0.0183, 0.0777}, {0.0432, 0.0992, 0.0195, 0.0770}, {0.0396, 0.0938, 0.0206, 0.0760},
    {0.0361, 0.0883, 0.0218, 0.0748}, {0.0328, 0.0829, 0.0229, 0.0733}, {0.0297, 0.0776, 0.0238, 0.0716},
    {0.0267, 0.0726, 0.0244, 0.0698}, {0.0240, 0.0677, 0.0249, 0.0677},
};

const TwoWayCoefficients* table(SlabSupport support) {
  switch (support) {
    case SlabSupport::AllFixed: return kAllFixed;
    case SlabSupport::LongEdgeHinged: return kLongEdgeHinged;
    case SlabSupport::ShortEdgeHinged: return kShortEdgeHinged;
    case SlabSupport::AdjacentEdgesHinged: return kAdjacentEdgesHinged;
  }
  return kAllFixed;
}

}  // namespace

double SlabRatioRow(int row) { return kRows[row]; }

int SnapRatioRow(double r) {
  if (!(r >= kRows[0] && r <= 1)) return -1;  // not a number included
  for (const Interval& i : kIntervals)
    if (r <= i.upper) return i.row;
  return -1;
}

double SnapRatio(double r) {
  const int row = SnapRatioRow(r);
  return row < 0 ? r : kRows[row];
}

std::optional<TwoWayCoefficients> TwoWaySlabCoefficients(SlabSupport support, double ratio) {
  for (int i = 0; i < kSlabRatioRows; ++i)
    if (ratio == kRows[i]) return table(support)[i];
  return std::nullopt;
}

}  // namespace qinglan
