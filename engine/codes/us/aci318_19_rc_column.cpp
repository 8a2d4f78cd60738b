/*
 * Checks and designs ACI 318-19 concrete columns for axial force with moment, and for shear along
 * each section axis. Check handles each input item on its own. Probable-moment items and the P-M
 * check go to shared routines. Shear goes to ColumnShear, which first asks the capacity-design
 * routines for the frame's design shear and uses it in place of the factored shear. DesignPM and
 * DesignShear build candidate bar sets or ties from the design criteria and sort them lightest
 * first. Each candidate is scored by rerunning its check on a shallow copy of the input holding
 * that candidate's reinforcement, and PickLightestPassing picks the result that goes to the
 * estimate output.
 */
#include "codes/us/aci318_19_rc_column.h"

#include "calcbase/candidate_search.h"
#include "codes/us/rcs_rules_aci.h"
#include "std_us/member_slenderness.h"
#include "std_us/rho_calculator_rcs_us.h"
#include "calcbase/rc_beam_flexure.h"
#include "calcbase/rc_column_check.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_capacity_design.h"
#include "core/lightweight_factor.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "lib/aligned_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace zem_us {

using zem::def::CDesignCriteriaColumn;
using zem::def::CEstimateResult;
using zem::def::CForce1D;
using zem::def::CMaterialConcrete;
using zem::def::CRebarColumn;
using zem::def::CSectionRebarColumn;
using zem::def::CSectionShape;
using zem::def::CShallowCopyZemInput;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::TDia;
using zem::def::TMainRebarColumn;
using zem::def::ZEM_MODE_CHECK;
using zem::def::ZEM_MODE_DESIGN;
using zem::def::enZemMode;
namespace it = zem::item;

