// The exact bytes qinglan-cli writes: golden lines for a window that carries every
// character JSON escapes, CJK text, a 4-byte character, message boxes, colours and every
// kind of control, and for the whole catalogue listing. Scripts that read these lines
// compare them byte for byte, so the writer may not change a character of them.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "cli/cli.h"
#include "core/catalogue.h"
#include "core/json.h"

namespace qinglan::cli {
namespace {

const FormDef& ProbeWindow() {
  static const FormDef def(
      "Probe", "探针 \"引号\" \\ /", column({
          row({"名称 a=", entry("Text1", "a\"b\\c/d", FilterClass::Decimal)}),
          row({"控制字符", entry("Text2", std::string("\b\f\n\r\t\x01\x1f\x7f!", 9))}),
          row({"钢筋", entry("Text3", "\xE2\x84\x83 Φ12 😀").width(6).result()}),
          frame("Frame1", "截面", {
              option("Option1", "矩形", true),
              option("Option2", "T形"),
          }),
          check("Check1", "考虑\t地震"),
          combo("Combo1", {"C20", "C25", "C\"30\""}, "C25", true),
          label("Label1", "说明：\r\n第二行"),
          picture("Picture1"),
          sheet("Text4"),
          button("Command1", "计  算", [](Form& f) {
            f.setText("Text4", "行一\r\n\r\n  行三 \"q\"\r\n");
            f.setFg("Text3", Color{255, 0, 0});
            f.setBg("Text1", Color{0x12, 0xab, 0xef});
            f.setVisible("Picture1", false);
            f.setEnabled("Check1", false);
            f.message("数值 \"x\" 超限\n请改正", "提示\\标题");
            f.message("", "");
          }),
      }));
  return def;
}

// The result object of a line that names the window Form27 alone: a fresh window, its
// compute button pressed.
std::string FreshForm27() {
  RecordingSink sink;
  Form form(FindForm("Form27"), &sink);
  form.click("Command1");
  return FormJson(form, sink.messages);
}

TEST(CliJsonOutput, RunObjectIsByteExact) {
  RecordingSink sink;
  Form form(ProbeWindow(), &sink);
  form.click("Option2");
  form.click("Command1");
  const std::string expected =
      R"j({"window":"Probe","caption":"探针 \"引号\" \\ /","messages":[)j"
      R"j({"text":"数值 \"x\" 超限\n请改正","title":"提示\\标题","icon":"error"},)j"
      R"j({"text":"","title":"","icon":"error"}],"controls":{)j"
      R"j("Text1":{"kind":"entry","text":"a\"b\\c/d","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#12abef"},)j"
      R"j("Text2":{"kind":"entry","text":"\b\f\n\r\t\u0001\u001f)j" "\x7f" R"j(!","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#ffffff"},)j"
      R"j("Text3":{"kind":"entry","text":"℃ Φ12 😀","checked":false,"enabled":true,"visible":true,"foreground":"#ff0000","background":"#ffffff"},)j"
      R"j("Frame1":{"kind":"frame","text":"截面","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#f0f0f0"},)j"
      R"j("Option1":{"kind":"option","text":"矩形","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#f0f0f0"},)j"
      R"j("Option2":{"kind":"option","text":"T形","checked":true,"enabled":true,"visible":true,"foreground":"#000000","background":"#f0f0f0"},)j"
      R"j("Check1":{"kind":"check","text":"考虑\t地震","checked":false,"enabled":false,"visible":true,"foreground":"#000000","background":"#f0f0f0"},)j"
      R"j("Combo1":{"kind":"combo","text":"C25","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#ffffff"},)j"
      R"j("Label1":{"kind":"label","text":"说明：\r\n第二行","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#f0f0f0"},)j"
      R"j("Picture1":{"kind":"picture","text":"","checked":false,"enabled":true,"visible":false,"foreground":"#000000","background":"#f0f0f0"},)j"
      R"j("Text4":{"kind":"sheet","text":"行一\r\n\r\n  行三 \"q\"\r\n","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#ffffff"},)j"
      R"j("Command1":{"kind":"button","text":"计  算","checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#f0f0f0"}}})j";
  EXPECT_EQ(FormJson(form, sink.messages), expected);
}

