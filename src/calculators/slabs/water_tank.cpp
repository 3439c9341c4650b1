#include "calculators/slabs/water_tank.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/two_way_slab.h"

namespace qinglan::slabs {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

constexpr double kCover = 15;        // cover of the bars, mm
constexpr double kToBarCentre = 25;  // cover and half a bar: h0 = h - 25
constexpr double kPi = 3.1415926;    // pi of the bar areas

// Area of bars of diameter d at spacing s, mm2 per metre, before rounding.
double barArea(double d, double s) { return 1000 * (kPi * d * d / 4) / s; }

// A quantity the sheet carries on as a whole number (rounded half to even into a
// 16-bit integer); `fits` turns false when it does not fit one.
double whole(double v, bool& fits) {
  if (!FitsInt16(v)) {
    fits = false;
    return 0;
  }
  return RoundHalfEven(v);
}

const ConcreteDesignValues& concrete(const TankInput& in) { return *FindConcrete(in.C, 15, 80); }

// The compression depth of bars As and the moment they resist in a section of
// effective depth h0: X to two decimals as printed, Mu to whole kN.m as printed.
void capacity(double As, double fy, const ConcreteDesignValues& c, double h0, double& X, double& Mu) {
  X = RoundAsPrinted(fy * As / (1000 * c.alpha1 * c.fc), 2);
  Mu = RoundAsPrinted(c.alpha1 * c.fc * X * (h0 - X / 2) / 1000, 0);
}

std::string whole(double v) { return FormatInteger(v); }

}  // namespace

TankRefusal checkTankInput(const TankInput& in) {
  if (!FindConcrete(in.C, 15, 80)) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (!FindRebar(in.slabSteel) || !FindRebar(in.wallSteel))
    return {"请从列表中选择钢筋等级：HPB235、HRB335或HRB400！", "钢筋等级有误！"};
  // Bars without area leave nothing to check and no steel stress to compute.
  for (int i = 0; i < kTankBarCount; ++i)
    if (!(in.barDiameter[i] > 0 && in.barSpacing[i] > 0 &&
          RoundHalfEven(barArea(in.barDiameter[i], in.barSpacing[i])) > 0))
      return {"请正确输入底板钢筋的直径和间距！", "底板钢筋输入有误！"};
  if (!(in.wallDiameter > 0 && in.wallSpacing > 0 && RoundHalfEven(barArea(in.wallDiameter, in.wallSpacing)) > 0))
    return {"请正确输入侧墙钢筋的直径和间距！", "侧墙钢筋输入有误！"};
  if (in.h - kToBarCentre <= 0) return {"底板厚度须大于25mm，请加大底板厚度！", "底板厚度不够！"};
  if (in.t - kToBarCentre <= 0) return {"侧墙厚度须大于25mm，请加大侧墙厚度！", "侧墙厚度不够！"};
  if (in.Hs < 0 || in.Hw < 0) return {"水深及侧墙高度不能为负数！", "水深输入有误！"};
  return {};
}

