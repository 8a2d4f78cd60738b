// ACI 318-19 beam flexure check and the beam designs: flexural bars and
// stirrups chosen from the design criteria, each trial judged by the beam
// check itself.
#include "codes/us/aci318_19_rc_beam_design.h"

#include "calcbase/candidate_search.h"
#include "calcbase/compression_bar_option.h"
#include "calcbase/rc_beam_flexure.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/rcs_us_calculators.h"
#include "core/moment_calculator.h"
#include "core/part_rcs_factors.h"
#include "core/rc_beam_data.h"
#include "core/zem_part_helper.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "std_us/part_skin_bar_space_limit_rcs_us.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace zem_us {

using zem::def::CDesignCriteriaBeam;
using zem::def::CEstimateResult;
using zem::def::CEstimateResultArray;
using zem::def::CRebarBeam;
using zem::def::CSectionRebarBeam;
using zem::def::CShallowCopyZemInput;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::TDia;
using zem::def::TMainRebarBeam;
using zem::def::ZEM_MODE_DESIGN;
using zem::def::enZemCode;
using zem::def::enZemMode;
namespace it = zem::item;

namespace aci318_19 {

namespace {
const auto kCodeSI = static_cast<enZemCode>(0x04200003);
const auto kCodeUS = static_cast<enZemCode>(0x04204403);

bool Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}
}  // namespace

TFlexureUnits TFlexureUnits::For(bool us) {
    TFlexureUnits u;
    if (us) return u;
    // The SI numbers are those of the code's ratio and spacing calculators.
    std_us::TRcsUSRatioRules ratio;
    std_us::TRcsUSSpacingRules spacing;
    GetRcsUSRatioRules(kCodeSI, ratio);
    GetRcsUSSpacingRules(kCodeSI, spacing);
    u.dRhoMinSqrt = ratio.dRhoMinSqrt;
    u.dRhoMinConst = ratio.dRhoMinConst;
    u.dClearBeam = spacing.dClearBeam;
    u.dAggregate = spacing.dAggregate;
    u.dClearLayer = spacing.dClearLayer;
    return u;
}

double MinClearSpacing(const TFlexureUnits& u, double db) {
    return zem::calcbase::MinClearBarSpacing(u.dClearBeam, db, u.dAggregate);
}

double TBeamFlexure::GetRatio() const {
    const double kNone = 1e30;
    double r = dMu > 0.0 ? (dPhiMn > 0.0 ? dMu / dPhiMn : kNone) : 0.0;
    r = std::max(r, dRho > 0.0 ? dRhoMin / dRho : kNone);
    // 9.3.3.1 is a strain: εt against εt,min (ρmax is reported, not judged)
    if (dEpsTMin > 0.0) r = std::max(r, dEpsT > 0.0 ? dEpsTMin / dEpsT : kNone);
    if (dSpacingMax > 0.0) r = std::max(r, dSpacing / dSpacingMax);
    return r;
}

