#pragma once
// KDS 41 30 00:2018 reinforced-concrete column checks: axial force with
// biaxial moment, and shear along each section axis (KDS 14 20 22, ties of
// KDS 14 20 50). Units: N, mm, MPa.
#include "core/zem_code.h"

namespace zem_kr {

namespace kds2018 {
// KDS 14 20 50 4.4.2(2): tie spacing ≤ 16 main-bar diameters, 48 tie
// diameters and the least dimension of the section.
double ColumnTieSpacingLimit(double dbMainMin, double dbTie, double leastDimension);
// The ties carry Vs = Av·fyt·d/s (KDS 14 20 22 4.3.4) at any spacing, as
// a beam's stirrups do; the spacing limit of 4.3.2(1) (s ≤ d/2 and 600 mm,
// halved where Vs > (1/3)√fck·bw·d) is checked as its own item.
// 4.3.3(1): shear reinforcement is required where Vu > φVc/2; there the
// ties' spacing limit includes that of 4.3.2, besides the detailing limit
// of KDS 14 20 50, so a column that needs its ties fails on their spacing
// beyond d/2; below φVc/2 the detailing limit alone applies and the column
// passes on φVc alone.
bool ColumnShearReinforcementRequired(double vu, double phiVc);
// KDS 14 20 20 4.3.2: column steel ratio between 0.01 and 0.08, 0.06 in a
// special moment frame (KDS 14 20 80, as ACI 318-14 18.7.4.1) and where the
// input leaves the class unknown, read from the KDS ratio rule table
// (GetKdsRatioRules, std_us::ColumnRhoMaxOf).
double ColumnRhoMin();
double ColumnRhoMax(const zem::def::CZemInput& input);
}  // namespace kds2018

class CRcColumnCalcKDS41_30_00_2018 : public zem::core::IZemCodeCalc {
public:
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    bool Check(const zem::link::CCalcType& type, const zem::link::TResultInputList& inputs,
               zem::def::CZemResult& result) override;
    // Shear along axis 1 (y, across the width) or 2 (z, across the height).
    bool CheckShear(const zem::def::CZemInput& input, int axis, zem::def::CZemResult& result) const;
};

}  // namespace zem_kr
