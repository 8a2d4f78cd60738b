#include "codes/us/aci318_19_rc_beam.h"

#include "codes/us/aci318_19_rc_capacity_design.h"
#include "codes/us/aci318_19_rc_wall.h"
#include "codes/us/rcs_us_calculators.h"
#include "calcbase/rc_beam_flexure.h"
#include "calcbase/rc_column_check.h"
#include "codes/us/aci318_19_rc_column.h"
#include "codes/us/part_moment_magnifier_aci.h"

#include "codes/us/rcs_rules_aci.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "def/result_items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zem_us {

namespace aci318_19 {

TShearUnits TShearUnits::For(bool us) {
    TShearUnits u;
    u.dSqrtFcMax = aci::SqrtFcLimit(zem::core::enConcreteUnits::US);
    if (us) return u;
    u.bUS = false;
    u.dSqrtFc2 = 0.17;
    u.dSqrtFc8 = 0.66;
    u.dVcMax = 0.42;
    u.dVsMax = 0.66;
    u.dAvMinA = 0.062;
    u.dAvMinB = 0.35;
    u.dSmaxAbs = 600.0;
    u.dVsHalf = 0.33;
    u.dAvMinNeed = 0.083;
    u.dSizeDepth = 250.0;  // 1 + 0.004d = 1 + d/250
    u.dSqrtFcMax = aci::SqrtFcLimit(zem::core::enConcreteUnits::SI);
    u.dTthCoef = 0.083;
    u.dTthAxial = 0.33;
    u.dAlMinSqrt = 0.42;
    u.dAtMinConst = 0.175;
    u.dTorsionSmax = 300.0;
    return u;
}

namespace {

zem::core::enConcreteUnits Units(const TShearUnits& u) {
    return u.bUS ? zem::core::enConcreteUnits::US : zem::core::enConcreteUnits::SI;
}

}  // namespace

double SizeEffectFactor(const TShearUnits& u, double d) {
    return std::min(1.0, std::sqrt(2.0 / (1.0 + d / u.dSizeDepth)));
}

double AvMinPerLength(const TShearUnits& u, double fc, double bw, double fyt) {
    // no stirrups, no fyt: the table's limit, the least Av,min any bar gives
    if (!(fyt > 0.0)) fyt = aci::FyLimit19(zem::item::ITEM_TYPE_SHEAR, Units(u));
    // √fc' as it stands (aci::ShearRoot::LeastSteel of this edition)
    return zem::calcbase::MinShearReinforcement(fc, bw, fyt, u.dAvMinA, u.dAvMinB);
}

double AxialStress(double nu, double ag, double fc) {
    if (ag <= 0.0) return 0.0;
    return std::min(nu / (6.0 * ag), 0.05 * fc);
}

double ConcreteShear(const TShearUnits& u, double fc, double lambda, double rhoW, double nu, double ag, double bw,
                     double d, bool avAtLeastMin, VcMember member) {
    // Table 22.5.5.1: λs = 1 in (b), where Av ≥ Av,min, for any member.
    const double ls = avAtLeastMin ? 1.0 : SizeEffectFactor(u, d);
    // 22.5.3.1, 22.5.3.2: the limit on √fc' is lifted only for a beam or
    // joist with Av ≥ Av,min.
    const bool lift = avAtLeastMin && member == VcMember::BeamOrJoist;
    const double sqrtFc = lift ? std::sqrt(fc) : aci::ShearRootFc(fc, Units(u), 2019, aci::ShearRoot::ConcreteShear);
    double vc = (u.dSqrtFc8 * ls * lambda * std::pow(rhoW, 1.0 / 3.0) * sqrtFc + AxialStress(nu, ag, fc)) * bw * d;
    vc = std::min(vc, u.dVcMax * lambda * sqrtFc * bw * d);
    return std::max(vc, 0.0);
}

double StirrupShear(double av, double fyt, double d, double s) { return s > 0.0 ? av * fyt * d / s : 0.0; }

double SectionShearLimit(const TShearUnits& u, double vc, double fc, double bw, double d) {
    return vc + zem::calcbase::StirrupShearLimit(fc, bw, d, u.dVsMax);
}

double MaxStirrupSpacing(const TShearUnits& u, double d, double vsRequired, double fc, double bw) {
    return zem::calcbase::MaxStirrupSpacing(d, vsRequired, fc, bw, u.dSmaxAbs, u.dVsHalf);
}

double MinimumShearReinforcementThreshold(const TShearUnits& u, double phi, double lambda, double fc, double bw,
                                          double d) {
    return phi * u.dAvMinNeed * lambda * aci::ShearRootFc(fc, Units(u), 2019, aci::ShearRoot::SteelThreshold) * bw * d;
}

bool NeedsMinimumShearReinforcement(const TShearUnits& u, double vu, double phi, double lambda, double fc,
                                    double bw, double d) {
    return vu > MinimumShearReinforcementThreshold(u, phi, lambda, fc, bw, d);
}

namespace {

// Table 20.2.2.4(a): fy and fyt of torsion reinforcement at most 60000 psi
// (420 MPa).
double TorsionBarFy(const TShearUnits& u, double fy) {
    return std::min(fy, aci::FyLimit19(zem::item::ITEM_TYPE_TORSION, Units(u)));
}

}  // namespace

double ThresholdTorsion(const TShearUnits& u, double fc, double lambda, double acp, double pcp, double nu,
                        double ag) {
    if (!(pcp > 0.0)) return 0.0;
    const double root = lambda * aci::ShearRootFc(fc, Units(u), 2019, aci::ShearRoot::ConcreteShear);  // 22.7.2.1
    double axial = 1.0;
    if (nu < 0.0 && ag > 0.0 && root > 0.0)
        axial = std::sqrt(std::max(0.0, 1.0 + nu / (u.dTthAxial * ag * root)));
    return u.dTthCoef * root * acp * acp / pcp * axial;
}

double CombinedShearStressLimit(const TShearUnits& u, double phi, double vc, double fc, double bw, double d) {
    return phi * (vc / (bw * d) + u.dSqrtFc8 * aci::ShearRootFc(fc, Units(u), 2019, aci::ShearRoot::SectionLimit));
}

double TorsionLongitudinalMin(const TShearUnits& u, double fc, double acp, double fy, double atPerS, double bw,
                              double fyt, double ph) {
    fy = TorsionBarFy(u, fy);
    fyt = TorsionBarFy(u, fyt);
    if (!(fy > 0.0) || !(fyt > 0.0)) return 0.0;
    const double at = std::max(atPerS, u.dAtMinConst * bw / fyt);
    return std::max(0.0, u.dAlMinSqrt * aci::ShearRootFc(fc, Units(u), 2019, aci::ShearRoot::LeastSteel) * acp / fy -
                             at * ph * fyt / fy);
}

bool CheckTorsion(const TShearUnits& u, const zem::def::CZemInput& input, const zem::core::TRcBeamData& b, double vu,
                  double vc, double d, zem::def::CZemResult& result, TTorsionCheck* out, std::string* why) {
    namespace cb = zem::calcbase;
    const double phi = PHI_SHEAR;
    double cot = 1.0;
    if (!zem::core::TorsionStrutCotangent(input, cot, why)) return false;
    const cb::TClosedStirrupSection t = cb::ClosedStirrupSection(b.dB, b.dH, b.GetStirrupAxisCover());
    if (!(t.dAoh > 0.0)) {
        if (why) *why = "no area inside the closed stirrup";
        return false;
    }
    const double fyt = TorsionBarFy(u, b.dFyt);
    const double fy = TorsionBarFy(u, b.dFy);
    // 9.2.4.4: Acp and pcp of a T count its flange overhangs unless that
    // lowers Acp²/pcp below the web's; the Acp of Al,min is the flanged one
    // (the clause names no outline for it; the larger asks the larger minimum)
    const cb::TTorsionOutline gross = cb::ThresholdTorsionOutline(b.dB, b.dH, b.dBf, b.dHf);
    const double acpMin = cb::FlangedTorsionOutline(b.dB, b.dH, b.dBf, b.dHf).dAcp;
    TTorsionCheck c;
    c.dTu = b.dTu;
    c.dPhiTth = phi * ThresholdTorsion(u, b.dFck, b.dLambda, gross.dAcp, gross.dPcp, b.dNu, b.dAg);
    // 9.5.4.1: below φTth torsion may be neglected
    c.bRequired = c.dTu > 0.0 && c.dTu >= c.dPhiTth;
    c.dPhiTn = phi * cb::ClosedStirrupTorsion(t.dAo, b.dAbStirrup, fyt, b.dS, cot);
    const double tu = c.bRequired ? c.dTu : 0.0;
    // 22.7.6.1(a): At/s = Tu/(2φ·Ao·fyt·cotθ); the stirrups' Av/s for Vu
    // beside it, (Vu/φ − Vc)/(fyt·d) (22.5.10.1)
    const double atReqPerS = fyt > 0.0 ? tu / (phi * 2.0 * t.dAo * fyt * cot) : 0.0;
    const double fytShear = std::min(b.dFyt, aci::FyLimit19(zem::item::ITEM_TYPE_SHEAR, Units(u)));
    const double avReqPerS = fytShear > 0.0 && d > 0.0 ? std::max(0.0, vu / phi - vc) / (fytShear * d) : 0.0;
    const cb::TTransverseSteel trans =
        cb::TorsionTransverseSteel(avReqPerS, atReqPerS, b.nLegs, b.dS > 0.0 ? b.dAbStirrup / b.dS : 0.0,
                                   c.bRequired ? AvMinPerLength(u, b.dFck, b.dB, fyt) : 0.0);  // 9.6.4.2
    double alReq = cb::TorsionLongitudinalSteel(atReqPerS, t.dPh, fyt, fy, cot);  // 22.7.6.1(b)
    if (c.bRequired) alReq = std::max(alReq, TorsionLongitudinalMin(u, b.dFck, acpMin, b.dFy, atReqPerS, b.dB,
                                                                     b.dFyt, t.dPh));  // 9.6.4.3
    const double alUse = 2.0 * b.nSkin * b.dAbSkin;  // skin bars on both faces

    result.SetValues(zem::item::TORSION, {c.dTu, std::max(c.dPhiTn, c.dPhiTth)});
    result.SetValues(zem::item::TORSION_STRESS, {cb::CombinedShearStress(vu, tu, b.dB, d, t.dPh, t.dAoh),
                                                 CombinedShearStressLimit(u, phi, vc, b.dFck, b.dB, d)});
    result.SetValues(zem::item::TORSION_AST, {trans.dReq, trans.dUse});
    result.SetValues(zem::item::TORSION_ASL, {alReq, alUse});
    if (c.bRequired) {  // 9.7.5.1
        result.SetValues(zem::item::TORSION_SMAX_PH, {b.dS, t.dPh / 8.0});
        result.SetValues(zem::item::TORSION_SMAX_ABS, {b.dS, u.dTorsionSmax});
    }
    if (out) *out = c;
    return true;
}

}  // namespace aci318_19

