#pragma once
// A member for the EN 1993-1-1 unit tests: a section shape, the property
// the maker gives it, S355 and the forces and lengths given.
#include "codes/eu/en1993_member_check.h"
#include "def/input_kinds.h"
#include "lib/sect_prop_maker.h"
#include "link/section_builder.h"

#include <initializer_list>

namespace en1993_test {

// A member of `shape` (the maker's property of `kind`, `dims`, of making
// type `making` where one is given), S355, with the forces and lengths given.
struct SMember {
    zem::def::CZemInput input;
    SMember(zem::def::ISectionShape* shape, zem::lib::enSectShapeKind kind, std::initializer_list<double> dims,
            double N, double My, double Vz, double L, int making = -1) {
        auto* s = new zem::def::CSectionShape();
        s->SetShape(shape);
        input.AddData(s);
        double d[8] = {};
        int i = 0;
        for (double v : dims) d[i++] = v;
        auto* p = new zem::def::CSectionProperty();
        if (making < 0)
            zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(kind, d, *p);
        else
            zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(
                kind, d, static_cast<zem::lib::enMakingType>(making), *p);
        input.AddData(p);
        auto* m = new zem::def::CMaterialSteel();
        m->Steel.dEs = 210000.0;
        m->Steel.aRows.push_back({zem::def::TMaterialSteelRow::kAnyThickness, zem::def::TMaterialSteelSingle(355.0, 470.0)});
        input.AddData(m);
        auto* f = new zem::def::CForce1D();
        f->Fx = N, f->My = My, f->Fz = Vz;
        input.AddData(f);
        auto* u = new zem::def::CUnbracedLength();
        for (auto& e : u->aEntry) e.bFlag = true, e.dValue = L;
        input.AddData(u);
        auto* k = new zem::def::CEffectiveLength();  // K 1.0 given: L is the buckling length
        k->dKy = k->dKz = 1.0;
        input.AddData(k);
    }
};

}  // namespace en1993_test
