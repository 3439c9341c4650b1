#include "calculators/quantities/pile_quantities.h"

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

// A length or volume as printed to three decimals; an overflow stays one, so that the
// compute is refused instead of going on with the text's zero.
double R3(double v) { return std::isfinite(v) ? RoundAsPrinted(v, 3) : v; }
// Weight of one metre of a bar of diameter d (m), kg.
double barWeight(double d) { return kSteel * kPi * std::pow(d, 2) / 4; }

}  // namespace

PileQuantityRefusal checkPileQuantities(const PileQuantityInput& in) {
  const char* title = "输入有误";
  if (in.S == 0) return {"承台钢筋间距不能为0，请重新输入", title};
  if (in.s1 == 0 || in.s2 == 0) return {"箍筋间距不能为0，请重新输入", title};
  return {};
}

PileQuantityResult computePileQuantities(const PileQuantityInput& in) {
  PileQuantityResult r;
  const double D = in.D, c = in.c, dc = in.dc, H1 = in.H1;
  // Cap bars: both ways, hooked bars across the cap and bars up its sides.
  r.k1 = RoundHalfEven((D + 2 * c) / in.S + 1);
  r.k2 = std::floor(H1 / in.S + 1);
  r.L1 = 4 * (D + 2 * c - 0.1 + 5 * dc + H1 - 0.1 + 5 * dc) * r.k1 + 4 * (D + 2 * c - 0.1 + 2.5 * dc) * r.k2;
  r.w1 = barWeight(dc);
  r.G1 = RoundHalfEven(r.w1 * r.L1);
  // Longitudinal bars with an anchorage of 35 d.
  r.L2 = in.n * (in.H + 35 * in.dm);
  r.w2 = barWeight(in.dm);
  r.G2 = RoundHalfEven(r.w2 * r.L2);
  // Stirrups on the core of the shaft (50 mm cover each side), close zone and the rest.
  r.L3 = R3(kPi * (D - 0.1) * in.L / in.s1);
  r.L4 = R3(kPi * (D - 0.1) * (in.H - in.L) / in.s2);
  r.w3 = barWeight(in.ds);
  r.G3 = RoundHalfEven(r.w3 * (r.L3 + r.L4));
  // Lining: Φ8 (0.395 kg/m) at 250 mm round the shaft, two bars over the length.
  r.k4 = RoundHalfEven(kPi * D / 0.25);
  r.G4 = 0.395 * 2 * in.H * r.k4;
  r.G = r.G1 + r.G2 + r.G3 + r.G4;
  r.V1 = R3((H1 + 0.1) * std::pow(D + 2 * c, 2));
  r.V2 = R3(in.H * kPi * std::pow(D, 2) / 4);
  r.V3 = R3((in.h1 + in.h3) * kPi * std::pow(in.D0 / 2, 2) +
             kPi * in.h2 * (std::pow(in.D0, 2) + D * in.D0 + std::pow(D, 2)) / 12);
  r.V = r.V1 + r.V2 + r.V3;
  r.V4 = R3(in.H * kPi * D * 0.1);
  r.cost = RoundHalfEven((r.V + r.V4) * in.labourPrice + 0.001 * r.G * in.steelPrice + r.V4 * in.liningPrice +
                         r.V * in.pilePrice);
  return r;
}

