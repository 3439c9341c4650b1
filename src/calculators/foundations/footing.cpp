#include "calculators/foundations/footing.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"
#include "core/report_text.h"

namespace qinglan::foundations {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

const char* kFail = "不满足要求，请加大基础尺寸。";

// Row values of Table 5.2.7 at z/b = 0.25 and z/b >= 0.50, rows Es1/Es2 = 3, 5, 10.
struct AngleRow { double at25, at50; };
constexpr AngleRow kRow3{6, 23}, kRow5{10, 25}, kRow10{20, 30};

// A row interpolated in z/b between its 0.25 and 0.50 columns, in single precision.
float rowBetween(const AngleRow& row, double r) {
  return static_cast<float>(row.at25 + (r - 0.25) * (row.at50 - row.at25) / 0.25);
}

}  // namespace

double DiffusionAngle(double n, double r) {
  if (r < 0.25) return 0;
  if (r == 0.25) {
    if (n <= 3) return 6;
    if (n <= 5) return 6 + 2 * (n - 3);
    if (n <= 10) return 10 + 2 * (n - 5);
    return 20;
  }
  if (r >= 0.5) {
    if (n <= 3) return 23;
    if (n <= 5) return 23 + (n - 3);
    if (n <= 10) return 25 + (n - 5);
    return 30;
  }
  if (n <= 3) return rowBetween(kRow3, r);
  if (n > 10) return rowBetween(kRow10, r);
  if (n <= 5) {
    const double v3 = rowBetween(kRow3, r), v5 = rowBetween(kRow5, r);
    return v3 + (n - 3) * (v5 - v3) / 2;
  }
  const double v5 = rowBetween(kRow5, r), v10 = rowBetween(kRow10, r);
  return v5 + (n - 5) * (v10 - v5) / 5;
}

FootingRefusal checkFooting(const FootingInput& in) {
  if (in.Fk + in.Gk == 0) return {"Fk+Gk不能为0，请重新输入", "输入有误"};
  if (in.b == 0 || in.L == 0) return {"基础尺寸b、L不能为0，请重新输入", "输入有误"};
  if (in.Es2 == 0) return {"软卧层压缩模量Es2不能为0，请重新输入", "输入有误"};
  if (!in.gammaFits) return {"容重γ超出数值范围，请重新输入", "输入有误"};
  return {};
}

FootingResult computeFooting(const FootingInput& in) {
  FootingResult r;
  const double g = in.gamma;  // single precision, widened
  r.h = in.h1 + in.h2;
  r.F = in.Fk + in.Gk;
  r.A = in.L * in.b / 1000000;
  r.M = in.Mk + 0.001 * in.h2 * in.Vk;
  r.pk = Quotient(r.F, r.A);
  r.e = Quotient(1000 * r.M, r.F);
  r.n = Quotient(in.Es1, in.Es2);
  r.r = Quotient(in.z, in.b);
  r.W = in.L * std::pow(0.001 * in.b, 2) / 6000;
  r.pkmax = r.pk + Quotient(r.M, r.W);  // formula (5.2.2-2)
  r.pc = 0.001 * r.h * g;
  r.pcz = 0.001 * (in.z + r.h) * g;
  r.theta = DiffusionAngle(r.n, r.r);
  const double t = std::tan(3.141592654 * r.theta / 180);
  r.pz = Quotient((r.pk - r.pc) * in.b * in.L, (in.b + 2 * in.z * t) * (in.L + 2 * in.z * t));

  r.smallEccentricity = r.e <= in.b / 6;
  if (!r.smallEccentricity) {
    r.resultantOutside = r.e >= in.b / 2;
    if (!r.resultantOutside) {
      const double a = in.b / 2 - r.e;
      r.aFits = FitsSingle(a);
      r.a = ToSingle(a);
      r.pkmax = Quotient(2 * r.F * 1000000, 3 * in.L * static_cast<double>(r.a));  // formula (5.2.2-4)
    }
  }
  r.bearingOk = r.pk <= in.f1;
  // A resultant outside the base leaves part of it in tension: the edge check fails.
  r.edgeOk = !r.resultantOutside && r.pkmax <= 1.2 * in.f1;
  r.softOk = r.pz + r.pcz <= in.f2;
  return r;
}

