#include "codes/us/alu_member_check.h"

#include "lib/member_bounds.h"
#include "lib/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zem { namespace us { namespace alu {

namespace {

constexpr double kPiAlu = 3.14159265358979323846;
constexpr double kKsi = 6.894757;   // MPa per ksi; the buckling-constant formulas are in ksi
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

double OrOne(double v) { return v > 0.0 ? v : 1.0; }

}  // namespace

double EffectiveLengthFactor(double k) {
    // 3.4.7: k is taken at least 1 unless an analysis justifies less. A
    // member braced against sway has k of at most 1 (1 the least favourable
    // of its range); a member that may sway has k above 1 with no upper end
    // (the sway chart's reaches 20). A k of 0 is not given, and neither this
    // check's input nor the export's texts say whether the member is braced:
    // no k can be taken, so the member buckling it governs gets no verdict.
    return k > 0.0 ? k : std::numeric_limits<double>::quiet_NaN();
}

namespace {

double SafeRatio(double demand, double strength) {
    if (demand == 0.0) return 0.0;
    return strength > 0.0 ? std::fabs(demand) / strength : kInf;
}

// Design stress of an element in the three ranges of its slenderness:
// yield plateau up to S1, inelastic line to S2, post-buckling or elastic beyond.
struct ElementStress {
    double S1, S2, phiF;
};

// S1 is where the inelastic line φ(B − k·D·s) meets the yield plateau φy·F:
// s = (B − (φy/φ)·F)/(k·D). The plateau uses φy, the line its own φ, so the
// ratio φy/φ belongs in the limit (as the ASD tables put nu/ny there). Below
// zero the line lies under the plateau at every slenderness; the limit is 0.
double PlateauLimit(double B, double phi, double F, double kD) {
    return std::max(0.0, (B - kPhiY / phi * F) / kD);
}

// 3.4.8 / 3.4.15: flat element supported on one edge (flange outstand) in
// uniform compression; coefficient 5.1 (3.4.15 also for the outstands of a
// shape bent about its weak axis).
// 3.4.9: flat element supported on both edges (web) in uniform compression;
// coefficient 1.6.
ElementStress UniformCompressionElement(double bt, double coef, double phi, const AluBucklingConstants& c, double Fcy,
                                        double E) {
    ElementStress r;
    r.S1 = PlateauLimit(c.Bp, phi, Fcy, coef * c.Dp);
    r.S2 = c.k1c * c.Bp / (coef * c.Dp);
    if (bt <= r.S1) r.phiF = kPhiY * Fcy;
    else if (bt < r.S2) r.phiF = phi * (c.Bp - coef * c.Dp * bt);
    else r.phiF = phi * c.k2c * std::sqrt(c.Bp * E) / (coef * bt);
    return r;
}

// 3.4.18: flat element supported on both edges in flexure (web of a beam);
// m the stress-gradient factor.
ElementStress WebInFlexure(double ht, double m, const AluBucklingConstants& c, double Fcy, double E) {
    ElementStress r;
    r.S1 = PlateauLimit(c.Bbr, kPhiB, 1.3 * Fcy, m * c.Dbr);
    r.S2 = c.k1b * c.Bbr / (m * c.Dbr);
    if (ht <= r.S1) r.phiF = 1.3 * kPhiY * Fcy;
    else if (ht < r.S2) r.phiF = kPhiB * (c.Bbr - m * c.Dbr * ht);
    else r.phiF = kPhiB * c.k2b * std::sqrt(c.Bbr * E) / (m * ht);
    return r;
}

// 3.4.20: shear in unstiffened flat elements supported on both edges.
ElementStress ShearInWeb(double ht, const AluBucklingConstants& c, double Fsy, double E) {
    ElementStress r;
    r.S1 = PlateauLimit(c.Bs, kPhiV, Fsy, 1.25 * c.Ds);
    r.S2 = c.Cs / 1.25;
    if (ht <= r.S1) r.phiF = kPhiY * Fsy;
    else if (ht < r.S2) r.phiF = kPhiV * (c.Bs - 1.25 * c.Ds * ht);
    else r.phiF = kPhiV * kPiAlu * kPiAlu * E / std::pow(1.25 * ht, 2);
    return r;
}

// 3.4.11: lateral buckling of single-web beams bent about the strong axis,
// slenderness Lb / (1.2 ry √Cb).
ElementStress LateralBuckling(double s, const AluBucklingConstants& c, double Fcy, double E) {
    ElementStress r;
    r.S1 = 1.2 * PlateauLimit(c.Bc, kPhiB, Fcy, c.Dc);   // reported in terms of Lb/(ry √Cb)
    r.S2 = 1.2 * c.Cc;
    const double st = s * 1.2;          // Lb/(ry √Cb)
    if (st <= r.S1) r.phiF = kPhiY * Fcy;
    else if (st < r.S2) r.phiF = kPhiB * (c.Bc - c.Dc * s);
    else r.phiF = kPhiB * kPiAlu * kPiAlu * E / (s * s);
    return r;
}

// Elastic local buckling stress of a flat element of slenderness b/t whose
// coefficient is k (5.1 supported on one edge, 1.6 on both: 3.4.8, 3.4.9).
double LocalElasticBucklingStress(double bt, double k, double E) {
    return bt > 0 ? kPiAlu * kPiAlu * E / std::pow(k * bt, 2) : kInf;
}

// 4.7.4: the column's buckling stress where an element buckles locally first,
// Fe^(1/3)·Fcr^(2/3) (before φcc), Fe the column's elastic buckling stress and
// Fcr the element's. Read so by the independent derivation of this family; the
// Specification's text is not at hand (unverified), and with Fcr < Fe this is
// the lower of the two weightings, the safe side.
double InteractionBucklingStress(double elementFe, double columnFe) {
    return std::cbrt(columnFe) * std::pow(elementFe, 2.0 / 3.0);
}

AluLimitState State(const wchar_t* name, const wchar_t* clause, const wchar_t* formula, double slenderness,
                    const ElementStress& e, double demand, double strength) {
    AluLimitState s;
    s.name = name;
    s.clause = clause;
    s.formula = formula;
    s.slenderness = slenderness;
    s.S1 = e.S1;
    s.S2 = e.S2;
    s.phiF = e.phiF;
    s.demand = demand;
    s.strength = strength;
    s.ratio = SafeRatio(demand, strength);
    s.kind = std::wstring(name).rfind(L"Flexure", 0) == 0 ? 1 : 0;
    return s;
}

}  // namespace