std::string pileQuantitySheet(const PileQuantityInput& in, const PileQuantityResult& r) {
  ReportText s(76);
  const std::string D = G(in.D), c = G(in.c), dc = G(in.dc), H = G(in.H), H1 = G(in.H1), S = G(in.S);
  s.set(1, "一、混凝土用量计算：");
  s.set(2, "   1、承台：V1=(D+c)\uE010*(H1+0.1)=(" + D + "+0" + c + "*2)\uE010*(" + F2(in.H1) + "+0.1) = " + F3(r.V1));
  s.set(3, "   2、桩身：V2=H*3.14*D\uE010/4=" + H + "*3.14*" + D + "\uE010/4= " + F3(r.V2));
  s.set(4, "   3、扩大头：V3=h2*3.14*(D\uE010+D*Do+Do\uE010)/12+(h1+h3)*3.14*Do\uE010/4");
  s.set(5, "      =" + G(in.h2) + "*3.14*(" + D + "\uE010+" + D + "*" + G(in.D0) + "+" + G(in.D0) + "\uE010)/12+(0" +
               G(in.h1) + "+0" + G(in.h3) + ")*3.14*" + G(in.D0) + "\uE010/4= " + F3(r.V3));
  s.set(6, "   桩身用量V=V1+V2+V3=" + F3(r.V1) + "+" + F3(r.V2) + "+" + F3(r.V3) + "=" + G(r.V));
  s.set(7, "   护壁用量：V4=H*3.14*D*0.1=" + H + "*3.14*" + D + "*0.1= " + F3(r.V4));
  s.set(8, "二、挖土方用量计算：" + G(r.V) + "+" + F3(r.V4) + "=" + G(r.V + r.V4));
  s.set(9, "三、钢筋用量计算：");
  s.set(10, "   1、承台：");
  s.set(11, "      钢筋长度L1=4*(D+2c-0.1+5d+H1-0.1+5d)*[(D+2c)/S+1]");
  s.set(12, "                 +4(D+2c-0.1+2.5d)*(H1/S+1)");
  s.set(13, "      =4*(" + D + "+2*0" + c + "-0.1+5*0" + dc + "+" + H1 + "-0.1+5*0" + dc + ")*[" + D + "+2*0" + c + "/0" +
                S + "+1]");
  s.set(14, "       +4*(" + D + "+2*0" + c + "-0.1+2.5*0" + dc + ")*(" + H1 + "/0" + S + "+1)");
  s.set(15, "      =" + G(r.L1));
  s.set(16, "      钢筋重量G1=" + G(r.L1) + "*" + F3(r.w1) + "=" + G(r.G1) + "kg");
  s.set(17, "   2、桩身纵筋：");
  s.set(18, "      钢筋长度L2=" + G(in.n) + "*(" + H + "+35*0" + G(in.dm) + ")=" + G(r.L2));
  s.set(19, "      钢筋重量G2=" + G(r.L2) + "*" + F3(r.w2) + "=" + G(r.G2) + "kg");
  s.set(20, "   3、桩身箍筋：");
  s.set(21, "      加密区钢筋长度L3=3.14*(" + D + "-0.1)*(" + G(in.L) + "/0" + G(in.s1) + ")=" + F3(r.L3));
  s.set(22, "      非加密区钢筋长度L4=3.14*(" + D + "-0.1)*(" + H + "-" + G(in.L) + ")/0" + G(in.s2) + "=" + F3(r.L4));
  s.set(23, "      钢筋重量G3=(" + F3(r.L3) + "+" + F3(r.L4) + ")*" + F3(r.w3) + "=" + G(r.G3) + "kg");
  s.set(24, "   4、护壁钢筋：按Φ8@250计算，G4=2*" + H + "*(3.14* " + D + "/0.25)*0.395=" + G(r.G4) + "kg");
  s.set(25, "   5、钢筋总重量：G=G1+G2+G3+G4= " + G(r.G1) + "+" + G(r.G2) + "+" + G(r.G3) + "+" + G(r.G4) + "=" + G(r.G) +
                "kg");
  s.set(26, "四、费用计算：");
  s.set(27, "   总费用=" + G(in.pilePrice) + "*" + G(r.V) + "+" + G(in.liningPrice) + "*" + F3(r.V4) + "+" +
                G(in.steelPrice) + "*" + F3(0.001 * r.G) + "+" + G(in.labourPrice) + "*" + G(r.V + r.V4) + "=" +
                G(r.cost) + "元。");
  return s.render();
}

PileQuantityInput readPileQuantities(const Form& f) {
  auto m = [&](const char* name) { return f.number(name) / 1000; };
  PileQuantityInput in;
  in.H = m("Text1");
  in.H1 = RoundAsPrinted(m("Text2"), 2);
  in.c = m("Text3");
  in.h1 = m("Text4");
  in.h2 = m("Text5");
  in.h3 = m("Text6");
  in.D = m("Text7");
  in.D0 = m("Text8");
  in.n = f.number("Text10");
  in.dm = m("Text11");
  in.dc = m("Text16");
  in.S = m("Text17");
  in.ds = m("Text12");
  in.s1 = m("Text13");
  in.s2 = m("Text14");
  in.L = m("Text15");
  in.pilePrice = f.number("Text19");
  in.liningPrice = f.number("Text20");
  in.steelPrice = f.number("Text21");
  in.labourPrice = f.number("Text22");
  return in;
}

namespace {
bool allFinite(const PileQuantityInput& in, const PileQuantityResult& r) {
  return AllFinite({in.H1, r.k1, r.k2, r.k4, r.L1, r.L2, r.L3, r.L4, r.w1, r.w2, r.w3, r.G1, r.G2, r.G3, r.G4, r.G,
                    r.V1, r.V2, r.V3, r.V, r.V4, r.V + r.V4, 0.001 * r.G, r.cost});
}
}  // namespace

