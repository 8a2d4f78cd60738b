#include "codes/kr/kds41_30_00_2018_rc_wall.h"

#include "calcbase/rc_column_check.h"
#include "calcbase/rc_wall_section.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/kds_rules.h"
#include "codes/us/aci318_19_rc_wall.h"
#include "core/calculator_helper.h"
#include "core/frame_class.h"
#include "core/lightweight_factor.h"
#include "core/part_earthquake_resistance.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "lib/aligned_shape.h"
#include "std_us/rho_calculator_rcs_us.h"
#include "std_us/member_slenderness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

namespace zem_kr {

namespace kds2018 {

double WallShearStrengthLimit(double fck, double h, double lw) {
    return 5.0 / 6.0 * kds::CappedSqrtFck(fck) * h * (0.8 * lw);
}

double AlphaC(double hwOverLw) {
    if (hwOverLw <= 1.5) return 1.0 / 4.0;
    if (hwOverLw >= 2.0) return 1.0 / 6.0;
    return 1.0 / 4.0 + (1.0 / 6.0 - 1.0 / 4.0) * (hwOverLw - 1.5) / 0.5;
}

double WallConcreteShear(double alphaC, double lambda, double fck, double h, double lw, double nu) {
    const double acv = h * lw;
    const double vc = zem_us::aci318_19_wall::ShearStrength(alphaC, lambda, kds::ShearFck(fck), 0.0, 0.0, acv);
    if (!(nu < 0.0)) return vc;
    return std::min(vc, ConcreteShear(fck, lambda, h, 0.8 * lw, nu, acv));
}

double OrdinaryWallConcreteShear(double lambda, double fck, double h, double lw, double nu) {
    return ConcreteShear(fck, lambda, h, 0.8 * lw, nu, h * lw, false);
}

double OrdinaryWallSteelShear(double rhoT, double fyt, double h, double lw) { return rhoT * fyt * h * 0.8 * lw; }

double BoundaryElementDepthLimit(double lw, double driftRatio) {
    return lw / (600.0 * std::max(driftRatio, 0.007));
}

bool IsBoundaryElementStressed(double pu, double mu, double h, double lw, double fc) {
    const double ag = h * lw, ig = h * lw * lw * lw / 12.0;
    if (!(ag > 0.0)) return false;
    return pu / ag + std::fabs(mu) * 0.5 * lw / ig > 0.2 * fc;
}

double BoundaryElementLength(double c, double lw) { return std::max(c - 0.1 * lw, 0.5 * c); }

}  // namespace kds2018

using zem::def::CCheckOption;
using zem::def::CEffectiveLength;
using zem::def::CForce1D;
using zem::def::CForce1DMember;
using zem::def::CLcomInfo;
using zem::def::CLightWeightFactorDef;
using zem::def::CMaterialConcrete;
using zem::def::CMembLength;
using zem::def::CMembType;
using zem::def::CMemberRebarWall;
using zem::def::CRebarWall;
using zem::def::CSafetyFactor;
using zem::def::CSectionProperty;
using zem::def::CSectionShape;
using zem::def::CSeismicProperty;
using zem::def::CShearHoopType;
using zem::def::CSlendernessApproximation;
using zem::def::CStatus;
using zem::def::CUnbracedLength;
using zem::def::CZemBraced;
using zem::def::CZemInput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::MEMB_WALL;
using zem::def::ZEM_MODE_CHECK;
using zem::def::enZemCode;
using zem::def::enZemMode;
namespace it = zem::item;

namespace {

const enZemCode kWallCode = static_cast<enZemCode>(0x00400001);

// The wall of an input: rectangle, concrete, bars, forces.
struct TWall {
    double dH = 0.0;   // thickness (section width)
    double dLw = 0.0;  // length (section height)
    double dHw = 0.0;  // height (member length)
    double dFc = 0.0;
    double dLambda = 1.0;
    double dPu = 0.0;  // compression positive
    double dVu = 0.0;  // in-plane shear
    double dMu = 0.0;  // in-plane moment (about y)
    double dMuz = 0.0;
    const CRebarWall* pBars = nullptr;
};

bool ReadWall(const CZemInput& input, TWall& w, const char* what) {
    const auto* shape = input.GetData<CSectionShape>();
    const auto* concrete = input.GetData<CMaterialConcrete>();
    const auto* rc = input.GetData<CMemberRebarWall>();
    const zem::lib::IAlignedShape* outline = shape && shape->GetShape() ? shape->GetShape()->GetIShape() : nullptr;
    const auto* f = input.GetData<CForce1D>();
    const char* missing = !dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(outline) ? "rectangular section"
                          : !concrete || !(concrete->Strength > 0.0)                        ? "concrete strength"
                          : !rc                                                             ? "wall reinforcement"
                          : !f                                                              ? "design forces"
                                                                                            : nullptr;
    if (missing) {
        std::fprintf(stderr, "KDS 41 30 00 wall %s :: no %s\n", what, missing);
        return false;
    }
    w.dH = outline->GetWidth();
    w.dLw = outline->GetHeight();
    w.dFc = concrete->Strength;
    if (const auto* length = input.GetData<CMembLength>()) w.dHw = length->dLength;
    std::string why;
    if (!zem::core::ReadLightweightFactor(input, w.dLambda, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 wall %s :: %s\n", what, why.c_str());
        return false;
    }
    w.dPu = -f->Fx;
    w.dVu = std::fabs(f->Fz);
    w.dMu = f->My;
    w.dMuz = f->Mz;
    w.pBars = &rc->GetRebar();
    return true;
}

// A special structural wall: a wall of the special seismic system
// (ACI 318-14 18.10, KDS 14 20 80).
bool IsSpecialWall(const CZemInput& input) {
    zem::core::CZemPartHelper parts(kWallCode, input, nullptr);
    const auto* seismic = parts.GetEarthquakeResistance();
    const auto* memb = input.GetData<CMembType>();
    return seismic && memb && memb->Element == MEMB_WALL && seismic->IsVeSpecial();
}

// Whether the wall's class is known, else one line naming the check and
// what is missing: a wall whose class the input does not give (no seismic
// record, or declared seismic without its class) may be a special wall or
// not, and no one class is the safe side of every item of its checks: the
// other wall's shear shares (KDS 14 20 22 4.10, on d = 0.8lw) are the lower
// strength and its shallower section asks the larger ρt of 11.6.2's cap,
// while a special wall adds least ratios (KDS 14 20 80, ACI 318-14
// 18.10.2.1, 18.10.4.3) and boundary elements (18.10.6), the latter by a
// method (BEMethod) the record would name.
bool WallClassKnown(const CZemInput& input, const char* what) {
    const char* missing = zem::core::MissingFrameClass(input);
    if (!missing) return true;
    std::fprintf(stderr, "KDS 41 30 00 wall %s :: %s: not known whether a special structural wall, not checked\n",
                 what, missing);
    return false;
}

// The wall's P-M section on the code's factor parts; null, with one line
// naming the check, when the input does not describe one.
std::unique_ptr<zem::calcbase::CPMInteraction> MakeWallPM(const CZemInput& input, const char* what) {
    std::string why;
    zem::calcbase::TPMSection section;
    std::unique_ptr<zem::calcbase::CPMInteraction> pm;
    if (zem::calcbase::BuildWallPMSection(input, section, &why))
        pm = zem::calcbase::MakeSectionPM(kWallCode, input, std::move(section), &why);
    if (!pm) std::fprintf(stderr, "KDS 41 30 00 wall %s :: %s\n", what, why.c_str());
    return pm;
}

}  // namespace

int CRcWallCalcKDS41_30_00_2018::GetInputDataType(enZemMode mode, it::enZemResultItem item,
                                                  std::vector<DataType>& types) const {
    if (mode != ZEM_MODE_CHECK) return 0;
    if (item != it::SHEAR_WALL && item != it::PM_CHECK && item != it::BOUNDARY_LENGTH_WALL) return 0;
    types = {CSectionShape::kType,   CSectionProperty::kType,  CMaterialConcrete::kType, CMembType::kType,
             CCheckOption::kType,    CStatus::kType,           CMembLength::kType,       CMemberRebarWall::kType,
             CForce1D::kType,        CForce1DMember::kType,    CLcomInfo::kType,         CShearHoopType::kType,
             CSafetyFactor::kType,   CLightWeightFactorDef::kType, CSeismicProperty::kType, CEffectiveLength::kType,
             CUnbracedLength::kType, CZemBraced::kType,        CSlendernessApproximation::kType,
             zem::def::CWallParameter::kType};
    return static_cast<int>(types.size());
}

bool CRcWallCalcKDS41_30_00_2018::CheckShear(const CZemInput& input, CZemResult& result) const {
    using namespace kds2018;
    namespace wall = zem_us::aci318_19_wall;
    TWall w;
    if (!ReadWall(input, w, "shear") || !WallClassKnown(input, "shear")) return false;
    const CRebarWall& bars = *w.pBars;
    const double acv = w.dH * w.dLw;
    // A special wall: KDS 14 20 80 4.5.4 (ACI 318-14 18.10.4.1), Vn =
    // Acv(αc·λ·√fck + ρt·fy), αc by hw/lw (AlphaC, no axial term); net
    // tension limits the concrete share by
    // KDS 14 20 22 4.10. Any other wall: KDS 14 20 22 4.10 on d = 0.8·lw.
    const double rhoT = zem::calcbase::WallHorizontalRatio(bars, w.dH);
    const double fyt = ShearBarYieldLimit(bars.Horizontal.Dia.Matl.dFy);
    const double phi = zem_kr::kds::PhiShear();
    double v1 = 0.0, v2 = 0.0;
    if (IsSpecialWall(input)) {
        // hw/lw the greater of the whole wall's and the storey's (18.10.4.2),
        // that of a slender wall without the whole wall's height: the
        // smaller αc (calcbase::WallShearAspect)
        const double alphaC = AlphaC(zem::calcbase::WallShearAspect(input, w.dLw));
        v1 = phi * WallConcreteShear(alphaC, w.dLambda, w.dFc, w.dH, w.dLw, w.dPu);
        v2 = phi * wall::ShearStrength(0.0, w.dLambda, w.dFc, rhoT, fyt, acv);
    } else {
        v1 = phi * OrdinaryWallConcreteShear(w.dLambda, w.dFc, w.dH, w.dLw, w.dPu);
        v2 = phi * OrdinaryWallSteelShear(rhoT, fyt, w.dH, w.dLw);
    }
    const double vnMax = phi * WallShearStrengthLimit(w.dFc, w.dH, w.dLw);
    // KDS 14 20 72 (ACI 318-14 11.7.2.1, 11.7.3.1): spacing ≤ min(3h, 450),
    // and lw/3 vertically, lw/5 horizontally where shear reinforcement is
    // required (Vu > φVc/2)
    const bool shearSteel = w.dVu > 0.5 * v1;
    const double sMaxV = wall::MaxVerticalBarSpacing(w.dH, w.dLw, shearSteel);
    const double sMaxH = wall::MaxHorizontalBarSpacing(w.dH, w.dLw, shearSteel);
    // 11.6: minimum ratios by the shear demand (the code's ratio calculator)
    const double rhoV = acv > 0.0 ? zem::calcbase::WallVerticalSteelArea(bars, w.dLw) / acv : 0.0;
    double rhoVMin = 0.0, rhoTMin = 0.0;
    zem::core::CCalculatorHelper calc(kWallCode, input, nullptr);
    if (const auto* rho = dynamic_cast<const std_us::CRhoCalculatorRcsUS*>(calc.GetRho())) {
        rhoVMin = rho->GetRhominWall(it::RHO_WALL_VER, w.dVu, v1, v1 + v2);
        rhoTMin = rho->GetRhominWall(it::RHO_WALL_HOR, w.dVu, v1, v1 + v2);
    }
    result.SetValues(it::SHEAR_WALL, {w.dVu, v1 + v2});
    result.SetValues(it::SHEAR_MAX_WALL, {w.dVu, vnMax});
    result.SetValues(it::SHEAR_VALUE_WALL, {v1, v2});
    result.SetValues(it::SMAX_WALL_VER, {bars.Vertical.dSpace, sMaxV});
    result.SetValues(it::SMAX_WALL_HOR, {bars.Horizontal.dSpace, sMaxH});
    result.SetValues(it::RHO_WALL_VER, {rhoVMin, rhoV});
    result.SetValues(it::RHO_WALL_HOR, {rhoTMin, rhoT});
    return true;
}

bool CRcWallCalcKDS41_30_00_2018::CheckAxialFlexure(const CZemInput& input, CZemResult& result) const {
    TWall w;
    if (!ReadWall(input, w, "axial force and moment")) return false;
    const auto pm = MakeWallPM(input, "P-M");
    if (!pm) return false;
    // KDS 14 20 20 4.3.8 (ACI 318-14 6.2.5, 6.6.4): the slenderness about
    // each axis, in the wall's plane (y) and out of it (z), each moment
    // magnified where its slenderness may not be neglected
    const std_us::TAxisSlenderness y = std_us::AxisSlenderness(kWallCode, input, it::ZEM_AXIS_Y, w.dMu);
    const std_us::TAxisSlenderness z = std_us::AxisSlenderness(kWallCode, input, it::ZEM_AXIS_Z, w.dMuz);
    // the slenderness of each axis, known or not, and φPn,max: none needs
    // the design moments
    result.SetValues(it::PNMAX_COLUMN, {pm->GetPhiPnMax()});
    result.SetValues(it::SLENDER_WALL_Y, {y.dKlr, y.dLimit});
    result.SetValues(it::SLENDER_WALL_Z, {z.dKlr, z.dLimit});
    result.SetValues(it::SLENDER_NEGLECT_WALL, {y.bNeglect ? 1.0 : 0.0});
    result.SetValues(it::SLENDER_NEGLECT_WALL_Z, {z.bNeglect ? 1.0 : 0.0});
    const double limit = 1.4;  // ACI 318-19 6.2.6
    if (y.sRefusal.empty()) result.SetValues(it::DELTA_NS_WALL, {y.dDelta, limit});
    if (z.sRefusal.empty()) result.SetValues(it::DELTA_WALL_Z, {z.dDelta, limit});
    for (const std_us::TAxisSlenderness* a : {&y, &z}) {
        if (!a->sNote.empty()) std::fprintf(stderr, "KDS 41 30 00 wall axial force and moment :: %s\n", a->sNote.c_str());
        if (a->sRefusal.empty()) continue;
        std::fprintf(stderr, "KDS 41 30 00 wall axial force and moment :: %s\n", a->sRefusal.c_str());
        return false;
    }
    // the wall's bars lie alike on both faces and both ends: the moments'
    // magnitudes, the capacities of the first quadrant
    const double mcy = std::fabs(y.dMc), mcz = std::fabs(z.dMc);
    const zem::calcbase::TPMPoint cap = pm->DesignCapacity(w.dPu, mcy, mcz);
    result.SetValues(it::AXIAL_WALL, {w.dPu, cap.dPn});
    result.SetValues(it::MOMENT_Y_COLUMN, {mcy, cap.dMny});
    result.SetValues(it::MOMENT_Z_COLUMN, {mcz, cap.dMnz});
    return true;
}

bool CRcWallCalcKDS41_30_00_2018::CheckBoundaryElement(const CZemInput& input, CZemResult& result) const {
    using namespace kds2018;
    TWall w;
    if (!ReadWall(input, w, "boundary element") || !WallClassKnown(input, "boundary element")) return false;
    // 18.10.6.1: 18.10.6.2 where the design chose the displacement method,
    // 18.10.6.3 otherwise (the method of every special wall not designed by
    // 18.10.6.2). The displacement method needs δu, the design displacement
    // at the top of the wall, which the input does not carry: δu/hw may be
    // any drift, and its floor would give the largest c limit, the least
    // need; no verdict.
    const auto* seismic = input.GetData<CSeismicProperty>();
    const bool displacement = seismic && seismic->BEMethod == 0;
    const bool special = IsSpecialWall(input);
    if (special && displacement) {
        std::fprintf(stderr,
                     "KDS 41 30 00 wall boundary element :: the displacement method (ACI 318-14 18.10.6.2) needs the "
                     "design displacement du, which the input does not give: not checked\n");
        return false;
    }
    const double cLimit = BoundaryElementDepthLimit(w.dLw, 0.0);
    double c = 0.0, length = 0.0, byDisplacement = 0.0, byStress = 0.0;
    // ACI 318-14 18.10.6.1: special structural walls only.
    if (special) {
        const auto pm = MakeWallPM(input, "boundary element");
        if (!pm) return false;
        // The largest neutral-axis depth at Pu with the nominal strengths
        // (18.10.6.2(a)), compression toward the in-plane end: bisection on
        // c up to the depth at which the block covers the wall.
        const double theta = 2.0 * std::atan(1.0);
        const double cTop = w.dLw / pm->GetSection().dBeta1;
        if (pm->Solve(cTop, theta).dPn <= w.dPu) {
            c = cTop;
        } else {
            double lo = 0.0, hi = cTop;
            for (int i = 0; i < 100 && hi - lo > 1e-9 * cTop; ++i) {
                const double mid = 0.5 * (lo + hi);
                (pm->Solve(mid, theta).dPn < w.dPu ? lo : hi) = mid;
            }
            c = 0.5 * (lo + hi);
        }
        byStress = IsBoundaryElementStressed(w.dPu, w.dMu, w.dH, w.dLw, w.dFc) ? 1.0 : 0.0;
        if (byStress > 0.0) length = BoundaryElementLength(c, w.dLw);
    }
    result.SetValues(it::BOUNDARY_LENGTH_WALL, {length});
    result.SetValues(it::BOUNDARY_C_WALL, {c, cLimit});
    result.SetValues(it::BOUNDARY_NEED_WALL, {byDisplacement, byStress});
    return true;
}

bool CRcWallCalcKDS41_30_00_2018::Check(const zem::link::CCalcType&, const zem::link::TResultInputList& inputs,
                                        CZemResult& result) {
    bool ok = !inputs.empty();
    for (const auto& pair : inputs) {
        const CZemInput* input = pair.GetData();
        const it::enZemResultItem item = pair.GetEnum();
        bool done = false;
        if (input && item == it::SHEAR_WALL)
            done = CheckShear(*input, result);
        else if (input && item == it::PM_CHECK)
            done = CheckAxialFlexure(*input, result);
        else if (input && item == it::BOUNDARY_LENGTH_WALL)
            done = CheckBoundaryElement(*input, result);
        else
            std::fprintf(stderr, "KDS 41 30 00 wall :: NO CHECK OF ITEM 0x%08X\n", static_cast<unsigned>(item));
        ok = done && ok;
    }
    return ok;
}

}  // namespace zem_kr
