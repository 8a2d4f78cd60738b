#pragma once
// Input and result records of the Eurocode checks: the EN 1993 member check
// (calculator id 21), the EN 1993 fin-plate connection (21) and the EN 1994
// composite beam (213). Engine units: N, mm, MPa, N·mm, N/mm.
//
// Section rows of these records hold the section-database dimensions in the
// database's order: dDim[0] H (depth), dDim[1] B1 (flange width), dDim[2]
// TF1 (flange thickness), dDim[3] TW (web thickness), dDim[4] R1 (root
// radius of a rolled section; 0 when the database gives none: three plates).
#include "def/steel_records.h"
#include "codes/eu/en1993_finplate.h"
#include "codes/eu/en1993_member.h"
#include "codes/eu/en1994_compbeam.h"

#include <cstdint>

enum { ZEMEC_CODE_EC3 = 21, ZEMEC_CODE_EC4 = 213 };

// The dimensions of an EC section row as the engine's I section.
inline zem_eu::CISection ZemEcSectionDims(const ZEMSTL_SECTION& s) {
    return zem_eu::CISection{s.dDim[0], s.dDim[1], s.dDim[2], s.dDim[3], s.dDim[4]};
}

// Material of one part after the check: grade, thickness used for the
// strength, strengths.
struct ZEMEC_MATL_USED {
    CString strGrade;
    double dThick = 0.0;
    double dFy = 0.0;
    double dFu = 0.0;
    const wchar_t* szSource = L"";  // the table the strengths come from
};

// ---------------------------------------------------------------- EN 1993 member

// Moment coefficients of one member: C_my, C_mz, C_mLT of Annex B and C1 of Mcr.
struct ZEMEC_USSG_FACTOR {
    double dCmx = 0.0;   // C_my (bending about the strong axis x)
    double dCmy = 0.0;   // C_mz (bending about the weak axis y)
    double dCmlt = 0.0;  // C_mLT
    double dC1 = 0.0;    // C1 of the elastic critical moment
    int64_t llValue = 0;
};

struct ZEMEC_USSG {
    CString strText;
    ZEMGEN_MEMBER_HEADER header;       // id 21 in pair CODE_PAIR_STEEL; material standard
    bool bFlagA[2];
    ZEMGEN_PREF_DESIGN_SECTION pref;
    // Allowed utilisation of the checks; the first nine are the nine checks
    // of zem_eu::enEC3Check, in that order.
    double dLimit[16];
    CString strMatl;                   // steel grade, e.g. "S355"
    bool bFlagB;
    double dValue6[6];
    ZEMSTL_SECTION section;
    double dValue10[8];
    bool bFlagC;
    int nValueC;
    bool bFlagD;
    double dValue3[3];
    bool bFlagE;
    CArray<double, double> arValue[3];
    // Lengths (mm): buckling about x (strong) and y (weak), torsional buckling,
    // lateral-torsional buckling (distance between lateral restraints).
    double dLx, dLy, dLt, dLb;
    double dKx, dKy;                   // effective-length factors of l_x and l_y
    bool bForce;
    CArray<ZEMSTL_FORCE, ZEMSTL_FORCE&> arForce;
    CArray<ZEMEC_USSG_FACTOR, ZEMEC_USSG_FACTOR&> arFactor;
    int nValueF[2];
    bool bFlagF;
    int nValueG;

    ZEMEC_USSG() { Init(); }
    void Init();
};

// One check of the summary.
struct ZEMEC_USSG_RES_DESIGN {
    CString strName;
    CString strClause;
    double dRatio = 0.0;
    double dLimit = 0.0;
    bool bPass = false;
    bool bExempt = false;  // the clause lets the check be left out at these forces
    bool bNotChecked = false;  // a length it needs was not given: no verdict
    CString strNote;       // why (empty when neither)
};

