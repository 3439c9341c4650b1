#include "calculators/steel/section_properties.h"

#include <cmath>
#include <initializer_list>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"

namespace qinglan::steel {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4

constexpr double kDensity = 0.00785;  // kg per mm2 of section per metre of length
constexpr double kE = 206000;         // N/mm2
constexpr double kPi = 3.1415926;
constexpr double kHalfRingFactor = 0.21220659440904802;  // 2/(3 pi), pi = 3.1415926
constexpr double kGammaX = 1.05;      // plastic adaptation factor, H and hollow sections
constexpr double kGammaXTube = 1.15;  // circular tube

const char* kInputTitle = "输入有误！";
const char* kNotComputed = "先计算以上构件特性后才能读数。";
const char* kOutOfRange = "计算结果超出数值范围，请检查输入数据。";

// Verdict colours of the ratio boxes: within the limit, beyond it.
constexpr Color kGreen{0, 255, 0}, kRed{255, 0, 0};

double SqrtK(SteelGrade g) {
  switch (g) {
    case SteelGrade::Q235: return 1;
    case SteelGrade::Q345: return std::sqrt(235.0 / 345);
    case SteelGrade::Q390: return std::sqrt(235.0 / 390);
    case SteelGrade::Q420: return std::sqrt(235.0 / 420);
    case SteelGrade::Unknown: break;
  }
  return 0;
}

// One grade of the strength table: f and fv in four thickness bands.
struct StrengthRow {
  double bound2, bound3;  // upper bounds of the second and third bands (the first ends at 16)
  DesignStrength band[4];
};

const StrengthRow* StrengthRowOf(SteelGrade g) {
  static const StrengthRow kQ235{40, 60, {{215, 125}, {205, 120}, {200, 115}, {190, 110}}};
  static const StrengthRow kQ345{35, 50, {{310, 180}, {295, 170}, {265, 155}, {250, 145}}};
  static const StrengthRow kQ390{35, 50, {{350, 205}, {335, 190}, {315, 180}, {295, 170}}};
  static const StrengthRow kQ420{35, 50, {{380, 220}, {360, 210}, {340, 195}, {325, 185}}};
  switch (g) {
    case SteelGrade::Q235: return &kQ235;
    case SteelGrade::Q345: return &kQ345;
    case SteelGrade::Q390: return &kQ390;
    case SteelGrade::Q420: return &kQ420;
    case SteelGrade::Unknown: break;
  }
  return nullptr;
}


// A ratio box coloured by its verdict.
void ShowRatio(Form& f, const char* box, double ratio, bool ok) {
  f.setText(box, G(ratio));
  f.setBg(box, ok ? kGreen : kRed);
  f.setFg(box, ok ? kBlack : kWhite);
}

// Blanks the result boxes of a refused frame and gives the ratio boxes back their colours.
void BlankResults(Form& f, std::initializer_list<const char*> boxes, std::initializer_list<const char*> ratios) {
  for (const char* b : boxes) f.setText(b, "");
  for (const char* r : ratios) {
    const ControlDef& c = f.def().control(r);
    f.setBg(r, c.bg);
    f.setFg(r, c.fg);
  }
}

}  // namespace

SteelGrade SteelGradeOf(const std::string& text) {
  if (text == "Q235") return SteelGrade::Q235;
  if (text == "Q345") return SteelGrade::Q345;
  if (text == "Q390") return SteelGrade::Q390;
  if (text == "Q420") return SteelGrade::Q420;
  return SteelGrade::Unknown;
}

double WidthThicknessLimit(Plate plate, SteelGrade grade, bool highRise) {
  double base = 0;
  switch (plate) {
    case Plate::HFlange: base = highRise ? 9 : 13; break;
    case Plate::HWeb: base = highRise ? 72 : 80; break;
    case Plate::BoxWall: base = highRise ? 30 : 40; break;
  }
  return base * SqrtK(grade);
}

DesignStrength SteelStrength(SteelGrade grade, double t) {
  const StrengthRow* row = StrengthRowOf(grade);
  if (!row) return {};
  if (t <= 16) return row->band[0];
  if (t <= row->bound2) return row->band[1];
  if (t <= row->bound3) return row->band[2];
  return row->band[3];
}

