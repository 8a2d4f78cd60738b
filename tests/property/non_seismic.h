#pragma once
// A concrete member outside every seismic-force-resisting system (ACI 318-19
// 18.2.1): the seismic record with bSeismic false. Without the record the
// frame class is unknown and the shear checks give no verdict, so a fixture
// that means an ordinary gravity member says so.
#include "def/input_kinds.h"
#include "def/zem_input.h"

namespace zem_test_fixtures {

// Leaves a record the input already holds as it is.
inline void AddNonSeismic(zem::def::CZemInput& input) {
    auto* s = new zem::def::CSeismicProperty();
    s->bSeismic = false;
    if (!input.AddData(s)) delete s;
}

}  // namespace zem_test_fixtures
