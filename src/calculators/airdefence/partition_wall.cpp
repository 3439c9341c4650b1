#include "calculators/airdefence/partition_wall.h"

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

const char* kInputTitle = "输入有误";

// Two decimals without a digit before the point below 1 (".35", "-.35").
std::string F2NoLeadingZero(double v) {
  std::string t = FormatFixed(v, 2);
  if (t.rfind("0.", 0) == 0) return t.substr(1);
  if (t.rfind("-0.", 0) == 0) return "-" + t.substr(2);
  return t;
}

}  // namespace

PartitionWallInput readPartitionWall(const Form& f) {
  PartitionWallInput in;
  in.d = f.number("Text1");
  in.L = f.number("Text2");
  in.c = f.number("Text3");
  in.grade = f.number("Text4");
  const double N = f.number("Text5");
  in.nFits = FitsSingle(N) && FitsSingle(static_cast<double>(ToSingle(N)) * 1000);
  in.N = ToSingle(N);
  in.q = f.number("Text6");
  in.rebarText = f.text("Combo1");
  return in;
}

PartitionWallRefusal checkPartitionWall(const PartitionWallInput& in, MaterialAdjustment& mat) {
  if (!FindAirDefenceConcrete(in.grade))
    return {"混凝土强度等级只能为C20、C25、C30……C80，请重新输入", kInputTitle};
  if (!FindMaterialAdjustment(in.grade, in.rebarText, mat))
    return {"钢筋类别只能为HPB235、HRB335或HRB400，请重新选择", kInputTitle};
  if (!in.nFits) return {"轴力N超出数值范围，请重新输入", kInputTitle};
  // No field takes a minus sign, so a negative value can only be pasted: a tension N, a
  // negative height or load has no meaning here (thickness and cover have their own checks).
  if (in.L < 0 || in.N < 0 || in.q < 0) return {"输入数据不能为负数，请重新输入", kInputTitle};
  if (in.N == 0) return {"轴力N不能为0，请重新输入", kInputTitle};
  if (in.d == 0) return {"隔墙厚度d不能为0，请重新输入", kInputTitle};
  // h0 - a is the lever arm of the bars: it must be positive.
  if (static_cast<double>(static_cast<float>(in.d - in.c - 5)) <= in.c + 5)
    return {"隔墙截面有效高度ho必须大于αs，请加大墙厚或减小保护层厚度", kInputTitle};
  return {};
}

PartitionWallResult computePartitionWall(const PartitionWallInput& in, const MaterialAdjustment& mat) {
  PartitionWallResult r;
  const ConcreteDesignValues& concrete = *mat.concrete;
  const double alpha1 = concrete.alpha1, beta1 = concrete.beta1, d = in.d;
  r.a = in.c + 5;
  const double L = in.L / 1000;
  r.M = in.q * (L * L) / 12;
  r.fcr = mat.fcr();
  r.fyr = mat.fyr();
  const double fcr = r.fcr, fyr = r.fyr;
  const double N = in.N;  // kN
  // N x 1000 in newtons, held in single precision as N is; every formula below takes it.
  const double N1000 = static_cast<float>(N * 1000);

  // Formula 7.3.4-1 with symmetric reinforcement (alpha1 printed, not applied).
  r.chi = N1000 / (fcr * 1000);
  r.h0 = static_cast<float>(d - in.c - 5);
  const double h0 = r.h0;
  r.xi = r.chi / h0;
  // Formula 7.1.4 with the unadjusted fy and eps_cu capped at 0.0033 up to C50.
  r.xiB = BalancedDepthRatio(beta1, in.grade, mat.rebar->fy, mat.Es(), XiRule::Capped);
  // xi = xi_b exactly is taken as large eccentricity: the section is then balanced.
  r.large = r.xi <= r.xiB;

  // Slenderness, clause 7.3.10.
  const double A = 1000 * d;
  r.zeta1Raw = 0.5 * fcr * A / N1000;
  r.zeta1 = r.zeta1Raw > 1 ? 1 : r.zeta1Raw;
  r.Lo = 1.25 * in.L;
  r.LoOverD = r.Lo / d;
  r.zeta2Raw = 1.15 - 0.01 * r.Lo / d;
  r.zeta2 = r.LoOverD < 15 ? 1 : r.zeta2Raw;
  r.ea = d / 30 < 20 ? 20 : d / 30;
  r.e0 = 1000 * r.M / N;
  r.ei = r.e0 + r.ea;
  r.etaRaw = 1 + (r.LoOverD * r.LoOverD) * r.zeta1 * r.zeta2 / (1400 * r.ei / h0);  // formula 7.3.10-1
  r.i = 0.289 * d;
  r.LoOverI = r.Lo / r.i;
  r.eta = r.LoOverI < 17.5 ? 1 : r.etaRaw;
  r.e = r.eta * r.ei + d / 2 - r.a;  // formula 7.3.4-3

  const double lever = fyr * (h0 - r.a);
  if (r.large) {
    r.chiBelow2a = r.chi < 2 * r.a;
    if (!r.chiBelow2a) {
      r.As = (N1000 * r.e - fcr * 1000 * r.chi * (h0 - r.chi / 2)) / lever;  // formula 7.3.4-2
    } else {
      r.es = r.eta * r.ei - d / 2 + r.a;  // formula 7.2.5
      r.As = N1000 * r.es / lever;
    }
  } else {
    const double h0sq = h0 * h0;
    r.xiSmall = r.xiB + (N1000 - r.xiB * alpha1 * fcr * 1000 * h0) /
                            ((N1000 * r.e - 0.43 * fcr * 1000 * h0sq) / ((beta1 - r.xiB) * (h0 - r.a)) +
                             fcr * 1000 * h0);
    r.As = (N1000 * r.e - r.xiSmall * (1 - 0.5 * r.xiSmall) * alpha1 * fcr * 1000 * h0sq) / lever;  // 7.3.4-7
  }
  r.rho = ToSingle(std::fabs(r.As / (10 * d)));
  return r;
}