using zem::def::CDesignCriteriaBeam;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::MEMB_BEAM;
using zem::def::MEMB_COLUMN;
using zem::def::MEMB_WALL;
using zem::def::OUTPUT_PM_CURVE;
using zem::def::OutputType;
using zem::def::ZEM_MODE_CHECK;
using zem::def::ZEM_MODE_DESIGN;
using zem::def::ZEM_RC;
using zem::def::enMemb;
using zem::def::enZem;
using zem::def::enZemCode;
using zem::def::enZemMode;
namespace it = zem::item;

int CRcBeamCalcACI318_19::GetInputDataType(enZemMode mode, it::enZemResultItem item,
                                            std::vector<DataType>& types) const {
    const bool probable = aci318_19::IsProbableMomentBeamItem(item);
    if (mode != ZEM_MODE_CHECK && (mode != ZEM_MODE_DESIGN || probable)) return 0;
    if (item == it::TORSION && mode != ZEM_MODE_CHECK) return 0;
    if (item != it::SHEAR_Z && item != it::TORSION && item != it::BEND_POS && item != it::BEND_NEG && !probable)
        return 0;
    types = zem::core::GetRcBeamCheckDataTypes();
    if (item == it::SHEAR_Z || item == it::TORSION || probable) aci318_19::AddCapacityDesignDataTypes(false, types);
    if (mode == ZEM_MODE_DESIGN) types.push_back(CDesignCriteriaBeam::kType);
    return static_cast<int>(types.size());
}

