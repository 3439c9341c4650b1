#include "calculators/basement/three_storey_wall.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"

namespace qinglan::basement {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

const char* const kGeometryTitle = "请按图示输入";

// Result fields, blanked when a compute is refused (H2 in Text12 reads the entries and
// stays).
const char* const kResultFields[] = {"Text18", "Text19", "Text22", "Text23", "Text26", "Text27", "Text28", "Text29",
                                     "Text30", "Text31", "Text32", "Text34", "Text37", "Text38", "Text39", "Text40"};

// The grade as the window holds it: read as a whole number text, grades C20 to C60.
std::optional<double> gradeNumber(const std::string& text) { return StrictNumber(text); }

double single(double v) { return static_cast<double>(ToSingle(v)); }

// Bending at a support with alpha1 = 1 and h0 = d - 50; x held in single precision
// where `singleX`.
BendingDesign bendAt(double M, double d, double fc, double fy, bool singleX) {
  BendingDesign b = DesignBending(M, EffectiveDepth(d), 1, fc, fy);
  if (singleX && !b.tooThin) {
    b.x = single(b.x);
    b.As = TensionSteel(1, fc, 1000, b.x, fy);
  }
  return b;
}

}  // namespace

std::string MinimumRatioText(const std::string& gradeText) {
  const auto grade = gradeNumber(gradeText);
  if (grade && (*grade == 30 || *grade == 35)) return "受弯构件最小配筋率为0.25%";
  if (grade && FindConcrete(*grade, 40, 60)) return "受弯构件最小配筋率为0.3%";
  return "";
}

WallRefusal checkThreeStoreyWall(const ThreeStoreyInput& in, const ConcreteDesignValues*& row) {
  row = nullptr;
  const auto grade = gradeNumber(in.gradeText);
  if (grade) row = FindConcrete(*grade, 20, 60);
  if (!row) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (!in.kFits) return {"弯矩调幅系数超出数值范围，请重新输入", "请输入0~1之间的数字"};
  // Each storey needs a height: the line stiffness d^3 / 12 L divides by it.
  if (!(in.Lo >= 0) || !(in.L1 > 0) || !(in.L2 > 0) || !(in.L3 > 0))
    return {"覆土层厚Lo不能为负，地下室层高L1、L2、L3必须大于0", kGeometryTitle};
  // The water level lies between the ground and the top of the foundation: a level
  // below the foundation would give the wall negative water pressures.
  if (!(in.H1 >= 0) || !(in.Lo + in.L1 + in.L2 + in.L3 - in.H1 >= 0))
    return {"地下水头高度H1应在0与Lo+L1+L2+L3之间", kGeometryTitle};
  if (!(EffectiveDepth(in.d1) > 0) || !(EffectiveDepth(in.d2) > 0) || !(EffectiveDepth(in.d3) > 0))
    return {"侧壁厚度必须大于50mm，请加大墙厚", kThinWallTitle};
  if (!(in.fy > 0)) return {"请正确输入钢筋强度fy", "钢筋强度输入有误"};
  // Bars so thin or so far apart that their area vanishes leave no steel to check.
  if (!(in.dia1 > 0) || !(in.spacing1 > 0) || !(ProvidedSteel(in.dia1, in.spacing1) > 0))
    return {"请正确输入一层实配钢筋的直径和间距", "实配钢筋输入有误"};
  if (!(in.dia2 > 0) || !(in.spacing2 > 0) || !(ProvidedSteel(in.dia2, in.spacing2) > 0))
    return {"请正确输入二层实配钢筋的直径和间距", "实配钢筋输入有误"};
  if (!in.dia3Fits || !(in.dia3 > 0) || !(in.spacing3 > 0) ||
      !(ProvidedSteel(static_cast<double>(in.dia3), in.spacing3) > 0))
    return {"请正确输入三层实配钢筋的直径和间距", "实配钢筋输入有误"};
  if (in.airDefence) {
    if (BasementBlastSteelFactor(in.fy) == 0) return {"人防计算时钢筋强度fy只能为300或360", "钢筋强度输入有误"};
    if (in.storey != 1 && in.storey != 2 && in.storey != 3)
      return {"人防地下室只能为负1层、负2层或负3层", "人防层数输入有误"};
  }
  return {};
}

