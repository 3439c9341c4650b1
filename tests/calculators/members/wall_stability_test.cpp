#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/members/wall_stability.h"
#include "core/catalogue.h"

namespace qinglan::members {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

const char* const kSingle = "单片独立墙肢";
const char* const kFlange = "T形,工字剪力墙的翼缘墙肢";
const char* const kTeeWeb = "T形剪力墙的腹板墙肢";
const char* const kIWeb = "工字形剪力墙的腹板墙肢";

const Color kGreen{0, 255, 0}, kBlue{0, 0, 255}, kDarkRed{211, 0, 0}, kLightYellow{255, 255, 128};

const char* const kEnlarge = "请加大截面！/稳定性不够！";
const char* const kGrade = "请正确输入混凝土强度等级！/你存心出错吗？！";
const char* const kLimb = "请正确选择支承条件！/你存心出错吗？！";
const char* const kSize = "请正确输入墙肢尺寸！/你存心出错吗？！";
const char* const kRange = "输入数值超出计算范围！/你存心出错吗？！";

struct WallRun {
  RecordingSink sink;
  Form form;
  explicit WallRun(const char* limb = nullptr, const Texts& texts = {}) : form(FindForm("Form21"), &sink) {
    if (limb) form.choose("Combo1", limb);
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  Lines lines() const { return testing::SheetLines(form.text("RichTextBox1")); }
  Lines messages() const { return testing::MessageTexts(sink); }
  void expectVerdict(const std::string& text, Color fg, Color bg) const {
    EXPECT_EQ(form.text("Text7"), text);
    EXPECT_EQ(form["Text7"].fg, fg);
    EXPECT_EQ(form["Text7"].bg, bg);
  }
  void expectNoVerdict() const { expectVerdict(" 验 算 结 果", kBlack, kGreen); }
};

TEST(WallStability, WindowDeclaration) {
  const FormDef& def = FindForm("Form21");
  EXPECT_EQ(def.caption, "剪力墙稳定验算");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "验  算");
  const struct { const char* name; const char* text; bool visible, enabled; } fields[] = {
      {"Text1", "1000", true, true}, {"Text2", "3000", true, true}, {"Text3", "200", true, true},
      {"Text4", "30", true, true},   {"Text6", "2000", true, false}, {"Text5", "1000", false, false},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, FilterClass::Integer) << f.name;
    EXPECT_EQ(def.control(f.name).visible, f.visible) << f.name;
    EXPECT_EQ(def.control(f.name).enabled, f.enabled) << f.name;
  }
  EXPECT_EQ(def.control("Combo1").items, (std::vector<std::string>{kSingle, kFlange, kTeeWeb, kIWeb}));
  EXPECT_EQ(def.control("Combo1").text, kSingle);
  EXPECT_FALSE(def.control("Combo1").fixedList);
  EXPECT_EQ(def.control("Text7").text, " 验 算 结 果");
  EXPECT_EQ(def.control("Text7").bg, kGreen);
  EXPECT_EQ(def.control("Text7").fontPt, 16);
  EXPECT_EQ(def.control("RichTextBox1").kind, ControlKind::Sheet);
  EXPECT_TRUE(def.control("Picture1").visible);
  for (const char* name : {"Picture2", "Picture3", "Picture4"}) EXPECT_FALSE(def.control(name).visible) << name;
}

TEST(WallStability, DefaultsGiveTheWholeSheet) {
  // qcr = 30000 x 200³/(10 x 3000²) = 2666.67, held as the whole number 2667 ≥ 1000.
  WallRun r;
  EXPECT_TRUE(r.messages().empty());
  r.expectVerdict("满足要求", kBlue, kGreen);
  const Lines golden = {
      "Ec=30000 N/mm\uE010， t=200 mm，h=3000 mm",
      "β = 1.00，Lo=βh=1.00×3000=3000mm",
      "Ec×t\uE011/(10×Lo\uE010)=30000×200\uE011/(10×3000\uE010)",
      "",
      "                 =2667≥q=1000 kN/m",
  };
  EXPECT_EQ(r.lines(), golden);
}

