#pragma once
// Seismic provisions of KDS 41 30 00 (2018) and KDS 41 20 00 (2022): the
// ACI 318 family rules, which the Korean concrete codes adopt for the frame
// classes, plus the provisions for piloti and soft-storey columns.
//
// The special design shear of walls (IsVeSpecial, ACI 318-19 18.10.3.1:
// Ve = Ωv·ωv·VuEh) is kept for special walls under both editions, KDS 41 30
// 00 (2018) included: amplifying the wall shear is the conservative side.
#include "std_us/part_earthquake_resistance_rcs_us.h"

namespace zem_kr {

class CPartEarthquakeResistanceRcsKDS : public std_us::CPartEarthquakeResistanceRcsUS {
public:
    using std_us::CPartEarthquakeResistanceRcsUS::CPartEarthquakeResistanceRcsUS;

    bool IsSeismicDetailApply() const override;
    bool IsSeismicForceApply() const override;
    bool IsSeismicForceApplyOMFColumn() const override;
    bool IsShortColumnShearApply(int axis) const override;

protected:
    // A column of a piloti or soft storey (CZemColumnPiloti type 1 or 2).
    bool IsPilotiColumn() const;
    // The input names a piloti or soft storey, whatever the member kind; a
    // member without CZemColumnPiloti unless declared outside every seismic
    // system.
    bool HasPilotiStorey() const;
};

// Registers the part for both KDS codes with zem::core::CZemPartHelper.
void RegisterEarthquakeResistanceParts();

}  // namespace zem_kr
