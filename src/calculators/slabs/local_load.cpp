#include "calculators/slabs/local_load.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/concrete.h"

namespace qinglan::slabs {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

constexpr int kLowestGrade = 20, kHighestGrade = 80;
// Distance from the slab face to the bar centroid: the slab is ho + 25 thick.
constexpr double kCover = 25;
// αs of formula 7.7.1-3 for a load inside the slab (away from edges and corners).
constexpr double kAlphaS = 40;

const char* kTitle = "输入有误！";
const char* kSheet = "Text5";

const Color kSatisfied{0, 0, 255};
const Color kFailed{255, 0, 0};

}  // namespace

LocalLoadRefusal checkLocalLoad(const LocalLoadInput& in) {
  if (!(in.a > 0) || !(in.b > 0)) return {"请正确输入荷载面尺寸a、b", kTitle};
  return {};
}

LocalLoadResult computeLocalLoad(const LocalLoadInput& in) {
  LocalLoadResult r;
  if (const ConcreteDesignValues* row = FindConcrete(in.grade, kLowestGrade, kHighestGrade)) {
    r.gradeFound = true;
    r.fc = row->fc;
    r.ft = row->ft;
    r.betaC = row->betaC;
  }
  const double a = in.a, b = in.b, ho = in.ho;

  // Local compression: the base area 3b x (2b + a) around the loaded area a x b.
  r.Ab = (a + 2 * b) * 3 * b;
  r.AL = a * b;
  r.betaL = std::sqrt(r.Ab / r.AL);                          // formula 7.8.1-2
  r.Nl = std::trunc(1.35 * r.betaC * r.betaL * r.fc * r.AL);  // formula 7.8.1-1
  r.Fn = ToSingle(static_cast<double>(in.F) * 1000);
  r.localOk = r.Fn < r.Nl;

  // Punching shear, formula 7.7.1-1 with η the smaller of 7.7.1-2 and 7.7.1-3.
  r.ratio = a / b;
  r.betaS = r.ratio;
  if (r.betaS < 2) r.betaS = 2;
  if (r.betaS > 4) {
    r.betaS = 4;
    r.betaSCapped = true;
  }
  r.Um = 2 * ((a + ho) + (b + ho));
  r.eta1 = 1.2 / r.betaS + 0.4;
  r.eta2 = 0.5 + kAlphaS * ho / (4 * r.Um);
  r.eta = std::min(r.eta1, r.eta2);
  r.h = ho + kCover;
  if (r.h > 2000) r.betaH = 0.9;
  else if (r.h < 800) r.betaH = 1.0;
  else r.betaH = 1 + (r.h - 800) * (-0.1) / 1200;  // linear from 1.0 at 800 to 0.9 at 2000
  r.NpExact = 0.7 * r.betaH * r.ft * r.eta * r.Um * ho;
  r.Np = ToSingle(r.NpExact);
  r.punchOk = r.Np > r.Fn;
  return r;
}

bool isFinite(const LocalLoadResult& r) {
  return AllFinite({r.Ab, r.AL, r.betaL, r.Nl, r.ratio, r.Um, r.eta1, r.eta, r.h, r.betaH, r.NpExact});
}

