// Reference charts of the pile calculators: the standard values of the ultimate shaft
// resistance q_sik (JGJ 94-2008 Table 5.3.5-1) and of the ultimate end resistance q_pk
// (Table 5.3.5-2), drawn from the tables in resources/charts. The hand-dug and the
// drilled pile windows share the shaft chart; each has its own window of the end chart.
#include <memory>

#include "core/chart.h"

namespace qinglan::foundations {

namespace {

const char* const kPileCode = "《建筑桩基技术规范》JGJ 94-2008";

std::shared_ptr<const ChartTable> table(const char* csv, const char* notes, int headerRows) {
  // Soil name and the two columns of its state name each row.
  auto t = std::make_shared<ChartTable>(ParseChartCsv(ChartResource(csv), headerRows, 3));
  t->notes = ParseChartNotes(ChartResource(notes));
  return t;
}

const ChartDef& shaftChart() {
  static const ChartDef def = [] {
    ChartDef d;
    d.name = "frmTip";
    d.code = kPileCode;
    d.number = "表5.3.5-1";
    d.title = "桩的极限侧阻力标准值q_sik（kPa）";
    d.table = table("pile-shaft-resistance.csv", "pile-shaft-resistance.notes.txt", 1);
    return d;
  }();
  return def;
}

std::shared_ptr<const ChartTable> endTable() {
  static const std::shared_ptr<const ChartTable> t =
      table("pile-end-resistance.csv", "pile-end-resistance.notes.txt", 2);
  return t;
}

ChartDef endChart(const char* name) {
  ChartDef d;
  d.name = name;
  d.code = kPileCode;
  d.number = "表5.3.5-2";
  d.title = "桩的极限端阻力标准值q_pk（kPa）";
  d.table = endTable();
  return d;
}

const ChartDef& endChartHandDug() {
  static const ChartDef def = endChart("frmTip1");
  return def;
}

const ChartDef& endChartDrilled() {
  static const ChartDef def = endChart("frmTip2");
  return def;
}

const ChartRegistration kShaft("frmTip", shaftChart);
const ChartRegistration kEndHandDug("frmTip1", endChartHandDug);
const ChartRegistration kEndDrilled("frmTip2", endChartDrilled);

}  // namespace

}  // namespace qinglan::foundations
