// Sheets leaving the program. In the window a sheet keeps the private-use marks that the
// bundled marks font draws (superscripts, a subscript, the bar-grade sign); text that
// goes elsewhere (the clipboard, another program) gets their ordinary Unicode forms, and
// a printed sheet ends with its last line that holds something.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qinglan {

// The ordinary form of one private-use mark of the sheets, or nullptr for any other
// code point: U+E010 "²", U+E011 "³", U+E017 "⁻³", U+E033 "⁻⁵", U+E034/E035/E042 "⁶",
// U+E040 "₁", U+E029 "^0.5" (the square root of the bracket it follows), U+E001 "Φ"
// (the bar-grade sign before a bar diameter).
const char* PlainMark(char32_t codePoint);

// The text (UTF-8) with every private-use mark of the sheets replaced by its ordinary
// form; everything else, line ends included, is kept byte for byte.
std::string PlainSheetText(std::string_view text);

// The lines of a sheet as printed: the text split at CR LF (or a lone LF or CR), without
// the line ends, and without the run of empty (or blank) lines at its end that the
// sheet's unfilled slots leave. Blank lines between filled ones are kept.
std::vector<std::string> PrintedSheetLines(std::string_view text);

}  // namespace qinglan
