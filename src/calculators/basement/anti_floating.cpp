#include "calculators/basement/anti_floating.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"
#include "core/report_text.h"

namespace qinglan::basement {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names
// G6 is held in single precision: it prints from its 7 significant digits.
std::string F2Single(double v) { return FormatFixed(ToSingle(v), 2); }

const char* kTitle = "输入有误";
const char* kPerM2 = " kN/m\uE010";

// A value narrowed to single precision; infinite beyond the single range.
double narrowed(double v) { return FitsSingle(v) ? static_cast<double>(ToSingle(v)) : HUGE_VAL; }

}  // namespace

AntiFloatingRefusal checkAntiFloating(const AntiFloatingInput& in) {
  if (in.A == 0 || in.B == 0) return {"地下室长度A和宽度B不能为0，请重新输入", kTitle};
  if (!in.VFits) return {"梁柱总体积V超出数值范围，请重新输入", kTitle};
  // A plan area too small for the number range would divide by zero.
  if (in.A * in.B * 1e-6 == 0) return {"计算结果超出数值范围，请检查输入数据", kTitle};
  return {};
}

bool elevationsValid(const AntiFloatingInput& in) { return !(in.H1 < in.H2 || in.H2 <= in.H3); }

AntiFloatingResult computeAntiFloating(const AntiFloatingInput& in) {
  AntiFloatingResult r;
  r.cover = std::fabs(in.H1 - in.H2);
  // Only water standing above the bottom of the base slab lifts the basement.
  r.uplift = in.Hw > in.H3;
  r.Fw = r.uplift ? 10 * (in.Hw - in.H3) : 0;

  const double area = in.A * in.B * 1e-6;          // plan area, m2
  r.G1 = in.d1 * 0.001 * 25;
  r.G2 = in.d2 * 0.001 * 25;
  r.Go = r.cover * in.gamma;
  r.G3 = in.L * 0.001 * 2 * (in.A + in.B) * 0.001 * std::fabs(in.H1 - in.H3) * in.gamma1 / area;
  r.G5 = in.d3 * 0.001 * 2 * (in.A + in.B) * 0.001 * in.h * 0.001 * 25 / area;
  // V x 25 in single precision, the quotient narrowed to single precision again.
  const float v25 = in.V * 25.0f;
  r.G6 = std::isfinite(v25) ? narrowed(static_cast<double>(v25) / area) : HUGE_VAL;
  if (in.screed) r.G4 = in.d4 * in.gammaScreed * 0.001;

  r.W = r.Go + r.G6 + r.G1 + r.G2 + r.G3;
  if (in.screed) r.W = r.W + r.G4;
  r.W = r.W + r.G5;
  if (r.uplift) {
    r.ratio = r.W / r.Fw;
    r.ok = r.ratio >= kRequiredRatio;
  } else {
    r.ok = true;
  }
  return r;
}

AntiFloatingRefusal checkAntiFloatingResult(const AntiFloatingResult& r) {
  for (double v : {r.cover, r.Fw, r.G1, r.G2, r.Go, r.G3, r.G5, r.G4, r.G6, r.W, r.ratio})
    if (!std::isfinite(v)) return {"计算结果超出数值范围，请检查输入数据", kTitle};
  return {};
}

