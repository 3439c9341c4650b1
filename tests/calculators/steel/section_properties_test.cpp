#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/steel/section_properties.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::steel {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The window after the given field texts and list choices, then the named buttons.
struct SectionRun {
  RecordingSink sink;
  Form form;
  SectionRun(const Texts& texts, std::vector<std::string> buttons) : form(FindForm("Form22"), &sink) {
    for (const auto& [name, text] : texts) {
      if (form.def().control(name).kind == ControlKind::Combo) form.choose(name, text);
      else form.setText(name, text);
    }
    for (const auto& b : buttons) form.click(b);
  }
  std::vector<std::string> messageTexts() const { return testing::MessageTexts(sink); }
};

constexpr Color kGreen{0, 255, 0}, kRed{255, 0, 0};

TEST(SectionProperties, HDefaults) {
  SectionRun r({}, {"Command2"});
  EXPECT_TRUE(r.sink.messages.empty());
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"Text14", "41.134"},           {"Text13", "7773.46666666667"}, {"Text12", "563.694666666667"},
      {"Text11", "518.231111111111"}, {"Text10", "75.1592888888889"}, {"Text19", "295.9"},
      {"Text20", "58.49"},            {"Text23", "7.1"},              {"Text24", "9"},
      {"Text25", "35"},               {"Text26", "72"},               {"Text32", "116.990673333333"},
      {"Text33", "262.705869099921"},
  };
  for (const auto& [box, text] : expected) EXPECT_EQ(r.form.text(box), text) << box;
  for (const char* box : {"Text23", "Text25"}) {
    EXPECT_EQ(r.form[box].bg, kGreen) << box;
    EXPECT_EQ(r.form[box].fg, kBlack) << box;
  }
  // The hidden lines are never filled.
  for (const char* box : {"Text30", "Text31", "Text34"}) {
    EXPECT_EQ(r.form.text(box), "") << box;
    EXPECT_FALSE(r.form[box].visible) << box;
  }
}

TEST(SectionProperties, BoxAndTubeDefaults) {
  SectionRun r({}, {"Command1", "Command3"});
  EXPECT_TRUE(r.sink.messages.empty());
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"Text5", "38.1824"},           {"Text6", "1878.15253333333"},  {"Text7", "1878.15253333333"},
      {"Text8", "234.769066666667"},  {"Text9", "234.769066666667"},  {"Text21", "138.752"},
      {"Text22", "138.752"},          {"Text27", "18"},               {"Text28", "30"},
      {"Text37", "17.3617"},          {"Text38", "857.02549504"},     {"Text39", "95.2250550044444"},
      {"Text40", "61.9626666666667"},
  };
  for (const auto& [box, text] : expected) EXPECT_EQ(r.form.text(box), text) << box;
  EXPECT_EQ(r.form["Text27"].bg, kGreen);
}

TEST(SectionProperties, LimitsByGradeAndBuilding) {
  // 13 x sqrt(235/345) and 80 x sqrt(235/345); the flange ratio 7.1 stays within.
  SectionRun no({{"Combo1", "Q345"}}, {});
  no.form.click("Option2");
  EXPECT_TRUE(no.form.checked("Option3"));  // the hollow frame keeps its own choice
  no.form.click("Command2");
  EXPECT_EQ(no.form.text("Text24"), "10.7292097578986");
  EXPECT_EQ(no.form.text("Text26"), "66.0259062024526");
  // Q390 high-rise flange 9 x sqrt(235/390); Q420 web 72 x sqrt(235/420)
  SectionRun q390({{"Combo1", "Q390"}}, {"Command2"});
  EXPECT_EQ(q390.form.text("Text24"), "6.98625023225566");
  EXPECT_EQ(q390.form["Text23"].bg, kRed);  // 7.1 > 6.986
  EXPECT_EQ(q390.form["Text23"].fg, kWhite);
  SectionRun q420({{"Combo1", "Q420"}}, {"Command2"});
  EXPECT_EQ(q420.form.text("Text26"), "53.8569533911029");
  // hollow section "否": 40
  SectionRun box({}, {});
  box.form.click("Option4");
  box.form.click("Command1");
  EXPECT_EQ(box.form.text("Text28"), "40");
  // A wall ratio over its limit: b = 400, d1 = 8 -> (400-16)/8 = 48 > 30
  SectionRun wide({{"Text1", "400"}}, {"Command1"});
  EXPECT_EQ(wide.form.text("Text27"), "48");
  EXPECT_EQ(wide.form["Text27"].bg, kRed);
  EXPECT_EQ(wide.form["Text27"].fg, kWhite);
  // ... and back within it: green again
  wide.form.setText("Text1", "160");
  wide.form.click("Command1");
  EXPECT_EQ(wide.form["Text27"].bg, kGreen);
  EXPECT_EQ(wide.form["Text27"].fg, kBlack);
}

