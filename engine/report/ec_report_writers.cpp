#include "report/ec_report_writers.h"

#include "platform/textconv.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using zem::report::CReportCell;
using zem::report::CReportDocument;
using zem::report::CReportTable;

namespace {

std::wstring Fmt(double v, int decimals) { return CReportDocument::FormatNumber(v, decimals); }
CReportCell Num(double v, int decimals = 2) { return CReportCell(v, decimals); }
CReportCell kN(double n) { return Num(n / 1000.0, 2); }
CReportCell kNm(double nmm) { return Num(nmm / 1.0e6, 2); }
const wchar_t* Verdict(bool ok) { return ok ? L"OK" : L"NOT OK"; }
std::wstring ClassText(int c) { return L"Class " + std::to_wstring(c); }

void AddSectionNote(CReportDocument& doc, const ZEMSTL_SECTION& s, const wchar_t* what) {
    const std::wstring dims = std::wstring(what) + L" " + s.strName.str() + L": H = " + Fmt(s.dDim[0], 1) + L" mm, B1 = " +
                              Fmt(s.dDim[1], 1) + L" mm, TF1 = " + Fmt(s.dDim[2], 1) + L" mm, TW = " + Fmt(s.dDim[3], 1) + L" mm";
    if (s.dDim[4] > 0.0)
        doc.AddParagraph(dims + L", r = R1 = " + Fmt(s.dDim[4], 1) + L" mm (section database, EN 10365:2017): rolled "
                         L"section with root fillets; area, second moments, section moduli, torsion constant and the "
                         L"shear area include the four fillets, and the widths c of Table 5.2 are measured from the "
                         L"root radius.");
    else
        doc.AddParagraph(dims + L" (section database, EN 10365:2017). The database gives no root radius R1: the engine "
                         L"uses these four dimensions only, root fillets are not included, so area, stiffness and "
                         L"resistances are slightly underestimated.");
}

std::wstring PropertiesHeading(const ZEMSTL_SECTION& s) {
    return s.dDim[4] > 0.0 ? L"Section properties (with root fillets, r = " + Fmt(s.dDim[4], 1) + L" mm)"
                           : std::wstring(L"Section properties (without fillets)");
}

void AddUnits(CReportDocument& doc) {
    doc.AddParagraph(L"Units: kN, kNm, mm, MPa.");
}

// Whether the check of a row ran; where it did not, the reason it gives.
template <class Result>
bool AddCheckRan(CReportDocument& doc, const Result& r) {
    if (!r.bChecked) doc.AddParagraph(L"The check did not run: " + r.strMessage.str());
    return r.bChecked;
}

// "Result: the <what> satisfies all checks" or "... does NOT satisfy ...".
std::wstring ResultText(const wchar_t* what, bool bPass) {
    return std::wstring(L"Result: the ") + what + (bPass ? L" satisfies all checks" : L" does NOT satisfy all checks");
}

}  // namespace

// ====================================================================== member

