// Quantity take-offs of a hand-dug pile (Form26) and a stepped footing (Form27): result
// fields and sheets against hand-worked lines, the 0.9 rule of wide footings, large
// results, and spacings of zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::quantities {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct TakeOff {
  RecordingSink sink;
  Form form;
  TakeOff(const char* window, const Texts& texts) : form(FindForm(window), &sink) {
    for (const auto& [name, text] : texts) form.setText(name, text);
    form.click("Command1");
  }
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("RichTextBox1")); }
};

// The defaults of a take-off: no message, the result fields as given, and the whole
// 76-line sheet (the golden lines, then empty slots).
void expectDefaults(const char* window, const std::vector<std::pair<std::string, std::string>>& results,
                    const std::vector<std::string>& golden) {
  TakeOff r(window, {});
  testing::ExpectTexts(r.form, results);
  EXPECT_TRUE(r.sink.messages.empty());
  testing::ExpectSheet(r.lines(), 76, golden);
}

// ---------------------------------------------------------------------------------
// Hand-dug pile quantities, Form26.

TEST(PileQuantities, DefaultsWholeSheet) {
  // Cap bars: k1 = 1.4/0.2 + 1 = 8, k2 = Int(0.9/0.2 + 1) = 5;
  // L1 = 4·2.22·8 + 4·1.33·5 = 97.64 m; 0.888 kg/m -> G1 = 86.69 -> 87.
  // L2 = 20·18.56 = 371.2 m; 1.578 kg/m -> G2 = 585.88 -> 586.
  // L3 = π·0.9·20 = 56.549, L4 = π·0.9·80 = 226.195; 0.617 kg/m -> G3 = 174.32 -> 174.
  // k4 = π/0.25 = 12.57 -> 13; G4 = 0.79·18·13 = 184.86; G = 1031.86 kg.
  // V1 = 1.0·1.96, V2 = 18·π/4 = 14.137, V3 = 0.4·π·0.5625 + π·4.75/12 = 1.950; V = 18.047;
  // V4 = 18·π·0.1 = 5.655; cost = 23.702·220 + 1.03186·4500 + 5.655·250 + 18.047·300 = 16685.66
  expectDefaults("Form26", {{"Text9", "18.047"}, {"Text23", "5.655"}, {"Text18", "1031.86"}, {"Text24", "16686"}},
                 {
                     "一、混凝土用量计算：",
                     "   1、承台：V1=(D+c)\uE010*(H1+0.1)=(1+0.2*2)\uE010*(0.90+0.1) = 1.960",
                     "   2、桩身：V2=H*3.14*D\uE010/4=18*3.14*1\uE010/4= 14.137",
                     "   3、扩大头：V3=h2*3.14*(D\uE010+D*Do+Do\uE010)/12+(h1+h3)*3.14*Do\uE010/4",
                     "      =1*3.14*(1\uE010+1*1.5+1.5\uE010)/12+(0.2+0.2)*3.14*1.5\uE010/4= 1.950",
                     "   桩身用量V=V1+V2+V3=1.960+14.137+1.950=18.047",
                     "   护壁用量：V4=H*3.14*D*0.1=18*3.14*1*0.1= 5.655",
                     "二、挖土方用量计算：18.047+5.655=23.702",
                     "三、钢筋用量计算：",
                     "   1、承台：",
                     "      钢筋长度L1=4*(D+2c-0.1+5d+H1-0.1+5d)*[(D+2c)/S+1]",
                     "                 +4(D+2c-0.1+2.5d)*(H1/S+1)",
                     "      =4*(1+2*0.2-0.1+5*0.012+.9-0.1+5*0.012)*[1+2*0.2/0.2+1]",
                     "       +4*(1+2*0.2-0.1+2.5*0.012)*(.9/0.2+1)",
                     "      =97.64",
                     "      钢筋重量G1=97.64*0.888=87kg",
                     "   2、桩身纵筋：",
                     "      钢筋长度L2=20*(18+35*0.016)=371.2",
                     "      钢筋重量G2=371.2*1.578=586kg",
                     "   3、桩身箍筋：",
                     "      加密区钢筋长度L3=3.14*(1-0.1)*(2/0.1)=56.549",
                     "      非加密区钢筋长度L4=3.14*(1-0.1)*(18-2)/0.2=226.195",
                     "      钢筋重量G3=(56.549+226.195)*0.617=174kg",
                     "   4、护壁钢筋：按Φ8@250计算，G4=2*18*(3.14* 1/0.25)*0.395=184.86kg",
                     "   5、钢筋总重量：G=G1+G2+G3+G4= 87+586+174+184.86=1031.86kg",
                     "四、费用计算：",
                     "   总费用=300*18.047+250*5.655+4500*1.032+220*23.702=16686元。",
                 });
}

