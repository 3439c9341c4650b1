#include "calculators/airdefence/roof_slab.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/concrete.h"

namespace qinglan::airdefence {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

const char* kFromLoads = "已知荷载求配筋";
const char* kFromMoment = "已知弯矩求配筋";
const char* kSupports[] = {"四边固定", "单边长向简支", "单边短向简支", "相邻边简支"};
const char* kSheet = "Text9";
// Result rows: As and rho of Mx1, Mx', My1, My' (the first row alone for a given moment).
const char* kRowFields[4][2] = {{"Text12", "Text13"}, {"Text14", "Text15"}, {"Text16", "Text17"}, {"Text18", "Text19"}};

const char* kGradeText = "请正确输入混凝土强度等级！";
const char* kGradeTitle = "你存心出错吗？！";
const char* kDepthText = "受压区高度超限";
const char* kDepthTitle = "详《砼规》7.2.1-3";

bool IsSupport(const std::string& t) {
  for (const char* s : kSupports)
    if (t == s) return true;
  return false;
}

// Minimum ratio in per cent: GB 50038-2005 4.11.7 by grade for the air-defence slab,
// the larger of 0.2 and 45 ft / fy (GB 50010-2002 9.5.1) for the ordinary slab.
double MinimumRatio(bool airDefence, double grade, const ConcreteDesignValues& c, double fy) {
  if (airDefence) return grade < 40 ? 0.25 : grade < 60 ? 0.30 : 0.35;
  const double r = 45 * c.ft / fy;
  return r > 0.2 ? r : 0.2;
}

// Step 4 of the design: x from formula 7.2.1-1 solved, As from 7.2.1-2.
SlabMomentDesign Design(double M, float h0, double alpha1, double fd, double fyd) {
  SlabMomentDesign d;
  d.M = M;
  const BendingDesign b = DesignBending(M, h0, alpha1, fd, fyd);
  d.solved = !b.tooThin;
  if (d.solved) {
    d.x = b.x;
    d.As = b.As;
    d.rho = d.As / (10 * static_cast<double>(h0));
  }
  return d;
}

}  // namespace

SlabSupport SupportOf(const std::string& text) {
  if (text == kSupports[1]) return SlabSupport::LongEdgeHinged;
  if (text == kSupports[2]) return SlabSupport::ShortEdgeHinged;
  if (text == kSupports[3]) return SlabSupport::AdjacentEdgesHinged;
  return SlabSupport::AllFixed;
}

RoofSlabRefusal checkRoofSlabInput(const RoofSlabInput& in, MaterialAdjustment& mat, bool& gradeMissing) {
  gradeMissing = !FindAirDefenceConcrete(in.grade);
  // Grades below C20 or above C80 are refused by the first check; a grade between them
  // that is not a multiple of 5 has no row either.
  if (gradeMissing) return {kGradeText, kGradeTitle};
  if (!FindMaterialAdjustment(in.grade, in.rebarText, mat))
    return {"请从列表中选择钢筋类别：HPB235、HRB335或HRB400！", "钢筋类别有误！"};
  if (!in.singlesFit) return {"荷载或弯矩调幅系数超出数值范围，请重新输入！", "输入数据有误！"};
  // h0 is held in single precision: a thickness beyond it cannot be held as typed.
  if (!FitsSingle(in.h - in.c - 5)) return {"板厚或保护层厚度超出数值范围，请重新输入！", "输入数据有误！"};
  if (in.h - in.c - 5 <= 0) return {"板厚须大于保护层厚度加5mm，请加大板厚！", "板厚不够！"};
  if (in.fromLoads) {
    if (!IsSupport(in.supportText)) return {"请从列表中选择支承条件！", "支承条件有误！"};
    if (!(in.mu > 0)) return {"弯矩调幅系数须大于0！", "别玩火！"};
  }
  return {};
}