TEST(WallStability, SupportedLimbsGiveTheirSheets) {
  const struct {
    const char* limb;
    Lines golden;
  } cases[] = {
      // β = 1/(1 + 1²) = 0.50, Lo = 1500, qcr = 2.4e11/(10 x 2.25e6) = 10666.67.
      {kFlange,
       {"Ec=30000 N/mm\uE010， t=200 mm，h=3000 mm",
        "bf=1000 mm，β = 1/[1+(h/3bf)\uE010]=1/[1+(3000/3×1000)\uE010]=0.50",
        "Lo=βh=0.50×3000=1500mm",
        "Ec×t\uE011/(10×Lo\uE010)=30000×200\uE011/(10×1500\uE010)",
        "                 =10,667≥q=1000 kN/m"}},
      // β = 1/(1 + 0.25) = 0.80, Lo = 2400, qcr = 2.4e11/5.76e7 = 4166.67.
      {kTeeWeb,
       {"Ec=30000 N/mm\uE010， t=200 mm，h=3000 mm",
        "bw=2000 mm，β = 1/[1+(h/3bw)\uE010]=1/[1+(3000/3×2000)\uE010]=0.80",
        "Lo=βh=0.80×3000=2400mm",
        "Ec×t\uE011/(10×Lo\uE010)=30000×200\uE011/(10×2400\uE010)",
        "                 =4,167≥q=1000 kN/m"}},
      // β = 1/(1 + 2.25) = 0.3077 -> 0.31, Lo = 930, qcr = 2.4e11/8649000 = 27748.87.
      {kIWeb,
       {"Ec=30000 N/mm\uE010， t=200 mm，h=3000 mm",
        "bw=2000 mm，β = 1/[1+(h/bw)\uE010]=1/[1+(3000/2000)\uE010]=0.31",
        "Lo=βh=0.31×3000=930mm",
        "Ec×t\uE011/(10×Lo\uE010)=30000×200\uE011/(10×930\uE010)",
        "                 =27,749≥q=1000 kN/m"}},
  };
  for (const auto& c : cases) {
    WallRun r(c.limb);
    EXPECT_TRUE(r.messages().empty()) << c.limb;
    r.expectVerdict("满足要求", kBlue, kGreen);
    EXPECT_EQ(r.lines(), c.golden) << c.limb;
  }
}

TEST(WallStability, LowerBoundsOfBeta) {
  const struct {
    const char* limb;
    Texts texts;
    const char *line2, *line3, *line5;
  } cases[] = {
      // bf = 200: (3000/600)² = 25, β = 0.04 -> 0.25; Lo = 750; qcr = 2.4e11/5625000 = 42666.67.
      {kFlange, {{"Text5", "200"}},
       "bf=200 mm，β = 1/[1+(h/3bf)\uE010]=1/[1+(3000/3×200)\uE010]< 0.25，取0.25",
       "Lo=βh=0.25×3000=750mm", "                 =42,667≥q=1000 kN/m"},
      // bw = 500: β = 1/(1 + 4) = 0.20 -> 0.25.
      {kTeeWeb, {{"Text6", "500"}},
       "bw=500 mm，β = 1/[1+(h/3bw)\uE010]=1/[1+(3000/3×500)\uE010]< 0.25，取0.25",
       "Lo=βh=0.25×3000=750mm", "                 =42,667≥q=1000 kN/m"},
      // bw = 573: β = 1/(1 + 1.7452²) = 0.2472, printed 0.25, which is not below the bound.
      {kTeeWeb, {{"Text6", "573"}},
       "bw=573 mm，β = 1/[1+(h/3bw)\uE010]=1/[1+(3000/3×573)\uE010]=0.25",
       "Lo=βh=0.25×3000=750mm", "                 =42,667≥q=1000 kN/m"},
      // bw = 1000: β = 1/(1 + 9) = 0.10 -> 0.2; Lo = 600; qcr = 2.4e11/3.6e6 = 66666.67.
      {kIWeb, {{"Text6", "1000"}},
       "bw=1000 mm，β = 1/[1+(h/bw)\uE010]=1/[1+(3000/1000)\uE010]< 0.2，取0.2",
       "Lo=βh=0.20×3000=600mm", "                 =66,667≥q=1000 kN/m"},
  };
  for (const auto& c : cases) {
    WallRun r(c.limb, c.texts);
    EXPECT_TRUE(r.messages().empty()) << c.line2;
    const Lines l = r.lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], c.line2);
    EXPECT_EQ(l[2], c.line3);
    EXPECT_EQ(l[4], c.line5);
  }
}

