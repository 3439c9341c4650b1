// The number rules by the short names the sheet writers use, so that a sheet line reads
// like the sheet it writes: G general, S single precision, F0..F4 fixed decimals.
#pragma once
#include <string>

#include "core/number_text.h"

namespace qinglan::fmt {

inline std::string G(double v) { return FormatGeneral(v); }
inline std::string S(float v) { return FormatSingle(v); }
inline std::string F0(double v) { return FormatFixed(v, 0); }
inline std::string F1(double v) { return FormatFixed(v, 1); }
inline std::string F2(double v) { return FormatFixed(v, 2); }
inline std::string F3(double v) { return FormatFixed(v, 3); }
inline std::string F4(double v) { return FormatFixed(v, 4); }

}  // namespace qinglan::fmt
