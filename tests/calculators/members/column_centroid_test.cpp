#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculators/members/column_centroid.h"
#include "core/catalogue.h"

namespace qinglan::members {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

const char* kTitle = "  !  !  !";

struct CentroidRun {
  RecordingSink sink;
  Form form;
  CentroidRun() : form(FindForm("Form10"), &sink) {}
  void set(const Texts& texts) {
    for (const auto& [name, text] : texts) form.setText(name, text);
  }
};

// Frame: button, xc field, yc field, dimension fields.
struct FrameCase {
  const char* button;
  const char* xc;
  const char* yc;
  std::vector<const char*> dims;
};
const FrameCase kL{"Command2", "Text12", "Text9", {"Text14", "Text13", "Text11", "Text10"}};
const FrameCase kT{"Command1", "Text3", "Text6", {"Text1", "Text2", "Text4", "Text5", "Text7"}};
const FrameCase kCross{"Command3", "Text18", "Text15", {"Text20", "Text19", "Text28", "Text17", "Text16", "Text8"}};
const FrameCase kZ{"Command4", "Text23", "Text26", {"Text21", "Text22", "Text29", "Text24", "Text25", "Text27"}};
const FrameCase* const kFramesAll[] = {&kL, &kT, &kCross, &kZ};

TEST(ColumnCentroid, WindowDeclaration) {
  const FormDef& def = FindForm("Form10");
  EXPECT_EQ(def.caption, "异型柱形心计算");
  EXPECT_EQ(def.icon, MessageIcon::None);
  EXPECT_EQ(def.computeButton, "");  // four compute buttons: none is implicit
  const struct { const char* frame; const char* caption; const char* button; } frames[] = {
      {"Frame2", "L 形柱", "Command2"}, {"Frame1", "T 形柱", "Command1"},
      {"Frame3", "+ 形柱", "Command3"}, {"Frame4", "Z 形柱", "Command4"},
  };
  for (const auto& f : frames) {
    EXPECT_EQ(def.control(f.frame).text, f.caption);
    EXPECT_EQ(def.control(f.button).text, "形心计算");
  }
  const std::vector<std::pair<const char*, const char*>> defaults = {
      {"Text14", "200"}, {"Text13", "400"}, {"Text11", "200"}, {"Text10", "200"},                     // L
      {"Text1", "200"},  {"Text2", "300"},  {"Text4", "200"},  {"Text5", "200"},  {"Text7", "300"},  // T
      {"Text20", "200"}, {"Text19", "200"}, {"Text28", "300"}, {"Text17", "200"}, {"Text16", "200"},
      {"Text8", "400"},                                                                                // +
      {"Text21", "200"}, {"Text22", "200"}, {"Text29", "300"}, {"Text24", "200"}, {"Text25", "200"},
      {"Text27", "400"},                                                                               // Z
  };
  ASSERT_EQ(defaults.size(), 21u);
  int checked = 0;
  for (const auto& c : def.controls) checked += c.kind == ControlKind::Entry && c.filter == FilterClass::CheckedInteger;
  EXPECT_EQ(checked, 21);
  for (const auto& [name, text] : defaults) {
    EXPECT_EQ(def.control(name).text, text) << name;
    EXPECT_EQ(def.control(name).filter, FilterClass::CheckedInteger) << name;
    EXPECT_TRUE(static_cast<bool>(def.control(name).onLeave)) << name;
  }
  for (const auto* f : kFramesAll) {
    EXPECT_TRUE(def.control(f->xc).result);
    EXPECT_TRUE(def.control(f->yc).result);
  }
}

TEST(ColumnCentroid, DefaultsOfEveryFrame) {
  // L: A1 = A2 = 80000; xc = (80000×100 + 80000×400)/160000 = 250, yc = (80000×200 + 80000×100)/160000 = 150.
  // T: A1 = 140000, A2 = 60000; xc = (14e6 + 21e6)/2e5 = 175, yc = (49e6 + 18e6)/2e5 = 335.
  // +: A = 40000 + 160000 + 60000; xc = 85e6/260000 = 326.923, yc = 94e6/260000 = 361.538.
  // Z: A = 80000 + 160000 + 60000; xc = 89e6/3e5 = 296.667, yc = 118e6/3e5 = 393.333.
  const struct { const FrameCase* frame; const char* xc; const char* yc; } cases[] = {
      {&kL, "250.00", "150.00"}, {&kT, "175.00", "335.00"}, {&kCross, "326.92", "361.54"}, {&kZ, "296.67", "393.33"},
  };
  for (const auto& c : cases) {
    CentroidRun r;
    r.form.click(c.frame->button);
    EXPECT_TRUE(r.sink.messages.empty());
    EXPECT_EQ(r.form.text(c.frame->xc), c.xc) << c.frame->button;
    EXPECT_EQ(r.form.text(c.frame->yc), c.yc) << c.frame->button;
    for (const auto* other : kFramesAll)  // the frames are independent
      if (other != c.frame) {
        EXPECT_EQ(r.form.text(other->xc), "");
        EXPECT_EQ(r.form.text(other->yc), "");
      }
  }
}

TEST(ColumnCentroid, ResultRulesOfTheFields) {
  const struct { const FrameCase* frame; Texts texts; const char* xc; const char* yc; } cases[] = {
      // T: yc rounded half to even to a whole number: 1.5 -> 2, 2.5 -> 2, 0.5 -> 0.
      {&kT, {{"Text1", "1"}, {"Text2", "0"}, {"Text4", "1"}, {"Text5", "1"}, {"Text7", "1"}}, "0.50", "2.00"},
      {&kT, {{"Text1", "1"}, {"Text2", "0"}, {"Text4", "2"}, {"Text5", "1"}, {"Text7", "2"}}, "0.50", "2.00"},
      {&kT, {{"Text1", "1"}, {"Text2", "0"}, {"Text4", "0"}, {"Text5", "1"}, {"Text7", "0"}}, "0.50", "0.00"},
      // L: yc = (21492×10746 + 7079×3539.5)/28571 = 8960.4547 in double, 8960.455 in single
      // precision -> 8,960.46; xc = (21492×0.5 + 7079×1.5)/28571 = 0.7478.
      {&kL, {{"Text14", "1"}, {"Text13", "1"}, {"Text11", "7079"}, {"Text10", "14413"}}, "0.75", "8,960.46"},
      // A zero leg is accepted: L with x2 = 0 is the rectangle 200 × 400.
      {&kL, {{"Text13", "0"}}, "100.00", "200.00"},
      // xc with digit grouping: + with x3 = 32767:
      // xc = (40000×100 + 160000×300 + 6553400×16783.5)/6753400 = 16294.16,
      // yc = (40000×300 + 160000×400 + 6553400×300)/6753400 = 302.37
      {&kCross, {{"Text28", "32767"}}, "16,294.16", "302.37"},
  };
  for (const auto& c : cases) {
    CentroidRun r;
    r.set(c.texts);
    r.form.click(c.frame->button);
    EXPECT_TRUE(r.sink.messages.empty()) << c.frame->button << " " << c.texts[0].second;
    EXPECT_EQ(r.form.text(c.frame->xc), c.xc) << c.frame->button << " " << c.texts[0].second;
    EXPECT_EQ(r.form.text(c.frame->yc), c.yc) << c.frame->button << " " << c.texts[0].second;
  }
}

TEST(ColumnCentroid, ComputeFollowsTheRectangleFormulas) {
  // Z with distinct legs, checked against the written-out formula of the Z section.
  CentroidInput in;
  in.shape = ColumnShape::Z;
  in.x1 = 150, in.x2 = 250, in.x3 = 350, in.y1 = 120, in.y2 = 340, in.y3 = 560;
  const double A1 = 150.0 * 560, A2 = 250.0 * 1020, A3 = 350.0 * 120, A = A1 + A2 + A3;
  const CentroidResult r = computeCentroid(in);
  EXPECT_DOUBLE_EQ(r.area, A);
  EXPECT_DOUBLE_EQ(r.xc, (A1 * 75 + A2 * (150 + 125) + A3 * (400 + 175)) / A);
  EXPECT_DOUBLE_EQ(r.yc, (A1 * (460 + 280) + A2 * 510 + A3 * 60) / A);
}

TEST(ColumnCentroid, NegativeDimensionIsRefusedAtCompute) {
  for (const auto* f : kFramesAll) {
    for (const char* dim : f->dims) {
      CentroidRun r;
      r.form.click(f->button);  // results on screen first
      ASSERT_NE(r.form.text(f->xc), "");
      r.form.setText(dim, "-5");
      r.form.leave(dim);  // "-5" is a whole number: the focus-out check lets it pass
      EXPECT_TRUE(r.sink.messages.empty()) << dim;
      EXPECT_EQ(r.form.text(dim), "-5");
      r.form.click(f->button);
      ASSERT_EQ(r.sink.messages.size(), 1u) << dim;
      EXPECT_EQ(r.sink.messages[0].text, "警告,你输入有误,请重新输入");
      EXPECT_EQ(r.sink.messages[0].title, kTitle);
      EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::None);
      EXPECT_EQ(r.form.text(f->xc), "") << dim;
      EXPECT_EQ(r.form.text(f->yc), "") << dim;
    }
  }
}