ThreeStoreyResult computeThreeStoreyWall(const ThreeStoreyInput& in, const ConcreteDesignValues& row) {
  ThreeStoreyResult r;
  r.grade = *gradeNumber(in.gradeText);
  r.H2 = in.Lo + in.L1 + in.L2 + in.L3 - in.H1;

  // Pressures (kN/m2, gamma_w = 10); lengths in mm.
  const double Ko = in.Ko, g = in.gamma, gb = in.gammaBuoyant;
  r.q1 = Ko * in.p;
  r.q2 = Ko * g * in.H1 * 0.001;
  r.q3 = Ko * gb * r.H2 * 0.001;
  r.q4 = 10 * r.H2 * 0.001;
  r.qD = r.q1 + Ko * g * in.Lo * 0.001;
  if (in.H1 < in.Lo + in.L1) {
    r.waterCase = 1;
    r.qC = r.q1 + r.q2 + (Ko * gb + 10) * (in.L1 + in.Lo - in.H1) * 0.001;
    r.qB = r.q1 + r.q2 + (Ko * gb + 10) * (in.L2 + in.L1 + in.Lo - in.H1) * 0.001;
  } else if (in.H1 < in.Lo + in.L1 + in.L2) {
    r.waterCase = 2;
    r.qC = r.q1 + Ko * g * (in.Lo + in.L1) * 0.001;
    r.qB = r.q1 + r.q2 + (Ko * gb + 10) * (r.H2 - in.L3) * 0.001;
  } else {
    r.waterCase = 3;
    r.qC = r.q1 + Ko * g * (in.Lo + in.L1) * 0.001;
    r.qB = r.q1 + Ko * g * (in.Lo + in.L1 + in.L2) * 0.001 + (Ko * gb + 10) * r.H2 * 0.001;
  }
  r.qA = r.q1 + r.q2 + r.q3 + r.q4;

  // Fixed-end moments, load factor 1.2, spans in metres. Span DC is hinged at D and
  // fixed at C; CB and BA are fixed at both ends. With the water in the first storey
  // the loads of CB and BA are trapezoids (uniform part 1/12, triangular part 1/30 at
  // the lighter end and 1/20 at the heavier). Powers of a span or a thickness are formed
  // first, as the formulas write them (L², d³).
  const double l1 = in.L1 * 0.001, l2 = in.L2 * 0.001, l3 = in.L3 * 0.001;
  r.Mcd = 1.2 * (7 * r.qD + 8 * r.qC) * (l1 * l1) / 120;
  if (r.waterCase == 1) {
    r.Mcb = 1.2 * r.qC * (l2 * l2) / 12 + 1.2 * (r.qB - r.qC) * (l2 * l2) / 30;
    r.Mbc = 1.2 * r.qC * (l2 * l2) / 12 + 1.2 * (r.qB - r.qC) * (l2 * l2) / 20;
    r.Mba = 1.2 * r.qB * (l3 * l3) / 12 + 1.2 * (r.qA - r.qB) * (l3 * l3) / 30;
    r.Mab = 1.2 * r.qB * (l3 * l3) / 12 + 1.2 * (r.qA - r.qB) * (l3 * l3) / 20;
  } else {
    r.Mcb = 1.2 * r.qC * (l2 * l2) / 12;
    r.Mbc = r.Mcb + 1.2 * (r.qB - r.qC) * (l2 * l2) / 20;
    r.Mba = 1.2 * r.qB * (l3 * l3) / 12;
    r.Mab = r.Mba + 1.2 * (r.qA - r.qB) * (l3 * l3) / 20;
  }

  // Line stiffnesses (L in mm) and distribution factors: the hinged span DC counts with
  // 3 i, the fixed spans with 4 i at C; at B the two fixed spans share by i.
  r.i1 = 0.001 * (in.d1 * in.d1 * in.d1) / (12 * in.L1);
  r.i2 = 0.001 * (in.d2 * in.d2 * in.d2) / (12 * in.L2);
  r.i3 = 0.001 * (in.d3 * in.d3 * in.d3) / (12 * in.L3);
  r.muCD = ToSingle(3 * r.i1 / (3 * r.i1 + 4 * r.i2));
  r.muCB = ToSingle(4 * r.i2 / (3 * r.i1 + 4 * r.i2));
  r.muBC = ToSingle(r.i2 / (r.i2 + r.i3));
  r.muBA = ToSingle(r.i3 / (r.i2 + r.i3));

  // Three rounds of distribution and carry-over (factor 1/2 to a fixed far end).
  const double cd = r.muCD, cb = r.muCB, bc = r.muBC, ba = r.muBA;
  const double d1 = r.delta1 = r.Mcb - r.Mcd;
  const double d2 = r.delta2 = r.Mba - r.Mbc;
  DistributionRounds& t = r.rounds;
  t = DistributionRounds{{cd * d1, cb * d1, bc * d2, ba * d2},
                         {bc * d2 / 2, cb * d1 / 2, ba * d2 / 2},
                         {bc * bc * d2 / 2, cb * bc * d2 / 2, bc * cb * d1 / 2, ba * cb * d1 / 2},
                         {bc * cb * d1 / 4, cb * bc * d2 / 4, ba * cb * d1 / 4},
                         {cd * bc * cb * d1 / 4, cb * bc * cb * d1 / 4, bc * cb * bc * d2 / 4, ba * cb * bc * d2 / 4},
                         {bc * cb * bc * d2 / 8, cb * bc * cb * d1 / 8, ba * cb * bc * d2 / 8}};
  r.sumCD = -r.Mcd - cd * d1 + bc * bc * d2 / 2 - cd * bc * cb * d1 / 4;
  r.Mc = r.Mcb - cb * d1 - bc * d2 / 2 + cb * bc * d2 / 2 + bc * cb * d1 / 4 - cb * bc * cb * d1 / 4 - bc * cb * bc * d2 / 8;
  r.sumBC =
      -r.Mbc - bc * d2 - cb * d1 / 2 + bc * cb * d1 / 2 + cb * bc * d2 / 4 - bc * cb * bc * d2 / 4 - cb * bc * cb * d1 / 8;
  r.Mb = r.Mba - ba * d2 + ba * cb * d1 / 2 - ba * cb * bc * d2 / 4;
  r.sumA = -r.Mab - ba * d2 / 2 + ba * cb * d1 / 4 - ba * cb * bc * d2 / 8;
  r.Ma = -r.sumA;
  const double k = static_cast<double>(in.k);
  r.kMc = k * r.Mc;
  r.kMb = k * r.Mb;
  r.kMa = k * r.Ma;

  // beta1 = 0.8 and alpha1 = 1 for every grade of this window.
  r.xiB = BalancedDepthRatio(0.8, r.grade, in.fy, kWallEs, XiRule::Capped);
  r.atC = bendAt(r.kMc, in.d1, row.fc, in.fy, false);
  r.atB = bendAt(r.kMb, in.d2, row.fc, in.fy, false);
  r.atA = bendAt(r.kMa, in.d3, row.fc, in.fy, true);

  // Provided steel and crack width per storey, with the characteristic moments M / 1.2
  // before redistribution; cover 50 mm and h0 = d - 50.
  const double dia3 = static_cast<double>(in.dia3);
  r.AsProvided1 = ProvidedSteel(in.dia1, in.spacing1);
  r.AsProvided2 = ProvidedSteel(in.dia2, in.spacing2);
  r.AsProvided3 = ProvidedSteel(dia3, in.spacing3);
  r.rho1 = ProvidedRatio(r.AsProvided1, EffectiveDepth(in.d1));
  r.rho2 = ProvidedRatio(r.AsProvided2, EffectiveDepth(in.d2));
  r.rho3 = ProvidedRatio(r.AsProvided3, EffectiveDepth(in.d3));
  const auto crack = [&](double Mk, double As, double d, double deq, CrackPrecision precision) {
    CrackInput c;
    c.Mk = Mk;
    c.As = As;
    c.h = d;
    c.h0 = EffectiveDepth(d);
    c.c = 50;
    c.deq = deq;
    c.ftk = row.ftk;
    return MultiStoreyCrack(c, precision);
  };
  r.crack1 = crack(r.Mc / 1.2, r.AsProvided1, in.d1, in.dia1, CrackPrecision::Double);
  r.crack2 = crack(r.Mb / 1.2, r.AsProvided2, in.d2, in.dia2, CrackPrecision::Double);
  r.crack3 = crack(r.Ma / 1.2, r.AsProvided3, in.d3, dia3, CrackPrecision::Single);

  if (in.airDefence) {
    // Blast strengths: fcr = 1.5 fc, fyr = gamma_d fy.
    r.fcr = 1.5 * row.fc;
    r.steelFactor = BasementBlastSteelFactor(in.fy);
    r.fyr = r.steelFactor * in.fy;
    // The second and third storeys are fixed at both ends (qe L^2 / 12 at top and
    // bottom); the first is hinged at the roof (qe L^2 / 8 at its fixed end).
    if (in.storey == 3) {
      r.blastSpan = in.L3;
      r.blastThickness = in.d3;
      r.Mr = in.qe * (in.L3 * in.L3) * 1e-6 / 12;
      r.MkUpper = r.Mb / 1.2;
      r.MkLower = r.Ma / 1.2;
      r.Mr1 = r.Mr + r.MkUpper;
      r.blastAsProvided = r.AsProvided3;
    } else if (in.storey == 2) {
      r.blastSpan = in.L2;
      r.blastThickness = in.d2;
      r.Mr = in.qe * (in.L2 * in.L2) * 1e-6 / 12;
      r.MkUpper = r.Mc / 1.2;
      r.MkLower = r.Mb / 1.2;
      r.Mr1 = r.Mr + r.MkUpper;
      r.blastAsProvided = r.AsProvided2;
    } else {
      r.blastSpan = in.L1;
      r.blastThickness = in.d1;
      r.Mr = in.qe * (in.L1 * in.L1) * 1e-6 / 8;
      r.MkLower = r.Mc / 1.2;
      r.Mr1 = 0;
      r.blastAsProvided = r.AsProvided1;
    }
    r.Mr2 = r.Mr + r.MkLower;
    r.blastH0 = EffectiveDepth(r.blastThickness);
    // The combined moments enter with the factor 0.8; alpha1 = 1.
    r.blastTop = DesignBending(0.8 * r.Mr1, r.blastH0, 1, r.fcr, r.fyr);
    r.blastBottom = DesignBending(0.8 * r.Mr2, r.blastH0, 1, r.fcr, r.fyr);
    if (!r.blastBottom.tooThin) {
      r.blastBottom.x = single(r.blastBottom.x);
      r.blastBottom.As = TensionSteel(1, r.fcr, 1000, r.blastBottom.x, r.fyr);
    }
    r.blastRatioTop = r.blastTop.As * 0.1 / r.blastH0;
    r.blastRatioBottom = r.blastBottom.As * 0.1 / r.blastH0;
  }
  return r;
}

