// Toolkit-free vector drawings for the picture boxes (sketches of footings, wall
// sections, embedded plates ...). The desktop shell paints them with QPainter; the
// calculators build them without any toolkit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qinglan {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color& o) const { return !(*this == o); }
  std::string hex() const;  // "#rrggbb"
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kButtonFace{240, 240, 240};

struct DrawOp {
  enum Kind { Line, Rect, FillRect, Polygon, FillPolygon, Ellipse, FillEllipse, Text, Arrow, DimH, DimV };
  Kind kind;
  std::vector<float> pts;  // x0, y0, x1, y1, ... in drawing units
  std::string text;        // Text / dimension label
  Color color;
  float width = 1;         // pen width
  int fontPx = 12;
};

// Coordinates are in the drawing's own units (width x height); the shell scales the
// drawing uniformly to fit its picture box.
struct Drawing {
  int width = 200, height = 200;
  std::vector<DrawOp> ops;

  Drawing(int w = 200, int h = 200) : width(w), height(h) {}
  Drawing& line(float x0, float y0, float x1, float y1, Color c = kBlack, float w = 1) {
    ops.push_back({DrawOp::Line, {x0, y0, x1, y1}, {}, c, w});
    return *this;
  }
  Drawing& rect(float x, float y, float w, float h, Color c = kBlack, float pen = 1) {
    ops.push_back({DrawOp::Rect, {x, y, w, h}, {}, c, pen});
    return *this;
  }
  Drawing& fillRect(float x, float y, float w, float h, Color c) {
    ops.push_back({DrawOp::FillRect, {x, y, w, h}, {}, c});
    return *this;
  }
  Drawing& polygon(std::vector<float> pts, Color c = kBlack, bool filled = false, float pen = 1) {
    ops.push_back({filled ? DrawOp::FillPolygon : DrawOp::Polygon, std::move(pts), {}, c, pen});
    return *this;
  }
  Drawing& ellipse(float cx, float cy, float rx, float ry, Color c = kBlack, bool filled = false) {
    ops.push_back({filled ? DrawOp::FillEllipse : DrawOp::Ellipse, {cx, cy, rx, ry}, {}, c});
    return *this;
  }
  // Text with its top-left corner at (x, y).
  Drawing& text(float x, float y, std::string s, Color c = kBlack, int px = 12) {
    ops.push_back({DrawOp::Text, {x, y}, std::move(s), c, 1, px});
    return *this;
  }
  Drawing& arrow(float x0, float y0, float x1, float y1, Color c = kBlack) {
    ops.push_back({DrawOp::Arrow, {x0, y0, x1, y1}, {}, c});
    return *this;
  }
  // Horizontal dimension from x0 to x1 at height y, label centred above it.
  Drawing& dimH(float x0, float x1, float y, std::string label, Color c = kBlack, int px = 12) {
    ops.push_back({DrawOp::DimH, {x0, x1, y}, std::move(label), c, 1, px});
    return *this;
  }
  // Vertical dimension from y0 to y1 at x, label left of it.
  Drawing& dimV(float y0, float y1, float x, std::string label, Color c = kBlack, int px = 12) {
    ops.push_back({DrawOp::DimV, {y0, y1, x}, std::move(label), c, 1, px});
    return *this;
  }
};

}  // namespace qinglan
