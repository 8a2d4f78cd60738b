#include "std_us/member_slenderness.h"

#include "calcbase/rc_column_check.h"
#include "core/zem_part_helper.h"
#include "def/result_items.h"
#include "def/input_kinds.h"
#include "std_us/part_moment_magnifier_rcs_us.h"
#include "std_us/slenderness_calculator_rcs_us.h"

#include "core/concrete_code_registry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace std_us {

namespace {
// The clause limiting the moment with second-order effects to 1.4 times the
// first-order moment, by code.
std::string SecondOrderLimitClause(zem::def::enZemCode code) {
    using F = zem::core::enConcreteFamily;
    const auto* c = zem::core::CConcreteCodeRegistry::Find(code);
    if (!c) return "ACI 318-19 6.2.6";
    const std::string name = c->szName;
    switch (c->family) {
    case F::ACI318: return name + (c->nEdition >= 2014 ? " 6.2.6" : " 10.10.2.1");
    case F::KDS: return name + " (KDS 14 20 20 4.3.8, the counterpart of ACI 318-14 6.2.6; unverified)";
    default: return name + " (as ACI 318-19 6.2.6; unverified)";
    }
}
}  // namespace

TAxisSlenderness AxisSlenderness(zem::def::enZemCode code, const zem::def::CZemInput& input,
                                 zem::item::EN_ZEM_AXIS_TYPE axis, double dMu) {
    const bool aboutZ = axis == zem::item::ZEM_AXIS_Z;
    const char* about = aboutZ ? "about z" : "about y";
    TAxisSlenderness out;
    out.dMu = dMu;
    const CSlendernessCalculatorRcsUS slender(input, nullptr);
    out.bBraced = slender.HasBrace(axis);
    out.dLimit = slender.GetSlenderLimit(axis);
    // Second-order moments come from axial compression (6.2.5 is for
    // compression members): a member without it takes its first-order
    // moment, at any length.
    const double pu = [&input] {
        const auto* f = input.GetData<zem::def::CForce1D>();
        return f ? -f->Fx : 0.0;
    }();
    if (!(zem::def::CUnbracedLength::LengthAbout(input.GetData<zem::def::CUnbracedLength>(), aboutZ) > 0.0)) {
        // Rule: the first-order moment is the favourable end of every
        // length; a compression member without lu gets no verdict.
        if (pu > 0.0) {
            out.sRefusal = std::string("slenderness ") + about +
                           ": no unbraced length lu given; the second-order moment of a compression member "
                           "depends on it (ACI 318-19 6.2.5, 6.6.4), so no verdict";
            return out;
        }
        out.bNeglect = true;
        out.sNote = std::string("slenderness ") + about + " not judged: no unbraced length lu, no axial compression";
        out.dMc = dMu;
        return out;
    }
    out.bJudged = true;
    double k = 0.0, lu = 0.0, r = 0.0;
    out.dKlr = slender.GetSlenderUse(axis, k, lu, r);
    if (std::isnan(out.dKlr)) {
        out.sRefusal = std::string("slenderness ") + about + ": " + slender.GetSlenderRefusal(axis);
        return out;
    }
    if (out.dKlr <= out.dLimit || !(pu > 0.0)) {
        out.bNeglect = true;
        out.dMc = dMu;
        return out;
    }
    zem::core::CZemPartHelper helper(code, input, nullptr);
    const auto* part = dynamic_cast<const IPartMomentMagnifierRcsUS*>(helper.GetPart<zem::core::IPartMomentMagnifier>());
    if (!part) {
        out.sRefusal = std::string("slenderness ") + about + ": the design code has no moment magnifier";
        return out;
    }
    out.sRefusal = part->GetDeltaRefusal(axis, true);
    if (!out.sRefusal.empty()) return out;
    const auto item = aboutZ ? static_cast<zem::item::enZemResultItem>(0x04063040)
                             : static_cast<zem::item::enZemResultItem>(0x04053040);
    // 6.6.4.5.1 (6.6.4.6.1): the magnifier takes M2, the larger end moment
    // of the member (the largest along it where loads lie between its ends,
    // R6.6.4.5.3), not the moment of the section the design force stands
    // at; never below that moment.
    const double largest = slender.GetLargestMoment(axis);
    if (std::isnan(largest)) {
        out.sRefusal = std::string("slenderness ") + about + ": a member force station is not a number";
        return out;
    }
    out.dM2 = std::max(std::fabs(dMu), largest);
    out.dDelta = part->GetMagnification(axis);
    const double mc = part->GetMoment(item, out.dM2);
    // ACI 318-19 6.2.6 (318-14 6.2.6, 318-11 and 318-08 10.10.2.1): the
    // moment with second-order effects at most 1.4 times the first-order
    // (M2, at least M2,min); past it the member needs a stiffer section or
    // a second-order analysis of the frame: no verdict.
    const double first = std::max(out.dM2, part->GetMinEccMoment(item));
    const double limit = part->GetMomentMagnifierLimit();
    if (mc > limit * first) {
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.4g", mc / first);
        out.sRefusal = std::string("slenderness ") + about + ": the second-order moment is " + ratio +
                       " times the first-order, past the 1.4 of " + SecondOrderLimitClause(code) + ", so no verdict";
        return out;
    }
    // 6.2.6 holds at the member's ends as along it: a sway member's end
    // moments are δs·M2 (6.6.4.6.1, the moment its restraining beams take,
    // with no M2,min), so the ratio there is δs wherever M2 is not zero.
    if (!part->IsBraced(axis, true) && out.dM2 > 0.0) {
        const double deltaS = part->GetSwayDelta(axis);
        if (deltaS > limit) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.4g", deltaS);
            out.sRefusal = std::string("slenderness ") + about + ": the sway-magnified end moment is " + ratio +
                           " times the first-order, past the 1.4 of " + SecondOrderLimitClause(code) +
                           ", so no verdict";
            return out;
        }
    }
    out.dMc = std::copysign(mc, dMu < 0.0 ? -1.0 : 1.0);
    return out;
}

