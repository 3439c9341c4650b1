// Material data and column-group centroid (window Form12): two independent tools
// without a calculation sheet.
//   - "常用数据": design and characteristic strengths and modulus of a concrete grade
//     (GB 50010-2002 Tables 4.1.3-4.1.5), the minimum cover by environment class and member
//     type, the strength and modulus of the bars, area per metre and weight of a bar
//     spacing, the ratio of a slab of given thickness with its minimum ratio, and ξb.
//   - "群柱基础形心": the point of application of the resultant of three column loads on a
//     combined footing.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/drawing.h"
#include "core/form.h"

namespace qinglan::tools {

struct MaterialDataInput {
  double grade = 0;  // concrete grade number C
  std::string environment;  // "一", "二a", "二b", "三"
  std::string member;       // "板、墙", "梁", "柱", "基础", "地下工程"
  bool blinding = true;     // footing cast on a blinding layer
  int barGrade = 2;         // 1: I (HPB235), 2: II (HRB335), 3: III (HRB400); 0: none chosen
  double d = 0, s = 0;      // bar diameter and spacing, mm
  double t = 0;             // member (slab) thickness, mm
};

struct MinimumCover {
  std::optional<double> cover;  // mm; none when the table has no entry
  bool needsC25 = false;        // environment above class one with a grade of C20 or less
};
// The minimum concrete cover by member type, environment class and grade.
MinimumCover MinimumCoverOf(const std::string& member, const std::string& environment, double grade,
                            bool blinding);

// Minimum ratio of the tension bars of a slab, per cent: the larger of 45·ft/fy (held in
// single precision) and 0.2; with 400 MPa bars (fy = 360) the larger of 45·ft/fy and 0.15.
float MinimumRatio(double ft, double fy);

// Area per metre width of bars of diameter d at spacing s, mm2 (π = 3.1415926), and the
// weight of one bar per metre, kg (7.85 t/m3).
double BarAreaPerMetre(double d, double s);
double BarWeight(double d);

struct ColumnGroupResult {
  double X = 0, Y = 0;  // mm from column 1
};
// X = (N2·X2 + N3·X3)/ΣN, Y = N2·Y2/ΣN with Y2 held in single precision; no value when the
// loads add up to zero or a value leaves the range of the fields.
std::optional<ColumnGroupResult> computeColumnGroup(double N1, double N2, double N3, double X2, double Y2,
                                                    double X3);

const FormDef& materialDataForm();
MaterialDataInput readMaterialData(const Form& f);
void runMaterialData(Form& f);  // Command5
void runColumnGroup(Form& f);   // Command2

std::shared_ptr<const Drawing> columnGroupSketch();

}  // namespace qinglan::tools
