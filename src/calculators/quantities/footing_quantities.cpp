#include "calculators/quantities/footing_quantities.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"

namespace qinglan::quantities {

namespace {

using namespace qinglan::fmt;

constexpr double kPi = 3.1415926;
constexpr double kSteel = 7850;  // kg/m3

// A volume or weight as printed to two decimals; an overflow stays one, so that the
// compute is refused instead of going on with the text's zero.
double R2(double v) { return std::isfinite(v) ? RoundAsPrinted(v, 2) : v; }
double barWeight(double d) { return kSteel * kPi * std::pow(d, 2) / 4; }

}  // namespace

FootingQuantityRefusal checkFootingQuantities(const FootingQuantityInput& in) {
  if (in.Sy == 0) return {"纵向钢筋间距不能为0，请重新输入", "输入有误"};
  if (in.Sx == 0) return {"横向钢筋间距不能为0，请重新输入", "输入有误"};
  return {};
}

FootingQuantityResult computeFootingQuantities(const FootingQuantityInput& in) {
  FootingQuantityResult r;
  const double a0 = in.a0, a1 = in.a1, a2 = in.a2, a3 = in.a3;
  const double b0 = in.b0, b1 = in.b1, b2 = in.b2, b3 = in.b3;
  r.V1 = R2(in.h4 * 2 * a0 * 2 * b0 + in.h3 * 2 * (a0 + a3) * 2 * (b0 + b3) +
            in.h2 * 2 * (a0 + a3 + a2) * 2 * (b0 + b3 + b2) + in.h1 * 2 * (a0 + a3 + a2 + a1) * 2 * (b0 + b3 + b2 + b1));
  r.a = 2 * (a0 + a1 + a2 + a3);
  r.b = 2 * (b0 + b1 + b2 + b3);
  // Blinding 100 mm thick, 100 mm wider than the footing on each side.
  r.V2 = R2((r.a + 0.2) * (r.b + 0.2) * 0.1);
  // Bottom mesh: bars of a footing wider than 2.5 m may be cut to 0.9 of the width
  // (GB 50007-2002 8.2.2-5); at 2.5 m exactly they run the full width.
  r.shortX = r.a > 2.5;
  r.shortY = r.b > 2.5;
  r.Lx = r.b * r.a / in.Sy;
  if (r.shortX) r.Lx *= 0.9;
  r.Ly = r.b * r.a / in.Sx;
  if (r.shortY) r.Ly *= 0.9;
  r.wy = barWeight(in.dy);
  r.wx = barWeight(in.dx);
  r.G = R2(r.wy * r.Lx + r.wx * r.Ly);
  r.cost = RoundHalfEven(0.001 * r.G * in.labourPrice + 0.001 * r.G * in.steelPrice + r.V2 * in.blindingPrice +
                         r.V1 * in.concretePrice);
  return r;
}

std::string footingQuantitySheet(const FootingQuantityInput& in, const FootingQuantityResult& r) {
  ReportText s(76);
  const std::string a0 = G(in.a0), a1 = G(in.a1), a2 = G(in.a2), a3 = G(in.a3);
  const std::string b0 = G(in.b0), b1 = G(in.b1), b2 = G(in.b2), b3 = G(in.b3);
  s.set(1, "一、混凝土用量计算：");
  s.set(2, "   V1=2a0*2b0*h4+2(a0+a3)*2(b0+b3)*h3+2(a0+a3+a2)*2(b0+b3");
  s.set(3, "      +b2)*h2+2(a0+a3+a2+a1)*2(b0+b3+b2+b1)*h1");
  s.set(4, "     =2*0" + a0 + "*2*0" + b0 + "*0" + G(in.h4) + "+2*(0" + a0 + "+0" + a3 + ")*2*(0" + b0 + "+0" + b3 +
               ")*0" + G(in.h3));
  s.set(5, "      +2*(0" + a0 + "+0" + a3 + "+0" + a2 + ")*2*(0" + b0 + "+0" + b3 + "+0" + b2 + ")*0" + G(in.h2));
  s.set(6, "      +2*(0" + a0 + "+0" + a3 + "+0" + a2 + "+0" + a1 + ")*2*(0" + b0 + "+0" + b3 + "+0" + b2 + "+0" + b1 +
               ")*0" + G(in.h1));
  s.set(7, "     =" + F2(r.V1) + "m\uE011");
  s.set(8, "二、垫层混凝土用量计算：");
  s.set(9, "   a=2*(a0+a1+a2+a3)=" + G(r.a) + "m,b=2*(b0+b1+b2+b3)=" + G(r.b) + "m");
  s.set(10, "   V2=(a+0.2)*(b+0.2)*0.1=(" + G(r.a) + "+0.2)*(" + G(r.b) + "+0.2)*0.1=" + F2(r.V2) + "m\uE011");
  s.set(11, "三、钢筋用量计算：");
  s.set(12, std::string(r.shortX ? "   横向钢筋长度Lx=0.9*" : "   横向钢筋长度Lx=") + G(r.a) + "*" + G(r.b) + "/0" +
                G(in.Sy) + "=" + F2(r.Lx) + "m");
  s.set(13, std::string(r.shortY ? "   纵向钢筋长度Ly=0.9*" : "   纵向钢筋长度Ly=") + G(r.a) + "*" + G(r.b) + "/0" +
                G(in.Sx) + "=" + F2(r.Ly) + "m");
  s.set(14, "   钢筋重量G=" + G(r.Lx) + "*" + F3(r.wy) + "+" + G(r.Ly) + "*" + F3(r.wx) + "=" + F2(r.G) + "kg");
  s.set(16, "四、费用计算：");
  s.set(17, "   总费用=" + G(in.concretePrice) + "*" + F2(r.V1) + "+" + G(in.blindingPrice) + "*" + F2(r.V2) + "+" +
                G(in.steelPrice) + "*" + F3(0.001 * r.G) + "+" + G(in.labourPrice) + "*" + F3(0.001 * r.G) + "=" +
                G(r.cost) + "元。");
  return s.render();
}

FootingQuantityInput readFootingQuantities(const Form& f) {
  auto m = [&](const char* name) { return f.number(name) / 1000; };
  FootingQuantityInput in;
  in.a0 = m("Text1");
  in.b0 = m("Text2");
  in.h0 = m("Text9");
  in.a1 = m("Text3");
  in.b1 = m("Text4");
  in.h1 = m("Text10");
  in.a2 = m("Text5");
  in.b2 = m("Text6");
  in.h2 = m("Text11");
  in.a3 = m("Text7");
  in.b3 = m("Text8");
  in.h3 = m("Text12");
  in.h4 = m("Text13");
  in.dy = m("Text14");
  in.Sy = m("Text15");
  in.dx = m("Text16");
  in.Sx = m("Text17");
  in.concretePrice = f.number("Text19");
  in.blindingPrice = f.number("Text20");
  in.steelPrice = f.number("Text21");
  in.labourPrice = f.number("Text22");
  return in;
}

void runFootingQuantities(Form& f) {
  const FootingQuantityInput in = readFootingQuantities(f);
  FootingQuantityRefusal bad = checkFootingQuantities(in);
  FootingQuantityResult r;
  if (!bad) {
    r = computeFootingQuantities(in);
    for (double v : {r.V1, r.a, r.b, r.V2, r.Lx, r.Ly, r.wx, r.wy, r.G, 0.001 * r.G, r.cost})
      if (!std::isfinite(v)) bad = {"计算结果超出数值范围，请检查输入数据", "输入有误"};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "RichTextBox1", {"Text25", "Text23", "Text18", "Text24"});
    return;
  }
  f.setText("Text25", F2(r.V1));
  f.setText("Text23", F2(r.V2));
  f.setText("Text18", F2(r.G));
  f.setText("Text24", FormatInteger(r.cost));
  f.setText("RichTextBox1", footingQuantitySheet(in, r));
}

