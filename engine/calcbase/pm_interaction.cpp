#include "calcbase/pm_interaction.h"

#include "def/kinds_member.h"
#include "def/kinds_rebar.h"
#include "lib/aligned_shape.h"
#include "lib/aligned_shapes.h"
#include "lib/displaced_share.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zem { namespace calcbase {

namespace {

const double PI = 4.0 * std::atan(1.0);

double Wrap(double a) {
    while (a > PI) a -= 2.0 * PI;
    while (a < -PI) a += 2.0 * PI;
    return a;
}

// Area and first moments of the part of a polygon where u = y·c + z·s ≥ u0
// (one clipping pass against a half-plane keeps the area exact for any
// simple polygon).
void ClipPolygon(const std::vector<std::pair<double, double>>& pts, double c, double s, double u0, double& area,
                 double& qy, double& qz) {
    std::vector<std::pair<double, double>> out;
    const std::size_t n = pts.size();
    out.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = pts[i];
        const auto& q = pts[(i + 1) % n];
        const double up = p.first * c + p.second * s - u0;
        const double uq = q.first * c + q.second * s - u0;
        if (up >= 0.0) out.push_back(p);
        if ((up >= 0.0) != (uq >= 0.0)) {
            const double t = up / (up - uq);
            out.emplace_back(p.first + t * (q.first - p.first), p.second + t * (q.second - p.second));
        }
    }
    double a2 = 0.0, sy = 0.0, sz = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& p = out[i];
        const auto& q = out[(i + 1) % out.size()];
        const double cr = p.first * q.second - q.first * p.second;
        a2 += cr;
        sy += (p.first + q.first) * cr;
        sz += (p.second + q.second) * cr;
    }
    // orientation-free: area and moments share the sign of a2
    const double sign = a2 < 0.0 ? -1.0 : 1.0;
    area = sign * a2 / 2.0;
    qy = sign * sy / 6.0;
    qz = sign * sz / 6.0;
}

// Circular segment beyond the chord at signed distance h from the centre
// along the unit direction: A = R²·acos(h/R) − h·√(R² − h²), centroid at
// 2(R² − h²)^(3/2)/(3A) from the centre.
void ClipCircle(double yc, double zc, double r, double c, double s, double u0, double& area, double& qy, double& qz) {
    const double h = u0 - (yc * c + zc * s);
    if (h >= r) {
        area = qy = qz = 0.0;
        return;
    }
    if (h <= -r) {
        area = PI * r * r;
        qy = area * yc;
        qz = area * zc;
        return;
    }
    const double w2 = r * r - h * h;
    area = r * r * std::acos(h / r) - h * std::sqrt(w2);
    const double m = 2.0 / 3.0 * w2 * std::sqrt(w2);  // A·(centroid distance)
    qy = area * yc + m * c;
    qz = area * zc + m * s;
}

// A root of f between a and b, where f(a) = fa and f(b) = fb differ in sign,
// by the Illinois variant of false position (the end that stays is halved
// in weight, so both ends close in) to a width of tol. f returns its value
// and keeps whatever it needs of the last point evaluated; the root is
// evaluated last.
template <class F>
double IllinoisRoot(F f, double a, double fa, double b, double fb, double tol) {
    int kept = 0;  // +1: a was kept last time, −1: b was kept
    double c = 0.5 * (a + b);
    for (int i = 0; i < 200; ++i) {
        c = (a * fb - b * fa) / (fb - fa);
        if (!(c > std::min(a, b) && c < std::max(a, b))) c = 0.5 * (a + b);
        const double fc = f(c);
        if (fc == 0.0 || std::fabs(b - a) <= tol) break;
        if ((fc > 0.0) == (fb > 0.0)) {
            b = c, fb = fc;
            if (kept == 1) fa *= 0.5;
            kept = 1;
        } else {
            a = c, fa = fc;
            if (kept == -1) fb *= 0.5;
            kept = -1;
        }
        if (std::fabs(b - a) <= tol) {
            c = 0.5 * (a + b);
            f(c);
            break;
        }
    }
    return c;
}

}  // namespace

double TPMSection::GetGrossArea() const {
    double a = 0.0, qy = 0.0, qz = 0.0;
    ClipArea(1.0, 0.0, -std::numeric_limits<double>::infinity(), a, qy, qz);
    return a;
}

