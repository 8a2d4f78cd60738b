#pragma once
// Input kinds: member, section and material.
#include "def/fstring.h"
#include "def/input.h"
#include "def/rebar.h"
#include "def/section_shape.h"

#include <limits>
#include <vector>

namespace zem { namespace def {

// Design kind and member kind of the member (enZem, enMemb values).
struct CMembType : TInput<CMembType, 0x30000001> {
    int Material = 0;  // enZem
    int Element = 0;   // enMemb
    // Examples: 1 RC beam, 2 RC column, 3 RC wall.
    IInput* CreateExample(enExample index) const override;
};

// The section outline; owns its shape.
struct CSectionShape : TInput<CSectionShape, 0x30000002> {
    TClonePtr<ISectionShape> pShape;
    void SetShape(ISectionShape* shape) { pShape.reset(shape); }
    const ISectionShape* GetShape() const { return pShape.get(); }
    // The held shape as a typical shape, or null (no shape, or another make).
    const ISectionShapeTypical* GetSectionShapeTypical() const { return pShape ? pShape->GetTypical() : nullptr; }
};

// A steel section by name and dimensions, as a section table or the user
// gives it (lengths in the design code's unit).
//   nDataKind   1 user-defined ("USER"), 2 a section of a section table
//   nShapeKind  the shape-kind code of lib/sect_prop_maker.h (1 angle,
//               2 channel, 3 H, 4 T, 5 box, 9 double angle, 10 double
//               channel); other codes name shapes of the section tables
//   dims        H, B, tw, tf1, bf2, tf2, r1, r2: height, (top) flange width,
//               web thickness, top flange thickness, bottom flange width and
//               thickness, root radii (0: none)
struct CSection : TInput<CSection, 0x30000003> {
    izem::FString<64> strShape;  // shape name, for example "H"
    izem::FString<64> strName;   // designation, for example "W14x90"
    int nDataKind = 0;
    int nShapeKind = 0;
    double dH = 0.0, dB = 0.0, dTw = 0.0, dTf1 = 0.0, dBf2 = 0.0, dTf2 = 0.0, dR1 = 0.0, dR2 = 0.0;

