// The two- and three-storey basement walls on real widgets: the water-level list
// switches the diagrams, the air-defence option unlocks the storey field and its
// keystroke rule, and a compute fills the result fields and the minimum-ratio label.
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class MultiStoreyWallShellTest : public ShellTest {};

void ChooseItem(QComboBox* box, const QString& item) {
  ASSERT_NE(box, nullptr);
  const int i = box->findText(item);
  ASSERT_GE(i, 0) << item.toStdString();
  box->setCurrentIndex(i);
  Q_EMIT box->activated(i);
}

TEST_F(MultiStoreyWallShellTest, WaterLevelListSwitchesTheDiagramsOfTheTwoStoreyWall) {
  ASSERT_NE(open("Form2"), nullptr);
  EXPECT_TRUE(widget("Form2", "OLE1")->isVisible());
  EXPECT_FALSE(widget("Form2", "OLE2")->isVisible());
  EXPECT_FALSE(widget("Form2", "Picture2")->isVisible());
  ChooseItem(widget<QComboBox>("Form2", "Combo1"), QStringLiteral("在地下二层"));
  EXPECT_FALSE(widget("Form2", "OLE1")->isVisible());
  EXPECT_TRUE(widget("Form2", "OLE2")->isVisible());
  click("Form2", "Command1");
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(shownText("Form2", "Text34"), "0.82");
  EXPECT_EQ(shownText("Form2", "Text30"), "不满足要求");
  const QColor red = widget("Form2", "Text30")->palette().color(QPalette::Text);
  EXPECT_EQ(red, QColor(211, 0, 0));
  ChooseItem(widget<QComboBox>("Form2", "Combo1"), QStringLiteral("在地下一层"));
  EXPECT_TRUE(widget("Form2", "OLE1")->isVisible());
  click("Form2", "Command1");
  EXPECT_EQ(shownText("Form2", "Text30"), "满足要求");
  EXPECT_NE(widget("Form2", "Text30")->palette().color(QPalette::Text), QColor(211, 0, 0));
}

TEST_F(MultiStoreyWallShellTest, StoreyFieldTakesOnlyItsStoreysAndTheBlastCheckFillsItsFields) {
  ASSERT_NE(open("Form2"), nullptr);
  EXPECT_FALSE(widget("Form2", "Text35")->isEnabled());
  click("Form2", "Option1");
  EXPECT_TRUE(widget("Form2", "Text35")->isEnabled());
  typeInto("Form2", "Text35", "3");  // a storey the wall does not have becomes 1
  EXPECT_EQ(shownText("Form2", "Text35"), "1");
  click("Form2", "Command1");
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(shownText("Form2", "Text37"), "884");
  EXPECT_EQ(shownText("Form2", "Text38"), "0.29");

  ASSERT_NE(open("Form3"), nullptr);
  click("Form3", "Option1");
  typeInto("Form3", "Text35", "3");
  EXPECT_EQ(shownText("Form3", "Text35"), "3");
  click("Form3", "Command1");
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(shownText("Form3", "Text12"), "9700");
  EXPECT_EQ(shownText("Form3", "Text37"), "595");
  EXPECT_EQ(shownText("Form3", "Text39"), "678");
  EXPECT_EQ(shownText("Form3", "Text31"), "0.11");
  EXPECT_EQ(shownText("Form3", "Label26"), "受弯构件最小配筋率为0.25%");
  // a grade without a row: the refusal, the label emptied, no result left
  typeInto("Form3", "Text14", "65");
  click("Form3", "Command1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.text, "请正确输入混凝土强度等级！");
  EXPECT_EQ(shownText("Form3", "Label26"), "");
  EXPECT_EQ(shownText("Form3", "Text31"), "");
  EXPECT_EQ(shownText("Form3", "Text33"), "");
}

}  // namespace
}  // namespace qinglan::shell::testing