double TPMSection::GetSteelArea() const {
    double a = 0.0;
    for (const auto& b : aBar) a += b.dArea;
    return a;
}

double TPMSection::GetSteelStrength() const {
    double f = 0.0;
    for (const auto& b : aBar) f += FyOf(b) * b.dArea;
    return f;
}

void TPMSection::ClipArea(double cosT, double sinT, double u0, double& area, double& qy, double& qz) const {
    area = qy = qz = 0.0;
    for (const auto& r : aRegion) {
        double a = 0.0, y = 0.0, z = 0.0;
        if (r.eKind == TPMRegion::CIRCLE) {
            if (std::isinf(u0)) {
                a = PI * r.dR * r.dR;
                y = a * r.dY;
                z = a * r.dZ;
            } else {
                ClipCircle(r.dY, r.dZ, r.dR, cosT, sinT, u0, a, y, z);
            }
        } else {
            ClipPolygon(r.aPt, cosT, sinT, std::isinf(u0) ? -1e300 : u0, a, y, z);
        }
        area += r.nSign * a;
        qy += r.nSign * y;
        qz += r.nSign * z;
    }
}

void TPMSection::Extent(double cosT, double sinT, double& uMin, double& uMax) const {
    uMin = std::numeric_limits<double>::infinity();
    uMax = -uMin;
    for (const auto& r : aRegion) {
        if (r.nSign < 0) continue;
        if (r.eKind == TPMRegion::CIRCLE) {
            const double u = r.dY * cosT + r.dZ * sinT;
            uMin = std::min(uMin, u - r.dR);
            uMax = std::max(uMax, u + r.dR);
        } else {
            for (const auto& p : r.aPt) {
                const double u = p.first * cosT + p.second * sinT;
                uMin = std::min(uMin, u);
                uMax = std::max(uMax, u);
            }
        }
    }
}

void TakeLargerYieldStrain(double fyBar, double esBar, double& fy, double& es) {
    if (!(fyBar > 0.0 && esBar > 0.0)) return;
    // fyBar/esBar > fy/es, or the larger fy at an equal strain
    const double more = fyBar * es - fy * esBar;
    if (!(fy > 0.0 && es > 0.0) || more > 0.0 || (more == 0.0 && fyBar > fy)) fy = fyBar, es = esBar;
}

double TPMPoint::GetMn() const { return std::hypot(dMny, dMnz); }

CPMInteraction::CPMInteraction(const TPMSection& section, TPhiRule phi, double phiCompression, double pnMaxFactor)
    : m_s(section), m_phi(std::move(phi)), m_dPhiC(phiCompression), m_dPnMaxFactor(pnMaxFactor) {}

CPMInteraction::CPMInteraction(const TPMSection& section, std::function<double(double)> phi, double phiCompression,
                               double pnMaxFactor)
    : CPMInteraction(section, TPhiRule([phi](double et, double, double) { return phi(et); }), phiCompression,
                     pnMaxFactor) {}

double CPMInteraction::GetPo() const {
    const double ast = m_s.GetSteelArea();
    return m_s.dAlpha * m_s.dFc * (m_s.GetGrossArea() - ast) + m_s.GetSteelStrength();
}

double CPMInteraction::GetPoOfPnMax() const {
    if (!(m_s.dFyPnMax > 0.0)) return GetPo();
    double steel = 0.0;
    for (const auto& b : m_s.aBar) steel += std::min(m_s.FyOf(b), m_s.dFyPnMax) * b.dArea;
    return m_s.dAlpha * m_s.dFc * (m_s.GetGrossArea() - m_s.GetSteelArea()) + steel;
}

double CPMInteraction::GetPhiPnMax() const { return m_dPhiC * m_dPnMaxFactor * GetPoOfPnMax(); }

double CPMInteraction::GetPnt() const { return -m_s.GetSteelStrength(); }

void CPMInteraction::ExtremeBar(double ct, double st, double uMax, double& dt, double& fy, double& es) const {
    double uBarMin = uMax;
    for (const auto& b : m_s.aBar) uBarMin = std::min(uBarMin, b.dY * ct + b.dZ * st);
    dt = uMax - uBarMin;
    // the bars at the extreme depth (to a micrometre of a metre's section)
    const double near = 1e-9 * std::max(std::fabs(uMax), std::fabs(uBarMin)) + 1e-12;
    fy = 0.0, es = 0.0;
    for (const auto& b : m_s.aBar)
        if (b.dY * ct + b.dZ * st <= uBarMin + near) TakeLargerYieldStrain(m_s.FyOf(b), m_s.EsOf(b), fy, es);
    if (!(fy > 0.0 && es > 0.0)) fy = m_s.dFy, es = m_s.dEs;
}