namespace {
bool allFinite(const FootingInput& in, const FootingResult& r) {
  return AllFinite({r.h, r.F, r.A, r.M, r.pk, r.e, r.n, r.r, r.W, r.pkmax, r.pc, r.pcz, r.theta, r.pz,
                    r.pz + r.pcz, static_cast<double>(r.a), 1.2 * in.f1});
}
}  // namespace

std::string footingSheet(const FootingInput& in, const FootingResult& r) {
  ReportText s(76);
  const std::string pad(32, ' ');
  s.set(1, "               基 础 计 算 书");
  s.set(2, "  ");
  s.set(3, "已知条件：内力标准值：Fk=" + G(in.Fk) + "；Mk=" + G(in.Mk) + "kN.m；Vk=" + G(in.Vk) + "kN；基础埋深h=" +
               G(r.h) + "mm；");
  s.set(4, "          基础尺寸b=" + G(in.b) + "mm；L=" + G(in.L) + "mm；h2=" + G(in.h2) + "mm；");
  s.set(5, "          容重、修正后的持力层及软卧层的承载力特征值和压缩模量为：");
  s.set(6, "           γ=" + S(in.gamma) + "kN/m\uE011，f1=" + G(in.f1) + "kPa；f2=" + G(in.f2) + "kPa；Es1=" +
               G(in.Es1) + "MPa；Es2=" + G(in.Es2) + "MPa");
  s.set(8, "计算：");
  s.set(9, "   1、验算持力层基底承载力：");
  s.set(10, "      F=Fk+Gk=" + G(in.Fk) + "+" + G(in.Gk) + "=" + G(r.F) + "kN");
  s.set(11, "      M=Mk+Vk×h2=" + G(in.Mk) + "+" + G(in.Vk) + "×" + G(in.h2 / 1000) + "=" + G(r.M) + "kN.m");
  s.set(12, "      按《规范》式(5.2.2-1)：pk=(Fk+Gk)/A=" + G(r.F) + "/(" + G(0.001 * in.b) + "×" + G(0.001 * in.L) +
                ")=" + F2(r.pk) + "kPa");
  s.set(13, r.bearingOk ? pad + "≤f1=" + G(in.f1) + "kPa，满足要求。" : pad + ">f1=" + G(in.f1) + "kPa，" + kFail);
  s.set(14, "      偏心距e=M/F=" + G(r.M) + "×1000/" + G(r.F) + "=" + FormatFixed(r.e, 0) + "mm");
  if (r.smallEccentricity) {
    s.set(15, pad + "≤b/6=" + FormatInteger(in.b / 6) + "mm");
    s.set(16, "      基础底面抵抗矩W=b\uE010×L/6=" + G(0.001 * in.b) + "\uE010×" + G(0.001 * in.L) + "/6=" + F2(r.W) +
                  "m\uE011");
    s.set(17, "      按《规范》式(5.2.2-2)：pkmax=(Fk+Gk)/A+M/W=" + F2(r.pk) + "+" + G(r.M) + "/" + F2(r.W) + "=" +
                  F2(r.pkmax) + "kPa");
  } else if (r.resultantOutside) {
    // e >= b/2: the resultant lies outside the base, part of it would be in tension and
    // formula (5.2.2-4) has no a > 0 to work with.
    s.set(16, pad + ">b/6=" + FormatInteger(in.b / 6) + "mm");
    s.set(17, "      按《规范》式(5.2.2-4)：偏心距e=" + FormatFixed(r.e, 0) + "mm≥b/2=" + G(in.b / 2) +
                  "mm，合力作用点位于基础底面以外，基底部分脱开，无法计算pkmax");
  } else {
    s.set(16, pad + ">b/6=" + FormatInteger(in.b / 6) + "mm");
    s.set(17, "      按《规范》式(5.2.2-4)：pkmax=2×(Fk+Gk)/(3×L×a)=2×" + F2(r.F) + "/(3×" + G(0.001 * in.L) + "×" +
                  G(0.001 * static_cast<double>(r.a)) + ")=" + F2(r.pkmax) + " kPa");
  }
  if (r.resultantOutside)
    s.set(18, pad + "基底偏心验算" + kFail);
  else
    s.set(18, r.edgeOk ? pad + "≤1.2×f1=" + G(1.2 * in.f1) + "kPa，满足要求。"
                       : pad + ">1.2×f1=" + G(1.2 * in.f1) + "kPa，" + kFail);
  s.set(19, "   2、验算软卧层基底承载力：");
  s.set(20, "      查表5.2.7用内插法得θ=" + F2(r.theta) + "°");
  s.set(21, "      pc=h×γ=" + G(0.001 * r.h) + "×" + S(in.gamma) + "=" + G(r.pc) + "kPa");
  s.set(22, "      按《规范》式(5.2.7-3)：pz=L×b(pk-pc)/[(b+2×z×tanθ)×(L+2×z×tanθ)]");
  s.set(23, "        =" + G(0.001 * in.L) + "×" + G(0.001 * in.b) + "×(" + F2(r.pk) + "-" + G(r.pc) + ")/[(" +
                G(0.001 * in.b) + "+2×" + G(0.001 * in.z) + "×tan" + F2(r.theta) + "°)×(" + G(0.001 * in.L) + "+2×" +
                G(0.001 * in.z) + "×tan" + F2(r.theta) + "°)]");
  s.set(24, "        =" + F2(r.pz) + "kPa");
  s.set(25, "      pcz=(h+z)×γ=" + G(0.001 * (r.h + in.z)) + "×" + S(in.gamma) + "=" + G(r.pcz) + "kPa");
  s.set(26, "      按《规范》式(5.2.7-1)：pz+pcz=" + F2(r.pz) + "+" + G(r.pcz) + "=" + F2(r.pz + r.pcz));
  s.set(27, r.softOk ? pad + "≤f2=" + G(in.f2) + "kPa，满足要求。" : pad + ">f2=" + G(in.f2) + "kPa，" + kFail);
  return s.render();
}

