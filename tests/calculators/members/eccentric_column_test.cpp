/*
 * Tests for the eccentric compression column window "Form7". ColumnRun builds a Form on the
 * catalogue entry with a RecordingSink, types the given texts and clicks Command1. The tests then
 * read As from Text8, Asv from Text9, the sheet in Text22 split into numbered slots, and the
 * recorded messages. Other tests skip the click, call readEccentricColumn and
 * computeEccentricColumn, and compare result fields exactly. The cases cover small and large
 * eccentricity, x below 2as, slenderness and shear-span limits, the axial cap in the shear
 * formula, grades above C50, the ξ = ξb boundary, zero requirements, evaluation order, refusals
 * and non-finite output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/members/eccentric_column.h"
#include "core/catalogue.h"

namespace qinglan::members {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The sink is declared before the form, so it already exists when the form's constructor is given
// its address, because members are built in declaration order.
struct ColumnRun {
  RecordingSink sink;
  Form form;
  explicit ColumnRun(const Texts& texts = {}) : form(FindForm("Form7"), &sink) {
    // Texts are set in the order given, so a later entry for the same box overwrites an earlier
    // one, and the click comes only after all of them.
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  // The sheet split at CR LF; slot k is lines()[k - 1].
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("Text22")); }
};

TEST(EccentricColumn, WindowDeclaration) {
  const FormDef& def = FindForm("Form7");
  EXPECT_EQ(def.caption, "偏压构件计算");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "配筋计算");
  EXPECT_EQ(def.control("Frame1").text, "条件");
  EXPECT_EQ(def.control("Frame2").text, "强度输出");
  // Only the cover, Text13, is limited to integers; the other ten entry boxes take decimals.
  const struct { const char* name; const char* text; FilterClass filter; } fields[] = {
      {"Text1", "200", FilterClass::Decimal},  {"Text2", "3000", FilterClass::Decimal},
      {"Text10", "100", FilterClass::Decimal}, {"Text4", "600", FilterClass::Decimal},
      {"Text5", "600", FilterClass::Decimal},  {"Text3", "4500", FilterClass::Decimal},
      {"Text6", "30", FilterClass::Decimal},   {"Text7", "300", FilterClass::Decimal},
      {"Text11", "210", FilterClass::Decimal}, {"Text12", "100", FilterClass::Decimal},
      {"Text13", "30", FilterClass::Integer},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, f.filter) << f.name;
  }
  EXPECT_TRUE(def.control("Text8").result);
  EXPECT_TRUE(def.control("Text9").result);
  RecordingSink sink;
  // A form built straight from the declaration, never clicked, shows the initial sheet heading and
  // an empty As box.
  Form fresh(def, &sink);
  EXPECT_EQ(fresh.text("Text22"), "计算书\r\n");
  EXPECT_EQ(fresh.text("Text8"), "");
}

TEST(EccentricColumn, DefaultsGiveSmallEccentricityAndTheWholeSheet) {
  ColumnRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  // As = -306: the detailing rules govern; Asv < 0 likewise.
  EXPECT_EQ(r.form.text("Text8"), "按构造配置");
  EXPECT_EQ(r.form.text("Text9"), "按构造配置");

  // as = 40, h0 = 560; χ = 3e6/(14.3×600) = 349.650; ξ = 0.62438; ξb = 0.8/(1+300/660) = 0.5500;
  // ζ1 = 0.5×14.3×360000/3e6 = 0.858; ζ2 = 1.075 (Lo/h = 7.5 < 15 gives 1); e0 = 66.667,
  // ei = 86.667; η = 1 + 56.25×0.858/(1400×86.667/560) = 1.22275; Lo/i = 25.98;
  // e = 1.22275×86.667 + 300 - 35 = 370.97; ξ = 0.62997; As = -306.14; λ = 3.571 -> 3;
  // N in the shear formula is capped at 0.3×14.3×360000 N = 1544.4 kN; Asv = -185.64.
  const std::vector<std::string> golden = {
      "                柱 偏 心 受 压 计 算 书",
      "条件：混凝土强度等级为C30，fc=14.3N/mm\uE010，fck=20.1N/mm\uE010，ft=1.43N/mm\uE010",
      "      纵筋强度设计值fy=300N/mm\uE010；箍筋强度设计值fyv=210N/mm\uE010；箍筋间距S=100mm；保护层厚度=30mm",
      "      柱宽 b=600mm，柱高 h=600mm，ho=560mm；",
      "      柱弯距设计值 M=200kN.m，轴力设计值 N=3000kN；",
      "      执行规范《混凝土结构设计规范 50010-2002》，以下简称 规范   ",
      "计算  1、正截面计算：",
      "         根据规范公式7.3.4-1，按对称截面配筋方式",
      "         N =α\uE040fc b χ",
      "         χ=N÷(α\uE040fc b)=3000×10\uE011÷(1×14.3×600)=350mm",
      "         ξ=χ/ho =349.65÷560=0.6244",
      "         根据规范公式7.1.4",
      "         ξb=0.8÷[1+300÷(20000×0.0033)]=0.5500",
      "         ξ>ξb，为小偏心受压",
      "         根据规范公式7.3.10，",
      "         ξ1=0.5 fc A/N=0.5×14.3×600×600/300010\uE011=0.86",
      "         ",
      "         ξ2=1.15-0.01×Lo/h =1.15-0.01×4500/600=1.08",
      "          lo / h = 7.50 < 15，取ξ2 =1",
      "         根据规范公式7.3.4-4",
      "         eo = M / N =200/3000×10\uE011 = 67mm",
      "         ei = eo + ea = 87mm",
      "         η= 1+(Lo/h)\uE010ξ1ξ2/(1400×ei/ho)",
      "           = 1+(4500/600)\uE010×0.86×1.00/(1400×86.67/560)",
      "           = 1.22",
      "",
      "",
      "         根据规范公式7.3.4-3",
      "         e =ηei + h / 2 - α =1.22×86.67+600/2 -35 =371mm",
      "         ξ=(N-ξb α1fc bho)/{(N e-0.43α1 fc b ho\uE010)/[(β1-ξb)(ho-αs\u0060)]+α1 fc b ho}+ξb ",
      "           =(3000×10\uE011-0.55×1×14.3×600×560)/{(3000×10\uE011×371-0.43×1×14.3×600×560\uE010)/"
      "[(.8-0.55)×(560-35)]+1×14.3×600×560}+0.55",
      "           =0.63",
      "         根据规范公式7.3.4-7",
      "         As = [Ne - ξ(1-0.5ξ)α1 fc b ho\uE010]/[fy(ho-αs\u0060)]",
      "            = [3000×10\uE011×371-0.63×(1-0.5×0.63)×1×14.3×600×560\uE010]/[300×(560-35)]",
      "            = -306mm\uE010",
      "      2、斜截面计算：",
      "         根据规范公式7.5.12",
      "         剪跨比λ= M /( V ho) =200/(100×560×10\uE017)= 3.57",
      "         λ > 3 取λ= 3",
      "         Asv = [V-1.75ft b ho/(λ+1)-0.07N]×s/(fyv×ho)",
      "             = [100×10\uE011-1.75×1.43×600×560/(3+1)-0.07×1544.4×10\uE011]×100/(210×560)",
      "             =-186mm\uE010",
      "         根据规范公式7.5.13,无需考虑斜截面计算",
  };
  const auto lines = r.lines();
  // Every sheet in these tests has 44 slots whatever the branch, and unused slots are left blank.
  ASSERT_EQ(lines.size(), 44u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "slot " << i + 1;
}

TEST(EccentricColumn, SheetQuotesTheTextsAsTyped) {
  // "30.0" passes the grade check and "0600" reads as 600, but the sheet repeats each text exactly
  // as typed while ho is computed as 560.
  ColumnRun r(Texts{{"Text6", "30.0"}, {"Text4", "600.0"}, {"Text5", "0600"}});
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[1], "条件：混凝土强度等级为C30.0，fc=14.3N/mm\uE010，fck=20.1N/mm\uE010，ft=1.43N/mm\uE010");
  EXPECT_EQ(lines[3], "      柱宽 b=600.0mm，柱高 h=0600mm，ho=560mm；");
  EXPECT_EQ(lines[9], "         χ=N÷(α\uE040fc b)=3000×10\uE011÷(1×14.3×600)=350mm");
}

TEST(EccentricColumn, LargeEccentricityUsesAsInBothPlaces) {
  // N = 2000: χ = 233.10, ξ = 0.41625 < ξb; ζ1 = 1.287 -> 1; e0 = 100, ei = 120;
  // η = 1 + 56.25/(1400×120/560) = 1.1875; e = 1.1875×120 + 300 - 40 = 402.5;
  // As = [2e9×402.5 - 14.3×600×233.10×(560 - 116.55)]/(300×520) = -525.0.
  ColumnRun r(Texts{{"Text2", "2000"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text8"), "按构造配置");
  // Slot numbers are 1-based. The large branch ends its As lines at slot 33, so slots 34 to 36,
  // which the small branch uses, are blank.
  const std::vector<std::pair<int, std::string>> slots = {
      {10, "         χ=N÷(α\uE040fc b)=2000×10\uE011÷(1×14.3×600)=233mm"},
      {11, "         ξ=χ/ho =233.10÷560=0.4163"},
      {14, "         ξ<ξb，为大偏心受压"},
      {16, "         ξ1=0.5 fc A/N=0.5×14.3×600×600/200010\uE011=1.29"},
      {17, "         ξ1 > 1，取ξ1 =1"},
      {21, "         eo = M / N =200/2000×10\uE011 = 100mm"},
      {22, "         ei = eo + ea = 120mm"},
      {24, "           = 1+(4500/600)\uE010×1.00×1.00/(1400×120.00/560)"},
      {25, "           = 1.19"},
      {29, "         e =ηei + h / 2 - α =1.19×120.00+600/2 -40 =403mm"},
      {30, "         根据规范公式7.3.4-2得"},
      {31, "         As = Ne- α\uE040fc b χ( ho - χ/2 ) ÷ [fy ( ho - αs\u0060)]"},
      {32, "            =[2000×10\uE011×403-1.0×14.3×600×233×(560-233/2)]÷[300×(560-40)]"},
      {33, "            =-525mm\uE010"},
      {34, ""}, {35, ""}, {36, ""},
      {37, "      2、斜截面计算："},
  };
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 44u);
  for (const auto& [slot, text] : slots) EXPECT_EQ(lines[slot - 1], text) << "slot " << slot;
}

TEST(EccentricColumn, LargeEccentricityWithXBelowTwoAsTakesMomentsAboutTheCompressionSteel) {
  // N = 150, M = 40, b = h = 300, Lo = 3000: χ = 150e3/(14.3×300) = 34.97 < 2as = 80 (clause 7.3.4).
  // ei = 133.33 + 20 = 286.67 (ea = 20: 300/30 = 10 < 20); η = 1 + 100/(1400×286.67/260) = 1.06478;
  // e' = 1.06478×286.67 - 150 + 40 = 195.24; As = 150e3×195.24/(300×(260 - 40)) = 443.72
  // (formula 7.3.4-2 would give 392.55).
  ColumnRun r({{"Text2", "150"}, {"Text1", "40"}, {"Text4", "300"}, {"Text5", "300"}, {"Text3", "3000"}});
  EXPECT_TRUE(r.sink.messages.empty());
  // Text8 shows the integer part of 443.72, while the sheet rounds the same value to 444 in slot
  // 33.
  EXPECT_EQ(r.form.text("Text8"), "443");
  const std::vector<std::pair<int, std::string>> slots = {
      {14, "         ξ<ξb，为大偏心受压"},
      {29, "         e =ηei + h / 2 - α =1.06×286.67+300/2 -40 =415mm"},
      {30, "         χ<2αs\u0060=80mm，根据规范7.3.4条按公式7.2.5计算，以N e\u0060代替M"},
      {31, "         As = N e\u0060÷[fy ( ho - αs\u0060)]，e\u0060=ηei - h / 2 + αs\u0060=1.06×286.67-300/2+40=195mm"},
      {32, "            =150×10\uE011×195÷[300×(260-40)]"},
      {33, "            =444mm\uE010"},
      {34, ""},
  };
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 44u);
  for (const auto& [slot, text] : slots) EXPECT_EQ(lines[slot - 1], text) << "slot " << slot;
  // As <= 0 by this formula (e' < 0 under a small moment) leaves the bars to detailing.
  ColumnRun small({{"Text2", "150"}, {"Text1", "1"}, {"Text4", "300"}, {"Text5", "300"}, {"Text3", "3000"}});
  EXPECT_EQ(small.form.text("Text8"), "按构造配置");
}

TEST(EccentricColumn, ShearAboveTheSectionLimitIsRefusedAfterTheSheet) {
  // Defaults: h0/b = 560/600 < 4, C30 βc = 1: 0.25×1×14.3×600×560 = 1201.2 kN (clause 7.5.1).
  ColumnRun r(Texts{{"Text10", "1500"}});
  // The refusal comes after the sheet is written: one Error message, a blank Text9 and slot 44
  // stating why.
  EXPECT_EQ(testing::MessageTexts(r.sink), (std::vector<std::string>{"剪力设计值V超过截面限制条件，请加大截面！/截面不够！"}));
  EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(r.form.text("Text9"), "");
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[43], "         V=1500kN>0.25βc fc b ho=1,201kN，不满足规范公式7.5.1，截面尺寸不够，应加大截面");
  // at the limit: no message
  ColumnRun atLimit(Texts{{"Text10", "1201"}});
  EXPECT_TRUE(atLimit.sink.messages.empty());
  EXPECT_NE(atLimit.form.text("Text9"), "");
  // A deep narrow section at C65: h0/b = 560/112 = 5, factor 0.225, βc = 0.9:
  // 0.225×0.9×29.7×112×560 = 377.2 kN.
  ColumnRun deep({{"Text4", "112"}, {"Text6", "65"}, {"Text10", "400"}});
  ASSERT_EQ(deep.sink.messages.size(), 1u);
  EXPECT_EQ(deep.lines()[43], "         V=400kN>0.225βc fc b ho=377kN，不满足规范公式7.5.1，截面尺寸不够，应加大截面");
}

TEST(EccentricColumn, PositiveRequirementsShowTheirIntegerPart) {
  const struct {
    Texts texts;
    const char* as;    // Text8
    const char* asv;   // Text9
    int asSlot;
    // asSlot is the 1-based slot of the printed As or Asv line. The small branch prints As at 36,
    // the large branch at 33 and Asv sits at 43.
    const char* asLine;
  } cases[] = {
      // M = 600, N = 2000 (large): e = 1.0703125×320 + 260 = 602.5; As = 2039.10.
      {{{"Text1", "600"}, {"Text2", "2000"}}, "2039", "按构造配置", 33, "            =2,039mm\uE010"},
      // b = h = 400, Lo = 6000, N = 2000 (small): Lo/h = 15 keeps ζ2 = 0.99999..; As = 3076.13.
      {{{"Text2", "2000"}, {"Text4", "400"}, {"Text5", "400"}, {"Text3", "6000"}}, "3076", "按构造配置", 36,
       "            = 3,076mm\uE010"},
      // M = 20, N = 1000, V = 800: λ = 0.0446 -> 1; N below the cap;
      // Asv = 100×(800000 - 1.75×1.43×600×560/2 - 70000)/(210×560) = 263.25.
      {{{"Text1", "20"}, {"Text2", "1000"}, {"Text10", "800"}}, "按构造配置", "263", 43, "             =263mm\uE010"},
  };
  for (const auto& c : cases) {
    ColumnRun r(c.texts);
    EXPECT_TRUE(r.sink.messages.empty());
    // The result boxes show the integer part with no grouping (2039), while the sheet groups it
    // (2,039).
    EXPECT_EQ(r.form.text("Text8"), c.as);
    EXPECT_EQ(r.form.text("Text9"), c.asv);
    // The 1-based slot is turned into a vector index.
    EXPECT_EQ(r.lines()[static_cast<size_t>(c.asSlot - 1)], c.asLine);
  }
}

TEST(EccentricColumn, SlendernessAtLoOverHFifteenIsNotCapped) {
  ColumnRun r(Texts{{"Text2", "2000"}, {"Text4", "400"}, {"Text5", "400"}, {"Text3", "6000"}});
  const auto lines = r.lines();
  // Lo/h = 15 does not take the cap, so ζ2 prints as 1.00 and slot 19, which would hold the cap
  // line, is blank.
  EXPECT_EQ(lines[17], "         ξ2=1.15-0.01×Lo/h =1.15-0.01×6000/400=1.00");
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[13], "         ξ>ξb，为小偏心受压");
  // Slot 17 holds only the indent when ζ1 < 1 needs no cap.
  EXPECT_EQ(lines[16], "         ");  // ζ1 = 0.572 < 1
}

TEST(EccentricColumn, ShortColumnTakesEtaOne) {
  // Lo = 3000: Lo/i = 3000/173.205 = 17.32 < 17.5; η before the test 1 + 25×0.858/(1400×86.667/560) = 1.099.
  ColumnRun r(Texts{{"Text3", "3000"}});
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[17], "         ξ2=1.15-0.01×Lo/h =1.15-0.01×3000/600=1.10");
  EXPECT_EQ(lines[18], "          lo / h = 5.00 < 15，取ξ2 =1");
  EXPECT_EQ(lines[24], "           = 1.10");
  EXPECT_EQ(lines[25],
            "         回转半径i=(I/A)\uE029=(bh\uE011/12bh)\uE029=(h\uE010/12)\uE029=0.289h=0.289×600=173.21mm");
  // Lo/i = 17.32 is below 17.5, so η is set to 1 and e in slot 29 uses 1.00 × ei.
  EXPECT_EQ(lines[26], "         lo / i=3000÷173.21 =17.32< 17.5，取η = 1.0");
  // e = 1×86.667 + 300 - 35 = 351.67; ξ = 0.63873; As = -728.58
  EXPECT_EQ(lines[28], "         e =ηei + h / 2 - α =1.00×86.67+600/2 -35 =352mm");
  EXPECT_EQ(lines[31], "           =0.64");
  EXPECT_EQ(lines[35], "            = -729mm\uE010");
}

TEST(EccentricColumn, ShearSpanBelowOneAndUncappedAxialForce) {
  ColumnRun r(Texts{{"Text1", "20"}, {"Text2", "1000"}, {"Text10", "800"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[38], "         剪跨比λ= M /( V ho) =20/(800×560×10\uE017)= 0.04");
  // λ = 0.04 is raised to 1, and the formula in slot 42 uses (1+1).
  EXPECT_EQ(lines[39], "         λ < 1取λ= 1");
  // N = 1000 kN is below the cap of 1544.4 kN, so the typed force stays in the shear formula.
  EXPECT_EQ(lines[41], "             = [800×10\uE011-1.75×1.43×600×560/(1+1)-0.07×1000×10\uE011]×100/(210×560)");
  // A positive Asv ends the sheet with the required area instead of the clause note.
  EXPECT_EQ(lines[43], "         所需箍筋面积Asv=263mm\uE010");
}

TEST(EccentricColumn, ShearSpanBetweenOneAndThreeIsKept) {
  // M = 100: λ = 100/56 = 1.7857, printed with 15 digits in the formula line.
  ColumnRun r(Texts{{"Text1", "100"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[38], "         剪跨比λ= M /( V ho) =100/(100×560×10\uE017)= 1.79");
  // A λ between 1 and 3 is kept, so the clamp slot stays blank.
  EXPECT_EQ(lines[39], "");
  // The formula line prints λ with 15 significant digits, while the ratio line above rounds it to
  // 1.79.
  EXPECT_EQ(lines[41].substr(0, lines[41].find("+1)")),
            "             = [100×10\uE011-1.75×1.43×600×560/(1.78571428571429");
}

TEST(EccentricColumn, AxialForceInTheShearFormulaIsCappedAtThreeTenthsFcA) {
  // C60, N = 6000 > 0.3×27.5×360000 N = 2970 kN: the Asv line uses 2970.
  // Asv = 100×(100000 - 1.75×2.04×600×560/4 - 0.07×2970000)/(210×560) = -346.75.
  ColumnRun r(Texts{{"Text6", "60"}, {"Text2", "6000"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[41], "             = [100×10\uE011-1.75×2.04×600×560/(3+1)-0.07×2970×10\uE011]×100/(210×560)");
  EXPECT_EQ(lines[42], "             =-347mm\uE010");
  // Slot 5 still quotes the typed N of 6000 kN; only the shear formula uses the capped value.
  EXPECT_EQ(lines[4], "      柱弯距设计值 M=200kN.m，轴力设计值 N=6000kN；");
  // the cap acts on the shear only
  EXPECT_EQ(lines[15], "         ξ1=0.5 fc A/N=0.5×27.5×600×600/600010\uE011=0.83");
}

TEST(EccentricColumn, GradeAboveFiftyUsesItsUltimateStrainAndBeta1) {
  // C60: εcu = 0.0032, ξb = 0.78/(1 + 300/640) = 0.53106; β1 = 0.78 in single precision.
  ColumnRun r(Texts{{"Text6", "60"}, {"Text2", "6000"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[1], "条件：混凝土强度等级为C60，fc=27.5N/mm\uE010，fck=38.5N/mm\uE010，ft=2.04N/mm\uE010");
  EXPECT_EQ(lines[12], "         ξb=0.8÷{1+300÷[20000×(0.0033-<60-50>×10\uE033)]}=0.5311");
  EXPECT_EQ(lines[13], "         ξ>ξb，为小偏心受压");
  // e = 1.348046875×53.333 + 300 - 35 = 336.90
  EXPECT_EQ(lines[30],
            "           =(6000×10\uE011-0.53×1×27.5×600×560)/{(6000×10\uE011×337-0.43×1×27.5×600×560\uE010)/"
            "[(.78-0.53)×(560-35)]+1×27.5×600×560}+0.53");
  EXPECT_EQ(lines[31], "           =0.67");
  // With the C60 section and N = 6000 the small branch gives As = -1840, printed with a thousands
  // separator.
  EXPECT_EQ(lines[35], "            = -1,840mm\uE010");
}

TEST(EccentricColumn, XiEqualToXibTakesTheLargeBranch) {
  // N = ξb·fc·b·h0/1000 written to 17 digits reads back to the double that makes
  // 1000·N/(fc·b)/h0 equal ξb exactly on the default section.
  const std::string N = "2642.6400393784047";
  RecordingSink sink;
  Form form(FindForm("Form7"), &sink);
  form.setText("Text2", N);
  EccentricColumnInput in = readEccentricColumn(form);
  EccentricColumnResult res = computeEccentricColumn(in);
  // ASSERT stops the test if this N no longer lands exactly on ξb, since the checks below rest on
  // that.
  ASSERT_EQ(res.xi, res.xib) << "the chosen N must hit the balanced depth exactly";
  // ξ equal to ξb is taken as large eccentricity.
  EXPECT_TRUE(res.large);
  // one step above is small eccentricity
  in.N = std::nextafter(in.N, 1e9);
  EXPECT_GT(computeEccentricColumn(in).xi, res.xib);
  EXPECT_FALSE(computeEccentricColumn(in).large);

  // Stale texts show that the click overwrites both result boxes.
  form.setText("Text8", "stale");
  form.setText("Text9", "stale");
  form.click("Command1");
  EXPECT_TRUE(sink.messages.empty());
  // χ = 308.0000046, e0 = 75.682, ei = 95.682, ζ1 = 0.97403, η = 1.22905, e = 377.60,
  // As = [2642640.04×377.60 - 14.3×600×308.0×(560 - 154.0)]/(300×520) = -481.14
  EXPECT_EQ(form.text("Text8"), "按构造配置");
  EXPECT_EQ(form.text("Text9"), "按构造配置");
  const std::string& sheet = form.text("Text22");
  // Whole lines, CR LF included, are searched for. Here the sheet prints N with 14 significant
  // digits.
  for (const char* line : {
           "         ξ=χ/ho =308.00÷560=0.5500\r\n",
           "         ξ<ξb，为大偏心受压\r\n",
           "         根据规范公式7.3.4-2得\r\n",
           "            =[2642.6400393784×10\uE011×378-1.0×14.3×600×308×(560-308/2)]÷[300×(560-40)]\r\n",
           "            =-481mm\uE010\r\n",
       })
    EXPECT_NE(sheet.find(line), std::string::npos) << line;
}

TEST(EccentricColumn, RequirementOfZeroShowsDetailing) {
  // Text9 must not keep an old number when Asv comes out as exactly 0. With lambda capped
  // at 3, N = 22 and V = 211.75 (exact in single precision) the bracket
  // 211750 - 1.75×1.43×600×560/4 - 0.07×1000×22 is exactly 0 in double precision.
  RecordingSink sink;
  Form form(FindForm("Form7"), &sink);
  // The "old" text must be replaced by the detailing text, not left in place by a zero result.
  form.setText("Text9", "old");
  for (const auto& [name, text] : Texts{{"Text1", "400"}, {"Text2", "22"}, {"Text10", "211.75"}})
    form.setText(name, text);
  form.click("Command1");
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(form.text("Text9"), "按构造配置");
  const auto lines = testing::SheetLines(form.text("Text22"));
  EXPECT_EQ(lines[42], "             =0mm\uE010");
  // With Asv exactly 0, slot 44 stays blank. A negative Asv ends with the clause note, as in the
  // defaults, and a positive one ends with the required area.
  EXPECT_EQ(lines[43], "");
}

TEST(EccentricColumn, PowersAreTakenBeforeTheyMultiply) {
  // b·h³/12, fc·b·ho² and 0.3·fc·A (A = b·h) as written: the power or the area first.
  // Goldens from an independent double-precision evaluation in that order.
  const struct { Texts texts; double EccentricColumnResult::*field; double value; } cases[] = {
      // h = 600.8: i = ((600×600.8³/12)/(600×600.8))^0.5
      {{{"Text5", "600.8"}}, &EccentricColumnResult::i, 173.43602086456357},
      // h = 600.1: the axial force of the shear formula 0.3×14.3×(600×600.1)/1000 kN
      {{{"Text5", "600.1"}}, &EccentricColumnResult::NShear, 1544.6573999999998},
      // N = 3003, small eccentricity: As with ho² = 313600 in 7.3.4-7
      {{{"Text2", "3003"}}, &EccentricColumnResult::As, -304.2084335569624},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form form(FindForm("Form7"), &sink);
    for (const auto& [name, text] : c.texts) form.setText(name, text);
    // readEccentricColumn reads the typed texts without a click, so no sheet or message is
    // involved.
    const EccentricColumnResult r = computeEccentricColumn(readEccentricColumn(form));
    EXPECT_EQ(r.*c.field, c.value) << c.texts[0].first << "=" << c.texts[0].second;
  }
}

TEST(EccentricColumn, RefusedInputsStopWithAMessageAndNoSheet) {
  // Each refused input must give exactly one Error message titled "输入有误" and clear the sheet and
  // both result boxes.
  const struct { Texts texts; const char* message; } cases[] = {
      {{{"Text6", "32"}}, "请正确输入强度等级"},
      {{{"Text6", "30.5"}}, "请正确输入强度等级"},
      {{{"Text6", ""}}, "请正确输入强度等级"},
      {{{"Text6", "10"}}, "请正确输入强度等级"},
      {{{"Text6", "85"}}, "请正确输入强度等级"},
      {{{"Text2", "0"}}, "轴力N不能为0，请重新输入"},
      {{{"Text2", ""}}, "轴力N不能为0，请重新输入"},
      {{{"Text4", "0"}}, "柱宽b不能为0，请重新输入"},
      {{{"Text5", "."}}, "柱高h不能为0，请重新输入"},
      {{{"Text10", "0"}}, "剪力V不能为0，请重新输入"},
      {{{"Text10", "1e-50"}}, "剪力V不能为0，请重新输入"},  // zero in single precision
      {{{"Text7", "0"}}, "纵筋强度设计值fy不能为0，请重新输入"},
      {{{"Text11", "0"}}, "箍筋强度设计值fyv不能为0，请重新输入"},
      // With no spacing Asv came out as 0 and Text9 read "按构造配置" even under V = 800.
      {{{"Text12", "0"}, {"Text10", "800"}}, "箍筋间距S应大于0，请重新输入"},
      {{{"Text12", ""}}, "箍筋间距S应大于0，请重新输入"},
      {{{"Text12", "-100"}}, "箍筋间距S应大于0，请重新输入"},  // pasted
      {{{"Text2", "1e308"}}, "计算结果超出数值范围，请检查输入数据"},
      {{{"Text1", "1e308"}}, "计算结果超出数值范围，请检查输入数据"},
      {{{"Text10", "1e39"}}, "计算结果超出数值范围，请检查输入数据"},  // beyond single precision
      {{{"Text4", "1e308"}}, "计算结果超出数值范围，请检查输入数据"},
      {{{"Text5", "40"}}, "有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度"},   // h0 = 0
      {{{"Text13", "1e308"}}, "有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度"},
      {{{"Text2", "100"}, {"Text5", "80"}}, "有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度"},  // large, h0 = as
      {{{"Text5", "75"}}, "有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度"},      // small, h0 = 35
      // No lever arm between the bar layers: without the check these gave a sheet with a
      // negative As and "按构造配置" in Text8.
      {{{"Text13", "580"}}, "有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度"},                      // small, h0 = 10 < 35
      {{{"Text13", "600"}}, "有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度"},                      // h0 = -10
      {{{"Text2", "100"}, {"Text5", "79"}}, "有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度"},      // large, h0 = 39 < as = 40
      {{{"Text1", "-60"}}, "计算结果超出数值范围，请检查输入数据"},     // pasted: e0 = -20, ei = 0
      {{{"Text7", "-660"}}, "计算结果超出数值范围，请检查输入数据"},    // pasted: 1 + fy/660 = 0
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form form(FindForm("Form7"), &sink);
    // "old" is put in both boxes first so that the test shows a refusal clears them.
    form.setText("Text8", "old");
    form.setText("Text9", "old");
    for (const auto& [name, text] : c.texts) form.setText(name, text);
    form.click("Command1");
    const std::string what = c.texts[0].first + "=" + c.texts[0].second;
    ASSERT_EQ(sink.messages.size(), 1u) << what;
    EXPECT_EQ(sink.messages[0].text, c.message) << what;
    EXPECT_EQ(sink.messages[0].title, "输入有误") << what;
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error) << what;
    // No part of the sheet is kept on a refusal, not even the heading a fresh form shows.
    EXPECT_EQ(form.text("Text22"), "") << what;
    EXPECT_EQ(form.text("Text8"), "") << what;
    EXPECT_EQ(form.text("Text9"), "") << what;
  }
}

TEST(EccentricColumn, ShallowSectionsWithALeverArmStillCompute) {
  // h0 just above both as and 35 mm: the lever arms are positive and the sheet is written.
  const Texts cases[] = {
      {{"Text2", "100"}, {"Text5", "120"}, {"Text10", "10"}},                 // large: h0 = 80, as = 40
      {{"Text2", "100"}, {"Text5", "81"}, {"Text10", "10"}},                  // large: h0 = 41, as = 40
      {{"Text5", "71"}, {"Text13", "15"}, {"Text10", "10"}},                  // small: h0 = 46, as = 25, ho - 35 = 11
  };
  for (const auto& texts : cases) {
    ColumnRun r(texts);
    // The last text is streamed because it is the one that differs between the cases.
    EXPECT_TRUE(r.sink.messages.empty()) << texts.back().second;
    EXPECT_FALSE(r.form.text("Text22").empty()) << texts.back().second;
  }
}

TEST(EccentricColumn, OddInputsNeverShowNonFiniteText) {
  const Texts odd[] = {
      {{"Text1", "-200"}}, {{"Text1", "0"}}, {{"Text3", "0"}}, {{"Text3", "1e300"}}, {{"Text2", "-3000"}},
      {{"Text5", "-600"}}, {{"Text13", "-40"}}, {{"Text12", "1e308"}}, {{"Text10", "3.4e38"}},
      {{"Text4", "1e-300"}}, {{"Text4", "1e-200"}, {"Text5", "1e-200"}}, {{"Text7", "-1e308"}},
  };
  for (const auto& texts : odd) {
    ColumnRun r(texts);
    for (const char* name : {"Text8", "Text9", "Text22"}) {
      const std::string& t = r.form.text(name);
      // Besides NaN and infinity, the overflow word "溢出" must not show up in any box.
      for (const char* bad : {"nan", "inf", "溢出"})
        EXPECT_EQ(t.find(bad), std::string::npos) << texts[0].first << "=" << texts[0].second << " " << name;
    }
    // either a sheet or a refusal with its message
    EXPECT_TRUE(!r.form.text("Text22").empty() || r.sink.messages.size() == 1u) << texts[0].second;
  }
}

}  // namespace
}  // namespace qinglan::members
