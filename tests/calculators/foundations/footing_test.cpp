#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/window_run.h"
#include "calculators/foundations/footing.h"
#include "core/catalogue.h"

namespace qinglan::foundations {
namespace {

struct FootingRun {
  RecordingSink sink;
  Form form;
  explicit FootingRun(std::vector<std::pair<std::string, std::string>> texts = {}) : form(FindForm("Form8"), &sink) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("Text15")); }
  std::vector<std::string> messageTexts() const { return testing::MessageTexts(sink); }
};

const std::string pad(32, ' ');

TEST(Footing, DefaultsGiveTheWholeSheetAndResultFields) {
  FootingRun r;
  EXPECT_EQ(r.form.text("Text13"), "151.00");
  EXPECT_EQ(r.form.text("Text14"), "321.095617520056");
  EXPECT_EQ(r.form.text("Text18"), "100.655986532986");
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_FALSE(r.form["Picture2"].visible);

  const std::vector<std::string> golden = {
      "               基 础 计 算 书",
      "  ",
      "已知条件：内力标准值：Fk=605；Mk=250kN.m；Vk=102kN；基础埋深h=1500mm；",
      "          基础尺寸b=2500mm；L=2000mm；h2=1000mm；",
      "          容重、修正后的持力层及软卧层的承载力特征值和压缩模量为：",
      "           γ=17.5kN/m\uE011，f1=270kPa；f2=171kPa；Es1=8MPa；Es2=2MPa",
      "",
      "计算：",
      "   1、验算持力层基底承载力：",
      "      F=Fk+Gk=605+150=755kN",
      "      M=Mk+Vk×h2=250+102×1=352kN.m",
      "      按《规范》式(5.2.2-1)：pk=(Fk+Gk)/A=755/(2.5×2)=151.00kPa",
      pad + "≤f1=270kPa，满足要求。",
      "      偏心距e=M/F=352×1000/755=466mm",
      "",
      pad + ">b/6=417mm",
      "      按《规范》式(5.2.2-4)：pkmax=2×(Fk+Gk)/(3×L×a)=2×755.00/(3×2×.783774841308594)=321.10 kPa",
      pad + "≤1.2×f1=324kPa，满足要求。",
      "   2、验算软卧层基底承载力：",
      "      查表5.2.7用内插法得θ=24.00°",
      "      pc=h×γ=1.5×17.5=26.25kPa",
      "      按《规范》式(5.2.7-3)：pz=L×b(pk-pc)/[(b+2×z×tanθ)×(L+2×z×tanθ)]",
      "        =2×2.5×(151.00-26.25)/[(2.5+2×1.6×tan24.00°)×(2+2×1.6×tan24.00°)]",
      "        =46.41kPa",
      "      pcz=(h+z)×γ=3.1×17.5=54.25kPa",
      "      按《规范》式(5.2.7-1)：pz+pcz=46.41+54.25=100.66",
      pad + "≤f2=171kPa，满足要求。",
  };
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

TEST(Footing, DiffusionAngleTable) {
  const struct { double n, r, theta; } cases[] = {
      {4, 0.64, 24}, {3, 0.5, 23}, {2, 0.9, 23}, {12, 0.5, 30}, {7, 0.5, 27},     // r >= 0.5
      {2, 0.25, 6}, {4, 0.25, 8}, {5, 0.25, 10}, {7.5, 0.25, 15}, {11, 0.25, 20},  // r = 0.25
      {4, 0.2499, 0}, {20, 0.1, 0},                                                // r < 0.25
      {3, 0.375, 14.5}, {5, 0.375, 17.5}, {10, 0.375, 25}, {4, 0.375, 16}, {7.5, 0.375, 21.25},
      {1, 0.3, 9.4}, {50, 0.3, 22},
  };
  for (const auto& c : cases) EXPECT_NEAR(DiffusionAngle(c.n, c.r), c.theta, 1e-5) << c.n << " " << c.r;
  // continuous in n at the rows 5 and 10 and in z/b from 0.25 upward
  for (double r : {0.26, 0.3, 0.49}) {
    EXPECT_NEAR(DiffusionAngle(5 - 1e-9, r), DiffusionAngle(5 + 1e-9, r), 1e-6);
    EXPECT_NEAR(DiffusionAngle(10 - 1e-9, r), DiffusionAngle(10 + 1e-9, r), 1e-6);
  }
  EXPECT_NEAR(DiffusionAngle(4, 0.25 + 1e-9), DiffusionAngle(4, 0.25), 1e-5);
  EXPECT_NEAR(DiffusionAngle(4, 0.5 - 1e-9), DiffusionAngle(4, 0.5), 1e-5);
}

TEST(Footing, EccentricityAtOneSixthUsesTheLinearFormula) {
  // M = 250 + 0.001*1000*Vk; choose Vk so that e = 1000*M/F = b/6 exactly:
  // F = 755, b = 2400 -> b/6 = 400 -> M = 302 -> Vk = 52.
  FootingRun r({{"Text3", "52"}, {"Text7", "2400"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[13], "      偏心距e=M/F=302×1000/755=400mm");
  EXPECT_EQ(lines[14], pad + "≤b/6=400mm");
  EXPECT_EQ(lines[15], "      基础底面抵抗矩W=b\uE010×L/6=2.4\uE010×2/6=1.92m\uE011");
  // pk = 755/4.8 = 157.291666..., W = 1.92, pkmax = pk + 302/1.92 = 314.583333...
  EXPECT_EQ(lines[16], "      按《规范》式(5.2.2-2)：pkmax=(Fk+Gk)/A+M/W=157.29+302/1.92=314.58kPa");
  EXPECT_EQ(r.form.text("Text14"), "314.583333333333");
}

TEST(Footing, FailedChecksWarnInStepOrderAndTheSheetSaysSo) {
  // f1 = 100: pk = 151 > 100 fails, pkmax 321.10 > 120 fails; f2 = 50 fails.
  FootingRun r({{"Text11", "100"}, {"Text12", "50"}});
  const std::string msg = "请加大基础尺寸/基础尺寸不够";
  EXPECT_EQ(r.messageTexts(), (std::vector<std::string>{msg, msg, msg}));
  const auto lines = r.lines();
  EXPECT_EQ(lines[12], pad + ">f1=100kPa，不满足要求，请加大基础尺寸。");
  EXPECT_EQ(lines[17], pad + ">1.2×f1=120kPa，不满足要求，请加大基础尺寸。");
  EXPECT_EQ(lines[26], pad + ">f2=50kPa，不满足要求，请加大基础尺寸。");
  for (auto& m : r.sink.messages) EXPECT_EQ(m.icon, MessageIcon::Error);
}

TEST(Footing, ResultantOutsideTheBaseFailsTheEdgeCheck) {
  // Mk = 1000: M = 1102, e = 1459.6 >= b/2 = 1250.
  FootingRun r({{"Text1", "1000"}, {"Text3", "102"}});
  EXPECT_EQ(r.messageTexts(), (std::vector<std::string>{"偏心距太大/基础尺寸不够", "请加大基础尺寸/基础尺寸不够"}));
  EXPECT_TRUE(r.form["Picture2"].visible);
  const auto lines = r.lines();
  // The sheet says the resultant lies outside the base instead of a pkmax by (5.2.2-4)
  // with a = 0 over a relation that contradicts the verdict.
  EXPECT_EQ(lines[16], "      按《规范》式(5.2.2-4)：偏心距e=1,460mm≥b/2=1250mm，合力作用点位于基础底面以外，基底部分脱开，无法计算pkmax");
  EXPECT_EQ(lines[17], pad + "基底偏心验算不满足要求，请加大基础尺寸。");
  // the result field keeps pk + M/W = 151 + 1102/2.0833.. = 679.96
  EXPECT_EQ(r.form.text("Text14"), "679.96");
  // Mk = 280, Fk = 250, Gk = 50: M = 382, e = 1273.3 >= 1250 (the old lines printed
  // "...=243.36 kPa" over ">1.2×f1=324kPa，不满足要求").
  FootingRun light({{"Text1", "280"}, {"Text2", "250"}, {"Text16", "50"}});
  const auto l2 = light.lines();
  EXPECT_EQ(l2[16], "      按《规范》式(5.2.2-4)：偏心距e=1,273mm≥b/2=1250mm，合力作用点位于基础底面以外，基底部分脱开，无法计算pkmax");
  EXPECT_EQ(l2[17], pad + "基底偏心验算不满足要求，请加大基础尺寸。");
  // a later compute with the resultant inside hides the panel again
  r.form.setText("Text1", "250");
  r.form.click("Command1");
  EXPECT_FALSE(r.form["Picture2"].visible);
}

TEST(Footing, SoftStratumJustBelowQuarterDepthSpreadsNothing) {
  FootingRun r({{"Text6", "624"}, {"Text3", "102"}});  // z/b = 0.2496
  const auto lines = r.lines();
  EXPECT_EQ(lines[19], "      查表5.2.7用内插法得θ=0.00°");
  EXPECT_EQ(lines[23], "        =124.75kPa");  // pz = pk - pc
}

TEST(Footing, SinglePrecisionUnitWeightShowsInPressures) {
  FootingRun r({{"Text17", "18.2"}, {"Text3", "102"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[5].substr(0, 20), "           γ=18.2kN");
  // 1.5 x 18.2f (18.2000007629395) = 27.3000011444092
  EXPECT_EQ(lines[20], "      pc=h×γ=1.5×18.2=27.3000011444092kPa");
}

TEST(Footing, UndefinedQuotientsAreRefusedWithoutASheet) {
  const struct { const char* field; const char* text; } cases[] = {
      {"Text2", "0"}, {"Text7", "0"}, {"Text8", ""}, {"Text10", "0"}, {"Text2", "1e308"}, {"Text7", "1e308"},
      {"Text17", "1e39"}, {"Text7", "1e-300"}, {"Text7", "-1e-308"}, {"Text11", "1e400"},
      {"Text7", "1e300"},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> texts = {{c.field, c.text}};
    if (std::string(c.field) == "Text2" && std::string(c.text) == "0") texts.push_back({"Text16", "0"});
    FootingRun r(texts);
    ASSERT_EQ(r.sink.messages.size(), 1u) << c.field << "=" << c.text;
    EXPECT_EQ(r.sink.messages[0].title, "输入有误");
    EXPECT_EQ(r.form.text("Text15"), "");
    EXPECT_EQ(r.form.text("Text13"), "");
    EXPECT_EQ(r.form.text("Text14"), "");
  }
}

}  // namespace
}  // namespace qinglan::foundations
