#pragma once
// Bars of a two-dimensional member (slab, footing, mat, pile cap) as single
// bars of a section, for the flexural capacity about the section's
// horizontal axis, and the effective depth of a reinforced-concrete section.
#include <vector>

#include "def/item_util.h"
#include "def/rebar.h"
#include "def/zem_input.h"

namespace zem { namespace core {

class CArrdUtil {
public:
    CArrdUtil() = default;
    virtual ~CArrdUtil() = default;

    // The bars on the tension face of the section (CSectionShape) from the
    // member's layers (CSectionRebar2D): axis 0 takes the layers along x,
    // ZEM_AXIS_Y (1) those along y; ZEM_SIGN_POSITIVE (1, bottom fibre in
    // tension) the bottom layers, ZEM_SIGN_NEGATIVE (2) the top layers.
    // Each layer row of spacing s gives ⌈b/s⌉ bars across the width b,
    // lumped at mid-width (for bending about the horizontal axis only their
    // height counts), at the row's cover plus half the bar from the face.
    // Replaces aBar; false when the section or the layers are missing or
    // the axis or sign is unknown.
    bool FilterTensSideRebar(const zem::def::CZemInput& input, const zem::item::EN_ZEM_AXIS_TYPE& eAxis,
                             const zem::item::EN_ZEM_SIGN_TYPE& eSign,
                             std::vector<zem::def::CMainRebarSingle>& aBar) const;

    // Effective depth d (mm) for the item: the section dimension across the
    // item's axis less the distance from the face in tension to its bars'
    // centroid. Shear along z (0x0607xxxx) and items without an axis use the
    // height, shear along y (0x0605xxxx) the width. The face in tension
    // follows the item's sign, else the member moment; where neither gives
    // one (My 0, no member force) either face may be in tension, and a beam
    // takes the smaller d of its faces with bars (the least V_Rd,c, V_Rd,max
    // and V_Rd,s, EN 1992-1-1 6.2.2(1), 6.2.3). 0 when the input has no
    // rectangular section or no reinforcement (core/rc_input_util.cpp).
    double GetEffectiveDepth(const zem::def::CZemInput& input, const zem::item::enZemResultItem& item) const;
    // The longitudinal tension reinforcement A_sl (mm²) of a beam for the
    // item: the bars of the face in tension, read as GetEffectiveDepth
    // reads the face; without a sign the smaller area of the two faces, 0
    // where one holds no bars (the least ρ_l of EN 1992-1-1 6.2.2(1),
    // which V_Rd,c grows with). 0 without beam bars.
    double GetTensionSteel(const zem::def::CZemInput& input, const zem::item::enZemResultItem& item) const;
};

} }  // namespace zem::core
