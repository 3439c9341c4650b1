#include "calculators/steel/steel_deck.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/report_text.h"
#include "core/sheet_format.h"
#include "kernel/concrete.h"

namespace qinglan::steel {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4

constexpr double kEs = 206000;  // N/mm2, deck steel
constexpr int kSlots = 81;      // 30 lines and 51 empty ones

const char* kNoThickness = "无此板厚";
const char* kNoType = "无此类型";
const char* kMissingType = "欠此类型";
const char* kWrong = "弄错了！";

const char* kThicknesses[] = {"0.6", "0.8", "1.0", "1.2"};

}  // namespace

const std::vector<DeckProfile>& DeckCatalogue() {
  // Section properties per metre of width for the plate thicknesses 0.6, 0.8, 1.0, 1.2 mm.
  static const std::vector<DeckProfile> kProfiles = {
      {"YX 173-300-300", 610, 173, 300, 1, 300, "Picture27",
       {kNoThickness, "560.52", "728.45", "903.6"}, {kNoThickness, "57.9", "73.71", "89.81"}},
      {"YX 130-300-600", 1000, 130, 300, 2, 600, "Picture1",
       {kNoThickness, "275.99", "358.09", "441.34"}, {kNoThickness, "41.5", "52.71", "63.95"}},
      {"YX 130-275-550", 914, 130, 275, 2, 550, "Picture2",
       {kNoThickness, "273.14", "349.44", "421.12"}, {kNoThickness, "39.77", "50.22", "60.3"}},
      {"YX 75-230-690(I)", 1100, 75, 230, 3, 690, "Picture3",
       {kNoThickness, "121.93", "154.42", "186.15"}, {kNoThickness, "31.53", "39.47", "47.32"}},
      {"YX 75-230-690(II)", 1100, 75, 230, 3, 690, "Picture4",
       {kNoThickness, "89.31", "118.75", "151.48"}, {kNoThickness, "20.1", "27.44", "36.01"}},
      {"YX 75-210-840", 1250, 75, 210, 4, 840, "Picture5",
       {kMissingType, kMissingType, kMissingType, kMissingType}, {kMissingType, kMissingType, kMissingType, kMissingType}},
      {"YX 75-200-600", 1000, 75, 200, 3, 600, "Picture6",
       {kNoThickness, "89.9", "119.3", "151.84"}, {kNoThickness, "21.95", "29.99", "39.39"}},
      {"YX 70-200-600", 1000, 70, 200, 3, 600, "Picture7",
       {kNoThickness, "76.57", "100.64", "128.19"}, {kNoThickness, "20.31", "27.37", "35.96"}},
      {"YX 28-200-600(I)", 1000, 28, 200, 3, 600, "Picture8",
       {"12.93", "17.24", "21.55", kNoThickness}, {"7.70", "10.21", "12.69", kNoThickness}},
      {"YX 28-200-600(II)", 1000, 28, 200, 3, 600, "Picture9",
       {"10.45", "14.63", "19.3", kNoThickness}, {"6.99", "9.42", "11.93", kNoThickness}},
      {"YX 28-150-900(I)", 1200, 28, 150, 6, 900, "Picture10",
       {"9.58", "12.77", "15.97", kNoThickness}, {"4.82", "6.39", "7.95", kNoThickness}},
      {"YX 28-150-900(II)", 1200, 28, 150, 6, 900, "Picture11",
       {"6.74", "9.86", "13.64", kNoThickness}, {"4.20", "5.76", "7.39", kNoThickness}},
      {"YX 28-150-900(III)", 1200, 28, 150, 6, 900, "Picture12",
       {kNoType, kNoType, kNoType, kNoType}, {kNoType, kNoType, kNoType, kNoType}},
      {"YX 28-150-900(IV)", 1200, 28, 150, 6, 900, "Picture13",
       {kNoType, kNoType, kNoType, kNoType}, {kNoType, kNoType, kNoType, kNoType}},
      {"YX 28-150-750(I)", 1000, 28, 150, 5, 750, "Picture14",
       {"9.71", "12.95", "16.19", kNoThickness}, {"4.90", "6.5", "8.09", kNoThickness}},
      {"YX 28-150-750(II)", 1000, 28, 150, 5, 750, "Picture15",
       {"6.72", "9.84", "13.65", kNoThickness}, {"4.26", "5.83", "7.5", kNoThickness}},
      {"YX 51-250-750", 1000, 51, 250, 3, 750, "Picture16",
       {kNoThickness, "44.23", "56.21", "67.88"}, {kNoThickness, "14.59", "18.28", "21.91"}},
      {"YX 38-175-700", 960, 38, 175, 4, 700, "Picture17",
       {"16.99", "24.44", "32.94", kNoThickness}, {"8.37", "12.56", "16.11", kNoThickness}},
      {"YX 35-125-750", 1000, 35, 125, 6, 750, "Picture18",
       {"13.85", "18.83", "23.54", kNoThickness}, {"7.48", "10", "12.44", kNoThickness}},
      {"YX 35-187.5-750", 1000, 35, 187, 4, 750, "Picture19",
       {"13.47", "17.97", "22.46", kNoThickness}, {"5.16", "6.85", "8.53", kNoThickness}},
      {"YX 35-115-690", 914, 35, 115, 6, 690, "Picture20",
       {"13.55", "18.13", "22.67", kNoThickness}, {"7.29", "9.69", "12.05", kNoThickness}},
      {"YX 35-115-677", 914, 35, 115, 6, 677, "Picture21",
       {"13.39", "17.85", "22.31", kNoThickness}, {"7.44", "9.86", "12.26", kNoThickness}},
      {"YX 28-300-900(I)", 1200, 28, 300, 3, 900, "Picture22",
       {"9.58", "12.77", "15.97", kNoThickness}, {"4.82", "6.39", "7.95", kNoThickness}},
      {"YX 28-300-900(II)", 1200, 28, 300, 3, 900, "Picture23",
       {"6.15", "8.76", "11.6", kNoThickness}, {"4.07", "5.52", "7", kNoThickness}},
      {"YX 28-100-800(I)", 1200, 28, 100, 8, 800, "Picture24",
       {"11.58", "15.44", "19.3", kNoThickness}, {"6.62", "8.78", "10.92", kNoThickness}},
      {"YX 28-100-800(II)", 1200, 28, 100, 8, 800, "Picture25",
       {"9.69", "14.63", "18.79", kNoThickness}, {"6.11", "8.45", "10.6", kNoThickness}},
      {"YX 21-180-900", 1100, 21, 180, 5, 900, "Picture26",
       {"4.81", "6.41", "8.01", kNoThickness}, {"3.19", "4.22", "5.25", kNoThickness}},
  };
  return kProfiles;
}

