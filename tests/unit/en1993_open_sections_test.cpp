// EN 1993-1-1 open sections (tees, angles, double angles and channels):
// the effective modulus of the moment (6.44) checks, double sections whose
// parts are in contact, lateral-torsional buckling about a major axis z and
// Table 5.2 sheet 3 of an angle, against hand values (python, outside the
// engine: plates only, E 210000, G = E/2.6, gamma_M0 = gamma_M1 = 1.0).
#include "codes/eu/en1993_member_check.h"
#include "codes/eu/en1993_plates.h"
#include "def/zem_result.h"
#include "lib/sect_prop_maker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace unit_en1993_open_sections_test {

using namespace zem_eu;

// A member of the maker's shape and property of `kind` (dims as the maker
// reads them), yield strength fy, under N, M_y and M_z, buckling lengths L
// about both axes and L_b between lateral restraints.
struct SOpen {
    std::unique_ptr<zem::lib::IAlignedShape> shape;
    CStlMemberInputEN1993 in;
    SOpen(zem::lib::enSectShapeKind kind, std::vector<double> dims, zem::lib::enMakingType making, double fy, double N,
          double My, double Mz, double L, double Lb) {
        dims.resize(8, 0.0);
        const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
        shape.reset(maker->MakeShape(kind, dims.data(), making));
        maker->MakeSectionProperty(kind, dims.data(), making, in.prop);
        in.pShape = shape.get();
        in.dFy = fy, in.dNEd = N, in.dMyEd = My, in.dMzEd = Mz;
        in.dLcrY = in.dLcrZ = L, in.dLb = Lb;
    }
    CStlMemberCheckEN1993 Check() const {
        const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(in);
        EXPECT_TRUE(c.bValid) << c.strWhy;
        return c;
    }
};

constexpr auto kRolled = zem::lib::MAKING_LEFT_BOTTOM;
constexpr auto kWelded = zem::lib::MAKING_CENTROID;

bool Writes(const CStlMemberCheckEN1993& c, zem::item::enZemResultItem item) {
    zem::def::CZemResult result;
    return WriteStlMemberItem(c, item, result);
}

// (6.44) reads W_eff of the side M_Ed + N_Ed e_N compresses. Welded T 350 x
// 499 x 11 x 34 (flange on top), f_y 460 (eps 0.714751): under N 3403.5 kN
// the stem (c/t 28.727, rho 0.422991) leaves A_eff 18 436.317 mm2 and moves
// the centroid up e_N 23.0716 mm, so N e_N = 78.5242 kN·m compresses the
// stem's tip. Bent so, the stem has psi -0.042070, k_sigma 0.578959,
// lambda_p 1.859933, rho 0.483308: W_eff 120 654.17 mm3 (the flange's side
// 392 129.69). (6.44) = 3403.5e3 / (18436.317·460) + 78.5242e6 /
// (120654.17·460) = 1.816151 (0.836650 with the flange's modulus). (6.44)
// takes M_y,Ed + N_Ed e_N with their signs over the modulus of the side the
// sum compresses; (6.61) and (6.62), whose M_Ed may take either sign along
// the member, the modulus of the side both compress, W_eff,min where they
// compress different sides.
TEST(EN1993OpenSections, Effective644TakesTheModulusOfTheSideTheMomentCompresses) {
    const double n = 3403.5e3, aeff = 18436.3175, en = 23.0716154, wStem = 120654.167, wFlange = 392129.693;
    struct Row { double my, w644, wN, wMc; };
    const Row rows[] = {
        {0.0, wStem, wStem, wStem},              // N e_N alone; M_c,y,Rd of no moment: W_eff,min
        {-10e6, wStem, wStem, wStem},            // M_y on the stem's side too
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.my);
        const SOpen t(zem::lib::SECT_KIND_T, {350.0, 499.0, 11.0, 34.0}, kWelded, 460.0, -n, row.my, 0.0, 988.0, 0.0);
        const CStlMemberCheckEN1993 c = t.Check();
        ASSERT_EQ(4, c.nClass);
        EXPECT_NEAR(aeff, c.dAeff, 1e-6 * aeff);
        EXPECT_NEAR(en, c.deNy, 1e-6 * en);
        EXPECT_NEAR(row.wN, c.dWeffyN, 1e-6 * row.wN);
        EXPECT_NEAR(row.wMc * 460.0, c.dMcyRd, 1e-6 * row.wMc * 460.0);
        const double hand = n / (aeff * 460.0) + std::fabs(row.my - n * en) / (row.w644 * 460.0);
        EXPECT_NEAR(hand, c.dCriterion, 1e-6 * hand);
    }
    const SOpen t(zem::lib::SECT_KIND_T, {350.0, 499.0, 11.0, 34.0}, kWelded, 460.0, -n, 0.0, 0.0, 988.0, 0.0);
    EXPECT_NEAR(1.816151, t.Check().dCriterion, 1e-6);
}

