#include "calculators/loads/wind_load.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/sheet_format.h"
#include "core/report_text.h"

namespace qinglan::loads {

namespace {

using namespace qinglan::fmt;  // G, S, F0..F4: the number rules by their sheet names

// Table 7.2.1: row heights (m) and μz for the categories A, B, C, D.
constexpr double kRowHeight[] = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 300, 350, 400};
constexpr double kHeightCoefficient[][4] = {
    {1.17, 1.00, 0.74, 0.62}, {1.38, 1.00, 0.74, 0.62}, {1.52, 1.14, 0.74, 0.62}, {1.63, 1.25, 0.84, 0.62},
    {1.80, 1.42, 1.00, 0.62}, {1.92, 1.56, 1.13, 0.73}, {2.03, 1.67, 1.25, 0.84}, {2.12, 1.77, 1.35, 0.93},
    {2.20, 1.86, 1.45, 1.02}, {2.27, 1.95, 1.54, 1.11}, {2.34, 2.02, 1.62, 1.19}, {2.40, 2.09, 1.70, 1.27},
    {2.64, 2.38, 2.03, 1.61}, {2.83, 2.61, 2.30, 1.92}, {2.99, 2.80, 2.54, 2.19}, {3.12, 2.97, 2.75, 2.45},
    {3.12, 3.12, 2.94, 2.68}, {3.12, 3.12, 3.12, 2.91},
};

// Table 7.4.3, concrete and masonry structures: (ωo·T1², ξ).
struct TableNode { double x, y; };
constexpr TableNode kAmplification[] = {
    {0.01, 1.11}, {0.02, 1.14}, {0.04, 1.17}, {0.06, 1.19}, {0.08, 1.21}, {0.10, 1.23},
    {0.20, 1.28}, {0.40, 1.34}, {0.60, 1.38}, {0.80, 1.42}, {1, 1.44},    {2, 1.54},
    {4, 1.65},    {6, 1.72},    {8, 1.77},    {10, 1.82},   {20, 1.96},   {30, 2.06},
};

// Table F.1.2, high-rise buildings: (z/H, ψz).
constexpr TableNode kModeShape[] = {
    {0.1, 0.02}, {0.2, 0.08}, {0.3, 0.17}, {0.4, 0.27}, {0.5, 0.38},
    {0.6, 0.45}, {0.7, 0.67}, {0.8, 0.74}, {0.9, 0.86}, {1, 1.00},
};

// Table 7.4.4-3: ν by H/B band (upper bounds), terrain and height column (upper bounds).
constexpr double kRatioBand[] = {0.5, 1, 2, 3, 5, 8};
constexpr double kHeightColumn[] = {30, 50, 100, 150, 200, 250, 300, 350};
constexpr float kInfluence[6][4][8] = {
    {{0.44f, 0.42f, 0.33f, 0.27f, 0.24f, 0.21f, 0.19f, 0.17f},
     {0.42f, 0.41f, 0.33f, 0.28f, 0.25f, 0.22f, 0.20f, 0.18f},
     {0.40f, 0.40f, 0.34f, 0.29f, 0.27f, 0.23f, 0.22f, 0.20f},
     {0.36f, 0.37f, 0.34f, 0.30f, 0.27f, 0.25f, 0.24f, 0.22f}},
    {{0.48f, 0.47f, 0.41f, 0.35f, 0.31f, 0.27f, 0.26f, 0.24f},
     {0.46f, 0.46f, 0.42f, 0.36f, 0.36f, 0.29f, 0.27f, 0.26f},
     {0.43f, 0.44f, 0.42f, 0.37f, 0.34f, 0.31f, 0.29f, 0.28f},
     {0.39f, 0.42f, 0.42f, 0.38f, 0.36f, 0.33f, 0.32f, 0.31f}},
    {{0.50f, 0.51f, 0.46f, 0.42f, 0.38f, 0.35f, 0.33f, 0.31f},
     {0.48f, 0.50f, 0.47f, 0.42f, 0.40f, 0.36f, 0.35f, 0.33f},
     {0.45f, 0.49f, 0.48f, 0.44f, 0.42f, 0.38f, 0.38f, 0.36f},
     {0.41f, 0.46f, 0.48f, 0.46f, 0.46f, 0.44f, 0.42f, 0.39f}},
    {{0.53f, 0.51f, 0.49f, 0.42f, 0.41f, 0.38f, 0.38f, 0.36f},
     {0.51f, 0.50f, 0.49f, 0.46f, 0.43f, 0.40f, 0.40f, 0.38f},
     {0.48f, 0.49f, 0.49f, 0.48f, 0.46f, 0.43f, 0.43f, 0.41f},
     {0.43f, 0.46f, 0.49f, 0.49f, 0.48f, 0.47f, 0.46f, 0.45f}},
    {{0.52f, 0.53f, 0.51f, 0.49f, 0.46f, 0.44f, 0.42f, 0.39f},
     {0.50f, 0.53f, 0.52f, 0.50f, 0.48f, 0.45f, 0.44f, 0.42f},
     {0.47f, 0.50f, 0.52f, 0.52f, 0.50f, 0.48f, 0.47f, 0.45f},
     {0.43f, 0.48f, 0.52f, 0.53f, 0.53f, 0.52f, 0.51f, 0.50f}},
    {{0.53f, 0.54f, 0.53f, 0.51f, 0.48f, 0.46f, 0.43f, 0.42f},
     {0.51f, 0.53f, 0.54f, 0.52f, 0.50f, 0.49f, 0.46f, 0.44f},
     {0.48f, 0.51f, 0.54f, 0.53f, 0.52f, 0.52f, 0.50f, 0.48f},
     {0.43f, 0.48f, 0.54f, 0.53f, 0.55f, 0.55f, 0.54f, 0.53f}},
};

// Linear between the two nodes whose interval (xi, xi+1] holds x; 0 outside the table.
template <size_t N>
double interpolate(const TableNode (&nodes)[N], double x) {
  for (size_t i = 0; i + 1 < N; ++i)
    if (x > nodes[i].x && x <= nodes[i + 1].x)
      return nodes[i].y + (x - nodes[i].x) * (nodes[i + 1].y - nodes[i].y) / (nodes[i + 1].x - nodes[i].x);
  return 0;
}

}  // namespace

