#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/tools/material_data.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::tools {
namespace {

using qinglan::testing::MessageTexts;
using Texts = std::vector<std::pair<std::string, std::string>>;
using Strings = std::vector<std::string>;

const char* kNeedsC25 = "非一类环境，混凝土强度等级至少C25/输入有误";
const char* kBadGrade = "请正确输入强度等级/输入有误";
const char* kBadSpacing = "请正确输入钢筋距离/输入有误";
const char* kBadThickness = "请正确输入构件厚度/输入有误";

struct DataRun {
  RecordingSink sink;
  Form form;
  DataRun() : form(FindForm("Form12"), &sink) {}
  // Texts of entry fields and list texts, then an option, then the button.
  void run(const Texts& texts, const char* option = nullptr, const char* button = "Command5") {
    for (const auto& [name, text] : texts) form.setText(name, text);
    if (option) form.click(option);
    form.click(button);
  }
};

// The result boxes of the data frame in the order of their labels.
const char* const kDataResults[] = {"Text28", "Text27", "Text26", "Text25", "Text24", "Text38", "Text37",
                                    "Text40", "Text30", "Text23", "Text39", "Text35", "Text36"};

Strings dataResults(const Form& f) {
  Strings out;
  for (const char* name : kDataResults) out.push_back(f.text(name));
  return out;
}

TEST(MaterialData, WindowDeclaration) {
  const FormDef& def = FindForm("Form12");
  EXPECT_EQ(def.caption, "工具二");
  EXPECT_EQ(def.computeButton, "");  // two compute buttons
  EXPECT_EQ(def.control("Frame7").text, "常用数据");
  EXPECT_EQ(def.control("Frame3").text, "群柱基础形心");
  EXPECT_EQ(def.control("Frame4").text, "数据");
  EXPECT_EQ(def.control("Command5").text, " 查        询");
  EXPECT_EQ(def.control("Command2").text, "形心计算");
  const std::vector<std::pair<const char*, const char*>> defaults = {
      {"Text29", "25"},   {"Text32", "12"},   {"Text31", "100"},  {"Text33", "120"},  {"Text6", "1000"},
      {"Text7", "1000"},  {"Text8", "1000"},  {"Text9", "1000"},  {"Text11", "1000"}, {"Text10", "2000"},
  };
  for (const auto& [name, text] : defaults) EXPECT_EQ(def.control(name).text, text) << name;
  // Every text box of the window, result boxes included, filters as a decimal field.
  int entries = 0;
  for (const auto& c : def.controls)
    if (c.kind == ControlKind::Entry) {
      ++entries;
      EXPECT_EQ(c.filter, FilterClass::Decimal) << c.name;
    }
  EXPECT_EQ(entries, 25);  // 10 inputs, 13 + 2 results
  for (const char* name : kDataResults) EXPECT_TRUE(def.control(name).result) << name;
  EXPECT_TRUE(def.control("Text13").result);
  EXPECT_TRUE(def.control("Text14").result);
  EXPECT_EQ(def.control("Combo1").items, (Strings{"一", "二a", "二b", "三"}));
  EXPECT_EQ(def.control("Combo1").text, "一");
  EXPECT_EQ(def.control("Combo2").items, (Strings{"板、墙", "梁", "柱", "基础", "地下工程"}));
  EXPECT_EQ(def.control("Combo2").text, "板、墙");
  // The blinding layer box is hidden and checked, so it stays checked.
  EXPECT_FALSE(def.control("Check1").visible);
  EXPECT_TRUE(def.control("Check1").checked);
  EXPECT_EQ(def.control("Check1").text, "有垫层");
  EXPECT_FALSE(def.control("Option1").checked);
  EXPECT_TRUE(def.control("Option2").checked);
  EXPECT_FALSE(def.control("Option3").checked);
  EXPECT_EQ(def.control("Option1").group, def.control("Option3").group);
  EXPECT_TRUE(def.control("Picture1").drawing);
}

TEST(MaterialData, Defaults) {
  // C25: fc 11.9, ft 1.27, fck 16.7, ftk 1.78, Ec 2.8×10⁴; cover 15 (一, 板、墙, 20 < C ≤ 45);
  // II: fy 300, Es 200000; As = 3141.5926×6²/100 = 1130.97 -> 1131; G = 7.85e-6×3141.5926×36 = 0.888;
  // ξb = 0.8/(1 + 300/(200000×0.0033)) = 0.5500; h0 = 120 - 15 - 10 = 95, ratio = 0.1×1130.97/95 = 1.190;
  // r = 45×1.27/300 = 0.1905 -> ρmin 0.200.
  DataRun r;
  r.run({});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(dataResults(r.form), (Strings{"11.9", "1.27", "16.7", "1.78", "28000", "15", "300", "200000", "1131",
                                          "0.888", "0.5500", "1.190", "0.200"}));
  EXPECT_EQ(r.form.text("Text13"), "");  // the other frame is not computed
  EXPECT_EQ(r.form.text("Text14"), "");
}

TEST(MaterialData, CoverTable) {
  // Rows typed from the table of minimum covers: C ≤ 20; 20 < C ≤ 45; C ≥ 50 (0: message).
  const struct { const char* member; const char* env; double c20, c45, c50; } rows[] = {
      {"板、墙", "一", 20, 15, 15}, {"板、墙", "二a", 0, 20, 20}, {"板、墙", "二b", 0, 25, 20}, {"板、墙", "三", 0, 30, 25},
      {"梁", "一", 30, 25, 25},     {"梁", "二a", 0, 30, 30},     {"梁", "二b", 0, 35, 30},     {"梁", "三", 0, 40, 35},
      {"柱", "一", 30, 30, 30},     {"柱", "二a", 0, 30, 30},     {"柱", "二b", 0, 35, 30},     {"柱", "三", 0, 40, 35},
  };
  for (const auto& row : rows) {
    const struct { double grade, cover; } at[] = {{15, row.c20}, {20, row.c20}, {20.5, row.c45}, {45, row.c45},
                                                  {50, row.c50}, {80, row.c50}};
    for (const auto& a : at) {
      const MinimumCover c = MinimumCoverOf(row.member, row.env, a.grade, true);
      if (a.cover == 0) {
        EXPECT_TRUE(c.needsC25) << row.member << row.env << a.grade;
        EXPECT_FALSE(c.cover) << row.member << row.env << a.grade;
      } else {
        EXPECT_FALSE(c.needsC25) << row.member << row.env << a.grade;
        ASSERT_TRUE(c.cover) << row.member << row.env << a.grade;
        EXPECT_EQ(*c.cover, a.cover) << row.member << row.env << a.grade;
      }
    }
    // A grade between 45 and 50 has no cover, and no message.
    const MinimumCover between = MinimumCoverOf(row.member, row.env, 47, true);
    EXPECT_FALSE(between.cover);
    EXPECT_FALSE(between.needsC25);
  }
  for (const char* env : {"一", "二a", "二b", "三", "四"})
    for (double grade : {10.0, 20.0, 47.0, 80.0}) {
      EXPECT_EQ(MinimumCoverOf("基础", env, grade, true).cover, 40.0);
      EXPECT_EQ(MinimumCoverOf("基础", env, grade, false).cover, 70.0);
      EXPECT_EQ(MinimumCoverOf("地下工程", env, grade, true).cover, 50.0);
    }
  EXPECT_FALSE(MinimumCoverOf("楼梯", "一", 30, true).cover);
  EXPECT_FALSE(MinimumCoverOf("梁", "四", 30, true).cover);
}

TEST(MaterialData, CoverInTheWindowAndTheRatioWithIt) {
  const struct { Texts in; Strings messages; const char* cover; const char* ratio; } cases[] = {
      // C20 in class 二a: the message and no cover; the ratio is left empty (not taken with
      // a cover of 0, which would show 0.1×1130.97/110 = 1.028).
      {{{"Text29", "20"}, {"Combo1", "二a"}}, {kNeedsC25}, "", ""},
      // A footing: 40 on its blinding layer whatever the class and grade; h0 = 70, 1.616.
      {{{"Text29", "20"}, {"Combo1", "二b"}, {"Combo2", "基础"}}, {}, "40", "1.616"},
      // Underground works: 50; h0 = 60, ratio 1.885.
      {{{"Combo2", "地下工程"}}, {}, "50", "1.885"},
      // A beam in class 三 at C50: 35; h0 = 75, 0.1×1130.97/75 = 1.508.
      {{{"Text29", "50"}, {"Combo1", "三"}, {"Combo2", "梁"}}, {}, "35", "1.508"},
      // A member type that is not in the list: no cover, no ratio, no message.
      {{{"Combo2", "楼梯"}}, {}, "", ""},
  };
  for (const auto& c : cases) {
    DataRun r;
    r.run(c.in);
    EXPECT_EQ(MessageTexts(r.sink), c.messages) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text38"), c.cover) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text35"), c.ratio) << c.in[0].second;
  }
}

