#include "codes/us/aisc360_16_code.h"

#include "codes/us/aisc360_16.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "lib/aligned_shapes.h"
#include "lib/plated_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zem_us {

namespace aisc = zem::us::aisc360_16;
using zem::def::CEffectiveLength;
using zem::def::CZemBraced;
using zem::def::CForce1D;
using zem::def::CMaterialSteel;
using zem::def::CMembType;
using zem::def::CSection;
using zem::def::CSectionProperty;
using zem::def::CSectionShape;
using zem::def::CUnbracedLength;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::MEMB_BEAM;
using zem::def::MEMB_COLUMN;
using zem::def::TMaterialSteelSingle;
using zem::def::ZEM_MODE_CHECK;
using zem::def::ZEM_STEEL;
using zem::def::enMemb;
using zem::def::enZem;
using zem::def::enZemCode;
using zem::def::enZemMode;

namespace {

const CDesignPluginAISC360_16_LRFD kLRFD;
const CDesignPluginAISC360_16_ASD kASD;

bool IsAISC360_16(enZemCode code) { return code == kAISC360_16_LRFD || code == kAISC360_16_ASD; }

bool Refuse(const char* why) {
    std::fprintf(stderr, "CPerformAxialStlAISC360_16 :: %s\n", why);
    return false;
}

// Torsion of an I section symmetric about its web: St. Venant J, warping
// Cw and the shear centre's offset yo from the centroid along the web (0 for
// equal flanges). J and Cw are the property record's where it gives them;
// else, of the plates as thin walls: J = Σb·t³/3 (the web between the
// flanges' mid-planes, as aisc360_16::MakeISection), Cw = ho²·I1·I2/(I1 + I2)
// with I1, I2 the flanges' own moments of inertia about the web and ho the
// distance between their mid-planes (for equal flanges Iy·ho²/4, the User
// Note of E4); the shear centre lies between the flanges' mid-planes at
// ho·I2/(I1 + I2) from the first.
struct STorsion {
    double J, Cw, yo;
};
STorsion TorsionOfI(const zem::lib::CAlignedShapeISymY& s, const CSectionProperty* prop) {
    const double bt = s.GetBt(), tt = s.GetTft(), bb = s.GetBb(), tb = s.GetTfb(), tw = s.GetTw(), H = s.GetH();
    const double h = H - tt - tb, ho = H - tt / 2.0 - tb / 2.0;
    const double I1 = tt * bt * bt * bt / 12.0, I2 = tb * bb * bb * bb / 12.0;
    STorsion t;
    t.J = prop && prop->J > 0.0 ? prop->J : (bt * tt * tt * tt + bb * tb * tb * tb + ho * tw * tw * tw) / 3.0;
    t.Cw = prop && prop->Cw > 0.0 ? prop->Cw : ho * ho * I1 * I2 / (I1 + I2);
    // Offsets from the top face: the centroid, and the shear centre.
    const double At = bt * tt, Ab = bb * tb, Aw = h * tw;
    const double yc = (At * tt / 2.0 + Aw * (tt + h / 2.0) + Ab * (H - tb / 2.0)) / (At + Aw + Ab);
    const double ys = tt / 2.0 + ho * I2 / (I1 + I2);
    t.yo = I1 == I2 ? 0.0 : ys - yc;
    return t;
}

}  // namespace

zem::core::IZemCodeCalc* CZemCodeAISC360_16::CreateZemCodeCalc(enZem kind, enMemb member) const {
    if (kind != ZEM_STEEL || (member != MEMB_BEAM && member != MEMB_COLUMN)) return nullptr;
    return new CZemCodeCalcAISC360_16(this);
}

CZemCodeCalcAISC360_16::CZemCodeCalcAISC360_16(const zem::core::IZemCode* pCode)
    : m_code(pCode ? pCode->GetCode() : kAISC360_16_LRFD),
      m_pDesign(m_code == kAISC360_16_ASD ? static_cast<const IDesignPluginAISC360_16*>(&kASD) : &kLRFD) {}

CZemCodeCalcAISC360_16::~CZemCodeCalcAISC360_16() = default;

int CZemCodeCalcAISC360_16::GetInputDataType(enZemMode mode, zem::item::enZemResultItem item,
                                             std::vector<DataType>& types) const {
    if (mode != ZEM_MODE_CHECK || item != kItemAxialStrength) return 0;
    types = {CMembType::kType,       CMaterialSteel::kType,   CSection::kType,
             CSectionProperty::kType, CForce1D::kType,        CEffectiveLength::kType,
             CUnbracedLength::kType,  CSectionShape::kType,   CZemBraced::kType};
    return 1;
}

