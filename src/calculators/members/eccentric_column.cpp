#include "calculators/members/eccentric_column.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"
#include "core/report_text.h"
#include "kernel/concrete.h"

namespace qinglan::members {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

// Two decimals without a digit before the point below 1 (".35", "-.35").
std::string F2NoLeadingZero(double v) {
  std::string t = FormatFixed(v, 2);
  if (t.rfind("0.", 0) == 0) return t.substr(1);
  if (t.rfind("-0.", 0) == 0) return "-" + t.substr(2);
  return t;
}

// The integer part as plain digits, as the result fields show an area.
std::string IntegerPart(double v) {
  const double t = std::trunc(v);
  const int n = std::snprintf(nullptr, 0, "%.0f", t);
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&out[0], out.size(), "%.0f", t);
  out.resize(static_cast<size_t>(n));
  return out == "-0" ? "0" : out;
}

// A field held in single precision; a value beyond the single range becomes infinite,
// so that the compute refuses it instead of going on with a clamped value.
float SingleOrInfinity(double v) {
  if (FitsSingle(v)) return ToSingle(v);
  return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

const char* kTitle = "输入有误";
const char* kByDetailing = "按构造配置";
constexpr double kEs = 2e5;  // N/mm2
// Distance from the face to the far bars in the small-eccentricity formulas.
constexpr double kFarBars = 35;

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// The factor of the section limit as the code prints it: 0.25, 0.2, or between them.
std::string SectionFactorText(double k) {
  if (k == 0.25) return "0.25";
  if (k == 0.2) return "0.2";
  return FormatFixed(k, 3);
}

}  // namespace

EccentricColumnRefusal checkEccentricColumn(const EccentricColumnInput& in) {
  if (!FindConcrete(in.grade, 15, 80)) return {"请正确输入强度等级", kTitle};
  if (in.N == 0) return {"轴力N不能为0，请重新输入", kTitle};
  if (in.b == 0) return {"柱宽b不能为0，请重新输入", kTitle};
  if (in.h == 0) return {"柱高h不能为0，请重新输入", kTitle};
  if (in.V == 0) return {"剪力V不能为0，请重新输入", kTitle};
  if (in.fy == 0) return {"纵筋强度设计值fy不能为0，请重新输入", kTitle};
  if (in.fyv == 0) return {"箍筋强度设计值fyv不能为0，请重新输入", kTitle};
  // Asv is the stirrup area within one spacing: with no spacing it comes out as zero
  // whatever the shear demands, and would read as "detailing only".
  if (in.s <= 0) return {"箍筋间距S应大于0，请重新输入", kTitle};
  // Both steel formulas take moments over the lever arm between the two bar layers,
  // ho - as' (large eccentricity) or ho - 35 (small): an effective depth that does not
  // exceed them leaves no lever arm, and the formulas would report a negative steel
  // area, i.e. "detailing only", for a section that cannot carry the load at all.
  const double as = in.cover + 10;
  const double h0 = in.h - as;
  if (std::isfinite(h0) && (h0 <= as || h0 <= kFarBars))
    return {"有效高度ho不大于钢筋合力点至截面边缘的距离，请加大柱高h或减小保护层厚度", kTitle};
  return {};
}