FootingInput readFooting(const Form& f) {
  FootingInput in;
  in.Mk = f.number("Text1");
  in.Fk = f.number("Text2");
  in.Vk = f.number("Text3");
  in.h1 = f.number("Text4");
  in.h2 = f.number("Text5");
  in.z = f.number("Text6");
  in.b = f.number("Text7");
  in.L = f.number("Text8");
  in.Es1 = f.number("Text9");
  in.Es2 = f.number("Text10");
  in.f1 = f.number("Text11");
  in.f2 = f.number("Text12");
  in.Gk = f.number("Text16");
  const double gamma = f.number("Text17");
  in.gammaFits = FitsSingle(gamma);
  in.gamma = ToSingle(gamma);
  return in;
}

void runFooting(Form& f) {
  const FootingInput in = readFooting(f);
  const char* kSize = "基础尺寸不够";
  FootingRefusal bad = checkFooting(in);
  FootingResult r;
  if (!bad) {
    r = computeFooting(in);
    if (!allFinite(in, r) || !r.aFits) bad = {"计算结果超出数值范围，请检查输入数据", "输入有误"};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text15", {"Text13", "Text14", "Text18"});
    f.setVisible("Picture2", false);
    return;
  }
  f.setText("Text13", F2(r.pk));
  f.setText("Text18", G(r.pz + r.pcz));
  if (!r.bearingOk) f.message("请加大基础尺寸", kSize);
  if (r.resultantOutside) {
    f.message("偏心距太大", kSize);
    f.setVisible("Picture2", true);
  } else {
    f.setVisible("Picture2", false);
  }
  f.setText("Text14", G(r.pkmax));
  if (!r.edgeOk) f.message("请加大基础尺寸", kSize);
  if (!r.softOk) f.message("请加大基础尺寸", kSize);
  f.setText("Text15", footingSheet(in, r));
}