TEST(CliJsonOutput, DescribeObjectIsByteExact) {
  const std::string expected =
      R"j({"window":"Probe","caption":"探针 \"引号\" \\ /","controls":[)j"
      R"j({"name":"Text1","kind":"entry","label":"名称 a=","default":"a\"b\\c/d","filter":"DecimalEntry"},)j"
      R"j({"name":"Text2","kind":"entry","label":"控制字符","default":"\b\f\n\r\t\u0001\u001f)j" "\x7f" R"j(!","filter":"PlainEntry"},)j"
      R"j({"name":"Text3","kind":"entry","label":"钢筋","default":"℃ Φ12 😀","filter":"PlainEntry"},)j"
      R"j({"name":"Frame1","kind":"frame","label":"截面","default":"截面","filter":null},)j"
      R"j({"name":"Option1","kind":"option","label":"矩形","default":"checked","filter":null},)j"
      R"j({"name":"Option2","kind":"option","label":"T形","default":"unchecked","filter":null},)j"
      R"j({"name":"Check1","kind":"check","label":"考虑\t地震","default":"unchecked","filter":null},)j"
      R"j({"name":"Combo1","kind":"combo","label":"","default":"C25","filter":null,"items":["C20","C25","C\"30\""]},)j"
      R"j({"name":"Label1","kind":"label","label":"说明：\r\n第二行","default":"说明：\r\n第二行","filter":null},)j"
      R"j({"name":"Picture1","kind":"picture","label":"","default":"","filter":null},)j"
      R"j({"name":"Text4","kind":"sheet","label":"","default":"","filter":null},)j"
      R"j({"name":"Command1","kind":"button","label":"计  算","default":"计  算","filter":null}]})j";
  EXPECT_EQ(DescribeJson(ProbeWindow()), expected);
}

std::string Output(std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  EXPECT_EQ(Main(args, in, out, err), 0) << err.str();
  return out.str();
}

TEST(CliJsonOutput, ListIsByteExact) {
  const std::string expected =
      R"j([{"window":"Form1","caption":"单层地下室侧墙计算","menu":["地下室","单层地下室侧墙计算"]},)j"
      R"j({"window":"Form2","caption":"两层地下室侧墙计算","menu":["地下室","两层地下室侧墙计算"]},)j"
      R"j({"window":"Form3","caption":"三层地下室侧墙计算","menu":["地下室","三层地下室侧墙计算"]},)j"
      R"j({"window":"Form14","caption":"地下室抗浮","menu":["地下室","地下室抗浮计算"]},)j"
      R"j({"window":"Form21","caption":"剪力墙稳定验算","menu":["墙","稳定性验算"]},)j"
      R"j({"window":"Form5","caption":"柱配筋率计算","menu":["柱","柱配筋率"]},)j"
      R"j({"window":"Form7","caption":"偏压构件计算","menu":["柱","柱单偏压"]},)j"
      R"j({"window":"Form10","caption":"异型柱形心计算","menu":["柱","异型柱形心"]},)j"
      R"j({"window":"Form18","caption":"梁配筋","menu":["梁","单筋梁"]},)j"
      R"j({"window":"Form20","caption":"双筋截面","menu":["梁","双筋梁"]},)j"
      R"j({"window":"Form13","caption":"Form13","menu":["楼板","局部荷载验算"]},)j"
      R"j({"window":"Form8","caption":"地基计算","menu":["基础","独立基础"]},)j"
      R"j({"window":"Form25","caption":"人工挖孔灌注桩","menu":["基础","人工挖孔灌注桩"]},)j"
      R"j({"window":"Form28","caption":"Form28","menu":["基础","钻孔灌注桩"]},)j"
      R"j({"window":"Form4","caption":"水箱计算","menu":["水箱","水箱"]},)j"
      R"j({"window":"Form6","caption":"风荷载计算","menu":["风荷载","风荷载"]},)j"
      R"j({"window":"Form17","caption":"人防侧墙","menu":["人防","侧墙"]},)j"
      R"j({"window":"Form15","caption":"人防隔墙","menu":["人防","隔墙"]},)j"
      R"j({"window":"Form11","caption":"门框墙计算","menu":["人防","门框墙"]},)j"
      R"j({"window":"Form16","caption":"人防顶板","menu":["人防","顶板"]},)j"
      R"j({"window":"Form9","caption":"其它","menu":["工具","工具一"]},)j"
      R"j({"window":"Form12","caption":"工具二","menu":["工具","工具二"]},)j"
      R"j({"window":"Form19","caption":"截面转换配筋变化","menu":["工具","工具三"]},)j"
      R"j({"window":"Form24","caption":"预埋件","menu":["预埋件","预埋件"]},)j"
      R"j({"window":"Form22","caption":"截面特性","menu":["钢结构","截面特性"]},)j"
      R"j({"window":"Form23","caption":"压型钢板","menu":["钢结构","压型钢板"]},)j"
      R"j({"window":"Form26","caption":"Form26","menu":["工程量统计","人工挖孔桩"]},)j"
      R"j({"window":"Form27","caption":"Form27","menu":["工程量统计","独立基础"]}])j" "\n";
  EXPECT_EQ(Output({"list", "--json"}), expected);
}

