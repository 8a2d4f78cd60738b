#pragma once
// EN 1993-1-1:2005 member check of steel beams and columns of every section
// family (I, H, channel, T, angle, double angle, double channel, box, tube,
// solid circle): the design code 0x08800000 + annex (steel, beam or column).
//
// Section axes as in codes/eu/en1993_plates.h; in the result names y is the
// strong (horizontal) axis and z the weak (vertical) one, as in EN 1993:
// Force1D My bends about the horizontal axis and compresses the fibres at +y
// when positive, Mz bends about the vertical axis, Fx is tension positive,
// Fz is the shear along the vertical axis (parallel to the web) and Fy the
// one along the horizontal axis.
#include "codes/eu/en1993_member.h"
#include "codes/eu/en1993_member_buckling.h"
#include "codes/eu/en1993_plates.h"
#include "codes/eu/en1993_section_interaction.h"
#include "codes/eu/en1993_section_resistance.h"
#include "core/national_annex_factory.h"
#include "core/zem_code.h"
#include "def/kinds_member.h"
#include "def/result_items.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zem_eu {

// Result items of the member check; each holds {ratio, resistance}.
namespace stl_item {
constexpr zem::item::enZemResultItem INTERACTION = static_cast<zem::item::enZemResultItem>(0x020B0040);  // {ratio, 1}
constexpr zem::item::enZemResultItem MEMBER_INTERACTION = static_cast<zem::item::enZemResultItem>(0x020C0040);  // {ratio, (6.61), (6.62)}
constexpr zem::item::enZemResultItem AXIAL = static_cast<zem::item::enZemResultItem>(0x03072040);
constexpr zem::item::enZemResultItem AXIAL_C = static_cast<zem::item::enZemResultItem>(0x03072041);
constexpr zem::item::enZemResultItem BEND_Y = static_cast<zem::item::enZemResultItem>(0x04053040);
constexpr zem::item::enZemResultItem BEND_Y_C = static_cast<zem::item::enZemResultItem>(0x04053041);
constexpr zem::item::enZemResultItem LTB = static_cast<zem::item::enZemResultItem>(0x05053040);
constexpr zem::item::enZemResultItem LTB_C = static_cast<zem::item::enZemResultItem>(0x05053041);
constexpr zem::item::enZemResultItem BEND_Z = static_cast<zem::item::enZemResultItem>(0x04063040);
constexpr zem::item::enZemResultItem BEND_Z_C = static_cast<zem::item::enZemResultItem>(0x04063041);
constexpr zem::item::enZemResultItem SHEAR_Y = static_cast<zem::item::enZemResultItem>(0x06052040);
constexpr zem::item::enZemResultItem SHEAR_Y_C = static_cast<zem::item::enZemResultItem>(0x06052041);
constexpr zem::item::enZemResultItem SHEAR_Z = static_cast<zem::item::enZemResultItem>(0x06062040);
constexpr zem::item::enZemResultItem SHEAR_Z_C = static_cast<zem::item::enZemResultItem>(0x06062041);
constexpr zem::item::enZemResultItem TORSION = static_cast<zem::item::enZemResultItem>(0x1E073040);
constexpr zem::item::enZemResultItem TORSION_C = static_cast<zem::item::enZemResultItem>(0x1E073041);
}  // namespace stl_item

