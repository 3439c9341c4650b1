#include "calculators/foundations/hand_dug_pile.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"
#include "kernel/concrete.h"

namespace qinglan::foundations {

namespace {

using namespace qinglan::fmt;

constexpr double kPi = 3.1415926;

const char* const kDetailResults[] = {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text24", "Text25", "Text26"};


}  // namespace

PileRefusal checkHandDugDetailing(const HandDugDetailingInput& in) { return checkPileBars(in.D, in.bars); }

HandDugDetailingResult computeHandDugDetailing(const HandDugDetailingInput& in) {
  HandDugDetailingResult r;
  r.b = (in.Do - in.D) / 2;
  r.spacing = in.D > 2000 ? in.Do / 1000 + 1.5 : 0.0015 * in.Do;
  // A good soil takes a bell of b high on a cylinder of b; any other a flatter cylinder
  // under a steeper cone.
  if (in.quality == "好") {
    r.h1 = r.b;
    r.h2 = 2 * r.b;
  } else {
    r.h1 = r.b / 2;
    r.h2 = 4 * r.b;
  }
  r.h = r.h1 + r.h2;
  const std::string& s = in.stratum;
  if (s == "粘,粉土") r.H1 = 2 * in.D;
  else if (s == "砂土") r.H1 = 1.5 * in.D;
  else if (s == "强风化") r.H1 = in.D;
  else if (s == "中风化") r.H1 = std::max(0.4 * in.D, 500.0);
  else if (s == "微风化") r.H1 = std::max(0.2 * in.D, 200.0);
  const PileBars bars = computePileBars(in.D, in.bars, in.barDiameter);
  r.ratio = bars.ratio;
  r.barSpacing = bars.spacing;
  // A cylinder of Do and h1 + 100 mm, the frustum of the bell, the shaft above the bell.
  r.volume = (0.1 + r.h1 / 1000) * kPi * std::pow(in.Do / 2000, 2) +
             kPi * r.h2 * (in.D * in.D + in.D * in.Do + in.Do * in.Do) / (12 * 1e9) +
             (in.length - r.h / 1000) * kPi * std::pow(in.D / 2000, 2);
  return r;
}

HandDugDetailingInput readHandDugDetailing(const Form& f) {
  HandDugDetailingInput in;
  in.D = f.number("Text1");
  in.Do = f.number("Text2");
  in.length = f.number("Text9");
  in.bars = f.number("Text22");
  in.barDiameter = f.number("Text23");
  in.stratum = f.text("Combo2");
  in.quality = f.text("Combo1");
  return in;
}

void runHandDugDetailing(Form& f) {
  const HandDugDetailingInput in = readHandDugDetailing(f);
  PileRefusal bad = checkHandDugDetailing(in);
  HandDugDetailingResult r;
  if (!bad) {
    r = computeHandDugDetailing(in);
    if (!AllFinite({r.b, r.spacing, r.h1, r.h2, r.h, r.H1.value_or(0), r.ratio, r.barSpacing, r.volume}))
      bad = {kRangeText, kInputTitle};
  }
  if (bad) {
    f.message(bad.text, bad.title);
    for (const char* name : kDetailResults) f.setText(name, "");
    return;
  }
  f.setText("Text3", r.H1 ? G(*r.H1) : "");
  f.setText("Text4", G(r.h));
  f.setText("Text5", G(r.h1));
  f.setText("Text6", G(r.h2));
  f.setText("Text7", G(r.b));
  f.setText("Text8", G(r.spacing));
  f.setText("Text24", F2(r.ratio));
  f.setText("Text25", FormatInteger(r.barSpacing));
  f.setText("Text26", G(r.volume));
}

PileCapacityInput readHandDugCapacity(const Form& f) {
  PileCapacityInput in;
  in.belled = true;
  in.D = f.number("Text1");
  in.Do = f.number("Text2");
  in.length = f.number("Text9");
  in.c = f.number("Text10");
  in.grade = f.text("Combo9");
  for (const char* g : {"C25", "C30", "C35", "C40", "C45"})
    if (in.grade == g) in.fc = FindConcrete(std::stod(in.grade.substr(1)), 25, 45)->fc;
  in.layers = readPileLayers(f);
  return in;
}

void runHandDugCapacity(Form& f) {
  const PileCapacityInput in = readHandDugCapacity(f);
  PileRefusal bad = checkPileCapacity(in);
  PileCapacityResult r;
  if (!bad) {
    r = computePileCapacity(in);
    if (!AllFinite({r.u, r.A, r.Ap, r.Quk, r.R, r.Q})) bad = {kRangeText, kInputTitle};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "RichTextBox1", {"Text27", "Text28"});
    return;
  }
  // A layer count that is no item of the list computes nothing.
  f.setText("RichTextBox1", r.n ? pileCapacitySheet(in, r) : "");
  f.setText("Text27", r.n ? G(r.R) : "");
  f.setText("Text28", r.n ? G(r.Q) : "");
}

namespace {

// The sketch shrinks with a small window; its lettering stays readable (9 pixels) down
// to about two thirds of the drawn size.
constexpr int kLetterPx = 14;

// The pile in section: the lined shaft, the bell (cylinder h1 under the cone h2) and
// its embedment H1 in the bearing stratum.
std::shared_ptr<const Drawing> pileSketch() {
  auto d = std::make_shared<Drawing>(220, 300);
  const Color blue{0, 0, 160}, soil{150, 110, 60}, grey{200, 200, 200};
  d->line(10, 20, 210, 20, soil, 2).text(14, 4, "±0.000", soil, kLetterPx);
  d->line(10, 170, 210, 170, soil, 1).text(150, 154, "持力层", soil, kLetterPx);
  // shaft with its lining
  d->fillRect(80, 20, 60, 190, grey).rect(80, 20, 60, 190);
  d->rect(74, 20, 6, 190, Color{120, 120, 120}).rect(140, 20, 6, 190, Color{120, 120, 120});
  // cone and cylinder of the bell
  d->polygon({80, 210, 140, 210, 170, 250, 50, 250}, grey, true).polygon({80, 210, 140, 210, 170, 250, 50, 250});
  d->fillRect(50, 250, 120, 20, grey).rect(50, 250, 120, 20);
  d->dimH(80, 140, 60, "D", blue, kLetterPx).dimH(50, 170, 285, "Do", blue, kLetterPx).dimH(140, 170, 235, "b", blue, kLetterPx);
  d->dimV(210, 250, 30, "h2", blue, kLetterPx).dimV(250, 270, 30, "h1", blue, kLetterPx).dimV(170, 270, 195, "H1", blue, kLetterPx);
  return d;
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form25", "人工挖孔灌注桩",
      column({
          frame("Frame1", "",
                {
                    row({
                        column({
                            frame("Frame2", "桩底条件",
                                  {
                                      row({"D=", entry("Text1", "1200", FilterClass::Decimal).width(6), "mm", "  Do=",
                                           entry("Text2", "1700", FilterClass::Decimal).width(6), "mm"}),
                                      row({"持力层为", combo("Combo2", pileStrata(), "强风化", false), "  土质较",
                                           combo("Combo1", {"好", "差"}, "好", false).width(3)}),
                                      row({"H1=", entry("Text3", "", FilterClass::Decimal).width(6).result(), "mm",
                                           "  h=", entry("Text4", "", FilterClass::Decimal).width(6).result(), "mm"}),
                                      row({"h1=", entry("Text5", "", FilterClass::Integer).width(6).result(), "mm",
                                           "  h2=", entry("Text6", "", FilterClass::Integer).width(6).result(), "mm"}),
                                      row({"b=", entry("Text7", "", FilterClass::Decimal).width(6).result(), "mm",
                                           "  桩中距=", entry("Text8", "").width(6).result(), "m"}),
                                      row({stretch(), button("Command1", "构造规定", runHandDugDetailing)}),
                                  }),
                            pileBarsFrame(),
                            pileVolumeFrame(),
                            frame("Frame7", "桩身条件",
                                  {row({"混凝土强度等级为",
                                        combo("Combo9", {"C25", "C30", "C35", "C40", "C45"}, "C30", false).width(4)})}),
                        }),
                        column({
                            pileCapacityFrame(runHandDugCapacity),
                            frame("Frame6", "计算结果",
                                  {
                                      row({"单桩竖向承载力特征值R=", entry("Text27", "").width(8).result(), "kN"}),
                                      row({"桩身强度承载力Q=", entry("Text28", "").width(8).result(), "kN"}),
                                  }),
                            pileTableButtons("frmTip1"),
                        }),
                        picture("OLE1", pileSketch()).size(220, 300),
                        stretch(),
                    }),
                    sheet("RichTextBox1", Scroll::Both),
                }),
      }));
  return def;
}

}  // namespace

const FormDef& handDugPileForm() { return buildForm(); }

static const FormRegistration kRegistration("Form25", handDugPileForm);

}  // namespace qinglan::foundations
