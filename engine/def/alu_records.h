#pragma once
// Input and result records of the aluminium member check (Aluminum
// Specification 2005, LRFD; calculator id 304). Engine units: N, mm, MPa, N·mm.
#include "def/steel_records.h"

// One load combination of an aluminium member: dValue[0] axial force Nz
// (positive = tension), [1] Mx, [2] My, [3] Vx, [4] Vy, [5] not used,
// [6] Cmx, [7] Cmy, [8] Cb, [9] m (web stress-gradient factor of 3.4.18, 0: from the section;
// else 0.65 ... 1.4).
struct ZEMUS_UAAG_LCOM1 {
    enum { NZ = 0, MX, MY, VX, VY, UNUSED, CMX, CMY, CB, M };
    double dNumber = 0.0;
    CString strText[2];
    double dValue[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct ZEMUS_UAAG {
    // The eight material values, MPa.
    enum { FTU = 0, FTY, FCY, FSU, FTUW, FTYW, FCYW, E };

    ZEMGEN_MEMBER_HEADER header;   // code id in pair CODE_PAIR_ALUMINIUM; material standard in secondGroup.strText[0]
    bool bFlag[2];
    ZEMGEN_PREF_DESIGN_SECTION pref;
    CString strMatl;               // alloy-temper, e.g. "6061-T6"
    CString strProduct;            // e.g. "Extrusions"
    double dMatl[8];
    int nValue;
    ZEMSTL_SECTION section;
    bool bLcom;
    CArray<ZEMUS_UAAG_LCOM1, ZEMUS_UAAG_LCOM1&> arLcom;
    double dLx, dLy, dKx, dKy, dLb; // mm; effective-length factors

    ZEMUS_UAAG() { Init(); }
    ZEMUS_UAAG(const ZEMUS_UAAG& other) { Init(); *this = other; }
    ZEMUS_UAAG& operator=(const ZEMUS_UAAG& other);
    void Init();
    const CString& GetMatlStandard() const { return header.secondGroup.strText[0]; }
};

// One limit state of the result: its name, clause and formula, and
// dValue[0] slenderness, [1] S1, [2] S2, [3] design stress φF (MPa),
// [4] demand, [5] design strength, [6] ratio, [7] 1 when checked,
// [8] kind (0 force N, 1 moment N·mm, 2 interaction), [9] not used.
struct ZEMUS_ALU_RES_STRESS {
    enum { SLENDERNESS = 0, S1, S2, PHI_F, DEMAND, STRENGTH, RATIO, CHECKED, KIND };
    CString strName;
    CString strClause;
    CString strFormula;
    double dValue[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct ZEMUS_UAAG_RES_DSGN {
    ZEMSTL_SECTION section;
    double dNumber = 0.0;
    double dValue[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct ZEMUS_UAAG_RES {
    // Named numbers of dValue28.
    enum {
        A = 0, IX, IY, SX, SY, RX, RY, J, B_T, H_T, FSY, LAMBDA, PHI_CC, PHI_PN, PHI_PN0, PHI_TN, PHI_MNX, PHI_MNY,
        PHI_VNY, PHI_VNX, AXIAL_RATIO, MOMENT_RATIO, SHEAR_RATIO, INTERACTION, GOVERNING, AF, AW, SPARE
    };
    // Buckling constants in dValue32: B, D, C for columns, plates, bending, shear, then k1c, k2c, k1b, k2b.
    enum { BC = 0, DC, CC, BP, DP, CP, BBR, DBR, CBR, BS, DS, CS, K1C, K2C, K1B, K2B };

    double dValue;
    bool bChecked[27];
    bool bOk[27];
    int nStatus;            // 0 checked; 1 material not found; 2 not an I/H section or m outside 3.4.18; -1 record sizes disagree
    int nInteractionEq;     // 1, 2, 3: 4.1.1-1/-2/-3; 4: 4.1.2
    int bMemberBuckling;    // 1 when both member lengths were given (3.4.7 can be checked)
    int nValue3[3];
    double dValue28[28];    // NaN ratios until a check has completed
    CArray<ZEMUS_ALU_RES_STRESS, ZEMUS_ALU_RES_STRESS&> arStress[2];  // [0] limit states
    // [0] what was not checked or why the check stopped; [1] what leaves the
    // member without a verdict (a length not given, a shear along x), empty
    // where the checks cover it: the ratios are then those of the checks
    // made, and the member does not pass (Passes).
    CString strNote[2];
    int nBlock[2];
    double dValue32[32];
    int nValue2[2];
    double dValue10[10];
    CArray<ZEMUS_UAAG_RES_DSGN, ZEMUS_UAAG_RES_DSGN&> arDesign;
    double dSect[35];

    ZEMUS_UAAG_RES() { Init(); }
    ZEMUS_UAAG_RES(const ZEMUS_UAAG_RES& other) { Init(); *this = other; }
    ZEMUS_UAAG_RES& operator=(const ZEMUS_UAAG_RES& other);
    void Init();

    double GetGoverningRatio() const { return dValue28[GOVERNING]; }
    // The member passes: checked, with a verdict on the member, and every
    // check made satisfied.
    bool Passes() const { return nStatus == 0 && strNote[1].IsEmpty() && GetGoverningRatio() <= 1.0; }
};
