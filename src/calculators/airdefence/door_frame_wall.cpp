#include "calculators/airdefence/door_frame_wall.h"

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

const char* kInputTitle = "输入有误";
const char* kWalls = "验算门框左右墙";
const char* kBeam = "验算门框上部梁";

struct CoefficientRow {
  double upTo;  // the row holds ratios up to and including this bound
  DoorCoefficients k;
};

// Double-leaf and single-leaf flat doors, by r = a / b.
const CoefficientRow kDoubleLeaf[] = {
    {0.55, {0.50, 0.60}}, {0.65, {0.48, 0.54}}, {0.75, {0.47, 0.49}},
    {0.85, {0.44, 0.44}}, {0.95, {0.42, 0.40}}, {HUGE_VAL, {0.40, 0.36}},
};
const CoefficientRow kSingleLeaf[] = {
    {0.45, {0.37, 0.48}}, {0.55, {0.37, 0.44}}, {0.65, {0.37, 0.44}}, {0.75, {0.36, 0.42}},
    {0.85, {0.36, 0.39}}, {0.95, {0.35, 0.36}}, {HUGE_VAL, {0.34, 0.34}},
};

}  // namespace

DoorCoefficients DoorLoadCoefficients(double r, bool singleLeaf) {
  const CoefficientRow* rows = singleLeaf ? kSingleLeaf : kDoubleLeaf;
  const size_t n = singleLeaf ? std::size(kSingleLeaf) : std::size(kDoubleLeaf);
  for (size_t i = 0; i + 1 < n; ++i)
    if (r <= rows[i].upTo) return rows[i].k;
  return rows[n - 1].k;
}

DoorFrameInput readDoorFrame(const Form& f) {
  DoorFrameInput in;
  in.grade = f.number("Text7");
  in.c = f.number("Text6");
  in.L = f.number("Text1");
  in.d = f.number("Text2");
  in.a = f.number("Text4");
  in.b = f.number("Text5");
  in.qe = f.number("Text3");
  in.checkText = f.text("Combo1");
  in.rebarText = f.text("Combo2");
  in.beam = in.checkText == kBeam;
  in.singleLeaf = f.checked("Option1");
  return in;
}

DoorFrameRefusal checkDoorFrame(const DoorFrameInput& in, MaterialAdjustment& mat) {
  if (!FindAirDefenceConcrete(in.grade))
    return {"混凝土强度等级只能为C20、C25、C30……C80，请重新输入", kInputTitle};
  if (!FindMaterialAdjustment(in.grade, in.rebarText, mat))
    return {"钢筋类别只能为HPB235、HRB335或HRB400，请重新选择", kInputTitle};
  if (in.checkText != kWalls && in.checkText != kBeam) return {"请选择验算门框左右墙或验算门框上部梁", kInputTitle};
  // No field takes a minus sign, so a negative value can only be pasted; it would give a
  // negative moment and steel area.
  if (in.c < 0 || in.L < 0 || in.d < 0 || in.a < 0 || in.b < 0 || in.qe < 0)
    return {"输入数据不能为负数，请重新输入", kInputTitle};
  if (in.L == 0) return {"门框墙长度L不能为0，请重新输入", kInputTitle};
  if (in.b == 0) return {"门高度b不能为0，请重新输入", kInputTitle};
  return {};
}