TPMPoint CPMInteraction::Solve(double c, double theta) const {
    TPMPoint p;
    p.dC = c;
    p.dTheta = theta;
    const double ct = std::cos(theta), st = std::sin(theta);
    double uMin = 0.0, uMax = 0.0;
    m_s.Extent(ct, st, uMin, uMax);
    double fyT = 0.0, esT = 0.0;
    ExtremeBar(ct, st, uMax, p.dDt, fyT, esT);

    if (!(c > 0.0)) {  // pure tension: every bar yields in tension
        for (const auto& b : m_s.aBar) {
            const double f = -m_s.FyOf(b) * b.dArea;
            p.dPn += f;
            p.dMny += f * b.dZ;
            p.dMnz += f * b.dY;
        }
        // every bar in tension: the largest εty of them all (21.2.2)
        double fy = 0.0, es = 0.0;
        for (const auto& b : m_s.aBar) TakeLargerYieldStrain(m_s.FyOf(b), m_s.EsOf(b), fy, es);
        if (fy > 0.0) fyT = fy, esT = es;
        p.dEpsT = std::numeric_limits<double>::infinity();
        p.dPhi = m_phi(1.0, fyT, esT);
        return p;
    }
    const double fc = m_s.dAlpha * m_s.dFc;
    const double a = m_s.dBeta1 * c;
    const double u0 = uMax - a;
    double ac = 0.0, qy = 0.0, qz = 0.0;
    m_s.ClipArea(ct, st, u0, ac, qy, qz);
    p.dPn = fc * ac;
    p.dMny = fc * qz;
    p.dMnz = fc * qy;
    const double uNa = uMax - c;
    // εty of φ (ACI 318-19 21.2.2; KDS 14 20 20 the same way): the largest
    // fy/Es of the bars in tension, the extreme bar's where none is (the
    // section then compression-controlled whatever the steel)
    double fyTension = 0.0, esTension = 0.0;
    for (const auto& b : m_s.aBar) {
        const double u = b.dY * ct + b.dZ * st;
        const double eps = m_s.dEcu * (u - uNa) / c;
        if (eps < 0.0) TakeLargerYieldStrain(m_s.FyOf(b), m_s.EsOf(b), fyTension, esTension);
        const double fy = m_s.FyOf(b);
        double fs = std::max(-fy, std::min(fy, m_s.EsOf(b) * eps));
        fs -= fc * zem::lib::DisplacedShare(u - u0, b.dArea);  // concrete the bar displaces inside the block
        const double f = fs * b.dArea;
        p.dPn += f;
        p.dMny += f * b.dZ;
        p.dMnz += f * b.dY;
    }
    if (fyTension > 0.0) fyT = fyTension, esT = esTension;
    p.dEpsT = m_s.dEcu * (p.dDt - c) / c;
    p.dPhi = m_phi(p.dEpsT, fyT, esT);
    return p;
}

