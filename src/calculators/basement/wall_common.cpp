#include "calculators/basement/wall_common.h"

#include <cmath>

#include "kernel/bending.h"

namespace qinglan::basement {

const char* const kThinWallTitle = "侧墙厚度不够";

std::string BalancedRelation(double x, double xiBh0) {
  return WithinBalancedDepth(x, xiBh0) ? "mm<ξb×ho=" : "mm>ξb×ho=";
}

std::string StrainBracket(double gradeNumber, const std::string& fy, const std::string& grade,
                          const std::string& strainFactor) {
  if (gradeNumber <= 50) return "[1+" + fy + "÷(20000×0.0033)]";
  return "{1+" + fy + "÷[20000×(0.0033-<" + grade + "-50>×" + strainFactor + ")]}";
}

StoreyCrack MultiStoreyCrack(const CrackInput& in, CrackPrecision precision) {
  StoreyCrack s;
  s.crack = CrackWidth(in, precision);
  s.ok = CrackWithinLimit(s.crack.omega, precision, CrackVerdict::AsPrinted);
  return s;
}

std::string BlastSteelStatement(double Asr, double AsProvided) {
  return Asr <= AsProvided ? "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。"
                           : "         人防计算配筋面积大于裂缝计算配筋面积，按人防计算配筋。";
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

WallRefusal OutOfRange() { return {"计算结果超出数值范围，请检查输入数据", "输入数据有误"}; }

Node WallDecimal(const std::string& name, const std::string& text, int widthChars) {
  return entry(name, text, FilterClass::Decimal).width(widthChars);
}

Node WallResultField(const std::string& name, int widthChars) {
  return entry(name, "").result().width(widthChars);
}

}  // namespace qinglan::basement