// --- H-section ---------------------------------------------------------------------------

SectionRefusal checkHSection(const HSectionInput& in) {
  if (!(in.b > 0 && in.h > 0 && in.d1 > 0 && in.d2 > 0))
    return {"截面尺寸b、h、d1、d2必须大于0，请重新输入。", kInputTitle};
  if (2 * in.d2 > in.h || in.d1 > in.b)
    return {"板厚超出截面尺寸（应2×d2≤h，d1≤b），请重新输入。", kInputTitle};
  return {};
}

HSectionResult computeHSection(const HSectionInput& in) {
  HSectionResult r;
  const double b = in.b, h = in.h, d1 = in.d1, d2 = in.d2;
  const double hw = h - 2 * d2;  // clear height of the web
  r.A = hw * d1 + 2 * d2 * b;
  r.G = ToSingle(kDensity * r.A);
  r.Ix = (d1 * std::pow(hw, 3) / 12 + 2 * (std::pow(h / 2 - d2 / 2, 2) * d2 * b + b * std::pow(d2, 3) / 12)) / 10000;
  r.Iy = (hw * std::pow(d1, 3) / 12 + 2 * d2 * std::pow(b, 3) / 12) / 10000;
  r.Wx = 20 * r.Ix / h;
  r.Wy = 20 * r.Iy / b;
  r.Sx = (h / 2 - d2 / 2) * d2 * b + d1 * std::pow(h / 2 - d2, 2) / 2;
  r.Sy = d2 * b * b / 4 + d1 * d1 * hw / 8;
  r.flangeRatio = (b - d1) / (2 * d2);
  r.flangeLimit = WidthThicknessLimit(Plate::HFlange, in.grade, in.highRise);
  r.webRatio = hw / d1;
  r.webLimit = WidthThicknessLimit(Plate::HWeb, in.grade, in.highRise);
  r.flangeOk = r.flangeRatio <= r.flangeLimit;
  r.webOk = r.webRatio <= r.webLimit;
  // GB 50017: the strength at the point checked, by the thickness of that plate: the
  // extreme fibre in bending lies in the flange, the shear is carried by the web.
  r.flange = SteelStrength(in.grade, d2);
  r.web = SteelStrength(in.grade, d1);
  r.M = kGammaX * r.Wx * r.flange.f / 1000;
  r.V = Quotient(10 * r.web.fv * d1 * r.Ix, r.Sx);
  return r;
}

// --- hollow section ----------------------------------------------------------------------

SectionRefusal checkBoxSection(const BoxSectionInput& in) {
  if (!(in.b > 0 && in.h > 0 && in.d1 > 0 && in.d2 > 0))
    return {"截面尺寸b、h、d1、d2必须大于0，请重新输入。", kInputTitle};
  if (2 * in.d1 > in.b || 2 * in.d2 > in.h)
    return {"壁厚超出截面尺寸（应2×d1≤b，2×d2≤h），请重新输入。", kInputTitle};
  return {};
}

BoxSectionResult computeBoxSection(const BoxSectionInput& in) {
  BoxSectionResult r;
  const double b = in.b, h = in.h, d1 = in.d1, d2 = in.d2;
  r.A = h * b - (h - 2 * d2) * (b - 2 * d1);
  r.G = ToSingle(kDensity * r.A);
  r.Ix = (b * std::pow(h, 3) / 12 - (b - 2 * d1) * std::pow(h - 2 * d2, 3) / 12) / 10000;
  r.Iy = (h * std::pow(b, 3) / 12 - (h - 2 * d2) * std::pow(b - 2 * d1, 3) / 12) / 10000;
  r.Wx = 20 * r.Ix / h;
  r.Wy = 20 * r.Iy / b;
  r.Sx = d1 * h * h / 4 + (h / 2 - d2 / 2) * d2 * (b - 2 * d1);
  r.Sy = d2 * b * b / 4 + (b / 2 - d1 / 2) * d1 * (h - 2 * d2);
  r.wallRatio = (b - 2 * d1) / d2;
  r.wallLimit = WidthThicknessLimit(Plate::BoxWall, in.grade, in.highRise);
  r.wallOk = r.wallRatio <= r.wallLimit;
  return r;
}

// --- tube ------------------------------------------------------------------------------------

