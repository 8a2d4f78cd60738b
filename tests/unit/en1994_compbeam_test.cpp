// EN 1994-1-1 composite beam against hand calculations.
#include "codes/eu/ec_calcsheet.h"
#include "codes/eu/en1994_compbeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace unit_en1994_compbeam_test {

using namespace zem_eu;

namespace {
void ExpectRel(double expected, double actual, const char* what, double rel = 1.0e-6) {
    EXPECT_NEAR(expected, actual, std::fabs(expected) * rel + 1.0e-9) << what;
}
CCompositeBeamInput Ipe400Example() {
    CCompositeBeamInput in;
    in.sect = {400.0, 180.0, 13.5, 8.6};
    in.dFy = 355.0;
    in.dFyNominal = 355.0;
    in.dSlabThk = 130.0;
    in.nStudsPerRow = 1;
    in.dStudSpacing = 150.0;
    in.dStudHeight = 100.0;
    in.dBeamSpacing = 3000.0;
    in.dSpan = 9000.0;
    in.dLoadConstruction = 2.25;
    in.dLoadLive = 9.0;
    in.dLoadFinish = 3.0;
    return in;
}
CISectionProps CompositeBeamProps() { return CheckCompositeBeamEN1994(Ipe400Example()).props; }
// The report export's input record of the beam `c` of steel `grade` (EN 10025),
// its concrete and stud diameter given (C25/30, "SD1 19": c's own).
ZEMEC_ECCB_INP RecordOf(const wchar_t* grade, const CCompositeBeamInput& c) {
    ZEMEC_ECCB_INP in;
    in.header.SetCodeId(ZEMGEN_MEMBER_HEADER::CODE_PAIR_COMPOSITE, ZEMEC_CODE_EC4);
    in.header.firstGroup.strText[0] = L"EN10025";
    in.matl[0].strName = grade;
    in.matl[1].strName = L"SD1 19";
    in.matl[2].strName = L"C25/30";
    const double dims[] = {c.sect.dH, c.sect.dB, c.sect.dTf, c.sect.dTw, c.sect.dR};
    for (int i = 0; i < 5; ++i) in.section.dDim[i] = dims[i];
    in.dSlabThk = c.dSlabThk;
    in.nStuds = c.nStudsPerRow;
    in.dStud[1] = c.dStudSpacing;
    in.dStud[2] = c.dStudHeight;
    in.dSpacing = c.dBeamSpacing;
    in.dSpan = in.dSpan2 = c.dSpan;
    in.dConstruction = c.dLoadConstruction;
    in.dLive = c.dLoadLive;
    in.dFinish = c.dLoadFinish;
    return in;
}
}  // namespace

// IPE 400 (400 x 180 x 13.5 x 8.6, no fillets) S355, solid slab 130 mm C25/30,
// beams at 3 m, span 9 m, one 19 mm stud (hsc 100, fu 450) every 150 mm.
//   A = 2*180*13.5 + 373*8.6 = 8067.8 mm2, Npl,a = 2864.07 kN, Wpl,y = 1 238 322 mm3
//   beff = 2 min(9000/8, 1500) = 2250; fcd = 25/1.5; Nc,f = 0.85*16.667*2250*130 = 4143.75 kN > Npl,a
//   -> PNA in the slab: x = 2864069/(0.85*16.667*2250) = 89.853 mm
//   Mpl,Rd = 2864069*(130 + 200 - 44.93) = 816.47 kNm; Mpl,a,Rd = 439.60 kNm
//   stud: hsc/d = 5.26 > 4 -> alpha 1; (6.18) 0.8*450*pi*19^2/4/1.25 = 81.66 kN,
//         (6.19) 0.29*19^2*sqrt(25*31000)/1.25 = 73.73 kN -> PRd = 73.73 kN
//   studs in half span: floor(4500/150) = 30 -> Nc = 2211.91 kN, eta = 0.77230
//   eta_min = 1 - (355/355)(0.75 - 0.03*9) = 0.52
//   MRd = 439.60 + (816.47 - 439.60)*0.77230 = 730.66 kNm
//   loads: steel 8067.8*77e-6 = 0.6212, slab 130*3000*25e-6 = 9.75 N/mm
//   wEd = 1.35*(0.6212 + 9.75 + 3) + 1.5*9 = 31.551 N/mm; MEd = 319.46 kNm, VEd = 141.98 kN
//   Av = max(8067.8 - 4860 + 116.1, 1.2*373*8.6) = 3849.36, VRd = 788.96 kN
//   construction: the fresh concrete 130*3000*26e-6 = 10.14 N/mm is a construction load Q_cf
//   (EN 1991-1-6 4.11.2, Table 4.2), variable: wEd = 1.35*0.6212 + 1.5*(10.14 + 2.25) = 19.4236,
//   M = 196.66 kNm (1.35 on the concrete gave 17.903 and 181.26 kNm)
//   LTB over the unbraced 9 m span, the wet concrete on the top flange (C1 1.132, C2 0.459,
//   zg = h/2 = 200 mm): Iz = 1 314.18e4, It = 37.43e4, Iw = 4.9005e11,
//   Mcr = C1 pi^2 E Iz/L^2 (sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz) + (C2 zg)^2) - C2 zg) = 105.38 kNm
//   (135.90 kNm were the load at the shear centre), lambda_LT = sqrt(1 238 322*355/Mcr) = 2.0424,
//   curve c (h/b = 2.22 > 2): chi_LT = 0.23887, f = 1 -> Mb,Rd = 105.01 kNm < 196.66 kNm (ratio 1.8728):
//   the construction stage fails
//   Mpl,Rd / Mpl,a,Rd = 1.857 <= 2.5 and ductile studs: uniform studs (6.6.1.3(3))
//   slab's longitudinal shear per side at most Nc / L = 2211.91 / 9 = 245.77 kN/m (6.6.6, not checked)
TEST(EN1994CompositeBeam, HandCalculationIPE400) {
    const CCompositeBeamResult r = CheckCompositeBeamEN1994(Ipe400Example());
    ExpectRel(2250.0, r.dBeff, "beff");
    ExpectRel(4143750.0, r.dNcf, "Nc,f");
    EXPECT_TRUE(r.full.bPnaInSlab);
    ExpectRel(89.85314509803919, r.full.dZpl, "x");
    ExpectRel(816469966.2861018, r.full.dMpl, "Mpl,Rd");
    ExpectRel(81656.2762521059, r.stud.dPRdSteel, "PRd (6.18)");
    ExpectRel(73730.30628988326, r.stud.dPRd, "PRd");
    EXPECT_EQ(30, r.nStudsHalfSpan);
    ExpectRel(0.7722960545631051, r.dEta, "eta");
    ExpectRel(0.52, r.dEtaMin, "eta_min");
    ExpectRel(730656197.742307, r.dMRd, "MRd");
    ExpectRel(319455371.57625, r.dMEd, "MEd");
    ExpectRel(141980.165145, r.dVEd, "VEd");
    ExpectRel(788962.306433761, r.dVRd, "VRd");
    ExpectRel(0.6212206, r.dWConstG, "construction G");
    ExpectRel(10.14, r.dWConstConcrete, "construction Q_cf");
    ExpectRel(196664434.07625, r.dMEdConst, "construction MEd");
    ExpectRel(105375289.22956626, r.steel.dMcr, "construction Mcr");
    ExpectRel(105011150.12424394, r.steel.dMbRd, "construction Mb,Rd");
    ExpectRel(1.872795734963063, r.dRatioConstBending, "construction ratio");
    EXPECT_TRUE(r.bUniformStudsPermitted);
    EXPECT_EQ(0.0, r.dRatioInter);
    ExpectRel(2211.9091886964977 / 9.0, r.dVLongPerSide, "longitudinal shear per side");
    EXPECT_FALSE(r.bPass);
    ExpectRel(0.43721708316900887, r.dRatioBending, "bending ratio");
    ExpectRel(0.6733169189815021, r.dRatioConnection, "connection ratio");
    EXPECT_GT(r.dDeflVar, 0.0);
    EXPECT_GT(r.dDeflTotal, r.dDeflVar);
}

