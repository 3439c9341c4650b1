// Text <-> number rules shared by every calculator window.
//   ParseNumber   : the lenient reading of an entry field (never fails).
//   StrictNumber  : the whole-text conversion some windows use for a grade.
//   Format*       : how a number becomes text in result fields and sheets.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

namespace qinglan {

// Reads a leading number from an entry text: blanks anywhere are removed, then an
// optional sign, digits with one point, an optional exponent (E/e/D/d); "&H"/"&O"
// read hexadecimal/octal whole numbers. No digit gives 0. The result is always finite
// (a value beyond the double range is held at +-DBL_MAX).
double ParseNumber(const std::string& text);

// Whole-text conversion: surrounding blanks, sign, digits with ',' grouping, one '.',
// an optional exponent. Anything else, an empty text or an overflow gives no value.
std::optional<double> StrictNumber(const std::string& text);

// The check of a checked integer field: reads as StrictNumber and, rounded half to
// even, lies in -32768..32767.
bool IsCheckedInteger(const std::string& text);

// Exactly n decimals (0..5), leading zero, ',' grouping, half away from zero after the
// value is taken to 15 significant digits (7 when isSingle).
std::string FormatFixed(double value, int n, bool isSingle = false);
inline std::string FormatFixed(float value, int n) { return FormatFixed(static_cast<double>(value), n, true); }

// Shortest general form with 15 significant digits; no digit before the point below 1.
std::string FormatGeneral(double value);
// The same for a value held in single precision: 7 significant digits.
std::string FormatSingle(float value);
// Rounded half to even, any magnitude, no grouping.
std::string FormatInteger(double value);
// Round half to even, as a 16-bit integer conversion does (the caller checks the range).
double RoundHalfEven(double value);
// The number that FormatFixed(value, n) shows, read back.
double RoundAsPrinted(double value, int n, bool isSingle = false);

// True when every value is a finite number: a compute whose numbers can all be shown
// (no "nan", no "inf").
bool AllFinite(std::initializer_list<double> values);

// True when the value would fit a 16-bit integer after rounding.
bool FitsInt16(double value);

// a / b, or an undefined value (NaN, without dividing) when b is zero: a compute whose
// input makes a divisor zero ends in a value its window refuses, never in a trap.
double Quotient(double a, double b);

// True when a double can be held in single precision without overflowing to infinity
// (a field read into a single-precision value must be refused otherwise).
bool FitsSingle(double value);
// Narrows to single precision; a value beyond the single range is held at +-FLT_MAX
// (never undefined behaviour).
float ToSingle(double value);

}  // namespace qinglan