TEST(PileQuantities, CapHeightAsPrintedAndCounts) {
  // H1 = 950 mm is carried as 0.95 (two decimals); 975 as 0.98. k2 = Int(0.95/0.2 + 1) = 5.
  TakeOff r("Form26", {{"Text2", "975"}});
  const auto l = r.lines();
  EXPECT_EQ(l[1], "   1、承台：V1=(D+c)\uE010*(H1+0.1)=(1+0.2*2)\uE010*(0.98+0.1) = 2.117");  // 1.08·1.96 = 2.1168
  EXPECT_EQ(l[13], "       +4*(1+2*0.2-0.1+2.5*0.012)*(.98/0.2+1)");
  // c = 250: k1 = 1.5/0.2 + 1 = 8.5 -> 8 (the even neighbour)
  TakeOff half("Form26", {{"Text3", "250"}});
  // L1 = 4·(1.5-0.1+0.06+0.9-0.1+0.06)·8 + 4·(1.5-0.1+0.03)·5 = 74.24 + 28.6 = 102.84
  EXPECT_EQ(half.lines()[14], "      =102.84");
}

TEST(PileQuantities, LongStirrupsAndLargeResultsPrintInFull) {
  // L = 0, s2 = 10 mm: L4 = π·0.9·18/0.01 = 5089.380 m, printed with its grouping comma
  // and carried in full; G3 = 0.617·5089.38 = 3137.8 -> 3138.
  TakeOff r("Form26", {{"Text15", "0"}, {"Text14", "10"}});
  const auto l = r.lines();
  EXPECT_EQ(l[21], "      非加密区钢筋长度L4=3.14*(1-0.1)*(18-0)/0.01=5,089.380");
  EXPECT_EQ(l[22], "      钢筋重量G3=(0.000+5,089.380)*0.617=3138kg");
  // A long pile: every weight and the cost beyond 16 bits.
  TakeOff big("Form26", {{"Text1", "2000000"}});
  EXPECT_EQ(big.form.text("Text24").find_first_not_of("0123456789"), std::string::npos);
  EXPECT_GT(std::stod(big.form.text("Text24")), 32767.0);
  EXPECT_TRUE(big.sink.messages.empty());
}

// ---------------------------------------------------------------------------------
// Footing quantities, Form27.

TEST(FootingQuantities, DefaultsWholeSheet) {
  // V1 = 0.2205 + 1.156 + 2.366 + 3.468 = 7.2105 -> 7.21; a = b = 3.4; V2 = 3.6²·0.1 = 1.296 -> 1.30;
  // Lx = Ly = 0.9·3.4·3.4/0.2 = 52.02; G = 52.02·(1.5783 + 1.2084) = 144.97;
  // cost = 0.14497·450 + 0.14497·4500 + 1.30·250 + 7.21·300 = 3205.60
  expectDefaults("Form27", {{"Text25", "7.21"}, {"Text23", "1.30"}, {"Text18", "144.97"}, {"Text24", "3206"}},
                 {
                     "一、混凝土用量计算：",
                     "   V1=2a0*2b0*h4+2(a0+a3)*2(b0+b3)*h3+2(a0+a3+a2)*2(b0+b3",
                     "      +b2)*h2+2(a0+a3+a2+a1)*2(b0+b3+b2+b1)*h1",
                     "     =2*0.35*2*0.35*0.45+2*(0.35+0.5)*2*(0.35+0.5)*0.4",
                     "      +2*(0.35+0.5+0.45)*2*(0.35+0.5+0.45)*0.35",
                     "      +2*(0.35+0.5+0.45+0.4)*2*(0.35+0.5+0.45+0.4)*0.3",
                     "     =7.21m\uE011",
                     "二、垫层混凝土用量计算：",
                     "   a=2*(a0+a1+a2+a3)=3.4m,b=2*(b0+b1+b2+b3)=3.4m",
                     "   V2=(a+0.2)*(b+0.2)*0.1=(3.4+0.2)*(3.4+0.2)*0.1=1.30m\uE011",
                     "三、钢筋用量计算：",
                     "   横向钢筋长度Lx=0.9*3.4*3.4/0.2=52.02m",
                     "   纵向钢筋长度Ly=0.9*3.4*3.4/0.2=52.02m",
                     "   钢筋重量G=52.02*1.578+52.02*1.208=144.97kg",
                     "",
                     "四、费用计算：",
                     "   总费用=300*7.21+250*1.30+4500*0.145+450*0.145=3206元。",
                 });
}

