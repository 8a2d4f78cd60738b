// One EN 1993-1-1 member engine behind the design code's check (an input of
// shape, maker property and forces) and the EC3 report's calculator (a
// rolled I by its dimensions): the same member gives the same class,
// resistances and interaction on both roads; C1 from the moment diagram;
// square boxes are not susceptible to lateral-torsional buckling.
#include "codes/eu/ec_calcsheet.h"
#include "codes/eu/en1993_member.h"
#include "codes/eu/en1993_member_check.h"
#include "def/input_kinds.h"
#include "lib/sect_prop_maker.h"
#include "link/section_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace unit_en1993_member_paths_test {

using namespace zem_eu;

namespace {

struct SCase {
    const char* name;
    CISection sect;              // EN 10365 rolled I: h, b, tf, tw, r
    double N, My, Mz, Vz;        // N, N·mm, tension positive
    double L;                    // every length
    std::array<double, 5> aMy;   // moment diagram at the ends and quarter points
};

// How the design code's caller gives the steel: one row of 355 MPa at every
// thickness; the rows of EN 10025-2 Table 7 for S355 (355 to 16 mm, 345 to
// 40 mm, ...); or only the grade's name, no rows.
enum class SteelGiven { Flat355, ProductRows, GradeOnly };

// The design code's road: shape from the builder with its root radius,
// property from the maker, S355, forces, lengths (the member's own and
// every unbraced length alike, K 1.0 given) and the member forces
// (with a second load case's diagram when `pOther` is given).
CStlMemberCheckEN1993 CodeCheck(const SCase& c, const std::array<double, 5>* pOther = nullptr,
                                SteelGiven given = SteelGiven::Flat355) {
    zem::def::CZemInput input;
    const CISection& s = c.sect;
    auto* shape = new zem::def::CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateH(s.dB, s.dH, s.dTw, s.dTf, s.dB, s.dTf, s.dR, 0.0, 1));
    input.AddData(shape);
    const double dims[8] = {s.dH, s.dB, s.dTw, s.dTf, s.dB, s.dTf, s.dR, 0.0};
    auto* prop = new zem::def::CSectionProperty();
    zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_H, dims, *prop);
    input.AddData(prop);
    auto* material = new zem::def::CMaterial();
    material->strName = L"S355";
    input.AddData(material);
    auto* steel = new zem::def::CMaterialSteel();
    steel->Steel.dEs = 210000.0;
    if (given == SteelGiven::Flat355) steel->Steel.aRows.push_back({zem::def::TMaterialSteelRow::kAnyThickness, zem::def::TMaterialSteelSingle(355.0, 490.0)});
    if (given == SteelGiven::ProductRows) {
        const double tMax[] = {16, 40, 63, 80, 100, 150}, fy[] = {355, 345, 335, 325, 315, 295};
        for (int i = 0; i < 6; ++i) steel->Steel.aRows.push_back({tMax[i], zem::def::TMaterialSteelSingle(fy[i], 470.0)});
    }
    input.AddData(steel);
    auto* f = new zem::def::CForce1D();
    f->Fx = c.N, f->My = c.My, f->Mz = c.Mz, f->Fz = c.Vz;
    input.AddData(f);
    auto* u = new zem::def::CUnbracedLength();
    for (auto& e : u->aEntry) e.bFlag = true, e.dValue = c.L;
    input.AddData(u);
    auto* len = new zem::def::CMembLength();  // the member as long as its unbraced lengths
    len->dLength = c.L;
    input.AddData(len);
    auto* k = new zem::def::CEffectiveLength();  // K 1.0 given, as the report's kx, ky
    k->dKy = k->dKz = 1.0;
    input.AddData(k);
    auto* m = new zem::def::CForce1DMember();
    std::array<zem::def::TForce6, 5> g{};
    for (int i = 0; i < 5; ++i) g[i].v[4] = c.aMy[i];
    m->aGroup.push_back(g);
    if (pOther) {
        for (int i = 0; i < 5; ++i) g[i].v[4] = (*pOther)[i];
        m->aGroup.push_back(g);
    }
    input.AddData(m);
    return CheckStlMemberEN1993(input, nullptr);
}

// The report's road: the EC3 report export's calculator (the one
// Report_EC3_BeamColumn runs) on the record the export fills, S355 of
// EN 10025, the moment factors as the report's user reads them off the
// diagram: c1 (C1 of Table F.1.1), c_mx and c_mlt (C_my, C_mLT of Table
// B.3), c_my (C_mz; the Mz diagram is none here, 1.0). kc is the export's.
ZEMEC_USSG_RES Report(const SCase& c) {
    ZEMEC_USSG rec;
    rec.header.SetCodeId(ZEMGEN_MEMBER_HEADER::CODE_PAIR_STEEL, ZEMEC_CODE_EC3);
    rec.header.firstGroup.strText[0] = L"EN10025";
    rec.strMatl = L"S355";
    rec.section.strShape = L"H";
    rec.section.dDim[0] = c.sect.dH, rec.section.dDim[1] = c.sect.dB, rec.section.dDim[2] = c.sect.dTf;
    rec.section.dDim[3] = c.sect.dTw, rec.section.dDim[4] = c.sect.dR;
    rec.dKx = rec.dKy = 1.0;
    rec.dLx = rec.dLy = rec.dLt = rec.dLb = c.L;
    ZEMSTL_FORCE f;
    f.dFz = c.N, f.dMx = c.My, f.dMy = c.Mz, f.dVy = c.Vz;
    ZemAppendRecordRow(rec.arForce, f);
    ZEMEC_USSG_FACTOR k;
    double psi = 2.0;
    k.dC1 = MomentFactorC1(c.aMy, &psi);
    k.dCmx = k.dCmlt = psi <= 1.0 ? EquivalentMomentFactorLinear(psi) : 1.0;
    k.dCmy = 1.0;
    ZemAppendRecordRow(rec.arFactor, k);
    for (double& l : rec.dLimit) l = 1.0;
    ZEMEC_USSG_RES res;
    CZemCalc_EC_GESSG(ZEMEC_CODE_EC3).CHK_MEMBER(rec, &res, false);
    return res;
}

const SCase kCases[] = {
    // beam: end moments 200 and 0 kN·m (psi 0, C1 1.879), 300 kN shear
    {"IPE 400 beam", {400.0, 180.0, 13.5, 8.6, 21.0}, 0.0, 200.0e6, 0.0, 300.0e3, 6000.0, {0.0, 50e6, 100e6, 150e6, 200e6}},
    // column under uniform moment (C1 1.0)
    {"HE 340 B column", {340.0, 300.0, 21.5, 12.0, 27.0}, -2000.0e3, 150.0e6, 20.0e6, 50.0e3, 4335.0,
     {150e6, 150e6, 150e6, 150e6, 150e6}},
    // biaxial bending with compression, double curvature (psi -0.5)
    {"HE 300 B beam-column", {300.0, 300.0, 19.0, 11.0, 27.0}, -1000.0e3, 150.0e6, 50.0e6, 100.0e3, 3000.0,
     {150e6, 93.75e6, 37.5e6, -18.75e6, -75e6}},
    // end moments 200 and 60 kN·m, psi 0.3 between the rows of Table F.1.1:
    // kc of psi 0.3 on both roads, 1/(1.33 - 0.099) = 0.812
    {"IPE 400 beam, psi 0.3", {400.0, 180.0, 13.5, 8.6, 21.0}, 0.0, 200.0e6, 0.0, 100.0e3, 6000.0,
     {200e6, 165e6, 130e6, 95e6, 60e6}},
};

}  // namespace

