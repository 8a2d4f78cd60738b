// One reading of a member's inputs across the engine: a column with no
// bracing record is unbraced for the slenderness limits and the moment
// magnifier alike, and the clear height of bending about an axis is the
// same length for the capacity-design shear and the ordinary frame's
// short-column rule.
#include "codes/us/aci318_19_rc_capacity_design.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_eu/slenderness_calculator_rcs_eu.h"
#include "std_us/part_earthquake_resistance_rcs_us.h"
#include "std_us/part_moment_magnifier_rcs_us.h"
#include "std_us/slenderness_calculator_rcs_us.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace unit_member_reading_test {

using namespace zem::def;
namespace it = zem::item;

namespace {

// 450 × 450, f'c 30, eight bars of 510 mm² at 65 mm, k 1.6 and lu 6 m
// about both axes, Pu 1500 kN, end moments −80/+100 kN·m about both axes
// (Cm 0.28 each way, so the nonsway magnifier differs from the sway one),
// the storey's figures given.
void FillColumn(CZemInput& input) {
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(450.0, 450.0, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = 30.0;
    input.AddData(c);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia.Geom.dArea = 510.0;
    set.Dia.Matl.dFy = 420.0;
    set.Dia.Matl.dEs = 200000.0;
    set.dCc = 65.0;
    set.nRow = set.nCol = 3;
    r->Rebar.aMain = {set};
    input.AddData(r);
    auto* f = new CForce1D();
    f->Fx = -1.5e6;
    input.AddData(f);
    auto* k = new CEffectiveLength();
    k->dKy = k->dKz = 1.6;
    input.AddData(k);
    auto* length = new CUnbracedLength();
    length->aEntry[0].dValue = length->aEntry[1].dValue = 6000.0;
    input.AddData(length);
    auto* m = new CForce1DMember();
    std::array<TForce6, 5> g{};  // one load case, straight from end to end
    for (int i = 0; i < 5; ++i) g[i].v[4] = g[i].v[5] = -80.0e6 + 180.0e6 * i / 4.0;
    m->aGroup = {g};
    input.AddData(m);
    // the storey of a sway member (ACI 318-19 6.6.4.6.2(b)): ΣPu/ΣPc
    // 1500/2300 about each axis
    auto* storey = new CStoreySway();
    storey->adSumPu[0] = storey->adSumPu[1] = 1.5e6;
    storey->adSumPc[0] = storey->adSumPc[1] = 2.3e6;
    input.AddData(storey);
}

}  // namespace

// For every bracing record (none, about y only, about z only, both) and
// axis, every part of every code of the ACI family reads the column braced
// only where the record says so: the slenderness limit is 22 exactly where
// the magnifier asked for δns gives the sway δs, and the EN 1992
// calculator's bracing agrees.
TEST(MemberReading, EveryPartReadsAMissingBracingRecordAlike) {
    zem::RegisterDesignCodes();
    const struct {
        int record;  // -1 none, else bit 0 about y, bit 1 about z
    } states[] = {{-1}, {0}, {1}, {2}, {3}};
    for (const auto& state : states) {
        CZemInput input;
        FillColumn(input);
        if (state.record >= 0) {
            auto* b = new CZemBraced();
            b->bBracedY = (state.record & 1) != 0;
            b->bBracedZ = (state.record & 2) != 0;
            input.AddData(b);
        }
        const std_us::CSlendernessCalculatorRcsUS slenderUS(input, nullptr);
        const std_eu::CSlendernessCalculatorRcsEU slenderEU(nullptr, input, nullptr);
        for (const auto axis : {it::ZEM_AXIS_Y, it::ZEM_AXIS_Z}) {
            const bool braced = state.record >= 0 && (state.record & (axis == it::ZEM_AXIS_Z ? 2 : 1)) != 0;
            const std::string where = "record " + std::to_string(state.record) + " axis " + std::to_string(axis);
            EXPECT_EQ(braced, slenderUS.HasBrace(axis)) << where;
            EXPECT_EQ(braced, slenderEU.HasBrace(axis)) << where;
            EXPECT_EQ(braced ? 40.0 : 22.0, slenderUS.GetSlenderLimit(axis)) << where;
            for (unsigned id : {0x04204400u, 0x04204401u, 0x04204402u, 0x04204403u, 0x04200000u, 0x04200001u,
                                0x04200002u, 0x04200003u, 0x00400001u, 0x00200001u, 0x20200000u, 0x1C208200u}) {
                zem::core::CZemPartHelper helper(static_cast<enZemCode>(id), input, nullptr);
                const auto* part = dynamic_cast<const std_us::IPartMomentMagnifierRcsUS*>(
                    helper.GetPart<zem::core::IPartMomentMagnifier>());
                ASSERT_NE(part, nullptr) << std::hex << id;
                EXPECT_EQ(braced, part->IsBraced(axis, true)) << where << std::hex << " code " << id;
                const double nonSway = part->GetDelta(axis, true), sway = part->GetDelta(axis, false);
                ASSERT_TRUE(std::isfinite(nonSway) && std::isfinite(sway)) << where << std::hex << " code " << id;
                if (braced)
                    EXPECT_LT(nonSway, sway) << where << std::hex << " code " << id;
                else
                    EXPECT_EQ(nonSway, sway) << where << std::hex << " code " << id;
            }
        }
    }
}

namespace {

// A special-frame column b (along y) × h (along z) with Mpr 689.25 kN·m
// given about both axes, the lengths given (0: not given).
std::unique_ptr<CZemInput> FrameColumn(double b, double h, double length, double netY, double netZ, int system) {
    std::unique_ptr<CZemInput> input(new CZemInput());
    auto* type = new CMembType();
    type->Material = ZEM_RC;
    type->Element = MEMB_COLUMN;
    input->AddData(type);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(b, h, 0));
    input->AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = 28.0;
    input->AddData(c);
    auto* s = new CSeismicProperty();
    s->bSeismic = true;
    s->SystemType = system;
    input->AddData(s);
    auto* l = new CMembLength();
    l->dLength = length;
    l->dNetLengthY = netY;
    l->dNetLengthZ = netZ;
    input->AddData(l);
    auto* mpr = new CProbableMomentStrengthColumn();
    mpr->Mpr.SetMpr(TProbableMomentColumn::MPR_ABOUT_Y, 689.25e6);
    mpr->Mpr.SetMpr(TProbableMomentColumn::MPR_ABOUT_Z, 689.25e6);
    input->AddData(mpr);
    input->AddData(new CForce1D());
    return input;
}

// The clear height the capacity-design shear along `axis` (1 y, 2 z) takes:
// lu = 2·Mpr/(2Mpr/lu).
double CapacityClearHeight(const CZemInput& input, int axis) {
    zem_us::aci318_19::TCapacityShear v;
    if (!zem_us::aci318_19::ColumnCapacityDesignShear(static_cast<enZemCode>(0x04200003), input, axis, v))
        return 0.0;
    return 2.0 * v.dMpr / v.dVEarthquake;
}

}  // namespace

