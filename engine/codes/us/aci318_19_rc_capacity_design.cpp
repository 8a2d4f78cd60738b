#include "codes/us/aci318_19_rc_capacity_design.h"

#include "calcbase/pm_interaction.h"
#include "calcbase/rc_column_check.h"
#include "core/frame_class.h"
#include "core/moment_calculator.h"
#include "core/part_earthquake_resistance.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "lib/aligned_shape.h"
#include "lib/golden_section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace zem_us { namespace aci318_19 {

using zem::def::CForce1D;
using zem::def::CMaterialConcrete;
using zem::def::CMembLength;
using zem::def::CProbableMomentStrengthBeam;
using zem::def::CProbableMomentStrengthColumn;
using zem::def::CSectionShape;
using zem::def::CSeismicProperty;
using zem::def::CZemInput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::TProbableMomentColumn;
using zem::def::enZemCode;
namespace it = zem::item;

namespace {

bool FailCapacity(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

const double kPi = 4.0 * std::atan(1.0);

// Gross area of the input's section (0 without one).
double GrossArea(const CZemInput& input) {
    const auto* shape = input.GetData<CSectionShape>();
    if (!shape || !shape->GetShape() || !shape->GetShape()->GetIShape()) return 0.0;
    return zem::calcbase::GrossConcreteArea(shape->GetShape()->GetIShape());
}

double ConcreteStrength(const CZemInput& input) {
    const auto* c = input.GetData<CMaterialConcrete>();
    return c ? c->Strength : 0.0;
}

// Clear length of a member bending about y (about = 1) or z (2), as every
// part reads it (CMembLength::ClearLengthAbout): its net length, 0 where
// none is given.
double ClearLength(const CZemInput& input, int about) {
    const auto* len = input.GetData<CMembLength>();
    return len ? len->ClearLengthAbout(about == 2) : 0.0;
}

// Pn(c) of the section rises with the neutral-axis depth c: the depth
// where Pn = pu, by bisection; false when pu lies outside the strengths
// between pure tension and the whole section in compression.
bool DepthAtAxialForce(const zem::calcbase::CPMInteraction& pm, double theta, double pu, zem::calcbase::TPMPoint& at) {
    if (pm.Solve(0.0, theta).dPn > pu) return false;
    double uMin = 0.0, uMax = 0.0;
    pm.GetSection().Extent(std::cos(theta), std::sin(theta), uMin, uMax);
    double lo = 0.0, hi = (uMax - uMin) / pm.GetSection().dBeta1;
    if (!(hi > 0.0)) return false;
    int grow = 0;
    while (pm.Solve(hi, theta).dPn < pu) {
        if (++grow > 60) return false;
        lo = hi;
        hi *= 2.0;
    }
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (pm.Solve(mid, theta).dPn < pu)
            lo = mid;
        else
            hi = mid;
    }
    at = pm.Solve(0.5 * (lo + hi), theta);
    return true;
}

// The section of the input's column with every bar at steelFactor times its
// own specified fy (no design limit of fy: these strengths bound what the
// column develops) and φ = 1: probable (1.25, R18.6.5) or nominal (1).
std::unique_ptr<zem::calcbase::CPMInteraction> StrengthSection(enZemCode code, const CZemInput& input,
                                                               double steelFactor, std::string* why) {
    return zem::calcbase::MakeProbableColumnPM(code, input, steelFactor, why);
}

const zem::core::IPartEarthquakeResistance* EarthquakePart(const zem::core::CZemPartHelper& parts) {
    return parts.GetEarthquakeResistance();
}

}  // namespace

enZemCode CodeId(bool us) { return static_cast<enZemCode>(us ? 0x04204403 : 0x04200003); }

FrameShearRule BeamFrameShearRule(enZemCode code, const CZemInput& input) {
    const zem::core::CZemPartHelper parts(code, input, nullptr);
    const auto* seismic = EarthquakePart(parts);
    if (!seismic) return FrameShearRule::None;
    if (seismic->IsVeSpecial()) return FrameShearRule::Special;
    return seismic->IsVeIntermediate() ? FrameShearRule::Intermediate : FrameShearRule::None;
}

