// Reference charts: the table reader, the merging of header and name cells, the
// subscripts, the request from a button, and the pile charts compiled from
// resources/charts.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "core/chart.h"
#include "core/form.h"

namespace qinglan {
namespace {

std::string runsText(const std::vector<TextRun>& runs) {
  std::string o;
  for (const auto& r : runs) o += r.subscript ? "[" + r.text + "]" : r.text;
  return o;
}

TEST(ChartText, SubscriptsRunOverLettersDigitsAndInnerPoints) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"I_L>1", "I[L]>1"},
      {"0.50<I_L≤0.75", "0.50<I[L]≤0.75"},
      {"5<N_63.5≤15", "5<N[63.5]≤15"},
      {"a_w=w/w_L，w为", "a[w]=w/w[L]，w为"},
      {"f_rk≤15MPa、f_rk>30MPa", "f[rk]≤15MPa、f[rk]>30MPa"},
      {"q_sik（kPa）", "q[sik]（kPa）"},
      {"深径比h_b/d，", "深径比h[b]/d，"},
      {"x_1.", "x[1]."},      // a sentence's point is no part of the index
      {"a_", "a_"},           // nothing to lower
      {"_", "_"},
      {"", ""},
      {"填土", "填土"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(runsText(SplitSubscripts(in)), want) << in;
}

TEST(ChartTable, CsvRowsHeaderAndWidthCheck) {
  const ChartTable t = ParseChartCsv("a,b,c\r\n\nd,,f\ng,h,i", 1, 1);
  ASSERT_EQ(t.header.size(), 1u);
  ASSERT_EQ(t.body.size(), 2u);
  EXPECT_EQ(t.columns(), 3);
  EXPECT_EQ(t.body[0][1], "");  // an empty cell stays empty
  EXPECT_EQ(t.body[1][2], "i");
  EXPECT_THROW(ParseChartCsv("a,b\nc\n", 1, 1), std::runtime_error);
  EXPECT_THROW(ParseChartCsv("a,b\n", 2, 1), std::runtime_error);
  EXPECT_EQ(ParseChartNotes("注：1 x\r\n\n2 y\n"), (std::vector<std::string>{"注：1 x", "2 y"}));
}

std::string cellsText(const std::vector<ChartCell>& cells) {
  std::string o;
  for (const auto& c : cells)
    o += c.text + "@" + std::to_string(c.row) + "," + std::to_string(c.column) + ":" + std::to_string(c.rows) + "x" +
         std::to_string(c.columns) + " ";
  return o;
}

TEST(ChartTable, HeaderMergesAcrossThenDownNameColumnsUnderTheSameParentValuesNever) {
  ChartTable t;
  t.nameColumns = 3;
  t.header = {{"名称", "状态", "状态", "桩A", "桩A"},
              {"名称", "状态", "状态", "短", "长"}};
  t.body = {{"黏性土", "软塑", "x", "1", "1"},
            {"黏性土", "可塑", "y", "2", "3"},
            {"红黏土", "z", "z", "4", "5"},
            {"红黏土", "w", "w", "6", "7"},
            {"粉土", "—", "—", "8", "9"},
            {"淤泥", "—", "—", "8", "9"}};
  EXPECT_EQ(cellsText(MergedCells(t)),
            "名称@0,0:2x1 状态@0,1:2x2 桩A@0,3:1x2 短@1,3:1x1 长@1,4:1x1 "
            "黏性土@2,0:2x1 软塑@2,1:1x1 x@2,2:1x1 1@2,3:1x1 1@2,4:1x1 "
            "可塑@3,1:1x1 y@3,2:1x1 2@3,3:1x1 3@3,4:1x1 "
            "红黏土@4,0:2x1 z@4,1:1x2 4@4,3:1x1 5@4,4:1x1 "
            "w@5,1:1x2 6@5,3:1x1 7@5,4:1x1 "
            "粉土@6,0:1x1 —@6,1:1x2 8@6,3:1x1 9@6,4:1x1 "
            "淤泥@7,0:1x1 —@7,1:1x2 8@7,3:1x1 9@7,4:1x1 ");
}

// Every grid cell of a table is drawn exactly once.
void expectCovered(const ChartTable& t) {
  const int rows = static_cast<int>(t.header.size() + t.body.size());
  std::vector<int> seen(static_cast<size_t>(rows * t.columns()), 0);
  for (const ChartCell& c : MergedCells(t))
    for (int r = c.row; r < c.row + c.rows; ++r)
      for (int k = c.column; k < c.column + c.columns; ++k) ++seen[static_cast<size_t>(r * t.columns() + k)];
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << "grid cell " << i;
}

// Each value is a range "lower~upper" with lower < upper.
void expectRanges(const ChartTable& t) {
  const std::regex range("([0-9]+)~([0-9]+)");
  for (const auto& row : t.body)
    for (int k = t.nameColumns; k < t.columns(); ++k) {
      std::smatch m;
      const std::string& v = row[static_cast<size_t>(k)];
      ASSERT_TRUE(std::regex_match(v, m, range)) << row[0] << " column " << k << ": " << v;
      EXPECT_LT(std::stoi(m[1]), std::stoi(m[2])) << row[0] << " " << v;
    }
}

TEST(PileCharts, ShaftResistanceTable) {
  ASSERT_TRUE(IsChart("frmTip"));
  const ChartDef& d = FindChart("frmTip");
  EXPECT_EQ(d.caption, "");
  EXPECT_EQ(d.left, 157);
  EXPECT_EQ(d.top, 155);
  EXPECT_EQ(d.number, "表5.3.5-1");
  EXPECT_EQ(d.title, "桩的极限侧阻力标准值q_sik（kPa）");
  EXPECT_EQ(d.code, "《建筑桩基技术规范》JGJ 94-2008");
  ASSERT_TRUE(d.table);
  const ChartTable& t = *d.table;
  EXPECT_EQ(t.header, (std::vector<std::vector<std::string>>{
                          {"土的名称", "土的状态", "土的状态", "混凝土预制桩", "泥浆护壁钻(冲)孔桩", "干作业钻孔桩"}}));
  ASSERT_EQ(t.body.size(), 29u);  // 29 rows of 3 values
  EXPECT_EQ(t.body[6], (std::vector<std::string>{"黏性土", "硬可塑", "0.25<I_L≤0.50", "70~86", "68~84", "66~82"}));
  EXPECT_EQ(t.body[28].back(), "160~260");
  ASSERT_EQ(t.notes.size(), 4u);
  EXPECT_EQ(t.notes[0].rfind("注：1 ", 0), 0u);
  expectCovered(t);
  expectRanges(t);
  // The clay rows share one name cell; its states stand one per row.
  const auto cells = MergedCells(t);
  auto find = [&](const std::string& text) {
    for (const auto& c : cells)
      if (c.text == text) return c;
    return ChartCell{};
  };
  EXPECT_EQ(find("黏性土").rows, 6);
  EXPECT_EQ(find("土的状态").columns, 2);
  EXPECT_EQ(find("0.7<a_w≤1").columns, 2);
  EXPECT_EQ(find("填土").rows, 1);
}

TEST(PileCharts, EndResistanceTableInBothWindows) {
  const ChartDef& a = FindChart("frmTip1");
  const ChartDef& b = FindChart("frmTip2");
  EXPECT_EQ(a.name, "frmTip1");
  EXPECT_EQ(b.name, "frmTip2");
  EXPECT_EQ(a.caption, "");
  EXPECT_EQ(b.caption, "");
  EXPECT_EQ(a.number, "表5.3.5-2");
  EXPECT_EQ(a.title, "桩的极限端阻力标准值q_pk（kPa）");
  ASSERT_TRUE(a.table);
  EXPECT_EQ(a.table, b.table);  // one table, two windows
  const ChartTable& t = *a.table;
  ASSERT_EQ(t.header.size(), 2u);
  EXPECT_EQ(t.columns(), 14);
  ASSERT_EQ(t.body.size(), 18u);  // 18 rows of 11 pile-length columns
  EXPECT_EQ(t.header[1][3], "l≤9");
  EXPECT_EQ(t.body[0][3], "210~850");
  EXPECT_EQ(t.notes.size(), 3u);
  expectCovered(t);
  expectRanges(t);
  const auto cells = MergedCells(t);
  int precastHeader = 0;
  for (const auto& c : cells) {
    if (c.text == "土的状态") {
      EXPECT_EQ(c.rows * c.columns, 4);
    }
    if (c.text == "土名称") {
      EXPECT_EQ(c.rows, 2);
    }
    if (c.text == "混凝土预制桩桩长l(m)") precastHeader = c.columns;
  }
  EXPECT_EQ(precastHeader, 4);
}

TEST(PileCharts, RegistryAndData) {
  const auto names = ChartNames();
  for (const char* n : {"frmTip", "frmTip1", "frmTip2"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  EXPECT_FALSE(IsChart("Form25"));
  EXPECT_THROW(FindChart("frmTip9"), std::out_of_range);
  EXPECT_THROW(ChartResource("no-such.csv"), std::runtime_error);
  EXPECT_EQ(ChartResource("pile-shaft-resistance.csv").rfind("土的名称,", 0), 0u);
}

TEST(ChartRequest, AButtonAsksTheFrontByName) {
  const FormDef def("FormT", "T", column({button("Command3", "查询", OpenChart("frmTip")),
                                          button("Command4", "查询", OpenChart("frmTip1"))}));
  RecordingSink sink;
  Form f(def, &sink);
  f.click("Command3");
  f.click("Command4");
  f.click("Command3");
  EXPECT_EQ(sink.charts, (std::vector<std::string>{"frmTip", "frmTip1", "frmTip"}));
  EXPECT_TRUE(sink.messages.empty());
  Form quiet(def);  // no front: nothing happens
  quiet.click("Command3");
}

}  // namespace
}  // namespace qinglan
