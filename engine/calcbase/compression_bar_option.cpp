#include "calcbase/compression_bar_option.h"

#include "calcbase/rc_beam_flexure.h"
#include "def/input_kinds.h"
#include "def/result_items.h"

#include <algorithm>

namespace zem { namespace calcbase {

namespace {

bool Read(const zem::core::CZemPartHelper& parts, const zem::def::CZemInput& input, bool positive,
          const zem::core::TFlexureFactors& f, double etMin, double bw, TBeamFlexureReading& out, std::string* why) {
    const auto sign = positive ? zem::item::ZEM_SIGN_POSITIVE : zem::item::ZEM_SIGN_NEGATIVE;
    if (!zem::core::TFlexureSection::FromCheckInput(parts, input, sign, out.s, why)) return false;
    const zem::core::TMomentCalculatorData mn = zem::core::CMomentCalculator(&parts, input, nullptr)
                                                    .CalcMomentCapacity(positive ? zem::item::BEND_POS
                                                                                 : zem::item::BEND_NEG,
                                                                        why);
    if (!mn.IsValid()) return false;
    out.dPhiMn = mn.GetPhiMn();
    out.dPhi = mn.GetPhi();
    out.dEpsT = mn.GetEpsT();
    out.dRhoMax = SectionMaxTensionRatio(out.s, f, etMin, bw);
    return true;
}

}  // namespace

bool ReadBeamFlexure(const zem::core::CZemPartHelper& parts, const zem::def::CZemInput& input, bool positive,
                     const zem::core::TFlexureFactors& f, double etMin, double bw, TBeamFlexureReading& out,
                     std::string* why) {
    out = TBeamFlexureReading();
    if (!Read(parts, input, positive, f, etMin, bw, out, why)) return false;
    if (input.GetData<zem::def::CCheckOption>()) return true;
    zem::def::CCheckOption counted;
    counted.bConsiderCompositeRebar = true;
    zem::def::CShallowCopyZemInput with(input);
    with.ReplaceData(&counted);
    TBeamFlexureReading other;
    if (!Read(parts, with, positive, f, etMin, bw, other, nullptr)) return true;
    if (other.dPhiMn < out.dPhiMn) out.dPhiMn = other.dPhiMn, out.dPhi = other.dPhi;
    out.dEpsT = std::min(out.dEpsT, other.dEpsT);
    out.dRhoMax = std::min(out.dRhoMax, other.dRhoMax);
    return true;
}

} }  // namespace zem::calcbase
