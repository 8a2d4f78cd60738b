#include "report/us_steel_report.h"

#include "base/zem_msg_info.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using zem::report::CReportCell;
using zem::report::CReportDocument;
using zem::report::CReportTable;

namespace {

std::wstring UsNum(double v, int decimals) { return CReportDocument::FormatNumber(v, decimals); }
// A plate dimension in mm: whole millimetres without decimals, else one
// decimal (whole is judged in floating point: no integer type holds every double).
std::wstring DimText(double v) { return UsNum(v, std::isfinite(v) && std::trunc(v) == v ? 0 : 1); }
double UsKN(double n) { return n / 1.0e3; }
double UsKNm(double nmm) { return nmm / 1.0e6; }

const wchar_t* CompClass(int c) { return c == 2 ? L"slender" : L"nonslender"; }
const wchar_t* FlexClass(int c) { return c == 0 ? L"compact" : c == 1 ? L"noncompact" : L"slender"; }

// How the check read the section's making, and the limits that follow.
std::wstring MakingText(int making) {
    if (making == ZEMSTL_SECTION::MAKING_ROLLED)
        return L"read as rolled, a catalogue section (Table B4.1a case 1, B4.1b case 10, G2.1(a))";
    return std::wstring(making == ZEMSTL_SECTION::MAKING_BUILT_UP ? L"read as built-up"
                                                                   : L"read as built-up, the safe side: a section "
                                                                     L"given by its dimensions does not say how it "
                                                                     L"was made") +
           L" (Table B4.1a case 2 and B4.1b case 11 with kc, G2.1(b))";
}

CReportTable ItemTable() {
    return CReportTable({ZemMsg(L"ITEM").str(), ZemMsg(L"SYMBOL").str(), ZemMsg(L"VALUE").str(), ZemMsg(L"UNIT").str()});
}

}  // namespace

void CZemRprt_US_GUSSG::WRITE_DET(CDC*, const CString& path, CArray<ZEMWORD_US_GUSSG>& rows, CScrollView*, double,
                                  bool) {
    if (rows.GetSize() < 1) throw std::invalid_argument("US steel report: no report row");
    CReportDocument doc = BuildDocument(rows[0]);
    for (int i = 1; i < rows.GetSize(); ++i) {
        const CReportDocument more = BuildDocument(rows[i]);
        doc.AddSheet(L"Member " + std::to_wstring(i + 1));
        for (const auto& block : more.Blocks()) {
            if (block.kind == CReportDocument::Block::Kind::Table) doc.AddTable(block.table);
            else if (block.kind == CReportDocument::Block::Kind::Paragraph) doc.AddParagraph(block.text);
            else doc.AddHeading(block.text);
        }
    }
    Publish(doc, path);
}

