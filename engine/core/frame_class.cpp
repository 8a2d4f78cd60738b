#include "core/frame_class.h"

#include "def/input_kinds.h"

namespace zem { namespace core {

FrameClass ReadFrameClass(const zem::def::CZemInput& input) {
    const auto* s = input.GetData<zem::def::CSeismicProperty>();
    if (!s) return FrameClass::NoRecord;
    if (!s->bSeismic) return FrameClass::Outside;
    switch (s->SystemType) {
    case 1: return FrameClass::Special;
    case 2: return FrameClass::Intermediate;
    case 3: return FrameClass::Ordinary;
    default: return FrameClass::ClassMissing;
    }
}

const char* MissingFrameClass(const zem::def::CZemInput& input) {
    switch (ReadFrameClass(input)) {
    case FrameClass::NoRecord:
        return "no seismic record: the member may be of any frame class (special, intermediate, ordinary or none)";
    case FrameClass::ClassMissing:
        return "a member of a seismic-force-resisting system without its frame class (special, intermediate or "
               "ordinary)";
    default: return nullptr;
    }
}

} }  // namespace zem::core