TEST(EN1993MemberPaths, CodeCheckAndReportAgree) {
    for (const SCase& c : kCases) {
        const CStlMemberCheckEN1993 k = CodeCheck(c);
        ASSERT_TRUE(k.bValid) << c.name << ": " << k.strWhy;
        const ZEMEC_USSG_RES res = Report(c);
        ASSERT_TRUE(res.bChecked) << c.name;
        const CEC3MemberResult& r = res.detail;
        auto same = [&](double a, double b, const char* what) {
            EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(a))) << c.name << ": " << what;
        };
        EXPECT_EQ(k.nClass, r.cls.nSection) << c.name;
        same(k.dVplzRd, r.dVplzRd, "V_pl,z,Rd");
        same(k.dMcyRd, r.dMcyRd, "M_c,y,Rd");
        same(k.dNbRd, r.dNbRd, "N_b,Rd");
        same(k.dMbRd, r.dMbRd, "M_b,Rd");
        same(k.dInteraction, r.aRatio[EC3_COMBINED], "6.2.9 interaction");
        same(k.dMember, r.aRatio[EC3_INTERACTION], "6.3.3 interaction");
        same(k.dF, r.dF, "f of (6.58)");
    }
}

// The IPE 400 beam at 6 m under end moments 200 and 0 kN·m (psi = 0): the
// export reads kc = 1/1.33 (Table 6.6) back from c1 = 1.879 and c_mlt = 0.6.
// By hand (tables: Iz 1318 cm4, It 51.08 cm4, Iw 490e3 cm6, Wpl,y 1307 cm3):
// Mcr = 1.879 x 229.6 = 431.4 kN·m, lambda_LT = 1.037, curve c (h/b > 2),
// chi_LT = 0.617 by (6.57): 286.2 kN·m with f = 1, as the export gave;
// f = 1 - 0.5 (1 - 0.752)(1 - 2 (1.037 - 0.8)^2) = 0.890, chi_LT,mod = 0.693,
// M_b,Rd = 321.6 kN·m, the code check's.
TEST(EN1993MemberPaths, ReportExportTakesKcFromTheMomentFactors) {
    const ZEMEC_USSG_RES r = Report(kCases[0]);
    EXPECT_NEAR(1.0 / 1.33, r.detail.dKc, 1e-12);
    EXPECT_NEAR(321.6e6, r.detail.dMbRd, 0.05e6);
    struct Row { double c1, cmlt, kc; };
    const Row rows[] = {
        {1.879, 0.6, 1.0 / 1.33},                  // psi 0 from both
        {1.879, 1.0, 1.0},                         // the factors disagree: the larger psi (C_mLT, 1)
        {1.0, 0.6, 1.0},                           // C1 1: psi 1
        {2.704, 0.4, 1.0 / (1.33 + 0.33 * 0.5)},  // psi -1/2 (C_m 0.4 covers psi down to -1)
        {2.752, 0.4, 1.0 / (1.33 + 0.33 * 0.5)},  // psi -1, or -0.55 read between the rows: up to -1/2
        {2.927, 0.4, 1.0 / (1.33 + 0.33 * 0.75)}, // psi -3/4 alone
        // psi 0.3 between the rows: C1 1.323 of the row 1/2 (the lower
        // value) allows 1/4 to 1/2, C_mLT 0.72 names 0.3, the diagram's
        {1.323, 0.72, 1.0 / (1.33 - 0.33 * 0.3)},
        {1.7, 0.6, 1.0 / (1.33 - 0.33 * 0.25)},   // C1 between rows: the row below, psi 1/4
        {0.0, 0.0, 1.0},                           // not given
    };
    for (const Row& row : rows)
        EXPECT_NEAR(row.kc, CorrectionFactorKcFromFactors(row.c1, row.cmlt), 1e-12) << row.c1 << " " << row.cmlt;
}

// A resistance is its clause's whatever the load. HE 340 B S355 at
// L_cr = 4.335 m: lambda_z = 0.753, curve c (h/b <= 1.2), chi_z = 0.691 by
// (6.49), N_b,Rd = 4194.5 kN (a published worked example, 4186.2 kN, reads
// A = 170.9 cm2 off the tables). Under 1 kN (N_Ed/N_cr <= 0.04, 6.3.1.2(4))
// the check may be left out but N_b,Rd is the same; under 3000 kN it is
// checked. M_b,Rd likewise: lambda_LT = 0.615 at C1 = 1, chi_LT = 0.910 by
// (6.57) under 1 kN·m (M_Ed/M_cr <= 0.16, 6.3.2.2(4)) as under 600 kN·m.
TEST(EN1993MemberPaths, ResistancesWhateverTheLoad) {
    for (const double n : {-1.0e3, -3000.0e3}) {
        for (const double m : {1.0e6, 600.0e6}) {
            SCase c = kCases[1];
            c.N = n, c.My = m, c.Mz = 0.0, c.Vz = 0.0;
            c.aMy = {m, m, m, m, m};
            const CStlMemberCheckEN1993 k = CodeCheck(c);
            ASSERT_TRUE(k.bValid) << k.strWhy;
            const ZEMEC_USSG_RES rep = Report(c);
            const CEC3MemberResult& r = rep.detail;
            EXPECT_NEAR(0.753, k.dLambdaZ, 5e-4);
            EXPECT_NEAR(0.691, k.dChiZ, 5e-4);
            EXPECT_NEAR(4194.5e3, k.dNbRd, 0.5e3);
            EXPECT_NEAR(k.dNbRd, r.dNbRd, 1e-9 * k.dNbRd);
            EXPECT_EQ(n == -1.0e3, k.bBucklingExempt) << n;
            EXPECT_EQ(n == -1.0e3, r.aExempt[EC3_FLEX_BUCKLING]) << n;
            EXPECT_NEAR(0.615, k.dLambdaLT, 5e-4);
            EXPECT_NEAR(0.910, k.dChiLT, 5e-4);
            EXPECT_NEAR(0.910 * k.dWply * 355.0, k.dMbRd, 5e-4 * k.dMbRd);
            EXPECT_NEAR(k.dMbRd, r.dMbRd, 1e-9 * k.dMbRd);
            EXPECT_EQ(m == 1.0e6, k.bLTBExempt) << m;
            EXPECT_EQ(m == 1.0e6, r.aExempt[EC3_LTB]) << m;
            // an exempt check is stated beside its row and neither fails nor governs
            for (int i = 0; i < rep.arDesign.GetSize(); ++i) {
                const ZEMEC_USSG_RES_DESIGN& row = rep.arDesign[i];
                EXPECT_EQ(r.aExempt[i], row.bExempt) << i;
                EXPECT_EQ(r.aExempt[i], !row.strNote.IsEmpty()) << i;
                if (row.bExempt) EXPECT_NE(i, r.nGoverning);
            }
        }
    }
}

// EN 1993-1-1 3.2.1(1): fy is the caller's steel rows where given, else
// Table 3.1 of the grade, on the design code's road as on the report's (which
// names a grade and gives no rows). HE 340 B S355 at L_cr = 4.335 m, tf =
// 21.5 mm: the rows of EN 10025-2 give 345 MPa (16 < t <= 40 mm), Table 3.1
// 355 MPa (t <= 40 mm). By hand (A 170.9 cm2, i_z 75.3 mm, curve c):
//   fy 355: lambda_z = 57.57/76.40 = 0.7535, chi_z = 0.6913, N_b,Rd = 4194.5 kN
//   fy 345: lambda_z = 57.57/77.50 = 0.7429, chi_z = 0.6980, N_b,Rd = 4115.8 kN
TEST(EN1993MemberPaths, YieldStrengthFromTheRowsGivenElseTable31) {
    SCase c = kCases[1];
    c.N = -3000.0e3;
    const CStlMemberCheckEN1993 rows = CodeCheck(c, nullptr, SteelGiven::ProductRows);
    const CStlMemberCheckEN1993 grade = CodeCheck(c, nullptr, SteelGiven::GradeOnly);
    const CEC3MemberResult report = Report(c).detail;
    ASSERT_TRUE(rows.bValid) << rows.strWhy;
    ASSERT_TRUE(grade.bValid) << grade.strWhy;
    EXPECT_EQ(345.0, rows.dFy);
    EXPECT_EQ(355.0, grade.dFy);
    EXPECT_NEAR(4115.8e3, rows.dNbRd, 0.5e3);
    EXPECT_NEAR(4194.5e3, grade.dNbRd, 0.5e3);
    EXPECT_NEAR(grade.dNbRd, report.dNbRd, 1e-9 * grade.dNbRd);
    EXPECT_NEAR(grade.dMbRd, report.dMbRd, 1e-9 * grade.dMbRd);
}