// Load height in M_cr: on the top flange it lowers M_cr, hung below the shear
// centre it raises it, and C2 acts only through C2 zg.
TEST(EN1994CompositeBeam, LoadHeightInTheCriticalMoment) {
    const CISectionProps p = CompositeBeamProps();
    const double atCentre = CriticalMomentLTB(210000.0, 81000.0, p.dIz, p.dIt, p.dIw, 9000.0, 1.132);
    EXPECT_EQ(atCentre, CriticalMomentLTB(210000.0, 81000.0, p.dIz, p.dIt, p.dIw, 9000.0, 1.132, 0.459, 0.0));
    EXPECT_EQ(atCentre, CriticalMomentLTB(210000.0, 81000.0, p.dIz, p.dIt, p.dIw, 9000.0, 1.132, 0.0, 200.0));
    const double above = CriticalMomentLTB(210000.0, 81000.0, p.dIz, p.dIt, p.dIw, 9000.0, 1.132, 0.459, 200.0);
    const double below = CriticalMomentLTB(210000.0, 81000.0, p.dIz, p.dIt, p.dIw, 9000.0, 1.132, 0.459, -200.0);
    EXPECT_LT(above, atCentre);
    EXPECT_GT(below, atCentre);
    // (sqrt(k + c^2) - c)(sqrt(k + c^2) + c) = k: the two heights are reciprocal about the centre value
    EXPECT_NEAR(atCentre * atCentre, above * below, 1e-9 * atCentre * atCentre);
}

// An 80 mm slab (60 mm studs under 20 mm of cover) cannot balance the steel:
// the neutral axis drops into the top flange.
//   Nc,f = 0.85*16.667*2250*80 = 2550.0 kN; Ac = (2864069 - 2550000)/(2*355) = 442.35 mm2
//   zp = 442.35/180 = 2.4575 mm into the flange; moments about the PNA:
//   Mpl,Rd = 2550.0*(2.4575 + 40) + 355*(180*2.4575^2/2 + 180*11.0425^2/2 + 3207.8*197.5425
//            + 2430*390.7925) = 674.43 kNm
TEST(EN1994CompositeBeam, NeutralAxisInTheSteelFlange) {
    CCompositeBeamInput in = Ipe400Example();
    in.dSlabThk = 80.0;
    in.dStudHeight = 60.0;
    const CCompositeBeamResult r = CheckCompositeBeamEN1994(in);
    EXPECT_FALSE(r.full.bPnaInSlab);
    ExpectRel(80.0 + 2.4575039123630638, r.full.dZpl, "PNA depth");
    ExpectRel(674427887.101874, r.full.dMpl, "Mpl,Rd");
}

// Too few studs: the degree of connection falls below eta_min and the check fails.
TEST(EN1994CompositeBeam, ShearConnectionLimits) {
    CCompositeBeamInput in = Ipe400Example();
    in.dStudSpacing = 600.0;  // 7 studs in the half span: eta = 7*73.73/2864.07 = 0.1802
    CCompositeBeamResult r = CheckCompositeBeamEN1994(in);
    EXPECT_EQ(7, r.nStudsHalfSpan);
    ExpectRel(7 * 73730.30628988326 / 2864068.9999999995, r.dEta, "eta");
    EXPECT_GT(r.dRatioConnection, 1.0);
    EXPECT_FALSE(r.bPass);
    EXPECT_DOUBLE_EQ(1.0, MinimumDegreeOfConnection(355.0, 26000.0, true));
    EXPECT_DOUBLE_EQ(0.4, MinimumDegreeOfConnection(235.0, 1000.0, true));
}

// EN 1994-1-1 6.6.1.2 (6.12): f_y is the grade's nominal yield strength,
// not the one reduced for a thick flange (the larger eta_min, the safe
// reading). A rolled I 701 x 475 x 95 x 130 (r 15) of S275: f_y 225 MPa at
// 130 mm (EN 10025-2 Table 7, 100 < t <= 150), slab 150 mm, beams 3 m
// apart, span 12 m, 19 mm studs 100 high at 150. By hand:
//   nominal 275: 1 - (355 / 275)(0.75 - 0.03 x 12) = 0.49655
//   225 (what it took): 1 - (355 / 225) 0.39 = 0.38467, taken as 0.4
// A nominal f_y below the strength at thickness is refused.
TEST(EN1994CompositeBeam, EtaMinTakesTheGradesNominalYieldStrength) {
    CCompositeBeamInput in;
    in.sect = {701.0, 475.0, 130.0, 95.0, 15.0};
    in.dFy = 225.0;
    in.dFyNominal = 275.0;
    in.dSlabThk = 150.0;
    in.nStudsPerRow = 1;
    in.dStudSpacing = 150.0;
    in.dStudHeight = 100.0;
    in.dBeamSpacing = 3000.0;
    in.dSpan = 12000.0;
    in.dLoadLive = 10.0;
    const double etaMin = 1.0 - 355.0 / 275.0 * 0.39;
    ExpectRel(0.4965454545454545, etaMin, "hand");
    ExpectRel(etaMin, CheckCompositeBeamEN1994(in).dEtaMin, "eta_min, engine");
    ZEMEC_ECCB_INP rec = RecordOf(L"S275", in);
    ZEMEC_ECCB_RES res;
    CZemCalc_EC_GECCB(ZEMEC_CODE_EC4).CHK_MEMBER(rec, &res);
    EXPECT_EQ(225.0, res.matlSteel.dFy);
    ExpectRel(etaMin, res.detail.dEtaMin, "eta_min, through the report export's check");
    in.dFyNominal = 224.0;
    EXPECT_THROW(CheckCompositeBeamEN1994(in), std::invalid_argument);
    in.dFyNominal = 0.0;
    EXPECT_THROW(CheckCompositeBeamEN1994(in), std::invalid_argument);
}

