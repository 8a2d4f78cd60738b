#pragma once
// EN 1993-1-1:2005 cross-section classification (5.5, Table 5.2) and
// EN 1993-1-5:2006 effective sections (4.3, 4.4) of any steel shape made of
// flat plates (I, H, T, channel, angle, box, double angle, double channel),
// and of circular hollow sections.
//
// Section axes: x horizontal, y vertical, measured from the bottom-left corner
// of the shape's bounding box. Stresses are compression positive. Moments:
// Mx (about the horizontal axis) is positive when it compresses the fibres
// at +y; My (about the vertical axis) is positive when it compresses the
// fibres at +x. Axial force N is tension positive.
#include "lib/aligned_shape.h"

#include <vector>

namespace zem_eu {

struct CPlateRect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double Area() const { return (x1 - x0) * (y1 - y0); }
};

// A compression part of Table 5.2: the strip of a plate between two supports
// (internal) or between a support and a free edge (outstand). (x0, y0) is the
// root of an outstand or the first support; (x1, y1) the tip or the second
// support; both on the plate's centre line.
struct CPlatePart {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double t = 0;
    bool bOutstand = false;
    // An angle's leg (EN 1993-1-5 4.4(2)): the plate of its effective width
    // runs from the heel, dHeel behind the root (the corner, a junction of
    // the model), to the tip, and its slenderness takes the notional width
    // dNotional (b-bar = h). 0 for every other part (b-bar = c, from the root).
    double dHeel = 0, dNotional = 0;
    bool AlongX() const { return y0 == y1; }
    double Width() const;  // c
    // The strip between fractions f0 and f1 (0 root, 1 tip) of its width.
    CPlateRect Strip(double f0, double f1) const;
};

// EN 1993-1-5 4.4(2): the notional width b-bar of the plate slenderness of
// the part: h for an angle's leg, else its width c (b_w of a web, b of an
// internal flange, c of an outstand).
double NotionalWidth(const CPlatePart& p);

enum class enPlateModelKind {
    Plated,  // parts of flat plates
    Angle,   // plated, legs of angles: Table 5.2 sheet 3 applies as well
    Tube,    // circular hollow section: D/t limits of Table 5.2 sheet 3
    Solid,   // no slender part (solid circle, bar)
};

// The plates of a shape cut into the compression parts of Table 5.2: where
// one plate touches another, the contact strip is a junction (always fully
// effective); the plate on either side of it is an internal part up to the
// next junction or an outstand up to a free edge.
struct CPlateModel {
    enPlateModelKind eKind = enPlateModelKind::Solid;
    std::vector<CPlateRect> aFixed;  // junctions and corners
    std::vector<CPlatePart> aPart;
    double dWidth = 0, dHeight = 0;          // bounding box
    double dTubeD = 0, dTubeT = 0;           // Tube
    double dLegH = 0, dLegB = 0, dLegT = 0;  // Angle: leg lengths and the thinner leg thickness
    zem::lib::enFabrication eFabrication = zem::lib::FAB_WELDED;
};

// False for a shape of no known kind.
bool MakePlateModel(const zem::lib::IAlignedShape& shape, CPlateModel& model);

struct CPlateGeom {
    double A = 0, xc = 0, yc = 0;
    double Ixx = 0, Iyy = 0, Ixy = 0;  // about the horizontal and vertical centroidal axes, product
    double dYMin = 0, dYMax = 0, dXMin = 0, dXMax = 0;
};
CPlateGeom CalcPlateGeom(const std::vector<CPlateRect>& aRect);
// The rectangles of the gross section.
std::vector<CPlateRect> GrossRects(const CPlateModel& model);

// Whether the section of `g` has a product of inertia about its centroidal
// axes parallel to the sides (an angle's leg axes): those axes are then not
// principal, and a moment about one of them alone stresses the section as
// unsymmetric bending does (MakeStressField).
bool HasProductOfInertia(const CPlateGeom& g);

// The elastic section modulus of the rectangles `aRect` (geometry `g`) for
// a moment about the horizontal axis (bAboutX) or the vertical one with no
// moment about the other: the moment whose largest stress by unsymmetric
// bending is unity, (Ixx Iyy - Ixy^2) / max |Iyy (y - yc) - Ixy (x - xc)|
// over the corners for bAboutX. Where the section has no product of inertia,
// the second moment over the farthest fibre.
double ElasticModulusAlone(const std::vector<CPlateRect>& aRect, const CPlateGeom& g, bool bAboutX);

// A rectangle of the section at the strength k fy.
struct CStrengthRect {
    CPlateRect r;
    double k = 1.0;
};
// The plastic moment (divided by fy) of `aRect` about the horizontal axis
// through (xc, yc) (bAboutX) or the vertical one, under the axial
// compression dNc (divided by fy; tension negative) with no moment about
// the other axis, the compressed side at +y (bAboutX) or +x when bPositive,
// else on the other side; positive where it compresses that side. Where the
// section has no axis of symmetry across the bending axis, or the strengths
// or N break it, the neutral axis that leaves the other moment zero is
// inclined: at fixed N the (M_x, M_y) states form a convex set whose
// boundary point of outward normal (cos t, sin t) has the neutral axis
// u cos t + w sin t = c (u the coordinate across the bending axis, w along
// it), so the other moment falls as t turns from 0 to pi and its root on t
// (Brent's method) leaves it zero. 0 when the rectangles carry dNc with no
// other moment at no such axis.
double PlasticMomentAlone(const std::vector<CStrengthRect>& aRect, double xc, double yc, double dNc, bool bAboutX,
                          bool bPositive);