TEST(FootingQuantities, WidthsOfTwoAndAHalfMetresKeepTheFullBar) {
  const struct {
    Texts texts;
    const char* lx;
    const char* ly;
  } cases[] = {
      // a = 2·(0.5 + 0.25·3) = 2.5 exactly: full width; b = 3.4 still cut
      {{{"Text1", "500"}, {"Text3", "250"}, {"Text5", "250"}, {"Text7", "250"}},
       "   横向钢筋长度Lx=2.5*3.4/0.2=42.50m", "   纵向钢筋长度Ly=0.9*2.5*3.4/0.2=38.25m"},
      // a = 2.6: 0.9·2.6·3.4/0.2 = 39.78
      {{{"Text1", "550"}, {"Text3", "250"}, {"Text5", "250"}, {"Text7", "250"}},
       "   横向钢筋长度Lx=0.9*2.6*3.4/0.2=39.78m", "   纵向钢筋长度Ly=0.9*2.6*3.4/0.2=39.78m"},
      // b = 2.5 as well: both full
      {{{"Text1", "500"}, {"Text3", "250"}, {"Text5", "250"}, {"Text7", "250"},
        {"Text2", "500"}, {"Text4", "250"}, {"Text6", "250"}, {"Text8", "250"}},
       "   横向钢筋长度Lx=2.5*2.5/0.2=31.25m", "   纵向钢筋长度Ly=2.5*2.5/0.2=31.25m"},
  };
  for (const auto& c : cases) {
    TakeOff r("Form27", c.texts);
    const auto l = r.lines();
    EXPECT_EQ(l[11], c.lx);
    EXPECT_EQ(l[12], c.ly);
  }
}

TEST(FootingQuantities, FootingHeightAboveChangesNothingAndLargeCostsPrint) {
  TakeOff a("Form27", {});
  TakeOff b("Form27", {{"Text9", "5000"}});
  EXPECT_EQ(a.form.text("RichTextBox1"), b.form.text("RichTextBox1"));
  EXPECT_EQ(a.form.text("Text24"), b.form.text("Text24"));
  // A concrete price of 100000 per m3: cost = 721000 + 325 + 652.37 + 65.24 = 722042.6
  TakeOff big("Form27", {{"Text19", "100000"}});
  EXPECT_EQ(big.form.text("Text24"), "722043");
  EXPECT_EQ(big.lines()[16], "   总费用=100000*7.21+250*1.30+4500*0.145+450*0.145=722043元。");
}

// ---------------------------------------------------------------------------------
// Spacings of zero and overflowing inputs: a message in the window's style, the sheet
// and the results emptied, never a crash or a "nan".

TEST(QuantityRefusals, TableOfCases) {
  const struct {
    const char* window;
    Texts texts;
    const char* message;
  } cases[] = {
      {"Form26", {{"Text17", "0"}}, "承台钢筋间距不能为0，请重新输入/输入有误"},
      {"Form26", {{"Text17", ""}}, "承台钢筋间距不能为0，请重新输入/输入有误"},
      {"Form26", {{"Text13", "0"}}, "箍筋间距不能为0，请重新输入/输入有误"},
      {"Form26", {{"Text14", "."}}, "箍筋间距不能为0，请重新输入/输入有误"},
      {"Form26", {{"Text1", "1e308"}, {"Text7", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {"Form26", {{"Text17", "1e-320"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {"Form27", {{"Text15", "0"}}, "纵向钢筋间距不能为0，请重新输入/输入有误"},
      {"Form27", {{"Text17", "0"}}, "横向钢筋间距不能为0，请重新输入/输入有误"},
      {"Form27", {{"Text1", "1e308"}, {"Text2", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
      {"Form27", {{"Text19", "1e308"}, {"Text13", "1e308"}}, "计算结果超出数值范围，请检查输入数据/输入有误"},
  };
  for (const auto& c : cases) {
    TakeOff r(c.window, {});  // a good compute first
    for (const auto& [name, text] : c.texts) r.form.setText(name, text);
    r.form.click("Command1");
    EXPECT_EQ(testing::MessageTexts(r.sink), std::vector<std::string>{c.message}) << c.window << " " << c.texts[0].first;
    EXPECT_EQ(r.form.text("RichTextBox1"), "");
    for (const char* f : {"Text23", "Text18", "Text24"}) EXPECT_EQ(r.form.text(f), "") << c.window << " " << f;
    EXPECT_EQ(r.form.text(std::string(c.window) == "Form26" ? "Text9" : "Text25"), "");
  }
}

}  // namespace
}  // namespace qinglan::quantities
