#pragma once
// Axial force and biaxial moment (P-M) strength of a reinforced-concrete
// section by strain compatibility (ACI 318-19 22.2, KDS 14 20 20 4.1.1):
// plane sections, crushing strain εcu at the extreme compression fibre, the
// equivalent rectangular stress block α·fc' over β1·c clipped exactly to the
// outline, bars elastic-perfectly plastic with the concrete they displace
// deducted inside the block (round bars: the share of the bar's circle the
// block covers). Section axes: y along the width, z along the
// height, origin at the centre of the bounding box; compression positive;
// Mny = ΣF·z (about y), Mnz = ΣF·y (about z).
#include "def/pm_curve_data.h"
#include "def/zem_input.h"

#include <functional>
#include <string>
#include <vector>

namespace zem { namespace lib {
class IAlignedShape;
} }  // namespace zem::lib

namespace zem { namespace calcbase {

// A piece of the concrete outline: a polygon (counter-clockwise or not) or
// a circle, added (+1) or cut out (-1).
struct TPMRegion {
    enum enKind { POLYGON = 0, CIRCLE = 1 } eKind = POLYGON;
    int nSign = 1;
    std::vector<std::pair<double, double>> aPt;  // polygon vertices (y, z)
    double dY = 0.0, dZ = 0.0, dR = 0.0;         // circle centre and radius
};

// A bar: its place, area, and its own yield strength and modulus (0: the
// section's dFy and dEs), each bar within ±its own fy.
struct TPMBar {
    double dY = 0.0, dZ = 0.0, dArea = 0.0;
    double dFy = 0.0, dEs = 0.0;
};

// Keeps in (fy, es) the steel of the larger yield strain εty = fy/Es of
// itself and a bar's (fyBar, esBar), at an equal strain the larger fy; a
// steel without fy or Es is passed over, an empty (fy, es) takes the bar's.
void TakeLargerYieldStrain(double fyBar, double esBar, double& fy, double& es);

struct TPMSection {
    std::vector<TPMRegion> aRegion;
    std::vector<TPMBar> aBar;
    double dFc = 0.0;     // specified concrete strength
    double dFy = 0.0;     // bar yield strength (of the bars that give none)
    double dEs = 0.0;     // bar modulus (likewise)
    double dAlpha = 0.85; // block stress over fc'
    double dBeta1 = 0.85; // block depth over c
    double dEcu = 0.003;  // crushing strain
    // The largest fy Po takes in Pn,max (ACI 318-19 22.4.2.1: 550 MPa,
    // 80 000 psi); 0: each bar's own.
    double dFyPnMax = 0.0;

    double GetGrossArea() const;
    double GetSteelArea() const;
    // A bar's own fy and Es, else the section's.
    double FyOf(const TPMBar& b) const { return b.dFy > 0.0 ? b.dFy : dFy; }
    double EsOf(const TPMBar& b) const { return b.dEs > 0.0 ? b.dEs : dEs; }
    // Σ fy·A of the bars.
    double GetSteelStrength() const;
    // Area and first moments (ΣA·y, ΣA·z) of the concrete where
    // y·cosθ + z·sinθ ≥ u0.
    void ClipArea(double cosT, double sinT, double u0, double& area, double& qy, double& qz) const;
    // Extent of the concrete along (cosθ, sinθ).
    void Extent(double cosT, double sinT, double& uMin, double& uMax) const;
};

// One strength point: neutral-axis depth c (measured from the extreme
// compression fibre along the compression direction θ), nominal
// strengths, net tensile strain of the extreme tension bar and φ.
struct TPMPoint {
    double dC = 0.0;
    double dTheta = 0.0;   // compression direction, radians from +y
    double dPn = 0.0;
    double dMny = 0.0;
    double dMnz = 0.0;
    double dEpsT = 0.0;    // tension positive
    double dDt = 0.0;      // depth of the extreme tension bar
    double dPhi = 0.0;
    double GetMn() const;
};

class CPMInteraction {
public:
    // phi(εt, fy, Es): strength reduction factor of the code for a net
    // tensile strain of the extreme tension bar, whose fy and Es are given
    // (its εty, ACI 318-19 21.2.2; of the bars there, the largest fy);
    // phiCompression: φ of compression-controlled sections; pnMaxFactor:
    // Pn,max/Po (0.80 tied, 0.85 spiral).
    using TPhiRule = std::function<double(double et, double fy, double es)>;
    CPMInteraction(const TPMSection& section, TPhiRule phi, double phiCompression, double pnMaxFactor);
    // The same with φ a rule of εt alone.
    CPMInteraction(const TPMSection& section, std::function<double(double)> phi, double phiCompression,
                   double pnMaxFactor);

