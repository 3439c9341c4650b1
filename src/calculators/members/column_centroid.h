// Centroid of a special-shaped column section (window Form10): L, T, cross and Z
// sections built from rectangles, the centroid measured from the left and bottom edges
// of the bounding shape. Four independent frames, one per shape.
#pragma once
#include <memory>
#include <string>

#include "core/drawing.h"
#include "core/form.h"

namespace qinglan::members {

enum class ColumnShape { L, T, Cross, Z };

// Dimensions in mm; x3 and y3 are unused by the shapes that have no third leg.
struct CentroidInput {
  ColumnShape shape = ColumnShape::L;
  double x1 = 0, x2 = 0, x3 = 0, y1 = 0, y2 = 0, y3 = 0;
};

struct CentroidResult {
  double area = 0;  // mm2
  double xc = 0, yc = 0;
};

// A rectangle of the section: width w, height h, lower-left corner at (x, y).
struct SectionRect {
  double x, y, w, h;
};

// The rectangles whose union is the section (two for L and T, three for + and Z).
int SectionRects(const CentroidInput& in, SectionRect out[3]);
// Area-weighted mean of the rectangle centres.
CentroidResult computeCentroid(const CentroidInput& in);

// The texts of the two result fields; empty `refusal` when the section can be shown.
struct CentroidTexts {
  std::string xc, yc;
  std::string refusal;  // message text when refused
};
// Checks (negative dimension, zero area, results beyond the shown range) and the
// rules of the result fields: xc a double; yc in single precision, or in the T frame
// rounded half to even to a 16-bit integer.
CentroidTexts centroidTexts(const CentroidInput& in);

// The sketch of a shape with its dimensions x1.., y1.. where the rectangles place them.
std::shared_ptr<const Drawing> centroidSketch(ColumnShape shape);

const FormDef& columnCentroidForm();
CentroidInput readCentroid(const Form& f, ColumnShape shape);
void runCentroid(Form& f, ColumnShape shape);  // the frame's compute button
// A dimension field losing the focus: the 16-bit whole-number check.
void checkDimensionField(Form& f, const std::string& field);

}  // namespace qinglan::members
