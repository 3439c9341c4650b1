// The air-defence windows on real widgets: the water level and the support switch the
// side wall's diagram and its water fields; the door-frame wall's check and door type
// switch its diagrams; verdict colours reach the screen.
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class AirDefenceShellTest : public ShellTest {
 protected:
  // The names of the visible diagrams OLE1..OLEn, in order.
  std::string visibleDiagrams(const std::string& window, int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) {
      const std::string name = "OLE" + std::to_string(i);
      if (widget(window, name)->isVisible()) out += name;
    }
    return out;
  }
};

void ChooseItem(QComboBox* box, const QString& item) {
  ASSERT_NE(box, nullptr);
  const int i = box->findText(item);
  ASSERT_GE(i, 0) << item.toStdString();
  box->setCurrentIndex(i);
  Q_EMIT box->activated(i);
}

// The diagram drawn over the others: the last visible one of the stacked siblings.
std::string TopDiagram(QWidget* anyDiagram, FormView* view, int count) {
  const QObjectList& siblings = anyDiagram->parentWidget()->children();
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    for (int i = 1; i <= count; ++i) {
      const std::string name = "OLE" + std::to_string(i);
      if (*it == view->control(name) && view->control(name)->isVisible()) return name;
    }
  }
  return {};
}

TEST_F(AirDefenceShellTest, SideWallDiagramAndWaterFieldsFollowTheCase) {
  ASSERT_NE(open("Form17"), nullptr);
  EXPECT_EQ(visibleDiagrams("Form17", 6), "OLE1");
  click("Form17", "Command1");
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(shownText("Form17", "Text18"), "满足要求");
  const QPalette ok = widget("Form17", "Text18")->palette();
  EXPECT_EQ(ok.color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(ok.color(QPalette::Base), QColor(0, 255, 0));

  auto* level = widget<QComboBox>("Form17", "Combo1");
  ChooseItem(level, QStringLiteral("低于底板"));
  EXPECT_EQ(visibleDiagrams("Form17", 6), "OLE3");
  for (const char* name : {"Text13", "Text5", "Label7", "Label8", "Label9"})
    EXPECT_FALSE(widget("Form17", name)->isVisible()) << name;
  // the sheet and the verdicts are cleared, the ratio and the width stay
  EXPECT_EQ(shownText("Form17", "Text11"), "");
  EXPECT_EQ(shownText("Form17", "Text18"), "");
  EXPECT_EQ(shownText("Form17", "Text16"), "0.449");
  click("Form17", "Option2");
  EXPECT_EQ(visibleDiagrams("Form17", 6), "OLE6");
  ChooseItem(level, QStringLiteral("高于顶板"));
  EXPECT_EQ(visibleDiagrams("Form17", 6), "OLE5");
  for (const char* name : {"Text13", "Text5", "Label7", "Label8", "Label9"})
    EXPECT_TRUE(widget("Form17", name)->isVisible()) << name;

  // hinged: 0.8 x 345 = 276 > Mu = 204.78, both verdicts fail in their colours
  ChooseItem(level, QStringLiteral("高于底板"));
  EXPECT_EQ(visibleDiagrams("Form17", 6), "OLE4");
  click("Form17", "Command1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.title, "强度不够！");
  EXPECT_EQ(shownText("Form17", "Text19"), "不满足要求");
  const QPalette fail = widget("Form17", "Text19")->palette();
  EXPECT_EQ(fail.color(QPalette::Text), QColor(211, 0, 0));
  EXPECT_EQ(fail.color(QPalette::Base), QColor(255, 255, 128));
}

TEST_F(AirDefenceShellTest, DoorFrameDiagramsFollowTheCheckAndTheDoorType) {
  FormView* view = open("Form11");
  ASSERT_NE(view, nullptr);
  QWidget* any = widget("Form11", "OLE1");
  EXPECT_EQ(visibleDiagrams("Form11", 4), "OLE1");
  click("Form11", "Command1");
  const std::string sheet = shownText("Form11", "RichTextBox1");
  EXPECT_EQ(shownText("Form11", "Text8"), "2717");
  ChooseItem(widget<QComboBox>("Form11", "Combo1"), QStringLiteral("验算门框上部梁"));
  EXPECT_EQ(visibleDiagrams("Form11", 4), "OLE3OLE4");
  EXPECT_EQ(TopDiagram(any, view, 4), "OLE3");  // the double door, chosen, on top
  click("Form11", "Option1");
  EXPECT_EQ(visibleDiagrams("Form11", 4), "OLE4");
  ChooseItem(widget<QComboBox>("Form11", "Combo1"), QStringLiteral("验算门框左右墙"));
  EXPECT_EQ(visibleDiagrams("Form11", 4), "OLE1OLE2");
  EXPECT_EQ(TopDiagram(any, view, 4), "OLE2");
  click("Form11", "Option2");
  EXPECT_EQ(visibleDiagrams("Form11", 4), "OLE1");
  EXPECT_EQ(shownText("Form11", "RichTextBox1"), sheet);  // the sheet stays
}

TEST_F(AirDefenceShellTest, PartitionWallRefusalEmptiesSheetAndResults) {
  ASSERT_NE(open("Form15"), nullptr);
  click("Form15", "Command1");
  EXPECT_EQ(shownText("Form15", "Text7"), "大偏心受压");
  EXPECT_EQ(shownText("Form15", "Text9"), "678");
  typeInto("Form15", "Text1", "150");
  click("Form15", "Command1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.text, "人防隔墙厚度不能小于200！");
  // the box came up over the written sheet; afterwards sheet and results are empty
  EXPECT_NE(messages()[0].shown.at("Text8"), "");
  EXPECT_EQ(shownText("Form15", "Text8"), "");
  for (const char* name : {"Text7", "Text9", "Text10"}) EXPECT_EQ(shownText("Form15", name), "") << name;
}

}  // namespace
}  // namespace qinglan::shell::testing