bool ParseTerrain(const std::string& text, Terrain* out) {
  if (text.size() != 1 || text[0] < 'A' || text[0] > 'D') return false;
  *out = static_cast<Terrain>(text[0] - 'A');
  return true;
}

double HeightCoefficient(Terrain t, double z) {
  const int col = static_cast<int>(t);
  const size_t last = std::size(kRowHeight) - 1;
  if (z <= kRowHeight[0]) return kHeightCoefficient[0][col];
  if (z >= kRowHeight[last]) return kHeightCoefficient[last][col];
  size_t row = 0;
  while (z >= kRowHeight[row + 1]) ++row;
  // Between two rows of Table 7.2.1 the coefficient is interpolated linearly and taken
  // to the table's two decimals.
  const double z0 = kRowHeight[row], z1 = kRowHeight[row + 1];
  const double v0 = kHeightCoefficient[row][col], v1 = kHeightCoefficient[row + 1][col];
  return RoundAsPrinted(v0 + (z - z0) / (z1 - z0) * (v1 - v0), 2);
}

double TerrainFactor(Terrain t) {
  constexpr double kFactor[] = {1.38, 1, 0.62, 0.32};
  return kFactor[static_cast<int>(t)];
}

double PulsationAmplification(double x) { return interpolate(kAmplification, x); }

float PulsationInfluence(double HB, double H, Terrain t) {
  for (size_t band = 0; band < std::size(kRatioBand); ++band) {
    if (!(HB <= kRatioBand[band])) continue;
    for (size_t col = 0; col < std::size(kHeightColumn); ++col)
      if (H <= kHeightColumn[col]) return kInfluence[band][static_cast<int>(t)][col];
    return 0;
  }
  return 0;
}

double ModeShape(double r) { return interpolate(kModeShape, r); }

