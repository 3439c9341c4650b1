#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/slabs/local_load.h"
#include "core/catalogue.h"

namespace qinglan::slabs {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;
using Slots = std::vector<std::pair<int, std::string>>;

const Color kBlue{0, 0, 255};
const Color kRed{255, 0, 0};

struct SlabRun {
  RecordingSink sink;
  Form form;
  explicit SlabRun(const Texts& texts = {}) : form(FindForm("Form13"), &sink) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  Lines lines() const { return testing::SheetLines(form.text("Text5")); }
  Lines messages() const { return testing::MessageTexts(sink); }
  void expectSlots(const Slots& slots) const {
    const Lines l = lines();
    ASSERT_EQ(l.size(), 76u);
    for (const auto& [slot, text] : slots) EXPECT_EQ(l[static_cast<size_t>(slot - 1)], text) << "slot " << slot;
  }
  void expectLabel(const char* name, const char* text, Color fg) const {
    EXPECT_TRUE(form[name].visible) << name;
    EXPECT_EQ(form.text(name), text) << name;
    EXPECT_EQ(form[name].fg, fg) << name;
  }
};

const char* const kLocalFails = "局部抗压不够！/加大截面";
const char* const kPunchFails = "抗冲不够！/加大截面";

TEST(LocalLoad, WindowDeclaration) {
  const FormDef& def = FindForm("Form13");
  EXPECT_EQ(def.caption, "Form13");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "验算");
  EXPECT_EQ(def.control("Frame1").text, "条件");
  EXPECT_EQ(def.control("Frame2").text, "结果");
  EXPECT_EQ(def.control("Frame1").fg, (Color{255, 0, 255}));
  EXPECT_EQ(def.control("Frame2").fg, (Color{255, 0, 255}));
  const struct { const char* name; const char* text; } fields[] = {
      {"Text1", "250"}, {"Text2", "200"}, {"Text3", "85"}, {"Text4", "20"}, {"Text6", "30"},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, FilterClass::Decimal) << f.name;
  }
  EXPECT_FALSE(def.control("Label4").visible);
  EXPECT_FALSE(def.control("Label5").visible);
  EXPECT_EQ(def.control("Text5").kind, ControlKind::Sheet);
  EXPECT_EQ(def.control("Text5").scroll, Scroll::Both);
  EXPECT_TRUE(def.control("OLE1").drawing);
  RecordingSink sink;
  Form fresh(def, &sink);
  EXPECT_EQ(fresh.text("Text5"), "");
}

TEST(LocalLoad, DefaultsGiveTheWholeSheet) {
  SlabRun r;
  EXPECT_TRUE(r.messages().empty());
  r.expectLabel("Label4", "局部抗压满足", kBlue);
  r.expectLabel("Label5", "抗冲满足", kBlue);
  // Ab = (250 + 400) x 600 = 390000, AL = 50000, βL = sqrt(7.8) = 2.7928, Nl = 1.35 x 2.7928 x 9.6 x 50000 =
  // 1809765.5 -> 1809765; βs = 1.25 -> 2, η1 = 1.0, Um = 1240, η2 = 0.5 + 3400/4960 = 1.185, η = 1;
  // h = 110, βh = 1; Np = 0.7 x 1.1 x 1240 x 85 = 81158.
  Lines golden = {
      "                    计 算 书",
      "条件：长度a=250mm，宽度b=200mm，板厚ho=85mm，",
      "      混凝土强度等级为C20，fc=9.6N/mm\uE010，ft=1.1N/mm\uE010",
      "      本计算依据《混凝土结构设计规范》GB50010-2002，",
      "      以下简称规范。",
      "",
      "计算：1、局部抗压计算，如左图所示：",
      "         Ab=3b×(2b+a)=3×200×(2×200+250)=390000mm\uE010",
      "         AL=a×b=250×200=50000mm\uE010",
      "         根据规范式(7.8.1-2)",
      "         βL=√(Ab/AL)=√(390000/50000)=2.79",
      "         根据规范式(7.8.1-1)",
      "         1.35×βc×βL×fc×AL",
      "          =1.35×1×2.79×9.6×50000",
      "          =1809765N",
      "         F=30kN=30,000N≤1.35×βc×βL×fc×AL",
      "         满足要求！",
      "",
      "      2、抗冲切计算：",
      "         βs =a/b=250/200=1.25< 2 取βs=2",
      "         根据规范式(7.7.1-2)",
      "         η=min(η1,η2)，η1=0.4+1.2/βs，η2=0.5+αs×ho/(4×Um)，αs=40",
      "           =min(0.4+1.2/2，0.5+40×85/(4×1240))=1.00",
      "         h < 800mm 取 βh = 1.0",
      "         Um=2[(a+ho)+(b+ho)]=2×[(250+85)+(200+85)]                                           ",
      "           =1240mm",
      "         0.7×βh×ft×η×Um×ho",
      "          =0.7×1×1.1×1×1240×85",
      "          =81,158N",
      "         F=30kN=30,000N≤0.7×βh×ft×η×Um×ho",
      "         满足要求！",
  };
  golden.resize(76);
  EXPECT_EQ(r.lines(), golden);
}

