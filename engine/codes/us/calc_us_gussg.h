#pragma once
// US steel member check: AISC 360-16 LRFD of a doubly symmetric I-section
// member (calculator id 36).
#include "def/us_steel_records.h"

class CZemCalc_US_GUSSG {
public:
    explicit CZemCalc_US_GUSSG(int codeId) : m_codeId(codeId) {}
    virtual ~CZemCalc_US_GUSSG() = default;

    int GetCodeId() const { return m_codeId; }

    // Checks the member of `input` and fills `*res`:
    //  - section: ZEMSTL_SECTION dDim = {d, bf, tw, tf} (mm), no fillets;
    //    rolled where nMaking says so (Table B4.1a case 1, B4.1b case 10,
    //    G2.1(a)), else read as built-up, the safe side (case 2, case 11 with
    //    kc, G2.1(b)); flanges in minor-axis flexure by case 13 either way;
    //  - material: header material standard + grade (ZEMUS_USSG::strMatl);
    //    Fy and Fu at the thicker of flange and web;
    //  - forces: every force row (N, N·mm); Fz positive is tension;
    //  - lengths: dLx, dLy, dLb with dKx, dKy (read as the axial item reads
    //    K, aisc360_16::EffectiveLength: the record says nothing of bracing,
    //    so a K of 0 is that of a member that may sway, none, and a
    //    compressed member gets no verdict naming it) and dCb, and dLcz, the
    //    effective length for torsional buckling (E4-2), which a member
    //    compressed by a force row needs beside the others; all zero means no
    //    member buckling is checked (res->bMemberBuckling false, res->strNote
    //    says so); some given and some 0 stops the check naming the lengths
    //    not given (a length of 0 is never read as a member that cannot buckle);
    //  - resistance factors: the first factor row, code values where flagged.
    // Axial ratio |Pu|/φPn (D2 or E3/E4/E7), moment ratio Mux/φMnx + Muy/φMny
    // (F2/F3, F6), shear ratio max(Vuy/φVny (G2), Vux/φVnx (G6)), and the
    // H1-1 interaction, for the force row with the largest verdict
    // (res->GetGoverningRatio(): the larger of H1-1 and the shear ratio).
    // Returns false, with the three ratios NaN and the reason in
    // res->strNote, when the check cannot be made.
    virtual bool CHK_MEMBER(ZEMUS_USSG& input, ZEMUS_USSG_RES* res);

private:
    int m_codeId;
};

class CZemCalcManager {
public:
    // Code id of the AISC 360-16 LRFD check in SI units.
    enum { CODE_AISC360_16_LRFD_SI = 36 };
    // New calculator for the code id, owned by the caller; null for an id
    // that has no US steel calculator.
    static CZemCalc_US_GUSSG* GetCalcUSSG(int codeId);
};
