#include "calculators/tools/section_change.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "kernel/concrete.h"

namespace qinglan::tools {

namespace {

const SectionRefusal kBadGrade{"请正确输入混凝土强度等级！", "你存心出错吗？！"};
const SectionRefusal kBadSteel{"请正确选择钢筋类别！", "你存心出错吗？！"};
const SectionRefusal kBadSection{"请正确输入截面尺寸！", "怎么搞的？！"};
const SectionRefusal kNoFlange{"这叫翼缘吗？！", "怎么搞的？！"};
const SectionRefusal kOutOfRange{"数值超出计算范围，", "请重新输入"};
const char* kOverReinforced = "超筋！";
const char* kEnlarge = "请加大截面";

constexpr int kLowestGrade = 20, kHighestGrade = 80;


// The three results of the "配筋变化" frame.
void showChangeResults(Form& f, double M, const std::string& As, const std::string& rho) {
  f.setText("Text11", FormatFixed(M, 2));
  f.setText("Text10", As);
  f.setText("Text12", rho);
}

void refuseChange(Form& f, const SectionRefusal& r) {
  f.refuse(r.text, r.title, "", {"Text11", "Text10", "Text12"});
}

// The existing section of Command1..3: b, h, αs, grade and steel; As1 as the caller reads it.
struct Existing {
  double b, h, as, grade;
  std::string steel;
};
Existing readExisting(const Form& f) {
  return {f.number("Text1"), f.number("Text2"), f.number("Text3"), f.number("Text5"), f.text("Combo2")};
}

SectionRefusal checkExisting(const Existing& e) { return checkSection(e.grade, e.steel, e.b, e.h - e.as); }

// Common start of Command1..3: the moment of the existing section, with the warning when
// the steel fills the whole effective depth.
ExistingSection startFromExisting(Form& f, const Existing& e, double As1, const BendingMaterials& m) {
  const ExistingSection s = existingMoment(e.b, e.h, e.as, As1, m);
  if (s.allSteel) f.message("全钢结构吗？", "够黑的了！");
  return s;
}

}  // namespace

float TabulatedXiB(double grade, const std::string& steel) {
  const ConcreteDesignValues* c = FindConcrete(grade, kLowestGrade, kHighestGrade);
  const RebarGrade* s = FindRebar(steel);
  if (!c || !s) return 0;
  return ToSingle(RoundAsPrinted(BalancedDepthRatio(c->beta1, grade, s->fy, s->Es, XiRule::Capped), 3));
}

SectionRefusal checkSection(double grade, const std::string& steel, double b, double h0) {
  if (!FindConcrete(grade, kLowestGrade, kHighestGrade)) return kBadGrade;
  if (!FindRebar(steel)) return kBadSteel;
  if (!(b > 0) || !(h0 > 0)) return kBadSection;
  return {};
}

BendingMaterials materialsOf(double grade, const std::string& steel) {
  BendingMaterials m;
  if (const ConcreteDesignValues* c = FindConcrete(grade, kLowestGrade, kHighestGrade)) {
    m.fc = c->fc;
    m.alpha1 = c->alpha1;
    m.gammaC = c->gammaD;
  }
  if (const RebarGrade* s = FindRebar(steel)) {
    m.fy = s->fy;
    m.gammaS = s->gammaD;
  }
  m.xiB = TabulatedXiB(grade, steel);
  return m;
}

std::optional<double> CompressionDepth(double Mnmm, double h0, double alpha1fc, double b) {
  const double D = 2 * Mnmm / (alpha1fc * b);
  const double h0sq = h0 * h0;
  if (!(h0sq > D)) return std::nullopt;
  return h0 - std::sqrt(h0sq - D);
}

ExistingSection existingMoment(double b, double h, double as, double As1, const BendingMaterials& m) {
  ExistingSection s;
  s.h0 = h - as;
  s.x = As1 * m.fy / (m.alpha1 * m.fc * b);
  if (s.x >= s.h0) {
    s.x = s.h0;
    s.allSteel = true;
  }
  s.M = m.alpha1 * m.fc * b * s.x * (s.h0 - s.x / 2) / 1000000;
  return s;
}

void runSectionChange(Form& f) {
  const Existing e = readExisting(f);
  const double As1Typed = f.number("Text4");
  const double b2 = f.number("Text6"), h2 = f.number("Text7"), as2 = f.number("Text8"), grade2 = f.number("Text9");
  const std::string steel2 = f.text("Combo1");
  SectionRefusal bad = checkExisting(e);
  if (!bad) bad = checkSection(grade2, steel2, b2, h2 - as2);
  if (!bad && !FitsSingle(As1Typed)) bad = kOutOfRange;
  if (bad) return refuseChange(f, bad);

  const BendingMaterials m = materialsOf(e.grade, e.steel), m2 = materialsOf(grade2, steel2);
  const double As1 = ToSingle(As1Typed);  // held in single precision here
  const ExistingSection s = startFromExisting(f, e, As1, m);
  const double h02 = h2 - as2;
  const auto x2 = CompressionDepth(s.M * 1000000, h02, m2.alpha1 * m2.fc, b2);
  if (!AllFinite({s.M}) || (x2 && !AllFinite({*x2}))) return refuseChange(f, kOutOfRange);
  if (!x2 || *x2 > m2.xiB * h02) {
    // No compression zone carries M, or it passes the balanced depth: the steel would
    // not yield; M is shown, no steel.
    f.message(kOverReinforced, kEnlarge);
    return showChangeResults(f, s.M, "", "");
  }
  const double As2 = m2.alpha1 * m2.fc * b2 * *x2 / m2.fy;
  const double rho = 100 * As2 / (b2 * h02);
  if (!AllFinite({As2, rho}) || !FitsSingle(rho)) return refuseChange(f, kOutOfRange);
  showChangeResults(f, s.M, FormatFixed(As2, 0), FormatFixed(ToSingle(rho), 2));
}

void runTSection(Form& f) {
  f.setVisible("Label22", false);
  const Existing e = readExisting(f);
  const double As1 = f.number("Text4");
  const double bf = f.number("Text13"), hf = f.number("Text15");
  SectionRefusal bad = checkExisting(e);
  if (!bad && bf == 0) bad = kNoFlange;  // no flange at all
  if (bad) return refuseChange(f, bad);

  const BendingMaterials m = materialsOf(e.grade, e.steel);
  const ExistingSection s = startFromExisting(f, e, As1, m);
  const double a1fc = m.alpha1 * m.fc, h0 = s.h0, b = e.b;
  const double Mnmm = s.M * 1000000;
  // Flange capacity with the neutral axis at its underside (clause 7.2.2-1).
  const double flange = a1fc * bf * hf * (h0 - hf / 2);
  if (!AllFinite({s.M, flange})) return refuseChange(f, kOutOfRange);
  std::optional<float> rho;
  if (Mnmm <= flange) {
    f.setText("Label22", "为第一类“T”型截面");
    f.setVisible("Label22", true);
    const auto x2 = CompressionDepth(Mnmm, h0, a1fc, bf);
    if (x2) {
      const float As = ToSingle(a1fc * bf * *x2 / m.fy);
      const double r = 100 * static_cast<double>(As) / (h0 * b);
      if (!AllFinite({*x2, r}) || !FitsSingle(r)) return refuseChange(f, kOutOfRange);
      rho = ToSingle(r);
      showChangeResults(f, s.M, FormatFixed(As, 0), FormatFixed(*rho, 2));
    } else {
      f.message(kOverReinforced, kEnlarge);
      showChangeResults(f, s.M, "", "");
    }
  } else {
    f.setText("Label22", "为第二类“T”型截面");
    f.setVisible("Label22", true);
    // The overhanging flanges take their own steel Asf; the web carries the rest of M.
    const double Asf = a1fc * (bf - b) * hf / m.fy;
    const double Mw = Mnmm - a1fc * (bf - b) * hf * (h0 - hf / 2);
    const auto x2 = CompressionDepth(Mw, h0, a1fc, b);
    if (!AllFinite({Asf, Mw}) || (x2 && !AllFinite({*x2}))) return refuseChange(f, kOutOfRange);
    if (!x2 || *x2 > m.xiB * h0) {
      f.message(kOverReinforced, kEnlarge);
      showChangeResults(f, s.M, "", "");
    } else {
      const float As = ToSingle(a1fc * b * *x2 / m.fy + Asf);
      const double r = 100 * static_cast<double>(As) / (h0 * b);
      if (!AllFinite({r}) || !FitsSingle(r)) return refuseChange(f, kOutOfRange);
      rho = ToSingle(r);
      showChangeResults(f, s.M, FormatFixed(As, 0), FormatFixed(*rho, 2));
    }
  }
  // Checks of the flanges and of the ratio, the first that holds; the results stay.
  if (bf < b) f.message("这叫翼缘吗？！", "怎么搞的？！");
  else if (hf >= e.h) f.message("这叫腹板吗？！", "怎么搞的？！");
  else if (rho && *rho > 2.5f) f.message("配筋率超2.5，", "请重新输入");
}

void runCompressionSteel(Form& f) {
  const Existing e = readExisting(f);
  const double As1 = f.number("Text4");
  const double AsCTyped = f.number("Text14");
  SectionRefusal bad = checkExisting(e);
  if (!bad && !FitsSingle(AsCTyped)) bad = kOutOfRange;
  if (bad) return refuseChange(f, bad);

  const BendingMaterials m = materialsOf(e.grade, e.steel);
  const double AsC = ToSingle(AsCTyped);  // compression steel As`, single precision
  const ExistingSection s = startFromExisting(f, e, As1, m);
  const double a1fc = m.alpha1 * m.fc, h0 = s.h0, b = e.b;
  // The compression steel at αs from the compressed face takes fy·As`·(h0 - αs).
  const double Mw = s.M * 1000000 - m.fy * AsC * (h0 - e.as);
  auto x2 = CompressionDepth(Mw, h0, a1fc, b);
  if (!AllFinite({s.M, Mw}) || (x2 && !AllFinite({*x2}))) return refuseChange(f, kOutOfRange);
  if (!x2) {
    f.message(kOverReinforced, kEnlarge);
    return showChangeResults(f, s.M, "", "");
  }
  // The compression steel yields only with x >= 2αs (clause 7.2.1-4).
  const double x = std::max(*x2, 2 * e.as);
  const double As = a1fc * b * x / m.fy + AsC;
  const double r = 100 * As / (h0 * b);
  if (!AllFinite({As, r}) || !FitsSingle(r)) return refuseChange(f, kOutOfRange);
  const float rho = ToSingle(r);
  showChangeResults(f, s.M, FormatFixed(As, 0), FormatFixed(rho, 2));
  if (x > m.xiB * h0) f.message(kOverReinforced, kEnlarge);
  else if (rho > 2.5f) f.message("配筋率超2.5，", "请重新输入");
}

void runBlastMoment(Form& f) {
  const double b = f.number("Text21"), h = f.number("Text20"), grade = f.number("Text19");
  const double M = f.number("Text18"), as = f.number("Text17");
  const std::string steel = f.text("Combo3");
  const double h0 = h - as;
  if (const SectionRefusal bad = checkSection(grade, steel, b, h0)) {
    f.refuse(bad.text, bad.title, "", {"Text16"});
    return;
  }
  const BendingMaterials m = materialsOf(grade, steel);
  // Under blast loading the design strengths are raised by γd (GB 50038).
  const bool blast = f.checked("Option1");
  const double fcd = blast ? m.gammaC * m.fc : m.fc;
  const double fyd = blast ? m.gammaS * m.fy : m.fy;
  const auto x = CompressionDepth(M * 1000000, h0, m.alpha1 * fcd, b);
  if (!x) {
    f.refuse("超筋", "提醒！", "", {"Text16"});
    return;
  }
  const double As = m.alpha1 * fcd * b * *x / fyd;
  if (!AllFinite({*x, As})) {
    f.refuse(kOutOfRange.text, kOutOfRange.title, "", {"Text16"});
    return;
  }
  f.setText("Text16", FormatFixed(As, 0));
}

void runSlabStrip(Form& f) {
  const double M = f.number("Text28"), b = f.number("Text27"), h = f.number("Text26"), c = f.number("Text25");
  const double grade = f.number("Text24");
  const std::string steel = f.text("Combo4");
  // Bars of about 20 mm: their centre 10 mm inside the cover.
  const double h0 = h - c - 10;
  if (const SectionRefusal bad = checkSection(grade, steel, b, h0)) {
    f.refuse(bad.text, bad.title, "", {"Text23", "Text22"});
    return;
  }
  const BendingMaterials m = materialsOf(grade, steel);
  const auto x = CompressionDepth(M * 1000000, h0, m.alpha1 * m.fc, b);
  if (!x) {
    f.refuse("请加大截面！", "截面不足？！", "", {"Text23", "Text22"});
    return;
  }
  const double As = m.alpha1 * m.fc * b * *x / m.fy;
  const double rho = 100 * As / (b * h0);
  if (!AllFinite({*x, As, rho})) {
    f.refuse(kOutOfRange.text, kOutOfRange.title, "", {"Text23", "Text22"});
    return;
  }
  // The area as a whole number, halves to even, shown at any size.
  f.setText("Text23", FormatInteger(As));
  f.setText("Text22", FormatFixed(rho, 2));
}

namespace {

using FC = FilterClass;

const std::vector<std::string> kSteels = {"HPB235", "HRB335", "HRB400"};

Node steelList(const char* name, const char* label) {
  return combo(name, kSteels, "HRB335", false).label(label);
}
Node box(const char* name, const char* text, FC filter, int chars = 6) { return entry(name, text, filter).width(chars); }
Node resultBox(const char* name, int chars) { return entry(name, "").width(chars).result(); }

const FormDef& buildForm() {
  static const FormDef def(
      "Form19", "截面转换配筋变化",
      column({
          frame("Frame1", "配筋变化",
                {
                    row({
                        frame("Frame3", "原条件",
                              {
                                  row({"原宽度b=", box("Text1", "200", FC::Integer), "mm"}),
                                  row({"原高度h=", box("Text2", "500", FC::Integer), "mm"}),
                                  row({"原αs=", box("Text3", "35", FC::Integer), "mm"}),
                                  row({"原混凝土强度等级C", box("Text5", "30", FC::DecimalSlash, 4)}),
                                  row({"原钢筋类别：", steelList("Combo2", "原钢筋类别")}),
                                  row({"原配筋面积As1=", box("Text4", "3000", FC::Integer), "mm²"}),
                                  stretch(),
                              }),
                        frame("Frame2", "截面转换",
                              {
                                  row({"换算宽度b=", box("Text6", "250", FC::DecimalSlash), "mm"}),
                                  row({"换算高度h=", box("Text7", "700", FC::DecimalSlash), "mm"}),
                                  row({"换算αs=", box("Text8", "35", FC::Integer), "mm"}),
                                  row({"换算混凝土强度等级C", box("Text9", "30", FC::Integer, 4)}),
                                  row({"钢筋类别：", steelList("Combo1", "钢筋类别")}),
                                  button("Command1", "换   算", runSectionChange),
                                  stretch(),
                              }),
                        column({
                            frame("Frame4", "矩型转换为T型",
                                  {
                                      row({"翼缘宽度bf`=", box("Text13", "1000", FC::Integer), "mm"}),
                                      row({"翼缘高度hf`=", box("Text15", "100", FC::Integer), "mm"}),
                                      button("Command2", "换   算", runTSection),
                                      label("Label22", "").hidden(),
                                  }),
                            frame("Frame5", "单筋截面转换为双筋截面",
                                  {
                                      row({"受压钢筋面积As`=", box("Text14", "1257", FC::Integer), "mm²"}),
                                      button("Command3", "换   算", runCompressionSteel),
                                  }),
                            stretch(),
                        }),
                        stretch(),
                    }),
                    row({"设计弯矩M=", resultBox("Text11", 9), "kN.m", "   换算后配筋面积As2=", resultBox("Text10", 9),
                         "mm²", "   配筋率ρ=", resultBox("Text12", 6), "%", stretch()}),
                }),
          row({
              frame("Frame6", "人防弯矩配筋",
                    {
                        row({"截面b=", box("Text21", "300", FC::Plain).label("截面b= … mm"), "mm,h=", box("Text20", "900", FC::Plain).label("h= … mm"), "mm"}),
                        row({"混凝土强度等级C", box("Text19", "30", FC::Plain, 4), option("Option1", "人防", true),
                             option("Option2", "非人防")}),
                        row({"钢筋类别：", steelList("Combo3", "钢筋类别")}),
                        row({"弯矩：M=", box("Text18", "1055", FC::Plain), "kN.m", "  αs=", box("Text17", "35", FC::Plain, 4),
                             "mm"}),
                        row({button("Command4", "计算", runBlastMoment), "计算配筋As=", resultBox("Text16", 9), "mm²"}),
                    }),
              frame("Frame7", "弯矩计算",
                    {
                        row({"弯矩=", box("Text28", "3.2", FC::Plain), "kN.m"}),
                        row({"截面", box("Text27", "1000", FC::Plain).label("截面宽 … mm"), "x",
                             box("Text26", "120", FC::Plain).label("截面高 … mm")}),
                        row({"保护层厚", box("Text25", "15", FC::Plain, 4).label("保护层厚"), "  混凝土强度等级C",
                             box("Text24", "25", FC::Plain, 4)}),
                        row({"钢筋等级", steelList("Combo4", "钢筋等级"), button("Command5", "计算", runSlabStrip)}),
                        row({"配筋面积=", resultBox("Text23", 8), "mm²", "  配筋率ρ=", resultBox("Text22", 6), "%"}),
                    }),
              stretch(),
          }),
          stretch(),
      }));
  return def;
}

}  // namespace

const FormDef& sectionChangeForm() { return buildForm(); }

static const FormRegistration kRegistration("Form19", sectionChangeForm);

}  // namespace qinglan::tools
