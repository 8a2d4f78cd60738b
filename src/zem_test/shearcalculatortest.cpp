// EN 1992-1-1:2004 concrete shear resistance and upper shear limit of the
// loaded default beam (recommended values), with its effective depth and
// tension reinforcement.
#include "core/calculator_helper.h"
#include "core/rc_input_util.h"
#include "def/kinds_rebar.h"
#include "def/zem_constant.h"
#include "harness/en1992_input_builders.h"
#include "lib/tol/tolerance.h"

#include <gtest/gtest.h>

#include <vector>

namespace suite_shearcalculatortest {

using namespace zem;
using namespace zem::lib::tol;

namespace {

// The inputs of the shear calculator, as loaded from the default beam.
std::vector<def::DataType> GetShearCalculatorDataTypes() {
    return {0x30000002, 0x33100004, 0x3350000E, 0x14200009, 0x30000001, 0x25400001,
            0x20000003, 0x1170002C, 0x70000004, 0x40000001, 0xA0000001, 0x16B0000A};
}

}  // namespace

TEST(IShearCalculator, BeamVcVmaxTest) {
    const def::enZemCode code = static_cast<def::enZemCode>(0x08600000u);
    test::CEN1992JsonLoading loading;
    def::CZemInput input;
    test::LoadEN1992Json(loading, input, code, def::MEMB_BEAM, "../../include/gtestcase/DefaultJson/Beam.json",
                         &GetShearCalculatorDataTypes, true);
    core::CCalculatorHelper helper(code, input, nullptr);
    core::IShearCalculator* pShear = helper.GetShear();
    ASSERT_NE(pShear, nullptr) << "no shear calculator for EN 1992-1-1 (0x08600000)";
    const item::enZemResultItem eItem = static_cast<item::enZemResultItem>(0x06072040u);
    const def::CSectionRebarBeam probe;
    const auto* pRebar = dynamic_cast<const def::CSectionRebarBeam*>(input.GetIInput(probe.GetType()));
    ASSERT_NE(pRebar, nullptr) << "the default beam holds no beam reinforcement (\"RebarBeam\")";
    item::EN_ZEM_SIGN_TYPE eSign = item::CZemItemUtil::GetSign(eItem);
    if (eSign == item::ZEM_SIGN_NONE) eSign = core::CTempInputUtil::GetSignByMoment1D(input);
    const double dAs = pRebar->GetRebar().GetAs(eSign);
    core::TExtraParam_Vc extra;
    const double dD = core::CArrdUtil().GetEffectiveDepth(input, eItem);
    const double dVc = pShear->GetVc(eItem, 0.0, dD, dAs, &extra);
    const double dVmax = pShear->GetVmax(eItem, dD, &extra);
    EXPECT_NEAR(dVc, 117510.32283873974, CZEMTolerance::GetCompareTolerance());
    EXPECT_NEAR(dVmax, 840056.97024000005, CZEMTolerance::GetCompareTolerance());
}

}  // namespace suite_shearcalculatortest
