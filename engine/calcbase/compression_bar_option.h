#pragma once
// A beam's flexural reading under the check option that counts its
// compression bars (CCheckOption::bConsiderCompositeRebar), where the input
// does not set the option.
#include "core/moment_calculator.h"
#include "core/zem_part_helper.h"
#include "def/zem_input.h"

#include <string>

namespace zem { namespace calcbase {

// What the beam checks read of one sign's flexure.
struct TBeamFlexureReading {
    zem::core::TFlexureSection s;  // the section as the input's option reads it
    double dPhiMn = 0.0, dPhi = 0.0, dEpsT = 0.0, dRhoMax = 0.0;
};

// The flexure of the input's beam at one sign (positive: sagging) by the
// check's reading (CMomentCalculator), and ρmax at which the extreme row's
// strain reaches etMin (SectionMaxTensionRatio over the web width bw).
// Without an option record the compression bars may be counted or not, and
// neither reading is the safe side of every verdict: counting them raises
// φMn where the block lies above them, but bars the neutral axis leaves on
// the tension side add to the tension and lower εt. Each quantity then takes
// the less favourable of the two readings: the lower φMn (with its φ), the
// lower εt, the lower ρmax. False, with `why`, without a beam or an
// equilibrium.
bool ReadBeamFlexure(const zem::core::CZemPartHelper& parts, const zem::def::CZemInput& input, bool positive,
                     const zem::core::TFlexureFactors& f, double etMin, double bw, TBeamFlexureReading& out,
                     std::string* why = nullptr);

} }  // namespace zem::calcbase