template <>
CReportDocument CZemRprt_EC_GESSG::BuildDocument(const CArray<ZEMWORD_EC_GUSSG>& rows) {
    CReportDocument doc;
    doc.SetTitle(L"EN 1993-1-1 member check");
    for (const ZEMWORD_EC_GUSSG& row : rows) {
        ApplyPreference(row.wordPref, doc);
        const ZEMEC_USSG& in = row.input;
        const ZEMEC_USSG_RES& r = row.result;
        const zem_eu::CEC3MemberResult& d = r.detail;
        doc.AddSheet(L"Member");
        doc.AddParagraph(L"Design code: " + row.DesignCodeText().str() + L", EN 1993-1-1:2005 with the recommended values.");
        AddSectionNote(doc, in.section, L"Section");
        doc.AddParagraph(L"Axes: y-y strong axis (x of the input), z-z weak axis (y of the input). Axial force: "
                         L"tension positive, compression negative.");
        AddUnits(doc);
        if (!AddCheckRan(doc, r)) continue;
        doc.AddHeading(L"Summary");
        std::wstring notChecked;  // the checks without a verdict for want of a length
        bool madePass = true;     // every check made is satisfied
        for (const ZEMEC_USSG_RES_DESIGN& c : r.arDesign) {
            if (c.bNotChecked) notChecked += (notChecked.empty() ? L"" : L", ") + c.strName.str() + L" (" + c.strClause.str() + L")";
            madePass = madePass && c.bPass;
        }
        const std::wstring governing =
            L"governing: " + std::wstring(zem_eu::EC3CheckName(d.nGoverning)) + L", ratio " + Fmt(d.aRatio[d.nGoverning], 3) + L".";
        if (notChecked.empty())
            doc.AddParagraph(ResultText(L"member", r.bPass) + L"; " + governing);
        else
            doc.AddParagraph(L"Result: no verdict on the member: member buckling not checked where a length is 0 (not "
                             L"given): " + notChecked + L". The checks made are " +
                             (madePass ? L"all satisfied" : L"NOT all satisfied") + L"; " + governing);
        CReportTable sum({L"Check", L"Clause", L"Ratio", L"Limit", L"Verdict", L"Note"});
        for (const ZEMEC_USSG_RES_DESIGN& c : r.arDesign)
            sum.AddRow({c.strName, c.strClause, c.bNotChecked ? std::wstring(L"-") : Num(c.dRatio, 3), Num(c.dLimit, 2),
                        c.bExempt ? L"not required" : c.bNotChecked ? L"not checked" : Verdict(c.bPass), c.strNote});
        doc.AddTable(sum);

        doc.AddHeading(L"Material and design forces");
        CReportTable mat({L"Quantity", L"Value", L"Unit"});
        mat.AddRow({L"Grade " + r.matl.strGrade.str() + L" (" + r.matl.szSource + L", t = " + Fmt(r.matl.dThick, 1) + L" mm): fy", Num(r.matl.dFy, 1), L"MPa"});
        mat.AddRow({L"fu", Num(r.matl.dFu, 1), L"MPa"});
        mat.AddRow({L"E, G", Fmt(r.dE, 0) + L", " + Fmt(r.dG, 0), L"MPa"});
        mat.AddRow({L"N_Ed", kN(r.dNEd), L"kN"});
        mat.AddRow({L"M_y,Ed", kNm(r.dMyEd), L"kNm"});
        mat.AddRow({L"M_z,Ed", kNm(r.dMzEd), L"kNm"});
        mat.AddRow({L"V_z,Ed", kN(r.dVzEd), L"kN"});
        mat.AddRow({L"V_y,Ed", kN(r.dVyEd), L"kN"});
        // 0: not given (a length of 0, or a factor of 0 of a member that may sway)
        const auto buckling = [](double l) { return l > 0.0 ? Num(l, 1) : CReportCell(L"not given"); };
        mat.AddRow({L"L_cr,y = kx l_x", buckling(r.dLcrY), L"mm"});
        mat.AddRow({L"L_cr,z = ky l_y", buckling(r.dLcrZ), L"mm"});
        mat.AddRow({L"L_cr,T (torsional)", Num(r.dLt, 1), L"mm"});
        mat.AddRow({L"L_LT (between lateral restraints)", Num(r.dLb, 1), L"mm"});
        mat.AddRow({L"C1, C_my, C_mz, C_mLT", Fmt(r.dC1, 3) + L", " + Fmt(r.dCmy, 3) + L", " + Fmt(r.dCmz, 3) + L", " + Fmt(r.dCmLT, 3), L"-"});
        doc.AddTable(mat);

        doc.AddHeading(PropertiesHeading(in.section));
        const zem_eu::CISectionProps& p = d.props;
        CReportTable pr({L"Property", L"Value", L"Unit"});
        pr.AddRow({L"A", Num(p.dA, 1), L"mm2"});
        pr.AddRow({L"I_y", Num(p.dIy / 1e4, 1), L"cm4"});
        pr.AddRow({L"I_z", Num(p.dIz / 1e4, 1), L"cm4"});
        pr.AddRow({L"W_el,y / W_pl,y", Fmt(p.dWely / 1e3, 1) + L" / " + Fmt(p.dWply / 1e3, 1), L"cm3"});
        pr.AddRow({L"W_el,z / W_pl,z", Fmt(p.dWelz / 1e3, 1) + L" / " + Fmt(p.dWplz / 1e3, 1), L"cm3"});
        pr.AddRow({L"I_t", Num(p.dIt / 1e4, 2), L"cm4"});
        pr.AddRow({L"I_w", Num(p.dIw / 1e6, 1), L"cm6 x 1e-3"});
        pr.AddRow({L"A_v,z (6.2.6(3))", Num(p.dAvz, 1), L"mm2"});
        pr.AddRow({L"A_v,y", Num(p.dAvy, 1), L"mm2"});
        doc.AddTable(pr);

        doc.AddHeading(L"Classification (Table 5.2, under the design forces)");
        CReportTable cl({L"Part", L"c/t", L"Limit basis", L"Class"});
        cl.AddRow({L"Flange outstand", Num(d.cls.dFlangeCt, 2),
                   d.cls.bFlangeCompressed ? L"9/10/14 eps, eps = " + Fmt(d.dEps, 3) : std::wstring(L"not in compression"),
                   ClassText(d.cls.nFlange)});
        cl.AddRow({L"Web", Num(d.cls.dWebCt, 2),
                   d.cls.bWebCompressed ? L"alpha = " + Fmt(d.cls.dAlpha, 3) + L", psi = " + Fmt(d.cls.dPsi, 3) : std::wstring(L"not in compression"),
                   ClassText(d.cls.nWeb)});
        cl.AddRow({L"Section", L"", L"", ClassText(d.cls.nSection)});
        cl.AddRow({L"Section under compression alone (N_c,Rd, N_b,Rd, N_Rk: 6.3.1.1(3))", L"", L"", ClassText(d.cls.nSectionN)});
        doc.AddTable(cl);
        if (d.cls.nSection == 4)
            doc.AddParagraph(L"Effective section (EN 1993-1-5 4.4): A_eff = " + Fmt(d.eff.dAeff, 1) + L" mm2, W_eff,y = " +
                             Fmt(d.eff.dWeffy / 1e3, 1) + L" cm3, W_eff,z = " + Fmt(d.eff.dWeffz / 1e3, 1) +
                             L" cm3, rho flange = " + Fmt(d.eff.dRhoFlange, 3) + L", rho web = " + Fmt(d.eff.dRhoWeb, 3) + L".");
        else if (d.cls.nSectionN == 4)
            doc.AddParagraph(L"Effective area under compression alone (EN 1993-1-5 4.3), read by N_c,Rd, N_b,Rd and N_Rk: A_eff = " +
                             Fmt(d.eff.dAeff, 1) + L" mm2, rho flange = " + Fmt(d.eff.dRhoFlange, 3) + L", rho web = " +
                             Fmt(d.eff.dRhoWeb, 3) + L".");

        doc.AddHeading(L"Cross-section resistances (6.2)");
        CReportTable cs({L"Quantity", L"Clause", L"Value", L"Unit"});
        cs.AddRow({L"N_pl,Rd = A fy / gamma_M0", L"(6.6)", kN(d.dNplRd), L"kN"});
        cs.AddRow({L"N_c,Rd", L"(6.10)/(6.11)", kN(d.dNcRd), L"kN"});
        cs.AddRow({L"M_c,y,Rd", L"(6.13)-(6.15)", kNm(d.dMcyRd), L"kNm"});
        cs.AddRow({L"M_c,z,Rd", L"(6.13)-(6.15)", kNm(d.dMczRd), L"kNm"});
        cs.AddRow({L"V_pl,z,Rd", L"(6.18)", kN(d.dVplzRd), L"kN"});
        if (d.bShearBuckling) {
            cs.AddRow({L"lambda_w (shear buckling, hw/tw > 72 eps/eta)", L"EN 1993-1-5 (5.5)", Num(d.dLambdaW, 3), L"-"});
            cs.AddRow({L"chi_w (non-rigid end post)", L"EN 1993-1-5 Table 5.1", Num(d.dChiW, 3), L"-"});
            cs.AddRow({L"V_b,Rd", L"EN 1993-1-5 (5.2)", kN(d.dVbwRd), L"kN"});
        }
        cs.AddRow({L"V_z,Rd used", L"6.2.6", kN(d.dVzRd), L"kN"});
        cs.AddRow({L"V_pl,y,Rd", L"(6.18)", kN(d.dVplyRd), L"kN"});
        cs.AddRow({L"rho (bending and shear, z / y)", L"(6.29)", Fmt(d.dRhoVz, 3) + L" / " + Fmt(d.dRhoVy, 3), L"-"});
        cs.AddRow({L"M_y,V,Rd / M_z,V,Rd", L"(6.30)", Fmt(d.dMyVRd / 1e6, 2) + L" / " + Fmt(d.dMzVRd / 1e6, 2), L"kNm"});
        if (d.bBiaxial641) {
            cs.AddRow({L"n = N_Ed / N_pl,Rd, a", L"6.2.9.1", Fmt(d.dN, 3) + L", " + Fmt(d.dA, 3), L"-"});
            cs.AddRow({L"M_N,y,Rd / M_N,z,Rd", L"(6.36)-(6.38)", Fmt(d.dMNyRd / 1e6, 2) + L" / " + Fmt(d.dMNzRd / 1e6, 2), L"kNm"});
            cs.AddRow({L"exponents alpha, beta", L"6.2.9.1(6)", Fmt(d.dAlphaBi, 2) + L", " + Fmt(d.dBetaBi, 2), L"-"});
            cs.AddRow({L"[M_y,Ed / M_N,y,Rd]^alpha + [M_z,Ed / M_N,z,Rd]^beta", L"(6.41)", Num(d.dCriterion, 4), L"-"});
        } else {
            const wchar_t* rule = d.cls.nSection <= 2 ? L"(6.2)" : d.cls.nSection == 3 ? L"(6.42)" : L"(6.44)";
            const wchar_t* text = d.cls.nSection <= 2   ? L"N_Ed / N_Rd + M_y,Ed / M_y,Rd + M_z,Ed / M_z,Rd"
                                  : d.cls.nSection == 3 ? L"sigma_x,Ed / (fy / gamma_M0)"
                                                        : L"N_Ed / N_Rd + (M_y,Ed + N_Ed e_N,y) / M_y,Rd + (M_z,Ed + N_Ed e_N,z) / M_z,Rd";
            cs.AddRow({text, rule, Num(d.dCriterion, 4), L"-"});
        }
        cs.AddRow({L"utilisation r: the criterion reaches 1, or a shear its V_Rd, at the design forces divided by r", L"6.2.9",
                   Num(d.aRatio[zem_eu::EC3_COMBINED], 4), L"-"});
        doc.AddTable(cs);

        doc.AddHeading(L"Member stability (6.3)");
        CReportTable st({L"Quantity", L"Clause", L"y-y", L"z-z", L"Torsional"});
        st.AddRow({L"Buckling curve", L"Table 6.2", zem_eu::BucklingCurveName(d.curveY), zem_eu::BucklingCurveName(d.curveZ), zem_eu::BucklingCurveName(d.curveZ)});
        // an axis whose buckling length is 0 (not given) has no figures
        const auto given = [](double length, CReportCell cell) { return length > 0.0 ? cell : CReportCell(L"-"); };
        st.AddRow({L"N_cr (kN)", L"", given(r.dLcrY, kN(d.dNcrY)), given(r.dLcrZ, kN(d.dNcrZ)), given(r.dLt, kN(d.dNcrT))});
        st.AddRow({L"lambda", L"(6.50)", given(r.dLcrY, Num(d.dLambdaY, 3)), given(r.dLcrZ, Num(d.dLambdaZ, 3)),
                   given(r.dLt, Num(d.dLambdaT, 3))});
        st.AddRow({L"chi", L"(6.49)", given(r.dLcrY, Num(d.dChiY, 3)), given(r.dLcrZ, Num(d.dChiZ, 3)),
                   given(r.dLt, Num(d.dChiT, 3))});
        doc.AddTable(st);
        auto exemption = [&](int check) {
            return d.aExempt[check] ? L" The check " + std::wstring(zem_eu::EC3ExemptionText(check)) + L"." : std::wstring();
        };
        // A check without its length shows no figures of that length.
        auto notCheckedText = [&](int check, const wchar_t* what) {
            return std::wstring(what) + L": " + d.aNotCheckedWhy[check] + L"; no verdict.";
        };
        if (d.aNotChecked[zem_eu::EC3_FLEX_BUCKLING])
            doc.AddParagraph(notCheckedText(zem_eu::EC3_FLEX_BUCKLING, L"Flexural and torsional buckling (6.3.1)"));
        else
            doc.AddParagraph(std::wstring(d.cls.nSectionN == 4 ? L"N_b,Rd = chi_min A_eff fy / gamma_M1 = "
                                                               : L"N_b,Rd = chi_min A fy / gamma_M1 = ") +
                             Fmt(d.dNbRd / 1000.0, 2) + L" kN (6.47)." +
                             exemption(zem_eu::EC3_FLEX_BUCKLING));
        if (d.aNotChecked[zem_eu::EC3_LTB])
            doc.AddParagraph(notCheckedText(zem_eu::EC3_LTB, L"Lateral-torsional buckling (6.3.2)"));
        else
            doc.AddParagraph(L"Lateral-torsional buckling (6.3.2.3, rolled section, curve " + std::wstring(zem_eu::BucklingCurveName(d.curveLT)) +
                             L"): M_cr = " + (std::isfinite(d.dMcr) ? Fmt(d.dMcr / 1e6, 2) +
                                                                     L" kNm (ENV 1993-1-1 (F.2)" +
                                                                         (d.dC2 > 0.0 ? L", a transverse load (C2 = " + Fmt(d.dC2, 3) + L") on its destabilising side, z_g = " +
                                                                                            Fmt(d.dZg, 1) + L" mm above the shear centre: the input gives no load height)"
                                                                                      : std::wstring(L", c1 of end moments: no transverse load)"))
                                                                   : std::wstring(L"not applicable (no unrestrained length)")) +
                             L", lambda_LT = " + Fmt(d.dLambdaLT, 3) + L", chi_LT = " + Fmt(d.dChiLT, 3) + L" (6.57), k_c = " +
                             Fmt(d.dKc, 3) + L" (Table 6.6), f = " + Fmt(d.dF, 3) + L" (6.58), chi_LT,mod = " + Fmt(d.dChiLTmod, 3) +
                             L", M_b,Rd = chi_LT,mod W_y fy / gamma_M1 = " + Fmt(d.dMbRd / 1e6, 2) + L" kNm (6.55)." +
                             exemption(zem_eu::EC3_LTB));
        if (d.aNotChecked[zem_eu::EC3_INTERACTION])
            doc.AddParagraph(notCheckedText(zem_eu::EC3_INTERACTION, L"Interaction (6.3.3)"));
        else
            doc.AddParagraph(std::wstring(L"Interaction (6.3.3, Annex B ") + (d.bTorsionalDeformation ? L"Table B.2" : L"Table B.1") +
                             L"): k_yy = " + Fmt(d.dKyy, 3) + L", k_yz = " + Fmt(d.dKyz, 3) + L", k_zy = " + Fmt(d.dKzy, 3) +
                             L", k_zz = " + Fmt(d.dKzz, 3) + L"; (6.61) = " + Fmt(d.dEq661, 3) + L", (6.62) = " + Fmt(d.dEq662, 3) + L".");
    }
    return doc;
}

