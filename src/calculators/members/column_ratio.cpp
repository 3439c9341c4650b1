#include "calculators/members/column_ratio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/concrete.h"

namespace qinglan::members {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

constexpr double kPi = 3.14;  // the sheet prints 3.14
constexpr int kLowestGrade = 20, kHighestGrade = 80;
constexpr double kC35Fc = 16.7;  // clause 11.4.17: concrete below C35 counts as C35

const char* kInputTitle = "输入有误！";
const char* kNoShape = "请正确选择柱类型！";
const char* kNoSection = "请正确输入截面尺寸！";
const char* kNoSpacing = "请正确输入箍筋间距！";
const char* kOutOfRange = "输入数值超出计算范围！";
const char* kWrongGrade = "请正确输入混凝土强度等级！";
const char* kAxialTooHigh = "轴压比不能超过1.05！";
const char* kGradeOneAxial = "一级抗震轴压比不能超过0.9！";
const char* kNoSteel = "请正确选择钢筋级别！";
const char* kNoAxialRow = "请正确选择柱轴压比！";
const char* kSheet = "Text20";

const char* const kShapeNames[] = {"矩型柱", "L型柱", "T型柱", "Z型柱", "十型柱"};

// --- second half: the tables of clauses 11.4.12 and 11.4.17 -------------------------

const char* const kSeismicGrades[] = {"一级", "二级", "三级", "四级"};
int SeismicIndex(const std::string& text) {
  for (int i = 0; i < 4; ++i)
    if (text == kSeismicGrades[i]) return i;
  return -1;
}

// Minimum total longitudinal ratio (%), table 11.4.12-1; a short column has no row.
const struct {
  const char* position;
  double ratio[4];
} kMinRatio[] = {
    {"中、边柱", {1.0, 0.8, 0.7, 0.6}},
    {"角柱", {1.2, 1.0, 0.9, 0.8}},
    {"框支柱", {1.2, 1.0, 0.9, 0.8}},
};

// λv by axial-compression ratio, table 11.4.17; a grade-一 column above 0.9 has none (-1).
const char* const kAxialRatios[] = {"0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.05"};
const double kLambdaComposite[3][9] = {
    {0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, -1, -1},
    {0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22, 0.24},
    {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22},
};
const double kLambdaSpiral[3][9] = {
    {0.08, 0.09, 0.11, 0.13, 0.15, 0.18, 0.21, -1, -1},
    {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22},
    {0.05, 0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.18, 0.20},
};
// Clause 11.4.17-2: the volumetric hoop ratio is at least 0.8, 0.6, 0.4, 0.4 % by grade.
const double kGradeFloor[4] = {0.008, 0.006, 0.004, 0.004};
// Clause 11.4.17-3: a transfer column takes λv + 0.02 and at least 1.5 %;
// clause 11.4.17-4: a short column at least 1.2 %.
constexpr double kTransferLambdaAdd = 0.02, kTransferFloor = 0.015, kShortFloor = 0.012;

const char* kTransfer = "框支柱";
const char* kShort = "短柱";

// The hoop design strength by steel name, single precision.
float HoopStrength(const std::string& steel) {
  const RebarGrade* r = FindRebar(steel);
  return r ? ToSingle(r->fy) : 0.0f;
}

}  // namespace

bool FindColumnShape(const std::string& text, ColumnShape5* shape) {
  for (int i = 0; i < 5; ++i)
    if (text == kShapeNames[i]) {
      if (shape) *shape = static_cast<ColumnShape5>(i);
      return true;
    }
  return false;
}

