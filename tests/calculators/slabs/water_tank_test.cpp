#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/slabs/water_tank.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::slabs {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct TankRun {
  RecordingSink sink;
  Form form;
  explicit TankRun(std::vector<std::pair<std::string, std::string>> texts = {}) : form(FindForm("Form4"), &sink) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("Text15")); }
  std::vector<std::string> messages() const { return testing::MessageTexts(sink); }
};

// The sheet of a compute with the given fields, whether or not a check refuses it.
std::vector<std::string> SheetOf(std::vector<std::pair<std::string, std::string>> texts) {
  Form f(FindForm("Form4"));
  for (const auto& [name, text] : texts) f.setText(name, text);
  const TankInput in = readTank(f);
  EXPECT_FALSE(checkTankInput(in));
  return testing::SheetLines(tankSheet(in, computeTank(in)));
}

TEST(WaterTank, FieldsDefaultsAndFilters) {
  const FormDef& def = FindForm("Form4");
  EXPECT_EQ(def.caption, "水箱计算");
  using FC = FilterClass;
  const struct { const char *name, *text; FC filter; } fields[] = {
      {"Text1", "10", FC::Integer},   {"Text2", "120", FC::Integer},  {"Text3", "8", FC::Integer},
      {"Text4", "120", FC::Integer},  {"Text5", "10", FC::Integer},   {"Text6", "100", FC::Integer},
      {"Text7", "8", FC::Decimal},    {"Text8", "100", FC::Integer},  {"Text9", "4000", FC::Integer},
      {"Text10", "3000", FC::Integer}, {"Text11", "150", FC::Integer}, {"Text12", "2000", FC::Integer},
      {"Text13", "160", FC::Integer}, {"Text19", "2500", FC::Integer}, {"Text17", "10", FC::Integer},
      {"Text18", "120", FC::Integer}, {"Text14", "25", FC::Decimal},
  };
  for (const auto& f : fields) {
    const ControlDef& c = def.control(f.name);
    EXPECT_EQ(c.kind, ControlKind::Entry) << f.name;
    EXPECT_EQ(c.text, f.text) << f.name;
    EXPECT_EQ(c.filter, f.filter) << f.name;
  }
  for (const char* combo : {"Combo1", "Combo2"}) {
    EXPECT_EQ(def.control(combo).items, (std::vector<std::string>{"HPB235", "HRB335", "HRB400"}));
    EXPECT_EQ(def.control(combo).text, "HPB235");
  }
  EXPECT_EQ(def.control("Command1").text, "计算");
  EXPECT_EQ(def.control("Text15").kind, ControlKind::Sheet);
  EXPECT_EQ(def.control("Text15").scroll, Scroll::Both);
  EXPECT_TRUE(def.control("Text16").result);
  EXPECT_TRUE(def.control("Text20").result);
  EXPECT_EQ(def.computeButton, "Command1");
}