WallRefusal checkThreeStoreyWallResult(const ThreeStoreyInput& in, const ThreeStoreyResult& r) {
  const DistributionRounds& t = r.rounds;
  const CrackWidthResult &c1 = r.crack1.crack, &c2 = r.crack2.crack, &c3 = r.crack3.crack;
  if (!AllFinite({r.H2, r.q1, r.q2, r.q3, r.q4, r.qD, r.qC, r.qB, r.qA, r.Mcd, r.Mcb, r.Mbc, r.Mba, r.Mab, r.i1, r.i2,
                  r.i3, static_cast<double>(r.muCD), static_cast<double>(r.muCB), static_cast<double>(r.muBC),
                  static_cast<double>(r.muBA), r.delta1, r.delta2, t.first[0], t.first[1], t.first[2], t.first[3],
                  t.carry1[0], t.carry1[1], t.carry1[2], t.second[0], t.second[1], t.second[2], t.second[3],
                  t.carry2[0], t.carry2[1], t.carry2[2], t.third[0], t.third[1], t.third[2], t.third[3], t.carry3[0],
                  t.carry3[1], t.carry3[2], r.sumCD, r.Mc, r.sumBC, r.Mb, r.sumA, r.Ma, r.kMc, r.kMb, r.kMa, r.xiB,
                  r.atC.D, r.atC.x, r.atC.As, r.atB.D, r.atB.x, r.atB.As, r.atA.D, r.atA.x, r.atA.As, r.AsProvided1,
                  r.AsProvided2, r.AsProvided3, r.rho1, r.rho2, r.rho3, c1.Ate, c1.rhoTeComputed, c1.sigmaSk, c1.omega,
                  c2.Ate, c2.rhoTeComputed, c2.sigmaSk, c2.omega, c3.Ate, c3.rhoTeComputed, c3.sigmaSk, c3.omega,
                  r.fcr, r.fyr, r.Mr, r.Mr1, r.Mr2, r.blastTop.D, r.blastTop.x, r.blastTop.As, r.blastBottom.D,
                  r.blastBottom.x, r.blastBottom.As, r.blastRatioTop, r.blastRatioBottom, r.blastSpan * 0.001,
                  r.xiB * EffectiveDepth(in.d3), in.gamma, in.gammaBuoyant, in.Ko, in.p, in.fy, in.qe, in.H1, in.dia1,
                  in.dia2, 500 * in.d1, 500 * in.d2, 500 * in.d3}))
    return OutOfRange();
  // A section that cannot carry its design moment: no compression zone exists.
  if (r.atC.tooThin) return {"地下一层侧墙厚度不够，请加大墙厚", kThinWallTitle};
  if (r.atB.tooThin) return {"地下二层侧墙厚度不够，请加大墙厚", kThinWallTitle};
  if (r.atA.tooThin) return {"地下三层侧墙厚度不够，请加大墙厚", kThinWallTitle};
  if (in.airDefence && (r.blastTop.tooThin || r.blastBottom.tooThin))
    return {"人防计算时侧墙厚度不够，请加大墙厚", kThinWallTitle};
  return {};
}

