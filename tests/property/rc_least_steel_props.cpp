// Laws of the least shear steel and spacing of columns and walls, and of
// the face a beam's shear strength reads:
// - no column passes the ACI 318-19 shear check with ties below Av,min
//   where Vu > 0.5φVc (10.6.2) or spaced beyond 25.7.2.1 and 10.7.6.5.2;
// - no wall passes the KDS 41 30 00:2018 check's bar items, nor is
//   designed OK by the ACI 318M-19 wall design, with a ratio below 11.6 and
//   18.10.2.1 or a spacing beyond 11.7.2.1 / 11.7.3.1 (lw/3, lw/5 where
//   Vu > 0.5φVc);
// - a beam's shear strength does not depend on the bars of the face its
//   moment compresses (Table 22.5.5.1, KDS 14 20 22 4.2.1: d and ρw of the
//   face in tension), so it never rises when the moment turns the other
//   face into tension.
// Each limit is re-derived here from its clause.
#include "laws.h"

#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_column.h"
#include "codes/us/aci318_19_rc_wall.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/calc_type.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>
#include "non_seismic.h"

namespace props_rc_least_steel {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;

// ---- columns
struct LeastColumn {
    double b = 0, h = 0, fc = 0, cc = 0, db = 0, dt = 0, s = 0, pu = 0, vu = 0;
    int nRow = 0, nCol = 0, legs = 0;
};

void showValue(const LeastColumn& m, std::ostream& os) {
    os.precision(17);
    os << m.b << " x " << m.h << " fc " << m.fc << "; " << m.nRow << " x " << m.nCol << " bars of " << m.db << " at "
       << m.cc << "; ties " << m.legs << " x " << m.dt << " @ " << m.s << "; Pu " << m.pu << " Vu " << m.vu;
}

// 300 to 900 mm a side, f'c 21 to 100 MPa, 2 to 5 bars a face of 19 to
// 32 mm at 50 to 80 mm, ties of 10 to 13 mm (mostly 10), 2 to 4 legs
// (mostly 2) at 100 to 350, fy 420, so that ties short of Av,min within
// their spacing limits are common; Pu up to 0.4 f'c Ag, Vu along y up to
// 0.4√f'c·bw·d.
rc::Gen<LeastColumn> GenLeastColumn() {
    return rc::gen::exec([] {
        LeastColumn m;
        m.b = *Real(300, 900);
        m.h = *Real(300, 900);
        m.fc = *Real(21, 100);
        m.cc = *Real(50, 80);
        m.nRow = *rc::gen::inRange(2, 6);
        m.nCol = *rc::gen::inRange(2, 6);
        m.db = *OneOf<double>({19.1, 22.2, 25.4, 28.6, 31.8});
        m.dt = *OneOf<double>({9.53, 9.53, 12.7});
        m.legs = *OneOf<int>({2, 2, 3, 4});
        m.s = *Real(100, 350);
        m.pu = *Real(0, 0.4) * m.fc * m.b * m.h;
        m.vu = *Real(0, 0.4) * std::sqrt(m.fc) * m.h * (m.b - m.cc);
        return m;
    });
}

RC_GTEST_PROP(RcLeastSteel, NoColumnPassesShortOfItsLeastTiesOrBeyondTheirSpacing, ()) {
    const LeastColumn m = *GenLeastColumn();
    zem::RegisterDesignCodes();
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity column
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = m.fc;
    input.AddData(concrete);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(m.db, 420.0);
    set.dCc = m.cc;
    set.nRow = m.nRow;
    set.nCol = m.nCol;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = Bar(m.dt, 420.0);
    r->Rebar.Tie.dSpace = m.s;
    r->Rebar.nLegsVer = r->Rebar.nLegsHor = m.legs;
    input.AddData(r);
    auto* f = new CForce1D();
    f->Fx = -m.pu;
    f->Fy = m.vu;
    input.AddData(f);
    zem_us::aci318_19::TColumnShear v;
    RC_ASSERT(zem_us::aci318_19::ColumnShear(input, 1, false, v));
    // along y: bw = h, d = b − cc
    const double bw = m.h, d = m.b - m.cc;
    const double avs = m.legs * Bar(m.dt, 420.0).GetArea() / m.s;
    const double avMin = std::max(0.062 * std::sqrt(m.fc), 0.35) * bw / 420.0;  // 10.6.2.2
    const bool due = m.vu > 0.5 * v.dPhiVc;                                      // 10.6.2.1
    const double vsReq = std::max(0.0, m.vu / 0.75 - v.dPhiVc / 0.75);
    double sMax = std::min({16.0 * m.db, 48.0 * m.dt, std::min(m.b, m.h), d / 2.0, 600.0});  // 25.7.2.1, 10.7.6.5.2
    if (vsReq > 0.33 * std::sqrt(m.fc) * bw * d) sMax /= 2.0;
    RC_TAG(due ? (avs < avMin ? "least ties due, short of them" : "least ties due, met") : "no least ties");
    if (v.GetRatio() <= 1.0) {
        if (due) RC_ASSERT(avs >= avMin * (1.0 - 1e-12));
        RC_ASSERT(m.s <= sMax * (1.0 + 1e-12));
    }
}

// ---- walls
struct LeastWall {
    double h = 0, lw = 0, fc = 0, dia = 0, sv = 0, sh = 0, hw = 0, vu = 0;
    bool special = false;
};

void showValue(const LeastWall& m, std::ostream& os) {
    os.precision(17);
    os << m.h << " x " << m.lw << " fc " << m.fc << "; bars " << m.dia << " @ " << m.sv << " / " << m.sh << "; hw "
       << m.hw << " Vu " << m.vu << (m.special ? " special" : "");
}

// 150 to 400 mm thick, 600 to 6000 mm long, f'c 21 to 90 MPa, D10 to D16
// in two curtains at 100 to 500 mm, storey 3 m, the whole wall 0 (not
// given) to 60 m high, special or not; Vu up to 0.5√f'c·h·lw.
rc::Gen<LeastWall> GenLeastWall() {
    return rc::gen::exec([] {
        LeastWall m;
        m.h = *Real(150, 400);
        m.lw = *Real(600, 6000);
        m.fc = *Real(21, 90);
        m.dia = *OneOf<double>({9.53, 12.7, 15.9});
        m.sv = *Real(100, 500);
        m.sh = *Real(100, 500);
        m.hw = *OneOf<double>({0.0, 3000.0, 12000.0, 60000.0});
        m.vu = *Real(0, 0.5) * std::sqrt(m.fc) * m.h * m.lw;
        m.special = *rc::gen::arbitrary<bool>();
        return m;
    });
}

CZemInput FillWall(const LeastWall& m) {
    CZemInput input;
    auto* type = new CMembType();
    type->Element = MEMB_WALL;
    input.AddData(type);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.h, m.lw, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = m.fc;
    input.AddData(concrete);
    auto* length = new CMembLength();
    length->dLength = length->dNetLengthY = length->dNetLengthZ = 3000.0;
    input.AddData(length);
    if (m.hw > 0.0) {
        auto* param = new CWallParameter();
        param->dWallDimension = m.hw;
        input.AddData(param);
    }
    auto* rc = new CMemberRebarWall();
    CRebarWall bars;
    bars.Vertical.Dia = bars.Horizontal.Dia = Bar(m.dia, 400.0);
    bars.Vertical.dSpace = m.sv;
    bars.Horizontal.dSpace = m.sh;
    bars.Vertical.dCc = 50.0;
    bars.Horizontal.dCc = 40.0;
    rc->SetRebar(bars);
    input.AddData(rc);
    auto* f = new CForce1D();
    f->Fz = m.vu;
    input.AddData(f);
    auto* s = new CSeismicProperty();
    s->bSeismic = m.special;
    s->SystemType = m.special ? 1 : 0;
    input.AddData(s);
    return input;
}

// The least ratios and largest spacings of 11.6, 11.7.2.1, 11.7.3.1 and
// 18.10.2.1 for a wall whose φVc is given; √f'c of the special wall's
// threshold at most `root` (KDS: its shear cap; ACI: uncapped).
struct WallLimits {
    double rhoL = 0, rhoT = 0, sV = 0, sH = 0;
};
WallLimits LeastWallLimits(const LeastWall& m, double phiVc, double smallBarFy, double root) {
    WallLimits l;
    const bool small = m.dia <= 16.0 && 400.0 >= smallBarFy;
    const bool above = m.vu > 0.5 * phiVc;
    l.rhoL = above ? 0.0025 : (small ? 0.0012 : 0.0015);  // 11.6.1, 11.6.2(a) at its floor
    l.rhoT = above ? 0.0025 : (small ? 0.0020 : 0.0025);  // 11.6.1, 11.6.2(b)
    if (m.special && m.vu > 0.083 * std::min(std::sqrt(m.fc), root) * m.h * m.lw) l.rhoL = l.rhoT = 0.0025;
    l.sV = std::min({3.0 * m.h, 450.0, above ? m.lw / 3.0 : 1e30});
    l.sH = std::min({3.0 * m.h, 450.0, above ? m.lw / 5.0 : 1e30});
    return l;
}

double Item(const CZemResult& r, it::enZemResultItem item, int i) {
    const auto* data = dynamic_cast<const TResult<double>*>(r.GetData(item));
    RC_ASSERT(Present(data));
    std::vector<double> v;
    data->GetValues(v);
    RC_ASSERT(v.size() > static_cast<std::size_t>(i));
    return v[i];
}

RC_GTEST_PROP(RcLeastSteel, NoKdsWallPassesOutsideItsLeastSteelAndSpacing, ()) {
    const LeastWall m = *GenLeastWall();
    zem::RegisterDesignCodes();
    CZemResult r;
    RC_ASSERT(zem_kr::CRcWallCalcKDS41_30_00_2018().CheckShear(FillWall(m), r));
    const WallLimits l = LeastWallLimits(m, Item(r, it::SHEAR_VALUE_WALL, 0), 400.0, 8.3);
    const double rhoV = Item(r, it::RHO_WALL_VER, 1), rhoH = Item(r, it::RHO_WALL_HOR, 1);
    const bool passes = rhoV >= Item(r, it::RHO_WALL_VER, 0) && rhoH >= Item(r, it::RHO_WALL_HOR, 0) &&
                        m.sv <= Item(r, it::SMAX_WALL_VER, 1) && m.sh <= Item(r, it::SMAX_WALL_HOR, 1);
    RC_TAG(passes ? "bar items pass" : "a bar item fails");
    if (passes) {
        RC_ASSERT(rhoV >= l.rhoL * (1.0 - 1e-12) && rhoH >= l.rhoT * (1.0 - 1e-12));
        RC_ASSERT(m.sv <= l.sV && m.sh <= l.sH);
    }
}

RC_GTEST_PROP(RcLeastSteel, NoAciWallIsDesignedOutsideItsLeastSteelAndSpacing, ()) {
    LeastWall m = *GenLeastWall();
    zem::RegisterDesignCodes();
    CZemInput input = FillWall(m);
    auto* criteria = new CDesignCriteriaWall();
    for (double d : {9.53, 12.7, 15.9}) {
        criteria->aVerticalDia.push_back(Bar(d, 420.0));
        criteria->aHorizontalDia.push_back(Bar(d, 420.0));
    }
    criteria->aVerticalSpace = criteria->aHorizontalSpace = {150.0, 250.0, 350.0, 450.0};
    criteria->dSideCover = 50.0;
    criteria->dCover = 40.0;
    input.AddData(criteria);
    CZemOutput output;
    const zem::link::TResultItemList items{static_cast<it::enZemResultItem>(0x00030000)};
    const bool ok = zem_us::CRcWallDesignACI318_19().Design(
        zem::link::CCalcType(static_cast<enZemCode>(0x04200003), ZEM_RC, MEMB_WALL), ZEM_MODE_DESIGN, items, input,
        output);
    const auto* estimate = dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE));
    RC_PRE(estimate != nullptr);
    const CEstimateResultData& entry = estimate->GetResult(static_cast<it::enZemResultItem>(0x00030000)).at(0);
    RC_TAG(ok ? "designed OK" : "flagged not OK");
    if (!ok) return;
    const auto* wall = entry.GetRebar<CMemberRebarWall>();
    RC_ASSERT(Present(wall));
    const CRebarWall& bars = wall->GetRebar();
    // 11.5.4.3 with the greatest αc (0.25) and √f'c at most 8.3 bounds the
    // design's φVc from above: a Vu past half of it is past the design's
    // threshold of 11.6.2 and 11.7.2.1 / 11.7.3.1, whatever its hw/lw
    const double root = std::min(std::sqrt(m.fc), 8.3);
    const bool above = m.vu > 0.5 * 0.75 * 0.25 * root * m.h * m.lw;
    const bool special = m.special && m.vu > 0.083 * std::sqrt(m.fc) * m.h * m.lw;  // 18.10.2.1
    const double rhoL = 2.0 * bars.Vertical.Dia.GetArea() / (bars.Vertical.dSpace * m.h);
    const double rhoT = 2.0 * bars.Horizontal.Dia.GetArea() / (bars.Horizontal.dSpace * m.h);
    RC_ASSERT(rhoL >= 0.0012 * (1.0 - 1e-12) && rhoT >= 0.0020 * (1.0 - 1e-12));  // 11.6.1
    if (above || special) RC_ASSERT(rhoL >= 0.0025 * (1.0 - 1e-12) && rhoT >= 0.0025 * (1.0 - 1e-12));
    const double sMax = std::min(3.0 * m.h, 450.0);
    RC_ASSERT(bars.Vertical.dSpace <= sMax && bars.Horizontal.dSpace <= sMax);
    if (above) RC_ASSERT(bars.Vertical.dSpace <= m.lw / 3.0 && bars.Horizontal.dSpace <= m.lw / 5.0);
}

