#include "calculators/airdefence/side_wall.h"

#include <cmath>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/concrete.h"

namespace qinglan::airdefence {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

const char* kWaterItems[] = {"高于顶板", "高于底板", "低于底板"};
const char* kInputTitle = "输入有误";

bool WaterFromText(const std::string& text, WaterLevel& out) {
  if (text == kWaterItems[0]) out = WaterLevel::AboveRoof;
  else if (text == kWaterItems[1]) out = WaterLevel::BetweenSlabs;
  else if (text == kWaterItems[2]) out = WaterLevel::BelowBase;
  else return false;
  return true;
}

}  // namespace

SideWallInput readSideWall(const Form& f) {
  SideWallInput in;
  in.Lo = f.number("Text1");
  in.L = f.number("Text2");
  in.c = f.number("Text3");
  in.d = f.number("Text4");
  in.gamma = f.number("Text12");
  const double gamma1 = f.number("Text13"), K = f.number("Text9"), mu = f.number("Text10");
  in.singlesFit = FitsSingle(gamma1) && FitsSingle(K) && FitsSingle(mu);
  in.gamma1 = ToSingle(gamma1);
  in.K = ToSingle(K);
  in.mu = ToSingle(mu);
  in.Lw = f.number("Text5");
  in.grade = f.number("Text6");
  in.q1 = f.number("Text7");
  in.qr = f.number("Text8");
  in.phi = f.number("Text14");
  in.s = f.number("Text15");
  in.waterText = f.text("Combo1");
  in.rebarText = f.text("Combo2");
  WaterFromText(in.waterText, in.water);
  in.hinged = f.checked("Option2");
  return in;
}

SideWallRefusal checkSideWall(const SideWallInput& in, MaterialAdjustment& mat) {
  // The window's own first check: a grade outside C20..C80 leaves an empty sheet.
  if (in.grade < 20 || in.grade > 80) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (!FindAirDefenceConcrete(in.grade))
    return {"混凝土强度等级只能为C20、C25、C30……C80，请重新输入", kInputTitle};
  if (!FindRebar(in.rebarText)) return {"钢筋类别只能为HPB235、HRB335或HRB400，请重新选择", kInputTitle};
  WaterLevel w;
  if (!WaterFromText(in.waterText, w)) return {"计算水位只能为高于顶板、高于底板或低于底板，请重新选择", kInputTitle};
  FindMaterialAdjustment(in.grade, in.rebarText, mat);
  if (in.phi <= 0 || in.s <= 0) return {"实配钢筋的直径和间距必须大于0，请重新输入", kInputTitle};
  if (!in.singlesFit) return {"计算参数超出数值范围，请检查输入数据", kInputTitle};
  // No field takes a minus sign, so a negative value can only be pasted; none of these
  // lengths, loads and coefficients can be negative (it would give a negative crack width).
  // The unit weights have the window's own check; Lw counts only when there is water.
  if (in.Lo < 0 || in.L < 0 || in.c < 0 || in.d < 0 || in.q1 < 0 || in.qr < 0 || in.K < 0 || in.mu < 0 ||
      (w != WaterLevel::BelowBase && in.Lw < 0))
    return {"输入数据不能为负数，请重新输入", kInputTitle};
  if (static_cast<float>(in.d - in.c - in.phi / 2) <= 0)
    return {"侧墙有效高度ho必须大于0，请加大墙厚或减小保护层厚度", kInputTitle};
  return {};
}