SectionRefusal checkTube(const TubeInput& in) {
  if (!(in.D > 0 && in.t > 0)) return {"钢管外径D和壁厚d必须大于0，请重新输入。", kInputTitle};
  if (2 * in.t > in.D) return {"壁厚超出钢管半径（应2×d≤D），请重新输入。", kInputTitle};
  return {};
}

TubeResult computeTube(const TubeInput& in) {
  TubeResult r;
  const double D = in.D;
  r.d = D - 2 * in.t;
  r.A = kPi * (D * D - r.d * r.d) / 4;
  r.G = ToSingle(kDensity * r.A);
  r.I = 0.0491 * (std::pow(D, 4) - std::pow(r.d, 4)) / 10000;
  r.W = 20 * r.I / D;
  r.ybar = Quotient(kHalfRingFactor * (std::pow(D, 3) - std::pow(r.d, 3)), D * D - r.d * r.d);
  r.S = r.ybar * r.A / 2;
  return r;
}

// --- beam --------------------------------------------------------------------------------------

SectionRefusal checkBeam(const BeamInput& in) {
  if (in.I == 0 || in.gammaW == 0) return {kNotComputed, kInputTitle};
  if (in.support == BeamSupport::Unknown || in.load == BeamLoad::Unknown)
    return {"请在列表中选择支座形式和荷载类型。", kInputTitle};
  if (!(in.L > 0)) return {"计算跨度必须大于0，请重新输入。", kInputTitle};
  if (in.load == BeamLoad::Point && !(in.a >= 0 && in.a <= in.L))
    return {"受力点到左支座距离a应在0与计算跨度之间，请重新输入。", kInputTitle};
  return {};
}

BeamResult computeBeam(const BeamInput& in) {
  BeamResult r;
  const double L = in.L, EI = kE * in.I * 10000;
  if (in.load == BeamLoad::Point) {
    // The longer segment is a, the shorter b.
    if (in.a >= L / 2) {
      r.a = in.a;
      r.b = L - in.a;
    } else {
      r.a = L - in.a;
      r.b = in.a;
    }
  }
  const double a = r.a, b = r.b, P = in.P, q = in.q;
  if (in.support == BeamSupport::Simple && in.load == BeamLoad::Uniform) {
    r.f = 5 * q * std::pow(L, 4) / (384 * EI);
    r.M = q * L * L / 8;
  } else if (in.support == BeamSupport::Simple && in.load == BeamLoad::Point) {
    r.f = 1000 * P * b * std::sqrt(std::pow(a * a + 2 * a * b, 3) / 3) / (9 * EI * L);
    r.M = 1000 * P * a * b / L;
  } else if (in.support == BeamSupport::Fixed && in.load == BeamLoad::Uniform) {
    r.f = q * std::pow(L, 4) / (384 * EI);
    r.M = q * L * L / 12;
  } else if (in.support == BeamSupport::Fixed && in.load == BeamLoad::Point) {
    // Maximum deflection in the longer segment; the governing moment is the end moment
    // at the support nearer the load, P a^2 b / L^2 (a >= b), which exceeds the moment
    // under the load 2 P a^2 b^2 / L^3.
    r.f = Quotient(2000 * P * std::pow(a, 3) * b * b, 3 * EI * std::pow(3 * a + b, 2));
    r.M = 1000 * P * a * a * b / (L * L);
  }
  r.sigma = in.gamma * r.M / (1000 * in.gammaW);
  return r;
}

// --- the window ------------------------------------------------------------------------------

HSectionInput readHSection(const Form& f) {
  HSectionInput in;
  in.b = f.number("Text18");
  in.h = f.number("Text17");
  in.d1 = f.number("Text16");
  in.d2 = f.number("Text15");
  in.highRise = f.checked("Option1");
  in.grade = SteelGradeOf(f.text("Combo1"));
  return in;
}

BoxSectionInput readBoxSection(const Form& f) {
  BoxSectionInput in;
  in.b = f.number("Text1");
  in.h = f.number("Text2");
  in.d1 = f.number("Text3");
  in.d2 = f.number("Text4");
  in.highRise = f.checked("Option3");
  in.grade = SteelGradeOf(f.text("Combo2"));
  return in;
}