namespace aci318_19 {

// Both limits come from the ratio calculator's rule table, built fresh on each call; the maximum
// also depends on the input.
double ColumnRhoMin() { return std_us::TRcsUSRatioRules().dColumnRhoMin; }
double ColumnRhoMax(const CZemInput& input) { return std_us::ColumnRhoMaxOf(std_us::TRcsUSRatioRules(), input); }

// The ratio is the largest of the strength, section-limit, spacing and least-tie ratios, each
// counted only where its demand exists. A zero denominator gives 1e30, so that case fails.
// Example: Vu = 100 with φVn = 80 gives 1.25.
double TColumnShear::GetRatio() const {
    double r = 0.0;
    if (dVu > 0.0) r = std::max({r, GetPhiVn() > 0.0 ? dVu / GetPhiVn() : 1e30, dPhiVnMax > 0.0 ? dVu / dPhiVnMax : 1e30});
    if (dSmax > 0.0 && dS > 0.0) r = std::max(r, dS / dSmax);
    if (dAvMin > 0.0) r = std::max(r, dAvs > 0.0 ? dAvMin / dAvs : 1e30);
    return r;
}

// `out` is reset first, so a failed call leaves the defaults. The section, lightweight factor and
// forces are read before the capacity-design shear, and that shear is set before any strength is
// computed.
bool ColumnShear(const CZemInput& input, int axis, bool us, TColumnShear& out, std::string* why) {
    out = TColumnShear();
    const auto* shape = input.GetData<CSectionShape>();
    const auto* conc = input.GetData<CMaterialConcrete>();
    const auto* rc = input.GetData<CSectionRebarColumn>();
    if (!shape || !shape->GetShape() || !shape->GetShape()->GetIShape() || !conc || !rc ||
        rc->GetRebar().aMain.empty()) {
        if (why) *why = "no section, concrete or reinforcement";
        return false;
    }
    const zem::lib::IAlignedShape* s = shape->GetShape()->GetIShape();
    const CRebarColumn& bars = rc->GetRebar();
    const TShearUnits u = TShearUnits::For(us);
    const double b = s->GetWidth(), h = s->GetHeight();
    // The effective depth takes the cover of the first bar set only.
    const double cc = bars.aMain.front().dCc;
    // Axis 1 (shear along y) takes the height as bw and the width less cover as d. Example: b =
    // 400, h = 600, cc = 60 gives bw = 600, d = 340 for axis 1, and bw = 400, d = 540 for axis 2.
    double bw = axis == 1 ? h : b;
    double d = (axis == 1 ? b : h) - cc;
    if (zem::calcbase::IsRoundShape(s)) {  // 22.5.2.2: bw = D, d = 0.8D
        bw = b;
        d = 0.8 * b;
    }
    const double ag = zem::calcbase::GrossConcreteArea(s);
    double lambda = 1.0;
    if (!zem::core::ReadLightweightFactor(input, lambda, why, zem::core::enLightweightRule::DensityTable)) return false;
    const auto* f = input.GetData<CForce1D>();
    if (!f) {
        if (why) *why = "no design forces";
        return false;
    }
    // Nu is −Fx, so a negative Fx enters ConcreteShear as a positive axial force.
    const double nu = -f->Fx;
    out.dVu = std::fabs(axis == 1 ? f->Fy : f->Fz);
    // 18.7.6, 18.4.3.1, 18.3.3: a column of a special or intermediate
    // moment frame, or an ordinary frame's short column, takes the design
    // shear of its frame
    TCapacityShear capacity;
    std::string reason;
    // The capacity-design shear is asked for every column. A failure there, such as a missing
    // frame class, fails the whole shear check, with its reason prefixed.
    if (!ColumnCapacityDesignShear(CodeId(us), input, axis, capacity, &reason)) {
        std::fprintf(stderr, "ACI 318-19 column capacity-design shear :: %s\n", reason.c_str());
        if (why) *why = "capacity-design shear: " + reason;
        return false;
    }
    // Under no rule, dVu stays the factored shear of the axis. Otherwise it becomes Ve, which the
    // capacity routine keeps at or above the factored shear.
    if (capacity.eRule != FrameShearRule::None) {
        out.dVu = capacity.dVe;
        out.bCapacity = true;
        out.capacity = capacity;
    }
    const double fc = conc->Strength;
    // Tie legs counted for axis 1 are the vertical legs, and for axis 2 the horizontal legs.
    const int legs = axis == 1 ? bars.nLegsVer : bars.nLegsHor;
    const double av = legs * bars.Tie.Dia.GetArea();
    // 20.2.2.4: fyt of shear reinforcement at most 420 MPa (60000 psi)
    const double fyt = std::min(bars.Tie.Dia.Matl.dFy,
                                aci::FyLimit19(zem::item::ITEM_TYPE_SHEAR,
                                               us ? zem::core::enConcreteUnits::US : zem::core::enConcreteUnits::SI));
    out.dS = bars.Tie.dSpace;
    // ρw of the bars at the face in tension (Table 22.5.5.1), the lesser face
    const double rhoW = zem::calcbase::ColumnShearTensionSteel(input, axis) / (bw * d);
    out.dAvs = out.dS > 0.0 ? av / out.dS : 0.0;
    const double avMinPerS = AvMinPerLength(u, fc, bw, fyt);
    // This is true only where ties exist and meet Av,min/s. ConcreteShear uses the flag to choose
    // its Vc expression.
    const bool avMin = out.dAvs > 0.0 && out.dAvs >= avMinPerS;  // ties there
    // 22.5.3.2 names beams and joists: a column keeps the 22.5.3.1 limit.
    const double vc =
        capacity.bNoVc ? 0.0 : ConcreteShear(u, fc, lambda, rhoW, nu, ag, bw, d, avMin, VcMember::Other);
    const double vs = out.dS > 0.0 ? StirrupShear(av, fyt, d, out.dS) : 0.0;
    out.dPhiVc = PHI_SHEAR * vc;
    out.dPhiVs = PHI_SHEAR * vs;
    // 10.6.2.1: the least ties where Vu > 0.5φVc
    out.dAvMin = out.dVu > 0.5 * out.dPhiVc ? avMinPerS : 0.0;
    out.dPhiVnMax = PHI_SHEAR * SectionShearLimit(u, vc, fc, bw, d);
    // This is the Vs the demand leaves after Vc, turned into a spacing through Vs = Av·fyt·d/s.
    // Example: Av = 157, fyt = 420, d = 340 and Vs = 100000 give s ≈ 224.
    const double vsReq = std::max(0.0, out.dVu / PHI_SHEAR - vc);
    out.dSreq = vsReq > 0.0 ? av * fyt * d / vsReq : 0.0;
    // The smallest bar diameter over all sets sets the 16-bar-diameter spacing limit.
    double dbMin = bars.aMain.front().Dia.GetDia();
    for (const auto& set : bars.aMain) dbMin = std::min(dbMin, set.Dia.GetDia());
    // 25.7.2.1: 16 bar diameters, 48 tie diameters, least dimension;
    // 10.7.6.5.2: d/2 (d/4 above 0.33√fc'·bw·d)
    out.dSmax = std::min(zem::calcbase::ColumnTieSpacingLimit(dbMin, bars.Tie.Dia.GetDia(), std::min(b, h)),
                         MaxStirrupSpacing(u, d, vsReq, fc, bw));
    return true;
}

}  // namespace aci318_19