RoofSlabResult computeRoofSlab(const RoofSlabInput& in, const MaterialAdjustment& mat) {
  RoofSlabResult r;
  const ConcreteDesignValues& c = *mat.concrete;
  const double fy = mat.rebar->fy;
  r.h0 = ToSingle(in.h - in.c - 5);
  const double h0 = r.h0;
  // Air-defence slab: the adjusted strengths; ordinary slab: the plain ones.
  r.fd = in.airDefence ? mat.fcr() : c.fc;
  r.fyd = in.airDefence ? static_cast<double>(mat.fyr()) : fy;
  // xi_b by formula 7.1.4 with eps_cu taken as 0.0033 up to C50 (7.1.2).
  r.xiB = BalancedDepthRatio(c.beta1, in.grade, r.fyd, mat.Es(), XiRule::Capped);
  r.xiBh0 = r.xiB * h0;
  r.rhoMin = MinimumRatio(in.airDefence, in.grade, c, fy);
  r.AsMin = 10 * r.rhoMin * h0;

  if (!in.fromLoads) {
    r.rows[0] = Design(in.M, r.h0, c.alpha1, r.fd, r.fyd);
    r.rowCount = 1;
    return r;
  }
  if (in.airDefence) {
    r.q = 1.2 * in.g + 1.0 * static_cast<double>(in.qe);  // GB 50038-2005 4.10.2-1
  } else {
    r.q1 = 1.2 * in.g + 1.4 * in.q;           // GB 50009-2001 3.2.3-1
    r.q2 = 1.35 * in.g + (1.4 * 0.7) * in.q;  // 3.2.3-2
    r.q = r.q1 > r.q2 ? r.q1 : r.q2;
  }
  r.ratio = SnapRatio(Quotient(in.Ly, in.Lx));
  if (const auto k = TwoWaySlabCoefficients(SupportOf(in.supportText), r.ratio)) {
    r.hasRow = true;
    r.kMx = k->mx;
    r.kMx0 = k->mx0;
    r.kMy = k->my;
    r.kMy0 = ToSingle(k->my0);
  }
  // Redistribution: midspans raised by 1/mu, supports reduced by mu.
  r.invMu = ToSingle(1.0 / static_cast<double>(in.mu));
  r.muKMy0 = in.mu * r.kMy0;
  const double Ly = in.Ly / 1000, L2 = Ly * Ly, mu = in.mu, invMu = r.invMu;
  r.Mx = r.kMx * invMu * r.q * L2;
  r.My = r.kMy * invMu * r.q * L2;
  r.Mx0 = r.kMx0 * mu * r.q * L2;
  r.My0 = static_cast<double>(r.muKMy0) * r.q * L2;
  // Midspan moments for a Poisson ratio of 1/6 (concrete).
  r.Mx1 = r.Mx + r.My / 6;
  r.My1 = r.My + r.Mx / 6;
  const double moments[4] = {r.Mx1, r.Mx0, r.My1, r.My0};
  for (int i = 0; i < 4; ++i) r.rows[i] = Design(moments[i], r.h0, c.alpha1, r.fd, r.fyd);
  // The first row is held in single precision.
  r.rows[0].As = ToSingle(r.rows[0].As);
  r.rows[0].rho = ToSingle(r.rows[0].rho);
  r.rowCount = 4;
  return r;
}

RoofSlabRefusal checkRoofSlabResult(const RoofSlabResult& r) {
  bool finite = std::isfinite(r.xiBh0) && std::isfinite(r.AsMin) && std::isfinite(r.q) && std::isfinite(r.q1) &&
                std::isfinite(r.q2) && std::isfinite(r.Mx) && std::isfinite(r.Mx0) && std::isfinite(r.My) &&
                std::isfinite(r.My0) && std::isfinite(r.Mx1) && std::isfinite(r.My1) && std::isfinite(r.invMu);
  for (int i = 0; i < r.rowCount; ++i)
    finite = finite && std::isfinite(r.rows[i].M) && std::isfinite(r.rows[i].As) && std::isfinite(r.rows[i].rho);
  if (!finite) return {"计算结果超出数值范围，请检查输入数据！", "输入数据有误！"};
  return {};
}

RoofSlabRefusal firstRoofSlabCheck(const RoofSlabInput& in, const RoofSlabResult& r) {
  if (in.grade < 20 || in.grade > 80) return {kGradeText, kGradeTitle};
  if (in.fromLoads) {
    if (in.Lx < in.Ly) return {"长边不能小于短边！", "别看错！"};
    if (in.mu > 1) return {"弯矩调幅系数不能超过1！", "别玩火！"};
    if (!r.hasRow) return {"本软件仅仅计算双向板,且长短边比值只能在1~2之间！", "抱歉！"};
    for (int i = 0; i < r.rowCount; ++i)
      if (!r.rows[i].solved || r.rows[i].x > r.xiBh0) return {kDepthText, kDepthTitle};
  } else if (!r.rows[0].solved || r.rows[0].x >= r.xiBh0) {
    return {kDepthText, kDepthTitle};
  }
  return {};
}

