#include "codes/us/rcs_us_calculators.h"

#include "codes/us/rcs_rules_aci.h"

namespace zem_us {

namespace {

constexpr unsigned ACI318M_14 = 0x04200002u;
constexpr unsigned ACI318M_19 = 0x04200003u;
constexpr unsigned THAI_2021 = 0x20200000u;
constexpr unsigned TWN_USD112 = 0x1C208200u;

}  // namespace

bool GetRcsUSRatioRules(zem::def::enZemCode code, std_us::TRcsUSRatioRules& r) {
    r = std_us::TRcsUSRatioRules();
    switch (static_cast<unsigned>(code)) {
    case ACI318M_14:  // 9.6.1.2, 18.6.3.1 (0.025)
        return true;
    case THAI_2021:  // ACI 318-11 10.5.1, 10.9.1, 11.4.6.3, 11.5.5.3, 21.5.2.1, 21.6.3.1, 14.3: the same numbers
        r.dWallShearDepth = 0.8;  // 11.9.4 and 11.9.9.1: Vs on d = 0.8lw
        return true;
    case ACI318M_19:
        // 18.6.3.1: 0.025 for Grade 420, 0.02 for Grade 550
        r.fnRhoMaxSeis = [](double fy, double) { return fy <= 420.0 ? 0.025 : 0.020; };
        return true;
    case TWN_USD112:  // the ACI 318-19 rules in kgf/cm² and cm
        r.dRhoMinSqrt = 0.8;
        r.dRhoMinConst = 14.0;
        // beams of special moment frames: ρ ≤ (f'c + 100)/(4fy)
        r.fnRhoMaxSeis = [](double fy, double fc) { return (fc + 100.0) / (4.0 * fy); };
        r.dAvMinSqrt = 0.2;
        r.dAvMinConst = 3.5;
        r.dAlMinSqrt = 1.33;
        r.dAtMinConst = 1.75;
        r.dWallSmallBar = 1.6;
        r.dWallSmallBarFy = 4200.0;
        r.dSpecialWallShear = 0.265;  // 18.10.2.1: 0.083 MPa^0.5 in kgf/cm² (unverified, as its basis)
        return true;
    default:
        return false;
    }
}

bool GetRcsUSSpacingRules(zem::def::enZemCode code, std_us::TRcsUSSpacingRules& r) {
    r = std_us::TRcsUSSpacingRules();
    switch (static_cast<unsigned>(code)) {
    case ACI318M_14:
        return true;
    case THAI_2021:  // ACI 318-11 11.4.5, 11.4.6.1 (above 0.5φVc), 11.4.7.9, 7.6: the same numbers
        // 11.1.2: √f'c of the shear chapter at most 8.3 MPa (its section
        // limit and spacing threshold, which the calculator draws)
        r.dSqrtFcMax = aci::ShearRootFc(1e9, zem::core::enConcreteUnits::SI, 2011, aci::ShearRoot::SectionLimit);
        // 11.4.5.3 halves the spacing where Vs, the stirrups' strength by
        // the notation, passes 0.33√f'c·bw·d (318-14 names the required Vs)
        r.bHalveOnRequiredVs = false;
        return true;
    case ACI318M_19:
        r.dMinShear = 0.083;  // 9.6.3.1: Vu > φ·0.083λ√f'c·bw·d
        return true;
    case TWN_USD112:  // kgf/cm² and cm; the required Vs, as ACI 318-19 (unverified)
        r.dSmaxAbs = 60.0;
        r.dVsHalf = 1.06;
        r.dVsMax = 2.12;
        // 9.6.3.1 as ACI 318-19: Vu > φ·0.265λ√f'c·bw·d (0.083 MPa^0.5 in
        // kgf/cm²), and, as the Taiwan text was not reached (unverified),
        // also above 0.5φVc of ACI 318-14: the minimum where either asks it
        r.dMinShear = 0.265;
        r.bMinShearAlsoHalfPhiVc = true;
        r.dClearBeam = 2.5;
        r.dClearColumn = 4.0;
        r.dClearLayer = 2.5;
        r.dAggregate = 2.5;
        return true;
    default:
        return false;
    }
}

void RegisterRcsUSCalculators() {
    using zem::core::CCalculatorHelper;
    for (unsigned id : {ACI318M_14, ACI318M_19, THAI_2021, TWN_USD112}) {
        const auto code = static_cast<zem::def::enZemCode>(id);
        CCalculatorHelper::RegisterRho(
            code, [](const zem::def::enZemCode& c, const zem::def::CZemInput& in,
                     const zem::core::CZEMResultBase* r) -> zem::core::IRhoCalculator* {
                std_us::TRcsUSRatioRules rules;
                return GetRcsUSRatioRules(c, rules) ? new std_us::CRhoCalculatorRcsUS(c, in, r, rules) : nullptr;
            });
        CCalculatorHelper::RegisterSmax(
            code, [](const zem::def::enZemCode& c, const zem::def::CZemInput& in,
                     const zem::core::CZEMResultBase* r) -> zem::core::ISmaxCalculator* {
                std_us::TRcsUSSpacingRules rules;
                return GetRcsUSSpacingRules(c, rules) ? new std_us::CSmaxCalculatorRcsUS(c, in, r, rules) : nullptr;
            });
    }
}

}  // namespace zem_us
