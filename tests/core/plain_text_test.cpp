// Sheet text leaving the program: the private-use marks become ordinary Unicode, and a
// printed sheet loses the empty lines of its unfilled slots at the end.
#include <gtest/gtest.h>

#include "core/plain_text.h"
#include "core/report_text.h"

namespace qinglan {
namespace {

TEST(PlainSheetText, EveryMarkOfTheSheetsBecomesItsOrdinaryForm) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"kN/m\uE010", "kN/m\u00B2"},                         // m²
      {"bh\uE011/12", "bh\u00B3/12"},                       // bh³
      {"×10\uE017=", "×10\u207B\u00B3="},                   // ×10⁻³
      {"-50>×10\uE033)]}=", "-50>×10\u207B\u2075)]}="},     // ×10⁻⁵
      {"×10\uE034/1.0/", "×10\u2076/1.0/"},                 // ×10⁶ (three marks, one form)
      {"×10\uE035/(0.87×", "×10\u2076/(0.87×"},
      {"i×10\uE042", "i×10\u2076"},
      {"α\uE040fc b χ", "α\u2081fc b χ"},                  // α₁
      {"(ho\uE010-2*M/α1/fc/b)\uE029", "(ho\u00B2-2*M/α1/fc/b)^0.5"},
      {"(I/A)\uE029", "(I/A)^0.5"},
      {"实配钢筋为：\uE001" "16@100", "实配钢筋为：\u03A6" "16@100"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainSheetText(c.in), c.out) << c.in;
}

TEST(PlainSheetText, EverythingElseIsKeptByteForByte) {
  // Line ends, spaces, Chinese text, neighbouring private-use code points that are no
  // marks of the sheets, a lone lead byte at the end and stray bytes.
  const std::string kept[] = {
      "",
      "               基 础 计 算 书\r\n  \r\n\r\n",
      "\uE000\uE002\uE012\uE030\uE041\uF8FF",
      "γ=17.5，θ=24.00°，≤f1",
      std::string("a\xEE"),
      std::string("\xEE\x80"),
      std::string("x\xEE\x80y\xEE"),
      std::string("\xEE\xC0\x90"),
  };
  for (const std::string& s : kept) EXPECT_EQ(PlainSheetText(s), s);
  // Marks amid other text, twice in a row, at both ends.
  EXPECT_EQ(PlainSheetText("\uE010\uE010x\r\n\uE001"), "\u00B2\u00B2x\r\n\u03A6");
  EXPECT_EQ(PlainMark(0xE012), nullptr);
  EXPECT_EQ(PlainMark(U'²'), nullptr);
}

TEST(PrintedSheetLines, TheUnfilledSlotsAtTheEndAreDroppedAndTheOthersKept) {
  ReportText r(10);
  r.set(1, "  title");
  r.set(2, "  ");  // a blank line between filled ones stays
  r.set(4, "four");
  r.set(7, "seven");
  r.set(8, "   ");  // blank lines at the end go with the empty ones
  EXPECT_EQ(PrintedSheetLines(r.render()),
            (std::vector<std::string>{"  title", "  ", "", "four", "", "", "seven"}));
  // LF alone (the text box's own line ends), a lone CR, no line end after the last line.
  EXPECT_EQ(PrintedSheetLines("a\nb\rc\r\n\nd"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
  EXPECT_EQ(PrintedSheetLines("a\t\r\n\t\r\n"), (std::vector<std::string>{"a\t"}));
  EXPECT_TRUE(PrintedSheetLines("").empty());
  EXPECT_TRUE(PrintedSheetLines("\r\n\r\n \r\n").empty());
  ReportText empty(50);
  EXPECT_TRUE(PrintedSheetLines(empty.render()).empty());
}

}  // namespace
}  // namespace qinglan