TankResult computeTank(const TankInput& in) {
  TankResult r;
  bool& fits = r.fits;
  const ConcreteDesignValues& c = concrete(in);
  const RebarGrade& slab = *FindRebar(in.slabSteel);
  const RebarGrade& wall = *FindRebar(in.wallSteel);
  r.h0 = in.h - kToBarCentre;
  r.h0w = in.t - kToBarCentre;

  // Coefficients of the slab fixed on four edges by the snapped ratio short / long.
  r.ratio = SnapRatio(Quotient(in.Lx, in.Ly));
  if (const auto k = TwoWaySlabCoefficients(SlabSupport::AllFixed, r.ratio)) {
    r.hasRow = true;
    // X is the long direction: its strips span the long side (my, my0).
    r.kxt = k->my0;
    r.kxd = k->my;
    r.kyt = k->mx0;
    r.kyd = k->mx;
  }

  // Water 10 kN/m3 over the slab, concrete 25 kN/m3.
  const double Lx = in.Lx / 1000, Hs = in.Hs / 1000, h = in.h / 1000;
  r.q = Hs * 10 + h * 25;
  const double qL2 = r.q * (Lx * Lx);
  r.Mxt = whole(r.kxt * qL2, fits);
  r.Mxd = whole(r.kxd * qL2, fits);
  r.Myt = whole(r.kyt * qL2, fits);
  r.Myd = whole(r.kyd * qL2, fits);
  // Midspan moments for a Poisson ratio of 0.2 (GB 50010-2002 4.1.8).
  r.Mx = whole(r.Mxd + 0.2 * r.Myd, fits);
  r.My = whole(r.Myd + 0.2 * r.Mxd, fits);

  const double design[kTankBarCount] = {r.Mxt, r.Mx, r.Myt, r.My};
  for (int i = 0; i < kTankBarCount; ++i) {
    r.As[i] = whole(barArea(in.barDiameter[i], in.barSpacing[i]), fits);
    capacity(r.As[i], slab.fy, c, r.h0, r.X[i], r.Mu[i]);
    r.required[i] = whole(1.35 * design[i], fits);
  }

  // Crack width at the support of the short span, whose moment is the largest.
  CrackInput ci;
  ci.Mk = r.Myt;
  ci.As = r.As[kYTop];
  ci.h = in.h;
  ci.h0 = r.h0;
  ci.c = kCover;
  ci.deq = in.barDiameter[kYTop];
  ci.ftk = c.ftk;
  ci.Es = slab.Es;
  ci.wholeStress = true;
  r.slabCrack = CrackWidth(ci, CrackPrecision::Double);
  fits = fits && FitsInt16(r.slabCrack.sigmaSk);

  // Wall: triangular water pressure, fixed at the foot and hinged at the top.
  const double Hw = in.Hw / 1000;
  r.qw = Hw * 10;
  r.m = whole(r.qw * (Hw * Hw) / 15, fits);
  r.Asw = whole(barArea(in.wallDiameter, in.wallSpacing), fits);
  r.Xw = whole(wall.fy * r.Asw / (1000 * c.alpha1 * c.fc), fits);
  r.Muw = whole((r.h0w - r.Xw / 2) * r.Xw * 0.001 * c.fc * c.alpha1, fits);
  r.requiredW = whole(1.35 * r.m, fits);
  ci.Mk = r.m;
  ci.As = r.Asw;
  ci.h = in.t;
  ci.h0 = r.h0w;
  ci.deq = in.wallDiameter;
  ci.Es = wall.Es;
  r.wallCrack = CrackWidth(ci, CrackPrecision::Double);
  fits = fits && FitsInt16(r.wallCrack.sigmaSk);

  for (double v : {r.q, r.X[0], r.X[1], r.X[2], r.X[3], r.Mu[0], r.Mu[1], r.Mu[2], r.Mu[3], r.slabCrack.rhoTeComputed,
                   r.slabCrack.psi, r.slabCrack.omega, r.wallCrack.rhoTeComputed, r.wallCrack.psi, r.wallCrack.omega,
                   r.qw, 500 * in.h, 500 * in.t})
    fits = fits && std::isfinite(v);
  return r;
}

TankRefusal checkTankResult(const TankInput& in, const TankResult& r) {
  if (!r.fits) return {"计算结果超出数值范围，请检查输入数据！", "输入数据有误！", true};
  if (in.C < 20 || in.C > 80) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (in.Ly < in.Lx) return {"请正确输入长短边！", "程序默认X方向为长边！", true};
  // A ratio below 0.5 is a one-way slab: the tables have no row for it.
  if (!r.hasRow) return {"短边与长边之比小于0.5，不是双向板，请正确输入长短边！", "程序仅计算双向板！", true};
  if (r.Mu[kXTop] < r.required[kXTop]) return {"请加强X方向面筋！", "X方向面筋不够！"};
  if (r.Mu[kXBottom] < r.required[kXBottom]) return {"请加强X方向底筋！", "X方向底筋不够！"};
  if (r.Mu[kYTop] < r.required[kYTop]) return {"请加强Y方向面筋！", "Y方向面筋不够！"};
  if (r.Mu[kYBottom] < r.required[kYBottom]) return {"请加强Y方向底筋！", "Y方向底筋不够！"};
  if (r.Muw < r.requiredW) return {"请加强侧墙钢筋！", "侧墙钢筋不够！"};
  return {};
}