double WebStressGradientFactor(double coOverCc) {
    // 3.4.18: m = 1.15 + co/(2 cc) for -1 < co/cc < 1/2; 1.3/(1 - co/cc) for co/cc <= -1.
    return coOverCc <= -1.0 ? 1.3 / (1.0 - coOverCc) : 1.15 + coOverCc / 2.0;
}

double AmplifiedInteractionUtilisation(double axial, double bx, double px, double by, double py) {
    // 4.1.1-1 with every force times s: s·a + s·Bx/(1 − s·px) + s·By/(1 − s·py),
    // Bx = Cmx·Mux/φMnx, px = Pu/(φc·Pex). It rises with s and reaches 1 below
    // the first pole of a term that carries a moment (a term without moment is
    // 0 whatever its amplifier) and below 1/(a + Bx + By), where its linear
    // part alone reaches 1.
    const auto eq = [&](double s) {
        double v = s * axial;
        if (bx > 0.0) v += s * bx / (1.0 - s * px);
        if (by > 0.0) v += s * by / (1.0 - s * py);
        return v;
    };
    const double linear = axial + bx + by;
    if (!(linear > 0.0)) return 0.0;
    double hi = 1.0 / linear;
    if (bx > 0.0 && px > 0.0) hi = std::min(hi, 1.0 / px);
    if (by > 0.0 && py > 0.0) hi = std::min(hi, 1.0 / py);
    double lo = 0.0;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double v = eq(mid);
        (v >= 1.0 || !(v >= 0.0) ? hi : lo) = mid;  // past a pole the terms turn negative
    }
    return 1.0 / hi;
}

