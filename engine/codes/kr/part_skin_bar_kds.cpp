#include "codes/kr/part_skin_bar_kds.h"

#include "core/zem_part_helper.h"
#include "def/kinds_force.h"
#include "def/zem_input.h"

namespace zem_kr {

std::vector<double> CPartSkinBarSpaceLimitRcsKDS41_30_00_2018::GetSpace(zem::item::enZemResultItem, const double& fs,
                                                                        const double& cc) const {
    return std_us::CrackControlSpacing(GetK1(), 300.0, GetKcr(), fs, cc);
}

// KDS 14 20 50 4.2.3: kcr 280 for a member in a dry environment, 210 for
// any other. Without an exposure record the member may stand anywhere: the
// exposed value, the smaller spacing.
double CPartSkinBarSpaceLimitRcsKDS41_30_00_2018::GetKcr() const {
    const auto* exposure = m_input.GetData<zem::def::CBarExposureCondition>();
    const bool interior = exposure && exposure->nExposure == 0;
    return interior ? 280.0 : 210.0;
}

void RegisterSkinBarParts() {
    using zem::core::CZemPartArgs;
    using zem::core::CZemPartHelper;
    using Kind = std_us::IPartSkinBarSpaceLimitRcsUS;
    CZemPartHelper::RegisterPart<Kind>(static_cast<zem::def::enZemCode>(0x00400001), [](const CZemPartArgs& a) {
        return std::make_unique<CPartSkinBarSpaceLimitRcsKDS41_30_00_2018>(a.input, a.result);
    });
    CZemPartHelper::RegisterPart<Kind>(static_cast<zem::def::enZemCode>(0x00200001), [](const CZemPartArgs& a) {
        return std::make_unique<CPartSkinBarSpaceLimitRcsKDS41_20_2022>(a.input, a.result);
    });
}

}  // namespace zem_kr
