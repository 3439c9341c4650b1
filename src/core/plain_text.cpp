#include "core/plain_text.h"

namespace qinglan {

const char* PlainMark(char32_t cp) {
  switch (cp) {
    case 0xE010: return "\u00B2";          // ²
    case 0xE011: return "\u00B3";          // ³
    case 0xE017: return "\u207B\u00B3";    // ⁻³
    case 0xE033: return "\u207B\u2075";    // ⁻⁵
    case 0xE034:
    case 0xE035:
    case 0xE042: return "\u2076";          // ⁶
    case 0xE040: return "\u2081";          // ₁
    case 0xE029: return "^0.5";
    case 0xE001: return "\u03A6";          // Φ
    default: return nullptr;
  }
}

std::string PlainSheetText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  size_t i = 0;
  while (i < text.size()) {
    // Every mark lies in U+E000..U+EFFF: three bytes, lead byte 0xEE.
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 == 0xEE && i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
        const char32_t cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(b1 & 0x3F) << 6) | char32_t(b2 & 0x3F);
        if (const char* plain = PlainMark(cp)) {
          out += plain;
          i += 3;
          continue;
        }
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

std::vector<std::string> PrintedSheetLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A text that does not end with a line end still has its last line.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();
  return lines;
}

}  // namespace qinglan