TEST(SectionProperties, UnknownGradeLeavesLimitsAndStrengthsAtZero) {
  SectionRun r({{"Combo1", "Q999"}}, {"Command2"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text24"), "0");
  EXPECT_EQ(r.form.text("Text26"), "0");
  EXPECT_EQ(r.form["Text23"].bg, kRed);
  EXPECT_EQ(r.form.text("Text32"), "0");
  EXPECT_EQ(r.form.text("Text33"), "0");
}

TEST(SectionProperties, WebRatioUsesTheClearWebHeight) {
  // (h - 2 d2)/d1, not (h - 200)/d1: h = 600, d2 = 20, d1 = 8 -> 70 (within 72), where a
  // fixed 200 mm off the height would give 50.
  SectionRun r({{"Text17", "600"}, {"Text15", "20"}}, {"Command2"});
  EXPECT_EQ(r.form.text("Text25"), "70");
  EXPECT_EQ(r.form["Text25"].bg, kGreen);
  SectionRun deep({{"Text17", "620"}, {"Text15", "20"}}, {"Command2"});
  EXPECT_EQ(deep.form.text("Text25"), "72.5");
  EXPECT_EQ(deep.form["Text25"].bg, kRed);
}

TEST(SectionProperties, StrengthsByTheThicknessOfThePlateChecked) {
  struct Case {
    const char *grade, *d1, *d2;
    double f, fv;
  };
  // f by the flange d2, fv by the web d1.
  const Case cases[] = {
      {"Q235", "8", "20", 205, 125},  {"Q235", "8", "16", 215, 125},  {"Q235", "20", "10", 215, 120},
      {"Q235", "8", "40", 205, 125},  {"Q235", "8", "41", 200, 125},  {"Q235", "8", "60", 200, 125},
      {"Q235", "8", "61", 190, 125},  {"Q345", "17", "35", 295, 170}, {"Q345", "36", "36", 265, 155},
      {"Q345", "8", "51", 250, 180},  {"Q390", "8", "20", 335, 205},  {"Q390", "51", "8", 350, 170},
      {"Q420", "8", "40", 340, 220},  {"Q420", "36", "60", 325, 195},
  };
  for (const auto& c : cases) {
    HSectionInput in;
    in.b = 400;
    in.h = 1000;
    in.d1 = ParseNumber(c.d1);
    in.d2 = ParseNumber(c.d2);
    in.grade = SteelGradeOf(c.grade);
    const HSectionResult r = computeHSection(in);
    EXPECT_EQ(r.flange.f, c.f) << c.grade << " " << c.d1 << " " << c.d2;
    EXPECT_EQ(r.web.fv, c.fv) << c.grade << " " << c.d1 << " " << c.d2;
    EXPECT_DOUBLE_EQ(r.M, 1.05 * r.Wx * c.f / 1000);
    EXPECT_DOUBLE_EQ(r.V, 10 * c.fv * in.d1 * r.Ix / r.Sx);
  }
  // In the window: d2 = 20 > 16 >= d1 = 8: [M] with f = 205 of the flange, [V] with
  // fv = 125 of the web (the thinner plate would have given 215 for [M]).
  // Worked by hand: Wx = 863.448888888889 cm3, 1.05 x Wx x 205 / 1000 (not x 215).
  SectionRun r({{"Text15", "20"}}, {"Command2"});
  EXPECT_EQ(r.form.text("Text32"), "185.857373333333");
}

TEST(SectionProperties, BeamDefaultsAfterTheHSection) {
  SectionRun r({}, {"Command2", "Command4"});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text41"), "10.54");
  EXPECT_EQ(r.form.text("Text45"), "569");
  EXPECT_EQ(r.form.text("Text47"), "99");
}

TEST(SectionProperties, BeamSupportsLoadsAndSections) {
  struct Case {
    const char *section, *support, *load, *a, *f, *Lf, *sigma;
  };
  // Worked independently from the box texts of the default sections.
  const Case cases[] = {
      {"H钢", "两端简支", "均布荷载", "4000", "10.54", "569", "99"},
      {"H钢", "两端简支", "集中荷载", "4000", "24.17", "248", "294"},
      {"H钢", "两端固定", "均布荷载", "4000", "2.11", "2,847", "66"},
      // both ends fixed, point load: the end moment P a^2 b / L^2 governs (196, not 130)
      {"H钢", "两端固定", "集中荷载", "4000", "5.44", "1,103", "196"},
      // a < L/2: the segments are swapped
      {"H钢", "两端简支", "集中荷载", "1500", "19.64", "306", "248"},
      {"H钢", "两端固定", "集中荷载", "1500", "3.79", "1,582", "186"},
      {"方通", "两端简支", "均布荷载", "4000", "43.62", "138", "219"},
      {"钢管", "两端简支", "均布荷载", "4000", "95.58", "63", "493"},
  };
  for (const auto& c : cases) {
    SectionRun r({{"Combo5", c.section}, {"Combo4", c.support}, {"Combo3", c.load}, {"Text43", c.a}},
                 {"Command2", "Command1", "Command3", "Command4"});
    EXPECT_TRUE(r.sink.messages.empty()) << c.section << c.support << c.load;
    EXPECT_EQ(r.form.text("Text41"), c.f) << c.section << c.support << c.load << c.a;
    EXPECT_EQ(r.form.text("Text45"), c.Lf) << c.section << c.support << c.load << c.a;
    EXPECT_EQ(r.form.text("Text47"), c.sigma) << c.section << c.support << c.load << c.a;
  }
}

TEST(SectionProperties, NoDeflectionShowsZeroWithoutFailing) {
  const Texts cases[] = {
      {{"Text42", "0"}},                                 // no uniform load
      {{"Combo3", "集中荷载"}, {"Text44", "0"}},         // no point load
      {{"Combo3", "集中荷载"}, {"Text43", "0"}},         // a point load over a support
      {{"Combo3", "集中荷载"}, {"Text43", "6000"}, {"Combo4", "两端固定"}},
  };
  for (const auto& texts : cases) {
    SectionRun r(texts, {"Command2", "Command4"});
    EXPECT_TRUE(r.sink.messages.empty());
    EXPECT_EQ(r.form.text("Text41"), "0.00");
    EXPECT_EQ(r.form.text("Text45"), "∞");
    EXPECT_EQ(r.form.text("Text47"), "0");
  }
}

TEST(SectionProperties, BeamBeforeAnySectionShowsTheMessageAndZeros) {
  SectionRun r({}, {"Command4"});
  EXPECT_EQ(r.messageTexts(), std::vector<std::string>{"先计算以上构件特性后才能读数。/输入有误！"});
  EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(r.form.text("Text41"), "0.00");
  EXPECT_EQ(r.form.text("Text45"), "0");
  EXPECT_EQ(r.form.text("Text47"), "0");
  // The hollow section chosen while only the H-section was computed: same message.
  SectionRun other({{"Combo5", "方通"}}, {"Command2", "Command4"});
  EXPECT_EQ(other.messageTexts(), std::vector<std::string>{"先计算以上构件特性后才能读数。/输入有误！"});
}

TEST(SectionProperties, LoadListShowsEitherQOrPAndA) {
  SectionRun r({}, {});
  EXPECT_TRUE(r.form["Text42"].visible);
  EXPECT_FALSE(r.form["Text44"].visible);
  EXPECT_FALSE(r.form["Text43"].visible);
  r.form.choose("Combo3", "集中荷载");
  for (const char* c : {"Label44", "Text44", "Label44b", "Label43", "Text43", "Label43b"})
    EXPECT_TRUE(r.form[c].visible) << c;
  for (const char* c : {"Label42", "Text42", "Label42b"}) EXPECT_FALSE(r.form[c].visible) << c;
  r.form.choose("Combo3", "其它");  // no item: nothing changes
  EXPECT_TRUE(r.form["Text44"].visible);
  EXPECT_FALSE(r.form["Text42"].visible);
  r.form.choose("Combo3", "均布荷载");
  for (const char* c : {"Label42", "Text42", "Label42b"}) EXPECT_TRUE(r.form[c].visible) << c;
  for (const char* c : {"Label44", "Text44", "Label44b", "Label43", "Text43", "Label43b"})
    EXPECT_FALSE(r.form[c].visible) << c;
}

TEST(SectionProperties, DeclaredFieldsAndFilters) {
  const FormDef& def = FindForm("Form22");
  EXPECT_EQ(def.caption, "截面特性");
  EXPECT_TRUE(def.computeButton.empty());  // four frames, four buttons
  for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text15", "Text16", "Text17", "Text18", "Text29",
                           "Text35", "Text36"})
    EXPECT_EQ(def.control(name).filter, FilterClass::Decimal) << name;
  for (const char* name : {"Text42", "Text43", "Text44", "Text46", "Text48"})
    EXPECT_EQ(def.control(name).filter, FilterClass::Plain) << name;
  const std::vector<std::pair<const char*, const char*>> defaults = {
      {"Text18", "150"}, {"Text17", "300"}, {"Text16", "8"},    {"Text15", "10"},   {"Text29", "5000"},
      {"Text1", "160"},  {"Text2", "160"},  {"Text3", "8"},     {"Text4", "8"},     {"Text35", "180"},
      {"Text36", "4"},   {"Combo1", "Q235"}, {"Combo2", "Q235"}, {"Combo5", "H钢"}, {"Text46", "6000"},
      {"Combo4", "两端简支"}, {"Text48", "1.2"}, {"Combo3", "均布荷载"}, {"Text42", "10"}, {"Text44", "100"},
      {"Text43", "4000"},
  };
  for (const auto& [name, text] : defaults) EXPECT_EQ(def.control(name).text, text) << name;
  EXPECT_TRUE(def.control("Option1").checked);
  EXPECT_TRUE(def.control("Option3").checked);
}

