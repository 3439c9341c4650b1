#include "calculators/basement/two_storey_wall.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"

namespace qinglan::basement {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

const char* const kWaterInFirst = "在地下一层";
const char* const kWaterInSecond = "在地下二层";
const char* const kDepthText = "标高输入不对,";
const char* const kDepthTitle = "请按图示输入";

// Result fields, blanked when a compute is refused.
const char* const kResultFields[] = {"Text12", "Text24", "Text18", "Text22", "Text19", "Text23",
                                     "Text28", "Text34", "Text29", "Text30", "Text37", "Text38"};

std::string F0s(float v) { return FormatFixed(v, 0); }

}  // namespace

WallRefusal checkTwoStoreyWall(const TwoStoreyInput& in, const ConcreteDesignValues*& row) {
  row = nullptr;
  // The depths are typed below the ground and must grow downwards (H1 <= H2 <= ... <= H5).
  if (in.H2 - in.H1 < 0 || in.H3 - in.H2 < 0 || in.H4 - in.H3 < 0 || in.H5 - in.H4 < 0) return {kDepthText, kDepthTitle};
  if (in.water == WaterStorey::Unknown) return {"请选择设防水位：在地下一层或在地下二层", "设防水位输入有误"};
  row = FindConcrete(in.grade, 20, 80);
  if (!row) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (!in.kFits) return {"弯矩调幅系数超出数值范围，请重新输入", "请输入0~1之间的数字"};
  // Each storey needs a height: the line stiffness d^3 / 12 L divides by it.
  const double L1 = in.water == WaterStorey::First ? in.H4 - in.H2 : in.H3 - in.H2;
  const double L2 = in.water == WaterStorey::First ? in.H5 - in.H4 : in.H5 - in.H3;
  if (!(L1 > 0) || !(L2 > 0)) return {"标高输入不对,地下室层高不能为0", kDepthTitle};
  if (!(in.d1 > 0) || !(in.d2 > 0) || !(in.d1 - in.C > 0) || !(in.d2 - in.C > 0))
    return {"侧壁厚度必须大于保护层厚度C，请加大墙厚", kThinWallTitle};
  if (!(in.fy > 0)) return {"请正确输入钢筋强度fy", "钢筋强度输入有误"};
  // Bars so thin or so far apart that their area vanishes leave no steel to check.
  if (!(in.dia1 > 0) || !(in.spacing1 > 0) || !(ProvidedSteel(in.dia1, in.spacing1) > 0))
    return {"请正确输入一层实配钢筋的直径和间距", "实配钢筋输入有误"};
  if (!(in.dia2 > 0) || !(in.spacing2 > 0) || !(ToSingle(ProvidedSteel(in.dia2, in.spacing2)) > 0))
    return {"请正确输入二层实配钢筋的直径和间距", "实配钢筋输入有误"};
  if (in.airDefence) {
    if (BasementBlastSteelFactor(in.fy) == 0) return {"人防计算时钢筋强度fy只能为300或360", "钢筋强度输入有误"};
    if (in.storey != 1 && in.storey != 2) return {"人防地下室只能为负1层或负2层", "人防层数输入有误"};
  }
  return {};
}

