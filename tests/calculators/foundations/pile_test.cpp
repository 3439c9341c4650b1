// Hand-dug pile (Form25) and drilled pile (Form28): detailing, layered capacity with the
// size-effect coefficients, sheets against hand-worked lines, refusals of undefined
// inputs, chart buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/foundations/pile_capacity.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::foundations {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct PileRun {
  RecordingSink sink;
  Form form;
  // Sets the texts (a list is chosen, so its handler runs), then clicks the buttons.
  PileRun(const char* window, Texts texts, std::vector<std::string> clicks) : form(FindForm(window), &sink) {
    for (const auto& [name, text] : texts) {
      if (form.def().control(name).kind == ControlKind::Combo) form.choose(name, text);
      else form.setText(name, text);
    }
    for (const auto& c : clicks) form.click(c);
  }
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("RichTextBox1")); }
  std::vector<std::string> messageTexts() const { return testing::MessageTexts(sink); }
};

PileRun handDug(Texts t = {}, std::vector<std::string> clicks = {"Command1", "Command2"}) {
  return PileRun("Form25", std::move(t), std::move(clicks));
}
PileRun drilled(Texts t = {}, std::vector<std::string> clicks = {"Command1", "Command2"}) {
  return PileRun("Form28", std::move(t), std::move(clicks));
}

// A whole sheet: the golden lines, then empty lines up to 76.
void expectSheet(const std::vector<std::string>& lines, const std::vector<std::string>& golden) {
  testing::ExpectSheet(lines, 76, golden);
}

const std::string kS1 = "本工程依据规范《建筑桩基技术规范》JGJ94-2008（以下简称《规范》）进行计算。";

// The opening lines of a hand-dug sheet with the default pile (D 1200, Do 1700, lining
// 100, 18 m, C30) and tip layer (clay and silt 2 m, qsk 60, qpk 5000), and its closing
// lines of the pile body: A = 1.13 m², Q = 1.13·1000·14.3·0.6 = 9695.4 -> 9695.
const std::vector<std::string> kHandDugConditions = {
    kS1,
    "条件：桩身尺寸：桩身直径D=1200mm、桩扩大头直径Do=1700mm、护壁厚度c=100mm",
    "                桩长L=18m;桩身混凝土强度等级为C30",
    "      土层状况：粘,粉土，厚2m，侧阻力qsk=60kPa，端阻力qpk=5000kPa。",
};
const std::vector<std::string> kHandDugBody = {
    "          桩身截面A= π(D/2)\uE010=3.14×(1.2/2)\uE010=1.13m\uE010。 ",
    "          桩身强度承载力Q=A*fc*ψc = 1.13*1000*14.3 *0.6=9695kN",
};

// Parts of a golden sheet, one after the other.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// ---------------------------------------------------------------------------------
// Hand-dug pile, Form25.