TEST(ColumnCentroid, SectionsWithoutAreaOrBeyondTheShownRangeAreRefused) {
  const struct { const FrameCase* frame; Texts texts; const char* message; } cases[] = {
      {&kL, {{"Text14", "0"}, {"Text13", "0"}, {"Text11", "0"}, {"Text10", "0"}}, "警告,截面面积为零,请重新输入"},
      {&kT, {{"Text1", "0"}, {"Text2", "0"}, {"Text4", "0"}, {"Text5", "0"}, {"Text7", "0"}},
       "警告,截面面积为零,请重新输入"},
      {&kCross,
       {{"Text20", "0"}, {"Text19", "0"}, {"Text28", "0"}, {"Text17", "0"}, {"Text16", "0"}, {"Text8", "0"}},
       "警告,截面面积为零,请重新输入"},
      {&kZ, {{"Text21", "0"}, {"Text22", "0"}, {"Text29", "0"}, {"Text24", "0"}, {"Text25", "0"}, {"Text27", "0"}},
       "警告,截面面积为零,请重新输入"},
      {&kL, {{"Text14", "0"}, {"Text13", "0"}}, "警告,截面面积为零,请重新输入"},  // no width at all
      {&kL, {{"Text14", ""}, {"Text13", "abc"}}, "警告,截面面积为零,请重新输入"},   // texts read as 0
      // T: yc = (32767×3)/2 = 49150.5 does not fit the 16-bit whole number the frame shows.
      {&kT, {{"Text1", "1"}, {"Text2", "0"}, {"Text4", "32767"}, {"Text5", "32767"}, {"Text7", "32767"}},
       "警告,计算结果超出范围,请重新输入"},
      // L: yc = 5e38 exceeds single precision.
      {&kL, {{"Text14", "1"}, {"Text13", "0"}, {"Text11", "1e39"}, {"Text10", "0"}}, "警告,计算结果超出范围,请重新输入"},
      // texts set without leaving the field: products overflow
      {&kZ, {{"Text21", "1e200"}, {"Text27", "1e200"}}, "警告,计算结果超出范围,请重新输入"},
      {&kCross, {{"Text19", "1e308"}, {"Text8", "1e308"}}, "警告,计算结果超出范围,请重新输入"},
  };
  for (const auto& c : cases) {
    CentroidRun r;
    r.form.click(c.frame->button);
    r.set(c.texts);
    r.form.click(c.frame->button);
    ASSERT_EQ(r.sink.messages.size(), 1u) << c.frame->button << " " << c.texts[0].second;
    EXPECT_EQ(r.sink.messages[0].text, c.message) << c.frame->button << " " << c.texts[0].second;
    EXPECT_EQ(r.sink.messages[0].title, kTitle);
    EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(r.form.text(c.frame->xc), "");
    EXPECT_EQ(r.form.text(c.frame->yc), "");
  }
}