TEST(MaterialData, BlindingLayerCannotBeUnchecked) {
  DataRun r;
  r.run({{"Combo2", "基础"}});
  EXPECT_EQ(r.form.text("Text38"), "40");
  // The box is hidden: a person cannot reach it, and the window never clears it.
  EXPECT_TRUE(r.form.checked("Check1"));
  EXPECT_FALSE(r.form["Check1"].visible);
}

TEST(MaterialData, GradeWithoutRow) {
  // 47 matches no row of the concrete table and lies between 45 and 50 (no cover): the
  // message, concrete boxes emptied; no ft and β1, so no ρmin and no ξb either.
  DataRun r;
  r.run({});
  r.run({{"Text29", "47"}});
  EXPECT_EQ(MessageTexts(r.sink), Strings{kBadGrade});
  EXPECT_EQ(dataResults(r.form),
            (Strings{"", "", "", "", "", "", "300", "200000", "1131", "0.888", "", "", ""}));
  // 32 has a cover (25 < 32 ≤ 45: 15) and so a ratio, but no concrete row.
  DataRun r2;
  r2.run({{"Text29", "32"}});
  EXPECT_EQ(MessageTexts(r2.sink), Strings{kBadGrade});
  EXPECT_EQ(dataResults(r2.form),
            (Strings{"", "", "", "", "", "15", "300", "200000", "1131", "0.888", "", "1.190", ""}));
}

