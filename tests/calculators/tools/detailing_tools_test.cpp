#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculators/tools/detailing_tools.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::tools {
namespace {

using qinglan::testing::MessageTexts;
using Texts = std::vector<std::pair<std::string, std::string>>;

const char* kWrong = "请正确输入/输入数据有误";

struct ToolsRun {
  RecordingSink sink;
  Form form;
  ToolsRun() : form(FindForm("Form9"), &sink) {}
  void run(const Texts& texts, const char* button) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click(button);
  }
};

// Result fields of each frame, by its button.
const std::vector<std::pair<const char*, std::vector<const char*>>> kFrameResults = {
    {"Command3", {"Text14", "Text13", "Text12"}},
    {"Command4", {"Text24"}},
    {"Command1", {"Text5"}},
    {"Command6", {"Text34"}},
    {"Command2", {"Text26"}},
};

TEST(DetailingTools, WindowDeclaration) {
  const FormDef& def = FindForm("Form9");
  EXPECT_EQ(def.caption, "其它");
  EXPECT_EQ(def.icon, MessageIcon::Error);
  EXPECT_EQ(def.computeButton, "");  // five compute buttons: none is implicit
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Frame1", "纵钢筋排布"}, {"Frame2", "柱纵钢筋布置"}, {"Frame3", "附加横向钢筋计算"}, {"Frame4", "坡道梁标高"},
      {"Frame5", "输入数据"},   {"Frame6", "输出数据"},     {"Frame7", "内插法计算"},       {"Command3", "计        算"},
      {"Command4", "计    算"}, {"Command1", "计算"},       {"Command6", "标高计算"},       {"Command2", "计算"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(def.control(name).text, caption) << name;
  const std::vector<std::pair<const char*, const char*>> defaults = {
      {"Text17", "600"},    {"Text16", "25"},     {"Text15", "28"},     {"Text21", "600"},   {"Text22", "30"},
      {"Text23", "25"},     {"Text1", "3"},       {"Text2", "8"},       {"Text27", "2"},     {"Text3", "2"},
      {"Text4", "14"},      {"Text20", "45"},     {"Text6", "20.000"},  {"Text7", "20.500"}, {"Text8", "10.000"},
      {"Text19", "2.500"},  {"Text9", "100"},     {"Text18", "50"},     {"Text10", "200"},   {"Text11", "80"},
      {"Text25", "150"},
  };
  for (const auto& [name, text] : defaults) EXPECT_EQ(def.control(name).text, text) << name;
  // Every entry box, result boxes included, filters as a decimal field.
  int entries = 0;
  for (const auto& c : def.controls)
    if (c.kind == ControlKind::Entry) {
      ++entries;
      EXPECT_EQ(c.filter, FilterClass::Decimal) << c.name;
    }
  EXPECT_EQ(entries, 28);  // 21 inputs, 7 results
  for (const auto& [button, results] : kFrameResults)
    for (const char* r : results) {
      EXPECT_TRUE(def.control(r).result) << r;
      EXPECT_EQ(def.control(r).text, "") << r;
    }
  EXPECT_FALSE(def.control("Text12").visible);
  for (const char* list : {"Combo1", "Combo2"})
    EXPECT_EQ(def.control(list).items, (std::vector<std::string>{" I", "II", "III"})) << list;
  EXPECT_EQ(def.control("Combo1").text, "I");
  EXPECT_EQ(def.control("Combo2").text, "II");
}

TEST(DetailingTools, ResultFieldsFilterTypedKeys) {
  ToolsRun r;
  r.form.type("Text14", "1a2.5-");
  EXPECT_EQ(r.form.text("Text14"), "12.5");
}

TEST(DetailingTools, DefaultsOfEachFrameFillOnlyThatFrame) {
  // Beam: s1 = max(1.5×28, 30) = 42, n1 = int(598/70 = 8.54) = 8; s2 = 28, n2 = int(578/56 = 10.32) = 10.
  // Column: int(590/75 = 7.87) = 7.
  // Hanger: Asv = 2×2×3×3.1415926×8²/4 = 603.1858, Ash = 2×2×3.1415926×14²/4 = 615.7521,
  //   F = (210×603.1858 + 300×615.7521×sin 45°)/1000 = 257.289768035721 kN.
  // Ramp: 20 + 0.5×2.5/10 = 20.125.  Interpolation: 50 + 30×50/100 = 65.
  const std::vector<std::pair<const char*, Texts>> cases = {
      {"Command3", {{"Text14", "8"}, {"Text13", "10"}, {"Text12", "42"}}},
      {"Command4", {{"Text24", "7"}}},
      {"Command1", {{"Text5", "257.289768035721"}}},
      {"Command6", {{"Text34", "20.125"}}},
      {"Command2", {{"Text26", "65"}}},
  };
  for (const auto& [button, expected] : cases) {
    ToolsRun r;
    r.form.click(button);
    EXPECT_TRUE(r.sink.messages.empty()) << button;
    for (const auto& [name, text] : expected) EXPECT_EQ(r.form.text(name), text) << button << " " << name;
    for (const auto& [other, results] : kFrameResults)
      if (std::string(other) != button) {
        for (const char* name : results) EXPECT_EQ(r.form.text(name), "") << button << " wrote " << name;
      }
  }
}

TEST(DetailingTools, BeamBars) {
  const struct { Texts in; const char *n1, *n2, *s1; } cases[] = {
      // d = 12: s1 = 30 (not 18), s2 = 25 (not 12); n1 = int(280/42 = 6.67), n2 = int(275/37 = 7.43).
      {{{"Text17", "300"}, {"Text15", "12"}}, "6", "7", "30"},
      // n2 = (581.99999944 - 50 + 28)/56 = 9.99999999 becomes 10 in single precision before its
      // integer part is taken; n1 = int(573.99999944/70 = 8.2) = 8.
      {{{"Text17", "581.99999944"}}, "8", "10", "42"},
      // The covers leave less than one bar: (60 - 50 + 42)/70 = 0.74 and (60 - 50 + 28)/56 = 0.68.
      {{{"Text17", "60"}}, "0", "0", "42"},
  };
  for (const auto& c : cases) {
    ToolsRun r;
    r.run(c.in, "Command3");
    EXPECT_TRUE(r.sink.messages.empty()) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text14"), c.n1) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text13"), c.n2) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text12"), c.s1) << c.in[0].second;
  }
}

