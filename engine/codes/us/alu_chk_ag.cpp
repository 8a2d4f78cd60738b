#include "codes/us/alu_chk_ag.h"

#include "base/matl_db.h"
#include "codes/us/alu_member_check.h"
#include "lib/catalogue_name.h"
#include "lib/number_text.h"
#include "lib/section_bounds.h"
#include "platform/textconv.h"

#include <stdexcept>
#include <string>

namespace {

using zem::us::alu::AluBucklingConstants;
using zem::us::alu::AluLimitState;
using zem::us::alu::AluMemberInput;
using zem::us::alu::AluMemberResult;
using zem::us::alu::AluSection;

void Store(const AluMemberResult& r, ZEMUS_UAAG_RES& res) {
    double* v = res.dValue28;
    const AluSection& s = r.sect;
    v[ZEMUS_UAAG_RES::A] = s.A; v[ZEMUS_UAAG_RES::IX] = s.Ix; v[ZEMUS_UAAG_RES::IY] = s.Iy;
    v[ZEMUS_UAAG_RES::SX] = s.Sx; v[ZEMUS_UAAG_RES::SY] = s.Sy; v[ZEMUS_UAAG_RES::RX] = s.rx;
    v[ZEMUS_UAAG_RES::RY] = s.ry; v[ZEMUS_UAAG_RES::J] = s.J; v[ZEMUS_UAAG_RES::B_T] = s.bOverT;
    v[ZEMUS_UAAG_RES::H_T] = s.hOverT; v[ZEMUS_UAAG_RES::AF] = s.Af; v[ZEMUS_UAAG_RES::AW] = s.Aw;
    v[ZEMUS_UAAG_RES::FSY] = r.Fsy; v[ZEMUS_UAAG_RES::LAMBDA] = r.lambda; v[ZEMUS_UAAG_RES::PHI_CC] = r.phiCc;
    v[ZEMUS_UAAG_RES::PHI_PN] = r.phiPn; v[ZEMUS_UAAG_RES::PHI_PN0] = r.phiPn0; v[ZEMUS_UAAG_RES::PHI_TN] = r.phiTn;
    v[ZEMUS_UAAG_RES::PHI_MNX] = r.phiMnx; v[ZEMUS_UAAG_RES::PHI_MNY] = r.phiMny;
    v[ZEMUS_UAAG_RES::PHI_VNY] = r.phiVny; v[ZEMUS_UAAG_RES::PHI_VNX] = r.phiVnx;
    v[ZEMUS_UAAG_RES::AXIAL_RATIO] = r.axialRatio; v[ZEMUS_UAAG_RES::MOMENT_RATIO] = r.momentRatio;
    v[ZEMUS_UAAG_RES::SHEAR_RATIO] = r.shearRatio; v[ZEMUS_UAAG_RES::INTERACTION] = r.interaction;
    v[ZEMUS_UAAG_RES::GOVERNING] = r.governing;
    const AluBucklingConstants& c = r.bc;
    const double constants[] = {c.Bc, c.Dc, c.Cc, c.Bp, c.Dp, c.Cp, c.Bbr, c.Dbr, c.Cbr, c.Bs, c.Ds, c.Cs,
                                c.k1c, c.k2c, c.k1b, c.k2b};
    for (int i = 0; i < 16; ++i) res.dValue32[i] = constants[i];
    res.nInteractionEq = r.interactionEq;
    res.bMemberBuckling = r.memberBuckling ? 1 : 0;
    res.arStress[0].RemoveAll();
    int i = 0;
    for (const AluLimitState& st : r.states) {
        ZEMUS_ALU_RES_STRESS row;
        row.strName = st.name;
        row.strClause = st.clause;
        row.strFormula = st.formula;
        row.dValue[ZEMUS_ALU_RES_STRESS::SLENDERNESS] = st.slenderness;
        row.dValue[ZEMUS_ALU_RES_STRESS::S1] = st.S1;
        row.dValue[ZEMUS_ALU_RES_STRESS::S2] = st.S2;
        row.dValue[ZEMUS_ALU_RES_STRESS::PHI_F] = st.phiF;
        row.dValue[ZEMUS_ALU_RES_STRESS::DEMAND] = st.demand;
        row.dValue[ZEMUS_ALU_RES_STRESS::STRENGTH] = st.strength;
        row.dValue[ZEMUS_ALU_RES_STRESS::RATIO] = st.ratio;
        row.dValue[ZEMUS_ALU_RES_STRESS::CHECKED] = st.checked ? 1.0 : 0.0;
        row.dValue[ZEMUS_ALU_RES_STRESS::KIND] = st.kind;
        ZemAppendRecordRow(res.arStress[0], row);
        if (i < 27) {
            res.bChecked[i] = st.checked;
            res.bOk[i] = st.ratio <= 1.0;
        }
        ++i;
    }
}

}  // namespace