// EN 1994-1-1 6.2.1.2(2), Figure 6.3: S420 / S460 with x_pl / h > 0.15 take
// beta M_pl,Rd, beta = 1 - 0.15 (x_pl / h - 0.15) / 0.25, down to 0.85 at 0.4.
// IPE 600 (600 x 220 x 12 x 19, r 24) S460 (fy 460, tf <= 40 mm), solid slab
// 100 mm C25/30, span 8 m, two 19 mm studs 80 mm high a row. Hand values from
// a python integration of the rolled I (each fillet in 20 000 layers by Simpson's rule):
//   A = 15 598.44 mm2, N_pl,a = 7175.28 kN, W_pl,y = 3 512 400 mm3, M_pl,a,Rd = 1615.70 kNm
//   beams at 2 m: b_eff 2000, N_c,f = 2833.33 kN, PNA 43.358 mm into the steel,
//     x_pl = 143.358, x_pl / h = 143.358 / 700 = 0.20480, beta 0.96712,
//     M_pl,Rd = 2243.79 kNm, M_Rd = 2170.02 kNm (rows at 150: 52 x 73.73 kN, eta = 1)
//   beams at 1 m: b_eff 1000, x_pl / h = 0.38811, beta 0.85713, M_pl,Rd 2020.64, M_Rd 1731.96
//   beams at 2 m, one stud a row at 300: 13 x 73.73 = 958.49 kN, eta = 0.33829,
//     M_Rd = 1615.70 + (0.96712 x 2243.79 - 1615.70) 0.33829 = 1803.23 kNm (1828.18 without beta)
//   beams at 0.6 m: b_eff 600, x_pl / h = 0.46144 > 0.4: no plastic resistance, no verdict
TEST(EN1994CompositeBeam, HighStrengthSteelReducesThePlasticMoment) {
    const auto ipe600Input = [](double spacing, int perRow, double rowSpacing, bool highStrength) {
        CCompositeBeamInput in;
        in.sect = {600.0, 220.0, 19.0, 12.0, 24.0};
        in.dFy = 460.0;
        in.dFyNominal = 460.0;
        in.bS460 = highStrength;
        in.bS420OrS460 = highStrength;
        in.dSlabThk = 100.0;
        in.nStudsPerRow = perRow;
        in.dStudSpacing = rowSpacing;
        in.dStudHeight = 80.0;
        in.dBeamSpacing = spacing;
        in.dSpan = 8000.0;
        in.dLoadLive = 10.0;
        return in;
    };
    const auto ipe600 = [&](double spacing, int perRow, double rowSpacing, bool highStrength) {
        return CheckCompositeBeamEN1994(ipe600Input(spacing, perRow, rowSpacing, highStrength));
    };
    struct Row { double spacing; int perRow; double rowSpacing; double xOverH, beta, mpl, mrd; } rows[] = {
        {2000.0, 2, 150.0, 0.2047964093499418, 0.9671221543900349, 2243.793666725706e6, 2170.022564970481e6},
        {1000.0, 2, 150.0, 0.38811248940515236, 0.8571325063569086, 2020.643002474501e6, 1731.9588011635182e6},
        {2000.0, 1, 300.0, 0.2047964093499418, 0.9671221543900349, 2243.793666725706e6, 1803.2254610612178e6},
    };
    for (const Row& row : rows) {
        const CCompositeBeamResult r = ipe600(row.spacing, row.perRow, row.rowSpacing, true);
        ExpectRel(row.xOverH, r.dXplOverH, "x_pl / h", 1.0e-4);
        ExpectRel(row.beta, r.dBetaPl, "beta", 1.0e-5);
        ExpectRel(row.mpl, r.full.dMpl, "M_pl,Rd", 1.0e-5);
        ExpectRel(row.mrd, r.dMRd, "M_Rd", 1.0e-5);
        EXPECT_TRUE(r.strNoVerdict.empty()) << r.strNoVerdict;
        // the same beam of a grade the clause does not name keeps M_pl,Rd in (6.3)
        const CCompositeBeamResult plain = ipe600(row.spacing, row.perRow, row.rowSpacing, false);
        EXPECT_DOUBLE_EQ(1.0, plain.dBetaPl);
        ExpectRel(row.perRow == 2 ? row.mpl : 1828.181634141505e6, plain.dMRd, "M_Rd without beta", 1.0e-5);
    }
    // Past x_pl / h = 0.4 the clause leaves the plastic resistance: no verdict, and why.
    const CCompositeBeamResult deep = ipe600(600.0, 2, 150.0, true);
    ExpectRel(0.4614389214272364, deep.dXplOverH, "x_pl / h", 1.0e-4);
    EXPECT_TRUE(std::isnan(deep.dMRd));
    EXPECT_FALSE(deep.bPass);
    EXPECT_NE(std::string::npos, deep.strNoVerdict.find("6.2.1.2(2)")) << deep.strNoVerdict;
    EXPECT_NE(std::string::npos, deep.strNoVerdict.find("x_pl / h = 0.461 > 0.4")) << deep.strNoVerdict;
    EXPECT_TRUE(ipe600(600.0, 2, 150.0, false).strNoVerdict.empty());
    // Through the check of the report export: the grade names the rule
    // (S460 and S420 take beta, S355 does not), and
    // past 0.4 the check does not run, saying why.
    const auto report = [&](const wchar_t* grade, double spacing) {
        ZEMEC_ECCB_INP in = RecordOf(grade, ipe600Input(spacing, 2, 150.0, false));
        ZEMEC_ECCB_RES res;
        CZemCalc_EC_GECCB(ZEMEC_CODE_EC4).CHK_MEMBER(in, &res);
        return res;
    };
    ExpectRel(0.9671221543900349, report(L"S460", 2000.0).detail.dBetaPl, "S460 beta", 1.0e-5);
    EXPECT_LT(report(L"S420", 2000.0).detail.dBetaPl, 1.0);
    EXPECT_DOUBLE_EQ(1.0, report(L"S355", 2000.0).detail.dBetaPl);
    const ZEMEC_ECCB_RES none = report(L"S460", 600.0);
    EXPECT_FALSE(none.bChecked);
    EXPECT_FALSE(none.bPass);
    EXPECT_NE(std::string::npos, none.strMessage.str().find(L"6.2.1.4 or 6.2.1.5")) << none.strMessage.GetLength();
    EXPECT_TRUE(report(L"S355", 600.0).bChecked);
    // Figure 6.3 at its corners and between them
    EXPECT_DOUBLE_EQ(1.0, PlasticReductionHighStrength(0.15));
    EXPECT_DOUBLE_EQ(0.925, PlasticReductionHighStrength(0.275));
    EXPECT_DOUBLE_EQ(0.85, PlasticReductionHighStrength(0.4));
    EXPECT_TRUE(std::isnan(PlasticReductionHighStrength(0.4000001)));
}

