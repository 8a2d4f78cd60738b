#include "codes/eu/en1993_section_resistance.h"

#include "codes/eu/en1993_member_check.h"
#include "codes/eu/part_section_property_stl_en1993.h"
#include "lib/aligned_shapes.h"
#include "lib/plated_shapes.h"
#include "lib/rolled_section.h"

#include <algorithm>
#include <cmath>

namespace zem_eu {

namespace {

constexpr double kPiSection = 3.14159265358979323846;
using zem::lib::FAB_NOT_GIVEN;
using zem::lib::FAB_ROLLED;
using zem::lib::FAB_WELDED;

}  // namespace

// member has one reading of its box (shear area, buckling curve, torsion).
zem::lib::enFabrication FabricationOf(const zem::lib::IAlignedShape& s) {
    if (const auto* box = dynamic_cast<const zem::lib::CAlignedShapeBox*>(&s))
        if (!zem::lib::HasRHSShape(*box)) return FAB_WELDED;
    return s.GetFabrication();
}

enStlFamily FamilyOf(const zem::lib::IAlignedShape& s) {
    using namespace zem::lib;
    if (dynamic_cast<const CAlignedShapeISymY*>(&s)) return enStlFamily::I;
    if (dynamic_cast<const CAlignedShapeChannel*>(&s)) return enStlFamily::Channel;
    if (dynamic_cast<const CAlignedShapeT*>(&s)) return enStlFamily::T;
    if (dynamic_cast<const CAlignedShapeAngle*>(&s)) return enStlFamily::Angle;
    if (dynamic_cast<const CAlignedShapeDoubleAngle*>(&s)) return enStlFamily::DoubleAngle;
    if (dynamic_cast<const CAlignedShapeDoubleChannel*>(&s)) return enStlFamily::DoubleChannel;
    if (dynamic_cast<const CAlignedShapeBox*>(&s)) return enStlFamily::Box;
    if (dynamic_cast<const CAlignedShapePipe*>(&s)) return enStlFamily::Tube;
    if (dynamic_cast<const CAlignedShapeCircle*>(&s)) return enStlFamily::SolidCircle;
    return enStlFamily::Other;
}

bool IsDoublySymmetric(const zem::lib::IAlignedShape& s) {
    if (dynamic_cast<const zem::lib::CAlignedShapePipe*>(&s) || dynamic_cast<const zem::lib::CAlignedShapeCircle*>(&s))
        return true;
    std::vector<zem::lib::TPlate> plates;
    if (!zem::lib::GetShapePlates(s, plates)) return false;
    return zem::lib::IsPlatesSymmetric(plates, true) && zem::lib::IsPlatesSymmetric(plates, false);
}

SDims DimsOf(const zem::lib::IAlignedShape& s) {
    using namespace zem::lib;
    SDims d;
    d.h = s.GetHeight(), d.b = s.GetWidth();
    if (const auto* p = dynamic_cast<const CAlignedShapeISymY*>(&s))
        d.tf = std::max(p->GetTft(), p->GetTfb()), d.tw = p->GetTw(), d.hw = p->GetH() - p->GetTft() - p->GetTfb(),
        d.r = p->GetRootRadius();
    else if (const auto* p = dynamic_cast<const CAlignedShapeChannel*>(&s))
        d.tf = std::max(p->GetTft(), p->GetTfb()), d.tw = p->GetTw(), d.hw = p->GetH() - p->GetTft() - p->GetTfb(),
        d.r = p->GetRootRadius();
    else if (const auto* p = dynamic_cast<const CAlignedShapeDoubleChannel*>(&s))
        d.tf = std::max(p->GetTft(), p->GetTfb()), d.tw = p->GetTw(), d.hw = p->GetH() - p->GetTft() - p->GetTfb(),
        d.nWeb = 2;
    else if (const auto* p = dynamic_cast<const CAlignedShapeT*>(&s))
        d.tf = p->GetFlangeThk(), d.tw = p->GetWebThk(), d.hw = p->GetTotalHeight() - p->GetFlangeThk();
    else if (const auto* p = dynamic_cast<const CAlignedShapeAngle*>(&s))
        d.tf = p->GetTf(), d.tw = p->GetTw(), d.hw = p->GetH() - p->GetTf();
    else if (const auto* p = dynamic_cast<const CAlignedShapeDoubleAngle*>(&s))
        d.tf = p->GetTf(), d.tw = p->GetTw(), d.hw = p->GetH() - p->GetTf(), d.nWeb = 2;
    else if (const auto* p = dynamic_cast<const CAlignedShapeBox*>(&s))
        d.tf = std::max(p->GetTft(), p->GetTfb()), d.tw = p->GetTw(), d.hw = p->GetH() - p->GetTft() - p->GetTfb(),
        d.nWeb = 2;
    else if (const auto* p = dynamic_cast<const CAlignedShapePipe*>(&s))
        d.tf = d.tw = p->GetThickness();
    return d;
}

namespace {

// 6.2.6(3): shear area, load along the vertical axis (parallel to the web,
// bAlongWeb) or the horizontal one.
double ShearArea(enStlFamily f, zem::lib::enFabrication fab, const SDims& d, double A, double eta, bool bAlongWeb) {
    // making not given: the smaller of the rolled and the welded area
    if (fab == FAB_NOT_GIVEN)
        return std::min(ShearArea(f, FAB_ROLLED, d, A, eta, bAlongWeb), ShearArea(f, FAB_WELDED, d, A, eta, bAlongWeb));
    const bool rolled = fab == FAB_ROLLED;
    const double webs = d.nWeb * d.hw * d.tw;
    switch (f) {
    case enStlFamily::Tube: return 2.0 * A / kPiSection;        // (g)
    case enStlFamily::SolidCircle: return A;             // (h)
    case enStlFamily::Box:
        if (rolled) return bAlongWeb ? A * d.h / (d.b + d.h) : A * d.b / (d.b + d.h);  // (f)
        return bAlongWeb ? eta * webs : A - webs;        // (d), (e)
    case enStlFamily::I:
        if (!bAlongWeb) return A - webs;                 // (e)
        if (rolled) return std::max(A - 2.0 * d.b * d.tf + (d.tw + 2.0 * d.r) * d.tf, eta * webs);  // (a)
        return eta * webs;                               // (d)
    case enStlFamily::Channel:
    case enStlFamily::DoubleChannel:
        if (!bAlongWeb) return A - webs;                 // (e)
        // (b) rolled channel A - 2 b tf + (tw + r) tf; a welded channel is not
        // named in (d): η is kept at 1.0, its conservative value (EN 1993-1-5
        // 5.1(2) NOTE 2)
        if (rolled) return A - d.nWeb * (2.0 * d.b / d.nWeb * d.tf - (d.tw + d.r) * d.tf);
        return webs;
    case enStlFamily::T:
        if (!bAlongWeb) return A - webs;                 // (e): the flange, b·tf
        // (c) as EN 1993-1-1/AC:2009 words it: rolled T A - b tf + (tw + 2 r)
        // tf/2, welded T tw (h - tf/2). A T shape carries no root radius
        // (r = 0): the fillets' strip r tf is left out, which only lowers Av
        if (rolled) return A - d.b * d.tf + (d.tw + 2.0 * d.r) * d.tf / 2.0;
        return d.tw * (d.h - d.tf / 2.0);
    case enStlFamily::Angle:
    case enStlFamily::DoubleAngle:
        // the leg parallel to the load (as (e) for the legs across it)
        return bAlongWeb ? webs : A - webs;
    default: return 0.0;
    }
}

}  // namespace

double ShearAreaEN1993(const zem::lib::IAlignedShape& shape, double dA, double dEta, bool bAlongWeb) {
    if (dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(&shape)) return dA;  // (h) plates and solid bars
    return ShearArea(FamilyOf(shape), FabricationOf(shape), DimsOf(shape), dA, dEta, bAlongWeb);
}

double ShearBucklingFactorEN1993_1_5(double dLambdaW, double dEta) {
    // EN 1993-1-5 Table 5.1, non-rigid end post
    if (dLambdaW < 0.83 / dEta) return dEta;
    return 0.83 / dLambdaW;
}

bool EffectiveSectionEN1993(int nClass, const CPlateModel& model) {
    return nClass == 4 && model.eKind != enPlateModelKind::Tube && model.eKind != enPlateModelKind::Solid;
}

double WeffOfSide(const double aWeff[2], double dM, double dDeltaM) {
    const auto side = [](double m) { return m > 0.0 ? 1 : m < 0.0 ? -1 : 0; };
    const int a = side(dM), b = side(dDeltaM);
    const int s = a == 0 ? b : (b == 0 || b == a) ? a : 0;
    return s > 0 ? aWeff[0] : s < 0 ? aWeff[1] : std::min(aWeff[0], aWeff[1]);
}

void SectionPropertiesEN1993(const zem::lib::IAlignedShape& shape, const CPlateModel& model,
                             const zem::def::CSectionProperty& prop, CStlMemberCheckEN1993& r) {
    const double fy = r.dFy;
    // 5.5 Table 5.2: classification of the plates (widths c from the root
    // radius) under the design forces
    const CSectionClass sc = ClassifyPlateModel(model, fy, r.dNEd, r.dMyEd, r.dMzEd);
    r.nClass = sc.nClass;
    for (std::size_t i = 0; i < model.aPart.size() && i < sc.aPart.size(); ++i) {
        const CPlatePart& part = model.aPart[i];
        const CPartClass& pc = sc.aPart[i];
        if (part.bOutstand) {
            if (pc.dCt >= r.dFlangeCt) r.dFlangeCt = pc.dCt, r.dCf = part.Width();
            r.nFlangeClass = std::max(r.nFlangeClass, pc.nClass);
            r.bFlangeCompressed = r.bFlangeCompressed || pc.bCompressed;
            // EN 1993-1-5 (4.3): rho of the outstand under uniform compression
            // (4.4(2): of its notional width, h for an angle's leg)
            r.dRhoFlange = std::min(r.dRhoFlange, ReductionOutstand(PlateSlenderness(NotionalWidth(part), part.t, r.dEps,
                                                                                     BucklingFactorOutstand(1.0))));
        } else {
            if (pc.dCt >= r.dWebCt) r.dWebCt = pc.dCt, r.dCw = part.Width(), r.dWebAlpha = pc.dAlpha, r.dWebPsi = pc.dPsi;
            r.nWebClass = std::max(r.nWebClass, pc.nClass);
            r.bWebCompressed = r.bWebCompressed || pc.bCompressed;
            r.dRhoWeb = std::min(r.dRhoWeb, ReductionInternal(PlateSlenderness(part.Width(), part.t, r.dEps,
                                                                              BucklingFactorInternal(1.0)), 1.0));
        }
    }
    const bool plastic = r.nClass <= 2;
    const bool class4 = EffectiveSectionEN1993(r.nClass, model);

    // gross properties; EN 1993-1-5 4.3 effective section of class 4
    r.dA = prop.Area;
    r.dIy = prop.Ix, r.dIz = prop.Iy, r.dIt = prop.J, r.dIw = prop.Cw;
    r.dWely = prop.Sx, r.dWelz = prop.Sy, r.dWply = prop.Zx, r.dWplz = prop.Zy;
    // Making not given: a box of hollow-section shape may be a rolled
    // section with rounded corners (lib/rolled_section.h) where the property
    // given may hold its plates' square ones; each property takes the
    // smaller of the two readings.
    if (r.fab == FAB_NOT_GIVEN && r.family == enStlFamily::Box) {
        const auto* box = dynamic_cast<const zem::lib::CAlignedShapeBox*>(&shape);
        zem::lib::CRolledRHSProperties rhs;
        if (box && zem::lib::HasRHSShape(*box) &&
            zem::lib::RolledRHSProperties(box->GetBt(), box->GetH(), box->GetTw(), rhs)) {
            r.dA = std::min(r.dA, rhs.A);
            r.dIy = std::min(r.dIy, rhs.Ix), r.dIz = std::min(r.dIz, rhs.Iy);
            r.dWely = std::min(r.dWely, rhs.Ix / (0.5 * box->GetH()));
            r.dWelz = std::min(r.dWelz, rhs.Iy / (0.5 * box->GetBt()));
            r.dWply = std::min(r.dWply, rhs.Zx), r.dWplz = std::min(r.dWplz, rhs.Zy);
        }
    }
    // An angle's leg axes carry a product of inertia: they are not
    // principal, so a moment about one of them alone stresses the section
    // by unsymmetric bending and yields it about an inclined neutral axis
    // (the moment about the other axis zero, as each of M_c,y,Rd and
    // M_c,z,Rd is taken alone). W_el: the section's own times the plates'
    // ratio of their modulus by unsymmetric bending (ElasticModulusAlone) to
    // I over the farthest fibre, never above the section's own; W_pl: the
    // plates' own plastic moment with no moment about the other axis
    // (PlasticMomentAlone), never above the section's own (a root fillet
    // left out only lowers it).
    const bool plated = model.eKind != enPlateModelKind::Tube && model.eKind != enPlateModelKind::Solid;
    const std::vector<CPlateRect> gross = plated ? GrossRects(model) : std::vector<CPlateRect>();
    const CPlateGeom g = CalcPlateGeom(gross);
    const double welPy = g.Ixx > 0.0 ? g.Ixx / std::max(g.dYMax - g.yc, g.yc - g.dYMin) : 0.0;
    const double welPz = g.Iyy > 0.0 ? g.Iyy / std::max(g.dXMax - g.xc, g.xc - g.dXMin) : 0.0;
    double kElY = 1.0, kElZ = 1.0;  // W_el by unsymmetric bending over I / farthest fibre
    if (plated && HasProductOfInertia(g)) {
        if (welPy > 0.0) kElY = std::min(1.0, ElasticModulusAlone(gross, g, true) / welPy);
        if (welPz > 0.0) kElZ = std::min(1.0, ElasticModulusAlone(gross, g, false) / welPz);
        r.dWely *= kElY, r.dWelz *= kElZ;
        std::vector<CStrengthRect> whole;
        for (const CPlateRect& rect : gross) {
            CStrengthRect sr;
            sr.r = rect;
            whole.push_back(sr);
        }
        r.dWply = std::min(r.dWply, PlasticMomentAlone(whole, g.xc, g.yc, 0.0, true, true));
        r.dWplz = std::min(r.dWplz, PlasticMomentAlone(whole, g.xc, g.yc, 0.0, false, true));
    }
    // The plates are flat with square corners; the section's own A and
    // W_el may be smaller (the rounded corners of a rolled hollow section).
    // That material sits at the supported edges, in the fully effective
    // zones of EN 1993-1-5 4.4 (Table 4.1), so the effective section lacks
    // it as the gross one does: the deficit comes off A_eff whole, and off
    // W_eff as the gross W_el loses it (the corners' lever arm about the
    // effective centroid over its larger extreme-fibre distance removes less
    // than that, so this errs on the safe side). Where the section holds
    // more than its plates (root fillets of a rolled I), the plates' values
    // stay.
    const auto lessCorners = [&](double aeffPlates) { return std::min(aeffPlates, aeffPlates - (g.A - r.dA)); };
    r.dAeff = r.dA;
    if (class4) {
        // W_eff of the side each moment compresses: [0] the fibres at +y
        // (about y) or +x (about z), [1] the other side
        const CEffectiveSectParams e[2] = {CalcEffectiveSectParams(model, fy, 1.0, 1.0, false),
                                           CalcEffectiveSectParams(model, fy, -1.0, -1.0, false)};
        r.dAeff = e[0].dAeff, r.deNy = e[0].deNy, r.deNz = e[0].deNx;
        double wy[2] = {e[0].dWeffx, e[1].dWeffx}, wz[2] = {e[0].dWeffy, e[1].dWeffy};
        // (the plates' W_el as the section's is read: by unsymmetric
        // bending where the axes are not principal)
        r.dAeff = lessCorners(r.dAeff);
        for (int i = 0; i < 2; ++i) {
            if (welPy > 0.0) wy[i] = std::min(wy[i], wy[i] - (kElY * welPy - r.dWely));
            if (welPz > 0.0) wz[i] = std::min(wz[i], wz[i] - (kElZ * welPz - r.dWelz));
        }
        // 6.2.5(2): M_c,Rd of the side M_Ed compresses; with no moment its
        // sign is not fixed and W_eff,min, the smaller, is taken. (6.44)
        // reads the moduli of both sides (the signed M_Ed + N_Ed e_N of the
        // section picks one). (6.61), (6.62): the member's M_Ed with
        // Delta M = N_Ed e_N of Table 6.7 (the compression acts at the gross
        // centroid, e_N from it to the effective one: N_Ed e_N compresses the
        // side away from the shift), |M_Ed| + |Delta M| as the member's
        // moment may take either sign along its length: of the side both
        // compress, W_eff,min where they compress different sides
        const double nc = std::max(0.0, -r.dNEd);
        r.aWeffy[0] = wy[0], r.aWeffy[1] = wy[1], r.aWeffz[0] = wz[0], r.aWeffz[1] = wz[1];
        r.dWeffy = WeffOfSide(wy, r.dMyEd, 0.0), r.dWeffz = WeffOfSide(wz, r.dMzEd, 0.0);
        r.dWeffyN = WeffOfSide(wy, r.dMyEd, -nc * r.deNy), r.dWeffzN = WeffOfSide(wz, r.dMzEd, -nc * r.deNz);
    }
    // 6.2.4, 6.3.1.1(3), Table 6.7: N_c,Rd, N_b,Rd and N_Rk resist N alone
    // and take the class of the section under compression alone (any
    // compression stresses it uniformly): A, or A_eff of EN 1993-1-5 4.3
    // where that class is 4. A moment never raises them: under the design
    // forces a web may be class 3 that N alone makes class 4
    r.nClassN = ClassifyPlateModel(model, fy, -1.0, 0.0, 0.0).nClass;
    r.dAN = r.dA;
    if (EffectiveSectionEN1993(r.nClassN, model))
        r.dAN = class4 ? r.dAeff : lessCorners(CalcEffectiveSectParams(model, fy, 1.0, 1.0, false).dAeff);
    r.dWy = plastic ? r.dWply : (class4 ? r.dWeffy : r.dWely);
    r.dWz = plastic ? r.dWplz : (class4 ? r.dWeffz : r.dWelz);
}

namespace {

// 6.2.7(9): V_pl,T,Rd over V_pl,Rd for the shear along the web (kz) and
// along the flanges (ky) under the torque T_Ed, taken wholly as St. Venant
// torsion (warping carrying none: the larger tau_t,Ed). I and H sections
// (6.26): sqrt(1 - tau_t,Ed / (1.25 (f_y/sqrt 3)/gamma_M0)), tau_t,Ed =
// T_Ed t / I_t in the plates the shear flows along (the web for V_z, the
// flanges for V_y); hollow sections (6.28): 1 - tau_t,Ed / ((f_y/sqrt
// 3)/gamma_M0), tau_t,Ed = T_Ed / W_t. False where no rule covers the
// section: a channel's (6.27) needs the warping shear tau_w,Ed, which the
// input does not give, and 6.2.7(9) has none for other sections.
bool TorsionShearFactors(const zem::lib::IAlignedShape& shape, const SDims& d, const CStlMemberCheckEN1993& r,
                         double& kz, double& ky) {
    const double t = std::fabs(r.dTEd), fv = r.dFy / std::sqrt(3.0) / r.dGammaM0;
    switch (r.family) {
    case enStlFamily::I: {
        if (!(r.dIt > 0.0)) return false;
        const auto k = [&](double plate) { return std::sqrt(std::max(0.0, 1.0 - t * plate / r.dIt / (1.25 * fv))); };
        kz = k(d.tw), ky = k(d.tf);
        return true;
    }
    case enStlFamily::Box:
    case enStlFamily::Tube: {
        const double wt = TorsionalModulusEN1993(shape);
        if (!(wt > 0.0)) return false;
        kz = ky = std::max(0.0, 1.0 - t / wt / fv);
        return true;
    }
    default: return false;
    }
}

}  // namespace

void SectionResistancesEN1993(const zem::lib::IAlignedShape& shape, const CPlateModel& model, const SDims& d,
                              CStlMemberCheckEN1993& r) {
    const double fy = r.dFy, g0 = r.dGammaM0, g1 = r.dGammaM1;
    // 6.2.3, 6.2.4: axial resistances; 6.2.5 bending by class
    r.dNplRd = r.dA * fy / g0;
    r.dNcRd = r.dAN * fy / g0;  // (6.10), (6.11): the class under N alone
    r.dMcyRd = r.dWy * fy / g0;
    r.dMczRd = r.dWz * fy / g0;

    // 6.2.6: shear; EN 1993-1-5 5.1(2), 5.2: webs (parts supported on both
    // edges, parallel to the load) with hw/t > 72 eps/eta buckle in shear;
    // the resistance is the lower of Vpl,Rd and Vb,Rd
    r.dAvz = ShearArea(r.family, r.fab, d, r.dA, r.dEta, true);
    r.dAvy = ShearArea(r.family, r.fab, d, r.dA, r.dEta, false);
    r.dVplzRd = r.dAvz * (fy / std::sqrt(3.0)) / g0;
    r.dVplyRd = r.dAvy * (fy / std::sqrt(3.0)) / g0;
    if (r.dTEd != 0.0) {
        double kz = 1.0, ky = 1.0;
        if (TorsionShearFactors(shape, d, r, kz, ky)) {
            r.dVplzRd *= kz, r.dVplyRd *= ky;  // V_pl,T,Rd
        } else {
            r.bShearNotChecked = true;
            if (!r.strNotChecked.empty()) r.strNotChecked += "; ";
            r.strNotChecked += "the shear resistance under a torque is not checked: 6.2.7(9) reduces V_pl,Rd of I, H "
                               "and hollow sections; a channel's (6.27) needs the warping shear stress, which the "
                               "input does not give, and no rule covers other sections: no verdict";
        }
    }
    r.dVzRd = r.dVplzRd;
    r.dVyRd = r.dVplyRd;
    {
        double vb[2] = {0.0, 0.0};  // [0] along the vertical axis, [1] along the horizontal
        bool any[2] = {false, false};
        for (const CPlatePart& p : model.aPart) {
            if (p.bOutstand) continue;
            const int k = p.AlongX() ? 1 : 0;
            // hw of EN 1993-1-5 5.1: the clear depth between the flanges
            const double hw = p.Width() + (k == 0 ? 2.0 * d.r : 0.0);  // the fillets' strips belong to hw
            const double t = p.t;
            if (!(hw / t > 72.0 * r.dEps / r.dEta)) {
                vb[k] += r.dEta * fy * hw * t / (std::sqrt(3.0) * g1);  // no buckling: the (5.1) cap
                continue;
            }
            any[k] = true;
            const double lw = ShearBucklingSlenderness(hw, t, r.dEps);  // (5.5), transverse stiffeners at the supports only
            const double chi = ShearBucklingFactorEN1993_1_5(lw, r.dEta);
            vb[k] += std::min(chi, r.dEta) * fy * hw * t / (std::sqrt(3.0) * g1);  // (5.2), Vbf = 0
            if (k == 0) r.dLambdaW = lw, r.dChiW = chi;
        }
        r.bShearBucklingZ = any[0], r.bShearBucklingY = any[1];
        if (any[0]) r.dVbwRd = vb[0], r.dVzRd = std::min(r.dVplzRd, vb[0]);
        if (any[1]) r.dVyRd = std::min(r.dVplyRd, vb[1]);
    }
}

}  // namespace zem_eu
