#include "calculators/members/doubly_reinforced.h"

#include <cmath>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/bending.h"
#include "kernel/concrete.h"

namespace qinglan::members {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

constexpr double kEs = 2e5;       // N/mm2
constexpr double kBarPiBeam = 3.14159;  // π for the area of the given compression bars
constexpr int kLowestGrade = 20, kHighestGrade = 80;
constexpr float kLargestBar = 40;   // mm
constexpr float kHighestRatio = 2.5f;  // per cent

const char* kInputText = "输入有误";
const char* kInputTitle = "请正确输入";
const char* kSheet = "Text12";

}  // namespace

bool doublyReinforcedSuspicious(const DoublyReinforcedInput& in) {
  return in.b < 100 || in.h < 100 || in.as > 100;
}

DoublyReinforcedRefusal checkDoublyReinforced(const DoublyReinforcedInput& in) {
  if (!FindConcrete(in.grade, kLowestGrade, kHighestGrade)) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  const double h0 = in.h - in.as;
  // b and h0 divide the ratio, fy and h0 - αs′ the steel of the moment about the
  // compression bars: none of them may be zero.
  if (in.b == 0 || h0 == 0 || in.fy == 0 || h0 - in.asc == 0) return {kInputText, kInputTitle};
  return {};
}

DoublyReinforcedResult computeDoublyReinforced(const DoublyReinforcedInput& in) {
  DoublyReinforcedResult r;
  const ConcreteDesignValues* row = FindConcrete(in.grade, kLowestGrade, kHighestGrade);
  if (!row) return r;
  r.fc = row->fc;
  r.ft = row->ft;
  r.alpha1 = row->alpha1;
  r.beta1 = row->beta1;
  const double b = in.b, fy = in.fy, d = in.d;
  r.h0 = in.h - in.as;

  // The given compression bars and the moment they carry about the tension steel.
  r.As1 = kBarPiBeam * in.n * d * d / 4;
  r.M2 = in.M * 1e6 - fy * r.As1 * (r.h0 - in.asc);

  // Balanced depth, formula 7.1.4 with εcu capped at 0.0033 up to C50.
  r.xib = BalancedDepthRatio(r.beta1, in.grade, fy, kEs, XiRule::Capped);
  r.xb = ToSingle(r.xib * r.h0);

  // Formula 7.2.1-1 for the moment M2; a zero remainder under the root is still a root.
  const CompressionZone z = SolveCompressionZone(r.M2, r.h0, r.alpha1, r.fc, b, true);
  r.D = z.D;
  r.solvable = z.solvable;
  r.xRoot = z.x;
  r.x = z.x;
  const double twoAsc = 2 * in.asc;
  if (r.solvable && r.x < twoAsc && r.x <= r.xb) {
    // The compression bars do not reach their design strength: take x = 2αs′ and the
    // moment about the compression bars.
    r.kind = DoublyCase::A;
    r.x = twoAsc;
    r.As2 = in.M * 1e6 / (fy * (r.h0 - in.asc));
    r.rho = ToSingle(100 * r.As2 / (b * r.h0));
  } else if (r.solvable && twoAsc <= r.x && r.x <= r.xb) {
    r.kind = DoublyCase::B;
    r.As21 = r.As1;  // the same steel strength in both layers
    r.As22 = TensionSteel(r.alpha1, r.fc, b, r.x, fy);  // formula 7.2.1-2
    r.As2 = r.As21 + r.As22;
    r.rho = ToSingle(100 * r.As2 / (b * r.h0));
  }
  return r;
}

bool isFinite(const DoublyReinforcedResult& r) {
  return AllFinite({r.h0, r.As1, r.M2, r.M2 / 1e6, r.xib, static_cast<double>(r.xb), r.D, r.xRoot, r.x, r.As21,
                    r.As22, r.As2, static_cast<double>(r.rho)});
}

DoublyReinforcedRefusal finalCheckDoublyReinforced(const DoublyReinforcedInput& in, const DoublyReinforcedResult& r) {
  if (in.d > kLargestBar) return {"请正确输入钢筋直径！", "有这么大的钢筋吗？！"};
  if (!r.solvable) return {"截面不够", "请重新输入"};
  if (r.x > r.xb) return {"x > ξ，超筋", "请重新输入"};
  if (r.rho > kHighestRatio) return {"配筋率超2.5，", "请重新输入"};
  return {};
}