TPMPoint CPMInteraction::SolveForMomentDirection(double c, double psi) const {
    // the moment direction's miss for compression toward th; none (NaN)
    // where the section gives no moment there (the block covers it all)
    auto miss = [&](double th, TPMPoint& p) {
        p = Solve(c, th);
        if (!(p.GetMn() > 0.0)) return std::numeric_limits<double>::quiet_NaN();
        return Wrap(std::atan2(p.dMny, p.dMnz) - psi);
    };
    // compression toward θ gives a moment vector along θ for sections
    // symmetric about that direction; otherwise turn θ by the miss, as long
    // as θ stays within a quarter turn of psi and the section gives a moment
    double th = psi;
    TPMPoint p, best;
    double bestMiss = std::numeric_limits<double>::infinity();
    auto keep = [&](double d, const TPMPoint& q) {
        if (std::fabs(d) < bestMiss) bestMiss = std::fabs(d), best = q;
    };
    for (int i = 0; i < 30; ++i) {
        const double d = miss(th, p);
        if (std::isnan(d)) break;
        keep(d, p);
        if (std::fabs(d) < 1e-13) return p;
        th = Wrap(th - d);
        if (std::fabs(Wrap(th - psi)) >= PI / 2.0) break;
    }
    // otherwise walk out from psi to each side in steps of 1/32 of a
    // quarter turn until the miss changes sign, and bisect there
    const double d0 = miss(psi, p);
    if (std::isnan(d0)) return std::isfinite(bestMiss) ? best : p;
    keep(d0, p);
    for (double side : {d0 > 0.0 ? -1.0 : 1.0, d0 > 0.0 ? 1.0 : -1.0}) {
        double lo = psi, dlo = d0;
        for (int k = 1; k < 32; ++k) {
            const double hi = psi + side * k * PI / 64.0;
            TPMPoint q;
            const double dhi = miss(hi, q);
            if (std::isnan(dhi)) break;
            keep(dhi, q);
            if ((dhi > 0.0) != (dlo > 0.0)) {
                double a = lo, b = hi;
                for (int i = 0; i < 200 && std::fabs(b - a) > 1e-15; ++i) {
                    const double mid = 0.5 * (a + b);
                    const double dm = miss(mid, q);
                    if (std::isnan(dm)) break;
                    keep(dm, q);
                    if (dm == 0.0) return q;
                    if ((dm > 0.0) == (dlo > 0.0))
                        a = mid;
                    else
                        b = mid;
                }
                return best;
            }
            lo = hi, dlo = dhi;
        }
    }
    return best;
}

double CPMInteraction::GetPhiPn(const TPMPoint& p) const { return std::min(p.dPhi * p.dPn, GetPhiPnMax()); }