TubeInput readTube(const Form& f) {
  TubeInput in;
  in.D = f.number("Text35");
  in.t = f.number("Text36");
  return in;
}

BeamInput readBeam(const Form& f) {
  BeamInput in;
  const std::string& support = f.text("Combo4");
  in.support = support == "两端简支" ? BeamSupport::Simple : support == "两端固定" ? BeamSupport::Fixed : BeamSupport::Unknown;
  const std::string& load = f.text("Combo3");
  in.load = load == "集中荷载" ? BeamLoad::Point : load == "均布荷载" ? BeamLoad::Uniform : BeamLoad::Unknown;
  in.L = f.number("Text46");
  in.P = f.number("Text44");
  in.a = f.number("Text43");
  in.q = f.number("Text42");
  in.gamma = f.number("Text48");
  // The properties as the chosen frame shows them.
  const std::string& section = f.text("Combo5");
  if (section == "H钢") {
    in.I = f.number("Text13");
    in.gammaW = kGammaX * f.number("Text11");
  } else if (section == "方通") {
    in.I = f.number("Text6");
    in.gammaW = kGammaX * f.number("Text8");
  } else if (section == "钢管") {
    in.I = f.number("Text38");
    in.gammaW = kGammaXTube * f.number("Text39");
  }
  return in;
}

void runHSection(Form& f) {
  const HSectionInput in = readHSection(f);
  SectionRefusal bad = checkHSection(in);
  HSectionResult r;
  if (!bad) {
    r = computeHSection(in);
    if (!FitsSingle(kDensity * r.A) ||
        !AllFinite({r.Ix, r.Iy, r.Wx, r.Wy, r.Sx / 1000, r.Sy / 1000, r.flangeRatio, r.webRatio, r.M, r.V}))
      bad = {kOutOfRange, kInputTitle};
  }
  if (bad) {
    f.message(bad.text, bad.title);
    BlankResults(f, {"Text14", "Text13", "Text12", "Text11", "Text10", "Text19", "Text20", "Text23", "Text24",
                     "Text25", "Text26", "Text32", "Text33"},
                 {"Text23", "Text25"});
    return;
  }
  f.setText("Text14", S(r.G));
  f.setText("Text13", G(r.Ix));
  f.setText("Text12", G(r.Iy));
  f.setText("Text11", G(r.Wx));
  f.setText("Text10", G(r.Wy));
  f.setText("Text19", G(r.Sx / 1000));
  f.setText("Text20", G(r.Sy / 1000));
  ShowRatio(f, "Text23", r.flangeRatio, r.flangeOk);
  f.setText("Text24", G(r.flangeLimit));
  ShowRatio(f, "Text25", r.webRatio, r.webOk);
  f.setText("Text26", G(r.webLimit));
  f.setText("Text32", G(r.M));
  f.setText("Text33", G(r.V));
}

void runBoxSection(Form& f) {
  const BoxSectionInput in = readBoxSection(f);
  SectionRefusal bad = checkBoxSection(in);
  BoxSectionResult r;
  if (!bad) {
    r = computeBoxSection(in);
    if (!FitsSingle(kDensity * r.A) || !AllFinite({r.Ix, r.Iy, r.Wx, r.Wy, r.Sx / 1000, r.Sy / 1000, r.wallRatio}))
      bad = {kOutOfRange, kInputTitle};
  }
  if (bad) {
    f.message(bad.text, bad.title);
    BlankResults(f, {"Text5", "Text6", "Text7", "Text8", "Text9", "Text21", "Text22", "Text27", "Text28"},
                 {"Text27"});
    return;
  }
  f.setText("Text5", S(r.G));
  f.setText("Text6", G(r.Ix));
  f.setText("Text7", G(r.Iy));
  f.setText("Text8", G(r.Wx));
  f.setText("Text9", G(r.Wy));
  f.setText("Text21", G(r.Sx / 1000));
  f.setText("Text22", G(r.Sy / 1000));
  ShowRatio(f, "Text27", r.wallRatio, r.wallOk);
  f.setText("Text28", G(r.wallLimit));
}