bool isFinite(const PartitionWallResult& r) {
  if (!AllFinite({r.M, r.chi, r.xi, r.xiB, r.zeta1Raw, r.Lo, r.LoOverD, r.zeta2Raw, r.e0, r.ei, r.etaRaw, r.i,
                  r.LoOverI, r.eta, r.e, r.es, r.xiSmall, r.As, std::fabs(r.As / 10)}))
    return false;
  return FitsSingle(std::fabs(r.As) / 10);
}

std::string partitionWallSheet(const PartitionWallInput& in, const MaterialAdjustment& mat,
                               const PartitionWallResult& r) {
  ReportText s(76);
  const ConcreteDesignValues& concrete = *mat.concrete;
  const RebarGrade& rebar = *mat.rebar;
  const std::string N = S(in.N), fcr = G(r.fcr), h0 = S(r.h0), d = G(in.d), a = G(r.a), fyr = S(r.fyr);
  const std::string alpha1 = G(concrete.alpha1);
  s.set(1, "                    计 算 书");
  s.set(2, "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。");
  s.set(3, "本隔墙按压弯构件计算。");
  s.set(5, "条件：地下室层高L=" + G(in.L) + "mm，隔墙厚度d=" + d + "mm，保护层厚度c=" + G(in.c) + "mm，");
  s.set(6, "      混凝土强度等级为C" + G(in.grade) + "，fc=" + G(concrete.fc) + "N/mm\uE010，材料调整系数γd=" +
               G(mat.gammaDConcrete()));
  s.set(7, "      钢筋等级为" + in.rebarText + "，fy=" + G(rebar.fy) + "N/mm\uE010，材料调整系数γd=" +
               G(mat.gammaDSteel()));
  s.set(8, "      竖向轴力N=" + N + "kN，等效人防荷载q=" + G(in.q) + "kN/m\uE010");
  s.set(11, "计算 1、弯矩计算：");
  s.set(12, "        M=q×L\uE010/12=" + G(in.q) + "×" + G(in.L / 1000) + "\uE010=" + F2NoLeadingZero(r.M) + "kN.m");
  s.set(13, "     2、强度计算：");
  s.set(14, "        根据规范公式7.3.4-1，按对称截面配筋方式");
  s.set(15, "        N =α×fcr× b× χ");
  s.set(16, "        χ=N÷(α×fcr×b)=" + N + "×1000÷(" + alpha1 + "×" + fcr + "×1000)=" + F0(r.chi) + "mm");
  s.set(17, "        ξ=χ/ho =" + F2NoLeadingZero(r.chi) + "÷" + h0 + "=" + F4(r.xi));
  s.set(18, "         根据规范公式7.1.4");
  if (in.grade > 50)
    s.set(19, "        ξb=" + F2(concrete.beta1) + "÷{1+" + G(rebar.fy) + "÷[" + S(mat.Es()) + "×(0.0033-<" +
                  G(in.grade) + "-50>×0.00001)]}=" + F4(r.xiB));
  else
    s.set(19, "        ξb=" + F2(concrete.beta1) + "÷[1+" + G(rebar.fy) + "÷(" + S(mat.Es()) + "×0.0033)]=" + F4(r.xiB));
  s.set(20, r.large ? "        ξ<ξb，为大偏心受压" : "         ξ>ξb，为小偏心受压");
  s.set(21, "         根据规范公式7.3.10，");
  s.set(22, "        ξ1=0.5×fcr×A/N=0.5×" + fcr + "×1000×" + d + "/(" + N + "×1000)=" + F2(r.zeta1Raw));
  s.set(23, r.zeta1Raw > 1 ? "        ξ1 > 1，取ξ1 =1" : "         ");
  s.set(24, "         墙的计算跨度取Lo=1.25H=1.25×" + G(in.L) + "=" + F0(r.Lo) + "mm");
  s.set(25, "        ξ2=1.15-0.01×Lo/h =1.15-0.01×" + F2(r.Lo) + "/" + d + "=" + F2(r.zeta2Raw));
  s.set(26, r.LoOverD < 15 ? "         Lo / h = " + F2(r.LoOverD) + " < 15，取ξ2 =1" : "         ");
  s.set(27, "        根据规范公式7.3.4-4");
  if (r.large) {
    s.set(28, "        eo = M / N =" + G(r.M) + "×1000/" + N + "= " + F0(r.e0) + "mm");
    s.set(29, "        ei = eo + ea = " + F0(r.e0) + "+" + F0(r.ea) + "=" + F0(r.ei) + "mm");
  } else {
    s.set(28, "        eo=M/N=" + G(r.M) + "×1000/" + N + "=" + F0(r.e0) + "mm");
    s.set(29, "        ei=eo+ea=" + F0(r.e0) + "+" + F0(r.ea) + "=" + F0(r.ei) + "mm");
  }
  s.set(30, "        根据规范公式7.3.10-1");
  s.set(31, "        η= 1+(Lo/h)\uE010×ξ1×ξ2/(1400×ei/ho)");
  s.set(32, "          = 1+(" + F0(r.Lo) + "/" + d + ")\uE010×" + F2(r.zeta1) + "×" + F2(r.zeta2) + "/(1400×" + F2(r.ei) +
                "/" + h0 + ")");
  s.set(33, "          = " + F2(r.etaRaw));
  if (r.LoOverI < 17.5) {
    s.set(34, "        回转半径i=√(I/A)=(bh\uE011/12bh)=√(h\uE010/12)=0.289h=0.289×" + d + "=" + F2(r.i) + "mm");
    s.set(35, "        Lo / i=" + G(r.Lo) + "÷" + F2(r.i) + " =" + F2(r.LoOverI) + "< 17.5，取η = 1.0");
  }
  s.set(36, "        根据规范公式7.3.4-3");
  s.set(37, "        e=η×ei+h/2-a =" + F2(r.eta) + "×" + F0(r.ei) + "+" + d + "/2 -" + a + " =" + F0(r.e) + "mm");
  const std::string ratio = "        配筋率= " + FormatFixed(r.rho, 2) + "%";
  if (r.large && !r.chiBelow2a) {
    s.set(38, "        根据规范公式(7.3.4-2)得");
    s.set(39, "        As = Ne-α×fcr×b×χ×( ho-χ/2 )÷[fyr×(ho-αs\u0060)]");
    s.set(40, "           =[" + N + "×1000×" + F0(r.e) + "-1.0×" + fcr + "×1000×" + F0(r.chi) + "×(" + h0 + "-" + F0(r.chi) +
                  "/2)]÷[" + fyr + "×(" + h0 + "-" + a + ")]");
    s.set(41, "            =" + F0(r.As) + "mm\uE010");
    s.set(43, ratio);
  } else if (r.large) {
    s.set(38, "        ∵χ<2a=" + G(2 * r.a) + "根据规范7.3.4.2，按公式(7.2.5)得");
    s.set(39, "        es\u0060=η×ei-h/2+a =" + F2(r.eta) + "×" + F0(r.ei) + "-" + d + "/2 +" + a + " =" + F0(r.es) + "mm");
    s.set(40, "        As = Nes\u0060÷[fyr×(ho-αs)]");
    s.set(41, "           =[" + N + "×1000×" + F0(r.es) + "÷[" + fyr + "×(" + h0 + "-" + a + ")]");
    s.set(42, "           =" + F0(r.As) + "mm\uE010");
    s.set(43, ratio);
  } else {
    const std::string xiB = F2(r.xiB), xi = F2(r.xiSmall);
    s.set(38, "       ξ=(N-ξb×α1×fcr×b×ho)/{(N×e-0.43×α1×fcr×b×ho\uE010)/[(β1-ξb)(ho-αs\u0060)]+α1×fcr×b×ho}+ξb ");
    s.set(39, "         =(" + N + "×1000-" + xiB + "×" + alpha1 + "×" + fcr + "×1000×" + h0 + ")/{(" + N + "×1000×" +
                  F0(r.e) + "-0.43×" + alpha1 + "×" + fcr + "×1000×" + h0 + "\uE010)/[(" + F2(concrete.beta1) + "-" +
                  xiB + ")");
    s.set(40, "          ×(" + h0 + "-" + a + ")]+1×" + fcr + "×1000×" + h0 + "}+" + xiB + "=" + F4(r.xiSmall));
    s.set(41, "        根据规范公式7.3.4-7");
    s.set(42, "        As=[N×e-ξ(1-0.5ξ)α1×fc×b×ho\uE010]/[fy(ho-αs\u0060)]");
    s.set(43, "          = [" + N + "×1000×" + F0(r.e) + "-" + xi + "×(1-0.5×" + xi + ")×" + alpha1 + "×" + fcr + "×1000×" +
                  h0 + "\uE010]/[" + fyr + "×(" + h0 + "-" + a + ")]");
    s.set(44, "          = " + F0(r.As) + "mm\uE010");
    s.set(45, ratio);
  }
  return s.render();
}

