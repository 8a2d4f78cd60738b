// Seismic provisions by frame class: the ACI 318 family rules and the KDS
// piloti variant, the axial-load limit of the special design shear and the
// live reading of the input.
#include "codes/kr/part_earthquake_resistance_rcs_kds.h"
#include "core/concrete_code_registry.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_us/part_earthquake_resistance_rcs_us.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace unit_earthquake_resistance_test {

using namespace zem::def;
using zem::core::IPartEarthquakeResistance;

namespace {

enum class Family { ACI, KDS };

struct TMember {
    int element = MEMB_COLUMN;
    bool seismic = true;
    int system = 1;
    double lu = 5000.0;
    double b = 500.0, h = 500.0;
    int piloti = -1;  // -1: no piloti object
    int beMethod = 0;
};

// The objects a member brings, with pointers kept for later writes.
struct CMemberInput {
    CZemInput input;
    CSeismicProperty* seismic = nullptr;
    CZemColumnPiloti* piloti = nullptr;
    CCalculatorActivation* activation = nullptr;

    explicit CMemberInput(const TMember& m, double fc = 28.0) {
        auto* type = new CMembType();
        type->Material = ZEM_RC;
        type->Element = m.element;
        auto* concrete = new CMaterialConcrete();
        concrete->Strength = fc;
        seismic = new CSeismicProperty();
        seismic->bSeismic = seismic->bSeismicAux = m.seismic;
        seismic->SystemType = m.system;
        seismic->BEMethod = m.beMethod;
        auto* section = new CSectionShape();
        section->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 0));
        auto* length = new CMembLength();
        length->dLength = length->dNetLengthY = length->dNetLengthZ = m.lu;
        for (IInput* object : std::initializer_list<IInput*>{type, concrete, seismic, section, length})
            input.AddData(object);
        if (m.piloti >= 0) {
            piloti = new CZemColumnPiloti();
            piloti->PilotiType = m.piloti;
            input.AddData(piloti);
        }
    }
};

std::unique_ptr<IPartEarthquakeResistance> MakePart(Family family, const CZemInput& input) {
    if (family == Family::KDS) return std::make_unique<zem_kr::CPartEarthquakeResistanceRcsKDS>(input);
    return std::make_unique<std_us::CPartEarthquakeResistanceRcsUS>(input);
}

// Flags in query order: SCWB force, SCWB nominal, detail, force, OMF column,
// Ve special, boundary element.
std::string Flags(const IPartEarthquakeResistance& p) {
    std::string s;
    for (bool f : {p.IsSCWBForceApply(), p.IsSCWBNorminalStgrn(), p.IsSeismicDetailApply(), p.IsSeismicForceApply(),
                   p.IsSeismicForceApplyOMFColumn(), p.IsVeSpecial(), p.IsBoundaryElementApply()})
        s += f ? 'T' : 'F';
    return s;
}

struct TRuleRow {
    const char* why;
    Family family;
    TMember member;
    const char* flags;
};

constexpr int B = MEMB_BEAM, C = MEMB_COLUMN, W = MEMB_WALL;