// Hand values of the three members (EN 10365 properties, fy 355, gamma 1.0):
// IPE 400 Av,z = A - 2 b tf + (tw + 2 r) tf = 4269 mm2 (the tables' 42.69 cm2):
// V_pl,z,Rd = 875.0 kN; class 1 in bending, M_c,y,Rd = Wpl fy = 1307e3 x 355.
// HE 300 B under N 1000 kN with My 150, Mz 50 kN·m: class 1, (6.41) with
// n = 0.189, M_N,y,Rd = M_pl,y (6.33/6.34 hold: N <= 0.25 Npl and
// N <= 0.5 hw tw fy = 511 kN fails, so (6.36) reduces it), beta = 1.
TEST(EN1993MemberPaths, HandValues) {
    const CEC3MemberResult ipe = Report(kCases[0]).detail;
    EXPECT_NEAR(875.0e3, ipe.dVplzRd, 0.1e3);
    EXPECT_NEAR(4269.0, ipe.props.dAvz, 1.0);
    EXPECT_EQ(1, ipe.cls.nSection);
    EXPECT_NEAR(1307.0e3 * 355.0, ipe.dMcyRd, 0.002 * ipe.dMcyRd);

    const CStlMemberCheckEN1993 heb = CodeCheck(kCases[2]);
    ASSERT_TRUE(heb.bValid) << heb.strWhy;
    EXPECT_EQ(1, heb.nClass);
    EXPECT_EQ(enInteractionRule::Biaxial641, heb.interaction);
    const double n = 1000.0e3 / (heb.dA * 355.0), a = std::min(0.5, (heb.dA - 2.0 * 300.0 * 19.0) / heb.dA);
    EXPECT_NEAR(n, heb.dN, 1e-12);
    EXPECT_NEAR(heb.dMcyRd * (1.0 - n) / (1.0 - 0.5 * a), heb.dMNyRd, 1e-6 * heb.dMNyRd);  // (6.36)
    EXPECT_DOUBLE_EQ(1.0, heb.dBeta);                                                     // 5 n < 1
    const double expected = std::pow(150.0e6 / heb.dMNyRd, 2.0) + 50.0e6 / heb.dMNzRd;
    EXPECT_NEAR(expected, heb.dCriterion, 1e-12);
    EXPECT_GT(heb.dInteraction, expected);  // the utilisation of a criterion below 1 of exponents >= 1
}