std::string localLoadSheet(const LocalLoadInput& in, const LocalLoadResult& r) {
  ReportText s(76);
  // An unset design value prints as nothing.
  const auto value = [&r](double v) { return r.gradeFound ? G(v) : std::string(); };
  const std::string a = G(in.a), b = G(in.b), ho = G(in.ho), fc = value(r.fc), ft = value(r.ft);
  const std::string Ab = G(r.Ab), AL = G(r.AL), F = S(in.F), Um = G(r.Um);
  s.set(1, "                    计 算 书");
  s.set(2, "条件：长度a=" + a + "mm，宽度b=" + b + "mm，板厚ho=" + ho + "mm，");
  s.set(3, "      混凝土强度等级为C" + G(in.grade) + "，fc=" + fc + "N/mm\uE010，ft=" + ft + "N/mm\uE010");
  s.set(4, "      本计算依据《混凝土结构设计规范》GB50010-2002，");
  s.set(5, "      以下简称规范。");
  s.set(7, "计算：1、局部抗压计算，如左图所示：");
  s.set(8, "         Ab=3b×(2b+a)=3×" + b + "×(2×" + b + "+" + a + ")=" + Ab + "mm\uE010");
  s.set(9, "         AL=a×b=" + a + "×" + b + "=" + AL + "mm\uE010");
  s.set(10, "         根据规范式(7.8.1-2)");
  s.set(11, "         βL=√(Ab/AL)=√(" + Ab + "/" + AL + ")=" + F2(r.betaL));
  s.set(12, "         根据规范式(7.8.1-1)");
  s.set(13, "         1.35×βc×βL×fc×AL");
  s.set(14, "          =1.35×" + value(r.betaC) + "×" + F2(r.betaL) + "×" + fc + "×" + AL);
  s.set(15, "          =" + G(r.Nl) + "N");
  if (r.localOk)
    s.set(16, "         F=" + F + "kN=" + FormatFixed(r.Fn, 0) + "N≤1.35×βc×βL×fc×AL");
  else
    s.set(16, "         F=" + F + "kN=" + S(r.Fn) + "N>1.35×βc×βL×fc×AL");
  s.set(17, r.localOk ? "         满足要求！" : "         不满足要求！");
  s.set(19, "      2、抗冲切计算：");
  std::string ratioLine = "         βs =a/b=" + a + "/" + b + "=" + F2(r.ratio);
  if (r.ratio < 2) ratioLine += "< 2 取βs=2";
  else if (r.ratio > 4) ratioLine += "> 4 取βs=4";
  s.set(20, ratioLine);
  s.set(21, "         根据规范式(7.7.1-2)");
  s.set(22, "         η=min(η1,η2)，η1=0.4+1.2/βs，η2=0.5+αs×ho/(4×Um)，αs=40");
  s.set(23, "           =min(0.4+1.2/" + G(r.betaS) + "，0.5+40×" + ho + "/(4×" + Um + "))=" + F2(r.eta));
  if (r.h > 2000) s.set(24, "         h > 2000mm 取 βh = 0.9");
  else if (r.h < 800) s.set(24, "         h < 800mm 取 βh = 1.0");
  else s.set(24, "         800≤h<2000mm 按内插法得 βh = " + F2(r.betaH));
  s.set(25, "         Um=2[(a+ho)+(b+ho)]=2×[(" + a + "+" + ho + ")+(" + b + "+" + ho + ")]" + std::string(43, ' '));
  s.set(26, "           =" + Um + "mm");
  s.set(27, "         0.7×βh×ft×η×Um×ho");
  s.set(28, "          =0.7×" + G(r.betaH) + "×" + ft + "×" + G(r.eta) + "×" + Um + "×" + ho);
  s.set(29, "          =" + FormatFixed(r.Np, 0) + "N");
  s.set(30, "         F=" + F + "kN=" + FormatFixed(r.Fn, 0) + (r.punchOk ? "N≤0.7×βh×ft×η×Um×ho" : "N>0.7×βh×ft×η×Um×ho"));
  s.set(31, r.punchOk ? "         满足要求！" : "         不满足要求！");
  return s.render();
}

LocalLoadInput readLocalLoad(const Form& f) {
  LocalLoadInput in;
  in.a = f.number("Text1");
  in.b = f.number("Text2");
  in.ho = f.number("Text3");
  in.grade = f.number("Text4");
  in.F = ToSingle(f.number("Text6"));
  return in;
}

namespace {

void showVerdict(Form& f, const char* label, bool ok, const char* okText, const char* failText) {
  f.setVisible(label, true);
  f.setText(label, ok ? okText : failText);
  f.setFg(label, ok ? kSatisfied : kFailed);
}

}  // namespace