const DeckProfile* FindDeckProfile(const std::string& name) {
  for (const auto& p : DeckCatalogue())
    if (name == p.name) return &p;
  return nullptr;
}

// --- the check ----------------------------------------------------------------------------

DeckRefusal checkDeck(const DeckInput& in) {
  if (in.Is == 0 || in.Ws == 0) return {"请正确输入Is或Ws的数据！", kWrong, true};
  if (in.d * in.n == 0) return {"先选择钢板型号！", "注意！", true};
  if (!FindConcrete(in.grade, 20, 80)) return {"混凝土强度等级应为C20～C80（级差为5）！", kWrong};
  if (in.support == DeckSupport::Unknown) return {"请选择支座形式！", "注意！"};
  if (!(in.S > 0)) return {"波距S应大于0！", kWrong};
  if (!(in.L > 0)) return {"板跨L应大于0！", kWrong};
  return {};
}

DeckResult computeDeck(const DeckInput& in) {
  DeckResult r;
  if (const ConcreteDesignValues* c = FindConcrete(in.grade, 20, 80)) {
    r.fc = c->fc;
    r.ft = c->ft;
  }
  const double l = in.L / 1000;  // m
  const bool hinged = in.support == DeckSupport::Hinged;
  const double EI = kEs * in.Is * 10000;  // N.mm2 per metre strip, qk in kN/m2 acting as N/mm

  // Construction stage: the deck alone.
  r.qc = 1.2 * in.g + 1.4 * in.q2;
  r.qk = in.g + in.q2;
  if (hinged) {
    r.Mc = r.qc * l * l / 8;
    r.sigma = 1000 * r.Mc / in.Ws;
    r.stageOk = r.sigma <= in.f;
    r.w = 5 * r.qk * std::pow(in.L, 4) / (384 * EI);
  } else {
    r.Mc1 = r.qc * l * l / 8;        // fixed support
    r.Mc = 9 * r.qc * l * l / 128;   // span
    r.sigma = 1000 * r.Mc / in.Ws;
    r.sigma1 = 1000 * r.Mc1 / in.Ws;
    r.stageOk = r.sigma <= in.f && r.sigma1 <= in.f;
    r.w = 0.00542 * r.qk * std::pow(in.L, 4) / EI;
  }

  // Service stage: the composite slab.
  r.q = 1.2 * in.g + 1.4 * in.q1;
  if (hinged) {
    r.M = r.q * l * l / 8;
  } else {
    r.M = 9 * r.q * l * l / 128;
    r.M1 = r.q * l * l / 8;
  }
  r.Ap = RoundHalfEven(in.d * in.B / in.n);  // steel within one pitch
  r.hc = in.h - in.h1;
  r.ho = in.h - 25;
  r.fAp = in.f * r.Ap;
  r.fchcS = r.fc * r.hc * in.S;
  r.neutralAxisAbove = r.fAp <= r.fchcS;
  if (r.neutralAxisAbove) {
    r.x = r.fAp / (r.fc * in.S);
    r.Mu = 0.8 * r.fc * r.x * in.S * (r.ho - r.x / 2) * 1e-6;  // (7.3.4-1)
    r.bendingOk = r.M <= r.Mu;
  }
  // Design shear at the support: q L / 2 for hinged ends; the reaction at the fixed end,
  // 5 q L / 8, when one end is fixed.
  r.V = hinged ? r.q * l / 2 : 5 * r.q * l / 8;
  r.Vin = 0.7 * r.ft * in.S * r.ho;  // (7.3.6), N
  r.shearOk = r.V <= r.Vin / 1000;
  return r;
}