extern "C" bool ALU_CHK_AG(ZEMUS_UAAG* in, ZEMUS_UAAG_RES* res, int inSize, int resSize, int* status) {
    if (!in || !res) return false;
    res->Init();
    auto finish = [&](int code, const wchar_t* note) {
        res->nStatus = code;
        if (note) res->strNote[0] = note;
        if (status) *status = code;
        return code == 0;
    };
    if (inSize != static_cast<int>(sizeof(ZEMUS_UAAG)) || resSize != static_cast<int>(sizeof(ZEMUS_UAAG_RES)))
        return finish(-1, L"record sizes disagree with this engine: nothing checked");
    if (in->arLcom.GetSize() < 1) return finish(3, L"no load combination: nothing checked");

    // Dimensions of no physical section (mm) are refused before anything is computed.
    try {
        zem::lib::ValidateISectionDims(in->section.dDim[0], in->section.dDim[1], in->section.dDim[2],
                                       in->section.dDim[3], 0.0, "section");
    } catch (const std::invalid_argument& e) {
        const std::wstring why = zem::platform::Utf8ToWide(e.what());
        return finish(2, why.c_str());
    }

    AluMemberInput m;
    m.d = in->section.dDim[0];
    m.bf = in->section.dDim[1];
    m.tw = in->section.dDim[2];
    m.tf = in->section.dDim[3];
    m.matl.Ftu = in->dMatl[ZEMUS_UAAG::FTU];
    m.matl.Fty = in->dMatl[ZEMUS_UAAG::FTY];
    m.matl.Fcy = in->dMatl[ZEMUS_UAAG::FCY];
    m.matl.Fsu = in->dMatl[ZEMUS_UAAG::FSU];
    m.matl.Ftuw = in->dMatl[ZEMUS_UAAG::FTUW];
    m.matl.Ftyw = in->dMatl[ZEMUS_UAAG::FTYW];
    m.matl.Fcyw = in->dMatl[ZEMUS_UAAG::FCYW];
    m.matl.E = in->dMatl[ZEMUS_UAAG::E];
    m.matl.artificiallyAged = CZemMatlDB::IsArtificiallyAged(in->strMatl);
    m.Lx = in->dLx;
    m.Ly = in->dLy;
    m.Lb = in->dLb;
    m.kx = in->dKx;
    m.ky = in->dKy;
    const ZEMUS_UAAG_LCOM1& lc = in->arLcom[0];
    m.Nz = lc.dValue[ZEMUS_UAAG_LCOM1::NZ];
    m.Mx = lc.dValue[ZEMUS_UAAG_LCOM1::MX];
    m.My = lc.dValue[ZEMUS_UAAG_LCOM1::MY];
    m.Vx = lc.dValue[ZEMUS_UAAG_LCOM1::VX];
    m.Vy = lc.dValue[ZEMUS_UAAG_LCOM1::VY];
    m.Cmx = lc.dValue[ZEMUS_UAAG_LCOM1::CMX];
    m.Cmy = lc.dValue[ZEMUS_UAAG_LCOM1::CMY];
    m.Cb = lc.dValue[ZEMUS_UAAG_LCOM1::CB];
    m.m = lc.dValue[ZEMUS_UAAG_LCOM1::M];

    const bool materialKnown = m.matl.Fty > 0 && m.matl.Fcy > 0 && m.matl.Ftu > 0 && m.matl.E > 0;
    if (!materialKnown) {
        // A material the table holds, but not at the thickness of every part.
        const std::string why = CZemMatlDB::AluminumPartsOutsideTable(in->GetMatlStandard(), in->strMatl, in->strProduct,
                                                                      m.tf, m.tw);
        if (!why.empty()) {
            res->strNote[0] = zem::platform::Utf8ToWide(why + ": no ratios").c_str();
            return finish(1, nullptr);
        }
    }
    if (!materialKnown) {
        const CString note = L"material " + in->GetMatlStandard() + L" / " + in->strMatl + L" / " + in->strProduct +
                             L" not found: no ratios" +
                             zem::platform::Utf8ToWide(
                                 zem::lib::DidYouMean(in->GetMatlStandard().str(), CZemMatlDB::AluminumStandardNames()) +
                                 zem::lib::DidYouMean(in->strMatl.str(), CZemMatlDB::AluminumAlloyNames()) +
                                 zem::lib::DidYouMean(in->strProduct.str(), CZemMatlDB::AluminumProductNames()));
        res->strNote[0] = note;
        return finish(1, nullptr);
    }
    const AluMemberResult r = CheckAluminumMember(m);
    if (!r.completed) return finish(2, r.note.c_str());
    Store(r, *res);
    res->strNote[1] = r.noVerdict.c_str();
    return finish(0, r.note.empty() ? nullptr : r.note.c_str());
}
