#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/basement/anti_floating.h"
#include "core/catalogue.h"

namespace qinglan::basement {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct FloatRun : testing::WindowRun {
  explicit FloatRun(const Texts& texts = Texts{}, const std::vector<std::string>& clicks = {})
      : WindowRun("Form14", "Text12") {
    compute(texts, clicks);
  }
  std::vector<std::string> results() const { return texts({"Text17", "Text18", "Text19"}); }
  void expectVerdict(bool ok) const {
    EXPECT_EQ(form.text("Text19"), ok ? "满足要求" : "不满足要求");
    EXPECT_EQ(form["Text19"].fg, kWhite);
    EXPECT_EQ(form["Text19"].bg, ok ? (Color{0, 0, 255}) : (Color{255, 0, 0}));
    EXPECT_EQ(form["Text19"].fontPt, 20);
  }
};

const char* kPerM2 = " kN/m\uE010";

TEST(AntiFloating, DefaultsGiveTheWholeSheet) {
  FloatRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), (std::vector<std::string>{"40.00", "42.98", "满足要求"}));
  r.expectVerdict(true);
  // do = 0.5, Fw = 40, G1 = 3.75, G2 = 7.5, Go = 9, G3 = 0.8 x 4 x 50 x 11 / 144 = 12.22,
  // G5 = 0.3 x 3.5 x 50 x 25 / 144 = 9.11, G6 = 200 / 144 = 1.39, W = 42.98, W/F = 1.07
  const std::vector<std::string> golden = {
      "                                      抗浮验算",
      "",
      "一、条件：地面标高H1=-0.500m，顶板标高H1=-1.000m，底板标高H3=-4.500m，设防水位标高Hw=-0.500m；",
      "         地下室长度A=16000mm，宽度B=9000mm，底板悬挑宽度L=800mm，覆土厚度do=0.500mm,容重γ=18kN/m\uE011；",
      "         顶板厚度d1=150mm，底板厚度d2=300mm，挡土墙墙厚度d3=300，地下室层高h=3500mm。",
      "         梁、柱扣板厚后体积V=8m\uE011；",
      "",
      "二、计算：",
      std::string("    1、水浮力Fw=|h3-hw|×10=|-4.500--0.500|×10=40.00") + kPerM2,
      "    2、抗浮力：",
      std::string("     (1)、顶板自重：G1=d1×25=150×0.001×25=3.75") + kPerM2,
      std::string("     (2)、底板自重：G2=d2×25=300×0.001×25=7.50") + kPerM2,
      std::string("     (3)、覆土重量：Go=do×γ=0.500×18=9.00") + kPerM2,
      "     (4)、悬挑部分土重量折算为面积重量：G3=L×(H3-H1)×2×(A+B)×γ1/(A×B)",
      std::string("                   =0.800×|-4.500--0.500|×2×(16+9)×11/(16×9)=12.22") + kPerM2,
      "     (5)、挡土墙重量折算为面积重量：G5=L×h×2×(A+B)×γ/(A×B)",
      std::string("                   =0.300×3.5×2×(16+9)×25/(16×9)=9.11") + kPerM2,
      std::string("     (6)、梁、柱重量折算为面积重量：G6=V×25/(A×B)=8×25/(16×9)=1.39") + kPerM2,
      "         抗浮力=∑(Go+G1+G2+G3+G5+G6)=∑(9.00+3.75+7.50+12.22+9.11+1.39)=42.98kN/m\uE010",
      "",
      "      根据《广东省标准建筑地基基础设计规范》5.2.1条：",
      "         W/F=42.98/40.00=1.07",
      "                 >1.05，满足要求。",
  };
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 100u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
  EXPECT_EQ(r.form["Text12"].fg, kBlack);
  EXPECT_EQ(r.form["Text12"].fontPt, 0);
}

TEST(AntiFloating, ScreedAddsItsWeight) {
  FloatRun r(Texts{}, {"Check1"});
  EXPECT_TRUE(r.form.checked("Check1"));
  EXPECT_TRUE(r.sink.messages.empty());
  // G4 = 300 x 20 x 0.001 = 6, W = 48.98, W/F = 1.22
  EXPECT_EQ(r.results(), (std::vector<std::string>{"40.00", "48.98", "满足要求"}));
  r.expectVerdict(true);
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 100u);
  EXPECT_EQ(l[6], "         底板建筑垫层厚d4=300mm，覆土容重γ`=20kN/m\uE011；");
  EXPECT_EQ(l[18], std::string("     (5)、建筑垫层重量：G4=d4×γ`=300×0.001×20=6.00") + kPerM2);
  EXPECT_EQ(l[19], "         抗浮力=∑(Go+G1+G2+G3+G4+G5+G6)=∑(9.00+3.75+7.50+12.22+6.00+9.11+1.39)=48.98kN/m\uE010");
  EXPECT_EQ(l[21], "         W/F=48.98/40.00=1.22");
  EXPECT_EQ(l[22], "                 >1.05，满足要求。");
  // unchecked again: no screed line, no G4
  r.compute({}, {"Check1"});
  EXPECT_EQ(r.form.text("Text18"), "42.98");
  EXPECT_EQ(r.lines()[6], "");
}