EccentricColumnResult computeEccentricColumn(const EccentricColumnInput& in) {
  EccentricColumnResult r;
  const ConcreteDesignValues* row = FindConcrete(in.grade, 15, 80);
  if (!row) return r;
  r.fc = row->fc;
  r.fck = row->fck;
  r.ft = row->ft;
  r.beta1 = static_cast<float>(row->beta1);
  const double beta1 = r.beta1;  // single precision, widened
  const double fc = r.fc, b = in.b, h = in.h, N = in.N;

  r.as = in.cover + 10;
  r.h0 = h - r.as;
  // Compression-zone depth of the symmetric section, formula 7.3.4-1 with As = As'.
  r.chi = Quotient(1000 * N, fc * b);
  r.xi = Quotient(r.chi, r.h0);
  r.xib = 1 + in.fy / (kEs * UltimateStrain(in.grade, XiRule::Capped)) == 0
              ? kUndefined
              : BalancedDepthRatio(beta1, in.grade, in.fy, kEs, XiRule::Capped);
  r.large = r.xi <= r.xib;

  // Slenderness, clause 7.3.10.
  r.zeta1Raw = Quotient(0.5 * fc * b * h, 1000 * N);
  r.zeta1 = r.zeta1Raw > 1 ? 1 : r.zeta1Raw;
  r.LoOverH = Quotient(in.Lo, h);
  r.zeta2Raw = 1.15 - Quotient(0.01 * in.Lo, h);
  r.zeta2 = r.LoOverH < 15 ? 1 : r.zeta2Raw;
  r.ea = h / 30 < 20 ? 20 : h / 30;
  r.e0 = Quotient(1000 * in.M, N);
  r.ei = r.e0 + r.ea;  // formula 7.3.4-4
  r.etaRaw = 1 + Quotient(r.LoOverH * r.LoOverH * r.zeta1 * r.zeta2, Quotient(1400 * r.ei, r.h0));
  r.i = std::sqrt(Quotient(b * std::pow(h, 3) / 12, b * h));  // (b·h³/12)/(b·h)
  r.LoOverI = Quotient(in.Lo, r.i);
  r.eta = r.LoOverI < 17.5 ? 1 : r.etaRaw;

  if (r.large) {
    r.e = r.eta * r.ei + h / 2 - r.as;  // formula 7.3.4-3
    // Clause 7.3.4: with x < 2as' the compression steel does not reach its strength; by
    // formula 7.2.5 with M replaced by N e', moments are taken about the compression steel.
    r.belowTwoAs = r.chi < 2 * r.as;
    if (r.belowTwoAs) {
      r.ePrime = r.eta * r.ei - h / 2 + r.as;
      r.As = Quotient(1000 * N * r.ePrime, in.fy * (r.h0 - r.as));
    } else {
      r.As = Quotient(1000 * N * r.e - fc * b * r.chi * (r.h0 - r.chi / 2), in.fy * (r.h0 - r.as));  // 7.3.4-2
    }
  } else {
    r.e = r.eta * r.ei + h / 2 - kFarBars;
    const double h0sq = r.h0 * r.h0;  // ho², squared before it multiplies
    // ξ of the small-eccentricity section, formula 7.3.4-8 with α1 = 1.
    r.xiSmall = r.xib + Quotient(1000 * N - r.xib * fc * b * r.h0,
                            Quotient(1000 * N * r.e - 0.43 * fc * b * h0sq, (beta1 - r.xib) * (r.h0 - kFarBars)) +
                                fc * b * r.h0);
    r.As = Quotient(1000 * N * r.e - r.xiSmall * (1 - 0.5 * r.xiSmall) * fc * b * h0sq, in.fy * (r.h0 - kFarBars));
  }

  // Shear with axial compression, formula 7.5.12.
  const double V = in.V;
  r.lambdaRaw = Quotient(in.M, V * r.h0 * 1e-3);
  r.lambda = r.lambdaRaw < 1 ? 1 : (r.lambdaRaw > 3 ? 3 : r.lambdaRaw);
  // The axial force counts at most 0.3 fc A.
  const double cap = 0.3 * fc * (b * h);  // 0.3·fc·A with A = b·h
  r.NShear = 1000 * N > cap ? cap / 1000 : N;
  r.Asv = Quotient(in.s * (1000 * V - 1.75 * r.ft * b * r.h0 / (r.lambda + 1) - 0.07 * 1000 * r.NShear), in.fyv * r.h0);
  // Section limit of clause 7.5.1 with hw = h0 for a rectangular section.
  r.betaC = StrengthFactorBetaC(in.grade);
  r.sectionFactor = ShearSectionFactor(Quotient(r.h0, b));
  r.Vlimit = r.sectionFactor * r.betaC * fc * b * r.h0 / 1000;
  r.sectionTooSmall = V > r.Vlimit;
  return r;
}

bool isFinite(const EccentricColumnResult& r) {
  return AllFinite({r.h0, r.chi, r.xi, r.xib, r.zeta1Raw, r.zeta2Raw, r.LoOverH, r.e0, r.ei, r.etaRaw, r.i, r.LoOverI,
                    r.eta, r.e, r.ePrime, r.xiSmall, r.As, r.lambdaRaw, r.NShear, r.Asv, 1000 * r.NShear,
                    r.sectionFactor, r.Vlimit});
}