TEST(WaterTank, DefaultsGiveTheWholeSheetAndBothCrackWidths) {
  TankRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text16"), "0.069");
  EXPECT_EQ(r.form.text("Text20"), "0.043");
  // Written from the slot list with q = 24, r = 0.75, Mxt 12, Mxd 3, Myt 15, Myd 6,
  // Mx 4, My 7; As 654, 419, 785, 503; X and Mu as computed by hand.
  const std::vector<std::string> golden = {
      "                    计 算 书",
      "",
      "条件：水池尺寸及配筋如图所示：",
      "      混凝土强度等级为C25，底板钢筋用HPB235，侧墙钢筋用HPB235。",
      "",
      "一、底板计算：",
      " 1、荷载：q=2×10+0.16×25=24 kN/m。",
      " 2、弯矩：X方向支座Mxt；垮中Mxd；Y方向支座Myt；垮中Myd。",
      "    按弹性板计算查静力手册Ly/Lx=0.75，得各弯矩系数分别对应为：",
      "    0.0565、0.0130、0.0701、0.0296",
      "    Mxt=0.0565×24×3\uE010=12 kN.m；",
      "    Mxd=0.0130×24×3\uE010=3 kN.m；",
      "    Myt=0.0701×24×3\uE010=15 kN.m；",
      "    Myd=0.0296×24×3\uE010=6 kN.m；",
      "    垮中弯矩调整到泊桑比=0.2《砼规4.1.8》时的弯矩：",
      "    Mx=3+6×0.2=4kN.m；",
      "    My=6+3×0.2=7kN.m。",
      " 3、强度验算：",
      "    实际配筋：X方向面筋Asxt；垮中Asxd；Y方向面筋Asyt；垮中Asyd分别为：",
      "    654mm\uE010、419mm\uE010、785mm\uE010、503mm\uE010。",
      "    按X=As×fy/(α1×fc×b)得对应的X值分别为：",
      "    Xxt=11.54mm、Xxd=7.39mm、Xyt=13.85mm、Xyd=8.88mm。",
      "    按Mu=α1×fc×b×X×(ho-X/2)得对应的Mu值分别为：",
      "    Muxt=18kN.m≥1.35×Mxt=16(满足要求！)；",
      "    Muxd=12kN.m≥1.35×Mx=5(满足要求！)；",
      "    Muyt=21kN.m≥1.35×Myt=20(满足要求！)；",
      "    Muyd=14kN.m≥1.35×My=9(满足要求！)；",
      " 4、裂缝验算：选取最大弯矩标准值及相应配筋。",
      "    Mk=Myt= 15kN.m，As=Asyt=785mm\uE010。",
      "    υ ＝ 0.7；αcr ＝ 2.1\u3000",
      "    Ate=0.5×b×h=0.5×1000×160＝ 80000mm\uE010",
      "    ρte=As/Ate=785/80000=0.0098",
      "    在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01",
      "    σsk=Mk/(0.87×ho×As)=15×1000000/(0.87×135×785)=163N/mm\uE010",
      "    钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)",
      "    ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×1.78/0.01/163=0.3902",
      "    ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es",
      "         =2.1×0.3902×163×(1.9×15+0.08×10/0.01)/210000",
      "         =0.069mm",
      "",
      "二、侧墙计算：",
      " 1、荷载：q=2.5×10=25 kN/m。",
      " 2、弯矩：m=q×L\uE010/15=25×2.5\uE010/15=10 kN.m；",
      " 3、强度验算：实际配筋：As=654mm\uE010",
      "    X=As×fy/(α1×fc×b)=654×210/(1×11.9×1000)=12 mm",
      "    Mu=α1×fc×b×X×(ho-X/2)=1×11.9×1000×12×(125-12/2 )",
      "      =17 kN.m≥1.35×m=14 kN.m；(满足要求！)",
      " 4、裂缝验算：",
      "    υ ＝ 0.7；αcr ＝ 2.1\u3000",
      "    Ate=0.5×b×h=0.5×1000×150＝ 75000mm\uE010",
      "    ρte=As/Ate=654/75000=0.0087",
      "    在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01",
      "    σsk=Mk/(0.87×ho×As)=10×1000000/(0.87×125×654)=141N/mm\uE010",
      "    钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)",
      "    ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×1.78/0.01/141=0.2794",
      "    ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es",
      "         =2.1×0.2794×141×(1.9×15+0.08×10/0.01)/210000",
      "         =0.043mm",
  };
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

TEST(WaterTank, SideRatioTakesItsRowAndARatioOnABoundTheRowBelow) {
  // Ly, Lx, lines 9 (end), 10 and 13 of the sheet.
  const struct { const char *Ly, *Lx, *ratio, *coefficients, *Myt; } cases[] = {
      // r = 0.9 takes the 0.90 row (short-span moments 6-10 % above the 0.95 row's)
      {"4000", "3600", "0.90", "0.0541、0.0165、0.0588、0.0221", "0.0588×24×3.6\uE010=18"},
      {"3000", "3000", "1.00", "0.0513、0.0176、0.0513、0.0176", "0.0513×24×3\uE010=11"},
      {"4000", "2000", "0.50", "0.0570、0.0038、0.0829、0.0400", "0.0829×24×2\uE010=8"},
      // on a bound: the row below, never zero coefficients
      {"4000", "2120", "0.50", "0.0570、0.0038、0.0829、0.0400", "0.0829×24×2.12\uE010=9"},
      {"4000", "2320", "0.55", "0.0571、0.0056、0.0814、0.0385", "0.0814×24×2.32\uE010=11"},
      {"4000", "3520", "0.85", "0.0551、0.0156、0.0626、0.0246", "0.0626×24×3.52\uE010=19"},
      {"4000", "3720", "0.90", "0.0541、0.0165、0.0588、0.0221", "0.0588×24×3.72\uE010=20"},
  };
  for (const auto& c : cases) {
    const auto lines = SheetOf({{"Text9", c.Ly}, {"Text10", c.Lx}});
    ASSERT_EQ(lines.size(), 76u);
    EXPECT_EQ(lines[8], std::string("    按弹性板计算查静力手册Ly/Lx=") + c.ratio + "，得各弯矩系数分别对应为：") << c.Lx;
    EXPECT_EQ(lines[9], std::string("    ") + c.coefficients) << c.Lx;
    EXPECT_EQ(lines[12], std::string("    Myt=") + c.Myt + " kN.m；") << c.Lx;
  }
}

TEST(WaterTank, FineBarsOverTheSupportRaiseRhoTeAboveTheFloor) {
  // phi12@100: As = 1131, rho_te = 1131 / 80000 = 0.0141375
  TankRun r({{"Text5", "12"}, {"Text6", "100"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto lines = r.lines();
  EXPECT_EQ(lines[31], "    ρte=As/Ate=1,131/80000=0.0141");
  EXPECT_EQ(lines[32], "    ρte=.0141375≥0.01 ，取ρte ＝ .0141375");
  EXPECT_EQ(lines[33], "    σsk=Mk/(0.87×ho×As)=15×1000000/(0.87×135×1131)=113N/mm\uE010");
  EXPECT_EQ(lines[35], "    ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×1.78/0.01/113=0.3758");
  EXPECT_EQ(lines[37], "         =2.1×0.3758×113×(1.9×15+0.08×12/0.01)/210000");
  EXPECT_EQ(lines[38], "         =0.041mm");
  EXPECT_EQ(lines[25], "    Muyt=30kN.m≥1.35×Myt=20(满足要求！)；");
  EXPECT_EQ(r.form.text("Text16"), "0.041");
}

TEST(WaterTank, WallSteelAreaPrintsAsAWholeNumberWithoutGrouping) {
  // Wall bars phi12@100: Asw = 1000 x 3.1415926 x 144 / 4 / 100 = 1130.97 -> 1131, a whole
  // number on every wall line (the slab's rho_te line alone prints As with grouping).
  // rho_te = 1131 / 75000 = 0.01508; sigma = 10e6 / (0.87 x 125 x 1131) = 81;
  // psi = 1.1 - 0.65 x 1.78 / 0.01508 / 81 < 0.2 -> 0.2;
  // w = 2.1 x 0.2 x 81 x (28.5 + 0.08 x 12 / 0.01508) / 210000 = 0.0149.
  TankRun r({{"Text17", "12"}, {"Text18", "100"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  EXPECT_EQ(lines[43], " 3、强度验算：实际配筋：As=1131mm\uE010");
  EXPECT_EQ(lines[44], "    X=As×fy/(α1×fc×b)=1131×210/(1×11.9×1000)=20 mm");
  EXPECT_EQ(lines[50], "    ρte=As/Ate=1131/75000=0.0151");
  EXPECT_EQ(lines[51], "    ρte=.01508≥0.01 ，取ρte ＝ .01508");
  EXPECT_EQ(lines[52], "    σsk=Mk/(0.87×ho×As)=10×1000000/(0.87×125×1131)=81N/mm\uE010");
  EXPECT_EQ(lines[57], "         =0.015mm");
  EXPECT_EQ(r.form.text("Text20"), "0.015");
}

TEST(WaterTank, PsiBelowTwoTenthsIsTakenAsTwoTenths) {
  // Hs = 1000: q = 14, Myt = 9, sigma = 98, 1.1 - 0.65 x 1.78 / 0.01 / 98 = -0.08 -> 0.2
  TankRun r(Texts{{"Text12", "1000"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto lines = r.lines();
  EXPECT_EQ(lines[35], "    ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×1.78/0.01/98=0.2000");
  EXPECT_EQ(lines[37], "         =2.1×0.2000×98×(1.9×15+0.08×10/0.01)/210000");
  EXPECT_EQ(lines[38], "         =0.021mm");
  EXPECT_EQ(r.form.text("Text16"), "0.021");
}

TEST(WaterTank, SteelGradesOfSlabAndWall) {
  TankRun r({{"Combo1", "HRB335"}, {"Combo2", "HRB400"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto lines = r.lines();
  EXPECT_EQ(lines[3], "      混凝土强度等级为C25，底板钢筋用HRB335，侧墙钢筋用HRB400。");
  // X = 300 x 654 / 11900 = 16.49 ... Mu = 11.9 x 16.49 x (135 - 8.245) / 1000 = 24.87
  EXPECT_EQ(lines[21], "    Xxt=16.49mm、Xxd=10.56mm、Xyt=19.79mm、Xyd=12.68mm。");
  EXPECT_EQ(lines[23], "    Muxt=25kN.m≥1.35×Mxt=16(满足要求！)；");
  EXPECT_EQ(lines[29], "    υ ＝ 1.0；αcr ＝ 2.1\u3000");
  EXPECT_EQ(lines[37], "         =2.1×0.3902×163×(1.9×15+0.08×10/0.01)/200000");
  EXPECT_EQ(lines[44], "    X=As×fy/(α1×fc×b)=654×360/(1×11.9×1000)=20 mm");
  EXPECT_EQ(lines[46], "      =27 kN.m≥1.35×m=14 kN.m；(满足要求！)");
  EXPECT_EQ(lines[56], "         =2.1×0.2794×141×(1.9×15+0.08×10/0.01)/200000");
  EXPECT_EQ(r.form.text("Text16"), "0.072");
  EXPECT_EQ(r.form.text("Text20"), "0.045");
}

TEST(WaterTank, EachCheckRefusesAndEmptiesTheSheet) {
  // fields, message, Text16 and Text20 afterwards
  const struct {
    std::vector<std::pair<std::string, std::string>> texts;
    const char *message, *slab, *wall;
  } cases[] = {
      // C15 has a row: computed, then refused by check 1
      {{{"Text14", "15"}}, "请正确输入混凝土强度等级！/你存心出错吗？！", "0.105", "0.079"},
      // Muxt = 7 < 16
      {{{"Text1", "8"}, {"Text2", "200"}}, "请加强X方向面筋！/X方向面筋不够！", "0.069", "0.043"},
      // Muxd = 4 < 5
      {{{"Text3", "6"}, {"Text4", "200"}}, "请加强X方向底筋！/X方向底筋不够！", "0.069", "0.043"},
      // Muyt = 7 < 20: the crack widths of this compute stay
      {{{"Text5", "8"}, {"Text6", "200"}}, "请加强Y方向面筋！/Y方向面筋不够！", "0.411", "0.043"},
      // Muyd = 4 < 9
      {{{"Text7", "6"}, {"Text8", "200"}}, "请加强Y方向底筋！/Y方向底筋不够！", "0.069", "0.043"},
      // the wall against its design moment: Muw = 13 >= m = 10 but < 1.35 m = 14
      {{{"Text17", "10"}, {"Text18", "150"}}, "请加强侧墙钢筋！/侧墙钢筋不够！", "0.069", "0.083"},
      // the side check empties the sheet too; the slab had no table row
      {{{"Text9", "3000"}, {"Text10", "4000"}}, "请正确输入长短边！/程序默认X方向为长边！", "", "0.043"},
      // r = 0.375: a one-way slab is refused as well
      {{{"Text10", "1500"}}, "短边与长边之比小于0.5，不是双向板，请正确输入长短边！/程序仅计算双向板！", "", "0.043"},
  };
  for (const auto& c : cases) {
    TankRun r(c.texts);
    EXPECT_EQ(r.messages(), std::vector<std::string>{c.message});
    ASSERT_EQ(r.sink.messages.size(), 1u);
    EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(r.form.text("Text15"), "") << c.message;
    EXPECT_EQ(r.form.text("Text16"), c.slab) << c.message;
    EXPECT_EQ(r.form.text("Text20"), c.wall) << c.message;
  }
}

TEST(WaterTank, OnlyTheFirstFailingCheckActs) {
  // C15 and Ly < Lx and thin bars: check 1 alone.
  TankRun r({{"Text14", "15"}, {"Text9", "3000"}, {"Text10", "4000"}, {"Text1", "6"}, {"Text2", "200"}});
  EXPECT_EQ(r.messages(), std::vector<std::string>{"请正确输入混凝土强度等级！/你存心出错吗？！"});
  // Ly < Lx and thin bars: the side check.
  TankRun s({{"Text9", "3000"}, {"Text10", "4000"}, {"Text1", "6"}, {"Text2", "200"}});
  EXPECT_EQ(s.messages(), std::vector<std::string>{"请正确输入长短边！/程序默认X方向为长边！"});
}

TEST(WaterTank, InputsThatCannotBeComputedEndInOneMessage) {
  const struct {
    std::vector<std::pair<std::string, std::string>> texts;
    const char* message;
  } cases[] = {
      {{{"Text14", "32"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text14", "10"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text14", "85"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text14", "25.5"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text14", ""}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Combo1", "HRB500"}}, "请从列表中选择钢筋等级：HPB235、HRB335或HRB400！/钢筋等级有误！"},
      {{{"Combo2", ""}}, "请从列表中选择钢筋等级：HPB235、HRB335或HRB400！/钢筋等级有误！"},
      {{{"Text2", "0"}}, "请正确输入底板钢筋的直径和间距！/底板钢筋输入有误！"},
      {{{"Text5", "0"}}, "请正确输入底板钢筋的直径和间距！/底板钢筋输入有误！"},
      {{{"Text7", "0.001"}}, "请正确输入底板钢筋的直径和间距！/底板钢筋输入有误！"},  // area rounds to 0
      {{{"Text8", "-100"}}, "请正确输入底板钢筋的直径和间距！/底板钢筋输入有误！"},
      {{{"Text17", "0"}}, "请正确输入侧墙钢筋的直径和间距！/侧墙钢筋输入有误！"},
      {{{"Text18", ""}}, "请正确输入侧墙钢筋的直径和间距！/侧墙钢筋输入有误！"},
      {{{"Text13", "25"}}, "底板厚度须大于25mm，请加大底板厚度！/底板厚度不够！"},
      {{{"Text11", "0"}}, "侧墙厚度须大于25mm，请加大侧墙厚度！/侧墙厚度不够！"},
      {{{"Text12", "-2000"}}, "水深及侧墙高度不能为负数！/水深输入有误！"},
      {{{"Text19", "-1"}}, "水深及侧墙高度不能为负数！/水深输入有误！"},
      // sides of zero: no ratio
      {{{"Text9", "0"}}, "请正确输入长短边！/程序默认X方向为长边！"},
      {{{"Text10", "0"}}, "短边与长边之比小于0.5，不是双向板，请正确输入长短边！/程序仅计算双向板！"},
      {{{"Text9", "0"}, {"Text10", "0"}}, "短边与长边之比小于0.5，不是双向板，请正确输入长短边！/程序仅计算双向板！"},
      // moments, areas and stresses beyond a 16-bit integer
      {{{"Text12", "999999999"}}, "计算结果超出数值范围，请检查输入数据！/输入数据有误！"},
      {{{"Text19", "99999"}}, "计算结果超出数值范围，请检查输入数据！/输入数据有误！"},
      {{{"Text1", "2000"}}, "计算结果超出数值范围，请检查输入数据！/输入数据有误！"},
      {{{"Text9", "1e300"}, {"Text10", "1e300"}}, "计算结果超出数值范围，请检查输入数据！/输入数据有误！"},
      {{{"Text13", "1e308"}}, "计算结果超出数值范围，请检查输入数据！/输入数据有误！"},
  };
  for (const auto& c : cases) {
    TankRun r(c.texts);
    EXPECT_EQ(r.messages(), std::vector<std::string>{c.message}) << c.texts[0].first << "=" << c.texts[0].second;
    EXPECT_EQ(r.form.text("Text15"), "") << c.message;
    for (int i = 0; i < r.form.size(); ++i) {
      const std::string& t = r.form.at(i).text;
      EXPECT_EQ(t.find("nan"), std::string::npos) << r.form.def().controls[static_cast<size_t>(i)].name << ": " << t;
      EXPECT_EQ(t.find("inf"), std::string::npos) << r.form.def().controls[static_cast<size_t>(i)].name << ": " << t;
    }
  }
  // Nothing of a compute that could not run stays shown.
  TankRun r(Texts{{"Text14", "32"}});
  EXPECT_EQ(r.form.text("Text16"), "");
  EXPECT_EQ(r.form.text("Text20"), "");
}

TEST(WaterTank, ComputeAfterARefusalShowsTheSheetAgain) {
  TankRun r(Texts{{"Text14", "15"}});
  ASSERT_EQ(r.form.text("Text15"), "");
  r.form.setText("Text14", "25");
  r.form.click("Command1");
  EXPECT_EQ(r.lines().size(), 76u);
  EXPECT_EQ(r.sink.messages.size(), 1u);
}

}  // namespace
}  // namespace qinglan::slabs