AluMemberResult::AluMemberResult()
    : axialRatio(kNaN), momentRatio(kNaN), shearRatio(kNaN), interaction(kNaN), governing(kNaN) {}

AluBucklingConstants BucklingConstants(double Fcy, double Fty, double E, bool aged) {
    // Table 3.3-3 (tempers O, H, T1 to T4) and Table 3.3-4 (T5 to T9), ksi.
    const double fcy = Fcy / kKsi, e = E / kKsi;
    const double fsy = 0.6 * Fty / kKsi;
    AluBucklingConstants c;
    if (aged) {
        c.Bc = fcy * (1.0 + std::sqrt(fcy / 2250.0));
        c.Dc = c.Bc / 10.0 * std::sqrt(c.Bc / e);
        c.Cc = 0.41 * c.Bc / c.Dc;
        c.Bp = fcy * (1.0 + std::cbrt(fcy) / 11.4);
        c.Dp = c.Bp / 10.0 * std::sqrt(c.Bp / e);
        c.Cp = 0.41 * c.Bp / c.Dp;
        c.Bs = fsy * (1.0 + std::cbrt(fsy) / 9.3);
        c.Ds = c.Bs / 10.0 * std::sqrt(c.Bs / e);
        c.Cs = 0.41 * c.Bs / c.Ds;
        c.k1c = 0.35;
        c.k2c = 2.27;
    } else {
        c.Bc = fcy * (1.0 + std::sqrt(fcy / 1000.0));
        c.Dc = c.Bc / 20.0 * std::sqrt(6.0 * c.Bc / e);
        c.Cc = 2.0 * c.Bc / (3.0 * c.Dc);
        c.Bp = fcy * (1.0 + std::cbrt(fcy) / 7.6);
        c.Dp = c.Bp / 20.0 * std::sqrt(6.0 * c.Bp / e);
        c.Cp = 2.0 * c.Bp / (3.0 * c.Dp);
        c.Bs = fsy * (1.0 + std::cbrt(fsy) / 6.2);
        c.Ds = c.Bs / 20.0 * std::sqrt(6.0 * c.Bs / e);
        c.Cs = 2.0 * c.Bs / (3.0 * c.Ds);
        c.k1c = 0.50;
        c.k2c = 2.04;
    }
    // Compressive bending stress in flat elements: the same in both tables.
    c.Bbr = 1.3 * fcy * (1.0 + std::cbrt(fcy) / 7.0);
    c.Dbr = c.Bbr / 20.0 * std::sqrt(6.0 * c.Bbr / e);
    c.Cbr = 2.0 * c.Bbr / (3.0 * c.Dbr);
    c.k1b = 0.50;
    c.k2b = 2.04;
    for (double* v : {&c.Bc, &c.Dc, &c.Bp, &c.Dp, &c.Bbr, &c.Dbr, &c.Bs, &c.Ds}) *v *= kKsi;
    return c;
}

AluSection SectionProperties(double d, double bf, double tw, double tf) {
    AluSection s;
    const double h = d - 2.0 * tf;
    s.Af = 2.0 * bf * tf;
    s.Aw = h * tw;
    s.A = s.Af + s.Aw;
    s.Ix = (bf * d * d * d - (bf - tw) * h * h * h) / 12.0;
    s.Iy = (2.0 * tf * bf * bf * bf + h * tw * tw * tw) / 12.0;
    s.Iwx = tw * h * h * h / 12.0;
    s.Sx = 2.0 * s.Ix / d;
    s.Sy = 2.0 * s.Iy / bf;
    s.rx = std::sqrt(s.Ix / s.A);
    s.ry = std::sqrt(s.Iy / s.A);
    s.J = (2.0 * bf * tf * tf * tf + (d - tf) * tw * tw * tw) / 3.0;
    s.bOverT = (bf - tw) / 2.0 / tf;
    s.hOverT = h / tw;
    return s;
}

