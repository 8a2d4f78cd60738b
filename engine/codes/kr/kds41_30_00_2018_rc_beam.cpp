#include "codes/kr/kds41_30_00_2018_rc_beam.h"

#include "calcbase/compression_bar_option.h"
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/kr/kds_rcs_calculators.h"
#include "codes/kr/kds_rules.h"
#include "core/part_rcs_factors.h"
#include "core/zem_part_helper.h"
#include "std_us/part_skin_bar_space_limit_rcs_us.h"
#include "calcbase/rc_beam_flexure.h"
#include "calcbase/rc_column_check.h"
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/part_moment_magnifier_kds.h"
#include "codes/us/aci318_19_rc_capacity_design.h"

#include "core/moment_calculator.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "def/result_items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zem_kr {

namespace kds2018 {

namespace {
const zem::def::enZemCode kCodeKds2018 = static_cast<zem::def::enZemCode>(0x00400001);
}  // namespace

double RhoMax(double alpha, double beta1, double fck, double fy, double ecu, double etMin) {
    return zem::calcbase::MaxTensionRatio(alpha, beta1, fck, fy, ecu, etMin, 1.0, 0.0, 0.0);
}

double RhoMin(double fck, double fy) { return zem::calcbase::MinFlexuralRatio(fck, fy, 0.25, 1.4); }

namespace {

// fy of torsion's longitudinal bars, at most the table's limit for torsion
// reinforcement (kds::FyLimit; ACI 318-19 22.7.2.2 with Table 20.2.2.4(a)).
double TorsionBarYieldLimit(double fy) { return std::min(fy, kds::FyLimit(zem::item::ITEM_TYPE_TORSION)); }

}  // namespace

double ConcreteShear(double fck, double lambda, double bw, double d, double nu, double ag, bool countCompression) {
    double axial = 1.0;
    if (ag > 0.0 && nu > 0.0 && countCompression) axial = 1.0 + nu / (14.0 * ag);
    if (ag > 0.0 && nu < 0.0) axial = std::max(0.0, 1.0 + nu / (3.5 * ag));
    return axial * lambda * kds::CappedSqrtFck(fck) / 6.0 * bw * d;
}

double ShearBarYieldLimit(double fyt) { return std::min(fyt, kds::FyLimit(zem::item::ITEM_TYPE_SHEAR)); }

double StirrupShear(double av, double fyt, double d, double s) { return s > 0.0 ? av * fyt * d / s : 0.0; }

double SectionShearLimit(double vc, double fck, double bw, double d) {
    std_us::TRcsUSSpacingRules r;
    GetKdsSpacingRules(kCodeKds2018, r);
    return vc + zem::calcbase::StirrupShearLimit(kds::ShearFck(fck), bw, d, r.dVsMax);
}

double MaxStirrupSpacing(double d, double vsRequired, double vsProvided, double fck, double bw) {
    std_us::TRcsUSSpacingRules r;
    GetKdsSpacingRules(kCodeKds2018, r);
    const double vs = zem::calcbase::SpacingHalvingShear(vsRequired, vsProvided, r.bHalveOnRequiredVs);
    return zem::calcbase::MaxStirrupSpacing(d, vs, kds::ShearFck(fck), bw, r.dSmaxAbs, r.dVsHalf);
}

double AvMinPerLength(double fck, double bw, double fyt) {
    // no stirrups, no fyt: the table's limit, the least Av,min any bar gives
    if (!(fyt > 0.0)) fyt = kds::FyLimit(zem::item::ITEM_TYPE_SHEAR);
    std_us::TRcsUSRatioRules r;
    GetKdsRatioRules(kCodeKds2018, r);
    return zem::calcbase::MinShearReinforcement(fck, bw, fyt, r.dAvMinSqrt, r.dAvMinConst);
}

TTorsionSection TorsionSection(double b, double h, double stirrupAxisCover) {
    const zem::calcbase::TClosedStirrupSection s = zem::calcbase::ClosedStirrupSection(b, h, stirrupAxisCover);
    TTorsionSection t;
    t.dAoh = s.dAoh;
    t.dPh = s.dPh;
    t.dAo = s.dAo;
    return t;
}

double TorsionStrength(double ao, double at, double fyt, double s, double cotTheta) {
    return zem::calcbase::ClosedStirrupTorsion(ao, at, fyt, s, cotTheta);
}

double CombinedShearStress(double vu, double tu, double bw, double d, double ph, double aoh) {
    return zem::calcbase::CombinedShearStress(vu, tu, bw, d, ph, aoh);
}

double CombinedShearStressLimit(double phi, double vc, double fck, double bw, double d) {
    return phi * (vc / (bw * d) + 2.0 / 3.0 * kds::CappedSqrtFck(fck));
}

double TorsionLongitudinal(double atPerS, double ph, double fyt, double fy, double cotTheta) {
    return zem::calcbase::TorsionLongitudinalSteel(atPerS, ph, ShearBarYieldLimit(fyt), TorsionBarYieldLimit(fy),
                                                   cotTheta);
}

double ThresholdTorsion(double fck, double lambda, double acp, double pcp, double nu, double ag) {
    if (!(pcp > 0.0)) return 0.0;
    const double root = lambda * kds::CappedSqrtFck(fck);
    double axial = 1.0;
    if (nu < 0.0 && ag > 0.0 && root > 0.0) axial = std::sqrt(std::max(0.0, 1.0 + 3.0 * nu / (ag * root)));
    return root / 12.0 * acp * acp / pcp * axial;
}

bool TorsionReinforcementRequired(double tu, double phiTth) { return tu > 0.0 && tu >= phiTth; }

// The least longitudinal torsion steel (ACI 318-19 9.6.4.3 counterpart). sqrt(fck) takes no cap here:
// the cap bounds strengths (Vc, Tth and the section limits above); a least steel with the whole
// root asks for more, and the clause states none. fy and fyt keep their caps.
double TorsionLongitudinalMin(double fck, double acp, double fy, double atPerS, double bw, double fyt, double ph) {
    fy = TorsionBarYieldLimit(fy);
    fyt = ShearBarYieldLimit(fyt);
    if (!(fy > 0.0) || !(fyt > 0.0)) return 0.0;
    const double at = std::max(atPerS, 0.175 * bw / fyt);
    return std::max(0.0, 0.42 * std::sqrt(fck) * acp / fy - at * ph * fyt / fy);
}

TTransverseSteel TorsionTransverseSteel(double avReqPerS, double atReqPerS, int legs, double abPerS,
                                        double minPerS) {
    const zem::calcbase::TTransverseSteel t =
        zem::calcbase::TorsionTransverseSteel(avReqPerS, atReqPerS, legs, abPerS, minPerS);
    return {t.dReq, t.dUse};
}

}  // namespace kds2018

