#include "codes/us/calc_us_gussg.h"

#include "base/matl_db.h"
#include "calcbase/steel_matl.h"
#include "codes/us/aisc360_16.h"
#include "lib/section_bounds.h"
#include "platform/textconv.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace aisc = zem::us::aisc360_16;

namespace {

constexpr double kNaNGusset = std::numeric_limits<double>::quiet_NaN();
const wchar_t* const kCodeText = L"AISC-LRFD16M";

bool FailGusset(ZEMUS_USSG_RES* res, const wchar_t* why) {
    res->bCompleted = false;
    res->axial.dRatio = kNaNGusset;
    res->momentX.dRatio = kNaNGusset;
    res->momentY.dRatio = kNaNGusset;
    res->dShear7[5] = kNaNGusset;
    res->dInteraction = kNaNGusset;
    res->strNote = why;
    return false;
}

// Resistance factor: the code value unless the factor row gives another.
double Phi(const ZEMUS_USSG& in, int which, double codeValue) {
    if (in.arFactor.GetSize() < 1) return codeValue;
    const auto& pair = in.arFactor[0].arPhi[which];
    return pair.bCodeValue ? codeValue : pair.dFactor;
}

bool IsUsableLength(double v) { return std::isfinite(v) && v >= 0.0; }
// C_b of F1 not given (0): 1.0, its least value (uniform moment).
double CbOrOne(double v) { return v > 0.0 ? v : 1.0; }

struct Strengths {
    double phiPnT, phiPnC, phiMnx, phiMny, phiVny, phiVnx;
};

}  // namespace

CZemCalc_US_GUSSG* CZemCalcManager::GetCalcUSSG(int codeId) {
    if (codeId != CODE_AISC360_16_LRFD_SI) return nullptr;
    return new CZemCalc_US_GUSSG(codeId);
}