// EN 1994-1-1 6.2.1.1(1), 5.5.2: the plastic resistance needs a section of
// class 1 or 2 in the composite stage; a class 3 compression flange counts as
// class 1 only where the studs restrain it by 6.6.5.5(2) (rows at most
// 22 t_f eps apart, the outer line at most 9 t_f eps from the flange's edge;
// the studs of a row taken 2.5 d apart about the web).
// HE 300 A (290 x 300 x 14 x 8.5, r 27) S355, eps = 0.81362, slab 100 mm
// C25/30, beams 1 m apart, span 6 m, 19 mm studs 76 mm high, loads 1 / 80 /
// 1.5 kN/m. By hand (python, the fillets in 20 000 layers):
//   flange c / t_f = 118.75 / 14 = 8.482 > 10 eps = 8.136: class 3 (<= 14 eps = 11.39)
//   22 t_f eps = 250.59 mm, 9 t_f eps = 102.516 mm
//   N_pl,a = 3994.74 kN, N_c,f = 1416.67 kN, P_Rd = 73.73 kN
//   one stud a row at 200: 15 studs, N_c = 1105.95 kN, eta = 0.78067; the steel
//     above 13.562 mm is compressed (the flange's outstands); the line 150 mm
//     from the edge > 102.52: not restrained, class 3, no plastic resistance
//     (it gave M_Rd = 491.06 + (634.47 - 491.06) 0.78067 = 603.02 kN m, ratio 0.945)
//   three a row at 200: edge 150 - 47.5 = 102.5 <= 102.52: restrained, class 1;
//     45 studs >= N_c,f: M_Rd = M_pl,Rd = 634.47 kN m (compressed 12.104 mm)
//   three a row at 260 > 250.59: not restrained
//   two a row at 100 under 200 mm, beams 3 m apart: N_c,f = 4250 kN > N_pl,a
//     and 60 studs carry N_pl,a: the steel is all in tension, the flange
//     needs no restraint (edge 126.25 > 102.52): M_Rd = 1002.70 kN m
// I 1000 x 300 x 22 x 8 (no fillets) S355, one stud a row at 200 under
// 100 mm: N_c = 1105.95 kN, the steel compressed down to 305.29 mm, web
// alpha = 283.29 / 956 = 0.29633, c / t_w = 119.5 > 41.5 eps / alpha = 113.94:
// the web is past class 2, no plastic resistance.
TEST(EN1994CompositeBeam, ThePlasticResistanceNeedsClass1Or2) {
    const auto input = [](CISection sect, double slab, double spacing, int perRow, double rowSpacing) {
        CCompositeBeamInput in;
        in.sect = sect;
        in.dFy = 355.0;
        in.dFyNominal = 355.0;
        in.dSlabThk = slab;
        in.nStudsPerRow = perRow;
        in.dStudSpacing = rowSpacing;
        in.dStudHeight = 76.0;
        in.dBeamSpacing = spacing;
        in.dSpan = 6000.0;
        in.dLoadConstruction = 1.0;
        in.dLoadLive = 80.0;
        in.dLoadFinish = 1.5;
        return in;
    };
    const auto beam = [&](CISection sect, double slab, double spacing, int perRow, double rowSpacing) {
        return CheckCompositeBeamEN1994(input(sect, slab, spacing, perRow, rowSpacing));
    };
    const CISection he300a = {290.0, 300.0, 14.0, 8.5, 27.0};
    struct Row {
        const char* what;
        CCompositeBeamResult r;
        double depth;
        int flange;
        bool restrained;
        double mrd;          // NaN: no verdict
        const char* reason;  // in the no-verdict text
    } rows[] = {
        {"one central line", beam(he300a, 100.0, 1000.0, 1, 200.0), 13.562356501718217, 3, false, NAN,
         "the outer line of studs 150.0 mm from the flange's edge > 9 t_f eps = 102.5 mm"},
        {"three a row", beam(he300a, 100.0, 1000.0, 3, 200.0), 12.10361437815757, 3, true, 634468144.1530309, ""},
        {"three a row, rows too far apart", beam(he300a, 100.0, 1000.0, 3, 260.0), 12.10361437815757, 3, false, NAN,
         "rows 260 mm apart > 22 t_f eps = 250.6 mm"},
        {"the steel all in tension", beam(he300a, 200.0, 3000.0, 2, 100.0), 0.0, 1, false, 1002703633.4532963, ""},
        {"a slender web", beam({1000.0, 300.0, 22.0, 8.0}, 100.0, 1000.0, 1, 200.0), 305.2896840936181, 1, true, NAN,
         "its web, compressed over alpha = 0.296 of c, has c / t_w = 119.50 > 113.94"},
    };
    for (const Row& row : rows) {
        const CCompositeClass& c = row.r.cls;
        ExpectRel(row.depth, c.dCompressedDepth, row.what, 1.0e-6);
        EXPECT_EQ(row.flange, c.nFlange) << row.what;
        EXPECT_EQ(row.restrained, c.bRestrained) << row.what;
        if (std::isnan(row.mrd)) {
            EXPECT_TRUE(std::isnan(row.r.dMRd)) << row.what;
            EXPECT_FALSE(row.r.bPass) << row.what;
            EXPECT_NE(std::string::npos, row.r.strNoVerdict.find(row.reason)) << row.what << ": " << row.r.strNoVerdict;
            EXPECT_NE(std::string::npos, row.r.strNoVerdict.find("6.2.1.1(1)")) << row.what;
        } else {
            EXPECT_TRUE(row.r.strNoVerdict.empty()) << row.what << ": " << row.r.strNoVerdict;
            ExpectRel(row.mrd, row.r.dMRd, row.what, 1.0e-5);  // the engine cuts each fillet in 400 layers
        }
    }
    ExpectRel(0.29632812143683906, rows[4].r.cls.dWebAlpha, "web alpha");
    EXPECT_EQ(3, rows[4].r.cls.nWeb);
    // Through the check of the report export: no verdict, saying why.
    ZEMEC_ECCB_INP in = RecordOf(L"S355", input(he300a, 100.0, 1000.0, 1, 200.0));
    ZEMEC_ECCB_RES res;
    EXPECT_FALSE(CZemCalc_EC_GECCB(ZEMEC_CODE_EC4).CHK_MEMBER(in, &res));
    EXPECT_FALSE(res.bChecked);
    EXPECT_NE(std::string::npos, res.strMessage.str().find(L"6.6.5.5(2)"));
}