TEST(ColumnCentroid, FocusOutCheckPutsTheFieldBack) {
  const char* bad[] = {"abc", "40000", "", "-32769", "32767.5", "1e5", "12a", "1.2.3", "&H10"};
  const char* good[] = {"0", "-32768", "32767", " 250 ", "1,234", "1.5", "-0", "+7", "32766.5"};
  std::vector<const char*> fields;
  for (const auto* f : kFramesAll) fields.insert(fields.end(), f->dims.begin(), f->dims.end());
  ASSERT_EQ(fields.size(), 21u);
  const int text1 = FindForm("Form10").indexOf("Text1");
  for (const char* field : fields) {
    const std::string name = field;
    const bool movesFocus = name == "Text19" || name == "Text10";
    for (const char* text : bad) {
      CentroidRun r;
      r.form.setText(field, "");
      r.form.type(field, text);
      ASSERT_EQ(r.form.text(field), text);
      r.form.leave(field);
      ASSERT_EQ(r.sink.messages.size(), 1u) << field << " '" << text << "'";
      EXPECT_EQ(r.sink.messages[0].text, "警告,请输入一个数");
      EXPECT_EQ(r.sink.messages[0].title, kTitle);
      EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::None);
      EXPECT_EQ(r.form.text(field), "200") << field << " '" << text << "'";
      if (movesFocus) EXPECT_EQ(r.form.focusIndex(), text1) << field;
      else EXPECT_NE(r.form.focusIndex(), text1) << field;
    }
    for (const char* text : good) {
      CentroidRun r;
      r.form.setText(field, text);
      r.form.leave(field);
      EXPECT_TRUE(r.sink.messages.empty()) << field << " '" << text << "'";
      EXPECT_EQ(r.form.text(field), text);
    }
  }
}

