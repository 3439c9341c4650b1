#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "calculators/loads/embedded_part.h"
#include "core/catalogue.h"

namespace qinglan::loads {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Result fields in the order of the two formula lines and the detailing line.
const char* const kFields[] = {"Text7",  "Text8",  "Text9",  "Text10", "Text16", "Text17",
                               "Text18", "Text12", "Text13", "Text14", "Text15"};

struct PartRun {
  RecordingSink sink;
  Form form;
  explicit PartRun(Texts texts = {}) : form(FindForm("Form24"), &sink) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  // AsM AsN AsV As1 | AsM' AsN As2 | bars a b bmax
  std::vector<std::string> results() const {
    std::vector<std::string> out;
    for (const char* name : kFields) out.push_back(form.text(name));
    return out;
  }
};

using Row = std::vector<std::string>;

TEST(EmbeddedPart, WindowDeclaresItsFieldsListsAndDefaults) {
  const FormDef& def = FindForm("Form24");
  EXPECT_EQ(def.caption, "预埋件");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计  算");
  const struct { const char* name; const char* text; FilterClass filter; } fields[] = {
      {"Text1", "50.00", FilterClass::Decimal}, {"Text2", "30.00", FilterClass::Decimal},
      {"Text3", "20.00", FilterClass::Decimal}, {"Text4", "100", FilterClass::Decimal},
      {"Text5", "16", FilterClass::Integer},    {"Text6", "10", FilterClass::Integer},
      {"Text11", "30", FilterClass::Plain},
  };
  for (const auto& c : fields) {
    EXPECT_EQ(def.control(c.name).text, c.text) << c.name;
    EXPECT_EQ(def.control(c.name).filter, c.filter) << c.name;
  }
  EXPECT_EQ(def.control("Combo2").items, (Row{"2层", "3层", "4层"}));
  EXPECT_EQ(def.control("Combo2").text, "2层");
  EXPECT_EQ(def.control("Combo1").items, (Row{"HPB235", "HRB335", "HRB400"}));
  EXPECT_EQ(def.control("Combo1").text, "HRB335");
  for (const char* name : kFields) EXPECT_TRUE(def.control(name).result) << name;
  ASSERT_TRUE(def.control("OLE1").drawing);
}

TEST(EmbeddedPart, SketchShowsTheBarsAndEveryDetailingDistance) {
  const Drawing& d = *FindForm("Form24").control("OLE1").drawing;
  std::vector<std::string> dims;
  int bars = 0;
  for (const auto& op : d.ops) {
    if (op.kind == DrawOp::DimH || op.kind == DrawOp::DimV) dims.push_back(op.text);
    if (op.kind == DrawOp::FillEllipse && op.pts[2] > 5) ++bars;
    if (op.kind == DrawOp::DimH || op.kind == DrawOp::DimV || op.kind == DrawOp::Line || op.kind == DrawOp::Arrow)
      for (float v : op.pts) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, static_cast<float>(std::max(d.width, d.height)));
      }
  }
  EXPECT_EQ(bars, 6);
  for (const char* label : {"a", "b", "b1", "c", "c1", "z"})
    EXPECT_NE(std::find(dims.begin(), dims.end(), label), dims.end()) << label;
}

TEST(EmbeddedPart, DefaultsFillBothFormulaLinesAndTheDetailing) {
  // C30 fc = 14.3, HRB335 fy = 300, two rows αr = 1, d = 16, t = 10:
  // αb = 0.6 + 0.25·10/16 = 0.75625, αv = 2.72·(14.3/300)^0.5 = 0.59385;
  // AsM = 50e6/(1.3·0.75625·300·100) = 1695.27, AsN = 30000/(0.8·0.75625·300) = 165.29,
  // AsV = 20000/(0.59385·300) = 112.26; AsM' = 50e6/(0.4·0.75625·300·100) = 5509.64;
  // bars = 1 + 5675/201.06 = 29.2; a = 2·16 = 32; under the shear b = max(6·16, 70) = 96.
  PartRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), (Row{"1695", "165", "112", "1972", "5510", "165", "5675", "29", "32", "96", "300"}));
}