TEST(WallStability, FailedChecks) {
  {
    // t = 100: qcr = 30000 x 1e6/9e7 = 333.3 -> 333 < 1000.
    WallRun r(nullptr, {{"Text3", "100"}});
    EXPECT_EQ(r.messages(), Lines{kEnlarge});
    r.expectVerdict("不满足要求", kDarkRed, kLightYellow);
    EXPECT_EQ(r.lines()[4], "                 =333<q=1000 kN/m");
  }
  {
    // The web of a T-shaped wall writes its verdict with a leading space: qcr = 3e10/5.76e7 = 520.83.
    WallRun r(kTeeWeb, {{"Text3", "100"}});
    EXPECT_EQ(r.messages(), Lines{kEnlarge});
    r.expectVerdict(" 不满足要求", kDarkRed, kLightYellow);
    EXPECT_EQ(r.lines()[4], "                 =521<q=1000 kN/m");
  }
  {
    // The single limb compares the whole number: 2666.67 is held as 2667, so q = 2667 passes and 2668 fails.
    WallRun pass(nullptr, {{"Text1", "2667"}});
    EXPECT_TRUE(pass.messages().empty());
    EXPECT_EQ(pass.lines()[4], "                 =2667≥q=2667 kN/m");
    WallRun fail(nullptr, {{"Text1", "2668"}});
    EXPECT_EQ(fail.messages(), Lines{kEnlarge});
    EXPECT_EQ(fail.lines()[4], "                 =2667<q=2668 kN/m");
  }
}

TEST(WallStability, SingleLimbAbove32767IsPrinted) {
  // t = 600: qcr = 30000 x 2.16e8/9e7 = 72000, beyond a 16-bit integer, printed as a whole number.
  WallRun r(nullptr, {{"Text3", "600"}});
  EXPECT_TRUE(r.messages().empty());
  r.expectVerdict("满足要求", kBlue, kGreen);
  EXPECT_EQ(r.lines()[4], "                 =72000≥q=1000 kN/m");
  // C80, t = 1000, h = 1000: qcr = 38000 x 1e9/1e7 = 3800000.
  WallRun big(nullptr, {{"Text3", "1000"}, {"Text2", "1000"}, {"Text4", "80"}});
  EXPECT_EQ(big.lines()[0], "Ec=38000 N/mm\uE010， t=1000 mm，h=1000 mm");
  EXPECT_EQ(big.lines()[4], "                 =3800000≥q=1000 kN/m");
}

TEST(WallStability, GradeIsCheckedBeforeTheStability) {
  // A grade outside C20..C80 (C15 included, though the table has it) or without a row: the message alone,
  // an empty sheet and no verdict, not even the one of an earlier compute.
  for (const char* grade : {"15", "85", "0", "", "32"}) {
    RecordingSink sink;
    Form f(FindForm("Form21"), &sink);
    f.setText("Text3", "100");
    f.click("Command1");
    ASSERT_EQ(f.text("Text7"), "不满足要求");
    sink.messages.clear();
    f.setText("Text4", grade);
    f.click("Command1");
    EXPECT_EQ(testing::MessageTexts(sink), Lines{kGrade}) << grade;
    EXPECT_EQ(f.text("RichTextBox1"), "") << grade;
    EXPECT_EQ(f.text("Text7"), " 验 算 结 果") << grade;
    EXPECT_EQ(f["Text7"].fg, kBlack);
    EXPECT_EQ(f["Text7"].bg, kGreen);
  }
  // Grades of the table: C55 has Ec = 3.55e4.
  WallRun r(nullptr, {{"Text4", "55"}});
  EXPECT_EQ(r.lines()[0], "Ec=35500 N/mm\uE010， t=200 mm，h=3000 mm");
  EXPECT_EQ(r.lines()[4], "                 =3156≥q=1000 kN/m");  // 35500 x 8e6/9e7 = 3155.6
}