FrameShearRule ColumnFrameShearRule(enZemCode code, const CZemInput& input, int axis) {
    const zem::core::CZemPartHelper parts(code, input, nullptr);
    const auto* seismic = EarthquakePart(parts);
    if (!seismic) return FrameShearRule::None;
    if (seismic->IsVeSpecial()) return FrameShearRule::Special;
    return seismic->IsVeIntermediate() || seismic->IsShortColumnShearApply(axis) ? FrameShearRule::Intermediate
                                                                                 : FrameShearRule::None;
}

double FrameMomentSteelFactor(FrameShearRule rule) {
    return rule == FrameShearRule::Special ? MPR_STEEL_FACTOR : 1.0;
}

namespace {
// The capacity design's reason where the class is not known.
bool FailFrameClass(std::string* why, const char* missing) {
    return FailCapacity(why, std::string(missing) + ": its design shear is not known");
}
}  // namespace

bool ProbableMomentBeam(enZemCode code, const CZemInput& input, bool negative, double& mpr, std::string* why) {
    return BeamMomentStrength(code, input, negative, MPR_STEEL_FACTOR, mpr, why);
}

bool BeamMomentStrength(enZemCode code, const CZemInput& input, bool negative, double steelFactor, double& mpr,
                        std::string* why) {
    mpr = 0.0;
    // R18.6.5: Mpr bounds the moment the beam can develop, so every bar
    // counts, the compression bars too, whatever the check option says
    zem::core::TFlexureSection section;
    if (!zem::core::TFlexureSection::FromInput(input, negative ? it::ZEM_SIGN_NEGATIVE : it::ZEM_SIGN_POSITIVE,
                                               section, why, zem::core::TFlexureSection::Compression::Every))
        return false;
    section.ScaleYield(steelFactor);  // every row at that many times its own specified fy
    zem::core::CZemPartHelper helper(code, input, nullptr);
    zem::core::TFlexureFactors factors;
    if (!zem::core::GetFlexureFactors(helper, section.dFc, factors))
        return FailCapacity(why, "the design code lacks a stress-block part");
    const zem::core::TMomentCalculatorData data = zem::core::SolveNominalMoment(section, factors);
    if (!data.IsValid()) return FailCapacity(why, "the flexural strength did not converge");
    mpr = data.GetMn();  // φ = 1
    return true;
}

bool ProbableMomentColumn(enZemCode code, const CZemInput& input, int about, double& mpr, std::string* why) {
    mpr = 0.0;
    const auto probable = StrengthSection(code, input, MPR_STEEL_FACTOR, why);
    if (!probable) return false;
    const double pu = zem::calcbase::GetColumnDemand(input).dPu;
    // compression toward +z bends about y, toward +y about z; both senses
    const double theta = about == 1 ? kPi / 2.0 : 0.0;
    for (double t : {theta, theta + kPi}) {
        zem::calcbase::TPMPoint p;
        if (!DepthAtAxialForce(*probable, t, pu, p))
            return FailCapacity(why, "the axial force lies outside the column's axial strength");
        mpr = std::max(mpr, std::fabs(about == 1 ? p.dMny : p.dMnz));
    }
    return true;
}

bool PeakProbableMomentColumn(enZemCode code, const CZemInput& input, int about, TProbableMomentPeak& peak,
                              std::string* why) {
    return PeakMomentColumn(code, input, about, MPR_STEEL_FACTOR, peak, why);
}

