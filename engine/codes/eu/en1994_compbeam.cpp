#include "codes/eu/en1994_compbeam.h"

#include "def/input_refusal.h"

#include "lib/number_text.h"
#include "lib/whole_count.h"

#include "codes/eu/en1992_annex.h"
#include "codes/eu/en1993_plates.h"
#include "lib/rolled_section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <vector>

namespace zem_eu {

namespace {
constexpr double kPiComposite = 3.14159265358979323846;
bool PositiveComposite(double v) { return std::isfinite(v) && v > 0.0; }

// A horizontal layer of the steel section: depth z0..z1 below its top, width w.
struct Layer { double z0, z1, w; };

// The rolled I as layers: flanges, web, and each fillet zone cut into thin
// layers of the width of the web plus its two spandrels (width r - sqrt(r^2 - u^2)
// each at distance r - u from the flange face; midpoint rule).
std::vector<Layer> SteelLayers(const CISection& s) {
    const double h = s.dH, b = s.dB, tf = s.dTf, tw = s.dTw, r = s.dR;
    std::vector<Layer> layers = {{0.0, tf, b}, {tf + r, h - tf - r, tw}, {h - tf, h, b}};
    const int n = r > 0.0 ? 400 : 0;
    for (int i = 0; i < n; ++i) {
        const double t0 = r * i / n, t1 = r * (i + 1) / n, u = r - 0.5 * (t0 + t1);
        const double w = tw + 2.0 * (r - std::sqrt(r * r - u * u));
        layers.push_back({tf + t0, tf + t1, w});
        layers.push_back({h - tf - t1, h - tf - t0, w});
    }
    return layers;
}

// Area of the layers above depth zp, and their first moment about zp, both sides counted positive.
void SplitAt(const std::vector<Layer>& layers, double zp, double& areaAbove, double& momentAbs) {
    areaAbove = 0.0;
    momentAbs = 0.0;
    for (const Layer& l : layers) {
        const double a0 = std::min(l.z1, std::max(l.z0, zp));  // split point clamped into the layer
        const double above = (a0 - l.z0) * l.w, below = (l.z1 - a0) * l.w;
        areaAbove += above;
        momentAbs += above * (zp - 0.5 * (l.z0 + a0)) + below * (0.5 * (a0 + l.z1) - zp);
    }
}

// Depth below the top of a steel section of depth h above which its layers
// hold `area` (at most h / 2: the steel in compression is at most half of it).
double DepthHolding(const std::vector<Layer>& layers, double area, double h) {
    double lo = 0.0, hi = h / 2.0, areaAbove = 0.0, momentAbs = 0.0;
    for (int i = 0; i < 100; ++i) {  // bisection: the area above grows with the depth
        const double mid = 0.5 * (lo + hi);
        SplitAt(layers, mid, areaAbove, momentAbs);
        (areaAbove < area ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}
}  // namespace

double EffectiveWidth(double dSpan, double dBeamSpacing) {
    return 2.0 * std::min(dSpan / 8.0, dBeamSpacing / 2.0);
}

void ValidateStudHeightRatio(double hsc, double d) {
    // 6.6.3.1(1): (6.18) and (6.19) hold for hsc / d >= 3 only; a shorter
    // stud has no resistance in the clause, so it is no connector to check.
    if (!(hsc / d >= 3.0))
        throw zem::def::CInputRefusal({zem::def::EInput::StudHeight}, "composite beam check: stud height h_sc = " + zem::lib::NumberText(hsc) +
                                    " mm is less than 3 d = " + zem::lib::NumberText(3.0 * d) + " mm (d = " +
                                    zem::lib::NumberText(d) + " mm): EN 1994-1-1 6.6.3.1(1) gives the stud resistance "
                                    "(6.18), (6.19) for h_sc / d >= 3 only");
}

bool StudResistanceGiven(double d) { return d >= 16.0 && d <= 25.0; }

CStudResistance StudResistance(double d, double hsc, double fu, double fck, double ecm, double gV) {
    CStudResistance s;
    s.dHeightRatio = hsc / d;
    ValidateStudHeightRatio(hsc, d);
    s.dAlpha = s.dHeightRatio > 4.0 ? 1.0 : 0.2 * (s.dHeightRatio + 1.0);  // (6.20), (6.21)
    const double fuUsed = std::min(fu, 500.0);                   // fu <= 500 N/mm^2
    s.dPRdSteel = 0.8 * fuUsed * kPiComposite * d * d / 4.0 / gV;         // (6.18)
    s.dPRdConcrete = 0.29 * s.dAlpha * d * d * std::sqrt(fck * ecm) / gV;  // (6.19)
    s.dPRd = std::min(s.dPRdSteel, s.dPRdConcrete);
    return s;
}

double MinimumDegreeOfConnection(double dFy, double dLe, bool bDuctileStuds) {
    if (!bDuctileStuds) return 1.0;
    const double le = dLe / 1000.0;  // (6.12) takes Le in m
    if (le > 25.0) return 1.0;
    return std::max(1.0 - (355.0 / dFy) * (0.75 - 0.03 * le), 0.4);
}

CPlasticMoment PlasticMomentComposite(const CISection& s, double fyd, double beff, double hc, double sigC) {
    CPlasticMoment m;
    const double h = s.dH;
    const double aa = zem::lib::RolledIArea(h, s.dB, s.dTw, s.dTf, s.dR);
    const double npla = aa * fyd;
    const double ncf = sigC * beff * hc;
    if (ncf >= npla) {
        // neutral axis in the slab: concrete block of depth x balances the whole steel section
        m.bPnaInSlab = true;
        m.dZpl = npla / (sigC * beff);
        m.dNc = npla;
        m.dMpl = npla * (hc + h / 2.0 - m.dZpl / 2.0);
        return m;
    }
    // neutral axis in the steel: the steel above it, area ac, is in compression
    m.dNc = ncf;
    const double ac = (npla - ncf) / (2.0 * fyd);
    const std::vector<Layer> layers = SteelLayers(s);
    const double zp = DepthHolding(layers, ac, h);
    double areaAbove = 0.0, momentAbs = 0.0;
    SplitAt(layers, zp, areaAbove, momentAbs);
    m.dZpl = hc + zp;
    m.dMpl = ncf * (zp + hc / 2.0) + fyd * momentAbs;
    return m;
}

double PlasticReductionHighStrength(double r) {
    if (r <= 0.15) return 1.0;
    if (r > 0.4) return std::numeric_limits<double>::quiet_NaN();
    return 1.0 - 0.15 * (r - 0.15) / 0.25;  // Figure 6.3: 1.0 at 0.15, 0.85 at 0.4
}

double MaxStudSpacing(double dSlabThk) { return std::min(6.0 * dSlabThk, 800.0); }

double LeastStudSpacingAcross(double dStudDia) { return 2.5 * dStudDia; }

double LargestStudOffTheWeb(double dTf) { return 2.5 * dTf; }

double BendingResistanceWithConnection(double dEta, bool bDuctileStuds, double dMplRdReduced, double dMplaRd,
                                       double dMcRdSteel) {
    if (bDuctileStuds) return dMplaRd + (dMplRdReduced - dMplaRd) * std::min(dEta, 1.0);  // (6.3)
    return dEta >= 1.0 ? dMplRdReduced : dMcRdSteel;
}

bool CompositePlasticResistanceTaken(double dEta, bool bDuctileStuds) { return bDuctileStuds || dEta >= 1.0; }

bool UniformStudsPermitted(double dMplRd, double dMplaRd, bool bDuctileStuds) {
    return bDuctileStuds && dMplRd <= 2.5 * dMplaRd;
}

CCompositeClass ClassifyCompositeSection(const CISection& s, double fy, double fyd, double nc, int nStudsPerRow,
                                         double d, double rowSpacing) {
    CCompositeClass c;
    c.dEps = Epsilon(fy);
    const double eps = c.dEps, h = s.dH, tf = s.dTf, tw = s.dTw, r = s.dR;
    const double npla = zem::lib::RolledIArea(h, s.dB, tw, tf, r) * fyd;
    c.dFlangeCt = (s.dB - tw - 2.0 * r) / 2.0 / tf;
    const double cw = h - 2.0 * tf - 2.0 * r;
    c.dWebCt = cw / tw;
    // 6.6.5.5(2), solid slab: rows at most 22 t_f eps apart, the outer line
    // at most 9 t_f eps from the flange's edge.
    c.dRowSpacingLimit = 22.0 * tf * eps;
    c.dEdgeLimit = 9.0 * tf * eps;
    c.dEdgeDistance = s.dB / 2.0 - (nStudsPerRow - 1) * LeastStudSpacingAcross(d) / 2.0;
    c.bRestrained = rowSpacing <= c.dRowSpacingLimit && c.dEdgeDistance <= c.dEdgeLimit;
    // The steel carries N_pl,a - N_c in compression above the tension below:
    // (N_pl,a - N_c) / (2 f_yd) of its area is compressed.
    if (nc < npla) c.dCompressedDepth = DepthHolding(SteelLayers(s), (npla - nc) / (2.0 * fyd), h);
    if (c.dCompressedDepth > 0.0) {
        c.bFlangeCompressed = true;  // the outstands are compressed over their whole width
        c.nFlange = ClassOfOutstandPart(c.dFlangeCt, eps, 1.0, true, 0.43, true);
        const double cc = std::clamp(c.dCompressedDepth - tf - r, 0.0, cw);
        c.dWebAlpha = cw > 0.0 ? cc / cw : 0.0;
    }
    c.nFlangeUsed = c.nFlange > 2 && c.bRestrained ? 1 : c.nFlange;  // 5.5.2(1)
    if (c.dWebAlpha > 0.0) {
        const double a = c.dWebAlpha;
        c.dWebLimit2 = a > 0.5 ? 456.0 * eps / (13.0 * a - 1.0) : 41.5 * eps / a;  // Table 5.2 sheet 1
        c.nWeb = std::min(ClassOfInternalPart(c.dWebCt, eps, a, -1.0), 3);
    }
    c.nSection = std::max(c.nFlangeUsed, c.nWeb);
    return c;
}

namespace {

// EN 1994-1-1 6.6.5.6(2): a stud stands at least 20 mm clear of the flange edge.
constexpr double kStudEdgeClearance = 20.0;
// EN 1994-1-1 6.6.5.2(2): where cover over the connectors is required, at
// least 20 mm (or the cover of EN 1992-1-1 Table 4.4 less 5 mm, when
// greater); (3) lets the stud end flush with the slab only where no cover
// is required. The input does not say which applies: the cover is taken as
// required, with its least value.
constexpr double kStudTopCover = 20.0;

// Studs of diameter d that fit across a flange of width b in one row:
// centre spacing at least 2.5 d across (6.6.5.7(4), solid slab), 20 mm
// clear of both edges (6.6.5.6(2)).
long long MaxStudsPerRow(double b, double d) {
    const double span = b - 2.0 * kStudEdgeClearance - d;  // between the outermost centres
    if (span < 0.0) return 0;
    return 1 + std::min(zem::lib::WholeCount<long long>(std::floor(span / LeastStudSpacingAcross(d) + 1.0e-9)),
                        std::numeric_limits<long long>::max() - 1);
}

// Rows of studs in half the span at the given spacing; counted in a type
// wide enough for any span the validation lets through.
long long StudRowsInHalfSpan(double span, double spacing) {
    return zem::lib::WholeCount<long long>(std::floor(span / 2.0 / spacing + 1.0e-9));
}

// The studs within the slab under their cover (6.6.5.2(2)) and their rows
// along the beam: at least 5 d apart (6.6.5.7(4)), at least one within half
// the span (6.6.1.1(1)P), at most min(6 h_c, 800 mm) apart (6.6.5.5(3)).
void ValidateStudsAlongTheBeam(const CCompositeBeamInput& in) {
    if (in.dStudHeight + kStudTopCover > in.dSlabThk)
        throw zem::def::CInputRefusal({zem::def::EInput::StudHeight, zem::def::EInput::SlabThickness},
                                      "composite beam check: stud height " + zem::lib::NumberText(in.dStudHeight) +
                                    " mm does not fit a slab of " + zem::lib::NumberText(in.dSlabThk) + " mm under " +
                                    zem::lib::NumberText(kStudTopCover) + " mm of cover (EN 1994-1-1 6.6.5.2(2))");
    const double d = in.dStudDia;
    // 6.6.5.7(4): longitudinal spacing of studs at least 5 d.
    if (in.dStudSpacing < 5.0 * d)
        throw zem::def::CInputRefusal({zem::def::EInput::StudSpacing}, "composite beam check: stud spacing " + zem::lib::NumberText(in.dStudSpacing) +
                                    " mm is below 5 d = " + zem::lib::NumberText(5.0 * d) + " mm (EN 1994-1-1 6.6.5.7(4))");
    // Rows are counted exactly only while the count is an exact double.
    if (!(in.dSpan / 2.0 / in.dStudSpacing < 9.0e15 / std::max(1, in.nStudsPerRow)))
        throw zem::def::CInputRefusal({zem::def::EInput::Span}, "composite beam check: span " + zem::lib::NumberText(in.dSpan) + " mm is beyond any beam");
    if (StudRowsInHalfSpan(in.dSpan, in.dStudSpacing) < 1)
        throw zem::def::CInputRefusal({zem::def::EInput::StudSpacing, zem::def::EInput::Span},
                                      "composite beam check: stud spacing " + zem::lib::NumberText(in.dStudSpacing) +
                                    " mm leaves no row of studs within half the span " + zem::lib::NumberText(in.dSpan) +
                                    " mm: no shear connection (EN 1994-1-1 6.6.1.1(1)P)");
    // 6.6.5.5(3): rows no further apart than 6 h_c nor 800 mm.
    const double widest = MaxStudSpacing(in.dSlabThk);
    if (in.dStudSpacing > widest)
        throw zem::def::CInputRefusal({zem::def::EInput::StudSpacing}, "composite beam check: stud spacing " + zem::lib::NumberText(in.dStudSpacing) +
                                    " mm is above min(6 h_c, 800 mm) = " + zem::lib::NumberText(widest) + " mm (h_c = " +
                                    zem::lib::NumberText(in.dSlabThk) + " mm, EN 1994-1-1 6.6.5.5(3))");
}

// What the steel section bounds: the beams at least a flange width apart
// (two beams closer than that would overlap; the slab spans between them)
// and no more studs a row than fit across the top flange.
void ValidateStudsOnTheSection(const CCompositeBeamInput& in) {
    if (in.dBeamSpacing < in.sect.dB)
        throw zem::def::CInputRefusal({zem::def::EInput::BeamSpacing}, "composite beam check: beam spacing " + zem::lib::NumberText(in.dBeamSpacing) +
                                    " mm is less than the flange width b = " + zem::lib::NumberText(in.sect.dB) + " mm");
    const double d = in.dStudDia;
    const long long most = MaxStudsPerRow(in.sect.dB, d);
    if (in.nStudsPerRow > most)
        throw zem::def::CInputRefusal({zem::def::EInput::StudsPerRow}, "composite beam check: " + std::to_string(in.nStudsPerRow) +
                                    " studs per row do not fit the top flange (b = " + zem::lib::NumberText(in.sect.dB) +
                                    " mm, d = " + zem::lib::NumberText(d) + " mm); at most " + std::to_string(most) +
                                    " fit (EN 1994-1-1 6.6.5.6(2), 6.6.5.7(4))");
    // 6.6.5.7(5): a stud not directly over the web is at most 2.5 t_f across.
    // The input gives no positions across the flange: two or more a row
    // stand off the web (2.5 d apart, 6.6.5.7(4)), and a single one is not
    // known to stand over it.
    if (d > LargestStudOffTheWeb(in.sect.dTf))
        throw zem::def::CInputRefusal(
            {zem::def::EInput::StudsPerRow, zem::def::EInput::Section},
            "composite beam check: studs of d = " + zem::lib::NumberText(d) + " mm on a flange of t_f = " +
                zem::lib::NumberText(in.sect.dTf) + " mm: a stud not directly over the web is at most 2.5 t_f = " +
                zem::lib::NumberText(LargestStudOffTheWeb(in.sect.dTf)) + " mm across (EN 1994-1-1 6.6.5.7(5)), and " +
                (in.nStudsPerRow > 1 ? std::to_string(in.nStudsPerRow) + " studs a row stand off the web"
                                     : std::string("the input does not place the one stud of a row over the web")));
}

}  // namespace

void ValidateCompositeBeamWithoutSection(const CCompositeBeamInput& in) {
    for (double v : {in.dEa, in.dSlabThk, in.dFck, in.dEcm, in.dStudSpacing, in.dStudHeight, in.dStudDia, in.dStudFu,
                     in.dBeamSpacing, in.dSpan})
        if (!PositiveComposite(v))
            throw std::invalid_argument("composite beam check: strengths, slab thickness, stud data, spacing and span must be positive");
    for (double q : {in.dLoadConstruction, in.dLoadLive, in.dLoadFinish})
        if (!std::isfinite(q) || q < 0.0)
            throw zem::def::CInputRefusal({zem::def::EInput::Loads}, "composite beam check: loads must be finite and not negative");
    // 6.6.1.1(1)P: shear connection is provided to transmit the longitudinal
    // shear between the slab and the steel; a beam without it is no
    // composite beam.
    if (in.nStudsPerRow < 1)
        throw zem::def::CInputRefusal({zem::def::EInput::StudsPerRow}, "composite beam check: " + std::to_string(in.nStudsPerRow) +
                                    " studs per row: a beam without shear connectors is not composite (EN 1994-1-1 6.6.1.1(1)P)");
    ValidateStudsAlongTheBeam(in);
    ValidateStudHeightRatio(in.dStudHeight, in.dStudDia);
}

CCompositeBeamResult CheckCompositeBeamEN1994(const CCompositeBeamInput& in) {
    const CEN1993AnnexParams& na = in.pAnnex ? *in.pAnnex : GetEN1993AnnexParams(0);
    ValidateISection(in.sect, "steel beam");
    if (!PositiveComposite(in.dFy) || !PositiveComposite(in.dFyNominal))
        throw std::invalid_argument("composite beam check: strengths, slab thickness, stud data, spacing and span must be positive");
    if (in.dFyNominal < in.dFy)
        throw std::invalid_argument("composite beam check: the grade's nominal yield strength " +
                                    zem::lib::NumberText(in.dFyNominal) + " MPa is below its strength at thickness " +
                                    zem::lib::NumberText(in.dFy) + " MPa");
    ValidateCompositeBeamWithoutSection(in);
    ValidateStudsOnTheSection(in);

    CCompositeBeamResult r;
    // 6.6.3.1 studs (refuses a stud shorter than 3 d before any other work)
    r.stud = StudResistance(in.dStudDia, in.dStudHeight, in.dStudFu, in.dFck, in.dEcm, na.dGammaV);
    if (!StudResistanceGiven(in.dStudDia)) {
        r.strNoStudResistance = "studs of d = " + zem::lib::NumberText(in.dStudDia) +
                                " mm: EN 1994-1-1 6.6.3.1(1) gives the resistance (6.18), (6.19) of studs of 16 mm <= d "
                                "<= 25 mm only, so the connection counts for nothing (the steel beam's own M_c,Rd) "
                                "and its degree has no verdict";
        r.stud.dPRd = 0.0;
    }
    const CISection& s = in.sect;
    const double L = in.dSpan, sp = in.dBeamSpacing, hc = in.dSlabThk, fy = in.dFy;
    r.props = CalcISectionProps(s, na.dEtaShear);
    const CISectionProps& p = r.props;

    // Construction stage: the steel beam alone carries its own weight (G),
    // the fresh concrete and the construction load. The fresh concrete is a
    // construction load Q_cf (EN 1991-1-6 4.11.2, Table 4.2), variable:
    // gamma_Q with the construction load given (both at full value, psi_0 = 1).
    r.dWSteel = p.dA * in.dSteelWeight;
    r.dWConstG = r.dWSteel;
    r.dWConstConcrete = hc * sp * (in.dConcreteWeight + in.dWetConcreteExtra);
    r.dWConstQ = r.dWConstConcrete + in.dLoadConstruction;
    r.dWConstEd = in.dGammaG * r.dWConstG + in.dGammaQ * r.dWConstQ;
    r.dMEdConst = r.dWConstEd * L * L / 8.0;
    r.dVEdConst = r.dWConstEd * L / 2.0;
    CEC3MemberInput st;
    st.sect = s;
    st.dFy = fy;
    st.bS460 = in.bS460;
    st.dE = in.dEa;
    st.dG = in.dGa;
    st.dMyEd = r.dMEdConst;
    st.dVzEd = r.dVEdConst;
    st.dLb = L;                    // compression flange unrestrained between the supports
    st.dC1 = in.dC1Construction;
    // the wet concrete bears on the top flange, h/2 above the shear centre
    st.dC2 = in.dC2Construction;
    st.dZg = s.dH / 2.0;
    st.dKc = 0.94;                 // 6.3.2.3(2) Table 6.6: simply supported, uniform load
    st.pAnnex = &na;
    r.steel = CheckMemberEN1993(st);
    // 6.3.2.2(4): an LTB check the clause lets be left out leaves the bending check to govern
    r.dRatioConstBending = r.steel.aExempt[EC3_LTB] ? r.steel.aRatio[EC3_BENDING_Y]
                                                    : std::max(r.steel.aRatio[EC3_BENDING_Y], r.steel.aRatio[EC3_LTB]);
    r.dRatioConstShear = r.steel.aRatio[EC3_SHEAR_Z];
    r.dDeflConst = 5.0 * (r.dWConstG + r.dWConstConcrete) * std::pow(L, 4) / (384.0 * in.dEa * p.dIy);

    // Composite stage, 5.4.1.2 and 6.2.1.2.
    r.dBeff = EffectiveWidth(L, sp);
    // EN 1994-1-1 2.4.1.2(2)P: fcd = fck / γc, γc of EN 1992-1-1 2.4.2.4 for
    // the same annex; the 0.85 of 6.2.1.2 stands for αcc.
    r.dFcd = in.dFck / GetEN1992AnnexParams(na.nAnnex).dGammaC;
    r.dNcf = 0.85 * r.dFcd * r.dBeff * hc;
    const double fyd = fy / na.dGammaM0;
    r.dNpla = p.dA * fyd;
    r.full = PlasticMomentComposite(s, fyd, r.dBeff, hc, 0.85 * r.dFcd);
    r.dMplaRd = p.dWply * fyd;

    // 6.6.1.2 degree of connection with the studs of 6.6.3.1; the bending
    // resistance by it (BendingResistanceWithConnection).
    r.bDuctileStuds = in.dStudDia >= 16.0 && in.dStudDia <= 25.0 && in.dStudHeight >= 4.0 * in.dStudDia;
    r.nStudsHalfSpan = in.nStudsPerRow * StudRowsInHalfSpan(L, in.dStudSpacing);
    r.dNc = std::min(r.nStudsHalfSpan * r.stud.dPRd, r.full.dNc);
    r.dEta = r.full.dNc > 0.0 ? r.dNc / r.full.dNc : 0.0;
    // (6.12), (6.13) read f_y as the grade's nominal value, not the one
    // reduced for a thick flange: the larger eta_min, the safe reading.
    r.dEtaMin = MinimumDegreeOfConnection(in.dFyNominal, L, r.bDuctileStuds);
    // 6.2.1.2(2): S420 and S460 take beta M_pl,Rd where x_pl / h > 0.15
    // (Figure 6.3); (6.3) interpolates towards that reduced resistance.
    r.dXplOverH = r.full.dZpl / (hc + s.dH);
    r.dBetaPl = in.bS420OrS460 ? PlasticReductionHighStrength(r.dXplOverH) : 1.0;
    // Studs that are not ductile short of full connection leave the steel
    // beam's own resistance (BendingResistanceWithConnection): neither the
    // composite section's class nor 6.2.1.2(2) bears on it.
    const bool composite = CompositePlasticResistanceTaken(r.dEta, r.bDuctileStuds);
    if (composite && std::isnan(r.dBetaPl)) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "S420 / S460 steel with x_pl / h = %.3f > 0.4 (x_pl = %.1f mm, h = %.1f mm): EN 1994-1-1 "
                      "6.2.1.2(2) does not permit the plastic resistance moment there and leaves the bending "
                      "resistance to the non-linear or elastic analysis of 6.2.1.4 or 6.2.1.5, which this check "
                      "does not compute; no verdict is given",
                      r.dXplOverH, r.full.dZpl, hc + s.dH);
        r.strNoVerdict = text;
    }
    r.dMRd = BendingResistanceWithConnection(r.dEta, r.bDuctileStuds, r.dBetaPl * r.full.dMpl, r.dMplaRd,
                                             r.steel.dMcyRd);
    // 6.2.1.1(1): the rigid-plastic resistance (6.2.1.2, 6.2.1.3) holds for
    // a section of class 1 or 2 only, classed (5.5.2) under the slab force
    // the connection carries.
    r.cls = ClassifyCompositeSection(s, fy, fyd, r.dNc, in.nStudsPerRow, in.dStudDia, in.dStudSpacing);
    if (composite && r.cls.nSection > 2) {
        const CCompositeClass& c = r.cls;
        std::string why = "the steel section is not of class 1 or 2 in the composite stage (EN 1994-1-1 5.5.2):";
        char text[600];
        if (c.nFlangeUsed > 2) {
            std::snprintf(text, sizeof text,
                          " its compression flange is of class %d (c / t_f = %.2f > 10 eps = %.2f, EN 1993-1-1 "
                          "Table 5.2) and the studs do not restrain it by EN 1994-1-1 6.6.5.5(2) (5.5.2(1)):",
                          c.nFlange, c.dFlangeCt, 10.0 * c.dEps);
            why += text;
            if (in.dStudSpacing > c.dRowSpacingLimit) {
                std::snprintf(text, sizeof text, " rows %s mm apart > 22 t_f eps = %.1f mm;",
                              zem::lib::NumberText(in.dStudSpacing).c_str(), c.dRowSpacingLimit);
                why += text;
            }
            if (c.dEdgeDistance > c.dEdgeLimit) {
                std::snprintf(text, sizeof text,
                              " the outer line of studs %.1f mm from the flange's edge > 9 t_f eps = %.1f mm (the "
                              "input gives no positions across the flange: %d stud(s) a row taken 2.5 d apart, "
                              "6.6.5.7(4), about the web);",
                              c.dEdgeDistance, c.dEdgeLimit, in.nStudsPerRow);
                why += text;
            }
        }
        if (c.nWeb > 2) {
            std::snprintf(text, sizeof text,
                          " its web, compressed over alpha = %.3f of c, has c / t_w = %.2f > %.2f, the class 2 limit "
                          "of EN 1993-1-1 Table 5.2 (the effective web of EN 1994-1-1 5.5.2(3) is not computed);",
                          c.dWebAlpha, c.dWebCt, c.dWebLimit2);
            why += text;
        }
        why += " 6.2.1.1(1) permits the plastic resistance moment for class 1 or 2 sections only and leaves the "
               "bending resistance to the non-linear or elastic analysis of 6.2.1.4 or 6.2.1.5 (with the stages of "
               "construction, creep and shrinkage), which this check does not compute; no verdict is given";
        r.strNoVerdict += (r.strNoVerdict.empty() ? "" : "; ") + why;
        r.dMRd = std::numeric_limits<double>::quiet_NaN();
    }

