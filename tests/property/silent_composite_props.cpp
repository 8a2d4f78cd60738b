// Silent inputs of the EN 1994-1-1 composite beam (silent_inputs.h): the
// facts Report_EC4_CompositedBeam's texts may leave out, as the check reads
// them: the concrete's class, the studs' diameter (a stud named by its type
// alone) and the height of the wet concrete's load on the bare steel beam.
#include "silent_inputs.h"

#include "codes/eu/en1994_compbeam.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace props_silent_composite {

using namespace zem_props;
using namespace zem_eu;

// A floor beam as the export takes it, with the concrete class and the stud
// diameter it may be given.
struct Beam {
    CCompositeBeamInput in;
    const CCompositeConcrete* concrete = nullptr;
    double dStudDia = 19.0;
};

void showValue(const Beam& b, std::ostream& os) {
    const CCompositeBeamInput& i = b.in;
    os.precision(12);
    os << "I " << i.sect.dH << "x" << i.sect.dB << "x" << i.sect.dTw << "x" << i.sect.dTf << " r " << i.sect.dR
       << " fy " << i.dFy << "; slab " << i.dSlabThk << " " << b.concrete->szName << "; studs " << i.nStudsPerRow
       << " x d " << b.dStudDia << " h " << i.dStudHeight << " at " << i.dStudSpacing << "; span " << i.dSpan
       << " spacing " << i.dBeamSpacing << "; loads construction " << i.dLoadConstruction << " live " << i.dLoadLive
       << " finish " << i.dLoadFinish;
}

// A rolled I 200 to 800 deep (EN 10365's proportions) of S235 to S460, a
// solid slab of 100 to 250 mm of a class of C20/25 to C60/75, one or two
// studs of a diameter SD1 is made in that the slab and the flange hold, 3 d
// to 6 d high in a row at 5 d to 600 mm, spans of 4 to 16 m at 1.5 to 4 m,
// imposed loads up to 20 kN/m.
rc::Gen<Beam> GenBeam() {
    return rc::gen::exec([] {
        Beam b;
        CCompositeBeamInput& in = b.in;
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
        b.concrete = &CompositeConcreteClasses()[*rc::gen::inRange<std::size_t>(0, CompositeConcreteClasses().size())];
        std::vector<double> fit;
        for (double d : HeadedStudDiameters())
            if (3.0 * d <= in.dSlabThk - 20.0 && d <= 2.5 * s.dTf) fit.push_back(d);
        RC_PRE(!fit.empty());
        b.dStudDia = *OneOf(fit);
        in.dStudHeight = std::min(in.dSlabThk - 20.0, b.dStudDia * *Real(3.0, 6.0));
        in.nStudsPerRow = *rc::gen::inRange(1, 3);
        in.dStudSpacing = *Real(5.0 * b.dStudDia, 600.0);
        in.dSpan = *Real(4000, 16000);
        in.dBeamSpacing = std::max(in.sect.dB, *Real(1500, 4000));
        in.dLoadConstruction = *Real(0, 5), in.dLoadLive = *Real(0, 20), in.dLoadFinish = *Real(0, 5);
        return b;
    });
}

// The check's verdicts, ratio by ratio, with the concrete and the stud
// diameter given or not; a ratio without a verdict (6.2.1.1(1), 6.2.1.2(2),
// a stud 6.6.3.1 gives no resistance) is refused.
Verdicts Check(const CCompositeBeamInput& in, const CCompositeConcrete* concrete, std::optional<double> studDia) {
    CCompositeBeamWorst w;
    try {
        w = CheckCompositeBeamEN1994Worst(in, concrete, studDia);
    } catch (const std::invalid_argument& e) {
        return Verdicts::Refused(e.what());
    }
    static const char* const kItems[COMPOSITE_ITEM_COUNT] = {"construction bending and LTB", "construction shear",
                                                             "composite bending", "vertical shear",
                                                             "degree of connection", "section at L/4"};
    Verdicts v;
    for (int item = 0; item < COMPOSITE_ITEM_COUNT; ++item)
        v.Set(kItems[item], std::isfinite(w.aRatio[item]) ? std::optional<double>(w.aRatio[item]) : std::nullopt);
    return v;
}

