#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/members/column_ratio.h"
#include "core/catalogue.h"

namespace qinglan::members {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;
using Slots = std::vector<std::pair<int, std::string>>;

// A run of the window: list items chosen, texts set, options clicked, then compute.
// The texts are typed over, in a list too (a text that is none of its items).
struct ColumnRun : testing::WindowRun {
  explicit ColumnRun(const Texts& chosen = {}, const Texts& texts = {}, const std::vector<std::string>& clicks = {})
      : WindowRun("Form5", "Text20") {
    for (const auto& [name, item] : chosen) form.choose(name, item);
    for (const auto& [name, text] : texts) form.setText(name, text);
    for (const auto& name : clicks) form.click(name);
    form.click(computeButton);
  }
  // first half: ρ | ρv1 | ρv2
  std::string ratios() const { return form.text("Text19") + "|" + form.text("Text18") + "|" + form.text("Text23"); }
  // second half: ρmin | one side | λv | ρv,min
  std::string minimums() const {
    return form.text("Text26") + "|" + form.text("Text27") + "|" + form.text("Text28") + "|" + form.text("Text25");
  }
};

const char* const kGrade = "请正确输入混凝土强度等级！/输入有误！";
const char* const kAxial = "轴压比不能超过1.05！/输入有误！";
const char* const kGradeOne = "一级抗震轴压比不能超过0.9！/输入有误！";
const char* const kNoAxialRow = "请正确选择柱轴压比！/输入有误！";

TEST(ColumnRatio, WindowDeclaration) {
  const FormDef& def = FindForm("Form5");
  EXPECT_EQ(def.caption, "柱配筋率计算");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计算");
  const struct { const char* name; const char* text; } frames[] = {
      {"Frame1", "柱配筋率计算程序"}, {"Frame2", "截面尺寸（mm）"}, {"Frame3", "内箍筋数目（根）"},
      {"Frame4", "其它参数"},         {"Frame5", "结果输出"},       {"Frame6", "构造要求"},
      {"Frame7", "条件"},             {"Frame8", "输出"},
  };
  for (const auto& f : frames) EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
  const struct { const char* name; const char* text; bool visible; } fields[] = {
      {"Text1", "400", true},  {"Text2", "600", true},  {"Text3", "200", false}, {"Text4", "200", false},
      {"Text5", "200", false}, {"Text6", "200", false}, {"Text7", "2", true},    {"Text8", "2", true},
      {"Text9", "2", false},   {"Text10", "2", false},  {"Text11", "2", false},  {"Text12", "2", false},
      {"Text13", "30", true},  {"Text14", "8", true},   {"Text15", "20", true},  {"Text16", "0", true},
      {"Text17", "20", true},  {"Text21", "8", true},   {"Text22", "100", true}, {"Text24", "30", true},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, FilterClass::Integer) << f.name;
    EXPECT_EQ(def.control(f.name).visible, f.visible) << f.name;
  }
  EXPECT_EQ(def.control("Text25").filter, FilterClass::Decimal);
  for (const char* name : {"Text19", "Text18", "Text23", "Text26", "Text27", "Text28", "Text25"})
    EXPECT_TRUE(def.control(name).result) << name;
  EXPECT_FALSE(def.control("Text29").visible);
  EXPECT_EQ(def.control("Text20").kind, ControlKind::Sheet);
  const struct { const char* name; std::vector<std::string> items; const char* text; bool fixed; } lists[] = {
      {"Combo1", {"矩型柱", "L型柱", "T型柱", "Z型柱", "十型柱"}, "矩型柱", false},
      {"Combo2", {"中、边柱", "角柱", "框支柱", "短柱"}, "中、边柱", true},
      {"Combo3", {"一级", "二级", "三级", "四级"}, "三级", true},
      {"Combo4", {"HPB235", "HRB335", "HRB400"}, "HPB235", true},
      {"Combo5", {"0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.05"}, "0.8", false},
  };
  for (const auto& l : lists) {
    EXPECT_EQ(def.control(l.name).items, l.items) << l.name;
    EXPECT_EQ(def.control(l.name).text, l.text) << l.name;
    EXPECT_EQ(def.control(l.name).fixedList, l.fixed) << l.name;
  }
  EXPECT_EQ(def.control("Option1").text, "复合箍");
  EXPECT_TRUE(def.control("Option1").checked);
  EXPECT_EQ(def.control("Option2").text, "螺旋箍");
  EXPECT_FALSE(def.control("Option2").checked);
  EXPECT_TRUE(def.control("Picture1").visible);
  for (const char* name : {"Picture2", "Picture3", "Picture4", "Picture5"}) EXPECT_FALSE(def.control(name).visible);
}