TEST(AntiFloating, BeamAndColumnWeightIsPrintedAsTheSingleValueItIs) {
  // V = 1.584: G6 = 1.584 x 25 / 144 = 0.275, held in single precision as 0.27499998; a
  // single value prints from its 7 significant digits, 0.2750000, so "0.28" (not "0.27").
  FloatRun r(Texts{{"Text16", "1.584"}});
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 100u);
  EXPECT_EQ(l[17], std::string("     (6)、梁、柱重量折算为面积重量：G6=V×25/(A×B)=1.584×25/(16×9)=0.28") + kPerM2);
  // W = 9 + 3.75 + 7.5 + 12.2222 + 9.1146 + 0.275 = 41.86
  EXPECT_EQ(l[18], "         抗浮力=∑(Go+G1+G2+G3+G5+G6)=∑(9.00+3.75+7.50+12.22+9.11+0.28)=41.86kN/m\uE010");
  EXPECT_EQ(r.form.text("Text18"), "41.86");
}

TEST(AntiFloating, TooLittleWeightFails) {
  // water at 0.000: Fw = 45, W/F = 42.98/45 = 0.96
  FloatRun r(Texts{{"Text10", "0"}});
  EXPECT_EQ(r.results(), (std::vector<std::string>{"45.00", "42.98", "不满足要求"}));
  r.expectVerdict(false);
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 100u);
  EXPECT_EQ(l[8], std::string("    1、水浮力Fw=|h3-hw|×10=|-4.500-0.000|×10=45.00") + kPerM2);
  EXPECT_EQ(l[21], "         W/F=42.98/45.00=0.96");
  EXPECT_EQ(l[22], "                 <1.05，不满足要求。");
}

TEST(AntiFloating, RatioOfExactlyTheRequiredValueSatisfies) {
  // A = B = 10 m, H1 = -0.5, H2 = -2, H3 = -7, Hw = -0.5: Fw = 65; Go = 1.5 x 17 = 25.5,
  // G1 = 3.75, G2 = 10, G3 = 0.5 x 6.5 x 40 x 10 / 100 = 13, G5 = 0.3 x 4 x 40 x 25 / 100 = 12,
  // G6 = 16 x 25 / 100 = 4: W = 68.25 = 1.05 x 65 exactly.
  FloatRun r({{"Text1", "-0.500"}, {"Text2", "-2.000"}, {"Text3", "-7.000"}, {"Text10", "-0.500"}, {"Text7", "10000"},
              {"Text8", "10000"}, {"Text9", "500"}, {"Text15", "300"}, {"Text6", "4000"}, {"Text16", "16"},
              {"Text4", "150"}, {"Text5", "400"}, {"Text11", "17"}, {"Text20", "10"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), (std::vector<std::string>{"65.00", "68.25", "满足要求"}));
  r.expectVerdict(true);
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 100u);
  EXPECT_EQ(l[18], "         抗浮力=∑(Go+G1+G2+G3+G5+G6)=∑(25.50+3.75+10.00+13.00+12.00+4.00)=68.25kN/m\uE010");
  EXPECT_EQ(l[21], "         W/F=68.25/65.00=1.05");
  EXPECT_EQ(l[22], "                 =1.05，满足要求。");
}

TEST(AntiFloating, WaterBelowTheBaseSlabLiftsNothing) {
  for (const char* hw : {"-5.500", "-4.500"}) {  // one metre below, and at the bottom of the base slab
    FloatRun r(Texts{{"Text10", hw}});
    EXPECT_TRUE(r.sink.messages.empty()) << hw;
    EXPECT_EQ(r.results(), (std::vector<std::string>{"0.00", "42.98", "满足要求"})) << hw;
    r.expectVerdict(true);
    const auto l = r.lines();
    ASSERT_EQ(l.size(), 100u);
    EXPECT_EQ(l[8], "    1、水浮力：设防水位标高Hw=" + std::string(hw) + "m不高于底板标高H3=-4.500m，底板不受水浮力，Fw=0" +
                        kPerM2);
    EXPECT_EQ(l[21], "         设防水位不高于底板底，无水浮力，不需进行抗浮验算，满足要求。");
    EXPECT_EQ(l[22], "");
    for (const auto& line : l) EXPECT_EQ(line.find("W/F"), std::string::npos);
  }
}