// 6.2.9 reports a utilisation: the load factor form r, the criterion
// reaching 1 at the design forces divided by r, the criterion beside it.
// With Mz = 0 and no shear reduction r is My/M_N,y,Rd, not the criterion
// (My/M_N,y,Rd)^2: IPE 400 beam (N = 0, 200 kN·m): 0.431 against 0.186.
// Under its 300 kN shear r takes the shear along, which passes V_pl,Rd/2
// at s = 1.458 and lowers M_y,V,Rd by (6.30):
//   200 s = (Wpl - (2 x 300 s / V_pl,Rd - 1)^2 aw^2/(4 tw)) fy,
// a quadratic in s, r = 1/s = 0.457. Against a limit below 1 the row
// compares r: HE 300 B (class 1) at N = 0.3 Npl, My = 0.7 Mpl (Lb = 0):
// (6.36) with a = 0.235 gives r = 0.3 + 0.7 (1 - a/2) = 0.918 where (6.41)
// is (1 - a/2)^2 = 0.778, so a 0.85 limit fails.
TEST(EN1993MemberPaths, CombinedCheckReportsAUtilisation) {
    SCase noShear = kCases[0];
    noShear.Vz = 0.0;
    const CStlMemberCheckEN1993 k0 = CodeCheck(noShear);
    ASSERT_TRUE(k0.bValid) << k0.strWhy;
    const double my = 200.0e6, v = 300.0e3, fy = 355.0;
    EXPECT_NEAR(my / (k0.dWply * fy), k0.dInteraction, 1e-12);
    EXPECT_NEAR(0.431, k0.dInteraction, 5e-4);
    EXPECT_NEAR(0.186, k0.dCriterion, 5e-4);

    const CStlMemberCheckEN1993 k = CodeCheck(kCases[0]);
    ASSERT_TRUE(k.bValid) << k.strWhy;
    const double aw = (400.0 - 2.0 * 13.5) * 8.6, w = aw * aw / (4.0 * 8.6), g = 2.0 * v / k.dVzRd;
    EXPECT_NEAR(std::pow(my / (k.dWply * fy), 2.0), k.dCriterion, 1e-12);
    // 200e6 s = (Wpl - (g s - 1)^2 w) fy  ->  w g^2 s^2 + (my/fy - 2 w g) s + (w - Wpl) = 0
    const double qa = w * g * g, qb = my / fy - 2.0 * w * g, qc = w - k.dWply;
    const double s = (-qb + std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
    EXPECT_GT(s * v, 0.5 * k.dVzRd);  // the shear reduction acts at the crossing
    EXPECT_NEAR(1.0 / s, k.dInteraction, 1e-9);
    EXPECT_NEAR(0.457, k.dInteraction, 5e-4);
    EXPECT_GE(k.dInteraction, my / (k.dWply * fy));
    EXPECT_NEAR(k.dInteraction, Report(kCases[0]).detail.aRatio[EC3_COMBINED], 1e-12);

    CEC3MemberInput in;
    in.sect = kCases[2].sect;
    in.dFy = fy;
    const CISectionProps p = CalcISectionProps(in.sect, 1.2);
    in.dNEd = -0.3 * p.dA * fy, in.dMyEd = 0.7 * p.dWply * fy;
    in.aLimit.fill(0.85);
    const CEC3MemberResult r = CheckMemberEN1993(in);
    ASSERT_TRUE(r.bBiaxial641);
    const double a = (p.dA - 2.0 * 300.0 * 19.0) / p.dA;
    EXPECT_NEAR(0.235, a, 5e-4);
    EXPECT_NEAR(std::pow(1.0 - 0.5 * a, 2.0), r.dCriterion, 1e-9);
    EXPECT_NEAR(0.3 + 0.7 * (1.0 - 0.5 * a), r.aRatio[EC3_COMBINED], 1e-9);
    EXPECT_LE(r.dCriterion, 0.85);
    EXPECT_LE(r.aRatio[EC3_BENDING_Y], 0.85);
    EXPECT_GT(r.aRatio[EC3_COMBINED], 0.85);
    EXPECT_FALSE(r.bPass);
}

// The 6.3.3 row reports its utilisation in the same load factor form: the
// factors of Table B.1 follow N_Ed, so with every force times s
//   (6.61)(s) = ny s + Cmy (1 + (lambda_y - 0.2) ny s) uy s
// is a quadratic and its value at s = 1 is not the utilisation. HE 300 B
// S355, L_cr,y = 6 m (lambda_y 0.604, chi_y 0.835 of curve b; Table B.1's
// min on its first term), braced about z and against LTB, N = 0.3 N_pl,
// M_y = 0.45 M_pl: ny = 0.3593, k_yy = 1.1453, (6.61) = 0.8747 at the design
// forces; 0.0654 s^2 + 0.8093 s = 1 gives s = 1.1320, r = 0.8834, so a 0.88
// limit fails where the criterion passed it. Grossly overloaded (N = 12 N_pl, M_y = 100 M_pl, lambda_y < 0.2:
// k_yy = 1 + (lambda_y - 0.2) ny < 0) the criteria at the design forces are
// negative; the load factor form stays the first crossing of 1.
TEST(EN1993MemberPaths, MemberInteractionReportsAUtilisation) {
    CEC3MemberInput in;
    in.sect = kCases[2].sect;
    in.dFy = 355.0;
    const CISectionProps p = CalcISectionProps(in.sect, 1.2);
    const double npl = p.dA * 355.0, mpl = p.dWply * 355.0;
    struct Row { double lcr, n, m, limit; };
    for (const Row& row : {Row{6000.0, 0.3, 0.45, 0.88}, Row{800.0, 12.0, 100.0, 1.0}}) {
        in.dLcrY = row.lcr;
        in.dNEd = -row.n * npl, in.dMyEd = row.m * mpl;
        in.aLimit.fill(row.limit);
        const CEC3MemberResult r = CheckMemberEN1993(in);
        ASSERT_FALSE(r.bTorsionalDeformation);
        const double ly = r.dLambdaY, ny = row.n / r.dChiY, uy = row.m;  // gamma_M0 = gamma_M1 = 1, chi_LT = 1
        ASSERT_LT(ly - 0.2, 0.8);  // Table B.1: the first term of the min governs
        // (6.61): (ly - 0.2) ny uy s^2 + (ny + uy) s - 1 = 0, its least positive root
        const double qa = (ly - 0.2) * ny * uy, qb = ny + uy;
        const double s = std::fabs(qa) < 1e-12 ? 1.0 / qb : (-qb + std::sqrt(qb * qb + 4.0 * qa)) / (2.0 * qa);
        EXPECT_NEAR(ny + (1.0 + (ly - 0.2) * ny) * uy, r.dEq661, 1e-9 * std::fabs(r.dEq661));
        EXPECT_NEAR(1.0 / s, r.aRatio[EC3_INTERACTION], 1e-9) << row.n;
        if (row.n < 1.0) {
            EXPECT_NEAR(0.8747, r.dEq661, 5e-5);
            EXPECT_NEAR(0.8834, r.aRatio[EC3_INTERACTION], 5e-5);
            EXPECT_LT(r.dEq662, r.dEq661);  // k_zy = 0.6 k_yy, chi_z = 1: (6.61) governs
            EXPECT_LE(r.dEq661, row.limit);
            EXPECT_GT(r.aRatio[EC3_INTERACTION], row.limit);
            EXPECT_FALSE(r.bPass);
            EXPECT_EQ(EC3_INTERACTION, r.nGoverning);
        } else {
            EXPECT_LT(r.dEq661, 0.0);
            EXPECT_GT(r.aRatio[EC3_INTERACTION], 1.0);
        }
    }
}

// 6.2.6(3) with the root radius the shape carries: (a) rolled I
// A - 2 b tf + (tw + 2 r) tf, (b) rolled channel A - 2 b tf + (tw + r) tf
// (parallel flanges 300 x 100 x 10 x 16, r 16: 5989.9 - 3200 + 416 = 3205.9
// mm2), with the maker's area.
TEST(EN1993MemberPaths, ShearAreasKeepTheRootRadius) {
    auto av = [](zem::lib::enSectShapeKind kind, const double (&dims)[8]) {
        const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
        std::unique_ptr<zem::lib::IAlignedShape> shape(maker->MakeShape(kind, dims, zem::lib::MAKING_LEFT_BOTTOM));
        zem::def::CSectionProperty prop;
        maker->MakeSectionProperty(kind, dims, prop);
        return std::make_pair(prop.Area, ShearAreaEN1993(*shape, prop.Area, 1.2, true));
    };
    const auto ipe = av(zem::lib::SECT_KIND_H, {400.0, 180.0, 8.6, 13.5, 180.0, 13.5, 21.0, 0.0});
    EXPECT_NEAR(ipe.first - 2.0 * 180.0 * 13.5 + (8.6 + 42.0) * 13.5, ipe.second, 1e-9 * ipe.first);
    const auto upn = av(zem::lib::SECT_KIND_C, {300.0, 100.0, 10.0, 16.0, 100.0, 16.0, 16.0, 0.0});
    EXPECT_NEAR(upn.first - 2.0 * 100.0 * 16.0 + (10.0 + 16.0) * 16.0, upn.second, 1e-9 * upn.first);
    EXPECT_NEAR(3205.88, upn.second, 0.01);
}

// A member whose end moments run +M to -M (psi -1), S355, rolled, every
// length L (K = 1 given) and the length between lateral restraints Lb, a
// bracing record when `braced` (0: none, 1: braced about both axes), the
// member's length when `withLength`.
zem::def::CZemInput DiagramMember(const CISection& s, double N, double M, double L, double Lb, int braced,
                                  bool withLength) {
    zem::def::CZemInput input;
    auto* shape = new zem::def::CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateH(s.dB, s.dH, s.dTw, s.dTf, s.dB, s.dTf, s.dR, 0.0, 1));
    input.AddData(shape);
    const double dims[8] = {s.dH, s.dB, s.dTw, s.dTf, s.dB, s.dTf, s.dR, 0.0};
    auto* prop = new zem::def::CSectionProperty();
    zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_H, dims,
                                                                  zem::lib::MAKING_LEFT_BOTTOM, *prop);
    input.AddData(prop);
    auto* steel = new zem::def::CMaterialSteel();
    steel->Steel.dEs = 210000.0;
    steel->Steel.aRows.push_back({zem::def::TMaterialSteelRow::kAnyThickness, zem::def::TMaterialSteelSingle(355.0, 490.0)});
    input.AddData(steel);
    auto* f = new zem::def::CForce1D();
    f->Fx = N, f->My = M;
    input.AddData(f);
    auto* u = new zem::def::CUnbracedLength();
    for (auto& e : u->aEntry) e.bFlag = true, e.dValue = L;
    u->aEntry[2].dValue = Lb;
    input.AddData(u);
    if (withLength) {
        auto* len = new zem::def::CMembLength();
        len->dLength = L;
        input.AddData(len);
    }
    auto* k = new zem::def::CEffectiveLength();
    k->dKy = k->dKz = 1.0;
    input.AddData(k);
    auto* m = new zem::def::CForce1DMember();
    std::array<zem::def::TForce6, 5> g{};
    for (int i = 0; i < 5; ++i) g[i].v[4] = M * (1.0 - i / 2.0);
    m->aGroup.push_back(g);
    input.AddData(m);
    if (braced) {
        auto* b = new zem::def::CZemBraced();
        b->bBracedY = b->bBracedZ = true;
        input.AddData(b);
    }
    return input;
}

// Annex B Table B.3: a member with a sway buckling mode takes C_my = 0.9;
// a member without a bracing record is a sway member (CZemBraced::IsBraced).
// HE 300 B S355 (by hand with its fillets: A 14 907.78 mm2, I_y 25 165.68
// cm4, W_pl,y 1 868.674 cm3), 8 m, N -1500 kN, end moments +200 and -200 kNm
// (psi -1): lambda_y 0.805836, chi_y 0.720846, n_y 0.393195, chi_LT,mod 1
// (M_cr 2070.5 kNm with C1 2.752), (6.61) = n_y + k_yy 200/(1868.674 x
// 0.355): braced, C_my 0.4, k_yy 0.495285, 0.542516; no record, C_my 0.9,
// k_yy 1.114390, 0.729168 (it read 0.5425). C_mLT stays 0.4, and (6.62)
// 0.937322 (chi_z 0.356170, below the torsional mode's 0.683569) governs
// both.
TEST(EN1993MemberPaths, SwayMemberTakesTheCmOfTheSwayMode) {
    const CISection heb300{300.0, 300.0, 19.0, 11.0, 27.0};
    struct Row { int braced; double cmy, eq661; };
    for (const Row& r : {Row{1, 0.4, 0.542516}, Row{0, 0.9, 0.729168}}) {
        const zem::def::CZemInput input = DiagramMember(heb300, -1500e3, 200e6, 8000.0, 8000.0, r.braced, true);
        const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(input, nullptr);
        ASSERT_TRUE(c.bValid) << c.strWhy;
        EXPECT_DOUBLE_EQ(r.cmy, c.dCmy) << r.braced;
        EXPECT_DOUBLE_EQ(0.4, c.dCmLT);
        EXPECT_NEAR(r.eq661, c.dEq661, 1e-6) << r.braced;
        EXPECT_NEAR(0.937322, c.dEq662, 1e-6);
    }
}

