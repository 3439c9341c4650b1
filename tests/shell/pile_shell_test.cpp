// The pile windows on screen: their chart buttons share one shaft-resistance window and
// open an end-resistance window each; the layer list shows its rows.
#include <QComboBox>

#include "shell/chart_window.h"
#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class PileShellTest : public ShellTest {};

int chartWindows(const MainWindow& main, const char* name) {
  int n = 0;
  for (ChartWindow* w : main.findChildren<ChartWindow*>())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) ++n;
  return n;
}

TEST_F(PileShellTest, OneShaftChartFromBothPileWindows) {
  ASSERT_NE(open("Form25"), nullptr);
  click("Form25", "Command3");
  ChartWindow* first = main().chartWindow("frmTip");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  ASSERT_NE(open("Form28"), nullptr);
  click("Form28", "Command3");
  EXPECT_EQ(main().chartWindow("frmTip"), first);
  EXPECT_EQ(chartWindows(main(), "frmTip"), 1);
  // The chart stays open while the user goes on in a calculator.
  EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form28"});
  EXPECT_TRUE(first->isVisible());
  // Each pile window has its own end-resistance chart.
  click("Form28", "Command4");
  open("Form25");
  click("Form25", "Command4");
  EXPECT_EQ(chartWindows(main(), "frmTip1"), 1);
  EXPECT_EQ(chartWindows(main(), "frmTip2"), 1);
  EXPECT_EQ(chartWindows(main(), "frmTip"), 1);
  EXPECT_TRUE(messages().entries.empty());
}

TEST_F(PileShellTest, LayerListShowsItsRowsAndCapacityFillsTheSheet) {
  ASSERT_NE(open("Form25"), nullptr);
  EXPECT_FALSE(widget("Form25", "Text20")->isVisible());
  auto* count = widget<QComboBox>("Form25", "Combo8");
  ASSERT_NE(count, nullptr);
  count->setCurrentIndex(4);
  Q_EMIT count->activated(4);
  EXPECT_TRUE(widget("Form25", "Text20")->isVisible());
  EXPECT_TRUE(widget("Form25", "Label13")->isVisible());
  click("Form25", "Command2");
  EXPECT_EQ(shownText("Form25", "Text27"), "5542");  // five layers: Quk = 9420.5 + 4.40·378.4 = 11085.46
  EXPECT_NE(shownText("Form25", "RichTextBox1").find("ψs5=0.92"), std::string::npos);
}

}  // namespace
}  // namespace qinglan::shell::testing
