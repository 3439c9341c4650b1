// Keystroke filters of the entry fields: a pure function from (field class, typed
// character) to what the field does with it. The desktop shell and the command-line
// "type:" action both call it, so a field behaves the same in both.
#pragma once
#include <string>

namespace qinglan {

enum class FilterClass {
  Plain,            // everything inserted, Enter handled by the field (nothing moves)
  Decimal,          // 0-9 . Backspace
  Integer,          // 0-9 Backspace
  SignedDecimal,    // 0-9 . - Backspace
  DecimalSlash,     // 0-9 . / Backspace
  StoreyNumber,     // allowed storey digits 1..param; anything else becomes '1'
  TerrainCategory,  // a b c d become A B C D; everything else dropped
  CheckedInteger,   // no keystroke filter; checked when the field loses the focus
};

const char* FilterClassName(FilterClass c);  // "DecimalEntry", ...

enum class KeyAction { Insert, Drop, Replace, MoveFocus, Default };

struct KeyResult {
  KeyAction action;
  char32_t ch;  // the character to insert for Insert / Replace
};

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;

// `param` is the highest allowed storey digit of a StoreyNumber field (2 or 3).
KeyResult FilterKey(FilterClass cls, char32_t ch, int param = 0);

}  // namespace qinglan
