#include "codes/eu/en1993_plates.h"

#include "codes/eu/en1993_member.h"
#include "lib/aligned_shapes.h"
#include "lib/frame/root_finder.h"
#include "lib/plated_shapes.h"
#include "lib/rolled_section.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zem_eu {

namespace {

constexpr double kTinyPlates = 1.0e-12;

struct Interval {
    double a, b;
};

bool Same(double u, double v, double scale) { return std::fabs(u - v) <= 1.0e-9 * std::max(1.0, scale); }

// Overlap length of [a0, a1] and [b0, b1].
double Overlap(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

// Contacts of plate `p` with the others along direction x (bAlongX) or y:
// strips of its long faces that another plate touches, and its two ends
// when another plate touches the end face.
void Contacts(const std::vector<zem::lib::TPlate>& aPlate, std::size_t i, bool bAlongX, double scale,
              std::vector<Interval>& aSide, bool& bEnd0, bool& bEnd1) {
    const zem::lib::TPlate& p = aPlate[i];
    aSide.clear();
    bEnd0 = bEnd1 = false;
    for (std::size_t j = 0; j < aPlate.size(); ++j) {
        if (j == i) continue;
        const zem::lib::TPlate& q = aPlate[j];
        // touching across a horizontal face (q above or below p)
        const bool bHoriz = (Same(q.y0, p.y1, scale) || Same(q.y1, p.y0, scale)) &&
                            Overlap(p.x0, p.x1, q.x0, q.x1) > 1.0e-9 * scale;
        // touching across a vertical face (q left or right of p)
        const bool bVert = (Same(q.x0, p.x1, scale) || Same(q.x1, p.x0, scale)) &&
                           Overlap(p.y0, p.y1, q.y0, q.y1) > 1.0e-9 * scale;
        // Two plates side by side along their length (the backs of two
        // angles' or channels' legs or webs in contact, no gap) stay what
        // they are: nothing in the input says they are joined along the
        // whole length, so neither supports the other, and each is a part
        // of its own thickness (the safer of that and one plate of their
        // joint thickness, Table 5.2 c/t being larger)
        const bool bQAlongX = q.Width() > q.Height();
        if (bAlongX ? (bHoriz && bQAlongX) : (bVert && !bQAlongX && q.Width() < q.Height())) continue;
        if (bAlongX) {
            if (bHoriz) aSide.push_back({std::max(p.x0, q.x0), std::min(p.x1, q.x1)});
            if (bVert) {
                if (Same(q.x1, p.x0, scale)) bEnd0 = true;
                if (Same(q.x0, p.x1, scale)) bEnd1 = true;
            }
        } else {
            if (bVert) aSide.push_back({std::max(p.y0, q.y0), std::min(p.y1, q.y1)});
            if (bHoriz) {
                if (Same(q.y1, p.y0, scale)) bEnd0 = true;
                if (Same(q.y0, p.y1, scale)) bEnd1 = true;
            }
        }
    }
}

CPlatePart MakePart(bool bAlongX, double sRoot, double sTip, double across, double t, bool bOutstand) {
    CPlatePart part;
    part.t = t;
    part.bOutstand = bOutstand;
    if (bAlongX) {
        part.x0 = sRoot, part.x1 = sTip, part.y0 = part.y1 = across;
    } else {
        part.y0 = sRoot, part.y1 = sTip, part.x0 = part.x1 = across;
    }
    return part;
}

// Cuts plate i into junctions and parts.
void CutPlate(const std::vector<zem::lib::TPlate>& aPlate, std::size_t i, double scale, CPlateModel& model) {
    const zem::lib::TPlate& p = aPlate[i];
    std::vector<Interval> side;
    bool bEnd0 = false, bEnd1 = false;
    bool bAlongX = p.Width() > p.Height();
    if (Same(p.Width(), p.Height(), scale)) {
        // a square plate runs towards the plates that touch its ends
        std::vector<Interval> sx;
        bool ex0, ex1, ey0, ey1;
        Contacts(aPlate, i, true, scale, sx, ex0, ex1);
        Contacts(aPlate, i, false, scale, side, ey0, ey1);
        bAlongX = (ex0 || ex1) || !(ey0 || ey1);
    }
    Contacts(aPlate, i, bAlongX, scale, side, bEnd0, bEnd1);
    const double s0 = bAlongX ? p.x0 : p.y0, s1 = bAlongX ? p.x1 : p.y1;
    const double across = bAlongX ? (p.y0 + p.y1) / 2.0 : (p.x0 + p.x1) / 2.0;
    const double t = bAlongX ? p.Height() : p.Width();
    std::vector<Interval> sup;
    for (const Interval& iv : side) sup.push_back({std::max(s0, iv.a), std::min(s1, iv.b)});
    if (bEnd0) sup.push_back({s0, s0});
    if (bEnd1) sup.push_back({s1, s1});
    if (sup.empty()) {  // a plate touching nothing: a bar, counted whole
        model.aFixed.push_back({p.x0, p.y0, p.x1, p.y1});
        return;
    }
    std::sort(sup.begin(), sup.end(), [](const Interval& u, const Interval& v) { return u.a < v.a; });
    std::vector<Interval> merged;
    for (const Interval& iv : sup) {
        if (!merged.empty() && iv.a <= merged.back().b) merged.back().b = std::max(merged.back().b, iv.b);
        else merged.push_back(iv);
    }
    auto rect = [&](double a, double b) {
        return bAlongX ? CPlateRect{a, p.y0, b, p.y1} : CPlateRect{p.x0, a, p.x1, b};
    };
    const double minLen = 1.0e-9 * scale;
    for (const Interval& iv : merged)
        if (iv.b - iv.a > minLen) model.aFixed.push_back(rect(iv.a, iv.b));
    if (merged.front().a - s0 > minLen) model.aPart.push_back(MakePart(bAlongX, merged.front().a, s0, across, t, true));
    for (std::size_t k = 1; k < merged.size(); ++k)
        if (merged[k].a - merged[k - 1].b > minLen)
            model.aPart.push_back(MakePart(bAlongX, merged[k - 1].b, merged[k].a, across, t, false));
    if (s1 - merged.back().b > minLen) model.aPart.push_back(MakePart(bAlongX, merged.back().b, s1, across, t, true));
}

double Det2(double a, double b, double c, double d) { return a * d - b * c; }

// psi = sigma2 / sigma1 of a part with stresses sr, st at its edges (the
// larger compressed); a part bent symmetrically about its middle (the web
// of a doubly symmetric I) takes -1 itself, not a rounding either side of
// it, where Tables 4.1 and 4.2 change formula (23.88, 23.9, 23.92 for an
// internal part at psi = -1).
double StressRatio(double sr, double st, double scale) {
    if (std::fabs(sr + st) <= 1.0e-9 * scale) return -1.0;
    return std::min(sr, st) / std::max(sr, st);
}

// The largest stress of `field` over the model's plates (at their corners).
double LargestStress(const CPlateModel& model, const CStressField& field) {
    double s = 0.0;
    const auto corners = [&](const CPlateRect& r) {
        for (double x : {r.x0, r.x1})
            for (double y : {r.y0, r.y1}) s = std::max(s, std::fabs(field.At(x, y)));
    };
    for (const CPlateRect& r : model.aFixed) corners(r);
    for (const CPlatePart& p : model.aPart) corners(p.Strip(0.0, 1.0));
    return s;
}

// Root fillets of a rolled I or channel (radius r): Table 5.2 measures the
// widths c of the web and of the flange outstands from the root radius, so
// each part gives up a strip of length r at every web-to-flange junction to
// the fully effective junction; the spandrel itself is added as a square of
// its area at its centroid (area and first moment exact, its own second
// moment of area nearly so, as in the property maker).
void AddRootFillets(CPlateModel& model, double r, double scale) {
    const double tol = 1.0e-9 * std::max(1.0, scale);
    const double af = zem::lib::FilletArea(r), e = zem::lib::FilletCentroidOffset(r), side = std::sqrt(af);
    std::vector<CPlateRect> add;
    std::vector<CPlatePart> parts = model.aPart;
    for (CPlatePart& w : parts) {
        if (w.bOutstand || w.AlongX()) continue;  // webs: vertical internal parts
        const double wy0 = std::min(w.y0, w.y1), wy1 = std::max(w.y0, w.y1);
        bool bAt0 = false, bAt1 = false;
        for (CPlatePart& f : parts) {
            if (!f.bOutstand || !f.AlongX()) continue;
            const double sx = f.x1 > f.x0 ? 1.0 : -1.0;
            if (std::fabs(std::fabs(f.x0 - w.x0) - w.t / 2.0) > tol || (f.x0 - w.x0) * sx < 0.0) continue;
            double yFace, sy;
            if (std::fabs(f.y0 + f.t / 2.0 - wy0) <= tol) yFace = wy0, sy = 1.0, bAt0 = true;       // flange below the web
            else if (std::fabs(f.y0 - f.t / 2.0 - wy1) <= tol) yFace = wy1, sy = -1.0, bAt1 = true;  // flange above
            else continue;
            if (!(f.Width() > r)) continue;
            add.push_back({std::min(f.x0, f.x0 + sx * r), f.y0 - f.t / 2.0, std::max(f.x0, f.x0 + sx * r), f.y0 + f.t / 2.0});
            f.x0 += sx * r;
            const double cx = f.x0 - sx * r + sx * e, cy = yFace + sy * e;
            add.push_back({cx - side / 2.0, cy - side / 2.0, cx + side / 2.0, cy + side / 2.0});
        }
        if (!(wy1 - wy0 > (bAt0 ? r : 0.0) + (bAt1 ? r : 0.0))) continue;
        const bool up = w.y1 > w.y0;
        if (bAt0) {
            add.push_back({w.x0 - w.t / 2.0, wy0, w.x0 + w.t / 2.0, wy0 + r});
            (up ? w.y0 : w.y1) = wy0 + r;
        }
        if (bAt1) {
            add.push_back({w.x0 - w.t / 2.0, wy1 - r, w.x0 + w.t / 2.0, wy1});
            (up ? w.y1 : w.y0) = wy1 - r;
        }
    }
    model.aPart = parts;
    model.aFixed.insert(model.aFixed.end(), add.begin(), add.end());
}

// EN 1993-1-5 4.4(2) gives the legs of an angle, equal or unequal, the
// notional width b-bar = h (for the definitions, EN 1993-1-1 Table 5.2 sheet
// 3: h the longer leg, its whole width from the heel). The clause's text was
// not found in a public source here: it is read as recalled, on its safe
// side, both legs by the longer leg's h, and the corner behind each leg's
// root is the leg's own (dHeel), so that a leg's effective width is taken
// from the heel as Table 4.2 takes it from the supported edge (b-bar = c - t
// past the corner credited the leg with more: L 207.54 x 7.729, f_y 460,
// A_eff f_y 688.19 kN where h gives 635.87 kN).
void MarkAngleLegs(CPlateModel& model, double scale) {
    const double h = std::max(model.dLegH, model.dLegB);
    for (CPlatePart& p : model.aPart) {
        if (!p.bOutstand) continue;
        p.dNotional = h;
        // the junction behind the root, along the leg
        const bool alongX = p.AlongX();
        const double root = alongX ? p.x0 : p.y0, across = alongX ? p.y0 : p.x0;
        const bool up = (alongX ? p.x1 : p.y1) > root;
        for (const CPlateRect& r : model.aFixed) {
            const double a0 = alongX ? r.x0 : r.y0, a1 = alongX ? r.x1 : r.y1;
            const double c0 = alongX ? r.y0 : r.x0, c1 = alongX ? r.y1 : r.x1;
            if (across < c0 || across > c1) continue;
            if (up ? Same(a1, root, scale) : Same(a0, root, scale)) p.dHeel = a1 - a0;
        }
    }
}

}  // namespace

double NotionalWidth(const CPlatePart& p) { return p.dNotional > 0.0 ? p.dNotional : p.Width(); }

double CPlatePart::Width() const { return AlongX() ? std::fabs(x1 - x0) : std::fabs(y1 - y0); }

CPlateRect CPlatePart::Strip(double f0, double f1) const {
    const double ax = x0 + f0 * (x1 - x0), bx = x0 + f1 * (x1 - x0);
    const double ay = y0 + f0 * (y1 - y0), by = y0 + f1 * (y1 - y0);
    if (AlongX()) return {std::min(ax, bx), y0 - t / 2.0, std::max(ax, bx), y0 + t / 2.0};
    return {x0 - t / 2.0, std::min(ay, by), x0 + t / 2.0, std::max(ay, by)};
}

bool MakePlateModel(const zem::lib::IAlignedShape& shape, CPlateModel& model) {
    model = CPlateModel();
    model.eFabrication = shape.GetFabrication();
    model.dWidth = shape.GetWidth();
    model.dHeight = shape.GetHeight();
    if (const auto* pipe = dynamic_cast<const zem::lib::CAlignedShapePipe*>(&shape)) {
        model.eKind = enPlateModelKind::Tube;
        model.dTubeD = pipe->GetDiameter();
        model.dTubeT = pipe->GetThickness();
        return true;
    }
    if (dynamic_cast<const zem::lib::CAlignedShapeCircle*>(&shape) ||
        dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(&shape)) {
        model.eKind = enPlateModelKind::Solid;
        return true;
    }
    std::vector<zem::lib::TPlate> aPlate;
    if (!zem::lib::GetShapePlates(shape, aPlate) || aPlate.empty()) return false;
    model.eKind = enPlateModelKind::Plated;
    if (const auto* l = dynamic_cast<const zem::lib::CAlignedShapeAngle*>(&shape)) {
        model.eKind = enPlateModelKind::Angle;
        model.dLegH = l->GetH(), model.dLegB = l->GetB(), model.dLegT = std::min(l->GetTw(), l->GetTf());
    } else if (const auto* l2 = dynamic_cast<const zem::lib::CAlignedShapeDoubleAngle*>(&shape)) {
        model.eKind = enPlateModelKind::Angle;
        model.dLegH = l2->GetH(), model.dLegB = l2->GetB(), model.dLegT = std::min(l2->GetTw(), l2->GetTf());
    }
    const double scale = std::max(model.dWidth, model.dHeight);
    for (std::size_t i = 0; i < aPlate.size(); ++i) CutPlate(aPlate, i, scale, model);
    if (model.eKind == enPlateModelKind::Angle) MarkAngleLegs(model, scale);
    double r = 0.0;
    if (const auto* s = dynamic_cast<const zem::lib::CAlignedShapeISymY*>(&shape)) r = s->GetRootRadius();
    else if (const auto* c = dynamic_cast<const zem::lib::CAlignedShapeChannel*>(&shape)) r = c->GetRootRadius();
    if (r > 0.0) AddRootFillets(model, r, scale);
    return true;
}

std::vector<CPlateRect> GrossRects(const CPlateModel& model) {
    std::vector<CPlateRect> r(model.aFixed);
    for (const CPlatePart& p : model.aPart) r.push_back(p.Strip(0.0, 1.0));
    return r;
}

CPlateGeom CalcPlateGeom(const std::vector<CPlateRect>& aRect) {
    CPlateGeom g;
    double sx = 0.0, sy = 0.0;
    bool bFirst = true;
    for (const CPlateRect& r : aRect) {
        const double a = r.Area();
        if (!(a > 0.0)) continue;
        g.A += a;
        sx += a * (r.x0 + r.x1) / 2.0;
        sy += a * (r.y0 + r.y1) / 2.0;
        if (bFirst) g.dXMin = r.x0, g.dXMax = r.x1, g.dYMin = r.y0, g.dYMax = r.y1, bFirst = false;
        g.dXMin = std::min(g.dXMin, r.x0), g.dXMax = std::max(g.dXMax, r.x1);
        g.dYMin = std::min(g.dYMin, r.y0), g.dYMax = std::max(g.dYMax, r.y1);
    }
    if (!(g.A > 0.0)) return g;
    g.xc = sx / g.A;
    g.yc = sy / g.A;
    for (const CPlateRect& r : aRect) {
        const double b = r.x1 - r.x0, h = r.y1 - r.y0, a = r.Area();
        if (!(a > 0.0)) continue;
        const double dx = (r.x0 + r.x1) / 2.0 - g.xc, dy = (r.y0 + r.y1) / 2.0 - g.yc;
        g.Ixx += b * h * h * h / 12.0 + a * dy * dy;
        g.Iyy += h * b * b * b / 12.0 + a * dx * dx;
        g.Ixy += a * dx * dy;
    }
    return g;
}

CStressField MakeStressField(const CPlateGeom& g, double dN, double dMx, double dMy) {
    CStressField f;
    f.xc = g.xc, f.yc = g.yc;
    if (!(g.A > 0.0)) return f;
    f.s0 = -dN / g.A;
    // Mx = a·Ixx + b·Ixy, My = a·Ixy + b·Iyy (moments of the compressive stresses)
    const double det = Det2(g.Ixx, g.Ixy, g.Ixy, g.Iyy);
    if (std::fabs(det) > 0.0) {
        f.a = Det2(dMx, g.Ixy, dMy, g.Iyy) / det;
        f.b = Det2(g.Ixx, dMx, g.Ixy, dMy) / det;
    }
    return f;
}

bool HasProductOfInertia(const CPlateGeom& g) {
    return std::fabs(g.Ixy) > 1.0e-9 * std::sqrt(std::fabs(g.Ixx * g.Iyy));
}

double ElasticModulusAlone(const std::vector<CPlateRect>& aRect, const CPlateGeom& g, bool bAboutX) {
    const double I = bAboutX ? g.Ixx : g.Iyy;
    if (!HasProductOfInertia(g)) {
        const double far = bAboutX ? std::max(g.dYMax - g.yc, g.yc - g.dYMin) : std::max(g.dXMax - g.xc, g.xc - g.dXMin);
        return far > 0.0 ? I / far : 0.0;
    }
    // unit stress per unit moment about the axis: (I_other u - Ixy w)/det,
    // u across the axis, w along it (a linear field: its largest value lies
    // at a corner)
    const double other = bAboutX ? g.Iyy : g.Ixx;
    double far = 0.0;
    for (const CPlateRect& r : aRect) {
        if (!(r.Area() > 0.0)) continue;
        for (double x : {r.x0, r.x1})
            for (double y : {r.y0, r.y1}) {
                const double u = bAboutX ? y - g.yc : x - g.xc, w = bAboutX ? x - g.xc : y - g.yc;
                far = std::max(far, std::fabs(other * u - g.Ixy * w));
            }
    }
    const double det = g.Ixx * g.Iyy - g.Ixy * g.Ixy;
    return far > 0.0 ? det / far : 0.0;
}

double PlasticMomentAlone(const std::vector<CStrengthRect>& aRect, double xc, double yc, double dNc, bool bAboutX,
                          bool bPositive) {
    // (w, u): w along the bending axis, u across it, the compressed side at +u
    const double su = bPositive ? 1.0 : -1.0;
    struct SRect { double w0, w1, u0, u1, k; };
    std::vector<SRect> rects;
    double total = 0.0;
    for (const CStrengthRect& s : aRect) {
        const CPlateRect& t = s.r;
        const double a = su * ((bAboutX ? t.y0 : t.x0) - (bAboutX ? yc : xc)),
                     b = su * ((bAboutX ? t.y1 : t.x1) - (bAboutX ? yc : xc));
        const double w0 = (bAboutX ? t.x0 : t.y0) - (bAboutX ? xc : yc), w1 = (bAboutX ? t.x1 : t.y1) - (bAboutX ? xc : yc);
        rects.push_back({w0, w1, std::min(a, b), std::max(a, b), s.k});
        total += s.k * t.Area();
    }
    if (!(std::fabs(dNc) < total)) return 0.0;
    // N, the moment about the other axis and about the bending axis (divided
    // by fy) with the side w cos t + u sin t > c compressed
    auto state = [&](double ct, double st, double c, double out[3]) {
        out[0] = out[1] = out[2] = 0.0;
        for (const SRect& r : rects) {
            // the rectangle clipped to the compressed side (Sutherland-Hodgman)
            const double in[4][2] = {{r.u0, r.w0}, {r.u1, r.w0}, {r.u1, r.w1}, {r.u0, r.w1}};
            double poly[8][2];
            int n = 0;
            for (int i = 0; i < 4; ++i) {
                const double* a = in[i];
                const double* b = in[(i + 1) % 4];
                const double fa = a[1] * ct + a[0] * st - c, fb = b[1] * ct + b[0] * st - c;
                if (fa > 0.0) poly[n][0] = a[0], poly[n][1] = a[1], ++n;
                if ((fa > 0.0) != (fb > 0.0)) {
                    const double v = fa / (fa - fb);
                    poly[n][0] = a[0] + v * (b[0] - a[0]), poly[n][1] = a[1] + v * (b[1] - a[1]), ++n;
                }
            }
            double ac = 0.0, suc = 0.0, swc = 0.0;  // the compressed part's area and first moments
            for (int i = 0; i < n; ++i) {
                const double* a = poly[i];
                const double* b = poly[(i + 1) % n];
                const double cr = a[0] * b[1] - b[0] * a[1];
                ac += cr / 2.0, suc += (a[0] + b[0]) * cr / 6.0, swc += (a[1] + b[1]) * cr / 6.0;
            }
            const double area = (r.u1 - r.u0) * (r.w1 - r.w0);
            const double suAll = area * (r.u0 + r.u1) / 2.0, swAll = area * (r.w0 + r.w1) / 2.0;
            out[0] += r.k * (2.0 * ac - area), out[1] += r.k * (2.0 * swc - swAll), out[2] += r.k * (2.0 * suc - suAll);
        }
    };
    // the state at t carrying dNc: c where N falls through dNc
    auto atN = [&](double t, double out[3]) {
        const double ct = std::cos(t), st = std::sin(t);
        double lo = -1.0, hi = 1.0;
        for (const SRect& r : rects)
            for (double u : {r.u0, r.u1})
                for (double w : {r.w0, r.w1}) lo = std::min(lo, w * ct + u * st), hi = std::max(hi, w * ct + u * st);
        // N(c) falls as c rises and is smooth between the plates' corners:
        // Brent's method finds c in a few steps
        double c = 0.5 * (lo + hi);
        zem::lib::FindRootBracketed(
            [&](double x) {
                state(ct, st, x, out);
                return out[0] - dNc;
            },
            lo, hi, 1.0e-13 * (std::fabs(hi) + std::fabs(lo)), c);
        state(ct, st, c, out);
    };
    const double pi = std::acos(-1.0);
    double f[3];
    atN(0.0, f);
    if (f[1] < 0.0) return 0.0;
    atN(pi, f);
    if (f[1] > 0.0) return 0.0;
    double t = 0.5 * pi;
    zem::lib::FindRootBracketed(
        [&](double x) {
            atN(x, f);
            return f[1];
        },
        0.0, pi, 1.0e-15, t);
    atN(t, f);
    return f[2];
}

double BucklingFactorOutstandEN1993_1_5(double dPsi, bool bTipMax) {
    if (bTipMax) {
        // EN 1993-1-5 Table 4.2, largest compression at the free edge, 1 >= psi >= -3
        const double psi = std::max(-3.0, std::min(1.0, dPsi));
        if (psi >= 1.0) return 0.43;
        return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    }
    // EN 1993-1-5 Table 4.2, largest compression at the supported edge; below
    // psi = -1 the table stops and its value there (23.8, a lower bound) is kept
    const double psi = std::max(-1.0, std::min(1.0, dPsi));
    if (psi >= 1.0) return 0.43;
    if (psi > 0.0) return 0.578 / (psi + 0.34);
    if (psi == 0.0) return 1.70;
    if (psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    return 23.8;
}

int ClassOfOutstandPart(double dCt, double dEps, double dAlpha, bool bTipCompressed, double dKsigma, bool bUniform) {
    // Table 5.2 sheet 2
    double lim1 = 9.0 * dEps, lim2 = 10.0 * dEps;
    if (dAlpha < 1.0) {
        const double a = std::max(dAlpha, kTinyPlates);
        const double div = bTipCompressed ? a : a * std::sqrt(a);
        lim1 /= div;
        lim2 /= div;
    }
    const double lim3 = bUniform ? 14.0 * dEps : 21.0 * dEps * std::sqrt(dKsigma);
    if (dCt <= lim1) return 1;
    if (dCt <= lim2) return 2;
    if (dCt <= lim3) return 3;
    return 4;
}

int ClassOfAngle(double dH, double dB, double dT, double dEps) {
    // Table 5.2 sheet 3, angles: h the longer leg (the sheet draws h as the
    // larger; an angle turned over is the same member), b the shorter
    const double h = std::max(dH, dB);
    return (h / dT <= 15.0 * dEps && (dB + dH) / (2.0 * dT) <= 11.5 * dEps) ? 3 : 4;
}

int ClassOfTube(double dD, double dT, double dEps) {
    // Table 5.2 sheet 3, tubular sections
    const double r = dD / dT, e2 = dEps * dEps;
    if (r <= 50.0 * e2) return 1;
    if (r <= 70.0 * e2) return 2;
    if (r <= 90.0 * e2) return 3;
    return 4;
}

namespace {

// The area and first moments about (xc, yc) of the part of rectangle r on
// the side nx (x - xc) + ny (y - yc) > c (Sutherland-Hodgman clipping).
void AddClipped(const CPlateRect& r, double xc, double yc, double nx, double ny, double c, double out[3]) {
    const double in[4][2] = {{r.x0 - xc, r.y0 - yc}, {r.x1 - xc, r.y0 - yc}, {r.x1 - xc, r.y1 - yc}, {r.x0 - xc, r.y1 - yc}};
    double poly[8][2];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const double* a = in[i];
        const double* b = in[(i + 1) % 4];
        const double fa = nx * a[0] + ny * a[1] - c, fb = nx * b[0] + ny * b[1] - c;
        if (fa > 0.0) poly[n][0] = a[0], poly[n][1] = a[1], ++n;
        if ((fa > 0.0) != (fb > 0.0)) {
            const double v = fa / (fa - fb);
            poly[n][0] = a[0] + v * (b[0] - a[0]), poly[n][1] = a[1] + v * (b[1] - a[1]), ++n;
        }
    }
    for (int i = 0; i < n; ++i) {
        const double* a = poly[i];
        const double* b = poly[(i + 1) % n];
        const double cr = a[0] * b[1] - b[0] * a[1];
        out[0] += cr / 2.0, out[1] += (a[0] + b[0]) * cr / 6.0, out[2] += (a[1] + b[1]) * cr / 6.0;
    }
}

}  // namespace

namespace {

// The fully plastic state whose compressed side is n.(p - g) > c, n =
// (cos t, sin t): out[0] the compressed area, out[1], out[2] its first
// moments about the centroid along x and y (N/fy = 2 A_c - A, (M_y,
// M_x)/fy = 2 (S_x, S_y)); the c that carries dNc returned.
double PlasticStateAt(const std::vector<CPlateRect>& aRect, const CPlateGeom& g, double dNc, double nx, double ny,
                      double out[3]) {
    auto state = [&](double c) {
        out[0] = out[1] = out[2] = 0.0;
        for (const CPlateRect& r : aRect)
            if (r.Area() > 0.0) AddClipped(r, g.xc, g.yc, nx, ny, c, out);
    };
    double lo = 0.0, hi = 0.0;
    for (const CPlateRect& r : aRect)
        for (double x : {r.x0, r.x1})
            for (double y : {r.y0, r.y1}) {
                const double v = nx * (x - g.xc) + ny * (y - g.yc);
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
    // N falls as c rises, smoothly between the plates' corners
    double c = 0.5 * (lo + hi);
    zem::lib::FindRootBracketed(
        [&](double x) {
            state(x);
            return 2.0 * out[0] - g.A - dNc;
        },
        lo, hi, 1.0e-13 * (hi - lo), c);
    state(c);
    return c;
}

SPlasticLine LineAtSquash(const CPlateGeom& g, double dNc) {
    SPlasticLine line;
    line.xc = g.xc, line.yc = g.yc;
    if (dNc >= g.A) line.nSide = 1;
    else if (dNc <= -g.A) line.nSide = -1;
    return line;
}

}  // namespace

SPlasticLine PlasticNeutralLine(const std::vector<CPlateRect>& aRect, const CPlateGeom& g, double dNc, double dMx,
                                double dMy) {
    SPlasticLine line = LineAtSquash(g, dNc);
    if (!(g.A > 0.0) || line.nSide != 0) return line;
    // The state at normal n is the support point in direction n of the
    // convex set of fully plastic (M_y, M_x) at this N; as n turns, its
    // moment turns the same way, and within a quarter turn either side of
    // the sense of the design moment it passes through that sense once.
    const double t0 = std::atan2(dMx, dMy), q = 0.5 * std::acos(-1.0);
    const double dx = dMy / std::hypot(dMx, dMy), dy = dMx / std::hypot(dMx, dMy);
    double f[3];
    auto side = [&](double t) {
        PlasticStateAt(aRect, g, dNc, std::cos(t), std::sin(t), f);
        return dx * f[2] - dy * f[1];  // the plastic moment's turn past the design moment's sense
    };
    double t = t0;
    zem::lib::FindRootBracketed(side, t0 - q, t0 + q, 1.0e-15, t);
    line.nx = std::cos(t), line.ny = std::sin(t);
    line.c = PlasticStateAt(aRect, g, dNc, line.nx, line.ny, f);
    return line;
}

SPlasticLine PlasticNeutralLineAcross(const std::vector<CPlateRect>& aRect, const CPlateGeom& g, double dNc,
                                      double dNx, double dNy) {
    SPlasticLine line = LineAtSquash(g, dNc);
    const double n = std::hypot(dNx, dNy);
    if (!(g.A > 0.0) || line.nSide != 0 || !(n > 0.0)) return line;
    double f[3];
    line.nx = dNx / n, line.ny = dNy / n;
    line.c = PlasticStateAt(aRect, g, dNc, line.nx, line.ny, f);
    return line;
}

CSectionClass ClassifyPlateModel(const CPlateModel& model, double dFy, double dN, double dMx, double dMy) {
    CSectionClass sc;
    const double eps = Epsilon(dFy);
    if (model.eKind == enPlateModelKind::Tube) {
        sc.nClass = ClassOfTube(model.dTubeD, model.dTubeT, eps);
        return sc;
    }
    if (model.eKind == enPlateModelKind::Solid) return sc;

    const std::vector<CPlateRect> gross = GrossRects(model);
    const CPlateGeom g = CalcPlateGeom(gross);
    const bool bPureAxial = !(dMx != 0.0 || dMy != 0.0);
    const double lineTol = 1.0e-9 * std::max(model.dWidth, model.dHeight);

    // Each part by its own stress distributions: alpha from the plastic one
    // (the compressed side of `line`), psi from the elastic one (`field`)
    const auto classify = [&](const SPlasticLine& line, const CStressField& field) {
        const double fieldScale = LargestStress(model, field);
        std::vector<CPartClass> parts;
        for (const CPlatePart& p : model.aPart) {
            CPartClass pc;
            const double c = p.Width();
            pc.dCt = c / p.t;
            const double sr = field.At(p.x0, p.y0), st = field.At(p.x1, p.y1);
            // plastic compressed fraction of c
            double alpha;
            bool bTipComp;
            if (bPureAxial || line.nSide != 0) {
                // uniform: all compressed (N beyond the squash load too) or none
                alpha = (bPureAxial ? dN < 0.0 : line.nSide > 0) ? 1.0 : 0.0;
                bTipComp = alpha > 0.0;
            } else {
                const double fr = line.Beyond(p.x0, p.y0), ft = line.Beyond(p.x1, p.y1);
                if (std::fabs(fr) <= lineTol && std::fabs(ft) <= lineTol) {
                    // a part along the plastic neutral line (within a
                    // rounding of it) is compressed on neither face's side
                    alpha = 0.0;
                } else if ((fr > 0.0) == (ft > 0.0)) {
                    alpha = fr > 0.0 ? 1.0 : 0.0;
                } else {
                    const double f = fr / (fr - ft);  // where the line crosses the part, from its root
                    alpha = fr > 0.0 ? f : 1.0 - f;
                }
                bTipComp = ft > 0.0;
            }
            pc.dAlpha = alpha;
            const double s1 = std::max(sr, st);
            pc.bCompressed = alpha > 0.0 || s1 > 1.0e-9 * fieldScale;
            if (!pc.bCompressed || !(alpha > 0.0)) {
                // no plastic compression: the limits of classes 1 and 2 hold
                pc.nClass = 1;
                parts.push_back(pc);
                continue;
            }
            const double scale = std::max(std::fabs(sr), std::fabs(st));
            const bool bUniform = std::fabs(sr - st) <= 1.0e-9 * scale;
            pc.dPsi = (s1 > 0.0) ? (bUniform ? 1.0 : StressRatio(sr, st, scale)) : 1.0;
            if (p.bOutstand) {
                const bool bTipMax = st > sr;
                pc.dKsigma = BucklingFactorOutstandEN1993_1_5(pc.dPsi, bTipMax);
                pc.nClass = ClassOfOutstandPart(pc.dCt, eps, alpha, bTipComp, pc.dKsigma, bUniform || s1 <= 0.0);
            } else {
                pc.dKsigma = BucklingFactorInternal(pc.dPsi);
                pc.nClass = ClassOfInternalPart(pc.dCt, eps, alpha, pc.dPsi);
            }
            parts.push_back(pc);
        }
        return parts;
    };
    // The section bends freely: the elastic stresses of unsymmetric bending
    // and the fully plastic state whose moment has the sense of (M_x, M_y),
    // its neutral line inclined where both act or where the axes are not
    // principal
    sc.aPart = classify(PlasticNeutralLine(gross, g, -dN / dFy, dMx, dMy), MakeStressField(g, dN, dMx, dMy));
    if (!bPureAxial && HasProductOfInertia(g)) {
        // Axes that are not principal (an angle's legs): nothing in the input
        // says whether the member bends freely or is held to bend about the
        // axes of the moments (a leg fixed to a plate), as though they were
        // principal, its neutral axis across the curvature M_x/I_x, M_y/I_y.
        // Each part takes the higher class of the two
        CPlateGeom held = g;
        held.Ixy = 0.0;
        const CStressField f = MakeStressField(held, dN, dMx, dMy);
        const std::vector<CPartClass> parts =
            classify(PlasticNeutralLineAcross(gross, g, -dN / dFy, f.b, f.a), f);
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].nClass > sc.aPart[i].nClass) sc.aPart[i] = parts[i];
    }
    for (const CPartClass& pc : sc.aPart) sc.nClass = std::max(sc.nClass, pc.nClass);
    // Table 5.2 sheet 3: angles, the class 3 limits of a section in
    // compression (classes 1 and 2 by the legs' own, sheet 2). Under a
    // compression with moments the sheet does not say whether they hold:
    // on the safe side they do, so an angle that fails them under
    // compression is class 4 whatever class its legs take under the
    // moments (L 49 x 4.43 S275, N -30.7 kN, M_y -0.55, M_z 0.33 kN m:
    // the legs class 1 by sheet 2, (b + h)/2t 11.07 > 11.5 eps = 10.63)
    if (model.eKind == enPlateModelKind::Angle && dN < 0.0 &&
        ClassOfAngle(model.dLegH, model.dLegB, model.dLegT, eps) == 4)
        sc.nClass = 4;
    return sc;
}

