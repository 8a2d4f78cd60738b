#pragma once
// Input and result records of the US steel member check (AISC 360-16 LRFD,
// calculator id 36). Engine units: N, mm, MPa, N·mm.
#include "def/steel_records.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Resistance-factor row: each of the five pairs is {factor, use the code's
// value}. With the flag true the clause's own factor applies; with it false
// the given factor replaces it. Pairs: 0 tensile yielding (D2a), 1 tensile
// rupture (D2b), 2 compression (E1), 3 flexure (F1), 4 shear (G1).
struct ZEMUS_USSG_FACTOR {
    enum { PHI_TENSION_YIELD = 0, PHI_TENSION_RUPTURE, PHI_COMPRESSION, PHI_FLEXURE, PHI_SHEAR };
    double dValue[3] = {0, 0, 0};
    bool bFlag[2] = {false, false};
    struct { double dFactor = 0.0; bool bCodeValue = false; } arPhi[5];
    double dValueEnd = 0.0;
};

// US steel member input record.
struct ZEMUS_USSG {
    CString strText;
    bool bFlag;
    ZEMGEN_MEMBER_HEADER header;      // code id in pair CODE_PAIR_STEEL, material standard
    bool bFlagB[2];
    ZEMGEN_PREF_DESIGN_SECTION pref;
    CString strMatl;                  // steel grade, e.g. "A992"
    // Member lengths (mm). All zero: no member buckling is checked; a length
    // of 0 beside others given is not given, and the check stops naming it.
    bool bLength;
    double dLx;   // unbraced length for buckling about x (major axis)
    double dLy;   // unbraced length for buckling about y (minor axis)
    double dLb;   // laterally unbraced length of the compression flange
    double dKx;   // effective-length factors (0: not given, a member that may sway: no buckling verdict under compression)
    double dKy;
    double dCb;   // lateral-torsional buckling modification factor (0 reads as 1.0)
    // Effective length for torsional buckling, Lcz = Kz·Lz between points
    // braced against twist (E4); a compressed member with lengths needs it.
    double dLcz;
    ZEMSTL_SECTION section;
    CArray<ZEMSTL_FORCE, ZEMSTL_FORCE&> arForce;
    double dValue5[5];
    CArray<ZEMUS_USSG_FACTOR, ZEMUS_USSG_FACTOR&> arFactor;
    int nValueA;
    bool bFlagC[3];
    int nValueB;
    bool bFlagD;
    int nValueC;
    double dValue35[35];
    int nValueD;
    CString strTextB;
    double dValue9A[9];
    int nValue3[3];
    bool bFlagE;
    double dValue9B[9];
    int nValueE;
    CString strText4[4];
    CArray<double, double> arValue;

    // The header, preference and section records start at their defaults.
    ZEMUS_USSG() { InitOwnFields(); }
    ZEMUS_USSG(const ZEMUS_USSG& other) { InitOwnFields(); *this = other; }
    ZEMUS_USSG& operator=(const ZEMUS_USSG& other);
    void Init();

private:
    void InitOwnFields();
};

// Section properties of the checked section (no fillets), mm based.
struct ZEMUS_USSG_RES_SECT {
    double dD, dBf, dTf, dTw, dH, dHo;                 // dimensions; h = d - 2 tf, ho = d - tf
    double dA, dIx, dIy, dSx, dSy, dZx, dZy, dRx, dRy; // area, inertia, moduli, radii of gyration
    double dJ, dCw, dRts;                              // torsion and warping constants
    double dE, dG, dFy, dFu;                           // material (MPa)
    double dLambdaF, dLambdaW;                         // flange b/t (b = bf/2) and web h/tw
    double dLambdaRfComp, dLambdaRwComp;               // B4.1a limits, compression
    double dLambdaPfFlex, dLambdaRfFlex;               // B4.1b limits, flange in flexure
    double dLambdaPwFlex, dLambdaRwFlex;               // B4.1b limits, web in flexure
    double dAw, dAwMinor;                              // shear areas d·tw and 2·bf·tf
    double dSpare[4];
    int nFlangeClassComp, nWebClassComp;               // 0 nonslender, 2 slender
    int nFlangeClassFlex, nWebClassFlex;               // 0 compact, 1 noncompact, 2 slender
    double dValue5[5];
    // How the section was read: rolled (a catalogue section) or built-up
    // (made otherwise, or not said: the safe side), the limits that follow.
    bool bRolled;
    double dKc;                                        // Table B4.1 note [a], built-up flanges
    double dLambdaPfFlexMinor, dLambdaRfFlexMinor;     // B4.1b case 13, flange in minor-axis flexure
    int nFlangeClassFlexMinor;                         // 0 compact, 1 noncompact, 2 slender
    bool bWebShearG2_1a;                               // G2.1(a): rolled web with h/tw ≤ 2.24√(E/Fy)
};