std::string eccentricColumnSheet(const EccentricColumnInput& in, const EccentricColumnResult& r) {
  ReportText s(44);
  const std::string N = G(in.N), fc = G(r.fc), b = G(in.b), h = G(in.h), h0 = G(r.h0);
  const std::string V = S(in.V);
  s.set(1, "                柱 偏 心 受 压 计 算 书");
  s.set(2, "条件：混凝土强度等级为C" + in.gradeText + "，fc=" + fc + "N/mm\uE010，fck=" + G(r.fck) + "N/mm\uE010，ft=" +
               G(r.ft) + "N/mm\uE010");
  s.set(3, "      纵筋强度设计值fy=" + G(in.fy) + "N/mm\uE010；箍筋强度设计值fyv=" + G(in.fyv) +
               "N/mm\uE010；箍筋间距S=" + G(in.s) + "mm；保护层厚度=" + G(in.cover) + "mm");
  s.set(4, "      柱宽 b=" + in.bText + "mm，柱高 h=" + in.hText + "mm，ho=" + h0 + "mm；");
  s.set(5, "      柱弯距设计值 M=" + G(in.M) + "kN.m，轴力设计值 N=" + N + "kN；");
  s.set(6, "      执行规范《混凝土结构设计规范 50010-2002》，以下简称 规范   ");
  s.set(7, "计算  1、正截面计算：");
  s.set(8, "         根据规范公式7.3.4-1，按对称截面配筋方式");
  s.set(9, "         N =α\uE040fc b χ");
  s.set(10, "         χ=N÷(α\uE040fc b)=" + N + "×10\uE011÷(1×" + fc + "×" + b + ")=" + F0(r.chi) + "mm");
  s.set(11, "         ξ=χ/ho =" + F2NoLeadingZero(r.chi) + "÷" + h0 + "=" + F4(r.xi));
  s.set(12, "         根据规范公式7.1.4");
  if (in.grade <= 50)
    s.set(13, "         ξb=0.8÷[1+" + G(in.fy) + "÷(20000×0.0033)]=" + F4(r.xib));
  else
    s.set(13, "         ξb=0.8÷{1+" + G(in.fy) + "÷[20000×(0.0033-<" + G(in.grade) + "-50>×10\uE033)]}=" + F4(r.xib));
  s.set(14, r.large ? "         ξ<ξb，为大偏心受压" : "         ξ>ξb，为小偏心受压");
  s.set(15, "         根据规范公式7.3.10，");
  s.set(16, "         ξ1=0.5 fc A/N=0.5×" + fc + "×" + b + "×" + h + "/" + N + "10\uE011=" + F2(r.zeta1Raw));
  if (r.zeta1Raw > 1) s.set(17, "         ξ1 > 1，取ξ1 =1");
  else if (r.zeta1Raw < 1) s.set(17, "         ");
  s.set(18, "         ξ2=1.15-0.01×Lo/h =1.15-0.01×" + G(in.Lo) + "/" + h + "=" + F2(r.zeta2Raw));
  if (r.LoOverH < 15) s.set(19, "          lo / h = " + F2(r.LoOverH) + " < 15，取ξ2 =1");
  s.set(20, "         根据规范公式7.3.4-4");
  s.set(21, "         eo = M / N =" + G(in.M) + "/" + N + "×10\uE011 = " + F0(r.e0) + "mm");
  s.set(22, "         ei = eo + ea = " + F0(r.ei) + "mm");
  s.set(23, "         η= 1+(Lo/h)\uE010ξ1ξ2/(1400×ei/ho)");
  s.set(24, "           = 1+(" + G(in.Lo) + "/" + h + ")\uE010×" + F2(r.zeta1) + "×" + F2(r.zeta2) + "/(1400×" +
                F2(r.ei) + "/" + h0 + ")");
  s.set(25, "           = " + F2(r.etaRaw));
  if (r.LoOverI < 17.5) {
    s.set(26, "         回转半径i=(I/A)\uE029=(bh\uE011/12bh)\uE029=(h\uE010/12)\uE029=0.289h=0.289×" + h + "=" +
                  F2(r.i) + "mm");
    s.set(27, "         lo / i=" + G(in.Lo) + "÷" + F2(r.i) + " =" + F2(r.LoOverI) + "< 17.5，取η = 1.0");
  }
  s.set(28, "         根据规范公式7.3.4-3");
  const std::string eLead = "         e =ηei + h / 2 - α =" + F2(r.eta) + "×" + F2(r.ei) + "+" + h;
  if (r.large) {
    s.set(29, eLead + "/2 -" + G(r.as) + " =" + F0(r.e) + "mm");
    if (r.belowTwoAs) {
      s.set(30, "         χ<2αs\u0060=" + G(2 * r.as) + "mm，根据规范7.3.4条按公式7.2.5计算，以N e\u0060代替M");
      s.set(31, "         As = N e\u0060÷[fy ( ho - αs\u0060)]，e\u0060=ηei - h / 2 + αs\u0060=" + F2(r.eta) + "×" +
                    F2(r.ei) + "-" + h + "/2+" + G(r.as) + "=" + F0(r.ePrime) + "mm");
      s.set(32, "            =" + N + "×10\uE011×" + F0(r.ePrime) + "÷[" + G(in.fy) + "×(" + h0 + "-" + G(r.as) + ")]");
    } else {
      s.set(30, "         根据规范公式7.3.4-2得");
      s.set(31, "         As = Ne- α\uE040fc b χ( ho - χ/2 ) ÷ [fy ( ho - αs\u0060)]");
      s.set(32, "            =[" + N + "×10\uE011×" + F0(r.e) + "-1.0×" + fc + "×" + b + "×" + F0(r.chi) + "×(" + h0 +
                    "-" + F0(r.chi) + "/2)]÷[" + G(in.fy) + "×(" + h0 + "-" + G(r.as) + ")]");
    }
    s.set(33, "            =" + F0(r.As) + "mm\uE010");
  } else {
    const std::string xib = F2(r.xib);
    s.set(29, eLead + "/2 -35 =" + F0(r.e) + "mm");
    s.set(30, "         ξ=(N-ξb α1fc bho)/{(N e-0.43α1 fc b ho\uE010)/[(β1-ξb)(ho-αs\u0060)]+α1 fc b ho}+ξb ");
    s.set(31, "           =(" + N + "×10\uE011-" + xib + "×1×" + fc + "×" + b + "×" + h0 + ")/{(" + N + "×10\uE011×" +
                  F0(r.e) + "-0.43×1×" + fc + "×" + b + "×" + h0 + "\uE010)/[(" + S(r.beta1) + "-" + xib + ")×(" + h0 +
                  "-35)]+1×" + fc + "×" + b + "×" + h0 + "}+" + xib);
    s.set(32, "           =" + F2(r.xiSmall));
    s.set(33, "         根据规范公式7.3.4-7");
    s.set(34, "         As = [Ne - ξ(1-0.5ξ)α1 fc b ho\uE010]/[fy(ho-αs\u0060)]");
    s.set(35, "            = [" + N + "×10\uE011×" + F0(r.e) + "-" + F2(r.xiSmall) + "×(1-0.5×" + F2(r.xiSmall) +
                  ")×1×" + fc + "×" + b + "×" + h0 + "\uE010]/[" + G(in.fy) + "×(" + h0 + "-35)]");
    s.set(36, "            = " + F0(r.As) + "mm\uE010");
  }
  s.set(37, "      2、斜截面计算：");
  s.set(38, "         根据规范公式7.5.12");
  s.set(39, "         剪跨比λ= M /( V ho) =" + G(in.M) + "/(" + V + "×" + h0 + "×10\uE017)= " + F2(r.lambdaRaw));
  if (r.lambdaRaw < 1) s.set(40, "         λ < 1取λ= 1");
  else if (r.lambdaRaw > 3) s.set(40, "         λ > 3 取λ= 3");
  s.set(41, "         Asv = [V-1.75ft b ho/(λ+1)-0.07N]×s/(fyv×ho)");
  s.set(42, "             = [" + V + "×10\uE011-1.75×" + G(r.ft) + "×" + b + "×" + h0 + "/(" + G(r.lambda) + "+1)-0.07×" +
                G(r.NShear) + "×10\uE011]×" + G(in.s) + "/(" + G(in.fyv) + "×" + h0 + ")");
  s.set(43, "             =" + F0(r.Asv) + "mm\uE010");
  if (r.sectionTooSmall)
    s.set(44, "         V=" + V + "kN>" + SectionFactorText(r.sectionFactor) + "βc fc b ho=" + F0(r.Vlimit) +
                  "kN，不满足规范公式7.5.1，截面尺寸不够，应加大截面");
  else if (r.Asv < 0) s.set(44, "         根据规范公式7.5.13,无需考虑斜截面计算");
  else if (r.Asv > 0) s.set(44, "         所需箍筋面积Asv=" + F0(r.Asv) + "mm\uE010");
  return s.render();
}