TwoStoreyResult computeTwoStoreyWall(const TwoStoreyInput& in, const ConcreteDesignValues& row) {
  TwoStoreyResult r;
  const bool second = in.water == WaterStorey::Second;
  r.h1 = in.H2 - in.H1;
  r.h2 = in.H3 - in.H2;
  r.h3 = in.H4 - in.H3;
  r.h4 = in.H5 - in.H4;
  // Water in the first storey: H3 is the water level and H4 the floor; in the second
  // storey H3 is the floor and H4 the water level.
  r.L1 = second ? r.h2 : r.h2 + r.h3;
  r.L2 = second ? r.h3 + r.h4 : r.h4;
  r.h01 = EffectiveDepth(in.d1, in.C);
  r.h02 = ToSingle(EffectiveDepth(in.d2, in.C));

  // Pressures at the roof (C), the floor (B) and the foundation (A), gamma_w = 10.
  r.q1 = in.Ko * in.p;
  if (second) {
    r.q2 = in.Ko * in.gamma * (r.h1 + r.h2 + r.h3);
    r.q3 = in.Ko * in.gammaBuoyant * r.h4;
    r.q4 = 10 * r.h4;
    r.qB = r.q1 + in.Ko * in.gamma * (r.h1 + r.h2);
  } else {
    r.q2 = in.Ko * in.gamma * (r.h1 + r.h2);
    r.q3 = in.Ko * in.gammaBuoyant * (r.h3 + r.h4);
    r.q4 = 10 * (r.h3 + r.h4);
    r.qB = r.q1 + r.q2 + in.Ko * in.gammaBuoyant * r.h3 + 10 * r.h3;
  }
  r.qC = r.q1 + in.Ko * in.gamma * r.h1;
  r.qA = r.q1 + r.q2 + r.q3 + r.q4;

  // Fixed-end moments, load factor 1.35: span CB hinged at C and fixed at B under a
  // trapezoidal load; span BA fixed at both ends.
  // Powers of a span or a thickness are formed first, as the formulas write them (L², d³),
  // so that the 15-digit results match a hand calculation of the same formula.
  r.Mbc = 1.35 * (7 * r.qC + 8 * r.qB) * (r.L1 * r.L1) / 120;
  r.Mba = 1.35 * r.qB * (r.L2 * r.L2) / 12;
  r.Mab = r.Mba + 1.35 * (r.qA - r.qB) * (r.L2 * r.L2) / 20;

  // One distribution step at B; half of the BA share is carried over to A.
  r.i1 = 0.001 * (in.d1 * in.d1 * in.d1) / (12 * r.L1);
  r.i2 = 0.001 * (in.d2 * in.d2 * in.d2) / (12 * r.L2);
  r.mu1 = r.i1 / (r.i1 + r.i2);
  r.mu2 = ToSingle(r.i2 / (r.i1 + r.i2));
  const double mu2 = static_cast<double>(r.mu2);
  r.U = r.Mba - r.Mbc;
  r.MB = r.Mbc + r.mu1 * r.U;
  r.MBba = r.Mba - mu2 * r.U;
  r.MA = r.Mab + mu2 * r.U / 2;
  const double k = static_cast<double>(in.k);
  r.mb = k * r.MB;
  r.ma = k * r.MA;

  r.xiB = BalancedDepthRatio(row.beta1, in.grade, in.fy, kWallEs, XiRule::Capped);
  // Bending design with alpha1 = 1 and b = 1000.
  const double h02 = static_cast<double>(r.h02);
  r.storey1 = DesignBending(r.mb, r.h01, 1, row.fc, in.fy);
  r.storey2 = DesignBending(r.ma, h02, 1, row.fc, in.fy);

  // Characteristic moments before redistribution.
  r.Mk1 = r.MB / 1.35;
  r.Mk2 = r.MA / 1.35;
  r.AsProvided1 = ProvidedSteel(in.dia1, in.spacing1);
  r.AsProvided2 = ToSingle(ProvidedSteel(in.dia2, in.spacing2));
  r.rho1 = ProvidedRatio(r.AsProvided1, r.h01);
  r.rho2 = ProvidedRatio(static_cast<double>(r.AsProvided2), h02);
  CrackInput c1;
  c1.Mk = r.Mk1;
  c1.As = r.AsProvided1;
  c1.h = in.d1;
  c1.h0 = r.h01;
  c1.c = in.C;
  c1.deq = in.dia1;
  c1.ftk = row.ftk;
  r.crack1 = MultiStoreyCrack(c1);
  CrackInput c2 = c1;
  c2.Mk = r.Mk2;
  c2.As = static_cast<double>(r.AsProvided2);
  c2.h = in.d2;
  c2.h0 = h02;
  c2.deq = in.dia2;
  r.crack2 = MultiStoreyCrack(c2);

  // Blast strengths, computed in every run: fcr = 1.5 fc, fyr = gamma_d fy.
  r.fcr = 1.5 * row.fc;
  r.steelFactor = ToSingle(BasementBlastSteelFactor(in.fy));
  r.fyr = BasementBlastSteelFactor(in.fy) * in.fy;
  if (in.airDefence && (in.storey == 1 || in.storey == 2)) {
    if (in.storey == 2) {
      // The second storey is fixed at both ends: qe L^2 / 12 at its top and bottom.
      r.h0r = h02;
      r.Mr = in.qe * (r.L2 * r.L2) / 12;
      r.Mr1 = r.Mr + r.Mk1;
      r.Mr2 = r.Mr + r.Mk2;
      r.blastSpan = r.L2;
      r.blastAsProvided = static_cast<double>(r.AsProvided2);
    } else {
      // The first storey is hinged at the roof: qe L^2 / 8 at its fixed end.
      r.h0r = r.h01;
      r.Mr = in.qe * (r.L1 * r.L1) / 8;
      r.Mr1 = 0;
      r.Mr2 = r.Mk1 + r.Mr;
      r.blastSpan = r.L1;
      r.blastAsProvided = r.AsProvided1;
    }
    r.blast = DesignBending(r.Mr2, r.h0r, row.alpha1, r.fcr, r.fyr);
    r.Asr = ToSingle(r.fcr * 1000 * r.blast.x / r.fyr);
    r.blastRatio = static_cast<double>(r.Asr) * 0.1 / r.h0r;
  }
  return r;
}

