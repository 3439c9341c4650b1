#include "calculators/members/column_centroid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"

namespace qinglan::members {

namespace {

const char* kTitle = "  !  !  !";
const char* kNotANumber = "警告,请输入一个数";
const char* kNegative = "警告,你输入有误,请重新输入";
const char* kNoArea = "警告,截面面积为零,请重新输入";
const char* kOutOfRange = "警告,计算结果超出范围,请重新输入";
// A dimension field put back after a failed check.
const char* kReset = "200";

// The controls of one frame; nullptr where the shape has no third leg.
struct FrameFields {
  ColumnShape shape;
  const char *frame, *caption, *button, *picture;
  const char *x1, *x2, *x3, *y1, *y2, *y3, *xc, *yc;
};

const FrameFields kFrames[] = {
    {ColumnShape::L, "Frame2", "L 形柱", "Command2", "Picture2", "Text14", "Text13", nullptr, "Text11", "Text10",
     nullptr, "Text12", "Text9"},
    {ColumnShape::T, "Frame1", "T 形柱", "Command1", "Picture1", "Text1", "Text2", nullptr, "Text4", "Text5", "Text7",
     "Text3", "Text6"},
    {ColumnShape::Cross, "Frame3", "+ 形柱", "Command3", "Picture3", "Text20", "Text19", "Text28", "Text17", "Text16",
     "Text8", "Text18", "Text15"},
    {ColumnShape::Z, "Frame4", "Z 形柱", "Command4", "Picture4", "Text21", "Text22", "Text29", "Text24", "Text25",
     "Text27", "Text23", "Text26"},
};

const FrameFields& framesOf(ColumnShape shape) {
  for (const auto& f : kFrames)
    if (f.shape == shape) return f;
  return kFrames[0];
}

double numberOr0(const Form& f, const char* field) { return field ? f.number(field) : 0; }

}  // namespace

int SectionRects(const CentroidInput& in, SectionRect out[3]) {
  const double x1 = in.x1, x2 = in.x2, x3 = in.x3, y1 = in.y1, y2 = in.y2, y3 = in.y3;
  switch (in.shape) {
    case ColumnShape::L:
      out[0] = {0, 0, x1, y1 + y2};
      out[1] = {x1, 0, x2, y1};
      return 2;
    case ColumnShape::T:
      out[0] = {0, 0, x1, y1 + y2 + y3};
      out[1] = {x1, y1, x2, y2};
      return 2;
    case ColumnShape::Cross:
      out[0] = {0, y1, x1, y2};
      out[1] = {x1, 0, x2, y1 + y2 + y3};
      out[2] = {x1 + x2, y1, x3, y2};
      return 3;
    case ColumnShape::Z:
      out[0] = {0, y1 + y2, x1, y3};
      out[1] = {x1, 0, x2, y1 + y2 + y3};
      out[2] = {x1 + x2, 0, x3, y1};
      return 3;
  }
  return 0;
}

CentroidResult computeCentroid(const CentroidInput& in) {
  SectionRect rects[3];
  const int n = SectionRects(in, rects);
  CentroidResult r;
  double sx = 0, sy = 0;
  for (int k = 0; k < n; ++k) {
    const SectionRect& q = rects[k];
    const double a = q.w * q.h;
    r.area += a;
    sx += a * (q.x + q.w / 2);
    sy += a * (q.y + q.h / 2);
  }
  // A section without area has no centroid (refused by centroidTexts).
  r.xc = Quotient(sx, r.area);
  r.yc = Quotient(sy, r.area);
  return r;
}

CentroidTexts centroidTexts(const CentroidInput& in) {
  CentroidTexts t;
  const bool hasThird = in.shape == ColumnShape::Cross || in.shape == ColumnShape::Z;
  const bool hasY3 = hasThird || in.shape == ColumnShape::T;
  if (in.x1 < 0 || in.x2 < 0 || in.y1 < 0 || in.y2 < 0 || (hasThird && in.x3 < 0) || (hasY3 && in.y3 < 0)) {
    t.refusal = kNegative;
    return t;
  }
  const CentroidResult r = computeCentroid(in);
  if (r.area == 0) {
    t.refusal = kNoArea;
    return t;
  }
  if (!std::isfinite(r.area) || !std::isfinite(r.xc) || !std::isfinite(r.yc)) {
    t.refusal = kOutOfRange;
    return t;
  }
  if (in.shape == ColumnShape::T) {
    // The T frame shows yc as a whole number (a 16-bit integer, halves to even).
    if (!FitsInt16(r.yc)) {
      t.refusal = kOutOfRange;
      return t;
    }
    t.yc = FormatFixed(RoundHalfEven(r.yc), 2);
  } else {
    if (!FitsSingle(r.yc)) {
      t.refusal = kOutOfRange;
      return t;
    }
    t.yc = FormatFixed(ToSingle(r.yc), 2);
  }
  t.xc = FormatFixed(r.xc, 2);
  return t;
}

CentroidInput readCentroid(const Form& f, ColumnShape shape) {
  const FrameFields& k = framesOf(shape);
  CentroidInput in;
  in.shape = shape;
  in.x1 = numberOr0(f, k.x1);
  in.x2 = numberOr0(f, k.x2);
  in.x3 = numberOr0(f, k.x3);
  in.y1 = numberOr0(f, k.y1);
  in.y2 = numberOr0(f, k.y2);
  in.y3 = numberOr0(f, k.y3);
  return in;
}

void runCentroid(Form& f, ColumnShape shape) {
  const FrameFields& k = framesOf(shape);
  const CentroidTexts t = centroidTexts(readCentroid(f, shape));
  if (!t.refusal.empty()) {
    f.refuse(t.refusal, kTitle, "", {k.xc, k.yc});
    return;
  }
  f.setText(k.xc, t.xc);
  f.setText(k.yc, t.yc);
}

void checkDimensionField(Form& f, const std::string& field) {
  if (IsCheckedInteger(f.text(field))) return;
  f.message(kNotANumber, kTitle);
  f.setText(field, kReset);
  // After these two fields the focus goes back to the T frame's first field.
  if (field == "Text19" || field == "Text10") f.focus("Text1");
}

namespace {

// Sketch of the section: the outline in section coordinates (y up, origin at the lower
// left of the bounding shape), scaled into the drawing, with the dimensions below and
// to the left.
struct Dim {
  double a, b;  // from, to (section units)
  const char* label;
};

std::shared_ptr<const Drawing> sketch(const std::vector<double>& outline, double width, double height,
                                      const std::vector<Dim>& xs, const std::vector<Dim>& ys) {
  // Drawn at about the size it is shown (150 × 180), so that its lettering reads at 12 pixels.
  auto d = std::make_shared<Drawing>(160, 160);
  const Color blue{0, 0, 160}, red{200, 0, 0}, fill{205, 205, 205};
  // room for the dimensions at the left and below
  const double margin = 40, edge = 12, room = 160 - margin - edge;
  const double s = room / std::max(width, height);
  const double left = margin, bottom = edge + s * height;
  auto X = [&](double x) { return static_cast<float>(left + s * x); };
  auto Y = [&](double y) { return static_cast<float>(bottom - s * y); };
  std::vector<float> pts;
  for (size_t i = 0; i + 1 < outline.size(); i += 2) {
    pts.push_back(X(outline[i]));
    pts.push_back(Y(outline[i + 1]));
  }
  d->polygon(pts, fill, true).polygon(pts, kBlack, false, 1.5f);
  for (const Dim& x : xs) {
    d->line(X(x.a), Y(0) + 4, X(x.a), Y(0) + 24, blue).line(X(x.b), Y(0) + 4, X(x.b), Y(0) + 24, blue);
    d->dimH(X(x.a), X(x.b), Y(0) + 20, x.label, blue);
  }
  for (const Dim& y : ys) {
    d->line(X(0) - 4, Y(y.a), X(0) - 24, Y(y.a), blue).line(X(0) - 4, Y(y.b), X(0) - 24, Y(y.b), blue);
    d->dimV(Y(y.b), Y(y.a), X(0) - 20, y.label, blue);
  }
  // origin of xc and yc
  d->ellipse(X(0), Y(0), 2.5f, 2.5f, red, true).text(X(0) + 3, Y(0) - 14, "O", red, 11);
  return d;
}

}  // namespace

std::shared_ptr<const Drawing> centroidSketch(ColumnShape shape) {
  // Proportions of the default dimensions.
  switch (shape) {
    case ColumnShape::L: {
      const double x1 = 200, x2 = 400, y1 = 200, y2 = 200;
      return sketch({0, 0, x1 + x2, 0, x1 + x2, y1, x1, y1, x1, y1 + y2, 0, y1 + y2}, x1 + x2, y1 + y2,
                    {{0, x1, "x1"}, {x1, x1 + x2, "x2"}}, {{0, y1, "y1"}, {y1, y1 + y2, "y2"}});
    }
    case ColumnShape::T: {
      const double x1 = 200, x2 = 300, y1 = 200, y2 = 200, y3 = 300, H = y1 + y2 + y3;
      return sketch({0, 0, x1, 0, x1, y1, x1 + x2, y1, x1 + x2, y1 + y2, x1, y1 + y2, x1, H, 0, H}, x1 + x2, H,
                    {{0, x1, "x1"}, {x1, x1 + x2, "x2"}},
                    {{0, y1, "y1"}, {y1, y1 + y2, "y2"}, {y1 + y2, H, "y3"}});
    }
    case ColumnShape::Cross: {
      const double x1 = 200, x2 = 200, x3 = 300, y1 = 200, y2 = 200, y3 = 400;
      const double W = x1 + x2 + x3, H = y1 + y2 + y3;
      return sketch({x1, 0, x1 + x2, 0, x1 + x2, y1, W, y1, W, y1 + y2, x1 + x2, y1 + y2, x1 + x2, H, x1, H, x1,
                     y1 + y2, 0, y1 + y2, 0, y1, x1, y1},
                    W, H, {{0, x1, "x1"}, {x1, x1 + x2, "x2"}, {x1 + x2, W, "x3"}},
                    {{0, y1, "y1"}, {y1, y1 + y2, "y2"}, {y1 + y2, H, "y3"}});
    }
    case ColumnShape::Z: {
      const double x1 = 200, x2 = 200, x3 = 300, y1 = 200, y2 = 200, y3 = 400;
      const double W = x1 + x2 + x3, H = y1 + y2 + y3;
      return sketch({x1, 0, W, 0, W, y1, x1 + x2, y1, x1 + x2, H, 0, H, 0, y1 + y2, x1, y1 + y2}, W, H,
                    {{0, x1, "x1"}, {x1, x1 + x2, "x2"}, {x1 + x2, W, "x3"}},
                    {{0, y1, "y1"}, {y1, y1 + y2, "y2"}, {y1 + y2, H, "y3"}});
    }
  }
  return std::make_shared<Drawing>();
}

namespace {

Node dimension(const char* name, const char* text) {
  return entry(name, text, FilterClass::CheckedInteger).width(6).onLeave([n = std::string(name)](Form& f) {
    checkDimensionField(f, n);
  });
}

Node shapeFrame(ColumnShape shape, const char* x1, const char* x2, const char* x3, const char* y1, const char* y2,
                const char* y3) {
  const FrameFields& k = framesOf(shape);
  std::vector<Node> rows;
  rows.push_back(row({"x1=", dimension(k.x1, x1), "mm", ";x2=", dimension(k.x2, x2), "mm"}));
  if (k.x3) rows.push_back(row({"x3=", dimension(k.x3, x3), "mm"}));
  if (k.y3) {
    rows.push_back(row({"y1=", dimension(k.y1, y1), "mm", ";y2=", dimension(k.y2, y2), "mm", "；"}));
    rows.push_back(row({"y3=", dimension(k.y3, y3), "mm"}));
  } else {
    rows.push_back(row({"y1=", dimension(k.y1, y1), "mm", ";y2=", dimension(k.y2, y2), "mm"}));
  }
  rows.push_back(button(k.button, "形心计算", [shape](Form& f) { runCentroid(f, shape); }));
  rows.push_back(row({"xc=", entry(k.xc, "").width(10).result(), "mm"}));
  rows.push_back(row({"yc=", entry(k.yc, "").width(10).result(), "mm"}));
  // The sketch beside its fields keeps the four frames within the main window.
  return frame(k.frame, k.caption, {row({picture(k.picture, centroidSketch(shape)).size(150, 180), column(rows)})});
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form10", "异型柱形心计算",
      column({
          row({
              shapeFrame(ColumnShape::L, "200", "400", nullptr, "200", "200", nullptr),
              shapeFrame(ColumnShape::T, "200", "300", nullptr, "200", "200", "300"),
              stretch(),
          }),
          row({
              shapeFrame(ColumnShape::Cross, "200", "200", "300", "200", "200", "400"),
              shapeFrame(ColumnShape::Z, "200", "200", "300", "200", "200", "400"),
              stretch(),
          }),
      }),
      MessageIcon::None);
  return def;
}

}  // namespace

const FormDef& columnCentroidForm() { return buildForm(); }

static const FormRegistration kRegistration("Form10", columnCentroidForm);

}  // namespace qinglan::members