ColumnRatioResult computeColumnRatio(const ColumnRatioInput& in) {
  ColumnRatioResult r;
  FindColumnShape(in.shapeText, &r.shape);
  const double b = in.b, h = in.h, b1 = in.b1, h1 = in.h1, b2 = in.b2, h2 = in.h2;
  const double c = in.c, d = in.d, s = in.s;
  const double n1 = in.n[0], n2 = in.n[1], n3 = in.n[2], n4 = in.n[3], n5 = in.n[4], n6 = in.n[5];
  r.As = in.na * kPi * in.da * in.da / 4 + in.nb * kPi * in.db * in.db / 4;
  double L2 = 0;
  switch (r.shape) {
    case ColumnShape5::Rectangle:
      r.S = b * h;
      r.S1 = (b - 2 * c) * (h - 2 * c);
      r.L1 = 2 * (b - 2 * c + h - 2 * c);
      L2 = n1 * (b - 2 * c) + n2 * (h - 2 * c);
      r.k = n1 * n2;
      break;
    case ColumnShape5::L:
      r.S = b * (h + h1) + b1 * h;
      r.S1 = (b - 2 * c) * (h + h1 - 2 * c) + b1 * (h - 2 * c);
      r.L1 = 3 * b + 2 * b1 + 3 * h + 2 * h1 - 12 * c;
      L2 = n1 * (b - 2 * c) + n2 * (h + h1 - 2 * c) + n3 * (b + b1 - 2 * c) + n4 * (h - 2 * c);
      r.k = (n1 + n3 + 1) * n2 + (n4 + 1) * n3;
      break;
    case ColumnShape5::T:
      r.S = h * (b1 + b + b2) + b * h1;
      r.S1 = (h - 2 * c) * (b1 + b + b2 - 2 * c) + (b - 2 * c) * h1;
      r.L1 = 3 * b + 2 * b1 + 2 * b2 + 4 * h + 2 * h1 - 14 * c;
      L2 = n1 * (b - 2 * c) + n2 * (h + h1 - 2 * c) + n3 * (b + b1 + b2 - 2 * c) + n4 * (h - 2 * c);
      r.k = (n1 + n3 + 1) * n2 + (n4 + 2) * n3;
      break;
    case ColumnShape5::Z:
      r.S = b1 * h2 + b * (h1 + h + h2) + b2 * h1;
      r.S1 = b1 * (h2 - 2 * c) + (b - 2 * c) * (h1 + h + h2 - 2 * c) + b2 * (h1 - 2 * c);
      r.L1 = 4 * b + 2 * b1 + 2 * b2 + 2 * h + 3 * h1 + 3 * h2 - 16 * c;
      L2 = n1 * (b - 2 * c) + n2 * (h + h1 + h2 - 2 * c) + n3 * (b + b2 - 2 * c) + n4 * (h1 - 2 * c) +
           n5 * (b + b1 - 2 * c) + n6 * (h2 - 2 * c);
      r.k = (n1 + n3 + n5 + 2) * n2 + (n4 + 1) * n3 + (n6 + 1) * n5;
      break;
    case ColumnShape5::Cross:
      r.S = (b1 + b + b2) * h + b * (h1 + h2);
      r.S1 = (b1 + b + b2 - 2 * c) * (h - 2 * c) + (b - 2 * c) * (h1 + h2);
      r.L1 = 4 * b + 2 * b1 + 2 * b2 + 4 * h + 2 * h1 + 2 * h2 - 16 * c;
      L2 = n1 * (b - 2 * c) + n2 * (h + h1 + h2 - 2 * c) + n3 * (b + b1 + b2 - 2 * c) + n4 * (h - 2 * c);
      r.k = (n1 + n3 + 2) * n2 + (n4 + 2) * n3;
      break;
  }
  r.L2 = ToSingle(L2);
  r.L3 = static_cast<double>(r.L2) - r.k * d;
  r.rho = r.As / r.S;
  r.rhoV1 = kPi * (d * d) * (r.L1 + static_cast<double>(r.L2)) / 4 / (r.S1 * s);
  r.rhoV2 = ToSingle(kPi * (d * d) * (r.L1 + r.L3) / 4 / (r.S1 * s));
  return r;
}

ColumnRatioRefusal checkColumnRatio(const ColumnRatioInput& in) {
  if (!FindColumnShape(in.shapeText, nullptr)) return {kNoShape, kInputTitle};
  const ColumnRatioResult r = computeColumnRatio(in);
  if (r.S == 0 || r.S1 == 0) return {kNoSection, kInputTitle};
  if (in.s == 0) return {kNoSpacing, kInputTitle};
  for (double v : {r.As, r.S, r.S1, r.L1, static_cast<double>(r.L2), r.k, r.L3, r.rho, r.rhoV1, 100 * r.rho,
                   100 * r.rhoV1, static_cast<double>(r.rhoV2), static_cast<double>(100.0f * r.rhoV2)})
    if (!std::isfinite(v)) return {kOutOfRange, kInputTitle};
  return {};
}