TEST(ColumnCentroid, TypedTextIsNotFilteredAndEachLeaveChecksOnce) {
  CentroidRun r;
  r.form.type("Text13", "abc");
  EXPECT_EQ(r.form.text("Text13"), "400abc");  // no keystroke filter on these fields
  r.form.leave("Text13");
  r.form.leave("Text13");  // now "200": passes
  ASSERT_EQ(r.sink.messages.size(), 1u);
  EXPECT_EQ(r.form.text("Text13"), "200");
  // A compute after the reset uses the text put back, not the default 400.
  r.form.click("Command2");
  // A1 = 200×400 = 80000, A2 = 200×200 = 40000: xc = (8e6 + 40000×300)/120000, yc = (16e6 + 4e6)/120000
  EXPECT_EQ(r.form.text("Text12"), "166.67");
  EXPECT_EQ(r.form.text("Text9"), "166.67");
}

TEST(ColumnCentroid, SketchesNameTheirDimensions) {
  const struct { ColumnShape shape; const char* picture; std::set<std::string> h, v; size_t corners; } cases[] = {
      {ColumnShape::L, "Picture2", {"x1", "x2"}, {"y1", "y2"}, 6},
      {ColumnShape::T, "Picture1", {"x1", "x2"}, {"y1", "y2", "y3"}, 8},
      {ColumnShape::Cross, "Picture3", {"x1", "x2", "x3"}, {"y1", "y2", "y3"}, 12},
      {ColumnShape::Z, "Picture4", {"x1", "x2", "x3"}, {"y1", "y2", "y3"}, 8},
  };
  const FormDef& def = FindForm("Form10");
  for (const auto& c : cases) {
    const auto& d = def.control(c.picture).drawing;
    ASSERT_TRUE(d) << c.picture;
    std::set<std::string> h, v;
    size_t corners = 0;
    float bottom = 0, left = 1e9f;
    for (const auto& op : d->ops)
      if (op.kind == DrawOp::Polygon) {
        corners = op.pts.size() / 2;
        for (size_t k = 0; k + 1 < op.pts.size(); k += 2) {
          bottom = std::max(bottom, op.pts[k + 1]);
          left = std::min(left, op.pts[k]);
        }
      }
    for (const auto& op : d->ops) {
      if (op.kind == DrawOp::DimH) {
        h.insert(op.text);
        EXPECT_GT(op.pts[2], bottom) << c.picture << " " << op.text << " below the section";
        EXPECT_LT(op.pts[0], op.pts[1]);
      }
      if (op.kind == DrawOp::DimV) {
        v.insert(op.text);
        EXPECT_LT(op.pts[2], left) << c.picture << " " << op.text << " left of the section";
      }
    }
    EXPECT_EQ(corners, c.corners) << c.picture;
    EXPECT_EQ(h, c.h) << c.picture;
    EXPECT_EQ(v, c.v) << c.picture;
    for (const auto& op : d->ops)
      for (float p : op.pts) {
        EXPECT_GE(p, 0) << c.picture;
        EXPECT_LE(p, static_cast<float>(d->width)) << c.picture;
      }
  }
}

}  // namespace
}  // namespace qinglan::members