namespace {

// The xi_b line: with eps_cu = 0.0033 up to C50 the capped form, above C50 the formula.
std::string XiLine(const std::string& lead, const std::string& beta1, const std::string& fy,
                   const std::string& es, double grade) {
  if (grade <= 50) return lead + beta1 + "÷[1+" + fy + "÷(" + es + "×0.0033)]=";
  return lead + beta1 + "÷{1+" + fy + "÷[" + es + "×(0.0033-<" + G(grade) + "-50>×0.00001)]}=";
}

}  // namespace

std::string roofSlabSheet(const RoofSlabInput& in, const MaterialAdjustment& mat, const RoofSlabResult& r) {
  const bool air = in.airDefence;
  const ConcreteDesignValues& c = *mat.concrete;
  const double fy = mat.rebar->fy;
  ReportText s(in.fromLoads ? 75 : 76);
  const std::string m2 = "N/mm\uE010", kN2 = "kN/m\uE010", mm2 = "mm\uE010";
  const std::string h0 = S(r.h0), alpha = G(c.alpha1), fd = G(r.fd);
  const std::string fyd = air ? S(static_cast<float>(r.fyd)) : G(r.fyd);
  // fy as the xi_b line writes it: times gamma_d for the air-defence slab.
  const std::string fyXi = air ? G(fy) + "×" + S(mat.gammaDSteelSingle()) : G(fy);
  const std::string minLine = std::string(air ? "    按《人规》4.11.7条：最小配筋率ρmin=" : "    按《砼规》9.5.1条：最小配筋率ρmin=") +
                              F2(r.rhoMin) + "%";
  const std::string asMinLine =
      "    按构造配筋率Asmin=" + F4(r.rhoMin / 100) + "×1000×" + h0 + "=" + F0(r.AsMin) + mm2;

  s.set(1, "                    计 算 书");
  s.set(4, air ? "      混凝土强度等级为C" + G(in.grade) + "，fc=" + G(c.fc) + m2 + "，材料调整系数γd=" + G(mat.gammaDConcrete())
               : "      混凝土强度等级为C" + G(in.grade) + "，fc=" + G(c.fc) + m2 + "，");
  s.set(5, air ? "      钢筋等级为" + in.rebarText + "，fy=" + G(fy) + m2 + "，材料调整系数γd=" + S(mat.gammaDSteelSingle())
               : "      钢筋等级为" + in.rebarText + "，fy=" + G(fy) + m2 + "，");

  if (!in.fromLoads) {
    const SlabMomentDesign& d = r.rows[0];
    s.set(3, "条件：计算1000mm宽板带，板厚h=" + G(in.h) + "mm，保护层厚度c=" + G(in.c) + "mm，");
    s.set(6, "      弯矩M=" + G(in.M) + "kN.m。");
    // The literal 0.8 stands for beta1, and Es for its value.
    s.set(7, XiLine("      ξb=", "0.8", fyXi, "Es", in.grade) + F4(r.xiB));
    s.set(8, air ? "        x=ho-√(ho\uE010-2M/α/fcr/b)" : "        x=ho-√(ho\uE010-2M/α/fc/b)");
    if (d.solved) {
      const bool within = d.x < r.xiBh0;
      s.set(9, "  ∴    x=" + h0 + "-√(" + h0 + "\uE010-2×" + F2(in.M) + "×1000000/" + alpha + "/" + fd + "/1000)=" +
                   F2(d.x) + (within ? "mm<ξb×ho=" : "mm≥ξb×ho=") + F2(r.xiBh0));
      if (!within) s.set(10, "       板厚不够！请加大！");
      s.set(11, "  ∴   As=" + alpha + "×" + fd + "×1000×" + F2(d.x) + "/" + fyd + "=" + F0(d.As) + mm2 + "；ρ=" +
                    F2(d.rho) + "%");
    }
    s.set(12, minLine);
    s.set(13, asMinLine);
    return s.render();
  }

  s.set(3, "条件：板长边Lx=" + G(in.Lx) + "mm，短边Ly=" + G(in.Ly) + "mm，板厚h=" + G(in.h) + "mm，保护层厚度c=" + G(in.c) +
               "mm，");
  s.set(6, air ? "      恒载g=" + G(in.g) + kN2 + "，人防荷载qe=" + S(in.qe) + kN2 + "。"
               : "      恒载g=" + G(in.g) + kN2 + "，活载q=" + G(in.q) + kN2 + "。");
  s.set(7, "计算：");
  s.set(8, "1、荷载组合：");
  if (air) {
    s.set(9, "      按《人防规》GB50038-2005(4.10.2-1)：");
    s.set(10, "      q1=1.2×g+1.0×qe=1.2×" + G(in.g) + "+1.0×" + S(in.qe) + "=" + F2(r.q) + kN2 + "。");
  } else {
    s.set(9, "      按《荷规》(3.2.3-1)：");
    s.set(10, "      q1=1.2×g+1.4×q=1.2×" + G(in.g) + "+1.4×" + G(in.q) + "=" + F2(r.q1) + kN2 + "。");
    s.set(11, "      按《荷规》(3.2.3-2)：");
    s.set(12, "      q2=1.35×g+1.4×0.7×q=1.35×" + G(in.g) + "+1.4×0.7×" + G(in.q) + "=" + F2(r.q2) + kN2 + "。");
    s.set(13, r.q1 > r.q2 ? "      ∵q1>q2 ∴取q1为荷载基本组合值。" : "      ∵q1<q2 ∴取q2为荷载基本组合值。");
  }
  const std::string Ly = F2(in.Ly / 1000), q = G(r.q), invMu = FormatFixed(r.invMu, 2), mu = FormatFixed(in.mu, 2);
  s.set(14, "2、弯矩计算：Ly/Lx=" + G(in.Ly) + " / " + G(in.Lx) + " = " + F2(r.ratio) + "，查结构静力手册且弯矩调幅：");
  s.set(15, "             Mx=" + invMu + "×" + F4(r.kMx) + "×" + q + "×" + Ly + "\uE010=" + F2(r.Mx) + "kN.m");
  s.set(16, "             Mx\u0060=" + mu + "× " + F4(r.kMx0) + "×" + q + "×" + Ly + "\uE010=" + F2(r.Mx0) + "kN.m");
  s.set(17, "             My=" + invMu + "×" + F4(r.kMy) + "×" + q + "×" + Ly + "\uE010=" + F2(r.My) + "kN.m");
  s.set(18, "             My\u0060=" + mu + "× " + FormatFixed(r.kMy0, 4) + "×" + q + "×" + Ly + "\uE010=" + F2(r.My0) +
                "kN.m");
  s.set(19, "            垮中弯矩调整到泊桑比=1/6(混凝土)时的弯矩:");
  s.set(20, "            Mx=" + F2(r.Mx) + "+" + F2(r.My) + "/6=" + F2(r.Mx1) + "kN.m；My=" + F2(r.My) + "+" + F2(r.Mx) +
                "/6=" + F2(r.My1) + "kN.m");
  s.set(21, "3、强度计算：");
  s.set(22, "   受压区高度");
  s.set(23, XiLine("   ξb=", F2(c.beta1), fyXi, S(mat.Es()), in.grade) + F4(r.xiB));
  s.set(24, air ? "     x=ho-√(ho\uE010-2M/α/fcr/b)" : "     x=ho-√(ho\uE010-2M/α/fc/b)");
  s.set(29, air ? "     As=α×fcr×b×x/fyr ；ρ=As/b/ho " : "     As=α×fc×b×x/fy ；ρ=As/b/ho" + std::string(22, ' '));
  for (int i = 0; i < 4; ++i) {
    const SlabMomentDesign& d = r.rows[i];
    if (!d.solved) continue;  // no compression zone carries this moment
    const std::string n = std::to_string(i + 1);
    // The text reads "<" whatever the comparison; a depth beyond xi_b h0 is refused.
    s.set(25 + i, "  ∴x" + n + "=" + h0 + "-√(" + h0 + "\uE010-2×" + F2(d.M) + "×1000000/" + alpha + "/" + fd +
                      "/1000)=" + F2(d.x) + "mm<ξb×ho=" + F2(r.xiBh0));
    const std::string As = i == 0 ? FormatFixed(ToSingle(d.As), 0) : F0(d.As);
    const std::string rho = i == 0 ? FormatFixed(ToSingle(d.rho), 2) : F2(d.rho);
    s.set(30 + i, "  ∴As" + n + "=" + alpha + "×" + fd + "×1000×" + F2(d.x) + "/" + fyd + "=" + As + mm2 + "；ρ=" + rho + "%");
  }
  s.set(34, minLine);
  s.set(35, asMinLine);
  return s.render();
}

