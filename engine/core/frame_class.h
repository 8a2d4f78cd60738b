#pragma once
// The seismic frame class of a concrete member as its seismic record
// (CSeismicProperty) declares it: the one reading of the record, which the
// earthquake parts and every decision a class sets (the capacity-design
// shear, the limit of fy of a special system's longitudinal bars, a special
// wall's rules, a special frame column's largest ratio) take.
#include "def/zem_input.h"

namespace zem { namespace core {

enum class FrameClass {
    NoRecord,      // no seismic record: the member may be of any class, or of none
    ClassMissing,  // declared part of a seismic-force-resisting system (bSeismic) without its class
    Outside,       // bSeismic false: outside every seismic-force-resisting system (ACI 318-19 18.2.1)
    Special,       // SystemType 1: special moment frame (and its special structural walls)
    Intermediate,  // SystemType 2
    Ordinary,      // SystemType 3
};

FrameClass ReadFrameClass(const zem::def::CZemInput& input);

// Whether the class is not known: any of outside, ordinary, intermediate and
// special may hold (NoRecord), or any of the three classes (ClassMissing).
inline bool IsUnknown(FrameClass c) { return c == FrameClass::NoRecord || c == FrameClass::ClassMissing; }

// Why the input leaves the frame class of its member unknown, or null where
// it gives it: "no seismic record ..." or "... without its frame class ...".
// A decision the class sets takes its least favourable class, or the item
// gives no verdict with this reason.
const char* MissingFrameClass(const zem::def::CZemInput& input);

} }  // namespace zem::core