namespace {

// Whether every figure the deck window shows or divides by is a finite number.
bool DeckFinite(const DeckResult& r) {
  return AllFinite({r.qc, r.qk, r.Mc, r.Mc1, r.sigma, r.sigma1, r.w, r.w / 1000, r.q, r.M, r.M1, r.Ap,
                    r.hc, r.ho, r.fAp, r.fchcS, r.x, r.Mu, r.V, r.Vin, r.Vin / 1000});
}

}  // namespace

std::string deckSheet(const DeckInput& in, const DeckResult& r) {
  ReportText s(kSlots);
  const bool hinged = in.support == DeckSupport::Hinged;
  const std::string L2 = F2(in.L / 1000);
  const std::string crlf = "\r\n";
  const std::string fText = G(in.f);
  // "≤ [f]=" or "＞ [f]=" after a stress in N/mm2, by that stress's own comparison.
  auto against = [&](double sigma) { return std::string(sigma <= in.f ? "N/mm\uE010≤ [f]=" : "N/mm\uE010＞ [f]="); };
  auto supportLine = [&](double q, double M1) {
    return "         支座弯矩：M1=q×L\uE010/8=" + F2(q) + "×" + L2 + "\uE010/8=" + F2(M1) + "kN.mm";
  };
  auto spanLine = [&](double q, double M) {
    return "         跨中弯矩：M=9×q×L\uE010/128=9×" + F2(q) + "×" + L2 + "\uE010/128=" + F2(M) + "kN.mm";
  };
  auto hingedLine = [&](double q, double M) {
    return "         弯矩计算：M=q×L\uE010/8=" + F2(q) + "×" + L2 + "\uE010/8=" + F2(M) + "kN.mm";
  };

  s.set(1, "本工程依据规范《压型金属板设计施工规程》YBJ216-88及《高层民用建筑钢结构技术规程》JGJ 99-98进行计算。");
  s.set(2, "条件：荷载标准值：恒载g=" + F2(in.g) + "kN/m\uE010、活荷载q1=" + F2(in.q1) + "kN/m\uE010、施工荷载q2=" +
               F2(in.q2) + "kN/m\uE010");
  s.set(3, "      材料标准值：钢板厚度d=" + F1(in.d) + "mm、展开宽度B=" + G(in.B) + "mm、设计强度f=" + fText +
               "N/mm\uE010");
  s.set(4, "                      Is=" + F2(in.Is) + "cm4/m；Ws=" + F2(in.Ws) + "cm\uE011/m；波高h1=" + G(in.h1) +
               "mm，波距S=" + G(in.S) + "mm，波数n=" + G(in.n) + "个。");
  s.set(5, "                  混凝土强度等级为C" + G(in.grade) + "、板跨度L=" + G(in.L) + "mm，组合楼板总厚度h=" +
               G(in.h) + "mm，");
  s.set(6, "                      其中混凝土部分板厚度hc=" + G(r.hc) +
               (hinged ? "mm。按两端饺接计算。" : "mm。按一端饺接,一端刚接计算"));
  s.set(7, "计算：1、施工阶段验算：");
  s.set(8, "         荷载计算：q=1.2×g+1.4×q2=1.2×" + F2(in.g) + "+1.4×" + F2(in.q2) + "=" + F2(r.qc) + "kN/m\uE010");
  s.set(9, hinged ? hingedLine(r.qc, r.Mc) : supportLine(r.qc, r.Mc1) + crlf + spanLine(r.qc, r.Mc));
  std::string stress = "         强度计算：f=M/Ws=" + F2(r.Mc) + "×1000/" + F2(in.Ws) + "=" + F0(r.sigma) +
                       against(r.sigma) + fText + "N/mm\uE010";
  if (!hinged)
    stress += crlf + (r.stageOk ? "                   f1=M1/Ws=" : "         强度计算：f1=M1/Ws=") + F2(r.Mc1) +
              "×1000/" + F2(in.Ws) + "=" + F0(r.sigma1) + against(r.sigma1) + fText + "N/mm\uE010";
  s.set(10, stress);
  s.set(11, r.stageOk ? "         施工阶段验算满足要求！" : "         施工阶段验算不满足要求！应增加支撑！");
  s.set(12, "         挠度验算：qk=g+q2=" + F2(in.g) + "+" + F2(in.q2) + "=" + F2(r.qk) + "kN/m\uE010");
  const std::string deflection = "×" + F2(r.qk) + "×" + G(in.L) + "⁴/(";
  s.set(13, hinged ? "         w=5×qk×L⁴/(384×Es×Is)=5" + deflection + "384×206000×" + G(in.Is * 10000) + ")"
                   : "         w=0.00542×qk×L⁴/(Es×Is)=0.00542" + deflection + "206000×" + G(in.Is * 10000) + ")");
  // No deflection (no load): the span over it is unbounded.
  s.set(14, "                    =" + FormatFixed(r.w / 1000, 5) + "m=" + F2(r.w) + "mm=L/" +
                (r.w != 0 ? F0(in.L / r.w) : "∞"));
  s.set(15, "      2、使用阶段验算：(按《高钢规》7.3.3条：)");
  s.set(16, "         其中一个波距内钢板截面面积Ap=d×B/n=" + G(in.d) + "×" + G(in.B) + "/" + G(in.n) + "=" + F0(r.Ap) +
                "mm\uE010。");
  s.set(17, "    (1)、抗弯验算：(按单向板验算)");
  s.set(18, "         荷载计算：q=1.2×g+1.4×q1=1.2×" + F2(in.g) + "+1.4×" + F2(in.q1) + "=" + F2(r.q) + "kN/m\uE010");
  s.set(19, hinged ? hingedLine(r.q, r.M) : spanLine(r.q, r.M) + crlf + supportLine(r.q, r.M1));
  s.set(20, "         塑性中和轴位置：  Ap×f=" + F0(r.Ap) + "×" + fText + "=" + F0(r.fAp) +
                (r.neutralAxisAbove ? "≤fc×hc×S=" : "＞fc×hc×S=") + G(r.fc) + "×" + G(r.hc) + "×" + G(in.S) + "=" +
                F0(r.fchcS));
  if (r.neutralAxisAbove) {
    s.set(21, "         表明塑性中和轴在压形钢板顶面以上：");
    s.set(22, "                  x=f×Ap/(fc×b)=" + fText + "×" + F0(r.Ap) + "/(" + G(r.fc) + "×" + G(in.S) + ")=" +
                  F2(r.x) + "mm");
    s.set(23, "         按《高钢规》式(7.3.4-1)计算：");
    s.set(24, "                 Mu=0.8fc x s (ho-x/2)=0.8×" + G(r.fc) + "×" + F2(r.x) + "×" + G(in.S) + "×(" +
                  G(r.ho) + "-" + F2(r.x) + "/2)=" + F2(r.Mu) + "kN.m");
    s.set(25, "                 M=" + F2(r.M) +
                  (r.bendingOk ? "kN.m≤Mu=" + F2(r.Mu) + "kN.m，满足抗弯要求！"
                               : "kN.m＞Mu=" + F2(r.Mu) + "kN.m，不满足抗弯要求！"));
  } else {
    s.set(21, "         按《高钢规》式(7.3.4-2)计算：由于比较复杂，本程序不提供计算过程！");
    s.set(22, std::string(10, ' '));
    s.set(23, std::string(9, ' '));
    s.set(24, std::string(8, ' '));
    s.set(25, std::string(12, ' '));
  }
  s.set(26, "    (2)、抗剪验算：");
  s.set(27, hinged ? "         支座处剪力V=q×L/2=" + F2(r.q) + "×" + L2 + "/2=" + F2(r.V) + "kN。"
                   : "         支座处剪力V=5×q×L/8=5×" + F2(r.q) + "×" + L2 + "/8=" + F2(r.V) + "kN。");
  s.set(28, "         按《高钢规》式(7.3.6)计算：");
  s.set(29, "                  Vin=0.7ft S ho=0.7×" + G(r.ft) + "×" + G(in.S) + "×" + G(r.ho) + "=" +
                FormatInteger(r.Vin) + "N=" + F2(r.Vin / 1000) + "kN");
  s.set(30, "                  V=" + F2(r.V) +
                (r.shearOk ? "kN≤Min=" + F2(r.Vin / 1000) + "kN，满足抗剪要求！"
                           : "kN＞Min=" + F2(r.Vin / 1000) + "kN，不满足抗剪要求！"));
  return s.render();
}