    void SetDims(double h, double b, double tw, double tf1, double bf2, double tf2, double r1 = 0.0,
                 double r2 = 0.0) {
        dH = h, dB = b, dTw = tw, dTf1 = tf1, dBf2 = bf2, dTf2 = tf2, dR1 = r1, dR2 = r2;
    }
    double GetH() const { return dH; }
    double GetB() const { return dB; }
    double GetTw() const { return dTw; }
    double GetTf1() const { return dTf1; }
    double GetBf2() const { return dBf2; }
    double GetTf2() const { return dTf2; }
    double GetR1() const { return dR1; }
    double GetR2() const { return dR2; }
};

// Section properties given by the user (mm, mm², mm⁴, ...). Fields that are
// not given stay 0; the engine derives what it needs from CSectionShape.
struct CSectionProperty : TInput<CSectionProperty, 0x33100004> {
    double Area = 0, J = 0, Ix = 0, Iy = 0, Ixy = 0;
    double Sx = 0, Sy = 0, Zx = 0, Zy = 0;
    double Cx = 0, Cxp = 0, Cxm = 0, Cy = 0, Cyp = 0, Cym = 0;
    double Xbar = 0, Ybar = 0, Rox = 0, Roy = 0, Cw = 0;
};

struct CMaterial : TInput<CMaterial, 0x33300007> {
    izem::FString<64> strCode;
    izem::FString<64> strName;
};

// Concrete: characteristic (specified) compressive strength fck in MPa.
struct CMaterialConcrete : TInput<CMaterialConcrete, 0x3350000E> {
    double Strength = 0.0;  // fck (f'c), in the stress unit of the design code
    double dEc = 0.0;       // 0: from the design code
    double dDensity = 0.0;  // kg/m³; 0: normal-weight concrete
    double dAggregate = 0.0;  // largest aggregate size d_g (mm); 0: not given
    // Examples 1..10: fck 28, 40, 50, 55, 60, 65, 70, 75, 80, 90 MPa.
    IInput* CreateExample(enExample index) const override;
};

struct TMaterialSteelSingle {
    double dFy = 0.0;
    double dFu = 0.0;
    TMaterialSteelSingle() = default;
    TMaterialSteelSingle(double fy, double fu) : dFy(fy), dFu(fu) {}
};

// Yield and tensile strength by plate thickness: row i applies up to its
// thickness, above the row before it. The rows are the product standard's
// steps: a part thicker than the last row has no strength (the standard does
// not cover it). A caller's one strength for parts of any thickness is a row
// of kAnyThickness.
struct TMaterialSteelRow {
    static constexpr double kAnyThickness = std::numeric_limits<double>::infinity();
    double dThk = 0.0;
    TMaterialSteelSingle Strength;
};

struct TMaterialSteel {
    double dEs = 0.0;
    double dG = 0.0;
    double dPoisson = 0.0;
    double dDensity = 0.0;
    int nType = 0;
    bool bUser = false;
    std::vector<TMaterialSteelRow> aRows;
    // The strength of a part `thickness` thick; null for a thickness beyond
    // the last row, or one that is not a thickness (negative, not a number).
    const TMaterialSteelSingle* GetStrength(double thickness) const {
        if (!(thickness >= 0.0)) return nullptr;
        for (const auto& r : aRows)
            if (thickness <= r.dThk) return &r.Strength;
        return nullptr;
    }
};

struct CMaterialSteel : TInput<CMaterialSteel, 0x3340000D> {
    TMaterialSteel Steel;
};

struct CMaterialSteelHybrid : TInput<CMaterialSteelHybrid, 0x3360000F> {
    TMaterialSteel Top;
    TMaterialSteel Bot;
    TMaterialSteel Web;
};

// Steel section encased in or topped by concrete; owns its shapes. The
// second concrete shape is optional.
struct CSteelCompositeSection : TInput<CSteelCompositeSection, 0x30000012> {
    TClonePtr<ISectionShape> pSteel;
    TClonePtr<ISectionShape> pConcrete;
    TClonePtr<ISectionShape> pConcrete2;
};

struct CSteelGeneralSectParam : TInput<CSteelGeneralSectParam, 0x13B00003> {
    int nFabrication = 0;  // 0 rolled, 1 welded
};

// Directions of the member axes: x along the member, y and z the section
// axes (1 and 2 of the section's checks).
enum enDir : int { DIR_X = 0, DIR_Y = 1, DIR_Z = 2 };

// A coordinate along one direction.
struct TPos {
    double dCoord = 0.0;
    enDir eDir = DIR_X;
    TPos() = default;
    TPos(double coord, enDir dir) : dCoord(coord), eDir(dir) {}
};

// Where a column stands: a frame line (coordinate along a direction) and
// the member sector the place refers to.
struct TPositionColumn {
    TPos Pos;
    enSector eSector = SECTOR_BEAM_I;
    TPositionColumn() = default;
    TPositionColumn(const TPos& pos, enSector sector) : Pos(pos), eSector(sector) {}
};

struct CSectionPositionColumn : TInput<CSectionPositionColumn, 0x30000015> {
    int nPosition = 0;  // 0 interior, 1 edge, 2 corner
    bool bTopStory = false;
    std::vector<TPositionColumn> aPos;
    // Adds the place, replacing one given before for the same sector; false,
    // storing nothing, for a direction or sector the enumerations lack.
    bool SetPosColumn(const TPositionColumn& pos) {
        if (pos.Pos.eDir < DIR_X || pos.Pos.eDir > DIR_Z) return false;
        switch (pos.eSector) {
        case SECTOR_BEAM_I: case SECTOR_BEAM_M: case SECTOR_BEAM_J: case SECTOR_COLUMN_TOP: case SECTOR_COLUMN_BOT:
            break;
        default:
            return false;
        }
        for (TPositionColumn& p : aPos)
            if (p.eSector == pos.eSector) {
                p = pos;
                return true;
            }
        aPos.push_back(pos);
        return true;
    }
};

enum enMembLengthType : int { MEMB_LENGTH = 0, MEMB_NET_LENGTH_Y = 1, MEMB_NET_LENGTH_Z = 2 };

// Member length and the clear (net) lengths between supports for the two
// local directions.
struct CMembLength : TInput<CMembLength, 0x1170002C> {
    double dLength = 0.0;
    double dNetLengthY = 0.0;
    double dNetLengthZ = 0.0;
    void SetLength(enMembLengthType type, double length) {
        switch (type) {
        case MEMB_LENGTH: dLength = length; break;
        case MEMB_NET_LENGTH_Y: dNetLengthY = length; break;
        case MEMB_NET_LENGTH_Z: dNetLengthZ = length; break;
        }
    }
    // The clear length of the member bending about z (aboutZ) or y: the net
    // length about that axis (dNetLengthZ, dNetLengthY), 0 when it is not
    // given. Bending about z sways the member along y (the frame along y,
    // shear along y), bending about y along z. Every part that needs a clear
    // span or height (the capacity-design shear (Mpr1 + Mpr2)/ln of ACI
    // 318-19 18.6.5.1 and 18.7.6.1.1, the short column ln <= 5c1 of 18.3.3)
    // reads it this way: the member length runs between the joints' centres
    // and is longer than the clear length by the supports' depths, which the
    // input does not give, so it is no clear length (it lowers Ve and makes
    // a short column long).
    double ClearLengthAbout(bool aboutZ) const {
        const double net = aboutZ ? dNetLengthZ : dNetLengthY;
        return net > 0.0 ? net : 0.0;
    }
    // The span a deflection limit reads: the net length about that axis,
    // else the member length; 0 when neither is given.
    double SpanAbout(bool aboutZ) const {
        const double net = ClearLengthAbout(aboutZ);
        return net > 0.0 ? net : (dLength > 0.0 ? dLength : 0.0);
    }
    double GetLength(enMembLengthType type) const {
        switch (type) {
        case MEMB_LENGTH: return dLength;
        case MEMB_NET_LENGTH_Y: return dNetLengthY;
        case MEMB_NET_LENGTH_Z: return dNetLengthZ;
        }
        return 0.0;
    }
};

// The column under a slab element, for two-way (punching) shear: its
// section and where it stands in the slab, which fixes the sides of the
// critical perimeter that the slab surrounds. Lengths in mm.
struct CSlabColumnLocation : TInput<CSlabColumnLocation, 0x16400021> {
    // Interior: the slab on all four sides. Edge: a free slab edge flush
    // with one face of the column. Corner: free edges flush with one face
    // of each size. Not given (the default): the checks take every
    // location the column may have and the worst governs.
    enum enLocation : int { LOC_NOT_GIVEN = -1, LOC_INTERIOR = 0, LOC_EDGE = 1, LOC_CORNER = 2 };
    enum enShape : int { SHAPE_NONE = 0, SHAPE_RECT = 1, SHAPE_CIRCLE = 2 };
    // The way an edge column's free edge runs: along y (flush with a face
    // of size C2, at x = −C1/2), along x (flush with a face of size C1, at
    // y = −C2/2), or not given, when the checks take every way it may run
    // and the worst governs. Which of the two parallel faces the edge is
    // flush with does not matter to a check that takes either sign of the
    // moments.
    enum enEdgeRun : int { EDGE_RUN_UNKNOWN = 0, EDGE_RUN_Y = 1, EDGE_RUN_X = 2 };
    int nLocation = LOC_NOT_GIVEN;
    int nShape = SHAPE_NONE;  // none: no column at the element
    double dC1 = 0.0;         // rectangle: size along x; circle: diameter
    double dC2 = 0.0;         // rectangle: size along y
    int nEdgeRun = EDGE_RUN_UNKNOWN;
    bool HasColumn() const {
        return (nShape == SHAPE_RECT && dC1 > 0.0 && dC2 > 0.0) || (nShape == SHAPE_CIRCLE && dC1 > 0.0);
    }
};

struct CMembEdgeLength : TInput<CMembEdgeLength, 0x30000013> {
    int nEdgeType = 0;
    double dEdgeLength = 0.0;
};

struct CFloorInfo : TInput<CFloorInfo, 0x30000014> {
    // Floor kind of the member: an intermediate floor, the lowest floor
    // (foundation level) or the top floor (roof).
    enum enFloor : int { FLOOR_MIDDLE = 0, FLOOR_LOWEST = 1, FLOOR_TOP = 2 };
    int nStory = 0;
    double dStoryHeight = 0.0;
    bool bTopStory = false;
    enFloor eFloor = FLOOR_MIDDLE;
    std::vector<enSector> aSector;  // the member ends the floor kind concerns (none: the member)
    // Sets the floor kind and its sectors; the top floor also sets
    // bTopStory. False, storing nothing, for an unknown kind.
    bool SetFloorInfo(enFloor floor, const std::vector<enSector>& sectors) {
        if (floor < FLOOR_MIDDLE || floor > FLOOR_TOP) return false;
        eFloor = floor;
        aSector = sectors;
        bTopStory = floor == FLOOR_TOP;
        return true;
    }
};

// Check status rows: status, display colour (0xRRGGBB) and ratio limit.
struct TStatusRow {
    int nStatus = 0;
    int nColor = 0;
    double dLimit = 0.0;
};

struct CStatus : TInput<CStatus, 0x20000003> {
    std::vector<TStatusRow> aRows;
};

struct CZemColumnPiloti : TInput<CZemColumnPiloti, 0x17100020> {
    int PilotiType = 0;  // 0 not a piloti, 1 piloti, 2 soft story
};

struct CZemWallID : TInput<CZemWallID, 0xC5A00009> {
    int nWallID = 0;
};

} }  // namespace zem::def