// ====================================================================== fin plate

template <>
CReportDocument CZemRprt_EC_GESBC::BuildDocument(const CArray<ZEMWORD_EC_GUSBC>& rows) {
    CReportDocument doc;
    doc.SetTitle(L"EN 1993-1-8 fin-plate connection");
    for (const ZEMWORD_EC_GUSBC& row : rows) {
        ApplyPreference(row.wordPref, doc);
        const ZEMEC_ESBC& in = row.input;
        const ZEMEC_ESBC_RES& r = row.result;
        const zem_eu::CFinPlateResult& d = r.detail;
        doc.AddSheet(L"Connection");
        if (r.bChecked && r.bCapacityBased)
            doc.AddParagraph(L"DESIGN FORCE: built-in capacity-based design shear V_Ed = " + Fmt(r.dForcePercent, 1) +
                             L" % of the shear resistance V_Rd of the supported beam (V_pl,Rd, or V_b,Rd where its web buckles in shear, EN 1993-1-5 5.1(2)) = " + Fmt(r.dForcePercent, 1) +
                             L" % x " + Fmt(r.dVcRdBeam / 1000.0, 2) + L" kN = " + Fmt(r.dVEd / 1000.0, 2) +
                             L" kN. This force is fixed by the program; it is NOT a load taken from the structure or given by the user.");
        else if (r.bChecked)
            doc.AddParagraph(L"DESIGN FORCE: V_Ed = " + Fmt(r.dVEd / 1000.0, 2) + L" kN.");
        doc.AddParagraph(L"Design code: " + row.DesignCodeText().str() + L", EN 1993-1-8:2005 and EN 1993-1-1:2005 with the recommended values; bearing-type bolts (category A), shear plane through the threads.");
        doc.AddParagraph(std::wstring(L"Connection: fin plate welded to the ") +
                         (in.nConnKind == 0 ? L"web of the supporting beam (beam to beam)" : L"flange of the supporting column (beam to column)") +
                         L", one vertical line of bolts through the fin plate and the web of the supported beam.");
        AddSectionNote(doc, in.section1, L"Supported beam");
        AddSectionNote(doc, in.section2, L"Supporting member");
        AddUnits(doc);
        if (!AddCheckRan(doc, r)) continue;
        doc.AddHeading(L"Summary");
        doc.AddParagraph(ResultText(L"connection", r.bPass) +
                         L"; governing: " + zem_eu::FinPlateCheckName(d.nGoverning) + L", ratio " + Fmt(d.dMaxRatio, 3) + L".");
        CReportTable sum({L"Check", L"Clause", L"Resistance (kN)", L"V_Ed (kN)", L"Ratio", L"Verdict"});
        for (int i = 0; i < zem_eu::FP_CHECK_COUNT; ++i)
            sum.AddRow({zem_eu::FinPlateCheckName(i), zem_eu::FinPlateCheckClause(i), kN(d.aResistance[i]), kN(r.dVEd),
                        Num(d.aRatio[i], 3), Verdict(zem::report::RatioSatisfied(d.aRatio[i], d.aResistance[i]))});
        doc.AddTable(sum);

        doc.AddHeading(L"Materials and bolts");
        CReportTable mat({L"Part", L"Grade", L"t (mm)", L"fy (MPa)", L"fu (MPa)"});
        mat.AddRow({L"Supported beam", r.matlBeam.strGrade, Num(r.matlBeam.dThick, 1), Num(r.matlBeam.dFy, 0), Num(r.matlBeam.dFu, 0)});
        mat.AddRow({L"Supporting member", r.matlSupport.strGrade, Num(r.matlSupport.dThick, 1), Num(r.matlSupport.dFy, 0), Num(r.matlSupport.dFu, 0)});
        mat.AddRow({L"Fin plate", r.matlPlate.strGrade, Num(r.matlPlate.dThick, 1), Num(r.matlPlate.dFy, 0), Num(r.matlPlate.dFu, 0)});
        doc.AddTable(mat);
        doc.AddParagraph(L"Bolts: " + std::to_wstring(in.nBolts) + L" x " + std::wstring(r.bolt.szName) + L" class " +
                         r.boltClass.szName + L" (fyb = " + Fmt(r.boltClass.dFyb, 0) + L" MPa, fub = " + Fmt(r.boltClass.dFub, 0) +
                         L" MPa, As = " + Fmt(r.bolt.dAs, 1) + L" mm2, alpha_v = " + Fmt(r.boltClass.dAlphaV, 1) +
                         L"); head k = " + Fmt(in.dBoltHeadThk, 1) + L", nut s = " + Fmt(in.dNutDia, 1) + L", nut m = " +
                         Fmt(in.dNutThk, 1) + L", washer d2 = " + Fmt(in.dWasherDia, 1) + L", h = " + Fmt(in.dWasherThk, 1) + L" mm.");
        const wchar_t* governing[] = {L"the fin plate", L"the supporting part", L"the filler"};
        const int by = std::clamp(r.nWeldGoverning, 0, 2);
        std::wstring weld = L"Fillet welds: two welds of leg s = " + Fmt(in.dWeldLeg, 1) + L" mm (throat a = " +
                            Fmt(d.dWeldThroat, 2) + L" mm), filler " + in.strWeldMatl.str() + L" (fy >= " +
                            Fmt(r.dFyFiller, 0) + L", fu >= " + Fmt(r.dFuFiller, 0) +
                            L" MPa, EN ISO 2560-A Table 1A). The weld takes the smaller fu / beta_w of the parts "
                            L"joined (EN 1993-1-8 4.5.3.2(6), Table 4.1)";
        if (r.bFillerUndermatched)
            weld += L" or, the filler being weaker than a part joined (4.2(2) asks a filler at least as strong as the "
                    L"parent metal; Table 4.1 gives no beta_w for a weaker one), the filler's own fu with beta_w = 1.0, "
                    L"the largest of the table";
        weld += L"; here that of " + std::wstring(governing[by]) + (by == 2 ? L" (4.2(2))" : L" (4.5.3.2(6))") +
                L": fu = " + Fmt(r.dFuWeld, 0) + L" MPa, beta_w = " + Fmt(r.dBetaW, 2) + L".";
        doc.AddParagraph(weld);

        doc.AddHeading(L"Bolt layout (Table 3.3)");
        const zem_eu::CFinPlateLayout& l = d.layout;
        CReportTable lay({L"Quantity", L"Value (mm)", L"Table 3.3 limit", L"Verdict"});
        lay.AddRow({L"hole d0", Num(l.dD0, 1), L"normal round hole (EN 1090-2)", L""});
        lay.AddRow({L"e1 (vertical edge)", Num(l.dE1, 1), L">= 1.2 d0 = " + Fmt(1.2 * l.dD0, 1), Verdict(d.bE1Ok)});
        lay.AddRow({L"e2 (horizontal edge)", Num(l.dE2, 1), L">= 1.2 d0 = " + Fmt(1.2 * l.dD0, 1), Verdict(d.bE2Ok)});
        lay.AddRow({L"p1 (pitch)", Num(l.dP1, 1), L">= 2.2 d0 = " + Fmt(2.2 * l.dD0, 1) + L", <= min(14 t, 200)",
                    Verdict(d.bP1MinOk && d.bP1MaxOk)});
        lay.AddRow({L"e1, e2 maximum", L"", L"<= 4 t + 40 (steel exposed to weather)", d.bEdgeMaxOk ? L"OK" : L"exceeded (check exposure)"});
        lay.AddRow({L"gap to the supporting member", Num(l.dGap, 1), L"", L""});
        lay.AddRow({L"z (bolt line to welded face)", Num(l.dZ, 1), L"", L""});
        lay.AddRow({L"plate height hp x width bp", Fmt(l.dHp, 1) + L" x " + Fmt(l.dBp, 1), L"hp <= flat web depth h - 2 tf - 2 r", Verdict(d.bPlateFits)});
        if (in.nConnKind == 0)
            lay.AddRow({L"room on the supporting web", Num(in.section2.dDim[0] - 2.0 * in.section2.dDim[2] - 2.0 * std::max(0.0, in.section2.dDim[4]), 1),
                        L">= hp and the supported beam's depth (h - 2 tf - 2 r of the supporting beam)", L"OK"});
        doc.AddTable(lay);

        doc.AddHeading(L"Details");
        CReportTable det({L"Quantity", L"Value"});
        det.AddRow({L"F_v,Rd one bolt (kN)", kN(d.dFvRd)});
        det.AddRow({L"beta = 6 z / (n (n+1) p1)", Num(d.dBeta, 4)});
        det.AddRow({L"long joint (3.8): L_j = (n-1) p1 (mm), beta_Lf on F_v,Rd", Fmt(d.dLj, 1) + L", " + Fmt(d.dBetaLf, 3)});
        det.AddRow({L"plate: k1, alpha_b vertical / horizontal", Fmt(d.dK1VerPlate, 3) + L", " + Fmt(d.dAbVerPlate, 3) + L" / " + Fmt(d.dK1HorPlate, 3) + L", " + Fmt(d.dAbHorPlate, 3)});
        det.AddRow({L"plate: F_b,Rd vertical / horizontal (kN)", Fmt(d.dFbVerPlate / 1000.0, 2) + L" / " + Fmt(d.dFbHorPlate / 1000.0, 2)});
        det.AddRow({L"web: k1, alpha_b vertical / horizontal", Fmt(d.dK1VerWeb, 3) + L", " + Fmt(d.dAbVerWeb, 3) + L" / " + Fmt(d.dK1HorWeb, 3) + L", " + Fmt(d.dAbHorWeb, 3)});
        det.AddRow({L"web: F_b,Rd vertical / horizontal (kN)", Fmt(d.dFbVerWeb / 1000.0, 2) + L" / " + Fmt(d.dFbHorWeb / 1000.0, 2)});
        det.AddRow({L"block tearing A_nt / A_nv (mm2)", Fmt(d.dAnt, 1) + L" / " + Fmt(d.dAnv, 1)});
        det.AddRow({L"plate bending M_Ed = V_Ed z (kNm)", kNm(d.dMEdPlate)});
        det.AddRow({L"beam V_pl,Rd / V_net,Rd (kN)", Fmt(d.dVplBeam / 1000.0, 2) + L" / " + Fmt(d.dVnetBeam / 1000.0, 2)});
        if (d.beamWeb.bBuckling)
            det.AddRow({L"beam web h_w / t_w > 72 eps / eta (EN 1993-1-5 5.1(2)): lambda_w, chi_w, V_b,Rd (kN)",
                        Fmt(d.beamWeb.dLambdaW, 3) + L", " + Fmt(d.beamWeb.dChiW, 3) + L", " + Fmt(d.beamWeb.dVbRd / 1000.0, 2)});
        det.AddRow({L"weld effective length l_w = h_p - 2 a (4.5.1(1)) (mm)", Fmt(d.dWeldLength, 2)});
        if (!d.bWeldCarries)
            det.AddRow({L"weld shorter than max(30 mm, 6 a) = " + Fmt(zem_eu::LeastLoadBearingFilletLength(d.dWeldThroat), 2) +
                            L" mm (4.5.1(2))",
                        L"not designed to carry load: no resistance"});
        det.AddRow({L"weld F_w,Ed / F_w,Rd (N/mm)", Fmt(d.dWeldFw, 1) + L" / " + Fmt(d.dFwRd, 1)});
        doc.AddTable(det);
    }
    return doc;
}