RoofSlabInput readRoofSlab(const Form& f) {
  RoofSlabInput in;
  in.airDefence = f.checked("Option1");
  in.modeText = f.text("Combo1");
  in.fromLoads = !f["Text8"].visible;  // the mode the window shows
  in.supportText = f.text("Combo3");
  in.rebarText = f.text("Combo2");
  in.Lx = f.number("Text1");
  in.Ly = f.number("Text2");
  in.h = f.number("Text3");
  in.c = f.number("Text4");
  in.grade = f.number("Text10");
  in.g = f.number("Text5");
  in.q = f.number("Text6");
  const double qe = f.number("Text7"), mu = f.number("Text11");
  // Only the values the compute uses must fit single precision: qe in the air-defence
  // slab from loads, mu from loads (their fields are hidden otherwise).
  in.singlesFit = (!in.fromLoads || !in.airDefence || FitsSingle(qe)) && (!in.fromLoads || FitsSingle(mu));
  in.qe = ToSingle(qe);
  in.mu = ToSingle(mu);
  in.M = f.number("Text8");
  return in;
}

namespace {

void BlankRows(Form& f) {
  for (const auto& row : kRowFields) {
    f.setText(row[0], "");
    f.setText(row[1], "");
  }
}

// A refusal: the message, the sheet emptied and no result row left standing.
void Refuse(Form& f, const RoofSlabRefusal& bad) {
  f.refuse(bad.text, bad.title, kSheet);
  BlankRows(f);
}

// The air-defence list, run whatever the first list found: only its first failing
// check acts; the thin-slab check only warns.
void AirDefenceChecks(Form& f, const RoofSlabInput& in) {
  if (!in.airDefence) return;
  if (in.grade < 25) {
    Refuse(f, {"人防混凝土强度等级不能小于25！", "看看规范！"});
  } else if (in.h < 200) {
    f.message("小心!人防顶板厚度不能小于200！", "提醒！");
  } else if (in.c < 20) {
    Refuse(f, {"保护层厚度不能小于20！", "看看规范！"});
  }
}

}  // namespace