bool CheckSlenderColumnPM(zem::def::enZemCode code, const zem::def::CZemInput& input, double rhoMin,
                          double rhoMax, zem::def::CZemResult& result, std::string* why, std::string* notes) {
    namespace it = zem::item;
    // No design forces: any force may act, no verdict (the demand read off
    // them would be nil and pass every column).
    if (!input.GetData<zem::def::CForce1D>()) {
        if (why) *why = "no design forces";
        return false;
    }
    zem::calcbase::TColumnDemand demand = zem::calcbase::GetColumnDemand(input);
    const TAxisSlenderness y = AxisSlenderness(code, input, it::ZEM_AXIS_Y, demand.dMuy);
    const TAxisSlenderness z = AxisSlenderness(code, input, it::ZEM_AXIS_Z, demand.dMuz);
    for (const TAxisSlenderness* a : {&y, &z}) {
        if (!a->sRefusal.empty()) {
            if (why) *why = a->sRefusal;
            return false;
        }
    }
    if (notes) {
        notes->clear();
        for (const TAxisSlenderness* a : {&y, &z})
            if (!a->sNote.empty()) *notes += (notes->empty() ? "" : "; ") + a->sNote;
    }
    demand.dMuy = y.dMc;
    demand.dMuz = z.dMc;
    if (!zem::calcbase::CheckColumnPM(code, input, rhoMin, rhoMax, result, why, &demand)) return false;
    result.SetValues(it::SLENDER_COLUMN_Y, {y.dKlr, y.dLimit, y.dDelta, y.bJudged ? 1.0 : 0.0});
    result.SetValues(it::SLENDER_COLUMN_Z, {z.dKlr, z.dLimit, z.dDelta, z.bJudged ? 1.0 : 0.0});
    return true;
}

}  // namespace std_us