WindLoadRefusal checkWindLoad(const WindLoadInput& in) {
  const char* title = "输入有误";
  // z/H needs a height; a negative one (only by pasting) still gives defined coefficients.
  if (in.H == 0) return {"结构总高度H不能为0，请重新输入", title};
  if (!(in.B > 0)) return {"结构总宽度B必须大于0，请重新输入", title};
  Terrain t;
  if (!ParseTerrain(in.terrain, &t)) return {"地面粗糙度类别应为A、B、C、D之一，请重新输入", title};
  return {};
}

WindLoadResult computeWindLoad(const WindLoadInput& in) {
  WindLoadResult r;
  ParseTerrain(in.terrain, &r.terrain);
  r.aboveTop = in.z > in.H;
  r.muz = HeightCoefficient(r.terrain, in.z);
  // Appendix E: E.2.1.3 for frames and frame-shear walls, E.2.1.4 for shear walls.
  const double cubeRootB = std::pow(in.B, 0.3333333333333333);
  r.T1 = in.frame ? 0.25 + 0.53 * 0.001 * (in.H * in.H) / cubeRootB : 0.03 + 0.03 * in.H / cubeRootB;
  r.w0T1sq = in.w0 * (r.T1 * r.T1);  // ωo·T1², the square taken first
  r.x = r.w0T1sq * TerrainFactor(r.terrain);
  r.xi = PulsationAmplification(r.x);
  r.HB = in.H / in.B;
  r.nu = PulsationInfluence(r.HB, in.H, r.terrain);
  r.zH = in.z / in.H;
  r.psi = ModeShape(r.zH);
  r.exempt = in.H <= 30 && r.HB <= 1.5;
  r.betaz = r.exempt ? 1 : 1 + r.xi * static_cast<double>(r.nu) * r.psi / r.muz;
  r.wk = in.mus * r.muz * r.betaz * in.w0;
  return r;
}

bool IsFinite(const WindLoadResult& r) {
  return AllFinite({r.muz, r.T1, r.w0T1sq, r.x, r.xi, r.HB, r.zH, r.psi, r.betaz, r.wk});
}

std::string windLoadSheet(const WindLoadInput& in, const WindLoadResult& r) {
  ReportText s(76);
  s.set(1, "                风  荷  载  计  算  书");
  s.set(2, "  wk = wo × βz × μz × μs  《建筑结构荷载规范》GB50009-2001(7.1.1-1)");
  s.set(3, "       wo=" + F2(in.w0) + "kN/m\uE010；");
  s.set(4, "       μs=" + G(in.mus) + "；");
  s.set(5, "       查表7.2.1，地面粗糙类别为" + in.terrain + "，离地高度为" + G(in.z) + "处风压高度变化系数");
  s.set(6, "       μz=" + G(r.muz));
  if (r.exempt) {
    s.set(7, "       按《规范》7.4.1条，本建筑可以不用考虑风振影响");
    s.set(8, "       βz=1");
    s.set(9, "∴  wk=" + F2(in.w0) + "×1×" + G(r.muz) + "× " + G(in.mus) + "=" + F2(r.wk) + "kN/m\uE010");
    return s.render();
  }
  s.set(7, "       本建筑未能满足《规范》7.4.1条，应该考虑顺风风振影响");
  s.set(8, "       近似的基本自振周期按附录E计算：");
  if (in.frame) {
    s.set(9, "       本结构为框架、框--剪结构，按 E.2.1.3");
    s.set(10, "       T1=0.25+0.53×0.001×H\uE010/B^(1/3)=0.25+0.53×0.001×" + G(in.H) + "\uE010/" + G(in.B) + "^(1/3)");
  } else {
    s.set(9, "       本结构为剪力墙结构，按 E.2.1.4");
    s.set(10, "       T1=0.03+0.03×H/B^(1/3)=0.03+0.03×" + G(in.H) + "/" + G(in.B) + "^(1/3)");
  }
  s.set(11, "         =" + F2(r.T1) + "s");
  s.set(12, "       查表7.4.3，当woT1\uE010=" + F2(in.w0) + "×" + F2(r.T1) + "\uE010=" + F2(r.w0T1sq) + ",按体型系数修正为" +
                F2(r.x) + ",");
  s.set(13, "       ξ=" + F2(r.xi) + "，");
  s.set(14, "       查表7.4.4-3，当H/B=" + F2(r.HB) + "时脉动影响系数ν=" + FormatFixed(r.nu, 2));
  s.set(15, "       查表F.1.2当相对高度z/H=" + G(in.z) + "/" + G(in.H) + "=" + F2(r.zH) +
                "时，高层建筑的振型系数ψz按线性插入为");
  s.set(16, "       ψz=" + F2(r.psi));
  s.set(17, "    ∴ 顺风风振系数βz=1+ξνψz/μz   (7.4.2)");
  s.set(18, "                      =1+" + F2(r.xi) + "×" + FormatFixed(r.nu, 2) + "×" + F2(r.psi) + "/" + F2(r.muz));
  s.set(19, "                      =" + F2(r.betaz));
  s.set(20, "  ∴ wk =" + F2(in.w0) + "×" + F2(r.betaz) + "×" + F2(r.muz) + "×" + FormatFixed(in.mus, 1) + "=" +
                F2(r.wk) + "kN/m\uE010");
  return s.render();
}