// Everything one EN 1993-1-1 member check needs. Axes: y strong
// (horizontal), z weak; N tension positive; My about the horizontal axis.
struct CStlMemberInputEN1993 {
    const zem::lib::IAlignedShape* pShape = nullptr;  // plates, fabrication and root radius
    zem::def::CSectionProperty prop;                   // gross properties (fillets included where the shape has them)
    double dFy = 0.0, dE = 210000.0, dG = 0.0;         // G 0: E / (2 (1 + 0.3)), 3.2.6(1)
    bool bS460 = false;                                // Table 6.2 columns of S460
    double dGammaM0 = 1.0, dGammaM1 = 1.0, dEta = 1.2, dLambdaLT0 = 0.4, dBetaLT = 0.75;
    double dNEd = 0.0, dMyEd = 0.0, dMzEd = 0.0, dVyEd = 0.0, dVzEd = 0.0, dTEd = 0.0;
    double dLcrY = 0.0, dLcrZ = 0.0;  // flexural buckling lengths (0: no buckling)
    double dLt = -1.0;                // torsional buckling length (negative: dLcrZ)
    double dLb = 0.0;                 // length between lateral restraints of the compression flange
    double dC1 = 1.0, dC2 = 0.0, dZg = 0.0;  // Mcr: moment factor, load height above the shear centre and its C2
    // dC1 (with dC2, dZg) is the caller's, the factors of a diagram it knows
    // (the EC3 report's c1, the composite beam's construction stage). false:
    // the design code's, from its member forces; where no linear diagram is
    // given, M_cr takes the row of Tables F.1.1 and F.1.2 giving the lowest
    // M_cr with a transverse load where the input does not place it: on the
    // flange face farther from the shear centre, destabilising (z_g > 0).
    bool bFactorsGiven = false;
    // Mcr about z (a section whose major axis is z), read as about y: C1 of
    // the Mz diagrams, a transverse load's C2 and height across z (the
    // caller's with bFactorsGiven), the psi range of linear Mz diagrams
    double dC1z = 1.0, dC2z = 0.0, dZgz = 0.0;
    bool bPsiKnownZ = false;
    double dPsiMinZ = 1.0, dPsiMaxZ = 1.0;
    double dKc = 1.0;                 // Table 6.6 kc (1: f = 1, no modification of chi_LT)
    bool bPsiKnown = false;           // every My diagram linear, end-moment ratios from dPsiMin to dPsiMax (C3 of Table F.1.1)
    double dPsiMin = 1.0, dPsiMax = 1.0;
    double dCmy = 1.0, dCmz = 1.0, dCmLT = 1.0;  // Annex B Table B.3
};