namespace {

// A web of EN 1993-1-5 4.4(3) under bending about x (bAboutX) or y: an
// internal part across the neutral axis; outstands and the parts along it
// are flanges.
bool IsWebUnderBending(const CPlatePart& p, bool bAboutX) { return !p.bOutstand && p.AlongX() != bAboutX; }

// The effective section with each part's psi from the field `pick` gives
// it; a part with no field (null) stays whole.
template <class Pick>
CEffectivePlates EffectivePlatesBy(const CPlateModel& model, double dEps, Pick pick) {
    CEffectivePlates e;
    e.aRect = model.aFixed;
    for (const CPlatePart& p : model.aPart) {
        const CStressField* pField = pick(p);
        if (!pField) {
            e.aRect.push_back(p.Strip(0.0, 1.0));
            continue;
        }
        const CStressField& field = *pField;
        const double c = p.Width();
        // an angle's leg from its heel, dHeel behind the root (the corner)
        const double back = p.bOutstand && c > 0.0 ? p.dHeel : 0.0;
        const double sr = back > 0.0 ? field.At(p.x0 - back * (p.x1 - p.x0) / c, p.y0 - back * (p.y1 - p.y0) / c)
                                     : field.At(p.x0, p.y0),
                     st = field.At(p.x1, p.y1);
        const double s1 = std::max(sr, st);
        // A part whose centre line lies on the neutral axis (the web of a T
        // or an I under bending about its axis of symmetry) carries no
        // in-plane compression: its stress there is a rounding of zero, and
        // it stays whole (EN 1993-1-5 4.4(1) reduces compression parts only).
        if (!(s1 > 1.0e-9 * LargestStress(model, field)) || !(c > 0.0)) {
            e.aRect.push_back(p.Strip(0.0, 1.0));
            continue;
        }
        const double scale = std::max(std::fabs(sr), std::fabs(st));
        const double psi = std::fabs(sr - st) <= 1.0e-9 * scale ? 1.0 : StressRatio(sr, st, scale);
        if (!p.bOutstand) {
            // EN 1993-1-5 Table 4.1; f measured from the more compressed support
            const double ks = BucklingFactorInternal(psi);
            const double rho = ReductionInternal(PlateSlenderness(c, p.t, dEps, ks), psi);
            e.dRhoMin = std::min(e.dRhoMin, rho);
            if (rho >= 1.0) {
                e.aRect.push_back(p.Strip(0.0, 1.0));
                continue;
            }
            double f1, f2;  // kept: [0, f1] and [f2, 1] from the sigma1 end
            if (psi >= 0.0) {
                const double beff = rho * c;
                const double be1 = psi >= 1.0 ? 0.5 * beff : 2.0 * beff / (5.0 - psi);
                f1 = be1 / c;
                f2 = 1.0 - (beff - be1) / c;
            } else {
                const double bc = c / (1.0 - psi), beff = rho * bc;
                f1 = 0.4 * beff / c;
                f2 = (bc - 0.6 * beff) / c;
            }
            const bool bRootMax = sr >= st;
            auto strip = [&](double a, double b) { return bRootMax ? p.Strip(a, b) : p.Strip(1.0 - b, 1.0 - a); };
            e.aRect.push_back(strip(0.0, f1));
            e.aRect.push_back(strip(f2, 1.0));
        } else {
            // EN 1993-1-5 Table 4.2 over the plate from its supported edge
            // (an angle's heel, `back` behind the root), the slenderness of
            // its notional width; the widths measured from that edge, and
            // kept past the root (the corner is a junction, whole)
            const bool bTipMax = st > sr;
            const double ks = BucklingFactorOutstandEN1993_1_5(psi, bTipMax);
            const double rho = ReductionOutstand(PlateSlenderness(NotionalWidth(p), p.t, dEps, ks));
            e.dRhoMin = std::min(e.dRhoMin, rho);
            if (rho >= 1.0) {
                e.aRect.push_back(p.Strip(0.0, 1.0));
                continue;
            }
            const double w = back + c;
            auto keep = [&](double s0, double s1) {  // [s0, s1] from the supported edge
                const double f0 = std::max(0.0, (s0 - back) / c), f1 = std::min(1.0, (s1 - back) / c);
                if (f1 > f0) e.aRect.push_back(p.Strip(f0, f1));
            };
            if (psi >= 0.0) {
                keep(0.0, rho * w);
            } else if (!bTipMax) {
                const double bc = w / (1.0 - psi);
                keep(0.0, rho * bc);
                keep(bc, w);
            } else {
                const double bc = w / (1.0 - psi), bt = w - bc;
                keep(0.0, bt + rho * bc);
            }
        }
    }
    e.aRect.erase(std::remove_if(e.aRect.begin(), e.aRect.end(), [](const CPlateRect& r) { return !(r.Area() > 0.0); }),
                  e.aRect.end());
    return e;
}

}  // namespace