// EN 1993-1-5 4.4(2): an angle's leg takes the notional width b-bar = h,
// its whole width from the heel, not c past the corner. L 207.54 x 7.729,
// f_y 460 (eps 0.714751) under N: lambda_p = (207.54/7.729) / (28.4 eps
// sqrt 0.43) = 2.017302, rho 0.449514, A_eff = 2 rho h t - t^2 = 1382.374
// mm2, N_c,Rd 635.892 kN (c = h - t read 688.19 kN). The unequal L 150 x 90
// x 10 S355 takes both legs at the longer leg's h (the text read on its safe
// side): lambda_p 0.98995, rho 0.81832, A_eff = 2300 - (1 - rho)(150 + 90)
// 10 = 1863.938 mm2 (each leg at its own width gave 2027.5, c past the
// corner 2106.91).
TEST(EN1993OpenSections, AnAnglesLegsTakeTheNotionalWidthOfTheLongerLeg) {
    const SOpen l(zem::lib::SECT_KIND_L, {207.54, 207.54, 7.729, 7.729}, kRolled, 460.0, -100e3, 0.0, 0.0, 0.0, 0.0);
    const CStlMemberCheckEN1993 c = l.Check();
    ASSERT_EQ(4, c.nClassN);
    EXPECT_NEAR(1382.374, c.dAN, 1e-3);
    EXPECT_NEAR(635.892e3, c.dNcRd, 1e-3 * 1e3);
    for (const std::vector<double>& legs : {std::vector<double>{150.0, 90.0, 10.0, 10.0}, {90.0, 150.0, 10.0, 10.0}}) {
        const SOpen u(zem::lib::SECT_KIND_L, legs, kRolled, 355.0, -100e3, 0.0, 0.0, 0.0, 0.0);
        EXPECT_NEAR(1863.938, u.Check().dAN, 1e-3) << legs[0];
    }
}

// The same of an angle, whose legs' tips N_Ed e_N compresses about both leg
// axes. L 90 x 90 x 5 S460 under 80.19 kN: EN 1993-1-5 4.4(2) takes each
// leg at its notional width b-bar = h = 90 from its heel (lambda_p 1.35226,
// rho 0.636660), A_eff 548.018 mm2, e_N 8.185209 mm towards the corner
// along y and z; W_eff by unsymmetric bending of the effective section
// (I_yz included), psi of each leg from the gross stresses over its whole
// width: 6 577.439 mm3 with the tips compressed (8 314.530 with the corner):
// (6.44) 0.751979 (0.661332 with the corner's side). The legs' c = 85 from
// the corner read A_eff 592.575, (6.44) 0.657848.
TEST(EN1993OpenSections, Effective644OfAnAngleTakesTheTipsModulus) {
    const SOpen l(zem::lib::SECT_KIND_L, {90.0, 90.0, 5.0, 5.0}, zem::lib::MAKING_LEFT_BOTTOM, 460.0, -80.19e3, 0.0, 0.0,
                  1000.0, 0.0);
    const CStlMemberCheckEN1993 c = l.Check();
    ASSERT_EQ(4, c.nClass);
    EXPECT_NEAR(548.0178, c.dAeff, 1e-4);
    EXPECT_NEAR(8.185209, c.deNy, 1e-6);
    EXPECT_NEAR(-8.185209, c.deNz, 1e-6);
    EXPECT_NEAR(6577.439, c.dWeffyN, 1e-3);
    EXPECT_NEAR(6577.439, c.dWeffzN, 1e-3);
    EXPECT_NEAR(0.751979, c.dCriterion, 1e-6);
}