DoorFrameResult computeDoorFrame(const DoorFrameInput& in, const MaterialAdjustment& mat) {
  DoorFrameResult r;
  const ConcreteDesignValues& concrete = *mat.concrete;
  const double alpha1 = concrete.alpha1;
  r.h0 = in.d - in.c - 10;
  // Formula 7.1.4 with the unadjusted fy; eps_cu capped at 0.0033 up to C50 (7.1.2).
  r.xiB = BalancedDepthRatio(concrete.beta1, in.grade, mat.rebar->fy, mat.Es(), XiRule::Capped);
  r.xiBh0 = r.xiB * r.h0;
  r.r = in.a / in.b;
  const DoorCoefficients k = DoorLoadCoefficients(r.r, in.singleLeaf);
  r.g = in.beam ? k.gammaA : k.gammaB;
  // The line force from the door leaf and the moments, each held as a whole kN.m.
  r.Pe = r.g * in.qe * in.a / 1000;
  const double L = in.L / 1000;
  r.M1 = RoundHalfEven(r.Pe * in.L / 1000);
  r.M2 = RoundHalfEven(in.qe * (L * L) / 2);
  r.M = r.M1 + r.M2;
  r.fcr = mat.fcr();
  r.fyr = mat.fyrDouble();
  // Formula 7.2.1-1 over the width L: x = h0 - sqrt(h0^2 - 2 M / (alpha1 fcr L)), taken
  // in whole millimetres; h0^2 = t gives x = h0.
  r.t = 2 * r.M * 1000000 / (alpha1 * r.fcr * in.L);
  const double D = r.h0 * r.h0 - r.t;
  r.solvable = D >= 0;
  if (r.solvable) r.x = RoundAsPrinted(r.h0 - std::sqrt(D), 0);
  r.As = RoundHalfEven(alpha1 * r.fcr * in.L * r.x / r.fyr);  // formula 7.2.1-2
  r.overReinforced = !r.solvable || r.x > r.xiBh0;
  return r;
}

DoorFrameRefusal checkDoorFrameResult(const DoorFrameResult& r) {
  for (double v : {r.h0, r.xiBh0, r.r, r.Pe, r.M1, r.M2, r.t, r.x, r.As})
    if (!std::isfinite(v)) return {"计算结果超出数值范围，请检查输入数据", kInputTitle};
  for (double v : {r.M1, r.M2, r.M, r.As})
    if (!FitsInt16(v)) return {"弯矩或配筋面积超出整数范围（-32768～32767），请检查输入数据", kInputTitle};
  return {};
}

std::string doorFrameSheet(const DoorFrameInput& in, const MaterialAdjustment& mat, const DoorFrameResult& r) {
  ReportText s(82);
  const ConcreteDesignValues& concrete = *mat.concrete;
  const std::string Pe = G(r.Pe), qe = G(in.qe), L = F2(in.L / 1000), h0 = G(r.h0), fcr = G(r.fcr), fyr = G(r.fyr);
  const std::string x = r.solvable ? F0(r.x) : "";
  s.set(1, "本项目根据《人民防空地下室设计规范》GB50038-2005，以下简称“规范”计算。");
  s.set(2, "查规范表格得本门框墙等效荷载标准值qe=" + qe + "kPa");
  if (in.beam) {
    s.set(3, "查表得当a/b=" + F2(r.r) + "时，γa=" + F2(r.g) + "，门扇传递给门框梁的作用力：");
    s.set(4, "    Pe=γa×qe×a=" + F2(r.g) + "×" + qe + "×" + F2(in.a / 1000) + "=" + Pe + "kN/m");
  } else {
    s.set(3, "查表得当a/b=" + F2(r.r) + "时，γb=" + F2(r.g) + "，门扇传递给门框墙的作用力：");
    s.set(4, "    Pe=γb×qe×a =" + F2(r.g) + "×" + qe + "×" + F2(in.a / 1000) + "=" + Pe + "kN/m");
  }
  s.set(5, "门扇传递给门框墙的弯矩：");
  s.set(6, "    M1=Pe×L=" + Pe + "×" + L + "=" + FormatInteger(r.M1) + "kN.m");
  s.set(7, "直接作用在门框墙的弯矩：");
  s.set(8, "    M2=qe×L\uE010/2=" + qe + "×" + L + "\uE010/2=" + FormatInteger(r.M2) + "kN.m");
  s.set(9, "∴  M=M1+M2=" + FormatInteger(r.M1) + "+" + FormatInteger(r.M2) + "=" + FormatInteger(r.M) + "kN.m");
  s.set(10, "混凝土强度等级为C" + G(in.grade) + "，fcr=" + G(mat.gammaDConcrete()) + "×" + G(concrete.fc) + "=" + fcr +
                "N/mm\uE010，");
  s.set(11, "钢筋等级为" + in.rebarText + "，fyr=" + G(mat.gammaDSteel()) + "×" + G(mat.rebar->fy) + "=" + fyr +
                "N/mm\uE010，");
  s.set(12, "门框墙有效截面高度ho=" + h0 + "mm，");
  s.set(13, "∴  x=" + h0 + "-√(" + h0 + "\uE010-2×" + F0(r.M) + "×1000000/" + G(concrete.alpha1) + "/" + fcr + "/" +
                G(in.L) + ")=" + x + "mm< ξb×ho=" + F0(r.xiBh0) + "mm");
  s.set(14, "∴  As=" + G(concrete.alpha1) + "×" + fcr + "×" + G(in.L) + "×" + x + "/" + fyr + "=" + FormatInteger(r.As) +
                "mm\uE010。");
  return s.render();
}