TEST(DetailingTools, BarCountsWithoutMeaningAreRefused) {
  const struct { const char* button; Texts in; } cases[] = {
      {"Command3", {{"Text15", "-30"}}},                    // s1 + d = 30 - 30 = 0 (text pasted)
      {"Command3", {{"Text15", "-25"}}},                    // s2 + d = 0
      {"Command3", {{"Text15", "-100"}}},                   // spacing plus bar below zero
      {"Command3", {{"Text17", ""}}},                       // b = 0: (0 - 50 + 42)/70 < 0
      {"Command3", {{"Text16", "400"}}},                    // covers wider than the beam
      {"Command3", {{"Text17", "1e308"}}},                  // n2 beyond single precision
      {"Command3", {{"Text17", "1e308"}, {"Text15", "1e308"}, {"Text16", "-1e308"}}},  // b - 2c overflows
      {"Command4", {{"Text23", "-50"}}},                    // 50 + d = 0 (text pasted)
      {"Command4", {{"Text23", "-80"}}},
      {"Command4", {{"Text21", ""}}},                       // (0 - 60 + 50)/75 < 0
      {"Command4", {{"Text21", "1e308"}}},                  // beyond single precision
  };
  for (const auto& c : cases) {
    ToolsRun r;
    r.form.click(c.button);  // a result on screen first
    ASSERT_TRUE(r.sink.messages.empty());
    r.run(c.in, c.button);
    EXPECT_EQ(MessageTexts(r.sink), std::vector<std::string>{kWrong}) << c.button << " " << c.in[0].second;
    EXPECT_EQ(r.sink.messages.at(0).icon, MessageIcon::Error);
    for (const auto& [button, results] : kFrameResults)
      if (std::string(button) == c.button) {
        for (const char* name : results) EXPECT_EQ(r.form.text(name), "") << c.button << " " << name;
      }
  }
}

TEST(DetailingTools, ColumnBars) {
  const struct { Texts in; const char* n; } cases[] = {
      {{{"Text21", "400"}, {"Text23", "20"}}, "5"},      // (400 - 60 + 50)/70 = 5.57
      {{{"Text21", "10"}, {"Text22", "0"}}, "0"},        // 60/75 = 0.8: no bar fits
      {{{"Text21", "1050"}, {"Text23", "0"}}, "20"},     // (1050 - 60 + 50)/50 = 20.8
  };
  for (const auto& c : cases) {
    ToolsRun r;
    r.run(c.in, "Command4");
    EXPECT_TRUE(r.sink.messages.empty()) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text24"), c.n) << c.in[0].second;
  }
}

TEST(DetailingTools, TransverseReinforcementGrades) {
  // Python: F = (fyv·Asv + fy·Ash·sin α)/1000 with π = 3.1415926, printed to 15 digits.
  const struct { Texts in; const char* F; } cases[] = {
      // ds = 12: " I" chosen from the list still gives fyv = 210 (not the 300 of a 12 mm bar).
      {{{"Text2", "12"}, {"Combo1", " I"}}, "415.626035075721"},
      {{{"Text2", "12"}, {"Combo1", "I"}}, "415.626035075721"},
      // A text that names no grade keeps fyv by the diameter: 300 above 10 mm, 210 up to it.
      {{{"Text2", "12"}, {"Combo1", "IV"}}, "537.771155363721"},
      {{{"Text2", "8"}, {"Combo1", ""}}, "257.289768035721"},
      // Hanger grade that matches none: fy = 0; stirrups III: 360 × 603.1858/1000.
      {{{"Combo1", "III"}, {"Combo2", "2"}}, "217.146880512"},
      // 4 stirrups of 4 legs, 10 mm, II; 3 hangers of 20 mm, III, at 60°.
      {{{"Text1", "4"}, {"Text2", "10"}, {"Text27", "4"}, {"Combo1", "II"}, {"Text3", "3"}, {"Text4", "20"},
        {"Combo2", "III"}, {"Text20", "60"}},
       "1341.65320192644"},
  };
  for (const auto& c : cases) {
    ToolsRun r;
    r.run(c.in, "Command1");
    EXPECT_TRUE(r.sink.messages.empty());
    EXPECT_EQ(r.form.text("Text5"), c.F) << c.in[0].second << " " << c.in[1].second;
  }
  HangerInput in;
  in.ns = 3, in.ds = 8, in.m = 2, in.nh = 2, in.dh = 14, in.alpha = 45, in.stirrupGrade = "I", in.hangerGrade = "II";
  const HangerResult h = computeHanger(in);
  EXPECT_NEAR(h.Asv, 603.19, 0.005);
  EXPECT_NEAR(h.Ash, 615.75, 0.005);
  EXPECT_EQ(h.fyv, 210);
  EXPECT_EQ(h.fy, 300);
}

