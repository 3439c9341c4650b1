#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calculators/tools/section_change.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::tools {
namespace {

using qinglan::testing::MessageTexts;
using Texts = std::vector<std::pair<std::string, std::string>>;
using Strings = std::vector<std::string>;

const char* kAllSteel = "全钢结构吗？/够黑的了！";
const char* kOver = "超筋！/请加大截面";
const char* kRatio = "配筋率超2.5，/请重新输入";
const char* kBadGrade = "请正确输入混凝土强度等级！/你存心出错吗？！";
const char* kBadSteel = "请正确选择钢筋类别！/你存心出错吗？！";
const char* kBadSection = "请正确输入截面尺寸！/怎么搞的？！";
const char* kRange = "数值超出计算范围，/请重新输入";

struct SectionRun {
  RecordingSink sink;
  Form form;
  SectionRun() : form(FindForm("Form19"), &sink) {}
  void run(const Texts& texts, const char* button) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click(button);
  }
  // M, As2, ρ of the "配筋变化" frame.
  Strings change() const { return {form.text("Text11"), form.text("Text10"), form.text("Text12")}; }
};

TEST(SectionChange, WindowDeclaration) {
  const FormDef& def = FindForm("Form19");
  EXPECT_EQ(def.caption, "截面转换配筋变化");
  EXPECT_EQ(def.computeButton, "");  // five compute buttons
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Frame1", "配筋变化"}, {"Frame3", "原条件"}, {"Frame2", "截面转换"}, {"Frame4", "矩型转换为T型"},
      {"Frame5", "单筋截面转换为双筋截面"}, {"Frame6", "人防弯矩配筋"}, {"Frame7", "弯矩计算"},
      {"Command1", "换   算"}, {"Command2", "换   算"}, {"Command3", "换   算"}, {"Command4", "计算"},
      {"Command5", "计算"}, {"Option1", "人防"}, {"Option2", "非人防"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(def.control(name).text, caption) << name;
  const struct { const char* name; const char* text; FilterClass filter; } fields[] = {
      {"Text1", "200", FilterClass::Integer},       {"Text2", "500", FilterClass::Integer},
      {"Text3", "35", FilterClass::Integer},        {"Text5", "30", FilterClass::DecimalSlash},
      {"Text4", "3000", FilterClass::Integer},      {"Text6", "250", FilterClass::DecimalSlash},
      {"Text7", "700", FilterClass::DecimalSlash},  {"Text8", "35", FilterClass::Integer},
      {"Text9", "30", FilterClass::Integer},        {"Text13", "1000", FilterClass::Integer},
      {"Text15", "100", FilterClass::Integer},      {"Text14", "1257", FilterClass::Integer},
      {"Text21", "300", FilterClass::Plain},        {"Text20", "900", FilterClass::Plain},
      {"Text19", "30", FilterClass::Plain},         {"Text18", "1055", FilterClass::Plain},
      {"Text17", "35", FilterClass::Plain},         {"Text28", "3.2", FilterClass::Plain},
      {"Text27", "1000", FilterClass::Plain},       {"Text26", "120", FilterClass::Plain},
      {"Text25", "15", FilterClass::Plain},         {"Text24", "25", FilterClass::Plain},
  };
  for (const auto& c : fields) {
    EXPECT_EQ(def.control(c.name).text, c.text) << c.name;
    EXPECT_EQ(def.control(c.name).filter, c.filter) << c.name;
  }
  for (const char* name : {"Text11", "Text10", "Text12", "Text16", "Text23", "Text22"}) {
    EXPECT_TRUE(def.control(name).result) << name;
    EXPECT_EQ(def.control(name).filter, FilterClass::Plain) << name;
  }
  for (const char* list : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
    EXPECT_EQ(def.control(list).items, (Strings{"HPB235", "HRB335", "HRB400"})) << list;
    EXPECT_EQ(def.control(list).text, "HRB335") << list;
  }
  EXPECT_TRUE(def.control("Option1").checked);
  EXPECT_FALSE(def.control("Label22").visible);
}

TEST(SectionChange, XiBTableOfTheWindow) {
  // ξb by grade and steel as the window's table gives it (HPB235, HRB335, HRB400).
  const struct { double grade; float hpb, hrb335, hrb400; } rows[] = {
      {20, 0.614f, 0.55f, 0.518f},  {25, 0.614f, 0.55f, 0.518f},  {30, 0.614f, 0.55f, 0.518f},
      {35, 0.614f, 0.55f, 0.518f},  {40, 0.614f, 0.55f, 0.518f},  {45, 0.614f, 0.55f, 0.518f},
      {50, 0.614f, 0.55f, 0.518f},  {55, 0.604f, 0.541f, 0.508f}, {60, 0.594f, 0.531f, 0.499f},
      {65, 0.584f, 0.522f, 0.49f},  {70, 0.575f, 0.512f, 0.481f}, {75, 0.565f, 0.503f, 0.472f},
      {80, 0.555f, 0.493f, 0.463f},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(TabulatedXiB(r.grade, "HPB235"), r.hpb) << r.grade;
    EXPECT_EQ(TabulatedXiB(r.grade, "HRB335"), r.hrb335) << r.grade;
    EXPECT_EQ(TabulatedXiB(r.grade, "HRB400"), r.hrb400) << r.grade;
  }
  EXPECT_EQ(TabulatedXiB(85, "HRB335"), 0.0f);
  EXPECT_EQ(TabulatedXiB(57, "HRB335"), 0.0f);
  EXPECT_EQ(TabulatedXiB(30, "Q235"), 0.0f);
}

TEST(SectionChange, DefaultsOfEachButton) {
  // Existing section: x = 3000×300/(14.3×200) = 314.69, M = 2860×314.69×(465 - 157.34)/10⁶ = 276.89.
  // Command1: h0` = 665, x` = 665 - √(665² - 2×276.89e6/3575) = 128.98 ≤ 0.55×665;
  //   As2 = 3575×128.98/300 = 1536.98, ρ = 100×1536.98/(250×665) = 0.92.
  // Command2: first type (276.89e6 ≤ 14.3×1000×100×415 = 593.45e6); x` = 43.69,
  //   As = 14300×43.69/300 = 2082.74, ρ = 100×2082.74/(465×200) = 2.24.
  // Command3: Mw = 276.89e6 - 300×1257×430; x` = 96.23; As = 2860×96.23/300 + 1257 = 2174.43, ρ = 2.34.
  // Command4: fcd = 1.5×14.3, fyd = 1.35×300, h0 = 865; x = 216.67, As = 21.45×300×216.67/405 = 3442.66.
  // Command5: h0 = 95, x = 2.874, As = 11900×2.874/300 = 114.005, ρ = 0.12.
  const struct { const char* button; Strings change; const char *label, *blast, *stripAs, *stripRho; } cases[] = {
      {"Command1", {"276.89", "1,537", "0.92"}, "", "", "", ""},
      {"Command2", {"276.89", "2,083", "2.24"}, "为第一类“T”型截面", "", "", ""},
      {"Command3", {"276.89", "2,174", "2.34"}, "", "", "", ""},
      {"Command4", {"", "", ""}, "", "3,443", "", ""},
      {"Command5", {"", "", ""}, "", "", "114", "0.12"},
  };
  for (const auto& c : cases) {
    SectionRun r;
    r.form.click(c.button);
    EXPECT_TRUE(r.sink.messages.empty()) << c.button;
    EXPECT_EQ(r.change(), c.change) << c.button;
    EXPECT_EQ(r.form.text("Label22"), c.label) << c.button;
    EXPECT_EQ(r.form["Label22"].visible, *c.label != 0) << c.button;
    EXPECT_EQ(r.form.text("Text16"), c.blast) << c.button;
    EXPECT_EQ(r.form.text("Text23"), c.stripAs) << c.button;
    EXPECT_EQ(r.form.text("Text22"), c.stripRho) << c.button;
  }
}

TEST(SectionChange, ChangedSection) {
  const struct { Texts in; Strings messages; Strings change; } cases[] = {
      // C60 and HRB400: α1 0.98, fc 27.5, fy 360, ξb 0.499; x` = 64.97;
      // As2 = 0.98×27.5×250×64.97/360 = 1216.01, ρ = 0.73.
      {{{"Text9", "60"}, {"Combo1", "HRB400"}}, {}, {"276.89", "1,216", "0.73"}},
      // All steel: As1 = 20000 gives x ≥ h0: x = 465, M = 2860×465×232.5/10⁶ = 309.20;
      // x` = 146.11, As2 = 1741.17, ρ = 1.05.
      {{{"Text4", "20000"}}, {kAllSteel}, {"309.20", "1,741", "1.05"}},
      // The same section as the existing one: x` = 314.69 > 0.55×465: M only.
      {{{"Text6", "200"}, {"Text7", "500"}}, {kOver}, {"276.89", "", ""}},
      // 200 × 350: h0`² = 315² < D = 193629: no root; M only, no steel of 0.
      {{{"Text6", "200"}, {"Text7", "350"}}, {kOver}, {"276.89", "", ""}},
  };
  for (const auto& c : cases) {
    SectionRun r;
    r.form.click("Command1");  // results on screen first
    r.run(c.in, "Command1");
    EXPECT_EQ(MessageTexts(r.sink), c.messages) << c.in[0].second;
    EXPECT_EQ(r.change(), c.change) << c.in[0].second;
  }
}

TEST(SectionChange, TSection) {
  const struct { Texts in; Strings messages; const char* label; Strings change; } cases[] = {
      // Second type, bf` = 600, hf` = 60: Asf = 14.3×400×60/300 = 1144, x` = 108.64,
      // As = 2860×108.64/300 + 1144 = 2179.67, ρ = 2.34.
      {{{"Text13", "600"}, {"Text15", "60"}}, {}, "为第二类“T”型截面", {"276.89", "2,180", "2.34"}},
      // Second type, bf` = 400, hf` = 80: As = 2326.24, ρ = 2.5013 > 2.5.
      {{{"Text13", "400"}, {"Text15", "80"}}, {kRatio}, "为第二类“T”型截面", {"276.89", "2,326", "2.50"}},
      // Second type, bf` = 210, hf` = 10: x` = 313.16 > ξb·h0 = 255.75: M only.
      {{{"Text13", "210"}, {"Text15", "10"}}, {kOver}, "为第二类“T”型截面", {"276.89", "", ""}},
      // Flange narrower than the web: second type without a root (before, As = Asf = -477
      // was shown); then the flange check.
      {{{"Text13", "100"}, {"Text15", "100"}}, {kOver, "这叫翼缘吗？！/怎么搞的？！"}, "为第二类“T”型截面",
       {"276.89", "", ""}},
      // First type without a root: all steel, bf` = b, hf` = h0 gives D = h0² exactly.
      {{{"Text4", "20000"}, {"Text13", "200"}, {"Text15", "465"}}, {kAllSteel, kOver}, "为第一类“T”型截面",
       {"309.20", "", ""}},
      // hf` ≥ h: the web check; first type as the defaults.
      {{{"Text15", "500"}}, {"这叫腹板吗？！/怎么搞的？！"}, "为第一类“T”型截面", {"276.89", "2,083", "2.24"}},
  };
  for (const auto& c : cases) {
    SectionRun r;
    r.form.click("Command2");
    r.sink.messages.clear();
    r.run(c.in, "Command2");
    EXPECT_EQ(MessageTexts(r.sink), c.messages) << c.in[0].second;
    EXPECT_EQ(r.form.text("Label22"), c.label) << c.in[0].second;
    EXPECT_TRUE(r.form["Label22"].visible);
    EXPECT_EQ(r.change(), c.change) << c.in[0].second;
  }
}

TEST(SectionChange, CompressionSteel) {
  const struct { Texts in; Strings messages; Strings change; } cases[] = {
      // As` = 2000: x` = 14.43 < 2αs: x = 70; As = 2860×70/300 + 2000 = 2667.33, ρ = 2.87 > 2.5.
      {{{"Text14", "2000"}}, {kRatio}, {"276.89", "2,667", "2.87"}},
      // No compression steel: x` = x = 314.69 > 0.55×465: the message, the results stay.
      {{{"Text14", "0"}}, {kOver}, {"276.89", "3,000", "3.23"}},
      // αs = 300: h0 = 200, all steel, M = 2860×200×100/10⁶ = 57.20; the compression steel
      // below the centroid raises Mw: no root, M only (no results of the last compute).
      {{{"Text3", "300"}}, {kAllSteel, kOver}, {"57.20", "", ""}},
  };
  for (const auto& c : cases) {
    SectionRun r;
    r.form.click("Command3");
    r.run(c.in, "Command3");
    EXPECT_EQ(MessageTexts(r.sink), c.messages) << c.in[0].second;
    EXPECT_EQ(r.change(), c.change) << c.in[0].second;
  }
}

TEST(SectionChange, ChangeFrameRefusals) {
  const struct { const char* button; Texts in; const char* message; } cases[] = {
      {"Command1", {{"Text5", "32"}}, kBadGrade},        {"Command2", {{"Text5", "85"}}, kBadGrade},
      {"Command3", {{"Text5", "15"}}, kBadGrade},        {"Command1", {{"Text9", "57"}}, kBadGrade},
      {"Command1", {{"Combo2", "HRB500"}}, kBadSteel},   {"Command2", {{"Combo2", ""}}, kBadSteel},
      {"Command1", {{"Combo1", "Q235"}}, kBadSteel},     {"Command3", {{"Text1", "0"}}, kBadSection},
      {"Command1", {{"Text2", "35"}}, kBadSection},      {"Command2", {{"Text2", "20"}}, kBadSection},
      {"Command1", {{"Text6", ""}}, kBadSection},        {"Command1", {{"Text7", "35"}}, kBadSection},
      {"Command2", {{"Text13", "0"}}, "这叫翼缘吗？！/怎么搞的？！"},
      {"Command1", {{"Text4", "1e39"}}, kRange},         {"Command3", {{"Text14", "1e39"}}, kRange},
      {"Command1", {{"Text1", "1e300"}, {"Text2", "1e300"}, {"Text4", "1e30"}}, kRange},  // M overflows
      {"Command2", {{"Text13", "1e308"}, {"Text15", "1e308"}}, kRange},
      {"Command3", {{"Text14", "1e38"}, {"Text3", "1e300"}, {"Text2", "2e300"}}, kRange},
  };
  for (const auto& c : cases) {
    SectionRun r;
    r.form.click(c.button);
    ASSERT_NE(r.form.text("Text11"), "");
    r.sink.messages.clear();
    r.run(c.in, c.button);
    EXPECT_EQ(MessageTexts(r.sink), Strings{c.message}) << c.button << " " << c.in[0].first << "=" << c.in[0].second;
    EXPECT_EQ(r.change(), (Strings{"", "", ""})) << c.button << " " << c.in[0].first;
  }
}

TEST(SectionChange, BlastMoment) {
  const struct { Texts in; const char* option; Strings messages; const char* As; } cases[] = {
      // 非人防: x = 865 - √(865² - 2×1055e6/(14.3×300)) = 358.66, As = 14.3×300×358.66/300 = 5128.79.
      {{}, "Option2", {}, "5,129"},
      // C60, HRB400, 人防: fcd = 1.4×27.5, fyd = 1.2×360, α1 0.98; x = 115.46, As = 3025.17.
      {{{"Text19", "60"}, {"Combo3", "HRB400"}}, "Option1", {}, "3,025"},
      // C55 keeps γc = 1.5: fcd = 37.95, α1 0.99; As = 3026.16.
      {{{"Text19", "55"}, {"Combo3", "HRB400"}}, "Option1", {}, "3,026"},
      // M = 3000: no root; the message and no steel (not the result of the last compute).
      {{{"Text18", "3000"}}, "Option1", {"超筋/提醒！"}, ""},
      {{{"Text19", "abc"}}, "Option1", {kBadGrade}, ""},
      {{{"Combo3", "HRB 335"}}, "Option1", {kBadSteel}, ""},
      {{{"Text21", "0"}}, "Option1", {kBadSection}, ""},
      {{{"Text20", "35"}}, "Option1", {kBadSection}, ""},
      {{{"Text18", "-1e308"}, {"Text21", "1e-300"}}, "Option1", {kRange}, ""},
  };
  for (const auto& c : cases) {
    SectionRun r;
    r.form.click("Command4");
    r.sink.messages.clear();
    for (const auto& [name, text] : c.in) r.form.setText(name, text);
    r.form.click(c.option);
    r.form.click("Command4");
    EXPECT_EQ(MessageTexts(r.sink), c.messages) << c.option << " " << (c.in.empty() ? "" : c.in[0].second);
    EXPECT_EQ(r.form.text("Text16"), c.As) << c.option << " " << (c.in.empty() ? "" : c.in[0].second);
  }
}

TEST(SectionChange, SlabStrip) {
  const struct { Texts in; Strings messages; const char *As, *rho; } cases[] = {
      // C30, HRB400, 200 thick, cover 20: h0 = 170, x = 8.436, As = 335.11, ρ = 0.197.
      {{{"Text28", "20"}, {"Text26", "200"}, {"Text25", "20"}, {"Text24", "30"}, {"Combo4", "HRB400"}}, {}, "335",
       "0.20"},
      // An area above 32767 mm² is shown: 3000 thick, M = 30000: x = 1023.43,
      // As = 11900×1023.43/300 = 40596.23, ρ = 1.36.
      {{{"Text28", "30000"}, {"Text26", "3000"}}, {}, "40596", "1.36"},
      // M = 100: no root; the message and no steel (before, 0 and 0.00 were shown).
      {{{"Text28", "100"}}, {"请加大截面！/截面不足？！"}, "", ""},
      // t - c - 10 = 0 and a zero width: refused.
      {{{"Text26", "25"}}, {kBadSection}, "", ""},
      {{{"Text27", ""}}, {kBadSection}, "", ""},
      {{{"Text24", "C25"}}, {kBadGrade}, "", ""},
      {{{"Combo4", "hrb335"}}, {kBadSteel}, "", ""},
      {{{"Text28", "-1e308"}, {"Text26", "1e200"}}, {kRange}, "", ""},
  };
  for (const auto& c : cases) {
    SectionRun r;
    r.form.click("Command5");
    r.sink.messages.clear();
    r.run(c.in, "Command5");
    EXPECT_EQ(MessageTexts(r.sink), c.messages) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text23"), c.As) << c.in[0].second;
    EXPECT_EQ(r.form.text("Text22"), c.rho) << c.in[0].second;
  }
}

TEST(SectionChange, HelpersFollowTheFormulas) {
  const auto x = CompressionDepth(100e6, 465, 14.3, 200);
  ASSERT_TRUE(x);
  EXPECT_NEAR(*x, 465 - std::sqrt(465.0 * 465 - 2 * 100e6 / (14.3 * 200)), 1e-9);
  EXPECT_FALSE(CompressionDepth(400e6, 465, 14.3, 200));
  const BendingMaterials m = materialsOf(30, "HRB335");
  const ExistingSection s = existingMoment(200, 500, 35, 3000, m);
  EXPECT_NEAR(s.x, 314.685, 0.001);
  EXPECT_NEAR(s.M, 276.89, 0.005);
  EXPECT_FALSE(s.allSteel);
  EXPECT_EQ(m.gammaC, 1.5);
  EXPECT_EQ(m.gammaS, 1.35);
  EXPECT_EQ(materialsOf(60, "HPB235").gammaC, 1.4);
  EXPECT_EQ(materialsOf(60, "HPB235").gammaS, 1.5);
}

}  // namespace
}  // namespace qinglan::tools