WindLoadInput readWindLoad(const Form& f) {
  WindLoadInput in;
  in.w0 = f.number("Text1");
  in.mus = f.number("Text2");
  in.H = f.number("Text3");
  in.B = f.number("Text4");
  in.z = f.number("Text5");
  in.terrain = f.text("Text6");
  in.frame = !f.checked("Option2");
  return in;
}

namespace {
const char* const kOutsideTables = "超出规范表格范围";
}  // namespace

void runWindLoad(Form& f) {
  const WindLoadInput in = readWindLoad(f);
  // The height warning comes first, as the fields are read; a refusal follows it.
  if (in.z > in.H) f.message("计算高度>总高度！！！请正确输入计算高度,", "计算高度输入有误");
  WindLoadRefusal bad = checkWindLoad(in);
  WindLoadResult r;
  if (!bad) {
    r = computeWindLoad(in);
    if (!IsFinite(r)) bad = {"计算结果超出数值范围，请检查输入数据", "输入有误"};
  }
  if (bad) {
    f.refuse(bad.text, bad.title, "Text9", {"Text7", "Text10", "Text8"});
    return;
  }
  // Outside Table 7.4.3 or Table 7.4.4-3 the coefficient is taken as 0, so βz = 1 and the
  // along-wind vibration that clause 7.4.1 requires drops out of wk (a frame 200 m high
  // loses about a third of its wind load). The engineer is told; the computation goes on.
  if (!r.exempt && in.w0 > 0 && r.xi == 0)
    f.message("ωoT1²按地面粗糙度修正后为" + F2(r.x) + "，超出表7.4.3的范围(0.01～30)，ξ按0计，βz=1，风荷载偏小，" +
                  "请另行确定脉动增大系数ξ",
              kOutsideTables);
  if (!r.exempt && r.nu == 0)
    f.message("H=" + G(in.H) + "m，H/B=" + F2(r.HB) + "，超出表7.4.4-3的范围(H≤350m，H/B≤8)，ν按0计，βz=1，" +
                  "风荷载偏小，请另行确定脉动影响系数ν",
              kOutsideTables);
  f.setText("Text7", F2(r.muz));
  f.setText("Text10", F2(r.betaz));
  f.setText("Text8", F2(r.wk));
  f.setText("Text9", windLoadSheet(in, r));
}