struct CStlMemberCheckEN1993 {
    bool bValid = false;
    std::string strWhy;  // why not valid
    enStlFamily family = enStlFamily::Other;
    zem::lib::enFabrication fab = zem::lib::FAB_WELDED;
    int nClass = 1;
    // the class under compression alone and the area it gives (A, or A_eff
    // of class 4): N_c,Rd (6.2.4), N_b,Rd (6.3.1.1(3)) and N_Rk of 6.3.3
    // (Table 6.7) resist N alone and read these, whatever the moments
    int nClassN = 1;
    double dAN = 0;
    // Table 5.2 under the design forces: the flange outstands (widest c/t)
    // and the internal parts (webs), each with its class
    int nFlangeClass = 1, nWebClass = 1;
    double dFlangeCt = 0, dWebCt = 0, dWebAlpha = 1, dWebPsi = 1;
    bool bFlangeCompressed = false, bWebCompressed = false;
    double dRootRadius = 0, dCf = 0, dCw = 0;  // root radius, Table 5.2 widths c of flange outstand and web
    double dFy = 0, dE = 0, dG = 0, dEps = 1, dGammaM0 = 1, dGammaM1 = 1, dEta = 1.2;
    double dNEd = 0, dMyEd = 0, dMzEd = 0, dVyEd = 0, dVzEd = 0, dTEd = 0;
    double dA = 0, dAeff = 0, dWy = 0, dWz = 0, dIy = 0, dIz = 0, dIt = 0, dIw = 0;
    double dWely = 0, dWelz = 0, dWply = 0, dWplz = 0;
    // EN 1993-1-5 4.3 effective section (class 4): uniform compression and bending alone
    // (dWeffy, dWeffz: of the side M_Ed compresses, W_eff,min with no
    // moment; aWeffy, aWeffz: of the side at +z or +y [0] and of the other
    // [1], of which (6.44) reads the one M_Ed + N_Ed e_N compresses;
    // dWeffyN, dWeffzN: of the side M_Ed and Delta M both compress, W_eff,min
    // where they compress different sides or neither acts, read by (6.61)
    // and (6.62))
    double dWeffy = 0, dWeffz = 0, dWeffyN = 0, dWeffzN = 0, deNy = 0, deNz = 0, dRhoFlange = 1, dRhoWeb = 1;
    double aWeffy[2] = {0, 0}, aWeffz[2] = {0, 0};
    // resistances
    double dNplRd = 0, dNcRd = 0, dMcyRd = 0, dMczRd = 0;
    double dAvy = 0, dAvz = 0, dVplyRd = 0, dVplzRd = 0, dVyRd = 0, dVzRd = 0;
    bool bShearBucklingY = false, bShearBucklingZ = false;
    // 6.2.7(9): under a torque V_pl,y,Rd and V_pl,z,Rd above are V_pl,T,Rd;
    // bShearNotChecked: no rule covers this section under a torque, its
    // shear items (and 6.2.9 where a shear acts) give no ratio
    bool bShearNotChecked = false;
    double dLambdaW = 0, dChiW = 1, dVbwRd = 0;  // EN 1993-1-5 5.2 of the webs (shear along z)
    // 6.2.8, 6.2.10(3): rho of (6.29) and the axial and moment resistances
    // left by the shears ((1 - rho) fy over each shear's own area)
    double dRhoVy = 0, dRhoVz = 0, dNVRd = 0, dMyVRd = 0, dMzVRd = 0;
    // principal axes: I_yz of the gross section, the major and minor second
    // moments I_u, I_v and the angle of u from y (radians, towards z).
    // bInclinedAxes: u and v are turned from y and z (a single angle); the
    // buckling rows Y and Z below then hold u and v, and a moment off the
    // major axis u leaves lateral-torsional buckling and the member
    // interaction unchecked
    double dIyz = 0, dIu = 0, dIv = 0, dThetaU = 0;
    bool bInclinedAxes = false;
    // flexural buckling
    enBucklingCurve curveY = enBucklingCurve::a, curveZ = enBucklingCurve::b;
    double dLcrY = 0, dLcrZ = 0, dLt = 0, dNcrY = 0, dNcrZ = 0, dLambdaY = 0, dLambdaZ = 0, dChiY = 1, dChiZ = 1;
    double dNcrT = 0, dNcrTF = 0, dLambdaT = 0, dChiT = 1;  // 6.3.1.4, open sections
    // 6.3.1.2(4): every buckling mode has lambda <= 0.2 or NEd/Ncr <= 0.04, so
    // the buckling check may be left out and the cross-section check governs;
    // chi and Nb,Rd are those of (6.47)-(6.49) all the same
    bool bBucklingExempt = false;
    double dNbRd = 0;
    // 6.4.4: two angles or channels back to back, not known to be connected
    // (bBuiltUpApart): dNbRd twice one component's, dNbRdIntegral that of the
    // pair as one member (not used)
    bool bBuiltUpApart = false;
    double dNbRdIntegral = 0;
    // 6.3.3(1): the section is symmetric about both its axes
    bool bDoublySymmetric = true;
    // LTB
    enLTBMethod ltbMethod = enLTBMethod::General6322;
    enBucklingCurve curveLT = enBucklingCurve::d;
    double dZj = 0, dC3 = 0;  // monosymmetry of Mcr (F.1.2) and its factor
    double dC2 = 0, dZg = 0;  // the transverse load's factor and height above the shear centre M_cr took
    double dLb = 0, dC1 = 1, dMcr = 0, dLambdaLT = 0, dLambdaLT0 = 0.2, dChiLT = 1, dF = 1, dChiLTmod = 1, dMbRd = 0;
    // bLTBApplies: susceptible (6.3.2.1(2)) with an unrestrained length, so
    // chi_LT and Mb,Rd are those of (6.54)-(6.58); bLTBExempt: besides, by
    // 6.3.2.2(4) (lambda_LT <= lambda_LT,0 or MEd/Mcr <= lambda_LT,0^2) the
    // LTB check may be left out and the bending check governs
    bool bLTBApplies = false, bLTBExempt = false;
    // dMLTEd: the moment the LTB check takes (|M_y,Ed|; of an angle the
    // moment about its major axis u) and dMcLTRd the cross-section's bending
    // resistance about the same axis
    double dMLTEd = 0, dMcLTRd = 0;
    // A section whose major axis is z (I_z > I_y) under M_z with an
    // unrestrained length: lateral-torsional buckling about z as well
    // (bLTBAboutZ), M_cr on I_y, its z_j, lambda_LT, chi_LT (dChiLTz, 1
    // where there is none; (6.61) and (6.62) read it on the M_z term) and
    // M_b,Rd, with the C1, C2 and load height across z M_cr took; the LTB
    // item gives the larger ratio of the two axes
    bool bLTBAboutZ = false, bLTBzExempt = false;
    double dMLTzEd = 0, dMcLTzRd = 0, dMcrZ = 0, dZjZ = 0, dLambdaLTz = 0, dChiLTz = 1, dMbzRd = 0;
    double dC1Z = 0, dC2Z = 0, dZgZ = 0;
    // Checks no clause covers at these forces (lateral-torsional buckling of
    // an angle under a moment off its major principal axis, the member
    // interaction of a section whose principal axes are inclined, under a
    // moment): their items give no ratio and strNotChecked says why
    bool bLTBNotChecked = false, bMemberNotChecked = false;
    std::string strNotChecked;
    // The design code's input gives no unbraced length of a mode (the
    // member's length does not stand in): without L_cr,y or L_cr,z
    // (bBucklingNotChecked) flexural buckling under compression, without L_b
    // of a section susceptible to lateral-torsional buckling
    // (bLTBLengthNotGiven) LTB, without either the member interaction give
    // no ratio, and strNotChecked says which length is missing
    bool bBucklingNotChecked = false, bLTBLengthNotGiven = false;
    // The input gives no effective-length factor about an axis of a member
    // that may sway (EffectiveLengthFactorEN1993): the axial item under no
    // tension (N_b,Rd not known) and, under compression, the member
    // interaction give no ratio, and strNotChecked says which axis. Without
    // compression (6.61), (6.62) do not read the buckling lengths (Annex B:
    // n_y = n_z = 0).
    bool bFactorNotGiven = false;
    // cross-section interaction (6.2.9)
    enInteractionRule interaction = enInteractionRule::Linear62;
    // dCriterion: the left side of the rule's criterion at the design forces
    // ((6.41), (6.2), (6.42) or (6.44)); dInteraction: the utilisation, the
    // load factor form r: the criterion reaches 1 when every design force
    // (N, My, Mz and the shears of 6.2.8) is divided by r, or sooner a shear
    // its V_Rd (6.2.6(1))
    double dN = 0, dAw = 0, dMNyRd = 0, dMNzRd = 0, dAlpha = 1, dBeta = 1, dCriterion = 0, dInteraction = 0;
    // member interaction (6.3.3, Annex B method 2)
    bool bTorsionalDeformation = false;  // Table B.2 (true) or B.1
    double dCmy = 1, dCmz = 1, dCmLT = 1;
    double dKyy = 0, dKyz = 0, dKzy = 0, dKzz = 0;
    // dEq661, dEq662: the criteria at the design forces; dMember: their
    // utilisation in load factor form, (6.61) and (6.62) reaching 1 when every
    // design force is divided by it (the factors of Tables B.1 and B.2 follow
    // N_Ed, so max(dEq661, dEq662) is not the utilisation)
    double dMember = 0, dEq661 = 0, dEq662 = 0;
};