struct ZEMEC_USSG_RES {
    bool bChecked = false;             // the check ran to the end
    bool bPass = false;
    double dMaxRatio = 0.0;
    CString strMessage;                // why the check did not run
    ZEMEC_MATL_USED matl;
    double dE = 0.0, dG = 0.0;
    // Design values as the engine took them (EN axes: y strong, z weak).
    double dNEd = 0.0, dMyEd = 0.0, dMzEd = 0.0, dVzEd = 0.0, dVyEd = 0.0;
    double dLcrY = 0.0, dLcrZ = 0.0, dLt = 0.0, dLb = 0.0;
    double dC1 = 0.0, dCmy = 0.0, dCmz = 0.0, dCmLT = 0.0;
    zem_eu::CEC3MemberResult detail;
    CArray<ZEMEC_USSG_RES_DESIGN, ZEMEC_USSG_RES_DESIGN&> arDesign;
};

// ---------------------------------------------------------------- EN 1993 fin plate

// Material entry: name, flag, six numbers.
struct ZEMEC_MATL_ENTRY {
    CString strName;
    bool bFlag = false;
    double dValue[6] = {0, 0, 0, 0, 0, 0};
};

// One force row of the connection. With bFlag true the row is a capacity-based
// design force: dValue[0] is the design shear at the bolt line as a percentage
// of the shear resistance Vc,Rd of the supported beam. With bFlag false,
// dValue[0] is a design shear force in N. The connection is designed for the
// largest shear of its rows.
struct ZEMEC_ESBC_FORCE1 {
    bool bFlag = false;
    double dValue[4] = {0, 0, 0, 0};
    int nValue[2] = {0, 0};
    ZEMSTL_FORCE force;
};

struct BOLT_COORDINATE {
    double dX = 0.0, dY = 0.0;         // bolt centre: x from the welded face, y down from the plate top
};

// Bolt layout of a fin plate.
struct HTBOLT_COORDINATE_EURO {
    bool bFlag[2] = {false, false};    // [0] layout made
    // dValue: 0 d, 1 d0, 2 e1, 3 e2, 4 p1, 5 gap, 6 z, 7 hp, 8 bp, 9 n, 10 top offset in the beam web
    double dValue[20] = {};
    CArray<double, double&> arValue[4];
    CArray<BOLT_COORDINATE, BOLT_COORDINATE&> arBolt[2];  // [0] bolts in the plate
    bool bFlagB[2] = {false, false};
    double dValueB[14] = {};
    int nValue[2] = {0, 0};
    double dValueC[7] = {};
    bool bFlagC[2] = {false, false};
    int64_t llValue = 0;
};

struct ZEMEC_ESBC {
    CString strText;
    ZEMGEN_MEMBER_HEADER header;       // id 21 in pair CODE_PAIR_STEEL; material standard
    bool bFlagA[2];
    ZEMGEN_PREF_DESIGN_SECTION pref;
    // Materials: [0] supported beam, [1] supporting member, [2] fin plate.
    ZEMEC_MATL_ENTRY matl[3];
    int nValueA;
    ZEMSTL_SECTION section1;           // supported beam
    ZEMSTL_SECTION section2;           // supporting member
    int nValueB;
    bool bFlagB;
    int nConnKind;                     // 0 beam to beam (supporting web), 1 beam to column flange
    bool bFlagC;
    int nValueC;
    double dValueC;
    bool bFlagD;
    CArray<ZEMEC_ESBC_FORCE1, ZEMEC_ESBC_FORCE1&> arForce;
    double dValue2[2];
    CString strWeldMatl;               // filler metal of the fillet welds
    double dWeldLeg;                   // fillet weld leg length s (mm)
    // bolt block
    CString strBoltGrade;              // bolt class, e.g. "8.8"
    CString strBoltName;               // designation, e.g. "M20"
    int nBoltValue[2];
    double dBoltValue10[10];
    bool bBoltFlag[4];                 // [0] threads in the shear plane, [1] normal round holes, [2] preloading not used
    double dBoltValue3[3];
    int nBoltValueA;
    double dBoltValueA;
    int nBoltValueB;
    double dBoltValueB;
    int nBoltValueC;
    int nBolts;                        // bolts in the single vertical line
    double dPlateThk;                  // fin plate thickness (mm)
    int nValueD;
    double dBoltHeadThk, dBoltDia, dNutDia, dNutThk, dWasherDia, dWasherThk;
    HTBOLT_COORDINATE_EURO layout;
    bool bFlagE;
    double dValueE;
    double dLimit[16];                 // first nine: allowed utilisation (1.0)

