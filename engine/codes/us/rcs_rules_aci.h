#pragma once
// ACI 318 concrete design rules (and the Thai 2021 and Taiwan USD 112 codes
// that follow them), one function per clause. Stresses are in the unit
// system named by each function (MPa, psi or kgf/cm²); strains are
// dimensionless.
#include "core/concrete_code_registry.h"
#include "def/types.h"

namespace zem_us { namespace aci {

// Concrete stress 0.85 f'c over the depth a = β1 c.
// ACI 318-08/-11 10.2.7.1; ACI 318-14/-19 22.2.2.4.1.
double AlphaStressBlock();

// β1, f'c in MPa: 0.85 up to 28 MPa, less 0.05 per 7 MPa, 0.65 from 55 MPa
// on. ACI 318-14/-19 Table 22.2.2.4.3.
double Beta1SI(double fc);
// β1, f'c in MPa: 0.85 up to 28 MPa, less 0.05 per 7 MPa, not below 0.65.
// ACI 318-08/-11 10.2.7.3.
double Beta1SI08(double fc);
// β1, f'c in psi: 0.85 up to 4000 psi, less 0.05 per 1000 psi, not below 0.65.
// ACI 318-19 Table 22.2.2.4.3; ACI 318-11 10.2.7.3.
double Beta1US(double fc);
// β1, f'c in kgf/cm²: 0.85 up to 280, less 0.05 per 70, not below 0.65.
// Taiwan USD 112 22.2.2.4.3.
double Beta1MKS(double fc);
// The form of the unit system; `edition` (year) picks the SI text.
double Beta1(double fc, zem::core::enConcreteUnits units, int edition);

// Maximum usable strain at the extreme concrete compression fibre.
// ACI 318-08 10.2.3; ACI 318-19 22.2.2.1.
double Ecu();
// εty = fy / Es. ACI 318-19 21.2.2.1.
double YieldStrain(double fy, double Es);
// Tension-controlled limit 0.005. ACI 318-08 10.3.4; ACI 318-14 Table 21.2.2.
double TensionControlledStrain();
// Tension-controlled limit εty + 0.003. ACI 318-19 Table 21.2.2.
double TensionControlledStrain19(double fy, double Es);

// Modulus of elasticity of normal-weight concrete: 4700√f'c (MPa),
// 57000√f'c (psi). ACI 318-08 8.5.1; ACI 318-19 19.2.2.1(b).
double EcSI(double fc);
double EcUS(double fc);
// 12000√f'c (kgf/cm²). Taiwan USD 112 19.2.2.1.
double EcMKS(double fc);
double Ec(double fc, zem::core::enConcreteUnits units);

// Largest fy that design may use for nonprestressed bars.
// ACI 318-08/-11 9.4, 11.4.2, 11.5.3.4; ACI 318-14 Table 20.2.2.4(a):
// flexure and axial 550 MPa (80000 psi), shear and torsion 420 MPa (60000 psi).
double FyLimit14(zem::item::EN_ZEM_ITEM_TYPE type, zem::core::enConcreteUnits units);
// ACI 318-19 Table 20.2.2.4(a), members other than of special seismic
// systems: flexure and axial 690 MPa (100000 psi), shear and torsion 420 MPa
// (60000 psi); Taiwan USD 112 in kgf/cm²: 7000 and 4200.
double FyLimit19(zem::item::EN_ZEM_ITEM_TYPE type, zem::core::enConcreteUnits units);
// ACI 318-19 22.4.2.1: the fy Po takes in Pn,max at most 80 000 psi (550
// MPa), below the 100 000 psi of axial force otherwise; Taiwan USD 112 in
// kgf/cm² 5600 (unverified: its text was not at hand, its ACI 318-19 basis
// taken, the safe side).
double PnMaxFyLimit19(zem::core::enConcreteUnits units);
// Largest fy of longitudinal bars resisting flexure and axial force in
// special seismic systems (special moment frames, special structural
// walls): ACI 318-19 Table 20.2.2.4(a) 80 000 psi (550 MPa); ACI 318-14
// Table 20.2.2.4(a) and 318-11/-08 21.1.5.2 (ASTM A706 Grade 60) 60 000
// psi (420 MPa); Taiwan USD 112 in kgf/cm² 5600 (unverified: its ACI
// 318-19 basis).
double SpecialSeismicFyLimit(int edition, zem::core::enConcreteUnits units);

// Largest √f'c the shear and torsion strengths take (Vc, Tth, Tcr): 100 psi
// (ACI 318-08/-11 11.1.2; ACI 318-14/-19 22.5.3.1 and 22.7.2.1, SI 8.3
// MPa); Taiwan USD 112 in kgf/cm²: 26.5, the same 10 000 psi (703
// kgf/cm²) under the root (unverified: its text was not at hand, the ACI
// 318-19 value in its units kept). Every edition of the family alike.
double SqrtFcLimit(zem::core::enConcreteUnits units);

// What a √fc' of the shear and torsion clauses serves, so that each edition
// caps it where its text does.
enum class ShearRoot {
    ConcreteShear,   // Vc (one-way), Tth and Tcr, a wall's αc·λ·√fc' share
    SectionLimit,    // Vc + 8√fc' (22.5.1.2), 22.7.7.1, a wall's 11.5.4.2
    SteelThreshold,  // the spacing's halving (9.7.6.2.2), least-steel threshold (9.6.3.1)
    LeastSteel,      // Av,min (9.6.3.4), (Av + 2At)/s and Al,min (9.6.4.2, 9.6.4.3)
};
// The √fc' an edition's shear and torsion clause takes: ACI 318-08/-11
// 11.1.2 (and Thai 2021, on that basis) at most 100 psi (8.3 MPa) for every
// √fc' of the shear chapter; ACI 318-14/-19 (and Taiwan USD 112, on that
// basis) only that of the concrete's own strength: 22.5.3.1 names Vc, Vci
// and Vcw, 22.7.2.1 Tth and Tcr, and the wall's αc·√fc' share is taken
// likewise (unverified: the 318-19 text of 11.5.4.3 was not reached; ACI
// 318-11 11.1.2 capped it with the rest; the cap lowers the strength, the
// safe side). Each √fc' of those clauses is drawn here; a beam's or
// joist's Vc with Av ≥ Av,min may lift the cap (22.5.3.2), its caller's
// choice.
double ShearRootFc(double fc, zem::core::enConcreteUnits units, int edition, ShearRoot role);

// φ linear in the net tensile strain between the compression-controlled
// value (at εty and below) and the tension-controlled value (at etcl and
// above). ACI 318-14/-19 Table 21.2.2; ACI 318-08/-11 9.3.2.2.
double TransitionPhi(double et, double ety, double etcl, double phiCompression, double phiTension);

// Strength reduction factors of one edition.
struct TPhiSet {
    double dTension;        // tension-controlled sections
    double dTied;           // compression-controlled, other (tied) members
    double dSpiral;         // compression-controlled, spirally reinforced
    double dShear;          // shear and torsion
    double dJoint;          // shear in joints of special moment frames
    double dPnMaxTied;      // Pn,max / Po, tied
    double dPnMaxSpiral;    // Pn,max / Po, spiral
};
// ACI 318-08 9.3.2.1, 9.3.2.2 (spiral 0.70), 9.3.2.3, 9.3.4(c), 10.3.6.
const TPhiSet& PhiSet08();
// ACI 318-11 9.3.2 (spiral 0.75), 9.3.4(c), 10.3.6; ACI 318-14 Table 21.2.1,
// Table 21.2.2, 21.2.4.3, Table 22.4.2.1; ACI 318-19 the same tables.
const TPhiSet& PhiSet11();

} }  // namespace zem_us::aci
