#include "core/lightweight_factor.h"

#include "def/input_kinds.h"

#include <algorithm>

namespace zem { namespace core {

double LightweightFactorOfDensity(double wc) {
    constexpr double kPoundPerCubicFoot = 16.0185;  // kg/m³
    if (wc <= 1600.0) return 0.75;
    // 1600 kg/m³ is 99.88 lb/ft³: the formula starts at 0.75
    return std::max(0.75, std::min(1.0, 0.0075 * wc / kPoundPerCubicFoot));
}

bool ReadLightweightFactor(const zem::def::CZemInput& input, double& lambda, std::string* why,
                           enLightweightRule rule) {
    lambda = 1.0;
    const auto* lw = input.GetData<zem::def::CLightWeightFactorDef>();
    if (!lw || !lw->bLambda) {
        // no factor given: a lightweight concrete's density says λ (its
        // aggregate, which the other editions read, is not in the input)
        const auto* concrete = input.GetData<zem::def::CMaterialConcrete>();
        const double wc = concrete ? concrete->dDensity : 0.0;
        if (wc > 0.0 && wc <= kLightweightDensityMax)
            lambda = rule == enLightweightRule::DensityTable ? LightweightFactorOfDensity(wc) : 0.75;
        return true;
    }
    if (!(lw->dLambda > 0.0 && lw->dLambda <= 1.0)) {
        if (why) *why = "lightweight-concrete factor lambda must lie in (0, 1]";
        return false;
    }
    lambda = lw->dLambda;
    return true;
}

} }  // namespace zem::core
