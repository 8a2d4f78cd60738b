#pragma once
// The engine's tolerances, chosen once from what each is used for. Values
// are absolute, in engine units (N, mm, MPa, radians). Do not widen one to
// make a comparison pass: find the difference instead.
#include "def/zero_limit.h"

namespace zem { namespace lib { namespace tol {

class CZEMTolerance {
public:
    // Two computed quantities are equal: rounding noise of double arithmetic
    // on values up to about 1e9 (N·mm) stays well below this.
    static double GetCompareTolerance() { return 1.0e-6; }
    // Two points or lengths are the same place: one micrometre.
    static double GetMergeTolerance() { return 1.0e-3; }
    // Two utilisation or code ratios are equal.
    static double GetRatioTolerance() { return 1.0e-6; }
    // Two angles or curvatures are equal: about 0.006 degrees.
    static double GetRadianTolerance() { return 1.0e-4; }
    // A design quantity this small counts as zero (no demand, no area).
    static double GetRegardAsZeroForDesign() { return 1.0e-6; }
    // A value this small is reported as zero (reports print four decimals).
    static double GetRprtAsZero() { return 1.0e-4; }
    // Design iterations stop once forces in report units (kN, kN·m) change
    // by less than this; design results agree to the same amount.
    static double GetDesignTolerance() { return 0.05; }
    // How far the flexure check's reading of φMn (zem::core::ReadNominalMoment,
    // φ from its strain) may lie from the exact equilibrium, relative: its
    // stopping rule (a 0.1 % force balance) moves c a little, φMn by up to
    // about 0.1 % in the φ transition, where φ follows εt; a compression bar
    // taken as a point drops the concrete it displaces at once where the
    // block's edge passes its centre, about 1 % there in the φ transition
    // (1.1 % at most over two million random beams, compression bars up to
    // 1 % of b d). Where the bars as points give the balance two roots the
    // check reads the one of the lower φMn, within this of the exact
    // equilibrium of its own forces; the round bars' equilibrium lies
    // between the two. Laws stated on the check's reading hold to this. Its
    // net tensile strain lies within this of the equilibrium's: where εt
    // across the bracket at the force balance spans more, the bisection goes
    // on for εt alone to 0.1 % (a large axial tension leaves a small block
    // that balances to 0.1 % over a wide stretch of c: 2 % off εt).
    static double GetFlexureCheckResolution() { return 0.015; }
};

} } }  // namespace zem::lib::tol