TEST(AntiFloating, WrongElevationsScoldInTheSheetAndBlankTheResults) {
  FloatRun r;
  for (const Texts& t : {Texts{{"Text3", "-1.000"}},                        // H2 = H3
                         Texts{{"Text3", "-4.500"}, {"Text1", "-1.500"}}}) {  // H1 below H2
    r.compute(t);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{"请正确输入标高/输入有误"}));
    EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(r.form.text("Text12"), "大笨蛋");
    EXPECT_EQ(r.form["Text12"].fg, (Color{255, 0, 0}));
    EXPECT_EQ(r.form["Text12"].fontPt, 50);
    EXPECT_EQ(r.results(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(r.form["Text19"].bg, r.form.def().control("Text19").bg);
  }
  // H1 = H2 is allowed (no soil cover); the sheet comes back in its normal look
  r.compute({{"Text1", "-1.000"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form["Text12"].fg, kBlack);
  EXPECT_EQ(r.form["Text12"].fontPt, 0);
  EXPECT_EQ(r.lines().size(), 100u);
  EXPECT_EQ(r.lines()[12], std::string("     (3)、覆土重量：Go=do×γ=0.000×18=0.00") + kPerM2);
}

TEST(AntiFloating, InputsThatCannotBeComputedAreRefused) {
  const struct {
    Texts texts;
    std::string message;
  } cases[] = {
      {{{"Text7", "0"}}, "地下室长度A和宽度B不能为0，请重新输入/输入有误"},
      {{{"Text8", ""}}, "地下室长度A和宽度B不能为0，请重新输入/输入有误"},
      {{{"Text16", "1e39"}}, "梁柱总体积V超出数值范围，请重新输入/输入有误"},
      {{{"Text16", "2e37"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},  // V x 25 beyond single range
      {{{"Text7", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {{{"Text7", "1e-200"}, {"Text8", "1e-200"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {{{"Text1", "1e308"}, {"Text2", "-1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {{{"Text10", "1e308"}, {"Text3", "-1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
  };
  for (const auto& c : cases) {
    FloatRun r;
    r.form["Text12"].fontPt = 50;  // as after an earlier scolding
    r.compute(c.texts);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(r.form.text("Text12"), "") << c.message;
    EXPECT_EQ(r.form["Text12"].fontPt, 0);
    EXPECT_EQ(r.results(), (std::vector<std::string>{"", "", ""})) << c.message;
  }
}

TEST(AntiFloating, NoShownTextHoldsAnOverflow) {
  for (const Texts& t : {Texts{{"Text7", "1e200"}}, Texts{{"Text16", "1e30"}}, Texts{{"Text11", "1e300"}},
                         Texts{{"Text7", "1e-150"}}, Texts{{"Text10", "-4.4999999999"}}}) {
    FloatRun r(t);
    for (int i = 0; i < r.form.size(); ++i)
      for (const char* bad : {"nan", "inf", "溢出"}) EXPECT_EQ(r.form.at(i).text.find(bad), std::string::npos) << t[0].first;
  }
}

TEST(AntiFloating, CheckBoxEnablesTheScreedFields) {
  Form f(FindForm("Form14"));
  const char* screed[] = {"Label13", "Text13", "Label14", "Text14", "Label15"};
  EXPECT_FALSE(f.checked("Check1"));
  for (const char* n : screed) EXPECT_FALSE(f[n].enabled) << n;
  f.click("Check1");
  EXPECT_TRUE(f.checked("Check1"));
  for (const char* n : screed) EXPECT_TRUE(f[n].enabled) << n;
  f.click("Check1");
  for (const char* n : screed) EXPECT_FALSE(f[n].enabled) << n;
}

TEST(AntiFloating, DeclaredFieldsDefaultsAndFilters) {
  const FormDef& def = FindForm("Form14");
  EXPECT_EQ(def.caption, "地下室抗浮");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "抗浮验算");
  const struct {
    const char* name;
    const char* text;
    FilterClass filter;
  } fields[] = {
      {"Text1", "-0.500", FilterClass::SignedDecimal}, {"Text2", "-1.000", FilterClass::SignedDecimal},
      {"Text3", "-4.500", FilterClass::SignedDecimal}, {"Text4", "150", FilterClass::Plain},
      {"Text5", "300", FilterClass::Decimal},          {"Text6", "3500", FilterClass::Plain},
      {"Text7", "16000", FilterClass::Decimal},        {"Text8", "9000", FilterClass::Decimal},
      {"Text9", "800", FilterClass::Decimal},          {"Text15", "300", FilterClass::Decimal},
      {"Text16", "8", FilterClass::Plain},             {"Text10", "-0.500", FilterClass::SignedDecimal},
      {"Text11", "18", FilterClass::Decimal},          {"Text20", "11", FilterClass::Decimal},
      {"Text13", "300", FilterClass::Decimal},         {"Text14", "20", FilterClass::Decimal},
  };
  for (const auto& c : fields) {
    EXPECT_EQ(def.control(c.name).kind, ControlKind::Entry) << c.name;
    EXPECT_EQ(def.control(c.name).text, c.text) << c.name;
    EXPECT_EQ(def.control(c.name).filter, c.filter) << c.name;
  }
  const ControlDef& sheet = def.control("Text12");
  EXPECT_EQ(sheet.kind, ControlKind::Sheet);
  EXPECT_EQ(sheet.text, " ");
  EXPECT_EQ(sheet.scroll, Scroll::Vertical);
  EXPECT_EQ(sheet.filter, FilterClass::Decimal);
  EXPECT_EQ(sheet.bg, (Color{192, 255, 255}));
  for (const char* n : {"Text17", "Text18", "Text19"}) EXPECT_TRUE(def.control(n).result) << n;
  EXPECT_EQ(def.control("Text19").fontPt, 20);
  // the sheet box takes digits and points only; the slab thickness takes anything
  Form f(def);
  f.setText("Text12", "");
  f.type("Text12", "1a2.5-");
  EXPECT_EQ(f.text("Text12"), "12.5");
  f.setText("Text4", "");
  f.type("Text4", "15a");
  EXPECT_EQ(f.text("Text4"), "15a");
}

// Each row of the window read left to right, an entry shown as [name].
void collectRows(const FormDef& def, const Node& n, std::vector<std::string>& rows) {
  if (n.type == Node::Row) {
    std::string s;
    for (const Node& c : n.children) {
      if (c.type == Node::Text) s += c.text;
      if (c.type != Node::Control) continue;
      const ControlDef& d = def.controls[static_cast<size_t>(c.index)];
      if (d.kind == ControlKind::Entry) s += "[" + d.name + "]";
      if (d.kind == ControlKind::Label) s += d.text;
    }
    rows.push_back(s);
  }
  for (const Node& c : n.children) collectRows(def, c, rows);
}

TEST(AntiFloating, LabelsReadAsTheWindowStatesThem) {
  const FormDef& def = FindForm("Form14");
  std::vector<std::string> rows;
  collectRows(def, def.root, rows);
  // Only the volume carries a raised 3; the unit weights read "kN/m".
  for (const char* want : {"H1=[Text1]m，H2=[Text2]m，H3=[Text3]m", "d1=[Text4]mm，d2=[Text5]mm，h=[Text6]mm",
                           "A=[Text7]mm，B=[Text8]mm，L=[Text9]mm", "d3=[Text15]mm", "扣板厚后的梁柱总体积V=[Text16]m³",
                           "设防水位标高Hw=[Text10]m", "覆土容重γ=[Text11]kN/m   浮容重γ1=[Text20]",
                           "建筑垫层厚d4=[Text13]mm，容重γ`=[Text14]kN/m", "水浮力=[Text17]kN，抗浮力=[Text18]kN"}) {
    bool found = false;
    for (const auto& r : rows) found = found || r == want;
    EXPECT_TRUE(found) << want;
  }
  // The frame captions keep the window's text colour: no colour is given to them.
  for (const char* n : {"Frame1", "Frame2", "Frame3"}) EXPECT_EQ(def.control(n).fg, kBlack) << n;
}

TEST(AntiFloating, SectionNamesElevationsSizesAndThicknesses) {
  std::vector<std::string> labels;
  for (const auto& op : FindForm("Form14").control("OLE1").drawing->ops)
    if (!op.text.empty()) labels.push_back(op.text);
  for (const char* want : {"H1", "H2", "H3", "Hw", "L", "d1", "d2", "d3", "h"}) {
    bool found = false;
    for (const auto& l : labels) found = found || l == want;
    EXPECT_TRUE(found) << "the section lacks " << want;
  }
  bool plan = false;
  for (const auto& l : labels) plan = plan || (l.find('A') != std::string::npos && l.find('B') != std::string::npos);
  EXPECT_TRUE(plan);
}

}  // namespace
}  // namespace qinglan::basement