// Returns 0 for items this class does not handle. Probable-moment items are accepted only in check
// mode. Shear and probable-moment items add the capacity-design inputs, and design mode also needs
// the column criteria. Returns the count of types.
int CRcColumnCalcACI318_19::GetInputDataType(enZemMode mode, it::enZemResultItem item,
                                             std::vector<DataType>& types) const {
    const bool probable = aci318_19::IsProbableMomentColumnItem(item);
    if (item != it::PM_CHECK && item != it::SHEAR_COLUMN_1 && item != it::SHEAR_COLUMN_2 && !probable) return 0;
    if (mode != ZEM_MODE_CHECK && (mode != ZEM_MODE_DESIGN || probable)) return 0;
    types = zem::calcbase::GetRcColumnCheckDataTypes();
    if (item != it::PM_CHECK) aci318_19::AddCapacityDesignDataTypes(true, types);
    if (mode == ZEM_MODE_DESIGN) types.push_back(CDesignCriteriaColumn::kType);
    return static_cast<int>(types.size());
}

// Every pair is processed even after one fails. The result is true only when the list is non-empty
// and each item succeeds.
bool CRcColumnCalcACI318_19::Check(const zem::link::CCalcType&, const zem::link::TResultInputList& inputs,
                                   CZemResult& result) {
    bool ok = !inputs.empty();
    for (const auto& pair : inputs) {
        const CZemInput* input = pair.GetData();
        const it::enZemResultItem item = pair.GetEnum();
        bool done = false;
        std::string why;
        if (input && aci318_19::IsProbableMomentColumnItem(item)) {
            done = aci318_19::CheckProbableMomentColumn(m_code, *input, item, result);
        } else if (input && item == it::PM_CHECK) {
            std::string notes;
            done = std_us::CheckSlenderColumnPM(m_code, *input, aci318_19::ColumnRhoMin(), aci318_19::ColumnRhoMax(*input),
                                                result, &why, &notes);
            if (!done) std::fprintf(stderr, "ACI 318-19 column P-M :: %s\n", why.c_str());
            if (done && !notes.empty()) std::fprintf(stderr, "ACI 318-19 column P-M :: %s\n", notes.c_str());
        } else if (input && (item == it::SHEAR_COLUMN_1 || item == it::SHEAR_COLUMN_2)) {
            const int axis = item == it::SHEAR_COLUMN_1 ? 1 : 2;
            aci318_19::TColumnShear v;
            done = aci318_19::ColumnShear(*input, axis, IsUS(), v, &why);
            if (done) {
                // Each value pair is stored as {demand, capacity}.
                result.SetValues(item, {v.dVu, v.GetPhiVn()});
                result.SetValues(axis == 1 ? it::SHEAR_MAX_COLUMN_1 : it::SHEAR_MAX_COLUMN_2, {v.dVu, v.dPhiVnMax});
                result.SetValues(axis == 1 ? it::SHEAR_VALUE_COLUMN_1 : it::SHEAR_VALUE_COLUMN_2, {v.dPhiVc, v.dPhiVs});
                result.SetValues(axis == 1 ? it::SMAX_COLUMN_Y : it::SMAX_COLUMN_Z, {v.dS, v.dSmax});
                result.SetValues(axis == 1 ? it::SREQ_COLUMN_1 : it::SREQ_COLUMN_2, {v.dSreq});
                result.SetValues(axis == 1 ? it::ASV_COLUMN_1 : it::ASV_COLUMN_2, {v.dAvs, v.dAvMin});
                // The design-shear record is written only when a frame rule set the shear. Its
                // values follow the order declared with VE_COLUMN_1.
                if (v.bCapacity)
                    result.SetValues(axis == 1 ? aci318_19::VE_COLUMN_1 : aci318_19::VE_COLUMN_2,
                                     {v.dVu, v.capacity.dVEarthquake, v.capacity.dMpr, v.capacity.dPAtMpr,
                                      v.capacity.bPeak ? 1.0 : 0.0});
            } else {
                std::fprintf(stderr, "ACI 318-19 column shear :: %s\n", why.c_str());
            }
        } else {
            std::fprintf(stderr, "ACI 318-19 column :: NO CHECK OF ITEM 0x%08X\n", static_cast<unsigned>(item));
        }
        ok = done && ok;
    }
    return ok;
}

