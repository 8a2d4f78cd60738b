#include "codes/us/aci318_19_rc_wall.h"

#include "calcbase/pm_interaction.h"
#include "calcbase/rc_column_check.h"
#include "calcbase/rc_wall_section.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_capacity_design.h"
#include "codes/us/rcs_rules_aci.h"
#include "core/frame_class.h"
#include "core/lightweight_factor.h"
#include "core/part_earthquake_resistance.h"
#include "core/part_rcs_factors.h"
#include "core/zem_part_helper.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "lib/aligned_shape.h"
#include "std_us/member_slenderness.h"
#include "std_us/rho_calculator_rcs_us.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

namespace zem_us {

using aci318_19::PHI_SHEAR;

namespace aci318_19_wall {

double AlphaC(double r, double nu, double ag) {
    if (nu < 0.0 && ag > 0.0) return std::max(0.0, 0.17 * (1.0 + 0.29 * nu / ag));
    if (r <= 1.5) return 0.25;
    if (r >= 2.0) return 0.17;
    return 0.25 + (0.17 - 0.25) * (r - 1.5) / 0.5;
}

double ShearStrength(double alphaC, double lambda, double fc, double rhoT, double fyt, double acv) {
    const double root = aci::ShearRootFc(fc, zem::core::enConcreteUnits::SI, 2019, aci::ShearRoot::ConcreteShear);
    return (alphaC * lambda * root + rhoT * fyt) * acv;
}

double ShearStrengthLimit(double fc, double acv) {
    return 0.66 * aci::ShearRootFc(fc, zem::core::enConcreteUnits::SI, 2019, aci::ShearRoot::SectionLimit) * acv;
}

double DesignShearStrength(double hwOverLw, double nu, double lambda, double fc, double rhoT, double fyt, double h,
                           double lw) {
    const double acv = h * lw;
    return PHI_SHEAR * std::min(ShearStrength(AlphaC(hwOverLw, nu, acv), lambda, fc, rhoT, fyt, acv),
                                ShearStrengthLimit(fc, acv));
}

double AxialStrengthMax(double fc, double fy, double ag, double ast) {
    return 0.80 * (0.85 * fc * (ag - ast) + fy * ast);
}

double FlexuralStrength(double lw, double h, double fc, double fy, double ast, double nu, double beta1) {
    if (lw <= 0.0 || h <= 0.0 || fc <= 0.0 || fy <= 0.0 || ast <= 0.0) return 0.0;
    const double omega = ast / (lw * h) * fy / fc;
    const double alpha = nu / (lw * h * fc);
    const double cOverLw = (omega + alpha) / (2.0 * omega + 0.85 * beta1);
    if (cOverLw >= 1.0 || cOverLw <= 0.0) return 0.0;
    return 0.5 * ast * fy * lw * (1.0 + nu / (ast * fy)) * (1.0 - cOverLw);
}

double AxialTensileStrength(double fy, double ast) { return fy * ast; }

double MaxBarSpacing(double h) { return std::min(3.0 * h, 450.0); }

double MaxVerticalBarSpacing(double h, double lw, bool shearReinforcementRequired) {
    return shearReinforcementRequired ? std::min(MaxBarSpacing(h), lw / 3.0) : MaxBarSpacing(h);
}

double MaxHorizontalBarSpacing(double h, double lw, bool shearReinforcementRequired) {
    return shearReinforcementRequired ? std::min(MaxBarSpacing(h), lw / 5.0) : MaxBarSpacing(h);
}

}  // namespace aci318_19_wall

using zem::def::CDesignCriteriaWall;
using zem::def::CEstimateResult;
using zem::def::CEstimateResultArray;
using zem::def::CForce1D;
using zem::def::CLightWeightFactorDef;
using zem::def::CMaterialConcrete;
using zem::def::CMembLength;
using zem::def::CMembType;
using zem::def::CMemberRebarWall;
using zem::def::CRebarWall;
using zem::def::CSectionShape;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::DataType;
using zem::def::TDia;
using zem::def::ZEM_MODE_DESIGN;
using zem::def::enZemCode;
using zem::def::enZemMode;
namespace it = zem::item;

namespace {

// Axial force and moment of a member: the item this design answers.
const it::enZemResultItem kAxialMoment = static_cast<it::enZemResultItem>(0x00030000);
const enZemCode kCode = static_cast<enZemCode>(0x04200003);
// Distributed bars in two curtains (11.7.2.3 asks for two where h > 250 mm).
constexpr int CURTAINS = 2;

struct TWall {
    double dH = 0.0;   // thickness
    double dLw = 0.0;  // length
    double dHw = 0.0;  // height
    double dFc = 0.0;
    double dLambda = 1.0;
    double dPu = 0.0;  // compression positive
    double dVu = 0.0;
    double dMu = 0.0;   // in-plane moment, about y
    double dMuz = 0.0;  // out-of-plane moment, about z
    bool bSpecial = false;  // a special structural wall (18.10)
};

struct TTrial {
    CRebarWall Rebar;
    double dSteel = 0.0;  // ρl + ρt
    double dRatio = 0.0;  // largest demand over strength
    bool bOK = false;
};

// Axial force with bending about both axes of the trial's bars: the wall's
// section by strain compatibility (22.2, 22.4), φ by the net tensile strain
// (21.2.2), so a wall in net tension with bending is tension-controlled
// with Pn = Pu/φ; each moment the one its slenderness asks (6.2.5, 6.6.4,
// std_us::AxisSlenderness on the trial's bars: in the wall's plane about y,
// out of it about z); the ratio of the demand to the design capacity on its
// ray, as the column check takes it. 0 without axial force or moment; no
// verdict (1e30) where an axis is refused (Pu ≥ 0.75Pc, a sway wall without
// its storey's figures, k missing).
double AxialFlexureRatio(const CZemInput& input, const TWall& w, const CRebarWall& r) {
    if (w.dPu == 0.0 && w.dMu == 0.0 && w.dMuz == 0.0) return 0.0;
    CMemberRebarWall bars;
    bars.SetRebar(r);
    zem::def::CShallowCopyZemInput trial(input);
    trial.ReplaceData(&bars);
    const std_us::TAxisSlenderness y = std_us::AxisSlenderness(kCode, trial, it::ZEM_AXIS_Y, w.dMu);
    const std_us::TAxisSlenderness z = std_us::AxisSlenderness(kCode, trial, it::ZEM_AXIS_Z, w.dMuz);
    if (!y.sRefusal.empty() || !z.sRefusal.empty()) return 1e30;
    zem::calcbase::TPMSection section;
    std::unique_ptr<zem::calcbase::CPMInteraction> pm;
    if (zem::calcbase::BuildWallPMSection(input, r, section)) pm = zem::calcbase::MakeSectionPM(kCode, input, section);
    if (!pm) return 1e30;
    const zem::calcbase::TPMPoint cap = pm->DesignCapacity(w.dPu, y.dMc, z.dMc);
    return zem::calcbase::RayRatio(w.dPu, std::hypot(y.dMc, z.dMc), cap.dPn, cap.GetMn());
}

TTrial Judge(const CZemInput& input, const TWall& w, const CRebarWall& r) {
    using namespace aci318_19_wall;
    TTrial t;
    t.Rebar = r;
    const double ag = w.dH * w.dLw;
    const double rhoL = CURTAINS * r.Vertical.Dia.GetArea() / (r.Vertical.dSpace * w.dH);
    const double rhoT = CURTAINS * r.Horizontal.Dia.GetArea() / (r.Horizontal.dSpace * w.dH);
    t.dSteel = rhoL + rhoT;
    const double fy = r.Vertical.Dia.Matl.dFy;
    const double fyt = std::min(r.Horizontal.Dia.Matl.dFy,
                                aci::FyLimit19(zem::item::ITEM_TYPE_SHEAR, zem::core::enConcreteUnits::SI));  // 20.2.2.4
    // hw/lw, each rule on its own safe side (calcbase::WallShearAspect,
    // WallMinimumSteelAspect): αc (11.5.4.3, 18.10.4.2) the greater of the
    // whole wall's and the storey's, that of a slender wall without the
    // whole wall's height; the minimum ρl (11.6.2) the smaller.
    const double r_hw = zem::calcbase::WallMinimumSteelAspect(input, w.dLw);
    const double r_hwShear = zem::calcbase::WallShearAspect(input, w.dLw);
    const double alphaC = AlphaC(r_hwShear, w.dPu, ag);

    const double phiVn = DesignShearStrength(r_hwShear, w.dPu, w.dLambda, w.dFc, rhoT, fyt, w.dH, w.dLw);
    // 11.6: minimum ratios by the in-plane shear against 0.5φVc; the ρt that
    // strength requires from Vn = (αcλ√fc' + ρt·fyt)·Acv (11.5.4.3).
    const double phiVc = PHI_SHEAR * ShearStrength(alphaC, w.dLambda, w.dFc, 0.0, fyt, ag);
    const double rhoTReq = std_us::WallRhoTRequired(w.dVu, phiVc, PHI_SHEAR, fyt, ag);
    const std_us::TRcsUSRatioRules table;  // Table 11.6.1: No. 16 bars, 420 MPa
    const double rhoLMin = std_us::WallRhoMinLongitudinal(
        w.dVu, phiVc, r_hw, rhoT, rhoTReq,
        std_us::WallSmallBars(r.Vertical.Dia.GetDia(), fy, table.dWallSmallBar, table.dWallSmallBarFy));
    double rhoTMin = std_us::WallRhoMinTransverse(
        w.dVu, phiVc,
        std_us::WallSmallBars(r.Horizontal.Dia.GetDia(), r.Horizontal.Dia.Matl.dFy, table.dWallSmallBar,
                              table.dWallSmallBarFy));
    double rhoLMinAll = rhoLMin;
    if (w.bSpecial) {  // 18.10.2.1, 18.10.4.3
        const double special =
            std_us::SpecialWallRhoMin(w.dVu, w.dLambda, w.dFc, ag, table.dSpecialWallShear, table.dSpecialWallSqrtFcMax);
        rhoTMin = std::max(rhoTMin, special);
        rhoLMinAll = std::max(rhoLMinAll, special);
        if (r_hw <= 2.0) rhoLMinAll = std::max(rhoLMinAll, rhoT);
    }
    // 11.7.2.1, 11.7.3.1: lw/3 and lw/5 where shear reinforcement is required
    const bool shearSteel = w.dVu > 0.5 * phiVc;
    const double sMaxV = MaxVerticalBarSpacing(w.dH, w.dLw, shearSteel);
    const double sMaxH = MaxHorizontalBarSpacing(w.dH, w.dLw, shearSteel);

    auto ratio = [](double demand, double strength) {
        return demand <= 0.0 ? 0.0 : strength > 0.0 ? demand / strength : 1e30;
    };
    t.dRatio = std::max(AxialFlexureRatio(input, w, r), ratio(w.dVu, phiVn));
    t.bOK = t.dRatio <= 1.0 && rhoL >= rhoLMinAll && rhoT >= rhoTMin && r.Vertical.dSpace <= sMaxV &&
            r.Horizontal.dSpace <= sMaxH;
    return t;
}

}  // namespace

int CRcWallDesignACI318_19::GetInputDataType(enZemMode mode, it::enZemResultItem item,
                                             std::vector<DataType>& types) const {
    if (mode != ZEM_MODE_DESIGN || item != kAxialMoment) return 0;
    types = {CMembType::kType, CSectionShape::kType,    CMaterialConcrete::kType,   CMembLength::kType,
             CForce1D::kType,  CMemberRebarWall::kType, CDesignCriteriaWall::kType, CLightWeightFactorDef::kType,
             // what the slenderness about each axis reads
             zem::def::CEffectiveLength::kType, zem::def::CUnbracedLength::kType, zem::def::CZemBraced::kType,
             zem::def::CForce1DMember::kType, zem::def::CSlendernessApproximation::kType,
             // a special structural wall (18.10) and the whole wall's height
             zem::def::CSeismicProperty::kType, zem::def::CWallParameter::kType};
    return static_cast<int>(types.size());
}

bool CRcWallDesignACI318_19::Design(const zem::link::CCalcType&, enZemMode mode,
                                    const zem::link::TResultItemList& items, const CZemInput& input,
                                    CZemOutput& output) {
    if (mode != ZEM_MODE_DESIGN) return false;
    const auto* shape = input.GetData<CSectionShape>();
    const auto* concrete = input.GetData<CMaterialConcrete>();
    const auto* criteria = input.GetData<CDesignCriteriaWall>();
    const zem::lib::IAlignedShape* outline = shape && shape->GetShape() ? shape->GetShape()->GetIShape() : nullptr;
    const auto* rect = dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(outline);
    const auto* force = input.GetData<CForce1D>();
    const char* missing = !rect                                     ? "rectangular section"
                          : !concrete || !(concrete->Strength > 0.0) ? "concrete strength"
                          : !force                                   ? "design forces"
                          : !criteria || criteria->aVerticalDia.empty() || criteria->aHorizontalDia.empty() ||
                                  criteria->aVerticalSpace.empty() || criteria->aHorizontalSpace.empty()
                              ? "bar choices (DesignCriteriaWall)"
                              : nullptr;
    if (missing) {
        std::fprintf(stderr, "ACI 318-19 wall design :: no %s\n", missing);
        return false;
    }
    TWall w;
    // The wall's thickness is the section width, its length the height.
    w.dH = rect->GetWidth();
    w.dLw = rect->GetHeight();
    w.dFc = concrete->Strength;
    if (const auto* length = input.GetData<CMembLength>()) w.dHw = length->dLength;
    std::string why;
    if (!zem::core::ReadLightweightFactor(input, w.dLambda, &why, zem::core::enLightweightRule::DensityTable)) {
        std::fprintf(stderr, "ACI 318-19 wall design :: %s\n", why.c_str());
        return false;
    }
    w.dPu = -force->Fx;
    w.dVu = std::fabs(force->Fz);
    w.dMu = force->My;
    w.dMuz = force->Mz;
    {  // 18.10: a wall of a special system, as the earthquake part reads it
        zem::core::CZemPartHelper parts(kCode, input, nullptr);
        const auto* seismic = parts.GetEarthquakeResistance();
        const auto* memb = input.GetData<CMembType>();
        // A wall whose class is not known (no seismic record, or declared
        // part of a seismic-force-resisting system without its class) may
        // be special: 18.10 only adds to chapter 11 (18.10.2.1's least
        // ratios, 18.10.4.3's rho_l >= rho_t), so the special wall's rules
        // are the safe side of every class.
        const bool special =
            (seismic && seismic->IsVeSpecial()) || zem::core::MissingFrameClass(input) != nullptr;
        w.bSpecial = special && (!memb || memb->Element == zem::def::MEMB_WALL);
    }
    CRebarWall base;
    if (const auto* modelled = input.GetData<CMemberRebarWall>()) base = modelled->GetRebar();

    bool ok = !items.empty();
    CEstimateResult* estimate = &CEstimateResult::Of(output);
    for (it::enZemResultItem item : items) {
        if (item != kAxialMoment) {
            std::fprintf(stderr, "ACI 318-19 wall :: NO DESIGN OF ITEM 0x%08X\n", static_cast<unsigned>(item));
            ok = false;
            continue;
        }
        TTrial best, heaviest;
        bool found = false, any = false;
        for (const TDia& v : criteria->aVerticalDia)
            for (double sv : criteria->aVerticalSpace)
                for (const TDia& hz : criteria->aHorizontalDia)
                    for (double sh : criteria->aHorizontalSpace) {
                        if (sv <= 0.0 || sh <= 0.0) continue;
                        CRebarWall r = base;
                        r.Vertical.Dia = v;
                        r.Vertical.dSpace = sv;
                        r.Vertical.dCc = criteria->dSideCover;
                        r.Horizontal.Dia = hz;
                        r.Horizontal.dSpace = sh;
                        r.Horizontal.dCc = criteria->dCover;
                        const TTrial t = Judge(input, w, r);
                        if (t.bOK && (!found || t.dSteel < best.dSteel)) {
                            best = t;
                            found = true;
                        }
                        if (!any || t.dSteel > heaviest.dSteel) heaviest = t;
                        any = true;
                    }
        if (!any) {
            ok = false;
            continue;
        }
        const TTrial& chosen = found ? best : heaviest;
        auto* designed = new CMemberRebarWall();
        designed->SetRebar(chosen.Rebar);
        CEstimateResultArray& entries = estimate->SetResult(item);
        entries.clear();
        entries.emplace_back(designed, chosen.bOK, chosen.dRatio);
        ok = ok && chosen.bOK;
    }
    return ok;
}

}  // namespace zem_us
