#pragma once
// Bounds of the member data every export reads besides the section: the
// lengths of the member, its effective-length factors and the factors of
// its moment diagram. A value outside them describes no member: a negative
// length or factor, a C1 of 1e308 that overflows M_cr, a C_m of 1e-300 that
// removes a moment from the interaction would otherwise come back as a
// normal-looking verdict. Each function raises std::invalid_argument whose
// text starts with `what`, names the value and gives the bounds; the text
// is built only on refusal.
#include <string>

namespace zem { namespace lib {

// No member between two restraints is a kilometre long (the longest girder
// spans built are a few hundred metres), and no length is negative. 0 stands
// for "no such length": that buckling mode is not checked.
constexpr double kMaxMemberLengthMm = 1.0e6;

// Effective-length factor K: 0 stands for "not given" (each family's reader
// takes it by its bracing: EffectiveLengthFactorEN1993,
// aisc360_16::EffectiveLengthFactor; the aluminium check, which is not told
// whether the member is braced, gives its member buckling no verdict).
// Otherwise at least 0.5, the factor of a member fixed at both ends (the
// least any end restraint gives a prismatic member between two supports;
// AISC 360-16 Commentary Table C-A-7.1, theoretical value), and at
// most 20, the top of the scale of the alignment chart for sway frames
// (AISC 360-16 Commentary Figure C-A-7.2); a larger K only lowers the
// resistance, but is no member either.
constexpr double kMinEffectiveLengthFactor = 0.5;
constexpr double kMaxEffectiveLengthFactor = 20.0;

// K as given, and where it is not given (0, or not finite) 1.0 for a member
// braced against sway about that axis, the largest K of a braced member;
// a member that may sway has no largest K: NaN, with the reason in `why`.
// The steel families call it under their own clauses (EN 1993-1-1 5.2.2(8),
// AISC 360-16 Appendix 7 7.2.3).
double EffectiveLengthFactorByBracing(double k, bool braced, std::string* why);
extern const char kEffectiveLengthNotGiven[];

// A factor of the moment diagram and the range the table or formula that
// defines it spans.
struct MomentFactorRange {
    double lowest;
    double highest;
    const char* source;
};

// C1 of M_cr as the EN 1993-1-1 checks compute it (ENV 1993-1-1:1992
// Annex F (F.2) with k = 1): Tables F.1.1 and F.1.2 at k = 1 span 1.000
// (uniform moment, psi = 1) to 2.927 (end moments, psi = -3/4).
constexpr MomentFactorRange kC1EnvAnnexF{1.0, 2.927, "ENV 1993-1-1 Annex F Tables F.1.1 and F.1.2, k = 1"};
// C_my, C_mz and C_mLT of EN 1993-1-1 Annex B Table B.3: every row is at
// least 0.4 (0.6 + 0.4 psi >= 0.4, 0.2 + 0.8 alpha_s >= 0.4, ...) and at most
// 1.0 (uniform moment, psi = 1).
constexpr MomentFactorRange kCmEN1993AnnexB{0.4, 1.0, "EN 1993-1-1 Annex B Table B.3"};
// C_b of lateral-torsional buckling, 12.5 M_max / (2.5 M_max + 3 M_A +
// 4 M_B + 3 M_C): never below 1.0 (uniform moment); AISC 360-05 F1 caps it
// at 3.0, the lower of the caps found for this formula (unverified against
// the Aluminum Specification's own text), so the safer one is taken.
constexpr MomentFactorRange kCbLateralBuckling{1.0, 3.0, "C_b = 12.5 M_max / (2.5 M_max + 3 M_A + 4 M_B + 3 M_C), at most 3.0"};

// C_mx, C_my of the aluminium beam-column interaction (4.1.1-1): 0.6 -
// 0.4 M1/M2 between restraints, M1/M2 from -1 to 1, spans 0.2 ... 1.0, and
// 1.0 under transverse loads is its top; a lower bound of the Aluminum
// Specification's own text (0.4 in older steel texts) was not verified, so
// only values the formula itself cannot give are refused.
constexpr MomentFactorRange kCmAluminumBeamColumn{0.2, 1.0, "C_m = 0.6 - 0.4 M1/M2, -1 <= M1/M2 <= 1; 1.0 at most"};

// m, the stress-gradient factor of a web in flexure (Aluminum Specification
// 2005, 3.4.18): m = 1.15 + co/(2 cc) for -1 < co/cc < 1/2, 1.3/(1 - co/cc)
// for co/cc <= -1. The web of the doubly symmetric I the aluminium check
// takes is bent about its mid-depth (co/cc = -1, m = 0.65), so a smaller m
// would raise its design stress above the clause's; 1.4 is the formula's
// value as co/cc reaches 1/2, where it ends.
constexpr MomentFactorRange kWebStressGradientAluminium{0.65, 1.4, "3.4.18: m = 1.15 + co/(2 cc), -1 <= co/cc < 1/2"};

// A length in mm: finite, within [0, kMaxMemberLengthMm].
void ValidateMemberLength(double mm, const char* name, const char* what);
// An effective-length factor: 0 (not given) or finite within
// [kMinEffectiveLengthFactor, kMaxEffectiveLengthFactor].
void ValidateEffectiveLengthFactor(double k, const char* name, const char* what);
// A factor of the moment diagram: finite within [range.lowest, range.highest].
void ValidateMomentFactor(double value, const MomentFactorRange& range, const char* name, const char* what);

} }  // namespace zem::lib