// ---- the face a beam's shear reads
struct FaceBeam {
    int code = 0;  // 0 ACI 318M-19, 1 KDS 41 30 00:2018
    double b = 0, h = 0, fc = 0, vu = 0, my = 0, tu = 0;
    int nTension = 0, nOther = 0;
    double diaTension = 0, ccTension = 0, diaOther = 0, ccOther = 0;
};

void showValue(const FaceBeam& m, std::ostream& os) {
    os.precision(17);
    os << (m.code == 0 ? "ACI 318M-19 " : "KDS 41 30 00:2018 ") << m.b << " x " << m.h << " fc " << m.fc << " Vu "
       << m.vu << " My " << m.my << " Tu " << m.tu << "; tension " << m.nTension << " x " << m.diaTension << " at " << m.ccTension
       << ", other " << m.nOther << " x " << m.diaOther << " at " << m.ccOther;
}

CZemInput FillFaceBeam(const FaceBeam& m, int nOther, double ccOther) {
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = m.fc;
    input.AddData(concrete);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam tension, other;
    tension.Main.Dia = Bar(m.diaTension, 420.0);
    tension.nNum = m.nTension;
    tension.dCc = m.ccTension;
    other.Main.Dia = Bar(m.diaOther, 420.0);
    other.nNum = nOther;
    other.dCc = ccOther;
    const bool hogging = m.my < 0.0;
    rebar->Rebar.aTop = {hogging ? tension : other};
    rebar->Rebar.aBot = {hogging ? other : tension};
    rebar->Rebar.nLegs = 2;
    rebar->Rebar.Stirrup.Dia = Bar(9.53, 420.0);
    rebar->Rebar.Stirrup.dSpace = 250.0;
    input.AddData(rebar);
    auto* f = new CForce1D();
    f->Fz = m.vu;
    f->My = m.my;
    f->Mx = m.tu;
    input.AddData(f);
    return input;
}