    ZEMEC_ESBC() { Init(); }
    void Init();
};

struct ZEMEC_ESBC_RES {
    bool bChecked = false;
    bool bPass = false;
    double dMaxRatio = 0.0;
    CString strMessage;
    ZEMEC_MATL_USED matlBeam, matlSupport, matlPlate;
    CBoltSize bolt{};
    CBoltClass boltClass{};
    double dVcRdBeam = 0.0;            // shear resistance of the supported beam
    double dForcePercent = 0.0;        // the row that governs: percentage (flag true) ...
    bool bCapacityBased = false;
    double dVEd = 0.0;                 // ... and the design shear it gives
    double dBetaW = 0.0, dFuWeld = 0.0;  // the pair the weld takes (zem_eu::FilletWeldStrength)
    double dFyFiller = 0.0, dFuFiller = 0.0;  // the filler's least strengths (EN ISO 2560-A Table 1A)
    bool bFillerUndermatched = false;     // weaker than a part joined (EN 1993-1-8 4.2(2))
    int nWeldGoverning = 0;               // 0 the fin plate, 1 the supporting part, 2 the filler
    zem_eu::CFinPlateResult detail;
};

// ---------------------------------------------------------------- EN 1994 composite beam

struct ZEMEC_ECCB_FORCE {
    double dValue[4] = {0, 0, 0, 0};
};

struct ZEMEC_ECCB_BLOCK {
    CString strTextA;
    double dValueA[2] = {0, 0};
    CString strTextB;
    int nValueB = 0;
    double dValueB[7] = {};
    CString strTextC;
    int nValueC = 0;
    double dValueC[7] = {};
};

struct ZEMEC_ECCB_INP {
    CString strText;
    ZEMGEN_MEMBER_HEADER header;       // id 213 in pair CODE_PAIR_COMPOSITE; material standard
    bool bFlagA[2];
    ZEMGEN_PREF_DESIGN_SECTION pref;
    double dValue16[16];
    // Materials: [0] steel beam, [1] studs, [2] concrete (empty: the default grade).
    ZEMEC_MATL_ENTRY matl[3];
    double dValue2[2];
    ZEMSTL_SECTION section;            // steel beam
    double dSlabThk;                   // solid slab thickness hc (mm)
    bool bSlabThk;
    bool bFlagB;
    double dValueB[2];
    ZEMEC_ECCB_BLOCK block[2];
    bool bFlagC;
    int nValueC;
    CString strTextC;
    double dValueC[12];
    int nValueD;
    CString strTextD;
    int nStuds;                        // studs in one row across the flange
    // [0] -, [1] longitudinal spacing of the stud rows, [2] stud height after welding hsc, [3], [4] -
    double dStud[5];
    ZEMSTL_SECTION section2;
    int nValueE;
    double dValueE[2];
    double dSpan;                      // span (mm)
    double dSpacing;                   // beam spacing (mm)
    double dSpan2;                     // span again (the length the slab's effective width uses)
    bool bFlagF;
    bool bLoads;                       // the three line loads are given
    double dLive, dFinish, dConstruction;  // characteristic line loads (N/mm)
    bool bFlagG;
    CArray<ZEMEC_ECCB_FORCE, ZEMEC_ECCB_FORCE&> arForce;
    double dValueH[5];
    int nValueH;
    bool bFlagH;
    double dValueI;
    int nValueI[2];
    ZEMSTL_SECTION section3;

    ZEMEC_ECCB_INP() { Init(); }
    void Init();
};

// One part of the composite cross-section as the composite stage takes it:
// the concrete slab over the effective width, or the steel beam.
struct ZEMBASE_COMPBEAM_PART {
    CString strName;
    double dArea = 0.0;                // mm²
    double dCentroid = 0.0;            // depth of its centroid below the top of the slab (mm)
    double dPlasticForce = 0.0;        // N: the whole part at its design strength (EN 1994-1-1 6.2.1.2)
};

