// Reference charts: free-standing tool windows that show one table of a design code
// beside the calculators (ultimate shaft and end resistance of piles, equivalent static
// loads of air-defence basements ...). A chart is declared once, without any toolkit:
// either a table drawn from data (header rows, body rows, notes) or a plain notice that
// the values are to be read from the code. A calculator's button asks the front to open
// a chart by name through Form::openChart; the desktop shows the chart window (one
// instance each), the command-line front and the tests record the request.
//
//   static const ChartRegistration kChart("frmTip", pileShaftChart);
//   button("Command3", "极限侧阻力标准值查询", OpenChart("frmTip"))
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qinglan {

// A table of a code. Every row, header rows included, has the same number of cells; a
// cell merged in print is repeated in every grid cell it covers, and the drawing merges
// it again (MergedCells). Texts may carry subscripts written with '_' ("I_L", "N_63.5").
struct ChartTable {
  std::vector<std::vector<std::string>> header;  // one or more header rows
  std::vector<std::vector<std::string>> body;
  int nameColumns = 0;             // leading columns of the body that name the row (soil, state)
  std::vector<std::string> notes;  // printed under the table, one paragraph each
  int columns() const { return header.empty() ? 0 : static_cast<int>(header.front().size()); }
};

struct ChartDef {
  std::string name;     // window name, "frmTip"
  std::string caption;  // window caption ("" for none)
  int left = 157, top = 155;  // where the window opens, from the top left of the screen
  std::string code;     // the code the table belongs to, "《建筑桩基技术规范》JGJ 94-2008"
  std::string number;   // "表5.3.5-1"
  std::string title;    // "桩的极限侧阻力标准值q_sik（kPa）"
  std::shared_ptr<const ChartTable> table;  // a table drawn from data, or
  std::string notice;   // (no table) the notice shown under the title
};

// One drawn cell of a table: its place in the grid (header rows first, then the body)
// and how many rows and columns it covers.
struct ChartCell {
  int row = 0, column = 0, rows = 1, columns = 1;
  std::string text;
  bool header = false;
};

// The cells to draw, in reading order, each grid cell covered exactly once.
// Header rows: equal neighbours merge across and then down (a two-level header).
// Body: in the name columns equal neighbours merge across, and down where the columns
// to their left are equal as well (a state merges only under the same soil name);
// value cells never merge.
std::vector<ChartCell> MergedCells(const ChartTable& table);

// A piece of a chart text, plain or subscript: "I_L>1" is "I", "L" (subscript), ">1".
// A subscript runs from '_' over letters, digits and points.
struct TextRun {
  std::string text;
  bool subscript = false;
};
std::vector<TextRun> SplitSubscripts(const std::string& text);

// Reads a chart table in CSV (comma-separated, no quoting, LF or CR LF line ends, empty
// lines ignored): the first `headerRows` rows are the header. Throws std::runtime_error
// when a row has another number of cells than the first.
ChartTable ParseChartCsv(const std::string& csv, int headerRows, int nameColumns);
// The notes of a table: one note per non-empty line.
std::vector<std::string> ParseChartNotes(const std::string& text);

// The chart data compiled into the program (resources/charts), by file name; throws
// std::runtime_error for an unknown name.
const std::string& ChartResource(const std::string& fileName);

// Registry of the chart windows, filled by the modules that declare them.
using ChartFactory = const ChartDef& (*)();
struct ChartRegistration {
  ChartRegistration(const char* name, ChartFactory factory);
};
bool IsChart(const std::string& name);
// Throws std::out_of_range for a name that is not registered.
const ChartDef& FindChart(const std::string& name);
std::vector<std::string> ChartNames();  // registered charts, sorted by name

}  // namespace qinglan