namespace {

// The stepped footing in section and in plan with the half-widths and step widths.
std::shared_ptr<const Drawing> footingSketch() {
  auto d = std::make_shared<Drawing>(280, 300);
  const Color blue{0, 0, 160}, grey{200, 200, 200};
  // section: four blocks, the top one under the column
  const float x0 = 150, top = 20;
  const float half[4] = {20, 45, 75, 110};  // a0, +a3, +a2, +a1
  const float hgt[4] = {30, 25, 25, 25};    // h4, h3, h2, h1
  float y = top;
  for (int i = 0; i < 4; ++i) {
    d->fillRect(x0 - half[i], y, 2 * half[i], hgt[i], grey).rect(x0 - half[i], y, 2 * half[i], hgt[i]);
    y += hgt[i];
  }
  d->dimH(x0, x0 + half[0], 12, "a0", blue).dimH(x0 + half[0], x0 + half[1], 130, "a3", blue);
  d->dimH(x0 + half[1], x0 + half[2], 145, "a2", blue).dimH(x0 + half[2], x0 + half[3], 160, "a1", blue);
  d->dimV(top, top + 30, 26, "h4", blue).dimV(top + 30, top + 55, 26, "h3", blue);
  d->dimV(top + 55, top + 80, 26, "h2", blue).dimV(top + 80, top + 105, 26, "h1", blue);
  // plan: the four outlines
  const float cy = 235;
  for (int i = 3; i >= 0; --i) d->rect(x0 - half[i], cy - half[i] * 0.5f, 2 * half[i], half[i]);
  d->text(x0 + 4, cy - 8, "b0", blue, 10).text(x0 + 118, cy - 6, "a", blue, 10).text(x0 - 6, cy + 56, "b", blue, 10);
  return d;
}

const FormDef& buildForm() {
  auto e = [](const char* name, const char* text) { return entry(name, text).width(6); };
  static const FormDef def(
      "Form27", "Form27",
      column({
          row({
              frame("Frame1", "材料(单位为mm)",
                    {
                        row({"a0=", e("Text1", "350"), "b0=", e("Text2", "350"), "h0=", e("Text9", "1000")}),
                        row({"a1=", e("Text3", "400"), "b1=", e("Text4", "400"), "h1=", e("Text10", "300")}),
                        row({"a2=", e("Text5", "450"), "b2=", e("Text6", "450"), "h2=", e("Text11", "350")}),
                        row({"a3=", e("Text7", "500"), "b3=", e("Text8", "500"), "h3=", e("Text12", "400")}),
                        row({"h4=", e("Text13", "450")}),
                        row({"纵向钢筋Φ", entry("Text14", "16").width(3), "@", entry("Text15", "200").width(4)}),
                        row({"横向钢筋Φ", entry("Text16", "14").width(3), "@", entry("Text17", "200").width(4)}),
                    }),
              column({
                  frame("Frame3", "单价",
                        {
                            row({"混凝土", e("Text19", "300"), "元/m³"}),
                            row({"垫层混凝土", e("Text20", "250"), "元/m³"}),
                            row({"钢材", e("Text21", "4500"), "元/吨"}),
                            row({"人工费", e("Text22", "450"), "元/吨"}),
                        }),
                  frame("Frame2", "计算结果",
                        {
                            row({"基础混凝土", entry("Text25", "").width(9).result(), "m³"}),
                            row({"垫层混凝土", entry("Text23", "").width(9).result(), "m³"}),
                            row({"钢筋用量", entry("Text18", "").width(9).result(), "kg"}),
                            row({"总费用", entry("Text24", "").width(9).result(), "元"}),
                        }),
                  row({stretch(), button("Command1", "计算", runFootingQuantities)}),
              }),
              picture("OLE1", footingSketch()).size(280, 300),
              stretch(),
          }),
          sheet("RichTextBox1", Scroll::Both),
      }));
  return def;
}

}  // namespace

const FormDef& footingQuantityForm() { return buildForm(); }

static const FormRegistration kRegistration("Form27", footingQuantityForm);

}  // namespace qinglan::quantities
