#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/window_run.h"
#include "calculators/basement/single_wall.h"
#include "core/catalogue.h"

namespace qinglan::basement {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct WallRun : testing::WindowRun {
  // Sets the texts, clicks the given controls (options) and then computes.
  explicit WallRun(const Texts& texts = {}, const std::vector<std::string>& clicks = {})
      : WindowRun("Form1", "Text20") {
    compute(texts, clicks);
  }
  std::vector<std::string> results() const { return texts({"Text14", "Text17", "Text18", "Text19", "Text21"}); }
};

const std::string kThin = "请加大墙厚/侧墙厚度不够";

// Lines 1-37 of the sheet for the default entries (water above the roof, C30, fy 300,
// k = 0.8 held in single precision, bars of 16 at 100), written from the slot list.
const std::vector<std::string> kDefaultSheet = {
    "                地 下 室 侧 壁 计 算 书",
    "  ",
    "条件：1、土质参数：容重γ=18kN/m\uE011，浮容重γ` = 11kN/m\uE011，静止土压力系数K=0.50，地下水位设防高度为4000mm；",
    "      2、地下室参数：覆土层厚h1=500mm，地下室侧墙计算跨度Lo=2500mm，临水面保护层为50mm；",
    "                     地面堆载q=20kN/m\uE010，侧壁厚度d=350mm，截面有效高度ho=300mm",
    "      3、材料参数：混凝土强度等级为C30，fc=14.3 N/mm\uE010，钢筋抗拉强度为fy=300N/mm\uE010；",
    "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]",
    "         堆载折算为土压力   q1=K×q=0.50×20=10.00kN/m\uE010",
    "         地下水位以上土压力 q2=K×γ×h1=0.50×18×0.50=4.50kN/m\uE010",
    "         地下水位以下土压力 q3=K×γ`×(h2 + h3)=0.50×11×(1.50+2.50)=22.00kN/m\uE010",
    "         水压力             q4=γw×(h2 + h3)=10×(1.50+2.50)=40.00kN/m\uE010",
    "      2、支座弯距计算，按单向板底端固定顶端简支计算，查静力计算手册",
    "          m1=q1×Lo\uE010/8=10.00×2.5\uE010/8=7.81kN.m",
    "          m2=q2×Lo\uE010/15=4.50×2.5\uE010/15=1.88kN.m",
    "          m3=q3×Lo\uE010/15=22.00×2.5\uE010/15=9.17kN.m",
    "          m4=q4×Lo\uE010/15=40.00×2.5\uE010/15=16.67kN.m",
    "      3、强度计算:土压力及水压力均按恒载考虑,[《全国民用建筑工程设计技术措施》2.6.2],按支座调幅计算",
    "          m=0.80×1.35×(m1+m2+m3+m4)=38.36kN.m",
    "         ξb=0.8÷[1+300÷(20000×0.0033)]=0.5500     《砼》规公式7.1.4",
    "          x=ho-√(ho\uE010-2×m/α1/fc/b)=300-√(300-2×38.36×1000000/1/14.3/1000)   《砼》规公式7.2.1-1",
    "           =9.08mm<ξb×ho=165.00mm",
    "         As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ",
    "           =1×14.3×1000×9.08/300=433mm\uE010",
    "      4、裂缝计算：",
    "         弯距标准组合Mk=k×(m1+m2+m3+m4)=0.80×(7.81+1.88+9.17+16.67)=28.42kN.m",
    "         实配钢筋为：\uE00116@100钢筋面积As=2,011mm\uE010",
    "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0",
    "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000",
    "         对矩形截面的受弯构件：Ate=0.5×b×h=0.5×1000×350=175000mm\uE010",
    "         ρte=As/Ate=2,011/175000=0.0115",
    "        ",
    "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)",
    "                                   =28×1000000/(0.87×300×2,011)=54 N/mm\uE010",
    "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk",
    "                                   =1.1-0.65×2.01/0.01/54/=0.2000",
    "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es",
    "                                   =2.1×0.2000×54×(1.9×50+0.08×16/0.01)/200000=0.0235mm",
};

// Lines 38-50 added by the air-defence check with the default entries: fcr = 21.45,
// fyr = 1.35 x 300 = 405, Mr = 55 x 2.5^2 / 8 = 42.97, Mt = 71.39, xr = 9.01, Asr = 477.
const std::vector<std::string> kAirDefenceSection = {
    "      5、人防计算：",
    "         本工程为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=55kN/m\uE010",
    "         材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
    "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度",
    "         人防弯距Mr=qe×L\uE010/8=55×2.5\uE010/8=42.97kN.m",
    "         标准弯距组合：(《人防规》50038-94表4.3.14)",
    "         M=42.97+28.42=71.39kN.m",
    "         受压区高度x=ho-√(ho\uE010-2*M/α1/fcr/b)",
    "                    =300-√( 300\uE010- 2×71.39×1000000/1.0/21.45/1000)=9.01mm<ξb×ho=165.00mm",
    "         受拉钢筋 Asr=α1×fcr×b×x/fyr",
    "                     =1×21.45×1000×9.01/405=477mm\uE010",
    "                     < 按裂缝配筋面积=2,011mm\uE010",
    "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。",
};

void expectSheet(const std::vector<std::string>& lines, const std::vector<std::string>& golden) {
  ASSERT_EQ(lines.size(), 76u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

TEST(SingleWall, DefaultsGiveTheResultsAndTheWholeSheet) {
  WallRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), (std::vector<std::string>{"432.7995", "2010.6176", "0.67", "0.0235", "满足要求"}));
  EXPECT_EQ(r.form["Text21"].fg, (Color{20, 0, 0}));
  EXPECT_FALSE(r.form["Picture2"].visible);
  EXPECT_TRUE(r.form["Picture3"].visible);
  EXPECT_FALSE(r.form["Picture1"].visible);
  expectSheet(r.lines(), kDefaultSheet);
}

TEST(SingleWall, AirDefenceAddsItsSectionToTheSheet) {
  WallRun r({}, {"Option2"});
  EXPECT_TRUE(r.sink.messages.empty());
  // no result field changes with the air-defence check
  EXPECT_EQ(r.results(), (std::vector<std::string>{"432.7995", "2010.6176", "0.67", "0.0235", "满足要求"}));
  std::vector<std::string> golden = kDefaultSheet;
  golden.insert(golden.end(), kAirDefenceSection.begin(), kAirDefenceSection.end());
  expectSheet(r.lines(), golden);
  // back to "非人防": the section goes
  r.compute({}, {"Option1"});
  expectSheet(r.lines(), kDefaultSheet);
}

TEST(SingleWall, WaterBelowTheRoof) {
  WallRun r({}, {"Option3"});
  EXPECT_TRUE(r.sink.messages.empty());
  // Lo = 4000; q2 = 18, q3 = 13.75, q4 = 25; M = 86.98; x = 21.01; As = 1001.47; Mk = 64.43;
  // sigma = 123, psi = 0.1738 taken as 0.2 (clause 8.1.2), omega = 0.0532
  EXPECT_EQ(r.results(), (std::vector<std::string>{"1,001.4678", "2010.6176", "0.67", "0.0532", "满足要求"}));
  EXPECT_EQ(r.form["Text21"].fg, (Color{20, 0, 0}));
  EXPECT_TRUE(r.form["Picture1"].visible);
  EXPECT_FALSE(r.form["Picture3"].visible);
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 76u);
  EXPECT_EQ(l[2], "条件：1、土质参数：容重γ=18kN/m\uE011，浮容重γ` = 11kN/m\uE011，静止土压力系数K=0.50，地下水位设防高度为=2500mm；");
  EXPECT_EQ(l[3], "      2、地下室参数：覆土层厚h1=500mm，地下室侧墙计算跨度Lo=4000mm，临水面保护层为50mm；");
  EXPECT_EQ(l[8], "         地下水位以上土压力 q2=K×γ×(h1+h2)=0.50×18×(0.50+1.50)=18.00kN/m\uE010");
  EXPECT_EQ(l[9], "         地下水位以下土压力 q3=K×γ`×h3=0.50×11×2.5=13.75kN/m\uE010");
  EXPECT_EQ(l[10], "         水压力             q4=γw×h3=10×2.5=25.00kN/m\uE010");
  EXPECT_EQ(l[12], "          m1=q1×Lo\uE010/8=10.00×4\uE010/8=20.00kN.m");
  EXPECT_EQ(l[17], "          m=0.80×1.35×(m1+m2+m3+m4)=86.98kN.m");
  EXPECT_EQ(l[20], "           =21.01mm<ξb×ho=165.00mm");
  EXPECT_EQ(l[22], "           =1×14.3×1000×21.01/300=1,001mm\uE010");
  EXPECT_EQ(l[24], "         弯距标准组合Mk=k×(m1+m2+m3+m4)=0.80×(20.00+19.20+14.67+26.67)=64.43kN.m");
  EXPECT_EQ(l[32], "                                   =64×1000000/(0.87×300×2,011)=123 N/mm\uE010");
  EXPECT_EQ(l[34], "                                   =1.1-0.65×2.01/0.01/123/=0.2000");
  EXPECT_EQ(l[36], "                                   =2.1×0.2000×123×(1.9×50+0.08×16/0.01)/200000=0.0532mm");
}