struct ZEMUS_USSG_RES_AXIAL {
    double dPu;           // required axial strength (N), positive = tension
    bool bTension;
    bool bBuckling;       // member buckling checked (a length was given)
    double dLcx, dLcy;    // effective lengths (mm)
    double dSlenderness;  // governing Lc/r
    double dFe;           // elastic buckling stress (E3-4), infinite without length
    double dLcz;          // effective length for torsional buckling (mm), 0 without lengths
    double dFeTorsion;    // torsional buckling stress (E4-2), infinite without lengths
    double dFcr;          // critical stress (E3-2/E3-3) of the lesser of dFe and dFeTorsion
    double dAe;           // effective area (E7), Ag when no element is slender
    double dPnYield;      // D2-1 Fy·Ag
    double dPnRupture;    // D2-2 Fu·Ae
    double dPnComp;       // E7-1 Fcr·Ae
    double dPhiTy, dPhiTr, dPhiC;
    double dPhiPn;        // design strength in the direction of Pu
    double dRatio;        // |Pu| / φPn
};

struct ZEMUS_USSG_RES_MOMENT {
    double dMu;           // required moment (N·mm), absolute
    double dLb, dLp, dLr, dCb;
    double dMp;           // plastic moment (limited to 1.6 Fy S about the minor axis)
    double dMnYield, dMnLtb, dMnFlb;
    double dMn, dPhi, dPhiMn;
    double dAxisRatio;    // Mu / φMn about this axis
    double dRatio;        // moment ratio of the member: Mux/φMnx + Muy/φMny
};

struct ZEMUS_USSG_RES_SHEAR_AXIS {
    double dVu, dAw, dKv, dCv, dVn, dPhi, dPhiVn, dRatio;
};

struct ZEMUS_USSG_RES_DESIGN {
    ZEMSTL_SECTION section;
    double dValue[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct ZEMUS_USSG_RES_OPENTOR1 {
    double dValue[4] = {0, 0, 0, 0};
    CArray<double, double> arValue[4];
};

// Result record of the check; every field is zero, false or empty when made.
// A check that cannot complete leaves the three ratios NaN (bCompleted false,
// strNote says why); GetAxialRatio/GetMomentRatio/GetShearRatio and
// GetInteractionRatio read them.
struct ZEMUS_USSG_RES {
    double dValue;
    ZEMUS_USSG_RES_SECT sect;
    ZEMUS_USSG_RES_AXIAL axial;
    double dMomentHead[5];
    ZEMUS_USSG_RES_MOMENT momentX;   // major axis (F2/F3)
    double dMomentTail[8];           // unused
    ZEMUS_USSG_RES_MOMENT momentY;   // minor axis (F6)
    // Combined forces, H1-1.
    double dPrPc, dInteraction;
    int nInteractionEq;              // 1 for H1-1a, 2 for H1-1b
    // Shear: major (along the web, G2) and minor (along the flanges, G6).
    ZEMUS_USSG_RES_SHEAR_AXIS shearY;
    ZEMUS_USSG_RES_SHEAR_AXIS shearX;
    double dShear7[7];               // [0] Vy ratio, [1] Vx ratio, [5] shear ratio (governing)
    bool bShearOk;
    CArray<ZEMUS_USSG_RES_DESIGN, ZEMUS_USSG_RES_DESIGN&> arDesign;
    // Outcome of the check.
    bool bCompleted;                 // false: the check could not be made, ratios are NaN
    bool bMemberBuckling;            // false: all lengths zero, member buckling not checked
    int nGoverning;
    CString strNote;                 // why the check stopped, or what was not checked
    CArray<ZEMUS_USSG_RES_OPENTOR1, ZEMUS_USSG_RES_OPENTOR1&> arOpenTor;

    ZEMUS_USSG_RES() { Init(); }
    void Init();

    double GetAxialRatio() const { return axial.dRatio; }
    double GetMomentRatio() const { return momentX.dRatio; }
    double GetShearRatio() const { return dShear7[5]; }
    // The H1-1 value (H1-1a or H1-1b).
    double GetInteractionRatio() const { return dInteraction; }
    // The member's verdict, one number: it passes where the H1-1 value and
    // the shear ratio are at most 1.0 (the axial and moment ratios are
    // parts of H1-1, not verdicts of their own: H1-1b halves Pr/Pc).
    double GetGoverningRatio() const { return std::max(dInteraction, dShear7[5]); }
};
