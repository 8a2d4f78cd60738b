// EN 1993-1-1 6.3: buckling of the member (curves, flexural, torsional and
// torsional-flexural buckling), against hand values.
#include "en1993_member_fixture.h"
#include "lib/principal_axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <memory>
#include <vector>

namespace unit_en1993_member_buckling_test {

using namespace zem_eu;
using en1993_test::SMember;
using zem::lib::FAB_NOT_GIVEN;
using zem::lib::FAB_ROLLED;
using zem::lib::FAB_WELDED;
using C = enBucklingCurve;


// (6.49) at lambda = 1.0, the published curve tables: a0 0.7253, a 0.6656,
// b 0.5970, c 0.5399, d 0.4671.
TEST(EN1993MemberBuckling, ChiOfEachCurveAtSlendernessOne) {
    const std::pair<C, double> rows[] = {{C::a0, 0.7253}, {C::a, 0.6656}, {C::b, 0.5970}, {C::c, 0.5399}, {C::d, 0.4671}};
    for (const auto& r : rows)
        EXPECT_NEAR(r.second, ReductionFactorFlexural(1.0, ImperfectionFactor(r.first)), 5e-5) << BucklingCurveName(r.first);
}

// Table 6.2 by family and fabrication, Table 6.4 (general case).
TEST(EN1993MemberBuckling, BucklingCurvesByFamily) {
    using A = std::array<C, 2>;
    EXPECT_EQ((A{{C::a, C::b}}), BucklingCurvesEN1993(enStlFamily::I, FAB_ROLLED, 127.0, 76.2, 7.6, 4.2));   // h/b 1.67
    EXPECT_EQ((A{{C::b, C::c}}), BucklingCurvesEN1993(enStlFamily::I, FAB_ROLLED, 300.0, 300.0, 19.0, 11.0));  // h/b 1
    EXPECT_EQ((A{{C::b, C::c}}), BucklingCurvesEN1993(enStlFamily::I, FAB_WELDED, 127.0, 76.2, 7.6, 4.2));
    EXPECT_EQ((A{{C::c, C::d}}), BucklingCurvesEN1993(enStlFamily::I, FAB_WELDED, 800.0, 400.0, 50.0, 20.0));
    EXPECT_EQ((A{{C::c, C::c}}), BucklingCurvesEN1993(enStlFamily::Box, FAB_WELDED, 304.8, 304.8, 12.7, 12.7));  // b/t 24
    EXPECT_EQ((A{{C::b, C::b}}), BucklingCurvesEN1993(enStlFamily::Box, FAB_WELDED, 304.8, 304.8, 3.175, 3.175));
    // a rolled hollow section may be cold-formed: c, not the hot-finished a (a0 in S460)
    EXPECT_EQ((A{{C::c, C::c}}), BucklingCurvesEN1993(enStlFamily::Box, FAB_ROLLED, 200.0, 200.0, 10.0, 10.0));
    EXPECT_EQ((A{{C::c, C::c}}), BucklingCurvesEN1993(enStlFamily::Box, FAB_ROLLED, 200.0, 200.0, 10.0, 10.0, true));
    EXPECT_EQ((A{{C::c, C::c}}), BucklingCurvesEN1993(enStlFamily::Tube, FAB_ROLLED, 200.0, 200.0, 10.0, 10.0));
    // making not given, each axis its worse curve: rolled H with h/b <= 1.2 and
    // tf > 100 is d about both axes where the welded reading gives c about y-y;
    // h/b > 1.2, tf <= 40: rolled a/b, welded b/c; a thin box: welded b, cold-formed c
    EXPECT_EQ((A{{C::d, C::d}}), BucklingCurvesEN1993(enStlFamily::I, FAB_NOT_GIVEN, 500.0, 450.0, 110.0, 60.0));
    EXPECT_EQ((A{{C::c, C::d}}), BucklingCurvesEN1993(enStlFamily::I, FAB_WELDED, 500.0, 450.0, 110.0, 60.0));
    EXPECT_EQ((A{{C::b, C::c}}), BucklingCurvesEN1993(enStlFamily::I, FAB_NOT_GIVEN, 127.0, 76.2, 7.6, 4.2));
    EXPECT_EQ((A{{C::c, C::c}}), BucklingCurvesEN1993(enStlFamily::Box, FAB_NOT_GIVEN, 304.8, 304.8, 3.175, 3.175));
    EXPECT_EQ((A{{C::b, C::b}}), BucklingCurvesEN1993(enStlFamily::Angle, FAB_ROLLED, 100.0, 100.0, 10.0, 10.0));
    EXPECT_EQ((A{{C::c, C::c}}), BucklingCurvesEN1993(enStlFamily::T, FAB_WELDED, 400.0, 400.0, 40.0, 20.0));
    EXPECT_EQ((A{{C::c, C::c}}), BucklingCurvesEN1993(enStlFamily::Channel, FAB_WELDED, 381.0, 86.36, 16.51, 10.16));
    EXPECT_EQ(C::a, LTBCurveGeneral(enStlFamily::I, FAB_ROLLED, 400.0, 200.0));
    EXPECT_EQ(C::b, LTBCurveGeneral(enStlFamily::I, FAB_ROLLED, 401.0, 200.0));
    EXPECT_EQ(C::c, LTBCurveGeneral(enStlFamily::I, FAB_WELDED, 400.0, 200.0));
    EXPECT_EQ(C::d, LTBCurveGeneral(enStlFamily::I, FAB_WELDED, 401.0, 200.0));
    EXPECT_EQ(C::d, LTBCurveGeneral(enStlFamily::Channel, FAB_ROLLED, 381.0, 86.36));
    EXPECT_EQ(C::c, LTBCurveGeneral(enStlFamily::I, FAB_NOT_GIVEN, 400.0, 200.0));
    EXPECT_EQ(C::d, LTBCurveGeneral(enStlFamily::I, FAB_NOT_GIVEN, 401.0, 200.0));
}


// EN 1993-1-3 (6.35): with the shear centre on the centroid the lower root is
// the smaller of the two loads; an offset lowers it below both. T 423 x 466.6
// x 24 x 42.7 at 8 m, by hand: Ncr,z 8.7e6 N, Ncr,T 3.0e7 N, y0 84 mm,
// i0^2 34586 mm^2, beta 0.796: Ncr,TF = 8.0905e6 N.
TEST(EN1993MemberBuckling, TorsionalFlexuralBucklingLoad) {
    EXPECT_NEAR(1.0e6, TorsionalFlexuralBucklingLoad(1.0e6, 2.0e6, 0.0, 1000.0), 1e-6);
    EXPECT_NEAR(1.0e6, TorsionalFlexuralBucklingLoad(2.0e6, 1.0e6, 0.0, 1000.0), 1e-6);
    EXPECT_NEAR(8.0905e6, TorsionalFlexuralBucklingLoad(8.7e6, 3.0e7, 84.0, 34586.0), 1e2);
    // (6.33a): G It / i0^2 without warping
    EXPECT_NEAR(80769.0 * 1.29e7 / 34586.0, TorsionalBucklingLoadEN1993(80769.0, 1.29e7, 210000.0, 0.0, 8000.0, 34586.0),
                1e-6);
}

// 6.3.1.4: the welded T at 8 m buckles torsional-flexurally below its
// flexural resistance about the weak axis; the doubly symmetric H does not.
TEST(EN1993MemberBuckling, OpenMonoSymmetricSectionsBuckleTorsionalFlexurally) {
    SMember t(zem::link::CSectionBuilder::CreateT(423.037, 466.598, 24.003, 42.672, 2), zem::lib::SECT_KIND_T,
              {466.598, 423.037, 24.003, 42.672}, -1.0e6, 0.0, 0.0, 8000.0);
    const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(t.input, nullptr);
    ASSERT_TRUE(c.bValid) << c.strWhy;
    EXPECT_LT(c.dNcrTF, std::min(c.dNcrZ, c.dNcrT));
    EXPECT_LT(c.dChiT, c.dChiZ);
    EXPECT_NEAR(c.dChiT * c.dAeff * 355.0, c.dNbRd, 1e-6 * c.dNbRd);
}

// 6.3.3 with 6.3.1.4: where the torsional-flexural mode governs, (6.62)
// takes its chi (a member carries no more axial force with a moment than
// alone, so under N alone the criteria give back N_Ed / N_b,Rd). By hand
// (python, outside the engine; plates, E 210000, G E/2.6, S355, curve c,
// gamma_M1 1.0, L_cr,y = L_cr,z = L_T = L, I_t = sum b t^3/3):
//  - welded T 200 x 200, stem 20, flange 15 (class 3) at 4 m under 300 kN:
//    y0 55.2239 mm, i0^2 8616.760 mm2, N_cr,z 1311.362, N_cr,T 6733.300,
//    N_cr,TF (6.35) 1216.434 kN; chi_y 0.648362, chi_z 0.369658, chi_TF
//    0.349842: N_b,Rd 832.098 kN, (6.61) 0.194536, (6.62) 0.360534 (chi_z
//    alone gave 0.341207);
//  - channel 200 x 100, web 6, flanges 9, no root fillets (class 3) at 2 m
//    under 100 kN: I_w = t_f b^3 h^2/12 (3 b t_f + 2 h t_w)/(6 b t_f + h t_w)
//    = 1.920969e10 mm6, the shear centre 69.0468 mm behind the centroid,
//    i0^2 12529.408 mm2, N_cr,y 10074.413, N_cr,z 1556.879, N_cr,T 1192.184,
//    N_cr,TF (6.35) about y 1137.132 kN; chi_y 0.939314, chi_z 0.654585,
//    chi_TF 0.569344: N_b,Rd 584.522 kN, (6.61) 0.103696, (6.62) 0.171080
//    (chi_z alone gave 0.148802).
TEST(EN1993MemberBuckling, InteractionTakesTheTorsionalFlexuralMode) {
    const SMember tee(zem::link::CSectionBuilder::CreateT(200.0, 200.0, 20.0, 15.0, 2), zem::lib::SECT_KIND_T,
                      {200.0, 200.0, 20.0, 15.0}, -300e3, 0.0, 0.0, 4000.0);
    const SMember channel(zem::link::CSectionBuilder::CreateC(100.0, 200.0, 6.0, 9.0, 100.0, 9.0, 0.0, 0.0, 1),
                          zem::lib::SECT_KIND_C, {200.0, 100.0, 6.0, 9.0, 100.0, 9.0, 0.0, 0.0}, -100e3, 0.0, 0.0,
                          2000.0);
    struct Row { const char* name; const SMember* m; double N, ncrTF, nbRd, eq661, eq662; };
    const Row rows[] = {
        {"T", &tee, 300e3, 1216.4340e3, 832.0983e3, 0.194536, 0.360534},
        {"channel", &channel, 100e3, 1137.1323e3, 584.5224e3, 0.103696, 0.171080},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(row.m->input, nullptr);
        ASSERT_TRUE(c.bValid) << c.strWhy;
        EXPECT_LE(c.nClass, 3);
        EXPECT_NEAR(row.ncrTF, c.dNcrTF, 1e-5 * row.ncrTF);
        EXPECT_LT(c.dChiT, c.dChiZ);
        EXPECT_NEAR(row.nbRd, c.dNbRd, 1e-5 * row.nbRd);
        EXPECT_NEAR(row.eq661, c.dEq661, 1e-5);
        EXPECT_NEAR(row.eq662, c.dEq662, 1e-5);
        EXPECT_NEAR(row.N / row.nbRd, c.dMember, 1e-5);
    }
}

// Principal axes of the plates of L100x10 (legs 100 x 10 on the left and at
// the top): I_y = I_z = 180.0044 cm4, I_yz = 106.5789 cm4 give I_u 286.5833,
// I_v 73.4254 cm4, u at -45 deg (the axis of symmetry through the corner);
// L150x90x10 (the long leg upright): I_y 537.5688, I_z 149.5688, I_yz
// 164.3478 cm4 give I_u 597.8250, I_v 89.3127 cm4 (by hand, python).
TEST(EN1993MemberBuckling, PrincipalAxesOfAnAngle) {
    const zem::lib::SPrincipalAxes eq = zem::lib::PrincipalAxes(1800043.8596, 1800043.8596, 1065789.4737);
    EXPECT_NEAR(2865833.3333, eq.dIu, 1e-3);
    EXPECT_NEAR(734254.3860, eq.dIv, 1e-3);
    EXPECT_NEAR(-std::acos(-1.0) / 4.0, eq.dTheta, 1e-12);
    EXPECT_TRUE(eq.Inclined());
    // a point on u has no v, and the turn keeps distances
    EXPECT_NEAR(0.0, eq.V(1.0, -1.0), 1e-12);
    EXPECT_NEAR(std::sqrt(2.0), eq.U(1.0, -1.0), 1e-12);
    const zem::lib::SPrincipalAxes un = zem::lib::PrincipalAxes(5375688.4058, 1495688.4058, 1643478.2609);
    EXPECT_NEAR(5978250.2623, un.dIu, 1e-3);
    EXPECT_NEAR(893126.5493, un.dIv, 1e-3);
    // I about u by the rotation formula is I_u
    const double c = std::cos(un.dTheta), s = std::sin(un.dTheta);
    EXPECT_NEAR(un.dIu, 5375688.4058 * c * c + 1495688.4058 * s * s - 1643478.2609 * 2.0 * s * c, 1e-3);
    // no product: the axes stay (the larger I first, or turned a quarter)
    EXPECT_FALSE(zem::lib::PrincipalAxes(2.0, 1.0, 0.0).Inclined());
    EXPECT_FALSE(zem::lib::PrincipalAxes(1.0, 2.0, 0.0).Inclined());
    EXPECT_DOUBLE_EQ(2.0, zem::lib::PrincipalAxes(1.0, 2.0, 0.0).dIu);
}

// The general torsional-flexural root (Timoshenko and Gere 5.4): with the
// shear centre on u it is (6.35) of N_u and N_T where that lies below N_v,
// else N_v; L150x90x10 at 2 m, by hand: N_u 3097.6557, N_v 462.7773, N_T
// 1164.6974 kN, shear centre u0 30.4105, v0 37.4742 mm (u at -20.13 deg),
// i0^2 5316.6667 mm2: N_cr,TF 404.9575 kN, below N_v.
TEST(EN1993MemberBuckling, TorsionalFlexuralRootWithoutSymmetry) {
    const double i0sq = 3016.6667, u0 = 33.4945;  // L100x10
    EXPECT_NEAR(TorsionalFlexuralBucklingLoad(5939.7747e3, 1695.7076e3, u0, i0sq),
                TorsionalFlexuralBucklingLoadGeneral(5939.7747e3, 1521.8281e3 * 2.0, 1695.7076e3, u0, 0.0, i0sq), 1e-3);
    EXPECT_NEAR(1505.5907e3, TorsionalFlexuralBucklingLoadGeneral(5939.7747e3, 1521.8281e3, 1695.7076e3, u0, 0.0, i0sq),
                0.5);
    EXPECT_NEAR(380.457e3, TorsionalFlexuralBucklingLoadGeneral(1484.9437e3, 380.457e3, 1695.7076e3, u0, 0.0, i0sq), 1e-6);
    EXPECT_NEAR(404.9575e3,
                TorsionalFlexuralBucklingLoadGeneral(3097.6557e3, 462.7773e3, 1164.6974e3, 30.4105, 37.4742, 5316.6667),
                0.5);
    // an infinite flexural load (no flexural buckling length) leaves N_T
    EXPECT_DOUBLE_EQ(1164.6974e3, TorsionalFlexuralBucklingLoadGeneral(std::numeric_limits<double>::infinity(),
                                                                       std::numeric_limits<double>::infinity(),
                                                                       1164.6974e3, 30.0, 37.0, 5316.0));
}

namespace {

// A single angle of plates (legs H upright on the left and B at the top,
// thickness t), steel fy, pin-ended: L_cr,y = L_cr,z = L_T = L_b = L.
struct SAngle {
    std::unique_ptr<zem::lib::IAlignedShape> shape;
    CStlMemberInputEN1993 in;
    SAngle(double H, double B, double t, double fy, double L, double N) {
        const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
        const double dims[8] = {H, B, t, t, 0.0, 0.0, 0.0, 0.0};
        shape.reset(maker->MakeShape(zem::lib::SECT_KIND_L, dims, zem::lib::MAKING_LEFT_BOTTOM));
        maker->MakeSectionProperty(zem::lib::SECT_KIND_L, dims, zem::lib::MAKING_LEFT_BOTTOM, in.prop);
        in.pShape = shape.get();
        in.dFy = fy;
        in.dLcrY = in.dLcrZ = in.dLb = L;
        in.dNEd = N;
    }
    CStlMemberCheckEN1993 Check() const { return CheckStlMemberEN1993(in); }
};

}  // namespace

// 6.3.1 with EN 1993-1-3 6.2.3: a pin-ended single angle buckles about its
// minor principal axis v-v or torsional-flexurally (u-u with torsion about
// the legs' crossing), never about the axes parallel to its legs. By hand
// (python, outside the engine; E 210000, G E/2.6, curve b, gamma_M1 1.0,
// I_t = sum b t^3/3, I_w 0): L100x10 at 1 m N_cr,TF 1505.59 kN just below
// N_cr,v 1521.83; L150x90x10 S355 is class 4, A_eff 1863.94 mm2 (EN
// 1993-1-5 4.4(2): both legs by the notional width b-bar = h = 150, lambda_p
// 0.98995, rho 0.81832 of (4.3), each leg kept from its heel, 122.75 and
// 73.65 mm), lambda_T 1.27828, chi 0.43749 (the long leg's c 140 alone read
// A_eff 2106.91, 298.80 kN). The unequal angle gives the same with its legs
// swapped.
TEST(EN1993MemberBuckling, SingleAngleOnItsPrincipalAxes) {
    struct Row { double H, B, t, fy, L, ncrV, ncrTF, nbRd; };
    const Row rows[] = {
        {100, 100, 10, 235, 1000, 1521.8281e3, 1505.5907e3, 385.7417e3},
        {100, 100, 10, 235, 2000, 380.4570e3, 380.4570e3, 243.4545e3},
        {100, 100, 10, 355, 3000, 169.0920e3, 169.0920e3, 141.6295e3},
        {150, 150, 15, 235, 1000, 7704.2546e3, 3630.0014e3, 876.5155e3},
        {150, 90, 10, 355, 2000, 462.7773e3, 404.9575e3, 289.4889e3},
        {90, 150, 10, 355, 2000, 462.7773e3, 404.9575e3, 289.4889e3},
    };
    for (const Row& row : rows) {
        const CStlMemberCheckEN1993 c = SAngle(row.H, row.B, row.t, row.fy, row.L, -100e3).Check();
        ASSERT_TRUE(c.bValid) << c.strWhy;
        SCOPED_TRACE(testing::Message() << "L" << row.H << "x" << row.B << "x" << row.t << " fy " << row.fy << " L " << row.L);
        EXPECT_TRUE(c.bInclinedAxes);
        EXPECT_NEAR(row.ncrV, c.dNcrZ, 1e-5 * row.ncrV);
        EXPECT_NEAR(row.ncrTF, std::min(c.dNcrT, c.dNcrTF), 1e-5 * row.ncrTF);
        EXPECT_NEAR(row.nbRd, c.dNbRd, 1e-5 * row.nbRd);
        // N_Ed alone: the member interaction is N_Ed / N_b,Rd (class 4
        // adds the moments of the centroid's shift, (6.61) Delta M)
        if (c.nClass < 4) EXPECT_NEAR(100e3 / row.nbRd, c.dMember, 1e-5);
    }
}

// 6.3.1.2(4) judged on the least N_cr: L100x10 S235 at 1 m under 100 kN has
// N_Ed/N_cr,v = 0.0657 > 0.04 and lambda_v 0.54 > 0.2, so no exemption: the
// axial item gives 100 / 385.742 = 0.2592 (the axes of the legs, N_cr 3731
// kN, would have let it go at N_Ed/N_c,Rd 0.224).
TEST(EN1993MemberBuckling, AngleExemptionOnTheLeastCriticalLoad) {
    const CStlMemberCheckEN1993 c = SAngle(100, 100, 10, 235, 1000, -100e3).Check();
    ASSERT_TRUE(c.bValid) << c.strWhy;
    EXPECT_FALSE(c.bBucklingExempt);
    EXPECT_NEAR(0.259241, BucklingCheckRatio(c), 1e-5);
    // at 50 kN: 50/1505.6 = 0.033 for every mode, exempt
    EXPECT_TRUE(SAngle(100, 100, 10, 235, 1000, -50e3).Check().bBucklingExempt);
}

// 6.3.2 on the principal axes: L100x10 S235 at 2 m bent about its major
// axis u (M_y = M_z = M_u / sqrt 2, the legs at the left and top): M_cr =
// pi/L sqrt(E I_v G I_t) = 44.1156 kNm (the leg axis' I_z gave 69.07), z_j
// 0 (symmetric about u), W_el,u = I_u / 70.711 = 40529.0 mm3, curve d:
// lambda_LT 0.4646, chi_LT 0.8043, M_b,Rd 7.6600 kNm (by hand, python). A
// moment about a leg axis has no M_cr of any clause: LTB and the member
// interaction give no verdict, the cross-section items still do.
TEST(EN1993MemberBuckling, AngleLateralTorsionalBucklingOnlyAboutItsMajorAxis) {
    SAngle major(100, 100, 10, 235, 2000, 0.0);
    major.in.dMyEd = major.in.dMzEd = 5e6 / std::sqrt(2.0);
    const CStlMemberCheckEN1993 c = major.Check();
    ASSERT_TRUE(c.bValid) << c.strWhy;
    EXPECT_FALSE(c.bLTBNotChecked);
    EXPECT_NEAR(44.1156e6, c.dMcr, 1e-5 * 44.1156e6);
    EXPECT_EQ(0.0, c.dZj);
    EXPECT_NEAR(7.6600e6, c.dMbRd, 1e-4 * 7.66e6);
    EXPECT_NEAR(5e6, c.dMLTEd, 1e-3);
    zem::def::CZemResult res;
    ASSERT_TRUE(WriteStlMemberItem(c, stl_item::LTB, res));
    EXPECT_NEAR(5.0 / 7.6600, LTBCheckRatio(c), 1e-4);
    // the opposite moment compresses the other side: the same for zj = 0
    major.in.dMyEd = major.in.dMzEd = -5e6 / std::sqrt(2.0);
    EXPECT_NEAR(c.dMbRd, major.Check().dMbRd, 1e-6 * c.dMbRd);

    SAngle leg(100, 100, 10, 235, 2000, -50e3);
    leg.in.dMyEd = 2e6;
    const CStlMemberCheckEN1993 l = leg.Check();
    ASSERT_TRUE(l.bValid) << l.strWhy;
    EXPECT_TRUE(l.bLTBNotChecked);
    EXPECT_TRUE(l.bMemberNotChecked);
    EXPECT_FALSE(l.strNotChecked.empty());
    zem::def::CZemResult r;
    EXPECT_FALSE(WriteStlMemberItem(l, stl_item::LTB, r));
    EXPECT_FALSE(WriteStlMemberItem(l, stl_item::MEMBER_INTERACTION, r));
    EXPECT_TRUE(WriteStlMemberItem(l, stl_item::AXIAL, r));
    EXPECT_TRUE(WriteStlMemberItem(l, stl_item::BEND_Y, r));
    // restrained against LTB (no unrestrained length): nothing to buckle
    // laterally, but the member interaction still has no rule under a moment
    leg.in.dLb = 0.0;
    const CStlMemberCheckEN1993 b = leg.Check();
    EXPECT_FALSE(b.bLTBNotChecked);
    EXPECT_TRUE(WriteStlMemberItem(b, stl_item::LTB, r));
    EXPECT_FALSE(WriteStlMemberItem(b, stl_item::MEMBER_INTERACTION, r));
}

// The unequal angle L120x80x12 S235 at 2 m, bent about u under a uniform
// moment (psi 1: C1 = C3 = 1, z_g 0), by hand (python, outside the engine:
// the plates' integrals by 3-point Gauss-Legendre in each direction, exact
// for these cubics; legs on the left and at the top): I_u 374.6843, I_v
// 67.48242 cm4, u turned -23.545766 deg from y, the shear centre (the legs'
// crossing) at v_s 25.81858 mm, 0.5 ∫(u^2 + v^2) v dA / I_u = -5.36872 mm,
// so z_j of F.1.2 = +31.18730 mm with the +v side compressed and -31.18730
// with the other; I_t = sum b t^3/3 = 108288 mm4, I_w 0; M_cr of (F.2)
// 67.27163 and 45.46153 kN·m; W_el,u = I_u / max |v| = 46207.80 mm3,
// curve d: chi_LT 0.8491129 and 0.7872444, M_b,Rd 9.220375 and 8.548556
// kN·m. The Wagner term moves M_cr by a factor 1.48 between the two senses.
TEST(EN1993MemberBuckling, UnequalAngleBentAboutItsMajorAxisWithItsWagnerTerm) {
    const double theta = -23.545766 * std::acos(-1.0) / 180.0;
    struct Row { double sense, zj, mcr, mbRd; };
    const Row rows[] = {{+1.0, 31.18730, 67.27163e6, 9.220375e6}, {-1.0, -31.18730, 45.46153e6, 8.548556e6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sense);
        SAngle a(120, 80, 12, 235, 2000, 0.0);
        a.in.bPsiKnown = true, a.in.dPsiMin = a.in.dPsiMax = 1.0;
        a.in.dMyEd = row.sense * 4e6 * std::cos(theta), a.in.dMzEd = -row.sense * 4e6 * std::sin(theta);
        const CStlMemberCheckEN1993 c = a.Check();
        ASSERT_TRUE(c.bValid) << c.strWhy;
        EXPECT_LE(c.nClass, 3);
        EXPECT_FALSE(c.bLTBNotChecked) << c.strNotChecked;
        EXPECT_NEAR(374.6843e4, c.dIu, 1e-6 * 374.6843e4);
        EXPECT_NEAR(67.48242e4, c.dIv, 1e-6 * 67.48242e4);
        EXPECT_NEAR(row.zj, c.dZj, 1e-4);
        EXPECT_NEAR(row.mcr, c.dMcr, 1e-6 * row.mcr);
        EXPECT_NEAR(row.mbRd, c.dMbRd, 1e-6 * row.mbRd);
        EXPECT_NEAR(4e6, c.dMLTEd, 1.0);
    }
}

// 6.3.1.1(3), Table 6.7: a resistance to N alone takes the class of the
// section under compression alone. Welded I 600 x 300 x 8 x 20 S355 (A
// 16 480 mm2): N makes the web (c/t 70 > 42 eps) class 4, A_eff = 16 480 -
// (1 - 0.564304) 560 x 8 = 14 528.08 mm2 (EN 1993-1-5 4.4, lambda_p
// 1.51475); M_y 600 kNm with N -500 kN makes it class 3 (psi -0.662, 42
// eps/(0.67 + 0.33 psi) = 75.67). At L 6 m about both axes N_b,Rd =
// 2792.08 kN whatever the moment (curve c about z; the gross A read 2952.05
// kN under the moment). With L_cr,y 6 m alone (z and lateral restrained)
// 6.3.3 reads N_Rk = A_eff f_y: lambda_y 0.281975, chi_y 0.970683, Table
// B.1 (class 3) k_yy = 1 + 0.6 lambda_y n_y, k_zy = 0.8 k_yy, W_el,y 3 755
// 591.1 mm3: the criteria reach 1 at the forces over 0.563405 (A f_y:
// 0.551721).
TEST(EN1993MemberBuckling, ResistancesToNAloneTakeTheClassUnderNAlone) {
    SMember m(zem::link::CSectionBuilder::CreateH(300.0, 600.0, 8.0, 20.0, 300.0, 20.0, 0.0, 0.0, 2),
              zem::lib::SECT_KIND_H, {600.0, 300.0, 8.0, 20.0, 300.0, 20.0}, -500e3, 0.0, 0.0, 6000.0);
    auto* f = m.input.GetData<zem::def::CForce1D>();
    for (const double my : {0.0, 600e6}) {
        f->My = my;
        const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(m.input, nullptr);
        ASSERT_TRUE(c.bValid) << c.strWhy;
        EXPECT_EQ(my == 0.0 ? 4 : 3, c.nClass);
        EXPECT_EQ(4, c.nClassN);
        EXPECT_NEAR(14528.082, c.dAN, 1e-3);
        EXPECT_NEAR(14528.082 * 355.0, c.dNcRd, 1.0);
        EXPECT_NEAR(2792.0818e3, c.dNbRd, 0.1) << my;
    }
    auto* u = m.input.GetData<zem::def::CUnbracedLength>();
    u->aEntry[1].dValue = u->aEntry[2].dValue = 0.0;
    const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(m.input, nullptr);
    ASSERT_TRUE(c.bValid) << c.strWhy;
    EXPECT_NEAR(0.970683, c.dChiY, 1e-6);
    EXPECT_NEAR(0.563405, c.dMember, 1e-6);
}

// Two angles back to back (2L100x10, 10 mm apart, S355 at 2 m, pin-ended)
// are symmetric about the vertical axis: their principal axes are y and z,
// and the shear centre on that axis at the top legs' mid-line couples
// flexure about z with torsion, (6.35). By hand (python): A 3800 mm2, I_y
// 360.009, I_z 791.167 cm4, y0 23.684 mm, i0^2 3590.35 mm2, I_t 12.667 cm4:
// N_cr,y 1865.40, N_cr,z 4099.46, N_cr,T 2849.52, N_cr,TF 2353.72 kN;
// flexure about y governs, lambda 0.8504: as one member 934.71 kN (A_eff =
// A: class 4 by Table 5.2 sheet 3, every leg fully effective). The input
// does not say the angles are connected (6.4.4): N_b,Rd is twice that of
// one angle buckling alone, 2 x 277.899 = 555.798 kN (its minor principal
// axis, N_cr,v 380.457 kN, curve b).
TEST(EN1993MemberBuckling, DoubleAngleOnItsAxisOfSymmetry) {
    const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
    const double dims[8] = {100.0, 100.0, 10.0, 10.0, 10.0, 0.0, 0.0, 0.0};
    std::unique_ptr<zem::lib::IAlignedShape> shape(
        maker->MakeShape(zem::lib::SECT_KIND_2L, dims, zem::lib::MAKING_LEFT_BOTTOM));
    CStlMemberInputEN1993 in;
    ASSERT_TRUE(maker->MakeSectionProperty(zem::lib::SECT_KIND_2L, dims, zem::lib::MAKING_LEFT_BOTTOM, in.prop));
    in.pShape = shape.get();
    in.dFy = 355.0, in.dNEd = -100e3;
    in.dLcrY = in.dLcrZ = 2000.0;
    const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(in);
    ASSERT_TRUE(c.bValid) << c.strWhy;
    EXPECT_FALSE(c.bInclinedAxes);
    EXPECT_NEAR(1865.4007e3, c.dNcrY, 1e-5 * 1865.4e3);
    EXPECT_NEAR(4099.4636e3, c.dNcrZ, 1e-5 * 4099.5e3);
    EXPECT_NEAR(2849.5179e3, c.dNcrT, 1e-5 * 2849.5e3);
    EXPECT_NEAR(2353.7164e3, c.dNcrTF, 1e-5 * 2353.7e3);
    EXPECT_TRUE(c.bBuiltUpApart);
    EXPECT_NEAR(934.7129e3, c.dNbRdIntegral, 1e-5 * 934.7e3);
    EXPECT_NEAR(2.0 * 277.89913e3, c.dNbRd, 1e-6 * 555.8e3);
}

}  // namespace unit_en1993_member_buckling_test
