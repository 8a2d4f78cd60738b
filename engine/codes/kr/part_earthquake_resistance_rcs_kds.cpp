#include "codes/kr/part_earthquake_resistance_rcs_kds.h"

#include "core/concrete_code_registry.h"
#include "core/frame_class.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"

#include <memory>

namespace zem_kr {

using zem::def::CZemColumnPiloti;

// The piloti rules only add demands to those of the member's frame class
// (below), so where the input does not say whether the storey is a piloti or
// soft storey (no CZemColumnPiloti) a member that may belong to a seismic
// system is read as one; a member declared outside every seismic system
// (bSeismic false) is not.
bool CPartEarthquakeResistanceRcsKDS::HasPilotiStorey() const {
    if (const auto* piloti = GetInput().GetData<CZemColumnPiloti>())
        return piloti->PilotiType == 1 || piloti->PilotiType == 2;
    return zem::core::ReadFrameClass(GetInput()) != zem::core::FrameClass::Outside;
}
bool CPartEarthquakeResistanceRcsKDS::IsPilotiColumn() const { return IsColumn() && HasPilotiStorey(); }

// KDS 41 17 00 piloti and soft-storey buildings: the columns of the piloti
// (or soft) storey take seismic detailing and are designed for seismic
// forces amplified by the overstrength factor Ω0, whatever frame class the
// building declares.
bool CPartEarthquakeResistanceRcsKDS::IsSeismicDetailApply() const {
    return CPartEarthquakeResistanceRcsUS::IsSeismicDetailApply() || IsPilotiColumn();
}

bool CPartEarthquakeResistanceRcsKDS::IsSeismicForceApply() const {
    return CPartEarthquakeResistanceRcsUS::IsSeismicForceApply() || IsPilotiColumn();
}

// Ordinary moment frames: a piloti or soft-storey column is designed for
// shear as an intermediate-frame column; the short-column rule (clear height
// ≤ 5·c1, ACI 318 18.3.3 as the Korean concrete code adopts it for ordinary
// frames) still applies to every other column.
bool CPartEarthquakeResistanceRcsKDS::IsSeismicForceApplyOMFColumn() const {
    if (GetSeismicFrame() != std_us::SEISMIC_FRAME_OMF || !IsColumn()) return false;
    return IsPilotiColumn() || IsShortColumnInput();
}

// The same per direction, asked by a column's shear check.
bool CPartEarthquakeResistanceRcsKDS::IsShortColumnShearApply(int axis) const {
    if (GetSeismicFrame() != std_us::SEISMIC_FRAME_OMF) return false;
    return HasPilotiStorey() || IsShortColumnAlong(axis);
}
void RegisterEarthquakeResistanceParts() {
    using namespace zem::core;
    for (const TConcreteCode& entry : CConcreteCodeRegistry::GetAll()) {
        if (entry.family != enConcreteFamily::KDS) continue;
        CZemPartHelper::RegisterPart<IPartEarthquakeResistance>(entry.code, [](const CZemPartArgs& a) {
            return std::unique_ptr<IPartEarthquakeResistance>(new CPartEarthquakeResistanceRcsKDS(a.input));
        });
    }
}

}  // namespace zem_kr
