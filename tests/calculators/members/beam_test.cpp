#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/members/beam.h"
#include "core/catalogue.h"

namespace qinglan::members {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;
using Slots = std::vector<std::pair<int, std::string>>;

// A run of the window: texts set, then the clicks (options, check boxes), then compute.
struct BeamRun {
  RecordingSink sink;
  Form form;
  explicit BeamRun(const Texts& texts = {}, const std::vector<std::string>& clicks = {})
      : form(FindForm("Form18"), &sink) {
    for (const auto& name : clicks) form.click(name);
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  Lines lines() const { return testing::SheetLines(form.text("Text18")); }
  Lines messages() const { return testing::MessageTexts(sink); }
  // x | As | Asv | As support | As span | Asv (seismic or transfer) | Asv full length
  std::string results() const {
    std::string out = form.text("Text7");
    for (const char* name : {"Text8", "Text9", "Text14", "Text15", "Text16", "Text19"}) out += "|" + form.text(name);
    return out;
  }
  void expectSlots(const Slots& slots) const {
    const Lines l = lines();
    ASSERT_EQ(l.size(), 47u);
    for (const auto& [slot, text] : slots) EXPECT_EQ(l[static_cast<size_t>(slot - 1)], text) << "slot " << slot;
  }
};

const char* const kInput = "输入有误/请正确输入";
const char* const kTooSmall = "截面不够/请重新输入";

TEST(Beam, WindowDeclaration) {
  const FormDef& def = FindForm("Form18");
  EXPECT_EQ(def.caption, "梁配筋");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计算");
  EXPECT_EQ(def.control("Frame1").text, "条件");
  EXPECT_EQ(def.control("Frame2").text, "计算结果");
  EXPECT_EQ(def.control("Frame3").text, "构造要求");
  const struct { const char* name; const char* text; FilterClass filter; bool visible; } fields[] = {
      {"Text1", "300", FilterClass::Decimal, true},   {"Text2", "600", FilterClass::Decimal, true},
      {"Text3", "35", FilterClass::Decimal, true},    {"Text17", "1200", FilterClass::Plain, false},
      {"Text11", "400", FilterClass::Plain, false},   {"Text4", "25", FilterClass::Decimal, true},
      {"Text5", "300", FilterClass::Decimal, true},   {"Text12", "210", FilterClass::Plain, true},
      {"Text13", "100", FilterClass::Plain, true},    {"Text6", "200", FilterClass::Decimal, true},
      {"Text10", "100", FilterClass::Decimal, true},  {"Text20", "20", FilterClass::Decimal, false},
      {"Text21", "100", FilterClass::Decimal, false},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, f.filter) << f.name;
    EXPECT_EQ(def.control(f.name).visible, f.visible) << f.name;
  }
  EXPECT_EQ(def.control("Option1").text, "矩形");
  EXPECT_TRUE(def.control("Option1").checked);
  EXPECT_EQ(def.control("Option2").text, "T型");
  EXPECT_FALSE(def.control("Option2").checked);
  for (const char* name : {"Check1", "Check3"}) {
    EXPECT_TRUE(def.control(name).checked) << name;
    EXPECT_FALSE(def.control(name).enabled) << name;
  }
  EXPECT_FALSE(def.control("Check2").checked);
  EXPECT_FALSE(def.control("Check4").checked);
  EXPECT_EQ(def.control("Combo1").items, (std::vector<std::string>{"一", "二", "三", "四"}));
  EXPECT_EQ(def.control("Combo1").text, "二");
  EXPECT_FALSE(def.control("Combo1").fixedList);
  for (const char* name : {"Text7", "Text8", "Text9", "Text14", "Text15", "Text16", "Text19"})
    EXPECT_TRUE(def.control(name).result) << name;
  EXPECT_EQ(def.control("Text18").kind, ControlKind::Sheet);
  EXPECT_TRUE(def.control("Picture1").visible);
  EXPECT_FALSE(def.control("Picture2").visible);
}

TEST(Beam, OptionsShowTheFlangeFieldsAndCheckTwoTheTorsionFields) {
  RecordingSink sink;
  Form f(FindForm("Form18"), &sink);
  f.click("Option2");
  for (const char* name : {"LabelBf", "Text17", "LabelHw", "Text11", "Picture2"}) EXPECT_TRUE(f[name].visible) << name;
  EXPECT_FALSE(f["Picture1"].visible);
  f.click("Option1");
  for (const char* name : {"LabelBf", "Text17", "LabelHw", "Text11", "Picture2"}) EXPECT_FALSE(f[name].visible) << name;
  EXPECT_TRUE(f["Picture1"].visible);
  f.click("Check2");
  for (const char* name : {"LabelT", "Text20", "LabelN", "Text21"}) EXPECT_TRUE(f[name].visible) << name;
  f.click("Check2");
  for (const char* name : {"LabelT", "Text20", "LabelN", "Text21"}) EXPECT_FALSE(f[name].visible) << name;
  EXPECT_TRUE(sink.messages.empty());
}

TEST(Beam, DefaultsGiveTheWholeSheet) {
  BeamRun r;
  EXPECT_TRUE(r.messages().empty());
  // h0 = 565; D = 2 x 200e6/(11.9 x 300) = 112044.8, x = 565 - sqrt(207180.2) = 109.83; As = 11.9 x 109.83 = 1306.97;
  // Asv1 = 100 x (100000 - 150685.5)/148312.5 = -34.17 (shown 0); Asv2 = 100 x (85000 - 90411.3)/148312.5 = -3.65
  // (shown 0, never negative); Asv,min = 100 x 300 x 0.28 x 1.27/210 = 50.8; minimums 0.3 % and 0.25 % of 300 x 600.
  EXPECT_EQ(r.results(), "109.83|1,307|0|540|450|0|50.80");
  Lines golden = {
      "                    计 算 书",
      "",
      "条件：混凝土强度等级为C25，fc=11.9N/mm\uE010，ft=1.27N/mm\uE010，",
      "      纵筋强度设计值fy=300N/mm\uE010；箍筋强度设计值fyv=210N/mm\uE010；箍筋间距S=100mm，",
      "      按矩形梁计算：b=300mm，h=600mm，αs=35mm，ho=565mm",
      "      设计弯矩M=200kN.m，剪力V=100kN。    ",
      "计算：1、正截面计算：",
      "         ξb=0.8÷[1+300÷(20000×0.0033)]《砼》规公式7.1.4",
      "            =0.5500     ",
      "         ξb×ho=310.75mm，2αs=2×35=70mm",
      "           x=ho-√(ho\uE010-2×m/α1/fc/b)   《砼》规公式7.2.1-1",
      "            = 565-√(565\uE010-2×200×1000000/1/11.9/300)  ",
      "            =109.83mm",
      "          x <ξ 满足要求！",
      "          As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ",
      "            =1×11.9× 300×109.83/300",
      "            =1,307mm\uE010",
      "",
      "",
      "       2、斜截面计算：",
      "          0.25βc×fc×b×ho=0.25×1×11.9×300×565=504262N",
      "          满足《砼》规7.5.1，根据《砼》规公式7.2.1-3 ",
      "          Asv=(V-0.7ft×b×h0)×s/(1.25×fyv×ho)    ",
      "             =(100000-0.7×1.27×300×565)×100/(1.25×210×565)",
      "             =-34mm\uE010< 0，按构造配筋      ",
      "          按二级抗震设计，根据《砼》规公式11.3.4-1",
      "          Asv=(V×γRE-0.42ft×b×h0)×s/(1.25×fyv×ho)    ",
      "             =(100000×0.85-0.42×1.27×300×565)×100/(1.25×210×565)",
      "             =-4mm\uE010< 0，按构造配筋        ",
      "          按二级抗震设计，全长配箍率为0.17%",
      "          Asv=ρsv×b×s=0.0017×300×100",
      "             =51mm\uE010      ",
      "          最后配箍面积为Asv=51mm\uE010",
  };
  golden.resize(47);
  EXPECT_EQ(r.lines(), golden);
}

TEST(Beam, PositiveStirrupAreasAreShownAsComputed) {
  // V = 300 kN: Asv1 = 100 x (300000 - 150685.5)/148312.5 = 100.68; Asv2 = 100 x (255000 - 90411.3)/148312.5 = 110.97.
  BeamRun r(Texts{{"Text10", "300"}});
  EXPECT_TRUE(r.messages().empty());
  EXPECT_EQ(r.results(), "109.83|1,307|100.68|540|450|110.97|50.80");
  r.expectSlots({{25, "             =101mm\uE010   "},
                 {29, "             =111mm\uE010        "},
                 {33, "          最后配箍面积为Asv=111mm\uE010"}});
}

TEST(Beam, BendingFailures) {
  {
    // M = 2000: D = 1120448 > 565^2: no root, x and As stay 0 and there is no verdict.
    BeamRun r(Texts{{"Text6", "2000"}});
    EXPECT_EQ(r.messages(), Lines{kTooSmall});
    EXPECT_EQ(r.form.text("Text7"), "0.00");
    EXPECT_EQ(r.form.text("Text8"), "0");
    r.expectSlots({{13, "            =0.00mm"}, {14, ""}, {17, "            =0mm\uE010"}});
  }
  {
    // M = 500: D = 280112.0, x = 565 - sqrt(39112.96) = 367.23 > 310.75.
    BeamRun r(Texts{{"Text6", "500"}});
    EXPECT_EQ(r.messages(), Lines{kTooSmall});
    EXPECT_EQ(r.form.text("Text7"), "367.23");
    EXPECT_EQ(r.form.text("Text8"), "4,370");
    r.expectSlots({{13, "            =367.23mm"}, {14, "不满足要求！请重新输入"}});
  }
}

TEST(Beam, TeeSections) {
  {
    // Defaults as a T-section: hf = 200, Mf = 11.9 x 900 x 200 x 465 = 996030000 >= 200e6: a rectangle of
    // width bf: D = 400e6/(11.9 x 1200) = 28011.2, x = 25.36, As = 11.9 x 1200 x 25.36/300 = 1207.03.
    BeamRun r({}, {"Option2"});
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(r.form.text("Text7"), "25.36");
    EXPECT_EQ(r.form.text("Text8"), "1,207");
    r.expectSlots({
        {5, "      按T形梁计算：b=300mm，bf=1200mm，h=600mm，hf=200mm，αs=35mm，ho=565mm"},
        {11, "         α×(bf-b)×hf×(h0-hf/2)=1×(1200-300)×200×(565-200/2)=996030000N.mm"},
        {12, "           =996.03kN*m≥ M=200kN*m。按《砼》规7.2.2，按截面宽度为bf的矩形梁计算。"},
        {13, "          x=ho-√(ho\uE010-2×M/α1/fc/bf)"},
        {14, "           =565-√(565\uE010-2×200×1000000/1/11.9/1200)"},
        {15, "           =25.36mm"},
        {16, ""},
        {17, "          As=α1×fc×bf×x/fy     《砼》规公式7.2.1-2 "},
        {18, "            =1×11.9×1200×25.36/300"},
        {19, "            =1,207mm\uE010"},
        {21, ""},
        {22, "          满足《砼》规7.5.1，根据《砼》规公式7.2.1-3 "},
    });
  }
  {
    // bf = 400, hw = 500: hf = 100, Mf = 11.9 x 100 x 100 x 515 = 61285000 < 200e6: the web formula;
    // D = 2 x (200e6 - 61285000)/(11.9 x 300) = 77711.5, x = 73.56, As = 11.9 x (300 x 73.56 + 100 x 100)/300 = 1272.03.
    BeamRun r(Texts{{"Text17", "400"}, {"Text11", "500"}}, {"Option2"});
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(r.form.text("Text7"), "73.56");
    EXPECT_EQ(r.form.text("Text8"), "1,272");
    r.expectSlots({
        {11, "         α×(bf-b)×hf×(h0-hf/2)=1×(400-300)×100×(565-100/2)=61285000N.mm"},
        {12, "           =61.29kN*m< M=200kN*m。按《砼》规公式7.2.2-2"},
        {13, "          x=ho-√{ho\uE010-2×[m-α1×fc×(bf-b)×hf×(ho-hf/2)]/α1/fc/b}"},
        {14, "           =565-√{565\uE010-2×[200×1000000-1×11.9×(400-300)×100×(565-100/2)]/1/11.9/300}"},
        {15, "           =73.56mm"},
        {16, " x <ξ 满足要求！"},
        {17, "          As=α1×fc×[b×x+(bf-b)×hf]/fy     《砼》规公式7.2.1-3 "},
        {18, "            =1×11.9×[300×73.56+(400-300)×100]/300"},
        {19, "            =1,272mm\uE010"},
    });
  }
  {
    // A web as high as the beam: the warning, then the compute goes on.
    BeamRun r(Texts{{"Text11", "600"}}, {"Option2"});
    EXPECT_EQ(r.messages(), Lines{kInput});
    EXPECT_EQ(r.lines().size(), 47u);
  }
}

TEST(Beam, ShearSectionLimitFollowsTheWebRatio) {
  const struct {
    Texts texts;
    Lines messages;
    std::string slot21, slot22;
  } cases[] = {
      // hw/b = 600/150 = 4 exactly: the 0.25 limit, 0.25 x 11.9 x 150 x 600 = 267750.
      {{{"Text1", "150"}, {"Text2", "635"}, {"Text6", "50"}},
       {},
       "          0.25βc×fc×b×ho=0.25×1×11.9×150×600=267750N",
       "          满足《砼》规7.5.1，根据《砼》规公式7.2.1-3 "},
      // hw/b = 600/100 = 6 exactly: the 0.2 limit 142800; V = 150 kN exceeds it.
      {{{"Text1", "100"}, {"Text2", "635"}, {"Text6", "50"}, {"Text10", "150"}},
       {"截面不够/违反规范7.5.1"},
       "          0.2βc×fc×b×ho=0.2×1×11.9×100×600=142800N",
       "         V>0.2βc×fc×b×ho           不满足要求！请重新输入"},
      // hw/b = 5: κ = 0.225 in single precision (0.22499999...), printed 0.22 and .225;
      // κ βc fc b h0 = 133874.996, integer part 133874; V = 200 kN exceeds it.
      {{{"Text1", "100"}, {"Text2", "535"}, {"Text6", "50"}, {"Text10", "200"}},
       {"截面不够/违反规范7.5.1"},
       "          按内插法：0.22×βc×fc×b×ho=0.22×1×11.9×100×500=133874N",
       "         V>.225βc×fc×b×ho           不满足要求！请重新输入"},
      // C70: βc = 0.8667, 0.25 x 0.8667 x 31.8 x 300 x 565 = 1167899.9.
      {{{"Text4", "70"}},
       {},
       "          0.25βc×fc×b×ho=0.25×.8667×31.8×300×565=1167899N",
       "          满足《砼》规7.5.1，根据《砼》规公式7.2.1-3 "},
  };
  for (const auto& c : cases) {
    BeamRun r(c.texts);
    EXPECT_EQ(r.messages(), c.messages) << c.slot21;
    const Lines l = r.lines();
    ASSERT_EQ(l.size(), 47u);
    EXPECT_EQ(l[20], c.slot21);
    EXPECT_EQ(l[21], c.slot22);
    if (!c.messages.empty()) {
      EXPECT_EQ(l[24], "");  // Asv1 = 0 when the section fails
      EXPECT_EQ(r.form.text("Text9"), "0.00");
    }
  }
}

TEST(Beam, HighGradeReducesTheUltimateStrain) {
  // C70: εcu = 0.0031, ξb = 0.76/(1 + 300/620) = 0.5122, xb = 289.378 (single);
  // D = 400e6/(0.96 x 31.8 x 300) = 43675.6, x = 40.07, As = 0.96 x 31.8 x 300 x 40.07/300 = 1223.32.
  BeamRun r(Texts{{"Text4", "70"}});
  EXPECT_EQ(r.form.text("Text7"), "40.07");
  EXPECT_EQ(r.form.text("Text8"), "1,223");
  r.expectSlots({{8, "         ξb=0.8÷{1+300÷[20000×(0.0033-<70-50>×0.00001)]}《砼》规公式7.1.4"},
                 {9, "            =0.5122     "},
                 {10, "         ξb×ho=289.38mm，2αs=2×35=70mm"},
                 {12, "            = 565-√(565\uE010-2×200×1000000/.96/31.8/300)  "},
                 {16, "            =.96×31.8× 300×40.07/300"}});
}

TEST(Beam, TransferBeamTakesItsOwnMinimums) {
  // Grade 一: 0.005 x 600 x 300 = 900; ρsv = 1.2 x 1.27/210 = 0.0072571 (single); Asv = 100 x 300 x ρsv = 217.71.
  BeamRun r({}, {"Check4"});
  r.form.choose("Combo1", "一");
  r.form.click("Command1");
  EXPECT_EQ(r.results(), "109.83|1,307|0|900|900|217.71|217.71");
  r.expectSlots({{26, "          按一级抗震设计，根据《砼》规公式11.3.4-1"},
                 {30, "          按一级抗震设计，框支梁最小配箍率=1.2×ft/fyv=1.2×1.27/210=0.73%"},
                 {31, "          Asv=ρsv×b×s=0.0073×300×100"},
                 {32, "             =218mm\uE010      "},
                 {33, "          最后配箍面积为Asv=218mm\uE010"}});
}

TEST(Beam, SeismicGradesOfTheOrdinaryBeam) {
  const struct {
    const char* grade;
    const char* results;
    const char* slot30;
  } cases[] = {
      // 一: max(80 x 1.27/300, 0.4) = 0.4 %, max(65 x 1.27/300, 0.3) = 0.3 %; ρsv = 0.3 x 1.27/210 = 0.001814.
      {"一", "109.83|1,307|0|720|540|0|54.43", "          按一级抗震设计，全长配箍率为0.18%"},
      {"三", "109.83|1,307|0|450|360|0|47.17", "          按三级抗震设计，全长配箍率为0.16%"},
      {"四", "109.83|1,307|0|450|360|0|47.17", "          按四级抗震设计，全长配箍率为0.16%"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form f(FindForm("Form18"), &sink);
    f.choose("Combo1", c.grade);
    f.click("Command1");
    EXPECT_TRUE(sink.messages.empty());
    std::string results = f.text("Text7");
    for (const char* name : {"Text8", "Text9", "Text14", "Text15", "Text16", "Text19"}) results += "|" + f.text(name);
    EXPECT_EQ(results, c.results) << c.grade;
    EXPECT_EQ(testing::SheetLines(f.text("Text18"))[29], c.slot30) << c.grade;
  }
}

TEST(Beam, UnknownSeismicGradeIsRefused) {
  for (const char* text : {"五", "", "2", "二 "}) {
    RecordingSink sink;
    Form f(FindForm("Form18"), &sink);
    f.click("Command1");
    ASSERT_FALSE(f.text("Text18").empty());
    f.setText("Combo1", text);
    f.click("Command1");
    EXPECT_EQ(testing::MessageTexts(sink), Lines{kInput}) << text;
    EXPECT_EQ(f.text("Text18"), "") << text;
    for (const char* name : {"Text7", "Text8", "Text9", "Text14", "Text15", "Text16", "Text19"})
      EXPECT_EQ(f.text(name), "") << text << " " << name;
  }
}

TEST(Beam, TorsionOnTheDefaultSection) {
  // Wt = 300^2 x 1500/6 = 22500000; h0/b = 1.88: r = 100000/169500 + 20e6/(0.8 x 22.5e6) - 0.25 x 11.9 = -1.27;
  // τ = 0.58997 + 0.88889 = 1.48; λ = 0.889 + 0.07 x 100000/169500 = 0.93; T = 20e6 > 0.175 x 1.27 x Wt and
  // V = 100000 > 0.35 x 1.27 x 300 x 565 = 75342.75: no statement of 7.6.11.
  BeamRun r({}, {"Check2"});
  EXPECT_TRUE(r.messages().empty());
  r.expectSlots({
      {6, "      设计弯矩M=200kN.m，剪力V=100kN，设计扭矩T=20kN.m，设计轴力N=100kN   "},
      {34, ""},
      {35, "       3、扭曲截面计算："},
      {36, "          Wt=b\uE010×(3h-b)/6  《砼》规公式7.6.3-1 "},
      {37, "            =300\uE010×(3×600-300)/6=22,500,000mm\uE011"},
      {38, ""},
      {39, "          V/(b×ho)+T/(0.8×Wt)-0.25×βc×fc"},
      {40, "            =100000/(300×565)+20×1000000/(0.8×22,500,000)-0.25×1×11.9=-1.27"},
      {41, "          截面符合《砼》规7.6.1条。满足要求。"},
      {42, "          轴力N=100kN=100000N"},
      {43, "          V/(b×ho)+T/Wt=100000/(300×565)+20×1000000/22,500,000=1.48mm\uE011"},
      {44, "          0.7×ft+0.07×N/(b×ho)=0.7×1.27+0.07×100×1000/(300×565)=0.93mm\uE011"},
      {45, "          V/(b×ho)+T/Wt>0.7×ft+0.07×N/(b×ho)，按《砼》规7.6.2条应进行弯剪扭计算"},
      {46, ""},
      {47, ""},
  });
}

TEST(Beam, TorsionSectionCheckRunsAboveTheRatioSix) {
  // b = 100, h = 735: hw/b = 7 takes the 0.2 limit (clause 7.6.1) instead of skipping the check.
  // Wt = 100^2 x 2105/6 = 3508333.3; r = 50000/70000 + 5e6/(0.8 Wt) - 0.2 x 11.9 = 0.12 > 0: the section fails;
  // τ = 2.14 > λ = 0.889 + 0.07 x 100000/70000 = 0.99: shear-torsion design is needed, and no line says otherwise.
  BeamRun r(Texts{{"Text1", "100"}, {"Text2", "735"}, {"Text6", "50"}, {"Text10", "50"}, {"Text20", "5"}}, {"Check2"});
  EXPECT_EQ(r.messages(), Lines{"截面不够/违反规范7.6.1"});
  r.expectSlots({
      {21, "          0.2βc×fc×b×ho=0.2×1×11.9×100×700=166600N"},
      {39, "          V/(b×ho)+T/(0.8×Wt)-0.2×βc×fc"},
      {40, "            =50000/(100×700)+5×1000000/(0.8×3,508,333)-0.2×1×11.9=0.12"},
      {41, "          不符合《砼》规7.6.1条，请加大截面。"},
      {45, "          V/(b×ho)+T/Wt>0.7×ft+0.07×N/(b×ho)，按《砼》规7.6.2条应进行弯剪扭计算"},
      {46, ""},
      {47, ""},
  });
  for (const std::string& line : r.lines()) EXPECT_EQ(line.find("可不进行剪扭计算"), std::string::npos) << line;
}

TEST(Beam, TorsionSectionCheckInterpolatesBetweenFourAndSix) {
  // b = 100, h = 535: hw/b = 5, κ = 0.225 (single): r = 25000/50000 + 2e6/(0.8 x 2508333.3) - 0.225 x 11.9
  // = 0.5 + 0.99668 - 2.6775 = -1.18; the check runs (it used to be skipped between 4 and 6).
  BeamRun r(Texts{{"Text1", "100"}, {"Text2", "535"}, {"Text6", "50"}, {"Text10", "25"}, {"Text20", "2"}},
            {"Check2"});
  EXPECT_TRUE(r.messages().empty());
  r.expectSlots({
      {37, "            =100\uE010×(3×535-100)/6=2,508,333mm\uE011"},
      {39, "          V/(b×ho)+T/(0.8×Wt)-.225×βc×fc"},
      {40, "            =25000/(100×500)+2×1000000/(0.8×2,508,333)-.225×1×11.9=-1.18"},
      {41, "          截面符合《砼》规7.6.1条。满足要求。"},
  });
}

TEST(Beam, ShearTorsionNotNeededOnlyFromTheThreshold) {
  {
    // V = 80, T = 6: τ = 80000/169500 + 6e6/22.5e6 = 0.74 < λ = 0.93; T·1e6 > 0.175 ft Wt = 5000625 and
    // V > 0.35 ft b h0 = 75342.75, so the threshold sentence of 7.6.2 closes the sheet.
    BeamRun r(Texts{{"Text10", "80"}, {"Text20", "6"}}, {"Check2"});
    r.expectSlots({{43, "          V/(b×ho)+T/Wt=80000/(300×565)+6×1000000/22,500,000=0.74mm\uE011"},
                   {45, "          V/(b×ho)+T/Wt≤0.7×ft+0.07×N/(b×ho)"},
                   {46, "          符合《砼》规7.6.2条可不进行剪扭计算，按构造配筋。 "},
                   {47, ""}});
  }
  {
    // T = 5: 5e6 <= 5000625: torsion may be ignored (7.6.11.2).
    BeamRun r(Texts{{"Text20", "5"}}, {"Check2"});
    r.expectSlots({{46, "          T=5,000,000≤0.175×ft×Wt=0.175×1.27×22,500,000= 5,000,625"},
                   {47, "          符合《砼》规7.6.11.2条可不进行扭转计算。 "}});
  }
  {
    // V = 75 kN <= 75342.75: pure torsion (7.6.11.1).
    BeamRun r(Texts{{"Text10", "75"}}, {"Check2"});
    r.expectSlots({{46, "          V=75,000≤0.35×ft×b×ho=0.35×1.27×300×565= 75,343"},
                   {47, "          符合《砼》规7.6.11.1条进行纯扭计算。 "}});
  }
}

TEST(Beam, AxialForceIsCappedAtThreeTenthsOfTheSection) {
  // 0.3 x 11.9 x 300 x 565 = 605115 N; λ = 0.889 + 0.07 x 605115/169500 = 1.14.
  BeamRun r(Texts{{"Text21", "10000"}}, {"Check2"});
  r.expectSlots({
      {6, "      设计弯矩M=200kN.m，剪力V=100kN，设计扭矩T=20kN.m，设计轴力N=10000kN   "},
      {42, "          轴力N＞0.3×fc×b×ho=605,115取N=605,115N。"},
      {44, "          0.7×ft+0.07×N/(b×ho)=0.7×1.27+0.07×605.115×1000/(300×565)=1.14mm\uE011"},
  });
}

TEST(Beam, TeeTorsionAddsTheFlanges) {
  // hf = 200: Wtw = 22500000, Wtf = 200^2 x 900/2 = 18000000, Wt = 40500000.
  BeamRun r({}, {"Option2", "Check2"});
  r.expectSlots({
      {36, "          Wtw=b\uE010×(3h-b)/6=300\uE010×(3×600-300)/6=22,500,000mm\uE011"},
      {37, "          Wtf=hf\uE010×(bf-b)/2=200\uE010×(1200-300)/2=18,000,000mm\uE011"},
      {38, "          Wt=Wtw+Wtf=22,500,000+18,000,000=40,500,000mm\uE011"},
  });
}

TEST(Beam, SuspiciousSizesWarnAndTheComputeGoesOn) {
  // αs = 101: h0 = 499; the warning, then the full design.
  BeamRun r(Texts{{"Text3", "101"}});
  EXPECT_EQ(r.messages(), Lines{kInput});
  EXPECT_EQ(r.lines().size(), 47u);
  EXPECT_FALSE(r.form.text("Text7").empty());
}

TEST(Beam, InputsThatWouldDivideByZeroAreRefused) {
  const struct {
    Texts texts;
    std::vector<std::string> clicks;
  } cases[] = {
      {{{"Text1", "0"}}, {}},          {{{"Text1", ""}}, {}},      {{{"Text2", "0"}}, {}},
      {{{"Text5", "0"}}, {}},          {{{"Text12", "abc"}}, {}},  {{{"Text2", "35"}}, {}},
      {{{"Text4", "22"}}, {}},         {{{"Text4", "85"}}, {}},    {{{"Text4", "15"}}, {}},
      // b = 3h gives Wt = 0 when torsion is on.
      {{{"Text1", "1800"}}, {"Check2"}},
      // values beyond every range
      {{{"Text10", "1e308"}}, {}},     {{{"Text20", "1e308"}}, {"Check2"}},
      // a flange of no width carrying a section designed on the flange width
      {{{"Text17", "0"}, {"Text6", "-400"}}, {"Option2"}},
  };
  for (const auto& c : cases) {
    BeamRun r(c.texts, c.clicks);
    EXPECT_EQ(r.messages(), Lines{kInput}) << c.texts[0].first << "=" << c.texts[0].second;
    EXPECT_EQ(r.form.text("Text18"), "");
    EXPECT_EQ(r.results(), "||||||");
  }
}

TEST(Beam, OddInputsNeverShowAnUndefinedNumber) {
  const struct {
    Texts texts;
    std::vector<std::string> clicks;
  } cases[] = {
      {{{"Text1", "-300"}}, {"Check2"}},  {{{"Text2", "-600"}}, {"Check2"}}, {{{"Text3", "700"}}, {"Check2"}},
      {{{"Text6", "-200"}}, {}},          {{{"Text6", "1e308"}}, {}},        {{{"Text21", "1e300"}}, {"Check2"}},
      {{{"Text21", "-1e300"}}, {"Check2"}}, {{{"Text17", "0"}}, {"Option2", "Check2"}},
      {{{"Text11", "-400"}}, {"Option2", "Check2"}}, {{{"Text13", "0"}}, {"Check4"}},
      {{{"Text5", "-660"}}, {}},          {{{"Text11", "1e300"}}, {"Option2", "Check2"}},
      {{{"Text17", "0"}, {"Text6", "-200"}}, {"Option2"}},
  };
  for (const auto& c : cases) {
    BeamRun r(c.texts, c.clicks);
    EXPECT_FALSE(r.messages().empty() && r.form.text("Text18").empty()) << c.texts[0].first << "=" << c.texts[0].second;
    for (const char* name : {"Text7", "Text8", "Text9", "Text14", "Text15", "Text16", "Text19", "Text18"}) {
      const std::string& t = r.form.text(name);
      for (const char* bad : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(t.find(bad), std::string::npos) << c.texts[0].first << "=" << c.texts[0].second << " " << name;
    }
  }
}

}  // namespace
}  // namespace qinglan::members