TEST(ColumnRatio, DefaultsGiveTheResultsAndTheWholeSheet) {
  ColumnRun r;
  EXPECT_TRUE(r.messages().empty());
  // As = 8 x 3.14 x 20²/4 = 2512, S = 240000: 1.0467 %; S1 = 340 x 540 = 183600, L1 = L2 = 1760, L3 = 1760 - 4 x 8;
  // ρv1 = 3.14 x 64 x 3520/4/18360000 = 0.9632 %, ρv2 = 3.14 x 64 x 3488/4/18360000 = 0.9545 %.
  EXPECT_EQ(r.ratios(), "1.047|0.963|0.954");
  // 中、边柱 三级: 0.7 %; λv = 0.15; fc' = 16.7 (C30 counts as C35): 0.15 x 16.7/210 = 1.193 % > 0.4 %.
  EXPECT_EQ(r.minimums(), "0.7|0.2|0.15|1.19");
  const Lines golden = {
      "                 计算过程",
      "纵筋计算：",
      "S=b×h",
      " =400×600=240000mm\uE010",
      "ρ=As/S=2,512/240000=1.047%",
      "箍筋计算：",
      "扣保护层后的截面面积S1为：",
      "S1=(b-2×c)×(h-2×c)",
      "  =(400-2×30)×(600-2×30)",
      "  =183600mm\uE010",
      "外箍筋长度为：",
      "L1 =2×(b-2×c+h-2×c)=1760mm",
      "内箍筋长度为：",
      "L2 =n1×(b-2×c)+n2×(h-2×c)=1760mm",
      "扣内箍筋重叠部分的长度L3为",
      "L3 =L2-n1×n2×d=1728mm",
      "",
      "",
      "扣保护层后体积配箍率为：",
      "ρv1=(L1+L2)×πr\uE010/(S1×s)",
      "    =(1760+1760)×3.14×8\uE010/4/(183600×100)=0.963%",
      "扣内箍筋重叠部分后的体积配箍率为：",
      "ρv2=(L1+L3)×πr\uE010/(S1×s)",
      "    =(1760+1728)×3.14×8\uE010/4/(183600×100)=0.954%",
  };
  EXPECT_EQ(r.lines(), golden);
}

TEST(ColumnRatio, ZShapeGivesTheWholeSheet) {
  // b 400, h 600, b1 = h1 = b2 = h2 = 200, c 30, six ties of 2 legs:
  // S = 40000 + 400000 + 40000 = 480000; S1 = 200 x 140 + 340 x 940 + 200 x 140 = 375600;
  // L1 = 1600 + 400 + 400 + 1200 + 600 + 600 - 480 = 4320; L2 = 2 x (340 + 940 + 540 + 140 + 540 + 140) = 5280;
  // k = 8 x 2 + 3 x 2 + 3 x 2 = 28, L3 = 5280 - 224 = 5056; ρ = 2512/480000 = 0.523 %;
  // ρv1 = 200.96 x 9600/4/37560000 = 1.2841 %, ρv2 = 200.96 x 9376/4/37560000 = 1.2541 %.
  ColumnRun r(Texts{{"Combo1", "Z型柱"}});
  EXPECT_TRUE(r.messages().empty());
  EXPECT_EQ(r.ratios(), "0.523|1.284|1.254");
  const Lines golden = {
      "                 计算过程",
      "纵筋计算：",
      "S=b1×h2+b×(h1+h+h2)+b2×h1",
      " =200×200+400×(200+600+200)+200×200=480000mm\uE010",
      "ρ=As/S=2,512/480000=0.52%",
      "箍筋计算：",
      "扣保护层后的截面面积S1为：",
      "S1=b1×(h2-2×c)+(b-2×c)×(h1+h+h2-2×c)+b2×(h1-2×c)",
      "  =200×(200-2×30)+(400-2×30)×(200+600+200-2×30)",
      "  +200×(200-2×30)=375600mm\uE010",
      "外箍筋长度为：",
      "L1 =4b+2b1+2b2+2h+3h1+3h2-16c=4320mm",
      "内箍筋长度为：",
      "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b2-2c)+n4×(h1-2c)+n5×(b+b1-2c)+n6×(h2-2c)=5280mm",
      "扣内箍筋重叠部分的长度L3为",
      "L3 =L2-[(n1+n3+n5+2)×n2+(n4+1)×n3+(n6+1)×n5]×d=5056mm",
      "",
      "",
      "扣保护层后体积配箍率为：",
      "ρv1=(L1+L2)×πr\uE010/(S1×s)",
      "    =(4320+5280)×3.14×8\uE010/4/(375600×100)=1.284%",
      "扣内箍筋重叠部分后的体积配箍率为：",
      "ρv2=(L1+L3)×πr\uE010/(S1×s)",
      "    =(4320+5056)×3.14×8\uE010/4/(375600×100)=1.254%",
  };
  EXPECT_EQ(r.lines(), golden);
}

