#include "calculators/members/wall_stability.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/concrete.h"

namespace qinglan::members {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

constexpr int kLowestGrade = 20, kHighestGrade = 80;

const char* kRefusedTitle = "你存心出错吗？！";
const char* kWrongGrade = "请正确输入混凝土强度等级！";
const char* kWrongLimb = "请正确选择支承条件！";
const char* kWrongSize = "请正确输入墙肢尺寸！";
const char* kOutOfRange = "输入数值超出计算范围！";
const char* kSheet = "RichTextBox1";
const char* kVerdict = "Text7";
const char* kVerdictIdle = " 验 算 结 果";

constexpr Color kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Color kDarkRed{211, 0, 0}, kLightYellow{255, 255, 128};

const char* const kLimbNames[] = {"单片独立墙肢", "T形,工字剪力墙的翼缘墙肢", "T形剪力墙的腹板墙肢",
                                  "工字形剪力墙的腹板墙肢"};

// The verdict box as the window opens: no verdict.
void ResetVerdict(Form& f) {
  f.setText(kVerdict, kVerdictIdle);
  f.setFg(kVerdict, kBlack);
  f.setBg(kVerdict, kGreen);
}

}  // namespace

bool FindWallLimb(const std::string& text, WallLimb* limb) {
  for (int i = 0; i < 4; ++i)
    if (text == kLimbNames[i]) {
      if (limb) *limb = static_cast<WallLimb>(i);
      return true;
    }
  return false;
}

WallStabilityResult computeWallStability(const WallStabilityInput& in) {
  WallStabilityResult r;
  FindWallLimb(in.limbText, &r.limb);
  const ConcreteDesignValues* row = FindConcrete(in.grade, kLowestGrade, kHighestGrade);
  r.Ec = row ? row->Ec * 1e4 : 0;
  const double h = in.h;
  if (r.limb == WallLimb::Single) {
    r.beta = 1;
    r.Lo = h;
  } else {
    // β of the supported limb, rounded to two decimals as printed; then its lower bound.
    double ratio = 0, bound = 0.25;
    switch (r.limb) {
      case WallLimb::Flange: ratio = h / (3 * in.bf); break;
      case WallLimb::TeeWeb: ratio = h / (3 * in.bw); break;
      case WallLimb::IWeb: ratio = h / in.bw; bound = 0.2; break;
      case WallLimb::Single: break;
    }
    r.betaRaw = 1 / (1 + ratio * ratio);
    r.beta = RoundAsPrinted(r.betaRaw, 2);
    if (r.beta < bound) {
      r.beta = bound;
      r.atBound = true;
    }
    r.Lo = r.beta * h;
  }
  r.qcr = r.Ec * in.t * in.t * in.t / (10 * r.Lo * r.Lo);
  // The single limb holds qcr as a whole number (half to even); the other kinds keep it.
  if (r.limb == WallLimb::Single) r.qcr = RoundHalfEven(r.qcr);
  r.ok = !(r.qcr < in.q);
  return r;
}

WallStabilityRefusal checkWallStability(const WallStabilityInput& in) {
  if (!FindConcrete(in.grade, kLowestGrade, kHighestGrade)) return {kWrongGrade, kRefusedTitle};
  WallLimb limb;
  if (!FindWallLimb(in.limbText, &limb)) return {kWrongLimb, kRefusedTitle};
  if (in.h == 0 || (limb == WallLimb::Flange && in.bf == 0) ||
      ((limb == WallLimb::TeeWeb || limb == WallLimb::IWeb) && in.bw == 0))
    return {kWrongSize, kRefusedTitle};
  const WallStabilityResult r = computeWallStability(in);
  for (double v : {r.betaRaw, r.Lo, r.Lo * r.Lo, in.t * in.t * in.t, r.qcr})
    if (!std::isfinite(v)) return {kOutOfRange, kRefusedTitle};
  if (r.Lo == 0) return {kWrongSize, kRefusedTitle};
  return {};
}

std::string wallStabilitySheet(const WallStabilityInput& in, const WallStabilityResult& r) {
  ReportText s(5);
  const std::string Ec = G(r.Ec), t = G(in.t), h = G(in.h);
  s.set(1, "Ec=" + Ec + " N/mm\uE010， t=" + t + " mm，h=" + h + " mm");
  const std::string qcr = r.limb == WallLimb::Single ? FormatInteger(r.qcr) : F0(r.qcr);
  if (r.limb == WallLimb::Single) {
    s.set(2, "β = 1.00，Lo=βh=1.00×" + h + "=" + h + "mm");
    s.set(3, "Ec×t\uE011/(10×Lo\uE010)=" + Ec + "×" + t + "\uE011/(10×" + h + "\uE010)");
  } else {
    const std::string ending =
        !r.atBound ? ")\uE010]=" + F2(r.beta) : r.limb == WallLimb::IWeb ? ")\uE010]< 0.2，取0.2" : ")\uE010]< 0.25，取0.25";
    switch (r.limb) {
      case WallLimb::Flange:
        s.set(2, "bf=" + G(in.bf) + " mm，β = 1/[1+(h/3bf)\uE010]=1/[1+(" + h + "/3×" + G(in.bf) + ending);
        break;
      case WallLimb::TeeWeb:
        s.set(2, "bw=" + G(in.bw) + " mm，β = 1/[1+(h/3bw)\uE010]=1/[1+(" + h + "/3×" + G(in.bw) + ending);
        break;
      case WallLimb::IWeb:
        s.set(2, "bw=" + G(in.bw) + " mm，β = 1/[1+(h/bw)\uE010]=1/[1+(" + h + "/" + G(in.bw) + ending);
        break;
      case WallLimb::Single: break;
    }
    s.set(3, "Lo=βh=" + F2(r.beta) + "×" + h + "=" + G(r.Lo) + "mm");
    s.set(4, "Ec×t\uE011/(10×Lo\uE010)=" + Ec + "×" + t + "\uE011/(10×" + G(r.Lo) + "\uE010)");
  }
  s.set(5, "                 =" + qcr + (r.ok ? "≥q=" : "<q=") + G(in.q) + " kN/m");
  return s.render();
}