    const TPMSection& GetSection() const { return m_s; }
    // ACI 318-19 22.4.2.2: Po = α·fc'(Ag − Ast) + fy·Ast, each bar at its
    // own fy.
    double GetPo() const;
    // Po as Pn,max takes it: each bar's fy at most the section's dFyPnMax
    // (ACI 318-19 22.4.2.1).
    double GetPoOfPnMax() const;
    // ACI 318-19 22.4.2.1, Table 21.2.2: φPn,max = φ·(Pn,max/Po)·Po, Po of
    // GetPoOfPnMax.
    double GetPhiPnMax() const;
    // Pure tension: −fy·Ast (22.4.3), each bar at its own fy.
    double GetPnt() const;

    // Nominal strengths with the neutral axis at depth c for compression
    // toward θ.
    TPMPoint Solve(double c, double theta) const;
    // The same with θ turned until the moment vector points along the
    // direction psi (= atan2(Mny, Mnz)).
    TPMPoint SolveForMomentDirection(double c, double psi) const;
    // Design strength of the point: φPn capped at φPn,max.
    double GetPhiPn(const TPMPoint& p) const;

    // Biaxial design capacity along the demand ray (Pu compression
    // positive, Muy, Muz): the point of the design surface nearest the
    // origin on the ray from the origin through the demand. Where the ray
    // meets the φPn,max plateau, that point is φPn,max with the demand's
    // eccentricity (dC and dPhi of the plateau's corner).
    // Fields: dPn = φPn, dMny/dMnz = φMny/φMnz, dPhi the φ used.
    TPMPoint DesignCapacity(double pu, double muy, double muz) const;

    // A uniaxial design curve of `nodes` nodes for the moment direction psi:
    // node 0 pure compression (labelled with the depth at which the block
    // covers the section, h/β1), node n−1 pure tension (c 0), the nodes
    // between at equal steps of c between them; and the balance point
    // (εt = fy/Es, 21.2.2). Rotate = 90° − psi: 0 bends about the width
    // axis (y), 90 about the height axis (z).
    zem::def::C2DPMCurveData Curve(double psi, int nodes) const;

private:
    // The extreme tension bar for compression toward (ct, st) with the
    // compression face at uMax: its depth, and of the bars there the steel
    // of the largest εty = fy/Es (TakeLargerYieldStrain).
    void ExtremeBar(double ct, double st, double uMax, double& dt, double& fy, double& es) const;
    TPMSection m_s;
    TPhiRule m_phi;
    double m_dPhiC;
    double m_dPnMaxFactor;
};

// Demand over design strength along the demand's ray: |(Pu, Mu)| over
// |(φPn, φMn)| of the capacity DesignCapacity finds on that ray (both
// vectors point the same way, so the ratio does not depend on the units);
// 1e30 where the capacity is nil.
double RayRatio(double pu, double mu, double phiPn, double phiMn);

// True for the round outlines (circle, pipe), whose column bars are placed
// round the circle.
bool IsRoundShape(const zem::lib::IAlignedShape* shape);

// The gross area Ag of a concrete section (ACI 318-19 2.2, KDS 14 20 01):
// circles and pipes exactly, as the P-M takes their outline (the shape
// draws them as inscribed 64-gons, whose area is 0.16 % short), any other
// outline as the shape gives it.
double GrossConcreteArea(const zem::lib::IAlignedShape* shape);

// The section of a column input: the outline of the section shape (circle
// and pipe exactly), concrete strength, and the column bars placed by
// PlaceColumnBars. False, with the reason, without shape, concrete or bars.
bool BuildColumnPMSection(const zem::def::CZemInput& input, TPMSection& out, std::string* why = nullptr);

// The concrete of a section input: the outline of the section shape
// (circle and pipe exactly, `round` set for them) and the concrete strength;
// the bars are left to the caller. False, with the reason, without shape or
// concrete.
bool BuildPMOutline(const zem::def::CZemInput& input, TPMSection& out, bool& round, std::string* why = nullptr);

// Placement of CRebarColumn sets on a section with bounding box b × h
// (y × z), at the centre distance Cc of each set from the faces:
// - rectangles: set 1 on the corners of the rectangle inset by Cc with
//   nCol bars along each width face and nRow along each height face, at
//   equal spacing; each later set puts nCol − 1 bars on each width face and
//   nRow − 1 on each height face, each in the middle of an equal share of
//   the face, so that a 2 × 2 set after the corners lands on the mid-sides;
// - circles and pipes: each set puts nRow bars at equal angles on the
//   circle of radius D/2 − Cc, set k turned by half its spacing from set
//   k − 1.
std::vector<TPMBar> PlaceColumnBars(const zem::def::CZemInput& input, bool round, double b, double h);

} }  // namespace zem::calcbase
