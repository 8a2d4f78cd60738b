#pragma once
// Spacing limit of the skin reinforcement of beams by the crack-control rule
// of ACI 318 (Table 24.3.2) and the codes that share its form (KDS, Thai,
// Taiwan): s ≤ k1·(kcr/fs) − 2.5·cc and s ≤ k2·(kcr/fs).
#include "core/part_rcs_factors.h"
#include "def/rebar.h"
#include "def/types.h"

#include <vector>

namespace std_us {

// Steel stress for the crack-control rule: 1 the yield strength fy, 2 two
// thirds of it (ACI 318-14/-19 24.3.2.1).
enum enTensStrengthCalcType : int {
    TENS_STRENGTH_FY = 1,
    TENS_STRENGTH_TWO_THIRDS_FY = 2,
};

class IPartSkinBarSpaceLimitRcsUS : public zem::core::CPartRcsBase {
public:
    // Largest bar spacing for the input's beam at the item's tension face:
    // the limit with fs = (2/3)fy and cc of the row nearest that face
    // (TensionRow).
    virtual double GetMaxSpace(zem::item::enZemResultItem item) const;
    // fs of the stress type from the yield strength of the row nearest the
    // item's tension face (TensionRow: 24.3.2 names the bars closest to the
    // tension face; KDS 14 20 50 4.2.3 likewise); 0 without bars there.
    double Getfs(const enTensStrengthCalcType& type, zem::item::enZemResultItem item) const;
    // The code's two spacing bounds for steel stress fs and clear cover cc.
    virtual std::vector<double> GetSpace(zem::item::enZemResultItem item, const double& fs, const double& cc) const = 0;
    // The governing limit: the least of the bounds (0 when there are none).
    virtual double CalcSpaceLimit(zem::item::enZemResultItem item, const std::vector<double>& spaces) const;

protected:
    using CPartRcsBase::CPartRcsBase;
    // The row of main bars nearest the tension face of the item
    // (calcbase::CrackControlRow: the top face for the negative-moment
    // items, the bottom face for any other); null without bars there.
    const zem::def::TMainRebarBeam* TensionRow(zem::item::enZemResultItem item) const;
};

// Bounds of ACI 318-14/-19 Table 24.3.2 and of the codes that share its
// form: {k1·(kcr/fs) − 2.5·cc, k2·(kcr/fs)}; fs ≤ 0 gives no bound.
std::vector<double> CrackControlSpacing(double k1, double k2, double kcr, double fs, double cc);

}  // namespace std_us