std::string threeStoreyWallSheet(const ThreeStoreyInput& in, const ConcreteDesignValues& row,
                                 const ThreeStoreyResult& r) {
  ReportText s(98);
  const std::string Ko = F2(in.Ko);
  const std::string m2 = "kN/m\uE010";
  const std::string fc = G(row.fc);
  const std::string fy = G(in.fy);
  const int wc = r.waterCase;
  const char* caseLabel[] = {"", "(在负一层)", "(在负二层)", "(在负三层)"};
  s.set(1, "                地 下 室 侧 壁 计 算 书");
  s.set(2, "  ");
  s.set(3, "条件：1、土质参数：容重γ=" + G(in.gamma) + "kN/mm\uE011，浮容重γ` = " + G(in.gammaBuoyant) +
               "kN/mm\uE011，静止土压力系数Ko=" + Ko + "，地下水头高度H1=" + G(in.H1) + "mm；" + caseLabel[wc]);
  s.set(4, "      2、地下室参数：覆土层厚Lo=" + G(in.Lo) + "mm，地下一层层高L1=" + G(in.L1) + "mm，地下二层层高L2=" +
               G(in.L2) + "mm，地下三层层高L3=" + G(in.L3) + "mm；");
  s.set(5, "                     地面堆载p=" + G(in.p) + "kN/m\uE010，侧壁厚度：地下一层d1=" + G(in.d1) +
               "mm；地下二层d2=" + G(in.d2) + "mm；地下三层d3=" + G(in.d3) + "mm；");
  s.set(6, "                     临水面保护层为50mm；");
  s.set(7, "      3、材料参数：混凝土强度等级为C" + in.gradeText + "，fc=" + fc + " N/mm\uE010，钢筋抗拉强度为fy=" + fy +
               "N/mm\uE010；");
  s.set(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
  s.set(10, "         堆载折算为土压力   q1=Ko×p=" + Ko + "×" + G(in.p) + "=" + F2(r.q1) + m2);
  s.set(11, "         地下水位以上土压力 q2=Ko×γ×H1=" + Ko + "×" + G(in.gamma) + "×" + G(in.H1) + "×10\uE017=" +
                F2(r.q2) + m2);
  s.set(12, "         地下水位以下土压力 q3=Ko×γ`×H2=" + Ko + "×" + G(in.gammaBuoyant) + "×" + G(r.H2) + "×10\uE017=" +
                F2(r.q3) + m2);
  s.set(13, "         水压力             q4=γw×H2=10×" + G(r.H2) + "×10\uE017=" + F2(r.q4) + m2);
  s.set(14, "         qD=q1+Ko×γ×Lo=" + F2(r.qD) + m2);
  s.set(15, std::string(wc == 1 ? "         qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)=" : "         qC=q1+Ko×γ×(Lo+L1)=") +
                F2(r.qC) + m2);
  const char* qB[] = {"", "         qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)=", "         qB=q1+q2+(Ko×γ` +10)×(H2-L3)=",
                      "         qB=q1+Ko×γ×(Lo+L1+L2)+(Ko×γ` +10)×H2="};
  s.set(16, qB[wc] + F2(r.qB) + m2);
  s.set(17, "         qA=q1+q2+q3+q4=" + F2(r.qA) + m2);
  s.set(18, wc == 3 ? "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅0.8计算，"
                    : "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
  s.set(19, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
  s.set(20, "         Mdc=0；        ");
  s.set(21, "         Mcd=1.2×(7×qD+8×qC)×L1\uE010/120=" + F2(r.Mcd) + " kN.m ");
  const bool trapezoid = wc == 1;
  s.set(22, std::string(trapezoid ? "         Mcb=1.2×qC×L2\uE010/12+1.2×(qB-qC)×L2\uE010/30="
                                  : "         Mcb=1.2×qC×L2\uE010/12=") +
                F2(r.Mcb) + " kN.m ");
  s.set(23, std::string(trapezoid ? "         Mbc=1.2×qC×L2\uE010/12+1.2×(qB-qC)×L2\uE010/20="
                                  : "         Mbc=1.2×(qB-qC)×L2\uE010/20+Mbc=") +
                F2(r.Mbc) + " kN.m ");
  s.set(24, std::string(trapezoid ? "         Mba=1.2×qB×L3\uE010/12+1.2×(qA-qB)×L3\uE010/30="
                                  : "         Mba=1.2×qB×L3\uE010/12=") +
                F2(r.Mba) + " kN.m ");
  s.set(25, std::string(trapezoid ? "         Mab=1.2×qB×L3\uE010/12+1.2×(qA-qB)×L3\uE010/20="
                                  : "         Mab=1.2×(qA-qB)×L3\uE010/20+Mba=") +
                F2(r.Mab) + " kN.m ");
  s.set(26, "         弯距分配：");
  s.set(27, "                       D点：              C点：                   B点：                   A点：");
  s.set(28, "         截面：              1000×" + G(in.d1) + "              1000×" + G(in.d2) + "                 1000×" +
                G(in.d3) + "                  ");
  s.set(29, "         线刚度i=I/L：       " + F2(r.i1) + "×10\uE042             " + F2(r.i2) + "×10\uE042                " +
                F2(r.i3) + "×10\uE042");
  const DistributionRounds& t = r.rounds;
  s.set(30, "         分配系数μ：                 " + F2(r.muCD) + "；" + F2(r.muCB) + "；           " + F2(r.muBC) + "；" +
                F2(r.muBA) + "                    0");
  s.set(31, "         固端弯距：                 -" + F2(r.Mcd) + "；+" + F2(r.Mcb) + "；      -" + F2(r.Mbc) + "；+" +
                F2(r.Mba) + "；         -" + F2(r.Mab));
  s.set(32, "         开始分配：                  -" + F2(t.first[0]) + "；-" + F2(t.first[1]) + "           -" +
                F2(t.first[2]) + "；-" + F2(t.first[3]) + "                   0");
  s.set(33, "                                         0；-" + F2(t.carry1[0]) + "；         -" + F2(t.carry1[1]) +
                "；0                   -" + F2(t.carry1[2]));
  s.set(34, "                                     +" + F2(t.second[0]) + "；+" + F2(t.second[1]) + "；         +" +
                F2(t.second[2]) + "；+" + F2(t.second[3]) + "                   0");
  s.set(35, "                                         0；+" + F2(t.carry2[0]) + "；         +" + F2(t.carry2[1]) +
                "；0                   +" + F2(t.carry2[2]));
  s.set(36, "                                     -" + F2(t.third[0]) + "；-" + F2(t.third[1]) + "；         -" +
                F2(t.third[2]) + "；-" + F2(t.third[3]) + "                   0");
  s.set(37, "                                         0；-" + F2(t.carry3[0]) + "；         -" + F2(t.carry3[1]) +
                "；0                   -" + F2(t.carry3[2]));
  s.set(38, "         支座弯距：              ∑=" + F2(r.sumCD) + "；∑=" + F2(r.Mc) + "   ∑=" + F2(r.sumBC) + "；∑=" +
                F2(r.Mb) + "      ∑=" + F2(r.sumA));
  s.set(39, "         简化为                        Mc=" + F0(r.Mc) + "kN.m           Mb=" + F0(r.Mb) +
                "kN.m             Ma=" + F0(r.Ma) + "kN.m");
  s.set(40, "         支座调幅后                    Mc=" + F0(r.kMc) + "kN.m           Mb=" + F0(r.kMb) +
                "kN.m             Ma=" + F0(r.kMa) + "kN.m");
  s.set(41, "         根据规范公式7.1.4：   ξb=0.8÷" + StrainBracket(r.grade, fy, G(r.grade), "10\uE033") + "=" +
                F4(r.xiB));
  s.set(42, "         根据规范公式7.2.1-1：受压区高度x=ho-(ho\uE010-2*M/α1/fc/b)\uE029");
  const struct {
    const char *x, *As;
    double d, kM;
    const BendingDesign& b;
  } supports[] = {{"xc", "Asc", in.d1, r.kMc, r.atC}, {"xb", "Asb", in.d2, r.kMb, r.atB}, {"xa", "Asa", in.d3, r.kMa, r.atA}};
  for (int i = 0; i < 3; ++i) {
    const auto& sp = supports[i];
    const double h0 = EffectiveDepth(sp.d), xb = r.xiB * h0;
    // x at A is held in single precision and printed by the single-precision rule.
    const std::string x = i == 2 ? FormatFixed(ToSingle(sp.b.x), 2) : F2(sp.b.x);
    s.set(43 + i, std::string("                            ") + sp.x + "=" + G(h0) + "-( " + G(h0) + "\uE010- 2×" +
                      F0(sp.kM) + "×10\uE034/1.0/" + fc + "/1000)\uE029=" + x + BalancedRelation(sp.b.x, xb) +
                      F2(xb) + "mm");
    s.set(47 + i, std::string("                            ") + sp.As + "=1×" + fc + "×1000×" + x + "/" + fy +
                      "=" + F0(sp.b.As) + "mm\uE010");
  }
  s.set(46, "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy");

  s.set(51, "      3、裂缝计算：");
  s.set(52, "         弯距标准值：       Mc=" + F0(r.Mc) + "/1.2=" + F0(r.Mc / 1.2) + "kN.m        Mb=" + F0(r.Mb) +
                "/1.2=" + F0(r.Mb / 1.2) + "kN.m       Ma=" + F0(r.Ma) + "/1.2=" + F0(r.Ma / 1.2) + "kN.m");
  s.set(53, "         实配钢筋为：负一层\uE001" + in.dia1Text + "@" + in.spacing1Text + "钢筋面积As1=" + F0(r.AsProvided1) +
                "mm\uE010");
  s.set(54, "                     负二层\uE001" + in.dia2Text + "@" + in.spacing2Text + "钢筋面积As2=" + F0(r.AsProvided2) +
                "mm\uE010");
  s.set(55, "                     负三层\uE001" + in.dia3Text + "@" + in.spacing3Text + "钢筋面积As3=" + F0(r.AsProvided3) +
                "mm\uE010");
  s.set(56, "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0");
  s.set(57, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1　");
  s.set(58, "         对矩形截面的受弯构件：Ate=0.5×b×h");
  const char* storeys[] = {"负一层", "负二层", "负三层"};
  const struct {
    double d, As, Mk;
    std::string deq;
    const CrackWidthResult& c;
    std::string omega;
  } st[] = {{in.d1, r.AsProvided1, r.Mc / 1.2, G(in.dia1), r.crack1.crack, F2(r.crack1.crack.omega)},
            {in.d2, r.AsProvided2, r.Mb / 1.2, G(in.dia2), r.crack2.crack, F2(r.crack2.crack.omega)},
            {in.d3, r.AsProvided3, r.Ma / 1.2, S(in.dia3), r.crack3.crack,
             FormatFixed(ToSingle(r.crack3.crack.omega), 2)}};
  bool atFloor = false;
  for (int i = 0; i < 3; ++i) {
    const auto& x = st[i];
    const std::string n = std::to_string(i + 1);
    const std::string w = storeys[i];
    s.set(59 + i, "                     " + w + "： Ate" + n + "=0.5×1000×" + G(x.d) + "=" + G(500 * x.d) + "mm\uE010");
    s.set(62 + i, "                     " + w + "： ρte" + n + "=As" + n + "/Ate" + n + "=" + G(x.As) + "/" + G(x.c.Ate) +
                      "=" + F4(x.c.rhoTeComputed));
    s.set(67 + i, "                     " + w + "： σsk" + n + "=" + F0(x.Mk) + "×10\uE035/(0.87×" +
                      G(EffectiveDepth(x.d)) + "×" + F0(x.As) + ")=" + F0(x.c.sigmaSk) + "N/mm\uE010");
    s.set(71 + i, "                     " + w + "：   ψ" + n + "=1.1-0.65×" + G(row.ftk) + "/" + F2(x.c.rhoTe) + "/" +
                      F0(x.c.sigmaSk) + "/" + "=" + F4(x.c.psi));
    s.set(75 + i, "                     " + w + "：ωmax" + n + "=2.1×" + F4(x.c.psi) + "×" + F0(x.c.sigmaSk) +
                      "×(1.9×50+0.08×" + x.deq + "/" + F2(x.c.rhoTe) + ")/200000=" + x.omega + "mm");
    atFloor = atFloor || x.c.rhoTeAtFloor();
  }
  s.set(65, atFloor ? "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01" : std::string(8, ' '));
  s.set(66, "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)");
  s.set(70, "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk");
  s.set(74, "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");

  if (in.airDefence) {
    const bool top = in.storey == 1;  // the first storey, hinged at the roof
    s.set(78, "      4、人防计算：");
    s.set(79, "         本工程负" + in.storeyText + "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=" +
                  G(in.qe) + m2);
    s.set(80, "         材料调整：混凝土fcr=1.5×" + fc + "=" + G(r.fcr) + "N/mm\uE010，钢筋抗拉强度为" + G(r.steelFactor) +
                  "×" + fy + "=" + G(r.fyr) + "N/mm\uE010");
    s.set(81, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
    if (top) {
      s.set(82, "         人防弯距Mr=qe×L\uE010/8=" + G(in.qe) + "×" + G(r.blastSpan * 0.001) + "\uE010/8=" + F2(r.Mr) +
                    "kN.m");
      s.set(83, "         标准弯距组合：顶端弯距Mr1=0");
      s.set(84, "                       底端弯距Mr2=" + F2(r.MkLower) + "+" + F2(r.Mr) + "=" + F2(r.Mr2) + "kN.m");
    } else {
      s.set(82, "         人防弯距Mr=qe×L\uE010/12=" + G(in.qe) + "×" + G(r.blastSpan * 0.001) + "\uE010/12=" + G(r.Mr) +
                    "kN.m");
      s.set(83, "         标准弯距组合：顶端弯距Mr1=" + F2(r.MkUpper) + "+" + G(r.Mr) + "=" + F2(r.Mr1) + "kN.m");
      s.set(84, "                       底端弯距Mr2=" + F2(r.MkLower) + "+" + G(r.Mr) + "=" + F2(r.Mr2) + "kN.m");
    }
    s.set(85, "         受压区高度x=ho-(ho\uE010-2*M/α1/fcr/b)\uE029");
    const std::string h0 = G(r.blastH0);
    const double xb = r.xiB * r.blastH0;
    // x2 is held in single precision and printed by the single-precision rule.
    const std::string x2 = FormatFixed(ToSingle(r.blastBottom.x), 2);
    s.set(86, "                  x1=" + h0 + "-( " + h0 + "\uE010- 2×" + F2(r.Mr1) + "×10\uE034/1.0/" + G(r.fcr) +
                  "/1000)\uE029=" + F2(r.blastTop.x) + BalancedRelation(r.blastTop.x, xb) + F2(xb) + "mm");
    s.set(87, "                  x2=" + h0 + "-( " + h0 + "\uE010- 2×" + F2(r.Mr2) + "×10\uE034/1.0/" + G(r.fcr) +
                  "/1000)\uE029=" + x2 + BalancedRelation(r.blastBottom.x, xb) + F2(xb) + "mm");
    s.set(88, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
    s.set(89, "                 Asr1=1×" + G(r.fcr) + "×1000×" + F2(r.blastTop.x) + "/" + G(r.fyr) + "=" +
                  F0(r.blastTop.As) + "mm\uE010");
    s.set(90, "                 Asr2=1×" + G(r.fcr) + "×1000×" + x2 + "/" + G(r.fyr) + "=" +
                  F0(r.blastBottom.As) + "mm\uE010");
    s.set(91, BlastSteelStatement(std::max(r.blastTop.As, r.blastBottom.As), r.blastAsProvided));
  }
  return s.render();
}

ThreeStoreyInput readThreeStoreyWall(const Form& f) {
  ThreeStoreyInput in;
  in.gamma = f.number("Text1");
  in.gammaBuoyant = f.number("Text2");
  in.Ko = f.number("Text3");
  in.Lo = f.number("Text4");
  in.L1 = f.number("Text5");
  in.L2 = f.number("Text6");
  in.L3 = f.number("Text7");
  in.d1 = f.number("Text8");
  in.d2 = f.number("Text9");
  in.d3 = f.number("Text10");
  in.H1 = f.number("Text11");
  in.p = f.number("Text13");
  in.gradeText = f.text("Text14");
  in.fy = f.number("Text15");
  const double k = f.number("Text41");
  in.kFits = FitsSingle(k);
  in.k = ToSingle(k);
  in.dia1Text = f.text("Text16");
  in.dia1 = f.number("Text16");
  in.spacing1Text = f.text("Text17");
  in.spacing1 = f.number("Text17");
  in.dia2Text = f.text("Text20");
  in.dia2 = f.number("Text20");
  in.spacing2Text = f.text("Text21");
  in.spacing2 = f.number("Text21");
  in.dia3Text = f.text("Text24");
  in.dia3Fits = FitsSingle(f.number("Text24"));
  in.dia3 = ToSingle(f.number("Text24"));
  in.spacing3Text = f.text("Text25");
  in.spacing3 = f.number("Text25");
  in.airDefence = f.checked("Option1");
  in.storeyText = f.text("Text35");
  in.storey = f.number("Text35");
  in.qe = f.number("Text36");
  return in;
}

void runThreeStoreyWall(Form& f) {
  const ThreeStoreyInput in = readThreeStoreyWall(f);
  // The submerged height reads the entries as they stand.
  const double H2 = in.Lo + in.L1 + in.L2 + in.L3 - in.H1;
  f.setText("Text12", std::isfinite(H2) ? G(H2) : "");
  if (in.k > 1) f.message("弯矩调幅系数输入不对,结果不对", "请输入0~1之间的数字");
  f.setText("Label26", MinimumRatioText(in.gradeText));

  // A refused compute shows nothing of itself: the sheet is emptied and every result
  // field blanked.
  const ConcreteDesignValues* row = nullptr;
  WallRefusal bad = checkThreeStoreyWall(in, row);
  ThreeStoreyResult r;
  if (!bad) {
    r = computeThreeStoreyWall(in, *row);
    bad = checkThreeStoreyWallResult(in, r);
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text33");
    for (const char* name : kResultFields) f.setText(name, "");
    return;
  }

  f.setText("Text18", G(r.AsProvided1));
  f.setText("Text22", G(r.AsProvided2));
  f.setText("Text26", G(r.AsProvided3));
  f.setText("Text19", F2(r.rho1));
  f.setText("Text23", F2(r.rho2));
  f.setText("Text27", F2(r.rho3));
  f.setText("Text28", F2(r.crack1.crack.omega));
  f.setText("Text34", F2(r.crack2.crack.omega));
  f.setText("Text31", FormatFixed(ToSingle(r.crack3.crack.omega), 2));
  f.setText("Text29", r.crack1.ok ? "满足要求" : "不满足要求");
  f.setText("Text30", r.crack2.ok ? "满足要求" : "不满足要求");
  f.setText("Text32", r.crack3.ok ? "满足要求" : "不满足要求");
  if (in.airDefence) {
    f.setText("Text37", F0(r.blastTop.As));
    f.setText("Text39", F0(r.blastBottom.As));
    f.setText("Text38", F2(r.blastRatioTop));
    f.setText("Text40", F2(r.blastRatioBottom));
  }
  f.setText("Text33", threeStoreyWallSheet(in, *row, r));
}

namespace {

// The section is drawn larger than its box and shrinks further in a small window; its
// lettering is large enough to stay readable (9 pixels) down to 60 % of the drawn size.
constexpr int kLetterPx = 15;

// Section of the three-storey wall: ground with the surcharge p, roof D, floors C and B,
// foundation A; the soil cover Lo and the storey heights L1..L3 on the right, the
// thicknesses d1..d3, the water head H1 from the ground and the submerged height H2
// down to the foundation, and the pressure diagram qD..qA on the earth face.
std::shared_ptr<const Drawing> threeStoreySection() {
  auto g = std::make_shared<Drawing>(340, 380);
  const Color blue{0, 0, 160}, red{200, 0, 0}, soil{150, 110, 60}, water{0, 110, 200}, concrete{200, 200, 200};
  const float yG = 40, yD = 70, yC = 160, yB = 250, yA = 350, yW = 110;
  const float wallL = 110, r1 = 128, r2 = 134, r3 = 140;
  // ground and surcharge
  g->line(r1, yG, 270, yG, soil, 2);
  for (float x = 140; x <= 265; x += 20) g->line(x, yG, x - 8, yG + 8, soil);
  for (float x = 150; x <= 255; x += 25) g->arrow(x, yG - 24, x, yG - 2, red);
  g->line(145, yG - 24, 260, yG - 24, red).text(264, yG - 32, "p", red, kLetterPx);
  // roof, floors, wall and base
  g->fillRect(30, yD - 8, r1 - 30, 8, concrete).rect(30, yD - 8, r1 - 30, 8);
  g->fillRect(30, yC - 7, wallL - 30, 7, concrete).rect(30, yC - 7, wallL - 30, 7);
  g->fillRect(30, yB - 7, wallL - 30, 7, concrete).rect(30, yB - 7, wallL - 30, 7);
  g->fillRect(wallL, yD, r1 - wallL, yC - yD, concrete).rect(wallL, yD, r1 - wallL, yC - yD);
  g->fillRect(wallL, yC, r2 - wallL, yB - yC, concrete).rect(wallL, yC, r2 - wallL, yB - yC);
  g->fillRect(wallL, yB, r3 - wallL, yA - yB, concrete).rect(wallL, yB, r3 - wallL, yA - yB);
  g->fillRect(30, yA, r3, 14, concrete).rect(30, yA, r3, 14);
  g->text(wallL - 14, yD + 2, "D", kBlack, kLetterPx).text(wallL - 14, yC + 2, "C", kBlack, kLetterPx);
  g->text(wallL - 14, yB + 2, "B", kBlack, kLetterPx).text(wallL - 14, yA - 18, "A", kBlack, kLetterPx);
  g->text(60, (yD + yC) / 2 - 6, "d1", blue, kLetterPx).text(60, (yC + yB) / 2 - 6, "d2", blue, kLetterPx);
  g->text(60, (yB + yA) / 2 - 6, "d3", blue, kLetterPx);
  // design water level, water head and submerged height on the left
  g->line(r1, yW, 270, yW, water).polygon({240, yW, 246, yW - 8, 234, yW - 8}, water);
  g->text(215, yW - 22, "设防水位", water, kLetterPx);
  g->dimV(yG, yW, 14, "H1", water, kLetterPx).dimV(yW, yA, 14, "H2", water, kLetterPx);
  // soil cover and storey heights on the right
  g->dimV(yG, yD, 325, "Lo", blue, kLetterPx).dimV(yD, yC, 325, "L1", blue, kLetterPx).dimV(yC, yB, 325, "L2", blue, kLetterPx);
  g->dimV(yB, yA, 325, "L3", blue, kLetterPx);
  // pressure diagram
  const float x0 = r3 + 2;
  const float wD = 8, wC = 40, wB = 70, wA = 100;
  g->polygon({x0, yD, x0 + wD, yD, x0 + wC, yC, x0 + wB, yB, x0 + wA, yA, x0, yA}, red);
  g->line(x0, yC, x0 + wC, yC, red).line(x0, yB, x0 + wB, yB, red);
  g->text(x0 + wD + 4, yD + 2, "qD", red, kLetterPx).text(x0 + wC + 4, yC - 6, "qC", red, kLetterPx);
  g->text(x0 + wB + 4, yB - 6, "qB", red, kLetterPx).text(x0 + wA + 3, yA - 14, "qA", red, kLetterPx);
  return g;
}

// Enabled by the air-defence option, disabled by the other.
const std::vector<std::string> kAirDefenceControls = {"Text35", "Text36", "Text37", "Text38", "Text39", "Text40",
                                                      "Label35", "Label35b", "Label35c", "Label36", "Label36Unit",
                                                      "Label37", "Label38", "Label38Unit", "Label39", "Label40",
                                                      "Label40Unit", "Label26"};

Node off(Node n) { return n.disabled(); }

const FormDef& buildForm() {
  using FC = FilterClass;
  const Color magenta = kWallMagenta;
  static const FormDef def(
      "Form3", "三层地下室侧墙计算",
      column({
          row({
              column({
                  picture("Picture1", threeStoreySection()).size(250, 300),
                  frame("Frame6", "人防部分",
                        {
                            WallAirDefenceOptions(kAirDefenceControls),
                            row({off(label("Label35", "负")),
                                 off(entry("Text35", "3", FC::StoreyNumber).filterParam(3).width(2).label(
                                     "负 … 层为人防地下室")),
                                 off(label("Label35b", "层为人防地下室；")), stretch()}),
                            row({off(label("Label35c", "查《人防规》50038-94表4.5.3-1外墙")), stretch()}),
                            row({off(label("Label36", "等效静荷载标准值=")),
                                 off(WallDecimal("Text36", "30", 4).label("外墙等效静荷载标准值 … kN/m²")),
                                 off(label("Label36Unit", "kN/m²")), stretch()}),
                            row({off(label("Label37", "计算配筋面积顶端=")),
                                 off(WallResultField("Text37", 5).label("人防计算配筋面积顶端 … mm²")),
                                 off(label("Label38", "mm²；配筋率=")),
                                 off(WallResultField("Text38", 4).label("顶端配筋率 … %")),
                                 off(label("Label38Unit", "%")), stretch()}),
                            row({off(label("Label39", "                底端=")),
                                 off(WallResultField("Text39", 5).label("人防计算配筋面积底端 … mm²")),
                                 off(label("Label40", "mm²；配筋率=")),
                                 off(WallResultField("Text40", 4).label("底端配筋率 … %")),
                                 off(label("Label40Unit", "%")), stretch()}),
                            row({off(label("Label26", "")), stretch()}),
                        }),
              }),
              frame("Frame1", "",
                    {
                        WallSoilFrame(),
                        frame("Frame3", "地下室条件：",
                              {
                                  row({"Lo=", WallDecimal("Text4", "500", 4).label("Lo= … mm"), "mm；L1=", WallDecimal("Text5", "3500", 4).label("L1= … mm"),
                                       "mm；L2=", WallDecimal("Text6", "3500", 4).label("L2= … mm"), "mm；L3=",
                                       WallDecimal("Text7", "3200", 4).label("L3= … mm"), "mm；"}),
                                  row({"d1=", WallDecimal("Text8", "350", 5).label("d1= … mm"), "mm；d2=", WallDecimal("Text9", "450", 5).label("d2= … mm"),
                                       "mm；d3=", WallDecimal("Text10", "500", 5).label("d3= … mm"), "mm；"}),
                                  row({"H1=", WallDecimal("Text11", "1000", 5).label("H1= … mm"), "mm；H2=",
                                       entry("Text12", "").result().disabled().readOnly().bg(kWallGrey).width(6).label(
                                           "水下高度H2 … mm"),
                                       "mm；地面堆载p=", WallDecimal("Text13", "10", 4).label("地面堆载p= … kN/m²"), "kN/m²"}),
                              })
                            .fg(magenta),
                        WallMaterialFrame("Text41"),
                        WallProvidedBarsFrame({
                            {"一层", "1", "Text16", "14", "Text17", "120", "Text18", "Text19", "Text28", "Text29"},
                            {"二层", "2", "Text20", "16", "Text21", "120", "Text22", "Text23", "Text34", "Text30"},
                            {"三层", "3", "Text24", "16", "Text25", "100", "Text26", "Text27", "Text31", "Text32"},
                        }),
                    }),
          }),
          row({sheet("Text33", Scroll::Both, "计算书").bg(kWallLightOrange),
               button("Command1", "验     算", runThreeStoreyWall).font(16, true).bg(kWallGreen)}),
      }));
  return def;
}

}  // namespace

const FormDef& threeStoreyWallForm() { return buildForm(); }

static const FormRegistration kRegistration("Form3", threeStoreyWallForm);

}  // namespace qinglan::basement