// The shear strength of a beam whose moment puts one face in tension is
// the same whatever bars lie at the other face: more of them, or deeper
// ones, never raise it.
RC_GTEST_PROP(RcLeastSteel, BeamShearReadsTheFaceInTensionOnly, ()) {
    FaceBeam m;
    m.code = *rc::gen::inRange(0, 2);
    m.b = *Real(250, 600);
    m.h = *Real(400, 1000);
    m.fc = *Real(21, 60);
    m.vu = *Real(0, 0.3) * std::sqrt(m.fc) * m.b * m.h;
    m.my = *OneOf<double>({-1.0e8, 1.0e8});
    m.nTension = *rc::gen::inRange(2, 7);
    m.diaTension = *OneOf<double>({15.9, 19.1, 25.4});
    m.ccTension = *Real(50, 100);
    m.nOther = *rc::gen::inRange(2, 7);
    m.diaOther = *OneOf<double>({15.9, 19.1, 25.4, 31.8});
    m.ccOther = *Real(40, 100);
    zem::RegisterDesignCodes();
    const auto strength = [&](int nOther, double ccOther) {
        CZemResult r;
        const CZemInput input = FillFaceBeam(m, nOther, ccOther);
        const bool done = m.code == 0 ? zem_us::CRcBeamCalcACI318_19(false).CheckShear(input, r)
                                      : zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckShear(input, r);
        RC_ASSERT(done);
        return Item(r, it::SHEAR_Z, 1);
    };
    const double base = strength(m.nOther, m.ccOther);
    // a heavier row at the other face, nearer to it (deeper from the face in tension)
    const double heavier = strength(m.nOther + 4, std::max(30.0, m.ccOther - 20.0));
    RC_LOG() << "phiVn " << base << " with more bars at the other face " << heavier << std::endl;
    RC_ASSERT(heavier == base);
}

