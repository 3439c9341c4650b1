#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calculators/steel/steel_deck.h"
#include "core/catalogue.h"
#include "support/window_run.h"

namespace qinglan::steel {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The window after the given texts (list items chosen), then the check pressed.
struct DeckRun {
  RecordingSink sink;
  Form form;
  explicit DeckRun(std::initializer_list<std::pair<std::string, std::string>> texts = {}, bool check = true)
      : form(FindForm("Form23"), &sink) {
    for (const auto& [name, text] : texts) set(name, text);
    if (check) form.click("Command1");
  }
  void set(const std::string& name, const std::string& text) {
    if (form.def().control(name).kind == ControlKind::Combo) form.choose(name, text);
    else form.setText(name, text);
  }
  std::vector<std::string> lines() const { return testing::SheetLines(form.text("RichTextBox1")); }
  std::vector<std::string> messageTexts() const { return testing::MessageTexts(sink); }
  // The picture on top of the catalogue stack (ties: the last declared).
  std::string topPicture() const {
    std::string top;
    int z = -1;
    for (int i = 0; i < form.size(); ++i) {
      const std::string& name = form.def().controls[static_cast<size_t>(i)].name;
      if (name.rfind("Picture", 0) == 0 && form.at(i).z >= z) {
        z = form.at(i).z;
        top = name;
      }
    }
    return top;
  }
};

const std::string kSq = "\uE010";  // superscript 2

// Lines 1-30 of the default sheet, hinged at both ends, worked by hand.
const std::vector<std::string> kHingedGolden = {
    "本工程依据规范《压型金属板设计施工规程》YBJ216-88及《高层民用建筑钢结构技术规程》JGJ 99-98进行计算。",
    "条件：荷载标准值：恒载g=4.00kN/m\uE010、活荷载q1=2.00kN/m\uE010、施工荷载q2=1.50kN/m\uE010",
    "      材料标准值：钢板厚度d=1.1mm、展开宽度B=1050mm、设计强度f=205N/mm\uE010",
    "                      Is=121.93cm4/m；Ws=31.53cm\uE011/m；波高h1=75mm，波距S=200mm，波数n=2个。",
    "                  混凝土强度等级为C30、板跨度L=2700mm，组合楼板总厚度h=130mm，",
    "                      其中混凝土部分板厚度hc=55mm。按两端饺接计算。",
    "计算：1、施工阶段验算：",
    "         荷载计算：q=1.2×g+1.4×q2=1.2×4.00+1.4×1.50=6.90kN/m\uE010",
    "         弯矩计算：M=q×L\uE010/8=6.90×2.70\uE010/8=6.29kN.mm",
    "         强度计算：f=M/Ws=6.29×1000/31.53=199N/mm\uE010≤ [f]=205N/mm\uE010",
    "         施工阶段验算满足要求！",
    "         挠度验算：qk=g+q2=4.00+1.50=5.50kN/m\uE010",
    "         w=5×qk×L⁴/(384×Es×Is)=5×5.50×2700⁴/(384×206000×1219300)",
    "                    =0.01515m=15.15mm=L/178",
    "      2、使用阶段验算：(按《高钢规》7.3.3条：)",
    "         其中一个波距内钢板截面面积Ap=d×B/n=1.1×1050/2=578mm\uE010。",
    "    (1)、抗弯验算：(按单向板验算)",
    "         荷载计算：q=1.2×g+1.4×q1=1.2×4.00+1.4×2.00=7.60kN/m\uE010",
    "         弯矩计算：M=q×L\uE010/8=7.60×2.70\uE010/8=6.93kN.mm",
    "         塑性中和轴位置：  Ap×f=578×205=118,490≤fc×hc×S=14.3×55×200=157,300",
    "         表明塑性中和轴在压形钢板顶面以上：",
    "                  x=f×Ap/(fc×b)=205×578/(14.3×200)=41.43mm",
    "         按《高钢规》式(7.3.4-1)计算：",
    "                 Mu=0.8fc x s (ho-x/2)=0.8×14.3×41.43×200×(105-41.43/2)=7.99kN.m",
    "                 M=6.93kN.m≤Mu=7.99kN.m，满足抗弯要求！",
    "    (2)、抗剪验算：",
    "         支座处剪力V=q×L/2=7.60×2.70/2=10.26kN。",
    "         按《高钢规》式(7.3.6)计算：",
    "                  Vin=0.7ft S ho=0.7×1.43×200×105=21021N=21.02kN",
    "                  V=10.26kN≤Min=21.02kN，满足抗剪要求！",
};

TEST(SteelDeck, DefaultSheetHingedAtBothEnds) {
  DeckRun r;
  EXPECT_TRUE(r.sink.messages.empty());
  testing::ExpectSheet(r.lines(), 81, kHingedGolden);  // 30 lines and 51 empty ones
}

TEST(SteelDeck, DefaultSheetHingedAndFixed) {
  DeckRun r({{"Combo3", "一端饺接,一端刚接"}});
  EXPECT_TRUE(r.sink.messages.empty());
  std::vector<std::string> golden = kHingedGolden;
  golden[5] = "                      其中混凝土部分板厚度hc=55mm。按一端饺接,一端刚接计算";
  golden[8] = "         支座弯矩：M1=q×L\uE010/8=6.90×2.70\uE010/8=6.29kN.mm";
  golden.insert(golden.begin() + 9, "         跨中弯矩：M=9×q×L\uE010/128=9×6.90×2.70\uE010/128=3.54kN.mm");
  golden[10] = "         强度计算：f=M/Ws=3.54×1000/31.53=112N/mm\uE010≤ [f]=205N/mm\uE010";
  golden.insert(golden.begin() + 11, "                   f1=M1/Ws=6.29×1000/31.53=199N/mm\uE010≤ [f]=205N/mm\uE010");
  golden[14] = "         w=0.00542×qk×L⁴/(Es×Is)=0.00542×5.50×2700⁴/(206000×1219300)";
  golden[15] = "                    =0.00631m=6.31mm=L/428";
  golden[20] = "         跨中弯矩：M=9×q×L\uE010/128=9×7.60×2.70\uE010/128=3.90kN.mm";
  golden.insert(golden.begin() + 21, "         支座弯矩：M1=q×L\uE010/8=7.60×2.70\uE010/8=6.93kN.mm");
  golden[27] = "                 M=3.90kN.m≤Mu=7.99kN.m，满足抗弯要求！";
  // The design shear is the reaction at the fixed end, 5 q L / 8 (not q L / 2 = 10.26).
  golden[29] = "         支座处剪力V=5×q×L/8=5×7.60×2.70/8=12.83kN。";
  golden[32] = "                  V=12.83kN≤Min=21.02kN，满足抗剪要求！";
  testing::ExpectSheet(r.lines(), 84, golden);  // three slots hold two lines each
}

TEST(SteelDeck, ConstructionStageFails) {
  DeckRun r({{"Text6", "3000"}});  // the service moment 8.55 exceeds Mu = 7.99 as well
  EXPECT_EQ(r.messageTexts(), (std::vector<std::string>{"应增加支撑！/施工阶段验算不满足！",
                                                        "应加大钢板厚度或加钢筋！/使用阶段抗弯验算不满足！"}));
  const auto lines = r.lines();
  EXPECT_EQ(lines[8], "         弯矩计算：M=q×L\uE010/8=6.90×3.00\uE010/8=7.76kN.mm");
  EXPECT_EQ(lines[9], "         强度计算：f=M/Ws=7.76×1000/31.53=246N/mm\uE010＞ [f]=205N/mm\uE010");
  EXPECT_EQ(lines[10], "         施工阶段验算不满足要求！应增加支撑！");
  // Hinged and fixed: the support stress fails while the span stress holds; each line
  // states its own comparison.
  DeckRun f({{"Text6", "3000"}, {"Combo3", "一端饺接,一端刚接"}});
  EXPECT_EQ(f.messageTexts(), std::vector<std::string>{"应增加支撑！/施工阶段验算不满足！"});
  const auto fl = f.lines();
  EXPECT_EQ(fl[8], "         支座弯矩：M1=q×L\uE010/8=6.90×3.00\uE010/8=7.76kN.mm");
  EXPECT_EQ(fl[9], "         跨中弯矩：M=9×q×L\uE010/128=9×6.90×3.00\uE010/128=4.37kN.mm");
  EXPECT_EQ(fl[10], "         强度计算：f=M/Ws=4.37×1000/31.53=138N/mm\uE010≤ [f]=205N/mm\uE010");
  EXPECT_EQ(fl[11], "         强度计算：f1=M1/Ws=7.76×1000/31.53=246N/mm\uE010＞ [f]=205N/mm\uE010");
  EXPECT_EQ(fl[12], "         施工阶段验算不满足要求！应增加支撑！");
}

TEST(SteelDeck, BendingFails) {
  DeckRun r({{"Text6", "3300"}});
  EXPECT_EQ(r.messageTexts(), (std::vector<std::string>{"应增加支撑！/施工阶段验算不满足！",
                                                        "应加大钢板厚度或加钢筋！/使用阶段抗弯验算不满足！"}));
  const auto lines = r.lines();
  EXPECT_EQ(lines[24], "                 M=10.35kN.m＞Mu=7.99kN.m，不满足抗弯要求！");
  EXPECT_EQ(lines[26], "         支座处剪力V=q×L/2=7.60×3.30/2=12.54kN。");
  EXPECT_EQ(lines[29], "                  V=12.54kN≤Min=21.02kN，满足抗剪要求！");
}

TEST(SteelDeck, NeutralAxisInTheDeckGivesNoBendingVerdict) {
  DeckRun r({{"Text10", "120"}});
  EXPECT_TRUE(r.sink.messages.empty());
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 81u);
  EXPECT_EQ(lines[5], "                      其中混凝土部分板厚度hc=10mm。按两端饺接计算。");
  EXPECT_EQ(lines[19], "         塑性中和轴位置：  Ap×f=578×205=118,490＞fc×hc×S=14.3×10×200=28,600");
  EXPECT_EQ(lines[20], "         按《高钢规》式(7.3.4-2)计算：由于比较复杂，本程序不提供计算过程！");
  EXPECT_EQ(lines[21], std::string(10, ' '));
  EXPECT_EQ(lines[22], std::string(9, ' '));
  EXPECT_EQ(lines[23], std::string(8, ' '));
  EXPECT_EQ(lines[24], std::string(12, ' '));
  EXPECT_EQ(lines[25], "    (2)、抗剪验算：");
}

