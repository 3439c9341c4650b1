// Reference charts of the air-defence wall calculators: the equivalent static loads of
// GB 50038-2005 on door-frame walls (Tables 4.8.7 and 4.7.5-1) and on walls facing the
// blast (Tables 4.8.8 and 4.7.6). No verified copy of these tables is held by the
// program, so each window names its table and sends the engineer to the code for the
// values instead of showing figures that could be wrong.
#include <string>

#include "core/chart.h"

namespace qinglan::airdefence {

namespace {

const char* const kAirDefenceCode = "《人民防空地下室设计规范》GB 50038-2005";

ChartDef notice(const char* name, const char* caption, const char* number, const char* title, const char* arguments) {
  ChartDef d;
  d.name = name;
  d.caption = caption;
  d.left = 157;
  d.top = 156;
  d.code = kAirDefenceCode;
  d.number = number;
  d.title = title;
  d.notice = std::string("本表数值请按") + kAirDefenceCode + number + "查取（" + arguments +
             "）。本程序未收录该表经核对的数值，故不在此列出，以免误用。";
  return d;
}

const ChartDef& doorFrameClassA() {
  static const ChartDef d = notice("frmTip3", "甲类防空地下室荷载", "表4.8.7", "直接作用在门框墙上的等效静荷载标准值q_e（kN/m²）",
                                   "按出入口部位、形式及防核武器抗力级别6B、6、5、4B、4");
  return d;
}

const ChartDef& doorFrameClassB() {
  static const ChartDef d = notice("frmTip4", "乙类防空地下室荷载", "表4.7.5-1", "直接作用在门框墙上的等效静荷载标准值q_e（kN/m²）",
                                   "按出入口形式、距离L（5、10、≥15m）及防常规武器抗力级别6、5");
  return d;
}

const ChartDef& exposedWallClassA() {
  static const ChartDef d = notice("frmTip5", "甲类防空地下室荷载", "表4.8.8", "临空墙的等效静荷载标准值（kN/m²）",
                                   "按出入口部位、形式及防核武器抗力级别");
  return d;
}

const ChartDef& exposedWallClassB() {
  static const ChartDef d = notice("frmTip6", "乙类防空地下室荷载", "表4.7.6", "出入口临空墙的等效静荷载标准值（kN/m²）",
                                   "按出入口形式、距离L及防常规武器抗力级别");
  return d;
}

const ChartRegistration kDoorFrameA("frmTip3", doorFrameClassA);
const ChartRegistration kDoorFrameB("frmTip4", doorFrameClassB);
const ChartRegistration kExposedA("frmTip5", exposedWallClassA);
const ChartRegistration kExposedB("frmTip6", exposedWallClassB);

}  // namespace

}  // namespace qinglan::airdefence