std::string columnRatioSheet(const ColumnRatioInput& in, const ColumnRatioResult& r) {
  ReportText t(24);
  const std::string b = G(in.b), h = G(in.h), b1 = G(in.b1), h1 = G(in.h1), b2 = G(in.b2), h2 = G(in.h2);
  const std::string c = S(in.c), Sv = G(r.S), S1 = G(r.S1);
  const int i = static_cast<int>(r.shape);
  static const char* const kS[] = {"S=b×h", "S=b×(h+h1)+b1×h", "S=h×(b1+b+b2)+b×h1", "S=b1×h2+b×(h1+h+h2)+b2×h1",
                                   "S=(b1+b+b2)×h+b×(h1+h2)"};
  static const char* const kS1[] = {"S1=(b-2×c)×(h-2×c)", "S1=(b-2×c)×(h+h1-2×c)+b1×(h-2×c)",
                                    "S1=(h-2×c)×(b1+b+b2-2×c)+(b-2×c)×h1",
                                    "S1=b1×(h2-2×c)+(b-2×c)×(h1+h+h2-2×c)+b2×(h1-2×c)",
                                    "S1=(b1+b+b2-2×c)×(h-2×c)+(b-2×c)×(h1+h2)"};
  static const char* const kL1[] = {"L1 =2×(b-2×c+h-2×c)=", "L1 =3b+2b1+3h+2h1-12c=", "L1 =3b+2b1+2b2+4h+2h1-14c=",
                                    "L1 =4b+2b1+2b2+2h+3h1+3h2-16c=", "L1 =4b+2b1+2b2+4h+2h1+2h2-16c="};
  static const char* const kL2[] = {
      "L2 =n1×(b-2×c)+n2×(h-2×c)=", "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1-2c)+n4×(h-2c)=",
      "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)=",
      "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b2-2c)+n4×(h1-2c)+n5×(b+b1-2c)+n6×(h2-2c)=",
      "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)="};
  static const char* const kL3[] = {"L3 =L2-n1×n2×d=", "L3 =L2-[(n1+n3+1)×n2+(n4+1)×n3]×d=",
                                    "L3 =L2-[(n1+n3+1)×n2+(n4+2)×n3]×d=",
                                    "L3 =L2-[(n1+n3+n5+2)×n2+(n4+1)×n3+(n6+1)×n5]×d=",
                                    "L3 =L2-[(n1+n3+2)×n2+(n4+2)×n3]×d="};
  t.set(1, "                 计算过程");
  t.set(2, "纵筋计算：");
  t.set(3, kS[i]);
  const std::string area = "=" + Sv + "mm\uE010";
  switch (r.shape) {
    case ColumnShape5::Rectangle:
      t.set(4, " =" + b + "×" + h + area);
      t.set(9, "  =(" + b + "-2×" + c + ")×(" + h + "-2×" + c + ")");
      t.set(10, "  =" + S1 + "mm\uE010");
      break;
    case ColumnShape5::L:
      t.set(4, " =" + b + "×(" + h + "+" + h1 + ")+" + b1 + "×" + h + area);
      t.set(9, "  =(" + b + "-2×" + c + ")×(" + h + "+" + h1 + "-2×" + c + " )+ " + b1 + "×(" + h + "-2×" + c + ")");
      t.set(10, "  =" + S1 + "mm\uE010");
      break;
    case ColumnShape5::T:
      t.set(4, " =" + h + "×(" + b1 + "+" + b + "+" + b2 + ")+" + b + "×" + h1 + area);
      t.set(9, "  =(" + h + "-2×" + c + ")×(" + b1 + "+" + b + "+" + b2 + "-2×" + c + ")+(" + b + "-2×" + c + ")×" + h1);
      t.set(10, "  =" + S1 + "mm\uE010");
      break;
    case ColumnShape5::Z:
      t.set(4, " =" + b1 + "×" + h2 + "+" + b + "×(" + h1 + "+" + h + "+" + h2 + ")+" + b2 + "×" + h1 + area);
      t.set(9, "  =" + b1 + "×(" + h2 + "-2×" + c + ")+(" + b + "-2×" + c + ")×(" + h1 + "+" + h + "+" + h2 + "-2×" + c +
                   ")");
      t.set(10, "  +" + b2 + "×(" + h1 + "-2×" + c + ")=" + S1 + "mm\uE010");
      break;
    case ColumnShape5::Cross:
      t.set(4, " =(" + b1 + "+" + b + "+" + b2 + ")×" + h + "+" + b + "×(" + h1 + "+" + h2 + ")" + area);
      t.set(9, "  =(" + b1 + "+" + b + "+" + b2 + "-2×" + c + ")×(" + h + "-2×" + c + ")+(" + b + "-2×" + c + ")");
      t.set(10, "  ×(" + h1 + "+" + h2 + ")=" + S1 + "mm\uE010");
      break;
  }
  // The rectangle prints its ratio to three decimals, the other shapes to two.
  const std::string ratio = r.shape == ColumnShape5::Rectangle ? F3(100 * r.rho) : F2(100 * r.rho);
  t.set(5, "ρ=As/S=" + F0(r.As) + "/" + Sv + "=" + ratio + "%");
  t.set(6, "箍筋计算：");
  t.set(7, "扣保护层后的截面面积S1为：");
  t.set(8, kS1[i]);
  t.set(11, "外箍筋长度为：");
  t.set(12, kL1[i] + G(r.L1) + "mm");
  t.set(13, "内箍筋长度为：");
  t.set(14, kL2[i] + S(r.L2) + "mm");
  t.set(15, "扣内箍筋重叠部分的长度L3为");
  t.set(16, kL3[i] + G(r.L3) + "mm");
  const std::string tail = "\uE010/4/(" + S1 + "×" + S(in.s) + ")=";
  t.set(19, "扣保护层后体积配箍率为：");
  t.set(20, "ρv1=(L1+L2)×πr\uE010/(S1×s)");
  t.set(21, "    =(" + G(r.L1) + "+" + S(r.L2) + ")×3.14×" + S(in.d) + tail + F3(100 * r.rhoV1) + "%");
  t.set(22, "扣内箍筋重叠部分后的体积配箍率为：");
  t.set(23, "ρv2=(L1+L3)×πr\uE010/(S1×s)");
  t.set(24, "    =(" + G(r.L1) + "+" + G(r.L3) + ")×3.14×" + S(in.d) + tail + FormatFixed(100.0f * r.rhoV2, 3) + "%");
  return t.render();
}