double ColumnResistanceFactor(double lambda) {
    // 3.4.7: φcc = 1 − 0.21λ ≤ 0.95 for λ ≤ 1.2; 0.14λ + 0.58 ≤ 0.95 beyond.
    const double phi = lambda <= 1.2 ? 1.0 - 0.21 * lambda : 0.14 * lambda + 0.58;
    return std::min(phi, 0.95);
}

AluMemberResult CheckAluminumMember(const AluMemberInput& in) {
    AluMemberResult r;
    const AluMaterial& mt = in.matl;
    if (!(mt.Fty > 0 && mt.Fcy > 0 && mt.Ftu > 0 && mt.E > 0)) {
        r.note = L"material not found: no ratios";
        return r;
    }
    if (!(in.d > 2 * in.tf && in.bf > in.tw && in.tw > 0 && in.tf > 0)) {
        r.note = L"section dimensions are not those of an I/H section: no ratios";
        return r;
    }
    if (in.m != 0.0 && !(in.m >= zem::lib::kWebStressGradientAluminium.lowest &&
                         in.m <= zem::lib::kWebStressGradientAluminium.highest)) {
        const std::string why = "m = " + zem::lib::NumberText(in.m) + " lies outside " +
                                zem::lib::NumberText(zem::lib::kWebStressGradientAluminium.lowest) + " ... " +
                                zem::lib::NumberText(zem::lib::kWebStressGradientAluminium.highest) +
                                " (3.4.18; 0 takes the section's own): no ratios";
        r.note.assign(why.begin(), why.end());
        return r;
    }
    const double E = mt.E, Fcy = mt.Fcy, Fty = mt.Fty, Ftu = mt.Ftu;
    const double kt = 1.0;  // 3.4.1: coefficient for tension members, 1.0 for these alloys
    r.Fsy = 0.6 * Fty;      // 3.3: shear yield strength
    r.sect = SectionProperties(in.d, in.bf, in.tw, in.tf);
    r.bc = BucklingConstants(Fcy, Fty, E, mt.artificiallyAged);
    const AluSection& s = r.sect;
    const AluBucklingConstants& c = r.bc;
    const double Pu = in.Nz, Mux = std::fabs(in.Mx), Muy = std::fabs(in.My);
    const double Vux = std::fabs(in.Vx), Vuy = std::fabs(in.Vy);

    // Tension, 3.4.1: φFt = min(φy Fty, φu Ftu / kt) on the gross (= net) area.
    {
        ElementStress e{0, 0, std::min(kPhiY * Fty, kPhiU * Ftu / kt)};
        r.phiTn = e.phiF * s.A;
        AluLimitState st = State(L"Axial tension", L"3.4.1", L"φTn = min(φy·Fty, φu·Ftu/kt)·A", 0, e,
                                 Pu > 0 ? Pu : 0.0, r.phiTn);
        st.checked = Pu > 0;
        r.states.push_back(st);
    }

    // Compression: member buckling 3.4.7 (with local buckling, 4.7.4),
    // element local buckling 3.4.8/3.4.9 combined by the weighted average of
    // 4.7.2.
    const double kx = EffectiveLengthFactor(in.kx), ky = EffectiveLengthFactor(in.ky);
    const double klrx = in.Lx > 0 && kx > 0 ? kx * in.Lx / s.rx : 0.0;
    const double klry = in.Ly > 0 && ky > 0 ? ky * in.Ly / s.ry : 0.0;
    const double klr = std::max(klrx, klry);
    // A length left at 0 is not given: read as 0 it would be a member held
    // everywhere (kL/r 0), the favourable end of every length. Member
    // buckling (3.4.7) takes the larger kL/r of both axes, so it needs both
    // lengths and both k; lateral buckling (3.4.11) needs Lb; the
    // interaction needs what its forces need. A check without its length or
    // its k gives no verdict.
    r.memberBuckling = in.Lx > 0 && in.Ly > 0 && kx > 0 && ky > 0;
    std::wstring missing;   // the lengths the forces need and the input leaves at 0
    std::wstring missingK;  // the effective-length factors likewise
    const auto need = [](std::wstring& list, const wchar_t* name, double value) {
        if (!(value > 0)) list += (list.empty() ? L"" : L", ") + std::wstring(name) + L" = 0";
    };
    if (Pu < 0) need(missing, L"Lx", in.Lx), need(missing, L"Ly", in.Ly);
    if (Mux != 0) need(missing, L"Lb", in.Lb);
    if (Pu < 0) need(missingK, L"kx", kx), need(missingK, L"ky", ky);
    r.lambda = klr / kPiAlu * std::sqrt(Fcy / E);
    r.phiCc = ColumnResistanceFactor(r.lambda);
    {
        ElementStress e;
        e.S1 = 0;
        e.S2 = c.Cc;
        const double Fn = klr >= c.Cc ? kPiAlu * kPiAlu * E / (klr * klr) : std::min(c.Bc - c.Dc * klr, Fcy);
        e.phiF = r.phiCc * Fn;
        AluLimitState st = State(L"Member buckling", L"3.4.7",
                                 L"φcc·Fc, Fc = min(Fcy, Bc − Dc·kL/r) below Cc, π²E/(kL/r)² above; "
                                 L"φcc = 1 − 0.21λ ≤ 0.95 (λ ≤ 1.2), 0.14λ + 0.58 ≤ 0.95 (λ > 1.2)",
                                 klr, e, Pu < 0 ? -Pu : 0.0, e.phiF * s.A);
        st.checked = Pu < 0 && r.memberBuckling;
        r.states.push_back(st);
    }
    const ElementStress flangeC = UniformCompressionElement(s.bOverT, 5.1, kPhiC, c, Fcy, E);
    const ElementStress webC = UniformCompressionElement(s.hOverT, 1.6, kPhiC, c, Fcy, E);
    r.states.push_back(State(L"Flange local buckling (compression)", L"3.4.8", L"φFc by b/t: φy·Fcy ≤ S1 < φc(Bp − 5.1·Dp·b/t) < S2 ≤ φc·k2·√(Bp·E)/(5.1·b/t)",
                             s.bOverT, flangeC, 0, flangeC.phiF * s.Af));
    r.states.back().checked = false;  // enters the weighted average below
    r.states.push_back(State(L"Web local buckling (compression)", L"3.4.9", L"φFc by h/t: φy·Fcy ≤ S1 < φc(Bp − 1.6·Dp·h/t) < S2 ≤ φc·k2·√(Bp·E)/(1.6·h/t)",
                             s.hOverT, webC, 0, webC.phiF * s.Aw));
    r.states.back().checked = false;
    // 4.7.4: a column whose element buckles locally (elastically) before the
    // column buckles overall, the element's elastic buckling stress
    // π²E/(k·b/t)² (k 5.1 for the flanges' outstands, 1.6 for the web, as in
    // 3.4.8 and 3.4.9) below the column's π²E/(kL/r)², buckles overall at no
    // more than φcc·Fe^(1/3)·Fe,el^(2/3) = φcc·π²E/((kL/r)^(2/3)·(k·b/t)^(4/3)).
    // Read wherever an element's stress lies below the column's, the safe
    // side of the clause's scope; it needs the member's lengths.
    const double elementFe = std::min(LocalElasticBucklingStress(s.bOverT, 5.1, E),
                                      LocalElasticBucklingStress(s.hOverT, 1.6, E));
    const double columnFe = klr > 0 ? kPiAlu * kPiAlu * E / (klr * klr) : kInf;
    double interactionF = kInf;
    if (r.memberBuckling && elementFe < columnFe) {
        interactionF = r.phiCc * InteractionBucklingStress(elementFe, columnFe);
        AluLimitState st = State(L"Member buckling with local buckling", L"4.7.4",
                                 L"φcc·Fe^(1/3)·Fe,el^(2/3), Fe,el = π²E/(k·b/t)² (k 5.1 flanges, 1.6 web) "
                                 L"below Fe = π²E/(kL/r)²",
                                 klr, ElementStress{0, 0, interactionF}, Pu < 0 ? -Pu : 0.0, interactionF * s.A);
        st.checked = false;  // enters φPn below
        r.states.push_back(st);
    }
    {
        const double localF = (flangeC.phiF * s.Af + webC.phiF * s.Aw) / s.A;  // 4.7.2
        r.phiPn0 = std::min(localF, kPhiY * Fcy) * s.A;
        const double memberF = std::min(r.states[1].phiF, interactionF);
        r.phiPn = std::min(r.phiPn0, r.memberBuckling ? memberF * s.A : r.phiPn0);
        ElementStress e{0, 0, r.phiPn / s.A};
        AluLimitState st = State(L"Axial compression", L"3.4.7, 4.7.2, 4.7.4",
                                 L"φPn = min(φcc·Fc, (ΣφFi·Ai)/A, 4.7.4)·A", klr, e, Pu < 0 ? -Pu : 0.0, r.phiPn);
        // without both lengths φPn would be the section's alone, the
        // favourable end of every length: no verdict
        st.checked = Pu < 0 && r.memberBuckling;
        r.states.push_back(st);
    }

    // Flexure about the strong axis: tension fibre 3.4.2, compression flange
    // 3.4.15, web 3.4.18 (weighted by 4.7.3), lateral buckling 3.4.11.
    {
        const double tensionF = std::min(kPhiY * Fty, kPhiU * Ftu / kt);
        const ElementStress flangeB = UniformCompressionElement(s.bOverT, 5.1, kPhiB, c, Fcy, E);
        const double m = in.m > 0 ? in.m : WebStressGradientFactor(-1.0);  // the symmetric web: co/cc = −1
        const ElementStress webB = WebInFlexure(s.hOverT, m, c, Fcy, E);
        const double c_ = in.d / 2.0;
        const double compM = (flangeB.phiF * (s.Ix - s.Iwx) + webB.phiF * s.Iwx) / c_;  // 4.7.3
        const double Cb = OrOne(in.Cb);
        const double ltbS = in.Lb > 0 ? in.Lb / (1.2 * s.ry * std::sqrt(Cb)) : 0.0;
        const ElementStress ltb = LateralBuckling(ltbS, c, Fcy, E);
        const double ltbM = ltb.phiF * s.Sx;
        r.phiMnx = std::min({tensionF * s.Sx, compM, in.Lb > 0 ? ltbM : compM});
        r.states.push_back(State(L"Flexure x: tension fibre", L"3.4.2", L"φMn = min(φy·Fty, φu·Ftu/kt)·Sx", 0,
                                 ElementStress{0, 0, tensionF}, Mux, tensionF * s.Sx));
        r.states.push_back(State(L"Flexure x: compression flange", L"3.4.15", L"φFb by b/t as 3.4.8 with φb", s.bOverT,
                                 flangeB, Mux, flangeB.phiF * s.Sx));
        r.states.back().checked = false;
        r.states.push_back(State(L"Flexure x: web in bending", L"3.4.18",
                                 L"φFb by h/t: 1.3·φy·Fcy ≤ S1 < φb(Bbr − m·Dbr·h/t) < S2 ≤ φb·k2·√(Bbr·E)/(m·h/t)",
                                 s.hOverT, webB, Mux, webB.phiF * s.Sx));
        r.states.back().checked = false;
        r.states.push_back(State(L"Flexure x: compression side (weighted)", L"4.7.3",
                                 L"φMn = (φFb,f·If + φFb,w·Iw)/c", 0, ElementStress{0, 0, compM / s.Sx}, Mux, compM));
        AluLimitState lt = State(L"Flexure x: lateral buckling", L"3.4.11",
                                 L"φFb by Lb/(ry·√Cb): φy·Fcy ≤ S1 < φb(Bc − Dc·Lb/(1.2·ry·√Cb)) < S2 ≤ φb·π²E/(Lb/(1.2·ry·√Cb))²",
                                 ltbS * 1.2, ltb, Mux, ltbM);
        lt.checked = in.Lb > 0;
        r.states.push_back(lt);
    }
    // Flexure about the weak axis: tension 3.4.4; each flange outstand, a flat
    // element supported on one edge (the web) with its free tip the most
    // compressed fibre, by 3.4.15 (flat elements of beams supported on one
    // edge, under uniform compression: the whole outstand at the tip's
    // stress, the lower bound of the gradient from the web's zero to the
    // tip). 3.4.17 is for elements supported on their tension edge: the
    // outstand's supported edge lies on the neutral axis, not in tension, so
    // its coefficient 3.5 (where 3.4.15 takes 5.1) credits a support the
    // outstand does not have.
    {
        const double tensionF = std::min(1.3 * kPhiY * Fty, 1.42 * kPhiU * Ftu / kt);
        const ElementStress tips = UniformCompressionElement(s.bOverT, 5.1, kPhiB, c, Fcy, E);
        r.phiMny = std::min(tensionF, tips.phiF) * s.Sy;
        r.states.push_back(State(L"Flexure y: tension fibre", L"3.4.4", L"φMn = min(1.3·φy·Fty, 1.42·φu·Ftu/kt)·Sy", 0,
                                 ElementStress{0, 0, tensionF}, Muy, tensionF * s.Sy));
        r.states.push_back(State(L"Flexure y: flange tips in compression", L"3.4.15",
                                 L"φFb by b/t: φy·Fcy ≤ S1 < φb(Bp − 5.1·Dp·b/t) < S2 ≤ φb·k2·√(Bp·E)/(5.1·b/t)", s.bOverT,
                                 tips, Muy, tips.phiF * s.Sy));
    }
    // Shear 3.4.20: the web along y. Along x the flanges carry the shear, each
    // as two outstands, flat elements supported on one edge (the web), as
    // every other flange check of this member takes them (b/t of 3.4.8,
    // 3.4.15); the 2005 Specification gives the shear strength of
    // flat elements supported on both edges only (3.4.20 unstiffened, 3.4.21
    // stiffened), so shear along x has no strength here and no verdict (the
    // whole flange width as an element supported on both edges credited the
    // free tips with a support they do not have).
    {
        const ElementStress web = ShearInWeb(s.hOverT, c, r.Fsy, E);
        r.phiVny = web.phiF * s.Aw;
        r.states.push_back(State(L"Shear y (web)", L"3.4.20",
                                 L"φFs by h/t: φy·Fsy ≤ S1 < φv(Bs − 1.25·Ds·h/t) < S2 ≤ φv·π²E/(1.25·h/t)²; φVn = φFs·h·tw",
                                 s.hOverT, web, Vuy, r.phiVny));
        r.phiVnx = kNaN;
        AluLimitState fl = State(L"Shear x (flange outstands)", L"none",
                                 L"the flanges' outstands, supported on one edge: no shear strength in the 2005 "
                                 L"Specification (3.4.20 and 3.4.21 are for elements supported on both edges)",
                                 s.bOverT, ElementStress{kNaN, kNaN, kNaN}, Vux, kNaN);
        fl.ratio = Vux == 0.0 ? 0.0 : kNaN;
        fl.checked = false;
        r.states.push_back(fl);
    }

    // Ratios.
    // A ratio whose strength a length not given governs has no value: read
    // as 0 the length would give the section's strength, the favourable end
    // of every length (compression without Lx or Ly; M_x without Lb).
    r.axialRatio = Pu >= 0 ? SafeRatio(Pu, r.phiTn) : r.memberBuckling ? SafeRatio(Pu, r.phiPn) : kNaN;
    const double rx = Mux != 0.0 && !(in.Lb > 0) ? kNaN : SafeRatio(Mux, r.phiMnx), ry = SafeRatio(Muy, r.phiMny);
    r.momentRatio = rx + ry;
    r.shearRatio = SafeRatio(Vuy, r.phiVny);  // the web's; shear along x has no verdict

    // Combined forces, 4.1.1 (compression) and 4.1.2 (tension).
    {
        AluLimitState st;
        st.name = L"Combined axial force and bending";
        st.kind = 2;
        if (Pu >= 0) {
            r.interactionEq = 4;
            r.interaction = r.axialRatio + rx + ry;
            st.clause = L"4.1.2";
            st.formula = L"Pu/φTn + Mux/φMnx + Muy/φMny ≤ 1.0";
        } else {
            // 4.1.1-1 and 4.1.1-2 hold at every axial force; where Pu/φPn ≤ 0.15,
            // 4.1.1-3 may be used in lieu of them, so the lesser stands there.
            // 4.1.1-1 amplifies the moments by 1/(1 − Pu/(φc·Pe)), so its value
            // at the design forces is not the utilisation (and has none once
            // Pu reaches φc·Pe): it is read in load factor form, the r with
            // which the forces ÷ r bring it to 1.0; 4.1.1-2 and -3 are linear
            // in the forces, so their values are their utilisations.
            const double a = r.axialRatio;
            const double P = -Pu;
            const double Pex = klrx > 0 ? kPiAlu * kPiAlu * E * s.A / (klrx * klrx) : kInf;
            const double Pey = klry > 0 ? kPiAlu * kPiAlu * E * s.A / (klry * klry) : kInf;
            const double eq1 = AmplifiedInteractionUtilisation(a, OrOne(in.Cmx) * rx, P / (kPhiC * Pex),
                                                               OrOne(in.Cmy) * ry, P / (kPhiC * Pey));
            const double eq2 = SafeRatio(P, r.phiPn0) + rx + ry;
            const double eq3 = a + rx + ry;
            r.interaction = std::max(eq1, eq2);
            r.interactionEq = eq1 >= eq2 ? 1 : 2;
            if (a <= 0.15 && eq3 <= r.interaction) r.interaction = eq3, r.interactionEq = 3;
            st.clause = r.interactionEq == 1 ? L"4.1.1-1" : r.interactionEq == 2 ? L"4.1.1-2" : L"4.1.1-3";
            st.formula = L"max(r of Pu/φPn + Cmx·Mux/(φMnx(1 − Pu/(φc·Pex))) + Cmy·Muy/(φMny(1 − Pu/(φc·Pey))) "
                         L"(the forces ÷ r reach 1.0), Pu/φPn0 + Mux/φMnx + Muy/φMny) ≤ 1.0; "
                         L"where Pu/φPn ≤ 0.15, Pu/φPn + Mux/φMnx + Muy/φMny if less";
        }
        if (!missing.empty() || !missingK.empty()) r.interaction = kNaN;  // its length or k not given: no verdict
        st.ratio = r.interaction;
        st.checked = missing.empty() && missingK.empty();
        r.states.push_back(st);
    }
    // The verdict of the checks made: a ratio a length not given leaves
    // without a value does not count (the member itself gets no verdict
    // then, noVerdict below).
    r.governing = 0.0;
    for (double v : {r.axialRatio, r.momentRatio, r.shearRatio, r.interaction})
        if (!std::isnan(v)) r.governing = std::max(r.governing, v);
    r.completed = true;
    if (!missing.empty()) {
        r.note = L"member buckling not checked: no length given (" + missing +
                 L"); the ratios are those of the checks made";
        r.noVerdict = L"member buckling not checked where a length is 0 (not given): " + missing;
    }
    if (!missingK.empty()) {
        r.note += std::wstring(r.note.empty() ? L"" : L"; ") +
                  L"member buckling not checked: effective length factor not given (" + missingK +
                  L"): k of a member braced against sway is at most 1, of one that may sway has no upper end (3.4.7), "
                  L"and the input does not say which; the ratios are those of the checks made";
        r.noVerdict += std::wstring(r.noVerdict.empty() ? L"" : L"; ") +
                       L"member buckling not checked: effective length factor not given: " + missingK;
    }
    if (Vux != 0.0) {
        r.note += std::wstring(r.note.empty() ? L"" : L"; ") +
                  L"shear along x not checked: the flanges carry it as outstands, flat elements supported on one "
                  L"edge, for whose shear the 2005 Specification gives no strength (3.4.20 and 3.4.21 are for "
                  L"elements supported on both edges); the ratios are those of the checks made";
        r.noVerdict += std::wstring(r.noVerdict.empty() ? L"" : L"; ") +
                       L"shear along x (Vx) not checked: no rule for the flanges' outstands";
    }
    return r;
}

} } }
