#include "calculators/basement/single_wall.h"

#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"
#include "core/report_text.h"

namespace qinglan::basement {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

}  // namespace

WallRefusal checkBasementWall(const WallInput& in, const ConcreteDesignValues*& row) {
  row = nullptr;
  const double h1 = (in.H1 - in.H2) * 1000, h2 = (in.H2 - in.H3) * 1000, h3 = (in.H3 - in.H4) * 1000;
  if (h1 < 0 || h2 < 0 || h3 < 0) return {"计算结果错误！！！请正确输入标高,", "标高输入数据有误"};
  const auto grade = StrictNumber(in.gradeText);
  if (grade) row = FindConcrete(*grade, 20, 80);
  if (!row) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (EffectiveDepth(in.d) <= 0) return {"侧壁厚度d必须大于50mm，请加大墙厚", kThinWallTitle};
  if (in.fy <= 0) return {"请正确输入钢筋强度fy", "钢筋强度输入有误"};
  // Bars so thin or so far apart that their area vanishes leave no steel to check.
  if (in.diameter <= 0 || in.spacing <= 0 || !(ProvidedSteel(in.diameter, in.spacing) > 0)) return {"请正确输入实配钢筋的直径和间距", "实配钢筋输入有误"};
  if (in.airDefence && BlastSteelFactor(in.fy) == 0)
    return {"人防计算时钢筋强度fy只能为300或360", "钢筋强度输入有误"};
  if (!in.kFits) return {"弯矩调幅系数超出数值范围，请重新输入", "请输入0~1之间的数字"};
  return {};
}

WallResult computeBasementWall(const WallInput& in, const ConcreteDesignValues& row) {
  WallResult r;
  r.h1 = (in.H1 - in.H2) * 1000;
  r.h2 = (in.H2 - in.H3) * 1000;
  r.h3 = (in.H3 - in.H4) * 1000;
  // Water above the roof: the span is the storey below the roof (h3); below the roof,
  // the roof is at H2 and the span is h2 + h3.
  r.Lo = in.waterBelowRoof ? r.h2 + r.h3 : r.h3;
  r.h0 = EffectiveDepth(in.d);
  r.L = r.Lo * 0.001;

  r.q1 = in.K * in.q;
  if (in.waterBelowRoof) {
    r.q2 = in.K * in.gamma * (r.h1 + r.h2) * 0.001;
    r.q3 = in.K * in.gammaBuoyant * r.h3 * 0.001;
    r.q4 = 10 * r.h3 * 0.001;
  } else {
    r.q2 = in.K * in.gamma * r.h1 * 0.001;
    r.q3 = in.K * in.gammaBuoyant * (r.h2 + r.h3) * 0.001;
    r.q4 = 10 * (r.h2 + r.h3) * 0.001;
  }
  // Fixed at the base, simply supported at the top: uniform load qL^2/8, triangular
  // load with its peak at the base qL^2/15.
  const double L2 = r.L * r.L;
  r.m1 = r.q1 * L2 / 8;
  r.m2 = r.q2 * L2 / 15;
  r.m3 = r.q3 * L2 / 15;
  r.m4 = r.q4 * L2 / 15;
  const double k = static_cast<double>(in.k);
  const double sum = r.m1 + r.m2 + r.m3 + r.m4;
  r.M = (k * 1.35) * sum;

  r.xiB = BalancedDepthRatio(row.beta1, static_cast<double>(in.grade), in.fy, kWallEs, XiRule::Capped);
  r.xiBh0 = r.xiB * r.h0;
  r.bending = DesignBending(r.M, r.h0, row.alpha1, row.fc, in.fy);

  r.Mk = k * sum;
  r.AsProvided = ProvidedSteel(in.diameter, in.spacing);
  r.rho = ProvidedRatio(r.AsProvided, r.h0);
  CrackInput ci;
  ci.Mk = r.Mk;
  ci.As = r.AsProvided;
  ci.h = in.d;
  ci.h0 = r.h0;
  ci.c = in.c;
  ci.deq = in.diameter;
  ci.ftk = row.ftk;
  r.crack = CrackWidth(ci, CrackPrecision::Single);
  r.crackOk = CrackWithinLimit(r.crack.omega, CrackPrecision::Single, CrackVerdict::ByValue);

  if (in.airDefence) {
    // Blast strengths: fcr = 1.5 fc for every grade, fyr = gamma_d fy.
    r.fcr = 1.5 * row.fc;
    r.steelFactor = BlastSteelFactor(in.fy);
    r.fyr = static_cast<double>(r.steelFactor) * in.fy;
    r.Mr = in.qe * L2 / 8;
    r.Mt = r.Mr + r.Mk;
    // The combined moment enters with the factor 0.8; alpha1 = 1.
    r.blast = DesignBending(0.8 * r.Mt, r.h0, 1, r.fcr, r.fyr);
  }
  return r;
}