const TRuleRow kRules[] = {
    {"ACI 18.7: special-frame column, every special-frame provision", Family::ACI, {C, true, 1}, "TTTTFTF"},
    {"ACI 18.4: intermediate frame, detailing and seismic forces only", Family::ACI, {B, true, 2}, "FFTTFFF"},
    {"ACI 18.3.3: clear height 2500 = 5·c1 is short", Family::ACI, {C, true, 3, 2500.0}, "FFTTTFF"},
    {"ACI 18.3.3: clear height 2501 > 5·c1 is not", Family::ACI, {C, true, 3, 2501.0}, "FFTTFFF"},
    {"ACI 18.3.3: the short-column rule is for columns", Family::ACI, {B, true, 3, 2000.0}, "FFTTFFF"},
    {"ACI 18.3.3: either direction; 300 wide, 600 deep, 2000 clear", Family::ACI, {C, true, 3, 2000.0, 300, 600},
     "FFTTTFF"},
    {"ACI 18.3.3: neither direction; 300 wide, 600 deep, 3001 clear", Family::ACI, {C, true, 3, 3001.0, 300, 600},
     "FFTTFFF"},
    {"ACI: SystemType without bSeismic is no seismic frame", Family::ACI, {C, false, 1}, "FFFFFFF"},
    {"ACI: an unknown system type is no seismic frame", Family::ACI, {W, true, 7}, "FFFFFFF"},
    {"ACI 18.10.6.2: displacement method", Family::ACI, {W, true, 1, 5000.0, 500, 500, -1, 0}, "TTTTFTT"},
    {"ACI 18.10.6.3: stress method", Family::ACI, {W, true, 1, 5000.0, 500, 500, -1, 1}, "TTTTFTT"},
    {"ACI 18.10.6.1: no evaluation method chosen", Family::ACI, {W, true, 1, 5000.0, 500, 500, -1, 2}, "TTTTFTF"},
    {"ACI 18.10.6: special walls only", Family::ACI, {W, true, 2}, "FFTTFFF"},
    {"ACI: a piloti object changes nothing", Family::ACI, {C, false, 0, 5000.0, 500, 500, 1}, "FFFFFFF"},
    {"KDS piloti: column without a frame system", Family::KDS, {C, false, 0, 5000.0, 500, 500, 1}, "FFTTFFF"},
    {"KDS soft storey: column without a frame system", Family::KDS, {C, false, 0, 5000.0, 500, 500, 2}, "FFTTFFF"},
    {"KDS piloti: a beam is no piloti column", Family::KDS, {B, false, 0, 5000.0, 500, 500, 1}, "FFFFFFF"},
    {"KDS piloti: a beam in an ordinary frame", Family::KDS, {B, true, 3, 2000.0, 500, 500, 1}, "FFTTFFF"},
    {"KDS: not a piloti column, no frame system", Family::KDS, {C, false, 0, 5000.0, 500, 500, 0}, "FFFFFFF"},
    {"KDS: no piloti record, outside every seismic system", Family::KDS, {C, false, 0, 5000.0, 500, 500, -1},
     "FFFFFFF"},
    {"KDS: no piloti record, long column of an ordinary frame, read as piloti", Family::KDS,
     {C, true, 3, 5000.0, 500, 500, -1}, "FFTTTFF"},
    {"KDS: long piloti column of an ordinary frame", Family::KDS, {C, true, 3, 5000.0, 500, 500, 1}, "FFTTTFF"},
    {"KDS: long column of an ordinary frame, not piloti", Family::KDS, {C, true, 3, 5000.0, 500, 500, 0}, "FFTTFFF"},
    {"KDS 18.3.3 adopted: short column, not piloti", Family::KDS, {C, true, 3, 2500.0, 500, 500, 0}, "FFTTTFF"},
    {"KDS: the ordinary-frame rule stays with ordinary frames", Family::KDS, {C, true, 2, 2000.0, 500, 500, 1},
     "FFTTFFF"},
    {"KDS 18.10.6: special wall, displacement method", Family::KDS, {W, true, 1}, "TTTTFTT"},
};

TEST(EarthquakeResistance, RuleTable) {
    for (const TRuleRow& row : kRules) {
        CMemberInput in(row.member);
        EXPECT_EQ(row.flags, Flags(*MakePart(row.family, in.input))) << row.why;
    }
}

TEST(EarthquakeResistance, MemberScopeIgnoresTheMembersOwnKind) {
    for (Family family : {Family::ACI, Family::KDS}) {
        CZemInput input;
        auto* type = new CMembType();
        type->Element = 12;
        input.AddData(type);
        const auto part = MakePart(family, input);
        for (int k = 0; k <= 12; ++k) {
            const bool expected = k == MEMB_BEAM || k == MEMB_COLUMN || k == MEMB_WALL;
            EXPECT_EQ(expected, part->IsSeismicMembType(static_cast<enMemb>(k))) << "member kind " << k;
        }
    }
}

TEST(EarthquakeResistance, AxialLimitOfTheSpecialFrameColumn) {
    TMember column{C, true, 1, 5000.0, 400.0, 600.0};
    CMemberInput in(column, 35.0);
    auto* force = new CForce1D();
    force->Fx = 1000.0;
    force->Fy = 2000.0;
    force->Fz = 3000.0;
    force->Mx = 4000.0;
    force->My = 5000.0;
    force->Mz = 6000.0;
    in.input.AddData(force);
    double dPu = -1.0, dPuLimit = -1.0;
    MakePart(Family::ACI, in.input)->GetVeSpecialAxialLimit(dPu, dPuLimit);
    EXPECT_EQ(1000.0, dPu);          // the axial component Fx
    EXPECT_EQ(420000.0, dPuLimit);  // 400 · 600 · 35 / 20

    // Beams, intermediate-frame columns and columns without a section write
    // nothing.
    for (TMember other : {TMember{B, true, 1}, TMember{C, true, 2}, TMember{W, true, 1}}) {
        CMemberInput o(other);
        o.input.AddData(new CForce1D());
        double pu = -1.0, limit = -1.0;
        MakePart(Family::KDS, o.input)->GetVeSpecialAxialLimit(pu, limit);
        EXPECT_EQ(-1.0, pu) << "element " << other.element << " system " << other.system;
        EXPECT_EQ(-1.0, limit);
    }
    CZemInput bare;
    auto* type = new CMembType();
    type->Element = C;
    bare.AddData(type);
    auto* seismic = new CSeismicProperty();
    seismic->bSeismic = true;
    seismic->SystemType = 1;
    bare.AddData(seismic);
    bare.AddData(new CForce1D());
    double pu = -1.0, limit = -1.0;
    MakePart(Family::ACI, bare)->GetVeSpecialAxialLimit(pu, limit);
    EXPECT_EQ(-1.0, pu);
    EXPECT_EQ(-1.0, limit);
}

