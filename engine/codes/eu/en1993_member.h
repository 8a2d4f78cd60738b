#pragma once
// EN 1993-1-1:2005 member check of doubly symmetric I and H sections.
//
// Units: N, mm, MPa. Axes: y-y is the strong axis (bending in the plane of
// the web), z-z the weak axis. Axial force: tension positive, compression
// negative. A rolled section is two flanges, the web and four root fillets
// of radius r (EN 10365); with r = 0 it is three plates (H, B, TF, TW),
// which underestimates area and stiffness slightly and is on the safe side
// for resistance.
#include "codes/eu/en1993_annex.h"

#include "lib/member_bounds.h"

#include <array>
#include <string>

namespace zem_eu {

struct CISection {
    double dH = 0.0;   // overall depth
    double dB = 0.0;   // flange width
    double dTf = 0.0;  // flange thickness
    double dTw = 0.0;  // web thickness
    double dR = 0.0;   // root radius of the web-to-flange fillets (0: none)
};

// Throws std::invalid_argument unless the dimensions lie within the bounds
// of zem::lib::ValidateISectionDims (finite, of physical size, 2·tf < h,
// tw < b, flat web and flange outstands left by the root radius).
void ValidateISection(const CISection& sect, const char* szWhat = "section");

struct CISectionProps {
    double dA = 0, dIy = 0, dIz = 0, dWely = 0, dWelz = 0, dWply = 0, dWplz = 0;
    double dIt = 0, dIw = 0, diy = 0, diz = 0;
    double dHw = 0;        // web depth between flanges
    double dAvz = 0;       // 6.2.6(3) shear area, load parallel to the web
    double dAvy = 0;       // 6.2.6(3) shear area, load parallel to the flanges
    double dCf = 0;        // Table 5.2 flange outstand width c, (b - tw - 2 r) / 2
    double dCw = 0;        // Table 5.2 web width c, h - 2 tf - 2 r
};

// Gross properties of the rolled I section with its root fillets (three
// plates when r = 0). `dEta` enters Av,z (6.2.6(3)).
CISectionProps CalcISectionProps(const CISection& sect, double dEta);

// Table 5.2: epsilon = sqrt(235 / fy).
double Epsilon(double dFy);

// Table 5.2 (sheet 1): class of an internal compression part with width to
// thickness `dCt`, plastic compression ratio `dAlpha` and elastic stress ratio `dPsi`.
int ClassOfInternalPart(double dCt, double dEps, double dAlpha, double dPsi);

// The report's view of the classification of the member engine.
struct CClassification {
    int nFlange = 1, nWeb = 1, nSection = 1;
    int nSectionN = 1;             // under compression alone (N_c,Rd, N_b,Rd, N_Rk)
    double dFlangeCt = 0, dWebCt = 0;
    double dAlpha = 1, dPsi = 1;   // of the web under the actual N and My
    bool bFlangeCompressed = false, bWebCompressed = false;
};

// EN 1993-1-5 Table 4.1 and 4.2: buckling factors k_sigma.
double BucklingFactorInternal(double dPsi);
double BucklingFactorOutstand(double dPsi);
// EN 1993-1-5 4.4(2): reduction factor rho of an internal part (4.2) and of an outstand (4.3).
double ReductionInternal(double dLambdaP, double dPsi);
double ReductionOutstand(double dLambdaP);
// EN 1993-1-5 4.4(2): plate slenderness for width `dB`, thickness `dT`.
double PlateSlenderness(double dB, double dT, double dEps, double dKsigma);

// The report's view of the member engine's EN 1993-1-5 effective section.
struct CEffectiveSection {
    double dAeff = 0, dWeffy = 0, dWeffz = 0;
    double deNy = 0, deNz = 0;     // shift of the centroid under pure compression
    double dRhoFlange = 1, dRhoWeb = 1;
};

// 6.3.1.2 Table 6.1: imperfection factor of buckling curve a0, a, b, c, d.
enum class enBucklingCurve { a0, a, b, c, d };
double ImperfectionFactor(enBucklingCurve curve);
const wchar_t* BucklingCurveName(enBucklingCurve curve);
// Table 6.2: curves of rolled I sections about y-y (first) and z-z (second).
std::array<enBucklingCurve, 2> BucklingCurvesRolledI(const CISection& sect, bool bS460);
// 6.3.1.2(1) (6.49): reduction factor chi for relative slenderness `dLambda`.
double ReductionFactorFlexural(double dLambda, double dAlpha);
// 6.3.1.2 (6.50)(6.51): relative slenderness sqrt(A fy / Ncr).
double RelativeSlenderness(double dAfy, double dNcr);
// Euler load pi^2 E I / L^2 (0 length: no buckling, returns +inf).
double EulerLoad(double dE, double dI, double dL);
// The effective-length factor K of flexural buckling about one axis (L_cr =
// K L), as every EN 1993-1-1 reader takes it (the design code's member check
// and the EC3 report). A K given (positive, finite) is the caller's. Not
// given (0, or no record): a member braced against sway in the plane of that
// buckling (its record says so) buckles between its ends, K of 0.5 to 1.0:
// 1.0, the top of that range. A member that may sway (no bracing record, or
// one that says it sways) has no K to take: the equivalent-member method
// takes the buckling length of the global sway mode (5.2.2(3)(c), (8)), K
// above 1 with no upper end the input gives, and L_cr = L holds only for the
// forces of a second-order analysis with imperfections (5.2.2(7)(a)), which
// the input does not state. NaN there, the buckling checks about that axis
// under compression giving no verdict; `why` (where given) says
// kEffectiveLengthNotGiven.
double EffectiveLengthFactorEN1993(double dK, bool bBraced, std::string* why = nullptr);
using zem::lib::kEffectiveLengthNotGiven;
// Elastic critical moment of LTB for a section symmetric about its minor
// (vertical) axis, k = kw = 1, ENV 1993-1-1:1992 Annex F (F.2):
//   Mcr = C1 pi^2 E Iz / L^2 [sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz) + (C2 zg - C3 zj)^2) - (C2 zg - C3 zj)].
// dZg: transverse load above the shear centre (0: at it; positive: above it,
// destabilising under gravity). dZj: the monosymmetry parameter of F.1.2
// (MonosymmetryZj), positive when the flange of the larger Iz is the
// compressed one; C3 its factor (MomentFactorC3). A doubly symmetric
// section has zj = 0.
// 0 length: no lateral-torsional buckling, +inf.
double CriticalMomentLTB(double dE, double dG, double dIz, double dIt, double dIw, double dL, double dC1,
                         double dC2 = 0.0, double dZg = 0.0, double dC3 = 0.0, double dZj = 0.0);
// 6.3.2.3(1) (6.57): chi_LT of rolled sections.
double ReductionFactorLTB(double dLambdaLT, double dAlphaLT, double dLambdaLT0, double dBeta);
// 6.3.2.3(2) (6.58): modification factor f with kc of Table 6.6 (1: f = 1).
double ModificationFactorLTB(double dLambdaLT, double dKc);

// EN 1993-1-5 5.3(3) (5.5): slenderness of a web in shear, transverse
// stiffeners at the supports only (chi_w: ShearBucklingFactorEN1993_1_5).
double ShearBucklingSlenderness(double dHw, double dTw, double dEps);

struct CEC3MemberInput {
    CISection sect;
    double dFy = 0.0, dFu = 0.0;
    double dFyNominal = 0.0;            // the grade's nominal f_y (EN 1993-1-5 5.1(2) eta); 0: dFy
    bool bS460 = false;                 // steel grade S460 (Table 6.2 columns)
    double dE = 210000.0, dG = 210000.0 / 2.6; // 3.2.6(1): G = E/(2(1 + nu)), nu = 0.3
    double dNEd = 0.0;                  // tension positive
    double dMyEd = 0.0, dMzEd = 0.0;    // strong and weak axis moments
    double dVzEd = 0.0, dVyEd = 0.0;    // shear along the web and along the flanges
    double dLcrY = 0.0, dLcrZ = 0.0;    // buckling lengths (effective-length factor applied)
    double dLt = 0.0;                   // torsional buckling length
    double dLb = 0.0;                   // length between lateral restraints of the compression flange
    // What a length of 0 says. false: the member is held along it (no
    // buckling in that mode: a construction stage without axial force, a
    // flange restrained throughout). true: the caller did not give it (a
    // host's text), so the buckling check it governs gets no verdict where
    // its force is present (CEC3MemberResult::aNotChecked).
    bool bZeroLengthNotGiven = false;
    // The caller gave no effective-length factor about y (z) of a member
    // that may sway (EffectiveLengthFactorEN1993): dLcrY (dLcrZ) is 0 and
    // the buckling checks under compression get no verdict, saying so.
    bool bFactorNotGivenY = false, bFactorNotGivenZ = false;
    double dC1 = 1.0, dCmy = 1.0, dCmz = 1.0, dCmLT = 1.0;
    double dC2 = 0.0, dZg = 0.0;        // M_cr: load height above the shear centre and its factor C2
    double dKc = 1.0;                   // 6.3.2.3(2) Table 6.6 kc of the moment diagram (1: f = 1)
    std::array<double, 9> aLimit{{1, 1, 1, 1, 1, 1, 1, 1, 1}};  // allowed utilisation of each check
    const CEN1993AnnexParams* pAnnex = nullptr;  // null: recommended values
};

// The nine checks, in the order of CEC3MemberResult::aRatio.
enum enEC3Check {
    EC3_AXIAL = 0,        // 6.2.3 / 6.2.4
    EC3_BENDING_Y,        // 6.2.5
    EC3_BENDING_Z,        // 6.2.5
    EC3_SHEAR_Z,          // 6.2.6 (+ EN 1993-1-5 5.2)
    EC3_SHEAR_Y,          // 6.2.6
    EC3_COMBINED,         // 6.2.9 (+ 6.2.8)
    EC3_FLEX_BUCKLING,    // 6.3.1
    EC3_LTB,              // 6.3.2
    EC3_INTERACTION,      // 6.3.3
    EC3_CHECK_COUNT
};
const wchar_t* EC3CheckName(int nCheck);
const wchar_t* EC3CheckClause(int nCheck);
// Why a check may be left out at these forces (empty: it may not).
const wchar_t* EC3ExemptionText(int nCheck);

struct CEC3MemberResult {
    CISectionProps props;
    CClassification cls;
    CEffectiveSection eff;
    double dEps = 1.0;
    // cross-section resistances
    double dNplRd = 0, dNcRd = 0, dNtRd = 0;
    double dMcyRd = 0, dMczRd = 0;      // by class
    double dVplzRd = 0, dVplyRd = 0;
    bool bShearBuckling = false;        // hw/tw > 72 eps / eta
    double dLambdaW = 0, dChiW = 1, dVbwRd = 0;
    double dVzRd = 0, dVyRd = 0;        // governing shear resistances
    double dRhoVz = 0, dRhoVy = 0;      // 6.2.8 reductions
    double dMyVRd = 0, dMzVRd = 0;      // moment resistances reduced for shear
    double dN = 0, dA = 0;              // 6.2.9.1 n and a
    double dMNyRd = 0, dMNzRd = 0;      // 6.2.9.1 reduced for axial force (class 1, 2)
    double dAlphaBi = 2, dBetaBi = 1;   // (6.41) exponents
    bool bBiaxial641 = false;           // 6.2.9 by (6.41) (else the linear (6.2), (6.42) or (6.44))
    double dCriterion = 0;              // the criterion's left side at the design forces; aRatio holds its utilisation
    // flexural and torsional buckling
    enBucklingCurve curveY = enBucklingCurve::a, curveZ = enBucklingCurve::b;
    double dNcrY = 0, dNcrZ = 0, dNcrT = 0;
    double dLambdaY = 0, dLambdaZ = 0, dLambdaT = 0;
    double dChiY = 1, dChiZ = 1, dChiT = 1;
    double dNbRd = 0;                   // (6.47) whatever the force
    // lateral-torsional buckling; dMbRd of (6.55) whatever the moment
    enBucklingCurve curveLT = enBucklingCurve::b;
    double dMcr = 0, dLambdaLT = 0, dChiLT = 1, dF = 1, dChiLTmod = 1, dMbRd = 0, dKc = 1;
    double dC2 = 0, dZg = 0;  // M_cr's transverse load: its factor and height above the shear centre
    // 6.3.3 Annex B
    bool bTorsionalDeformation = false; // Table B.2 (true) or B.1
    double dNRk = 0, dMyRk = 0, dMzRk = 0;
    double dKyy = 0, dKyz = 0, dKzy = 0, dKzz = 0;
    double dEq661 = 0, dEq662 = 0;
    // summary. aExempt: a check its clause lets be left out at these forces
    // (6.3.1.2(4), 6.3.2.2(4)): its ratio is shown, the cross-section check
    // governs, and it neither fails the member nor governs
    std::array<double, EC3_CHECK_COUNT> aRatio{};
    std::array<double, EC3_CHECK_COUNT> aLimit{};
    std::array<bool, EC3_CHECK_COUNT> aExempt{};
    // aNotChecked: a buckling check whose length was left at 0 (not given)
    // while its force is present gets no verdict; aNotCheckedWhy says which
    // length is missing. It neither fails the member nor governs it.
    std::array<bool, EC3_CHECK_COUNT> aNotChecked{};
    std::array<std::wstring, EC3_CHECK_COUNT> aNotCheckedWhy{};
    int nGoverning = 0;
    double dMaxRatio = 0;
    bool bPass = false;
};

// Runs the whole member check. Throws std::invalid_argument for an invalid
// section, a non-positive fy or E, or negative lengths. A length of 0 is
// read as bZeroLengthNotGiven says.
CEC3MemberResult CheckMemberEN1993(const CEC3MemberInput& in);

}  // namespace zem_eu