void runTube(Form& f) {
  const TubeInput in = readTube(f);
  SectionRefusal bad = checkTube(in);
  TubeResult r;
  if (!bad) {
    r = computeTube(in);
    if (!FitsSingle(kDensity * r.A) || !AllFinite({r.I, r.W, r.S / 1000})) bad = {kOutOfRange, kInputTitle};
  }
  if (bad) {
    f.message(bad.text, bad.title);
    BlankResults(f, {"Text37", "Text38", "Text39", "Text40"}, {});
    return;
  }
  f.setText("Text37", S(r.G));
  f.setText("Text38", G(r.I));
  f.setText("Text39", G(r.W));
  f.setText("Text40", G(r.S / 1000));
}

void runBeam(Form& f) {
  const BeamInput in = readBeam(f);
  SectionRefusal bad = checkBeam(in);
  if (bad.text == kNotComputed) {
    // No section read: every result box shows zero.
    f.message(bad.text, bad.title);
    f.setText("Text41", F2(0));
    f.setText("Text45", F0(0));
    f.setText("Text47", "0");
    return;
  }
  BeamResult r;
  if (!bad) {
    r = computeBeam(in);
    if (!AllFinite({r.f, r.M, r.sigma, std::floor(r.sigma)}) || (r.f != 0 && !std::isfinite(in.L / r.f)))
      bad = {kOutOfRange, kInputTitle};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "", {"Text41", "Text45", "Text47"});
    return;
  }
  f.setText("Text41", F2(r.f));
  // No deflection (no load, or a point load over a support): L/f is unbounded.
  f.setText("Text45", r.f != 0 ? F0(in.L / r.f) : "∞");
  f.setText("Text47", G(std::floor(r.sigma)));
}

void chooseBeamLoad(Form& f) {
  const std::string& load = f.text("Combo3");
  if (load != "均布荷载" && load != "集中荷载") return;
  const bool uniform = load == "均布荷载";
  for (const char* c : {"Label42", "Text42", "Label42b"}) f.setVisible(c, uniform);
  for (const char* c : {"Label44", "Text44", "Label44b", "Label43", "Text43", "Label43b"}) f.setVisible(c, !uniform);
}

// --- sketches ------------------------------------------------------------------------------------

namespace {
const Color kSteel{170, 185, 205}, kDim{0, 0, 160};
}  // namespace

// The sketches are shown about 100 pixels wide and may shrink where the window is small:
// their lettering is large for their size, so that it stays readable (9 pixels) down to
// 60 % of the drawn size.
constexpr int kLetterPx = 15;

std::shared_ptr<const Drawing> hSectionSketch() {
  auto d = std::make_shared<Drawing>(110, 130);
  const float x0 = 30, y0 = 8, b = 70, h = 100, tf = 8, tw = 6;
  const float xm = x0 + b / 2;
  const std::vector<float> outline = {x0, y0, x0 + b, y0, x0 + b, y0 + tf, xm + tw / 2, y0 + tf, xm + tw / 2, y0 + h - tf,
                                      x0 + b, y0 + h - tf, x0 + b, y0 + h, x0, y0 + h, x0, y0 + h - tf, xm - tw / 2,
                                      y0 + h - tf, xm - tw / 2, y0 + tf, x0, y0 + tf};
  d->polygon(outline, kSteel, true).polygon(outline, kBlack, false, 1.5f);
  d->dimH(x0, x0 + b, y0 + h + 14, "b", kDim, kLetterPx).dimV(y0, y0 + h, 16, "h", kDim, kLetterPx);
  d->text(xm + 6, y0 + h / 2 - 20, "d1", kDim, kLetterPx).arrow(xm + 12, y0 + h / 2 - 2, xm + tw / 2 + 1, y0 + h / 2, kDim);
  d->text(x0 + b - 19, y0 + tf + 3, "d2", kDim, kLetterPx);
  return d;
}

std::shared_ptr<const Drawing> boxSectionSketch() {
  auto d = std::make_shared<Drawing>(110, 130);
  const float x0 = 30, y0 = 8, b = 70, h = 100, t = 7;
  d->fillRect(x0, y0, b, h, kSteel).fillRect(x0 + t, y0 + t, b - 2 * t, h - 2 * t, kWhite);
  d->rect(x0, y0, b, h, kBlack, 1.5f).rect(x0 + t, y0 + t, b - 2 * t, h - 2 * t, kBlack, 1.5f);
  d->dimH(x0, x0 + b, y0 + h + 14, "b", kDim, kLetterPx).dimV(y0, y0 + h, 16, "h", kDim, kLetterPx);
  d->text(x0 + b - t - 20, y0 + h / 2 - 7, "d1", kDim, kLetterPx).text(x0 + b / 2 - 9, y0 + t + 2, "d2", kDim, kLetterPx);
  return d;
}

