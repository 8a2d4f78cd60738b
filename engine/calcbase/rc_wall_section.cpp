#include "calcbase/rc_wall_section.h"

#include "lib/whole_count.h"

#include "def/input_kinds.h"
#include "def/kinds_member.h"
#include "def/kinds_rebar.h"
#include "lib/aligned_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zem { namespace calcbase {

using zem::def::CRebarWall;

namespace {

// Two curtains of vertical bars, one at each face.
constexpr int FACES = 2;

int EndColumns(const CRebarWall& wall) {
    return wall.bEndBar && wall.EndVertical.Dia.GetArea() > 0.0 ? std::max(0, wall.nEndBarCols) : 0;
}

// Distance from the wall's end to the innermost end-bar column (to the
// cover line without end bars).
double EndZone(const CRebarWall& wall) {
    const int n = EndColumns(wall);
    return wall.Vertical.dCc + (n > 0 ? (n - 1) * wall.EndVertical.dSpace : 0.0);
}

// Bars at equal spacing not above s inside a run of length L, ends excluded.
int BarsInside(double run, double s) {
    if (!(run > 0.0) || !(s > 0.0)) return 0;
    // the quotient a rounding step above a whole number is that number
    return std::max(0, zem::lib::WholeCount<int>(std::ceil(run / s - 1e-9)) - 1);
}

}  // namespace

int CountWallEndBarsPerFace(const CRebarWall& wall) { return 2 * EndColumns(wall); }

int CountWallDistributedBarsPerFace(const CRebarWall& wall, double lw) {
    if (!(wall.Vertical.Dia.GetArea() > 0.0)) return 0;
    const double run = lw - 2.0 * EndZone(wall);
    if (!(run > 0.0)) return 0;
    const int inside = BarsInside(run, wall.Vertical.dSpace);
    return EndColumns(wall) > 0 ? inside : inside + 2;
}

std::vector<TPMBar> PlaceWallBars(const CRebarWall& wall, double h, double lw) {
    std::vector<TPMBar> bars;
    const double yFace = 0.5 * h - wall.Vertical.dCc;
    const int n = EndColumns(wall);
    const double zone = EndZone(wall);
    const double run = lw - 2.0 * zone;
    // each bar with its own steel (the end bars' and the distributed bars')
    auto put = [&](double fromEnd, const zem::def::TDia& dia) {
        for (int face = 0; face < FACES; ++face) {
            TPMBar b;
            b.dY = face == 0 ? -yFace : yFace;
            b.dZ = -0.5 * lw + fromEnd;
            b.dArea = dia.GetArea();
            b.dFy = dia.Matl.dFy;
            b.dEs = dia.Matl.dEs;
            bars.push_back(b);
        }
    };
    for (int k = 0; k < n; ++k) {
        const double x = wall.Vertical.dCc + k * wall.EndVertical.dSpace;
        put(x, wall.EndVertical.Dia);
        put(lw - x, wall.EndVertical.Dia);
    }
    const int inside = CountWallDistributedBarsPerFace(wall, lw) - (n > 0 ? 0 : 2);
    if (!(wall.Vertical.Dia.GetArea() > 0.0) || !(run > 0.0)) return bars;
    const double step = run / (inside + 1);
    const int first = n > 0 ? 1 : 0, last = n > 0 ? inside : inside + 1;
    for (int k = first; k <= last; ++k) put(zone + k * step, wall.Vertical.Dia);
    return bars;
}

double WallVerticalSteelArea(const CRebarWall& wall, double lw) {
    return FACES * (CountWallEndBarsPerFace(wall) * wall.EndVertical.Dia.GetArea() +
                    CountWallDistributedBarsPerFace(wall, lw) * wall.Vertical.Dia.GetArea());
}

double WallHorizontalRatio(const CRebarWall& wall, double h) {
    const double s = wall.Horizontal.dSpace;
    return s > 0.0 && h > 0.0 ? FACES * wall.Horizontal.Dia.GetArea() / (s * h) : 0.0;
}

namespace {
// The wall's P-M section with `wall` (null: none given) as its bars.
bool WallPMSection(const zem::def::CZemInput& input, const CRebarWall* wall, TPMSection& out, std::string* why) {
    bool round = false;
    if (!BuildPMOutline(input, out, round, why)) return false;
    if (round || !wall) {
        if (why) *why = round ? "a wall section must be a rectangle" : "no wall reinforcement";
        return false;
    }
    const zem::lib::IAlignedShape* s = input.GetData<zem::def::CSectionShape>()->GetShape()->GetIShape();
    // the distributed and end bars each at their own steel; one without its
    // fy or Es (0, not given) has no strength to read
    for (const zem::def::TDia* dia : {&wall->Vertical.Dia, &wall->EndVertical.Dia}) {
        if (!(dia->GetArea() > 0.0) || (dia == &wall->EndVertical.Dia && EndColumns(*wall) <= 0)) continue;
        if (!(dia->Matl.dFy > 0.0) || !(dia->Matl.dEs > 0.0)) {
            if (why) *why = dia->Matl.dFy > 0.0 ? "a bar without its modulus (Es 0)" : "a bar without its yield strength (fy 0)";
            return false;
        }
    }
    out.dFy = wall->Vertical.Dia.Matl.dFy;
    out.dEs = wall->Vertical.Dia.Matl.dEs;
    out.aBar = PlaceWallBars(*wall, s->GetWidth(), s->GetHeight());
    if (out.aBar.empty()) {
        if (why) *why = "no vertical wall bars";
        return false;
    }
    return true;
}
}  // namespace

bool BuildWallPMSection(const zem::def::CZemInput& input, TPMSection& out, std::string* why) {
    const auto* rc = input.GetData<zem::def::CMemberRebarWall>();
    return WallPMSection(input, rc ? &rc->GetRebar() : nullptr, out, why);
}

bool BuildWallPMSection(const zem::def::CZemInput& input, const CRebarWall& wall, TPMSection& out, std::string* why) {
    return WallPMSection(input, &wall, out, why);
}

namespace {

// The heights a wall input gives: the whole wall's and the storey's (0: not given).
void WallHeights(const zem::def::CZemInput& input, double& whole, double& storey) {
    whole = storey = 0.0;
    if (const auto* param = input.GetData<zem::def::CWallParameter>())
        if (param->dWallDimension > 0.0) whole = param->dWallDimension;
    if (const auto* length = input.GetData<zem::def::CMembLength>())
        if (length->dLength > 0.0) storey = length->dLength;
}

}  // namespace

double WallShearAspect(const zem::def::CZemInput& input, double lw) {
    double whole = 0.0, storey = 0.0;
    WallHeights(input, whole, storey);
    if (!(whole > 0.0) || !(lw > 0.0)) return std::numeric_limits<double>::infinity();
    return std::max(whole, storey) / lw;
}

double WallMinimumSteelAspect(const zem::def::CZemInput& input, double lw) {
    double whole = 0.0, storey = 0.0;
    WallHeights(input, whole, storey);
    if (!(lw > 0.0)) return 0.0;
    if (whole > 0.0 && storey > 0.0) return std::min(whole, storey) / lw;
    return std::max(whole, storey) / lw;
}

} }  // namespace zem::calcbase