TEST(MaterialData, BarGradesAndMinimumRatio) {
  const struct { Texts in; const char* option; Strings concrete; const char *fy, *Es, *xi, *rhoMin; } cases[] = {
      // I: Es 210000 changes ξb: 0.8/(1 + 210/(210000×0.0033)) = 0.61395 -> 0.6140;
      // r = 45×1.27/210 = 0.2721 -> 0.272.
      {{}, "Option1", {"11.9", "1.27", "16.7", "1.78", "28000"}, "210", "210000", "0.6140", "0.272"},
      // III at C25: r = 45×1.27/360 = 0.15875 -> 0.159 (above both floors).
      {{}, "Option3", {"11.9", "1.27", "16.7", "1.78", "28000"}, "360", "200000", "0.5176", "0.159"},
      // III at C15: r = 45×0.91/360 = 0.11375: the floor of 400 MPa bars in slabs, 0.150, governs
      // (a floor of 0.1 would have shown 0.114).
      {{{"Text29", "15"}}, "Option3", {"7.2", ".91", "10", "1.27", "22000"}, "360", "200000", "0.5176", "0.150"},
      // II at C20: r = 45×1.1/300 = 0.165 -> 0.200.
      {{{"Text29", "20"}}, "Option2", {"9.6", "1.1", "13.4", "1.54", "25500"}, "300", "200000", "0.5500", "0.200"},
      // III at C60: β1 0.78, εcu = 0.0033 - 10×10⁻⁵ = 0.0032: ξb = 0.78/(1 + 360/640) = 0.4992;
      // r = 45×2.04/360 = 0.255.
      {{{"Text29", "60"}}, "Option3", {"27.5", "2.04", "38.5", "2.85", "36000"}, "360", "200000", "0.4992", "0.255"},
      // I at C80: εcu = 0.003: ξb = 0.74/(1 + 210/630) = 0.5550; r = 45×2.22/210 = 0.4757.
      {{{"Text29", "80"}}, "Option1", {"35.9", "2.22", "50.2", "3.11", "38000"}, "210", "210000", "0.5550", "0.476"},
  };
  for (const auto& c : cases) {
    DataRun r;
    r.run(c.in, c.option);
    EXPECT_TRUE(r.sink.messages.empty()) << c.option;
    const Strings concrete{r.form.text("Text28"), r.form.text("Text27"), r.form.text("Text26"),
                           r.form.text("Text25"), r.form.text("Text24")};
    EXPECT_EQ(concrete, c.concrete) << c.option;
    EXPECT_EQ(r.form.text("Text37"), c.fy) << c.option;
    EXPECT_EQ(r.form.text("Text40"), c.Es) << c.option;
    EXPECT_EQ(r.form.text("Text39"), c.xi) << c.option;
    EXPECT_EQ(r.form.text("Text36"), c.rhoMin) << c.option;
  }
  EXPECT_FLOAT_EQ(MinimumRatio(0.91, 360), 0.15f);
  EXPECT_FLOAT_EQ(MinimumRatio(0.91, 300), 0.2f);
  EXPECT_FLOAT_EQ(MinimumRatio(2.22, 360), 0.2775f);
}