CEffectivePlates EffectivePlates(const CPlateModel& model, double dEps, const CStressField& field) {
    return EffectivePlatesBy(model, dEps, [&](const CPlatePart&) { return &field; });
}

namespace {

// The effective section under bending alone about x (bAboutX) or y.
CPlateGeom EffectiveUnderBending(const CPlateModel& model, double eps, const CPlateGeom& gross, bool bAboutX,
                                 double dSign, bool bIterate, std::vector<CPlateRect>* pRects = nullptr) {
    const double m = dSign < 0.0 ? -1.0 : 1.0;
    auto fieldOf = [&](const CPlateGeom& g) {
        return bAboutX ? MakeStressField(g, 0.0, m, 0.0) : MakeStressField(g, 0.0, 0.0, m);
    };
    // EN 1993-1-5 4.4(3): the flanges' psi from the gross section; the webs'
    // psi from the stresses on the effective compression flange with the
    // gross web
    const CStressField fGross = fieldOf(gross);
    const CStressField fWeb = fieldOf(CalcPlateGeom(
        EffectivePlatesBy(model, eps, [&](const CPlatePart& p) {
            return IsWebUnderBending(p, bAboutX) ? nullptr : &fGross;
        }).aRect));
    std::vector<CPlateRect> rects = EffectivePlatesBy(model, eps, [&](const CPlatePart& p) {
                                        return IsWebUnderBending(p, bAboutX) ? &fWeb : &fGross;
                                    }).aRect;
    CPlateGeom ge = CalcPlateGeom(rects);
    // iterated: the stress ratio of every part taken again from the
    // effective section until the widths settle
    CPlateGeom ref = ge;
    for (int it = 0; bIterate && it < 50; ++it) {
        rects = EffectivePlates(model, eps, fieldOf(ref)).aRect;
        ge = CalcPlateGeom(rects);
        if (std::fabs(ge.A - ref.A) <= 1.0e-12 * gross.A && std::fabs(ge.yc - ref.yc) <= 1.0e-12 * gross.dYMax &&
            std::fabs(ge.xc - ref.xc) <= 1.0e-12 * gross.dXMax)
            break;
        ref = ge;
    }
    if (pRects) *pRects = rects;
    return ge;
}

}  // namespace

