#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "cli/cli.h"
#include "core/json.h"

namespace qinglan::cli {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = Main(args, in, out, err);
  return {code, out.str(), err.str()};
}

const Json& at(const Json& v, const std::string& key) {
  const auto p = v.find(key);
  if (p == v.end()) throw std::runtime_error("missing key " + key);
  return *p;
}

std::string str(const Json& v) { return v.get<std::string>(); }

TEST(Cli, ListGivesTheWholeCatalogueInMenuOrder) {
  const Outcome o = run({"list", "--json"});
  ASSERT_EQ(o.code, 0);
  const Json v = Json::parse(o.out);
  ASSERT_EQ(v.size(), 28u);
  EXPECT_EQ(str(at(v[0], "window")), "Form1");
  EXPECT_EQ(str(at(v[11], "window")), "Form8");
  EXPECT_EQ(str(at(v[11], "caption")), "地基计算");
  EXPECT_EQ(str(at(v[11], "menu")[0]), "基础");
  EXPECT_EQ(str(at(v[11], "menu")[1]), "独立基础");
  EXPECT_EQ(str(at(v[27], "menu")[1]), "独立基础");
  EXPECT_EQ(str(at(v[27], "window")), "Form27");
}

TEST(Cli, DescribeListsControlsInTabOrder) {
  const Outcome o = run({"describe", "Form8", "--json"});
  ASSERT_EQ(o.code, 0) << o.err;
  const Json v = Json::parse(o.out);
  EXPECT_EQ(str(at(v, "caption")), "地基计算");
  const auto& controls = at(v, "controls");
  std::vector<std::string> names;
  for (const auto& c : controls) names.push_back(str(at(c, "name")));
  const std::vector<std::string> entries = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                            "Text8", "Text9", "Text10", "Text11", "Text12", "Text16", "Text17"};
  size_t last = 0;
  for (const auto& e : entries) {
    const auto it = std::find(names.begin(), names.end(), e);
    ASSERT_NE(it, names.end()) << e;
    EXPECT_GE(static_cast<size_t>(it - names.begin()), last) << e;
    last = static_cast<size_t>(it - names.begin());
  }
  for (const auto& c : controls) {
    if (str(at(c, "name")) == "Text1") {
      EXPECT_EQ(str(at(c, "default")), "250");
      EXPECT_EQ(str(at(c, "filter")), "DecimalEntry");
      EXPECT_EQ(str(at(c, "label")), "Mk= … kN.m");
    }
    if (str(at(c, "name")) == "Text4") {
      EXPECT_EQ(str(at(c, "filter")), "PlainEntry");
    }
    if (str(at(c, "name")) == "Command1") {
      EXPECT_EQ(str(at(c, "label")), "计      算");
    }
  }
}

TEST(Cli, DescribeNamesAnOptionWithoutCaptionByItsLabel) {
  // The bar grades of the material data window are option buttons beside the texts I, II, III.
  const Outcome o = run({"describe", "Form12", "--json"});
  ASSERT_EQ(o.code, 0) << o.err;
  std::vector<std::string> labels;
  const Json v = Json::parse(o.out);
  for (const auto& c : at(v, "controls"))
    if (str(at(c, "kind")) == "option") labels.push_back(str(at(c, "label")));
  EXPECT_EQ(labels, (std::vector<std::string>{"级别I", "级别II", "级别III"}));
}

TEST(Cli, RunComputesWithActionsAndPrintsEveryControl) {
  const Outcome o = run({"run", "Form8", "Text11=100", "Text1=", "type:Text1=2a5\b50", "--json"});
  ASSERT_EQ(o.code, 0) << o.err;
  const Json v = Json::parse(o.out);
  const auto& controls = at(v, "controls");
  EXPECT_EQ(str(at(at(controls, "Text1"), "text")), "250");  // 'a' dropped, Backspace deleted the 5
  EXPECT_EQ(str(at(at(controls, "Text13"), "text")), "151.00");
  EXPECT_EQ(str(at(at(controls, "Text13"), "kind")), "entry");
  EXPECT_EQ(str(at(at(controls, "Text15"), "kind")), "sheet");
  EXPECT_EQ(at(at(controls, "Picture2"), "visible"), false);
  EXPECT_EQ(str(at(at(controls, "Text1"), "background")), "#ffffff");
  const std::string& sheet = str(at(at(controls, "Text15"), "text"));
  EXPECT_NE(sheet.find("\r\n"), std::string::npos);
  EXPECT_NE(sheet.find(">f1=100kPa，不满足要求，请加大基础尺寸。"), std::string::npos);
  const auto& messages = at(v, "messages");
  ASSERT_EQ(messages.size(), 2u);  // pk and pkmax fail against f1 = 100
  EXPECT_EQ(str(at(messages[0], "text")), "请加大基础尺寸");
  EXPECT_EQ(str(at(messages[0], "title")), "基础尺寸不够");
  EXPECT_EQ(str(at(messages[0], "icon")), "error");
}

