/*
 * Drives the door-frame wall window Form11 and its functions, and pins what they print. Most cases
 * go through DoorRun, which wires a Form to a RecordingSink, applies field edits and clicks
 * Command1, then reads the result field Text8, the sheet in RichTextBox1 as lines, and the
 * recorded messages. Other cases fill a DoorFrameInput by hand and call checkDoorFrame,
 * computeDoorFrame and doorFrameSheet in that order, requiring the check to return false before
 * computing. A successful compute fills 82 sheet slots. A refusal leaves the sheet and Text8
 * empty, and switching the check item or door type only changes which diagrams are shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/airdefence/door_frame_wall.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::airdefence {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Slots = std::vector<std::pair<int, std::string>>;

// Holds one window run. sink is declared before form because form is built with &sink and members
// are initialised in declaration order. Because the constructor computes once, every DoorRun
// already holds a result or a refusal when a test first reads it.
struct DoorRun {
  RecordingSink sink;
  Form form;
  // Texts are applied before the click. A default-constructed run therefore computes the form's
  // default values, and an edited run computes only after all of its edits.
  explicit DoorRun(const Texts& texts = {}) : form(FindForm("Form11"), &sink) {
    apply(texts);
    form.click("Command1");
  }
  // Dispatches by control name. The two option buttons are clicked and their paired text is
  // ignored, the two combos are chosen by item text, and every other name is typed with setText.
  // apply never computes: RefusalsEmptyTheSheetAndTheResult calls it on an already computed run
  // and clicks Command1 itself.
  void apply(const Texts& texts) {
    for (const auto& [name, text] : texts) {
      if (name == "Option1" || name == "Option2") form.click(name);
      else if (name == "Combo1" || name == "Combo2") form.choose(name, text);
      else form.setText(name, text);
    }
  }
  // Splits the sheet into its slots. Every compute that succeeds here yields 82 of them, with the
  // unused ones empty.
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("RichTextBox1")); }
  // Texts of the recorded messages in the order they were shown, so a refusal is compared as a
  // one-element vector.
  std::vector<std::string> messages() const { return testing::MessageTexts(sink); }
};

// Pins the form declaration without computing: captions, each entry's default text and input
// filter, both combo lists with their defaults, Option2 as the checked door type, Text8 as a green
// integer result, and OLE1 as the only diagram visible at start.
TEST(AirDefenceDoorFrame, WindowDeclaration) {
  const FormDef& def = FindForm("Form11");
  EXPECT_EQ(def.caption, "门框墙计算");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计算");
  EXPECT_EQ(def.control("Command2").text, "甲类地下室");
  EXPECT_EQ(def.control("Command3").text, "乙类地下室");
  EXPECT_EQ(def.control("Frame2").text, "荷载查看");
  const struct {
    const char* name;
    const char* text;
    FilterClass filter;
  } fields[] = {
      {"Text7", "30", FilterClass::Decimal},   {"Text6", "20", FilterClass::Integer},  {"Text1", "900", FilterClass::Integer},
      {"Text2", "300", FilterClass::Integer},  {"Text4", "1300", FilterClass::Integer}, {"Text5", "2500", FilterClass::Integer},
      {"Text3", "240", FilterClass::Integer},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, f.filter) << f.name;
  }
  EXPECT_EQ(def.control("Combo1").items, (std::vector<std::string>{"验算门框左右墙", "验算门框上部梁"}));
  EXPECT_EQ(def.control("Combo1").text, "验算门框左右墙");
  EXPECT_EQ(def.control("Combo2").items, (std::vector<std::string>{"HPB235", "HRB335", "HRB400"}));
  EXPECT_EQ(def.control("Combo2").text, "HRB335");
  EXPECT_EQ(def.control("Option1").text, "单扇");
  EXPECT_EQ(def.control("Option2").text, "双扇");
  EXPECT_TRUE(def.control("Option2").checked);
  EXPECT_TRUE(def.control("Text8").result);
  EXPECT_EQ(def.control("Text8").filter, FilterClass::Integer);
  EXPECT_EQ(def.control("Text8").bg, (Color{0, 255, 0}));
  EXPECT_EQ(def.control("RichTextBox1").kind, ControlKind::Sheet);
  EXPECT_TRUE(def.control("OLE1").visible);
  for (const char* name : {"OLE2", "OLE3", "OLE4"}) EXPECT_FALSE(def.control(name).visible) << name;
}

TEST(AirDefenceDoorFrame, DefaultsGiveTheWholeSheet) {
  DoorRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text8"), "2717");
  // h0 = 300 - 20 - 10 = 270; r = 0.52, gamma_b = 0.60; Pe = 0.6 x 240 x 1.3 = 187.2;
  // M1 = 168.48 -> 168; M2 = 240 x 0.81/2 = 97.2 -> 97; M = 265; t = 530e6/(21.45 x 900) =
  // 27454.03; x = 270 - sqrt(72900 - 27454.03) = 56.82 -> 57; xi_b h0 = 0.55 x 270 = 148.5;
  // As = 21.45 x 900 x 57/405 = 2717.1 -> 2717.
  const std::vector<std::string> golden = {
      "本项目根据《人民防空地下室设计规范》GB50038-2005，以下简称“规范”计算。",
      "查规范表格得本门框墙等效荷载标准值qe=240kPa",
      "查表得当a/b=0.52时，γb=0.60，门扇传递给门框墙的作用力：",
      "    Pe=γb×qe×a =0.60×240×1.30=187.2kN/m",
      "门扇传递给门框墙的弯矩：",
      "    M1=Pe×L=187.2×0.90=168kN.m",
      "直接作用在门框墙的弯矩：",
      "    M2=qe×L\uE010/2=240×0.90\uE010/2=97kN.m",
      "∴  M=M1+M2=168+97=265kN.m",
      "混凝土强度等级为C30，fcr=1.5×14.3=21.45N/mm\uE010，",
      "钢筋等级为HRB335，fyr=1.35×300=405N/mm\uE010，",
      "门框墙有效截面高度ho=270mm，",
      "∴  x=270-√(270\uE010-2×265×1000000/1/21.45/900)=57mm< ξb×ho=149mm",
      "∴  As=1×21.45×900×57/405=2717mm\uE010。",
  };
  const auto lines = r.lines();
  // ASSERT rather than EXPECT, because with a wrong count the loops below could index past the end
  // of lines.
  ASSERT_EQ(lines.size(), 82u);
  // Slots count from 1 in failure messages, so slot 1 is lines[0]. golden covers slots 1 to 14,
  // and every slot after it must be empty.
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "slot " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "slot " << i + 1;
}

// Each case varies one input from the defaults and checks Text8 plus only the listed slots.
// Unlisted slots are not compared, so each case pins just the lines its change reaches.
TEST(AirDefenceDoorFrame, ChecksAndDoorTypes) {
  const struct {
    Texts texts;
    const char* As;
    Slots slots;
  } cases[] = {
      // Beam above a double door: gamma_a = 0.50, Pe = 156, M1 = 140.4 -> 140, M = 237;
      // x = 270 - sqrt(72900 - 24553.2) = 50.12 -> 50; As = 21.45 x 900 x 50/405 = 2383.3.
      {Texts{{"Combo1", "验算门框上部梁"}},
       "2383",
       {{3, "查表得当a/b=0.52时，γa=0.50，门扇传递给门框梁的作用力："},
        {4, "    Pe=γa×qe×a=0.50×240×1.30=156kN/m"},
        {6, "    M1=Pe×L=156×0.90=140kN.m"},
        {9, "∴  M=M1+M2=140+97=237kN.m"},
        {13, "∴  x=270-√(270\uE010-2×237×1000000/1/21.45/900)=50mm< ξb×ho=149mm"},
        {14, "∴  As=1×21.45×900×50/405=2383mm\uE010。"}}},
      // Side walls of a single door: gamma_b = 0.44, Pe = 137.28, M1 = 123.55 -> 124, M = 221;
      // x = 46.38 -> 46; As = 2193.
      {Texts{{"Option1", ""}},
       "2193",
       {{3, "查表得当a/b=0.52时，γb=0.44，门扇传递给门框墙的作用力："},
        {4, "    Pe=γb×qe×a =0.44×240×1.30=137.28kN/m"},
        {9, "∴  M=M1+M2=124+97=221kN.m"},
        {14, "∴  As=1×21.45×900×46/405=2193mm\uE010。"}}},
      // C60: gamma_d 1.4, fcr = 38.5, alpha1 = 0.98; xi_b = 0.78/(1 + 300/640) = 0.5311, xi_b h0 = 143.39;
      // t = 530e6/(0.98 x 38.5 x 900) = 15607.97, x = 30.64 -> 31; As = 0.98 x 38.5 x 900 x 31/405 = 2599.2.
      {Texts{{"Text7", "60"}},
       "2599",
       {{10, "混凝土强度等级为C60，fcr=1.4×27.5=38.5N/mm\uE010，"},
        {13, "∴  x=270-√(270\uE010-2×265×1000000/.98/38.5/900)=31mm< ξb×ho=143mm"},
        {14, "∴  As=.98×38.5×900×31/405=2599mm\uE010。"}}},
      // HPB235: fyr = 315; xi_b = 0.8/(1 + 210/693) = 0.6140, xi_b h0 = 165.77; As = 3493.
      {Texts{{"Combo2", "HPB235"}},
       "3493",
       {{11, "钢筋等级为HPB235，fyr=1.5×210=315N/mm\uE010，"},
        {13, "∴  x=270-√(270\uE010-2×265×1000000/1/21.45/900)=57mm< ξb×ho=166mm"}}},
  };
  for (const auto& c : cases) {
    DoorRun r(c.texts);
    EXPECT_EQ(r.messages(), std::vector<std::string>{}) << c.As;
    EXPECT_EQ(r.form.text("Text8"), c.As);
    const auto lines = r.lines();
    ASSERT_EQ(lines.size(), 82u);
    // Slot numbers are 1-based, so {3, ...} compares lines[2].
    for (const auto& [slot, text] : c.slots) EXPECT_EQ(lines[slot - 1], text) << c.As << " slot " << slot;
  }
}

// DoorLoadCoefficients is tested directly with exact double equality, so it must return the table
// values themselves. The table shows a ratio on a row bound staying with the lower row. For a
// double door, 0.55 gives 0.50/0.60 like 0.30, while 0.60 already gives 0.48/0.54 like 0.65.
TEST(AirDefenceDoorFrame, ARatioOnABoundTakesTheRowOfTheLargerCoefficients) {
  const struct {
    double r;
    bool single;
    double gammaA, gammaB;
  } cases[] = {
      {0.55, false, 0.50, 0.60}, {0.65, false, 0.48, 0.54}, {0.75, false, 0.47, 0.49}, {0.85, false, 0.44, 0.44},
      {0.95, false, 0.42, 0.40}, {0.96, false, 0.40, 0.36}, {0.30, false, 0.50, 0.60}, {0.60, false, 0.48, 0.54},
      {0.45, true, 0.37, 0.48},  {0.55, true, 0.37, 0.44},  {0.65, true, 0.37, 0.44},  {0.75, true, 0.36, 0.42},
      {0.85, true, 0.36, 0.39},  {0.95, true, 0.35, 0.36},  {1.20, true, 0.34, 0.34},  {0.50, true, 0.37, 0.44},
  };
  for (const auto& c : cases) {
    const DoorCoefficients k = DoorLoadCoefficients(c.r, c.single);
    EXPECT_EQ(k.gammaA, c.gammaA) << c.r << " " << c.single;
    EXPECT_EQ(k.gammaB, c.gammaB) << c.r << " " << c.single;
  }
  // a = 1100, b = 2000 gives exactly 0.55: gamma_b = 0.60 (not 0), Pe = 0.6 x 240 x 1.1 = 158.4,
  // M1 = 142.56 -> 143, M = 240, x = 50.83 -> 51, As = 21.45 x 900 x 51/405 = 2431.
  DoorRun r(Texts{{"Text4", "1100"}, {"Text5", "2000"}});
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text8"), "2431");
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 82u);
  EXPECT_EQ(lines[2], "查表得当a/b=0.55时，γb=0.60，门扇传递给门框墙的作用力：");
  EXPECT_EQ(lines[3], "    Pe=γb×qe×a =0.60×240×1.10=158.4kN/m");
  EXPECT_EQ(lines[5], "    M1=Pe×L=158.4×0.90=143kN.m");
}

TEST(AirDefenceDoorFrame, BalancedDepthTakesTheCappedStrain) {
  // C30, HRB335: eps_cu = 0.0033, xi_b = 0.55 (not 0.56), xi_b h0 = 148.5 (not 151.2).
  DoorFrameInput in;
  in.grade = 30;
  in.c = 20;
  in.L = 900;
  in.d = 300;
  in.a = 1300;
  in.b = 2500;
  in.qe = 240;
  in.checkText = "验算门框左右墙";
  in.rebarText = "HRB335";
  // mat starts value-initialised and goes through checkDoorFrame before computeDoorFrame, as in
  // both direct calls in this file. ASSERT_FALSE stops the test if the check refuses these inputs.
  MaterialAdjustment mat{};
  ASSERT_FALSE(checkDoorFrame(in, mat));
  const DoorFrameResult r = computeDoorFrame(in, mat);
  EXPECT_DOUBLE_EQ(r.xiB, 0.55);
  EXPECT_DOUBLE_EQ(r.xiBh0, 148.5);
  // qe = 510: M1 = 0.6 x 510 x 1.3 x 0.9 = 358.02 -> 358, M2 = 510 x 0.81/2 = 206.55 -> 207,
  // M = 565, x = 270 - sqrt(72900 - 58532.6) = 150.14 -> 150: within 0.56 x 270 = 151.2 of the
  // uncapped strain, beyond 148.5 of the capped one.
  DoorRun over(Texts{{"Text3", "510"}});
  // Refused as over-reinforced although x lies within the uncapped limit, which pins the capped
  // strain through the window as well.
  EXPECT_EQ(over.messages(), std::vector<std::string>{"请加大截面！/超筋！"});
  EXPECT_EQ(over.form.text("RichTextBox1"), "");
  EXPECT_EQ(over.form.text("Text8"), "");
}

TEST(AirDefenceDoorFrame, NoSolutionAndTheZeroDiscriminant) {
  // d = 150: h0 = 120, h0^2 - t = 14400 - 27454 < 0: no x, As = 0, check 2 empties the sheet
  // and the result field.
  DoorRun thin(Texts{{"Text2", "150"}});
  EXPECT_EQ(thin.messages(), std::vector<std::string>{"请加大截面！/超筋！"});
  EXPECT_EQ(thin.form.text("RichTextBox1"), "");
  EXPECT_EQ(thin.form.text("Text8"), "");

  // h0^2 - t = 0 exactly: C20 (fcr = 14.4), L = 1200, qe = 187, no door (a = 0, M1 = 0),
  // M2 = 187 x 1.44/2 = 134.64 -> 135; t = 270e6/(14.4 x 1200) = 15625 = 125^2 with d = 155.
  DoorFrameInput in;
  in.grade = 20;
  in.c = 20;
  in.L = 1200;
  in.d = 155;
  in.a = 0;
  in.b = 2500;
  in.qe = 187;
  in.checkText = "验算门框左右墙";
  in.rebarText = "HRB335";
  MaterialAdjustment mat{};
  ASSERT_FALSE(checkDoorFrame(in, mat));
  const DoorFrameResult r = computeDoorFrame(in, mat);
  // An exact zero is required, so the test reaches the boundary of the square root itself rather
  // than a near miss on either side.
  ASSERT_EQ(r.h0 * r.h0 - r.t, 0);
  EXPECT_TRUE(r.solvable);
  EXPECT_EQ(r.x, 125);
  EXPECT_EQ(r.As, 5333);  // 14.4 x 1200 x 125/405 = 5333.3
  EXPECT_TRUE(r.overReinforced);  // x = h0 lies beyond xi_b h0 = 68.75
  // doorFrameSheet renders the input, mat and result without a window, and gives the same 82 slots
  // as a window compute.
  const auto lines = testing::SheetLines(doorFrameSheet(in, mat, r));
  ASSERT_EQ(lines.size(), 82u);
  EXPECT_EQ(lines[12], "∴  x=125-√(125\uE010-2×135×1000000/1/14.4/1200)=125mm< ξb×ho=69mm");
}

// Each case starts from a computed default run, so there is a sheet and a result to clear. It then
// drops that run's messages, applies the bad edit and clicks again. Exactly one message must
// follow, and both the sheet and Text8 must be empty.
TEST(AirDefenceDoorFrame, RefusalsEmptyTheSheetAndTheResult) {
  const struct {
    Texts texts;
    const char* message;
  } cases[] = {
      {Texts{{"Text7", "15"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {Texts{{"Text7", "85"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {Texts{{"Text7", "32"}}, "混凝土强度等级只能为C20、C25、C30……C80，请重新输入/输入有误"},
      {Texts{{"Text7", "30.5"}}, "混凝土强度等级只能为C20、C25、C30……C80，请重新输入/输入有误"},
      {Texts{{"Combo2", "HRB500"}}, "钢筋类别只能为HPB235、HRB335或HRB400，请重新选择/输入有误"},
      {Texts{{"Text1", "0"}}, "门框墙长度L不能为0，请重新输入/输入有误"},
      {Texts{{"Text5", "0"}}, "门高度b不能为0，请重新输入/输入有误"},
      // M1 = 0.6 x 30000 x 1.3 x 0.9 = 21060, M2 = 12150: M = 33210 overflows
      {Texts{{"Text3", "30000"}}, "弯矩或配筋面积超出整数范围（-32768～32767），请检查输入数据/输入有误"},
      // M2 = 240 x 400/2 = 48000 overflows
      {Texts{{"Text1", "20000"}}, "弯矩或配筋面积超出整数范围（-32768～32767），请检查输入数据/输入有误"},
      // L = 12000, d = 1000: M = 19526, x = 82, As = 21.45 x 12000 x 82/405 = 52116 overflows
      {Texts{{"Text1", "12000"}, {"Text2", "1000"}}, "弯矩或配筋面积超出整数范围（-32768～32767），请检查输入数据/输入有误"},
      {Texts{{"Text3", "1e308"}, {"Text4", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      // Pasted negative values (no field takes a minus sign): L = -900 gave As = -667.
      {Texts{{"Text1", "-900"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text4", "-1300"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text2", "-300"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text6", "-20"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text5", "-2500"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text3", "-240"}}, "输入数据不能为负数，请重新输入/输入有误"},
  };
  for (const auto& c : cases) {
    DoorRun r;  // a result and a sheet before
    // Without this clear, any message of the first compute would be compared along with the
    // refusal.
    r.sink.messages.clear();
    r.apply(c.texts);
    r.form.click("Command1");
    EXPECT_EQ(r.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(r.form.text("RichTextBox1"), "") << c.message;
    EXPECT_EQ(r.form.text("Text8"), "") << c.message;
  }
  // A check item that is none of the two (only a program can set it) is refused.
  DoorRun odd;
  odd.sink.messages.clear();
  // setText, unlike choose, puts a text that is none of Combo1's items into the combo.
  odd.form.setText("Combo1", "验算");
  odd.form.click("Command1");
  EXPECT_EQ(odd.messages(), std::vector<std::string>{"请选择验算门框左右墙或验算门框上部梁/输入有误"});
}

// Checks which of OLE1 to OLE4 each check item and door type shows. None of these switches
// recomputes or clears the sheet.
TEST(AirDefenceDoorFrame, DiagramsFollowTheCheckAndTheDoorType) {
  DoorRun r;
  const std::string sheet = r.form.text("RichTextBox1");
  // Concatenates the visible names in fixed order, so "OLE3OLE4" means exactly those two and no
  // others.
  auto visible = [&] {
    std::string v;
    for (const char* name : {"OLE1", "OLE2", "OLE3", "OLE4"})
      if (r.form[name].visible) v += name;
    return v;
  };
  EXPECT_EQ(visible(), "OLE1");
  r.form.choose("Combo1", "验算门框上部梁");  // both beam diagrams, the double door's on top
  EXPECT_EQ(visible(), "OLE3OLE4");
  // With two diagrams shown, the larger z is drawn on top: OLE3 over OLE4 for the beam, and later
  // OLE2 over OLE1 for the side walls of the single door.
  EXPECT_GT(r.form["OLE3"].z, r.form["OLE4"].z);
  r.form.click("Option1");
  EXPECT_EQ(visible(), "OLE4");
  r.form.choose("Combo1", "验算门框左右墙");
  EXPECT_EQ(visible(), "OLE1OLE2");
  EXPECT_GT(r.form["OLE2"].z, r.form["OLE1"].z);
  r.form.click("Option2");
  EXPECT_EQ(visible(), "OLE1");
  EXPECT_EQ(r.form.text("RichTextBox1"), sheet);  // neither clears the sheet
}

}  // namespace
}  // namespace qinglan::airdefence