std::shared_ptr<const Drawing> tubeSketch() {
  auto d = std::make_shared<Drawing>(110, 130);
  const float cx = 55, cy = 54, R = 46, r = 40;
  d->ellipse(cx, cy, R, R, kSteel, true).ellipse(cx, cy, r, r, kWhite, true);
  d->ellipse(cx, cy, R, R, kBlack).ellipse(cx, cy, r, r, kBlack);
  d->dimH(cx - R, cx + R, cy + R + 14, "D", kDim, kLetterPx);
  d->text(cx - 4, cy - r + 3, "d", kDim, kLetterPx);
  return d;
}

namespace {

using FC = FilterClass;

Node dimensionRow(const char* label, const char* name, const char* text) {
  return row({label, entry(name, text, FC::Decimal).width(6), "mm"});
}

Node resultRow(const char* label, const char* name, const char* unit, const char* describe) {
  return row({label, entry(name, "").width(16).result().label(describe), unit});
}

Node ratioRow(const char* label, const char* ratio, const char* limit, const char* describe) {
  return row({label, entry(ratio, "").width(16).result().label(std::string(describe)),
              "限值为", entry(limit, "").width(16).result().label(std::string(describe) + "限值")});
}

const std::vector<std::string> kGrades = {"Q235", "Q345", "Q390", "Q420"};

Node sketchBox(const char* name, std::shared_ptr<const Drawing> d) {
  return picture(name, std::move(d)).size(100, 118);
}

Node gradeRows(const char* yes, const char* no, const char* list) {
  return column({row({"是否高层", option(yes, "是", true), option(no, "否"), stretch()}),
                 row({"种类：", combo(list, kGrades, "Q235", false).label("种类"), stretch()})});
}

Node hFrame() {
  return frame("Frame3", "H钢",
               {row({
                   column({
                       row({sketchBox("Picture1", hSectionSketch()),
                            column({dimensionRow("b=", "Text18", "150"), dimensionRow("h=", "Text17", "300"),
                                    dimensionRow("d1=", "Text16", "8"), dimensionRow("d2=", "Text15", "10")})}),
                       gradeRows("Option1", "Option2", "Combo1"),
                       row({"计算跨度Lo=", entry("Text29", "5000", FC::Decimal).width(8), "mm"}),
                       button("Command2", "计算", runHSection),
                       stretch(),
                   }),
                   frame("Frame4", "结果输出",
                         {
                             resultRow("G=", "Text14", "kg", "G … kg/m"),
                             row({resultRow("Ix=", "Text13", "cm⁴", "Ix … cm⁴"),
                                  resultRow("Iy=", "Text12", "cm⁴", "Iy … cm⁴")}),
                             row({resultRow("Wx=", "Text11", "cm³", "Wx … cm³"),
                                  resultRow("Wy=", "Text10", "cm³", "Wy … cm³")}),
                             row({resultRow("Sx=", "Text19", "cm³", "Sx … cm³"),
                                  resultRow("Sy=", "Text20", "cm³", "Sy … cm³")}),
                             ratioRow("宽厚比=", "Text23", "Text24", "翼缘宽厚比"),
                             ratioRow("高厚比=", "Text25", "Text26", "腹板高厚比"),
                             row({label("Label30", "长细比=").hidden(), entry("Text30", "").width(8).hidden(),
                                  label("Label31", "限值为").hidden(), entry("Text31", "").width(8).hidden()}),
                             row({"极限弯矩[M]=", entry("Text32", "").width(16).result().label("[M] … kN.m"),
                                  "kN.m  "}),
                             row({"极限剪力[V]=", entry("Text33", "").width(16).result().label("[V] … kN"), "kN"}),
                             row({label("Label34", "简支梁极限跨度[L]=").hidden(),
                                  entry("Text34", "").width(8).hidden(), label("Label35", "m  按L/400").hidden()}),
                         }),
               })});
}

Node boxFrame() {
  return frame("Frame2", "方通",
               {
                   row({
                       column({
                           row({sketchBox("Picture2", boxSectionSketch()),
                                column({dimensionRow("b=", "Text1", "160"), dimensionRow("h=", "Text2", "160"),
                                        dimensionRow("d1=", "Text3", "8"), dimensionRow("d2=", "Text4", "8")})}),
                           gradeRows("Option3", "Option4", "Combo2"),
                           button("Command1", "计算", runBoxSection),
                           stretch(),
                       }),
                       column({
                           resultRow("G=", "Text5", "kg", "G … kg/m"),
                           resultRow("Ix=", "Text6", "cm⁴", "Ix … cm⁴"),
                           resultRow("Iy=", "Text7", "cm⁴", "Iy … cm⁴"),
                           resultRow("Wx=", "Text8", "cm³", "Wx … cm³"),
                           resultRow("Wy=", "Text9", "cm³", "Wy … cm³"),
                           resultRow("Sx=", "Text21", "cm³", "Sx … cm³"),
                           resultRow("Sy=", "Text22", "cm³", "Sy … cm³"),
                           stretch(),
                       }),
                   }),
                   ratioRow("宽厚比=", "Text27", "Text28", "壁板宽厚比"),
               });
}

Node tubeFrame() {
  return frame("Frame5", "钢管",
               {
                   row({sketchBox("Picture3", tubeSketch()),
                        column({row({"D=", entry("Text35", "180", FC::Decimal).width(6), "mm"}),
                                row({"d=", entry("Text36", "4", FC::Decimal).width(6).label("d (壁厚) … mm"), "mm"}),
                                button("Command3", "计算", runTube), stretch()})}),
                   resultRow("G=", "Text37", "kg", "G … kg/m"),
                   resultRow("I=", "Text38", "cm⁴", "I … cm⁴"),
                   resultRow("W=", "Text39", "cm³", "W … cm³"),
                   resultRow("S=", "Text40", "cm³", "S … cm³"),
                   stretch(),
               });
}

Node beamFrame() {
  return frame("Frame7", "强度及挠度计算",
               {
                   row({"读取上面三种类型的截面特性",
                        combo("Combo5", {"H钢", "方通", "钢管"}, "H钢", false).label("读取上面三种类型的截面特性"),
                        stretch()}),
                   row({"计算跨度", entry("Text46", "6000").width(8), "mm",
                        combo("Combo4", {"两端简支", "两端固定"}, "两端简支", false).label("支座"), stretch()}),
                   row({"荷载分项系数=", entry("Text48", "1.2").width(6),
                        combo("Combo3", {"集中荷载", "均布荷载"}, "均布荷载", false, chooseBeamLoad).label("荷载"),
                        stretch()}),
                   row({label("Label42", "q="), entry("Text42", "10").width(8).label("q … kN/m"),
                        label("Label42b", "kN/m"), label("Label44", "P=").hidden(),
                        entry("Text44", "100").width(8).hidden().label("P … kN"), label("Label44b", "kN,").hidden(),
                        stretch()}),
                   row({label("Label43", "受力点到左支座距离a=").hidden(),
                        entry("Text43", "4000").width(8).hidden().label("受力点到左支座距离a … mm"),
                        label("Label43b", "m").hidden(), stretch()}),
                   row({button("Command4", "计算", runBeam), "挠度值=",
                        entry("Text41", "").width(9).result().label("挠度值 … mm"), "mm= 1/",
                        entry("Text45", "").width(8).result().label("挠度 1/ …"), stretch()}),
                   row({"强度应力=", entry("Text47", "").width(9).result().label("强度应力 … N/mm²"), "N/mm²",
                        stretch()}),
               });
}

const FormDef& buildForm() {
  static const FormDef def("Form22", "截面特性",
                           column({
                               frame("Frame1", "焊接加工钢结构",
                                     {row({hFrame(), tubeFrame(), stretch()}),
                                      row({boxFrame(), beamFrame(), stretch()})}),
                               stretch(),
                           }));
  return def;
}

}  // namespace

const FormDef& sectionPropertiesForm() { return buildForm(); }

static const FormRegistration kRegistration("Form22", sectionPropertiesForm);

}  // namespace qinglan::steel