void runRoofSlab(Form& f) {
  const RoofSlabInput in = readRoofSlab(f);
  MaterialAdjustment mat{};
  bool gradeMissing = false;
  if (const RoofSlabRefusal bad = checkRoofSlabInput(in, mat, gradeMissing)) {
    Refuse(f, bad);
    // A grade outside C20..C80 is the first check's refusal: the air-defence list follows.
    if (gradeMissing && (in.grade < 20 || in.grade > 80)) AirDefenceChecks(f, in);
    return;
  }
  const RoofSlabResult r = computeRoofSlab(in, mat);
  if (const RoofSlabRefusal bad = checkRoofSlabResult(r)) {
    Refuse(f, bad);
    return;
  }
  // Each row: As and rho of its moment, or the minimum steel when less is required; a
  // moment without a solution leaves its row blank.
  BlankRows(f);
  for (int i = 0; i < r.rowCount; ++i) {
    const SlabMomentDesign& d = r.rows[i];
    if (!d.solved) continue;
    const bool minimum = d.As < r.AsMin;
    if (minimum) {
      f.setText(kRowFields[i][0], F0(r.AsMin));
      f.setText(kRowFields[i][1], F2(r.rhoMin));
    } else if (r.rowCount == 4 && i == 0) {
      // The first row from loads is held in single precision: printed as the sheet prints it.
      f.setText(kRowFields[i][0], FormatFixed(ToSingle(d.As), 0));
      f.setText(kRowFields[i][1], FormatFixed(ToSingle(d.rho), 2));
    } else {
      f.setText(kRowFields[i][0], F0(d.As));
      f.setText(kRowFields[i][1], F2(d.rho));
    }
  }
  f.setText(kSheet, roofSlabSheet(in, mat, r));
  if (const RoofSlabRefusal bad = firstRoofSlabCheck(in, r)) Refuse(f, bad);
  AirDefenceChecks(f, in);
}

