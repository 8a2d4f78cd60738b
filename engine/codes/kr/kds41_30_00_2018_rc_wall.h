#pragma once
// KDS 41 30 00:2018 reinforced-concrete wall checks (member kind 4): in-plane
// shear with the distributed bars, axial force with in-plane bending and
// slenderness, and the special boundary elements of special walls. The
// wall's thickness h is the section width, its length lw the section
// height; in-plane shear is Fz, in-plane moment My. Units: N, mm, MPa.
// KDS 14 20 adopts the ACI 318 provisions cited below.
#include "core/zem_code.h"

namespace zem_kr {

namespace kds2018 {
// KDS 14 20 22 4.10 (ACI 318-14 11.5.4.3): Vn ≤ (5/6)√fck·h·d with
// d = 0.8·lw (11.5.4.2), i.e. (2/3)√fck·Acv. √fck in this limit and in
// both concrete shares below at most kds::SqrtFckLimit() (unverified: the
// KDS text was not reached; the cap lowers each, the safe side).
double WallShearStrengthLimit(double fck, double h, double lw);
// αc of a special wall's shear strength (KDS 14 20 80 4.5.4, ACI 318-14
// 18.10.4.1): 1/4 for hw/lw ≤ 1.5, 1/6 for hw/lw ≥ 2.0, linear between.
// The KDS chapters write ACI's 0.17√f'c as (1/6)√fck (KDS 14 20 22 4.2.1)
// and its 0.33 and 0.66 as 1/3 and 2/3; this clause's text was not reached
// (unverified), and 1/6 is also the lesser of the two readings.
double AlphaC(double hwOverLw);
// The concrete share of the in-plane shear strength: αc·λ·√fck·Acv
// (KDS 14 20 80 4.5.4, ACI 318-14 18.10.4.1, αc by hw/lw), and for a wall
// under net axial tension (nu < 0, compression positive) at most the
// tension value of KDS 14 20 22 4.2.1(3), (1/6)(1 + Nu/(3.5Ag))λ√fck·h·d
// with d = 0.8·lw, that 4.10 gives walls in tension (as ACI 318-11 11.9.5
// with 11.2.2.3). The seismic clause has no tension term; the lesser of
// the two is taken. The strength's Vc and the minimum-ratio threshold
// 0.5φVc both use it.
double WallConcreteShear(double alphaC, double lambda, double fck, double h, double lw, double nu);
// A wall not declared special (outside the special seismic system) is
// judged by KDS 14 20 22 4.10 (ACI 318-14 11.5.4.2 to 11.5.4.8), d = 0.8·lw:
// Vc = (1/6)λ√fck·h·d under axial compression (no compression term unless
// the detailed equations of 4.10 are used; they are not), the tension value
// of 4.2.1(3) under net tension; Vs = Av·fy·d/s = ρt·fy·h·d. Both lie below
// the special-wall shares above (1/6·0.8 < 1/6 ≤ αc, d < lw), so a wall
// whose class the input does not declare takes the lesser, its safe side.
double OrdinaryWallConcreteShear(double lambda, double fck, double h, double lw, double nu);
double OrdinaryWallSteelShear(double rhoT, double fyt, double h, double lw);
// ACI 318-14 18.10.6.2(a): special boundary elements where c ≥ lw/(600·(δu/hw)),
// δu/hw not less than 0.007.
double BoundaryElementDepthLimit(double lw, double driftRatio);
// ACI 318-14 18.10.6.3: special boundary elements where the extreme fibre
// stress of the gross section, linearly elastic, exceeds 0.2·fc'.
bool IsBoundaryElementStressed(double pu, double mu, double h, double lw, double fc);
// ACI 318-14 18.10.6.4(a): a boundary element reaches over the greater of
// c − 0.1·lw and c/2 from the compression end.
double BoundaryElementLength(double c, double lw);
}  // namespace kds2018

class CRcWallCalcKDS41_30_00_2018 : public zem::core::IZemCodeCalc {
public:
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    bool Check(const zem::link::CCalcType& type, const zem::link::TResultInputList& inputs,
               zem::def::CZemResult& result) override;

    bool CheckShear(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    bool CheckAxialFlexure(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    bool CheckBoundaryElement(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
};

}  // namespace zem_kr