// --- the window ------------------------------------------------------------------------------

DeckInput readDeck(const Form& f) {
  DeckInput in;
  in.g = f.number("Text1");
  in.q1 = f.number("Text2");
  in.q2 = f.number("Text3");
  in.d = f.number("Text7");
  in.f = f.number("Text5");
  in.h1 = f.number("Text10");
  in.S = f.number("Text12");
  in.B = f.number("Text8");
  in.n = f.number("Text13");
  in.Is = f.number("Text14");
  in.Ws = f.number("Text4");
  in.h = f.number("Text11");
  in.L = f.number("Text6");
  in.grade = f.number("Text9");
  const std::string& support = f.text("Combo3");
  in.support = support == "两端饺接"           ? DeckSupport::Hinged
               : support == "一端饺接,一端刚接" ? DeckSupport::HingedFixed
                                                : DeckSupport::Unknown;
  return in;
}

void runDeck(Form& f) {
  const DeckInput in = readDeck(f);
  DeckRefusal bad = checkDeck(in);
  DeckResult r;
  if (!bad) {
    r = computeDeck(in);
    if (!DeckFinite(r) || !std::isfinite(in.Is * 10000) || (r.w != 0 && !std::isfinite(in.L / r.w)))
      bad = {"计算结果超出数值范围，请检查输入数据！", kWrong};
  }
  if (bad) {
    if (bad.keepSheet) f.message(bad.text, bad.title);
    else f.refuse(bad.text, bad.title, "RichTextBox1");
    return;
  }
  if (!r.stageOk) f.message("应增加支撑！", "施工阶段验算不满足！");
  if (r.neutralAxisAbove && !r.bendingOk) f.message("应加大钢板厚度或加钢筋！", "使用阶段抗弯验算不满足！");
  if (!r.shearOk) f.message("应加大楼板厚度或加钢筋！", "使用阶段抗剪验算不满足！");
  f.setText("RichTextBox1", deckSheet(in, r));
}