WallRefusal checkTwoStoreyWallResult(const TwoStoreyInput& in, const TwoStoreyResult& r) {
  const CrackWidthResult& c1 = r.crack1.crack;
  const CrackWidthResult& c2 = r.crack2.crack;
  if (!AllFinite({r.h1, r.h2, r.h3, r.h4, r.L1, r.L2, r.q1, r.q2, r.q3, r.q4, r.qC, r.qB, r.qA, r.Mbc, r.Mba, r.Mab,
                  r.i1, r.i2, r.mu1, static_cast<double>(r.mu2), r.U, r.MB, r.MBba, r.MA, r.mb, r.ma, r.xiB,
                  r.xiB * r.h01, r.storey1.D, r.storey1.x, r.storey1.As, r.storey2.D, r.storey2.x, r.storey2.As, r.Mk1,
                  r.Mk2, r.AsProvided1, static_cast<double>(r.AsProvided2), r.rho1, r.rho2, c1.Ate, c1.rhoTeComputed,
                  c1.sigmaSk, c1.psi, c1.omega, c2.Ate, c2.rhoTeComputed, c2.sigmaSk, c2.psi, c2.omega, r.fcr, r.fyr,
                  r.Mr, r.Mr1, r.Mr2, r.blast.D, r.blast.x, static_cast<double>(r.Asr), r.blastRatio, r.h0r * r.xiB,
                  in.gamma, in.gammaBuoyant, in.Ko, in.p, in.d1, in.d2, in.C, in.grade, in.fy, in.qe, in.dia1,
                  in.dia2, in.H1, in.H2, in.H3, in.H4, in.H5}))
    return OutOfRange();
  // A section that cannot carry its design moment: no compression zone exists.
  if (r.storey1.tooThin) return {"地下一层侧墙厚度不够，请加大墙厚", kThinWallTitle};
  if (r.storey2.tooThin) return {"地下二层侧墙厚度不够，请加大墙厚", kThinWallTitle};
  return {};
}