TEST(HandDugPile, DefaultsDetailing) {
  PileRun r = handDug({}, {"Command1"});
  // b = (1700-1200)/2 = 250, "好": h1 = b, h2 = 2b; "强风化": H1 = D; 1.5·Do = 2.55 m;
  // 100·20·16²/1200² = 0.3556 %; π·1200/20 = 188.50 -> 188; volume by the three parts
  // 0.79444 + 0.83383 + 19.50929 = 21.1375513106417 m³.
  testing::ExpectTexts(r.form, {{"Text3", "1200"}, {"Text4", "750"}, {"Text5", "250"}, {"Text6", "500"},
                                {"Text7", "250"}, {"Text8", "2.55"}, {"Text24", "0.36"}, {"Text25", "188"},
                                {"Text26", "21.1375513106417"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("RichTextBox1"), "");  // detailing writes no sheet
}

TEST(HandDugPile, DetailingBranches) {
  const struct {
    Texts texts;
    const char* field;
    const char* want;
  } cases[] = {
      {{{"Combo1", "差"}}, "Text5", "125"},                  // h1 = b/2
      {{{"Combo1", "差"}}, "Text6", "1000"},                 // h2 = 4b
      {{{"Combo1", "差"}}, "Text4", "1125"},
      {{{"Combo1", "差"}}, "Text26", "21.2635422638708"},
      {{{"Combo1", "较差"}}, "Text5", "125"},                // any text but "好"
      {{{"Combo2", "粘,粉土"}}, "Text3", "2400"},            // 2D
      {{{"Combo2", "砂土"}}, "Text3", "1800"},               // 1.5D
      {{{"Combo2", "中风化"}, {"Text1", "1000"}}, "Text3", "500"},   // 0.4D = 400 < 500
      {{{"Combo2", "中风化"}, {"Text1", "1500"}}, "Text3", "600"},
      {{{"Combo2", "微风化"}, {"Text1", "800"}}, "Text3", "200"},    // 0.2D = 160 < 200
      {{{"Combo2", "微风化"}, {"Text1", "1500"}}, "Text3", "300"},
      {{{"Combo2", "岩石"}}, "Text3", ""},                   // another text: no H1
      {{{"Text1", "2000"}}, "Text8", "2.55"},                // D = 2000: 1.5·Do
      {{{"Text1", "2001"}, {"Text2", "2500"}}, "Text8", "4"},  // D > 2000: Do + 1.5 m
      {{{"Text22", "7"}}, "Text25", "539"},                  // 538.56
  };
  for (const auto& c : cases) {
    PileRun r = handDug(c.texts, {"Command1"});
    EXPECT_EQ(r.form.text(c.field), c.want) << c.texts[0].first << "=" << c.texts[0].second;
  }
}

TEST(HandDugPile, DefaultsCapacityWholeSheet) {
  PileRun r = handDug({}, {"Command2"});
  // u = 1.4·3.1415926 = 4.398 -> 4.40; A = 1.131 -> 1.13; Ap = 2.270 -> 2.27;
  // ψs = (800/1200)^(1/5) = 0.922 -> 0.92 (clay), ^(1/3) = 0.874 -> 0.87 (sand);
  // ψp = (800/1700)^(1/4) = 0.828 -> 0.83;
  // Quk = 2.27·5000·0.83 + 4.40·(0.92·60·2 + 0.87·40·4 + 0.92·30·3) = 9420.5 + 1462.56 = 10883.06
  // R = 5441; Q = 600·14.3·1.13 = 9695.4 -> 9695.
  EXPECT_EQ(r.form.text("Text27"), "5441");
  EXPECT_EQ(r.form.text("Text28"), "9695");
  EXPECT_TRUE(r.sink.messages.empty());
  expectSheet(r.lines(), Join({kHandDugConditions,
                               {
                                   "                砂,石土，厚4m，侧阻力qsk=40kPa",
                                   "                粘,粉土，厚3m，侧阻力qsk=30kPa",
                                   "计算：按《规范》5.3.6得：",
                                   "      ψs1=0.92、ψp1=0.83，u=π(d+2c)=3.14×(1.2+2×0.1)=4.40m。 ",
                                   "      ψs2=0.87、ψs3=0.92",
                                   "            Ap= π(Do/2)\uE010=3.14×(1.7/2)\uE010=2.27m\uE010。 ",
                                   "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2+ψs3*qs3k*L3)+ψp1*qpk*Ap",
                                   "                 =4.40×(0.92×60×2+0.87×40×4+0.92×30×3)+0.83×5000×2.27= 10883 kN",
                                   "               R=Quk/2= 5441 kN",
                               },
                               kHandDugBody}));
}

TEST(HandDugPile, OneAndTwoLayersKeepTheirEmptyLines) {
  PileRun one = handDug({{"Combo8", "1层"}}, {"Command2"});
  // Quk = 4.40·0.92·60·2 + 0.83·5000·2.27 = 485.76 + 9420.5 = 9906.26
  expectSheet(one.lines(), Join({kHandDugConditions,
                                 {
                                     "",
                                     "",
                                     "计算：按《规范》5.3.6得：",
                                     "      ψs1=0.92、ψp1=0.83，u=π(d+2c)=3.14×(1.2+2×0.1)=4.40m。 ",
                                     "      Ap= π(Do/2)\uE010=3.14×(1.7/2)\uE010=2.27m\uE010。 ",
                                     "      Quk= u*ψs1*qsik*L1+ψp1*qpk*Ap=4.40×0.92×60×2+0.83×5000×2.27",
                                     "                 = 9906 kN",
                                     "               R=Quk/2= 4953 kN",
                                 },
                                 kHandDugBody}));
  PileRun two = handDug({{"Combo8", "2层"}}, {"Command2"});
  // Quk = 4.40·(110.4 + 139.2) + 9420.5 = 10518.74
  const auto l = two.lines();
  EXPECT_EQ(l[4], "                砂,石土，厚4m，侧阻力qsk=40kPa");
  EXPECT_EQ(l[5], "");
  EXPECT_EQ(l[6], "计算：按《规范》5.3.6得：");
  EXPECT_EQ(l[8], "      ψs2=0.87");
  EXPECT_EQ(l[10], "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2)+ψp1*qpk*Ap");
  EXPECT_EQ(l[11], "                 =4.40×(0.92×60×2+0.87×40×4)+0.83×5000×2.27= 10518 kN");
  EXPECT_EQ(l[12], "               R=Quk/2= 5259 kN");
  EXPECT_EQ(l[15], "");
}

TEST(HandDugPile, FourAndFiveLayersSplitTheirLines) {
  PileRun four = handDug({{"Combo8", "4层"}}, {"Command2"});
  // + 0.92·20·2 = 36.8: Σ = 369.2, Quk = 9420.5 + 1624.48 = 11044.98
  expectSheet(four.lines(), Join({kHandDugConditions,
                                  {
                                      "                砂,石土，厚4m，侧阻力qsk=40kPa",
                                      "                粘,粉土，厚3m，侧阻力qsk=30kPa",
                                      "                粘,粉土，厚2m，侧阻力qsk=20kPa",
                                      "计算：按《规范》5.3.6得：",
                                      "      ψs1=0.92、ψp1=0.83，u=π(d+2c)=3.14×(1.2+2×0.1)=4.40m。 ",
                                      "      ψs2=0.87、ψs3=0.92、ψs4=0.92",
                                      "            Ap= π(Do/2)\uE010=3.14×(1.7/2)\uE010=2.27m\uE010。 ",
                                      "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2+ψs3*qs3k*L3+ψs4*qs4k*L4)+ψp1*qpk*Ap",
                                      "                 =4.40×(0.92×60×2+0.87×40×4+0.92×30×3+0.92×20×2)+0.83×5000×2.27",
                                      "                 = 11044 kN",
                                      "               R=Quk/2= 5522 kN",
                                  },
                                  kHandDugBody}));
  PileRun five = handDug({{"Combo8", "5层"}, {"Combo6", "砂,石土"}}, {"Command2"});
  // + 0.87·10·1 = 8.7: Σ = 377.9, Quk = 9420.5 + 1662.76 = 11083.26
  const auto l = five.lines();
  EXPECT_EQ(l[7], "                砂,石土，厚1m，侧阻力qsk=10kPa");
  EXPECT_EQ(l[10], "      ψs2=0.87、ψs3=0.92、ψs4=0.92、ψs5=0.87");
  EXPECT_EQ(l[12], "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2+ψs3*qs3k*L3+ψs4*qs4k*L4");
  EXPECT_EQ(l[13], "                 +ψs5*qs5k*L5)+ψp1*qpk*Ap");
  EXPECT_EQ(l[14], "                 =4.40×(0.92×60×2+0.87×40×4+0.92×30×3+0.92×20×2 ");
  EXPECT_EQ(l[15], "                 +0.87×10×1)+0.83×5000×2.27=11083 kN");
  EXPECT_EQ(l[16], "               R=Quk/2= 5541 kN");
  EXPECT_EQ(l[19], "");
}

TEST(HandDugPile, LayerCountShowsRowsAndHiddenRowsDoNotCount) {
  PileRun r = handDug({}, {});
  const std::vector<std::vector<std::string>> rows = {{"Combo4", "Text18", "Text13", "Label10"},
                                                      {"Combo5", "Text19", "Text15", "Label11"},
                                                      {"Combo7", "Text20", "Text12", "Label12"},
                                                      {"Combo6", "Text14", "Text21", "Label13"}};
  auto shown = [&](int n) {
    for (size_t k = 0; k < rows.size(); ++k)
      for (const auto& c : rows[k]) EXPECT_EQ(r.form[c].visible, static_cast<int>(k) + 2 <= n) << c << " n=" << n;
  };
  shown(3);  // at start rows 4 and 5 are hidden
  for (int n : {1, 2, 3, 4, 5, 2}) {
    r.form.choose("Combo8", std::to_string(n) + "层");
    shown(n);
  }
  r.form.setText("Combo8", "6层");
  r.form.click("Combo8");
  shown(2);  // another text changes nothing
  // Values in hidden rows stay and do not count.
  r.form.choose("Combo8", "3层");
  r.form.setText("Text20", "999");
  r.form.setText("Text12", "999");
  r.form.click("Command2");
  EXPECT_EQ(r.form.text("Text27"), "5441");
  r.form.choose("Combo8", "4层");
  EXPECT_EQ(r.form.text("Text20"), "999");
}

TEST(HandDugPile, UnknownKindsGiveNoCoefficient) {
  // Row 2 "粉质粘土": ψs2 prints nothing and its layer counts 0:
  // Quk = 9420.5 + 4.40·(110.4 + 82.8) = 10270.58
  PileRun r = handDug({{"Combo4", "粉质粘土"}}, {"Command2"});
  auto l = r.lines();
  EXPECT_EQ(l[4], "                粉质粘土，厚4m，侧阻力qsk=40kPa");
  EXPECT_EQ(l[8], "      ψs2=、ψs3=0.92");
  EXPECT_EQ(l[11], "                 =4.40×(0.92×60×2+×40×4+0.92×30×3)+0.83×5000×2.27= 10270 kN");
  // Row 1 unknown: no ψs1 and no ψp1; Quk = 4.40·(139.2 + 82.8) = 976.8
  PileRun tip = handDug({{"Combo3", "岩"}}, {"Command2"});
  l = tip.lines();
  EXPECT_EQ(l[7], "      ψs1=、ψp1=，u=π(d+2c)=3.14×(1.2+2×0.1)=4.40m。 ");
  EXPECT_EQ(l[11], "                 =4.40×(×60×2+0.87×40×4+0.92×30×3)+×5000×2.27= 976 kN");
  EXPECT_EQ(tip.form.text("Text27"), "488");
}

TEST(HandDugPile, GradeAndUnlistedTexts) {
  const struct { const char* grade; const char* Q; } grades[] = {
      {"C25", "8068"}, {"C30", "9695"}, {"C35", "11322"}, {"C40", "12949"}, {"C45", "14305"}, {"C50", "0"}};
  // Q = Int(600·fc·1.13): 8068.2, 9695.4, 11322.6, 12949.8, 14305.8; another grade: fc = 0
  for (const auto& g : grades) {
    PileRun r = handDug({{"Combo9", g.grade}}, {"Command2"});
    EXPECT_EQ(r.form.text("Text28"), g.Q) << g.grade;
    EXPECT_EQ(r.lines()[2], std::string("                桩长L=18m;桩身混凝土强度等级为") + g.grade);
  }
  // A layer count that is no item computes nothing.
  PileRun none = handDug({}, {"Command2"});
  none.form.setText("Combo8", "三层");
  none.form.click("Command2");
  EXPECT_EQ(none.form.text("RichTextBox1"), "");
  EXPECT_EQ(none.form.text("Text27"), "");
  EXPECT_EQ(none.form.text("Text28"), "");
  EXPECT_TRUE(none.sink.messages.empty());
}

TEST(HandDugPile, SizeCoefficientsNeverRaiseTheCapacityOfSmallPiles) {
  // D = 600, Do = 700: (800/600)^(1/5) = 1.059 (1.06), ^(1/3) = 1.101 (1.10),
  // (800/700)^(1/4) = 1.034 (1.03) would raise the capacity to
  // 0.38·5000·1.03 + 2.51·(1.06·120 + 1.10·160 + 1.06·90) = 2957; capped at 1:
  // Quk = 0.38·5000 + 2.51·370 = 2828.7
  PileRun r = handDug({{"Text1", "600"}, {"Text2", "700"}}, {"Command2"});
  const auto l = r.lines();
  EXPECT_EQ(l[7], "      ψs1=1.00、ψp1=1.00，u=π(d+2c)=3.14×(.6+2×0.1)=2.51m。 ");
  EXPECT_EQ(l[8], "      ψs2=1.00、ψs3=1.00");
  EXPECT_EQ(l[11], "                 =2.51×(1.00×60×2+1.00×40×4+1.00×30×3)+1.00×5000×0.38= 2828 kN");
  EXPECT_EQ(r.form.text("Text27"), "1414");
  // At 800 mm the coefficients are 1 by the formula itself; just above they fall below 1.
  EXPECT_EQ(SideCoefficient(kClaySilt, 800), 1.0);
  EXPECT_EQ(SideCoefficient(kSandGravel, 799), 1.0);
  EXPECT_EQ(EndCoefficient(kClaySilt, 1), 1.0);
  EXPECT_EQ(EndCoefficient(kSandGravel, 1000), 0.93);  // 0.928
  EXPECT_EQ(SideCoefficient("砂土", 1000), std::nullopt);
  EXPECT_EQ(SideCoefficient(kClaySilt, 0), std::nullopt);
  EXPECT_EQ(SideCoefficient(kClaySilt, -5), std::nullopt);
}

TEST(HandDugPile, IntKeepsTheWholeKilonewtonsBelow) {
  // D = Do = 800: ψ = 1, Ap = 0.50 (0.503), side resistances 0: Quk = 0.5·qpk.
  const Texts base = {{"Text1", "800"}, {"Text2", "800"}, {"Text11", "0"}, {"Text13", "0"}, {"Text15", "0"}};
  const struct { const char* qpk; const char* R; const char* Quk; } cases[] = {
      {"12677", "3169", "6338"},  // 6338.5
      {"12679", "3169", "6339"},  // 6339.5 -> 6339, R = Int(3169.5)
  };
  for (const auto& c : cases) {
    Texts t = base;
    t.push_back({"Text16", c.qpk});
    PileRun r = handDug(t, {"Command2"});
    EXPECT_EQ(r.form.text("Text27"), c.R) << c.qpk;
    EXPECT_NE(r.lines()[11].find("= " + std::string(c.Quk) + " kN"), std::string::npos) << r.lines()[11];
  }
}

TEST(HandDugPile, ChartButtons) {
  PileRun r = handDug({}, {"Command3", "Command4", "Command3"});
  EXPECT_EQ(r.sink.charts, (std::vector<std::string>{"frmTip", "frmTip1", "frmTip"}));
  EXPECT_EQ(r.form.text("Text27"), "");  // the only action of these buttons
}

// ---------------------------------------------------------------------------------
// Drilled pile, Form28.

TEST(DrilledPile, DefaultsDetailingAndCapacityWholeSheet) {
  PileRun r = drilled();
  EXPECT_EQ(r.form.text("Text24"), "0.36");
  EXPECT_EQ(r.form.text("Text25"), "188");
  EXPECT_EQ(r.form.text("Text26"), "20.357520048");  // 18·π·0.36
  // u = 3.7699 -> 3.77, Ap = 1.13, ψp = (800/1200)^(1/4) = 0.904 -> 0.90;
  // Quk = 1.13·5000·0.90 + 3.77·332.4 = 5085 + 1253.148 = 6338.148 -> 6338; R = 3169
  EXPECT_EQ(r.form.text("Text2"), "3169");
  EXPECT_TRUE(r.sink.messages.empty());
  expectSheet(r.lines(),
              {
                  kS1,
                  "条件：桩身尺寸：桩身直径D=1200mm",
                  "                桩长L=18m;",
                  "      土层状况：粘,粉土，厚2m，侧阻力qsk=60kPa，端阻力qpk=5000kPa。",
                  "                砂,石土，厚4m，侧阻力qsk=40kPa",
                  "                粘,粉土，厚3m，侧阻力qsk=30kPa",
                  "计算：按《规范》5.3.6得：",
                  "      ψs1=0.92、ψp1=0.90，u=π(d+2c)=3.14×(1.2+2×00)=3.77m。 ",
                  "      ψs2=0.87、ψs3=0.92",
                  "            Ap= π(D/2)\uE010=3.14×(1.2/2)\uE010=1.13m\uE010。 ",
                  "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2+ψs3*qs3k*L3)+ψp1*qpk*Ap",
                  "                 =3.77×(0.92×60×2+0.87×40×4+0.92×30×3)+0.90×5000×1.13= 6338 kN",
                  "               R=Quk/2= 3169 kN",
              });
}

TEST(DrilledPile, LiningAndStratumAreNotReadAndOneLayerEndsTheSheet) {
  PileRun r = drilled({{"Text10", "300"}, {"Combo2", "微风化"}, {"Combo8", "1层"}, {"Combo3", "砂,石土"}});
  // ψs1 = ψp = (800/1200)^(1/3) = 0.87; Quk = 3.77·0.87·60·2 + 0.87·5000·1.13 = 393.588 + 4915.5
  expectSheet(r.lines(),
              {
                  kS1,
                  "条件：桩身尺寸：桩身直径D=1200mm",
                  "                桩长L=18m;",
                  "      土层状况：砂,石土，厚2m，侧阻力qsk=60kPa，端阻力qpk=5000kPa。",
                  "",
                  "",
                  "计算：按《规范》5.3.6得：",
                  "      ψs1=0.87、ψp1=0.87，u=π(d+2c)=3.14×(1.2+2×00)=3.77m。 ",
                  "      Ap= π(D/2)\uE010=3.14×(1.2/2)\uE010=1.13m\uE010。 ",
                  "      Quk= u*ψs1*qsik*L1+ψp1*qpk*Ap=3.77×0.87×60×2+0.87×5000×1.13",
                  "                 = 5309 kN",
                  "               R=Quk/2= 2654 kN",  // 2654.5 to the even neighbour
              });
  EXPECT_EQ(r.form.text("Text2"), "2654");
}

TEST(DrilledPile, HalvesGoToTheEvenNeighbour) {
  // D = 800: ψ = 1, Ap = 0.50; side resistances 0: Quk = 0.5·qpk.
  const Texts base = {{"Text1", "800"}, {"Text11", "0"}, {"Text13", "0"}, {"Text15", "0"}};
  const struct { const char* qpk; const char* Quk; const char* R; } cases[] = {
      {"12677", "6338", "3169"},  // 6338.5 -> 6338
      {"12679", "6340", "3170"},  // 6339.5 -> 6340
      {"12678", "6339", "3170"},  // R = 3169.5 -> 3170
  };
  for (const auto& c : cases) {
    Texts t = base;
    t.push_back({"Text16", c.qpk});
    PileRun r = drilled(t, {"Command2"});
    EXPECT_EQ(r.form.text("Text2"), c.R) << c.qpk;
    EXPECT_EQ(r.lines()[11], "                 =2.51×(1.00×0×2+1.00×0×4+1.00×0×3)+1.00×" + std::string(c.qpk) +
                                 "×0.50= " + c.Quk + " kN")
        << c.qpk;
  }
}

TEST(DrilledPile, LargePilesPrintBeyondSixteenBits) {
  // qpk = 200000: Quk = 1.13·200000·0.90 + 1253.148 = 204653.148; R = 102326.5 -> 102326
  PileRun r = drilled({{"Text16", "200000"}}, {"Command2"});
  EXPECT_EQ(r.form.text("Text2"), "102326");
  EXPECT_EQ(r.lines()[12], "               R=Quk/2= 102326 kN");
  PileRun big = handDug({{"Text16", "2000000"}}, {"Command2"});
  // 2.27·2000000·0.83 = 3768200 + 1462.56
  EXPECT_EQ(big.form.text("Text27"), "1884831");
}

TEST(DrilledPile, ChartButtons) {
  PileRun r = drilled({}, {"Command4", "Command3"});
  EXPECT_EQ(r.sink.charts, (std::vector<std::string>{"frmTip2", "frmTip"}));
}

// ---------------------------------------------------------------------------------
// Inputs that leave a quotient undefined or overflow: a message, never a crash or a
// "nan" on screen.

TEST(PileRefusals, UndefinedInputsEndInAMessage) {
  const struct {
    const char* window;
    Texts texts;
    const char* command;
    const char* message;
    std::vector<const char*> blank;
  } cases[] = {
      {"Form25", {{"Text1", "0"}}, "Command1", "桩身直径D不能为0，请重新输入/输入有误", {"Text3", "Text24", "Text25", "Text26"}},
      {"Form25", {{"Text22", "0"}}, "Command1", "纵筋根数不能为0，请重新输入/输入有误", {"Text24", "Text25", "Text8"}},
      {"Form25", {{"Text22", ""}}, "Command1", "纵筋根数不能为0，请重新输入/输入有误", {"Text25"}},
      {"Form25", {{"Text1", "0"}}, "Command2", "桩身直径D必须大于0，请重新输入/输入有误", {"RichTextBox1", "Text27", "Text28"}},
      {"Form25", {{"Text1", "-1200"}}, "Command2", "桩身直径D必须大于0，请重新输入/输入有误", {"RichTextBox1", "Text27"}},
      {"Form25", {{"Text2", "0"}}, "Command2", "桩扩大头直径Do必须大于0，请重新输入/输入有误", {"RichTextBox1", "Text27"}},
      {"Form25", {{"Text16", "1e308"}}, "Command2", "计算结果超出数值范围，请检查输入数据/输入有误", {"RichTextBox1", "Text27"}},
      {"Form25", {{"Text1", "1e300"}, {"Text23", "1e300"}}, "Command1", "计算结果超出数值范围，请检查输入数据/输入有误", {"Text24"}},
      {"Form25", {{"Text9", "1e308"}, {"Text1", "1e300"}}, "Command1", "计算结果超出数值范围，请检查输入数据/输入有误", {"Text26"}},
      {"Form28", {{"Text1", "0"}}, "Command1", "桩身直径D不能为0，请重新输入/输入有误", {"Text24", "Text25", "Text26"}},
      {"Form28", {{"Text22", "0"}}, "Command1", "纵筋根数不能为0，请重新输入/输入有误", {"Text25"}},
      {"Form28", {{"Text1", "0"}}, "Command2", "桩身直径D必须大于0，请重新输入/输入有误", {"RichTextBox1", "Text2"}},
      {"Form28", {{"Text1", "-1"}}, "Command2", "桩身直径D必须大于0，请重新输入/输入有误", {"RichTextBox1", "Text2"}},
      {"Form28", {{"Text11", "1e308"}, {"Text17", "1e308"}}, "Command2", "计算结果超出数值范围，请检查输入数据/输入有误", {"Text2"}},
  };
  for (const auto& c : cases) {
    PileRun r(c.window, {}, {"Command1", "Command2"});  // a good compute first
    for (const auto& [name, text] : c.texts) r.form.setText(name, text);
    r.form.click(c.command);
    EXPECT_EQ(r.messageTexts(), std::vector<std::string>{c.message}) << c.window << " " << c.texts[0].first;
    for (const char* f : c.blank) EXPECT_EQ(r.form.text(f), "") << c.window << " " << f;
    for (const auto& m : r.sink.messages) EXPECT_EQ(m.icon, MessageIcon::Error);
  }
}

TEST(PileRefusals, DefinedEdgeInputsCompute) {
  // Do = 0 with a tip kind that has no coefficient leaves no quotient: the capacity is
  // the shaft's alone. D = 0 with no kind in any row likewise.
  PileRun r = handDug({{"Text2", "0"}, {"Combo3", "岩"}}, {"Command2"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text27"), "488");
  // Negative diameters in the detailing are computed as typed (no quotient is undefined).
  PileRun neg = handDug({{"Text1", "-1200"}}, {"Command1"});
  EXPECT_TRUE(neg.sink.messages.empty());
  EXPECT_EQ(neg.form.text("Text25"), "-188");
}

}  // namespace
}  // namespace qinglan::foundations
