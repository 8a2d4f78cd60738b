#pragma once
// Readings of reinforced-concrete inputs shared by the concrete parts and
// calculators.
#include "core/arrd_util.h"
#include "def/item_util.h"
#include "def/zem_input.h"

namespace zem { namespace core {

class CTempInputUtil {
public:
    // Sense of bending of the input's member force (Force1D My, the moment
    // in the plane of the section height): a negative moment is hogging
    // (top in tension), a positive one sagging (bottom in tension). A
    // moment of 0, or no member force, gives no sign (ZEM_SIGN_NONE): the
    // face in tension is not known, and each decision that reads it takes
    // its least favourable face (CArrdUtil::GetEffectiveDepth,
    // GetTensionSteel; TRcBeamData::LeastOverShearFaces).
    static zem::item::EN_ZEM_SIGN_TYPE GetSignByMoment1D(const zem::def::CZemInput& input);
};

} }  // namespace zem::core