TEST(EN1994CompositeBeam, InvalidInputsAreRefused) {
    CCompositeBeamInput in = Ipe400Example();
    in.dSpan = 0.0;
    EXPECT_THROW(CheckCompositeBeamEN1994(in), std::invalid_argument);
    in = Ipe400Example();
    in.dLoadLive = -1.0;
    EXPECT_THROW(CheckCompositeBeamEN1994(in), std::invalid_argument);
    in = Ipe400Example();
    in.sect.dTf = 250.0;
    EXPECT_THROW(CheckCompositeBeamEN1994(in), std::invalid_argument);
}

TEST(EN1994CompositeBeam, StudLayoutsNoBeamCanHoldAreRefused) {
    struct Row { const char* what; void (*change)(CCompositeBeamInput&); const char* message; } rows[] = {
        {"spacing 1e-6 mm", [](CCompositeBeamInput& in) { in.dStudSpacing = 1.0e-6; }, "is below 5 d = 95 mm"},
        {"spacing just under 5 d", [](CCompositeBeamInput& in) { in.dStudSpacing = 94.9; }, "is below 5 d"},
        // 6.6.5.7(4), solid slab: 2.5 d across; 1 + floor((180 - 40 - 19) / 47.5) = 3 fit
        {"1e9 studs per row", [](CCompositeBeamInput& in) { in.nStudsPerRow = 1000000000; }, "at most 3 fit"},
        {"four across a 180 mm flange", [](CCompositeBeamInput& in) { in.nStudsPerRow = 4; }, "at most 3 fit"},
        {"span past any count", [](CCompositeBeamInput& in) { in.dSpan = 1.0e300; }, "is beyond any beam"},
        {"100 mm studs in a 119 mm slab", [](CCompositeBeamInput& in) { in.dSlabThk = 119.0; },
         "does not fit a slab of 119 mm under 20 mm of cover"},
        {"1e-300 mm slab", [](CCompositeBeamInput& in) { in.dSlabThk = 1.0e-300; }, "does not fit a slab"},
        {"beams closer than a flange width", [](CCompositeBeamInput& in) { in.dBeamSpacing = 179.0; },
         "beam spacing 179 mm is less than the flange width"},
        // 6.6.1.1(1)P: no shear connectors, no composite beam (eta was 0,
        // the connection ratio +inf)
        {"no studs", [](CCompositeBeamInput& in) { in.nStudsPerRow = 0; },
         "0 studs per row: a beam without shear connectors is not composite"},
        {"rows 5 m apart on a 9 m span", [](CCompositeBeamInput& in) { in.dStudSpacing = 5000.0; },
         "leaves no row of studs within half the span"},
        // 6.6.3.1(1): (6.18), (6.19) hold for h_sc / d >= 3 only (P_Rd was 0,
        // the connection ratio +inf)
        {"50 mm stud of 19 mm", [](CCompositeBeamInput& in) { in.dStudHeight = 50.0; },
         "stud height h_sc = 50 mm is less than 3 d = 57 mm"},
        {"stud just under 3 d", [](CCompositeBeamInput& in) { in.dStudHeight = 56.99; }, "6.6.3.1(1)"},
        // 6.6.5.5(3): rows no further apart than 6 h_c (780 mm under 130 mm) nor 800 mm
        {"rows 1000 mm apart under a 130 mm slab", [](CCompositeBeamInput& in) { in.dStudSpacing = 1000.0; },
         "stud spacing 1000 mm is above min(6 h_c, 800 mm) = 780 mm"},
        {"rows just past 6 h_c", [](CCompositeBeamInput& in) { in.dStudSpacing = 780.01; }, "6.6.5.5(3)"},
        {"rows 850 mm apart under a 200 mm slab",
         [](CCompositeBeamInput& in) { in.dSlabThk = 200.0, in.dStudSpacing = 850.0; },
         "is above min(6 h_c, 800 mm) = 800 mm"},
        // 6.6.5.7(5): studs off the web at most 2.5 t_f across; HE 160 AA
        // (148 x 160 x 7 x 4.5, r 15): 17.5 mm < 19 mm (two a row passed at 0.962)
        {"two 19 mm studs a row on HE 160 AA",
         [](CCompositeBeamInput& in) { in.sect = {148.0, 160.0, 7.0, 4.5, 15.0}, in.nStudsPerRow = 2; },
         "studs of d = 19 mm on a flange of t_f = 7 mm: a stud not directly over the web is at most 2.5 t_f = "
         "17.5 mm across (EN 1994-1-1 6.6.5.7(5)), and 2 studs a row stand off the web"},
        // one a row: the input does not place it over the web (IPE 160, t_f 7.4: 18.5 mm)
        {"one 19 mm stud a row on IPE 160",
         [](CCompositeBeamInput& in) { in.sect = {160.0, 82.0, 7.4, 5.0, 9.0}; },
         "2.5 t_f = 18.5 mm across (EN 1994-1-1 6.6.5.7(5)), and the input does not place the one stud of a row "
         "over the web"},
    };
    for (const Row& row : rows) {
        CCompositeBeamInput in = Ipe400Example();
        row.change(in);
        try {
            CheckCompositeBeamEN1994(in);
            ADD_FAILURE() << row.what;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << row.what << ": " << e.what();
        }
    }
    // What fits is checked: three across the flange (2.5 d = 47.5 mm apart,
    // 20 mm clear of both edges: 20 + 9.5 + 2 x 47.5 + 9.5 + 20 = 154 <= 180),
    // rows at exactly 5 d. HE 300 B (b = 300): 1 + floor(241 / 47.5) = 6 fit, 7 do not.
    CCompositeBeamInput in = Ipe400Example();
    in.nStudsPerRow = 3;
    in.dStudSpacing = 95.0;
    EXPECT_EQ(3 * 47, CheckCompositeBeamEN1994(in).nStudsHalfSpan);
    in.sect = {300.0, 300.0, 19.0, 11.0, 27.0};
    in.nStudsPerRow = 6;
    EXPECT_EQ(6 * 47, CheckCompositeBeamEN1994(in).nStudsHalfSpan);
    in.nStudsPerRow = 7;
    EXPECT_THROW(CheckCompositeBeamEN1994(in), std::invalid_argument);
    // A flange of exactly d / 2.5 holds the studs (IPE 180, t_f 8: 20 mm >= 19; 7.6 mm: 19).
    in = Ipe400Example();
    in.sect.dTf = 7.6;
    EXPECT_NO_THROW(CheckCompositeBeamEN1994(in));
    // Rows at exactly 6 h_c = 780 mm are held (5 rows in 4.5 m).
    in = Ipe400Example();
    in.dStudSpacing = 780.0;
    EXPECT_EQ(5, CheckCompositeBeamEN1994(in).nStudsHalfSpan);
    // A stud of exactly 3 d is one: alpha = 0.2 (3 + 1) = 0.8 (6.20).
    in = Ipe400Example();
    in.dStudHeight = 57.0;
    EXPECT_DOUBLE_EQ(0.8, CheckCompositeBeamEN1994(in).stud.dAlpha);
    // A very long span counts its rows without overflow (1e9 m: 3.33e9 rows).
    in = Ipe400Example();
    in.dSpan = 1.0e12;
    const CCompositeBeamResult r = CheckCompositeBeamEN1994(in);
    EXPECT_EQ(3333333333LL, r.nStudsHalfSpan);
    EXPECT_GT(r.dMRd, 0.0);
}

