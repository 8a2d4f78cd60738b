#pragma once
// Reinforcement layouts of beams, columns, walls and typical sections.
#include "def/dia.h"
#include "def/dvector.h"
#include "def/item_util.h"

#include <algorithm>
#include <vector>

namespace zem { namespace def {

// Member sectors: beam I-end 2, middle 3, J-end 4; column top 6, bottom 7.
enum enSector : int {
    SECTOR_BEAM_I = 2,
    SECTOR_BEAM_M = 3,
    SECTOR_BEAM_J = 4,
    SECTOR_COLUMN_TOP = 6,
    SECTOR_COLUMN_BOT = 7,
};

// One bar at a position of the section (mm, section centroid at origin
// unless the layout says otherwise).
struct CMainRebarSingle {
    zem::lib::DVector<double, 2> Pos;
    TDia Dia;
    CMainRebarSingle() = default;
    CMainRebarSingle(const zem::lib::DVector<double, 2>& pos, const TDia& dia) : Pos(pos), Dia(dia) {}
    const zem::lib::DVector<double, 2>& GetPoint() const { return Pos; }
    const TDia& GetDia() const { return Dia; }
};

struct CRebarBeam {
    std::vector<TMainRebarBeam> aTop;
    std::vector<TMainRebarBeam> aBot;
    TShearDia Stirrup;
    int nLegs = 0;
    TMainRebarBeam Skin;

    int GetTopNum() const { return Count(aTop); }
    int GetBotNum() const { return Count(aBot); }
    double GetTopAs() const { return Area(aTop); }
    double GetBotAs() const { return Area(aBot); }
    // Area of the bars on the face in tension under the sign: positive
    // (sagging) the bottom bars, negative (hogging) the top bars. Without a
    // sign the face in tension is not known: the smaller area of the two
    // faces, 0 where a face holds no bars (the tension steel that helps
    // least, e.g. rho_l of EN 1992-1-1 6.2.2(1)), never the two together.
    double GetAs(const zem::item::EN_ZEM_SIGN_TYPE& sign) const {
        if (sign == zem::item::ZEM_SIGN_POSITIVE) return GetBotAs();
        if (sign == zem::item::ZEM_SIGN_NEGATIVE) return GetTopAs();
        return std::min(GetTopAs(), GetBotAs());
    }
    // Distance from the face in tension to the centroid of its bars (mm);
    // 0 without bars on that face.
    double GetCc(const zem::item::EN_ZEM_SIGN_TYPE& sign) const {
        const std::vector<TMainRebarBeam>& rows = sign == zem::item::ZEM_SIGN_NEGATIVE ? aTop : aBot;
        double a = 0.0, m = 0.0;
        for (const auto& r : rows) {
            a += r.GetAs();
            m += r.GetAs() * r.dCc;
        }
        return a > 0.0 ? m / a : 0.0;
    }
    // Shear reinforcement per unit length (mm²/mm): legs × bar area / spacing.
    double GetAsv() const {
        return Stirrup.dSpace > 0.0 ? nLegs * Stirrup.Dia.GetArea() / Stirrup.dSpace : 0.0;
    }
    void SetLegs(int legs) { nLegs = legs; }

private:
    static int Count(const std::vector<TMainRebarBeam>& rows) {
        int n = 0;
        for (const auto& r : rows) n += r.nNum;
        return n;
    }
    static double Area(const std::vector<TMainRebarBeam>& rows) {
        double a = 0.0;
        for (const auto& r : rows) a += r.GetAs();
        return a;
    }
};

struct CRebarColumn {
    std::vector<TMainRebarColumn> aMain;
    TShearDia Tie;
    int nLegsVer = 0;
    int nLegsHor = 0;

    int GetNumBars() const {
        int n = 0;
        for (const auto& r : aMain) n += r.GetNumBars();
        return n;
    }
    double GetAs() const {
        double a = 0.0;
        for (const auto& r : aMain) a += r.GetNumBars() * r.Dia.GetArea();
        return a;
    }
};

// A wall bar layer: bar, cover to its centre and spacing.
struct TWallBarRow {
    TDia Dia;
    int nType = 0;
    double dCc = 0.0;
    double dSpace = 0.0;
};

// Bar data as the rebar table lists it (boundary-element hoops).
struct TBarTableData {
    izem::FString<64> strName;
    double dDia = 0.0;
    double dArea = 0.0;
    double dOutDia = 0.0;
    double dWeight = 0.0;  // kg/m
    double dFy = 0.0;
    double dEs = 0.0;
};

struct CRebarWall {
    TWallBarRow Vertical;
    TWallBarRow Horizontal;
    // Boundary element: hoops around the end bars.
    bool bBoundary = false;
    int nBoundaryLegsX = 0;
    int nBoundaryLegsY = 0;
    TBarTableData BoundaryHoop;
    double dBoundarySpace = 0.0;
    // End bars: extra vertical bars at each wall end.
    bool bEndBar = false;
    int nEndBarRows = 0;
    int nEndBarCols = 0;
    TWallBarRow EndVertical;
};

// A hoop or stirrup outline: a rectangle of the given size, turned by
// dAngleDeg and centred at Origin.
struct THoopRect {
    TShearDia Bar;
    double dWidth = 0.0;
    double dHeight = 0.0;
    double dAngleDeg = 0.0;
    zem::lib::DVector<double, 2> Origin;
};

// Bars placed by a rebar builder: main bars by position and hoops.
struct CRebarTypical {
    std::vector<CMainRebarSingle> aMain;
    std::vector<THoopRect> aHoop;
    double GetAs() const {
        double a = 0.0;
        for (const auto& b : aMain) a += b.Dia.GetArea();
        return a;
    }
};

struct CRebarBeamTypical : CRebarTypical {
    CRebarBeamTypical* Clone() const { return new CRebarBeamTypical(*this); }
};
struct CRebarColumnTypical : CRebarTypical {
    CRebarColumnTypical* Clone() const { return new CRebarColumnTypical(*this); }
};

} }  // namespace zem::def
