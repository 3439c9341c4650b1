/*
 * Drives the partition wall window Form15 and its functions, and pins the printed calculation.
 * PartitionRun applies edits, clicks Command1 and reads the eccentricity state in Text7, the steel
 * area in Text9, the ratio in Text10 and the 76-slot sheet in Text8. The cases cover both
 * eccentricity branches, the tie xi == xi_b and the single-precision axial force. They also cover
 * two kinds of refusal: checks that may add several messages and checks that stop with one. Every
 * refusal leaves the sheet and all three result fields empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/airdefence/partition_wall.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::airdefence {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Slots = std::vector<std::pair<int, std::string>>;

// One window run. sink precedes form because form is built with &sink, and the constructor has
// already computed by the time a test reads the run.
struct PartitionRun {
  RecordingSink sink;
  Form form;
  explicit PartitionRun(const Texts& texts = {}) : form(FindForm("Form15"), &sink) {
    apply(texts);
    form.click("Command1");
  }
  // Only Combo1 is chosen by item text. Every other name is typed with setText, and no pair leads
  // to a click.
  void apply(const Texts& texts) {
    for (const auto& [name, text] : texts) {
      if (name == "Combo1") form.choose(name, text);
      else form.setText(name, text);
    }
  }
  // The sheet lives in Text8 here, not in a rich text box. A compute that succeeds fills 76 slots.
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("Text8")); }
  std::vector<std::string> messages() const { return testing::MessageTexts(sink); }
};

// Pins the declaration. Every entry in fields is integer-filtered, Text7 is a decimal-filtered
// result field with blue text, and Text9 and Text10 are result fields as well.
TEST(AirDefencePartitionWall, WindowDeclaration) {
  const FormDef& def = FindForm("Form15");
  EXPECT_EQ(def.caption, "人防隔墙");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计      算");
  EXPECT_EQ(def.control("Command2").text, "甲类地下室");
  EXPECT_EQ(def.control("Command3").text, "乙类地下室");
  EXPECT_EQ(def.control("Frame6").text, "荷载查看");
  EXPECT_EQ(def.control("Frame6").fg, (Color{0, 0, 255}));
  const struct {
    const char* name;
    const char* text;
  } fields[] = {{"Text1", "300"}, {"Text2", "4000"}, {"Text3", "20"}, {"Text4", "30"}, {"Text5", "1000"}, {"Text6", "90"}};
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, FilterClass::Integer) << f.name;
  }
  EXPECT_EQ(def.control("Combo1").items, (std::vector<std::string>{"HPB235", "HRB335", "HRB400"}));
  EXPECT_EQ(def.control("Combo1").text, "HRB335");
  EXPECT_EQ(def.control("Text7").filter, FilterClass::Decimal);
  EXPECT_EQ(def.control("Text7").fg, (Color{0, 0, 255}));
  for (const char* name : {"Text7", "Text9", "Text10"}) EXPECT_TRUE(def.control(name).result) << name;
  EXPECT_EQ(def.control("OLE1").kind, ControlKind::Picture);
}

// Text9 and Text10 carry the rounded steel area and ratio that close the sheet, 678 and 0.23.
TEST(AirDefencePartitionWall, DefaultsGiveTheWholeSheet) {
  PartitionRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text7"), "大偏心受压");
  EXPECT_EQ(r.form.text("Text9"), "678");
  EXPECT_EQ(r.form.text("Text10"), "0.23");
  // M = 90 x 16/12 = 120; chi = 1e6/21450 = 46.62; h0 = 275; xi = 0.1695;
  // xi_b = 0.8/(1 + 300/660) = 0.55; zeta1 = 0.5 x 21.45 x 300000/1e6 = 3.2175 -> 1;
  // Lo = 5000, zeta2 = 1.15 - 50/300 = 0.9833; e0 = 120, ei = 140;
  // eta = 1 + 277.78 x 0.9833/(1400 x 140/275) = 1.3832; i = 86.7, Lo/i = 57.67;
  // e = 1.3832 x 140 + 150 - 25 = 318.65; chi < 2a = 50: es' = 193.65 - 150 + 25 = 68.65;
  // As = 1e6 x 68.65/(405 x 250) = 678.07; rho = 678.07/3000 = 0.226 %.
  const std::vector<std::string> golden = {
      "                    计 算 书",
      "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。",
      "本隔墙按压弯构件计算。",
      "",
      "条件：地下室层高L=4000mm，隔墙厚度d=300mm，保护层厚度c=20mm，",
      "      混凝土强度等级为C30，fc=14.3N/mm\uE010，材料调整系数γd=1.5",
      "      钢筋等级为HRB335，fy=300N/mm\uE010，材料调整系数γd=1.35",
      "      竖向轴力N=1000kN，等效人防荷载q=90kN/m\uE010",
      "",
      "",
      "计算 1、弯矩计算：",
      "        M=q×L\uE010/12=90×4\uE010=120.00kN.m",
      "     2、强度计算：",
      "        根据规范公式7.3.4-1，按对称截面配筋方式",
      "        N =α×fcr× b× χ",
      "        χ=N÷(α×fcr×b)=1000×1000÷(1×21.45×1000)=47mm",
      "        ξ=χ/ho =46.62÷275=0.1695",
      "         根据规范公式7.1.4",
      "        ξb=0.80÷[1+300÷(200000×0.0033)]=0.5500",
      "        ξ<ξb，为大偏心受压",
      "         根据规范公式7.3.10，",
      "        ξ1=0.5×fcr×A/N=0.5×21.45×1000×300/(1000×1000)=3.22",
      "        ξ1 > 1，取ξ1 =1",
      "         墙的计算跨度取Lo=1.25H=1.25×4000=5,000mm",
      "        ξ2=1.15-0.01×Lo/h =1.15-0.01×5,000.00/300=0.98",
      "         ",
      "        根据规范公式7.3.4-4",
      "        eo = M / N =120×1000/1000= 120mm",
      "        ei = eo + ea = 120+20=140mm",
      "        根据规范公式7.3.10-1",
      "        η= 1+(Lo/h)\uE010×ξ1×ξ2/(1400×ei/ho)",
      "          = 1+(5,000/300)\uE010×1.00×0.98/(1400×140.00/275)",
      "          = 1.38",
      "",
      "",
      "        根据规范公式7.3.4-3",
      "        e=η×ei+h/2-a =1.38×140+300/2 -25 =319mm",
      "        ∵χ<2a=50根据规范7.3.4.2，按公式(7.2.5)得",
      "        es\u0060=η×ei-h/2+a =1.38×140-300/2 +25 =69mm",
      "        As = Nes\u0060÷[fyr×(ho-αs)]",
      "           =[1000×1000×69÷[405×(275-25)]",
      "           =678mm\uE010",
      "        配筋率= 0.23%",
  };
  const auto lines = r.lines();
  // ASSERT stops the test before the loops could read past a short sheet.
  ASSERT_EQ(lines.size(), 76u);
  // Slots count from 1 in failure messages. After the golden lines, every slot up to 76 must be
  // empty.
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "slot " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "slot " << i + 1;
}

// Each case varies the defaults and checks the state, Text9 and Text10, plus only the listed
// slots. Text9 groups thousands, as in 3,947. The two cases that end in the construction text
// leave Text10 empty, and in the L = 1000 case the sheet still prints the negative -1,041.
TEST(AirDefencePartitionWall, EccentricityBranches) {
  const struct {
    Texts texts;
    const char *state, *As, *rho;
    Slots slots;
  } cases[] = {
      // N = 3000: chi = 139.86 >= 2a, xi = 0.5086; e0 = 40, ei = 60, eta = 1.8942, e = 238.65;
      // As = [3e6 x 238.65 - 21450 x 139.86 x (275 - 69.93)]/(405 x 250) = 995.09.
      {Texts{{"Text5", "3000"}},
       "大偏心受压",
       "995",
       "0.33",
       {{16, "        χ=N÷(α×fcr×b)=3000×1000÷(1×21.45×1000)=140mm"},
        {17, "        ξ=χ/ho =139.86÷275=0.5086"},
        {22, "        ξ1=0.5×fcr×A/N=0.5×21.45×1000×300/(3000×1000)=1.07"},
        {28, "        eo = M / N =120×1000/3000= 40mm"},
        {29, "        ei = eo + ea = 40+20=60mm"},
        {33, "          = 1.89"},
        {37, "        e=η×ei+h/2-a =1.89×60+300/2 -25 =239mm"},
        {38, "        根据规范公式(7.3.4-2)得"},
        {39, "        As = Ne-α×fcr×b×χ×( ho-χ/2 )÷[fyr×(ho-αs\u0060)]"},
        {40, "           =[3000×1000×239-1.0×21.45×1000×140×(275-140/2)]÷[405×(275-25)]"},
        {41, "            =995mm\uE010"},
        {42, ""},
        {43, "        配筋率= 0.33%"},
        {44, ""}}},
      // N = 6000: chi = 279.72, xi = 1.0172 > 0.55; zeta1 = 0.536; e0 = 20, ei = 40,
      // eta = 1.7193, e = 193.77; xi = 0.55 + (6e6 - 0.55 x 21450 x 275)/{(6e6 x 193.77 -
      // 0.43 x 21450 x 75625)/(0.25 x 250) + 21450 x 275} = 0.7566; As = 3946.85, rho = 1.3156 %.
      {Texts{{"Text5", "6000"}},
       "小偏心受压",
       "3,947",
       "1.32",
       {{17, "        ξ=χ/ho =279.72÷275=1.0172"},
        {20, "         ξ>ξb，为小偏心受压"},
        {22, "        ξ1=0.5×fcr×A/N=0.5×21.45×1000×300/(6000×1000)=0.54"},
        {23, "         "},
        {28, "        eo=M/N=120×1000/6000=20mm"},
        {29, "        ei=eo+ea=20+20=40mm"},
        {32, "          = 1+(5,000/300)\uE010×0.54×0.98/(1400×40.00/275)"},
        {37, "        e=η×ei+h/2-a =1.72×40+300/2 -25 =194mm"},
        {38, "       ξ=(N-ξb×α1×fcr×b×ho)/{(N×e-0.43×α1×fcr×b×ho\uE010)/[(β1-ξb)(ho-αs\u0060)]+α1×fcr×b×ho}+ξb "},
        {39, "         =(6000×1000-0.55×1×21.45×1000×275)/{(6000×1000×194-0.43×1×21.45×1000×275\uE010)/[(0.80-0.55)"},
        {40, "          ×(275-25)]+1×21.45×1000×275}+0.55=0.7566"},
        {41, "        根据规范公式7.3.4-7"},
        {42, "        As=[N×e-ξ(1-0.5ξ)α1×fc×b×ho\uE010]/[fy(ho-αs\u0060)]"},
        {43, "          = [6000×1000×194-0.76×(1-0.5×0.76)×1×21.45×1000×275\uE010]/[405×(275-25)]"},
        {44, "          = 3,947mm\uE010"},
        {45, "        配筋率= 1.32%"}}},
      // C55: xi_b = 0.79/(1 + 300/(200000 x 0.00325)) = 0.5405; fcr = 37.95; chi = 26.35.
      {Texts{{"Text4", "55"}},
       "大偏心受压",
       "678",
       "0.23",
       {{6, "      混凝土强度等级为C55，fc=25.3N/mm\uE010，材料调整系数γd=1.5"},
        {16, "        χ=N÷(α×fcr×b)=1000×1000÷(.99×37.95×1000)=26mm"},
        {19, "        ξb=0.79÷{1+300÷[200000×(0.0033-<55-50>×0.00001)]}=0.5405"}}},
      // d = 400: Lo/d = 12.5 < 15, zeta2 = 1.025 printed, 1 used.
      {Texts{{"Text1", "400"}},
       "大偏心受压",
       "48",
       "0.01",
       {{25, "        ξ2=1.15-0.01×Lo/h =1.15-0.01×5,000.00/400=1.03"},
        {26, "         Lo / h = 12.50 < 15，取ξ2 =1"}}},
      // L = 1000, d = 400: M = 7.5; Lo = 1250, Lo/i = 1250/115.6 = 10.81 < 17.5, eta = 1;
      // e = 27.5 + 200 - 25 = 202.5; es' = 27.5 - 200 + 25 = -147.5; As = -1040.56: no steel.
      {Texts{{"Text1", "400"}, {"Text2", "1000"}},
       "大偏心受压",
       "按构造配置",
       "",
       {{12, "        M=q×L\uE010/12=90×1\uE010=7.50kN.m"},
        {26, "         Lo / h = 3.13 < 15，取ξ2 =1"},
        {28, "        eo = M / N =7.5×1000/1000= 8mm"},
        {33, "          = 1.10"},
        {34, "        回转半径i=√(I/A)=(bh\uE011/12bh)=√(h\uE010/12)=0.289h=0.289×400=115.60mm"},
        {35, "        Lo / i=1250÷115.60 =10.81< 17.5，取η = 1.0"},
        {37, "        e=η×ei+h/2-a =1.00×28+400/2 -25 =203mm"},
        {39, "        es\u0060=η×ei-h/2+a =1.00×28-400/2 +25 =-148mm"},
        {42, "           =-1,041mm\uE010"},
        {43, "        配筋率= 0.26%"}}},
      // HPB235 with M below 1: q = 5, L = 1000 gives M = 0.4167, printed without a leading zero;
      // xi_b = 0.8/(1 + 210/(210000 x 0.0033)) = 0.6140.
      {Texts{{"Combo1", "HPB235"}, {"Text6", "5"}, {"Text2", "1000"}},
       "大偏心受压",
       "按构造配置",
       "",
       {{7, "      钢筋等级为HPB235，fy=210N/mm\uE010，材料调整系数γd=1.5"},
        {12, "        M=q×L\uE010/12=5×1\uE010=.42kN.m"},
        {19, "        ξb=0.80÷[1+210÷(210000×0.0033)]=0.6140"}}},
  };
  for (const auto& c : cases) {
    PartitionRun r(c.texts);
    EXPECT_EQ(r.messages(), std::vector<std::string>{}) << c.As;
    EXPECT_EQ(r.form.text("Text7"), c.state);
    EXPECT_EQ(r.form.text("Text9"), c.As);
    EXPECT_EQ(r.form.text("Text10"), c.rho);
    const auto lines = r.lines();
    ASSERT_EQ(lines.size(), 76u);
    // Slot numbers are 1-based, so {17, ...} compares lines[16].
    for (const auto& [slot, text] : c.slots) EXPECT_EQ(lines[slot - 1], text) << c.As << " slot " << slot;
  }
}

// Builds an input where xi equals xi_b to the last bit. It checks that the tie takes the
// large-eccentricity branch, first through computePartitionWall and then through the window.
TEST(AirDefencePartitionWall, XiEqualToXiBTakesTheLargeEccentricityBranch) {
  // C25, HRB400: xi_b = 0.8/(1 + 360/660) = 0.517647...; d = 225, c = 20: h0 = 200;
  // N = 1848: chi = 1848000/17850 = 103.5294..., xi = chi/200 equals xi_b exactly.
  PartitionWallInput in;
  in.d = 225;
  in.L = 4000;
  in.c = 20;
  in.grade = 25;
  in.N = 1848;
  in.q = 90;
  in.rebarText = "HRB400";
  MaterialAdjustment mat{};
  // The check must pass by returning false before computePartitionWall is called with the same
  // mat.
  ASSERT_FALSE(checkPartitionWall(in, mat));
  const PartitionWallResult r = computePartitionWall(in, mat);
  // Exact equality is required. If rounding moved xi off xi_b, the test would not reach the tie at
  // all.
  ASSERT_EQ(r.xi, r.xiB);
  EXPECT_TRUE(r.large);

  // The window run reaches the same inputs as in above, since the remaining fields keep their
  // defaults of 4000, 20 and 90.
  PartitionRun run(Texts{{"Text4", "25"}, {"Combo1", "HRB400"}, {"Text1", "225"}, {"Text5", "1848"}});
  EXPECT_TRUE(run.sink.messages.empty());
  EXPECT_EQ(run.form.text("Text7"), "大偏心受压");
  EXPECT_NE(run.form.text("Text9"), "");
  const auto lines = run.lines();
  ASSERT_EQ(lines.size(), 76u);
  // lines[16], lines[19] and lines[37] are slots 17, 20 and 38: xi, the branch verdict and the
  // large-branch formula heading shared with the N = 3000 case.
  EXPECT_EQ(lines[16], "        ξ=χ/ho =103.53÷200=0.5176");
  EXPECT_EQ(lines[19], "        ξ<ξb，为大偏心受压");
  EXPECT_EQ(lines[37], "        根据规范公式(7.3.4-2)得");
}

TEST(AirDefencePartitionWall, AxialForceInNewtonsHeldInSinglePrecisionInEveryFormula) {
  // N = 333333 kN: N x 1000 = 333,333,000 N is 333,332,992 N in single precision, the value
  // chi and xi1 already take. The small-eccentricity steel takes it too: As = 472,249 mm2
  // (472,250 with the exact product).
  PartitionRun r(Texts{{"Text5", "333333"}});
  EXPECT_EQ(r.form.text("Text7"), "小偏心受压");
  EXPECT_EQ(r.form.text("Text9"), "472,249");
  EXPECT_EQ(r.form.text("Text10"), "157.42");
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  // lines[39] is slot 40, the small-branch xi, and lines[43] is slot 44, the steel area.
  EXPECT_EQ(lines[39], "          ×(275-25)]+1×21.45×1000×275}+0.55=0.9772");
  EXPECT_EQ(lines[43], "          = 472,249mm\uE010");
}

// These checks run after the sheet is built, so several can report in turn, and the cases show
// which ones stop the rest. Grade 85 with Text1 = 150 reports both the grade and the thickness.
// Text1 = 150 with Text3 = 15 reports only the thickness, so the cover check is not reached after
// it.
TEST(AirDefencePartitionWall, ChecksAfterTheSheetEmptyItAndTheResults) {
  const struct {
    Texts texts;
    std::vector<std::string> messages;
  } cases[] = {
      {Texts{{"Text4", "15"}}, {"请正确输入混凝土强度等级！/你存心出错吗？！", "人防混凝土强度等级不能小于25！/看看规范！"}},
      {Texts{{"Text4", "85"}}, {"请正确输入混凝土强度等级！/你存心出错吗？！"}},
      {Texts{{"Text4", "85"}, {"Text1", "150"}},
       {"请正确输入混凝土强度等级！/你存心出错吗？！", "人防隔墙厚度不能小于200！/看看规范！"}},
      {Texts{{"Text4", "20"}}, {"人防混凝土强度等级不能小于25！/看看规范！"}},
      {Texts{{"Text1", "150"}}, {"人防隔墙厚度不能小于200！/看看规范！"}},
      {Texts{{"Text3", "15"}}, {"保护层厚度不能小于20！/看看规范！"}},
      {Texts{{"Text1", "150"}, {"Text3", "15"}}, {"人防隔墙厚度不能小于200！/看看规范！"}},
  };
  for (const auto& c : cases) {
    PartitionRun r;  // a computed sheet and results before
    r.sink.messages.clear();
    r.apply(c.texts);
    r.form.click("Command1");
    // The whole message list is compared, so both the count and the order are pinned.
    EXPECT_EQ(r.messages(), c.messages);
    EXPECT_EQ(r.form.text("Text8"), "") << c.messages.front();
    for (const char* name : {"Text7", "Text9", "Text10"}) EXPECT_EQ(r.form.text(name), "") << name;
  }
}

// These inputs are refused before any sheet is written, each with exactly one message. Text1 = 50
// with the default cover, and Text1 = 10 with Text3 = 0, both fail the same effective-height
// check.
TEST(AirDefencePartitionWall, InputsWithoutAValueAreRefusedBeforeTheSheet) {
  const struct {
    Texts texts;
    const char* message;
  } cases[] = {
      {Texts{{"Text4", "32"}}, "混凝土强度等级只能为C20、C25、C30……C80，请重新输入/输入有误"},
      {Texts{{"Text4", "27.5"}}, "混凝土强度等级只能为C20、C25、C30……C80，请重新输入/输入有误"},
      {Texts{{"Combo1", "HRB500"}}, "钢筋类别只能为HPB235、HRB335或HRB400，请重新选择/输入有误"},
      {Texts{{"Text5", "0"}}, "轴力N不能为0，请重新输入/输入有误"},
      {Texts{{"Text5", "1e36"}}, "轴力N超出数值范围，请重新输入/输入有误"},
      {Texts{{"Text1", "0"}}, "隔墙厚度d不能为0，请重新输入/输入有误"},
      {Texts{{"Text1", "50"}}, "隔墙截面有效高度ho必须大于αs，请加大墙厚或减小保护层厚度/输入有误"},
      {Texts{{"Text1", "10"}, {"Text3", "0"}}, "隔墙截面有效高度ho必须大于αs，请加大墙厚或减小保护层厚度/输入有误"},
      {Texts{{"Text6", "1e308"}, {"Text2", "1e200"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {Texts{{"Text1", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      // Pasted negative values (no field takes a minus sign): N = -1000 gave As = 3,927.
      {Texts{{"Text5", "-1000"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text6", "-90"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text2", "-4000"}}, "输入数据不能为负数，请重新输入/输入有误"},
  };
  for (const auto& c : cases) {
    // Starts from a computed run, so the empty sheet and fields show that the refusal cleared
    // them.
    PartitionRun r;
    r.sink.messages.clear();
    r.apply(c.texts);
    r.form.click("Command1");
    EXPECT_EQ(r.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(r.form.text("Text8"), "") << c.message;
    for (const char* name : {"Text7", "Text9", "Text10"}) EXPECT_EQ(r.form.text(name), "") << c.message << " " << name;
  }
}

}  // namespace
}  // namespace qinglan::airdefence