TPMPoint CPMInteraction::DesignCapacity(double pu, double muy, double muz) const {
    const double mu = std::hypot(muy, muz);
    const double psi = mu > 0.0 ? std::atan2(muy, muz) : PI / 2.0;
    const double cp = std::cos(psi), sp = std::sin(psi);
    const double pMax = GetPhiPnMax();
    // Moments are compared with forces over the section's extent along the
    // moment direction, so that "on the ray" and "nearer" do not depend on
    // the units.
    double uMin = 0.0, uMax = 0.0;
    m_s.Extent(cp, sp, uMin, uMax);
    const double len = uMax - uMin;
    const double rp = pu, rm = mu / len, rr = rp * rp + rm * rm;
    // a point's moment along the demand's direction and across it
    auto along = [&](const TPMPoint& q) { return q.dMnz * cp + q.dMny * sp; };
    auto across = [&](const TPMPoint& q) { return q.dMny * cp - q.dMnz * sp; };
    // Mn(c)·Pu − Pn(c)·Mu: zero where the section's curve for the demand's
    // moment direction meets the ray (φ scales a point along its own ray)
    auto h = [&](const TPMPoint& q) { return along(q) * pu - q.dPn * mu; };
    auto onRay = [&](const TPMPoint& q) {
        const double qp = q.dPn, qm = along(q) / len, qx = across(q) / len;
        const double size = std::sqrt(qp * qp + qm * qm + qx * qx);
        const double miss = std::sqrt((qp * rm - qm * rp) * (qp * rm - qm * rp) + qx * qx * rr);
        return miss <= 1e-7 * size * std::sqrt(rr) && qp * rp + qm * rm > 0.0;
    };
    auto design = [&](TPMPoint p) {
        p.dPn *= p.dPhi;
        p.dMny *= p.dPhi;
        p.dMnz *= p.dPhi;
        return p;
    };
    // distance along the ray of a design point on it (in units of the ray)
    auto reach = [&](const TPMPoint& d) { return (d.dPn * rp + along(d) / len * rm) / rr; };

    // depth at which the design curve reaches the plateau: φ(c)·Pn(c) = φPn,max
    double lo = 0.0, hi = len / m_s.dBeta1;
    TPMPoint p = SolveForMomentDirection(hi, psi);
    for (int i = 0; i < 60 && p.dPhi * p.dPn < pMax; ++i) {
        lo = hi;
        hi *= 2.0;
        p = SolveForMomentDirection(hi, psi);
    }
    TPMPoint corner = p;
    if (lo < hi) {
        const TPMPoint plo = SolveForMomentDirection(lo, psi);
        IllinoisRoot(
            [&](double c) {
                corner = SolveForMomentDirection(c, psi);
                return corner.dPhi * corner.dPn - pMax;
            },
            lo, plo.dPhi * plo.dPn - pMax, hi, p.dPhi * p.dPn - pMax, 1e-12 * hi);
    }
    const double cTop = corner.dC;
    // Where the curve for the moment direction folds, the plateau's depth
    // found on one fold may lie below a crossing on another: the scan runs
    // on to twice that depth (a crossing above φPn,max is capped below).
    const double cEnd = 2.0 * cTop;

    // The capacity on the ray is the design surface's point nearest the
    // origin along the ray (ACI 318-19 10.5.1, 22.4.2.1 with Table 21.2.2:
    // φPn ≥ Pu and φMn ≥ Mu with Pn ≤ Pn,max; KDS 14 20 20 4.1.2 likewise):
    // every crossing of the curve below the plateau and the plateau itself
    // are candidates, the nearest is taken. The curve of a section whose
    // compression block is a corner triangle can turn back on itself in c, so
    // each crossing is found by bisection of h between scanned depths and,
    // where that lands off the ray, by Newton's method on the depth and the
    // angle of the neutral axis together.
    TPMPoint best;
    double bestReach = std::numeric_limits<double>::infinity();
    // A crossing above φPn,max (where the curve for the moment direction
    // folds, its depth-wise scan may step past the plateau) is not on the
    // capped surface: the ray, inside the curve up to that crossing, leaves
    // the design surface at the plateau first (ACI 318-19 22.4.2.1,
    // ACI 318-08 10.3.6: Pn <= Pn,max whatever the eccentricity).
    // a point of the curve moved onto the plateau at the demand's
    // eccentricity (pu > 0)
    auto onPlateau = [&](TPMPoint d) {
        d.dPn = pMax;
        d.dMny = pMax * muy / pu;
        d.dMnz = pMax * muz / pu;
        return d;
    };
    auto offer = [&](TPMPoint d) {
        if (pu > 0.0 && d.dPn > pMax) d = onPlateau(d);
        const double t = reach(d);
        if (t > 0.0 && t < bestReach) {
            best = d;
            bestReach = t;
        }
    };
    // the plateau: φPn,max with the demand's eccentricity, when that lies
    // within the corner's
    if (pu > 0.0 && mu * corner.dPn <= pu * along(corner)) offer(onPlateau(corner));
    // Newton's method on (c, θ) for Mn across = 0 and h = 0 from a start
    auto newton = [&](double c, double th, TPMPoint& q) {
        for (int it = 0; it < 30; ++it) {
            q = Solve(c, th);
            if (onRay(q)) return true;
            const double f1 = across(q), f2 = h(q);
            const double dc = 1e-7 * cTop, dt = 1e-7;
            const TPMPoint qc = Solve(c + dc, th), qt = Solve(c, th + dt);
            const double a11 = (across(qc) - f1) / dc, a12 = (across(qt) - f1) / dt;
            const double a21 = (h(qc) - f2) / dc, a22 = (h(qt) - f2) / dt;
            const double det = a11 * a22 - a12 * a21;
            if (!std::isfinite(det) || det == 0.0) return false;
            double sc = -(f1 * a22 - f2 * a12) / det, st = -(a11 * f2 - a21 * f1) / det;
            // keep the step within the section's range of depths and a tenth of a turn
            const double k = std::min({1.0, 0.25 * cTop / std::max(std::fabs(sc), 1e-300), 0.6 / std::max(std::fabs(st), 1e-300)});
            c = std::min(std::max(c + k * sc, 0.0), cEnd);
            th = Wrap(th + k * st);
        }
        q = Solve(c, th);
        return onRay(q);
    };
    // Where the curve folds, θ jumps at the root's depth c* between the two
    // sides of the ray (up: h > 0, down: h < 0). Between their angles the
    // curve is followed by θ: at each θ the depth near c* that turns the
    // moment onto the demand's direction, and h is bisected along θ.
    auto fold = [&](const TPMPoint& up, const TPMPoint& down, TPMPoint& q) {
        const double c0 = 0.5 * (up.dC + down.dC);
        auto depth = [&](double th, TPMPoint& r) {
            auto g = [&](double c) {
                r = Solve(c, th);
                return across(r);
            };
            const double g0 = g(c0);
            if (g0 == 0.0) return along(r) > 0.0;
            for (double w = 1e-4 * cTop; w <= cEnd; w *= 2.0) {
                for (double c1 : {c0 - w, c0 + w}) {
                    if (c1 < 0.0 || c1 > cEnd) continue;
                    const double g1 = g(c1);
                    if ((g1 > 0.0) != (g0 > 0.0)) {
                        IllinoisRoot(g, c0, g0, c1, g1, 1e-12 * cTop);
                        return along(r) > 0.0;
                    }
                }
            }
            return false;
        };
        double a = up.dTheta, b = up.dTheta + Wrap(down.dTheta - up.dTheta);
        TPMPoint r;
        for (int i = 0; i < 100 && std::fabs(b - a) > 1e-13; ++i) {
            const double mid = 0.5 * (a + b);
            if (!depth(mid, r)) return false;
            if (h(r) > 0.0)
                a = mid;
            else
                b = mid;
            if (onRay(r)) break;
        }
        q = r;
        return onRay(q);
    };
    const int parts = 8;
    TPMPoint prev = SolveForMomentDirection(0.0, psi);
    double hPrev = h(prev);
    if (onRay(prev)) offer(design(prev));
    for (int k = 1; k <= 2 * parts; ++k) {
        const TPMPoint next = SolveForMomentDirection(cTop * k / parts, psi);
        const double hNext = h(next);
        if (onRay(next)) offer(design(next));
        if ((hPrev < 0.0 && hNext > 0.0) || (hPrev > 0.0 && hNext < 0.0)) {
            TPMPoint q, qUp = hPrev > 0.0 ? prev : next, qDown = hPrev > 0.0 ? next : prev;
            IllinoisRoot(
                [&](double c) {
                    q = SolveForMomentDirection(c, psi);
                    const double v = h(q);
                    (v > 0.0 ? qUp : qDown) = q;
                    return v;
                },
                prev.dC, hPrev, next.dC, hNext, 1e-12 * cTop);
            if (onRay(q) || fold(qUp, qDown, q) || newton(q.dC, q.dTheta, q)) offer(design(q));
        }
        prev = next;
        hPrev = hNext;
    }
    if (std::isfinite(bestReach)) return best;
    // no crossing found on the ray (not met for a section whose curve
    // encloses the origin): the corner of the plateau, the strongest point
    // the curve gives for the moment direction
    TPMPoint q = corner;
    q.dPn = pMax;
    q.dMny *= corner.dPhi;
    q.dMnz *= corner.dPhi;
    return q;
}

