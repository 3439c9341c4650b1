#include "calculators/tools/material_data.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "kernel/concrete.h"

namespace qinglan::tools {

namespace {

constexpr double kPiThousand = 3141.5926;  // π × 1000 mm: a bar area per metre of bar
const char* kTitle = "输入有误";

const char* const kConcreteBoxes[] = {"Text28", "Text27", "Text26", "Text25", "Text24"};

// Minimum covers of slabs and walls, beams and columns (mm): one row per environment
// class, one column per grade range (C <= 20; 20 < C <= 45; C >= 50); 0 where a grade of
// C20 or less is not allowed outside class one.
struct CoverRow {
  const char* environment;
  double upTo20, upTo45, from50;
};
const CoverRow kSlabCover[] = {{"一", 20, 15, 15}, {"二a", 0, 20, 20}, {"二b", 0, 25, 20}, {"三", 0, 30, 25}};
const CoverRow kBeamCover[] = {{"一", 30, 25, 25}, {"二a", 0, 30, 30}, {"二b", 0, 35, 30}, {"三", 0, 40, 35}};
const CoverRow kColumnCover[] = {{"一", 30, 30, 30}, {"二a", 0, 30, 30}, {"二b", 0, 35, 30}, {"三", 0, 40, 35}};

const RebarGrade* barGradeOf(int option) {
  switch (option) {
    case 1: return FindRebar("HPB235");
    case 2: return FindRebar("HRB335");
    case 3: return FindRebar("HRB400");
    default: return nullptr;
  }
}

}  // namespace

MinimumCover MinimumCoverOf(const std::string& member, const std::string& environment, double grade,
                            bool blinding) {
  MinimumCover c;
  if (member == "基础") {
    c.cover = blinding ? 40 : 70;
    return c;
  }
  if (member == "地下工程") {
    c.cover = 50;
    return c;
  }
  const CoverRow* rows = member == "板、墙" ? kSlabCover : member == "梁" ? kBeamCover : member == "柱" ? kColumnCover
                                                                                                  : nullptr;
  if (!rows) return c;
  for (int i = 0; i < 4; ++i) {
    const CoverRow& row = rows[i];
    if (environment != row.environment) continue;
    if (grade <= 20) {
      if (row.upTo20 > 0) c.cover = row.upTo20;
      else c.needsC25 = true;
    } else if (grade <= 45) {
      c.cover = row.upTo45;
    } else if (grade >= 50) {
      c.cover = row.from50;
    }
    // a grade between 45 and 50 has no cover
  }
  return c;
}

float MinimumRatio(double ft, double fy) {
  const float r = ToSingle(45 * ft / fy);
  // GB 50010: 0.2 % and 45 ft/fy; slabs with 400 MPa bars may take 0.15 % and 45 ft/fy.
  const float floor = fy == 360 ? 0.15f : 0.2f;
  return std::max(r, floor);
}

double BarAreaPerMetre(double d, double s) { return kPiThousand * ((d / 2) * (d / 2)) / s; }

double BarWeight(double d) { return 7.85e-6 * kPiThousand * ((d / 2) * (d / 2)); }

MaterialDataInput readMaterialData(const Form& f) {
  MaterialDataInput in;
  in.d = f.number("Text32");
  in.s = f.number("Text31");
  in.grade = f.number("Text29");
  in.t = f.number("Text33");
  in.environment = f.text("Combo1");
  in.member = f.text("Combo2");
  in.blinding = f.checked("Check1");
  in.barGrade = f.checked("Option1") ? 1 : f.checked("Option2") ? 2 : f.checked("Option3") ? 3 : 0;
  return in;
}

void runMaterialData(Form& f) {
  const MaterialDataInput in = readMaterialData(f);
  // 1. Bars of the chosen grade.
  const RebarGrade* bar = barGradeOf(in.barGrade);
  f.setText("Text40", bar ? FormatGeneral(bar->Es) : "");

  // 2. Minimum cover.
  const MinimumCover cover = MinimumCoverOf(in.member, in.environment, in.grade, in.blinding);
  if (cover.needsC25) f.message("非一类环境，混凝土强度等级至少C25", kTitle);
  f.setText("Text38", cover.cover ? FormatGeneral(*cover.cover) : "");
  f.setText("Text37", bar ? FormatGeneral(bar->fy) : "");

  // 3. Concrete of the grade.
  const ConcreteDesignValues* concrete = FindConcrete(in.grade, 15, 80);
  if (!concrete) {
    f.message("请正确输入强度等级", kTitle);
    for (const char* box : kConcreteBoxes) f.setText(box, "");
  } else {
    f.setText("Text28", FormatGeneral(concrete->fc));
    f.setText("Text27", FormatGeneral(concrete->ft));
    f.setText("Text26", FormatGeneral(concrete->fck));
    f.setText("Text25", FormatGeneral(concrete->ftk));
    f.setText("Text24", FormatGeneral(10000 * concrete->Ec));
  }

  // 4. Area per metre and weight of the bars. Without a spacing (or with a bar too large
  // to hold) no area is shown, and so no ratio either.
  std::optional<double> As;
  if (in.s <= 0) {
    f.message("请正确输入钢筋距离", kTitle);
  } else {
    const double area = BarAreaPerMetre(in.d, in.s), weight = BarWeight(in.d);
    if (std::isfinite(area) && std::isfinite(weight)) {
      As = area;
      // The area is shown as a whole number, halves to even, at any size.
      f.setText("Text30", FormatInteger(area));
      f.setText("Text23", FormatFixed(weight, 3));
    } else {
      f.message("请正确输入钢筋直径", kTitle);
    }
  }
  if (!As) {
    f.setText("Text30", "");
    f.setText("Text23", "");
  }

  // 5. Ratio of the bars to the slab's effective depth h0 = t - c - 10 (bar centre 10 mm
  // inside the cover). No cover, no ratio; a slab no thicker than its cover is refused.
  std::optional<double> ratio;
  if (As && cover.cover) {
    const double h0 = in.t - *cover.cover - 10;
    const double r = 0.1 * *As / h0;
    if (h0 > 0 && std::isfinite(r)) ratio = r;
    else f.message("请正确输入构件厚度", kTitle);
  }
  f.setText("Text35", ratio ? FormatFixed(*ratio, 3) : "");

  // 6, 7. Minimum ratio and ξb need the grade's ft and β1 and the bars' fy and Es.
  if (concrete && bar) {
    f.setText("Text36", FormatFixed(MinimumRatio(concrete->ft, bar->fy), 3));
    const float xiB = ToSingle(BalancedDepthRatio(concrete->beta1, in.grade, bar->fy, bar->Es, XiRule::Capped));
    f.setText("Text39", FormatFixed(xiB, 4));
  } else {
    f.setText("Text36", "");
    f.setText("Text39", "");
  }
}

std::optional<ColumnGroupResult> computeColumnGroup(double N1, double N2, double N3, double X2, double Y2,
                                                    double X3) {
  const double sum = N1 + N2 + N3;
  if (sum == 0 || !std::isfinite(sum) || !FitsSingle(Y2)) return std::nullopt;
  const double y2 = ToSingle(Y2);
  ColumnGroupResult r;
  r.X = (N2 * X2 + N3 * X3) / sum;
  r.Y = N2 * y2 / sum;
  if (!std::isfinite(r.X) || !std::isfinite(r.Y)) return std::nullopt;
  return r;
}

void runColumnGroup(Form& f) {
  const double N1 = f.number("Text6"), N2 = f.number("Text7"), N3 = f.number("Text8");
  const auto r = computeColumnGroup(N1, N2, N3, f.number("Text9"), f.number("Text11"), f.number("Text10"));
  if (!r) {
    f.refuse(N1 + N2 + N3 == 0 ? "三柱荷载之和为零，请正确输入" : "输入数据超出范围，请正确输入", kTitle, "",
             {"Text13", "Text14"});
    return;
  }
  f.setText("Text13", FormatGeneral(r->X));
  f.setText("Text14", FormatGeneral(r->Y));
}

std::shared_ptr<const Drawing> columnGroupSketch() {
  // Plan of the combined footing: column 1 at the origin, column 2 at (X2, Y2), column 3
  // on the x axis at X3; the resultant acts at (X, Y).
  auto d = std::make_shared<Drawing>(230, 175);
  const Color dim{0, 0, 160}, force{200, 0, 0}, footing{225, 225, 225};
  const float ox = 56, oy = 118, x2 = 98, y2 = 52, x3 = 180;
  d->fillRect(34, 30, 176, 108, footing).rect(34, 30, 176, 108, kBlack);
  d->arrow(ox, oy, 224, oy, kBlack).arrow(ox, oy, ox, 8, kBlack);
  d->text(218, oy + 2, "x", kBlack, 11).text(ox + 4, 4, "y", kBlack, 11);
  const float c = 9;
  for (const auto& [x, y, name] : {std::tuple{ox, oy, "N1"}, std::tuple{x2, y2, "N2"}, std::tuple{x3, oy, "N3"}}) {
    d->fillRect(x - c, y - c, 2 * c, 2 * c, {150, 150, 150}).rect(x - c, y - c, 2 * c, 2 * c, kBlack);
    d->text(x + c + 2, y - c - 12, name, kBlack, 11);
  }
  // the resultant of three equal loads: the mean of the three column centres
  const float rx = (ox + x2 + x3) / 3, ry = (oy + y2 + oy) / 3;
  d->ellipse(rx, ry, 3.5f, 3.5f, force, true).text(rx + 5, ry - 4, "(X,Y)", force, 10);
  d->line(x2, y2 + c, x2, 158, dim).line(x3, oy + c, x3, 172, dim).line(ox, oy + c, ox, 172, dim);
  d->dimH(ox, x2, 154, "X2", dim).dimH(ox, x3, 170, "X3", dim);
  d->line(x2 - c, y2, 22, y2, dim).line(ox - c, oy, 22, oy, dim);
  d->dimV(y2, oy, 26, "Y2", dim);
  return d;
}

namespace {

using FC = FilterClass;

Node decimalBox(const char* name, const char* text, int chars) { return entry(name, text, FC::Decimal).width(chars); }
Node resultBox(const char* name, int chars) { return entry(name, "", FC::Decimal).width(chars).result(); }

const FormDef& buildForm() {
  static const FormDef def(
      "Form12", "工具二",
      row({
          frame("Frame7", "常用数据",
                {
                    "混凝土参数：",
                    row({"C", decimalBox("Text29", "25", 4).label("混凝土强度等级C"), ",fc=", resultBox("Text28", 6).label("fc … N/mm²"), "N/mm²； ft=",
                         resultBox("Text27", 6).label("ft … N/mm²"), "N/mm²"}),
                    row({"fck=", resultBox("Text26", 6).label("fck … N/mm²"), "N/mm²； ftk=", resultBox("Text25", 6).label("ftk … N/mm²"), "N/mm²"}),
                    row({"Ec=", resultBox("Text24", 8), "N/mm²"}),
                    "环境参数：",
                    row({"类别：", combo("Combo1", {"一", "二a", "二b", "三"}, "一", false).label("环境类别"),
                         "构件类型：",
                         combo("Combo2", {"板、墙", "梁", "柱", "基础", "地下工程"}, "板、墙", false).label("构件类型"),
                         check("Check1", "有垫层", true).hidden()}),
                    row({"保护层厚度=", resultBox("Text38", 6), "mm"}),
                    "钢筋参数：",
                    row({"级别：I", option("Option1", "").label("级别I"), ";II", option("Option2", "", true).label("级别II"), ";III",
                         option("Option3", "").label("级别III"), "fy=", resultBox("Text37", 6), "N/mm²"}),
                    row({"Es=", resultBox("Text40", 8), "N/mm²"}),
                    row({"Φ", decimalBox("Text32", "12", 4).label("钢筋直径Φ … mm"), "@", decimalBox("Text31", "100", 6).label("钢筋间距@ … mm")}),
                    row({"As=", resultBox("Text30", 8).label("As … mm²"), "mm²；每根钢筋重G=", resultBox("Text23", 6).label("每根钢筋重G … kg/m"), "kg/m"}),
                    row({"构件厚=", decimalBox("Text33", "120", 6).label("构件厚 … mm"), "mm；ξb=", resultBox("Text39", 7).label("ξb"), "mm。"}),
                    row({"配筋率=", resultBox("Text35", 7).label("配筋率 … %"), "%；ρmin=", resultBox("Text36", 7).label("ρmin … %(地基板为0.15%)"), "%(地基板为0.15%)"}),
                    button("Command5", " 查        询", runMaterialData),
                }),
          column({
              frame("Frame3", "群柱基础形心",
                    {
                        frame("Frame4", "数据",
                              {
                                  picture("Picture1", columnGroupSketch()).size(230, 175),
                                  row({"N1=", decimalBox("Text6", "1000", 8), "kN"}),
                                  row({"N2=", decimalBox("Text7", "1000", 8)}),
                                  row({"N3=", decimalBox("Text8", "1000", 8)}),
                                  row({"X2=", decimalBox("Text9", "1000", 8), "mm"}),
                                  row({"Y2=", decimalBox("Text11", "1000", 8), "mm"}),
                                  row({"X3=", decimalBox("Text10", "2000", 8), "mm"}),
                              }),
                        button("Command2", "形心计算", runColumnGroup),
                        row({"X=", resultBox("Text13", 16), "mm"}),
                        row({"Y=", resultBox("Text14", 16), "mm"}),
                    }),
              stretch(),
          }),
          stretch(),
      }));
  return def;
}

}  // namespace

const FormDef& materialDataForm() { return buildForm(); }

static const FormRegistration kRegistration("Form12", materialDataForm);

}  // namespace qinglan::tools