// The existing reinforcement is the base, so ties and legs carry over into every candidate. The
// first criteria tie is used only where the base has no tie area.
bool CRcColumnCalcACI318_19::DesignPM(const CZemInput& input, CZemOutput& output) const {
    const auto* crit = input.GetData<CDesignCriteriaColumn>();
    const auto* shape = input.GetData<CSectionShape>();
    if (!crit || crit->aMain.empty() || !shape || !shape->GetShape() || !shape->GetShape()->GetIShape()) {
        std::fprintf(stderr, "ACI 318-19 column P-M design :: no design criteria or section\n");
        return false;
    }
    const zem::lib::IAlignedShape* s = shape->GetShape()->GetIShape();
    const bool round = zem::calcbase::IsRoundShape(s);
    const double b = s->GetWidth(), h = s->GetHeight();
    CRebarColumn base;
    if (const auto* rc = input.GetData<CSectionRebarColumn>()) base = rc->GetRebar();
    if (!crit->aTie.empty() && base.Tie.Dia.GetArea() <= 0.0) base.Tie.Dia = crit->aTie.front();

    // Candidates: every bar size with every arrangement, lightest first.
    // The criteria's cover is the distance from the face to the bar centre,
    // as the column reinforcement gives it.
    // 10.7.3.1: at least four bars in ties, six in a spiral (six where the
    // hoop is not given)
    const int minBars = zem::calcbase::LeastColumnBars(input);
    // A round section counts nRow bars around the circle. A rectangular section counts its
    // row-and-column arrangement.
    auto count = [round](const TMainRebarColumn& c) { return round ? c.nRow : c.GetNumBars(); };
    std::vector<TMainRebarColumn> cand;
    for (const auto& entry : crit->aMain) {
        TMainRebarColumn set;
        set.Dia = entry.second;
        set.dCc = crit->dCover;
        if (round) {
            // Round sections try minBars up to 24 bars. With minBars above 24, this bar size adds
            // no candidate.
            for (int n = minBars; n <= 24; ++n) {
                set.nRow = n;
                set.nCol = 1;
                cand.push_back(set);
            }
        } else {
            // Rectangular sections try 2 to 8 rows by 2 to 8 columns, keeping only those with at
            // least minBars bars.
            for (int r = 2; r <= 8; ++r)
                for (int c = 2; c <= 8; ++c) {
                    set.nRow = r;
                    set.nCol = c;
                    if (count(set) >= minBars) cand.push_back(set);
                }
        }
    }
    // Candidates are sorted by total bar area; the stable sort keeps criteria order among equal
    // areas. Example: 8 bars of 500 (4000) come before 6 bars of 700 (4200).
    std::stable_sort(cand.begin(), cand.end(), [&](const TMainRebarColumn& x, const TMainRebarColumn& y) {
        return count(x) * x.Dia.GetArea() < count(y) * y.Dia.GetArea();
    });

    const bool us = IsUS();
    // Each call allocates a new record. The scoring lambda frees its own copy, and the picked
    // candidate's record is passed to the estimate result.
    auto record = [&](const TMainRebarColumn& c) {
        auto* r = new CSectionRebarColumn();
        r->Rebar = base;
        r->Rebar.aMain = {c};
        return r;
    };
    // A candidate whose P-M check fails scores 1e30. Otherwise its score is the largest of the P-M
    // ray ratio, the two ratio limits and the clear-spacing ratio.
    auto ratio = [&](const TMainRebarColumn& c) {
        std::unique_ptr<CSectionRebarColumn> r(record(c));
        CShallowCopyZemInput trial(input);
        trial.ReplaceData(r.get());
        CZemResult res;
        if (!std_us::CheckSlenderColumnPM(m_code, trial, aci318_19::ColumnRhoMin(), aci318_19::ColumnRhoMax(input), res))
            return 1e30;
        const double pu = res.GetValue(it::AXIAL_COLUMN, 0), pn = res.GetValue(it::AXIAL_COLUMN, 1);
        const double mu = res.GetValue(it::MOMENT_COLUMN, 0), mn = res.GetValue(it::MOMENT_COLUMN, 1);
        const double rho = res.GetValue(it::RHO_COLUMN, 0);
        double q = zem::calcbase::RayRatio(pu, mu, pn, mn);
        // The ratio cap is read from the original input, since the frame class does not change
        // between candidates.
        q = std::max({q, rho > 0.0 ? aci318_19::ColumnRhoMin() / rho : 1e30, rho / aci318_19::ColumnRhoMax(input)});
        // 25.2.3: clear distance between bars ≥ max(1.5db, 40 mm (1.5 in))
        const double db = c.Dia.GetDia();
        // The absolute floor is 1.5 in US units and 40 in SI units.
        const double need = std::max(1.5 * db, us ? 1.5 : 40.0);
        const double pi = 4.0 * std::atan(1.0);
        double clear = 0.0;
        // Round sections use the chord between adjacent bar centres on a circle of radius D/2 −
        // cc, less one diameter. Example: D = 500, cc = 60, 8 bars of 25 give 380·sin(22.5°) − 25
        // ≈ 120, for a ratio of 40/120 ≈ 0.33.
        if (round)
            clear = 2.0 * (0.5 * b - c.dCc) * std::sin(pi / c.nRow) - db;
        else
            clear = std::min((b - 2.0 * c.dCc) / std::max(c.nCol - 1, 1), (h - 2.0 * c.dCc) / std::max(c.nRow - 1, 1)) - db;
        return std::max(q, clear > 0.0 ? need / clear : 1e30);
    };
    // If no pick is valid, nothing is written and the design of this item fails.
    const auto pick = zem::calcbase::PickLightestPassing<TMainRebarColumn>(cand, ratio);
    if (!pick.IsValid(cand.size())) return false;
    CEstimateResult::Of(output).SetResult(it::PM_CHECK).emplace_back(record(cand[pick.nIndex]), pick.bOK, pick.dRatio);
    return true;
}