ColumnDetailingResult computeColumnDetailing(const ColumnDetailingInput& in) {
  ColumnDetailingResult r;
  // The concrete row (C20 .. C80); a grade without a row is warned about and counts as
  // the lowest grade of clause 11.4.17 (fc of C35).
  const ConcreteDesignValues* row = FindConcrete(in.grade, kLowestGrade, kHighestGrade);
  if (!row) r.gradeWarning = true;
  else if (ParseNumber(in.axialText) > 1.05) r.axialWarning = true;
  r.fc = row ? row->fc : 0;

  // Minimum longitudinal ratio, table 11.4.12-1 with its notes: HRB400 0.1 less, high
  // grades 0.1 more.
  const int g = SeismicIndex(in.seismicGrade);
  for (const auto& p : kMinRatio)
    if (in.position == p.position && g >= 0) {
      r.hasRhoMin = true;
      r.rhoMin = p.ratio[g];
    }
  if (r.hasRhoMin) {
    if (in.steel == "HRB400") r.rhoMin -= 0.1;
    if (in.grade >= 60) r.rhoMin += 0.1;
  }

  // λv, table 11.4.17.
  bool found = false, matched = false;
  if (g >= 0) {
    const double(*table)[9] = in.spiral ? kLambdaSpiral : kLambdaComposite;
    const int rowIndex = std::min(g, 2);
    for (int k = 0; k < 9; ++k)
      if (in.axialText == kAxialRatios[k]) {
        matched = true;
        if (table[rowIndex][k] < 0) r.gradeOneWarning = true;
        else {
          r.lambdaV = table[rowIndex][k];
          found = true;
        }
      }
  }
  // A typed ratio between the rows has no λv: said so, rather than a minimum of the
  // grade floor alone passing for the table's.
  if (g >= 0 && !matched && !(ParseNumber(in.axialText) > 1.05)) r.axialUnknown = true;
  if (found && in.position == kTransfer) r.lambdaV += kTransferLambdaAdd;

  // ρv,min = λv fc'/fyv (formula 11.4.17), and not below the floors of the clause.
  r.fyv = HoopStrength(in.steel);
  r.fcUsed = r.fc <= kC35Fc ? kC35Fc : r.fc;
  if (r.fyv == 0) return r;
  r.rhoVMin = ToSingle(r.lambdaV * r.fcUsed / static_cast<double>(r.fyv));
  double floor = g >= 0 ? kGradeFloor[g] : 0;
  if (in.position == kTransfer) floor = std::max(floor, kTransferFloor);
  if (in.position == kShort) floor = std::max(floor, kShortFloor);
  r.rhoVMin = std::max(r.rhoVMin, ToSingle(floor));
  return r;
}