// EN 1994-1-1 6.6.1.3(3), (4): uniform studs are permitted between the
// critical sections only where M_pl,Rd <= 2.5 M_pl,a,Rd (with ductile
// studs); otherwise the section midway, L / 4, is checked with the studs
// between it and the support. HE 220 A (210 x 220 x 11 x 7, r 18) S275,
// slab 200 mm C25/30, beams 2 m apart, span 6 m, two 19 mm studs (h_sc 100)
// a row at 250, live 58.62 kN/m. By hand (python, the fillets in 200 000
// layers):
//   A = 6434.12 mm2, N_pl,a = 1769.38 kN, W_pl,y = 568 457 mm3, M_pl,a,Rd = 156.326 kNm
//   b_eff = 1500, N_c,f = 4250 kN > N_pl,a: x = 83.265 mm, M_pl,Rd = 465.998 kNm = 2.981 M_pl,a,Rd
//   P_Rd = 73.730 kN; midspan: 2 x floor(3000 / 250) = 24 studs >= N_pl,a: eta = 1, M_Rd = 465.998
//   w_Ed = 1.35 (0.4954 + 10) + 1.5 x 58.62 = 102.099 N/mm, M_Ed = 459.445 kNm: ratio 0.98594
//   L / 4 = 1500: 2 x floor(1500 / 250) = 12 studs, N_c = 884.764 kN, eta = 0.50004,
//     M_Rd = 156.326 + (465.998 - 156.326) 0.50004 = 311.175 kNm, M_Ed = w 1500 x 4500 / 2 =
//     344.584 kNm: ratio 1.10736, the connection fails there
// (a row counted at the support itself, 14 studs, would give 1.0226; the
// input does not say where the first row stands: the least count, rows s
// apart from s). The IPE 400 example with studs of h_sc 70 < 4 d, not
// ductile: the L / 4 section is checked though M_pl,Rd < 2.5 M_pl,a,Rd, with
// the steel beam's own M_c,Rd short of full connection there (15 studs of
// 69.10 kN; IPE 400 S355 class 1 in bending: W_pl f_y = 439.60 kNm).
TEST(EN1994CompositeBeam, UniformStudsNeedTheSectionAtAQuarterSpanPast2point5) {
    CCompositeBeamInput in;
    in.sect = {210.0, 220.0, 11.0, 7.0, 18.0};
    in.dFy = 275.0;
    in.dFyNominal = 275.0;
    in.dSlabThk = 200.0;
    in.nStudsPerRow = 2;
    in.dStudSpacing = 250.0;
    in.dStudHeight = 100.0;
    in.dBeamSpacing = 2000.0;
    in.dSpan = 6000.0;
    in.dLoadLive = 58.62;
    const CCompositeBeamResult r = CheckCompositeBeamEN1994(in);
    ExpectRel(465.99814709883805e6, r.full.dMpl, "M_pl,Rd", 1e-5);
    ExpectRel(156.32579115469417e6, r.dMplaRd, "M_pl,a,Rd", 1e-5);
    EXPECT_FALSE(r.bUniformStudsPermitted);
    ExpectRel(0.98593680083326, r.dRatioBending, "midspan", 1e-5);
    ExpectRel(1500.0, r.dXInter, "x");
    EXPECT_EQ(12, r.nStudsInter);
    ExpectRel(884763.675478599, r.dNcInter, "N_c(L/4)");
    ExpectRel(311.17450528117325e6, r.dMRdInter, "M_Rd(L/4)", 1e-5);
    ExpectRel(344.5835417586415e6, r.dMEdInter, "M_Ed(L/4)", 1e-5);
    ExpectRel(1.107364311376603, r.dRatioInter, "L/4", 1e-5);
    EXPECT_FALSE(r.bPass);
    EXPECT_TRUE(r.strNoVerdict.empty());

    CCompositeBeamInput stubby = Ipe400Example();
    stubby.dStudHeight = 70.0;
    const CCompositeBeamResult s = CheckCompositeBeamEN1994(stubby);
    EXPECT_FALSE(s.bDuctileStuds);
    EXPECT_FALSE(s.bUniformStudsPermitted);
    EXPECT_EQ(15, s.nStudsInter);
    EXPECT_LT(s.dEtaInter, 1.0);
    ExpectRel(439604310.0, s.dMRdInter, "M_c,Rd of the steel alone", 1e-5);
    ExpectRel(0.75 * 319455371.57625 / 439604310.0, s.dRatioInter, "M_Ed(L/4) / M_c,Rd", 1e-5);
}