TEST(LocalLoad, LongLoadedAreaOnADeepSlab) {
  // a = 1000, b = 200, ho = 1200, C30, F = 2000: βs = 5 -> 4 with the warning, η1 = 0.7 < η2 = 2.17;
  // h = 1225, βh = 1 - 425 x 0.1/1200 = 0.9645833; Um = 7200; Np = 5839634; Nl = 1.35 x sqrt(4.2) x 14.3 x 200000
  // = 7912695.4 -> 7912695.
  SlabRun r(Texts{{"Text1", "1000"}, {"Text3", "1200"}, {"Text4", "30"}, {"Text6", "2000"}});
  EXPECT_EQ(r.messages(), Lines{"βs不宜大于4！/警告！"});
  r.expectLabel("Label4", "局部抗压满足", kBlue);
  r.expectLabel("Label5", "抗冲满足", kBlue);
  r.expectSlots({
      {11, "         βL=√(Ab/AL)=√(840000/200000)=2.05"},
      {15, "          =7912695N"},
      {16, "         F=2000kN=2,000,000N≤1.35×βc×βL×fc×AL"},
      {20, "         βs =a/b=1000/200=5.00> 4 取βs=4"},
      {23, "           =min(0.4+1.2/4，0.5+40×1200/(4×7200))=0.70"},
      {24, "         800≤h<2000mm 按内插法得 βh = 0.96"},
      {26, "           =7200mm"},
      {28, "          =0.7×.964583333333333×1.43×.7×7200×1200"},
      {29, "          =5,839,634N"},
      {30, "         F=2000kN=2,000,000N≤0.7×βh×ft×η×Um×ho"},
  });
}

TEST(LocalLoad, PunchingTakesTheSmallerEta) {
  // a = b = 1000 on ho = 100: η1 = 1.0 but η2 = 0.5 + 40 x 100/(4 x 4400) = 0.7273 governs;
  // Np = 0.7 x 1.1 x 0.7273 x 4400 x 100 = 246400 < 250000 (with η1 alone it would be 338800 and pass).
  SlabRun r(Texts{{"Text1", "1000"}, {"Text2", "1000"}, {"Text3", "100"}, {"Text6", "250"}});
  EXPECT_EQ(r.messages(), Lines{kPunchFails});
  r.expectLabel("Label4", "局部抗压满足", kBlue);
  r.expectLabel("Label5", "抗冲不够", kRed);
  r.expectSlots({
      {20, "         βs =a/b=1000/1000=1.00< 2 取βs=2"},
      {23, "           =min(0.4+1.2/2，0.5+40×100/(4×4400))=0.73"},
      {28, "          =0.7×1×1.1×.727272727272727×4400×100"},
      {29, "          =246,400N"},
      {30, "         F=250kN=250,000N>0.7×βh×ft×η×Um×ho"},
      {31, "         不满足要求！"},
  });
}

TEST(LocalLoad, BothChecksFail) {
  // F = 2000 on the default geometry: both capacities (1809765 and 81158 N) are exceeded.
  SlabRun r(Texts{{"Text6", "2000"}});
  EXPECT_EQ(r.messages(), (Lines{kLocalFails, kPunchFails}));
  r.expectLabel("Label4", "局部抗压不够", kRed);
  r.expectLabel("Label5", "抗冲不够", kRed);
  r.expectSlots({{16, "         F=2000kN=2000000N>1.35×βc×βL×fc×AL"},
                 {17, "         不满足要求！"},
                 {30, "         F=2000kN=2,000,000N>0.7×βh×ft×η×Um×ho"},
                 {31, "         不满足要求！"}});
}

TEST(LocalLoad, ForceEqualToTheLocalCapacityIsNotEnough) {
  // 1809.765 kN in single precision times 1000 is 1809765 N, the truncated capacity.
  SlabRun r(Texts{{"Text6", "1809.765"}});
  EXPECT_EQ(r.messages(), (Lines{kLocalFails, kPunchFails}));
  r.expectSlots({{16, "         F=1809.765kN=1809765N>1.35×βc×βL×fc×AL"}});
}

TEST(LocalLoad, SlabThicknessFactor) {
  const struct {
    const char* ho;
    const char* line24;
  } cases[] = {
      {"775", "         800≤h<2000mm 按内插法得 βh = 1.00"},
      {"1975", "         800≤h<2000mm 按内插法得 βh = 0.90"},
      {"1976", "         h > 2000mm 取 βh = 0.9"},
      {"774", "         h < 800mm 取 βh = 1.0"},
  };
  for (const auto& c : cases) {
    SlabRun r(Texts{{"Text3", c.ho}});
    r.expectSlots({{24, c.line24}});
  }
}