TEST(DetailingTools, TransverseReinforcementOverflowIsRefused) {
  ToolsRun r;
  r.form.click("Command1");
  r.run({{"Text1", "1e308"}, {"Text2", "1e100"}}, "Command1");
  EXPECT_EQ(MessageTexts(r.sink), std::vector<std::string>{kWrong});
  EXPECT_EQ(r.form.text("Text5"), "");
}

TEST(DetailingTools, RampLevel) {
  {
    ToolsRun r;
    r.run({{"Text6", "3.2"}, {"Text7", "4.85"}, {"Text8", "7.3"}, {"Text19", "2.9"}}, "Command6");
    EXPECT_TRUE(r.sink.messages.empty());
    EXPECT_EQ(r.form.text("Text34"), "3.855479");  // single precision: 3.85547945...
  }
  const Texts refused[] = {
      {{"Text7", "20.000"}},                      // H2 = H1
      {{"Text7", "19"}},                          // H2 < H1
      {{"Text8", "0"}},                           // L = 0
      {{"Text19", ""}},                           // X = 0
      {{"Text7", "1e300"}, {"Text19", "1e300"}},  // the level overflows
      {{"Text7", "1e39"}, {"Text19", "10"}},      // beyond single precision
  };
  for (const auto& in : refused) {
    ToolsRun r;
    r.run(in, "Command6");
    EXPECT_EQ(MessageTexts(r.sink), std::vector<std::string>{kWrong}) << in[0].second;
    EXPECT_EQ(r.form.text("Text34"), "笨蛋") << in[0].second;
  }
}

TEST(DetailingTools, Interpolation) {
  const struct { Texts in; const char* YC; } cases[] = {
      {{{"Text25", "300"}}, "110"},                          // extrapolates beyond X2
      {{{"Text25", "50"}, {"Text10", "1,000"}}, "48.33333"},  // grouping read; single precision
      {{{"Text25", " 150 "}}, "65"},                          // surrounding blanks
  };
  for (const auto& c : cases) {
    ToolsRun r;
    r.run(c.in, "Command2");
    EXPECT_TRUE(r.sink.messages.empty()) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text26"), c.YC) << c.in[0].second;
  }
  const Texts refused[] = {
      {{"Text10", "100"}},                    // X1 = X2
      {{"Text9", ""}},                        // empty text: no number (ParseNumber would read 0)
      {{"Text18", "5..0"}},                   // unreadable
      {{"Text11", "80abc"}},
      {{"Text25", "."}},
      {{"Text11", "1e300"}, {"Text25", "1e300"}},  // overflows
      {{"Text11", "1e39"}},                   // beyond single precision
  };
  for (const auto& in : refused) {
    ToolsRun r;
    r.form.click("Command2");
    r.run(in, "Command2");
    EXPECT_EQ(MessageTexts(r.sink), std::vector<std::string>{kWrong}) << in[0].second;
    EXPECT_EQ(r.form.text("Text26"), "") << in[0].second;
  }
}

TEST(DetailingTools, SketchesOfTheFourIllustratedFrames) {
  const FormDef& def = FindForm("Form9");
  const struct { const char* picture; std::set<std::string> dims; } cases[] = {
      {"Picture1", {"b", "c"}}, {"Picture2", {"b", "c"}}, {"Picture3", {}}, {"Picture4", {"L", "X"}},
  };
  for (const auto& c : cases) {
    const auto& d = def.control(c.picture).drawing;
    ASSERT_TRUE(d) << c.picture;
    EXPECT_GT(d->ops.size(), 5u) << c.picture;
    std::set<std::string> dims;
    for (const auto& op : d->ops) {
      if (op.kind == DrawOp::DimH || op.kind == DrawOp::DimV) dims.insert(op.text);
      for (float p : op.pts) {  // every point and size lies within the drawing
        EXPECT_GE(p, 0) << c.picture;
        EXPECT_LE(p, std::max(d->width, d->height)) << c.picture;
      }
    }
    EXPECT_EQ(dims, c.dims) << c.picture;
  }
}

}  // namespace
}  // namespace qinglan::tools