std::string antiFloatingSheet(const AntiFloatingInput& in, const AntiFloatingResult& r) {
  ReportText s(100);
  const std::string A = G(in.A * 0.001), B = G(in.B * 0.001);
  s.set(1, "                                      抗浮验算");
  s.set(3, "一、条件：地面标高H1=" + F3(in.H1) + "m，顶板标高H1=" + F3(in.H2) + "m，底板标高H3=" + F3(in.H3) +
               "m，设防水位标高Hw=" + F3(in.Hw) + "m；");
  s.set(4, "         地下室长度A=" + G(in.A) + "mm，宽度B=" + G(in.B) + "mm，底板悬挑宽度L=" + G(in.L) + "mm，覆土厚度do=" +
               F3(r.cover) + "mm,容重γ=" + G(in.gamma) + "kN/m\uE011；");
  s.set(5, "         顶板厚度d1=" + G(in.d1) + "mm，底板厚度d2=" + G(in.d2) + "mm，挡土墙墙厚度d3=" + G(in.d3) +
               "，地下室层高h=" + G(in.h) + "mm。");
  s.set(6, "         梁、柱扣板厚后体积V=" + S(in.V) + "m\uE011；");
  if (in.screed) s.set(7, "         底板建筑垫层厚d4=" + G(in.d4) + "mm，覆土容重γ`=" + G(in.gammaScreed) + "kN/m\uE011；");
  s.set(8, "二、计算：");
  if (r.uplift) {
    s.set(9, "    1、水浮力Fw=|h3-hw|×10=|" + F3(in.H3) + "-" + F3(in.Hw) + "|×10=" + F2(r.Fw) + kPerM2);
  } else {
    s.set(9, "    1、水浮力：设防水位标高Hw=" + F3(in.Hw) + "m不高于底板标高H3=" + F3(in.H3) + "m，底板不受水浮力，Fw=0" +
                 kPerM2);
  }
  s.set(10, "    2、抗浮力：");
  s.set(11, "     (1)、顶板自重：G1=d1×25=" + G(in.d1) + "×0.001×25=" + F2(r.G1) + kPerM2);
  s.set(12, "     (2)、底板自重：G2=d2×25=" + G(in.d2) + "×0.001×25=" + F2(r.G2) + kPerM2);
  s.set(13, "     (3)、覆土重量：Go=do×γ=" + F3(r.cover) + "×" + G(in.gamma) + "=" + F2(r.Go) + kPerM2);
  s.set(14, "     (4)、悬挑部分土重量折算为面积重量：G3=L×(H3-H1)×2×(A+B)×γ1/(A×B)");
  s.set(15, "                   =" + F3(in.L * 0.001) + "×|" + F3(in.H3) + "-" + F3(in.H1) + "|×2×(" + A + "+" + B + ")×" +
                G(in.gamma1) + "/(" + A + "×" + B + ")=" + F2(r.G3) + kPerM2);
  s.set(16, "     (5)、挡土墙重量折算为面积重量：G5=L×h×2×(A+B)×γ/(A×B)");
  s.set(17, "                   =" + F3(in.d3 * 0.001) + "×" + G(in.h * 0.001) + "×2×(" + A + "+" + B + ")×25/(" + A + "×" +
                B + ")=" + F2(r.G5) + kPerM2);
  s.set(18, "     (6)、梁、柱重量折算为面积重量：G6=V×25/(A×B)=" + S(in.V) + "×25/(" + A + "×" + B + ")=" + F2Single(r.G6) +
                kPerM2);
  if (in.screed) {
    s.set(19, "     (5)、建筑垫层重量：G4=d4×γ`=" + G(in.d4) + "×0.001×" + G(in.gammaScreed) + "=" + F2(r.G4) + kPerM2);
    s.set(20, "         抗浮力=∑(Go+G1+G2+G3+G4+G5+G6)=∑(" + F2(r.Go) + "+" + F2(r.G1) + "+" + F2(r.G2) + "+" + F2(r.G3) +
                  "+" + F2(r.G4) + "+" + F2(r.G5) + "+" + F2Single(r.G6) + ")=" + F2(r.W) + "kN/m\uE010");
  } else {
    s.set(19, "         抗浮力=∑(Go+G1+G2+G3+G5+G6)=∑(" + F2(r.Go) + "+" + F2(r.G1) + "+" + F2(r.G2) + "+" + F2(r.G3) +
                  "+" + F2(r.G5) + "+" + F2Single(r.G6) + ")=" + F2(r.W) + "kN/m\uE010");
  }
  s.set(21, "      根据《广东省标准建筑地基基础设计规范》5.2.1条：");
  if (r.uplift) {
    s.set(22, "         W/F=" + F2(r.W) + "/" + F2(r.Fw) + "=" + F2(r.ratio));
    if (r.ratio < kRequiredRatio) s.set(23, "                 <1.05，不满足要求。");
    else if (r.ratio > kRequiredRatio) s.set(23, "                 >1.05，满足要求。");
    else s.set(23, "                 =1.05，满足要求。");
  } else {
    s.set(22, "         设防水位不高于底板底，无水浮力，不需进行抗浮验算，满足要求。");
  }
  return s.render();
}