void runLocalLoad(Form& f) {
  const LocalLoadInput in = readLocalLoad(f);
  LocalLoadRefusal bad = checkLocalLoad(in);
  LocalLoadResult r;
  if (!bad) {
    r = computeLocalLoad(in);
    if (!isFinite(r)) bad = {"计算结果超出数值范围，请检查输入数据", kTitle};
  }
  if (bad) {
    // Nothing of a refused compute stays on screen.
    f.refuse(bad.text, bad.title, kSheet);
    f.setVisible("Label4", false);
    f.setVisible("Label5", false);
    return;
  }

  if (!r.gradeFound) f.message("请正确输入混凝土强度等级", kTitle);
  if (!r.localOk) f.message("局部抗压不够！", "加大截面");
  showVerdict(f, "Label4", r.localOk, "局部抗压满足", "局部抗压不够");
  if (r.betaSCapped) f.message("βs不宜大于4！", "警告！");
  if (!r.punchOk) f.message("抗冲不够！", "加大截面");
  showVerdict(f, "Label5", r.punchOk, "抗冲满足", "抗冲不够");
  f.setText(kSheet, localLoadSheet(in, r));

  // The longer side must be a: checked after the sheet, whose verdicts it takes away.
  if (in.a < in.b) {
    f.message("a>b 是假定条件，必须满足。", kTitle);
    f.setText(kSheet, "");
    f.setVisible("Label4", false);
    f.setVisible("Label5", false);
  }
}

namespace {

// The loaded area a x b (a the longer side) on the slab, with the critical perimeter
// at ho/2 around it, and a section through the slab of effective depth ho under F.
std::shared_ptr<const Drawing> loadedAreaSketch() {
  auto g = std::make_shared<Drawing>(300, 360);
  const Color blue{0, 0, 160}, red{200, 0, 0}, slab{225, 225, 225}, area{170, 170, 170};
  // plan
  g->fillRect(20, 20, 260, 180, slab).rect(20, 20, 260, 180);
  g->text(26, 24, "平面", kBlack, 11);
  const float ax = 110, ay = 80, aw = 80, bh = 60;
  g->rect(ax - 20, ay - 20, aw + 40, bh + 40, red, 1);  // perimeter at ho/2
  g->fillRect(ax, ay, aw, bh, area).rect(ax, ay, aw, bh, kBlack, 1.5f);
  g->dimH(ax, ax + aw, ay + bh + 35, "a", blue);
  g->dimV(ay, ay + bh, ax - 35, "b", blue);
  g->text(ax + aw + 22, ay - 18, "Um", red, 11);
  // section
  const float sy = 270, st = 40;
  g->fillRect(20, sy, 260, st, slab).rect(20, sy, 260, st);
  g->fillRect(ax, sy - 8, aw, 8, area).rect(ax, sy - 8, aw, 8);
  g->arrow(150, sy - 50, 150, sy - 10, red).text(158, sy - 52, "F", red, 12);
  g->line(ax, sy, ax - 30, sy + st, red).line(ax + aw, sy, ax + aw + 30, sy + st, red);
  g->dimV(sy, sy + st - 6, 292, "ho", blue);
  g->text(26, sy + st + 8, "剖面", kBlack, 11);
  return g;
}

const Color kMagenta{255, 0, 255};

Node decimal(const std::string& name, const std::string& text) {
  return entry(name, text, FilterClass::Decimal).width(6);
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form13", "Form13",
      column({
          row({
              picture("OLE1", loadedAreaSketch()).size(300, 360),
              column({
                  row({
                      frame("Frame1", "条件",
                            {
                                row({"a=", decimal("Text1", "250").label("a= … mm"), "mm,b=",
                                     decimal("Text2", "200").label("b= … mm"), "mm,ho=",
                                     decimal("Text3", "85").label("ho= … mm"), "mm"}),
                                row({"混凝土强度等级C", decimal("Text4", "20").label("混凝土强度等级C"), stretch()}),
                                row({"集中力F=", decimal("Text6", "30").label("集中力F= … kN"), "kN", stretch()}),
                            })
                          .fg(kMagenta),
                      column({
                          frame("Frame2", "结果",
                                {
                                    label("Label4", "").hidden().font(12, true),
                                    label("Label5", "").hidden().font(12, true),
                                })
                              .fg(kMagenta),
                          row({button("Command1", "验算", runLocalLoad), stretch()}),
                      }),
                      stretch(),
                  }),
                  sheet(kSheet, Scroll::Both),
              }),
          }),
      }));
  return def;
}

}  // namespace

const FormDef& localLoadForm() { return buildForm(); }

static const FormRegistration kRegistration("Form13", localLoadForm);

}  // namespace qinglan::slabs