TEST(SingleWall, RedistributionAboveOneWarnsAndGoesOn) {
  WallRun r(Texts{{"Text22", "1.2"}});
  EXPECT_EQ(r.messages(), (std::vector<std::string>{"弯矩调幅系数输入不对,结果不对/请输入0~1之间的数字"}));
  EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
  // M = 1.2 x 1.35 x 35.52 = 57.54, x = 13.73, As = 654.35, Mk = 42.63, sigma = 81,
  // psi = -0.30 taken as 0.2, omega = 2.1 x 0.2 x 81.23 x 206.41 / 2e5 = 0.0352
  EXPECT_EQ(r.results(), (std::vector<std::string>{"654.3460", "2010.6176", "0.67", "0.0352", "满足要求"}));
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 76u);
  EXPECT_EQ(l[17], "          m=1.20×1.35×(m1+m2+m3+m4)=57.54kN.m");
  EXPECT_EQ(l[20], "           =13.73mm<ξb×ho=165.00mm");
  EXPECT_EQ(l[24], "         弯距标准组合Mk=k×(m1+m2+m3+m4)=1.20×(7.81+1.88+9.17+16.67)=42.63kN.m");
  EXPECT_EQ(l[32], "                                   =43×1000000/(0.87×300×2,011)=81 N/mm\uE010");
  // k = 1 exactly is no warning
  r.compute({{"Text22", "1"}});
  EXPECT_TRUE(r.sink.messages.empty());
}

