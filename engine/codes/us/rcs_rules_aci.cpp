#include "codes/us/rcs_rules_aci.h"

#include <algorithm>
#include <cmath>

namespace zem_us { namespace aci {

using zem::core::enConcreteUnits;
using zem::item::EN_ZEM_ITEM_TYPE;

double AlphaStressBlock() { return 0.85; }

namespace {

// 0.85 up to `fc0`, then 0.05 less per `step`, within [0.65, 0.85].
double Beta1Line(double fc, double fc0, double step) {
    return std::min(0.85, std::max(0.65, 0.85 - 0.05 * (fc - fc0) / step));
}

}  // namespace

double Beta1SI(double fc) { return fc >= 55.0 ? 0.65 : Beta1Line(fc, 28.0, 7.0); }
double Beta1SI08(double fc) { return Beta1Line(fc, 28.0, 7.0); }
double Beta1US(double fc) { return Beta1Line(fc, 4000.0, 1000.0); }
double Beta1MKS(double fc) { return Beta1Line(fc, 280.0, 70.0); }

double Beta1(double fc, enConcreteUnits units, int edition) {
    switch (units) {
    case enConcreteUnits::US: return Beta1US(fc);
    case enConcreteUnits::MKS: return Beta1MKS(fc);
    case enConcreteUnits::SI: break;
    }
    return edition >= 2014 ? Beta1SI(fc) : Beta1SI08(fc);
}

double Ecu() { return 0.003; }
double YieldStrain(double fy, double Es) { return Es > 0.0 ? fy / Es : 0.0; }
double TensionControlledStrain() { return 0.005; }
double TensionControlledStrain19(double fy, double Es) { return YieldStrain(fy, Es) + 0.003; }

double EcSI(double fc) { return 4700.0 * std::sqrt(std::max(fc, 0.0)); }
double EcUS(double fc) { return 57000.0 * std::sqrt(std::max(fc, 0.0)); }
double EcMKS(double fc) { return 12000.0 * std::sqrt(std::max(fc, 0.0)); }

double Ec(double fc, enConcreteUnits units) {
    switch (units) {
    case enConcreteUnits::US: return EcUS(fc);
    case enConcreteUnits::MKS: return EcMKS(fc);
    case enConcreteUnits::SI: break;
    }
    return EcSI(fc);
}

namespace {

bool IsShearOrTorsion(EN_ZEM_ITEM_TYPE type) {
    return type == zem::item::ITEM_TYPE_SHEAR || type == zem::item::ITEM_TYPE_TORSION;
}

}  // namespace

double FyLimit14(EN_ZEM_ITEM_TYPE type, enConcreteUnits units) {
    const bool shear = IsShearOrTorsion(type);
    switch (units) {
    case enConcreteUnits::US: return shear ? 60000.0 : 80000.0;
    case enConcreteUnits::MKS: return FyLimit19(type, units);  // the one kgf/cm² code is Taiwan USD 112
    case enConcreteUnits::SI: break;
    }
    return shear ? 420.0 : 550.0;
}

double FyLimit19(EN_ZEM_ITEM_TYPE type, enConcreteUnits units) {
    const bool shear = IsShearOrTorsion(type);
    switch (units) {
    case enConcreteUnits::US: return shear ? 60000.0 : 100000.0;
    case enConcreteUnits::MKS: return shear ? 4200.0 : 7000.0;
    case enConcreteUnits::SI: break;
    }
    return shear ? 420.0 : 690.0;
}

double PnMaxFyLimit19(enConcreteUnits units) {
    switch (units) {
    case enConcreteUnits::US: return 80000.0;
    case enConcreteUnits::MKS: return 5600.0;
    case enConcreteUnits::SI: break;
    }
    return 550.0;
}

double SpecialSeismicFyLimit(int edition, enConcreteUnits units) {
    const bool grade80 = edition >= 2019;
    switch (units) {
    case enConcreteUnits::US: return grade80 ? 80000.0 : 60000.0;
    case enConcreteUnits::MKS: return grade80 ? 5600.0 : 4200.0;
    case enConcreteUnits::SI: break;
    }
    return grade80 ? 550.0 : 420.0;
}

double SqrtFcLimit(enConcreteUnits units) {
    switch (units) {
    case enConcreteUnits::US: return 100.0;
    case enConcreteUnits::MKS: return 26.5;
    case enConcreteUnits::SI: break;
    }
    return 8.3;
}

double ShearRootFc(double fc, enConcreteUnits units, int edition, ShearRoot role) {
    const double root = std::sqrt(std::max(fc, 0.0));
    const bool capped = edition < 2014 || role == ShearRoot::ConcreteShear;
    return capped ? std::min(root, SqrtFcLimit(units)) : root;
}

double TransitionPhi(double et, double ety, double etcl, double phiCompression, double phiTension) {
    if (et <= ety) return phiCompression;
    if (et >= etcl || etcl <= ety) return phiTension;
    return phiCompression + (phiTension - phiCompression) * (et - ety) / (etcl - ety);
}

const TPhiSet& PhiSet08() {
    static const TPhiSet set{0.90, 0.65, 0.70, 0.75, 0.85, 0.80, 0.85};
    return set;
}

const TPhiSet& PhiSet11() {
    static const TPhiSet set{0.90, 0.65, 0.75, 0.75, 0.85, 0.80, 0.85};
    return set;
}

} }  // namespace zem_us::aci