TEST(MaterialData, SpacingThicknessAndLargeAreas) {
  const struct { Texts in; Strings messages; const char *As, *G, *ratio; } cases[] = {
      // No spacing: the message; no area and so no ratio (not a ratio of 0).
      {{{"Text31", "0"}}, {kBadSpacing}, "", "", ""},
      {{{"Text31", ""}}, {kBadSpacing}, "", "", ""},
      // t - c - 10 = 0 and below: refused, no ratio.
      {{{"Text33", "25"}}, {kBadThickness}, "1131", "0.888", ""},
      {{{"Text33", "20"}}, {kBadThickness}, "1131", "0.888", ""},
      // An area beyond the 16-bit range is shown: 3141.5926×20²/30 = 41887.9 -> 41888;
      // G = 7.85e-6×3141.5926×400 = 9.865; ratio 0.1×41887.9/95 = 44.093.
      {{{"Text32", "40"}, {"Text31", "30"}}, {}, "41888", "9.865", "44.093"},
      // A bar too large to hold: refused, nothing shown for it.
      {{{"Text32", "1e200"}}, {"请正确输入钢筋直径/输入有误"}, "", "", ""},
  };
  for (const auto& c : cases) {
    DataRun r;
    r.run({});  // results on screen first
    r.sink.messages.clear();
    r.run(c.in);
    EXPECT_EQ(MessageTexts(r.sink), c.messages) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text30"), c.As) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text23"), c.G) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text35"), c.ratio) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text36"), "0.200") << c.in[0].second;  // the rest of the look-up goes on
  }
}

TEST(MaterialData, MessagesComeInTheOrderOfTheSteps) {
  DataRun r;
  r.run({{"Text29", "10"}, {"Combo1", "二a"}, {"Text31", "0"}});
  EXPECT_EQ(MessageTexts(r.sink), (Strings{kNeedsC25, kBadGrade, kBadSpacing}));
}

TEST(MaterialData, ColumnGroupCentroid) {
  const struct { Texts in; const char *X, *Y; } cases[] = {
      {{}, "1000", "333.333333333333"},  // X = 3e6/3000, Y = 1e6/3000
      // X = (500×1200 + 1500×3000)/3000 = 1700, Y = 500×800/3000 = 133.33
      {{{"Text7", "500"}, {"Text8", "1500"}, {"Text9", "1200"}, {"Text10", "3000"}, {"Text11", "800"}},
       "1700", "133.333333333333"},
      // Y2 held in single precision: 0.1 -> 0.100000001490116; Y = 1000×Y2/3000.
      {{{"Text11", "0.1"}}, "1000", ".0333333338300387"},
  };
  for (const auto& c : cases) {
    DataRun r;
    r.run(c.in, nullptr, "Command2");
    EXPECT_TRUE(r.sink.messages.empty());
    EXPECT_EQ(r.form.text("Text13"), c.X);
    EXPECT_EQ(r.form.text("Text14"), c.Y);
    for (const char* name : kDataResults) EXPECT_EQ(r.form.text(name), "") << name;
  }
  const struct { Texts in; const char* message; } refused[] = {
      {{{"Text6", "0"}, {"Text7", ""}, {"Text8", "0"}}, "三柱荷载之和为零，请正确输入/输入有误"},
      {{{"Text6", "1000"}, {"Text7", "-500"}, {"Text8", "-500"}}, "三柱荷载之和为零，请正确输入/输入有误"},
      {{{"Text11", "1e39"}}, "输入数据超出范围，请正确输入/输入有误"},  // beyond single precision
      {{{"Text9", "1e308"}, {"Text7", "1e10"}}, "输入数据超出范围，请正确输入/输入有误"},
      {{{"Text6", "1e308"}, {"Text7", "1e308"}}, "输入数据超出范围，请正确输入/输入有误"},
  };
  for (const auto& c : refused) {
    DataRun r;
    r.form.click("Command2");
    r.run(c.in, nullptr, "Command2");
    EXPECT_EQ(MessageTexts(r.sink), Strings{c.message}) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text13"), "");
    EXPECT_EQ(r.form.text("Text14"), "");
  }
}

}  // namespace
}  // namespace qinglan::tools