namespace {

std::shared_ptr<const Drawing> footingSketch() {
  auto d = std::make_shared<Drawing>(300, 260);
  const Color blue{0, 0, 160}, red{200, 0, 0}, soil{150, 110, 60};
  // ground and soft stratum
  d->line(10, 60, 290, 60, soil, 2).text(12, 44, "±0.000", soil, 11);
  d->line(10, 215, 290, 215, soil, 1).text(12, 218, "软弱下卧层顶", soil, 11);
  // column stub and footing (section in the plane of the moment)
  d->fillRect(130, 40, 40, 100, Color{200, 200, 200}).rect(130, 40, 40, 100);
  d->polygon({70, 140, 230, 140, 230, 170, 70, 170}, Color{200, 200, 200}, true).rect(70, 140, 160, 30);
  // forces at the level where they act
  d->arrow(150, 8, 150, 38, red).text(156, 6, "Fk", red);
  d->arrow(100, 80, 128, 80, red).text(96, 64, "Vk", red);
  d->ellipse(150, 80, 16, 16, red).text(172, 74, "Mk", red);
  // dimensions
  d->dimV(60, 80, 40, "h1", blue).dimV(80, 170, 40, "h2", blue).dimV(170, 215, 250, "z", blue);
  d->line(30, 80, 130, 80, blue);
  d->dimH(70, 230, 190, "b", blue);
  d->text(236, 146, "L (垂直纸面)", blue, 10);
  return d;
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form8", "地基计算",
      column({
          row({
              frame("Frame1", "条件",
                    {
                        row({"Mk=", entry("Text1", "250", FilterClass::Decimal), "kN.m", "；Fk=",
                             entry("Text2", "605", FilterClass::Decimal), "kN", "；Vk=",
                             entry("Text3", "102", FilterClass::Decimal), "kN"}),
                        row({"h1=", entry("Text4", "500", FilterClass::Plain), "mm", "；h2=",
                             entry("Text5", "1000", FilterClass::Decimal), "mm", "；Z=",
                             entry("Text6", "1600", FilterClass::Decimal), "mm"}),
                        row({"b=", entry("Text7", "2500", FilterClass::Decimal), "mm", "；L=",
                             entry("Text8", "2000", FilterClass::Decimal), "mm"}),
                        row({"Es1=", entry("Text9", "8", FilterClass::Decimal), "Mpa", "；Es2=",
                             entry("Text10", "2", FilterClass::Decimal), "Mpa"}),
                        row({"f1=", entry("Text11", "270", FilterClass::Decimal), "kpa", "；f2=",
                             entry("Text12", "171", FilterClass::Decimal), "kpa"}),
                        row({"Gk=", entry("Text16", "150", FilterClass::Decimal), "kN", "；容重γ=",
                             entry("Text17", "17.5", FilterClass::Decimal), "kN/m³"}),
                    }),
              column({
                  frame("Frame2", "结果",
                        {
                            row({"pk=", entry("Text13", " ").width(17).result(), "kpa"}),
                            row({"pmax=", entry("Text14", " ").width(17).result(), "kpa"}),
                            row({"pz+pcz=", entry("Text18", " ").width(17).result(), "kpa"}),
                        }),
                  button("Command1", "计      算", runFooting),
                  stretch(),
              }),
              stretch(),
          }),
          row({
              picture("Picture1", footingSketch()).size(300, 260),
              stack({sheet("Text15", Scroll::Both), picture("Picture2").hidden()}),
          }),
      }));
  return def;
}

}  // namespace

const FormDef& footingForm() { return buildForm(); }

static const FormRegistration kRegistration("Form8", footingForm);

}  // namespace qinglan::foundations