TEST(EarthquakeResistance, TensionCountsAsBelowTheAxialLimit) {
    using P = std_us::CPartEarthquakeResistanceRcsUS;
    EXPECT_DOUBLE_EQ(350000.0, P::GetVcAxialLimit(250000.0, 28.0));
    EXPECT_TRUE(P::IsAxialBelowVcLimit(10000.0, 350000.0));    // tension
    EXPECT_TRUE(P::IsAxialBelowVcLimit(-349999.0, 350000.0));  // small compression
    EXPECT_FALSE(P::IsAxialBelowVcLimit(-350000.0, 350000.0));
    EXPECT_FALSE(P::IsAxialBelowVcLimit(-900000.0, 350000.0));
}

TEST(EarthquakeResistance, StrongColumnCheckFollowsTheCalculatorSwitch) {
    CMemberInput in(TMember{C, true, 1});
    const auto part = MakePart(Family::ACI, in.input);
    EXPECT_TRUE(part->IsSCWBForceApply());  // no activation given: not switched off
    auto* activation = new CCalculatorActivation();
    in.input.AddData(activation);
    EXPECT_FALSE(part->IsSCWBForceApply());
    EXPECT_TRUE(part->IsSCWBForceApply(true));
    EXPECT_TRUE(part->IsSCWBNorminalStgrn());
    activation->SetEnable(ACT_CALC_SCWB, true);
    EXPECT_TRUE(part->IsSCWBForceApply());
}

TEST(EarthquakeResistance, QueriesReadTheInputWhenAsked) {
    CMemberInput in(TMember{W, true, 1, 2000.0, 500, 500, 1});
    const auto part = MakePart(Family::KDS, in.input);
    EXPECT_EQ("TTTTFTT", Flags(*part));
    in.seismic->SystemType = 2;
    EXPECT_EQ("FFTTFFF", Flags(*part));
    in.seismic->SystemType = 3;
    in.seismic->bSeismic = false;
    EXPECT_EQ("FFFFFFF", Flags(*part));

    CMemberInput col(TMember{C, true, 3, 5000.0, 500, 500, 1});
    const auto kds = MakePart(Family::KDS, col.input);
    EXPECT_TRUE(kds->IsSeismicForceApplyOMFColumn());
    EXPECT_TRUE(kds->IsShortColumnShearApply(1) && kds->IsShortColumnShearApply(2));  // a piloti storey, both ways
    col.piloti->PilotiType = 0;
    EXPECT_FALSE(kds->IsSeismicForceApplyOMFColumn());
    EXPECT_FALSE(kds->IsShortColumnShearApply(1) || kds->IsShortColumnShearApply(2));  // 5 m > 5·500 mm
    col.piloti->PilotiType = 2;
    EXPECT_TRUE(kds->IsSeismicForceApplyOMFColumn());
}

TEST(EarthquakeResistance, UnknownGeometryKeepsTheShortColumnRule) {
    CZemInput input;
    auto* type = new CMembType();
    type->Element = C;
    input.AddData(type);
    auto* seismic = new CSeismicProperty();
    seismic->bSeismic = true;
    seismic->SystemType = 3;
    input.AddData(seismic);
    const auto part = MakePart(Family::ACI, input);
    EXPECT_TRUE(part->IsSeismicForceApplyOMFColumn());  // no lengths, no section
    auto* length = new CMembLength();
    // clear heights not given: 6000 between the joints' centres may still
    // be 2500 clear or less (5 x 500), so short
    length->dLength = 6000.0;
    input.AddData(length);
    auto* section = new CSectionShape();
    section->SetShape(zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 0));
    input.AddData(section);
    EXPECT_TRUE(part->IsSeismicForceApplyOMFColumn());
    length->dNetLengthY = length->dNetLengthZ = 2600.0;  // clear, past 5 c1 both ways
    EXPECT_FALSE(part->IsSeismicForceApplyOMFColumn());
    length->dNetLengthY = 2500.0;
    EXPECT_TRUE(part->IsSeismicForceApplyOMFColumn());
}

// Every concrete code gives the part, the KDS codes their piloti variant,
// and the helper keeps one part per kind.
TEST(EarthquakeResistance, EveryConcreteCodeGivesItsFamilysPart) {
    zem::RegisterDesignCodes();
    for (const auto& entry : zem::core::CConcreteCodeRegistry::GetAll()) {
        CMemberInput in(TMember{C, false, 0, 5000.0, 500, 500, 1});
        const zem::core::CZemPartHelper helper(entry.code, in.input, nullptr);
        const IPartEarthquakeResistance* part = helper.GetEarthquakeResistance();
        ASSERT_TRUE(part != nullptr) << entry.szName;
        EXPECT_EQ(part, helper.GetEarthquakeResistance()) << entry.szName;
        const bool kds = entry.family == zem::core::enConcreteFamily::KDS;
        EXPECT_EQ(kds, dynamic_cast<const zem_kr::CPartEarthquakeResistanceRcsKDS*>(part) != nullptr) << entry.szName;
        EXPECT_EQ(kds, part->IsSeismicDetailApply()) << entry.szName;  // piloti column without a frame system
    }
}

}  // namespace

}  // namespace unit_earthquake_resistance_test