bool PeakMomentColumn(enZemCode code, const CZemInput& input, int about, double steelFactor,
                      TProbableMomentPeak& peak, std::string* why) {
    peak = TProbableMomentPeak();
    const auto probable = StrengthSection(code, input, steelFactor, why);
    if (!probable) return false;
    const double theta = about == 1 ? kPi / 2.0 : 0.0;
    const auto moment = [&](double c, double t) {
        const zem::calcbase::TPMPoint p = probable->Solve(c, t);
        return std::fabs(about == 1 ? p.dMny : p.dMnz);
    };
    for (double t : {theta, theta + kPi}) {
        double uMin = 0.0, uMax = 0.0;
        probable->GetSection().Extent(std::cos(t), std::sin(t), uMin, uMax);
        // from pure tension (c → 0) to the whole section in compression and
        // beyond, where the moment has fallen off the curve's nose
        const double hi = 1.5 * (uMax - uMin) / probable->GetSection().dBeta1;
        if (!(hi > 0.0)) return FailCapacity(why, "the column's section has no depth");
        const int n = 128;
        int best = 1;
        double mBest = -1.0;
        for (int i = 1; i <= n; ++i) {
            const double m = moment(hi * i / n, t);
            if (m > mBest) mBest = m, best = i;
        }
        // golden section within the samples beside the largest
        const zem::lib::TGoldenBracket g = zem::lib::GoldenSectionMax([&](double c) { return moment(c, t); },
                                                                      hi * (best - 1) / n,
                                                                      hi * std::min(best + 1, n) / n, 1e-12 * hi, 100);
        for (double c : {hi * best / n, g.x1, g.x2}) {
            const zem::calcbase::TPMPoint p = probable->Solve(c, t);
            const double m = std::fabs(about == 1 ? p.dMny : p.dMnz);
            if (m > peak.dMpr) peak = TProbableMomentPeak{m, p.dPn};
        }
    }
    return true;
}

double BeamCapacityShear(double mprNeg, double mprPos, double ln, double vg) {
    return (mprNeg + mprPos) / ln + vg;
}

double ColumnCapacityShear(double mprTop, double mprBot, double lu, double vu) {
    return std::max((mprTop + mprBot) / lu, vu);
}

bool ConcreteShearNeglected(double vEarthquake, double vRequired, double pu, double ag, double fc) {
    return vEarthquake >= 0.5 * vRequired && pu < ag * fc / 20.0;
}

bool BeamCapacityDesignShear(enZemCode code, const CZemInput& input, TCapacityShear& out, std::string* why) {
    out = TCapacityShear();
    if (const char* missing = zem::core::MissingFrameClass(input)) return FailFrameClass(why, missing);
    double vu = 0.0, vg = 0.0, ve = 0.0, pu = 0.0;
    bool shareGiven = false;
    if (const auto* f = input.GetData<CForce1D>()) {
        vu = std::fabs(f->Fz);
        vg = std::fabs(f->Fz - f->dSeis_Fz);
        ve = std::fabs(f->dSeis_Fz);
        pu = -f->Fx;
        shareGiven = f->dSeis_Fz != 0.0;
    }
    out.dVe = vu;
    out.eRule = BeamFrameShearRule(code, input);
    if (out.eRule == FrameShearRule::None) return true;
    const bool special = out.eRule == FrameShearRule::Special;
    double neg = 0.0, pos = 0.0;
    const auto* given = input.GetData<CProbableMomentStrengthBeam>();
    if (special && given) {  // a given Mpr; no Mn is given
        neg = given->Mpr.dMprNeg;
        pos = given->Mpr.dMprPos;
    }
    const double factor = FrameMomentSteelFactor(out.eRule);
    if (!(neg > 0.0) && !BeamMomentStrength(code, input, true, factor, neg, why)) return false;
    if (!(pos > 0.0) && !BeamMomentStrength(code, input, false, factor, pos, why)) return false;
    const double ln = ClearLength(input, 1);
    if (!(ln > 0.0))
        return FailCapacity(why, "no clear span ln (the member's net length about y; its length counts the "
                                 "supports' depths and would lower Ve)");
    out.dVEarthquake = (neg + pos) / ln;
    double demand = BeamCapacityShear(neg, pos, ln, vg);
    // 18.4.2.3: the lesser of (a) and (b), E doubled, where the factored
    // shear's earthquake part is known
    if (!special && ve > 0.0) demand = std::min(demand, vg + 2.0 * ve);
    // the strength never below the factored shear (9.5.1.1)
    out.dVe = std::max(demand, vu);
    // 18.6.5.2(a): Vc = 0 where the earthquake-induced shear is at least
    // half the largest required shear. Without the earthquake's share of Vu
    // the gravity shear Vg is any of 0 to Vu: Ve takes Vg = Vu (the larger
    // Ve) and this decision Vg = 0 (the larger share of the earthquake's)
    const double veLeastGravity = shareGiven ? out.dVe : std::max(BeamCapacityShear(neg, pos, ln, 0.0), vu);
    out.bNoVc = special && ConcreteShearNeglected(out.dVEarthquake, veLeastGravity, pu, GrossArea(input),
                                                  ConcreteStrength(input));
    return true;
}

