#include "core/chart.h"

#include <stdexcept>

namespace qinglan {

// Generated from resources/charts (resources/charts/embed.cmake).
const std::map<std::string, std::string>& ChartResources();

namespace {

std::map<std::string, ChartFactory>& registry() {
  static std::map<std::string, ChartFactory> r;
  return r;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t p = 0;
  while (p <= text.size()) {
    size_t q = text.find('\n', p);
    if (q == std::string::npos) q = text.size();
    std::string line = text.substr(p, q - p);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    p = q + 1;
  }
  return lines;
}

std::vector<std::string> splitCells(const std::string& line) {
  std::vector<std::string> cells;
  size_t p = 0;
  for (;;) {
    const size_t q = line.find(',', p);
    cells.push_back(line.substr(p, q == std::string::npos ? std::string::npos : q - p));
    if (q == std::string::npos) break;
    p = q + 1;
  }
  return cells;
}

bool subscriptChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
}

}  // namespace

std::vector<ChartCell> MergedCells(const ChartTable& t) {
  const int cols = t.columns();
  const int headRows = static_cast<int>(t.header.size());
  const int rows = headRows + static_cast<int>(t.body.size());
  auto text = [&](int r, int c) -> const std::string& {
    return r < headRows ? t.header[static_cast<size_t>(r)][static_cast<size_t>(c)]
                        : t.body[static_cast<size_t>(r - headRows)][static_cast<size_t>(c)];
  };
  std::vector<std::vector<bool>> taken(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(cols)));
  std::vector<ChartCell> out;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (taken[static_cast<size_t>(r)][static_cast<size_t>(c)]) continue;
      ChartCell cell;
      cell.row = r;
      cell.column = c;
      cell.text = text(r, c);
      cell.header = r < headRows;
      const bool mergeable = cell.header || c < t.nameColumns;
      // Across: equal neighbours within the header, or within the name columns.
      if (mergeable) {
        const int limit = cell.header ? cols : t.nameColumns;
        while (c + cell.columns < limit && text(r, c + cell.columns) == cell.text &&
               !taken[static_cast<size_t>(r)][static_cast<size_t>(c + cell.columns)])
          ++cell.columns;
      }
      // Down: the next row repeats the whole span (and nothing more on either side), in
      // the same part of the table; in the body also the columns to the left agree.
      if (mergeable) {
        for (;;) {
          const int n = r + cell.rows;
          if (n >= rows || (n < headRows) != cell.header) break;
          bool same = true;
          for (int k = c; k < c + cell.columns && same; ++k)
            same = text(n, k) == cell.text && !taken[static_cast<size_t>(n)][static_cast<size_t>(k)];
          if (same && c > 0 && text(n, c - 1) == cell.text) same = false;
          if (same && c + cell.columns < cols && text(n, c + cell.columns) == cell.text &&
              (cell.header || c + cell.columns < t.nameColumns))
            same = false;
          if (same && !cell.header)
            for (int k = 0; k < c && same; ++k) same = text(n, k) == text(r, k);
          if (!same) break;
          ++cell.rows;
        }
      }
      for (int i = r; i < r + cell.rows; ++i)
        for (int k = c; k < c + cell.columns; ++k) taken[static_cast<size_t>(i)][static_cast<size_t>(k)] = true;
      out.push_back(std::move(cell));
    }
  }
  return out;
}

std::vector<TextRun> SplitSubscripts(const std::string& text) {
  std::vector<TextRun> runs;
  std::string plain;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '_' && i + 1 < text.size() && subscriptChar(text[i + 1])) {
      if (!plain.empty()) runs.push_back({plain, false});
      plain.clear();
      size_t j = i + 1;
      while (j < text.size() && subscriptChar(text[j])) ++j;
      // A point that ends the subscript is the sentence's, not the index's.
      while (j > i + 2 && text[j - 1] == '.') --j;
      runs.push_back({text.substr(i + 1, j - i - 1), true});
      i = j;
    } else {
      plain.push_back(text[i]);
      ++i;
    }
  }
  if (!plain.empty()) runs.push_back({plain, false});
  return runs;
}

ChartTable ParseChartCsv(const std::string& csv, int headerRows, int nameColumns) {
  ChartTable t;
  t.nameColumns = nameColumns;
  size_t width = 0;
  int n = 0;
  for (const std::string& line : splitLines(csv)) {
    std::vector<std::string> cells = splitCells(line);
    if (n == 0) width = cells.size();
    if (cells.size() != width)
      throw std::runtime_error("chart table: row " + std::to_string(n + 1) + " has " + std::to_string(cells.size()) +
                               " cells, the first has " + std::to_string(width));
    (n < headerRows ? t.header : t.body).push_back(std::move(cells));
    ++n;
  }
  if (static_cast<int>(t.header.size()) != headerRows) throw std::runtime_error("chart table: header rows missing");
  return t;
}

std::vector<std::string> ParseChartNotes(const std::string& text) { return splitLines(text); }

const std::string& ChartResource(const std::string& fileName) {
  const auto& files = ChartResources();
  auto it = files.find(fileName);
  if (it == files.end()) throw std::runtime_error("no chart data " + fileName);
  return it->second;
}

ChartRegistration::ChartRegistration(const char* name, ChartFactory factory) { registry()[name] = factory; }

bool IsChart(const std::string& name) { return registry().count(name) > 0; }

const ChartDef& FindChart(const std::string& name) {
  auto it = registry().find(name);
  if (it == registry().end()) throw std::out_of_range("no chart window " + name);
  return it->second();
}

std::vector<std::string> ChartNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : registry()) names.push_back(name);
  return names;
}

}  // namespace qinglan