using zem::def::CDesignCriteriaBeam;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::MEMB_BEAM;
using zem::def::MEMB_COLUMN;
using zem::def::MEMB_SLAB;
using zem::def::MEMB_WALL;
using zem::def::OUTPUT_PM_CURVE;
using zem::def::OutputType;
using zem::def::ZEM_MODE_CHECK;
using zem::def::ZEM_MODE_DESIGN;
using zem::def::ZEM_RC;
using zem::def::enMemb;
using zem::def::enZem;
using zem::def::enZemMode;
namespace it = zem::item;

namespace {

const zem::def::enZemCode kCode = static_cast<zem::def::enZemCode>(0x00400001);

bool ReadBeam(const CZemInput& input, zem::core::TRcBeamData& b, const char* what) {
    std::string why;
    if (zem::core::TRcBeamData::FromInput(input, b, &why)) return true;
    std::fprintf(stderr, "KDS 41 30 00 beam %s :: %s\n", what, why.c_str());
    return false;
}

// Shear and torsion need the member forces: the moments alone
// (CForceFlex) leave the shear and torque any value.
bool ReadBeamWithMemberForces(const CZemInput& input, zem::core::TRcBeamData& b, const char* what) {
    if (!ReadBeam(input, b, what)) return false;
    if (b.bMemberForces) return true;
    std::fprintf(stderr, "KDS 41 30 00 beam %s :: no member forces (shear, torque, axial force)\n", what);
    return false;
}

// 4.2.1: d of the face in tension; a moment without a sign takes the face
// of the least Vc + Vs, both proportional to d here (Vc = (1/6)λ√fck·bw·d
// reads no ρw): the shallower
void TakeWeakerShearFace(zem::core::TRcBeamData& b) {
    b.TakeWeakerShearFace([&b](bool top) { return top ? b.dDTop : b.dDBot; });
}

// The design shear of the beam's frame (KDS 14 20 80, as ACI 318 18.6.5
// and 18.4.2.3: zem_us::aci318_19::BeamCapacityDesignShear on the KDS
// stress block) into b.dVu, and whether Vc is taken as 0 (special frames,
// as 18.6.5.2). False, with one line, where the design shear cannot be
// computed.
bool ReadDesignShear(const CZemInput& input, zem::core::TRcBeamData& b, bool& noVc, const char* what) {
    zem_us::aci318_19::TCapacityShear capacity;
    std::string why;
    if (!zem_us::aci318_19::BeamCapacityDesignShear(kCode, input, capacity, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 beam %s :: capacity-design shear :: %s\n", what, why.c_str());
        return false;
    }
    if (capacity.eRule != zem_us::aci318_19::FrameShearRule::None) b.dVu = capacity.dVe;
    noVc = capacity.bNoVc;
    return true;
}

}  // namespace

int CRcBeamCalcKDS41_30_00_2018::GetInputDataType(enZemMode mode, it::enZemResultItem item,
                                                  std::vector<DataType>& types) const {
    if (mode == ZEM_MODE_DESIGN) {
        if (item != it::BEND_POS && item != it::BEND_NEG && item != it::SHEAR_Z) return 0;
        types = zem::core::GetRcBeamCheckDataTypes();
        if (item == it::SHEAR_Z) zem_us::aci318_19::AddCapacityDesignDataTypes(false, types);
        types.push_back(CDesignCriteriaBeam::kType);
        return static_cast<int>(types.size());
    }
    if (mode != ZEM_MODE_CHECK) return 0;
    if (item != it::BEND_POS && item != it::BEND_NEG && item != it::SHEAR_Z && item != it::TORSION) return 0;
    types = zem::core::GetRcBeamCheckDataTypes();
    if (item == it::SHEAR_Z || item == it::TORSION) zem_us::aci318_19::AddCapacityDesignDataTypes(false, types);
    return static_cast<int>(types.size());
}

bool CRcBeamCalcKDS41_30_00_2018::CheckFlexure(const CZemInput& input, bool positive, CZemResult& result) const {
    using namespace kds2018;
    zem::core::TRcBeamData b;
    if (!ReadBeam(input, b, "flexure")) return false;
    const zem::def::enZemCode code = kCode;
    zem::core::CZemPartHelper parts(code, input, nullptr);
    // each row at its own depth and fy, fy within KDS 14 20 10's limit, the
    // axial force in the equilibrium
    zem::core::TFlexureSection bars;
    std::string why;
    if (!zem::core::TFlexureSection::FromCheckInput(
            parts, input, positive ? it::ZEM_SIGN_POSITIVE : it::ZEM_SIGN_NEGATIVE, bars, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 beam flexure :: %s\n", why.c_str());
        return false;
    }
    const zem::core::IPartEpsilon* epsilon = parts.GetEpsilon();
    const auto* skin = parts.GetPart<std_us::IPartSkinBarSpaceLimitRcsUS>();
    zem::core::TFlexureFactors f;
    if (!epsilon || !skin || !zem::core::GetFlexureFactors(parts, bars.dFc, f)) {
        std::fprintf(stderr, "KDS 41 30 00 beam flexure :: the code's factor parts are missing\n");
        return false;
    }
    const it::enZemResultItem item = positive ? it::BEND_POS : it::BEND_NEG;
    // KDS 14 20 20 4.1.2: the net tensile strain of the extreme row at
    // nominal strength at least εt,min, read from the check's own strain
    // compatibility; ρmax (on dt, compression bars at the stress their
    // strain gives there) is reported beside it, not judged
    const double etMin = epsilon->GetEsminValue(bars.dFy, bars.dEs);
    zem::calcbase::TBeamFlexureReading mn;
    if (!zem::calcbase::ReadBeamFlexure(parts, input, positive, f, etMin, b.dB, mn, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 beam flexure :: %s\n", why.c_str());
        return false;
    }
    const zem::core::TFlexureSection& s = mn.s;
    const double rhoUse = s.dAs / (b.dB * s.dD);
    const double rhoMax = mn.dRhoMax;
    // KDS 14 20 50 4.2.3: crack-control spacing of the row nearest the
    // tension face (its bars' centre spacing against the limit with fs =
    // (2/3)fy and that row's clear cover), as ACI 318-19 24.3.2 reads it
    const auto* rebar = input.GetData<zem::def::CSectionRebarBeam>();
    const zem::def::TMainRebarBeam* outer =
        zem::calcbase::OuterRow(positive ? rebar->GetRebar().aBot : rebar->GetRebar().aTop);
    const double spacing = zem::calcbase::RowBarSpacing(b.dB, *outer);
    const double fs = skin->Getfs(std_us::TENS_STRENGTH_TWO_THIRDS_FY, item);
    const double sCrack =
        skin->CalcSpaceLimit(item, skin->GetSpace(item, fs, outer->dCc - outer->Main.Dia.GetRadius()));

    result.SetValues(item, {positive ? b.dMuPos : b.dMuNeg, mn.dPhiMn});
    result.SetValues(positive ? it::PHI_BEND_POS : it::PHI_BEND_NEG, {mn.dPhi});
    // the least steel over bw, or min(bf, 2bw) where the flange is in tension
    const double rhoMin =
        RhoMin(s.dFc, s.LeastTensionFy()) * zem::calcbase::MinSteelWidthFactor(b.dB, b.dBf, !positive);
    result.SetValues(positive ? it::RHO_BEND_POS : it::RHO_BEND_NEG, {rhoUse, rhoMax, rhoMin});
    result.SetValues(positive ? it::STRAIN_BEND_POS : it::STRAIN_BEND_NEG, {etMin, mn.dEpsT});
    result.SetValues(positive ? it::SMAX_CRACK_POS : it::SMAX_CRACK_NEG, {spacing, sCrack});
    return true;
}

double CRcBeamCalcKDS41_30_00_2018::FlexureRatio(const CZemResult& r, bool positive) {
    const double kNone = 1e30;
    const auto over = [&](double demand, double capacity) {
        return demand > 0.0 ? (capacity > 0.0 ? demand / capacity : kNone) : 0.0;
    };
    const it::enZemResultItem bend = positive ? it::BEND_POS : it::BEND_NEG;
    const it::enZemResultItem rho = positive ? it::RHO_BEND_POS : it::RHO_BEND_NEG;
    const it::enZemResultItem strain = positive ? it::STRAIN_BEND_POS : it::STRAIN_BEND_NEG;
    const it::enZemResultItem crack = positive ? it::SMAX_CRACK_POS : it::SMAX_CRACK_NEG;
    double ratio = over(r.GetValue(bend, 0), r.GetValue(bend, 1));
    ratio = std::max(ratio, over(r.GetValue(rho, 2), r.GetValue(rho, 0)));        // ρmin over ρ
    ratio = std::max(ratio, over(r.GetValue(strain, 0), r.GetValue(strain, 1)));  // εt,min over εt
    ratio = std::max(ratio, over(r.GetValue(crack, 0), r.GetValue(crack, 1)));    // s over s max
    return ratio;
}

bool CRcBeamCalcKDS41_30_00_2018::CheckShear(const CZemInput& input, CZemResult& result) const {
    using namespace kds2018;
    zem::core::TRcBeamData b;
    bool noVc = false;
    if (!ReadBeamWithMemberForces(input, b, "shear") || !ReadDesignShear(input, b, noVc, "shear")) return false;
    const double phi = zem_kr::kds::PhiShear();
    TakeWeakerShearFace(b);
    const double d = b.GetShearDepth();
    if (!(d > 0.0)) {
        std::fprintf(stderr, "KDS 41 30 00 beam shear :: no longitudinal bars at the face the moment puts in tension "
                             "to take the effective depth d from\n");
        return false;
    }
    const double bw = b.dB;
    const double fyt = ShearBarYieldLimit(b.dFyt);
    const double av = b.nLegs * b.dAbStirrup;
    // The beam leaves the compression term of 4.2.1(2) out for every axial
    // compression (conservative); axial tension lowers Vc by 4.2.1(3); a
    // special frame's plastic-hinge region takes Vc = 0 (KDS 14 20 80).
    const double vc = noVc ? 0.0 : ConcreteShear(b.dFck, b.dLambda, bw, d, b.dNu, b.dAg, false);
    const double vs = StirrupShear(av, fyt, d, b.dS);

    const double vsReq = std::max(0.0, b.dVu / phi - vc);
    const double sReq = vsReq > 0.0 ? av * fyt * d / vsReq : 0.0;
    const double sCode = MaxStirrupSpacing(d, vsReq, vs, b.dFck, bw);
    const double sMax = sReq > 0.0 ? std::min(sCode, sReq) : sCode;
    // 4.3.3(1): minimum shear reinforcement where Vu > φVc/2.
    const double avMin = b.dVu > phi * vc / 2.0 ? AvMinPerLength(b.dFck, bw, fyt) : 0.0;

    result.SetValues(it::SHEAR_Z, {b.dVu, phi * (vc + vs)});
    result.SetValues(it::SHEAR_MAX_Z, {b.dVu, phi * SectionShearLimit(vc, b.dFck, bw, d)});
    result.SetValues(it::SHEAR_VALUE_Z, {phi * vc, phi * vs, b.dVu});
    result.SetValues(it::SMAX_SHEAR_Z, {b.dS, sMax});
    result.SetValues(it::SMAX_CODE_SHEAR_Z, {b.dS, sCode});
    result.SetValues(it::ASV_SHEAR_Z, {b.dS > 0.0 ? av / b.dS : 0.0, avMin});
    result.SetValues(it::SREQ_SHEAR_Z, {sReq});
    return true;
}

bool CRcBeamCalcKDS41_30_00_2018::CheckTorsion(const CZemInput& input, CZemResult& result) const {
    using namespace kds2018;
    zem::core::TRcBeamData b;
    bool noVc = false;
    if (!ReadBeamWithMemberForces(input, b, "torsion") || !ReadDesignShear(input, b, noVc, "torsion")) return false;
    const double phi = zem_kr::kds::PhiShear();
    TakeWeakerShearFace(b);
    const double d = b.GetShearDepth();
    if (!(d > 0.0)) {
        std::fprintf(stderr, "KDS 41 30 00 beam torsion :: no longitudinal bars at the face the moment puts in "
                             "tension to take the effective depth d from\n");
        return false;
    }
    const double bw = b.dB;
    const double fyt = ShearBarYieldLimit(b.dFyt);
    double cot = 1.0;
    std::string why;
    if (!zem::core::TorsionStrutCotangent(input, cot, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 beam torsion :: %s\n", why.c_str());
        return false;
    }
    const TTorsionSection t = TorsionSection(b.dB, b.dH, b.GetStirrupAxisCover());
    if (t.dAoh <= 0.0) {
        std::fprintf(stderr, "KDS 41 30 00 beam torsion :: no area inside the stirrups\n");
        return false;
    }
    const double at = b.dAbStirrup;  // one leg of the closed stirrup
    // as the shear check
    const double vc = noVc ? 0.0 : ConcreteShear(b.dFck, b.dLambda, bw, d, b.dNu, b.dAg, false);
    const double phiTn = phi * TorsionStrength(t.dAo, at, fyt, b.dS, cot);

    // Transverse steel the demand needs: Av/s for shear plus 2At/s for torsion.
    const double vsReq = std::max(0.0, b.dVu / phi - vc);
    const double avReqPerS = fyt > 0.0 && d > 0.0 ? vsReq / (fyt * d) : 0.0;
    const double atReqPerS = fyt > 0.0 ? b.dTu / (phi * 2.0 * t.dAo * fyt * cot) : 0.0;
    // 4.5.1(1): where Tu ≥ φTth torsion reinforcement is required, and with
    // it the minimums of 4.5.5(2) and (3). Acp and pcp of a T count its
    // flange overhangs within min(h − hf, 4hf) unless that lowers Acp²/pcp
    // below the web's (ACI 318-19 9.2.4.4). The Acp of Al,min is the flanged
    // one, never below the web's: the clause names no outline for it, and
    // the larger Acp asks the larger minimum.
    const zem::calcbase::TTorsionOutline gross = zem::calcbase::ThresholdTorsionOutline(b.dB, b.dH, b.dBf, b.dHf);
    const double acpMin = zem::calcbase::FlangedTorsionOutline(b.dB, b.dH, b.dBf, b.dHf).dAcp;
    const bool required = TorsionReinforcementRequired(
        b.dTu, phi * ThresholdTorsion(b.dFck, b.dLambda, gross.dAcp, gross.dPcp, b.dNu, b.dAg));
    // Provided: the steel that is there, every leg once; the outer legs
    // alone against the torsion share.
    const TTransverseSteel trans =
        TorsionTransverseSteel(avReqPerS, atReqPerS, b.nLegs, b.dS > 0.0 ? b.dAbStirrup / b.dS : 0.0,
                               required ? AvMinPerLength(b.dFck, bw, fyt) : 0.0);

    double alReq = TorsionLongitudinal(atReqPerS, t.dPh, fyt, b.dFy, cot);
    if (required) alReq = std::max(alReq, TorsionLongitudinalMin(b.dFck, acpMin, b.dFy, atReqPerS, bw, fyt, t.dPh));
    const double alUse = 2.0 * b.nSkin * b.dAbSkin;  // skin bars on both faces

    result.SetValues(it::TORSION, {b.dTu, phiTn});
    result.SetValues(it::TORSION_STRESS, {CombinedShearStress(b.dVu, b.dTu, bw, d, t.dPh, t.dAoh),
                                          CombinedShearStressLimit(phi, vc, b.dFck, bw, d)});
    result.SetValues(it::TORSION_AST, {trans.dReq, trans.dUse});
    result.SetValues(it::TORSION_ASL, {alReq, alUse});
    result.SetValues(it::TORSION_SMAX_PH, {b.dS, t.dPh / 8.0});
    result.SetValues(it::TORSION_SMAX_ABS, {b.dS, TORSION_SMAX_ABS});
    return true;
}

bool CRcBeamCalcKDS41_30_00_2018::Check(const zem::link::CCalcType&, const zem::link::TResultInputList& inputs,
                                        CZemResult& result) {
    bool ok = !inputs.empty();
    for (const auto& pair : inputs) {
        const CZemInput* input = pair.GetData();
        const it::enZemResultItem item = pair.GetEnum();
        bool done = false;
        if (input && item == it::BEND_POS)
            done = CheckFlexure(*input, true, result);
        else if (input && item == it::BEND_NEG)
            done = CheckFlexure(*input, false, result);
        else if (input && item == it::SHEAR_Z)
            done = CheckShear(*input, result);
        else if (input && item == it::TORSION)
            done = CheckTorsion(*input, result);
        else
            std::fprintf(stderr, "KDS 41 30 00 beam :: NO CHECK OF ITEM 0x%08X\n", static_cast<unsigned>(item));
        ok = done && ok;
    }
    return ok;
}

zem::core::IZemCodeCalc* CZemCodeKDS41_30_00_2018::CreateZemCodeCalc(enZem kind, enMemb member) const {
    if (kind == ZEM_RC && member == MEMB_SLAB) return new CRcSlabCalcKDS41_30_00_2018();
    if (kind == ZEM_RC && member == MEMB_COLUMN) return new CRcColumnCalcKDS41_30_00_2018();
    if (kind == ZEM_RC && member == MEMB_WALL) return new CRcWallCalcKDS41_30_00_2018();
    if (kind != ZEM_RC || member != MEMB_BEAM) return nullptr;
    return new CRcBeamCalcKDS41_30_00_2018();
}

bool CZemCodeKDS41_30_00_2018::GetExpressOutput(OutputType type, const CZemInput& input, CZemOutput& output) const {
    if (type != OUTPUT_PM_CURVE) return zem::core::IZemCode::GetExpressOutput(type, input, output);
    std::string why;
    if (zem::calcbase::MakeColumnPMCurve(GetCode(), input, output, &why)) return true;
    std::fprintf(stderr, "KDS 41 30 00 P-M curve :: %s\n", why.c_str());
    return false;
}

}  // namespace zem_kr

namespace zem { namespace kr {

void RegisterDesignCodes() {
    zem::core::CZemCodeFactoryCtrl::Register(static_cast<zem::def::enZemCode>(0x00400001),
                                             [] { return new zem_kr::CZemCodeKDS41_30_00_2018(); });
    zem_kr::RegisterKdsCalculators();
    zem_kr::RegisterMomentMagnifierParts();
}

} }  // namespace zem::kr