namespace {

const Color kBlue{0, 0, 255};
const Color kRed{255, 0, 0};
const Color kHatch{90, 90, 90};
const Color kHinge{0, 0, 200};

// Plan of the slab with its support condition: fixed edges hatched, simply supported
// edges drawn as a thin line on small circles. Lx is the long side (horizontal).
std::shared_ptr<const Drawing> supportDiagram(bool bottomHinged, bool rightHinged, const char* caption) {
  auto d = std::make_shared<Drawing>(300, 230);
  const float x0 = 50, y0 = 30, x1 = 250, y1 = 170;
  d->fillRect(x0, y0, x1 - x0, y1 - y0, Color{235, 235, 235});
  auto fixedEdge = [&](float ax, float ay, float bx, float by, float nx, float ny) {
    d->line(ax, ay, bx, by, kBlack, 2.5f);
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
      const float px = ax + (bx - ax) * i / n, py = ay + (by - ay) * i / n;
      d->line(px, py, px + nx * 8 - ny * 5, py + ny * 8 + nx * 5, kHatch);
    }
  };
  auto hingedEdge = [&](float ax, float ay, float bx, float by, float nx, float ny) {
    d->line(ax, ay, bx, by, kHinge, 1.5f);
    for (int i = 1; i < 6; ++i) {
      const float px = ax + (bx - ax) * i / 6, py = ay + (by - ay) * i / 6;
      d->ellipse(px + nx * 4, py + ny * 4, 3, 3, kHinge);
    }
  };
  fixedEdge(x0, y0, x1, y0, 0, -1);  // top (long edge)
  fixedEdge(x0, y0, x0, y1, -1, 0);  // left (short edge)
  if (bottomHinged) hingedEdge(x0, y1, x1, y1, 0, 1); else fixedEdge(x0, y1, x1, y1, 0, 1);
  if (rightHinged) hingedEdge(x1, y0, x1, y1, 1, 0); else fixedEdge(x1, y0, x1, y1, 1, 0);
  d->dimH(x0, x1, 195, "Lx", kBlue);
  d->dimV(y0, y1, 280, "Ly", kBlue);
  d->text(100, 212, caption, kBlack, 12);
  return d;
}

void showSupport(Form& f, const std::string& item) {
  const char* pictures[] = {"OLE1", "OLE2", "OLE3", "OLE4"};
  for (int i = 0; i < 4; ++i)
    if (item == kSupports[i]) {
      for (int j = 0; j < 4; ++j) f.setVisible(pictures[j], i == j);
      return;
    }
}

void setSlabType(Form& f, bool air) {
  for (const char* n : {"Label7", "Text7", "Label7Unit"}) f.setVisible(n, air);
  for (const char* n : {"Label6", "Text6", "Label6Unit"}) f.setVisible(n, !air);
  f.setText(kSheet, "");
}

void setMode(Form& f, const std::string& item) {
  if (item != kFromLoads && item != kFromMoment) return;
  const bool loads = item == kFromLoads;
  for (const char* n : {"Label1", "Text1", "Label1Unit", "Label2", "Text2", "Label2Unit", "Label11", "Text11"})
    f.setVisible(n, loads);
  for (int i = 1; i < 4; ++i)
    for (const std::string& part : {std::string("LabelAs"), std::string("LabelRho"), std::string("LabelPercent")})
      f.setVisible(part + std::to_string(i + 1), loads);
  for (int i = 1; i < 4; ++i) {
    f.setVisible(kRowFields[i][0], loads);
    f.setVisible(kRowFields[i][1], loads);
  }
  for (const char* n : {"Label8", "Text8", "Label8Unit", "LabelSize"}) f.setVisible(n, !loads);
  for (const char* n : {"Text5", "Text6", "Text7"}) f.setEnabled(n, loads);
  f.setText(kSheet, "");
}

Node resultRow(int i) {
  const std::string n = std::to_string(i + 1);
  const char* moments[] = {"跨中Mx", "支座Mx`", "跨中My", "支座My`"};
  return row({label("LabelAs" + n, "Asx="), entry(kRowFields[i][0], "").result().width(7).label(
                  std::string("Asx= … mm²（") + moments[i] + (i == 0 ? "；已知弯矩时为M）" : "）")),
              label("LabelRho" + n, "mm²，ρ="), entry(kRowFields[i][1], "").result().width(6).label(
                  std::string("ρ= … %（") + moments[i] + "）"),
              label("LabelPercent" + n, "%")});
}