TEST(LocalLoad, GradeWithoutRowPrintsNothingAndFailsBoth) {
  SlabRun r(Texts{{"Text4", "22"}});
  EXPECT_EQ(r.messages(), (Lines{"请正确输入混凝土强度等级/输入有误！", kLocalFails, kPunchFails}));
  r.expectLabel("Label4", "局部抗压不够", kRed);
  r.expectLabel("Label5", "抗冲不够", kRed);
  r.expectSlots({{3, "      混凝土强度等级为C22，fc=N/mm\uE010，ft=N/mm\uE010"},
                 {14, "          =1.35××2.79××50000"},
                 {15, "          =0N"},
                 {28, "          =0.7×1××1×1240×85"},
                 {29, "          =0N"}});
}

TEST(LocalLoad, HighGradeTakesItsStrengthCoefficient) {
  // C70: βc = 0.8667, 1.35 x 0.8667 x 2.7928 x 31.8 x 50000 = 5195734.98.
  SlabRun r(Texts{{"Text4", "70"}});
  EXPECT_TRUE(r.messages().empty());
  r.expectSlots({{14, "          =1.35×.8667×2.79×31.8×50000"}, {15, "          =5195734N"}});
}

TEST(LocalLoad, ShorterSideFirstIsRefusedAfterTheSheet) {
  // a = 200, b = 250: both checks run, then the refusal empties the sheet and hides the verdicts.
  SlabRun r(Texts{{"Text1", "200"}, {"Text2", "250"}});
  EXPECT_EQ(r.messages(), Lines{"a>b 是假定条件，必须满足。/输入有误！"});
  EXPECT_EQ(r.form.text("Text5"), "");
  EXPECT_FALSE(r.form["Label4"].visible);
  EXPECT_FALSE(r.form["Label5"].visible);
  // a = b is accepted.
  SlabRun same(Texts{{"Text1", "200"}});
  EXPECT_TRUE(same.messages().empty());
  EXPECT_EQ(same.lines().size(), 76u);
}

TEST(LocalLoad, VerdictsFollowEachCompute) {
  RecordingSink sink;
  Form f(FindForm("Form13"), &sink);
  f.setText("Text6", "2000");
  f.click("Command1");
  EXPECT_EQ(f.text("Label4"), "局部抗压不够");
  f.setText("Text6", "30");
  f.click("Command1");
  EXPECT_EQ(f.text("Label4"), "局部抗压满足");
  EXPECT_EQ(f["Label4"].fg, kBlue);
  EXPECT_EQ(f.text("Label5"), "抗冲满足");
  EXPECT_EQ(f["Label5"].fg, kBlue);
}

TEST(LocalLoad, SizesThatWouldDivideByZeroAreRefused) {
  const struct {
    Texts texts;
    const char* message;
  } cases[] = {
      {{{"Text1", "0"}}, "请正确输入荷载面尺寸a、b/输入有误！"},
      {{{"Text2", ""}}, "请正确输入荷载面尺寸a、b/输入有误！"},
      {{{"Text1", "-250"}}, "请正确输入荷载面尺寸a、b/输入有误！"},
      {{{"Text1", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误！"},
      {{{"Text3", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误！"},
      // ho = -225 closes the perimeter Um to 0.
      {{{"Text3", "-225"}}, "计算结果超出数值范围，请检查输入数据/输入有误！"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form f(FindForm("Form13"), &sink);
    f.click("Command1");  // verdicts of a sound compute on screen first
    f.setText(c.texts[0].first, c.texts[0].second);
    f.click("Command1");
    EXPECT_EQ(testing::MessageTexts(sink), Lines{c.message}) << c.texts[0].second;
    EXPECT_EQ(f.text("Text5"), "");
    EXPECT_FALSE(f["Label4"].visible);
    EXPECT_FALSE(f["Label5"].visible);
  }
}

TEST(LocalLoad, OddInputsNeverShowAnUndefinedNumber) {
  const Texts cases[] = {
      {{"Text3", "0"}}, {{"Text3", "-85"}}, {{"Text6", "1e300"}}, {{"Text6", "-30"}}, {{"Text4", ""}},
      {{"Text1", "1e-300"}}, {{"Text2", "1e300"}}, {{"Text3", "1e200"}},
  };
  for (const auto& texts : cases) {
    SlabRun r(texts);
    EXPECT_FALSE(r.messages().empty() && r.form.text("Text5").empty()) << texts[0].second;
    const std::string& t = r.form.text("Text5");
    for (const char* bad : {"nan", "inf", "NaN", "Inf"}) EXPECT_EQ(t.find(bad), std::string::npos) << texts[0].second;
  }
}

}  // namespace
}  // namespace qinglan::slabs
