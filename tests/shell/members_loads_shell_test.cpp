// The special entry fields of the wind-load and centroid windows on real widgets: the
// terrain-category field's keystroke rule and the checked integer fields' focus-out check.
#include <QApplication>
#include <QLineEdit>

#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

using SpecialFieldsTest = ShellTest;

TEST_F(SpecialFieldsTest, TerrainFieldTakesLowerCaseLettersAsCategories) {
  ASSERT_NE(open("Form6"), nullptr);
  typeInto("Form6", "Text6", "c");
  EXPECT_EQ(shownText("Form6", "Text6"), "C");
  auto* field = widget<QLineEdit>("Form6", "Text6");
  ASSERT_NE(field, nullptr);
  QTest::keyClick(field, Qt::Key_Backspace);  // dropped: nothing is deleted
  QTest::keyClicks(field, "CE1");             // upper case, other letters, digits dropped
  EXPECT_EQ(shownText("Form6", "Text6"), "C");
  QTest::keyClick(field, Qt::Key_Return);     // dropped as well: the focus stays
  EXPECT_TRUE(field->hasFocus());
  QTest::keyClicks(field, "b");
  EXPECT_EQ(shownText("Form6", "Text6"), "CB");
}

TEST_F(SpecialFieldsTest, CheckedIntegerFieldsAreCheckedWhenTheyLoseTheFocus) {
  ASSERT_NE(open("Form10"), nullptr);
  const struct { const char* field; const char* typed; } cases[] = {
      {"Text13", "abc"}, {"Text13", "40000"}, {"Text4", ""}, {"Text19", "40000"}, {"Text10", "abc"},
  };
  for (const auto& c : cases) {
    messages().clear();
    typeInto("Form10", c.field, c.typed);
    if (!*c.typed) QTest::keyClick(widget("Form10", c.field), Qt::Key_Backspace);  // clears the selection
    widget("Form10", "Text3")->setFocus(Qt::OtherFocusReason);  // leave the field
    QCoreApplication::processEvents();
    ASSERT_EQ(messages().size(), 1u) << c.field << " '" << c.typed << "'";
    EXPECT_EQ(messages()[0].message.text, "警告,请输入一个数");
    EXPECT_EQ(messages()[0].message.title, "  !  !  !");
    EXPECT_EQ(messages()[0].message.icon, MessageIcon::None);
    EXPECT_EQ(shownText("Form10", c.field), "200") << c.field;
    const std::string field = c.field;
    if (field == "Text19" || field == "Text10") {
      // these two send the user back to x1 of the T frame
      EXPECT_EQ(QApplication::focusWidget(), widget("Form10", "Text1")) << c.field;
    }
  }
  // an accepted whole number stays as typed, without a message
  messages().clear();
  typeInto("Form10", "Text13", "350");
  widget("Form10", "Text3")->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(shownText("Form10", "Text13"), "350");
}

}  // namespace
}  // namespace qinglan::shell::testing