bool BeamFlexure(enZemCode code, const CZemInput& input, bool positive, TBeamFlexure& out, std::string* why) {
    out = TBeamFlexure();
    zem::core::TRcBeamData b;
    if (!zem::core::TRcBeamData::FromInput(input, b, why, zem::core::enLightweightRule::DensityTable)) return false;
    zem::core::CZemPartHelper parts(code, input, nullptr);
    // each row at its own depth and fy, fy within 20.2.2.4(a), the axial
    // force in the equilibrium
    zem::core::TFlexureSection s;
    if (!zem::core::TFlexureSection::FromCheckInput(
            parts, input, positive ? it::ZEM_SIGN_POSITIVE : it::ZEM_SIGN_NEGATIVE, s, why))
        return false;
    const auto* skin = parts.GetPart<std_us::IPartSkinBarSpaceLimitRcsUS>();
    zem::core::TFlexureFactors f;
    const zem::core::IPartEpsilon* epsilon = parts.GetEpsilon();
    if (!skin || !epsilon || !zem::core::GetFlexureFactors(parts, s.dFc, f))
        return Fail(why, "the code's factor parts are missing");
    const it::enZemResultItem item = positive ? it::BEND_POS : it::BEND_NEG;
    // 9.3.3.1 for beams with Pu < 0.10fc'·Ag (compression positive): the
    // edition's least net tensile strain, εty + 0.003
    const double etMin = epsilon->GetEsminValue(s.dFy, s.dEs);
    // 22.2 strain compatibility, φ by Table 21.2.2 from εt; ρmax, the ratio
    // at which εt of the extreme row reaches εt,min (on dt)
    zem::calcbase::TBeamFlexureReading mn;
    if (!zem::calcbase::ReadBeamFlexure(parts, input, positive, f, etMin, b.dB, mn, why)) return false;

    const TFlexureUnits u = TFlexureUnits::For(code == kCodeUS);
    out.dMu = positive ? b.dMuPos : b.dMuNeg;
    out.dPhiMn = mn.dPhiMn;
    out.dPhi = mn.dPhi;
    out.dEpsT = mn.dEpsT;
    out.dRho = s.dAs / (b.dB * s.dD);
    // 9.6.1.2 with the least fy of the tension rows (the larger minimum),
    // over bw, or min(bf, 2bw) where the flange is in tension
    out.dRhoMin = zem::calcbase::MinFlexuralRatio(s.dFc, s.LeastTensionFy(), u.dRhoMinSqrt, u.dRhoMinConst) *
                  zem::calcbase::MinSteelWidthFactor(b.dB, b.dBf, !positive);
    if (b.dNu < 0.10 * s.dFc * b.dAg) out.dEpsTMin = etMin;
    out.dRhoMax = mn.dRhoMax;

    // 24.3.2: spacing of the layer nearest the tension face against
    // the crack-control limit with fs = (2/3)fy and its clear cover
    const auto* rebar = input.GetData<CSectionRebarBeam>();
    const TMainRebarBeam* outer =
        zem::calcbase::OuterRow(positive ? rebar->GetRebar().aBot : rebar->GetRebar().aTop);
    if (outer) {
        out.dSpacing = zem::calcbase::RowBarSpacing(b.dB, *outer);
        const double fs = skin->Getfs(std_us::TENS_STRENGTH_TWO_THIRDS_FY, item);
        const double cc = outer->dCc - outer->Main.Dia.GetRadius();
        out.dSpacingMax = skin->CalcSpaceLimit(item, skin->GetSpace(item, fs, cc));
    }
    return true;
}

std::vector<CRebarBeam> FlexureCandidates(const TFlexureUnits& u, const CDesignCriteriaBeam& criteria,
                                          const CRebarBeam& modelled, double bw, bool positive) {
    struct TTrial {
        CRebarBeam Rebar;
        double dAs;
    };
    std::vector<TTrial> trials;
    const double ccTension = positive ? criteria.dBotCc : criteria.dTopCc;
    const double ccCompression = positive ? criteria.dTopCc : criteria.dBotCc;
    const int layers = std::max(1, criteria.nMaxLayer);
    for (const TDia& bar : criteria.aMainDia) {
        const double db = bar.GetDia();
        const int perLayer = zem::calcbase::BarsPerLayer(bw - 2.0 * ccTension, db, MinClearSpacing(u, db));
        if (perLayer < 2) continue;  // a bar in each stirrup corner
        for (int n = 2; n <= perLayer * layers; ++n) {
            TTrial t;
            t.Rebar = modelled;
            std::vector<TMainRebarBeam>& tension = positive ? t.Rebar.aBot : t.Rebar.aTop;
            std::vector<TMainRebarBeam>& compression = positive ? t.Rebar.aTop : t.Rebar.aBot;
            tension = zem::calcbase::LayeredBars(bar, n, perLayer, ccTension, u.dClearLayer);
            compression = zem::calcbase::LayeredBars(bar, 2, perLayer, ccCompression, u.dClearLayer);
            t.dAs = n * bar.GetArea();
            trials.push_back(t);
        }
    }
    std::stable_sort(trials.begin(), trials.end(), [](const TTrial& x, const TTrial& y) { return x.dAs < y.dAs; });
    std::vector<CRebarBeam> out;
    out.reserve(trials.size());
    for (const TTrial& t : trials) out.push_back(t.Rebar);
    return out;
}