// C1, C_mLT and k_c come from the diagram between lateral restraints, and
// M_cr takes L_b: IPE 400 S355, 12 m, end moments +200 and -200 kNm (psi -1
// over the member), L_b 6 m. The input does not place the restraint: the
// most uniform 6 m stretch runs 200 to 0 (psi 0: C1 1.879, C_mLT 0.6, k_c
// 1/1.33 = 0.752): M_cr 431.372, lambda_LT 1.037171, chi_LT 0.616742, f
// 0.889897, M_b,Rd 321.6006 kNm, 0.621889 (the whole member's C1 2.752
// read 404.26 kNm, 0.4947). Over L_b = 12 m the member's own diagram: C1
// 2.752, k_c of psi -1/2 (0.6689), M_b,Rd 231.3028 kNm. Without the
// member's length the stretch cannot be placed: uniform moment, C1 1.0, k_c
// 1, M_b,Rd 195.0132 kNm.
TEST(EN1993MemberPaths, MomentFactorsOfTheStretchBetweenLateralRestraints) {
    const CISection ipe400{400.0, 180.0, 13.5, 8.6, 21.0};
    struct Row { double L, Lb; bool withLength; double c1, cmlt, mb; };
    for (const Row& r : {Row{12000.0, 6000.0, true, 1.879, 0.6, 321.6005664e6},
                         Row{12000.0, 12000.0, true, 2.752, 0.4, 231.3028203e6},
                         Row{12000.0, 6000.0, false, 1.0, 1.0, 195.0131893e6}}) {
        const zem::def::CZemInput input = DiagramMember(ipe400, 0.0, 200e6, r.L, r.Lb, 1, r.withLength);
        const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(input, nullptr);
        ASSERT_TRUE(c.bValid) << c.strWhy;
        EXPECT_DOUBLE_EQ(r.c1, c.dC1) << r.Lb << r.withLength;
        EXPECT_DOUBLE_EQ(r.cmlt, c.dCmLT) << r.Lb << r.withLength;
        EXPECT_NEAR(r.mb, c.dMbRd, 1.0) << r.Lb << r.withLength;
    }
    const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(DiagramMember(ipe400, 0.0, 200e6, 12000.0, 6000.0, 1, true), nullptr);
    EXPECT_NEAR(0.621889, LTBCheckRatio(c), 1e-6);
}