// Linear elastic stress over a section (compression positive).
struct CStressField {
    double s0 = 0, a = 0, b = 0, xc = 0, yc = 0;
    double At(double x, double y) const { return s0 + a * (y - yc) + b * (x - xc); }
};
// Stresses of N, Mx and My on the section of `g` (unsymmetric bending theory).
CStressField MakeStressField(const CPlateGeom& g, double dN, double dMx, double dMy);

// EN 1993-1-5 Table 4.2: k_sigma of an outstand whose largest compression is
// at the free edge (bTipMax) or at the supported edge; psi = sigma2/sigma1.
double BucklingFactorOutstandEN1993_1_5(double dPsi, bool bTipMax);

// Table 5.2 sheet 2: class of an outstand flange with width-to-thickness
// `dCt`, plastic compressed fraction `dAlpha` (0 < alpha <= 1, of c, with the
// tip compressed when bTipCompressed) and the k_sigma of its elastic stresses.
int ClassOfOutstandPart(double dCt, double dEps, double dAlpha, bool bTipCompressed, double dKsigma, bool bUniform);
// Table 5.2 sheet 3: angles in compression, h/t <= 15 eps and
// (b + h)/(2t) <= 11.5 eps give class 3, else class 4.
int ClassOfAngle(double dH, double dB, double dT, double dEps);
// Table 5.2 sheet 3: tubular sections, d/t against 50, 70 and 90 eps^2.
int ClassOfTube(double dD, double dT, double dEps);

struct CPartClass {
    int nClass = 1;
    double dCt = 0, dAlpha = 0, dPsi = 1, dKsigma = 0;
    bool bCompressed = false;
};
struct CSectionClass {
    int nClass = 1;
    std::vector<CPartClass> aPart;  // one per part of the model
};
// The neutral line of the fully plastic section (every fibre at +-fy) that
// carries the axial compression dNc (over fy; tension negative) with a
// moment of the sense of (dMx, dMy): the compressed side is
// nx (x - xc) + ny (y - yc) > c. Under both moments, or under one about an
// axis that is not principal (an angle's leg), the line is inclined: of the
// fully plastic states at this N, the one whose moment (M_y, M_x) points
// the way (dMy, dMx) does. nSide 1 (-1): dNc at or beyond the squash load in
// compression (tension), every fibre compressed (none).
struct SPlasticLine {
    double nx = 0, ny = 1, c = 0, xc = 0, yc = 0;
    int nSide = 0;
    double Beyond(double x, double y) const { return nx * (x - xc) + ny * (y - yc) - c; }
};
SPlasticLine PlasticNeutralLine(const std::vector<CPlateRect>& aRect, const CPlateGeom& g, double dNc, double dMx,
                                double dMy);
// The same with the line's normal given, (dNx, dNy) towards the compressed
// side: the line across that direction that carries dNc.
SPlasticLine PlasticNeutralLineAcross(const std::vector<CPlateRect>& aRect, const CPlateGeom& g, double dNc,
                                      double dNx, double dNy);

// 5.5.2: the class of the section under N (tension positive), Mx and My: the
// highest class of its compression parts, each by its own stress
// distribution under all three: alpha from the plastic one
// (PlasticNeutralLine, inclined where both moments act), psi from the
// elastic stresses of the gross section. A section whose axes carry a
// product of inertia (an angle) is classed under free bending and under
// bending held to the axes of the moments, each part the higher class.
CSectionClass ClassifyPlateModel(const CPlateModel& model, double dFy, double dN, double dMx, double dMy);

struct CEffectivePlates {
    std::vector<CPlateRect> aRect;  // effective section
    double dRhoMin = 1;
};
// EN 1993-1-5 4.4: the effective section of the model under the stresses
// `field` (psi of each part from it; parts in tension stay whole).
CEffectivePlates EffectivePlates(const CPlateModel& model, double dEps, const CStressField& field);

struct CEffectiveSectParams {
    double dAeff = 0;           // 4.3(3): uniform compression
    double dWeffx = 0, dWeffy = 0;  // 4.3(4): bending about x and about y alone
    double deNx = 0, deNy = 0;  // shift of the centroid of Aeff from the gross one
    double dIeffx = 0, dIeffy = 0;
};
// Effective area under uniform compression (EN 1993-1-5 4.3(3)) and effective
// section moduli under bending alone (4.3(4)). Under bending psi follows
// EN 1993-1-5 4.4(3): flanges (outstands and the parts along the neutral
// axis) from the gross section, webs (internal parts across it) from the
// effective compression flange with the gross web; with bIterate the stress
// ratio of every part is then taken again from the effective section until
// the widths settle. `dSignMx`, `dSignMy` give the
// sense of the moments (the compressed side), 1 or -1.
CEffectiveSectParams CalcEffectiveSectParams(const CPlateModel& model, double dFy, double dSignMx, double dSignMy,
                                             bool bIterate);

}  // namespace zem_eu
