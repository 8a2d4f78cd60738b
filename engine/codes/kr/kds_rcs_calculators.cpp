#include "codes/kr/kds_rcs_calculators.h"

#include "codes/kr/kds_rules.h"

namespace zem_kr {

namespace {

constexpr unsigned KDS_2018 = 0x00400001u;
constexpr unsigned KDS_2022 = 0x00200001u;

}  // namespace

bool GetKdsRatioRules(zem::def::enZemCode code, std_us::TRcsUSRatioRules& r) {
    r = std_us::TRcsUSRatioRules();
    // KDS 14 20 20 4.2.2 (ρmin as ACI 9.6.1.2)
    r.dAvMinSqrt = 0.0625;  // KDS 14 20 22 4.3.3
    // walls: bars up to D16 with fy ≥ 400 MPa take 0.0012 vertically
    r.dWallSmallBarFy = 400.0;
    // special walls (KDS 14 20 80, as ACI 318-14 18.10.2.1): 0.0025 above
    // 0.083λ√fck·Acv, √fck capped as the KDS shear strengths take it
    // (unverified: the KDS texts were not reached; the lower root lowers the
    // threshold, the safe side)
    r.dSpecialWallSqrtFcMax = kds::SqrtFckLimit();
    switch (static_cast<unsigned>(code)) {
    case KDS_2018:
        // The wall check judges a wall outside a special system by KDS 14 20
        // 22 4.10 (Vs on d = 0.8lw); the ρt its strength needs likewise.
        r.dOrdinaryWallShearDepth = 0.8;
        return true;
    case KDS_2022:
        return true;
    default:
        return false;
    }
}

bool GetKdsSpacingRules(zem::def::enZemCode code, std_us::TRcsUSSpacingRules& r) {
    r = std_us::TRcsUSSpacingRules();
    r.dVsHalf = 1.0 / 3.0;  // KDS 14 20 22 4.3.2
    r.bHalveOnRequiredVs = false;  // 4.3.2(3) names Vs, the stirrups' strength
    r.dVsMax = 2.0 / 3.0;   // 4.3.4(5)
    r.dSqrtFcMax = kds::SqrtFckLimit();  // unverified, as the checks take it
    switch (static_cast<unsigned>(code)) {
    case KDS_2018:
    case KDS_2022:
        return true;
    default:
        return false;
    }
}

void RegisterKdsCalculators() {
    using zem::core::CCalculatorHelper;
    for (unsigned id : {KDS_2018, KDS_2022}) {
        const auto code = static_cast<zem::def::enZemCode>(id);
        CCalculatorHelper::RegisterRho(
            code, [](const zem::def::enZemCode& c, const zem::def::CZemInput& in,
                     const zem::core::CZEMResultBase* r) -> zem::core::IRhoCalculator* {
                std_us::TRcsUSRatioRules rules;
                return GetKdsRatioRules(c, rules) ? new std_us::CRhoCalculatorRcsUS(c, in, r, rules) : nullptr;
            });
        CCalculatorHelper::RegisterSmax(
            code, [](const zem::def::enZemCode& c, const zem::def::CZemInput& in,
                     const zem::core::CZEMResultBase* r) -> zem::core::ISmaxCalculator* {
                std_us::TRcsUSSpacingRules rules;
                return GetKdsSpacingRules(c, rules) ? new std_us::CSmaxCalculatorRcsUS(c, in, r, rules) : nullptr;
            });
    }
}

}  // namespace zem_kr
