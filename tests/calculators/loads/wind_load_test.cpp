#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/window_run.h"
#include "calculators/loads/wind_load.h"
#include "core/catalogue.h"

namespace qinglan::loads {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct WindRun {
  RecordingSink sink;
  Form form;
  explicit WindRun(Texts texts = {}, bool shearWall = false)
      : form(FindForm("Form6"), &sink) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    if (shearWall) form.click("Option2");
    form.click("Command1");
  }
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("Text9")); }
};

// The whole 76-line sheet: the given lines, then empty slots.
void ExpectSheet(const WindRun& r, const std::vector<std::string>& golden) {
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

const std::string kTitle = "                风  荷  载  计  算  书";
const std::string kFormula = "  wk = wo × βz × μz × μs  《建筑结构荷载规范》GB50009-2001(7.1.1-1)";

TEST(WindLoad, WindowDeclaresItsFieldsDefaultsAndFilters) {
  const FormDef& def = FindForm("Form6");
  EXPECT_EQ(def.caption, "风荷载计算");
  EXPECT_EQ(def.computeButton, "Command1");
  const struct { const char* name; const char* text; FilterClass filter; } fields[] = {
      {"Text1", "0.75", FilterClass::Decimal}, {"Text2", "1.3", FilterClass::Decimal},
      {"Text3", "50", FilterClass::Decimal},   {"Text4", "20", FilterClass::Decimal},
      {"Text5", "10", FilterClass::Decimal},   {"Text6", "A", FilterClass::TerrainCategory},
  };
  for (const auto& c : fields) {
    EXPECT_EQ(def.control(c.name).text, c.text) << c.name;
    EXPECT_EQ(def.control(c.name).filter, c.filter) << c.name;
  }
  for (const char* name : {"Text7", "Text10", "Text8"}) {
    EXPECT_EQ(def.control(name).text, " ") << name;
    EXPECT_TRUE(def.control(name).result) << name;
  }
  EXPECT_TRUE(def.control("Option1").checked);
  EXPECT_FALSE(def.control("Option2").checked);
  EXPECT_EQ(def.control("Option1").group, "Frame1");
  EXPECT_EQ(def.control("Option2").group, "Frame1");
  EXPECT_EQ(def.control("Label11").text, "蒲福风力等级表(G B / T 1 9 2 0 1 —2 0 0 6)");
  ASSERT_TRUE(def.control("Picture1").drawing);
}

TEST(WindLoad, BeaufortPictureIsARuledTableOfForcesNamesAndSpeeds) {
  const Drawing& d = *FindForm("Form6").control("Picture1").drawing;
  int lines = 0;
  std::vector<std::string> texts;
  for (const auto& op : d.ops) {
    if (op.kind == DrawOp::Line) ++lines;
    if (op.kind == DrawOp::Text) texts.push_back(op.text);
    for (size_t i = 0; i < op.pts.size(); ++i) {
      const float limit = static_cast<float>(i % 2 == 0 ? d.width : d.height);
      if (op.kind != DrawOp::FillRect || i < 2) {
        EXPECT_GE(op.pts[i], 0) << op.text;
        EXPECT_LE(op.pts[i], limit) << op.text;
      }
    }
  }
  EXPECT_EQ(lines, 15 + 5);            // 14 rows need 15 rules, 4 columns need 5
  ASSERT_EQ(texts.size(), 4u + 13 * 4);  // header + forces 0..12
  for (int force = 0; force <= 12; ++force) EXPECT_EQ(texts[4 + 4 * force], std::to_string(force));
  EXPECT_EQ(texts[4 + 4 * 8 + 1], "大风");
  EXPECT_EQ(texts[4 + 4 * 8 + 2], "17.2～20.7");
  EXPECT_EQ(texts[4 + 4 * 12 + 1], "飓风");
  EXPECT_EQ(texts[4 + 4 * 12 + 2], "32.7～36.9");
}

TEST(WindLoad, DefaultsGiveTheResultFieldsAndTheWholeSheet) {
  // A, z = 10, H = 50, B = 20, frame: T1 = 0.25 + 0.00053·2500/20^(1/3) = 0.73813,
  // ωoT1² = 0.40863, x = 1.38·0.40863 = 0.56391, ξ = 1.34 + 0.16391·0.04/0.2 = 1.37278,
  // ν(H/B = 2.5, H ≤ 50, A) = 0.51, ψz(0.2) = 0.08,
  // βz = 1 + 1.37278·0.51·0.08/1.38 = 1.04059, wk = 1.3·1.38·1.04059·0.75 = 1.40011.
  WindRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text7"), "1.38");
  EXPECT_EQ(r.form.text("Text10"), "1.04");
  EXPECT_EQ(r.form.text("Text8"), "1.40");
  ExpectSheet(r, {
                     kTitle,
                     kFormula,
                     "       wo=0.75kN/m\uE010；",
                     "       μs=1.3；",
                     "       查表7.2.1，地面粗糙类别为A，离地高度为10处风压高度变化系数",
                     "       μz=1.38",
                     "       本建筑未能满足《规范》7.4.1条，应该考虑顺风风振影响",
                     "       近似的基本自振周期按附录E计算：",
                     "       本结构为框架、框--剪结构，按 E.2.1.3",
                     "       T1=0.25+0.53×0.001×H\uE010/B^(1/3)=0.25+0.53×0.001×50\uE010/20^(1/3)",
                     "         =0.74s",
                     "       查表7.4.3，当woT1\uE010=0.75×0.74\uE010=0.41,按体型系数修正为0.56,",
                     "       ξ=1.37，",
                     "       查表7.4.4-3，当H/B=2.50时脉动影响系数ν=0.51",
                     "       查表F.1.2当相对高度z/H=10/50=0.20时，高层建筑的振型系数ψz按线性插入为",
                     "       ψz=0.08",
                     "    ∴ 顺风风振系数βz=1+ξνψz/μz   (7.4.2)",
                     "                      =1+1.37×0.51×0.08/1.38",
                     "                      =1.04",
                     "  ∴ wk =0.75×1.04×1.38×1.3=1.40kN/m\uE010",
                 });
}

TEST(WindLoad, HeightBetweenRowsTakesTheInterpolatedCoefficient) {
  // z = 9.9 in terrain A: muz = 1.17 + 4.9/5 x 0.21 = 1.3758 -> 1.38 (the row 5 would give 1.17);
  // psi_z(0.198) = 0.02 + 0.98 x 0.06 = 0.0788, beta_z = 1 + 1.37278 x 0.51 x 0.0788/1.38 = 1.03998,
  // wk = 1.3 x 1.38 x 1.03998 x 0.75 = 1.3993 (1.19 with 1.17).
  WindRun r(Texts{{"Text5", "9.9"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text7"), "1.38");
  EXPECT_EQ(r.form.text("Text10"), "1.04");
  EXPECT_EQ(r.form.text("Text8"), "1.40");
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  EXPECT_EQ(lines[5], "       μz=1.38");
  EXPECT_EQ(lines[17], "                      =1+1.37×0.51×0.08/1.38");
  EXPECT_EQ(lines[19], "  ∴ wk =0.75×1.04×1.38×1.3=1.40kN/m");
}

TEST(WindLoad, ShearWallUsesTheOtherPeriodFormula) {
  // T1 = 0.03 + 0.03·50/20^(1/3) = 0.58260, ωoT1² = 0.25457, x = 0.35131,
  // ξ = 1.28 + 0.15131·0.06/0.2 = 1.32539, βz = 1 + 1.32539·0.51·0.08/1.38 = 1.03919,
  // wk = 1.39822.
  WindRun r({}, true);
  EXPECT_TRUE(r.form.checked("Option2"));
  EXPECT_FALSE(r.form.checked("Option1"));
  EXPECT_EQ(r.form.text("Text10"), "1.04");
  EXPECT_EQ(r.form.text("Text8"), "1.40");
  const auto lines = r.lines();
  EXPECT_EQ(lines[8], "       本结构为剪力墙结构，按 E.2.1.4");
  EXPECT_EQ(lines[9], "       T1=0.03+0.03×H/B^(1/3)=0.03+0.03×50/20^(1/3)");
  EXPECT_EQ(lines[10], "         =0.58s");
  EXPECT_EQ(lines[11], "       查表7.4.3，当woT1\uE010=0.75×0.58\uE010=0.25,按体型系数修正为0.35,");
  EXPECT_EQ(lines[12], "       ξ=1.33，");
  EXPECT_EQ(lines[17], "                      =1+1.33×0.51×0.08/1.38");
}

TEST(WindLoad, ExemptBuildingTakesBetaOneAndTheShortSheet) {
  // H = 30, B = 20: H/B = 1.5 -> clause 7.4.1; wk = 1.3·1.38·1·0.75 = 1.3455 -> 1.35.
  WindRun r(Texts{{"Text3", "30"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text7"), "1.38");
  EXPECT_EQ(r.form.text("Text10"), "1.00");
  EXPECT_EQ(r.form.text("Text8"), "1.35");
  ExpectSheet(r, {
                     kTitle,
                     kFormula,
                     "       wo=0.75kN/m\uE010；",
                     "       μs=1.3；",
                     "       查表7.2.1，地面粗糙类别为A，离地高度为10处风压高度变化系数",
                     "       μz=1.38",
                     "       按《规范》7.4.1条，本建筑可以不用考虑风振影响",
                     "       βz=1",
                     "∴  wk=0.75×1×1.38× 1.3=1.35kN/m\uE010",
                 });
}

TEST(WindLoad, ExemptionLimitsAreInclusive) {
  const struct { const char *H, *B; bool exempt; } cases[] = {
      {"30", "20", true},       // H/B = 1.5
      {"30", "40", true},       // H/B = 0.75
      {"30.01", "40", false},   // H above 30 m
      {"30", "19.8675", false}, // H/B = 1.51
      {"10", "6", false},       // low but slender
  };
  for (const auto& c : cases) {
    WindRun r(Texts{{"Text3", c.H}, {"Text4", c.B}, {"Text5", "5"}});
    const auto lines = r.lines();
    EXPECT_EQ(lines[7] == "       βz=1", c.exempt) << c.H << "/" << c.B;
    EXPECT_EQ(lines[6] == "       本建筑未能满足《规范》7.4.1条，应该考虑顺风风振影响", !c.exempt) << c.H << "/" << c.B;
  }
}

TEST(WindLoad, CategoryCHigherPointGoesThroughEveryTable) {
  // C, H = 80, B = 30, z = 40, ωo = 0.5, μs = 1.4: μz(40, C) = 1.13, T1 = 1.34165,
  // ωoT1² = 0.90001, x = 0.62·0.90001 = 0.55800, ξ = 1.37160, ν(H/B = 2.67, H ≤ 100, C) = 0.49,
  // ψz(0.5) = 0.38, βz = 1 + 1.3716·0.49·0.38/1.13 = 1.22601, wk = 1.4·1.13·1.22601·0.5 = 0.96977.
  WindRun r(Texts{{"Text1", "0.5"}, {"Text2", "1.4"}, {"Text3", "80"}, {"Text4", "30"}, {"Text5", "40"}, {"Text6", "C"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text7"), "1.13");
  EXPECT_EQ(r.form.text("Text10"), "1.23");
  EXPECT_EQ(r.form.text("Text8"), "0.97");
  const auto lines = r.lines();
  EXPECT_EQ(lines[2], "       wo=0.50kN/m\uE010；");
  EXPECT_EQ(lines[3], "       μs=1.4；");
  EXPECT_EQ(lines[4], "       查表7.2.1，地面粗糙类别为C，离地高度为40处风压高度变化系数");
  EXPECT_EQ(lines[5], "       μz=1.13");
  EXPECT_EQ(lines[9], "       T1=0.25+0.53×0.001×H\uE010/B^(1/3)=0.25+0.53×0.001×80\uE010/30^(1/3)");
  EXPECT_EQ(lines[10], "         =1.34s");
  EXPECT_EQ(lines[11], "       查表7.4.3，当woT1\uE010=0.50×1.34\uE010=0.90,按体型系数修正为0.56,");
  EXPECT_EQ(lines[13], "       查表7.4.4-3，当H/B=2.67时脉动影响系数ν=0.49");
  EXPECT_EQ(lines[14], "       查表F.1.2当相对高度z/H=40/80=0.50时，高层建筑的振型系数ψz按线性插入为");
  EXPECT_EQ(lines[15], "       ψz=0.38");
  EXPECT_EQ(lines[17], "                      =1+1.37×0.49×0.38/1.13");
  EXPECT_EQ(lines[18], "                      =1.23");
  EXPECT_EQ(lines[19], "  ∴ wk =0.50×1.23×1.13×1.4=0.97kN/m\uE010");
}

TEST(WindLoad, PointAboveTheTopWarnsAndGoesOnWithoutModeShape) {
  // z = 60 > H = 50: the warning, then μz(60, A) = 2.12, ψz = 0, βz = 1, wk = 1.3·2.12·0.75.
  WindRun r(Texts{{"Text5", "60"}});
  ASSERT_EQ(r.sink.messages.size(), 1u);
  EXPECT_EQ(r.sink.messages[0].text, "计算高度>总高度！！！请正确输入计算高度,");
  EXPECT_EQ(r.sink.messages[0].title, "计算高度输入有误");
  EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(r.form.text("Text7"), "2.12");
  EXPECT_EQ(r.form.text("Text10"), "1.00");
  EXPECT_EQ(r.form.text("Text8"), "2.07");
  const auto lines = r.lines();
  EXPECT_EQ(lines[14], "       查表F.1.2当相对高度z/H=60/50=1.20时，高层建筑的振型系数ψz按线性插入为");
  EXPECT_EQ(lines[15], "       ψz=0.00");
  EXPECT_EQ(lines[18], "                      =1.00");
  // z = H is not above the top.
  WindRun top(Texts{{"Text5", "50"}});
  EXPECT_TRUE(top.sink.messages.empty());
  EXPECT_EQ(top.lines()[15], "       ψz=1.00");
}

TEST(WindLoad, CoefficientOutsideTable743IsZero) {
  // ωo = 50: x = 50·0.54484·1.38 = 37.59 > 30, ξ = 0, βz = 1, wk = 1.3·1.38·50 = 89.70.
  WindRun r(Texts{{"Text1", "50"}});
  EXPECT_EQ(r.form.text("Text10"), "1.00");
  EXPECT_EQ(r.form.text("Text8"), "89.70");
  const auto lines = r.lines();
  EXPECT_EQ(lines[11], "       查表7.4.3，当woT1\uE010=50.00×0.74\uE010=27.24,按体型系数修正为37.59,");
  EXPECT_EQ(lines[12], "       ξ=0.00，");
}

TEST(WindLoad, CoefficientOutsideItsTableWarnsThatVibrationDropsOut) {
  // Beyond Table 7.4.3 (x <= 0.01 or x > 30) or Table 7.4.4-3 (H > 350 m or H/B > 8) the
  // coefficient is 0 and βz = 1: a warning says so, the numbers and the sheet stay as computed.
  const std::string xiText = "，超出表7.4.3的范围(0.01～30)，ξ按0计，βz=1，风荷载偏小，请另行确定脉动增大系数ξ";
  const std::string title = "超出规范表格范围";
  const struct {
    Texts texts;
    bool shearWall;
    std::vector<std::string> messages;
    const char* betaz;
  } cases[] = {
      // ωo = 50: x = 50·0.74²·1.38 = 37.59.
      {{{"Text1", "50"}}, false, {"ωoT1²按地面粗糙度修正后为37.59" + xiText}, "1.00"},
      // B, frame 200 m high, 30 m wide: T1 = 0.25 + 0.00053·40000/30^(1/3) = 7.07 s, x = 37.52.
      {{{"Text3", "200"}, {"Text4", "30"}, {"Text5", "200"}, {"Text6", "B"}}, false,
       {"ωoT1²按地面粗糙度修正后为37.52" + xiText}, "1.00"},
      // D, shear wall 31 m, ωo = 0.1: T1 = 0.03 + 0.93/20^(1/3) = 0.373 s, x = 0.1·0.139·0.32 = 0.0045.
      {{{"Text1", "0.1"}, {"Text3", "31"}, {"Text5", "31"}, {"Text6", "D"}}, true,
       {"ωoT1²按地面粗糙度修正后为0.00" + xiText}, "1.00"},
      // Shear wall 360 m, 60 m wide: no column of Table 7.4.4-3 above 350 m.
      {{{"Text3", "360"}, {"Text4", "60"}, {"Text5", "360"}, {"Text6", "B"}}, true,
       {"H=360m，H/B=6.00，超出表7.4.4-3的范围(H≤350m，H/B≤8)，ν按0计，βz=1，风荷载偏小，请另行确定脉动影响系数ν"}, "1.00"},
      // H/B = 80/9 = 8.89 > 8, A: x = 0.75·(0.25 + 0.00053·6400/9^(1/3))²·1.38 = 3.66, ξ = 1.63.
      {{{"Text3", "80"}, {"Text4", "9"}, {"Text5", "80"}}, false,
       {"H=80m，H/B=8.89，超出表7.4.4-3的范围(H≤350m，H/B≤8)，ν按0计，βz=1，风荷载偏小，请另行确定脉动影响系数ν"}, "1.00"},
      // Inside both tables: 350 m, H/B = 5.83 gives ν = 0.44 and ξ = 1.70; no warning.
      {{{"Text3", "350"}, {"Text4", "60"}, {"Text5", "350"}, {"Text6", "B"}}, true, {}, "1.24"},
      // Exempt (H = 30, H/B = 1.5): βz = 1 by clause 7.4.1, the tables do not matter.
      {{{"Text1", "50"}, {"Text3", "30"}, {"Text5", "30"}}, false, {}, "1.00"},
      // No wind pressure: nothing to warn about.
      {{{"Text1", "0"}}, false, {}, "1.00"},
  };
  for (const auto& c : cases) {
    WindRun r(c.texts, c.shearWall);
    std::vector<std::string> got;
    for (const auto& m : r.sink.messages) {
      got.push_back(m.text);
      EXPECT_EQ(m.title, title);
      EXPECT_EQ(m.icon, MessageIcon::Error);
    }
    EXPECT_EQ(got, c.messages) << c.texts[0].first << "=" << c.texts[0].second;
    EXPECT_EQ(r.form.text("Text10"), c.betaz) << c.texts[0].first << "=" << c.texts[0].second;
    EXPECT_EQ(r.lines().size(), 76u);
  }
}

TEST(WindLoad, HeightCoefficientInterpolatesBetweenRows) {
  // Linear between the rows of Table 7.2.1, to two decimals; the end rows hold outside.
  const struct { Terrain t; double z, muz; } cases[] = {
      {Terrain::A, 0, 1.17},   {Terrain::A, 4.9, 1.17},   {Terrain::A, 5, 1.17},
      {Terrain::A, 9.9, 1.38},    // 1.17 + 4.9/5 x 0.21 = 1.3758 (1.17 by the lower row)
      {Terrain::A, 7.5, 1.28},    // 1.275 rounds half away from zero
      {Terrain::A, 10, 1.38},  {Terrain::A, 14.99, 1.52}, {Terrain::A, 15, 1.52},
      {Terrain::A, 19.99, 1.63},  // 1.52 + 4.99/5 x 0.11 = 1.62978
      {Terrain::B, 20, 1.25},
      {Terrain::C, 29.9, 1.00},   // 0.84 + 9.9/10 x 0.16 = 0.9984
      {Terrain::D, 30, 0.62},  {Terrain::D, 40, 0.73},
      {Terrain::C, 99, 1.69},     // 1.62 + 0.9 x 0.08 = 1.692
      {Terrain::A, 100, 2.40}, {Terrain::A, 149.9, 2.64}, {Terrain::B, 150, 2.38},
      {Terrain::B, 260, 2.83},    // 2.80 + 10/50 x 0.17 = 2.834
      {Terrain::C, 349, 2.94},    // 2.75 + 49/50 x 0.19 = 2.9362
      {Terrain::C, 350, 2.94}, {Terrain::D, 399.9, 2.91}, {Terrain::D, 400, 2.91},
      {Terrain::D, 420, 2.91}, {Terrain::A, -3, 1.17},    {Terrain::A, 1e300, 3.12},
  };
  for (const auto& c : cases) EXPECT_EQ(HeightCoefficient(c.t, c.z), c.muz) << static_cast<int>(c.t) << " " << c.z;
  EXPECT_EQ(TerrainFactor(Terrain::A), 1.38);
  EXPECT_EQ(TerrainFactor(Terrain::B), 1);
  EXPECT_EQ(TerrainFactor(Terrain::C), 0.62);
  EXPECT_EQ(TerrainFactor(Terrain::D), 0.32);
}

TEST(WindLoad, AmplificationInterpolatesInHalfOpenIntervals) {
  const struct { double x, xi; } cases[] = {
      {0.01, 0}, {0.005, 0}, {0.015, 1.125}, {0.02, 1.14}, {0.03, 1.155}, {0.5, 1.36},
      {1, 1.44}, {1.5, 1.49}, {15, 1.89},    {30, 2.06},   {30.0001, 0},  {-1, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(PulsationAmplification(c.x), c.xi, 1e-12) << c.x;
}

TEST(WindLoad, ModeShapeInterpolatesAndIsContinuousAtNodes) {
  const struct { double r, psi; } cases[] = {
      {0.1, 0}, {0.05, 0}, {0.15, 0.05}, {0.2, 0.08}, {0.3, 0.17}, {0.65, 0.56}, {1, 1}, {1.0001, 0}, {-0.5, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(ModeShape(c.r), c.psi, 1e-12) << c.r;
  EXPECT_NEAR(ModeShape(0.3 - 1e-12), 0.17, 1e-9);
  EXPECT_NEAR(ModeShape(0.3 + 1e-12), 0.17, 1e-9);
}

TEST(WindLoad, InfluenceFactorTakesBandAndColumnWithoutInterpolation) {
  const struct { double HB, H; Terrain t; float nu; } cases[] = {
      {2.5, 50, Terrain::A, 0.51f},   {0.5, 30, Terrain::A, 0.44f},  {0.51, 30, Terrain::A, 0.48f},
      {1, 200, Terrain::B, 0.36f},    {2, 31, Terrain::D, 0.46f},    {3, 150, Terrain::C, 0.48f},
      {5, 350, Terrain::D, 0.50f},    {8, 250, Terrain::D, 0.55f},   {8, 10, Terrain::A, 0.53f},
      {8.01, 100, Terrain::A, 0.0f},  {2, 350.5, Terrain::A, 0.0f},  {0.2, 100.01, Terrain::C, 0.29f},
  };
  for (const auto& c : cases) EXPECT_EQ(PulsationInfluence(c.HB, c.H, c.t), c.nu) << c.HB << " " << c.H;
}

TEST(WindLoad, TerrainFieldTypesUpperCaseLettersOnly) {
  RecordingSink sink;
  Form f(FindForm("Form6"), &sink);
  f.setText("Text6", "");
  f.type("Text6", "xC\bc");  // 'x', upper-case 'C' and Backspace are dropped; 'c' becomes 'C'
  EXPECT_EQ(f.text("Text6"), "C");
  f.click("Command1");
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(f.text("Text7"), "0.74");
}

TEST(WindLoad, UndefinedInputsAreRefusedWithoutStaleResults) {
  const struct { const char *field, *text, *message; } cases[] = {
      {"Text4", "0", "结构总宽度B必须大于0，请重新输入"},
      {"Text4", "-20", "结构总宽度B必须大于0，请重新输入"},  // pasted: no real cube root
      {"Text4", ".", "结构总宽度B必须大于0，请重新输入"},
      {"Text6", "", "地面粗糙度类别应为A、B、C、D之一，请重新输入"},
      {"Text6", "AB", "地面粗糙度类别应为A、B、C、D之一，请重新输入"},
      {"Text6", "a", "地面粗糙度类别应为A、B、C、D之一，请重新输入"},
      {"Text6", "E", "地面粗糙度类别应为A、B、C、D之一，请重新输入"},
      {"Text6", "A ", "地面粗糙度类别应为A、B、C、D之一，请重新输入"},
      {"Text1", "1.5e308", "计算结果超出数值范围，请检查输入数据"},
      {"Text3", "1e200", "计算结果超出数值范围，请检查输入数据"},
      {"Text4", "1e-320", "计算结果超出数值范围，请检查输入数据"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form f(FindForm("Form6"), &sink);
    f.click("Command1");  // a good compute first: its results must not stay
    ASSERT_EQ(f.text("Text8"), "1.40");
    f.setText(c.field, c.text);
    f.click("Command1");
    ASSERT_EQ(sink.messages.size(), 1u) << c.field << "=" << c.text;
    EXPECT_EQ(sink.messages[0].text, c.message) << c.field << "=" << c.text;
    EXPECT_EQ(sink.messages[0].title, "输入有误");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(f.text("Text9"), "") << c.field << "=" << c.text;
    for (const char* name : {"Text7", "Text10", "Text8"}) EXPECT_EQ(f.text(name), "") << name;
  }
}

TEST(WindLoad, HeightWarningComesBeforeARefusal) {
  // The warning belongs to reading z and H; a refusal found later follows it.
  const std::string warning = "计算高度>总高度！！！请正确输入计算高度,/计算高度输入有误";
  const struct { Texts texts; std::vector<std::string> messages; } cases[] = {
      {{{"Text3", "0"}}, {warning, "结构总高度H不能为0，请重新输入/输入有误"}},
      {{{"Text3", ""}}, {warning, "结构总高度H不能为0，请重新输入/输入有误"}},
      {{{"Text5", "60"}, {"Text6", ""}}, {warning, "地面粗糙度类别应为A、B、C、D之一，请重新输入/输入有误"}},
      {{{"Text5", "60"}, {"Text4", "0"}}, {warning, "结构总宽度B必须大于0，请重新输入/输入有误"}},
      {{{"Text3", "0"}, {"Text5", "0"}}, {"结构总高度H不能为0，请重新输入/输入有误"}},  // z = H: no warning
  };
  for (const auto& c : cases) {
    WindRun r(c.texts);
    std::vector<std::string> got;
    for (const auto& m : r.sink.messages) got.push_back(m.text + "/" + m.title);
    EXPECT_EQ(got, c.messages) << c.texts[0].first << "=" << c.texts[0].second;
    EXPECT_EQ(r.form.text("Text9"), "");
    EXPECT_EQ(r.form.text("Text8"), "");
  }
}

TEST(WindLoad, NegativeHeightIsComputedAsTyped) {
  // H = -50 (pasted): z = 10 > H warns; H/B = -2.5 takes the band H/B <= 0.5 and z/H = -0.2
  // finds no ψz; H <= 30 and H/B <= 1.5 exempt the building: βz = 1, wk = 1.3·1.38·0.75 = 1.3455.
  WindRun r(Texts{{"Text3", "-50"}});
  ASSERT_EQ(r.sink.messages.size(), 1u);
  EXPECT_EQ(r.sink.messages[0].text, "计算高度>总高度！！！请正确输入计算高度,");
  EXPECT_EQ(r.form.text("Text7"), "1.38");
  EXPECT_EQ(r.form.text("Text10"), "1.00");
  EXPECT_EQ(r.form.text("Text8"), "1.35");
  ExpectSheet(r, {
                     kTitle,
                     kFormula,
                     "       wo=0.75kN/m\uE010；",
                     "       μs=1.3；",
                     "       查表7.2.1，地面粗糙类别为A，离地高度为10处风压高度变化系数",
                     "       μz=1.38",
                     "       按《规范》7.4.1条，本建筑可以不用考虑风振影响",
                     "       βz=1",
                     "∴  wk=0.75×1×1.38× 1.3=1.35kN/m\uE010",
                 });
}

TEST(WindLoad, PressureTimesPeriodSquaredSquaresFirst) {
  // ωo·T1² with T1 squared before ωo multiplies: for H = 31, B = 10, ωo = 0.55,
  // T1 = 0.4864100440623997 and 0.55×(T1×T1) = 0.13012710203063207, one unit in the last
  // place below (0.55×T1)×T1.
  WindRun r(Texts{{"Text1", "0.55"}, {"Text3", "31"}, {"Text4", "10"}, {"Text5", "5"}});
  const WindLoadResult res = computeWindLoad(readWindLoad(r.form));
  EXPECT_EQ(res.T1, 0.4864100440623997);
  EXPECT_EQ(res.w0T1sq, 0.13012710203063207);
}

TEST(WindLoad, LargeButFiniteInputsNeverShowNanOrInf) {
  const Texts cases[] = {
      {{"Text5", "1e308"}}, {{"Text1", "1e308"}}, {{"Text2", "1e300"}}, {{"Text1", "0"}}, {{"Text2", "0"}},
      {{"Text3", "400"}, {"Text4", "1"}}, {{"Text4", "1e300"}}, {{"Text5", "-20"}},
  };
  for (const auto& texts : cases) {
    WindRun r(texts);
    for (const char* name : {"Text7", "Text10", "Text8", "Text9"}) {
      const std::string& t = r.form.text(name);
      EXPECT_EQ(t.find("nan"), std::string::npos) << texts[0].first << "=" << texts[0].second;
      EXPECT_EQ(t.find("inf"), std::string::npos) << texts[0].first << "=" << texts[0].second;
      EXPECT_EQ(t.find("溢出"), std::string::npos) << texts[0].first << "=" << texts[0].second;
    }
    EXPECT_NE(r.form.text("Text9"), "") << texts[0].first << "=" << texts[0].second;
  }
}

TEST(WindLoad, ComputeIsWellUnderAMillisecond) {
  RecordingSink sink;
  Form f(FindForm("Form6"), &sink);
  const auto start = std::chrono::steady_clock::now();
  constexpr int kRuns = 200;
  for (int i = 0; i < kRuns; ++i) f.click("Command1");
  const auto per = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kRuns;
  EXPECT_LT(per, 1000.0);
  EXPECT_EQ(f.text("Text8"), "1.40");
}

}  // namespace
}  // namespace qinglan::loads
