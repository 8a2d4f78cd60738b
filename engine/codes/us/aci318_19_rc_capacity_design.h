#pragma once
// ACI 318-19 design shear of the frames that resist earthquake effects:
// special moment frames from the probable moment strengths Mpr of beams and
// columns (18.6.5.1, 18.7.6.1.1, R18.6.5) with the rule that drops the
// concrete shear strength in the plastic-hinge regions (18.6.5.2,
// 18.7.6.2.1); intermediate moment frames (18.4.2.3, 18.4.3.1) and the short
// columns of ordinary frames (18.3.3) from the nominal moment strengths Mn.
// KDS 41 30 00:2018 (KDS 14 20 80) takes the same rules for its frames,
// through its own stress block and earthquake part. The numbers are the
// input's as they stand.
#include "def/result_items.h"
#include "def/types.h"
#include "def/zem_input.h"
#include "def/zem_result.h"

#include <string>
#include <vector>

namespace zem_us { namespace aci318_19 {

// Probable moment items: Mpr of a beam for hogging (top bars in tension)
// and sagging, of a column about y and about z. Value 0 Mpr.
constexpr zem::item::enZemResultItem MPR_BEAM_NEG = static_cast<zem::item::enZemResultItem>(0x56273540);
constexpr zem::item::enZemResultItem MPR_BEAM_POS = static_cast<zem::item::enZemResultItem>(0x56273940);
constexpr zem::item::enZemResultItem MPR_COLUMN_Y = static_cast<zem::item::enZemResultItem>(0x56253140);
constexpr zem::item::enZemResultItem MPR_COLUMN_Z = static_cast<zem::item::enZemResultItem>(0x56263140);

// R18.6.5: the bars' tensile stress taken as 1.25fy, φ = 1.
constexpr double MPR_STEEL_FACTOR = 1.25;

// ACI 318-19 design code ids: US units and SI units.
zem::def::enZemCode CodeId(bool us);

// The design shear rule of a frame member, from the code's earthquake part
// (zem::core::IPartEarthquakeResistance): Special (IsVeSpecial: 18.6.5,
// 18.7.6), Intermediate (IsVeIntermediate: 18.4.2.3, 18.4.3.1; for a column
// also the ordinary frame's short column, IsShortColumnShearApply: 18.3.3,
// which refers to 18.4.3.1), else None (the factored shear as it stands).
enum class FrameShearRule { None, Special, Intermediate };
FrameShearRule BeamFrameShearRule(zem::def::enZemCode code, const zem::def::CZemInput& input);
// `axis`: shear along y (1) or z (2).
FrameShearRule ColumnFrameShearRule(zem::def::enZemCode code, const zem::def::CZemInput& input, int axis);

// The steel stress factor of the moment strengths a rule takes: 1.25 for
// Mpr (Special), 1 for Mn (Intermediate).
double FrameMomentSteelFactor(FrameShearRule rule);
// 18.6.5.1: Mpr of the input's beam for one moment sign: the flexural
// strength of 22.2 with fy raised to 1.25fy and φ = 1, by the moment
// calculator of the code's stress block, with every bar counted (the
// compression bars too, whatever CCheckOption says: R18.6.5 asks for an
// upper bound of the moment). False without a beam section,
// bars or the code's stress-block parts.
bool ProbableMomentBeam(zem::def::enZemCode code, const zem::def::CZemInput& input, bool negative, double& mpr,
                        std::string* why = nullptr);
// The same with the bars at steelFactor·fy (1: the nominal strength Mn of
// 18.4.2.3, φ = 1, every bar counted).
bool BeamMomentStrength(zem::def::enZemCode code, const zem::def::CZemInput& input, bool negative,
                        double steelFactor, double& m, std::string* why = nullptr);
// 18.7.6.1.1: Mpr of the input's column about y (about = 1) or z (2) at its
// factored axial force Pu: the P-M strength of 22.4 with the bars at 1.25fy
// and φ = 1 at the neutral-axis depth where Pn = Pu, the larger of the two
// senses of the moment. False without a column section or bars, or when Pu
// lies outside the section's axial strength.
bool ProbableMomentColumn(zem::def::enZemCode code, const zem::def::CZemInput& input, int about, double& mpr,
                          std::string* why = nullptr);

// 18.7.6.1.1: the largest Mpr of the input's column about y (1) or z (2)
// over the whole P-M curve of the section with the bars at 1.25fy and φ = 1
// (both senses of the moment), and the axial force Pn (compression
// positive) where it peaks, near the balanced point. The clause takes the
// largest Mpr over the range of factored axial forces on the column; the
// largest over the curve is the safe side of any range. A scan of the
// neutral-axis depth, then a golden section beside the largest sample.
struct TProbableMomentPeak {
    double dMpr = 0.0;
    double dPn = 0.0;
};
bool PeakProbableMomentColumn(zem::def::enZemCode code, const zem::def::CZemInput& input, int about,
                              TProbableMomentPeak& peak, std::string* why = nullptr);
// The same with the bars at steelFactor·fy (1: the largest nominal Mn over
// the axial forces, 18.4.3.1(a) "the factored axial force ... resulting in
// the highest flexural strength").
bool PeakMomentColumn(zem::def::enZemCode code, const zem::def::CZemInput& input, int about, double steelFactor,
                      TProbableMomentPeak& peak, std::string* why = nullptr);

// 18.6.5.1: Ve = (Mpr,1 + Mpr,2)/ln + Vg, the end moments of opposite sense
// (one end hogging, the other sagging) with the gravity shear Vg adding.
double BeamCapacityShear(double mprNeg, double mprPos, double ln, double vg);
// 18.7.6.1.1: Ve = (Mpr,top + Mpr,bot)/lu, not less than the factored
// shear Vu from analysis.
double ColumnCapacityShear(double mprTop, double mprBot, double lu, double vu);
// 18.6.5.2, 18.7.6.2.1: Vc = 0 in the plastic-hinge regions when the
// earthquake-induced shear is at least half the maximum required shear
// and Pu (compression positive) < Ag·fc'/20.
bool ConcreteShearNeglected(double vEarthquake, double vRequired, double pu, double ag, double fc);

// The design shear of one frame member and whether Vc counts.
struct TCapacityShear {
    FrameShearRule eRule = FrameShearRule::None;
    double dVe = 0.0;          // required shear strength (the factored shear under no rule)
    double dVEarthquake = 0.0; // the part from the end moments, (M1 + M2)/ln
    bool bNoVc = false;        // Vc = 0 (18.6.5.2, 18.7.6.2.1)
    // Columns: the Mpr taken at both ends; whether it is the peak over the
    // P-M curve (else given by the input) and the Pn where it peaks.
    double dMpr = 0.0;
    bool bPeak = false;
    double dPAtMpr = 0.0;
};

// The design shear of the input's beam (shear along z) under its rule
// (BeamFrameShearRule; none: the factored shear |Fz|), never below the
// factored shear. Special: Ve = (Mpr,1 + Mpr,2)/ln + Vg (18.6.5.1), Mpr of
// CProbableMomentStrengthBeam where given (positive), else computed, and
// Vc = 0 by 18.6.5.2. Intermediate: the lesser of (a) (Mn,1 + Mn,2)/ln +
// Vg and (b) Vg + 2·VE (18.4.2.3), VE the factored shear's seismic part
// (CForce1D dSeis_Fz); without one (b) is not known and (a) is taken, the
// larger bound of the lesser. ln the clear span (CMembLength net length,
// else the length); Vg the factored shear less its seismic part (Fz −
// dSeis_Fz). False, with the reason, when a part is missing, the frame
// class too (zem::core::MissingFrameClass: chapter 18 sets the design shear
// by the class, the special frame's Ve from Mpr the largest, so no verdict
// where the class may be any).
bool BeamCapacityDesignShear(zem::def::enZemCode code, const zem::def::CZemInput& input, TCapacityShear& out,
                             std::string* why = nullptr);
// The design shear of the input's column along y (axis 1, bending about z)
// or z (axis 2, bending about y) under its rule (ColumnFrameShearRule;
// none: the factored shear of the axis), never below it. Special: Ve =
// 2Mpr/lu (18.7.6.1.1), Mpr of CProbableMomentStrengthColumn where given,
// else the peak over the P-M curve (PeakProbableMomentColumn, whatever the
// input's Pu), Vc = 0 by 18.7.6.2.1. Intermediate (and the ordinary frame's
// short column): 2Mn/lu with the peak Mn (18.4.3.1(a)); (b), the shear of
// the combinations with ΩoE, needs Ωo, which the input does not give, so
// (a) is taken, the larger bound of the lesser. lu the clear height for
// that bending (CMembLength net length, else the length).
bool ColumnCapacityDesignShear(zem::def::enZemCode code, const zem::def::CZemInput& input, int axis,
                               TCapacityShear& out, std::string* why = nullptr);

// The design shear of a frame column along y (1) and z (2) under a rule,
// set by the column shear checks: {Ve, 2M/lu, M, Pn where M peaks
// (compression positive), 1 where M is the peak over the P-M curve, 0 where
// the input gave it (Pn then 0)}, M being Mpr (special) or Mn
// (intermediate, short ordinary-frame column).
constexpr zem::item::enZemResultItem VE_COLUMN_1 = static_cast<zem::item::enZemResultItem>(0x57052140);
constexpr zem::item::enZemResultItem VE_COLUMN_2 = static_cast<zem::item::enZemResultItem>(0x57062140);

bool IsProbableMomentBeamItem(zem::item::enZemResultItem item);
bool IsProbableMomentColumnItem(zem::item::enZemResultItem item);
// The probable-moment item into `result` ({Mpr}); false, with a message,
// when it cannot be computed.
bool CheckProbableMomentBeam(zem::def::enZemCode code, const zem::def::CZemInput& input,
                             zem::item::enZemResultItem item, zem::def::CZemResult& result);
bool CheckProbableMomentColumn(zem::def::enZemCode code, const zem::def::CZemInput& input,
                               zem::item::enZemResultItem item, zem::def::CZemResult& result);

// Appends the inputs the capacity design reads besides a member check's
// own (seismic settings, member length, a piloti storey, and the
// probable-moment record of data category 13 that the caller hands in)
// where `types` lacks them.
void AddCapacityDesignDataTypes(bool column, std::vector<zem::def::DataType>& types);

} }  // namespace zem_us::aci318_19