AntiFloatingInput readAntiFloating(const Form& f) {
  AntiFloatingInput in;
  in.H1 = f.number("Text1");
  in.H2 = f.number("Text2");
  in.H3 = f.number("Text3");
  in.d1 = f.number("Text4");
  in.d2 = f.number("Text5");
  in.h = f.number("Text6");
  in.A = f.number("Text7");
  in.B = f.number("Text8");
  in.L = f.number("Text9");
  in.d3 = f.number("Text15");
  const double V = f.number("Text16");
  in.VFits = FitsSingle(V);
  in.V = ToSingle(V);
  in.Hw = f.number("Text10");
  in.gamma = f.number("Text11");
  in.gamma1 = f.number("Text20");
  in.screed = f.checked("Check1");
  in.d4 = f.number("Text13");
  in.gammaScreed = f.number("Text14");
  return in;
}

namespace {

// The result fields and the sheet box in their declared look.
void plainLook(Form& f) {
  const FormDef& def = f.def();
  for (const char* name : {"Text12", "Text19"}) {
    const ControlDef& c = def.control(name);
    ControlState& s = f[name];
    s.fg = c.fg;
    s.bg = c.bg;
    s.fontPt = c.fontPt;
    s.bold = c.bold;
  }
}

}  // namespace

void runAntiFloating(Form& f) {
  const AntiFloatingInput in = readAntiFloating(f);
  AntiFloatingRefusal bad = checkAntiFloating(in);
  AntiFloatingResult r;
  if (!bad) {
    r = computeAntiFloating(in);
    bad = checkAntiFloatingResult(r);
  }
  plainLook(f);
  if (bad) {
    f.refuse(bad.text, bad.title, "Text12", {"Text17", "Text18", "Text19"});
    return;
  }

  f.setText("Text19", r.ok ? "满足要求" : "不满足要求");
  f.setFg("Text19", kWhite);
  f.setBg("Text19", r.ok ? kFloatOkBg : kFloatFailBg);
  f.setText("Text17", F2(r.Fw));
  f.setText("Text18", F2(r.W));
  f.setText("Text12", antiFloatingSheet(in, r));

  // The elevations are checked after the sheet; their refusal takes the sheet and the
  // results computed from them away.
  if (!elevationsValid(in)) {
    f.message("请正确输入标高", kTitle);
    f.setText("Text12", "大笨蛋");
    f.setFg("Text12", kFloatScoldFg);
    f["Text12"].fontPt = 50;
    for (const char* name : {"Text17", "Text18", "Text19"}) f.setText(name, "");
    const ControlDef& verdict = f.def().control("Text19");
    f.setFg("Text19", verdict.fg);
    f.setBg("Text19", verdict.bg);
  }
}