// Clear heights 2600 about y (dNetLengthY) and 3000 about z (dNetLengthZ):
// shear along y bends the column about z, Ve = 2·689.25/3.0 = 459.5 kN;
// along z 2·689.25/2.6 = 530.19 kN. The short-column rule of ordinary
// frames (ACI 318-19 18.3.3, ℓu ≤ 5·c1 with c1 the side in the frame's
// direction) reads the same heights: 300 along y, 600 along z, the frame
// along y 4000 clear against 5·300 = 1500, the frame along z 2000 against
// 5·600 = 3000, short; with 3500 and 2000 neither is short. (The frame
// along y once took dNetLengthY, 2000 against 1500 and 4000 against 3000:
// not short, and the other way round short.)
TEST(MemberReading, ClearHeightsByHand) {
    zem::RegisterDesignCodes();
    const auto smf = FrameColumn(450.0, 450.0, 3500.0, 2600.0, 3000.0, 1);
    zem_us::aci318_19::TCapacityShear y, z;
    ASSERT_TRUE(zem_us::aci318_19::ColumnCapacityDesignShear(static_cast<enZemCode>(0x04200003), *smf, 1, y));
    ASSERT_TRUE(zem_us::aci318_19::ColumnCapacityDesignShear(static_cast<enZemCode>(0x04200003), *smf, 2, z));
    EXPECT_NEAR(459.5e3, y.dVe, 1e-6);
    EXPECT_NEAR(2.0 * 689.25e6 / 2600.0, z.dVe, 1e-6);
    EXPECT_NEAR(530.192e3, z.dVe, 1.0);

    const auto shortOne = FrameColumn(300.0, 600.0, 5000.0, 2000.0, 4000.0, 3);
    EXPECT_TRUE(std_us::CPartEarthquakeResistanceRcsUS(*shortOne).IsSeismicForceApplyOMFColumn());
    const auto longOne = FrameColumn(300.0, 600.0, 5000.0, 3500.0, 2000.0, 3);
    EXPECT_FALSE(std_us::CPartEarthquakeResistanceRcsUS(*longOne).IsSeismicForceApplyOMFColumn());
}

// Over a grid of sections and lengths (net lengths given or not), the
// short-column verdict of the seismic part is the one the capacity
// design's clear heights give: short where the height along y is at most
// 5·b or the one along z at most 5·h, or is not given (the member length
// counts the supports' depths and is no clear height).
TEST(MemberReading, EveryPartReadsAClearHeightAlike) {
    zem::RegisterDesignCodes();
    int shortCount = 0, cases = 0;
    for (const double b : {300.0, 600.0})
        for (const double h : {300.0, 600.0})
            for (const double length : {2600.0, 5000.0})
                for (const double netY : {0.0, 1400.0, 2000.0, 3500.0, 4000.0})
                    for (const double netZ : {0.0, 1400.0, 2000.0, 3500.0, 4000.0}) {
                        const auto smf = FrameColumn(b, h, length, netY, netZ, 1);
                        const double alongY = CapacityClearHeight(*smf, 1), alongZ = CapacityClearHeight(*smf, 2);
                        // the clear height along y is the net length about z
                        // (no member length in its place: no verdict, 0)
                        ASSERT_EQ(netZ > 0.0, alongY > 0.0);
                        ASSERT_EQ(netY > 0.0, alongZ > 0.0);
                        // a height not given may be short
                        const bool expected = alongY <= 5.0 * b || alongZ <= 5.0 * h;
                        const auto omf = FrameColumn(b, h, length, netY, netZ, 3);
                        EXPECT_EQ(expected, std_us::CPartEarthquakeResistanceRcsUS(*omf).IsSeismicForceApplyOMFColumn())
                            << b << " x " << h << " length " << length << " net " << netY << ", " << netZ;
                        shortCount += expected ? 1 : 0;
                        ++cases;
                    }
    // the grid holds both verdicts
    EXPECT_GT(shortCount, 0);
    EXPECT_LT(shortCount, cases);
}

}  // namespace unit_member_reading_test