    // Composite stage loads (EN 1990 (6.10)).
    r.dWSlab = hc * sp * in.dConcreteWeight;
    r.dWEd = in.dGammaG * (r.dWSteel + r.dWSlab + in.dLoadFinish) + in.dGammaQ * in.dLoadLive;
    r.dMEd = r.dWEd * L * L / 8.0;
    r.dVEd = r.dWEd * L / 2.0;
    r.dVRd = r.steel.dVzRd;  // 6.2.2.2, 6.2.2.3: the steel web alone

    r.dRatioBending = r.dMEd / r.dMRd;
    r.dRatioShear = r.dVEd / r.dVRd;
    r.dRatioConnection = r.dEta > 0.0 ? r.dEtaMin / r.dEta : std::numeric_limits<double>::infinity();
    if (r.dEta >= 1.0) r.dRatioConnection = std::min(r.dRatioConnection, 1.0);
    if (!r.strNoStudResistance.empty()) r.dRatioConnection = std::numeric_limits<double>::quiet_NaN();

    // 6.6.1.3(3), (4): uniform studs, and the section midway between the
    // critical sections (support, midspan) where they are not permitted.
    r.dMplOverMpla = r.full.dMpl / r.dMplaRd;
    r.bUniformStudsPermitted = UniformStudsPermitted(r.full.dMpl, r.dMplaRd, r.bDuctileStuds);
    if (!r.bUniformStudsPermitted) {
        const double x = L / 4.0;
        r.dXInter = x;
        r.nStudsInter = in.nStudsPerRow * StudRowsInHalfSpan(2.0 * x, in.dStudSpacing);
        r.dNcInter = std::min(r.nStudsInter * r.stud.dPRd, r.full.dNc);
        r.dEtaInter = r.full.dNc > 0.0 ? r.dNcInter / r.full.dNc : 0.0;
        const double mplReduced = r.dBetaPl * r.full.dMpl;
        r.clsInter = ClassifyCompositeSection(s, fy, fyd, r.dNcInter, in.nStudsPerRow, in.dStudDia, in.dStudSpacing);
        // with full connection at x the class of midspan's holds (the same slab force)
        r.dMRdInter = BendingResistanceWithConnection(r.dEtaInter, r.bDuctileStuds, mplReduced, r.dMplaRd,
                                                      r.steel.dMcyRd);
        r.dMEdInter = r.dWEd * x * (L - x) / 2.0;
        // (6.3) is the plastic resistance of class 1 or 2 under N_c(x) (6.2.1.1(1), 5.5.2)
        if (r.bDuctileStuds && r.clsInter.nSection > 2 && r.cls.nSection <= 2) {
            char text[400];
            std::snprintf(text, sizeof text,
                          "at x = L / 4 = %.1f mm, checked for the uniform studs (EN 1994-1-1 6.6.1.3(4)), the slab "
                          "force N_c = %.1f kN of the studs there leaves the steel section of class %d (5.5.2): "
                          "6.2.1.1(1) permits the plastic resistance moment for class 1 or 2 only; no verdict is given",
                          x, r.dNcInter / 1000.0, r.clsInter.nSection);
            r.strNoVerdict += (r.strNoVerdict.empty() ? "" : "; ") + std::string(text);
            r.dMRdInter = std::numeric_limits<double>::quiet_NaN();
        }
        r.dRatioInter = r.dMEdInter / r.dMRdInter;
    }
    // 6.6.6: the slab force N_c builds up over L / 2; each side's flange of
    // the slab outside a plane a-a carries at most half of it.
    r.dVLongPerSide = r.dNc / 2.0 / (L / 2.0);