TEST(SteelDeck, ShearFails) {
  DeckRun r({{"Text11", "50"}, {"Text10", "20"}});
  EXPECT_EQ(r.messageTexts(), std::vector<std::string>{"应加大楼板厚度或加钢筋！/使用阶段抗剪验算不满足！"});
  const auto lines = r.lines();
  EXPECT_EQ(lines[19], "         塑性中和轴位置：  Ap×f=578×205=118,490＞fc×hc×S=14.3×30×200=85,800");
  EXPECT_EQ(lines[28], "                  Vin=0.7ft S ho=0.7×1.43×200×25=5005N=5.01kN");
  EXPECT_EQ(lines[29], "                  V=10.26kN＞Min=5.01kN，不满足抗剪要求！");
}

TEST(SteelDeck, ShearCapacityAbove16BitsIsPrintedWhole) {
  DeckRun r({{"Text12", "600"}, {"Text11", "400"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[28], "                  Vin=0.7ft S ho=0.7×1.43×600×375=225225N=225.23kN");
  EXPECT_EQ(lines[29], "                  V=10.26kN≤Min=225.23kN，满足抗剪要求！");
}

TEST(SteelDeck, NoLoadGivesZeroDeflection) {
  DeckRun r({{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}});
  const auto lines = r.lines();
  EXPECT_EQ(lines[11], "         挠度验算：qk=g+q2=0.00+0.00=0.00kN/m\uE010");
  EXPECT_EQ(lines[13], "                    =0.00000m=0.00mm=L/∞");
  EXPECT_EQ(lines[29], "                  V=0.00kN≤Min=21.02kN，满足抗剪要求！");
}

TEST(SteelDeck, CatalogueLookUps) {
  DeckRun r({}, false);
  // defaults of the display fields
  testing::ExpectTexts(r.form, {{"Text18", "75"}, {"Text19", "230"}, {"Text17", "1100"}, {"Text15", "728.45"},
                                {"Text16", "73.71"}});
  EXPECT_EQ(r.topPicture(), "Picture3");
  // a profile alone leaves Is and Ws as they were
  r.set("Combo1", "YX 51-250-750");
  testing::ExpectTexts(r.form, {{"Text17", "1000"}, {"Text18", "51"}, {"Text19", "250"}, {"Text20", "3"},
                                {"Text15", "728.45"}, {"Text16", "73.71"}});
  EXPECT_EQ(r.topPicture(), "Picture16");
  r.set("Combo2", "0.8");
  testing::ExpectTexts(r.form, {{"Text15", "44.23"}, {"Text16", "14.59"}});
  r.set("Combo2", "0.6");
  testing::ExpectTexts(r.form, {{"Text15", "无此板厚"}, {"Text16", "无此板厚"}});
  r.set("Combo1", "YX 28-150-900(III)");
  r.set("Combo2", "1.0");
  testing::ExpectTexts(r.form, {{"Text15", "无此类型"}, {"Text16", "无此类型"}});
  r.set("Combo1", "YX 75-210-840");
  r.set("Combo2", "1.2");
  EXPECT_EQ(r.form.text("Text15"), "欠此类型");
  EXPECT_EQ(r.topPicture(), "Picture5");
  r.set("Combo1", "YX 35-187.5-750");
  EXPECT_EQ(r.form.text("Text19"), "187");
  r.set("Combo2", "1.0");
  EXPECT_EQ(r.form.text("Text16"), "8.53");
  // a thickness text that is no item changes nothing
  r.form.setText("Combo2", "1.5");
  r.form.choose("Combo2", "1.5");
  EXPECT_EQ(r.form.text("Text15"), "22.46");
  // a profile text that is no catalogue name
  r.form.setText("Combo1", "YX 99");
  r.set("Combo2", "0.8");
  testing::ExpectTexts(r.form, {{"Text15", "欠此类型"}, {"Text16", "欠此类型"}, {"Text18", "75"}});
}

TEST(SteelDeck, EveryProfileAndThicknessOfTheCatalogue) {
  // profile, B, rib, pitch, ribs, picture, Is/Ws at 0.6, 0.8, 1.0, 1.2 as written
  struct Row {
    const char *name, *B, *rib, *pitch, *ribs, *picture, *t06, *t08, *t10, *t12;
  };
  const char* no = "无此板厚/无此板厚";
  const Row rows[] = {
      {"YX 173-300-300", "610", "173", "300", "1", "Picture27", no, "560.52/57.9", "728.45/73.71", "903.6/89.81"},
      {"YX 130-300-600", "1000", "130", "300", "2", "Picture1", no, "275.99/41.5", "358.09/52.71", "441.34/63.95"},
      {"YX 130-275-550", "914", "130", "275", "2", "Picture2", no, "273.14/39.77", "349.44/50.22", "421.12/60.3"},
      {"YX 75-230-690(I)", "1100", "75", "230", "3", "Picture3", no, "121.93/31.53", "154.42/39.47", "186.15/47.32"},
      {"YX 75-230-690(II)", "1100", "75", "230", "3", "Picture4", no, "89.31/20.1", "118.75/27.44", "151.48/36.01"},
      {"YX 75-210-840", "1250", "75", "210", "4", "Picture5", "欠此类型/欠此类型", "欠此类型/欠此类型",
       "欠此类型/欠此类型", "欠此类型/欠此类型"},
      {"YX 75-200-600", "1000", "75", "200", "3", "Picture6", no, "89.9/21.95", "119.3/29.99", "151.84/39.39"},
      {"YX 70-200-600", "1000", "70", "200", "3", "Picture7", no, "76.57/20.31", "100.64/27.37", "128.19/35.96"},
      {"YX 28-200-600(I)", "1000", "28", "200", "3", "Picture8", "12.93/7.70", "17.24/10.21", "21.55/12.69", no},
      {"YX 28-200-600(II)", "1000", "28", "200", "3", "Picture9", "10.45/6.99", "14.63/9.42", "19.3/11.93", no},
      {"YX 28-150-900(I)", "1200", "28", "150", "6", "Picture10", "9.58/4.82", "12.77/6.39", "15.97/7.95", no},
      {"YX 28-150-900(II)", "1200", "28", "150", "6", "Picture11", "6.74/4.20", "9.86/5.76", "13.64/7.39", no},
      {"YX 28-150-900(III)", "1200", "28", "150", "6", "Picture12", "无此类型/无此类型", "无此类型/无此类型",
       "无此类型/无此类型", "无此类型/无此类型"},
      {"YX 28-150-900(IV)", "1200", "28", "150", "6", "Picture13", "无此类型/无此类型", "无此类型/无此类型",
       "无此类型/无此类型", "无此类型/无此类型"},
      {"YX 28-150-750(I)", "1000", "28", "150", "5", "Picture14", "9.71/4.90", "12.95/6.5", "16.19/8.09", no},
      {"YX 28-150-750(II)", "1000", "28", "150", "5", "Picture15", "6.72/4.26", "9.84/5.83", "13.65/7.5", no},
      {"YX 51-250-750", "1000", "51", "250", "3", "Picture16", no, "44.23/14.59", "56.21/18.28", "67.88/21.91"},
      {"YX 38-175-700", "960", "38", "175", "4", "Picture17", "16.99/8.37", "24.44/12.56", "32.94/16.11", no},
      {"YX 35-125-750", "1000", "35", "125", "6", "Picture18", "13.85/7.48", "18.83/10", "23.54/12.44", no},
      {"YX 35-187.5-750", "1000", "35", "187", "4", "Picture19", "13.47/5.16", "17.97/6.85", "22.46/8.53", no},
      {"YX 35-115-690", "914", "35", "115", "6", "Picture20", "13.55/7.29", "18.13/9.69", "22.67/12.05", no},
      {"YX 35-115-677", "914", "35", "115", "6", "Picture21", "13.39/7.44", "17.85/9.86", "22.31/12.26", no},
      {"YX 28-300-900(I)", "1200", "28", "300", "3", "Picture22", "9.58/4.82", "12.77/6.39", "15.97/7.95", no},
      {"YX 28-300-900(II)", "1200", "28", "300", "3", "Picture23", "6.15/4.07", "8.76/5.52", "11.6/7", no},
      {"YX 28-100-800(I)", "1200", "28", "100", "8", "Picture24", "11.58/6.62", "15.44/8.78", "19.3/10.92", no},
      {"YX 28-100-800(II)", "1200", "28", "100", "8", "Picture25", "9.69/6.11", "14.63/8.45", "18.79/10.6", no},
      {"YX 21-180-900", "1100", "21", "180", "5", "Picture26", "4.81/3.19", "6.41/4.22", "8.01/5.25", no},
  };
  const ControlDef& list = FindForm("Form23").control("Combo1");
  ASSERT_EQ(list.items.size(), std::size(rows));
  DeckRun r({}, false);
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(list.items[i], row.name);  // list order = catalogue order
    r.set("Combo1", row.name);
    EXPECT_EQ(r.form.text("Text17"), row.B) << row.name;
    EXPECT_EQ(r.form.text("Text18"), row.rib) << row.name;
    EXPECT_EQ(r.form.text("Text19"), row.pitch) << row.name;
    EXPECT_EQ(r.form.text("Text20"), row.ribs) << row.name;
    EXPECT_EQ(r.topPicture(), row.picture) << row.name;
    const char* byThickness[] = {row.t06, row.t08, row.t10, row.t12};
    const char* thickness[] = {"0.6", "0.8", "1.0", "1.2"};
    for (int k = 0; k < 4; ++k) {
      r.set("Combo2", thickness[k]);
      EXPECT_EQ(r.form.text("Text15") + "/" + r.form.text("Text16"), byThickness[k]) << row.name << " " << thickness[k];
    }
  }
}

TEST(SteelDeck, CopyingTheCatalogueData) {
  DeckRun r({{"Combo1", "YX 28-100-800(II)"}, {"Combo2", "0.8"}}, false);
  r.form.click("Command2");
  testing::ExpectTexts(r.form, {
                                   {"Text8", "1200"}, {"Text14", "14.63"}, {"Text4", "8.45"}, {"Text7", "0.8"},
                                   {"Text10", "28"},  {"Text12", "100"},   {"Text13", "8"},
                               });
  // Ws "7.70" copies as its number, the thickness with one decimal.
  r.set("Combo1", "YX 28-200-600(I)");
  r.set("Combo2", "0.6");
  r.form.click("Command2");
  EXPECT_EQ(r.form.text("Text4"), "7.7");
  EXPECT_EQ(r.form.text("Text7"), "0.6");
  r.form.click("Command1");
  // A thin shallow deck: sigma = 6.29e3/7.7 = 816 > 205 and Mu = 3.21 < M = 6.93.
  EXPECT_EQ(r.messageTexts(), (std::vector<std::string>{"应增加支撑！/施工阶段验算不满足！",
                                                        "应加大钢板厚度或加钢筋！/使用阶段抗弯验算不满足！"}));
  EXPECT_EQ(r.lines()[2], "      材料标准值：钢板厚度d=0.6mm、展开宽度B=1000mm、设计强度f=205N/mm\uE010");
  EXPECT_EQ(r.lines()[3], "                      Is=12.93cm4/m；Ws=7.70cm\uE011/m；波高h1=28mm，波距S=200mm，波数n=3个。");
}

TEST(SteelDeck, CopiedTextsWithoutDataStopTheCheck) {
  // A profile without data copies Is = Ws = 0: the check stops and leaves the sheet.
  DeckRun r;
  const std::string before = r.form.text("RichTextBox1");
  r.set("Combo1", "YX 28-150-900(III)");
  r.set("Combo2", "1.0");
  r.form.click("Command2");
  EXPECT_EQ(r.form.text("Text14"), "0");
  EXPECT_EQ(r.form.text("Text4"), "0");
  r.form.click("Command1");
  EXPECT_EQ(r.messageTexts(), std::vector<std::string>{"请正确输入Is或Ws的数据！/弄错了！"});
  EXPECT_EQ(r.sink.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(r.form.text("RichTextBox1"), before);
  // Copying before any profile was chosen brings no rib count: choose a profile first.
  DeckRun fresh;
  const std::string sheet = fresh.form.text("RichTextBox1");
  fresh.form.click("Command2");
  EXPECT_EQ(fresh.form.text("Text13"), "");
  fresh.form.click("Command1");
  EXPECT_EQ(fresh.messageTexts(), std::vector<std::string>{"先选择钢板型号！/注意！"});
  EXPECT_EQ(fresh.form.text("RichTextBox1"), sheet);
}

TEST(SteelDeck, NoPlateOrNoRibsStopsForEitherSupport) {
  for (const char* support : {"两端饺接", "一端饺接,一端刚接"}) {
    for (const auto& field : {std::make_pair("Text7", "0"), std::make_pair("Text13", ""), std::make_pair("Text13", "0")}) {
      DeckRun r({{"Combo3", support}, {field.first, field.second}});
      EXPECT_EQ(r.messageTexts(), std::vector<std::string>{"先选择钢板型号！/注意！"}) << support << field.first;
      EXPECT_EQ(r.form.text("RichTextBox1"), "");
    }
  }
  DeckRun is({{"Text14", "0"}, {"Text7", "0"}});  // Is/Ws checked first
  EXPECT_EQ(is.messageTexts(), std::vector<std::string>{"请正确输入Is或Ws的数据！/弄错了！"});
}

TEST(SteelDeck, InputsThatCannotBeComputedAreRefused) {
  const std::string grade = "混凝土强度等级应为C20～C80（级差为5）！/弄错了！";
  const std::string range = "计算结果超出数值范围，请检查输入数据！/弄错了！";
  const std::vector<std::pair<Texts, std::string>> cases = {
      {{{"Text9", "32"}}, grade},
      {{{"Text9", "85"}}, grade},
      {{{"Text9", "15"}}, grade},
      {{{"Text9", ""}}, grade},
      {{{"Combo3", "两端固定"}}, "请选择支座形式！/注意！"},
      {{{"Text12", "0"}}, "波距S应大于0！/弄错了！"},
      {{{"Text12", "0"}, {"Text8", "0"}}, "波距S应大于0！/弄错了！"},
      {{{"Text6", ""}}, "板跨L应大于0！/弄错了！"},
      {{{"Text6", "0"}, {"Combo3", "一端饺接,一端刚接"}}, "板跨L应大于0！/弄错了！"},
      {{{"Text1", "1e308"}}, range},
      {{{"Text6", "1e100"}}, range},
      {{{"Text14", "1e-320"}}, range},
      {{{"Text14", "-1e308"}}, range},  // Is x 10^4 printed on the deflection line
      {{{"Text13", "1e-320"}}, range},
  };
  for (const auto& [texts, message] : cases) {
    DeckRun r;  // a sheet shown first
    for (const auto& [name, text] : texts) r.form.setText(name, text);
    r.form.click("Command1");
    EXPECT_EQ(r.messageTexts(), std::vector<std::string>{message}) << texts[0].first << "=" << texts[0].second;
    EXPECT_EQ(r.form.text("RichTextBox1"), "") << texts[0].first << "=" << texts[0].second;
  }
}

TEST(SteelDeck, DeclaredFieldsAndFilters) {
  const FormDef& def = FindForm("Form23");
  EXPECT_EQ(def.caption, "压型钢板");
  EXPECT_EQ(def.computeButton, "Command1");
  const std::vector<std::tuple<const char*, const char*, FilterClass>> fields = {
      {"Text1", "4.0", FilterClass::Decimal},   {"Text2", "2.0", FilterClass::Decimal},
      {"Text3", "1.5", FilterClass::Decimal},   {"Text7", "1.1", FilterClass::Decimal},
      {"Text5", "205", FilterClass::Integer},   {"Text10", "75", FilterClass::Integer},
      {"Text12", "200", FilterClass::Integer},  {"Text8", "1050", FilterClass::Integer},
      {"Text13", "2", FilterClass::Integer},    {"Text14", "121.93", FilterClass::Decimal},
      {"Text4", "31.53", FilterClass::Decimal}, {"Text11", "130", FilterClass::Integer},
      {"Text6", "2700", FilterClass::Integer},  {"Text9", "30", FilterClass::Integer},
  };
  for (const auto& [name, text, filter] : fields) {
    EXPECT_EQ(def.control(name).text, text) << name;
    EXPECT_EQ(def.control(name).filter, filter) << name;
  }
  EXPECT_EQ(def.control("Combo1").text, "YX 75-230-690(I)");
  EXPECT_EQ(def.control("Combo2").items, (std::vector<std::string>{"0.6", "0.8", "1.0", "1.2"}));
  EXPECT_EQ(def.control("Combo2").text, "1.0");
  EXPECT_EQ(def.control("Combo3").items, (std::vector<std::string>{"两端饺接", "一端饺接,一端刚接"}));
  EXPECT_FALSE(def.control("Text20").visible);
  for (int i = 1; i <= 27; ++i) EXPECT_GE(def.indexOf("Picture" + std::to_string(i)), 0) << i;
}

TEST(SteelDeck, ProfileSketchesFollowTheCatalogue) {
  for (const auto& p : DeckCatalogue()) {
    const auto d = deckSketch(p);
    // the profile's name and its dimensions are written on the sketch
    std::vector<std::string> texts;
    int steel = 0;
    for (const auto& op : d->ops) {
      if (op.kind == DrawOp::Text || op.kind == DrawOp::DimH || op.kind == DrawOp::DimV) texts.push_back(op.text);
      if (op.kind == DrawOp::Line && op.width > 2) ++steel;
    }
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has(p.name)) << p.name;
    EXPECT_TRUE(has(std::to_string(p.rib))) << p.name;
    EXPECT_TRUE(has(std::to_string(p.pitch))) << p.name;
    EXPECT_TRUE(has("有效宽度 " + std::to_string(p.cover))) << p.name;
    // four plate segments per rib (trough, web, crest, web) and the last trough
    EXPECT_EQ(steel, 4 * p.ribs + 1) << p.name;
    // every point within the drawing
    for (const auto& op : d->ops)
      for (size_t k = 0; k + 1 < op.pts.size() && (op.kind == DrawOp::Line); k += 2) {
        EXPECT_GE(op.pts[k], 0) << p.name;
        EXPECT_LE(op.pts[k], d->width) << p.name;
        EXPECT_GE(op.pts[k + 1], 0) << p.name;
        EXPECT_LE(op.pts[k + 1], d->height) << p.name;
      }
  }
}

}  // namespace
}  // namespace qinglan::steel
