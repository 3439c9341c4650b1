/*
 * Tests for the doubly reinforced beam window "Form20". Each DoublyRun puts texts into the window
 * and computes at once, then the tests read the four result boxes, the sheet in Text12 and the
 * warnings. The tests cover the catalogue declaration and a golden sheet for the defaults. They
 * also cover the case where x is raised to 2αs′, a grade above C50, refusals that clear the sheet,
 * warnings that let the run go on, and the boundary where D equals h0². Two tests call
 * checkDoublyReinforced and computeDoublyReinforced directly, and a final sweep checks that no odd
 * input puts an undefined number in any box.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/members/doubly_reinforced.h"
#include "core/catalogue.h"

namespace qinglan::members {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// The base is given the form name and the sheet box, and the constructor calls compute straight
// away, so every DoublyRun is already computed when a test first looks at it.
struct DoublyRun : testing::WindowRun {
  explicit DoublyRun(const Texts& texts = {}) : WindowRun("Form20", "Text12") { compute(texts); }
  // Joins the four result boxes with '|' so that one string comparison checks all of them; "|||"
  // means all four are blank.
  std::string results() const {
    return form.text("Text9") + "|" + form.text("Text10") + "|" + form.text("Text11") + "|" + form.text("Text14");
  }
};

// These are the boxes whose result flag is checked in the declaration test, the same four that
// results() joins.
const char* const kResults[] = {"Text9", "Text10", "Text11", "Text14"};

TEST(DoublyReinforced, WindowDeclaration) {
  const FormDef& def = FindForm("Form20");
  EXPECT_EQ(def.caption, "双筋截面");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计   算");
  EXPECT_EQ(def.control("Frame1").text, "条件");
  EXPECT_EQ(def.control("Frame2").text, "结果");
  EXPECT_EQ(def.control("Label10").text,
            "当施工图完成后,建筑专业突然改变荷载,而又不想更改自己的配筋结果,那就用它验算一下吧,当然要在计算书中注明该梁"
            "是特别验算的了.");
  EXPECT_EQ(def.control("Label10").fg, (Color{255, 0, 0}));
  // Each entry box with its default text and input filter; only Text6, the moment, takes decimals.
  const struct { const char* name; const char* text; FilterClass filter; } fields[] = {
      {"Text1", "250", FilterClass::Integer}, {"Text2", "500", FilterClass::Integer},
      {"Text3", "35", FilterClass::Integer},  {"Text13", "35", FilterClass::Integer},
      {"Text4", "20", FilterClass::Integer},  {"Text5", "300", FilterClass::Integer},
      {"Text6", "180", FilterClass::Decimal}, {"Text7", "2", FilterClass::Integer},
      {"Text8", "20", FilterClass::Integer},
  };
  for (const auto& f : fields) {
    // The box name is streamed into the failure so that a mismatch says which box it was.
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, f.filter) << f.name;
  }
  for (const char* name : kResults) EXPECT_TRUE(def.control(name).result) << name;
  EXPECT_EQ(def.control("Text12").kind, ControlKind::Sheet);
  EXPECT_EQ(def.control("Text12").scroll, Scroll::Both);
  EXPECT_EQ(def.control("Picture1").kind, ControlKind::Picture);
  EXPECT_TRUE(def.control("Picture1").drawing);
}

TEST(DoublyReinforced, DefaultsGiveCaseBAndTheWholeSheet) {
  // With no texts the run computes on the declaration defaults listed above.
  DoublyRun r;
  EXPECT_TRUE(r.messages().empty());
  // h0 = 465; As1 = 3.14159 x 2 x 20^2 / 4 = 628.318; M2 = 180e6 - 300 x 628.318 x 430 = 98946978;
  // ξb = 0.8/(1 + 300/660) = 0.55, xb = 255.75; D = 2 M2/(9.6 x 250) = 82455.815,
  // x = 465 - sqrt(216225 - 82455.815) = 99.255; As22 = 9.6 x 250 x 99.255/300 = 794.04;
  // As2 = 1422.36; ρ = 100 x 1422.36/(250 x 465) = 1.2235.
  EXPECT_EQ(r.results(), "99|98.95|1,422|1.22");
  // All 26 lines of the sheet, compared as a whole, so an extra, missing or reordered line fails.
  const Lines golden = {
      "                    计 算 书",
      "",
      "条件：混凝土强度等级为C20，fc=9.6N/mm\uE010，ft=1.1N/mm\uE010，",
      "      纵筋强度设计值fy=300N/mm\uE010，",
      "      梁截面：b=250mm，h=500mm，受拉区αs=35mm，受压区αs\u0060=35mm，ho=465mm，",
      "      设计弯矩M=180kN.m，受压区已经配筋2φ20，按双筋截面计算。    ",
      "计算：",
      "   1、验算适用条件：",
      "      受压钢筋面积As1=628mm\uE010",
      "      承担部分弯矩M1=M-fy×As1×(ho-αs\u0060)=180000000-300×628×(465-35)",
      "                    =98946978N.mm",
      "      ξb=0.8÷[1+300÷(20000×0.0033)]《砼》规公式7.1.4",
      "         =0.5500     ",
      "      xb=ξb×ho=256mm，2αs=2×35=70mm",
      "       x=ho-√(ho\uE010-2×M2/α1/fc/b)   《砼》规公式7.2.1-1",
      "        = 465-√(465\uE010-2×98946978/1/9.6/250)  ",
      "        =99mm",
      "      2αs≤x <xb 满足要求！",
      "   2、计算受拉钢筋面积As2：",
      "      受拉钢筋分为两部分As21与As22；",
      "      受拉钢筋与受压钢筋强度相同，∴As21= As1=628mm\uE010",
      "      As22=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ",
      "          =1×9.6× 250×99/300",
      "          =794mm\uE010",
      "      As2=As21+As22=628+794=1,422mm\uE010",
      "      配筋率ρ=1.22%",
  };
  EXPECT_EQ(r.lines(), golden);
}

TEST(DoublyReinforced, SmallCompressionZoneTakesTwiceTheCoverOfTheCompressionBars) {
  // M = 120: M2 = 38946978, D = 32455.815, x = 465 - sqrt(183769.185) = 36.32 < 70 (case A);
  // As2 = 120e6/(300 x 430) = 930.23; ρ = 100 x 930.23/116250 = 0.8002.
  DoublyRun r(Texts{{"Text6", "120"}});
  EXPECT_TRUE(r.messages().empty());
  EXPECT_EQ(r.results(), "70|38.95|930|0.80");
  const Lines lines = r.lines();
  // The size is asserted first so that the slice from index 16 below stays within the vector.
  ASSERT_EQ(lines.size(), 26u);
  // Case A writes fewer formula lines than case B, and the sheet is padded with five blank lines
  // to keep its 26 lines.
  const Lines tail = {
      "        =36mm",
      "      x < 2αs，为保证受压钢筋达到抗压强度设计值，取x=2αs=70mm",
      "   2、计算受拉钢筋面积As2：",
      "      As2=M/[fy×(ho-αs2)]= 120×1000000/[300×(465-35)] ",
      "         =930mm\uE010",
      "", "", "", "", "",
  };
  EXPECT_EQ(Lines(lines.begin() + 16, lines.end()), tail);
  // M2 is still worked out and printed in case A even though As2 then comes from M alone.
  EXPECT_EQ(lines[10], "                    =38946978N.mm");
}

TEST(DoublyReinforced, GradeAboveFiftyReducesTheUltimateStrain) {
  // C55: β1 = 0.79, εcu = 0.0033 - 5e-5 = 0.00325, ξb = 0.79/(1 + 300/650) = 0.54053;
  // fc = 25.3: D = 2 x 98946978/(0.99 x 25.3 x 250) = 31604.4, x = 465 - sqrt(184620.6) = 35.33 (case A).
  DoublyRun r(Texts{{"Text4", "55"}});
  EXPECT_TRUE(r.messages().empty());
  const Lines lines = r.lines();
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[2], "条件：混凝土强度等级为C55，fc=25.3N/mm\uE010，ft=1.96N/mm\uE010，");
  EXPECT_EQ(lines[11], "      ξb=0.8÷{1+300÷[20000×(0.0033-<55-50>×0.00001)]}《砼》规公式7.1.4");
  EXPECT_EQ(lines[12], "         =0.5405     ");
  EXPECT_EQ(lines[13], "      xb=ξb×ho=251mm，2αs=2×35=70mm");
  EXPECT_EQ(lines[15], "        = 465-√(465\uE010-2×98946978/.99/25.3/250)  ");
  EXPECT_EQ(lines[16], "        =35mm");
  // Text9 reports the x used, and 35.33 < 70 puts the run in case A, so it shows 70.
  EXPECT_EQ(r.form.text("Text9"), "70");
}

TEST(DoublyReinforced, FinalChecksEmptyTheSheetAndBlankTheResults) {
  const struct {
    Texts texts;
    Lines messages;
  } cases[] = {
      // M = 300: D = 182455.815, x = 465 - sqrt(33769.185) = 281.24 > xb = 255.75.
      {{{"Text6", "300"}}, {"x > ξ，超筋/请重新输入"}},
      // M = 400: D = 265789.1 > 465^2, no root.
      {{{"Text6", "400"}}, {"截面不够/请重新输入"}},
      // 4φ25 and M = 400: As1 = 1963.49, x = 158.46 (case B), As2 = 3231.17, ρ = 2.78 > 2.5.
      {{{"Text6", "400"}, {"Text7", "4"}, {"Text8", "25"}}, {"配筋率超2.5，/请重新输入"}},
      {{{"Text8", "45"}}, {"请正确输入钢筋直径！/有这么大的钢筋吗？！"}},
      // Grades outside C20..C80 and grades between the rows.
      {{{"Text4", "85"}}, {"请正确输入混凝土强度等级！/你存心出错吗？！"}},
      {{{"Text4", "15"}}, {"请正确输入混凝土强度等级！/你存心出错吗？！"}},
      {{{"Text4", "22"}}, {"请正确输入混凝土强度等级！/你存心出错吗？！"}},
      // The section warning still comes first.
      {{{"Text4", "22"}, {"Text1", "90"}}, {"输入有误/请正确输入", "请正确输入混凝土强度等级！/你存心出错吗？！"}},
  };
  for (const auto& c : cases) {
    // Each refused case must list its messages in order, leave the sheet empty and blank all four
    // results.
    DoublyRun r(c.texts);
    // The last message is streamed to say which case failed.
    EXPECT_EQ(r.messages(), c.messages) << c.messages.back();
    EXPECT_EQ(r.form.text("Text12"), "") << c.messages.back();
    EXPECT_EQ(r.results(), "|||") << c.messages.back();
  }
}

TEST(DoublyReinforced, SuspiciousSizesWarnAndTheComputeGoesOn) {
  // αs = 101: h0 = 399, M2 = 180e6 - 300 x 628.318 x 364 = 111387674.4, D = 92823.06,
  // x = 399 - sqrt(66377.94) = 141.36 <= xb = 219.45 (case B); As2 = 628.318 + 1130.89 = 1759.20,
  // ρ = 100 x 1759.20/(250 x 399) = 1.7636.
  DoublyRun r(Texts{{"Text3", "101"}});
  // αs = 101 draws the section warning, but this warning does not stop the run.
  EXPECT_EQ(r.messages(), Lines{"输入有误/请正确输入"});
  EXPECT_EQ(r.results(), "141|111.39|1,759|1.76");
  // The full sheet is still written after the warning.
  EXPECT_EQ(r.lines().size(), 26u);
}

TEST(DoublyReinforced, RemainderZeroUnderTheRootIsARoot) {
  // No compression bars, h0 = 500, M = 300: D = 2 x 300e6/(9.6 x 250) = 250000 = h0^2 exactly.
  // The root x = h0 = 500 exists; it exceeds xb = 275, so the over-reinforced check refuses,
  // not the missing-root check.
  DoublyReinforcedInput in;
  // Comma expressions assign the fields from left to right; h = 535 with as = 35 gives h0 = 500.
  in.b = 250, in.h = 535, in.as = 35, in.asc = 35, in.grade = 20, in.fy = 300, in.M = 300, in.n = 0, in.d = 20;
  // ASSERT stops the test here, so the compute below runs only on inputs the check does not flag.
  ASSERT_FALSE(checkDoublyReinforced(in));
  const DoublyReinforcedResult res = computeDoublyReinforced(in);
  // Exact equality holds because 2 × 300e6 / 2400 is exactly 250000 in double precision.
  EXPECT_EQ(res.D, 250000);
  EXPECT_TRUE(res.solvable);
  EXPECT_EQ(res.xRoot, 500);
  // The same section through the window, with Text7 = 0 giving n = 0, so M2 = M.
  DoublyRun r(Texts{{"Text2", "535"}, {"Text6", "300"}, {"Text7", "0"}});
  EXPECT_EQ(r.messages(), Lines{"x > ξ，超筋/请重新输入"});
  EXPECT_EQ(r.results(), "|||");
}

TEST(DoublyReinforced, InputsThatWouldDivideByZeroAreRefused) {
  const struct {
    Texts texts;
    Lines messages;
  } cases[] = {
      {{{"Text1", "0"}}, {"输入有误/请正确输入"}},
      {{{"Text1", ""}}, {"输入有误/请正确输入"}},
      {{{"Text5", "0"}}, {"输入有误/请正确输入"}},
      {{{"Text2", "70"}}, {"输入有误/请正确输入"}},  // h0 = 35 = αs′
      {{{"Text2", "35"}}, {"输入有误/请正确输入"}},  // h0 = 0
      {{{"Text4", ""}}, {"请正确输入混凝土强度等级！/你存心出错吗？！"}},
      {{{"Text4", "0"}, {"Text1", "0"}}, {"输入有误/请正确输入", "请正确输入混凝土强度等级！/你存心出错吗？！"}},
      // A moment beyond every range: the results overflow.
      {{{"Text6", "1e308"}}, {"输入有误/请正确输入"}},
      // A diameter beyond the single range is held at its largest value and refused as a bar.
      {{{"Text8", "1e300"}}, {"请正确输入钢筋直径！/有这么大的钢筋吗？！"}},
  };
  for (const auto& c : cases) {
    DoublyRun r(c.texts);
    // A width of 0 together with grade 0 gives both messages, with the section message first, as
    // in the case list above.
    EXPECT_EQ(r.messages(), c.messages) << c.texts[0].first << "=" << c.texts[0].second;
    EXPECT_EQ(r.form.text("Text12"), "");
    EXPECT_EQ(r.results(), "|||");
  }
}

TEST(DoublyReinforced, OddInputsNeverShowAnUndefinedNumber) {
  const Texts cases[] = {
      {{"Text1", "-250"}}, {{"Text2", "-500"}}, {{"Text3", "600"}}, {{"Text6", "-180"}}, {{"Text6", "0"}},
      {{"Text7", "1000"}}, {{"Text13", "-35"}}, {{"Text5", "-660"}}, {{"Text2", "1e300"}}, {{"Text1", "1e300"}},
      {{"Text7", "0"}, {"Text6", "0"}}, {{"Text5", "1e-300"}},
  };
  for (const auto& texts : cases) {
    DoublyRun r(texts);
    // An odd input must either warn or write a sheet; a run that stays silent and leaves the sheet
    // empty fails.
    EXPECT_FALSE(r.messages().empty() && r.form.text("Text12").empty()) << texts[0].first << "=" << texts[0].second;
    for (const char* name : {"Text9", "Text10", "Text11", "Text14", "Text12"}) {
      const std::string& t = r.form.text(name);
      // Each result box and the sheet are searched for every usual spelling of NaN and infinity.
      for (const char* bad : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(t.find(bad), std::string::npos) << texts[0].first << "=" << texts[0].second << " " << name << ": " << t;
    }
  }
}

}  // namespace
}  // namespace qinglan::members