namespace {

void refuse(Form& f, const std::string& text, const std::string& title) {
  f.refuse(text, title, "RichTextBox1", {"Text8"});
}

}  // namespace

void runDoorFrame(Form& f) {
  const DoorFrameInput in = readDoorFrame(f);
  if (in.grade < 20 || in.grade > 80) {
    // The window's first check: no material row, nothing computed.
    refuse(f, "请正确输入混凝土强度等级！", "你存心出错吗？！");
    return;
  }
  MaterialAdjustment mat{};
  DoorFrameRefusal bad = checkDoorFrame(in, mat);
  DoorFrameResult r;
  if (!bad) {
    r = computeDoorFrame(in, mat);
    bad = checkDoorFrameResult(r);
  }
  if (bad) {
    refuse(f, bad.text, bad.title);
    return;
  }
  f.setText("Text8", FormatInteger(r.As));
  f.setText("RichTextBox1", doorFrameSheet(in, mat, r));
  if (r.overReinforced) refuse(f, "请加大截面！", "超筋！");
}

namespace {

// Elevation of the door opening in the wall: the door leaf (one or two leaves) passes
// its line force Pe to the side walls (width L each side) or to the beam above.
std::shared_ptr<const Drawing> doorDiagram(bool beam, bool singleLeaf) {
  auto g = std::make_shared<Drawing>(300, 260);
  const Color blue{0, 0, 160}, red{200, 0, 0}, concrete{200, 200, 200}, leaf{120, 120, 120};
  const float left = 90, right = 210, top = 80, bottom = 230;
  // walls around the opening
  g->fillRect(20, 30, 260, top - 30, concrete).fillRect(20, top, left - 20, bottom - top, concrete);
  g->fillRect(right, top, 280 - right, bottom - top, concrete);
  g->rect(20, 30, 260, bottom - 30).rect(left, top, right - left, bottom - top);
  // leaves
  if (singleLeaf) {
    g->rect(left + 4, top + 4, right - left - 8, bottom - top - 8, leaf);
    g->ellipse(right - 16, (top + bottom) / 2, 3, 3, leaf, true);
  } else {
    const float mid = (left + right) / 2;
    g->rect(left + 4, top + 4, mid - left - 6, bottom - top - 8, leaf);
    g->rect(mid + 2, top + 4, right - mid - 6, bottom - top - 8, leaf);
  }
  g->text(left + 8, top + 10, singleLeaf ? "单扇" : "双扇", leaf, 11);
  if (beam) {
    g->fillRect(left - 10, top - 22, right - left + 20, 20, Color{255, 210, 210}).rect(left - 10, top - 22, right - left + 20, 20, red);
    for (float x = left + 10; x < right; x += 25) g->arrow(x, top + 24, x, top + 2, red);
    g->text(right + 6, top - 40, "门框梁", red, 11);
    g->text(left + 40, top + 28, "Pe", red, 11);
  } else {
    g->fillRect(20, top, left - 20, bottom - top, Color{255, 210, 210}).fillRect(right, top, 280 - right, bottom - top,
                                                                                  Color{255, 210, 210});
    for (float y = top + 20; y < bottom; y += 30) {
      g->arrow(left + 22, y, left + 2, y, red);
      g->arrow(right - 22, y, right - 2, y, red);
    }
    g->text(22, bottom - 22, "门框墙", red, 11);
    g->text(left + 24, top + 40, "Pe", red, 11);
    g->dimH(20, left, 248, "L", blue);
  }
  g->dimH(left, right, 18, "a", blue);
  g->dimV(top, bottom, 292, "b", blue);
  return g;
}

struct DiagramRow {
  const char* name;
  bool beam, singleLeaf;
};
const DiagramRow kDiagrams[] = {
    {"OLE1", false, false}, {"OLE2", false, true}, {"OLE3", true, false}, {"OLE4", true, true}};

// A check chosen: both of its diagrams shown (the one of the door type on top), the
// other two hidden.
void checkChosen(Form& f) {
  const std::string text = f.text("Combo1");
  if (text != kWalls && text != kBeam) return;
  const bool beam = text == kBeam, single = f.checked("Option1");
  for (const auto& d : kDiagrams) {
    f.setVisible(d.name, d.beam == beam);
    if (d.beam == beam && d.singleLeaf == single) f.bringToFront(d.name);
  }
}

// A door type chosen: its diagram of the current check shown, the other door's hidden.
void doorChosen(Form& f, bool single) {
  const std::string text = f.text("Combo1");
  if (text != kWalls && text != kBeam) return;
  const bool beam = text == kBeam;
  for (const auto& d : kDiagrams) {
    if (d.beam != beam) continue;
    f.setVisible(d.name, d.singleLeaf == single);
    if (d.singleLeaf == single) f.bringToFront(d.name);
  }
}

const Color kBlue{0, 0, 255};
const Color kGreen{0, 255, 0};

Node field(const std::string& name, const std::string& text, FilterClass filter = FilterClass::Integer) {
  return entry(name, text, filter).width(6);
}

const FormDef& buildForm() {
  using FC = FilterClass;
  std::vector<Node> diagrams;
  for (const auto& d : kDiagrams) {
    Node n = picture(d.name, doorDiagram(d.beam, d.singleLeaf)).size(240, 208);
    if (std::string(d.name) != "OLE1") n.hidden();
    diagrams.push_back(n);
  }
  static const FormDef def(
      "Form11", "门框墙计算",
      column({
          row({
              column({
                  stack(diagrams),
                  frame("Frame2", "荷载查看", {row({button("Command2", "甲类地下室", OpenChart("frmTip3")), button("Command3", "乙类地下室", OpenChart("frmTip4"))})})
                      .fg(kBlue),
              }),
              column({
                  row({combo("Combo1", {kWalls, kBeam}, kWalls, true, checkChosen).label("验算内容"), stretch()}),
                  row({"混凝土强度等级为C", field("Text7", "30", FC::Decimal).width(4).label("混凝土强度等级为C"),
                       ",钢筋类别：", combo("Combo2", {"HPB235", "HRB335", "HRB400"}, "HRB335", false).label("钢筋类别："),
                       "保护层厚：", field("Text6", "20").width(4).label("保护层厚： … mm"), "mm", stretch()}),
                  row({"门框墙长度L=", field("Text1", "900").label("门框墙长度L= … mm"), "mm，厚度d=", field("Text2", "300").label("厚度d= … mm"), "mm", stretch()}),
                  row({"门宽度a=", field("Text4", "1300").label("门宽度a= … mm"), "mm，高度b=", field("Text5", "2500").label("高度b= … mm"), "mm，", stretch()}),
                  row({"等效静荷载标准值qe=", field("Text3", "240"), "kPa", stretch()}),
                  row({"平板门类型：", option("Option1", "单扇", false, [](Form& f) { doorChosen(f, true); }),
                       option("Option2", "双扇", true, [](Form& f) { doorChosen(f, false); }), stretch()}),
                  row({button("Command1", "计算", runDoorFrame), "配筋面积：",
                       entry("Text8", "", FC::Integer).result().bg(kGreen).width(8).label("配筋面积： … mm²"), "mm²",
                       stretch()}),
                  stretch(),
              }),
              stretch(),
          }),
          sheet("RichTextBox1", Scroll::Both),
      }),
      MessageIcon::Error, "Command1");
  return def;
}

}  // namespace

const FormDef& doorFrameForm() { return buildForm(); }

static const FormRegistration kRegistration("Form11", doorFrameForm);

}  // namespace qinglan::airdefence