TEST(SingleWall, ElevationsNotDescendingStopWithAnEmptySheet) {
  WallRun r;
  const auto before = r.results();
  // H3 above H2, then H2 above H1, then H4 above H3
  for (const Texts& t : {Texts{{"Text6", "0"}}, Texts{{"Text6", "-2.00"}, {"Text5", "0.5"}},
                         Texts{{"Text5", "-0.50"}, {"Text7", "-1"}}}) {
    r.compute(t);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{"计算结果错误！！！请正确输入标高,/标高输入数据有误"}));
    EXPECT_EQ(r.form.text("Text20"), "");
    EXPECT_EQ(r.results(), before);  // the result fields keep the last compute's texts
  }
  // equal elevations are no error: h2 = 0
  r.compute({{"Text7", "-4.50"}, {"Text6", "-0.50"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.lines().size(), 76u);
}

TEST(SingleWall, ThinWallWarnsAndCoversTheSheet) {
  WallRun r(Texts{{"Text8", "120"}}, {"Option3"});
  EXPECT_EQ(r.messages(), (std::vector<std::string>{kThin}));
  EXPECT_TRUE(r.form["Picture2"].visible);
  // x = 0, As = 0; the crack check still runs: h0 = 70, rho_te = 0.0335, sigma = 526,
  // psi = 1.0259 taken as 1.0 (clause 8.1.2), omega = 0.7359
  EXPECT_EQ(r.results(), (std::vector<std::string>{"0.0000", "2010.6176", "2.87", "0.7359", "不满足要求"}));
  EXPECT_EQ(r.form["Text21"].fg, (Color{211, 0, 0}));
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 76u);
  EXPECT_EQ(l[20], "           =0.00mm<ξb×ho=38.50mm");
  EXPECT_EQ(l[22], "           =1×14.3×1000×0.00/300=0mm\uE010");
  EXPECT_EQ(l[29], "         ρte=As/Ate=2,011/60000=0.0335");
  EXPECT_EQ(l[34], "                                   =1.1-0.65×2.01/0.03/526/=1.0000");
  // a water-level option click takes the panel away, as does a later compute that succeeds
  r.form.click("Option3");
  EXPECT_FALSE(r.form["Picture2"].visible);
  r.compute({});
  EXPECT_TRUE(r.form["Picture2"].visible);
  r.compute({{"Text8", "350"}});
  EXPECT_FALSE(r.form["Picture2"].visible);
  EXPECT_TRUE(r.sink.messages.empty());
}