CEffectiveSectParams CalcEffectiveSectParams(const CPlateModel& model, double dFy, double dSignMx, double dSignMy,
                                             bool bIterate) {
    CEffectiveSectParams r;
    const double eps = Epsilon(dFy);
    const CPlateGeom gross = CalcPlateGeom(GrossRects(model));
    CStressField uniform;
    uniform.s0 = 1.0;
    const CPlateGeom gc = CalcPlateGeom(EffectivePlates(model, eps, uniform).aRect);
    r.dAeff = gc.A;
    r.deNx = gc.xc - gross.xc;
    r.deNy = gc.yc - gross.yc;
    // where the gross section's axes are not principal (an angle), W_eff by
    // unsymmetric bending of the effective section, the moment about the
    // other axis zero
    const bool skew = HasProductOfInertia(gross);
    std::vector<CPlateRect> rx, ry;
    const CPlateGeom gx = EffectiveUnderBending(model, eps, gross, true, dSignMx, bIterate, &rx);
    r.dIeffx = gx.Ixx;
    r.dWeffx = skew ? ElasticModulusAlone(rx, gx, true) : gx.Ixx / std::max(gx.dYMax - gx.yc, gx.yc - gx.dYMin);
    const CPlateGeom gy = EffectiveUnderBending(model, eps, gross, false, dSignMy, bIterate, &ry);
    r.dIeffy = gy.Iyy;
    r.dWeffy = skew ? ElasticModulusAlone(ry, gy, false) : gy.Iyy / std::max(gy.dXMax - gy.xc, gy.xc - gy.dXMin);
    return r;
}

}  // namespace zem_eu
