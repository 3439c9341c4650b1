#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/basement/two_storey_wall.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::basement {
namespace {

using Texts = testing::EntryTexts;

struct TwoStoreyRun : testing::WindowRun {
  // Sets the texts (an item of the water-level list chosen), clicks the given controls
  // (options) and then computes.
  explicit TwoStoreyRun(const Texts& texts = {}, const std::vector<std::string>& clicks = {})
      : WindowRun("Form2", "Text33") {
    compute(texts, clicks);
  }
  // As1, As2, provided 1, ratio 1, provided 2, ratio 2, crack widths and verdicts of both storeys.
  std::vector<std::string> results() const {
    return texts({"Text12", "Text24", "Text18", "Text19", "Text22", "Text23", "Text28", "Text29", "Text34", "Text30"});
  }
  std::vector<std::string> blastResults() const { return texts({"Text37", "Text38"}); }
};

const Color kRed{211, 0, 0};

// The default entries: water in the first storey, C30, fy 300, k = 0.8 in single
// precision, bars of 14 at 120 and 16 at 120. Numbers worked by hand:
//   h1 = 0.5, L1 = h2 + h3 = 3.5, L2 = h4 = 3.5 m; q1 = 5, q2 = 9, q3 = 35.75, q4 = 65,
//   qC = 9.5, qB = 60.5, qA = 114.75; Mbc = 75.866, Mba = 83.377, Mab = 128.235;
//   i1 = 1020.83, i2 = 1523.81, mu1 = 0.4012, mu2 = 0.5988; U = 7.511; MB = 78.879,
//   MA = 130.483; mb = 63.103, ma = 104.387; xi_b = 0.8 / (1 + 300 / (200000 x 0.0033))
//   = 0.55; x1 = 15.09, x2 = 21.52; As1 = 719, As2 = 1026; Mk1 = 58.43, Mk2 = 96.65;
//   As,prov = 1282.8 and 1675.5 (single); rho_te 0.0073 and 0.0084, both raised to 0.01;
//   sigma 175 and 189; psi 0.3513 and 0.4104; omega 0.133 and 0.182.
const std::vector<std::string> kDefaultSheet = {
    "                地 下 室 侧 壁 计 算 书",
    "  ",
    "条件：1、土质参数：容重γ=18kN/mm\uE011，浮容重γ` = 11kN/mm\uE011，静止土压力系数Ko=0.50，设防水位标高H3=-1.000mm；(在负一层)",
    "      2、地下室参数：覆土层厚h1=0.50mm，地下一层层高L1=3.50mm，地下二层层高L2=3.50mm；",
    "                     地面堆载p=10kN/m\uE010，侧壁厚度：地下一层d1=350mm；地下二层d2=400mm；",
    "                     临水面保护层为50mm；",
    "      3、材料参数：混凝土强度等级为C30，fc=14.3 N/mm\uE010，钢筋抗拉强度为fy=300N/mm\uE010；",
    "",
    "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]",
    "         堆载折算为土压力   q1=Ko×p=0.50×10=5.00kN/m\uE010",
    "         地下水位以上土压力 q2=Ko×γ×(h1+h2)=0.50×18×1=9.00kN/m\uE010",
    "         地下水位以下土压力 q3=Ko×γ`×(h3 + h4)=0.50×11×6.5=35.75kN/m\uE010",
    "         水压力             q4=γw×(h3 + h4)=10×6.5=65.00kN/m\uE010",
    "         qC=q1+Ko×γ×h1=9.50kN/m\uE010",
    "         qB=q1+q2+ko×γ`×h3+γw×h3=60.50kN/m\uE010",
    "         qA=q1+q2+q3+q4=114.75kN/m\uE010",
    "",
    "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，",
    "         顶点按铰支座，其余按固支座，按静力计算手册计算",
    "         Mcb=0；        ",
    "         Mbc=1.35×(7×qC+8×qB)×L1\uE010/120=75.87 kN.m ",
    "         Mba=1.35×qB×L2\uE010/12=83.38 kN.m ",
    "         Mab=1.35×(qA-qB)×L2\uE010/20+Mba=128.23 kN.m ",
    "         弯距分配：",
    "                       C点：              B点：                     A点：",
    "         截面：              1000×350                 1000×400",
    "         线刚度i=I/L：       1,020.83   \uE042             1,523.81",
    "         分配系数μ：                 0.40；0.60；                  0",
    "         固端弯距：                 -75.87；+83.38；               -128.23",
    "         开始分配：                  -3.01；-4.50                   0",
    "                                         0；0                      -2.25",
    "         支座弯距：              ∑=-78.88；∑=78.88            ∑=-130.48",
    "      3、强度计算：",
    "         支座调幅后mb=0.80×78.88=63.10 kN.m；ma=0.80×130.48=104.39 kN.m",
    "         根据规范公式7.1.4：   ξb=β÷[1+300÷(20000×0.0033)]=0.5500",
    "         根据规范公式7.2.1-1：受压区高度x=ho-√(ho\uE010-2*M/α1/fc/b)",
    "         x1=300-√( 300\uE010- 2×63×1000000/1.0/14.3/1000)=15.09mm<ξb×ho=165.00mm",
    "         x2=350-√( 350\uE010- 2×104×1000000/1.0/14.3/1000)=21.52mm<ξb×ho=192.50mm",
    "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy",
    "         As1=1 ×14.3×1000×15.09/300=719mm\uE010",
    "         As2=1×14.3×1000×21.52/300=1,026mm\uE010",
    "      4、裂缝计算：",
    "         弯距标准值：Mk1=79/1.35=58kN.m ； Mk2=130/1.35=97kN.m",
    "         实配钢筋为：负一层\uE00114@120钢筋面积As1=1,283mm\uE010",
    "         实配钢筋为：负一层\uE00116@120钢筋面积As1=1,676mm\uE010",
    "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0",
    "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000",
    "         对矩形截面的受弯构件：Ate=0.5×b×h",
    "                     负一层： Ate1=0.5×1000×350=175000mm\uE010",
    "                     负二层： Ate2=0.5×1000×400=200000mm\uE010",
    "                     负一层： ρte1=As1/Ate1=1,283/175000=0.0073",
    "                     负二层： ρte2=As2/Ate2=1,676/200000=0.0084",
    "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01",
    "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)",
    "                     负一层： σsk1=58×1000000/(0.87×300×1,283)=175N/mm\uE010",
    "                     负二层： σsk2=97×1000000/(0.87×350×1,676)=189N/mm\uE010",
    "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk",
    "                     负一层：   ψ1=1.1-0.65×2.01/0.01/175/=0.3513",
    "                     负二层：   ψ2=1.1-0.65×2.01/0.01/189/=0.4104",
    "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es",
    "                     负一层：ωmax1=2.1×0.3513×175×(1.9×50+0.08×14/0.01)/200000=0.13mm",
    "                     负二层：ωmax2=2.1×0.4104×189×(1.9×50+0.08×16/0.01)/200000=0.18mm",
};

// Lines 63-74 with "人防地下室", storey 2, qe = 30: fcr = 21.45, fyr = 1.35 x 300 = 405,
// Mr = 30 x 3.5^2 / 12 = 30.625, Mr1 = 58.43 + 30.63 = 89.05, Mr2 = 96.65 + 30.625 =
// 127.28, xr = 17.39 (alpha1 = 1), Asr = 920.78 below the 1676 provided in storey 2.
const std::vector<std::string> kStoreyTwoBlast = {
    "      5、人防计算：",
    "         本工程负2层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=30kN/m\uE010",
    "         材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
    "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度",
    "         人防弯距Mr=qe×L\uE010/12=30×3.50\uE010/12=30.63kN.m",
    "         标准弯距组合：顶端弯距Mr1=58.43+30.63=89.05kN.m",
    "                       底端弯距Mr2=96.65+30.625=127.28kN.m",
    "         受压区高度x=ho-√(ho\uE010-2*M/α1/fcr/b)",
    "                    =350-√( 350\uE010- 2×127.28×1000000/1/21.45/1000)=17.39mm<ξb×ho=192.50mm",
    "         受拉钢筋 Asr=α1×fcr×b×x/fyr",
    "                     =1×21.45×1000×17.39/405=921mm\uE010",
    "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。",
};

// The 96-line sheet: the golden lines, then empty slots.
void expectSheet(const std::vector<std::string>& lines, const std::vector<std::string>& golden) {
  testing::ExpectSheet(lines, 96, golden);
}

const std::vector<std::string> kDefaultResults = {"719.232864965088", "1025.68863540678", "1282.81591666667", "0.43",
                                                  "1675.515", "0.48", "0.13", "满足要求", "0.18", "满足要求"};

TEST(TwoStoreyWall, DefaultsGiveTheResultsAndTheWholeSheet) {
  TwoStoreyRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), kDefaultResults);
  EXPECT_EQ(r.form["Text29"].fg, kBlack);
  EXPECT_EQ(r.form["Text30"].fg, kBlack);
  EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"", ""}));  // only an air-defence compute fills them
  EXPECT_FALSE(r.form["Picture2"].visible);
  expectSheet(r.lines(), kDefaultSheet);
}

