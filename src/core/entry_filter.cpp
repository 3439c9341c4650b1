#include "core/entry_filter.h"

namespace qinglan {

const char* FilterClassName(FilterClass c) {
  switch (c) {
    case FilterClass::Plain: return "PlainEntry";
    case FilterClass::Decimal: return "DecimalEntry";
    case FilterClass::Integer: return "IntegerEntry";
    case FilterClass::SignedDecimal: return "SignedDecimalEntry";
    case FilterClass::DecimalSlash: return "DecimalSlashEntry";
    case FilterClass::StoreyNumber: return "StoreyNumberEntry";
    case FilterClass::TerrainCategory: return "TerrainCategoryEntry";
    case FilterClass::CheckedInteger: return "CheckedIntegerEntry";
  }
  return "PlainEntry";
}

KeyResult FilterKey(FilterClass cls, char32_t ch, int param) {
  const bool digit = ch >= U'0' && ch <= U'9';
  auto numeric = [&](bool point, bool minus, bool slash) -> KeyResult {
    if (ch == kEnter) return {KeyAction::MoveFocus, 0};
    if (digit || ch == kBackspace || (point && ch == U'.') || (minus && ch == U'-') || (slash && ch == U'/'))
      return {KeyAction::Insert, ch};
    return {KeyAction::Drop, 0};
  };
  switch (cls) {
    case FilterClass::Plain:
    case FilterClass::CheckedInteger:
      if (ch == kEnter) return {KeyAction::Default, ch};
      return {KeyAction::Insert, ch};
    case FilterClass::Decimal: return numeric(true, false, false);
    case FilterClass::Integer: return numeric(false, false, false);
    case FilterClass::SignedDecimal: return numeric(true, true, false);
    case FilterClass::DecimalSlash: return numeric(true, false, true);
    case FilterClass::StoreyNumber:
      if (ch == kEnter) return {KeyAction::MoveFocus, 0};
      if (ch >= U'1' && ch < static_cast<char32_t>(U'1' + param)) return {KeyAction::Insert, ch};
      return {KeyAction::Replace, U'1'};
    case FilterClass::TerrainCategory:
      if (ch >= U'a' && ch <= U'd') return {KeyAction::Replace, ch - U'a' + U'A'};
      return {KeyAction::Drop, 0};
  }
  return {KeyAction::Drop, 0};
}

}  // namespace qinglan
