#include "report/alu_report.h"

#include "base/zem_msg_info.h"
#include "codes/us/alu_member_check.h"
#include "report/report_file.h"

#include "platform/textconv.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using zem::report::CReportCell;
using zem::report::CReportDocument;
using zem::report::CReportTable;

namespace {

// The limit states a member length governs: member buckling (3.4.7) and
// lateral buckling (3.4.11). Unused, they were not checked (no compression,
// or a length not given); a row of clause "none" has no rule in the
// Specification (shear along x, the flanges' outstands); any other unused
// row enters a combined value.
bool LengthGoverned(const std::wstring& clause) { return clause == L"3.4.7" || clause == L"3.4.11"; }

// Demand and strength in report units by the row's kind.
double InReportUnits(double value, int kind) { return kind == 1 ? value / 1.0e6 : kind == 0 ? value / 1.0e3 : value; }
const wchar_t* ReportUnit(int kind) { return kind == 1 ? L"kN·m" : kind == 0 ? L"kN" : L"-"; }

}  // namespace

CReportDocument BuildAluminumReport(const ZEMWORD_US_ALUAG& row) {
    const ZEMUS_UAAG& in = row.inp;
    const ZEMUS_UAAG_RES& res = row.res;
    const double* v = res.dValue28;
    CReportDocument doc;
    doc.SetFont(row.wordPref.strFontName.str(), row.wordPref.nFontSize);
    if (row.wordPref.nDecimals > 0) doc.SetDefaultDecimals(row.wordPref.nDecimals);
    const std::wstring code = row.DesignCodeText().IsEmpty() ? L"AA-LRFD05" : row.DesignCodeText().str();
    doc.SetTitle(L"Aluminium member check: " + code +
                 L" (Aluminum Specification 2005, Load and Resistance Factor Design)");

    // Summary.
    doc.AddSheet(ZemMsg(L"SUMMARY").str());
    CReportTable summary({ZemMsg(L"ITEM").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
    summary.AddRow({ZemMsg(L"DESIGN_CODE").str(), code, L""});
    summary.AddRow({L"Material standard", in.GetMatlStandard(), L""});
    summary.AddRow({L"Alloy-temper", in.strMatl, L""});
    summary.AddRow({L"Product", in.strProduct, L""});
    summary.AddRow({ZemMsg(L"SECTION").str(), in.section.strShape + L" " + in.section.strName, L""});
    const bool checked = res.nStatus == 0;
    summary.AddRow({L"Status", checked ? std::wstring(L"checked") : res.strNote[0].str(), L""});
    summary.AddRow({L"Axial ratio", CReportCell(v[ZEMUS_UAAG_RES::AXIAL_RATIO], 3), L"-"});
    summary.AddRow({L"Moment ratio (Mux/φMnx + Muy/φMny)", CReportCell(v[ZEMUS_UAAG_RES::MOMENT_RATIO], 3), L"-"});
    summary.AddRow({L"Shear ratio", CReportCell(v[ZEMUS_UAAG_RES::SHEAR_RATIO], 3), L"-"});
    summary.AddRow({L"Combined forces", CReportCell(v[ZEMUS_UAAG_RES::INTERACTION], 3), L"-"});
    summary.AddRow({ZemMsg(L"GOVERNING_RATIO").str(), CReportCell(v[ZEMUS_UAAG_RES::GOVERNING], 3), L"-"});
    // A member a check leaves without its verdict (a length not given, a
    // shear along x) has none, whatever the checks made say: it does not pass.
    std::wstring verdict = L"not checked";
    if (checked && res.strNote[1].IsEmpty())
        verdict = zem::report::RatioVerdict(v[ZEMUS_UAAG_RES::GOVERNING]);
    else if (checked)
        verdict = L"no verdict on the member: " + res.strNote[1].str() + L". The checks made are " +
                  (v[ZEMUS_UAAG_RES::GOVERNING] <= 1.0 ? L"all satisfied" : L"NOT all satisfied");
    summary.AddRow({ZemMsg(L"VERDICT").str(), verdict, L""});
    doc.AddTable(summary);
    doc.AddHeading(ZemMsg(L"ASSUMPTIONS").str());
    CReportTable notes({L"Note"});
    notes.AddRow({L"Section dimensions d × bf × tw × tf = " + CReportDocument::FormatNumber(in.section.dDim[0], 1) + L" × " +
                  CReportDocument::FormatNumber(in.section.dDim[1], 1) + L" × " + CReportDocument::FormatNumber(in.section.dDim[2], 1) +
                  L" × " + CReportDocument::FormatNumber(in.section.dDim[3], 1) + L" mm, from " + in.section.strText.str() +
                  L"; the material is that of the thickest part, " +
                  CReportDocument::FormatNumber(std::max(in.section.dDim[2], in.section.dDim[3]), 1) +
                  L" mm (Table 3.3-1 by thickness; every part within its range)."});
    notes.AddRow({L"Doubly symmetric I/H section without fillets; gross section = net section (no holes); no welds "
                  L"(welded strengths are listed for information only)."});
    notes.AddRow({L"Axial force positive in tension. Resistance factors: φy = 0.95, φu = 0.85, φc = 0.85, φb = 0.85, "
                  L"φv = 0.90, φcc by 3.4.7."});
    if (!res.strNote[0].IsEmpty()) notes.AddRow({res.strNote[0]});
    doc.AddTable(notes);

    // Input.
    doc.AddSheet(L"Input");
    doc.AddHeading(ZemMsg(L"MATERIAL").str());
    CReportTable matl({ZemMsg(L"ITEM").str(), ZemMsg(L"SYMBOL").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
    const wchar_t* names[8][2] = {{L"Tensile ultimate strength", L"Ftu"}, {L"Tensile yield strength", L"Fty"},
                                  {L"Compressive yield strength", L"Fcy"}, {L"Shear ultimate strength", L"Fsu"},
                                  {L"Tensile ultimate strength, welded", L"Ftuw"},
                                  {L"Tensile yield strength, welded", L"Ftyw"},
                                  {L"Compressive yield strength, welded", L"Fcyw"}, {L"Modulus of elasticity", L"E"}};
    for (int i = 0; i < 8; ++i) matl.AddRow({names[i][0], names[i][1], CReportCell(in.dMatl[i], 1), L"MPa"});
    doc.AddTable(matl);
    doc.AddHeading(ZemMsg(L"SECTION").str());
    CReportTable sect({ZemMsg(L"ITEM").str(), ZemMsg(L"SYMBOL").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
    sect.AddRow({L"Depth", L"d", CReportCell(in.section.dDim[0], 1), L"mm"});
    sect.AddRow({L"Flange width", L"bf", CReportCell(in.section.dDim[1], 1), L"mm"});
    sect.AddRow({L"Web thickness", L"tw", CReportCell(in.section.dDim[2], 1), L"mm"});
    sect.AddRow({L"Flange thickness", L"tf", CReportCell(in.section.dDim[3], 1), L"mm"});
    doc.AddTable(sect);
    doc.AddHeading(ZemMsg(L"LENGTHS").str());
    CReportTable len({ZemMsg(L"ITEM").str(), ZemMsg(L"SYMBOL").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
    len.AddRow({L"Unbraced length, x axis", L"Lx", CReportCell(in.dLx, 1), L"mm"});
    len.AddRow({L"Unbraced length, y axis", L"Ly", CReportCell(in.dLy, 1), L"mm"});
    // k as the check reads it: 0 is not given (3.4.7 bounds no k without
    // the member's bracing), and member buckling gets no verdict
    const auto k = [](double given) {
        const double read = zem::us::alu::EffectiveLengthFactor(given);
        return std::isnan(read) ? CReportCell(L"not given") : CReportCell(read, 2);
    };
    len.AddRow({L"Effective-length factor, x", L"kx", k(in.dKx), L"-"});
    len.AddRow({L"Effective-length factor, y", L"ky", k(in.dKy), L"-"});
    len.AddRow({L"Laterally unbraced length", L"Lb", CReportCell(in.dLb, 1), L"mm"});
    doc.AddTable(len);
    doc.AddHeading(ZemMsg(L"FORCES").str());
    CReportTable forces({ZemMsg(L"ITEM").str(), ZemMsg(L"SYMBOL").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
    if (in.arLcom.GetSize() > 0) {
        const double* f = in.arLcom[0].dValue;
        forces.AddRow({L"Axial force (+ tension)", L"Nz", CReportCell(f[0] / 1e3, 3), L"kN"});
        forces.AddRow({L"Moment about x", L"Mx", CReportCell(f[1] / 1e6, 3), L"kN·m"});
        forces.AddRow({L"Moment about y", L"My", CReportCell(f[2] / 1e6, 3), L"kN·m"});
        forces.AddRow({L"Shear along x", L"Vx", CReportCell(f[3] / 1e3, 3), L"kN"});
        forces.AddRow({L"Shear along y", L"Vy", CReportCell(f[4] / 1e3, 3), L"kN"});
        forces.AddRow({L"Moment coefficient x", L"Cmx", CReportCell(f[6], 3), L"-"});
        forces.AddRow({L"Moment coefficient y", L"Cmy", CReportCell(f[7], 3), L"-"});
        forces.AddRow({L"Lateral-buckling coefficient", L"Cb", CReportCell(f[8], 3), L"-"});
        forces.AddRow({L"Web stress-gradient factor (0: from the section)", L"m", CReportCell(f[9], 3), L"-"});
    }
    doc.AddTable(forces);

    if (checked) {
        doc.AddSheet(ZemMsg(L"SECTION_PROPERTIES").str());
        CReportTable props({ZemMsg(L"ITEM").str(), ZemMsg(L"SYMBOL").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
        props.AddRow({L"Area", L"A", CReportCell(v[ZEMUS_UAAG_RES::A], 1), L"mm²"});
        props.AddRow({L"Moment of inertia, x", L"Ix", CReportCell(v[ZEMUS_UAAG_RES::IX] / 1e6, 3), L"×10⁶ mm⁴"});
        props.AddRow({L"Moment of inertia, y", L"Iy", CReportCell(v[ZEMUS_UAAG_RES::IY] / 1e6, 3), L"×10⁶ mm⁴"});
        props.AddRow({L"Section modulus, x", L"Sx", CReportCell(v[ZEMUS_UAAG_RES::SX] / 1e3, 2), L"×10³ mm³"});
        props.AddRow({L"Section modulus, y", L"Sy", CReportCell(v[ZEMUS_UAAG_RES::SY] / 1e3, 2), L"×10³ mm³"});
        props.AddRow({L"Radius of gyration, x", L"rx", CReportCell(v[ZEMUS_UAAG_RES::RX], 2), L"mm"});
        props.AddRow({L"Radius of gyration, y", L"ry", CReportCell(v[ZEMUS_UAAG_RES::RY], 2), L"mm"});
        props.AddRow({L"Torsion constant", L"J", CReportCell(v[ZEMUS_UAAG_RES::J] / 1e3, 2), L"×10³ mm⁴"});
        props.AddRow({L"Flange outstand slenderness", L"b/t", CReportCell(v[ZEMUS_UAAG_RES::B_T], 3), L"-"});
        props.AddRow({L"Web slenderness", L"h/t", CReportCell(v[ZEMUS_UAAG_RES::H_T], 3), L"-"});
        props.AddRow({L"Shear yield strength (0.6 Fty)", L"Fsy", CReportCell(v[ZEMUS_UAAG_RES::FSY], 1), L"MPa"});
        props.AddRow({L"Column slenderness parameter", L"λ", CReportCell(v[ZEMUS_UAAG_RES::LAMBDA], 3), L"-"});
        props.AddRow({L"Column resistance factor", L"φcc", CReportCell(v[ZEMUS_UAAG_RES::PHI_CC], 3), L"-"});
        doc.AddTable(props);
        doc.AddHeading(L"Buckling constants (Tables 3.3-3, 3.3-4)");
        CReportTable bc({ZemMsg(L"SYMBOL").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
        const wchar_t* bcNames[16] = {L"Bc", L"Dc", L"Cc", L"Bp", L"Dp", L"Cp", L"Bbr", L"Dbr",
                                      L"Cbr", L"Bs", L"Ds", L"Cs", L"k1 (compression)", L"k2 (compression)",
                                      L"k1 (bending)", L"k2 (bending)"};
        for (int i = 0; i < 16; ++i) {
            const bool stress = i < 12 && i % 3 != 2;
            bc.AddRow({bcNames[i], CReportCell(res.dValue32[i], stress ? 3 : 2), stress ? L"MPa" : L"-"});
        }
        doc.AddTable(bc);

        doc.AddSheet(ZemMsg(L"CHECKS").str());
        CReportTable states({ZemMsg(L"LIMIT_STATE").str(), ZemMsg(L"CLAUSE").str(), ZemMsg(L"FORMULA").str(),
                             L"Slenderness", L"S1", L"S2", L"φF (MPa)", ZemMsg(L"DEMAND").str(),
                             ZemMsg(L"CAPACITY").str(), ZemMsg(L"UNIT").str(), ZemMsg(L"RATIO").str(),
                             ZemMsg(L"VERDICT").str()});
        for (const ZEMUS_ALU_RES_STRESS& s : res.arStress[0]) {
            const double* d = s.dValue;
            const int kind = static_cast<int>(d[ZEMUS_ALU_RES_STRESS::KIND]);
            const bool used = d[ZEMUS_ALU_RES_STRESS::CHECKED] != 0.0;
            if (kind == 2) {
                states.AddRow({s.strName, s.strClause, s.strFormula, L"", L"", L"", L"", L"", L"", L"-",
                               used ? CReportCell(d[ZEMUS_ALU_RES_STRESS::RATIO], 3) : CReportCell(L"-"),
                               used ? zem::report::RatioVerdict(d[ZEMUS_ALU_RES_STRESS::RATIO]) : L"not checked: a length is 0"});
                continue;
            }
            states.AddRow({s.strName, s.strClause, s.strFormula, CReportCell(d[ZEMUS_ALU_RES_STRESS::SLENDERNESS], 2),
                           CReportCell(d[ZEMUS_ALU_RES_STRESS::S1], 2), CReportCell(d[ZEMUS_ALU_RES_STRESS::S2], 2),
                           CReportCell(d[ZEMUS_ALU_RES_STRESS::PHI_F], 2),
                           CReportCell(InReportUnits(d[ZEMUS_ALU_RES_STRESS::DEMAND], kind), 3),
                           CReportCell(InReportUnits(d[ZEMUS_ALU_RES_STRESS::STRENGTH], kind), 3), ReportUnit(kind),
                           used ? CReportCell(d[ZEMUS_ALU_RES_STRESS::RATIO], 3) : CReportCell(L"-"),
                           used ? zem::report::RatioVerdict(d[ZEMUS_ALU_RES_STRESS::RATIO])
                           : s.strClause.str() == L"none" ? L"not checked: no rule"
                           : LengthGoverned(s.strClause.str()) ? L"not checked" : L"enters a combined value"});
        }
        doc.AddTable(states);
        CReportTable totals({ZemMsg(L"ITEM").str(), ZemMsg(L"CAPACITY").str(), ZemMsg(L"UNIT").str()});
        totals.AddRow({L"φPn (compression)", CReportCell(v[ZEMUS_UAAG_RES::PHI_PN] / 1e3, 3), L"kN"});
        totals.AddRow({L"φPn0 (compression, kL/r = 0)", CReportCell(v[ZEMUS_UAAG_RES::PHI_PN0] / 1e3, 3), L"kN"});
        totals.AddRow({L"φTn (tension)", CReportCell(v[ZEMUS_UAAG_RES::PHI_TN] / 1e3, 3), L"kN"});
        totals.AddRow({L"φMnx", CReportCell(v[ZEMUS_UAAG_RES::PHI_MNX] / 1e6, 3), L"kN·m"});
        totals.AddRow({L"φMny", CReportCell(v[ZEMUS_UAAG_RES::PHI_MNY] / 1e6, 3), L"kN·m"});
        totals.AddRow({L"φVny (web)", CReportCell(v[ZEMUS_UAAG_RES::PHI_VNY] / 1e3, 3), L"kN"});
        totals.AddRow({L"φVnx (flanges)", CReportCell(v[ZEMUS_UAAG_RES::PHI_VNX] / 1e3, 3), L"kN"});
        doc.AddTable(totals);
    }
    return doc;
}

void QuickReportUAAG(CDC* /*dc*/, CArray<ZEMWORD_US_ALUAG>& rows, const ZEM_REPORT_CTRL_D* ctrl, int* status) {
    if (!ctrl) throw std::invalid_argument("QuickReportUAAG: no report control record");
    if (rows.GetSize() < 1) throw std::invalid_argument("QuickReportUAAG: no report row");
    CReportDocument doc = BuildAluminumReport(rows[0]);
    for (int i = 1; i < rows.GetSize(); ++i) {
        // Further rows: their sheets follow under their own names.
        const CReportDocument more = BuildAluminumReport(rows[i]);
        for (const auto& block : more.Blocks()) {
            switch (block.kind) {
            case CReportDocument::Block::Kind::Sheet: doc.AddSheet(block.text + L" " + std::to_wstring(i + 1)); break;
            case CReportDocument::Block::Kind::Heading: doc.AddHeading(block.text); break;
            case CReportDocument::Block::Kind::Paragraph: doc.AddParagraph(block.text); break;
            case CReportDocument::Block::Kind::Table: doc.AddTable(block.table); break;
            }
        }
    }
    zem::report::WriteReportFile(doc, zem::platform::WideToUtf8(ctrl->strFilePath.str()), ctrl->nDevice);
}
