/*
 * Tests the three-storey basement side-wall calculator window by driving its form: entering texts,
 * clicking options, computing, and comparing the result fields and the 98-line calculation sheet
 * with values worked by hand. ThreeStoreyRun binds the shared window harness to that form and
 * reads back the twelve per-storey results and the four air-defence results. The golden default
 * sheet and the air-defence section for each storey are joined to form whole expected sheets.
 * Further tests compare single sheet entries for other water-head cases, concrete grades, thin
 * walls, refused inputs and single-precision printing, and check the form's declared defaults,
 * filters and diagram.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/basement/three_storey_wall.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::basement {
namespace {

using Texts = testing::EntryTexts;

// Binds the harness to Form3 with Text33 as the sheet control. Entries and options persist on the
// form between computes, so a later compute only needs the texts and clicks that change.
struct ThreeStoreyRun : testing::WindowRun {
  // Sets the texts, clicks the given controls (options) and then computes.
  explicit ThreeStoreyRun(const Texts& texts = {}, const std::vector<std::string>& clicks = {})
      : WindowRun("Form3", "Text33") {
    // Computing in the constructor means a default-constructed run already holds the results for
    // the default entries.
    compute(texts, clicks);
  }
  // Provided steel, ratio, crack width and verdict of storeys 1, 2 and 3.
  std::vector<std::string> results() const {
    // Four fields per storey in the order steel, ratio, crack width, verdict; Text29, Text30 and
    // Text32 are the verdicts. The vector therefore lines up with kDefaultResults.
    return texts({"Text18", "Text19", "Text28", "Text29", "Text22", "Text23", "Text34", "Text30", "Text26", "Text27",
                  "Text31", "Text32"});
  }
  // Air-defence steel and ratio at the top and at the bottom of the storey.
  std::vector<std::string> blastResults() const { return texts({"Text37", "Text38", "Text39", "Text40"}); }
};

// The default entries: water head 1000 mm (case 1, in the first storey), C30, fy 300,
// k = 0.8 in single precision, bars of 14 at 120, 16 at 120 and 16 at 100. Worked by
// hand: H2 = 9700; q1 = 5, q2 = 9, q3 = 53.35, q4 = 97; qD = 9.5, qC = 60.5, qB = 114.75,
// qA = 164.35; Mcd = 67.44, Mcb = 100.70, Mbc = 113.99, Mba = 137.82, Mab = 147.98;
// i = 1.02, 2.17, 3.26; mu = 0.2608, 0.7392, 0.3999, 0.6001 (single); Mc = 75.157,
// Mb = 129.837, Ma = 151.970; k M = 60.13, 103.87, 121.58; xi_b = 0.8 / (1 + 300 / 660)
// = 0.55; x = 14.36, 18.59, 19.31 (single); As = 684, 886, 920; sigma 187, 186, 161;
// psi 0.4016, 0.3959, 0.2879; omega 0.163, 0.172, 0.108 (single).
const std::vector<std::string> kDefaultSheet = {
    "                地 下 室 侧 壁 计 算 书",
    "  ",
    "条件：1、土质参数：容重γ=18kN/mm\uE011，浮容重γ` = 11kN/mm\uE011，静止土压力系数Ko=0.50，地下水头高度H1=1000mm；(在负一层)",
    "      2、地下室参数：覆土层厚Lo=500mm，地下一层层高L1=3500mm，地下二层层高L2=3500mm，地下三层层高L3=3200mm；",
    "                     地面堆载p=10kN/m\uE010，侧壁厚度：地下一层d1=350mm；地下二层d2=450mm；地下三层d3=500mm；",
    "                     临水面保护层为50mm；",
    "      3、材料参数：混凝土强度等级为C30，fc=14.3 N/mm\uE010，钢筋抗拉强度为fy=300N/mm\uE010；",
    "",
    "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]",
    "         堆载折算为土压力   q1=Ko×p=0.50×10=5.00kN/m\uE010",
    "         地下水位以上土压力 q2=Ko×γ×H1=0.50×18×1000×10\uE017=9.00kN/m\uE010",
    "         地下水位以下土压力 q3=Ko×γ`×H2=0.50×11×9700×10\uE017=53.35kN/m\uE010",
    "         水压力             q4=γw×H2=10×9700×10\uE017=97.00kN/m\uE010",
    "         qD=q1+Ko×γ×Lo=9.50kN/m\uE010",
    "         qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)=60.50kN/m\uE010",
    "         qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)=114.75kN/m\uE010",
    "         qA=q1+q2+q3+q4=164.35kN/m\uE010",
    "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，",
    "         顶点按铰支座，其余按固支座，按静力计算手册计算",
    "         Mdc=0；        ",
    "         Mcd=1.2×(7×qD+8×qC)×L1\uE010/120=67.44 kN.m ",
    "         Mcb=1.2×qC×L2\uE010/12+1.2×(qB-qC)×L2\uE010/30=100.70 kN.m ",
    "         Mbc=1.2×qC×L2\uE010/12+1.2×(qB-qC)×L2\uE010/20=113.99 kN.m ",
    "         Mba=1.2×qB×L3\uE010/12+1.2×(qA-qB)×L3\uE010/30=137.82 kN.m ",
    "         Mab=1.2×qB×L3\uE010/12+1.2×(qA-qB)×L3\uE010/20=147.98 kN.m ",
    "         弯距分配：",
    "                       D点：              C点：                   B点：                   A点：",
    "         截面：              1000×350              1000×450                 1000×500                  ",
    "         线刚度i=I/L：       1.02×10\uE042             2.17×10\uE042                3.26×10\uE042",
    "         分配系数μ：                 0.26；0.74；           0.40；0.60                    0",
    "         固端弯距：                 -67.44；+100.70；      -113.99；+137.82；         -147.98",
    "         开始分配：                  -8.68；-24.58           -9.53；-14.30                   0",
    "                                         0；-4.77；         -12.29；0                   -7.15",
    "                                     +1.91；+3.52；         +4.92；+7.38                   0",
    "                                         0；+2.46；         +1.76；0                   +3.69",
    "                                     -0.64；-1.82；         -0.70；-1.06                   0",
    "                                         0；-0.35；         -0.91；0                   -0.53",
    "         支座弯距：              ∑=-74.85；∑=75.16   ∑=-130.75；∑=129.84      ∑=-151.97",
    "         简化为                        Mc=75kN.m           Mb=130kN.m             Ma=152kN.m",
    "         支座调幅后                    Mc=60kN.m           Mb=104kN.m             Ma=122kN.m",
    "         根据规范公式7.1.4：   ξb=0.8÷[1+300÷(20000×0.0033)]=0.5500",
    "         根据规范公式7.2.1-1：受压区高度x=ho-(ho\uE010-2*M/α1/fc/b)\uE029",
    "                            xc=300-( 300\uE010- 2×60×10\uE034/1.0/14.3/1000)\uE029=14.36mm<ξb×ho=165.00mm",
    "                            xb=400-( 400\uE010- 2×104×10\uE034/1.0/14.3/1000)\uE029=18.59mm<ξb×ho=220.00mm",
    "                            xa=450-( 450\uE010- 2×122×10\uE034/1.0/14.3/1000)\uE029=19.31mm<ξb×ho=247.50mm",
    "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy",
    "                            Asc=1×14.3×1000×14.36/300=684mm\uE010",
    "                            Asb=1×14.3×1000×18.59/300=886mm\uE010",
    "                            Asa=1×14.3×1000×19.31/300=920mm\uE010",
    "",
    "      3、裂缝计算：",
    "         弯距标准值：       Mc=75/1.2=63kN.m        Mb=130/1.2=108kN.m       Ma=152/1.2=127kN.m",
    "         实配钢筋为：负一层\uE00114@120钢筋面积As1=1,283mm\uE010",
    "                     负二层\uE00116@120钢筋面积As2=1,676mm\uE010",
    "                     负三层\uE00116@100钢筋面积As3=2,011mm\uE010",
    "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0",
    "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000",
    "         对矩形截面的受弯构件：Ate=0.5×b×h",
    "                     负一层： Ate1=0.5×1000×350=175000mm\uE010",
    "                     负二层： Ate2=0.5×1000×450=225000mm\uE010",
    "                     负三层： Ate3=0.5×1000×500=250000mm\uE010",
    "                     负一层： ρte1=As1/Ate1=1282.81591666667/175000=0.0073",
    "                     负二层： ρte2=As2/Ate2=1675.51466666667/225000=0.0074",
    "                     负三层： ρte3=As3/Ate3=2010.6176/250000=0.0080",
    "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01",
    "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)",
    "                     负一层： σsk1=63×10\uE035/(0.87×300×1,283)=187N/mm\uE010",
    "                     负二层： σsk2=108×10\uE035/(0.87×400×1,676)=186N/mm\uE010",
    "                     负三层： σsk3=127×10\uE035/(0.87×450×2,011)=161N/mm\uE010",
    "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk",
    "                     负一层：   ψ1=1.1-0.65×2.01/0.01/187/=0.4016",
    "                     负二层：   ψ2=1.1-0.65×2.01/0.01/186/=0.3959",
    "                     负三层：   ψ3=1.1-0.65×2.01/0.01/161/=0.2879",
    "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es",
    "                     负一层：ωmax1=2.1×0.4016×187×(1.9×50+0.08×14/0.01)/200000=0.16mm",
    "                     负二层：ωmax2=2.1×0.3959×186×(1.9×50+0.08×16/0.01)/200000=0.17mm",
    "                     负三层：ωmax3=2.1×0.2879×161×(1.9×50+0.08×16/0.01)/200000=0.11mm",
};

// Lines 78-91 for the air-defence storey: 3 (L3 = 3200, d3 = 500), 2 (L2 = 3500,
// d2 = 450) and 1 (L1 = 3500, d1 = 350), qe = 30, fcr = 21.45, fyr = 405; the combined
// moments enter with the factor 0.8.
const std::vector<std::string> kBlastStorey3 = {
    "      4、人防计算：",
    "         本工程负3层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=30kN/m\uE010",
    "         材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
    "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度",
    "         人防弯距Mr=qe×L\uE010/12=30×3.2\uE010/12=25.6kN.m",
    "         标准弯距组合：顶端弯距Mr1=108.20+25.6=133.80kN.m",
    "                       底端弯距Mr2=126.64+25.6=152.24kN.m",
    "         受压区高度x=ho-(ho\uE010-2*M/α1/fcr/b)\uE029",
    "                  x1=450-( 450\uE010- 2×133.80×10\uE034/1.0/21.45/1000)\uE029=11.23mm<ξb×ho=247.50mm",
    "                  x2=450-( 450\uE010- 2×152.24×10\uE034/1.0/21.45/1000)\uE029=12.80mm<ξb×ho=247.50mm",
    "         受拉钢筋 Asr=α1×fcr×b×x/fyr",
    "                 Asr1=1×21.45×1000×11.23/405=595mm\uE010",
    "                 Asr2=1×21.45×1000×12.80/405=678mm\uE010",
    "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。",
};
const std::vector<std::string> kBlastStorey2 = {
    "      4、人防计算：",
    "         本工程负2层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=30kN/m\uE010",
    "         材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
    "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度",
    "         人防弯距Mr=qe×L\uE010/12=30×3.5\uE010/12=30.625kN.m",
    "         标准弯距组合：顶端弯距Mr1=62.63+30.625=93.26kN.m",
    "                       底端弯距Mr2=108.20+30.625=138.82kN.m",
    "         受压区高度x=ho-(ho\uE010-2*M/α1/fcr/b)\uE029",
    "                  x1=400-( 400\uE010- 2×93.26×10\uE034/1.0/21.45/1000)\uE029=8.79mm<ξb×ho=220.00mm",
    "                  x2=400-( 400\uE010- 2×138.82×10\uE034/1.0/21.45/1000)\uE029=13.16mm<ξb×ho=220.00mm",
    "         受拉钢筋 Asr=α1×fcr×b×x/fyr",
    "                 Asr1=1×21.45×1000×8.79/405=466mm\uE010",
    "                 Asr2=1×21.45×1000×13.16/405=697mm\uE010",
    "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。",
};
// Storey 1 is hinged at its top (point D), so Mr uses L^2 / 8: 30 x 3.5^2 / 8 = 45.94. The top
// moment is 0, which makes x1 = 0 and Asr1 = 0. The bottom is 0.8 x 108.57 = 86.86, giving x2 =
// 300 - sqrt(90000 - 8098.8) = 13.82.
const std::vector<std::string> kBlastStorey1 = {
    "      4、人防计算：",
    "         本工程负1层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=30kN/m\uE010",
    "         材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
    "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度",
    "         人防弯距Mr=qe×L\uE010/8=30×3.5\uE010/8=45.94kN.m",
    "         标准弯距组合：顶端弯距Mr1=0",
    "                       底端弯距Mr2=62.63+45.94=108.57kN.m",
    "         受压区高度x=ho-(ho\uE010-2*M/α1/fcr/b)\uE029",
    "                  x1=300-( 300\uE010- 2×0.00×10\uE034/1.0/21.45/1000)\uE029=0.00mm<ξb×ho=165.00mm",
    "                  x2=300-( 300\uE010- 2×108.57×10\uE034/1.0/21.45/1000)\uE029=13.82mm<ξb×ho=165.00mm",
    "         受拉钢筋 Asr=α1×fcr×b×x/fyr",
    "                 Asr1=1×21.45×1000×0.00/405=0mm\uE010",
    "                 Asr2=1×21.45×1000×13.82/405=732mm\uE010",
    "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。",
};

// The 98-line sheet: the golden lines, then empty slots.
void expectSheet(const std::vector<std::string>& lines, const std::vector<std::string>& golden) {
  // Every slot past the golden lines must be empty. Comparing against kDefaultSheet alone
  // therefore also proves that no air-defence section was printed.
  testing::ExpectSheet(lines, 98, golden);
}

// The provided areas print unrounded: pi / 4 x 14^2 x 1000 / 120 = 1282.8159... The ratios are As
// / (1000 x h0) in percent with h0 = d - 50, e.g. 1282.8 / 300000 = 0.43%, 1675.5 / 400000 =
// 0.42%, 2010.6 / 450000 = 0.45%.
const std::vector<std::string> kDefaultResults = {"1282.81591666667", "0.43", "0.16", "满足要求",
                                                  "1675.51466666667", "0.42", "0.17", "满足要求",
                                                  "2010.6176",        "0.45", "0.11", "满足要求"};

// All three storeys pass their crack check with the defaults.
TEST(ThreeStoreyWall, DefaultsGiveTheResultsAndTheWholeSheet) {
  ThreeStoreyRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  // H2 = Lo + L1 + L2 + L3 - H1 = 500 + 3500 + 3500 + 3200 - 1000 = 9700, shown in the read-only
  // field.
  EXPECT_EQ(r.form.text("Text12"), "9700");
  EXPECT_EQ(r.results(), kDefaultResults);
  // The verdict fields keep the default foreground colour.
  for (const char* n : {"Text29", "Text30", "Text32"}) EXPECT_EQ(r.form[n].fg, kBlack) << n;
  EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"", "", "", ""}));  // only an air-defence compute fills them
  // C30 gives the 0.25% minimum ratio label.
  EXPECT_EQ(r.form.text("Label26"), "受弯构件最小配筋率为0.25%");
  expectSheet(r.lines(), kDefaultSheet);
}

// Runs the air-defence check once for each storey. The expected blast ratios follow As / (1000 x
// h0): 595 / 450000 = 0.13%, 697 / 400000 = 0.17% and 732 / 300000 = 0.24%.
TEST(ThreeStoreyWall, AirDefenceSectionForEveryStorey) {
  const struct {
    const char* storey;
    const std::vector<std::string>& section;
    std::vector<std::string> blast;
  } cases[] = {
      {"3", kBlastStorey3, {"595", "0.13", "678", "0.15"}},
      {"2", kBlastStorey2, {"466", "0.12", "697", "0.17"}},
      {"1", kBlastStorey1, {"0", "0.00", "732", "0.24"}},
  };
  for (const auto& c : cases) {
    // Text35 holds the air-defence storey; Option1 selects the air-defence calculation.
    ThreeStoreyRun r(Texts{{"Text35", c.storey}}, {"Option1"});
    EXPECT_TRUE(r.sink.messages.empty()) << c.storey;
    // the crack-width lines of all three storeys stay, the section follows them
    EXPECT_EQ(r.results(), kDefaultResults) << c.storey;
    // Only the checked storey's top and bottom steel fill the four air-defence fields.
    EXPECT_EQ(r.blastResults(), c.blast) << c.storey;
    // The expected sheet is the default sheet with the chosen storey's section appended directly
    // after the crack-width lines.
    std::vector<std::string> golden = kDefaultSheet;
    golden.insert(golden.end(), c.section.begin(), c.section.end());
    expectSheet(r.lines(), golden);
  }
  // back to "非人防地下室": the section goes
  ThreeStoreyRun r({}, {"Option1"});
  // Recomputing with Option2 must clear the section's lines rather than leave the earlier ones in
  // the trailing slots.
  r.compute({}, {"Option2"});
  expectSheet(r.lines(), kDefaultSheet);
}

// Moves the water head to the top of storey 2 and then of storey 3. The load and fixed-end moment
// formulas printed on the sheet change with the case.
TEST(ThreeStoreyWall, WaterInTheSecondAndThirdStorey) {
  // H1 = 4000 = Lo + L1: case 2. H2 = 6700; qC = 41.00, qB = 95.25, qA = 144.85;
  // Mcb = 50.23, Mbc = 90.10, Mba = 97.54, Mab = 128.01. The steel stresses are low:
  // psi by the formula 0.0146, 0.1188, 0.1521, each taken as 0.2 (8.1.2).
  ThreeStoreyRun r(Texts{{"Text11", "4000"}});
  EXPECT_TRUE(r.sink.messages.empty());
  // H2 = 10700 - 4000 = 6700.
  EXPECT_EQ(r.form.text("Text12"), "6700");
  auto l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  // The condition line names the storey that holds the water head, here 负二层 (the second basement
  // storey).
  EXPECT_EQ(l[2], "条件：1、土质参数：容重γ=18kN/mm\uE011，浮容重γ` = 11kN/mm\uE011，静止土压力系数Ko=0.50，地下水头高度H1=4000mm；(在负二层)");
  EXPECT_EQ(l[14], "         qC=q1+Ko×γ×(Lo+L1)=41.00kN/m\uE010");
  EXPECT_EQ(l[15], "         qB=q1+q2+(Ko×γ` +10)×(H2-L3)=95.25kN/m\uE010");
  EXPECT_EQ(l[16], "         qA=q1+q2+q3+q4=144.85kN/m\uE010");
  EXPECT_EQ(l[17], "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
  EXPECT_EQ(l[21], "         Mcb=1.2×qC×L2\uE010/12=50.23 kN.m ");
  EXPECT_EQ(l[22], "         Mbc=1.2×(qB-qC)×L2\uE010/20+Mbc=90.10 kN.m ");
  EXPECT_EQ(l[23], "         Mba=1.2×qB×L3\uE010/12=97.54 kN.m ");
  EXPECT_EQ(l[24], "         Mab=1.2×(qA-qB)×L3\uE010/20+Mba=128.01 kN.m ");
  EXPECT_EQ(l[70], "                     负一层：   ψ1=1.1-0.65×2.01/0.01/120/=0.2000");
  // With psi held at 0.2: 2.1 x 0.2 x 120 x (95 + 0.08 x 14 / 0.01) / 200000 = 2.1 x 0.2 x 120 x
  // 207 / 200000 = 0.052, printed 0.05.
  EXPECT_EQ(l[74], "                     负一层：ωmax1=2.1×0.2000×120×(1.9×50+0.08×14/0.01)/200000=0.05mm");
  EXPECT_EQ((std::vector<std::string>{r.form.text("Text28"), r.form.text("Text34"), r.form.text("Text31")}),
            (std::vector<std::string>{"0.05", "0.06", "0.06"}));

  // H1 = 7500 = Lo + L1 + L2: case 3. H2 = 3200; qB = 122.10.
  r.compute({{"Text11", "7500"}});
  // Water only in storey 3: H2 = 10700 - 7500 = 3200 = L3.
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text12"), "3200");
  l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  EXPECT_EQ(l[2], "条件：1、土质参数：容重γ=18kN/mm\uE011，浮容重γ` = 11kN/mm\uE011，静止土压力系数Ko=0.50，地下水头高度H1=7500mm；(在负三层)");
  // Traced: 5 + 0.5 x 18 x 7.5 + (5.5 + 10) x 3.2 = 5 + 67.5 + 49.6 = 122.10.
  EXPECT_EQ(l[15], "         qB=q1+Ko×γ×(Lo+L1+L2)+(Ko×γ` +10)×H2=122.10kN/m\uE010");
  // In this case the redistribution heading carries the factor 0.8, while the heading in case 1
  // and case 2 does not.
  EXPECT_EQ(l[17], "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅0.8计算，");
  EXPECT_EQ(l[22], "         Mbc=1.2×(qB-qC)×L2\uE010/20+Mbc=109.83 kN.m ");
  EXPECT_EQ(l[37], "         支座弯距：              ∑=-47.64；∑=47.84   ∑=-115.71；∑=115.66      ∑=-129.72");
  // Mc and Mb take the second sum printed at their points and round to whole numbers: 47.84 gives
  // 48, 115.66 gives 116, 129.72 gives 130.
  EXPECT_EQ(l[38], "         简化为                        Mc=48kN.m           Mb=116kN.m             Ma=130kN.m");
  EXPECT_EQ((std::vector<std::string>{r.form.text("Text28"), r.form.text("Text34"), r.form.text("Text31")}),
            (std::vector<std::string>{"0.05", "0.12", "0.06"}));
}

// The minimum-ratio label is 0.25% for C30 and C35, 0.3% for C40 to C60, and empty for lower
// grades. A grade that is refused also leaves it empty.
TEST(ThreeStoreyWall, MinimumRatioLabelFollowsTheGrade) {
  const struct {
    const char* grade;
    const char* label;
  } cases[] = {
      {"30", "受弯构件最小配筋率为0.25%"}, {"35", "受弯构件最小配筋率为0.25%"}, {"40", "受弯构件最小配筋率为0.3%"},
      {"60", "受弯构件最小配筋率为0.3%"},  {"25", ""}, {"20", ""},
      // refused grades empty it too
      {"65", ""}, {"32", ""}, {"3.0.0", ""}, {"", ""},
  };
  for (const auto& c : cases) {
    ThreeStoreyRun r;  // C30 first: the label holds a text
    ASSERT_EQ(r.form.text("Label26"), "受弯构件最小配筋率为0.25%");
    // Only the grade changes; the recompute must overwrite the label, including emptying it.
    r.compute({{"Text14", c.grade}});
    EXPECT_EQ(r.form.text("Label26"), c.label) << c.grade;
  }
}

// Above C50 the sheet prints the strain-adjusted form of the balanced-depth formula.
TEST(ThreeStoreyWall, BalancedDepthAboveC50KeepsTheStrainFormula) {
  // C55: eps_cu = 0.00325, xi_b = 0.8 / (1 + 300 / 650) = 0.5474; alpha1 = 1, beta1 = 0.8
  // in this window; x = 8.03, 10.40, 10.81 with fc = 25.3.
  ThreeStoreyRun r(Texts{{"Text14", "55"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Label26"), "受弯构件最小配筋率为0.3%");
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  // eps_cu = 0.0033 - 5 x 10^-5 = 0.00325, so xi_b = 0.8 / (1 + 300 / 650) = 0.5474, and xi_b x h0
  // = 0.5474 x 300 = 164.21.
  EXPECT_EQ(l[40], "         根据规范公式7.1.4：   ξb=0.8÷{1+300÷[20000×(0.0033-<55-50>×10\uE033)]}=0.5474");
  // Traced with k Mc = 60.13: 300 - sqrt(90000 - 2 x 60.13e6 / 25300) = 300 - 291.97 = 8.03.
  EXPECT_EQ(l[42], "                            xc=300-( 300\uE010- 2×60×10\uE034/1.0/25.3/1000)\uE029=8.03mm<ξb×ho=164.21mm");
  // Asc = 25.3 x 1000 x 8.03 / 300 = 677.
  EXPECT_EQ(l[46], "                            Asc=1×25.3×1000×8.03/300=677mm\uE010");
}

// A compression zone deeper than xi_b x h0 is still computed; the sheet prints ">" instead of "<".
// Thinner walls are refused in the refusal test.
TEST(ThreeStoreyWall, CompressionZoneBeyondTheBalancedDepthPrintsTheTrueRelation) {
  // d1 = 140 (h0 = 90): k Mc = 54.1, xc = 67.01 > 0.55 x 90 = 49.50.
  ThreeStoreyRun r(Texts{{"Text8", "140"}});
  // d1 = 140 still computes without a message, whereas 135 is refused further down.
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  EXPECT_EQ(l[42], "                            xc=90-( 90\uE010- 2×54×10\uE034/1.0/14.3/1000)\uE029=67.01mm>ξb×ho=49.50mm");
  // Storey 2 keeps h0 = 400 and stays below its balanced depth; its moment 106 differs from the
  // default 104 because the thinner storey 1 changes the moment distribution.
  EXPECT_EQ(l[43], "                            xb=400-( 400\uE010- 2×106×10\uE034/1.0/14.3/1000)\uE029=18.89mm<ξb×ho=220.00mm");
  // the air-defence check of storey 3 with d3 = 200 (h0 = 150) and qe = 140: the top
  // stays within 0.55 x 150 = 82.50, the bottom goes beyond it.
  r.compute({{"Text8", "350"}, {"Text10", "200"}, {"Text36", "140"}}, {"Option1"});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto b = r.lines();
  ASSERT_EQ(b.size(), 98u);
  EXPECT_EQ(b[85], "                  x1=150-( 150\uE010- 2×233.18×10\uE034/1.0/21.45/1000)\uE029=78.54mm<ξb×ho=82.50mm");
  EXPECT_EQ(b[86], "                  x2=150-( 150\uE010- 2×243.35×10\uE034/1.0/21.45/1000)\uE029=84.06mm>ξb×ho=82.50mm");
  // Areas of 1000 or more print with a thousands separator. The ratios are 4160 / 150000 = 2.77%
  // and 4452 / 150000 = 2.97%.
  EXPECT_EQ(r.blastResults(), (std::vector<std::string>{"4,160", "2.77", "4,452", "2.97"}));
}

// The verdict line of the air-defence section compares the checked storey's provided steel with
// the larger of its two air-defence areas.
TEST(ThreeStoreyWall, AirDefenceSteelAboveTheProvidedSteelGoverns) {
  // storey-3 bars 10 at 200: As3 = 392.7 < Asr2 = 678 (the larger of 595 and 678)
  ThreeStoreyRun r({{"Text24", "10"}, {"Text25", "200"}}, {"Option1"});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  // pi / 4 x 10^2 x 1000 / 200 = 392.7, printed 393.
  EXPECT_EQ(l[54], "                     负三层\uE00110@200钢筋面积As3=393mm\uE010");
  EXPECT_EQ(l[89], "                 Asr2=1×21.45×1000×12.80/405=678mm\uE010");
  // Air-defence steel is larger than the crack-calculation steel, so the section says to reinforce
  // by the air-defence result.
  EXPECT_EQ(l[90], "         人防计算配筋面积大于裂缝计算配筋面积，按人防计算配筋。");
  // the storey that is checked counts: storey 2 keeps 1676 above its 697
  r.compute({{"Text35", "2"}});
  // The bars of storey 3 stay at 10 at 200, but storey 2 is now checked, and its provided 1676
  // exceeds its 697.
  EXPECT_EQ(r.lines()[90], "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
}

// The crack verdict compares the width rounded to two decimals, so 0.2038 passes as 0.20 while 124
// mm spacing gives 0.21 and fails.
TEST(ThreeStoreyWall, CrackWidthIsJudgedAsPrinted) {
  // storey-3 bars 16 at 123: omega = 0.2038 (single), printed 0.20: satisfied; at 124: 0.21.
  ThreeStoreyRun r(Texts{{"Text25", "123"}});
  EXPECT_EQ(r.form.text("Text31"), "0.20");
  EXPECT_EQ(r.form.text("Text32"), "满足要求");
  r.compute({{"Text25", "124"}});
  EXPECT_EQ(r.form.text("Text31"), "0.21");
  EXPECT_EQ(r.form.text("Text32"), "不满足要求");
  EXPECT_EQ(r.form["Text32"].fg, kBlack);  // no colour in this window
}

// A redistribution factor above 1 brings an error-icon message, yet the sheet is still produced
// with that factor.
TEST(ThreeStoreyWall, RedistributionAboveOneWarnsAndGoesOn) {
  ThreeStoreyRun r(Texts{{"Text41", "1.2"}});
  EXPECT_EQ(r.messages(), (std::vector<std::string>{"弯矩调幅系数输入不对,结果不对/请输入0~1之间的数字"}));
  EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  // Traced: 1.2 x 75.157 = 90.2, 1.2 x 129.837 = 155.8, 1.2 x 151.970 = 182.4, printed 90, 156 and
  // 182.
  EXPECT_EQ(l[39], "         支座调幅后                    Mc=90kN.m           Mb=156kN.m             Ma=182kN.m");
  r.compute({{"Text41", "1"}});
  // The earlier warning does not carry over: a compute with a factor of 1 leaves no messages.
  EXPECT_TRUE(r.sink.messages.empty());
}

// Each case first computes the defaults with Option1 so that every result field, air-defence
// fields included, holds a value before the bad input.
TEST(ThreeStoreyWall, InputsThatCannotBeComputedAreRefusedBeforeTheSheet) {
  const std::string grade = "请正确输入混凝土强度等级！/你存心出错吗？！";
  const std::string spans = "覆土层厚Lo不能为负，地下室层高L1、L2、L3必须大于0/请按图示输入";
  const std::string head = "地下水头高度H1应在0与Lo+L1+L2+L3之间/请按图示输入";
  const std::string thick = "侧壁厚度必须大于50mm，请加大墙厚/侧墙厚度不够";
  const std::string range = "计算结果超出数值范围，请检查输入数据/输入数据有误";
  const struct {
    Texts texts;
    std::vector<std::string> clicks;
    std::string message;
  } cases[] = {
      {{{"Text14", "65"}}, {}, grade},
      {{{"Text14", "15"}}, {}, grade},
      {{{"Text14", "32"}}, {}, grade},
      {{{"Text14", "3.0.0"}}, {}, grade},
      {{{"Text14", ""}}, {}, grade},
      {{{"Text5", "0"}}, {}, spans},
      {{{"Text6", ""}}, {}, spans},
      {{{"Text7", "0"}}, {}, spans},
      {{{"Text4", "-500"}}, {}, spans},
      {{{"Text11", "11000"}}, {}, head},
      {{{"Text11", "-1"}}, {}, head},
      {{{"Text8", "50"}}, {}, thick},
      {{{"Text9", ""}}, {}, thick},
      {{{"Text10", "20"}}, {}, thick},
      {{{"Text15", "0"}}, {}, "请正确输入钢筋强度fy/钢筋强度输入有误"},
      {{{"Text16", ""}}, {}, "请正确输入一层实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text21", "0"}}, {}, "请正确输入二层实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text24", "1e39"}}, {}, "请正确输入三层实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text25", ""}}, {}, "请正确输入三层实配钢筋的直径和间距/实配钢筋输入有误"},
      {{{"Text15", "400"}}, {"Option1"}, "人防计算时钢筋强度fy只能为300或360/钢筋强度输入有误"},
      {{{"Text35", "4"}}, {"Option1"}, "人防地下室只能为负1层、负2层或负3层/人防层数输入有误"},
      {{{"Text35", "12"}}, {"Option1"}, "人防地下室只能为负1层、负2层或负3层/人防层数输入有误"},
      // walls too thin for their design moments, under earth and water or under the blast
      {{{"Text8", "135"}}, {}, "地下一层侧墙厚度不够，请加大墙厚/侧墙厚度不够"},
      {{{"Text9", "100"}}, {}, "地下二层侧墙厚度不够，请加大墙厚/侧墙厚度不够"},
      {{{"Text10", "100"}}, {}, "地下三层侧墙厚度不够，请加大墙厚/侧墙厚度不够"},
      {{{"Text36", "5000"}}, {"Option1"}, "人防计算时侧墙厚度不够，请加大墙厚/侧墙厚度不够"},
      {{{"Text41", "1e39"}}, {}, "弯矩调幅系数超出数值范围，请重新输入/请输入0~1之间的数字"},
      {{{"Text13", "1e308"}}, {}, range},
      {{{"Text1", "1e308"}, {"Text11", "10000"}}, {}, range},
      {{{"Text36", "1e308"}}, {"Option1"}, range},
  };
  // The refused inputs cover unknown or malformed grades, non-positive spans, a water head outside
  // 0 to 10700, walls of 50 mm or less, bad fy or bars, and storeys outside 1 to 3. They also
  // cover values beyond single precision such as 1e39, and results that overflow from 1e308.
  for (const auto& c : cases) {
    ThreeStoreyRun r({}, {"Option1"});
    ASSERT_EQ(r.results(), kDefaultResults);
    r.compute(c.texts, c.clicks);
    // Cases without clicks compute again under Option2 with the bad text still in place, so the
    // refusal must also happen without the air-defence calculation.
    if (c.clicks.empty()) r.compute({}, {"Option2"});
    testing::ExpectRefused(r, c.message, r.results());
    // After any refusal the air-defence fields are empty.
    for (const auto& s : r.blastResults()) EXPECT_EQ(s, "") << c.message;
  }
}

// Option2 is checked on a fresh form, and Label26 stays empty until the first compute.
TEST(ThreeStoreyWall, OptionsEnableTheAirDefenceFieldsAndLabels) {
  RecordingSink sink;
  Form f(FindForm("Form3"), &sink);
  EXPECT_TRUE(f.checked("Option2"));
  EXPECT_EQ(f.text("Label26"), "");
  // Each listed field and label follows the Option1 / Option2 switch, Label26 included.
  testing::ExpectOptionPairSwitches(
      f, "Option1", "Option2",
      {"Text35", "Text36", "Text37", "Text38", "Text39", "Text40", "Label35", "Label36", "Label26"});
  EXPECT_TRUE(sink.messages.empty());
}

TEST(ThreeStoreyWall, DeclaredFieldsDefaultsAndFilters) {
  const FormDef& def = FindForm("Form3");
  EXPECT_EQ(def.caption, "三层地下室侧墙计算");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "验     算");
  // Every listed entry starts with its default and takes the decimal filter.
  testing::ExpectEntryDefaults(def,
                               {
                                   {"Text1", "18"},   {"Text2", "11"},    {"Text3", "0.5"},  {"Text4", "500"},
                                   {"Text5", "3500"}, {"Text6", "3500"},  {"Text7", "3200"}, {"Text8", "350"},
                                   {"Text9", "450"},  {"Text10", "500"},  {"Text11", "1000"}, {"Text13", "10"},
                                   {"Text14", "30"},  {"Text15", "300"},  {"Text41", "0.8"},  {"Text16", "14"},
                                   {"Text17", "120"}, {"Text20", "16"},   {"Text21", "120"},  {"Text24", "16"},
                                   {"Text25", "100"}, {"Text36", "30"},
                               },
                               FilterClass::Decimal);
  // The storey field defaults to 3 and uses the storey filter with 3 as its parameter.
  EXPECT_EQ(def.control("Text35").text, "3");
  EXPECT_EQ(def.control("Text35").filter, FilterClass::StoreyNumber);
  EXPECT_EQ(def.control("Text35").filterParam, 3);
  // H2 is a result field that the user can neither edit nor focus.
  EXPECT_TRUE(def.control("Text12").result);
  EXPECT_FALSE(def.control("Text12").enabled);
  EXPECT_TRUE(def.control("Text12").readOnly);
  for (const char* n : {"Text18", "Text19", "Text22", "Text23", "Text26", "Text27", "Text28", "Text34", "Text31",
                        "Text29", "Text30", "Text32", "Text37", "Text38", "Text39", "Text40"})
    EXPECT_TRUE(def.control(n).result) << n;
  EXPECT_EQ(def.control("Text33").kind, ControlKind::Sheet);
  EXPECT_EQ(def.control("Text33").text, "计算书");
  // The four frames share the magenta foreground (255, 0, 255).
  for (const char* n : {"Frame2", "Frame3", "Frame4", "Frame7"}) EXPECT_EQ(def.control(n).fg, (Color{255, 0, 255})) << n;
  EXPECT_EQ(def.control("Frame6").text, "人防部分");
  // the storey field takes 1, 2 and 3; any other key, Backspace included, puts in a 1
  Form f(def);
  // Option1 is clicked first because the storey field follows the option switch.
  f.click("Option1");
  f.setText("Text35", "");
  // Traced: '3' is kept, '4' becomes '1', Backspace becomes '1', and '2' is kept, giving 3112.
  f.type("Text35", "34\b2");
  EXPECT_EQ(f.text("Text35"), "3112");
}

// The diagram carries the points, spans, thicknesses and loads a reader looks for.
TEST(ThreeStoreyWall, DiagramNamesPointsSpansAndLoads) {
  const FormDef& def = FindForm("Form3");
  // The drawing must carry each of these point, span, thickness and load letters.
  testing::ExpectDrawingLetters(def, "Picture1",
                                {"D", "C", "B", "A", "Lo", "L1", "L2", "L3", "d1", "d2", "d3", "H1", "H2", "p", "qD",
                                 "qC", "qB", "qA"});
}

TEST(ThreeStoreyWall, SinglePrecisionDepthsArePrintedToSevenDigits) {
  // x at A is held in single precision: 24.2449951171875 has the seven digits 24.24500,
  // so it prints 24.25 (the double 24.244995683... would print 24.24).
  ThreeStoreyRun r({{"Text2", "10.6"}, {"Text4", "1479"}, {"Text5", "3000"}, {"Text6", "3000"}, {"Text7", "3500"},
                    {"Text11", "5739"}, {"Text9", "400"}, {"Text13", "5"}, {"Text41", "1"}, {"Text16", "12"},
                    {"Text17", "150"}, {"Text20", "12"}, {"Text21", "120"}, {"Text24", "14"}, {"Text25", "200"}});
  // These entries change every span, the water head, the surcharge, the factor 1 and all bars; no
  // input is refused.
  EXPECT_TRUE(r.sink.messages.empty());
  auto l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  EXPECT_EQ(l[44], "                            xa=450-( 450\uE010- 2×152×10\uE034/1.0/14.3/1000)\uE029=24.25mm<ξb×ho=247.50mm");
  // The area line reuses the printed depth 24.25 and shows 1,156 with a thousands separator.
  EXPECT_EQ(l[48], "                            Asa=1×14.3×1000×24.25/300=1,156mm\uE010");
  // x2 of the air-defence check likewise: storey 1, qe = 30.9: x2 = 13.994997 in single
  // precision, seven digits 13.99500, printed 14.00.
  r.compute({{"Text2", "11"}, {"Text4", "500"}, {"Text5", "3500"}, {"Text6", "3500"}, {"Text7", "3200"},
             {"Text11", "1000"}, {"Text9", "450"}, {"Text13", "10"}, {"Text41", "0.8"}, {"Text16", "14"},
             {"Text17", "120"}, {"Text20", "16"}, {"Text21", "120"}, {"Text24", "16"}, {"Text25", "100"},
             {"Text35", "1"}, {"Text36", "30.9"}},
            {"Option1"});
  // The recompute sets back each entry changed by the first run, because entries persist; only
  // Text35 = 1 and Text36 = 30.9 differ from the defaults.
  EXPECT_TRUE(r.sink.messages.empty());
  l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  EXPECT_EQ(l[86], "                  x2=300-( 300\uE010- 2×109.95×10\uE034/1.0/21.45/1000)\uE029=14.00mm<ξb×ho=165.00mm");
  // 21.45 x 1000 x 13.995 / 405 = 741.2, printed 741.
  EXPECT_EQ(l[89], "                 Asr2=1×21.45×1000×14.00/405=741mm\uE010");
}

// Any difference in evaluation order shows in the last printed digits of Mr.
TEST(ThreeStoreyWall, SquaresOfTheSpansAreFormedFirst) {
  // Mr = qe x L2^2 x 10^-6 / 12 = 68.6 x 10240000 x 1e-6 / 12 = 58.538666666666664, printed
  // to 15 digits as 58.5386666666667 ((qe x L2) x L2 first gives 58.53866666666665, ...666).
  ThreeStoreyRun r({{"Text2", "9.4"}, {"Text3", "0.43"}, {"Text6", "3200"}, {"Text7", "3000"}, {"Text11", "9408"},
                    {"Text9", "473"}, {"Text10", "586"}, {"Text13", "5"}, {"Text15", "360"}, {"Text41", "1.1"},
                    {"Text16", "20"}, {"Text17", "100"}, {"Text20", "18"}, {"Text21", "150"}, {"Text24", "28"},
                    {"Text25", "120"}, {"Text35", "2"}, {"Text36", "68.6"}},
                   {"Option1"});
  // The factor 1.1 here brings the redistribution warning without stopping the compute, so
  // messages are not checked.
  const auto l = r.lines();
  ASSERT_EQ(l.size(), 98u);
  // Mr prints to 15 significant digits, while the combined moments print to two decimals.
  EXPECT_EQ(l[81], "         人防弯距Mr=qe×L\uE010/12=68.6×3.2\uE010/12=58.5386666666667kN.m");
  // 30.39 + 58.5387 = 88.93.
  EXPECT_EQ(l[82], "         标准弯距组合：顶端弯距Mr1=30.39+58.5386666666667=88.93kN.m");
  EXPECT_EQ(l[83], "                       底端弯距Mr2=47.29+58.5386666666667=105.83kN.m");
}

}  // namespace
}  // namespace qinglan::basement
