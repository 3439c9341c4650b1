#include "calculators/basement/wall_common.h"

#include <cmath>
#include <utility>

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

WallRefusal OutOfRange() { return {"计算结果超出数值范围，请检查输入数据", "输入数据有误"}; }

Node WallDecimal(const std::string& name, const std::string& text, int widthChars) {
  return entry(name, text, FilterClass::Decimal).width(widthChars);
}

Node WallResultField(const std::string& name, int widthChars) {
  return entry(name, "").result().width(widthChars);
}

Node WallAirDefenceOptions(std::vector<std::string> airDefenceControls) {
  const auto setAirDefence = [controls = std::move(airDefenceControls)](bool on) {
    return [controls, on](Form& f) {
      for (const std::string& name : controls) f.setEnabled(name, on);
    };
  };
  return row({option("Option1", "人防地下室", false, setAirDefence(true)),
              option("Option2", "非人防地下室", true, setAirDefence(false)), stretch()});
}

Node WallSoilFrame() {
  return frame("Frame2", "土质条件",
               {
                   row({"容重γ=", WallDecimal("Text1", "18", 4).label("容重γ= … kN/m³"), "kN/m³；浮容重γ`=",
                        WallDecimal("Text2", "11", 4).label("浮容重γ`= … kN/m³"), "kN/m³；土侧压力系数Ko=",
                        WallDecimal("Text3", "0.5", 4).label("土侧压力系数Ko=")}),
               })
      .fg(kWallMagenta);
}

Node WallMaterialFrame(const std::string& redistributionEntry) {
  return frame("Frame4", "材料及其它参数",
               {
                   row({"混凝土强度等级为C", WallDecimal("Text14", "30", 4).label("混凝土强度等级为C"), "；钢筋抗拉强度fy=",
                        WallDecimal("Text15", "300", 5).label("钢筋抗拉强度fy= … N/mm²"), "N/mm²"}),
                   row({"强度计算时弯矩调幅系数=",
                        WallDecimal(redistributionEntry, "0.8", 5).label("强度计算时弯矩调幅系数=")}),
               })
      .fg(kWallMagenta);
}

Node WallProvidedBarsFrame(const std::vector<StoreyBarsFields>& storeys) {
  std::vector<Node> rows;
  for (const StoreyBarsFields& s : storeys) {
    const std::string& n = s.ordinal;
    rows.push_back(row({n + "\uE001", WallDecimal(s.diameter, s.diameterDefault, 3).label(n + "\uE001 … (直径) mm"), "@",
                        WallDecimal(s.spacing, s.spacingDefault, 4).label(n + "@ … (间距) mm"), "钢筋面积As" + s.index + "=",
                        WallResultField(s.area, 15).label(n + "实配钢筋面积As" + s.index + " … mm²"), "mm²；"}));
    rows.push_back(row({"配筋率ρ" + s.index + "=", WallResultField(s.ratio, 5).label("配筋率ρ" + s.index + " … %"),
                        "%；裂缝宽度=", WallResultField(s.crackWidth, 5).label(n + "裂缝宽度 … mm"), "mm；",
                        WallResultField(s.verdict, 8).label(n + "裂缝验算")}));
  }
  return frame("Frame7", "侧壁实配钢筋", std::move(rows)).fg(kWallMagenta);
}

}  // namespace qinglan::basement
