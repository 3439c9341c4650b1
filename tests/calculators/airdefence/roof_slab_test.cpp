/*
 * Drives the roof slab window Form16 across its two slab types and its two Combo1 modes. The slab
 * types are Option1 for the air-defence slab and Option2 for the ordinary one; the modes compute
 * from loads or from a given moment. RoofRun computes through the window and reads the sheet in
 * Text9, the messages and the eight result fields in kRows, which hold steel area and ratio in
 * pairs. SheetOf calls readRoofSlab, checkRoofSlabInput, computeRoofSlab and roofSlabSheet
 * directly, so a sheet can be read even where the window would refuse it. Sheets have 75 slots
 * from loads and 76 from a moment. A refusal empties the sheet and every row, while the thin-slab
 * warning keeps both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/airdefence/roof_slab.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::airdefence {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
// Combo1 item texts. Choosing kMoment switches to the given-moment mode, and kLoads, the default,
// switches back.
const char* kMoment = "已知弯矩求配筋";
const char* kLoads = "已知荷载求配筋";
// Result fields in order: Text12 and Text13 are steel area and ratio of row 1, Text14 and Text15
// of row 2, and so on. In moment mode only the first pair is filled.
const char* kRows[8] = {"Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19"};

// Sets the slab type and mode as a user does, then the fields, then computes.
struct RoofRun {
  // Declared before form, which is built with &sink.
  RecordingSink sink;
  Form form;
  // The slab type is clicked and the mode chosen before any field is typed. Fields are typed even
  // when the switches have hidden them, which AFieldTheComputeDoesNotUseCannotRefuseIt relies on.
  RoofRun(bool ordinary, bool moment, Texts texts = {}) : form(FindForm("Form16"), &sink) {
    if (ordinary) form.click("Option2");
    if (moment) form.choose("Combo1", kMoment);
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  // The default run: the air-defence slab computed from loads.
  explicit RoofRun(Texts texts = {}) : RoofRun(false, false, std::move(texts)) {}
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("Text9")); }
  std::vector<std::string> messages() const { return testing::MessageTexts(sink); }
  // Reads all eight fields in kRows order, so a refusal is checked as eight empty strings.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const char* r : kRows) out.push_back(form.text(r));
    return out;
  }
};

// The sheet of a compute with the given state, whether or not a check refuses it.
std::vector<std::string> SheetOf(bool ordinary, bool moment, const Texts& texts) {
  // The window state is set as in RoofRun, but Command1 is never clicked; only the form's texts
  // are read.
  Form f(FindForm("Form16"));
  if (ordinary) f.click("Option2");
  if (moment) f.choose("Combo1", kMoment);
  for (const auto& [name, text] : texts) f.setText(name, text);
  const RoofSlabInput in = readRoofSlab(f);
  MaterialAdjustment mat{};
  bool gradeMissing = false;
  // Only the input-level checks run here, and they must pass. Later refusals, such as an
  // over-limit compression zone or a side ratio outside 1 to 2, do not stop the sheet, which is
  // why the tests that show such sheets use SheetOf. gradeMissing is passed in and not read
  // afterwards.
  EXPECT_FALSE(checkRoofSlabInput(in, mat, gradeMissing));
  // The compute result goes straight into roofSlabSheet together with the same input and mat.
  return testing::SheetLines(roofSlabSheet(in, mat, computeRoofSlab(in, mat)));
}

// Requires every line from index from onward to be empty. Failure messages count lines from 1.
void ExpectTail(const std::vector<std::string>& lines, size_t from) {
  for (size_t i = from; i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

// Pins each entry's default, filter and initial visibility. Text6 and Text8 start hidden; the
// ordinary slab and the moment mode show them. Text5 to Text7 take the DecimalSlash filter.
TEST(RoofSlab, FieldsDefaultsAndFilters) {
  const FormDef& def = FindForm("Form16");
  EXPECT_EQ(def.caption, "人防顶板");
  using FC = FilterClass;
  const struct { const char *name, *text; FC filter; bool visible; } fields[] = {
      {"Text1", "4000", FC::Integer, true},      {"Text2", "3000", FC::Integer, true},
      {"Text3", "200", FC::Integer, true},       {"Text4", "20", FC::Integer, true},
      {"Text10", "30", FC::Integer, true},       {"Text5", "4.5", FC::DecimalSlash, true},
      {"Text6", "2.0", FC::DecimalSlash, false}, {"Text7", "55", FC::DecimalSlash, true},
      {"Text8", "50", FC::Integer, false},       {"Text11", "0.8", FC::Decimal, true},
  };
  for (const auto& f : fields) {
    const ControlDef& c = def.control(f.name);
    EXPECT_EQ(c.kind, ControlKind::Entry) << f.name;
    EXPECT_EQ(c.text, f.text) << f.name;
    EXPECT_EQ(c.filter, f.filter) << f.name;
    EXPECT_EQ(c.visible, f.visible) << f.name;
  }
  EXPECT_EQ(def.control("Combo1").items, (std::vector<std::string>{kLoads, kMoment}));
  EXPECT_EQ(def.control("Combo1").text, kLoads);
  EXPECT_EQ(def.control("Combo3").items, (std::vector<std::string>{"四边固定", "单边长向简支", "单边短向简支", "相邻边简支"}));
  EXPECT_EQ(def.control("Combo3").text, "四边固定");
  EXPECT_EQ(def.control("Combo2").items, (std::vector<std::string>{"HPB235", "HRB335", "HRB400"}));
  EXPECT_EQ(def.control("Combo2").text, "HRB335");
  EXPECT_TRUE(def.control("Option1").checked);
  EXPECT_FALSE(def.control("Option2").checked);
  EXPECT_EQ(def.control("Command1").text, "计    算");
  EXPECT_EQ(def.control("Text9").scroll, Scroll::Vertical);
  EXPECT_TRUE(def.control("OLE1").visible);
  for (const char* p : {"OLE2", "OLE3", "OLE4"}) EXPECT_FALSE(def.control(p).visible) << p;
  for (const char* r : kRows) EXPECT_TRUE(def.control(r).result) << r;
}

// Rows take the larger of the computed area and the minimum. As1 = 310 on the sheet is below
// 437.5, so row 1 shows 438 with ratio 0.25, while As2 = 441 exceeds the minimum and is shown as
// computed.
TEST(RoofSlab, DefaultsGiveTheWholeSheetAndFourRows) {
  RoofRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  // Rows 1, 3, 4 below the minimum 0.25 % x 1000 x 175 = 437.5; row 2 As = 441.
  EXPECT_EQ(r.rows(), (std::vector<std::string>{"438", "0.25", "441", "0.25", "438", "0.25", "438", "0.25"}));
  // q = 1.2 x 4.5 + 55 = 60.4; r = 0.75; xi_b = 0.8 / (1 + 405 / (200000 x 0.0033)).
  const std::vector<std::string> golden = {
      "                    计 算 书",
      "",
      "条件：板长边Lx=4000mm，短边Ly=3000mm，板厚h=200mm，保护层厚度c=20mm，",
      "      混凝土强度等级为C30，fc=14.3N/mm\uE010，材料调整系数γd=1.5",
      "      钢筋等级为HRB335，fy=300N/mm\uE010，材料调整系数γd=1.35",
      "      恒载g=4.5kN/m\uE010，人防荷载qe=55kN/m\uE010。",
      "计算：",
      "1、荷载组合：",
      "      按《人防规》GB50038-2005(4.10.2-1)：",
      "      q1=1.2×g+1.0×qe=1.2×4.5+1.0×55=60.40kN/m\uE010。",
      "",
      "",
      "",
      "2、弯矩计算：Ly/Lx=3000 / 4000 = 0.75，查结构静力手册且弯矩调幅：",
      "             Mx=1.25×0.0296×60.4×3.00\uE010=20.11kN.m",
      "             Mx\u0060=0.80× 0.0701×60.4×3.00\uE010=30.49kN.m",
      "             My=1.25×0.0130×60.4×3.00\uE010=8.83kN.m",
      "             My\u0060=0.80× 0.0565×60.4×3.00\uE010=24.57kN.m",
      "            垮中弯矩调整到泊桑比=1/6(混凝土)时的弯矩:",
      "            Mx=20.11+8.83/6=21.59kN.m；My=8.83+20.11/6=12.19kN.m",
      "3、强度计算：",
      "   受压区高度",
      "   ξb=0.80÷[1+300×1.35÷(200000×0.0033)]=0.4958",
      "     x=ho-√(ho\uE010-2M/α/fcr/b)",
      "  ∴x1=175-√(175\uE010-2×21.59×1000000/1/21.45/1000)=5.85mm<ξb×ho=86.76",
      "  ∴x2=175-√(175\uE010-2×30.49×1000000/1/21.45/1000)=8.32mm<ξb×ho=86.76",
      "  ∴x3=175-√(175\uE010-2×12.19×1000000/1/21.45/1000)=3.28mm<ξb×ho=86.76",
      "  ∴x4=175-√(175\uE010-2×24.57×1000000/1/21.45/1000)=6.67mm<ξb×ho=86.76",
      "     As=α×fcr×b×x/fyr ；ρ=As/b/ho ",
      "  ∴As1=1×21.45×1000×5.85/405=310mm\uE010；ρ=0.18%",
      "  ∴As2=1×21.45×1000×8.32/405=441mm\uE010；ρ=0.25%",
      "  ∴As3=1×21.45×1000×3.28/405=174mm\uE010；ρ=0.10%",
      "  ∴As4=1×21.45×1000×6.67/405=353mm\uE010；ρ=0.20%",
      "    按《人规》4.11.7条：最小配筋率ρmin=0.25%",
      "    按构造配筋率Asmin=0.0025×1000×175=438mm\uE010",
  };
  const auto lines = r.lines();
  // ASSERT stops the test before ExpectTail could read past a short sheet.
  ASSERT_EQ(lines.size(), 75u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  ExpectTail(lines, golden.size());
}

// The ordinary slab replaces the blast load with the live load, prints both load combinations,
// takes the larger one and prints its own minimum ratio. Only the listed lines are compared.
TEST(RoofSlab, OrdinarySlabTakesTheLargerLoadCombinationAndTheConcreteCodesMinimum) {
  RoofRun r(true, false);
  EXPECT_TRUE(r.sink.messages.empty());
  // rho_min = 45 x 1.43 / 300 = 0.2145 %, Asmin = 375.4: every row at the minimum
  EXPECT_EQ(r.rows(), (std::vector<std::string>{"375", "0.21", "375", "0.21", "375", "0.21", "375", "0.21"}));
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 75u);
  const std::vector<std::pair<size_t, std::string>> expected = {
      {4, "      混凝土强度等级为C30，fc=14.3N/mm\uE010，"},
      {5, "      钢筋等级为HRB335，fy=300N/mm\uE010，"},
      {6, "      恒载g=4.5kN/m\uE010，活载q=2kN/m\uE010。"},
      {9, "      按《荷规》(3.2.3-1)："},
      {10, "      q1=1.2×g+1.4×q=1.2×4.5+1.4×2=8.20kN/m\uE010。"},
      {11, "      按《荷规》(3.2.3-2)："},
      {12, "      q2=1.35×g+1.4×0.7×q=1.35×4.5+1.4×0.7×2=8.04kN/m\uE010。"},
      {13, "      ∵q1>q2 ∴取q1为荷载基本组合值。"},
      {15, "             Mx=1.25×0.0296×8.2×3.00\uE010=2.73kN.m"},
      {23, "   ξb=0.80÷[1+300÷(200000×0.0033)]=0.5500"},
      {24, "     x=ho-√(ho\uE010-2M/α/fc/b)"},
      {29, "     As=α×fc×b×x/fy ；ρ=As/b/ho                      "},
      {34, "    按《砼规》9.5.1条：最小配筋率ρmin=0.21%"},
      {35, "    按构造配筋率Asmin=0.0021×1000×175=375mm\uE010"},
  };
  // Line numbers here count from 1, so {4, ...} compares lines[3].
  for (const auto& [n, text] : expected) EXPECT_EQ(lines[n - 1], text) << "line " << n;
  // q2 governs with a larger live load: 1.2 x 4.5 + 1.4 x 0.5 = 6.1 < 1.35 x 4.5 + 0.98 x 0.5 = 6.565
  const auto q2 = SheetOf(true, false, {{"Text6", "0.5"}});
  EXPECT_EQ(q2[12], "      ∵q1<q2 ∴取q2为荷载基本组合值。");
  EXPECT_EQ(q2[14], "             Mx=1.25×0.0296×6.565×3.00\uE010=2.19kN.m");
}

TEST(RoofSlab, MomentModeSheetsOfBothSlabTypes) {
  RoofRun air(false, true);
  EXPECT_TRUE(air.sink.messages.empty());
  EXPECT_EQ(air.rows(), (std::vector<std::string>{"735", "0.42", "", "", "", "", "", ""}));
  const std::vector<std::string> golden = {
      "                    计 算 书",
      "",
      "条件：计算1000mm宽板带，板厚h=200mm，保护层厚度c=20mm，",
      "      混凝土强度等级为C30，fc=14.3N/mm\uE010，材料调整系数γd=1.5",
      "      钢筋等级为HRB335，fy=300N/mm\uE010，材料调整系数γd=1.35",
      "      弯矩M=50kN.m。",
      "      ξb=0.8÷[1+300×1.35÷(Es×0.0033)]=0.4958",
      "        x=ho-√(ho\uE010-2M/α/fcr/b)",
      "  ∴    x=175-√(175\uE010-2×50.00×1000000/1/21.45/1000)=13.87mm<ξb×ho=86.76",
      "",
      "  ∴   As=1×21.45×1000×13.87/405=735mm\uE010；ρ=0.42%",
      "    按《人规》4.11.7条：最小配筋率ρmin=0.25%",
      "    按构造配筋率Asmin=0.0025×1000×175=438mm\uE010",
  };
  const auto lines = air.lines();
  ASSERT_EQ(lines.size(), 76u);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  ExpectTail(lines, golden.size());

  RoofRun plain(true, true);
  EXPECT_TRUE(plain.sink.messages.empty());
  // x = 21.27, As = 14.3 x 1000 x 21.27 / 300 = 1014, rho = 0.58
  EXPECT_EQ(plain.rows(), (std::vector<std::string>{"1,014", "0.58", "", "", "", "", "", ""}));
  const auto p = plain.lines();
  ASSERT_EQ(p.size(), 76u);
  EXPECT_EQ(p[6], "      ξb=0.8÷[1+300÷(Es×0.0033)]=0.5500");
  EXPECT_EQ(p[7], "        x=ho-√(ho\uE010-2M/α/fc/b)");
  EXPECT_EQ(p[8], "  ∴    x=175-√(175\uE010-2×50.00×1000000/1/14.3/1000)=21.27mm<ξb×ho=96.25");
  EXPECT_EQ(p[10], "  ∴   As=1×14.3×1000×21.27/300=1,014mm\uE010；ρ=0.58%");
  EXPECT_EQ(p[11], "    按《砼规》9.5.1条：最小配筋率ρmin=0.21%");
}

// The air-defence sheet still shows the over-limit depth, marked ≥ and followed by the thickness
// warning. The ordinary sheet leaves those lines empty. Through the window, both types end in the
// same single message and eight empty rows.
TEST(RoofSlab, MomentBeyondTheSectionIsRefusedAndItsRowLeftBlank) {
  // Air-defence slab, M = 300: x = 123.49 >= xi_b h0 = 86.76
  const auto air = SheetOf(false, true, {{"Text8", "300"}});
  EXPECT_EQ(air[8], "  ∴    x=175-√(175\uE010-2×300.00×1000000/1/21.45/1000)=123.49mm≥ξb×ho=86.76");
  EXPECT_EQ(air[9], "       板厚不够！请加大！");
  EXPECT_EQ(air[10], "  ∴   As=1×21.45×1000×123.49/405=6,541mm\uE010；ρ=3.74%");
  // Ordinary slab: h0^2 <= 2M/(alpha1 fc b), no solution: lines 9 to 11 empty
  const auto plain = SheetOf(true, true, {{"Text8", "300"}});
  EXPECT_EQ(plain[8], "");
  EXPECT_EQ(plain[9], "");
  EXPECT_EQ(plain[10], "");
  EXPECT_EQ(plain[11], "    按《砼规》9.5.1条：最小配筋率ρmin=0.21%");
  for (bool ordinary : {false, true}) {
    RoofRun r(ordinary, true, {{"Text8", "300"}});
    EXPECT_EQ(r.messages(), std::vector<std::string>{"受压区高度超限/详《砼规》7.2.1-3"});
    EXPECT_EQ(r.form.text("Text9"), "");
    EXPECT_EQ(r.rows(), std::vector<std::string>(8, "")) << "no minimum steel shown as a design";
  }
}

// From loads, one over-limit row is enough to refuse the whole compute. qe = 700 also leaves Mx'
// without a root, and qe = 600 is refused the same way. Each refused run clears all eight rows,
// including those that did solve, such as As3.
TEST(RoofSlab, LoadsBeyondTheSectionAreRefused) {
  // qe = 700: x1 = 90.62 > 86.76, Mx' has no solution (its lines stay empty), x4 = 112.80
  const auto lines = SheetOf(false, false, {{"Text7", "700"}});
  EXPECT_EQ(lines[24], "  ∴x1=175-√(175\uE010-2×252.09×1000000/1/21.45/1000)=90.62mm<ξb×ho=86.76");
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[30], "");
  EXPECT_EQ(lines[31], "  ∴As3=1×21.45×1000×43.26/405=2,291mm\uE010；ρ=1.31%");
  for (const char* qe : {"700", "600"}) {
    RoofRun r(Texts{{"Text7", qe}});
    EXPECT_EQ(r.messages(), std::vector<std::string>{"受压区高度超限/详《砼规》7.2.1-3"}) << qe;
    EXPECT_EQ(r.form.text("Text9"), "");
    EXPECT_EQ(r.rows(), std::vector<std::string>(8, ""));
  }
}

TEST(RoofSlab, SideRatioRowsAndTheFourSupportTables) {
  // Ly, support, lines 14 and 15 to 18
  const struct { const char *Ly, *support, *ratio, *kMx, *kMx0, *kMy, *kMy0; } cases[] = {
      {"3600", "四边固定", "0.90", "0.0221", "0.0588", "0.0165", "0.0541"},  // r = 0.9: the 0.90 row
      {"3720", "四边固定", "0.90", "0.0221", "0.0588", "0.0165", "0.0541"},  // on the bound 0.93
      {"2120", "四边固定", "0.50", "0.0400", "0.0829", "0.0038", "0.0570"},  // on the bound 0.53
      {"4000", "四边固定", "1.00", "0.0176", "0.0513", "0.0176", "0.0513"},
      {"3000", "单边长向简支", "0.75", "0.0214", "0.0729", "0.0354", "0.0837"},
      {"3000", "单边短向简支", "0.75", "0.0137", "0.0572", "0.0335", "0.0750"},
      {"3000", "相邻边简支", "0.75", "0.0396", "0.0938", "0.0206", "0.0760"},
      {"3520", "相邻边简支", "0.85", "0.0328", "0.0829", "0.0229", "0.0733"},  // on the bound 0.88
  };
  for (const auto& c : cases) {
    const auto lines = SheetOf(false, false, {{"Text2", c.Ly}, {"Combo3", c.support}});
    EXPECT_EQ(lines[13], std::string("2、弯矩计算：Ly/Lx=") + c.Ly + " / 4000 = " + c.ratio + "，查结构静力手册且弯矩调幅：");
    // find on a fragment checks only the coefficient and the load 60.4, not the moment that
    // follows.
    EXPECT_NE(lines[14].find(std::string("=1.25×") + c.kMx + "×60.4×"), std::string::npos) << lines[14];
    EXPECT_NE(lines[15].find(std::string("=0.80× ") + c.kMx0 + "×60.4×"), std::string::npos) << lines[15];
    EXPECT_NE(lines[16].find(std::string("=1.25×") + c.kMy + "×60.4×"), std::string::npos) << lines[16];
    EXPECT_NE(lines[17].find(std::string("=0.80× ") + c.kMy0 + "×60.4×"), std::string::npos) << lines[17];
  }
  // A full line at the 0.53 bound, showing that the 0.50 row's 0.0400 feeds the moment.
  const auto bound = SheetOf(false, false, {{"Text2", "2120"}});
  EXPECT_EQ(bound[14], "             Mx=1.25×0.0400×60.4×2.12\uE010=13.57kN.m");
}

// mu = 1 prints 1.00 where the defaults print 1.25 and 0.80. Mx = 20.11 / 1.25 = 16.09 and Mx' =
// 30.49 / 0.80 = 38.11.
TEST(RoofSlab, NoRedistributionWithMuOne) {
  RoofRun r(Texts{{"Text11", "1"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto lines = r.lines();
  EXPECT_EQ(lines[14], "             Mx=1.00×0.0296×60.4×3.00\uE010=16.09kN.m");
  EXPECT_EQ(lines[15], "             Mx\u0060=1.00× 0.0701×60.4×3.00\uE010=38.11kN.m");
  EXPECT_EQ(lines[16], "             My=1.00×0.0130×60.4×3.00\uE010=7.07kN.m");
  EXPECT_EQ(lines[17], "             My\u0060=1.00× 0.0565×60.4×3.00\uE010=30.71kN.m");
}

// The xi_b line from loads and in moment mode shows the capped form up to and including C50 and
// the grade-dependent formula above it. The air-defence minimum ratio steps from 0.25 % at the
// default C30 to 0.30 % at C40 and C55, and to 0.35 % at C60.
TEST(RoofSlab, XiBTakesTheCappedStrainUpToC50) {
  // C30 capped form (the formula would give 0.5068); C55 the formula
  EXPECT_EQ(SheetOf(false, false, {})[22], "   ξb=0.80÷[1+300×1.35÷(200000×0.0033)]=0.4958");
  EXPECT_EQ(SheetOf(false, false, {{"Text10", "55"}})[22],
            "   ξb=0.79÷{1+300×1.35÷[200000×(0.0033-<55-50>×0.00001)]}=0.4867");
  EXPECT_EQ(SheetOf(false, true, {{"Text10", "60"}})[6],
            "      ξb=0.8÷{1+300×1.35÷[Es×(0.0033-<60-50>×0.00001)]}=0.4777");
  EXPECT_EQ(SheetOf(true, true, {{"Text10", "50"}, {"Combo2", "HRB400"}})[6], "      ξb=0.8÷[1+360÷(Es×0.0033)]=0.5176");
  // minimum ratios of the air-defence slab by grade
  EXPECT_EQ(SheetOf(false, false, {{"Text10", "40"}})[33], "    按《人规》4.11.7条：最小配筋率ρmin=0.30%");
  EXPECT_EQ(SheetOf(false, false, {{"Text10", "55"}})[33], "    按《人规》4.11.7条：最小配筋率ρmin=0.30%");
  EXPECT_EQ(SheetOf(false, false, {{"Text10", "60"}})[33], "    按《人规》4.11.7条：最小配筋率ρmin=0.35%");
}

// The checks run as two lists, the second only for the air-defence slab. A failure in the first
// list empties the sheet but still lets the second list report, as the last case shows. Every
// message, including the thin-slab warning, carries the error icon.
TEST(RoofSlab, ChecksOfBothListsInOrder) {
  const std::string grade = "请正确输入混凝土强度等级！/你存心出错吗？！";
  const std::string c25 = "人防混凝土强度等级不能小于25！/看看规范！";
  // fields, ordinary slab, moment mode, messages, sheet kept
  const struct {
    Texts texts;
    bool ordinary, moment;
    std::vector<std::string> messages;
    bool sheetKept;
  } cases[] = {
      {{{"Text10", "15"}}, false, false, {grade, c25}, false},  // both lists act
      {{{"Text10", "15"}}, true, false, {grade}, false},        // the second list is the air-defence slab's
      {{{"Text10", "85"}}, false, true, {grade}, false},
      {{{"Text10", "20"}}, false, false, {c25}, false},
      {{{"Text10", "20"}}, true, false, {}, true},
      {{{"Text1", "3000"}, {"Text2", "4000"}}, false, false, {"长边不能小于短边！/别看错！"}, false},
      {{{"Text11", "1.2"}}, false, false, {"弯矩调幅系数不能超过1！/别玩火！"}, false},
      {{{"Text1", "7000"}}, false, false, {"本软件仅仅计算双向板,且长短边比值只能在1~2之间！/抱歉！"}, false},
      {{{"Text3", "180"}}, false, false, {"小心!人防顶板厚度不能小于200！/提醒！"}, true},  // a warning only
      {{{"Text3", "180"}}, true, false, {}, true},
      {{{"Text4", "15"}}, false, true, {"保护层厚度不能小于20！/看看规范！"}, false},
      // a failed first list and the air-defence list: C = 30 passes a, h = 180 warns
      {{{"Text1", "3000"}, {"Text2", "4000"}, {"Text3", "180"}}, false, false,
       {"长边不能小于短边！/别看错！", "小心!人防顶板厚度不能小于200！/提醒！"}, false},
  };
  for (const auto& c : cases) {
    RoofRun r(c.ordinary, c.moment, c.texts);
    EXPECT_EQ(r.messages(), c.messages) << c.texts[0].first << "=" << c.texts[0].second;
    // sheetKept governs both the sheet and Text12, so a refusal must clear both and a warning must
    // keep both.
    EXPECT_EQ(!r.form.text("Text9").empty(), c.sheetKept) << c.texts[0].first << "=" << c.texts[0].second;
    // A refusal leaves no result row; a warning keeps them.
    EXPECT_EQ(!r.form.text("Text12").empty(), c.sheetKept) << c.texts[0].first << "=" << c.texts[0].second;
    for (const auto& m : r.sink.messages) EXPECT_EQ(m.icon, MessageIcon::Error);
  }
  // The ratio 0.43 is computed with zero coefficients before check 4 empties the sheet.
  const auto wide = SheetOf(false, false, {{"Text1", "7000"}});
  EXPECT_EQ(wide[13], "2、弯矩计算：Ly/Lx=3000 / 7000 = 0.43，查结构静力手册且弯矩调幅：");
  // h = 180 keeps its sheet and rows: h0 = 155, Asmin = 387.5
  RoofRun thin(Texts{{"Text3", "180"}});
  EXPECT_EQ(thin.lines().size(), 75u);
  EXPECT_EQ(thin.form.text("Text12"), "388");
}

// Walks one form through support, slab type and mode switches. Support only swaps the diagram,
// slab type and mode empty the sheet, and a text that is no item leaves everything as it was. No
// step may record a message.
TEST(RoofSlab, SlabTypeModeAndSupportSwitches) {
  RecordingSink sink;
  Form f(FindForm("Form16"), &sink);
  f.click("Command1");
  ASSERT_FALSE(f.text("Text9").empty());
  // Support: the diagram changes, the sheet stays.
  const char* pictures[] = {"OLE1", "OLE2", "OLE3", "OLE4"};
  const char* supports[] = {"四边固定", "单边长向简支", "单边短向简支", "相邻边简支"};
  for (int i = 0; i < 4; ++i) {
    f.choose("Combo3", supports[i]);
    // Exactly the i-th diagram is visible for the i-th support.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(f[pictures[j]].visible, i == j) << supports[i];
  }
  EXPECT_FALSE(f.text("Text9").empty());
  // A text that is no item changes nothing.
  f.choose("Combo3", "三边简支");
  EXPECT_TRUE(f["OLE4"].visible);
  EXPECT_FALSE(f["OLE1"].visible);
  f.choose("Combo3", "四边固定");

  // Slab type: the live load replaces the blast load; the sheet is emptied.
  f.click("Option2");
  EXPECT_FALSE(f["Text7"].visible);
  EXPECT_FALSE(f["Label7"].visible);
  EXPECT_TRUE(f["Text6"].visible);
  EXPECT_TRUE(f["Label6Unit"].visible);
  EXPECT_EQ(f.text("Text9"), "");
  f.click("Option1");
  EXPECT_TRUE(f["Text7"].visible);
  EXPECT_FALSE(f["Text6"].visible);

  // Mode: sides, mu and rows 2 to 4 give way to M; the load fields are disabled.
  f.click("Command1");
  f.choose("Combo1", kMoment);
  EXPECT_EQ(f.text("Text9"), "");
  for (const char* n : {"Text1", "Text2", "Text11", "Label1", "Label2", "Label11", "Text14", "Text19", "LabelAs4"})
    EXPECT_FALSE(f[n].visible) << n;
  for (const char* n : {"Text8", "Label8", "LabelSize", "Text12", "Text13"}) EXPECT_TRUE(f[n].visible) << n;
  for (const char* n : {"Text5", "Text6", "Text7"}) {
    EXPECT_FALSE(f[n].enabled) << n;
  }
  EXPECT_TRUE(f["Text7"].visible) << "disabled, not hidden";
  f.click("Command1");
  // A moment-mode compute yields 76 slots; back in the loads mode it yields 75.
  EXPECT_EQ(testing::SheetLines(f.text("Text9")).size(), 76u);
  f.choose("Combo1", "别的");  // neither item: nothing changes
  EXPECT_TRUE(f["Text8"].visible);
  EXPECT_FALSE(f.text("Text9").empty());
  f.choose("Combo1", kLoads);
  for (const char* n : {"Text1", "Text2", "Text11", "Text14", "Text19", "LabelAs4"}) EXPECT_TRUE(f[n].visible) << n;
  for (const char* n : {"Text8", "Label8", "LabelSize"}) EXPECT_FALSE(f[n].visible) << n;
  for (const char* n : {"Text5", "Text6", "Text7"}) {
    EXPECT_TRUE(f[n].enabled) << n;
  }
  f.click("Command1");
  EXPECT_EQ(testing::SheetLines(f.text("Text9")).size(), 75u);
  EXPECT_EQ(testing::MessageTexts(sink), std::vector<std::string>{});
}

// Each case ends in a fixed message list, an empty sheet and eight empty rows. Huge but finite
// values pass the range checks and fall to the compression-zone check. Values beyond single
// precision, such as 1e39, or sides of 1e300, get a range message instead.
TEST(RoofSlab, InputsThatCannotBeComputedEndInOneMessage) {
  const std::string grade = "请正确输入混凝土强度等级！/你存心出错吗？！";
  const std::string range = "计算结果超出数值范围，请检查输入数据！/输入数据有误！";
  const std::string thickness = "板厚或保护层厚度超出数值范围，请重新输入！/输入数据有误！";
  const struct {
    Texts texts;
    bool moment;
    std::vector<std::string> messages;
  } cases[] = {
      {{{"Text10", "32"}}, false, {grade}},
      {{{"Text10", "0"}}, false, {grade, "人防混凝土强度等级不能小于25！/看看规范！"}},
      {{{"Combo2", "HRB500"}}, false, {"请从列表中选择钢筋类别：HPB235、HRB335或HRB400！/钢筋类别有误！"}},
      {{{"Combo3", "三边简支"}}, false, {"请从列表中选择支承条件！/支承条件有误！"}},
      {{{"Text11", "0"}}, false, {"弯矩调幅系数须大于0！/别玩火！"}},
      {{{"Text11", ""}}, false, {"弯矩调幅系数须大于0！/别玩火！"}},
      {{{"Text3", "25"}}, false, {"板厚须大于保护层厚度加5mm，请加大板厚！/板厚不够！"}},
      {{{"Text3", "25"}}, true, {"板厚须大于保护层厚度加5mm，请加大板厚！/板厚不够！"}},
      {{{"Text7", "1e39"}}, false, {"荷载或弯矩调幅系数超出数值范围，请重新输入！/输入数据有误！"}},
      {{{"Text1", "0"}}, false, {"长边不能小于短边！/别看错！"}},
      {{{"Text2", "0"}}, false, {"本软件仅仅计算双向板,且长短边比值只能在1~2之间！/抱歉！"}},
      {{{"Text1", "0"}, {"Text2", "0"}}, false, {"本软件仅仅计算双向板,且长短边比值只能在1~2之间！/抱歉！"}},
      // huge but finite moments: no compression zone carries them
      {{{"Text5", "1e308"}, {"Text7", "1e38"}}, false, {"受压区高度超限/详《砼规》7.2.1-3"}},
      {{{"Text11", "1e-40"}}, false, {"受压区高度超限/详《砼规》7.2.1-3"}},
      {{{"Text8", "1e308"}}, true, {"受压区高度超限/详《砼规》7.2.1-3"}},
      {{{"Text2", "1e300"}, {"Text1", "1e300"}}, false, {range}},
      // a 40-digit thickness: h0 lies beyond single precision and cannot be held
      {{{"Text3", "1000000000000000000000000000000000000000"}}, false, {thickness}},
      {{{"Text3", "1000000000000000000000000000000000000000"}}, true, {thickness}},
  };
  for (const auto& c : cases) {
    RoofRun r(false, c.moment, c.texts);
    EXPECT_EQ(r.messages(), c.messages) << c.texts[0].first << "=" << c.texts[0].second;
    EXPECT_EQ(r.form.text("Text9"), "") << c.texts[0].first;
    EXPECT_EQ(r.rows(), std::vector<std::string>(8, "")) << c.texts[0].first;
    // Scans every control's text for nan and inf, so no non-finite value may reach any field or
    // the sheet.
    for (int i = 0; i < r.form.size(); ++i) {
      const std::string& t = r.form.at(i).text;
      EXPECT_EQ(t.find("nan"), std::string::npos) << t;
      EXPECT_EQ(t.find("inf"), std::string::npos) << t;
    }
  }
}

// A value beyond single precision is refused only in a field the current state uses. A hidden
// field is ignored, and the compute proceeds as with the defaults.
TEST(RoofSlab, AFieldTheComputeDoesNotUseCannotRefuseIt) {
  // qe beyond single precision in the ordinary slab (its field hidden) and mu beyond it in
  // the moment mode (its field hidden): the compute goes on as with the defaults.
  // Ordinary slab from loads: q = 8.2, every row the minimum 45 x 1.43 / 300 = 0.2145 %,
  // Asmin = 10 x 0.2145 x 175 = 375.4.
  RoofRun ordinary(true, false, {{"Text7", "1e39"}});
  EXPECT_TRUE(ordinary.messages().empty());
  EXPECT_EQ(ordinary.rows(), (std::vector<std::string>{"375", "0.21", "375", "0.21", "375", "0.21", "375", "0.21"}));
  EXPECT_EQ(ordinary.lines().size(), 75u);
  // Moment mode, M = 50, air-defence slab: x = 13.87, As = 21.45 x 1000 x 13.87 / 405 = 734.6.
  for (const char* field : {"Text7", "Text11"}) {
    // M comes from Text8's default of 50, giving the same 735 and 0.42 as
    // MomentModeSheetsOfBothSlabTypes.
    RoofRun moment(false, true, {{field, "1e39"}});
    EXPECT_TRUE(moment.messages().empty()) << field;
    EXPECT_EQ(moment.form.text("Text12"), "735") << field;
    EXPECT_EQ(moment.form.text("Text13"), "0.42") << field;
    EXPECT_EQ(moment.lines().size(), 76u) << field;
  }
  // The same values where they are used are refused.
  RoofRun air(false, false, {{"Text7", "1e39"}});
  EXPECT_EQ(air.messages(), (std::vector<std::string>{"荷载或弯矩调幅系数超出数值范围，请重新输入！/输入数据有误！"}));
  RoofRun loads(true, false, {{"Text11", "1e39"}});
  EXPECT_EQ(loads.messages(), (std::vector<std::string>{"荷载或弯矩调幅系数超出数值范围，请重新输入！/输入数据有误！"}));
}

TEST(RoofSlab, FirstRowPrintsItsSingleValueAsTheSheetDoes) {
  // Adjacent edges hinged, Lx 6000, Ly 3480 (row 0.55), h 250, c 25, qe 100, mu 0.7:
  // q = 105.4, Mx1 = 101.2943, h0 = 220, x1 = 22.62901, As1 = 21.45 x 1000 x x1 / 405
  // = 1198.49947, held in single precision as 1198.4995117; to 7 significant digits
  // 1198.500, so 1,199 on the sheet and in Text12 alike (the widened double would read 1,198).
  RoofRun r({{"Combo3", "相邻边简支"}, {"Text1", "6000"}, {"Text2", "3480"}, {"Text3", "250"}, {"Text4", "25"},
             {"Text7", "100"}, {"Text11", "0.7"}});
  // Row 3 sits at the minimum, 0.25 % x 1000 x 220 = 550, shown with ratio 0.25. lines[29], the
  // 30th sheet line, must agree with Text12.
  EXPECT_TRUE(r.messages().empty());
  EXPECT_EQ(r.lines()[29], "  ∴As1=1×21.45×1000×22.63/405=1,199mm\uE010；ρ=0.54%");
  EXPECT_EQ(r.rows(), (std::vector<std::string>{"1,199", "0.54", "1,206", "0.55", "550", "0.25", "816", "0.37"}));
}

}  // namespace
}  // namespace qinglan::airdefence
