#include "calculators/members/beam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/bending.h"
#include "kernel/concrete.h"

namespace qinglan::members {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

constexpr double kEs = 2e5;  // N/mm2
constexpr int kLowestGrade = 20, kHighestGrade = 80;
constexpr double kGammaRE = 0.85;  // seismic adjustment of the shear resistance, clause 11.1.6

const char* kInputText = "输入有误";
const char* kInputTitle = "请正确输入";
const char* kSheet = "Text18";

// Minimums by seismic grade: longitudinal ratios of clause 11.3.6 and stirrup ratios of
// clause 11.3.9 for frame beams; transfer beams take the stricter ratio and factor η.
const struct {
  const char* name;
  SeismicMinimums values;
} kSeismic[] = {
    {"一", {0.30, 80, 0.4, 65, 0.3, 0.005, 1.2f}},
    {"二", {0.28, 65, 0.3, 55, 0.25, 0.004, 1.1f}},
    {"三", {0.26, 55, 0.25, 45, 0.2, 0.003, 1.0f}},
    {"四", {0.26, 55, 0.25, 45, 0.2, 0.003, 1.0f}},
};

// The integer part as plain digits, as the sheet prints a shear limit.
std::string IntegerPart(double v) {
  const double t = std::trunc(v);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", t);
  const std::string out = buf;
  return out == "-0" ? "0" : out;
}

// Plastic torsion modulus of a rectangle b x h (b the shorter side), formula 7.6.3-1.
double RectangleWt(double b, double h) { return b * b * (3 * h - b) / 6; }

}  // namespace

const SeismicMinimums* FindSeismicGrade(const std::string& text) {
  for (const auto& g : kSeismic)
    if (text == g.name) return &g.values;
  return nullptr;
}

bool beamSuspicious(const BeamInput& in) { return in.b < 100 || in.h < 100 || in.as > 100; }

BeamRefusal checkBeam(const BeamInput& in) {
  const BeamRefusal wrong{kInputText, kInputTitle};
  if (!FindConcrete(in.grade, kLowestGrade, kHighestGrade)) return wrong;
  // A grade that is none of the four items would give no minimum reinforcement at all.
  if (!FindSeismicGrade(in.seismicGrade)) return wrong;
  if (in.b == 0 || in.h == 0 || in.h - in.as == 0 || in.fy == 0 || in.fyv == 0) return wrong;
  if (in.torsion) {
    const double hf = in.h - (in.tee ? in.hwTyped : in.h - in.as);
    const double Wt = in.tee ? RectangleWt(in.b, in.h) + hf * hf * (in.bf - in.b) / 2 : RectangleWt(in.b, in.h);
    if (Wt == 0) return wrong;
  }
  return {};
}

