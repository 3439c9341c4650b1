#include "calculators/tools/detailing_tools.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/number_text.h"

namespace qinglan::tools {

namespace {

constexpr double kPi = 3.1415926;
const char* kWrongInput = "请正确输入";
const char* kTitle = "输入数据有误";
// Written into the ramp level box when the levels cannot be interpolated.
const char* kRampRefused = "笨蛋";

// The whole number of bars that fit: (width - 2 covers + spacing)/(spacing + bar). A
// spacing plus bar of zero or less leaves no count; a negative quotient means the covers
// are wider than the member.
std::optional<double> barQuotient(double b, double c, double spacing, double d) {
  const double pitch = spacing + d;
  if (!(pitch > 0)) return std::nullopt;
  const double q = (b - 2 * c + spacing) / pitch;
  if (!std::isfinite(q) || q < 0) return std::nullopt;
  return q;
}

}  // namespace

std::optional<BeamBarsResult> computeBeamBars(double b, double c, double d) {
  BeamBarsResult r;
  r.s1 = std::max(1.5 * d, 30.0);
  r.s2 = std::max(d, 25.0);
  const auto q1 = barQuotient(b, c, r.s1, d);
  const auto q2 = barQuotient(b, c, r.s2, d);
  if (!q1 || !q2 || !FitsSingle(*q2)) return std::nullopt;
  r.n1 = std::floor(*q1);
  r.n2 = std::floor(ToSingle(*q2));
  return r;
}

std::optional<float> computeColumnBars(double b, double c, double d) {
  const auto q = barQuotient(b, c, 50, d);
  if (!q || !FitsSingle(*q)) return std::nullopt;
  return std::floor(ToSingle(*q));
}

double GradeStrength(const std::string& grade, double otherwise) {
  if (grade == " I" || grade == "I") return 210;
  if (grade == "II") return 300;
  if (grade == "III") return 360;
  return otherwise;
}

HangerResult computeHanger(const HangerInput& in) {
  HangerResult r;
  // Plain bars up to 10 mm, deformed above, unless the list names the grade.
  r.fyv = GradeStrength(in.stirrupGrade, in.ds <= 10 ? 210 : 300);
  r.fy = GradeStrength(in.hangerGrade, 0);
  // Stirrups on both sides of the load; each hanger has two legs.
  r.Asv = 2 * in.m * in.ns * kPi * (in.ds * in.ds) / 4;
  r.Ash = 2 * in.nh * kPi * (in.dh * in.dh) / 4;
  r.F = (r.fyv * r.Asv + r.fy * r.Ash * std::sin(in.alpha * kPi / 180)) / 1000;
  return r;
}

std::optional<float> computeRampLevel(double H1, double H2, double L, double X) {
  if (!(H2 > H1 && L > 0 && X > 0)) return std::nullopt;
  const double Hx = H1 + (H2 - H1) * X / L;
  if (!std::isfinite(Hx) || !FitsSingle(Hx)) return std::nullopt;
  return ToSingle(Hx);
}

std::optional<float> interpolate(double X1, double Y1, double X2, double Y2, double XC) {
  if (X2 == X1) return std::nullopt;
  const double YC = Y1 + (Y2 - Y1) * (XC - X1) / (X2 - X1);
  if (!std::isfinite(YC) || !FitsSingle(YC)) return std::nullopt;
  return ToSingle(YC);
}

void runBeamBars(Form& f) {
  const auto r = computeBeamBars(f.number("Text17"), f.number("Text16"), f.number("Text15"));
  if (!r) {
    f.refuse(kWrongInput, kTitle, "", {"Text14", "Text13", "Text12"});
    return;
  }
  f.setText("Text14", FormatGeneral(r->n1));
  f.setText("Text13", FormatSingle(r->n2));
  f.setText("Text12", FormatGeneral(r->s1));
}

void runColumnBars(Form& f) {
  const auto n = computeColumnBars(f.number("Text21"), f.number("Text22"), f.number("Text23"));
  if (!n) {
    f.refuse(kWrongInput, kTitle, "", {"Text24"});
    return;
  }
  f.setText("Text24", FormatSingle(*n));
}

void runHanger(Form& f) {
  HangerInput in;
  in.ns = f.number("Text1");
  in.ds = f.number("Text2");
  in.m = f.number("Text27");
  in.nh = f.number("Text3");
  in.dh = f.number("Text4");
  in.alpha = f.number("Text20");
  in.stirrupGrade = f.text("Combo1");
  in.hangerGrade = f.text("Combo2");
  const HangerResult r = computeHanger(in);
  if (!std::isfinite(r.F)) {
    f.refuse(kWrongInput, kTitle, "", {"Text5"});
    return;
  }
  f.setText("Text5", FormatGeneral(r.F));
}

void runRampLevel(Form& f) {
  const auto Hx = computeRampLevel(f.number("Text6"), f.number("Text7"), f.number("Text8"), f.number("Text19"));
  if (!Hx) {
    f.message(kWrongInput, kTitle);
    f.setText("Text34", kRampRefused);
    return;
  }
  f.setText("Text34", FormatSingle(*Hx));
}

void runInterpolation(Form& f) {
  // Read as whole texts: an empty or unreadable field fails instead of reading as 0.
  const auto X1 = StrictNumber(f.text("Text9")), Y1 = StrictNumber(f.text("Text18"));
  const auto X2 = StrictNumber(f.text("Text10")), Y2 = StrictNumber(f.text("Text11"));
  const auto XC = StrictNumber(f.text("Text25"));
  std::optional<float> YC;
  if (X1 && Y1 && X2 && Y2 && XC) YC = interpolate(*X1, *Y1, *X2, *Y2, *XC);
  if (!YC) {
    f.refuse(kWrongInput, kTitle, "", {"Text26"});
    return;
  }
  f.setText("Text26", FormatSingle(*YC));
}

// --- sketches ----------------------------------------------------------------------

namespace {

const Color kConcrete{225, 225, 225};
const Color kBar{40, 40, 40};
const Color kDim{0, 0, 160};
const Color kForce{200, 0, 0};

}  // namespace

std::shared_ptr<const Drawing> beamBarsSketch() {
  // Beam section: the top layer at a wider clear spacing than the bottom one.
  auto d = std::make_shared<Drawing>(190, 170);
  const float x0 = 30, y0 = 12, w = 140, h = 118;
  d->fillRect(x0, y0, w, h, kConcrete).rect(x0, y0, w, h, kBlack, 1.5f);
  d->rect(x0 + 8, y0 + 8, w - 16, h - 16, kBar);  // stirrup
  const float r = 5;
  for (int i = 0; i < 4; ++i) d->ellipse(x0 + 16 + i * 36, y0 + 16, r, r, kBar, true);
  for (int i = 0; i < 5; ++i) d->ellipse(x0 + 16 + i * 27, y0 + h - 16, r, r, kBar, true);
  d->text(x0 + 36, y0 + 26, "n1", kBlack, 11).text(x0 + 36, y0 + h - 40, "n2", kBlack, 11);
  d->line(x0, y0 + h + 4, x0, y0 + h + 24, kDim).line(x0 + w, y0 + h + 4, x0 + w, y0 + h + 24, kDim);
  d->dimH(x0, x0 + w, y0 + h + 20, "b", kDim);
  d->dimV(y0, y0 + 11, x0 - 10, "c", kDim);
  d->line(x0 + 16 + 3 * 27, y0 + h - 16, x0 + w + 8, y0 + h + 2, kBlack).text(x0 + w + 4, y0 + h + 2, "d", kBlack, 11);
  return d;
}

std::shared_ptr<const Drawing> columnBarsSketch() {
  // Square column section with the bars along each side at 50 mm clear spacing.
  auto d = std::make_shared<Drawing>(170, 170);
  const float x0 = 30, y0 = 12, s = 120;
  d->fillRect(x0, y0, s, s, kConcrete).rect(x0, y0, s, s, kBlack, 1.5f);
  d->rect(x0 + 8, y0 + 8, s - 16, s - 16, kBar);
  const float r = 5;
  for (int i = 0; i < 5; ++i) {
    const float t = x0 + 16 + i * (s - 32) / 4;
    d->ellipse(t, y0 + 16, r, r, kBar, true).ellipse(t, y0 + s - 16, r, r, kBar, true);
    if (i > 0 && i < 4) {
      const float u = y0 + 16 + i * (s - 32) / 4;
      d->ellipse(x0 + 16, u, r, r, kBar, true).ellipse(x0 + s - 16, u, r, r, kBar, true);
    }
  }
  d->text(x0 + 34, y0 + 22, "≥50", kBlack, 10);
  d->line(x0, y0 + s + 4, x0, y0 + s + 24, kDim).line(x0 + s, y0 + s + 4, x0 + s, y0 + s + 24, kDim);
  d->dimH(x0, x0 + s, y0 + s + 20, "b", kDim);
  d->dimV(y0, y0 + 11, x0 - 10, "c", kDim);
  return d;
}

std::shared_ptr<const Drawing> hangerSketch() {
  // Elevation of the main beam where a secondary beam brings the load F: extra stirrups
  // on both sides of it and a hanger bar bent up at α under it.
  auto d = std::make_shared<Drawing>(300, 150);
  const float top = 40, bottom = 130, left = 10, right = 290, mid = 150, half = 22;
  d->fillRect(left, top, right - left, bottom - top, kConcrete).rect(left, top, right - left, bottom - top, kBlack, 1.5f);
  // secondary beam section on the main beam
  d->fillRect(mid - half, top, 2 * half, 50, {200, 200, 200}).rect(mid - half, top, 2 * half, 50, kBlack);
  d->arrow(mid, 4, mid, top - 2, kForce).text(mid + 6, 4, "F", kForce);
  // extra stirrups on each side
  for (int i = 1; i <= 3; ++i) {
    const float dx = half + 10.0f * static_cast<float>(i);
    d->line(mid - dx, top + 6, mid - dx, bottom - 6, kBar).line(mid + dx, top + 6, mid + dx, bottom - 6, kBar);
  }
  d->text(mid + half + 34, bottom - 24, "密箍", kBlack, 11);
  // hanger: bottom leg under the secondary beam, bent up at α to the top
  const float rise = bottom - 10 - (top + 8);
  const float run = rise;  // 45° as drawn
  d->polygon({mid - half - 8 - run, top + 8, mid - half - 8, bottom - 10, mid + half + 8, bottom - 10,
              mid + half + 8 + run, top + 8},
             kForce, false, 1.5f);
  d->text(mid - half - 8 - run - 4, top + 12, "吊筋", kForce, 11);
  d->text(mid - half - 24, bottom - 26, "α", kBlack, 11);
  return d;
}

std::shared_ptr<const Drawing> rampSketch() {
  // Ramp from level H1 to level H2 over the horizontal distance L; the beam at the
  // horizontal distance X from the low end has the level Hx.
  auto d = std::make_shared<Drawing>(220, 130);
  const float x1 = 20, x2 = 200, y1 = 92, y2 = 30, xb = 65;
  const float yb = y1 + (y2 - y1) * (xb - x1) / (x2 - x1);
  d->polygon({x1, y1, x2, y2, x2, y2 + 10, x1, y1 + 10}, kBlack, false, 1.5f);
  d->fillRect(xb - 6, yb, 12, 22, {190, 190, 190}).rect(xb - 6, yb, 12, 22, kBlack);
  d->text(x1, y1 - 16, "H1", kDim, 11).text(x2 - 18, y2 - 16, "H2", kDim, 11).text(xb - 8, yb - 18, "Hx", kForce, 11);
  d->line(x1, y1 + 12, x1, y1 + 34, kDim).line(x2, y2 + 12, x2, y1 + 34, kDim).line(xb, yb + 24, xb, y1 + 22, kDim);
  d->dimH(x1, x2, y1 + 30, "L", kDim);
  d->dimH(x1, xb, y1 + 18, "X", kDim);
  return d;
}

namespace {

using FC = FilterClass;

Node field(const char* name, const char* text, int chars = 6) { return entry(name, text, FC::Decimal).width(chars); }
Node resultField(const char* name, int chars = 6) { return entry(name, "", FC::Decimal).width(chars).result(); }

const FormDef& buildForm() {
  static const FormDef def(
      "Form9", "其它",
      column({
          row({
              frame("Frame1", "纵钢筋排布",
                    {row({picture("Picture1", beamBarsSketch()).size(152, 136),
                          column({
                              row({"b=", field("Text17", "600").label("梁宽b= … mm"), "mm；"}),
                              row({"c=", field("Text16", "25", 4).label("保护层c= … mm"), "mm；d=", field("Text15", "28", 4).label("钢筋直径d= … mm"), "mm"}),
                              button("Command3", "计        算", runBeamBars),
                              row({"梁面筋可排根数n1=", resultField("Text14", 5)}),
                              row({"梁底筋可排根数n2=", resultField("Text13", 5)}),
                              resultField("Text12").hidden().label("梁面筋净距"),
                          })})}),
              frame("Frame2", "柱纵钢筋布置",
                    {row({picture("Picture2", columnBarsSketch()).size(136, 136),
                          column({
                              row({"柱宽度b=", field("Text21", "600"), "mm"}),
                              row({"保护层c=", field("Text22", "30"), "mm"}),
                              row({"钢筋直径d=", field("Text23", "25"), "mm"}),
                              button("Command4", "计    算", runColumnBars),
                              row({"钢筋每边可排", resultField("Text24", 5), "根"}),
                          })})}),
              stretch(),
          }),
          row({
              frame("Frame3", "附加横向钢筋计算",
                    {row({picture("Picture3", hangerSketch()).size(240, 120),
                          column({
                              row({"密箍为每边", field("Text1", "3", 3).label("密箍每边根数"), "φ", field("Text2", "8", 3).label("密箍直径φ … mm"), "(",
                                   field("Text27", "2", 3).label("密箍肢数"), ") ,钢筋等级",
                                   combo("Combo1", {" I", "II", "III"}, "I", false).label("密箍钢筋等级"), "级"}),
                              row({"吊筋为", field("Text3", "2", 3).label("吊筋根数"), "φ", field("Text4", "14", 3).label("吊筋直径φ … mm"), ",    钢筋等级",
                                   combo("Combo2", {" I", "II", "III"}, "II", false).label("吊筋钢筋等级"), "级"}),
                              row({"α=", field("Text20", "45", 4).label("吊筋与梁轴线夹角α= … °"), button("Command1", "计算", runHanger),
                                   "集中荷载承载力F=", resultField("Text5", 15), "kN"}),
                          })})}),
              stretch(),
          }),
          row({
              frame("Frame4", "坡道梁标高",
                    {row({picture("Picture4", rampSketch()).size(198, 117),
                          frame("Frame5", "输入数据",
                                {
                                    row({"底标高H1=", field("Text6", "20.000", 7)}),
                                    row({"顶标高H2=", field("Text7", "20.500", 7)}),
                                    row({"水平总距离L=", field("Text8", "10.000", 7)}),
                                    row({"梁水平距离X=", field("Text19", "2.500", 7)}),
                                }),
                          frame("Frame6", "输出数据",
                                {
                                    button("Command6", "标高计算", runRampLevel),
                                    row({"梁标高Hx=", resultField("Text34", 8)}),
                                })})}),
              frame("Frame7", "内插法计算",
                    {
                        row({"X1=", field("Text9", "100", 7).label("X1="), ";Y1=", field("Text18", "50", 7)}),
                        row({"X2=", field("Text10", "200", 7).label("X2="), ";Y2=", field("Text11", "80", 7)}),
                        row({"XC=", field("Text25", "150", 7).label("XC="), ";YC=", resultField("Text26", 7)}),
                        button("Command2", "计算", runInterpolation),
                    }),
              stretch(),
          }),
          stretch(),
      }));
  return def;
}

}  // namespace

const FormDef& detailingToolsForm() { return buildForm(); }

static const FormRegistration kRegistration("Form9", detailingToolsForm);

}  // namespace qinglan::tools