std::string twoStoreyWallSheet(const TwoStoreyInput& in, const ConcreteDesignValues& row, const TwoStoreyResult& r) {
  ReportText s(96);
  const bool second = in.water == WaterStorey::Second;
  const std::string Ko = F2(in.Ko);
  const std::string m2 = "kN/m\uE010";
  const std::string fc = G(row.fc);
  const std::string fy = G(in.fy);
  const double h02 = static_cast<double>(r.h02);
  s.set(1, "                地 下 室 侧 壁 计 算 书");
  s.set(2, "  ");
  s.set(3, "条件：1、土质参数：容重γ=" + G(in.gamma) + "kN/mm\uE011，浮容重γ` = " + G(in.gammaBuoyant) +
               "kN/mm\uE011，静止土压力系数Ko=" + Ko + "，设防水位标高H3=-" + in.waterLevelText + "mm；(在负一层)");
  s.set(4, "      2、地下室参数：覆土层厚h1=" + F2(r.h1) + "mm，地下一层层高L1=" + F2(r.L1) + "mm，地下二层层高L2=" +
               F2(r.L2) + "mm；");
  s.set(5, "                     地面堆载p=" + G(in.p) + "kN/m\uE010，侧壁厚度：地下一层d1=" + G(in.d1) +
               "mm；地下二层d2=" + G(in.d2) + "mm；");
  s.set(6, "                     临水面保护层为" + G(in.C) + "mm；");
  s.set(7, "      3、材料参数：混凝土强度等级为C" + G(in.grade) + "，fc=" + fc + " N/mm\uE010，钢筋抗拉强度为fy=" + fy +
               "N/mm\uE010；");
  s.set(9, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
  s.set(10, "         堆载折算为土压力   q1=Ko×p=" + Ko + "×" + G(in.p) + "=" + F2(r.q1) + m2);
  if (second) {
    s.set(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2+h3)=" + Ko + "×" + G(in.gamma) + "×" + G(r.h1 + r.h2 + r.h3) +
                  "=" + F2(r.q2) + m2);
    s.set(12, "         地下水位以下土压力 q3=Ko×γ`×h4=" + Ko + "×" + G(in.gammaBuoyant) + "×" + G(r.h4) + "=" + F2(r.q3) +
                  m2);
    s.set(13, "         水压力             q4=γw×h4=10×" + G(r.h4) + "=" + F2(r.q4) + m2);
  } else {
    s.set(11, "         地下水位以上土压力 q2=Ko×γ×(h1+h2)=" + Ko + "×" + G(in.gamma) + "×" + G(r.h1 + r.h2) + "=" +
                  F2(r.q2) + m2);
    s.set(12, "         地下水位以下土压力 q3=Ko×γ`×(h3 + h4)=" + Ko + "×" + G(in.gammaBuoyant) + "×" + G(r.h3 + r.h4) +
                  "=" + F2(r.q3) + m2);
    s.set(13, "         水压力             q4=γw×(h3 + h4)=10×" + G(r.h3 + r.h4) + "=" + F2(r.q4) + m2);
  }
  s.set(14, "         qC=q1+Ko×γ×h1=" + F2(r.qC) + m2);
  s.set(15, second ? "         qB=q1+Ko×γ×(h1+h2)=" + F2(r.qB) + m2 : "         qB=q1+q2+ko×γ`×h3+γw×h3=" + F2(r.qB) + m2);
  s.set(16, "         qA=q1+q2+q3+q4=" + F2(r.qA) + m2);
  s.set(18, "      2、弯距计算，按多跨梁弯距分配法支座弯距调幅计算，");
  s.set(19, "         顶点按铰支座，其余按固支座，按静力计算手册计算");
  s.set(20, "         Mcb=0；        ");
  s.set(21, "         Mbc=1.35×(7×qC+8×qB)×L1\uE010/120=" + F2(r.Mbc) + " kN.m ");
  s.set(22, "         Mba=1.35×qB×L2\uE010/12=" + F2(r.Mba) + " kN.m ");
  s.set(23, "         Mab=1.35×(qA-qB)×L2\uE010/20+Mba=" + F2(r.Mab) + " kN.m ");
  s.set(24, "         弯距分配：");
  s.set(25, "                       C点：              B点：                     A点：");
  s.set(26, "         截面：              1000×" + G(in.d1) + "                 1000×" + G(in.d2));
  s.set(27, "         线刚度i=I/L：       " + F2(r.i1) + "   \uE042             " + F2(r.i2));
  const double mu2 = static_cast<double>(r.mu2);
  s.set(28, "         分配系数μ：                 " + F2(r.mu1) + "；" + F2(mu2) + "；                  0");
  s.set(29, "         固端弯距：                 -" + F2(r.Mbc) + "；+" + F2(r.Mba) + "；               -" + F2(r.Mab));
  s.set(30, "         开始分配：                  -" + F2(r.mu1 * r.U) + "；-" + F2(mu2 * r.U) + "                   0");
  s.set(31, "                                         0；0                      -" + F2(mu2 * r.U / 2));
  s.set(32, "         支座弯距：              ∑=-" + F2(r.MB) + "；∑=" + F2(r.MBba) + "            ∑=-" + F2(r.MA));
  s.set(33, "      3、强度计算：");
  const std::string k2 = FormatFixed(in.k, 2);
  s.set(34, "         支座调幅后mb=" + k2 + "×" + F2(r.MB) + "=" + F2(r.mb) + " kN.m；ma=" + k2 + "×" + F2(r.MA) + "=" +
                F2(r.ma) + " kN.m");
  s.set(35, "         根据规范公式7.1.4：   ξb=β÷" + StrainBracket(in.grade, fy, G(in.grade), "100000") + "=" + F4(r.xiB));
  s.set(36, "         根据规范公式7.2.1-1：受压区高度x=ho-√(ho\uE010-2*M/α1/fc/b)");
  const double xb1 = r.xiB * r.h01, xb2 = r.xiB * h02;
  s.set(37, "         x1=" + G(r.h01) + "-√( " + G(r.h01) + "\uE010- 2×" + F0(r.mb) + "×1000000/1.0/" + fc + "/1000)=" +
                F2(r.storey1.x) + BalancedRelation(r.storey1.x, xb1) + F2(xb1) + "mm");
  s.set(38, "         x2=" + S(r.h02) + "-√( " + S(r.h02) + "\uE010- 2×" + F0(r.ma) + "×1000000/1.0/" + fc + "/1000)=" +
                F2(r.storey2.x) + BalancedRelation(r.storey2.x, xb2) + F2(xb2) + "mm");
  s.set(39, "         根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy");
  s.set(40, "         As1=" + G(row.alpha1) + " ×" + fc + "×1000×" + F2(r.storey1.x) + "/" + fy + "=" + F0(r.storey1.As) +
                "mm\uE010");
  s.set(41, "         As2=" + G(row.alpha1) + "×" + fc + "×1000×" + F2(r.storey2.x) + "/" + fy + "=" + F0(r.storey2.As) +
                "mm\uE010");

  const CrackWidthResult& c1 = r.crack1.crack;
  const CrackWidthResult& c2 = r.crack2.crack;
  const std::string As1 = F0(r.AsProvided1), As2 = F0s(r.AsProvided2);
  s.set(42, "      4、裂缝计算：");
  s.set(43, "         弯距标准值：Mk1=" + F0(r.MB) + "/1.35=" + F0(r.Mk1) + "kN.m ； Mk2=" + F0(r.MA) + "/1.35=" +
                F0(r.Mk2) + "kN.m");
  s.set(44, "         实配钢筋为：负一层\uE001" + in.dia1Text + "@" + in.spacing1Text + "钢筋面积As1=" + As1 + "mm\uE010");
  s.set(45, "         实配钢筋为：负一层\uE001" + in.dia2Text + "@" + in.spacing2Text + "钢筋面积As1=" + As2 + "mm\uE010");
  s.set(46, "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0");
  s.set(47, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1　");
  s.set(48, "         对矩形截面的受弯构件：Ate=0.5×b×h");
  s.set(49, "                     负一层： Ate1=0.5×1000×" + G(in.d1) + "=" + G(c1.Ate) + "mm\uE010");
  s.set(50, "                     负二层： Ate2=0.5×1000×" + G(in.d2) + "=" + G(c2.Ate) + "mm\uE010");
  s.set(51, "                     负一层： ρte1=As1/Ate1=" + As1 + "/" + G(c1.Ate) + "=" + F4(c1.rhoTeComputed));
  s.set(52, "                     负二层： ρte2=As2/Ate2=" + As2 + "/" + G(c2.Ate) + "=" + F4(c2.rhoTeComputed));
  if (c1.rhoTeAtFloor() || c2.rhoTeAtFloor()) s.set(53, "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01");
  s.set(54, "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)");
  s.set(55, "                     负一层： σsk1=" + F0(r.Mk1) + "×1000000/(0.87×" + G(r.h01) + "×" + As1 + ")=" +
                F0(c1.sigmaSk) + "N/mm\uE010");
  s.set(56, "                     负二层： σsk2=" + F0(r.Mk2) + "×1000000/(0.87×" + S(r.h02) + "×" + As2 + ")=" +
                F0(c2.sigmaSk) + "N/mm\uE010");
  s.set(57, "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk");
  s.set(58, "                     负一层：   ψ1=1.1-0.65×" + G(row.ftk) + "/" + F2(c1.rhoTe) + "/" + F0(c1.sigmaSk) + "/" +
                "=" + F4(c1.psi));
  s.set(59, "                     负二层：   ψ2=1.1-0.65×" + G(row.ftk) + "/" + F2(c2.rhoTe) + "/" + F0(c2.sigmaSk) + "/" +
                "=" + F4(c2.psi));
  s.set(60, "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
  s.set(61, "                     负一层：ωmax1=2.1×" + F4(c1.psi) + "×" + F0(c1.sigmaSk) + "×(1.9×" + G(in.C) + "+0.08×" +
                G(in.dia1) + "/" + F2(c1.rhoTe) + ")/200000=" + F2(c1.omega) + "mm");
  s.set(62, "                     负二层：ωmax2=2.1×" + F4(c2.psi) + "×" + F0(c2.sigmaSk) + "×(1.9×" + G(in.C) + "+0.08×" +
                G(in.dia2) + "/" + F2(c2.rhoTe) + ")/200000=" + F2(c2.omega) + "mm");

  if (in.airDefence) {
    const bool top = in.storey == 1;  // the first storey, hinged at the roof
    s.set(63, "      5、人防计算：");
    s.set(64, "         本工程负" + in.storeyText + "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=" +
                  G(in.qe) + m2);
    s.set(65, "         材料调整：混凝土fcr=1.5×" + fc + "=" + G(r.fcr) + "N/mm\uE010，钢筋抗拉强度为" +
                  G(BasementBlastSteelFactor(in.fy)) + "×" + fy + "=" + G(r.fyr) + "N/mm\uE010");
    s.set(66, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
    if (top) {
      s.set(67, "         人防弯距Mr=qe×L\uE010/8=" + G(in.qe) + "×" + F2(r.L1) + "\uE010/8=" + F2(r.Mr) + "kN.m");
      s.set(68, "         标准弯距组合：顶端弯距Mr1=0");
      s.set(69, "                       底端弯距Mr2=" + F2(r.Mk1) + "+" + F2(r.Mr) + "=" + F2(r.Mr2) + "kN.m");
    } else {
      s.set(67, "         人防弯距Mr=qe×L\uE010/12=" + G(in.qe) + "×" + F2(r.L2) + "\uE010/12=" + F2(r.Mr) + "kN.m");
      s.set(68, "         标准弯距组合：顶端弯距Mr1=" + F2(r.Mk1) + "+" + F2(r.Mr) + "=" + F2(r.Mr1) + "kN.m");
      s.set(69, "                       底端弯距Mr2=" + F2(r.Mk2) + "+" + G(r.Mr) + "=" + F2(r.Mr2) + "kN.m");
    }
    s.set(70, "         受压区高度x=ho-√(ho\uE010-2*M/α1/fcr/b)");
    const std::string h0r = top ? G(r.h0r) : S(r.h02);
    const double xbr = r.xiB * r.h0r;
    s.set(71, "                    =" + h0r + "-√( " + h0r + "\uE010- 2×" + F2(r.Mr2) + "×1000000/" + G(row.alpha1) + "/" +
                  G(r.fcr) + "/1000)=" + F2(r.blast.x) + BalancedRelation(r.blast.x, xbr) + F2(xbr) + "mm");
    s.set(72, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
    s.set(73, "                     =" + G(row.alpha1) + "×" + G(r.fcr) + "×1000×" + F2(r.blast.x) + "/" + G(r.fyr) + "=" +
                  F0s(r.Asr) + "mm\uE010");
    s.set(74, BlastSteelStatement(static_cast<double>(r.Asr), r.blastAsProvided));
  }
  return s.render();
}

TwoStoreyInput readTwoStoreyWall(const Form& f) {
  TwoStoreyInput in;
  in.gamma = f.number("Text1");
  in.gammaBuoyant = f.number("Text2");
  in.Ko = f.number("Text3");
  in.H1 = f.number("Text4");
  in.H2 = f.number("Text5");
  in.H3 = f.number("Text6");
  in.H4 = f.number("Text7");
  in.H5 = f.number("Text8");
  in.d1 = f.number("Text9");
  in.d2 = f.number("Text10");
  in.C = f.number("Text11");
  in.p = f.number("Text13");
  in.grade = f.number("Text14");
  in.fy = f.number("Text15");
  const double k = f.number("Text25");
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
  const std::string& water = f.text("Combo1");
  in.water = water == kWaterInFirst ? WaterStorey::First : water == kWaterInSecond ? WaterStorey::Second : WaterStorey::Unknown;
  if (in.water == WaterStorey::First) in.waterLevelText = f.text("Text6");
  if (in.water == WaterStorey::Second) in.waterLevelText = f.text("Text7");
  in.airDefence = f.checked("Option1");
  in.storeyText = f.text("Text35");
  in.storey = f.number("Text35");
  in.qe = f.number("Text36");
  return in;
}

void runTwoStoreyWall(Form& f) {
  const TwoStoreyInput in = readTwoStoreyWall(f);
  // The blank panel belongs to the compute that found the wall too thin for the blast load.
  f.setVisible("Picture2", false);
  if (in.k > 1) f.message("弯矩调幅系数输入不对,,结果不对", "请输入0~1之间的数字");

  // A refused compute shows nothing of itself: the sheet is emptied and every result
  // field blanked, so no verdict of rejected data stays on screen.
  const ConcreteDesignValues* row = nullptr;
  WallRefusal bad = checkTwoStoreyWall(in, row);
  TwoStoreyResult r;
  if (!bad) {
    r = computeTwoStoreyWall(in, *row);
    bad = checkTwoStoreyWallResult(in, r);
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text33");
    for (const char* name : kResultFields) f.setText(name, "");
    return;
  }

  f.setText("Text12", G(r.storey1.As));
  f.setText("Text24", G(r.storey2.As));
  f.setText("Text18", G(r.AsProvided1));
  f.setText("Text22", S(r.AsProvided2));
  f.setText("Text19", F2(r.rho1));
  f.setText("Text23", F2(r.rho2));
  f.setText("Text28", F2(r.crack1.crack.omega));
  f.setText("Text34", F2(r.crack2.crack.omega));
  const Color normal = f.def().control("Text29").fg;
  f.setText("Text29", r.crack1.ok ? "满足要求" : "不满足要求");
  f.setFg("Text29", r.crack1.ok ? normal : kWallVerdictFail);
  f.setText("Text30", r.crack2.ok ? "满足要求" : "不满足要求");
  f.setFg("Text30", r.crack2.ok ? normal : kWallVerdictFail);
  if (in.airDefence) {
    if (r.blast.tooThin) {
      f.message("请加大墙厚", kThinWallTitle);
      f.setVisible("Picture2", true);  // the blank panel covers the sheet
    }
    f.setText("Text37", F0s(r.Asr));
    f.setText("Text38", F2(r.blastRatio));
  }
  f.setText("Text33", twoStoreyWallSheet(in, *row, r));
}

namespace {

// The section is drawn larger than its box and shrinks further in a small window; its
// lettering is large enough to stay readable (9 pixels) down to 60 % of the drawn size.
constexpr int kLetterPx = 15;

// Section of the two-storey wall: ground (H1) with the surcharge p, roof (C, at H2),
// intermediate floor (B) and top of the foundation (A, at H5); the design water level
// in the first storey (H3, floor at H4) or in the second (floor at H3, water at H4);
// thicknesses d1, d2, spans L1, L2 and the pressures qC, qB, qA on the earth face.
std::shared_ptr<const Drawing> twoStoreySection(bool waterInSecond) {
  auto g = std::make_shared<Drawing>(320, 440);
  const Color blue{0, 0, 160}, red{200, 0, 0}, soil{150, 110, 60}, water{0, 110, 200}, concrete{200, 200, 200};
  const Color guide{170, 170, 170};
  const float yH1 = 45, yH2 = 80;
  const float yFloor = waterInSecond ? 190 : 215, yWater = waterInSecond ? 250 : 115, yH5 = 360;
  const float yH3 = waterInSecond ? yFloor : yWater, yH4 = waterInSecond ? yWater : yFloor;
  const float wallL = 130, wall1R = 150, wall2R = 158;
  // levels on the left
  const float ys[] = {yH1, yH2, yH3, yH4, yH5};
  const char* names[] = {"H1", "H2", "H3", "H4", "H5"};
  for (int i = 0; i < 5; ++i) {
    g->line(8, ys[i], 36, ys[i], blue).polygon({20, ys[i], 26, ys[i] - 6, 14, ys[i] - 6}, blue);
    g->text(8, ys[i] - 19, names[i], blue, kLetterPx);
    g->line(36, ys[i], wallL, ys[i], guide);
  }
  // ground and surcharge
  g->line(wall1R, yH1, 300, yH1, soil, 2);
  for (float x = 160; x <= 295; x += 20) g->line(x, yH1, x - 8, yH1 + 8, soil);
  for (float x = 175; x <= 285; x += 25) g->arrow(x, yH1 - 26, x, yH1 - 2, red);
  g->line(170, yH1 - 26, 290, yH1 - 26, red).text(294, yH1 - 34, "p", red, kLetterPx);
  // roof, intermediate floor, wall of two thicknesses, base slab
  g->fillRect(40, yH2 - 8, wall1R - 40, 8, concrete).rect(40, yH2 - 8, wall1R - 40, 8);
  g->fillRect(40, yFloor - 7, wallL - 40, 7, concrete).rect(40, yFloor - 7, wallL - 40, 7);
  g->fillRect(wallL, yH2, wall1R - wallL, yFloor - yH2, concrete).rect(wallL, yH2, wall1R - wallL, yFloor - yH2);
  g->fillRect(wallL, yFloor, wall2R - wallL, yH5 - yFloor, concrete).rect(wallL, yFloor, wall2R - wallL, yH5 - yFloor);
  g->fillRect(40, yH5, wall2R - 10, 14, concrete).rect(40, yH5, wall2R - 10, 14);
  // support points
  g->text(wallL - 16, yH2 + 2, "C", kBlack, kLetterPx).text(wallL - 16, yFloor + 2, "B", kBlack, kLetterPx);
  g->text(wallL - 16, yH5 - 18, "A", kBlack, kLetterPx);
  // design water level
  const float xw = waterInSecond ? wall2R : wall1R;
  g->line(xw, yWater, 300, yWater, water).polygon({250, yWater, 256, yWater - 8, 244, yWater - 8}, water);
  g->text(240, yWater - 22, "设防水位", water, kLetterPx);
  // spans and thicknesses
  g->dimV(yH1, yH2, 312, "h1", blue, kLetterPx).dimV(yH2, yFloor, 312, "L1", blue, kLetterPx).dimV(yFloor, yH5, 312, "L2", blue, kLetterPx);
  g->text(wallL - 24, (yH2 + yFloor) / 2 - 8, "d1", blue, kLetterPx).text(wallL - 24, (yFloor + yH5) / 2 - 8, "d2", blue, kLetterPx);
  // pressure diagram on the earth face: qC at the roof, qB at the floor, qA at the base
  const float x0 = wall2R + 2;
  const float wC = 10, wB = 44, wA = 80;
  g->polygon({x0, yH2, x0 + wC, yH2, x0 + wB, yFloor, x0 + wA, yH5, x0, yH5}, red);
  g->line(x0, yFloor, x0 + wB, yFloor, red);
  g->text(x0 + wC + 4, yH2 + 2, "qC", red, kLetterPx).text(x0 + wB + 4, yFloor - 6, "qB", red, kLetterPx);
  g->text(x0 + wA + 3, yH5 - 14, "qA", red, kLetterPx);
  g->text(40, 408, waterInSecond ? "设防水位在地下二层" : "设防水位在地下一层", kBlack, kLetterPx);
  return g;
}

void showDiagram(Form& f) {
  const std::string& water = f.text("Combo1");
  if (water == kWaterInFirst) {
    f.setVisible("OLE1", true);
    f.setVisible("OLE2", false);
  } else if (water == kWaterInSecond) {
    f.setVisible("OLE1", false);
    f.setVisible("OLE2", true);
  }
}

// Enabled by the air-defence option, disabled by the other.
const std::vector<std::string> kAirDefenceControls = {"Text35",  "Text36",   "Text37",  "Text38",
                                                      "Label35", "Label35b", "Label36", "Label36Unit",
                                                      "Label37", "Label38",  "Label38Unit"};

Node off(Node n) { return n.disabled(); }

const FormDef& buildForm() {
  using FC = FilterClass;
  const Color magenta = kWallMagenta;
  static const FormDef def(
      "Form2", "两层地下室侧墙计算",
      column({
          row({
              column({
                  stack({picture("OLE1", twoStoreySection(false)).size(250, 300),
                         picture("OLE2", twoStoreySection(true)).size(250, 300).hidden()}),
                  frame("Frame6", "人防部分",
                        {
                            WallAirDefenceOptions(kAirDefenceControls),
                            row({off(label("Label35", "负")),
                                 off(entry("Text35", "2", FC::StoreyNumber).filterParam(2).width(2).label(
                                     "负 … 层为人防地下室")),
                                 off(label("Label35b", "层为人防地下室；查《人防规》50038-94")), stretch()}),
                            row({off(label("Label36", "表4.5.3-1外墙等效静荷载标准值=")),
                                 off(WallDecimal("Text36", "30", 4).label("外墙等效静荷载标准值 … kN/m²")),
                                 off(label("Label36Unit", "kN/m²")), stretch()}),
                            row({off(label("Label37", "计算配筋面积=")),
                                 off(WallResultField("Text37", 6).label("人防计算配筋面积 … mm²")),
                                 off(label("Label38", "mm²；配筋率=")),
                                 off(WallResultField("Text38", 4).label("人防配筋率 … %")), off(label("Label38Unit", "%")),
                                 stretch()}),
                        }),
              }),
              frame("Frame1", "",
                    {
                        row({"设防水位：",
                             combo("Combo1", {kWaterInFirst, kWaterInSecond}, kWaterInFirst, false, showDiagram)
                                 .width(9)
                                 .label("设防水位"),
                             stretch()}),
                        WallSoilFrame(),
                        frame("Frame3", "地下室条件：",
                              {
                                  row({"H1=", WallDecimal("Text4", "0.000").label("H1= … m"), "m；H2=-", WallDecimal("Text5", "0.500").label("H2=- … m"),
                                       "m；H3=-", WallDecimal("Text6", "1.000").label("H3=- … m"), "m；H4=-",
                                       WallDecimal("Text7", "4.000").label("H4=- … m"), "m"}),
                                  row({"H5=-", WallDecimal("Text8", "7.500").label("H5=- … m"), "m；d1=", WallDecimal("Text9", "350").label("d1= … mm"),
                                       "mm；d2=", WallDecimal("Text10", "400").label("d2= … mm"), "mm；"}),
                                  row({"保护层厚度C=", WallDecimal("Text11", "50").label("保护层厚度C= … mm"), "mm；；地面堆载p=",
                                       WallDecimal("Text13", "10").label("地面堆载p= … kN/m²"), "kN/m²"}),
                              })
                            .fg(magenta),
                        WallMaterialFrame("Text25"),
                        frame("Frame5", "强度计算结果",
                              {
                                  row({"钢筋面积As1=", WallResultField("Text12", 15).label("计算钢筋面积As1 … mm²"),
                                       "mm²；As2=", WallResultField("Text24", 15).label("计算钢筋面积As2 … mm²"),
                                       "mm²；"}),
                              })
                            .fg(magenta),
                        WallProvidedBarsFrame({
                            {"一层", "1", "Text16", "14", "Text17", "120", "Text18", "Text19", "Text28", "Text29"},
                            {"二层", "2", "Text20", "16", "Text21", "120", "Text22", "Text23", "Text34", "Text30"},
                        }),
                    }),
          }),
          row({stack({sheet("Text33", Scroll::Both, "计算书").bg(kWallLightOrange), picture("Picture2").hidden()}),
               button("Command1", "验     算", runTwoStoreyWall).font(16, true).bg(kWallGreen)}),
      }));
  return def;
}

}  // namespace

const FormDef& twoStoreyWallForm() { return buildForm(); }

static const FormRegistration kRegistration("Form2", twoStoreyWallForm);

}  // namespace qinglan::basement
