// The basement windows on real widgets: the option buttons and the check box switch
// what the user can type into and which diagram shows.
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class BasementShellTest : public ShellTest {};

TEST_F(BasementShellTest, AirDefenceOptionEnablesTheBlastLoadField) {
  ASSERT_NE(open("Form1"), nullptr);
  const char* blast[] = {"Label13", "Text13", "Label13Unit"};
  for (const char* n : blast) {
    ASSERT_NE(widget("Form1", n), nullptr) << n;
    EXPECT_FALSE(widget("Form1", n)->isEnabled()) << n;
  }
  click("Form1", "Option2");
  for (const char* n : blast) EXPECT_TRUE(widget("Form1", n)->isEnabled()) << n;
  // the water-level option of the other group stays chosen
  EXPECT_TRUE(widget<QAbstractButton>("Form1", "Option4")->isChecked());
  typeInto("Form1", "Text13", "60");
  EXPECT_EQ(shownText("Form1", "Text13"), "60");
  click("Form1", "Option1");
  for (const char* n : blast) EXPECT_FALSE(widget("Form1", n)->isEnabled()) << n;
  EXPECT_TRUE(widget<QAbstractButton>("Form1", "Option1")->isChecked());
  EXPECT_FALSE(widget<QAbstractButton>("Form1", "Option2")->isChecked());
}

TEST_F(BasementShellTest, WaterLevelOptionsSwitchTheDiagrams) {
  ASSERT_NE(open("Form1"), nullptr);
  EXPECT_TRUE(widget("Form1", "Picture3")->isVisible());
  EXPECT_FALSE(widget("Form1", "Picture1")->isVisible());
  EXPECT_FALSE(widget("Form1", "Picture2")->isVisible());
  click("Form1", "Option3");
  EXPECT_TRUE(widget("Form1", "Picture1")->isVisible());
  EXPECT_FALSE(widget("Form1", "Picture3")->isVisible());
  // a wall too thin for its moment: the warning, then the blank panel over the sheet
  typeInto("Form1", "Text8", "120");
  click("Form1", "Command1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.text, "请加大墙厚");
  EXPECT_EQ(messages()[0].message.title, "侧墙厚度不够");
  EXPECT_TRUE(widget("Form1", "Picture2")->isVisible());
  EXPECT_EQ(shownText("Form1", "Text14"), "0.0000");
  EXPECT_EQ(shownText("Form1", "Text21"), "不满足要求");
  // choosing a water level takes the panel away and shows that level's diagram
  click("Form1", "Option4");
  EXPECT_FALSE(widget("Form1", "Picture2")->isVisible());
  EXPECT_TRUE(widget("Form1", "Picture3")->isVisible());
  EXPECT_FALSE(widget("Form1", "Picture1")->isVisible());
}

TEST_F(BasementShellTest, DefaultComputeFillsTheResultFields) {
  ASSERT_NE(open("Form1"), nullptr);
  click("Form1", "Command1");
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(shownText("Form1", "Text14"), "432.7995");
  EXPECT_EQ(shownText("Form1", "Text17"), "2010.6176");
  EXPECT_EQ(shownText("Form1", "Text18"), "0.67");
  EXPECT_EQ(shownText("Form1", "Text19"), "0.0235");
  EXPECT_EQ(shownText("Form1", "Text21"), "满足要求");
  const std::string sheet = shownText("Form1", "Text20");
  EXPECT_EQ(sheet.rfind("                地 下 室 侧 壁 计 算 书\r\n", 0), 0u);
}

TEST_F(BasementShellTest, ScreedCheckBoxEnablesItsFields) {
  ASSERT_NE(open("Form14"), nullptr);
  const char* screed[] = {"Label13", "Text13", "Label14", "Text14", "Label15"};
  for (const char* n : screed) {
    ASSERT_NE(widget("Form14", n), nullptr) << n;
    EXPECT_FALSE(widget("Form14", n)->isEnabled()) << n;
  }
  click("Form14", "Check1");
  for (const char* n : screed) EXPECT_TRUE(widget("Form14", n)->isEnabled()) << n;
  click("Form14", "Command1");
  EXPECT_EQ(shownText("Form14", "Text18"), "48.98");
  EXPECT_EQ(shownText("Form14", "Text19"), "满足要求");
  auto* verdict = widget<QLineEdit>("Form14", "Text19");
  ASSERT_NE(verdict, nullptr);
  EXPECT_EQ(verdict->palette().color(QPalette::Base), QColor(0, 0, 255));
  EXPECT_EQ(verdict->palette().color(QPalette::Text), QColor(255, 255, 255));
  EXPECT_EQ(verdict->font().pointSize(), 20);
  click("Form14", "Check1");
  for (const char* n : screed) EXPECT_FALSE(widget("Form14", n)->isEnabled()) << n;
}

TEST_F(BasementShellTest, WrongElevationsScoldInTheSheetBox) {
  ASSERT_NE(open("Form14"), nullptr);
  typeInto("Form14", "Text3", "-1.000");  // H3 = H2
  click("Form14", "Command1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.text, "请正确输入标高");
  EXPECT_EQ(shownText("Form14", "Text12"), "大笨蛋");
  EXPECT_EQ(shownText("Form14", "Text17"), "");
  EXPECT_EQ(shownText("Form14", "Text19"), "");
}

}  // namespace
}  // namespace qinglan::shell::testing