ColumnRatioInput readColumnRatio(const Form& f) {
  ColumnRatioInput in;
  in.shapeText = f.text("Combo1");
  in.b = f.number("Text1");
  in.h = f.number("Text2");
  in.b1 = f.number("Text3");
  in.h1 = f.number("Text4");
  in.b2 = f.number("Text5");
  in.h2 = f.number("Text6");
  const char* const ties[] = {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};
  for (int i = 0; i < 6; ++i) in.n[i] = f.number(ties[i]);
  in.c = ToSingle(f.number("Text13"));
  in.na = f.number("Text14");
  in.da = f.number("Text15");
  in.nb = f.number("Text16");
  in.db = f.number("Text17");
  in.d = ToSingle(f.number("Text21"));
  in.s = ToSingle(f.number("Text22"));
  return in;
}

ColumnDetailingInput readColumnDetailing(const Form& f) {
  ColumnDetailingInput in;
  in.position = f.text("Combo2");
  in.seismicGrade = f.text("Combo3");
  in.steel = f.text("Combo4");
  in.grade = f.number("Text24");
  in.spiral = f.checked("Option2");
  in.axialText = f.text("Combo5");
  return in;
}

void runColumnRatio(Form& f) {
  // First half: ratios of the section and its sheet.
  const ColumnRatioInput in = readColumnRatio(f);
  if (const ColumnRatioRefusal bad = checkColumnRatio(in)) {
    f.refuse(bad.text, bad.title, kSheet, {"Text19", "Text18", "Text23"});
  } else {
    const ColumnRatioResult r = computeColumnRatio(in);
    f.setText("Text19", F3(100 * r.rho));
    f.setText("Text18", F3(100 * r.rhoV1));
    f.setText("Text23", FormatFixed(100.0f * r.rhoV2, 3));
    f.setText(kSheet, columnRatioSheet(in, r));
  }

  // Second half: detailing minimums, independent of the section.
  const ColumnDetailingInput d = readColumnDetailing(f);
  const ColumnDetailingResult m = computeColumnDetailing(d);
  if (m.gradeWarning) f.message(kWrongGrade, kInputTitle);
  if (m.axialWarning) f.message(kAxialTooHigh, kInputTitle);
  if (m.gradeOneWarning) f.message(kGradeOneAxial, kInputTitle);
  if (m.axialUnknown) f.message(kNoAxialRow, kInputTitle);
  // A short column has no minimum in table 11.4.12-1: the box stays empty.
  f.setText("Text26", m.hasRhoMin ? F1(m.rhoMin) : "");
  f.setText("Text28", F2(m.lambdaV));
  if (m.fyv == 0) {
    f.refuse(kNoSteel, kInputTitle, "", {"Text25"});
  } else {
    f.setText("Text25", FormatFixed(100.0f * m.rhoVMin, 2));
  }
  f.setText("Text27", F1(0.2));
}

// --- window ------------------------------------------------------------------------