zem::def::C2DPMCurveData CPMInteraction::Curve(double psi, int nodes) const {
    using E = zem::def::CPMCurveData::enPMData;
    using B = zem::def::C2DPMCurveData::enPMData2D;
    zem::def::C2DPMCurveData out;
    out.Set(B::Rotate, (PI / 2.0 - psi) * 180.0 / PI);
    if (nodes < 2) return out;
    double uMin = 0.0, uMax = 0.0;
    m_s.Extent(std::cos(psi), std::sin(psi), uMin, uMax);
    const double c0 = (uMax - uMin) / m_s.dBeta1;
    auto node = [&](double na, double phi, double pn, double mny, double mnz) {
        zem::def::CPMCurveData d;
        d.Set(E::NA, na);
        d.Set(E::Phi, phi);
        d.Set(E::Pn, pn);
        d.Set(E::Mn, std::hypot(mny, mnz));
        d.Set(E::Mnx, mny);  // about the width axis
        d.Set(E::Mny, mnz);  // about the height axis
        out.vPMData2D.push_back(d);
    };
    // pure compression: concrete α·fc' over the whole section, bars at fy
    {
        double a = 0.0, qy = 0.0, qz = 0.0;
        m_s.ClipArea(1.0, 0.0, -std::numeric_limits<double>::infinity(), a, qy, qz);
        const double fc = m_s.dAlpha * m_s.dFc;
        double mny = fc * qz, mnz = fc * qy;
        for (const auto& b : m_s.aBar) {
            mny += (m_s.FyOf(b) - fc) * b.dArea * b.dZ;
            mnz += (m_s.FyOf(b) - fc) * b.dArea * b.dY;
        }
        node(c0, m_dPhiC, GetPo(), mny, mnz);
    }
    for (int i = 1; i < nodes - 1; ++i) {
        const double c = c0 * (nodes - 1 - i) / (nodes - 1);
        const TPMPoint p = SolveForMomentDirection(c, psi);
        node(c, p.dPhi, p.dPn, p.dMny, p.dMnz);
    }
    {
        const TPMPoint p = Solve(0.0, psi);
        node(0.0, p.dPhi, p.dPn, p.dMny, p.dMnz);
    }
    // balance: εt = fy/Es at the extreme tension bar (ACI 318-19 21.2.2)
    const TPMPoint top = Solve(c0, psi);
    double dtTop = 0.0, fyTop = 0.0, esTop = 0.0;
    ExtremeBar(std::cos(psi), std::sin(psi), uMax, dtTop, fyTop, esTop);
    const double ey = esTop > 0.0 ? fyTop / esTop : 0.0;
    const double cb = m_s.dEcu / (m_s.dEcu + ey) * top.dDt;
    const TPMPoint b = SolveForMomentDirection(cb, psi);
    out.Set(B::Balance, cb);
    out.Set(B::EpsBalance, ey);
    out.Set(B::Pb, b.dPn);
    out.Set(B::Mb, b.GetMn());
    return out;
}

