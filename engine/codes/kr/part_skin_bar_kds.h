#pragma once
// Skin-bar spacing limits of KDS 41 30 00:2018 and KDS 41 20 00:2022.
#include "std_us/part_skin_bar_space_limit_rcs_us.h"

namespace zem_kr {

// KDS 14 20 50 4.2.3 (2016 text, used by KDS 41 30 00:2018):
// s ≤ 375(κcr/fs) − 2.5cc and s ≤ 300(κcr/fs), κcr 280 for bars not
// exposed to the weather (dry, interior), 210 otherwise (mm, MPa).
class CPartSkinBarSpaceLimitRcsKDS41_30_00_2018 : public std_us::IPartSkinBarSpaceLimitRcsUS {
public:
    explicit CPartSkinBarSpaceLimitRcsKDS41_30_00_2018(const zem::def::CZemInput& input,
                                                       const zem::core::CZEMResultBase* result = nullptr)
        : IPartSkinBarSpaceLimitRcsUS(input, result) {}
    std::vector<double> GetSpace(zem::item::enZemResultItem item, const double& fs, const double& cc) const override;

protected:
    // κcr by the input's exposure condition; without an exposure record 210,
    // the exposed member's (the smaller spacing).
    double GetKcr() const;
    virtual double GetK1() const { return 375.0; }
};

// KDS 41 20 00:2022: the same bounds. The Korean crack-control clause we can
// cite, KDS 14 20 50 4.2.3, gives 375; 380 is the coefficient of ACI 318-19
// Table 24.3.2, and no Korean clause we could cite adopts it, so the 2022
// code keeps 375 (the closer spacing).
class CPartSkinBarSpaceLimitRcsKDS41_20_2022 : public CPartSkinBarSpaceLimitRcsKDS41_30_00_2018 {
public:
    using CPartSkinBarSpaceLimitRcsKDS41_30_00_2018::CPartSkinBarSpaceLimitRcsKDS41_30_00_2018;
};

void RegisterSkinBarParts();

}  // namespace zem_kr