SideWallResult computeSideWall(const SideWallInput& in, const MaterialAdjustment& mat) {
  SideWallResult r;
  const ConcreteDesignValues& concrete = *mat.concrete;
  const double K = in.K, gamma = in.gamma;
  const double Lo = in.Lo / 1000, L = in.L / 1000, Lw = in.Lw / 1000;
  // K x gamma1 and the water pressure 10 Lw are held in single precision.
  const double Kgamma1 = static_cast<float>(in.K * in.gamma1);

  r.qd = K * in.q1;
  switch (in.water) {
    case WaterLevel::BelowBase:
      r.qt1 = K * gamma * Lo;
      r.qt2 = K * gamma * (Lo + L);
      r.qEarth = r.qt2;
      break;
    case WaterLevel::AboveRoof:
      r.qt1 = K * gamma * (Lo + L - Lw);  // at the water table
      r.qt2 = r.qt1 + Kgamma1 * (Lw - L);  // top of the wall
      r.qt3 = r.qt1 + Kgamma1 * Lw;        // foot of the wall
      r.qw = static_cast<float>(10 * Lw);
      r.qEarth = r.qt3;
      break;
    case WaterLevel::BetweenSlabs:
      r.qt1 = K * gamma * Lo;
      r.qt2 = K * gamma * (Lo + L - Lw);
      r.qt3 = r.qt2 + Kgamma1 * Lw;
      r.qw = static_cast<float>(10 * Lw);
      r.qEarth = r.qt3;
      break;
  }

  // Foot of a one-way strip fixed at the base: fixed at the roof a triangle gives
  // qL^2/20 and a uniform load qL^2/12; hinged at the roof qL^2/15 and qL^2/8.
  const double L2 = L * L;
  const double triangle = in.hinged ? 15 : 20, uniform = in.hinged ? 8 : 12;
  r.Md = r.qd * L2 / uniform;
  r.Mt = r.qEarth * L2 / triangle;
  r.Mw = in.water == WaterLevel::BelowBase ? 0 : r.qw * L2 / triangle;
  r.Mr = in.qr * L2 / uniform;
  r.waterWarning = in.hinged && in.water == WaterLevel::BetweenSlabs && in.Lw > in.L;

  // Wartime combination for strength (GB 50038-2005 4.10.2-1), peacetime standard
  // combination for cracks.
  r.Mq = 1.2 * (r.Mt + r.Mw) + 1.0 * r.Mr;
  r.Mk = r.Md + r.Mt + r.Mw;

  // Crack width of the bars provided, with the support moment redistributed.
  const double mu = in.mu;
  r.M = mu * r.Mk;
  r.As = 3.14159 * (in.phi * in.phi) * 1000 / (4 * in.s);
  r.h0 = static_cast<float>(in.d - in.c - in.phi / 2);
  r.rho = r.As / static_cast<double>(static_cast<float>(10 * static_cast<double>(r.h0)));
  CrackInput ci;
  ci.Mk = r.M;
  ci.As = r.As;
  ci.h = in.d;
  ci.h0 = r.h0;
  ci.c = in.c;
  ci.deq = in.phi;  // the bar diameter itself
  ci.ftk = concrete.ftk;
  ci.Es = mat.Es();
  r.crack = CrackWidth(ci, CrackPrecision::Single);
  r.crackOk = CrackWithinLimit(r.crack.omega, CrackPrecision::Single, CrackVerdict::ByValue);

  // Strength of the given bars under the wartime moment, without compression steel.
  r.fcr = mat.fcr();
  r.fyr = mat.fyr();
  r.xiB = static_cast<float>(
      BalancedDepthRatio(concrete.beta1, in.grade, mat.rebar->fy, mat.Es(), XiRule::Capped));
  const double fyr = r.fyr, h0 = r.h0;
  r.x = fyr * r.As / (concrete.alpha1 * r.fcr * 1000);
  r.xi = r.x / h0;
  r.withinBalanced = r.xi <= static_cast<double>(r.xiB);
  r.muMq = mu * r.Mq;
  r.Mstrength = static_cast<float>(r.muMq);
  if (r.withinBalanced) {
    r.Mu = concrete.alpha1 * r.fcr * 1000 * r.x * (h0 - r.x / 2) / 1000000;
    r.strengthOk = static_cast<double>(r.Mstrength) <= r.Mu;
  }
  return r;
}

bool isFinite(const SideWallResult& r) {
  const CrackWidthResult& c = r.crack;
  return AllFinite({r.qd, r.qt1, r.qt2, r.qt3, r.qw, r.Md, r.Mt, r.Mw, r.Mr, r.Mq, r.Mk, r.M, r.As,
                    static_cast<double>(r.h0), r.rho, c.Ate, c.rhoTeComputed, c.sigmaSk, c.psi, c.omega, r.fcr, r.x,
                    r.xi, r.Mu, r.muMq, static_cast<double>(r.Mstrength)});
}