TEST(Cli, TextOutputShowsMessagesResultsAndSheet) {
  const Outcome o = run({"run", "Form8"});
  ASSERT_EQ(o.code, 0);
  EXPECT_NE(o.out.find("151.00"), std::string::npos);
  EXPECT_NE(o.out.find("基 础 计 算 书"), std::string::npos);
  EXPECT_EQ(o.out.find('\r'), std::string::npos);
}

TEST(Cli, BadUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {}, {"frobnicate"}, {"run"}, {"run", "Form99"}, {"describe", "Nope"}, {"run", "Form8", "Text99=1"},
      {"run", "Form8", "click:Text1"}, {"run", "Form8", "Command1=3"}, {"run", "Form8", "nonsense"},
      {"list", "extra"},
  };
  for (const auto& args : bad) {
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 2) << (args.empty() ? "(none)" : args[0]);
    EXPECT_FALSE(o.err.empty());
  }
}

TEST(Cli, UnbuiltWindowRunsEmpty) {
  const Outcome o = run({"run", "Form27", "--json"});
  ASSERT_EQ(o.code, 0);
  EXPECT_EQ(str(at(Json::parse(o.out), "caption")), "Form27");
}

TEST(Cli, BatchGoesOnPastABadLine) {
  const std::string input =
      "{\"window\": \"Form8\", \"actions\": [\"Text1=250\", \"click:Command1\"]}\n"
      "this is not json\n"
      "\n"
      "{\"window\": \"Form99\"}\n"
      "{\"window\": \"Form8\", \"actions\": [\"type:Text2=6\\b700\"]}\n";
  const Outcome o = run({"batch", "-"}, input);
  ASSERT_EQ(o.code, 0);
  std::istringstream lines(o.out);
  std::vector<Json> rows;
  for (std::string l; std::getline(lines, l);) rows.push_back(Json::parse(l));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(str(at(at(at(rows[0], "controls"), "Text13"), "text")), "151.00");
  EXPECT_NE(rows[1].find("error"), rows[1].end());
  EXPECT_NE(rows[2].find("error"), rows[2].end());
  // Fk typed as 6700 after the default "605": Backspace removes one character of "6056"
  EXPECT_EQ(str(at(at(at(rows[3], "controls"), "Text2"), "text")), "605700");
}

TEST(Cli, ChartPrintsAReferenceTableByName) {
  const Outcome text = run({"chart", "frmTip"});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text.out.rfind("frmTip\t\n表5.3.5-1 桩的极限侧阻力标准值q_sik（kPa）\n《建筑桩基技术规范》JGJ 94-2008\n"
                           "土的名称\t土的状态\t土的状态\t混凝土预制桩\t泥浆护壁钻(冲)孔桩\t干作业钻孔桩\n"
                           "填土\t—\t—\t22~30\t20~28\t20~28\n", 0),
            0u)
      << text.out;
  const Outcome js = run({"chart", "frmTip2", "--json"});
  ASSERT_EQ(js.code, 0) << js.err;
  const Json v = Json::parse(js.out);
  EXPECT_EQ(str(at(v, "chart")), "frmTip2");
  EXPECT_EQ(str(at(v, "number")), "表5.3.5-2");
  EXPECT_EQ(at(v, "header").size(), 2u);
  EXPECT_EQ(at(v, "body").size(), 18u);
  EXPECT_EQ(str(at(v, "body")[0][3]), "210~850");
  EXPECT_EQ(at(v, "notes").size(), 3u);
  EXPECT_EQ(run({"chart", "frmTip9"}).code, 2);
  EXPECT_EQ(run({"chart"}).code, 2);
  // A run lists the charts its buttons asked for, last; none, no key.
  const Json pile = Json::parse(run({"run", "Form25", "click:Command3", "click:Command4", "--json"}).out);
  EXPECT_EQ(pile.at("charts"), Json({"frmTip", "frmTip1"}));
  EXPECT_EQ((--pile.end()).key(), "charts");
  EXPECT_EQ(run({"run", "Form28", "click:Command4"}).out.find("chart frmTip2\n") != std::string::npos, true);
  const Json footing = Json::parse(run({"run", "Form8", "--json"}).out);
  EXPECT_EQ(footing.find("charts"), footing.end());
}

TEST(Cli, BinaryHonoursExitCodes) {
  const std::string cli = QINGLAN_CLI_PATH;
  EXPECT_EQ(std::system((cli + " run Form8 --json > /dev/null").c_str()), 0);
  const int bad = std::system((cli + " run Form99 2> /dev/null").c_str());
  ASSERT_TRUE(WIFEXITED(bad));
  EXPECT_EQ(WEXITSTATUS(bad), 2);
}

}  // namespace
}  // namespace qinglan::cli
