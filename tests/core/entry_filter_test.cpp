#include <gtest/gtest.h>

#include "core/entry_filter.h"
#include "core/form.h"

namespace qinglan {
namespace {

// What typing a text into a fresh field of each class leaves in it, caret at the end.
TEST(EntryFilter, TypingThroughEachClass) {
  const struct { FilterClass cls; int param; const char* start; const char* typed; const char* left; } cases[] = {
      {FilterClass::Decimal, 0, "", "1a2.5-", "12.5"},
      {FilterClass::Decimal, 0, "", "1.2.3", "1.2.3"},
      {FilterClass::Decimal, 0, "", "中文 ,/", ""},
      {FilterClass::Decimal, 0, "45", "\b\b7", "7"},
      {FilterClass::Integer, 0, "", "1.5", "15"},
      {FilterClass::SignedDecimal, 0, "", "-4.50", "-4.50"},
      {FilterClass::SignedDecimal, 0, "", "5-", "5-"},
      {FilterClass::DecimalSlash, 0, "", "1/2.5-", "1/2.5"},
      {FilterClass::StoreyNumber, 2, "", "3", "1"},
      {FilterClass::StoreyNumber, 2, "2", "\b", "21"},
      {FilterClass::StoreyNumber, 3, "", "3x2", "312"},
      {FilterClass::TerrainCategory, 0, "", "c", "C"},
      {FilterClass::TerrainCategory, 0, "", "Ce", ""},
      {FilterClass::TerrainCategory, 0, "B", "\b\r", "B"},
      {FilterClass::Plain, 0, "", "a b\x01", "a b\x01"},
      {FilterClass::CheckedInteger, 0, "", "abc", "abc"},
  };
  for (const auto& c : cases) {
    const FormDef def("FormT", "t", column({entry("Text1", c.start, c.cls).filterParam(c.param)}));
    Form f(def);
    f.type("Text1", c.typed);
    EXPECT_EQ(f.text("Text1"), c.left) << FilterClassName(c.cls) << " typed '" << c.typed << "'";
  }
}

TEST(EntryFilter, EnterMovesTheFocusOnlyInNumericClasses) {
  EXPECT_EQ(FilterKey(FilterClass::Decimal, kEnter).action, KeyAction::MoveFocus);
  EXPECT_EQ(FilterKey(FilterClass::Integer, kEnter).action, KeyAction::MoveFocus);
  EXPECT_EQ(FilterKey(FilterClass::SignedDecimal, kEnter).action, KeyAction::MoveFocus);
  EXPECT_EQ(FilterKey(FilterClass::DecimalSlash, kEnter).action, KeyAction::MoveFocus);
  EXPECT_EQ(FilterKey(FilterClass::StoreyNumber, kEnter, 2).action, KeyAction::MoveFocus);
  EXPECT_EQ(FilterKey(FilterClass::Plain, kEnter).action, KeyAction::Default);
  EXPECT_EQ(FilterKey(FilterClass::TerrainCategory, kEnter).action, KeyAction::Drop);
  EXPECT_EQ(FilterKey(FilterClass::Decimal, 22).action, KeyAction::Drop);  // Ctrl+V
}

TEST(FormModel, EnterMovesToTheNextFieldAndRunsTheLeaveHandler) {
  int leaves = 0;
  const FormDef def("FormT", "t",
                    column({entry("Text1", "", FilterClass::Decimal).onLeave([&](Form&) { ++leaves; }),
                            entry("Text2", "x").disabled(), entry("Text3", "", FilterClass::Decimal)}));
  Form f(def);
  f.type("Text1", "12\r34");
  EXPECT_EQ(f.text("Text1"), "12");
  EXPECT_EQ(f.text("Text3"), "34");  // the disabled field is skipped
  EXPECT_EQ(leaves, 1);
}

TEST(FormModel, OptionsGroupByFrameAndLeaveIsNotReentered) {
  int depth = 0, runs = 0;
  const FormDef def(
      "FormT", "t",
      column({frame("Frame1", "a", {option("Option1", "1", true), option("Option2", "2")}),
              frame("Frame2", "b", {option("Option3", "3", true), option("Option4", "4")}),
              entry("Text1", "").onLeave([&](Form& f) {
                ++runs;
                ++depth;
                f.leave("Text1");  // a modal box raised here sends a second focus-out
                --depth;
              })}));
  Form f(def);
  f.click("Option2");
  EXPECT_FALSE(f.checked("Option1"));
  EXPECT_TRUE(f.checked("Option2"));
  EXPECT_TRUE(f.checked("Option3"));
  f.leave("Text1");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(depth, 0);
  EXPECT_THROW(f.click("Nope"), UnknownControl);
}

}  // namespace
}  // namespace qinglan