TEST(TwoStoreyWall, AirDefenceInTheSecondStoreyAddsItsSection) {
  TwoStoreyRun r({}, {"Option1"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.results(), kDefaultResults);
  EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"921", "0.26"}));
  std::vector<std::string> golden = kDefaultSheet;
  golden.insert(golden.end(), kStoreyTwoBlast.begin(), kStoreyTwoBlast.end());
  expectSheet(r.lines(), golden);
  // back to "非人防地下室": the section goes
  r.compute({}, {"Option2"});
  expectSheet(r.lines(), kDefaultSheet);
}

TEST(TwoStoreyWall, AirDefenceInTheFirstStorey) {
  // Mr = 30 x 3.5^2 / 8 = 45.94, Mr2 = 58.43 + 45.94 = 104.37, xr = 16.68 with h0 = 300,
  // Asr = 883.55 below the 1283 provided in storey 1, ratio 883.55 x 0.1 / 300 = 0.29.
  TwoStoreyRun r({{"Text35", "1"}}, {"Option1"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"884", "0.29"}));
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  const std::vector<std::string> golden = {
      "      5、人防计算：",
      "         本工程负1层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=30kN/m\uE010",
      "         材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
      "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度",
      "         人防弯距Mr=qe×L\uE010/8=30×3.50\uE010/8=45.94kN.m",
      "         标准弯距组合：顶端弯距Mr1=0",
      "                       底端弯距Mr2=58.43+45.94=104.37kN.m",
      "         受压区高度x=ho-√(ho\uE010-2*M/α1/fcr/b)",
      "                    =300-√( 300\uE010- 2×104.37×1000000/1/21.45/1000)=16.68mm<ξb×ho=165.00mm",
      "         受拉钢筋 Asr=α1×fcr×b×x/fyr",
      "                     =1×21.45×1000×16.68/405=884mm\uE010",
      "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。",
  };
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(l[62 + i], golden[i]) << "line " << 63 + i;
  for (size_t i = 74; i < 96; ++i) EXPECT_EQ(l[i], "") << "line " << i + 1;
}

