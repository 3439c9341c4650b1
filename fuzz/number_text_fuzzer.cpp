// libFuzzer target for the number rules: any bytes as an entry text through
// ParseNumber / StrictNumber / IsCheckedInteger, and the numbers so found (and the
// first eight bytes read as a double) through every formatter.
//
// What must hold: nothing crashes or trips a sanitizer; a parsed value is finite; the
// two readings agree where both apply; a formatter never prints "nan"/"inf", and
// prints the last-resort "溢出" only for a non-finite value; a fixed-point text read
// back (RoundAsPrinted) is within half a unit of its last place and prints the same
// text again.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_text.h"

using namespace qinglan;

namespace {

[[noreturn]] void Fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "number rules fault: %s: %s\n", what, detail.c_str());
  std::abort();
}

std::string Hex(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a (%.17g)", v, v);
  return buf;
}

bool LooksNonFinite(const std::string& s) {
  for (size_t i = 0; i + 3 <= s.size(); ++i) {
    std::string t = s.substr(i, 3);
    for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (t == "nan" || t == "inf") return true;
  }
  return false;
}

const char* kOverflow = "溢出";

// "-1,234.50": an optional minus, integer digits grouped by three with ',', exactly n
// decimals.
bool IsFixedShape(const std::string& s, int n) {
  const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  const size_t point = s.find('.');
  const std::string intPart = s.substr(start, point == std::string::npos ? std::string::npos : point - start);
  std::string digits;
  for (char c : intPart)
    if (c != ',') digits.push_back(c);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  std::string grouped;
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[k]);
  }
  if (grouped != intPart) return false;
  if (n == 0) return point == std::string::npos;
  const std::string frac = point == std::string::npos ? "" : s.substr(point + 1);
  return frac.size() == static_cast<size_t>(n) && frac.find_first_not_of("0123456789") == std::string::npos;
}

void CheckFormats(double v) {
  if (!std::isfinite(v)) {
    if (FormatGeneral(v) != kOverflow || FormatInteger(v) != kOverflow || FormatFixed(v, 2) != kOverflow)
      Fault("a non-finite value must print as the overflow word", Hex(v));
    if (FitsInt16(v)) Fault("FitsInt16 of a non-finite value", Hex(v));
    return;
  }
  for (int n = 0; n <= 5; ++n) {
    for (bool single : {false, true}) {
      if (single && std::fabs(v) > FLT_MAX) continue;
      const double x = single ? static_cast<double>(static_cast<float>(v)) : v;
      const std::string s = FormatFixed(x, n, single);
      if (s == kOverflow || LooksNonFinite(s)) Fault("FormatFixed printed a non-finite text", Hex(x) + " -> " + s);
      if (!IsFixedShape(s, n)) Fault("FormatFixed shape", Hex(x) + " n=" + std::to_string(n) + " -> " + s);
      const double back = RoundAsPrinted(x, n, single);
      if (!std::isfinite(back)) Fault("RoundAsPrinted not finite", Hex(x) + " -> " + s);
      // Within half a unit of the last place shown, beyond the digits the rule keeps.
      const double keptDigits = single ? 1e-6 : 1e-14;
      const double tol = 0.5 * std::pow(10.0, -n) + keptDigits * std::fabs(x) + 1e-300;
      if (std::fabs(back - x) > tol) Fault("RoundAsPrinted too far", Hex(x) + " -> " + s + " -> " + Hex(back));
      const std::string again = FormatFixed(back, n, single);
      if (again != s) Fault("FormatFixed of the printed value differs", Hex(x) + " -> " + s + " -> " + again);
    }
  }
  const std::string g = FormatGeneral(v);
  if (g == kOverflow || LooksNonFinite(g)) Fault("FormatGeneral printed a non-finite text", Hex(v) + " -> " + g);
  // Read back in extended precision: 15 digits of a value near the top of the double
  // range may lie just beyond it.
  const long double gb = std::strtold(g.c_str(), nullptr);
  if (std::fabs(gb - static_cast<long double>(v)) > 1e-14L * std::fabs(static_cast<long double>(v))) Fault("FormatGeneral does not read back", Hex(v) + " -> " + g);

  if (std::fabs(v) <= FLT_MAX) {
    const float f = static_cast<float>(v);
    const std::string fs = FormatSingle(f);
    if (fs == kOverflow || LooksNonFinite(fs)) Fault("FormatSingle printed a non-finite text", Hex(v) + " -> " + fs);
    const double fb = std::strtod(fs.c_str(), nullptr);
    if (std::fabs(fb - f) > 1e-6 * std::fabs(f)) Fault("FormatSingle does not read back", Hex(v) + " -> " + fs);
  }

  const std::string in = FormatInteger(v);
  if (in == kOverflow || LooksNonFinite(in)) Fault("FormatInteger printed a non-finite text", Hex(v) + " -> " + in);
  for (size_t k = 0; k < in.size(); ++k)
    if (!((in[k] >= '0' && in[k] <= '9') || (k == 0 && in[k] == '-'))) Fault("FormatInteger shape", Hex(v) + " -> " + in);
  if (std::fabs(v) < 9007199254740992.0 && std::strtod(in.c_str(), nullptr) != RoundHalfEven(v))
    Fault("FormatInteger is not the value rounded half to even", Hex(v) + " -> " + in);

  const double r = RoundHalfEven(v);
  if (FitsInt16(v) != (r >= -32768.0 && r <= 32767.0)) Fault("FitsInt16", Hex(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const double p = ParseNumber(text);
  if (!std::isfinite(p)) Fault("ParseNumber gave a non-finite value", text);

  const std::optional<double> s = StrictNumber(text);
  if (s && !std::isfinite(*s)) Fault("StrictNumber gave a non-finite value", text);
  // Without digit grouping and inner blanks, a text the strict rule takes reads the
  // same under the lenient rule.
  if (s && text.find_first_of(",\n") == std::string::npos) {
    const size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    const std::string core = text.substr(b, e - b + 1);
    if (core.find_first_of(" \t") == std::string::npos && ParseNumber(text) != *s)
      Fault("ParseNumber and StrictNumber disagree", text + ": " + Hex(p) + " vs " + Hex(*s));
  }
  if (IsCheckedInteger(text) != (s && FitsInt16(*s))) Fault("IsCheckedInteger", text);

  CheckFormats(p);
  if (s) CheckFormats(*s);
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckFormats(raw);
  }
  return 0;
}