namespace {

const Color kDim{0, 0, 160};
const Color kConcrete{215, 215, 215};

struct Dim {
  double a, b;
  const char* label;
  double at;  // the line the dimension is drawn on (section units)
};

// The sketches shrink with a small window; their lettering stays readable (9 pixels)
// down to about two thirds of the drawn size.
constexpr int kLetterPx = 14;

// A section outline in millimetres (x to the right, y downwards), scaled into a
// 200 x 200 drawing with its dimensions and the hoop drawn at the cover.
std::shared_ptr<const Drawing> SectionSketch(const std::vector<double>& outline, double W, double H,
                                             const std::vector<Dim>& horizontal, const std::vector<Dim>& vertical) {
  auto d = std::make_shared<Drawing>(200, 200);
  const double scale = 140.0 / std::max(W, H);
  const double x0 = 30 + (140 - W * scale) / 2, y0 = 24 + (140 - H * scale) / 2;
  auto X = [&](double x) { return static_cast<float>(x0 + x * scale); };
  auto Y = [&](double y) { return static_cast<float>(y0 + y * scale); };
  std::vector<float> pts;
  for (size_t i = 0; i + 1 < outline.size(); i += 2) {
    pts.push_back(X(outline[i]));
    pts.push_back(Y(outline[i + 1]));
  }
  d->polygon(pts, kConcrete, true).polygon(pts, kBlack, false, 1.5f);
  for (const Dim& x : horizontal) d->dimH(X(x.a), X(x.b), Y(x.at), x.label, kDim, kLetterPx);
  for (const Dim& y : vertical) d->dimV(Y(y.a), Y(y.b), X(y.at), y.label, kDim, kLetterPx);
  return d;
}

std::shared_ptr<const Drawing> ShapeSketch(ColumnShape5 shape) {
  // Proportions of typical sections; b and h are the central limb.
  switch (shape) {
    case ColumnShape5::Rectangle:
      return SectionSketch({0, 0, 400, 0, 400, 600, 0, 600}, 400, 600, {{0, 400, "b", 660}}, {{0, 600, "h", -60}});
    case ColumnShape5::L: {
      // The limb b runs over h + h1; the leg b1 stands beside it over the height h.
      const double b = 200, b1 = 300, h = 200, h1 = 300;
      return SectionSketch({0, 0, b, 0, b, h1, b + b1, h1, b + b1, h1 + h, 0, h1 + h}, b + b1, h + h1,
                           {{0, b, "b", h + h1 + 50}, {b, b + b1, "b1", h + h1 + 50}},
                           {{0, h1, "h1", -50}, {h1, h1 + h, "h", -50}});
    }
    case ColumnShape5::T: {
      // Flange b1 + b + b2 deep h; the web b runs h1 beyond it.
      const double b = 200, b1 = 200, b2 = 200, h = 200, h1 = 350, W = b1 + b + b2;
      return SectionSketch({0, 0, W, 0, W, h, b1 + b, h, b1 + b, h + h1, b1, h + h1, b1, h, 0, h}, W, h + h1,
                           {{0, b1, "b1", -40}, {b1, b1 + b, "b", -40}, {b1 + b, W, "b2", -40}},
                           {{0, h, "h", -40}, {h, h + h1, "h1", b1 - 40}});
    }
    case ColumnShape5::Z: {
      // The web b runs h2 + h + h1; the flange b1 at the top (deep h2), b2 at the bottom (deep h1).
      const double b = 200, b1 = 200, b2 = 200, h = 200, h1 = 200, h2 = 200;
      const double W = b1 + b + b2, H = h1 + h + h2;
      return SectionSketch({0, 0, b1 + b, 0, b1 + b, h2 + h, W, h2 + h, W, H, b1, H, b1, h2, 0, h2}, W, H,
                           {{0, b1, "b1", -40}, {b1, b1 + b, "b", H + 45}, {b1 + b, W, "b2", H + 45}},
                           {{0, h2, "h2", -40}, {h2, h2 + h, "h", -40}, {h2 + h, H, "h1", -40}});
    }
    case ColumnShape5::Cross: {
      // Arm b1 + b + b2 deep h; the limb b runs h1 above and h2 below it.
      const double b = 200, b1 = 200, b2 = 200, h = 200, h1 = 200, h2 = 200;
      const double W = b1 + b + b2, H = h1 + h + h2;
      return SectionSketch({b1, 0, b1 + b, 0, b1 + b, h1, W, h1, W, h1 + h, b1 + b, h1 + h, b1 + b, H, b1, H, b1,
                            h1 + h, 0, h1 + h, 0, h1, b1, h1},
                           W, H, {{0, b1, "b1", H + 45}, {b1, b1 + b, "b", H + 45}, {b1 + b, W, "b2", H + 45}},
                           {{0, h1, "h1", -40}, {h1, h1 + h, "h", -40}, {h1 + h, H, "h2", -40}});
    }
  }
  return std::make_shared<Drawing>();
}

const char* const kPictures[] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"};

// Dimension fields (with their labels) and tie fields that each shape shows.
struct ShapeFields {
  int dimensions;  // 2: b, h; 4: + b1, h1; 5: + b2; 6: + h2
  int ties;        // 2, 4 or 6
};
const ShapeFields kShapeFields[] = {{2, 2}, {4, 4}, {5, 4}, {6, 6}, {6, 4}};

const char* const kDimensionControls[][2] = {{"Text3", "LabelB1"}, {"Text4", "LabelH1"}, {"Text5", "LabelB2"},
                                             {"Text6", "LabelH2"}};
const char* const kTieControls[][2] = {{"Text9", "LabelN3"}, {"Text10", "LabelN4"}, {"Text11", "LabelN5"},
                                       {"Text12", "LabelN6"}};

}  // namespace