EccentricColumnInput readEccentricColumn(const Form& f) {
  EccentricColumnInput in;
  in.M = f.number("Text1");
  in.N = f.number("Text2");
  in.V = SingleOrInfinity(f.number("Text10"));
  in.Lo = f.number("Text3");
  in.b = f.number("Text4");
  in.h = f.number("Text5");
  in.s = f.number("Text12");
  in.grade = f.number("Text6");
  in.fy = f.number("Text7");
  in.fyv = f.number("Text11");
  in.cover = f.number("Text13");
  in.gradeText = f.text("Text6");
  in.bText = f.text("Text4");
  in.hText = f.text("Text5");
  return in;
}

void runEccentricColumn(Form& f) {
  f.setText("Text22", "");
  const EccentricColumnInput in = readEccentricColumn(f);
  EccentricColumnRefusal bad = checkEccentricColumn(in);
  EccentricColumnResult r;
  if (!bad) {
    r = computeEccentricColumn(in);
    if (!std::isfinite(in.V) || !isFinite(r)) bad = {"计算结果超出数值范围，请检查输入数据", kTitle};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text22", {"Text8", "Text9"});
    return;
  }
  // A requirement of zero or less means the detailing rules govern (the sheet keeps the sign).
  f.setText("Text8", r.As > 0 ? IntegerPart(r.As) : kByDetailing);
  f.setText("Text9", r.Asv > 0 ? IntegerPart(r.Asv) : kByDetailing);
  f.setText("Text22", eccentricColumnSheet(in, r));
  if (r.sectionTooSmall) {
    // No stirrups can make up for a section too small for the shear (clause 7.5.1).
    f.message("剪力设计值V超过截面限制条件，请加大截面！", "截面不够！");
    f.setText("Text9", "");
  }
}