void copyDeckData(Form& f) {
  f.setText("Text8", G(f.number("Text17")));
  f.setText("Text14", G(f.number("Text15")));
  f.setText("Text4", G(f.number("Text16")));
  f.setText("Text7", F1(f.number("Combo2")));
  f.setText("Text10", f.text("Text18"));
  f.setText("Text12", f.text("Text19"));
  f.setText("Text13", f.text("Text20"));
}

void chooseDeckProfile(Form& f) {
  const DeckProfile* p = FindDeckProfile(f.text("Combo1"));
  if (!p) return;
  f.setText("Text17", std::to_string(p->B));
  f.setText("Text18", std::to_string(p->rib));
  f.setText("Text19", std::to_string(p->pitch));
  f.setText("Text20", std::to_string(p->ribs));
  f.bringToFront(p->picture);
}

void chooseDeckThickness(Form& f) {
  const std::string& t = f.text("Combo2");
  int k = -1;
  for (int i = 0; i < 4; ++i)
    if (t == kThicknesses[i]) k = i;
  if (k < 0) return;
  const DeckProfile* p = FindDeckProfile(f.text("Combo1"));
  if (!p) {
    f.setText("Text15", kMissingType);
    f.setText("Text16", kMissingType);
    f.setText("Text18", "75");
    return;
  }
  f.setText("Text15", p->Is[k]);
  f.setText("Text16", p->Ws[k]);
}