std::vector<CRebarBeam> StirrupCandidates(const CDesignCriteriaBeam& criteria, const CRebarBeam& modelled) {
    std::vector<CRebarBeam> out;
    for (const TDia& bar : criteria.aSubDia)
        for (double s : criteria.aSpaces) {
            if (s <= 0.0) continue;
            CRebarBeam r = modelled;
            r.Stirrup.Dia = bar;
            r.Stirrup.dSpace = s;
            r.nLegs = criteria.nLegs > 0 ? criteria.nLegs : modelled.nLegs;
            out.push_back(r);
        }
    std::stable_sort(out.begin(), out.end(),
                     [](const CRebarBeam& x, const CRebarBeam& y) { return x.GetAsv() < y.GetAsv(); });
    return out;
}

}  // namespace aci318_19

namespace {

// The chosen candidate into the item's entries (one entry).
bool Record(CZemOutput& output, it::enZemResultItem item, const std::vector<CRebarBeam>& candidates,
            const zem::calcbase::TCandidatePick& pick, const char* what) {
    if (!pick.IsValid(candidates.size())) {
        std::fprintf(stderr, "ACI 318-19 beam %s design :: no candidate of the design criteria fits\n", what);
        return false;
    }
    auto* designed = new CSectionRebarBeam();
    designed->SetRebar(candidates[pick.nIndex]);
    CEstimateResultArray& entries = CEstimateResult::Of(output).SetResult(item);
    entries.clear();
    entries.emplace_back(designed, pick.bOK, pick.dRatio);
    return true;
}

}  // namespace

enZemCode CRcBeamCalcACI318_19::GetCode() const {
    return m_bUS ? aci318_19::kCodeUS : aci318_19::kCodeSI;
}

bool CRcBeamCalcACI318_19::CheckFlexure(const CZemInput& input, bool positive, CZemResult& result) const {
    aci318_19::TBeamFlexure f;
    std::string why;
    if (!aci318_19::BeamFlexure(GetCode(), input, positive, f, &why)) {
        std::fprintf(stderr, "ACI 318-19 beam flexure :: %s\n", why.c_str());
        return false;
    }
    result.SetValues(positive ? it::BEND_POS : it::BEND_NEG, {f.dMu, f.dPhiMn});
    result.SetValues(positive ? it::PHI_BEND_POS : it::PHI_BEND_NEG, {f.dPhi});
    result.SetValues(positive ? it::RHO_BEND_POS : it::RHO_BEND_NEG, {f.dRho, f.dRhoMax, f.dRhoMin});
    result.SetValues(positive ? it::STRAIN_BEND_POS : it::STRAIN_BEND_NEG, {f.dEpsTMin, f.dEpsT});
    result.SetValues(positive ? it::SMAX_CRACK_POS : it::SMAX_CRACK_NEG, {f.dSpacing, f.dSpacingMax});
    return true;
}

double CRcBeamCalcACI318_19::ShearRatio(const CZemResult& r) {
    const double kNone = 1e30;
    const double vu = r.GetValue(it::SHEAR_Z, 0);
    const double phiVn = r.GetValue(it::SHEAR_Z, 1);
    const double phiVnMax = r.GetValue(it::SHEAR_MAX_Z, 1);
    double ratio = 0.0;
    if (vu > 0.0) ratio = std::max(phiVn > 0.0 ? vu / phiVn : kNone, phiVnMax > 0.0 ? vu / phiVnMax : kNone);
    const double s = r.GetValue(it::SMAX_CODE_SHEAR_Z, 0), sMax = r.GetValue(it::SMAX_CODE_SHEAR_Z, 1);
    if (s > 0.0) ratio = std::max(ratio, sMax > 0.0 ? s / sMax : kNone);
    const double av = r.GetValue(it::ASV_SHEAR_Z, 0), avMin = r.GetValue(it::ASV_SHEAR_Z, 1);
    if (avMin > 0.0) ratio = std::max(ratio, av > 0.0 ? avMin / av : kNone);
    // torsion where it is checked: {demand, capacity} of strength and
    // section, {required, provided} of the steel, {s, s max} of the spacing
    for (const it::enZemResultItem item : {it::TORSION, it::TORSION_STRESS, it::TORSION_AST, it::TORSION_ASL,
                                           it::TORSION_SMAX_PH, it::TORSION_SMAX_ABS}) {
        if (!r.IsExist(item)) continue;
        const double demand = r.GetValue(item, 0), capacity = r.GetValue(item, 1);
        if (demand > 0.0) ratio = std::max(ratio, capacity > 0.0 ? demand / capacity : kNone);
    }
    return ratio;
}

