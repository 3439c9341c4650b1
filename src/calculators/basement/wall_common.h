// What the basement side walls of one, two and three storeys share beyond the kernel:
// the refusal of an input, the printed relation of the compression zone to the
// balanced depth, the bracket of formula 7.1.4 as the multi-storey sheets print it,
// the crack check of one storey of a multi-storey wall, the closing statement of the
// air-defence check, the look of their windows, and the frames the two- and
// three-storey windows declare alike.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/form.h"
#include "kernel/crack_width.h"

namespace qinglan::basement {

// An input the compute cannot go on with: the message box text and title.
struct WallRefusal {
  std::string text, title;
  explicit operator bool() const { return !text.empty(); }
};

// Steel modulus of the xi_b formula, N/mm2.
constexpr double kWallEs = 200000;
// Title of every message about a wall too thin for its moment.
extern const char* const kThinWallTitle;

// "mm<ξb×ho=" when x <= xi_b h0, "mm>ξb×ho=" when the compression zone reaches beyond
// the balanced depth (GB 50010-2002 7.2.1-3 is then not met).
std::string BalancedRelation(double x, double xiBh0);

// The bracket of formula 7.1.4 after "ξb=β1÷" on the multi-storey sheets. Up to C50
// eps_cu is taken as 0.0033 (7.1.2): "[1+fy÷(20000×0.0033)]"; above C50 the strain
// falls with the grade: "{1+fy÷[20000×(0.0033-<C-50>×K)]}", K being the factor as the
// window prints it. `fy` and `grade` are the texts to print.
std::string StrainBracket(double gradeNumber, const std::string& fy, const std::string& grade,
                          const std::string& strainFactor);

// The crack check of one storey of a multi-storey wall: the width held as computed or
// in single precision, and judged as printed with two decimals against 0.2 mm.
struct StoreyCrack {
  CrackWidthResult crack;
  bool ok = false;
};
StoreyCrack MultiStoreyCrack(const CrackInput& in, CrackPrecision precision = CrackPrecision::Double);

// Closing line of the air-defence check: the larger of the blast steel Asr and the steel
// provided for the crack width governs the bars.
std::string BlastSteelStatement(double Asr, double AsProvided);

// Refusal of a computed value outside the double range (huge typed numbers).
WallRefusal OutOfRange();

// Colours and entry fields of the basement windows.
constexpr Color kWallMagenta{255, 0, 255};
constexpr Color kWallBlue{0, 0, 255};
constexpr Color kWallPurple{128, 0, 128};
constexpr Color kWallGreen{0, 160, 0};
constexpr Color kWallLightGreen{192, 255, 192};
constexpr Color kWallLightOrange{255, 224, 192};
constexpr Color kWallGrey{200, 200, 200};
constexpr Color kWallVerdictFail{211, 0, 0};

// A decimal entry narrower than the default (the condition rows are long).
Node WallDecimal(const std::string& name, const std::string& text, int widthChars = 6);
// A result field of the multi-storey walls.
Node WallResultField(const std::string& name, int widthChars = 9);

// The option pair of the multi-storey walls' air-defence frame: "人防地下室" enables the
// named controls, "非人防地下室" (checked at the start) disables them.
Node WallAirDefenceOptions(std::vector<std::string> airDefenceControls);

// The soil frame of the multi-storey walls ("土质条件": γ, γ` and Ko).
Node WallSoilFrame();

// The materials frame of the multi-storey walls ("材料及其它参数": grade, fy and the
// moment redistribution coefficient in the entry named `redistributionEntry`).
Node WallMaterialFrame(const std::string& redistributionEntry);

// One storey of the bars provided on a multi-storey wall: its ordinal as the window
// prints it ("一层"), its index in the symbols (As1, ρ1), and the window's controls with
// the default diameter and spacing.
struct StoreyBarsFields {
  std::string ordinal, index;
  std::string diameter, diameterDefault, spacing, spacingDefault;
  std::string area, ratio, crackWidth, verdict;
};
// The frame of the bars provided ("侧壁实配钢筋"), two rows a storey: diameter @ spacing
// with the area, then the ratio, the crack width and its verdict.
Node WallProvidedBarsFrame(const std::vector<StoreyBarsFields>& storeys);

}  // namespace qinglan::basement