bool CRcBeamCalcACI318_19::CheckShear(const CZemInput& input, CZemResult& result) const {
    return CheckShearAndTorsion(input, &result, nullptr);
}

bool CRcBeamCalcACI318_19::CheckTorsion(const CZemInput& input, CZemResult& result) const {
    return CheckShearAndTorsion(input, nullptr, &result);
}

bool CRcBeamCalcACI318_19::CheckShearAndTorsion(const CZemInput& input, CZemResult* shear,
                                                CZemResult* torsion) const {
    using namespace aci318_19;
    zem::core::TRcBeamData b;
    std::string why;
    if (!zem::core::TRcBeamData::FromInput(input, b, &why, zem::core::enLightweightRule::DensityTable)) {
        std::fprintf(stderr, "ACI 318-19 beam shear :: %s\n", why.c_str());
        return false;
    }
    if (!b.bMemberForces) {
        // the moments alone (CForceFlex) leave the shear any value
        std::fprintf(stderr, "ACI 318-19 beam shear :: no member forces (shear, axial force)\n");
        return false;
    }
    // 18.6.5, 18.4.2.3: a beam of a special or intermediate moment frame
    // takes the design shear of its frame
    TCapacityShear capacity;
    if (!BeamCapacityDesignShear(CodeId(m_bUS), input, capacity, &why)) {
        std::fprintf(stderr, "ACI 318-19 beam capacity-design shear :: %s\n", why.c_str());
        return false;
    }
    if (capacity.eRule != FrameShearRule::None) b.dVu = capacity.dVe;
    const TShearUnits u = TShearUnits::For(m_bUS);
    const double phi = PHI_SHEAR;
    const double bw = b.dB;
    const double fc = b.dFck;
    // Table 20.2.2.4(a): fyt of shear reinforcement at most 420 MPa (60000 psi)
    const double fyt = std::min(b.dFyt, aci::FyLimit19(zem::item::ITEM_TYPE_SHEAR, m_bUS ? zem::core::enConcreteUnits::US
                                                                                      : zem::core::enConcreteUnits::SI));
    const double av = b.nLegs * b.dAbStirrup;
    const double avPerS = b.dS > 0.0 ? av / b.dS : 0.0;
    const double avMinPerS = AvMinPerLength(u, fc, bw, fyt);
    // Av ≥ Av,min only with stirrups there (without them Av,min reads 0)
    const bool avAtLeastMin = avPerS > 0.0 && avPerS >= avMinPerS;
    // Vc with d and ρw (As over bw·d) of the face in tension, Table 22.5.5.1
    const auto concreteShear = [&](double dFace, double asFace) {
        return capacity.bNoVc ? 0.0
                              : ConcreteShear(u, fc, b.dLambda, asFace / (bw * dFace), b.dNu, b.dAg, bw, dFace,
                                              avAtLeastMin, VcMember::BeamOrJoist);
    };
    const auto faceDepth = [&](bool top) { return top ? b.dDTop : b.dDBot; };
    const auto faceVc = [&](bool top) { return concreteShear(faceDepth(top), top ? b.dAsTop : b.dAsBot); };
    // a moment without a sign: the strength on the face of the least Vc + Vs
    b.TakeWeakerShearFace(
        [&](bool top) { return faceVc(top) + StirrupShear(av, fyt, faceDepth(top), b.dS); });
    const double d = b.GetShearDepth();
    if (!(d > 0.0)) {
        std::fprintf(stderr, "ACI 318-19 beam shear :: no longitudinal bars at the face the moment puts in tension "
                             "to take the effective depth d from\n");
        return false;
    }
    const double vc = concreteShear(d, b.GetShearTensionSteel());
    const double vs = StirrupShear(av, fyt, d, b.dS);
    // Stirrup strength the demand needs (the required Vs of Table 9.7.6.2.2)
    const auto faceVsReq = [&](bool top) { return std::max(0.0, b.dVu / phi - faceVc(top)); };
    // and each limit of its own least favourable face where the moment
    // gives no sign (TRcBeamData::LeastOverShearFaces): 22.5.1.2, 9.7.6.2.2
    // and the 9.6.3.1 threshold read d (and Vc) of the face in tension
    const double limit = b.LeastOverShearFaces(
        [&](bool top) { return SectionShearLimit(u, faceVc(top), fc, bw, faceDepth(top)); });
    const double sCode = b.LeastOverShearFaces(
        [&](bool top) { return MaxStirrupSpacing(u, faceDepth(top), faceVsReq(top), fc, bw); });
    const bool needMin = b.dVu > b.LeastOverShearFaces([&](bool top) {
        return MinimumShearReinforcementThreshold(u, phi, b.dLambda, fc, bw, faceDepth(top));
    });

    // s at which the stirrups give the strength the demand needs
    const double vsReq = std::max(0.0, b.dVu / phi - vc);
    const double sReq = vsReq > 0.0 ? av * fyt * d / vsReq : 0.0;
    const double sMax = sReq > 0.0 ? std::min(sCode, sReq) : sCode;

    if (shear) {
        shear->SetValues(it::SHEAR_Z, {b.dVu, phi * (vc + vs)});
        shear->SetValues(it::SHEAR_MAX_Z, {b.dVu, phi * limit});
        shear->SetValues(it::SHEAR_VALUE_Z, {phi * vc, phi * vs, b.dVu});
        shear->SetValues(it::SMAX_SHEAR_Z, {b.dS, sMax});
        shear->SetValues(it::SMAX_CODE_SHEAR_Z, {b.dS, sCode});
        shear->SetValues(it::ASV_SHEAR_Z, {avPerS, needMin ? avMinPerS : 0.0});
        shear->SetValues(it::SREQ_SHEAR_Z, {sReq});
    }
    // 22.7 with 9.5.4: torsion wherever the input gives it, with the shear
    // it comes with (the stirrups carry both, the section limit holds both);
    // without the moment's sign the combined stress of 22.7.7.1 and the
    // stirrups (Av + 2At)/s, which read d and Vc, of their least favourable
    // face, the other items (of neither) of the face of the strength
    for (CZemResult* r : {b.dTu > 0.0 ? shear : nullptr, torsion}) {
        if (!r) continue;
        if (!aci318_19::CheckTorsion(u, input, b, b.dVu, vc, d, *r, nullptr, &why)) {
            std::fprintf(stderr, "ACI 318-19 beam torsion :: %s\n", why.c_str());
            return false;
        }
        if (!b.BothShearFacesOpen()) continue;
        const bool other = !b.bHogging;
        CZemResult o;
        if (!aci318_19::CheckTorsion(u, input, b, b.dVu, faceVc(other), faceDepth(other), o, nullptr, &why)) {
            std::fprintf(stderr, "ACI 318-19 beam torsion :: %s\n", why.c_str());
            return false;
        }
        const auto ratio = [](const CZemResult& x, it::enZemResultItem item) {
            const double demand = x.GetValue(item, 0), capacity = x.GetValue(item, 1);
            return capacity > 0.0 ? demand / capacity : (demand > 0.0 ? 1e30 : 0.0);
        };
        for (const it::enZemResultItem item : {it::TORSION_STRESS, it::TORSION_AST})
            if (ratio(o, item) > ratio(*r, item))
                r->SetValues(item, {o.GetValue(item, 0), o.GetValue(item, 1)});
    }
    return true;
}

