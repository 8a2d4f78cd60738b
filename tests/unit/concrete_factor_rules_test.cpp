// Hand-checked concrete design factors: beta1 against ACI 318-19
// Table 22.2.2.4.3, the KDS 14 20 20:2021 stress-block table at its nodes and
// mid-points, strain classes and strength reduction across the transition,
// design yield limits, code moduli, skin-bar spacing, and the parts' own
// ownership of their unit objects.
#include "codes/kr/kds_rules.h"
#include "codes/kr/part_rcs_kds.h"
#include "codes/kr/part_skin_bar_kds.h"
#include "codes/us/part_rcs_aci.h"
#include "codes/us/part_skin_bar_aci.h"
#include "core/zem_part_helper.h"
#include "def/kinds_force.h"
#include "def/kinds_member.h"
#include "def/kinds_rebar.h"
#include "def/zem_input.h"
#include "harness/input_combinator.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace unit_concrete_factor_rules_test {

namespace {

using namespace zem;
using core::enControlType;
using core::enConcreteUnits;

def::enZemCode Id(std::uint32_t v) { return static_cast<def::enZemCode>(v); }

TEST(ConcreteFactorRules, Beta1FollowsAci318Table22_2_2_4_3InTheCodesOwnUnits) {
    struct Row { double fc; double beta1; };
    for (const Row& r : {Row{17, 0.85}, Row{28, 0.85}, Row{35, 0.80}, Row{42, 0.75}, Row{55, 0.65}, Row{56, 0.65}})
        EXPECT_NEAR(zem_us::aci::Beta1SI(r.fc), r.beta1, 1e-12) << r.fc << " MPa";
    for (const Row& r : {Row{2500, 0.85}, Row{4000, 0.85}, Row{5000, 0.80}, Row{6000, 0.75}, Row{8000, 0.65}})
        EXPECT_NEAR(zem_us::aci::Beta1US(r.fc), r.beta1, 1e-12) << r.fc << " psi";
    // 6000 psi converted to MPa first lands between the table's steps.
    EXPECT_NEAR(zem_us::aci::Beta1SI(6000 * 0.006894757), 0.7545, 1e-4);
    EXPECT_NEAR(zem_us::aci::Beta1MKS(350.0), 0.80, 1e-12);
    // ACI 318-08/-11 10.2.7.3 reduce linearly down to 0.65, without the step at 55 MPa.
    EXPECT_NEAR(zem_us::aci::Beta1SI08(55.0), 0.85 - 0.05 * 27.0 / 7.0, 1e-12);
    EXPECT_NEAR(zem_us::aci::Beta1SI08(56.0), 0.65, 1e-12);

    // The helper's part picks the form by the code id's unit system.
    RegisterDesignCodes();
    auto* concrete = new def::CMaterialConcrete();
    concrete->Strength = 6000.0;
    def::CZemInput input;
    input.AddData(concrete);
    const def::enZemCode us = Id(0x04204403), si = Id(0x04200003);
    EXPECT_NEAR(core::CZemPartHelper(us, input, nullptr).GetEffectiveHeightCompZoneFactor()->GetValue(), 0.75, 1e-12);
    EXPECT_NEAR(core::CZemPartHelper(si, input, nullptr).GetEffectiveHeightCompZoneFactor()->GetValue(), 0.65, 1e-12);
}

TEST(ConcreteFactorRules, KdsStressBlockTableAtNodesAndMidpoints) {
    struct Row { double fck, ecu, eta, beta1, alpha, beta; };
    const Row nodes[] = {{40, 0.0033, 1.00, 0.80, 0.80, 0.40}, {50, 0.0032, 0.97, 0.80, 0.78, 0.40},
                         {60, 0.0031, 0.95, 0.76, 0.72, 0.38}, {70, 0.0030, 0.91, 0.74, 0.67, 0.37},
                         {80, 0.0029, 0.87, 0.72, 0.63, 0.36}, {90, 0.0028, 0.84, 0.70, 0.59, 0.35}};
    for (const Row& n : nodes) {
        EXPECT_NEAR(zem_kr::kds::Ecu2022(n.fck), n.ecu, 1e-12) << n.fck;
        EXPECT_NEAR(zem_kr::kds::Beta12022(n.fck), n.beta1, 1e-12) << n.fck;
        EXPECT_NEAR(zem_kr::kds::Alpha2022(n.fck, 0), 0.85 * n.eta, 1e-12) << n.fck;
        EXPECT_NEAR(zem_kr::kds::Alpha2022(n.fck, 1), 0.85 * n.alpha / (2 * n.beta), 1e-12) << n.fck;
    }
    for (std::size_t i = 0; i + 1 < std::size(nodes); ++i) {
        const Row& a = nodes[i];
        const Row& b = nodes[i + 1];
        const double fck = 0.5 * (a.fck + b.fck);
        EXPECT_NEAR(zem_kr::kds::Beta12022(fck), 0.5 * (a.beta1 + b.beta1), 1e-12) << fck;
        EXPECT_NEAR(zem_kr::kds::Ecu2022(fck), 0.5 * (a.ecu + b.ecu), 1e-12) << fck;
        EXPECT_NEAR(zem_kr::kds::Alpha2022(fck, 0), 0.85 * 0.5 * (a.eta + b.eta), 1e-12) << fck;
        EXPECT_NEAR(zem_kr::kds::Alpha2022(fck, 1), 0.85 * 0.5 * (a.alpha + b.alpha) / (a.beta + b.beta), 1e-12) << fck;
    }
    // Below the first row the first row holds; above 90 MPa the table is not
    // extrapolated.
    EXPECT_NEAR(zem_kr::kds::Beta12022(21.0), 0.80, 1e-12);
    bool outside = false;
    const auto row = zem_kr::kds::StressBlockRow(100.0, &outside);
    EXPECT_TRUE(outside);
    EXPECT_NEAR(row.dBeta1, 0.70, 1e-12);
    EXPECT_NEAR(row.dEcu, 0.0028, 1e-12);
    zem_kr::kds::StressBlockRow(90.0, &outside);
    EXPECT_FALSE(outside);
}

TEST(ConcreteFactorRules, StrainClassesAndReductionAcrossTheTransitionGrade420) {
    const def::CZemInput input;  // tied (no hoop type given)
    const zem_us::CPartEpsilonRcsACI318_19 eps(input, nullptr);
    const zem_us::CPartPhiRcsACI318_19 phi(input, nullptr);
    const double fy = 420.0, Es = 200000.0;
    EXPECT_NEAR(eps.GetEsyValue(fy, Es), 0.0021, 1e-15);
    EXPECT_NEAR(eps.GetEstValue(fy, Es), 0.0051, 1e-15);
    EXPECT_EQ(eps.GetControlType(0.0021, fy, Es), enControlType::Compression_Controlled);
    EXPECT_EQ(eps.GetControlType(0.0036, fy, Es), enControlType::Transition);
    EXPECT_EQ(eps.GetControlType(0.0051, fy, Es), enControlType::Tension_Controlled);
    EXPECT_NEAR(phi.GetTransitionValue(0.0021, fy, Es), 0.65, 1e-12);
    EXPECT_NEAR(phi.GetTransitionValue(0.0036, fy, Es), 0.775, 1e-12);
    EXPECT_NEAR(phi.GetTransitionValue(0.0051, fy, Es), 0.90, 1e-12);
    EXPECT_NEAR(phi.GetTransitionValue(0.0100, fy, Es), 0.90, 1e-12);

    // ACI 318-14: fixed limit 0.005, the class boundary inclusive.
    const zem_us::CPartEpsilonRcsACI318_14 eps14(input, nullptr);
    EXPECT_EQ(eps14.GetControlType(0.005, fy, Es), enControlType::Tension_Controlled);
    EXPECT_EQ(eps14.GetControlType(0.00499, fy, Es), enControlType::Transition);
}

// Thai 2021 takes ACI 318-11 through the part helper: fy at most 550 MPa
// (9.4; 420 for shear, 11.4.2), εt,min 0.004 and tension-controlled from
// 0.005 (10.3.5, 10.3.4) where ACI 318-19 has εty + 0.003 (0.0055 at fy
// 500), φ across the transition 0.65 + 0.25(εt − εty)/(0.005 − εty)
// (9.3.2.2: at εt 0.004, fy 500, 0.80; ACI 318-19 0.775), β1 linear to 0.65
// without the 55 MPa step (10.2.7.3).
TEST(ConcreteFactorRules, ThaiCodeTakesTheAci318_11Limits) {
    RegisterDesignCodes();
    auto* concrete = new def::CMaterialConcrete();
    concrete->Strength = 55.0;
    def::CZemInput input;
    input.AddData(concrete);
    const core::CZemPartHelper thai(Id(0x20200000), input, nullptr);
    const core::CZemPartHelper aci19(Id(0x04200003), input, nullptr);
    using zem::item::ITEM_TYPE_FLEXURE;
    using zem::item::ITEM_TYPE_SHEAR;
    EXPECT_EQ(thai.GetMaterialStrength()->GetDesignfyLim(ITEM_TYPE_FLEXURE), 550.0);
    EXPECT_EQ(thai.GetMaterialStrength()->GetDesignfyLim(ITEM_TYPE_SHEAR), 420.0);
    EXPECT_EQ(aci19.GetMaterialStrength()->GetDesignfyLim(ITEM_TYPE_FLEXURE), 690.0);

    const double fy = 500.0, Es = 200000.0;
    EXPECT_NEAR(thai.GetEpsilon()->GetEsminValue(fy, Es), 0.004, 1e-15);
    EXPECT_NEAR(thai.GetEpsilon()->GetEstValue(fy, Es), 0.005, 1e-15);
    EXPECT_NEAR(aci19.GetEpsilon()->GetEsminValue(fy, Es), 0.0055, 1e-15);
    EXPECT_NEAR(thai.GetStrengthReductionFactor()->GetTransitionValue(0.004, fy, Es), 0.80, 1e-12);
    EXPECT_NEAR(aci19.GetStrengthReductionFactor()->GetTransitionValue(0.004, fy, Es), 0.775, 1e-12);

    EXPECT_NEAR(thai.GetEffectiveHeightCompZoneFactor()->GetValue(), 0.85 - 0.05 * 27.0 / 7.0, 1e-12);
    EXPECT_NEAR(aci19.GetEffectiveHeightCompZoneFactor()->GetValue(), 0.65, 1e-12);
}

TEST(ConcreteFactorRules, KdsLimitsAboveFy400AndReductionFactors) {
    const def::CZemInput input;
    const zem_kr::CPartEpsilonRcsKDS41_20_2022 eps(input, nullptr);
    EXPECT_NEAR(eps.GetEstValue(500.0, 200000.0), 0.00625, 1e-15);  // 2.5 εy
    EXPECT_NEAR(eps.GetEsminValue(500.0, 200000.0), 0.005, 1e-15);  // 2.0 εy
    EXPECT_NEAR(eps.GetEstValue(400.0, 200000.0), 0.005, 1e-15);
    EXPECT_NEAR(eps.GetEcuValue(24.0), 0.0033, 1e-15);
    EXPECT_NEAR(eps.GetEcuValue(65.0), 0.00305, 1e-15);

    const zem_kr::CPartPhiRcsKDS41_30_00_2018 phi(input, nullptr);
    // Transition for fy 500: 0.65 + 0.20 (εt − 0.0025)/(0.00625 − 0.0025).
    EXPECT_NEAR(phi.GetTransitionValue(0.004375, 500.0, 200000.0), 0.75, 1e-12);
    EXPECT_NEAR(phi.GetTransitionValue(0.00625, 500.0, 200000.0), 0.85, 1e-12);
}

TEST(ConcreteFactorRules, SpiralHoopsRaiseCompressionFactorsByEdition) {
    def::CZemInput input;
    auto* hoop = new def::CShearHoopType();
    hoop->nType = 2;
    input.AddData(hoop);
    const def::CSafetyFactor::EN_TYPE compression = def::CSafetyFactor::TYPE_COMPRESSION;
    EXPECT_NEAR(zem_us::CPartPhiRcsACI318_08(input, nullptr).GetValue(compression), 0.70, 1e-12);  // 9.3.2.2(a)
    EXPECT_NEAR(zem_us::CPartPhiRcsACI318_19(input, nullptr).GetValue(compression), 0.75, 1e-12);  // Table 21.2.2
    EXPECT_NEAR(zem_kr::CPartPhiRcsKDS41_20_2022(input, nullptr).GetValue(compression), 0.70, 1e-12);
    EXPECT_NEAR(zem_us::CPartPhiRcsACI318_19(input, nullptr).GetPnMaxValue(), 0.85, 1e-12);
    // ACI 318-19 spiral transition: 0.75 + 0.15 (εt − εty)/0.003.
    EXPECT_NEAR(zem_us::CPartPhiRcsACI318_19(input, nullptr).GetTransitionValue(0.0035, 400.0, 200000.0), 0.825, 1e-12);
}

TEST(ConcreteFactorRules, DesignYieldLimitsByActionAndCodeModuli) {
    using zem::item::EN_ZEM_ITEM_TYPE;
    const EN_ZEM_ITEM_TYPE flexure = zem::item::ITEM_TYPE_FLEXURE, shear = zem::item::ITEM_TYPE_SHEAR;
    EXPECT_EQ(zem_us::aci::FyLimit14(flexure, enConcreteUnits::SI), 550.0);
    EXPECT_EQ(zem_us::aci::FyLimit14(shear, enConcreteUnits::US), 60000.0);
    EXPECT_EQ(zem_us::aci::FyLimit19(flexure, enConcreteUnits::US), 100000.0);
    EXPECT_EQ(zem_us::aci::FyLimit19(shear, enConcreteUnits::SI), 420.0);
    EXPECT_EQ(zem_kr::kds::FyLimit(shear), 500.0);
    EXPECT_EQ(zem_kr::kds::FyLimit(flexure), 600.0);

    EXPECT_NEAR(zem_us::aci::EcUS(4000.0), 3605000.0, 5.0);  // 57000√4000
    EXPECT_NEAR(zem_us::aci::EcSI(28.0), 24870.0, 0.1);      // 4700√28
    // KDS 14 20 10: Δf 4 MPa to 40, 6 MPa from 60, linear between.
    EXPECT_NEAR(zem_kr::kds::Ec(24.0), 8500.0 * std::cbrt(28.0), 1e-9);
    EXPECT_NEAR(zem_kr::kds::Ec(50.0), 8500.0 * std::cbrt(55.0), 1e-9);
    EXPECT_NEAR(zem_kr::kds::Ec(70.0), 8500.0 * std::cbrt(76.0), 1e-9);
}

TEST(ConcreteFactorRules, SkinBarSpacingBoundsAndExposure) {
    const std::vector<double> si = std_us::CrackControlSpacing(380.0, 300.0, 280.0, 280.0, 50.0);
    ASSERT_EQ(si.size(), 2u);
    EXPECT_NEAR(si[0], 255.0, 1e-12);
    EXPECT_NEAR(si[1], 300.0, 1e-12);
    EXPECT_TRUE(std_us::CrackControlSpacing(380.0, 300.0, 280.0, 0.0, 50.0).empty());

    def::CZemInput input;
    const zem_kr::CPartSkinBarSpaceLimitRcsKDS41_20_2022 part(input);
    const auto item = static_cast<item::enZemResultItem>(0x57174040);
    // No exposure record: exposed, kcr 210 (fs 280, cc 50): min(375·210/280 − 125, 300·210/280) = 156.25.
    EXPECT_NEAR(part.CalcSpaceLimit(item, part.GetSpace(item, 280.0, 50.0)), 156.25, 1e-12);
    auto* exposure = new def::CBarExposureCondition();
    input.AddData(exposure);
    // KDS 14 20 50 4.2.3: 375(κcr/fs) − 2.5cc.
    EXPECT_NEAR(part.CalcSpaceLimit(item, part.GetSpace(item, 280.0, 50.0)), 250.0, 1e-12);  // κcr 280
    exposure->nExposure = 1;  // exposed: κcr 210, read at the next query: min(281.25 − 125, 225)
    EXPECT_NEAR(part.CalcSpaceLimit(item, part.GetSpace(item, 280.0, 50.0)), 156.25, 1e-12);

    // The largest spacing uses (2/3)fy of the bottom row and its clear cover.
    auto* rebar = new def::CSectionRebarBeam();
    def::TMainRebarBeam row;
    row.Main.Dia.Geom.dDia = 20.0;
    row.Main.Dia.Geom.dArea = 314.2;
    row.Main.Dia.Matl.dFy = 420.0;
    row.dCc = 60.0;
    row.nNum = 3;
    rebar->GetRebar().aBot.push_back(row);
    input.AddData(rebar);
    // fs 280, cc 50: min(375 − 125, 300) under κcr 280.
    exposure->nExposure = 0;
    EXPECT_NEAR(part.GetMaxSpace(item), 250.0, 1e-12);
}

// A unit object that counts its destruction.
int g_unitsAlive = 0;
class CCountedUnits : public zem_us::IUnitPluginACI318_14 {
public:
    CCountedUnits() { ++g_unitsAlive; }
    ~CCountedUnits() override { --g_unitsAlive; }
    enConcreteUnits GetUnits() const override { return enConcreteUnits::US; }
};

TEST(ConcreteFactorRules, PartsOwnTheirUnitObjects) {
    const def::CZemInput input;
    {
        const zem_us::CPartMaterialStrengthRcsACI318_14 strength(new CCountedUnits(), input);
        const zem_us::CPartSkinBarSpaceLimitRcsACI318_14 skin(new CCountedUnits(), input);
        EXPECT_EQ(g_unitsAlive, 2);
        EXPECT_EQ(strength.GetDesignfyLim(zem::item::ITEM_TYPE_FLEXURE), 80000.0);
    }
    EXPECT_EQ(g_unitsAlive, 0);
}

TEST(ConcreteFactorRules, ExampleConcretesGiveTheTenKdsBeta1Values) {
    RegisterDesignCodes();
    std::vector<test::TInputCombination> combinations;
    test::CInputCombinator().CombineVariedInputs({def::CMaterialConcrete::kType}, combinations);
    const double expected[] = {0.80, 0.80, 0.80, 0.78, 0.76, 0.75, 0.74, 0.73, 0.72, 0.70};
    ASSERT_EQ(combinations.size(), std::size(expected));
    const def::enZemCode code = Id(0x00200001);
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        const core::CZemPartHelper helper(code, combinations[i].Input, nullptr);
        EXPECT_NEAR(helper.GetEffectiveHeightCompZoneFactor()->GetValue(), expected[i], 1e-12) << i;
    }
}

}  // namespace

}  // namespace unit_concrete_factor_rules_test