// ENV 1993-1-1 Annex F Table F.1.1 (k = 1) for linear diagrams, the lower
// tabulated value between rows; a diagram with span loads, or none, gives 1.
TEST(EN1993MemberPaths, MomentFactorFromTheDiagram) {
    double psi = 9.0;
    EXPECT_DOUBLE_EQ(1.0, MomentFactorC1({5, 5, 5, 5, 5}, &psi));
    EXPECT_DOUBLE_EQ(1.0, psi);
    EXPECT_DOUBLE_EQ(1.879, MomentFactorC1({0, 1, 2, 3, 4}, &psi));
    EXPECT_DOUBLE_EQ(0.0, psi);
    EXPECT_DOUBLE_EQ(2.752, MomentFactorC1({-4, -2, 0, 2, 4}, &psi));  // double curvature, psi -1
    EXPECT_DOUBLE_EQ(1.141, MomentFactorC1({5, 4.5, 4, 3.5, 3}, &psi));  // psi 0.6: lower of 1.141, 1.323
    EXPECT_DOUBLE_EQ(0.6, psi);
    EXPECT_DOUBLE_EQ(1.323, MomentFactorC1({2, 2.5, 3, 3.5, 4}));      // psi 0.5 exactly
    psi = 9.0;
    EXPECT_DOUBLE_EQ(1.0, MomentFactorC1({0, 3, 4, 3, 0}, &psi));  // uniform load: not linear
    EXPECT_DOUBLE_EQ(9.0, psi);
    EXPECT_DOUBLE_EQ(1.0, MomentFactorC1({0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(0.4, EquivalentMomentFactorLinear(-1.0));  // Table B.3
    EXPECT_DOUBLE_EQ(0.6, EquivalentMomentFactorLinear(0.0));
    EXPECT_NEAR(1.0 / 1.33, CorrectionFactorKcLinear(0.0), 1e-15);  // Table 6.6
}

// A larger C1 raises Mcr and M_b,Rd of the unrestrained IPE 400 (the report
// and the check read it from the diagram alike); 6.3.2.1(2): the square box
// gets no LTB check whatever its length, a rectangular one does.
TEST(EN1993MemberPaths, LateralTorsionalBucklingFollowsItsClauses) {
    SCase uniform = kCases[0];
    uniform.aMy = {200e6, 200e6, 200e6, 200e6, 200e6};
    const CStlMemberCheckEN1993 u = CodeCheck(uniform), g = CodeCheck(kCases[0]);
    EXPECT_EQ(enLTBMethod::Rolled6323, u.ltbMethod);
    EXPECT_DOUBLE_EQ(1.0, u.dC1);
    EXPECT_DOUBLE_EQ(1.879, g.dC1);
    EXPECT_NEAR(1.879 * u.dMcr, g.dMcr, 1e-9 * g.dMcr);
    EXPECT_LT(u.dMbRd, g.dMbRd);

    // The design forces do not name their load case: a second case under
    // uniform moment takes C1, kc and Cm to their safe side (1.0), in
    // either order of the cases.
    const std::array<double, 5> flat = {200e6, 200e6, 200e6, 200e6, 200e6};
    for (const CStlMemberCheckEN1993& two : {CodeCheck(kCases[0], &flat), CodeCheck(uniform, &kCases[0].aMy)}) {
        EXPECT_DOUBLE_EQ(1.0, two.dC1);
        EXPECT_DOUBLE_EQ(1.0, two.dCmy);
        EXPECT_NEAR(u.dMbRd, two.dMbRd, 1e-9 * u.dMbRd);
    }

    auto box = [](double h, double b) {
        zem::def::CZemInput input;
        auto* s = new zem::def::CSectionShape();
        s->SetShape(zem::link::CSectionBuilder::CreateBox(b, h, 0.0, 10.0, 10.0, 10.0, 0.0, 0.0, 0.0, 2));
        input.AddData(s);
        const double dims[8] = {h, b, 10.0, 10.0, 0.0, 10.0, 0.0, 0.0};
        auto* p = new zem::def::CSectionProperty();
        zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_BOX, dims, *p);
        input.AddData(p);
        auto* m = new zem::def::CMaterialSteel();
        m->Steel.dEs = 210000.0;
        m->Steel.aRows.push_back({zem::def::TMaterialSteelRow::kAnyThickness, zem::def::TMaterialSteelSingle(355.0, 490.0)});
        input.AddData(m);
        auto* f = new zem::def::CForce1D();
        f->My = 100.0e6;
        input.AddData(f);
        auto* u = new zem::def::CUnbracedLength();
        for (auto& e : u->aEntry) e.bFlag = true, e.dValue = 60000.0;
        input.AddData(u);
        return CheckStlMemberEN1993(input, nullptr);
    };
    const CStlMemberCheckEN1993 sq = box(300.0, 300.0), rect = box(400.0, 100.0);
    ASSERT_TRUE(sq.bValid && rect.bValid);
    EXPECT_EQ(enLTBMethod::NotSusceptible, sq.ltbMethod);
    EXPECT_FALSE(sq.bLTBApplies);
    EXPECT_DOUBLE_EQ(1.0, sq.dChiLTmod);
    EXPECT_EQ(enLTBMethod::General6322, rect.ltbMethod);
    EXPECT_GT(rect.dMcr, 0.0);
}

// Monosymmetry of Mcr, ENV 1993-1-1:1992 Annex F (F.2) with zj of F.1.2.
// Welded T 200 x 200, stem 10, flange 15 (flange on top), L = 4 m, S355,
// E = 210000, G = E/2.6, Iw = 0 (walls meeting in one line). By hand:
//   A = 4850, centroid 154.3557 above the stem tip, Iy = 16 775 903,
//   Iz = 10 015 417, It = (200 * 15^3 + 185 * 10^3)/3 = 286 667;
//   zs = 192.5 - 154.3557 = 38.1443 (flange mid-plane);
//   ∫(y^2 + z^2) z dA = Σ A z (y^2 + b^2/12 + z^2 + h^2/4) over the two
//   plates = -863 526 677 (z up), so with the flange compressed
//   zj = 38.1443 + 863 526 677/(2 Iy) = +63.88144 and with the stem tip
//   compressed -63.88144.
//   pi^2 E Iz/L^2 = 1 297 382.63, L^2 G It/(pi^2 E Iz) = 17 846.58.
// Uniform moment (psi = 1, C3 = 1.000 of Table F.1.1): flange compressed
// 274.99 kN·m, stem compressed 109.24 kN·m; without the zj term both would
// be 173.32 kN·m, 59 % above the stem-compressed value. psi = 0.6 lies
// between 0.75 and 0.5 (C1 1.141; C3 0.998 and 0.992): the lower Mcr is
// taken, C3 0.992 with zj > 0 (312.69) and 0.998 with zj < 0 (124.75). No
// linear diagram: C1, C3 (and C2) of one row of Tables F.1.1 and F.1.2 (k =
// 1), the row of the lowest Mcr. Where the caller gives the factors (the
// load at the shear centre): zj > 0 the uniform load (C1 1.132, C3 0.525:
// 251.54), zj < 0 the fixed-ended point load (1.565, 2.640: 94.41, below the
// uniform moment's 109.24); C1 = 1 with C3 = 2.640, rows of two tables, gave
// 60.33. Where the design code finds no linear diagram, the transverse load
// acts on its destabilising side, the stem's tip 200 - 7.5 = 192.5 mm from
// the shear centre (in the flange's mid-plane): the uniform load with fixed
// ends (C1 1.285, C2 1.562, C3 0.753), c = 1.562·192.5 ∓ 0.753·63.88144:
// 55.27 kN·m with the flange compressed, 41.19 with the stem (python).
TEST(EN1993MemberPaths, MonosymmetricTeeTakesTheCompressedFlange) {
    const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
    const double dims[8] = {200.0, 200.0, 10.0, 15.0, 0.0, 0.0, 0.0, 0.0};
    std::unique_ptr<zem::lib::IAlignedShape> tee(maker->MakeShape(zem::lib::SECT_KIND_T, dims, zem::lib::MAKING_CENTER));
    ASSERT_TRUE(tee);
    CStlMemberInputEN1993 in;
    in.pShape = tee.get();
    ASSERT_TRUE(maker->MakeSectionProperty(zem::lib::SECT_KIND_T, dims, zem::lib::MAKING_CENTER, in.prop));
    EXPECT_NEAR(10015416.667, in.prop.Iy, 1e-3);
    EXPECT_NEAR(286666.667, in.prop.J, 1e-3);
    EXPECT_EQ(0.0, in.prop.Cw);
    in.dFy = 355.0;
    in.dLcrY = in.dLcrZ = in.dLb = 4000.0;
    struct Row { double My; bool bPsi, bGiven; double psi; double C1, zj, C3, Mcr, C2, zg; };
    const Row rows[] = {
        {+100e6, true, false, 1.0, 1.0, +63.88144, 1.000, 274.99394e6, 0.0, 0.0},
        {-100e6, true, false, 1.0, 1.0, -63.88144, 1.000, 109.23658e6, 0.0, 0.0},
        {+100e6, true, false, 0.6, 1.141, +63.88144, 0.992, 312.68627e6, 0.0, 0.0},
        {-100e6, true, false, 0.6, 1.141, -63.88144, 0.998, 124.74655e6, 0.0, 0.0},
        {+100e6, false, true, 0.0, 1.132, +63.88144, 0.525, 251.53984e6, 0.0, 0.0},
        {-100e6, false, true, 0.0, 1.565, -63.88144, 2.640, 94.41454e6, 0.0, 0.0},
        {+100e6, false, false, 0.0, 1.285, +63.88144, 0.753, 55.269826e6, 1.562, 192.5},
        {-100e6, false, false, 0.0, 1.285, -63.88144, 0.753, 41.192513e6, 1.562, 192.5},
    };
    for (const Row& row : rows) {
        in.dMyEd = row.My, in.dC1 = row.bPsi ? row.C1 : 1.0, in.bPsiKnown = row.bPsi, in.dPsiMin = in.dPsiMax = row.psi;
        in.bFactorsGiven = row.bGiven;
        const CStlMemberCheckEN1993 r = CheckStlMemberEN1993(in);
        ASSERT_TRUE(r.bValid) << r.strWhy;
        EXPECT_DOUBLE_EQ(row.C1, r.dC1) << row.My << " psi " << row.psi;
        EXPECT_NEAR(row.zj, r.dZj, 1e-5) << row.My << " psi " << row.psi;
        EXPECT_DOUBLE_EQ(row.C3, r.dC3) << row.My << " psi " << row.psi;
        EXPECT_NEAR(row.Mcr, r.dMcr, 1e-6 * row.Mcr) << row.My << " psi " << row.psi;
        EXPECT_DOUBLE_EQ(row.C2, r.dC2) << row.My << " psi " << row.psi;
        EXPECT_NEAR(row.zg, r.dZg, 1e-9) << row.My << " psi " << row.psi;
    }
}

// The design code's road: the same T with the member forces of several load
// cases. The design forces do not name their case, so C3 takes the psi of
// the cases that gives the lower Mcr (the least psi for zj > 0, the largest
// for zj < 0); one case whose diagram is not linear leaves C1 and C3 to the
// row of Tables F.1.1 and F.1.2 giving the lowest Mcr.
TEST(EN1993MemberPaths, MonosymmetryFactorOverTheLoadCases) {
    auto check = [](double My, std::vector<std::array<double, 5>> cases) {
        zem::def::CZemInput input;
        auto* shape = new zem::def::CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateT(200.0, 200.0, 10.0, 15.0, 2));
        input.AddData(shape);
        const double dims[8] = {200.0, 200.0, 10.0, 15.0, 0.0, 0.0, 0.0, 0.0};
        auto* prop = new zem::def::CSectionProperty();
        zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_T, dims, *prop);
        input.AddData(prop);
        auto* steel = new zem::def::CMaterialSteel();
        steel->Steel.dEs = 210000.0;
        steel->Steel.aRows.push_back({zem::def::TMaterialSteelRow::kAnyThickness, zem::def::TMaterialSteelSingle(355.0, 490.0)});
        input.AddData(steel);
        auto* f = new zem::def::CForce1D();
        f->My = My;
        input.AddData(f);
        auto* u = new zem::def::CUnbracedLength();
        for (auto& e : u->aEntry) e.bFlag = true, e.dValue = 4000.0;
        input.AddData(u);
        auto* len = new zem::def::CMembLength();
        len->dLength = 4000.0;
        input.AddData(len);
        auto* m = new zem::def::CForce1DMember();
        for (const auto& c : cases) {
            std::array<zem::def::TForce6, 5> g{};
            for (int i = 0; i < 5; ++i) g[i].v[4] = c[i];
            m->aGroup.push_back(g);
        }
        input.AddData(m);
        return CheckStlMemberEN1993(input, nullptr);
    };
    const std::array<double, 5> uniform = {50e6, 50e6, 50e6, 50e6, 50e6};
    const std::array<double, 5> half = {50e6, 43.75e6, 37.5e6, 31.25e6, 25e6};     // psi = 0.5
    const std::array<double, 5> span = {0.0, 37.5e6, 50e6, 37.5e6, 0.0};           // uniform load
    struct Row { double My; std::vector<std::array<double, 5>> cases; double C1, C3; };
    const Row rows[] = {
        {+50e6, {uniform, half}, 1.0, 0.992},    // zj > 0: psi 0.5
        {-50e6, {uniform, half}, 1.0, 1.000},    // zj < 0: psi 1
        {+50e6, {uniform, span}, 1.285, 0.753},  // a diagram that is not linear: its load
        {-50e6, {uniform, span}, 1.285, 0.753},  // on the destabilising side (above)
    };
    for (const Row& row : rows) {
        const CStlMemberCheckEN1993 r = check(row.My, row.cases);
        ASSERT_TRUE(r.bValid) << r.strWhy;
        EXPECT_NEAR(row.My > 0.0 ? 63.88144 : -63.88144, r.dZj, 1e-5);
        EXPECT_DOUBLE_EQ(row.C1, r.dC1) << row.My;
        EXPECT_DOUBLE_EQ(row.C3, r.dC3) << row.My << " " << row.cases.size();
    }
}