TEST(EmbeddedPart, BranchesOfGradeRowsAndBarSize) {
  const struct { Texts texts; Row results; } cases[] = {
      // αr = 0.85 divides AsM, AsV and AsM' but not AsN.
      {{{"Combo2", "4层"}}, {"1994", "165", "132", "2291", "6482", "165", "6647", "34", "32", "96", "300"}},
      {{{"Combo2", "3层"}}, {"1884", "165", "125", "2174", "6122", "165", "6287", "32", "32", "96", "300"}},
      // C50, HRB400: anchor bars take fy = 300, not 360 (clause 10.9.1); αv = 2.72·(23.1/300)^0.5
      // = 0.75476 -> 0.7, AsV = 20000/(0.7·300) = 95.24. (With 360: 1413, 138, 81, ... 4729, 25.)
      {{{"Text11", "50"}, {"Combo1", "HRB400"}},
       {"1695", "165", "95", "1955", "5510", "165", "5675", "29", "32", "96", "300"}},
      // d = 20, t = 12: αb = 0.75, αv = 0.52398; a = 40, b = 120; bars 1 + 5723/314.16 = 19.2.
      {{{"Text5", "20"}, {"Text6", "12"}}, {"1709", "167", "127", "2003", "5556", "167", "5723", "19", "40", "120", "300"}},
      // d = 20, V = 50: b1 and c1 of a plate under shear need 6d = 120 (clause 10.9.6), not 60.
      {{{"Text5", "20"}, {"Text6", "12"}, {"Text3", "50"}},
       {"1709", "167", "318", "2194", "5556", "167", "5723", "19", "40", "120", "300"}},
      // N = V = 0: a plate under moment alone is computed, not refused; without shear
      // b = max(3·16, 45) = 48.
      {{{"Text2", "0"}, {"Text3", "0"}}, {"1695", "0", "0", "1695", "5510", "0", "5510", "28", "32", "48", "300"}},
      // grade typed with decimals or blanks still reads as 30
      {{{"Text11", " 30.0"}}, {"1695", "165", "112", "1972", "5510", "165", "5675", "29", "32", "96", "300"}},
      // HRB400 at C30 computes as HRB335: fy is capped at 300.
      {{{"Combo1", "HRB400"}}, {"1695", "165", "112", "1972", "5510", "165", "5675", "29", "32", "96", "300"}},
  };
  for (const auto& c : cases) {
    PartRun r(c.texts);
    EXPECT_EQ(r.results(), c.results) << c.texts[0].first << "=" << c.texts[0].second;
  }
}