// EN 1994-1-1 6.2.1.3(3), 6.6.1.2(1): studs that are not ductile (d below
// 16 mm, or h_sc below 4 d) give no partial-connection resistance: short of
// full connection the composite bending row is the steel beam's own M_c,Rd
// (EN 1993-1-1 6.2.5), at full connection M_pl,Rd. The IPE 400 example
// (M_pl,a,Rd = W_pl f_y = 1 238 322 x 355 = 439.60 kNm, class 1 in bending;
// M_pl,Rd 816.47 kNm; M_Ed 319.46 kNm), by hand (python):
//   19 mm studs 70 high (h_sc / d 3.68 < 4): alpha 0.93684, P_Rd 69.074 kN,
//     30 studs, eta 0.72352: 439.60 kNm, ratio 0.72669 ((6.3) gave 712.27 kNm)
//   19 mm studs 70 high, three a row at 95: 141 x 69.074 kN > N_c,full: eta 1,
//     M_pl,Rd 816.47 kNm
//   13 mm studs 100 high, one or three a row: 6.6.3.1(1) gives P_Rd for 16 <= d
//     <= 25 mm only (it read 0.29 x 13^2 sqrt(25 x 31000) / 1.25 = 34.516 kN,
//     eta 0.36155, and full connection with three a row at 95): the studs count
//     for nothing, eta 0, 439.60 kNm, and the degree of connection has no verdict
// HE 300 A S355 under 100 mm, one 19 mm stud 70 high a row at 200 (its
// class 3 flange unrestrained, no verdict with ductile studs): short of full
// connection the steel alone, M_c,Rd of its own class in bending, a verdict.
// Through the check of the report export the summary's bending row names
// the steel beam's clause.
TEST(EN1994CompositeBeam, StudsThatAreNotDuctileGiveNoPartialConnectionResistance) {
    const auto beam = [](double d, double hsc, int perRow, double rowSpacing) {
        CCompositeBeamInput in = Ipe400Example();
        in.dStudDia = d;
        in.dStudHeight = hsc;
        in.nStudsPerRow = perRow;
        in.dStudSpacing = rowSpacing;
        return in;
    };
    struct Row { const char* what; CCompositeBeamInput in; double eta, mrd; } rows[] = {
        {"19 mm studs 70 high", beam(19.0, 70.0, 1, 150.0), 0.7235194616433303, 439604434.25},
        {"19 mm studs 70 high, full connection", beam(19.0, 70.0, 3, 95.0), 1.0, 816469966.2861018},
        {"13 mm studs", beam(13.0, 100.0, 1, 150.0), 0.0, 439604434.25},
        {"13 mm studs, three a row", beam(13.0, 100.0, 3, 95.0), 0.0, 439604434.25},
    };
    for (const Row& row : rows) {
        const CCompositeBeamResult r = CheckCompositeBeamEN1994(row.in);
        EXPECT_FALSE(r.bDuctileStuds) << row.what;
        ExpectRel(row.eta, r.dEta, row.what, 1e-9);
        ExpectRel(row.mrd, r.dMRd, row.what, 1e-5);
        ExpectRel(319455371.57625 / row.mrd, r.dRatioBending, row.what, 1e-5);
        EXPECT_TRUE(r.strNoVerdict.empty()) << row.what << ": " << r.strNoVerdict;
        if (StudResistanceGiven(row.in.dStudDia)) {
            EXPECT_EQ(row.eta < 1.0, r.dRatioConnection > 1.0) << row.what;  // eta_min = 1 without ductile studs
        } else {
            EXPECT_TRUE(std::isnan(r.dRatioConnection)) << row.what;
            EXPECT_NE(std::string::npos, r.strNoStudResistance.find("6.6.3.1(1)")) << row.what;
            EXPECT_FALSE(r.bPass) << row.what;
        }
    }
    CCompositeBeamInput he300a;
    he300a.sect = {290.0, 300.0, 14.0, 8.5, 27.0};
    he300a.dFy = he300a.dFyNominal = 355.0;
    he300a.dSlabThk = 100.0;
    he300a.nStudsPerRow = 1;
    he300a.dStudSpacing = 200.0;
    he300a.dStudHeight = 70.0;
    he300a.dBeamSpacing = 1000.0;
    he300a.dSpan = 6000.0;
    he300a.dLoadLive = 80.0;
    const CCompositeBeamResult h = CheckCompositeBeamEN1994(he300a);
    EXPECT_LT(h.dEta, 1.0);
    EXPECT_EQ(3, h.cls.nSection);
    EXPECT_TRUE(h.strNoVerdict.empty()) << h.strNoVerdict;
    EXPECT_EQ(h.steel.dMcyRd, h.dMRd);
    EXPECT_LT(h.dMRd, h.dMplaRd);  // its own class 3 in bending: W_el f_y
    ZEMEC_ECCB_INP in = RecordOf(L"S355", rows[0].in);
    ZEMEC_ECCB_RES res;
    CZemCalc_EC_GECCB(ZEMEC_CODE_EC4).CHK_MEMBER(in, &res);
    ASSERT_GE(res.arDesign.GetSize(), 3);
    EXPECT_EQ(res.detail.dMRd, res.arDesign[2].dRd);
    ExpectRel(439604434.25, res.arDesign[2].dRd, "the report export's bending row", 1e-5);
    EXPECT_NE(std::string::npos, res.arDesign[2].strClause.str().find(L"EN 1993-1-1 6.2.5"));
}

// The result record of the composite check carries its two stages, the parts
// of the section and the five summary rows, each as the check computed it
// (the IPE 400 example above, through the check of the report export).
TEST(EN1994CompositeBeam, ResultRecordHoldsStagesPartsAndSummaryRows) {
    ZEMEC_ECCB_INP in = RecordOf(L"S355", Ipe400Example());
    ZEMEC_ECCB_RES res;
    CZemCalc_EC_GECCB calc(ZEMEC_CODE_EC4);
    EXPECT_FALSE(calc.CHK_MEMBER(in, &res));  // the construction stage fails (see above)
    const CCompositeBeamResult& d = res.detail;

    ASSERT_EQ(1, res.arBefore.GetSize());
    const ZEMEC_ECCB_RES_BFORE_PACK& before = res.arBefore[0];
    ExpectRel(19.4236, before.dWEd, "construction wEd", 1.0e-4);
    EXPECT_EQ(d.dMEdConst, before.dMEd);
    EXPECT_EQ(d.steel.dMbRd, before.dMbRd);
    EXPECT_EQ(d.dRatioConstBending, before.dRatioBending);

    ASSERT_EQ(1, res.arAfter.GetSize());
    const ZEMEC_ECCB_RES_AFTER_PACK& after = res.arAfter[0];
    // C25/30 given, its aggregate not: E_cm 0.7 x 31000 (EN 1992-1-1 3.1.3(2)),
    // P_Rd 0.29 x 19^2 sqrt(25 x 21700) / 1.25 = 61.688 kN, eta 30 x 61.688 / 2864.07 = 0.64615
    ExpectRel(0.64615, after.dEta, "eta", 1.0e-4);
    EXPECT_TRUE(after.bPnaInSlab);
    EXPECT_EQ(d.dMRd, after.dMRd);
    ASSERT_EQ(2, after.arPart.GetSize());
    const ZEMBASE_COMPBEAM_PART& slab = after.arPart[0];
    const ZEMBASE_COMPBEAM_PART& steel = after.arPart[1];
    ExpectRel(2250.0 * 130.0, slab.dArea, "slab area");
    ExpectRel(65.0, slab.dCentroid, "slab centroid");
    ExpectRel(0.85 * after.dFcd * slab.dArea, slab.dPlasticForce, "slab force 0.85 fcd beff hc");
    ExpectRel(8067.8, steel.dArea, "steel area");
    ExpectRel(330.0, steel.dCentroid, "steel centroid");
    ExpectRel(after.dNpla, steel.dPlasticForce, "steel force");

    const struct {
        double ratio;
        bool pass;
    } expected[] = {{d.dRatioConstBending, false}, {d.dRatioConstShear, true}, {d.dRatioBending, true},
                    {d.dRatioShear, true},        {d.dRatioConnection, true}};
    ASSERT_EQ(5, res.arDesign.GetSize());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i].ratio, res.arDesign[i].dRatio) << i;
        EXPECT_EQ(expected[i].pass, res.arDesign[i].bPass) << i;
    }
    EXPECT_EQ(ZEMEC_ECCB_RES_DESIGN::NONE, res.arDesign[4].nUnit);
    ExpectRel(0.52, res.arDesign[4].dEd, "eta_min");
    EXPECT_EQ(after.dEta, res.arDesign[4].dRd);
}

}  // namespace unit_en1994_compbeam_test