namespace {

// Section through the basement: ground H1 with the soil cover, the roof slab (d1) at
// H2, the retaining walls (d3) of storey height h, the base slab (d2) with its bottom at
// H3 projecting L beyond the walls, the design water level Hw; plan sizes A x B.
std::shared_ptr<const Drawing> basementSection() {
  auto g = std::make_shared<Drawing>(360, 330);
  const Color blue{0, 0, 160}, soil{150, 110, 60}, water{0, 110, 200}, concrete{200, 200, 200};
  const float yH1 = 50, yH2 = 80, yTopBase = 235, yH3 = 250, yHw = 65;
  const float wl = 80, wr = 280, d3 = 12, toe = 35;
  // ground and soil cover
  g->line(10, yH1, 350, yH1, soil, 2);
  for (float x = 20; x <= 340; x += 20) g->line(x, yH1, x - 8, yH1 + 8, soil);
  // roof slab, walls, base slab with the projecting toes
  g->fillRect(wl, yH2, wr - wl, 10, concrete).rect(wl, yH2, wr - wl, 10);
  g->fillRect(wl, yH2 + 10, d3, yTopBase - yH2 - 10, concrete).rect(wl, yH2 + 10, d3, yTopBase - yH2 - 10);
  g->fillRect(wr - d3, yH2 + 10, d3, yTopBase - yH2 - 10, concrete).rect(wr - d3, yH2 + 10, d3, yTopBase - yH2 - 10);
  g->fillRect(wl - toe, yTopBase, wr - wl + 2 * toe, yH3 - yTopBase, concrete)
      .rect(wl - toe, yTopBase, wr - wl + 2 * toe, yH3 - yTopBase);
  // water level
  g->line(10, yHw, wl, yHw, water).line(wr, yHw, 350, yHw, water);
  g->polygon({330, yHw, 336, yHw - 8, 324, yHw - 8}, water).text(300, yHw - 22, "Hw", water, 11);
  // elevations on the left
  const float ys[] = {yH1, yH2, yH3};
  const char* names[] = {"H1", "H2", "H3"};
  const Color guide{170, 170, 170};
  const float reach[] = {wl, wl, wl - toe};  // ground, top of roof, bottom of the base slab
  for (int i = 0; i < 3; ++i) {
    g->line(10, ys[i], 40, ys[i], blue).polygon({22, ys[i], 28, ys[i] - 6, 16, ys[i] - 6}, blue);
    g->text(12, ys[i] - 20, names[i], blue, 11);
    g->line(40, ys[i], reach[i], ys[i], guide);
  }
  // thicknesses and sizes
  g->text(wl + 60, yH2 - 2 - 12, "d1", blue, 10);
  g->text(wl + 60, yTopBase + 2, "d2", blue, 10);
  g->dimH(wl, wl + d3, yTopBase - 20, "d3", blue);
  g->dimV(yH2 + 10, yTopBase, wr - 40, "h", blue);
  g->dimH(wl - toe, wl, yH3 + 18, "L", blue);
  g->dimH(wr, wr + toe, yH3 + 18, "L", blue);
  g->dimH(wl, wr, yH3 + 45, "A (B)", blue);
  g->text(120, 305, "平面尺寸 A×B", kBlack, 11);
  return g;
}

void setScreed(Form& f) {
  const bool on = f.checked("Check1");
  for (const char* name : {"Label13", "Text13", "Label14", "Text14", "Label15"}) f.setEnabled(name, on);
}

const Color kLightCyan{192, 255, 255};

Node decimal(const std::string& name, const std::string& text) { return entry(name, text, FilterClass::Decimal); }
Node elevation(const std::string& name, const std::string& text) {
  return entry(name, text, FilterClass::SignedDecimal);
}

Node scoldableSheet() {
  Node n = sheet("Text12", Scroll::Vertical, " ");
  n.control->filter = FilterClass::Decimal;  // the sheet box takes digits and points only
  return n.bg(kLightCyan);
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form14", "地下室抗浮",
      column({
          row({
              picture("OLE1", basementSection()).size(360, 330),
              frame("Frame1", "抗浮计算",
                    {
                        frame("Frame2", "输入数据",
                              {
                                  row({"H1=", elevation("Text1", "-0.500"), "m", "，H2=", elevation("Text2", "-1.000"), "m",
                                       "，H3=", elevation("Text3", "-4.500"), "m"}),
                                  row({"d1=", entry("Text4", "150"), "mm", "，d2=", decimal("Text5", "300"), "mm", "，h=",
                                       entry("Text6", "3500"), "mm"}),
                                  row({"A=", decimal("Text7", "16000"), "mm", "，B=", decimal("Text8", "9000"), "mm", "，L=",
                                       decimal("Text9", "800"), "mm"}),
                                  row({"d3=", decimal("Text15", "300"), "mm"}),
                                  row({"扣板厚后的梁柱总体积V=", entry("Text16", "8"), "m³"}),
                                  row({"设防水位标高Hw=", elevation("Text10", "-0.500"), "m"}),
                                  row({"覆土容重γ=", decimal("Text11", "18"), "kN/m", "   浮容重γ1=",
                                       decimal("Text20", "11")}),
                                  row({check("Check1", "有否建筑垫层", false, setScreed)}),
                                  row({label("Label13", "建筑垫层厚d4=").disabled(),
                                       decimal("Text13", "300").disabled().label("建筑垫层厚d4= … mm"),
                                       label("Label14", "mm，容重γ`=").disabled(),
                                       decimal("Text14", "20").disabled().label("容重γ`= … kN/m"),
                                       label("Label15", "kN/m").disabled()}),
                              }),
                        frame("Frame3", "数据输出",
                              {
                                  row({"水浮力=", entry("Text17", "").result().width(10), "kN", "，抗浮力=",
                                       entry("Text18", "").result().width(10), "kN"}),
                                  row({entry("Text19", "").result().font(20).width(20).label("抗浮验算")}),
                              }),
                        button("Command1", "抗浮验算", runAntiFloating),
                    }),
              stretch(),
          }),
          scoldableSheet(),
      }));
  return def;
}

}  // namespace

const FormDef& antiFloatingForm() { return buildForm(); }

static const FormRegistration kRegistration("Form14", antiFloatingForm);

}  // namespace qinglan::basement