TEST(TwoStoreyWall, WaterInTheSecondStorey) {
  TwoStoreyRun r(Texts{{"Combo1", "在地下二层"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_FALSE(r.form["OLE1"].visible);
  EXPECT_TRUE(r.form["OLE2"].visible);
  // L1 = 0.5, L2 = 6.5; MB = 59.74, MA = 301.66; x1 = 11.36, x2 = 52.09; As1 = 541.28,
  // As2 = 2483.16; storey 1: sigma = 132, psi = 0.1115 taken as 0.2 (8.1.2), omega = 0.057;
  // storey 2: sigma = 438, psi = 0.8017, omega = 0.822 beyond the limit.
  EXPECT_EQ(r.results(), (std::vector<std::string>{"541.280912293521", "2483.15650743162", "1282.81591666667", "0.43",
                                                    "1675.515", "0.48", "0.06", "满足要求", "0.82", "不满足要求"}));
  EXPECT_EQ(r.form["Text29"].fg, kBlack);
  EXPECT_EQ(r.form["Text30"].fg, kRed);
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  EXPECT_EQ(l[2], "条件：1、土质参数：容重γ=18kN/mm\uE011，浮容重γ` = 11kN/mm\uE011，静止土压力系数Ko=0.50，设防水位标高H3=-4.000mm；(在负一层)");
  EXPECT_EQ(l[3], "      2、地下室参数：覆土层厚h1=0.50mm，地下一层层高L1=0.50mm，地下二层层高L2=6.50mm；");
  EXPECT_EQ(l[10], "         地下水位以上土压力 q2=Ko×γ×(h1+h2+h3)=0.50×18×4=36.00kN/m\uE010");
  EXPECT_EQ(l[11], "         地下水位以下土压力 q3=Ko×γ`×h4=0.50×11×3.5=19.25kN/m\uE010");
  EXPECT_EQ(l[12], "         水压力             q4=γw×h4=10×3.5=35.00kN/m\uE010");
  EXPECT_EQ(l[14], "         qB=q1+Ko×γ×(h1+h2)=14.00kN/m\uE010");
  EXPECT_EQ(l[15], "         qA=q1+q2+q3+q4=95.25kN/m\uE010");
  EXPECT_EQ(l[31], "         支座弯距：              ∑=-59.74；∑=59.74            ∑=-301.66");
  EXPECT_EQ(l[57], "                     负一层：   ψ1=1.1-0.65×2.01/0.01/132/=0.2000");
  EXPECT_EQ(l[60], "                     负一层：ωmax1=2.1×0.2000×132×(1.9×50+0.08×14/0.01)/200000=0.06mm");
  EXPECT_EQ(l[61], "                     负二层：ωmax2=2.1×0.8017×438×(1.9×50+0.08×16/0.01)/200000=0.82mm");
  // back to the first storey: the diagram follows, and the verdict colour is set anew
  r.compute({{"Combo1", "在地下一层"}});
  EXPECT_TRUE(r.form["OLE1"].visible);
  EXPECT_FALSE(r.form["OLE2"].visible);
  EXPECT_EQ(r.results(), kDefaultResults);
  EXPECT_EQ(r.form["Text30"].fg, kBlack);
}

TEST(TwoStoreyWall, PsiIsBoundedToOneAbove) {
  // Water in the second storey, storey-2 bars 10 at 200 (As = 392.7, rho_te 0.0020 raised
  // to 0.01): sigma = 1869, the formula gives psi = 1.0301, taken as 1.0; omega = 3.43.
  TwoStoreyRun r({{"Combo1", "在地下二层"}, {"Text20", "10"}, {"Text21", "200"}});
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  EXPECT_EQ(l[58], "                     负二层：   ψ2=1.1-0.65×2.01/0.01/1,869/=1.0000");
  EXPECT_EQ(l[61], "                     负二层：ωmax2=2.1×1.0000×1,869×(1.9×50+0.08×10/0.01)/200000=3.43mm");
  EXPECT_EQ(r.form.text("Text34"), "3.43");
  EXPECT_EQ(r.form.text("Text22"), "392.6988");
}

TEST(TwoStoreyWall, CrackWidthIsJudgedAsPrinted) {
  // storey-2 bars 16 at 125: omega = 0.2024, printed 0.20: satisfied; at 126: 0.2064, 0.21.
  TwoStoreyRun r(Texts{{"Text21", "125"}});
  EXPECT_EQ(r.form.text("Text34"), "0.20");
  EXPECT_EQ(r.form.text("Text30"), "满足要求");
  EXPECT_EQ(r.form["Text30"].fg, kBlack);
  r.compute({{"Text21", "126"}});
  EXPECT_EQ(r.form.text("Text34"), "0.21");
  EXPECT_EQ(r.form.text("Text30"), "不满足要求");
  EXPECT_EQ(r.form["Text30"].fg, kRed);
}

TEST(TwoStoreyWall, CompressionZoneBeyondTheBalancedDepthPrintsTheTrueRelation) {
  // d1 = 150 (h01 = 100): i1 = 80.36, mu1 = 0.05, MB = 76.24, mb = 60.99, x1 = 61.67 >
  // 0.55 x 100 = 55.00; storey 2 stays within (21.74 < 192.50).
  TwoStoreyRun r(Texts{{"Text9", "150"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  EXPECT_EQ(l[36], "         x1=100-√( 100\uE010- 2×61×1000000/1.0/14.3/1000)=61.67mm>ξb×ho=55.00mm");
  EXPECT_EQ(l[37], "         x2=350-√( 350\uE010- 2×105×1000000/1.0/14.3/1000)=21.74mm<ξb×ho=192.50mm");
  EXPECT_EQ(l[39], "         As1=1 ×14.3×1000×61.67/300=2,939mm\uE010");
  // the air-defence check of that storey: Mr2 = 56.47 + 45.94 = 102.41, xr = 78.76 > 55.00
  r.compute({{"Text35", "1"}}, {"Option1"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.lines()[70],
            "                    =100-√( 100\uE010- 2×102.41×1000000/1/21.45/1000)=78.76mm>ξb×ho=55.00mm");
}

TEST(TwoStoreyWall, AirDefenceSteelAboveTheProvidedSteelGoverns) {
  // storey-2 bars 10 at 200: As,prov = 392.7 < Asr = 920.78
  TwoStoreyRun r({{"Text20", "10"}, {"Text21", "200"}}, {"Option1"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"921", "0.26"}));
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  EXPECT_EQ(l[44], "         实配钢筋为：负一层\uE00110@200钢筋面积As1=393mm\uE010");
  EXPECT_EQ(l[72], "                     =1×21.45×1000×17.39/405=921mm\uE010");
  EXPECT_EQ(l[73], "         人防计算配筋面积大于裂缝计算配筋面积，按人防计算配筋。");
  // the storey that is checked counts: storey 1 keeps its 1283 above Asr = 884
  r.compute({{"Text35", "1"}});
  EXPECT_EQ(r.lines()[73], "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
}

TEST(TwoStoreyWall, BalancedDepthAboveC50KeepsTheStrainFormula) {
  // C55: beta1 = 0.79, eps_cu = 0.0033 - 5 x 0.00001 = 0.00325, xi_b = 0.5405; alpha1 =
  // 0.99 is printed in the As lines while the design takes alpha1 = 1.
  TwoStoreyRun r(Texts{{"Text14", "55"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  EXPECT_EQ(l[6], "      3、材料参数：混凝土强度等级为C55，fc=25.3 N/mm\uE010，钢筋抗拉强度为fy=300N/mm\uE010；");
  EXPECT_EQ(l[34], "         根据规范公式7.1.4：   ξb=β÷{1+300÷[20000×(0.0033-<55-50>×100000)]}=0.5405");
  EXPECT_EQ(l[36], "         x1=300-√( 300\uE010- 2×63×1000000/1.0/25.3/1000)=8.43mm<ξb×ho=162.16mm");
  EXPECT_EQ(l[39], "         As1=.99 ×25.3×1000×8.43/300=711mm\uE010");
  // and C50 is still capped: 0.8 / (1 + 360 / 660) = 0.5176
  r.compute({{"Text14", "50"}, {"Text15", "360"}});
  EXPECT_EQ(r.lines()[34], "         根据规范公式7.1.4：   ξb=β÷[1+360÷(20000×0.0033)]=0.5176");
}

TEST(TwoStoreyWall, RedistributionAboveOneWarnsAndGoesOn) {
  TwoStoreyRun r(Texts{{"Text25", "1.2"}});
  EXPECT_EQ(r.messages(), (std::vector<std::string>{"弯矩调幅系数输入不对,,结果不对/请输入0~1之间的数字"}));
  EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  // mb = 1.2 x 78.879 = 94.65, ma = 1.2 x 130.483 = 156.58
  EXPECT_EQ(l[33], "         支座调幅后mb=1.20×78.88=94.65 kN.m；ma=1.20×130.48=156.58 kN.m");
  r.compute({{"Text25", "1"}});
  EXPECT_TRUE(r.sink.messages.empty());
}

TEST(TwoStoreyWall, DepthsNotGrowingDownwardsBlankEveryResult) {
  TwoStoreyRun r({}, {"Option1"});
  ASSERT_EQ(r.results(), kDefaultResults);
  // H3 above H2, H5 above H4, H2 above the ground level H1
  for (const Texts& t : {Texts{{"Text6", "0.3"}}, Texts{{"Text6", "1.000"}, {"Text8", "3"}},
                         Texts{{"Text8", "7.500"}, {"Text4", "0.8"}}}) {
    r.compute(t);
    EXPECT_EQ(r.messages(), (std::vector<std::string>{"标高输入不对,/请按图示输入"}));
    EXPECT_EQ(r.form.text("Text33"), "");
    for (const auto& s : r.results()) EXPECT_EQ(s, "");
    EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"", ""}));
  }
  // a k > 1 warning comes first
  r.compute({{"Text4", "0.000"}, {"Text5", "1.5"}, {"Text25", "2"}});
  EXPECT_EQ(r.messages(),
            (std::vector<std::string>{"弯矩调幅系数输入不对,,结果不对/请输入0~1之间的数字", "标高输入不对,/请按图示输入"}));
}

TEST(TwoStoreyWall, ThinWallUnderTheBlastLoadCoversTheSheetUntilTheNextCompute) {
  // qe = 2000 in storey 2: Mr2 = 2138, Dr < 0: xr = 0, Asr = 0, the panel covers the sheet.
  TwoStoreyRun r({{"Text36", "2000"}}, {"Option1"});
  EXPECT_EQ(r.messages(), (std::vector<std::string>{"请加大墙厚/侧墙厚度不够"}));
  EXPECT_TRUE(r.form["Picture2"].visible);
  EXPECT_EQ(r.results(), kDefaultResults);
  EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"0", "0.00"}));
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  EXPECT_EQ(l[70], "                    =350-√( 350\uE010- 2×2,138.32×1000000/1/21.45/1000)=0.00mm<ξb×ho=192.50mm");
  // a later compute without the air-defence check takes the panel away
  r.compute({}, {"Option2"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_FALSE(r.form["Picture2"].visible);
  expectSheet(r.lines(), kDefaultSheet);
}

TEST(TwoStoreyWall, InputsThatCannotBeComputedAreRefusedBeforeTheSheet) {
  const std::string grade = "请正确输入混凝土强度等级！/你存心出错吗？！";
  const std::string span = "标高输入不对,地下室层高不能为0/请按图示输入";
  const std::string thick = "侧壁厚度必须大于保护层厚度C，请加大墙厚/侧墙厚度不够";
  const std::string bars1 = "请正确输入一层实配钢筋的直径和间距/实配钢筋输入有误";
  const std::string bars2 = "请正确输入二层实配钢筋的直径和间距/实配钢筋输入有误";
  const std::string range = "计算结果超出数值范围，请检查输入数据/输入数据有误";
  const struct {
    Texts texts;
    std::vector<std::string> clicks;
    std::string message;
  } cases[] = {
      {{{"Combo1", "在地下三层"}}, {}, "请选择设防水位：在地下一层或在地下二层/设防水位输入有误"},
      {{{"Combo1", ""}}, {}, "请选择设防水位：在地下一层或在地下二层/设防水位输入有误"},
      {{{"Text14", "32"}}, {}, grade},
      {{{"Text14", "15"}}, {}, grade},
      {{{"Text14", "85"}}, {}, grade},
      {{{"Text14", ""}}, {}, grade},
      // water in the first storey: L2 = H5 - H4; in the second: L1 = H3 - H2
      {{{"Text8", "4"}}, {}, span},
      {{{"Text6", "0.5"}, {"Text7", "0.5"}}, {}, span},
      {{{"Combo1", "在地下二层"}, {"Text6", "0.5"}}, {}, span},
      {{{"Text9", "50"}}, {}, thick},
      {{{"Text10", ""}}, {}, thick},
      {{{"Text11", "400"}}, {}, thick},
      {{{"Text15", "0"}}, {}, "请正确输入钢筋强度fy/钢筋强度输入有误"},
      {{{"Text16", ""}}, {}, bars1},
      {{{"Text17", "0"}}, {}, bars1},
      {{{"Text16", "1e-300"}}, {}, bars1},
      {{{"Text20", "0"}}, {}, bars2},
      {{{"Text21", ""}}, {}, bars2},
      {{{"Text15", "400"}}, {"Option1"}, "人防计算时钢筋强度fy只能为300或360/钢筋强度输入有误"},
      {{{"Text35", "12"}}, {"Option1"}, "人防地下室只能为负1层或负2层/人防层数输入有误"},
      {{{"Text35", ""}}, {"Option1"}, "人防地下室只能为负1层或负2层/人防层数输入有误"},
      // a wall too thin for its design moment (step of 7.2.1-1 without a root)
      {{{"Text9", "60"}}, {}, "地下一层侧墙厚度不够，请加大墙厚/侧墙厚度不够"},
      {{{"Text10", "100"}}, {}, "地下二层侧墙厚度不够，请加大墙厚/侧墙厚度不够"},
      {{{"Text25", "1e39"}}, {}, "弯矩调幅系数超出数值范围，请重新输入/请输入0~1之间的数字"},
      {{{"Text13", "1e308"}}, {}, range},
      {{{"Text8", "1e308"}}, {}, range},
      {{{"Text21", "1e300"}}, {}, bars2},
      {{{"Text36", "1e308"}}, {"Option1"}, range},
  };
  for (const auto& c : cases) {
    TwoStoreyRun r;
    ASSERT_EQ(r.results(), kDefaultResults);
    r.compute(c.texts, c.clicks);
    testing::ExpectRefused(r, c.message, r.results());
    EXPECT_FALSE(r.form["Picture2"].visible) << c.message;
  }
}

TEST(TwoStoreyWall, OptionsEnableTheAirDefenceFieldsAndTheListSwitchesDiagrams) {
  RecordingSink sink;
  Form f(FindForm("Form2"), &sink);
  EXPECT_TRUE(f.checked("Option2"));
  EXPECT_FALSE(f.checked("Option1"));
  EXPECT_EQ(f.text("Combo1"), "在地下一层");
  EXPECT_TRUE(f["OLE1"].visible);
  EXPECT_FALSE(f["OLE2"].visible);
  EXPECT_FALSE(f["Picture2"].visible);
  testing::ExpectOptionPairSwitches(
      f, "Option1", "Option2", {"Text35", "Text36", "Text37", "Text38", "Label35", "Label35b", "Label36", "Label37"});
  f.choose("Combo1", "在地下二层");
  EXPECT_FALSE(f["OLE1"].visible);
  EXPECT_TRUE(f["OLE2"].visible);
  f.choose("Combo1", "在地下二层");  // choosing the item already shown changes nothing
  EXPECT_TRUE(f["OLE2"].visible);
  f.choose("Combo1", "在地下一层");
  EXPECT_TRUE(f["OLE1"].visible);
  EXPECT_FALSE(f["OLE2"].visible);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(TwoStoreyWall, DeclaredFieldsDefaultsAndFilters) {
  const FormDef& def = FindForm("Form2");
  EXPECT_EQ(def.caption, "两层地下室侧墙计算");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "验     算");
  testing::ExpectEntryDefaults(def,
                               {
                                   {"Text1", "18"},    {"Text2", "11"},    {"Text3", "0.5"},   {"Text4", "0.000"},
                                   {"Text5", "0.500"}, {"Text6", "1.000"}, {"Text7", "4.000"}, {"Text8", "7.500"},
                                   {"Text9", "350"},   {"Text10", "400"},  {"Text11", "50"},   {"Text13", "10"},
                                   {"Text14", "30"},   {"Text15", "300"},  {"Text25", "0.8"},  {"Text16", "14"},
                                   {"Text17", "120"},  {"Text20", "16"},   {"Text21", "120"},  {"Text36", "30"},
                               },
                               FilterClass::Decimal);
  EXPECT_EQ(def.control("Text35").text, "2");
  EXPECT_EQ(def.control("Text35").filter, FilterClass::StoreyNumber);
  EXPECT_EQ(def.control("Text35").filterParam, 2);
  for (const char* n : {"Text12", "Text24", "Text18", "Text22", "Text19", "Text23", "Text28", "Text34", "Text29", "Text30",
                        "Text37", "Text38"})
    EXPECT_TRUE(def.control(n).result) << n;
  EXPECT_EQ(def.control("Combo1").kind, ControlKind::Combo);
  EXPECT_EQ(def.control("Combo1").items, (std::vector<std::string>{"在地下一层", "在地下二层"}));
  EXPECT_FALSE(def.control("Combo1").fixedList);
  EXPECT_EQ(def.control("Text33").kind, ControlKind::Sheet);
  EXPECT_EQ(def.control("Text33").text, "计算书");
  EXPECT_EQ(def.control("Text33").scroll, Scroll::Both);
  for (const char* n : {"Frame2", "Frame3", "Frame4", "Frame5", "Frame7"})
    EXPECT_EQ(def.control(n).fg, (Color{255, 0, 255})) << n;
  EXPECT_EQ(def.control("Frame6").text, "人防部分");
  EXPECT_EQ(def.control("Picture2").drawing, nullptr);  // the blank panel
  // the storey field takes 1 and 2; any other key, Backspace included, puts in a 1
  Form f(def);
  f.click("Option1");  // the storey field takes keys only with the air-defence check
  f.setText("Text35", "");
  f.type("Text35", "23\b");
  EXPECT_EQ(f.text("Text35"), "211");
  f.setText("Text9", "");
  f.type("Text9", "-3a5.0");
  EXPECT_EQ(f.text("Text9"), "35.0");
}

// The diagrams carry the levels, spans and loads a reader looks for.
TEST(TwoStoreyWall, DiagramsNameLevelsSpansAndLoads) {
  const FormDef& def = FindForm("Form2");
  for (const char* pic : {"OLE1", "OLE2"})
    testing::ExpectDrawingLetters(def, pic,
                                  {"H1", "H2", "H3", "H4", "H5", "h1", "L1", "L2", "d1", "d2", "p", "qC", "qB", "qA",
                                   "A", "B", "C"});
}

TEST(TwoStoreyWall, SquaresOfTheSpansAreFormedFirst) {
  // qe x L2^2 / 12 with L2 = 10.655 - 7.188 = 3.4669999999999996: formed as qe x (L2 x L2)
  // it is 50.08370416666665, printed to 15 digits as 50.0837041666666 (left to right,
  // (qe x L2) x L2, it would be 50.08370416666666 and print ...667).
  TwoStoreyRun r({{"Text2", "11.9"}, {"Text5", "0.520"}, {"Text6", "3.754"}, {"Text7", "7.188"},
                  {"Text8", "10.655"}, {"Text9", "400"}, {"Text10", "490"}, {"Text11", "25"},
                  {"Text13", "20"}, {"Text14", "60"}, {"Text15", "360"}, {"Text25", "0.85"},
                  {"Text16", "22"}, {"Text17", "100"}, {"Text20", "20"}, {"Text21", "200"}, {"Text36", "50"}},
                 {"Option1"});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 96u);
  EXPECT_EQ(l[68], "                       底端弯距Mr2=41.73+50.0837041666666=91.82kN.m");
  EXPECT_EQ(r.form.text("Text12"), "2480.37848606516");
  EXPECT_EQ(r.form.text("Text24"), "287.226321472072");
  // The fixed-end moments 1.35 x qB x L2^2 / 12 and the line stiffnesses 0.001 x d^3 /
  // (12 L) likewise: water in the second storey, C55, As2 = 5776.15524603059 (as the
  // products run left to right, 5776.1552460306).
  r.compute({{"Text1", "18.0"}, {"Text2", "10.0"}, {"Text3", "0.37"}, {"Text5", "1.180"}, {"Text6", "5.160"},
             {"Text7", "9.264"}, {"Text8", "12.616"}, {"Text9", "250"}, {"Text10", "300"}, {"Text13", "5"},
             {"Text14", "55"}, {"Text25", "0.9"}, {"Text16", "18"}, {"Text17", "200"}, {"Text20", "12"},
             {"Text21", "120"}, {"Text36", "30"}, {"Combo1", "在地下二层"}});
  EXPECT_EQ(r.form.text("Text12"), "1745.23657956593");
  EXPECT_EQ(r.form.text("Text24"), "5776.15524603059");
  EXPECT_EQ(r.lines()[21], "         Mba=1.35×qB×L2\uE010/12=226.50 kN.m ");
}

}  // namespace
}  // namespace qinglan::basement