TEST(WallStability, RefusedInputs) {
  const struct {
    const char* limb;  // chosen before the texts
    Texts texts;
    const char* message;
  } cases[] = {
      {nullptr, {{"Combo1", "剪力墙"}}, kLimb},
      {nullptr, {{"Combo1", ""}}, kLimb},
      {nullptr, {{"Text2", "0"}}, kSize},
      {kFlange, {{"Text2", ""}}, kSize},
      {kFlange, {{"Text5", "0"}}, kSize},
      {kTeeWeb, {{"Text6", "0"}}, kSize},
      {kIWeb, {{"Text6", "abc"}}, kSize},
      {nullptr, {{"Text3", "1e103"}}, kRange},
      {nullptr, {{"Text2", "1e-200"}}, kRange},
      {kIWeb, {{"Text2", "1e300"}, {"Text6", "1e-300"}}, kRange},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form f(FindForm("Form21"), &sink);
    if (c.limb) f.choose("Combo1", c.limb);
    f.click("Command1");
    ASSERT_EQ(f.text("Text7"), "满足要求");
    for (const auto& [name, text] : c.texts) f.setText(name, text);
    f.click("Command1");
    EXPECT_EQ(testing::MessageTexts(sink), Lines{c.message}) << c.texts[0].second;
    EXPECT_EQ(f.text("RichTextBox1"), "") << c.texts[0].second;
    EXPECT_EQ(f.text("Text7"), " 验 算 结 果") << c.texts[0].second;
  }
  // The width of the other support kinds is not used: a zero bw does not stop the single limb.
  WallRun single(nullptr, {{"Text6", "0"}, {"Text5", "0"}});
  EXPECT_TRUE(single.messages().empty());
  // A zero thickness gives no capacity, a failed check rather than a refusal.
  WallRun thin(nullptr, {{"Text3", "0"}});
  EXPECT_EQ(thin.messages(), Lines{kEnlarge});
  EXPECT_EQ(thin.lines()[4], "                 =0<q=1000 kN/m");
}

TEST(WallStability, ListEnablesTheFieldsOfTheLimb) {
  const struct {
    const char* limb;
    const char* picture;
    bool bfShown, bfEnabled, bwEnabled;
  } cases[] = {
      {kFlange, "Picture2", true, true, false},
      {kTeeWeb, "Picture3", false, false, true},
      {kIWeb, "Picture4", false, false, true},
      {kSingle, "Picture1", false, false, false},
      {kFlange, "Picture2", true, true, false},
  };
  RecordingSink sink;
  Form f(FindForm("Form21"), &sink);
  for (const auto& c : cases) {
    f.choose("Combo1", c.limb);
    for (const char* name : {"Text5", "LabelBf"}) EXPECT_EQ(f[name].visible, c.bfShown) << c.limb << name;
    EXPECT_EQ(f["Text5"].enabled, c.bfEnabled) << c.limb;
    EXPECT_EQ(f["Text6"].enabled, c.bwEnabled) << c.limb;
    for (const char* p : {"Picture1", "Picture2", "Picture3", "Picture4"})
      EXPECT_EQ(f[p].visible, std::string(p) == c.picture) << c.limb << p;
  }
  // A text that is none of the four items changes nothing.
  f.choose("Combo1", "剪力墙");
  EXPECT_TRUE(f["Text5"].visible);
  EXPECT_TRUE(f["Text5"].enabled);
  EXPECT_TRUE(f["Picture2"].visible);
  // The flange width typed into the field is the one used.
  f.choose("Combo1", kFlange);
  f.type("Text5", "\b\b\b\b1500");
  EXPECT_EQ(f.text("Text5"), "1500");
  f.click("Command1");
  // β = 1/(1 + (3000/4500)²) = 0.6923 -> 0.69, Lo = 2070, qcr = 2.4e11/(10 x 4284900) = 5601.07.
  EXPECT_EQ(testing::SheetLines(f.text("RichTextBox1"))[1],
            "bf=1500 mm，β = 1/[1+(h/3bf)\uE010]=1/[1+(3000/3×1500)\uE010]=0.69");
  EXPECT_EQ(testing::SheetLines(f.text("RichTextBox1"))[4], "                 =5,601≥q=1000 kN/m");
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace qinglan::members