bool CZemCalc_US_GUSSG::CHK_MEMBER(ZEMUS_USSG& in, ZEMUS_USSG_RES* res) {
    if (!res) return false;
    res->Init();
    res->dValue = m_codeId;
    FailGusset(res, L"");  // ratios stay NaN until the check completes

    // Section.
    aisc::ISection s;
    const double* dim = in.section.dDim;
    // Dimensions of no physical section (mm) are refused before anything is computed.
    try {
        zem::lib::ValidateISectionDims(dim[0], dim[1], dim[2], dim[3], 0.0, "section");
    } catch (const std::invalid_argument& e) {
        const std::wstring why = zem::platform::Utf8ToWide(e.what());
        return FailGusset(res, why.c_str());
    }
    if (!aisc::MakeISection(dim[0], dim[1], dim[3], dim[2], s))
        return FailGusset(res, L"The section dimensions do not form a doubly symmetric I-section.");

    // Material at the thicker element, from the grade tables in place.
    const T_ZEM_STEEL_GRADE_ROW* grade = ZemFindSteelGrade(in.header.GetMatlStandard().str(), in.strMatl.str());
    if (!grade) {
        const std::wstring why = zem::platform::Utf8ToWide(
            ZemUnknownSteelGradeText(in.header.GetMatlStandard().str(), in.strMatl.str()));
        return FailGusset(res, why.c_str());
    }
    // A grade whose standard covers no I section (ASTM A500: structural
    // tubing) gives the member no strength.
    if (!grade->CoversISections()) {
        const std::wstring why = L"steel grade \"" + std::wstring(in.strMatl.str()) + L"\" of standard \"" +
                                 std::wstring(in.header.GetMatlStandard().str()) +
                                 L"\" is a grade of structural tubing (round and shaped, ASTM A500): it gives an I "
                                 L"section no strength.";
        return FailGusset(res, why.c_str());
    }
    const auto rule = CZemCalcBase_SteelMatl::RuleOfCode(std::wstring_view(kCodeText));
    const double tMax = std::max(s.tf, s.tw);
    const double Fy = CZemCalcBase_SteelMatl::FyOfGrade(rule, tMax, *grade);
    const double Fu = CZemCalcBase_SteelMatl::FuOfGrade(rule, tMax, *grade);
    const double E = T_ZEM_STEEL_GRADE_ROW::kElast;
    if (!(Fy > 0.0) || !(Fu > 0.0) || !(E > 0.0))
        return FailGusset(res, L"The grade has no strength for the element thickness.");

    // Lengths.
    for (double v : {in.dLx, in.dLy, in.dLb, in.dKx, in.dKy, in.dCb, in.dLcz})
        if (!IsUsableLength(v)) return FailGusset(res, L"A member length or factor is negative or not finite.");
    if (in.arForce.GetSize() < 1) return FailGusset(res, L"The member has no force row.");
    for (int i = 0; i < in.arForce.GetSize(); ++i) {
        const ZEMSTL_FORCE& f = in.arForce[i];
        for (double v : {f.dFz, f.dMx, f.dMy, f.dVx, f.dVy})
            if (!std::isfinite(v)) return FailGusset(res, L"A force value is not finite.");
    }

    // Section record and classification (B4.1).
    ZEMUS_USSG_RES_SECT& rs = res->sect;
    rs.dD = s.d; rs.dBf = s.bf; rs.dTf = s.tf; rs.dTw = s.tw; rs.dH = s.h; rs.dHo = s.ho;
    rs.dA = s.A; rs.dIx = s.Ix; rs.dIy = s.Iy; rs.dSx = s.Sx; rs.dSy = s.Sy; rs.dZx = s.Zx; rs.dZy = s.Zy;
    rs.dRx = s.rx; rs.dRy = s.ry; rs.dJ = s.J; rs.dCw = s.Cw; rs.dRts = s.rts;
    rs.dE = E; rs.dG = T_ZEM_STEEL_GRADE_ROW::kShear; rs.dFy = Fy; rs.dFu = Fu;
    const double lambdaF = s.bf / 2.0 / s.tf;
    const double lambdaW = s.h / s.tw;
    rs.dLambdaF = lambdaF;
    rs.dLambdaW = lambdaW;
    // Rolled only where the record says so (a catalogue section); a section
    // whose making is not given takes the built-up limits, each the lower
    // (Table B4.1a case 2 against case 1, B4.1b case 11 against case 10:
    // kc ≤ 0.76 keeps both below the rolled ones) and G2.1(b) for the web.
    const bool rolled = in.section.nMaking == ZEMSTL_SECTION::MAKING_ROLLED;
    rs.bRolled = rolled;
    rs.dKc = aisc::FlangeCoefficientKc(lambdaW);
    rs.dLambdaRfComp = rolled ? aisc::LambdaR_FlangeCompressionRolled(E, Fy)
                              : aisc::LambdaR_FlangeCompressionBuiltUp(E, Fy, lambdaW);
    rs.dLambdaRwComp = aisc::LambdaR_WebCompression(E, Fy);
    rs.dLambdaPfFlex = aisc::LambdaP_FlangeFlexure(E, Fy);
    rs.dLambdaRfFlex = rolled ? aisc::LambdaR_FlangeFlexure(E, Fy) : aisc::LambdaR_FlangeFlexureBuiltUp(E, Fy, lambdaW);
    rs.dLambdaPfFlexMinor = aisc::LambdaP_FlangeFlexure(E, Fy);
    rs.dLambdaRfFlexMinor = aisc::LambdaR_FlangeFlexure(E, Fy);
    rs.dLambdaPwFlex = aisc::LambdaP_WebFlexure(E, Fy);
    rs.dLambdaRwFlex = aisc::LambdaR_WebFlexure(E, Fy);
    rs.dAw = s.d * s.tw;
    rs.dAwMinor = 2.0 * s.bf * s.tf;
    rs.nFlangeClassComp = lambdaF > rs.dLambdaRfComp ? 2 : 0;
    rs.nWebClassComp = lambdaW > rs.dLambdaRwComp ? 2 : 0;
    rs.nFlangeClassFlex = lambdaF <= rs.dLambdaPfFlex ? 0 : (lambdaF <= rs.dLambdaRfFlex ? 1 : 2);
    rs.nFlangeClassFlexMinor = lambdaF <= rs.dLambdaPfFlexMinor ? 0 : (lambdaF <= rs.dLambdaRfFlexMinor ? 1 : 2);
    rs.nWebClassFlex = lambdaW <= rs.dLambdaPwFlex ? 0 : (lambdaW <= rs.dLambdaRwFlex ? 1 : 2);
    if (rs.nWebClassFlex != 0)
        return FailGusset(res, L"The web is not compact in flexure (F4/F5 members are not covered).");

    // Member buckling only with lengths, read as the axial item reads them
    // (aisc360_16::EffectiveLength: K not given is 1.0, a length 0 is not
    // given). With none of the three the check is the section's, and says so;
    // with some, a length not given gives no verdict rather than no buckling.
    const bool buckling = aisc::IsLengthGiven(in.dLx) || aisc::IsLengthGiven(in.dLy) || aisc::IsLengthGiven(in.dLb);
    if (buckling) {
        std::wstring missing;
        const std::pair<double, const wchar_t*> lengths[] = {
            {in.dLx, L"Lx (flexural buckling about x, E3)"},
            {in.dLy, L"Ly (flexural buckling about y, E3)"},
            {in.dLb, L"Lb (lateral-torsional buckling, F2)"}};
        for (const auto& l : lengths)
            if (!aisc::IsLengthGiven(l.first)) missing += (missing.empty() ? L"" : L", ") + std::wstring(l.second);
        if (!missing.empty()) {
            const std::wstring why = L"A member length is not given: " + missing +
                                     L"; member buckling has no verdict without it (a length of 0 is not given).";
            return FailGusset(res, why.c_str());
        }
    }
    // E4: a doubly symmetric I buckles in torsion (E4-2), which governs where
    // its torsional length exceeds the lateral one; a compressed member with
    // lengths needs Lcz, and without it E4 has no verdict (E3 alone does not
    // stand for it).
    bool compressed = false;
    for (int i = 0; i < in.arForce.GetSize(); ++i) compressed = compressed || in.arForce[i].dFz < 0.0;
    if (buckling && compressed && !aisc::IsLengthGiven(in.dLcz))
        return FailGusset(res, L"A member length is not given: Lcz (torsional buckling, E4: the effective length "
                               L"between points braced against twist); the compressed member's buckling has no "
                               L"verdict without it (a length of 0 is not given).");
    // K as the axial item reads it (aisc360_16::EffectiveLength). The record
    // says nothing of bracing: a K of 0 (not given) is that of a member that
    // may sway, none to take, and a compressed member's flexural buckling
    // (E3) about that axis, so its H1-1 verdict, has none either. A member
    // no force row compresses reads no Lc (H1-1 takes Pc of D2): its
    // compression figures are left NaN.
    const bool braced = false;
    const double Lcx = buckling ? aisc::EffectiveLength(in.dKx, in.dLx, braced) : 0.0;
    const double Lcy = buckling ? aisc::EffectiveLength(in.dKy, in.dLy, braced) : 0.0;
    if (compressed && (std::isnan(Lcx) || std::isnan(Lcy))) {
        const std::string why = aisc::kEffectiveLengthNotGiven;
        const std::wstring text =
            (std::isnan(Lcx) ? std::wstring(L"Kx (flexural buckling about x, E3)") : std::wstring()) +
            (std::isnan(Lcx) && std::isnan(Lcy) ? L", " : L"") +
            (std::isnan(Lcy) ? std::wstring(L"Ky (flexural buckling about y, E3)") : std::wstring()) + L": " +
            std::wstring(why.begin(), why.end()) + L"; the compressed member's buckling has no verdict without it.";
        return FailGusset(res, text.c_str());
    }
    const double Lb = buckling ? in.dLb : 0.0;

    // Compression: E3 with E7 effective widths.
    ZEMUS_USSG_RES_AXIAL& ax = res->axial;
    ax.bBuckling = buckling;
    ax.dLcx = Lcx;
    ax.dLcy = Lcy;
    ax.dSlenderness = std::max(Lcx / s.rx, Lcy / s.ry);
    ax.dFe = aisc::ElasticBucklingStress(E, ax.dSlenderness);
    const bool torsion = buckling && aisc::IsLengthGiven(in.dLcz);
    ax.dLcz = torsion ? in.dLcz : 0.0;
    ax.dFeTorsion = torsion ? aisc::TorsionalBucklingStress(E, T_ZEM_STEEL_GRADE_ROW::kShear, s.Cw, s.J, in.dLcz,
                                                            s.Ix, s.Iy)
                            : std::numeric_limits<double>::infinity();
    ax.dFcr = aisc::FlexuralBucklingStress(Fy, std::min(ax.dFe, ax.dFeTorsion));
    const double bFlange = s.bf / 2.0;
    const double beFlange = aisc::EffectiveWidth(bFlange, lambdaF, rs.dLambdaRfComp, Fy, ax.dFcr,
                                                 aisc::E7_C1_OTHER, aisc::E7_C2_OTHER);
    const double beWeb = aisc::EffectiveWidth(s.h, lambdaW, rs.dLambdaRwComp, Fy, ax.dFcr, aisc::E7_C1_STIFFENED,
                                              aisc::E7_C2_STIFFENED);
    ax.dAe = s.A - 4.0 * (bFlange - beFlange) * s.tf - (s.h - beWeb) * s.tw;
    ax.dPnComp = aisc::CompressiveStrength(ax.dFcr, ax.dAe);
    ax.dPhiC = Phi(in, ZEMUS_USSG_FACTOR::PHI_COMPRESSION, aisc::PHI_C);
    // Tension: D2, no holes (Ae = Ag).
    ax.dPnYield = aisc::TensileYieldingStrength(Fy, s.A);
    ax.dPnRupture = aisc::TensileRuptureStrength(Fu, s.A);
    ax.dPhiTy = Phi(in, ZEMUS_USSG_FACTOR::PHI_TENSION_YIELD, aisc::PHI_T_YIELD);
    ax.dPhiTr = Phi(in, ZEMUS_USSG_FACTOR::PHI_TENSION_RUPTURE, aisc::PHI_T_RUPTURE);

    Strengths st;
    st.phiPnT = std::min(ax.dPhiTy * ax.dPnYield, ax.dPhiTr * ax.dPnRupture);
    st.phiPnC = ax.dPhiC * ax.dPnComp;

    // Major-axis flexure: F2 (yielding, LTB), F3 (flange local buckling).
    ZEMUS_USSG_RES_MOMENT& mx = res->momentX;
    mx.dLb = Lb;
    mx.dCb = CbOrOne(in.dCb);
    mx.dLp = aisc::LimitingLengthLp(s.ry, E, Fy);
    mx.dLr = aisc::LimitingLengthLr(s.rts, E, Fy, s.J, 1.0, s.Sx, s.ho);
    mx.dMp = aisc::PlasticMoment(Fy, s.Zx);
    mx.dMnYield = mx.dMp;
    mx.dMnLtb = aisc::LateralTorsionalBucklingMoment(mx.dCb, mx.dMp, Fy, s.Sx, Lb, mx.dLp, mx.dLr, E, s.rts, s.J,
                                                      1.0, s.ho);
    mx.dMnFlb = aisc::FlangeLocalBucklingMoment(mx.dMp, Fy, s.Sx, lambdaF, rs.dLambdaPfFlex, rs.dLambdaRfFlex, E,
                                                lambdaW);
    mx.dMn = std::min({mx.dMnYield, mx.dMnLtb, mx.dMnFlb});
    mx.dPhi = Phi(in, ZEMUS_USSG_FACTOR::PHI_FLEXURE, aisc::PHI_B);
    mx.dPhiMn = mx.dPhi * mx.dMn;
    st.phiMnx = mx.dPhiMn;

    // Minor-axis flexure: F6.
    ZEMUS_USSG_RES_MOMENT& my = res->momentY;
    my.dCb = 1.0;
    my.dMp = aisc::MinorAxisYieldMoment(Fy, s.Zy, s.Sy);
    my.dMnYield = my.dMp;
    my.dMnLtb = my.dMp;
    my.dMnFlb = aisc::MinorAxisFlangeLocalBucklingMoment(my.dMp, Fy, s.Sy, lambdaF, rs.dLambdaPfFlexMinor,
                                                         rs.dLambdaRfFlexMinor, E);
    my.dMn = std::min(my.dMnYield, my.dMnFlb);
    my.dPhi = mx.dPhi;
    my.dPhiMn = my.dPhi * my.dMn;
    st.phiMny = my.dPhiMn;

    // Shear along the web: G2.1, (a) for the web of a rolled I-shape, else (b).
    ZEMUS_USSG_RES_SHEAR_AXIS& vy = res->shearY;
    vy.dAw = rs.dAw;
    vy.dKv = aisc::KV_UNSTIFFENED_WEB;
    const bool rolledYield = rolled && aisc::IsRolledWebShearYielding(lambdaW, E, Fy);
    rs.bWebShearG2_1a = rolledYield;
    vy.dCv = rolledYield ? 1.0 : aisc::WebShearCoefficientCv1(lambdaW, vy.dKv, E, Fy);
    vy.dVn = aisc::ShearStrength(Fy, vy.dAw, vy.dCv);
    vy.dPhi = Phi(in, ZEMUS_USSG_FACTOR::PHI_SHEAR, rolledYield ? aisc::PHI_V_ROLLED : aisc::PHI_V);
    vy.dPhiVn = vy.dPhi * vy.dVn;
    st.phiVny = vy.dPhiVn;
    // Shear along the flanges: G6 (Aw = 2·bf·tf, h/tw → b/tf, kv = 1.2).
    ZEMUS_USSG_RES_SHEAR_AXIS& vx = res->shearX;
    vx.dAw = rs.dAwMinor;
    vx.dKv = aisc::KV_FLANGE;
    vx.dCv = aisc::ShearBucklingCoefficientCv2(lambdaF, vx.dKv, E, Fy);
    vx.dVn = aisc::ShearStrength(Fy, vx.dAw, vx.dCv);
    vx.dPhi = Phi(in, ZEMUS_USSG_FACTOR::PHI_SHEAR, aisc::PHI_V);
    vx.dPhiVn = vx.dPhi * vx.dVn;
    st.phiVnx = vx.dPhiVn;

    for (double v : {st.phiPnT, compressed ? st.phiPnC : 1.0, st.phiMnx, st.phiMny, st.phiVny, st.phiVnx})
        if (!(v > 0.0) || !std::isfinite(v)) return FailGusset(res, L"A design strength is not positive.");

    // Each force row; the row with the largest ratio governs.
    double worst = -1.0;
    for (int i = 0; i < in.arForce.GetSize(); ++i) {
        const ZEMSTL_FORCE& f = in.arForce[i];
        const bool tension = f.dFz > 0.0;
        const double phiPn = tension ? st.phiPnT : st.phiPnC;
        // no axial force: no axial demand, whatever Pc (NaN without K)
        const double axialRatio = f.dFz == 0.0 ? 0.0 : std::fabs(f.dFz) / phiPn;
        const double rx = std::fabs(f.dMx) / st.phiMnx;
        const double ry = std::fabs(f.dMy) / st.phiMny;
        const double sy = std::fabs(f.dVy) / st.phiVny;
        const double sx = std::fabs(f.dVx) / st.phiVnx;
        int eq = 0;
        const double inter = aisc::InteractionH1(axialRatio, rx, ry, &eq);
        const double rowWorst = std::max({inter, sy, sx});  // the row's verdict (GetGoverningRatio)
        if (rowWorst <= worst) continue;
        worst = rowWorst;
        res->nGoverning = i;
        ax.dPu = f.dFz;
        ax.bTension = tension;
        ax.dPhiPn = phiPn;
        ax.dRatio = axialRatio;
        mx.dMu = std::fabs(f.dMx);
        mx.dAxisRatio = rx;
        my.dMu = std::fabs(f.dMy);
        my.dAxisRatio = ry;
        mx.dRatio = my.dRatio = rx + ry;
        res->dPrPc = axialRatio;
        res->dInteraction = inter;
        res->nInteractionEq = eq;
        vy.dVu = std::fabs(f.dVy);
        vy.dRatio = sy;
        vx.dVu = std::fabs(f.dVx);
        vx.dRatio = sx;
        res->dShear7[0] = sy;
        res->dShear7[1] = sx;
        res->dShear7[2] = st.phiVny;
        res->dShear7[3] = st.phiVnx;
        res->dShear7[5] = std::max(sy, sx);
        res->bShearOk = res->dShear7[5] <= 1.0;
    }

    res->bCompleted = true;
    res->bMemberBuckling = buckling;
    res->strNote = buckling ? L""
                            : L"All member lengths are zero: flexural buckling (E3), torsional buckling (E4) and "
                              L"lateral-torsional buckling (F2.2) are not checked.";
    return true;
}