// Candidates are every criteria tie size with every positive spacing, sorted by bar area over
// spacing; the leg count is the same for all of them. Each candidate reruns ColumnShear with its
// tie and the criteria's legs set on the reinforcement.
bool CRcColumnCalcACI318_19::DesignShear(const CZemInput& input, int axis, CZemOutput& output) const {
    const auto* crit = input.GetData<CDesignCriteriaColumn>();
    const auto* rc = input.GetData<CSectionRebarColumn>();
    if (!crit || crit->aTie.empty() || crit->aSpaces.empty() || !rc) {
        std::fprintf(stderr, "ACI 318-19 column shear design :: no design criteria or column reinforcement\n");
        return false;
    }
    double lambda = 1.0;
    std::string why;
    // The lightweight factor is read once up front, so a bad factor fails here with its message.
    // Otherwise every candidate would fail silently with a score of 1e30.
    if (!zem::core::ReadLightweightFactor(input, lambda, &why, zem::core::enLightweightRule::DensityTable)) {
        std::fprintf(stderr, "ACI 318-19 column shear design :: %s\n", why.c_str());
        return false;
    }
    struct TTie {
        TDia dia;
        double s;
    };
    const int legs = axis == 1 ? crit->nLegY : crit->nLegZ;
    std::vector<TTie> cand;
    for (const TDia& d : crit->aTie)
        for (double s : crit->aSpaces)
            if (s > 0.0) cand.push_back({d, s});
    std::stable_sort(cand.begin(), cand.end(),
                     [](const TTie& x, const TTie& y) { return x.dia.GetArea() / x.s < y.dia.GetArea() / y.s; });
    auto record = [&](const TTie& t) {
        auto* r = new CSectionRebarColumn();
        r->Rebar = rc->GetRebar();
        r->Rebar.Tie.Dia = t.dia;
        r->Rebar.Tie.dSpace = t.s;
        r->Rebar.nLegsVer = crit->nLegY;
        r->Rebar.nLegsHor = crit->nLegZ;
        return r;
    };
    auto ratio = [&](const TTie& t) {
        // With no legs on this axis, every candidate fails.
        if (legs <= 0) return 1e30;
        std::unique_ptr<CSectionRebarColumn> r(record(t));
        CShallowCopyZemInput trial(input);
        trial.ReplaceData(r.get());
        aci318_19::TColumnShear v;
        return aci318_19::ColumnShear(trial, axis, IsUS(), v) ? v.GetRatio() : 1e30;
    };
    const auto pick = zem::calcbase::PickLightestPassing<TTie>(cand, ratio);
    if (!pick.IsValid(cand.size())) return false;
    CEstimateResult::Of(output)
        .SetResult(axis == 1 ? it::SHEAR_COLUMN_1 : it::SHEAR_COLUMN_2)
        .emplace_back(record(cand[pick.nIndex]), pick.bOK, pick.dRatio);
    return true;
}

// Only design mode is handled. Each item is attempted, and the result is true only when the list
// is non-empty and every item succeeds.
bool CRcColumnCalcACI318_19::Design(const zem::link::CCalcType&, enZemMode mode, const zem::link::TResultItemList& items,
                                    const CZemInput& input, CZemOutput& output) {
    if (mode != ZEM_MODE_DESIGN) return false;
    bool ok = !items.empty();
    for (const it::enZemResultItem item : items) {
        bool done = false;
        if (item == it::PM_CHECK)
            done = DesignPM(input, output);
        else if (item == it::SHEAR_COLUMN_1 || item == it::SHEAR_COLUMN_2)
            done = DesignShear(input, item == it::SHEAR_COLUMN_1 ? 1 : 2, output);
        else
            std::fprintf(stderr, "ACI 318-19 column :: NO DESIGN OF ITEM 0x%08X\n", static_cast<unsigned>(item));
        ok = done && ok;
    }
    return ok;
}

}  // namespace zem_us