// 2L 200 x 100 x 6 S355 back to back with no gap: nothing says the legs
// are joined, so each vertical leg is an outstand of its own 6 mm, as with
// a gap of 0.5 mm. Under N (EN 1993-1-5 4.4(2): every leg at b-bar = h =
// 200 from its heel, lambda_p 2.19992, rho 0.415717): A_eff = 2 (36 +
// (0.415717·200 - 6)·6 + (0.415717·100 - 6)·6) = 1424.58 mm2. Under M_y
// -4 kN·m (the legs' tips compressed; the top legs in tension): psi
// -0.526559 over the vertical leg's 200 mm, k_sigma 0.699986, rho 0.516732,
// W_eff 56 973.91 mm3, M_c,y,Rd 20.2257 kN·m (the legs taken as fixed gave
// class 1 and 72.0; c from the corner read 1959.42 mm2 and 20.5815 kN·m).
// 2C 400 x 75 x 5 x 10 with no gap: each web is an internal part, c/t 76
// under N: class 4.
TEST(EN1993OpenSections, DoubleSectionsInContactAreClassifiedAsTheirOwnParts) {
    for (const double gap : {0.0, 0.5}) {
        SCOPED_TRACE(gap);
        const SOpen n(zem::lib::SECT_KIND_2L, {200.0, 100.0, 6.0, 6.0, gap}, kRolled, 355.0, -300e3, 0.0, 0.0, 1500.0,
                      0.0);
        const CStlMemberCheckEN1993 cn = n.Check();
        EXPECT_EQ(4, cn.nClass);
        EXPECT_NEAR(1424.580, cn.dAeff, 1e-3);
        const SOpen m(zem::lib::SECT_KIND_2L, {200.0, 100.0, 6.0, 6.0, gap}, kRolled, 355.0, 0.0, -4e6, 0.0, 1500.0,
                      0.0);
        const CStlMemberCheckEN1993 cm = m.Check();
        EXPECT_EQ(4, cm.nClass);
        EXPECT_NEAR(20.225740e6, cm.dMcyRd, 1e-6 * 20.23e6);
        // M_y +4 kN·m compresses the top legs while N e_N (the centroid
        // moved up) compresses the legs' tips: (6.61) and (6.62), whose
        // M_Ed may turn along the member, take W_eff,min, the tips' 56 973.91
        const SOpen nm(zem::lib::SECT_KIND_2L, {200.0, 100.0, 6.0, 6.0, gap}, kRolled, 355.0, -300e3, 4e6, 0.0,
                       1500.0, 0.0);
        const CStlMemberCheckEN1993 cnm = nm.Check();
        ASSERT_EQ(4, cnm.nClass);
        EXPECT_GT(cnm.deNy, 0.0);
        EXPECT_NEAR(56973.914, cnm.dWeffyN, 1e-3);
        EXPECT_GT(cnm.dWy, cnm.dWeffyN);
        // ... and (6.61) reads M_y,Rk at it: k_yy (4 kN·m + N e_N) over
        // 56 973.91 · 355 (no lateral length: chi_LT = 1, gamma_M1 = 1)
        const double ny = 300e3 / (cnm.dChiY * cnm.dAeff * 355.0);
        const double uy = (4e6 + 300e3 * cnm.deNy) / (56973.914 * 355.0);
        EXPECT_NEAR(ny + cnm.dKyy * uy, cnm.dEq661, 1e-6);
        const SOpen c2(zem::lib::SECT_KIND_2C, {400.0, 75.0, 5.0, 10.0, 75.0, 10.0, gap}, kRolled, 355.0, -100e3, 0.0,
                       0.0, 1500.0, 0.0);
        const CStlMemberCheckEN1993 cc = c2.Check();
        EXPECT_EQ(4, cc.nClass);
        EXPECT_NEAR(76.0, cc.dWebCt, 1e-9);
    }
}