// The member check of `in` (one engine for the design code and the report).
CStlMemberCheckEN1993 CheckStlMemberEN1993(const CStlMemberInputEN1993& in);

// The check of the member `input` describes, factors of `pAnnex` (null:
// recommended values). C1, Cm and kc come from the load cases of the
// input's member forces (CForce1DMember, five stations each) through
// MomentFactorC1, the safe side over the cases (least C1, largest kc and
// Cm); 1.0 without them.
CStlMemberCheckEN1993 CheckStlMemberEN1993(const zem::def::CZemInput& input,
                                           const zem::core::INationalPluginStl* pAnnex);

// The ratios of the two checks a clause lets be left out, as the design
// code's items and the EC3 report's rows give them (one pair on both roads):
// under compression N_Ed/N_b,Rd of (6.47), or N_Ed/N_c,Rd where 6.3.1.2(4)
// lets the buckling check be left out (the cross-section check governs);
// M_Ed/M_b,Rd of (6.55), or M_Ed/M_c,y,Rd where 6.3.2.2(4) lets the LTB
// check be left out (the bending check governs).
double BucklingCheckRatio(const CStlMemberCheckEN1993& check);
double LTBCheckRatio(const CStlMemberCheckEN1993& check);

// Writes {ratio, resistance} of `item` (a stl_item) from `check`; false for
// an item the check does not give.
bool WriteStlMemberItem(const CStlMemberCheckEN1993& check, zem::item::enZemResultItem item,
                        zem::def::CZemResult& result);

// Registers the member check for the recommended values and every annex.
void RegisterEN1993MemberCheck();

}  // namespace zem_eu