BeamResult computeBeam(const BeamInput& in) {
  BeamResult r;
  const ConcreteDesignValues* row = FindConcrete(in.grade, kLowestGrade, kHighestGrade);
  const SeismicMinimums* seismic = FindSeismicGrade(in.seismicGrade);
  if (!row || !seismic) return r;
  r.fc = row->fc;
  r.ft = row->ft;
  r.alpha1 = row->alpha1;
  r.beta1 = row->beta1;
  r.betaC = row->betaC;
  const double b = in.b, h = in.h, fc = r.fc, ft = r.ft, fyv = in.fyv, s = in.s, V = in.V;
  r.h0 = h - in.as;
  const double h0 = r.h0;
  r.hw = in.tee ? in.hwTyped : h0;
  r.hf = h - r.hw;

  // Shear-section limits of clause 7.5.1 by the web ratio hw/b.
  r.ratio = r.hw / b;
  r.V4 = 0.25 * r.betaC * fc * b * h0;
  r.V6 = 0.2 * r.betaC * fc * b * h0;
  if (r.ratio > 4 && r.ratio < 6) {
    r.range = ShearRange::Between;
    r.kappa = ToSingle(0.25 - 0.05 * (r.ratio - 4) / 2);
    r.Vk = r.kappa * r.betaC * fc * b * h0;
  } else {
    r.range = r.ratio <= 4 ? ShearRange::Low : ShearRange::High;
  }
  r.hwWarning = r.hw >= h;

  // Seismic stirrups, formula 11.3.4-1 with γRE = 0.85.
  r.Asv2 = s * (kGammaRE * V - 0.42 * ft * b * h0) / (1.25 * fyv * h0);

  // Minimum reinforcement of the seismic grade, on the gross section b h.
  r.rhoSvMin = seismic->stirrupFactor * ft / fyv;
  r.rhoSupport = std::max(seismic->supportCoeff * ft / in.fy, seismic->supportFloor);
  r.rhoSpan = std::max(seismic->spanCoeff * ft / in.fy, seismic->spanFloor);
  r.eta = seismic->transferFactor;
  r.rhoSvT = ToSingle(r.eta * ft / fyv);
  if (in.transfer) {
    r.AsSupport = r.AsSpan = h * b * seismic->transferRatio;
    r.AsvMin = s * b * r.rhoSvT;
  } else {
    r.AsSupport = h * b * r.rhoSupport * 0.01;
    r.AsSpan = h * b * r.rhoSpan * 0.01;
    r.AsvMin = s * b * r.rhoSvMin;
  }

  // Balanced depth, formula 7.1.4 with εcu capped at 0.0033 up to C50.
  r.xib = BalancedDepthRatio(r.beta1, in.grade, in.fy, kEs, XiRule::Capped);
  r.xb = ToSingle(r.xib * h0);

  // Bending: formulas 7.2.1-1 and 7.2.1-2; for a T-section 7.2.2 decides whether the
  // compression zone stays within the flange.
  const double M = in.M * 1e6;  // N.mm
  CompressionZone z;
  if (!in.tee) {
    z = SolveCompressionZone(M, h0, r.alpha1, fc, b, false);
    r.As = TensionSteel(r.alpha1, fc, b, z.x, in.fy);
  } else {
    r.Mf = r.alpha1 * fc * (in.bf - b) * r.hf * (h0 - r.hf / 2);
    if (r.Mf < M) {
      r.teeCase = TeeCase::Web;  // formulas 7.2.2-2 and 7.2.1-3
      z = SolveCompressionZone(M - r.Mf, h0, r.alpha1, fc, b, false);
      r.As = r.alpha1 * fc * (b * z.x + (in.bf - b) * r.hf) / in.fy;
    } else {
      r.teeCase = TeeCase::Flange;  // a rectangle of the flange width
      z = SolveCompressionZone(M, h0, r.alpha1, fc, in.bf, false);
      r.As = TensionSteel(r.alpha1, fc, in.bf, z.x, in.fy);
    }
  }
  r.D = z.D;
  r.solvable = z.solvable;
  r.x = z.x;
  r.overReinforced = r.x > r.xb;

  // Shear: the section limit, then the stirrups of formula 7.5.4-1.
  const double limit = r.range == ShearRange::Low ? r.V4 : r.range == ShearRange::High ? r.V6 : r.Vk;
  r.shearOk = !(V > limit);
  r.Asv1 = r.shearOk ? s * (V - 0.7 * ft * b * h0) / (1.25 * fyv * h0) : 0;
  r.AsvGoverning = std::max({r.Asv1, r.Asv2, r.AsvMin});

  if (in.torsion) {
    r.Wtw = RectangleWt(b, h);
    if (in.tee) r.Wtf = r.hf * r.hf * (in.bf - b) / 2;
    r.Wt = r.Wtw + r.Wtf;
    // Section of clause 7.6.1, limited by the same web ratio as the shear section.
    const double coeff = r.range == ShearRange::Low ? 0.25 : r.range == ShearRange::High ? 0.2 : r.kappa;
    r.rT = V / (b * h0) + in.T * 1e6 / (0.8 * r.Wt) - coeff * r.betaC * fc;
    // The axial force counts at most 0.3 fc b h0.
    r.NCap = 0.3 * fc * b * h0;
    r.NUsed = in.N;
    if (ToSingle(static_cast<double>(in.N) * 1000) > r.NCap) {
      r.NCapped = true;
      r.NUsed = ToSingle(r.NCap / 1000);
    }
    // Threshold of clause 7.6.2.
    r.tau = V / (b * h0) + in.T * 1e6 / r.Wt;
    r.lambda = ToSingle(0.7 * ft + 0.07 * static_cast<double>(r.NUsed) * 1000 / (b * h0));
  }
  return r;
}