TEST(EmbeddedPart, SmallBarsTakeTheFixedMinimaAndTheShearCoefficientCap) {
  // d = 8: a = max(16, 20) = 20, b = max(48, 70) = 70 (shear).  αv = 3.36·0.21833 = 0.73358 > 0.7
  // -> 0.7: AsV = 20000/(0.7·300) = 95.24 (91 without the cap).  αb = 0.9125.
  PartRun r({{"Text5", "8"}, {"Text6", "10"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), (Row{"1405", "137", "95", "1637", "4566", "137", "4703", "95", "20", "70", "300"}));
  // without shear the fixed minimum 45 applies
  PartRun noShear({{"Text5", "8"}, {"Text6", "10"}, {"Text3", "0"}});
  EXPECT_EQ(noShear.form.text("Text14"), "45");
  const EmbeddedPartResult res = computeEmbeddedPart(readEmbeddedPart(r.form));
  EXPECT_NEAR(res.alphaVFormula, 0.733579, 1e-6);
  EXPECT_EQ(res.alphaV, 0.7);
}

TEST(EmbeddedPart, ShearCoefficientCapWithPlainBars) {
  // HPB235: αv = 2.72·(14.3/210)^0.5 = 0.70979 -> 0.7, AsV = 20000/(0.7·210) = 136.05 (134 uncapped).
  PartRun r(Texts{{"Combo1", "HPB235"}});
  EXPECT_EQ(r.results(), (Row{"2422", "236", "136", "2794", "7871", "236", "8107", "41", "32", "96", "300"}));
}

TEST(EmbeddedPart, SecondFormulaTakesTheMomentAsGiven) {
  // Under moment and tension (10.9.1-2) has no floor 0.4·N·z (= 1.2 kN.m here): that rule
  // belongs to the compression-shear formulas. AsM' = M·1e6/(0.4·0.75625·300·100).
  const struct { const char* M; const char* AsM; const char* AsM2; const char* As1; const char* As2; const char* bars; } cases[] = {
      {"1", "34", "110", "311", "275", "3"},   // 110.19 (132 with the floor)
      {"0", "0", "0", "277", "165", "2"},      // As = As1 = 277: 1 + 277/201.06 = 2.38
      {"1.2", "41", "132", "318", "297", "3"},
      {"2", "68", "220", "345", "385", "3"},
  };
  for (const auto& c : cases) {
    PartRun r({{"Text1", c.M}, {"Text2", "30"}});
    EXPECT_EQ(r.form.text("Text7"), c.AsM) << "M=" << c.M;
    EXPECT_EQ(r.form.text("Text16"), c.AsM2) << "M=" << c.M;
    EXPECT_EQ(r.form.text("Text17"), "165") << "M=" << c.M;
    EXPECT_EQ(r.form.text("Text10"), c.As1) << "M=" << c.M;
    EXPECT_EQ(r.form.text("Text18"), c.As2) << "M=" << c.M;
    EXPECT_EQ(r.form.text("Text12"), c.bars) << "M=" << c.M;
  }
}

TEST(EmbeddedPart, TermsRoundHalfToEven) {
  // d = 20, t = 12: 0.8·αb·fy = 0.8·0.75·300 = 180; N = 32.13 -> 178.5, N = 32.31 -> 179.5.
  PartRun down({{"Text5", "20"}, {"Text6", "12"}, {"Text2", "32.13"}});
  PartRun up({{"Text5", "20"}, {"Text6", "12"}, {"Text2", "32.31"}});
  EXPECT_EQ(down.form.text("Text8"), "178");
  EXPECT_EQ(up.form.text("Text8"), "180");
  EXPECT_EQ(down.form.text("Text17"), "178");
  EXPECT_EQ(up.form.text("Text17"), "180");
  // the sums use the rounded terms: 1709 + 178 + 127
  EXPECT_EQ(down.form.text("Text10"), "2014");
}

TEST(EmbeddedPart, ThinPlateWarnsAndGoesOn) {
  const struct { const char *t, *d; bool warns; } cases[] = {
      {"12", "20", true},   // t/d = 0.6 exactly
      {"13", "20", false},
      {"6", "10", true},
      {"0", "16", true},
      {"10", "16", false},
  };
  for (const auto& c : cases) {
    PartRun r({{"Text6", c.t}, {"Text5", c.d}});
    if (c.warns) {
      ASSERT_EQ(r.sink.messages.size(), 1u) << c.t << "/" << c.d;
      EXPECT_EQ(r.sink.messages[0].text, "锚板厚度宜大于锚筋直径的0.6倍！");
      EXPECT_EQ(r.sink.messages[0].title, "警告！");
      EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
    } else {
      EXPECT_TRUE(r.sink.messages.empty()) << c.t << "/" << c.d;
    }
    EXPECT_EQ(r.form.text("Text15"), "300") << "the compute goes on";
  }
}

TEST(EmbeddedPart, UndefinedInputsAreRefusedWithoutStaleResults) {
  const std::string grade = "请正确输入混凝土强度等级！/你存心出错吗？！";
  const std::string bar = "请选择钢筋种类：HPB235、HRB335或HRB400/输入有误";
  const std::string rows = "请选择锚筋层数：2层、3层或4层/输入有误";
  const std::string range = "计算结果超出数值范围，请检查输入数据/输入有误";
  const std::string big = "锚筋面积计算值超出32767mm²，请检查内力及锚筋布置/超出计算范围";
  const struct { const char *field, *text; std::string message; } cases[] = {
      {"Text11", "32", grade},  {"Text11", "C30", grade}, {"Text11", "", grade},     {"Text11", "15", grade},
      {"Text11", "85", grade},  {"Text11", "30.5", grade},
      {"Combo1", "HRB500", bar}, {"Combo1", "", bar},     {"Combo1", "hrb335", bar},
      {"Combo2", "5层", rows},   {"Combo2", "2", rows},   {"Combo2", "", rows},
      {"Text5", "0", "锚筋直径d不能为0，请重新输入/输入有误"},
      {"Text5", "", "锚筋直径d不能为0，请重新输入/输入有误"},
      {"Text4", "0", "外排锚筋中心线间距Z不能为0，请重新输入/输入有误"},
      {"Text4", "", "外排锚筋中心线间距Z不能为0，请重新输入/输入有误"},
      {"Text1", "500", big},      // AsM' = 55096 does not fit a 16-bit whole number
      {"Text1", "1e308", range},  // M·10^6 overflows
      {"Text2", "1e308", range},
      {"Text4", "1e-320", range},
      {"Text4", "4.9e-324", range},  // the lever-arm product underflows to zero
      {"Text5", "1e-200", range},    // one bar's area underflows to zero
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form f(FindForm("Form24"), &sink);
    f.click("Command1");  // a good compute first: none of its results may stay
    ASSERT_EQ(f.text("Text18"), "5675");
    f.setText(c.field, c.text);
    f.click("Command1");
    ASSERT_EQ(sink.messages.size(), 1u) << c.field << "=" << c.text;
    EXPECT_EQ(sink.messages[0].text + "/" + sink.messages[0].title, c.message) << c.field << "=" << c.text;
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
    for (const char* name : kFields) EXPECT_EQ(f.text(name), "") << c.field << "=" << c.text << " " << name;
  }
}

TEST(EmbeddedPart, PlateWarningComesBeforeARefusal) {
  // t/d <= 0.6 is read with the fields; a refusal found later follows the warning.
  const std::string warning = "锚板厚度宜大于锚筋直径的0.6倍！/警告！";
  const struct { Texts texts; std::vector<std::string> messages; } cases[] = {
      // d = 50: αv = (4 - 0.08×50)·(fc/fy)^0.5 = 0, AsV has no value
      {{{"Text5", "50"}}, {warning, "锚筋直径d=50mm时αv=0，AsV无解，请改变锚筋直径/输入有误"}},
      {{{"Text6", "8"}, {"Text4", "0"}}, {warning, "外排锚筋中心线间距Z不能为0，请重新输入/输入有误"}},
      {{{"Text6", "8"}, {"Text11", "31"}}, {warning, "请正确输入混凝土强度等级！/你存心出错吗？！"}},
      {{{"Text6", "9"}, {"Combo1", "HRB500"}}, {warning, "请选择钢筋种类：HPB235、HRB335或HRB400/输入有误"}},
      {{{"Text6", "9"}, {"Text1", "500"}}, {warning, "锚筋面积计算值超出32767mm²，请检查内力及锚筋布置/超出计算范围"}},
      {{{"Text6", "0"}, {"Text5", "0"}}, {"锚筋直径d不能为0，请重新输入/输入有误"}},  // no t/d without d
  };
  for (const auto& c : cases) {
    PartRun r(c.texts);
    std::vector<std::string> got;
    for (const auto& m : r.sink.messages) got.push_back(m.text + "/" + m.title);
    EXPECT_EQ(got, c.messages) << c.texts[0].first << "=" << c.texts[0].second;
    for (const char* name : kFields) EXPECT_EQ(r.form.text(name), "") << name;
  }
}

TEST(EmbeddedPart, NegativeAndLargeValuesGoThroughTheFormulas) {
  // Only undefined quotients are refused; pasted negatives and bars above 50 mm are computed.
  const struct { Texts texts; bool warns; Row results; } cases[] = {
      // M = -5: AsM = -5e6/(1.3×0.75625×300×100) = -169.53, AsM' = -550.96;
      // As = max(-170 + 165 + 112, -551 + 165) = 107; bars 1 + 107/201.06 = 1.53.
      {{{"Text1", "-5"}}, false, {"-170", "165", "112", "107", "-551", "165", "-386", "2", "32", "96", "300"}},
      // V = -20: AsV = -112.26.
      {{{"Text3", "-20"}}, false, {"1695", "165", "-112", "1748", "5510", "165", "5675", "29", "32", "96", "300"}},
      // t = -1: αb = 0.6 - 0.25/16 = 0.584375; t/d < 0.6 warns. AsM = 2193.87, AsN = 213.90,
      // AsM' = 7130.04.
      {{{"Text6", "-1"}}, true, {"2194", "214", "112", "2520", "7130", "214", "7344", "38", "32", "96", "300"}},
      // d = 60 (typed): αb = 0.641667, αv = (4 - 4.8)×0.218327 = -0.174662, AsV = -381.69;
      // AsM = 1998.0, AsN = 194.81, AsM' = 6493.51; one bar 2827.43; a = 120, b = 6·60 = 360.
      {{{"Text5", "60"}}, true, {"1998", "195", "-382", "1811", "6494", "195", "6689", "3", "120", "360", "300"}},
  };
  for (const auto& c : cases) {
    PartRun r(c.texts);
    ASSERT_EQ(r.sink.messages.size(), c.warns ? 1u : 0u) << c.texts[0].first << "=" << c.texts[0].second;
    if (c.warns) {
      EXPECT_EQ(r.sink.messages[0].text, "锚板厚度宜大于锚筋直径的0.6倍！");
    }
    EXPECT_EQ(r.results(), c.results) << c.texts[0].first << "=" << c.texts[0].second;
  }
}

TEST(EmbeddedPart, BarAreaSquaresTheDiameterFirst) {
  // π·d²/4 with d² taken first: d = 12 gives 3.1415926×144/4 = 113.0973336, one unit in the
  // last place below (π×12)×12/4 = 113.09733360000001.
  PartRun r(Texts{{"Text5", "12"}});
  EXPECT_EQ(computeEmbeddedPart(readEmbeddedPart(r.form)).barArea, 113.0973336);
}

TEST(EmbeddedPart, ListsCarryTheirLabels) {
  const FormDef& def = FindForm("Form24");
  EXPECT_EQ(def.control("Combo2").label, "锚筋层数 … 层");
  EXPECT_EQ(def.control("Combo1").label, "钢筋");
}

TEST(EmbeddedPart, ChoosingListItemsComputesWithThem) {
  RecordingSink sink;
  Form f(FindForm("Form24"), &sink);
  f.choose("Combo2", "4层");
  f.choose("Combo1", "HRB335");
  f.click("Command1");
  EXPECT_EQ(f.text("Text7"), "1994");
  EXPECT_EQ(f.text("Text8"), "165");
  EXPECT_TRUE(sink.messages.empty());
}

TEST(EmbeddedPart, LargeBarsAndPlatesNeverShowNanOrInf) {
  const Texts cases[] = {
      {{"Text5", "49"}}, {{"Text6", "99999"}}, {{"Text4", "1e300"}}, {{"Text1", "0"}, {"Text2", "0"}},
      {{"Text5", "1"}},  {{"Text3", "0"}},     {{"Text4", "0.001"}}, {{"Text5", "99999999"}},
  };
  for (const auto& texts : cases) {
    PartRun r(texts);
    for (const char* name : kFields) {
      const std::string& t = r.form.text(name);
      EXPECT_EQ(t.find("nan"), std::string::npos) << texts[0].first << "=" << texts[0].second;
      EXPECT_EQ(t.find("inf"), std::string::npos) << texts[0].first << "=" << texts[0].second;
      EXPECT_EQ(t.find("溢出"), std::string::npos) << texts[0].first << "=" << texts[0].second;
    }
  }
  // d = 49: αv = 0.08·(14.3/300)^0.5 = 0.017466, AsV = 3817; a = 98, b = 6·49 = 294.
  // V = 5000: AsV = 5e6/(0.59385·300) = 28065.5 fits 16 bits; the sum 1695+165+28065 is shown.
  PartRun shear({{"Text3", "5000"}, {"Text2", "30"}});
  EXPECT_TRUE(shear.sink.messages.empty());
  EXPECT_EQ(shear.form.text("Text9"), "28065");
  EXPECT_EQ(shear.form.text("Text10"), "29925");
  PartRun big({{"Text5", "49"}, {"Text6", "10"}});
  EXPECT_EQ(big.form.text("Text9"), "3817");
  EXPECT_EQ(big.form.text("Text13"), "98");
  EXPECT_EQ(big.form.text("Text14"), "294");
}

TEST(EmbeddedPart, ComputeIsWellUnderAMillisecond) {
  RecordingSink sink;
  Form f(FindForm("Form24"), &sink);
  const auto start = std::chrono::steady_clock::now();
  constexpr int kRuns = 200;
  for (int i = 0; i < kRuns; ++i) f.click("Command1");
  const auto per = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kRuns;
  EXPECT_LT(per, 1000.0);
  EXPECT_EQ(f.text("Text18"), "5675");
}

}  // namespace
}  // namespace qinglan::loads