// Construction stage: the steel beam alone, unpropped, under its own weight,
// the wet concrete and the construction load (EN 1993-1-1).
struct ZEMEC_ECCB_RES_BFORE_PACK {
    double dWG = 0.0, dWQ = 0.0, dWEd = 0.0;  // characteristic permanent, variable, design line loads (N/mm)
    double dMEd = 0.0, dVEd = 0.0;            // N·mm, N
    int nSectionClass = 0;
    double dMcRd = 0.0, dMcr = 0.0, dChiLT = 0.0, dMbRd = 0.0, dVRd = 0.0;
    double dRatioBending = 0.0;               // bending with lateral-torsional buckling
    double dRatioShear = 0.0;
    double dDeflection = 0.0;                 // under the permanent load, characteristic (mm)
};

// Composite stage at the ultimate limit state with the provided shear
// connection; its parts are those of the plastic resistance.
struct ZEMEC_ECCB_RES_AFTER_PACK {
    double dBeff = 0.0, dFcd = 0.0;           // 5.4.1.2; MPa
    double dNcf = 0.0, dNpla = 0.0, dNcFull = 0.0;  // N
    bool bPnaInSlab = false;
    double dZpl = 0.0;                        // plastic neutral axis below the top of the slab (mm)
    double dMplRd = 0.0, dMplaRd = 0.0;       // full connection; steel alone (N·mm)
    double dPRd = 0.0;                        // one stud (N)
    long long nStudsHalfSpan = 0;
    double dNc = 0.0, dEta = 0.0, dEtaMin = 0.0;
    double dMRd = 0.0;                        // partial connection (N·mm)
    double dWEd = 0.0, dMEd = 0.0, dVEd = 0.0, dVRd = 0.0;
    double dN0 = 0.0, dNL = 0.0, dIcomp = 0.0;  // modular ratios; mm⁴
    double dDeflVariable = 0.0, dDeflTotal = 0.0;  // mm
    CArray<ZEMBASE_COMPBEAM_PART, ZEMBASE_COMPBEAM_PART&> arPart;  // slab, then steel beam
};

// One check of the summary: design effect against resistance.
struct ZEMEC_ECCB_RES_DESIGN {
    enum enUnit { MOMENT = 0, FORCE = 1, NONE = 2 };  // N·mm, N, a number
    CString strName;
    CString strClause;
    int nUnit = NONE;
    double dEd = 0.0, dRd = 0.0;
    double dRatio = 0.0;
    bool bPass = false;                // ratio within 1 against a positive finite resistance
    CString strReading;                // the concrete class and stud diameter (those not given) it was found at
    CString strNoVerdict;              // empty, or why the item has no verdict (dRatio NaN)
};

struct ZEMEC_ECCB_RES {
    bool bChecked = false;
    bool bPass = false;
    double dMaxRatio = 0.0;
    CString strMessage;
    ZEMEC_MATL_USED matlSteel;
    CString strConcrete;               // concrete grade of the stages shown
    double dFck = 0.0, dEcm = 0.0;
    CString strStud;                   // stud material name as given
    double dStudDia = 0.0, dStudFu = 0.0;  // of the stages shown
    // Every reading of the facts the input leaves out and each ratio's worst
    // over them; detail is the reading of the stages shown.
    zem_eu::CCompositeBeamWorst worst;
    zem_eu::CCompositeBeamResult detail;
    CArray<ZEMEC_ECCB_RES_BFORE_PACK, ZEMEC_ECCB_RES_BFORE_PACK&> arBefore;  // one stage
    CArray<ZEMEC_ECCB_RES_AFTER_PACK, ZEMEC_ECCB_RES_AFTER_PACK&> arAfter;   // one stage
    // construction bending, construction shear, composite bending, vertical
    // shear, degree of shear connection
    CArray<ZEMEC_ECCB_RES_DESIGN, ZEMEC_ECCB_RES_DESIGN&> arDesign;
};