// zj is 0 where the section is symmetric about the bending axis or doubly
// symmetric, and follows the larger flange of a monosymmetric I.
TEST(EN1993MemberPaths, MonosymmetryVanishesForSymmetricBending) {
    const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
    auto zj = [&](zem::lib::enSectShapeKind kind, std::array<double, 8> d, bool top) {
        std::unique_ptr<zem::lib::IAlignedShape> s(maker->MakeShape(kind, d.data(), zem::lib::MAKING_CENTER));
        return s ? MonosymmetryZj(*s, top) : std::nan("");
    };
    EXPECT_EQ(0.0, zj(zem::lib::SECT_KIND_H, {400, 180, 8.6, 13.5, 0, 0, 0, 0}, true));       // doubly symmetric I
    EXPECT_EQ(0.0, zj(zem::lib::SECT_KIND_C, {300, 100, 10, 16, 0, 0, 0, 0}, true));          // channel about y
    EXPECT_EQ(0.0, zj(zem::lib::SECT_KIND_BOX, {300, 200, 10, 10, 0, 0, 0, 0}, true));        // closed
    const std::array<double, 8> mono = {400, 250, 8, 15, 150, 12, 0, 0};                      // wide top flange
    EXPECT_GT(zj(zem::lib::SECT_KIND_H, mono, true), 0.0);
    EXPECT_DOUBLE_EQ(-zj(zem::lib::SECT_KIND_H, mono, true), zj(zem::lib::SECT_KIND_H, mono, false));
}

// The design code's lengths where its input is silent. IPE 300 without
// fillets (300 × 150 × 7.1 × 10.7, A 5188.06 mm², i_z 34.084 mm), 355 MPa,
// N −300 kN, M_y 50 kN·m. A mode whose unbraced length the record does not
// give may be of any length, longer than the member's too (the member of the
// model may be one piece of a longer unbraced length): its checks give no
// verdict, whether or not the member's length is given (they read a length
// of 0, no buckling, N_b,Rd = N_pl,Rd); the cross-section items stay.
// Flexural buckling under compression reads L_y and L_z, LTB L_b, the member
// interaction all three. Under N alone the web is class 4 (c/t 39.24 > 42 ε
// = 34.17; EN 1993-1-5 4.4: λ_p 0.8491, ρ 0.87258, A_eff 4936.0 mm²): at
// L_z 4 m λ_z = 4000/34.084/76.41 · √(4936.0/5188.06) = 1.4981, curve b,
// χ_z 0.34292, N_b,Rd = 600.90 kN (y: curve a; torsional N_cr,T 1750 kN:
// both higher); effective-length factors of 0 (not given) of a member braced
// against sway read K = 1.
TEST(EN1993MemberPaths, WithoutAnUnbracedLengthNoBucklingVerdict) {
    // lengths: the unbraced lengths L_y, L_z, L_b flagged where not negative
    const auto check = [](double length, bool k0, std::array<double, 3> unbraced = {-1.0, -1.0, -1.0}) {
        zem::def::CZemInput input;
        auto* shape = new zem::def::CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateH(150.0, 300.0, 7.1, 10.7, 150.0, 10.7, 0.0, 0.0, 1));
        input.AddData(shape);
        const double dims[8] = {300.0, 150.0, 7.1, 10.7, 150.0, 10.7, 0.0, 0.0};
        auto* prop = new zem::def::CSectionProperty();
        zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_H, dims, *prop);
        input.AddData(prop);
        auto* steel = new zem::def::CMaterialSteel();
        steel->Steel.dEs = 210000.0;
        steel->Steel.aRows.push_back({100.0, zem::def::TMaterialSteelSingle(355.0, 490.0)});
        input.AddData(steel);
        auto* f = new zem::def::CForce1D();
        f->Fx = -300e3, f->My = 50e6;
        input.AddData(f);
        if (length > 0.0) {
            auto* l = new zem::def::CMembLength();
            l->dLength = length;
            input.AddData(l);
        }
        if (unbraced[0] >= 0.0 || unbraced[1] >= 0.0 || unbraced[2] >= 0.0) {
            auto* u = new zem::def::CUnbracedLength();
            for (int i = 0; i < 3; ++i) u->aEntry[i].bFlag = unbraced[i] >= 0.0, u->aEntry[i].dValue = std::max(0.0, unbraced[i]);
            input.AddData(u);
        }
        if (k0) {
            auto* k = new zem::def::CEffectiveLength();
            k->dKy = k->dKz = 0.0;
            input.AddData(k);
        }
        auto* braced = new zem::def::CZemBraced();
        braced->bBracedY = braced->bBracedZ = true;
        input.AddData(braced);
        return CheckStlMemberEN1993(input, nullptr);
    };
    const auto written = [](const CStlMemberCheckEN1993& c, zem::item::enZemResultItem item) {
        zem::def::CZemResult r;
        return WriteStlMemberItem(c, item, r);
    };
    const struct {
        const char* name;
        double length;                  // the member's length (0: none)
        std::array<double, 3> unbraced;  // L_y, L_z, L_b (negative: not given)
        const char* missing;             // the lengths named, "" where none is missing
        bool axial, ltb;                 // whether the buckling items give a verdict
    } rows[] = {
        {"no length at all", 0.0, {-1.0, -1.0, -1.0}, "(L_cr,y, L_cr,z, L_b;", false, false},
        // the member's length does not stand in for the unbraced lengths
        // (it did: N_b,Rd 600.90 kN and an LTB verdict at 4 m)
        {"the member's length alone", 4000.0, {-1.0, -1.0, -1.0}, "(L_cr,y, L_cr,z, L_b;", false, false},
        {"L_z not given", 4000.0, {4000.0, -1.0, 4000.0}, "(L_cr,z;", false, true},
        {"L_b not given", 4000.0, {4000.0, 4000.0, -1.0}, "(L_b;", true, false},
        {"L_b not given, no member length", 0.0, {4000.0, 4000.0, -1.0}, "(L_b;", true, false},
        // given as 0: restrained along the member, no such buckling
        {"L_b given as 0", 0.0, {4000.0, 4000.0, 0.0}, "", true, true},
        {"every length given", 4000.0, {4000.0, 4000.0, 4000.0}, "", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CStlMemberCheckEN1993 c = check(row.length, false, row.unbraced);
        ASSERT_TRUE(c.bValid) << c.strWhy;
        EXPECT_EQ(row.axial, written(c, stl_item::AXIAL));
        EXPECT_EQ(row.ltb, written(c, stl_item::LTB));
        EXPECT_EQ(row.axial && row.ltb, written(c, stl_item::MEMBER_INTERACTION));
        EXPECT_TRUE(written(c, stl_item::BEND_Y));
        EXPECT_TRUE(written(c, stl_item::INTERACTION));
        if (*row.missing) {
            EXPECT_NE(std::string::npos, c.strNotChecked.find(std::string("no unbraced length given ") + row.missing))
                << c.strNotChecked;
            EXPECT_NE(std::string::npos, c.strNotChecked.find("the member's length does not stand in"));
        } else {
            EXPECT_EQ(std::string::npos, c.strNotChecked.find("no unbraced length")) << c.strNotChecked;
        }
        if (row.axial) EXPECT_NEAR(600.90e3, c.dNbRd, 0.01e3);
    }
    // L_b given as 0: no lateral-torsional buckling, the item 0
    const CStlMemberCheckEN1993 restrained = check(0.0, false, {4000.0, 4000.0, 0.0});
    EXPECT_FALSE(restrained.bLTBApplies);

    const CStlMemberCheckEN1993 k0 = check(4000.0, true, {4000.0, 4000.0, 4000.0});
    ASSERT_TRUE(k0.bValid) << k0.strWhy;
    EXPECT_NEAR(600.90e3, k0.dNbRd, 0.01e3);
}