WallStabilityInput readWallStability(const Form& f) {
  WallStabilityInput in;
  in.limbText = f.text("Combo1");
  in.q = f.number("Text1");
  in.h = f.number("Text2");
  in.t = f.number("Text3");
  in.grade = f.number("Text4");
  in.bf = f.number("Text5");
  in.bw = f.number("Text6");
  return in;
}

void runWallStability(Form& f) {
  const WallStabilityInput in = readWallStability(f);
  // The grade and the list are checked before the stability, so that a refused input
  // leaves neither a verdict of its own nor the verdict of an earlier compute.
  if (const WallStabilityRefusal bad = checkWallStability(in)) {
    ResetVerdict(f);
    f.refuse(bad.text, bad.title, kSheet);
    return;
  }
  const WallStabilityResult r = computeWallStability(in);
  if (r.ok) {
    f.setText(kVerdict, "满足要求");
    f.setFg(kVerdict, kBlue);
    f.setBg(kVerdict, kGreen);
  } else {
    f.setText(kVerdict, r.limb == WallLimb::TeeWeb ? " 不满足要求" : "不满足要求");
    f.setFg(kVerdict, kDarkRed);
    f.setBg(kVerdict, kLightYellow);
    f.message("请加大截面！", "稳定性不够！");
  }
  f.setText(kSheet, wallStabilitySheet(in, r));
}

// --- window ------------------------------------------------------------------------

namespace {

const Color kDim{0, 0, 160};
const Color kConcrete{215, 215, 215};
const Color kLoad{200, 0, 0};
const char* const kPictures[] = {"Picture1", "Picture2", "Picture3", "Picture4"};

// Elevation of the limb with the load q on its top and the storey height h.
void Elevation(Drawing& d) {
  const float x0 = 40, y0 = 50, w = 18, H = 150;
  d.fillRect(x0, y0, w, H, kConcrete).rect(x0, y0, w, H, kBlack, 1.5f);
  d.line(x0 - 16, y0, x0 + w + 16, y0, kBlack, 2).line(x0 - 16, y0 + H, x0 + w + 16, y0 + H, kBlack, 2);
  for (float x = x0; x <= x0 + w + 0.5f; x += w / 2) d.arrow(x, y0 - 26, x, y0 - 2, kLoad);
  d.line(x0 - 2, y0 - 26, x0 + w + 2, y0 - 26, kLoad);
  d.text(x0 + w + 6, y0 - 34, "q", kLoad, 13);
  d.dimV(y0, y0 + H, x0 - 12, "h", kDim);
  d.dimH(x0, x0 + w, y0 + H + 18, "t", kDim);
  d.text(x0 - 12, y0 + H + 30, "立面", kBlack, 11);
}

// Plan of the wall: the limb checked drawn dark, the supporting limbs light.
std::shared_ptr<const Drawing> LimbSketch(WallLimb limb) {
  auto d = std::make_shared<Drawing>(300, 240);
  Elevation(*d);
  const Color kChecked{120, 120, 120};
  const float t = 12;
  switch (limb) {
    case WallLimb::Single: {
      const float x0 = 110, y0 = 110, L = 150;
      d->fillRect(x0, y0, L, t, kChecked).rect(x0, y0, L, t, kBlack, 1.5f);
      d->dimV(y0, y0 + t, x0 + L + 10, "t", kDim);
      d->text(x0 + 20, y0 + 30, "单片独立墙肢", kBlack, 12);
      break;
    }
    case WallLimb::Flange: {
      // One side of the flange (checked), supported by the web: bf from the web to the free end.
      const float x0 = 110, y0 = 70, L = 160, wx = x0 + 50, web = 100;
      d->fillRect(x0, y0, wx - x0, t, kConcrete).rect(x0, y0, wx - x0, t, kBlack, 1.5f);
      d->fillRect(wx, y0, x0 + L - wx, t, kChecked).rect(wx, y0, x0 + L - wx, t, kBlack, 1.5f);
      d->fillRect(wx - t, y0 + t, t, web, kConcrete).rect(wx - t, y0 + t, t, web, kBlack, 1.5f);
      d->dimH(wx, x0 + L, y0 - 16, "bf", kDim);
      d->dimV(y0, y0 + t, x0 + L + 10, "t", kDim);
      d->text(x0 + 60, y0 + t + 30, "翼缘墙肢", kBlack, 12);
      break;
    }
    case WallLimb::TeeWeb: {
      // The web (checked) of a T-shaped wall; bw its length from the flange.
      const float x0 = 110, y0 = 70, L = 170, wx = x0 + L / 2 - t / 2, web = 110;
      d->fillRect(x0, y0, L, t, kConcrete).rect(x0, y0, L, t, kBlack, 1.5f);
      d->fillRect(wx, y0 + t, t, web, kChecked).rect(wx, y0 + t, t, web, kBlack, 1.5f);
      d->dimV(y0 + t, y0 + t + web, wx + t + 34, "bw", kDim);
      d->dimH(wx, wx + t, y0 + t + web + 14, "t", kDim);
      d->text(x0 + 20, y0 + t + web + 28, "T形墙腹板墙肢", kBlack, 12);
      break;
    }
    case WallLimb::IWeb: {
      // The web (checked) of an I-shaped wall between its two flanges; bw between them.
      const float x0 = 120, y0 = 50, L = 150, wx = x0 + L / 2 - t / 2, web = 120;
      d->fillRect(x0, y0, L, t, kConcrete).rect(x0, y0, L, t, kBlack, 1.5f);
      d->fillRect(x0, y0 + t + web, L, t, kConcrete).rect(x0, y0 + t + web, L, t, kBlack, 1.5f);
      d->fillRect(wx, y0 + t, t, web, kChecked).rect(wx, y0 + t, t, web, kBlack, 1.5f);
      d->dimV(y0 + t, y0 + t + web, wx + t + 34, "bw", kDim);
      d->text(x0, y0 + 2 * t + web + 10, "工字形墙腹板墙肢", kBlack, 12);
      break;
    }
  }
  return d;
}

}  // namespace

