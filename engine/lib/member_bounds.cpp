#include "lib/member_bounds.h"
#include "lib/number_text.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace zem { namespace lib {

namespace {

[[noreturn]] void Refuse(const char* what, const char* name, double value, const char* unit,
                         const std::string& bounds) {
    throw std::invalid_argument(std::string(what) + ": " + name + " = " + NumberText(value) + unit + " is outside " + bounds);
}

// Also false for NaN.
bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

}  // namespace

void ValidateMemberLength(double mm, const char* name, const char* what) {
    if (!Within(mm, 0.0, kMaxMemberLengthMm))
        Refuse(what, name, mm, " mm", "0 ... " + NumberText(kMaxMemberLengthMm) + " mm (0: no such length)");
}

const char kEffectiveLengthNotGiven[] = "effective length factor not given (the member may sway)";

double EffectiveLengthFactorByBracing(double k, bool braced, std::string* why) {
    if (std::isfinite(k) && k > 0.0) return k;
    if (braced) return 1.0;
    if (why) *why = kEffectiveLengthNotGiven;
    return std::numeric_limits<double>::quiet_NaN();
}

void ValidateEffectiveLengthFactor(double k, const char* name, const char* what) {
    if (k != 0.0 && !Within(k, kMinEffectiveLengthFactor, kMaxEffectiveLengthFactor))
        Refuse(what, name, k, "",
               NumberText(kMinEffectiveLengthFactor) + " ... " + NumberText(kMaxEffectiveLengthFactor) +
                   " (0: not given)");
}

void ValidateMomentFactor(double value, const MomentFactorRange& range, const char* name, const char* what) {
    if (!Within(value, range.lowest, range.highest))
        Refuse(what, name, value, "",
               NumberText(range.lowest) + " ... " + NumberText(range.highest) + " (" + range.source + ")");
}

} }  // namespace zem::lib
