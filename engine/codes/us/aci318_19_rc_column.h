#pragma once
// ACI 318-19 reinforced-concrete column check and design: axial force with
// biaxial moment (22.4, 21.2.2) on the design-factor parts of the code id,
// shear along each section axis (22.5, 10.7.6.5, 25.7.2.1), and the
// designs of the bars and ties from the design criteria.
#include "codes/us/aci318_19_rc_capacity_design.h"
#include "core/zem_code.h"
#include "def/zem_input.h"

#include <string>

namespace zem_us {

namespace aci318_19 {
// 10.6.1.1: longitudinal ratio of columns between 0.01 and 0.08, 0.06 in
// a special moment frame (18.7.4.1) and where the input leaves the class
// unknown, read from the ratio calculator's rule table
// (std_us::TRcsUSRatioRules, std_us::ColumnRhoMaxOf).
double ColumnRhoMin();
double ColumnRhoMax(const zem::def::CZemInput& input);

// Column shear along axis 1 (y, across the width) or 2 (z, across the
// height), φ included.
struct TColumnShear {
    double dVu = 0.0;
    double dPhiVc = 0.0, dPhiVs = 0.0;
    double dPhiVnMax = 0.0;  // φ(Vc + 0.66√fc'·bw·d) (22.5.1.2)
    double dS = 0.0;         // tie spacing
    double dSmax = 0.0;      // 25.7.2.1 and 10.7.6.5.2
    double dSreq = 0.0;      // spacing the demand needs (0: none)
    double dAvs = 0.0;       // ties' Av/s
    double dAvMin = 0.0;     // Av,min/s where Vu > 0.5φVc (10.6.2.1), else 0
    // A column under a frame's design-shear rule (special 18.7.6.1.1,
    // intermediate 18.4.3.1, the ordinary frame's short column 18.3.3): dVu
    // is that design shear, whose moment strengths these hold.
    bool bCapacity = false;
    TCapacityShear capacity;
    double GetPhiVn() const { return dPhiVc + dPhiVs; }
    // Governing ratio of the check: strength, section limit, spacing, the
    // least ties (10.6.2).
    double GetRatio() const;
};
// False, with the reason in `why`, without a section, concrete or bars, or
// with a lightweight-concrete factor outside (0, 1].
bool ColumnShear(const zem::def::CZemInput& input, int axis, bool us, TColumnShear& out,
                 std::string* why = nullptr);
}  // namespace aci318_19

class CRcColumnCalcACI318_19 : public zem::core::IZemCodeCalc {
public:
    explicit CRcColumnCalcACI318_19(zem::def::enZemCode code) : m_code(code) {}
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    bool Check(const zem::link::CCalcType& type, const zem::link::TResultInputList& inputs,
               zem::def::CZemResult& result) override;
    // P-M: the lightest bar set of the criteria (sizes in order, perimeter
    // arrangements, round sections bars round the circle) that passes the
    // P-M check, the ratio limits and the clear spacing of 25.2.3; shear:
    // the least Av/s of the criteria's ties and spacings that passes the
    // shear check of its axis. The entries go to output type 3.
    bool Design(const zem::link::CCalcType& type, zem::def::enZemMode mode, const zem::link::TResultItemList& items,
                const zem::def::CZemInput& input, zem::def::CZemOutput& output) override;

    bool DesignPM(const zem::def::CZemInput& input, zem::def::CZemOutput& output) const;
    bool DesignShear(const zem::def::CZemInput& input, int axis, zem::def::CZemOutput& output) const;

private:
    bool IsUS() const { return m_code == static_cast<zem::def::enZemCode>(0x04204403); }
    zem::def::enZemCode m_code;
};

}  // namespace zem_us
