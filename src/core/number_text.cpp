#include "core/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qinglan {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits and exponent of |value| rounded to `sig` significant digits:
// |value| = 0.d1d2d3... x 10^(exp+1), i.e. d1 is at 10^exp.
struct Decimal {
  std::string digits;  // exactly `sig` digits, first non-zero (value != 0)
  int exp = 0;
};

Decimal toDecimal(double value, int sig) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(value));
  Decimal d;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (isDigit(*p)) d.digits.push_back(*p);
  if (*p == 'e') d.exp = std::atoi(p + 1);
  return d;
}

std::string groupThousands(const std::string& intDigits) {
  std::string out;
  const int n = static_cast<int>(intDigits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(intDigits[i]);
  }
  return out;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& s) {
  for (int i = static_cast<int>(s.size()) - 1; i >= 0; --i) {
    if (s[i] == '9') {
      s[i] = '0';
    } else {
      ++s[i];
      return;
    }
  }
  s.insert(s.begin(), '1');
}

const char* kNotFinite = "溢出";

std::string formatGeneralDigits(double value, int sig, int sciFrom) {
  if (!std::isfinite(value)) return kNotFinite;
  if (value == 0) return "0";
  Decimal d = toDecimal(value, sig);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  if (d.exp < -4 || d.exp >= sciFrom) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", d.exp < 0 ? '-' : '+', std::abs(d.exp));
    return out + e;
  }
  if (d.exp < 0) return out + "." + std::string(-d.exp - 1, '0') + d.digits;
  const size_t intLen = static_cast<size_t>(d.exp) + 1;
  if (d.digits.size() <= intLen) return out + d.digits + std::string(intLen - d.digits.size(), '0');
  return out + d.digits.substr(0, intLen) + "." + d.digits.substr(intLen);
}

}  // namespace

double ParseNumber(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    double v = 0;
    for (size_t i = 2; i < s.size(); ++i) {
      const char c = s[i];
      int digit = -1;
      if (isDigit(c)) digit = c - '0';
      else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0 || digit >= base) break;
      v = v * base + digit;
    }
    return std::isfinite(v) ? v : DBL_MAX;
  }

  std::string n;  // normalised for strtod
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.push_back(s[i++]);
  bool anyDigit = false, point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      n.push_back(s[i]);
      anyDigit = true;
    } else if (s[i] == '.' && !point) {
      n.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string e = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) e.push_back(s[j++]);
    bool expDigit = false;
    for (; j < s.size() && isDigit(s[j]); ++j) {
      e.push_back(s[j]);
      expDigit = true;
    }
    if (expDigit) n += e;
  }
  double v = std::strtod(n.c_str(), nullptr);
  if (std::isinf(v)) v = v > 0 ? DBL_MAX : -DBL_MAX;
  return v;
}

std::optional<double> StrictNumber(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string n;
  size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) n.push_back(text[i++]);
  bool anyDigit = false;
  for (; i < e; ++i) {
    if (isDigit(text[i])) {
      n.push_back(text[i]);
      anyDigit = true;
    } else if (text[i] == ',' && anyDigit) {
      continue;  // digit grouping
    } else {
      break;
    }
  }
  if (i < e && text[i] == '.') {
    n.push_back(text[i++]);
    for (; i < e && isDigit(text[i]); ++i) {
      n.push_back(text[i]);
      anyDigit = true;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (i < e && (text[i] == 'E' || text[i] == 'e')) {
    n.push_back('e');
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) n.push_back(text[i++]);
    bool expDigit = false;
    for (; i < e && isDigit(text[i]); ++i) {
      n.push_back(text[i]);
      expDigit = true;
    }
    if (!expDigit) return std::nullopt;
  }
  if (i != e) return std::nullopt;
  const double v = std::strtod(n.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

bool FitsInt16(double value) {
  if (!std::isfinite(value)) return false;
  const double r = RoundHalfEven(value);
  return r >= -32768.0 && r <= 32767.0;
}

double Quotient(double a, double b) { return b == 0 ? std::nan("") : a / b; }

bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

float ToSingle(double value) {
  if (std::isnan(value)) return 0.0f;
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

bool IsCheckedInteger(const std::string& text) {
  const auto v = StrictNumber(text);
  return v && FitsInt16(*v);
}

std::string FormatFixed(double value, int n, bool isSingle) {
  if (!std::isfinite(value)) return kNotFinite;
  if (n < 0) n = 0;
  std::string r = "0";  // round(|value| x 10^n) as decimal digits
  if (value != 0) {
    const Decimal d = toDecimal(value, isSingle ? 7 : 15);
    const int keep = d.exp + 1 + n;
    if (keep == 0) {
      r = d.digits[0] >= '5' ? "1" : "0";
    } else if (keep > 0) {
      const size_t k = static_cast<size_t>(keep);
      if (k >= d.digits.size()) {
        r = d.digits + std::string(k - d.digits.size(), '0');
      } else {
        r = d.digits.substr(0, k);
        if (d.digits[k] >= '5') incrementDigits(r);
      }
    }
  }
  if (r.size() < static_cast<size_t>(n) + 1) r.insert(0, n + 1 - r.size(), '0');
  const std::string intPart = r.substr(0, r.size() - n);
  const std::string frac = r.substr(r.size() - n);
  const bool isZero = r.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !isZero) ? "-" : "";
  out += groupThousands(intPart);
  if (n > 0) out += "." + frac;
  return out;
}

std::string FormatGeneral(double value) { return formatGeneralDigits(value, 15, 15); }

std::string FormatSingle(float value) { return formatGeneralDigits(static_cast<double>(value), 7, 7); }

std::string FormatInteger(double value) {
  if (!std::isfinite(value)) return kNotFinite;
  const double r = RoundHalfEven(value);
  if (r == 0) return "0";
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

double RoundAsPrinted(double value, int n, bool isSingle) {
  // An overflowed or undefined value has no printed digits: it stays what it is, so the
  // window's finiteness check still sees it (read back from its text it would become 0).
  if (!std::isfinite(value)) return value;
  std::string s = FormatFixed(value, n, isSingle);
  std::string t;
  for (char c : s)
    if (c != ',') t.push_back(c);
  // The printed digits of a value next to the largest double can round past it.
  const double v = std::strtod(t.c_str(), nullptr);
  if (std::isinf(v)) return v > 0 ? DBL_MAX : -DBL_MAX;
  return v;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace qinglan