namespace {

// Lines 30 to 39 (slab) or 49 to 58 (wall): the crack width of one member. The
// steel area of the rho_te line is given as text: the slab's prints with digit
// grouping, the wall's as the whole number its other lines carry.
void crackLines(ReportText& s, int first, const RebarGrade& steel, double h, double h0, double Mk, double As,
                const std::string& AsRhoTe, double deq, double ftk, const CrackWidthResult& c) {
  s.set(first, "    υ ＝ " + F1(steel.nu) + "；αcr ＝ 2.1\u3000");
  s.set(first + 1, "    Ate=0.5×b×h=0.5×1000×" + G(h) + "＝ " + G(c.Ate) + "mm\uE010");
  s.set(first + 2, "    ρte=As/Ate=" + AsRhoTe + "/" + G(c.Ate) + "=" + F4(c.rhoTeComputed));
  s.set(first + 3, c.rhoTeRaised ? "    在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01"
                                 : "    ρte=" + G(c.rhoTe) + "≥0.01 ，取ρte ＝ " + G(c.rhoTe));
  s.set(first + 4, "    σsk=Mk/(0.87×ho×As)=" + whole(Mk) + "×1000000/(0.87×" + G(h0) + "×" + whole(As) + ")=" +
                       whole(c.sigmaSk) + "N/mm\uE010");
  s.set(first + 5, "    钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)");
  s.set(first + 6, "    ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×" + G(ftk) + "/" + F2(c.rhoTe) + "/" + whole(c.sigmaSk) + "=" +
                       F4(c.psi));
  s.set(first + 7, "    ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
  s.set(first + 8, "         =2.1×" + F4(c.psi) + "×" + whole(c.sigmaSk) + "×(1.9×" + G(kCover) + "+0.08×" + G(deq) + "/" +
                       F2(c.rhoTe) + ")/" + G(steel.Es));
  s.set(first + 9, "         =" + F3(c.omega) + "mm");
}

}  // namespace

std::string tankSheet(const TankInput& in, const TankResult& r) {
  ReportText s(76);
  const ConcreteDesignValues& c = concrete(in);
  const RebarGrade& slab = *FindRebar(in.slabSteel);
  const RebarGrade& wall = *FindRebar(in.wallSteel);
  const std::string Lx = G(in.Lx / 1000), q = G(r.q);
  const std::string mm2 = "mm\uE010";

  s.set(1, "                    计 算 书");
  s.set(3, "条件：水池尺寸及配筋如图所示：");
  s.set(4, "      混凝土强度等级为C" + G(in.C) + "，底板钢筋用" + in.slabSteel + "，侧墙钢筋用" + in.wallSteel + "。");
  s.set(6, "一、底板计算：");
  s.set(7, " 1、荷载：q=" + G(in.Hs / 1000) + "×10+" + F2(in.h / 1000) + "×25=" + q + " kN/m。");
  s.set(8, " 2、弯矩：X方向支座Mxt；垮中Mxd；Y方向支座Myt；垮中Myd。");
  s.set(9, "    按弹性板计算查静力手册Ly/Lx=" + F2(r.ratio) + "，得各弯矩系数分别对应为：");
  s.set(10, "    " + F4(r.kxt) + "、" + F4(r.kxd) + "、" + F4(r.kyt) + "、" + F4(r.kyd));
  s.set(11, "    Mxt=" + F4(r.kxt) + "×" + q + "×" + Lx + "\uE010=" + whole(r.Mxt) + " kN.m；");
  s.set(12, "    Mxd=" + F4(r.kxd) + "×" + q + "×" + Lx + "\uE010=" + whole(r.Mxd) + " kN.m；");
  s.set(13, "    Myt=" + F4(r.kyt) + "×" + q + "×" + Lx + "\uE010=" + whole(r.Myt) + " kN.m；");
  s.set(14, "    Myd=" + F4(r.kyd) + "×" + q + "×" + Lx + "\uE010=" + whole(r.Myd) + " kN.m；");
  s.set(15, "    垮中弯矩调整到泊桑比=0.2《砼规4.1.8》时的弯矩：");
  s.set(16, "    Mx=" + whole(r.Mxd) + "+" + whole(r.Myd) + "×0.2=" + whole(r.Mx) + "kN.m；");
  s.set(17, "    My=" + whole(r.Myd) + "+" + whole(r.Mxd) + "×0.2=" + whole(r.My) + "kN.m。");
  s.set(18, " 3、强度验算：");
  s.set(19, "    实际配筋：X方向面筋Asxt；垮中Asxd；Y方向面筋Asyt；垮中Asyd分别为：");
  s.set(20, "    " + whole(r.As[kXTop]) + mm2 + "、" + whole(r.As[kXBottom]) + mm2 + "、" + whole(r.As[kYTop]) + mm2 + "、" +
                whole(r.As[kYBottom]) + mm2 + "。");
  s.set(21, "    按X=As×fy/(α1×fc×b)得对应的X值分别为：");
  s.set(22, "    Xxt=" + F2(r.X[kXTop]) + "mm、Xxd=" + F2(r.X[kXBottom]) + "mm、Xyt=" + F2(r.X[kYTop]) + "mm、Xyd=" +
                F2(r.X[kYBottom]) + "mm。");
  s.set(23, "    按Mu=α1×fc×b×X×(ho-X/2)得对应的Mu值分别为：");
  const char* names[kTankBarCount][2] = {{"Muxt", "Mxt"}, {"Muxd", "Mx"}, {"Muyt", "Myt"}, {"Muyd", "My"}};
  for (int i = 0; i < kTankBarCount; ++i)
    s.set(24 + i, std::string("    ") + names[i][0] + "=" + F0(r.Mu[i]) + "kN.m≥1.35×" + names[i][1] + "=" +
                      whole(r.required[i]) + "(满足要求！)；");
  s.set(28, " 4、裂缝验算：选取最大弯矩标准值及相应配筋。");
  s.set(29, "    Mk=Myt= " + whole(r.Myt) + "kN.m，As=Asyt=" + whole(r.As[kYTop]) + mm2 + "。");
  crackLines(s, 30, slab, in.h, r.h0, r.Myt, r.As[kYTop], F0(r.As[kYTop]), in.barDiameter[kYTop], c.ftk,
             r.slabCrack);

  s.set(41, "二、侧墙计算：");
  const std::string Hw = G(in.Hw / 1000), qw = G(r.qw), Xw = whole(r.Xw);
  s.set(42, " 1、荷载：q=" + Hw + "×10=" + qw + " kN/m。");
  s.set(43, " 2、弯矩：m=q×L\uE010/15=" + qw + "×" + Hw + "\uE010/15=" + whole(r.m) + " kN.m；");
  s.set(44, " 3、强度验算：实际配筋：As=" + whole(r.Asw) + mm2);
  s.set(45, "    X=As×fy/(α1×fc×b)=" + whole(r.Asw) + "×" + G(wall.fy) + "/(" + G(c.alpha1) + "×" + G(c.fc) + "×1000)=" +
                Xw + " mm");
  s.set(46, "    Mu=α1×fc×b×X×(ho-X/2)=" + G(c.alpha1) + "×" + G(c.fc) + "×1000×" + Xw + "×(" + G(r.h0w) + "-" + Xw +
                "/2 )");
  // The wall is checked against its design moment 1.35 m, as the slab is.
  s.set(47, "      =" + whole(r.Muw) + " kN.m≥1.35×m=" + whole(r.requiredW) + " kN.m；(满足要求！)");
  s.set(48, " 4、裂缝验算：");
  crackLines(s, 49, wall, in.t, r.h0w, r.m, r.Asw, whole(r.Asw), in.wallDiameter, c.ftk, r.wallCrack);
  return s.render();
}

TankInput readTank(const Form& f) {
  TankInput in;
  const char* bars[kTankBarCount][2] = {{"Text1", "Text2"}, {"Text3", "Text4"}, {"Text5", "Text6"}, {"Text7", "Text8"}};
  for (int i = 0; i < kTankBarCount; ++i) {
    in.barDiameter[i] = f.number(bars[i][0]);
    in.barSpacing[i] = f.number(bars[i][1]);
  }
  in.Ly = f.number("Text9");
  in.Lx = f.number("Text10");
  in.t = f.number("Text11");
  in.Hs = f.number("Text12");
  in.h = f.number("Text13");
  in.Hw = f.number("Text19");
  in.wallDiameter = f.number("Text17");
  in.wallSpacing = f.number("Text18");
  in.C = f.number("Text14");
  in.slabSteel = f.text("Combo1");
  in.wallSteel = f.text("Combo2");
  return in;
}

void runTank(Form& f) {
  const TankInput in = readTank(f);
  // Inputs that cannot be computed: nothing of this press is shown.
  if (const TankRefusal bad = checkTankInput(in)) {
    f.refuse(bad.text, bad.title, "Text15", {"Text16", "Text20"});
    return;
  }
  const TankResult r = computeTank(in);
  // The crack widths stay shown when a check refuses the input, except the slab's
  // when its moments came from no table row, and both when a value overflowed.
  const TankRefusal bad = checkTankResult(in, r);
  if (r.fits) {
    f.setText("Text16", F3(r.slabCrack.omega));
    f.setText("Text20", F3(r.wallCrack.omega));
  } else {
    f.setText("Text16", "");
    f.setText("Text20", "");
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text15", bad.blankSlabWidth ? std::initializer_list<const char*>{"Text16"}
                                                               : std::initializer_list<const char*>{});
    return;
  }
  f.setText("Text15", tankSheet(in, r));
}