// A section whose major axis is z, bent about z over an unrestrained
// length, buckles laterally about y: M_cr = pi/L sqrt(E I_y G I_t) (z_j = 0,
// symmetric about z; I_w of walls meeting in a line, 0), Table 6.4 curve d.
//  - 2L 100 x 100 x 10, 10 mm apart, S355, L = L_b = 4 m, M_z 20 kN·m:
//    I_y 3 600 087.7, I_t 126 666.7 mm4, W_el,z 75 349.21 mm3 (class 3):
//    M_cr 69.0733 kN·m, lambda_LT 0.622298, chi_LT 0.694875, M_b,Rd
//    18.5872 kN·m, 1.076010 (the member check gave 0.748);
//  - T 60 x 400 x 10 x 20 (flange outstands class 3 under M_z), L 6 m, M_z
//    142 kN·m: I_y 662 857.1, I_t 1 080 000 mm4, W_el,z 533 350 mm3: M_cr
//    57.6970 kN·m, lambda_LT 1.811523, chi_LT 0.207192, 3.619723.
// That is a uniform M_z (a linear diagram, psi = 1). Without a linear
// diagram M_cr takes the row of Tables F.1.1 and F.1.2 (k = 1) of the
// lowest M_cr, a transverse load on its destabilising side as about y: on
// the edge farther from the shear centre along y, z_g = 105 mm of the pair
// (210 mm wide), 200 mm of the T (python, (F.2) over the fourteen rows):
//  - 2L: the uniform load with fixed ends, C1 1.285, C2 1.562: M_cr
//    34.1467 kN·m, lambda_LT 0.885073, chi_LT 0.529267, 1.412694;
//  - T: two point loads, C1 1.046, C2 0.430: M_cr 57.0157 kN·m, lambda_LT
//    1.822314, chi_LT 0.205246, 3.654036.
// Neither the pair (not known to be connected, 6.4.4) nor the T (not doubly
// symmetric, 6.3.3(1)) gets a member-interaction verdict.
TEST(EN1993OpenSections, LateralTorsionalBucklingAboutAMajorAxisZ) {
    struct Row {
        const char* name; zem::lib::enSectShapeKind kind; std::vector<double> dims; double L, mz;
        bool linear; double mcr, chi, ratio, c1, c2, zg;
    };
    const Row rows[] = {
        {"2L", zem::lib::SECT_KIND_2L, {100.0, 100.0, 10.0, 10.0, 10.0}, 4000.0, 20e6, true, 69.073301e6, 0.6948751, 1.0760098, 1.0, 0.0, 0.0},
        {"T", zem::lib::SECT_KIND_T, {60.0, 400.0, 10.0, 20.0}, 6000.0, 142e6, true, 57.696981e6, 0.2071917, 3.6197233, 1.0, 0.0, 0.0},
        {"2L", zem::lib::SECT_KIND_2L, {100.0, 100.0, 10.0, 10.0, 10.0}, 4000.0, 20e6, false, 34.146729e6, 0.5292669, 1.4126943, 1.285, 1.562, 105.0},
        {"T", zem::lib::SECT_KIND_T, {60.0, 400.0, 10.0, 20.0}, 6000.0, 142e6, false, 57.015657e6, 0.2052461, 3.6540364, 1.046, 0.430, 200.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.linear ? " uniform M_z" : " no linear diagram"));
        SOpen m(row.kind, row.dims, kRolled, 355.0, 0.0, 0.0, row.mz, row.L, row.L);
        m.in.bPsiKnownZ = row.linear;
        const CStlMemberCheckEN1993 c = m.Check();
        EXPECT_EQ(3, c.nClass);
        ASSERT_TRUE(c.bLTBAboutZ);
        EXPECT_NEAR(row.mcr, c.dMcrZ, 1e-6 * row.mcr);
        EXPECT_NEAR(row.chi, c.dChiLTz, 1e-6);
        EXPECT_NEAR(row.ratio, LTBCheckRatio(c), 1e-6 * row.ratio);
        EXPECT_EQ(row.c1, c.dC1Z);
        EXPECT_EQ(row.c2, c.dC2Z);
        EXPECT_NEAR(row.zg, c.dZgZ, 1e-9);
        EXPECT_FALSE(Writes(c, stl_item::MEMBER_INTERACTION));
        // restrained laterally: no LTB, the bending check alone
        const SOpen held(row.kind, row.dims, kRolled, 355.0, 0.0, 0.0, row.mz, row.L, 0.0);
        const CStlMemberCheckEN1993 h = held.Check();
        EXPECT_FALSE(h.bLTBAboutZ);
        EXPECT_NEAR(0.0, LTBCheckRatio(h), 0.0);
    }
}