void chooseColumnShape(Form& f) {
  ColumnShape5 shape;
  if (!FindColumnShape(f.text("Combo1"), &shape)) return;  // any other text changes nothing
  const ShapeFields& k = kShapeFields[static_cast<int>(shape)];
  for (int i = 0; i < 4; ++i)
    for (const char* name : kDimensionControls[i]) f.setVisible(name, 2 + i < k.dimensions);
  for (int i = 0; i < 4; ++i)
    for (const char* name : kTieControls[i]) f.setVisible(name, 2 + i < k.ties);
  for (int i = 0; i < 5; ++i) f.setVisible(kPictures[i], i == static_cast<int>(shape));
  f.setText(kSheet, "");
}

namespace {

using FC = FilterClass;

Node integer(const char* name, const char* text, int width = 5) { return entry(name, text, FC::Integer).width(width); }
Node resultBox(const char* name) { return entry(name, "").result().width(8); }

const FormDef& buildForm() {
  static const FormDef def(
      "Form5", "柱配筋率计算",
      column({frame(
          "Frame1", "柱配筋率计算程序",
          {
              row({
                  column({
                      row({"柱类型：",
                           combo("Combo1", {"矩型柱", "L型柱", "T型柱", "Z型柱", "十型柱"}, "矩型柱", false,
                                 chooseColumnShape)
                               .width(8)
                               .label("柱类型"),
                           stretch()}),
                      frame("Frame2", "截面尺寸（mm）",
                            {
                                row({"b=", integer("Text1", "400").label("b … mm"), "；h=",
                                     integer("Text2", "600").label("h … mm"), stretch()}),
                                row({label("LabelB1", "b1=").hidden(), integer("Text3", "200").hidden().label("b1 … mm"),
                                     label("LabelH1", "；h1=").hidden(), integer("Text4", "200").hidden().label("h1 … mm"),
                                     stretch()}),
                                row({label("LabelB2", "b2=").hidden(), integer("Text5", "200").hidden().label("b2 … mm"),
                                     label("LabelH2", "；h2=").hidden(), integer("Text6", "200").hidden().label("h2 … mm"),
                                     stretch()}),
                            }),
                      frame("Frame3", "内箍筋数目（根）",
                            {
                                row({label("LabelN1", "n1="), integer("Text7", "2", 3).label("n1"),
                                     label("LabelN2", "；n2="), integer("Text8", "2", 3).label("n2"), stretch()}),
                                row({label("LabelN3", "n3=").hidden(), integer("Text9", "2", 3).hidden().label("n3"),
                                     label("LabelN4", "；n4=").hidden(), integer("Text10", "2", 3).hidden().label("n4"),
                                     stretch()}),
                                row({label("LabelN5", "n5=").hidden(), integer("Text11", "2", 3).hidden().label("n5"),
                                     label("LabelN6", "；n6=").hidden(), integer("Text12", "2", 3).hidden().label("n6"),
                                     stretch()}),
                            }),
                  }),
                  stack({picture("Picture1", ShapeSketch(ColumnShape5::Rectangle)).size(200, 200),
                         picture("Picture2", ShapeSketch(ColumnShape5::L)).size(200, 200).hidden(),
                         picture("Picture3", ShapeSketch(ColumnShape5::T)).size(200, 200).hidden(),
                         picture("Picture4", ShapeSketch(ColumnShape5::Z)).size(200, 200).hidden(),
                         picture("Picture5", ShapeSketch(ColumnShape5::Cross)).size(200, 200).hidden()}),
                  column({
                      frame("Frame4", "其它参数",
                            {
                                row({"保护层厚度C=", integer("Text13", "30").label("保护层厚度C … mm"), "mm",
                                     stretch()}),
                                row({"纵向钢筋", integer("Text14", "8", 3).label("纵向钢筋根数"), "\uE001",
                                     integer("Text15", "20", 3).label("纵向钢筋直径 … mm"), "+",
                                     integer("Text16", "0", 3).label("纵向钢筋根数（第二种）"), "\uE001",
                                     integer("Text17", "20", 3).label("纵向钢筋直径（第二种） … mm"), stretch()}),
                                row({"箍筋为Φ", integer("Text21", "8", 3).label("箍筋直径 … mm"), "@",
                                     integer("Text22", "100", 4).label("箍筋间距 … mm"), stretch()}),
                            }),
                      frame("Frame5", "结果输出",
                            {
                                row({"纵筋配筋率", resultBox("Text19").label("纵筋配筋率 … %"), "%,",
                                     label("Label29", "单边").hidden(), entry("Text29", "").width(6).hidden(),
                                     label("Label29b", "%").hidden(), stretch()}),
                                row({"体积配箍率：", stretch()}),
                                row({"1、扣保护层后=", resultBox("Text18").label("体积配箍率 扣保护层后 … %"), "%",
                                     stretch()}),
                                row({"2、扣保护层再扣箍筋=", resultBox("Text23").label("体积配箍率 扣保护层再扣箍筋 … %"),
                                     "%", stretch()}),
                            }),
                      row({button("Command1", "计算", runColumnRatio), stretch()}),
                  }),
                  frame("Frame6", "构造要求",
                        {
                            frame("Frame7", "条件",
                                  {
                                      row({"柱类型：",
                                           combo("Combo2", {"中、边柱", "角柱", "框支柱", "短柱"}, "中、边柱", true)
                                               .label("柱类型（构造）"),
                                           stretch()}),
                                      row({"抗震等级：",
                                           combo("Combo3", {"一级", "二级", "三级", "四级"}, "三级", true).label("抗震等级"),
                                           stretch()}),
                                      row({"钢筋级别：",
                                           combo("Combo4", {"HPB235", "HRB335", "HRB400"}, "HPB235", true)
                                               .label("钢筋级别"),
                                           stretch()}),
                                      row({"混凝土强度等级C", integer("Text24", "30", 4).label("混凝土强度等级C"),
                                           stretch()}),
                                      row({option("Option1", "复合箍", true), option("Option2", "螺旋箍"), stretch()}),
                                      row({"柱轴压比=",
                                           combo("Combo5", {"0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.05"},
                                                 "0.8", false)
                                               .label("柱轴压比"),
                                           stretch()}),
                                  }),
                            frame("Frame8", "输出",
                                  {
                                      row({"纵筋配筋率≥", resultBox("Text26").label("纵筋配筋率≥ … %"), stretch()}),
                                      row({"单边配筋率≥", resultBox("Text27").label("单边配筋率≥ … %"), stretch()}),
                                      row({"配箍率特征值λ=", resultBox("Text28").label("配箍率特征值λ"), stretch()}),
                                      row({"体积配箍率≥", entry("Text25", "", FC::Decimal).result().width(8)
                                                               .label("体积配箍率≥ … %"),
                                           "%", stretch()}),
                                  }),
                        }),
                  stretch(),
              }),
              sheet(kSheet, Scroll::Both),
          })}));
  return def;
}

}  // namespace

const FormDef& columnRatioForm() { return buildForm(); }

static const FormRegistration kRegistration("Form5", columnRatioForm);

}  // namespace qinglan::members