// The check of one reading, the concrete's modulus among its given facts
// (CheckCompositeBeamEN1994 takes in.dEcm as given).
Verdicts CheckReading(const CCompositeBeamInput& in) {
    CCompositeBeamResult r;
    try {
        r = CheckCompositeBeamEN1994(in);
    } catch (const std::invalid_argument& e) {
        return Verdicts::Refused(e.what());
    }
    static const char* const kItems[COMPOSITE_ITEM_COUNT] = {"construction bending and LTB", "construction shear",
                                                             "composite bending", "vertical shear",
                                                             "degree of connection", "section at L/4"};
    Verdicts v;
    for (int item = 0; item < COMPOSITE_ITEM_COUNT; ++item) {
        const double q = CompositeItemRatio(r, item);
        v.Set(kItems[item], std::isfinite(q) ? std::optional<double>(q) : std::nullopt);
    }
    return v;
}

// For each fact the export's texts may leave out, every ratio of the beam
// with the fact left out is at least its worst over the fact's plausible
// values, or has no verdict:
// - the concrete's class: EN 1994-1-1 3.1(2) covers C20/25 to C60/75 (each
//   class of EN 1992-1-1 Table 3.1 between);
// - the stud's diameter ("SD1" alone): SD1 is made in 10 to 25 mm (EN ISO
//   13918), each made diameter and two drawn between;
// - both left out: the two at once, the ends and two drawn pairs;
// - the concrete's modulus (the input names a class, never its aggregate):
//   0.7, 0.9, 1.0 and 1.2 times Table 3.1's E_cm (sandstone, limestone,
//   quartzite, basalt: EN 1992-1-1 3.1.3(2));
// - the wet concrete's load on the bare beam (the construction stage's M_cr,
//   ENV 1993-1-1 (F.2)) at the shear centre or on the top flange, C2 0.459 of
//   the uniform load at z_g = h/2.
RC_GTEST_PROP(SilentInputs, EN1994CompositeBeam, ()) {
    const Beam beam = *GenBeam();
    const CCompositeBeamInput& in = beam.in;
    RC_PRE(!Check(in, beam.concrete, beam.dStudDia).WholeRefused());
    const auto at = [&](const CCompositeConcrete* c, double d, const CCompositeBeamInput& i) {
        return Sample{std::string(c->szName) + ", d = " + std::to_string(d), Check(i, c, d)};
    };
    const auto& classes = CompositeConcreteClasses();
    const double between[] = {*Real(10.0, 25.0), *Real(10.0, 25.0)};
    AssertSilentInputs({
        {"concrete class",
         [&] {
             std::vector<Sample> samples;
             for (const CCompositeConcrete& c : classes) samples.push_back(at(&c, beam.dStudDia, in));
             return SilentBreach("concrete class", Check(in, nullptr, beam.dStudDia), samples);
         }},
        {"stud diameter",
         [&] {
             std::vector<Sample> samples;
             for (double d : HeadedStudDiameters()) samples.push_back(at(beam.concrete, d, in));
             for (double d : between) samples.push_back(at(beam.concrete, d, in));
             return SilentBreach("stud diameter", Check(in, beam.concrete, std::nullopt), samples);
         }},
        {"concrete class and stud diameter",
         [&] {
             std::vector<Sample> samples = {at(&classes.front(), 10.0, in), at(&classes.back(), 25.0, in),
                                            at(&classes.front(), 25.0, in), at(&classes.back(), 10.0, in)};
             for (double d : between) samples.push_back(at(beam.concrete, d, in));
             return SilentBreach("concrete class and stud diameter", Check(in, nullptr, std::nullopt), samples);
         }},
        {"concrete modulus",
         [&] {
             std::vector<Sample> samples;
             for (double f : {0.7, 0.9, 1.0, 1.2}) {
                 CCompositeBeamInput one = in;
                 one.dFck = beam.concrete->dFck;
                 one.dEcm = f * beam.concrete->dEcm;
                 one.dStudDia = beam.dStudDia;
                 samples.push_back({std::to_string(f) + " E_cm of " + beam.concrete->szName, CheckReading(one)});
             }
             return SilentBreach("concrete modulus", Check(in, beam.concrete, beam.dStudDia), samples);
         }},
        {"construction load height",
         [&] {
             CCompositeBeamInput centre = in, flange = in;
             centre.dC2Construction = 0.0;
             flange.dC2Construction = 0.459;
             return SilentBreach("construction load height", Check(in, beam.concrete, beam.dStudDia),
                                 {{"at the shear centre", Check(centre, beam.concrete, beam.dStudDia)},
                                  {"on the top flange", Check(flange, beam.concrete, beam.dStudDia)}});
         }},
    });
}

}  // namespace props_silent_composite