// 6.3.3(1): (6.61) and (6.62) are for doubly symmetric members. Under a
// moment a channel (300 x 100 x 10 x 15 at 3 m, N -300 kN, M_z 10 kN m: it
// read 0.637 with a hollow section's k_zz), a T and a monosymmetric I get no
// member verdict, saying why; under N alone the criteria are N_Ed over the
// N_b,Rd of 6.3.1 and keep their verdict (these sections are class 1 to 3
// under compression: a class 4 one would carry Delta M = N_Ed e_N). A
// doubly symmetric welded I and box keep it under the moment.
TEST(EN1993OpenSections, MemberInteractionOnlyOfDoublySymmetricMembers) {
    struct Row {
        const char* name;
        zem::lib::enSectShapeKind kind;
        std::vector<double> dims;
        bool inScope;
    };
    const Row rows[] = {
        {"channel", zem::lib::SECT_KIND_C, {300.0, 100.0, 10.0, 15.0}, false},
        {"T", zem::lib::SECT_KIND_T, {200.0, 200.0, 20.0, 15.0}, false},
        {"monosymmetric I", zem::lib::SECT_KIND_H, {500.0, 200.0, 14.0, 16.0, 300.0, 20.0}, false},
        {"I", zem::lib::SECT_KIND_H, {500.0, 200.0, 10.0, 16.0, 200.0, 16.0}, true},
        {"box", zem::lib::SECT_KIND_BOX, {300.0, 200.0, 10.0, 12.0, 0.0, 12.0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CStlMemberCheckEN1993 c = SOpen(row.kind, row.dims, kWelded, 355.0, -300e3, 0.0, 10e6, 3000.0, 3000.0).Check();
        EXPECT_EQ(row.inScope, Writes(c, stl_item::MEMBER_INTERACTION));
        EXPECT_EQ(!row.inScope, c.strNotChecked.find("6.3.3(1)") != std::string::npos) << c.strNotChecked;
        const CStlMemberCheckEN1993 n = SOpen(row.kind, row.dims, kWelded, 355.0, -300e3, 0.0, 0.0, 3000.0, 3000.0).Check();
        EXPECT_TRUE(Writes(n, stl_item::MEMBER_INTERACTION));
        EXPECT_NEAR(300e3 / n.dNbRd, n.dMember, 1e-9);
    }
}

// 6.4.4: two angles or channels back to back buckle as one member only
// where connectors join them at the spacings of Table 6.9; the input holds
// none, so each buckles alone under half the force (by hand, plates, E
// 210000, G E/2.6): 2L 100 x 100 x 10, 10 mm apart, S355, 3 m: each angle
// about its minor principal axis v (N_cr,v 169.092 kN, the torsional-flexural
// root no lower), curve b, 141.630 kN, the pair 283.259 kN (as one member
// it read 592 kN); 2C 200 x 75 x 8.5 x 11.5, 10 mm apart, 3 m: each channel
// about its minor axis (curve c) 293.148 kN, below its torsional-flexural
// 646.0 kN, the pair 586.296 kN. Neither pair gets a member verdict.
TEST(EN1993OpenSections, BackToBackPairsNotKnownToBeConnectedBuckleApart) {
    struct Row {
        const char* name;
        zem::lib::enSectShapeKind kind;
        std::vector<double> dims;
        double each;
    };
    const Row rows[] = {
        {"2L", zem::lib::SECT_KIND_2L, {100.0, 100.0, 10.0, 10.0, 10.0}, 141.62955e3},
        {"2C", zem::lib::SECT_KIND_2C, {200.0, 75.0, 8.5, 11.5, 75.0, 11.5, 10.0}, 293.14817e3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CStlMemberCheckEN1993 c = SOpen(row.kind, row.dims, kRolled, 355.0, -100e3, 0.0, 0.0, 3000.0, 0.0).Check();
        EXPECT_TRUE(c.bBuiltUpApart);
        EXPECT_NEAR(2.0 * row.each, c.dNbRd, 1e-6 * row.each);
        EXPECT_GT(c.dNbRdIntegral, c.dNbRd);
        EXPECT_FALSE(Writes(c, stl_item::MEMBER_INTERACTION));
        EXPECT_TRUE(Writes(c, stl_item::AXIAL));
    }
}

// Table 5.2 sheet 3 takes h as the longer leg: L 55 x 109 x 10 S460 (eps
// 0.714751) has h/t 10.9 > 15 eps = 10.7213 whichever leg stands up
// ((b + h)/2t 8.2 <= 11.5 eps 8.2196), so it is class 4 both ways under
// compression (its legs alone, c/t 9.9 and 4.5 <= 14 eps, are class 3).
TEST(EN1993OpenSections, AnAngleIsClassedByItsLongerLegWhicheverStandsUp) {
    const double eps = std::sqrt(235.0 / 460.0);
    EXPECT_EQ(4, ClassOfAngle(55.0, 109.0, 10.0, eps));
    EXPECT_EQ(4, ClassOfAngle(109.0, 55.0, 10.0, eps));
    for (const auto& legs : {std::vector<double>{55.0, 109.0, 10.0, 10.0}, std::vector<double>{109.0, 55.0, 10.0, 10.0}}) {
        const SOpen l(zem::lib::SECT_KIND_L, legs, kRolled, 460.0, -100e3, 0.0, 0.0, 1000.0, 0.0);
        EXPECT_EQ(4, l.Check().nClass) << legs[0] << " x " << legs[1];
    }
}

// Table 5.2 sheet 3 gives the class 3 limits of an angle whose section is
// in compression; under a compression with moments it does not say whether
// they hold, and the safe side takes them: L 49 x 4.43 S275 ((b + h)/2t
// 11.061 > 11.5 eps = 10.631) under N -30.7 kN with M_y -0.55 and M_z 0.33
// kN m, whose legs the moments make class 1 by sheet 2, is class 4 (it read
// class 1, the linear (6.2) about 1.06). By hand (python, plates only): its
// legs are wholly effective (lambda_p 0.6425 < 0.748 under compression, and
// k_sigma >= 0.43 bent), A 414.515 mm2, W_el by unsymmetric bending
// 2087.757 mm3 about either leg axis: (6.44) 30.7e3/(414.515 275) +
// (0.55e6 + 0.33e6)/(2087.757 275) = 1.802064. The same moments with no
// compression (or a tension) leave the legs' own class.
TEST(EN1993OpenSections, AnAngleFailingSheet3IsClass4UnderCompressionWithMoments) {
    const SOpen l(zem::lib::SECT_KIND_L, {49.0, 49.0, 4.43, 4.43}, kRolled, 275.0, -30.7e3, -0.55e6, 0.33e6, 0.0, 0.0);
    const CStlMemberCheckEN1993 c = l.Check();
    EXPECT_EQ(4, c.nClass);
    EXPECT_EQ(4, c.nClassN);
    EXPECT_NEAR(1.802064, c.dCriterion, 1e-6);
    for (const double n : {0.0, 30.7e3}) {
        const SOpen b(zem::lib::SECT_KIND_L, {49.0, 49.0, 4.43, 4.43}, kRolled, 275.0, n, -0.55e6, 0.33e6, 0.0, 0.0);
        EXPECT_LT(b.Check().nClass, 4) << n;
    }
}

// A class 4 single angle under compression alone carries N_Ed e_N about its
// legs (Table 6.7): 6.3.3 has no rule for it, restrained laterally or not.
// L 90 x 90 x 5 S460 (legs c/t 17 > 14 eps) under 80.19 kN.
TEST(EN1993OpenSections, AClass4AngleUnderCompressionAloneGetsNoMemberVerdict) {
    for (const double lb : {0.0, 1000.0}) {
        SCOPED_TRACE(lb);
        const SOpen l(zem::lib::SECT_KIND_L, {90.0, 90.0, 5.0, 5.0}, kRolled, 460.0, -80.19e3, 0.0, 0.0, 1000.0, lb);
        const CStlMemberCheckEN1993 c = l.Check();
        ASSERT_EQ(4, c.nClass);
        EXPECT_TRUE(c.bMemberNotChecked);
        EXPECT_FALSE(Writes(c, stl_item::MEMBER_INTERACTION));
        EXPECT_TRUE(Writes(c, stl_item::AXIAL));
    }
}

}  // namespace unit_en1993_open_sections_test