TEST(SingleWall, CompressionZoneBeyondTheBalancedDepthPrintsTheTrueRelation) {
  // d = 170 (h0 = 120), water below the roof: x = 72.72 > 0.55 x 120 = 66.00; with the
  // air-defence check xr = 82.73, also beyond.
  WallRun r({{"Text8", "170"}}, {"Option3", "Option2"});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 76u);
  EXPECT_EQ(l[20], "           =72.72mm>ξb×ho=66.00mm");
  EXPECT_EQ(l[45], "                    =120-√( 120\uE010- 2×174.43×1000000/1.0/21.45/1000)=82.73mm>ξb×ho=66.00mm");
  EXPECT_EQ(l[47], "                     =1×21.45×1000×82.73/405=4,382mm\uE010");
}

TEST(SingleWall, AirDefenceSteelAboveTheProvidedSteelGoverns) {
  // bars of 8 at 200: As,prov = 251 < Asr = 477
  WallRun r({{"Text15", "8"}, {"Text16", "200"}}, {"Option2"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), (std::vector<std::string>{"432.7995", "251.3272", "0.08", "0.5774", "不满足要求"}));
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 76u);
  EXPECT_EQ(l[25], "         实配钢筋为：\uE0018@200钢筋面积As=251mm\uE010");
  EXPECT_EQ(l[29], "         ρte=As/Ate=251/175000=0.0014");
  EXPECT_EQ(l[30], "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01");
  EXPECT_EQ(l[47], "                     =1×21.45×1000×9.01/405=477mm\uE010");
  EXPECT_EQ(l[48], "                     > 按裂缝配筋面积=251mm\uE010");
  EXPECT_EQ(l[49], "         人防计算配筋面积大于裂缝计算配筋面积，按人防计算配筋。");
}

TEST(SingleWall, HrbFourHundredTakesTheBlastFactorOnePointTwo) {
  WallRun r({{"Text12", "360"}}, {"Option2"});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 76u);
  // 1.2 in single precision widened: 1.2000000476837158 x 360 = 432.0000171661377
  EXPECT_EQ(l[39], "         材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.2×360=432N/mm\uE010");
  // eps_cu = 0.0033 up to C50 (clause 7.1.2): xi_b = 0.8 / (1 + 360 / (200000 x 0.0033)) = 0.5176
  EXPECT_EQ(l[18], "         ξb=0.8÷[1+360÷(20000×0.0033)]=0.5176     《砼》规公式7.1.4");
}