    // Serviceability, informative: 5.4.2.2(11) nL = 2 n0; uncracked section, slab above the steel.
    r.dN0 = in.dEa / in.dEcm;
    r.dNL = 2.0 * r.dN0;
    {
        const double ac = r.dBeff * hc / r.dNL;
        const double zc = hc / 2.0, za = hc + s.dH / 2.0;    // below the slab top
        const double zg = (ac * zc + p.dA * za) / (ac + p.dA);
        r.dIcomp = r.dBeff * hc * hc * hc / 12.0 / r.dNL + ac * (zc - zg) * (zc - zg) + p.dIy + p.dA * (za - zg) * (za - zg);
    }
    r.dDeflVar = 5.0 * (in.dLoadLive + in.dLoadFinish) * std::pow(L, 4) / (384.0 * in.dEa * r.dIcomp);
    r.dDeflTotal = 5.0 * (r.dWSteel + r.dWSlab) * std::pow(L, 4) / (384.0 * in.dEa * p.dIy) + r.dDeflVar;

    const double ratios[] = {r.dRatioConstBending, r.dRatioConstShear, r.dRatioBending, r.dRatioShear, r.dRatioConnection,
                             r.dRatioInter};
    r.dMaxRatio = 0.0;
    r.bPass = true;
    for (double q : ratios) {
        r.dMaxRatio = std::max(r.dMaxRatio, q);
        if (!(q <= 1.0)) r.bPass = false;
    }
    if (!r.strNoVerdict.empty()) r.dMaxRatio = std::numeric_limits<double>::quiet_NaN();
    return r;
}

double CompositeItemRatio(const CCompositeBeamResult& r, int item) {
    switch (item) {
        case COMPOSITE_CONST_BENDING: return r.dRatioConstBending;
        case COMPOSITE_CONST_SHEAR: return r.dRatioConstShear;
        case COMPOSITE_BENDING: return r.dRatioBending;
        case COMPOSITE_SHEAR: return r.dRatioShear;
        case COMPOSITE_CONNECTION: return r.dRatioConnection;
        case COMPOSITE_INTER: return r.dRatioInter;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

const std::vector<CCompositeConcrete>& CompositeConcreteClasses() {
    // EN 1992-1-1 Table 3.1: f_ck, E_cm (GPa as printed); EN 1994-1-1 3.1(2):
    // C20/25 to C60/75.
    static const std::vector<CCompositeConcrete> classes = {
        {"C20/25", 20.0, 30000.0}, {"C25/30", 25.0, 31000.0}, {"C30/37", 30.0, 33000.0},
        {"C35/45", 35.0, 34000.0}, {"C40/50", 40.0, 35000.0}, {"C45/55", 45.0, 36000.0},
        {"C50/60", 50.0, 37000.0}, {"C55/67", 55.0, 38000.0}, {"C60/75", 60.0, 39000.0}};
    return classes;
}

const CCompositeConcrete* FindCompositeConcrete(const std::string& name) {
    for (const CCompositeConcrete& c : CompositeConcreteClasses())
        if (name == c.szName) return &c;
    return nullptr;
}

const std::vector<double>& HeadedStudDiameters() {
    static const std::vector<double> diameters = {10.0, 13.0, 16.0, 19.0, 22.0, 25.0};  // EN ISO 13918, SD1
    return diameters;
}

std::string CCompositeBeamWorst::ReadingText(int i) const {
    const CCompositeReading& g = readings[static_cast<std::size_t>(i)];
    std::string t;
    if (!bConcreteGiven) t = g.concrete->szName;
    if (!bStudDiaGiven) t += (t.empty() ? "" : ", ") + std::string("d = ") + zem::lib::NumberText(g.dStudDia) + " mm";
    return t;
}

std::string CCompositeBeamWorst::NotGivenAt(int i) const {
    const std::string at = ReadingText(i);
    if (at.empty()) return at;
    const char* facts = !bConcreteGiven && !bStudDiaGiven ? "concrete class and stud diameter"
                        : !bConcreteGiven                 ? "concrete class"
                                                          : "stud diameter";
    return std::string(facts) + " not given; with " + at + ": ";
}

CCompositeBeamWorst CheckCompositeBeamEN1994Worst(const CCompositeBeamInput& in, const CCompositeConcrete* concrete,
                                                   std::optional<double> studDia) {
    CCompositeBeamWorst w;
    w.bConcreteGiven = concrete != nullptr;
    w.bStudDiaGiven = studDia.has_value();
    std::vector<const CCompositeConcrete*> classes;
    if (concrete)
        classes.push_back(concrete);
    else
        for (const CCompositeConcrete& c : CompositeConcreteClasses()) classes.push_back(&c);
    const std::vector<double> diameters = studDia ? std::vector<double>{*studDia} : HeadedStudDiameters();
    for (double d : diameters) {
        for (const CCompositeConcrete* c : classes) {
            CCompositeBeamInput one = in;
            one.dFck = c->dFck;
            one.dEcm = ECM_AGGREGATE_LEAST * c->dEcm;  // the aggregate not given (3.1.3(2))
            one.dStudDia = d;
            CCompositeReading g;
            g.concrete = c;
            g.dEcm = one.dEcm;
            g.dStudDia = d;
            try {
                g.r = CheckCompositeBeamEN1994(one);
            } catch (const std::exception& e) {
                // a given diameter, or the least of the range: the layout
                // refuses every diameter it may have
                if (studDia || w.readings.empty()) throw;
                // a larger diameter of the range the layout does not hold
                // (the refusals depend on d alone, not on the concrete)
                w.strLeftOut = "d = " + zem::lib::NumberText(d) + " mm and over: " + e.what();
                break;
            }
            w.readings.push_back(std::move(g));
        }
        if (!w.strLeftOut.empty()) break;
    }

    const int n = static_cast<int>(w.readings.size());
    for (int item = 0; item < COMPOSITE_ITEM_COUNT; ++item) {
        int gov = 0;
        for (int i = 0; i < n; ++i) {
            const double q = CompositeItemRatio(w.readings[static_cast<std::size_t>(i)].r, item);
            const double worst = CompositeItemRatio(w.readings[static_cast<std::size_t>(gov)].r, item);
            if (std::isnan(worst)) break;  // a reading without a verdict on it governs
            if (std::isnan(q) || q > worst) gov = i;
        }
        w.aGoverning[item] = gov;
        const CCompositeBeamResult& r = w.readings[static_cast<std::size_t>(gov)].r;
        w.aRatio[item] = CompositeItemRatio(r, item);
        for (const CCompositeReading& g : w.readings) {
            const double q = CompositeItemRatio(g.r, item);
            if (std::isnan(q) != std::isnan(w.aRatio[item]) || (!std::isnan(q) && q != w.aRatio[item])) w.aDepends[item] = true;
        }
        if (std::isnan(w.aRatio[item])) {
            const std::string why = item == COMPOSITE_CONNECTION && !r.strNoStudResistance.empty() ? r.strNoStudResistance
                                                                                                    : r.strNoVerdict;
            w.aNoVerdict[item] = w.NotGivenAt(gov) + why;
        }
    }
    w.nShown = w.aGoverning[COMPOSITE_BENDING];
    for (int i = 0; i < n; ++i) {
        const CCompositeBeamResult& r = w.readings[static_cast<std::size_t>(i)].r;
        if (r.strNoVerdict.empty()) continue;
        w.strNoVerdict = w.NotGivenAt(i) + r.strNoVerdict;
        w.nShown = i;
        break;
    }
    w.bPass = w.strNoVerdict.empty();
    w.dMaxRatio = 0.0;
    for (int item = 0; item < COMPOSITE_ITEM_COUNT; ++item) {
        if (!(w.aRatio[item] <= 1.0)) w.bPass = false;
        if (!std::isnan(w.aRatio[item])) w.dMaxRatio = std::max(w.dMaxRatio, w.aRatio[item]);
    }
    if (!w.strNoVerdict.empty()) w.dMaxRatio = std::numeric_limits<double>::quiet_NaN();
    return w;
}

}  // namespace zem_eu