void chooseWallLimb(Form& f) {
  WallLimb limb;
  if (!FindWallLimb(f.text("Combo1"), &limb)) return;  // any other text changes nothing
  for (int i = 0; i < 4; ++i) f.setVisible(kPictures[i], i == static_cast<int>(limb));
  const bool flange = limb == WallLimb::Flange;
  const bool web = limb == WallLimb::TeeWeb || limb == WallLimb::IWeb;
  // bf is the input of the flange limb: shown and enabled with it only.
  for (const char* name : {"LabelBf", "Text5", "LabelBfUnit"}) f.setVisible(name, flange);
  f.setEnabled("Text5", flange);
  f.setEnabled("Text6", web);
}

namespace {

Node integer(const char* name, const char* text) { return entry(name, text, FilterClass::Integer).width(7); }

const FormDef& buildForm() {
  static const FormDef def(
      "Form21", "剪力墙稳定验算",
      column({
          row({"支承条件:",
               combo("Combo1", {kLimbNames[0], kLimbNames[1], kLimbNames[2], kLimbNames[3]}, kLimbNames[0], false,
                     chooseWallLimb)
                   .width(24).label("支承条件"),
               stretch()}),
          row({
              stack({picture("Picture1", LimbSketch(WallLimb::Single)).size(300, 240),
                     picture("Picture2", LimbSketch(WallLimb::Flange)).size(300, 240).hidden(),
                     picture("Picture3", LimbSketch(WallLimb::TeeWeb)).size(300, 240).hidden(),
                     picture("Picture4", LimbSketch(WallLimb::IWeb)).size(300, 240).hidden()}),
              // The fields carry the names of the sketch.
              column({
                  row({"q=", integer("Text1", "1000").label("q … kN/m"), "kN/m", stretch()}),
                  row({"h=", integer("Text2", "3000").label("h … mm"), "mm", stretch()}),
                  row({"t=", integer("Text3", "200").label("t … mm"), "mm", stretch()}),
                  row({"混凝土强度等级为:C", integer("Text4", "30").label("混凝土强度等级为:C"), stretch()}),
                  row({"bw=", integer("Text6", "2000").disabled().label("bw … mm"), "mm", stretch()}),
                  row({label("LabelBf", "bf=").hidden(), integer("Text5", "1000").hidden().disabled().label("bf … mm"),
                       label("LabelBfUnit", "mm").hidden(), stretch()}),
                  row({button("Command1", "验  算", runWallStability), stretch()}),
                  stretch(),
              }),
              stretch(),
          }),
          row({entry(kVerdict, kVerdictIdle).result().readOnly().width(14).font(16).bg(kGreen).label("验算结果"),
               stretch()}),
          sheet(kSheet, Scroll::Both),
      }));
  return def;
}

}  // namespace

const FormDef& wallStabilityForm() { return buildForm(); }

static const FormRegistration kRegistration("Form21", wallStabilityForm);

}  // namespace qinglan::members
