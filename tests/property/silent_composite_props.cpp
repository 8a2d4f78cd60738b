// Silent inputs of the EN 1994-1-1 composite beam (silent_inputs.h): the
// facts Report_EC4_CompositedBeam's texts never give, as the check reads them
// where the input leaves them at their defaults: the concrete's class and the
// height of the wet concrete's load on the bare steel beam.
#include "silent_inputs.h"

#include "codes/eu/en1994_compbeam.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace props_silent_composite {

using namespace zem_props;
using namespace zem_eu;

void showValue(const CCompositeBeamInput& i, std::ostream& os) {
    os.precision(12);
    os << "I " << i.sect.dH << "x" << i.sect.dB << "x" << i.sect.dTw << "x" << i.sect.dTf << " r " << i.sect.dR
       << " fy " << i.dFy << "; slab " << i.dSlabThk << "; studs " << i.nStudsPerRow << " x d " << i.dStudDia << " h "
       << i.dStudHeight << " at " << i.dStudSpacing << "; span " << i.dSpan << " spacing " << i.dBeamSpacing
       << "; loads construction " << i.dLoadConstruction << " live " << i.dLoadLive << " finish " << i.dLoadFinish;
}

// A floor beam as the export takes it: a rolled I 200 to 800 deep (EN 10365's
// proportions) of S235 to S460, a solid slab of 100 to 250 mm, one or two SD1
// studs of 19 mm (the export's one stud) 3 d to 6 d high in a row at 5 d to
// 600 mm, spans of 4 to 16 m at 1.5 to 4 m, imposed loads up to 20 kN/m. The
// concrete and the construction load's height are left at the defaults the
// export fills in, the readings the law judges.
rc::Gen<CCompositeBeamInput> GenBeam() {
    return rc::gen::exec([] {
        CCompositeBeamInput in;
        CISection& s = in.sect;
        s.dH = *Real(200, 800);
        s.dB = s.dH * *Real(0.3, 1.0);
        s.dTf = std::max(5.0, s.dB / *Real(8.0, 24.0));
        s.dTw = std::max(4.0, std::min(0.8 * s.dTf, s.dH / *Real(15.0, 60.0)));
        s.dR = s.dTw * *Real(1.0, 2.5);
        const double fy = *rc::gen::element(235.0, 275.0, 355.0, 420.0, 460.0);
        in.dFy = in.dFyNominal = fy;
        in.bS420OrS460 = fy >= 420.0;
        in.bS460 = fy >= 460.0;
        in.dSlabThk = *Real(100, 250);
        in.dStudDia = 19.0;
        in.dStudHeight = std::min(in.dSlabThk - 20.0, in.dStudDia * *Real(3.0, 6.0));
        in.nStudsPerRow = *rc::gen::inRange(1, 3);
        in.dStudSpacing = *Real(5.0 * in.dStudDia, 600.0);
        in.dSpan = *Real(4000, 16000);
        in.dBeamSpacing = std::max(in.sect.dB, *Real(1500, 4000));
        in.dLoadConstruction = *Real(0, 5), in.dLoadLive = *Real(0, 20), in.dLoadFinish = *Real(0, 5);
        return in;
    });
}

// The check's verdicts, ratio by ratio; a ratio without a value (no verdict
// on it, 6.2.1.1(1) or 6.2.1.2(2)) is refused.
Verdicts Check(const CCompositeBeamInput& in) {
    CCompositeBeamResult r;
    try {
        r = CheckCompositeBeamEN1994(in);
    } catch (const std::invalid_argument& e) {
        return Verdicts::Refused(e.what());
    }
    Verdicts v;
    const auto set = [&](const char* item, double ratio) {
        v.Set(item, std::isfinite(ratio) ? std::optional<double>(ratio) : std::nullopt);
    };
    set("construction bending and LTB", r.dRatioConstBending);
    set("construction shear", r.dRatioConstShear);
    set("composite bending", r.dRatioBending);
    set("vertical shear", r.dRatioShear);
    set("degree of connection", r.dRatioConnection);
    set("section at L/4", r.dRatioInter);
    return v;
}

// For each fact the export's texts never give, every ratio of the beam with
// the fact at the check's default is at least its worst over the fact's
// plausible values, or has no verdict. The wet concrete's load on the bare
// beam (the construction stage's M_cr, ENV 1993-1-1 (F.2)) may act at the
// shear centre or on the top flange, C2 0.459 of the uniform load at z_g =
// h/2.
//
// Two facts the texts never give are left out, open: the concrete's class
// (C25/30 is read; EN 1994-1-1 3.1(2) covers C20/25 to C60/75, and C20/25
// gives the composite bending a larger ratio) and the stud's diameter (19 mm
// is read for "SD1", a stud type made from 10 to 25 mm; a smaller stud
// carries less, P_Rd of 6.6.3.1, and under 16 mm is not ductile, 6.6.1.2).
// Their safe readings move the export's sheet (docs/engine/silent-inputs.md).
RC_GTEST_PROP(SilentInputs, EN1994CompositeBeam, ()) {
    const CCompositeBeamInput beam = *GenBeam();
    const Verdicts absent = Check(beam);
    RC_PRE(!absent.WholeRefused());
    const auto each = [&](const std::vector<std::pair<std::string, std::function<void(CCompositeBeamInput&)>>>& set) {
        std::vector<Sample> out;
        for (const auto& [label, apply] : set) {
            CCompositeBeamInput s = beam;
            apply(s);
            out.push_back({label, Check(s)});
        }
        return out;
    };
    AssertSilentInputs({
        {"construction load height",
         [&] {
             return SilentBreach("construction load height", absent,
                                 each({{"at the shear centre", [](CCompositeBeamInput& s) { s.dC2Construction = 0.0; }},
                                       {"on the top flange",
                                        [](CCompositeBeamInput& s) { s.dC2Construction = 0.459; }}}));
         }},
    });
}

}  // namespace props_silent_composite