bool isFinite(const BeamInput& in, const BeamResult& r) {
  return AllFinite({r.h0, r.hw, r.hf, r.ratio, r.V4, r.V6, r.Vk, r.Asv1, r.Asv2, r.rhoSvMin, r.AsSupport, r.AsSpan,
                    r.AsvMin, r.xib, static_cast<double>(r.xb), r.Mf, r.Mf * 1e-6, r.x, r.As, r.Wtw, r.Wtf, r.Wt, r.rT,
                    r.NCap, r.tau, static_cast<double>(r.lambda), in.M * 1e6, in.T * 1e6, 0.175 * r.ft * r.Wt,
                    0.35 * r.ft * in.b * r.h0, 100 * r.rhoSvMin, static_cast<double>(r.rhoSvT)});
}

std::string beamSheet(const BeamInput& in, const BeamResult& r) {
  ReportText s(47);
  const std::string b = G(in.b), h = G(in.h), h0 = G(r.h0), hf = G(r.hf), bf = G(in.bf), M = G(in.M);
  const std::string fc = G(r.fc), ft = G(r.ft), fy = G(in.fy), fyv = G(in.fyv), a1 = G(r.alpha1), bc = G(r.betaC);
  const std::string V = G(in.V), sp = G(in.s), T = G(in.T);
  s.set(1, "                    计 算 书");
  s.set(3, "条件：混凝土强度等级为C" + G(in.grade) + "，fc=" + fc + "N/mm\uE010，ft=" + ft + "N/mm\uE010，");
  s.set(4, "      纵筋强度设计值fy=" + fy + "N/mm\uE010；箍筋强度设计值fyv=" + fyv + "N/mm\uE010；箍筋间距S=" + sp + "mm，");
  if (!in.tee)
    s.set(5, "      按矩形梁计算：b=" + b + "mm，h=" + h + "mm，αs=" + G(in.as) + "mm，ho=" + h0 + "mm");
  else
    s.set(5, "      按T形梁计算：b=" + b + "mm，bf=" + bf + "mm，h=" + h + "mm，hf=" + hf + "mm，αs=" + G(in.as) +
                 "mm，ho=" + h0 + "mm");
  if (!in.torsion)
    s.set(6, "      设计弯矩M=" + M + "kN.m，剪力V=" + G(in.V / 1000) + "kN。    ");
  else
    s.set(6, "      设计弯矩M=" + M + "kN.m，剪力V=" + G(in.V / 1000) + "kN，设计扭矩T=" + T + "kN.m，设计轴力N=" +
                 S(in.N) + "kN   ");
  s.set(7, "计算：1、正截面计算：");
  if (in.grade <= 50)
    s.set(8, "         ξb=0.8÷[1+" + fy + "÷(20000×0.0033)]《砼》规公式7.1.4");
  else
    s.set(8, "         ξb=0.8÷{1+" + fy + "÷[20000×(0.0033-<" + G(in.grade) + "-50>×0.00001)]}《砼》规公式7.1.4");
  s.set(9, "            =" + F4(r.xib) + "     ");
  s.set(10, "         ξb×ho=" + FormatFixed(r.xb, 2) + "mm，2αs=2×" + G(in.as) + "=" + G(2 * in.as) + "mm");

  // The bending verdict: the failure text, the satisfied text of the case, or nothing.
  std::string verdict;
  if (r.overReinforced) verdict = "不满足要求！请重新输入";
  else if (r.solvable && !in.tee) verdict = "          x <ξ 满足要求！";
  else if (r.solvable && r.teeCase == TeeCase::Web) verdict = " x <ξ 满足要求！";
  const std::string x2 = F2(r.x), As0 = F0(r.As);
  if (!in.tee) {
    s.set(11, "           x=ho-√(ho\uE010-2×m/α1/fc/b)   《砼》规公式7.2.1-1");
    s.set(12, "            = " + h0 + "-√(" + h0 + "\uE010-2×" + M + "×1000000/" + a1 + "/" + fc + "/" + b + ")  ");
    s.set(13, "            =" + x2 + "mm");
    s.set(14, verdict);
    s.set(15, "          As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
    s.set(16, "            =" + a1 + "×" + fc + "× " + b + "×" + x2 + "/" + fy);
    s.set(17, "            =" + As0 + "mm\uE010");
  } else {
    s.set(11, "         α×(bf-b)×hf×(h0-hf/2)=" + a1 + "×(" + bf + "-" + b + ")×" + hf + "×(" + h0 + "-" + hf +
                  "/2)=" + G(r.Mf) + "N.mm");
    if (r.teeCase == TeeCase::Web) {
      s.set(12, "           =" + F2(r.Mf * 1e-6) + "kN*m< M=" + M + "kN*m。按《砼》规公式7.2.2-2");
      s.set(13, "          x=ho-√{ho\uE010-2×[m-α1×fc×(bf-b)×hf×(ho-hf/2)]/α1/fc/b}");
      s.set(14, "           =" + h0 + "-√{" + h0 + "\uE010-2×[" + M + "×1000000-" + a1 + "×" + fc + "×(" + bf + "-" + b +
                    ")×" + hf + "×(" + h0 + "-" + hf + "/2)]/" + a1 + "/" + fc + "/" + b + "}");
      s.set(17, "          As=α1×fc×[b×x+(bf-b)×hf]/fy     《砼》规公式7.2.1-3 ");
      s.set(18, "            =" + a1 + "×" + fc + "×[" + b + "×" + x2 + "+(" + bf + "-" + b + ")×" + hf + "]/" + fy);
    } else {
      s.set(12, "           =" + F2(r.Mf * 1e-6) + "kN*m≥ M=" + M + "kN*m。按《砼》规7.2.2，按截面宽度为bf的矩形梁计算。");
      s.set(13, "          x=ho-√(ho\uE010-2×M/α1/fc/bf)");
      s.set(14, "           =" + h0 + "-√(" + h0 + "\uE010-2×" + M + "×1000000/" + a1 + "/" + fc + "/" + bf + ")");
      s.set(17, "          As=α1×fc×bf×x/fy     《砼》规公式7.2.1-2 ");
      s.set(18, "            =" + a1 + "×" + fc + "×" + bf + "×" + x2 + "/" + fy);
    }
    s.set(15, "           =" + x2 + "mm");
    s.set(16, verdict);
    s.set(19, "            =" + As0 + "mm\uE010");
  }

  s.set(20, "       2、斜截面计算：");
  const std::string section = bc + "×" + fc + "×" + b + "×" + h0 + "=";
  if (!in.tee) {
    if (r.range == ShearRange::Low)
      s.set(21, "          0.25βc×fc×b×ho=0.25×" + section + IntegerPart(r.V4) + "N");
    else if (r.range == ShearRange::High)
      s.set(21, "          0.2βc×fc×b×ho=0.2×" + section + IntegerPart(r.V6) + "N");
    else
      // κ is printed from its value widened to double, as the sheet shows it.
      s.set(21, "          按内插法：" + F2(r.kappa) + "×βc×fc×b×ho=" + F2(r.kappa) + "×" + section + IntegerPart(r.Vk) + "N");
  }
  if (r.shearOk)
    s.set(22, "          满足《砼》规7.5.1，根据《砼》规公式7.2.1-3 ");
  else if (r.range == ShearRange::Low)
    s.set(22, "          V>0.25βc×fc×b×ho         不满足要求！请重新输入");
  else if (r.range == ShearRange::High)
    s.set(22, "         V>0.2βc×fc×b×ho           不满足要求！请重新输入");
  else
    s.set(22, "         V>" + S(r.kappa) + "βc×fc×b×ho           不满足要求！请重新输入");
  s.set(23, "          Asv=(V-0.7ft×b×h0)×s/(1.25×fyv×ho)    ");
  s.set(24, "             =(" + V + "-0.7×" + ft + "×" + b + "×" + h0 + ")×" + sp + "/(1.25×" + fyv + "×" + h0 + ")");
  if (r.Asv1 < 0) s.set(25, "             =" + F0(r.Asv1) + "mm\uE010< 0，按构造配筋      ");
  else if (r.Asv1 > 0) s.set(25, "             =" + F0(r.Asv1) + "mm\uE010   ");
  s.set(26, "          按" + in.seismicGrade + "级抗震设计，根据《砼》规公式11.3.4-1");
  s.set(27, "          Asv=(V×γRE-0.42ft×b×h0)×s/(1.25×fyv×ho)    ");
  s.set(28, "             =(" + V + "×0.85-0.42×" + ft + "×" + b + "×" + h0 + ")×" + sp + "/(1.25×" + fyv + "×" + h0 + ")");
  if (r.Asv2 < 0) s.set(29, "             =" + F0(r.Asv2) + "mm\uE010< 0，按构造配筋        ");
  else if (r.Asv2 > 0) s.set(29, "             =" + F0(r.Asv2) + "mm\uE010        ");
  if (!in.transfer) {
    s.set(30, "          按" + in.seismicGrade + "级抗震设计，全长配箍率为" + F2(100 * r.rhoSvMin) + "%");
    s.set(31, "          Asv=ρsv×b×s=" + F4(r.rhoSvMin) + "×" + b + "×" + sp);
  } else {
    s.set(30, "          按" + in.seismicGrade + "级抗震设计，框支梁最小配箍率=" + S(r.eta) + "×ft/fyv=" + S(r.eta) + "×" + ft +
                  "/" + fyv + "=" + FormatFixed(ToSingle(100 * static_cast<double>(r.rhoSvT)), 2) + "%");
    s.set(31, "          Asv=ρsv×b×s=" + FormatFixed(r.rhoSvT, 4) + "×" + b + "×" + sp);
  }
  s.set(32, "             =" + F0(r.AsvMin) + "mm\uE010      ");
  s.set(33, "          最后配箍面积为Asv=" + F0(r.AsvGoverning) + "mm\uE010");

  if (in.torsion) {
    const std::string Wt0 = F0(r.Wt);
    s.set(35, "       3、扭曲截面计算：");
    if (!in.tee) {
      s.set(36, "          Wt=b\uE010×(3h-b)/6  《砼》规公式7.6.3-1 ");
      s.set(37, "            =" + b + "\uE010×(3×" + h + "-" + b + ")/6=" + Wt0 + "mm\uE011");
    } else {
      s.set(36, "          Wtw=b\uE010×(3h-b)/6=" + b + "\uE010×(3×" + h + "-" + b + ")/6=" + F0(r.Wtw) + "mm\uE011");
      s.set(37, "          Wtf=hf\uE010×(bf-b)/2=" + hf + "\uE010×(" + bf + "-" + b + ")/2=" + F0(r.Wtf) + "mm\uE011");
      s.set(38, "          Wt=Wtw+Wtf=" + F0(r.Wtw) + "+" + F0(r.Wtf) + "=" + Wt0 + "mm\uE011");
    }
    // The section limit of 7.6.1 follows the web ratio, as the shear limit of 7.5.1 does.
    const std::string coeff = r.range == ShearRange::Low ? "0.25" : r.range == ShearRange::High ? "0.2" : S(r.kappa);
    s.set(39, "          V/(b×ho)+T/(0.8×Wt)-" + coeff + "×βc×fc");
    s.set(40, "            =" + V + "/(" + b + "×" + h0 + ")+" + T + "×1000000/(0.8×" + Wt0 + ")-" + coeff + "×" + bc + "×" +
                  fc + "=" + F2(r.rT));
    s.set(41, r.rT <= 0 ? "          截面符合《砼》规7.6.1条。满足要求。" : "          不符合《砼》规7.6.1条，请加大截面。");
    if (r.NCapped)
      s.set(42, "          轴力N＞0.3×fc×b×ho=" + F0(r.NCap) + "取N=" + F0(r.NCap) + "N。");
    else
      s.set(42, "          轴力N=" + S(r.NUsed) + "kN=" + S(ToSingle(static_cast<double>(r.NUsed) * 1000)) + "N");
    s.set(43, "          V/(b×ho)+T/Wt=" + V + "/(" + b + "×" + h0 + ")+" + T + "×1000000/" + Wt0 + "=" + F2(r.tau) +
                  "mm\uE011");
    s.set(44, "          0.7×ft+0.07×N/(b×ho)=0.7×" + ft + "+0.07×" + S(r.NUsed) + "×1000/(" + b + "×" + h0 + ")=" +
                  FormatFixed(r.lambda, 2) + "mm\uE011");
    const bool noShearTorsion = r.tau < r.lambda;
    s.set(45, noShearTorsion ? "          V/(b×ho)+T/Wt≤0.7×ft+0.07×N/(b×ho)"
                             : "          V/(b×ho)+T/Wt>0.7×ft+0.07×N/(b×ho)，按《砼》规7.6.2条应进行弯剪扭计算");
    const double torsionFloor = 0.175 * r.ft * r.Wt, shearFloor = 0.35 * r.ft * in.b * r.h0;
    if (in.T * 1e6 <= torsionFloor) {
      s.set(46, "          T=" + F0(in.T * 1e6) + "≤0.175×ft×Wt=0.175×" + ft + "×" + Wt0 + "= " + F0(torsionFloor));
      s.set(47, "          符合《砼》规7.6.11.2条可不进行扭转计算。 ");
    } else if (in.V <= shearFloor) {
      s.set(46, "          V=" + F0(in.V) + "≤0.35×ft×b×ho=0.35×" + ft + "×" + b + "×" + h0 + "= " + F0(shearFloor));
      s.set(47, "          符合《砼》规7.6.11.1条进行纯扭计算。 ");
    } else if (noShearTorsion) {
      s.set(46, "          符合《砼》规7.6.2条可不进行剪扭计算，按构造配筋。 ");
    }
  }
  return s.render();
}

BeamInput readBeam(const Form& f) {
  BeamInput in;
  in.tee = f.checked("Option2");
  in.torsion = f.checked("Check2");
  in.transfer = f.checked("Check4");
  in.seismicGrade = f.text("Combo1");
  in.b = f.number("Text1");
  in.h = f.number("Text2");
  in.as = f.number("Text3");
  in.grade = f.number("Text4");
  in.fy = f.number("Text5");
  in.M = f.number("Text6");
  in.V = f.number("Text10") * 1000;
  in.fyv = f.number("Text12");
  in.s = f.number("Text13");
  in.bf = f.number("Text17");
  in.hwTyped = f.number("Text11");
  in.T = f.number("Text20");
  in.N = ToSingle(f.number("Text21"));
  return in;
}

void runBeam(Form& f) {
  const BeamInput in = readBeam(f);
  BeamRefusal bad = checkBeam(in);
  BeamResult r;
  if (!bad) {
    r = computeBeam(in);
    if (!isFinite(in, r)) bad = {kInputText, kInputTitle};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, kSheet, {"Text7", "Text8", "Text9", "Text14", "Text15", "Text16", "Text19"});
    return;
  }

  // Warnings and result fields in the order the design meets them; no warning stops
  // the compute.
  if (beamSuspicious(in)) f.message(kInputText, kInputTitle);
  if (r.hwWarning) f.message(kInputText, kInputTitle);
  f.setText("Text14", F0(r.AsSupport));
  f.setText("Text15", F0(r.AsSpan));
  f.setText("Text19", F2(r.AsvMin));
  if (!r.solvable) f.message("截面不够", "请重新输入");
  if (r.overReinforced) f.message("截面不够", "请重新输入");
  f.setText("Text7", F2(r.x));
  f.setText("Text8", F0(r.As));
  if (!r.shearOk) f.message("截面不够", "违反规范7.5.1");
  f.setText("Text9", r.Asv1 < 0 ? "0" : F2(r.Asv1));
  // A negative seismic stirrup area means the detailing governs: shown as 0 like Text9.
  if (in.transfer) f.setText("Text16", F2(r.AsvMin));
  else f.setText("Text16", r.Asv2 < 0 ? "0" : F2(r.Asv2));
  if (in.torsion && r.rT > 0) f.message("截面不够", "违反规范7.6.1");
  f.setText(kSheet, beamSheet(in, r));
}