bool ColumnCapacityDesignShear(enZemCode code, const CZemInput& input, int axis, TCapacityShear& out,
                               std::string* why) {
    out = TCapacityShear();
    if (const char* missing = zem::core::MissingFrameClass(input)) return FailFrameClass(why, missing);
    double vu = 0.0, pu = 0.0;
    if (const auto* f = input.GetData<CForce1D>()) {
        vu = std::fabs(axis == 1 ? f->Fy : f->Fz);
        pu = -f->Fx;
    }
    out.dVe = vu;
    out.eRule = ColumnFrameShearRule(code, input, axis);
    if (out.eRule == FrameShearRule::None) return true;
    const bool special = out.eRule == FrameShearRule::Special;
    // shear along y bends the column about z, along z about y
    const int about = axis == 1 ? 2 : 1;
    double m = 0.0;
    const auto* given = input.GetData<CProbableMomentStrengthColumn>();
    if (special && given)  // a given Mpr; no Mn is given
        m = given->Mpr.GetMpr(about == 1 ? TProbableMomentColumn::MPR_ABOUT_Y : TProbableMomentColumn::MPR_ABOUT_Z);
    if (!(m > 0.0)) {
        // 18.7.6.1.1 and 18.4.3.1(a) take the largest moment strength over
        // the factored axial forces of the column; the input gives one Pu,
        // not their range, so the largest over the whole P-M curve, the
        // safe side of any range
        TProbableMomentPeak peak;
        if (!PeakMomentColumn(code, input, about, FrameMomentSteelFactor(out.eRule), peak, why)) return false;
        m = peak.dMpr;
        out.bPeak = true;
        out.dPAtMpr = peak.dPn;
    }
    out.dMpr = m;
    const double lu = ClearLength(input, about);
    if (!(lu > 0.0))
        return FailCapacity(why, std::string("no clear height lu (the member's net length about ") +
                                     (about == 2 ? "z" : "y") +
                                     "; its length counts the supports' depths and would lower Ve)");
    out.dVEarthquake = 2.0 * m / lu;
    out.dVe = ColumnCapacityShear(m, m, lu, vu);
    out.bNoVc = special &&
                ConcreteShearNeglected(out.dVEarthquake, out.dVe, pu, GrossArea(input), ConcreteStrength(input));
    return true;
}

bool IsProbableMomentBeamItem(it::enZemResultItem item) { return item == MPR_BEAM_NEG || item == MPR_BEAM_POS; }

bool IsProbableMomentColumnItem(it::enZemResultItem item) { return item == MPR_COLUMN_Y || item == MPR_COLUMN_Z; }

bool CheckProbableMomentBeam(enZemCode code, const CZemInput& input, it::enZemResultItem item, CZemResult& result) {
    double mpr = 0.0;
    std::string why;
    if (!IsProbableMomentBeamItem(item) || !ProbableMomentBeam(code, input, item == MPR_BEAM_NEG, mpr, &why)) {
        std::fprintf(stderr, "ACI 318-19 beam probable moment :: %s\n", why.empty() ? "not a beam item" : why.c_str());
        return false;
    }
    result.SetValues(item, {mpr});
    return true;
}

bool CheckProbableMomentColumn(enZemCode code, const CZemInput& input, it::enZemResultItem item,
                               CZemResult& result) {
    double mpr = 0.0;
    std::string why;
    if (!IsProbableMomentColumnItem(item) || !ProbableMomentColumn(code, input, item == MPR_COLUMN_Y ? 1 : 2, mpr, &why)) {
        std::fprintf(stderr, "ACI 318-19 column probable moment :: %s\n",
                     why.empty() ? "not a column item" : why.c_str());
        return false;
    }
    result.SetValues(item, {mpr});
    return true;
}

void AddCapacityDesignDataTypes(bool column, std::vector<DataType>& types) {
    const DataType more[] = {CSeismicProperty::kType, CMembLength::kType, zem::def::CZemColumnPiloti::kType,
                             column ? CProbableMomentStrengthColumn::kType : CProbableMomentStrengthBeam::kType};
    for (DataType t : more)
        if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
}

} }  // namespace zem_us::aci318_19
