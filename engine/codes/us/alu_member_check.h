#pragma once
// Aluminium beam-column check of a doubly symmetric I/H section under the
// Aluminum Specification 2005, load and resistance factor design (Aluminum
// Design Manual 2005, Part I-B). Units: N, mm, MPa, N·mm. Axial force
// positive in tension. No holes, no welds, no fillets.
#include <string>
#include <vector>

namespace zem { namespace us { namespace alu {

struct AluMaterial {
    double Ftu = 0, Fty = 0, Fcy = 0, Fsu = 0;  // MPa
    double Ftuw = 0, Ftyw = 0, Fcyw = 0;        // MPa, welded (reported only)
    double E = 0;                               // MPa
    bool artificiallyAged = false;              // temper T5 to T9
};

struct AluMemberInput {
    double d = 0, bf = 0, tw = 0, tf = 0;       // mm
    AluMaterial matl;
    double Lx = 0, Ly = 0, Lb = 0;              // mm; 0: that buckling mode is not checked
    double kx = 1, ky = 1;                      // effective-length factors (0: not given, EffectiveLengthFactor)
    double Nz = 0, Mx = 0, My = 0, Vx = 0, Vy = 0;
    double Cmx = 0, Cmy = 0;                    // moment coefficients (0 reads as 1)
    double Cb = 0;                              // LTB coefficient (0 reads as 1)
    double m = 0;                               // web stress-gradient factor of 3.4.18 (0: from the section;
                                                // else 0.65 ... 1.4, outside refused)
};

// Buckling constants, MPa (B, D) and slenderness (C); Tables 3.3-3 / 3.3-4.
struct AluBucklingConstants {
    double Bc = 0, Dc = 0, Cc = 0;
    double Bp = 0, Dp = 0, Cp = 0;
    double Bbr = 0, Dbr = 0, Cbr = 0;
    double Bs = 0, Ds = 0, Cs = 0;
    double k1c = 0, k2c = 0, k1b = 0, k2b = 0;
};

struct AluSection {
    double A = 0, Af = 0, Aw = 0;               // mm², flanges and web
    double Ix = 0, Iy = 0, Iwx = 0;             // mm⁴ (Iwx: web about x)
    double Sx = 0, Sy = 0, rx = 0, ry = 0, J = 0;
    double bOverT = 0, hOverT = 0;              // flange outstand and web slenderness
};

// One limit state: its clause, formula, slenderness with the limits S1, S2
// of the element or member, the design stress φF, demand and design strength.
struct AluLimitState {
    std::wstring name;
    std::wstring clause;
    std::wstring formula;
    double slenderness = 0, S1 = 0, S2 = 0;
    double phi = 0;
    double phiF = 0;          // design stress, MPa
    double demand = 0;        // N or N·mm
    double strength = 0;      // N or N·mm
    double ratio = 0;
    bool checked = true;
    int kind = 0;             // 0 force (N), 1 moment (N·mm), 2 interaction (no unit)
};

struct AluMemberResult {
    bool completed = false;
    std::wstring note;
    AluSection sect;
    AluBucklingConstants bc;
    std::vector<AluLimitState> states;
    double Fsy = 0;
    double lambda = 0;                          // column slenderness parameter of 3.4.7
    double phiCc = 0;
    bool memberBuckling = false;                // both member lengths were given (3.4.7 can be checked)
    // What leaves the member without a verdict, empty where it has one: a
    // length its forces need not given (3.4.7, 3.4.11 and the interaction
    // unchecked), or a shear along x, for which no rule is given. The
    // ratios are then those of the checks made, and the member does not pass.
    std::wstring noVerdict;
    double phiPn = 0, phiPn0 = 0, phiTn = 0;    // N
    double phiMnx = 0, phiMny = 0;              // N·mm
    double phiVny = 0, phiVnx = 0;              // N; φVnx NaN: no rule for the flanges' outstands in shear
    double axialRatio, momentRatio, shearRatio, interaction, governing;
    int interactionEq = 0;                      // 1: 4.1.1-1, 2: 4.1.1-2, 3: 4.1.1-3 (small axial), 4: 4.1.2
    // interaction: 4.1.1-1 as a utilisation in load factor form (the forces
    // divided by it bring the criterion to 1.0); the linear ones as they are
    AluMemberResult();
};

// Resistance factors (Aluminum Specification 3.4, LRFD).
constexpr double kPhiY = 0.95;   // yielding
constexpr double kPhiU = 0.85;   // fracture
constexpr double kPhiC = 0.85;   // local buckling of elements in compression
constexpr double kPhiB = 0.85;   // buckling of beam elements and lateral buckling
constexpr double kPhiV = 0.90;   // shear buckling

AluBucklingConstants BucklingConstants(double Fcy, double Fty, double E, bool artificiallyAged);
AluSection SectionProperties(double d, double bf, double tw, double tf);
// 3.4.7: the effective-length factor k the check takes of the input's: k
// where given, NaN where it is 0 (not given: whether the member is braced
// against sway is not known, so no k bounds it, and the member buckling it
// governs gets no verdict).
double EffectiveLengthFactor(double k);
// 3.4.7 resistance factor of columns.
double ColumnResistanceFactor(double lambda);

// 3.4.18: stress-gradient factor m of a web in flexure from co/cc (co/cc =
// −1, bending about mid-depth: 0.65).
double WebStressGradientFactor(double coOverCc);
// 4.1.1-1 in load factor form: r such that a/r + (Bx/r)/(1 − px/r) +
// (By/r)/(1 − py/r) = 1, where a = Pu/φPn, Bx = Cmx·Mux/φMnx, px =
// Pu/(φc·Pex) (By, py likewise); 0 when no force acts.
double AmplifiedInteractionUtilisation(double axial, double bx, double px, double by, double py);

AluMemberResult CheckAluminumMember(const AluMemberInput& in);

} } }
