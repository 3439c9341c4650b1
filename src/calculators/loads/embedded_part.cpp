#include "calculators/loads/embedded_part.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "kernel/concrete.h"

namespace qinglan::loads {

namespace {

constexpr double kPi = 3.1415926;
constexpr double kAnchorFyMax = 300;  // N/mm2, clause 10.9.1
const char* kInput = "输入有误";

// A quotient whose divisor underflowed to zero (a bar or a lever arm of a few 1e-300 mm)
// is out of range: infinity, which the result check refuses, without dividing by zero.
double quotient(double num, double den) {
  return den != 0 ? num / den : std::numeric_limits<double>::infinity();
}

const char* const kResultFields[] = {"Text7",  "Text8",  "Text9",  "Text10", "Text12", "Text13",
                                     "Text14", "Text15", "Text16", "Text17", "Text18"};

}  // namespace

double RowCoefficient(const std::string& rows) {
  if (rows == "2层") return 1.0;
  if (rows == "3层") return 0.9;
  if (rows == "4层") return 0.85;
  return 0;
}

EmbeddedPartRefusal checkEmbeddedPart(const EmbeddedPartInput& in) {
  // Only the inputs that leave a quotient undefined are refused; any other value, a
  // negative one included, goes through the formulas as typed.
  if (in.z == 0) return {"外排锚筋中心线间距Z不能为0，请重新输入", kInput};
  if (in.d == 0) return {"锚筋直径d不能为0，请重新输入", kInput};
  if (!FindConcrete(in.grade, 20, 80)) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (!FindRebar(in.bar)) return {"请选择钢筋种类：HPB235、HRB335或HRB400", kInput};
  if (RowCoefficient(in.rows) == 0) return {"请选择锚筋层数：2层、3层或4层", kInput};
  // αv = (4 - 0.08d)·(fc/fy)^0.5 vanishes at d = 50 mm and AsV has no value.
  if (4 - 0.08 * in.d == 0) return {"锚筋直径d=50mm时αv=0，AsV无解，请改变锚筋直径", kInput};
  return {};
}

bool ThinPlate(const EmbeddedPartInput& in) { return in.d != 0 && in.t / in.d <= 0.6; }

EmbeddedPartResult computeEmbeddedPart(const EmbeddedPartInput& in) {
  EmbeddedPartResult r;
  const ConcreteDesignValues* concrete = FindConcrete(in.grade, 20, 80);
  const RebarGrade* steel = FindRebar(in.bar);
  r.fc = concrete ? concrete->fc : 0;
  // Clause 10.9.1: the design strength of anchor bars is not taken above 300 N/mm2.
  r.fy = steel ? std::min(steel->fy, kAnchorFyMax) : 0;
  r.alphaR = RowCoefficient(in.rows);
  r.thinPlate = ThinPlate(in);

  r.alphaB = 0.6 + 0.25 * in.t / in.d;
  r.alphaVFormula = (4 - 0.08 * in.d) * std::sqrt(r.fc / r.fy);
  // Clause 10.9.1: when αv > 0.7, take αv = 0.7.
  r.alphaV = std::min(r.alphaVFormula, 0.7);

  // (10.9.1-1): shear, tension and moment terms, each in whole mm2.
  r.AsM = RoundHalfEven(quotient(in.M * 1000000, 1.3 * r.alphaR * r.alphaB * r.fy * in.z));
  r.AsN = RoundHalfEven(quotient(in.N * 1000, 0.8 * r.alphaB * r.fy));
  r.AsV = RoundHalfEven(quotient(in.V * 1000, r.alphaR * r.alphaV * r.fy));
  r.As1 = r.AsM + r.AsN + r.AsV;

  // (10.9.1-2) under moment and tension takes M as given (the floor M >= 0.4·N·z belongs
  // to the compression-shear formulas 10.9.1-3/-4).
  r.AsM2 = RoundHalfEven(quotient(in.M * 1000000, 0.4 * r.alphaR * r.alphaB * r.fy * in.z));
  r.As2 = r.AsM2 + r.AsN;

  r.As = std::max(r.As1, r.As2);
  r.barArea = kPi * (in.d * in.d) / 4;  // π·d²/4
  r.bars = 1 + quotient(r.As, r.barArea);
  // Clause 10.9.6: a >= 2d and 20 mm; b, c >= 3d and 45 mm; b, b1 <= 300 mm. Under a
  // shear b1 and c1 need 6d and 70 mm: the one figure for b, b1, c, c1 is then the larger.
  r.a = std::max(2 * in.d, 20.0);
  r.b = in.V != 0 ? std::max(6 * in.d, 70.0) : std::max(3 * in.d, 45.0);
  return r;
}

EmbeddedPartRefusal checkEmbeddedPartResult(const EmbeddedPartResult& r) {
  for (double v : {r.alphaB, r.alphaV, r.AsM, r.AsN, r.AsV, r.As1, r.AsM2, r.As2, r.barArea, r.bars, r.a, r.b})
    if (!std::isfinite(v)) return {"计算结果超出数值范围，请检查输入数据", kInput};
  for (double v : {r.AsM, r.AsN, r.AsV, r.AsM2})
    if (!FitsInt16(v)) return {"锚筋面积计算值超出32767mm²，请检查内力及锚筋布置", "超出计算范围"};
  return {};
}

EmbeddedPartInput readEmbeddedPart(const Form& f) {
  EmbeddedPartInput in;
  in.M = f.number("Text1");
  in.N = f.number("Text2");
  in.V = f.number("Text3");
  in.z = f.number("Text4");
  in.d = f.number("Text5");
  in.t = f.number("Text6");
  in.grade = f.number("Text11");
  in.bar = f.text("Combo1");
  in.rows = f.text("Combo2");
  return in;
}

void runEmbeddedPart(Form& f) {
  const EmbeddedPartInput in = readEmbeddedPart(f);
  // The plate warning comes first, as t and d are read; a refusal follows it.
  if (ThinPlate(in)) f.message("锚板厚度宜大于锚筋直径的0.6倍！", "警告！");
  EmbeddedPartRefusal bad = checkEmbeddedPart(in);
  EmbeddedPartResult r;
  if (!bad) {
    r = computeEmbeddedPart(in);
    bad = checkEmbeddedPartResult(r);
  }
  if (bad) {
    f.message(bad.text, bad.title);
    for (const char* name : kResultFields) f.setText(name, "");
    return;
  }
  f.setText("Text7", FormatInteger(r.AsM));
  f.setText("Text8", FormatInteger(r.AsN));
  f.setText("Text9", FormatInteger(r.AsV));
  f.setText("Text10", FormatGeneral(r.As1));
  f.setText("Text12", FormatFixed(r.bars, 0));
  f.setText("Text13", FormatGeneral(r.a));
  f.setText("Text14", FormatGeneral(r.b));
  f.setText("Text15", "300");
  f.setText("Text16", FormatInteger(r.AsM2));
  f.setText("Text17", FormatInteger(r.AsN));
  f.setText("Text18", FormatGeneral(r.As2));
}

namespace {

// Plan of the plate on the face of the member: the anchor bars in three rows along the
// shear, the plate edge distance a, the spacings b (across the shear) and b1 (along it),
// the member-edge distances c and c1, and the lever arm z between the outermost rows.
std::shared_ptr<const Drawing> plateSketch() {
  auto d = std::make_shared<Drawing>(360, 300);
  const Color concrete{225, 225, 225}, steel{150, 170, 200}, bar{60, 60, 60}, dim{0, 0, 160}, force{200, 0, 0};
  // member face, its two edges near the plate drawn heavy
  d->fillRect(30, 20, 320, 250, concrete);
  d->line(30, 20, 30, 270, kBlack, 2.5f).line(30, 270, 350, 270, kBlack, 2.5f);
  d->text(34, 274, "构件边缘", kBlack, 11);
  // plate and bars (columns along the shear spaced b1, rows across it spaced b)
  d->fillRect(80, 80, 180, 140, steel).rect(80, 80, 180, 140, kBlack, 1.5f);
  d->text(200, 64, "锚板(厚t)", kBlack, 11);
  const float xs[] = {110, 170, 230}, ys[] = {110, 190};
  for (float x : xs)
    for (float y : ys) d->ellipse(x, y, 7, 7, bar, true);
  d->line(104, 195, 64, 216, kBlack).text(34, 217, "锚筋d", kBlack, 11);
  // loads: shear along the plate, tension out of it, moment turning in the plane of z
  d->arrow(120, 134, 220, 134, force).text(224, 126, "V", force);
  d->ellipse(140, 161, 5, 5, force).ellipse(140, 161, 1.5f, 1.5f, force, true).text(116, 154, "N", force);
  constexpr float kCx = 140, kCy = 161, kR = 12;
  float px = kCx + kR, py = kCy;
  for (int deg = 15; deg <= 270; deg += 15) {
    const float a = static_cast<float>(deg) * 3.1415926f / 180;
    const float x = kCx + kR * std::cos(a), y = kCy - kR * std::sin(a);
    if (deg < 270) d->line(px, py, x, y, force);
    else d->arrow(px, py, x, y, force);
    px = x;
    py = y;
  }
  d->text(157, 160, "M", force);
  // dimensions
  d->dimH(30, 110, 46, "c1", dim).dimH(110, 230, 46, "z", dim);
  d->dimH(80, 110, 246, "a", dim).dimH(110, 170, 246, "b1", dim);
  d->dimV(80, 110, 64, "a", dim);
  d->dimV(110, 190, 300, "b", dim).dimV(190, 270, 300, "c", dim);
  return d;
}

const FormDef& buildForm() {
  using FC = FilterClass;
  static const FormDef def(
      "Form24", "预埋件",
      column({
          frame("Frame1", "",
                {
                    row({
                        column({
                            frame("Frame2", "",
                                  {
                                      row({"M=", entry("Text1", "50.00", FC::Decimal), "kN.m"}),
                                      row({"N=", entry("Text2", "30.00", FC::Decimal), "kN"}),
                                      row({"V=", entry("Text3", "20.00", FC::Decimal), "kN"}),
                                      row({"Z=", entry("Text4", "100", FC::Decimal), "mm"}),
                                      row({"d=", entry("Text5", "16", FC::Integer).width(6), "mm"}),
                                      row({"t=", entry("Text6", "10", FC::Integer).width(6), "mm"}),
                                      row({"混凝土强度C", entry("Text11", "30", FC::Plain).width(6)}),
                                      row({"锚筋层数", combo("Combo2", {"2层", "3层", "4层"}, "2层", false).label("锚筋层数 … 层"), "层"}),
                                      row({"钢筋", combo("Combo1", {"HPB235", "HRB335", "HRB400"}, "HRB335", false)
                                                       .label("钢筋")}),
                                  }),
                            button("Command1", "计  算", runEmbeddedPart),
                            stretch(),
                        }),
                        picture("OLE1", plateSketch()).size(360, 300),
                        stretch(),
                    }),
                    frame("Frame3", "",
                          {
                              row({"AsM=", entry("Text7", "").width(7).result()
                                       .label("AsM … mm² (10.9.1-1)"), "mm²  + AsN =",
                                   entry("Text8", "").width(7).result()
                                       .label("AsN … mm² (10.9.1-1)"), "mm²  + AsV =",
                                   entry("Text9", "").width(7).result()
                                       .label("AsV … mm² (10.9.1-1)"), "mm²  = As =",
                                   entry("Text10", "").width(7).result()
                                       .label("As … mm² (10.9.1-1)"), "mm² (10.9.1-1)"}),
                              row({"AsM=", entry("Text16", "").width(7).result()
                                       .label("AsM … mm² (10.9.1-2)"), "mm²  + AsN =",
                                   entry("Text17", "").width(7).result()
                                       .label("AsN … mm² (10.9.1-2)"), "mm²  = As =",
                                   entry("Text18", "").width(7).result()
                                       .label("As … mm² (10.9.1-2)"), "mm²   (10.9.1-2)"}),
                              row({"最少需要锚筋", entry("Text12", "").width(5).result()
                                       .label("最少需要锚筋 … 根"), "根,a≥",
                                   entry("Text13", "").width(5).result()
                                       .label("a≥ … mm"), "mm,b、b1、c、c1均≥",
                                   entry("Text14", "").width(5).result()
                                       .label("b、b1、c、c1均≥ … mm"), "mm,且b、b1≤",
                                   entry("Text15", "").width(5).result()
                                       .label("b、b1≤ … mm"), "mm"}),
                          }),
                }),
      }));
  return def;
}

}  // namespace

const FormDef& embeddedPartForm() { return buildForm(); }

static const FormRegistration kRegistration("Form24", embeddedPartForm);

}  // namespace qinglan::loads