std::vector<TPMBar> PlaceColumnBars(const zem::def::CZemInput& input, bool round, double b, double h) {
    std::vector<TPMBar> bars;
    const auto* rc = input.GetData<zem::def::CSectionRebarColumn>();
    if (!rc) return bars;
    const auto& sets = rc->GetRebar().aMain;
    double turn = 0.0;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const auto& set = sets[k];
        const double ab = set.Dia.GetArea();
        const double fy = set.Dia.Matl.dFy, es = set.Dia.Matl.dEs;  // each set its own steel
        if (round) {
            const int n = set.nRow;
            if (n <= 0) continue;
            const double r = 0.5 * b - set.dCc;
            const double step = 2.0 * PI / n;
            if (k > 0) turn += 0.5 * step;
            for (int i = 0; i < n; ++i)
                bars.push_back({r * std::cos(turn + i * step), r * std::sin(turn + i * step), ab, fy, es});
            continue;
        }
        const double y = 0.5 * b - set.dCc, z = 0.5 * h - set.dCc;
        if (k == 0) {
            // corners and equal spacing along each face
            const int nc = std::max(set.nCol, 1), nr = std::max(set.nRow, 1);
            for (int i = 0; i < nc; ++i) {
                const double yi = nc == 1 ? 0.0 : -y + 2.0 * y * i / (nc - 1);
                bars.push_back({yi, z, ab, fy, es});
                if (nr > 1) bars.push_back({yi, -z, ab, fy, es});
            }
            for (int j = 1; j < nr - 1; ++j) {
                const double zj = -z + 2.0 * z * j / (nr - 1);
                bars.push_back({-y, zj, ab, fy, es});
                if (nc > 1) bars.push_back({y, zj, ab, fy, es});
            }
            continue;
        }
        // a later set: in the middle of equal shares of each face
        const int mc = set.nCol - 1, mr = set.nRow - 1;
        for (int i = 0; i < mc; ++i) {
            const double yi = -y + 2.0 * y * (i + 0.5) / mc;
            bars.push_back({yi, z, ab, fy, es});
            bars.push_back({yi, -z, ab, fy, es});
        }
        for (int j = 0; j < mr; ++j) {
            const double zj = -z + 2.0 * z * (j + 0.5) / mr;
            bars.push_back({-y, zj, ab, fy, es});
            bars.push_back({y, zj, ab, fy, es});
        }
    }
    return bars;
}

double RayRatio(double pu, double mu, double phiPn, double phiMn) {
    const double capacity = std::hypot(phiPn, phiMn);
    return capacity > 0.0 ? std::hypot(pu, mu) / capacity : 1e30;
}

bool IsRoundShape(const zem::lib::IAlignedShape* shape) {
    return dynamic_cast<const zem::lib::CAlignedShapeCircle*>(shape) ||
           dynamic_cast<const zem::lib::CAlignedShapePipe*>(shape);
}

