#include "core/rc_input_util.h"

#include "def/kinds_force.h"
#include "def/kinds_member.h"
#include "def/kinds_rebar.h"
#include "lib/aligned_shape.h"

#include <algorithm>

namespace zem { namespace core {

zem::item::EN_ZEM_SIGN_TYPE CTempInputUtil::GetSignByMoment1D(const zem::def::CZemInput& input) {
    const auto* force = input.GetData<zem::def::CForce1D>();
    if (force && force->My < 0.0) return zem::item::ZEM_SIGN_NEGATIVE;
    if (force && force->My > 0.0) return zem::item::ZEM_SIGN_POSITIVE;
    return zem::item::ZEM_SIGN_NONE;
}

namespace {

// The face in tension for the item: its own sign, else the member moment's
// (ZEM_SIGN_NONE where neither gives one).
zem::item::EN_ZEM_SIGN_TYPE TensionFace(const zem::def::CZemInput& input, const zem::item::enZemResultItem& item) {
    const zem::item::EN_ZEM_SIGN_TYPE sign = zem::item::CZemItemUtil::GetSign(item);
    return sign != zem::item::ZEM_SIGN_NONE ? sign : CTempInputUtil::GetSignByMoment1D(input);
}

}  // namespace

double CArrdUtil::GetTensionSteel(const zem::def::CZemInput& input, const zem::item::enZemResultItem& item) const {
    const auto* beam = input.GetData<zem::def::CSectionRebarBeam>();
    if (!beam) return 0.0;
    const zem::def::CRebarBeam& bars = beam->GetRebar();
    return bars.GetAs(TensionFace(input, item));
}

double CArrdUtil::GetEffectiveDepth(const zem::def::CZemInput& input, const zem::item::enZemResultItem& item) const {
    const auto* shape = input.GetData<zem::def::CSectionShape>();
    if (!shape || !shape->GetShape() || !shape->GetShape()->GetIShape()) return 0.0;
    const zem::lib::IAlignedShape* outline = shape->GetShape()->GetIShape();
    const bool alongY = zem::item::CZemItemUtil::GetShearAxis(item) == zem::item::ZEM_AXIS_Y;
    const double h = alongY ? outline->GetWidth() : outline->GetHeight();

    double cc = 0.0;
    if (const auto* beam = input.GetData<zem::def::CSectionRebarBeam>()) {
        const zem::item::EN_ZEM_SIGN_TYPE sign = TensionFace(input, item);
        if (sign != zem::item::ZEM_SIGN_NONE) {
            cc = beam->GetRebar().GetCc(sign);
        } else {
            // either face may be in tension: the one farther from its bars
            // (GetCc 0 for a face without bars, which gives no d)
            cc = std::max(beam->GetRebar().GetCc(zem::item::ZEM_SIGN_NEGATIVE),
                          beam->GetRebar().GetCc(zem::item::ZEM_SIGN_POSITIVE));
        }
    } else if (const auto* column = input.GetData<zem::def::CSectionRebarColumn>()) {
        // Column bars lie on every face at their rows' distance; the largest
        // distance gives the smallest (safe) depth.
        for (const auto& row : column->GetRebar().aMain)
            if (row.dCc > cc) cc = row.dCc;
    }
    if (cc <= 0.0) return 0.0;
    return h - cc;
}

} }  // namespace zem::core