TEST(SectionProperties, InputsThatCannotBeComputedAreRefused) {
  struct Case {
    Texts texts;
    const char* button;
    const char* message;
    const char* blanked;
  };
  const std::string dims = "截面尺寸b、h、d1、d2必须大于0，请重新输入。/输入有误！";
  const std::string range = "计算结果超出数值范围，请检查输入数据。/输入有误！";
  const std::vector<Case> cases = {
      {{{"Text18", "0"}}, "Command2", dims.c_str(), "Text13"},
      {{{"Text17", ""}}, "Command2", dims.c_str(), "Text11"},
      {{{"Text16", "0"}}, "Command2", dims.c_str(), "Text25"},
      {{{"Text15", "-2"}}, "Command2", dims.c_str(), "Text23"},
      {{{"Text15", "200"}}, "Command2", "板厚超出截面尺寸（应2×d2≤h，d1≤b），请重新输入。/输入有误！", "Text14"},
      {{{"Text16", "151"}}, "Command2", "板厚超出截面尺寸（应2×d2≤h，d1≤b），请重新输入。/输入有误！", "Text14"},
      {{{"Text18", "1e300"}}, "Command2", range.c_str(), "Text12"},
      {{{"Text18", "1e-300"}, {"Text17", "1e-300"}, {"Text16", "1e-301"}, {"Text15", "1e-301"}}, "Command2",
       range.c_str(), "Text33"},
      {{{"Text1", "0"}}, "Command1", dims.c_str(), "Text6"},
      {{{"Text4", "."}}, "Command1", dims.c_str(), "Text27"},
      {{{"Text3", "81"}}, "Command1", "壁厚超出截面尺寸（应2×d1≤b，2×d2≤h），请重新输入。/输入有误！", "Text5"},
      {{{"Text2", "1e200"}}, "Command1", range.c_str(), "Text6"},
      {{{"Text35", "0"}}, "Command3", "钢管外径D和壁厚d必须大于0，请重新输入。/输入有误！", "Text37"},
      {{{"Text36", ""}}, "Command3", "钢管外径D和壁厚d必须大于0，请重新输入。/输入有误！", "Text40"},
      {{{"Text36", "91"}}, "Command3", "壁厚超出钢管半径（应2×d≤D），请重新输入。/输入有误！", "Text38"},
      {{{"Text35", "1e100"}, {"Text36", "1"}}, "Command3", range.c_str(), "Text38"},
  };
  for (const auto& c : cases) {
    // Computed once with the defaults, then refused: nothing of the refused compute stays.
    SectionRun r({}, {"Command2", "Command1", "Command3"});
    for (const auto& [name, text] : c.texts) r.form.setText(name, text);
    r.form.click(c.button);
    EXPECT_EQ(r.messageTexts(), std::vector<std::string>{c.message}) << c.button << " " << c.texts[0].second;
    EXPECT_EQ(r.form.text(c.blanked), "") << c.blanked;
  }
  // A refused H compute leaves the ratio boxes uncoloured.
  SectionRun red({{"Combo1", "Q999"}}, {"Command2"});
  red.form.setText("Text18", "0");
  red.form.click("Command2");
  EXPECT_EQ(red.form["Text23"].bg, FindForm("Form22").control("Text23").bg);
}