void runPileQuantities(Form& f) {
  const PileQuantityInput in = readPileQuantities(f);
  PileQuantityRefusal bad = checkPileQuantities(in);
  PileQuantityResult r;
  if (!bad) {
    r = computePileQuantities(in);
    if (!allFinite(in, r)) bad = {"计算结果超出数值范围，请检查输入数据", "输入有误"};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "RichTextBox1", {"Text9", "Text23", "Text18", "Text24"});
    return;
  }
  f.setText("Text9", G(r.V));
  f.setText("Text23", F3(r.V4));
  f.setText("Text18", G(r.G));
  f.setText("Text24", FormatInteger(r.cost));
  f.setText("RichTextBox1", pileQuantitySheet(in, r));
}

namespace {

// The pile with its cap, lining and enlarged base, and the dimensions of the fields.
std::shared_ptr<const Drawing> pileSketch() {
  auto d = std::make_shared<Drawing>(240, 320);
  const Color blue{0, 0, 160}, grey{200, 200, 200}, dark{120, 120, 120};
  d->fillRect(50, 10, 140, 40, grey).rect(50, 10, 140, 40);  // cap
  d->fillRect(90, 50, 60, 200, grey).rect(90, 50, 60, 200);  // shaft
  d->rect(84, 50, 6, 200, dark).rect(150, 50, 6, 200, dark);  // lining
  d->fillRect(60, 250, 120, 14, grey).rect(60, 250, 120, 14);                                  // h1
  d->polygon({60, 264, 180, 264, 150, 292, 90, 292}, grey, true).polygon({60, 264, 180, 264, 150, 292, 90, 292});
  d->dimH(90, 150, 120, "D", blue).dimH(60, 180, 310, "D0", blue).dimH(150, 190, 64, "C", blue);
  d->dimV(10, 50, 30, "H1", blue).dimV(50, 250, 30, "H", blue).dimV(250, 264, 205, "h1", blue);
  d->dimV(264, 292, 205, "h2", blue).dimV(50, 110, 175, "L", blue);
  return d;
}

const FormDef& buildForm() {
  auto e = [](const char* name, const char* text) { return entry(name, text).width(6); };
  static const FormDef def(
      "Form26", "Form26",
      column({
          row({
              frame("Frame1", "材料:(所有单位均为mm)",
                    {
                        row({"H=", e("Text1", "18000"), "H1=", e("Text2", "900"), "C=", e("Text3", "200")}),
                        row({"h1=", e("Text4", "200"), "h2=", e("Text5", "1000"), "h3=", e("Text6", "200")}),
                        row({"D=", e("Text7", "1000"), "D0=", e("Text8", "1500")}),
                        row({"主筋", entry("Text10", "20").width(3), "Φ", entry("Text11", "16").width(3)}),
                        row({"承台Φ", entry("Text16", "12").width(3), "@", entry("Text17", "200").width(4)}),
                        row({"箍筋Φ", entry("Text12", "10").width(3), "@", entry("Text13", "100").width(4), "/",
                             entry("Text14", "200").width(4)}),
                        row({"L=", e("Text15", "2000")}),
                    }),
              column({
                  frame("Frame3", "单价",
                        {
                            row({"桩身混凝土", e("Text19", "300"), "元/m³"}),
                            row({"护壁混凝土", e("Text20", "250"), "元/m³"}),
                            row({"钢材", e("Text21", "4500"), "元/吨"}),
                            row({"人工费", e("Text22", "220"), "元/m³"}),
                        }),
                  frame("Frame2", "计算结果",
                        {
                            row({"桩承台混凝土", entry("Text9", "").width(9).result(), "m³"}),
                            row({"护壁混凝土", entry("Text23", "").width(9).result(), "m³"}),
                            row({"钢筋用量", entry("Text18", "").width(9).result(), "kg"}),
                            row({"总费用", entry("Text24", "").width(9).result(), "元"}),
                        }),
                  row({stretch(), button("Command1", "计算", runPileQuantities)}),
              }),
              picture("OLE1", pileSketch()).size(240, 320),
              stretch(),
          }),
          sheet("RichTextBox1", Scroll::Both),
      }));
  return def;
}

}  // namespace

const FormDef& pileQuantityForm() { return buildForm(); }

static const FormRegistration kRegistration("Form26", pileQuantityForm);

}  // namespace qinglan::quantities