namespace unit_en1994_compbeam_test {

// The concrete's class not given: each ratio its worst over C20/25 to C60/75
// (EN 1994-1-1 3.1(2)). A lower class lowers the slab's force and the
// bending resistance; a higher one may need the larger degree of connection:
// IPE 400 S355 (no fillets) under 100 mm, beams 0.8 m apart (b_eff 800),
// span 9 m, one 16 mm stud 80 high every 150 mm, 30 in the half span. By hand
// (python): eta_min (6.12) = 1 - (0.75 - 0.27) = 0.52; P_Rd is (6.18)'s
// 57.906 kN from C30/37 up, while N_c,full = N_c,f = 0.85 f_ck / 1.5 x 800 x
// 100 grows with the class: to C35/45 full connection (ratio 0.52), C40/50
// eta 0.95800, ..., C60/75 N_c,f 2720 kN, eta = 30 x 57.906 / 2720 = 0.63867,
// ratio 0.81420, the worst.
TEST(EN1994CompositeBeam, EachRatioTakesItsWorstOverTheConcreteClassesNotGiven) {
    CCompositeBeamInput in = Ipe400Example();
    in.dSlabThk = 100.0;
    in.dBeamSpacing = 800.0;
    in.dStudHeight = 80.0;
    const CCompositeBeamWorst w = CheckCompositeBeamEN1994Worst(in, nullptr, 16.0);
    ASSERT_EQ(CompositeConcreteClasses().size(), w.readings.size());
    ExpectRel(0.81420, w.aRatio[COMPOSITE_CONNECTION], "degree of connection", 1e-4);
    EXPECT_EQ("C60/75", w.ReadingText(w.aGoverning[COMPOSITE_CONNECTION]));
    // every ratio at least each class's own (the law, on one member)
    for (int item = 0; item < COMPOSITE_ITEM_COUNT; ++item)
        for (const CCompositeReading& g : w.readings)
            EXPECT_GE(w.aRatio[item], CompositeItemRatio(g.r, item)) << item << " " << g.concrete->szName;
    // the bending is worst at the least class, and the sheets show that reading
    EXPECT_EQ("C20/25", w.ReadingText(w.aGoverning[COMPOSITE_BENDING]));
    EXPECT_EQ(w.aGoverning[COMPOSITE_BENDING], w.nShown);
    // a class given is the only reading
    const CCompositeBeamWorst given = CheckCompositeBeamEN1994Worst(in, FindCompositeConcrete("C25/30"), 16.0);
    ASSERT_EQ(1u, given.readings.size());
    ExpectRel(0.52, given.aRatio[COMPOSITE_CONNECTION], "C25/30 given", 1e-9);
    EXPECT_EQ("", given.ReadingText(0));
    EXPECT_EQ(nullptr, FindCompositeConcrete("C16/20"));  // below 3.1(2)'s range
}

// The stud's name: its type alone, or with its diameter and nominal length
// (EN ISO 13918's d x l, in mm).
TEST(EN1994CompositeBeam, TheStudsNameGivesItsDiameterWhereItCarriesIt) {
    struct Row { const wchar_t* name; double dia, length; } read[] = {
        {L"SD1", 0.0, 0.0},         {L"SD1 19", 19.0, 0.0}, {L"SD1 19x100", 19.0, 100.0}, {L"SD1-22x125", 22.0, 125.0},
        {L"SD 19", 19.0, 0.0},      {L"19", 19.0, 0.0},     {L"19x100", 19.0, 100.0},     {L"SD1 15.9 x 75", 15.9, 75.0},
    };
    for (const Row& row : read) {
        const ZEMEC_STUD_NAME s = ZemEcReadStudName(row.name);
        EXPECT_EQ(row.dia > 0.0, s.dDia.has_value());
        EXPECT_EQ(row.dia, s.dDia.value_or(0.0));
        EXPECT_EQ(row.length, s.dLength.value_or(0.0));
    }
    for (const wchar_t* refused : {L"SD2", L"sd1 19", L"SD119", L"SD1 ", L"SD1 19x", L"SD1 0", L"19x0", L"M19", L""})
        EXPECT_THROW(ZemEcReadStudName(refused), zem::def::CInputRefusal);
}

// The calculator reads a concrete class the record names (matl[2]), refuses
// one outside 3.1(2), and with "SD1" alone takes the made diameters: 10 and
// 13 mm have no P_Rd (6.6.3.1(1)), so the degree of connection has no
// verdict, saying what is not given, and the beam no verdict.
TEST(EN1994CompositeBeam, TheCalculatorReadsTheConcreteAndTheStudItIsGiven) {
    ZEMEC_ECCB_INP in = RecordOf(L"S355", Ipe400Example());
    in.matl[2].strName = L"C12/15";
    ZEMEC_ECCB_RES res;
    EXPECT_THROW(CZemCalc_EC_GECCB(ZEMEC_CODE_EC4).CHK_MEMBER(in, &res), std::invalid_argument);
    in.matl[2].strName = L"";
    in.matl[1].strName = L"SD1";
    CZemCalc_EC_GECCB(ZEMEC_CODE_EC4).CHK_MEMBER(in, &res);
    EXPECT_TRUE(res.bChecked);
    EXPECT_FALSE(res.bPass);
    EXPECT_EQ(CompositeConcreteClasses().size() * HeadedStudDiameters().size(), res.worst.readings.size());
    ASSERT_EQ(6, res.arDesign.GetSize());  // studs that are not ductile: the section at L/4 too (6.6.1.3(4))
    const ZEMEC_ECCB_RES_DESIGN& conn = res.arDesign[4];
    EXPECT_EQ(CString(L"Degree of shear connection"), conn.strName);
    EXPECT_NE(std::wstring::npos, conn.strNoVerdict.str().find(L"concrete class and stud diameter not given; with "
                                                                L"C20/25, d = 10 mm: studs of d = 10 mm"));
    // the bending: the steel beam's own M_c,Rd, 319.46 / 439.60 kNm (IPE 400 without fillets)
    ExpectRel(319455371.57625 / 439604434.25, res.arDesign[2].dRatio, "bending", 1e-5);
    EXPECT_EQ(CString(L"C20/25, d = 10 mm"), res.arDesign[2].strReading);
    EXPECT_EQ(10.0, res.dStudDia);
}

}  // namespace unit_en1994_compbeam_test
