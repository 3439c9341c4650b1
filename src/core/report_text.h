// A calculation sheet: a fixed list of line slots; an unfilled slot is an empty line.
#pragma once
#include <string>
#include <vector>

namespace qinglan {

class ReportText {
 public:
  explicit ReportText(int slots) : lines_(static_cast<size_t>(slots)) {}
  // Slots are numbered from 1, as the sheets are listed.
  void set(int slot, std::string text) { lines_.at(static_cast<size_t>(slot - 1)) = std::move(text); }
  const std::string& get(int slot) const { return lines_.at(static_cast<size_t>(slot - 1)); }
  int size() const { return static_cast<int>(lines_.size()); }
  void clear() {
    for (auto& l : lines_) l.clear();
  }
  // Every slot followed by CR LF, the last one included.
  std::string render() const {
    std::string out;
    size_t total = 0;
    for (const auto& l : lines_) total += l.size() + 2;
    out.reserve(total);
    for (const auto& l : lines_) {
      out += l;
      out += "\r\n";
    }
    return out;
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace qinglan