namespace {

const Color kMagenta{255, 0, 255};
const Color kYellow{255, 255, 0};
const Color kGreen{192, 255, 192};
const Color kBarTop{200, 0, 0};     // bars over the supports
const Color kBarBottom{0, 0, 200};  // bars at midspan
const Color kConcrete{200, 200, 200};
const Color kWater{190, 225, 255};
const Color kDim{0, 100, 0};
const Color kWaterLine{0, 90, 200};

// The drawing shrinks with a small window (the fields on it keep their size); its
// lettering stays readable (9 pixels) down to about 70 % of the drawn size.
constexpr int kLetterPx = 13;

// The tank: its plan with the four bar layouts of the base slab and the two sides on
// the left, a section through a wall and the base slab on the right. The fields sit
// on the dimension or the bar they denote (see buildForm).
std::shared_ptr<const Drawing> tankDrawing() {
  auto d = std::make_shared<Drawing>(600, 300);
  // plan: walls around the base slab
  const float x0 = 30, y0 = 40, x1 = 290, y1 = 240, w = 8;
  d->text(110, 12, "平面（X方向为长边）", kBlack, kLetterPx);
  d->fillRect(x0, y0, x1 - x0, y1 - y0, kConcrete).rect(x0, y0, x1 - x0, y1 - y0, kBlack, 1.5f);
  d->fillRect(x0 + w, y0 + w, x1 - x0 - 2 * w, y1 - y0 - 2 * w, kWhite).rect(x0 + w, y0 + w, x1 - x0 - 2 * w, y1 - y0 - 2 * w);
  // bars in the X direction: top bars over the short edges, bottom bars across
  d->line(x0 + 3, 100, 100, 100, kBarTop, 2).line(x1 - 67, 100, x1 - 3, 100, kBarTop, 2);
  d->line(x0 + 3, 165, x1 - 3, 165, kBarBottom, 2);
  // bars in the Y direction: top bars over the long edges, bottom bars across
  d->line(270, y0 + 3, 270, 100, kBarTop, 2).line(270, 180, 270, y1 - 3, kBarTop, 2);
  d->line(170, y0 + 3, 170, y1 - 3, kBarBottom, 2);
  d->text(232, 104, "Asxt", kBarTop, kLetterPx).text(232, 169, "Asxd", kBarBottom, kLetterPx);
  d->text(236, 66, "Asyt", kBarTop, kLetterPx).text(138, 206, "Asyd", kBarBottom, kLetterPx);
  d->dimH(x0, x1, 256, "", kDim);
  d->dimV(y0, y1, 305, "", kDim);

  // section through a wall and the base slab
  const float wl = 440, wr = 452, top = 60, slabTop = 240, slabBottom = 256, right = 596, water = 110;
  d->text(500, 12, "剖面", kBlack, kLetterPx);
  d->fillRect(wr, water, right - wr, slabTop - water, kWater);
  d->line(wr, water, right, water, kWaterLine, 1);
  d->polygon({575, water, 581, water - 8, 569, water - 8}, kWaterLine);
  d->fillRect(wl, top, wr - wl, slabTop - top, kConcrete).rect(wl, top, wr - wl, slabTop - top);
  d->fillRect(wl, slabTop, right - wl, slabBottom - slabTop, kConcrete).rect(wl, slabTop, right - wl, slabBottom - slabTop);
  d->line(wr - 3, top + 3, wr - 3, slabTop + 8, kBarTop, 2);  // vertical wall bars on the water face
  d->dimH(wl, wr, 48, "", kDim);
  d->dimV(top, slabTop, 430, "", kDim);
  d->dimV(water, slabTop, 590, "", kDim);
  d->dimV(slabTop, slabBottom, 590, "", kDim);
  return d;
}

// A field on the drawing: a black box with yellow text.
Node onDrawing(const std::string& name, const std::string& text, FilterClass filter, int chars = 5) {
  return entry(name, text, filter).width(chars).bg(kBlack).fg(kYellow);
}

// A bar layout: diameter and spacing behind the small label "φ   @".
Node bars(float x, float y, const std::string& d, const std::string& dText, FilterClass dFilter, const std::string& s,
          const std::string& sText, const std::string& what) {
  return place(x, y, {"φ", onDrawing(d, dText, dFilter, 2).label(what + " φ … mm"), "@",
                      onDrawing(s, sText, FilterClass::Integer, 3).label(what + " @ … mm")});
}

// A dimension: its symbol, the field and the unit.
Node dimension(float x, float y, const std::string& symbol, const std::string& name, const std::string& text,
               const std::string& what) {
  return place(x, y, {symbol, onDrawing(name, text, FilterClass::Integer).label(what + " … mm"), "mm"});
}

const FormDef& buildForm() {
  using FC = FilterClass;
  const std::vector<std::string> steels = {"HPB235", "HRB335", "HRB400"};
  static const FormDef def(
      "Form4", "水箱计算",
      row({
          stack({
              picture("OLE1", tankDrawing()).size(606, 306),
              bars(36, 76, "Text1", "10", FC::Integer, "Text2", "120", "X方向支座面筋Asxt"),
              bars(36, 141, "Text3", "8", FC::Integer, "Text4", "120", "X方向跨中底筋Asxd"),
              bars(150, 46, "Text5", "10", FC::Integer, "Text6", "100", "Y方向支座面筋Asyt"),
              bars(176, 205, "Text7", "8", FC::Decimal, "Text8", "100", "Y方向跨中底筋Asyd"),
              dimension(105, 262, "Ly=", "Text9", "4000", "Ly(长边，X方向)"),
              dimension(310, 110, "Lx=", "Text10", "3000", "Lx(短边，Y方向)"),
              dimension(456, 30, "t=", "Text11", "150", "侧墙厚t"),
              dimension(480, 160, "Hs=", "Text12", "2000", "水深Hs"),
              dimension(480, 262, "h=", "Text13", "160", "底板厚h"),
              dimension(318, 175, "Hw=", "Text19", "2500", "侧墙高Hw"),
              bars(458, 74, "Text17", "10", FC::Integer, "Text18", "120", "侧墙竖筋"),
          }),
          column({
              frame("Frame1", "条件",
                    {
                        row({"混凝土强度等级为C", entry("Text14", "25", FC::Decimal).width(4)}),
                        row({"钢筋等级为:侧墙用", combo("Combo2", steels, "HPB235", false).label("侧墙钢筋等级"), "底板用",
                             combo("Combo1", steels, "HPB235", false).label("底板钢筋等级")}),
                    })
                  .fg(kMagenta),
              row({button("Command1", "计算", runTank), stretch()}),
              row({"最大裂缝宽度：底板为", entry("Text16", "").result().bg(kGreen).width(7), "mm"}),
              row({"                  侧墙为", entry("Text20", "").result().bg(kGreen).width(7), "mm"}),
              sheet("Text15", Scroll::Both),
          }),
      }));
  return def;
}

}  // namespace

const FormDef& tankForm() { return buildForm(); }

static const FormRegistration kRegistration("Form4", tankForm);

}  // namespace qinglan::slabs