// A moment without a sign (My = 0) may put either face in tension: the
// shear strength is the lesser of the two signs', never the greater, and
// so is each limit read on its own (the section limit, the stirrups'
// spacing limit), while the least stirrups and, with a torque (ACI 318-19),
// the combined stress and (Av + 2At)/s are asked as the larger of the two
// signs' asks.
RC_GTEST_PROP(RcLeastSteel, BeamShearWithoutASignTakesTheWeakerFace, ()) {
    FaceBeam m;
    m.code = *rc::gen::inRange(0, 2);
    m.b = *Real(250, 600);
    m.h = *Real(400, 1000);
    m.fc = *Real(21, 60);
    m.vu = *Real(0, 0.3) * std::sqrt(m.fc) * m.b * m.h;
    m.my = 0.0;
    m.nTension = *rc::gen::inRange(2, 7);
    m.diaTension = *OneOf<double>({15.9, 19.1, 25.4});
    m.ccTension = *Real(50, 100);
    m.nOther = *rc::gen::inRange(2, 7);
    m.diaOther = *OneOf<double>({15.9, 19.1, 25.4, 31.8});
    m.ccOther = *Real(40, 100);
    // a torque of up to about four times the cracking threshold (ACI only)
    if (m.code == 0) m.tu = *Real(0, 0.33) * std::sqrt(m.fc) * std::pow(m.b * m.h, 2) / (2.0 * (m.b + m.h));
    zem::RegisterDesignCodes();
    const auto check = [&](double my) {
        CZemResult r;
        CZemInput input = FillFaceBeam(m, m.nOther, m.ccOther);
        input.GetData<CForce1D>()->My = my;
        const bool done = m.code == 0 ? zem_us::CRcBeamCalcACI318_19(false).CheckShear(input, r)
                                      : zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckShear(input, r);
        RC_ASSERT(done);
        return r;
    };
    const CZemResult sagging = check(1.0e8), hogging = check(-1.0e8), none = check(0.0);
    const auto least = [&](it::enZemResultItem item, int i) {
        const double s = Item(sagging, item, i), h = Item(hogging, item, i), n = Item(none, item, i);
        RC_LOG() << "item " << std::hex << item << std::dec << "[" << i << "] sagging " << s << " hogging " << h
                 << " no sign " << n << std::endl;
        RC_ASSERT(n == std::min(s, h));
    };
    least(it::SHEAR_Z, 1);
    least(it::SHEAR_MAX_Z, 1);
    least(it::SMAX_CODE_SHEAR_Z, 1);
    RC_ASSERT(Item(none, it::ASV_SHEAR_Z, 1) ==
              std::max(Item(sagging, it::ASV_SHEAR_Z, 1), Item(hogging, it::ASV_SHEAR_Z, 1)));
    if (!none.IsExist(it::TORSION_STRESS)) return;
    const auto ratio = [](const CZemResult& r, it::enZemResultItem item) {
        return Item(r, item, 0) / Item(r, item, 1);
    };
    for (const it::enZemResultItem item : {it::TORSION_STRESS, it::TORSION_AST})
        RC_ASSERT(ratio(none, item) == std::max(ratio(sagging, item), ratio(hogging, item)));
}

}  // namespace props_rc_least_steel