bool CRcBeamCalcACI318_19::Check(const zem::link::CCalcType&, const zem::link::TResultInputList& inputs,
                                 CZemResult& result) {
    bool ok = !inputs.empty();
    for (const auto& pair : inputs) {
        const CZemInput* input = pair.GetData();
        const it::enZemResultItem item = pair.GetEnum();
        if (input && (item == it::BEND_POS || item == it::BEND_NEG)) {
            ok = CheckFlexure(*input, item == it::BEND_POS, result) && ok;
            continue;
        }
        if (input && aci318_19::IsProbableMomentBeamItem(item)) {
            ok = aci318_19::CheckProbableMomentBeam(aci318_19::CodeId(m_bUS), *input, item, result) && ok;
            continue;
        }
        if (input && item == it::TORSION) {
            ok = CheckTorsion(*input, result) && ok;
            continue;
        }
        if (!input || item != it::SHEAR_Z) {
            std::fprintf(stderr, "ACI 318-19 beam :: NO CHECK OF ITEM 0x%08X\n", static_cast<unsigned>(item));
            ok = false;
            continue;
        }
        ok = CheckShear(*input, result) && ok;
    }
    return ok;
}

zem::core::IZemCodeCalc* CZemCodeACI318_19::CreateZemCodeCalc(enZem kind, enMemb member) const {
    // The wall design's constants are those of the SI edition.
    if (kind == ZEM_RC && member == MEMB_WALL && m_code == static_cast<enZemCode>(0x04200003))
        return new CRcWallDesignACI318_19();
    if (kind == ZEM_RC && member == MEMB_COLUMN) return new CRcColumnCalcACI318_19(m_code);
    if (kind != ZEM_RC || member != MEMB_BEAM) return nullptr;
    return new CRcBeamCalcACI318_19(m_code == static_cast<enZemCode>(0x04204403));
}

bool CZemCodeACI318_19::GetExpressOutput(OutputType type, const CZemInput& input, CZemOutput& output) const {
    if (type != OUTPUT_PM_CURVE) return zem::core::IZemCode::GetExpressOutput(type, input, output);
    std::string why;
    if (zem::calcbase::MakeColumnPMCurve(m_code, input, output, &why)) return true;
    std::fprintf(stderr, "ACI 318-19 P-M curve :: %s\n", why.c_str());
    return false;
}

}  // namespace zem_us

namespace zem { namespace us {

void RegisterDesignCodes() {
    for (unsigned id : {0x04204403u, 0x04200003u}) {
        const auto code = static_cast<zem::def::enZemCode>(id);
        zem::core::CZemCodeFactoryCtrl::Register(code, [code] { return new zem_us::CZemCodeACI318_19(code); });
    }
    zem_us::RegisterRcsUSCalculators();
    zem_us::RegisterMomentMagnifierParts();
}

} }  // namespace zem::us