// The effective-length factor where the input does not give it (no record,
// or 0): K = 1.0, the top of the range, only for a member braced against
// sway in that plane; a member that may sway (no bracing record, or one
// saying so) takes the buckling length of the global sway mode (EN 1993-1-1
// 5.2.2(3)(c), (8)), K above 1 with no upper end, so its flexural buckling
// and member interaction under compression give no verdict, saying which
// axis. HE 300 B S355 (with its fillets: A 14 907.78 mm2, I_y 25 165.68 cm4,
// I_z 8 562.83 cm4), 4 m, N -1500 kN, M_y 60 kNm, by hand (python, Table 6.2
// curves b and c): K 1: lambda_z 0.690737, chi_z 0.730415, N_b,Rd 3865.55
// kN; K 2: lambda_z 1.381473, chi_z 0.356170, N_b,Rd 1884.94 kN (it read
// 3865.55 for a sway member with no K).
TEST(EN1993MemberPaths, EffectiveLengthFactorNotGiven) {
    // k: the factor of both axes (NaN: no record); braced: 0 no record, 1
    // both axes braced, 2 a record saying both sway, 3 braced about y only
    const auto check = [](double N, double k, int braced) {
        zem::def::CZemInput input;
        auto* shape = new zem::def::CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateH(300.0, 300.0, 11.0, 19.0, 300.0, 19.0, 27.0, 0.0, 1));
        input.AddData(shape);
        const double dims[8] = {300.0, 300.0, 11.0, 19.0, 300.0, 19.0, 27.0, 0.0};
        auto* prop = new zem::def::CSectionProperty();
        zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_H, dims,
                                                                      zem::lib::MAKING_LEFT_BOTTOM, *prop);
        input.AddData(prop);
        auto* steel = new zem::def::CMaterialSteel();
        steel->Steel.dEs = 210000.0;
        steel->Steel.aRows.push_back({zem::def::TMaterialSteelRow::kAnyThickness, zem::def::TMaterialSteelSingle(355.0, 490.0)});
        input.AddData(steel);
        auto* f = new zem::def::CForce1D();
        f->Fx = N, f->My = 60e6;
        input.AddData(f);
        auto* u = new zem::def::CUnbracedLength();
        for (auto& e : u->aEntry) e.bFlag = true, e.dValue = 4000.0;
        input.AddData(u);
        if (!std::isnan(k)) {
            auto* K = new zem::def::CEffectiveLength();
            K->dKy = K->dKz = k;
            input.AddData(K);
        }
        if (braced > 0) {
            auto* b = new zem::def::CZemBraced();
            b->bBracedY = braced == 1 || braced == 3;
            b->bBracedZ = braced == 1;
            input.AddData(b);
        }
        return CheckStlMemberEN1993(input, nullptr);
    };
    const auto written = [](const CStlMemberCheckEN1993& c, zem::item::enZemResultItem item) {
        zem::def::CZemResult r;
        return WriteStlMemberItem(c, item, r);
    };
    const double none = std::nan("");
    struct Row {
        const char* what;
        double k;
        int braced;
        double nbRd;       // N; 0: no verdict
        const char* axes;  // what strNotChecked says
    };
    const Row rows[] = {
        {"braced, no record", none, 1, 3865.55e3, nullptr},
        {"braced, K 0", 0.0, 1, 3865.55e3, nullptr},
        {"no bracing record, K 2 given", 2.0, 0, 1884.94e3, nullptr},
        {"no bracing record, no K", none, 0, 0.0,
         "compression not checked about y and about z: effective length factor not given (the member may sway)"},
        {"a record saying it sways, K 0", 0.0, 2, 0.0, "about y and about z: effective length factor not given"},
        {"braced about y only, K 0", 0.0, 3, 0.0, "compression not checked about z: effective length factor not given"},
    };
    for (const Row& r : rows) {
        const CStlMemberCheckEN1993 c = check(-1500e3, r.k, r.braced);
        ASSERT_TRUE(c.bValid) << r.what << ": " << c.strWhy;
        EXPECT_TRUE(written(c, stl_item::BEND_Y)) << r.what;
        EXPECT_TRUE(written(c, stl_item::LTB)) << r.what;  // M_cr reads L_b, not K
        EXPECT_EQ(r.nbRd > 0.0, written(c, stl_item::AXIAL)) << r.what;
        EXPECT_EQ(r.nbRd > 0.0, written(c, stl_item::MEMBER_INTERACTION)) << r.what;
        if (r.nbRd > 0.0) {
            EXPECT_FALSE(c.bFactorNotGiven) << r.what;
            EXPECT_NEAR(r.nbRd, c.dNbRd, 0.01e3) << r.what;
        } else {
            EXPECT_TRUE(c.bFactorNotGiven) << r.what;
            EXPECT_NE(std::string::npos, c.strNotChecked.find(r.axes)) << r.what << ": " << c.strNotChecked;
        }
    }
    // In tension neither item reads a buckling length (Annex B: n_y = n_z =
    // 0): both keep their verdicts without K.
    const CStlMemberCheckEN1993 t = check(1500e3, none, 0);
    ASSERT_TRUE(t.bValid) << t.strWhy;
    EXPECT_TRUE(written(t, stl_item::AXIAL));
    EXPECT_TRUE(written(t, stl_item::MEMBER_INTERACTION));
}

// Annex B Table B.3 takes C_m of the moment diagram between the points braced
// across the plane; where the input does not place them (no unbraced
// length) the stretch may be any part of the member, the shortest the most
// uniform: C_my and C_mLT take 1.0, their largest (and the member buckling
// items give no verdict). A stretch longer than the member runs on past its
// ends over moments the input does not give: 1.0 as well. A braced member
// 4 m long, end moments 50 and 0 kN m (psi = 0): 0.6 + 0.4 psi = 0.6 with
// its unbraced lengths 4 m, 1.0 without them (it read 0.6, the whole
// member's diagram) and with 8 m (it read 0.6).
TEST(EN1993MemberPaths, StretchNotGivenTakesTheLargestCm) {
    // unbraced: the unbraced lengths, all three (0: no record)
    const auto check = [](double unbraced) {
        zem::def::CZemInput input;
        auto* shape = new zem::def::CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateH(150.0, 300.0, 7.1, 10.7, 150.0, 10.7, 0.0, 0.0, 1));
        input.AddData(shape);
        const double dims[8] = {300.0, 150.0, 7.1, 10.7, 150.0, 10.7, 0.0, 0.0};
        auto* prop = new zem::def::CSectionProperty();
        zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_H, dims, *prop);
        input.AddData(prop);
        auto* steel = new zem::def::CMaterialSteel();
        steel->Steel.dEs = 210000.0;
        steel->Steel.aRows.push_back({100.0, zem::def::TMaterialSteelSingle(355.0, 490.0)});
        input.AddData(steel);
        auto* f = new zem::def::CForce1D();
        f->Fx = -300e3, f->My = 50e6;
        input.AddData(f);
        auto* l = new zem::def::CMembLength();
        l->dLength = 4000.0;
        input.AddData(l);
        auto* braced = new zem::def::CZemBraced();
        braced->bBracedY = braced->bBracedZ = true;
        input.AddData(braced);
        auto* m = new zem::def::CForce1DMember();
        std::array<zem::def::TForce6, 5> g{};
        for (int i = 0; i < 5; ++i) g[i].v[4] = 50e6 * (1.0 - i / 4.0);
        m->aGroup.push_back(g);
        input.AddData(m);
        if (unbraced > 0.0) {
            auto* u = new zem::def::CUnbracedLength();
            for (auto& e : u->aEntry) e.bFlag = true, e.dValue = unbraced;
            input.AddData(u);
        }
        return CheckStlMemberEN1993(input, nullptr);
    };
    const CStlMemberCheckEN1993 given = check(4000.0), silent = check(0.0), longer = check(8000.0);
    ASSERT_TRUE(given.bValid && silent.bValid && longer.bValid);
    EXPECT_DOUBLE_EQ(0.6, given.dCmy);
    EXPECT_DOUBLE_EQ(0.6, given.dCmLT);
    EXPECT_DOUBLE_EQ(1.0, silent.dCmy);
    EXPECT_DOUBLE_EQ(1.0, silent.dCmLT);
    EXPECT_TRUE(silent.bBucklingNotChecked);
    EXPECT_DOUBLE_EQ(1.0, longer.dCmy);
    EXPECT_DOUBLE_EQ(1.0, longer.dCmLT);
    EXPECT_DOUBLE_EQ(1.0, longer.dC1);
}

}  // namespace unit_en1993_member_paths_test