const FormDef& buildForm() {
  using FC = FilterClass;
  const std::vector<std::string> modes = {kFromLoads, kFromMoment};
  const std::vector<std::string> supports = {kSupports[0], kSupports[1], kSupports[2], kSupports[3]};
  static const FormDef def(
      "Form16", "人防顶板",
      row({
          column({
              stack({picture("OLE1", supportDiagram(false, false, "四边固定")).size(300, 230),
                     picture("OLE2", supportDiagram(true, false, "单边长向简支")).size(300, 230).hidden(),
                     picture("OLE3", supportDiagram(false, true, "单边短向简支")).size(300, 230).hidden(),
                     picture("OLE4", supportDiagram(true, true, "相邻边简支")).size(300, 230).hidden()}),
              sheet(kSheet, Scroll::Vertical),
          }),
          column({
              frame("Frame1", "条件：",
                    {
                        row({option("Option1", "人防板", true, [](Form& f) { setSlabType(f, true); }),
                             option("Option2", "普通板", false, [](Form& f) { setSlabType(f, false); })}),
                        row({label("Label12", "条件：").fg(kRed),
                             combo("Combo1", modes, kFromLoads, false,
                                   [](Form& f) { setMode(f, f.text("Combo1")); })
                                 .width(14)
                                 .label("条件：计算方式")}),
                        row({combo("Combo3", supports, supports[0], false,
                                   [](Form& f) { showSupport(f, f.text("Combo3")); })
                                 .width(12)
                                 .label("支承条件")}),
                        row({label("LabelSize", "尺寸：").hidden(), label("Label1", "尺寸：长边Lx="),
                             entry("Text1", "4000", FC::Integer).width(6).label("尺寸：长边Lx= … mm"),
                             label("Label1Unit", "mm")}),
                        row({label("Label2", "      短边Ly="), entry("Text2", "3000", FC::Integer).width(6).label("短边Ly= … mm"),
                             label("Label2Unit", "mm")}),
                        row({"      厚度h=", entry("Text3", "200", FC::Integer).width(6), "mm"}),
                        row({"      保护层c=", entry("Text4", "20", FC::Integer).width(6), "mm"}),
                        row({"材料：混凝土强度等级为C", entry("Text10", "30", FC::Integer).width(4).label("混凝土强度等级为C")}),
                        row({"      钢筋类别：", combo("Combo2", {"HPB235", "HRB335", "HRB400"}, "HRB335", false)
                                                    .label("钢筋类别")}),
                        row({"荷载：恒载g=", entry("Text5", "4.5", FC::DecimalSlash).width(6).label("恒载g= … kN/m²"),
                             "kN/m²"}),
                        row({label("Label6", "      活载q=").hidden(),
                             entry("Text6", "2.0", FC::DecimalSlash).width(6).hidden().label("活载q= … kN/m²"),
                             label("Label6Unit", "kN/m²").hidden()}),
                        row({label("Label7", "      人防荷载qe="),
                             entry("Text7", "55", FC::DecimalSlash).width(6).label("人防荷载qe= … kN/m²"),
                             label("Label7Unit", "kN/m²")}),
                        row({label("Label8", "弯矩：M=").hidden(),
                             entry("Text8", "50", FC::Integer).width(6).hidden().label("弯矩：M= … kN.m"),
                             label("Label8Unit", "kN.m").hidden()}),
                        row({label("Label11", "弯矩调幅系数="), entry("Text11", "0.8", FC::Decimal).width(6).label("弯矩调幅系数=")}),
                    })
                  .fg(kBlue),
              row({button("Command1", "计    算", runRoofSlab), stretch()}),
              frame("Frame2", "计算结果：", {resultRow(0), resultRow(1), resultRow(2), resultRow(3)}).fg(kBlue),
              stretch(),
          }),
      }));
  return def;
}

}  // namespace

const FormDef& roofSlabForm() { return buildForm(); }

static const FormRegistration kRegistration("Form16", roofSlabForm);

}  // namespace qinglan::airdefence
