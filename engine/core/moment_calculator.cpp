#include "core/moment_calculator.h"

#include "core/frame_class.h"
#include "core/part_earthquake_resistance.h"
#include "core/part_rcs_factors.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "lib/aligned_shape.h"
#include "lib/displaced_share.h"
#include "lib/golden_section.h"
#include "lib/number_text.h"
#include "lib/section_shape_typical.h"
#include "lib/tol/tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <limits>

namespace zem { namespace core {

using zem::def::CCheckOption;
using zem::def::CForce1D;
using zem::def::CMaterialConcrete;
using zem::def::CRebarBeam;
using zem::def::CSectionRebarBeam;
using zem::def::CSectionShape;
using zem::def::CZemInput;
using zem::def::TDia;
using zem::def::TMainRebarBeam;

double TFlexureSection::WidthAt(double y) const {
    double top = 0.0;
    for (const TLayer& layer : aLayer) {
        if (y < top + layer.dThk) return layer.dWidth;
        top += layer.dThk;
    }
    return aLayer.empty() ? 0.0 : aLayer.back().dWidth;
}

void TFlexureSection::ScaleYield(double k) {
    for (auto* rows : {&aTension, &aCompression})
        for (TRow& r : *rows) r.dFy *= k;
    dFy *= k;
}

double TFlexureSection::GrossArea() const {
    double area = 0.0;
    for (const TLayer& layer : aLayer) area += layer.dThk * layer.dWidth;
    return area;
}

double TFlexureSection::CentroidDepth() const {
    double area = 0.0, moment = 0.0, top = 0.0;
    for (const TLayer& layer : aLayer) {
        area += layer.dThk * layer.dWidth;
        moment += layer.dThk * layer.dWidth * (top + layer.dThk / 2.0);
        top += layer.dThk;
    }
    return area > 0.0 ? moment / area : 0.0;
}

void TFlexureSection::TakeStrainLimitSteel() {
    dFy = dEs = 0.0;
    for (const TRow& row : aTension) {
        // row.dFy/row.dEs > dFy/dEs, or the larger fy at an equal strain
        const double more = row.dFy * dEs - dFy * row.dEs;
        if (!(row.dEs > 0.0) || !(row.dFy > 0.0)) continue;
        if (!(dEs > 0.0) || more > 0.0 || (more == 0.0 && row.dFy > dFy)) dFy = row.dFy, dEs = row.dEs;
    }
}

double TFlexureSection::LeastTensionFy() const {
    double least = dFy;
    for (const TRow& r : aTension)
        if (r.dFy > 0.0) least = std::min(least, r.dFy);
    return least;
}

namespace {

bool Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

// Area and centroid depth of the outline between the compression face and
// depth a.
void BlockAreaAndCentroid(const TFlexureSection& s, double a, double& area, double& ybar) {
    if (s.aLayer.size() == 1 || a <= s.aLayer.front().dThk) {
        area = s.aLayer.front().dWidth * a;
        ybar = a / 2.0;
        return;
    }
    double top = 0.0, moment = 0.0;
    area = 0.0;
    for (const TFlexureSection::TLayer& layer : s.aLayer) {
        const double t = std::min(layer.dThk, a - top);
        if (t <= 0.0) break;
        const double part = layer.dWidth * t;
        area += part;
        moment += part * (top + t / 2.0);
        top += layer.dThk;
    }
    ybar = area > 0.0 ? moment / area : 0.0;
}

// Area-weighted depth of bar rows from the face they are measured from.
void RowsCentroid(const std::vector<TMainRebarBeam>& rows, double& area, double& cc, double& ccMin) {
    area = 0.0;
    double moment = 0.0;
    ccMin = 0.0;
    bool first = true;
    for (const TMainRebarBeam& r : rows) {
        const double as = r.GetAs();
        if (as <= 0.0) continue;
        area += as;
        moment += as * r.dCc;
        if (first || r.dCc < ccMin) ccMin = r.dCc;
        first = false;
    }
    cc = area > 0.0 ? moment / area : 0.0;
}

const TDia* FirstBar(const std::vector<TMainRebarBeam>& rows) {
    for (const TMainRebarBeam& r : rows)
        if (r.GetAs() > 0.0) return &r.Main.Dia;
    return nullptr;
}

}  // namespace

bool TFlexureSection::FromInput(const CZemInput& input, zem::item::EN_ZEM_SIGN_TYPE sign, TFlexureSection& out,
                                std::string* why, Compression counted) {
    out = TFlexureSection();
    const auto* shape = input.GetData<CSectionShape>();
    const auto* rebar = input.GetData<CSectionRebarBeam>();
    const auto* concrete = input.GetData<CMaterialConcrete>();
    if (!shape || !shape->GetShape() || !shape->GetShape()->GetIShape())
        return Fail(why, "no section shape");
    if (!rebar) return Fail(why, "no beam reinforcement");
    if (!concrete) return Fail(why, "no concrete");
    const bool positive = sign != zem::item::ZEM_SIGN_NEGATIVE;

    const zem::lib::IAlignedShape* outline = shape->GetShape()->GetIShape();
    if (const auto* rect = dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(outline)) {
        out.dH = rect->GetHeight();
        out.aLayer.push_back({out.dH, rect->GetWidth()});
    } else if (const auto* t = dynamic_cast<const zem::lib::CAlignedShapeT*>(outline)) {
        out.dH = t->GetTotalHeight();
        const TLayer flange{t->GetFlangeThk(), t->GetFlangeWidth()};
        const TLayer web{t->GetTotalHeight() - t->GetFlangeThk(), t->GetWebThk()};
        if (positive) {
            out.aLayer = {flange, web};
        } else {  // hogging: the web's end is the compression face
            out.aLayer = {web, flange};
        }
    } else {
        return Fail(why, "section is neither a rectangle nor a T");
    }
    if (out.dH <= 0.0) return Fail(why, "section without depth");

    const CRebarBeam& bars = rebar->GetRebar();
    // a row of bars without its steel's fy or Es (0: not given) has no
    // strength to read: no verdict, never the favourable value of another row
    for (const auto* face : {&bars.aBot, &bars.aTop})
        for (const TMainRebarBeam& r : *face) {
            if (!(r.GetAs() > 0.0)) continue;
            if (!(r.Main.Dia.Matl.dFy > 0.0)) return Fail(why, "a row of bars without its yield strength (fy 0)");
            if (!(r.Main.Dia.Matl.dEs > 0.0)) return Fail(why, "a row of bars without its modulus (Es 0)");
        }
    const auto& tension = positive ? bars.aBot : bars.aTop;
    const auto& compression = positive ? bars.aTop : bars.aBot;
    double cc = 0.0, ccMin = 0.0;
    RowsCentroid(tension, out.dAs, cc, ccMin);
    if (out.dAs <= 0.0) return Fail(why, "no tension bars");
    out.dD = out.dH - cc;
    out.dDt = out.dH - ccMin;
    // each row at its own depth with its bars' own fy and Es (rows at one
    // depth of one steel are one row)
    const auto addRow = [](std::vector<TRow>& rows, const TMainRebarBeam& r, double depth) {
        const TDia& bar = r.Main.Dia;
        auto same = std::find_if(rows.begin(), rows.end(), [&](const TRow& row) {
            return row.dD == depth && row.dFy == bar.Matl.dFy && row.dEs == bar.Matl.dEs;
        });
        if (same != rows.end()) {
            same->dA += r.GetAs();
            same->dAb = std::max(same->dAb, bar.GetArea());
        } else {
            rows.push_back({r.GetAs(), depth, bar.Matl.dFy, bar.Matl.dEs, bar.GetArea()});
        }
    };
    for (const TMainRebarBeam& r : tension)
        if (r.GetAs() > 0.0) addRow(out.aTension, r, out.dH - r.dCc);
    out.TakeStrainLimitSteel();
    out.dFc = concrete->Strength;

    const auto* option = input.GetData<CCheckOption>();
    if (counted == Compression::Every || (option && option->bConsiderCompositeRebar)) {
        double ccc = 0.0, cccMin = 0.0;
        RowsCentroid(compression, out.dAsc, ccc, cccMin);
        out.dDc = ccc;
        for (const TMainRebarBeam& r : compression)
            if (r.GetAs() > 0.0) addRow(out.aCompression, r, r.dCc);
    }
    // the bar a design adds to the compression side: a compression bar, or
    // where there is none the tension bar
    const TDia* barC = FirstBar(compression);
    out.dAbc = (barC ? barC : FirstBar(tension))->GetArea();
    return true;
}

bool LongitudinalDesignfy(const CZemPartHelper& parts, const CZemInput& input, double fy,
                          zem::item::EN_ZEM_ITEM_TYPE type, double& designFy, std::string* why) {
    designFy = fy;
    const IPartMaterialStrengthRcs* material = parts.GetMaterialStrength();
    if (!material) return true;
    designFy = material->GetDesignfy(fy, type);
    const double special = material->GetSpecialSeismicfyLim();
    if (!(special > 0.0) || designFy <= special) return true;
    if (const char* missing = MissingFrameClass(input)) {
        if (why)
            *why = std::string(missing) + ": the limit of fy of a special system's longitudinal bars (" +
                   zem::lib::NumberText(special) + ") may hold below the bars' " + zem::lib::NumberText(designFy) +
                   ", and either reading may give the weaker member (a lower fy may raise phi), so no verdict";
        return false;
    }
    const IPartEarthquakeResistance* seismic = parts.GetEarthquakeResistance();
    if (seismic && seismic->IsVeSpecial()) designFy = special;
    return true;
}

bool TFlexureSection::FromCheckInput(const CZemPartHelper& parts, const CZemInput& input,
                                     zem::item::EN_ZEM_SIGN_TYPE sign, TFlexureSection& out, std::string* why) {
    if (!FromInput(input, sign, out, why)) return false;
    // fy at most the code's limit for flexure and axial force (ACI 318-19
    // 20.2.2.4(a): 690 MPa, 100 000 psi; KDS 14 20 10: 600 MPa), as the
    // shear and torsion bars are held to theirs
    const IPartMaterialStrengthRcs* material = parts.GetMaterialStrength();
    if (!material) return Fail(why, "the design code has no material part (its limit of fy)");
    for (auto* rows : {&out.aTension, &out.aCompression})
        for (TRow& r : *rows)
            if (!LongitudinalDesignfy(parts, input, r.dFy, zem::item::ITEM_TYPE_FLEXURE, r.dFy, why)) return false;
    out.TakeStrainLimitSteel();  // of the limited strengths
    // Pu, compression positive (the files give Fx tension-positive)
    if (const auto* force = input.GetData<CForce1D>()) out.dPu = -force->Fx;
    return true;
}

namespace {

using TRow = TFlexureSection::TRow;

// The section's rows of bars as the solvers read them: every row with its
// own fy and Es (the section's where a row gives none), the tension bars
// one row at dD where the section gives no rows, the compression bars one
// row at dDc of bars of dAbc likewise (and none while dAsc is 0); yc the
// gross outline's centroid (the axis of Mn under an axial force).
struct TBars {
    std::vector<TRow> tension, compression;
    double yc = 0.0;
};

TBars BarsOf(const TFlexureSection& s) {
    TBars b;
    const auto own = [&](TRow r) {
        if (!(r.dFy > 0.0)) r.dFy = s.dFy;
        if (!(r.dEs > 0.0)) r.dEs = s.dEs;
        return r;
    };
    if (s.aTension.empty()) {
        if (s.dAs > 0.0) b.tension.push_back({s.dAs, s.dD, s.dFy, s.dEs, 0.0});
    } else {
        for (const TRow& r : s.aTension) b.tension.push_back(own(r));
    }
    if (s.dAsc > 0.0) {
        if (s.aCompression.empty())
            b.compression.push_back({s.dAsc, s.dDc, s.dFy, s.dEs, s.dAbc});
        else
            for (const TRow& r : s.aCompression) b.compression.push_back(own(r));
    }
    if (s.dPu != 0.0) b.yc = s.CentroidDepth();
    return b;
}

// The section's forces at neutral-axis depth c: F = Cc + Cs − T − Pu, T,
// and Mn (about the neutral axis, less (c − yc)·Pu). Bars as round bars
// (pointBars false: the concrete they displace is the share of their
// circles inside the block) or as points (less α·f'c once the block passes
// the row; `side` −1 or +1 takes the rows at depth `edgeDepth` outside or
// inside the block whatever c, for the two limits of the step there).
struct TForces {
    double F, T, Mn;
};

// Stress of a bar at depth d with the neutral axis at depth c, tension
// positive: Es·εcu·(d − c)/c within ±fy.
double BarStress(double fy, double es, double ecu, double c, double d) {
    return std::max(-fy, std::min(fy, es * ecu * (d - c) / c));
}

// The tension bars' force T = Σ As,i·fs,i and its moment about the neutral
// axis Σ As,i·fs,i·(di − c), each row at its own depth and strain.
struct TTension {
    double T, Moment;
};

TTension TensionAt(const TBars& bars, double ecu, double c) {
    TTension out{0.0, 0.0};
    for (const TRow& row : bars.tension) {
        const double t = row.dA * BarStress(row.dFy, row.dEs, ecu, c, row.dD);
        out.T += t;
        out.Moment += t * (row.dD - c);
    }
    return out;
}

TForces SectionForces(const TFlexureSection& s, const TBars& bars, const TFlexureFactors& f, double c,
                      bool pointBars, int side = 0, double edgeDepth = 0.0) {
    const double ecu = f.dEpsCu;
    const double a = f.dBeta1 * c;
    double area = 0.0, ybar = 0.0;
    BlockAreaAndCentroid(s, a, area, ybar);
    double Cc = 0.0;
    if (s.aLayer.size() == 1 || a <= s.aLayer.front().dThk)
        Cc = f.dAlpha * s.dFc * s.aLayer.front().dWidth * a;
    else
        Cc = f.dAlpha * s.dFc * area;
    // the share of a row's bars inside the block
    const auto inside = [&](const TRow& r) {
        if (!pointBars) return zem::lib::DisplacedShare(a - r.dD, r.dAb);
        if (side != 0 && r.dD == edgeDepth) return side > 0 ? 1.0 : 0.0;
        return a > r.dD ? 1.0 : 0.0;
    };

    // tension rows, each at its own depth and strain; one the block reaches
    // (a section nearly all in compression) displaces its concrete too
    double T = 0.0, Mt = 0.0;
    for (const TRow& row : bars.tension) {
        double t = row.dA * BarStress(row.dFy, row.dEs, ecu, c, row.dD);
        const double share = inside(row);
        if (share > 0.0) t += row.dA * f.dAlpha * s.dFc * share;
        T += t;
        Mt += t * (row.dD - c);
    }
    // compression rows, each at its own depth, less the concrete they displace
    double Cs = 0.0, Ms = 0.0;
    for (const TRow& row : bars.compression) {
        double fsc = std::max(-row.dFy, std::min(row.dFy, row.dEs * ecu * (c - row.dD) / c));
        if (pointBars) {
            if (inside(row) > 0.0) fsc -= f.dAlpha * s.dFc;
        } else {
            fsc -= f.dAlpha * s.dFc * inside(row);
        }
        const double cs = row.dA * fsc;
        Cs += cs;
        Ms += cs * (c - row.dD);
    }
    TForces out{Cc + Cs - T, T, Cc * (c - ybar) + Ms + Mt};
    if (s.dPu != 0.0) {
        out.F -= s.dPu;
        out.Mn -= (c - bars.yc) * s.dPu;  // about the gross centroid
    }
    return out;
}

// The scale of the force balance's residual: the tension force and the
// axial force.
double BalanceScale(const TFlexureSection& s, const TForces& r) { return std::fabs(r.T) + std::fabs(s.dPu); }

bool Solvable(const TFlexureSection& s) {
    return !s.aLayer.empty() && s.dH > 0.0 && s.dAs > 0.0 && s.dEs > 0.0 && s.dFy > 0.0;
}

}  // namespace

TMomentCalculatorData SolveNominalMoment(const TFlexureSection& s, const TFlexureFactors& f) {
    TMomentCalculatorData data;
    if (!Solvable(s)) return data;
    const double ecu = f.dEpsCu;
    const TBars bars = BarsOf(s);
    const auto forces = [&](double c) { return SectionForces(s, bars, f, c, false); };
    // A bracket [lo, hi] with F(lo) ≤ 0 < F(hi), closed by false position
    // in its Illinois form (the end that stays is halved in weight, so both
    // ends close in), with a halving wherever a step fails to halve the
    // bracket, until no double lies between its ends.
    double lo = 0.0, hi = s.dH, fLo = 0.0, fHi = 0.0;
    bool haveLo = false, haveHi = false;
    int kept = 0;  // +1: lo was kept last time, −1: hi was kept
    double c = s.dH / 2.0;
    for (int iter = 1; iter <= 200; ++iter) {
        const double width = hi - lo;
        const TForces r = forces(c);
        if (r.F > 0.0) {
            hi = c, fHi = r.F, haveHi = true;
            if (kept == 1) fLo *= 0.5;
            kept = 1;
        } else {
            lo = c, fLo = r.F, haveLo = true;
            if (kept == -1) fHi *= 0.5;
            kept = -1;
        }
        const double mid = (lo + hi) / 2.0;
        data.m_nIter = iter;
        // the bracket can shrink no further: c is the balance to the
        // precision of the arithmetic
        if (mid <= lo || mid >= hi || r.F == 0.0 || iter == 200) {
            data.m_dMn = r.Mn;
            data.m_dc = c;
            data.m_dEpsT = ecu * (s.dDt - c) / c;
            data.m_bValid = std::fabs(r.F) <= 1e-9 * BalanceScale(s, r);
            return data;
        }
        c = mid;
        if (haveLo && haveHi && hi - lo <= 0.5 * width) {
            const double x = (lo * fHi - hi * fLo) / (fHi - fLo);
            if (x > lo && x < hi) c = x;
        }
    }
    return data;
}


TMomentCalculatorData ReadNominalMoment(const TFlexureSection& s, const TFlexureFactors& f,
                                        const IPartStrengthReductionFactor* phi) {
    if (!Solvable(s)) return TMomentCalculatorData();
    const TBars bars = BarsOf(s);
    // The check's bisection on c over [lo, hi] from its midpoint: it stops
    // at the first trial c where the forces balance within
    // CHECK_FORCE_BALANCE of the tension and axial forces (`trial` that c);
    // `wide` where εt across the bracket there spans more than the check's
    // resolution of it (CZEMTolerance::GetFlexureCheckResolution; a small
    // block beside a large axial tension balances within 0.1 % over a wide
    // stretch of c).
    const double strainResolution = zem::lib::tol::CZEMTolerance::GetFlexureCheckResolution();
    const auto strainSpan = [&](double lo, double hi) {
        return lo > 0.0 ? f.dEpsCu * s.dDt * (1.0 / lo - 1.0 / hi) : std::numeric_limits<double>::infinity();
    };
    // One step of the bisection on c: the forces at c, and the bracket
    // narrowed to the side of c the balance's sign leaves open.
    const auto bisect = [&](double& lo, double& hi, double c) {
        const TForces r = SectionForces(s, bars, f, c, true);
        if (r.F > 0.0)
            hi = c;
        else
            lo = c;
        return r;
    };
    const auto balanced = [&](const TForces& r) { return std::fabs(r.F) <= CHECK_FORCE_BALANCE * BalanceScale(s, r); };
    double trial = 0.0;
    bool wide = false;
    const auto read = [&](double lo, double hi) {
        TMomentCalculatorData data;
        double c = (lo + hi) / 2.0;
        for (int iter = 1; iter <= 200; ++iter) {
            const TForces r = bisect(lo, hi, c);
            const double next = (lo + hi) / 2.0;
            data.m_nIter = iter;
            if (balanced(r)) {
                data.m_dMn = r.Mn;
                data.m_dc = next;
                data.m_dEpsT = f.dEpsCu * (s.dDt - c) / c;
                data.m_bValid = true;
                trial = c;
                wide = strainSpan(lo, hi) > strainResolution * std::fabs(data.m_dEpsT);
                return data;
            }
            c = next;
        }
        return data;  // no balance within [lo, hi]: not valid
    };
    // A reading whose εt is wide: the same bisection goes on over the
    // stretch between the block's edges that holds its trial (where the
    // balance rises with c, so no other root is reached) for εt alone, until
    // a balanced trial whose bracket spans at most CHECK_FORCE_BALANCE of εt:
    // εt within 0.1 % of the equilibrium's, Mn the stopping rule's reading.
    const auto refineStrain = [&](TMomentCalculatorData& data, double lo, double hi) {
        double c = (lo + hi) / 2.0;
        for (int iter = 1; iter <= 200; ++iter) {
            const TForces r = bisect(lo, hi, c);
            if (balanced(r)) {
                data.m_dEpsT = f.dEpsCu * (s.dDt - c) / c;  // the nearest yet
                if (strainSpan(lo, hi) <= CHECK_FORCE_BALANCE * std::fabs(data.m_dEpsT)) return;
            }
            c = (lo + hi) / 2.0;
        }
    };
    // Bars taken as points: the balance steps down by A_i·α·f'c where the
    // block's edge passes a row (c = d_i/β1) and rises with c between those
    // edges, so it may have a root in each stretch between them; the
    // bisection over the whole depth lands on one of them (or on a step).
    // Where more than one stretch holds a root, each is read by the same
    // bisection over its own stretch, and the reading with the lower φMn is
    // taken, its εt with it (each verdict its safe side). With one root the
    // whole-depth reading stands as it is.
    std::vector<double> depths;  // rows whose edge lies inside the depth
    if (f.dBeta1 > 0.0)
        for (const auto* rows : {&bars.compression, &bars.tension})
            for (const TRow& r : *rows)
                if (r.dD > 0.0 && r.dD / f.dBeta1 < s.dH) depths.push_back(r.dD);
    std::sort(depths.begin(), depths.end());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    TMomentCalculatorData whole = read(0.0, s.dH);
    const double cWhole = trial;
    if (whole.IsValid() && wide) {
        double lo = 0.0, hi = s.dH;
        for (const double d : depths) {
            if (d / f.dBeta1 <= cWhole) lo = d / f.dBeta1;
            if (d / f.dBeta1 > cWhole) {
                hi = d / f.dBeta1;
                break;
            }
        }
        refineStrain(whole, lo, hi);
    }
    if (depths.empty()) return whole;
    const std::size_t m = depths.size();
    std::vector<std::pair<double, double>> rooted;
    for (std::size_t j = 0; j <= m; ++j) {
        const double lo = j == 0 ? 0.0 : depths[j - 1] / f.dBeta1, hi = j == m ? s.dH : depths[j] / f.dBeta1;
        const bool startsBelow = j == 0 || SectionForces(s, bars, f, lo, true, +1, depths[j - 1]).F < 0.0;
        const bool endsAbove = j == m ? SectionForces(s, bars, f, hi, true).F > 0.0
                                      : SectionForces(s, bars, f, hi, true, -1, depths[j]).F > 0.0;
        if (startsBelow && endsAbove) rooted.emplace_back(lo, hi);
    }
    if (rooted.size() <= 1) return whole;
    const auto phiMn = [&](const TMomentCalculatorData& d) {
        return (phi ? phi->GetTransitionValue(d.GetEpsT(), s.dFy, s.dEs) : 1.0) * d.GetMn();
    };
    TMomentCalculatorData best;
    for (const auto& stretch : rooted) {
        const bool inWhole = whole.IsValid() && cWhole > stretch.first && cWhole < stretch.second;
        TMomentCalculatorData reading = whole;
        if (!inWhole) {
            reading = read(stretch.first, stretch.second);
            if (reading.IsValid() && wide) refineStrain(reading, stretch.first, stretch.second);
        }
        if (reading.IsValid() && (!best.IsValid() || phiMn(reading) < phiMn(best))) best = reading;
    }
    return best.IsValid() ? best : whole;
}

TMomentCalculatorData CheckedStrength(const TFlexureSection& s, const TFlexureFactors& f,
                                      const IPartStrengthReductionFactor* phi) {
    const auto reading = [&](const TFlexureSection& section) {
        TMomentCalculatorData data = ReadNominalMoment(section, f, phi);
        if (data.IsValid() && phi) data.SetPhi(phi->GetTransitionValue(data.GetEpsT(), section.dFy, section.dEs));
        return data;
    };
    TMomentCalculatorData data = reading(s);
    if (s.dPu == 0.0 || !data.IsValid()) return data;
    // an axial force: the lower φMn of the readings with it and without it
    // (an axial force never raises a beam's flexural strength: a compression
    // may raise Mn below the balanced point, where the flexure of a beam
    // neglecting it, ACI 318-19 9.5.2.1, is the lower; a tension lowers Mn
    // but may raise φ in the transition more), the net tensile strain that
    // of the reading with it (the strain the section takes under it)
    TFlexureSection alone = s;
    alone.dPu = 0.0;
    TMomentCalculatorData flexure = reading(alone);
    if (!flexure.IsValid() || !(flexure.GetPhiMn() < data.GetPhiMn())) return data;
    flexure.m_dEpsT = data.m_dEpsT;
    return flexure;
}

namespace {

// One design of the family SolveRequiredTension searches: the neutral axis
// at depth c, tension area, compression area added beyond the section's
// own, φ and εt there.
struct TDesignAt {
    bool bValid = false;
    double dC = 0.0, dAs = 0.0, dAdd = 0.0, dPhi = 0.0, dEpsT = 0.0;
    double Total() const { return bValid ? dAs + dAdd : std::numeric_limits<double>::infinity(); }
};

// The least design whose forces balance with the neutral axis at depth c
// (SolveNominalMoment's forces: the exact equilibrium) and whose φMn, φ
// from the strain at c, reaches mu. Moments about the tension bars: the
// block and the section's own compression bars carry what they can,
// compression bars added at d' the rest; the tension area then follows from
// the force balance. Not valid where no such design exists at c (added bars
// that would carry no compression, no tension in the tension bars) or its
// bars would not fit in the gross section.
TDesignAt DesignAt(const TFlexureSection& s, const TBars& bars, const TFlexureFactors& f,
                   const IPartStrengthReductionFactor& phi, double c, double mu) {
    TDesignAt out;
    const double ecu = f.dEpsCu;
    const double a = f.dBeta1 * c;
    double area = 0.0, ybar = 0.0;
    BlockAreaAndCentroid(s, a, area, ybar);
    const double Cc = f.dAlpha * s.dFc * area;
    // the tension bars per mm² of their area (each row at its own depth,
    // its share of the area) and the depth of their force
    double fs = BarStress(s.dFy, s.dEs, ecu, c, s.dD), dT = s.dD;
    if (!s.aTension.empty()) {
        const TTension t = TensionAt(bars, ecu, c);
        fs = t.T / s.dAs;
        dT = t.T != 0.0 ? c + t.Moment / t.T : s.dD;
    }
    // compression bars added at dDc (of dAbc, at dFy), less the concrete
    // they displace
    const auto compressionStress = [&](const TRow& r) {
        return std::max(-r.dFy, std::min(r.dFy, r.dEs * ecu * (c - r.dD) / c)) -
               f.dAlpha * s.dFc * zem::lib::DisplacedShare(a - r.dD, r.dAb);
    };
    const TRow added{0.0, s.dDc, s.dFy, s.dEs, s.dAbc};
    const double fsc = compressionStress(added);
    // the section's own compression rows: their force and its moment about
    // the tension force
    double ownCs = 0.0, ownM = 0.0;
    bool ownAsAdded = true;  // the section's own bars are those a design adds (one row at dDc)
    for (const TRow& r : bars.compression) {
        const double cs = r.dA * compressionStress(r);
        ownCs += cs;
        ownM += cs * (dT - r.dD);
        ownAsAdded = ownAsAdded && bars.compression.size() == 1 && r.dD == added.dD && r.dFy == added.dFy &&
                     r.dEs == added.dEs && r.dAb == added.dAb;
    }
    const double et = ecu * (s.dDt - c) / c;
    const double ph = phi.GetTransitionValue(et, s.dFy, s.dEs);
    out.dPhi = ph;  // read by LeastDesign's kink search whether or not a design exists here
    if (!(fs > 0.0) || !(ph > 0.0)) return out;
    const double own = Cc * (dT - ybar) + ownM;
    const double perArea = fsc * (dT - s.dDc);  // moment of an added mm² of compression bars
    double add = 0.0;
    if (ph * own < mu) {
        if (!(perArea > 0.0)) return out;
        add = (mu / ph - own) / perArea;
    }
    const double as = ownAsAdded ? (Cc + (s.dAsc + add) * fsc) / fs : (Cc + ownCs + add * fsc) / fs;
    if (!(as > 0.0) || as + s.dAsc + add > s.GrossArea()) return out;
    out.bValid = true;
    out.dC = c, out.dAs = as, out.dAdd = add, out.dPhi = ph, out.dEpsT = et;
    return out;
}

// Where phi (from the strain at depth c) is: 0 its tension-controlled
// value, 2 its compression-controlled one, 1 between (the transition).
int PhiState(double ph, double phiHi, double phiLo) { return ph >= phiHi ? 0 : (ph <= phiLo ? 2 : 1); }

// The design of least total area As + added As' over the neutral-axis
// depths (0, cMax]: a scan of the depths; a golden section about the scan's
// best, its bracket closed in to where designs exist (the least often lies
// where one begins: tension bars alone just carrying mu), about every
// other local least of the scan, and at every kink the scan steps over (a
// least at a kink, e.g. where phi starts to fall, can lie below every
// scanned depth without any of them showing it; between kinks Total is
// smooth, so a least there shows as a local least of the scan).
TDesignAt LeastDesign(const TFlexureSection& s, const TFlexureFactors& f, const IPartStrengthReductionFactor& phi,
                      double cMax, double mu) {
    constexpr int kScan = 256;
    const TBars bars = BarsOf(s);
    const auto at = [&](double c) { return DesignAt(s, bars, f, phi, c, mu); };
    std::array<TDesignAt, kScan + 1> scan{};
    TDesignAt best;
    int iBest = 0;
    for (int i = 1; i <= kScan; ++i) {
        scan[i] = at(cMax * i / kScan);
        if (scan[i].Total() < best.Total()) best = scan[i], iBest = i;
    }
    if (iBest == 0) return best;
    const auto take = [&](double c) {
        const TDesignAt d = at(c);
        if (d.Total() < best.Total()) best = d;
    };
    const auto golden = [&](double lo, double hi) {
        const zem::lib::TGoldenBracket g =
            zem::lib::GoldenSectionMax([&](double c) { return -at(c).Total(); }, lo, hi, 1e-13 * cMax, 200);
        for (const double c : {g.BestX(), lo, hi}) take(c);
    };
    // the bracket about the best depth, closed in to where designs exist
    const double cBest = cMax * iBest / kScan;
    const auto feasibleEnd = [&](double out) {
        if (at(out).bValid) return out;
        double in = cBest;
        for (int i = 0; i < 100 && std::fabs(in - out) > 1e-15 * cMax; ++i) {
            const double mid = 0.5 * (in + out);
            (at(mid).bValid ? in : out) = mid;
        }
        return in;
    };
    golden(feasibleEnd(cMax * (iBest - 1) / kScan), feasibleEnd(cMax * std::min(iBest + 1, kScan) / kScan));
    // every other local least among designs that exist on both sides that
    // may lie below the best (its scanned value within 1 % of the best's;
    // a smooth least lies far closer than that to its nearest scanned depth)
    const double near = 1.01 * best.Total();
    for (int i = 2; i < kScan; ++i)
        if (i != iBest && scan[i - 1].bValid && scan[i].bValid && scan[i + 1].bValid && scan[i].Total() <= near &&
            scan[i].Total() <= scan[i - 1].Total() && scan[i].Total() <= scan[i + 1].Total())
            golden(cMax * (i - 1) / kScan, cMax * (i + 1) / kScan);
    // the kinks: phi leaving its tension-controlled value or reaching its
    // compression-controlled one (found between the scanned depths where
    // it changes), the tension and the compression bars reaching yield and
    // the block's edge passing the compression bars (where they are)
    const double phiHi = phi.GetTransitionValue(1.0, s.dFy, s.dEs);
    const double phiLo = phi.GetTransitionValue(-f.dEpsCu, s.dFy, s.dEs);
    const double ecu = f.dEpsCu, ey = s.dFy / s.dEs;
    std::vector<double> kinks = {ecu * s.dD / (ecu + ey), s.dDc / f.dBeta1};
    for (const TFlexureSection::TRow& row : s.aTension) kinks.push_back(ecu * row.dD / (ecu + ey));
    if (ecu > ey) kinks.push_back(ecu * s.dDc / (ecu - ey));
    for (const TRow& row : bars.compression) {  // each of the section's own compression rows
        kinks.push_back(row.dD / f.dBeta1);
        const double eyRow = row.dFy / row.dEs;
        if (ecu > eyRow) kinks.push_back(ecu * row.dD / (ecu - eyRow));
    }
    for (const TRow& row : bars.tension) kinks.push_back(ecu * row.dD / (ecu + row.dFy / row.dEs));
    for (int i = 1; i < kScan; ++i) {
        if (!scan[i].bValid || !scan[i + 1].bValid) continue;
        const int n = PhiState(scan[i].dPhi, phiHi, phiLo);
        if (PhiState(scan[i + 1].dPhi, phiHi, phiLo) == n) continue;
        double lo = cMax * i / kScan, hi = cMax * (i + 1) / kScan;
        for (int k = 0; k < 100 && hi - lo > 1e-10 * cMax; ++k) {  // the least there to ~1e-10 of itself
            const double mid = 0.5 * (lo + hi);
            const double ph = phi.GetTransitionValue(ecu * (s.dDt - mid) / mid, s.dFy, s.dEs);
            (PhiState(ph, phiHi, phiLo) == n ? lo : hi) = mid;
        }
        kinks.push_back(lo);
        kinks.push_back(hi);
    }
    for (const double c : kinks)
        if (c > 0.0 && c <= cMax) take(c);
    return best;
}

// The section with tension area as and compression area asc carries mu on
// the check's reading and on the exact equilibrium as SolveNominalMoment
// finds it (where compression bars taken as points make the force balance
// step down as the block passes them, it may balance at two depths, and
// the solver's may be the other one than the design's).
bool Carries(TFlexureSection s, const TFlexureFactors& f, const IPartStrengthReductionFactor& phi, double as,
             double add, double mu) {
    // the rows keep their shares of the area; the compression bars added
    // are a row at dDc
    for (TFlexureSection::TRow& row : s.aTension) row.dA *= as / s.dAs;
    s.dAs = as;
    if (add > 0.0 && !s.aCompression.empty()) s.aCompression.push_back({add, s.dDc, s.dFy, s.dEs, s.dAbc});
    s.dAsc = s.dAsc + add;
    const TMomentCalculatorData check = CheckedStrength(s, f, &phi);
    if (!check.IsValid() || check.GetPhiMn() < mu) return false;
    const TMomentCalculatorData exact = SolveNominalMoment(s, f);
    return exact.IsValid() && phi.GetTransitionValue(exact.GetEpsT(), s.dFy, s.dEs) * exact.GetMn() >= mu;
}

}  // namespace

TRequiredTension LeastRequiredTension(const TFlexureSection& s, const TFlexureFactors& f,
                                      const IPartStrengthReductionFactor& phi, double etMin, double mu) {
    TRequiredTension out;
    // flexure alone: the designs take no axial force
    if (s.aLayer.empty() || s.dH <= 0.0 || s.dD <= 0.0 || s.dDt <= 0.0 || s.dFy <= 0.0 || s.dEs <= 0.0 ||
        s.dFc <= 0.0 || !(etMin > -f.dEpsCu) || s.dPu != 0.0)
        return out;
    if (mu <= 0.0) {
        out.bReached = true;
        return out;
    }
    // εt ≥ etMin: the neutral axis no deeper than cMax
    const TDesignAt d = LeastDesign(s, f, phi, f.dEpsCu * s.dDt / (f.dEpsCu + etMin), mu);
    if (!d.bValid) return out;
    out.dAs = d.dAs;
    out.dAscAdd = d.dAdd;
    out.dPhi = d.dPhi;
    out.dEpsT = d.dEpsT;
    out.bReached = true;
    return out;
}

TRequiredTension SolveRequiredTension(const TFlexureSection& s, const TFlexureFactors& f,
                                      const IPartStrengthReductionFactor& phi, double etMin, double mu) {
    const auto design = [&](double up) { return LeastRequiredTension(s, f, phi, etMin, mu * (1.0 + up)); };
    const auto carries = [&](const TRequiredTension& r) {
        return r.bReached && (mu <= 0.0 || Carries(s, f, phi, r.dAs, r.dAscAdd, mu));
    };
    // The moment designed for steps up (from 1e-9 of mu, doubling) until the
    // check's reading carries mu too, and the equilibrium the solver finds;
    // a bisection between the last step that fell short and the first that
    // carries keeps the step near the least that does.
    TRequiredTension r = design(0.0);
    if (!r.bReached || carries(r)) return r;
    double lo = 0.0, hi = 1e-9;
    for (r = design(hi); !carries(r); r = design(hi)) {
        if (!r.bReached || hi > 0.1) return TRequiredTension();
        lo = hi;
        hi *= 2.0;
    }
    for (int i = 0; i < 30 && hi - lo > 1e-9; ++i) {
        const double mid = 0.5 * (lo + hi);
        const TRequiredTension t = design(mid);
        if (carries(t))
            hi = mid, r = t;
        else
            lo = mid;
    }
    return r;
}

bool GetFlexureFactors(const CZemPartHelper& helper, double fc, TFlexureFactors& out) {
    const IPartEffectiveStrengthFactor* alpha = helper.GetEffectiveStrengthFactor();
    const IPartEffectiveHeightCompZoneFactor* beta1 = helper.GetEffectiveHeightCompZoneFactor();
    const IPartEpsilon* epsilon = helper.GetEpsilon();
    if (!alpha || !beta1 || !epsilon) return false;
    out.dAlpha = alpha->GetValueAt(fc);
    out.dBeta1 = beta1->GetValueAt(fc);
    out.dEpsCu = epsilon->GetEcuValue(fc);
    return true;
}

CMomentCalculator::CMomentCalculator(const CZemPartHelper* helper, const CZemInput& input, CZEMResultBase*)
    : m_pHelper(helper), m_input(input) {}

double BeamAxialCompressionLimit(const TFlexureSection& s) { return 0.10 * s.dFc * s.GrossArea(); }

TMomentCalculatorData CMomentCalculator::CalcMomentCapacity(const zem::item::enZemResultItem& item,
                                                            std::string* why) const {
    const auto sign = item == static_cast<zem::item::enZemResultItem>(0x04073440) ? zem::item::ZEM_SIGN_NEGATIVE
                                                                                  : zem::item::ZEM_SIGN_POSITIVE;
    TFlexureSection section;
    TFlexureFactors factors;
    if (!m_pHelper) {
        if (why) *why = "no design code";
        return TMomentCalculatorData();
    }
    if (!TFlexureSection::FromCheckInput(*m_pHelper, m_input, sign, section, why)) return TMomentCalculatorData();
    if (!GetFlexureFactors(*m_pHelper, section.dFc, factors)) {
        if (why) *why = "the design code lacks a stress-block part";
        return TMomentCalculatorData();
    }
    const double limit = BeamAxialCompressionLimit(section);
    if (section.dPu >= limit) {
        if (why)
            *why = "axial compression Pu " + zem::lib::NumberText(section.dPu) + " reaches 0.10 f'c Ag = " +
                   zem::lib::NumberText(limit) +
                   ", beyond the flexure of a beam (ACI 318-19 9.5.2.1, Mn by 22.4): check the member as a column";
        return TMomentCalculatorData();
    }
    const TMomentCalculatorData data = CheckedStrength(section, factors, m_pHelper->GetStrengthReductionFactor());
    if (!data.IsValid() && why) {
        // the bars' tensile strength (22.4.3: fy·Ast of the bars counted)
        double pnt = 0.0;
        const TBars bars = BarsOf(section);
        for (const auto* rows : {&bars.tension, &bars.compression})
            for (const TRow& r : *rows) pnt += r.dA * r.dFy;
        *why = section.dPu < 0.0 && -section.dPu >= pnt
                   ? "axial tension Nu " + zem::lib::NumberText(-section.dPu) + " reaches what the bars carry, fy Ast = " +
                         zem::lib::NumberText(pnt)
                   : std::string("no depth of the neutral axis balances the section's forces");
    }
    return data;
}

} }  // namespace zem::core
