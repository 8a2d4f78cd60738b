#include "std_us/part_earthquake_resistance_rcs_us.h"

#include "core/frame_class.h"
#include "def/input_kinds.h"
#include "lib/aligned_shape.h"

namespace std_us {

using zem::def::ACT_CALC_SCWB;
using zem::def::CCalculatorActivation;
using zem::def::CForce1D;
using zem::def::CMaterialConcrete;
using zem::def::CMembLength;
using zem::def::CMembType;
using zem::def::CSectionShape;
using zem::def::CSeismicProperty;
using zem::def::ISectionShape;
using zem::def::MEMB_NONE;
using zem::def::enMemb;

// Clause numbers are those of ACI 318-14/-19 (chapter 18); ACI 318-08/-11
// hold the same provisions in chapter 21 (21.2 to 21.9).

// The class by the one reading of the record (zem::core::ReadFrameClass);
// a class not known answers none here: each decision the class sets where
// it may be any takes its own safe side or refuses (MissingFrameClass).
enSeismicFrame CPartEarthquakeResistanceRcsUS::GetSeismicFrame() const {
    switch (zem::core::ReadFrameClass(m_input)) {
    case zem::core::FrameClass::Special: return SEISMIC_FRAME_SMF;
    case zem::core::FrameClass::Intermediate: return SEISMIC_FRAME_IMF;
    case zem::core::FrameClass::Ordinary: return SEISMIC_FRAME_OMF;
    default: return SEISMIC_FRAME_NONE;
    }
}

enMemb CPartEarthquakeResistanceRcsUS::GetElement() const {
    const auto* memb = m_input.GetData<CMembType>();
    return memb ? static_cast<enMemb>(memb->Element) : MEMB_NONE;
}

// 18.6 (flexural members of special frames), 18.7 (columns), 18.10 (special
// structural walls); 318-08/-11 21.5, 21.6, 21.9. No cast-in-place braced
// frame is part of these chapters, and plate and slab members are designed
// outside them.
bool CPartEarthquakeResistanceRcsUS::IsSeismicMembType(enMemb eMemb) const {
    return eMemb == enMemb::Beam || eMemb == enMemb::Column || eMemb == enMemb::Wall;
}

// 18.7.6.2.1(b): Vc = 0 where Pu including earthquake effects is less than
// Ag·f'c/20.
double CPartEarthquakeResistanceRcsUS::GetVcAxialLimit(double dAg, double dFc) { return dAg * dFc / 20.0; }

bool CPartEarthquakeResistanceRcsUS::IsAxialBelowVcLimit(double dPu, double dPuLimit) {
    const double compression = -dPu;  // stored tension positive
    return compression < dPuLimit;
}

// 18.7.6.2.1 concerns the columns of special frames only. The beam's own
// shear design applies 18.6.5.2 itself.
void CPartEarthquakeResistanceRcsUS::GetVeSpecialAxialLimit(double& dPu, double& dPuLimit) const {
    if (!IsColumn() || GetSeismicFrame() != SEISMIC_FRAME_SMF) return;
    const auto* force = m_input.GetData<CForce1D>();
    const auto* concrete = m_input.GetData<CMaterialConcrete>();
    const auto* section = m_input.GetData<CSectionShape>();
    const ISectionShape* shape = section ? section->GetShape() : nullptr;
    if (!force || !concrete || !shape || !shape->GetIShape()) return;
    const double dAg = shape->GetIShape()->GetProp(zem::lib::PROP_AREA);
    dPu = force->Fx;
    dPuLimit = GetVcAxialLimit(dAg, concrete->Strength);
}

// 18.7.3.2: ΣMnc ≥ (6/5)ΣMnb at the joints of special moment frames. The
// answer is for the frame class: the beams enter the check through ΣMnb.
bool CPartEarthquakeResistanceRcsUS::IsSCWBForceApply(bool bIgnoreActivation) const {
    if (GetSeismicFrame() != SEISMIC_FRAME_SMF) return false;
    if (bIgnoreActivation) return true;
    const auto* activation = m_input.GetData<CCalculatorActivation>();
    return !activation || activation->IsEnable(ACT_CALC_SCWB);
}

// 18.7.3.2: the check uses nominal flexural strengths.
bool CPartEarthquakeResistanceRcsUS::IsSCWBNorminalStgrn() const {
    return GetSeismicFrame() == SEISMIC_FRAME_SMF;
}

// 18.2.1 with 18.3 (ordinary), 18.4 (intermediate) and 18.6 to 18.8 (special
// moment frames): every member of a designated seismic-force-resisting frame
// takes the detailing of its class.
bool CPartEarthquakeResistanceRcsUS::IsSeismicDetailApply() const { return IsSeismicFrame(); }

// 5.3 load combinations with E for the members of the seismic-force-resisting
// system of every frame class.
bool CPartEarthquakeResistanceRcsUS::IsSeismicForceApply() const { return IsSeismicFrame(); }

// 18.3.3 (318-08/-11 21.2.3): in an ordinary moment frame, columns with a
// clear height not more than 5·c1 are designed for shear by 18.4.3.1.
bool CPartEarthquakeResistanceRcsUS::IsShortColumn(double dClearHeight, double dC1) {
    return dClearHeight <= 5.0 * dC1;
}

// The frame along the member's local y bends the column about z: its clear
// height is the clear length about z (dNetLengthZ, CMembLength::
// ClearLengthAbout, the reading the capacity-design shear along y takes)
// and c1 the column side along y (the section's width); the frame along z
// bends it about y: dNetLengthY with the section's depth. Without a clear
// height the column may be short whatever its member length (which counts
// the supports' depths): short, the safe side.
bool CPartEarthquakeResistanceRcsUS::IsShortColumnAlong(int axis) const {
    const auto* length = m_input.GetData<CMembLength>();
    const auto* section = m_input.GetData<CSectionShape>();
    const ISectionShape* shape = section ? section->GetShape() : nullptr;
    if (!length || !shape || !shape->GetIShape()) return true;
    const double clear = length->ClearLengthAbout(axis == 1);
    if (!(clear > 0.0)) return true;
    const auto* outline = shape->GetIShape();
    return IsShortColumn(clear, axis == 1 ? outline->GetWidth() : outline->GetHeight());
}
bool CPartEarthquakeResistanceRcsUS::IsShortColumnInput() const { return IsShortColumnAlong(1) || IsShortColumnAlong(2); }

bool CPartEarthquakeResistanceRcsUS::IsSeismicForceApplyOMFColumn() const {
    return GetSeismicFrame() == SEISMIC_FRAME_OMF && IsColumn() && IsShortColumnInput();
}

// 18.6.5.1 (beams), 18.7.6.1 (columns): design shear from the probable
// flexural strengths in special moment frames; walls of the same system
// 18.10.3.1 (318-19: Ve = Ωv·ωv·VuEh).
bool CPartEarthquakeResistanceRcsUS::IsVeSpecial() const { return GetSeismicFrame() == SEISMIC_FRAME_SMF; }
// 18.4.2.3 (beams), 18.4.3.1 (columns); 318-08/-11 21.3.3: design shear
// from the nominal flexural strengths in intermediate moment frames.
bool CPartEarthquakeResistanceRcsUS::IsVeIntermediate() const { return GetSeismicFrame() == SEISMIC_FRAME_IMF; }
// 18.3.3: the short column of an ordinary frame, for the frame of one
// direction (the clear height of that bending against the side c1 along
// it, as IsShortColumnInput reads them).
bool CPartEarthquakeResistanceRcsUS::IsShortColumnShearApply(int axis) const {
    return GetSeismicFrame() == SEISMIC_FRAME_OMF && IsShortColumnAlong(axis);
}

// 18.10.6.1: the need for special boundary elements of special structural
// walls is evaluated by 18.10.6.2 (displacement, BEMethod 0) or 18.10.6.3
// (stress, BEMethod 1); any other method evaluates nothing.
bool CPartEarthquakeResistanceRcsUS::IsBoundaryElementApply() const {
    if (GetSeismicFrame() != SEISMIC_FRAME_SMF || !IsWall()) return false;
    const auto* seismic = m_input.GetData<CSeismicProperty>();
    return seismic && (seismic->BEMethod == 0 || seismic->BEMethod == 1);
}

}  // namespace std_us