double GrossConcreteArea(const zem::lib::IAlignedShape* shape) {
    if (const auto* pipe = dynamic_cast<const zem::lib::CAlignedShapePipe*>(shape)) {
        const double r = 0.5 * pipe->GetDiameter(), ri = std::max(r - pipe->GetThickness(), 0.0);
        return PI * (r * r - ri * ri);
    }
    if (dynamic_cast<const zem::lib::CAlignedShapeCircle*>(shape)) {
        const double r = 0.5 * shape->GetWidth();
        return PI * r * r;
    }
    return shape->GetProp(zem::lib::PROP_AREA);
}

bool BuildColumnPMSection(const zem::def::CZemInput& input, TPMSection& out, std::string* why) {
    auto fail = [&](const char* w) {
        if (why) *why = w;
        return false;
    };
    bool round = false;
    if (!BuildPMOutline(input, out, round, why)) return false;
    const auto* rc = input.GetData<zem::def::CSectionRebarColumn>();
    if (!rc || rc->GetRebar().aMain.empty()) return fail("no column reinforcement");
    const zem::lib::IAlignedShape* s = input.GetData<zem::def::CSectionShape>()->GetShape()->GetIShape();
    // every bar carries its own set's fy and Es; the section's are the first
    // set's (for bars that give none). A set of bars without its fy or Es (0,
    // not given) has no strength to read: no other set's stands in for it.
    for (const auto& set : rc->GetRebar().aMain) {
        if (!(set.Dia.GetArea() > 0.0) || set.GetNumBars() <= 0) continue;
        if (!(set.Dia.Matl.dFy > 0.0)) return fail("a bar without its yield strength (fy 0)");
        if (!(set.Dia.Matl.dEs > 0.0)) return fail("a bar without its modulus (Es 0)");
    }
    const auto& first = rc->GetRebar().aMain.front().Dia.Matl;
    out.dFy = first.dFy;
    out.dEs = first.dEs;
    out.aBar = PlaceColumnBars(input, round, s->GetWidth(), s->GetHeight());
    if (out.aBar.empty()) return fail("no column bars");
    return true;
}

bool BuildPMOutline(const zem::def::CZemInput& input, TPMSection& out, bool& round, std::string* why) {
    auto fail = [&](const char* w) {
        if (why) *why = w;
        return false;
    };
    const auto* shape = input.GetData<zem::def::CSectionShape>();
    if (!shape || !shape->GetShape() || !shape->GetShape()->GetIShape()) return fail("no section shape");
    const zem::lib::IAlignedShape* s = shape->GetShape()->GetIShape();
    const auto* conc = input.GetData<zem::def::CMaterialConcrete>();
    if (!conc || !(conc->Strength > 0.0)) return fail("no concrete strength");
    out = TPMSection();
    out.dFc = conc->Strength;
    round = false;
    if (const auto* pipe = dynamic_cast<const zem::lib::CAlignedShapePipe*>(s)) {
        const double r = 0.5 * pipe->GetDiameter();
        TPMRegion o;
        o.eKind = TPMRegion::CIRCLE;
        o.dR = r;
        out.aRegion.push_back(o);
        if (pipe->GetThickness() < r) {
            o.nSign = -1;
            o.dR = r - pipe->GetThickness();
            out.aRegion.push_back(o);
        }
        round = true;
    } else if (dynamic_cast<const zem::lib::CAlignedShapeCircle*>(s)) {
        TPMRegion o;
        o.eKind = TPMRegion::CIRCLE;
        o.dR = 0.5 * s->GetWidth();
        out.aRegion.push_back(o);
        round = true;
    } else {
        std::vector<zem::lib::DVector<double, 2>> pts;
        if (!s->Convert2Point(pts, zem::lib::IAlignedShape::POINT_OUTLINE) || pts.size() < 3)
            return fail("section outline without area");
        double y0 = pts[0][0], y1 = y0, z0 = pts[0][1], z1 = z0;
        for (const auto& p : pts) {
            y0 = std::min(y0, p[0]);
            y1 = std::max(y1, p[0]);
            z0 = std::min(z0, p[1]);
            z1 = std::max(z1, p[1]);
        }
        TPMRegion o;
        for (const auto& p : pts) o.aPt.emplace_back(p[0] - 0.5 * (y0 + y1), p[1] - 0.5 * (z0 + z1));
        out.aRegion.push_back(o);
    }
    return true;
}

} }  // namespace zem::calcbase
