#include "calculators/foundations/drilled_pile.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"

namespace qinglan::foundations {

namespace {

using namespace qinglan::fmt;

constexpr double kPi = 3.1415926;

}  // namespace

PileRefusal checkDrilledDetailing(const DrilledDetailingInput& in) { return checkPileBars(in.D, in.bars); }

DrilledDetailingResult computeDrilledDetailing(const DrilledDetailingInput& in) {
  DrilledDetailingResult r;
  const PileBars bars = computePileBars(in.D, in.bars, in.barDiameter);
  r.ratio = bars.ratio;
  r.barSpacing = bars.spacing;
  r.volume = in.length * kPi * std::pow(in.D / 2000, 2);
  return r;
}

DrilledDetailingInput readDrilledDetailing(const Form& f) {
  DrilledDetailingInput in;
  in.D = f.number("Text1");
  in.length = f.number("Text9");
  in.bars = f.number("Text22");
  in.barDiameter = f.number("Text23");
  return in;
}

void runDrilledDetailing(Form& f) {
  const DrilledDetailingInput in = readDrilledDetailing(f);
  PileRefusal bad = checkDrilledDetailing(in);
  DrilledDetailingResult r;
  if (!bad) {
    r = computeDrilledDetailing(in);
    if (!std::isfinite(r.ratio) || !std::isfinite(r.barSpacing) || !std::isfinite(r.volume))
      bad = {kRangeText, kInputTitle};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "", {"Text24", "Text25", "Text26"});
    return;
  }
  f.setText("Text24", F2(r.ratio));
  f.setText("Text25", FormatInteger(r.barSpacing));
  f.setText("Text26", G(r.volume));
}

PileCapacityInput readDrilledCapacity(const Form& f) {
  // The lining field and the bearing-stratum list are shown but read by no operation:
  // a drilled pile has no lining (c = 0) and no enlarged base (the base is the shaft).
  PileCapacityInput in;
  in.belled = false;
  in.D = f.number("Text1");
  in.Do = in.D;
  in.length = f.number("Text9");
  in.layers = readPileLayers(f);
  return in;
}

void runDrilledCapacity(Form& f) {
  const PileCapacityInput in = readDrilledCapacity(f);
  PileRefusal bad = checkPileCapacity(in);
  PileCapacityResult r;
  if (!bad) {
    r = computePileCapacity(in);
    if (!std::isfinite(r.u) || !std::isfinite(r.Ap) || !std::isfinite(r.Quk) || !std::isfinite(r.R))
      bad = {kRangeText, kInputTitle};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "RichTextBox1", {"Text2"});
    return;
  }
  // A layer count that is no item of the list computes nothing.
  f.setText("Text2", r.n ? FormatInteger(r.R) : "");
  f.setText("RichTextBox1", r.n ? pileCapacitySheet(in, r) : "");
}

namespace {

// The sketch shrinks with a small window; its lettering stays readable (9 pixels) down
// to about two thirds of the drawn size.
constexpr int kLetterPx = 14;

// The straight pile in section through the soil layers to its tip.
std::shared_ptr<const Drawing> pileSketch() {
  auto d = std::make_shared<Drawing>(200, 300);
  const Color blue{0, 0, 160}, soil{150, 110, 60}, grey{200, 200, 200};
  d->line(10, 20, 190, 20, soil, 2).text(14, 4, "±0.000", soil, kLetterPx);
  for (float y : {90.0f, 160.0f, 230.0f}) d->line(10, y, 190, y, soil, 1);
  d->text(140, 70, "l1", soil, kLetterPx).text(140, 140, "l2", soil, kLetterPx).text(140, 210, "l3", soil, kLetterPx);
  d->fillRect(75, 20, 50, 250, grey).rect(75, 20, 50, 250);
  d->dimH(75, 125, 285, "D", blue, kLetterPx).dimV(20, 270, 40, "H", blue, kLetterPx);
  return d;
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form28", "Form28",
      column({
          frame("Frame1", "",
                {
                    row({
                        column({
                            frame("Frame2", "桩底条件",
                                  {
                                      row({"D=", entry("Text1", "1200", FilterClass::Decimal).width(6), "mm"}),
                                      row({"持力层为", combo("Combo2", pileStrata(), "强风化", false)}),
                                      row({stretch(), button("Command1", "构造规定", runDrilledDetailing)}),
                                  }),
                            pileBarsFrame(),
                            pileVolumeFrame(),
                            row({"桩承载力特征值=", entry("Text2", "", FilterClass::Decimal).width(8).result(), "kN"}),
                        }),
                        column({
                            pileCapacityFrame(runDrilledCapacity),
                            pileTableButtons("frmTip2"),
                        }),
                        picture("OLE1", pileSketch()).size(200, 300),
                        stretch(),
                    }),
                    sheet("RichTextBox1", Scroll::Both),
                }),
      }));
  return def;
}

}  // namespace

const FormDef& drilledPileForm() { return buildForm(); }

static const FormRegistration kRegistration("Form28", drilledPileForm);

}  // namespace qinglan::foundations