CReportDocument CZemRprt_US_GUSSG::BuildDocument(const ZEMWORD_US_GUSSG& row) const {
    const ZEMUS_USSG& in = row.inp;
    const ZEMUS_USSG_RES& r = row.res;
    const ZEMUS_USSG_RES_SECT& s = r.sect;
    const std::wstring code = row.DesignCodeText().IsEmpty() ? L"AISC-LRFD16M" : row.DesignCodeText().str();
    CReportDocument doc;
    ApplyPreference(row.wordPref, doc);
    doc.SetTitle(L"Steel member check: " + code + L" (AISC 360-16, LRFD, SI units)");

    // Design basis.
    doc.AddSheet(L"Design basis");
    CReportTable basis({ZemMsg(L"ITEM").str(), ZemMsg(L"VALUE").str()});
    basis.AddRow({ZemMsg(L"DESIGN_CODE").str(), code + L": ANSI/AISC 360-16, Load and Resistance Factor Design"});
    basis.AddRow({L"Units", L"N, mm, MPa; forces reported in kN and kN·m"});
    basis.AddRow({L"Member", L"doubly symmetric I/H section, no fillets, no holes (Ae = Ag)"});
    basis.AddRow({L"Sign of the axial force", L"positive = tension, negative = compression"});
    doc.AddTable(basis);

    // Material.
    doc.AddSheet(ZemMsg(L"MATERIAL").str());
    CReportTable matl = ItemTable();
    matl.AddRow({L"Standard", L"", in.header.GetMatlStandard(), L""});
    matl.AddRow({L"Grade", L"", in.strMatl, L""});
    matl.AddRow({L"Yield strength", L"Fy", CReportCell(s.dFy, 1), L"MPa"});
    matl.AddRow({L"Tensile strength", L"Fu", CReportCell(s.dFu, 1), L"MPa"});
    matl.AddRow({L"Modulus of elasticity", L"E", CReportCell(s.dE, 0), L"MPa"});
    matl.AddRow({L"Shear modulus", L"G", CReportCell(s.dG, 0), L"MPa"});
    doc.AddTable(matl);

    // Section.
    doc.AddSheet(ZemMsg(L"SECTION").str());
    doc.AddParagraph(L"Section " + in.section.strShape.str() + L" " + in.section.strName.str() +
                     L", checked as d × bf × tw × tf = " + DimText(in.section.dDim[0]) + L" × " +
                     DimText(in.section.dDim[1]) + L" × " + DimText(in.section.dDim[2]) + L" × " +
                     DimText(in.section.dDim[3]) + L" mm; dimensions from " + in.section.strText.str() + L"; " +
                     MakingText(in.section.nMaking) + L".");
    CReportTable sect = ItemTable();
    sect.AddRow({L"Depth", L"d", CReportCell(in.section.dDim[0], 1), L"mm"});
    sect.AddRow({L"Flange width", L"bf", CReportCell(in.section.dDim[1], 1), L"mm"});
    sect.AddRow({L"Web thickness", L"tw", CReportCell(in.section.dDim[2], 1), L"mm"});
    sect.AddRow({L"Flange thickness", L"tf", CReportCell(in.section.dDim[3], 1), L"mm"});
    if (r.bCompleted) {
        sect.AddRow({L"Area", L"Ag", CReportCell(s.dA, 1), L"mm²"});
        sect.AddRow({L"Moment of inertia, x", L"Ix", CReportCell(s.dIx / 1e6, 3), L"×10⁶ mm⁴"});
        sect.AddRow({L"Moment of inertia, y", L"Iy", CReportCell(s.dIy / 1e6, 3), L"×10⁶ mm⁴"});
        sect.AddRow({L"Elastic modulus, x", L"Sx", CReportCell(s.dSx / 1e3, 2), L"×10³ mm³"});
        sect.AddRow({L"Elastic modulus, y", L"Sy", CReportCell(s.dSy / 1e3, 2), L"×10³ mm³"});
        sect.AddRow({L"Plastic modulus, x", L"Zx", CReportCell(s.dZx / 1e3, 2), L"×10³ mm³"});
        sect.AddRow({L"Plastic modulus, y", L"Zy", CReportCell(s.dZy / 1e3, 2), L"×10³ mm³"});
        sect.AddRow({L"Radius of gyration, x", L"rx", CReportCell(s.dRx, 2), L"mm"});
        sect.AddRow({L"Radius of gyration, y", L"ry", CReportCell(s.dRy, 2), L"mm"});
        sect.AddRow({L"Torsional constant", L"J", CReportCell(s.dJ / 1e3, 2), L"×10³ mm⁴"});
        sect.AddRow({L"Warping constant", L"Cw", CReportCell(s.dCw / 1e9, 3), L"×10⁹ mm⁶"});
        sect.AddRow({L"Effective radius of gyration", L"rts", CReportCell(s.dRts, 2), L"mm"});
    }
    doc.AddTable(sect);

    // Forces.
    doc.AddSheet(ZemMsg(L"FORCES").str());
    CReportTable forces = ItemTable();
    if (in.arForce.GetSize() > 0) {
        const int g = std::min(std::max(r.nGoverning, 0), in.arForce.GetSize() - 1);
        const ZEMSTL_FORCE& f = in.arForce[g];
        forces.AddRow({L"Axial force", L"Pu", CReportCell(UsKN(f.dFz), 3), L"kN"});
        forces.AddRow({L"Moment about x (major)", L"Mux", CReportCell(UsKNm(f.dMx), 3), L"kN·m"});
        forces.AddRow({L"Moment about y (minor)", L"Muy", CReportCell(UsKNm(f.dMy), 3), L"kN·m"});
        forces.AddRow({L"Shear along x (flanges)", L"Vux", CReportCell(UsKN(f.dVx), 3), L"kN"});
        forces.AddRow({L"Shear along y (web)", L"Vuy", CReportCell(UsKN(f.dVy), 3), L"kN"});
    }
    forces.AddRow({L"Unbraced length, x", L"Lx", CReportCell(in.dLx, 1), L"mm"});
    forces.AddRow({L"Unbraced length, y", L"Ly", CReportCell(in.dLy, 1), L"mm"});
    forces.AddRow({L"Laterally unbraced length", L"Lb", CReportCell(in.dLb, 1), L"mm"});
    doc.AddTable(forces);

    if (!r.bCompleted) {
        doc.AddSheet(ZemMsg(L"SUMMARY").str());
        CReportTable sum({ZemMsg(L"ITEM").str(), ZemMsg(L"VALUE").str()});
        sum.AddRow({L"Status", L"check not completed: " + r.strNote.str()});
        sum.AddRow({ZemMsg(L"GOVERNING_RATIO").str(), CReportCell(std::nan(""))});
        sum.AddRow({ZemMsg(L"VERDICT").str(), L"not checked"});
        doc.AddTable(sum);
        return doc;
    }

    // Classification, Table B4.1.
    doc.AddSheet(ZemMsg(L"CLASSIFICATION").str());
    CReportTable cls({L"Element", ZemMsg(L"CLAUSE").str(), L"Ratio", L"λp", L"λr", L"Class"});
    cls.AddRow({L"Flange, compression (b/t, b = bf/2)", s.bRolled ? L"B4.1a case 1" : L"B4.1a case 2",
                CReportCell(s.dLambdaF, 2), L"-", CReportCell(s.dLambdaRfComp, 2), CompClass(s.nFlangeClassComp)});
    cls.AddRow({L"Web, compression (h/tw)", L"B4.1a case 5", CReportCell(s.dLambdaW, 2), L"-",
                CReportCell(s.dLambdaRwComp, 2), CompClass(s.nWebClassComp)});
    cls.AddRow({L"Flange, flexure about x (b/t)", s.bRolled ? L"B4.1b case 10" : L"B4.1b case 11",
                CReportCell(s.dLambdaF, 2), CReportCell(s.dLambdaPfFlex, 2), CReportCell(s.dLambdaRfFlex, 2),
                FlexClass(s.nFlangeClassFlex)});
    cls.AddRow({L"Flange, flexure about y (b/t)", L"B4.1b case 13", CReportCell(s.dLambdaF, 2),
                CReportCell(s.dLambdaPfFlexMinor, 2), CReportCell(s.dLambdaRfFlexMinor, 2),
                FlexClass(s.nFlangeClassFlexMinor)});
    cls.AddRow({L"Web, flexure (h/tw)", L"B4.1b case 15", CReportCell(s.dLambdaW, 2), CReportCell(s.dLambdaPwFlex, 2),
                CReportCell(s.dLambdaRwFlex, 2), FlexClass(s.nWebClassFlex)});
    doc.AddTable(cls);
    if (!s.bRolled)
        doc.AddParagraph(L"kc = 4/√(h/tw) = " + UsNum(s.dKc, 3) +
                         L" (Table B4.1 note [a], 0.35 to 0.76); FL = 0.7·Fy (note [b]).");

    // Limit states.
    const ZEMUS_USSG_RES_AXIAL& ax = r.axial;
    const ZEMUS_USSG_RES_MOMENT& mx = r.momentX;
    const ZEMUS_USSG_RES_MOMENT& my = r.momentY;
    doc.AddSheet(ZemMsg(L"CHECKS").str());
    CReportTable ls({ZemMsg(L"LIMIT_STATE").str(), ZemMsg(L"CLAUSE").str(), ZemMsg(L"FORMULA").str(),
                     L"Values", ZemMsg(L"DEMAND").str(), ZemMsg(L"CAPACITY").str(), ZemMsg(L"UNIT").str(),
                     ZemMsg(L"RATIO").str(), ZemMsg(L"VERDICT").str()});
    const double phiTn = std::min(ax.dPhiTy * ax.dPnYield, ax.dPhiTr * ax.dPnRupture);
    const double phiCn = ax.dPhiC * ax.dPnComp;
    const double Pu = ax.dPu;
    const bool tension = Pu > 0.0;
    auto ratioCell = [](bool applies, double v) { return applies ? CReportCell(v, 4) : CReportCell(L"-"); };
    ls.AddRow({L"Tensile yielding", L"D2(a), D2-1", L"φt·Pn = φt·Fy·Ag",
               L"φt = " + UsNum(ax.dPhiTy, 2) + L", Fy·Ag = " + UsNum(UsKN(ax.dPnYield), 1) + L" kN",
               CReportCell(tension ? UsKN(Pu) : 0.0, 3), CReportCell(UsKN(ax.dPhiTy * ax.dPnYield), 3), L"kN",
               ratioCell(tension, Pu / (ax.dPhiTy * ax.dPnYield)),
               tension ? zem::report::RatioVerdict(Pu / (ax.dPhiTy * ax.dPnYield)) : L"no tension"});
    ls.AddRow({L"Tensile rupture", L"D2(b), D2-2", L"φt·Pn = φt·Fu·Ae, Ae = Ag (no holes)",
               L"φt = " + UsNum(ax.dPhiTr, 2) + L", Fu·Ae = " + UsNum(UsKN(ax.dPnRupture), 1) + L" kN",
               CReportCell(tension ? UsKN(Pu) : 0.0, 3), CReportCell(UsKN(ax.dPhiTr * ax.dPnRupture), 3), L"kN",
               ratioCell(tension, Pu / (ax.dPhiTr * ax.dPnRupture)),
               tension ? zem::report::RatioVerdict(Pu / (ax.dPhiTr * ax.dPnRupture)) : L"no tension"});
    const std::wstring bucklingValues =
        ax.bBuckling ? L"Lc/r = " + UsNum(ax.dSlenderness, 1) + L", Fe = " + UsNum(ax.dFe, 1) + L" MPa" +
                           (ax.dLcz > 0.0 ? L", Lcz = " + UsNum(ax.dLcz, 0) + L" mm, Fe (E4-2) = " +
                                                UsNum(ax.dFeTorsion, 1) + L" MPa"
                                          : std::wstring()) +
                           L", Fcr = " + UsNum(ax.dFcr, 1) + L" MPa, Ae = " + UsNum(ax.dAe, 0) + L" mm²"
                     : L"member buckling not checked (Lc = 0): Fcr = Fy = " + UsNum(ax.dFcr, 1) + L" MPa, Ae = " +
                           UsNum(ax.dAe, 0) + L" mm²";
    ls.AddRow({L"Compression", L"E3, E4, E7",
               L"φc·Pn = φc·Fcr·Ae; Fe = π²E/(Lc/r)² (E3-4), torsional (π²E·Cw/Lcz² + GJ)/(Ix + Iy) (E4-2), the lesser; "
               L"Fcr = 0.658^(Fy/Fe)·Fy (E3-2) or 0.877·Fe (E3-3)",
               L"φc = " + UsNum(ax.dPhiC, 2) + L", " + bucklingValues, CReportCell(!tension ? UsKN(-Pu) : 0.0, 3),
               CReportCell(UsKN(phiCn), 3), L"kN", ratioCell(!tension && Pu != 0.0, -Pu / phiCn),
               !tension && Pu != 0.0 ? zem::report::RatioVerdict(-Pu / phiCn) : L"no compression"});
    std::wstring ltb = mx.dLb > 0.0 ? L"Lb = " + UsNum(mx.dLb, 0) + L" mm, Lp = " + UsNum(mx.dLp, 0) + L" mm, Lr = " +
                                          UsNum(mx.dLr, 0) + L" mm, Cb = " + UsNum(mx.dCb, 2) + L", Mn(LTB) = " +
                                          UsNum(UsKNm(mx.dMnLtb), 2) + L" kN·m"
                                    : L"lateral-torsional buckling not checked (Lb = 0)";
    ls.AddRow({L"Flexure about x", L"F2, F3", L"φb·Mnx = φb·min(Mp = Fy·Zx (F2-1), LTB (F2-2/F2-3), FLB (F3-1/F3-2))",
               L"φb = " + UsNum(mx.dPhi, 2) + L", Mp = " + UsNum(UsKNm(mx.dMp), 2) + L" kN·m, Mn(FLB) = " +
                   UsNum(UsKNm(mx.dMnFlb), 2) + L" kN·m, " + ltb,
               CReportCell(UsKNm(mx.dMu), 3), CReportCell(UsKNm(mx.dPhiMn), 3), L"kN·m", CReportCell(mx.dAxisRatio, 4),
               zem::report::RatioVerdict(mx.dAxisRatio)});
    ls.AddRow({L"Flexure about y", L"F6", L"φb·Mny = φb·min(Fy·Zy, 1.6·Fy·Sy) (F6-1), FLB (F6-2/F6-3)",
               L"φb = " + UsNum(my.dPhi, 2) + L", Mp = " + UsNum(UsKNm(my.dMp), 2) + L" kN·m, Mn(FLB) = " +
                   UsNum(UsKNm(my.dMnFlb), 2) + L" kN·m",
               CReportCell(UsKNm(my.dMu), 3), CReportCell(UsKNm(my.dPhiMn), 3), L"kN·m", CReportCell(my.dAxisRatio, 4),
               zem::report::RatioVerdict(my.dAxisRatio)});
    ls.AddRow({L"Shear along y (web)", s.bWebShearG2_1a ? L"G2.1(a)" : L"G2.1(b)",
               L"φv·Vn = φv·0.6·Fy·Aw·Cv1 (G2-1), Aw = d·tw",
               L"φv = " + UsNum(r.shearY.dPhi, 2) + L", Aw = " + UsNum(r.shearY.dAw, 0) + L" mm², Cv1 = " +
                   UsNum(r.shearY.dCv, 3),
               CReportCell(UsKN(r.shearY.dVu), 3), CReportCell(UsKN(r.shearY.dPhiVn), 3), L"kN",
               CReportCell(r.shearY.dRatio, 4), zem::report::RatioVerdict(r.shearY.dRatio)});
    ls.AddRow({L"Shear along x (flanges)", L"G6", L"φv·Vn = φv·0.6·Fy·Aw·Cv2 (G6-1), Aw = 2·bf·tf, kv = 1.2",
               L"φv = " + UsNum(r.shearX.dPhi, 2) + L", Aw = " + UsNum(r.shearX.dAw, 0) + L" mm², Cv2 = " +
                   UsNum(r.shearX.dCv, 3),
               CReportCell(UsKN(r.shearX.dVu), 3), CReportCell(UsKN(r.shearX.dPhiVn), 3), L"kN",
               CReportCell(r.shearX.dRatio, 4), zem::report::RatioVerdict(r.shearX.dRatio)});
    ls.AddRow({L"Combined axial force and flexure", r.nInteractionEq == 2 ? L"H1-1b" : L"H1-1a",
               r.nInteractionEq == 2 ? L"Pr/(2Pc) + (Mrx/Mcx + Mry/Mcy) ≤ 1.0 (Pr/Pc < 0.2)"
                                     : L"Pr/Pc + 8/9·(Mrx/Mcx + Mry/Mcy) ≤ 1.0 (Pr/Pc ≥ 0.2)",
               L"Pr/Pc = " + UsNum(r.dPrPc, 4) + L", Mrx/Mcx = " + UsNum(mx.dAxisRatio, 4) + L", Mry/Mcy = " +
                   UsNum(my.dAxisRatio, 4),
               L"", L"", L"-", CReportCell(r.dInteraction, 4), zem::report::RatioVerdict(r.dInteraction)});
    doc.AddTable(ls);

    // Summary.
    doc.AddSheet(ZemMsg(L"SUMMARY").str());
    // The check's verdict: H1-1 and the shear ratio (the axial and moment
    // ratios are parts of H1-1).
    const double governing = r.GetGoverningRatio();
    CReportTable sum({ZemMsg(L"ITEM").str(), ZemMsg(L"VALUE").str()});
    sum.AddRow({L"Axial ratio", CReportCell(r.GetAxialRatio(), 4)});
    sum.AddRow({L"Moment ratio", CReportCell(r.GetMomentRatio(), 4)});
    sum.AddRow({L"Shear ratio", CReportCell(r.GetShearRatio(), 4)});
    sum.AddRow({L"Interaction (H1-1)", CReportCell(r.dInteraction, 4)});
    sum.AddRow({ZemMsg(L"GOVERNING_RATIO").str(), CReportCell(governing, 4)});
    sum.AddRow({ZemMsg(L"VERDICT").str(), zem::report::RatioVerdict(governing)});
    doc.AddTable(sum);
    doc.AddHeading(ZemMsg(L"ASSUMPTIONS").str());
    if (!r.bMemberBuckling)
        doc.AddParagraph(L"All member lengths are zero: member buckling not checked (flexural buckling E3, "
                         L"torsional buckling E4 and lateral-torsional buckling F2.2 are not evaluated); the ratios are those of the cross-section.");
    else if (!r.strNote.IsEmpty())
        doc.AddParagraph(r.strNote.str());
    doc.AddParagraph(L"The section is checked with the dimensions d, bf, tw, tf shown under Section, taken from " +
                     in.section.strText.str() + L"; no fillets, no holes.");
    return doc;
}