TEST(SingleWall, AboveCFiftyTheUltimateStrainFallsWithTheGrade) {
  // C55: eps_cu = 0.0033 - 5 x 0.00001 = 0.00325, beta1 = 0.79:
  // xi_b = 0.79 / (1 + 300 / (200000 x 0.00325)) = 0.5405
  WallRun r(Texts{{"Text11", "55"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 76u);
  EXPECT_EQ(l[18], "         ξb=0.8÷{1+300÷[20000×(0.0033-<55-50>×0.00001)]}=0.5405     《砼》规公式7.1.4");
}

TEST(SingleWall, InputsThatCannotBeComputedAreRefusedBeforeTheSheet) {
  const struct {
    Texts texts;
    std::vector<std::string> clicks;
    std::string message;
  } cases[] = {
      {{{"Text11", ""}}, {}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text11", "3.0.0"}}, {}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text11", "32"}}, {}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text11", "15"}}, {}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text11", "85"}}, {}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {{{"Text8", "50"}}, {}, "侧壁厚度d必须大于50mm，请加大墙厚/侧墙厚度不够"},
      {{{"Text8", ""}}, {}, "侧壁厚度d必须大于50mm，请加大墙厚/侧墙厚度不够"},
      {{{"Text12", "0"}}, {}, "请正确输入钢筋强度fy/钢筋强度输入有误"},
      {{{"Text15", "0"}}, {}, "请正确输入实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text15", ""}}, {}, "请正确输入实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text16", ""}}, {}, "请正确输入实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text15", "1e-300"}}, {}, "请正确输入实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text16", "1e300"}}, {}, "计算结果超出数值范围，请检查输入数据/输入数据有误"},
      {{{"Text12", "400"}}, {"Option2"}, "人防计算时钢筋强度fy只能为300或360/钢筋强度输入有误"},
      {{{"Text10", "1e308"}}, {}, "计算结果超出数值范围，请检查输入数据/输入数据有误"},
      {{{"Text4", "1e308"}}, {}, "计算结果超出数值范围，请检查输入数据/输入数据有误"},
      {{{"Text13", "1e308"}}, {"Option2"}, "计算结果超出数值范围，请检查输入数据/输入数据有误"},
      // the moment blows up in single precision: the k > 1 warning comes first
      {{{"Text22", "1e39"}}, {}, "弯矩调幅系数超出数值范围，请重新输入/请输入0~1之间的数字"},
      // the blast moment leaves no compression zone: Dr < 0
      {{{"Text13", "2000"}}, {"Option2"}, "人防计算时侧墙厚度不够，请加大墙厚/侧墙厚度不够"},
  };
  for (const auto& c : cases) {
    WallRun r;
    const auto before = r.results();
    r.compute(c.texts, c.clicks);
    ASSERT_FALSE(r.sink.messages.empty()) << c.message;
    EXPECT_EQ(r.messages().back(), c.message);
    for (const auto& m : r.sink.messages) EXPECT_EQ(m.icon, MessageIcon::Error);
    EXPECT_EQ(r.form.text("Text20"), "") << c.message;
    EXPECT_EQ(r.results(), before) << c.message;
  }
}

TEST(SingleWall, ThinWallUnderBlastLoadWarnsThenRefuses) {
  WallRun r;
  r.compute({{"Text8", "120"}}, {"Option3", "Option2"});
  EXPECT_EQ(r.messages(), (std::vector<std::string>{kThin, "人防计算时侧墙厚度不够，请加大墙厚/侧墙厚度不够"}));
  EXPECT_EQ(r.form.text("Text20"), "");
  EXPECT_TRUE(r.form["Picture2"].visible);
}

TEST(SingleWall, NoShownTextHoldsAnOverflow) {
  // Large finite entries that compute: nothing shows "nan", "inf" or the overflow mark.
  for (const Texts& t : {Texts{{"Text10", "1e150"}}, Texts{{"Text1", "1e200"}, {"Text3", "1e100"}},
                         Texts{{"Text15", "1e-150"}}, Texts{{"Text16", "1e300"}}, Texts{{"Text22", "0"}}}) {
    WallRun r(t);
    for (int i = 0; i < r.form.size(); ++i) {
      const std::string& s = r.form.at(i).text;
      for (const char* bad : {"nan", "inf", "溢出"}) EXPECT_EQ(s.find(bad), std::string::npos) << t[0].first;
    }
  }
}