namespace {

const char* kResultFields[] = {"Text7", "Text9", "Text10"};

// The checks after the sheet: the grade on its own, then one chain of the minimums of
// GB 50038-2005 (grade C25, thickness 200 mm, cover 20 mm). Each failing check empties
// the sheet and the result fields.
void finalChecks(Form& f, const PartitionWallInput& in) {
  auto fail = [&](const char* text, const char* title) {
    f.message(text, title);
    f.setText("Text8", "");
    for (const char* name : kResultFields) f.setText(name, "");
  };
  if (in.grade < 20 || in.grade > 80) fail("请正确输入混凝土强度等级！", "你存心出错吗？！");
  if (in.grade < 25) fail("人防混凝土强度等级不能小于25！", "看看规范！");
  else if (in.d < 200) fail("人防隔墙厚度不能小于200！", "看看规范！");
  else if (in.c < 20) fail("保护层厚度不能小于20！", "看看规范！");
}

}  // namespace

void runPartitionWall(Form& f) {
  const PartitionWallInput in = readPartitionWall(f);
  if (in.grade < 20 || in.grade > 80) {
    // No material row: nothing to compute; the window's checks name the grade.
    f.setText("Text8", "");
    for (const char* name : kResultFields) f.setText(name, "");
    finalChecks(f, in);
    return;
  }
  MaterialAdjustment mat{};
  PartitionWallRefusal bad = checkPartitionWall(in, mat);
  PartitionWallResult r;
  if (!bad) {
    r = computePartitionWall(in, mat);
    if (!isFinite(r)) bad = {"计算结果超出数值范围，请检查输入数据", kInputTitle};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text8", {"Text7", "Text9", "Text10"});
    return;
  }
  f.setText("Text7", r.large ? "大偏心受压" : "小偏心受压");
  // A required area of zero or less is no steel: the detailing rules govern (the sheet
  // keeps the signed value).
  if (r.As > 0) {
    f.setText("Text9", FormatFixed(r.As, 0));
    f.setText("Text10", FormatFixed(r.rho, 2));
  } else {
    f.setText("Text9", "按构造配置");
    f.setText("Text10", "");
  }
  f.setText("Text8", partitionWallSheet(in, mat, r));
  finalChecks(f, in);
}

