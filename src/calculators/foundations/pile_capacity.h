// Vertical capacity of a cast-in-place pile from up to five soil layers, JGJ 94-2008
// clause 5.3.6 (large-diameter piles): Quk = u·Σψsi·qsik·li + ψp·qpk·Ap, with the
// size-effect coefficients of Table 5.3.6-2. Shared by the hand-dug pile with its bell
// (window Form25) and the straight drilled pile (window Form28): the same soil rows,
// the same coefficients and the same sheet lines, with the differences as data.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"

namespace qinglan::foundations {

// The two soil kinds of the layer lists.
extern const char* const kClaySilt;    // "粘,粉土"
extern const char* const kSandGravel;  // "砂,石土"

struct SoilLayer {
  std::string kind;  // text of the row's kind list
  double thickness = 0;  // li, m
  double qsk = 0;        // qsik, kPa
};

// Rows 1..5; row 1 lies at the pile tip and alone carries qpk.
struct PileLayers {
  std::array<SoilLayer, 5> rows;
  double qpk = 0;
  std::string count;  // text of the layer-count list ("3层")
};

// "1层".."5层" -> 1..5; any other text -> 0.
int LayerCount(const std::string& text);

// Table 5.3.6-2 for piles of 800 mm and more: ψsi = (0.8/d)^(1/5) in clay and silt,
// (0.8/d)^(1/3) in sand and gravel; ψp = (0.8/D)^(1/4), (0.8/D)^(1/3). Below 800 mm the
// table does not apply and the coefficient is 1 (never above 1). Taken as printed to two
// decimals. No value for a kind that is neither item (or a diameter that is not positive).
std::optional<double> SideCoefficient(const std::string& kind, double diameter);
std::optional<double> EndCoefficient(const std::string& kind, double diameter);

struct PileCapacityInput {
  bool belled = true;     // hand-dug pile with an enlarged base (else a straight drilled pile)
  double D = 0;           // shaft diameter, mm
  double Do = 0;          // base diameter, mm (the drilled pile: D)
  double c = 0;           // lining thickness, mm (the drilled pile: 0)
  double length = 0;      // pile length, m (printed only)
  std::string grade;      // concrete grade text ("C30"; the hand-dug pile only)
  double fc = 0;          // N/mm2 of that grade, 0 for another text
  PileLayers layers;
};

struct PileCapacityResult {
  int n = 0;              // layers counted (0: the count text is no item, nothing computed)
  double u = 0, Ap = 0, A = 0;  // perimeter m, base and shaft areas m2, as printed to 2 decimals
  std::array<std::optional<double>, 5> psiS;
  std::optional<double> psiP;
  double Quk = 0, R = 0, Q = 0;  // kN
};

// Why a capacity cannot be computed; empty when it can.
struct PileRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

PileRefusal checkPileCapacity(const PileCapacityInput& in);
PileCapacityResult computePileCapacity(const PileCapacityInput& in);
// The 76-line sheet; empty slots only when the layer count is no item.
std::string pileCapacitySheet(const PileCapacityInput& in, const PileCapacityResult& r);

// Reads the layer rows, qpk and the layer count of a pile window.
PileLayers readPileLayers(const Form& f);

// The frame "承载力计算" of both pile windows: pile length, lining, layer count, the five
// soil rows and the button Command2 running `onCapacity`.
Node pileCapacityFrame(Handler onCapacity);
// The layer-count list chose a count: shows rows 1..n and hides the others.
void showPileLayers(Form& f);

// The longitudinal bars by detailing of both pile windows, n bars of d in a shaft of D:
// the ratio 100·n·d²/D² (%) and the spacing π·D/n along the perimeter (mm).
struct PileBars {
  double ratio = 0, spacing = 0;
};
// A shaft diameter or a bar count of 0 is refused (both divide).
PileRefusal checkPileBars(double D, double bars);
PileBars computePileBars(double D, double bars, double barDiameter);

// The bearing strata of both pile windows (list Combo2).
const std::vector<std::string>& pileStrata();
// The frame "纵筋构造配筋方案" of both pile windows: n and d (Text22, Text23), the ratio
// and the spacing (Text24, Text25).
Node pileBarsFrame();
// The frame of the concrete volume (Text26).
Node pileVolumeFrame();
// The buttons that show the tables of the shaft resistance qsik (frmTip) and of the end
// resistance qpk (`endChart`).
Node pileTableButtons(const std::string& endChart);

// Refusal messages of the pile windows.
extern const char* const kInputTitle;  // "输入有误"
extern const char* const kRangeText;   // the result overflows the number range

}  // namespace qinglan::foundations