TEST(ColumnRatio, OtherShapes) {
  const struct {
    const char* shape;
    const char* ratios;
    Slots slots;
  } cases[] = {
      // S = 400 x 800 + 200 x 600 = 440000; S1 = 340 x 740 + 200 x 540 = 359600; L1 = 1200+400+1800+400-360 = 3440;
      // L2 = 2 x (340 + 740 + 540 + 540) = 4320; k = 5 x 2 + 3 x 2 = 16, L3 = 4192.
      {"L型柱", "0.571|1.084|1.066",
       {{3, "S=b×(h+h1)+b1×h"},
        {4, " =400×(600+200)+200×600=440000mm\uE010"},
        {5, "ρ=As/S=2,512/440000=0.57%"},
        {8, "S1=(b-2×c)×(h+h1-2×c)+b1×(h-2×c)"},
        {9, "  =(400-2×30)×(600+200-2×30 )+ 200×(600-2×30)"},
        {10, "  =359600mm\uE010"},
        {12, "L1 =3b+2b1+3h+2h1-12c=3440mm"},
        {14, "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1-2c)+n4×(h-2c)=4320mm"},
        {16, "L3 =L2-[(n1+n3+1)×n2+(n4+1)×n3]×d=4192mm"}}},
      // S = 600 x 800 + 400 x 200 = 560000; S1 = 540 x 740 + 340 x 200 = 467600; L1 = 1200+400+400+2400+400-420;
      // L2 = 2 x (340 + 740 + 740 + 540) = 4720; k = 5 x 2 + 4 x 2 = 18, L3 = 4576.
      {"T型柱", "0.449|0.978|0.962",
       {{3, "S=h×(b1+b+b2)+b×h1"},
        {4, " =600×(200+400+200)+400×200=560000mm\uE010"},
        {5, "ρ=As/S=2,512/560000=0.45%"},
        {8, "S1=(h-2×c)×(b1+b+b2-2×c)+(b-2×c)×h1"},
        {9, "  =(600-2×30)×(200+400+200-2×30)+(400-2×30)×200"},
        {10, "  =467600mm\uE010"},
        {12, "L1 =3b+2b1+2b2+4h+2h1-14c=4380mm"},
        {14, "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)=4720mm"},
        {16, "L3 =L2-[(n1+n3+1)×n2+(n4+2)×n3]×d=4576mm"}}},
      // S = 800 x 600 + 400 x 400 = 640000; S1 = 740 x 540 + 340 x 400 = 535600; L1 = 1600+400+400+2400+400+400-480;
      // L2 = 2 x (340 + 940 + 740 + 540) = 5120; k = 6 x 2 + 4 x 2 = 20, L3 = 4960.
      {"十型柱", "0.393|0.961|0.946",
       {{3, "S=(b1+b+b2)×h+b×(h1+h2)"},
        {4, " =(200+400+200)×600+400×(200+200)=640000mm\uE010"},
        {5, "ρ=As/S=2,512/640000=0.39%"},
        {8, "S1=(b1+b+b2-2×c)×(h-2×c)+(b-2×c)×(h1+h2)"},
        {9, "  =(200+400+200-2×30)×(600-2×30)+(400-2×30)"},
        {10, "  ×(200+200)=535600mm\uE010"},
        {12, "L1 =4b+2b1+2b2+4h+2h1+2h2-16c=5120mm"},
        {14, "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)=5120mm"},
        {16, "L3 =L2-[(n1+n3+2)×n2+(n4+2)×n3]×d=4960mm"}}},
  };
  for (const auto& c : cases) {
    ColumnRun r(Texts{{"Combo1", c.shape}});
    EXPECT_TRUE(r.messages().empty()) << c.shape;
    EXPECT_EQ(r.ratios(), c.ratios) << c.shape;
    const Lines l = r.lines();
    ASSERT_EQ(l.size(), 24u);
    for (const auto& [slot, text] : c.slots) EXPECT_EQ(l[static_cast<size_t>(slot - 1)], text) << c.shape << " " << slot;
  }
}