TEST(SectionProperties, BeamInputsThatCannotBeComputedAreRefused) {
  const std::string lists = "请在列表中选择支座形式和荷载类型。/输入有误！";
  const std::string span = "计算跨度必须大于0，请重新输入。/输入有误！";
  const std::string where = "受力点到左支座距离a应在0与计算跨度之间，请重新输入。/输入有误！";
  const std::vector<std::pair<Texts, std::string>> cases = {
      {{{"Combo4", "悬臂"}}, lists},
      {{{"Combo3", "三角形荷载"}}, lists},
      {{{"Text46", "0"}}, span},
      {{{"Text46", "-6000"}}, span},
      {{{"Text46", "abc"}, {"Combo3", "集中荷载"}}, span},
      {{{"Combo3", "集中荷载"}, {"Text43", "7000"}}, where},
      {{{"Combo3", "集中荷载"}, {"Text43", "-1"}}, where},
      {{{"Text42", "1e308"}}, "计算结果超出数值范围，请检查输入数据。/输入有误！"},
      {{{"Text48", "1e308"}}, "计算结果超出数值范围，请检查输入数据。/输入有误！"},
  };
  for (const auto& [texts, message] : cases) {
    SectionRun r({}, {"Command2", "Command4"});  // defaults shown first
    for (const auto& [name, text] : texts) r.form.setText(name, text);  // list texts typed over
    r.form.click("Command4");
    EXPECT_EQ(r.messageTexts(), std::vector<std::string>{message}) << texts[0].second;
    for (const char* box : {"Text41", "Text45", "Text47"}) EXPECT_EQ(r.form.text(box), "") << box;
  }
  // A section modulus of zero typed into the result box: nothing to divide by.
  SectionRun w({}, {"Command2"});
  w.form.setText("Text11", "0");
  w.form.click("Command4");
  EXPECT_EQ(w.messageTexts(), std::vector<std::string>{"先计算以上构件特性后才能读数。/输入有误！"});
}

}  // namespace
}  // namespace qinglan::steel