// --- drawings ------------------------------------------------------------------------------------

namespace {
const Color kSteelLine{30, 60, 140}, kDim{0, 0, 160}, kConcrete{215, 215, 215};

// Corner points of n ribs of a trapezoidal profile, crest up, in profile millimetres (x
// along the width from the first trough, y up from the trough).
std::vector<double> ProfilePoints(int ribs, double pitch, double rib) {
  const double web = std::min(0.18 * pitch, 0.35 * rib);  // horizontal run of a web
  const double flat = pitch - 2 * web;
  const double crest = 0.45 * flat, trough = flat - crest;
  std::vector<double> pts;
  for (int i = 0; i < ribs; ++i) {
    const double x = i * pitch;
    const double xs[] = {x, x + trough / 2, x + trough / 2 + web, x + trough / 2 + web + crest,
                         x + trough / 2 + 2 * web + crest};
    const double ys[] = {0, 0, rib, rib, 0};
    for (int k = i == 0 ? 0 : 1; k < 5; ++k) {
      pts.push_back(xs[k]);
      pts.push_back(ys[k]);
    }
  }
  pts.push_back(ribs * pitch);
  pts.push_back(0);
  return pts;
}
}  // namespace

std::shared_ptr<const Drawing> deckSketch(const DeckProfile& p) {
  const float W = 440, H = 150;
  auto d = std::make_shared<Drawing>(static_cast<int>(W), static_cast<int>(H));
  const double width = p.ribs * static_cast<double>(p.pitch);
  // Horizontal scale to fit the width; the rib height at the same scale, but raised to at
  // least 30 units so that a shallow profile still reads (the dimensions give the sizes).
  const double sx = 360 / width;
  const double sy = std::min(std::max(sx, 30.0 / p.rib), 80.0 / p.rib);
  const double left = 50, base = 100;
  auto X = [&](double x) { return static_cast<float>(left + sx * x); };
  auto Y = [&](double y) { return static_cast<float>(base - sy * y); };
  const std::vector<double> pts = ProfilePoints(p.ribs, p.pitch, p.rib);
  for (size_t i = 0; i + 3 < pts.size(); i += 2)
    d->line(X(pts[i]), Y(pts[i + 1]), X(pts[i + 2]), Y(pts[i + 3]), kSteelLine, 2.5f);
  d->text(4, 2, p.name, kBlack, 13);
  // rib height at the left, one pitch and the cover width below
  d->line(X(0) - 4, Y(p.rib), X(0) - 22, Y(p.rib), kDim).line(X(0) - 4, Y(0), X(0) - 22, Y(0), kDim);
  d->dimV(Y(p.rib), Y(0), X(0) - 18, std::to_string(p.rib), kDim);
  d->dimH(X(0), X(p.pitch), base + 16, std::to_string(p.pitch), kDim);
  d->line(X(0), base + 4, X(0), base + 42, kDim).line(X(width), base + 4, X(width), base + 42, kDim);
  d->line(X(p.pitch), base + 4, X(p.pitch), base + 20, kDim);
  d->dimH(X(0), X(width), base + 38, "有效宽度 " + std::to_string(p.cover), kDim);
  return d;
}

