/*
 * Exercises the air-defence side-wall window "Form17" through a Form wired to a RecordingSink.
 * WallRun sets field texts, clicks options and chooses combo items, then presses Command1. It
 * reads back the sheet written into Text11, split into lines, and the messages collected by the
 * sink. The tests check the declared window, the 76-line sheet (against golden text or selected
 * slots), the result fields Text16 to Text19 with their verdict colours, and the refusal messages.
 * Expected values are traced in comments before each check. Slot tables are 1-based, so slot n is
 * lines[n - 1].
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/airdefence/side_wall.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::airdefence {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The sink is declared before the form, so it is constructed first and its address is already
// valid when the form constructor receives &sink.
struct WallRun {
  RecordingSink sink;
  Form form;
  // Texts are set; "Option2" in a text's name position clicks the hinged support and a
  // "Combo1"/"Combo2" name chooses the item; then Command1 is pressed.
  explicit WallRun(const Texts& texts = {}, bool press = true) : form(FindForm("Form17"), &sink) {
    // Entries are applied in the given order, so option clicks and combo choices take effect
    // before Command1 is pressed, and a later entry for the same name overrides an earlier one.
    apply(texts);
    // With press false the texts are set and nothing is computed; every test shown uses the
    // default true.
    if (press) form.click("Command1");
  }
  // The text paired with Option1 or Option2 is ignored; a combo is chosen by item text, which may
  // be none of its items; any other name has its text set directly, including empty, negative or
  // exponent strings.
  void apply(const Texts& texts) {
    for (const auto& [name, text] : texts) {
      if (name == "Option2" || name == "Option1") form.click(name);
      else if (name == "Combo1" || name == "Combo2") form.choose(name, text);
      else form.setText(name, text);
    }
  }
  // Every test that expects a written sheet expects exactly 76 entries here, the trailing ones
  // empty.
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("Text11")); }
  std::vector<std::string> messages() const { return testing::MessageTexts(sink); }
};

// The default texts checked here are the inputs that DefaultsGiveTheWholeSheet traces, so changing
// one of them also changes that golden sheet.
TEST(AirDefenceSideWall, WindowDeclaration) {
  const FormDef& def = FindForm("Form17");
  EXPECT_EQ(def.caption, "人防侧墙");
  EXPECT_EQ(def.computeButton, "Command1");
  EXPECT_EQ(def.control("Command1").text, "计     算");
  // Texts 12, 13, 9 and 10 carry Decimal filters and all the others Integer ones; the check is on
  // the declared filter class only.
  const struct {
    const char* name;
    const char* text;
    FilterClass filter;
  } fields[] = {
      {"Text1", "500", FilterClass::Integer},  {"Text2", "5000", FilterClass::Integer},
      {"Text3", "50", FilterClass::Integer},   {"Text4", "400", FilterClass::Integer},
      {"Text12", "18", FilterClass::Decimal},  {"Text13", "11", FilterClass::Decimal},
      {"Text5", "4500", FilterClass::Integer}, {"Text6", "30", FilterClass::Integer},
      {"Text7", "10", FilterClass::Integer},   {"Text8", "60", FilterClass::Integer},
      {"Text9", "0.5", FilterClass::Decimal},  {"Text10", "0.8", FilterClass::Decimal},
      {"Text14", "14", FilterClass::Integer},  {"Text15", "100", FilterClass::Integer},
  };
  // Streaming the name tags each failure with the field that differed.
  for (const auto& f : fields) {
    EXPECT_EQ(def.control(f.name).text, f.text) << f.name;
    EXPECT_EQ(def.control(f.name).filter, f.filter) << f.name;
  }
  // Item order and exact text matter: apply and the water-level tests choose items by these
  // strings, and an unknown string is refused on compute.
  EXPECT_EQ(def.control("Combo1").items, (std::vector<std::string>{"高于顶板", "高于底板", "低于底板"}));
  EXPECT_EQ(def.control("Combo1").text, "高于底板");
  EXPECT_EQ(def.control("Combo2").items, (std::vector<std::string>{"HPB235", "HRB335", "HRB400"}));
  EXPECT_EQ(def.control("Combo2").text, "HRB335");
  EXPECT_EQ(def.control("Option1").text, "固定；");
  EXPECT_EQ(def.control("Option2").text, "铰接。");
  // Option1 (fixed) is checked by default, which gives the /12 and /20 moment coefficients in the
  // default sheet.
  EXPECT_TRUE(def.control("Option1").checked);
  EXPECT_FALSE(def.control("Option2").checked);
  // Text16 to Text19 are result fields that start empty and are filled only by a successful
  // compute.
  for (const char* name : {"Text16", "Text17", "Text18", "Text19"}) {
    EXPECT_TRUE(def.control(name).result) << name;
    EXPECT_EQ(def.control(name).text, "") << name;
  }
  // Only the two verdict fields start bold on the passing background; a failing verdict switches
  // both their colours.
  for (const char* name : {"Text18", "Text19"}) {
    EXPECT_EQ(def.control(name).bg, kVerdictOkBg) << name;
    EXPECT_TRUE(def.control(name).bold) << name;
  }
  // Text11 starts as a single space, not empty; a refused compute later leaves it as the empty
  // string.
  EXPECT_EQ(def.control("Text11").text, " ");
  // The fixed support with the water between the slabs shows first.
  EXPECT_TRUE(def.control("OLE1").visible);
  // One picture is shown at a time; OLE1 matches the defaults of Option1 with the level 高于底板.
  for (const char* name : {"OLE2", "OLE3", "OLE4", "OLE5", "OLE6"}) EXPECT_FALSE(def.control(name).visible) << name;
}

TEST(AirDefenceSideWall, DefaultsGiveTheWholeSheet) {
  WallRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  EXPECT_EQ(r.form.text("Text16"), "0.449");
  EXPECT_EQ(r.form.text("Text17"), "0.169");
  for (const char* name : {"Text18", "Text19"}) {
    EXPECT_EQ(r.form.text(name), "满足要求") << name;
    // form[name] reads the live control state, unlike def.control, which reads the declaration.
    EXPECT_EQ(r.form[name].fg, kVerdictOkFg) << name;
    EXPECT_EQ(r.form[name].bg, kVerdictOkBg) << name;
  }
  // qd = 0.5 x 10 = 5; qt1 = 0.5 x 18 x 0.5 = 4.5; qt2 = 0.5 x 18 x (0.5 + 5 - 4.5) = 9;
  // qt3 = 9 + 5.5 x 4.5 = 33.75; qw = 45; Md = 5 x 25/12 = 10.4167; Mt = 33.75 x 25/20 =
  // 42.1875; Mw = 56.25; Mr = 125; Mq = 1.2 x 98.4375 + 125 = 243.125; Mk = 108.854;
  // M = 0.8 (single) x Mk = 87.0833; As = 3.14159 x 196 x 1000/400 = 1539.379;
  // h0 = 400 - 50 - 7 = 343; rho = 1539.379/3430 = 0.4488 %; rho_te = 0.0077 -> 0.01;
  // sigma = 87.0833e6/(0.87 x 343 x 1539.379) = 189.57; psi = 1.1 - 1.3065/1.8957 = 0.4108;
  // omega = 2.1 x 0.4108 x 189.57 x (95 + 112)/200000 = 0.1693; fcr = 21.45, fyr = 405;
  // xi_b = 0.8/(1 + 300/660) = 0.5500; x = 405 x 1539.379/21450 = 29.065; xi = 0.0847;
  // Mu = 21450 x 29.065 x (343 - 14.53)/1e6 = 204.78 >= 0.8 x 243.125 = 194.50.
  const std::vector<std::string> golden = {
      "                    计 算 书",
      "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。",
      "条件：地下室覆土高度Lo=500mm，层高L=5000mm，侧墙厚度d=400mm，保护层厚度c=50mm，",
      "      混凝土强度等级为C30，fc=14.3N/mm\uE010，材料调整系数γd=1.5",
      "      钢筋等级为HRB335，fy=300N/mm\uE010，材料调整系数γd=1.35",
      "      本工程设防水位高于底板且低于顶板，水位高Lw=4500mm，",
      "      地面堆载q1=10kN/m\uE010，等效人防荷载qr=60kN/m\uE010",
      "      顶板与侧墙固接，侧墙弯矩调幅系数μ=0.8，静止土压力系数K=0.5",
      "      土容重γ=18kN/m\uE011，浮容重γ1=11kN/m\uE011",
      "计算：",
      "1、荷载计算：",
      "    地面堆载qd=q1×K=10×0.5=5.00kN/m",
      "    土压力：qt1=K×γ×Lo=0.5×18×0.50=4.50kN/m",
      "            qt2=K×γ×(Lo+L-Lw)=0.5×18×(0.50+5.00-4.50)=9.00kN/m",
      "            qt3=qt2+K×γ1×Lw=9.00+0.5×11×4.50=33.75kN/m",
      "    水压力：qw=10×Lw=10×4.50=45.00kN/m",
      "    人防荷载qr=60.00kN/m",
      "",
      "2、弯矩计算：（本计算仅仅计算侧墙底部弯矩，上部配筋按下部做法）",
      "    堆载弯矩：Md=qd×L\uE010/12=5.00×5.00\uE010/12=10.42kN.m",
      "    土弯矩：  Mt=qt3×L\uE010/20=33.75×5.00\uE010/20=42.19kN.m（简化计算）",
      "    水弯矩：  Mw=qw×L\uE010/20=45.00×5.00\uE010/20=56.25kN.m（简化计算）",
      "    人防弯矩：Mr=qr×L\uE010/12=60.00×5.00\uE010/12=125.00kN.m",
      "3、内力组合：（本工程按受弯构件、单向板简化计算）",
      "  （1）、战时强度计算内力组合：Mq=1.2×（Mt+Mw）+1.0×Mr  按《规范》4.10.2-1",
      "         ∴Mq=1.2×（42.19+56.25）+1.0×125.00=243.13kN.m",
      "  （2）、平时裂缝计算内力组合：Mk=Md+Mt+Mw  按标准组合。",
      "         ∴Mk=10.42+42.19+56.25=108.85kN.m",
      "",
      "4、裂缝计算（平时组合，支座弯矩调幅）",
      "   M=Mk×μ=108.85×0.80=87.08kN.m",
      "   实配钢筋为：\uE00114@100钢筋面积As=1,539mm\uE010",
      "   钢筋的相对粘结特性系数                υ ＝ 1.0",
      "   矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000",
      "   对矩形截面的受弯构件：Ate=0.5×b×h=0.5×1000×400.00＝ 200,000mm\uE010",
      "   ρte=As/Ate=1,539/200000=0.0077",
      "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01",
      "   纵向受拉钢筋的等效应力",
      "   σsk=M/(0.87×ho×As)=87.08×1000000/(0.87×343×1,539)=190N/mm\uE010",
      "   钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)",
      "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×2.01/0.01/190=0.4108",
      "   最大裂缝宽度 ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es",
      "                     =2.1×0.4108×190×(1.9×50+0.08×14/0.01)/200000=0.169mm",
      "",
      "5、强度计算（战时组合，支座弯矩调幅）已知配筋验算承载力。",
      "   材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
      "   ξb=0.8÷[1+300÷(Es×0.0033)]=0.5500     《砼》规公式7.1.4",
      "   受压区高度x=fy×As/(α×fc×b)=405×1,539/(1×21.45×1000)=29.07mm",
      "   ξ=x/ho=29.07/343=0.0847≤ξb",
      "   M=α×fc×b×x×(ho-x/2)=1×21.45×1000×29.07×(343-29.07/2)/1000000=204.78kN.m",
      "   ∵ M≥0.80×243.13=194.50   ∴ 满足强度要求！",
  };
  // The golden list holds the first 51 slots; the remaining 25 must be empty.
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  // Exact string equality includes spacing, commas in areas such as 1,539 and the private-use
  // characters after the units.
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "slot " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "slot " << i + 1;
}

// The hinged support changes the coefficients from L²/12 and L²/20 to L²/8 and L²/15. This raises
// Mq until 0.8 x Mq is more than Mu, and raises Mk until both verdicts fail.
TEST(AirDefenceSideWall, HingedSupportFailsBothChecks) {
  // Md = 5 x 25/8 = 15.625, Mt = 33.75 x 25/15 = 56.25, Mw = 75, Mr = 187.5; Mq = 345,
  // Mk = 146.875; M = 117.5; sigma = 255.79; psi = 0.5892; omega = 0.3276;
  // mu Mq = 276.00 > Mu = 204.78.
  WallRun r(Texts{{"Option2", ""}});
  // A failing strength check posts exactly one message made of two parts joined by a slash.
  EXPECT_EQ(r.messages(), (std::vector<std::string>{"请加大截面或配筋！/强度不够！"}));
  EXPECT_EQ(r.form.text("Text17"), "0.328");
  for (const char* name : {"Text18", "Text19"}) {
    EXPECT_EQ(r.form.text(name), "不满足要求") << name;
    EXPECT_EQ(r.form[name].fg, kVerdictFailFg) << name;
    EXPECT_EQ(r.form[name].bg, kVerdictFailBg) << name;
  }
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  // Only the slots that differ from the fixed-support golden sheet are listed. Slot 25 differs
  // only in having three spaces before 按 instead of two.
  const std::vector<std::pair<int, std::string>> slots = {
      {8, "      顶板与侧墙铰接，侧墙弯矩调幅系数μ=0.8，静止土压力系数K=0.5"},
      {20, "    堆载弯矩：Md=qd×L\uE010/8=5.00×5.00\uE010/8=15.63kN.m"},
      {21, "    土弯矩：  Mt=qt3×L\uE010/15=33.75×5.00\uE010/15=56.25kN.m（简化计算）"},
      {22, "    水弯矩：  Mw=qw×L\uE010/15=45.00×5.00\uE010/15=75.00kN.m（简化计算）"},
      {23, "    人防弯矩：Mr=qr×L\uE010/8=60.00×5.00\uE010/8=187.50kN.m"},
      {25, "  （1）、战时强度计算内力组合：Mq=1.2×（Mt+Mw）+1.0×Mr   按《规范》4.10.2-1"},
      {26, "         ∴Mq=1.2×（56.25+75.00）+1.0×187.50=345.00kN.m"},
      {28, "         ∴Mk=15.63+56.25+75.00=146.88kN.m"},
      {31, "   M=Mk×μ=146.88×0.80=117.50kN.m"},
      {41, "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×2.01/0.01/256=0.5892"},
      {43, "                     =2.1×0.5892×256×(1.9×50+0.08×14/0.01)/200000=0.328mm"},
      {51, "   ∵ M＜0.80×345.00=276.00  ∴ 强度不够！"},
  };
  // Slot numbers are 1-based, hence slot - 1.
  for (const auto& [slot, text] : slots) EXPECT_EQ(lines[slot - 1], text) << "slot " << slot;
}

// Each case lists only its changed slots; a null omega skips the Text17 check, and an empty
// messages vector requires that no message was posted.
TEST(AirDefenceSideWall, WaterLevelCases) {
  const struct {
    Texts texts;
    std::vector<std::pair<int, std::string>> slots;
    const char* omega;
    std::vector<std::string> messages;
  } cases[] = {
      // No water: qt2 = 0.5 x 18 x 5.5 = 49.5, Mt = 61.875, Mq = 199.25, Mk = 72.292;
      // sigma = 57.833e6/(0.87 x 343 x 1539.379) = 125.90; psi = 1.1 - 1.3065/1.2590 < 0.2 -> 0.2;
      // omega = 2.1 x 0.2 x 125.90 x 207/200000 = 0.0547.
      {Texts{{"Combo1", "低于底板"}},
       {{6, "      本工程设防水位低于底板，不用考虑水压力。"},
        {13, "    土压力：qt1=K×γ×Lo=0.5×18× 0.50=4.50kN/m"},
        {14, "            qt2=K×γ×(Lo+L)=0.5×18×(0.50+5.00)=49.50kN/m"},
        {15, ""},
        {16, ""},
        {21, "    土弯矩：  Mt=qt2×L\uE010/20=49.50×5.00\uE010/20=61.88kN.m（简化计算）"},
        {22, ""},
        {25, "  （1）、战时强度计算内力组合：Mq=1.2×Mt+1.0×Mr  按《规范》4.10.2-1"},
        {26, "         ∴Mq=1.2×61.88+1.0×125.00=199.25kN.m"},
        {27, "  （2）、平时裂缝计算内力组合：Mk=Md+Mt  按标准组合。"},
        {28, "         ∴Mk=10.42+61.88=72.29kN.m"},
        {41, "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×2.01/0.01/126=0.2000"},
        {51, "   ∵ M≥0.80×199.25=159.40   ∴ 满足强度要求！"}},
       "0.055",
       {}},
      {Texts{{"Combo1", "低于底板"}, {"Option2", ""}},
       {{25, "  （1）、战时强度计算内力组合：Mq=1.2×Mt+1.0×Mr    按《规范》4.10.2-1 "},
        {21, "    土弯矩：  Mt=qt2×L\uE010/15=49.50×5.00\uE010/15=82.50kN.m（简化计算）"},
        // Mq = 1.2 x 82.5 + 187.5 = 286.5; 0.8 x 286.5 = 229.20 > Mu = 204.78
        {51, "   ∵ M＜0.80×286.50=229.20  ∴ 强度不够！"}},
       nullptr,
       {"请加大截面或配筋！/强度不够！"}},
      // Above the roof, Lw = 5300: qt1 = 0.5 x 18 x 0.2 = 1.8, qt2 = 1.8 + 5.5 x 0.3 = 3.45,
      // qt3 = 1.8 + 5.5 x 5.3 = 30.95, qw = 53; Mt = 38.6875, Mw = 66.25; Mq = 250.925,
      // Mk = 115.354; M = 92.283; sigma = 200.89; psi = 0.4497; omega = 0.1963.
      {Texts{{"Combo1", "高于顶板"}, {"Text5", "5300"}},
       {{6, "      本工程设防水位高于顶板，水位高Lw=5300mm，"},
        {13, "    土压力：qt1=K×γ×(Lo+L-Lw)=0.5×18× (0.50+5.00-5.30) =1.80kN/m"},
        {14, "            qt2=qt1+K×γ1×(Lw-L)=1.80+0.5×11×(5.30-5.00)=3.45kN/m"},
        {15, "            qt3=qt1+K×γ1×Lw=1.80+0.5×11×5.30=30.95kN/m"},
        {16, "    水压力：qw=10×Lw=10×5.30=53.00kN/m"},
        {21, "    土弯矩：  Mt=qt3×L\uE010/20=30.95×5.00\uE010/20=38.69kN.m（简化计算）"},
        {22, "    水弯矩：  Mw=qw×L\uE010/20=53.00×5.00\uE010/20=66.25kN.m（简化计算）"},
        {25, "  （1）、战时强度计算内力组合：Mq=1.2×（Mt+Mw）+1.0×Mr  按《规范》4.10.2-1"},
        {26, "         ∴Mq=1.2×（38.69+66.25）+1.0×125.00=250.93kN.m"},
        {28, "         ∴Mk=10.42+38.69+66.25=115.35kN.m"},
        {41, "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×2.01/0.01/201=0.4497"},
        {51, "   ∵ M≥0.80×250.93=200.74   ∴ 满足强度要求！"}},
       "0.196",
       {}},
  };
  // Each case builds a fresh computed form, so no state carries between cases.
  for (const auto& c : cases) {
    WallRun r(c.texts);
    EXPECT_EQ(r.messages(), c.messages);
    if (c.omega) {
      EXPECT_EQ(r.form.text("Text17"), c.omega);
    }
    const auto lines = r.lines();
    ASSERT_EQ(lines.size(), 76u);
    for (const auto& [slot, text] : c.slots) EXPECT_EQ(lines[slot - 1], text) << "slot " << slot;
  }
}

// xi_b = beta1/(1 + fy/(Es x eps_cu)). eps_cu stays 0.0033 up to C50 and then falls by 0.00001 per
// grade step, so C55 gives Es x 0.00325 = 650 and C60 gives 640. beta1 drops from 0.8 to 0.79 and
// then 0.78.
TEST(AirDefenceSideWall, BalancedDepthTakesTheCappedStrainUpToC50) {
  const struct {
    const char* grade;
    const char* rebar;
    std::vector<std::pair<int, std::string>> slots;
  } cases[] = {
      // eps_cu = 0.0033 for C30 (not 0.0035): xi_b = 0.5500, not 0.5600.
      {"30", "HRB335", {{47, "   ξb=0.8÷[1+300÷(Es×0.0033)]=0.5500     《砼》规公式7.1.4"}}},
      // HRB400: 0.8/(1 + 360/660) = 0.5176; fyr = 1.2 x 360 = 432.
      {"50", "HRB400",
       {{47, "   ξb=0.8÷[1+360÷(Es×0.0033)]=0.5176     《砼》规公式7.1.4"},
        {46, "   材料调整：混凝土fcr=1.5×23.1=34.65N/mm\uE010，钢筋抗拉强度为1.2×360=432N/mm\uE010"}}},
      // C55: beta1 = 0.79, eps_cu = 0.00325: 0.79/(1 + 300/650) = 0.5405; fcr = 37.95;
      // x = 405 x 1539.379/(0.99 x 37.95 x 1000) = 16.59; psi = 1.1 - 0.65 x 2.74/0.01/189.57
      // < 0.2 -> 0.2.
      {"55", "HRB335",
       {{47, "   ξb=0.8÷{1+300÷[Es×(0.0033-<55-50>×0.00001)]}=0.5405     《砼》规公式7.1.4"},
        {48, "   受压区高度x=fy×As/(α×fc×b)=405×1,539/(.99×37.95×1000)=16.59mm"},
        {41, "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×2.74/0.01/190=0.2000"}}},
      // C60: gamma_d of concrete 1.4, fcr = 38.5; 0.78/(1 + 300/640) = 0.5311.
      {"60", "HRB335",
       {{4, "      混凝土强度等级为C60，fc=27.5N/mm\uE010，材料调整系数γd=1.4"},
        {46, "   材料调整：混凝土fcr=1.4×27.5=38.5N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010"},
        {47, "   ξb=0.8÷{1+300÷[Es×(0.0033-<60-50>×0.00001)]}=0.5311     《砼》规公式7.1.4"}}},
      // HPB235: Es = 210000, nu = 0.7, fyr = 315; 0.8/(1 + 210/693) = 0.6140.
      {"30", "HPB235",
       {{33, "   钢筋的相对粘结特性系数                υ ＝ 0.7"},
        {43, "                     =2.1×0.4108×190×(1.9×50+0.08×14/0.01)/210000=0.161mm"},
        {47, "   ξb=0.8÷[1+210÷(Es×0.0033)]=0.6140     《砼》规公式7.1.4"}}},
  };
  for (const auto& c : cases) {
    // The grade is typed into Text6 as a number, and the rebar class is chosen in Combo2 by its
    // item text.
    WallRun r(Texts{{"Text6", c.grade}, {"Combo2", c.rebar}});
    const auto lines = r.lines();
    ASSERT_EQ(lines.size(), 76u) << c.grade;
    for (const auto& [slot, text] : c.slots) EXPECT_EQ(lines[slot - 1], text) << c.grade << " slot " << slot;
  }
}

// h0 = d - c - dia/2 = 200 - 50 - 14 = 136. Once xi exceeds xi_b the sheet stops after the x line,
// so slots 49 to 51 stay empty, and only Text19 is asserted to fail.
TEST(AirDefenceSideWall, OverReinforcedSectionFailsTheStrengthVerdict) {
  // d = 200 with bars of 28 at 100: h0 = 136, As = 6157.5, x = 116.26, xi = 0.8549 > 0.55.
  WallRun r;
  ASSERT_EQ(r.form.text("Text19"), "满足要求");
  // Clearing the default compute's messages leaves only those posted by the second press.
  r.sink.messages.clear();
  r.apply(Texts{{"Text4", "200"}, {"Text14", "28"}});
  r.form.click("Command1");
  EXPECT_EQ(r.messages(), (std::vector<std::string>{"请加大截面或配筋！/截面不够！"}));
  EXPECT_EQ(r.form.text("Text19"), "不满足要求");
  EXPECT_EQ(r.form["Text19"].fg, kVerdictFailFg);
  EXPECT_EQ(r.form["Text19"].bg, kVerdictFailBg);
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  // Index 47 is slot 48, the compression-depth line.
  EXPECT_EQ(lines[47], "   受压区高度x=fy×As/(α×fc×b)=405×6,158/(1×21.45×1000)=116.26mm");
  for (int slot : {49, 50, 51}) EXPECT_EQ(lines[slot - 1], "") << slot;
}

// rho = As/(1000 x h0) x 100 = 4908.73/337500 x 100 = 1.454. rho_te = 4908.73/200000 = 0.0245 is
// above 0.01, so slot 37, the floor note, is empty.
TEST(AirDefenceSideWall, ReinforcementRatioAndTheFloorOfRhoTe) {
  // Bars of 25 at 100: As = 4908.73, h0 = 337.5, rho = 1.454 %; rho_te = 0.0245 stays.
  WallRun r(Texts{{"Text14", "25"}});
  EXPECT_EQ(r.form.text("Text16"), "1.454");
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  EXPECT_EQ(lines[35], "   ρte=As/Ate=4,909/200000=0.0245");
  EXPECT_EQ(lines[36], "");
  EXPECT_EQ(lines[38], "   σsk=M/(0.87×ho×As)=87.08×1000000/(0.87×337.5×4,909)=60N/mm\uE010");
  // The sheet prints rho_te as 0.02, but psi comes from the unrounded 0.02454. With 0.02, psi
  // would be 1.1 - 1.3065/0.02/60 = 0.011, floored to 0.2, not 0.2190.
  EXPECT_EQ(lines[40], "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×2.01/0.02/60=0.2190");
}

TEST(AirDefenceSideWall, EffectiveDepthPrintedFromItsSinglePrecisionValue) {
  // d = 400.49997 (pasted): h0 = 343.49997 held in single precision is 343.4999695, which is
  // 343.5000 to 7 significant digits. The xi line rounds that to 344, as the stress line and
  // the moment line show 343.5 (from 15 digits it would read 343).
  WallRun r(Texts{{"Text4", "400.49997"}});
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  // The larger h0 lowers sigma from 190 to 189; the moment line below raises Mu from 204.78 to
  // 205.09.
  EXPECT_EQ(lines[38], "   σsk=M/(0.87×ho×As)=87.08×1000000/(0.87×343.5×1,539)=189N/mm\uE010");
  EXPECT_EQ(lines[48], "   ξ=x/ho=29.07/344=0.0846≤ξb");
  EXPECT_EQ(lines[49], "   M=α×fc×b×x×(ho-x/2)=1×21.45×1000×29.07×(343.5-29.07/2)/1000000=205.09kN.m");
}

TEST(AirDefenceSideWall, WaterPressurePrintedFromItsSinglePrecisionValue) {
  // Lw = 4537.4998 (pasted): qw = 10 x 4.5374998 held in single precision is 45.3749962, which
  // is 45.37500 to 7 significant digits and prints 45.38 (from 15 digits it would read 45.37).
  for (const bool hinged : {false, true}) {
    // Both supports are run because qw feeds Mw under both the /20 and the /15 coefficient: 45.375
    // x 25/20 = 56.72 and 45.375 x 25/15 = 75.62.
    WallRun r(hinged ? Texts{{"Option2", ""}, {"Text5", "4537.4998"}} : Texts{{"Text5", "4537.4998"}});
    const auto lines = r.lines();
    ASSERT_EQ(lines.size(), 76u);
    EXPECT_EQ(lines[15], "    水压力：qw=10×Lw=10×4.54=45.38kN/m") << hinged;
    EXPECT_EQ(lines[21], hinged ? "    水弯矩：  Mw=qw×L\uE010/15=45.38×5.00\uE010/15=75.62kN.m（简化计算）"
                                : "    水弯矩：  Mw=qw×L\uE010/20=45.38×5.00\uE010/20=56.72kN.m（简化计算）");
  }
}

TEST(AirDefenceSideWall, NoSurchargeAndCoefficientsPrintedAfterTheLiteralZero) {
  // K = 1: qt1 = 9, qt2 = 18, qt3 = 18 + 11 x 4.5 = 67.5.
  WallRun r(Texts{{"Text7", "0"}, {"Text9", "1"}});
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 76u);
  // With q1 = 0 the surcharge clause is left off slot 7, and the qd line in slot 12 is empty.
  EXPECT_EQ(lines[6], "      等效人防荷载qr=60kN/m\uE010");
  // K = 1 is printed as 01 wherever K appears, in the conditions and in the qt3 formula alike.
  EXPECT_EQ(lines[7], "      顶板与侧墙固接，侧墙弯矩调幅系数μ=0.8，静止土压力系数K=01");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[14], "            qt3=qt2+K×γ1×Lw=18.00+01×11×4.50=67.50kN/m");
  // The Md line is still written, with qd = 0.00.
  EXPECT_EQ(lines[19], "    堆载弯矩：Md=qd×L\uE010/12=0.00×5.00\uE010/12=0.00kN.m");
}

// With the hinged support, Lw = 5200 above L = 5000 posts a warning as the first message but still
// writes and keeps the sheet; the fixed support refuses the same level in ChecksAfterTheSheet.
TEST(AirDefenceSideWall, HingedWallWarnsOfAWaterLevelAboveTheRoof) {
  WallRun r(Texts{{"Option2", ""}, {"Text5", "5200"}});
  ASSERT_GE(r.sink.messages.size(), 1u);
  EXPECT_EQ(r.messages().front(), "请正确输入水位！/你搞错了，应该L≥Lw ！");
  EXPECT_EQ(r.lines().size(), 76u);  // the sheet is written and kept
  // The first 水位高Lw= in the sheet must be the one followed by 5200mm, so the typed level is what
  // is printed.
  EXPECT_EQ(r.form.text("Text11").find("水位高Lw=5200mm"), r.form.text("Text11").find("水位高Lw="));
}

// These checks fail after the inputs have values. Only mu above 1 keeps the sheet and the results.
// Every other case empties Text11 and Text16 to Text19, and the check reads the last message
// posted.
TEST(AirDefenceSideWall, ChecksAfterTheSheet) {
  const struct {
    Texts texts;
    const char* message;
    bool sheetKept;
  } cases[] = {
      {Texts{{"Text9", "1.5"}}, "请正确输入静止土压力系数！/别乱敲键盘！", false},
      {Texts{{"Text14", "41"}}, "请正确输入钢筋直径！/有这么大的钢筋吗？！", false},
      {Texts{{"Text13", "4"}}, "请正确输入土容重！/你见过这么轻的泥土吗？苯蛋！", false},
      // gamma1 is tested even with no water, when its field is hidden
      {Texts{{"Combo1", "低于底板"}, {"Text13", "4"}}, "请正确输入土容重！/你见过这么轻的泥土吗？苯蛋！", false},
      {Texts{{"Text12", "9"}}, "请正确输入土容重！/你见过这么轻的泥土吗？苯蛋！", false},
      {Texts{{"Text10", "1.2"}}, "弯矩调幅系数不能超过1！/别玩火！", true},
      {Texts{{"Combo1", "高于顶板"}}, "请正确输入水位！/你搞错了，应该Lw≥L ！", false},
      {Texts{{"Combo1", "高于顶板"}, {"Text5", "5600"}}, "请正确输入水位！/水位有可能高出地面吗？ ！", false},
      {Texts{{"Text5", "5200"}}, "请正确输入水位！/你搞错了，应该L≥Lw ！", false},
      // the order: K before the bar diameter
      {Texts{{"Text9", "2"}, {"Text14", "50"}}, "请正确输入静止土压力系数！/别乱敲键盘！", false},
  };
  for (const auto& c : cases) {
    WallRun r(c.texts);
    ASSERT_FALSE(r.sink.messages.empty()) << c.message;
    EXPECT_EQ(r.messages().back(), c.message);
    if (c.sheetKept) {
      EXPECT_EQ(r.lines().size(), 76u) << c.message;
      EXPECT_NE(r.form.text("Text16"), "") << c.message;
    } else {
      EXPECT_EQ(r.form.text("Text11"), "") << c.message;
      for (const char* name : {"Text16", "Text17", "Text18", "Text19"})
        EXPECT_EQ(r.form.text(name), "") << c.message << " " << name;
    }
  }
  // The hinged support with the water above the roof checks no water level.
  WallRun hinged(Texts{{"Option2", ""}, {"Combo1", "高于顶板"}});
  EXPECT_EQ(hinged.lines().size(), 76u);
}

// Each case first computes the defaults and then refuses, so the test also shows that a refusal
// clears a previously written sheet and its results and posts exactly one message.
TEST(AirDefenceSideWall, InputsWithoutAValueAreRefusedBeforeTheSheet) {
  const struct {
    Texts texts;
    const char* message;
  } cases[] = {
      {Texts{{"Text6", "15"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {Texts{{"Text6", "85"}}, "请正确输入混凝土强度等级！/你存心出错吗？！"},
      {Texts{{"Text6", "32"}}, "混凝土强度等级只能为C20、C25、C30……C80，请重新输入/输入有误"},
      {Texts{{"Text6", "30.5"}}, "混凝土强度等级只能为C20、C25、C30……C80，请重新输入/输入有误"},
      {Texts{{"Combo2", "HRB500"}}, "钢筋类别只能为HPB235、HRB335或HRB400，请重新选择/输入有误"},
      {Texts{{"Combo1", "地下"}}, "计算水位只能为高于顶板、高于底板或低于底板，请重新选择/输入有误"},
      {Texts{{"Text14", "0"}}, "实配钢筋的直径和间距必须大于0，请重新输入/输入有误"},
      {Texts{{"Text15", ""}}, "实配钢筋的直径和间距必须大于0，请重新输入/输入有误"},
      {Texts{{"Text4", "57"}}, "侧墙有效高度ho必须大于0，请加大墙厚或减小保护层厚度/输入有误"},
      {Texts{{"Text4", "0"}}, "侧墙有效高度ho必须大于0，请加大墙厚或减小保护层厚度/输入有误"},
      {Texts{{"Text9", "1e39"}}, "计算参数超出数值范围，请检查输入数据/输入有误"},
      {Texts{{"Text8", "1e308"}, {"Text2", "1e300"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {Texts{{"Text15", "1e-320"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      // Pasted negative values (no field takes a minus sign). mu = -0.8 printed a crack width
      // of -0.412 mm as satisfied; a negative cover -1.040 mm.
      {Texts{{"Text10", "-0.8"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text4", "-50"}, {"Text3", "-200"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text3", "-1"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text9", "-0.5"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text1", "-500"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text2", "-5000"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text7", "-10"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text8", "-60"}}, "输入数据不能为负数，请重新输入/输入有误"},
      {Texts{{"Text5", "-100"}}, "输入数据不能为负数，请重新输入/输入有误"},
  };
  for (const auto& c : cases) {
    // The verdicts start filled from the default compute so that clearing them is observable.
    WallRun first;  // a computed sheet and verdicts before the refused compute
    first.sink.messages.clear();
    first.apply(c.texts);
    first.form.click("Command1");
    EXPECT_EQ(first.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(first.form.text("Text11"), "") << c.message;
    for (const char* name : {"Text16", "Text17", "Text18", "Text19"})
      EXPECT_EQ(first.form.text(name), "") << c.message << " " << name;
  }
  // No moment at all (K = 0, no surcharge, no blast load): no steel stress, psi = 0.2, no crack.
  WallRun zero(Texts{{"Combo1", "低于底板"}, {"Text9", "0"}, {"Text7", "0"}, {"Text8", "0"}});
  EXPECT_EQ(zero.form.text("Text17"), "0.000");
  EXPECT_EQ(zero.lines()[40], "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×2.01/0.01/0=0.2000");
}

// Lw = L = 5000 passes every level and support pair. Each step presses Command1 and then switches
// one selection. The fixed support maps 高于底板, 高于顶板 and 低于底板 to OLE1, OLE2 and OLE3; the hinged
// support maps them to OLE4, OLE5 and OLE6.
TEST(AirDefenceSideWall, WaterLevelAndSupportSwitchThePictureAndClearTheVerdicts) {
  WallRun r(Texts{{"Text5", "5000"}});  // a level that every water case and support accepts
  ASSERT_EQ(r.form.text("Text18"), "满足要求");
  const struct {
    Texts texts;
    const char* shown;
    bool waterFields;
  } steps[] = {
      {Texts{{"Combo1", "高于顶板"}}, "OLE2", true},  {Texts{{"Combo1", "低于底板"}}, "OLE3", false},
      {Texts{{"Option2", ""}}, "OLE6", false},         {Texts{{"Combo1", "高于底板"}}, "OLE4", true},
      {Texts{{"Combo1", "高于顶板"}}, "OLE5", true},  {Texts{{"Option1", ""}}, "OLE2", true},
      {Texts{{"Combo1", "高于底板"}}, "OLE1", true},
  };
  for (const auto& step : steps) {
    r.form.click("Command1");
    r.apply(step.texts);
    for (const char* name : {"OLE1", "OLE2", "OLE3", "OLE4", "OLE5", "OLE6"})
      EXPECT_EQ(r.form[name].visible, std::string(name) == step.shown) << step.shown << " " << name;
    // The five water-level controls are shown for both water-above levels and hidden for 低于底板.
    for (const char* name : {"Label7", "Text13", "Label8", "Text5", "Label9"})
      EXPECT_EQ(r.form[name].visible, step.waterFields) << step.shown << " " << name;
    // A switch empties the sheet and both verdicts but leaves the rho and crack-width values in
    // Text16 and Text17.
    for (const char* name : {"Text11", "Text18", "Text19"}) EXPECT_EQ(r.form.text(name), "") << name;
    EXPECT_NE(r.form.text("Text16"), "");
    EXPECT_NE(r.form.text("Text17"), "");
  }
  // A typed level that is none of the items leaves pictures and fields alone.
  r.form.choose("Combo1", "低");
  EXPECT_TRUE(r.form["OLE1"].visible);
  EXPECT_TRUE(r.form["Text5"].visible);
}

}  // namespace
}  // namespace qinglan::airdefence