std::string doublyReinforcedSheet(const DoublyReinforcedInput& in, const DoublyReinforcedResult& r) {
  ReportText s(26);
  const std::string b = G(in.b), h0 = G(r.h0), fy = G(in.fy), asc = G(in.asc), fc = G(r.fc), a1 = G(r.alpha1);
  s.set(1, "                    计 算 书");
  s.set(3, "条件：混凝土强度等级为C" + G(in.grade) + "，fc=" + fc + "N/mm\uE010，ft=" + G(r.ft) + "N/mm\uE010，");
  s.set(4, "      纵筋强度设计值fy=" + fy + "N/mm\uE010，");
  s.set(5, "      梁截面：b=" + b + "mm，h=" + G(in.h) + "mm，受拉区αs=" + G(in.as) + "mm，受压区αs\u0060=" + asc +
               "mm，ho=" + h0 + "mm，");
  s.set(6, "      设计弯矩M=" + G(in.M) + "kN.m，受压区已经配筋" + G(in.n) + "φ" + S(in.d) + "，按双筋截面计算。    ");
  s.set(7, "计算：");
  s.set(8, "   1、验算适用条件：");
  s.set(9, "      受压钢筋面积As1=" + F0(r.As1) + "mm\uE010");
  s.set(10, "      承担部分弯矩M1=M-fy×As1×(ho-αs\u0060)=" + G(in.M * 1e6) + "-" + fy + "×" + F0(r.As1) + "×(" + h0 + "-" +
                asc + ")");
  s.set(11, "                    =" + G(r.M2) + "N.mm");
  if (in.grade <= 50)
    s.set(12, "      ξb=0.8÷[1+" + fy + "÷(20000×0.0033)]《砼》规公式7.1.4");
  else
    s.set(12, "      ξb=0.8÷{1+" + fy + "÷[20000×(0.0033-<" + G(in.grade) + "-50>×0.00001)]}《砼》规公式7.1.4");
  s.set(13, "         =" + F4(r.xib) + "     ");
  s.set(14, "      xb=ξb×ho=" + FormatFixed(r.xb, 0) + "mm，2αs=2×" + asc + "=" + G(2 * in.asc) + "mm");
  s.set(15, "       x=ho-√(ho\uE010-2×M2/α1/fc/b)   《砼》规公式7.2.1-1");
  s.set(16, "        = " + h0 + "-√(" + h0 + "\uE010-2×" + G(r.M2) + "/" + a1 + "/" + fc + "/" + b + ")  ");
  s.set(17, "        =" + F0(r.xRoot) + "mm");
  if (r.kind == DoublyCase::A) {
    s.set(18, "      x < 2αs，为保证受压钢筋达到抗压强度设计值，取x=2αs=" + G(2 * in.asc) + "mm");
    s.set(19, "   2、计算受拉钢筋面积As2：");
    s.set(20, "      As2=M/[fy×(ho-αs2)]= " + G(in.M) + "×1000000/[" + fy + "×(" + h0 + "-" + asc + ")] ");
    s.set(21, "         =" + F0(r.As2) + "mm\uE010");
  } else if (r.kind == DoublyCase::B) {
    s.set(18, "      2αs≤x <xb 满足要求！");
    s.set(19, "   2、计算受拉钢筋面积As2：");
    s.set(20, "      受拉钢筋分为两部分As21与As22；");
    s.set(21, "      受拉钢筋与受压钢筋强度相同，∴As21= As1=" + F0(r.As1) + "mm\uE010");
    s.set(22, "      As22=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
    s.set(23, "          =" + a1 + "×" + fc + "× " + b + "×" + F0(r.x) + "/" + fy);
    s.set(24, "          =" + F0(r.As22) + "mm\uE010");
    s.set(25, "      As2=As21+As22=" + F0(r.As21) + "+" + F0(r.As22) + "=" + F0(r.As2) + "mm\uE010");
    s.set(26, "      配筋率ρ=" + FormatFixed(r.rho, 2) + "%");
  }
  return s.render();
}

DoublyReinforcedInput readDoublyReinforced(const Form& f) {
  DoublyReinforcedInput in;
  in.b = f.number("Text1");
  in.h = f.number("Text2");
  in.as = f.number("Text3");
  in.grade = f.number("Text4");
  in.fy = f.number("Text5");
  in.M = f.number("Text6");
  in.n = f.number("Text7");
  in.d = ToSingle(f.number("Text8"));
  in.asc = f.number("Text13");
  return in;
}

void runDoublyReinforced(Form& f) {
  const DoublyReinforcedInput in = readDoublyReinforced(f);
  const bool suspicious = doublyReinforcedSuspicious(in);
  DoublyReinforcedRefusal bad = checkDoublyReinforced(in);
  DoublyReinforcedResult r;
  if (!bad) {
    r = computeDoublyReinforced(in);
    if (!isFinite(r)) bad = {kInputText, kInputTitle};
  }
  // Nothing of a refused compute stays on screen: neither the sheet nor a result.
  const auto refuse = [&f](const DoublyReinforcedRefusal& why) {
    f.refuse(why.text, why.title, kSheet, {"Text9", "Text10", "Text11", "Text14"});
  };
  if (bad) {
    // The warning on the section sizes comes first unless the refusal says the same.
    if (suspicious && bad.text != kInputText) f.message(kInputText, kInputTitle);
    refuse(bad);
    return;
  }
  if (suspicious) f.message(kInputText, kInputTitle);

  f.setText("Text9", F0(r.x));
  f.setText("Text10", F2(r.M2 / 1e6));
  f.setText("Text11", F0(r.As2));
  f.setText("Text14", FormatFixed(r.rho, 2));
  f.setText(kSheet, doublyReinforcedSheet(in, r));

  if (const DoublyReinforcedRefusal late = finalCheckDoublyReinforced(in, r)) refuse(late);
}

namespace {

// Section of the beam: width b, height h, the given compression bars at αs′ below the
// top face and the tension bars at αs above the bottom face.
std::shared_ptr<const Drawing> beamSection() {
  auto g = std::make_shared<Drawing>(240, 300);
  const Color blue{0, 0, 160}, concrete{215, 215, 215}, bar{40, 40, 40};
  const float x0 = 70, y0 = 30, w = 110, hgt = 220;
  g->fillRect(x0, y0, w, hgt, concrete).rect(x0, y0, w, hgt, kBlack, 1.5f);
  // stirrup
  g->rect(x0 + 10, y0 + 10, w - 20, hgt - 20, kBlack, 1);
  // compression bars (two) and tension bars (three)
  const float yTop = y0 + 22, yBottom = y0 + hgt - 22;
  for (float x : {x0 + 22, x0 + w - 22}) g->ellipse(x, yTop, 6, 6, bar, true);
  for (float x : {x0 + 22, x0 + w / 2, x0 + w - 22}) g->ellipse(x, yBottom, 7, 7, bar, true);
  g->text(x0 + 30, yTop + 10, "As1", blue, 11);
  g->text(x0 + 30, yBottom - 26, "As2", blue, 11);
  // dimensions
  g->dimH(x0, x0 + w, y0 + hgt + 25, "b", blue);
  g->dimV(y0, y0 + hgt, x0 - 30, "h", blue);
  g->dimV(y0, yTop, x0 + w + 22, "αs`", blue);
  g->dimV(yBottom, y0 + hgt, x0 + w + 22, "αs", blue);
  return g;
}

const Color kRed{255, 0, 0};

Node integer(const std::string& name, const std::string& text) {
  return entry(name, text, FilterClass::Integer).width(6);
}
Node resultBox(const std::string& name) { return entry(name, "").result().width(10); }

const FormDef& buildForm() {
  static const FormDef def(
      "Form20", "双筋截面",
      column({
          row({
              column({
                  frame("Frame1", "条件",
                        {
                            row({"b=", integer("Text1", "250").label("b= … mm"), "mm,h=",
                                 integer("Text2", "500").label("h= … mm"), "mm,受拉区αs=",
                                 integer("Text3", "35").label("受拉区αs= … mm"), "mm，"}),
                            row({"受压区αs\u0060=", integer("Text13", "35").label("受压区αs\u0060= … mm"), "mm，"}),
                            row({"混凝土强度等级C", integer("Text4", "20").label("混凝土强度等级C"), "钢筋fy=",
                                 integer("Text5", "300").label("钢筋fy= … N/mm²"), "N/mm²"}),
                            row({"设计弯距M=", entry("Text6", "180", FilterClass::Decimal).width(8).label("设计弯距M= … kN.m"),
                                 "kN.m，"}),
                            row({"受压区配筋：", integer("Text7", "2").label("受压区配筋： … (根数)"), "φ",
                                 integer("Text8", "20").label("φ … (直径) mm")}),
                        }),
                  frame("Frame2", "结果",
                        {
                            row({"受压区高度x=", resultBox("Text9"), "mm"}),
                            row({"受压钢筋分担弯矩M1=", resultBox("Text10"), "kN.m"}),
                            row({"受弯钢筋面积As=", resultBox("Text11"), "mm²"}),
                            row({"配筋率ρ=", resultBox("Text14"), "%"}),
                        }),
                  row({button("Command1", "计   算", runDoublyReinforced), stretch()}),
              }),
              picture("Picture1", beamSection()).size(240, 300),
              stretch(),
          }),
          row({label("Label10",
                     "当施工图完成后,建筑专业突然改变荷载,而又不想更改自己的配筋结果,"
                     "那就用它验算一下吧,当然要在计算书中注明该梁是特别验算的了.")
                   .fg(kRed),
               stretch()}),
          sheet(kSheet, Scroll::Both),
      }));
  return def;
}

}  // namespace

const FormDef& doublyReinforcedForm() { return buildForm(); }

static const FormRegistration kRegistration("Form20", doublyReinforcedForm);

}  // namespace qinglan::members
