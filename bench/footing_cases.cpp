// Writes N batch lines for qinglan-cli: isolated footings (Form8) with varied inputs
// around the window's defaults, from a fixed seed so every run measures the same work.
//   qinglan-footing-cases [N] > cases.jsonl
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
  const long n = argc > 1 ? std::atol(argv[1]) : 10000;
  std::mt19937_64 rng(20090701);
  auto around = [&](double base, double spread) {
    return base * std::uniform_real_distribution<double>(1 - spread, 1 + spread)(rng);
  };
  struct Field { const char* name; double base, spread; int decimals; };
  const Field fields[] = {
      {"Text1", 250, 0.9, 1},  {"Text2", 605, 0.8, 1}, {"Text3", 102, 0.9, 1}, {"Text4", 500, 0.5, 0},
      {"Text5", 1000, 0.5, 0}, {"Text6", 1600, 0.7, 0}, {"Text7", 2500, 0.5, 0}, {"Text8", 2000, 0.5, 0},
      {"Text9", 8, 0.6, 2},    {"Text10", 2, 0.6, 2},   {"Text11", 270, 0.5, 0}, {"Text12", 171, 0.5, 0},
      {"Text16", 150, 0.8, 0}, {"Text17", 17.5, 0.2, 1}};
  std::string line;
  for (long k = 0; k < n; ++k) {
    line = "{\"window\":\"Form8\",\"actions\":[";
    bool first = true;
    for (const Field& f : fields) {
      // Most cases set every field; some leave a few at their defaults.
      if (k % 7 == 3 && (rng() & 3) == 0) continue;
      char buf[96];
      std::snprintf(buf, sizeof buf, "%s\"%s=%.*f\"", first ? "" : ",", f.name, f.decimals, around(f.base, f.spread));
      line += buf;
      first = false;
    }
    line += "]}\n";
    std::fputs(line.c_str(), stdout);
  }
  return 0;
}