zem::core::IPerformItem* CZemCodeCalcAISC360_16::CreatePerformItem(const zem::item::enZemResultItem& item,
                                                                  const CZemInput& input, CZemOutput& output,
                                                                  const zem::core::CZEMResultBase* pResultBase) const {
    if (item != kItemAxialStrength) return IZemCodeCalc::CreatePerformItem(item, input, output, pResultBase);
    return new CPerformAxialStlAISC360_16(*m_pDesign, input);
}

CPerformAxialStlAISC360_16::CPerformAxialStlAISC360_16(const IDesignPluginAISC360_16& design, const CZemInput& input)
    : m_design(design), m_input(input) {}

bool CPerformAxialStlAISC360_16::Calc(CZemResult& result) {
    const auto* force = m_input.GetData<CForce1D>();
    const auto* prop = m_input.GetData<CSectionProperty>();
    const auto* matl = m_input.GetData<CMaterialSteel>();
    const auto* shapeIn = m_input.GetData<CSectionShape>();
    if (!force || !prop || !matl) return Refuse("FORCE, SECTION PROPERTY OR STEEL MATERIAL MISSING");
    const double Ag = prop->Area, E = matl->Steel.dEs;
    const zem::lib::IAlignedShape* shape =
        shapeIn && shapeIn->GetShape() ? shapeIn->GetShape()->GetIShape() : nullptr;
    const auto* pI = dynamic_cast<const zem::lib::CAlignedShapeISymY*>(shape);
    // Fy and Fu of the member at its thickest part, whatever its shape; none
    // where the shape is not known or the grade's rows end below that part.
    const double tMax = shape ? zem::lib::ThickestPart(*shape) : 0.0;
    if (!(tMax > 0.0)) return Refuse("NO SECTION SHAPE: THE THICKNESS THE STRENGTH IS READ AT IS NOT KNOWN");
    const TMaterialSteelSingle* grade = matl->Steel.GetStrength(tMax);
    if (!grade) return Refuse("NO STRENGTH OF THE GRADE AT THE THICKNESS OF THE MEMBER'S THICKEST PART");
    if (!(Ag > 0.0) || !(E > 0.0) || !(grade->dFy > 0.0)) return Refuse("NO AREA, MODULUS OR STRENGTH");
    const double Fy = grade->dFy, Fu = grade->dFu;

    double strength = 0.0;
    if (force->Fx > 0.0) {
        // D2: tension, the lesser of yielding and rupture; Ae = Ag (D3).
        const double yielding = m_design.GetTensionYielding() * aisc::TensileYieldingStrength(Fy, Ag);
        const double rupture = m_design.GetTensionRupture() * aisc::TensileRuptureStrength(Fu, Ag);
        strength = std::min(yielding, rupture);
    } else {
        if (!pI) return Refuse("COMPRESSION OF A SHAPE OTHER THAN AN I SECTION IS NOT COVERED (E7)");
        // E3 flexural buckling about both axes, Lc = K·L read as the member
        // check reads it (aisc360_16::EffectiveLength): a K not given (no
        // record, 0) is 1.0 where the bracing record says the member is
        // braced against sway about that axis, and none where it may sway;
        // a length not given (no record, an entry not flagged, 0) gives no
        // strength, since the member's buckling has no verdict without it.
        const double rx = prop->Rox > 0.0 ? prop->Rox : std::sqrt(prop->Ix / Ag);
        const double ry = prop->Roy > 0.0 ? prop->Roy : std::sqrt(prop->Iy / Ag);
        const auto* K = m_input.GetData<CEffectiveLength>();
        const auto* L = m_input.GetData<CUnbracedLength>();
        const auto* braced = m_input.GetData<CZemBraced>();
        auto length = [L](int i) { return L && L->aEntry[i].bFlag ? L->aEntry[i].dValue : 0.0; };
        if (!aisc::IsLengthGiven(length(0)))
            return Refuse("NO LENGTH ABOUT THE MAJOR AXIS (Ly NOT GIVEN): NO FLEXURAL BUCKLING (E3) VERDICT");
        if (!aisc::IsLengthGiven(length(1)))
            return Refuse("NO LENGTH ABOUT THE MINOR AXIS (Lz NOT GIVEN): NO FLEXURAL BUCKLING (E3) VERDICT");
        const double Lcx = aisc::EffectiveLength(K ? K->dKy : 0.0, length(0), CZemBraced::IsBraced(braced, false));
        const double Lcy = aisc::EffectiveLength(K ? K->dKz : 0.0, length(1), CZemBraced::IsBraced(braced, true));
        if (std::isnan(Lcx))
            return Refuse("Ky ABOUT THE MAJOR AXIS: EFFECTIVE LENGTH FACTOR NOT GIVEN (THE MEMBER MAY SWAY): NO "
                          "FLEXURAL BUCKLING (E3) VERDICT");
        if (std::isnan(Lcy))
            return Refuse("Kz ABOUT THE MINOR AXIS: EFFECTIVE LENGTH FACTOR NOT GIVEN (THE MEMBER MAY SWAY): NO "
                          "FLEXURAL BUCKLING (E3) VERDICT");
        if (!(rx > 0.0) || !(ry > 0.0)) return Refuse("NO RADIUS OF GYRATION");
        // E4: every I section twists. A doubly symmetric one buckles in
        // torsion (E4-2), which governs where its torsional length exceeds
        // the lateral one; one with unequal flanges, symmetric about its web
        // (y), buckles in flexure about y coupled with twist (E4-3). Either
        // needs the effective length for torsional buckling (entry 3): a
        // member without it has no verdict on E4, and E3 alone does not
        // stand for it.
        const double Lcz = length(3);
        if (!aisc::IsLengthGiven(Lcz))
            return Refuse("NO EFFECTIVE LENGTH FOR TORSIONAL BUCKLING (Lcz = Kz Lz, UNBRACED LENGTH ENTRY 3, NOT "
                          "GIVEN): NO TORSIONAL OR FLEXURAL-TORSIONAL BUCKLING (E4) VERDICT");
        const STorsion t = TorsionOfI(*pI, prop);
        const double Ix = prop->Ix > 0.0 ? prop->Ix : rx * rx * Ag, Iy = prop->Iy > 0.0 ? prop->Iy : ry * ry * Ag;
        const double G = aisc::G_OVER_E * E;
        const double Fex = aisc::ElasticBucklingStress(E, Lcx / rx);
        const double Fey = aisc::ElasticBucklingStress(E, Lcy / ry);
        double FeTorsion = 0.0;
        if (t.yo == 0.0) {
            FeTorsion = aisc::TorsionalBucklingStress(E, G, t.Cw, t.J, Lcz, Ix, Iy);  // E4-2
        } else {
            const double ro2 = aisc::PolarRadiusSquared(0.0, t.yo, Ix, Iy, Ag);
            const double Fez = aisc::TorsionalBucklingStressFez(E, G, t.Cw, t.J, Lcz, Ag, ro2);
            FeTorsion = aisc::FlexuralTorsionalBucklingStress(Fey, Fez, aisc::FlexuralConstantH(0.0, t.yo, ro2));
        }
        // Fcr by E3-2/E3-3 of the least elastic buckling stress (E3 and E4 alike).
        const double Fcr = aisc::FlexuralBucklingStress(Fy, std::min({Fex, Fey, FeTorsion}));
        // E7: effective widths of slender flanges (case (c)) and web (case (a)).
        const double h = pI->GetH() - pI->GetTft() - pI->GetTfb(), tw = pI->GetTw();
        const bool rolled = pI->GetFabrication() == zem::lib::FAB_ROLLED;
        const double lambdaRf = rolled ? aisc::LambdaR_FlangeCompressionRolled(E, Fy)
                                       : aisc::LambdaR_FlangeCompressionBuiltUp(E, Fy, h / tw);
        double Ae = Ag;
        for (const auto& flange : {std::make_pair(pI->GetBt(), pI->GetTft()), std::make_pair(pI->GetBb(), pI->GetTfb())}) {
            const double b = flange.first / 2.0, t = flange.second;
            const double be = aisc::EffectiveWidth(b, b / t, lambdaRf, Fy, Fcr, aisc::E7_C1_OTHER, aisc::E7_C2_OTHER);
            Ae -= 2.0 * (b - be) * t;
        }
        const double he = aisc::EffectiveWidth(h, h / tw, aisc::LambdaR_WebCompression(E, Fy), Fy, Fcr,
                                               aisc::E7_C1_STIFFENED, aisc::E7_C2_STIFFENED);
        Ae -= (h - he) * tw;
        strength = m_design.GetCompression() * aisc::CompressiveStrength(Fcr, Ae);
    }
    if (!(strength > 0.0)) return Refuse("NO AXIAL STRENGTH");
    result.SetValues(kItemAxialStrength, {std::fabs(force->Fx) / strength, strength});
    return true;
}

zem::core::IZemCode* CZemCodeFactoryUS::CreateZemCode(const enZemCode& code) const {
    return IsAISC360_16(code) ? new CZemCodeAISC360_16(code) : nullptr;
}

void RegisterAISC360_16() {
    for (const enZemCode code : {kAISC360_16_LRFD, kAISC360_16_ASD})
        zem::core::CZemCodeFactoryCtrl::Register(code, [code] { return CZemCodeFactoryUS().CreateZemCode(code); });
}

}  // namespace zem_us