namespace {

// The composite slab over one pitch: concrete cast on the deck, with its depths.
std::shared_ptr<const Drawing> slabSketch() {
  auto d = std::make_shared<Drawing>(300, 170);
  const double pitch = 200, rib = 75, h = 130;
  const double s = 1.0;
  const double left = 50, base = 140, top = base - h * s;
  const std::vector<double> pts = ProfilePoints(1, pitch, rib);
  // Concrete above the deck: the slab outline down to the profile.
  std::vector<float> concrete = {static_cast<float>(left), static_cast<float>(top),
                                 static_cast<float>(left + pitch * s), static_cast<float>(top)};
  for (size_t i = pts.size(); i >= 2; i -= 2) {
    concrete.push_back(static_cast<float>(left + s * pts[i - 2]));
    concrete.push_back(static_cast<float>(base - s * pts[i - 1]));
  }
  d->polygon(concrete, kConcrete, true);
  for (size_t i = 0; i + 3 < pts.size(); i += 2)
    d->line(static_cast<float>(left + s * pts[i]), static_cast<float>(base - s * pts[i + 1]),
            static_cast<float>(left + s * pts[i + 2]), static_cast<float>(base - s * pts[i + 3]), kSteelLine, 2.5f);
  const float xr = static_cast<float>(left + pitch * s);
  d->dimV(static_cast<float>(top), static_cast<float>(base), static_cast<float>(left - 26), "h", kDim);
  d->dimV(static_cast<float>(top), static_cast<float>(base - rib * s), xr + 16, "hc", kDim);
  d->dimV(static_cast<float>(base - rib * s), static_cast<float>(base), xr + 16, "h1", kDim);
  d->dimH(static_cast<float>(left), xr, static_cast<float>(base + 16), "S", kDim);
  d->text(static_cast<float>(left + 60), static_cast<float>(top + 10), "混凝土", kBlack, 12);
  d->text(static_cast<float>(left + 76), static_cast<float>(base - 22), "压型钢板", kSteelLine, 12);
  return d;
}

using FC = FilterClass;

Node field(const char* label, const char* name, const char* text, FC filter, const char* unit, const char* describe) {
  return row({label, entry(name, text, filter).width(7).label(describe), unit, stretch()});
}

Node display(const char* label, const char* name, const char* text, const char* unit, const char* describe) {
  return row({label, entry(name, text).width(8).result().label(describe), unit, stretch()});
}

Node catalogueFrame() {
  std::vector<std::string> names;
  for (const auto& p : DeckCatalogue()) names.push_back(p.name);
  // 27 pictures in one place; the one of the profile shown first is declared last (on top).
  std::vector<Node> pictures;
  const DeckProfile* first = FindDeckProfile("YX 75-230-690(I)");
  for (int i = 1; i <= 27; ++i) {
    const std::string name = "Picture" + std::to_string(i);
    if (name == first->picture) continue;
    for (const auto& p : DeckCatalogue())
      if (name == p.picture) pictures.push_back(picture(name, deckSketch(p)).size(440, 150));
  }
  pictures.push_back(picture(first->picture, deckSketch(*first)).size(440, 150));
  return frame("Frame3", "",
               {row({
                   column({
                       row({"各种压型钢板参数查询",
                            combo("Combo1", names, "YX 75-230-690(I)", false, chooseDeckProfile).label("压型钢板型号"),
                            "板厚d=",
                            combo("Combo2", {"0.6", "0.8", "1.0", "1.2"}, "1.0", false, chooseDeckThickness)
                                .label("板厚d … mm"),
                            "mm", stretch()}),
                       stack(pictures),
                   }),
                   column({
                       display("波高=", "Text18", "75", "mm", "波高 … mm"),
                       display("波距=", "Text19", "230", "mm", "波距 … mm"),
                       display("展开宽度B=", "Text17", "1100", "mm", "展开宽度B … mm"),
                       display("Is=", "Text15", "728.45", "cm⁴/m", "Is … cm⁴/m"),
                       display("Ws=", "Text16", "73.71", "cm³/m", "Ws … cm³/m"),
                       row({entry("Text20", "").hidden().label("有效宽范围内波数")}),
                       stretch(),
                   }),
                   stretch(),
               })});
}

Node entryFrame() {
  return frame("Frame2", "",
               {row({
                   column({
                       field("恒载g=", "Text1", "4.0", FC::Decimal, "kN/m²", "恒载g … kN/m²"),
                       field("活荷载g=", "Text2", "2.0", FC::Decimal, "kN/m²", "活荷载q1 … kN/m²"),
                       field("施工荷载g=", "Text3", "1.5", FC::Decimal, "kN/m²", "施工荷载q2 … kN/m²"),
                       field("钢板厚度d=", "Text7", "1.1", FC::Decimal, "mm", "钢板厚度d … mm"),
                       field("f=", "Text5", "205", FC::Integer, "N/mm²", "f … N/mm²"),
                       field("波高h1=", "Text10", "75", FC::Integer, "mm", "波高h1 … mm"),
                       field("波距S=", "Text12", "200", FC::Integer, "mm", "波距S … mm"),
                   }),
                   column({
                       field("展开宽度B=", "Text8", "1050", FC::Integer, "mm", "展开宽度B … mm"),
                       field("有效宽范围内波数n=", "Text13", "2", FC::Integer, "", "有效宽范围内波数n"),
                       field("Is=", "Text14", "121.93", FC::Decimal, "cm⁴/m", "Is … cm⁴/m"),
                       field("Ws=", "Text4", "31.53", FC::Decimal, "cm³/m", "Ws … cm³/m"),
                       field("组合板厚h=", "Text11", "130", FC::Integer, "mm", "组合板厚h … mm"),
                       field("板跨L=", "Text6", "2700", FC::Integer, "mm", "板跨L … mm"),
                       field("混凝土强度等级C", "Text9", "30", FC::Integer, "", "混凝土强度等级C …"),
                   }),
               })});
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form23", "压型钢板",
      column({
          catalogueFrame(),
          frame("Frame1", "",
                {
                    row({
                        entryFrame(),
                        column({
                            row({"支座形式：",
                                 combo("Combo3", {"两端饺接", "一端饺接,一端刚接"}, "两端饺接", false).label("支座形式"),
                                 stretch()}),
                            row({button("Command1", "验  算", runDeck), button("Command2", "读取上面数据", copyDeckData),
                                 stretch()}),
                            picture("OLE1", slabSketch()).size(300, 170),
                            stretch(),
                        }),
                        stretch(),
                    }),
                    sheet("RichTextBox1", Scroll::Both),
                }),
      }),
      MessageIcon::Error, "Command1");
  return def;
}

}  // namespace

const FormDef& steelDeckForm() { return buildForm(); }

static const FormRegistration kRegistration("Form23", steelDeckForm);

}  // namespace qinglan::steel