WallRefusal checkBasementWallResult(const WallInput& in, const WallResult& r) {
  const CrackWidthResult& c = r.crack;
  if (!AllFinite({r.h1, r.h2, r.h3, r.Lo, r.L, r.q1, r.q2, r.q3, r.q4, r.m1, r.m2, r.m3, r.m4, r.M, r.xiB, r.xiBh0,
                   r.bending.D, r.bending.x, r.bending.As, r.Mk, r.AsProvided, r.rho, c.Ate, c.rhoTeComputed,
                   c.sigmaSk, c.psi, c.omega, r.fcr, r.fyr, r.Mr, r.Mt, r.blast.D, r.blast.x, r.blast.As,
                   in.gamma, in.gammaBuoyant, in.K, in.d, in.c, in.q, in.fy, in.qe, 500 * in.d}))
    return OutOfRange();
  return {};
}

std::string basementWallSheet(const WallInput& in, const ConcreteDesignValues& row, const WallResult& r) {
  ReportText s(76);
  const bool low = in.waterBelowRoof;
  const std::string k2 = FormatFixed(in.k, 2);
  const std::string K2 = F2(in.K);
  const std::string m2 = "kN/m\uE010";
  s.set(1, "                地 下 室 侧 壁 计 算 书");
  s.set(2, "  ");
  s.set(3, "条件：1、土质参数：容重γ=" + G(in.gamma) + "kN/m\uE011，浮容重γ` = " + G(in.gammaBuoyant) +
               "kN/m\uE011，静止土压力系数K=" + K2 +
               (low ? "，地下水位设防高度为=" + G(r.h3) + "mm；" : "，地下水位设防高度为" + G(r.h3 + r.h2) + "mm；"));
  s.set(4, "      2、地下室参数：覆土层厚h1=" + G(r.h1) + "mm，地下室侧墙计算跨度Lo=" + G(r.Lo) + "mm，临水面保护层为" +
               G(in.c) + "mm；");
  s.set(5, "                     地面堆载q=" + G(in.q) + "kN/m\uE010，侧壁厚度d=" + G(in.d) + "mm，截面有效高度ho=" +
               G(r.h0) + "mm");
  s.set(6, "      3、材料参数：混凝土强度等级为C" + in.gradeText + "，fc=" + G(row.fc) + " N/mm\uE010，钢筋抗拉强度为fy=" +
               G(in.fy) + "N/mm\uE010；");
  s.set(7, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
  s.set(8, "         堆载折算为土压力   q1=K×q=" + K2 + "×" + G(in.q) + "=" + F2(r.q1) + m2);
  if (low) {
    s.set(9, "         地下水位以上土压力 q2=K×γ×(h1+h2)=" + K2 + "×" + G(in.gamma) + "×(" + F2(r.h1 * 0.001) + "+" +
                 F2(r.h2 * 0.001) + ")=" + F2(r.q2) + m2);
    s.set(10, "         地下水位以下土压力 q3=K×γ`×h3=" + K2 + "×" + G(in.gammaBuoyant) + "×" + G(r.h3 * 0.001) + "=" +
                  F2(r.q3) + m2);
    s.set(11, "         水压力             q4=γw×h3=10×" + G(r.h3 * 0.001) + "=" + F2(r.q4) + m2);
  } else {
    s.set(9, "         地下水位以上土压力 q2=K×γ×h1=" + K2 + "×" + G(in.gamma) + "×" + F2(r.h1 * 0.001) + "=" + F2(r.q2) +
                 m2);
    s.set(10, "         地下水位以下土压力 q3=K×γ`×(h2 + h3)=" + K2 + "×" + G(in.gammaBuoyant) + "×(" +
                  F2(r.h2 * 0.001) + "+" + F2(r.h3 * 0.001) + ")=" + F2(r.q3) + m2);
    s.set(11, "         水压力             q4=γw×(h2 + h3)=10×(" + F2(r.h2 * 0.001) + "+" + F2(r.h3 * 0.001) + ")=" +
                  F2(r.q4) + m2);
  }
  s.set(12, "      2、支座弯距计算，按单向板底端固定顶端简支计算，查静力计算手册");
  s.set(13, "          m1=q1×Lo\uE010/8=" + F2(r.q1) + "×" + G(r.L) + "\uE010/8=" + F2(r.m1) + "kN.m");
  s.set(14, "          m2=q2×Lo\uE010/15=" + F2(r.q2) + "×" + G(r.L) + "\uE010/15=" + F2(r.m2) + "kN.m");
  s.set(15, "          m3=q3×Lo\uE010/15=" + F2(r.q3) + "×" + G(r.L) + "\uE010/15=" + F2(r.m3) + "kN.m");
  s.set(16, "          m4=q4×Lo\uE010/15=" + F2(r.q4) + "×" + G(r.L) + "\uE010/15=" + F2(r.m4) + "kN.m");
  s.set(17, "      3、强度计算:土压力及水压力均按恒载考虑,[《全国民用建筑工程设计技术措施》2.6.2],按支座调幅计算");
  s.set(18, "          m=" + k2 + "×1.35×(m1+m2+m3+m4)=" + F2(r.M) + "kN.m");
  // Up to C50 the ultimate strain is 0.0033 (clause 7.1.2), and the line says so.
  s.set(19, "         ξb=0.8÷" + StrainBracket(in.grade, G(in.fy), S(in.grade), "0.00001") + "=" + F4(r.xiB) +
                "     《砼》规公式7.1.4");
  s.set(20, "          x=ho-√(ho\uE010-2×m/α1/fc/b)=" + G(r.h0) + "-√(" + G(r.h0) + "-2×" + F2(r.M) + "×1000000/" +
                G(row.alpha1) + "/" + G(row.fc) + "/1000)   《砼》规公式7.2.1-1");
  s.set(21, "           =" + F2(r.bending.x) + BalancedRelation(r.bending.x, r.xiBh0) + F2(r.xiBh0) + "mm");
  s.set(22, "         As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
  s.set(23, "           =" + G(row.alpha1) + "×" + G(row.fc) + "×" + "1000×" + F2(r.bending.x) + "/" + G(in.fy) + "=" +
                F0(r.bending.As) + "mm\uE010");

  const CrackWidthResult& c = r.crack;
  s.set(24, "      4、裂缝计算：");
  s.set(25, "         弯距标准组合Mk=k×(m1+m2+m3+m4)=" + k2 + "×(" + F2(r.m1) + "+" + F2(r.m2) + "+" + F2(r.m3) + "+" +
                F2(r.m4) + ")=" + F2(r.Mk) + "kN.m");
  s.set(26, "         实配钢筋为：\uE001" + in.diameterText + "@" + in.spacingText + "钢筋面积As=" + F0(r.AsProvided) +
                "mm\uE010");
  s.set(27, "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0");
  s.set(28, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1　");
  s.set(29, "         对矩形截面的受弯构件：Ate=0.5×b×h=0.5×1000×" + G(in.d) + "=" + G(500 * in.d) + "mm\uE010");
  s.set(30, "         ρte=As/Ate=" + F0(r.AsProvided) + "/" + G(c.Ate) + "=" + F4(c.rhoTeComputed));
  s.set(31, c.rhoTeAtFloor() ? "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01" : std::string(8, ' '));
  s.set(32, "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)");
  s.set(33, "                                   =" + F0(r.Mk) + "×1000000/(0.87×" + G(r.h0) + "×" + F0(r.AsProvided) +
                ")=" + F0(c.sigmaSk) + " N/mm\uE010");
  s.set(34, "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk");
  s.set(35, "                                   =1.1-0.65×" + G(row.ftk) + "/" + F2(c.rhoTe) + "/" + F0(c.sigmaSk) + "/" +
                "=" + F4(c.psi));
  s.set(36, "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
  s.set(37, "                                   =2.1×" + F4(c.psi) + "×" + F0(c.sigmaSk) + "×(1.9×" + G(in.c) + "+0.08×" +
                G(in.diameter) + "/" + F2(c.rhoTe) + ")/200000=" + FormatFixed(ToSingle(c.omega), 4) + "mm");

  if (in.airDefence) {
    s.set(38, "      5、人防计算：");
    s.set(39, "         本工程为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=" + G(in.qe) + m2);
    s.set(40, "         材料调整：混凝土fcr=1.5×" + G(row.fc) + "=" + G(r.fcr) + "N/mm\uE010，钢筋抗拉强度为" +
                  S(r.steelFactor) + "×" + G(in.fy) + "=" + F0(r.fyr) + "N/mm\uE010");
    s.set(41, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
    s.set(42, "         人防弯距Mr=qe×L\uE010/8=" + G(in.qe) + "×" + G(r.L) + "\uE010/8=" + F2(r.Mr) + "kN.m");
    s.set(43, "         标准弯距组合：(《人防规》50038-94表4.3.14)");
    s.set(44, "         M=" + F2(r.Mr) + "+" + F2(r.Mk) + "=" + F2(r.Mt) + "kN.m");
    s.set(45, "         受压区高度x=ho-√(ho\uE010-2*M/α1/fcr/b)");
    s.set(46, "                    =" + G(r.h0) + "-√( " + G(r.h0) + "\uE010- 2×" + F2(r.Mt) + "×1000000/1.0/" + G(r.fcr) +
                  "/1000)=" + F2(r.blast.x) + BalancedRelation(r.blast.x, r.xiBh0) + F2(r.xiBh0) + "mm");
    s.set(47, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
    s.set(48, "                     =1×" + G(r.fcr) + "×1000×" + F2(r.blast.x) + "/" + F0(r.fyr) + "=" + F0(r.blast.As) +
                  "mm\uE010");
    // The larger of the two areas governs the bars.
    s.set(49, std::string(r.blast.As <= r.AsProvided ? "                     < " : "                     > ") +
                  "按裂缝配筋面积=" + F0(r.AsProvided) + "mm\uE010");
    s.set(50, BlastSteelStatement(r.blast.As, r.AsProvided));
  }
  return s.render();
}

WallInput readBasementWall(const Form& f) {
  WallInput in;
  in.gamma = f.number("Text1");
  in.gammaBuoyant = f.number("Text2");
  in.K = f.number("Text3");
  in.H1 = f.number("Text4");
  in.H2 = f.number("Text5");
  in.H3 = f.number("Text6");
  in.H4 = f.number("Text7");
  in.d = f.number("Text8");
  in.c = f.number("Text9");
  in.q = f.number("Text10");
  in.gradeText = f.text("Text11");
  in.grade = ToSingle(f.number("Text11"));
  in.diameterText = f.text("Text15");
  in.diameter = f.number("Text15");
  in.spacingText = f.text("Text16");
  in.spacing = f.number("Text16");
  in.fy = f.number("Text12");
  const double k = f.number("Text22");
  in.kFits = FitsSingle(k);
  in.k = ToSingle(k);
  in.qe = f.number("Text13");
  in.waterBelowRoof = f.checked("Option3");
  in.airDefence = f.checked("Option2");
  return in;
}

void runBasementWall(Form& f) {
  const WallInput in = readBasementWall(f);
  if (in.k > 1) f.message("弯矩调幅系数输入不对,结果不对", "请输入0~1之间的数字");

  // A refused compute shows nothing of itself: the sheet is emptied and the result
  // fields keep the texts of the last compute.
  const ConcreteDesignValues* row = nullptr;
  WallRefusal bad = checkBasementWall(in, row);
  WallResult r;
  if (!bad) {
    r = computeBasementWall(in, *row);
    bad = checkBasementWallResult(in, r);
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text20");
    return;
  }

  if (r.bending.tooThin) {
    f.message("请加大墙厚", kThinWallTitle);
    f.setVisible("Picture2", true);  // the blank panel covers the sheet
  } else {
    f.setVisible("Picture2", false);
  }
  if (in.airDefence && r.blast.tooThin) {
    // Under the blast moment no compression zone exists: no steel can be designed.
    f.refuse("人防计算时侧墙厚度不够，请加大墙厚", kThinWallTitle, "Text20");
    return;
  }
  f.setText("Text14", F4(r.bending.As));
  f.setText("Text17", G(r.AsProvided));
  f.setText("Text18", F2(r.rho));
  f.setText("Text21", r.crackOk ? "满足要求" : "不满足要求");
  f.setFg("Text21", r.crackOk ? kWallCrackOk : kWallCrackFail);
  f.setText("Text19", FormatFixed(ToSingle(r.crack.omega), 4));
  f.setText("Text20", basementWallSheet(in, *row, r));
}

namespace {

// Diagram of the wall section: ground (H1) with the surcharge q, the roof, the design
// water level and the top of the foundation (H4); the depths h1..h3 on the right, the
// thickness d below, and the pressure diagram q1..q4 on the earth face, the uniform
// surcharge pressure and three triangles growing to the base.
std::shared_ptr<const Drawing> wallSection(bool waterBelowRoof) {
  auto g = std::make_shared<Drawing>(320, 440);
  const Color blue{0, 0, 160}, red{200, 0, 0}, soil{150, 110, 60}, water{0, 110, 200}, concrete{200, 200, 200};
  const float yH1 = 50, yH2 = waterBelowRoof ? 100 : 85, yH3 = waterBelowRoof ? 200 : 140, yH4 = 370;
  const float yRoof = waterBelowRoof ? yH2 : yH3, yWater = waterBelowRoof ? yH3 : yH2;
  const float wallL = 140, wallR = 165;
  // elevation marks on the left
  const float ys[] = {yH1, yH2, yH3, yH4};
  const char* names[] = {"H1", "H2", "H3", "H4"};
  const Color guide{170, 170, 170};
  for (int i = 0; i < 4; ++i) {
    g->line(10, ys[i], 40, ys[i], blue).polygon({22, ys[i], 28, ys[i] - 6, 16, ys[i] - 6}, blue);
    g->text(10, ys[i] - 20, names[i], blue, 11);
    g->line(40, ys[i], wallL, ys[i], guide);  // the level carried across to the wall
  }
  // ground and surcharge on the earth side
  g->line(wallR, yH1, 300, yH1, soil, 2);
  for (float x = 175; x <= 295; x += 20) g->line(x, yH1, x - 8, yH1 + 8, soil);
  for (float x = 185; x <= 285; x += 25) g->arrow(x, yH1 - 28, x, yH1 - 2, red);
  g->line(180, yH1 - 28, 290, yH1 - 28, red).text(295, yH1 - 36, "q", red);
  // roof slab, wall and base slab
  g->fillRect(40, yRoof - 8, wallR - 40, 8, concrete).rect(40, yRoof - 8, wallR - 40, 8);
  g->fillRect(wallL, yRoof, wallR - wallL, yH4 - yRoof, concrete).rect(wallL, yRoof, wallR - wallL, yH4 - yRoof);
  g->fillRect(40, yH4, wallR, 16, concrete).rect(40, yH4, wallR, 16);
  // design water level
  g->line(wallR, yWater, 300, yWater, water, 1).polygon({240, yWater, 246, yWater - 8, 234, yWater - 8}, water);
  g->text(250, yWater - 18, "设防水位", water, 10);
  // depths and thickness
  g->dimV(yH1, yH2, 310, "h1", blue).dimV(yH2, yH3, 310, "h2", blue).dimV(yH3, yH4, 310, "h3", blue);
  g->dimH(wallL, wallR, 410, "d", blue);
  // pressure diagram on the earth face between the roof and the base
  float x = wallR;
  const float widths[] = {14, 18, 22, 26};
  const char* loads[] = {"q1", "q2", "q3", "q4"};
  for (int i = 0; i < 4; ++i) {
    const float w = widths[i];
    if (i == 0) {
      g->polygon({x, yRoof, x + w, yRoof, x + w, yH4, x, yH4}, red);
    } else {
      g->polygon({x, yRoof, x, yH4, x + w, yH4}, red);
    }
    g->text(x + 1, yH4 + 20, loads[i], red, 10);
    x += w;
  }
  g->text(60, 420, waterBelowRoof ? "设防水位低于顶板" : "设防水位高于顶板", kBlack, 11);
  return g;
}

void showDiagram(Form& f, bool waterBelowRoof) {
  f.setVisible("Picture1", waterBelowRoof);
  f.setVisible("Picture3", !waterBelowRoof);
  f.setVisible("Picture2", false);
}

void setAirDefence(Form& f, bool on) {
  for (const char* name : {"Label13", "Text13", "Label13Unit"}) f.setEnabled(name, on);
}


// Input fields are narrower than the default: the rows of the conditions frame are long.
Node decimal(const std::string& name, const std::string& text) { return WallDecimal(name, text); }
Node elevation(const std::string& name, const std::string& text) {
  return entry(name, text, FilterClass::SignedDecimal).width(6);
}

const FormDef& buildForm() {
  using FC = FilterClass;
  static const FormDef def(
      "Form1", "单层地下室侧墙计算",
      column({
          frame("Frame1", "单层地下室计算",
                {
                    row({
                        stack({picture("Picture1", wallSection(true)).size(272, 374).hidden(),
                               picture("Picture3", wallSection(false)).size(272, 374)}),
                        column({
                            row({"设防水位：", option("Option3", "低于顶板", false, [](Form& f) { showDiagram(f, true); }),
                                 option("Option4", "高于顶板", true, [](Form& f) { showDiagram(f, false); }), stretch()}),
                            frame("Frame2", "条件",
                                  {
                                      row({"土参数：容重γ=", decimal("Text1", "18"), "kg/m³", "，浮容重γ =",
                                           decimal("Text2", "11"), "kg/m³"}),
                                      row({"静止土压力系数K=", decimal("Text3", "0.5")}),
                                      row({"H1=", elevation("Text4", "0.00"), "m", "；H2=", elevation("Text5", "-0.50"), "m",
                                           "；H3=", elevation("Text6", "-2.00"), "m", "；H4=",
                                           elevation("Text7", "-4.50"), "m"}),
                                      row({"d=", decimal("Text8", "350"), "mm", "；保护层厚", decimal("Text9", "50"), "mm",
                                           "；堆载q=", decimal("Text10", "20"), "kN/m²"}),
                                      row({"其它参数：混凝土强度等级为Ｃ", decimal("Text11", "30").label("混凝土强度等级为Ｃ"), "；钢筋强度fy=",
                                           decimal("Text12", "300"), "N/mm²"}),
                                      row({"弯矩调幅系数=", decimal("Text22", "0.8")}),
                                      row({"人防参数：",
                                           option("Option1", "非人防", true, [](Form& f) { setAirDefence(f, false); }),
                                           option("Option2", "人防", false, [](Form& f) { setAirDefence(f, true); }),
                                           label("Label13", " 等效荷载为").disabled(),
                                           decimal("Text13", "55").disabled().label("等效荷载为 … kN/m²"),
                                           label("Label13Unit", "kN/m²").disabled()}),
                                      row({"实配钢筋为φ", decimal("Text15", "16").label("实配钢筋为φ … (直径) mm"), "@",
                                           decimal("Text16", "100").label("@ … (间距) mm"), "，配筋面积As=",
                                           entry("Text17", "").disabled().readOnly().result().bg(kWallLightGreen).width(10),
                                           "mm²"}),
                                  })
                                .fg(kWallBlue),
                            row({
                                frame("Frame3", "强度输出",
                                      {
                                          row({"计算配筋面积As=",
                                               entry("Text14", "", FC::Decimal).result().bg(kWallLightGreen).width(12),
                                               "mm²"}),
                                          row({"配筋率ρ=", entry("Text18", "").result().bg(kWallLightGreen).width(12), "%"}),
                                      })
                                    .fg(kWallBlue),
                                frame("Frame4", "裂缝输出",
                                      {
                                          row({"裂缝宽度ω=", entry("Text19", "").result().bg(kWallLightGreen).width(12),
                                               "mm"}),
                                          row({entry("Text21", "").result().bg(kWallLightGreen).width(12).label("裂缝验算")}),
                                      })
                                    .fg(kWallBlue),
                                stretch(),
                            }),
                            row({button("Command1", "计算", runBasementWall), stretch()}),
                            stretch(),
                        }),
                        stretch(),
                    }),
                })
              .fg(kWallPurple),
          stack({sheet("Text20", Scroll::Both).bg(kWallLightOrange), picture("Picture2").hidden()}),
      }));
  return def;
}

}  // namespace

const FormDef& basementWallForm() { return buildForm(); }

static const FormRegistration kRegistration("Form1", basementWallForm);

}  // namespace qinglan::basement