// ====================================================================== composite beam

template <>
CReportDocument CZemRprt_EC_GECCB::BuildDocument(const CArray<ZEMRPRT_EC_GECCB>& rows) {
    CReportDocument doc;
    doc.SetTitle(L"EN 1994-1-1 composite beam");
    for (const ZEMRPRT_EC_GECCB& row : rows) {
        ApplyPreference(row.wordPref, doc);
        const ZEMEC_ECCB_INP& in = row.input;
        const ZEMEC_ECCB_RES& r = row.result;
        const zem_eu::CCompositeBeamResult& d = r.detail;
        doc.AddSheet(L"Summary");
        doc.AddParagraph(L"Design code: " + row.DesignCodeText().str() + L", EN 1994-1-1:2004 with EN 1993-1-1:2005, recommended values.");
        AddSectionNote(doc, in.section, L"Steel beam");
        AddUnits(doc);
        if (!AddCheckRan(doc, r)) continue;
        std::wstring noVerdict;  // the rows without a verdict, and why
        bool madePass = true;    // every row with a verdict is satisfied
        for (const ZEMEC_ECCB_RES_DESIGN& c : r.arDesign) {
            if (!c.strNoVerdict.IsEmpty()) noVerdict += (noVerdict.empty() ? L"" : L"; ") + c.strName.str() + L": " + c.strNoVerdict.str();
            else madePass = madePass && c.bPass;
        }
        if (noVerdict.empty())
            doc.AddParagraph(ResultText(L"beam", r.bPass) + L"; largest ratio " + Fmt(r.dMaxRatio, 3) + L".");
        else
            doc.AddParagraph(L"Result: no verdict on the beam: " + noVerdict + L". The checks made are " +
                             (madePass ? L"all satisfied" : L"NOT all satisfied") + L"; largest ratio " +
                             Fmt(r.dMaxRatio, 3) + L".");
        const zem_eu::CCompositeBeamWorst& w = r.worst;
        const bool silent = !w.bConcreteGiven || !w.bStudDiaGiven;
        std::vector<std::wstring> head = {L"Check", L"Clause", L"Ed", L"Rd", L"Unit", L"Ratio", L"Verdict"};
        if (silent) head.push_back(L"Found at (not given)");
        CReportTable sum(head);
        for (const ZEMEC_ECCB_RES_DESIGN& c : r.arDesign) {
            const bool moment = c.nUnit == ZEMEC_ECCB_RES_DESIGN::MOMENT, force = c.nUnit == ZEMEC_ECCB_RES_DESIGN::FORCE;
            const auto value = [&](double v) { return moment ? kNm(v) : force ? kN(v) : Num(v, 3); };
            const bool verdict = c.strNoVerdict.IsEmpty();
            std::vector<CReportCell> cells = {c.strName, c.strClause, value(c.dEd), value(c.dRd),
                                              moment ? L"kNm" : force ? L"kN" : L"eta_min / eta",
                                              verdict ? Num(c.dRatio, 3) : CReportCell(L"-"),
                                              verdict ? Verdict(c.bPass) : L"no verdict"};
            if (silent) cells.push_back(c.strReading.str());
            sum.AddRow(cells);
        }
        doc.AddTable(sum);

        doc.AddSheet(L"Assumptions");
        doc.AddHeading(L"Assumptions");
        CReportTable as({L"Item", L"Value", L"Unit", L"Source"});
        // The facts the input leaves out: every value of their ranges, each
        // ratio its worst (the summary names the reading of each).
        std::wstring classes, diameters;
        for (const zem_eu::CCompositeReading& g : w.readings) {
            const std::wstring c = zem::platform::Utf8ToWide(g.concrete->szName), d = Fmt(g.dStudDia, 0);
            if (classes.find(c) == std::wstring::npos) classes += (classes.empty() ? L"" : L", ") + c;
            if ((L", " + diameters + L",").find(L", " + d + L",") == std::wstring::npos)
                diameters += (diameters.empty() ? L"" : L", ") + d;
        }
        if (w.bConcreteGiven)
            as.AddRow({L"Concrete grade", r.strConcrete, L"", L"given"});
        else
            as.AddRow({L"Concrete grade", L"not given: each of " + classes, L"",
                       L"EN 1994-1-1 3.1(2): C20/25 to C60/75; each ratio its worst over them (summary: found at)"});
        as.AddRow({L"f_ck, E_cm of the sheets' stages (" + r.strConcrete.str() + L")",
                   Fmt(r.dFck, 1) + L", " + Fmt(r.dEcm, 0), L"MPa",
                   L"EN 1992-1-1 Table 3.1; E_cm 0.7 times the table's: the aggregate not given, sandstone's of "
                   L"3.1.3(2), the least (P_Rd of (6.19) the lowest)"});
        if (w.bStudDiaGiven)
            as.AddRow({L"Stud diameter d", Num(r.dStudDia, 1), L"mm", L"given in the stud's name \"" + r.strStud.str() + L"\""});
        else
            as.AddRow({L"Stud diameter d", L"not given (\"" + r.strStud.str() + L"\"): each of " + diameters, L"mm",
                       L"EN ISO 13918: SD1 is made in 10 to 25 mm; each ratio its worst over them (summary: found at). "
                       L"6.6.3.1(1) gives P_Rd for 16 <= d <= 25 mm only: a smaller stud counts for nothing (the "
                       L"steel beam's own M_c,Rd) and leaves the degree of connection without a verdict; give the "
                       L"diameter in the name (\"SD1 19\")" +
                           (w.strLeftOut.empty() ? std::wstring()
                                                 : L"; left out, the layout does not hold them: " +
                                                       zem::platform::Utf8ToWide(w.strLeftOut))});
        if (silent)
            as.AddRow({L"Stages shown on the sheets", w.ReadingText(w.nShown).empty() ? std::wstring(L"-")
                                                                                      : zem::platform::Utf8ToWide(w.ReadingText(w.nShown)),
                       L"", L"the reading of the composite bending's ratio"});
        as.AddRow({L"Stud ultimate strength f_u", Num(r.dStudFu, 0), L"MPa", L"EN ISO 13918 SD1 (S235J2+C450), stud \"" + r.strStud.str() + L"\""});
        as.AddRow({L"Slab", L"solid, on the top flange", L"", L"no profiled sheeting"});
        as.AddRow({L"Construction", L"unpropped", L"", L"steel beam alone carries the wet concrete"});
        as.AddRow({L"Construction stage restraint", L"none between supports", L"", L"LTB over the full span, C1 = 1.132, C2 = 0.459, load on the top flange (z_g = h/2)"});
        as.AddRow({L"Stud rows in half span", Num(d.nStudsHalfSpan, 0), L"studs", L"studs per row x floor(L/2 / spacing)"});
        as.AddRow({L"Load factors", L"1.35 G + 1.5 Q", L"", L"EN 1990 (6.10)"});
        as.AddRow({L"Fresh concrete", L"variable (Q_cf), 1.5", L"", L"EN 1991-1-6 4.11.2, Table 4.2: a construction load"});
        as.AddRow({L"Unit weights", L"25 (fresh +1), steel 77", L"kN/m3", L"EN 1991-1-1 Table A.1"});
        as.AddRow({L"Studs across the flange", L"none taken as directly over the web", L"",
                   L"positions not given: d <= 2.5 t_f (6.6.5.7(5)); 2.5 d apart about the web (6.6.5.7(4))"});
        as.AddRow({L"Longitudinal shear in the slab", L"not checked", L"",
                   L"6.6.6: the transverse reinforcement is the designer's (sheet Shear connection)"});
        doc.AddTable(as);

        doc.AddSheet(L"Input");
        CReportTable ip({L"Quantity", L"Value", L"Unit"});
        ip.AddRow({L"Steel grade", r.matlSteel.strGrade, L""});
        ip.AddRow({L"Root radius r (R1; 0: no fillets)", Num(in.section.dDim[4], 1), L"mm"});
        ip.AddRow({L"f_y (t = " + Fmt(r.matlSteel.dThick, 1) + L" mm)", Num(r.matlSteel.dFy, 1), L"MPa"});
        ip.AddRow({L"Span L", Num(in.dSpan, 1), L"mm"});
        ip.AddRow({L"Beam spacing", Num(in.dSpacing, 1), L"mm"});
        ip.AddRow({L"Slab thickness h_c", Num(in.dSlabThk, 1), L"mm"});
        ip.AddRow({L"Studs per row", Num(in.nStuds, 0), L""});
        ip.AddRow({L"Stud row spacing", Num(in.dStud[1], 1), L"mm"});
        ip.AddRow({L"Stud height h_sc", Num(in.dStud[2], 1), L"mm"});
        ip.AddRow({L"Construction load", Num(in.dConstruction, 3), L"kN/m"});
        ip.AddRow({L"Live load", Num(in.dLive, 3), L"kN/m"});
        ip.AddRow({L"Finish load", Num(in.dFinish, 3), L"kN/m"});
        doc.AddTable(ip);

        doc.AddSheet(L"Construction stage");
        CReportTable cs({L"Quantity", L"Value", L"Unit"});
        cs.AddRow({L"g (steel)", Num(d.dWConstG, 3), L"kN/m"});
        cs.AddRow({L"q_cf (fresh concrete, EN 1991-1-6 Table 4.2)", Num(d.dWConstConcrete, 3), L"kN/m"});
        cs.AddRow({L"q (fresh concrete + construction load)", Num(d.dWConstQ, 3), L"kN/m"});
        cs.AddRow({L"w_Ed", Num(d.dWConstEd, 3), L"kN/m"});
        cs.AddRow({L"M_Ed", kNm(d.dMEdConst), L"kNm"});
        cs.AddRow({L"V_Ed", kN(d.dVEdConst), L"kN"});
        cs.AddRow({L"Section class", Num(d.steel.cls.nSection, 0), L""});
        cs.AddRow({L"M_c,Rd", kNm(d.steel.dMcyRd), L"kNm"});
        cs.AddRow({L"M_cr (load on the top flange, ENV 1993-1-1 (F.2))", kNm(d.steel.dMcr), L"kNm"});
        cs.AddRow({L"chi_LT,mod", Num(d.steel.dChiLTmod, 3), L""});
        cs.AddRow({L"M_b,Rd", kNm(d.steel.dMbRd), L"kNm"});
        cs.AddRow({L"V_Rd", kN(d.steel.dVzRd), L"kN"});
        cs.AddRow({L"Deflection (steel and fresh concrete, characteristic)", Num(d.dDeflConst, 1), L"mm"});
        doc.AddTable(cs);

        doc.AddSheet(L"Composite stage");
        CReportTable cp({L"Quantity", L"Clause", L"Value", L"Unit"});
        cp.AddRow({L"b_eff = 2 min(L/8, spacing/2)", L"5.4.1.2", Num(d.dBeff, 1), L"mm"});
        cp.AddRow({L"f_cd", L"EN 1992-1-1 3.1.6", Num(d.dFcd, 3), L"MPa"});
        cp.AddRow({L"N_c,f = 0.85 f_cd b_eff h_c", L"6.2.1.2", kN(d.dNcf), L"kN"});
        cp.AddRow({L"N_pl,a = A f_yd", L"6.2.1.2", kN(d.dNpla), L"kN"});
        cp.AddRow({L"N_c,full = min(N_c,f, N_pl,a), slab force at full connection", L"6.2.1.2", kN(d.full.dNc), L"kN"});
        cp.AddRow({d.full.bPnaInSlab ? L"Plastic neutral axis in the slab, depth" : L"Plastic neutral axis in the steel, below slab top", L"", Num(d.full.dZpl, 2), L"mm"});
        cp.AddRow({L"M_pl,Rd (full connection)", L"6.2.1.2", kNm(d.full.dMpl), L"kNm"});
        cp.AddRow({L"x_pl / h (h = h_c + h_a)", L"6.2.1.2(2)", Num(d.dXplOverH, 3), L""});
        cp.AddRow({L"beta on M_pl,Rd (S420 and S460 only, Figure 6.3)", L"6.2.1.2(2)", Num(d.dBetaPl, 3), L""});
        const zem_eu::CCompositeClass& k = d.cls;
        cp.AddRow({L"Steel in compression under N_c, depth below its top", L"6.2.1.3(3)", Num(k.dCompressedDepth, 2), L"mm"});
        cp.AddRow({L"Compression flange c / t_f", L"EN 1993-1-1 Table 5.2", Num(k.dFlangeCt, 2), L""});
        cp.AddRow({L"Compression flange class (1: in tension)", L"5.5.2", Num(k.nFlange, 0), L""});
        cp.AddRow({L"Stud rows at most 22 t_f eps apart", L"6.6.5.5(2)", Num(k.dRowSpacingLimit, 1), L"mm"});
        cp.AddRow({L"Outer line of studs from the flange edge (2.5 d apart about the web)", L"6.6.5.5(2), 6.6.5.7(4)",
                   Num(k.dEdgeDistance, 1), L"mm"});
        cp.AddRow({L"... at most 9 t_f eps", L"6.6.5.5(2)", Num(k.dEdgeLimit, 1), L"mm"});
        cp.AddRow({L"Flange restrained by the studs (class 1, 5.5.2(1))", L"6.6.5.5(2)", k.bRestrained ? L"yes" : L"no", L""});
        cp.AddRow({L"Web c / t_w", L"EN 1993-1-1 Table 5.2", Num(k.dWebCt, 2), L""});
        cp.AddRow({L"Web compressed fraction alpha", L"EN 1993-1-1 Table 5.2", Num(k.dWebAlpha, 3), L""});
        cp.AddRow({L"Section class for the plastic resistance (1 or 2)", L"6.2.1.1(1)", Num(k.nSection, 0), L""});
        cp.AddRow({L"M_pl,a,Rd (steel alone)", L"", kNm(d.dMplaRd), L"kNm"});
        if (d.bDuctileStuds)
            cp.AddRow({L"M_Rd (partial connection, linear)", L"6.2.1.3(5) (6.3)", kNm(d.dMRd), L"kNm"});
        else
            cp.AddRow({d.dEta >= 1.0 ? L"M_Rd (studs not ductile, full connection: M_pl,Rd)"
                                     : L"M_Rd (studs not ductile, short of full connection: M_c,Rd of the steel alone)",
                       L"6.2.1.3(3), 6.6.1.2(1)", kNm(d.dMRd), L"kNm"});
        cp.AddRow({L"Stud row spacing at most min(6 h_c, 800)", L"6.6.5.5(3)", Num(zem_eu::MaxStudSpacing(in.dSlabThk), 1), L"mm"});
        cp.AddRow({L"w_Ed", L"EN 1990 (6.10)", Num(d.dWEd, 3), L"kN/m"});
        cp.AddRow({L"M_Ed", L"", kNm(d.dMEd), L"kNm"});
        cp.AddRow({L"V_Ed", L"", kN(d.dVEd), L"kN"});
        cp.AddRow({L"V_pl,a,Rd (with shear buckling where it applies)", L"6.2.2.2, 6.2.2.3", kN(d.dVRd), L"kN"});
        doc.AddTable(cp);

        doc.AddSheet(L"Shear connection");
        CReportTable sc({L"Quantity", L"Clause", L"Value", L"Unit"});
        sc.AddRow({L"alpha", L"(6.20)/(6.21)", Num(d.stud.dAlpha, 3), L""});
        sc.AddRow({L"P_Rd, steel", L"(6.18)", kN(d.stud.dPRdSteel), L"kN"});
        sc.AddRow({L"P_Rd, concrete", L"(6.19)", kN(d.stud.dPRdConcrete), L"kN"});
        sc.AddRow({L"P_Rd", L"6.6.3.1", kN(d.stud.dPRd), L"kN"});
        sc.AddRow({L"Studs in half span", L"", Num(d.nStudsHalfSpan, 0), L""});
        sc.AddRow({L"N_c,full (slab force at full connection)", L"6.2.1.2", kN(d.full.dNc), L"kN"});
        sc.AddRow({L"N_c = n P_Rd (at most N_c,full)", L"", kN(d.dNc), L"kN"});
        sc.AddRow({L"eta = N_c / N_c,full", L"6.6.1.2", Num(d.dEta, 3), L""});
        sc.AddRow({L"eta_min", L"6.6.1.2 (6.12)", Num(d.dEtaMin, 3), L""});
        sc.AddRow({L"Ductile studs (16 <= d <= 25, h_sc >= 4 d)", L"6.6.1.2(1)", d.bDuctileStuds ? L"yes" : L"no", L""});
        sc.AddRow({L"h_sc / d (at least 3)", L"6.6.3.1(1)", Num(d.stud.dHeightRatio, 2), L""});
        sc.AddRow({L"d at most 2.5 t_f (no stud taken over the web)", L"6.6.5.7(5)",
                   Num(zem_eu::LargestStudOffTheWeb(in.section.dDim[2]), 1), L"mm"});
        sc.AddRow({L"M_pl,Rd / M_pl,a,Rd (uniform studs at most 2.5, ductile studs)", L"6.6.1.3(3)", Num(d.dMplOverMpla, 3), L""});
        sc.AddRow({L"Uniform studs permitted", L"6.6.1.3(3)", d.bUniformStudsPermitted ? L"yes" : L"no: L/4 checked", L""});
        if (!d.bUniformStudsPermitted) {
            sc.AddRow({L"x (about midway between support and midspan)", L"6.6.1.3(4)", Num(d.dXInter, 1), L"mm"});
            sc.AddRow({L"Studs between the support and x", L"", Num(d.nStudsInter, 0), L""});
            sc.AddRow({L"N_c(x) (at most N_c,full)", L"", kN(d.dNcInter), L"kN"});
            sc.AddRow({L"eta(x)", L"", Num(d.dEtaInter, 3), L""});
            sc.AddRow({d.bDuctileStuds ? L"M_Rd(x) (6.3)" : L"M_Rd(x) (not ductile: M_pl,Rd at full connection, else M_c,Rd of the steel alone)",
                       L"6.2.1.3(5)", kNm(d.dMRdInter), L"kNm"});
            sc.AddRow({L"M_Ed(x)", L"", kNm(d.dMEdInter), L"kNm"});
        }
        sc.AddRow({L"Longitudinal shear each side of the slab (plane a-a), at most N_c / L", L"6.6.6",
                   Num(d.dVLongPerSide, 1), L"kN/m"});
        doc.AddTable(sc);
        doc.AddParagraph(L"The longitudinal shear of the slab (EN 1994-1-1 6.6.6, EN 1992-1-1 6.2.4) is not checked: the "
                         L"transverse reinforcement is the designer's, for the shear above on each side of the beam.");

        doc.AddSheet(L"Serviceability");
        CReportTable sl({L"Quantity", L"Value", L"Unit"});
        sl.AddRow({L"n_0 = E_a / E_cm", Num(d.dN0, 2), L""});
        sl.AddRow({L"n_L = 2 n_0 (5.4.2.2(11))", Num(d.dNL, 2), L""});
        sl.AddRow({L"I (composite, uncracked)", Num(d.dIcomp / 1e4, 0), L"cm4"});
        sl.AddRow({L"Deflection, live + finish", Num(d.dDeflVar, 1), L"mm"});
        sl.AddRow({L"Span / 360", Num(in.dSpan / 360.0, 1), L"mm"});
        sl.AddRow({L"Deflection, total (unpropped)", Num(d.dDeflTotal, 1), L"mm"});
        doc.AddTable(sl);
        doc.AddParagraph(L"Serviceability values are informative; limits are set by the project and the national annex.");
    }
    return doc;
}