TEST(SingleWall, OptionsSwitchDiagramsAndTheBlastLoadField) {
  RecordingSink sink;
  Form f(FindForm("Form1"), &sink);
  // at start: water above the roof, its diagram shown; no air defence, qe disabled
  EXPECT_TRUE(f.checked("Option4"));
  EXPECT_TRUE(f.checked("Option1"));
  EXPECT_TRUE(f["Picture3"].visible);
  EXPECT_FALSE(f["Picture1"].visible);
  EXPECT_FALSE(f["Picture2"].visible);
  for (const char* n : {"Text13", "Label13", "Label13Unit"}) EXPECT_FALSE(f[n].enabled) << n;

  f.click("Option2");
  EXPECT_FALSE(f.checked("Option1"));
  EXPECT_TRUE(f.checked("Option4"));  // the two option groups are separate
  for (const char* n : {"Text13", "Label13", "Label13Unit"}) EXPECT_TRUE(f[n].enabled) << n;
  f.click("Option1");
  for (const char* n : {"Text13", "Label13", "Label13Unit"}) EXPECT_FALSE(f[n].enabled) << n;

  f.setVisible("Picture2", true);
  f.click("Option3");
  EXPECT_TRUE(f.checked("Option3"));
  EXPECT_FALSE(f.checked("Option4"));
  EXPECT_TRUE(f.checked("Option1"));
  EXPECT_TRUE(f["Picture1"].visible);
  EXPECT_FALSE(f["Picture3"].visible);
  EXPECT_FALSE(f["Picture2"].visible);
  f.setVisible("Picture2", true);
  f.click("Option4");
  EXPECT_FALSE(f["Picture1"].visible);
  EXPECT_TRUE(f["Picture3"].visible);
  EXPECT_FALSE(f["Picture2"].visible);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(SingleWall, DeclaredFieldsDefaultsAndFilters) {
  const FormDef& def = FindForm("Form1");
  EXPECT_EQ(def.caption, "单层地下室侧墙计算");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计算");
  const struct {
    const char* name;
    const char* text;
    FilterClass filter;
  } fields[] = {
      {"Text1", "18", FilterClass::Decimal},        {"Text2", "11", FilterClass::Decimal},
      {"Text3", "0.5", FilterClass::Decimal},       {"Text4", "0.00", FilterClass::SignedDecimal},
      {"Text5", "-0.50", FilterClass::SignedDecimal}, {"Text6", "-2.00", FilterClass::SignedDecimal},
      {"Text7", "-4.50", FilterClass::SignedDecimal}, {"Text8", "350", FilterClass::Decimal},
      {"Text9", "50", FilterClass::Decimal},        {"Text10", "20", FilterClass::Decimal},
      {"Text11", "30", FilterClass::Decimal},       {"Text12", "300", FilterClass::Decimal},
      {"Text22", "0.8", FilterClass::Decimal},      {"Text13", "55", FilterClass::Decimal},
      {"Text15", "16", FilterClass::Decimal},       {"Text16", "100", FilterClass::Decimal},
      {"Text14", "", FilterClass::Decimal},         {"Text17", "", FilterClass::Plain},
  };
  for (const auto& c : fields) {
    const ControlDef& d = def.control(c.name);
    EXPECT_EQ(d.kind, ControlKind::Entry) << c.name;
    EXPECT_EQ(d.text, c.text) << c.name;
    EXPECT_EQ(d.filter, c.filter) << c.name;
  }
  for (const char* n : {"Text14", "Text17", "Text18", "Text19", "Text21"}) {
    EXPECT_TRUE(def.control(n).result) << n;
    EXPECT_EQ(def.control(n).bg, (Color{192, 255, 192})) << n;
  }
  EXPECT_FALSE(def.control("Text17").enabled);
  EXPECT_TRUE(def.control("Text17").readOnly);
  EXPECT_EQ(def.control("Text20").kind, ControlKind::Sheet);
  EXPECT_EQ(def.control("Text20").scroll, Scroll::Both);
  EXPECT_EQ(def.control("Frame1").text, "单层地下室计算");
  for (const char* n : {"Frame2", "Frame3", "Frame4"}) EXPECT_EQ(def.control(n).fg, (Color{0, 0, 255})) << n;
  EXPECT_NE(def.control("Picture1").drawing, nullptr);
  EXPECT_NE(def.control("Picture3").drawing, nullptr);
  EXPECT_EQ(def.control("Picture2").drawing, nullptr);  // the blank panel
  // typing into an elevation keeps the minus sign; a decimal field drops it
  Form f(def);
  f.setText("Text5", "");
  f.type("Text5", "-0.5a");
  EXPECT_EQ(f.text("Text5"), "-0.5");
  f.setText("Text8", "");
  f.type("Text8", "-300");
  EXPECT_EQ(f.text("Text8"), "300");
}

// The diagrams carry the labels a reader looks for.
TEST(SingleWall, DiagramsNameElevationsDepthsAndLoads) {
  const FormDef& def = FindForm("Form1");
  for (const char* pic : {"Picture1", "Picture3"}) {
    std::vector<std::string> labels;
    for (const auto& op : def.control(pic).drawing->ops)
      if (!op.text.empty()) labels.push_back(op.text);
    for (const char* want : {"H1", "H2", "H3", "H4", "h1", "h2", "h3", "d", "q", "q1", "q2", "q3", "q4"}) {
      bool found = false;
      for (const auto& l : labels) found = found || l == want;
      EXPECT_TRUE(found) << pic << " lacks " << want;
    }
  }
}

}  // namespace
}  // namespace qinglan::basement