namespace {

// Approximate advance of a text in the drawing's units: CJK glyphs a full em, others half.
float textWidth(const std::string& s, int px) {
  float w = 0;
  for (char32_t c : Utf8ToU32(s)) w += c < 0x2E80 ? 0.55f * static_cast<float>(px) : static_cast<float>(px);
  return w;
}

// The Beaufort wind-force scale (force 0 to 12) as a ruled table: name, mean wind speed
// at 10 m above open flat ground in m/s and in km/h.
std::shared_ptr<const Drawing> beaufortTable() {
  struct Grade { const char* force; const char* name; const char* ms; const char* kmh; };
  static const Grade kGrades[] = {
      {"0", "静风", "0.0～0.2", "<1"},         {"1", "软风", "0.3～1.5", "1～5"},
      {"2", "轻风", "1.6～3.3", "6～11"},      {"3", "微风", "3.4～5.4", "12～19"},
      {"4", "和风", "5.5～7.9", "20～28"},     {"5", "清劲风", "8.0～10.7", "29～38"},
      {"6", "强风", "10.8～13.8", "39～49"},   {"7", "疾风", "13.9～17.1", "50～61"},
      {"8", "大风", "17.2～20.7", "62～74"},   {"9", "烈风", "20.8～24.4", "75～88"},
      {"10", "狂风", "24.5～28.4", "89～102"}, {"11", "暴风", "28.5～32.6", "103～117"},
      {"12", "飓风", "32.7～36.9", "118～133"},
  };
  constexpr float kCol[] = {0, 60, 130, 225, 320};  // column edges
  constexpr float kRowH = 17, kTop = 0;
  constexpr int kPx = 12;
  const int rows = 1 + static_cast<int>(std::size(kGrades));
  auto d = std::make_shared<Drawing>(321, static_cast<int>(kRowH) * rows + 1);
  const Color ink{0, 0, 0}, head{0, 0, 128}, shade{230, 236, 250};
  d->fillRect(kCol[0], kTop, kCol[4] - kCol[0], kRowH, shade);
  for (int i = 0; i <= rows; ++i) {
    const float y = kTop + kRowH * static_cast<float>(i);
    d->line(kCol[0], y, kCol[4], y, ink, i == 0 || i == 1 || i == rows ? 1.5f : 1);
  }
  for (float x : kCol) d->line(x, kTop, x, kTop + kRowH * static_cast<float>(rows), ink, 1);
  auto cell = [&](int col, int row, const std::string& s, Color c) {
    const float x = (kCol[col] + kCol[col + 1] - textWidth(s, kPx)) / 2;
    d->text(x, kTop + kRowH * static_cast<float>(row) + (kRowH - kPx) / 2 - 1, s, c, kPx);
  };
  cell(0, 0, "风力等级", head);
  cell(1, 0, "名称", head);
  cell(2, 0, "风速(m/s)", head);
  cell(3, 0, "风速(km/h)", head);
  for (int i = 0; i < rows - 1; ++i) {
    const Grade& g = kGrades[i];
    cell(0, i + 1, g.force, ink);
    cell(1, i + 1, g.name, ink);
    cell(2, i + 1, g.ms, ink);
    cell(3, i + 1, g.kmh, ink);
  }
  return d;
}

const FormDef& buildForm() {
  using FC = FilterClass;
  static const FormDef def(
      "Form6", "风荷载计算",
      column({
          row({
              column({
                  frame("Frame1", "输入条件",
                        {
                            row({"基本风压ωo=", entry("Text1", "0.75", FC::Decimal), "kN/m²"}),
                            row({"风荷载体型系数μs=", entry("Text2", "1.3", FC::Decimal)}),
                            row({"结构总高度H=", entry("Text3", "50", FC::Decimal), "m"}),
                            row({"结构总宽度B=", entry("Text4", "20", FC::Decimal), "m"}),
                            row({"计算点高度z=", entry("Text5", "10", FC::Decimal), "m"}),
                            row({"地面粗糙度为", entry("Text6", "A", FC::TerrainCategory).width(4)}),
                            option("Option1", "框架、框--剪结构", true),
                            option("Option2", "剪力墙结构"),
                        }),
                  frame("Frame2", "输出结果",
                        {
                            row({"风压高度变化系数=", entry("Text7", " ").width(10).result()}),
                            row({"顺风风振系数βz=", entry("Text10", " ").width(10).result()}),
                            row({"风荷载标准值Wk=", entry("Text8", " ").width(10).result(), "kN/m²"}),
                        }),
                  button("Command1", "计算", runWindLoad),
                  stretch(),
              }),
              sheet("Text9", Scroll::Both).size(560, 330),
          }),
          row({
              label("Label11", "蒲福风力等级表(G B / T 1 9 2 0 1 —2 0 0 6)").vertical(),
              picture("Picture1", beaufortTable()).size(321, 239),
              stretch(),
          }),
      }));
  return def;
}

}  // namespace

const FormDef& windLoadForm() { return buildForm(); }

static const FormRegistration kRegistration("Form6", windLoadForm);

}  // namespace qinglan::loads
