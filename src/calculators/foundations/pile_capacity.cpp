#include "calculators/foundations/pile_capacity.h"

#include <cmath>

#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"

namespace qinglan::foundations {

using namespace qinglan::fmt;

const char* const kClaySilt = "粘,粉土";
const char* const kSandGravel = "砂,石土";
const char* const kInputTitle = "输入有误";
const char* const kRangeText = "计算结果超出数值范围，请检查输入数据";

namespace {

constexpr double kPi = 3.1415926;
constexpr double kOneThird = 1.0 / 3.0;  // 0.3333333333333333

// The controls of soil rows 1..5: kind list, thickness, qsk, row label.
struct RowControls {
  const char *kind, *thickness, *qsk, *label, *caption;
};
constexpr RowControls kRows[5] = {
    {"Combo3", "Text17", "Text11", "Label9", "第1层"},
    {"Combo4", "Text18", "Text13", "Label10", "第2层"},
    {"Combo5", "Text19", "Text15", "Label11", "第3层"},
    {"Combo7", "Text20", "Text12", "Label12", "第4层"},
    {"Combo6", "Text14", "Text21", "Label13", "第5层"},
};
const char* const kDefaultKinds[5] = {kClaySilt, kSandGravel, kClaySilt, kClaySilt, kClaySilt};
const char* const kDefaultThickness[5] = {"2", "4", "3", "2", "1"};
const char* const kDefaultQsk[5] = {"60", "40", "30", "20", "10"};

// A perimeter or area as printed to two decimals; an overflow stays one, so that the
// compute is refused instead of going on with the text's zero.
double asPrinted(double v) { return std::isfinite(v) ? RoundAsPrinted(v, 2) : v; }

std::optional<double> sizeCoefficient(double diameter, double exponent) {
  if (!(diameter > 0)) return std::nullopt;  // (800/D)^e has no value
  double psi = std::pow(800 / diameter, exponent);
  // Table 5.3.6-2 serves piles of 800 mm and more; a smaller pile keeps the full value.
  if (psi > 1) psi = 1;
  return RoundAsPrinted(psi, 2);
}

// A coefficient as printed, or nothing for a row without one.
std::string P(const std::optional<double>& psi) { return psi ? F2(*psi) : std::string(); }

std::string term(const PileCapacityInput& in, const PileCapacityResult& r, int i) {
  const SoilLayer& l = in.layers.rows[static_cast<size_t>(i)];
  return P(r.psiS[static_cast<size_t>(i)]) + "×" + G(l.qsk) + "×" + G(l.thickness);
}

std::string terms(const PileCapacityInput& in, const PileCapacityResult& r, int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += (i > from ? "+" : "") + term(in, r, i);
  return s;
}

}  // namespace

int LayerCount(const std::string& text) {
  for (int n = 1; n <= 5; ++n)
    if (text == std::to_string(n) + "层") return n;
  return 0;
}

std::optional<double> SideCoefficient(const std::string& kind, double diameter) {
  if (kind == kClaySilt) return sizeCoefficient(diameter, 0.2);
  if (kind == kSandGravel) return sizeCoefficient(diameter, kOneThird);
  return std::nullopt;
}

std::optional<double> EndCoefficient(const std::string& kind, double diameter) {
  if (kind == kClaySilt) return sizeCoefficient(diameter, 0.25);
  if (kind == kSandGravel) return sizeCoefficient(diameter, kOneThird);
  return std::nullopt;
}

PileRefusal checkPileCapacity(const PileCapacityInput& in) {
  if (LayerCount(in.layers.count) == 0) return {};
  const bool sideKind = [&] {
    for (const SoilLayer& l : in.layers.rows)
      if (l.kind == kClaySilt || l.kind == kSandGravel) return true;
    return false;
  }();
  const std::string& tip = in.layers.rows[0].kind;
  const bool endKind = tip == kClaySilt || tip == kSandGravel;
  if ((sideKind || (endKind && !in.belled)) && !(in.D > 0))
    return {"桩身直径D必须大于0，请重新输入", kInputTitle};
  if (endKind && in.belled && !(in.Do > 0)) return {"桩扩大头直径Do必须大于0，请重新输入", kInputTitle};
  return {};
}

PileCapacityResult computePileCapacity(const PileCapacityInput& in) {
  PileCapacityResult r;
  r.n = LayerCount(in.layers.count);
  if (r.n == 0) return r;
  const double baseDiameter = in.belled ? in.Do : in.D;
  r.u = asPrinted(in.belled ? (2 * in.c + in.D) * 0.0031415926 : kPi * in.D / 1000);
  r.A = asPrinted(kPi * std::pow(in.D / 2000, 2));
  r.Ap = asPrinted(kPi * std::pow(baseDiameter / 2000, 2));
  for (size_t i = 0; i < 5; ++i) r.psiS[i] = SideCoefficient(in.layers.rows[i].kind, in.D);
  r.psiP = EndCoefficient(in.layers.rows[0].kind, baseDiameter);
  double side = 0;
  for (size_t i = 0; i < static_cast<size_t>(r.n); ++i)
    side += r.psiS[i].value_or(0) * in.layers.rows[i].qsk * in.layers.rows[i].thickness;
  const double total = r.Ap * in.layers.qpk * r.psiP.value_or(0) + r.u * side;
  if (in.belled) {
    // The hand-dug pile keeps the whole kilonewtons below each value.
    r.Quk = std::floor(total);
    r.R = std::floor(r.Quk / 2);
    r.Q = std::floor(1000 * 0.6 * in.fc * r.A);  // ψc = 0.6, clause 5.8.3
  } else {
    r.Quk = RoundHalfEven(total);
    r.R = RoundHalfEven(r.Quk / 2);
  }
  return r;
}

std::string pileCapacitySheet(const PileCapacityInput& in, const PileCapacityResult& r) {
  ReportText s(76);
  if (r.n == 0) return s.render();
  const PileLayers& L = in.layers;
  const int n = r.n;
  int k = 0;
  s.set(++k, "本工程依据规范《建筑桩基技术规范》JGJ94-2008（以下简称《规范》）进行计算。");
  if (in.belled) {
    s.set(++k, "条件：桩身尺寸：桩身直径D=" + G(in.D) + "mm、桩扩大头直径Do=" + G(in.Do) + "mm、护壁厚度c=" + G(in.c) +
                   "mm");
    s.set(++k, "                桩长L=" + G(in.length) + "m;桩身混凝土强度等级为" + in.grade);
  } else {
    s.set(++k, "条件：桩身尺寸：桩身直径D=" + G(in.D) + "mm");
    s.set(++k, "                桩长L=" + G(in.length) + "m;");
  }
  s.set(++k, "      土层状况：" + L.rows[0].kind + "，厚" + G(L.rows[0].thickness) + "m，侧阻力qsk=" + G(L.rows[0].qsk) +
                 "kPa，端阻力qpk=" + G(L.qpk) + "kPa。");
  for (int i = 1; i < n; ++i) {
    const SoilLayer& l = L.rows[static_cast<size_t>(i)];
    s.set(++k, "                " + l.kind + "，厚" + G(l.thickness) + "m，侧阻力qsk=" + G(l.qsk) + "kPa");
  }
  if (n < 3) k += 3 - n;  // one or two layers leave their lines of the block empty
  s.set(++k, "计算：按《规范》5.3.6得：");
  s.set(++k, "      ψs1=" + P(r.psiS[0]) + "、ψp1=" + P(r.psiP) + "，u=π(d+2c)=3.14×(" + G(in.D / 1000) + "+2×0" +
                 G(in.c / 1000) + ")=" + F2(r.u) + "m。 ");
  if (n >= 2) {
    std::string line = "      ψs2=" + P(r.psiS[1]);
    for (int i = 3; i <= n; ++i) line += "、ψs" + std::to_string(i) + "=" + P(r.psiS[static_cast<size_t>(i - 1)]);
    s.set(++k, line);
  }
  const std::string base = in.belled ? "Do" : "D";
  const double baseDiameter = in.belled ? in.Do : in.D;
  s.set(++k, std::string(n == 1 ? "      " : "            ") + "Ap= π(" + base + "/2)\uE010=3.14×(" +
                 G(baseDiameter / 1000) + "/2)\uE010=" + F2(r.Ap) + "m\uE010。 ");
  const std::string end = P(r.psiP) + "×" + G(L.qpk) + "×" + F2(r.Ap);
  const std::string indent(17, ' ');
  switch (n) {
    case 1:
      s.set(++k, "      Quk= u*ψs1*qsik*L1+ψp1*qpk*Ap=" + F2(r.u) + "×" + term(in, r, 0) + "+" + end);
      s.set(++k, indent + "= " + G(r.Quk) + " kN");
      break;
    case 2:
    case 3:
      s.set(++k, n == 2 ? "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2)+ψp1*qpk*Ap"
                        : "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2+ψs3*qs3k*L3)+ψp1*qpk*Ap");
      s.set(++k, indent + "=" + F2(r.u) + "×(" + terms(in, r, 0, n - 1) + ")+" + end + "= " + G(r.Quk) + " kN");
      break;
    case 4:
      s.set(++k, "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2+ψs3*qs3k*L3+ψs4*qs4k*L4)+ψp1*qpk*Ap");
      s.set(++k, indent + "=" + F2(r.u) + "×(" + terms(in, r, 0, 3) + ")+" + end);
      s.set(++k, indent + "= " + G(r.Quk) + " kN");
      break;
    default:
      s.set(++k, "      Quk= u*(ψs1*qs1k*L1+ψs2*qs2k*L2+ψs3*qs3k*L3+ψs4*qs4k*L4");
      s.set(++k, "                 +ψs5*qs5k*L5)+ψp1*qpk*Ap");
      s.set(++k, indent + "=" + F2(r.u) + "×(" + terms(in, r, 0, 3) + " ");
      s.set(++k, indent + "+" + term(in, r, 4) + ")+" + end + "=" + G(r.Quk) + " kN");
      break;
  }
  s.set(++k, "               R=Quk/2= " + G(r.R) + " kN");
  if (in.belled) {
    s.set(++k, "          桩身截面A= π(D/2)\uE010=3.14×(" + G(in.D / 1000) + "/2)\uE010=" + F2(r.A) + "m\uE010。 ");
    s.set(++k, "          桩身强度承载力Q=A*fc*ψc = " + F2(r.A) + "*1000*" + G(in.fc) + " *0.6=" + G(r.Q) + "kN");
  }
  return s.render();
}

PileLayers readPileLayers(const Form& f) {
  PileLayers L;
  for (size_t i = 0; i < 5; ++i) {
    L.rows[i].kind = f.text(kRows[i].kind);
    L.rows[i].thickness = f.number(kRows[i].thickness);
    L.rows[i].qsk = f.number(kRows[i].qsk);
  }
  L.qpk = f.number("Text16");
  L.count = f.text("Combo8");
  return L;
}

void showPileLayers(Form& f) {
  const int n = LayerCount(f.text("Combo8"));
  if (n == 0) return;  // another text changes nothing
  for (int i = 1; i < 5; ++i) {
    const RowControls& row = kRows[i];
    for (const char* name : {row.kind, row.thickness, row.qsk, row.label}) f.setVisible(name, i < n);
  }
}

PileRefusal checkPileBars(double D, double bars) {
  if (D == 0) return {"桩身直径D不能为0，请重新输入", kInputTitle};
  if (bars == 0) return {"纵筋根数不能为0，请重新输入", kInputTitle};
  return {};
}

PileBars computePileBars(double D, double bars, double barDiameter) {
  PileBars b;
  b.ratio = 100 * bars * barDiameter * barDiameter / (D * D);
  b.spacing = kPi * D / bars;
  return b;
}

const std::vector<std::string>& pileStrata() {
  static const std::vector<std::string> strata = {"粘,粉土", "砂土", "强风化", "中风化", "微风化"};
  return strata;
}

Node pileBarsFrame() {
  return frame("Frame4", "纵筋构造配筋方案",
               {
                   row({entry("Text22", "20").width(3).label("纵筋根数n"), "Φ",
                        entry("Text23", "16").width(3).label("纵筋直径d … mm")}),
                   row({"配筋率", "(%)", entry("Text24", "").width(6).result().label("配筋率(%)"), "  间距", "(mm)",
                        entry("Text25", "").width(5).result().label("间距(mm)")}),
               });
}

Node pileVolumeFrame() { return frame("Frame5", "", {row({"混凝土用量", entry("Text26", "").width(15).result(), "m³"})}); }

Node pileTableButtons(const std::string& endChart) {
  return row({button("Command3", "极限侧阻力标准值查询", OpenChart("frmTip")),
              button("Command4", "极限端阻力标准值查询", OpenChart(endChart))});
}

Node pileCapacityFrame(Handler onCapacity) {
  const std::vector<std::string> kinds = {kClaySilt, kSandGravel};
  std::vector<Node> rows;
  rows.push_back(row({"桩长H=", entry("Text9", "18").width(6), "m", "  桩护壁厚度c=", entry("Text10", "100").width(6),
                      "mm"}));
  rows.push_back(row({"计算土层", combo("Combo8", {"1层", "2层", "3层", "4层", "5层"}, "3层", false, showPileLayers)}));
  // Column heads with their units: a hidden row leaves no piece of itself behind.
  rows.push_back(row({"          类型          厚度(m)   侧阻力qsk(kPa)  端阻力qpk(kPa)"}));
  for (size_t i = 0; i < 5; ++i) {
    const RowControls& c = kRows[i];
    std::vector<Node> cells = {label(c.label, c.caption), combo(c.kind, kinds, kDefaultKinds[i], false).width(7),
                               entry(c.thickness, kDefaultThickness[i]).width(6).label("厚度 … m"),
                               entry(c.qsk, kDefaultQsk[i]).width(8).label("侧阻力qsk … kPa")};
    if (i == 0) cells.push_back(entry("Text16", "5000").width(8).label("端阻力qpk … kPa"));
    Node r = row(std::move(cells));
    if (i >= 3)
      for (Node& cell : r.children) cell.hidden();
    rows.push_back(std::move(r));
  }
  rows.push_back(label("Label14", "注:对于扩底桩变截面以上2d 长度范围不计侧阻力").fg(Color{255, 0, 0}));
  rows.push_back(row({stretch(), button("Command2", "承载力计算", std::move(onCapacity))}));
  return frame("Frame3", "承载力计算", std::move(rows));
}

}  // namespace qinglan::foundations
