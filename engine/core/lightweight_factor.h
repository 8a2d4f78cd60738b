#pragma once
// The lightweight-concrete factor λ of a concrete check's input, read in one
// place for every check and design that takes it.
#include "def/zem_input.h"

#include <string>

namespace zem { namespace core {

// How an edition sets λ of a lightweight concrete whose λ the input does not
// give: ACI 318-19 reads it off the equilibrium density (Table 19.2.4.1(a));
// the others by the aggregate (ACI 318-14 Table 19.2.4.2: all-lightweight
// 0.75, sand-lightweight 0.85; KDS 14 20 10 alike), which the input does not
// name, so the least, 0.75.
enum class enLightweightRule { Aggregate, DensityTable };

// The largest equilibrium density (kg/m³) of a lightweight concrete: ACI
// 318-19 Table 19.2.4.1(a) gives λ = 1.0 above 2160 kg/m³ (135 lb/ft³).
constexpr double kLightweightDensityMax = 2160.0;

// λ of a concrete of equilibrium density wc (kg/m³) by ACI 318-19 Table
// 19.2.4.1(a): 0.75 up to 1600 kg/m³ (100 lb/ft³), 0.0075·wc (wc in lb/ft³,
// 1 lb/ft³ = 16.0185 kg/m³) up to 1.0 at 2160 kg/m³, 1.0 above.
double LightweightFactorOfDensity(double wc);

// λ of the input: the lightweight-concrete factor it gives; where it gives
// none, that of the concrete's density (`CMaterialConcrete::dDensity`) by
// the edition's rule where the density is a lightweight concrete's (at most
// kLightweightDensityMax), else 1.0 (normal-weight concrete, and a density
// of 0, the record's "normal-weight concrete"). A given factor lies in
// (0, 1]: ACI 318-19 19.2.4 takes 0.75 to 1.0 (below 0.75 only the safer
// side), and KDS 14 20 10 gives λ the same role. One above 1 would raise
// every concrete strength term and one not positive (or NaN) describes no
// concrete: false, with `why` naming the lightweight-concrete factor lambda,
// and `lambda` left 1.0.
bool ReadLightweightFactor(const zem::def::CZemInput& input, double& lambda, std::string* why = nullptr,
                           enLightweightRule rule = enLightweightRule::Aggregate);

} }  // namespace zem::core