TEST(ColumnRatio, SingleAndSecondBarGroupAndOddSizes) {
  // 4Φ25 + 4Φ16: As = 4 x 3.14 x 625/4 + 4 x 3.14 x 256/4 = 1962.5 + 803.84 = 2766.34 (printed 2,766);
  // c = 25, Φ10@150: S1 = 350 x 550 = 192500, L1 = 1800, L2 = 1800, L3 = 1760;
  // ρv1 = 314 x 3600/4/28875000 = 0.9787 %, ρv2 = 314 x 3560/4/28875000 = 0.9678 %.
  ColumnRun r({}, {{"Text14", "4"}, {"Text15", "25"}, {"Text16", "4"}, {"Text17", "16"}, {"Text13", "25"},
                   {"Text21", "10"}, {"Text22", "150"}});
  EXPECT_EQ(r.ratios(), "1.153|0.979|0.968");
  const Lines l = r.lines();
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[4], "ρ=As/S=2,766/240000=1.153%");
  EXPECT_EQ(l[8], "  =(400-2×25)×(600-2×25)");
  EXPECT_EQ(l[20], "    =(1800+1800)×3.14×10\uE010/4/(192500×150)=0.979%");
  EXPECT_EQ(l[23], "    =(1800+1760)×3.14×10\uE010/4/(192500×150)=0.968%");
}