namespace {

const FormDef& buildForm() {
  using FC = FilterClass;
  static const FormDef def(
      "Form7", "偏压构件计算",
      row({
          column({
              frame("Frame1", "条件",
                    {
                        row({"弯距 M=", entry("Text1", "200", FC::Decimal), "kN.m"}),
                        row({"轴力 N=", entry("Text2", "3000", FC::Decimal), "kN"}),
                        row({"剪力 V=", entry("Text10", "100", FC::Decimal), "kN"}),
                        row({"柱宽 b=", entry("Text4", "600", FC::Decimal), "mm"}),
                        row({"柱高 h=", entry("Text5", "600", FC::Decimal), "mm"}),
                        row({"柱计算长度Lo=", entry("Text3", "4500", FC::Decimal), "mm"}),
                        row({"混凝土强度等级=C", entry("Text6", "30", FC::Decimal)}),
                        row({"纵筋强度设计值fy=", entry("Text7", "300", FC::Decimal), "N/mm²"}),
                        row({"箍筋强度设计值fyv=", entry("Text11", "210", FC::Decimal), "N/mm²"}),
                        row({"箍筋间距S=", entry("Text12", "100", FC::Decimal), "mm"}),
                        row({"保护层厚度=", entry("Text13", "30", FC::Integer), "mm"}),
                    }),
              frame("Frame2", "强度输出",
                    {
                        button("Command1", "配筋计算", runEccentricColumn),
                        row({"纵筋面积As=", entry("Text8", "").width(12).result(), "mm²"}),
                        row({"箍筋面积As=", entry("Text9", "").width(12).result(), "mm²"}),
                    }),
              stretch(),
          }),
          sheet("Text22", Scroll::Both, "计算书\r\n"),
      }));
  return def;
}

}  // namespace

const FormDef& eccentricColumnForm() { return buildForm(); }

static const FormRegistration kRegistration("Form7", eccentricColumnForm);

}  // namespace qinglan::members
