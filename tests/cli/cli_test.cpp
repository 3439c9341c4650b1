#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "cli/cli.h"
#include "cli/json.h"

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

const json::Value& at(const json::Value& v, const std::string& key) {
  const json::Value* p = v.find(key);
  if (!p) throw std::runtime_error("missing key " + key);
  return *p;
}

TEST(Cli, ListGivesTheWholeCatalogueInMenuOrder) {
  const Outcome o = run({"list", "--json"});
  ASSERT_EQ(o.code, 0);
  const json::Value v = json::Parse(o.out);
  ASSERT_EQ(v.arr.size(), 28u);
  EXPECT_EQ(at(v.arr[0], "window").str, "Form1");
  EXPECT_EQ(at(v.arr[11], "window").str, "Form8");
  EXPECT_EQ(at(v.arr[11], "caption").str, "地基计算");
  EXPECT_EQ(at(v.arr[11], "menu").arr[0].str, "基础");
  EXPECT_EQ(at(v.arr[11], "menu").arr[1].str, "独立基础");
  EXPECT_EQ(at(v.arr[27], "menu").arr[1].str, "独立基础");
  EXPECT_EQ(at(v.arr[27], "window").str, "Form27");
}

TEST(Cli, DescribeListsControlsInTabOrder) {
  const Outcome o = run({"describe", "Form8", "--json"});
  ASSERT_EQ(o.code, 0) << o.err;
  const json::Value v = json::Parse(o.out);
  EXPECT_EQ(at(v, "caption").str, "地基计算");
  const auto& controls = at(v, "controls").arr;
  std::vector<std::string> names;
  for (const auto& c : controls) names.push_back(at(c, "name").str);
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
    if (at(c, "name").str == "Text1") {
      EXPECT_EQ(at(c, "default").str, "250");
      EXPECT_EQ(at(c, "filter").str, "DecimalEntry");
      EXPECT_EQ(at(c, "label").str, "Mk= … kN.m");
    }
    if (at(c, "name").str == "Text4") {
      EXPECT_EQ(at(c, "filter").str, "PlainEntry");
    }
    if (at(c, "name").str == "Command1") {
      EXPECT_EQ(at(c, "label").str, "计      算");
    }
  }
}

TEST(Cli, DescribeNamesAnOptionWithoutCaptionByItsLabel) {
  // The bar grades of the material data window are option buttons beside the texts I, II, III.
  const Outcome o = run({"describe", "Form12", "--json"});
  ASSERT_EQ(o.code, 0) << o.err;
  std::vector<std::string> labels;
  for (const auto& c : at(json::Parse(o.out), "controls").arr)
    if (at(c, "kind").str == "option") labels.push_back(at(c, "label").str);
  EXPECT_EQ(labels, (std::vector<std::string>{"级别I", "级别II", "级别III"}));
}

TEST(Cli, RunComputesWithActionsAndPrintsEveryControl) {
  const Outcome o = run({"run", "Form8", "Text11=100", "Text1=", "type:Text1=2a5\b50", "--json"});
  ASSERT_EQ(o.code, 0) << o.err;
  const json::Value v = json::Parse(o.out);
  const auto& controls = at(v, "controls");
  EXPECT_EQ(at(at(controls, "Text1"), "text").str, "250");  // 'a' dropped, Backspace deleted the 5
  EXPECT_EQ(at(at(controls, "Text13"), "text").str, "151.00");
  EXPECT_EQ(at(at(controls, "Text13"), "kind").str, "entry");
  EXPECT_EQ(at(at(controls, "Text15"), "kind").str, "sheet");
  EXPECT_EQ(at(at(controls, "Picture2"), "visible").b, false);
  EXPECT_EQ(at(at(controls, "Text1"), "background").str, "#ffffff");
  const std::string& sheet = at(at(controls, "Text15"), "text").str;
  EXPECT_NE(sheet.find("\r\n"), std::string::npos);
  EXPECT_NE(sheet.find(">f1=100kPa，不满足要求，请加大基础尺寸。"), std::string::npos);
  const auto& messages = at(v, "messages").arr;
  ASSERT_EQ(messages.size(), 2u);  // pk and pkmax fail against f1 = 100
  EXPECT_EQ(at(messages[0], "text").str, "请加大基础尺寸");
  EXPECT_EQ(at(messages[0], "title").str, "基础尺寸不够");
  EXPECT_EQ(at(messages[0], "icon").str, "error");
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
  EXPECT_EQ(at(json::Parse(o.out), "caption").str, "Form27");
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
  std::vector<json::Value> rows;
  for (std::string l; std::getline(lines, l);) rows.push_back(json::Parse(l));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(at(at(at(rows[0], "controls"), "Text13"), "text").str, "151.00");
  EXPECT_NE(rows[1].find("error"), nullptr);
  EXPECT_NE(rows[2].find("error"), nullptr);
  // Fk typed as 6700 after the default "605": Backspace removes one character of "6056"
  EXPECT_EQ(at(at(at(rows[3], "controls"), "Text2"), "text").str, "605700");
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