TEST(ColumnRatio, ShapeListShowsItsFieldsAndSketchAndEmptiesTheSheet) {
  const struct {
    const char* shape;
    std::vector<std::string> shown, hidden;
    const char* picture;
  } cases[] = {
      {"L型柱",
       {"Text3", "LabelB1", "Text4", "LabelH1", "Text9", "LabelN3", "Text10", "LabelN4"},
       {"Text5", "LabelB2", "Text6", "LabelH2", "Text11", "LabelN5", "Text12", "LabelN6"},
       "Picture2"},
      {"T型柱",
       {"Text3", "Text4", "Text5", "LabelB2", "Text9", "Text10"},
       {"Text6", "LabelH2", "Text11", "Text12"},
       "Picture3"},
      {"Z型柱",
       {"Text3", "Text4", "Text5", "Text6", "LabelH2", "Text9", "Text10", "Text11", "LabelN5", "Text12", "LabelN6"},
       {},
       "Picture4"},
      {"十型柱",
       {"Text3", "Text4", "Text5", "Text6", "Text9", "Text10"},
       {"Text11", "LabelN5", "Text12", "LabelN6"},
       "Picture5"},
      {"矩型柱",
       {"Text1", "Text2", "Text7", "Text8"},
       {"Text3", "LabelB1", "Text4", "Text5", "Text6", "Text9", "LabelN3", "Text10", "Text11", "Text12"},
       "Picture1"},
  };
  RecordingSink sink;
  Form f(FindForm("Form5"), &sink);
  for (const auto& c : cases) {
    f.click("Command1");
    ASSERT_FALSE(f.text("Text20").empty());
    const std::string results = f.text("Text19");
    f.choose("Combo1", c.shape);
    EXPECT_EQ(f.text("Text20"), "") << c.shape;
    EXPECT_EQ(f.text("Text19"), results) << c.shape;  // the result fields stay
    for (const auto& name : c.shown) EXPECT_TRUE(f[name].visible) << c.shape << " " << name;
    for (const auto& name : c.hidden) EXPECT_FALSE(f[name].visible) << c.shape << " " << name;
    for (const char* p : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"})
      EXPECT_EQ(f[p].visible, std::string(p) == c.picture) << c.shape << " " << p;
  }
  // A text that is none of the five changes nothing, the sheet included.
  f.choose("Combo1", "Z型柱");
  f.click("Command1");
  const std::string sheet = f.text("Text20");
  f.choose("Combo1", "圆柱");
  EXPECT_EQ(f.text("Text20"), sheet);
  EXPECT_TRUE(f["Text12"].visible);
  EXPECT_TRUE(f["Picture4"].visible);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(ColumnRatio, MinimumLongitudinalRatio) {
  const struct {
    const char *position, *grade, *steel, *concrete, *expected;
  } cases[] = {
      {"中、边柱", "一级", "HPB235", "30", "1.0"},  {"中、边柱", "二级", "HPB235", "30", "0.8"},
      {"中、边柱", "四级", "HPB235", "30", "0.6"},  {"角柱", "三级", "HPB235", "30", "0.9"},
      {"框支柱", "一级", "HPB235", "30", "1.2"},    {"角柱", "二级", "HRB400", "60", "1.0"},  // 1.0 - 0.1 + 0.1
      {"中、边柱", "三级", "HRB400", "30", "0.6"},  {"中、边柱", "三级", "HRB335", "65", "0.8"},
      {"框支柱", "四级", "HRB400", "80", "0.8"},
  };
  for (const auto& c : cases) {
    ColumnRun r({{"Combo2", c.position}, {"Combo3", c.grade}, {"Combo4", c.steel}}, {{"Text24", c.concrete}});
    EXPECT_TRUE(r.messages().empty()) << c.position << c.grade << c.steel << c.concrete;
    EXPECT_EQ(r.form.text("Text26"), c.expected) << c.position << c.grade << c.steel << c.concrete;
    EXPECT_EQ(r.form.text("Text27"), "0.2");
  }
}

TEST(ColumnRatio, ShortColumnHasNoMinimumLongitudinalRatio) {
  // No row of the table: the box stays empty instead of 0.0 or -0.1, also after a column that had one.
  RecordingSink sink;
  Form f(FindForm("Form5"), &sink);
  f.click("Command1");
  EXPECT_EQ(f.text("Text26"), "0.7");
  f.choose("Combo2", "短柱");
  f.choose("Combo4", "HRB400");
  f.click("Command1");
  EXPECT_EQ(f.text("Text26"), "");
  f.setText("Text24", "60");
  f.click("Command1");
  EXPECT_EQ(f.text("Text26"), "");
  EXPECT_TRUE(sink.messages.empty());
}

TEST(ColumnRatio, MinimumHoopRatio) {
  const struct {
    Texts chosen, texts;
    std::vector<std::string> clicks;
    const char* minimums;  // ρmin | 0.2 | λv | ρv,min
  } cases[] = {
      // C40: fc' = 19.1: 0.15 x 19.1/210 = 1.364 %.
      {{}, {{"Text24", "40"}}, {}, "0.7|0.2|0.15|1.36"},
      // C20: fc' = 16.7 like C30.
      {{}, {{"Text24", "20"}}, {}, "0.7|0.2|0.15|1.19"},
      // 角柱 二级 HRB400 C60, 0.8: λv 0.17, 0.17 x 27.5/360 = 1.299 %.
      {{{"Combo2", "角柱"}, {"Combo3", "二级"}, {"Combo4", "HRB400"}}, {{"Text24", "60"}}, {}, "1.0|0.2|0.17|1.30"},
      // spiral hoops, 二级, 0.9: 0.17 x 16.7/210 = 1.352 %.
      {{{"Combo3", "二级"}, {"Combo5", "0.9"}}, {}, {"Option2"}, "0.8|0.2|0.17|1.35"},
      // spiral hoops, 三级, 1.05: 0.20 x 16.7/210 = 1.590 %.
      {{{"Combo5", "1.05"}}, {}, {"Option2"}, "0.7|0.2|0.20|1.59"},
      // composite, 二级, 1.05: 0.24 x 16.7/300 = 1.336 %.
      {{{"Combo3", "二级"}, {"Combo4", "HRB335"}, {"Combo5", "1.05"}}, {}, {}, "0.8|0.2|0.24|1.34"},
      // composite, 一级, 0.3: 0.10 x 16.7/210 = 0.795 % lies below the grade floor 0.8 %.
      {{{"Combo3", "一级"}, {"Combo5", "0.3"}}, {}, {}, "1.0|0.2|0.10|0.80"},
  };
  for (const auto& c : cases) {
    ColumnRun r(c.chosen, c.texts, c.clicks);
    EXPECT_TRUE(r.messages().empty()) << c.minimums;
    EXPECT_EQ(r.minimums(), c.minimums);
  }
}

TEST(ColumnRatio, HoopRatioNotBelowTheFloorsOfTheSeismicGrade) {
  // Clause 11.4.17-2: the computed λv fc'/fyv stands only above 0.8, 0.6, 0.4, 0.4 %.
  const struct {
    Texts chosen;
    std::vector<std::string> clicks;
    const char* minimums;
  } cases[] = {
      // 一级 0.3 HRB400: ρmin 1.0 - 0.1; 0.10 x 16.7/360 = 0.464 % -> 0.80.
      {{{"Combo3", "一级"}, {"Combo4", "HRB400"}, {"Combo5", "0.3"}}, {}, "0.9|0.2|0.10|0.80"},
      // 二级 0.3 HRB335: 0.08 x 16.7/300 = 0.445 % -> 0.60.
      {{{"Combo3", "二级"}, {"Combo4", "HRB335"}, {"Combo5", "0.3"}}, {}, "0.8|0.2|0.08|0.60"},
      // 三级 0.3: 0.06 x 16.7/210 = 0.477 % -> 0.40 does not bind.
      {{{"Combo5", "0.3"}}, {}, "0.7|0.2|0.06|0.48"},
      // 四级 spiral 0.3 HRB400: 0.05 x 16.7/360 = 0.232 % -> 0.40.
      {{{"Combo3", "四级"}, {"Combo4", "HRB400"}, {"Combo5", "0.3"}}, {"Option2"}, "0.5|0.2|0.05|0.40"},
  };
  for (const auto& c : cases) {
    ColumnRun r(c.chosen, {}, c.clicks);
    EXPECT_TRUE(r.messages().empty()) << c.minimums;
    EXPECT_EQ(r.minimums(), c.minimums);
  }
}

TEST(ColumnRatio, TransferAndShortColumnsKeepTheComputedRatioAboveTheirFloors) {
  const struct {
    Texts chosen, texts;
    const char* minimums;
  } cases[] = {
      // 框支柱 三级 0.8: λv = 0.15 + 0.02 = 0.17, 0.17 x 16.7/210 = 1.352 % -> at least 1.5 %.
      {{{"Combo2", "框支柱"}}, {}, "0.9|0.2|0.17|1.50"},
      // 框支柱 一级 0.9 C60: λv = 0.23 + 0.02 = 0.25, 0.25 x 27.5/210 = 3.274 %: above 1.5 %, shown as computed.
      {{{"Combo2", "框支柱"}, {"Combo3", "一级"}, {"Combo5", "0.9"}}, {{"Text24", "60"}}, "1.3|0.2|0.25|3.27"},
      // 短柱 三级 0.8: 1.193 % -> at least 1.2 %.
      {{{"Combo2", "短柱"}}, {}, "|0.2|0.15|1.20"},
      // 短柱 二级 0.8 C40: 0.17 x 19.1/210 = 1.546 %: above 1.2 %, shown as computed.
      {{{"Combo2", "短柱"}, {"Combo3", "二级"}}, {{"Text24", "40"}}, "|0.2|0.17|1.55"},
  };
  for (const auto& c : cases) {
    ColumnRun r(c.chosen, c.texts);
    EXPECT_TRUE(r.messages().empty()) << c.minimums;
    EXPECT_EQ(r.minimums(), c.minimums);
  }
}

TEST(ColumnRatio, SecondHalfMessages) {
  const struct {
    Texts chosen, texts;
    std::vector<std::string> clicks;
    Lines messages;
    const char* minimums;
  } cases[] = {
      // Grade-一 columns above 0.9, either hoop type: λv stays 0; the grade floor 0.8 % remains.
      {{{"Combo3", "一级"}, {"Combo5", "1.0"}}, {}, {}, {kGradeOne}, "1.0|0.2|0.00|0.80"},
      {{{"Combo3", "一级"}, {"Combo5", "1.05"}}, {}, {"Option2"}, {kGradeOne}, "1.0|0.2|0.00|0.80"},
      {{{"Combo2", "框支柱"}, {"Combo3", "一级"}, {"Combo5", "1.05"}}, {}, {}, {kGradeOne}, "1.2|0.2|0.00|1.50"},
      // Grades outside C20..C80 warn and the compute goes on (fc' of C35; 85 adds the 0.1 of high grades).
      {{}, {{"Text24", "85"}}, {}, {kGrade}, "0.8|0.2|0.15|1.19"},
      {{}, {{"Text24", "15"}}, {}, {kGrade}, "0.7|0.2|0.15|1.19"},
      // A grade with no row of the table is warned about in the same way.
      {{}, {{"Text24", "32"}}, {}, {kGrade}, "0.7|0.2|0.15|1.19"},
      // A typed axial ratio above 1.05 matches no cell: λv 0, the floor 0.4 %.
      {{}, {{"Combo5", "1.2"}}, {}, {kAxial}, "0.7|0.2|0.00|0.40"},
      // ... but the grade comes first and its message alone is shown.
      {{}, {{"Combo5", "1.2"}, {"Text24", "90"}}, {}, {kGrade}, "0.8|0.2|0.00|0.40"},
      // A typed ratio that is no row of the table has no λv either, and says so.
      {{}, {{"Combo5", "0.85"}}, {}, {kNoAxialRow}, "0.7|0.2|0.00|0.40"},
      {{}, {{"Combo5", "0.80"}}, {}, {kNoAxialRow}, "0.7|0.2|0.00|0.40"},
      {{}, {{"Combo5", ""}, {"Text24", "90"}}, {}, {kGrade, kNoAxialRow}, "0.8|0.2|0.00|0.40"},
  };
  for (const auto& c : cases) {
    ColumnRun r(c.chosen, c.texts, c.clicks);
    EXPECT_EQ(r.messages(), c.messages) << c.minimums;
    EXPECT_EQ(r.minimums(), c.minimums);
    EXPECT_EQ(r.ratios(), "1.047|0.963|0.954");  // the first half is not touched
  }
}

TEST(ColumnRatio, RefusedSectionsEndInAMessageAndLeaveNoRatio) {
  const struct {
    Texts texts;
    const char* message;
  } cases[] = {
      {{{"Combo1", "圆柱"}}, "请正确选择柱类型！/输入有误！"},
      {{{"Combo1", ""}}, "请正确选择柱类型！/输入有误！"},
      {{{"Text1", "0"}}, "请正确输入截面尺寸！/输入有误！"},
      {{{"Text2", ""}}, "请正确输入截面尺寸！/输入有误！"},
      {{{"Text1", "60"}}, "请正确输入截面尺寸！/输入有误！"},  // b = 2c: no core
      {{{"Text22", "0"}}, "请正确输入箍筋间距！/输入有误！"},
      {{{"Text22", "abc"}}, "请正确输入箍筋间距！/输入有误！"},
      {{{"Text1", "1e308"}}, "输入数值超出计算范围！/输入有误！"},
      {{{"Text15", "1e200"}}, "输入数值超出计算范围！/输入有误！"},
      {{{"Text21", "1e30"}, {"Text22", "1e-30"}}, "输入数值超出计算范围！/输入有误！"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form f(FindForm("Form5"), &sink);
    f.click("Command1");
    ASSERT_FALSE(f.text("Text20").empty());
    for (const auto& [name, text] : c.texts) f.setText(name, text);
    f.click("Command1");
    EXPECT_EQ(testing::MessageTexts(sink), Lines{c.message}) << c.texts[0].second;
    EXPECT_EQ(f.text("Text20"), "");
    for (const char* name : {"Text19", "Text18", "Text23"}) EXPECT_EQ(f.text(name), "") << c.texts[0].second << name;
    // The detailing half is independent and still runs.
    EXPECT_EQ(f.text("Text26"), "0.7");
    EXPECT_EQ(f.text("Text25"), "1.19");
  }
}

TEST(ColumnRatio, OddInputsStillGiveFiniteResults) {
  // A huge cover is held at the largest single value and a negative core is computed, not refused;
  // every shown text stays a number.
  for (const Texts& texts : {Texts{{"Text13", "1e39"}}, Texts{{"Text13", "250"}}, Texts{{"Text14", "-3"}},
                             Texts{{"Text7", "1e6"}, {"Text8", "1e6"}}}) {
    ColumnRun r({}, texts);
    for (const std::string& line : r.lines()) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
      EXPECT_EQ(line.find("溢出"), std::string::npos) << line;
    }
    EXPECT_NE(r.form.text("Text19"), "");
  }
}

}  // namespace
}  // namespace qinglan::members