bool CRcBeamCalcACI318_19::DesignFlexure(const CZemInput& input, bool positive, CZemOutput& output) const {
    const auto* criteria = input.GetData<CDesignCriteriaBeam>();
    const auto* modelled = input.GetData<CSectionRebarBeam>();
    zem::core::TRcBeamData b;
    std::string why;
    if (!criteria || !modelled || !zem::core::TRcBeamData::FromInput(input, b, &why, zem::core::enLightweightRule::DensityTable)) {
        std::fprintf(stderr, "ACI 318-19 beam flexure design :: %s\n",
                     !criteria ? "no design criteria" : !modelled ? "no beam reinforcement" : why.c_str());
        return false;
    }
    const auto candidates = aci318_19::FlexureCandidates(aci318_19::TFlexureUnits::For(m_bUS), *criteria,
                                                         modelled->GetRebar(), b.dB, positive);
    const auto ratio = [&](const CRebarBeam& r) {
        CSectionRebarBeam trialBars;
        trialBars.SetRebar(r);
        CShallowCopyZemInput trial(input);
        trial.ReplaceData(&trialBars);
        aci318_19::TBeamFlexure f;
        return aci318_19::BeamFlexure(GetCode(), trial, positive, f) ? f.GetRatio() : 1e30;
    };
    const auto pick = zem::calcbase::PickLightestPassing<CRebarBeam>(candidates, ratio);
    return Record(output, positive ? it::BEND_POS : it::BEND_NEG, candidates, pick, "flexure");
}

bool CRcBeamCalcACI318_19::DesignShear(const CZemInput& input, CZemOutput& output) const {
    const auto* criteria = input.GetData<CDesignCriteriaBeam>();
    const auto* modelled = input.GetData<CSectionRebarBeam>();
    if (!criteria || !modelled) {
        std::fprintf(stderr, "ACI 318-19 beam shear design :: %s\n",
                     !criteria ? "no design criteria" : "no beam reinforcement");
        return false;
    }
    const auto candidates = aci318_19::StirrupCandidates(*criteria, modelled->GetRebar());
    const auto ratio = [&](const CRebarBeam& r) {
        if (r.nLegs <= 0) return 1e30;
        CSectionRebarBeam trialBars;
        trialBars.SetRebar(r);
        CShallowCopyZemInput trial(input);
        trial.ReplaceData(&trialBars);
        CZemResult scratch;
        return CheckShear(trial, scratch) ? ShearRatio(scratch) : 1e30;
    };
    const auto pick = zem::calcbase::PickLightestPassing<CRebarBeam>(candidates, ratio);
    return Record(output, it::SHEAR_Z, candidates, pick, "shear");
}

bool CRcBeamCalcACI318_19::Design(const zem::link::CCalcType&, enZemMode mode, const zem::link::TResultItemList& items,
                                  const CZemInput& input, CZemOutput& output) {
    if (mode != ZEM_MODE_DESIGN) return false;
    bool ok = !items.empty();
    for (const it::enZemResultItem item : items) {
        bool done = false;
        if (item == it::BEND_POS || item == it::BEND_NEG)
            done = DesignFlexure(input, item == it::BEND_POS, output);
        else if (item == it::SHEAR_Z)
            done = DesignShear(input, output);
        else
            std::fprintf(stderr, "ACI 318-19 beam :: NO DESIGN OF ITEM 0x%08X\n", static_cast<unsigned>(item));
        ok = done && ok;
    }
    return ok;
}

}  // namespace zem_us
