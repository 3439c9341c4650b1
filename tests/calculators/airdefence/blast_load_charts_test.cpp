#include <gtest/gtest.h>

#include <string>

#include "core/catalogue.h"
#include "core/chart.h"
#include "core/form.h"

namespace qinglan::airdefence {
namespace {

TEST(BlastLoadCharts, EachButtonOpensItsTableOfTheAirDefenceCode) {
  const struct {
    const char *window, *button, *chart, *caption, *number;
  } cases[] = {
      {"Form11", "Command2", "frmTip3", "甲类防空地下室荷载", "表4.8.7"},
      {"Form11", "Command3", "frmTip4", "乙类防空地下室荷载", "表4.7.5-1"},
      {"Form15", "Command2", "frmTip5", "甲类防空地下室荷载", "表4.8.8"},
      {"Form15", "Command3", "frmTip6", "乙类防空地下室荷载", "表4.7.6"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    Form f(FindForm(c.window), &sink);
    f.click(c.button);
    // The button's only action: the chart is asked for, nothing else happens.
    EXPECT_EQ(sink.charts, (std::vector<std::string>{c.chart})) << c.window << " " << c.button;
    EXPECT_TRUE(sink.messages.empty()) << c.window << " " << c.button;

    ASSERT_TRUE(IsChart(c.chart)) << c.chart;
    const ChartDef& d = FindChart(c.chart);
    EXPECT_EQ(d.caption, c.caption) << c.chart;
    EXPECT_EQ(d.number, c.number) << c.chart;
    EXPECT_EQ(d.code, "《人民防空地下室设计规范》GB 50038-2005") << c.chart;
    EXPECT_EQ(d.left, 157) << c.chart;
    EXPECT_EQ(d.top, 156) << c.chart;
    // No verified values are held: the window names the table and sends the engineer to
    // the code, and shows no figures.
    EXPECT_FALSE(d.table) << c.chart;
    EXPECT_NE(d.notice.find(std::string("GB 50038-2005") + c.number), std::string::npos) << d.notice;
  }
}

TEST(BlastLoadCharts, LoadViewFramesHoldTheTwoButtons) {
  for (const auto& [window, frame] : {std::pair{"Form11", "Frame2"}, std::pair{"Form15", "Frame6"}}) {
    const FormDef& def = FindForm(window);
    EXPECT_EQ(def.control(frame).text, "荷载查看") << window;
    EXPECT_EQ(def.control(frame).fg, (Color{0, 0, 255})) << window;
    EXPECT_EQ(def.control("Command2").text, "甲类地下室") << window;
    EXPECT_EQ(def.control("Command3").text, "乙类地下室") << window;
    // The compute button stays the one the command line clicks.
    EXPECT_EQ(def.computeButton, "Command1") << window;
  }
}

}  // namespace
}  // namespace qinglan::airdefence