TEST(CliJsonOutput, BatchErrorLinesAreByteExact) {
  // Lines the reader takes apart: each gives one error object, the run goes on.
  const std::string input =
      "[1,2]\n"
      "{\"actions\":[]}\n"
      "{\"window\":5}\n"
      "{\"window\":\"Form99\"}\n"
      "{\"window\":\"Form8\",\"actions\":\"Text1=3\"}\n"
      "{\"window\":\"Form8\",\"actions\":[\"Text1=3\",7]}\n"
      "{\"window\":\"Form8\",\"actions\":[\"Text99=3\"]}\n"
      "{\"window\":\"Form8\",\"actions\":[\"click:Text1\"]}\n"
      "{\"window\":\"Form8\",\"actions\":[\"Command1=\\\"x\\\"\"]}\n"
      "{\"window\":\"Form8\",\"actions\":[\"=5\"]}\n"
      "{\"window\":\"Form27\"}\n";
  const std::string expected =
      R"j({"error":"a batch line must be a JSON object"})j" "\n"
      R"j({"error":"\"window\" (a string) is missing"})j" "\n"
      R"j({"error":"\"window\" (a string) is missing"})j" "\n"
      R"j({"error":"unknown window: Form99 (see 'qinglan-cli list')"})j" "\n"
      R"j({"error":"\"actions\" must be an array of strings"})j" "\n"
      R"j({"error":"\"actions\" must be an array of strings"})j" "\n"
      R"j({"error":"Form8 has no control Text99"})j" "\n"
      R"j({"error":"Text1 is a entry, not a button, option or check box"})j" "\n"
      R"j({"error":"Command1 is a button: its text cannot be set"})j" "\n"
      R"j({"error":"bad action (NAME=TEXT expected): =5"})j" "\n"
      + FreshForm27() + "\n";
  EXPECT_EQ(Output({"batch", "-"}, input), expected);
}

TEST(CliJsonOutput, AWindowDeclaredAnewAtTheSameAddressGetsItsOwnObject) {
  std::optional<FormDef> def;  // the same storage for both declarations
  def.emplace("W", "甲", column({entry("Text1", "1")}));
  EXPECT_EQ(FormJson(Form(*def), {}),
            R"j({"window":"W","caption":"甲","messages":[],"controls":{"Text1":{"kind":"entry","text":"1",)j"
            R"j("checked":false,"enabled":true,"visible":true,"foreground":"#000000","background":"#ffffff"}}})j");
  def.emplace("W", "甲", column({check("Check2", "乙", true)}));
  EXPECT_EQ(FormJson(Form(*def), {{"m", "t", MessageIcon::None}}),
            R"j({"window":"W","caption":"甲","messages":[{"text":"m","title":"t","icon":"none"}],"controls":{)j"
            R"j("Check2":{"kind":"check","text":"乙","checked":true,"enabled":true,"visible":true,)j"
            R"j("foreground":"#000000","background":"#f0f0f0"}}})j");
}

TEST(CliJsonOutput, AKeyWrittenTwiceCountsWithItsFirstValue) {
  const std::string line = Output({"batch", "-"}, "{\"window\":\"Form27\",\"window\":\"Form8\"}\n");
  EXPECT_EQ(line, FreshForm27() + "\n");
}

TEST(CliJsonOutput, ALineThatIsNotJsonGivesAnErrorAndTheBatchGoesOn) {
  const std::string out = Output({"batch", "-"}, "{\"window\":\n{\"window\":\"Form27\"}\n\"\\ud800\"\n");
  std::istringstream lines(out);
  std::vector<std::string> rows;
  for (std::string l; std::getline(lines, l);) rows.push_back(l);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].rfind(R"j({"error":"JSON: parse error at line 1, column 11: )j", 0), 0u) << rows[0];
  EXPECT_EQ(rows[1], FreshForm27());
  EXPECT_EQ(rows[2].rfind(R"j({"error":"JSON: parse error )j", 0), 0u) << rows[2];  // a lone surrogate
}

TEST(CliJsonOutput, TextThatIsNotUtf8IsWrittenAsValidJson) {
  // An argument in another encoding (GBK "钢" is B8 D6; a lone FF) reaches a field as it is;
  // the line written carries U+FFFD for each broken byte and stays one valid JSON object.
  const std::string out = Output({"run", "Form8", "Text4=a\xB8\xD6\xFFz", "--json"});
  const Json v = Json::parse(out);
  EXPECT_EQ(v.at("controls").at("Text4").at("text"), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace qinglan::cli