namespace {

const Color kBlue{0, 0, 160};
const Color kConcrete{215, 215, 215};

void dimensionsAndBars(Drawing& g, float x0, float w, float yBottom) {
  for (float x : {x0 + 16, x0 + w / 2, x0 + w - 16}) g.ellipse(x, yBottom - 16, 6, 6, kBlack, true);
  g.dimV(yBottom - 16, yBottom, x0 + w + 18, "αs", kBlue);
  g.dimH(x0, x0 + w, yBottom + 24, "b", kBlue);
}

// Rectangular section b x h with the tension bars at αs above the bottom face.
std::shared_ptr<const Drawing> rectangleSketch() {
  auto g = std::make_shared<Drawing>(260, 300);
  const float x0 = 90, w = 90, y0 = 30, hgt = 220;
  g->fillRect(x0, y0, w, hgt, kConcrete).rect(x0, y0, w, hgt, kBlack, 1.5f);
  g->rect(x0 + 8, y0 + 8, w - 16, hgt - 16);
  dimensionsAndBars(*g, x0, w, y0 + hgt);
  g->dimV(y0, y0 + hgt, x0 - 30, "h", kBlue);
  g->text(x0 + 20, y0 + 90, "矩形", kBlue, 12);
  return g;
}

// T-section: flange bf x hf on a web b; hw the web height below the flange.
std::shared_ptr<const Drawing> teeSketch() {
  auto g = std::make_shared<Drawing>(260, 300);
  const float fx = 40, fw = 200, y0 = 30, hfl = 40, x0 = 100, w = 80, yb = 250;
  g->polygon({fx, y0, fx + fw, y0, fx + fw, y0 + hfl, x0 + w, y0 + hfl, x0 + w, yb, x0, yb, x0, y0 + hfl, fx, y0 + hfl},
             kConcrete, true);
  g->polygon({fx, y0, fx + fw, y0, fx + fw, y0 + hfl, x0 + w, y0 + hfl, x0 + w, yb, x0, yb, x0, y0 + hfl, fx, y0 + hfl},
             kBlack, false, 1.5f);
  dimensionsAndBars(*g, x0, w, yb);
  g->dimH(fx, fx + fw, y0 - 12, "bf", kBlue);
  g->dimV(y0, y0 + hfl, fx - 10, "hf", kBlue);
  g->dimV(y0 + hfl, yb, x0 - 14, "hw", kBlue);
  g->dimV(y0, yb, fx + fw - 10, "h", kBlue);
  g->text(x0 + 14, y0 + 100, "T型", kBlue, 12);
  return g;
}

const char* const kFlangeControls[] = {"LabelBf", "Text17", "LabelHw", "Text11", "LabelHwUnit"};
const char* const kTorsionControls[] = {"LabelT", "Text20", "LabelN", "Text21", "LabelNUnit"};

void showSection(Form& f, bool tee) {
  for (const char* name : kFlangeControls) f.setVisible(name, tee);
  f.setVisible("Picture1", !tee);
  f.setVisible("Picture2", tee);
}

void showTorsion(Form& f) {
  const bool on = f.checked("Check2");
  for (const char* name : kTorsionControls) f.setVisible(name, on);
}

Node decimal(const std::string& name, const std::string& text) {
  return entry(name, text, FilterClass::Decimal).width(7);
}
Node plain(const std::string& name, const std::string& text) { return entry(name, text).width(7); }
Node resultBox(const std::string& name) { return entry(name, "").result().width(10); }

const FormDef& buildForm() {
  static const FormDef def(
      "Form18", "梁配筋",
      column({
          row({
              frame("Frame1", "条件",
                    {
                        row({"截面类型：", option("Option1", "矩形", true, [](Form& f) { showSection(f, false); }),
                             option("Option2", "T型", false, [](Form& f) { showSection(f, true); }), stretch()}),
                        row({"受力类型：", check("Check1", "弯", true).disabled(), check("Check3", "剪", true).disabled(),
                             check("Check2", "扭", false, showTorsion), stretch()}),
                        row({"b=", decimal("Text1", "300").label("b= … mm"), "mm,h=",
                             decimal("Text2", "600").label("h= … mm"), "mm,αs=", decimal("Text3", "35").label("αs= … mm"),
                             "mm"}),
                        row({label("LabelBf", "bf=").hidden(), plain("Text17", "1200").hidden().label("bf= … mm"),
                             label("LabelHw", "mm，hw=").hidden(), plain("Text11", "400").hidden().label("hw= … mm"),
                             label("LabelHwUnit", "mm").hidden(), stretch()}),
                        row({"混凝土强度等级C", decimal("Text4", "25").label("混凝土强度等级C"), "钢筋fy=",
                             decimal("Text5", "300").label("钢筋fy= … N/mm²"), "N/mm²"}),
                        row({"箍筋fyv=", plain("Text12", "210").label("箍筋fyv= … N/mm²"), "N/mm²，间距为",
                             plain("Text13", "100").label("间距为 … mm"), "mm"}),
                        row({"设计弯距M=", decimal("Text6", "200").label("设计弯距M= … kN.m"), "kN.m，设计剪力V=",
                             decimal("Text10", "100").label("设计剪力V= … kN"), "kN"}),
                        row({label("LabelT", "设计扭距T=").hidden(), decimal("Text20", "20").hidden().label("设计扭距T= … kN.m"),
                             label("LabelN", "kN.m，设计轴力N=").hidden(),
                             decimal("Text21", "100").hidden().label("设计轴力N= … kN"), label("LabelNUnit", "kN").hidden(),
                             stretch()}),
                    }),
              stack({picture("Picture1", rectangleSketch()).size(260, 300),
                     picture("Picture2", teeSketch()).size(260, 300).hidden()}),
              stretch(),
          }),
          row({
              frame("Frame2", "计算结果",
                    {
                        row({"x=", resultBox("Text7").label("x= … mm"), "mm,As=", resultBox("Text8").label("As= … mm²"),
                             "mm² ，Asv=", resultBox("Text9").label("Asv= … mm²"), "mm²"}),
                        row({button("Command1", "计算", runBeam), stretch()}),
                    }),
              frame("Frame3", "构造要求",
                    {
                        row({combo("Combo1", {"一", "二", "三", "四"}, "二", false).label("抗震等级"),
                             "级抗震等级            框支梁", check("Check4", "").label("框支梁"), stretch()}),
                        row({"As支座=", resultBox("Text14").label("As支座= … mm²"), "mm² ，跨中=",
                             resultBox("Text15").label("跨中= … mm²"), "mm²"}),
                        row({"Asv=", resultBox("Text16").label("Asv= … mm²"), "mm²，全长Asv2=",
                             resultBox("Text19").label("全长Asv2= … mm²"), "mm²"}),
                    }),
              stretch(),
          }),
          sheet(kSheet, Scroll::Both),
      }));
  return def;
}

}  // namespace

const FormDef& beamForm() { return buildForm(); }

static const FormRegistration kRegistration("Form18", beamForm);

}  // namespace qinglan::members