namespace {

// The wall between the base slab and the roof slab under the axial force N and the
// uniform blast load q across its height, with the bars on both faces.
std::shared_ptr<const Drawing> partitionDiagram() {
  auto g = std::make_shared<Drawing>(260, 300);
  const Color blue{0, 0, 160}, red{200, 0, 0}, concrete{200, 200, 200}, steel{0, 0, 0};
  const float top = 60, bottom = 250, wl = 110, wr = 140;
  g->fillRect(20, top - 12, 220, 12, concrete).rect(20, top - 12, 220, 12);
  g->fillRect(20, bottom, 220, 12, concrete).rect(20, bottom, 220, 12);
  g->fillRect(wl, top, wr - wl, bottom - top, concrete).rect(wl, top, wr - wl, bottom - top);
  g->line(wl + 6, top, wl + 6, bottom, steel).line(wr - 6, top, wr - 6, bottom, steel);
  g->arrow(125, 8, 125, top - 14, red).text(132, 10, "N", red, 13);
  g->line(30, top + 8, 30, bottom - 8, red);
  for (float y = top + 14; y < bottom - 8; y += 24) g->arrow(30, y, wl - 2, y, red);
  g->text(12, (top + bottom) / 2 - 24, "q", red, 13);
  g->dimV(top, bottom, 200, "L", blue);
  g->dimH(wl, wr, 280, "d", blue);
  return g;
}

const Color kBlue{0, 0, 255};

Node field(const std::string& name, const std::string& text) {
  return entry(name, text, FilterClass::Integer).width(6);
}

const FormDef& buildForm() {
  static const FormDef def(
      "Form15", "人防隔墙",
      column({
          row({
              picture("OLE1", partitionDiagram()).size(208, 240),
              column({
                  frame("Frame1", "条件：",
                        {
                            row({column({
                                     row({"墙厚d=", field("Text1", "300"), "mm", stretch()}),
                                     row({"层高L=", field("Text2", "4000"), "mm", stretch()}),
                                     row({"保护层厚c=", field("Text3", "20"), "mm", stretch()}),
                                     row({"混凝土强度等级为C", field("Text4", "30").label("混凝土强度等级为C"), stretch()}),
                                     row({"钢筋类别", combo("Combo1", {"HPB235", "HRB335", "HRB400"}, "HRB335", false)
                                                        .label("钢筋类别"),
                                          stretch()}),
                                 }),
                                 column({
                                     row({"轴力N=", field("Text5", "1000"), "kN", stretch()}),
                                     row({"人防荷载q=", field("Text6", "90"), "kN", stretch()}),
                                     stretch(),
                                 })}),
                        }),
                  row({
                      frame("Frame2", "计算结果：",
                            {
                                row({"偏心状态：", entry("Text7", "", FilterClass::Decimal).result().fg(kBlue).width(10),
                                     stretch()}),
                                row({"配筋面积：", entry("Text9", "").result().width(10), "mm²", stretch()}),
                                row({"配筋率=", entry("Text10", "").result().width(10), "%", stretch()}),
                            }),
                      column({
                          frame("Frame6", "荷载查看",
                                {
                                    button("Command2", "甲类地下室", OpenChart("frmTip5")),
                                    button("Command3", "乙类地下室", OpenChart("frmTip6")),
                                })
                              .fg(kBlue),
                          button("Command1", "计      算", runPartitionWall),
                          stretch(),
                      }),
                  }),
                  stretch(),
              }),
              stretch(),
          }),
          sheet("Text8", Scroll::Both),
      }),
      MessageIcon::Error, "Command1");
  return def;
}

}  // namespace

const FormDef& partitionWallForm() { return buildForm(); }

static const FormRegistration kRegistration("Form15", partitionWallForm);

}  // namespace qinglan::airdefence