std::string sideWallSheet(const SideWallInput& in, const MaterialAdjustment& mat, const SideWallResult& r) {
  ReportText s(76);
  const ConcreteDesignValues& concrete = *mat.concrete;
  const RebarGrade& rebar = *mat.rebar;
  const bool noWater = in.water == WaterLevel::BelowBase, above = in.water == WaterLevel::AboveRoof;
  const std::string Lo = F2(in.Lo / 1000), L = F2(in.L / 1000), Lw = F2(in.Lw / 1000);
  const std::string K = S(in.K), g1 = S(in.gamma1);
  const std::string tri = in.hinged ? "/15=" : "/20=", uni = in.hinged ? "/8=" : "/12=";

  s.set(1, "                    计 算 书");
  s.set(2, "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。");
  s.set(3, "条件：地下室覆土高度Lo=" + G(in.Lo) + "mm，层高L=" + G(in.L) + "mm，侧墙厚度d=" + G(in.d) +
               "mm，保护层厚度c=" + G(in.c) + "mm，");
  s.set(4, "      混凝土强度等级为C" + G(in.grade) + "，fc=" + G(concrete.fc) + "N/mm\uE010，材料调整系数γd=" +
               G(mat.gammaDConcrete()));
  s.set(5, "      钢筋等级为" + in.rebarText + "，fy=" + G(rebar.fy) + "N/mm\uE010，材料调整系数γd=" +
               G(mat.gammaDSteel()));
  if (noWater) s.set(6, "      本工程设防水位低于底板，不用考虑水压力。");
  else if (above) s.set(6, "      本工程设防水位高于顶板，水位高Lw=" + G(in.Lw) + "mm，");
  else s.set(6, "      本工程设防水位高于底板且低于顶板，水位高Lw=" + G(in.Lw) + "mm，");
  if (in.q1 == 0) s.set(7, "      等效人防荷载qr=" + G(in.qr) + "kN/m\uE010");
  else s.set(7, "      地面堆载q1=" + G(in.q1) + "kN/m\uE010，等效人防荷载qr=" + G(in.qr) + "kN/m\uE010");
  s.set(8, std::string(in.hinged ? "      顶板与侧墙铰接，侧墙弯矩调幅系数μ=0" : "      顶板与侧墙固接，侧墙弯矩调幅系数μ=0") +
               S(in.mu) + "，静止土压力系数K=0" + K);
  s.set(9, "      土容重γ=" + G(in.gamma) + "kN/m\uE011，浮容重γ1=" + g1 + "kN/m\uE011");
  s.set(10, "计算：");
  s.set(11, "1、荷载计算：");
  if (in.q1 != 0) s.set(12, "    地面堆载qd=q1×K=" + G(in.q1) + "×0" + K + "=" + F2(r.qd) + "kN/m");
  if (noWater) {
    s.set(13, "    土压力：qt1=K×γ×Lo=0" + K + "×" + G(in.gamma) + "× " + Lo + "=" + F2(r.qt1) + "kN/m");
    s.set(14, "            qt2=K×γ×(Lo+L)=0" + K + "×" + G(in.gamma) + "×(" + Lo + "+" + L + ")=" + F2(r.qt2) + "kN/m");
  } else if (above) {
    s.set(13, "    土压力：qt1=K×γ×(Lo+L-Lw)=0" + K + "×" + G(in.gamma) + "× (" + Lo + "+" + L + "-" + Lw + ") =" +
                  F2(r.qt1) + "kN/m");
    s.set(14, "            qt2=qt1+K×γ1×(Lw-L)=" + F2(r.qt1) + "+0" + K + "×" + g1 + "×(" + Lw + "-" + L + ")=" +
                  F2(r.qt2) + "kN/m");
    s.set(15, "            qt3=qt1+K×γ1×Lw=" + F2(r.qt1) + "+0" + K + "×" + g1 + "×" + Lw + "=" + F2(r.qt3) + "kN/m");
  } else {
    s.set(13, "    土压力：qt1=K×γ×Lo=0" + K + "×" + G(in.gamma) + "×" + Lo + "=" + F2(r.qt1) + "kN/m");
    s.set(14, "            qt2=K×γ×(Lo+L-Lw)=0" + K + "×" + G(in.gamma) + "×(" + Lo + "+" + L + "-" + Lw + ")=" +
                  F2(r.qt2) + "kN/m");
    s.set(15, "            qt3=qt2+K×γ1×Lw=" + F2(r.qt2) + "+0" + K + "×" + g1 + "×" + Lw + "=" + F2(r.qt3) + "kN/m");
  }
  // qw is held in single precision: it prints from its 7 significant digits.
  const std::string qw = FormatFixed(static_cast<float>(r.qw), 2);
  if (!noWater) s.set(16, "    水压力：qw=10×Lw=10×" + Lw + "=" + qw + "kN/m");
  s.set(17, "    人防荷载qr=" + F2(in.qr) + "kN/m");
  s.set(19, "2、弯矩计算：（本计算仅仅计算侧墙底部弯矩，上部配筋按下部做法）");
  s.set(20, "    堆载弯矩：Md=qd×L\uE010" + uni + F2(r.qd) + "×" + L + "\uE010" + uni + F2(r.Md) + "kN.m");
  s.set(21, std::string(noWater ? "    土弯矩：  Mt=qt2×L\uE010" : "    土弯矩：  Mt=qt3×L\uE010") + tri + F2(r.qEarth) +
                "×" + L + "\uE010" + tri + F2(r.Mt) + "kN.m（简化计算）");
  if (!noWater)
    s.set(22, "    水弯矩：  Mw=qw×L\uE010" + tri + qw + "×" + L + "\uE010" + tri + F2(r.Mw) + "kN.m（简化计算）");
  s.set(23, "    人防弯矩：Mr=qr×L\uE010" + uni + F2(in.qr) + "×" + L + "\uE010" + uni + F2(r.Mr) + "kN.m");
  s.set(24, "3、内力组合：（本工程按受弯构件、单向板简化计算）");
  if (noWater && !in.hinged)
    s.set(25, "  （1）、战时强度计算内力组合：Mq=1.2×Mt+1.0×Mr  按《规范》4.10.2-1");
  else if (noWater)
    s.set(25, "  （1）、战时强度计算内力组合：Mq=1.2×Mt+1.0×Mr    按《规范》4.10.2-1 ");
  else if (in.hinged && !above)
    s.set(25, "  （1）、战时强度计算内力组合：Mq=1.2×（Mt+Mw）+1.0×Mr   按《规范》4.10.2-1");
  else
    s.set(25, "  （1）、战时强度计算内力组合：Mq=1.2×（Mt+Mw）+1.0×Mr  按《规范》4.10.2-1");
  if (noWater) {
    s.set(26, "         ∴Mq=1.2×" + F2(r.Mt) + "+1.0×" + F2(r.Mr) + "=" + F2(r.Mq) + "kN.m");
    s.set(27, "  （2）、平时裂缝计算内力组合：Mk=Md+Mt  按标准组合。");
    s.set(28, "         ∴Mk=" + F2(r.Md) + "+" + F2(r.Mt) + "=" + F2(r.Mk) + "kN.m");
  } else {
    s.set(26, "         ∴Mq=1.2×（" + F2(r.Mt) + "+" + F2(r.Mw) + "）+1.0×" + F2(r.Mr) + "=" + F2(r.Mq) + "kN.m");
    s.set(27, "  （2）、平时裂缝计算内力组合：Mk=Md+Mt+Mw  按标准组合。");
    s.set(28, "         ∴Mk=" + F2(r.Md) + "+" + F2(r.Mt) + "+" + F2(r.Mw) + "=" + F2(r.Mk) + "kN.m");
  }

  const CrackWidthResult& c = r.crack;
  const std::string As = F0(r.As);
  s.set(30, "4、裂缝计算（平时组合，支座弯矩调幅）");
  s.set(31, "   M=Mk×μ=" + F2(r.Mk) + "×" + FormatFixed(in.mu, 2) + "=" + F2(r.M) + "kN.m");
  s.set(32, "   实配钢筋为：\uE001" + G(in.phi) + "@" + G(in.s) + "钢筋面积As=" + As + "mm\uE010");
  s.set(33, "   钢筋的相对粘结特性系数                υ ＝ " + F1(rebar.nu));
  s.set(34, "   矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1　");
  s.set(35, "   对矩形截面的受弯构件：Ate=0.5×b×h=0.5×1000×" + F2(in.d) + "＝ " + F0(c.Ate) + "mm\uE010");
  s.set(36, "   ρte=As/Ate=" + As + "/" + G(c.Ate) + "=" + F4(c.rhoTeComputed));
  if (c.rhoTeRaised) s.set(37, "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01");
  s.set(38, "   纵向受拉钢筋的等效应力");
  s.set(39, "   σsk=M/(0.87×ho×As)=" + F2(r.M) + "×1000000/(0.87×" + S(r.h0) + "×" + As + ")=" + F0(c.sigmaSk) +
                "N/mm\uE010");
  s.set(40, "   钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)");
  s.set(41, "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×" + G(concrete.ftk) + "/" + F2(c.rhoTe) + "/" + F0(c.sigmaSk) + "=" +
                F4(c.psi));
  s.set(42, "   最大裂缝宽度 ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
  s.set(43, "                     =2.1×" + F4(c.psi) + "×" + F0(c.sigmaSk) + "×(1.9×" + G(in.c) + "+0.08×" + G(in.phi) +
                "/" + F2(c.rhoTe) + ")/" + S(mat.Es()) + "=" + FormatFixed(static_cast<float>(c.omega), 3) + "mm");

  s.set(45, "5、强度计算（战时组合，支座弯矩调幅）已知配筋验算承载力。");
  s.set(46, "   材料调整：混凝土fcr=" + G(mat.gammaDConcrete()) + "×" + G(concrete.fc) + "=" + G(r.fcr) +
                "N/mm\uE010，钢筋抗拉强度为" + G(mat.gammaDSteel()) + "×" + G(rebar.fy) + "=" + FormatFixed(r.fyr, 0) + "N/mm\uE010");
  // xi_b by formula 7.1.4 with eps_cu capped at 0.0033 up to C50 (clause 7.1.2).
  if (in.grade <= 50)
    s.set(47, "   ξb=0.8÷[1+" + G(rebar.fy) + "÷(Es×0.0033)]=" + FormatFixed(r.xiB, 4) + "     《砼》规公式7.1.4");
  else
    s.set(47, "   ξb=0.8÷{1+" + G(rebar.fy) + "÷[Es×(0.0033-<" + G(in.grade) + "-50>×0.00001)]}=" +
                  FormatFixed(r.xiB, 4) + "     《砼》规公式7.1.4");
  s.set(48, "   受压区高度x=fy×As/(α×fc×b)=" + S(r.fyr) + "×" + As + "/(" + G(concrete.alpha1) + "×" + G(r.fcr) +
                "×1000)=" + F2(r.x) + "mm");
  if (r.withinBalanced) {
    // h0 is held in single precision, so it is printed from its 7 significant digits.
    s.set(49, "   ξ=x/ho=" + F2(r.x) + "/" + FormatFixed(r.h0, 0) + "=" + F4(r.xi) + "≤ξb");
    s.set(50, "   M=α×fc×b×x×(ho-x/2)=" + G(concrete.alpha1) + "×" + G(r.fcr) + "×1000×" + F2(r.x) + "×(" + S(r.h0) +
                  "-" + F2(r.x) + "/2)/1000000=" + F2(r.Mu) + "kN.m");
    const std::string product = FormatFixed(in.mu, 2) + "×" + F2(r.Mq) + "=" + F2(r.muMq);
    s.set(51, r.strengthOk ? "   ∵ M≥" + product + "   ∴ 满足强度要求！" : "   ∵ M＜" + product + "  ∴ 强度不够！");
  }
  return s.render();
}

SideWallRefusal finalSideWallCheck(const SideWallInput& in) {
  const char* water = "请正确输入水位！";
  if (in.grade < 20 || in.grade > 80) return {"请正确输入混凝土强度等级！", "你存心出错吗？！"};
  if (in.K > 1) return {"请正确输入静止土压力系数！", "别乱敲键盘！"};
  if (in.phi > 40) return {"请正确输入钢筋直径！", "有这么大的钢筋吗？！"};
  if (in.gamma1 < 5 || in.gamma < 10) return {"请正确输入土容重！", "你见过这么轻的泥土吗？苯蛋！"};
  if (in.mu > 1) return {"弯矩调幅系数不能超过1！", "别玩火！", false};
  if (!in.hinged && in.water == WaterLevel::AboveRoof) {
    if (in.Lw < in.L) return {water, "你搞错了，应该Lw≥L ！"};
    if (in.Lw > in.Lo + in.L) return {water, "水位有可能高出地面吗？ ！"};
  }
  if (!in.hinged && in.water == WaterLevel::BetweenSlabs && in.Lw > in.L) return {water, "你搞错了，应该L≥Lw ！"};
  return {};
}

namespace {

const char* kResultFields[] = {"Text16", "Text17", "Text18", "Text19"};

void setVerdict(Form& f, const char* name, bool ok) {
  f.setText(name, ok ? "满足要求" : "不满足要求");
  f.setFg(name, ok ? kVerdictOkFg : kVerdictFailFg);
  f.setBg(name, ok ? kVerdictOkBg : kVerdictFailBg);
}

void refuseAll(Form& f, const SideWallRefusal& bad) {
  f.message(bad.text, bad.title);
  if (!bad.blankSheet) return;
  f.setText("Text11", "");
  for (const char* name : kResultFields) f.setText(name, "");
}

}  // namespace

void runSideWall(Form& f) {
  const SideWallInput in = readSideWall(f);
  MaterialAdjustment mat{};
  SideWallRefusal bad = checkSideWall(in, mat);
  SideWallResult r;
  if (!bad) {
    r = computeSideWall(in, mat);
    if (!isFinite(r)) bad = {"计算结果超出数值范围，请检查输入数据", kInputTitle};
  }
  if (bad) {
    refuseAll(f, bad);
    return;
  }
  if (r.waterWarning) f.message("请正确输入水位！", "你搞错了，应该L≥Lw ！");
  f.setText("Text16", FormatFixed(r.rho, 3));
  f.setText("Text17", FormatFixed(static_cast<float>(r.crack.omega), 3));
  setVerdict(f, "Text18", r.crackOk);
  // An over-reinforced section (xi > xi_b) fails the strength check as well.
  setVerdict(f, "Text19", r.withinBalanced && r.strengthOk);
  if (!r.withinBalanced) f.message("请加大截面或配筋！", "截面不够！");
  else if (!r.strengthOk) f.message("请加大截面或配筋！", "强度不够！");
  f.setText("Text11", sideWallSheet(in, mat, r));
  if (const SideWallRefusal last = finalSideWallCheck(in)) refuseAll(f, last);
}

namespace {

// The wall from the base slab to the roof slab with the soil cover, the design water
// level and the pressures at its foot: earth (triangle), water (triangle), surcharge
// and blast load (uniform); the roof fixed (a hatched clamp) or hinged (a pin).
std::shared_ptr<const Drawing> wallDiagram(bool hinged, WaterLevel water) {
  auto g = std::make_shared<Drawing>(520, 230);
  const Color blue{0, 0, 160}, red{200, 0, 0}, soil{150, 110, 60}, waterBlue{0, 110, 200}, concrete{200, 200, 200};
  const float ground = 30, roof = 70, base = 200, wallL = 80, wallR = 96;
  // ground and soil cover
  g->line(wallR, ground, 250, ground, soil, 2);
  for (float x = 106; x <= 246; x += 16) g->line(x, ground, x - 8, ground + 8, soil);
  g->text(150, ground - 18, "地面", soil, 11);
  // roof slab, wall, base slab
  g->fillRect(10, roof - 10, wallR - 10, 10, concrete).rect(10, roof - 10, wallR - 10, 10);
  g->fillRect(wallL, roof, wallR - wallL, base - roof, concrete).rect(wallL, roof, wallR - wallL, base - roof);
  g->fillRect(10, base, wallR + 20, 14, concrete).rect(10, base, wallR + 20, 14);
  if (hinged) {
    g->ellipse(wallL + 8, roof + 4, 4, 4, red, true);
    g->text(8, roof + 6, "铰接", red, 11);
  } else {
    for (float y = roof - 10; y < roof + 10; y += 5) g->line(wallL - 6, y + 5, wallL, y, red);
    g->text(8, roof + 6, "固接", red, 11);
  }
  g->dimV(roof, base, 66, "L", blue);
  g->dimV(ground, roof, 66, "Lo", blue);
  // design water level
  float yWater = base;
  if (water == WaterLevel::AboveRoof) yWater = 45;
  if (water == WaterLevel::BetweenSlabs) yWater = 125;
  if (water != WaterLevel::BelowBase) {
    g->line(wallR, yWater, 250, yWater, waterBlue, 1.5f).polygon({200, yWater, 206, yWater - 8, 194, yWater - 8}, waterBlue, true);
    g->text(212, yWater + 3, "设防水位", waterBlue, 11);
    g->dimV(yWater, base, 262, "Lw", waterBlue);
  } else {
    g->text(150, base - 18, "水位低于底板", waterBlue, 11);
  }
  // pressure diagrams on the earth face, side by side
  float x = 280;
  auto label = [&](const char* t, Color c) { g->text(x, base + 10, t, c, 11); };
  // earth: a triangle with a kink at the water table
  const float kink = water == WaterLevel::BelowBase ? base : std::max(yWater, roof);
  const float wKink = 20 + 24 * (kink - roof) / (base - roof);
  g->polygon({x, roof, x + 6, roof, x + wKink, kink, x + wKink + 14, base, x, base}, soil);
  label("土压力", soil);
  x += 70;
  if (water != WaterLevel::BelowBase) {
    const float top = std::max(yWater, roof);
    g->polygon({x, top, x, base, x + 40, base, x + (yWater < roof ? 12.0f : 0.0f), top}, waterBlue);
    label("水压力", waterBlue);
    x += 60;
  }
  g->polygon({x, roof, x + 22, roof, x + 22, base, x, base}, red);
  for (float y = roof + 15; y < base; y += 30) g->arrow(x + 22, y, x + 2, y, red);
  label("qd、qr", red);
  return g;
}

const Color kMagenta{255, 0, 255};
const Color kRed{255, 0, 0};

// One picture per pair (support, water level); the others hidden.
struct PictureRow {
  const char* name;
  bool hinged;
  WaterLevel water;
};
const PictureRow kPictures[] = {
    {"OLE1", false, WaterLevel::BetweenSlabs}, {"OLE2", false, WaterLevel::AboveRoof},
    {"OLE3", false, WaterLevel::BelowBase},    {"OLE4", true, WaterLevel::BetweenSlabs},
    {"OLE5", true, WaterLevel::AboveRoof},     {"OLE6", true, WaterLevel::BelowBase},
};
const char* kWaterFields[] = {"Label7", "Text13", "Label8", "Text5", "Label9"};

// Water level or support changed: the picture of the pair, the water fields, and the
// sheet and verdicts of the previous compute cleared.
void caseChanged(Form& f) {
  WaterLevel water;
  if (WaterFromText(f.text("Combo1"), water)) {
    const bool hinged = f.checked("Option2");
    for (const auto& p : kPictures) f.setVisible(p.name, p.hinged == hinged && p.water == water);
    for (const char* name : kWaterFields) f.setVisible(name, water != WaterLevel::BelowBase);
  }
  for (const char* name : {"Text11", "Text18", "Text19"}) f.setText(name, "");
}

Node field(const std::string& name, const std::string& text, FilterClass filter, int width = 4) {
  return entry(name, text, filter).width(width);
}

Node verdict(const std::string& name, const std::string& label) {
  return entry(name, "").result().font(14, true).bg(kVerdictOkBg).width(10).label(label);
}

const FormDef& buildForm() {
  using FC = FilterClass;
  std::vector<Node> pictures;
  for (const auto& p : kPictures) {
    Node n = picture(p.name, wallDiagram(p.hinged, p.water)).size(416, 184);
    if (std::string(p.name) != "OLE1") n.hidden();
    pictures.push_back(n);
  }
  static const FormDef def(
      "Form17", "人防侧墙",
      column({
          frame("Frame1", "", {row({stretch(), stack(pictures), stretch()})}),
          row({
              frame("Frame2", "",
                    {
                        row({"截面信息：Lo=", field("Text1", "500", FC::Integer).label("Lo= … mm"), "mm；L=", field("Text2", "5000", FC::Integer).label("L= … mm"),
                             "mm；", stretch()}),
                        row({"          保护层厚C=", field("Text3", "50", FC::Integer).label("保护层厚C= … mm"), "mm；d=",
                             field("Text4", "400", FC::Integer).label("d= … mm"), "mm。", stretch()}),
                        row({"水土信息：土容重γ=", field("Text12", "18", FC::Decimal).label("土容重γ= … kN/m³"), "kN/m³；",
                             label("Label7", "浮容重γ₁="), field("Text13", "11", FC::Decimal).label("浮容重γ1= … kN/m³"),
                             label("Label8", "kN/m³  Lw="), field("Text5", "4500", FC::Integer).label("Lw= … mm"),
                             label("Label9", "mm，"), stretch()}),
                        row({label("Label10", "计算水位").fg(kRed),
                             combo("Combo1", {kWaterItems[0], kWaterItems[1], kWaterItems[2]}, kWaterItems[1], false,
                                   caseChanged)
                                 .label("计算水位"),
                             stretch()}),
                        row({"材料信息：混凝土强度等级C", field("Text6", "30", FC::Integer, 4).label("混凝土强度等级C"),
                             "；钢筋类别", combo("Combo2", {"HPB235", "HRB335", "HRB400"}, "HRB335", false).label("钢筋类别"),
                             "。", stretch()}),
                        row({"荷载信息：地面堆载q1=", field("Text7", "10", FC::Integer).label("地面堆载q1= … kN/m²"), "kN/m²；等效人防荷载qr=",
                             field("Text8", "60", FC::Integer).label("等效人防荷载qr= … kN/m²"), "kN/m²；", stretch()}),
                        row({"          静止土压力系数K=", field("Text9", "0.5", FC::Decimal).label("静止土压力系数K="), "。", stretch()}),
                        row({"计算参数：顶板与侧墙关系是", option("Option1", "固定；", true, caseChanged),
                             option("Option2", "铰接。", false, caseChanged), stretch()}),
                        row({"          弯矩调幅系数μ=", field("Text10", "0.8", FC::Decimal), stretch()}),
                    }),
              column({stretch(), button("Command1", "计     算", runSideWall), stretch()}),
              frame("Frame3", "",
                    {
                        row({label("Label20", "计算结果：").fg(kMagenta).font(0, true), stretch()}),
                        row({"实配钢筋：φ", field("Text14", "14", FC::Integer, 4).label("实配钢筋：φ … mm"), "@",
                             field("Text15", "100", FC::Integer, 4).label("@ … mm"), stretch()}),
                        row({"配筋率ρ=", entry("Text16", "").result().width(7), "%", stretch()}),
                        row({"裂缝宽度ω=", entry("Text17", "").result().width(7), "mm", stretch()}),
                        row({"裂缝：", verdict("Text18", "裂缝："), stretch()}),
                        row({"强度：", verdict("Text19", "强度："), stretch()}),
                    }),
          }),
          sheet("Text11", Scroll::Both, " "),
      }));
  return def;
}

}  // namespace

const FormDef& sideWallForm() { return buildForm(); }

static const FormRegistration kRegistration("Form17", sideWallForm);

}  // namespace qinglan::airdefence
